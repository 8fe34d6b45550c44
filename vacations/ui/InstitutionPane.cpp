#include "vacations/ui/InstitutionPane.h"

#include "core/connection/DBProperties.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/files/IniFile.h"
#include "core/files/WorkFolder.h"
#include "core/keys/KeyParams.h"
#include "core/log/Log.h"
#include "institutions/podrazd/SubdivisionAccess.h"
#include "institutions/podrazd/SubdivisionUtil.h"
#include "institutions/ustan/UstanTree.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/forms/FormStorage.h"
#include "shell/widgets/SelectViewDialogs.h"
#include "vacations/schedules/ui/ScheduleSession.h"
#include "vacations/ui/VacationGrids.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QToolButton>
#include <QHeaderView>
#include <QSplitter>
#include <QTableWidget>
#include <QTreeView>

namespace vc::vacations {

namespace {

constexpr int PaneWidth = 255;

TInstitutionKey keyOfItem(const QTableWidgetItem* item) {
    const QVariantList l = item ? item->data(Qt::UserRole).toList() : QVariantList();
    return l.size() == 4 ? TInstitutionKey{l[0].toInt(), l[1].toInt(), l[2].toInt(), l[3].toInt()}
                         : TInstitutionKey{-1, -1, -1, -1};
}

// The institution lies under the node (the node's unset parts match anything).
bool underNode(const TInstitutionKey& node, const TInstitutionKey& k) {
    const int parts[] = {node.Region, node.Group, node.Territory, node.Institution};
    const int own[] = {k.Region, k.Group, k.Territory, k.Institution};
    for (int i = 0; i < 4; ++i)
        if (parts[i] != -1 && parts[i] != own[i])
            return false;
    return true;
}

// The subdivisions a scheduler may see, as a condition on `alias` (empty for the other roles).
QString accessCondition(const QString& alias) { return schedules::SessionSubdivisionAccess(alias).trimmed(); }

} // namespace

TInstitutionPane::TInstitutionPane(QSplitter* split, QWidget* owner) : QStackedWidget(split), m_split(split) {
    setObjectName(QStringLiteral("InstitutionPane"));
    m_tree = new QTreeView(this);
    m_tree->setObjectName(QStringLiteral("TreeView"));
    m_tree->setHeaderHidden(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    addWidget(m_tree);
    const QStringList captions{tr("Область"), tr("Група"), tr("Територія"), tr("№ закладу"), tr("ЄДРПОУ"), tr("Район"),
                               tr("Повна назва закладу"), tr("Скорочена назва закладу"), tr("Тип закладу (повний)"),
                               tr("Тип закладу (скорочений)")};
    m_list = VacationGrid(this, QStringLiteral("InstitutionList"), captions);
    m_list->horizontalHeader()->setSortIndicatorShown(true);
    addWidget(m_list);

    m_paneAction = new QAction(tr("Медичні заклади"), owner);
    m_paneAction->setObjectName(QStringLiteral("acInstitutionPane"));
    m_paneAction->setCheckable(true);
    m_paneAction->setChecked(true);
    connect(m_paneAction, &QAction::toggled, this, [this](bool on) {
        const int total = m_split->width();
        m_split->setSizes({on ? PaneWidth : 0, on ? std::max(total - PaneWidth, 1) : total});
        setVisible(on);
    });
    m_treeAction = new QAction(tr("Медичні заклади:   дерево"), owner);
    m_treeAction->setObjectName(QStringLiteral("acInstitutionTree"));
    m_treeAction->setCheckable(true);
    m_treeAction->setChecked(true);
    m_listAction = new QAction(tr("                                список"), owner);
    m_listAction->setObjectName(QStringLiteral("acInstitutionList"));
    m_listAction->setCheckable(true);
    auto* kind = new QActionGroup(owner);
    kind->addAction(m_treeAction);
    kind->addAction(m_listAction);
    connect(m_treeAction, &QAction::triggered, this, [this] { RunGuarded(this, [this] { ShowTree(true); }); });
    connect(m_listAction, &QAction::triggered, this, [this] { RunGuarded(this, [this] { ShowTree(false); }); });
    for (QAction* a : {m_paneAction, m_treeAction, m_listAction})
        owner->addAction(a);

    connect(m_list, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous) {
        if (row != previous && m_armed)
            RunGuarded(this, [this, row] { chooseListRow(row); });
    });
    connect(m_list->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { RunGuarded(this, [this, column] { SortListBy(column); }); });
    connect(m_tree, &QTreeView::expanded, this, [this](const QModelIndex& index) {
        if (m_treeModel)
            RunGuarded(this, [this, index] { m_treeModel->Expand(index); });
    });
}

TInstitutionPane::~TInstitutionPane() {
    if (m_tree)
        m_tree->setModel(nullptr);
    delete m_treeModel;
    m_treeModel = nullptr;
    if (m_treeTr && m_treeTr->isActive()) {
        try {
            m_treeTr->commit();
        } catch (...) {
        }
    }
}

void TInstitutionPane::Load(db::Database& db) {
    m_armed = false;
    {
        db::Transaction tr(db, db::TransactionParams::readOnly());
        tr.start();
        db::Query q(db, tr);
        q.setSql(QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan, nazva_obl, nazva_grp, nazva_ter, kod_edrpou,"
                                " nazva_rayon_ustan, povna_nazva, nazva, nazva_tip_zakladu, nazva_tip_ustan from reg_ustan"
                                " order by dic_oblast_id, gruppa, territoriy, nom_ustan"));
        q.execute();
        m_keys.clear();
        m_list->setRowCount(0);
        while (q.next()) {
            const int row = m_list->rowCount();
            m_list->insertRow(row);
            m_keys << TInstitutionKey{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()};
            const int columns[] = {4, 5, 6, 3, 7, 8, 9, 10, 11, 12};
            for (int c = 0; c < 10; ++c)
                m_list->setItem(row, c, new QTableWidgetItem(q.value(columns[c]).toString()));
            m_list->item(row, 0)->setData(Qt::UserRole, QVariantList{q.value(0), q.value(1), q.value(2), q.value(3)});
        }
        tr.commit();
    }
    m_list->resizeColumnsToContents();
    // the tree's levels are read as they open, in a transaction of the pane's own
    m_treeTr = std::make_unique<db::Transaction>(db, db::TransactionParams::readOnly());
    m_treeTr->start();
    m_treeModel = new ustan::TUstanTreeModel(db, *m_treeTr, m_tree);
    m_treeModel->Fill(ustan::TConditions{});
    m_tree->setModel(m_treeModel);
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& index) {
        if (m_armed)
            RunGuarded(this, [this, index] { chooseNode(index); });
    });
    // the last institution, else the first one
    TInstitutionKey start;
    try {
        start = TInstitutionUtil::GetDefaultInstitutionKey();
    } catch (...) {
    }
    if (start.IsEmpty() || !m_keys.contains(start))
        start = m_keys.value(0, TInstitutionKey{-1, -1, -1, -1});
    Choose(start);
    m_armed = true;
}

