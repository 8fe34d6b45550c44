#include "personnel/interns/ui/FormRegIntern.h"
#include "personnel/objects/WorkerSql.h"
#include "shell/mainwindow/AbsentCommands.h"
#include "shell/forms/DialogButtons.h"
#include "shell/forms/FilterCommands.h"

#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/DataSetModel.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/InstitutionPicker.h"
#include "core/hooks/MessageDialog.h"
#include "core/state/RegisterState.h"
#include "core/ui/GridRoutines.h"
#include "dictionaries/ui/Pickers.h"
#include "personnel/objects/PersonnelRights.h"
#include "personnel/ui/FieldLine.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/widgets/DateEdit.h"
#include "shell/widgets/TypingPause.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyle>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vc::personnel {

namespace {

constexpr int LevelRole = Qt::UserRole + 1;
constexpr int IdRole = Qt::UserRole + 2;

// The report shortcuts of the "Документи" menu: each runs the main window's command.
const struct {
    const char* action;
    const char* caption;
    int code;
} kReports[] = {
    {"N201001z", QT_TRANSLATE_NOOP("vc::personnel::TFormRegIntern", "Табл.1001. Заклад та  його підрозділи"), 71},
    {"actF24_2100", QT_TRANSLATE_NOOP("vc::personnel::TFormRegIntern", "Табл.2100. &Штати."), 70},
    {"actF22_1100", QT_TRANSLATE_NOOP("vc::personnel::TFormRegIntern", "Розділ 2. Штати закладу на кінець звітного року"), 72},
    {"actF25_2100", QT_TRANSLATE_NOOP("vc::personnel::TFormRegIntern", "Табл.2100. &Штати закладу."), 73},
    {"N1710003z", QT_TRANSLATE_NOOP("vc::personnel::TFormRegIntern", "Табл.1003. Веллумкер. Лікарі пенс.віку, сільська місцевість"), 74},
    {"N1710004z", QT_TRANSLATE_NOOP("vc::personnel::TFormRegIntern", "Табл.1004. Веллумкер. Середній медичний персонал пенс.віку, сільська місцевість"), 75},
    {"actF46_2013_t1", QT_TRANSLATE_NOOP("vc::personnel::TFormRegIntern", "ГУ ДСЕС. Табл.1. Штати закладу на кінець звітного року"), 62},
    {"actF46_2013_t2", QT_TRANSLATE_NOOP("vc::personnel::TFormRegIntern", "ГУ ДСЕС. Табл.2. Посади на кінець звітного року"), 63},
    {"actF46_2013_LC_t1", QT_TRANSLATE_NOOP("vc::personnel::TFormRegIntern", "ЛЦ ДСЕС. Табл.1. Штати закладу на кінець звітного року"), 68},
    {"actF46_2013_LC_t2", QT_TRANSLATE_NOOP("vc::personnel::TFormRegIntern", "ЛЦ ДСЕС. Табл.2. Посади на кінець звітного року"), 69},
    {"actF44_1001", QT_TRANSLATE_NOOP("vc::personnel::TFormRegIntern", "Табл.1001. &Штати."), 79},
    {"actF22_0001", QT_TRANSLATE_NOOP("vc::personnel::TFormRegIntern", "Розділ 1. Кількість закладів швидкої медичної допомоги на кінець звітного року"), 86},
    {"actF22_0003", QT_TRANSLATE_NOOP("vc::personnel::TFormRegIntern", "Розділ 3. Кількість персоналу за стажем роботи та віком на кінець звітного року"), 87},
    {"actF22_0004", QT_TRANSLATE_NOOP("vc::personnel::TFormRegIntern", "Розділ 4. Кваліфікація працівників на кінець звітного року"), 88},
};

QLineEdit* lineEdit(const char* name, int length)
{
    auto* e = new QLineEdit;
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(length);
    return e;
}

QString institutionName(db::Database& database, const TInstitutionKey& key)
{
    db::Transaction tr(database, db::TransactionParams::readOnly());
    const QString name = InstitutionFullName(database, tr, key);
    tr.commit();
    return name;
}

} // namespace

