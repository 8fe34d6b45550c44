#include "staff/QualificationCategory.h"

#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/rules/Lookups.h"
#include "core/rules/PaySupplements.h"
#include "core/rules/StaffTypeRules.h"
#include "core/settings/Settings.h"
#include "staff/StaffSql.h"

namespace vc::staff {

namespace {

// A head keeps a category of any speciality this long after taking the head's post.
constexpr int kHeadCategoryMonths = 36;

} // namespace

QString TQualificationCategory::Get(int& category, const TWorkerKey& worker, int staffRowId, int postCode,
                                    int staffType, const QDate& date, db::Transaction* tr)
{
    db::Transaction& t = transactionOrDefault(tr);
    QVariantMap rowParams = institutionParams(worker.Institution);
    rowParams.insert(QStringLiteral("reg_shtat_id"), staffRowId);
    auto rowValue = [&](const char* column) {
        return scalarValue(t, QStringLiteral("select ") + QLatin1String(column) + QStringLiteral(" from reg_shtat where ") +
                                  staffWhere(),
                           rowParams);
    };
    if (postCode == -1) {
        const auto v = rowValue("k4_prof");
        postCode = v && !isNullValue(*v) ? intValue(*v) : 0;
    }
    // the posts that count: occupied ones, and temporarily free ones where they count as held
    const QString state = TSettings::GetInstance()->intValue(TIniSetting::vl4TempVacanciesCalculatingMethod) == 1
                              ? QStringLiteral(" (stan_zapisi = '1' or stan_zapisi = '3') ")
                              : QStringLiteral(" stan_zapisi = '1' ");
    QVariantMap params = workerParams(worker);
    params.insert(QStringLiteral("reg_shtat_id"), staffRowId);
    int attestation = -1;
    if (const auto v = scalarValue(
            t,
            QStringLiteral("select reg_kadr_attest_id from reg_kadr_rabota where ") + workerWhere() +
                QStringLiteral(" and org_dic_oblast_id = dic_oblast_id and org_gruppa = gruppa and org_territoriy = "
                               "territoriy and org_nom_ustan = nom_ustan and reg_shtat_id = :reg_shtat_id and") +
                state + QStringLiteral("and reg_kadr_attest_id is not null order by reg_kadr_rabota_id"),
            params))
        attestation = intValue(*v);

    if (staffType == 3 || (staffType == 6 && !IsDoctorLikePost(postCode))) {
        category = 0;
        return QString();
    }

    QVariantMap dated = workerParams(worker);
    dated.insert(QStringLiteral("on_date"), date);
    dated.insert(QStringLiteral("attest"), attestation);
    const auto valid = scalarValue(t,
                                   QStringLiteral("select reg_kadr_attest_id from reg_kadr_attest where ") + workerWhere() +
                                       QStringLiteral(" and reg_kadr_attest_id = :attest and attest_date <= :on_date "
                                                      "and termin_date_to >= :on_date"),
                                   dated);
    if (!valid || isNullValue(*valid) || intValue(*valid) == 0) {
        // the latest attestation in the speciality of the row that holds at the date
        attestation = 0;
        const auto speciality = rowValue("dic_spec_id");
        if (speciality && !isNullValue(*speciality)) {
            QVariantMap bySpeciality = workerParams(worker);
            bySpeciality.insert(QStringLiteral("on_date"), date);
            bySpeciality.insert(QStringLiteral("speciality"), intValue(*speciality));
            if (const auto v = scalarValue(
                    t,
                    QStringLiteral("select reg_kadr_attest_id from reg_kadr_attest where ") + workerWhere() +
                        QStringLiteral(" and dic_spec_id = :speciality and attest_date <= :on_date and "
                                       "(termin_date_to >= :on_date or termin_date_to is null) "
                                       "order by attest_date desc, reg_kadr_attest_id desc"),
                    bySpeciality))
                attestation = intValue(*v);
        }
    }

    QString name;
    category = GetAttestationCategory(worker, attestation, date, name);

    if (category == -1) {
        const auto head = rowValue("k_sklad");
        if (head && head->toString().trimmed() == QStringLiteral("керівник")) {
            const auto hired = scalarValue(
                t,
                QStringLiteral("select priyiom_date_on from reg_kadr_rabota where stan_zapisi <> '2' and "
                               "reg_shtat_id = :reg_shtat_id and ") +
                    workerWhere() + QStringLiteral(" order by reg_kadr_rabota_id"),
                params);
            const QDate since = hired && !isNullValue(*hired) ? hired->toDate() : QDate();
            // without a hiring date the head's grace has no start, and so no category
            if (since.isValid() && date < since.addMonths(kHeadCategoryMonths)) {
                QVariantMap any = workerParams(worker);
                any.insert(QStringLiteral("on_date"), date);
                const auto best = scalarValue(
                    t,
                    QStringLiteral("select dic_kateg_id from reg_kadr_attest where termin_date_to >= :on_date and ") +
                        workerWhere() +
                        QStringLiteral(" order by dic_kateg_id desc, attest_nakaz_date desc, termin_date_to desc"),
                    any);
                category = best && !isNullValue(*best) ? intValue(*best) : 0;
                name = GetCategoryShortName(category > 0 ? category : 6);
            }
        }
    }
    return name;
}

} // namespace vc::staff