TInstitutionKey TInstitutionPane::ListInstitution() const { return m_keys.value(m_list->currentRow(), TInstitutionKey{-1, -1, -1, -1}); }

TInstitutionKey TInstitutionPane::TargetInstitution() const { return m_key.IsEmpty() ? ListInstitution() : m_key; }

bool TInstitutionPane::HasInputFocus() const { return m_list->hasFocus() || m_tree->hasFocus(); }

void TInstitutionPane::selectNode(const TInstitutionKey& key) {
    if (!m_treeModel)
        return;
    const bool armed = m_armed;
    m_armed = false;
    const QModelIndex node = m_treeModel->FindInstitution(key);
    if (node.isValid()) {
        m_tree->scrollTo(node);
        m_tree->setCurrentIndex(node);
    }
    m_armed = armed;
}

void TInstitutionPane::selectListRow(int row) {
    const bool armed = m_armed;
    m_armed = false;
    m_list->selectRow(row);
    m_armed = armed;
}

void TInstitutionPane::Choose(const TInstitutionKey& key) {
    // the list stands on the institution, or on the first one under a node
    for (int row = 0; row < m_keys.size(); ++row)
        if (underNode(key, m_keys[row])) {
            selectListRow(row);
            break;
        }
    m_key = key;
    selectNode(key);
}

