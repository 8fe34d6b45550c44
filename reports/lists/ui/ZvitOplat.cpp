#include "reports/lists/ui/ZvitOplat.h"

#include "core/connection/MainConnection.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/Money.h"
#include "office/export/SuiteChoice.h"
#include "reports/lists/ui/ReportGrids.h"
#include "reports/lists/ui/WindowKeys.h"
#include "reports/output/ReportQuery.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/pickers/WorkerSelect.h"
#include "shell/widgets/DateEdit.h"
#include "shell/widgets/WaitForm.h"
#include "staff/payments/PaymentByCategoryPrint.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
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
#include <QToolButton>
#include <QVBoxLayout>

namespace vc::lists {

namespace {

const char* const kPayCtx = "vc::lists::TZvitOplat";
const char* const kYes = QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "так");
const char* const kNo = QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "ні");

// The option lists of the tariff list, in the order they stand; `keys` marks the lists that keep
// Esc and Enter to themselves while they are dropped down.
struct OptionSpec {
    const char* name;
    const char* label;
    QList<const char*> items; // empty: "так", "ні"
    int chosen;               // -1: none
    bool keys;
};

const QList<OptionSpec>& optionSpecs()
{
    static const QList<OptionSpec> specs = {
        {"cmbSalaryIncreasesCalculatingMethod", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "Розрах. оклада та підвищ.:"),
         {QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "значення та підсумки на повну ставку"),
          QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "на зайняту ставку"),
          QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "на повну ставку з підсумками по зайнятим")},
         1, true},
        {"cmbSurchargesPerksCalculatingMethod", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "Розрах. доплат та надбав.:"),
         {QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "на повну ставку"), QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "на зайняту ставку")},
         1, true},
        {"SortTypeComboBox", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "Сортувати за:"),
         {QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "типом мед.перс., тип. перс., номером рядка"),
          QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "номером рядка у штатному розписі")},
         0, false},
        {"cmbCombineDualJobholder", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "Об'єднувати сумісників на одній посаді"), {}, 0, true},
        {"cmbSummaByTypeOfPayment", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "Друкувати підсумки за видами оплат"), {}, 0, true},
        {"cmbisAllTypesOfJoin", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "Враховувати всі види сумісництв"), {}, 0, true},
        {"ComboBox2", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "Формувати підсумки"), {}, 0, false},
        {"SummaryFormTypeBox", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "Групувати за:"),
         {QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "за типом медперсоналу"),
          QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "за типом медперс. та спеціалісти з вищою немедичною освітою"),
          QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "за типом медперс. та професіонали, фахівці та інш."),
          QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "за типом медперс. та інші спеціалісти з вищою освітою"), ""},
         -1, false},
        {"IncrasePrecentBox", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "Відображення значень підвищень:"),
         {QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "сума підвищення"), QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "відсоток"),
          QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "відсоток зі значенням")},
         -1, false},
        {"cmbPrintChiefPersentInPost", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "Друкувати відсоток від окладу гол.лікаря в графі з посадою"), {}, 1, true},
        {"cmbPrintChiefPersent", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "Друкувати відсоток від окладу гол.лікаря в графі тариф.розр."), {}, 1, true},
        {"cmbPrintResultsOnDifferentSheets", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "Друкувати підсумки на різних аркушах"), {}, 0, true},
        {"cmbPrintOnEachPage", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "Друкувати на кожній сторінці:"),
         {"", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "шапку"), QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "номери стовпців")},
         2, true},
        {"FullPibBox", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "Друкувати Прізвище Ім'я По-батькові"),
         {QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "повне"), QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "скорочено")},
         0, false},
        {"cmbSubdivisionPageBreak", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "Друкувати підрозділи на різних сторінках"), {}, 1, false},
        {"cmbDuplicateJobTitles", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "Виводити назви посад для всіх рядків"), {}, 0, true},
        {"cmbFinalTermin", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "Враховувати кінцевий термін працевлаштування"), {}, 1, false},
        {"cmbAddPayment", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "Враховувати додаткові доплати"), {}, 1, false},
        {"cmbDiffPayment", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "Виводити доплату до мінімальної заробітної плати"), {}, 1, false},
        {"cmbDiffExtPayment", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "Виводити доплату до заробітної плати"), {}, 1, false},
    };
    return specs;
}

