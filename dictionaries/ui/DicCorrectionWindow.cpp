#include "dictionaries/ui/DicCorrectionWindow.h"

#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/files/WorkFolder.h"
#include "core/state/RegisterState.h"
#include "core/hooks/MessageDialog.h"
#include "core/hooks/SpreadsheetOutput.h"
#include "core/rules/WaitWindow.h"
#include "dictionaries/AdminRights.h"
#include "dictionaries/DicVersions.h"
#include "dictionaries/ui/Pickers.h"
#include "dictionaries/ui/RecodePicker.h"
#include "shell/errors/ExceptionHandler.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace vc::dictionaries {

std::unique_ptr<db::Database> AttachAsAdministrator(const db::Database& base, const QString& user,
                                                   const QString& password, QString* error) {
    auto adminDb = std::make_unique<db::Database>();
    db::ConnectParams p = base.params();
    p.user = user;
    p.password = password;
    p.role = QStringLiteral("POWERADMIN");
    adminDb->setParams(p);
    try {
        adminDb->attach();
        if (!IsDictionaryAdministrator(*adminDb)) {
            if (error)
                *error = AdministratorRequiredText();
            return nullptr;
        }
    } catch (const db::DbError& e) {
        if (error)
            *error = e.text();
        return nullptr;
    }
    return adminDb;
}

namespace {

constexpr quint8 kCorrectionWaitTag = 123;

// Asks for an administrator's user name and password.
bool askCredentials(QWidget* parent, QString* user, QString* password) {
    QDialog d(parent);
    d.setObjectName(QStringLiteral("TFAdminLogon"));
    d.setWindowTitle(QCoreApplication::translate("vc::dictionaries", "Вхід адміністратора"));
    auto* form = new QFormLayout(&d);
    form->addRow(new QLabel(AdministratorRequiredText()));
    auto* name = new QLineEdit(&d);
    name->setObjectName(QStringLiteral("eUser"));
    auto* pass = new QLineEdit(&d);
    pass->setObjectName(QStringLiteral("ePassword"));
    pass->setEchoMode(QLineEdit::Password);
    form->addRow(QCoreApplication::translate("vc::dictionaries", "Користувач"), name);
    form->addRow(QCoreApplication::translate("vc::dictionaries", "Пароль"), pass);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    form->addRow(buttons);
    if (d.exec() != QDialog::Accepted)
        return false;
    *user = name->text().trimmed();
    *password = pass->text();
    return true;
}

} // namespace

TFDicCor_Tuning::TFDicCor_Tuning(QWidget* parent, db::Database* database) : TFParent(parent) {
    setObjectName(QStringLiteral("TFDicCor_Tuning"));
    setWindowTitle(tr("Перекодування та корегування довідників"));
    m_db = database ? database : &requireVellData().pFIBDatabase();
    m_admin = IsDictionaryAdministrator(*m_db);
    auto* layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(m_tabs);
    auto* cor = new QWidget;
    auto* rec = new QWidget;
    auto* ver = new QWidget;
    m_tabs->addTab(cor, tr("Корегування довідників"));
    m_tabs->addTab(rec, tr("Перекодування довідників"));
    m_tabs->addTab(ver, tr("Приведення до еталонного вигляду"));
    buildCorrectionPage(cor);
    buildRecodePage(rec);
    buildVersionPage(ver);
    fillLists();
    resize(900, 620);
}

TFDicCor_Tuning::~TFDicCor_Tuning() {
    if (m_recoder && m_saveProtocol && m_saveProtocol->isChecked() &&
        !m_recoder->SaveProtocol(m_protocolFile->text().trimmed(), m_appendProtocol->isChecked()))
        ShowError(m_recoder->LastError());
}