TFormRegIntern::TFormRegIntern(db::Database& database, QWidget* parent)
    : TFParent(parent), m_db(database), m_tr(std::make_unique<db::Transaction>(database, db::TransactionParams::readOnly()))
{
    setObjectName(QStringLiteral("FormRegIntern"));
    setWindowTitle(tr("Реєстр студентів"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    auto* top = new QVBoxLayout(this);

    auto* menu = new QMenuBar;
    QMenu* docs = menu->addMenu(tr("Документи"));
    for (const auto& r : kReports) {
        QAction* a = docs->addAction(tr(r.caption));
        a->setObjectName(QString::fromLatin1(r.action));
        a->setVisible(!IsAbsentCommand(a->objectName()));
        const int code = r.code;
        const QString name = a->objectName();
        connect(docs, &QMenu::aboutToShow, a, [a, name] {
            TFMain* main = TFMain::Instance();
            QAction* same = main ? main->Action(name) : nullptr;
            a->setEnabled(same && same->isEnabled());
        });
        connect(a, &QAction::triggered, this, [this, code] {
            RegisterState::instance().NextCommandCode = code;
            reject();
        });
    }
    top->setMenuBar(menu);

    auto* toolbar = new QToolBar;
    const auto action = [&](const QString& caption, const char* name, const QKeySequence& key, void (TFormRegIntern::*run)()) {
        QAction* a = toolbar->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty()) {
            a->setShortcut(key);
            a->setShortcutContext(Qt::WindowShortcut);
        }
        addAction(a);
        connect(a, &QAction::triggered, this, [this, run] { RunGuarded(this, [this, run] { (this->*run)(); }); });
        return a;
    };
    action(tr("Новий"), "NewZ", {}, &TFormRegIntern::NewZ);
    action(tr("Копія"), "CopyZ", {}, &TFormRegIntern::CopyZ);
    action(tr("Змінити"), "EditZ", {}, &TFormRegIntern::EditZ);
    action(tr("Вилучити"), "DeleteZ", {}, &TFormRegIntern::DeleteZ);
    action(tr("Фiльтр"), "FilterZ", QKeySequence(Qt::Key_F12), &TFormRegIntern::FilterZ);
    action(tr("Скасувати фільтр"), "CancelFilterZ", QKeySequence(Qt::Key_F9), &TFormRegIntern::CancelFilterZ);
    action(tr("Друк"), "actPrint", QKeySequence(Qt::Key_F11), &TFormRegIntern::Print);
    top->addWidget(toolbar);

    auto* split = new QSplitter(Qt::Horizontal);
    m_treeView = new QTreeWidget;
    m_treeView->setObjectName(QStringLiteral("InstitutionTreeView"));
    m_treeView->setHeaderHidden(true);
    connect(m_treeView, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { RunGuarded(this, [=, this] { fillTree(item); }); });
    connect(m_treeView, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { RunGuarded(this, [=, this] { treeChosen(item); }); });
    split->addWidget(m_treeView);

    m_students = std::make_unique<db::DataSet>(database, *m_tr);
    m_grid = new QTableView;
    m_grid->setObjectName(QStringLiteral("InternGrid"));
    m_model = new db::DataSetModel(m_students.get(), this);
    m_model->setReadOnly(true);
    m_model->setColumns({{QStringLiteral("REG_INTERN_ID"), tr("№ студента")},
                         {QStringLiteral("PRIZVISCHE"), tr("ПІБ студента")},
                         {QStringLiteral("SEX"), tr("Стать")},
                         {QStringLiteral("NARODG_DATE"), tr("Дата народження")},
                         {QStringLiteral("OUTYEAR"), tr("Рік випуску")},
                         {QStringLiteral("POSTNAME"), tr("Посада")},
                         {QStringLiteral("INSTITUTIONNAME"), tr("Назва закладу")},
                         {QStringLiteral("USTANEXISTS"), tr("Заклад знайдено")},
                         {QStringLiteral("IDCODE"), tr("Ідентифікаційний код")}});
    m_grid->setModel(m_model);
    // every column at least as wide as its title
    {
        QHeaderView* header = m_grid->horizontalHeader();
        const int margin = 2 * m_grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 4;
        for (int i = 0; i < header->count(); ++i) {
            const int title = header->fontMetrics().horizontalAdvance(m_model->headerData(i, Qt::Horizontal).toString());
            if (header->sectionSize(i) < title + margin)
                header->resizeSection(i, title + margin);
        }
    }
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSortingEnabled(true);
    m_grid->verticalHeader()->hide();
    DrawGridCell(m_grid, true, true);
    connect(m_grid, &QTableView::doubleClicked, this, [this] { RunGuarded(this, [this] { EditZ(); }); });
    split->addWidget(m_grid);
    split->setStretchFactor(1, 3);
    top->addWidget(split, 1);

    auto* filters = new QWidget;
    filters->setObjectName(QStringLiteral("FilterPanel"));
    auto* fl = new QGridLayout(filters);
    fl->setContentsMargins(0, 0, 0, 0);
    m_name = lineEdit("SubdivisionNameEdit", 140);
    m_institutionName = lineEdit("InstitutionNameEdit", 140);
    m_postName = lineEdit("PostNameEdit", 140);
    m_sex = new QComboBox;
    m_sex->setObjectName(QStringLiteral("ComboBox1"));
    m_sex->addItems({QString(), QStringLiteral("чоловіча"), QStringLiteral("жіноча")});
    m_outYear = lineEdit("OutYearEdit", 4);
    m_distributed = new QComboBox;
    m_distributed->setObjectName(QStringLiteral("JvComboBox1"));
    m_distributed->addItems({QString(), QStringLiteral("так"), QStringLiteral("ні")});
    m_distributed->setCurrentIndex(1);
    fl->addWidget(new QLabel(tr("ПІБ інтерна")), 0, 0);
    fl->addWidget(m_name, 0, 1);
    fl->addWidget(new QLabel(tr("Назва закладу")), 0, 2);
    fl->addWidget(m_institutionName, 0, 3);
    fl->addWidget(new QLabel(tr("Посада")), 0, 4);
    fl->addWidget(m_postName, 0, 5);
    fl->addWidget(new QLabel(tr("Стать")), 1, 0);
    fl->addWidget(m_sex, 1, 1);
    fl->addWidget(new QLabel(tr("Рік випуску")), 1, 2);
    fl->addWidget(m_outYear, 1, 3);
    fl->addWidget(new QLabel(tr("Розподілені")), 1, 4);
    fl->addWidget(m_distributed, 1, 5);
    const TFilterCommands commands = MakeFilterCommands(this, [this] { FilterZ(); }, [this] { CancelFilterZ(); });
    m_auto = commands.autoFilter;
    fl->addWidget(commands.filter, 0, 6);
    fl->addWidget(commands.cancel, 1, 6);
    fl->addWidget(m_auto, 0, 7);
    top->addWidget(filters);
    auto* pause = new TTypingPause(this, [this] { autoFilter(); });
    for (QLineEdit* e : {m_name, m_institutionName, m_postName, m_outYear})
        connect(e, &QLineEdit::textEdited, pause, &TTypingPause::Restart);
    for (QComboBox* c : {m_sex, m_distributed})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { autoFilter(); });
    resize(1000, 600);
}