// The tariff list's grid: the builder's column and the title, in the grid's order.
const TGridColumn kTariffColumns[] = {
    {"PRIORITET", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "№")},
    {"NAZVA_POS", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "Назва структурного підрозділу, посада")},
    {"KATEG_NAZVA", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "Катег.")},
    {"PIB", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "Прізвище, ім'я, по батькові")},
    {"DIC_TARIF_ID", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "Тариф. розр.")},
    {"OKLAD_SHTAT", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "Оклад")},
    {"P1", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "Підв.за квал.")},
    {"P2", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "Підв.за оператив.")},
    {"P3", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "Підв.за дипл.")},
    {"P4", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "Інші підв.")},
    {"P5", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "Підв.за шкідл.")},
    {"P6", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "Інші підв.")},
    {"OKLAD_ALL", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "Оклад з підвищ.")},
    {"STAVKA_OSN", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "За осн.пос.")},
    {"STAVKA_SOVM", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "За сумісн.")},
    {"D1", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "Доплати...")},
    {"D_VIDS", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "Допл.відс.")},
    {"D_ABS", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "Допл.абс.")},
    {"N1", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "Надбавки...")},
    {"N_VIDS", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "Надб.відс.")},
    {"N_ABS", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "Надб.абс.")},
    {"OKLAD_DIFF", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "Доплата до МЗП")},
    {"OKLAD_DIFFEXT", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "Допалата лікарям")},
    {"OKLAD_DIFFEXT2", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "Доплата середнім")},
    {"FOND", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "Фонд")},
    {"NOM_PP", QT_TRANSLATE_NOOP("vc::lists::TZvitOplat", "№ п/п")},
    {"NIGHT", ""},
};
constexpr int kFirstIncrease = 6;   // P1..P6, or their percents
constexpr int kDiffColumn = 21;
constexpr int kNomPpColumn = 25;
constexpr int kNightColumn = 26;
const int kWorkerRole = Qt::UserRole + 1;

QString unquoted(QString file)
{
    file = file.trimmed();
    if (file.size() >= 2 && file.startsWith(u'"') && file.endsWith(u'"'))
        file = file.mid(1, file.size() - 2);
    return file;
}

// A file field with its "..." button; a chosen name comes without surrounding quotes.
QWidget* fileField(QLineEdit* edit, QWidget* owner)
{
    auto* box = new QWidget;
    auto* l = new QHBoxLayout(box);
    l->setContentsMargins(0, 0, 0, 0);
    auto* pick = new QToolButton;
    pick->setText(QStringLiteral("..."));
    l->addWidget(edit, 1);
    l->addWidget(pick);
    QObject::connect(pick, &QToolButton::clicked, owner, [edit, owner] {
        const QString file = QFileDialog::getOpenFileName(
            owner, QString(), edit->text(), QCoreApplication::translate("vc::lists::TZvitOplat", "Файли електронних таблиць (*.xls *.xlsx *.ods *.fods)"));
        if (!file.isEmpty())
            edit->setText(unquoted(file));
    });
    QObject::connect(edit, &QLineEdit::editingFinished, owner, [edit] { edit->setText(unquoted(edit->text())); });
    return box;
}

} // namespace

