#include "core/rules/DictionaryCodes.h"

#include "core/data/TmpQuery.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/db/SelectRows.h"
#include "core/hooks/MessageDialog.h"
#include "core/log/Log.h"
#include "core/metadata/SqlUtils.h"
#include "core/metadata/SysTable.h"
#include "core/objects/DefaultTransaction.h"
#include "core/objects/Institution.h"
#include "core/rules/CodeSwitches.h"
#include "core/rules/RulesSql.h"
#include "core/rules/SqlNames.h"
#include "core/settings/Settings.h"
#include "core/keys/KeyParams.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QUuid>
#include <atomic>
#include <memory>
#include <utility>
#include <vector>

namespace vc {

namespace {

bool isRemoteMode() { return TSettings::GetInstance()->boolValue(TIniSetting::isEnableRemoteDepartment); }

db::Transaction& transactionOr(db::Transaction* atrans) {
    return atrans ? *atrans : requireDefaultTransaction();
}

// A table or column name from the program's own tables of names, upper-cased.
QString identifier(const QString& name, const char* what) {
    const QString n = name.trimmed().toUpper();
    RequireSqlName(n, what);
    return n;
}

int toInt(const QVariant& v) {
    if (!v.isValid() || v.isNull())
        return 0;
    return v.toInt();
}

// A savepoint inside the caller's transaction: what ran since it is undone on an error, the rest
// of the transaction is left as it was.
class Savepoint {
public:
    explicit Savepoint(db::Transaction& tr) : m_tr(tr) {
        static std::atomic<int> seq{0};
        m_name = QStringLiteral("VC_RULES_%1").arg(++seq);
        m_tr.startIfNeeded();
        m_tr.database().executeImmediate(m_tr, QStringLiteral("savepoint ") + m_name);
    }
    ~Savepoint() {
        if (m_open) {
            try {
                m_tr.database().executeImmediate(m_tr, QStringLiteral("rollback to savepoint ") + m_name);
                m_tr.database().executeImmediate(m_tr, QStringLiteral("release savepoint ") + m_name);
            } catch (...) {
                // the error that brought us here is the one to report
            }
        }
    }
    void release() {
        m_tr.database().executeImmediate(m_tr, QStringLiteral("release savepoint ") + m_name);
        m_open = false;
    }

private:
    db::Transaction& m_tr;
    QString m_name;
    bool m_open = true;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// installation prefix

QString MakeInstallationCodePrefix(const QString& region, const QString& institution) {
    QString o = region.trimmed();
    QString u = institution.trimmed();
    if (o.isEmpty() || u.isEmpty())
        return QString();
    if (o.size() == 1)
        o.prepend(QLatin1Char('9'));
    while (u.size() < 3)
        u.prepend(QLatin1Char('0'));
    const QString prefix = o + u;
    if (prefix.size() != 5)
        return QString();
    for (const QChar c : prefix)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return QString();
    return prefix;
}

QString GetInstallationCodePrefix() {
    QString prefix;
    if (OpenTmpQuery(QStringLiteral("select pa_obl, pa_nom_u from prg_tuning"))) {
        const db::Query& q = requireVellData().TmpQuery();
        prefix = MakeInstallationCodePrefix(q.asString(QStringLiteral("pa_obl")), q.asString(QStringLiteral("pa_nom_u")));
        requireVellData().TmpQuery().close();
    }
    if (prefix.isEmpty())
        ShowError(QCoreApplication::translate(
            "DictionaryCodes", "Неможливо створити запис. Відсутні параметри для створення коду!"));
    return prefix;
}

// ---------------------------------------------------------------------------------------------
// dictionary codes

QString GetNewDictionaryCode(const QString& tableName, const QStringList& keyFieldNames,
                             const QVariantList& keyValues, int keyFieldCount, db::Transaction* atrans) {
    const QString prefix = GetInstallationCodePrefix();
    if (prefix.isEmpty())
        return QString();
    if (keyFieldCount < 1 || keyFieldCount > keyFieldNames.size() || keyValues.size() < keyFieldCount - 1)
        throw std::invalid_argument("GetNewDictionaryCode: the key columns and values do not match the key length");

    const QString table = identifier(tableName, "table");
    const QString code = identifier(keyFieldNames.at(keyFieldCount - 1), "code column");
    QString sql = QStringLiteral("select max(%1) from %2 where 0=0 ").arg(code, table);
    QVariantMap params;
    for (int i = 0; i < keyFieldCount - 1; ++i) {
        const QString name = identifier(keyFieldNames.at(i), "key column");
        sql += QStringLiteral(" and %1 = :%1").arg(name);
        params.insert(name, keyValues.at(i));
    }

    const bool systemCodes = NewRecordsGetSystemCodes(table);
    const qint64 low = prefix.toLongLong() * 10000;
    if (systemCodes) {
        sql += QStringLiteral(" and %1 < :CODE_LIMIT").arg(code);
        params.insert(QStringLiteral("CODE_LIMIT"), SystemCodeLimit);
    } else {
        sql += QStringLiteral(" and %1 > :CODE_LOW and %1 < :CODE_HIGH").arg(code);
        params.insert(QStringLiteral("CODE_LOW"), low);
        params.insert(QStringLiteral("CODE_HIGH"), low + 9999);
    }

    const QVariant max = ScalarIn(transactionOr(atrans), sql, params, QStringLiteral("GetNewDictionaryCode")).value_or(QVariant());
    if (!max.isValid() || max.isNull())
        return systemCodes ? QStringLiteral("1") : prefix + QStringLiteral("0001");
    return QString::number(max.toLongLong() + 1);
}

// ---------------------------------------------------------------------------------------------
// record identifiers

namespace {

// The rule of NextInstitutionRowId; `where` names the caller in the log.
int nextRowId(db::Transaction& tr, const QString& tableName, const TInstitutionKey& institution,
              std::optional<int> workerId, const QString& where) {
    const QString table = identifier(tableName, "table");
    const qint64 blockStart = qint64(GetWorkstationRangeIndex()) * WorkstationBlockSize;
    const QString idColumn = table + QStringLiteral("_ID");

    const SqlCondition inst = TInstitutionUtil::GetParamCondition(institution);
    QString sql = QStringLiteral("select max(%1) as max_id from %2 where %3").arg(idColumn, table, inst.text);
    QVariantMap params = inst.params;
    if (workerId) {
        sql += QStringLiteral(" and reg_kadr_pd_id = :reg_kadr_pd_id");
        params.insert(QStringLiteral("reg_kadr_pd_id"), *workerId);
    }
    if (isRemoteMode()) {
        sql += QStringLiteral(" and %1 > :block_from and %1 < :block_till").arg(idColumn);
        params.insert(QStringLiteral("block_from"), blockStart);
        params.insert(QStringLiteral("block_till"), blockStart + WorkstationBlockSize);
    }

    tr.startIfNeeded();
    const QVariant max = ScalarIn(tr, sql, params, where).value_or(QVariant());
    if (!max.isValid() || max.isNull())
        return int(blockStart + 1);
    return max.toInt() + 1;
}

} // namespace

int NextInstitutionRowId(db::Transaction& tr, const QString& tableName, const TInstitutionKey& institution,
                         std::optional<int> workerId) {
    return nextRowId(tr, tableName, institution, workerId, QStringLiteral("NextInstitutionRowId"));
}

int GetNextRecordId(db::Transaction& tr, const QString& tableName, const TInstitutionKey& institution, int workerId) {
    const bool cards = identifier(tableName, "table") == QLatin1String("REG_KADR_PD");
    return nextRowId(tr, tableName, institution, cards ? std::nullopt : std::optional<int>(workerId),
                     QStringLiteral("GetNextRecordId"));
}

int GetNextRecordId(const QString& tableName, const TInstitutionKey& institution, int workerId) {
    return GetNextRecordId(requireDefaultTransaction(), tableName, institution, workerId);
}

int GetNextKeyValue(const QString& sql, bool useWorkstationBlock, const QVariantMap& params, db::Transaction* atrans) {
    const std::optional<QVariant> first = ScalarIn(transactionOr(atrans), sql, params, QStringLiteral("GetNextKeyValue"));
    int v = first ? toInt(*first) + 1 : 0;
    if (useWorkstationBlock && isRemoteMode()) {
        const int blockStart = GetWorkstationRangeIndex() * WorkstationBlockSize;
        if (v < blockStart)
            v = blockStart;
    }
    return v;
}

// ---------------------------------------------------------------------------------------------
// copies of a worker's card rows

void CopyWorkerRecords(db::Transaction& tr, const QString& tableName, const TInstitutionKey& sourceInstitution,
                       int targetWorkerId, int sourceWorkerId, const TInstitutionKey& targetInstitution) {
    const QString table = identifier(tableName, "table");
    const bool workerTable = table == QLatin1String("REG_KADR_PD");
    const bool educationTable = table == QLatin1String("REG_KADR_OBRAZ");
    const QString idColumn = table + QStringLiteral("_ID");
    db::Database& db = tr.database();
    tr.startIfNeeded();

    db::Query q(db, tr);
    try {
        Savepoint savepoint(tr);

        // the source rows, read in full before anything is written
        const SqlCondition src = TInstitutionUtil::GetParamCondition(sourceInstitution);
        q.setSql(QStringLiteral("select * from %1 where %2 and reg_kadr_pd_id = :reg_kadr_pd_id").arg(table, src.text));
        for (auto it = src.params.cbegin(); it != src.params.cend(); ++it)
            q.setParam(it.key(), it.value());
        q.setParam(QStringLiteral("reg_kadr_pd_id"), sourceWorkerId);
        q.execute();
        QStringList columns;
        for (const db::FieldInfo& f : q.fields())
            columns << f.name.toUpper();
        std::vector<QList<QVariant>> rows;
        while (q.next())
            rows.push_back(q.takeRow());
        q.close();
        if (rows.empty()) {
            savepoint.release();
            return;
        }

        // the target worker's main education, carried over to its copy at the end
        QVariant mainEducation;
        if (educationTable) {
            const SqlCondition tgt = TInstitutionUtil::GetParamCondition(targetInstitution);
            q.setSql(QStringLiteral("select reg_kadr_obraz_id from reg_kadr_pd where %1 and reg_kadr_pd_id = :reg_kadr_pd_id")
                         .arg(tgt.text));
            for (auto it = tgt.params.cbegin(); it != tgt.params.cend(); ++it)
                q.setParam(it.key(), it.value());
            q.setParam(QStringLiteral("reg_kadr_pd_id"), targetWorkerId);
            mainEducation = q.scalar();
            q.close();
        }

        int nextId = workerTable ? 0 : GetNextRecordId(tr, table, targetInstitution, targetWorkerId);
        QHash<int, int> newIds; // source identifier -> identifier of its copy

        q.setSql(BuildInsertSql(table, &tr));
        for (const QList<QVariant>& row : rows) {
            q.clearParams();
            for (int i = 0; i < columns.size(); ++i)
                if (q.hasParam(columns.at(i)))
                    q.setParam(columns.at(i), row.at(i));
            BindInstitutionColumns(q, targetInstitution);
            q.setParam(QStringLiteral("REG_KADR_PD_ID"), targetWorkerId);
            if (!workerTable) {
                const int oldId = toInt(row.at(columns.indexOf(idColumn)));
                newIds.insert(oldId, nextId);
                q.setParam(idColumn, nextId);
                ++nextId;
            }
            q.execute();
        }

        if (educationTable && mainEducation.isValid() && !mainEducation.isNull() &&
            newIds.contains(mainEducation.toInt())) {
            const SqlCondition tgt = TInstitutionUtil::GetParamCondition(targetInstitution);
            q.setSql(QStringLiteral("update reg_kadr_pd set REG_KADR_OBRAZ_ID = :REG_KADR_OBRAZ_ID_NEW where %1 "
                                    "and REG_KADR_PD_ID = :REG_KADR_PD_ID and REG_KADR_OBRAZ_ID = :REG_KADR_OBRAZ_ID_OLD")
                         .arg(tgt.text));
            for (auto it = tgt.params.cbegin(); it != tgt.params.cend(); ++it)
                q.setParam(it.key(), it.value());
            q.setParam(QStringLiteral("REG_KADR_PD_ID"), targetWorkerId);
            q.setParam(QStringLiteral("REG_KADR_OBRAZ_ID_NEW"), newIds.value(mainEducation.toInt()));
            q.setParam(QStringLiteral("REG_KADR_OBRAZ_ID_OLD"), mainEducation.toInt());
            q.execute();
        }
        savepoint.release();
    } catch (const std::exception& e) {
        WriteSqlErrorLog(QStringLiteral("CopyWorkerRecords (") + table + QLatin1Char(')'), q, e);
        throw;
    }
}

void CopyWorkerRecordsByKeys(db::Transaction& tr, const QString& tableName, const TWorkerKey& source,
                             const TWorkerKey& target) {
    CopyWorkerRecords(tr, tableName, source.Institution, target.Worker, source.Worker, target.Institution);
}

// ---------------------------------------------------------------------------------------------
// workstation blocks

QStringList WorkstationTables() {
    return {QStringLiteral("dic_podrazd"),     QStringLiteral("reg_shtat"),   QStringLiteral("reg_shtat_zam_n"),
            QStringLiteral("reg_shtat_zam"), QStringLiteral("reg_kadr_pd"), QStringLiteral("reg_nakaz")};
}

namespace {

struct MovedId {
    QString table;
    qint64 oldId;
    qint64 newId;
};

// A table that names rows of a moved table by its identifier column (posts name their staff
// rows, workers' records their cards; many of these columns have no foreign key to carry them),
// with its statement that moves those names to the row's new number, within the row's
// institution where the table carries the institution key.
struct Referrer {
    std::unique_ptr<db::Query> update;
    QList<int> keyAt; // position in the moved table's key of each institution column matched
};

std::vector<Referrer> referrersOf(db::Transaction& tr, const QString& table, const QString& idColumn, const QStringList& key) {
    const QStringList children = db::SelectTexts(
        tr,
        QStringLiteral(
            "select trim(f.rdb$relation_name) from rdb$relation_fields f join rdb$relations r on r.rdb$relation_name = "
            "f.rdb$relation_name where trim(f.rdb$field_name) = :col and trim(f.rdb$relation_name) <> :tab and "
            "r.rdb$view_blr is null and coalesce(r.rdb$system_flag, 0) = 0 order by 1"),
        {{QStringLiteral("col"), idColumn.toUpper()}, {QStringLiteral("tab"), table.toUpper()}});
    std::vector<Referrer> referrers;
    for (const QString& child : children) {
        RequireSqlName(child, "table");
        const QStringList columns = GetFieldNames(child, &tr);
        Referrer r;
        QStringList where{QStringLiteral("%1 = :OLD_ID").arg(idColumn)};
        for (int i = 0; i < key.size(); ++i) {
            const QString k = key.at(i).toUpper();
            if (k == idColumn.toUpper())
                continue;
            // a table that names the row's institution apart from its own (a post names the
            // institution of its staff row in ORG_…) is matched on those columns
            for (const QString& column : {QStringLiteral("ORG_") + k, k})
                if (columns.contains(column)) {
                    where << QStringLiteral("%1 = :K%2").arg(column).arg(i);
                    r.keyAt << i;
                    break;
                }
        }
        r.update = std::make_unique<db::Query>(tr.database(), tr);
        r.update->setSql(QStringLiteral("update %1 set %2 = :NEW_ID where %3").arg(child, idColumn, where.join(QStringLiteral(" and "))));
        referrers.push_back(std::move(r));
    }
    return referrers;
}

void carryReferences(std::vector<Referrer>& referrers, const QList<QVariant>& row, int idAt, qint64 newId) {
    for (Referrer& r : referrers) {
        r.update->clearParams();
        r.update->setParam(QStringLiteral("NEW_ID"), newId);
        r.update->setParam(QStringLiteral("OLD_ID"), row.at(idAt));
        for (int i : r.keyAt)
            r.update->setParam(QStringLiteral("K%1").arg(i), row.at(i));
        r.update->execute();
    }
}

void moveTableIntoBlock(db::Transaction& tr, const QString& name, int workstation, std::vector<MovedId>& moved) {
    const QString table = identifier(name, "table");
    const QString idColumn = table + QStringLiteral("_ID");
    const qint64 from = qint64(workstation - 1) * WorkstationBlockSize;
    const qint64 till = qint64(workstation) * WorkstationBlockSize;
    db::Database& db = tr.database();

    db::Query q(db, tr);
    q.setSql(QStringLiteral("select coalesce(max(%1) + 1, :id_from) as new_id from %2 where %1 between :id_from and :id_till")
                 .arg(idColumn, table));
    q.setParam(QStringLiteral("id_from"), from);
    q.setParam(QStringLiteral("id_till"), till);
    qint64 a = q.scalar().toLongLong();
    q.close();

    QStringList key = GetPrimaryKeyFields(table, &tr);
    if (key.isEmpty() || !key.contains(idColumn))
        key = {idColumn};
    for (const QString& k : key)
        RequireSqlName(k, "key column");

    q.setSql(QStringLiteral("select %1 from %2 where (%3 < :id_from) or (%3 >= :id_till) order by %3, %1")
                 .arg(key.join(QStringLiteral(", ")), table, idColumn));
    q.setParam(QStringLiteral("id_from"), from);
    q.setParam(QStringLiteral("id_till"), till);
    q.execute();
    std::vector<QList<QVariant>> rows;
    while (q.next())
        rows.push_back(q.takeRow());
    q.close();

    QStringList where;
    for (const QString& k : key)
        where << QStringLiteral("%1 = :OLD_%1").arg(k);
    db::Query upd(db, tr);
    upd.setSql(QStringLiteral("update %1 set %2 = :NEW_ID where %3").arg(table, idColumn, where.join(QStringLiteral(" and "))));
    const int idAt = int(key.indexOf(idColumn));
    std::vector<Referrer> referrers = referrersOf(tr, table, idColumn, key);
    for (const QList<QVariant>& row : rows) {
        if (a >= till)
            throw db::DbError(QCoreApplication::translate("DictionaryCodes",
                                                          "Перевищення діапазону кодів для віддаленого підрозділу"));
        upd.clearParams();
        for (int i = 0; i < key.size(); ++i)
            upd.setParam(QStringLiteral("OLD_") + key.at(i), row.at(i));
        upd.setParam(QStringLiteral("NEW_ID"), a);
        upd.execute();
        moved.push_back({name, row.at(idAt).toLongLong(), a});
        carryReferences(referrers, row, idAt, a);
        ++a;
    }
}

} // namespace

bool PrepareTablesForWorkstation(const QStringList& tableNames, int workstation) {
    db::Database& db = requireMainConnection();
    db::Transaction tr(db, db::TransactionParams::write());
    std::vector<MovedId> moved;
    QString current;
    try {
        tr.start();
        for (const QString& name : tableNames) {
            current = name;
            moveTableIntoBlock(tr, name, workstation, moved);
        }
        tr.commit();
    } catch (const std::exception& e) {
        const auto* dbe = dynamic_cast<const db::DbError*>(&e);
        WriteLog(QStringLiteral("PrepareTableForWorkstation (") + current + QStringLiteral("): ") +
                 (dbe ? dbe->text() : QString::fromUtf8(e.what())));
        if (tr.isActive()) {
            try {
                tr.rollback();
            } catch (const std::exception&) {
                // nothing was committed either way
            }
        }
        return false;
    }
    if (!moved.empty()) {
        QStringList lines;
        for (const MovedId& m : moved)
            lines << QStringLiteral("%1: %2 -> %3").arg(m.table).arg(m.oldId).arg(m.newId);
        WriteLog(QStringLiteral("PrepareTableForWorkstation:\r\n") + lines.join(QStringLiteral("\r\n")));
    }
    return true;
}

bool PrepareTableForWorkstation(const QString& tableName, int workstation) {
    return PrepareTablesForWorkstation({tableName}, workstation);
}

QString GetNewGuidText() {
    const QUuid id = QUuid::createUuid();
    if (id.isNull())
        return QString();
    return id.toString(QUuid::WithoutBraces).toLower();
}

QVariant WriteWithNewNumber(const QVariant& number, const std::function<QVariant()>& take,
                            const std::function<void(const QVariant& number)>& write, const QString& what) {
    try {
        write(number);
        return number;
    } catch (const db::DbError& e) {
        if (!e.isUniqueViolation())
            throw;
        WriteLog(QStringLiteral("%1: номер %2 вже зайнято, береться новий").arg(what, number.toString()));
    }
    const QVariant fresh = take();
    try {
        write(fresh);
        return fresh;
    } catch (const db::DbError& e) {
        if (!e.isUniqueViolation())
            throw;
        throw db::DbError::forUser(
            QCoreApplication::translate("vc::DictionaryCodes",
                                        "%1: номер %2 вже зайнято іншим користувачем, і наступний вільний номер "
                                        "%3 теж зайнято. Запис не збережено; спробуйте зберегти ще раз або "
                                        "вкажіть інший номер.")
                .arg(what, number.toString(), fresh.toString()),
            &e);
    }
}

} // namespace vc
