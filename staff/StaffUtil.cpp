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
    // prepared once for a run that keeps its statements (the recalculation asks row by row)
    const std::optional<TStaffRowPay> r = ReadStaffRowPay(t, staff);
    if (!r)
        return false;
    const db::Decimal stored[4] = {r->salary, r->salary2, r->salary1, r->salaryV};
    return CompareSalaryByTariff(r->grade, r->staffType, r->postCode, stored, date, &t);
}

bool CompareSalaryByTariff(int grade, int staffType, int postCode, const db::Decimal (&salaries)[4], const QDate& date,
                           db::Transaction* tr)
{
    db::Transaction& t = transactionOrDefault(tr);
    const int levels = IsFlatSalaryRow(staffType, postCode) ? 1 : 4;
    for (int i = 0; i < levels; ++i)
        if (salaries[i] != TPaymentUtil::GetSalaryByTariff(grade + i, date, &t))
            return false;
    return true;
}

int UpdateStaffTariff(const TInstitutionKey& institution, db::Transaction& tr)
{
    db::Query q(tr.database(), tr);
    q.prepare(QStringLiteral("update reg_shtat set oklad_shtat_2 = dic_tarif_id, oklad_shtat_1 = dic_tarif_id + 2, "
                             "oklad_shtat_v = null where dic_med_prac_id = 6 and ((IS_PERCENT_CHIEF_SALAR1 <> 2) and "
                             "(IS_PERCENT_CHIEF_SALAR1 <> 3))") +
              GradeRangeRepairCondition() + QStringLiteral(" and ") +
              institutionWhere());
    q.setParams(institutionParams(institution));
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
    q.setParams(keyParams(staff));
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
    q.setParams(staffParams(staff));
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

#include "core/db/DataSet.h"
#include "core/objects/Institution.h"

namespace vc::staff {

namespace {

QString fullName(const QVariant& surname, const QVariant& name, const QVariant& patronymic)
{
    QStringList parts;
    for (const QVariant& v : {surname, name, patronymic}) {
        const QString p = v.toString().trimmed();
        if (!p.isEmpty())
            parts << p;
    }
    return parts.join(u' ');
}

QString initial(const QVariant& v)
{
    const QString s = v.toString().trimmed();
    return s.isEmpty() ? QString() : s.left(1) + u'.';
}

// the first worker on the row by the condition on the worker and the post
QString workerOn(const TStaffKey& staff, const QString& workerCondition, const QString& postCondition, bool shortForm)
{
    try {
        db::Transaction& tr = transactionOrDefault(nullptr);
        db::Query q(tr.database(), tr);
        q.prepare(QStringLiteral("select first 1 pd.prizvische, pd.imya, pd.pobatkovi from reg_kadr_pd pd where ") +
                  institutionWhere(QStringLiteral("pd.")) + workerCondition +
                  QStringLiteral(" and pd.reg_kadr_pd_id = (select first 1 r.reg_kadr_pd_id from reg_kadr_rabota r "
                                 "where r.org_dic_oblast_id = pd.dic_oblast_id and r.org_gruppa = pd.gruppa and "
                                 "r.org_territoriy = pd.territoriy and r.org_nom_ustan = pd.nom_ustan and "
                                 "r.dic_oblast_id = pd.dic_oblast_id and r.gruppa = pd.gruppa and "
                                 "r.territoriy = pd.territoriy and r.nom_ustan = pd.nom_ustan and "
                                 "r.reg_kadr_pd_id = pd.reg_kadr_pd_id and r.reg_shtat_id = :reg_shtat_id") +
                  postCondition + QStringLiteral(")"));
        q.setParams(staffParams(staff));
        q.execute();
        if (!q.next())
            return QString();
        if (shortForm)
            return (q.value(0).toString().trimmed() + u' ' + initial(q.value(1)) + u' ' + initial(q.value(2)))
                .trimmed();
        return fullName(q.value(0), q.value(1), q.value(2));
    } catch (const std::exception& e) {
        WriteLog(QStringLiteral("TStaffUtil: ") + QString::fromUtf8(e.what()));
        return QString();
    }
}

} // namespace

TStaffKey TStaffUtil::GetStaffKey(const db::DataSet* ads)
{
    if (!ads || !ads->isOpen() || ads->isEmpty())
        return {{0, 0, 0, 0}, 0};
    try {
        return {{ads->asInt(QStringLiteral("dic_oblast_id")), ads->asInt(QStringLiteral("gruppa")),
                 ads->asInt(QStringLiteral("territoriy")), ads->asInt(QStringLiteral("nom_ustan"))},
                ads->asInt(QStringLiteral("reg_shtat_id"))};
    } catch (const std::exception&) {
        return {{0, 0, 0, 0}, 0};
    }
}

TStaffKey TStaffUtil::GetStaffKeyFromQuery(const db::Query* aquery)
{
    const TStaffKey none{{-1, -1, -1, -1}, -1};
    if (!aquery || !aquery->isOpen())
        return none;
    try {
        return {{intValue(aquery->value(QStringLiteral("dic_oblast_id"))), intValue(aquery->value(QStringLiteral("gruppa"))),
                 intValue(aquery->value(QStringLiteral("territoriy"))), intValue(aquery->value(QStringLiteral("nom_ustan")))},
                intValue(aquery->value(QStringLiteral("reg_shtat_id")))};
    } catch (const std::exception&) {
        return none;
    }
}

bool TStaffUtil::SetKey(TStaffKey* apkey, const TInstitutionKey& ainstitution, int astaff)
{
    if (!apkey)
        return false;
    *apkey = {ainstitution, astaff};
    return true;
}

bool TStaffUtil::EmptyStaff(const TStaffKey& s)
{
    return TInstitutionUtil::EmptyInstitution(s.Institution) || s.Staff < 1;
}

QString TStaffUtil::GetCondition(const TStaffKey& k, const QString& aprefix, const QString& apostfix)
{
    const auto term = [&](const char* column, int value) {
        return aprefix + QLatin1String(column) + apostfix + QStringLiteral(" = ") + QString::number(value);
    };
    return QStringList{term("dic_oblast_id", k.Institution.Region), term("gruppa", k.Institution.Group),
                       term("territoriy", k.Institution.Territory), term("nom_ustan", k.Institution.Institution),
                       term("reg_shtat_id", k.Staff)}
        .join(QStringLiteral(" and "));
}

QString TStaffUtil::Condition(const db::DataSet* ads, const QString& atable)
{
    if (!ads || !ads->isOpen() || ads->isEmpty())
        return QString();
    try {
        const TStaffKey k{{ads->asInt(QStringLiteral("dic_oblast_id")), ads->asInt(QStringLiteral("gruppa")),
                           ads->asInt(QStringLiteral("territoriy")), ads->asInt(QStringLiteral("nom_ustan"))},
                          ads->asInt(QStringLiteral("reg_shtat_id"))};
        const QString prefix = atable.isEmpty() ? QString() : atable + u'.';
        if (prefix != QStringLiteral("rabota."))
            return GetCondition(k, prefix);
        return QStringLiteral("rabota.org_dic_oblast_id = %1 and rabota.org_gruppa = %2 and rabota.org_territoriy = %3 "
                              "and rabota.org_nom_ustan = %4 and rabota.reg_shtat_id = %5 and "
                              "rabota.org_dic_oblast_id = rabota.dic_oblast_id and rabota.org_gruppa = rabota.gruppa and "
                              "rabota.org_territoriy = rabota.territoriy and rabota.org_nom_ustan = rabota.nom_ustan")
            .arg(k.Institution.Region)
            .arg(k.Institution.Group)
            .arg(k.Institution.Territory)
            .arg(k.Institution.Institution)
            .arg(k.Staff);
    } catch (const std::exception&) {
        return QString();
    }
}

QString TStaffUtil::GetFirstWorker(const TStaffKey& astaff, bool amain)
{
    return workerOn(astaff, QString(),
                    QStringLiteral(" and r.stan_zapisi = '1'") +
                        (amain ? QStringLiteral(" and r.noviy = 'так'") : QString()),
                    false);
}

QString TStaffUtil::GetInstitutionHead(const TStaffKey& astaff, bool anameshort)
{
    return workerOn(astaff, QStringLiteral(" and pd.dic_stan_zapisi_id in (0, 4, 6, 8)"),
                    QStringLiteral(" and r.stan_zapisi <> '2' and r.noviy = 'так'"), anameshort);
}

bool TStaffUtil::IsInternPost(const TStaffKey& akey, db::Transaction* tr)
{
    const auto v = scalarValue(transactionOrDefault(tr), QStringLiteral("select k4_prof from reg_shtat where ") + staffWhere(),
                               staffParams(akey));
    const int code = v ? intValue(*v) : 0;
    return code == 1035 || code == 4006;
}

int TStaffUtil::UpdateStaffRecordTariff(const TStaffKey& akey, db::Transaction& tr)
{
    db::Query q(tr.database(), tr);
    q.prepare(QStringLiteral("update reg_shtat set oklad_shtat_2 = dic_tarif_id, oklad_shtat_1 = dic_tarif_id + 2 "
                             "where dic_med_prac_id = 6 and ") +
              staffWhere() + GradeRangeRepairCondition());
    q.setParams(staffParams(akey));
    q.execute();
    return int(q.rowsAffected());
}

} // namespace vc::staff
