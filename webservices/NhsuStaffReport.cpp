#include "webservices/NhsuStaffReport.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/StoredSelect.h"
#include "core/db/Transaction.h"
#include "core/log/Log.h"

#include <QCoreApplication>

#include <cmath>
#include <functional>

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

namespace {

// The staff rows of the dictionary's statements under the conditions of the run, in one
// read-only transaction.
class TNhsuStaffRows {
public:
    TNhsuStaffRows(db::Database& database, db::Transaction& tr, const TNhsuReportConditions& conditions)
        : m_db(database), m_tr(tr), m_financed(database, tr)
    {
        // the subdivisions, then the institutions, each value bound
        const reports::TConditionRecord& c = conditions.record;
        m_condition = reports::GetSubdivisionCondition(c, QStringLiteral("podr"), true, true, QStringLiteral("vc_sub"));
        m_condition += reports::GetInstitutionCondition(c, c.onlyMarked, QStringLiteral("podr"), QStringLiteral("vc_inst"));
        // the financing source is the staff row's own: asked of the row by its key, so that the
        // dictionary's statements need no alias of the staff table
        m_financing = c.financing.trimmed();
        if (!m_financing.isEmpty()) {
            m_financed.setKeepPrepared(true);
            m_financed.prepare(QStringLiteral("select 1 from REG_SHTAT where DIC_OBLAST_ID = :r and GRUPPA = :g and TERRITORIY = :t "
                                              "and NOM_USTAN = :n and REG_SHTAT_ID = :id and SHTAT_BUD_HOZ = :financing"));
        }
    }

    // Each staff row the statement `prim` of the dictionary row `nomStr` finds: its key
    // (region, group, territory, institution, REG_SHTAT_ID) and its rates.
    void ForEach(const QString& prim, const QString& nomStr,
                 const std::function<void(const QVariantList& key, double rates)>& visit)
    {
        db::Query staff(m_db, m_tr);
        if (QString why; !db::PrepareStoredSelect(staff, prim + m_condition.sql, &why))
            throw db::DbError(!why.isEmpty() ? why : QCoreApplication::translate("vc::webservices",
                                                          "Рядок %1 довідника звітів містить не запит на вибірку.").arg(nomStr));
        staff.setParams(m_condition.params);
        staff.execute();
        const int ri = staff.fieldIndex(QStringLiteral("DIC_OBLAST_ID")), gi = staff.fieldIndex(QStringLiteral("GRUPPA")),
                  ti = staff.fieldIndex(QStringLiteral("TERRITORIY")), ni = staff.fieldIndex(QStringLiteral("NOM_USTAN")),
                  si = staff.fieldIndex(QStringLiteral("REG_SHTAT_ID")), vi = staff.fieldIndex(QStringLiteral("STAVKA"));
        if (ri < 0 || gi < 0 || ti < 0 || ni < 0 || si < 0 || vi < 0)
            throw db::DbError(QCoreApplication::translate("vc::webservices",
                                                          "Запит рядка %1 довідника звітів не повертає ключ і ставки штатного рядка.").arg(nomStr));
        while (staff.next()) {
            const QVariantList key{staff.value(ri), staff.value(gi), staff.value(ti), staff.value(ni), staff.value(si)};
            if (!ofFinancing(key))
                continue;
            visit(key, staff.value(vi).isValid() ? staff.asDouble(staff.field(vi).name) : 0.0);
        }
        staff.close();
    }

private:
    bool ofFinancing(const QVariantList& key)
    {
        if (m_financing.isEmpty())
            return true;
        m_financed.setParams({{QStringLiteral("r"), key[0]}, {QStringLiteral("g"), key[1]}, {QStringLiteral("t"), key[2]},
                              {QStringLiteral("n"), key[3]}, {QStringLiteral("id"), key[4]}, {QStringLiteral("financing"), m_financing}});
        m_financed.execute();
        const bool found = m_financed.next();
        m_financed.close();
        return found;
    }

