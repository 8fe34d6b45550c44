#include "staff/ui/ChangeStatementContent.h"

#include "core/db/DataSet.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/Dates.h"
#include "core/rules/Lookups.h"
#include "core/rules/Money.h"
#include "core/ui/ControlRoutines.h"
#include "core/ui/DateBoxChecks.h"
#include "core/ui/GridRoutines.h"
#include "office/export/SuiteChoice.h"
#include "shell/forms/RegisterBars.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/widgets/DateEdit.h"
#include "staff/StaffSql.h"
#include "staff/ui/StaffRowPicker.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vc::staff {

namespace {

db::Decimal decimalField(const QVariant& v)
{
    if (v.metaType() == QMetaType::fromType<db::Decimal>())
        return v.value<db::Decimal>();
    return isNullValue(v) ? db::Decimal() : DecimalOf(v.toDouble(), 3);
}

} // namespace

TFormReg_Shtat_Zam::TFormReg_Shtat_Zam(db::Database& database, const TInstitutionKey& institution, int statementId,
                                       const QString& number, const QString& dateText, int rowId, QWidget* parent)
    : TChangeListForm(database, parent), m_institution(institution), m_statementId(statementId), m_number(number),
      m_dateText(dateText), m_rowId(rowId)
{
    setObjectName(QStringLiteral("TFormReg_Shtat_Zam"));
    auto* top = new QVBoxLayout(this);
    auto* menu = new QMenuBar;
    top->setMenuBar(menu);

    addListCommands({[this] { EditZ(); }, [this] { NewZ(); }, [this] { CopyZ(); }, [this] { EditZ(); },
                     [this] { DeleteZ(); }});
    QAction* print = addCommand(tr("Друк відомості замін"), "ZamPrnA", {}, [this] { ZamPrnA(); });
    print->setToolTip(tr("Друк документу  відомість замін штатного розпису"));
    m_gridEnter = [this] { EditZ(); };

    addEditMenu(menu);
    AddBarMenu(menu, tr("Документи"), QStringLiteral("DocumentsMenu"), {Action(QStringLiteral("PrintZ")), print});
    addViewCommands(AddBarMenu(menu, tr("Вид"), QStringLiteral("ViewMenu"), {}));

    auto* filters = new QGridLayout;
    makeDateRange();
    m_post = new QLineEdit;
    m_post->setObjectName(QStringLiteral("PostEdit"));
    m_post->setMaxLength(140);
    connect(m_post, &QLineEdit::textEdited, this, [this] { autoFilter(); });
    m_subdivision = new QComboBox;
    m_subdivision->setObjectName(QStringLiteral("SubdivisionCombo"));
    m_subdivision->setMinimumContentsLength(24);
    m_subdivision->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    connect(m_subdivision, &QComboBox::currentTextChanged, this, [this] { autoFilter(); });
    addDateRangeRow(filters, 0, tr("Дата"));
    filters->addWidget(new QLabel(tr("Назва пос. в шт.р.")), 1, 0);
    filters->addWidget(m_post, 1, 1, 1, 4);
    filters->addWidget(new QLabel(tr("Підрозділ")), 2, 0);
    filters->addWidget(m_subdivision, 2, 1, 1, 4);
    m_totalsTable = new QTableWidget(3, 2);
    m_totalsTable->setObjectName(QStringLiteral("TotalsGrid"));
    m_totalsTable->setHorizontalHeaderLabels({tr("Ставка:"), tr("Оклад:")});
    m_totalsTable->setVerticalHeaderLabels({tr("Вилучено:"), tr("Добавлено:"), tr("Всього:")});
    m_totalsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_totalsTable->setFocusPolicy(Qt::NoFocus);
    m_totalsTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_totalsTable->setMaximumHeight(m_totalsTable->verticalHeader()->defaultSectionSize() * 4 + 8);
    filters->addWidget(m_totalsTable, 0, 5, 4, 1);
    buildBody({{QStringLiteral("NOM_PP"), tr("№ п/п")},
               {QStringLiteral("PRIORITET"), tr("№ рядка в шт.р.")},
               {QStringLiteral("NAZVA1"), tr("Підрозділ")},
               {QStringLiteral("NAZVA"), tr("Назва посади в штатному розписі")},
               {QStringLiteral("STAVKA"), tr("Кільк. ставок")},
               {QStringLiteral("ZAM_DATE_ON"), tr("Дата"), 0, QStringLiteral("dd.MM.yyyy")},
               {QStringLiteral("FOND"), tr("Оклад")}},
              filters, 6);
    m_grid->horizontalHeader()->setMaximumSectionSize(420);
    keepLayout(true);
    resize(1000, 600);

    setWindowTitle(tr("Зміст відомості замін. №") + m_number + tr("  від ") + m_dateText + QString(10, QLatin1Char(' ')) +
                   GetInstitutionFullName(m_institution).trimmed());
    m_resetting = true;
    FillComboBox(m_subdivision,
                 QStringLiteral("select * from dic_podrazd where ") + institutionWhere() + QStringLiteral(" order by nazva"),
                 QStringLiteral("nazva"), true, institutionParams(m_institution));
    m_resetting = false;
    FilterZ();
    if (m_rowId > 0)
        locate(QStringLiteral("REG_SHTAT_ZAM_ID"), m_rowId);
}