TZvitOplat::TZvitOplat(QWidget* parent) : TReportConditionsForm(parent)
{
    setObjectName(QStringLiteral("TZvitOplat"));
    setWindowTitle(tr("Звіти з оплати праці"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    auto* top = new QVBoxLayout(this);
    m_pages = new QTabWidget;
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    top->addWidget(m_pages);
    m_pages->addTab(conditionsPage(), tr("Умови звіту"));

    m_tariffTab = new QWidget;
    m_tariffTab->setObjectName(QStringLiteral("TabSheet2"));
    auto* tariffPrint = new QPushButton(tr("Тарифікаційний список"));
    tariffPrint->setObjectName(QStringLiteral("SpeedButton4"));
    connect(tariffPrint, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { PrintTariffList(); }); });
    m_tariffGrid = new QTableWidget;
    setUpGrid(m_tariffGrid, "RxDBGrid1");
    setColumns(m_tariffGrid, kPayCtx, std::begin(kTariffColumns), std::end(kTariffColumns));
    for (int c : {kDiffColumn, kDiffColumn + 1, kDiffColumn + 2, kNomPpColumn, kNightColumn})
        m_tariffGrid->setColumnHidden(c, true);
    connect(m_tariffGrid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { openRowCard(row); });
    resultPage(m_tariffTab, "SpeedButton1", [this] { printShownGrid(); }, {tariffPrint}, m_tariffGrid);
    m_pages->addTab(m_tariffTab, tr("Тарифікаційний список"));
    m_pages->setTabVisible(1, false);

    m_gradeTab = new QWidget;
    m_gradeTab->setObjectName(QStringLiteral("TabSheet3"));
    auto* gradePrint = new QPushButton(tr(" Звід за тарифним розрядом "));
    gradePrint->setObjectName(QStringLiteral("SpeedButton7"));
    connect(gradePrint, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { PrintGradeSummary(); }); });
    m_grid = new QTableWidget(0, 3);
    setUpGrid(m_grid, "RxDBGrid2");
    m_grid->setHorizontalHeaderLabels({tr("Тариф. розр."), tr("Фонд"), tr("Ставок")});
    for (int c = 0; c < 3; ++c)
        m_grid->horizontalHeaderItem(c)->setData(Qt::UserRole, QStringList{"tarif", "salary", "rate"}[c]);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    resultPage(m_gradeTab, "SpeedButton3", [this] { printShownGrid(); }, {gradePrint}, m_grid);
    m_pages->addTab(m_gradeTab, tr(" Звід за тарифним розрядом "));
    m_pages->setTabVisible(2, false);
    resize(1240, 700);
}

