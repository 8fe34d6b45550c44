#include "personnel/register/ui/PostSelectForm.h"

#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/objects/DefaultTransaction.h"
#include "core/ui/GridRoutines.h"
#include "personnel/objects/WorkerSql.h"
#include "personnel/register/WorkerDetails.h"

#include <QAction>
#include <QCoreApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace vc::personnel {

namespace {
const char* const kColumns[][2] = {
    {"NAZVA", QT_TRANSLATE_NOOP("TPostSelectForm", "Вид працевлаштування")},
    {"STAVKA", QT_TRANSLATE_NOOP("TPostSelectForm", "Ставка")},
    {"NOVIY", QT_TRANSLATE_NOOP("TPostSelectForm", "Осн. пос.")},
    {"PRIYIOM_DATE_ON", QT_TRANSLATE_NOOP("TPostSelectForm", "Прийнятий")},
    {"NAKAZ_NOM", QT_TRANSLATE_NOOP("TPostSelectForm", "№ нак.на пр.")},
    {"POSTIYNO", QT_TRANSLATE_NOOP("TPostSelectForm", "Термін працевлашт.")},
    {"NAZVA_PODR", QT_TRANSLATE_NOOP("TPostSelectForm", "Назва підрозділу")},
    {"NAZVA_SPEC", QT_TRANSLATE_NOOP("TPostSelectForm", "Спеціальність")},
    {"NAZVA_POS_SHTAT", QT_TRANSLATE_NOOP("TPostSelectForm", "Назва посади в штатному розписі")},
    {"NAZVA_MED_PRAC", QT_TRANSLATE_NOOP("TPostSelectForm", "Тип мед. персоналу")},
    {"PRIYIOM_DATE_OFF", QT_TRANSLATE_NOOP("TPostSelectForm", "Звільнений")},
    {"STAN_ZAPISI1", QT_TRANSLATE_NOOP("TPostSelectForm", "Статус посади")},
    {"KATEG_NAZVA", QT_TRANSLATE_NOOP("TPostSelectForm", "Категорія")},
    {"TERMIN_DATE_TO", QT_TRANSLATE_NOOP("TPostSelectForm", "Категорія до")},
    {"NAZVA_TIP_PRAC", QT_TRANSLATE_NOOP("TPostSelectForm", "Тип персоналу")},
    {"K_SKLAD", QT_TRANSLATE_NOOP("TPostSelectForm", "Керівний склад")},
};
constexpr int kPostIdRole = Qt::UserRole + 1;
} // namespace

TPostSelectForm::TPostSelectForm(QWidget* parent) : TFParent(parent)
{
    setObjectName(QStringLiteral("TPostSelectForm"));
    setWindowTitle(tr("Посади"));
    setModal(true);
    resize(900, 420);
    PostKey.Worker.Worker = -1;
    auto* outer = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    QAction* select = bar->addAction(tr("Вибрати"));
    select->setObjectName(QStringLiteral("SelectAction"));
    connect(select, &QAction::triggered, this, [this] { Select(); });
    QAction* cancel = bar->addAction(tr("Відмінити"));
    cancel->setObjectName(QStringLiteral("CancelAction"));
    connect(cancel, &QAction::triggered, this, &QDialog::reject);
    outer->addWidget(bar);

    auto* info = new QLabel(tr("Необхідно вибрати посаду (або кілька посад) на яких буде відновлено працівника.\n"
                               "Посади матимуть статус \"вільна тимчасово\""),
                            this);
    info->setObjectName(QStringLiteral("InfoLabel"));
    info->setStyleSheet(QStringLiteral("background: white; padding: 4px;"));
    outer->addWidget(info);

    auto* filters = new QGridLayout;
    auto addEdit = [&](const QString& caption, const char* name, int col) {
        filters->addWidget(new QLabel(caption, this), 0, col);
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        filters->addWidget(e, 1, col);
        connect(e, &QLineEdit::textChanged, this, [this] {
            if (m_auto->isChecked())
                applyFilter();
        });
        return e;
    };
    m_subdivision = addEdit(tr("Назва підрозділу"), "SubdivisionEdit", 0);
    m_post = addEdit(tr("Посада в шт.роз."), "PostNameEdit", 1);
    m_speciality = addEdit(tr("Спеціальність"), "SpecialityEdit", 2);
    auto* set = new QPushButton(tr("Фiльтр"), this);
    set->setObjectName(QStringLiteral("FilterSetButton"));
    set->setToolTip(tr("Фiльтр (F12)"));
    connect(set, &QPushButton::clicked, this, [this] { applyFilter(); });
    auto* clear = new QPushButton(tr("Скасувати"), this);
    clear->setObjectName(QStringLiteral("FilterClearButton"));
    clear->setToolTip(tr("Скасувати фільтр (F9)"));
    connect(clear, &QPushButton::clicked, this, [this] {
        for (QLineEdit* e : {m_subdivision, m_post, m_speciality}) {
            const QSignalBlocker b(e);
            e->clear();
        }
        applyFilter();
    });
    m_auto = new QCheckBox(tr("авто"), this);
    m_auto->setObjectName(QStringLiteral("AutoFilterCheck"));
    m_auto->setChecked(true);
    filters->addWidget(set, 1, 3);
    filters->addWidget(clear, 1, 4);
    filters->addWidget(m_auto, 1, 5);
    outer->addLayout(filters);

    m_model = new QStandardItemModel(this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("PostGrid"));
    m_grid->setModel(m_model);
    SetupBrowseGrid(m_grid);
    connect(m_grid, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        if (RowCount() < 2) {
            Select();
            return;
        }
        QStandardItem* tick = m_model->item(i.row(), 0);
        tick->setCheckState(tick->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });
    outer->addWidget(m_grid, 1);
}

