#include "staff/ui/ShtatSalaryRecalc.h"
#include "shell/widgets/DateEdit.h"
#include "staff/ui/StaffRowEditing.h"
#include "staff/ui/StaffRowPicker.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/keys/KeyParams.h"
#include "core/objects/DefaultTransaction.h"
#include "core/rules/WaitWindow.h"
#include "core/rules/PayServices.h"
#include "core/settings/ProgramTuning.h"
#include "core/settings/Settings.h"
#include "core/state/RegisterState.h"
#include "office/export/SuiteChoice.h"
#include "shell/forms/FormStorage.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/pickers/WorkerSelect.h"
#include "shell/settingsui/PrgTuning.h"
#include "staff/StaffSql.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vc::staff {

namespace {
constexpr quint8 kWaitTag = 150;
int g_openWindows = 0;

// A row without a tariff grade shows an empty cell rather than 0.
QString tariffText(int grade)
{
    return grade > 0 ? QString::number(grade) : QString();
}

QCheckBox* check(QWidget* parent, const char* name, const QString& text, bool on)
{
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(QLatin1String(name));
    c->setChecked(on);
    return c;
}

QRadioButton* radio(QWidget* parent, const char* name, const QString& text)
{
    auto* r = new QRadioButton(text, parent);
    r->setObjectName(QLatin1String(name));
    return r;
}

// A column of an exported protocol: its field, its title and the type of its cells.
struct ProtocolColumn {
    const char* field;
    QString title;
    TFieldType type = TFieldType::ftString;
};

void addColumns(TMemoryGrid& grid, const QList<ProtocolColumn>& columns)
{
    for (const ProtocolColumn& c : columns)
        grid.addField(QLatin1String(c.field), c.type, c.title);
}
} // namespace

