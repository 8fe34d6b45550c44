#include "personnel/register/ui/FormReg_Kadr_PD.h"
#include "personnel/register/ui/FormReg_Kadr_PDPrivate.h"

#include "personnel/photos/ui/PersonnelPhotoForm.h"
#include "personnel/register/ui/PhotoMarkColours.h"
#include "orders/OrderItem.h"
#include "orders/ui/OrderUtil.h"
#include "orders/print/OrderDocument.h"
#include "verification/ui/VerifyWindow.h"
#include "verification/ui/RegisterVerifyWindow.h"

#include "institutions/podrazd/SubdivisionData.h"
#include "institutions/ustan/UstanData.h"
#include "institutions/ustan/UstanRegister.h"

#include "core/db/DataSet.h"
#include "core/db/DataSetModel.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/files/IniFile.h"
#include "shell/forms/FormStorage.h"
#include "shell/forms/RegisterBars.h"
#include "shell/mainwindow/Dispatcher.h"
#include "core/files/WorkFolder.h"
#include "core/hooks/MessageDialog.h"
#include "core/objects/DefaultTransaction.h"
#include "core/state/RegisterState.h"
#include "core/data/SqlText.h"
#include "core/rules/GridRules.h"
#include "core/settings/ProgramTuning.h"
#include "core/ui/GridRoutines.h"
#include "core/ui/HeaderSort.h"
#include "personnel/card/CardCommands.h"
#include "personnel/card/CardData.h"
#include "personnel/card/ui/CardCopyDialog.h"
#include "personnel/objects/PersonnelRights.h"
#include "personnel/objects/WorkerSql.h"
#include "personnel/register/RegisterCommands.h"
#include "personnel/register/ui/FilterDialog.h"
#include "personnel/register/CardP2Print.h"
#include "personnel/posts/ui/DismissalDialogs.h"
#include "personnel/register/ui/AttestationTuning.h"
#include "personnel/register/ui/P2Tuning.h"
#include "personnel/register/ui/PostSelectForm.h"
#include "office/export/SuiteChoice.h"
#include "personnel/register/ui/RegisterMenu.h"
#include "personnel/ui/PersonnelWindows.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/forms/Glyphs.h"
#include "shell/framework/WindowCommands.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/mainwindow/MenuTable.h"
#include "shell/mainwindow/RoleGating.h"
#include "shell/widgets/DateEdit.h"
#include "shell/widgets/SelectViewDialogs.h"
#include "service/exchange/DbExport.h"
#include "service/exchange/ui/DbExportConfirmation.h"
#include "staff/payments/ui/SetPaymentForm.h"
#include "core/rules/WaitWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QColor>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSet>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSplitter>
#include <QStackedWidget>
#include <QActionGroup>
#include <QTableView>
#include <QToolButton>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vc::personnel {

using namespace registerwindow;

