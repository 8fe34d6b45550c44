#include "reports/ui/ReportConditionPanel.h"

#include "core/connection/MainConnection.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "institutions/podrazd/SubdivisionUtil.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/widgets/SelectViewDialogs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vc::stat {

namespace {

QStringList dictionaryNames(const QString& sql)
{
    QStringList names{QString()};
    db::Database* database = mainConnection();
    if (!database || !database->isAttached())
        return names;
    db::RunInTransaction(*database, [&](db::Transaction& tr) {
        db::Query q(*database, tr);
        q.prepare(sql);
        q.execute();
        while (q.next())
            names << q.value(0).toString().trimmed();
        q.close();
    }, db::TransactionParams::readOnly());
    return names;
}

} // namespace

QString TReportConditionPanel::DefaultStatuses()
{
    return QStringLiteral("основні працівники, тимч. відсутні працівники, працюючі декретниці");
}

TReportConditionPanel::TReportConditionPanel(QWidget* parent) : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    const auto box = [&](int row, const QString& caption, const char* name, QComboBox*& combo, QList<QWidget*>& parts,
                         bool editable) -> QPushButton* {
        auto* label = new QLabel(caption);
        combo = new QComboBox;
        combo->setObjectName(QLatin1String(name));
        combo->setEditable(editable);
        if (editable)
            combo->lineEdit()->setReadOnly(true);
        label->setBuddy(combo);
        grid->addWidget(label, row, 0);
        grid->addWidget(combo, row, 1);
        parts << label << combo;
        if (!editable)
            return nullptr;
        auto* pick = new QPushButton(QStringLiteral("..."));
        pick->setToolTip(tr("Вибрати (Ctrl+F1)"));
        grid->addWidget(pick, row, 2);
        parts << pick;
        return pick;
    };
    QPushButton* statusPick = box(0, tr("Статус працівника"), "bWorkerStatus", m_status, m_statusParts, true);
    statusPick->setObjectName(QStringLiteral("sbWorkerStatusSelect"));
    QPushButton* staffPick = box(1, tr("Тип мед. перс."), "bWorkerMedType", m_staff, m_staffParts, true);
    staffPick->setObjectName(QStringLiteral("sbWorkerMedTypeSelect"));
    box(2, tr("Бюджет/госпрозрах."), "bAccountingType", m_budget, m_budgetParts, false);
    {
        auto* label = new QLabel(tr("Підрозділ"));
        m_subdivisionName = new QLineEdit;
        m_subdivisionName->setObjectName(QStringLiteral("eSubdivision"));
        m_subdivisionName->setReadOnly(true);
        label->setBuddy(m_subdivisionName);
        m_subdivisionPick = new QPushButton(QStringLiteral("..."));
        m_subdivisionPick->setObjectName(QStringLiteral("sbSubdivision"));
        m_subdivisionPick->setToolTip(tr("Вибрати (Ctrl+F1)"));
        auto* clear = new QPushButton(QStringLiteral("x"));
        clear->setObjectName(QStringLiteral("sbSubdivisionClear"));
        clear->setToolTip(tr("Скинути"));
        grid->addWidget(label, 3, 0);
        grid->addWidget(m_subdivisionName, 3, 1);
        grid->addWidget(m_subdivisionPick, 3, 2);
        grid->addWidget(clear, 3, 3);
        m_subdivisionParts << label << m_subdivisionName << m_subdivisionPick << clear;
        connect(m_subdivisionPick, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { pickSubdivision(); }); });
        connect(clear, &QPushButton::clicked, this, [this] { SetSubdivision(-1, {}, {}); });
        m_subdivisionPick->setEnabled(false);
    }
    grid->setColumnStretch(1, 1);
    RunGuarded(this, [&] {
        m_status->addItems(dictionaryNames(QStringLiteral("select distinct nazva3 nazva from DIC_STAN_ZAPISI order by nazva")));
        m_staff->addItems(
            dictionaryNames(QStringLiteral("select nazva from dic_med_prac group by nazva order by min(prioritet), min(dic_med_prac_id)")));
    });
    m_status->setEditText(DefaultStatuses());
    m_staff->setEditText(tr("всі"));
    m_budget->addItems({QString(), tr("бюджет"), tr("госпрозрахунок")});
    connect(statusPick, &QPushButton::clicked, this, [this] { pickStatuses(); });
    connect(staffPick, &QPushButton::clicked, this, [this] { pickStaffTypes(); });
}

void TReportConditionPanel::SetInstitution(const TInstitutionKey& key)
{
    if (key != m_institution)
        SetSubdivision(-1, {}, {});
    m_institution = key;
    m_subdivisionPick->setEnabled(key.Region > 0 && key.Institution >= 0);
}

void TReportConditionPanel::SetSubdivision(int id, const QString& name, const QString& priority)
{
    m_subdivision = id;
    m_priority = priority.trimmed();
    m_subdivisionName->setText(id >= 0 ? name : QString());
}

