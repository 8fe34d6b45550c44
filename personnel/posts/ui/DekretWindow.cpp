#include "personnel/posts/ui/DekretWindow.h"

#include "core/db/DataSet.h"
#include "core/db/DataSetModel.h"
#include "core/db/Database.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/ui/GridRoutines.h"
#include "personnel/objects/PersonnelRights.h"
#include "personnel/objects/WorkerSql.h"
#include "personnel/posts/PostStore.h"
#include "personnel/posts/ui/DismissalDialogs.h"
#include "personnel/posts/ui/PostEditor.h"
#include "personnel/posts/ui/PostsForm.h"
#include "personnel/posts/ui/TransferDialogs.h"
#include "personnel/ui/PersonnelWindows.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/forms/FormStorage.h"
#include "shell/framework/WindowCommands.h"
#include "staff/ReplacementChains.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QShowEvent>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace vc::personnel {

namespace {

const QStringList kFilterFields{QStringLiteral("FIO"), QStringLiteral("K_PD_DIC_STAN_ZAPISI_ID"), QStringLiteral("NAZVA_PODR"),
                                QStringLiteral("NAZVA_POS_SHTAT")};

} // namespace

TFormReg_Dekret::TFormReg_Dekret(db::Database& database, const TWorkerKey& worker, QWidget* parent)
    : TFParent(parent), m_db(database), m_institution(worker.Institution), m_shownWorker(worker.Worker) {
    setObjectName(QStringLiteral("TFormReg_Dekret"));
    setWindowTitle(QCoreApplication::translate("vc::personnel::TFormReg_Dekret", "Операції з тимчасово відсутніми і тими хто їх заміщає"));
    resize(1200, 620);
    m_tr = std::make_unique<db::Transaction>(m_db, db::TransactionParams::readOnly());
    m_chain = std::make_unique<db::DataSet>(m_db, *m_tr);

    auto guarded = [this](std::function<void()> f) { return [this, f] { RunGuarded(this, f); }; };
    auto workerCommand = [this](std::function<bool(const TWorkerKey&)> f) {
        return [this, f] {
            RunGuarded(this, [this, f] {
                const TWorkerKey w = rowWorker();
                if (w.Worker <= 0)
                    return;
                runChanging([f, w] { return f(w); });
            });
        };
    };
    auto postOfRow = [this]() -> TPostKey { return {rowWorker(), m_chain->isOpen() && !m_chain->isEmpty() ? m_chain->asInt("REG_KADR_RABOTA_ID") : 0}; };
    connect(addAction("SpeedButton145_z", QCoreApplication::translate("vc::personnel::TFormReg_Dekret", "Особова картка")), &QAction::triggered, this, guarded([this, postOfRow] {
                const TWorkerKey w = rowWorker();
                if (w.Worker > 0 && openCard(w, this, postOfRow()))
                    Reload();
            }));
    connect(addAction("SpeedButton145Z", QCoreApplication::translate("vc::personnel::TFormReg_Dekret", "Прийняти")), &QAction::triggered, this,
            workerCommand([this](const TWorkerKey& w) { return NewPostCommand(m_db, w, TFPostAction::paAccede, this); }));
    connect(addAction("SpeedButton149Z", QCoreApplication::translate("vc::personnel::TFormReg_Dekret", "Перевести")), &QAction::triggered, this, guarded([this, postOfRow] {
                const TPostKey p = postOfRow();
                if (p.Post > 0)
                    runChanging([this, p] { return TransferPostCommand(m_db, p, this); });
            }));
    connect(addAction("SpeedButton146Z", QCoreApplication::translate("vc::personnel::TFormReg_Dekret", "Звільнити з пос.")), &QAction::triggered, this, guarded([this, postOfRow] {
                const TPostKey p = postOfRow();
                if (p.Post > 0)
                    runChanging([this, p] { return DismissPostCommand(m_db, p, this); });
            }));
    connect(addAction("SpeedButton147Z", QCoreApplication::translate("vc::personnel::TFormReg_Dekret", "Звільнити тимчасово")), &QAction::triggered, this, workerCommand([this](const TWorkerKey& w) {
                const int status = m_chain->asInt("DIC_STAN_ZAPISI_ID");
                return status == wsAbsent || status == wsAbsentExternal || status == wsWorkingOnLeave ? RecoverWorkerCommand(m_db, w, this)
                                                                                                       : TemporarilyDiscardCommand(m_db, w, this);
            }));
    connect(addAction("SpeedButton148Z", QCoreApplication::translate("vc::personnel::TFormReg_Dekret", "Звільнити з роботи")), &QAction::triggered, this,
            workerCommand([this](const TWorkerKey& w) { return DiscardWorkerCommand(m_db, w, this); }));
    connect(addAction("NewZ", QCoreApplication::translate("vc::personnel::TFormReg_Dekret", "Новий"), QKeySequence(Qt::Key_F7)), &QAction::triggered, this,
            workerCommand([this](const TWorkerKey& w) { return NewPostCommand(m_db, w, TFPostAction::paEdit, this); }));
    connect(addAction("EditZ", QCoreApplication::translate("vc::personnel::TFormReg_Dekret", "Змінити"), QKeySequence(Qt::Key_F4)), &QAction::triggered, this, guarded([this, postOfRow] {
                const TPostKey p = postOfRow();
                if (p.Post > 0)
                    runChanging([this, p] { return EditPostCommand(m_db, p, this); });
            }));
    connect(addAction("DeleteZ", QCoreApplication::translate("vc::personnel::TFormReg_Dekret", "Вилучити"), QKeySequence(Qt::Key_F8)), &QAction::triggered, this, guarded([this, postOfRow] {
                const TPostKey p = postOfRow();
                if (p.Post > 0)
                    runChanging([this, p] { return DeletePostCommand(m_db, p, this); });
            }));
    connect(addAction("FilterZ", QCoreApplication::translate("vc::personnel::TFormReg_Dekret", "Фiльтр"), QKeySequence(Qt::Key_F12)), &QAction::triggered, this, guarded([this] { Reload(); }));
    connect(addAction("CancelFilterZ", QCoreApplication::translate("vc::personnel::TFormReg_Dekret", "Скасувати фільтр"), QKeySequence(Qt::Key_F9)), &QAction::triggered, this, guarded([this] {
                for (QComboBox* c : m_filters) {
                    const QSignalBlocker b(c);
                    c->setEditText(QString());
                }
                Reload();
            }));
    connect(addAction("PrintZ", QCoreApplication::translate("vc::personnel::TFormReg_Dekret", "Друк"), QKeySequence(Qt::Key_F11)), &QAction::triggered, this,
            guarded([this] { ExportGridToOffice(m_chain.get(), m_grid, 0); }));
    auto* panel = addAction("VidPanelZ", QCoreApplication::translate("vc::personnel::TFormReg_Dekret", "Панель інструментів"));
    panel->setCheckable(true);
    panel->setChecked(true);
    connect(panel, &QAction::toggled, this, [this](bool on) { m_toolbar->setVisible(on); });
    auto* filter = addAction("VidFilterZ", QCoreApplication::translate("vc::personnel::TFormReg_Dekret", "Фільтрація записів"));
    filter->setCheckable(true);
    filter->setChecked(true);
    connect(filter, &QAction::toggled, this, [this](bool on) { m_filterPanel->setVisible(on); });
    connect(addAction("AutoGridZ", QCoreApplication::translate("vc::personnel::TFormReg_Dekret", "Автопідбір ширини колонок"), QKeySequence(Qt::Key_F10)), &QAction::triggered, this,
            [this] { FitColumnWidths(m_grid); });
    connect(addAction("AutoGridColZ", QCoreApplication::translate("vc::personnel::TFormReg_Dekret", "Автопідбір ширини поточної колонки")), &QAction::triggered, this,
            [this] { FitCurrentColumnWidth(m_grid); });

    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(2, 2, 2, 2);
    auto* menu = new QMenuBar(this);
    auto* edit = menu->addMenu(QCoreApplication::translate("vc::personnel::TFormReg_Dekret", "Правка"));
    for (const char* n : {"SpeedButton145_z", "SpeedButton145Z", "SpeedButton149Z", "SpeedButton146Z", "SpeedButton147Z", "SpeedButton148Z"})
        edit->addAction(Action(QString::fromLatin1(n)));
    edit->addSeparator();
    for (const char* n : {"NewZ", "EditZ", "DeleteZ"})
        edit->addAction(Action(QString::fromLatin1(n)));
    menu->addMenu(QCoreApplication::translate("vc::personnel::TFormReg_Dekret", "Документи"))->addAction(Action("PrintZ"));
    auto* view = menu->addMenu(QCoreApplication::translate("vc::personnel::TFormReg_Dekret", "Вид"));
    for (const char* n : {"VidPanelZ", "VidFilterZ", "AutoGridZ", "AutoGridColZ"})
        view->addAction(Action(QString::fromLatin1(n)));
    top->setMenuBar(menu);
    m_toolbar = new QToolBar(this);
    for (const char* n : {"SpeedButton145_z", "SpeedButton145Z", "SpeedButton149Z", "SpeedButton146Z", "SpeedButton147Z", "SpeedButton148Z",
                          "PrintZ", "FilterZ", "CancelFilterZ"})
        m_toolbar->addAction(Action(QString::fromLatin1(n)));
    top->addWidget(m_toolbar);

    auto* info = new QGridLayout;
    const QList<QPair<QString, QString>> fields{{"FIO", QCoreApplication::translate("vc::personnel::TFormReg_Dekret", "Працівник")}, {"STAVKA", QCoreApplication::translate("vc::personnel::TFormReg_Dekret", "Розмір ставки")},
                                                {"NAZVA_POS_SHTAT", QCoreApplication::translate("vc::personnel::TFormReg_Dekret", "Посада в шт.роз.")}, {"NAZVA_PODR", QCoreApplication::translate("vc::personnel::TFormReg_Dekret", "Підрозділ")},
                                                {"V_FIO", QCoreApplication::translate("vc::personnel::TFormReg_Dekret", "Осн. працівник")}, {"K_PD_DIC_STAN_ZAPISI_ID_FULL", QCoreApplication::translate("vc::personnel::TFormReg_Dekret", "Статус працівника")}};
    for (int i = 0; i < fields.size(); ++i) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("Top_") + fields.at(i).first);
        e->setReadOnly(true);
        info->addWidget(new QLabel(fields.at(i).second, this), i / 3, (i % 3) * 2);
        info->addWidget(e, i / 3, (i % 3) * 2 + 1);
        m_top.insert(fields.at(i).first, e);
    }
    top->addLayout(info);

    m_model = new db::DataSetModel(m_chain.get(), this);
    m_model->setReadOnly(true);
    m_model->setColumns(ReplacementChainColumns());
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("RxDBGrid1"));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    m_grid->setModel(m_model);
    PaintPostStateRows(m_grid, PostTemporarilyFree, QColor(0xFF, 0xE7, 0xAF), false);
    KeepColumnTitlesWhole(m_grid);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
        if (i.isValid() && m_chain->isOpen() && i.row() != m_chain->currentRow())
            m_chain->setCurrentRow(i.row());
    });
    connect(m_grid, &QTableView::doubleClicked, this, [this] { Action("SpeedButton145_z")->trigger(); });
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        const int field = m_model->fieldOfColumn(column);
        if (field < 0 || !m_chain->isOpen())
            return;
        const QString name = m_chain->field(field).name;
        QList<db::SortField> order{db::SortField{name}};
        if (name.compare(QStringLiteral("K_PD_DIC_STAN_ZAPISI_ID"), Qt::CaseInsensitive) == 0)
            order << db::SortField{QStringLiteral("PRIYIOM_DATE_ON")};
        m_chain->sort(order);
    });
    top->addWidget(m_grid, 1);
    connect(m_chain.get(), &db::DataSet::currentRowChanged, this, [this] { afterScroll(); });
    connect(m_chain.get(), &db::DataSet::wasReset, this, [this] { afterScroll(); });

    m_filterPanel = new QWidget(this);
    auto* f = new QHBoxLayout(m_filterPanel);
    f->setContentsMargins(0, 0, 0, 0);
    const QStringList captions{QCoreApplication::translate("vc::personnel::TFormReg_Dekret", "Працівник"), QCoreApplication::translate("vc::personnel::TFormReg_Dekret", "Статус працівника"), QCoreApplication::translate("vc::personnel::TFormReg_Dekret", "Підрозділ"), QCoreApplication::translate("vc::personnel::TFormReg_Dekret", "Посада в шт.роз.")};
    for (int i = 0; i < captions.size(); ++i) {
        f->addWidget(new QLabel(captions.at(i), m_filterPanel));
        auto* c = new QComboBox(m_filterPanel);
        c->setObjectName(QStringLiteral("ComboBox%1").arg(i + 1));
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        connect(c, &QComboBox::editTextChanged, this, [this] {
            if (m_armed && m_auto->isChecked())
                RunGuarded(this, [this] { ApplyFilter(); });
        });
        f->addWidget(c, 1);
        m_filters << c;
    }
    m_auto = new QCheckBox(QCoreApplication::translate("vc::personnel::TFormReg_Dekret", "авто"), m_filterPanel);
    m_auto->setObjectName(QStringLiteral("CheckBoxAuto"));
    m_auto->setChecked(true);
    f->addWidget(m_auto);
    top->addWidget(m_filterPanel);
    FormStorage1().AddGrid(m_grid, [this](int logical) { return m_model->column(logical).field.toUpper(); });
    FormStorage1().AddCheckable(Action(QStringLiteral("VidFilterZ")));
    FormStorage1().AddCheckable(Action(QStringLiteral("VidPanelZ")));
    FormStorage1().AddCheckable(m_auto);
}

