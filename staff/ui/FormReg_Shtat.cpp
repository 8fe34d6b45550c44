#include "staff/ui/FormReg_Shtat.h"
#include "staff/ui/FormReg_ShtatPrivate.h"

#include "core/data/SqlText.h"
#include "core/files/WorkFolder.h"
#include "core/keys/KeyParams.h"
#include "core/log/AppVersion.h"
#include "core/db/DataSet.h"
#include "core/db/DataSetModel.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/objects/ApplicationInstance.h"
#include "core/objects/DefaultTransaction.h"
#include "core/rules/GridRules.h"
#include "core/settings/Settings.h"
#include "core/state/RegisterState.h"
#include "core/ui/GridRoutines.h"
#include "dictionaries/ui/Pickers.h"
#include "institutions/podrazd/SubdivisionData.h"
#include "institutions/podrazd/SubdivisionRegister.h"
#include "institutions/ustan/RegisterMenuCopy.h"
#include "institutions/ustan/UstanRegister.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/forms/FormStorage.h"
#include "shell/forms/Glyphs.h"
#include "shell/forms/RegisterBars.h"
#include "shell/framework/WindowCommands.h"
#include "shell/pickers/WorkerSelect.h"
#include "shell/widgets/SelectViewDialogs.h"
#include "staff/ui/ChangeStatementCalls.h"
#include "staff/ui/FFilterPodrazd.h"
#include "staff/payments/ui/SetPaymentForm.h"
#include "staff/ui/StaffRowEditing.h"

#include <QApplication>
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vc::staff {

using namespace staffregister;

namespace {

int g_showing = 0;


// Subdivision numbers shown without their leading zeros ("1.2" for "001.002"); with a colouring,
// the rows in the colours of the last check.
class NumberDisplay : public QIdentityProxyModel {
public:
    NumberDisplay(db::DataSetModel* source, QStringList fields, QObject* parent,
                  std::function<QVariant(int row)> background = {})
        : QIdentityProxyModel(parent), m_source(source), m_fields(std::move(fields)), m_background(std::move(background))
    {
        setSourceModel(source);
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::BackgroundRole && m_background && index.isValid())
            if (const QVariant colour = m_background(index.row()); colour.isValid())
                return colour;
        const QVariant v = QIdentityProxyModel::data(index, role);
        if (role == Qt::DisplayRole && index.column() < m_source->columns().size() &&
            m_fields.contains(m_source->columns().at(index.column()).field, Qt::CaseInsensitive))
            return PriorityToDisplay(v.toString());
        return v;
    }

private:
    db::DataSetModel* m_source;
    QStringList m_fields;
    std::function<QVariant(int row)> m_background;
};


} // namespace

bool TFormReg_Shtat::AnyShowing() { return g_showing > 0; }

TFormReg_Shtat::TFormReg_Shtat(QWidget* parent)
    : TFParent(parent), m_db(requireMainConnection()),
      m_tr(std::make_unique<db::Transaction>(m_db, db::TransactionParams::readOnly()))
{
    build();
}

TFormReg_Shtat::~TFormReg_Shtat()
{
    finish();
    m_busy = true;
    for (auto* ds : {m_workers.get(), m_rows.get(), m_subdivisions.get(), m_institutions.get()})
        disconnect(ds, nullptr, this, nullptr);
    for (QTableView* g : {m_subdivisionGrid, m_rowGrid, m_workerGrid})
        g->setModel(nullptr);
    delete m_subdivisionModel;
    delete m_rowModel;
    delete m_workerModel;
    for (auto* ds : {m_workers.get(), m_rows.get(), m_subdivisions.get(), m_institutions.get()})
        ds->close();
    if (m_tr->isActive())
        m_tr->commit();
}

void TFormReg_Shtat::guarded(const std::function<void()>& command) { RunGuarded(this, command); }

