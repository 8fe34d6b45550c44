#include "staff/payments/MassPayment.h"

#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/objects/DefaultTransaction.h"
#include "core/rules/Formatting.h"
#include "core/rules/Money.h"
#include "core/rules/PaySupplements.h"
#include "staff/PaymentValues.h"
#include "staff/StaffSql.h"

#include <QCoreApplication>

namespace vc::staff {

namespace {

struct Post {
    TPostKey key;
    int staffRowId = 0;
};

QList<Post> postsOf(db::Transaction& tr, const QString& where, const QVariantMap& params)
{
    QList<Post> posts;
    db::Query q(tr.database(), tr);
    q.prepare(QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_rabota_id, "
                             "reg_shtat_id from reg_kadr_rabota where ") +
              where + QStringLiteral(" and stan_zapisi <> '2' order by reg_kadr_pd_id, reg_kadr_rabota_id"));
    q.setParams(params);
    q.execute();
    while (q.next())
        posts.append({PostKeyAt(q), intValue(q.value(6))});
    return posts;
}

void workerStep(db::Transaction& tr, const TMassPaymentRequest& r, const Post& p, TMassResult& result)
{
    switch (r.Action) {
    case TMassAction::Add: {
        double percent = r.Percent;
        if (r.Kind == paykind::MedicalSeniority || r.Kind == paykind::Category) {
            const double automatic = GetAutoBonusPercent(r.Kind, p.key, &tr);
            if (automatic > 0)
                percent = automatic;
        }
        const auto list = scalarValue(tr, QStringLiteral("select calculation_method from dic_opl where dic_opl_id = :k"),
                                      {{QStringLiteral("k"), r.Kind}});
        db::Query q(tr.database(), tr);
        const db::Decimal amount =
            RoundDecimal(CalcWorkerPaymentAmount(list && !isNullValue(*list) ? list->toString() : QString(), p.key, 0,
                                                 p.staffRowId, 0, r.Kind, percent, q, tr),
                         2);
        if (TPaymentRows::SetPayment(&tr, p.key, r.Kind, r.Date, r.EndDate, percent, amount, r.OrderNumber,
                                     r.OrderDate) == TWriteOutcome::Written)
            ++result.Written;
        else
            ++result.Skipped;
        break;
    }
    case TMassAction::Close:
        result.Changed += TPaymentRows::ClosePayment(tr, p.key, r.Kind, r.Date, r.OrderNumber, r.OrderDate);
        break;
    case TMassAction::Remove:
        result.Changed += TPaymentRows::RemovePayment(tr, p.key, r.Kind, r.Date, r.Scope);
        break;
    }
}

template <class F>
TMassResult inOneTransaction(F&& f)
{
    return db::RunInTransaction(requireMainConnection(), [&](db::Transaction& tr) {
        TMassResult result;
        f(tr, result);
        return result;
    });
}

} // namespace

