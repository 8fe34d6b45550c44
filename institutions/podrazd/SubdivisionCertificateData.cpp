#include "institutions/podrazd/SubdivisionCertificateData.h"

#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/SelectRows.h"
#include "core/db/Transaction.h"
#include "core/keys/KeyParams.h"
#include "core/rules/Dates.h"

namespace vc::podrazd {

namespace {

const QString kIssued = QStringLiteral("Дата видачі свідоцтва");
const QString kValidTo = QStringLiteral("Термін дії свідоцтва до");

} // namespace

void SetupSubdivisionCertificates(db::DataSet& ds, const TSubdivisionKey& key, const TCertificateFilter& f) {
    QString sql = QStringLiteral(
        "select sert.* from reg_podrazd_sert sert where sert.dic_oblast_id = :k_region "
        " and sert.gruppa = :k_group  and sert.territoriy = :k_territory  and sert.nom_ustan = :k_number "
        " and sert.dic_podrazd_id = :k_subdivision ");
    QVariantMap params{{QStringLiteral("k_region"), key.Institution.Region},
                       {QStringLiteral("k_group"), key.Institution.Group},
                       {QStringLiteral("k_territory"), key.Institution.Territory},
                       {QStringLiteral("k_number"), key.Institution.Institution},
                       {QStringLiteral("k_subdivision"), key.Subdivision}};
    if (f.issuedFrom.isValid() && f.issuedTo.isValid()) {
        sql += QStringLiteral(" and (sert.SERT_DATE_FROM between :f_from and :f_to) ");
        params.insert(QStringLiteral("f_from"), f.issuedFrom);
        params.insert(QStringLiteral("f_to"), f.issuedTo);
    }
    const struct {
        const char* column;
        const char* param;
        const QString& value;
    } texts[] = {{"sert.akred_nazva", "f_body", f.body}, {"sert.SERT_SER", "f_series", f.series},
                 {"sert.SERT_NOM", "f_number", f.number}};
    for (const auto& t : texts) {
        if (t.value.trimmed().isEmpty())
            continue;
        sql += QStringLiteral(" and (upper(%1 COLLATE WIN1251_UA) like upper(cast(:%2 as varchar(1000) character set "
                              "WIN1251) COLLATE WIN1251_UA)) ")
                   .arg(QLatin1String(t.column), QLatin1String(t.param));
        params.insert(QLatin1String(t.param), t.value + QLatin1Char('%'));
    }
    sql += QStringLiteral("order by sert.sert_date_from, sert.reg_podrazd_sert_id");
    ds.setSelectSql(sql);
    ds.clearParams();
    for (auto it = params.begin(); it != params.end(); ++it)
        ds.setParam(it.key(), it.value());
    ds.setUpdateTable(QStringLiteral("REG_PODRAZD_SERT"),
                      {QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("GRUPPA"), QStringLiteral("TERRITORIY"),
                       QStringLiteral("NOM_USTAN"), QStringLiteral("DIC_PODRAZD_ID"),
                       QStringLiteral("REG_PODRAZD_SERT_ID")});
    ds.setCachedUpdates(true);
}

std::optional<ustan::TCheckFailure> CheckSubdivisionCertificate(const db::DataSet& row) {
    const QDate issued = row.asDate(QStringLiteral("SERT_DATE_FROM"));
    const QDate to = row.asDate(QStringLiteral("SERT_DATE_TO"));
    if (!issued.isValid())
        return ustan::TCheckFailure{QStringLiteral("SERT_DATE_FROM"), QStringLiteral("Заповніть дату видачі свідоцтва")};
    if (!to.isValid())
        return ustan::TCheckFailure{QStringLiteral("SERT_DATE_TO"),
                                    QStringLiteral("Заповніть \"Термін дії свідоцтва до\"")};
    if (row.asString(QStringLiteral("SERT_NOM")).trimmed().isEmpty())
        return ustan::TCheckFailure{QStringLiteral("SERT_NOM"), QStringLiteral("Заповніть номер свідоцтва")};
    if (to < issued)
        return ustan::TCheckFailure{QStringLiteral("SERT_DATE_FROM"), DatesOrderMessage(kIssued, kValidTo)};
    return std::nullopt;
}

int NextSubdivisionCertificateId(db::Database&, db::Transaction& tr, const TSubdivisionKey& key) {
    const QVariant v =
        db::SelectValue(tr,
                        QStringLiteral("select max(reg_podrazd_sert_id) from reg_podrazd_sert where dic_oblast_id = :r and "
                                       "gruppa = :g and territoriy = :t and nom_ustan = :u and dic_podrazd_id = :s"),
                        InstitutionKeyMap(key.Institution, {{QStringLiteral("s"), key.Subdivision}}));
    return v.isValid() && !v.isNull() ? v.toInt() + 1 : 1;
}


} // namespace vc::podrazd