QWidget* TZvitOplat::conditionsPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet1"));
    auto* l = new QVBoxLayout(page);

    auto* head = new QHBoxLayout;
    auto* conditions = new QFormLayout;
    conditions->addRow(tr("Назва закладу"), institutionPicker());
    conditions->addRow(tr("Підрозділ"), subdivisionPicker(-1));
    m_payment = new QComboBox;
    m_payment->setObjectName(QStringLiteral("cbOpl"));
    m_payment->setMinimumContentsLength(30);
    m_payment->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* resetPayment = new QPushButton(tr("Скинути"));
    resetPayment->setObjectName(QStringLiteral("sbCancelOpl"));
    connect(resetPayment, &QPushButton::clicked, this, [this] { m_payment->setCurrentIndex(0); });
    auto* paymentRow = new QHBoxLayout;
    paymentRow->addWidget(m_payment, 1);
    paymentRow->addWidget(resetPayment);
    conditions->addRow(tr("Вид оплати"), paymentRow);
    m_budget = new QComboBox;
    m_budget->setObjectName(QStringLiteral("ComboBox1"));
    m_budget->addItems({QStringLiteral("-"), tr("бюджет"), tr("госпрозрахунок")});
    conditions->addRow(tr("Бюджет/госпрозрах."), m_budget);
    conditions->addRow(tr("Дата звіту"), m_reportDate);
    head->addLayout(conditions, 3);

    auto* grades = new QGroupBox(tr(" Звід за тарифним розрядом "));
    {
        auto* g = new QVBoxLayout(grades);
        g->addStretch();
        auto* build = new QPushButton(tr("Сформувати"));
        build->setObjectName(QStringLiteral("BuildGrades"));
        build->setToolTip(QStringLiteral("F2"));
        connect(build, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { BuildGradeSummary(); }); });
        auto* cancel = new QPushButton(tr("Скасувати"));
        cancel->setObjectName(QStringLiteral("BitBtn1"));
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(build);
        buttons->addWidget(cancel);
        g->addLayout(buttons);
    }
    head->addWidget(grades, 1);
    l->addLayout(head);

    auto* tariff = new QGroupBox(tr(" Тарифікаційний список "));
    tariff->setObjectName(QStringLiteral("TariffGroup"));
    auto* grid = new QGridLayout(tariff);
    m_numberBySubdivision = new QCheckBox(tr("Нумерація по підрозділам"));
    m_numberBySubdivision->setObjectName(QStringLiteral("CheckBox4"));
    grid->addWidget(m_numberBySubdivision, 0, 0, 1, 2);
    m_minimumWage = new QCheckBox(tr("Використовувати довідник мінімальної заробітної плати"));
    m_minimumWage->setObjectName(QStringLiteral("CheckBox1"));
    grid->addWidget(m_minimumWage, 0, 2, 1, 2);
    const QList<OptionSpec>& specs = optionSpecs();
    const int half = int(specs.size() + 1) / 2;
    for (int i = 0; i < specs.size(); ++i) {
        const OptionSpec& s = specs[i];
        auto* combo = new QComboBox;
        combo->setObjectName(QLatin1String(s.name));
        if (s.items.isEmpty())
            combo->addItems({QCoreApplication::translate(kPayCtx, kYes), QCoreApplication::translate(kPayCtx, kNo)});
        for (const char* item : s.items)
            combo->addItem(*item ? QCoreApplication::translate(kPayCtx, item) : QString());
        combo->setCurrentIndex(s.chosen);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(12);
        auto* label = new QLabel(QCoreApplication::translate(kPayCtx, s.label));
        label->setWordWrap(true);
        label->setBuddy(combo);
        const int row = 1 + i % half, col = i < half ? 0 : 2;
        grid->addWidget(label, row, col);
        grid->addWidget(combo, row, col + 1);
    }
    const int below = 1 + half;
    auto kinds = [&](const char* panel, const QString& caption, QRadioButton** buttons, const char* const names[3],
                     const QStringList& texts, QLineEdit*& file, const char* fileName, int row) {
        auto* box = new QWidget;
        box->setObjectName(QLatin1String(panel));
        auto* h = new QHBoxLayout(box);
        h->setContentsMargins(0, 0, 0, 0);
        auto* group = new QButtonGroup(box);
        for (int k = 0; k < 3; ++k) {
            buttons[k] = new QRadioButton(texts[k]);
            buttons[k]->setObjectName(QLatin1String(names[k]));
            group->addButton(buttons[k]);
            h->addWidget(buttons[k]);
        }
        buttons[0]->setChecked(true);
        file = new QLineEdit;
        file->setObjectName(QLatin1String(fileName));
        h->addWidget(fileField(file, this), 1);
        grid->addWidget(new QLabel(caption), row, 0);
        grid->addWidget(box, row, 1, 1, 3);
    };
    static const char* const headNames[3] = {"rbEmptyHead", "rbStdHead", "rbFileHead"};
    static const char* const endNames[3] = {"rbEmptyEnd", "rbStdEnd", "rbFileEnd"};
    kinds("Panel5", tr("Шапка звіту"), m_headKind, headNames, {tr("пуста"), tr("стандартна"), tr("з файлу")}, m_headFile,
          "FilenameEditHead", below);
    kinds("Panel6", tr("Підпис звіту"), m_endKind, endNames, {tr("пустий"), tr("стандартний"), tr("з файлу")}, m_endFile,
          "FilenameEditEnd", below + 1);
    auto* build = new QPushButton(tr("Сформувати"));
    build->setObjectName(QStringLiteral("Button2"));
    build->setToolTip(QStringLiteral("F2"));
    connect(build, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { BuildTariffList(); }); });
    auto* cancel = new QPushButton(tr("Скасувати"));
    cancel->setObjectName(QStringLiteral("TariffCancel"));
    cancel->setToolTip(QStringLiteral("Esc"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(build);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, below + 2, 0, 1, 4);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(2, 3);
    l->addWidget(tariff, 1);
    fillPaymentKinds();
    return page;
}