void TFDicCor_Tuning::ShowWindow(QWidget* parent, int page) {
    db::Database& main = requireVellData().pFIBDatabase();
    if (IsDictionaryAdministrator(main)) {
        TFDicCor_Tuning w(parent);
        w.m_tabs->setCurrentIndex(page);
        w.exec();
        return;
    }
    if (page == kReferencePage) {
        // The standardisation: SYSDBA, and any user of a local file (on the file administrator's
        // attachment); on a server nobody else.
        std::unique_ptr<db::Database> adminDb;
        try {
            if (!MayStandardiseDictionaries(main)) {
                ShowWarning(StandardisationRefusedText());
                return;
            }
            adminDb = LocalStandardisationAttachment(main);
        } catch (const db::DbError& e) {
            ShowError(e.text());
            return;
        }
        TFDicCor_Tuning w(parent, adminDb ? adminDb.get() : &main);
        w.m_adminDb = std::move(adminDb);
        w.m_tabs->setCurrentIndex(page);
        w.exec();
        return;
    }
    QString user, password;
    if (!askCredentials(parent, &user, &password))
        return;
    QString error;
    std::unique_ptr<db::Database> adminDb = AttachAsAdministrator(main, user, password, &error);
    password.fill(QLatin1Char(' '));
    if (!adminDb) {
        ShowError(error);
        return;
    }
    TFDicCor_Tuning w(parent, adminDb.get());
    w.m_adminDb = std::move(adminDb);
    w.m_tabs->setCurrentIndex(page);
    w.exec();
}

QCheckBox* TFDicCor_Tuning::Option(const QString& name) const {
    for (QCheckBox* c : m_options)
        if (c->objectName() == name)
            return c;
    return nullptr;
}

void TFDicCor_Tuning::buildCorrectionPage(QWidget* page) {
    auto* layout = new QHBoxLayout(page);
    m_corList = new TDicMarkList(*m_db, TDicMarkList::TKind::Correction, page);
    layout->addWidget(m_corList, 2);
    auto* box = new QGroupBox(tr(" Настройки "), page);
    auto* v = new QVBoxLayout(box);
    // The case of the words has a group of its own inside the settings.
    auto* caseBox = new QGroupBox(tr(" Заміна літер "), box);
    caseBox->setObjectName(QStringLiteral("GBCase"));
    auto* caseLayout = new QVBoxLayout(caseBox);
    const std::tuple<const char*, QString, bool, QVBoxLayout*> options[] = {
        {"CBLRTrim", tr("Видаляти пробіли в кінці та на початку"), true, v},
        {"CBDoubleTrim", tr("Заміняти подвійні пробіли"), true, v},
        {"CBLDash", tr("Видаляти тире на початку"), false, v},
        {"CBPrefix", tr("Видаляти записи з префіксами, що не використовуються"), true, v},
        {"CBDuplicate", tr("Видаляти подвійні записи"), true, v},
        {"CBCase", tr("Замінювати великі літери на маленькі"), false, caseLayout},
        {"CBCorrect", tr("Корегувати помилкові записи"), true, caseLayout},
        {"CBCaseFirst", tr("Виправляти першу заголовну літеру"), false, caseLayout},
        {"CBCaseAbbreviation", tr("Виправляти абревіатури"), false, caseLayout},
        {"CBCaseDic", tr("Обробляти довідники, що виділені синім кольором"), false, caseLayout}};
    for (const auto& [name, caption, on, into] : options) {
        auto* c = new QCheckBox(caption, into == v ? box : caseBox);
        c->setObjectName(QString::fromLatin1(name));
        c->setChecked(on);
        into->addWidget(c);
        m_options << c;
    }
    // How a lowering is written: at once, or after the user's answer for each record.
    m_caseAuto = new QRadioButton(tr("Автоматично"), caseBox);
    m_caseAuto->setObjectName(QStringLiteral("RBCorrectAuto"));
    m_caseAuto->setChecked(true);
    m_caseAsk = new QRadioButton(tr("По запиту у користувача"), caseBox);
    m_caseAsk->setObjectName(QStringLiteral("RBCorrectUser"));
    caseLayout->addWidget(m_caseAuto);
    caseLayout->addWidget(m_caseAsk);
    v->addWidget(caseBox);
    connect(Option(QStringLiteral("CBCase")), &QCheckBox::toggled, this, [this] { updateCaseOptions(); });
    connect(Option(QStringLiteral("CBCorrect")), &QCheckBox::toggled, this, [this] { updateCaseOptions(); });
    updateCaseOptions();
    auto* start = new QPushButton(tr("Корегувати"), box);
    start->setObjectName(QStringLiteral("BStart"));
    connect(start, &QPushButton::clicked, this, [this] {
        RunGuarded(this, [this] {
            // The protocol goes to a spreadsheet: without the office nothing is corrected.
            if (!SpreadsheetOutput()->IsAvailable()) {
                ShowError(tr("Корегування не можливе!\r\nВ системі не знайдено MS Excel або OpenOffice.org Calc"));
                return;
            }
            if (m_corList->MarkedTables().isEmpty()) {
                ShowInfo(tr("Потрібно відмітити хоча б один довідник"));
                return;
            }
            const QList<TCorrectionSheet> sheets = RunCorrection();
            if (!PrintCorrectionProtocol(sheets))
                ShowInfo(tr("Не знайдено записiв, що потребують обробки"));
        });
    });
    v->addWidget(start);
    v->addWidget(localRecordsListBox(box, "BFormDicList"));
    v->addStretch();
    layout->addWidget(box, 1);
}

