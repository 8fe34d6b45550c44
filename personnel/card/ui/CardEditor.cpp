#include "personnel/card/ui/CardEditor.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/settings/Settings.h"
#include "core/state/RegisterState.h"
#include "institutions/dictionaries/Settlements.h"
#include "core/data/VellData.h"
#include "personnel/attachments/Attachments.h"
#include "personnel/attachments/ui/ImagesForm.h"
#include "personnel/cardtabs/ui/PracticeTabForms.h"
#include "personnel/objects/PersonnelRights.h"
#include "personnel/objects/WorkerSql.h"
#include "personnel/ui/PersonnelWindows.h"
#include "shell/declension/AlterForm.h"
#include "shell/forms/WorkingDate.h"
#include "shell/widgets/DateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vc::personnel {

namespace {

const char* const kReadOnly = "vcReadOnly";

// The pages of the card in their order: name, caption, the setting that shows it (none: always).
struct TCardPageDef {
    const char* name;
    const char* caption;
    int setting; // a TIniSetting, -1: always shown
    const char* tab; // the docked tab window's name; empty for the card's own pages
};

const QList<TCardPageDef>& cardPages() {
    static const QList<TCardPageDef> pages{
        {"REG_KADR_PD", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Паспортні дані"), -1, ""},
        {"REG_RODYNA", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Склад сім'ї"), int(TIniSetting::isShowTab_REG_RODYNA), "TFormReg_Rodyna"},
        {"REG_KADR_OBRAZ", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Освіта"), -1, "TFormReg_Kadr_Obraz"},
        {"REG_KADR_KVAL", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Кваліфікація"), -1, "TFormReg_Kadr_Kval"},
        {"REG_KADR_ATTEST", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Атестація, кваліфік."), -1, "TFormReg_Kadr_Attest"},
        {"REG_KADR_KATEG", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Категорії, пенсії"), int(TIniSetting::isShowTab_REG_KADR_KATEG), "TFormReg_Kadr_Kateg"},
        {"ZVIT", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Додаткові відомості"), -1, ""},
        {"REG_KADR_RABOTA", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Посади"), -1, "TPostsForm"},
        {"REG_KADR_OPL", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Оплата праці"), int(TIniSetting::isShowTab_REG_KADR_OPL), "TFormReg_Kadr_Opl"},
        {"REG_KADR_VIDP", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Відпустки"), int(TIniSetting::isShowTab_REG_KADR_VIDP), "TVacationsForm"},
        {"REG_KADR_NEPRAC", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Відсутність на р.місті"), int(TIniSetting::isShowTab_REG_KADR_NEPRAC), "TFormReg_Kadr_Neprac"},
        {"REG_KADR_GOL", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Головний спеціаліст"), int(TIniSetting::isShowTab_REG_KADR_GOL), "TFormReg_Kadr_Gol"},
        {"REG_KADR_DERG", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Держслужба"), int(TIniSetting::isShowTab_REG_KADR_DERG), "TFormReg_Kadr_Derg"},
        {"REG_KADR_TRUD", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Трудова книжка, стаж"), -1, ""},
        {"REG_KADR_VIYSK", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Військовий облік"), int(TIniSetting::isShowTab_REG_KADR_VIYSK), "TFormReg_Kadr_Viysk"},
        {"REG_KADR_LICENS", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Ліцензія"), int(TIniSetting::isShowTab_REG_KADR_LICENS), "TFormReg_Kadr_Licens"},
        {"REG_KADR_NAGOROD", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Нагороди, відзнаки"), int(TIniSetting::isShowTab_REG_KADR_NAGOROD), "TFormReg_Kadr_Nagorod"},
        {"REG_KADR_VCHEN", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Наук. ступ., вчене зв."), int(TIniSetting::isShowTab_REG_KADR_VCHEN), "TFormReg_Kadr_Vchen"},
        {"REG_KADR_VIBIR", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Виборні органи"), int(TIniSetting::isShowTab_REG_KADR_VIBIR), "TFormReg_Kadr_Vibir"},
        {"REG_KADR_MOVA", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Іноземні мови"), int(TIniSetting::isShowTab_REG_KADR_MOVA), "TFormReg_Kadr_Mova"},
        {"REG_KADR_PRIZV", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Зміна прізвища"), int(TIniSetting::isShowTab_REG_KADR_PRIZV), "TFormReg_Kadr_Prizv"},
        {"REG_Images", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Прикріплені файли"), int(TIniSetting::isShowTab_REG_IMAGES), "TImagesForm"},
    };
    return pages;
}

bool isNullValue(const QVariant& v) { return !v.isValid() || v.isNull(); }

QString plainText(const QVariant& v) {
    if (isNullValue(v))
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    return v.toString();
}

bool sameShown(const QVariant& a, const QVariant& b) {
    if (isNullValue(a) || isNullValue(b))
        return isNullValue(a) == isNullValue(b);
    return a.toString() == b.toString();
}

QDate dateOfValue(const QVariant& v) { return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate(); }

} // namespace

TFormReg_Kadr_PDEd::TFormReg_Kadr_PDEd(db::Database& database, QWidget* parent) : TFParentEd(parent), m_db(database) {
    setObjectName(QStringLiteral("TFormReg_Kadr_PDEd"));
    setWindowTitle(tr("Кадри"));
    build();
    resize(992, 650);
    setMinimumSize(900, 600);
}

TFormReg_Kadr_PDEd::~TFormReg_Kadr_PDEd() = default;

// ---------------------------------------------------------------- layout

QLineEdit* TFormReg_Kadr_PDEd::lineEdit(const QString& column, int maxLength) {
    auto* e = new QLineEdit;
    e->setObjectName(column);
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    m_bound.insert(column, e);
    return e;
}

TDateEdit* TFormReg_Kadr_PDEd::dateEdit(const QString& column) {
    auto* e = new TDateEdit;
    e->setObjectName(column);
    e->setDateRange(QDate(1900, 1, 1), QDate(3029, 1, 1));
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 36);
    m_bound.insert(column, e);
    return e;
}

QComboBox* TFormReg_Kadr_PDEd::textCombo(const QString& column, const QStringList& items) {
    auto* c = new QComboBox;
    c->setObjectName(column);
    c->addItems(items);
    m_bound.insert(column, c);
    return c;
}

QComboBox* TFormReg_Kadr_PDEd::codeCombo(const QString& column, const QList<std::pair<QString, QString>>& items) {
    auto* c = new QComboBox;
    c->setObjectName(column);
    for (const auto& [stored, shown] : items)
        c->addItem(shown, stored);
    m_codes.insert(column, items);
    m_bound.insert(column, c);
    return c;
}

QComboBox* TFormReg_Kadr_PDEd::lookup(const QString& column, const QString& sql) {
    auto* c = new QComboBox;
    c->setObjectName(column);
    c->setProperty("vcLookupSql", sql);
    m_bound.insert(column, c);
    return c;
}

QLineEdit* TFormReg_Kadr_PDEd::display(const QString& name) {
    auto* e = new QLineEdit;
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setStyleSheet(QStringLiteral("QLineEdit { background: #E8E7E3; }"));
    return e;
}

QPushButton* TFormReg_Kadr_PDEd::saveButtons(QWidget* page) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* save = new QPushButton(tr("Зберегти"), page);
    save->setObjectName(QStringLiteral("Button_All1"));
    save->setToolTip(QStringLiteral("F2"));
    auto* cancel = new QPushButton(tr("Скасувати"), page);
    cancel->setObjectName(QStringLiteral("bCancel"));
    cancel->setToolTip(QStringLiteral("Esc"));
    row->addWidget(save);
    row->addWidget(cancel);
    connect(save, &QPushButton::clicked, this, [this] { SaveCard(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_saveButtons << save;
    static_cast<QVBoxLayout*>(page->layout())->addLayout(row);
    return save;
}

void TFormReg_Kadr_PDEd::build() {
    auto* layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_pages->setDocumentMode(true);
    m_pages->setUsesScrollButtons(true);
    layout->addWidget(m_pages);
    for (const TCardPageDef& def : cardPages()) {
        QWidget* page = nullptr;
        const QString name = QString::fromLatin1(def.name);
        if (name == QStringLiteral("REG_KADR_PD"))
            page = buildPassportPage();
        else if (name == QStringLiteral("ZVIT"))
            page = buildAdditionalPage();
        else if (name == QStringLiteral("REG_KADR_TRUD"))
            page = buildWorkBookPage();
        else {
            page = new QWidget;
            auto* l = new QVBoxLayout(page);
            l->setContentsMargins(0, 0, 0, 0);
        }
        page->setObjectName(name);
        m_pages->addTab(page, QCoreApplication::translate("TFormReg_Kadr_PDEd", def.caption));
    }
    connect(m_pages, &QTabWidget::currentChanged, this, &TFormReg_Kadr_PDEd::pageChanged);
    // the data pages are dense: a tight layout keeps the window within a 1366 x 768 screen
    for (const char* name : {"REG_KADR_PD", "ZVIT", "REG_KADR_TRUD"})
        if (QWidget* page = Page(QString::fromLatin1(name))) {
            for (QFormLayout* f : page->findChildren<QFormLayout*>())
                f->setVerticalSpacing(2);
            for (QGroupBox* g : page->findChildren<QGroupBox*>())
                if (g->layout())
                    g->layout()->setContentsMargins(6, 2, 6, 2);
            for (QLayout* l : page->findChildren<QLayout*>())
                if (qobject_cast<QBoxLayout*>(l) && !qobject_cast<QGroupBox*>(l->parentWidget()))
                    l->setSpacing(4);
            page->layout()->setContentsMargins(6, 4, 6, 4);
        }
    // free texts typed by the user: trimmed, a leading "-" removed
    for (const char* c : {"NARODG_MISCE", "PASPORT_VID_KIM", "PASPORT_SER", "TEL", "TEL_MOB", "TEL_RAB1", "TEL_RAB2",
                          "VID_NA_PROG_DOV_KIM", "SVID_SER", "ADRES"})
        for (QWidget* w : m_bound.values(QString::fromLatin1(c)))
            if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->isReadOnly())
                connect(e, &QLineEdit::editingFinished, this, [e] {
                    if (e->isModified() && NormalizeText(e->text()) != e->text())
                        e->setText(NormalizeText(e->text()));
                });
    for (QWidget* w : m_bound.values(QStringLiteral("PASPORT_VID_DATE")))
        connect(static_cast<QLineEdit*>(w), &QLineEdit::editingFinished, this, &TFormReg_Kadr_PDEd::passportDateLeft);
}

QWidget* TFormReg_Kadr_PDEd::buildPassportPage() {
    auto* page = new QWidget;
    auto* outer = new QVBoxLayout(page);
    auto* heading = new QLabel(tr("Особова картка працівника:"));
    heading->setStyleSheet(QStringLiteral("font-weight: bold"));
    outer->addWidget(heading);
    auto* columns = new QHBoxLayout;
    outer->addLayout(columns, 1);

    // left: photo and identity
    auto* left = new QVBoxLayout;
    columns->addLayout(left, 1);
    auto* top = new QHBoxLayout;
    auto* photoBox = new QVBoxLayout;
    m_photo = new QLabel;
    m_photo->setObjectName(QStringLiteral("Image1"));
    m_photo->setFixedSize(100, 100);
    m_photo->setAlignment(Qt::AlignCenter);
    m_photo->setFrameShape(QFrame::Box);
    m_photoButton = new QPushButton(tr("Внести фото"));
    m_photoButton->setObjectName(QStringLiteral("Button4"));
    m_photoButton->setFocusPolicy(Qt::NoFocus);
    connect(m_photoButton, &QPushButton::clicked, this, &TFormReg_Kadr_PDEd::photoButton);
    photoBox->addWidget(m_photo);
    photoBox->addWidget(m_photoButton);
    photoBox->addStretch();
    top->addLayout(photoBox);

    auto* identity = new QFormLayout;
    identity->addRow(tr("Табельний номер"), lineEdit(QStringLiteral("TAB_NOM"), 20));
    QLineEdit* fio = lineEdit(QStringLiteral("FIO"));
    fio->setReadOnly(true);
    fio->setFocusPolicy(Qt::NoFocus);
    fio->setProperty(kReadOnly, true);
    fio->setToolTip(tr("Прізвище ім'я по-батькові"));
    identity->addRow(tr("П.І.Б."), fio);
    for (const auto& [column, caption] : {std::pair{"PRIZVISCHE", QT_TR_NOOP("Прізвище")}, std::pair{"IMYA", QT_TR_NOOP("Ім'я")},
                                          std::pair{"POBATKOVI", QT_TR_NOOP("По-батькові")}}) {
        const QString c = QString::fromLatin1(column);
        QLineEdit* e = lineEdit(c, 100);
        connect(e, &QLineEdit::editingFinished, this, &TFormReg_Kadr_PDEd::namesLeft);
        auto* row = new QHBoxLayout;
        row->addWidget(e, 1);
        auto* alter = new QPushButton(tr("в"));
        alter->setObjectName(c + QStringLiteral("_ALTER"));
        alter->setToolTip(tr("Відмінки (Ctrl+F1)"));
        alter->setFixedWidth(28);
        alter->setFocusPolicy(Qt::NoFocus);
        connect(alter, &QPushButton::clicked, this, [this, c] { alterName(c); });
        m_ctrlF1.insert(e, alter);
        row->addWidget(alter);
        identity->addRow(tr(caption), row);
    }
    top->addLayout(identity, 1);
    left->addLayout(top);

    auto* person = new QFormLayout;
    QComboBox* sex = textCombo(QStringLiteral("SEX"), {QStringLiteral("чоловіча"), QStringLiteral("жіноча")});
    connect(sex, &QComboBox::activated, this, &TFormReg_Kadr_PDEd::sexChosen);
    person->addRow(tr("Стать"), sex);
    auto* birth = new QHBoxLayout;
    TDateEdit* birthDate = dateEdit(QStringLiteral("NARODG_DATE"));
    connect(birthDate, &QLineEdit::editingFinished, this, &TFormReg_Kadr_PDEd::offerExistingWorker);
    birth->addWidget(birthDate);
    birth->addWidget(lineEdit(QStringLiteral("NARODG_MISCE"), 1000), 1);
    auto* birthLabel = new QLabel(tr("Дата і місце нар."));
    birthLabel->setToolTip(tr("Дата і місце народження"));
    person->addRow(birthLabel, birth);
    QLineEdit* ident = lineEdit(QStringLiteral("IDENT_KOD"), 10);
    ident->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,10}")), ident));
    person->addRow(tr("Ідентифікаційний код"), ident);
    person->addRow(tr("Род.ст."), lookup(QStringLiteral("DIC_ROD_STAN_ID"),
                                         QStringLiteral("select dic_rod_stan_id, nazva from dic_rod_stan order by dic_rod_stan_id")));
    QComboBox* citizen = textCombo(QStringLiteral("GROMAD_UKR"), {Yes, No, QStringLiteral("-")});
    connect(citizen, &QComboBox::activated, this, &TFormReg_Kadr_PDEd::citizenshipChosen);
    person->addRow(tr("Громадянство України"), citizen);
    QComboBox* status = lookup(QStringLiteral("DIC_STAN_ZAPISI_ID"),
                               QStringLiteral("select dic_stan_zapisi_id, nazva from dic_stan_zapisi order by dic_stan_zapisi_id"));
    status->setEnabled(false);
    status->setProperty(kReadOnly, true);
    person->addRow(tr("Статус працівника"), status);
    person->addRow(tr("Тип мед. персоналу"),
                   lookup(QStringLiteral("DIC_MED_PRAC_ID2"),
                          QStringLiteral("select dic_med_prac_id, nazva from dic_med_prac order by dic_med_prac_id")));
    auto* specLabel = new QLabel(tr("Спеціальність осн."));
    specLabel->setToolTip(tr("Спеціальність основна"));
    person->addRow(specLabel, display(QStringLiteral("SPEC_NAZVA")));
    left->addLayout(person);

    auto* passport = new QGroupBox(tr("Паспорт:"));
    auto* pl = new QGridLayout(passport);
    m_idCard = new QCheckBox(tr("ID-картка"));
    m_idCard->setObjectName(QStringLiteral("IdCardCheck"));
    connect(m_idCard, &QCheckBox::toggled, this, &TFormReg_Kadr_PDEd::idCardToggled);
    auto* serLabel = new QLabel(tr("серія, №"));
    serLabel->setObjectName(QStringLiteral("PassportNumberLabel"));
    pl->addWidget(serLabel, 0, 0);
    pl->addWidget(lineEdit(QStringLiteral("PASPORT_SER"), 10), 0, 1);
    pl->addWidget(lineEdit(QStringLiteral("PASPORT_NOM"), 20), 0, 2);
    auto* zapLabel = new QLabel(tr("Зап."));
    zapLabel->setObjectName(QStringLiteral("PassportRecordLabel"));
    pl->addWidget(zapLabel, 0, 3);
    pl->addWidget(lineEdit(QStringLiteral("PASPORT_ZAP"), 20), 0, 4);
    pl->addWidget(m_idCard, 0, 5);
    pl->addWidget(new QLabel(tr("дата видачі ")), 1, 0);
    pl->addWidget(dateEdit(QStringLiteral("PASPORT_VID_DATE")), 1, 1);
    auto* issuerLabel = new QLabel(tr("ким виданий"));
    issuerLabel->setObjectName(QStringLiteral("PassportIssuerLabel"));
    pl->addWidget(issuerLabel, 1, 2);
    pl->addWidget(lineEdit(QStringLiteral("PASPORT_VID_KIM"), 1000), 1, 3, 1, 3);

    // the main post, education, attestation and the newest course, each with its button
    auto* summary = new QGroupBox;
    auto* sg = new QGridLayout(summary);
    auto addSummary = [&](int row, const QString& button, const QString& caption, const QStringList& names) {
        auto* b = new QPushButton(caption);
        b->setObjectName(button);
        connect(b, &QPushButton::clicked, this, [this, button] { quickEdit(button); });
        sg->addWidget(b, row, 0);
        for (int i = 0; i < names.size(); ++i)
            sg->addWidget(display(names[i]), row, 1 + i);
    };
    addSummary(0, QStringLiteral("MainPostButton"), tr("Основна посада"),
               {QStringLiteral("RABOTA_NAZVA_PODR"), QStringLiteral("RABOTA_NAZVA_POS_SHTAT"), QStringLiteral("RABOTA_STAVKA")});
    addSummary(1, QStringLiteral("EducationButton"), tr("Освіта"), {QStringLiteral("OBRAZ_MED_NOT"), QStringLiteral("RIVEN_NAZVA")});
    addSummary(2, QStringLiteral("AttestationButton"), tr("Атестація"),
               {QStringLiteral("ATTEST_KATEGORIYA_TIP"), QStringLiteral("KATEG_NAZVA"), QStringLiteral("ATTEST_TERMIN_DATE_TO")});
    addSummary(3, QStringLiteral("QualificationButton"), tr("Кваліфікація"),
               {QStringLiteral("KVAL_VID_PIDG"), QStringLiteral("KVAL_PROHOD_DATE_TO")});
    left->addWidget(summary);
    left->addStretch();

    // right: addresses, phones, dates
    auto* right = new QVBoxLayout;
    columns->addLayout(right, 1);
    auto* reg = new QGroupBox(tr("Місце реєстрації (прописки):"));
    auto* rl = new QFormLayout(reg);
    auto* regionLabel = new QLabel(tr("Обл., м. респ. підп."));
    regionLabel->setToolTip(tr("Область, місто республіканського підпорядкування"));
    rl->addRow(regionLabel, display(QStringLiteral("PROP_REGION_NAME")));
    auto* districtLabel = new QLabel(tr("Р-н, міс.об.п."));
    districtLabel->setToolTip(tr("Район, місто обласного підпорядкування"));
    rl->addRow(districtLabel, display(QStringLiteral("PROP_DISTRICT_NAME")));
    auto* settlement = new QHBoxLayout;
    settlement->addWidget(display(QStringLiteral("PROP_DIC_NAS_PUNKT_ID")), 1);
    auto* pick = new QPushButton(QStringLiteral("..."));
    pick->setObjectName(QStringLiteral("PROP_PICK"));
    pick->setToolTip(tr("Населений пункт"));
    connect(pick, &QPushButton::clicked, this, [this] { pickSettlement(QStringLiteral("PROP")); });
    settlement->addWidget(pick);
    rl->addRow(tr("Населений пункт"), settlement);
    auto* address = new QHBoxLayout;
    QLineEdit* index = lineEdit(QStringLiteral("PROP_IND"), 10);
    index->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), index));
    index->setMaximumWidth(70);
    address->addWidget(index);
    QLineEdit* propiska = lineEdit(QStringLiteral("PROPISKA"), 1000);
    connect(propiska, &QLineEdit::editingFinished, this, &TFormReg_Kadr_PDEd::registrationTextLeft);
    address->addWidget(propiska, 1);
    rl->addRow(tr("Індекс, адреса"), address);
    right->addWidget(reg);

    auto* residence = new QHBoxLayout;
    QLineEdit* resIndex = lineEdit(QStringLiteral("ADRES_IND"));
    resIndex->setReadOnly(true);
    resIndex->setProperty(kReadOnly, true);
    resIndex->setFocusPolicy(Qt::NoFocus);
    resIndex->setMaximumWidth(70);
    QLineEdit* resText = lineEdit(QStringLiteral("ADRES"));
    resText->setReadOnly(true);
    resText->setProperty(kReadOnly, true);
    resText->setFocusPolicy(Qt::NoFocus);
    auto* resButton = new QPushButton(tr("Місце прожив."));
    resButton->setObjectName(QStringLiteral("ADRES_DIC_NAS_PUNKT_ID"));
    resButton->setToolTip(tr("Місце проживання"));
    connect(resButton, &QPushButton::clicked, this, [this] { pickSettlement(QStringLiteral("ADRES")); });
    residence->addWidget(resButton);
    residence->addWidget(resIndex);
    residence->addWidget(resText, 1);
    right->addLayout(residence);

    auto* phones = new QGroupBox(tr("Телефон:"));
    auto* phl = new QGridLayout(phones);
    phl->addWidget(new QLabel(tr("домашній")), 0, 0);
    phl->addWidget(lineEdit(QStringLiteral("TEL"), 32), 0, 1);
    phl->addWidget(new QLabel(tr("робочий №1")), 0, 2);
    phl->addWidget(lineEdit(QStringLiteral("TEL_RAB1"), 32), 0, 3);
    phl->addWidget(new QLabel(tr("мобільний")), 1, 0);
    phl->addWidget(lineEdit(QStringLiteral("TEL_MOB"), 32), 1, 1);
    phl->addWidget(new QLabel(tr("робочий №2")), 1, 2);
    phl->addWidget(lineEdit(QStringLiteral("TEL_RAB2"), 32), 1, 3);
    right->addWidget(phones);
    right->addWidget(passport);

    auto* more = new QFormLayout;
    QComboBox* housing = textCombo(QStringLiteral("GITLO"), {Yes, No});
    connect(housing, &QComboBox::activated, this, &TFormReg_Kadr_PDEd::housingChosen);
    more->addRow(tr("Наявність житла"), housing);
    more->addRow(tr("Дата заповнення форми П-2"), dateEdit(QStringLiteral("T2_DATE")));
    auto* hire = new QHBoxLayout;
    hire->addWidget(dateEdit(QStringLiteral("PRIN_DATE")));
    hire->addWidget(new QLabel(tr("Наказ:")));
    hire->addWidget(lineEdit(QStringLiteral("PRIN_NAKAZ_NOM"), 32));
    hire->addWidget(dateEdit(QStringLiteral("PRIN_NAKAZ_DATA")));
    more->addRow(tr("Прийом на роботу"), hire);
    auto* dismissal = new QHBoxLayout;
    dismissal->addWidget(dateEdit(QStringLiteral("ZVILN_DATA")));
    dismissal->addWidget(new QLabel(tr("Наказ:")));
    dismissal->addWidget(lineEdit(QStringLiteral("ZVILN_NAKAZ_NOM"), 32));
    dismissal->addWidget(dateEdit(QStringLiteral("ZVILN_NAKAZ_DATA")));
    more->addRow(tr("Звільнення з роботи"), dismissal);
    right->addLayout(more);
    m_temporaryAcceptance = new QLabel;
    m_temporaryAcceptance->setObjectName(QStringLiteral("lTemporarilyAccepted"));
    m_temporaryAcceptance->hide();
    right->addWidget(m_temporaryAcceptance);
    right->addStretch();

    saveButtons(page);
    return page;
}

QWidget* TFormReg_Kadr_PDEd::buildAdditionalPage() {
    auto* page = new QWidget;
    auto* outer = new QVBoxLayout(page);
    auto* heading = new QLabel(tr("Особова картка працівника (додаткові відомості):"));
    heading->setStyleSheet(QStringLiteral("font-weight: bold"));
    outer->addWidget(heading);
    auto* columns = new QHBoxLayout;
    outer->addLayout(columns, 1);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    auto* f17 = new QGroupBox(tr("Дані для форми 17 т.1000, 1001"));
    auto* fl = new QFormLayout(f17);
    fl->addRow(tr("Посада з класиф."), display(QStringLiteral("K4_PROF_NAME")));
    fl->addRow(tr("Спеціальність"),
               lookup(QStringLiteral("DIC_SPEC_ID"), QStringLiteral("select dic_spec_id, nazva from dic_spec order by nazva")));
    fl->addRow(tr("Тип мед. персоналу"), display(QStringLiteral("DIC_MED_PRAC_NAME")));
    fl->addRow(tr("Категорія"),
               lookup(QStringLiteral("DIC_KATEG_ID"), QStringLiteral("select dic_kateg_id, nazva from dic_kateg order by prioritet")));
    QComboBox* autoBox = codeCombo(QStringLiteral("IS_AUTO"), {{QStringLiteral("1"), Yes}, {QStringLiteral("0"), No}});
    autoBox->setToolTip(tr("Автоматичний розрахунок"));
    connect(autoBox, &QComboBox::activated, this, &TFormReg_Kadr_PDEd::applyDependentStates);
    auto* autoRow = new QHBoxLayout;
    autoRow->addWidget(autoBox, 1);
    auto* compute = new QPushButton(tr("Розрахувать"));
    compute->setObjectName(QStringLiteral("ComputeButton"));
    connect(compute, &QPushButton::clicked, this, &TFormReg_Kadr_PDEd::computeForm17);
    autoRow->addWidget(compute);
    fl->addRow(tr("Автомат. розрахунок"), autoRow);
    left->addWidget(f17);

    auto* permit = new QGroupBox(tr("Вид на проживання"));
    auto* vl = new QFormLayout(permit);
    QComboBox* citizen = textCombo(QStringLiteral("GROMAD_UKR"), {Yes, No, QStringLiteral("-")});
    connect(citizen, &QComboBox::activated, this, &TFormReg_Kadr_PDEd::citizenshipChosen);
    vl->addRow(tr("Громадянст. України"), citizen);
    vl->addRow(tr("Вид на проживання"), textCombo(QStringLiteral("VID_NA_PROG"), {Yes, No, QStringLiteral("-")}));
    vl->addRow(tr("Номер довідки"), lineEdit(QStringLiteral("VID_NA_PROG_NOM_DOV"), 32));
    vl->addRow(tr("Ким видана довідка"), lineEdit(QStringLiteral("VID_NA_PROG_DOV_KIM"), 1000));
    vl->addRow(tr("Дата видачі довідки"), dateEdit(QStringLiteral("VID_NA_PROG_DOV_DATE")));
    vl->addRow(tr("Діє до:"), dateEdit(QStringLiteral("VID_NA_PROG_DOV_DO_DATE")));
    left->addWidget(permit);

    auto* house = new QGroupBox(tr("Житло"));
    auto* hl = new QFormLayout(house);
    QComboBox* housing = textCombo(QStringLiteral("GITLO"), {Yes, No});
    connect(housing, &QComboBox::activated, this, &TFormReg_Kadr_PDEd::housingChosen);
    hl->addRow(tr("Наявність житла"), housing);
    hl->addRow(tr("Вид ж-ла для незаб."),
               lookup(QStringLiteral("DIC_GITLO_ID"), QStringLiteral("select dic_gitlo_id, nazva from dic_gitlo order by dic_gitlo_id")));
    hl->addRow(tr("На обліку з:"), dateEdit(QStringLiteral("NA_OBLIKU_Z_DATE")));
    hl->addRow(tr("№ розпорядження"), lineEdit(QStringLiteral("HOUSE_ORDER_NUMBER"), 32));
    hl->addRow(tr("Дата розп. викон."), dateEdit(QStringLiteral("HOUSE_ORDER_DATE")));
    left->addWidget(house);
    left->addStretch();

    // the two addresses, each with its own picker
    for (const auto& [prefix, caption] : {std::pair{"ADRES", QT_TR_NOOP("Місце проживання")},
                                          std::pair{"PROP", QT_TR_NOOP("Місце реєстрації (прописки)")}}) {
        const QString p = QString::fromLatin1(prefix);
        auto* group = new QGroupBox(tr(caption));
        auto* gl = new QFormLayout(group);
        gl->addRow(tr("Область, місто респ. підп."), display(p + QStringLiteral("_REGION_NAME")));
        gl->addRow(tr("Р-н, міс.об.п."), display(p + QStringLiteral("_DISTRICT_NAME")));
        auto* s = new QHBoxLayout;
        s->addWidget(display(p + QStringLiteral("_DIC_NAS_PUNKT_ID")), 1);
        auto* b = new QPushButton(QStringLiteral("..."));
        b->setObjectName(p + QStringLiteral("_PICK"));
        b->setToolTip(tr("Населений пункт"));
        connect(b, &QPushButton::clicked, this, [this, p] { pickSettlement(p); });
        s->addWidget(b);
        gl->addRow(tr("Населений пункт"), s);
        auto* a = new QHBoxLayout;
        QLineEdit* ind = lineEdit(p + QStringLiteral("_IND"), 10);
        ind->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), ind));
        ind->setMaximumWidth(70);
        a->addWidget(ind);
        QLineEdit* text = lineEdit(p == QStringLiteral("PROP") ? QStringLiteral("PROPISKA") : QStringLiteral("ADRES"), 1000);
        if (p == QStringLiteral("PROP"))
            connect(text, &QLineEdit::editingFinished, this, &TFormReg_Kadr_PDEd::registrationTextLeft);
        a->addWidget(text, 1);
        gl->addRow(tr("Індекс, адреса"), a);
        right->addWidget(group);
    }

    auto* svid = new QGroupBox(tr("Свідоцтво про соціальне страхування"));
    auto* sl = new QHBoxLayout(svid);
    sl->addWidget(new QLabel(tr("серія, №")));
    sl->addWidget(lineEdit(QStringLiteral("SVID_SER"), 10));
    QLineEdit* svidNom = lineEdit(QStringLiteral("SVID_NOM"), 20);
    svidNom->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), svidNom));
    sl->addWidget(svidNom);
    sl->addWidget(new QLabel(tr("дата видачі ")));
    sl->addWidget(dateEdit(QStringLiteral("SVID_DATE")));
    right->addWidget(svid);

    auto* p2 = new QGroupBox(tr("Дані для форми П2 з останнього місця роботи"));
    auto* p2l = new QFormLayout(p2);
    auto* lastJob = new QLabel(tr("Останнє місце роб."));
    lastJob->setToolTip(tr("Останнє місце роботи"));
    p2l->addRow(lastJob, lineEdit(QStringLiteral("P2_LAST_JOB"), 1000));
    p2l->addRow(tr("Дата звільнення"), dateEdit(QStringLiteral("P2_LAST_JOB_DISMISS_DATE")));
    p2l->addRow(tr("Остання посада"), lineEdit(QStringLiteral("P2_LAST_POST"), 1000));
    p2l->addRow(tr("Причина звільнення"), lineEdit(QStringLiteral("P2_DISMISS_REASON"), 1000));
    right->addWidget(p2);

    auto* contacts = new QFormLayout;
    m_printWork = new QCheckBox(tr("Виводити у телефонний довідник робочий номер"));
    m_printWork->setObjectName(QStringLiteral("PRINTWORKPHONE"));
    m_printHome = new QCheckBox(tr("домашній номер"));
    m_printHome->setObjectName(QStringLiteral("PRINTHOMEPHONE"));
    auto* ticks = new QHBoxLayout;
    ticks->addWidget(m_printWork);
    ticks->addWidget(m_printHome);
    contacts->addRow(ticks);
    contacts->addRow(tr("Електронна пошта"), lineEdit(QStringLiteral("EMAIL"), 100));
    contacts->addRow(tr("Післядипломне навчання"),
                     codeCombo(QStringLiteral("AFTEREDU"), {{QStringLiteral("0"), QStringLiteral("-")},
                                                           {QStringLiteral("1"), tr("резидентура")},
                                                           {QStringLiteral("2"), tr("аспірантура")},
                                                           {QStringLiteral("3"), tr("докторантура")}}));
    right->addLayout(contacts);
    right->addStretch();
    saveButtons(page);
    return page;
}

QWidget* TFormReg_Kadr_PDEd::buildWorkBookPage() {
    auto* page = new QWidget;
    auto* outer = new QVBoxLayout(page);
    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("WorkBookHeader"));
    auto* hl = new QGridLayout(header);
    auto* book = new QGroupBox(tr("Трудова книжка"));
    auto* bl = new QFormLayout(book);
    bl->addRow(tr("серія"), lineEdit(QStringLiteral("TRUD_SER"), 10));
    bl->addRow(tr("номер"), lineEdit(QStringLiteral("TRUD_NOM"), 20));
    bl->addRow(tr("дата видачі"), dateEdit(QStringLiteral("TRUD_DATE")));
    hl->addWidget(book, 0, 0, 2, 1);
    auto* hire = new QGroupBox(tr("Прийом "));
    auto* hil = new QFormLayout(hire);
    TDateEdit* hireDate = dateEdit(QStringLiteral("PRIN_DATE"));
    connect(hireDate, &QLineEdit::editingFinished, this, &TFormReg_Kadr_PDEd::showTotalExperience);
    hil->addRow(tr("дата"), hireDate);
    hil->addRow(tr("наказ №"), lineEdit(QStringLiteral("PRIN_NAKAZ_NOM"), 32));
    hil->addRow(tr("дата н-зу"), dateEdit(QStringLiteral("PRIN_NAKAZ_DATA")));
    hl->addWidget(hire, 0, 1, 2, 1);
    auto* dismissal = new QGroupBox(tr("Звільнення "));
    auto* dl = new QFormLayout(dismissal);
    dl->addRow(tr("дата"), dateEdit(QStringLiteral("ZVILN_DATA")));
    dl->addRow(tr("наказ №"), lineEdit(QStringLiteral("ZVILN_NAKAZ_NOM"), 32));
    dl->addRow(tr("дата н-зу"), dateEdit(QStringLiteral("ZVILN_NAKAZ_DATA")));
    hl->addWidget(dismissal, 0, 2, 2, 1);
    auto* total = new QGroupBox(tr("Загальний стаж роботи"));
    auto* tl = new QGridLayout(total);
    tl->addWidget(new QLabel(tr("на дату прийому:")), 0, 0);
    const std::pair<const char*, int> prior[] = {{"STAG_YEAR", 999}, {"STAG_MONTH", 11}, {"STAG_DAY", 31}};
    const char* units[] = {QT_TR_NOOP("років"), QT_TR_NOOP("місяців"), QT_TR_NOOP("днів")};
    for (int i = 0; i < 3; ++i) {
        QLineEdit* e = lineEdit(QString::fromLatin1(prior[i].first), 3);
        e->setValidator(new QIntValidator(0, 999, e));
        const int maximum = prior[i].second;
        connect(e, &QLineEdit::editingFinished, this, [this, e, maximum] { priorServiceLeft(e, maximum); });
        e->setMaximumWidth(60);
        tl->addWidget(e, 0, 2 + 2 * i);
        tl->addWidget(new QLabel(tr(units[i])), 0, 3 + 2 * i);
    }
    tl->addWidget(new QLabel(tr("на дату:")), 1, 0);
    m_onDate = new TDateEdit;
    m_onDate->setObjectName(QStringLiteral("OnDateEdit"));
    connect(m_onDate, &QLineEdit::editingFinished, this, &TFormReg_Kadr_PDEd::showTotalExperience);
    tl->addWidget(m_onDate, 1, 1);
    QLineEdit** results[] = {&m_totalYears, &m_totalMonths, &m_totalDays};
    const char* names[] = {"TotalYears", "TotalMonths", "TotalDays"};
    for (int i = 0; i < 3; ++i) {
        *results[i] = display(QString::fromLatin1(names[i]));
        (*results[i])->setMaximumWidth(60);
        tl->addWidget(*results[i], 1, 2 + 2 * i);
        tl->addWidget(new QLabel(tr(units[i])), 1, 3 + 2 * i);
    }
    tl->setColumnStretch(8, 1);
    hl->addWidget(total, 2, 0, 1, 3);
    outer->addWidget(header);

    auto* body = new QHBoxLayout;
    m_workBookTabs = new QTabBar;
    m_workBookTabs->setObjectName(QStringLiteral("WorkBookTab"));
    m_workBookTabs->setShape(QTabBar::RoundedWest);
    m_workBookTabs->addTab(tr("Трудова діяльність"));
    m_workBookTabs->addTab(tr("Розрахунок стажу"));
    body->addWidget(m_workBookTabs, 0, Qt::AlignTop);
    auto* stack = new QStackedWidget;
    stack->setObjectName(QStringLiteral("WorkBookPanel"));
    for (const QString& tab : {QStringLiteral("TFormReg_Kadr_Trud"), QStringLiteral("TFormReg_Kadr_Experience")}) {
        auto* holder = new QWidget;
        holder->setObjectName(tab + QStringLiteral("Holder"));
        auto* l = new QVBoxLayout(holder);
        l->setContentsMargins(0, 0, 0, 0);
        stack->addWidget(holder);
    }
    connect(m_workBookTabs, &QTabBar::currentChanged, this, [stack, header](int i) {
        stack->setCurrentIndex(i);
        header->setVisible(i == 0);
    });
    body->addWidget(stack, 1);
    outer->addLayout(body, 1);
    saveButtons(page);
    return page;
}

// ---------------------------------------------------------------- values

QString TFormReg_Kadr_PDEd::shownText(const QString& column, QWidget* w) const {
    Q_UNUSED(w);
    return plainText(m_card.value(column));
}

void TFormReg_Kadr_PDEd::pushAll() {
    for (auto it = m_bound.cbegin(); it != m_bound.cend(); ++it) {
        const QVariant v = m_card.value(it.key());
        QWidget* w = it.value();
        const QSignalBlocker block(w);
        if (auto* d = qobject_cast<TDateEdit*>(w)) {
            d->setDate(dateOfValue(v));
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->setText(plainText(v));
            e->setCursorPosition(0);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (m_codes.contains(it.key()) || c->property("vcLookupSql").isValid()) {
                int i = -1;
                for (int k = 0; k < c->count(); ++k)
                    if (sameShown(c->itemData(k), v))
                        i = k;
                c->setCurrentIndex(i);
            } else {
                const int i = c->findText(plainText(v));
                if (i < 0 && !plainText(v).isEmpty())
                    c->addItem(plainText(v));
                c->setCurrentIndex(c->findText(plainText(v)));
            }
        }
    }
    if (m_printHome) {
        m_printHome->setChecked(m_card.value("PRINTHOMEPHONE").toInt() == 1);
        m_printWork->setChecked(m_card.value("PRINTWORKPHONE").toInt() == 1);
    }
    showAddressNames();
    showForm17Names();
    showTotalExperience();
    showSummary();
    applyDependentStates();
}

void TFormReg_Kadr_PDEd::pullFrom(QWidget* page) {
    if (!page || m_restricted)
        return;
    for (auto it = m_bound.cbegin(); it != m_bound.cend(); ++it) {
        QWidget* w = it.value();
        if (!page->isAncestorOf(w) || w->property(kReadOnly).toBool())
            continue;
        const QString column = it.key();
        const QVariant now = m_card.value(column);
        if (auto* d = qobject_cast<TDateEdit*>(w)) {
            if (d->isWrong())
                continue; // a date being typed wrongly stays in the edit; the checks report it
            if (d->date() != dateOfValue(now))
                m_card.set(column, d->date());
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (e->text() != plainText(now))
                m_card.set(column, e->text());
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (m_codes.contains(column) || c->property("vcLookupSql").isValid()) {
                // a code the list does not hold stays as it is
                if (c->currentIndex() < 0)
                    continue;
                const QVariant chosen = c->currentData();
                if (!sameShown(chosen, now))
                    m_card.set(column, chosen);
            } else if (c->currentText() != plainText(now)) {
                m_card.set(column, c->currentText());
            }
        }
    }
    if (page->objectName() == QStringLiteral("ZVIT") && m_printHome) {
        // the phone-directory ticks are written only when they differ from the row
        const int home = m_printHome->isChecked() ? 1 : 0, work = m_printWork->isChecked() ? 1 : 0;
        if (m_card.value("PRINTHOMEPHONE").toInt() != home)
            m_card.set("PRINTHOMEPHONE", home);
        if (m_card.value("PRINTWORKPHONE").toInt() != work)
            m_card.set("PRINTWORKPHONE", work);
    }
}

void TFormReg_Kadr_PDEd::pullCurrent() { pullFrom(m_pages->currentWidget()); }

void TFormReg_Kadr_PDEd::fillDictionaries() {
    db::Transaction t(m_db, db::TransactionParams::readOnly());
    t.start();
    for (auto it = m_bound.cbegin(); it != m_bound.cend(); ++it) {
        auto* c = qobject_cast<QComboBox*>(it.value());
        if (!c || !c->property("vcLookupSql").isValid() || c->count() > 0)
            continue;
        const QSignalBlocker block(c);
        c->addItem(QString(), QVariant()); // nothing chosen
        db::Query q(m_db, t);
        q.prepare(c->property("vcLookupSql").toString());
        q.execute();
        while (q.next())
            c->addItem(q.value(1).toString().trimmed(), q.value(0));
    }
    t.commit();
}

// ---------------------------------------------------------------- opening

void TFormReg_Kadr_PDEd::OpenCard(const TWorkerKey& key) {
    m_card = LoadCard(m_db, key);
    m_modified = false;
}

void TFormReg_Kadr_PDEd::StartNewCard(const TInstitutionKey& institution) {
    m_card = NewCard(m_db, institution);
    m_modified = false;
}

void TFormReg_Kadr_PDEd::hidePagesBySettings() {
    TSettings* settings = TSettings::GetInstance();
    for (int i = 0; i < cardPages().size(); ++i) {
        const int setting = cardPages()[i].setting;
        m_pages->setTabVisible(i, setting < 0 || settings->boolValue(TIniSetting(setting)));
    }
    // the attachments page needs a taller window
    if (!m_pages->isTabVisible(cardPages().size() - 1) && height() == 700)
        resize(width(), 679);
    else if (m_pages->isTabVisible(cardPages().size() - 1) && height() < 700)
        resize(width(), 700);
}

void TFormReg_Kadr_PDEd::showEvent(QShowEvent* e) {
    TFParentEd::showEvent(e);
    if (property("vcShown").toBool())
        return;
    setProperty("vcShown", true);
    fillDictionaries();
    fillMaritalStatuses();
    {
        const QSignalBlocker block(m_pages);
        m_pages->setCurrentIndex(0);
        m_current = 0;
    }
    hidePagesBySettings();
    ApplyAccessRights();
    // "ID-картка": a stored card whose passport has no series
    {
        const QSignalBlocker block(m_idCard);
        const QString series = m_card.text("PASPORT_SER").trimmed();
        m_idCard->setChecked(!m_card.inserting && (series.isEmpty() || series == QStringLiteral("-")));
        idCardToggled(m_idCard->isChecked());
    }
    m_onDate->setDate(WorkingDate());
    pushAll();
    showPhoto();
    FillCaption();
    if (QWidget* tab = FieldEdit(QStringLiteral("TAB_NOM")))
        tab->setFocus();
}

void TFormReg_Kadr_PDEd::ApplyAccessRights() {
    m_restricted = false;
    if (const ISecurityRole* role = currentRoleProvider() ? currentRoleProvider()() : nullptr)
        m_restricted = !role->Accessibly(TSecurityRoleAccess::raWorkers, TSecurityAccessAction::saView) &&
                       role->Accessibly(TSecurityRoleAccess::raWorkers, TSecurityAccessAction::saRestrictedView);
    if (!m_restricted)
        return;
    static const QStringList hidden{"IDENT_KOD", "NARODG_MISCE", "PROPISKA", "ADRES", "PASPORT_SER", "PASPORT_ZAP",
                                    "PASPORT_VID_DATE", "PASPORT_VID_KIM", "PASPORT_NOM", "NARODG_DATE", "TEL", "TEL_MOB"};
    QWidget* passport = Page(QStringLiteral("REG_KADR_PD"));
    for (const QString& column : hidden)
        for (QWidget* w : m_bound.values(column))
            if (passport->isAncestorOf(w)) {
                if (auto* e = qobject_cast<QLineEdit*>(w)) {
                    e->setProperty(kReadOnly, true);
                    m_bound.remove(column, w);
                    e->setMaxLength(32767);
                    e->setText(tr("Доступ обмежено"));
                }
                w->setEnabled(false);
            }
    m_idCard->setEnabled(false);
    if (auto* b = passport->findChild<QPushButton*>(QStringLiteral("ADRES_DIC_NAS_PUNKT_ID")))
        b->setEnabled(false);
    for (QPushButton* b : std::as_const(m_saveButtons))
        b->setEnabled(false);
    static const QStringList shown{"REG_KADR_PD", "REG_KADR_OPL", "REG_KADR_RABOTA"};
    for (int i = 0; i < m_pages->count(); ++i)
        m_pages->setTabVisible(i, shown.contains(m_pages->widget(i)->objectName()));
}

QWidget* TFormReg_Kadr_PDEd::Page(const QString& name) const {
    for (int i = 0; i < m_pages->count(); ++i)
        if (m_pages->widget(i)->objectName() == name)
            return m_pages->widget(i);
    return nullptr;
}

QWidget* TFormReg_Kadr_PDEd::FieldEdit(const QString& column) const {
    if (QWidget* page = m_pages->currentWidget())
        if (QWidget* w = page->findChild<QWidget*>(column))
            return w;
    const auto all = m_bound.values(column);
    return all.isEmpty() ? nullptr : all.last();
}

void TFormReg_Kadr_PDEd::FillCaption() {
    try {
        setWindowTitle(CardCaption(m_db, m_card));
    } catch (const db::DbError&) {
        setWindowTitle(tr("Кадри"));
    }
}

// ---------------------------------------------------------------- checks and storing

TCardPage TFormReg_Kadr_PDEd::pageKind(int index) const {
    const QString name = m_pages->widget(index)->objectName();
    if (name == QStringLiteral("REG_KADR_PD"))
        return TCardPage::Passport;
    if (name == QStringLiteral("ZVIT"))
        return TCardPage::Additional;
    if (name == QStringLiteral("REG_KADR_TRUD"))
        return TCardPage::WorkBook;
    return TCardPage::Other;
}

bool TFormReg_Kadr_PDEd::isDataPage(int index) const { return pageKind(index) != TCardPage::Other; }

bool TFormReg_Kadr_PDEd::ValidateCard() {
    pullCurrent();
    TCardState state;
    state.row = m_card.row;
    state.oldRow = m_card.old;
    state.inserting = m_card.inserting;
    state.page = pageKind(m_pages->currentIndex());
    state.status = m_card.old.value("DIC_STAN_ZAPISI_ID").toInt();
    state.idCard = m_idCard->isChecked();
    state.openedPost = m_postKey.Post;
    state.workingDate = WorkingDate();
    state.today = QDate::currentDate();
    state.verifyPhone = TSettings::GetInstance()->boolValue(TIniSetting::isVerifyPhone);
    // the date edits hold what was typed: a date that is not one is reported as such (the three
    // dates of the additional page by the page's own messages)
    static const QStringList ownMessages{"NA_OBLIKU_Z_DATE", "VID_NA_PROG_DOV_DATE", "VID_NA_PROG_DOV_DO_DATE"};
    TDateEdit* firstWrong = nullptr;
    for (TDateEdit* d : m_pages->currentWidget()->findChildren<TDateEdit*>()) {
        if (!d->isWrong() || !m_bound.contains(d->objectName(), d))
            continue;
        if (state.page == TCardPage::Additional && ownMessages.contains(d->objectName())) {
            state.row.insert(d->objectName(), d->text());
            if (!firstWrong)
                firstWrong = d;
            continue;
        }
        ShowError(tr("Некоректна дата"));
        d->setFocus();
        return false;
    }
    const TCardCheck check = personnel::ValidateCard(m_db, state);
    // the steps that correct the row (the post's id put back, the series of an ID card, the staff type)
    bool corrected = false;
    for (const char* c : {"REG_KADR_RABOTA_ID", "PASPORT_SER", "DIC_MED_PRAC_ID2"}) {
        const QString column = QString::fromLatin1(c);
        if (!sameShown(state.row.value(column), m_card.value(column))) {
            m_card.set(column, state.row.value(column));
            corrected = true;
        }
    }
    if (corrected)
        pushAll();
    if (!check.ok) {
        QWidget* w = check.field.isEmpty() ? firstWrong : FieldEdit(check.field);
        if (w && w->isEnabled() && w->isVisible())
            w->setFocus();
        return false;
    }
    return true;
}

bool TFormReg_Kadr_PDEd::storeNow() {
    if (!m_card.changed())
        return true;
    if (!MayChangeWorkers())
        return false;
    try {
        if (StoreCard(m_db, m_card))
            m_modified = true;
        pushAll();
        FillCaption();
        return true;
    } catch (const db::DbError& e) {
        ShowError(e.text());
    } catch (const std::exception& e) {
        ShowError(QString::fromStdString(e.what()));
    }
    return false;
}

bool TFormReg_Kadr_PDEd::SaveCard() {
    const int index = m_pages->currentIndex();
    if (!isDataPage(index) || m_restricted)
        return false;
    if (!MayChangeWorkers())
        return false;
    if (!ValidateCard())
        return false;
    // automatic form 17 data only for the staff types that have it
    const int staffType = m_card.value("DIC_MED_PRAC_ID2").toInt();
    if (m_card.text("IS_AUTO") == QStringLiteral("1") && (staffType < 1 || staffType > 5))
        m_card.set("IS_AUTO", QStringLiteral("0"));
    // the main education against the staff type
    if (m_card.value("REG_KADR_OBRAZ_ID").isValid() && !m_card.inserting) {
        db::Transaction t(m_db, db::TransactionParams::readOnly());
        db::Query q(m_db, t);
        q.prepare(QStringLiteral("select o.dic_riven_osvit_id, r.nazva, m.nazva from reg_kadr_obraz o "
                                 "left join dic_riven_osvit r on r.dic_riven_osvit_id = o.dic_riven_osvit_id "
                                 "left join dic_med_prac m on m.dic_med_prac_id = :staff where ") +
                  WorkerWhere(QStringLiteral("o.")) + QStringLiteral(" and o.reg_kadr_obraz_id = :obraz"));
        BindWorker(q, m_card.key());
        q.setParam(QStringLiteral("staff"), staffType);
        q.setParam(QStringLiteral("obraz"), m_card.value("REG_KADR_OBRAZ_ID"));
        t.start();
        q.execute();
        if (q.next() && (staffType == 1 || staffType == 4) && q.value(0).isValid() && q.value(0).toInt() != 1) {
            const QString text = tr("Базовий рівень освіти - \"") + q.value(1).toString().trimmed() + tr("\" не відповідає\n") +
                                 tr("типу мед. персоналу – \"") + q.value(2).toString().trimmed() + QStringLiteral("\"!");
            t.commit();
            ShowError(text);
            if (QWidget* w = FieldEdit(QStringLiteral("DIC_MED_PRAC_ID2")))
                w->setFocus();
            return false;
        }
        t.commit();
    } else if (!m_card.value("REG_KADR_OBRAZ_ID").isValid()) {
        if (staffType == 1 || staffType == 4) {
            ShowError(tr("Відсутня основна освіта!"));
            return false;
        }
        if ((staffType == 2 || staffType == 5) && !AskYesNo(tr("Відсутня основна освіта!\nПродовжити?")))
            return false;
    }
    if (!storeNow())
        return false;
    accept();
    return true;
}

bool TFormReg_Kadr_PDEd::leaveDataPage(int index) {
    if (m_restricted)
        return true;
    pullFrom(m_pages->widget(index));
    // the checks run on the page being left
    {
        const QSignalBlocker block(m_pages);
        m_pages->setCurrentIndex(index);
    }
    if (!ValidateCard())
        return false;
    if (!m_card.changed())
        return true;
    return storeNow();
}

void TFormReg_Kadr_PDEd::pageChanged(int index) {
    if (m_switching)
        return;
    const int left = m_current;
    if (left != index && m_pages->widget(left)->objectName() == QStringLiteral("REG_KADR_OBRAZ") && !checkMainEducation()) {
        const QSignalBlocker block(m_pages);
        m_pages->setCurrentIndex(left);
        return;
    }
    if (left != index && isDataPage(left)) {
        if (!leaveDataPage(left)) {
            const QSignalBlocker block(m_pages);
            m_pages->setCurrentIndex(left);
            return;
        }
        const QSignalBlocker block(m_pages);
        m_pages->setCurrentIndex(index);
    }
    // the docked window of the page left is closed
    if (QWidget* docked = m_docked.take(left)) {
        // what the tab stored counts as a change of the worker
        if (auto* tab = qobject_cast<cardtabs::TCardTabForm*>(docked); tab && tab->Modified())
            m_modified = true;
        docked->close();
        docked->deleteLater();
    }
    m_current = index;
    showPage(index);
}

void TFormReg_Kadr_PDEd::showPage(int index) {
    const QString name = m_pages->widget(index)->objectName();
    if (name == QStringLiteral("ZVIT")) {
        // showing the page only shows the row: nothing is derived or stored
        refreshFromDatabase();
        showAddressNames();
        showForm17Names();
    } else if (name == QStringLiteral("REG_KADR_TRUD")) {
        refreshFromDatabase();
        m_onDate->setDate(WorkingDate());
        showTotalExperience();
        m_workBookTabs->setCurrentIndex(0);
        dockTab(index);
    } else if (name == QStringLiteral("REG_KADR_PD")) {
        refreshFromDatabase();
        showPhoto();
    } else {
        dockTab(index);
    }
    FillCaption();
}

void TFormReg_Kadr_PDEd::dockTab(int index) {
    QWidget* page = m_pages->widget(index);
    const QString tabName = QString::fromLatin1(cardPages()[index].tab);
    QWidget* holder = page;
    if (page->objectName() == QStringLiteral("REG_KADR_TRUD"))
        holder = page->findChild<QWidget*>(QStringLiteral("TFormReg_Kadr_TrudHolder"));
    const QString dockedName = page->objectName() == QStringLiteral("REG_KADR_TRUD") ? QStringLiteral("TFormReg_Kadr_Trud") : tabName;
    // a note left by an earlier showing goes
    if (QLabel* note = holder->findChild<QLabel*>(QStringLiteral("NotBuiltNote"), Qt::FindDirectChildrenOnly))
        note->deleteLater();
    if (m_card.inserting) {
        auto* note = new QLabel(tr("Спочатку збережіть картку працівника."), holder);
        note->setObjectName(QStringLiteral("NotBuiltNote"));
        note->setAlignment(Qt::AlignCenter);
        holder->layout()->addWidget(note);
        return;
    }
    if (dockedName == QStringLiteral("TPostsForm")) {
        // the posts window opens through the personnel windows' table
        auto* open = new QPushButton(tr("Посади працівника..."), holder);
        open->setObjectName(QStringLiteral("NotBuiltNote"));
        connect(open, &QPushButton::clicked, this, [this] {
            openPosts(m_card.key(), this);
            refreshFromDatabase();
        });
        holder->layout()->addWidget(open);
        holder->layout()->setAlignment(open, Qt::AlignCenter);
        return;
    }
    if (dockedName == QStringLiteral("TImagesForm")) {
        // the attached files live in their own database beside the main one
        TVellData* data = VellData();
        if (data && ConnectImagesDatabase(data->ImagesDatabase(), data->pFIBDatabase().params())) {
            auto* files = new TImagesForm(data->ImagesDatabase(), holder);
            files->setWindowFlags(Qt::Widget);
            holder->layout()->addWidget(files);
            files->SetWorker(m_card.key());
            files->show();
            m_docked.insert(index, files);
            return;
        }
        auto* note = new QLabel(tr("Не вдалося відкрити базу прикріплених файлів."), holder);
        note->setObjectName(QStringLiteral("NotBuiltNote"));
        note->setAlignment(Qt::AlignCenter);
        holder->layout()->addWidget(note);
        return;
    }
    if (cardtabs::TCardTabForm* tab = cardtabs::CreateCardTab(dockedName, holder)) {
        tab->SetWorker(m_card.key());
        tab->Dock(holder);
        m_docked.insert(index, tab);
        return;
    }
    auto* note = new QLabel(tr("Ця закладка ще не доступна в програмі."), holder);
    note->setObjectName(QStringLiteral("NotBuiltNote"));
    note->setAlignment(Qt::AlignCenter);
    holder->layout()->addWidget(note);
}

void TFormReg_Kadr_PDEd::refreshFromDatabase() {
    // what the docked windows stored (the status, the main post or education) shows on the card;
    // the card's own edits not stored yet stay
    if (m_card.inserting)
        return;
    try {
        const TCardRecord fresh = LoadCard(m_db, m_card.key());
        for (auto it = fresh.row.cbegin(); it != fresh.row.cend(); ++it) {
            const QVariant mine = m_card.row.value(it.key());
            const QVariant was = m_card.old.value(it.key());
            const bool unchanged = isNullValue(mine) ? isNullValue(was)
                                                     : (!isNullValue(was) && (mine.typeId() == QMetaType::QByteArray
                                                                                  ? mine.toByteArray() == was.toByteArray()
                                                                                  : mine.toString() == was.toString()));
            if (unchanged)
                m_card.row.insert(it.key(), it.value());
        }
        m_card.old = fresh.row;
    } catch (const db::DbError& e) {
        ShowError(e.text());
        return;
    }
    pushAll();
}

void TFormReg_Kadr_PDEd::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::ControlModifier) {
        if (QPushButton* b = m_ctrlF1.value(focusWidget()); b && b->isEnabled() && b->isVisible())
            b->click();
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_F2 && e->modifiers() == Qt::NoModifier) {
        if (isDataPage(m_pages->currentIndex()))
            SaveCard();
        e->accept();
        return;
    }
    TFParentEd::keyPressEvent(e);
}

void TFormReg_Kadr_PDEd::reject() {
    if (m_pages->currentWidget()->objectName() == QStringLiteral("REG_KADR_OBRAZ") && !checkMainEducation())
        return;
    // what was stored stays stored; edits not stored yet are dropped
    for (QWidget* docked : std::as_const(m_docked))
        if (docked) {
            if (auto* tab = qobject_cast<cardtabs::TCardTabForm*>(docked); tab && tab->Modified())
                m_modified = true;
            docked->close();
        }
    m_card.row = m_card.old;
    TFParentEd::reject();
}

// ---------------------------------------------------------------- page rules

void TFormReg_Kadr_PDEd::namesLeft() {
    pullCurrent();
    bool changed = false;
    for (const char* c : {"PRIZVISCHE", "IMYA", "POBATKOVI"}) {
        const QString column = QString::fromLatin1(c);
        const QString normal = NormalizeNamePart(m_card.text(column));
        if (normal != m_card.text(column)) {
            m_card.set(column, normal);
            changed = true;
        }
    }
    const QString fio = ShortFio(m_card.text("PRIZVISCHE"), m_card.text("IMYA"), m_card.text("POBATKOVI"));
    if (fio != m_card.text("FIO") && !m_card.text("PRIZVISCHE").isEmpty()) {
        m_card.set("FIO", fio);
        changed = true;
    }
    if (changed)
        pushAll();
}

void TFormReg_Kadr_PDEd::citizenshipChosen() {
    pullCurrent();
    // a citizen has no residence permit: the user chose so, the permit is cleared now
    ClearResidencePermit(m_card);
    pushAll();
}

void TFormReg_Kadr_PDEd::housingChosen() {
    pullCurrent();
    ClearHousingQueue(m_card);
    pushAll();
}

void TFormReg_Kadr_PDEd::idCardToggled(bool on) {
    QWidget* page = Page(QStringLiteral("REG_KADR_PD"));
    if (!page)
        return;
    if (QWidget* series = page->findChild<QWidget*>(QStringLiteral("PASPORT_SER")))
        series->setVisible(!on);
    for (const char* name : {"PASPORT_ZAP", "PassportRecordLabel"})
        if (QWidget* w = page->findChild<QWidget*>(QString::fromLatin1(name)))
            w->setVisible(on);
    if (auto* l = page->findChild<QLabel*>(QStringLiteral("PassportNumberLabel")))
        l->setText(on ? tr("номер") : tr("серія, №"));
    if (auto* l = page->findChild<QLabel*>(QStringLiteral("PassportIssuerLabel")))
        l->setText(on ? tr("орган що видав") : tr("ким виданий"));
}

void TFormReg_Kadr_PDEd::pickSettlement(const QString& prefix) {
    if (m_restricted)
        return;
    pullCurrent();
    TRegisterState& s = TRegisterState::instance();
    const TInstitutionKey saved = s.CurrentInstitution;
    const QString regionCol = prefix + QStringLiteral("_DIC_OBLAST_ID"), districtCol = prefix + QStringLiteral("_DIC_RAYON_USTAN_ID"),
                  settlementCol = prefix + QStringLiteral("_DIC_NAS_PUNKT_ID");
    int region = -1, district = -1, settlement = -1;
    if (!isNullValue(m_card.value(settlementCol))) {
        region = m_card.value(regionCol).toInt();
        district = isNullValue(m_card.value(districtCol)) ? -1 : m_card.value(districtCol).toInt();
        settlement = m_card.value(settlementCol).toInt();
    } else {
        InstitutionSettlement(m_db, m_card.institution, region, district, settlement);
    }
    s.SelectedRecordId = picker::NothingChosen;
    s.SelectedRegionId = region;
    s.SelectedDistrictId = district;
    s.LocateRecordId = settlement;
    QWidget* page = m_pages->currentWidget();
    auto* regionName = page->findChild<QLineEdit*>(prefix + QStringLiteral("_REGION_NAME"));
    auto* settlementName = page->findChild<QLineEdit*>(settlementCol);
    s.SelectedPlaceRegionName = regionName ? regionName->text() : QString();
    s.SelectedParentName.clear();
    s.SelectedRecordName = settlementName ? settlementName->text() : QString();
    {
        TFormDic_Nas_Punkt list(this);
        list.SetPickerMode(true);
        list.exec();
        list.SetPickerMode(false);
    }
    const int chosen = s.SelectedRecordId;
    const int chosenRegion = s.SelectedRegionId, chosenDistrict = s.SelectedDistrictId;
    const QString chosenName = s.SelectedRecordName;
    s.CurrentInstitution = saved; // the picker's answer is not the register's institution
    if (chosen == picker::NothingChosen)
        return;
    const bool idsChanged = m_card.value(regionCol).toInt() != chosenRegion || m_card.value(districtCol).toInt() != chosenDistrict ||
                            m_card.value(settlementCol).toInt() != chosen || isNullValue(m_card.value(settlementCol));
    m_card.set(regionCol, chosenRegion);
    m_card.set(districtCol, chosenDistrict);
    m_card.set(settlementCol, chosen);
    const QString textCol = prefix == QStringLiteral("PROP") ? QStringLiteral("PROPISKA") : QStringLiteral("ADRES");
    const QString text = m_card.text(textCol).trimmed();
    if (text.isEmpty() || text == QStringLiteral("-") || idsChanged) {
        m_card.set(textCol, chosenName);
        m_card.set(prefix + QStringLiteral("_IND"), QVariant());
    }
    // the registration picked on the passport page gives an empty residence the same settlement
    if (prefix == QStringLiteral("PROP") && page->objectName() == QStringLiteral("REG_KADR_PD") &&
        isNullValue(m_card.value("ADRES_DIC_OBLAST_ID"))) {
        m_card.set("ADRES_DIC_OBLAST_ID", chosenRegion);
        m_card.set("ADRES_DIC_RAYON_USTAN_ID", chosenDistrict);
        m_card.set("ADRES_DIC_NAS_PUNKT_ID", chosen);
        const QString residence = m_card.text("ADRES").trimmed();
        if (residence.isEmpty() || residence == QStringLiteral("-")) {
            m_card.set("ADRES", m_card.text("PROPISKA"));
            m_card.set("ADRES_IND", m_card.value("PROP_IND"));
        }
    }
    pushAll();
    focusNextChild();
}

void TFormReg_Kadr_PDEd::showAddressNames() {
    const bool addKind = TSettings::GetInstance()->boolValue(TIniSetting::isAddMistoSelo);
    for (const QString& prefix : {QStringLiteral("PROP"), QStringLiteral("ADRES")}) {
        TAddressNames names;
        try {
            names = AddressNames(m_db, m_card.value(prefix + QStringLiteral("_DIC_OBLAST_ID")),
                                 m_card.value(prefix + QStringLiteral("_DIC_RAYON_USTAN_ID")),
                                 m_card.value(prefix + QStringLiteral("_DIC_NAS_PUNKT_ID")), addKind, false);
        } catch (const db::DbError& e) {
            ShowError(e.text());
        }
        const std::pair<QString, QString> edits[] = {{prefix + QStringLiteral("_REGION_NAME"), names.region},
                                                     {prefix + QStringLiteral("_DISTRICT_NAME"), names.district},
                                                     {prefix + QStringLiteral("_DIC_NAS_PUNKT_ID"), names.settlement}};
        for (const auto& [name, text] : edits)
            for (QLineEdit* e : findChildren<QLineEdit*>(name)) {
                e->setText(text);
                e->setToolTip(text);
                e->setCursorPosition(0);
            }
    }
}

void TFormReg_Kadr_PDEd::showForm17Names() {
    QWidget* page = Page(QStringLiteral("ZVIT"));
    auto* post = page->findChild<QLineEdit*>(QStringLiteral("K4_PROF_NAME"));
    auto* staff = page->findChild<QLineEdit*>(QStringLiteral("DIC_MED_PRAC_NAME"));
    post->clear();
    staff->clear();
    db::Transaction t(m_db, db::TransactionParams::readOnly());
    t.start();
    if (!isNullValue(m_card.value("K4_PROF"))) {
        db::Query q(m_db, t);
        q.prepare(QStringLiteral("select nazva from dic_dolgnost where k4_prof = :k"));
        q.setParam(QStringLiteral("k"), m_card.value("K4_PROF"));
        post->setText(q.scalar().toString().trimmed());
    }
    if (!isNullValue(m_card.value("DIC_MED_PRAC_ID"))) {
        db::Query q(m_db, t);
        q.prepare(QStringLiteral("select nazva from dic_med_prac where dic_med_prac_id = :id"));
        q.setParam(QStringLiteral("id"), m_card.value("DIC_MED_PRAC_ID"));
        staff->setText(q.scalar().toString().trimmed());
    }
    t.commit();
}

void TFormReg_Kadr_PDEd::showPhoto() {
    // a photo is only shown here: a row without an extension keeps its photo
    const QImage image = StoredPhoto(m_card.value("PHOTO").toByteArray(), m_card.text("PHOTO_EXT"));
    if (image.isNull()) {
        m_photo->clear();
        m_photoButton->setText(tr("Внести фото"));
        return;
    }
    const QSize size = FittedPhotoSize(image.width(), image.height());
    m_photo->setPixmap(QPixmap::fromImage(
        size == image.size() ? image : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    m_photoButton->setText(tr("Вилучити фото"));
}

void TFormReg_Kadr_PDEd::photoButton() {
    if (m_restricted || !MayChangeWorkers())
        return;
    pullCurrent();
    if (!StoredPhoto(m_card.value("PHOTO").toByteArray(), m_card.text("PHOTO_EXT")).isNull()) {
        if (MessageDialog(tr("Ви дійсно бажаєте вилучити фото?"), TMsgDlgType::mtConfirmation,
                          {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0, TMsgDlgBtn::mbNo) != mrYes)
            return;
        m_card.set("PHOTO", QVariant());
        m_card.set("PHOTO_EXT", QVariant());
        showPhoto();
        return;
    }
    QFileDialog dialog(this, tr("Фото"));
    dialog.setObjectName(QStringLiteral("OpenPictureDialog1"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({tr("Усі (*.jpg *.jpeg *.bmp *.png)"), tr("Зображення JPEG (*.jpg *.jpeg)"), tr("Рисунки BMP (*.bmp)")});
    const int answer = dialog.exec();
    if (answer != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QFile file(dialog.selectedFiles().first());
    if (!file.open(QIODevice::ReadOnly)) {
        ShowError(tr("Не вдалося прочитати файл ") + file.fileName() + QStringLiteral(": ") + file.errorString());
        return;
    }
    QString error;
    const QByteArray jpeg = PhotoForStore(file.readAll(), &error);
    if (jpeg.isEmpty()) {
        ShowError(error);
        return;
    }
    m_card.set("PHOTO", jpeg);
    m_card.set("PHOTO_EXT", QStringLiteral("jpg"));
    showPhoto();
}

void TFormReg_Kadr_PDEd::showTotalExperience() {
    if (!m_totalYears)
        return;
    const TYearsMonthsDays prior{m_card.value("STAG_YEAR").toInt(), m_card.value("STAG_MONTH").toInt(),
                                 m_card.value("STAG_DAY").toInt()};
    QDate hire = m_card.date("PRIN_DATE");
    if (auto* page = Page(QStringLiteral("REG_KADR_TRUD")); page && page->isVisible())
        if (auto* e = page->findChild<TDateEdit*>(QStringLiteral("PRIN_DATE")); e && !e->isWrong())
            hire = e->date();
    const TYearsMonthsDays total = TotalExperience(hire, prior, m_onDate->date(), WorkingDate());
    m_totalYears->setText(QString::number(total.years));
    m_totalMonths->setText(QString::number(total.months));
    m_totalDays->setText(QString::number(total.days));
}

void TFormReg_Kadr_PDEd::priorServiceLeft(QLineEdit* edit, int maximum) {
    if (edit->text().trimmed().isEmpty())
        edit->setText(QStringLiteral("0"));
    const int value = edit->text().toInt();
    if (value < 0 || value > maximum) {
        ShowError(tr("Невірне значення, спробуйте ще раз"));
        edit->setText(QStringLiteral("0"));
        edit->setFocus();
    }
    if (edit->text() != plainText(m_card.value(edit->objectName())))
        m_card.set(edit->objectName(), edit->text().toInt());
    showTotalExperience();
}

void TFormReg_Kadr_PDEd::fillMaritalStatuses() {
    // the statuses of the worker's sex, "-" and the one the card holds
    QComboBox* c = qobject_cast<QComboBox*>(FieldEdit(QStringLiteral("DIC_ROD_STAN_ID")));
    if (!c)
        return;
    const QSignalBlocker block(c);
    c->clear();
    c->addItem(QString(), QVariant());
    db::Transaction t(m_db, db::TransactionParams::readOnly());
    db::Query q(m_db, t);
    q.prepare(QStringLiteral("select dic_rod_stan_id, nazva from dic_rod_stan where sex = :sex or sex = '-' or "
                             "dic_rod_stan_id is not distinct from :current order by dic_rod_stan_id"));
    q.setParam(QStringLiteral("sex"), m_card.text("SEX"));
    q.setParam(QStringLiteral("current"), m_card.value("DIC_ROD_STAN_ID"));
    t.start();
    q.execute();
    while (q.next())
        c->addItem(q.value(1).toString().trimmed(), q.value(0));
    t.commit();
    int i = -1;
    for (int k = 0; k < c->count(); ++k)
        if (sameShown(c->itemData(k), m_card.value("DIC_ROD_STAN_ID")))
            i = k;
    c->setCurrentIndex(i);
}

void TFormReg_Kadr_PDEd::showSummary() {
    QWidget* page = Page(QStringLiteral("REG_KADR_PD"));
    if (!page)
        return;
    TCardSummary s;
    try {
        s = CardSummary(m_db, m_card, TSettings::GetInstance()->boolValue(TIniSetting::isGetSpecForAttest));
    } catch (const db::DbError& e) {
        ShowError(e.text());
    }
    auto date = [](const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); };
    const std::pair<const char*, QString> shown[] = {
        {"RABOTA_NAZVA_PODR", s.postSubdivision}, {"RABOTA_NAZVA_POS_SHTAT", s.postName}, {"RABOTA_STAVKA", s.postRate},
        {"OBRAZ_MED_NOT", s.educationKind}, {"RIVEN_NAZVA", s.educationLevel}, {"ATTEST_KATEGORIYA_TIP", s.attestKind},
        {"KATEG_NAZVA", s.attestCategory}, {"ATTEST_TERMIN_DATE_TO", date(s.attestTermTo)}, {"KVAL_VID_PIDG", s.courseKind},
        {"KVAL_PROHOD_DATE_TO", date(s.courseEnd)}, {"SPEC_NAZVA", s.mainSpeciality}};
    for (const auto& [name, text] : shown)
        if (auto* e = page->findChild<QLineEdit*>(QString::fromLatin1(name))) {
            e->setText(text);
            e->setCursorPosition(0);
        }
    m_temporaryAcceptance->setVisible(!s.temporaryText.isEmpty());
    m_temporaryAcceptance->setText(s.temporaryText);
    m_temporaryAcceptance->setStyleSheet(s.temporaryUrgent ? QStringLiteral("color: red") : QStringLiteral("color: blue"));
}

void TFormReg_Kadr_PDEd::applyDependentStates() {
    // what the row shows decides which groups may be typed into; nothing is written here
    QWidget* page = Page(QStringLiteral("ZVIT"));
    if (!page || m_restricted)
        return;
    const bool foreigner = m_card.text("GROMAD_UKR") == No;
    for (const char* c : {"VID_NA_PROG", "VID_NA_PROG_NOM_DOV", "VID_NA_PROG_DOV_KIM", "VID_NA_PROG_DOV_DATE", "VID_NA_PROG_DOV_DO_DATE"})
        if (QWidget* w = page->findChild<QWidget*>(QString::fromLatin1(c)))
            w->setEnabled(foreigner);
    const bool homeless = m_card.text("GITLO") == No;
    for (const char* c : {"DIC_GITLO_ID", "NA_OBLIKU_Z_DATE", "HOUSE_ORDER_NUMBER", "HOUSE_ORDER_DATE"})
        if (QWidget* w = page->findChild<QWidget*>(QString::fromLatin1(c)))
            w->setEnabled(homeless);
    const bool byHand = m_card.text("IS_AUTO") == QStringLiteral("0");
    for (const char* c : {"DIC_SPEC_ID", "DIC_KATEG_ID", "K4_PROF_NAME", "DIC_MED_PRAC_NAME"})
        if (QWidget* w = page->findChild<QWidget*>(QString::fromLatin1(c)))
            w->setEnabled(byHand);
}

void TFormReg_Kadr_PDEd::computeForm17() {
    if (m_restricted)
        return;
    pullCurrent();
    QString warning;
    try {
        warning = ComputeForm17Data(m_db, m_card, WorkingDate());
    } catch (const db::DbError& e) {
        ShowError(e.text());
        return;
    }
    if (!warning.isEmpty())
        ShowWarning(warning);
    pushAll();
}

bool TFormReg_Kadr_PDEd::storeBeforeCommand() {
    if (!ValidateCard())
        return false;
    return storeNow();
}

void TFormReg_Kadr_PDEd::alterName(const QString& column) {
    if (m_restricted || !storeBeforeCommand())
        return;
    if (m_card.inserting)
        return;
    TAlterForm::AlterWord(m_card.institution, m_card.key().Worker, QStringLiteral("reg_kadr_pd"), column);
}

void TFormReg_Kadr_PDEd::sexChosen() {
    pullCurrent();
    fillMaritalStatuses();
    offerExistingWorker();
}

void TFormReg_Kadr_PDEd::offerExistingWorker() {
    if (!m_card.inserting)
        return;
    pullCurrent();
    int found = 0;
    try {
        found = ExistingWorker(m_db, m_card);
    } catch (const db::DbError& e) {
        ShowError(e.text());
        return;
    }
    if (found <= 0 || !AskYesNo(tr("Знайдено інформацію про працівника. Завантажити її?")))
        return;
    // the card now edits the worker found; what was typed for the new card is dropped
    try {
        m_card = LoadCard(m_db, {m_card.institution, found});
    } catch (const db::DbError& e) {
        ShowError(e.text());
        return;
    }
    pushAll();
    showPhoto();
    FillCaption();
}

void TFormReg_Kadr_PDEd::registrationTextLeft() {
    auto* e = qobject_cast<QLineEdit*>(sender());
    if (!e || !e->isModified())
        return;
    e->setText(NormalizeText(e->text()));
    pullCurrent();
    const QString residence = m_card.text("ADRES").trimmed();
    if (residence.isEmpty() || residence == QStringLiteral("-")) {
        m_card.set("ADRES", m_card.value("PROPISKA"));
        m_card.set("ADRES_IND", m_card.value("PROP_IND"));
        pushAll();
    }
}

void TFormReg_Kadr_PDEd::passportDateLeft() {
    auto* e = qobject_cast<TDateEdit*>(sender());
    QWidget* page = m_pages->currentWidget();
    auto* birth = page ? page->findChild<TDateEdit*>(QStringLiteral("NARODG_DATE")) : nullptr;
    const QDate birthDate = birth ? birth->date() : m_card.date("NARODG_DATE");
    if (!e || !e->date().isValid() || !birthDate.isValid())
        return;
    if (e->date() < birthDate.addYears(14)) {
        ShowError(tr("Недопустимо мала дата видачі паспорту"));
        e->setFocus();
    }
}

void TFormReg_Kadr_PDEd::quickEdit(const QString& button) {
    if (!storeBeforeCommand() || m_card.inserting)
        return;
    if (button == QStringLiteral("MainPostButton")) {
        openPosts(m_card.key(), this);
        refreshFromDatabase();
        return;
    }
    if (button != QStringLiteral("EducationButton")) {
        bool mainPost = false;
        try {
            mainPost = HasMainPost(m_db, m_card.key());
        } catch (const db::DbError& e) {
            ShowError(e.text());
            return;
        }
        if (!mainPost) {
            if (QWidget* b = FieldEdit(QStringLiteral("MainPostButton")))
                b->setFocus();
            ShowError(tr("С початку введіть основну посаду!"));
            return;
        }
    }
    const QString page = button == QStringLiteral("EducationButton")     ? QStringLiteral("REG_KADR_OBRAZ")
                         : button == QStringLiteral("AttestationButton") ? QStringLiteral("REG_KADR_ATTEST")
                                                                         : QStringLiteral("REG_KADR_KVAL");
    m_pages->setCurrentWidget(Page(page));
}

bool TFormReg_Kadr_PDEd::checkMainEducation() {
    if (m_card.inserting || m_restricted)
        return true;
    refreshFromDatabase(); // the education tab may have chosen the main education itself
    bool several = false;
    int main = -1;
    try {
        main = MainEducationFor(m_db, m_card.key(), m_card.value("REG_KADR_OBRAZ_ID"), &several);
    } catch (const db::DbError& e) {
        ShowError(e.text());
        return true;
    }
    if (main < 0)
        return true;
    if (several && AskYesNo(tr("Необхідно вибрати основну освіту.\nБажаєте виправити?\nтак - виправити вручну;\n"
                               "ні - виправити автоматично.")))
        return false;
    if (!MayChangeWorkers())
        return true;
    m_card.set("REG_KADR_OBRAZ_ID", main);
    return storeNow();
}

} // namespace vc::personnel