void TFormReg_Shtat_Zam::showEvent(QShowEvent* e)
{
    TChangeListForm::showEvent(e);
    m_grid->setFocus();
}

void TFormReg_Shtat_Zam::resetFilters()
{
    m_resetting = true;
    m_dateFrom->clearDate();
    m_dateTo->clearDate();
    m_post->clear();
    m_subdivision->setCurrentIndex(0);
    m_resetting = false;
}

TChangeRowFilter TFormReg_Shtat_Zam::Filter() const
{
    TChangeRowFilter f;
    f.dateFrom = m_dateFrom->date();
    f.dateTo = m_dateTo->date();
    f.post = m_post->text();
    f.subdivision = m_subdivision->currentText();
    return f;
}

void TFormReg_Shtat_Zam::FilterZ()
{
    if (refilter(tr("Дата"), ChangeRowListSql(m_institution, m_statementId, Filter()), QStringLiteral("REG_SHTAT_ZAM_ID")))
        showTotals();
}

void TFormReg_Shtat_Zam::showTotals()
{
    QList<TChangeLine> lines;
    const int rates = m_list->fieldIndex(QStringLiteral("STAVKA"));
    const int fund = m_list->fieldIndex(QStringLiteral("FOND"));
    for (int r = 0; r < m_list->recordCount(); ++r) {
        TChangeLine l;
        l.rates = decimalField(m_list->valueAt(r, rates));
        l.fund = decimalField(m_list->valueAt(r, fund));
        lines << l;
    }
    m_totals = SumChangeLines(lines);
    const db::Decimal values[3][2] = {{m_totals.removedRates, m_totals.removedFund},
                                      {m_totals.addedRates, m_totals.addedFund},
                                      {m_totals.totalRates, m_totals.totalFund}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c) {
            auto* item = new QTableWidgetItem(NumberText(values[r][c]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_totalsTable->setItem(r, c, item);
        }
}

void TFormReg_Shtat_Zam::CancelFilterZ()
{
    resetFilters();
    FilterZ();
}

void TFormReg_Shtat_Zam::NewZ()
{
    TChangeRow row;
    row.institution = m_institution;
    row.statementId = m_statementId;
    row.date = QDate::fromString(m_dateText, QStringLiteral("dd.MM.yyyy"));
    edit(row, QString());
}

void TFormReg_Shtat_Zam::CopyZ() { editCurrent(true); }

void TFormReg_Shtat_Zam::EditZ() { editCurrent(false); }

void TFormReg_Shtat_Zam::editCurrent(bool asCopy)
{
    if (IsEmpty())
        return;
    TChangeRow row;
    row.institution = m_institution;
    row.statementId = m_statementId;
    if (!asCopy)
        row.id = intValue(Current(QStringLiteral("REG_SHTAT_ZAM_ID")));
    row.staffId = intValue(Current(QStringLiteral("REG_SHTAT_ID")));
    row.rates = decimalField(Current(QStringLiteral("STAVKA")));
    row.date = Current(QStringLiteral("ZAM_DATE_ON")).toDate();
    edit(row, Current(QStringLiteral("NAZVA")).toString().trimmed());
}

void TFormReg_Shtat_Zam::edit(TChangeRow row, const QString& postName)
{
    TFormReg_Shtat_ZamEd editor(m_db, row, postName, this);
    const bool stored = editor.exec() == QDialog::Accepted;
    reload(ChangeRowListSql(m_institution, m_statementId, Filter()), QStringLiteral("REG_SHTAT_ZAM_ID"),
           stored ? QVariant(editor.Row().id) : Current(QStringLiteral("REG_SHTAT_ZAM_ID")));
    showTotals();
}

void TFormReg_Shtat_Zam::DeleteZ()
{
    if (IsEmpty())
        return;
    if (!AskYesNo(tr("Ви дійсно бажаєте вилучити цей запис?"), TMsgDlgBtn::mbNo))
        return;
    DeleteChangeRow(m_db, m_institution, m_statementId, intValue(Current(QStringLiteral("REG_SHTAT_ZAM_ID"))));
    FilterZ();
}


void TFormReg_Shtat_Zam::ZamPrnA()
{
    if (IsEmpty())
        return;
    const int suite = ChooseExportApplication();
    if (suite != 0)
        PrintChangeStatement(m_db, m_institution, m_statementId, m_number, m_dateText, suite, Filter());
}

TFormReg_Shtat_ZamEd::TFormReg_Shtat_ZamEd(db::Database& database, const TChangeRow& row, const QString& postName,
                                           QWidget* parent)
    : TChangeEditForm(parent), m_db(database), m_row(row)
{
    setObjectName(QStringLiteral("TFormReg_Shtat_ZamEd"));
    setWindowTitle(tr("Відомість замін"));
    auto* top = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_post = new QLineEdit(postName);
    m_post->setObjectName(QStringLiteral("PostName"));
    m_post->setReadOnly(true);
    m_post->setMinimumWidth(m_post->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 30);
    auto* pick = new QPushButton(QStringLiteral("..."));
    pick->setObjectName(QStringLiteral("sbStaffSelect"));
    pick->setToolTip(tr("Вибрати (Ctrl+F1)"));
    connect(pick, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { PickStaffRow(); }); });
    auto* key = new QAction(m_post);
    key->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1));
    key->setShortcutContext(Qt::WidgetShortcut);
    m_post->addAction(key);
    connect(key, &QAction::triggered, pick, &QPushButton::click);
    auto* postRow = new QHBoxLayout;
    postRow->addWidget(m_post, 1);
    postRow->addWidget(pick);
    m_rates = new QLineEdit(row.id > 0 || row.staffId > 0 ? NumberText(row.rates) : QString());
    m_rates->setObjectName(QStringLiteral("STAVKA"));
    m_rates->setMaxLength(16);
    m_date = new TDateEdit;
    m_date->setObjectName(QStringLiteral("ZAM_DATE_ON"));
    m_date->setDate(row.date);
    form->addRow(tr("Назва посади в штатному розписі"), postRow);
    form->addRow(tr("Кількість ставок, добавити(+)/вилучити(-)"), m_rates);
    form->addRow(tr("Дата"), m_date);
    top->addLayout(form);
    addButtons(top);
    m_post->setFocus();
}