TFormReg_Dekret::~TFormReg_Dekret() { m_grid->setModel(nullptr); }

QAction* TFormReg_Dekret::addAction(const QString& name, const QString& caption, const QKeySequence& key) {
    QAction* a = AddWindowCommand(this, name, caption, key);
    m_actions.insert(name, a);
    return a;
}

void TFormReg_Dekret::showEvent(QShowEvent* e) {
    TFParent::showEvent(e);
    if (e->spontaneous())
        return;
    RunGuarded(this, [this] {
        Reload();
        fillFilterLists();
        m_armed = true;
        m_grid->setFocus();
    });
}

TWorkerKey TFormReg_Dekret::rowWorker() const {
    if (!m_chain->isOpen() || m_chain->isEmpty())
        return {m_institution, 0};
    return {m_institution, m_chain->asInt(QStringLiteral("REG_KADR_PD_ID"))};
}

void TFormReg_Dekret::Reload() {
    const int keepWorker = rowWorker().Worker;
    const int keepPost = m_chain->isOpen() && !m_chain->isEmpty() ? m_chain->asInt(QStringLiteral("REG_KADR_RABOTA_ID")) : 0;
    // another worker of the chain, should the shown one's chain become empty
    int fallback = 0;
    if (m_chain->isOpen())
        for (int r = 0; r < m_chain->recordCount() && fallback == 0; ++r) {
            const int w = m_chain->valueAt(r, m_chain->fieldIndex(QStringLiteral("REG_KADR_PD_ID"))).toInt();
            if (w != m_shownWorker)
                fallback = w;
        }
    if (m_tr->isActive())
        m_tr->commit();
    m_tr->start();
    auto open = [this](int worker) {
        staff::OpenReplacementChainPosts(*m_chain, m_institution.Region, m_institution.Group, m_institution.Territory,
                                         m_institution.Institution, worker, 0);
        return m_chain->isOpen() && !m_chain->isEmpty();
    };
    if (!open(m_shownWorker)) {
        if (fallback > 0 && open(fallback)) {
            m_shownWorker = fallback;
        } else {
            reject();
            return;
        }
    }
    m_chain->locate(QStringList{QStringLiteral("REG_KADR_PD_ID"), QStringLiteral("REG_KADR_RABOTA_ID")},
                    QVariantList{keepWorker, keepPost});
    ApplyFilter();
}

