#include "staff/StaffUtil.h"

#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/rules/StaffTypeRules.h"
#include "staff/SalaryRules.h"
#include "staff/StaffSql.h"

namespace vc::staff {

bool IsFlatSalaryRow(int staffType, int postCode)
{
    return staffType == 3 || (staffType == 1 && (postCode == 1035 || postCode == 1100)) ||
           (staffType == 4 && postCode == 4006);
}

bool IsOthersTariffRow(int staffType, int postCode) { return staffType == 6 && !IsDoctorLikePost(postCode); }

bool CompareSalaryByTariff(const TStaffKey& staff, const QDate& date, db::Transaction* tr)
{
    db::Transaction& t = transactionOrDefault(tr);
    db::Query q(t.database(), t);
    q.setSql(QStringLiteral("select dic_tarif_id, dic_med_prac_id, k4_prof, oklad_shtat, oklad_shtat_2, oklad_shtat_1, "
                            "oklad_shtat_v from reg_shtat where ") +
             staffWhere());
    q.prepare();
    bindParams(q, staffParams(staff));
    q.execute();
    if (!q.next())
        return false;
    const int g = intValue(q.value(0));
    const bool flat = IsFlatSalaryRow(intValue(q.value(1)), intValue(q.value(2)));
    const db::Decimal stored[4] = {moneyValue(q.value(3)), moneyValue(q.value(4)), moneyValue(q.value(5)),
                                   moneyValue(q.value(6))};
    q.close();
    const int levels = flat ? 1 : 4;
    for (int i = 0; i < levels; ++i)
        if (stored[i] != TPaymentUtil::GetSalaryByTariff(g + i, date, &t))
            return false;
    return true;
}

int UpdateStaffTariff(const TInstitutionKey& institution, db::Transaction& tr)
{
    db::Query q(tr.database(), tr);
    q.prepare(QStringLiteral(
                  "update reg_shtat set oklad_shtat_2 = dic_tarif_id, oklad_shtat_1 = dic_tarif_id + 2, oklad_shtat_v = null "
                  "where dic_med_prac_id = 6 and ((IS_PERCENT_CHIEF_SALAR1 <> 2) and (IS_PERCENT_CHIEF_SALAR1 <> 3)) and "
                  "(((oklad_shtat_2 = 0) or (oklad_shtat_2 > 25)) or (((oklad_shtat_1 = 0) or (oklad_shtat_1 > 25)))) and "
                  "not ((k4_prof = 6006) or (k4_prof = 6039) or (k4_prof = 6166) or (k4_prof = 6291) or (k4_prof = 6292) "
                  "or (k4_prof = 6293) or (k4_prof = 6074)) and ") +
              institutionWhere());
    bindParams(q, institutionParams(institution));
    q.execute();
    return int(q.rowsAffected());
}

} // namespace vc::staff

#include "core/db/Database.h"
#include "core/log/Log.h"
#include "core/objects/DefaultTransaction.h"
#include "core/rules/Money.h"