namespace {


// The pay columns of the view with pay, shown in hryvnias and kopecks.
const QStringList kMoneyColumns{QStringLiteral("RATE"),           QStringLiteral("SALARY"),    QStringLiteral("INCREASE"),
                                QStringLiteral("SALARYINCREASE"), QStringLiteral("SURCHARGE"), QStringLiteral("PERKS"),
                                QStringLiteral("WAGEFUND")};

struct Column {
    const char* field;
    const char* caption;
    int width;
};

// The grid of each view; the columns that several views show are written once.
QList<Column> viewColumns(V view)
{
    const Column tabNom{"TAB_NOM", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Таб.№"), 60};
    const Column fio{"FIO", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "П.І.Б."), 200};
    const Column born{"NARODG_DATE", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Дата народж."), 80};
    const Column sex{"SEX1", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Стать"), 40};
    const Column status{"K_PD_DIC_STAN_ZAPISI_ID", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Статус"), 110};
    const Column staffType{"MED_NAZVA_SHORT", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Тип мед.перс."), 80};
    const Column post{"RABOTA_NAZVA_POS_SHTAT", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Посада"), 180};
    const Column subdivision{"RABOTA_NAZVA_PODR", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Підрозділ"), 160};
    const Column rate{"RABOTA_STAVKA", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Ставка"), 50};
    const Column institution{"POVNA_NAZVA", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Заклад"), 200};
    switch (view) {
    case V::wvShort:
        return {tabNom, fio, born, sex, status, staffType,
                {"TEL", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Домашній тел."), 90},
                {"TEL_MOB", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Мобільний"), 90},
                institution};
    case V::wvPayment:
        return {tabNom, fio,
                {"CATEGORY", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Категорія"), 80},
                {"TARIF", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Тар.розр."), 50},
                {"RATE", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "ФЗП за міс."), 80},
                {"SALARY", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Оклад"), 70},
                {"INCREASE", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Підвищ."), 60},
                {"SALARYINCREASE", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Окл.+ підв."), 70},
                {"SURCHARGE", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Доплати"), 60},
                {"PERKS", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Надбавки"), 60},
                {"WAGEFUND", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "ФЗП за рік"), 80},
                post, subdivision,
                {"RABOTA_POSTIYNO", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Термін прац."), 90},
                {"SPEC_NAZVA", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Спеціальність"), 140},
                status, institution};
    case V::wvPosts:
        return {{"RABOTA_TAB_NOM", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Таб.№"), 60},
                fio, post, subdivision, rate,
                {"STAN_ZAPISI_NAME", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Статус посади"), 100},
                {"RABOTA_PRIYIOM_DATE_ON", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Дата прийому"), 80},
                {"RABOTA_PRIYIOM_DATE_OFF", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Дата звільнення"), 80},
                status, institution};
    default:
        return {tabNom, fio, born, sex, status, staffType, subdivision,
                {"RABOTA_NAZVA_POS_SHTAT", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Посада в шт.розкл.(основна)"), 180},
                rate,
                {"SPEC_NAZVA", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Спеціальність осн."), 140},
                {"KATEG_NAZVA", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Категорія"), 80},
                {"ATTEST_TERMIN_DATE_TO", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Категорія до:"), 80},
                {"OBRAZ_MED_NOT", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Вид освіти"), 80},
                {"RIVEN_RIVEN_BASE", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Освіта (баз.рівень)"), 90},
                institution};
    }
}


// The detail table's rows in their colours: dismissed posts pink; recalled vacations yellow,
// vacations not fully granted green.
class DetailColours : public QIdentityProxyModel {
public:
    DetailColours(db::DataSet* ds, const TWorkerDetail* kind, QObject* parent)
        : QIdentityProxyModel(parent), m_ds(ds), m_kind(kind)
    {
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::BackgroundRole && index.isValid() && m_ds->isOpen()) {
            const int row = index.row();
            auto value = [&](const char* field) {
                const int f = m_ds->fieldIndex(QLatin1String(field));
                return f >= 0 ? m_ds->valueAt(row, f) : QVariant();
            };
            if ((*m_kind == TWorkerDetail::AllPosts || *m_kind == TWorkerDetail::LivePosts) &&
                value("STAN_ZAPISI").toString().trimmed() == QLatin1String("2"))
                return QColor(0xFF, 0xD2, 0xD2);
            if (*m_kind == TWorkerDetail::Vacations) {
                if (value("OTZIV_DATE_FROM").toDate().isValid())
                    return QColor(0xFF, 0xF2, 0xCC);
                if (value("OSTAL_DNI").toInt() + value("VIKOR_DNI").toInt() + value("KOMP_DNI").toInt() <
                    value("VIDP_KILK_DNIV").toInt())
                    return QColor(0xCC, 0xFF, 0xCC);
            }
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    db::DataSet* m_ds;
    const TWorkerDetail* m_kind;
};

// The list's rows in the colours of the last check: errors red, warnings only pink.
class WorkerColours : public QIdentityProxyModel {
public:
    WorkerColours(db::DataSet* ds, const TVerify* verify, QObject* parent)
        : QIdentityProxyModel(parent), m_ds(ds), m_verify(verify)
    {
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::BackgroundRole && index.isValid() && m_ds->isOpen() && m_verify->HasResults()) {
            int fields[5];
            for (int i = 0; i < 5; ++i)
                if ((fields[i] = m_ds->fieldIndex(kKeyFields[i])) < 0)
                    return QIdentityProxyModel::data(index, role);
            const int r = index.row();
            const TWorkerKey key{{m_ds->valueAt(r, fields[0]).toInt(), m_ds->valueAt(r, fields[1]).toInt(),
                                  m_ds->valueAt(r, fields[2]).toInt(), m_ds->valueAt(r, fields[3]).toInt()},
                                 m_ds->valueAt(r, fields[4]).toInt()};
            switch (m_verify->ColorOf(key)) {
            case 1: return QColor(0xFF, 0xA5, 0xA5);
            case 2: return QColor(0xFF, 0xA5, 0xFF);
            default: break;
            }
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    db::DataSet* m_ds;
    const TVerify* m_verify;
};

// The subdivisions' codes in their display form ("1.2.15").
class PriorityDisplay : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override
    {
        const QVariant v = QIdentityProxyModel::data(index, role);
        if (role == Qt::DisplayRole && index.column() == 0)
            return PriorityToDisplay(v.toString().trimmed());
        if (role == Qt::TextAlignmentRole && index.column() == 0)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return v;
    }
};


// The columns of the institution table.
const Column kInstitutionColumns[] = {
    {"NAZVA_OBL", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Область"), 90},
    {"NAZVA_GRP", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Група"), 80},
    {"NAZVA_TER", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Територія"), 80},
    {"NOM_USTAN", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "№ закладу"), 50},
    {"KOD_EDRPOU", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "ЄДРПОУ"), 70},
    {"NAZVA_RAYON_USTAN", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Район"), 80},
    {"POVNA_NAZVA", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Повна назва закладу"), 200},
    {"NAZVA", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Скорочена назва закладу"), 140},
    {"NAZVA_TIP_ZAKLADU", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Тип закладу (повний)"), 140},
    {"NAZVA_TIP_USTAN", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Тип закладу (скорочений)"), 100},
};


TWorkerRegistryView LoadRegistryView()
{
    const IniFile ini(workFilePath(QLatin1String(kLayoutFile)));
    switch (ini.readString(QStringLiteral("Registry"), QStringLiteral("RegistryView"), QStringLiteral("0")).toInt()) {
    case 1: return V::wvShort;
    case 2: return V::wvPayment;
    case 3: return V::wvPosts;
    default: return V::wvFull;
    }
}

void StoreRegistryView(TWorkerRegistryView view)
{
    const int code = view == V::wvShort ? 1 : view == V::wvPayment ? 2 : view == V::wvPosts ? 3 : view == V::wvFull ? 0 : -1;
    if (code < 0)
        return;
    IniFile ini(workFilePath(QLatin1String(kLayoutFile)));
    ini.writeString(QStringLiteral("Registry"), QStringLiteral("RegistryView"), QString::number(code));
}


} // namespace

TFormReg_Kadr_PD::TFormReg_Kadr_PD(QWidget* parent)
    : TFParent(parent), m_db(requireMainConnection()), m_tr(requireDefaultTransaction())
{
    m_view = LoadRegistryView();
    build();
    // The detail grid shows its titles from the start, not the raw field names.
    ShowDetail(m_detailKind);
}

TFormReg_Kadr_PD::~TFormReg_Kadr_PD()
{
    m_grid->setModel(nullptr);
    m_detailGrid->setModel(nullptr);
    m_subdivisionGrid->setModel(nullptr);
    delete m_model;
    delete m_detailModel;
    delete m_subdivisionModel;
    TFormSelectViewStatus::SetRefilterHook({});
}

void TFormReg_Kadr_PD::guarded(const std::function<void()>& command) { RunGuarded(this, command); }

void TFormReg_Kadr_PD::build()
{
    setObjectName(QStringLiteral("TFormReg_Kadr_PD"));
    setWindowTitle(tr("Кадри. "));
    setModal(true);
    resize(1300, 700);
    m_list = std::make_unique<db::DataSet>(m_db, m_tr);
    m_list->setObjectName(QStringLiteral("pFIBDataSetReg_Kadr_PD"));
    // read only; the pay columns of the view with pay are kept in the cache
    m_list->setCachedUpdates(true);
    m_detail = std::make_unique<db::DataSet>(m_db, m_tr);
    m_detail->setObjectName(QStringLiteral("DetailDataSet"));

    const TRegisterBars bars = AddRegisterBars(this);
    QVBoxLayout* outer = bars.layout;
    m_menuBar = bars.menuBar;
    m_toolBar = bars.toolBar;

    auto* split = new QSplitter(Qt::Horizontal, this);
    split->setObjectName(QStringLiteral("rxSplitter1"));
    outer->addWidget(split, 1);
    auto* left = new QSplitter(Qt::Vertical, split);
    left->setObjectName(QStringLiteral("SubdivisionSplitter"));
    m_leftPanel = left;
    m_ustanStack = new QStackedWidget(left);
    m_ustanStack->setObjectName(QStringLiteral("InstitutionPanel"));
    m_tree = new QTreeWidget(m_ustanStack);
    m_tree->setObjectName(QStringLiteral("TreeView1"));
    m_tree->setHeaderHidden(true);
    ShowTreePictures(m_tree);
    m_tree->setMinimumWidth(180);
    m_ustanStack->addWidget(m_tree);
    // The same institutions as a table: its current row chooses the institution.
    m_ustanList = std::make_unique<db::DataSet>(m_db, m_tr);
    m_ustanList->setObjectName(QStringLiteral("InstitutionDataSet"));
    m_ustanGrid = new QTableView(m_ustanStack);
    m_ustanGrid->setObjectName(QStringLiteral("RxDBGrid2"));
    m_ustanGrid->setMinimumWidth(180);
    m_ustanModel = new db::DataSetModel(m_ustanList.get());
    m_ustanModel->setReadOnly(true);
    {
        QList<db::DataSetColumn> cols;
        for (const Column& c : kInstitutionColumns)
            cols.append({QLatin1String(c.field), QCoreApplication::translate("TFormReg_Kadr_PD", c.caption), c.width, {}});
        m_ustanModel->setColumns(cols);
        m_ustanGrid->setModel(m_ustanModel);
        SetupBrowseGrid(m_ustanGrid);
        FollowDataSet(this, m_ustanGrid, m_ustanList.get());
        setColumnWidths(m_ustanGrid, cols);
    }
    m_ustanStack->addWidget(m_ustanGrid);
    m_ustanGrid->installEventFilter(this);
    connect(m_ustanList.get(), &db::DataSet::currentRowChanged, this, [this] {
        if (!m_ustanLoading && m_shown && m_ustanTableMode)
            guarded([this] { institutionRowMoved(); });
    });
    connect(m_ustanGrid, &QTableView::doubleClicked, this, [this] { guarded([this] { KadrFilter(); }); });
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this] {
        followTreeInTable(); // the table keeps to the tree's institution
        if (!m_clearing && m_shown)
            guarded([this] {
                treeMoved();
                loadSubdivisions();
            });
    });
    // The subdivisions of the chosen institution ("Відображати підрозділи"): a double click
    // filters the workers by the subdivision.
    m_subdivisions = std::make_unique<db::DataSet>(m_db, m_tr);
    m_subdivisions->setObjectName(QStringLiteral("SubdivisionDataSet"));
    m_subdivisionGrid = new QTableView(left);
    m_subdivisionGrid->setObjectName(QStringLiteral("SubdivisionGrid"));
    m_subdivisionModel = new db::DataSetModel(m_subdivisions.get());
    m_subdivisionModel->setReadOnly(true);
    auto* priorities = new PriorityDisplay(m_subdivisionGrid);
    priorities->setSourceModel(m_subdivisionModel);
    m_subdivisionGrid->setModel(priorities);
    SetupBrowseGrid(m_subdivisionGrid);
    m_subdivisionGrid->hide();
    m_subdivisionGrid->horizontalHeader()->setSectionsClickable(true);
    connect(m_subdivisionGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        guarded([this, column] {
            if (!m_subdivisions->isOpen() || column < 0 || column >= m_subdivisionModel->columnCount())
                return;
            m_subdivisionAscending = column == m_subdivisionSort ? !m_subdivisionAscending : true;
            m_subdivisionSort = column;
            SortSubdivisionsOnFields(*m_subdivisions, {{m_subdivisionModel->column(column).field, m_subdivisionAscending}});
        });
    });
    connect(m_subdivisionGrid, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        guarded([this, index] {
            if (!index.isValid() || !m_subdivisions->isOpen())
                return;
            const QString name = m_subdivisions->valueAt(index.row(), m_subdivisions->fieldIndex(QStringLiteral("NAZVA")))
                                     .toString()
                                     .trimmed();
            {
                const QSignalBlocker b(m_subdivision);
                m_subdivision->setEditText(name);
            }
            KadrFilter();
        });
    });
    left->setStretchFactor(0, 3);
    left->setStretchFactor(1, 1);
    auto* filterPanel = new QWidget(split);
    filterPanel->setObjectName(QStringLiteral("Panel6"));
    buildFilterPanel(filterPanel);

    auto* right = new QSplitter(Qt::Vertical, split);
    right->setObjectName(QStringLiteral("Panel4"));
    m_grid = new QTableView(right);
    m_grid->setObjectName(QStringLiteral("RxDBGrid1"));
    m_model = new db::DataSetModel(m_list.get());
    m_model->setReadOnly(true);
    auto* verifyColours = new WorkerColours(m_list.get(), &m_verify, m_grid);
    verifyColours->setSourceModel(m_model);
    m_grid->setModel(verifyColours);
    SetupBrowseGrid(m_grid);
    FollowDataSet(this, m_grid, m_list.get());
    PaintPhotoMarks(m_grid, m_list.get());
    m_grid->horizontalHeader()->setSectionsClickable(true);
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { guarded([this, column] { SortOnColumn(column); }); });

    auto* detailPanel = new QWidget(right);
    detailPanel->setObjectName(QStringLiteral("Panel5"));
    auto* dl = new QVBoxLayout(detailPanel);
    dl->setContentsMargins(0, 0, 0, 0);
    auto* dtop = new QHBoxLayout;
    m_detailOn = new QCheckBox(tr("Додаткове вікно"), detailPanel);
    m_detailOn->setObjectName(QStringLiteral("CheckBox2"));
    m_detailOn->setChecked(true);
    m_detailBox = new QComboBox(detailPanel);
    m_detailBox->setObjectName(QStringLiteral("ComboBox4"));
    for (const TWorkerDetailDef& d : WorkerDetails())
        m_detailBox->addItem(QCoreApplication::translate("TFormReg_Kadr_PD", d.caption), int(d.kind));
    dtop->addWidget(m_detailOn);
    dtop->addWidget(m_detailBox, 1);
    dl->addLayout(dtop);
    m_detailGrid = new QTableView(detailPanel);
    m_detailModel = new db::DataSetModel(m_detail.get());
    m_detailModel->setReadOnly(true);
    auto* colours = new DetailColours(m_detail.get(), &m_detailKind, m_detailGrid);
    colours->setSourceModel(m_detailModel);
    m_detailGrid->setModel(colours);
    SetupBrowseGrid(m_detailGrid);
    FollowDataSet(this, m_detailGrid, m_detail.get());
    dl->addWidget(m_detailGrid, 1);
    right->setStretchFactor(0, 3);
    right->setStretchFactor(1, 2);
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 0);
    split->setStretchFactor(2, 1);
    split->setSizes({230, filterPanel->sizeHint().width(), 740});

    auto* status = new QHBoxLayout;
    m_workerCount = new QLabel(this);
    m_workerCount->setObjectName(QStringLiteral("StaticText15"));
    m_institutionCount = new QLabel(this);
    m_institutionCount->setObjectName(QStringLiteral("StaticText1"));
    m_institutionTotal = new QLabel(this);
    m_institutionTotal->setObjectName(QStringLiteral("StaticText2"));
    // "Перев.": the check of the workers in the list (the menu's "Перевірка")
    m_verifyButton = new QToolButton(this);
    m_verifyButton->setObjectName(QStringLiteral("SpeedButton1"));
    m_verifyButton->setText(tr("Перев."));
    m_verifyButton->setToolTip(tr("Перевірка"));
    // as high as the counters beside it: the row keeps its height
    m_verifyButton->setAutoRaise(true);
    m_verifyButton->setMaximumHeight(m_workerCount->sizeHint().height());
    status->addWidget(m_workerCount);
    status->addWidget(m_institutionCount);
    status->addWidget(m_institutionTotal);
    status->addWidget(m_verifyButton);
    status->addStretch(1);
    outer->addLayout(status);

    connect(m_list.get(), &db::DataSet::currentRowChanged, this, [this] {
        if (!m_isFilter)
            guarded([this] {
                reloadDetail();
                updateCommands();
            });
    });
    connect(m_detailBox, &QComboBox::currentIndexChanged, this, [this](int i) {
        guarded([this, i] { ShowDetail(TWorkerDetail(m_detailBox->itemData(i).toInt())); });
    });
    connect(m_detailOn, &QCheckBox::toggled, this, [this](bool on) {
        m_detailGrid->setVisible(on);
        m_detailBox->setEnabled(on);
        guarded([this] { reloadDetail(); });
    });
    // A double click or Enter in the list (or a double click in the detail table) picks the worker
    // in picking mode, else opens the worker's card.
    for (QTableView* g : {m_grid, m_detailGrid})
        connect(g, &QTableView::doubleClicked, this, [this] { activateRow(); });
    m_grid->installEventFilter(this);
    buildActions();
    // the button follows the action: enabled and shown as the user's role has it
    if (QAction* verify = Action(QStringLiteral("N15_z"))) {
        const auto follow = [this, verify] {
            m_verifyButton->setEnabled(verify->isEnabled());
            m_verifyButton->setVisible(verify->isVisible());
        };
        connect(verify, &QAction::changed, m_verifyButton, follow);
        follow();
        connect(m_verifyButton, &QToolButton::clicked, this, [verify] {
            if (verify->isEnabled())
                verify->trigger();
        });
    }
    TFormSelectViewStatus::SetRefilterHook([this] { guarded([this] { KadrFilter(); }); });
}

void TFormReg_Kadr_PD::activateRow()
{
    QAction* a = Action(IsPickMode() ? QStringLiteral("SelectZ") : QStringLiteral("EditZ"));
    if (a && a->isEnabled())
        a->trigger();
}

bool TFormReg_Kadr_PD::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_ustanGrid && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
            guarded([this] { KadrFilter(); });
            return true;
        }
    }
    if (watched == m_grid && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
            activateRow();
            return true;
        }
    }
    return TFParent::eventFilter(watched, e);
}

void TFormReg_Kadr_PD::SetPickMode(bool on)
{
    Action(QStringLiteral("SelectZ"))->setVisible(on);
    m_savedOrder = false;
    // the registers, documents and service menus are not for a picking window
    QStringList hidden;
    for (const char* caption : {"Реєстр", "Документи", "Сервіс"})
        hidden << MenuCaption(QString::fromUtf8(caption)).remove(QLatin1Char('&'));
    for (QAction* a : m_menuBar->actions())
        if (a->menu() && hidden.contains(a->text().remove(QLatin1Char('&'))))
            a->setVisible(!on);
}

bool TFormReg_Kadr_PD::IsPickMode() const { return Action(QStringLiteral("SelectZ"))->isVisible(); }

void TFormReg_Kadr_PD::Select()
{
    TWorkerKey w;
    if (!CurrentWorker(&w))
        return;
    if (!OrderItem) {
        accept();
        return;
    }
    // an order item is written: the orders' rights
    const ISecurityRole* role = currentRoleProvider() ? currentRoleProvider()() : nullptr;
    if (role && !role->Accessibly(TSecurityRoleAccess::raOrders, TSecurityAccessAction::saEdit)) {
        ShowError(NoRightsMessage());
        return;
    }
    bool saved = false;
    if (OrderItem->ActionCode().trimmed() == QLatin1String("2")) {
        OrderItem->SetReasonText(m_list->value(QStringLiteral("FIO")).toString().trimmed());
        saved = OrderItem->SaveWithText(w);
    } else {
        saved = OrderItem->ShowEditForms(w, this);
    }
    if (saved)
        m_savedOrder = true;
    if (m_savedOrder && !MultiWorkerOrder) {
        accept();
        return;
    }
    if (MultiOrderItems && OrderItem->SaveText())
        OrderItem->Reset();
}

void TFormReg_Kadr_PD::done(int result)
{
    // where the user leaves the register: the tree's node, the worker and the detail page, for
    // the next opening
    if (m_shown && !OrderItem && m_initial.Worker <= 0) {
        const QVariantList node = m_tree->currentItem() ? m_tree->currentItem()->data(0, Qt::UserRole).toList() : QVariantList();
        if (node.size() == 4) {
            IniFile position(workFilePath(QStringLiteral("position.ini")));
            const char* const parts[] = {"obl_u", "grp_u", "ter_u", "nom_u"};
            for (int i = 0; i < 4; ++i)
                position.writeString(QStringLiteral("LastUstan"), QLatin1String(parts[i]), QString::number(node[i].toInt()));
            TWorkerKey w;
            position.writeString(QStringLiteral("LastUstan"), QStringLiteral("reg_kadr_pd_id"),
                                 QString::number(CurrentWorker(&w) ? w.Worker : -2));
            if (node[3].toInt() >= 0)
                RegisterState::instance().CurrentInstitution = {node[0].toInt(), node[1].toInt(), node[2].toInt(), node[3].toInt()};
        }
        IniFile layout(workFilePath(QLatin1String(kLayoutFile)));
        layout.writeString(QStringLiteral("TFormReg_Kadr_PD"), QStringLiteral("ComboBox4_ItemIndex"),
                           QString::number(m_detailBox->currentIndex()));
    }
    if (m_subdivisionGrid->isVisibleTo(this) && m_subdivisionGrid->height() > 0) {
        IniFile ini(workFilePath(QLatin1String(kLayoutFile)));
        ini.writeString(QStringLiteral("TFormReg_Kadr_PDEd"), QStringLiteral("SubdivisionsPanel_Height"),
                        QString::number(m_subdivisionGrid->height()));
    }
    // an item saved while picking counts as picked, however the window is closed
    if (OrderItem && m_savedOrder)
        result = QDialog::Accepted;
    TFParent::done(result);
}

bool PickWorkersForOrderItem(orders::IOrderItem& item, bool multiWorker, bool multiItems, QWidget* parent)
{
    TFormReg_Kadr_PD w(parent);
    w.OrderItem = &item;
    w.MultiWorkerOrder = multiWorker;
    w.MultiOrderItems = multiItems;
    w.SetPickMode(true);
    return w.exec() == QDialog::Accepted;
}

QAction* TFormReg_Kadr_PD::addAction(const char* name, const QString& caption, const QKeySequence& key,
                                     const std::function<void()>& run)
{
    QAction* a = AddWindowCommand(this, QLatin1String(name), caption, key, run);
    if (!run)
        a->setEnabled(false);
    m_actions.insert(QLatin1String(name), a);
    return a;
}

namespace {
std::function<void(db::DataSet&)>& workerEHealthExport()
{
    static std::function<void(db::DataSet&)> run;
    return run;
}
} // namespace

void SetWorkerEHealthExport(std::function<void(db::DataSet&)> run) { workerEHealthExport() = std::move(run); }

void TFormReg_Kadr_PD::buildActions()
{
    // The card editor and the post operations open through their own windows; until those are
    // part of the program, their commands stay disabled.
    QAction* select = addAction("SelectZ", tr("Вибрати"), {}, [this] { Select(); });
    select->setVisible(false);
    QAction* add = addAction("NewZ", tr("Новий"), Qt::Key_F7, [this] {
        if (vacationCommand(0))
            return;
        const TWorkerListScope scope = CurrentScope();
        TWorkerKey current;
        const TInstitutionKey institution =
            scope.institution >= 0 ? TInstitutionKey{scope.region, scope.group, scope.territory, scope.institution}
                                   : (CurrentWorker(&current) ? current.Institution : TInstitutionKey{});
        if (institution.IsEmpty())
            return;
        const TWorkerKey made = newCard(institution, this);
        // the new card stays in sight whatever status it was saved under
        if (made.Worker > 0)
            afterWorkerOperation(made);
        else
            KadrFilter();
    });
    QAction* copy = addAction("CopyZ", tr("Копія"), Qt::Key_F5, [this] { CopyCard(); });
    QAction* edit = addAction("EditZ", tr("Змінити"), Qt::Key_F4, [this] {
        if (vacationCommand(1))
            return;
        TWorkerKey w;
        if (!CurrentWorker(&w))
            return;
        // in the posts view the card stands on the post of the row
        const TPostKey post{w, m_view == V::wvPosts ? m_list->value(QStringLiteral("RABOTA_REG_KADR_RABOTA_ID")).toInt() : 0};
        openCard(w, this, post);
        KadrFilter();
        LocateWorker(w);
    });
    QAction* postsWindow = addAction("PostsZ", tr("Посади"), {}, [this] {
        TWorkerKey w;
        if (!CurrentWorker(&w))
            return;
        openPosts(w, this);
        KadrFilter();
        LocateWorker(w);
    });
    QAction* del = addAction("DeleteZ", tr("Вилучити"), Qt::Key_F8, [this] {
        if (!vacationCommand(3))
            DeleteCard();
    });
    // "Накази": the order items of the current row's worker.
    QAction* workerOrders = addAction("N13z", tr("Накази"), {}, [this] {
        TWorkerKey current;
        if (CurrentWorker(&current))
            orders::TOrderUtil::ShowWorkerOrders(m_db, current, this);
    });
    // Dismissal and temporary dismissal (or its end) through the worker operations' own dialogs,
    // which check the user's rights and run in one transaction.
    QAction* dismiss = addAction("N143z", tr("Звільнити з роботи"), {}, [this] {
        TWorkerKey w;
        if (CurrentWorker(&w) && DiscardWorkerCommand(m_db, w, this))
            afterWorkerOperation(w);
    });
    QAction* temporary = addAction("N142z", tr("Звільнити тимчасово"), {}, [this] {
        TWorkerKey w;
        if (!CurrentWorker(&w))
            return;
        const int status = m_list->value(QStringLiteral("DIC_STAN_ZAPISI_ID")).toInt();
        const bool absent = status == wsAbsent || status == wsAbsentExternal || status == wsWorkingOnLeave;
        if (absent ? RecoverWorkerCommand(m_db, w, this) : TemporarilyDiscardCommand(m_db, w, this))
            afterWorkerOperation(w);
    });
    // the chain of the temporarily absent workers and those who replace them, around the current worker
    // (only for the temporarily absent: on leave for a child, and the like)
    QAction* absent = addAction("N157z", tr("Операції з тимч.відс."), {}, [this] {
        TWorkerKey w;
        const bool has = CurrentWorker(&w);
        const int status = has ? m_list->value(QStringLiteral("DIC_STAN_ZAPISI_ID")).toInt() : -1;
        if (status != wsAbsent && status != wsAbsentExternal && status != wsWorkingOnLeave) {
            ShowInfo(tr("Операція виконується тільки для тимчасово відсутніх\nпрацівників (декретна відпустка, тощо)"));
            return;
        }
        if (openAbsent(w, this))
            afterWorkerOperation(w);
    });
    // a new card whatever table has the focus (never a row of the detail table)
    QAction* newWorker = addAction("N150z", tr("Новий працівник"), {}, [this] {
        CurrentGrid()->setFocus();
        Action(QStringLiteral("NewZ"))->trigger();
    });
    QAction* status = addAction("WorkerStatusChangeAction", tr("Змінити статус прац. – «Звільнений»"), {},
                                [this] { ChangeDismissedStatus(); });
    QAction* copyOut = addAction("N_35z", tr("Копіювання ОК в інший мед. заклад"), {}, [this] { CopyCardToInstitution(); });
    QAction* garble = addAction("N_z", tr("Зіпсувати прізвища"), {}, [this] { GarbleSurnames(); });
    // pay rows of the current worker's posts or of every worker in the list: the two pairs share
    // their commands' words, so each entry also names whom it acts on (two entries of one text in
    // "Сервіс" would leave the user guessing)
    const QString current = tr("поточному працівнику"), everyone = tr("всім працівникам списку");
    const auto scoped = [](QAction* a, const QString& whom) {
        a->setText(a->text() + QLatin1Char(' ') + whom);
        a->setToolTip(whom);
    };
    QAction* addPay = addAction("AddPaymentAction", tr("Додати записи з оплати праці"), {},
                                [this] { WorkerPayment(true, false); });
    scoped(addPay, current);
    QAction* closePay = addAction("ClosePaymentAction", tr("Закінчити дію оплати праці"), {},
                                  [this] { WorkerPayment(true, true); });
    scoped(closePay, current);
    QAction* addCommonPay = addAction("AddCommonPaymentAction", tr("Додати записи з оплати праці"), {},
                                      [this] { WorkerPayment(false, false); });
    scoped(addCommonPay, everyone);
    QAction* closeCommonPay = addAction("CloseCommonPaymentAction", tr("Закінчити дію оплати праці"), {},
                                        [this] { WorkerPayment(false, true); });
    scoped(closeCommonPay, everyone);
    QAction* filter = addAction("FilterZ", tr("Фiльтр"), Qt::Key_F12, [this] { KadrFilter(); });
    QAction* cancel = addAction("CancelFilterZ", tr("Скасувати фільтр"), Qt::Key_F9, [this] { CancelKadrFilter(); });
    QAction* filterDialog = addAction("FilterUmZ", tr("Фільтр-умови"), {}, [this] { showFilterDialog(); });
    QAction* showAll = addAction("ShowAllObl", tr("Показати всі області"), {}, [this] { KadrFilter(); });
    m_autoRefresh = addAction("N_34z", tr("Поновлювати кадри автоматично"), {}, [] {});
    m_autoRefresh->setCheckable(true);
    m_autoRefresh->setChecked(true);
    FormStorage1().AddCheckable(m_autoRefresh);
    showAll->setCheckable(true);
    QAction* full = addAction("N462z", tr("Вид реестра кадрів: розширений"), {}, [this] { SetRegistryView(V::wvFull); });
    QAction* shortView = addAction("N462_z", tr("                             скорочений"), {},
                                   [this] { SetRegistryView(V::wvShort); });
    QAction* pay = addAction("SetPaymentViewAction", tr("                             з оплатою праці"), {},
                             [this] { SetRegistryView(V::wvPayment); });
    QAction* posts = addAction("SetByPostsViewAction", tr("                             за посадою"), {},
                               [this] { SetRegistryView(V::wvPosts); });
    for (QAction* a : {full, shortView, pay, posts})
        a->setCheckable(true);
    QAction* detail = addAction("N10z", tr("Додаткове вікно"), {}, [this] { m_detailOn->setChecked(!m_detailOn->isChecked()); });
    QAction* fit = addAction("AutoGridZ", tr("Автопідбір ширини колонок"), Qt::Key_F10, [this] {
        auto* g = qobject_cast<QTableView*>(focusWidget());
        FitColumnWidths(g ? g : m_grid);
    });
    QAction* exportList = addAction("N14_z", tr("Експорт списку"), {}, [this] { ExportList(); });
    QAction* verifyList = addAction("N15_z", tr("Перевірка"), {}, [this] { VerifyRegister(); });
    QAction* verifyCard = addAction("ACheckOnePD_z", tr("Перевірка особової картки"), {}, [this] { VerifyOneCard(); });
    // the focused grid to the office program: the institutions (table or tree), a detail
    // table, the subdivisions, else the worker list
    QAction* print = addAction("PrintZ", tr("Друк"), Qt::Key_F11, [this] {
        QWidget* focused = focusWidget();
        const auto holds = [focused](QWidget* w) { return w && focused && (w == focused || w->isAncestorOf(focused)); };
        if (holds(m_ustanGrid) || holds(m_tree)) {
            if (!m_ustanList->isOpen())
                loadInstitutionTable();
            ExportGridToOffice(m_ustanList.get(), m_ustanGrid, 0);
        } else if (holds(m_detailGrid)) {
            ExportGridToOffice(m_detail.get(), m_detailGrid, 0);
        } else if (holds(m_subdivisionGrid)) {
            ExportGridToOffice(m_subdivisions.get(), m_subdivisionGrid, 0);
        } else {
            ExportGridToOffice(m_list.get(), m_grid, 0);
        }
    });
    QAction* p2 = addAction("FormaP2", tr("Форма П-2"), {}, [this] { PrintPersonalCard(); });
    // the hiring and dismissal order forms of the current worker
    QAction* p1 = addAction("actAccedeOrder", tr("Форма П-1. Наказ про прийняття"), {},
                            [this] { PrintOrderForm(orders::TOrderTemplateType::Accede); });
    QAction* p4 = addAction("actDiscardOrder", tr("Форма П-4. Наказ про звільнення"), {},
                            [this] { PrintOrderForm(orders::TOrderTemplateType::Discard); });
    // form P-3 of the vacation current in the vacations table, else of the worker's latest
    QAction* p3 = addAction("actFormP3", tr("Форма П-3. Наказ про надання відпустки"), {}, [this] {
        TWorkerKey w;
        if (!CurrentWorker(&w))
            return;
        const bool shown = m_detailKind == TWorkerDetail::Vacations && m_detailOn->isChecked() && m_detail->isOpen() &&
                           !m_detail->isEmpty();
        printFormP3(w, shown ? m_detail->value(QStringLiteral("REG_KADR_VIDP_ID")).toInt() : 0, this);
    });
    QAction* attestation = addAction("AttestationList", tr("Атестаційний листок"), {}, [this] { PrintAttestationSheet(); });
    // Photos of many cards: over the institution of the current row, or over every institution
    // when the list is empty.
    QAction* photos = addAction("AFindPersonnelWithPhoto", tr("Операції з фотографіями"), {}, [this] {
        TWorkerKey current;
        ShowPersonnelPhotoWindow(CurrentWorker(&current) ? std::optional<TInstitutionKey>(current.Institution) : std::nullopt, this);
        m_grid->viewport()->update();
    });

    QAction* ustanNew = addAction("AInstittution_New", tr("Новий"), {}, [this] { InstitutionCommand(0); });
    QAction* ustanCopy = addAction("AInstittution_Copy", tr("Копія"), {}, [this] { InstitutionCommand(1); });
    QAction* ustanEdit = addAction("AInstittution_Edit", tr("Змінити"), {}, [this] { InstitutionCommand(2); });
    QAction* ustanDelete = addAction("AInstitution_Del", tr("Вилучити"), {}, [this] { InstitutionCommand(3); });
    QAction* subdivisions = addAction("acViewSubdivisions", tr("Відображати підрозділи"), {}, [this] {
        ShowSubdivisions(Action(QStringLiteral("acViewSubdivisions"))->isChecked());
    });
    subdivisions->setCheckable(true);
    QAction* ustanPanel = addAction("UstanZ", tr("Медичні заклади"), {}, [this] {
        ShowInstitutionPanel(Action(QStringLiteral("UstanZ"))->isChecked());
    });
    ustanPanel->setCheckable(true);
    ustanPanel->setChecked(true);
    // the tree or the table of the institutions: a radio pair
    QAction* ustanTree = addAction("TreeUstanZ", tr("Медичні заклади:  дерево"), {}, [this] { SetInstitutionTableMode(false); });
    QAction* ustanTable = addAction("TableUstanZ", tr("                           список"), {}, [this] { SetInstitutionTableMode(true); });
    auto* ustanMode = new QActionGroup(this);
    for (QAction* a : {ustanTree, ustanTable}) {
        a->setCheckable(true);
        ustanMode->addAction(a);
    }
    ustanTree->setChecked(true);

    m_toolBar->addActions({select, add, copy, edit, del, postsWindow});
    m_toolBar->addSeparator();
    m_toolBar->addActions({filter, cancel, filterDialog});
    m_toolBar->addSeparator();
    m_toolBar->addAction(print);
    m_toolBar->addAction(p2);
    m_toolBar->addAction(verifyList);
    QAction* eHealth = addAction("zEHealth", tr("Експорт в eHealth"), {}, [this] {
        if (workerEHealthExport() && m_list->isOpen() && !m_list->isEmpty())
            workerEHealthExport()(*m_list);
    });
    eHealth->setVisible(bool(workerEHealthExport()));
    m_toolBar->addAction(eHealth);

    // Settlements with their former names, in brackets, in the cards' address boxes.
    QAction* oldPlaceNames = addAction("actShowPlaceOldName", tr("Показувати старі назви населених пунктів"), {},
                                       [] {});
    oldPlaceNames->setCheckable(true);
    connect(oldPlaceNames, &QAction::toggled, this, [](bool on) { SetShowPlaceOldNames(on); });
    FormStorage1().AddCheckable(oldPlaceNames);
    // "Показувати в основному вікні": the statuses of the list, as the status box offers them
    // (its first item is every worker); "... в додатковому вікні": the detail tables.
    auto* statusMenu = new QMenu(tr("Показувати в основному вікні"), this);
    statusMenu->menuAction()->setObjectName(QStringLiteral("N19_z"));
    const struct {
        const char* name;
        const char* caption;
        int item;
    } statusActions[] = {{"N160z", QT_TR_NOOP("основні працівники"), 1},
                         {"N161z", QT_TR_NOOP("зовнішні сумісники"), 2},
                         {"N162z", QT_TR_NOOP("тимч. відсутні працівники"), 3},
                         {"N130z", QT_TR_NOOP("працюючі дикретчиці"), 4},
                         {"N164z", QT_TR_NOOP("кандидати"), 5},
                         {"N165z", QT_TR_NOOP("звільнені працівники"), 6},
                         {"N166z", QT_TR_NOOP("всі кадри"), 0}};
    // the item each action shows stays checked (none for a combination of statuses)
    QHash<int, QAction*> statusOfItem;
    for (const auto& sa : statusActions) {
        const int item = sa.item;
        QAction* a = addAction(sa.name, tr(sa.caption), {}, [this, item] {
            if (item >= m_status->count())
                return;
            const bool refiltered = m_auto->isChecked() && m_status->currentIndex() != item;
            m_status->setCurrentIndex(item);
            if (!refiltered) // the command shows those workers, with or without the panel's "авто"
                guarded([this] { KadrFilter(); });
        });
        a->setCheckable(true);
        statusMenu->addAction(a);
        statusOfItem.insert(item, a);
    }
    // "вибрати ...": the status picker of the panel, for a combination of statuses
    statusMenu->addSeparator();
    statusMenu->addAction(addAction("N168z", tr("вибрати ..."), {}, [this] {
        if (auto* pick = findChild<QToolButton*>(QStringLiteral("SpeedButtonViewStatus")))
            pick->click();
    }));
    const auto syncStatusChecks = [this, statusOfItem] {
        for (auto it = statusOfItem.cbegin(); it != statusOfItem.cend(); ++it)
            it.value()->setChecked(it.key() == m_status->currentIndex());
    };
    connect(m_status, &QComboBox::currentIndexChanged, this, syncStatusChecks);
    syncStatusChecks();
    auto* detailMenu = new QMenu(tr("Показувати в додатковому вікні"), this);
    detailMenu->menuAction()->setObjectName(QStringLiteral("N21z"));
    QList<QAction*> detailActions;
    for (int i = 0; i < m_detailBox->count(); ++i) {
        const QByteArray name = QStringLiteral("DetailViewAction%1").arg(i).toLatin1();
        QAction* a = addAction(name.constData(), m_detailBox->itemText(i), {}, [this, i] {
            m_detailBox->setCurrentIndex(i);
            if (!m_detailOn->isChecked())
                m_detailOn->setChecked(true);
        });
        a->setCheckable(true);
        detailMenu->addAction(a);
        detailActions << a;
    }
    const auto syncDetailChecks = [this, detailActions] {
        for (int i = 0; i < detailActions.size(); ++i)
            detailActions[i]->setChecked(i == m_detailBox->currentIndex());
    };
    connect(m_detailBox, &QComboBox::currentIndexChanged, this, syncDetailChecks);
    syncDetailChecks();

    TRegisterMenuOwn own;
    own.edit = {add, copy, edit, del, newWorker, nullptr, postsWindow, workerOrders, dismiss, temporary, absent, status, copyOut};
    own.institution = {ustanNew, ustanCopy, ustanEdit, ustanDelete};
    own.view = {oldPlaceNames, ustanPanel, ustanTree, ustanTable, nullptr, full, shortView, pay, posts, nullptr,
                statusMenu->menuAction(), detailMenu->menuAction(), nullptr, showAll, m_autoRefresh, detail, subdivisions,
                fit, nullptr, filter, cancel, filterDialog};
    own.documents = {print, nullptr, p2, p1, p4, p3, attestation, exportList, nullptr, photos};
    own.admin = {verifyList, verifyCard, nullptr, addPay, closePay, addCommonPay, closeCommonPay, nullptr, garble};
    BuildRegisterMenu(m_menuBar, this, own);
}

bool TFormReg_Kadr_PD::vacationCommand(int action)
{
    // the vacations table with the focus: the command runs on the worker's vacations
    QWidget* focused = focusWidget();
    if (m_detailKind != TWorkerDetail::Vacations || !m_detailOn->isChecked() || !focused ||
        (focused != m_detailGrid && !m_detailGrid->isAncestorOf(focused)))
        return false;
    TWorkerKey w;
    if (!CurrentWorker(&w))
        return true;
    const int id = m_detail->isOpen() && !m_detail->isEmpty() ? m_detail->value(QStringLiteral("REG_KADR_VIDP_ID")).toInt() : 0;
    if (editVacation(w, action, id, this))
        reloadDetail();
    return true;
}


void TFormReg_Kadr_PD::showEvent(QShowEvent* e)
{
    TFParent::showEvent(e);
    // the test button: an administrator with KeyReg.ini [Connect_par] test=1 (unreadable: hidden)
    {
        const IniFile keyReg(workFilePath(QStringLiteral("KeyReg.ini")));
        m_testButton->setVisible(IsAdministrator() &&
                                 keyReg.readString(QStringLiteral("Connect_par"), QStringLiteral("test"), QStringLiteral("0")) ==
                                     QLatin1String("1"));
    }
    if (m_shown)
        return;
    m_shown = true;
    // a user who may see workers only in part neither sees nor filters on birth dates and phones
    if (IsRestrictedView())
        for (QWidget* w : std::initializer_list<QWidget*>{m_phone, m_birthFrom, m_birthTo})
            w->setEnabled(false);
    guarded([this] {
        fillInstitutions();
        fillFilterLists();
        {
            const IniFile ini(workFilePath(QLatin1String(kLayoutFile)));
            const bool on = ini.readString(QStringLiteral("TFormReg_Kadr_PDEd"), QStringLiteral("SubdivisionsPanel_View"),
                                           QStringLiteral("0")) == QLatin1String("1");
            Action(QStringLiteral("acViewSubdivisions"))->setChecked(on);
            ShowSubdivisions(on);
            // the panel's height as the user left it
            const int height = ini.readString(QStringLiteral("TFormReg_Kadr_PDEd"), QStringLiteral("SubdivisionsPanel_Height"),
                                              QStringLiteral("124"))
                                   .toInt();
            if (QSplitter* left = m_leftPanel; height > 0) {
                const int total = std::max(left->height(), height + 100);
                left->setSizes({total - height, height});
            }
        }
        {
            const IniFile ini(workFilePath(QLatin1String(kLayoutFile)));
            ShowInstitutionPanel(ini.readString(QStringLiteral("TFormReg_Kadr_PDEd"), QStringLiteral("InstitutionPanel_View"),
                                                QStringLiteral("1")) != QLatin1String("0"));
            SetInstitutionTableMode(ini.readString(QStringLiteral("TFormReg_Kadr_PDEd"), QStringLiteral("CheckBox4"),
                                                   QStringLiteral("0")) == QLatin1String("1"));
        }
        // the detail page and the worker the user left the register on
        int storedWorker = -2;
        if (m_initial.Worker <= 0 && !OrderItem) {
            const IniFile layout(workFilePath(QLatin1String(kLayoutFile)));
            bool ok = false;
            const int page = layout.readString(QStringLiteral("TFormReg_Kadr_PD"), QStringLiteral("ComboBox4_ItemIndex"),
                                               QStringLiteral("0")).toInt(&ok);
            if (ok && page >= 0 && page < m_detailBox->count())
                m_detailKind = TWorkerDetail(m_detailBox->itemData(page).toInt());
            const IniFile position(workFilePath(QStringLiteral("position.ini")));
            storedWorker = position.readString(QStringLiteral("LastUstan"), QStringLiteral("reg_kadr_pd_id"), QStringLiteral("-2"))
                               .toInt(&ok);
            if (!ok)
                storedWorker = -2;
        }
        ShowDetail(m_detailKind);
        SetRegistryView(m_view);
        if (storedWorker > 0 && m_list->isOpen())
            m_list->locate(QStringList{kKeyFields[4]}, QVariantList{storedWorker});
        if (m_initial.Worker > 0 && !LocateWorker(m_initial)) {
            // the worker's institution, every status
            if (QTreeWidgetItem* n = institutionNode(m_initial.Institution)) {
                const QSignalBlocker b(m_tree);
                m_tree->setCurrentItem(n);
                m_level = 3;
                followTreeInTable();
            }
            m_status->setCurrentIndex(0);
            KadrFilter();
            LocateWorker(m_initial);
        }
    });
}


bool TFormReg_Kadr_PD::IsExtendedView() const { return m_view == V::wvFull || m_view == V::wvPosts; }

bool TFormReg_Kadr_PD::CurrentWorker(TWorkerKey* key) const
{
    if (!m_list->isOpen() || m_list->currentRow() < 0)
        return false;
    key->Institution = {m_list->value(kKeyFields[0]).toInt(), m_list->value(kKeyFields[1]).toInt(),
                        m_list->value(kKeyFields[2]).toInt(), m_list->value(kKeyFields[3]).toInt()};
    key->Worker = m_list->value(kKeyFields[4]).toInt();
    return true;
}


bool TFormReg_Kadr_PD::LocateWorker(const TWorkerKey& key) { return m_list->isOpen() && m_list->locate(kKeyFields, keyValues(key)); }

void TFormReg_Kadr_PD::openList(const TWorkerListQuery& query, const TWorkerKey* keep)
{
    const TSqlStatement st = query.Select();
    m_shownQuery = query;
    m_list->close();
    m_list->setSelect(st.sql, st.params);
    m_tr.startIfNeeded();
    m_list->open();
    if (keep && keep->Worker > 0)
        LocateWorker(*keep);
}


void TFormReg_Kadr_PD::SetRegistryView(TWorkerRegistryView view)
{
    if (view != V::wvNone && view != m_view) {
        m_view = view;
        StoreRegistryView(m_view);
        // another view has other columns: its list comes in the statement's order
        m_sortColumn = -1;
        m_grid->horizontalHeader()->setSortIndicatorShown(false);
        if (m_list->isOpen())
            m_list->sort({});
    }
    const struct {
        const char* action;
        V view;
    } checks[] = {{"N462z", V::wvFull}, {"N462_z", V::wvShort}, {"SetPaymentViewAction", V::wvPayment},
                  {"SetByPostsViewAction", V::wvPosts}};
    for (const auto& c : checks)
        Action(QLatin1String(c.action))->setChecked(c.view == m_view);
    m_postsPage->setVisible(m_view == V::wvPosts);
    m_paymentPage->setVisible(m_view == V::wvPayment);
    KadrFilter();
}

void TFormReg_Kadr_PD::setGridColumns()
{
    QList<db::DataSetColumn> cols;
    QList<Column> wanted = viewColumns(m_view);
    // The institution's name when the list covers more than one institution; the region's name
    // only with "Показати всі області".
    const TWorkerListScope scope = CurrentScope();
    const bool several = scope.showAllRegions || scope.institution < 0;
    if (scope.showAllRegions)
        wanted << Column{"NAZVA_OBL", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Область"), 100};
    // a user who may see workers only in part sees neither their birth dates nor their phones
    const bool restricted = IsRestrictedView();
    const auto hiddenFromRestricted = [](const QLatin1String& field) {
        return field == QLatin1String("NARODG_DATE") || field == QLatin1String("TEL") || field == QLatin1String("TEL_MOB");
    };
    for (const Column& c : wanted)
        if (m_list->hasField(QLatin1String(c.field)) && (several || QLatin1String(c.field) != QLatin1String("POVNA_NAZVA")) &&
            !(restricted && hiddenFromRestricted(QLatin1String(c.field))))
            cols.append({QLatin1String(c.field), QCoreApplication::translate("TFormReg_Kadr_PD", c.caption), c.width,
                         kMoneyColumns.contains(QLatin1String(c.field)) ? QStringLiteral("2") : QStringLiteral("dd.MM.yyyy")});
    m_model->setColumns(cols);
    setColumnWidths(m_grid, cols);
}

void TFormReg_Kadr_PD::updateCounts()
{
    // "кадрів:" the rows the list holds (a row per post in the posts view); "в таблиці:" the
    // institutions of the current selection in the tree
    m_workerCount->setText(tr("кадрів: %1").arg(m_list->isOpen() ? m_list->recordCount() : 0));
    const TWorkerListScope scope = CurrentScope();
    int institutions = 0;
    for (const Institution& i : m_institutions)
        if ((scope.region == -1 || i.key.Region == scope.region) && (scope.group == -1 || i.key.Group == scope.group) &&
            (scope.territory == -1 || i.key.Territory == scope.territory) &&
            (scope.institution == -1 || i.key.Institution == scope.institution))
            ++institutions;
    m_institutionCount->setText(tr("в таблиці: %1").arg(institutions));
    m_institutionTotal->setText(tr("закладів всього: %1").arg(m_institutions.size()));
    // the institution shown: the table row's full name, else the tree's node
    const QString shown = m_ustanTableMode && m_ustanList->isOpen() && m_ustanList->currentRow() >= 0
                              ? m_ustanList->asString(QStringLiteral("POVNA_NAZVA"))
                              : (m_tree->currentItem() ? m_tree->currentItem()->text(0) : QString());
    setWindowTitle(tr("Кадри. ") + QStringLiteral("          ") + shown);
}

void TFormReg_Kadr_PD::ShowDetail(TWorkerDetail kind)
{
    m_detailKind = kind;
    const int i = m_detailBox->findData(int(kind));
    if (i >= 0 && m_detailBox->currentIndex() != i) {
        const QSignalBlocker b(m_detailBox);
        m_detailBox->setCurrentIndex(i);
    }
    const TWorkerDetailDef& def = WorkerDetailDef(kind);
    m_detailGrid->setObjectName(QLatin1String(def.objectName));
    QList<db::DataSetColumn> cols;
    for (const TDetailColumn& c : def.columns)
        cols.append({QLatin1String(c.field), QCoreApplication::translate("TFormReg_Kadr_PD", c.caption), c.width, QStringLiteral("dd.MM.yyyy")});
    m_detailModel->setColumns(cols);
    setColumnWidths(m_detailGrid, cols);
    reloadDetail();
}

void TFormReg_Kadr_PD::reloadDetail()
{
    m_detail->close();
    TWorkerKey w;
    if (!m_detailOn->isChecked() || !CurrentWorker(&w))
        return;
    const TSqlStatement st = WorkerDetailSelect(m_detailKind, w);
    m_detail->setSelect(st.sql, st.params);
    m_tr.startIfNeeded();
    m_detail->open();
}

void TFormReg_Kadr_PD::updateCommands()
{
    TWorkerKey w;
    const bool has = CurrentWorker(&w);
    const int status = has ? m_list->value(QStringLiteral("DIC_STAN_ZAPISI_ID")).toInt() : -1;
    Action(QStringLiteral("DeleteZ"))->setEnabled(has);
    Action(QStringLiteral("CopyZ"))->setEnabled(has);
    // the card and posts windows open through the personnel windows' table, once they are there
    Action(QStringLiteral("NewZ"))->setEnabled(bool(PersonnelWindows().newCard));
    Action(QStringLiteral("N150z"))->setEnabled(bool(PersonnelWindows().newCard));
    Action(QStringLiteral("EditZ"))->setEnabled(has && bool(PersonnelWindows().openCard));
    Action(QStringLiteral("PostsZ"))->setEnabled(has && bool(PersonnelWindows().openPosts));
    Action(QStringLiteral("N_35z"))->setEnabled(has);
    Action(QStringLiteral("WorkerStatusChangeAction"))->setEnabled(has && status == wsDismissed);
    Action(QStringLiteral("N143z"))->setEnabled(has && status != wsDismissed && status != wsCandidate);
    Action(QStringLiteral("N142z"))->setEnabled(has && status != wsDismissed && status != wsCandidate);
    Action(QStringLiteral("N_z"))->setEnabled(has && IsAdministrator());
}


bool TFormReg_Kadr_PD::AutoRefresh() const { return m_autoRefresh && m_autoRefresh->isChecked(); }


bool TFormReg_Kadr_PD::SetKadr(int workerId, const TInstitutionKey* institution)
{
    TWorkerListQuery q = TWorkerListQuery::FullList();
    if (institution)
        q.RestrictToWorker(workerId, institution->Region, institution->Group, institution->Territory,
                           institution->Institution);
    else
        q.RestrictToWorker(workerId);
    m_isFilter = true;
    struct Restore {
        bool& flag;
        ~Restore() { flag = false; }
    } restore{m_isFilter};
    openList(q, nullptr);
    return m_list->recordCount() > 0;
}

// --- commands


void TFormReg_Kadr_PD::SortOnColumn(int column)
{
    if (!m_list->isOpen() || m_list->recordCount() == 0 || column < 0 || column >= m_model->columnCount())
        return;
    NextHeaderSort(column, m_sortColumn, m_sortAscending);
    TWorkerKey keep;
    const bool had = CurrentWorker(&keep);
    const QVariant post = m_view == V::wvPosts ? m_list->value(QStringLiteral("RABOTA_REG_KADR_RABOTA_ID")) : QVariant();
    SortWorkerListOnFields(*m_list, {{m_model->column(column).field, m_sortAscending}});
    ShowHeaderSort(m_grid, column, m_sortAscending);
    if (had && post.isValid())
        m_list->locate(kKeyFields + QStringList{QStringLiteral("RABOTA_REG_KADR_RABOTA_ID")}, keyValues(keep) + QVariantList{post});
    else if (had)
        LocateWorker(keep);
    // the focus goes back to the list
    m_grid->setFocus();
}


} // namespace vc::personnel

#include "moc_FormReg_Kadr_PD.cpp"
