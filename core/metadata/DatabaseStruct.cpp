#include "core/metadata/DatabaseStruct.h"

#include "core/db/Query.h"
#include "core/db/SelectRows.h"
#include "core/db/Transaction.h"
#include "core/metadata/SqlUtils.h"
#include "core/objects/DefaultTransaction.h"

namespace vc {

TDatabaseStruct::TDatabaseStruct(db::Transaction *atrans) : m_tr(atrans) {}

db::Transaction &TDatabaseStruct::Transaction() const { return m_tr ? *m_tr : requireDefaultTransaction(); }

QStringList TDatabaseStruct::FieldList(const QString &table) {
    // The key's index is found through the constraint's index name: a key declared without a
    // name has an index named otherwise. Column order makes the list the same from run to run.
    return db::SelectTexts(Transaction(), TSqlUtil::CreateSelect(
        QStringLiteral("RDB$RELATION_FIELDS"), QStringLiteral("rdb$field_name"),
        QStringLiteral("RDB$RELATION_FIELDS.rdb$relation_name = :tablename  and RDB$RELATION_FIELDS.rdb$field_name "
                       "not in (select RDB$INDEX_SEGMENTS.rdb$field_name from RDB$INDEX_SEGMENTS left join "
                       "RDB$RELATION_CONSTRAINTS on (RDB$RELATION_CONSTRAINTS.rdb$index_name = "
                       "RDB$INDEX_SEGMENTS.rdb$index_name) where RDB$RELATION_CONSTRAINTS.rdb$constraint_type = "
                       "'PRIMARY KEY' and RDB$RELATION_CONSTRAINTS.rdb$relation_name = "
                       "RDB$RELATION_FIELDS.rdb$relation_name)"),
        QString(), QStringLiteral("RDB$RELATION_FIELDS.rdb$field_position")),
        {{QStringLiteral("tablename"), table}}, true);
}

QStringList TDatabaseStruct::DependentTables(const QString &table, QStringList *indexList) {
    const QString join1 =
        TSqlUtil::CreateJoin(QStringLiteral("rdb$relation_constraints a"), QStringLiteral("rdb$ref_constraints b"),
                             {QStringLiteral("rdb$constraint_name"), QStringLiteral("rdb$constraint_type")},
                             {QStringLiteral("rdb$constraint_name"), QStringLiteral("'FOREIGN KEY'")},
                             QStringLiteral("left join"));
    const QString join2 =
        TSqlUtil::CreateJoin(QStringLiteral("rdb$ref_constraints b"), QStringLiteral("rdb$relation_constraints c"),
                             {QStringLiteral("rdb$const_name_uq"), QStringLiteral("'PRIMARY KEY'")},
                             {QStringLiteral("rdb$constraint_name"), QStringLiteral("rdb$constraint_type")},
                             QStringLiteral("left join"));
    db::Transaction &tr = Transaction();
    db::Query q(tr.database(), tr);
    // The index name orders foreign keys to the same table among themselves.
    q.setSql(TSqlUtil::CreateSelect(QStringLiteral("rdb$relation_constraints a"),
                                    QStringLiteral("c.rdb$relation_name, a.rdb$index_name"),
                                    QStringLiteral("a.rdb$relation_name = :tablename and c.rdb$relation_name is not null"),
                                    join1 + join2, QStringLiteral("c.rdb$relation_name, a.rdb$index_name")));
    q.setParam(QStringLiteral("tablename"), table.toUpper());
    if (indexList)
        indexList->clear();
    q.execute();
    QStringList result;
    while (q.next()) {
        result << q.value(0).toString().trimmed();
        if (indexList)
            *indexList << q.value(1).toString().trimmed();
    }
    q.close();
    return result;
}

QString TDatabaseStruct::IndexFields(const QString &indexName) {
    return db::SelectTexts(Transaction(),
                           TSqlUtil::CreateSelect(QStringLiteral("RDB$INDEX_SEGMENTS"), QStringLiteral("RDB$FIELD_NAME"),
                                                  QStringLiteral("RDB$INDEX_SEGMENTS.RDB$INDEX_NAME = :name"), QString(),
                                                  QStringLiteral("RDB$FIELD_POSITION")),
                           {{QStringLiteral("name"), indexName}}, true)
        .join(QLatin1Char(';'));
}

} // namespace vc
