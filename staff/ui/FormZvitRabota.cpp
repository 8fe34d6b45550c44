#include "staff/ui/FormZvitRabota.h"

#include "core/db/DataSet.h"
#include "core/db/DataSetModel.h"
#include "core/db/Database.h"
#include "core/db/Decimal.h"
#include "core/db/Transaction.h"
#include "core/ui/GridRoutines.h"
#include "shell/errors/ExceptionHandler.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace vc::staff {

TFormZvit_Rabota::TFormZvit_Rabota(db::Database& database, const TWorkerKey& worker, TWorkerPostsMode mode, QWidget* parent)
    : TFParent(parent), m_tr(std::make_unique<db::Transaction>(database, db::TransactionParams::readOnly()))
{
    setObjectName(QStringLiteral("FormZvit_Rabota"));
    setWindowTitle(tr("Посади"));
    auto* top = new QVBoxLayout(this);
    auto* toolbar = new QHBoxLayout;
    auto* choose = new QPushButton(tr("Вибрати"));
    choose->setObjectName(QStringLiteral("SpeedButton1"));
    auto* print = new QPushButton(tr("Друк (F11)"));
    print->setObjectName(QStringLiteral("PrintButton"));
    toolbar->addWidget(choose);
    toolbar->addWidget(print);
    toolbar->addStretch();
    top->addLayout(toolbar);
    connect(choose, &QPushButton::clicked, this, &TFormZvit_Rabota::Choose);
    connect(print, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { Print(); }); });
    auto* printKey = new QAction(this);
    printKey->setShortcut(QKeySequence(Qt::Key_F11));
    printKey->setShortcutContext(Qt::WindowShortcut);
    addAction(printKey);
    connect(printKey, &QAction::triggered, print, &QPushButton::click);

    const TWorkerPostsStatement st = WorkerPostsStatement(worker, mode);
    m_posts = std::make_unique<db::DataSet>(database, *m_tr);
    m_posts->setSelectSql(st.Sql);
    for (auto it = st.Params.cbegin(); it != st.Params.cend(); ++it)
        m_posts->setParam(it.key(), it.value());
    m_tr->start();
    m_posts->open();

    m_grid = new QTableView;
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_model = new db::DataSetModel(m_posts.get(), this);
    m_model->setReadOnly(true);
    m_model->setColumns({{QStringLiteral("POSADA"), tr("Назва посади з класифікатора")},
                         {QStringLiteral("STAVKA"), tr("Розм. ст.")},
                         {QStringLiteral("NAZVA_SPEC"), tr("Спеціальність")},
                         {QStringLiteral("NAZVA_PODR"), tr("Підрозділ")},
                         {QStringLiteral("PRIYIOM_DATE_ON"), tr("Дата прийому")},
                         {QStringLiteral("PRIYIOM_DATE_OFF"), tr("Дата звільнення")},
                         {QStringLiteral("SUMISNAME"), tr("Вид працевлаштування")},
                         {QStringLiteral("STAN_ZAPISI_NAME"), tr("Статус посади")}});
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->verticalHeader()->hide();
    DrawGridCell(m_grid, true, true);
    FitColumnWidths(m_grid);
    KeepColumnTitlesWhole(m_grid);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grid, &QWidget::customContextMenuRequested, this, [this, print](const QPoint& at) {
        QMenu menu;
        menu.addAction(tr("Друк"), print, &QPushButton::click);
        menu.exec(m_grid->viewport()->mapToGlobal(at));
    });
    connect(m_grid, &QTableView::doubleClicked, this, &TFormZvit_Rabota::Choose);
    top->addWidget(m_grid, 1);
    if (rowCount() > 0)
        setCurrentRow(0);
    m_grid->setFocus();
    auto* enter = new QAction(m_grid);
    enter->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    enter->setShortcutContext(Qt::WidgetShortcut);
    m_grid->addAction(enter);
    connect(enter, &QAction::triggered, this, &TFormZvit_Rabota::Choose);
    resize(900, 360);
}

TFormZvit_Rabota::~TFormZvit_Rabota() = default;

int TFormZvit_Rabota::rowCount() const { return m_posts->recordCount(); }

void TFormZvit_Rabota::setCurrentRow(int row)
{
    m_model->setCurrentRow(row);
    m_grid->setCurrentIndex(m_model->currentIndex());
}

void TFormZvit_Rabota::Choose()
{
    const int row = m_model->currentRow();
    if (rowCount() == 0 || row < 0)
        return;
    const auto v = [&](const char* field) { return m_posts->valueAt(row, m_posts->fieldIndex(QString::fromLatin1(field))); };
    const auto orInt = [](const QVariant& x, int none) { return x.isValid() && !x.isNull() ? x.toInt() : none; };
    aK4_prof = orInt(v("K4_PROF"), -1);
    aNAZVA_POS = v("NAZVA_POS").toString();
    aNAZVA_POS_SHTAT = v("NAZVA_POS_SHTAT").toString();
    aNAZVA_PODR = v("NAZVA_PODR").toString();
    aDic_spec_id = orInt(v("DIC_SPEC_ID"), -1);
    aReg_shtat_id = orInt(v("REG_SHTAT_ID"), -1);
    aReg_kadr_rabota_id = orInt(v("REG_KADR_RABOTA_ID"), -1);
    const QVariant rate = v("STAVKA");
    aStavka = rate.typeId() == qMetaTypeId<db::Decimal>() ? rate.value<db::Decimal>().toDouble()
                                                                                           : rate.toDouble();
    aDic_tarif_id = v("DIC_TARIF_ID");
    aDic_med_prac_id = v("DIC_MED_PRAC_ID");
    aReg_kadr_attest_id = v("REG_KADR_ATTEST_ID");
    aIs_percent_chief_salar1 = v("IS_PERCENT_CHIEF_SALAR1");
    aPercent_chief_salary = v("PERCENT_CHIEF_SALARY");
    accept();
}

void TFormZvit_Rabota::Print() { ExportGridToOffice(m_posts.get(), m_grid, 0); }

} // namespace vc::staff

#include "moc_FormZvitRabota.cpp"
