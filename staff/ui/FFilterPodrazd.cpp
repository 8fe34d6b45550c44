#include "staff/ui/FFilterPodrazd.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/objects/CustomObject.h"
#include "core/rules/GridRules.h"
#include "core/state/RegisterState.h"
#include "dictionaries/ui/Pickers.h"
#include "shell/errors/ExceptionHandler.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vc::staff {

namespace {

void setItems(QComboBox* box, const QStringList& names)
{
    const QSignalBlocker b(box);
    box->clear();
    box->addItem(QString());
    box->addItems(names);
}

void setText(QComboBox* box, const QString& text)
{
    const QSignalBlocker b(box);
    if (box->isEditable()) {
        box->setEditText(text);
        return;
    }
    if (!text.isEmpty() && box->findText(text) < 0)
        box->addItem(text);
    box->setCurrentIndex(std::max(0, box->findText(text)));
}

} // namespace

QStringList DictionaryNames(const QString& sql, const QVariantMap& params)
{
    QStringList out;
    for (const QString& n : ReadComboItems(sql, QStringLiteral("NAZVA"), params).value_or(QStringList()))
        if (!n.isEmpty() && !out.contains(n))
            out << n;
    return out;
}

TFFilterPodrazd::TFFilterPodrazd(db::Database& database, QWidget* parent) : TFParentEd(parent), m_db(database)
{
    setObjectName(QStringLiteral("TFFilterPodrazd"));
    setWindowTitle(tr("Фільтр-умови"));
    setModal(true);
    auto* outer = new QVBoxLayout(this);
    const auto grid = [&](const QString& caption, const char* name) {
        auto* box = new QGroupBox(caption, this);
        box->setObjectName(QLatin1String(name));
        outer->addWidget(box);
        auto* g = new QGridLayout(box);
        g->setVerticalSpacing(3);
        return g;
    };
    const auto edit = [&](QGridLayout* g, int row, int col, const char* name, const QString& caption) {
        g->addWidget(new QLabel(caption, this), row, col);
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setMaxLength(140);
        e->setMinimumWidth(220);
        g->addWidget(e, row, col + 1);
        e->installEventFilter(this);
        return e;
    };
    const auto combo = [&](QGridLayout* g, int row, int col, const char* name, const QString& caption,
                           const QStringList& items, bool editable) {
        g->addWidget(new QLabel(caption, this), row, col);
        auto* c = new QComboBox(this);
        c->setObjectName(QLatin1String(name));
        c->setEditable(editable);
        c->addItems(items);
        c->setMinimumWidth(220);
        g->addWidget(c, row, col + 1);
        c->installEventFilter(this);
        return c;
    };
    const auto range = [&](QGridLayout* g, int row, int col, const QString& caption, const char* from, const char* to,
                           int low, int high, QSpinBox** a, QSpinBox** b) {
        g->addWidget(new QLabel(caption, this), row, col);
        auto* h = new QHBoxLayout;
        *a = new QSpinBox(this);
        (*a)->setObjectName(QLatin1String(from));
        (*a)->setRange(low, high);
        *b = new QSpinBox(this);
        (*b)->setObjectName(QLatin1String(to));
        (*b)->setRange(low, high);
        h->addWidget(new QLabel(tr("з"), this));
        h->addWidget(*a, 1);
        h->addWidget(new QLabel(tr("по"), this));
        h->addWidget(*b, 1);
        g->addLayout(h, row, col + 1);
    };

    QGridLayout* s = grid(tr(" Штатний розпис "), "GroupBoxShtat");
    range(s, 0, 0, tr("№ рядка"), "RxSpinEdit1", "RxSpinEdit2", 0, 99999999, &m_rowFrom, &m_rowTo);
    m_post = edit(s, 1, 0, "Edit3", tr("Назва пос. з класиф."));
    m_staffPost = edit(s, 2, 0, "Edit1", tr("Назва пос. в шт.розк."));
    m_speciality = edit(s, 3, 0, "Edit4", tr("Спеціальність"));
    m_medTypes = combo(s, 4, 0, "ComboBox3", tr("Тип мед. персоналу"), {}, false);
    m_staffKind = combo(s, 0, 2, "ComboBox5", tr("Тип персоналу"), {}, true);
    m_managing = combo(s, 1, 2, "ComboBox_16", tr("Керівний склад"), {QString(), QStringLiteral("-"), QStringLiteral("керівник")},
                       false);
    m_financing = combo(s, 2, 2, "ComboBox_17", tr("Бюджет/госпрозрах."),
                        {QString(), QStringLiteral("бюджет"), QStringLiteral("госпрозрахунок")}, false);
    range(s, 3, 2, tr("Тарифний розряд"), "RxSpinEdit3", "RxSpinEdit4", 1, 25, &m_gradeFrom, &m_gradeTo);
    m_kind = combo(s, 4, 2, "ComboBox1", tr("Показувати"),
                   {tr("діючі рядки"), tr("рядки, які закінчили дію"), tr("рядки, в яких були зміни"), tr("всі рядки"),
                    tr("рядки, в яких є вільні ставки"), tr("рядки з тимчасово вільними ставками "),
                    tr("рядки, на які розподілено інтернів")},
                   false);

    QGridLayout* p = grid(tr(" Підрозділ "), "GroupBoxPodr");
    m_subNumber = edit(p, 0, 0, "Edit2", tr("№ підрозділу"));
    m_subNumber->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), m_subNumber));
    m_subName = edit(p, 1, 0, "Edit5", tr("Назва"));
    m_stPol = combo(p, 0, 2, "ComboBox4", tr("Стац/Пол/Дез"),
                    {QString(), tr("стаціонар"), tr("поліклініка"), tr("відділ проф.дезинфекції (для СЕС)"), QStringLiteral("-")},
                    false);
    m_budHoz = combo(p, 1, 2, "ComboBox6", tr("Бюджет/Госпрозрах."), {QString(), tr("бюджет"), tr("госпрозрахунок")}, false);
    m_subType = combo(p, 2, 2, "ComboBox7", tr("Тип підрозділу"), {}, true);

    QGridLayout* u = grid(tr(" Мед. заклад "), "GroupBoxUstan");
    m_region = combo(u, 0, 0, "ComboBox8", tr("Область"), {}, false);
    m_group = combo(u, 1, 0, "ComboBox9", tr("Група"), {}, false);
    m_territory = combo(u, 2, 0, "ComboBox10", tr("Територія"), {}, false);
    m_number = edit(u, 3, 0, "Edit7", tr("№ закладу"));
    m_number->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9%_]*")), m_number));
    m_fullName = edit(u, 0, 2, "Edit8", tr("Повна назва"));
    m_fullType = combo(u, 1, 2, "ComboBox11", tr("Тип закл. (повний)"), {}, true);
    m_shortType = combo(u, 2, 2, "ComboBox12", tr("Тип закл. (скороч.)"), {}, true);
    m_group->setEnabled(false);
    m_territory->setEnabled(false);

    fillOnce(m_medTypes, QStringLiteral("select nazva from dic_med_prac order by prioritet, dic_med_prac_id"));
    fillOnce(m_staffKind, QStringLiteral("select distinct nazva from dic_tip_prac order by nazva"));
    fillOnce(m_subType, QStringLiteral("select distinct nazva from dic_tip_podrazd order by nazva"));
    fillOnce(m_region, QStringLiteral("select nazva from dic_oblast order by nazva"));
    fillOnce(m_fullType, QStringLiteral("select distinct nazva from dic_tip_zakladu order by nazva"));
    fillOnce(m_shortType, QStringLiteral("select distinct nazva from dic_tip_ustan order by nazva"));
    connect(m_region, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            RunGuarded(this, [this] { regionChosen(); });
    });
    connect(m_group, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            RunGuarded(this, [this] { groupChosen(); });
    });

    auto* bar = new QHBoxLayout;
    auto* clear = new QPushButton(tr("Скасувати фільтр (F9)"), this);
    clear->setObjectName(QStringLiteral("bClear"));
    auto* filter = new QPushButton(tr("Фільтр (F12)"), this);
    filter->setObjectName(QStringLiteral("bFilter"));
    auto* save = new QPushButton(tr("Зберегти"), this);
    save->setObjectName(QStringLiteral("bOk"));
    auto* cancel = new QPushButton(tr("Скасувати"), this);
    cancel->setObjectName(QStringLiteral("bCancel"));
    bar->addWidget(clear);
    bar->addStretch(1);
    bar->addWidget(filter);
    bar->addWidget(save);
    bar->addWidget(cancel);
    outer->addLayout(bar);
    connect(clear, &QPushButton::clicked, this, [this] { ClearConditions(); });
    connect(filter, &QPushButton::clicked, this, &QDialog::accept);
    connect(save, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    for (auto* w : {m_rowFrom, m_rowTo, m_gradeFrom, m_gradeTo})
        w->installEventFilter(this);
}

