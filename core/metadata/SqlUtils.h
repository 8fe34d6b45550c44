#pragma once

#include <QString>
#include <QStringList>

namespace vc {

// Builders of select statements, join clauses and parameter conditions from table and column
// names. The names come from the program's own tables of names or from the database's metadata,
// never from what a user typed; values always travel as parameters.
class TSqlUtil {
public:
    TSqlUtil() = delete;

    // A table clause is a table name, optionally followed by a blank and an alias. It is
    // split at its first blank after trimming: the table (upper-cased) and the alias (trimmed,
    // empty when there is no blank).
    static void SplitTableAlias(const QString &atable, QString *table, QString *alias);

    // "select <fields>  from <TABLE>[ <alias>][ <join>][ where (<condition>)][ order by <order>]";
    // "*" for empty fields.
    static QString CreateSelect(const QString &atable, const QString &afields = QString(),
                                const QString &acondition = QString(), const QString &ajoin = QString(),
                                const QString &aorder = QString());
    // The same with a list of fields: a field without "." is prefixed with the table's alias
    // (when it has one); the fields are joined with ", ".
    static QString CreateSelect(const QString &atable, const QStringList &afields,
                                const QString &acondition = QString(), const QString &ajoin = QString(),
                                const QString &aorder = QString());

    // "A = :A and B = :B"; empty for an empty list.
    static QString CreateFieldsCondition(const QStringList &afields);

    // A join clause from the second table to the first: " <KIND> <TABLE2>[ <alias2>] on (<terms>)",
    // each term pairing the j-th column of the first list with the j-th of the second (or with the
    // first list's own column when the second list is shorter); a partner holding a single quote
    // is a literal and is written as it is.
    static QString CreateJoin(const QString &afirst, const QString &asecond, const QStringList &afirstFields,
                              const QStringList &asecondFields, const QString &ajoinKind);
};

// `name` as a delimited identifier ("NAME", an inner double quote doubled), for names taken from
// the database's metadata.
QString QuoteSqlIdentifier(const QString &name);

} // namespace vc
