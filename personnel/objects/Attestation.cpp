#include "personnel/objects/Attestation.h"

#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "personnel/objects/WorkerNames.h"
#include "personnel/objects/WorkerSql.h"

#include <iterator>

namespace vc::personnel {

int NextAttestationId(db::Database& database, db::Transaction& tr, const TWorkerKey& worker) {
    tr.startIfNeeded();
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select coalesce(max(reg_kadr_attest_id), 0) + 1 from reg_kadr_attest where ") + WorkerWhere());
    BindWorker(q, worker);
    return q.scalar().toInt();
}

void FillPostAttestation(db::Database& database, db::Transaction& tr, QVariantMap& row, const TWorkerKey& worker,
                         const TStaffKey& staff, bool specialityForAllTypes) {
    const int speciality = StaffRowColumn(database, tr, staff, QStringLiteral("dic_spec_id")).toInt();
    const int staffType = GetMedType(database, tr, worker);
    QString sql = QStringLiteral("select first 1 dic_kateg_id, reg_kadr_attest_id, termin_date_to, attest_nakaz_nom, attest_nakaz_date, "
                                 "dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id from reg_kadr_attest where ") +
                  WorkerWhere();
    const bool bySpeciality = !(staffType == 2 && !specialityForAllTypes);
    const int pair = InternSpecialityPair(speciality);
    if (bySpeciality)
        sql += pair > 0 ? QStringLiteral(" and (dic_spec_id = :speciality or dic_spec_id = :paired)") : QStringLiteral(" and dic_spec_id = :speciality");
    sql += QStringLiteral(" order by attest_nakaz_date desc, termin_date_to desc");
    db::Query q(database, tr);
    q.prepare(sql);
    BindWorker(q, worker);
    if (bySpeciality) {
        q.setParam(QStringLiteral("speciality"), speciality);
        if (pair > 0)
            q.setParam(QStringLiteral("paired"), pair);
    }
    // the post's columns of the attestation, in the order of the select
    const char* const columns[] = {"DIC_KATEG_ID",       "REG_KADR_ATTEST_ID",   "TERMIN_DATE_TO", "ATTEST_NAKAZ_NOM",
                                   "ATTEST_NAKAZ_DATE",  "ATTEST_DIC_OBLAST_ID", "ATTEST_GRUPPA",  "ATTEST_TERRITORIY",
                                   "ATTEST_NOM_USTAN",   "ATTEST_REG_KADR_PD_ID"};
    q.execute();
    const bool found = q.next();
    for (int i = 0; i < int(std::size(columns)); ++i)
        row.insert(QString::fromLatin1(columns[i]), found ? q.value(i) : QVariant());
    if (!found) {
        row.insert("ATTEST_NAKAZ_NOM", QString());
        row.insert("DIC_KATEG_ID", staffType == 3 || staffType == 6 ? QVariant() : QVariant(6));
    }
    q.close();
}

bool OpenAttestations(db::DataSet& dataSet, const TWorkerKey& worker) {
    if (dataSet.isOpen())
        dataSet.close();
    dataSet.setSelectSql(QStringLiteral(
        "select attest.*, k_pd.dic_med_prac_id2, case kateg.dic_kateg_id when 1 then case k_pd.dic_med_prac_id2 when 4 then "
        "'провізор-спеціаліст' else kateg.nazva end else kateg.nazva end nazva, attest.nazva_spec nazva1, case when "
        "(attest.a_organ_txt <> '') then a_organ.nazva || ' - ' || attest.a_organ_txt else a_organ.nazva end nazva2 "
        "from reg_kadr_attest attest left join dic_a_organ a_organ on (a_organ.dic_a_organ_id = attest.dic_a_organ_id) "
        "left join reg_kadr_pd k_pd on (k_pd.dic_oblast_id = attest.dic_oblast_id and k_pd.gruppa = attest.gruppa and "
        "k_pd.territoriy = attest.territoriy and k_pd.nom_ustan = attest.nom_ustan and k_pd.reg_kadr_pd_id = attest.reg_kadr_pd_id) "
        "join dic_kateg kateg on (kateg.dic_kateg_id = attest.dic_kateg_id) where attest.dic_oblast_id = :dic_oblast_id and "
        "attest.gruppa = :gruppa and attest.territoriy = :territoriy and attest.nom_ustan = :nom_ustan and "
        "attest.reg_kadr_pd_id = :reg_kadr_pd_id"));
    BindWorker(dataSet, worker);
    dataSet.transaction().startIfNeeded();
    dataSet.open();
    return !dataSet.isEmpty();
}

TEducationInfo LoadEducation(db::Database& database, db::Transaction& tr, const TWorkerKey& worker, int educationId) {
    tr.startIfNeeded();
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select o.med_not, case r.riven_base when '1' then 'вища' when '2' then 'середня спеціальна' when '3' "
                             "then '-' else '' end from reg_kadr_obraz o left join dic_riven_osvit r on "
                             "(o.dic_riven_osvit_id = r.dic_riven_osvit_id) where ") +
              WorkerWhere(QStringLiteral("o.")) + QStringLiteral(" and o.reg_kadr_obraz_id = :id"));
    BindWorker(q, worker);
    q.setParam(QStringLiteral("id"), educationId);
    q.execute();
    TEducationInfo info;
    if (q.next()) {
        info.loaded = true;
        info.medical = q.value(0).toString().trimmed();
        info.baseLevel = q.value(1).toString().trimmed();
    }
    q.close();
    return info;
}

QDate GetGraduationDate(db::Database& database, db::Transaction& tr, const TWorkerKey& worker) {
    tr.startIfNeeded();
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select o.diplom_vid_date from reg_kadr_pd p left join reg_kadr_obraz o on (p.dic_oblast_id = "
                             "o.dic_oblast_id and p.gruppa = o.gruppa and p.territoriy = o.territoriy and p.nom_ustan = o.nom_ustan and "
                             "p.reg_kadr_pd_id = o.reg_kadr_pd_id and p.reg_kadr_obraz_id = o.reg_kadr_obraz_id) where ") +
              WorkerWhere(QStringLiteral("p.")));
    BindWorker(q, worker);
    return q.scalar().toDate();
}

} // namespace vc::personnel
