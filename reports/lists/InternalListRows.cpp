#include "reports/lists/InternalListRows.h"

#include "core/db/Decimal.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/rules/Dates.h"
#include "personnel/objects/WorkerNames.h"
#include "reports/output/ReportQuery.h"

#include <QCoreApplication>
#include <QHash>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

namespace vc::lists::listrows {

bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }
int toInt(const QVariant& v, int none) { return isNull(v) ? none : v.toInt(); }
double toNumber(const QVariant& v)
{
    if (isNull(v))
        return 0;
    if (v.userType() == qMetaTypeId<db::Decimal>())
        return v.value<db::Decimal>().toDouble();
    return v.toDouble();
}
double round2(double v) { return std::round(v * 100.0) / 100.0; }

// " and <alias>dic_oblast_id = :dic_oblast_id ..." for the chosen parts of the institution key
QString keyFilter(const TListConditions& c, const QString& alias, QVariantMap& params)
{
    const QString sql = reports::ChosenKeyCondition({c.region, c.group, c.territory, c.institution}, alias, params);
    const TSqlPart marks = MarkedInstitutionsCondition(c.marked, alias);
    params.insert(marks.params);
    return sql + marks.sql;
}

std::array<QString, 6> prefixes() { return ListLevelPrefixes(); }


QList<StaffRow> readStaffRows(db::Database& database, db::Transaction& tr, const TListConditions& c, bool withInterns,
                              const QString& own, QString* conditionText, const QVariantMap& ownParams)
{
    TListSql s = BuildStaffListSql(c, withInterns);
    if (conditionText)
        *conditionText = s.conditionText;
    // the subdivisions' codes of the chosen institutions
    QHash<QString, QString> codes;
    QVariantMap codeParams;
    reports::ForEachRow(database, tr,
                        QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, prioritet "
                                       "from dic_podrazd where 1 = 1") +
                            keyFilter(c, QString(), codeParams),
                        codeParams, [&](const db::Query& q) { codes.insert(reports::DottedKey(q), q.value(5).toString().trimmed()); });
    QList<StaffRow> rows;
    db::Query q(database, tr);
    q.prepare(s.sql + own);
    q.setParams(s.params);
    q.setParams(ownParams);
    q.execute();
    while (q.next()) {
        StaffRow r;
        r.work.sortId = toInt(q.value(0), 0);
        r.work.institution = {q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(), q.value(4).toInt()};
        r.work.subdivision = toInt(q.value(5));
        r.work.staffType = toInt(q.value(6));
        r.work.post = toInt(q.value(7));
        r.work.speciality = toInt(q.value(8));
        r.stavka = toNumber(q.value(9));
        r.zan = toNumber(q.value(10));
        r.svob = toNumber(q.value(11));
        r.fiz = toInt(q.value(12), 0);
        r.id = q.value(13).toInt();
        r.dek = toNumber(q.value(14));
        r.partTime = toNumber(q.value(15));
        const TInstitutionKey& k = r.work.institution;
        r.work.prioritet = codes.value(reports::DottedKey(k, r.work.subdivision));
        rows << r;
    }
    return rows;
}

StaffId staffIdOf(const StaffRow& r)
{
    const TInstitutionKey& k = r.work.institution;
    return {k.Region, k.Group, k.Territory, k.Institution, r.id};
}

StaffId keyOf(const db::Query& q, int first)
{
    return {q.value(first).toInt(), q.value(first + 1).toInt(), q.value(first + 2).toInt(), q.value(first + 3).toInt(),
            q.value(first + 4).toInt()};
}

// count per staff row from a statement whose first five columns are the staff row's key
std::map<StaffId, double> perStaffRow(db::Database& database, db::Transaction& tr, const QString& sql,
                                      const QVariantMap& params)
{
    std::map<StaffId, double> r;
    db::Query q(database, tr);
    reports::RunSelect(q, sql, params);
    while (q.next())
        r[keyOf(q)] = toNumber(q.value(5));
    return r;
}

QList<TListField> fieldsOf(const QList<std::pair<const char*, const char*>>& counts, TFieldKind kind,
                           const QSet<QString>& floats)
{
    QList<TListField> f{{QStringLiteral("POVNA_NAZVA"), QCoreApplication::translate("vc::lists::InternalLists", "Назва"), TFieldKind::Text},
                        {QStringLiteral("NAZVA"), QCoreApplication::translate("vc::lists::InternalLists", "Посада"), TFieldKind::Text}};
    for (const auto& [name, caption] : counts) {
        const QString n = QLatin1String(name);
        f << TListField{n, QCoreApplication::translate("vc::lists::InternalLists", caption),
                        floats.contains(n) ? TFieldKind::Float : kind};
    }
    return f;
}

QList<TListField> listFieldsOf(const TListConditions& c, const QList<std::pair<const char*, const char*>>& counts,
                               TFieldKind kind, const QSet<QString>& floats) {
    QList<TListField> f = fieldsOf(counts, kind, floats);
    if (!c.levels.post)
        f[1].caption = QCoreApplication::translate("vc::lists::InternalLists", "Спеціальність");
    return f;
}

// the number of counts of a list's rows: those of its first row, else its fields from the third
// up to the first text field
int countSizeOf(const QList<TWorkRow>& work, const TReportTable& table)
{
    if (!work.isEmpty())
        return int(work.first().counts.size());
    int n = 0;
    for (int i = 2; i < table.fields.size() && table.fields[i].kind != TFieldKind::Text; ++i)
        ++n;
    return n;
}

double percent(double part, double whole) { return whole != 0 ? std::round(part / whole * 100.0) : 0.0; }

QList<TListLine> groupLines(db::Database& database, const TListConditions& c, QList<TWorkRow> work,
                            const TReportTable& table, std::function<void(QVector<double>&)> derive,
                            bool keepRowShares)
{
    db::Transaction names(database, db::TransactionParams::readOnly());
    names.start();
    AddEmptyGroupRows(database, names, c, work, countSizeOf(work, table));
    TListNames lookup(database, names);
    TGroupingRule grouping;
    grouping.levels = c.levels;
    grouping.prefixes = prefixes();
    grouping.derive = std::move(derive);
    grouping.keepRowShares = keepRowShares;
    QList<TListLine> lines = GroupWorkRows(work, grouping, lookup);
    names.commit();
    return lines;
}

} // namespace vc::lists::listrows
