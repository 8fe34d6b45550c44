#include "core/metadata/SysTable.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/db/SelectRows.h"
#include "core/log/Log.h"
#include "core/metadata/SqlUtils.h"
#include "core/objects/DefaultTransaction.h"
#include "core/rules/SqlNames.h"

#include <QSet>
#include <functional>

namespace vc {

namespace {

// The joins of the primary-key query: every column of the table with the segment of the
// table's primary-key index that names it (none for a non-key column).
const char *const kPkJoins = "FROM Rdb$relation_fields F "
                             "LEFT  JOIN Rdb$relation_Constraints R ON "
                             "      (R.Rdb$relation_name = F.Rdb$relation_name) "
                             "INNER JOIN Rdb$indices I ON "
                             "      (I.Rdb$index_name = R.Rdb$index_name) AND (R.Rdb$constraint_type = 'PRIMARY KEY') "
                             "LEFT  JOIN Rdb$index_segments S ON "
                             "      (S.Rdb$index_name = I.Rdb$index_name) AND (S.Rdb$field_name = F.Rdb$field_name) ";

// Runs `sql` with one bound name and collects the first column of every row, trimmed.
QStringList readNames(db::Transaction &tr, const QString &sql, const QString &param, const QString &value,
                      bool upper = false) {
    db::Query q(tr.database(), tr);
    q.setSql(sql);
    q.setParam(param, value);
    q.execute();
    QStringList names;
    while (q.next()) {
        const QString n = q.value(0).toString().trimmed();
        names << (upper ? n.toUpper() : n);
    }
    q.close();
    return names;
}

struct ColumnFlag {
    QString name;
    bool key = false;
};

// Every column of the table in column order with its primary-key flag.
QList<ColumnFlag> columnsWithKeyFlag(db::Transaction &tr, const QString &table) {
    db::Query q(tr.database(), tr);
    q.setSql(QStringLiteral("SELECT F.Rdb$field_name FIELD_NAME, "
                            "       IIF(S.Rdb$field_position IS NULL, 0, 1) PK "
                            "FROM Rdb$relation_fields F "
                            "LEFT JOIN Rdb$relation_Constraints R ON "
                            "     (R.Rdb$relation_name = F.Rdb$relation_name) AND (R.Rdb$constraint_type = 'PRIMARY KEY') "
                            "LEFT JOIN Rdb$index_segments S ON "
                            "     (S.Rdb$index_name = R.Rdb$index_name) AND (S.Rdb$field_name = F.Rdb$field_name) "
                            "WHERE F.Rdb$relation_name = :TableName "
                            "ORDER BY F.Rdb$field_position"));
    q.setParam(QStringLiteral("TableName"), table);
    q.execute();
    QList<ColumnFlag> columns;
    while (q.next())
        columns.append({RequireSqlName(q.value(0).toString().trimmed(), "column"), q.value(1).toInt() == 1});
    q.close();
    return columns;
}

[[noreturn]] void tableMissing(const QString &table) {
    throw db::DbError(QStringLiteral("Таблиця %1 не знайдена в базі даних").arg(table));
}

[[noreturn]] void noPrimaryKey(const QString &table) {
    throw db::DbError(QStringLiteral("Таблиця %1 не має первинного ключа").arg(table));
}

// One count query of the statistics; false (logged) when it failed.
bool countInto(db::Transaction &tr, const QString &sql, const std::function<void(const db::Query &)> &take) {
    db::Query q(tr.database(), tr);
    try {
        q.setSql(sql);
        q.execute();
        if (q.next())
            take(q);
        q.close();
        return true;
    } catch (const std::exception &e) {
        WriteSqlErrorLog(QStringLiteral("GetDatabaseStatistics"), q, e);
        return false;
    }
}

struct DependentObject {
    QString name;
    int type = 0;
};

// The objects depending on `name` of kind `dependedOnType` (0 relation, 5 procedure).
QList<DependentObject> dependentsOf(db::Transaction &tr, const QString &name, int dependedOnType) {
    db::Query q(tr.database(), tr);
    q.setSql(QStringLiteral("select distinct rdb$dependent_name, rdb$dependent_type from RDB$DEPENDENCIES "
                            "where rdb$depended_on_name = :name and RDB$DEPENDED_ON_TYPE = :kind"));
    q.setParam(QStringLiteral("name"), name);
    q.setParam(QStringLiteral("kind"), dependedOnType);
    q.execute();
    QList<DependentObject> result;
    while (q.next())
        result.append({q.value(0).toString().trimmed(), q.value(1).toInt()});
    q.close();
    return result;
}

void dropProcedure(const QString &procedure, db::Transaction &tr, QSet<QString> &visiting);

// Drops what depends on the table and then the table, in `tr`; the final drop's error is ignored.
// `visiting` holds the objects whose drop is under way, so that dependencies that lead back to
// one of them end there instead of going round forever.
void dropTable(const QString &table, db::Transaction &tr, QSet<QString> &visiting) {
    tr.startIfNeeded();
    const QString key = QStringLiteral("R:") + table;
    if (visiting.contains(key))
        return;
    bool view = false;
    {
        db::Query q(tr.database(), tr);
        q.setSql(QStringLiteral("select RDB$RELATION_NAME, iif(RDB$VIEW_BLR is null, 0, 1) from RDB$RELATIONS "
                                "where rdb$relation_name = :name"));
        q.setParam(QStringLiteral("name"), table);
        q.execute();
        if (!q.next())
            return;
        view = q.value(1).toInt() == 1;
        q.close();
    }
    visiting.insert(key);
    for (const DependentObject &d : dependentsOf(tr, table, 0)) {
        if (d.name == table)
            continue; // the table's own computed columns and checks
        if (d.type == 5)
            dropProcedure(d.name, tr, visiting);
        else
            dropTable(d.name, tr, visiting);
    }
    try {
        // A view among the dependents goes by its own statement.
        tr.database().executeImmediate(tr, (view ? QStringLiteral("DROP VIEW ") : QStringLiteral("DROP TABLE "))
                                               + QuoteSqlIdentifier(table));
    } catch (const db::DbError &e) {
        WriteLog(QStringLiteral("DropTableCascade %1: %2").arg(table, e.text()));
    }
}

void dropProcedure(const QString &procedure, db::Transaction &tr, QSet<QString> &visiting) {
    tr.startIfNeeded();
    const QString key = QStringLiteral("P:") + procedure;
    if (visiting.contains(key))
        return;
    visiting.insert(key);
    for (const DependentObject &d : dependentsOf(tr, procedure, 5)) {
        if (d.name == procedure)
            continue; // a procedure that calls itself
        if (d.type == 5)
            dropProcedure(d.name, tr, visiting);
        else
            dropTable(d.name, tr, visiting);
    }
    tr.database().executeImmediate(tr, QStringLiteral("DROP PROCEDURE ") + QuoteSqlIdentifier(procedure));
}

} // namespace

db::Transaction &MetadataTransaction(db::Transaction *atrans) {
    return atrans ? *atrans : requireDefaultTransaction();
}

bool GetDatabaseStatistics(TDatabaseStatistics &stats, db::Transaction *atrans) {
    db::Transaction &tr = MetadataTransaction(atrans);
    stats.tables = stats.columns = stats.columnsLength = stats.keys = 0;
    bool ok = countInto(tr,
                        QStringLiteral("select count(rdb$relation_name) kol_tables from rdb$relations "
                                       "where rdb$system_flag = 0"),
                        [&](const db::Query &q) { stats.tables = q.value(0).toInt(); });
    ok &= countInto(tr,
                    QStringLiteral("select count(a.rdb$field_name) kol_fields, sum(b.rdb$field_length) "
                                   "sum_length_fields from rdb$relation_fields a, rdb$fields b "
                                   "where (a.rdb$field_source=b.rdb$field_name) and (a.rdb$system_flag=0)"),
                    [&](const db::Query &q) {
                        stats.columns = q.value(0).toInt();
                        stats.columnsLength = q.value(1).toInt();
                    });
    ok &= countInto(tr,
                    QStringLiteral("SELECT count(RDB$CONSTRAINT_NAME) kol_const FROM RDB$RELATION_CONSTRAINTS "
                                   "WHERE (RDB$CONSTRAINT_TYPE='PRIMARY KEY') or (RDB$CONSTRAINT_TYPE='FOREIGN KEY') "
                                   "or (RDB$CONSTRAINT_TYPE='UNIQUE') "),
                    [&](const db::Query &q) { stats.keys = q.value(0).toInt(); });
    ok &= countInto(tr,
                    QStringLiteral("select count(RDB$TRIGGER_NAME) kol_trg from RDB$TRIGGERS "
                                   "where (rdb$system_flag = 0) or (rdb$system_flag is null) "),
                    [&](const db::Query &q) { stats.triggers = q.value(0).toInt(); });
    return ok;
}

QStringList GetMasterTables(const QString &table, db::Transaction *atrans) {
    return readNames(MetadataTransaction(atrans),
                     QStringLiteral("select c.rdb$relation_name as tablename from rdb$relation_constraints a "
                                    "left join rdb$ref_constraints b on "
                                    "    (a.rdb$constraint_name = b.rdb$constraint_name) and "
                                    "(a.rdb$constraint_type = 'FOREIGN KEY') "
                                    "left join rdb$relation_constraints c on "
                                    "    (b.rdb$const_name_uq = c.rdb$constraint_name)and(c.rdb$constraint_type='PRIMARY KEY') "
                                    "where a.rdb$relation_name = :tablename and c.rdb$relation_name is not null "
                                    "order by a.rdb$constraint_name"),
                     QStringLiteral("tablename"), table);
}

QStringList GetDetailTables(const QString &table, db::Transaction *atrans) {
    return readNames(MetadataTransaction(atrans),
                     QStringLiteral("select c.rdb$relation_name as tablename from rdb$relation_constraints a "
                                    "left join rdb$ref_constraints b on "
                                    "    (a.rdb$constraint_name = b.rdb$const_name_uq) and "
                                    "(a.rdb$constraint_type = 'PRIMARY KEY') "
                                    "left join rdb$relation_constraints c on "
                                    "    (b.rdb$constraint_name = c.rdb$constraint_name)and(c.rdb$constraint_type='FOREIGN KEY') "
                                    "where a.rdb$relation_name = :tablename and c.rdb$relation_name is not null "
                                    "order by c.rdb$constraint_name"),
                     QStringLiteral("tablename"), table);
}

QStringList GetFieldNames(const QString &table, db::Transaction *atrans) {
    return readNames(MetadataTransaction(atrans),
                     QStringLiteral("select rdb$field_name fname from rdb$relation_fields "
                                    "where rdb$relation_name = :tablename order by rdb$field_position asc "),
                     QStringLiteral("tablename"), table, true);
}

QStringList GetDataFieldNames(const QString &table, db::Transaction *atrans) {
    return readNames(MetadataTransaction(atrans),
                     QStringLiteral("select rdb$field_name fname from rdb$relation_fields "
                                    "where rdb$relation_name = :tablename "
                                    "and rdb$field_name not in ('C_USER', 'P_USER', 'C_DATE', 'P_DATE') "
                                    "order by rdb$field_position asc "),
                     QStringLiteral("tablename"), table, true);
}

QStringList GetPrimaryKeyFields(const QString &table, db::Transaction *atrans) {
    return readNames(MetadataTransaction(atrans),
                     QStringLiteral("SELECT F.Rdb$field_name FIELD_NAME, S.Rdb$field_position+1 PK_POSITION ")
                         + QLatin1String(kPkJoins)
                         + QStringLiteral("WHERE F.Rdb$relation_name = :TableName and S.Rdb$field_position is not null "
                                          "ORDER BY F.Rdb$field_position "),
                     QStringLiteral("TableName"), table.toUpper());
}

int GetPrimaryKeyCount(const QString &table, db::Transaction *atrans) {
    const QVariant v = db::SelectValue(
        MetadataTransaction(atrans),
        QStringLiteral("SELECT count(F.Rdb$field_name) as PKCount ") + QLatin1String(kPkJoins) +
            QStringLiteral("WHERE F.Rdb$relation_name = :TableName and S.Rdb$field_position is not null"),
        {{QStringLiteral("TableName"), table.toUpper()}});
    return v.isValid() ? v.toInt() : 0;
}

QStringList GetForeignKeyFields(const QString &master, const QString &detail, db::Transaction *atrans) {
    db::Transaction &tr = MetadataTransaction(atrans);
    db::Query q(tr.database(), tr);
    q.setSql(QStringLiteral("select c.rdb$constraint_name as fk_key, d.rdb$field_name as fk_field "
                            "from rdb$relation_constraints a "
                            "left join rdb$ref_constraints b on "
                            "    (a.rdb$constraint_name = b.rdb$const_name_uq) and (a.rdb$constraint_type = 'PRIMARY KEY') "
                            "left join rdb$relation_constraints c on "
                            "    (b.rdb$constraint_name = c.rdb$constraint_name)and(c.rdb$constraint_type='FOREIGN KEY') "
                            "left join rdb$index_segments d on "
                            "    (c.rdb$index_name = d.rdb$index_name) "
                            "where a.rdb$relation_name = :master and c.rdb$relation_name = :detail "
                            "order by c.rdb$constraint_name, d.rdb$field_position "));
    q.setParam(QStringLiteral("master"), master);
    q.setParam(QStringLiteral("detail"), detail);
    q.execute();
    QStringList result;
    while (q.next())
        result << q.value(0).toString().trimmed() << q.value(1).toString().trimmed();
    q.close();
    return result;
}

QStringList GetKeyHierarchyTables(const QString &table, db::Transaction *atrans) {
    db::Transaction &tr = MetadataTransaction(atrans);
    const QString name = table.toUpper();
    const int n = GetPrimaryKeyCount(name, &tr);
    QStringList result(n);
    const QStringList found =
        readNames(tr, QStringLiteral("SELECT Out_Table from Pr_Get_PK_Tables(:TableName) "), QStringLiteral("TableName"),
                  name);
    if (found.isEmpty())
        return {};
    for (const QString &t : found) {
        const int pos = GetPrimaryKeyCount(t, &tr) - 1;
        if (pos >= 0 && pos < n)
            result[pos] = t;
    }
    if (n != found.size() + 1) {
        // Some levels are missing: take them from the hierarchies of the levels that are there.
        // Only tables with fewer key columns are followed, so the descent always ends.
        const QStringList levels = result;
        for (int i = 0; i < n - 1; ++i) {
            if (levels.at(i).isEmpty())
                continue;
            for (const QString &s : GetKeyHierarchyTables(levels.at(i), &tr)) {
                if (s.isEmpty())
                    continue;
                const int pos = GetPrimaryKeyCount(s, &tr) - 1;
                if (pos >= 0 && pos < n)
                    result[pos] = s;
            }
        }
    }
    return result;
}

QString BuildInsertSql(const QString &table, db::Transaction *atrans) {
    RequireSqlName(table, "table");
    const QStringList columns = readNames(MetadataTransaction(atrans),
                                          QStringLiteral("SELECT F.Rdb$field_name FIELD_NAME FROM Rdb$relation_fields F "
                                                         "WHERE F.Rdb$relation_name = :TableName "
                                                         "ORDER BY F.Rdb$field_position"),
                                          QStringLiteral("TableName"), table);
    if (columns.isEmpty())
        tableMissing(table);
    QStringList params;
    for (const QString &c : columns)
        params << QLatin1Char(':') + RequireSqlName(c, "column");
    return QStringLiteral("insert into %1 (%2) values (%3)")
        .arg(table, columns.join(QStringLiteral(", ")), params.join(QStringLiteral(", ")));
}

QString BuildUpdateSql(const QString &table, db::Transaction *atrans) {
    RequireSqlName(table, "table");
    const QList<ColumnFlag> columns = columnsWithKeyFlag(MetadataTransaction(atrans), table);
    if (columns.isEmpty())
        tableMissing(table);
    QStringList sets, keys;
    for (const ColumnFlag &c : columns)
        (c.key ? keys : sets) << c.name + QStringLiteral(" = :") + c.name;
    if (keys.isEmpty())
        noPrimaryKey(table);
    return QStringLiteral("update %1 set %2 where %3")
        .arg(table, sets.join(QStringLiteral(", ")), keys.join(QStringLiteral(" and ")));
}

QString BuildDeleteSql(const QString &table, db::Transaction *atrans) {
    RequireSqlName(table, "table");
    const QStringList keys = GetPrimaryKeyFields(table, atrans);
    if (keys.isEmpty()) {
        if (GetFieldNames(table.toUpper(), atrans).isEmpty())
            tableMissing(table);
        noPrimaryKey(table);
    }
    QString sql = QStringLiteral("delete from ") + table + QStringLiteral(" where 0 = 0");
    for (const QString &k : keys)
        sql += QStringLiteral(" and ") + RequireSqlName(k, "column") + QStringLiteral(" = :") + k;
    return sql;
}

QString GetTableCaption(const QString &table, db::Transaction *atrans) {
    return db::SelectValue(MetadataTransaction(atrans), QStringLiteral("select nazva_rus from dic_tables where nazva = :nazva"),
                           {{QStringLiteral("nazva"), table.toUpper()}})
        .toString();
}

void DropTableCascade(const QString &table, db::Transaction *atrans) {
    const QString name = table.toUpper();
    QSet<QString> visiting;
    if (atrans) {
        dropTable(name, *atrans, visiting);
        return;
    }
    db::Transaction own(requireMainConnection());
    own.start();
    dropTable(name, own, visiting); // an error of a dependent's drop leaves `own` to roll back
    try {
        own.commit(); // the engine carries the drops out here
    } catch (const db::DbError &e) {
        WriteLog(QStringLiteral("DropTableCascade %1: %2").arg(name, e.text()));
    }
}

void DropProcedureCascade(const QString &procedure, db::Transaction &atrans) {
    QSet<QString> visiting;
    dropProcedure(procedure.toUpper(), atrans, visiting);
}

} // namespace vc