TFShtatSalaryRecalc::TFShtatSalaryRecalc(QWidget* parent) : QDialog(parent)
{
    ++g_openWindows;
    setObjectName(QStringLiteral("FShtatSalaryRecalc"));
    setWindowTitle(tr("Розрахунок по оплаті праці"));
    auto* top = new QVBoxLayout(this);

    auto* cond = new QFormLayout;
    m_institution = new QComboBox(this);
    m_institution->setObjectName(QStringLiteral("cbInstitution"));
    m_subdivision = new QComboBox(this);
    m_subdivision->setObjectName(QStringLiteral("cbDepartment"));
    // long institution names do not widen the window: the list shows them whole
    for (QComboBox* box : {m_institution, m_subdivision}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(30);
    }
    // the calculation date: the program's working date
    QDate working;
    try {
        working = GetSystemDate(requireMainConnection());
    } catch (const std::exception&) {
    }
    m_date = NewDateBox(working.isValid() ? working : QDate::currentDate(), this);
    m_date->setObjectName(QStringLiteral("DateEdit1"));
    m_date->setCalendarPopup(true);
    m_date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    cond->addRow(tr("Установа"), m_institution);
    cond->addRow(tr("Підрозділ"), m_subdivision);
    auto* condRow = new QHBoxLayout;
    condRow->addLayout(cond, 1);

    // the minimal wage of the last run and of the calculation date, and the head's salary
    auto* wages = new QWidget(this);
    wages->setObjectName(QStringLiteral("WagesPanel"));
    auto* wl = new QGridLayout(wages);
    wl->setContentsMargins(0, 0, 0, 0);
    const auto readOnlyBox = [wages](const char* name) {
        auto* e = new QLineEdit(wages);
        e->setObjectName(QLatin1String(name));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::ClickFocus);
        return e;
    };
    m_lastDate = readOnlyBox("LastDateEdit");
    m_lastWage = readOnlyBox("LastMinWageEdit");
    m_headSalary = readOnlyBox("HeadSalaryEdit");
    m_currentWage = readOnlyBox("CurrentMinWageEdit");
    wl->addWidget(new QLabel(tr("Дата"), wages), 0, 1);
    wl->addWidget(new QLabel(tr("Мінімальна зарплата"), wages), 0, 2);
    wl->addWidget(new QLabel(tr("Оклад керівника"), wages), 0, 3);
    wl->addWidget(new QLabel(tr("Попередні"), wages), 1, 0);
    wl->addWidget(m_lastDate, 1, 1);
    wl->addWidget(m_lastWage, 1, 2);
    wl->addWidget(m_headSalary, 1, 3);
    wl->addWidget(new QLabel(tr("Поточні"), wages), 2, 0);
    wl->addWidget(m_date, 2, 1);
    wl->addWidget(m_currentWage, 2, 2);
    auto* settings = new QPushButton(tr("Настройки оплати праці"), wages);
    settings->setObjectName(QStringLiteral("SettingsButton"));
    wl->addWidget(settings, 2, 3);
    condRow->addWidget(wages);
    top->addLayout(condRow);
    connect(m_date, &QDateEdit::dateChanged, this, [this] { showWages(); });
    connect(settings, &QPushButton::clicked, this, [this] {
        // the settings window on its page "Оплата праці"
        SettingsStartPage = TPrgTuning::PagePayment;
        TPrgTuning::Execute();
        SettingsStartPage = 0;
        showWages();
    });

    auto* row = new QHBoxLayout;
    auto* modes = new QGroupBox(tr("Перераховувати"), this);
    auto* ml = new QVBoxLayout(modes);
    const char* names[5] = {"ckExecuteShtat", "ckExecuteShtatRecs", "ckExecuteWorkerPercent", "ckExecuteWorker",
                            "ckExecuteHeadSalary"};
    const QString texts[5] = {tr("1. Посадові оклади в штатному розписі"), tr("2. Види оплат в штатному розписі"),
                              tr("3. Види оплат в особових картках - відсотки"),
                              tr("4. Види оплат в особових картках - суми"), tr("5. Оклад керівника")};
    for (int i = 0; i < 5; ++i) {
        m_modes[i] = check(modes, names[i], texts[i], true);
        ml->addWidget(m_modes[i]);
    }
    auto* save = new QGroupBox(tr("Збереження змін"), this);
    auto* sl = new QVBoxLayout(save);
    m_saveChanges = radio(save, "rbSaveChanges", tr("Зберігати зміни в базі"));
    m_confirmSave = radio(save, "rbConfirmSave", tr("Запитувати підтвердження для збереження"));
    m_noSave = radio(save, "rbNoSave", tr("Не зберігати, формувати протокол змін"));
    m_saveChanges->setChecked(true);
    sl->addWidget(m_saveChanges);
    sl->addWidget(m_confirmSave);
    sl->addWidget(m_noSave);
    row->addWidget(modes);
    row->addWidget(save);
    top->addLayout(row);

    auto* opts = new QGroupBox(tr(" Опції "), this);
    auto* ol = new QGridLayout(opts);
    auto* kindGroup = new QWidget(opts);
    auto* kl = new QHBoxLayout(kindGroup);
    kl->setContentsMargins(0, 0, 0, 0);
    m_addRecords = radio(kindGroup, "AddRecordsButton", tr("Додавати та перераховувати"));
    m_onlyCalc = radio(kindGroup, "OnlyCalcButton", tr("Тільки перераховувати"));
    m_addRecords->setChecked(true);
    kl->addWidget(m_addRecords);
    kl->addWidget(m_onlyCalc);
    ol->addWidget(new QLabel(tr("Розрахунок по видам оплат"), opts), 0, 0);
    ol->addWidget(kindGroup, 0, 1);
    m_101 = check(opts, "cb101pay", tr("за кваліфікаційну категорію керівникам"), true);
    m_103 = check(opts, "cb103pay", tr("за диплом з відзнакою лікарям"), true);
    m_320 = check(opts, "cb320pay", tr("за вислугу років мед.працівникам"), true);
    m_301 = check(opts, "cb301pay", tr("Перераховувати доплату за безперервну роботу водіям"), true);
    m_105 = check(opts, "cb105pay", tr("Перераховувати доплату за завідування відділенням"), true);
    m_emergency = check(opts, "ExtrMedDopCheck", tr("для зав.відд. екстреної  мед.допомоги"), false);
    m_onlyChanges = check(opts, "cbOnlyChangesShow", tr("В протоколі показувати тільки зміни"), true);
    m_numberBySubdivision = check(opts, "cbNumberByDepartment", tr("Нумерація по підрозділам"), false);
    ol->addWidget(m_101, 1, 0);
    ol->addWidget(m_103, 1, 1);
    ol->addWidget(m_320, 2, 0);
    ol->addWidget(m_301, 2, 1);
    ol->addWidget(m_105, 3, 0);
    ol->addWidget(m_emergency, 3, 1);
    ol->addWidget(m_onlyChanges, 4, 0);
    ol->addWidget(m_numberBySubdivision, 4, 1);
    auto* verifyGroup = new QGroupBox(tr(" Перевірка оплати праці "), this);
    verifyGroup->setObjectName(QStringLiteral("gbVerify"));
    auto* vl = new QHBoxLayout(verifyGroup);
    auto* verifyText = new QLabel(tr("Види оплат працівників порівняно зі штатним розписом"), verifyGroup);
    verifyText->setWordWrap(true);
    vl->addWidget(verifyText, 1);
    auto* verify = new QPushButton(tr("Перевірка"), verifyGroup);
    verify->setObjectName(QStringLiteral("bVerify"));
    vl->addWidget(verify);
    connect(verify, &QPushButton::clicked, this, [this] { Verify(); });
    auto* optsRow = new QHBoxLayout;
    optsRow->addWidget(opts, 1);
    optsRow->addWidget(verifyGroup);
    top->addLayout(optsRow);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pcResults"));
    const char* gridNames[4] = {"grid", "grid2", "grid3", "grid4"};
    const QString pageTitles[4] = {tr("1. Оклади в шт.розписі"), tr("2. Види опл.в шт.розписі"), tr("3. Кадри - відсотки"),
                                   tr("4. Кадри - суми")};
    for (int i = 0; i < 4; ++i) {
        auto* g = new QTableWidget(m_pages);
        g->setObjectName(QLatin1String(gridNames[i]));
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        // the staff rows' pages show the tariff grade of the row
        QStringList titles{tr("№"), tr("Режим"), tr("Підрозділ"), i < 2 ? tr("Посада") : tr("Працівник")};
        if (i < 2)
            titles << tr("Тариф.роз.");
        titles << tr("Ставка") << tr("Сума (стара)") << tr("Сума (нова)") << tr("Вид оплати") << tr("Примітка");
        g->setColumnCount(int(titles.size()));
        g->setHorizontalHeaderLabels(titles);
        g->horizontalHeader()->setStretchLastSection(true);
        g->resizeColumnsToContents();
        m_grids[i] = g;
        m_pages->addTab(g, pageTitles[i]);
        // a staff row of the protocol opens in the row editor, a worker's row in the card
        connect(g, &QTableWidget::cellDoubleClicked, this, [this, g, i](int row) {
            const QTableWidgetItem* first = g->item(row, 0);
            const int line = first ? first->data(Qt::UserRole).toInt() : -1;
            if (line < 0 || line >= m_result.Lines.size())
                return;
            if (i < 2)
                EditStaffRow(this, m_result.Lines.at(line).Staff);
            else
                openWorkerOfRow(m_result.Lines.at(line).Worker, g);
            g->setFocus();
        });
        if (i < 2) { // ... and in the staff schedule, standing on it
            auto* show = new QAction(tr("Показати в штатному розписі"), g);
            show->setObjectName(QStringLiteral("actShowStaffRow"));
            g->addAction(show);
            g->setContextMenuPolicy(Qt::ActionsContextMenu);
            connect(show, &QAction::triggered, this, [this, g] {
                const QTableWidgetItem* first = g->item(g->currentRow(), 0);
                const int line = first ? first->data(Qt::UserRole).toInt() : -1;
                if (line >= 0 && line < m_result.Lines.size() && m_result.Lines.at(line).Staff.Staff > 0)
                    ShowStaffRow(this, m_result.Lines.at(line).Staff);
                g->setFocus();
            });
        }
    }
    // the check of the workers' pay rows against the staff schedule: its own page
    m_verifyGrid = new QTableWidget(m_pages);
    m_verifyGrid->setObjectName(QStringLiteral("grid5"));
    m_verifyGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_verifyGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_verifyGrid->setColumnCount(8);
    m_verifyGrid->setHorizontalHeaderLabels({tr("№"), tr("Назва"), tr("ПІБ"), tr("Вид оплати"), tr("Сума (надана працівнику)"),
                                             tr("Сума (за шт.розп)"), tr("Ставка"), tr("Примітка")});
    m_verifyGrid->horizontalHeader()->setStretchLastSection(true);
    connect(m_verifyGrid, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        if (row >= 0 && row < m_verification.size() && !m_verification.at(row).Header)
            openWorkerOfRow(m_verification.at(row).Worker, m_verifyGrid);
    });
    m_pages->addTab(m_verifyGrid, tr("Перевірка оплати праці"));
    top->addWidget(m_pages, 1);

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(tr("Розрахувати"), this);
    ok->setObjectName(QStringLiteral("bOk"));
    m_print = new QPushButton(tr("Зберегти протокол"), this);
    m_print->setObjectName(QStringLiteral("sbPrintTable"));
    m_print->setEnabled(false);
    auto* close = new QPushButton(tr("Закрити"), this);
    close->setObjectName(QStringLiteral("bCancel"));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(m_print);
    buttons->addWidget(close);
    top->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { Execute(); });
    connect(m_print, &QPushButton::clicked, this, &TFShtatSalaryRecalc::PrintProtocol);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_institution, &QComboBox::currentIndexChanged, this, [this] { loadSubdivisions(); });

    connect(m_institution, &QComboBox::currentIndexChanged, this, [this] { showWages(); });

    loadInstitutions();
    SelectInstitution(TRegisterState::instance().CurrentInstitution);
    showWages();
    // "Нумерація по підрозділам" is remembered with the window's layout
    m_storage = std::make_unique<TFormStorage>(this);
    m_storage->SetStorePlacement(false);
    m_storage->AddCheckable(m_numberBySubdivision);
    resize(qMax(sizeHint().width(), 920), 710);
}

