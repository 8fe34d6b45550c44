#include "personnel/posts/ui/PostsForm.h"
#include "personnel/posts/PostRules.h"
#include "orders/ui/OrderUtil.h"

#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Decimal.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/ui/GridRoutines.h"
#include "personnel/objects/PersonnelRights.h"
#include "personnel/objects/WorkerSql.h"
#include "personnel/posts/PostStore.h"
#include "personnel/posts/WorkerOperations.h"
#include "personnel/posts/ui/DiscardRestoreForm.h"
#include "personnel/posts/ui/DismissalDialogs.h"
#include "personnel/posts/ui/PostEditor.h"
#include "personnel/posts/ui/TransferDialogs.h"
#include "verification/WorkerVerifier.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/forms/FormStorage.h"
#include "shell/framework/WindowCommands.h"
#include "staff/ReplacementChains.h"
#include "personnel/posts/EHealthFacing.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QPainter>
#include <QStyle>
#include <QShowEvent>
#include <QSplitter>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

namespace vc::personnel {

namespace {


QTableView* makeGrid(QWidget* parent, const QString& name, db::DataSetModel* model) {
    auto* grid = new QTableView(parent);
    grid->setObjectName(name);
    SetupBrowseGrid(grid);
    grid->setModel(model);
    grid->horizontalHeader()->setSectionsClickable(true);
    KeepColumnTitlesWhole(grid);
    db::DataSet* ds = model->dataSet();
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, grid, [ds](const QModelIndex& i) {
        if (i.isValid() && ds->isOpen() && i.row() != ds->currentRow())
            ds->setCurrentRow(i.row());
    });
    QObject::connect(grid->horizontalHeader(), &QHeaderView::sectionClicked, grid, [ds, model](int column) {
        const int field = model->fieldOfColumn(column);
        if (field >= 0 && ds->isOpen())
            ds->sort({db::SortField{ds->field(field).name}});
    });
    return grid;
}

// Rows of one post state painted on their own colour, the rest as every grid paints them.
class TStateRowDelegate : public TGridCellDelegate {
public:
    TStateRowDelegate(QTableView* grid, const QString& state, const QColor& colour, bool markCurrentRow)
        : TGridCellDelegate(grid, markCurrentRow, false), m_grid(grid), m_state(state), m_colour(colour) {
        grid->setProperty("vcStateRowState", state);
        grid->setProperty("vcStateRowColour", colour);
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QColor colour = PostRowColour(m_grid, index.row());
        QStyleOptionViewItem o = cellOption(option, index);
        if (!colour.isValid() || (o.state & QStyle::State_Selected)) {
            TGridCellDelegate::paint(painter, option, index);
            return;
        }
        o.backgroundBrush = colour;
        o.palette.setColor(QPalette::Text, Qt::black);
        // drawn with the option as prepared: painting through the base class would prepare it
        // again from the model and lose the colour
        if (QStyle* style = o.widget ? o.widget->style() : nullptr)
            style->drawControl(QStyle::CE_ItemViewItem, &o, painter, o.widget);
        else
            painter->fillRect(o.rect, colour);
    }

private:
    QTableView* m_grid;
    QString m_state;
    QColor m_colour;
};

void syncGrid(QTableView* grid, db::DataSetModel* model) {
    const int row = model->dataSet()->isOpen() ? model->dataSet()->currentRow() : -1;
    if (row >= 0)
        grid->setCurrentIndex(model->index(row, 0));
}

const QString kPostSelect = QStringLiteral(
    "select r.*, t.nazva, case r.stan_zapisi when '1' then 'зайнята' when '2' then 'вільна' "
    "when '3' then 'вільна тимчасово (декрет, навчання, тощо)' when '4' then 'без ставки' else '' end stan_zapisi1, "
    "v.fio reg_kadr_pd_id_v_fio, k.nazva kateg_nazva, a.termin_date_to, "
    "case when r.e_health_id is not null then 'так' when r.e_health_request_id is not null then 'запит' else '' end ehealth_status "
    "from reg_kadr_rabota r left join dic_tip_sumis t on (t.dic_tip_sumis_id = r.dic_tip_sumis_id) "
    "left join reg_kadr_pd v on (v.dic_oblast_id = r.dic_oblast_id and v.gruppa = r.gruppa and v.territoriy = r.territoriy and "
    "v.nom_ustan = r.nom_ustan and v.reg_kadr_pd_id = r.reg_kadr_pd_id_v) "
    "left join dic_kateg k on (k.dic_kateg_id = r.dic_kateg_id) "
    "left join reg_kadr_attest a on (a.dic_oblast_id = r.attest_dic_oblast_id and a.gruppa = r.attest_gruppa and "
    "a.territoriy = r.attest_territoriy and a.nom_ustan = r.attest_nom_ustan and a.reg_kadr_pd_id = r.attest_reg_kadr_pd_id and "
    "a.reg_kadr_attest_id = r.reg_kadr_attest_id) "
    "where r.dic_oblast_id = :dic_oblast_id and r.gruppa = :gruppa and r.territoriy = :territoriy and r.nom_ustan = :nom_ustan and "
    "r.reg_kadr_pd_id = :reg_kadr_pd_id order by r.priyiom_date_on, r.reg_kadr_rabota_id");

const QString kDiscardSelect = QStringLiteral(
    "select t.*, t.discard_date discard_date_view, case t.state when 0 then 'тимчасово вільна' when 1 then 'відновлено' end statename "
    "from reg_kadr_rabota_temp t where t.dic_oblast_id = :dic_oblast_id and t.gruppa = :gruppa and t.territoriy = :territoriy and "
    "t.nom_ustan = :nom_ustan and t.reg_kadr_pd_id = :reg_kadr_pd_id order by t.reg_kadr_rabota_temp_id");

} // namespace

QColor PostRowColour(const QTableView* grid, int row) {
    auto* model = grid ? qobject_cast<db::DataSetModel*>(grid->model()) : nullptr;
    if (!model || !model->dataSet()->isOpen())
        return {};
    const db::DataSet* ds = model->dataSet();
    const int field = ds->fieldIndex(QStringLiteral("STAN_ZAPISI"));
    if (field < 0 || row < 0 || row >= ds->recordCount())
        return {};
    // a value that cannot be read paints the row as an ordinary one
    if (ds->valueAt(row, field).toString().trimmed() != grid->property("vcStateRowState").toString())
        return {};
    return grid->property("vcStateRowColour").value<QColor>();
}