TFormRegIntern::~TFormRegIntern() = default;

void TFormRegIntern::showEvent(QShowEvent* e)
{
    TFParent::showEvent(e);
    RegisterState::instance().NextCommandCode = 0;
    if (m_treeView->topLevelItemCount() == 0)
        RunGuarded(this, [this] {
            fillTree(nullptr);
            FilterZ();
        });
}

void TFormRegIntern::fillTree(QTreeWidgetItem* parent)
{
    const int level = parent ? parent->data(0, LevelRole).toInt() + 1 : 0;
    if (level > 3)
        return;
    TInstitutionKey key{-1, -1, -1, -1};
    for (QTreeWidgetItem* p = parent; p; p = p->parent()) {
        const int l = p->data(0, LevelRole).toInt();
        (l == 0 ? key.Region : l == 1 ? key.Group : key.Territory) = p->data(0, IdRole).toInt();
    }
    static const char* queries[] = {
        "select dic_oblast_id, nazva from dic_oblast o where exists (select first 1 1 from reg_ustan u where u.dic_oblast_id = o.dic_oblast_id) order by nazva",
        "select dic_gruppa_id, nazva from dic_gruppa g where dic_oblast_id = :r and exists (select first 1 1 from reg_ustan u "
        "where u.dic_oblast_id = g.dic_oblast_id and u.gruppa = g.dic_gruppa_id) order by nazva",
        "select dic_territoriy_id, nazva from dic_territoriy t where dic_oblast_id = :r and dic_gruppa_id = :g and exists "
        "(select first 1 1 from reg_ustan u where u.dic_oblast_id = t.dic_oblast_id and u.gruppa = t.dic_gruppa_id and "
        "u.territoriy = t.dic_territoriy_id) order by nazva",
        "select nom_ustan, nazva from reg_ustan where dic_oblast_id = :r and gruppa = :g and territoriy = :t order by nazva",
    };
    db::Transaction tr(m_db, db::TransactionParams::readOnly());
    tr.start();
    db::Query q(m_db, tr);
    q.prepare(QString::fromLatin1(queries[level]));
    if (level >= 1)
        q.setParam(QStringLiteral("r"), key.Region);
    if (level >= 2)
        q.setParam(QStringLiteral("g"), key.Group);
    if (level >= 3)
        q.setParam(QStringLiteral("t"), key.Territory);
    q.execute();
    if (parent)
        qDeleteAll(parent->takeChildren());
    while (q.next()) {
        auto* item = new QTreeWidgetItem({q.value(1).toString()});
        item->setData(0, LevelRole, level);
        item->setData(0, IdRole, q.value(0));
        if (level < 3)
            item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        if (parent)
            parent->addChild(item);
        else
            m_treeView->addTopLevelItem(item);
    }
    tr.commit();
}