void TFormReg_Shtat_ZamEd::PickStaffRow()
{
    // The staff schedule on screen (the statements were opened from it) cannot pick as well.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String("TFormReg_Shtat")) {
            ShowWarning(tr("Штатний розпис вже відкрито.") + QLatin1Char('\n') +
                        tr("В даному режимі виконання цієї команди заборонено!"));
            return;
        }
    TStaffPickRequest request;
    request.institution = m_row.institution;
    request.current = {m_row.institution, m_row.staffId};
    TStaffKey chosen;
    if (!staffRowPicker()(m_db, request, chosen, this) || chosen.Staff <= 0)
        return;
    // the staff row stays one of the statement's institution
    m_row.staffId = chosen.Staff;
    QVariantMap params = institutionParams(m_row.institution);
    params.insert(QStringLiteral("staff_id"), chosen.Staff);
    const QVariant name = db::RunInTransaction(m_db, [&](db::Transaction& tr) {
        return scalarValue(tr, QStringLiteral("select nazva from reg_shtat where ") + institutionWhere() +
                                   QStringLiteral(" and reg_shtat_id = :staff_id"),
                           params)
            .value_or(QVariant());
    }, db::TransactionParams::readOnly());
    m_post->setText(name.toString().trimmed());
}

bool TFormReg_Shtat_ZamEd::Save()
{
    if (IsDateEditWrong(m_date))
        return false;
    if (m_row.staffId <= 0) {
        // a row without its staff row would never be listed again
        ShowError(tr("Виберіть посаду штатного розпису"));
        m_post->setFocus();
        return false;
    }
    db::Decimal rates;
    if (!db::Decimal::parse(m_rates->text().trimmed(), &rates) || !(rates.rescaled(2) == rates)) {
        ShowError(tr("Кількість ставок вказано невірно: число з не більше ніж двома знаками після крапки"));
        m_rates->setFocus();
        return false;
    }
    TChangeRow row = m_row;
    row.rates = rates;
    row.date = m_date->date();
    StoreChangeRow(m_db, row);
    m_row = row;
    return true;
}

} // namespace vc::staff

#include "moc_ChangeStatementContent.cpp"