    db::Database& m_db;
    db::Transaction& m_tr;
    reports::TSqlPart m_condition;
    QString m_financing;
    db::Query m_financed;
};

// The active posts of a staff row, by worker.
void nhsuPreparePosts(db::Query& posts)
{
    posts.setKeepPrepared(true);
    posts.prepare(QStringLiteral(
        "select REG_KADR_PD_ID, STAVKA from reg_kadr_rabota where STAN_ZAPISI = :STAN_ZAPISI and ORG_DIC_OBLAST_ID = :DIC_OBLAST_ID "
        "and ORG_GRUPPA = :GRUPPA and ORG_TERRITORIY = :TERRITORIY and ORG_NOM_USTAN = :NOM_USTAN and REG_SHTAT_ID = :REG_SHTAT_ID "
        "order by DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID"));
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
    nhsuPreparePosts(posts);
    TNhsuStaffRows staffRows(database, tr, conditions);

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
        staffRows.ForEach(prim, row.nom_str, [&](const QVariantList& key, double rates) {
            const TNhsuStaffTotals t = nhsuStaffRowTotals(posts, key[0], key[1], key[2], key[3], key[4], rates);
            row.fcount += t.headcount;
            row.ecount += t.rates;
        });
        out.append(row);
    }
    tr.commit();
    return out;
}

