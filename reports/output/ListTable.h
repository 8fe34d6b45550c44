#pragma once
// The result tables of the reports and the grouping of the internal lists.
//
// A run owns its tables (TReportTables): two workstations, or two windows of one, running the
// same list each fill and empty only their own. The grouping turns the work rows of a list (one
// per staff row, with its counts) into the shown list: a total row for every unit of each
// ticked level (region, group, territory, institution, subdivision, staff type) above the rows
// it sums, outer levels first, and, with the post or speciality level, one line per post or
// speciality of the innermost unit. A subdivision's total holds the subdivisions below it.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "reports/output/ListQuery.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <QVector>

#include <array>
#include <functional>

namespace vc::reports {

enum class TFieldKind { Integer, Float, Text, Date };

struct TListField {
    QString name;
    QString caption;
    TFieldKind kind = TFieldKind::Integer;
    bool visible = true;
};

// One result table: its fields in order and its rows (a value per field; invalid for none).
struct TReportTable {
    QList<TListField> fields;
    QList<QVariantList> rows;
    int FieldIndex(const QString& name) const;
    QVariant Value(int row, const QString& field) const;
    int VisibleCount() const;
};

// The result tables of one run, by name; Clear empties every one of them and nothing else.
class TReportTables {
public:
    TReportTable& Table(const QString& name) { return m_tables[name]; }
    const TReportTable* Find(const QString& name) const;
    void Clear();
    QStringList Names() const { return m_tables.keys(); }

private:
    QMap<QString, TReportTable> m_tables;
};

// The indentation of the levels' total rows, region to staff type (with `grouping` the first
// four followed by the level's word); the second form reads the setting isPrintGrouping.
std::array<QString, 6> ListLevelPrefixes(bool grouping);
std::array<QString, 6> ListLevelPrefixes();

// Level numbers of the grouping, outermost first.
enum TListLevel { lvRegion, lvGroup, lvTerritory, lvInstitution, lvSubdivision, lvStaffType, lvPost };

// A staff row's counts with the keys it is grouped by.
struct TWorkRow {
    int sortId = 0;
    TInstitutionKey institution;
    int subdivision = -1;
    QString prioritet;
    int staffType = -1;
    int post = -1;
    int speciality = -1;
    QVector<double> counts;
    QStringList texts; // text fields of the row (joined when lines are merged)
    bool empty = false; // a unit without data: it gets its total lines, no post line
};

// With a level's show-empty box ticked together with the level: a key-only row (counts 0) for
// every region, group, territory, institution or subdivision down to the deepest such level that
// matches the conditions and has no row yet. Nothing when no such pair is on.
void AddEmptyGroupRows(db::Database& database, db::Transaction& tr, const TListConditions& c, QList<TWorkRow>& rows,
                       int countSize);

// The names the captions of a list are made of, read once per run through the run's own
// attachment.
class TListNames {
public:
    TListNames(db::Database& database, db::Transaction& tr);
    virtual ~TListNames() = default;
    virtual QString Region(int region);
    virtual QString Group(int region, int group);
    virtual QString Territory(int region, int group, int territory);
    virtual QString Institution(const TInstitutionKey& k);
    // the shown priority code, two blanks and the name; empty when there is no such subdivision
    virtual QString Subdivision(const TInstitutionKey& k, int subdivision);
    virtual QString StaffType(int id);
    virtual QString Post(int k4prof);
    virtual QString Speciality(int id);
    // reads the names of these posts or specialities with one statement (a run names every line)
    void PrefetchPosts(const QList<int>& ids);
    void PrefetchSpecialities(const QList<int>& ids);

protected:
    TListNames() = default; // names from elsewhere

private:
    QString lookup(const QString& cacheKey, const QString& sql, const QVariantMap& params);
    void prefetch(const QString& stem, const QString& table, const QString& column, const QList<int>& ids);
    db::Database* m_db = nullptr;
    db::Transaction* m_tr = nullptr;
    QHash<QString, QString> m_cache;
};

// A result line of a grouped list.
struct TListLine {
    int level = lvPost;         // TListLevel of a total line; lvPost for a post or speciality line
    QString caption;            // POVNA_NAZVA: the level's prefix and the unit's name; empty on a post line
    QString name;               // NAZVA: the post or speciality name of a post line
    QVector<double> counts;
    QStringList texts;
    // the keys of the unit or line (for the drill-down of a line)
    TInstitutionKey institution{-1, -1, -1, -1};
    int subdivision = -1, staffType = -1, post = -1, speciality = -1;
};

struct TGroupingRule {
    TListLevels levels;
    std::array<QString, 6> prefixes;      // ReportGroupPrefixes: region ... staff type
    // recomputes the fields that are not sums (shares) of summed counts; may be empty
    std::function<void(QVector<double>&)> derive;
    // a post line made of one work row keeps the shares the row came with (taken of what the
    // staff row stores); only merged post lines and totals are derived
    bool keepRowShares = false;
    // counts that join a post line or total although not summed (the first that is not empty)
    bool joinTexts = false;
};

// The grouped list of the work rows.
QList<TListLine> GroupWorkRows(QList<TWorkRow> rows, const TGroupingRule& grouping, TListNames& names);

// The lines into a result table whose fields are POVNA_NAZVA, NAZVA, then one field per count
// (in order) and one per text.
void FillResultTable(TReportTable& table, const QList<TListLine>& lines);

} // namespace vc::reports