void TZvitOplat::fillPaymentKinds()
{
    m_payment->clear();
    m_payment->addItem(QString(), -1);
    db::Database* database = mainConnection();
    if (!database)
        return;
    RunGuarded(this, [&] {
        reports::ReadEachRow(*database, QStringLiteral("select dic_opl_id, nazva from dic_opl order by dic_opl_id"), {},
                             [&](const db::Query& q) { m_payment->addItem(q.value(1).toString().trimmed(), q.value(0)); });
    });
}

QComboBox* TZvitOplat::option(const char* name) const { return findChild<QComboBox*>(QLatin1String(name)); }

bool TZvitOplat::optionYes(const char* name) const { return option(name)->currentIndex() == 0; }

staff::TPaymentReport TZvitOplat::TariffBuilder() const
{
    using namespace staff;
    TPaymentReport r(TPaymentReportType::prtTariff);
    r.Calculate = m_minimumWage->isChecked();
    r.ReportDate = m_reportDate->date();
    r.OnePostName = !optionYes("cmbDuplicateJobTitles");
    r.NumberBySubdivision = m_numberBySubdivision->isChecked();
    r.AllPostType = optionYes("cmbisAllTypesOfJoin");
    r.AllowanceAndSurchargeOnRate = option("cmbSurchargesPerksCalculatingMethod")->currentIndex() == 1;
    const int salary = option("cmbSalaryIncreasesCalculatingMethod")->currentIndex();
    r.SalaryAndIncreaseSummaryOnRate = salary == 2;
    r.SalaryAndIncreaseOnRate = salary == 1;
    r.Subdivision.Institution = m_institution;
    r.Subdivision.Subdivision = m_subdivision->currentData().toInt();
    r.SummaryByPayment = optionYes("cmbSummaByTypeOfPayment");
    const int increases = option("IncrasePrecentBox")->currentIndex();
    r.ShowIncreasePercent = increases == 1 || increases == 2;
    r.ShowIncreasePercentWithValue = increases == 2;
    r.SortType = std::max(0, option("SortTypeComboBox")->currentIndex());
    r.UseFinalTerm = optionYes("cmbFinalTermin");
    switch (option("SummaryFormTypeBox")->currentIndex()) {
    case 1: r.SetSummaryMode(TSummaryMode::smByMedType); break;
    case 2: r.SetSummaryMode(TSummaryMode::smByMedTypeWithProf); break;
    case 3: r.SetSummaryMode(TSummaryMode::smByMedTypeWithHighEducation); break;
    default: r.SetSummaryMode(TSummaryMode::smCommon); break;
    }
    r.CommonSummary = optionYes("ComboBox2");
    r.FullName = option("FullPibBox")->currentIndex() == 0;
    r.PercentInPost = optionYes("cmbPrintChiefPersentInPost");
    r.PercentInTariff = optionYes("cmbPrintChiefPersent");
    r.BudgetType = m_budget->currentIndex() == 1   ? TBudgetType::btBudget
                   : m_budget->currentIndex() == 2 ? TBudgetType::btCostAccounting
                                                   : TBudgetType::btNone;
    r.CalcAddPayment = optionYes("cmbAddPayment");
    r.DiffPayment = optionYes("cmbDiffPayment");
    r.DiffExtPayment = optionYes("cmbDiffExtPayment");
    r.SelectedPayment = m_payment->currentData().isValid() ? m_payment->currentData().toInt() : -1;
    return r;
}