QWidget* TFDicCor_Tuning::localRecordsListBox(QWidget* parent, const char* buttonName) {
    auto* listBox = new QGroupBox(tr(" Список довідників, що потребують корегування "), parent);
    auto* lv = new QVBoxLayout(listBox);
    auto* form = new QPushButton(tr("Сформувати"), listBox);
    form->setObjectName(QString::fromLatin1(buttonName));
    connect(form, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { RunLocalRecordsList(); }); });
    lv->addWidget(form);
    return listBox;
}

void TFDicCor_Tuning::updateCaseOptions() {
    const bool lowering = Option(QStringLiteral("CBCase"))->isChecked();
    for (const char* name : {"CBCorrect", "CBCaseFirst", "CBCaseAbbreviation", "CBCaseDic"})
        Option(QString::fromLatin1(name))->setEnabled(lowering);
    const bool choice = lowering && Option(QStringLiteral("CBCorrect"))->isChecked();
    m_caseAuto->setEnabled(choice);
    m_caseAsk->setEnabled(choice);
}

bool TFDicCor_Tuning::RunLocalRecordsList() {
    TDicCorrector corrector(*m_db, {});
    QList<TLocalRecordsSheet> sheets;
    for (int i = 0; i < m_corList->Count(); ++i)
        sheets << corrector.LocalRecords(m_corList->TableAt(i));
    bool any = false;
    for (const TLocalRecordsSheet& sh : sheets)
        any = any || !sh.rows.isEmpty();
    if (!any) {
        ShowInfo(tr("Не знайдено довідників, що потребують обробки"));
        return false;
    }
    return PrintLocalRecords(sheets);
}

QList<TCorrectionSheet> TFDicCor_Tuning::RunCorrection() {
    TCorrectionOptions o;
    o.trim = Option(QStringLiteral("CBLRTrim"))->isChecked();
    o.doubleBlanks = Option(QStringLiteral("CBDoubleTrim"))->isChecked();
    o.leadingDash = Option(QStringLiteral("CBLDash"))->isChecked();
    o.removeUnused = Option(QStringLiteral("CBPrefix"))->isChecked();
    o.duplicates = Option(QStringLiteral("CBDuplicate"))->isChecked();
    o.lowerCase = Option(QStringLiteral("CBCase"))->isChecked();
    o.lowerFirst = Option(QStringLiteral("CBCaseFirst"))->isChecked();
    o.lowerAbbreviations = Option(QStringLiteral("CBCaseAbbreviation"))->isChecked();
    o.correctCase = Option(QStringLiteral("CBCorrect"))->isChecked();
    o.caseEveryDictionary = Option(QStringLiteral("CBCaseDic"))->isChecked();
    if (m_caseAsk->isChecked())
        o.askCase = [](const QString& before, const QString& after) {
            const int answer = MessageDialog(tr("Замінити ") + QStringLiteral("\n\"") + before + QStringLiteral("\"\n") +
                                                 tr(" на ") + QStringLiteral("\n\"") + after + QLatin1Char('"'),
                                             TMsgDlgType::mtInformation,
                                             {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel}, 0,
                                             TMsgDlgBtn::mbYes);
            using Answer = TCorrectionOptions::TCaseAnswer;
            return answer == mrYes ? Answer::Replace : (answer == mrNo ? Answer::Keep : Answer::Cancel);
        };
    const QStringList tables = m_corList->MarkedTables();
    // The run's wait window: the second gauge counts the dictionaries, the first the records of
    // the one being corrected. While the progress window shows a longer run, the run is a line
    // of its log instead.
    std::optional<WaitWindowScope> hold;
    IWaitWindow* wait = nullptr;
    if (IsUpdateProgressShowing()) {
        if (IUpdateProgress* log = UpdateProgress())
            log->log(tr("Корегування довідників..."));
    } else {
        hold.emplace(kCorrectionWaitTag);
        wait = WaitWindow();
    }
    if (wait) {
        wait->setProgressCount(2);
        wait->setCaption(tr("Корегування довідників..."));
        wait->setProgressParams(2, 0, int(tables.size()));
        o.progress = [wait](int done, int count) {
            if (done == 0)
                wait->setProgressParams(1, 0, count);
            else
                wait->setProgress(1, done);
        };
    }
    TDicCorrector corrector(*m_db, o);
    QList<TCorrectionSheet> sheets;
    for (const QString& table : tables) {
        sheets << corrector.Correct(table);
        if (wait)
            wait->setProgress(2, int(sheets.size()));
        if (sheets.last().cancelled)
            break;
    }
    return sheets;
}