void TFormReg_Shtat::build()
{
    setObjectName(QStringLiteral("TFormReg_Shtat"));
    setWindowTitle(tr("Штатний розпис."));
    setModal(true);
    resize(1340, 720);
    m_institutions = std::make_unique<db::DataSet>(m_db, *m_tr);
    m_institutions->setObjectName(QStringLiteral("InstitutionDataSet"));
    m_subdivisions = std::make_unique<db::DataSet>(m_db, *m_tr);
    m_subdivisions->setObjectName(QStringLiteral("SubdivisionDataSet"));
    m_rows = std::make_unique<db::DataSet>(m_db, *m_tr);
    m_rows->setObjectName(QStringLiteral("pFIBDataSetReg_Shtat"));
    m_workers = std::make_unique<db::DataSet>(m_db, *m_tr);
    m_workers->setObjectName(QStringLiteral("pFIBDataSetKadr"));

    const TRegisterBars bars = AddRegisterBars(this);
    QVBoxLayout* outer = bars.layout;
    outer->setSpacing(2);
    m_menuBar = bars.menuBar;
    m_toolBar = bars.toolBar;

    auto* split = new QSplitter(Qt::Horizontal, this);
    split->setObjectName(QStringLiteral("Splitter1"));
    outer->addWidget(split, 1);
    auto* left = new QSplitter(Qt::Vertical, split);
    left->setObjectName(QStringLiteral("Panel6"));
    m_tree = new QTreeWidget(left);
    m_tree->setObjectName(QStringLiteral("TreeView1"));
    m_tree->setHeaderHidden(true);
    ShowTreePictures(m_tree);
    // A move in the tree makes the node's institution current; the subdivisions, staff rows and
    // workers follow at once only with "Автоматичне поновлення шт. розпису", else on Enter or a
    // double click in the tree (or "Поновити").
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this] {
        if (m_shown && !m_busy)
            guarded([this] {
                if (Action(QStringLiteral("N34"))->isChecked())
                    treeMoved();
                else
                    takeTreeInstitution();
            });
    });
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_shown && !m_busy)
            guarded([this] { treeMoved(); });
    });
    m_subdivisionGrid = new QTableView(left);
    m_subdivisionGrid->setObjectName(QStringLiteral("RxDBGridPodr"));
    m_subdivisionModel = new db::DataSetModel(m_subdivisions.get());
    m_subdivisionModel->setReadOnly(true);
    m_subdivisionGrid->setModel(new NumberDisplay(m_subdivisionModel, {QStringLiteral("PRIORITET")}, m_subdivisionGrid));
    SetupBrowseGrid(m_subdivisionGrid);
    FollowDataSet(this, m_subdivisionGrid, m_subdivisions.get());

    auto* centre = new QSplitter(Qt::Vertical, split);
    centre->setObjectName(QStringLiteral("Panel4"));
    m_rowGrid = new QTableView(centre);
    m_rowGrid->setObjectName(QStringLiteral("RxDBGrid1"));
    m_rowModel = new db::DataSetModel(m_rows.get());
    m_rowModel->setReadOnly(true);
    m_verify = std::make_unique<TVerifyShtat>(m_db);
    m_rowGrid->setModel(new NumberDisplay(m_rowModel, {QStringLiteral("PRIORITET1")}, m_rowGrid, [this](int row) -> QVariant {
        TStaffKey key;
        if (m_verify->HasResults() && StaffRowKeyAt(*m_rows, row, &key) && m_verify->ColorOf(key) == 1)
            return QColor(0xFF, 0xA5, 0xA5);
        return {};
    }));
    SetupBrowseGrid(m_rowGrid);
    FollowDataSet(this, m_rowGrid, m_rows.get());
    m_workerGrid = new QTableView(centre);
    m_workerGrid->setObjectName(QStringLiteral("RxDBGridKadr"));
    m_workerModel = new db::DataSetModel(m_workers.get());
    m_workerModel->setReadOnly(true);
    m_workerGrid->setModel(m_workerModel);
    SetupBrowseGrid(m_workerGrid);
    FollowDataSet(this, m_workerGrid, m_workers.get());
    left->setStretchFactor(0, 1);
    left->setStretchFactor(1, 1);
    centre->setStretchFactor(0, 3);
    centre->setStretchFactor(1, 1);
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    split->setSizes({330, 1000});

    m_filterPane = buildFilterPane();
    outer->addWidget(m_filterPane);

    connect(m_subdivisions.get(), &db::DataSet::currentRowChanged, this, [this] {
        if (m_shown && !m_busy)
            guarded([this] {
                if (m_subdivisionMode != TSubdivisionMode::ByInstitutions)
                    RegShtatFilter();
                else if (m_workersMode == TStaffWorkersMode::BySubdivision)
                    SelectShtatKadrs();
                if (m_subdivisionMode == TSubdivisionMode::BySubdivision && m_subdivisions->currentRow() >= 0) {
                    const QSignalBlocker b(m_subdivisionBox);
                    m_subdivisionBox->setCurrentText(m_subdivisions->value(QStringLiteral("NAZVA")).toString().trimmed());
                }
            });
    });
    connect(m_rows.get(), &db::DataSet::currentRowChanged, this, [this] {
        if (m_shown && !m_busy)
            guarded([this] { rowMoved(); });
    });
    // Enter and double clicks: the staff grid picks or edits, the subdivision grid edits the
    // current row, the workers grid opens the worker's card.
    connect(m_rowGrid, &QTableView::doubleClicked, this, [this] {
        if (QAction* a = Action(m_picking ? QStringLiteral("SelectZ") : QStringLiteral("EditZ")); a && a->isEnabled())
            a->trigger();
    });
    connect(m_workerGrid, &QTableView::doubleClicked, this, [this] { Action(QStringLiteral("OpenShtatKadrCard"))->trigger(); });
    // The common cell drawing (current row, stripes) and sorting by a title click.
    for (QTableView* g : {m_rowGrid, m_subdivisionGrid, m_workerGrid}) {
        DrawGridCell(g, true, true);
        g->horizontalHeader()->setSectionsClickable(true);
        connect(g->horizontalHeader(), &QHeaderView::sectionClicked, this,
                [this, g](int column) { guarded([this, g, column] { sortOnTitle(g, column); }); });
    }
    for (QWidget* w : {static_cast<QWidget*>(m_rowGrid), static_cast<QWidget*>(m_subdivisionGrid),
                       static_cast<QWidget*>(m_workerGrid), static_cast<QWidget*>(m_tree)})
        w->installEventFilter(this);
    buildActions();
}

