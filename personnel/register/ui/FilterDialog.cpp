#include "personnel/register/ui/FilterDialog.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/objects/DefaultTransaction.h"
#include "shell/widgets/DateEdit.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vc::personnel {

namespace {

QStringList namesOf(const QString& sql)
{
    db::Database& database = requireMainConnection();
    db::Transaction tr(database, db::TransactionParams::readOnly());
    db::Query q(database, tr);
    q.prepare(sql);
    tr.start();
    q.execute();
    QStringList out{QString()};
    while (q.next())
        out << q.value(0).toString();
    tr.commit();
    return out;
}

QComboBox* namesBox(QWidget* parent, const char* name, const QString& sql)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setEditable(true);
    c->addItems(namesOf(sql));
    return c;
}

} // namespace

TFFilter::TFFilter(QWidget* parent) : TFParentEd(parent)
{
    setObjectName(QStringLiteral("TFFilter"));
    setWindowTitle(tr("Фільтр-умови"));
    setModal(true);
    auto* outer = new QVBoxLayout(this);

    auto* workers = new QGroupBox(tr("Кадри"), this);
    auto* wf = new QFormLayout(workers);
    m_month = new QComboBox(workers);
    m_month->setObjectName(QStringLiteral("ComboBox15"));
    m_month->addItems({QString(), tr("січень"), tr("лютий"), tr("березень"), tr("квітень"), tr("травень"), tr("червень"),
                       tr("липень"), tr("серпень"), tr("вересень"), tr("жовтень"), tr("листопад"), tr("грудень")});
    wf->addRow(tr("Місяць народження"), m_month);
    auto day = [&](const char* name) {
        auto* e = new QLineEdit(workers);
        e->setObjectName(QLatin1String(name));
        e->setMaxLength(2);
        e->setValidator(new QIntValidator(1, 31, e));
        return e;
    };
    m_dayFrom = day("Edit10");
    m_dayTo = day("Edit11");
    auto* days = new QHBoxLayout;
    days->addWidget(m_dayFrom);
    days->addWidget(m_dayTo);
    wf->addRow(tr("Число   з               по"), days);
    m_management = namesBox(workers, "ComboBox16",
                            QStringLiteral("select distinct k_sklad from reg_kadr_rabota where k_sklad is not null order by 1"));
    wf->addRow(tr("Керівний склад"), m_management);
    outer->addWidget(workers);

    // The post conditions of the register's panel, edited here as well and handed back to it.
    auto* post = new QGroupBox(tr("Посада"), this);
    auto* pf = new QFormLayout(post);
    m_staffPost = new QLineEdit(post);
    m_staffPost->setObjectName(QStringLiteral("Edit8"));
    m_staffPost->setMaxLength(140);
    m_speciality = new QLineEdit(post);
    m_speciality->setObjectName(QStringLiteral("Edit9"));
    m_speciality->setMaxLength(140);
    m_termFrom = new TDateEdit(post);
    m_termFrom->setObjectName(QStringLiteral("DateEdit3"));
    m_termTo = new TDateEdit(post);
    m_termTo->setObjectName(QStringLiteral("DateEdit4"));
    auto* term = new QHBoxLayout;
    term->addWidget(m_termFrom);
    term->addWidget(new QLabel(tr("по"), post));
    term->addWidget(m_termTo);
    pf->addRow(tr("Посада в штат.розк."), m_staffPost);
    pf->addRow(tr("Спеціальн. основна"), m_speciality);
    pf->addRow(tr("Категорія до:            з"), term);
    outer->addWidget(post);

    auto* inst = new QGroupBox(tr("Мед. заклади"), this);
    auto* inf = new QFormLayout(inst);
    m_region = namesBox(inst, "ComboBox5", QStringLiteral("select distinct nazva from dic_oblast order by nazva"));
    m_group = namesBox(inst, "ComboBox6", QStringLiteral("select distinct nazva from dic_gruppa order by nazva"));
    m_territory = namesBox(inst, "ComboBox7", QStringLiteral("select distinct nazva from dic_territoriy order by nazva"));
    m_number = new QLineEdit(inst);
    m_number->setObjectName(QStringLiteral("Edit5"));
    m_fullType = namesBox(inst, "ComboBox9", QStringLiteral("select distinct nazva from dic_tip_zakladu order by nazva"));
    m_fullName = new QLineEdit(inst);
    m_fullName->setObjectName(QStringLiteral("Edit6"));
    m_shortType = namesBox(inst, "ComboBox8", QStringLiteral("select distinct nazva from dic_tip_ustan order by nazva"));
    inf->addRow(tr("Область"), m_region);
    inf->addRow(tr("Група"), m_group);
    inf->addRow(tr("Територія"), m_territory);
    inf->addRow(tr("№ закладу"), m_number);
    inf->addRow(tr("Тип (повний)"), m_fullType);
    inf->addRow(tr("Повна назва"), m_fullName);
    inf->addRow(tr("Тип (скорочений)"), m_shortType);
    outer->addWidget(inst);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("Зберегти"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("bOk"));
    QPushButton* cancel = buttons->addButton(tr("Скасувати"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("bCancel"));
    // the last day of the range is never empty nor before the first: it takes the first day
    const auto dayRule = [this] {
        const QString from = m_dayFrom->text().trimmed();
        const QString to = m_dayTo->text().trimmed();
        if (!from.isEmpty() && (to.isEmpty() || to.toInt() < from.toInt()))
            m_dayTo->setText(from);
    };
    connect(m_dayFrom, &QLineEdit::editingFinished, this, dayRule);
    connect(buttons, &QDialogButtonBox::accepted, this, [this, dayRule] {
        // a date typed wrong is told, the dialog stays
        for (TDateEdit* d : {m_termFrom, m_termTo})
            if (!AcceptTypedDate(d))
                return;
        dayRule();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    outer->addWidget(buttons);
}

void TFFilter::SetFilter(const TWorkerListFilter& f)
{
    m_filter = f;
    m_month->setCurrentIndex(std::clamp(f.birthMonth, 0, 12));
    m_dayFrom->setText(f.birthDayFrom > 0 ? QString::number(f.birthDayFrom) : QString());
    m_dayTo->setText(f.birthDayTo > 0 ? QString::number(f.birthDayTo) : QString());
    m_management->setEditText(f.managementStaff);
    m_staffPost->setText(f.staffPost);
    m_speciality->setText(f.speciality);
    m_termFrom->setDate(f.termFrom);
    m_termTo->setDate(f.termTo);
    m_region->setEditText(f.regionName);
    m_group->setEditText(f.groupName);
    m_territory->setEditText(f.territoryName);
    m_number->setText(f.institutionNumber);
    m_fullType->setEditText(f.fullType);
    m_fullName->setText(f.fullName);
    m_shortType->setEditText(f.shortType);
}

TWorkerListFilter TFFilter::Filter() const
{
    TWorkerListFilter f = m_filter;
    f.birthMonth = m_month->currentIndex();
    f.birthDayFrom = m_dayFrom->text().trimmed().toInt();
    f.birthDayTo = m_dayTo->text().trimmed().toInt();
    f.managementStaff = m_management->currentText();
    f.staffPost = m_staffPost->text();
    f.speciality = m_speciality->text();
    f.termFrom = m_termFrom->date();
    f.termTo = m_termTo->date();
    f.regionName = m_region->currentText();
    f.groupName = m_group->currentText();
    f.territoryName = m_territory->currentText();
    f.institutionNumber = m_number->text();
    f.fullType = m_fullType->currentText();
    f.fullName = m_fullName->text();
    f.shortType = m_shortType->currentText();
    return f;
}

} // namespace vc::personnel

#include "moc_FilterDialog.cpp"
