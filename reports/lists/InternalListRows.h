#pragma once
// What the internal lists share: the staff rows of the chosen scope with their keys, counts per
// staff row, the filter on the chosen institutions and the lists' leading fields. Used by the
// lists' own sources only.

#include "core/db/Forward.h"
#include "reports/lists/InternalLists.h"

#include <QSet>

#include <array>
#include <functional>
#include <map>
#include <tuple>

namespace vc::lists::listrows {

using namespace vc::reports;

using StaffId = std::tuple<int, int, int, int, int>;

bool isNull(const QVariant& v);
int toInt(const QVariant& v, int none = -1);
double toNumber(const QVariant& v);
double round2(double v);

// " and <alias>dic_oblast_id = :dic_oblast_id ..." for the chosen parts of the institution key
QString keyFilter(const TListConditions& c, const QString& alias, QVariantMap& params);

std::array<QString, 6> prefixes();

// the staff rows of the list with their keys; `counts` sized for the report
struct StaffRow {
    TWorkRow work;
    int id = 0;
    double stavka = 0, zan = 0, svob = 0, dek = 0, partTime = 0;
    int fiz = 0;
};

QList<StaffRow> readStaffRows(db::Database& database, db::Transaction& tr, const TListConditions& c, bool withInterns,
                              const QString& own, QString* conditionText, const QVariantMap& ownParams = {});

StaffId staffIdOf(const StaffRow& r);
// the key in five columns of a row from `first` on: a staff row's or a worker's (the
// institution's four parts and the record's id)
StaffId keyOf(const db::Query& q, int first = 0);

// count per staff row from a statement whose first five columns are the staff row's key
std::map<StaffId, double> perStaffRow(db::Database& database, db::Transaction& tr, const QString& sql,
                                      const QVariantMap& params);

QList<TListField> fieldsOf(const QList<std::pair<const char*, const char*>>& counts, TFieldKind kind,
                           const QSet<QString>& floats = {});
// fieldsOf, the second field "Спеціальність" when the list's lines are the specialities (the post
// level not ticked)
QList<TListField> listFieldsOf(const TListConditions& c, const QList<std::pair<const char*, const char*>>& counts,
                               TFieldKind kind, const QSet<QString>& floats = {});

// the number of counts of a list's rows: those of its first row, else its fields from the third
// up to the first text field
int countSizeOf(const QList<TWorkRow>& work, const TReportTable& table);

// a part of a whole in whole percent, 0 of nothing
double percent(double part, double whole);

// the lines of a list's work rows grouped by the chosen levels, with the empty groups' rows
QList<TListLine> groupLines(db::Database& database, const TListConditions& c, QList<TWorkRow> work,
                            const TReportTable& table, std::function<void(QVector<double>&)> derive,
                            bool keepRowShares = false);

} // namespace vc::lists::listrows
