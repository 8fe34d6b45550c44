#include "dictionaries/ui/MinSalaryWindow.h"

#include "core/db/DataSet.h"
#include "core/db/DataSetModel.h"
#include "core/ui/GridRoutines.h"
#include "core/db/Decimal.h"
#include "core/hooks/MessageDialog.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/settings/ProgramTuning.h"
#include "core/settings/Settings.h"
#include "core/rules/WaitWindow.h"
#include "dictionaries/SalaryGrades.h"
#include "dictionaries/ui/DictionaryWindows.h"
#include "shell/forms/FormStorage.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/mainwindow/Dispatcher.h"

#include <QAction>
#include <QDateEdit>
#include <QHeaderView>
#include <QSplitter>
#include <QTableView>
#include <QToolBar>

namespace vc::dictionaries {

namespace {
QString uMin(const char* t) { return QString::fromUtf8(t); }
} // namespace

const TTableDef& FormDic_MinSalary() {
    static const TTableDef def = [] {
        TTableDef d;
        d.name = QStringLiteral("TFormDic_MinSalary");
        d.editorName = QStringLiteral("TFormDic_MinSalaryEd");
        d.caption = uMin(QT_TRANSLATE_NOOP("TableDef", "Мінімальна заробітна плата. Тарифний список"));
        d.table = QStringLiteral("DIC_MINIMAL_SALARY");
        d.codeField = QStringLiteral("DIC_MINIMAL_SALARY_ID");
        d.nameField.clear();
        d.addRight = TAddRight::Always;
        d.baseSql = QStringLiteral("select * from DIC_MINIMAL_SALARY ");
        d.rangeFormat = QStringLiteral("where (dic_minimal_salary_id>=%D and dic_minimal_salary_id<=%D) ");
        d.orderBy = QStringLiteral("BEGINDATE");
        const char* const from = QT_TRANSLATE_NOOP("TableDef", "Початок дії");
        const char* const minimal = QT_TRANSLATE_NOOP("TableDef", "Мінімальна заробітна плата");
        const char* const calc = QT_TRANSLATE_NOOP("TableDef", "Значення для розрахунку");
        d.columns = {{d.codeField, uMin(QT_TRANSLATE_NOOP("TableDef", "Код")), 60},
                     {QStringLiteral("BEGINDATE"), uMin(from), 100, QStringLiteral("dd.MM.yyyy")},
                     {QStringLiteral("MINIMAL_SALARY"), uMin(minimal), 170, QStringLiteral("2")},
                     {QStringLiteral("MINIMAL_SALARY_CALC"), uMin(calc), 170, QStringLiteral("2")}};
        TFieldDef code = TFieldDef::code(d.codeField, uMin(QT_TRANSLATE_NOOP("TableDef", "Код")), 9);
        code.readOnly = true;
        d.fields = {code, TFieldDef::of(TFieldKind::Date, QStringLiteral("BEGINDATE"), uMin(from), true),
                    TFieldDef::of(TFieldKind::Number, QStringLiteral("MINIMAL_SALARY"),
                                  uMin(QT_TRANSLATE_NOOP("TableDef", "Мінімальна заробітна пл."))),
                    TFieldDef::of(TFieldKind::Number, QStringLiteral("MINIMAL_SALARY_CALC"), uMin(calc))};
        for (int i = 1; i <= 14; ++i)
            d.fields.append(TFieldDef::of(TFieldKind::Number, QStringLiteral("SALARY%1").arg(i), QString::number(i)));
        return d;
    }();
    return def;
}

namespace {
// A number of the editor: Decimal from the database, text or a number from the field.
double amountOf(const QVariant& v, bool* ok) {
    *ok = true;
    if (v.metaType() == QMetaType::fromType<db::Decimal>())
        return v.value<db::Decimal>().toDouble();
    return v.toString().trimmed().toDouble(ok);
}
} // namespace

QString CheckMinimalSalaryAmounts(const QVariant& minimal, QVariant& calc, bool* calcField) {
    *calcField = false;
    bool ok = true;
    const double m = minimal.isValid() ? amountOf(minimal, &ok) : 0;
    if (minimal.isValid() && !ok)
        return QCoreApplication::translate("vc::dictionaries", "Необхідно внести коректне значення мінімальної заробітної плати.");
    if (m == 0)
        return QCoreApplication::translate("vc::dictionaries", "Необхідно внести значення мінімальної заробітної плати.");
    if (m < 0)
        return QCoreApplication::translate("vc::dictionaries", "Значення мінімальної заробітної плати повинно бути більше за нуль.");
    const double c = calc.isValid() ? amountOf(calc, &ok) : 0;
    if (calc.isValid() && !ok) {
        *calcField = true;
        return QCoreApplication::translate("vc::dictionaries", "Необхідно внести коректне значення для розрахунку заробітної плати.");
    }
    if (c < 0) {
        *calcField = true;
        return QCoreApplication::translate("vc::dictionaries", "Значення для розрахунку заробітної плати повинно бути більше за нуль.");
    }
    if (c == 0)
        calc = minimal;
    return {};
}

namespace {
class TMinSalaryEditor : public TTableEditForm {
public:
    using TTableEditForm::TTableEditForm;

protected:
    void PrepareEditor() override {
        if (DataSet().isNull(QStringLiteral("BEGINDATE")) && DataSet().state() != db::DataSetState::Browse)
            DataSet().setValue(QStringLiteral("BEGINDATE"), QDate::currentDate());
    }
    bool CheckRecord() override {
        PostEditors();
        QVariant calc = DataSet().value(QStringLiteral("MINIMAL_SALARY_CALC"));
        bool calcField = false;
        const QString error = CheckMinimalSalaryAmounts(DataSet().value(QStringLiteral("MINIMAL_SALARY")), calc, &calcField);
        if (!error.isEmpty()) {
            if (QWidget* w = Editor(calcField ? QStringLiteral("MINIMAL_SALARY_CALC") : QStringLiteral("MINIMAL_SALARY")))
                w->setFocus();
            ShowError(error);
            return false;
        }
        DataSet().setValue(QStringLiteral("MINIMAL_SALARY_CALC"), calc);
        Binding().load();
        return true;
    }
};
} // namespace

TFormDic_MinSalary::TFormDic_MinSalary(QWidget* parent) : TPeriodListForm(FormDic_MinSalary(), parent) {
    // The tariff grid beside the list, over the same height.
    m_tarifTr = std::make_unique<db::Transaction>(d_s().database(), db::TransactionParams::readOnly());
    m_tarif = std::make_unique<db::DataSet>(d_s().database(), *m_tarifTr);
    m_tarif->setObjectName(QStringLiteral("d_sTarif"));
    m_tarif->setSelectSql(QStringLiteral("select * from dic_tarif order by dic_tarif_id"));
    m_tarifGrid = new QTableView;
    m_tarifGrid->setObjectName(QStringLiteral("RxDBGridTarif"));
    m_tarifGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tarifGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tarifGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tarifGrid->setAlternatingRowColors(true);
    m_tarifGrid->verticalHeader()->hide();
    m_tarifGrid->horizontalHeader()->setStretchLastSection(true);
    m_tarifModel = new db::DataSetModel(m_tarif.get(), this);
    m_tarifModel->setReadOnly(true);
    m_tarifModel->setColumns({db::DataSetColumn(QStringLiteral("DIC_TARIF_ID"), tr("Тарифний розряд"), 110),
                              db::DataSetColumn(QStringLiteral("KOEF"), tr("Тарифний коефіцієнт"), 130),
                              db::DataSetColumn(QStringLiteral("OKLAD"), tr("Розмір посадового окладу"), 150)});
    m_tarifGrid->setModel(m_tarifModel);
    ApplyDescribedColumnWidths(m_tarifGrid);
    if (auto* rows = findChild<QSplitter*>(QStringLiteral("rxSplitter1"))) {
        auto* beside = new QSplitter(Qt::Horizontal);
        beside->setObjectName(QStringLiteral("rxSplitterTarif"));
        beside->setChildrenCollapsible(false);
        beside->addWidget(RxDBGrid1());
        beside->addWidget(m_tarifGrid);
        beside->setStretchFactor(0, 1);
        beside->setStretchFactor(1, 1);
        rows->insertWidget(0, beside);
        rows->setStretchFactor(0, 1);
    }
    // "Код запису": the code column shown or hidden, kept with the window's layout.
    m_codeColumn = new QAction(tr("Код запису"), this);
    m_codeColumn->setObjectName(QStringLiteral("CodeColumnAction"));
    m_codeColumn->setCheckable(true);
    m_codeColumn->setChecked(true);
    connect(m_codeColumn, &QAction::toggled, this, [this](bool on) { RxDBGrid1()->setColumnHidden(0, !on); });
    addAction(m_codeColumn);
    FormStorage1().AddCheckable(m_codeColumn);
    auto* a = new QAction(tr("Розрахунок окладів"), this);
    a->setObjectName(QStringLiteral("CalcSalaryAction"));
    connect(a, &QAction::triggered, this, [this] { RunGuarded(this, [this] { RecalculateSalaries(); }); });
    addAction(a);
    if (auto* bar = findChild<QToolBar*>()) {
        bar->addAction(m_codeColumn);
        bar->addAction(a);
    }
}

void TFormDic_MinSalary::AddFilterConditions(TFilterStatement& st) const {
    AddPeriodConditions(st, QStringLiteral("BEGINDATE"));
}

void TFormDic_MinSalary::ClearFilterControls() {
    const QSignalBlocker b1(DateFrom()), b2(DateTo());
    ClearPeriod();
    db::RunInTransaction(
        d_s().database(), [&](db::Transaction& tr) { StartAtRowInForce(tr, "DIC_MINIMAL_SALARY"); },
        db::TransactionParams::readOnly());
}

TFormDic_MinSalary::~TFormDic_MinSalary() {
    m_tarifGrid->setModel(nullptr);
    m_tarif->close();
    if (m_tarifTr->isActive())
        m_tarifTr->commit();
}

void TFormDic_MinSalary::reloadTariffs() {
    const QVariant grade = m_tarif->isOpen() && !m_tarif->isEmpty() ? m_tarif->value(QStringLiteral("DIC_TARIF_ID")) : QVariant();
    m_tarif->close();
    if (m_tarifTr->isActive())
        m_tarifTr->commit();
    m_tarifTr->start();
    m_tarif->open();
    if (grade.isValid())
        m_tarif->locate(QStringList{QStringLiteral("DIC_TARIF_ID")}, QVariantList{grade});
    const int row = m_tarif->currentRow();
    if (row >= 0)
        m_tarifGrid->selectRow(row);
}

void TFormDic_MinSalary::PrintGrid() {
    if (m_tarifGrid->hasFocus()) {
        ExportGridToOffice(m_tarif.get(), m_tarifGrid, 0);
        return;
    }
    TTableListForm::PrintGrid();
}

void TFormDic_MinSalary::showEvent(QShowEvent* e) {
    TPeriodListForm::showEvent(e);
    RxDBGrid1()->setColumnHidden(0, !m_codeColumn->isChecked());
    if (!m_tarif->isOpen())
        RunGuarded(this, [this] { reloadTariffs(); });
}

TTableEditForm* TFormDic_MinSalary::CreateEditor() { return new TMinSalaryEditor(Def(), d_s(), Context(), this); }

bool TFormDic_MinSalary::RecalculateSalaries() {
    db::DataSet& ds = d_s();
    if (!ds.isOpen() || ds.isEmpty())
        return false;
    bool ok = false;
    const QString minimal = QString::number(amountOf(ds.value(QStringLiteral("MINIMAL_SALARY")), &ok), 'f', 2);
    const QString calc = QString::number(amountOf(ds.value(QStringLiteral("MINIMAL_SALARY_CALC")), &ok), 'f', 2);
    if (!AskYesNo(tr("Перерахувати посадові оклади в тарифній сітці?\r\nМінімальна заробітна плата: ") + minimal +
                  tr(" грн.\r\n") + tr("Значення для розрахунку: ") + calc + tr(" грн.\r\n")))
        return false;
    if (ds.isNull(QStringLiteral("MINIMAL_SALARY"))) {
        ShowError(tr("Заповніть мінімальну заробітну плату."));
        return false;
    }
    if (ds.isNull(QStringLiteral("MINIMAL_SALARY_CALC"))) {
        ShowError(tr("Заповніть значення для розрахунку."));
        return false;
    }
    {
        // The wait window with one gauge over the grades while the grid is recalculated.
        constexpr quint8 kWaitTag = 91;
        WaitWindowScope hold(kWaitTag);
        IWaitWindow* wait = WaitWindow();
        if (wait)
            wait->setProgressCount(1);
        RecalculateTariffGrid(ds.database(), ds.asInt(QStringLiteral("DIC_MINIMAL_SALARY_ID")),
                              TSettings::GetInstance()->intValue(TIniSetting::vlRoundSalaryMethod),
                              [wait](int done, int count) {
                                  if (!wait)
                                      return;
                                  if (done == 1)
                                      wait->setProgressParams(1, 0, count);
                                  wait->setProgress(1, done);
                              });
    }
    reloadTariffs();
    ShowInfo(tr("Перерахунок виконано успішно."));
    return true;
}

void TFormDic_MinSalary::ShowDictionary() {
    TFormDic_MinSalary list(TCommandDispatcher::instance().OwnerWindow());
    list.exec();
}

} // namespace vc::dictionaries

#include "moc_MinSalaryWindow.cpp"