void TReportConditionPanel::pickSubdivision()
{
    if (m_institution.Region <= 0 || m_institution.Institution < 0)
        return;
    TSubdivisionKey key{m_institution, m_subdivision >= 0 ? m_subdivision : 0};
    if (!TSubdivisionUtil::Select(key, window()))
        return;
    db::Database* database = mainConnection();
    if (!database)
        return;
    QString name, priority;
    db::RunInTransaction(*database, [&](db::Transaction& tr) {
        db::Query q(*database, tr);
        q.prepare(QStringLiteral("select nazva, prioritet from dic_podrazd where dic_oblast_id = :r and gruppa = :g and territoriy = :t "
                                 "and nom_ustan = :u and dic_podrazd_id = :id"));
        q.setParams({{QStringLiteral("r"), key.Institution.Region}, {QStringLiteral("g"), key.Institution.Group},
                     {QStringLiteral("t"), key.Institution.Territory}, {QStringLiteral("u"), key.Institution.Institution},
                     {QStringLiteral("id"), key.Subdivision}});
        q.execute();
        if (q.next()) {
            name = q.value(0).toString().trimmed();
            priority = q.value(1).toString().trimmed();
        }
        q.close();
    }, db::TransactionParams::readOnly());
    SetSubdivision(key.Subdivision, name, priority);
}

void TReportConditionPanel::ShowParts(bool statuses, bool staffTypes, bool budget, bool subdivision)
{
    for (QWidget* w : m_subdivisionParts)
        w->setVisible(subdivision);
    for (QWidget* w : m_statusParts)
        w->setVisible(statuses);
    for (QWidget* w : m_staffParts)
        w->setVisible(staffTypes);
    for (QWidget* w : m_budgetParts)
        w->setVisible(budget);
}

QString TReportConditionPanel::Condition(QVariantMap& params) const
{
    QString c;
    if (!m_status->isHidden()) {
        const QString s = TFormSelectViewStatus::Condition(m_status->currentText(), QStringLiteral("dic_stan_zapisi_id"), QStringLiteral("p"));
        if (!s.isEmpty())
            c += QStringLiteral(" and ") + s;
    } else {
        c += QStringLiteral(" and p.dic_stan_zapisi_id in (0, 4, 6)");
    }
    if (!m_staff->isHidden()) {
        const QString s = TFormSelectViewMedPrac::Condition(m_staff->currentText(), QStringLiteral("dic_med_prac_id2"), QStringLiteral("p"));
        if (!s.isEmpty())
            c += QStringLiteral(" and ") + s;
    }
    if (!m_subdivisionName->isHidden() && m_subdivision >= 0) {
        // the subdivision and those below it by the priority code (a subdivision without a code:
        // itself alone)
        c += QStringLiteral(" and (sd.dic_podrazd_id = :subdivision_id");
        if (!m_priority.isEmpty()) {
            c += QStringLiteral(" or sd.dic_podrazd_id in (select dp.dic_podrazd_id from dic_podrazd dp where dp.dic_oblast_id = "
                                "sd.dic_oblast_id and dp.gruppa = sd.gruppa and dp.territoriy = sd.territoriy and dp.nom_ustan = "
                                "sd.nom_ustan and dp.prioritet starting with :subdivision_code)");
            params.insert(QStringLiteral("subdivision_code"), m_priority + QLatin1Char('.'));
        }
        c += QLatin1Char(')');
        params.insert(QStringLiteral("subdivision_id"), m_subdivision);
    }
    if (!m_budget->isHidden() && m_budget->currentIndex() > 0) {
        c += QStringLiteral(" and (sd.bud_hoz = :bud_hoz)");
        params.insert(QStringLiteral("bud_hoz"), QString::number(m_budget->currentIndex() - 1));
    }
    return c;
}

void TReportConditionPanel::pickStatuses()
{
    m_status->setEditText(TFormSelectViewStatus::Select(m_status->currentText(), false, window()));
}

void TReportConditionPanel::pickStaffTypes()
{
    m_staff->setEditText(TFormSelectViewMedPrac::Select(m_staff->currentText(), window()));
}

bool TReportConditionPanel::PickFocused()
{
    QWidget* f = window()->focusWidget();
    const auto within = [&](QComboBox* b) { return b->isVisible() && f && (f == b || b->isAncestorOf(f)); };
    if (within(m_status)) {
        pickStatuses();
        return true;
    }
    if (within(m_staff)) {
        pickStaffTypes();
        return true;
    }
    if (m_subdivisionName->isVisible() && f == m_subdivisionName && m_subdivisionPick->isEnabled()) {
        pickSubdivision();
        return true;
    }
    return false;
}

} // namespace vc::stat

#include "moc_ReportConditionPanel.cpp"