void TFormRegIntern::treeChosen(QTreeWidgetItem* item)
{
    m_tree = {-1, -1, -1, -1};
    for (QTreeWidgetItem* p = item; p; p = p->parent()) {
        const int id = p->data(0, IdRole).toInt();
        switch (p->data(0, LevelRole).toInt()) {
        case 0: m_tree.Region = id; break;
        case 1: m_tree.Group = id; break;
        case 2: m_tree.Territory = id; break;
        default: m_tree.Institution = id; break;
        }
    }
    FilterZ();
}

void TFormRegIntern::ChooseTreeNode(const TInstitutionKey& key)
{
    const int path[] = {key.Region, key.Group, key.Territory, key.Institution};
    QTreeWidgetItem* node = nullptr;
    for (int level = 0; level < 4 && path[level] >= 0; ++level) {
        const int count = node ? node->childCount() : m_treeView->topLevelItemCount();
        QTreeWidgetItem* found = nullptr;
        for (int i = 0; i < count && !found; ++i) {
            QTreeWidgetItem* c = node ? node->child(i) : m_treeView->topLevelItem(i);
            if (c->data(0, IdRole).toInt() == path[level])
                found = c;
        }
        if (!found)
            break;
        node = found;
        if (level < 3 && path[level + 1] >= 0)
            fillTree(node);
    }
    if (node) {
        m_treeView->setCurrentItem(node);
        treeChosen(node);
    }
}