void TInstitutionPane::chooseNode(const QModelIndex& index) {
    if (!index.isValid())
        return;
    // the node's key parts; those below its level unset
    m_key = ustan::TUstanTreeModel::KeyOf(index);
    for (int row = 0; row < m_keys.size(); ++row)
        if (underNode(m_key, m_keys[row])) {
            selectListRow(row);
            break;
        }
    emit chosen(m_key);
}

void TInstitutionPane::chooseListRow(int row) {
    if (row < 0 || row >= m_keys.size())
        return;
    m_key = m_keys[row];
    selectNode(m_key);
    emit chosen(m_key);
}

void TInstitutionPane::ShowTree(bool tree) {
    m_treeAction->setChecked(tree);
    m_listAction->setChecked(!tree);
    if (tree) {
        setCurrentWidget(m_tree);
        const TInstitutionKey k = ListInstitution();
        if (!k.IsEmpty() && !(k == m_key)) {
            m_key = k;
            selectNode(k);
            emit chosen(m_key);
        }
        m_tree->setFocus();
    } else {
        setCurrentWidget(m_list);
        m_list->setFocus();
    }
}

void TInstitutionPane::SortListBy(int column) {
    m_sortOrder = m_sortColumn == column && m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    m_sortColumn = column;
    const bool armed = m_armed;
    m_armed = false;
    const TInstitutionKey keep = ListInstitution();
    m_list->sortItems(column, m_sortOrder);
    m_list->horizontalHeader()->setSortIndicator(column, m_sortOrder);
    // the keys follow their rows
    m_keys.clear();
    for (int r = 0; r < m_list->rowCount(); ++r)
        m_keys << keyOfItem(m_list->item(r, 0));
    if (const int row = int(m_keys.indexOf(keep)); row >= 0)
        m_list->selectRow(row);
    m_armed = armed;
}

void TInstitutionPane::KeepViewIn(TFormStorage& storage) {
    storage.AddValue(
        QStringLiteral("InstitutionView"), [this] { return m_listAction->isChecked() ? QStringLiteral("list") : QStringLiteral("tree"); },
        [this](const QString& v) {
            if ((v == u"list") != m_listAction->isChecked())
                RunGuarded(this, [this, v] { ShowTree(v != u"list"); });
        });
}

void TInstitutionPane::KeepChoice() const {
    try {
        IniFile ini(workFilePath(QStringLiteral("position.ini")));
        const QString section = QStringLiteral("LastUstan");
        ini.writeString(section, QStringLiteral("obl_u"), QString::number(m_key.Region));
        ini.writeString(section, QStringLiteral("grp_u"), QString::number(m_key.Group));
        ini.writeString(section, QStringLiteral("ter_u"), QString::number(m_key.Territory));
        ini.writeString(section, QStringLiteral("nom_u"), QString::number(m_key.Institution));
    } catch (const std::exception& e) {
        WriteLog(QString::fromUtf8(e.what()));
    }
}

// ---- the subdivision filter