TFShtatSalaryRecalc::~TFShtatSalaryRecalc()
{
    --g_openWindows;
}

bool TFShtatSalaryRecalc::AnyOpen()
{
    return g_openWindows > 0;
}

void TFShtatSalaryRecalc::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!m_storage->IsRestored())
        m_storage->RestoreFormPlacement();
}

void TFShtatSalaryRecalc::hideEvent(QHideEvent* e)
{
    m_storage->SaveFormPlacement();
    QDialog::hideEvent(e);
}

void TFShtatSalaryRecalc::showWages()
{
    try {
        const QDate last = QDate::fromString(TSettings::GetInstance()->stringValue(TIniSetting::dLastPaymentRecalc),
                                             QStringLiteral("dd.MM.yyyy"));
        if (last.isValid()) {
            m_lastDate->setText(last.toString(QStringLiteral("dd.MM.yyyy")));
            m_lastWage->setText(GetMinimalWage(last).MinimalWage.toString());
            db::Decimal head(0, 2);
            if (IsInstitutionChosen()) {
                const TInstitutionKey k = Institution();
                db::Database& d = requireMainConnection();
                db::Transaction tr(d, db::TransactionParams::readOnly());
                db::Query q(d, tr);
                q.prepare(QStringLiteral("select first 1 oklad_shtat from reg_shtat where stavka > 0 and ") +
                          institutionWhere() + QStringLiteral(" and is_percent_chief_salar1 = 4"));
                q.setParams(institutionParams(k));
                q.execute();
                if (q.next() && !q.value(0).isNull())
                    head = q.value(0).value<db::Decimal>();
                tr.commit();
            }
            m_headSalary->setText(head.toString());
        } else {
            m_lastDate->clear();
            m_lastWage->setText(QStringLiteral("-"));
            m_headSalary->clear();
        }
        m_currentWage->setText(m_date->date().isValid() ? GetMinimalWage(m_date->date()).MinimalWage.toString() : QString());
    } catch (const std::exception& e) {
        ShowError(tr("Не вдалося прочитати мінімальну зарплату: %1").arg(QString::fromUtf8(e.what())));
    }
}