TStudentFilter TFormRegIntern::Filter() const
{
    TStudentFilter f;
    f.Region = m_tree.Region;
    f.Group = m_tree.Group;
    f.Territory = m_tree.Territory;
    f.Institution = m_tree.Institution;
    f.Name = m_name->text();
    f.InstitutionName = m_institutionName->text();
    f.PostName = m_postName->text();
    f.Sex = m_sex->currentText();
    f.OutYear = m_outYear->text();
    f.Distribution = m_distributed->currentIndex() == 1 ? TStudentFilter::Yes
                   : m_distributed->currentIndex() == 2 ? TStudentFilter::No
                                                        : TStudentFilter::Any;
    return f;
}

void TFormRegIntern::autoFilter()
{
    if (m_auto->isChecked() && !m_filling)
        RunGuarded(this, [this] { FilterZ(); });
}

void TFormRegIntern::FilterZ()
{
    const QVariantMap row = currentRow();
    TInstitutionKey owner{row.value("DIC_OBLAST_ID").toInt(), row.value("GRUPPA").toInt(), row.value("TERRITORIY").toInt(),
                          row.value("NOM_USTAN").toInt()};
    reopenOn(owner, row.value("REG_INTERN_ID").toInt());
}

void TFormRegIntern::reopenOn(const TInstitutionKey& owner, int id)
{
    const TStudentStatement st = StudentListStatement(Filter());
    m_students->close();
    m_students->setSelect(st.Sql, st.Params);
    if (m_tr->isActive())
        m_tr->commit();
    m_tr->start();
    m_students->open();
    m_grid->horizontalHeader()->setSortIndicator(m_model->columnOfField(QStringLiteral("PRIZVISCHE")), Qt::AscendingOrder);
    for (int r = 0; r < m_students->recordCount(); ++r) {
        const int f = m_students->fieldIndex(QStringLiteral("REG_INTERN_ID"));
        if (m_students->valueAt(r, f).toInt() == id
            && m_students->valueAt(r, m_students->fieldIndex(QStringLiteral("NOM_USTAN"))).toInt() == owner.Institution
            && m_students->valueAt(r, m_students->fieldIndex(QStringLiteral("DIC_OBLAST_ID"))).toInt() == owner.Region) {
            m_model->setCurrentRow(r);
            break;
        }
    }
    if (m_model->currentRow() >= 0)
        m_grid->setCurrentIndex(m_model->currentIndex());
}

void TFormRegIntern::CancelFilterZ()
{
    m_filling = true;
    for (QLineEdit* e : {m_name, m_institutionName, m_postName, m_outYear})
        e->clear();
    m_sex->setCurrentIndex(0);
    m_distributed->setCurrentIndex(0);
    m_filling = false;
    FilterZ();
}

QVariantMap TFormRegIntern::currentRow() const
{
    QVariantMap row;
    if (!m_students->isOpen() || m_students->isEmpty() || m_model->currentRow() < 0)
        return row;
    const int r = m_model->currentRow();
    for (int f = 0; f < m_students->fieldCount(); ++f)
        row.insert(m_students->field(f).name.toUpper(), m_students->valueAt(r, f));
    return row;
}

void TFormRegIntern::NewZ()
{
    if (!MayChangeWorkers())
        return;
    QVariantMap current = currentRow();
    QVariantMap row;
    for (const char* c : {"DIC_OBLAST_ID", "GRUPPA", "TERRITORIY", "NOM_USTAN"})
        row.insert(QString::fromLatin1(c), current.value(QString::fromLatin1(c)));
    if (current.isEmpty() && m_tree.Institution >= 0) {
        row = {{"DIC_OBLAST_ID", m_tree.Region}, {"GRUPPA", m_tree.Group}, {"TERRITORIY", m_tree.Territory}, {"NOM_USTAN", m_tree.Institution}};
    }
    if (row.value("DIC_OBLAST_ID").toInt() <= 0) {
        ShowWarning(tr("Виберіть у дереві заклад, до якого належить новий студент"));
        return;
    }
    edit(row, true);
}

