#include "dictionaries/ReportRows.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/SelectRows.h"
#include "core/db/StoredSelect.h"
#include "core/db/Transaction.h"

#include <QCoreApplication>

namespace vc::dictionaries {

QVariant ReportRowOperator(const QVariant& op, const QVariant& value) {
    const auto blank = [](const QVariant& v) { return !v.isValid() || v.isNull() || v.toString().trimmed().isEmpty(); };
    if (blank(value))
        return QVariant();
    if (blank(op))
        return QStringLiteral("=");
    return op.toString().trimmed();
}

const QList<std::pair<QString, QString>>& ReportRowConditionColumns() {
    static const QList<std::pair<QString, QString>> columns = {
        {QStringLiteral("KOD_Z"), QStringLiteral("U_KOD_Z")},
        {QStringLiteral("KOD_PO"), QStringLiteral("U_KOD_PO")},
        {QStringLiteral("DIC_SPEC_ID"), QStringLiteral("U_DIC_SPEC_ID")},
        {QStringLiteral("DIC_MED_PRAC_ID"), QStringLiteral("U_DIC_MED_PRAC_ID")}};
    return columns;
}

const QStringList& ReportRowPostCodeColumns() {
    static const QStringList columns = {ReportRowConditionColumns().at(0).first, ReportRowConditionColumns().at(1).first};
    return columns;
}

QVariant NextReportRowNumber(db::Database& db, int reportId) {
    db::Transaction tr(db, db::TransactionParams::readOnly());
    tr.start();
    const QVariant last =
        db::SelectValue(tr, QStringLiteral("select max(nom_str) from dic_zvit where dic_zvit_id = :id"), {{QStringLiteral("id"), reportId}});
    tr.commit();
    return last.isNull() || !last.isValid() ? QVariant() : QVariant(last.toInt() + 100);
}

namespace {

// The lines of a statement, each ending with a blank and a line break.
QString lines(const QStringList& parts) {
    QString out;
    for (const QString& p : parts)
        out += p + QStringLiteral(" \r\n");
    return out;
}

QString keyJoin(const QString& a, const QString& b, const QStringList& aCols, const QStringList& bCols = {}) {
    QStringList conds;
    for (int i = 0; i < aCols.size(); ++i)
        conds << a + QLatin1Char('.') + aCols.at(i) + QStringLiteral(" = ") + b + QLatin1Char('.') +
                     (bCols.isEmpty() ? aCols.at(i) : bCols.at(i));
    return QStringLiteral("(") + conds.join(QStringLiteral(" and ")) + QLatin1Char(')');
}

const QStringList& institutionKey() {
    static const QStringList k = {QStringLiteral("dic_oblast_id"), QStringLiteral("gruppa"), QStringLiteral("territoriy"),
                                  QStringLiteral("nom_ustan")};
    return k;
}

const QString kNames = QStringLiteral("ustan.nazva_obl oblast_nazva, ustan.nazva_grp gruppa_nazva, ustan.nazva_ter ter_nazva");

// The staff posts with their institutions and subdivisions (and the institution types).
QStringList staffPostSelect(const QString& selectList, bool institutionType) {
    QStringList out = {selectList, kNames, QStringLiteral("from reg_shtat shtat"),
                       QStringLiteral("  inner join reg_ustan ustan on ") + keyJoin(QStringLiteral("shtat"), QStringLiteral("ustan"), institutionKey()),
                       QStringLiteral("  inner join dic_podrazd podr on ") +
                           keyJoin(QStringLiteral("shtat"), QStringLiteral("podr"), institutionKey() + QStringList{QStringLiteral("dic_podrazd_id")})};
    if (institutionType)
        out << QStringLiteral("  inner join dic_tip_zakladu tip_zakladu on")
            << QStringLiteral("    ustan.dic_tip_zakladu_id = tip_zakladu.dic_tip_zakladu_id");
    return out;
}

// The persons with their main posts and the staff posts of those.
QStringList personPostJoins(bool education) {
    QStringList out = {QStringLiteral("from reg_kadr_pd pd"),
                       QStringLiteral("  inner join reg_ustan ustan on ") + keyJoin(QStringLiteral("pd"), QStringLiteral("ustan"), institutionKey()),
                       QStringLiteral("  inner join reg_kadr_rabota rabota on ") +
                           keyJoin(QStringLiteral("pd"), QStringLiteral("rabota"),
                                   institutionKey() + QStringList{QStringLiteral("reg_kadr_pd_id"), QStringLiteral("reg_kadr_rabota_id")})};
    if (education)
        out << QStringLiteral("  inner join reg_kadr_obraz obraz on ") +
                   keyJoin(QStringLiteral("pd"), QStringLiteral("obraz"),
                           institutionKey() + QStringList{QStringLiteral("reg_kadr_pd_id"), QStringLiteral("reg_kadr_obraz_id")});
    out << QStringLiteral("  inner join reg_shtat shtat on ") +
               keyJoin(QStringLiteral("shtat"), QStringLiteral("rabota"), institutionKey() + QStringList{QStringLiteral("reg_shtat_id")},
                       {QStringLiteral("org_dic_oblast_id"), QStringLiteral("org_gruppa"), QStringLiteral("org_territoriy"),
                        QStringLiteral("org_nom_ustan"), QStringLiteral("reg_shtat_id")});
    return out;
}

} // namespace

QString DefaultReportRowSelect(int reportId) {
    const QString staffPosts = QStringLiteral("select shtat.*, ustan.povna_nazva povna_nazva, podr.*,");
    switch (reportId) {
    case 1:
    case 40:
        return lines(staffPostSelect(staffPosts, true) +
                     QStringList{QStringLiteral("where ustan.f20 = 'так'"), QStringLiteral("  and podr.f20 = 'так'")});
    case 3:
        return lines(staffPostSelect(staffPosts, true) + QStringList{QStringLiteral("where shtat.k_sklad <> 'керівник'")});
    case 4:
    case 39:
        return lines(staffPostSelect(staffPosts, true) + QStringList{QStringLiteral("where shtat.shtat_bud_hoz = 'госпрозрахунок'"),
                                                                     QStringLiteral("  and ustan.f20 = 'так'")});
    case 5:
        return lines(staffPostSelect(staffPosts, true) + QStringList{QStringLiteral("where shtat.shtat_bud_hoz = 'госпрозрахунок'"),
                                                                     QStringLiteral("  and podr.dic_tip_podrazd_id = 102")});
    case 6:
        return lines(staffPostSelect(staffPosts, true) + QStringList{QStringLiteral("where podr.dic_tip_podrazd_id = 2")});
    case 101:
        return lines(staffPostSelect(staffPosts, true) + QStringList{QStringLiteral("where 0 = 0")});
    case 20:
    case 21:
    case 30:
    case 31:
    case 36:
    case 37:
        return lines(staffPostSelect(QStringLiteral("select shtat.*, ustan.povna_nazva povna_nazva, podr.*,"), false) +
                     QStringList{QStringLiteral("where 0 = 0")});
    case 2:
    case 38: {
        QStringList l = {QStringLiteral("select pd.dic_oblast_id, pd.gruppa, pd.territoriy, pd.nom_ustan, pd.reg_kadr_pd_id, pd.reg_kadr_obraz_id,"),
                         QStringLiteral("shtat.*, ustan.povna_nazva povna_nazva,"), kNames};
        l += personPostJoins(true);
        l << QStringLiteral("  inner join dic_podrazd podr on ") +
                 keyJoin(QStringLiteral("shtat"), QStringLiteral("podr"), institutionKey() + QStringList{QStringLiteral("dic_podrazd_id")});
        l << QStringLiteral("where rabota.dic_tip_sumis_id = 0") << QStringLiteral("  and rabota.NOVIY = 'так'")
          << QStringLiteral("  and not ((rabota.postiyno = 'тимчасово') and (rabota.za_osn = 'так'))")
          << QStringLiteral("  and rabota.stan_zapisi <> '2' and rabota.stan_zapisi <> '4'")
          << QStringLiteral("  and obraz.DIC_RIVEN_OSVIT_ID = 1") << QStringLiteral("  and obraz.med_not = 'немедична'")
          << QStringLiteral("  and ustan.f20 = 'так'") << QStringLiteral("  and podr.f20 = 'так'");
        return lines(l);
    }
    case 22:
    case 23:
    case 24:
    case 25:
    case 32:
    case 33:
    case 34:
    case 35: {
        const bool withType = reportId >= 32;
        QStringList l = {QStringLiteral("select pd.dic_oblast_id, pd.gruppa, pd.territoriy, pd.nom_ustan, pd.reg_kadr_pd_id,"),
                         QStringLiteral("shtat.*, ustan.povna_nazva povna_nazva,") +
                             (withType ? QStringLiteral(" ustan.dic_tip_zakladu_id,") : QString()),
                         kNames};
        l += personPostJoins(false);
        l << QStringLiteral("where rabota.dic_tip_sumis_id = 0") << QStringLiteral("  and rabota.NOVIY = 'так'")
          << QStringLiteral("  and rabota.stan_zapisi <> '2'");
        return lines(l);
    }
    case 7:
    case 102:
    case 8:
        return lines({QStringLiteral("select pd.*, ustan.povna_nazva povna_nazva, ustan.dic_tip_zakladu_id,") +
                          (reportId == 8 ? QString() : QStringLiteral(" ustan.ndi,")),
                      kNames, QStringLiteral("from reg_kadr_pd pd"),
                      QStringLiteral("  inner join reg_ustan ustan on ") + keyJoin(QStringLiteral("pd"), QStringLiteral("ustan"), institutionKey()),
                      QStringLiteral("where (pd.dic_stan_zapisi_id in (0, 4, 6))")});
    default:
        return QString();
    }
}

int NextReportRowCode(db::Database& db, int reportId) {
    db::Transaction tr(db, db::TransactionParams::readOnly());
    tr.start();
    const int code = db::SelectValue(tr, QStringLiteral("select coalesce(max(kod_str), 0) + 1 from dic_zvit where dic_zvit_id = :id"),
                                     {{QStringLiteral("id"), reportId}})
                         .toInt();
    tr.commit();
    return code;
}

QList<TReportRowDef> ReportRowsOf(db::Database& db, int reportId) {
    db::Transaction tr(db, db::TransactionParams::readOnly());
    tr.start();
    db::Query q(db, tr);
    q.prepare(QStringLiteral("select dic_zvit_id, kod_str, nom_str, nazva, u_kod_z, kod_z, u_kod_po, kod_po, u_dic_spec_id, "
                             "dic_spec_id, u_dic_med_prac_id, dic_med_prac_id, prim from dic_zvit where dic_zvit_id = :id "
                             "order by nom_str, kod_str"));
    q.setParam(QStringLiteral("id"), reportId);
    q.execute();
    QList<TReportRowDef> out;
    while (q.next()) {
        TReportRowDef r;
        r.reportId = q.value(0).toInt();
        r.rowCode = q.value(1).toInt();
        r.rowNumber = q.value(2).toInt();
        r.name = q.value(3).toString();
        r.opFrom = q.value(4).toString();
        r.codeFrom = q.value(5).toString();
        r.opTo = q.value(6).toString();
        r.codeTo = q.value(7).toString();
        r.opSpeciality = q.value(8).toString();
        r.speciality = q.value(9);
        r.opMedStaffType = q.value(10).toString();
        r.medStaffType = q.value(11);
        r.ownSelect = q.value(12).toString();
        out << r;
    }
    tr.commit();
    return out;
}

QList<QVariantList> RunReportRowSql(db::Database& db, const QString& sql, const QVariantMap& params) {
    db::Transaction tr(db, db::TransactionParams::readOnly());
    tr.start();
    db::Query q(db, tr);
    QList<QVariantList> rows;
    if (QString why; !db::PrepareStoredSelect(q, sql, &why)) {
        tr.rollback();
        throw db::DbError(why.isEmpty() ? QCoreApplication::translate("vc::dictionaries::ReportRows",
                                                                      "Запит рядка довідника звітів не є одним запитом SELECT; його не виконано.")
                                        : why);
    }
    q.setParams(params);
    q.execute();
    while (q.next())
        rows << q.row();
    tr.rollback(); // nothing to keep: the transaction only reads
    return rows;
}

} // namespace vc::dictionaries
