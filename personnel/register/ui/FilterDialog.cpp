#include "personnel/register/ui/FilterDialog.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/objects/DefaultTransaction.h"
#include "core/state/RegisterState.h"
#include "personnel/register/ui/FilterPickers.h"
#include "shell/widgets/DateEdit.h"
#include "shell/widgets/SelectViewDialogs.h"
#include "personnel/objects/WorkerSql.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace vc::personnel {

namespace {

// Runs a dictionary statement in a read-only transaction of the main connection; `take` reads
// its rows and says whether it wants the next one.
void readFilterDictionary(const QString& sql, const QVariantMap& params, const std::function<bool(db::Query&)>& take)
{
    db::Database& database = requireMainConnection();
    db::Transaction tr(database, db::TransactionParams::readOnly());
    db::Query q(database, tr);
    q.prepare(sql);
    BindNamed(q, params);
    tr.start();
    q.execute();
    while (q.next() && take(q)) {
    }
    tr.commit();
}

// The identifier a dictionary statement reads for a name (its first column), or -1 without a row.
int filterDialogId(const QString& sql, const QVariantMap& params)
{
    int id = -1;
    readFilterDictionary(sql, params, [&id](db::Query& q) {
        id = q.value(0).toInt();
        return false;
    });
    return id;
}

// The names a dictionary statement reads (its first column), trimmed, after an empty item.
QStringList filterDialogNames(const QString& sql, const QVariantMap& params = {})
{
    QStringList out{QString()};
    readFilterDictionary(sql, params, [&out](db::Query& q) {
        out << q.value(0).toString().trimmed();
        return true;
    });
    return out;
}

// Shows `text` in the box: its item when it has one; otherwise the typed text of an editable box,
// or a new item of a list.
void filterBoxShowText(QComboBox* box, const QString& text)
{
    const int i = box->findText(text);
    if (i >= 0) {
        box->setCurrentIndex(i);
        return;
    }
    if (box->isEditable()) {
        box->setCurrentIndex(-1);
        box->setEditText(text);
        return;
    }
    box->addItem(text);
    box->setCurrentIndex(box->count() - 1);
}

// An empty text: the empty item, or no item at all.
void filterBoxEmptyText(QComboBox* box)
{
    const int i = box->findText(QString());
    box->setCurrentIndex(i);
    if (box->isEditable())
        box->setEditText(QString());
}

} // namespace

void CopyFilterControl(const QWidget* from, QWidget* to)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(from)) {
        if (auto* t = qobject_cast<QLineEdit*>(to))
            t->setText(e->text());
        return;
    }
    if (const auto* c = qobject_cast<const QCheckBox*>(from)) {
        if (auto* t = qobject_cast<QCheckBox*>(to))
            t->setChecked(c->isChecked());
        return;
    }
    const auto* c = qobject_cast<const QComboBox*>(from);
    auto* t = qobject_cast<QComboBox*>(to);
    if (!c || !t)
        return;
    const int keep = t->currentIndex();
    {
        const QSignalBlocker quiet(t);
        t->clear();
        for (int i = 0; i < c->count(); ++i)
            t->addItem(c->itemText(i), c->itemData(i));
        t->setCurrentIndex(-1);
    }
    if (c->currentIndex() >= 0 || c->isEditable())
        t->setCurrentIndex(c->currentIndex());
    else
        t->setCurrentIndex(keep < t->count() ? keep : -1);
    if (t->isEditable() && c->currentText() != t->currentText())
        t->setEditText(c->currentText());
    t->setEnabled(c->isEnabled());
}