void PaintPostStateRows(QTableView* grid, const QString& state, const QColor& colour, bool markCurrentRow) {
    grid->setItemDelegate(new TStateRowDelegate(grid, state, colour, markCurrentRow));
}

namespace {

// The columns of a post both the posts grid and the replacement chain show: from the rate to the
// post's state.
QList<db::DataSetColumn> postRecordColumns() {
    const QString date = QStringLiteral("dd.MM.yyyy");
    return {
        {QStringLiteral("STAVKA"), QCoreApplication::translate("vc::personnel::TPostsForm", "Ставка"), 0, QStringLiteral("2")},
        {QStringLiteral("NOVIY"), QCoreApplication::translate("vc::personnel::TPostsForm", "Осн. пос.")},
        {QStringLiteral("PRIYIOM_DATE_ON"), QCoreApplication::translate("vc::personnel::TPostsForm", "Прийнятий"), 0, date},
        {QStringLiteral("NAKAZ_NOM"), QCoreApplication::translate("vc::personnel::TPostsForm", "№ нак.на пр.")},
        {QStringLiteral("POSTIYNO"), QCoreApplication::translate("vc::personnel::TPostsForm", "Термін працевлашт.")},
        {QStringLiteral("NAZVA_PODR"), QCoreApplication::translate("vc::personnel::TPostsForm", "Назва підрозділу")},
        {QStringLiteral("NAZVA_SPEC"), QCoreApplication::translate("vc::personnel::TPostsForm", "Спеціальність")},
        {QStringLiteral("NAZVA_POS_SHTAT"), QCoreApplication::translate("vc::personnel::TPostsForm", "Назва посади в штатному розписі")},
        {QStringLiteral("NAZVA_MED_PRAC"), QCoreApplication::translate("vc::personnel::TPostsForm", "Тип мед. персоналу")},
        {QStringLiteral("PRIYIOM_DATE_OFF"), QCoreApplication::translate("vc::personnel::TPostsForm", "Звільнений"), 0, date},
        {QStringLiteral("STAN_ZAPISI1"), QCoreApplication::translate("vc::personnel::TPostsForm", "Статус посади")}};
}

} // namespace

QList<db::DataSetColumn> ReplacementChainColumns() {
    return QList<db::DataSetColumn>{{QStringLiteral("TAB_NOM"), QCoreApplication::translate("vc::personnel::TPostsForm", "№")},
                                    {QStringLiteral("FIO"), QCoreApplication::translate("vc::personnel::TPostsForm", "Працівник")}} +
           postRecordColumns() +
           QList<db::DataSetColumn>{
               {QStringLiteral("ZA_OSN"), QCoreApplication::translate("vc::personnel::TPostsForm", "За основного")},
               {QStringLiteral("V_TAB_NOM"), QCoreApplication::translate("vc::personnel::TPostsForm", "№")},
               {QStringLiteral("V_FIO"), QCoreApplication::translate("vc::personnel::TPostsForm", "Основний працівник")},
               {QStringLiteral("NAZVA"), QCoreApplication::translate("vc::personnel::TPostsForm", "Вид працевлаштування")},
               {QStringLiteral("K_PD_DIC_STAN_ZAPISI_ID"), QCoreApplication::translate("vc::personnel::TPostsForm", "Статус працівника")}};
}

TPostsForm::TPostsForm(db::Database& database, const TWorkerKey& worker, QWidget* parent)
    : TFParent(parent), m_db(database), m_worker(worker) {
    setObjectName(QStringLiteral("TPostsForm"));
    m_tr = std::make_unique<db::Transaction>(m_db, db::TransactionParams::readOnly());
    m_posts = std::make_unique<db::DataSet>(m_db, *m_tr);
    m_chain = std::make_unique<db::DataSet>(m_db, *m_tr);
    m_discards = std::make_unique<db::DataSet>(m_db, *m_tr);
    m_posts->setSelectSql(kPostSelect);
    BindWorker(*m_posts, m_worker);
    m_discards->setSelectSql(kDiscardSelect);
    BindWorker(*m_discards, m_worker);
    resize(1200, 640);
    buildActions();
    buildLayout();
    // The layout kept between runs: the grids' columns and the view switches.
    FormStorage1().AddGrid(m_postsGrid, [this](int logical) { return m_postsModel->column(logical).field.toUpper(); });
    FormStorage1().AddGrid(m_chainGrid, [this](int logical) { return m_chainModel->column(logical).field.toUpper(); });
    FormStorage1().AddGrid(m_discardGrid, [this](int logical) { return m_discardModel->column(logical).field.toUpper(); });
    FormStorage1().AddCheckable(Action(QStringLiteral("VidFilterZ")));
    FormStorage1().AddCheckable(Action(QStringLiteral("VidPanelZ")));
    FormStorage1().AddCheckable(m_auto);
    connect(m_posts.get(), &db::DataSet::currentRowChanged, this, [this] { afterScroll(); });
    connect(m_posts.get(), &db::DataSet::wasReset, this, [this] { afterScroll(); });
}

TPostsForm::~TPostsForm() {
    m_postsGrid->setModel(nullptr);
    m_chainGrid->setModel(nullptr);
    m_discardGrid->setModel(nullptr);
}

QAction* TPostsForm::addAction(const QString& name, const QString& caption, const QKeySequence& key) {
    QAction* a = AddWindowCommand(this, name, caption, key);
    m_actions.insert(name, a);
    return a;
}

QAction* TPostsForm::Action(const QString& name) const { return m_actions.value(name); }