void TFormRegIntern::CopyZ()
{
    if (!MayChangeWorkers())
        return;
    QVariantMap row = currentRow();
    if (row.isEmpty())
        return;
    row.remove(QStringLiteral("REG_INTERN_ID"));
    edit(row, true);
}

void TFormRegIntern::EditZ()
{
    const QVariantMap row = currentRow();
    if (row.isEmpty())
        return;
    edit(row, false);
}

void TFormRegIntern::edit(QVariantMap row, bool inserting)
{
    TFormRegInternEd editor(row, this);
    if (editor.exec() != QDialog::Accepted)
        return;
    if (!MayChangeWorkers())
        return;
    const QVariantMap edited = editor.row();
    const int id = StoreStudent(m_db, edited, inserting);
    reopenOn({edited.value("DIC_OBLAST_ID").toInt(), edited.value("GRUPPA").toInt(), edited.value("TERRITORIY").toInt(),
              edited.value("NOM_USTAN").toInt()},
             id);
}

void TFormRegIntern::DeleteZ()
{
    const QVariantMap row = currentRow();
    if (row.isEmpty() || !MayChangeWorkers())
        return;
    if (!AskYesNo(tr("Ви дійсно бажаєте вилучити цей запис?"), TMsgDlgBtn::mbNo))
        return;
    const int r = m_model->currentRow();
    DeleteStudent(m_db, {row.value("DIC_OBLAST_ID").toInt(), row.value("GRUPPA").toInt(), row.value("TERRITORIY").toInt(),
                         row.value("NOM_USTAN").toInt()},
                  row.value("REG_INTERN_ID").toInt());
    FilterZ();
    if (m_students->recordCount() > 0) {
        m_model->setCurrentRow(std::min(r, m_students->recordCount() - 1));
        m_grid->setCurrentIndex(m_model->currentIndex());
    }
}

void TFormRegIntern::Print()
{
    ExportGridToOffice(m_students.get(), m_grid, 0);
}