void TFormReg_Dekret::fillFilterLists() {
    for (int i = 0; i < m_filters.size(); ++i) {
        QStringList values;
        const int field = m_chain->fieldIndex(kFilterFields.at(i));
        for (int r = 0; field >= 0 && r < m_chain->recordCount(); ++r) {
            const QString v = m_chain->valueAt(r, field).toString().trimmed();
            if (!v.isEmpty() && !values.contains(v))
                values << v;
        }
        values.sort();
        const QSignalBlocker b(m_filters.at(i));
        m_filters.at(i)->clear();
        m_filters.at(i)->addItem(QString());
        m_filters.at(i)->addItems(values);
        m_filters.at(i)->setEditText(QString());
    }
}

void TFormReg_Dekret::ApplyFilter() {
    if (!m_chain->isOpen())
        return;
    QStringList texts;
    bool any = false;
    for (QComboBox* c : m_filters) {
        texts << c->currentText().trimmed().toLower();
        any = any || !texts.last().isEmpty();
    }
    if (!any) {
        m_chain->setFiltered(false);
    } else {
        m_chain->setFilter([texts](const db::RowRef& r) {
            for (int i = 0; i < texts.size(); ++i)
                if (!texts.at(i).isEmpty() && !r.value(kFilterFields.at(i)).toString().toLower().contains(texts.at(i)))
                    return false;
            return true;
        });
        m_chain->setFiltered(true);
    }
    afterScroll();
}