QWidget* TFormReg_Shtat::buildFilterPane()
{
    auto* pane = new QWidget(this);
    pane->setObjectName(QStringLiteral("PanelFilter"));
    auto* h = new QHBoxLayout(pane);
    h->setContentsMargins(0, 0, 0, 0);
    m_tabs = new QTabWidget(pane);
    m_tabs->setObjectName(QStringLiteral("PageControl1"));
    h->addWidget(m_tabs, 1);

    const auto onChange = [this](int tab) {
        return [this, tab] {
            if (!m_clearing && m_shown && m_auto->isChecked())
                guarded([this, tab] { autoFilter(tab); });
        };
    };
    const auto edit = [&](QWidget* page, QGridLayout* g, int row, int col, const char* name, const QString& caption, int tab) {
        g->addWidget(new QLabel(caption, page), row, col);
        auto* e = new QLineEdit(page);
        e->setObjectName(QLatin1String(name));
        e->setMaxLength(140);
        g->addWidget(e, row, col + 1);
        connect(e, &QLineEdit::textChanged, this, onChange(tab));
        connect(e, &QLineEdit::returnPressed, this, onChange(tab));
        return e;
    };
    const auto combo = [&](QWidget* page, QGridLayout* g, int row, int col, const char* name, const QString& caption,
                           const QStringList& items, bool editable, int tab) {
        g->addWidget(new QLabel(caption, page), row, col);
        auto* c = new QComboBox(page);
        c->setObjectName(QLatin1String(name));
        c->setEditable(editable);
        c->addItems(items);
        c->setMinimumContentsLength(11);
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        g->addWidget(c, row, col + 1);
        connect(c, &QComboBox::currentTextChanged, this, onChange(tab));
        return c;
    };
    const auto spin = [&](QWidget* page, const char* name, int low, int high, int value, int tab) {
        auto* s = new QSpinBox(page);
        s->setObjectName(QLatin1String(name));
        s->setRange(low, high);
        s->setValue(value);
        connect(s, &QSpinBox::valueChanged, this, onChange(tab));
        return s;
    };

    // A page of the tabs: a grid with narrow margins and its rows close together.
    const auto tabPage = [this](const char* name) {
        auto* page = new QWidget(m_tabs);
        page->setObjectName(QLatin1String(name));
        auto* grid = new QGridLayout(page);
        grid->setContentsMargins(4, 2, 4, 2);
        grid->setVerticalSpacing(2);
        return grid;
    };

    // "Штатний розпис"
    QGridLayout* g = tabPage("TabSheetShtat");
    QWidget* rows = g->parentWidget();
    g->addWidget(new QLabel(tr("№ рядка"), rows), 0, 0);
    auto* range = new QHBoxLayout;
    m_rowFrom = spin(rows, "RxSpinEdit1", 0, 99999999, 0, 0);
    m_rowTo = spin(rows, "RxSpinEdit2", 0, 99999999, 99999999, 0);
    range->addWidget(new QLabel(tr("з"), rows));
    range->addWidget(m_rowFrom);
    range->addWidget(new QLabel(tr("по"), rows));
    range->addWidget(m_rowTo);
    g->addLayout(range, 0, 1);
    m_post = edit(rows, g, 1, 0, "Edit3", tr("Назва пос. з класиф."), 0);
    m_staffPost = edit(rows, g, 2, 0, "Edit1", tr("Назва пос. в шт. роз."), 0);
    m_speciality = edit(rows, g, 0, 2, "Edit4", tr("Спеціальність"), 0);
    m_staffKind = combo(rows, g, 1, 2, "ComboBox5", tr("Тип персоналу"), {}, true, 0);
    m_medTypes = combo(rows, g, 2, 2, "ComboBox3", tr("Тип мед. персоналу"), {}, false, 0);
    auto* medButton = new QPushButton(QStringLiteral("..."), rows);
    medButton->setObjectName(QStringLiteral("SpeedButtonMedPrac"));
    medButton->setToolTip(tr("Вибрати (Ctrl+F1)"));
    medButton->setMaximumWidth(28);
    g->addWidget(medButton, 2, 4);
    connect(medButton, &QPushButton::clicked, this, [this] { guarded([this] { chooseMedTypes(); }); });
    m_subdivisionBox = combo(rows, g, 0, 5, "ComboBox2", tr("Підрозділ"), {}, true, 0);
    m_kind = combo(rows, g, 1, 5, "ComboBox1", tr("Показувати:"),
                   {tr("діючі рядки"), tr("рядки, в яких кільк.ставок 0 (закінчили дію або для інтернів)"),
                    tr("рядки, в яких були зміни"), tr("всі рядки"), tr("рядки, в яких є вільні ставки"),
                    tr("рядки з тимчасово вільними ставками "), tr("рядки, на які розподілено інтернів")},
                   false, 0);
    // set through the condition dialog only
    m_managing = new QComboBox(rows);
    m_managing->setObjectName(QStringLiteral("ComboBox_16"));
    m_managing->addItems({QString(), QStringLiteral("-"), QStringLiteral("керівник")});
    m_managing->hide();
    m_financing = new QComboBox(rows);
    m_financing->setObjectName(QStringLiteral("ComboBox_17"));
    m_financing->addItems({QString(), QStringLiteral("бюджет"), QStringLiteral("госпрозрахунок")});
    m_financing->hide();
    m_gradeFrom = spin(rows, "RxSpinEdit3", 1, 25, 1, 0);
    m_gradeTo = spin(rows, "RxSpinEdit4", 1, 25, 25, 0);
    m_gradeFrom->hide();
    m_gradeTo->hide();
    // the box's name in by-subdivision mode makes that subdivision current
    connect(m_subdivisionBox, &QComboBox::activated, this, [this] {
        if (m_subdivisionMode != TSubdivisionMode::BySubdivision || m_clearing)
            return;
        guarded([this] {
            const QString name = m_subdivisionBox->currentText().trimmed();
            if (!name.isEmpty() && m_subdivisions->isOpen())
                m_subdivisions->locate(QStringLiteral("NAZVA"), name);
        });
    });
    m_tabs->addTab(rows, tr("Штатний розпис"));

    // "Підрозділ"
    QGridLayout* sg = tabPage("TabSheetPodr");
    QWidget* subs = sg->parentWidget();
    m_subNumber = edit(subs, sg, 0, 0, "Edit2", tr("№ підрозділу"), 1);
    // digits and dots, typed or pasted
    m_subNumber->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), m_subNumber));
    m_subName = edit(subs, sg, 1, 0, "Edit5", tr("Назва"), 1);
    m_stPol = combo(subs, sg, 0, 2, "ComboBox4", tr("Стаціонар/Пол/Дез"),
                    {QString(), tr("стаціонар"), tr("поліклініка"), tr("відділ проф.дезинфекції (для СЕС)"), QStringLiteral("-")},
                    false, 1);
    m_budHoz = combo(subs, sg, 1, 2, "ComboBox6", tr("Бюджет/Госпрозрах."), {QString(), tr("бюджет"), tr("госпрозрахунок")},
                     false, 1);
    m_subType = combo(subs, sg, 0, 4, "ComboBox7", tr("Тип підрозділу"), {}, true, 1);
    m_subdivisionCount = new QLabel(subs);
    m_subdivisionCount->setObjectName(QStringLiteral("StaticTextPodrCount"));
    sg->addWidget(m_subdivisionCount, 1, 4, 1, 2);
    m_tabs->addTab(subs, tr("Підрозділ"));

    // "Мед. заклади"
    QGridLayout* ig = tabPage("TabSheetUstan");
    QWidget* inst = ig->parentWidget();
    m_region = combo(inst, ig, 0, 0, "ComboBox8", tr("Область"), {}, true, 2);
    m_group = combo(inst, ig, 1, 0, "ComboBox9", tr("Група"), {}, true, 2);
    m_territory = combo(inst, ig, 2, 0, "ComboBox10", tr("Територія"), {}, true, 2);
    m_number = edit(inst, ig, 0, 2, "Edit7", tr("№ закладу"), 2);
    // digits and the wildcards "%" and "_", typed or pasted
    m_number->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9%_]*")), m_number));
    m_fullName = edit(inst, ig, 1, 2, "Edit8", tr("Повна назва закл."), 2);
    m_fullType = combo(inst, ig, 0, 4, "ComboBox11", tr("Тип (повний)"), {}, true, 2);
    m_shortType = combo(inst, ig, 1, 4, "ComboBox12", tr("Тип (скорочений)"), {}, true, 2);
    m_institutionCount = new QLabel(inst);
    m_institutionCount->setObjectName(QStringLiteral("StaticTextUstanCount"));
    ig->addWidget(m_institutionCount, 2, 2, 1, 3);
    // a region narrows the groups, a region and a group the territories
    connect(m_region, &QComboBox::currentTextChanged, this, [this] {
        if (m_clearing)
            return;
        guarded([this] {
            fillBox(m_group, names(GroupNamesQuery(m_region->currentText().trimmed())));
        });
    });
    connect(m_group, &QComboBox::currentTextChanged, this, [this] {
        if (m_clearing)
            return;
        guarded([this] {
            fillBox(m_territory, names(TerritoryNamesQuery(m_region->currentText().trimmed(), m_group->currentText().trimmed())));
        });
    });
    m_tabs->addTab(inst, tr("Мед. заклади"));

    // Buttons and the totals.
    auto* buttons = new QVBoxLayout;
    m_auto = new QCheckBox(tr("авто"), pane);
    m_auto->setObjectName(QStringLiteral("CheckBoxAuto"));
    connect(m_auto, &QCheckBox::toggled, this, [this](bool on) {
        if (on && m_shown)
            guarded([this] { runFilter(); });
    });
    auto* apply = new QPushButton(tr("Фiльтр (F12)"), pane);
    apply->setObjectName(QStringLiteral("SpeedButton4"));
    connect(apply, &QPushButton::clicked, this, [this] { guarded([this] { runFilter(); }); });
    auto* clear = new QPushButton(tr("Скасувати фільтр (F9)"), pane);
    clear->setObjectName(QStringLiteral("SpeedButton8"));
    connect(clear, &QPushButton::clicked, this, [this] {
        guarded([this] {
            CancelRegShtatFilter();
            CancelPodrFilter();
            CancelUstanFilter();
        });
    });
    auto* dialog = new QPushButton(tr("Фільтр-умови"), pane);
    dialog->setObjectName(QStringLiteral("SpeedButtonFilterUm"));
    connect(dialog, &QPushButton::clicked, this, [this] { guarded([this] { ShowFilterDialog(); }); });
    buttons->addWidget(m_auto);
    buttons->addWidget(apply);
    buttons->addWidget(clear);
    buttons->addWidget(dialog);
    buttons->addStretch(1);
    h->addLayout(buttons);

    auto* totals = new QWidget(pane);
    totals->setObjectName(QStringLiteral("PanelTotals"));
    auto* tg = new QGridLayout(totals);
    tg->setContentsMargins(4, 2, 4, 2);
    tg->setVerticalSpacing(0);
    const char* captions[] = {QT_TRANSLATE_NOOP("vc::staff::TFormReg_Shtat", "Кільк. рядків:"),
                              QT_TRANSLATE_NOOP("vc::staff::TFormReg_Shtat", "ставок:"),
                              QT_TRANSLATE_NOOP("vc::staff::TFormReg_Shtat", "зайнятих ст.:"),
                              QT_TRANSLATE_NOOP("vc::staff::TFormReg_Shtat", "вільних ст.:"),
                              QT_TRANSLATE_NOOP("vc::staff::TFormReg_Shtat", "фіз. осіб:"),
                              QT_TRANSLATE_NOOP("vc::staff::TFormReg_Shtat", "у т.ч.сумісн.:"),
                              QT_TRANSLATE_NOOP("vc::staff::TFormReg_Shtat", "у т.ч.тимч.:")};
    for (int i = 0; i < 7; ++i) {
        tg->addWidget(new QLabel(tr(captions[i]), totals), i, 0);
        auto* value = new QLabel(QStringLiteral("0"), totals);
        value->setObjectName(QStringLiteral("TotalLabel%1").arg(i + 1));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        tg->addWidget(value, i, 1);
        m_totals << value;
    }
    h->addWidget(totals);

    for (QWidget* w : pane->findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w))
            w->installEventFilter(this);
    return pane;
}