void TPostSelectForm::showEvent(QShowEvent* e)
{
    TFParent::showEvent(e);
    if (!m_loaded)
        Load();
}

void TPostSelectForm::Load()
{
    m_loaded = true;
    m_model->clear();
    QStringList headers{QStringLiteral(" ")};
    for (const auto& c : kColumns)
        headers << QCoreApplication::translate("TPostSelectForm", c[1]);
    m_model->setHorizontalHeaderLabels(headers);
    if (PostKey.Worker.Worker < 0)
        return;
    // The worker's posts of main employment, as the posts frame reads them.
    const TSqlStatement st = WorkerPostsSelect(PostKey.Worker, TPostChoice::MainEmployment);
    db::Database& database = requireMainConnection();
    db::Transaction tr(database, db::TransactionParams::readOnly());
    db::Query q(database, tr);
    q.prepare(st.sql);
    BindNamed(q, st.params);
    tr.start();
    q.execute();
    while (q.next()) {
        QList<QStandardItem*> row;
        auto* tick = new QStandardItem;
        tick->setCheckable(true);
        tick->setData(q.value(QStringLiteral("REG_KADR_RABOTA_ID")), kPostIdRole);
        row << tick;
        for (const auto& c : kColumns) {
            const QVariant v = q.value(QLatin1String(c[0]));
            row << new QStandardItem(v.typeId() == QMetaType::QDate ? v.toDate().toString(QStringLiteral("dd.MM.yyyy"))
                                                                     : v.toString());
        }
        m_model->appendRow(row);
    }
    tr.commit();
    m_grid->setColumnWidth(0, 24);
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, 1));
}

int TPostSelectForm::RowCount() const { return m_model->rowCount(); }

void TPostSelectForm::SetTicked(int row, bool on)
{
    if (QStandardItem* t = m_model->item(row, 0))
        t->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

void TPostSelectForm::applyFilter()
{
    const int cols[] = {7, 9, 8}; // subdivision, staff post, speciality
    const QLineEdit* edits[] = {m_subdivision, m_post, m_speciality};
    for (int r = 0; r < m_model->rowCount(); ++r) {
        bool shown = true;
        for (int i = 0; i < 3; ++i) {
            const QString typed = edits[i]->text().trimmed();
            if (!typed.isEmpty() && !m_model->item(r, cols[i])->text().startsWith(typed, Qt::CaseInsensitive))
                shown = false;
        }
        m_grid->setRowHidden(r, !shown);
    }
}

void TPostSelectForm::Select()
{
    QList<int> ticked;
    for (int r = 0; r < m_model->rowCount(); ++r)
        if (m_model->item(r, 0)->checkState() == Qt::Checked)
            ticked << r;
    PostKeys.clear();
    if (ticked.size() >= 2) {
        for (int r : ticked)
            PostKeys << TPostKey{PostKey.Worker, m_model->item(r, 0)->data(kPostIdRole).toInt()};
    } else {
        // one ticked post is the choice; without a tick, the current row
        const int row = ticked.size() == 1 ? ticked.first() : m_grid->currentIndex().row();
        if (row < 0 || row >= m_model->rowCount())
            return;
        PostKey.Post = m_model->item(row, 0)->data(kPostIdRole).toInt();
    }
    accept();
}

} // namespace vc::personnel

#include "moc_PostSelectForm.cpp"
