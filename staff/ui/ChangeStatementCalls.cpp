#include "staff/ui/ChangeStatementCalls.h"

#include "core/connection/MainConnection.h"
#include "core/db/DataSet.h"
#include "core/state/RegisterState.h"
#include "core/ui/GridRoutines.h"
#include "shell/errors/ExceptionHandler.h"
#include "staff/StaffSql.h"
#include "staff/ui/ChangeStatementContent.h"

#include <QAction>
#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>

namespace vc::staff {

TFormShtat_Zam::TFormShtat_Zam(db::Database& database, const TPostChangeRef& ref, QWidget* parent)
    : TChangeListForm(database, parent), m_ref(ref), m_order(PostChangeStatementOrder({}, false))
{
    setObjectName(QStringLiteral("FormShtat_Zam"));
    setWindowTitle(tr("Відомість замін штатного розпису.  Посада: ") + ref.post + tr(".  Підрозділ: ") + ref.subdivision +
                   QLatin1Char('.'));
    QAction* print = addCommand(tr("Друк"), "PrintZ", {}, [this] { PrintZ(); }, false);
    print->setToolTip(tr("Друк (F11)"));
    QAction* filter = addCommand(tr("Фiльтр"), "FilterZ", {}, [this] { FilterZ(); }, false);
    filter->setVisible(false);
    auto* printButton = new QPushButton(tr("Друк"));
    printButton->setObjectName(QStringLiteral("PrintButton"));
    printButton->setToolTip(tr("Друк (F11)"));
    connect(printButton, &QPushButton::clicked, print, &QAction::trigger);
    m_toolbar->addWidget(printButton);
    m_gridEnter = [this] { OpenStatement(); };
    buildBody({{QStringLiteral("REG_SHTAT_ZAM_N_ID"), tr("Код")},
               {QStringLiteral("DOKUM_NOM"), tr("Номер документа")},
               {QStringLiteral("DOKUM_DATE_ON"), tr("Дата документа"), 0, QStringLiteral("dd.MM.yyyy")},
               {QStringLiteral("PRIMITKA"), tr("Примітка")},
               {QStringLiteral("REG_SHTAT_ZAM_ID"), tr("№ п/п")},
               {QStringLiteral("STAVKA"), tr("Кількість ставок")},
               {QStringLiteral("ZAM_DATE_ON"), tr("Дата"), 0, QStringLiteral("dd.MM.yyyy")}},
              new QGridLayout, 0);
    m_filterPanel->hide();
    // The column titles sort through the query, one direction after the other.
    m_grid->setSortingEnabled(false);
    m_grid->horizontalHeader()->setSectionsClickable(true);
    m_grid->horizontalHeader()->setSortIndicatorShown(true);
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { RunGuarded(this, [this, column] { SortBy(column); }); });
    keepLayout(false);
    resize(900, 500);
    FilterZ();
}

void TFormShtat_Zam::FilterZ()
{
    // back on the same statement row when it is still there
    const QVariant statement = Current(QStringLiteral("REG_SHTAT_ZAM_N_ID"));
    const QVariant row = Current(QStringLiteral("REG_SHTAT_ZAM_ID"));
    reload(PostChangeStatementsSql(m_ref, m_order), QStringLiteral("REG_SHTAT_ZAM_N_ID"), statement);
    const int s = m_list->fieldIndex(QStringLiteral("REG_SHTAT_ZAM_N_ID"));
    const int r = m_list->fieldIndex(QStringLiteral("REG_SHTAT_ZAM_ID"));
    for (int i = 0; i < m_list->recordCount(); ++i)
        if (intValue(m_list->valueAt(i, s)) == intValue(statement) && intValue(m_list->valueAt(i, r)) == intValue(row)) {
            m_model->setCurrentRow(i);
            m_grid->setCurrentIndex(m_model->currentIndex());
            break;
        }
}

void TFormShtat_Zam::SortBy(int column)
{
    m_descending = column == m_sortColumn && !m_descending;
    m_sortColumn = column;
    m_order = PostChangeStatementOrder(m_model->column(column).field, m_descending);
    FilterZ();
    m_grid->horizontalHeader()->setSortIndicator(column, m_descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void TFormShtat_Zam::OpenStatement()
{
    if (IsEmpty())
        return;
    const TInstitutionKey institution{intValue(Current(QStringLiteral("DIC_OBLAST_ID"))),
                                      intValue(Current(QStringLiteral("GRUPPA"))),
                                      intValue(Current(QStringLiteral("TERRITORIY"))),
                                      intValue(Current(QStringLiteral("NOM_USTAN")))};
    // only the key: the current institution's names shown elsewhere stay as they are
    RegisterState::instance().CurrentInstitution = institution;
    TFormReg_Shtat_Zam content(m_db, institution, intValue(Current(QStringLiteral("REG_SHTAT_ZAM_N_ID"))),
                               Current(QStringLiteral("DOKUM_NOM")).toString(),
                               Current(QStringLiteral("DOKUM_DATE_ON")).toDate().toString(QStringLiteral("dd.MM.yyyy")),
                               intValue(Current(QStringLiteral("REG_SHTAT_ZAM_ID"))), this);
    content.exec();
    // after the content closes: the default order, on the same row when it still exists
    m_order = PostChangeStatementOrder({}, false);
    m_sortColumn = 0;
    m_descending = false;
    FilterZ();
}

void ShowPostChangeStatements(QWidget* parent, const TStaffKey& staffRow, const QString& subdivisionName,
                              const QString& postName)
{
    db::Database* database = mainConnection();
    if (!database)
        return;
    TFormShtat_Zam window(*database, {staffRow, subdivisionName, postName}, parent);
    window.exec();
}

void ShowPostChangeStatements(QWidget* parent, const QString& subdivisionName, const QString& postName)
{
    ShowPostChangeStatements(parent, {RegisterState::instance().CurrentInstitution, 0}, subdivisionName, postName);
}

} // namespace vc::staff

#include "moc_ChangeStatementCalls.cpp"