void TPostsForm::buildActions() {
    auto guarded = [this](void (TPostsForm::*m)()) { return [this, m] { RunGuarded(this, [this, m] { (this->*m)(); }); }; };
    connect(addAction("SpeedButton145Z", QCoreApplication::translate("vc::personnel::TPostsForm", "Прийняти")), &QAction::triggered, this, guarded(&TPostsForm::cmdNew));
    Action("SpeedButton145Z")->setToolTip(QCoreApplication::translate("vc::personnel::TPostsForm", "Прийняти на посаду"));
    connect(addAction("SpeedButton149Z", QCoreApplication::translate("vc::personnel::TPostsForm", "Перевести")), &QAction::triggered, this, guarded(&TPostsForm::cmdTransfer));
    Action("SpeedButton149Z")->setToolTip(QCoreApplication::translate("vc::personnel::TPostsForm", "Перевести на посаду"));
    connect(addAction("ExchangePostAction", QCoreApplication::translate("vc::personnel::TPostsForm", "Ротація посад")), &QAction::triggered, this, guarded(&TPostsForm::cmdExchange));
    connect(addAction("SpeedButton146Z", QCoreApplication::translate("vc::personnel::TPostsForm", "Звільнити з посади")), &QAction::triggered, this, guarded(&TPostsForm::cmdDismissPost));
    connect(addAction("SpeedButton147Z", QCoreApplication::translate("vc::personnel::TPostsForm", "Звільнити тимчасово")), &QAction::triggered, this, guarded(&TPostsForm::cmdTemporary));
    connect(addAction("SpeedButton148Z", QCoreApplication::translate("vc::personnel::TPostsForm", "Звільнити з роботи")), &QAction::triggered, this, guarded(&TPostsForm::cmdDismissWorker));
    connect(addAction("SetMainButtonZ", QCoreApplication::translate("vc::personnel::TPostsForm", "Зробити основною")), &QAction::triggered, this, guarded(&TPostsForm::cmdSetMain));
    connect(addAction("NewDiscardRecoveryAction", QCoreApplication::translate("vc::personnel::TPostsForm", "Новий")), &QAction::triggered, this, [this] {
        RunGuarded(this, [this] { runChanging([this] { return MayChangeWorkers() && NewTempDiscard(m_db, m_worker, this); }); });
    });
    connect(addAction("EditDiscardRecoveryAction", QCoreApplication::translate("vc::personnel::TPostsForm", "Редагувати")), &QAction::triggered, this, [this] {
        RunGuarded(this, [this] {
            if (!m_discards->isOpen() || m_discards->isEmpty())
                return;
            QVariantMap row;
            for (const auto& f : m_discards->fields())
                row.insert(f.name.toUpper(), m_discards->value(f.name));
            runChanging([this, row] { return MayChangeWorkers() && EditTempDiscard(m_db, row, this); });
        });
    });
    connect(addAction("RemoveDiscardRecoveryAction", QCoreApplication::translate("vc::personnel::TPostsForm", "Вилучити")), &QAction::triggered, this, [this] {
        RunGuarded(this, [this] {
            if (!m_discards->isOpen() || m_discards->isEmpty())
                return;
            const int id = m_discards->asInt(QStringLiteral("REG_KADR_RABOTA_TEMP_ID"));
            runChanging([this, id] {
                return MayChangeWorkers() &&
                       MessageDialog(QCoreApplication::translate("vc::personnel::TPostsForm", "Ви дійсно бажаєте вилучити цей запис?"), TMsgDlgType::mtWarning,
                                     {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0, TMsgDlgBtn::mbNo) == mrYes &&
                       RemoveTempDiscard(m_db, m_worker, id);
            });
        });
    });
    connect(addAction("SelectZ", QCoreApplication::translate("vc::personnel::TPostsForm", "Вибрати")), &QAction::triggered, this, guarded(&TPostsForm::cmdSelect));
    connect(addAction("NewZ", QCoreApplication::translate("vc::personnel::TPostsForm", "Новий"), QKeySequence(Qt::Key_F7)), &QAction::triggered, this, guarded(&TPostsForm::cmdNew));
    connect(addAction("EditZ", QCoreApplication::translate("vc::personnel::TPostsForm", "Змінити"), QKeySequence(Qt::Key_F4)), &QAction::triggered, this, guarded(&TPostsForm::cmdEdit));
    connect(addAction("DeleteZ", QCoreApplication::translate("vc::personnel::TPostsForm", "Вилучити"), QKeySequence(Qt::Key_F8)), &QAction::triggered, this, guarded(&TPostsForm::cmdDelete));
    connect(addAction("PrintZ", QCoreApplication::translate("vc::personnel::TPostsForm", "Друк"), QKeySequence(Qt::Key_F11)), &QAction::triggered, this, guarded(&TPostsForm::cmdPrint));
    auto* dekret = addAction("DekretAction", QCoreApplication::translate("vc::personnel::TPostsForm", "Тимч.відс. та ті хто їх заміщає"));
    dekret->setCheckable(true);
    connect(dekret, &QAction::triggered, this, [this] { RunGuarded(this, [this] { layoutPanels(); }); });
    auto* discards = addAction("DiscardRestoreAction", QCoreApplication::translate("vc::personnel::TPostsForm", "Тимчасові звільнення та відновлення"));
    discards->setCheckable(true);
    connect(discards, &QAction::triggered, this, [this] { RunGuarded(this, [this] { layoutPanels(); }); });
    auto* panel = addAction("VidPanelZ", QCoreApplication::translate("vc::personnel::TPostsForm", "Панель інструментів"));
    panel->setCheckable(true);
    panel->setChecked(true);
    connect(panel, &QAction::toggled, this, [this](bool on) { m_toolbar->setVisible(on); });
    auto* filter = addAction("VidFilterZ", QCoreApplication::translate("vc::personnel::TPostsForm", "Фільтрація записів"));
    filter->setCheckable(true);
    filter->setChecked(true);
    connect(filter, &QAction::toggled, this, [this](bool on) { m_filterPanel->setVisible(on); });
    connect(addAction("AutoGridZ", QCoreApplication::translate("vc::personnel::TPostsForm", "Автопідбір ширини колонок"), QKeySequence(Qt::Key_F10)), &QAction::triggered, this,
            [this] { FitColumnWidths(m_chainGrid->hasFocus() ? m_chainGrid : m_postsGrid); });
    connect(addAction("AutoGridColZ", QCoreApplication::translate("vc::personnel::TPostsForm", "Автопідбір ширини поточної колонки")), &QAction::triggered, this,
            [this] { FitCurrentColumnWidth(m_chainGrid->hasFocus() ? m_chainGrid : m_postsGrid); });
    connect(addAction("FilterZ", QCoreApplication::translate("vc::personnel::TPostsForm", "Фiльтр"), QKeySequence(Qt::Key_F12)), &QAction::triggered, this,
            [this] { RunGuarded(this, [this] { ApplyFilter(); }); });
    connect(addAction("CancelFilterZ", QCoreApplication::translate("vc::personnel::TPostsForm", "Скасувати фільтр"), QKeySequence(Qt::Key_F9)), &QAction::triggered, this, [this] {
        RunGuarded(this, [this] {
            for (QLineEdit* e : {m_filterSubdivision, m_filterPost, m_filterSpeciality}) {
                const QSignalBlocker b(e);
                e->clear();
            }
            const QSignalBlocker b(m_filterState);
            m_filterState->setCurrentIndex(0);
            RefreshPosts(true);
        });
    });
    // The orders the current post was entered and left by, in the order item editor.
    for (auto [name, caption, suffix] : {std::tuple{"Button3Z", QT_TRANSLATE_NOOP("vc::personnel::TPostsForm", "Наказ на прийом"), ""},
                                         std::tuple{"Button13Z", QT_TRANSLATE_NOOP("vc::personnel::TPostsForm", "Наказ на звільнення"), "0"}}) {
        QAction* order = addAction(QString::fromLatin1(name), QCoreApplication::translate("vc::personnel::TPostsForm", caption));
        const QString linkSuffix = QString::fromLatin1(suffix);
        connect(order, &QAction::triggered, this, [this, linkSuffix] {
            RunGuarded(this, [this, linkSuffix] {
                if (!m_posts->isOpen() || m_posts->isEmpty())
                    return;
                orders::TOrderItem item;
                if (!orders::TOrderUtil::GetOrder(item, *m_posts, m_worker.Institution, linkSuffix)) {
                    ShowInfo(QCoreApplication::translate("vc::personnel::TPostsForm", "Посаду внесено без наказу з реєстру наказів"));
                    return;
                }
                orders::TOrderUtil::ShowOrderItem(item, this);
            });
        });
    }
    auto* status = addAction("zEHealthStatus", QCoreApplication::translate("vc::personnel::TPostsForm", "Статус в eHealth"));
    status->setVisible(false);
    connect(status, &QAction::triggered, this, [this] { RunGuarded(this, [this] { cmdEHealth(false); }); });
    auto* deactivate = addAction("zEHealthDeactivate", QCoreApplication::translate("vc::personnel::TPostsForm", "Деактивувавти в EHealth"));
    deactivate->setVisible(false);
    connect(deactivate, &QAction::triggered, this, [this] { RunGuarded(this, [this] { cmdEHealth(true); }); });
}

void TPostsForm::buildLayout() {
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(2, 2, 2, 2);
    auto* menu = new QMenuBar(this);
    menu->setObjectName(QStringLiteral("MainMenu"));
    auto* edit = menu->addMenu(QCoreApplication::translate("vc::personnel::TPostsForm", "Правка"));
    for (const char* n : {"SpeedButton145Z", "SpeedButton149Z", "ExchangePostAction", "SpeedButton146Z", "SpeedButton147Z",
                          "SpeedButton148Z", "SetMainButtonZ"})
        edit->addAction(Action(QString::fromLatin1(n)));
    auto* sub = edit->addMenu(QCoreApplication::translate("vc::personnel::TPostsForm", "  Тимчасове звільнення та відновлення"));
    for (const char* n : {"NewDiscardRecoveryAction", "EditDiscardRecoveryAction", "RemoveDiscardRecoveryAction"})
        sub->addAction(Action(QString::fromLatin1(n)));
    edit->addSeparator();
    for (const char* n : {"NewZ", "EditZ", "DeleteZ"})
        edit->addAction(Action(QString::fromLatin1(n)));
    auto* docs = menu->addMenu(QCoreApplication::translate("vc::personnel::TPostsForm", "Документи"));
    docs->addAction(Action("PrintZ"));
    auto* view = menu->addMenu(QCoreApplication::translate("vc::personnel::TPostsForm", "Вид"));
    for (const char* n : {"DekretAction", "DiscardRestoreAction", "VidPanelZ", "VidFilterZ", "AutoGridZ", "AutoGridColZ"})
        view->addAction(Action(QString::fromLatin1(n)));
    auto* service = menu->addMenu(QCoreApplication::translate("vc::personnel::TPostsForm", "Сервіс"));
    service->addAction(Action("Button3Z"));
    service->addAction(Action("Button13Z"));
    top->setMenuBar(menu);

    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("ToolBar"));
    for (const char* n : {"SelectZ", "SpeedButton145Z", "SpeedButton149Z", "SpeedButton146Z", "SpeedButton147Z", "SpeedButton148Z",
                          "SetMainButtonZ", "PrintZ", "FilterZ", "CancelFilterZ"})
        m_toolbar->addAction(Action(QString::fromLatin1(n)));
    top->addWidget(m_toolbar);

    m_postsModel = new db::DataSetModel(m_posts.get(), this);
    m_postsModel->setReadOnly(true);
    const QString date = QStringLiteral("dd.MM.yyyy");
    m_postsModel->setColumns(
        QList<db::DataSetColumn>{
            {QStringLiteral("TAB_NOM"), QCoreApplication::translate("vc::personnel::TPostsForm", "Таб.№")},
            {QStringLiteral("NAZVA"), QCoreApplication::translate("vc::personnel::TPostsForm", "Вид працевлаштування")}} +
        postRecordColumns() +
        QList<db::DataSetColumn>{
            {QStringLiteral("REG_KADR_PD_ID_V_FIO"), QCoreApplication::translate("vc::personnel::TPostsForm", "Основний працівник")},
            {QStringLiteral("KATEG_NAZVA"), QCoreApplication::translate("vc::personnel::TPostsForm", "Категорія")},
            {QStringLiteral("TERMIN_DATE_TO"), QCoreApplication::translate("vc::personnel::TPostsForm", "Категорія до"), 0, date},
            {QStringLiteral("NAZVA_TIP_PRAC"), QCoreApplication::translate("vc::personnel::TPostsForm", "Тип персоналу")},
            {QStringLiteral("K_SKLAD"), QCoreApplication::translate("vc::personnel::TPostsForm", "Керівний склад")},
            {QStringLiteral("TEMP_DATE"), QCoreApplication::translate("vc::personnel::TPostsForm", "Тимч. до"), 0, date},
            {QStringLiteral("EHEALTH_STATUS"), QCoreApplication::translate("vc::personnel::TPostsForm", "eHealth")}});
    m_postsGrid = makeGrid(this, QStringLiteral("RxDBGrid_Rabota"), m_postsModel);
    PaintPostStateRows(m_postsGrid, PostLeft, QColor(0xFF, 0xD2, 0xD2), true);
    m_postsGrid->installEventFilter(this);
    // The popup menu of the posts grid.
    m_postsGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (const char* n : {"SpeedButton145Z", "SpeedButton149Z", "ExchangePostAction", "SpeedButton146Z", "SpeedButton147Z",
                          "SpeedButton148Z", "SetMainButtonZ", "NewZ", "EditZ", "DeleteZ", "PrintZ", "VidPanelZ", "VidFilterZ",
                          "AutoGridZ", "AutoGridColZ", "FilterZ", "CancelFilterZ"})
        m_postsGrid->addAction(Action(QString::fromLatin1(n)));
    connect(m_postsGrid, &QTableView::doubleClicked, this, [this] {
        RunGuarded(this, [this] { FormAction == 1 ? cmdSelect() : cmdEdit(); });
    });

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("Splitter"));
    splitter->addWidget(m_postsGrid);
    m_bottomArea = new QWidget(splitter);
    m_bottomArea->setObjectName(QStringLiteral("BottomArea"));
    auto* bottom = new QHBoxLayout(m_bottomArea);
    bottom->setContentsMargins(0, 0, 0, 0);
    auto* bottomSplitter = new QSplitter(Qt::Horizontal, m_bottomArea);
    bottom->addWidget(bottomSplitter);

    m_chainPanel = new QWidget(bottomSplitter);
    m_chainPanel->setObjectName(QStringLiteral("DekretPanel"));
    auto* chainLayout = new QVBoxLayout(m_chainPanel);
    chainLayout->setContentsMargins(0, 0, 0, 0);
    chainLayout->addWidget(new QLabel(QCoreApplication::translate("vc::personnel::TPostsForm", "  Тимчасово відсутні працівники та ті хто їх заміщає"), m_chainPanel));
    m_chainModel = new db::DataSetModel(m_chain.get(), this);
    m_chainModel->setReadOnly(true);
    m_chainModel->setColumns(ReplacementChainColumns());
    m_chainGrid = makeGrid(m_chainPanel, QStringLiteral("DekretRxDBGrid"), m_chainModel);
    PaintPostStateRows(m_chainGrid, PostTemporarilyFree, QColor(0xFF, 0xE7, 0xAF), false);
    chainLayout->addWidget(m_chainGrid);

    m_discardPanel = new QWidget(bottomSplitter);
    m_discardPanel->setObjectName(QStringLiteral("DiscardPanel"));
    auto* discardLayout = new QVBoxLayout(m_discardPanel);
    discardLayout->setContentsMargins(0, 0, 0, 0);
    discardLayout->addWidget(new QLabel(QCoreApplication::translate("vc::personnel::TPostsForm", "  Тимчасове звільнення та відновлення"), m_discardPanel));
    m_discardModel = new db::DataSetModel(m_discards.get(), this);
    m_discardModel->setReadOnly(true);
    m_discardModel->setColumns({{QStringLiteral("REG_KADR_RABOTA_TEMP_ID"), QCoreApplication::translate("vc::personnel::TPostsForm", "№")},
                                {QStringLiteral("STATENAME"), QCoreApplication::translate("vc::personnel::TPostsForm", "Стан запису")},
                                {QStringLiteral("NAZVA_PODR"), QCoreApplication::translate("vc::personnel::TPostsForm", "Назва підрозділу")},
                                {QStringLiteral("NAZVA_POS"), QCoreApplication::translate("vc::personnel::TPostsForm", "Назва посади")},
                                {QStringLiteral("DISCARD_DATE_VIEW"), QCoreApplication::translate("vc::personnel::TPostsForm", "Дата звільнення"), 0, date},
                                {QStringLiteral("DISCARD_NAKAZ_NOM"), QCoreApplication::translate("vc::personnel::TPostsForm", "№ нак.на звілн.")},
                                {QStringLiteral("DISCARD_NAKAZ_DATE"), QCoreApplication::translate("vc::personnel::TPostsForm", "Дата нак.на звілн."), 0, date},
                                {QStringLiteral("RECOVER_DATE"), QCoreApplication::translate("vc::personnel::TPostsForm", "Дата відновлення"), 0, date},
                                {QStringLiteral("RECOVER_NAKAZ_NOM"), QCoreApplication::translate("vc::personnel::TPostsForm", "№ нак.на відн.")},
                                {QStringLiteral("RECOVER_NAKAZ_DATE"), QCoreApplication::translate("vc::personnel::TPostsForm", "Дата нак.на відн."), 0, date}});
    m_discardGrid = makeGrid(m_discardPanel, QStringLiteral("TempDiscardGrid"), m_discardModel);
    DrawGridCell(m_discardGrid, true, false);
    connect(m_discardGrid, &QTableView::doubleClicked, this, [this] { Action("EditDiscardRecoveryAction")->trigger(); });
    discardLayout->addWidget(m_discardGrid);
    splitter->addWidget(m_bottomArea);
    top->addWidget(splitter, 1);

    // The filter panel and the totals.
    m_filterPanel = new QWidget(this);
    m_filterPanel->setObjectName(QStringLiteral("FilterPanel"));
    auto* f = new QHBoxLayout(m_filterPanel);
    f->setContentsMargins(0, 0, 0, 0);
    auto filterEdit = [&](const QString& name, const QString& caption) {
        f->addWidget(new QLabel(caption, m_filterPanel));
        auto* e = new QLineEdit(m_filterPanel);
        e->setObjectName(name);
        e->setMaxLength(140);
        f->addWidget(e, 1);
        connect(e, &QLineEdit::textChanged, this, [this] {
            if (m_autoArmed && m_auto->isChecked())
                RunGuarded(this, [this] { ApplyFilter(); });
        });
        connect(e, &QLineEdit::returnPressed, this, [this] {
            if (m_auto->isChecked())
                RunGuarded(this, [this] { ApplyFilter(); });
            focusNextChild();
        });
        return e;
    };
    m_filterSubdivision = filterEdit(QStringLiteral("Edit15"), QCoreApplication::translate("vc::personnel::TPostsForm", "Назва підрозділу"));
    m_filterPost = filterEdit(QStringLiteral("Edit16"), QCoreApplication::translate("vc::personnel::TPostsForm", "Посада в шт.роз."));
    m_filterSpeciality = filterEdit(QStringLiteral("Edit17"), QCoreApplication::translate("vc::personnel::TPostsForm", "Спеціальність"));
    f->addWidget(new QLabel(QCoreApplication::translate("vc::personnel::TPostsForm", "Показувати"), m_filterPanel));
    m_filterState = new QComboBox(m_filterPanel);
    m_filterState->setObjectName(QStringLiteral("ComboBox1"));
    m_filterState->addItems({QCoreApplication::translate("vc::personnel::TPostsForm", "діючі рядки"), QCoreApplication::translate("vc::personnel::TPostsForm", "рядки, які закінчили дію"), QCoreApplication::translate("vc::personnel::TPostsForm", "всі рядки")});
    connect(m_filterState, &QComboBox::currentIndexChanged, this, [this] {
        if (m_autoArmed && m_auto->isChecked())
            RunGuarded(this, [this] { ApplyFilter(); });
    });
    f->addWidget(m_filterState);
    m_auto = new QCheckBox(QCoreApplication::translate("vc::personnel::TPostsForm", "авто"), m_filterPanel);
    m_auto->setObjectName(QStringLiteral("CheckBoxAuto_PostsForm"));
    m_auto->setChecked(true);
    f->addWidget(m_auto);
    top->addWidget(m_filterPanel);

    auto* totals = new QHBoxLayout;
    totals->addStretch();
    auto total = [&](const QString& name, const QString& caption, QLabel** captionLabel = nullptr) {
        auto* c = new QLabel(caption, this);
        auto* v = new QLabel(this);
        v->setObjectName(name);
        totals->addWidget(c);
        totals->addWidget(v);
        totals->addSpacing(12);
        if (captionLabel)
            *captionLabel = c;
        return v;
    };
    m_sum = total(QStringLiteral("SumLabel"), QCoreApplication::translate("vc::personnel::TPostsForm", "Сума ставок: "));
    m_main = total(QStringLiteral("MainLabel"), QCoreApplication::translate("vc::personnel::TPostsForm", "Основне місце роботи: "));
    m_other = total(QStringLiteral("OtherLabel"), QCoreApplication::translate("vc::personnel::TPostsForm", "Сумісництво, тощо: "));
    m_external = total(QStringLiteral("ExternalLabel"), QCoreApplication::translate("vc::personnel::TPostsForm", "Сумісництво зовнішнє: "), &m_externalCaption);
    top->addLayout(totals);
}

