#include "core/rules/StaffTypeRules.h"

#include "core/data/TmpQuery.h"
#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/log/Log.h"
#include "core/objects/DefaultTransaction.h"
#include "core/rules/Lookups.h"
#include "core/rules/PayServices.h"
#include "core/rules/RulesSql.h"
#include "core/settings/Settings.h"
#include "core/keys/KeyParams.h"

#include <QHash>
#include <QStringList>

namespace vc {

namespace {

bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

bool sameValue(const QVariant& a, const QVariant& b) {
    if (isNull(a) || isNull(b))
        return isNull(a) && isNull(b);
    return a.toLongLong() == b.toLongLong();
}

// "<prefix>dic_oblast_id = :dic_oblast_id and … and <prefix>reg_kadr_pd_id = :reg_kadr_pd_id"
QString postWorkerCondition(const QString& prefix) {
    return QStringLiteral("%1dic_oblast_id = :dic_oblast_id and %1gruppa = :gruppa and %1territoriy = :territoriy"
                          " and %1nom_ustan = :nom_ustan and %1reg_kadr_pd_id = :reg_kadr_pd_id")
        .arg(prefix);
}

// The speciality counts in attestations for every staff type but 2, and for 2 with the setting.
bool specialityCounts(int staffType) {
    return staffType != 2 || TSettings::GetInstance()->boolValue(TIniSetting::isGetSpecForAttest);
}

bool categoryIsNullWithoutAttestation(int staffType) { return staffType == 3 || staffType == 6; }

// " and dic_spec_id = :speciality" or " and dic_spec_id is null "
QString specialityCondition(const QString& column, const QVariant& speciality, QVariantMap& params) {
    if (isNull(speciality))
        return QStringLiteral(" and %1 is null ").arg(column);
    params.insert(QStringLiteral("speciality"), speciality);
    return QStringLiteral(" and %1 = :speciality").arg(column);
}

} // namespace

bool IsDoctorLikePost(int postCode) {
    switch (postCode) {
    case 6006:
    case 6039:
    case 6074:
    case 6166:
    case 6291:
    case 6292:
    case 6293:
        return true;
    default:
        return false;
    }
}

bool IsDoctorLikeSpeciality(int specialityId) {
    return specialityId == 800 || specialityId == 802 || (specialityId >= 805 && specialityId <= 812);
}

std::optional<int> InternshipPairedSpeciality(int specialityId) {
    static const QHash<int, int> pairs{{4, 180},   {180, 4},   {114, 181}, {181, 114}, {73, 182},
                                       {182, 73},  {54, 183},  {183, 54},  {122, 184}, {184, 122}};
    const auto it = pairs.constFind(specialityId);
    if (it == pairs.constEnd())
        return std::nullopt;
    return *it;
}

QString InternshipSpecialityMessage(const QString& specialityName) {
    return QStringLiteral("Спеціальність \"") + specialityName +
           QStringLiteral("\" дозволено \r\nвикористовувати лише в кваліфікації для інтернатури або в атестації "
                          "для категорії \"лікар-спеціаліст\".");
}

bool IsInternshipSpeciality(int specialityId, bool warn) {
    const bool internship = specialityId >= 180 && specialityId <= 184;
    if (internship && warn)
        ShowError(InternshipSpecialityMessage(GetSpecialityName(specialityId)));
    return internship;
}

QString GetCategoryCondition(int staffType, bool wide) {
    QString c;
    switch (staffType) {
    case 0:
        c = QStringLiteral("dic_kateg_id = 6 ");
        break;
    case 1:
    case 4:
        c = wide ? QStringLiteral("dic_kateg_id in (2, 3, 4, 6) ") : QStringLiteral("dic_kateg_id in (1, 2, 3, 4) ");
        break;
    case 2:
    case 5:
        c = wide ? QStringLiteral("dic_kateg_id in (2, 3, 4, 6) ") : QStringLiteral("dic_kateg_id in (2, 3, 4) ");
        break;
    case 3:
        c = wide ? QStringLiteral("dic_kateg_id in (5, 6) ") : QStringLiteral("dic_kateg_id = 5 ");
        break;
    case 6:
        c = wide ? QStringLiteral("dic_kateg_id in (2, 3, 4, 6) ")
                 : QStringLiteral("((dic_kateg_id in (2, 3, 4, 7)) or (dic_kateg_id > 7)) ");
        break;
    default:
        return QString();
    }
    return QStringLiteral(" and ") + c;
}

QString GetCategoryNameColumns(int staffType) {
    if (staffType == 1)
        return QStringLiteral(" skor_nazva skor_nazva2, nazva nazva");
    if (staffType == 4)
        return QStringLiteral(" case dic_kateg_id when 1 then 'провізор-спец.' else skor_nazva end skor_nazva2,"
                              " case dic_kateg_id when 1 then 'провізор-спеціаліст' else nazva end nazva");
    return QStringLiteral(" case dic_kateg_id when 1 then 'лікар (провізор)-спец.' else skor_nazva end skor_nazva2,"
                          " case dic_kateg_id when 1 then 'лікар (провізор)-спеціаліст' else nazva end nazva");
}

bool GetWorkerKeyOfRow(const db::DataSet* ds, TWorkerKey* key) {
    if (!ds || !key || !ds->isOpen() || ds->isEmpty())
        return false;
    for (const char* c : {"dic_oblast_id", "gruppa", "territoriy", "nom_ustan", "reg_kadr_pd_id"})
        if (!ds->hasField(QLatin1String(c)) || ds->isNull(QLatin1String(c)))
            return false;
    key->Institution.Region = ds->asInt(QStringLiteral("dic_oblast_id"));
    key->Institution.Group = ds->asInt(QStringLiteral("gruppa"));
    key->Institution.Territory = ds->asInt(QStringLiteral("territoriy"));
    key->Institution.Institution = ds->asInt(QStringLiteral("nom_ustan"));
    key->Worker = ds->asInt(QStringLiteral("reg_kadr_pd_id"));
    return true;
}

bool IsEmptyWorker(const TWorkerKey& key) {
    return key.Institution.IsEmpty() || key.Worker < 0;
}

int GetWorkerPostCodeByKey(const TWorkerKey& worker) {
    if (IsEmptyWorker(worker))
        return -1;
    const auto v = ScalarIn(
        TmpReadTransaction(),
        QStringLiteral("select s.k4_prof from reg_kadr_rabota r left join reg_shtat s on "
                       " (s.dic_oblast_id = r.ORG_DIC_OBLAST_ID and s.gruppa = r.ORG_GRUPPA and"
                       "  s.territoriy = r.ORG_TERRITORIY and s.nom_ustan = r.ORG_NOM_USTAN and"
                       "  s.reg_shtat_id = r.REG_SHTAT_ID) where ") +
            postWorkerCondition(QStringLiteral("r.")) +
            QStringLiteral(" and r.dic_tip_sumis_id in (0, 1)  and r.NOVIY = 'так'  and r.stan_zapisi <> '2' "),
        WorkerColumnParams(worker), QStringLiteral("GetWorkerPostCodeByKey"));
    if (!v || isNull(*v))
        return -1;
    return v->toInt();
}

int GetWorkerPostCode(const db::DataSet* dataSet) {
    TWorkerKey key;
    if (!GetWorkerKeyOfRow(dataSet, &key))
        return -1;
    return GetWorkerPostCodeByKey(key);
}

bool GetWorkerSpeciality(int& specialityId, QString& staffTypeName, const db::DataSet* dataSet) {
    if (!dataSet)
        dataSet = PersonnelRegisterDataSet();
    TWorkerKey worker;
    if (!GetWorkerKeyOfRow(dataSet, &worker))
        return false;
    const QVariantMap params = WorkerColumnParams(worker);

    const auto name = TmpQueryValue(
        QStringLiteral("select m.nazva from reg_kadr_pd r left join dic_med_prac m on "
                       "m.dic_med_prac_id = r.dic_med_prac_id2 where ") +
            postWorkerCondition(QStringLiteral("r.")),
        params);
    staffTypeName = name && !isNull(*name) ? name->toString() : QString();

    const QString base = QStringLiteral("select reg_shtat_id \r\nfrom reg_kadr_rabota \r\nwhere ") +
                         postWorkerCondition(QString()) + QStringLiteral("  and stan_zapisi='1'");
    std::optional<QVariant> post;
    for (const QString& extra : {QStringLiteral("  and dic_tip_sumis_id=0  and noviy='так'"),
                                 QStringLiteral("  and dic_tip_sumis_id=0"), QString()}) {
        post = TmpQueryValue(base + extra, params);
        if (post)
            break;
    }
    if (!post)
        return true;
    QVariantMap staffParams = params;
    staffParams.remove(QStringLiteral("reg_kadr_pd_id"));
    staffParams.insert(QStringLiteral("reg_shtat_id"), *post);
    const auto speciality = TmpQueryValue(
        QStringLiteral("select s.dic_spec_id, m.nazva med_nazva from reg_shtat s left outer join dic_med_prac m on "
                       "(m.dic_med_prac_id=s.dic_med_prac_id) where s.dic_oblast_id = :dic_oblast_id"
                       " and s.gruppa = :gruppa and s.territoriy = :territoriy and s.nom_ustan = :nom_ustan"
                       " and s.reg_shtat_id = :reg_shtat_id"),
        staffParams);
    if (speciality)
        specialityId = isNull(*speciality) ? 0 : speciality->toInt();
    return true;
}

QString GetWorkerSpecialityIdsByKey(const TWorkerKey& worker) {
    const QString everything = QStringLiteral("select dic_spec_id from dic_spec");
    if (IsEmptyWorker(worker))
        return everything;
    const QList<QList<QVariant>> rows = RowsIn(
        TmpReadTransaction(),
        QStringLiteral("select distinct s.dic_spec_id from reg_shtat s where s.dic_oblast_id = :dic_oblast_id"
                       " and s.gruppa = :gruppa and s.territoriy = :territoriy and s.nom_ustan = :nom_ustan"
                       " and s.dic_spec_id is not null and s.reg_shtat_id in (select distinct reg_shtat_id \r\n"
                       "from reg_kadr_rabota \r\nwhere ") +
            postWorkerCondition(QString()) + QStringLiteral("  and stan_zapisi='1')"),
        WorkerColumnParams(worker), QStringLiteral("GetWorkerSpecialityIds"));
    QStringList ids;
    for (const auto& row : rows)
        ids << QString::number(row.value(0).toLongLong());
    return ids.isEmpty() ? everything : ids.join(u',');
}

QString GetWorkerSpecialityIds(const db::DataSet* dataSet) {
    TWorkerKey worker;
    if (!GetWorkerKeyOfRow(dataSet, &worker))
        return QStringLiteral("select dic_spec_id from dic_spec");
    return GetWorkerSpecialityIdsByKey(worker);
}

TLastAttestation GetLastAttestationCategory(const TWorkerKey& worker, const QVariant& speciality, int staffType,
                                            db::Transaction* transaction) {
    QVariantMap params = WorkerColumnParams(worker);
    QString sql = QStringLiteral("select first 1 dic_kateg_id, reg_kadr_attest_id from reg_kadr_attest  where ") +
                  postWorkerCondition(QString());
    if (specialityCounts(staffType))
        sql += specialityCondition(QStringLiteral("dic_spec_id"), speciality, params);
    sql += QStringLiteral(" order by ATTEST_NAKAZ_DATE desc, TERMIN_DATE_TO desc");
    const QList<QList<QVariant>> rows =
        RowsIn(transaction ? *transaction : TmpReadTransaction(), sql, params, QStringLiteral("GetLastAttestationCategory"));
    TLastAttestation last;
    if (!rows.isEmpty()) {
        last.categoryId = rows.first().value(0);
        last.attestationId = rows.first().value(1);
    } else if (!categoryIsNullWithoutAttestation(staffType)) {
        last.categoryId = DefaultPostCategory;
    }
    return last;
}

namespace {

// Runs one statement on the query, closing it after.
void execOn(db::Query& q, const QString& sql, const QVariantMap& params) {
    q.close();
    q.setSql(sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.setParam(it.key(), it.value());
    q.transaction().startIfNeeded();
    q.execute();
    q.close();
}

} // namespace

bool UpdatePostCategories(int staffType, const TWorkerKey& worker, const QVariant& attestationId,
                          const QVariant& speciality, db::Query* query) {
    db::Transaction& readTr = query ? query->transaction() : requireDefaultTransaction();
    const TLastAttestation last = GetLastAttestationCategory(worker, speciality, staffType, &readTr);
    const int paired = isNull(speciality) ? -1 : InternshipPairedSpeciality(speciality.toInt()).value_or(-1);

    const QString where = QStringLiteral(" WHERE ") + postWorkerCondition(QStringLiteral("r.")) + u' ';
    const QList<QList<QVariant>> posts =
        RowsIn(readTr,
               QStringLiteral("select r.dic_kateg_id, r.reg_kadr_attest_id, s.dic_spec_id from reg_kadr_rabota r "
                              "inner join reg_shtat s on (s.dic_oblast_id = r.org_dic_oblast_id and "
                              "s.gruppa = r.org_gruppa and s.territoriy = r.org_territoriy and "
                              "s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = r.reg_shtat_id) ") +
                   where,
               WorkerColumnParams(worker), QStringLiteral("UpdatePostCategories"));
    bool needed = false;
    for (const auto& post : posts) {
        const QVariant postSpeciality = post.value(2);
        const bool ownSpeciality = sameValue(postSpeciality, speciality) ||
                                   (paired >= 0 && !isNull(postSpeciality) && postSpeciality.toInt() == paired);
        if (!sameValue(post.value(0), last.categoryId) || !sameValue(post.value(1), last.attestationId) ||
            !ownSpeciality) {
            needed = true;
            break;
        }
    }
    if (!needed)
        return false;

    // 1. release the posts bound to the attestation concerned
    QVariantMap releaseParams = WorkerColumnParams(worker);
    releaseParams.insert(QStringLiteral("attestation_id"), attestationId);
    const QString release =
        QStringLiteral("UPDATE reg_kadr_rabota r set ") +
        (categoryIsNullWithoutAttestation(staffType) ? QStringLiteral(" r.dic_kateg_id = Null, ")
                                                     : QStringLiteral(" r.dic_kateg_id = 6, ")) +
        QStringLiteral(" r.reg_kadr_attest_id = Null ") + where +
        QStringLiteral("   and r.reg_kadr_attest_id = :attestation_id   and r.STAN_ZAPISI <> '2'");

    // 2. bind the posts of that speciality to the latest attestation
    QVariantMap bindParams = WorkerColumnParams(worker);
    QString bind = QStringLiteral("UPDATE reg_kadr_rabota r set ");
    if (isNull(last.categoryId)) {
        bind += QStringLiteral(" r.dic_kateg_id = Null, ");
    } else {
        bind += QStringLiteral(" r.dic_kateg_id = :category_id, ");
        bindParams.insert(QStringLiteral("category_id"), last.categoryId);
    }
    if (isNull(last.attestationId)) {
        bind += QStringLiteral(" r.reg_kadr_attest_id = Null ");
    } else {
        bind += QStringLiteral(" r.reg_kadr_attest_id = :last_attestation_id ");
        bindParams.insert(QStringLiteral("last_attestation_id"), last.attestationId);
    }
    bind += where + QStringLiteral("   and r.STAN_ZAPISI <> '2'");
    if (specialityCounts(staffType)) {
        QString specCondition;
        if (isNull(speciality)) {
            specCondition = QStringLiteral("is null ");
        } else {
            specCondition = QStringLiteral("= :speciality");
            bindParams.insert(QStringLiteral("speciality"), speciality);
            if (paired >= 0) {
                specCondition += QStringLiteral(" or s.dic_spec_id = :paired_speciality");
                bindParams.insert(QStringLiteral("paired_speciality"), paired);
            }
        }
        bind += QStringLiteral("   and exists (select s.reg_shtat_id"
                               "               from reg_shtat s"
                               "               where s.DIC_OBLAST_ID = r.ORG_DIC_OBLAST_ID "
                               "                 and s.GRUPPA = r.ORG_GRUPPA "
                               "                 and s.TERRITORIY = r.ORG_TERRITORIY "
                               "                 and s.NOM_USTAN = r.ORG_NOM_USTAN "
                               "                 and s.REG_SHTAT_ID = r.REG_SHTAT_ID "
                               "                 and (s.dic_spec_id ") +
                specCondition + QStringLiteral("))");
    }

    if (query) {
        // the caller's transaction: its owner commits or rolls back
        for (const auto& [sql, params] : {std::pair{release, releaseParams}, std::pair{bind, bindParams}}) {
            try {
                execOn(*query, sql, params);
            } catch (const std::exception& e) {
                // Raised, not answered: the first statement may have run, and only the caller's
                // rollback takes the half rewrite back.
                WriteSqlErrorLog(QStringLiteral("UpdatePostCategories"), *query, e);
                query->close();
                throw;
            }
        }
        return true;
    }

    TVellData& data = requireVellData();
    db::Query& q = data.pFIBQuery1();
    db::Transaction& tr = data.pFIBTransaction1();
    try {
        execOn(q, release, releaseParams);
        execOn(q, bind, bindParams);
        tr.commit();
    } catch (const std::exception& e) {
        WriteSqlErrorLog(QStringLiteral("UpdatePostCategories"), q, e);
        q.close();
        if (tr.isActive())
            tr.rollback();
        throw;
    }
    return true;
}

QString GradeRangeRepairCondition() {
    return QStringLiteral(
        " and (((oklad_shtat_2 = 0) or (oklad_shtat_2 > 25)) or (((oklad_shtat_1 = 0) or (oklad_shtat_1 > 25)))) and "
        "not ((k4_prof = 6006) or (k4_prof = 6039) or (k4_prof = 6166) or (k4_prof = 6291) or (k4_prof = 6292) or "
        "(k4_prof = 6293) or (k4_prof = 6074))");
}

int MapInternPostCode(int code) {
    static const QHash<int, int> map = [] {
        const QString list = QStringLiteral(
            "1=1002;2=1003;3=1004;4=1005;5=1006;6=1007;7=1008;8=1009;9=1010;11=1011;42=1012;10=1013;13=1014;"
            "14=1015;15=1016;21=1020;19=1021;20=1022;22=1023;24=1024;25=1025;26=1026;23=1027;29=1030;31=1032;"
            "30=1031;35=1035;34=1033;33=1034;36=1036;37=1037;38=1038;40=1040;41=1044;42=1041;43=1042;44=1046;"
            "45=1045;32=1043;48=1049;49=1050;50=1052;51=1053;53=1055;52=1054;56=1058;54=1056;55=1057;57=1060;"
            "58=1061;59=1062;60=1063;61=1064;62=1065;63=1066;64=1067;65=1068;66=1069;67=1070;68=1071;69=1072;"
            "70=1073;71=1074;75=1078;77=1080;78=1081;76=1079;79=1082;80=1083;81=1085;82=1086;83=1087;84=1088;"
            "87=1091;90=1094;89=1093;91=1095;92=1096;94=1098;96=1100;95=1099;97=1102;99=1103;102=1104;101=1105;"
            "98=1106;100=1107;111=1116;113=1117");
        QHash<int, int> m;
        for (const QString& pair : list.split(u';')) {
            const QStringList kv = pair.split(u'=');
            if (kv.size() == 2 && !m.contains(kv[0].toInt()))
                m.insert(kv[0].toInt(), kv[1].toInt());
        }
        return m;
    }();
    return map.value(code, code);
}

} // namespace vc