namespace vc::staff {

namespace {

const QString kOwnPosts = QStringLiteral(
    " rabota.org_dic_oblast_id = :r and rabota.org_gruppa = :g and rabota.org_territoriy = :t and "
    "rabota.org_nom_ustan = :i and rabota.reg_shtat_id = :s and rabota.org_dic_oblast_id = rabota.dic_oblast_id and "
    "rabota.org_gruppa = rabota.gruppa and rabota.org_territoriy = rabota.territoriy and "
    "rabota.org_nom_ustan = rabota.nom_ustan ");

QVariantMap keyParams(const TStaffKey& k)
{
    return {{QStringLiteral("r"), k.Institution.Region},
            {QStringLiteral("g"), k.Institution.Group},
            {QStringLiteral("t"), k.Institution.Territory},
            {QStringLiteral("i"), k.Institution.Institution},
            {QStringLiteral("s"), k.Staff}};
}

db::Decimal roundedSum(db::Transaction& tr, const TStaffKey& k, const QString& condition)
{
    const auto v = scalarValue(tr,
                               QStringLiteral("select coalesce(round(sum(rabota.stavka*tip_s.koef), 2), 0) sum_stavka "
                                              "from reg_kadr_rabota rabota left join dic_tip_sumis tip_s on "
                                              "(rabota.dic_tip_sumis_id = tip_s.dic_tip_sumis_id) where ") +
                                   kOwnPosts + condition,
                               keyParams(k));
    return v ? moneyValue(*v) : db::Decimal(0, 2);
}

} // namespace

TStaffRates CountStaffRates(const TStaffKey& staff, db::Transaction& tr)
{
    TStaffRates out;
    db::Query q(tr.database(), tr);
    q.setSql(QStringLiteral("select rabota.stan_zapisi, rabota.stavka, rabota.noviy, rabota.dic_tip_sumis_id, "
                            "rabota.postiyno, tip_s.koef from reg_kadr_rabota rabota left join dic_tip_sumis tip_s on "
                            "(rabota.dic_tip_sumis_id = tip_s.dic_tip_sumis_id) where ") +
             kOwnPosts + QStringLiteral(" and (rabota.stan_zapisi <> '2')"));
    q.prepare();
    bindParams(q, keyParams(staff));
    q.execute();
    while (q.next()) {
        const int state = q.value(0).toString().trimmed().toInt();
        const bool main = q.value(2).toString().trimmed() == QStringLiteral("так");
        const int kind = intValue(q.value(3));
        const bool permanent = q.value(4).toString().trimmed() == QStringLiteral("постійно");
        const int koef = intValue(q.value(5));
        if (state == 1) {
            out.Occupied = DecimalAdd(out.Occupied, DecimalMul(moneyValue(q.value(1)), db::Decimal(koef, 0)));
            if (main && kind == 0)
                ++out.Persons;
        }
        if (kind == 0 && main && permanent && state != 2)
            ++out.PermanentPersons;
    }
    q.close();
    out.Combined = roundedSum(tr, staff, QStringLiteral(" and rabota.stan_zapisi = '1' and rabota.dic_tip_sumis_id <> 0"));
    const db::Decimal away = roundedSum(tr, staff, QStringLiteral(" and rabota.stan_zapisi = '3' and rabota.za_osn = 'ні'"));
    const db::Decimal standIns =
        roundedSum(tr, staff, QStringLiteral(" and rabota.stan_zapisi = '1' and rabota.za_osn = 'так'"));
    out.TemporarilyFree = DecimalSub(away, standIns);
    const auto rates = scalarValue(tr, QStringLiteral("select stavka from reg_shtat where ") + staffWhere(),
                                   staffParams(staff));
    out.Rates = rates ? moneyValue(*rates) : db::Decimal(0, 2);
    return out;
}

bool ValidRates(const TStaffKey& staff, db::Transaction* tr)
{
    const TStaffRates r = CountStaffRates(staff, transactionOrDefault(tr));
    return DecimalAdd(r.Occupied, r.TemporarilyFree) <= r.Rates;
}

void RecountStaffRates(const TStaffKey& staff, db::Transaction& tr)
{
    const TStaffRates r = CountStaffRates(staff, tr);
    db::Query q(tr.database(), tr);
    q.prepare(QStringLiteral("update reg_shtat set stavka_zan = :zan, stavka_svob = coalesce(stavka, 0) - :zan, "
                             "stavka_zan_dek = :dek, stavka_zan_sum = :sm, stavka_fiz = :fiz, stavka_fiz_20 = :fiz20 "
                             "where ") +
              staffWhere());
    bindParams(q, staffParams(staff));
    q.setParam(QStringLiteral("zan"), QVariant::fromValue(r.Occupied.rescaled(2)));
    q.setParam(QStringLiteral("dek"), QVariant::fromValue(r.TemporarilyFree.rescaled(2)));
    q.setParam(QStringLiteral("sm"), QVariant::fromValue(r.Combined.rescaled(2)));
    q.setParam(QStringLiteral("fiz"), r.Persons);
    q.setParam(QStringLiteral("fiz20"), r.PermanentPersons);
    q.execute();
}

bool Conversion(const TStaffKey& staff)
{
    db::Transaction tr(requireMainConnection());
    try {
        tr.start();
        RecountStaffRates(staff, tr);
        tr.commit();
        return true;
    } catch (const std::exception& e) {
        if (tr.isActive())
            tr.rollback();
        WriteLog(QStringLiteral("Перерахунок ставок рядка штатного розпису %1 не виконано: %2")
                     .arg(staff.Staff)
                     .arg(QString::fromUtf8(e.what())));
        return false;
    }
}

} // namespace vc::staff