void TPostsForm::loadWorker() {
    TWorker worker;
    QString institution;
    db::Transaction tr(m_db, db::TransactionParams::readOnly());
    tr.start();
    if (worker.Load(m_db, tr, m_worker)) {
        m_status = worker.Status;
        m_fio = worker.Fio;
        db::Query q(m_db, tr);
        q.prepare(QStringLiteral("select nazva from reg_ustan where dic_oblast_id = :dic_oblast_id and gruppa = :gruppa and "
                                 "territoriy = :territoriy and nom_ustan = :nom_ustan"));
        BindInstitution(q, m_worker.Institution);
        m_institutionName = q.scalar().toString().trimmed();
    } else {
        m_status = -1;
    }
    tr.commit();
    setWindowTitle(QCoreApplication::translate("vc::personnel::TPostsForm", "Посади") + QString(13, QLatin1Char(' ')) + m_fio + QString(11, QLatin1Char(' ')) + m_institutionName);
    const bool absent = m_status == wsAbsent || m_status == wsAbsentExternal;
    const QString caption = absent ? QCoreApplication::translate("vc::personnel::TPostsForm", "Відновити на посаді") : QCoreApplication::translate("vc::personnel::TPostsForm", "Звільнити тимчасово");
    Action("SpeedButton147Z")->setText(caption);
    Action("SpeedButton147Z")->setToolTip(caption);
}