staff::TTariffListPrintOptions TZvitOplat::TariffPrintOptions() const
{
    staff::TTariffListPrintOptions o;
    for (int k = 0; k < 3; ++k) {
        if (m_headKind[k]->isChecked())
            o.head = k;
        if (m_endKind[k]->isChecked())
            o.end = k;
    }
    o.headFile = unquoted(m_headFile->text());
    o.endFile = unquoted(m_endFile->text());
    o.institutionName = m_institutionName;
    o.summaryApart = optionYes("cmbPrintResultsOnDifferentSheets");
    o.summaryPlainGroups = option("SummaryFormTypeBox")->currentIndex() == 0;
    o.eachPage = std::max(0, option("cmbPrintOnEachPage")->currentIndex());
    o.subdivisionPages = optionYes("cmbSubdivisionPageBreak");
    return o;
}

bool TZvitOplat::BuildTariffList()
{
    m_pages->setTabVisible(1, false);
    if (!conditionsGiven())
        return false;
    staff::TPaymentReport builder = TariffBuilder();
    TWaitForm* wait = TWaitForm::Instance();
    wait->Show();
    QList<staff::TReportRow> rows;
    try {
        rows = builder.Execute();
    } catch (...) {
        wait->Close();
        throw;
    }
    wait->Close();
    m_tariffRows = rows;
    // the increases as amounts or as the texts of their percents
    const bool percents = builder.ShowIncreasePercent;
    for (int i = 0; i < 6; ++i) {
        const QString field = QStringLiteral("P%1").arg(i + 1) + (percents ? QStringLiteral("_VIDS") : QString());
        m_tariffGrid->horizontalHeaderItem(kFirstIncrease + i)->setData(Qt::UserRole, field);
    }
    m_tariffGrid->setColumnHidden(kDiffColumn, !builder.DiffPayment);
    m_tariffGrid->setColumnHidden(kDiffColumn + 1, !builder.DiffExtPayment);
    m_tariffGrid->setColumnHidden(kDiffColumn + 2, !builder.DiffExtPayment);
    showTariffRows();
    m_pages->setTabVisible(1, true);
    m_pages->setCurrentWidget(m_tariffTab);
    return true;
}

void TZvitOplat::showTariffRows()
{
    m_tariffGrid->setUpdatesEnabled(false);
    m_tariffGrid->setRowCount(int(m_tariffRows.size()));
    m_printColumns.clear();
    m_printCaptions.clear();
    for (int c = 0; c < m_tariffGrid->columnCount(); ++c)
        if (!m_tariffGrid->isColumnHidden(c)) {
            m_printColumns << m_tariffGrid->horizontalHeaderItem(c)->data(Qt::UserRole).toString();
            m_printCaptions << m_tariffGrid->horizontalHeaderItem(c)->text();
        }
    for (int r = 0; r < m_tariffRows.size(); ++r) {
        const staff::TReportRow& row = m_tariffRows[r];
        const bool bold = staff::IsTariffListBoldRow(row);
        for (int c = 0; c < m_tariffGrid->columnCount(); ++c) {
            const QString field = m_tariffGrid->horizontalHeaderItem(c)->data(Qt::UserRole).toString();
            QVariant v;
            if (row.text.contains(field))
                v = row.text.value(field);
            else if (row.value.contains(field))
                v = RoundDecimal(row.value.value(field), 2).toDouble();
            QTableWidgetItem* item = cell(v, field, bold);
            if (c == 0)
                item->setData(kWorkerRole, row.text.value(QStringLiteral("REG_KADR_PD_ID")).toInt());
            m_tariffGrid->setItem(r, c, item);
        }
    }
    m_tariffGrid->setUpdatesEnabled(true);
    if (!m_tariffRows.isEmpty())
        m_tariffGrid->setCurrentCell(0, 1);
    fitColumns(m_tariffGrid);
}