void TFShtatSalaryRecalc::openWorkerOfRow(const TWorkerKey& worker, QWidget* grid)
{
    if (worker.Worker <= 0)
        return;
    OpenWorkerCardThroughOpener(worker, this);
    grid->setFocus();
}

void TFShtatSalaryRecalc::ShowReport()
{
    TFShtatSalaryRecalc form(TCommandDispatcher::instance().OwnerWindow());
    form.exec();
}

void TFShtatSalaryRecalc::loadInstitutions()
{
    m_keys.clear();
    m_institution->clear();
    try {
        db::Database& d = requireMainConnection();
        db::Transaction tr(d, db::TransactionParams::readOnly());
        db::Query q(d, tr);
        // a user bound to one institution recalculates only its pay
        const TInstitutionKey own = TRegisterState::instance().UserInstitution;
        const bool bound = !(own.Region == -1 && own.Group == -1 && own.Territory == -1 && own.Institution == -1);
        q.prepare(QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan, povna_nazva from reg_ustan ") +
                  (bound ? QStringLiteral("where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u ")
                         : QString()) +
                  QStringLiteral("order by povna_nazva"));
        if (bound) {
            BindInstitutionKey(q, own);
        }
        q.execute();
        while (q.next()) {
            m_keys.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()});
            m_institution->addItem(q.value(4).toString().trimmed());
        }
        tr.commit();
    } catch (const std::exception& e) {
        ShowError(tr("Не вдалося прочитати перелік установ: %1").arg(QString::fromUtf8(e.what())));
    }
}