QAction* TFormReg_Shtat::addAction(const char* name, const QString& caption, const QKeySequence& key,
                                   const std::function<void()>& run)
{
    QAction* a = AddWindowCommand(this, QLatin1String(name), caption, key, run);
    m_actions.insert(QLatin1String(name), a);
    return a;
}

void TFormReg_Shtat::buildActions()
{
    QAction* select = addAction("SelectZ", tr("Вибрати"), {}, [this] { pick(); });
    select->setVisible(false);
    QAction* add = addAction("NewZ", tr("Новий"), Qt::Key_F7, [this] {
        if (!m_institutions->isOpen() || m_institutions->isEmpty()) {
            ShowError(tr("Спочатку потрібно внести медичний заклад!"));
            return;
        }
        const TStaffRowPlace place = newRowPlace();
        if (place.institution.Region < 0 || place.institution.Group < 0 || place.institution.Territory < 0 ||
            place.institution.Institution < 0)
            return; // a wider node than one institution: nowhere to put the row
        TStaffKey made;
        afterEdit(NewStaffRow(this, place, made), made);
    });
    QAction* copy = addAction("CopyZ", tr("Копія"), Qt::Key_F5, [this] {
        TStaffKey row, made;
        if (CurrentRow(&row))
            afterEdit(CopyStaffRow(this, row, made), made);
    });
    QAction* edit = addAction("EditZ", tr("Змінити"), Qt::Key_F4, [this] {
        TStaffKey row;
        if (CurrentRow(&row))
            afterEdit(EditStaffRow(this, row), row);
    });
    QAction* del = addAction("DeleteZ", tr("Вилучити"), Qt::Key_F8, [this] {
        TStaffKey row;
        if (CurrentRow(&row) && DeleteStaffRow(this, row))
            RegShtatFilter();
    });
    QAction* renumber = addAction("N9", tr("Редагувати № рядка"), {}, [this] {
        TStaffKey row;
        if (CurrentRow(&row))
            afterEdit(RenumberStaffRow(this, row), row);
    });
    QAction* changes = addAction("ZminZ", tr("Показати заміни по посаді"), {}, [this] {
        if (!m_rows->isOpen() || m_rows->currentRow() < 0)
            return;
        ShowPostChangeStatements(this, m_rows->value(QStringLiteral("NAZVA1")).toString().trimmed(),
                                 m_rows->value(QStringLiteral("NAZVA2")).toString().trimmed());
    });
    QAction* filter = addAction("FilterZ", tr("Фiльтр"), Qt::Key_F12, [this] { runFilter(); });
    QAction* cancel = addAction("CancelFilterZ", tr("Скасувати фільтр"), Qt::Key_F9, [this] {
        CancelRegShtatFilter();
        CancelPodrFilter();
        CancelUstanFilter();
    });
    QAction* filterDialog = addAction("FilterUmZ", tr("Фільтр-умови"), {}, [this] { ShowFilterDialog(); });
    QAction* refresh = addAction("RefreshZ", tr("Поновити"), {}, [this] { runFilter(); });
    QAction* print = addAction("PrintZ", tr("Друк"), Qt::Key_F11, [this] {
        QWidget* f = focusWidget();
        if (f == m_subdivisionGrid)
            ExportGridToOffice(m_subdivisions.get(), m_subdivisionGrid, -1);
        else if (f == m_workerGrid)
            ExportGridToOffice(m_workers.get(), m_workerGrid, -1);
        else
            ExportGridToOffice(m_rows.get(), m_rowGrid, -1);
    });
    QAction* fit = addAction("AutoGridZ", tr("Автопідбір ширини колонок"), Qt::Key_F10, [this] {
        auto* g = qobject_cast<QTableView*>(focusWidget());
        FitColumnWidths(g ? g : m_rowGrid);
    });
    QAction* card = addAction("OpenShtatKadrCard", tr("Особова картка"), {}, [this] {
        // a personnel card already on screen (this list picks a post for it): not a second one
        for (const QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QLatin1String("TFormReg_Kadr_PDEd")) {
                ShowWarning(m_picking ? tr("При операціях з посадами (прийом, переведення) необхідно вибирати посаду (рядок "
                                           "штатного розпису), а не працівника")
                                      : tr("Вже відкрита карточка працівника.") + QLatin1Char('\n') +
                                            tr("В даному режимі виконання цієї команди заборонено!"));
                return;
            }
        if (!m_workers->isOpen() || m_workers->currentRow() < 0)
            return;
        const TWorkerKey worker{{m_workers->value(kRowKey[0]).toInt(), m_workers->value(kRowKey[1]).toInt(),
                                 m_workers->value(kRowKey[2]).toInt(), m_workers->value(kRowKey[3]).toInt()},
                                m_workers->value(QStringLiteral("REG_KADR_PD_ID")).toInt()};
        if (OpenWorkerCardThroughOpener(worker, this))
            SelectShtatKadrs();
    });

    // Pay rows of the posts: over the current row (popup) or every row listed ("Сервіс"); over
    // the workers instead while the workers grid has the focus.
    const struct {
        const char* name;
        TMassAction action;
        bool currentOnly;
    } payments[] = {{"AddPaymentAction", TMassAction::Add, false},        {"ClosePaymentAction", TMassAction::Close, false},
                    {"RemovePaymentAction", TMassAction::Remove, false},  {"AddPostPaymentAction", TMassAction::Add, true},
                    {"ClosePostPaymentAction", TMassAction::Close, true}, {"RemovePostPaymentAction", TMassAction::Remove, true}};
    QList<QAction*> paymentActions;
    for (const auto& p : payments) {
        const TMassAction action = p.action;
        const bool currentOnly = p.currentOnly;
        paymentActions << addAction(p.name, QString(), {}, [this, action, currentOnly] { payment(action, currentOnly); });
    }
    setPaymentCaptions(false);
    QAction* verifyList = addAction("N15", tr("Перевірка"), {}, [this] { VerifyRows(false); });
    QAction* verifyRow = addAction("ACheckOneRecord", tr("Перевірка"), {}, [this] { VerifyRows(true); });

    // "Медичний заклад" and "Підрозділ" of "Правка"; a double click in the subdivision grid edits.
    QList<QAction*> institutionActions, departmentActions;
    const char* institutionNames[] = {"AInstitution_New", "AInstitution_Copy", "AInstitution_Edit", "AInstitution_Del"};
    const char* departmentNames[] = {"ADepartment_New", "ADepartment_Copy", "ADepartment_Edit", "ADepartment_Del"};
    const QString captions[] = {tr("Новий"), tr("Копія"), tr("Змінити"), tr("Вилучити")};
    for (int i = 0; i < 4; ++i) {
        institutionActions << addAction(institutionNames[i], captions[i], {}, [this, i] { InstitutionCommand(i); });
        departmentActions << addAction(departmentNames[i], captions[i], {}, [this, i] { SubdivisionCommand(i); });
    }
    connect(m_subdivisionGrid, &QTableView::doubleClicked, this, [this] { Action(QStringLiteral("ADepartment_Edit"))->trigger(); });

    // View: the subdivision modes, the workers modes, the panes.
    const auto checkable = [this](const char* name, const QString& caption, QActionGroup* group,
                                  const std::function<void()>& run) {
        QAction* a = addAction(name, caption, {}, run);
        a->setCheckable(true);
        if (group)
            group->addAction(a);
        return a;
    };
    auto* subdivisionModes = new QActionGroup(this);
    QAction* bySub = checkable("PodrZ", tr("Штатний розпис:  по підрозділам"), subdivisionModes,
                               [this] { SetSubdivisionMode(TSubdivisionMode::BySubdivision); });
    QAction* byNumber = checkable("PodrNumZ", tr("                     по номеру підроздлу"), subdivisionModes,
                                  [this] { SetSubdivisionMode(TSubdivisionMode::ByNumber); });
    QAction* byInst = checkable("SpisZ", tr("                     по мед. закладам"), subdivisionModes,
                                [this] { SetSubdivisionMode(TSubdivisionMode::ByInstitutions); });
    bySub->setChecked(true);
    auto* workerModes = new QActionGroup(this);
    QAction* kPost = checkable("KadrShtatZ", tr("Працівники:  по посаді"), workerModes,
                               [this] { SetWorkersMode(TStaffWorkersMode::ByPost); });
    QAction* kAll = checkable("KadrShtatAllZ", tr("                     по штатному розпису"), workerModes,
                              [this] { SetWorkersMode(TStaffWorkersMode::ByStaffList); });
    QAction* kPodr = checkable("KadrPodrZ", tr("                     по підрозділам"), workerModes,
                               [this] { SetWorkersMode(TStaffWorkersMode::BySubdivision); });
    QAction* kUstan = checkable("KadrUstanZ", tr("                     по мед. закладам"), workerModes,
                                [this] { SetWorkersMode(TStaffWorkersMode::ByInstitutions); });
    kPost->setChecked(true);
    QAction* workersPane = checkable("N_12z", tr("Працівники"), nullptr, [this] {
        const bool on = Action(QStringLiteral("N_12z"))->isChecked();
        m_workerGrid->setVisible(on);
        if (on)
            SelectShtatKadrs();
    });
    workersPane->setChecked(true);
    QAction* subsPane = checkable("N_27z", tr("Підрозділи"), nullptr, [this] {
        const bool on = Action(QStringLiteral("N_27z"))->isChecked();
        m_subdivisionGrid->setVisible(on);
        if (!on && m_subdivisionMode != TSubdivisionMode::ByInstitutions)
            SetSubdivisionMode(TSubdivisionMode::ByInstitutions);
    });
    subsPane->setChecked(true);
    QAction* instPane = checkable("UstanZ", tr("Медичні заклади"), nullptr,
                                  [this] { m_tree->setVisible(Action(QStringLiteral("UstanZ"))->isChecked()); });
    instPane->setChecked(true);
    QAction* toolbar = checkable("VidPanelZ", tr("Панель інструментів"), nullptr,
                                 [this] { m_toolBar->setVisible(Action(QStringLiteral("VidPanelZ"))->isChecked()); });
    toolbar->setChecked(true);
    QAction* filterPane = checkable("VidFilterZ", tr("Фільтрація записів"), nullptr,
                                    [this] { m_filterPane->setVisible(Action(QStringLiteral("VidFilterZ"))->isChecked()); });
    filterPane->setChecked(true);
    QAction* autoRefresh = checkable("N34", tr("Автоматичне поновлення шт. розпису"), nullptr, [] {});
    autoRefresh->setChecked(true);

    m_toolBar->addActions({select, add, copy, edit, del});
    m_toolBar->addSeparator();
    m_toolBar->addActions({filter, filterDialog, cancel});
    m_toolBar->addSeparator();
    m_toolBar->addActions({print, verifyList});

    ustan::TRegisterMenuCopyOwn own;
    own.edit = {select, add, copy, edit, del, nullptr, renumber, changes};
    own.institution = institutionActions;
    own.department = departmentActions;
    own.view = {bySub, byNumber, byInst, nullptr, kPost, kAll, kPodr, kUstan, nullptr, instPane, subsPane, workersPane,
                toolbar, filterPane, nullptr, autoRefresh, nullptr, fit, nullptr, filter, cancel, filterDialog, refresh};
    own.documents = {print};
    own.service = {verifyList, nullptr, renumber, changes, nullptr, paymentActions[0], paymentActions[1], paymentActions[2]};
    ustan::BuildRegisterMenuCopy(m_menuBar, this, int(TRegisterCode::StaffSchedule), own);

    // The view switches are kept in the layout file between showings.
    FormStorage1().SetFilePath(workFilePath(QStringLiteral("VellumCare.ini")));
    FormStorage1().SetCheckedSuffix(true);
    for (QAction* a : {bySub, byNumber, byInst, kPost, kAll, kPodr, kUstan, workersPane, subsPane, instPane, toolbar, filterPane,
                       autoRefresh})
        FormStorage1().AddCheckable(a);
    FormStorage1().AddCheckable(m_auto);

    // The popup of the staff grid.
    m_rowGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_rowGrid->addActions({select, add, copy, edit, del, verifyRow, paymentActions[3], paymentActions[4], paymentActions[5], filter,
                           filterDialog, cancel, print, changes, renumber, fit, refresh});
    m_workerGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_workerGrid->addActions({card, paymentActions[3], paymentActions[4], paymentActions[5], print, fit});
}