reports::TExplainResult NhsuStaffRowBreakdown(db::Database& database, const QString& nomStr, const TNhsuReportConditions& conditions)
{
    reports::TExplainResult r;
    r.posts.fields = {{QStringLiteral("REG_SHTAT_ID"), QString(), reports::TFieldKind::Integer, false},
                      {QStringLiteral("PRIORITET"), QCoreApplication::translate("vc::webservices::NhsuStaffReport", "№ підрозділу"),
                       reports::TFieldKind::Text},
                      {QStringLiteral("NAZVA"), QCoreApplication::translate("vc::webservices::NhsuStaffReport", "Підрозділ"),
                       reports::TFieldKind::Text},
                      {QStringLiteral("nazva1"), QCoreApplication::translate("vc::webservices::NhsuStaffReport", "Посада"),
                       reports::TFieldKind::Text},
                      {QStringLiteral("STAVKA"), QCoreApplication::translate("vc::webservices::NhsuStaffReport", "Ставок"),
                       reports::TFieldKind::Float},
                      {QStringLiteral("fcount"), QCoreApplication::translate("vc::webservices::NhsuStaffReport", "Фактична чисельність"),
                       reports::TFieldKind::Float},
                      {QStringLiteral("ecount"),
                       QCoreApplication::translate("vc::webservices::NhsuStaffReport", "Чисельність в еквіваленті повної зайнятості"),
                       reports::TFieldKind::Float},
                      {QStringLiteral("BUD_HOZ"), QCoreApplication::translate("vc::webservices::NhsuStaffReport", "Джерело фінансування"),
                       reports::TFieldKind::Text}};
    r.persons.fields = {{QStringLiteral("tab_nom"), QCoreApplication::translate("vc::webservices::NhsuStaffReport", "Таб. №"),
                         reports::TFieldKind::Text},
                        {QStringLiteral("fio"), QCoreApplication::translate("vc::webservices::NhsuStaffReport", "П.І.Б."),
                         reports::TFieldKind::Text},
                        {QStringLiteral("stavka"), QCoreApplication::translate("vc::webservices::NhsuStaffReport", "Ставка"),
                         reports::TFieldKind::Float},
                        {QStringLiteral("DIC_OBLAST_ID"), QString(), reports::TFieldKind::Integer, false},
                        {QStringLiteral("GRUPPA"), QString(), reports::TFieldKind::Integer, false},
                        {QStringLiteral("TERRITORIY"), QString(), reports::TFieldKind::Integer, false},
                        {QStringLiteral("NOM_USTAN"), QString(), reports::TFieldKind::Integer, false},
                        {QStringLiteral("REG_KADR_PD_ID"), QString(), reports::TFieldKind::Integer, false}};
    if (nomStr.isEmpty()) {
        r.note = QCoreApplication::translate("vc::webservices::NhsuStaffReport",
                                             "Для цієї посади в довіднику звітів немає рядка: її показники нульові.");
        return r;
    }
    db::Transaction tr(database, db::TransactionParams::readOnly());
    tr.start();
    db::Query find(database, tr);
    find.prepare(QStringLiteral("select prim from dic_zvit where dic_zvit_id = :id and nom_str = :nom order by kod_str"));
    find.setParams({{QStringLiteral("id"), kNhsuReportId}, {QStringLiteral("nom"), nomStr}});
    find.execute();
    const QString prim = find.next() ? find.value(0).toString() : QString();
    find.close();
    if (prim.trimmed().isEmpty()) {
        tr.commit();
        return r;
    }
    db::Query posts(database, tr);
    nhsuPreparePosts(posts);
    db::Query staff(database, tr);
    staff.setKeepPrepared(true);
    staff.prepare(QStringLiteral(
        "select s.SHTAT_BUD_HOZ, d.PRIORITET, d.NAZVA, g.NAZVA from REG_SHTAT s left join DIC_PODRAZD d on d.DIC_OBLAST_ID = "
        "s.DIC_OBLAST_ID and d.GRUPPA = s.GRUPPA and d.TERRITORIY = s.TERRITORIY and d.NOM_USTAN = s.NOM_USTAN and d.DIC_PODRAZD_ID = "
        "s.DIC_PODRAZD_ID left join DIC_DOLGNOST g on g.K4_PROF = s.K4_PROF where s.DIC_OBLAST_ID = :r and s.GRUPPA = :g and "
        "s.TERRITORIY = :t and s.NOM_USTAN = :n and s.REG_SHTAT_ID = :id"));
    db::Query people(database, tr);
    people.setKeepPrepared(true);
    people.prepare(QStringLiteral(
        "select p.TAB_NOM, trim(coalesce(p.PRIZVISCHE, '') || ' ' || coalesce(p.IMYA, '') || ' ' || coalesce(p.POBATKOVI, '')), "
        "w.STAVKA, w.DIC_OBLAST_ID, w.GRUPPA, w.TERRITORIY, w.NOM_USTAN, w.REG_KADR_PD_ID from REG_KADR_RABOTA w join REG_KADR_PD p "
        "on p.DIC_OBLAST_ID = w.DIC_OBLAST_ID and p.GRUPPA = w.GRUPPA and p.TERRITORIY = w.TERRITORIY and p.NOM_USTAN = w.NOM_USTAN "
        "and p.REG_KADR_PD_ID = w.REG_KADR_PD_ID where w.STAN_ZAPISI = '1' and w.ORG_DIC_OBLAST_ID = :r and w.ORG_GRUPPA = :g and "
        "w.ORG_TERRITORIY = :t and w.ORG_NOM_USTAN = :n and w.REG_SHTAT_ID = :id order by 2, w.REG_KADR_RABOTA_ID"));
    TNhsuStaffRows staffRows(database, tr, conditions);
    staffRows.ForEach(prim, nomStr, [&](const QVariantList& key, double rates) {
        const QVariantMap k{{QStringLiteral("r"), key[0]}, {QStringLiteral("g"), key[1]}, {QStringLiteral("t"), key[2]},
                            {QStringLiteral("n"), key[3]}, {QStringLiteral("id"), key[4]}};
        const TNhsuStaffTotals t = nhsuStaffRowTotals(posts, key[0], key[1], key[2], key[3], key[4], rates);
        staff.setParams(k);
        staff.execute();
        const bool known = staff.next();
        r.posts.rows << QVariantList{key[4], known ? staff.value(1) : QVariant(), known ? staff.value(2) : QVariant(),
                                     known ? staff.value(3) : QVariant(), rates, t.headcount, t.rates,
                                     known ? staff.value(0) : QVariant()};
        staff.close();
        people.setParams(k);
        people.execute();
        while (people.next())
            r.persons.rows << QVariantList{people.value(0), people.value(1), people.value(2), people.value(3),
                                           people.value(4), people.value(5), people.value(6), people.value(7)};
        people.close();
    });
    tr.commit();
    return r;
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

TNhsuHeading NhsuHeadingInstitution(db::Database& database, const reports::TConditionRecord& conditions)
{
    // the institutions of the scope by the same condition the staff rows are counted with
    const reports::TSqlPart scope = reports::GetInstitutionCondition(conditions, conditions.onlyMarked, QStringLiteral("ustan"),
                                                                     QStringLiteral("vc_inst"));
    db::Transaction tr(database, db::TransactionParams::readOnly());
    tr.start();
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select first 2 POVNA_NAZVA, KOD_EDRPOU from REG_USTAN ustan where 1=1\n") + scope.sql);
    q.setParams(scope.params);
    q.execute();
    TNhsuHeading h;
    if (q.next()) {
        const QString name = q.asString(QStringLiteral("POVNA_NAZVA")).trimmed();
        const QString edrpou = q.asString(QStringLiteral("KOD_EDRPOU")).trimmed();
        if (!q.next())
            h = {name, edrpou};
    }
    q.close();
    tr.commit();
    return h;
}

} // namespace vc::webservices