void TFShtatSalaryRecalc::loadSubdivisions()
{
    m_subdivision->clear();
    m_subdivision->addItem(tr("Усі підрозділи установи"), 0);
    if (!IsInstitutionChosen())
        return;
    const TInstitutionKey k = Institution();
    try {
        db::Database& d = requireMainConnection();
        db::Transaction tr(d, db::TransactionParams::readOnly());
        db::Query q(d, tr);
        q.prepare(QStringLiteral("select dic_podrazd_id, nazva from dic_podrazd where ") + institutionWhere() +
                  QStringLiteral(" order by prioritet, nazva"));
        q.setParams(institutionParams(k));
        q.execute();
        while (q.next())
            m_subdivision->addItem(q.value(1).toString().trimmed(), q.value(0).toInt());
        tr.commit();
    } catch (const std::exception& e) {
        ShowError(tr("Не вдалося прочитати підрозділи установи: %1").arg(QString::fromUtf8(e.what())));
    }
}

bool TFShtatSalaryRecalc::IsInstitutionChosen() const
{
    const int i = m_institution->currentIndex();
    return i >= 0 && i < m_keys.size() && !m_keys[i].IsEmpty();
}

void TFShtatSalaryRecalc::SelectInstitution(const TInstitutionKey& key)
{
    const int i = m_keys.indexOf(key);
    if (i >= 0)
        m_institution->setCurrentIndex(i);
    loadSubdivisions();
}

TInstitutionKey TFShtatSalaryRecalc::Institution() const
{
    const int i = m_institution->currentIndex();
    return i >= 0 && i < m_keys.size() ? m_keys[i] : TInstitutionKey{-1, -1, -1, -1};
}

TRecalcOptions TFShtatSalaryRecalc::Options() const
{
    TRecalcOptions o;
    o.Institution = Institution();
    o.Subdivision = m_subdivision->currentData().toInt();
    o.Date = m_date->date();
    // none of the three chosen: only the protocol
    o.SaveMode = m_saveChanges->isChecked()   ? TSaveMode::SaveChanges
                 : m_confirmSave->isChecked() ? TSaveMode::ConfirmSave
                                              : TSaveMode::NoSave;
    o.OnlyChanges = m_onlyChanges->isChecked();
    o.StaffSalaries = m_modes[0]->isChecked();
    o.StaffPayments = m_modes[1]->isChecked();
    o.WorkerPercents = m_modes[2]->isChecked();
    o.WorkerAmounts = m_modes[3]->isChecked();
    o.HeadSalaries = m_modes[4]->isChecked();
    o.AddMissing = m_addRecords->isChecked();
    o.Pay101 = m_101->isChecked();
    o.Pay103 = m_103->isChecked();
    o.Pay105 = m_105->isChecked();
    o.Pay301 = m_301->isChecked();
    o.Pay320 = m_320->isChecked();
    o.EmergencyCare = m_emergency->isChecked();
    o.NumberBySubdivision = m_numberBySubdivision->isChecked();
    o.Confirm = [](const QString& question) { return AskYesNo(question); };
    o.AskHeadDictionary = [](const QString& question) { return AskYesNo(question); };
    return o;
}