void TFormReg_Shtat::SetPickRequest(const TStaffPickRequest& request)
{
    m_picking = true;
    m_request = request;
    m_restrict = request.institution;
    Action(QStringLiteral("SelectZ"))->setVisible(true);
    Action(QStringLiteral("SelectZ"))->setEnabled(!request.viewOnly);
    ustan::SetRegisterMenuCopyPickMode(m_menuBar, true);
    // a picker changes no institution
    if (auto* institutions = m_menuBar->findChild<QMenu*>(QStringLiteral("InstitutionMenu")))
        institutions->menuAction()->setVisible(false);
    for (const char* name : {"AInstitution_New", "AInstitution_Copy", "AInstitution_Edit", "AInstitution_Del"})
        Action(QLatin1String(name))->setEnabled(false);
}

void ShowStaffRow(QWidget* parent, const TStaffKey& row)
{
    TStaffPickRequest request;
    request.institution = row.Institution;
    request.current = row;
    request.viewOnly = true;
    TFormReg_Shtat window(parent);
    window.SetPickRequest(request);
    // nothing is chosen here
    window.Action(QStringLiteral("SelectZ"))->setVisible(false);
    window.exec();
}

// ---- start-up and closing ----

void TFormReg_Shtat::applyPickPresets()
{
    TSettings* settings = TSettings::GetInstance();
    const auto on = [settings](TIniSetting s) { return settings && settings->boolValue(s); };
    const TStaffPickAction action = m_request.action;
    // a new post is offered the rows that still have free rates
    const bool newPost = action == TStaffPickAction::New || action == TStaffPickAction::NewAllInstitutions;
    {
        const QSignalBlocker b(m_kind);
        m_kind->setCurrentIndex(int(newPost && on(TIniSetting::isShtatFilterOnFreeRates) ? TStaffRowKind::FreeRates
                                                                                        : TStaffRowKind::Active));
    }
    // a post's own kind of medical staff
    const QString medType = m_request.medTypeName.trimmed();
    if (action != TStaffPickAction::None && !medType.isEmpty() && on(TIniSetting::isShtatFilterOnTipMedPrac)) {
        const QSignalBlocker b(m_medTypes);
        if (m_medTypes->findText(medType) < 0)
            m_medTypes->addItem(medType);
        m_medTypes->setCurrentIndex(m_medTypes->findText(medType));
    }
}

