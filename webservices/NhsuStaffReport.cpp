#include "webservices/NhsuStaffReport.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/log/Log.h"

#include <QCoreApplication>

#include <cmath>

namespace vc::webservices {

namespace {

struct TNhsuStaffTotals {
    double headcount = 0;
    double rates = 0;
};

// The workers on active posts of one staff row: a worker holding the row twice counts once, the
// count no more than the row's rates; the rates of the posts summed as they are.
TNhsuStaffTotals nhsuStaffRowTotals(db::Query& posts, const QVariant& region, const QVariant& group, const QVariant& territory,
                            const QVariant& institution, const QVariant& staffId, double staffRates)
{
    posts.setParam(QStringLiteral("STAN_ZAPISI"), QStringLiteral("1"));
    posts.setParam(QStringLiteral("DIC_OBLAST_ID"), region);
    posts.setParam(QStringLiteral("GRUPPA"), group);
    posts.setParam(QStringLiteral("TERRITORIY"), territory);
    posts.setParam(QStringLiteral("NOM_USTAN"), institution);
    posts.setParam(QStringLiteral("REG_SHTAT_ID"), staffId);
    posts.execute();
    TNhsuStaffTotals t;
    QVariant previous;
    bool first = true;
    while (posts.next()) {
        const QVariant worker = posts.value(0);
        if (first || worker != previous)
            t.headcount += 1;
        first = false;
        previous = worker;
        if (posts.value(1).isValid())
            t.rates += posts.asDouble(QStringLiteral("STAVKA"));
    }
    posts.close();
    if (staffRates < t.headcount)
        t.headcount = staffRates;
    return t;
}

} // namespace

QList<TNhsuReportRow> ComputeNhsuStaffReport(db::Database& database, const QStringList& positions,
                                            const TNhsuReportConditions& conditions)
{
    QList<TNhsuReportRow> out;
    db::Transaction tr(database, db::TransactionParams::readOnly());
    tr.start();
    // The dictionary row of a position: by its name, or by its identifier in the statement; only
    // rows of this report.
    db::Query find(database, tr);
    find.prepare(QStringLiteral("select nom_str, prim from dic_zvit where dic_zvit_id = :id and ((nazva = :nazva) or prim containing :prim) "
                                "order by kod_str"));
    db::Query posts(database, tr);
    posts.setKeepPrepared(true);
    posts.prepare(QStringLiteral(
        "select REG_KADR_PD_ID, STAVKA from reg_kadr_rabota where STAN_ZAPISI = :STAN_ZAPISI and ORG_DIC_OBLAST_ID = :DIC_OBLAST_ID "
        "and ORG_GRUPPA = :GRUPPA and ORG_TERRITORIY = :TERRITORIY and ORG_NOM_USTAN = :NOM_USTAN and REG_SHTAT_ID = :REG_SHTAT_ID "
        "order by DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID"));

    // the subdivisions, then the institutions, each value bound
    const reports::TConditionRecord& c = conditions.record;
    reports::TSqlPart condition = reports::GetSubdivisionCondition(c, QStringLiteral("podr"), true, true, QStringLiteral("vc_sub"));
    condition += reports::GetInstitutionCondition(c, c.onlyMarked, QStringLiteral("podr"), QStringLiteral("vc_inst"));
    // the financing source is the staff row's own: asked of the row by its key, so that the
    // dictionary's statements need no alias of the staff table
    const QString financing = c.financing.trimmed();
    db::Query financed(database, tr);
    if (!financing.isEmpty()) {
        financed.setKeepPrepared(true);
        financed.prepare(QStringLiteral("select 1 from REG_SHTAT where DIC_OBLAST_ID = :r and GRUPPA = :g and TERRITORIY = :t "
                                        "and NOM_USTAN = :n and REG_SHTAT_ID = :id and SHTAT_BUD_HOZ = :financing"));
    }
    const auto ofFinancing = [&](const QVariant& r, const QVariant& g, const QVariant& t, const QVariant& n, const QVariant& id) {
        if (financing.isEmpty())
            return true;
        financed.setParams({{QStringLiteral("r"), r}, {QStringLiteral("g"), g}, {QStringLiteral("t"), t},
                            {QStringLiteral("n"), n}, {QStringLiteral("id"), id}, {QStringLiteral("financing"), financing}});
        financed.execute();
        const bool found = financed.next();
        financed.close();
        return found;
    };

    for (const QString& line : positions) {
        const int eq = line.indexOf(QLatin1Char('='));
        const QString id = eq < 0 ? line : line.left(eq);
        const QString name = eq < 0 ? QString() : line.mid(eq + 1);
        TNhsuReportRow row;
        row.name = name.left(256);
        find.setParam(QStringLiteral("id"), kNhsuReportId);
        find.setParam(QStringLiteral("nazva"), name);
        find.setParam(QStringLiteral("prim"), QStringLiteral("'%1' as PID").arg(id));
        find.execute();
        const bool found = find.next();
        QString prim;
        if (found) {
            row.nom_str = find.value(0).isValid() ? find.value(0).toString() : QString();
            prim = find.value(1).toString();
        }
        find.close();
        if (!found) {
            WriteLog(QStringLiteral("ReportNSZUStaffSchedule: no report row for ") + line);
            out.append(row);
            continue;
        }
        db::Query staff(database, tr);
        staff.prepare(prim + condition.sql);
        if (!staff.isSelect())
            throw db::DbError(QCoreApplication::translate("vc::webservices",
                                                          "Рядок %1 довідника звітів містить не запит на вибірку.").arg(row.nom_str));
        staff.setParams(condition.params);
        staff.execute();
        const int ri = staff.fieldIndex(QStringLiteral("DIC_OBLAST_ID")), gi = staff.fieldIndex(QStringLiteral("GRUPPA")),
                  ti = staff.fieldIndex(QStringLiteral("TERRITORIY")), ni = staff.fieldIndex(QStringLiteral("NOM_USTAN")),
                  si = staff.fieldIndex(QStringLiteral("REG_SHTAT_ID")), vi = staff.fieldIndex(QStringLiteral("STAVKA"));
        if (ri < 0 || gi < 0 || ti < 0 || ni < 0 || si < 0 || vi < 0)
            throw db::DbError(QCoreApplication::translate("vc::webservices",
                                                          "Запит рядка %1 довідника звітів не повертає ключ і ставки штатного рядка.").arg(row.nom_str));
        while (staff.next()) {
            if (!ofFinancing(staff.value(ri), staff.value(gi), staff.value(ti), staff.value(ni), staff.value(si)))
                continue;
            const TNhsuStaffTotals t = nhsuStaffRowTotals(posts, staff.value(ri), staff.value(gi), staff.value(ti), staff.value(ni),
                                                  staff.value(si), staff.value(vi).isValid() ? staff.asDouble(staff.field(vi).name) : 0.0);
            row.fcount += t.headcount;
            row.ecount += t.rates;
        }
        staff.close();
        out.append(row);
    }
    tr.commit();
    return out;
}

TNhsuPrintSheet NhsuStaffPrintSheet(const QList<TNhsuReportRow>& rows, const QString& institutionName,
                                    const QString& edrpou, const QDate& reportDate)
{
    TNhsuPrintSheet sheet;
    sheet.cells << TNhsuPrintCell{1, 2, institutionName};
    if (!institutionName.isEmpty())
        sheet.cells << TNhsuPrintCell{0, 2, edrpou};
    const QString date = (reportDate.isValid() ? reportDate : QDate::currentDate()).toString(QStringLiteral("dd.MM.yyyy"));
    sheet.cells << TNhsuPrintCell{1, 3, QCoreApplication::translate("vc::webservices::NhsuStaffReport",
                                                                    "Фактична чисельність станом на %1 року").arg(date)};
    sheet.cells << TNhsuPrintCell{2, 3, QCoreApplication::translate("vc::webservices::NhsuStaffReport",
                                                                    "Чисельність в еквіваленті повної зайнятості станом на %1 року")
                                            .arg(date)};
    for (const TNhsuReportRow& r : rows)
        sheet.rows << QVariantList{r.name, r.fcount, r.ecount};
    return sheet;
}

QString NhsuInstitutionEdrpou(db::Database& database, const TInstitutionKey& institution)
{
    db::Transaction tr(database, db::TransactionParams::readOnly());
    tr.start();
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select KOD_EDRPOU from REG_USTAN where (DIC_OBLAST_ID = :r) AND (GRUPPA = :g) AND "
                             "(TERRITORIY = :t) AND (NOM_USTAN = :n)"));
    q.setParams({{QStringLiteral("r"), institution.Region}, {QStringLiteral("g"), institution.Group},
                 {QStringLiteral("t"), institution.Territory}, {QStringLiteral("n"), institution.Institution}});
    q.execute();
    const QString code = q.next() ? q.asString(QStringLiteral("KOD_EDRPOU")).trimmed() : QString();
    tr.commit();
    return code;
}

} // namespace vc::webservices