TFFilter::TFFilter(QWidget* parent) : TFParentEd(parent)
{
    setObjectName(QStringLiteral("TFFilter"));
    setWindowTitle(tr("Фільтр-умови"));
    setModal(true);
    auto* outer = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    outer->addLayout(columns);

    const auto edit = [](QWidget* parent, const char* name, int length = 140) {
        auto* e = new QLineEdit(parent);
        e->setObjectName(QLatin1String(name));
        e->setMaxLength(length);
        return e;
    };
    const auto combo = [](QWidget* parent, const char* name, bool editable, const QStringList& items = {}) {
        auto* c = new QComboBox(parent);
        c->setObjectName(QLatin1String(name));
        c->setEditable(editable);
        c->addItems(items);
        c->setMinimumContentsLength(12);
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        if (editable)
            c->lineEdit()->setMaxLength(140);
        return c;
    };
    const auto date = [](QWidget* parent, const char* name) {
        auto* d = new TDateEdit(parent);
        d->setObjectName(QLatin1String(name));
        return d;
    };
    // a caption in column 0, the control(s) beside it
    const auto row = [](QGridLayout* g, const QString& caption, QWidget* control, QWidget* extra = nullptr) {
        const int r = g->rowCount();
        g->addWidget(new QLabel(caption, g->parentWidget()), r, 0);
        if (!extra) {
            g->addWidget(control, r, 1);
            return;
        }
        auto* line = new QHBoxLayout;
        line->setSpacing(2);
        line->addWidget(control, 1);
        line->addWidget(extra);
        g->addLayout(line, r, 1);
    };
    const auto pair = [](QWidget* parent, QWidget* a, const QString& between, QWidget* b) {
        auto* line = new QHBoxLayout;
        line->addWidget(a);
        line->addWidget(new QLabel(between, parent));
        line->addWidget(b);
        line->addStretch(1);
        return line;
    };

    // "Кадри"
    auto* workers = new QGroupBox(tr("Кадри"), this);
    auto* wg = new QGridLayout(workers);
    m_tabNumber = edit(workers, "Edit4");
    row(wg, tr("Табельний №"), m_tabNumber);
    m_surname = edit(workers, "Edit1");
    row(wg, tr("Прізвище"), m_surname);
    m_birthFrom = date(workers, "DateEdit1");
    m_birthTo = date(workers, "DateEdit2");
    {
        const int r = wg->rowCount();
        wg->addWidget(new QLabel(tr("Дата народження  з"), workers), r, 0);
        wg->addLayout(pair(workers, m_birthFrom, tr("по"), m_birthTo), r, 1);
    }
    m_sex = combo(workers, "ComboBox1", false, {QString(), tr("чоловіча"), tr("жіноча")});
    // the stored data words, whatever the interface's language
    m_sex->setItemData(1, QStringLiteral("чоловіча"));
    m_sex->setItemData(2, QStringLiteral("жіноча"));
    row(wg, tr("Стать"), m_sex);
    m_phone = edit(workers, "Edit2");
    row(wg, tr("Домашній тел."), m_phone);
    m_status = combo(workers, "ComboBox2", false);
    {
        TFormSelectViewStatus statuses(this);
        statuses.SetStaticList(m_status);
    }
    QToolButton* statusButton = FilterPickerButton(m_status, "SpeedButtonViewStatus", [this] { PickStatusInto(m_status, this); });
    row(wg, tr("Статус працівника"), m_status, statusButton);
    m_detailOn = new QCheckBox(tr("Додаткове вікно"), workers);
    m_detailOn->setObjectName(QStringLiteral("CheckBox2"));
    m_detailBox = combo(workers, "ComboBox4", false);
    {
        const int r = wg->rowCount();
        wg->addWidget(m_detailOn, r, 0);
        wg->addWidget(m_detailBox, r, 1);
    }
    m_month = combo(workers, "ComboBox15", false,
                    {QString(), tr("січень"), tr("лютий"), tr("березень"), tr("квітень"), tr("травень"), tr("червень"),
                     tr("липень"), tr("серпень"), tr("вересень"), tr("жовтень"), tr("листопад"), tr("грудень")});
    row(wg, tr("Місяць народження"), m_month);
    m_dayFrom = edit(workers, "Edit10", 2);
    m_dayTo = edit(workers, "Edit11", 2);
    for (QLineEdit* day : {m_dayFrom, m_dayTo}) {
        day->setValidator(new QIntValidator(1, 31, day));
        day->setMaximumWidth(day->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 16);
    }
    {
        const int r = wg->rowCount();
        wg->addWidget(new QLabel(tr("Число   з               по"), workers), r, 0);
        auto* line = new QHBoxLayout;
        line->addWidget(m_dayFrom);
        line->addWidget(m_dayTo);
        line->addStretch(1);
        wg->addLayout(line, r, 1);
    }
    wg->setColumnStretch(1, 1);
    left->addWidget(workers);

    // "Освіта"
    auto* education = new QGroupBox(tr("Освіта"), this);
    auto* eg = new QGridLayout(education);
    m_educationKind = combo(education, "ComboBox10", false, {QString(), QStringLiteral("медична"), QStringLiteral("немедична")});
    row(eg, tr("Вид освіти"), m_educationKind);
    m_baseLevel = combo(education, "ComboBox11", false, {QString(), tr("вища"), tr("середня спеціальна"), QStringLiteral("-")});
    row(eg, tr("Базовий рівень"), m_baseLevel);
    m_institute = edit(education, "Edit7");
    row(eg, tr("Навч. заклад"), m_institute);
    eg->setColumnStretch(1, 1);
    left->addWidget(education);
    left->addStretch(1);

    // "Посада"
    auto* post = new QGroupBox(tr("Посада"), this);
    auto* pg = new QGridLayout(post);
    m_staffPost = edit(post, "Edit8");
    row(pg, tr("Посада в штат.розк."), m_staffPost,
        FilterPickerButton(m_staffPost, "SpeedButton1", [this] { PickPostInto(m_staffPost, this); }));
    m_speciality = edit(post, "Edit9");
    row(pg, tr("Спеціальн. основна"), m_speciality,
        FilterPickerButton(m_speciality, "SpeedButton17", [this] { PickSpecialityInto(m_speciality, this); }));
    m_staffKind = combo(post, "ComboBox14", true,
                        filterDialogNames(QStringLiteral("select distinct nazva from dic_tip_prac order by nazva")));
    row(pg, tr("Тип персоналу"), m_staffKind);
    m_category = combo(post, "ComboBox12", true,
                       filterDialogNames(QStringLiteral("select nazva from dic_kateg order by prioritet")));
    row(pg, tr("Категорія"), m_category);
    m_termFrom = date(post, "DateEdit3");
    m_termTo = date(post, "DateEdit4");
    {
        const int r = pg->rowCount();
        pg->addWidget(new QLabel(tr("Категорія до:            з"), post), r, 0);
        pg->addLayout(pair(post, m_termFrom, tr("по"), m_termTo), r, 1);
    }
    m_subdivision = combo(post, "ComboBox3", true);
    row(pg, tr("Підрозділ"), m_subdivision);
    m_management = combo(post, "ComboBox16", false, {QString(), QStringLiteral("-"), QStringLiteral("керівник")});
    row(pg, tr("Керівний склад"), m_management);
    m_medType = combo(post, "ComboBox13", false);
    {
        TFormSelectViewMedPrac kinds(this);
        kinds.SetStaticList(m_medType);
        m_medType->setCurrentIndex(0);
    }
    row(pg, tr("Тип мед. персоналу"), m_medType,
        FilterPickerButton(m_medType, "SpeedButtonViewMedPrac", [this] { PickMedTypesInto(m_medType, this); }));
    pg->setColumnStretch(1, 1);
    right->addWidget(post);

    // "Мед. заклад"
    auto* inst = new QGroupBox(tr("Мед. заклад"), this);
    auto* ig = new QGridLayout(inst);
    m_region = combo(inst, "ComboBox5", false, filterDialogNames(QStringLiteral("select distinct nazva from dic_oblast order by nazva")));
    row(ig, tr("Область"), m_region);
    m_group = combo(inst, "ComboBox6", false, {QString()});
    row(ig, tr("Група"), m_group);
    m_territory = combo(inst, "ComboBox7", false, {QString()});
    row(ig, tr("Територія"), m_territory);
    m_group->setEnabled(false);
    m_territory->setEnabled(false);
    m_number = edit(inst, "Edit5");
    m_number->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9%_]*")), m_number));
    row(ig, tr("№ закладу"), m_number);
    m_fullName = edit(inst, "Edit6");
    row(ig, tr("Повна назва"), m_fullName);
    m_fullType = combo(inst, "ComboBox9", true,
                       filterDialogNames(QStringLiteral("select distinct nazva from dic_tip_zakladu order by nazva")));
    row(ig, tr("Тип закл. (повний)"), m_fullType,
        FilterPickerButton(m_fullType, "SpeedButton16", [this] { PickFullTypeInto(m_fullType, this); }));
    m_shortType = combo(inst, "ComboBox8", true,
                        filterDialogNames(QStringLiteral("select distinct nazva from dic_tip_ustan order by nazva")));
    row(ig, tr("Тип закл. (скороч.)"), m_shortType);
    ig->setColumnStretch(1, 1);
    right->addWidget(inst);
    right->addStretch(1);

    // the buttons: the filter's own two, then "Зберегти" and "Скасувати"
    auto* buttons = new QHBoxLayout;
    // none of them takes Enter: Enter moves on from field to field
    const auto button = [this](const QString& text, const QString& name, const QString& hint) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setToolTip(hint);
        b->setAutoDefault(false);
        return b;
    };
    auto* kill = button(tr("Скасувати фільтр"), QStringLiteral("SpeedButton8"), tr("Скасувати фільтр (F9)"));
    auto* filter = button(tr("Фільтр"), QStringLiteral("SpeedButton4"), tr("Фільтр (F12)"));
    auto* ok = button(tr("Зберегти"), QStringLiteral("bOk"), QStringLiteral("F2"));
    auto* cancel = button(tr("Скасувати"), QStringLiteral("bCancel"), QStringLiteral("Esc"));
    buttons->addWidget(kill);
    buttons->addWidget(filter);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    outer->addLayout(buttons);

    connect(kill, &QPushButton::clicked, this, [this] { KillFilter(); });
    connect(filter, &QPushButton::clicked, this, [this] { apply(); });
    connect(ok, &QPushButton::clicked, this, [this] { apply(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* f12 = new QAction(this);
    f12->setShortcut(Qt::Key_F12);
    f12->setShortcutContext(Qt::WindowShortcut);
    connect(f12, &QAction::triggered, this, [this] { apply(); });
    auto* f9 = new QAction(this);
    f9->setShortcut(Qt::Key_F9);
    f9->setShortcutContext(Qt::WindowShortcut);
    connect(f9, &QAction::triggered, this, [this] { KillFilter(); });
    addActions({f12, f9});

    connect(m_dayFrom, &QLineEdit::editingFinished, this, [this] { dayRule(); });
    connect(m_region, &QComboBox::currentIndexChanged, this, [this] { regionChanged(); });
    connect(m_group, &QComboBox::currentIndexChanged, this, [this] { groupChanged(); });
    // the detail panel's choice only while it is on: on with nothing chosen takes the first
    // item, off shows none
    connect(m_detailOn, &QCheckBox::toggled, this, [this](bool on) {
        m_detailBox->setEnabled(on);
        if (on && m_detailBox->currentIndex() < 0 && m_detailBox->count() > 0)
            m_detailBox->setCurrentIndex(0);
        else if (!on)
            m_detailBox->setCurrentIndex(-1);
    });
    m_detailBox->setEnabled(m_detailOn->isChecked());
}

void TFFilter::dayRule()
{
    // the last day of the range is never empty nor before the first: it takes the first day
    const QString from = m_dayFrom->text().trimmed();
    const QString to = m_dayTo->text().trimmed();
    if (!from.isEmpty() && (to.isEmpty() || to.toInt() < from.toInt()))
        m_dayTo->setText(from);
}

void TFFilter::apply()
{
    // a date typed wrong is told, the dialog stays
    const struct {
        TDateEdit* edit;
        QString caption;
    } dates[] = {{m_birthFrom, tr("Дата народження  з")}, {m_birthTo, tr("Дата народження  з") + QStringLiteral(" … ") + tr("по")},
                 {m_termFrom, tr("Категорія до:            з")},
                 {m_termTo, tr("Категорія до:            з") + QStringLiteral(" … ") + tr("по")}};
    for (const auto& d : dates)
        if (!AcceptTypedDate(d.edit, d.caption.simplified()))
            return;
    dayRule();
    accept();
}

void TFFilter::regionChanged()
{
    // The region chosen is the region of the program's current institution (its group waits for
    // a group to be chosen); it stays so whether the dialog is saved or not.
    if (!m_quiet) {
        TInstitutionKey& current = RegisterState::instance().CurrentInstitution;
        current.Region = -1;
        const QString name = m_region->currentText().trimmed();
        if (!name.isEmpty())
            current.Region = filterDialogId(QStringLiteral("select dic_oblast_id from dic_oblast where nazva = :name"),
                                            {{QStringLiteral("name"), name}});
    }
    // a region narrows the groups to its own; the territories wait for a group
    {
        const QSignalBlocker quiet(m_group);
        m_group->clear();
        m_group->addItem(QString());
        m_group->setEnabled(false);
    }
    groupChanged();
    const QString region = m_region->currentText().trimmed();
    if (region.isEmpty())
        return;
    const QStringList groups = filterDialogNames(
        QStringLiteral("select g.nazva from dic_gruppa g join dic_oblast o on o.dic_oblast_id = g.dic_oblast_id "
                       "where o.nazva = :region order by g.nazva"),
        {{QStringLiteral("region"), region}});
    const QSignalBlocker quiet(m_group);
    m_group->clear();
    m_group->addItems(groups);
    m_group->setEnabled(true);
}

void TFFilter::groupChanged()
{
    // the group chosen is the group of the current institution, as the region is
    if (!m_quiet) {
        TInstitutionKey& current = RegisterState::instance().CurrentInstitution;
        current.Group = -1;
        const QString group = m_group->isEnabled() ? m_group->currentText().trimmed() : QString();
        if (!group.isEmpty() && current.Region >= 0)
            current.Group = filterDialogId(QStringLiteral("select dic_gruppa_id from dic_gruppa where dic_oblast_id = :region "
                                                          "and nazva = :name"),
                                           {{QStringLiteral("region"), current.Region}, {QStringLiteral("name"), group}});
    }
    {
        const QSignalBlocker quiet(m_territory);
        m_territory->clear();
        m_territory->addItem(QString());
        m_territory->setEnabled(false);
    }
    const QString region = m_region->currentText().trimmed();
    const QString group = m_group->currentText().trimmed();
    if (region.isEmpty() || group.isEmpty())
        return;
    const QStringList territories = filterDialogNames(
        QStringLiteral("select t.nazva from dic_territoriy t join dic_gruppa g on g.dic_oblast_id = t.dic_oblast_id and "
                       "g.dic_gruppa_id = t.dic_gruppa_id join dic_oblast o on o.dic_oblast_id = t.dic_oblast_id "
                       "where o.nazva = :region and g.nazva = :grp order by t.nazva"),
        {{QStringLiteral("region"), region}, {QStringLiteral("grp"), group}});
    const QSignalBlocker quiet(m_territory);
    m_territory->clear();
    m_territory->addItems(territories);
    m_territory->setEnabled(true);
}

void TFFilter::KillFilter()
{
    // emptying the conditions leaves the current institution alone
    const QScopedValueRollback<bool> quiet(m_quiet, true);
    for (QLineEdit* e : {static_cast<QLineEdit*>(m_birthFrom), static_cast<QLineEdit*>(m_birthTo),
                         static_cast<QLineEdit*>(m_termFrom), static_cast<QLineEdit*>(m_termTo), m_surname, m_phone,
                         m_tabNumber, m_institute, m_staffPost, m_speciality, m_dayFrom, m_dayTo, m_number, m_fullName})
        e->clear();
    for (QComboBox* c : {m_subdivision, m_educationKind, m_category, m_staffKind, m_management, m_shortType, m_fullType})
        filterBoxEmptyText(c);
    // every kind of medical staff (the list's first item)
    m_medType->setCurrentIndex(m_medType->count() > 0 ? 0 : -1);
    for (QComboBox* c : {m_sex, m_status, m_baseLevel, m_region, m_month})
        c->setCurrentIndex(c->count() > 0 ? 0 : -1);
    regionChanged();
}

void TFFilter::SetFilter(const TWorkerListFilter& f)
{
    // the register's own conditions coming in are no choice of the user's
    const QScopedValueRollback<bool> quiet(m_quiet, true);
    m_filter = f;
    m_month->setCurrentIndex(std::clamp(f.birthMonth, 0, 12));
    m_dayFrom->setText(f.birthDayFrom > 0 ? QString::number(f.birthDayFrom) : QString());
    m_dayTo->setText(f.birthDayTo > 0 ? QString::number(f.birthDayTo) : QString());
    filterBoxShowText(m_management, f.managementStaff);
    // the region's groups, the group's territories
    filterBoxShowText(m_region, f.regionName.trimmed());
    regionChanged();
    if (!f.groupName.trimmed().isEmpty() && m_group->isEnabled()) {
        filterBoxShowText(m_group, f.groupName.trimmed());
        groupChanged();
        if (!f.territoryName.trimmed().isEmpty() && m_territory->isEnabled())
            filterBoxShowText(m_territory, f.territoryName.trimmed());
    }
    m_number->setText(f.institutionNumber);
    filterBoxShowText(m_fullType, f.fullType);
    m_fullName->setText(f.fullName);
    filterBoxShowText(m_shortType, f.shortType);
}

TWorkerListFilter TFFilter::Filter() const
{
    TWorkerListFilter f = m_filter;
    f.birthMonth = std::max(0, m_month->currentIndex());
    f.birthDayFrom = m_dayFrom->text().trimmed().toInt();
    f.birthDayTo = m_dayTo->text().trimmed().toInt();
    f.managementStaff = m_management->currentText();
    f.regionName = m_region->currentText();
    f.groupName = m_group->isEnabled() ? m_group->currentText() : QString();
    f.territoryName = m_territory->isEnabled() ? m_territory->currentText() : QString();
    f.institutionNumber = m_number->text();
    f.fullType = m_fullType->currentText();
    f.fullName = m_fullName->text();
    f.shortType = m_shortType->currentText();
    return f;
}

void TFFilter::keyPressEvent(QKeyEvent* e)
{
    // F2 saves only without Shift, Ctrl or Alt
    if (e->key() == Qt::Key_F2 && (e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        e->accept();
        return;
    }
    TFParentEd::keyPressEvent(e);
}

} // namespace vc::personnel

#include "moc_FilterDialog.cpp"