void TFormReg_Shtat::showEvent(QShowEvent* e)
{
    TFParent::showEvent(e);
    if (m_shown)
        return;
    guarded([this] {
        TRegisterState& state = RegisterState::instance();
        state.NextCommandCode = 0;
        applyViewSwitches();
        TInstitutionKey start = m_picking ? m_request.institution : podrazd::ReadLastInstitution();
        fillDictionaryBoxes();
        if (m_picking)
            applyPickPresets();
        {
            const QScopedValueRollback<bool> restore(m_busy, true);
            const TStaffScope scope = CurrentScope();
            openList(*m_institutions,
                     TStaffListQuery::Institutions(CurrentInstitutionFilter(), m_picking ? &scope : nullptr).Select());
        }
        fillTree();
        QTreeWidgetItem* node = institutionNode(start);
        if (!node && m_tree->topLevelItemCount() > 0) {
            // the first institution under the remembered node, else the first one
            for (QTreeWidgetItemIterator it(m_tree); *it && !node; ++it)
                if ((*it)->data(0, Qt::UserRole + 1).toInt() == 3)
                    node = *it;
        }
        m_shown = true;
        ++g_showing;
        m_busy = true;
        if (node)
            m_tree->setCurrentItem(node);
        m_busy = false;
        // a row with no rates is shown when the window stands on it
        if (m_picking && m_request.current.Staff > 0) {
            const bool noRates = [&] {
                db::Query q(m_db, *m_tr);
                q.prepare(QStringLiteral("select reg_shtat_id from reg_shtat where stavka = 0 and dic_oblast_id = :r and gruppa = :g and "
                                         "territoriy = :t and nom_ustan = :u and reg_shtat_id = :s"));
                const TStaffKey& k = m_request.current;
                BindInstitutionKey(q, k.Institution);
                q.setParam(QStringLiteral("s"), k.Staff);
                if (!m_tr->isActive())
                    m_tr->start();
                q.execute();
                return q.next();
            }();
            if (noRates) {
                const QSignalBlocker b(m_kind);
                m_kind->setCurrentIndex(int(TStaffRowKind::All));
            }
        }
        treeMoved();
        if (m_picking && m_request.current.Staff > 0 && !LocateRow(m_request.current)) {
            // the row lies in another subdivision: every row of the institution, then the row
            SetSubdivisionMode(TSubdivisionMode::ByInstitutions);
            LocateRow(m_request.current);
        }
    });
    m_rowGrid->setFocus();
}