void TPostsForm::showEvent(QShowEvent* e) {
    TFParent::showEvent(e);
    if (e->spontaneous())
        return;
    RunGuarded(this, [this] {
        loadWorker();
        if (m_status == wsCandidate || m_status == wsDismissed) {
            const QSignalBlocker b(m_filterState);
            m_filterState->setCurrentIndex(2);
        }
        Action("DekretAction")->setChecked(m_status == wsAbsent || m_status == wsAbsentExternal || m_status == wsWorkingOnLeave);
        RefreshPosts(false);
        if (StartPost > 0 && !LocatePost(StartPost)) {
            // a post left shows among all rows
            const QSignalBlocker b(m_filterState);
            m_filterState->setCurrentIndex(2);
            ApplyFilter();
            LocatePost(StartPost);
        }
        StartPost = 0;
        const bool picking = FormAction == 1;
        Action("SelectZ")->setVisible(picking);
        Action("SelectZ")->setEnabled(picking);
        for (const char* n : {"NewZ", "EditZ", "DeleteZ"})
            Action(QString::fromLatin1(n))->setEnabled(!picking);
        // The restricted view shows the posts and changes nothing.
        if (IsRestrictedView())
            for (const char* n : {"NewZ", "DeleteZ", "EditZ", "SpeedButton145Z", "SpeedButton149Z", "ExchangePostAction",
                                  "SpeedButton146Z", "SpeedButton147Z", "SpeedButton148Z", "SetMainButtonZ", "NewDiscardRecoveryAction",
                                  "EditDiscardRecoveryAction", "RemoveDiscardRecoveryAction"})
                Action(QString::fromLatin1(n))->setEnabled(false);
        m_autoArmed = true;
        m_postsGrid->setFocus();
    });
}