bool TFShtatSalaryRecalc::conditionsGiven()
{
    if (!IsInstitutionChosen()) {
        ShowWarning(tr("Оберіть установу"));
        return false;
    }
    if (!m_date->date().isValid()) {
        ShowWarning(tr("Вкажіть дату розрахунку"));
        return false;
    }
    return true;
}

bool TFShtatSalaryRecalc::Execute()
{
    if (!conditionsGiven())
        return false;
    TRecalcOptions o = Options();
    if (!o.StaffSalaries && !o.StaffPayments && !o.WorkerPercents && !o.WorkerAmounts && !o.HeadSalaries) {
        ShowWarning(tr("Оберіть хоча б один вид перерахунку"));
        return false;
    }
    o.Progress = [this](int done, int total) {
        if (IWaitWindow* w = WaitWindow()) {
            if (done == 0) {
                w->setProgressCount(4);
                w->setProgressParams(1, 0, qMax(total, 1));
                w->setCaption(tr("Розрахунок по оплаті праці"));
            }
            w->setProgress(1, done);
        }
        emit progressed(done, total);
        QCoreApplication::processEvents();
        IWaitWindow* w = WaitWindow();
        return !(w && w->isCancel());
    };
    m_result = {};
    for (QTableWidget* g : m_grids)
        g->setRowCount(0);
    m_print->setEnabled(false);
    try {
        {
            WaitWindowScope wait(kWaitTag);
            m_result = RunSalaryRecalc(o);
        }
    } catch (const std::exception& e) {
        ShowError(tr("Розрахунок не виконано, зміни не збережено: %1").arg(QString::fromUtf8(e.what())));
        return false;
    }
    fillProtocol();
    if (m_result.Cancelled) {
        ShowInfo(tr("Розрахунок скасовано, зміни не збережено"));
        return false;
    }
    TSettings::GetInstance()->SetValue(TIniSetting::dLastPaymentRecalc, o.Date);
    showWages();
    if (o.SaveMode == TSaveMode::NoSave)
        ShowInfo(tr("Протокол сформовано, зміни не збережено (рядків: %1)").arg(m_result.Lines.size()));
    else
        ShowInfo(tr("Розрахунок виконано, змінено рядків: %1, додано: %2").arg(m_result.Written).arg(m_result.Added));
    return true;
}

