#include "staff/payments/MinDefaultSalary.h"

#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/objects/Institution.h"
#include "core/rules/Money.h"
#include "core/settings/Settings.h"
#include "core/state/RegisterState.h"
#include "staff/StaffSql.h"

namespace vc::staff {

namespace {

int writeDefault(db::Transaction& tr, const TInstitutionKey& institution, int staffType, const db::Decimal& amount,
                 bool force)
{
    db::Query q(tr.database(), tr);
    q.prepare(QStringLiteral("update reg_shtat s set s.addpayment = :amount where ") +
              institutionWhere(QStringLiteral("s.")) +
              QStringLiteral(" and s.dic_med_prac_id = :staff_type and (s.addpayment is null") +
              (force ? QStringLiteral(" or s.addpayment <> :amount)") : QStringLiteral(")")));
    q.setParams(institutionParams(institution));
    q.setParam(QStringLiteral("amount"), QVariant::fromValue(amount.rescaled(2)));
    q.setParam(QStringLiteral("staff_type"), staffType);
    q.execute();
    return int(q.rowsAffected());
}

bool isSet(const TInstitutionKey& k) { return !TInstitutionUtil::EmptyInstitution(k); }

} // namespace

std::optional<TInstitutionKey> MinDefaultInstitution()
{
    const TRegisterState& s = TRegisterState::instance();
    if (isSet(s.UserInstitution))
        return s.UserInstitution;
    if (isSet(s.CurrentInstitution))
        return s.CurrentInstitution;
    return std::nullopt;
}

TMinDefaultCount RecalcMinDefault(db::Transaction& tr, const TInstitutionKey& institution, bool force)
{
    auto* settings = TSettings::GetInstance();
    const db::Decimal doctors = RoundDecimal(Kopecks(settings->doubleValue(TIniSetting::vlMinDoctorSalary)), 2);
    const db::Decimal middle = RoundDecimal(Kopecks(settings->doubleValue(TIniSetting::vlMinMidleSalary)), 2);
    TMinDefaultCount count;
    count.Doctors = writeDefault(tr, institution, 1, doctors, force);
    count.Middle = writeDefault(tr, institution, 2, middle, force);
    return count;
}

QList<TPostMinSalary> LoadPostSalaries(db::Transaction& tr, const TInstitutionKey& institution)
{
    QList<TPostMinSalary> rows;
    db::Query q(tr.database(), tr);
    q.prepare(QStringLiteral("select distinct d.nazva, s.addpayment, s.k4_prof from reg_shtat s left join "
                             "dic_dolgnost d on (s.k4_prof = d.k4_prof) where ") +
              institutionWhere(QStringLiteral("s.")) +
              QStringLiteral(" and ((s.addpayment is not null) or (s.dic_med_prac_id in (1, 2))) "
                             "order by d.nazva, s.k4_prof, s.addpayment"));
    q.setParams(institutionParams(institution));
    q.execute();
    while (q.next()) {
        TPostMinSalary r;
        r.PostName = q.value(0).toString().trimmed();
        r.Loaded = moneyValue(q.value(1));
        r.Amount = r.Loaded;
        r.PostCode = intValue(q.value(2));
        rows.append(r);
    }
    return rows;
}

int SavePostSalaries(db::Transaction& tr, const TInstitutionKey& institution, const QList<TPostMinSalary>& rows)
{
    db::Query q(tr.database(), tr);
    q.prepare(QStringLiteral("update reg_shtat s set s.addpayment = :addpayment where ") +
              institutionWhere(QStringLiteral("s.")) +
              QStringLiteral(" and s.k4_prof = :k4_prof and s.addpayment is not distinct from :prevaddpayment"));
    int changed = 0;
    for (const TPostMinSalary& r : rows) {
        if (SameKopecks(r.Loaded, r.Amount))
            continue;
        q.setParams(institutionParams(institution));
        q.setParam(QStringLiteral("addpayment"), QVariant::fromValue(r.Amount.rescaled(2)));
        q.setParam(QStringLiteral("k4_prof"), r.PostCode);
        q.setParam(QStringLiteral("prevaddpayment"), QVariant::fromValue(r.Loaded.rescaled(2)));
        q.execute();
        changed += int(q.rowsAffected());
    }
    return changed;
}

} // namespace vc::staff