void TZvitOplat::PrintTariffList()
{
    if (m_tariffRows.isEmpty())
        return;
    const int suite = ChooseExportApplication();
    if (suite == 0)
        return;
    const int row = m_tariffGrid->currentRow();
    TWaitForm* wait = TWaitForm::Instance();
    wait->Show();
    printTold([&] {
        // the wait window goes before a failure is told
        struct Closing {
            TWaitForm* wait;
            ~Closing() { wait->Close(); }
        } closing{wait};
        return staff::PrintTariffList(m_tariffRows, m_printColumns, m_printCaptions, TariffPrintOptions(), suite);
    });
    if (row >= 0)
        m_tariffGrid->setCurrentCell(row, std::max(0, m_tariffGrid->currentColumn()));
}

void TZvitOplat::openRowCard(int row)
{
    const QTableWidgetItem* item = m_tariffGrid->item(row, 0);
    const int worker = item ? item->data(kWorkerRole).toInt() : 0;
    if (worker <= 0)
        return;
    TWorkerKey key;
    key.Institution = m_institution;
    key.Worker = worker;
    OpenWorkerCardThroughOpener(key, this);
}

bool TZvitOplat::BuildGradeSummary()
{
    if (!conditionsGiven())
        return false;
    TWaitForm* wait = TWaitForm::Instance();
    wait->SetProgressCount(4);
    wait->SetProgressParams(1, 0, 1);
    wait->Show();
    staff::TGradeFundResult result;
    runWithProgress(wait, [&](const std::function<bool(int, int)>& progress) {
        result = staff::PaymentByCategory(m_institution, m_subdivision->currentData().toInt(), m_reportDate->date(), progress);
    });
    if (result.Cancelled)
        return false;
    m_result = result;
    m_built = true;
    m_grid->setRowCount(int(m_result.Grades.size()));
    for (int r = 0; r < m_result.Grades.size(); ++r) {
        const staff::TGradeFund& g = m_result.Grades[r];
        m_grid->setItem(r, 0, cell(g.Grade > 0 ? QVariant(g.Grade) : QVariant(), QStringLiteral("tarif"), false));
        m_grid->setItem(r, 1, cell(g.Fund.toDouble(), QStringLiteral("salary"), false));
        m_grid->setItem(r, 2, cell(g.Rates.toDouble(), QStringLiteral("rate"), false));
    }
    m_pages->setTabVisible(2, true);
    m_pages->setCurrentWidget(m_gradeTab);
    return true;
}

void TZvitOplat::PrintGradeSummary()
{
    if (!m_built && !BuildGradeSummary())
        return;
    const int suite = ChooseExportApplication();
    if (suite != 0)
        printTold([&] { return staff::PrintPaymentByCategory(m_result, m_institutionName, suite); });
}

bool TZvitOplat::printShownGrid()
{
    QTableWidget* grid = m_pages->currentWidget() == m_tariffTab ? m_tariffGrid
                         : m_pages->currentWidget() == m_gradeTab ? m_grid
                                                                  : nullptr;
    if (!grid || grid->rowCount() == 0)
        return false;
    TMemoryGrid data = memoryGrid(grid);
    const int row = grid->currentRow();
    const bool done = ExportGridToSpreadsheet(data, nullptr, grid == m_tariffGrid ? 85 : 86, tr("Звіт"));
    if (row >= 0)
        grid->setCurrentCell(row, std::max(0, grid->currentColumn()));
    return done;
}

void TZvitOplat::keyPressEvent(QKeyEvent* e)
{
    QWidget* page = m_pages->currentWidget();
    if (RunWindowKey(this, e,
                     {{Qt::Key_F2, Qt::NoModifier,
                       [&] {
                           if (page == m_pages->widget(0))
                               BuildTariffList();
                       }},
                      {Qt::Key_F11, Qt::NoModifier, [&] {
                           if (page == m_tariffTab || page == m_gradeTab)
                               printShownGrid();
                       }}}))
        return;
    if (enterOpensRow(e, m_tariffGrid, [this](int row) { openRowCard(row); }) || enterMovesOn(e))
        return;
    TReportConditionsForm::keyPressEvent(e);
}

} // namespace vc::lists

#include "moc_ZvitOplat.cpp"