TSubdivisionFilter::TSubdivisionFilter(QHBoxLayout* row, QWidget* owner, const QString& boxName, db::Database& db)
    : QObject(owner), m_db(db), m_owner(owner) {
    QWidget* panel = row->parentWidget();
    row->addWidget(new QLabel(tr("Підрозділ"), panel));
    m_box = new QComboBox(panel);
    m_box->setObjectName(boxName);
    row->addWidget(m_box, 1);
    m_pick = new QToolButton(panel);
    m_pick->setObjectName(QStringLiteral("SubdivisionPickButton"));
    m_pick->setText(QStringLiteral("..."));
    m_pick->setToolTip(tr("Вибрати (Ctrl+F1)"));
    connect(m_pick, &QToolButton::clicked, this, [this] { RunGuarded(m_owner, [this] { Pick(); }); });
    auto* pickKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1), m_box);
    pickKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(pickKey, &QShortcut::activated, m_pick, &QToolButton::click);
    row->addWidget(m_pick);
    m_auto = new QCheckBox(tr("авто"), panel);
    m_auto->setObjectName(QStringLiteral("CheckBoxAuto"));
    m_auto->setChecked(true);
    row->addWidget(m_auto);
    connect(m_box, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_quiet && m_auto->isChecked())
            emit changed();
    });
}

void TSubdivisionFilter::Fill(const TInstitutionKey& key) {
    m_key = key;
    m_quiet = true;
    m_box->clear();
    m_box->addItem(QString());
    m_box->setEnabled(!key.IsEmpty());
    m_pick->setEnabled(!key.IsEmpty());
    try {
        if (!key.IsEmpty()) {
            db::Transaction tr(m_db, db::TransactionParams::readOnly());
            tr.start();
            db::Query q(m_db, tr);
            q.setSql(QStringLiteral("select distinct sd.nazva from dic_podrazd sd where sd.dic_oblast_id = :r and sd.gruppa = :g"
                                    " and sd.territoriy = :t and sd.nom_ustan = :n ") +
                     accessCondition(QStringLiteral("sd.")) + QStringLiteral(" order by sd.nazva"));
            BindInstitutionKey(q, key, "r", "g", "t", "n");
            q.execute();
            while (q.next())
                m_box->addItem(q.value(0).toString());
            tr.commit();
        }
    } catch (...) {
        m_box->setCurrentIndex(0);
        m_quiet = false;
        throw;
    }
    m_box->setCurrentIndex(0);
    m_quiet = false;
}

void TSubdivisionFilter::Pick() {
    if (m_key.IsEmpty() || !m_pick->isEnabled())
        return;
    TSubdivisionKey chosen{m_key, -1};
    if (!TSubdivisionUtil::Select(chosen, m_owner))
        return;
    const int at = m_box->findText(TSubdivisionUtil::GetName(m_db, chosen), Qt::MatchExactly);
    m_quiet = true;
    m_box->setCurrentIndex(std::max(at, 0));
    m_quiet = false;
    if (m_auto->isChecked())
        emit changed();
}

void TSubdivisionFilter::Reset() {
    m_quiet = true;
    m_box->setCurrentIndex(0);
    m_quiet = false;
}

QString TSubdivisionFilter::Chosen() const { return m_box->currentIndex() > 0 ? m_box->currentText() : QString(); }

QAction* ViewToggle(QWidget* owner, const QString& name, const QString& text, QWidget* shown) {
    auto* a = new QAction(text, owner);
    a->setObjectName(name);
    a->setCheckable(true);
    a->setChecked(true);
    if (shown)
        QObject::connect(a, &QAction::toggled, shown, &QWidget::setVisible);
    return a;
}

QString ScheduleRecordCondition(const TInstitutionKey& key, const QString& alias, const QString& subAlias,
                                const QString& subdivision, QVariantMap& params) {
    QString sql;
    // the parts of the institution's key that are set (a tree node above the institutions leaves
    // the lower ones unset)
    const struct {
        const char* column;
        const char* name;
        int value;
    } parts[] = {{"dic_oblast_id", "r", key.Region}, {"gruppa", "g", key.Group}, {"territoriy", "t", key.Territory},
                 {"nom_ustan", "u", key.Institution}};
    for (const auto& part : parts)
        if (part.value != -1) {
            sql += QStringLiteral(" and %1%2 = :%3").arg(alias, QLatin1String(part.column), QLatin1String(part.name));
            params.insert(QLatin1String(part.name), part.value);
        }
    if (!subdivision.isEmpty()) {
        sql += QStringLiteral(" and %1nazva like :sub").arg(subAlias);
        params.insert(QStringLiteral("sub"), subdivision);
    }
    if (schedules::SessionIsScheduler()) {
        sql += QStringLiteral(" and %1c_user = :login").arg(alias);
        params.insert(QStringLiteral("login"), schedules::SessionUser());
        QString access = accessCondition(subAlias);
        if (access.startsWith(QLatin1String("and ")))
            access = access.mid(4);
        if (!access.isEmpty())
            sql += QStringLiteral(" and (%1dic_podrazd_id is null or ").arg(alias) + access + QStringLiteral(")");
    }
    return sql;
}