void TPostsForm::RefreshPosts(bool force) {
    if (!force && m_posts->isOpen())
        return;
    const int keep = m_posts->isOpen() && !m_posts->isEmpty() ? m_posts->asInt(QStringLiteral("REG_KADR_RABOTA_ID")) : 0;
    if (m_tr->isActive())
        m_tr->commit();
    m_tr->start();
    loadWorker();
    m_posts->close();
    m_posts->open();
    ApplyFilter();
    if (keep > 0)
        LocatePost(keep);
    m_actualPosts = ActualPostCount(m_db, m_worker);
    m_discards->close();
    m_discards->open();
    Action("DiscardRestoreAction")->setChecked(!m_discards->isEmpty());
    showTotals();
    layoutPanels();
    afterScroll();
    syncGrid(m_postsGrid, m_postsModel);
}

void TPostsForm::ApplyFilter() {
    const QString subdivision = m_filterSubdivision->text().trimmed().toLower();
    const QString post = m_filterPost->text().trimmed().toLower();
    const QString speciality = m_filterSpeciality->text().trimmed().toLower();
    const int shown = m_filterState->currentIndex();
    if (subdivision.isEmpty() && post.isEmpty() && speciality.isEmpty() && shown == 2) {
        m_posts->setFiltered(false);
    } else {
        m_posts->setFilter([=](const db::RowRef& r) {
            auto starts = [&r](const char* field, const QString& text) {
                return text.isEmpty() || r.value(QString::fromLatin1(field)).toString().trimmed().toLower().startsWith(text);
            };
            const QString state = r.value(QStringLiteral("STAN_ZAPISI")).toString().trimmed();
            const bool stateOk = shown == 2 || (shown == 1 ? state == PostLeft : state != PostLeft);
            return stateOk && starts("NAZVA_PODR", subdivision) && starts("NAZVA_POS_SHTAT", post) && starts("NAZVA_SPEC", speciality);
        });
        m_posts->setFiltered(true);
    }
    syncGrid(m_postsGrid, m_postsModel);
    afterScroll();
}