void TFormReg_Shtat::sortOnTitle(QTableView* grid, int column)
{
    db::DataSetModel* model = grid == m_rowGrid ? m_rowModel : grid == m_subdivisionGrid ? m_subdivisionModel : m_workerModel;
    db::DataSet& ds = grid == m_rowGrid ? *m_rows : grid == m_subdivisionGrid ? *m_subdivisions : *m_workers;
    if (!ds.isOpen() || column < 0 || column >= model->columnCount())
        return;
    // a second click on the same title turns the order round
    auto& [lastColumn, ascending] = m_sortState[grid];
    ascending = column == lastColumn ? !ascending : true;
    lastColumn = column;
    const QString field = model->column(column).field.toUpper();
    const QScopedValueRollback<bool> busy(m_busy, true);
    if (grid == m_rowGrid) {
        SortStaffScheduleOnFields(ds, {db::SortField{field, ascending}});
    } else if (grid == m_subdivisionGrid) {
        SortSubdivisionsOnFields(ds, {db::SortField{field, ascending}});
    } else {
        // the tab number by its padded form; every order ends with the name
        const QStringList fields = field == QLatin1String("TAB_NOM")
                                       ? QStringList{QStringLiteral("TAB_NOM1"), QStringLiteral("NAZVA"), QStringLiteral("NOVIY")}
                                   : field == QLatin1String("FIO")
                                       ? QStringList{QStringLiteral("FIO"), QStringLiteral("NAZVA"), QStringLiteral("NOVIY")}
                                       : QStringList{field, QStringLiteral("FIO")};
        QList<db::SortField> order;
        for (const QString& f : fields)
            order << db::SortField{f, ascending};
        ds.sort(order);
    }
}

void TFormReg_Shtat::applyViewSwitches()
{
    const auto on = [this](const char* name) { return Action(QLatin1String(name))->isChecked(); };
    m_subdivisionMode = on("PodrNumZ") ? TSubdivisionMode::ByNumber
                        : on("SpisZ")  ? TSubdivisionMode::ByInstitutions
                                       : TSubdivisionMode::BySubdivision;
    m_workersMode = on("KadrShtatAllZ") ? TStaffWorkersMode::ByStaffList
                    : on("KadrPodrZ")   ? TStaffWorkersMode::BySubdivision
                    : on("KadrUstanZ")  ? TStaffWorkersMode::ByInstitutions
                                        : TStaffWorkersMode::ByPost;
    m_workerGrid->setVisible(on("N_12z"));
    m_subdivisionGrid->setVisible(on("N_27z"));
    m_tree->setVisible(on("UstanZ"));
    m_toolBar->setVisible(on("VidPanelZ"));
    m_filterPane->setVisible(on("VidFilterZ"));
}

void TFormReg_Shtat::finish()
{
    if (!m_shown)
        return;
    m_shown = false;
    --g_showing;
    if (!m_picking)
        podrazd::WriteLastInstitution(RegisterState::instance().CurrentInstitution);
}