void TFFilterPodrazd::fillOnce(QComboBox* box, const QString& sql) { setItems(box, DictionaryNames(sql)); }

void TFFilterPodrazd::SetValues(const TStaffFilterValues& v)
{
    m_rowFrom->setValue(v.rowFrom);
    m_rowTo->setValue(v.rowTo);
    m_post->setText(v.post);
    m_staffPost->setText(v.staffPost);
    m_speciality->setText(v.speciality);
    setText(m_medTypes, v.medTypes);
    setText(m_staffKind, v.staffKind);
    setText(m_managing, v.managing);
    setText(m_financing, v.financing);
    m_gradeFrom->setValue(v.gradeFrom);
    m_gradeTo->setValue(v.gradeTo);
    m_kind->setCurrentIndex(std::clamp(v.kind, 0, m_kind->count() - 1));
    m_subNumber->setText(v.subdivisionNumber);
    m_subName->setText(v.subdivisionName);
    m_stPol->setCurrentIndex(std::clamp(v.stPol, 0, m_stPol->count() - 1));
    m_budHoz->setCurrentIndex(std::clamp(v.budHoz, 0, m_budHoz->count() - 1));
    setText(m_subType, v.subdivisionType);
    m_number->setText(v.number);
    m_fullName->setText(v.fullName);
    setText(m_fullType, v.fullType);
    setText(m_shortType, v.shortType);
    // the region's groups and the group's territories follow, without touching the current institution
    m_filling = true;
    struct Restore {
        bool& flag;
        ~Restore() { flag = false; }
    } restore{m_filling};
    m_region->setCurrentIndex(std::max(0, m_region->findText(v.region.trimmed())));
    const QString region = m_region->currentText();
    m_group->setEnabled(!region.isEmpty());
    if (!region.isEmpty()) {
        const SqlCondition groups = GroupNamesQuery(region);
        setItems(m_group, DictionaryNames(groups.text, groups.params));
    }
    m_group->setCurrentIndex(std::max(0, m_group->findText(v.group.trimmed())));
    const QString group = m_group->currentText();
    m_territory->setEnabled(!group.isEmpty());
    if (!group.isEmpty()) {
        const SqlCondition territories = TerritoryNamesQuery(region, group);
        setItems(m_territory, DictionaryNames(territories.text, territories.params));
    }
    m_territory->setCurrentIndex(std::max(0, m_territory->findText(v.territory.trimmed())));
}