bool TPostsForm::LocatePost(int postId) {
    const bool found = m_posts->locate(QStringLiteral("REG_KADR_RABOTA_ID"), postId);
    syncGrid(m_postsGrid, m_postsModel);
    return found;
}

void TPostsForm::showTotals() {
    // Every post not left counts, whatever the filter shows; in hundredths.
    long all = 0, main = 0, other = 0, external = 0;
    db::Transaction tr(m_db, db::TransactionParams::readOnly());
    tr.start();
    db::Query q(m_db, tr);
    q.prepare(QStringLiteral("select stavka, dic_tip_sumis_id from reg_kadr_rabota where stan_zapisi <> '2' and ") + WorkerWhere());
    BindWorker(q, m_worker);
    q.execute();
    while (q.next()) {
        const long r = std::lround(rateOf(q.value(0)) * 100.0);
        all += r;
        const int type = q.value(1).toInt();
        (type == etMain ? main : type == etExternal ? external : other) += r;
    }
    q.close();
    tr.commit();
    auto text = [](long cents) { return QString::number(cents / 100.0, 'g', 6); };
    m_sum->setText(text(all));
    m_main->setText(text(main));
    m_other->setText(text(other));
    m_external->setText(text(external));
    m_external->setVisible(external != 0);
    m_externalCaption->setVisible(external != 0);
}

QStringList TPostsForm::Totals() const { return {m_sum->text(), m_main->text(), m_other->text(), m_external->text()}; }

bool TPostsForm::ChainPanelVisible() const { return !m_chainPanel->isHidden() && !m_bottomArea->isHidden(); }
bool TPostsForm::DiscardPanelVisible() const { return !m_discardPanel->isHidden() && !m_bottomArea->isHidden(); }

void TPostsForm::layoutPanels() {
    QAction* dekret = Action("DekretAction");
    if (dekret->isChecked()) {
        staff::OpenReplacementChainPosts(*m_chain, m_worker.Institution.Region, m_worker.Institution.Group,
                                         m_worker.Institution.Territory, m_worker.Institution.Institution, m_worker.Worker, 0);
        bool anyFree = false;
        if (m_chain->isOpen())
            anyFree = m_chain->findRow({QStringLiteral("STAN_ZAPISI")}, {PostTemporarilyFree}) >= 0;
        if (!anyFree) {
            m_chain->close();
            dekret->setChecked(false);
        }
    } else if (m_chain->isOpen()) {
        m_chain->close();
    }
    m_chainPanel->setVisible(dekret->isChecked());
    m_discardPanel->setVisible(Action("DiscardRestoreAction")->isChecked());
    m_bottomArea->setVisible(dekret->isChecked() || Action("DiscardRestoreAction")->isChecked());
    m_postsGrid->setFocus();
}

TPostKey TPostsForm::currentPost() const {
    if (!m_posts->isOpen() || m_posts->isEmpty())
        return {m_worker, 0};
    return {m_worker, m_posts->asInt(QStringLiteral("REG_KADR_RABOTA_ID"))};
}

void TPostsForm::afterScroll() {
    if (!m_posts || m_actions.isEmpty())
        return;
    const bool haveRow = m_posts->isOpen() && !m_posts->isEmpty();
    const int postState = haveRow && !m_posts->isNull(QStringLiteral("STAN_ZAPISI")) ? m_posts->asString(QStringLiteral("STAN_ZAPISI")).trimmed().toInt() : -1;
    const int type = haveRow ? m_posts->asInt(QStringLiteral("DIC_TIP_SUMIS_ID")) : -1;
    const bool restricted = IsRestrictedView();
    if (postState >= 0)
        Action("SetMainButtonZ")->setEnabled(!restricted && (type == etMain || type == etExternal) &&
                                             m_posts->asString(QStringLiteral("NOVIY")).trimmed() == No &&
                                             (postState == 1 || postState == 3));
    static const QList<QPair<const char*, int>> commands{{"SpeedButton145Z", 1}, {"SpeedButton146Z", 3}, {"SpeedButton147Z", 4},
                                                        {"SpeedButton148Z", 2}, {"SpeedButton149Z", 5}, {"ExchangePostAction", 6}};
    for (const auto& [name, operation] : commands) {
        QAction* a = Action(QString::fromLatin1(name));
        a->setEnabled(FormAction != 1 && !restricted && PostCommandEnabled(operation, m_status, m_actualPosts, postState));
    }
    if (postState > -1) {
        const QString caption = postState == 3 ? QCoreApplication::translate("vc::personnel::TPostsForm", "Відновити на посаді") : QCoreApplication::translate("vc::personnel::TPostsForm", "Звільнити тимчасово");
        Action("SpeedButton147Z")->setText(caption);
        Action("SpeedButton147Z")->setToolTip(caption);
    }
}

bool TPostsForm::discardGridFocused() const { return m_discardGrid->hasFocus() && m_discardPanel->isVisible(); }

void TPostsForm::runChanging(const std::function<bool()>& command) {
    bool changed = false;
    try {
        changed = command();
    } catch (...) {
        RefreshPosts(true);
        throw;
    }
    if (changed) {
        Modified = true;
        // the status the worker's posts now imply
        db::Transaction tr(m_db);
        tr.start();
        TNVerifyWorker::WorkerStatusCorrection(m_db, tr, m_worker);
        tr.commit();
    }
    RefreshPosts(true);
}

