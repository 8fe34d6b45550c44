#include "service/care/ProlongAttestation.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/keys/KeyParams.h"
#include "core/rules/StaffTypeRules.h"

namespace vc::care {

namespace {

const QString kProlonged = QStringLiteral("подовжена");

QList<TProlongRow> select(db::Database& database, db::Transaction& tr, const TInstitutionKey& inst, int kind,
                          const QDate& newEnd)
{
    db::Query q(database, tr);
    q.prepare(QStringLiteral(
        "select p.reg_kadr_pd_id, r.dic_tip_sumis_id, p.prizvische, p.imya, p.pobatkovi, a.reg_kadr_attest_id, a.dic_spec_id, "
        "s.nazva as postname, pd.nazva as podrname, k.nazva as catname, sp.nazva as specname, a.termin_date_to, "
        "a.attest_date, a.kategoriya_tip "
        "from reg_kadr_rabota r "
        "left join reg_shtat s on s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = r.org_gruppa "
        "and s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = r.reg_shtat_id "
        "left join dic_podrazd pd on pd.dic_oblast_id = s.dic_oblast_id and pd.gruppa = s.gruppa "
        "and pd.territoriy = s.territoriy and pd.nom_ustan = s.nom_ustan and pd.dic_podrazd_id = s.dic_podrazd_id "
        "left join reg_kadr_attest a on a.dic_oblast_id = r.attest_dic_oblast_id and a.gruppa = r.attest_gruppa "
        "and a.territoriy = r.attest_territoriy and a.nom_ustan = r.attest_nom_ustan "
        "and a.reg_kadr_pd_id = r.attest_reg_kadr_pd_id and a.reg_kadr_attest_id = r.reg_kadr_attest_id "
        "left join dic_kateg k on k.dic_kateg_id = a.dic_kateg_id "
        "left join dic_spec sp on sp.dic_spec_id = a.dic_spec_id "
        "left join reg_kadr_pd p on p.dic_oblast_id = r.dic_oblast_id and p.gruppa = r.gruppa "
        "and p.territoriy = r.territoriy and p.nom_ustan = r.nom_ustan and p.reg_kadr_pd_id = r.reg_kadr_pd_id "
        "where r.dic_oblast_id = :r and r.gruppa = :g and r.territoriy = :t and r.nom_ustan = :u "
        "and (p.dic_med_prac_id = :kind or (p.dic_med_prac_id is null and p.dic_med_prac_id2 = :kind)) "
        "and not p.dic_stan_zapisi_id in (8, 9) and r.stan_zapisi <> '2' and a.reg_kadr_attest_id is not null "
        "and a.termin_date_to >= :first_day and a.termin_date_to < :adate "
        "order by p.prizvische, p.reg_kadr_pd_id, a.dic_spec_id, r.dic_tip_sumis_id"));
    BindInstitutionKey(q, inst);
    q.setParam(QStringLiteral("kind"), kind);
    q.setParam(QStringLiteral("first_day"), ProlongationFirstDay());
    q.setParam(QStringLiteral("adate"), newEnd);
    q.execute();
    QList<TProlongRow> out;
    while (q.next()) {
        const int worker = q.value(0).toInt();
        const QVariant speciality = q.value(6);
        // the first row of each worker and speciality: the post of the lowest combination kind
        if (!out.isEmpty() && out.last().worker == worker && out.last().specialityId == speciality)
            continue;
        TProlongRow row;
        row.worker = worker;
        row.fio = QStringList{q.value(2).toString().trimmed(), q.value(3).toString().trimmed(), q.value(4).toString().trimmed()}
                      .join(QLatin1Char(' '))
                      .trimmed();
        row.attestation = q.value(5).toInt();
        row.specialityId = speciality;
        row.post = q.value(7).toString();
        row.subdivision = q.value(8).toString();
        row.category = q.value(9).toString();
        row.speciality = q.value(10).toString();
        row.terminTo = q.value(11).toDate();
        row.attestDate = q.value(12).toDate();
        row.status = q.value(13).toString();
        out.append(row);
    }
    q.close();
    return out;
}

} // namespace

QDate ProlongationFirstDay() { return QDate(2022, 2, 24); }

QList<TProlongRow> FindProlongation(db::Database& database, const TInstitutionKey& institution, int medicalStaffKind,
                                    const QDate& newEnd)
{
    db::Transaction tr(database, db::TransactionParams::readOnly());
    QList<TProlongRow> out = select(database, tr, institution, medicalStaffKind, newEnd);
    tr.commit();
    return out;
}

QList<TProlongRow> RunProlongation(db::Database& database, const TInstitutionKey& inst, int medicalStaffKind,
                                   const QDate& newEnd)
{
    db::Transaction tr(database, db::TransactionParams::snapshot());
    tr.start();
    QList<TProlongRow> rows = select(database, tr, inst, medicalStaffKind, newEnd);
    db::Query q(database, tr);
    db::Query posts(database, tr);
    int lastWorker = -1;
    int nextId = 0;
    for (TProlongRow& row : rows) {
        if (row.worker != lastWorker) {
            q.prepare(QStringLiteral("select max(reg_kadr_attest_id) from reg_kadr_attest where dic_oblast_id = :r "
                                     "and gruppa = :g and territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w"));
            BindInstitutionKey(q, inst);
            q.setParam(QStringLiteral("w"), row.worker);
            q.execute();
            nextId = (q.next() ? q.value(0).toInt() : 0) + 1;
            q.close();
            lastWorker = row.worker;
        } else {
            ++nextId;
        }
        q.prepare(QStringLiteral(
            "insert into reg_kadr_attest (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_attest_id, "
            "dic_kateg_id, kategoriya_tip, dic_spec_id, attest_nakaz_date, attest_nakaz_nom, dic_a_organ_id, attest_date, "
            "termin_date_to, termin_nakaz_date, termin_nakaz_nom, auto_hand, a_organ_txt, nazva_spec, certificate_num_a) "
            "select dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, :new_id, dic_kateg_id, :tip, dic_spec_id, "
            "attest_nakaz_date, attest_nakaz_nom, dic_a_organ_id, attest_date, :new_end, termin_nakaz_date, termin_nakaz_nom, "
            "auto_hand, a_organ_txt, nazva_spec, certificate_num_a from reg_kadr_attest where dic_oblast_id = :r "
            "and gruppa = :g and territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w and reg_kadr_attest_id = :old_id"));
        q.setParam(QStringLiteral("new_id"), nextId);
        q.setParam(QStringLiteral("tip"), kProlonged);
        q.setParam(QStringLiteral("new_end"), newEnd);
        BindInstitutionKey(q, inst);
        q.setParam(QStringLiteral("w"), row.worker);
        q.setParam(QStringLiteral("old_id"), row.attestation);
        q.execute();
        UpdatePostCategories(medicalStaffKind, TWorkerKey{inst, row.worker}, QString::number(nextId), row.specialityId, &posts);
        row.attestation = nextId;
        row.status = kProlonged;
        row.terminTo = newEnd;
    }
    tr.commit();
    return rows;
}

} // namespace vc::care