QWidget* WorkerStatusLine(QWidget* parent, const QString& editName, const QString& pickName, QLineEdit** edit,
                          const std::function<void()>& changed) {
    auto* line = new QWidget(parent);
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    // the names as the status dictionary spells them (data, not a caption)
    auto* names = new QLineEdit(
        QStringLiteral("основні працівники, зовнішні сумісники, тимч. відсутні працівники, працюючі декретниці, кандидати"), line);
    names->setObjectName(editName);
    names->setReadOnly(true);
    auto* pick = new QToolButton(line);
    pick->setObjectName(pickName);
    pick->setText(QStringLiteral("..."));
    pick->setToolTip(QCoreApplication::translate("InstitutionPane", "Вибрати (Ctrl+F1)"));
    QObject::connect(pick, &QToolButton::clicked, line, [names, line, changed] {
        const QString chosen = TFormSelectViewStatus::Select(names->text(), false, line->window());
        if (!chosen.isEmpty() && chosen != names->text()) {
            names->setText(chosen);
            if (changed)
                changed();
        }
    });
    auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1), names);
    key->setContext(Qt::WidgetShortcut);
    QObject::connect(key, &QShortcut::activated, pick, &QToolButton::click);
    layout->addWidget(names, 1);
    layout->addWidget(pick);
    if (edit)
        *edit = names;
    return line;
}

TSignerLine SignerLine(QWidget* parent, const TSignerNames& names, int number, const QString& postHint,
                       const std::function<void()>& pick, const std::function<void()>& clear) {
    auto* line = new QWidget(parent);
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* post = new QLineEdit(line);
    post->setObjectName(names.post.arg(number));
    post->setPlaceholderText(postHint);
    auto* name = new QLineEdit(line);
    name->setObjectName(names.name.arg(number));
    name->setPlaceholderText(QCoreApplication::translate("InstitutionPane", "ПІБ"));
    auto* picker = new QToolButton(line);
    picker->setObjectName(names.pick.arg(number));
    picker->setText(QStringLiteral("..."));
    picker->setToolTip(QCoreApplication::translate("InstitutionPane", "Вибрати (Ctrl+F1)"));
    auto* clearer = new QToolButton(line);
    clearer->setObjectName(names.clear.arg(number));
    clearer->setText(QStringLiteral("X"));
    clearer->setToolTip(QCoreApplication::translate("InstitutionPane", "Скинути"));
    QObject::connect(picker, &QToolButton::clicked, line, pick);
    if (clear)
        QObject::connect(clearer, &QToolButton::clicked, line, clear);
    else
        QObject::connect(clearer, &QToolButton::clicked, line, [post, name] {
            post->clear();
            name->clear();
        });
    for (QLineEdit* e : {post, name}) {
        auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1), e);
        key->setContext(Qt::WidgetShortcut);
        QObject::connect(key, &QShortcut::activated, picker, &QToolButton::click);
    }
    layout->addWidget(post, 1);
    layout->addWidget(name, 1);
    layout->addWidget(picker);
    layout->addWidget(clearer);
    return {line, post, name, clearer};
}

QList<int> WorkerStatusCodes(const QString& names) { return TFormSelectViewStatus::Codes(names); }

} // namespace vc::vacations

#include "moc_InstitutionPane.cpp"