bool TFShtatSalaryRecalc::Verify()
{
    if (!conditionsGiven())
        return false;
    m_verification.clear();
    m_verifyGrid->setRowCount(0);
    try {
        WaitWindowScope wait(kWaitTag);
        m_verification = VerifyPayments(Institution(), m_subdivision->currentData().toInt(), m_date->date());
    } catch (const std::exception& e) {
        ShowError(tr("Перевірку не виконано: %1").arg(QString::fromUtf8(e.what())));
        return false;
    }
    const auto amount = [](const std::optional<db::Decimal>& v) { return v ? v->toString() : QString(); };
    for (const TVerifyLine& l : m_verification) {
        const int r = m_verifyGrid->rowCount();
        m_verifyGrid->insertRow(r);
        const QStringList cells = l.Header ? QStringList{l.Priority, l.Post}
                                           : QStringList{QString::number(l.Number), l.Post, l.PostName, l.PaymentName,
                                                         amount(l.WorkerAmount), amount(l.StaffAmount), l.Rates.toString(), l.Notes};
        for (int c = 0; c < cells.size(); ++c)
            m_verifyGrid->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    m_verifyGrid->resizeColumnsToContents();
    m_pages->setCurrentWidget(m_verifyGrid);
    m_print->setEnabled(true);
    return true;
}

void TFShtatSalaryRecalc::fillProtocol()
{
    for (QTableWidget* g : m_grids)
        g->setRowCount(0);
    for (int line = 0; line < m_result.Lines.size(); ++line) {
        const TRecalcLine& l = m_result.Lines.at(line);
        QTableWidget* grid = m_grids[PageOfMode(qBound(1, l.Mode, 5))];
        const int r = grid->rowCount();
        grid->insertRow(r);
        QStringList cells{QString::number(l.Number), QString::number(l.Mode), l.Subdivision,
                          l.PostName.isEmpty() ? l.Post : l.Post + QStringLiteral(" (") + l.PostName + u')'};
        if (grid == m_grids[0] || grid == m_grids[1])
            cells << tariffText(l.Tariff);
        cells << l.Rates.toString() << l.SalaryOld.toString() << l.SalaryNew.toString() << l.PaymentName << l.Notes;
        for (int c = 0; c < cells.size(); ++c)
            grid->setItem(r, c, new QTableWidgetItem(cells[c]));
        grid->item(r, 0)->setData(Qt::UserRole, line);
    }
    for (int i = 0; i < 4; ++i) {
        m_grids[i]->resizeColumnsToContents();
        const int current = m_pages->currentIndex();
        if (m_grids[i]->rowCount() > 0 && (current < 0 || current >= 4 || m_grids[current]->rowCount() == 0))
            m_pages->setCurrentIndex(i);
    }
    m_print->setEnabled(!m_result.Lines.isEmpty());
}

void TFShtatSalaryRecalc::PrintProtocol()
{
    const int page = m_pages->currentIndex();
    if (m_pages->currentWidget() == m_verifyGrid) {
        if (m_verification.isEmpty())
            return;
        TMemoryGrid grid;
        addColumns(grid, {{"PRIORITET", tr("№")},
                          {"POST", tr("Назва")},
                          {"POSTNAME", tr("ПІБ")},
                          {"PAYMENT", tr("Вид оплати")},
                          {"SALARYOLD", tr("Сума (надана працівнику)")},
                          {"SALARYNEW", tr("Сума (за шт.розп)")},
                          {"STAVKA", tr("Ставка")},
                          {"NOTES", tr("Примітка")}});
        const auto amount = [](const std::optional<db::Decimal>& v) { return v ? v->toString() : QString(); };
        for (const TVerifyLine& l : m_verification)
            grid.rows << (l.Header ? QVariantList{l.Priority, l.Post, QString(), QString(), QString(), QString(), QString(), QString()}
                                   : QVariantList{QString::number(l.Number), l.Post, l.PostName, l.PaymentName,
                                                  amount(l.WorkerAmount), amount(l.StaffAmount), l.Rates.toString(), l.Notes});
        ExportGridToSpreadsheet(grid, nullptr, 0, m_pages->tabText(page));
        return;
    }
    QList<TRecalcLine> lines;
    for (const TRecalcLine& l : m_result.Lines)
        if (PageOfMode(qBound(1, l.Mode, 5)) == page)
            lines.append(l);
    if (lines.isEmpty())
        return;
    const bool staffRows = page < 2;
    TMemoryGrid grid;
    addColumns(grid, {{"NOMER", tr("№"), TFieldType::ftInteger},
                      {"MODE", tr("Режим"), TFieldType::ftInteger},
                      {"PODRAZD", tr("Підрозділ")},
                      {"POST", tr("Посада / працівник")},
                      {"POSTNAME", tr("Посада працівника")}});
    if (staffRows)
        grid.addField(QStringLiteral("TARIFF"), TFieldType::ftString, tr("Тариф.роз."));
    addColumns(grid, {{"STAVKA", tr("Ставка")},
                      {"SALARYOLD", tr("Сума (стара)")},
                      {"SALARYNEW", tr("Сума (нова)")},
                      {"PAYMENT", tr("Вид оплати")},
                      {"NOTES", tr("Примітка")}});
    for (const TRecalcLine& l : lines) {
        QVariantList row{l.Number, l.Mode, l.Subdivision, l.Post, l.PostName};
        if (staffRows)
            row << tariffText(l.Tariff);
        row << l.Rates.toString() << l.SalaryOld.toString() << l.SalaryNew.toString() << l.PaymentName << l.Notes;
        grid.rows << row;
    }
    ExportGridToSpreadsheet(grid, nullptr, 0, m_pages->tabText(page));
}

} // namespace vc::staff

#include "moc_ShtatSalaryRecalc.cpp"