TMassCheck CheckMassPayment(const TMassPaymentRequest& r, bool workersMode)
{
    const bool adding = r.Action == TMassAction::Add;
    if (!workersMode && !r.StaffRows && !r.WorkerPosts)
        return {adding ? QCoreApplication::translate("vc::staff::MassPayment", "На вибрано місце для додавання записів про оплату.")
                       : QCoreApplication::translate("vc::staff::MassPayment", "На вибрано місце для закривання записів про оплату."),
                QStringLiteral("place"), true};
    if (r.Kind <= 0)
        return {QCoreApplication::translate("vc::staff::MassPayment", "Необхідно вибрати тип та вид оплати."), QStringLiteral("kind")};
    if (adding) {
        if (qFuzzyIsNull(r.Percent))
            return {QCoreApplication::translate("vc::staff::MassPayment", "Необхідно ввести значення в полі \"Відсоток\"!"), QStringLiteral("percent")};
        if (r.Percent < 0 || r.Percent > 100)
            return {QCoreApplication::translate("vc::staff::MassPayment", "Некоректне значення в полі \"Відсоток\"!"), QStringLiteral("percent")};
    }
    // removing rows without an end date, or all of them, takes no date
    const bool dateUsed = r.Action != TMassAction::Remove || r.Scope == TRemoveScope::InForceOnDate;
    if (dateUsed && !r.Date.isValid())
        return {adding ? QCoreApplication::translate("vc::staff::MassPayment", "Необхідно вказати дату призначення оплат.")
                       : QCoreApplication::translate("vc::staff::MassPayment", "Необхідно вказати дату зняття оплат."),
                QStringLiteral("date")};
    if (adding && r.EndDate.isValid() && r.EndDate < r.Date)
        return {QCoreApplication::translate("vc::staff::MassPayment", "Дата зняття не може бути раніше дати призначення."), QStringLiteral("date")};
    const bool orderUsed = r.Action != TMassAction::Remove && (workersMode || r.WorkerPosts);
    if (orderUsed) {
        if (r.OrderDate.isValid() && r.OrderNumber.trimmed().isEmpty())
            return {QCoreApplication::translate("vc::staff::MassPayment", "Необхідно вказати номер наказу."), QStringLiteral("order")};
        if (!r.OrderNumber.trimmed().isEmpty() && !r.OrderDate.isValid())
            return {QCoreApplication::translate("vc::staff::MassPayment", "Необхідно вказати дату наказу."), QStringLiteral("order")};
    }
    return {};
}

TMassResult ApplyToStaffRows(const TMassPaymentRequest& r, const QList<TStaffKey>& rows)
{
    return inOneTransaction([&](db::Transaction& tr, TMassResult& result) {
        for (const TStaffKey& staff : rows) {
            if (staff.Staff < 1)
                continue;
            if (r.StaffRows) {
                switch (r.Action) {
                case TMassAction::Add: {
                    const db::Decimal amount = payments::GetStaffPaymentValue(staff, r.Kind, r.Percent, &tr);
                    if (TPaymentRows::SetStaffPayment(&tr, staff, r.Kind, r.Date, r.EndDate, r.Percent, amount) ==
                        TWriteOutcome::Written)
                        ++result.Written;
                    else
                        ++result.Skipped;
                    break;
                }
                case TMassAction::Close:
                    result.Changed += TPaymentRows::CloseStaffPayment(tr, staff, r.Kind, r.Date);
                    break;
                case TMassAction::Remove:
                    result.Changed += TPaymentRows::RemoveStaffPayment(tr, staff, r.Kind, r.Date, r.Scope);
                    break;
                }
            }
            if (r.WorkerPosts) {
                QVariantMap p = institutionParams(staff.Institution, QStringLiteral("o_"));
                p.insert(QStringLiteral("reg_shtat_id"), staff.Staff);
                for (const Post& post : postsOf(tr,
                                                institutionWhere(QStringLiteral("org_"), QStringLiteral("o_")) +
                                                    QStringLiteral(" and reg_shtat_id = :reg_shtat_id"),
                                                p))
                    workerStep(tr, r, post, result);
            }
        }
    });
}

TMassResult ApplyToWorkers(const TMassPaymentRequest& r, const QList<TWorkerKey>& workers)
{
    return inOneTransaction([&](db::Transaction& tr, TMassResult& result) {
        for (const TWorkerKey& worker : workers) {
            if (worker.Worker < 1)
                continue;
            QVariantMap p = workerParams(worker);
            QString where = workerWhere();
            if (!r.AllPosts && r.StaffRowId > 0) {
                where += QStringLiteral(" and reg_shtat_id = :reg_shtat_id");
                p.insert(QStringLiteral("reg_shtat_id"), r.StaffRowId);
            }
            for (const Post& post : postsOf(tr, where, p))
                workerStep(tr, r, post, result);
        }
    });
}

} // namespace vc::staff
