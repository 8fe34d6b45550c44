#include "shell/settingsui/PrgTuning.h"
#include "core/ui/ControlRoutines.h"

#include "core/connection/DBProperties.h"
#include "core/connection/DatabaseEncryptActivator.h"
#include "core/connection/MainConnection.h"
#include "core/db/DataSet.h"
#include "core/db/DataSetModel.h"
#include "core/db/Database.h"
#include "core/db/Transaction.h"
#include "core/db/DbError.h"
#include "core/files/IniFile.h"
#include "core/files/WorkFolder.h"
#include "core/hooks/MessageDialog.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/settingsui/PrgTuningHooks.h"
#include "core/rules/Dates.h"
#include "core/rules/DictionaryCodes.h"
#include "core/rules/WaitWindow.h"
#include "core/rules/GridRules.h"
#include "core/rules/RecordRights.h"
#include "core/settings/Settings.h"
#include "core/state/RegisterState.h"
#include "shell/widgets/DateEdit.h"

#include <QCoreApplication>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QHeaderView>
#include <cmath>
#include <initializer_list>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vc {

int SettingsStartPage = 0;

namespace {

using Ini = TIniSetting;

QStringList yesNo() {
    return {QCoreApplication::translate("vc::TPrgTuning", "так"), QCoreApplication::translate("vc::TPrgTuning", "ні")};
}
const QString kTuning = u"TPrgTuning"_s;
const QString kNakaz = u"Nakaz"_s;

struct GeneralRow {
    const char16_t* name;
    const char* caption; // translated where shown
    int initial; // position; -1 for the lists with their own items
    Ini setting;
};

const GeneralRow kGeneral[] = {
    {u"KADR_START", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Активізація реєстру кадрів при старті програми"), 1, Ini::isRegKadrStartup},
    {u"MISTO_SELO", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Додавати \"м.\", \"с.\" в назву населеного пункту"), 0, Ini::isAddMistoSelo},
    {u"PER_TERMIN_DO", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Розраховувати \"Термін до\" в закладці \"атестація\" під час перевірки"), 0, Ini::isCalculateAttestTerm},
    {u"VER_IDENTNUM", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Перевіряти відповідність ідентифікаційного коду даті народження"), 0, Ini::isVerifyIdentNumber},
    {u"AutoFilterFreeStavka", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Фільтр у штатному розписі по вільним ставкам при вході з посад"), 0, Ini::isShtatFilterOnFreeRates},
    {u"AutoFilterMedPrac", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Фільтр у штатному розписі по типу мед.персон. при вході з посад"), 0, Ini::isShtatFilterOnTipMedPrac},
    {u"cbFreeJoinRate", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Зняти обмеження при наданні сумісництва"), 0, Ini::isFreeJoinRate},
    {u"VacationByPost", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Надання відпустки за окремими посадами"), 0, Ini::isVacationByPost},
    {u"PrintGrouping", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Друкувати назви рівнів групування (обл., група, тер., заклад)"), 0, Ini::isPrintGrouping},
    {u"DentalInstruction", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Форма 20 т. 1100: розрахунок 47, 48 і 93 рядків по інструкції"), 0, Ini::isDentalInstruction},
    {u"ConsiderManualConfiguration", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Враховувати ручну настройку при формуванні 17-их форм"), 1, Ini::isConsiderManualConfiguration},
    {u"ConsiderEducationSpecInF17T1001", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Враховувати кваліфікацію по диплому при розрахунку форми 17 т.1001"), 0, Ini::isConsiderEducationSpecInF17T1001},
    {u"ZVIT_ATTEST", QT_TRANSLATE_NOOP("vc::TPrgTuning", "При розрахунку атестації та кваліфікації для середніх\nмед.працівників враховувати спеціальність основної посади "), 0, Ini::isGetSpecForAttest},
    {u"RORDER", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Порядок сортування реєстру"), -1, Ini::isGetUstanSort},
    {u"UstanRateVerify", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Проводити перевірку кількості ставок"), 1, Ini::isUstanRateVerify},
    {u"isXP", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Стиль меню"), -1, Ini::isMenuXPStyle},
    {u"isText", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Підписи на кнопках на панелі інструментів"), 0, Ini::isTextOnToolBar},
    {u"isNewText", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Нові підписи на кнопках на панелі інструментів"), 0, Ini::isNewTextOnToolBar},
    {u"ZEBRA", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Черезрядкове розфарбування таблиць"), -1, Ini::isGridColor},
    {u"GBAK_BU", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Проводити корегування бази перед еталонуванням довідників"), 0, Ini::isAdjustmentBeforeEtalon},
    {u"GBAK_AU", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Проводити корегування бази після оновлення"), 0, Ini::isAdjustmentAfterUpdate},
    {u"EtalonQueryBox", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Запит приведення до еталонних довідників після оновлення"), 1, Ini::isEtalonQueryBoxAfterUpdate},
    {u"GBack_AImport", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Проводити корегування бази даних після імпорту"), 0, Ini::isAdjustmentAfterImport},
    {u"NAKAZ_EDIT", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Дозволити редагування записів внесених наказом"), 1, Ini::isCanEditNakazRecords},
    {u"SHW_COUNT_TRG", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Показувати при старті програми порушення в структурі бази даних"), 0, Ini::isStartShowBaseDiscrepancy},
    {u"bVerifyPhone", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Перевіряти телефонний номер при заповненні карток та мед.закладів"), 1, Ini::isVerifyPhone},
    {u"AppMessages", QT_TRANSLATE_NOOP("vc::TPrgTuning", "При старті програми відображати повідомлення"), 1, Ini::isAppMessages},
};

// The headings of page "Загальні": each over the row named and those after it. The right column
// starts with the institution's heading.
const std::pair<const char16_t*, const char*> kGeneralHeadings[] = {
    {u"KADR_START", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Реєстр кадрів")},
    {u"AutoFilterFreeStavka", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Закладка \"Посади\"")},
    {u"VacationByPost", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Закладка \"Відпустки\"")},
    {u"PrintGrouping", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Звіти")},
    {u"RORDER", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Медичний заклад")},
    {u"isXP", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Зовнішній вигляд вікон в програмі")},
    {u"GBAK_BU", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Інше")},
};
const char16_t* const kGeneralRightColumn = u"RORDER";

// Checked in this order; the driver bonuses are percents like the others.
const char16_t* const kPercentFields[] = {u"eSeniorityBonus3",        u"eSeniorityBonus10",        u"eSeniorityBonus20",
                                          u"eCategoryBonus2",         u"eCategoryBonus1",          u"eCategoryBonusH",
                                          u"eCategoryBonus2MainNurse", u"eCategoryBonus1MainNurse", u"eCategoryBonusHMainNurse",
                                          u"eDriverBonus3",           u"eDriverBonus10",           u"eDriverBonus20"};
// Amounts: a number, without the upper bound.
const char16_t* const kAmountFields[] = {u"eMinDoctorSalary", u"eMinMidleSalary"};

const std::pair<const char16_t*, const char*> kTabs[] = {
    {u"REG_RODYNA", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Склад сім'ї")},
    {u"REG_KADR_KATEG", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Категорії, пенсії")},
    {u"REG_KADR_OPL", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Оплата праці")},
    {u"REG_KADR_VIDP", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Відпустки")},
    {u"REG_KADR_NEPRAC", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Відсутність")},
    {u"REG_KADR_GOL", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Головний спеціаліст")},
    {u"REG_KADR_DERG", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Держслужба")},
    {u"REG_KADR_VIYSK", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Військовий облік")},
    {u"REG_KADR_LICENS", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Ліцензія")},
    {u"REG_KADR_NAGOROD", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Нагороди, відзнаки")},
    {u"REG_KADR_VCHEN", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Науковий ступінь, вчене звання")},
    {u"REG_KADR_VIBIR", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Вибірні органи")},
    {u"REG_KADR_MOVA", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Іноземні мови")},
    {u"REG_KADR_PRIZV", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Зміна прізвища")},
    {u"REG_IMAGES", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Прикріплені файли")},
};

TPrgTuning::CodeAsker& codeAsker() {
    static TPrgTuning::CodeAsker asker = [](QString* code) {
        bool ok = false;
        *code = QInputDialog::getText(QApplication::activeWindow(), QCoreApplication::translate("vc::TPrgTuning", "Пароль!"), QCoreApplication::translate("vc::TPrgTuning", "Будь ласка, введіть пароль"),
                                      QLineEdit::Password, QString(), &ok);
        return ok;
    };
    return asker;
}

QString storedKey(QWidget* w) {
    if (qobject_cast<QComboBox*>(w))
        return w->objectName() + u"_ItemIndex"_s;
    if (qobject_cast<QCheckBox*>(w))
        return w->objectName() + u"_Checked"_s;
    return w->objectName() + u"_Text"_s;
}

QWidget* scrollPage(QWidget* inner) {
    auto* area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setWidget(inner);
    return area;
}

// The grade column is shown, not edited.
class TariffModel : public db::DataSetModel {
public:
    using db::DataSetModel::DataSetModel;
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        Qt::ItemFlags f = db::DataSetModel::flags(index);
        if (index.column() == 0)
            f &= ~Qt::ItemIsEditable;
        return f;
    }
};

// Tariff coefficients by grade 1 to 25, as "grade=coefficient" pairs.
const char* const kTariffDefaults = "1=1.00;2=1.09;3=1.18;4=1.27;5=1.36;6=1.45;7=1.54;8=1.64;9=1.73;10=1.82;"
                                    "11=1.97;12=2.12;13=2.27;14=2.42;15=2.58;16=2.79;17=3.00;18=3.21;19=3.42;"
                                    "20=3.64;21=3.85;22=4.06;23=4.27;24=4.36;25=4.51";

bool HasDrive(const QString& path) {
    return QDir::isAbsolutePath(path) || (path.size() >= 2 && path.at(1) == u':');
}

} // namespace

TPrgTuning::CodeAsker TPrgTuning::SetCodeAsker(CodeAsker asker) {
    CodeAsker previous = codeAsker();
    if (asker)
        codeAsker() = std::move(asker);
    return previous;
}

TPrgTuning::TPrgTuning(QWidget* parent) : TFParentEd(parent) {
    setObjectName(u"TPrgTuning"_s);
    setWindowTitle(QCoreApplication::translate("vc::TPrgTuning", "Налаштування програми"));
    resize(760, 640);
    auto* layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(u"PageControl1"_s);
    layout->addWidget(m_pages, 1);
    buildGeneral();
    buildSystem();
    buildPayment();
    buildOrders();
    buildTabs();
    buildTemplates();
    // A button of a page is as wide as its caption, not a bar across the page.
    for (QPushButton* b : m_pages->findChildren<QPushButton*>())
        b->setSizePolicy(QSizePolicy::Fixed, b->sizePolicy().verticalPolicy());

    auto* buttons = new QHBoxLayout;
    m_defaults = new QPushButton(QCoreApplication::translate("vc::TPrgTuning", "Значення за замовчуванням"), this);
    m_defaults->setObjectName(u"btDefaultValues"_s);
    m_ok = new QPushButton(QCoreApplication::translate("vc::TPrgTuning", "Зберегти"), this);
    m_ok->setObjectName(u"bOk"_s);
    m_ok->setToolTip(u"F2"_s);
    m_cancel = new QPushButton(QCoreApplication::translate("vc::TPrgTuning", "Скасувати"), this);
    m_cancel->setObjectName(u"bCancel"_s);
    m_cancel->setToolTip(u"Esc"_s);
    for (QPushButton* b : {m_defaults, m_ok, m_cancel})
        b->setAutoDefault(false);
    buttons->addWidget(m_defaults);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &TPrgTuning::onOk);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_defaults, &QPushButton::clicked, this, &TPrgTuning::defaultsGeneral);
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int page) {
        m_defaults->setVisible(page == PageGeneral);
        if (page == PagePayment) {
            openTariffs();
            if (auto* recalc = Control<QPushButton>(u"bSalaryRecalc"_s))
                recalc->setEnabled(prgTuningHooks().openSalaryRecalc &&
                                   !(prgTuningHooks().salaryRecalcOpen && prgTuningHooks().salaryRecalcOpen()));
        }
        if (page == PageSystem) {
            resolveFolder(Control<QLineEdit>(u"eArcDirNew"_s), m_arcFull);
            resolveFolder(Control<QLineEdit>(u"eExportDirNew"_s), m_exportFull);
        }
    });

    // Creation: the backup and export folders from the settings, the template paths as they are.
    TSettings* settings = TSettings::GetInstance();
    Control<QLineEdit>(u"eArcDirNew"_s)->setText(settings->stringValue(Ini::isBackupDir));
    Control<QLineEdit>(u"eExportDirNew"_s)->setText(settings->stringValue(Ini::isExportDir));
    loadTemplates();
}

TPrgTuning::~TPrgTuning() {
    closeTariffs(false);
}

void TPrgTuning::openTariffs() {
    if (m_tariffs || !mainConnection())
        return;
    m_tariffTransaction = std::make_unique<db::Transaction>(*mainConnection(), db::TransactionParams::write());
    m_tariffs = std::make_unique<db::DataSet>(*mainConnection(), *m_tariffTransaction);
    m_tariffs->setSelectSql(u"select * from dic_tarif order by dic_tarif_id"_s);
    m_tariffs->setUpdateTable(u"DIC_TARIF"_s, {u"DIC_TARIF_ID"_s});
    m_tariffs->setUpdateChangedFieldsOnly(true);
    m_tariffs->setCachedUpdates(true);
    m_tariffs->open();
    auto* model = new TariffModel(m_tariffs.get(), m_tariffGrid);
    model->setColumns({{u"DIC_TARIF_ID"_s, QCoreApplication::translate("vc::TPrgTuning", "Тарифний розряд")}, {u"KOEF"_s, QCoreApplication::translate("vc::TPrgTuning", "Тарифний коефіцієнт")}});
    QAbstractItemModel* old = m_tariffGrid->model();
    m_tariffGrid->setModel(model);
    delete old;
    // the columns as wide as their titles and values
    m_tariffGrid->resizeColumnsToContents();
}

void TPrgTuning::closeTariffs(bool apply) {
    if (!m_tariffs)
        return;
    if (apply) {
        m_tariffs->checkBrowseMode();
        m_tariffs->applyUpdates();
        m_tariffTransaction->commit();
        m_tariffs->commitUpdates();
    } else {
        m_tariffs->cancel();
        m_tariffs->cancelUpdates();
    }
    QAbstractItemModel* old = m_tariffGrid->model();
    m_tariffGrid->setModel(nullptr);
    delete old;
    m_tariffs.reset();
    if (m_tariffTransaction && m_tariffTransaction->isActive())
        m_tariffTransaction->rollback();
    m_tariffTransaction.reset();
}

void TPrgTuning::TariffDefaults() {
    openTariffs();
    if (!m_tariffs)
        return;
    QHash<int, double> defaults;
    for (const QString& pair : QString::fromLatin1(kTariffDefaults).split(u';')) {
        const QStringList parts = pair.split(u'=');
        defaults.insert(parts.value(0).toInt(), parts.value(1).toDouble());
    }
    m_tariffs->checkBrowseMode();
    for (m_tariffs->first(); !m_tariffs->eof(); m_tariffs->next()) {
        const int grade = m_tariffs->asInt(u"DIC_TARIF_ID"_s);
        if (!defaults.contains(grade))
            continue;
        const double value = std::round(defaults.value(grade) * 100.0) / 100.0;
        const QVariant current = m_tariffs->value(u"KOEF"_s);
        if (current.isValid() && std::abs(current.toDouble() - value) < 1e-9)
            continue;
        m_tariffs->edit();
        m_tariffs->setValue(u"KOEF"_s, value);
        m_tariffs->post();
    }
    m_tariffs->first();
}

void TPrgTuning::Execute() {
    TPrgTuning form(QApplication::activeWindow());
    form.exec();
}

// --- building

QComboBox* TPrgTuning::addList(QWidget* page, QFormLayout* form, const QString& name, const QString& caption,
                               const QStringList& items, int initial) {
    auto* box = new QComboBox(page);
    box->setObjectName(name);
    box->addItems(items);
    box->setCurrentIndex(initial);
    // long captions wrap and long choices show whole only in the open list, so that a page fits
    // the window in either language
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(12);
    auto* label = new QLabel(caption, page);
    // a caption that fits the label column on one line stays one line (a wrapped one would be
    // broken and its second line cut by the row's height); only the long ones wrap, as wide as
    // that column allows
    const QFontMetrics metrics(label->font());
    const int column = metrics.averageCharWidth() * 40;
    if (metrics.horizontalAdvance(caption) > column) {
        label->setWordWrap(true);
        label->setMinimumWidth(column);
        // as tall as its lines at its narrowest, so that the row never cuts the last one
        label->setMinimumHeight(label->heightForWidth(column));
    }
    label->setBuddy(box);
    form->addRow(label, box);
    m_stored << box;
    return box;
}

QCheckBox* TPrgTuning::addCheck(QWidget* page, QFormLayout* form, const QString& name, const QString& caption,
                                bool stored) {
    auto* box = new QCheckBox(caption, page);
    box->setObjectName(name);
    form->addRow(box);
    if (stored)
        m_stored << box;
    return box;
}

QLineEdit* TPrgTuning::addEdit(QWidget* page, QFormLayout* form, const QString& name, const QString& caption,
                               int maxLength, bool stored) {
    auto* edit = new QLineEdit(page);
    edit->setObjectName(name);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    form->addRow(caption, edit);
    if (stored)
        m_stored << edit;
    return edit;
}

QGroupBox* TPrgTuning::addRadio(QWidget* page, QFormLayout* form, const QString& name, const QString& caption,
                                const QStringList& items) {
    auto* box = new QGroupBox(caption, page);
    box->setObjectName(name);
    auto* row = new QHBoxLayout(box);
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* rb = new QRadioButton(items.at(i), box);
        rb->setObjectName(name + QString::number(i));
        group->addButton(rb, i);
        row->addWidget(rb);
    }
    m_radios.insert(name, group);
    form->addRow(box);
    return box;
}

QLabel* TPrgTuning::addHeading(QWidget* page, QFormLayout* form, const QString& caption) {
    auto* label = new QLabel(caption.trimmed(), page);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    form->addRow(label);
    return label;
}

void TPrgTuning::convertForWorkstation() {
    bool number = false;
    const int workstation = Control<QLineEdit>(u"eWorkstationId"_s)->text().trimmed().toInt(&number);
    if (!number || workstation < 1) {
        ShowError(QCoreApplication::translate("vc::TPrgTuning", "Вкажіть коректний номер віддаленого підрозділу"));
        return;
    }
    bool done = false;
    {
        WaitWindowScope wait(0);
        done = PrepareTablesForWorkstation(WorkstationTables(), workstation);
    }
    if (done)
        ShowInfo(QCoreApplication::translate("vc::TPrgTuning", "Перетворення БД для використання у віддаленому підрозділі виконано успішно"));
    else
        ShowError(QCoreApplication::translate("vc::TPrgTuning", "Перетворення БД для використання у віддаленому підрозділі виконано з помилками"));
}

int TPrgTuning::radioIndex(const QString& name) const {
    const QButtonGroup* g = m_radios.value(name);
    return g ? g->checkedId() : -1;
}

void TPrgTuning::setRadioIndex(const QString& name, int index) {
    if (QButtonGroup* g = m_radios.value(name))
        if (QAbstractButton* b = g->button(index))
            b->setChecked(true);
}

void TPrgTuning::buildGeneral() {
    auto* page = new QWidget;
    page->setObjectName(u"TabSheet4"_s);
    // Two columns, so that the page shows whole on a 1366x768 screen.
    auto* columns = new QHBoxLayout(page);
    auto* left = new QFormLayout;
    auto* right = new QFormLayout;
    columns->addLayout(left, 1);
    columns->addSpacing(2 * columns->spacing());
    columns->addLayout(right, 1);
    QFormLayout* form = left;
    for (const GeneralRow& r : kGeneral) {
        const QString name = QString::fromUtf16(r.name);
        if (name == QStringView(kGeneralRightColumn))
            form = right;
        for (const auto& [first, heading] : kGeneralHeadings)
            if (name == QStringView(first))
                addHeading(page, form, QCoreApplication::translate("vc::TPrgTuning", heading));
        QStringList items = yesNo();
        int initial = r.initial;
        if (name == u"RORDER"_s)
            items = {QCoreApplication::translate("vc::TPrgTuning", "за кодом закладу"), QCoreApplication::translate("vc::TPrgTuning", "за кодом \"типу закладу (повний)\""), QCoreApplication::translate("vc::TPrgTuning", "за повною назвою закладу")};
        else if (name == u"isXP"_s)
            items = {u"Windows XP"_s, QCoreApplication::translate("vc::TPrgTuning", "класичний")};
        else if (name == u"ZEBRA"_s)
            items = {QCoreApplication::translate("vc::TPrgTuning", "ні"), u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s};
        if (initial < 0)
            initial = name == u"ZEBRA"_s ? 7 : 0;
        QComboBox* box = addList(page, form, name, QCoreApplication::translate("vc::TPrgTuning", r.caption), items, initial);
        if (name == u"ZEBRA"_s)
            for (int i = 1; i <= 8; ++i) {
                QPixmap sample(16, 16);
                sample.fill(GetGridStripeColor(i));
                box->setItemIcon(i, QIcon(sample));
            }
        if (name == u"ZVIT_ATTEST"_s)
            connect(box, qOverload<int>(&QComboBox::activated), this, [] {
                ShowInfo(QCoreApplication::translate("vc::TPrgTuning", "При зміненні цього параметру, необхідно зробити перевірку реєстру кадрів."));
            });
    }
    m_pages->addTab(scrollPage(page), QCoreApplication::translate("vc::TPrgTuning", "Загальні"));
}

void TPrgTuning::buildSystem() {
    auto* page = new QWidget;
    page->setObjectName(u"TabSheet2"_s);
    auto* form = new QFormLayout(page);
    QComboBox* language = addList(page, form, u"cbLanguage"_s, QCoreApplication::translate("vc::TPrgTuning", "Мова інтерфейсу"), {QCoreApplication::translate("vc::TPrgTuning", "Українська"), QCoreApplication::translate("vc::TPrgTuning", "Русский")}, 0);
    connect(language, qOverload<int>(&QComboBox::activated), this, [this] {
        if (!m_loading)
            ShowInfo(QCoreApplication::translate("PrgTuning", "Зміни набудуть чинності лише після перезапуску програми"));
    });
    m_date = new TDateEdit(page);
    m_date->setObjectName(u"DBDateEdit1"_s);
    form->addRow(QCoreApplication::translate("vc::TPrgTuning", "Системна дата"), m_date);
    addList(page, form, u"CBPrintApplication"_s, QCoreApplication::translate("vc::TPrgTuning", "Офісний пакет для друку звітів"), {u"MS Office"_s, u"OpenOffice.org"_s}, 0);
    QLineEdit* docPath = addEdit(page, form, u"DOC_PATH"_s, QCoreApplication::translate("vc::TPrgTuning", "Папка розміщ. нормат. бази"), 0);
    auto* docButton = new QPushButton(u"..."_s, page);
    docButton->setObjectName(u"SpeedButton13"_s);
    docButton->setToolTip(QCoreApplication::translate("vc::TPrgTuning", "Вибрати (Ctrl+F1)"));
    PlaceBesideField(form, docPath, docButton);
    connect(docButton, &QPushButton::clicked, this, [this, docPath] {
        const QString dir = QFileDialog::getExistingDirectory(this, QCoreApplication::translate("vc::TPrgTuning", "Шлях доступу до нормативної бази"), workFolder());
        if (!dir.isEmpty())
            docPath->setText(QDir::toNativeSeparators(dir) + QDir::separator());
    });
    addHeading(page, form, QCoreApplication::translate("vc::TPrgTuning", "Періодичність корегування"));
    QLineEdit* period = addEdit(page, form, u"GBAK_PERIOD"_s, QCoreApplication::translate("vc::TPrgTuning", "Період. корегування БД (днів)"), 5);
    period->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d*"_s), period));
    addEdit(page, form, u"DBEdit7"_s, QCoreApplication::translate("vc::TPrgTuning", "Останнє корегування"), 0, false)->setReadOnly(true);
    addHeading(page, form, QCoreApplication::translate("vc::TPrgTuning", "Інформація про СУБД"));
    addEdit(page, form, u"DBEdit8"_s, QCoreApplication::translate("vc::TPrgTuning", "Версія бази даних"), 0, false)->setReadOnly(true);
    addEdit(page, form, u"DBEdit10"_s, QCoreApplication::translate("vc::TPrgTuning", "Організація власник СУБД"), 1000, false);
    addEdit(page, form, u"DBEdit9"_s, QCoreApplication::translate("vc::TPrgTuning", "П.І.Б. відповідальної особи"), 1000, false);
    addEdit(page, form, u"DBEdit11"_s, QCoreApplication::translate("vc::TPrgTuning", "Коментар"), 1000, false);

    addHeading(page, form, QCoreApplication::translate("vc::TPrgTuning", "Віддалений підрозділ:"));
    QCheckBox* remote = addCheck(page, form, u"cbEnableWorkastation"_s, QCoreApplication::translate("vc::TPrgTuning", "Увімкнути режим віддаленого підрозділу"));
    QLineEdit* wsId = addEdit(page, form, u"eWorkstationId"_s, QCoreApplication::translate("vc::TPrgTuning", "Номер робочого місця"), 3);
    wsId->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d*"_s), wsId));
    auto* convert = new QPushButton(QCoreApplication::translate("vc::TPrgTuning", "Перетворити БД"), page);
    convert->setObjectName(u"bWorkstation"_s);
    convert->setAutoDefault(false);
    PlaceBesideField(form, wsId, convert);
    connect(convert, &QPushButton::clicked, this, &TPrgTuning::convertForWorkstation);
    // The number and the conversion only while the mode is on (also after the stored state is
    // restored, which sets the box without this window's question).
    const auto followRemote = [wsId, convert, remote] {
        wsId->setEnabled(remote->isChecked());
        convert->setEnabled(remote->isChecked());
    };
    connect(remote, &QCheckBox::toggled, this, [this, remote, followRemote](bool on) {
        onProtectedToggled(remote, settingsui::ProtectedSwitch::RemoteDepartment);
        followRemote();
        Q_UNUSED(on);
    });
    followRemote();

    addHeading(page, form, QCoreApplication::translate("vc::TPrgTuning", "Для адміністратора"));
    addEdit(page, form, u"pa_obl"_s, QCoreApplication::translate("vc::TPrgTuning", "Код обл., установи (префікс)"), 0, false)->setEnabled(false);
    addEdit(page, form, u"pa_nom_u"_s, QString(), 0, false)->setEnabled(false);

    auto addFolder = [&](const QString& name, const QString& caption, const QString& chooseName,
                         const QString& resetName, const QString& title, QLabel*& full) {
        QLineEdit* edit = addEdit(page, form, name, caption, 0);
        edit->setReadOnly(true);
        full = new QLabel(page);
        form->addRow(QString(), full);
        auto* choose = new QPushButton(QCoreApplication::translate("vc::TPrgTuning", "Вибрати (Ctrl+F1)"), page);
        choose->setObjectName(chooseName);
        auto* reset = new QPushButton(QCoreApplication::translate("vc::TPrgTuning", "Скинути"), page);
        reset->setObjectName(resetName);
        auto* row = new QHBoxLayout;
        row->addWidget(choose);
        row->addWidget(reset);
        row->addStretch(1);
        form->addRow(QString(), row);
        QLabel* label = full;
        connect(choose, &QPushButton::clicked, this, [this, edit, label, title] { chooseFolder(edit, label, title); });
        connect(reset, &QPushButton::clicked, this, [this, edit, label] {
            edit->setText(u"Archiv"_s);
            resolveFolder(edit, label);
        });
    };
    addHeading(page, form, QCoreApplication::translate("vc::TPrgTuning", "Розміщення файлів за змовчуванням"));
    addFolder(u"eArcDirNew"_s, QCoreApplication::translate("vc::TPrgTuning", "Папка розміщення резервних копій та файлів оновлення"), u"sbArcDir"_s,
              u"sbArcDirReset"_s, QCoreApplication::translate("vc::TPrgTuning", "Папка для резервних копій"), m_arcFull);
    addFolder(u"eExportDirNew"_s, QCoreApplication::translate("vc::TPrgTuning", "Папка розміщення файлів експорту"), u"sbExportDir"_s, u"sbExportDirReset"_s,
              QCoreApplication::translate("vc::TPrgTuning", "Папка для файлів експорту"), m_exportFull);
    addList(page, form, u"bArcWithPassword"_s, QCoreApplication::translate("vc::TPrgTuning", "Використовувати пароль при створенні архіву"), yesNo(), 1);

    form->addRow(new QLabel(QCoreApplication::translate("vc::TPrgTuning", "Дозволити введення та редагування в довідниках:"), page));
    QCheckBox* kod = addCheck(page, form, u"Kod10000"_s, QCoreApplication::translate("vc::TPrgTuning", "Записів з системними кодами (менше 10000) "), false);
    QCheckBox* obl = addCheck(page, form, u"CBOblCode"_s, QCoreApplication::translate("vc::TPrgTuning", "Записів з додатковими кодами (з префіксами)"), false);
    form->addRow(new QLabel(QCoreApplication::translate("vc::TPrgTuning", "(в довідниках группа та територія - всіх записів)"), page));
    connect(kod, &QCheckBox::toggled, this, [this, kod] { onProtectedToggled(kod, settingsui::ProtectedSwitch::SystemCodes); });
    connect(obl, &QCheckBox::toggled, this, [this, obl] { onProtectedToggled(obl, settingsui::ProtectedSwitch::PrefixedCodes); });

    addHeading(page, form, QCoreApplication::translate("vc::TPrgTuning", "Системний лог"));
    QCheckBox* regLog = addCheck(page, form, u"cbRegLogMaxCount"_s, QCoreApplication::translate("vc::TPrgTuning", "Зберігати лог усіх операцій з реєстром"), false);
    QLineEdit* maxCount = addEdit(page, form, u"dbeRegLogMaxCount"_s, QCoreApplication::translate("vc::TPrgTuning", "Максимальна кількість записів у лозі"), 9, false);
    maxCount->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d*"_s), maxCount));
    connect(regLog, &QCheckBox::toggled, this, [this] { showAuditLogAccess(); });

    addCheck(page, form, u"cbEncodeDatabase"_s, QCoreApplication::translate("vc::TPrgTuning", "Шифрування бази даних"));
    QCheckBox* master = addCheck(page, form, u"cbMaster"_s, QCoreApplication::translate("vc::TPrgTuning", "Увімкнути експорт до системи MASTER"), false);
    connect(master, &QCheckBox::toggled, this, [this, master] {
        onProtectedToggled(master, settingsui::ProtectedSwitch::MasterExport);
    });
    m_pages->addTab(scrollPage(page), QCoreApplication::translate("vc::TPrgTuning", "Системні"));
}

void TPrgTuning::buildPayment() {
    auto* page = new QWidget;
    page->setObjectName(u"tsPayment"_s);
    auto* form = new QFormLayout(page);
    const QStringList rounding = {QCoreApplication::translate("vc::TPrgTuning", "гривень"), QCoreApplication::translate("vc::TPrgTuning", "десятків гривень"), QCoreApplication::translate("vc::TPrgTuning", "копійок")};
    addList(page, form, u"cmbRoundSalaryMethod"_s, QCoreApplication::translate("vc::TPrgTuning", "Округляти при розрахунку: оклад до"), rounding, 0);
    addList(page, form, u"cmbRoundBonusesMethod"_s, QCoreApplication::translate("vc::TPrgTuning", "Підвищення, доплати, надбавки до"), rounding, 0);
    addHeading(page, form, QCoreApplication::translate("vc::TPrgTuning", "Розрахунок окладів вакантних посад"));
    addList(page, form, u"cmbVacanciesCalculatingMethod"_s, QCoreApplication::translate("vc::TPrgTuning", "Для мед. персоналу (лікарі, середній мед.перс.)"),
            {QCoreApplication::translate("vc::TPrgTuning", "за середнім арифметичним"), QCoreApplication::translate("vc::TPrgTuning", "за категоріями заданими на посадах")}, 0);
    addList(page, form, u"cmb4OthersVacanciesCalculatingMethod"_s, QCoreApplication::translate("vc::TPrgTuning", "інший персонал"),
            {QCoreApplication::translate("vc::TPrgTuning", "за середнім арифметичним"), QCoreApplication::translate("vc::TPrgTuning", "за тарифним розрядом посади")}, 0);
    addList(page, form, u"cmb4TempVacanciesCalculatingMethod"_s, QCoreApplication::translate("vc::TPrgTuning", "Для тимчасово вільних"),
            {QCoreApplication::translate("vc::TPrgTuning", "за штатним розписом"), QCoreApplication::translate("vc::TPrgTuning", "за тимч.відс. працівником")}, 0);
    const QRegularExpression numeric(u"[0-9.]*"_s);
    auto addNumber = [&](const QString& name, const QString& caption, const QString& initial) {
        QLineEdit* e = addEdit(page, form, name, caption, 5);
        e->setValidator(new QRegularExpressionValidator(numeric, e));
        e->setText(initial);
    };
    // The percentages and sums of the page under their captions: each field's name, caption and
    // the value a fresh installation has.
    struct NumberField {
        const char16_t* name;
        const char* caption;
        const char16_t* initial;
    };
    struct NumberGroup {
        const char* caption;
        std::initializer_list<NumberField> fields;
    };
    auto addNumbers = [&](std::initializer_list<NumberGroup> groups) {
        for (const NumberGroup& g : groups) {
            form->addRow(new QLabel(QCoreApplication::translate("vc::TPrgTuning", g.caption), page));
            for (const NumberField& f : g.fields)
                addNumber(QString::fromUtf16(f.name), QCoreApplication::translate("vc::TPrgTuning", f.caption),
                          QString::fromUtf16(f.initial));
        }
    };
    addNumbers({
        {QT_TRANSLATE_NOOP("vc::TPrgTuning", "Надбавка за вислугу років мед.працівникам, %"),
         {{u"eSeniorityBonus3", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Три роки і більше"), u"10"},
          {u"eSeniorityBonus10", QT_TRANSLATE_NOOP("vc::TPrgTuning", "10 років і більше"), u"20"},
          {u"eSeniorityBonus20", QT_TRANSLATE_NOOP("vc::TPrgTuning", "20 років і більше"), u"30"}}},
        {QT_TRANSLATE_NOOP("vc::TPrgTuning", "Надбавка за тривалість безперервної роботи водіям, %"),
         {{u"eDriverBonus3", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Три роки і більше"), u"10"},
          {u"eDriverBonus10", QT_TRANSLATE_NOOP("vc::TPrgTuning", "5 років і більше"), u"20"},
          {u"eDriverBonus20", QT_TRANSLATE_NOOP("vc::TPrgTuning", "7 років і більше"), u"30"}}},
    });
    addHeading(page, form, QCoreApplication::translate("vc::TPrgTuning", "Для керівників:"));
    addNumbers({
        {QT_TRANSLATE_NOOP("vc::TPrgTuning", "Підвищення за категорію, % (лікарів)"),
         {{u"eCategoryBonus2", QT_TRANSLATE_NOOP("vc::TPrgTuning", "II категорія, %"), u"24.1"},
          {u"eCategoryBonus1", QT_TRANSLATE_NOOP("vc::TPrgTuning", "I категорія, %"), u"31.9"},
          {u"eCategoryBonusH", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Вища категорія, %"), u"44.9"}}},
        {QT_TRANSLATE_NOOP("vc::TPrgTuning", "Підвищення за категорію, % (середн.мед.перс.)"),
         {{u"eCategoryBonus2MainNurse", QT_TRANSLATE_NOOP("vc::TPrgTuning", "II категорія, %"), u"8.7"},
          {u"eCategoryBonus1MainNurse", QT_TRANSLATE_NOOP("vc::TPrgTuning", "I категорія, %"), u"18.4"},
          {u"eCategoryBonusHMainNurse", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Вища категорія, %"), u"28.3"}}},
        {QT_TRANSLATE_NOOP("vc::TPrgTuning", "Мінімальна сума заробітної плати"),
         {{u"eMinDoctorSalary", QT_TRANSLATE_NOOP("vc::TPrgTuning", "лікарі"), u"20000"},
          {u"eMinMidleSalary", QT_TRANSLATE_NOOP("vc::TPrgTuning", "середній медперсонал"), u"13000"}}},
    });
    auto* minDetails = new QPushButton(QCoreApplication::translate("vc::TPrgTuning", "Детальніше"), page);
    minDetails->setObjectName(u"bMinSalaryDetails"_s);
    form->addRow(minDetails);
    connect(minDetails, &QPushButton::clicked, this, [this] {
        if (prgTuningHooks().showMinSalaryDetails)
            prgTuningHooks().showMinSalaryDetails(this);
    });
    // the salary recalculation with the settings as they are saved now; not while the
    // recalculation window itself opened the settings
    auto* recalc = new QPushButton(QCoreApplication::translate("vc::TPrgTuning", "Розрахунок по оплаті праці"), page);
    recalc->setObjectName(u"bSalaryRecalc"_s);
    recalc->setToolTip(u"F2"_s);
    recalc->setEnabled(bool(prgTuningHooks().openSalaryRecalc));
    form->addRow(recalc);
    connect(recalc, &QPushButton::clicked, this, [this, recalc] {
        if (!prgTuningHooks().openSalaryRecalc || !SaveSettings())
            return;
        recalc->setEnabled(false);
        prgTuningHooks().openSalaryRecalc(this);
        recalc->setEnabled(true);
    });
    auto* defaults = new QPushButton(QCoreApplication::translate("vc::TPrgTuning", "Значення за замовчуванням"), page);
    defaults->setObjectName(u"bDefaultValues"_s);
    defaults->setToolTip(u"F2"_s);
    form->addRow(defaults);
    connect(defaults, &QPushButton::clicked, this, &TPrgTuning::defaultsPayment);
    m_tariffGrid = new QTableView(page);
    m_tariffGrid->setObjectName(u"RxDBGrid2"_s);
    m_tariffGrid->setMinimumHeight(200);
    m_tariffGrid->verticalHeader()->hide();
    form->addRow(m_tariffGrid);
    auto* tariffDefaults = new QPushButton(QCoreApplication::translate("vc::TPrgTuning", "Значення за замовчуванням"), page);
    tariffDefaults->setObjectName(u"Button1"_s);
    form->addRow(tariffDefaults);
    connect(tariffDefaults, &QPushButton::clicked, this, &TPrgTuning::TariffDefaults);
    m_pages->addTab(scrollPage(page), QCoreApplication::translate("vc::TPrgTuning", "Оплата праці"));
}

void TPrgTuning::buildOrders() {
    auto* page = new QWidget;
    page->setObjectName(u"TabSheet5"_s);
    auto* form = new QFormLayout(page);
    auto* from = new TDateEdit(page);
    from->setObjectName(u"OrderFromDateEdit"_s);
    auto* to = new TDateEdit(page);
    to->setObjectName(u"OrderToDateEdit"_s);
    addHeading(page, form, QCoreApplication::translate("vc::TPrgTuning", " Реєстр наказів "));
    form->addRow(QCoreApplication::translate("vc::TPrgTuning", "Показувати накази          від "), from);
    form->addRow(QCoreApplication::translate("vc::TPrgTuning", "по"), to);
    addHeading(page, form, QCoreApplication::translate("vc::TPrgTuning", " Заголовок наказу "));
    addRadio(page, form, u"HeadContent"_s, QCoreApplication::translate("vc::TPrgTuning", " Зміст заголовку "), {QCoreApplication::translate("vc::TPrgTuning", "назва закладу"), QCoreApplication::translate("vc::TPrgTuning", "текст"), QCoreApplication::translate("vc::TPrgTuning", "з файлу")});
    m_headerMemo = new QPlainTextEdit(page);
    m_headerMemo->setObjectName(u"HeaderMemo"_s);
    form->addRow(QCoreApplication::translate("vc::TPrgTuning", "Текст заголовку:"), m_headerMemo);
    addEdit(page, form, u"HeadFilename"_s, QCoreApplication::translate("vc::TPrgTuning", "Назва файлу:"), 0, false);
    addHeading(page, form, QCoreApplication::translate("vc::TPrgTuning", " Пiдпис наказу "));
    addRadio(page, form, u"FooterContent"_s, QCoreApplication::translate("vc::TPrgTuning", " Зміст підпису "), {QCoreApplication::translate("vc::TPrgTuning", "ПІБ"), QCoreApplication::translate("vc::TPrgTuning", "текст"), QCoreApplication::translate("vc::TPrgTuning", "з файлу")});
    m_footerMemo = new QPlainTextEdit(page);
    m_footerMemo->setObjectName(u"FooterMemo"_s);
    form->addRow(QCoreApplication::translate("vc::TPrgTuning", "Тескт підпису:"), m_footerMemo);
    addEdit(page, form, u"FooterFilename"_s, QCoreApplication::translate("vc::TPrgTuning", "Назва файлу:"), 0, false);
    addHeading(page, form, QCoreApplication::translate("vc::TPrgTuning", " Друкувати "));
    QCheckBox* sign = addCheck(page, form, u"SignBox"_s, QCoreApplication::translate("vc::TPrgTuning", "З наказом ознайомлені"), false);
    QGroupBox* place = addRadio(page, form, u"SignPlace"_s, QString(), {QCoreApplication::translate("vc::TPrgTuning", "по пунктах"), QCoreApplication::translate("vc::TPrgTuning", "у кінці наказу ")});
    connect(sign, &QCheckBox::toggled, place, &QWidget::setEnabled);
    m_preparedMemo = new QPlainTextEdit(page);
    m_preparedMemo->setObjectName(u"PreparedMemo"_s);
    form->addRow(QCoreApplication::translate("vc::TPrgTuning", "Підготував наказ:"), m_preparedMemo);
    m_settlementMemo = new QPlainTextEdit(page);
    m_settlementMemo->setObjectName(u"SettlementMemo"_s);
    form->addRow(QCoreApplication::translate("vc::TPrgTuning", "Населений пункт:"), m_settlementMemo);
    m_chargeItem = new QComboBox(page);
    m_chargeItem->setObjectName(u"ChargeItemBox"_s);
    m_chargeItem->addItems({QCoreApplication::translate("vc::TPrgTuning", "на період відпустки"), QCoreApplication::translate("vc::TPrgTuning", "на час відсутності"), QCoreApplication::translate("vc::TPrgTuning", "з окладом, доплатою, надбавкою")});
    form->addRow(QCoreApplication::translate("vc::TPrgTuning", " Виконання обов'язків "), m_chargeItem);
    m_chargeMemo = new QPlainTextEdit(page);
    m_chargeMemo->setObjectName(u"ChargeMemo"_s);
    form->addRow(QCoreApplication::translate("vc::TPrgTuning", "Текст шаблону:"), m_chargeMemo);
    auto* editCharges = new QPushButton(QCoreApplication::translate("vc::TPrgTuning", "Редагувати (Ctrl+F1)"), page);
    editCharges->setObjectName(u"EditChargesButton"_s);
    editCharges->setAutoDefault(false);
    editCharges->setEnabled(bool(prgTuningHooks().editChargeTexts));
    form->addRow(QString(), editCharges);
    connect(editCharges, &QPushButton::clicked, this, [this] {
        if (!prgTuningHooks().editChargeTexts)
            return;
        prgTuningHooks().editChargeTexts(m_charges, this);
        m_loading = true;
        m_chargeMemo->setPlainText(m_charges.value(m_chargeItem->currentIndex()));
        m_loading = false;
    });
    auto* chargeKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1), m_chargeMemo);
    chargeKey->setContext(Qt::WidgetShortcut);
    connect(chargeKey, &QShortcut::activated, editCharges, &QPushButton::click);
    m_charges = QStringList(3);
    connect(m_chargeItem, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int i) {
        m_loading = true;
        m_chargeMemo->setPlainText(m_charges.value(i));
        m_loading = false;
    });
    connect(m_chargeMemo, &QPlainTextEdit::textChanged, this, [this] {
        const int i = m_chargeItem->currentIndex();
        if (!m_loading && i >= 0 && i < m_charges.size())
            m_charges[i] = m_chargeMemo->toPlainText();
    });
    for (const QString& name : {u"HeadContent"_s, u"FooterContent"_s}) {
        const bool header = name == u"HeadContent"_s;
        connect(m_radios.value(name), &QButtonGroup::idClicked, this, [this, header] { onContentClicked(header); });
    }
    m_pages->addTab(scrollPage(page), QCoreApplication::translate("vc::TPrgTuning", "Накази"));
}

void TPrgTuning::buildTabs() {
    auto* page = new QWidget;
    page->setObjectName(u"TabSheet6"_s);
    auto* form = new QFormLayout(page);
    form->addRow(new QLabel(QCoreApplication::translate("vc::TPrgTuning", "показувати"), page));
    for (const auto& [name, caption] : kTabs)
        addCheck(page, form, QString::fromUtf16(name), QCoreApplication::translate("vc::TPrgTuning", caption))->setChecked(true);
    m_pages->addTab(scrollPage(page), QCoreApplication::translate("vc::TPrgTuning", "Закладки"));
}

void TPrgTuning::buildTemplates() {
    auto* page = new QWidget;
    page->setObjectName(u"TabSheet1"_s);
    auto* form = new QFormLayout(page);
    const std::pair<const char16_t*, const char*> fields[] = {
        {u"FormP3", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Наказ про надання відпустки (форма П-3):")},
        {u"FormT2", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Особова картка працівника (форма П-2):")},
        {u"Nakaz_Prin", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Наказ про приняття (форма П-1):")},
        {u"Nakaz_Zviln", QT_TRANSLATE_NOOP("vc::TPrgTuning", "Наказ про звільнення (форма П-4):")},
    };
    for (const auto& [key, caption] : fields) {
        const QString k = QString::fromUtf16(key);
        m_templateKeys << k;
        QLineEdit* edit = addEdit(page, form, u"e"_s + k, QCoreApplication::translate("vc::TPrgTuning", caption), 0, false);
        auto* button = new QPushButton(u"..."_s, page);
        button->setObjectName(u"b"_s + k);
        button->setToolTip(QCoreApplication::translate("vc::TPrgTuning", "Вибрати (Ctrl+F1)"));
        PlaceBesideField(form, edit, button);
        connect(button, &QPushButton::clicked, this, [this, edit] {
            const QString file = QFileDialog::getOpenFileName(this, QString(), edit->text(),
                                                              QCoreApplication::translate("vc::TPrgTuning", "Шаблони MS Word (*.dot);;Всі файли (*.*)"));
            if (!file.isEmpty())
                edit->setText(QDir::toNativeSeparators(file));
        });
    }
    m_pages->addTab(scrollPage(page), QCoreApplication::translate("vc::TPrgTuning", "Шаблони наказів"));
}

// --- stores

void TPrgTuning::restoreStored() {
    IniFile ini(settingsui::KeyRegPath());
    for (QWidget* w : m_stored) {
        const QString key = storedKey(w);
        if (!ini.valueExists(kTuning, key))
            continue;
        const QString value = ini.readString(kTuning, key);
        if (auto* box = qobject_cast<QComboBox*>(w))
            box->setCurrentIndex(value.toInt());
        else if (auto* check = qobject_cast<QCheckBox*>(w))
            check->setChecked(value.trimmed().compare(u"True"_s, Qt::CaseInsensitive) == 0);
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            edit->setText(value);
    }
}

void TPrgTuning::writeStored() {
    IniFile ini(settingsui::KeyRegPath());
    for (QWidget* w : m_stored) {
        QString value;
        if (auto* box = qobject_cast<QComboBox*>(w))
            value = QString::number(box->currentIndex());
        else if (auto* check = qobject_cast<QCheckBox*>(w))
            value = check->isChecked() ? u"True"_s : u"False"_s;
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            value = edit->text();
        ini.writeString(kTuning, storedKey(w), value);
    }
}

void TPrgTuning::loadOrders() {
    IniFile ini(settingsui::LayoutIniPath());
    const int head = ini.readString(kNakaz, u"HeadContent"_s, u"0"_s).toInt();
    const int footer = ini.readString(kNakaz, u"FooterContent"_s, u"0"_s).toInt();
    setRadioIndex(u"HeadContent"_s, head);
    setRadioIndex(u"FooterContent"_s, footer);
    onContentClicked(true);
    onContentClicked(false);
    setRadioIndex(u"SignPlace"_s, ini.readString(kNakaz, u"SignPlace"_s, u"0"_s).toInt());
    if (head != 0)
        m_headerMemo->setPlainText(settingsui::DecodeLines(ini.readString(kNakaz, u"HeadText"_s)));
    if (footer != 0)
        m_footerMemo->setPlainText(settingsui::DecodeLines(ini.readString(kNakaz, u"FooterText"_s)));
    Control<QLineEdit>(u"HeadFilename"_s)->setText(ini.readString(kNakaz, u"HeadFile"_s));
    Control<QLineEdit>(u"FooterFilename"_s)->setText(ini.readString(kNakaz, u"FooterFile"_s));
    Control<TDateEdit>(u"OrderFromDateEdit"_s)->setDate(ini.readDate(kNakaz, u"FromDate"_s));
    Control<TDateEdit>(u"OrderToDateEdit"_s)->setDate(ini.readDate(kNakaz, u"ToDate"_s));
    QCheckBox* sign = Control<QCheckBox>(u"SignBox"_s);
    sign->setChecked(ini.readString(kNakaz, u"SignBox"_s, QString::fromLatin1(settingsui::kSignBoxDefault)) == u"1"_s);
    findChild<QGroupBox*>(u"SignPlace"_s)->setEnabled(sign->isChecked());
    m_preparedMemo->setPlainText(settingsui::DecodeLines(ini.readString(kNakaz, u"PreparedText"_s)));
    m_settlementMemo->setPlainText(settingsui::DecodeLines(ini.readString(kNakaz, u"SettlementText"_s)));
    m_charges = {settingsui::DecodeLines(ini.readString(kNakaz, u"ChargeVacation"_s)),
                 settingsui::DecodeLines(ini.readString(kNakaz, u"ChargeMissing"_s)),
                 settingsui::DecodeLines(ini.readString(kNakaz, u"ChargePay"_s))};
    if (m_chargeItem->currentIndex() < 0)
        m_chargeItem->setCurrentIndex(0);
    m_loading = true;
    m_chargeMemo->setPlainText(m_charges.value(m_chargeItem->currentIndex()));
    m_loading = false;
}

void TPrgTuning::writeOrders() {
    IniFile ini(settingsui::LayoutIniPath());
    const int head = radioIndex(u"HeadContent"_s);
    const int footer = radioIndex(u"FooterContent"_s);
    if (head == 1)
        ini.writeString(kNakaz, u"HeadText"_s, settingsui::EncodeLines(m_headerMemo->toPlainText()));
    if (footer == 1)
        ini.writeString(kNakaz, u"FooterText"_s, settingsui::EncodeLines(m_footerMemo->toPlainText()));
    ini.writeString(kNakaz, u"HeadFile"_s, Control<QLineEdit>(u"HeadFilename"_s)->text());
    ini.writeString(kNakaz, u"FooterFile"_s, Control<QLineEdit>(u"FooterFilename"_s)->text());
    ini.writeString(kNakaz, u"HeadContent"_s, QString::number(qMax(head, 0)));
    ini.writeString(kNakaz, u"FooterContent"_s, QString::number(qMax(footer, 0)));
    auto dateText = [](const QDate& d) { return d.isValid() ? d.toString(u"dd.MM.yyyy"_s) : QString(); };
    ini.writeString(kNakaz, u"FromDate"_s, dateText(Control<TDateEdit>(u"OrderFromDateEdit"_s)->date()));
    ini.writeString(kNakaz, u"ToDate"_s, dateText(Control<TDateEdit>(u"OrderToDateEdit"_s)->date()));
    ini.writeString(kNakaz, u"SignPlace"_s, QString::number(qMax(radioIndex(u"SignPlace"_s), 0)));
    ini.writeString(kNakaz, u"SignBox"_s, Control<QCheckBox>(u"SignBox"_s)->isChecked() ? u"1"_s : u"0"_s);
    ini.writeString(kNakaz, u"PreparedText"_s, settingsui::EncodeLines(m_preparedMemo->toPlainText()));
    ini.writeString(kNakaz, u"SettlementText"_s, settingsui::EncodeLines(m_settlementMemo->toPlainText()));
    ini.writeString(kNakaz, u"ChargeVacation"_s, settingsui::EncodeLines(m_charges.value(0)));
    ini.writeString(kNakaz, u"ChargeMissing"_s, settingsui::EncodeLines(m_charges.value(1)));
    ini.writeString(kNakaz, u"ChargePay"_s, settingsui::EncodeLines(m_charges.value(2)));
}

void TPrgTuning::loadTemplates() {
    IniFile ini(settingsui::ProgramIniPath());
    m_templatesRead.clear();
    for (const QString& key : m_templateKeys) {
        const QString path = ini.readString(QString::fromLatin1(settingsui::kTemplatesSection), key);
        m_templatesRead << path;
        Control<QLineEdit>(u"e"_s + key)->setText(path);
    }
}

void TPrgTuning::writeTemplates() {
    IniFile ini(settingsui::ProgramIniPath());
    const QString section = QString::fromLatin1(settingsui::kTemplatesSection);
    for (int i = 0; i < m_templateKeys.size(); ++i) {
        const QString text = Control<QLineEdit>(u"e"_s + m_templateKeys.at(i))->text();
        if (text == m_templatesRead.value(i))
            continue;
        if (!text.trimmed().isEmpty())
            ini.writeString(section, m_templateKeys.at(i), text);
        else
            ini.deleteKey(section, m_templateKeys.at(i));
    }
}

void TPrgTuning::onContentClicked(bool header) {
    const QString name = header ? u"HeadContent"_s : u"FooterContent"_s;
    QPlainTextEdit* memo = header ? m_headerMemo : m_footerMemo;
    QLineEdit* file = Control<QLineEdit>(header ? u"HeadFilename"_s : u"FooterFilename"_s);
    const int index = qMax(radioIndex(name), 0);
    memo->setEnabled(index != 2);
    memo->setReadOnly(index != 1);
    file->setEnabled(index == 2);
    if (index == 0) {
        memo->setPlainText(header ? TRegisterState::instance().CurrentInstitutionName : QString());
    } else if (index == 1 && !m_loading) {
        IniFile ini(settingsui::LayoutIniPath());
        memo->setPlainText(settingsui::DecodeLines(ini.readString(kNakaz, header ? u"HeadText"_s : u"FooterText"_s)));
    }
}

void TPrgTuning::resolveFolder(QLineEdit* edit, QLabel* label) {
    if (!edit || !label)
        return;
    const QString program = QDir(workFolder()).absolutePath();
    QString value = edit->text();
    const QString abs = QDir::cleanPath(QDir(program).absoluteFilePath(value));
    if (HasDrive(value) && abs.startsWith(program + u'/'))
        edit->setText(value = abs.mid(program.size() + 1));
    QString resolved;
    if (HasDrive(value)) {
        resolved = value;
        label->hide();
    } else {
        resolved = QDir(program).filePath(value);
        label->setText(QDir::toNativeSeparators(resolved));
        label->show();
    }
    const QString archive = QDir(program).filePath(u"Archiv"_s);
    if (!QDir(resolved).exists() && QDir::cleanPath(resolved) == QDir::cleanPath(archive)) {
        QDir().mkpath(archive); // the default folder itself: made, nothing to replace
    } else if (!QDir(resolved).exists()) {
        ShowWarning(QStringLiteral("Папка \"%1\" не існує, її буде замінено на \"%2\"")
                        .arg(QDir::toNativeSeparators(resolved), QDir::toNativeSeparators(archive)));
        QDir().mkpath(archive);
        edit->setText(u"Archiv"_s);
        label->setText(QDir::toNativeSeparators(QDir(program).filePath(u"Archiv"_s)));
        label->show();
    }
}

void TPrgTuning::chooseFolder(QLineEdit* edit, QLabel* label, const QString& title) {
    const QString program = QDir(workFolder()).absolutePath();
    const QString start = HasDrive(edit->text()) ? edit->text() : QDir(program).filePath(edit->text());
    const QString dir = QFileDialog::getExistingDirectory(this, title, start);
    if (dir.isEmpty())
        return;
    const QString clean = QDir::cleanPath(dir);
    edit->setText(clean.startsWith(program + u'/') ? clean.mid(program.size() + 1) : QDir::toNativeSeparators(clean));
    resolveFolder(edit, label);
}

// --- protected switches

bool TPrgTuning::askCode(settingsui::ProtectedSwitch which) {
    if (settingsui::IsTuningAdministrator())
        return true;
    QString code;
    if (!codeAsker()(&code))
        return false;
    return code == settingsui::AccessCode(which);
}

void TPrgTuning::onProtectedToggled(QCheckBox* box, settingsui::ProtectedSwitch which) {
    if (m_loading || m_guardProtected)
        return;
    const bool on = box->isChecked();
    // Only switching on asks, except for the remote-department mode which asks both ways.
    // Switching the MASTER export off needs no code and is stored at once.
    if (!on && which != settingsui::ProtectedSwitch::RemoteDepartment) {
        if (which == settingsui::ProtectedSwitch::MasterExport)
            TSettings::GetInstance()->SetValue(Ini::vlMasterExport, 0);
        return;
    }
    if (!askCode(which)) {
        m_guardProtected = true;
        box->setChecked(!on);
        m_guardProtected = false;
        if (which == settingsui::ProtectedSwitch::RemoteDepartment) {
            Control<QLineEdit>(u"eWorkstationId"_s)->setEnabled(box->isChecked());
            Control<QPushButton>(u"bWorkstation"_s)->setEnabled(box->isChecked());
        }
        return;
    }
    if (which == settingsui::ProtectedSwitch::MasterExport)
        TSettings::GetInstance()->SetValue(Ini::vlMasterExport, on ? 1 : 0);
}

void TPrgTuning::updateEncryptionBox() {
    QCheckBox* box = Control<QCheckBox>(u"cbEncodeDatabase"_s);
    const bool active = TDatabaseEncryptActivator::HasInstance() && TDatabaseEncryptActivator::Instance().Activated();
    bool local = false, sysdba = false;
    if (mainConnection()) {
        try {
            TDBProperties* p = TDBProperties::GetInstance();
            local = p->IsLocalConnect();
            sysdba = p->IsSysdba();
        } catch (...) {
        }
    }
    if (active && local && sysdba) {
        box->setEnabled(true);
        box->setText(QCoreApplication::translate("vc::TPrgTuning", "Шифрування бази даних"));
        box->setToolTip(QString());
        return;
    }
    box->setEnabled(false);
    if (!active) {
        box->setChecked(false);
        box->setToolTip(QCoreApplication::translate("vc::TPrgTuning", "Шифрування бази даних недоступне: бібліотеку активатора шифрування не знайдено"));
    }
    box->setText(QCoreApplication::translate("vc::TPrgTuning", "Шифрування бази (доступно лише при локальному підключенні)"));
}

// --- show, save, close

void TPrgTuning::LoadSettings() {
    m_loading = true;
    m_loadedOnce = true;
    restoreStored();
    TSettings* settings = TSettings::GetInstance();
    for (const GeneralRow& r : kGeneral) {
        QComboBox* box = Control<QComboBox>(QString::fromUtf16(r.name));
        const QString name = box->objectName();
        if (name == u"RORDER"_s || name == u"ZEBRA"_s)
            box->setCurrentIndex(settings->intValue(r.setting));
        else
            box->setCurrentIndex(settings->boolValue(r.setting) ? 0 : 1);
    }
    const bool conterminal =
        IniFile(workFilePath(u"allow.ini"_s)).readString(u"Tuning"_s, u"AllowConterminalFeatures"_s) == u"1"_s;
    QComboBox* language = Control<QComboBox>(u"cbLanguage"_s);
    language->setVisible(conterminal);
    if (auto* form = qobject_cast<QFormLayout*>(language->parentWidget()->layout()))
        if (QWidget* label = form->labelForField(language))
            label->setVisible(conterminal);
    m_saved = false;
    Control<QCheckBox>(u"Kod10000"_s)->setChecked(AllowSystemCodes);
    Control<QCheckBox>(u"CBOblCode"_s)->setChecked(AllowPrefixedCodes);
    m_kod10000AtShow = AllowSystemCodes;
    m_oblCodeAtShow = AllowPrefixedCodes;
    const bool remoteMode = Control<QCheckBox>(u"cbEnableWorkastation"_s)->isChecked();
    Control<QLineEdit>(u"eWorkstationId"_s)->setEnabled(remoteMode);
    Control<QPushButton>(u"bWorkstation"_s)->setEnabled(remoteMode);

    if (db::Database* database = mainConnection()) {
        m_db = settingsui::ReadDatabaseTuning(*database);
        m_date->setDate(m_db.systemDate);
        Control<QLineEdit>(u"DBEdit7"_s)->setText(m_db.gbakLast.toDateTime().toString(u"dd.MM.yyyy hh:mm"_s));
        Control<QLineEdit>(u"DBEdit8"_s)->setText(m_db.gdbVersion);
        Control<QLineEdit>(u"DBEdit10"_s)->setText(m_db.organization);
        Control<QLineEdit>(u"DBEdit9"_s)->setText(m_db.pib);
        Control<QLineEdit>(u"DBEdit11"_s)->setText(m_db.komentar);
        Control<QLineEdit>(u"pa_obl"_s)->setText(m_db.paObl.toString());
        Control<QLineEdit>(u"pa_nom_u"_s)->setText(m_db.paNomU.toString());
        Control<QCheckBox>(u"cbRegLogMaxCount"_s)->setChecked(m_db.regLog);
        Control<QLineEdit>(u"dbeRegLogMaxCount"_s)->setText(m_db.regLogMaxCount.toString());
    }
    showAuditLogAccess();
    loadOrders();
    if (SettingsStartPage >= 1 && SettingsStartPage < PageCount) {
        m_pages->setCurrentIndex(SettingsStartPage);
        SettingsStartPage = 0;
    } else {
        m_pages->setCurrentIndex(PageGeneral);
    }
    m_defaults->setVisible(m_pages->currentIndex() == PageGeneral);
    updateEncryptionBox();
    bool powerAdmin = false;
    if (mainConnection()) {
        try {
            powerAdmin = TDBProperties::GetInstance()->IsPowerAdmin();
        } catch (...) {
        }
    }
    m_pages->setTabVisible(PageTabs, powerAdmin);
    Control<QCheckBox>(u"cbMaster"_s)->setChecked(settings->intValue(Ini::vlMasterExport) == 1);
    m_loading = false;
}

// The audit log's switch and its largest size are the administrator's: the database refuses
// anyone else's change of them. Another user sees them disabled, the reason in their tool tips,
// rather than typing a change the save then refuses. The size (and its caption) is open to the
// administrator while the switch is ticked.
void TPrgTuning::showAuditLogAccess() {
    const bool administrator = settingsui::IsTuningAdministrator();
    auto* regLog = Control<QCheckBox>(u"cbRegLogMaxCount"_s);
    auto* maxCount = Control<QLineEdit>(u"dbeRegLogMaxCount"_s);
    const QString why = administrator ? QString()
                                      : QCoreApplication::translate("vc::TPrgTuning", "Вмикати й вимикати системний лог і змінювати найбільшу кількість його "
                                                                                      "записів може лише адміністратор (SYSDBA або роль POWERADMIN)");
    regLog->setEnabled(administrator);
    regLog->setToolTip(why);
    maxCount->setEnabled(administrator && regLog->isChecked());
    maxCount->setToolTip(why);
    if (auto* form = qobject_cast<QFormLayout*>(maxCount->parentWidget()->layout()))
        if (QWidget* label = form->labelForField(maxCount)) {
            label->setEnabled(maxCount->isEnabled());
            label->setToolTip(why);
        }
}

bool TPrgTuning::SaveSettings() {
    // A window that was never shown (the database upgrade saves through it) first takes the
    // stored values, so that its initial values never overwrite them.
    if (!m_loadedOnce)
        LoadSettings();
    // 1. The working date.
    const TDateBoxCheck dateCheck = m_date->isWrong() ? TDateBoxCheck::Malformed
                                  : m_date->isEmpty() ? TDateBoxCheck::Malformed
                                                      : TDateBoxCheck::Valid;
    if (dateCheck != TDateBoxCheck::Valid) {
        ShowError(DateBoxCheckMessage(dateCheck));
        return false;
    }
    // 2. The percents.
    for (const char16_t* field : kPercentFields) {
        QLineEdit* edit = Control<QLineEdit>(QString::fromUtf16(field) );
        const settingsui::PercentCheck check = settingsui::CheckPercent(edit->text(), u'.');
        if (check == settingsui::PercentCheck::Ok)
            continue;
        m_pages->setCurrentIndex(PagePayment);
        edit->setFocus();
        ShowError(QString::fromUtf8(check == settingsui::PercentCheck::TooBig ? settingsui::kTooBig
                                                                                : settingsui::kInvalidValue));
        return false;
    }
    for (const char16_t* field : kAmountFields) {
        QLineEdit* edit = Control<QLineEdit>(QString::fromUtf16(field));
        if (settingsui::CheckPercent(edit->text(), u'.') != settingsui::PercentCheck::Invalid)
            continue;
        m_pages->setCurrentIndex(PagePayment);
        edit->setFocus();
        ShowError(QString::fromUtf8(settingsui::kInvalidValue));
        return false;
    }
    // 3. The database rows (an error goes on to the caller; nothing else is written then).
    if (db::Database* database = mainConnection()) {
        settingsui::DatabaseTuning values = m_db;
        values.systemDate = m_date->date();
        values.organization = Control<QLineEdit>(u"DBEdit10"_s)->text();
        values.pib = Control<QLineEdit>(u"DBEdit9"_s)->text();
        values.komentar = Control<QLineEdit>(u"DBEdit11"_s)->text();
        values.regLog = Control<QCheckBox>(u"cbRegLogMaxCount"_s)->isChecked();
        const QString count = Control<QLineEdit>(u"dbeRegLogMaxCount"_s)->text().trimmed();
        values.regLogMaxCount = count.isEmpty() ? QVariant() : QVariant(count.toInt());
        // another administrator's change of the same value is told, and the window stays open
        if (!RunGuarded(this, [&] { settingsui::WriteDatabaseTuning(*database, values, &m_db); }))
            return false;
        m_db = values;
    }
    // 4-6. KeyReg.ini, then the settings are read afresh.
    writeStored();
    TSettings::Destroy();
    SetGridStripeIndex(TSettings::GetInstance()->intValue(Ini::isGridColor));
    GetInstitutionOrderBy(TSettings::GetInstance()->intValue(Ini::isGetUstanSort));
    // 7. The order layout.
    if (isVisible())
        writeOrders();
    // 9. The tariff coefficients.
    closeTariffs(true);
    return true;
}

void TPrgTuning::onOk() {
    if (!SaveSettings())
        return;
    const bool encrypt = TSettings::GetInstance()->boolValue(Ini::isEncrypt);
    if (TDatabaseEncryptActivator::HasInstance() && TDatabaseEncryptActivator::Instance().Activated()) {
        TDatabaseEncryptActivator& activator = TDatabaseEncryptActivator::Instance();
        const bool encrypted = activator.Encrypted();
        if (encrypt && !encrypted) {
            if (AskYesNo(QCoreApplication::translate("vc::TPrgTuning", "Було увімкнено шифрування бази даних.\r\nНа даний час база не шифрована.\r\n"
                                                    "Виконати процедуру шифрування?")))
                activator.Encrypt();
        } else if (!encrypt && encrypted) {
            if (AskYesNo(QCoreApplication::translate("vc::TPrgTuning", "Було вимкнено шифрування бази даних.\r\nНа даний час база шифрована.\r\n"
                                                    "Виконати процедуру розшифрування?")))
                activator.Decrypt();
        }
    }
    m_saved = true;
    writeTemplates();
    accept();
}

void TPrgTuning::done(int r) {
    if (r != QDialog::Accepted)
        closeTariffs(false);
    if (!m_saved) {
        m_guardProtected = true;
        Control<QCheckBox>(u"Kod10000"_s)->setChecked(m_kod10000AtShow);
        Control<QCheckBox>(u"CBOblCode"_s)->setChecked(m_oblCodeAtShow);
        m_guardProtected = false;
    }
    AllowSystemCodes = Control<QCheckBox>(u"Kod10000"_s)->isChecked();
    AllowPrefixedCodes = Control<QCheckBox>(u"CBOblCode"_s)->isChecked();
    TFParentEd::done(r);
}

void TPrgTuning::showEvent(QShowEvent* e) {
    TFParentEd::showEvent(e);
    if (!e->spontaneous())
        LoadSettings();
}

void TPrgTuning::defaultsGeneral() {
    const std::pair<const char16_t*, int> values[] = {
        {u"KADR_START", 1},       {u"MISTO_SELO", 0},        {u"PER_TERMIN_DO", 0},   {u"VER_IDENTNUM", 0},
        {u"AutoFilterFreeStavka", 0}, {u"AutoFilterMedPrac", 0}, {u"PrintGrouping", 0}, {u"DentalInstruction", 0},
        {u"ConsiderManualConfiguration", 1}, {u"ConsiderEducationSpecInF17T1001", 0}, {u"ZVIT_ATTEST", 0},
        {u"RORDER", 0},           {u"UstanRateVerify", 1},   {u"isXP", 0},            {u"isText", 0},
        {u"isNewText", 0},        {u"ZEBRA", 7},             {u"GBAK_BU", 0},         {u"GBAK_AU", 0},
        {u"EtalonQueryBox", 1},   {u"GBack_AImport", 0},     {u"NAKAZ_EDIT", 1},      {u"SHW_COUNT_TRG", 0},
        {u"bVerifyPhone", 1},     {u"VacationByPost", 1},    {u"cbFreeJoinRate", 1},
    };
    for (const auto& [name, index] : values)
        Control<QComboBox>(QString::fromUtf16(name))->setCurrentIndex(index);
}

void TPrgTuning::defaultsPayment() {
    Control<QComboBox>(u"cmbRoundSalaryMethod"_s)->setCurrentIndex(0);
    Control<QComboBox>(u"cmbRoundBonusesMethod"_s)->setCurrentIndex(2);
    Control<QComboBox>(u"cmbVacanciesCalculatingMethod"_s)->setCurrentIndex(0);
    Control<QComboBox>(u"cmb4OthersVacanciesCalculatingMethod"_s)->setCurrentIndex(0);
    const std::pair<const char16_t*, const char16_t*> values[] = {
        {u"eSeniorityBonus3", u"10"},   {u"eSeniorityBonus10", u"20"},  {u"eSeniorityBonus20", u"30"},
        {u"eCategoryBonus2", u"24.1"},  {u"eCategoryBonus1", u"31.9"},  {u"eCategoryBonusH", u"44.9"},
        {u"eCategoryBonus2MainNurse", u"8.7"}, {u"eCategoryBonus1MainNurse", u"18.4"},
        {u"eCategoryBonusHMainNurse", u"28.3"}, {u"eDriverBonus3", u"20"}, {u"eDriverBonus10", u"40"},
        {u"eDriverBonus20", u"60"},
    };
    for (const auto& [name, value] : values)
        Control<QLineEdit>(QString::fromUtf16(name))->setText(QString::fromUtf16(value));
    if (AskYesNo(QCoreApplication::translate("vc::TPrgTuning", "Встановити нові значення мінімальної заробітної плати у посадах штатного розпису?\r\n"
                                            "(Увага! Власноруч відкореговані значення у штатному розписі будуть змінені "
                                            "відповідно типу медперсоналу)"),
                 TMsgDlgBtn::mbNo)) {
        bool ok = false;
        const double midle = Control<QLineEdit>(u"eMinMidleSalary"_s)->text().toDouble(&ok);
        if (ok)
            TSettings::GetInstance()->SetValue(Ini::vlMinMidleSalary, midle);
        const double doctor = Control<QLineEdit>(u"eMinDoctorSalary"_s)->text().toDouble(&ok);
        if (ok)
            TSettings::GetInstance()->SetValue(Ini::vlMinDoctorSalary, doctor);
        if (prgTuningHooks().applyMinSalaryDefaults)
            prgTuningHooks().applyMinSalaryDefaults(this);
    }
}

} // namespace vc

#include "moc_PrgTuning.cpp"
