#include "core/rules/PayServices.h"

#include "core/data/TmpQuery.h"
#include "core/data/VellData.h"
#include "core/db/Query.h"
#include "core/keys/KeyParams.h"

namespace vc {

PayServices& payServices() {
    static PayServices services;
    return services;
}

db::DataSet* PersonnelRegisterDataSet() {
    const auto& f = payServices().personnelRegisterDataSet;
    return f ? f() : nullptr;
}

std::optional<TExperience> GetExperience(const TWorkerKey& worker, int experienceKind, const QDate& date) {
    const auto& f = payServices().experience;
    return f ? f(worker, experienceKind, date) : std::nullopt;
}

int GetQualificationCategory(const TWorkerKey& worker, const QDate& date, int staffType, int postCode,
                             int staffRowId) {
    const auto& f = payServices().qualificationCategory;
    return f ? f(worker, date, staffType, postCode, staffRowId) : ReadPostAttestationCategory(worker, date, staffRowId);
}

int ReadPostAttestationCategory(const TWorkerKey& worker, const QDate& date, int staffRowId) {
    QVariantMap params = WorkerColumnParams(worker);
    params.insert(QStringLiteral("reg_shtat_id"), staffRowId);
    params.insert(QStringLiteral("on_date"), date.isValid() ? QVariant(date) : QVariant());
    const auto v = TmpQueryValue(
        QStringLiteral("select first 1 a.dic_kateg_id from reg_kadr_rabota r inner join reg_kadr_attest a on "
                       "a.dic_oblast_id = r.dic_oblast_id and a.gruppa = r.gruppa and a.territoriy = r.territoriy and "
                       "a.nom_ustan = r.nom_ustan and a.reg_kadr_pd_id = r.reg_kadr_pd_id and "
                       "a.reg_kadr_attest_id = r.reg_kadr_attest_id where r.dic_oblast_id = :dic_oblast_id and "
                       "r.gruppa = :gruppa and r.territoriy = :territoriy and r.nom_ustan = :nom_ustan and "
                       "r.reg_kadr_pd_id = :reg_kadr_pd_id and r.reg_shtat_id = :reg_shtat_id and "
                       "r.stan_zapisi = '1' and (a.termin_date_to is null or a.termin_date_to >= :on_date) "
                       "order by r.dic_tip_sumis_id, r.reg_kadr_rabota_id"),
        params);
    requireVellData().TmpQuery().close();
    if (!v || !v->isValid() || v->isNull())
        return -1;
    return v->toInt();
}

TMinimalWage GetMinimalWage(const QDate& date) {
    const auto& f = payServices().minimalWage;
    return f ? f(date) : ReadMinimalWage(date);
}

TMinimalWage ReadMinimalWage(const QDate& date) {
    TMinimalWage w;
    if (!date.isValid())
        return w;
    if (!OpenTmpQuery(QStringLiteral("select first 1 minimal_salary, minimal_salary_calc from dic_minimal_salary "
                                     "where begindate <= :on_date order by begindate desc"),
                      {{QStringLiteral("on_date"), date}}))
        return w;
    db::Query& q = requireVellData().TmpQuery();
    if (!q.isNull(QStringLiteral("minimal_salary")))
        w.MinimalWage = q.asDecimal(QStringLiteral("minimal_salary"));
    if (!q.isNull(QStringLiteral("minimal_salary_calc")))
        w.MinimalWageCalc = q.asDecimal(QStringLiteral("minimal_salary_calc"));
    q.close();
    return w;
}

} // namespace vc