void TFDicCor_Tuning::buildRecodePage(QWidget* page) {
    auto* pageLayout = new QHBoxLayout(page);
    m_recList = new TDicMarkList(*m_db, TDicMarkList::TKind::Recoding, page);
    pageLayout->addWidget(m_recList, 2);
    auto* form = new QFormLayout;
    pageLayout->addLayout(form, 3);
    connect(m_recList, &TDicMarkList::currentTableChanged, this, [this] { RunGuarded(this, [this] { recodeTableChanged(); }); });
    for (int side = 0; side < 2; ++side) {
        auto* row = new QHBoxLayout;
        for (int i = 0; i < 3; ++i) {
            auto* e = new QLineEdit(page);
            e->setObjectName(QStringLiteral("EPPK%1_%2Code").arg(i + 1).arg(side == 0 ? QStringLiteral("O") : QStringLiteral("N")));
            row->addWidget(e);
            (side == 0 ? m_old : m_new)[i] = e;
        }
        auto* name = new QLineEdit(page);
        name->setObjectName(side == 0 ? QStringLiteral("EPPK_OName") : QStringLiteral("EPPK_NName"));
        name->setReadOnly(true);
        row->addWidget(name, 2);
        (side == 0 ? m_oldName : m_newName) = name;
        auto* pick = new QToolButton(page);
        pick->setObjectName(side == 0 ? QStringLiteral("SBPPK_OCode") : QStringLiteral("SBPPK_NCode"));
        pick->setText(QStringLiteral("..."));
        pick->setToolTip(tr("Вибрати"));
        row->addWidget(pick);
        connect(pick, &QToolButton::clicked, this, [this, side] { RunGuarded(this, [this, side] { PickRecord(side == 0); }); });
        form->addRow(side == 0 ? tr("Старий код") : tr("Новий код"), row);
    }
    // "Перекодувати": the run, and its end told when it went through.
    auto recodeButton = [this, page](const char* name, bool (TFDicCor_Tuning::*run)()) {
        auto* button = new QPushButton(tr("Перекодувати"), page);
        button->setObjectName(QString::fromLatin1(name));
        connect(button, &QPushButton::clicked, this, [this, run] {
            RunGuarded(this, [this, run] {
                if ((this->*run)())
                    ShowInfo(tr("Перекодування завершено"));
            });
        });
        return button;
    };
    form->addRow(recodeButton("BPPK1_Recode", &TFDicCor_Tuning::RunRecode));
    m_recFile = new QLineEdit(page);
    m_recFile->setObjectName(QStringLiteral("FEPFFFromFile"));
    auto* fromFile = recodeButton("BPFF_Recode", &TFDicCor_Tuning::RunRecodeFromFile);
    form->addRow(tr("Перекодування з файлу"), m_recFile);
    form->addRow(fromFile);
    auto* settings = new QGroupBox(tr(" Настройки "), page);
    settings->setObjectName(QStringLiteral("GBRecodeSettings"));
    auto* sf = new QVBoxLayout(settings);
    m_overwriteNames = new QCheckBox(tr("Перезаписувати назву при перекодуванні з файлу"), settings);
    m_overwriteNames->setObjectName(QStringLiteral("CBOwerwrite"));
    m_overwriteNames->setToolTip(tr("Запис, що залишається, отримує нову назву з рядка файлу"));
    sf->addWidget(m_overwriteNames);
    form->addRow(settings);
    m_protocolFile = new QLineEdit(QDir(workFolder()).filePath(QStringLiteral("recode.dic")), page);
    m_protocolFile->setObjectName(QStringLiteral("FESave"));
    auto* protocol = new QGroupBox(tr(" Протокол перекодування "), page);
    auto* pf = new QFormLayout(protocol);
    m_saveProtocol = new QCheckBox(tr("Зберігати протокол перекодування в файл"), protocol);
    m_saveProtocol->setObjectName(QStringLiteral("CBIsSave"));
    m_appendProtocol = new QRadioButton(tr("Дописувати файл"), protocol);
    m_appendProtocol->setChecked(true);
    m_overwriteProtocol = new QRadioButton(tr("Перезаписувати файл"), protocol);
    auto* mode = new QHBoxLayout;
    mode->setObjectName(QStringLiteral("RadioGroup1"));
    mode->addWidget(m_appendProtocol);
    mode->addWidget(m_overwriteProtocol);
    mode->addStretch();
    pf->addRow(m_saveProtocol);
    pf->addRow(mode);
    pf->addRow(tr("Назва файлу"), m_protocolFile);
    form->addRow(protocol);
    // the mode and the file matter only while the protocol is kept
    const auto follow = [this] {
        for (QWidget* w : {static_cast<QWidget*>(m_appendProtocol), static_cast<QWidget*>(m_overwriteProtocol),
                           static_cast<QWidget*>(m_protocolFile)})
            w->setEnabled(m_saveProtocol->isChecked());
    };
    connect(m_saveProtocol, &QCheckBox::toggled, this, follow);
    follow();
    form->addRow(localRecordsListBox(page, "BFormDicListRecode"));
}

