#include "personnel/register/ui/FormReg_Kadr_PD.h"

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
#include "shell/mainwindow/Dispatcher.h"
#include "core/files/WorkFolder.h"
#include "core/hooks/MessageDialog.h"
#include "core/objects/DefaultTransaction.h"
#include "core/state/RegisterState.h"
#include "core/data/SqlText.h"
#include "core/rules/GridRules.h"
#include "core/settings/ProgramTuning.h"
#include "core/ui/GridRoutines.h"
#include "personnel/card/CardCommands.h"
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
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSplitter>
#include <QStackedWidget>
#include <QActionGroup>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vc::personnel {

namespace {

using V = TWorkerRegistryView;

const QStringList kKeyFields{QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("GRUPPA"), QStringLiteral("TERRITORIY"),
                             QStringLiteral("NOM_USTAN"), QStringLiteral("REG_KADR_PD_ID")};

QVariantList keyValues(const TWorkerKey& k)
{
    return {k.Institution.Region, k.Institution.Group, k.Institution.Territory, k.Institution.Institution, k.Worker};
}

// The pay columns of the view with pay, shown in hryvnias and kopecks.
const QStringList kMoneyColumns{QStringLiteral("RATE"),           QStringLiteral("SALARY"),    QStringLiteral("INCREASE"),
                                QStringLiteral("SALARYINCREASE"), QStringLiteral("SURCHARGE"), QStringLiteral("PERKS"),
                                QStringLiteral("WAGEFUND")};

struct Column {
    const char* field;
    const char* caption;
    int width;
};

// The grid of each view.
QList<Column> viewColumns(V view)
{
    switch (view) {
    case V::wvShort:
        return {{"TAB_NOM", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Таб.№"), 60},
                {"FIO", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "П.І.Б."), 200},
                {"NARODG_DATE", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Дата народж."), 80},
                {"SEX1", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Стать"), 40},
                {"K_PD_DIC_STAN_ZAPISI_ID", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Статус працівника"), 110},
                {"MED_NAZVA_SHORT", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Тип мед. перс."), 80},
                {"TEL", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Телефон"), 90},
                {"TEL_MOB", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Мобільний"), 90},
                {"POVNA_NAZVA", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Заклад"), 200}};
    case V::wvPayment:
        return {{"TAB_NOM", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Таб.№"), 60},
                {"FIO", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "П.І.Б."), 200},
                {"CATEGORY", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Категорія"), 80},
                {"TARIF", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Тар.розр."), 50},
                {"RATE", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "ФЗП за міс."), 80},
                {"SALARY", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Оклад"), 70},
                {"INCREASE", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Підвищ."), 60},
                {"SALARYINCREASE", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Окл.+ підв."), 70},
                {"SURCHARGE", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Доплати"), 60},
                {"PERKS", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Надбавки"), 60},
                {"WAGEFUND", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "ФЗП за рік"), 80},
                {"RABOTA_NAZVA_POS_SHTAT", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Посада"), 180},
                {"RABOTA_NAZVA_PODR", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Підрозділ"), 160},
                {"RABOTA_POSTIYNO", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Термін працевлашт."), 90},
                {"SPEC_NAZVA", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Спеціальність"), 140},
                {"K_PD_DIC_STAN_ZAPISI_ID", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Статус працівника"), 110},
                {"POVNA_NAZVA", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Заклад"), 200}};
    case V::wvPosts:
        return {{"RABOTA_TAB_NOM", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Таб.№"), 60},
                {"FIO", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "П.І.Б."), 200},
                {"RABOTA_NAZVA_POS_SHTAT", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Посада"), 180},
                {"RABOTA_NAZVA_PODR", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Підрозділ"), 160},
                {"RABOTA_STAVKA", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Ставка"), 50},
                {"STAN_ZAPISI_NAME", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Статус посади"), 100},
                {"RABOTA_PRIYIOM_DATE_ON", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Прийнятий"), 80},
                {"RABOTA_PRIYIOM_DATE_OFF", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Звільнений"), 80},
                {"K_PD_DIC_STAN_ZAPISI_ID", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Статус працівника"), 110},
                {"POVNA_NAZVA", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Заклад"), 200}};
    default:
        return {{"TAB_NOM", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Таб.№"), 60},
                {"FIO", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "П.І.Б."), 200},
                {"NARODG_DATE", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Дата народж."), 80},
                {"SEX1", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Стать"), 40},
                {"K_PD_DIC_STAN_ZAPISI_ID", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Статус працівника"), 110},
                {"MED_NAZVA_SHORT", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Тип мед. перс."), 80},
                {"RABOTA_NAZVA_PODR", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Підрозділ"), 160},
                {"RABOTA_NAZVA_POS_SHTAT", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Посада"), 180},
                {"RABOTA_STAVKA", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Ставка"), 50},
                {"SPEC_NAZVA", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Спеціальність"), 140},
                {"KATEG_NAZVA", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Категорія"), 80},
                {"ATTEST_TERMIN_DATE_TO", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Категорія до"), 80},
                {"OBRAZ_MED_NOT", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Вид освіти"), 80},
                {"RIVEN_RIVEN_BASE", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Базовий рівень"), 90},
                {"POVNA_NAZVA", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Заклад"), 200}};
    }
}

// Each column at its width, and never narrower than its title.
void setColumnWidths(QTableView* g, const QList<db::DataSetColumn>& cols)
{
    QHeaderView* header = g->horizontalHeader();
    for (int i = 0; i < cols.size(); ++i)
        g->setColumnWidth(i, std::max(cols[i].width, header->fontMetrics().horizontalAdvance(cols[i].caption) + 12));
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

QStringList rowsOf(db::Database& database, const QString& sql)
{
    db::Transaction tr(database, db::TransactionParams::readOnly());
    db::Query q(database, tr);
    q.prepare(sql);
    tr.start();
    q.execute();
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    tr.commit();
    return out;
}

QList<int> idsOf(const QString& delimited)
{
    QList<int> ids;
    for (const QString& s : delimited.split(QLatin1Char(','), Qt::SkipEmptyParts))
        ids << s.trimmed().toInt();
    return ids;
}

// The institution lines of the filter ("Мед. заклади" of the filter dialog).
ustan::TRegisterFilter InstitutionLines(const TWorkerListFilter& f)
{
    ustan::TRegisterFilter u;
    u.region = f.regionName;
    u.group = f.groupName;
    u.territory = f.territoryName;
    u.number = f.institutionNumber;
    u.fullType = f.fullType;
    u.fullName = f.fullName;
    u.shortType = f.shortType;
    return u;
}

bool sameLines(const ustan::TRegisterFilter& a, const ustan::TRegisterFilter& b)
{
    return a.region == b.region && a.group == b.group && a.territory == b.territory && a.number == b.number &&
           a.fullType == b.fullType && a.fullName == b.fullName && a.shortType == b.shortType && a.percent == b.percent;
}

// The institutions the register offers (the tree and the table read the same statement): those the
// user may see, region by region. The first eight columns feed the tree. The table is narrowed by
// the institution lines of the filter (the tree never is); typed texts are bound.
TSqlStatement InstitutionListStatement(const ustan::TRegisterFilter& lines = {})
{
    const ustan::TConditions user = ustan::RegisterConditions(lines, RegisterState::instance().UserInstitution);
    return {QStringLiteral("select ustan.dic_oblast_id, ustan.gruppa, ustan.territoriy, ustan.nom_ustan, "
                           "coalesce(ustan.nazva, ustan.povna_nazva) tree_name, ustan.nazva_obl, ustan.nazva_grp, "
                           "ustan.nazva_ter, ustan.kod_edrpou, ustan.nazva_rayon_ustan, ustan.povna_nazva, ustan.nazva, "
                           "ustan.nazva_tip_zakladu, ustan.nazva_tip_ustan from reg_ustan ustan where 1=1 ") +
                user.sql +
                QStringLiteral(" order by ustan.nazva_obl, ustan.dic_oblast_id, ustan.nazva_grp, ustan.gruppa, "
                               "ustan.nazva_ter, ustan.territoriy, ustan.nom_ustan"),
            user.params};
}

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

// The view is kept in the layout file: "0" full, "1" short, "2" with pay, "3" by post.
const char* const kLayoutFile = "VellumCare.ini";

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

bool IsAdministrator()
{
    const TFMain* main = TFMain::Instance();
    return main && main->LogonFacts().role.compare(QLatin1String(kPowerAdminRole), Qt::CaseInsensitive) == 0;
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

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("ActionMainMenuBar1"));
    outer->setMenuBar(m_menuBar);
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("ActionToolBar1"));
    FitToolBarPictures(m_toolBar);
    outer->addWidget(m_toolBar);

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
    split->setSizes({230, 330, 740});

    auto* status = new QHBoxLayout;
    m_workerCount = new QLabel(this);
    m_workerCount->setObjectName(QStringLiteral("StaticText15"));
    m_institutionCount = new QLabel(this);
    m_institutionCount->setObjectName(QStringLiteral("StaticText1"));
    status->addWidget(m_workerCount);
    status->addWidget(m_institutionCount);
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
    auto* a = new QAction(caption, this);
    a->setObjectName(QLatin1String(name));
    if (!key.isEmpty()) {
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
    }
    if (run)
        connect(a, &QAction::triggered, this, [this, run] { guarded(run); });
    else
        a->setEnabled(false);
    QWidget::addAction(a);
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
    QAction* absent = addAction("N157z", tr("Операції з тимч.відс."), {}, [this] {
        TWorkerKey w;
        if (CurrentWorker(&w) && openAbsent(w, this))
            afterWorkerOperation(w);
    });
    QAction* status = addAction("WorkerStatusChangeAction", tr("Змінити статус прац. – «Звільнений»"), {},
                                [this] { ChangeDismissedStatus(); });
    QAction* copyOut = addAction("N_35z", tr("Копіювання ОК в інший мед. заклад"), {}, [this] { CopyCardToInstitution(); });
    QAction* garble = addAction("N_z", tr("Зіпсувати прізвища"), {}, [this] { GarbleSurnames(); });
    // pay rows of the current worker's posts or of every worker in the list
    QAction* addPay = addAction("AddPaymentAction", tr("Додати записи з оплати праці"), {},
                                [this] { WorkerPayment(true, false); });
    addPay->setToolTip(tr("поточному працівнику"));
    QAction* closePay = addAction("ClosePaymentAction", tr("Закінчити дію оплати праці"), {},
                                  [this] { WorkerPayment(true, true); });
    closePay->setToolTip(tr("поточному працівнику"));
    QAction* addCommonPay = addAction("AddCommonPaymentAction", tr("Додати записи з оплати праці"), {},
                                      [this] { WorkerPayment(false, false); });
    addCommonPay->setToolTip(tr("всім працівникам списку"));
    QAction* closeCommonPay = addAction("CloseCommonPaymentAction", tr("Закінчити дію оплати праці"), {},
                                        [this] { WorkerPayment(false, true); });
    closeCommonPay->setToolTip(tr("всім працівникам списку"));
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

    TRegisterMenuOwn own;
    own.edit = {add, copy, edit, del, nullptr, postsWindow, workerOrders, dismiss, temporary, absent, status, copyOut};
    own.institution = {ustanNew, ustanCopy, ustanEdit, ustanDelete};
    own.view = {ustanPanel, ustanTree, ustanTable, nullptr, full, shortView, pay, posts, nullptr, showAll, m_autoRefresh, detail, subdivisions, fit, nullptr, filter, cancel, filterDialog};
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

void TFormReg_Kadr_PD::buildFilterPanel(QWidget* panel)
{
    auto* g = new QGridLayout(panel);
    g->setContentsMargins(4, 4, 4, 4);
    g->setVerticalSpacing(2);
    int row = 0;
    auto label = [&](const QString& text) { g->addWidget(new QLabel(text, panel), row, 0); };
    auto edit = [&](const char* name, const QString& caption) {
        label(caption);
        auto* e = new QLineEdit(panel);
        e->setObjectName(QLatin1String(name));
        g->addWidget(e, row++, 1, 1, 2);
        connect(e, &QLineEdit::returnPressed, this, [this] { guarded([this] { KadrFilter(); }); });
        connect(e, &QLineEdit::textChanged, this, [this] {
            if (m_auto->isChecked() && !m_clearing)
                guarded([this] { KadrFilter(); });
        });
        return e;
    };
    auto combo = [&](const char* name, const QString& caption, const QStringList& items, bool editable) {
        label(caption);
        auto* c = new QComboBox(panel);
        c->setObjectName(QLatin1String(name));
        c->setEditable(editable);
        c->addItems(items);
        g->addWidget(c, row++, 1, 1, 2);
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            if (m_auto->isChecked() && !m_clearing)
                guarded([this] { KadrFilter(); });
        });
        return c;
    };
    auto dates = [&](const char* from, const char* to, const QString& caption, TDateEdit** a, TDateEdit** b) {
        label(caption);
        *a = new TDateEdit(panel);
        (*a)->setObjectName(QLatin1String(from));
        *b = new TDateEdit(panel);
        (*b)->setObjectName(QLatin1String(to));
        g->addWidget(*a, row, 1);
        g->addWidget(*b, row, 2);
        // the year of the working date, from 1 January to 31 December; one refilter
        auto* year = new QToolButton(panel);
        year->setObjectName(QLatin1String(from == QByteArrayView("DateEdit1") ? "sbDate" : "sbDate1"));
        year->setToolTip(tr("За останній рік (рік системної дати з настройок)"));
        year->setIcon(GlyphIcon(QStringLiteral("time")));
        if (year->icon().isNull())
            year->setText(tr("рік"));
        g->addWidget(year, row++, 3);
        TDateEdit* first = *a;
        TDateEdit* last = *b;
        connect(year, &QToolButton::clicked, this, [this, first, last] {
            guarded([this, first, last] {
                const int y = GetSystemDate(m_db).year();
                first->setDate(QDate(y, 1, 1));
                last->setDate(QDate(y, 12, 31));
                if (m_auto->isChecked())
                    KadrFilter();
            });
        });
    };

    m_surname = edit("Edit1", tr("Прізвище"));
    m_tabNumber = edit("Edit4", tr("Табельний №"));
    dates("DateEdit1", "DateEdit2", tr("Дата народжен."), &m_birthFrom, &m_birthTo);
    m_sex = combo("ComboBox1", tr("Стать"), {QString(), tr("жіноча"), tr("чоловіча")}, false);
    m_sex->setItemData(1, QStringLiteral("жіноча"));
    m_sex->setItemData(2, QStringLiteral("чоловіча"));
    m_status = combo("ComboBox2", tr("Статус працівника"), {}, false);
    m_inner = new QCheckBox(tr("внутрішні сумісники"), panel);
    m_inner->setObjectName(QStringLiteral("cbInnerJoinWorker"));
    g->addWidget(m_inner, row++, 1, 1, 2);
    m_medType = combo("ComboBox13", tr("Тип мед. перс."), {}, false);
    m_phone = edit("Edit2", tr("Домашній телефон"));
    m_subdivision = combo("ComboBox3", tr("Підрозділ"), {}, true);
    m_staffPost = edit("Edit8", tr("Посада в шт. роз."));
    m_speciality = edit("Edit9", tr("Спец. основна"));
    m_staffKind = combo("ComboBox14", tr("Тип персоналу"), {}, true);
    m_category = combo("ComboBox12", tr("Категорія"), {}, true);
    dates("DateEdit3", "DateEdit4", tr("Категорія до:"), &m_termFrom, &m_termTo);
    // the stored data words of the kind of education
    m_educationKind = combo("ComboBox10", tr("Вид освіти"), {QString(), QStringLiteral("медична"), QStringLiteral("немедична")},
                            false);
    m_baseLevel = combo("ComboBox11", tr("Базовий рівень"), {QString(), tr("вища"), tr("середня спеціальна"), tr("інша")},
                        false);
    m_institute = edit("Edit7", tr("Навч. заклад"));
    m_testButton = new QPushButton(QStringLiteral("Test"), panel);
    m_testButton->setObjectName(QStringLiteral("TestButton"));
    m_testButton->setVisible(false);
    g->addWidget(m_testButton, row++, 1);
    connect(m_testButton, &QPushButton::clicked, this, [this] {
        guarded([this] { TCommandDispatcher::instance().RunTarget(QStringLiteral("BuildReportsManual"), this); });
    });

    m_postsPage = new QWidget(panel);
    m_postsPage->setObjectName(QStringLiteral("TabSheetPosts"));
    auto* pg = new QGridLayout(m_postsPage);
    pg->setContentsMargins(0, 0, 0, 0);
    pg->addWidget(new QLabel(tr("Статус посади"), m_postsPage), 0, 0);
    m_postState = new QComboBox(m_postsPage);
    m_postState->setObjectName(QStringLiteral("PostStateBox"));
    m_postState->addItems({QString(), tr("зайнята"), tr("вільна"), tr("вільна тимчасово (декрет, навчання, тощо)"),
                           tr("без ставки")});
    m_postState->setCurrentIndex(1);
    pg->addWidget(m_postState, 0, 1);
    pg->addWidget(new QLabel(tr("Вид працевлашт-ня"), m_postsPage), 1, 0);
    m_employment = new QComboBox(m_postsPage);
    m_employment->setObjectName(QStringLiteral("SumisTypeBox"));
    // the item's place is its meaning for the filter: item n is the employment type n - 1 of the
    // seeded dictionary
    m_employment->addItems({QString(), tr("основне місце роботи"), tr("сумісництво зовнішнє"), tr("сумісництво"),
                            tr("суміщення професій (посад)"),
                            tr("розширення зони обслуговування або збільшення обсягу робіт"),
                            tr("виконання обов'язків тимчасово відсутніх працівників")});
    pg->addWidget(m_employment, 1, 1);
    g->addWidget(m_postsPage, row++, 0, 1, 3);
    buildPaymentPage(panel, g, row);

    m_auto = new QCheckBox(tr("авто"), panel);
    m_auto->setObjectName(QStringLiteral("CheckBoxAuto"));
    auto* apply = new QPushButton(tr("Фiльтр"), panel);
    apply->setObjectName(QStringLiteral("SpeedButton4"));
    connect(apply, &QPushButton::clicked, this, [this] { guarded([this] { KadrFilter(); }); });
    auto* clear = new QPushButton(tr("Скасувати"), panel);
    clear->setObjectName(QStringLiteral("SpeedButton8"));
    connect(clear, &QPushButton::clicked, this, [this] { guarded([this] { CancelKadrFilter(); }); });
    g->addWidget(m_auto, row, 0);
    g->addWidget(apply, row, 1);
    g->addWidget(clear, row++, 2);
    g->setRowStretch(row, 1);
    panel->setMaximumWidth(330);
}

void TFormReg_Kadr_PD::buildPaymentPage(QWidget* panel, QGridLayout* g, int& row)
{
    m_paymentPage = new QWidget(panel);
    m_paymentPage->setObjectName(QStringLiteral("TabSheetPayment"));
    auto* pg = new QGridLayout(m_paymentPage);
    pg->setContentsMargins(0, 0, 0, 0);
    pg->setVerticalSpacing(2);
    int r = 0;
    // digits only (a bound of a number)
    auto* digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), m_paymentPage);
    const auto edit = [&](const char* name) {
        auto* e = new QLineEdit(m_paymentPage);
        e->setObjectName(QLatin1String(name));
        e->setValidator(digits);
        connect(e, &QLineEdit::textChanged, this, [this] { guarded([this] { ApplyPaymentPage(); }); });
        return e;
    };
    pg->addWidget(new QLabel(tr("Тарифний розряд"), m_paymentPage), r, 0);
    m_payGrade = edit("Edit3");
    pg->addWidget(m_payGrade, r++, 1, 1, 2);
    pg->addWidget(new QLabel(tr("Оклад"), m_paymentPage), r, 0);
    m_salaryFrom = edit("Edit12");
    m_salaryTo = edit("Edit13");
    pg->addWidget(m_salaryFrom, r, 1);
    pg->addWidget(m_salaryTo, r++, 2);
    pg->addWidget(new QLabel(tr("ФЗП за місяць"), m_paymentPage), r, 0);
    m_monthFrom = edit("Edit14");
    m_monthTo = edit("Edit15");
    pg->addWidget(m_monthFrom, r, 1);
    pg->addWidget(m_monthTo, r++, 2);
    pg->addWidget(new QLabel(tr("Категорія"), m_paymentPage), r, 0);
    m_payCategory = new QComboBox(m_paymentPage);
    m_payCategory->setObjectName(QStringLiteral("ComboBox17"));
    connect(m_payCategory, &QComboBox::currentIndexChanged, this, [this] { guarded([this] { ApplyPaymentPage(); }); });
    pg->addWidget(m_payCategory, r++, 1, 1, 2);
    m_autoPayment = new QCheckBox(tr("Автоматичний розрахунок"), m_paymentPage);
    m_autoPayment->setObjectName(QStringLiteral("AutoPaymentCheckBox"));
    m_autoPayment->setChecked(true);
    connect(m_autoPayment, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            guarded([this] { CalcTotalPayment(m_view != V::wvPayment); });
    });
    auto* calc = new QPushButton(tr("Розрахувати"), m_paymentPage);
    calc->setObjectName(QStringLiteral("SpeedButton2"));
    connect(calc, &QPushButton::clicked, this, [this] { guarded([this] { CalcTotalPayment(m_view != V::wvPayment); }); });
    pg->addWidget(m_autoPayment, r, 0, 1, 2);
    pg->addWidget(calc, r++, 2);
    const auto total = [&](const char* name, const QString& caption) {
        pg->addWidget(new QLabel(caption, m_paymentPage), r, 0);
        auto* l = new QLabel(QStringLiteral("0"), m_paymentPage);
        l->setObjectName(QLatin1String(name));
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        pg->addWidget(l, r++, 1, 1, 2);
        return l;
    };
    m_totalMonth = total("StaticText4", tr("Всього за місяць: "));
    m_totalYear = total("StaticText6", tr("Всього за рік: "));
    m_totalSalary = total("StaticText8", tr("Оклад:"));
    m_totalIncrease = total("StaticText10", tr("Підвищеня: "));
    m_totalPerks = total("StaticText12", tr("Надбавки: "));
    m_totalSurcharge = total("StaticText14", tr("Доплати: "));
    m_paymentPage->hide();
    g->addWidget(m_paymentPage, row++, 0, 1, 3);
}

TPaymentFilter TFormReg_Kadr_PD::CurrentPaymentFilter() const
{
    TPaymentFilter f;
    f.grade = m_payGrade->text();
    f.salaryFrom = m_salaryFrom->text();
    f.salaryTo = m_salaryTo->text();
    f.monthFrom = m_monthFrom->text();
    f.monthTo = m_monthTo->text();
    f.category = m_payCategory->currentText();
    return f;
}

void TFormReg_Kadr_PD::ApplyPaymentPage()
{
    if (m_view != V::wvPayment || !m_list->isOpen() || !m_auto->isChecked() || m_clearing)
        return;
    QWidget* focused = focusWidget();
    TWorkerKey keep;
    const bool had = CurrentWorker(&keep);
    {
        WaitWindowScope wait(0);
        ApplyPaymentFilter(*m_list, CurrentPaymentFilter());
    }
    if (had)
        LocateWorker(keep);
    if (m_autoPayment->isChecked())
        CalcTotalPayment(false);
    updateCounts();
    if (focused)
        focused->setFocus();
}

void TFormReg_Kadr_PD::CalcTotalPayment(bool clear)
{
    const TPaymentTotals t = clear || !m_list->isOpen() ? TPaymentTotals{} : personnel::CalcTotalPayment(*m_list);
    m_totalMonth->setText(TotalText(t.month));
    m_totalYear->setText(TotalText(t.year));
    m_totalSalary->setText(TotalText(t.salary));
    m_totalIncrease->setText(TotalText(t.increase));
    m_totalPerks->setText(TotalText(t.perks));
    m_totalSurcharge->setText(TotalText(t.surcharge));
}

void TFormReg_Kadr_PD::fillInstitutions()
{
    m_institutions.clear();
    db::Transaction read(m_db, db::TransactionParams::readOnly());
    db::Query q(m_db, read);
    const TSqlStatement st = InstitutionListStatement();
    q.prepare(st.sql);
    for (auto it = st.params.begin(); it != st.params.end(); ++it)
        q.setParam(it.key(), it.value());
    read.start();
    q.execute();
    const QSignalBlocker b(m_tree);
    m_tree->clear();
    auto* all = new QTreeWidgetItem(m_tree, {tr("Усі заклади")});
    all->setData(0, Qt::UserRole, QVariantList{-1, -1, -1, -1});
    all->setData(0, Qt::UserRole + 1, -1);
    QHash<QString, QTreeWidgetItem*> nodes;
    auto node = [&](QTreeWidgetItem* parent, const QString& id, const QString& name, const QVariantList& key, int level) {
        QTreeWidgetItem*& n = nodes[id];
        if (!n) {
            n = new QTreeWidgetItem(parent, {name});
            n->setData(0, Qt::UserRole, key);
            n->setData(0, Qt::UserRole + 1, level);
        }
        return n;
    };
    while (q.next()) {
        const int r = q.value(0).toInt(), g = q.value(1).toInt(), t = q.value(2).toInt(), i = q.value(3).toInt();
        m_institutions.append({{r, g, t, i}, q.value(4).toString()});
        QTreeWidgetItem* region = node(all, QStringLiteral("%1").arg(r), q.value(5).toString(), {r, -1, -1, -1}, 0);
        QTreeWidgetItem* group = node(region, QStringLiteral("%1/%2").arg(r).arg(g), q.value(6).toString(), {r, g, -1, -1}, 1);
        QTreeWidgetItem* territory =
            node(group, QStringLiteral("%1/%2/%3").arg(r).arg(g).arg(t), q.value(7).toString(), {r, g, t, -1}, 2);
        node(territory, QStringLiteral("%1/%2/%3/%4").arg(r).arg(g).arg(t).arg(i), q.value(4).toString(), {r, g, t, i}, 3);
    }
    read.commit();
    m_tree->expandToDepth(1);
    // the institution the program works in; the first one when it is not among them
    QTreeWidgetItem* current = institutionNode(RegisterState::instance().CurrentInstitution);
    if (!current && !m_institutions.isEmpty())
        current = institutionNode(m_institutions.first().key);
    m_tree->setCurrentItem(current ? current : all);
    m_level = m_tree->currentItem()->data(0, Qt::UserRole + 1).toInt();
    loadInstitutionTable();
}

void TFormReg_Kadr_PD::loadInstitutionTable()
{
    m_ustanLines = InstitutionLines(m_dialogFilter);
    const TSqlStatement st = InstitutionListStatement(m_ustanLines);
    m_ustanLoading = true;
    struct Restore {
        bool& flag;
        ~Restore() { flag = false; }
    } restore{m_ustanLoading};
    m_ustanList->close();
    m_ustanList->clearParams();
    m_ustanList->setSelectSql(st.sql);
    for (auto it = st.params.begin(); it != st.params.end(); ++it)
        m_ustanList->setParam(it.key(), it.value());
    if (!m_tr.isActive())
        m_tr.start();
    m_ustanList->open();
    followTreeInTable();
}

void TFormReg_Kadr_PD::followTreeInTable()
{
    if (!m_ustanList->isOpen() || m_ustanList->isEmpty())
        return;
    const QVariantList key = m_tree->currentItem() ? m_tree->currentItem()->data(0, Qt::UserRole).toList() : QVariantList();
    QStringList fields;
    QVariantList values;
    for (int i = 0; i < key.size() && i < 4 && key[i].toInt() != -1; ++i) {
        fields << kKeyFields[i];
        values << key[i];
    }
    const bool was = m_ustanLoading;
    m_ustanLoading = true;
    if (fields.isEmpty() || !m_ustanList->locate(fields, values))
        m_ustanList->first();
    m_ustanLoading = was;
}

void TFormReg_Kadr_PD::institutionRowMoved()
{
    if (!m_ustanList->isOpen() || m_ustanList->currentRow() < 0)
        return;
    // the tree's node of the row: the list, the counts and the subdivisions follow it
    QTreeWidgetItem* n = institutionNode(ustan::RowKey(*m_ustanList));
    if (n && n != m_tree->currentItem())
        m_tree->setCurrentItem(n);
}

void TFormReg_Kadr_PD::SetInstitutionTableMode(bool on)
{
    m_ustanTableMode = on;
    {
        IniFile ini(workFilePath(QLatin1String(kLayoutFile)));
        ini.writeString(QStringLiteral("TFormReg_Kadr_PDEd"), QStringLiteral("CheckBox4"),
                        on ? QStringLiteral("1") : QStringLiteral("0"));
    }
    Action(QStringLiteral("TableUstanZ"))->setChecked(on);
    Action(QStringLiteral("TreeUstanZ"))->setChecked(!on);
    if (on) {
        // the table shows the tree's institution; a wider node gives way to its first institution
        followTreeInTable();
        m_ustanStack->setCurrentWidget(m_ustanGrid);
        if (m_shown)
            institutionRowMoved();
        if (m_ustanGrid->isVisible())
            m_ustanGrid->setFocus();
    } else {
        m_ustanStack->setCurrentWidget(m_tree);
        if (m_tree->isVisible())
            m_tree->setFocus();
    }
    updateCounts();
}

void TFormReg_Kadr_PD::ShowInstitutionPanel(bool on)
{
    {
        IniFile ini(workFilePath(QLatin1String(kLayoutFile)));
        ini.writeString(QStringLiteral("TFormReg_Kadr_PDEd"), QStringLiteral("InstitutionPanel_View"),
                        on ? QStringLiteral("1") : QStringLiteral("0"));
    }
    Action(QStringLiteral("UstanZ"))->setChecked(on);
    Action(QStringLiteral("N_35z"))->setVisible(on);
    m_leftPanel->setVisible(on);
}

void TFormReg_Kadr_PD::fillFilterLists()
{
    // The lists of the filter boxes (dictionary names; typed text is still free).
    TFormSelectViewStatus statuses(this);
    statuses.SetStaticList(m_status);
    m_status->setCurrentIndex(1); // "основні працівники"
    TFormSelectViewMedPrac medTypes(this);
    medTypes.SetStaticList(m_medType);
    m_medType->setCurrentIndex(0);
    const auto fill = [this](QComboBox* box, const QString& sql) {
        const QSignalBlocker block(box);
        box->clear();
        box->addItem(QString());
        box->addItems(rowsOf(m_db, sql));
    };
    fill(m_category, QStringLiteral("select nazva from dic_kateg order by prioritet"));
    fill(m_payCategory, QStringLiteral("select nazva from dic_kateg order by prioritet"));
    fill(m_staffKind, QStringLiteral("select distinct nazva from dic_tip_prac order by nazva"));
    fill(m_subdivision, QStringLiteral("select distinct nazva from dic_podrazd order by nazva"));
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

TWorkerListFilter TFormReg_Kadr_PD::CurrentFilter() const
{
    TWorkerListFilter f = m_dialogFilter;
    f.surname = m_surname->text();
    f.tabNumber = m_tabNumber->text();
    f.phone = m_phone->text();
    f.birthFrom = m_birthFrom->date();
    f.birthTo = m_birthTo->date();
    f.termFrom = m_termFrom->date();
    f.termTo = m_termTo->date();
    f.sex = m_sex->currentData().toString();
    f.statuses = idsOf(TFormSelectViewStatus::DelimetedCondition(m_status->currentText()));
    f.internalPartTime = m_inner->isChecked();
    f.medTypes = idsOf(TFormSelectViewMedPrac::DelimetedCondition(m_medType->currentText()));
    f.subdivision = m_subdivision->currentText();
    f.staffPost = m_staffPost->text();
    f.speciality = m_speciality->text();
    f.staffKind = m_staffKind->currentText();
    f.category = m_category->currentText();
    f.educationKind = m_educationKind->currentText();
    f.baseLevel = m_baseLevel->currentIndex() > 0 ? m_baseLevel->currentIndex() : 0;
    f.institute = m_institute->text();
    f.postState = m_postState->currentIndex();
    f.employmentItem = m_employment->currentIndex();
    return f;
}

TWorkerListScope TFormReg_Kadr_PD::CurrentScope() const
{
    TWorkerListScope s;
    const QVariantList key = m_tree->currentItem() ? m_tree->currentItem()->data(0, Qt::UserRole).toList() : QVariantList();
    if (key.size() == 4) {
        s.region = key[0].toInt();
        s.group = key[1].toInt();
        s.territory = key[2].toInt();
        s.institution = key[3].toInt();
    }
    s.showAllRegions = Action(QStringLiteral("ShowAllObl"))->isChecked();
    s.noInstitutions = m_institutions.isEmpty();
    s.postsPageShown = m_view == V::wvPosts;
    return s;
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

void TFormReg_Kadr_PD::WorkerPayment(bool byWorker, bool close)
{
    if (!m_list->isOpen() || m_list->recordCount() == 0) {
        ShowInfo(tr("Необхідно вибрати працівника."));
        return;
    }
    QList<TWorkerKey> workers;
    QString text;
    int staffRow = 0;
    QString postName;
    if (byWorker) {
        TWorkerKey w;
        if (!CurrentWorker(&w)) {
            ShowInfo(tr("Необхідно вибрати працівника."));
            return;
        }
        workers << w;
        if (m_list->fieldIndex(QStringLiteral("FIO")) >= 0)
            text = m_list->value(QStringLiteral("FIO")).toString().trimmed();
        // the posts view knows the staff row of the current post
        for (const char* prefix : {"RABOTA_", ""}) {
            const QString row = QLatin1String(prefix) + QStringLiteral("REG_SHTAT_ID");
            const QString name = QLatin1String(prefix) + QStringLiteral("NAZVA_POS_SHTAT");
            if (m_list->fieldIndex(row) >= 0 && m_list->fieldIndex(name) >= 0) {
                staffRow = m_list->value(row).toInt();
                postName = m_list->value(name).toString().trimmed();
                break;
            }
        }
    } else {
        int fields[5];
        for (int i = 0; i < 5; ++i)
            fields[i] = m_list->fieldIndex(kKeyFields[i]);
        for (int row = 0; row < m_list->recordCount(); ++row) {
            TWorkerKey w;
            w.Institution = {m_list->valueAt(row, fields[0]).toInt(), m_list->valueAt(row, fields[1]).toInt(),
                             m_list->valueAt(row, fields[2]).toInt(), m_list->valueAt(row, fields[3]).toInt()};
            w.Worker = m_list->valueAt(row, fields[4]).toInt();
            if (!workers.contains(w))
                workers << w;
        }
        text = tr("відображені працівники зі списку");
    }
    staff::TSetPaymentForm::ShowSetWorkerPayment(this, close ? staff::TMassAction::Close : staff::TMassAction::Add,
                                                 workers, text, staffRow, postName);
}

bool TFormReg_Kadr_PD::LocateWorker(const TWorkerKey& key) { return m_list->isOpen() && m_list->locate(kKeyFields, keyValues(key)); }

void TFormReg_Kadr_PD::openList(const TWorkerListQuery& query, const TWorkerKey* keep)
{
    const TSqlStatement st = query.Select();
    m_shownQuery = query;
    m_list->close();
    m_list->clearParams();
    m_list->setSelectSql(st.sql);
    for (auto it = st.params.begin(); it != st.params.end(); ++it)
        m_list->setParam(it.key(), it.value());
    if (!m_tr.isActive())
        m_tr.start();
    m_list->open();
    if (keep && keep->Worker > 0)
        LocateWorker(*keep);
}

void TFormReg_Kadr_PD::KadrFilter()
{
    if (m_isFilter || m_clearing)
        return;
    if (m_birthFrom->date().isValid() && m_birthTo->date().isValid() && m_birthFrom->date() > m_birthTo->date()) {
        ShowWarning(tr("Дата \"%1\" більша за дату \"%2\"").arg(tr("Дата народжен."), tr("по")));
        m_birthFrom->setFocus();
        return;
    }
    TWorkerKey keep;
    const bool had = CurrentWorker(&keep);
    QWidget* focused = focusWidget();
    // The flag and the disabled grid are undone on every way out, an error included, so that a
    // later run is not refused as "already running".
    m_isFilter = true;
    m_grid->setUpdatesEnabled(false);
    struct Restore {
        TFormReg_Kadr_PD* w;
        ~Restore() {
            w->m_isFilter = false;
            w->m_grid->setUpdatesEnabled(true);
        }
    } restore{this};
    openList(TWorkerListQuery::Build(m_view, CurrentFilter(), CurrentScope()), had ? &keep : nullptr);
    if (m_view == V::wvPayment) {
        FillPaymentColumns(m_db, *m_list, GetSystemDate(m_db));
        ApplyPaymentFilter(*m_list, CurrentPaymentFilter());
        if (had)
            LocateWorker(keep);
    }
    setGridColumns();
    m_isFilter = false;
    updateCounts();
    CalcTotalPayment(m_view != V::wvPayment || !m_autoPayment->isChecked());
    reloadDetail();
    updateCommands();
    if (focused)
        focused->setFocus();
}

void TFormReg_Kadr_PD::CancelKadrFilter()
{
    m_clearing = true;
    {
        struct Restore {
            bool& flag;
            ~Restore() { flag = false; }
        } restore{m_clearing};
        for (QLineEdit* e : {m_surname, m_tabNumber, m_phone, m_staffPost, m_speciality, m_institute, m_payGrade, m_salaryFrom,
                             m_salaryTo, m_monthFrom, m_monthTo})
            e->clear();
        m_payCategory->setCurrentIndex(0);
        for (TDateEdit* d : {m_birthFrom, m_birthTo, m_termFrom, m_termTo})
            d->clearDate();
        m_educationKind->setCurrentIndex(0);
        for (QComboBox* c : {m_subdivision, m_category, m_staffKind}) {
            c->setCurrentIndex(-1);
            c->setEditText(QString());
        }
        m_sex->setCurrentIndex(0);
        m_baseLevel->setCurrentIndex(0);
        m_medType->setCurrentIndex(0);
        m_inner->setChecked(false);
        m_postState->setCurrentIndex(1);
        m_employment->setCurrentIndex(0);
        m_dialogFilter = TWorkerListFilter();
        refilterInstitutions();
    }
    KadrFilter();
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
    m_workerCount->setText(tr("кадрів: %1").arg(m_list->isOpen() ? m_list->recordCount() : 0));
    const TWorkerListScope scope = CurrentScope();
    int institutions = 0;
    for (const Institution& i : m_institutions)
        if ((scope.region == -1 || i.key.Region == scope.region) && (scope.group == -1 || i.key.Group == scope.group) &&
            (scope.territory == -1 || i.key.Territory == scope.territory) &&
            (scope.institution == -1 || i.key.Institution == scope.institution))
            ++institutions;
    m_institutionCount->setText(tr("в таблиці: %1").arg(institutions));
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
    m_detail->clearParams();
    m_detail->setSelectSql(st.sql);
    for (auto it = st.params.begin(); it != st.params.end(); ++it)
        m_detail->setParam(it.key(), it.value());
    if (!m_tr.isActive())
        m_tr.start();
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
    Action(QStringLiteral("EditZ"))->setEnabled(has && bool(PersonnelWindows().openCard));
    Action(QStringLiteral("PostsZ"))->setEnabled(has && bool(PersonnelWindows().openPosts));
    Action(QStringLiteral("N_35z"))->setEnabled(has);
    Action(QStringLiteral("WorkerStatusChangeAction"))->setEnabled(has && status == wsDismissed);
    Action(QStringLiteral("N143z"))->setEnabled(has && status != wsDismissed && status != wsCandidate);
    Action(QStringLiteral("N142z"))->setEnabled(has && status != wsDismissed && status != wsCandidate);
    Action(QStringLiteral("N_z"))->setEnabled(has && IsAdministrator());
}

QTreeWidgetItem* TFormReg_Kadr_PD::institutionNode(const TInstitutionKey& key) const
{
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        const QVariantList k = (*it)->data(0, Qt::UserRole).toList();
        if ((*it)->data(0, Qt::UserRole + 1).toInt() == 3 && k.size() == 4 &&
            TInstitutionKey{k[0].toInt(), k[1].toInt(), k[2].toInt(), k[3].toInt()} == key)
            return *it;
    }
    return nullptr;
}

void TFormReg_Kadr_PD::treeMoved()
{
    const int level = m_tree->currentItem() ? m_tree->currentItem()->data(0, Qt::UserRole + 1).toInt() : -1;
    // Climbing from an institution to a wider part of the tree in the full or posts view goes to
    // the short view, whose statement joins only what it needs.
    if ((m_view == V::wvFull || m_view == V::wvPosts) && level < 3 && level < m_level) {
        m_level = level;
        SetRegistryView(V::wvShort);
        return;
    }
    m_level = level;
    if (AutoRefresh())
        KadrFilter(); // else the list waits for "Фiльтр" (F12)
}

bool TFormReg_Kadr_PD::AutoRefresh() const { return m_autoRefresh && m_autoRefresh->isChecked(); }

void TFormReg_Kadr_PD::ChooseInstitutions(int region, int group, int territory, int institution)
{
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toList() == QVariantList{region, group, territory, institution}) {
            m_tree->setCurrentItem(*it);
            return;
        }
}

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

void TFormReg_Kadr_PD::DeleteCard()
{
    TWorkerKey w;
    if (!CurrentWorker(&w) || !MayChangeWorkers())
        return;
    const QString fio = m_list->value(QStringLiteral("FIO")).toString().trimmed();
    if (!AskYesNo(tr("Ви дійсно бажаєте вилучити особову картку працівника %1?").arg(fio), TMsgDlgBtn::mbNo))
        return;
    const int row = m_list->currentRow();
    RemoveWorkerCard(m_db, w);
    KadrFilter();
    if (m_list->recordCount() > 0)
        m_list->setCurrentRow(std::clamp(row - 1, 0, m_list->recordCount() - 1));
}

void TFormReg_Kadr_PD::ChangeDismissedStatus()
{
    TWorkerKey w;
    if (!CurrentWorker(&w) || !MayChangeWorkers())
        return;
    if (m_list->value(QStringLiteral("DIC_STAN_ZAPISI_ID")).toInt() != wsDismissed)
        return;
    if (MainEmploymentPostCount(m_db, w) < 1) {
        ShowInfo(tr("Змінити статус працівника неможливо:\nВідсутній запис про посаду основного місця працевлаштування."));
        return;
    }
    TPostSelectForm picker(this);
    picker.PostKey.Worker = w;
    picker.PostKey.Post = 0;
    if (picker.exec() != QDialog::Accepted)
        return;
    QList<int> posts;
    if (picker.PostKeys.isEmpty())
        posts << picker.PostKey.Post;
    else
        for (const TPostKey& k : picker.PostKeys)
            posts << k.Post;
    ReturnDismissedPosts(m_db, w, posts);
    const int status = CorrectStatusAfterReturn(m_db, w);
    // The worker stays in sight: the new status joins the statuses chosen.
    keepStatusInSight(status);
    KadrFilter();
    LocateWorker(w);
}

void TFormReg_Kadr_PD::SortOnColumn(int column)
{
    if (!m_list->isOpen() || m_list->recordCount() == 0 || column < 0 || column >= m_model->columnCount())
        return;
    m_sortAscending = column == m_sortColumn ? !m_sortAscending : true;
    m_sortColumn = column;
    TWorkerKey keep;
    const bool had = CurrentWorker(&keep);
    const QVariant post = m_view == V::wvPosts ? m_list->value(QStringLiteral("RABOTA_REG_KADR_RABOTA_ID")) : QVariant();
    SortWorkerListOnFields(*m_list, {{m_model->column(column).field, m_sortAscending}});
    m_grid->horizontalHeader()->setSortIndicatorShown(true);
    m_grid->horizontalHeader()->setSortIndicator(column, m_sortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    if (had && post.isValid())
        m_list->locate(kKeyFields + QStringList{QStringLiteral("RABOTA_REG_KADR_RABOTA_ID")}, keyValues(keep) + QVariantList{post});
    else if (had)
        LocateWorker(keep);
    // the focus goes back to the list
    m_grid->setFocus();
}

void TFormReg_Kadr_PD::keepStatusInSight(int status)
{
    if (auto* shared = TFormSelectViewStatus::FormSelectViewStatus()) {
        shared->AddToStanZapisi(m_status, m_status->currentText(), status);
        return;
    }
    TFormSelectViewStatus names(this);
    names.SetStatus(m_status->currentText());
    names.AddToStanZapisi(m_status, m_status->currentText(), status);
}

void TFormReg_Kadr_PD::CopyCard()
{
    TWorkerKey w;
    if (!CurrentWorker(&w) || !MayChangeWorkers())
        return;
    TPersonnelCardTabs tabs;
    if (!TFCopyPersonnelCardTuning::ShowCopyPersonnelCardTuningForm(m_list->value(QStringLiteral("FIO")).toString(), tabs,
                                                                    false, this))
        return;
    // One transaction: the card row and every chosen tab's records, or nothing.
    const TWorkerKey copy = CopyWorkerCard(m_db, w, w.Institution, tabs);
    keepStatusInSight(wsCandidate);
    KadrFilter();
    LocateWorker(copy);
    if (PersonnelWindows().openCard) {
        openCard(copy, this);
        KadrFilter();
        LocateWorker(copy);
    }
}

void TFormReg_Kadr_PD::afterWorkerOperation(const TWorkerKey& w)
{
    // The worker stays in sight: a new status joins the statuses chosen.
    db::Transaction read(m_db, db::TransactionParams::readOnly());
    db::Query q(m_db, read);
    q.prepare(QStringLiteral("select dic_stan_zapisi_id from reg_kadr_pd where ") + WorkerWhere());
    BindWorker(q, w);
    read.start();
    const QVariant status = q.scalar();
    read.commit();
    if (status.isValid())
        keepStatusInSight(status.toInt());
    KadrFilter();
    LocateWorker(w);
}

void TFormReg_Kadr_PD::CopyCardToInstitution()
{
    TWorkerKey w;
    if (!CurrentWorker(&w) || !MayChangeWorkers())
        return;
    TPersonnelCardTabs tabs;
    if (!TFCopyPersonnelCardTuning::ShowCopyPersonnelCardTuningForm(m_list->value(QStringLiteral("FIO")).toString(), tabs,
                                                                    true, this))
        return;
    // The institution the card goes to.
    QDialog choose(this);
    choose.setObjectName(QStringLiteral("TargetInstitutionDialog"));
    choose.setWindowTitle(tr("Оберіть заклад, до якого копіюється картка"));
    auto* l = new QVBoxLayout(&choose);
    auto* list = new QListWidget(&choose);
    list->setObjectName(QStringLiteral("InstitutionList"));
    for (const Institution& i : m_institutions) {
        if (i.key == w.Institution)
            continue;
        auto* item = new QListWidgetItem(i.name, list);
        item->setData(Qt::UserRole,
                      QVariantList{i.key.Region, i.key.Group, i.key.Territory, i.key.Institution});
    }
    l->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &choose);
    connect(buttons, &QDialogButtonBox::accepted, &choose, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &choose, &QDialog::reject);
    connect(list, &QListWidget::itemDoubleClicked, &choose, &QDialog::accept);
    l->addWidget(buttons);
    if (list->count() > 0)
        list->setCurrentRow(0);
    if (choose.exec() != QDialog::Accepted || !list->currentItem())
        return;
    const QVariantList key = list->currentItem()->data(Qt::UserRole).toList();
    const TInstitutionKey target{key[0].toInt(), key[1].toInt(), key[2].toInt(), key[3].toInt()};
    const TWorkerKey copy = CopyWorkerCard(m_db, w, target, tabs);
    ShowInfo(tr("Особову картку скопійовано до закладу «%1» (кандидат, код %2).")
                 .arg(list->currentItem()->text())
                 .arg(copy.Worker));
}

void TFormReg_Kadr_PD::GarbleSurnames()
{
    // Rewrites real people's surnames in the database: administrators only, asked twice, and only
    // after a backup made now that holds them as they were.
    if (!IsAdministrator()) {
        ShowError(NoRightsMessage());
        return;
    }
    if (!m_list->isOpen() || m_list->recordCount() == 0)
        return;
    if (!AskYesNo(tr("Ви дійсно бажаєте зіпсувати прізвища?"), TMsgDlgBtn::mbNo))
        return;
    QList<TWorkerKey> workers;
    QSet<QString> seen; // the posts view lists a worker once per post
    for (int r = 0; r < m_list->recordCount(); ++r) {
        TWorkerKey k{{m_list->valueAt(r, m_list->fieldIndex(kKeyFields[0])).toInt(),
                      m_list->valueAt(r, m_list->fieldIndex(kKeyFields[1])).toInt(),
                      m_list->valueAt(r, m_list->fieldIndex(kKeyFields[2])).toInt(),
                      m_list->valueAt(r, m_list->fieldIndex(kKeyFields[3])).toInt()},
                     m_list->valueAt(r, m_list->fieldIndex(kKeyFields[4])).toInt()};
        const QString id = QStringLiteral("%1/%2/%3/%4/%5")
                               .arg(k.Institution.Region)
                               .arg(k.Institution.Group)
                               .arg(k.Institution.Territory)
                               .arg(k.Institution.Institution)
                               .arg(k.Worker);
        if (!seen.contains(id)) {
            seen.insert(id);
            workers << k;
        }
    }
    QString backup;
    try {
        backup = BackupIntoArchive(m_db, QStringLiteral("before-surnames"));
    } catch (const std::exception& e) {
        ShowError(tr("Резервну копію бази даних не створено, прізвища не змінено.\n%1").arg(QString::fromUtf8(e.what())));
        return;
    }
    if (!AskYesNo(tr("Буде змінено прізвища %1 працівників списку в базі даних.\nРезервну копію бази збережено: %2\n"
                     "Продовжити?")
                      .arg(workers.size())
                      .arg(QFileInfo(backup).absoluteFilePath()),
                  TMsgDlgBtn::mbNo))
        return;
    personnel::GarbleSurnames(m_db, workers);
    KadrFilter();
}

void TFormReg_Kadr_PD::ExportList()
{
    // The file carries whole cards: a user who may see workers only in part exports none.
    if (IsRestrictedView()) {
        ShowError(NoRightsMessage());
        return;
    }
    // The posts view lists a worker per post: the export follows the full view's list.
    if (m_view == V::wvPosts)
        SetRegistryView(V::wvFull);
    if (!m_list->isOpen() || m_list->recordCount() == 0) {
        ShowInfo(tr("Список працівників порожній."));
        return;
    }
    service::TDbExport exporter(m_db);
    exporter.CheckAll(service::TTableKind::ttRegistry, true);
    for (const TExportSelect& s : RegisterExportSelects(m_shownQuery))
        exporter.SetSQLString(s.table, s.select.sql, s.alias, s.select.params);
    service::TFDbExportConfirmation confirmation(this);
    if (confirmation.exec() != QDialog::Accepted)
        return;
    confirmation.Apply(exporter);
    bool done = false;
    {
        WaitWindowScope wait(0);
        done = exporter.DoExport();
    }
    if (!done) {
        ShowError(tr("Експорт списку не виконано:\n%1").arg(exporter.LastError()));
        return;
    }
    ShowInfo(tr("Експорт списку завершено: працівників %1, файл %2")
                 .arg(exporter.ExportedRows(QStringLiteral("REG_KADR_PD")))
                 .arg(QDir::toNativeSeparators(exporter.filePath)));
}

void TFormReg_Kadr_PD::ShowSubdivisions(bool on)
{
    {
        IniFile ini(workFilePath(QLatin1String(kLayoutFile)));
        ini.writeString(QStringLiteral("TFormReg_Kadr_PDEd"), QStringLiteral("SubdivisionsPanel_View"),
                        on ? QStringLiteral("1") : QStringLiteral("0"));
    }
    if (QAction* a = Action(QStringLiteral("acViewSubdivisions")); a->isChecked() != on)
        a->setChecked(on);
    m_subdivisionGrid->setVisible(on);
    if (on) {
        m_subdivisionsOf = {-2, -2, -2, -2}; // read again
        loadSubdivisions();
    } else {
        m_subdivisions->close();
    }
}

void TFormReg_Kadr_PD::loadSubdivisions()
{
    if (!m_subdivisionGrid->isVisibleTo(this))
        return;
    // the tree's institution; above the institutions, the one the program works in
    const TWorkerListScope scope = CurrentScope();
    const TInstitutionKey key = scope.institution >= 0
                                    ? TInstitutionKey{scope.region, scope.group, scope.territory, scope.institution}
                                    : RegisterState::instance().CurrentInstitution;
    if (key == m_subdivisionsOf && m_subdivisions->isOpen())
        return;
    m_subdivisionsOf = key;
    podrazd::TSubdivisionConditions c;
    podrazd::AddInstitutionCondition(c, key);
    m_subdivisions->close();
    podrazd::ApplySubdivisionQuery(*m_subdivisions, c, true);
    m_tr.startIfNeeded();
    m_subdivisions->open();
    const QList<db::DataSetColumn> cols{
        {QStringLiteral("PRIORITET"), tr("№"), 50},
        {QStringLiteral("NAZVA"), tr("Назва підрозділу"), 200},
    };
    m_subdivisionModel->setColumns(cols);
    setColumnWidths(m_subdivisionGrid, cols);
    m_subdivisionSort = -1;
}

void TFormReg_Kadr_PD::InstitutionCommand(int action)
{
    // Institutions are changed only by users who may change the register's data.
    if (!MayChangeWorkers())
        return;
    const TWorkerListScope scope = CurrentScope();
    const bool onInstitution = scope.institution >= 0;
    if (action != 0 && !onInstitution) {
        ShowInfo(tr("Необхідно вибрати організацію"));
        return;
    }
    const TInstitutionKey at{scope.region, scope.group, scope.territory, scope.institution};
    TInstitutionKey now{-1, -1, -1, -1};
    if (!ustan::RunInstitutionCommand(action, at, &now))
        return;
    {
        const QSignalBlocker b(m_tree);
        fillInstitutions();
        if (QTreeWidgetItem* n = now.Region >= 0 ? institutionNode(now) : nullptr)
            m_tree->setCurrentItem(n);
        m_level = m_tree->currentItem() ? m_tree->currentItem()->data(0, Qt::UserRole + 1).toInt() : -1;
        followTreeInTable();
    }
    KadrFilter();
    m_subdivisionsOf = {-2, -2, -2, -2};
    loadSubdivisions();
}

void TFormReg_Kadr_PD::OpenShortDataSetEx(db::DataSet& into) const
{
    const TSqlStatement st = m_shownQuery.WithEveryWorkerColumn().Select();
    into.close();
    into.clearParams();
    into.setSelectSql(st.sql);
    for (auto it = st.params.begin(); it != st.params.end(); ++it)
        into.setParam(it.key(), it.value());
    m_tr.startIfNeeded();
    into.open();
}

void TFormReg_Kadr_PD::VerifyRegister()
{
    // the coded check of the register (the main menu's), the current worker's institution offered
    TWorkerKey current;
    std::optional<TInstitutionKey> institution;
    QString name;
    if (CurrentWorker(&current)) {
        institution = current.Institution;
        if (m_list->fieldIndex(QStringLiteral("POVNA_NAZVA")) >= 0)
            name = m_list->value(QStringLiteral("POVNA_NAZVA")).toString().trimmed();
    }
    RunPersonnelRegisterVerification(this, institution, name, [this](const TRegisterVerification& run) {
        m_verify.TakeCodedResults(run.PersonnelErrors, run.PersonnelWarnings);
    });
    m_grid->viewport()->update();
}

void TFormReg_Kadr_PD::VerifyOneCard()
{
    TWorkerKey w;
    if (!CurrentWorker(&w))
        return;
    // the whole card of the current worker, dismissed or not
    TWorkerListQuery one = TWorkerListQuery::FullList();
    one.RestrictToWorker(w.Worker, w.Institution.Region, w.Institution.Group, w.Institution.Territory, w.Institution.Institution);
    const TSqlStatement st = one.WithEveryWorkerColumn().Select();
    db::DataSet card(m_db, m_tr);
    card.setSelectSql(st.sql);
    for (auto it = st.params.begin(); it != st.params.end(); ++it)
        card.setParam(it.key(), it.value());
    m_tr.startIfNeeded();
    card.open();
    m_verify.SetDismissed(true);
    m_verify.Verify(card, false);
    m_verify.SetDismissed(false);
    m_grid->viewport()->update();
    if (!m_verify.HasResults()) {
        ShowInfo(tr("В вибраній особовій карточці помилки не знайдені"));
        return;
    }
    TFVerifyProtocol protocol(m_verify.Protocol(card), this);
    protocol.exec();
}

void TFormReg_Kadr_PD::PrintOrderForm(orders::TOrderTemplateType type)
{
    TWorkerKey w;
    if (!CurrentWorker(&w))
        return;
    const int suite = ChooseTextApplication();
    if (suite == 0)
        return;
    if (!orders::TOrderTemplate::Print(m_db, w, type, suite))
        ShowError(type == orders::TOrderTemplateType::Discard ? tr("Не вдалося надрукувати форму П-4.")
                                                              : tr("Не вдалося надрукувати форму П-1."));
}

void TFormReg_Kadr_PD::PrintPersonalCard()
{
    TWorkerKey w;
    if (!CurrentWorker(&w))
        return;
    // In the posts view the card carries the tab number of the post row, and the register comes
    // back to that very row.
    const bool byPost = m_view == V::wvPosts;
    const QVariant post = byPost ? m_list->value(QStringLiteral("RABOTA_REG_KADR_RABOTA_ID")) : QVariant();
    TFP2Tuning dialog(this);
    if (dialog.exec() == QDialog::Accepted) {
        TP2Options options = dialog.Options();
        if (byPost)
            options.tabNumber = m_list->value(QStringLiteral("RABOTA_TAB_NOM")).toString();
        if (const int suite = ChooseTextApplication(); suite != 0)
            PrintFormT2(m_db, w, options, suite);
    }
    if (!m_list->isOpen())
        KadrFilter();
    if (byPost)
        m_list->locate(kKeyFields + QStringList{QStringLiteral("RABOTA_REG_KADR_RABOTA_ID")}, keyValues(w) + QVariantList{post});
    else
        LocateWorker(w);
}

void TFormReg_Kadr_PD::PrintAttestationSheet()
{
    TWorkerKey w;
    if (!CurrentWorker(&w))
        return;
    TfAttestationTuning::ShowSettings(m_db, w, this);
}

void TFormReg_Kadr_PD::showFilterDialog()
{
    TFFilter dialog(this);
    dialog.SetFilter(m_dialogFilter);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_dialogFilter = dialog.Filter();
    refilterInstitutions();
    KadrFilter();
}

void TFormReg_Kadr_PD::refilterInstitutions()
{
    if (sameLines(InstitutionLines(m_dialogFilter), m_ustanLines))
        return;
    loadInstitutionTable();
    // in the table the institution is its row's
    if (m_ustanTableMode) {
        const QSignalBlocker b(m_tree);
        if (m_ustanList->currentRow() >= 0)
            if (QTreeWidgetItem* n = institutionNode(ustan::RowKey(*m_ustanList))) {
                m_tree->setCurrentItem(n);
                m_level = 3;
            }
    }
}

} // namespace vc::personnel

#include "moc_FormReg_Kadr_PD.cpp"