void TFormReg_Dekret::afterScroll() {
    if (m_actions.isEmpty())
        return;
    const bool row = m_chain->isOpen() && !m_chain->isEmpty();
    for (auto it = m_top.begin(); it != m_top.end(); ++it)
        it.value()->setText(row && m_chain->hasField(it.key()) ? m_chain->asString(it.key()).trimmed() : QString());
    const int status = row ? m_chain->asInt(QStringLiteral("DIC_STAN_ZAPISI_ID")) : -1;
    const int state = row ? m_chain->asString(QStringLiteral("STAN_ZAPISI")).trimmed().toInt() : -1;
    const int posts = row ? ActualPostCount(m_db, rowWorker()) : -1;
    const bool restricted = IsRestrictedView();
    static const QList<QPair<const char*, int>> commands{{"SpeedButton145Z", 1}, {"SpeedButton146Z", 3}, {"SpeedButton147Z", 4},
                                                        {"SpeedButton148Z", 2}, {"SpeedButton149Z", 5}};
    for (const auto& [name, operation] : commands)
        Action(QString::fromLatin1(name))->setEnabled(!restricted && PostCommandEnabled(operation, status, posts, state));
    if (state > -1)
        Action("SpeedButton147Z")->setText(state == 3 ? QCoreApplication::translate("vc::personnel::TFormReg_Dekret", "Відновити на посаді") : QCoreApplication::translate("vc::personnel::TFormReg_Dekret", "Звільнити тимчасово"));
    for (const char* n : {"NewZ", "EditZ", "DeleteZ"})
        Action(QString::fromLatin1(n))->setEnabled(!restricted && row);
    if (row && m_grid->model())
        m_grid->setCurrentIndex(m_model->index(m_chain->currentRow(), 0));
}

void TFormReg_Dekret::runChanging(const std::function<bool()>& command) {
    bool changed = false;
    try {
        changed = command();
    } catch (...) {
        Reload();
        throw;
    }
    if (changed)
        Modified = true;
    Reload();
}

bool EditDekretWorker(db::Database& database, const TWorkerKey& worker, QWidget* parent) {
    TFormReg_Dekret form(database, worker, parent);
    form.exec();
    return form.Modified;
}

} // namespace vc::personnel

#include "moc_DekretWindow.cpp"