TDicRecoder& TFDicCor_Tuning::recoder() {
    if (!m_recoder)
        m_recoder = std::make_unique<TDicRecoder>(*m_db);
    m_recoder->SetTable(m_recList->CurrentTable());
    return *m_recoder;
}

// Another dictionary: the fields are cleared and only its key columns are offered.
void TFDicCor_Tuning::recodeTableChanged() {
    const int k = recoder().KeySize();
    for (int i = 0; i < 3; ++i) {
        m_old[i]->clear();
        m_new[i]->clear();
        m_old[i]->setVisible(i < k);
        m_new[i]->setVisible(i < k);
    }
    m_oldName->clear();
    m_newName->clear();
    m_oldNames.clear();
    m_newNames.clear();
    m_oldPicked.clear();
    m_newPicked.clear();
}

bool TFDicCor_Tuning::PickRecord(bool oldSide, const std::function<void(QDialog*)>& drive) {
    const QString table = m_recList->CurrentTable();
    if (table.isEmpty())
        return false;
    QLineEdit* const* codes = oldSide ? m_old : m_new;
    QList<qint64> start;
    for (int i = 0; i < 3; ++i)
        if (!codes[i]->text().trimmed().isEmpty())
            start << codes[i]->text().trimmed().toLongLong();
    const auto runModal = [&drive](QDialog& d) {
        if (drive)
            QTimer::singleShot(0, &d, [&d, &drive] { drive(&d); });
        return d.exec() == QDialog::Accepted;
    };
    QList<qint64> key;
    QStringList names;
    if (std::unique_ptr<TTableListForm> list = recoder().KeySize() == 1 ? MakeRecodePicker(table, this) : nullptr) {
        // The dictionary's own window, opened on the record shown.
        RegisterState& s = RegisterState::instance();
        s.SelectedRecordId = picker::NothingChosen;
        s.SelectedRecordName = (oldSide ? m_oldNames : m_newNames).value(0);
        if (!runModal(*list) || !list->d_s().isOpen() || list->d_s().isEmpty())
            return false;
        const TTableDef& def = list->Def();
        key << list->d_s().value(def.codeField).toLongLong();
        names << list->d_s().value(def.nameField).toString().trimmed();
    } else {
        TRecodeRecordPicker picker(*m_db, table, start, this);
        if (!runModal(picker))
            return false;
        key = picker.Key();
        names = picker.Names();
    }
    for (int i = 0; i < 3; ++i)
        codes[i]->setText(i < key.size() ? QString::number(key.at(i)) : QString());
    (oldSide ? m_oldName : m_newName)->setText(names.join(QStringLiteral(", ")));
    (oldSide ? m_oldNames : m_newNames) = names;
    (oldSide ? m_oldPicked : m_newPicked) = key;
    return true;
}

