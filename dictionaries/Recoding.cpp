#include "dictionaries/Recoding.h"
#include "core/db/SelectRows.h"
#include "core/rules/Lookups.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Script.h"
#include "core/db/Transaction.h"
#include "core/files/AtomicWrite.h"
#include "core/log/Log.h"
#include "core/metadata/SqlUtils.h"
#include "core/metadata/SysTable.h"
#include "core/rules/RecordRights.h"
#include "core/rules/SqlNames.h"
#include "dictionaries/ReportRows.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringConverter>

namespace vc::dictionaries {

// One recoding: its own write transaction; nothing is committed unless every step succeeded.
class TRecodeRun {
public:
    explicit TRecodeRun(db::Database& db) : m_db(db), m_tr(db) { m_tr.start(); }
    ~TRecodeRun() {
        if (m_tr.isActive()) {
            try {
                m_tr.rollback();
            } catch (...) {
            }
        }
    }
    db::Transaction& tr() { return m_tr; }
    // Runs a statement with its parameters; a database error is raised.
    void exec(const QString& sql, const QVariantMap& params = {}) {
        db::Query q(m_db, m_tr);
        q.prepare(sql);
        q.setParams(params);
        q.execute();
    }
    QList<QVariantList> rows(const QString& sql, const QVariantMap& params = {}) { return db::SelectRows(m_tr, sql, params); }
    void commit() { m_tr.commit(); }

private:
    db::Database& m_db;
    db::Transaction m_tr;
};

namespace {

const QString& recodingIdent(const QString& name) { return RequireSqlName(name, "recoding"); }

QString codesText(const QList<qint64>& key) {
    QStringList parts;
    for (qint64 v : key)
        parts << QString::number(v);
    return parts.join(QLatin1Char(' '));
}

// "c1 = :p1 and c2 = :p2" over the first `count` columns, with the parameters named prefix+i.
QString keyCondition(const QStringList& columns, int count, const QString& prefix, const QString& glue) {
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts << recodingIdent(columns.at(i)) + QStringLiteral(" = :") + prefix + QString::number(i + 1);
    return parts.join(glue);
}

// The dictionary's title as the user knows it, read on the recoder's own connection; the table's
// name when it has none.
QString tableTitle(db::Database& database, const QString& table) {
    try {
        db::Transaction tr(database, db::TransactionParams::readOnly());
        tr.start();
        const QList<QVariantList> rows = db::SelectRows(
            tr, QStringLiteral("select nazva_rus from dic_tables where upper(nazva) = upper(:name)"), {{QStringLiteral("name"), table}});
        tr.commit();
        const QString title = rows.isEmpty() ? QString() : rows.first().value(0).toString().trimmed();
        return title.isEmpty() ? table : title;
    } catch (const db::DbError&) {
        return table;
    }
}

} // namespace

TDicRecoder::TDicRecoder(db::Database& db) : m_db(db) {}

void TDicRecoder::SetTable(const QString& table) {
    m_table = table.trimmed().toUpper();
    db::Transaction tr(m_db, db::TransactionParams::readOnly());
    tr.start();
    const int k = GetPrimaryKeyCount(m_table, &tr);
    m_keySize = (k >= 1 && k <= 3) ? k : 0;
    tr.commit();
}

bool TDicRecoder::MayRecode(const QList<qint64>& oldKey) const {
    if (IsSystemCodeEditAllowed() || oldKey.isEmpty() || oldKey.last() >= 10000)
        return true;
    switch (oldKey.size()) {
    case 1:
        return m_table.compare(QStringLiteral("DIC_TIP_PODRAZD20"), Qt::CaseInsensitive) == 0 && oldKey.last() >= 100;
    case 2:
        return m_table == QStringLiteral("DIC_GRUPPA") && AllowPrefixedCodes;
    case 3:
        return m_table == QStringLiteral("DIC_TERRITORIY") && AllowPrefixedCodes;
    default:
        return false;
    }
}

bool TDicRecoder::Recode(const QList<qint64>& oldKey, const QList<qint64>& newKey, const QStringList& oldNames,
                         const QStringList& newNames, const QString& prefix, bool protocol) {
    m_lastError.clear();
    if (m_keySize == 0 || oldKey.size() != m_keySize || newKey.size() != m_keySize) {
        m_lastError = QStringLiteral("RecodeDic <%1> : key size").arg(m_table);
        return false;
    }
    if (!MayRecode(oldKey)) {
        // the user reads the dictionary's name; the log keeps the table's
        // the title may name itself a dictionary already ("Довідник "Житло"")
        const QString title = tableTitle(m_db, m_table);
        m_lastError = (title.startsWith(QStringLiteral("Довідник")) ? title + QStringLiteral(": ")
                                                                    : QCoreApplication::translate("vc::dictionaries::TDicRecoder", "Довідник «%1»: ").arg(title)) +
                      QCoreApplication::translate("vc::dictionaries::TDicRecoder",
                                                  "Ви не маєте прав на заміну запису з кодом ") +
                      codesText(oldKey);
        WriteLog(QStringLiteral("RecodeDic <") + m_table + QStringLiteral("> : ") + m_lastError);
        return false;
    }
    const bool ok = RecodeDictionaryKey(m_table, oldKey, newKey);
    if (ok && protocol)
        m_protocol << ProtocolLine(m_table, oldKey, newKey, oldNames, newNames, prefix);
    return ok;
}

bool TDicRecoder::RecodeDictionaryKey(const QString& table, const QList<qint64>& oldKey, const QList<qint64>& newKey) {
    m_lastError.clear();
    const QString t = table.trimmed().toUpper();
    try {
        TRecodeRun run(m_db);
        recodeIn(run, t, oldKey, newKey, 0);
        if (!m_nameOfKept.isEmpty()) {
            const QStringList pk = GetPrimaryKeyFields(t, &run.tr());
            QVariantMap p{{QStringLiteral("name"), m_nameOfKept}};
            for (int i = 0; i < int(pk.size()) && i < newKey.size(); ++i)
                p.insert(QStringLiteral("n") + QString::number(i + 1), newKey.at(i));
            run.exec(QStringLiteral("update ") + recodingIdent(t) + QStringLiteral(" set NAZVA = :name where ") +
                         keyCondition(pk, int(newKey.size()), QStringLiteral("n"), QStringLiteral(" and ")),
                     p);
        }
        run.commit();
        return true;
    } catch (const db::DbError& e) {
        m_lastError = e.text();
    } catch (const std::exception& e) {
        m_lastError = QString::fromLocal8Bit(e.what());
    }
    WriteLog(QStringLiteral("RecodeDic <") + t + QStringLiteral("> : ") + m_lastError);
    return false;
}

QList<TUnconstrainedReference> UnconstrainedReferences(db::Transaction& tr) {
    db::Database& database = tr.database();
    auto rows = [&](const QString& sql) {
        db::Query q(database, tr);
        q.prepare(sql);
        q.execute();
        QList<QVariantList> out;
        while (q.next())
            out << q.row();
        return out;
    };
    // the dictionaries' one-column keys, by the key column's name
    QHash<QString, QString> dictionaryOf;
    for (const QVariantList& r :
         rows(QStringLiteral("select trim(rc.rdb$relation_name), trim(min(s.rdb$field_name)) from rdb$relation_constraints rc "
                             "join rdb$index_segments s on s.rdb$index_name = rc.rdb$index_name "
                             "where rc.rdb$constraint_type = 'PRIMARY KEY' and rc.rdb$relation_name starting with 'DIC_' "
                             "group by rc.rdb$relation_name having count(*) = 1")))
        dictionaryOf.insert(r.value(1).toString(), r.value(0).toString());
    // the columns under a foreign key
    QSet<QString> constrained;
    for (const QVariantList& r :
         rows(QStringLiteral("select trim(rc.rdb$relation_name), trim(s.rdb$field_name) from rdb$relation_constraints rc "
                             "join rdb$index_segments s on s.rdb$index_name = rc.rdb$index_name "
                             "where rc.rdb$constraint_type = 'FOREIGN KEY'")))
        constrained.insert(r.value(0).toString() + QLatin1Char('.') + r.value(1).toString());
    // a key's name followed by digits ("DIC_SPEC_ID2") or by one more word ("K4_PROF_Z")
    static const QRegularExpression digits(QStringLiteral("^(.+?)[0-9]+$")), word(QStringLiteral("^(.+)_[A-Z]+$"));
    QList<TUnconstrainedReference> out;
    for (const QVariantList& r :
         rows(QStringLiteral("select trim(f.rdb$relation_name), trim(f.rdb$field_name) from rdb$relation_fields f "
                             "join rdb$relations t on t.rdb$relation_name = f.rdb$relation_name "
                             "where coalesce(t.rdb$system_flag, 0) = 0 and t.rdb$view_blr is null "
                             "order by f.rdb$relation_name, f.rdb$field_position"))) {
        const QString table = r.value(0).toString(), column = r.value(1).toString();
        if (constrained.contains(table + QLatin1Char('.') + column))
            continue;
        // the key's name itself, else the name without its suffix
        QString dictionary = dictionaryOf.value(column);
        for (const QRegularExpression* suffix : {&digits, &word})
            if (dictionary.isEmpty())
                if (const QRegularExpressionMatch m = suffix->match(column); m.hasMatch())
                    dictionary = dictionaryOf.value(m.captured(1));
        if (!dictionary.isEmpty() && dictionary != table)
            out.append({table, column, dictionary, false});
    }
    // the report rows' post codes: the post classifier's codes as text
    for (const QString& column : ReportRowPostCodeColumns())
        out.append({QStringLiteral("DIC_ZVIT"), column, QStringLiteral("DIC_DOLGNOST"), true});
    return out;
}

void TDicRecoder::recodeIn(TRecodeRun& run, const QString& t, const QList<qint64>& oldKey, const QList<qint64>& newKey,
                           int depth) {
    if (depth > 8)
        throw db::DbError(QStringLiteral("RecodeDic <%1> : the keyed dictionaries nest too deep").arg(t));
    const QStringList pk = GetPrimaryKeyFields(t, &run.tr());
    const int k = int(pk.size());
    if (k < 1 || oldKey.size() != k || newKey.size() != k)
        throw db::DbError(QStringLiteral("RecodeDic <%1> : unsupported key").arg(t));
    if (oldKey == newKey)
        throw db::DbError(QCoreApplication::translate("vc::dictionaries::TDicRecoder", "Старий і новий коди збігаються: %1")
                              .arg(codesText(oldKey)));
    // Both records must exist: the references would point at nothing otherwise.
    for (const QList<qint64>* key : {&oldKey, &newKey}) {
        QVariantMap p;
        for (int i = 0; i < k; ++i)
            p.insert(QStringLiteral("n") + QString::number(i + 1), key->at(i));
        if (run.rows(QStringLiteral("select 1 from ") + recodingIdent(t) + QStringLiteral(" where ") +
                         keyCondition(pk, k, QStringLiteral("n"), QStringLiteral(" and ")),
                     p)
                .isEmpty())
            throw db::DbError((key == &oldKey ? QCoreApplication::translate("vc::dictionaries::TDicRecoder",
                                                                            "Запису зі старим кодом %1 у довіднику немає")
                                               : QCoreApplication::translate("vc::dictionaries::TDicRecoder",
                                                                            "Запису з новим кодом %1 у довіднику немає"))
                                  .arg(codesText(*key)));
    }
    QStringList details = GetDetailTables(t, &run.tr());
    details.removeDuplicates();
    for (const QString& d : details) {
        const QStringList fk = GetForeignKeyFields(t, d, &run.tr());
        // The (constraint, column) pairs grouped by constraint, in segment order.
        QList<QStringList> constraints;
        QString current;
        for (int i = 0; i + 1 < fk.size(); i += 2) {
            if (constraints.isEmpty() || fk.at(i) != current) {
                constraints.append(QStringList());
                current = fk.at(i);
            }
            constraints.last() << fk.at(i + 1);
        }
        if (constraints.isEmpty())
            continue;
        if (d != t)
            moveKeyedDetails(run, t, d, constraints.first(), oldKey, newKey, depth);
        for (const QStringList& columns : constraints) {
            if (columns.size() != k)
                continue;
            QStringList sets;
            for (int i = 0; i < k; ++i)
                sets << recodingIdent(columns.at(i)) + QStringLiteral(" = :new_") + QString::number(i + 1);
            QVariantMap p;
            for (int i = 0; i < k; ++i) {
                p.insert(QStringLiteral("new_") + QString::number(i + 1), newKey.at(i));
                p.insert(QStringLiteral("old_") + QString::number(i + 1), oldKey.at(i));
            }
            run.exec(QStringLiteral("update ") + recodingIdent(d) + QStringLiteral(" set ") + sets.join(QStringLiteral(", ")) +
                         QStringLiteral(" where ") + keyCondition(columns, k, QStringLiteral("old_"), QStringLiteral(" and ")),
                     p);
        }
    }
    // References the schema does not constrain move too, or they would point at a deleted record.
    if (k == 1)
        for (const TUnconstrainedReference& r : UnconstrainedReferences(run.tr()))
            if (r.dictionary.compare(t, Qt::CaseInsensitive) == 0) {
                const QString column = recodingIdent(r.column);
                if (r.text)
                    run.exec(QStringLiteral("update ") + recodingIdent(r.table) + QStringLiteral(" set ") + column +
                                 QStringLiteral(" = :new_ref where trim(") + column + QStringLiteral(") = :old_ref"),
                             {{QStringLiteral("new_ref"), QString::number(newKey.first())},
                              {QStringLiteral("old_ref"), QString::number(oldKey.first())}});
                else
                    run.exec(QStringLiteral("update ") + recodingIdent(r.table) + QStringLiteral(" set ") + column +
                                 QStringLiteral(" = :new_ref where ") + column + QStringLiteral(" = :old_ref"),
                             {{QStringLiteral("new_ref"), newKey.first()}, {QStringLiteral("old_ref"), oldKey.first()}});
            }
    QVariantMap p;
    for (int i = 0; i < k; ++i)
        p.insert(QStringLiteral("o") + QString::number(i + 1), oldKey.at(i));
    run.exec(QStringLiteral("delete from ") + recodingIdent(t) + QStringLiteral(" where ") +
                 keyCondition(pk, k, QStringLiteral("o"), QStringLiteral(" and ")),
             p);
}

void TDicRecoder::moveKeyedDetails(TRecodeRun& run, const QString& master, const QString& detail,
                                   const QStringList& fkColumns, const QList<qint64>& oldKey, const QList<qint64>& newKey,
                                   int depth) {
    const QStringList dpk = GetPrimaryKeyFields(detail, &run.tr());
    const int k = int(oldKey.size());
    // Only a dictionary keyed under the recoded one: its key is the recoded key and one code.
    if (dpk.size() != k + 1 || fkColumns.size() != k)
        return;
    for (int i = 0; i < k; ++i)
        if (dpk.at(i) != fkColumns.at(i))
            return;
    const QString own = recodingIdent(dpk.last());
    const QList<QVariantList> prefixRows = run.rows(
        QStringLiteral("select coalesce(cor_prefix, 55555) from dic_tables where nazva = :name"), {{QStringLiteral("name"), master}});
    const qint64 prefix = prefixRows.isEmpty() ? 55555 : prefixRows.first().value(0).toLongLong();
    QVariantMap p;
    for (int i = 0; i < k; ++i) {
        p.insert(QStringLiteral("o") + QString::number(i + 1), oldKey.at(i));
        p.insert(QStringLiteral("n") + QString::number(i + 1), newKey.at(i));
    }
    const QString oldCond = keyCondition(dpk, k, QStringLiteral("o"), QStringLiteral(" and "));
    const QString newCond = keyCondition(dpk, k, QStringLiteral("n"), QStringLiteral(" and "));
    const QStringList columns = GetFieldNames(detail, &run.tr());
    const QList<QVariantList> ids = run.rows(QStringLiteral("select ") + own + QStringLiteral(" from ") + recodingIdent(detail) +
                                                 QStringLiteral(" where ") + oldCond + QStringLiteral(" order by ") + own,
                                             p);
    for (const QVariantList& row : ids) {
        const qint64 id = row.value(0).toLongLong();
        const QList<QVariantList> next = run.rows(QStringLiteral("select coalesce(max(") + own + QStringLiteral(") + 1, ") +
                                                      QString::number(prefix * 10000 + 1) + QStringLiteral(") from ") +
                                                      recodingIdent(detail) + QStringLiteral(" where ") + newCond +
                                                      QStringLiteral(" and ") + own + QStringLiteral(" > 10000000"),
                                                  p);
        const qint64 newId = next.first().value(0).toLongLong();
        // The row is copied under the new key with its new code, everything that refers to it is
        // recoded to the copy, and the row itself is removed: no reference is left dangling.
        QStringList exprs;
        for (const QString& c : columns) {
            const int at = int(dpk.indexOf(c));
            if (at >= 0 && at < k)
                exprs << QStringLiteral(":n") + QString::number(at + 1);
            else if (c == dpk.last())
                exprs << QStringLiteral(":new_id");
            else
                exprs << recodingIdent(c);
        }
        QStringList quoted;
        for (const QString& c : columns)
            quoted << recodingIdent(c);
        QVariantMap m = p;
        m.insert(QStringLiteral("new_id"), newId);
        m.insert(QStringLiteral("id"), id);
        run.exec(QStringLiteral("insert into ") + recodingIdent(detail) + QStringLiteral(" (") + quoted.join(QStringLiteral(", ")) +
                     QStringLiteral(") select ") + exprs.join(QStringLiteral(", ")) + QStringLiteral(" from ") + recodingIdent(detail) +
                     QStringLiteral(" where ") + oldCond + QStringLiteral(" and ") + own + QStringLiteral(" = :id"),
                 m);
        QList<qint64> from = oldKey, to = newKey;
        from << id;
        to << newId;
        recodeIn(run, detail, from, to, depth + 1);
    }
}

// --- the recode-file grammar

QString TDicRecoder::RelevancePattern(const QString& table) {
    return QStringLiteral(R"(^\s*(\[(\+|\-)\]){0,1}\s*(\[R(\+|\-)\]){0,1}\s*((\[)") + QRegularExpression::escape(table) +
           QStringLiteral(R"(\]){1}|\d+))");
}

QString TDicRecoder::KeyPattern(const QString& table, int keySize) {
    const QString t = QRegularExpression::escape(table);
    switch (keySize) {
    case 1:
        return QStringLiteral(R"(^\s*(\[(\+|\-)\]){0,1}\s*(\[)") + t +
               QStringLiteral(R"(\]){0,1}\s*(\d+)\s*(\[(.+?)\]){0,1}\s*->\s*(\d+)\s*(\[(.+?)\]){0,1}\s*$)");
    case 2:
        return QStringLiteral(R"(^\s*(\[(\+|\-)\]){0,1}\s*(\[)") + t +
               QStringLiteral(R"(\]){0,1}\s*(\d+)\s*,\s*(\d+)\s*(\[(.+?)\]){0,1}\s*<(.+?)>{1}\s*->\s*(\d+)\s*,\s*(\d+)\s*(\[(.+?)\]){0,1}\s*(\[\+|\-\]){0,1}\s*$)");
    case 3:
        return QStringLiteral(R"(^\s*(\[(\+|\-)\]){0,1}\s*(\[)") + t +
               QStringLiteral(R"(\]){0,1}\s*(\d+)\s*,\s*(\d+)\s*(\[.+?\]){0,1}\s*,\s*(\d+)\s*(\[(.+?)\]){0,1}\s*->\s*(\d+)\s*,\s*(\d+)\s*(\[.+?\]){0,1}\s*,\s*(\d+)\s*(\[(.+?)\]){0,1}\s*$)");
    default:
        return {};
    }
}

QString TDicRecoder::RecordPattern() {
    return QStringLiteral(R"(^\s*(\[(\+|\-)\]){0,1}\s*(\[R(\+|\-)\]){0,1}\s*(\[(\w+)\])\s*(\[(\d+)\])\s*(.+?)\s*$)");
}

QString TDicRecoder::ProtocolLine(const QString& table, const QList<qint64>& o, const QList<qint64>& n,
                                  const QStringList& oldNames, const QStringList& newNames, const QString& prefix) {
    auto name = [](const QStringList& names, int i) { return names.value(i).trimmed(); };
    const QString t = QLatin1Char('[') + table + QStringLiteral("] ");
    switch (o.size()) {
    case 1:
        return t + QString::number(o[0]) + QStringLiteral(" [") + name(oldNames, 0) + QStringLiteral("] -> ") +
               QString::number(n[0]) + QStringLiteral(" [") + name(newNames, 0) + QLatin1Char(']');
    case 2: {
        // The prefix must not be empty, or the line could not be read back.
        const QString pref = prefix.trimmed().isEmpty() ? QStringLiteral("55555") : prefix.trimmed();
        return t + QString::number(o[0]) + QStringLiteral(", ") + QString::number(o[1]) + QStringLiteral(" [") +
               name(oldNames, 1) + QStringLiteral("]  <") + pref + QStringLiteral("> -> ") + QString::number(n[0]) +
               QStringLiteral(", ") + QString::number(n[1]) + QStringLiteral(" [") + name(newNames, 1) + QStringLiteral("] ");
    }
    case 3:
        return t + QString::number(o[0]) + QStringLiteral(", ") + QString::number(o[1]) + QStringLiteral(" [") +
               name(oldNames, 1) + QStringLiteral("], ") + QString::number(o[2]) + QStringLiteral(" [") + name(oldNames, 2) +
               QStringLiteral("] -> ") + QString::number(n[0]) + QStringLiteral(", ") + QString::number(n[1]) +
               QStringLiteral(" [") + name(newNames, 1) + QStringLiteral("], ") + QString::number(n[2]) +
               QStringLiteral(" [") + name(newNames, 2) + QLatin1Char(']');
    default:
        return {};
    }
}

TRecodeLineResult TDicRecoder::ApplyLine(const QString& rawLine) {
    const QString line = rawLine.trimmed();
    if (m_keySize == 0 || !QRegularExpression(RelevancePattern(m_table)).match(line).hasMatch())
        return TRecodeLineResult::Skipped;
    const QRegularExpressionMatch m = QRegularExpression(KeyPattern(m_table, m_keySize)).match(line);
    if (!m.hasMatch())
        return applyRecordLine(line);
    QList<qint64> o, n;
    QStringList on, nn;
    QString prefix;
    QString body;
    const QString t = QLatin1Char('[') + m_table + QStringLiteral("] ");
    switch (m_keySize) {
    case 1:
        o = {m.captured(4).toLongLong()};
        n = {m.captured(7).toLongLong()};
        on = {m.captured(6)};
        nn = {m.captured(9)};
        body = t + m.captured(4) + QStringLiteral(" [") + m.captured(6) + QStringLiteral("] -> ") + m.captured(7) +
               QStringLiteral(" [") + m.captured(9) + QLatin1Char(']');
        break;
    case 2:
        o = {m.captured(4).toLongLong(), m.captured(5).toLongLong()};
        n = {m.captured(9).toLongLong(), m.captured(10).toLongLong()};
        on = {QString(), m.captured(7)};
        nn = {QString(), m.captured(12)};
        prefix = m.captured(8);
        body = t + m.captured(4) + QStringLiteral(", ") + m.captured(5) + QStringLiteral(" [") + m.captured(7) +
               QStringLiteral("]  <") + prefix + QStringLiteral("> -> ") + m.captured(9) + QStringLiteral(", ") +
               m.captured(10) + QStringLiteral(" [") + m.captured(12) + QStringLiteral("] ");
        break;
    default:
        o = {m.captured(4).toLongLong(), m.captured(5).toLongLong(), m.captured(7).toLongLong()};
        n = {m.captured(10).toLongLong(), m.captured(11).toLongLong(), m.captured(13).toLongLong()};
        on = {QString(), m.captured(6), m.captured(9)};
        nn = {QString(), m.captured(12), m.captured(15)};
        body = t + m.captured(4) + QStringLiteral(", ") + m.captured(5) + QLatin1Char(' ') + m.captured(6) +
               QStringLiteral(", ") + m.captured(7) + QStringLiteral(" [") + m.captured(9) + QStringLiteral("] -> ") +
               m.captured(10) + QStringLiteral(", ") + m.captured(11) + QLatin1Char(' ') + m.captured(12) +
               QStringLiteral(", ") + m.captured(13) + QStringLiteral(" [") + m.captured(15) + QLatin1Char(']');
        break;
    }
    m_nameOfKept = m_overwriteNames ? nn.value(m_keySize - 1).trimmed() : QString();
    const bool ok = Recode(o, n, on, nn, prefix, false);
    m_nameOfKept.clear();
    m_protocol << (ok ? QStringLiteral("[+]") : QStringLiteral("[-]")) + body;
    return ok ? TRecodeLineResult::Done : TRecodeLineResult::Failed;
}

TRecodeLineResult TDicRecoder::applyRecordLine(const QString& line) {
    const QRegularExpressionMatch m = QRegularExpression(RecordPattern()).match(line);
    if (!m.hasMatch()) {
        WriteLog(QStringLiteral("RecodeDic: \"") + line + QStringLiteral("\" - ") +
                 QCoreApplication::translate("vc::dictionaries::TDicRecoder",
                                             "не коректний формат строки для перекодування"));
        return TRecodeLineResult::BadFormat;
    }
    QStringList values{m.captured(8)};
    const QRegularExpression item(QStringLiteral(R"((\s*,\s*\[(.+?)\]\s*))"));
    for (auto it = item.globalMatch(m.captured(9)); it.hasNext();)
        values << it.next().captured(2);
    const bool insert = m.captured(4) == QStringLiteral("+");
    const QString body = (line.startsWith(QStringLiteral("[+]")) || line.startsWith(QStringLiteral("[-]"))) ? line.mid(3) : line;
    try {
        TRecodeRun run(m_db);
        db::Query q(m_db, run.tr());
        QString sql = insert ? BuildInsertSql(m_table, &run.tr()) : BuildDeleteSql(m_table, &run.tr());
        if (!insert)
            sql += QStringLiteral(" and NAZVA = :NAZVA");
        q.prepare(sql);
        const int count = q.paramCount();
        for (int i = 0; i < count; ++i)
            q.setParam(i, values.value(i).isEmpty() ? QVariant() : QVariant(values.value(i)));
        if (insert && count >= 4) {
            const QString user = m_db.params().user;
            const QDateTime now = QDateTime::currentDateTime();
            q.setParam(count - 4, user);
            q.setParam(count - 3, now);
            q.setParam(count - 2, user);
            q.setParam(count - 1, now);
        }
        q.execute();
        run.commit();
        m_protocol << QStringLiteral("[+]") + body;
        return TRecodeLineResult::Done;
    } catch (const db::DbError& e) {
        m_lastError = e.text();
    } catch (const std::exception& e) {
        m_lastError = QString::fromLocal8Bit(e.what());
    }
    WriteLog(QStringLiteral("RecodeDic <") + m_table + QStringLiteral("> : ") + m_lastError);
    m_protocol << QStringLiteral("[-]") + body;
    return TRecodeLineResult::Failed;
}

bool TDicRecoder::RecodeFromLines(const QStringList& lines) {
    // the reasons of the lines that failed, each once, for the user's message
    QStringList reasons;
    for (const QString& line : lines) {
        m_lastError.clear();
        const TRecodeLineResult r = ApplyLine(line);
        if (r == TRecodeLineResult::BadFormat)
            reasons << line.trimmed() + QStringLiteral(" - ") +
                           QCoreApplication::translate("vc::dictionaries::TDicRecoder", "не коректний формат строки для перекодування");
        else if (r == TRecodeLineResult::Failed && !m_lastError.isEmpty() && !reasons.contains(m_lastError))
            reasons << m_lastError;
        else if (r == TRecodeLineResult::Failed && m_lastError.isEmpty())
            reasons << line.trimmed();
    }
    m_lastError = reasons.join(QStringLiteral("\r\n"));
    return reasons.isEmpty();
}

QStringList TDicRecoder::ReadRecodeFile(const QString& path, bool* ok) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (ok)
            *ok = false;
        return {};
    }
    if (ok)
        *ok = true;
    return db::Script::decodeFile(f.readAll()).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
}

bool TDicRecoder::RecodeFromFile(const QString& path) {
    bool ok = false;
    const QStringList lines = ReadRecodeFile(path, &ok);
    if (!ok) {
        m_lastError = QCoreApplication::translate("vc::dictionaries::TDicRecoder", "Файл не існує");
        return false;
    }
    return RecodeFromLines(lines);
}

bool TDicRecoder::SaveProtocol(const QString& path, bool append) {
    if (path.trimmed().isEmpty() || m_protocol.isEmpty())
        return true;
    QByteArray text;
    if (append && QFile::exists(path)) {
        QFile old(path);
        if (!old.open(QIODevice::ReadOnly)) {
            m_lastError = old.errorString();
            return false;
        }
        text = old.readAll();
        if (!text.isEmpty() && !text.endsWith('\n'))
            text += "\r\n";
    } else {
        text = "\xEF\xBB\xBF"; // UTF-8 with its byte-order mark: names keep every letter
    }
    text += m_protocol.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
    if (!WriteFileAtomically(path, text, &m_lastError))
        return false;
    m_protocol.clear();
    return true;
}

} // namespace vc::dictionaries