TStaffFilterValues TFFilterPodrazd::Values() const
{
    return TStaffFilterControls{m_rowFrom,   m_rowTo,    m_gradeFrom, m_gradeTo, m_post,      m_staffPost, m_speciality,
                                m_staffKind, m_medTypes, m_managing,  m_financing, m_kind,   m_subNumber, m_subName,
                                m_subType,   m_stPol,    m_budHoz,    m_region,  m_group,     m_territory, m_number,
                                m_fullName,  m_fullType, m_shortType}
        .Values();
}

void TFFilterPodrazd::ClearConditions()
{
    m_kind->setCurrentIndex(0);
    m_rowFrom->setValue(0);
    m_rowTo->setValue(99999999);
    for (QLineEdit* e : {m_post, m_staffPost, m_speciality, m_subNumber, m_subName, m_number, m_fullName})
        e->clear();
    for (QComboBox* c : {m_staffKind, m_managing, m_medTypes, m_subType, m_fullType, m_shortType})
        setText(c, QString());
    for (QComboBox* c : {m_stPol, m_budHoz})
        c->setCurrentIndex(-1);
    m_region->setCurrentIndex(0);
    m_group->setCurrentIndex(0);
    m_territory->setCurrentIndex(0);
    m_group->setEnabled(false);
    m_territory->setEnabled(false);
}