bool TFDicCor_Tuning::RunRecode() {
    TDicRecoder& r = recoder();
    const int k = r.KeySize();
    QList<qint64> o, n;
    for (int i = 0; i < k; ++i) {
        if (m_old[i]->text().trimmed().isEmpty()) {
            ShowError(tr("Вкажіть старий код"));
            return false;
        }
        if (m_new[i]->text().trimmed().isEmpty()) {
            ShowError(tr("Вкажіть новий код"));
            return false;
        }
        o << m_old[i]->text().trimmed().toLongLong();
        n << m_new[i]->text().trimmed().toLongLong();
    }
    if (!r.MayRecode(o)) {
        QStringList codes;
        for (qint64 v : o)
            codes << QString::number(v);
        ShowError(tr("Ви не маєте прав на заміну запису з кодом ") + codes.join(QLatin1Char(' ')));
        return false;
    }
    if (m_saveProtocol->isChecked() && m_protocolFile->text().trimmed().isEmpty()) {
        ShowError(tr("Вкажіть файл для зберігання протоколу"));
        return false;
    }
    // The names of picked records go into the protocol line (while their codes stand).
    const QStringList oldNames = o == m_oldPicked ? m_oldNames : QStringList();
    const QStringList newNames = n == m_newPicked ? m_newNames : QStringList();
    if (!r.Recode(o, n, oldNames, newNames)) {
        ShowError(tr("Під час перекодування виникла помилка") + QStringLiteral("\n") + r.LastError());
        return false;
    }
    return true;
}

bool TFDicCor_Tuning::RunRecodeFromFile() {
    const QString file = m_recFile->text().trimmed();
    if (file.isEmpty()) {
        ShowError(tr("Файл не вказаний"));
        return false;
    }
    if (!QFileInfo::exists(file)) {
        ShowError(tr("Файл не існує"));
        return false;
    }
    if (m_saveProtocol->isChecked() && QFileInfo(file) == QFileInfo(m_protocolFile->text().trimmed())) {
        ShowError(tr("Файл для зберігання протоколу повинен відрізнятися від того, з якого відбувається перекодування"));
        return false;
    }
    // The marked dictionaries, or the current one when none is marked.
    QStringList tables = m_recList->MarkedTables();
    if (tables.isEmpty() && !m_recList->CurrentTable().isEmpty())
        tables << m_recList->CurrentTable();
    QStringList reasons;
    for (const QString& table : tables) {
        TDicRecoder& r = recoder();
        r.SetTable(table);
        r.SetOverwriteNames(m_overwriteNames->isChecked());
        if (!r.RecodeFromFile(file))
            reasons << r.LastError();
    }
    recoder();
    if (!reasons.isEmpty()) {
        ShowError(tr("Під час перекодування виникли помилки") + QStringLiteral(":\r\n") + reasons.join(QStringLiteral("\r\n")));
        return false;
    }
    return true;
}