void TPostsForm::runOnPost(const std::function<bool(const TPostKey&)>& command) {
    const TPostKey post = currentPost();
    if (post.Post <= 0)
        return;
    runChanging([&command, post] { return command(post); });
}

void TPostsForm::cmdNew() {
    if (discardGridFocused())
        return Action("NewDiscardRecoveryAction")->trigger();
    if (FormAction == 1)
        return;
    runChanging([this] { return NewPostCommand(m_db, m_worker, TFPostAction::paAccede, this); });
}

void TPostsForm::cmdEdit() {
    if (discardGridFocused())
        return Action("EditDiscardRecoveryAction")->trigger();
    if (FormAction != 1)
        runOnPost([this](const TPostKey& post) { return EditPostCommand(m_db, post, this); });
}

void TPostsForm::cmdDelete() {
    if (discardGridFocused())
        return Action("RemoveDiscardRecoveryAction")->trigger();
    if (FormAction != 1)
        runOnPost([this](const TPostKey& post) { return DeletePostCommand(m_db, post, this); });
}

void TPostsForm::cmdTransfer() {
    TPostKey made;
    runOnPost([this, &made](const TPostKey& post) { return TransferPostCommand(m_db, post, this, &made); });
    if (made.Post > 0)
        LocatePost(made.Post);
}

void TPostsForm::cmdExchange() {
    runOnPost([this](const TPostKey& post) { return ExchangePostCommand(m_db, post, this); });
}

void TPostsForm::cmdDismissPost() {
    runOnPost([this](const TPostKey& post) { return DismissPostCommand(m_db, post, this); });
}

void TPostsForm::cmdTemporary() {
    // The operations set the worker's status themselves (an external part-timer 1 → 5 → 1);
    // nothing here overwrites it afterwards.
    const bool absent = m_status == wsAbsent || m_status == wsAbsentExternal || m_status == wsWorkingOnLeave;
    runChanging([this, absent] {
        return absent ? RecoverWorkerCommand(m_db, m_worker, this) : TemporarilyDiscardCommand(m_db, m_worker, this);
    });
}

void TPostsForm::cmdDismissWorker() {
    runChanging([this] { return DiscardWorkerCommand(m_db, m_worker, this); });
}

void TPostsForm::cmdSetMain() {
    const TPostKey post = currentPost();
    if (post.Post <= 0)
        return;
    // the post's state as the list shows it: a post another user left meanwhile is not made main
    QVariantMap shown;
    if (m_posts->hasField(QStringLiteral("STAN_ZAPISI")))
        shown.insert(QStringLiteral("STAN_ZAPISI"), m_posts->value(QStringLiteral("STAN_ZAPISI")));
    runChanging([this, post, shown] { return SetMainPost(m_db, post, shown).done; });
}

void TPostsForm::cmdSelect() {
    if (FormAction != 1)
        return;
    const TPostKey post = currentPost();
    if (post.Post <= 0)
        return;
    SelectedId = post.Post;
    accept();
}

void TPostsForm::cmdPrint() {
    const int keep = currentPost().Post;
    ExportGridToOffice(m_posts.get(), m_postsGrid, 0);
    if (keep > 0)
        LocatePost(keep);
}

void TPostsForm::cmdEHealth(bool deactivate) {
    if (!m_posts->isOpen() || m_posts->isEmpty())
        return;
    const QString id = m_posts->asString(deactivate ? QStringLiteral("E_HEALTH_ID") : QStringLiteral("E_HEALTH_REQUEST_ID")).trimmed();
    if (id.isEmpty())
        return;
    if (!MayChangeWorkers())
        return;
    const QString token = personnel::eHealthFacing().token(m_worker.Institution);
    if (token.isEmpty()) {
        ShowError(QCoreApplication::translate("vc::personnel::TPostsForm", "Помилка авторизації в системі eHealth"));
        return;
    }
    const personnel::TEHealthCallResult r = deactivate ? personnel::eHealthFacing().deactivateEmployee(token, id)
                                                         : personnel::eHealthFacing().employeeId(token, id);
    if (!r.ok) {
        if (!r.error.isEmpty())
            ShowError((deactivate ? QCoreApplication::translate("vc::personnel::TPostsForm", "Під час деактивації працівника виникли помилки:\r\n") : QCoreApplication::translate("vc::personnel::TPostsForm", "Під час перевірки статусу виникли помилки:\r\n")) +
                      r.error);
        return;
    }
    if (!deactivate && r.value.isEmpty())
        return;
    const TPostKey post = currentPost();
    db::RunInTransaction(m_db, [&](db::Transaction& tr) {
        db::Query q(m_db, tr);
        q.prepare(QStringLiteral("update reg_kadr_rabota set E_HEALTH_REQUEST_ID = null, E_HEALTH_ID = :id where ") + PostWhere());
        BindPost(q, post);
        q.setParam(QStringLiteral("id"), deactivate ? QVariant() : QVariant(r.value));
        q.execute();
    });
    RefreshPosts(true);
}

bool TPostsForm::eventFilter(QObject* watched, QEvent* e) {
    if (watched == m_postsGrid && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            RunGuarded(this, [this] { FormAction == 1 ? cmdSelect() : cmdEdit(); });
            return true;
        }
    }
    return TFParent::eventFilter(watched, e);
}

TPostsForm* DockPostsForm(db::Database& database, const TWorkerKey& worker, QWidget* page) {
    auto* form = new TPostsForm(database, worker, page);
    form->setWindowFlags(Qt::Widget);
    form->FormAction = 254;
    if (page) {
        auto* layout = page->layout();
        if (!layout) {
            layout = new QVBoxLayout(page);
            layout->setContentsMargins(0, 0, 0, 0);
        }
        layout->addWidget(form);
    }
    return form;
}

bool ShowWorkerPosts(db::Database& database, const TWorkerKey& worker, QWidget* parent) {
    TPostsForm form(database, worker, parent);
    form.exec();
    return form.Modified;
}

int SelectWorkerPost(db::Database& database, const TWorkerKey& worker, QWidget* parent) {
    TPostsForm form(database, worker, parent);
    form.FormAction = 1;
    if (form.exec() != QDialog::Accepted)
        return 0;
    return form.SelectedId;
}

} // namespace vc::personnel

#include "moc_PostsForm.cpp"