TFormRegInternEd::TFormRegInternEd(QVariantMap row, QWidget* parent) : TFParentEd(parent), m_row(std::move(row))
{
    setObjectName(QStringLiteral("FormRegInternEd"));
    setWindowTitle(tr("Студент"));
    auto* top = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_name = lineEdit("PRIZVISCHE", 256);
    m_name->setText(m_row.value("PRIZVISCHE").toString());
    m_birth = new TDateEdit;
    m_birth->setObjectName(QStringLiteral("NARODG_DATE"));
    m_birth->setDate(m_row.value("NARODG_DATE").toDate());
    m_post = lineEdit("PostName", 1000);
    m_post->setReadOnly(true);
    m_post->setText(m_row.value("POSTNAME").toString());
    m_institution = lineEdit("InstitutionName", 1000);
    m_institution->setReadOnly(true);
    m_institution->setText(m_row.value("INSTITUTIONNAME").toString());
    m_outYear = lineEdit("OUTYEAR", 4);
    m_outYear->setValidator(new QIntValidator(1900, 2999, m_outYear));
    m_outYear->setText(m_row.value("OUTYEAR").isNull() ? QString() : m_row.value("OUTYEAR").toString());
    m_sex = new QComboBox;
    m_sex->setObjectName(QStringLiteral("SEX"));
    m_sex->addItems({QString(), QStringLiteral("чоловіча"), QStringLiteral("жіноча")});
    m_sex->setCurrentIndex(std::max(0, m_sex->findText(m_row.value("SEX").toString())));
    m_idCode = lineEdit("IDCODE", 10);
    m_idCode->setText(m_row.value("IDCODE").toString());
    const auto withPicker = [this](QLineEdit* edit, const char* name, void (TFormRegInternEd::*pick)()) {
        auto* b = new QPushButton(QStringLiteral("..."));
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(tr("Вибрати (Ctrl+F1)"));
        connect(b, &QPushButton::clicked, this, [this, pick] { RunGuarded(this, [this, pick] { (this->*pick)(); }); });
        auto* key = new QAction(edit);
        key->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1));
        key->setShortcutContext(Qt::WidgetShortcut);
        edit->addAction(key);
        connect(key, &QAction::triggered, b, &QPushButton::click);
        return FieldLine(edit, {b});
    };
    form->addRow(tr("ПІБ студента"), m_name);
    form->addRow(tr("Дата народження"), m_birth);
    form->addRow(tr("Посада"), withPicker(m_post, "sbPostSelect", &TFormRegInternEd::PickPost));
    form->addRow(tr("Заклад розподілу"), withPicker(m_institution, "sbInstitutionSelect", &TFormRegInternEd::PickInstitution));
    form->addRow(tr("Рік випуску"), m_outYear);
    form->addRow(tr("Стать"), m_sex);
    form->addRow(tr("Ідентифікаційний код"), m_idCode);
    top->addLayout(form);
    const auto [ok, cancel] = AddDialogButtons(top);
    connect(ok, &QPushButton::clicked, this, [this] {
        if (Save())
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_name->setMinimumWidth(m_name->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 30);
}

bool TFormRegInternEd::Save()
{
    if (m_birth->isWrong()) {
        ShowError(tr("Невірно вказана дата народження"));
        m_birth->setFocus();
        return false;
    }
    return true;
}

QVariantMap TFormRegInternEd::row() const
{
    QVariantMap r = m_row;
    r.insert(QStringLiteral("PRIZVISCHE"), m_name->text().trimmed());
    r.insert(QStringLiteral("NARODG_DATE"), m_birth->date().isValid() ? QVariant(m_birth->date()) : QVariant());
    r.insert(QStringLiteral("OUTYEAR"), m_outYear->text().trimmed().isEmpty() ? QVariant() : QVariant(m_outYear->text().toInt()));
    r.insert(QStringLiteral("SEX"), m_sex->currentText());
    r.insert(QStringLiteral("IDCODE"), m_idCode->text().trimmed());
    return r;
}

void TFormRegInternEd::PickPost()
{
    const int current = m_row.value("K4_PROF").isNull() ? -1 : m_row.value("K4_PROF").toInt();
    const auto choice = dictionaries::PickPost(this, current);
    if (choice.chosen && choice.postCode != -1 && choice.postCode != current) {
        m_row.insert(QStringLiteral("K4_PROF"), choice.postCode);
        m_row.insert(QStringLiteral("POSTNAME"), choice.postName);
        m_post->setText(choice.postName);
    }
    focusNextChild();
}

void TFormRegInternEd::PickInstitution()
{
    TInstitutionKey start{m_row.value("IN_DIC_OBLAST_ID").toInt(), m_row.value("IN_GRUPPA").toInt(),
                          m_row.value("IN_TERRITORIY").toInt(), m_row.value("IN_NOM_USTAN").toInt()};
    if (!RunInstitutionPicker(start.IsEmpty() ? nullptr : &start))
        return;
    const TInstitutionKey k = RegisterState::instance().CurrentInstitution;
    m_row.insert(QStringLiteral("IN_DIC_OBLAST_ID"), k.Region);
    m_row.insert(QStringLiteral("IN_GRUPPA"), k.Group);
    m_row.insert(QStringLiteral("IN_TERRITORIY"), k.Territory);
    m_row.insert(QStringLiteral("IN_NOM_USTAN"), k.Institution);
    const QString name = institutionName(requireVellData().pFIBDatabase(), k);
    m_row.insert(QStringLiteral("INSTITUTIONNAME"), name);
    m_institution->setText(name);
    focusNextChild();
}

void ShowStudentRegister(QWidget* parent)
{
    TFormRegIntern form(requireVellData().pFIBDatabase(), parent);
    form.exec();
}

} // namespace vc::personnel

#include "moc_FormRegIntern.cpp"