void TFormReg_Shtat::hideEvent(QHideEvent* e)
{
    finish();
    TFParent::hideEvent(e);
}

void TFormReg_Shtat::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        if (auto* box = qobject_cast<QComboBox*>(focusWidget()); box && box->view() && box->view()->isVisible()) {
            TFParent::keyPressEvent(e);
            return;
        }
        reject();
        return;
    }
    TFParent::keyPressEvent(e);
}

bool TFormReg_Shtat::eventFilter(QObject* watched, QEvent* e)
{
    // the pay commands name workers while their grid has the focus
    if (watched == m_workerGrid && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) {
        auto* f = static_cast<QFocusEvent*>(e);
        if (e->type() == QEvent::FocusIn)
            setPaymentCaptions(true);
        else if (f->reason() != Qt::PopupFocusReason && f->reason() != Qt::MenuBarFocusReason)
            setPaymentCaptions(false);
    }
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (enter && watched == m_rowGrid) {
            if (QAction* a = Action(m_picking ? QStringLiteral("SelectZ") : QStringLiteral("EditZ")); a->isEnabled())
                a->trigger();
            return true;
        }
        if (enter && watched == m_subdivisionGrid) {
            Action(QStringLiteral("EditZ"))->trigger();
            return true;
        }
        if (enter && watched == m_workerGrid) {
            Action(QStringLiteral("OpenShtatKadrCard"))->trigger();
            return true;
        }
        if (enter && watched == m_tree) {
            guarded([this] { treeMoved(); });
            return true;
        }
        if (k->key() == Qt::Key_F1 && (k->modifiers() & Qt::ControlModifier)) {
            if (watched == m_post || watched == m_staffPost) {
                guarded([this, watched] { pickInto(static_cast<QLineEdit*>(watched), 0); });
                return true;
            }
            if (watched == m_speciality) {
                guarded([this] { pickInto(m_speciality, 1); });
                return true;
            }
            if (watched == m_medTypes) {
                guarded([this] { chooseMedTypes(); });
                return true;
            }
        }
        // Enter in a filter control moves on (and filters at once with "авто")
        if (enter && (qobject_cast<QLineEdit*>(watched) || qobject_cast<QComboBox*>(watched))) {
            focusNextChild();
            return qobject_cast<QComboBox*>(watched) != nullptr;
        }
    }
    return TFParent::eventFilter(watched, e);
}


// ---- the institutions ----


// ---- the filters ----


void TFormReg_Shtat::rowMoved()
{
    updateCommands();
    if (m_workersMode == TStaffWorkersMode::ByPost)
        SelectShtatKadrs();
}

void TFormReg_Shtat::SelectShtatKadrs()
{
    if (!Action(QStringLiteral("N_12z"))->isChecked())
        return;
    m_workers->close();
    m_workersError.clear();
    const TStaffScope scope = CurrentScope();
    QList<db::DataSetColumn> cols{{QStringLiteral("TAB_NOM"), tr("Таб. №"), 60},
                                  {QStringLiteral("FIO"), tr("П.І.Б."), 200},
                                  {QStringLiteral("STAVKA"), tr("Ставка"), 50, QStringLiteral("2")},
                                  {QStringLiteral("PRIYIOM_DATE_ON"), tr("З якого часу "), 80, QStringLiteral("dd.MM.yyyy")},
                                  {QStringLiteral("NAZVA"), tr("Вид працевлаштування"), 150},
                                  {QStringLiteral("STAN_ZAPISI"), tr("Статус посади"), 100},
                                  {QStringLiteral("POSTIYNO"), tr("Термін працевл-ня"), 90},
                                  {QStringLiteral("FIO_V"), tr("Основний працівник"), 160}};
    if (m_workersMode == TStaffWorkersMode::ByInstitutions && scope.SeveralInstitutions())
        cols.append({QStringLiteral("POVNA_NAZVA_USTAN"), tr("Заклад"), 170});
    cols.append({{QStringLiteral("SEX1"), tr("Стать"), 40},
                 {QStringLiteral("NOVIY"), tr("Осн.посада"), 50},
                 {QStringLiteral("TIP_M_NAZVA"), tr("Тип мед.перс."), 90},
                 {QStringLiteral("NAZVA_PODR"), tr("Підрозділ"), 160},
                 {QStringLiteral("NAZVA_POS_SHTAT"), tr("Посада в штат. роз."), 180}});
    m_workerModel->setColumns(cols);
    for (int i = 0; i < cols.size(); ++i)
        m_workerGrid->setColumnWidth(i, cols[i].width);
    KeepColumnTitlesWhole(m_workerGrid);
    if (!m_rows->isOpen() || m_rows->isEmpty())
        return;
    std::optional<TStaffListQuery> q;
    TStaffKey row;
    switch (m_workersMode) {
    case TStaffWorkersMode::ByPost:
        if (CurrentRow(&row))
            q = TStaffListQuery::WorkersOfRow(row);
        break;
    case TStaffWorkersMode::ByStaffList:
        q = TStaffListQuery::WorkersOfRows(TStaffListQuery::StaffRows(CurrentRowFilter(), CurrentSubdivisionFilter(),
                                                                      CurrentInstitutionFilter(), scope));
        break;
    case TStaffWorkersMode::BySubdivision:
        if (scope.hasSubdivision)
            q = TStaffListQuery::WorkersOfSubdivision(scope.subdivisionInstitution, scope.subdivisionId);
        break;
    case TStaffWorkersMode::ByInstitutions:
        q = TStaffListQuery::WorkersOfInstitutions(scope, CurrentInstitutionFilter());
        break;
    }
    if (!q)
        return;
    // A list that cannot be read is told, not left as an empty grid.
    try {
        openList(*m_workers, q->Select());
    } catch (const std::exception& e) {
        m_workers->close();
        m_workersError = QString::fromUtf8(e.what());
        ShowError(tr("Не вдалося прочитати список працівників на посадах:") + QLatin1Char('\n') + m_workersError);
    }
}


// ---- values of the controls ----


// ---- the rows ----


// ---- institutions and subdivisions ----


// ---- the check ----


} // namespace vc::staff

#include "moc_FormReg_Shtat.cpp"