void TFDicCor_Tuning::buildVersionPage(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    m_versionsAll = new QCheckBox(page);
    m_versionsAll->setObjectName(QStringLiteral("cbSelectAll"));
    v->addWidget(m_versionsAll);
    m_versions = new QTableWidget(0, 5, page);
    m_versions->setObjectName(QStringLiteral("grdDicStandartisation"));
    m_versions->setHorizontalHeaderLabels(
        {QString(), tr("Довідник"), tr("Назва"), tr("Версія в базі"), tr("Еталонна версія")});
    m_versions->horizontalHeader()->setStretchLastSection(true);
    m_versions->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_versions->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_versions->setSortingEnabled(true);
    m_versions->verticalHeader()->hide();
    v->addWidget(m_versions);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(new QLabel(tr("Привести довідники до еталонного вигляду"), page));
    auto* chosen = new QPushButton(tr("Вибрані"), page);
    chosen->setObjectName(QStringLiteral("BSelected"));
    auto* all = new QPushButton(tr("Всі"), page);
    all->setObjectName(QStringLiteral("BAll"));
    row->addWidget(chosen);
    row->addWidget(all);
    row->addStretch();
    v->addLayout(row);
    connect(chosen, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { RunVersions(false); }); });
    connect(all, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { RunVersions(true); }); });
    connect(m_versions, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() == 0)
            updateVersionsAll();
    });
    connect(m_versionsAll, &QCheckBox::clicked, this, [this](bool on) {
        const QSignalBlocker block(m_versions);
        for (int r = 0; r < m_versions->rowCount(); ++r)
            m_versions->item(r, 0)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        updateVersionsAll();
    });
}

QStringList TFDicCor_Tuning::ChosenVersions() const {
    QStringList names;
    for (int r = 0; r < m_versions->rowCount(); ++r)
        if (m_versions->item(r, 0)->checkState() == Qt::Checked)
            names << m_versions->item(r, 1)->text();
    return names;
}

void TFDicCor_Tuning::updateVersionsAll() {
    const QSignalBlocker block(m_versionsAll);
    const int chosen = int(ChosenVersions().size());
    const int count = m_versions->rowCount();
    m_versionsAll->setTristate(chosen > 0 && chosen < count);
    m_versionsAll->setCheckState(chosen == 0 ? Qt::Unchecked : (chosen == count ? Qt::Checked : Qt::PartiallyChecked));
}

bool TFDicCor_Tuning::RunVersions(bool all) {
    TDicVersions versions(*m_db, dataFolder(QStringLiteral("update")));
    QStringList names;
    if (all) {
        for (const TDirectoryVersion& d : versions.Directories())
            names << d.name;
    } else {
        names = ChosenVersions();
        if (names.isEmpty()) {
            ShowInfo(tr("Не вибрано жодного довідника"));
            return false;
        }
    }
    versions.Mark(names);
    const bool ok = versions.Execute(false);
    fillVersions(&versions);
    // What the correction of the changed dictionaries did, as its protocol.
    PrintCorrectionProtocol(versions.CorrectionSheets());
    if (ok)
        ShowInfo(tr("Приведення довідників до еталонного вигляду виконано успішно!"));
    else
        ShowError(versions.ErrorList());
    return ok;
}

// The scripts with their versions; a script newer than the database starts ticked and is
// written in red. After a run, the scripts that did not succeed stay ticked.
void TFDicCor_Tuning::fillVersions(TDicVersions* after) {
    TDicVersions fresh(*m_db, dataFolder(QStringLiteral("update")));
    if (!after)
        fresh.IsNeedUpdate();
    TDicVersions& versions = after ? *after : fresh;
    const QSignalBlocker block(m_versions);
    m_versions->setSortingEnabled(false);
    m_versions->setRowCount(0);
    for (const TDirectoryVersion& d : versions.Directories()) {
        const int r = m_versions->rowCount();
        m_versions->insertRow(r);
        auto* mark = new QTableWidgetItem;
        mark->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        mark->setCheckState(after ? (d.processed && !d.success ? Qt::Checked : Qt::Unchecked)
                                  : (d.needUpdate ? Qt::Checked : Qt::Unchecked));
        m_versions->setItem(r, 0, mark);
        const QStringList cells = {d.name, d.description, QString::number(d.versionCur), QString::number(d.versionNew)};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells.at(c));
            if (d.versionCur < d.versionNew)
                item->setForeground(Qt::red);
            m_versions->setItem(r, c + 1, item);
        }
    }
    m_versions->setSortingEnabled(true);
    m_versions->sortItems(2);
    if (m_versions->rowCount() > 0)
        m_versions->setCurrentCell(0, 1);
    updateVersionsAll();
}

void TFDicCor_Tuning::fillLists() {
    // Opening the pages clears the marks of both lists.
    m_corList->Open();
    m_recList->Open();
    recodeTableChanged();
    fillVersions();
}

} // namespace vc::dictionaries

#include "moc_DicCorrectionWindow.cpp"