void TFFilterPodrazd::regionChosen()
{
    TInstitutionKey& current = RegisterState::instance().CurrentInstitution;
    {
        const QSignalBlocker g(m_group), t(m_territory);
        m_group->setCurrentIndex(0);
        m_territory->setCurrentIndex(0);
    }
    m_group->setEnabled(false);
    m_territory->setEnabled(false);
    // the group box is back on its empty item: no group is chosen either
    current.Region = -1;
    current.Group = -1;
    const QString region = m_region->currentText().trimmed();
    if (region.isEmpty())
        return;
    const QVariant id = TCustomObject::GetValue(QStringLiteral("DIC_OBLAST_ID"),
                                                QStringLiteral("select dic_oblast_id from dic_oblast where nazva = :n"),
                                                {{QStringLiteral("n"), region}});
    if (id.isNull())
        return;
    current.Region = id.toInt();
    setItems(m_group, DictionaryNames(QStringLiteral("select nazva from dic_gruppa where dic_oblast_id = :r order by nazva"),
                                 {{QStringLiteral("r"), current.Region}}));
    m_group->setEnabled(true);
}

void TFFilterPodrazd::groupChosen()
{
    TInstitutionKey& current = RegisterState::instance().CurrentInstitution;
    {
        const QSignalBlocker t(m_territory);
        m_territory->setCurrentIndex(0);
    }
    m_territory->setEnabled(false);
    current.Group = -1;
    const QString group = m_group->currentText().trimmed();
    if (group.isEmpty() || current.Region < 0)
        return;
    const QVariant id = TCustomObject::GetValue(
        QStringLiteral("DIC_GRUPPA_ID"), QStringLiteral("select dic_gruppa_id from dic_gruppa where dic_oblast_id = :r and nazva = :n"),
        {{QStringLiteral("r"), current.Region}, {QStringLiteral("n"), group}});
    if (id.isNull())
        return;
    current.Group = id.toInt();
    setItems(m_territory,
             DictionaryNames(QStringLiteral("select nazva from dic_territoriy where dic_oblast_id = :r and dic_gruppa_id = :g "
                                             "order by nazva"),
                        {{QStringLiteral("r"), current.Region}, {QStringLiteral("g"), current.Group}}));
    m_territory->setEnabled(true);
}

void TFFilterPodrazd::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_F2:
    case Qt::Key_F12:
        accept();
        return;
    case Qt::Key_F9:
        ClearConditions();
        return;
    default:
        TFParentEd::keyPressEvent(e);
    }
}

bool TFFilterPodrazd::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_F1 && (k->modifiers() & Qt::ControlModifier)) {
            if (watched == m_post || watched == m_staffPost) {
                auto* edit = static_cast<QLineEdit*>(watched);
                RunGuarded(this, [this, edit] {
                    const dictionaries::TPostChoice c = dictionaries::PickPost(this, -1, edit->text().trimmed());
                    if (c.chosen)
                        edit->setText(c.postName);
                });
                return true;
            }
            if (watched == m_speciality) {
                RunGuarded(this, [this] {
                    const TPickResult r = dictionaries::PickSpeciality(this, m_speciality->text().trimmed());
                    if (r.chosen)
                        m_speciality->setText(r.name);
                });
                return true;
            }
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return TFParentEd::eventFilter(watched, e);
}

} // namespace vc::staff

#include "moc_FFilterPodrazd.cpp"
