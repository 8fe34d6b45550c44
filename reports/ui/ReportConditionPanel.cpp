#include "reports/ui/ReportConditionPanel.h"

#include "core/connection/MainConnection.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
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

void TReportConditionPanel::ShowParts(bool statuses, bool staffTypes, bool budget)
{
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
    return false;
}

} // namespace vc::stat

#include "moc_ReportConditionPanel.cpp"
