#include "service/exchange/DbImport.h"
#include "service/exchange/DbImportPrivate.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/DbErrorText.h"
#include "core/db/Decimal.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/files/WorkFolder.h"
#include "core/log/Log.h"
#include "core/metadata/DatabaseStruct.h"
#include "core/metadata/DictionaryData.h"
#include "core/rules/StaffTypeRules.h"
#include "service/exchange/BatchFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamWriter>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <functional>

namespace vc::service {

namespace dbimport {

// Rows of one table written several at a time: one EXECUTE BLOCK per group, its values copied
// from the file's bytes into the statement's message (the file holds them as the engine does).
// Only columns whose file type, size, scale and character set are the statement's own are
// copied; a table with any other column is not taken. A failing block changes nothing: its rows
// then go the ordinary way one by one, so that each gets its own outcome and message.
class TDbImportBulk {
public:
    using Present = std::function<void(const TBatchRawRow&)>;

    static std::unique_ptr<TDbImportBulk> Make(db::Database& d, db::Transaction& tr, const QString& table, const QList<TBatchColumn>& file,
                                               const Matched& m, const QStringList& key, const QList<int>& usedLength, bool updating,
                                               int ordinaryWhenSet = -1)
    {
        std::unique_ptr<TDbImportBulk> b(new TDbImportBulk(d, tr));
        b->m_file = file;
        b->m_m = m;
        b->m_usedLength = usedLength;
        b->m_updating = updating;
        b->m_ordinaryWhenSet = ordinaryWhenSet;
        for (const QString& k : key)
            b->m_keyUsed << m.used.indexOf(k);
        if (b->m_keyUsed.contains(-1))
            return {};
        try {
            // one row first: its description tells whether the values can be copied and how many
            // rows a message of a sensible size holds
            b->m_block.prepare(b->blockSql(table, 1));
            std::vector<db::Query::InputSlot> one = b->m_block.inputLayout();
            if (int(one.size()) != m.used.size())
                return {};
            for (int i = 0; i < m.used.size(); ++i) {
                if (!b->copyable(file.at(m.usedFile.at(i)), one[size_t(i)]))
                    return {};
                // a short BLOB goes as a text of the BLOB's own character set (bytes for a binary one)
                if (one[size_t(i)].type == unsigned(btBlob))
                    b->m_shortBlobs.append({i, one[size_t(i)].subType != 1 ? QStringLiteral("OCTETS")
                                                   : one[size_t(i)].charSet == 52 ? QStringLiteral("WIN1251")
                                                                                 : QStringLiteral("NONE")});
            }
            const int perRowParams = int(m.used.size() + b->m_shortBlobs.size());
            if (!b->m_shortBlobs.isEmpty()) {
                b->m_block.prepare(b->blockSql(table, 1));
                one = b->m_block.inputLayout();
                if (int(one.size()) != perRowParams || !b->slotsCopyable(one, 1))
                    return {};
            }
            const int perRow = int(std::max(1u, b->m_block.inputLength()));
            const int rows = std::min({64, 32000 / perRow, 1000 / perRowParams});
            if (rows < 2)
                return {};
            b->m_block.prepare(b->blockSql(table, rows));
            b->m_layout = b->m_block.inputLayout();
            if (int(b->m_layout.size()) != rows * perRowParams || !b->slotsCopyable(b->m_layout, rows))
                return {};
            b->m_rows = rows;
            b->m_message.assign(b->m_block.inputLength(), 0);
            if (updating) {
                db::Query reset(d, tr);
                reset.prepare(QStringLiteral("select rdb$set_context('USER_TRANSACTION', 'VC_IMPORT_UPDATED', null) from rdb$database"));
                reset.execute();
                reset.next();
                reset.close();
            }
        } catch (const db::DbError& e) {
            // a table this cannot take (a type the block cannot declare, a message too long)
            WriteLog(QStringLiteral("Import: ") + table + QStringLiteral(" row by row: ") + e.text().section(u'\n', 0, 0));
            return {};
        }
        return b;
    }

    // Takes a row into the group (and runs the group when it is full); false when the row
    // cannot be copied as it is and must go the ordinary way.
    bool Add(const TBatchRawRow& row, const Present& present)
    {
        const int n = int(m_m.used.size());
        for (int i = 0; i < n; ++i) {
            const TBatchColumn& c = m_file.at(m_m.usedFile.at(i));
            const TBatchRawRow::Value& v = row.values[size_t(m_m.usedFile.at(i))];
            if (v.null)
                continue;
            if (i == m_ordinaryWhenSet)
                return false;
            const char* p = row.Bytes(m_m.usedFile.at(i));
            const int type = c.baseType();
            // a moment of a day the clocks are moved on: as the ordinary way takes it, local time
            if (type == btTimestamp && clocksMoved(qFromLittleEndian<qint32>(p)))
                return false;
            const bool text = type == btVarying || type == btText;
            if ((text && c.subType != 1) || (type == btBlob && c.subType == 1)) {
                const char* bytes = type == btVarying ? p + 2 : p;
                const qsizetype size = type == btVarying ? qFromLittleEndian<quint16>(p) : v.size;
                // a text too long to be held is listed, a byte no character has is refused: both
                // the ordinary way
                if (std::memchr(bytes, 0x98, size_t(size)) || (text && m_usedLength.at(i) >= 0 && size > m_usedLength.at(i)))
                    return false;
            }
        }
        const size_t base = size_t(m_pending) * size_t(n + m_shortBlobs.size());
        const auto setNull = [&](const db::Query::InputSlot& slot, bool isNull) {
            const short null = isNull ? -1 : 0;
            std::memcpy(m_message.data() + slot.nullOffset, &null, sizeof null);
        };
        for (qsizetype k = 0; k < m_shortBlobs.size(); ++k) {
            const int i = m_shortBlobs.at(k).first;
            const TBatchRawRow::Value& v = row.values[size_t(m_m.usedFile.at(i))];
            const db::Query::InputSlot& text = m_layout[base + size_t(n + k)];
            const bool isShort = !v.null && v.size <= kShortBlob;
            setNull(text, !isShort);
            if (isShort) {
                const quint16 size = quint16(v.size);
                char* to = m_message.data() + text.offset;
                std::memcpy(to, &size, sizeof size);
                std::memcpy(to + sizeof size, row.Bytes(m_m.usedFile.at(i)), size_t(v.size));
            }
        }
        for (int i = 0; i < n; ++i) {
            const db::Query::InputSlot& slot = m_layout[base + size_t(i)];
            const TBatchColumn& c = m_file.at(m_m.usedFile.at(i));
            const TBatchRawRow::Value& v = row.values[size_t(m_m.usedFile.at(i))];
            const bool shortBlob = c.baseType() == btBlob && v.size <= kShortBlob;
            setNull(slot, v.null || shortBlob);
            if (v.null || shortBlob)
                continue;
            char* to = m_message.data() + slot.offset;
            const char* p = row.Bytes(m_m.usedFile.at(i));
            switch (c.baseType()) {
            case btBlob:
                try {
                    m_block.writeBlob(p, v.size, to);
                } catch (const db::DbError&) {
                    return false;
                }
                break;
            case btTime: // kept to the millisecond, as every other way of this import keeps it
                putTime(p, to);
                break;
            case btTimestamp:
                std::memcpy(to, p, 4);
                putTime(p + 4, to + 4);
                break;
            case btBoolean:
                *to = *p != 0 ? 1 : 0;
                break;
            default: // numbers, dates and texts: the file's bytes are the message's
                std::memcpy(to, p, size_t(v.size));
                break;
            }
        }
        // the row's bytes, for going the ordinary way should the group fail
        TBatchRawRow saved = row;
        saved.data = nullptr;
        m_savedAt.push_back(m_saved.size());
        m_saved.insert(m_saved.end(), row.data, row.data + row.length);
        m_savedRows.push_back(std::move(saved));
        if (++m_pending == m_rows)
            Flush(present);
        return true;
    }

    // Runs the rows taken: a whole group as one block, a group not yet full the ordinary way.
    void Flush(const Present& present)
    {
        if (m_pending == 0)
            return;
        bool done = false;
        if (m_pending == m_rows) {
            try {
                m_block.executeMessage(m_message.data());
                done = true;
            } catch (const db::DbError&) {
                // some row of the group cannot go in: the block changed nothing
            }
        }
        if (done) {
            m_blockRows += m_pending;
        } else {
            for (size_t r = 0; r < m_savedRows.size(); ++r) {
                m_savedRows[r].data = m_saved.data() + m_savedAt[r];
                present(m_savedRows[r]);
            }
        }
        m_pending = 0;
        m_saved.clear();
        m_savedAt.clear();
        m_savedRows.clear();
    }

    // Adds the outcome of the blocks run: rows updated, and the rest appended.
    void Count(int* appended, int* updated)
    {
        qint64 changed = 0;
        if (m_updating && m_blockRows > 0) {
            db::Query q(m_db, m_tr);
            q.prepare(QStringLiteral("select rdb$get_context('USER_TRANSACTION', 'VC_IMPORT_UPDATED') from rdb$database"));
            changed = q.scalar().toLongLong();
            q.close();
        }
        *updated += int(changed);
        *appended += int(m_blockRows - changed);
    }

private:
    TDbImportBulk(db::Database& d, db::Transaction& tr) : m_db(d), m_tr(tr), m_block(d, tr) {}

    // Whether the local clocks are moved within the day (days since 17.11.1858).
    bool clocksMoved(qint32 day)
    {
        const auto known = m_clockDays.constFind(day);
        if (known != m_clockDays.constEnd())
            return *known;
        const QDate d = QDate::fromJulianDay(QDate(1858, 11, 17).toJulianDay() + day);
        const bool moved = QDateTime(d, QTime(0, 0)).offsetFromUtc() != QDateTime(d.addDays(1), QTime(0, 0)).offsetFromUtc();
        m_clockDays.insert(day, moved);
        return moved;
    }

    static void putTime(const char* from, char* to)
    {
        quint32 t = qFromLittleEndian<quint32>(from);
        t -= t % 10;
        std::memcpy(to, &t, 4);
    }

    // Whether the file's value is, byte for byte, what the statement's value takes.
    static bool copyable(const TBatchColumn& c, const db::Query::InputSlot& s)
    {
        const int type = c.baseType();
        if (unsigned(type) != s.type)
            return false;
        switch (type) {
        case btVarying:
        case btText:
            return unsigned(c.length) == s.length && unsigned(c.subType) == s.charSet;
        case btBlob:
            // a text BLOB's bytes are stored as they are in these character sets (NONE, WIN1251)
            return unsigned(c.subType) == s.subType && (c.subType != 1 || s.charSet == 0 || s.charSet == 52);
        case btShort:
        case btLong:
        case btInt64:
            return c.scale == s.scale && unsigned(c.length) == s.length;
        case btFloat:
        case btDouble:
        case btDate:
        case btTime:
        case btTimestamp:
        case btBoolean:
            return unsigned(c.length) == s.length;
        default:
            return false;
        }
    }

    // Whether a message of that many rows takes the file's bytes as they are: per row the
    // columns, then the short BLOBs' texts.
    bool slotsCopyable(const std::vector<db::Query::InputSlot>& layout, int rows) const
    {
        const int n = int(m_m.used.size());
        const size_t perRow = size_t(n + m_shortBlobs.size());
        for (size_t at = 0; at < size_t(rows) * perRow; ++at) {
            const int i = int(at % perRow);
            if (i < n) {
                if (!copyable(m_file.at(m_m.usedFile.at(i)), layout[at]))
                    return false;
            } else if (layout[at].type != unsigned(btVarying) || layout[at].length != unsigned(kShortBlob)) {
                return false;
            }
        }
        return true;
    }

    QString blockSql(const QString& table, int rows) const
    {
        const QString T = QuotedIdentifier(table);
        const int n = int(m_m.used.size());
        const auto name = [](int r, int i) { return QStringLiteral("\"P%1_%2\"").arg(r).arg(i); };
        const auto textName = [](int r, int i) { return QStringLiteral("\"T%1_%2\"").arg(r).arg(i); };
        QStringList params, columns;
        for (int i = 0; i < n; ++i)
            columns << QuotedIdentifier(m_m.used.at(i));
        for (int r = 0; r < rows; ++r) {
            for (int i = 0; i < n; ++i)
                params << name(r, i) + QStringLiteral(" type of column ") + T + u'.' + columns.at(i) + QStringLiteral(" = ?");
            for (const auto& [i, charset] : m_shortBlobs)
                params << textName(r, i) + QStringLiteral(" varchar(%1) character set ").arg(kShortBlob) + charset + QStringLiteral(" = ?");
        }
        QString body;
        for (int r = 0; r < rows; ++r) {
            QStringList values;
            for (int i = 0; i < n; ++i)
                values << u':' + name(r, i);
            // a BLOB's value is in the one of its two that is set
            for (const auto& [i, charset] : m_shortBlobs)
                values[i] = QStringLiteral("coalesce(:") + name(r, i) + QStringLiteral(", :") + textName(r, i) + u')';
            const QString insert = QStringLiteral("insert into ") + T + QStringLiteral(" (") + columns.join(QStringLiteral(", ")) +
                                   QStringLiteral(") values (") + values.join(QStringLiteral(", ")) + QStringLiteral(");\n");
            if (!m_updating) {
                body += insert;
                continue;
            }
            QStringList set, where;
            for (int i = 0; i < n; ++i)
                if (!m_keyUsed.contains(i))
                    set << columns.at(i) + QStringLiteral(" = ") + values.at(i);
            for (int k : m_keyUsed)
                where << columns.at(k) + QStringLiteral(" is not distinct from :") + name(r, k);
            body += QStringLiteral("update ") + T + QStringLiteral(" set ") + set.join(QStringLiteral(", ")) + QStringLiteral(" where ") +
                    where.join(QStringLiteral(" and ")) + QStringLiteral(";\nif (row_count > 0) then u = u + 1; else ") + insert;
        }
        QString sql = QStringLiteral("execute block (") + params.join(QStringLiteral(", ")) + QStringLiteral(")\nas\n");
        if (!m_updating)
            return sql + QStringLiteral("begin\n") + body + QStringLiteral("end");
        return sql + QStringLiteral("declare u bigint;\ndeclare x integer;\nbegin\n"
                                    "u = coalesce(cast(rdb$get_context('USER_TRANSACTION', 'VC_IMPORT_UPDATED') as bigint), 0);\n") +
               body + QStringLiteral("x = rdb$set_context('USER_TRANSACTION', 'VC_IMPORT_UPDATED', u);\nend");
    }

    db::Database& m_db;
    db::Transaction& m_tr;
    db::Query m_block;
    QList<TBatchColumn> m_file;
    Matched m_m;
    QList<int> m_usedLength;
    QList<int> m_keyUsed; // per key column, its place among the used ones
    bool m_updating = false;
    int m_ordinaryWhenSet = -1; // a used column whose value, when there is one, sends the row the ordinary way
    // A BLOB this short goes in the message as a text, sparing the calls that make a BLOB of it;
    // a longer one is made a BLOB first. Per BLOB column: its place among the used ones and the
    // text's character set.
    static constexpr int kShortBlob = 512;
    QList<std::pair<int, QString>> m_shortBlobs;
    int m_rows = 0, m_pending = 0;
    qint64 m_blockRows = 0;
    std::vector<db::Query::InputSlot> m_layout;
    std::vector<char> m_message;
    std::vector<char> m_saved;
    std::vector<size_t> m_savedAt;
    std::vector<TBatchRawRow> m_savedRows;
    QHash<qint32, bool> m_clockDays;
};

} // namespace dbimport

using namespace dbimport;

bool TDbImport::importTable(TDbImportTable& t, TDbImportRun& run)
{
    const auto issue = [&](const QString& key, const QString& text) { m_issues.append({t.name, key, text}); };
    Columns cols;
    QString error;
    if (!readColumns(t.name, &cols, &error)) {
        issue({}, error);
        run.broken = true;
        return false;
    }
    // the row file is read as the archive unpacks it: nothing read counts until the member has
    // come out whole (the archive's check of it is known at its end)
    TBatchFileReader reader;
    const std::unique_ptr<TExchangeTableStream> file = m_reader->OpenTable(t.name);
    if (!file) { // its member could not be unpacked
        issue({}, m_reader->Error());
        run.broken = true;
        return false;
    }
    // a row file cut short because the unpacking failed is the archive's fault
    const auto readerError = [&] { return file->Failed() ? file->Error() : reader.Error(); };
    if (!reader.Open(file->Device(), file->Name(), file->Size())) {
        issue({}, readerError());
        run.broken = true;
        return false;
    }
    Matched m;
    if (!matchColumns(reader.Columns(), cols.names, cols.key, cols.keyless, &m, &error)) {
        issue({}, error);
        run.broken = true;
        return false;
    }
    // a table keyed by the institution holds that institution's own rows (its subdivisions, the
    // salaries of its heads): such a row is never taken for another institution's row of the same
    // content, whatever kind of table the table dictionary calls it
    const bool institutionOwned =
        std::all_of(kInstitutionKey.begin(), kInstitutionKey.end(), [&](const QString& c) { return cols.key.contains(c); });
    // the rows of each institution the file carries, counted as they are read
    int institutionAt[4] = {-1, -1, -1, -1};
    for (int i = 0; i < 4; ++i)
        if (const int at = int(m.used.indexOf(kInstitutionKey.at(i))); at >= 0)
            institutionAt[i] = m.usedFile.at(at);
    const bool countByInstitution = std::none_of(std::begin(institutionAt), std::end(institutionAt), [](int at) { return at < 0; });
    auto& institutionRows = run.institutionRows[t.name];
    const auto countInstitution = [&](const QList<QVariant>& key) {
        QString text;
        for (const QVariant& v : key)
            text += ComparisonText(v) + u'/';
        auto& entry = institutionRows[text];
        entry.key = key;
        ++entry.rows;
    };
    const auto countRow = [&](const QList<QVariant>& row) {
        if (countByInstitution)
            countInstitution({row.value(institutionAt[0]), row.value(institutionAt[1]), row.value(institutionAt[2]), row.value(institutionAt[3])});
    };
    // the same for a row as the file holds it: the key's integers read from their bytes
    const auto countRawRow = [&](const TBatchRawRow& raw) {
        if (!countByInstitution)
            return;
        QList<QVariant> key;
        for (int at : institutionAt) {
            const TBatchRawRow::Value& v = raw.values[size_t(at)];
            const TBatchColumn& c = reader.Columns().at(at);
            if (v.null) {
                key << QVariant();
                continue;
            }
            const char* p = raw.Bytes(at);
            if (c.scale != 0) {
                countRow(reader.DecodeRow(raw));
                return;
            }
            switch (c.baseType()) {
            case btShort:
                key << QVariant(int(qFromLittleEndian<qint16>(p)));
                break;
            case btLong:
                key << QVariant(int(qFromLittleEndian<qint32>(p)));
                break;
            case btInt64:
                key << QVariant(qlonglong(qFromLittleEndian<qint64>(p)));
                break;
            default:
                countRow(reader.DecodeRow(raw));
                return;
            }
        }
        countInstitution(key);
    };
    const QString T = QuotedIdentifier(t.name);
    QStringList keyCond, setList, insertCols, marks;
    for (const QString& k : cols.key)
        keyCond << QuotedIdentifier(k) + QStringLiteral(" is not distinct from ?");
    for (const QString& c : m.used) {
        insertCols << QuotedIdentifier(c);
        marks << QStringLiteral("?");
        if (!cols.key.contains(c))
            setList << QuotedIdentifier(c) + QStringLiteral(" = ?");
    }
    // named parameters (the recoding reads and writes the row through them) when every name is plain
    static const QRegularExpression plain(QStringLiteral("^[A-Z_][A-Z0-9_$]*$"));
    const bool named = std::all_of(m.used.begin(), m.used.end(), [](const QString& c) { return plain.match(c).hasMatch(); });
    if (named)
        for (int i = 0; i < m.used.size(); ++i)
            marks[i] = u':' + m.used.at(i);
    db::Query exists(m_db, run.tr), insert(m_db, run.tr), update(m_db, run.tr), clear(m_db, run.tr), internPost(m_db, run.tr);
    exists.prepare(QStringLiteral("select count(*) from ") + T + QStringLiteral(" where ") + keyCond.join(QStringLiteral(" and ")));
    insert.prepare(QStringLiteral("insert into ") + T + QStringLiteral(" (") + insertCols.join(QStringLiteral(", ")) +
                   QStringLiteral(") values (") + marks.join(QStringLiteral(", ")) + u')');
    const bool canUpdate = !setList.isEmpty();
    if (canUpdate)
        update.prepare(QStringLiteral("update ") + T + QStringLiteral(" set ") + setList.join(QStringLiteral(", ")) + QStringLiteral(" where ") +
                       keyCond.join(QStringLiteral(" and ")));
    const bool isUstan = t.name == QLatin1String("REG_USTAN");
    const bool clearing = isUstan && IsClearInstituttion && std::all_of(kInstitutionKey.begin(), kInstitutionKey.end(), [&](const QString& c) {
                              return m.used.contains(c);
                          });
    if (clearing)
        clear.prepare(QStringLiteral("delete from REG_USTAN where DIC_OBLAST_ID = ? and GRUPPA = ? and TERRITORIY = ? and NOM_USTAN = ?"));
    const auto fileValue = [&](const QList<QVariant>& row, const QString& column) {
        const int at = m.used.indexOf(column);
        return at < 0 ? QVariant() : row.value(m.usedFile.at(at));
    };
    const auto setFileValue = [&](QList<QVariant>& row, const QString& column, const QVariant& v) {
        const int at = m.used.indexOf(column);
        if (at >= 0)
            row[m.usedFile.at(at)] = v;
    };
    // group and territory rows no institution of the archive uses stay out unless asked for
    const bool groups = t.name == QLatin1String("DIC_GRUPPA"), territories = t.name == QLatin1String("DIC_TERRITORIY");
    const bool filtering = m_haveArchiveInstitutions && !EmptyTerritories && (groups || territories);
    // students of no institution (region 0) take the selected institution and the new post codes
    const bool isIntern = t.name == QLatin1String("REG_INTERN");
    // a post's intern post must be here (imported before or already present)
    static const QStringList internColumns{QStringLiteral("INTERN_DIC_OBLAST_ID"), QStringLiteral("INTERN_GRUPPA"), QStringLiteral("INTERN_TERRITORIY"),
                                           QStringLiteral("INTERN_NOM_USTAN"), QStringLiteral("INTERN_REG_SHTAT_ID")};
    const bool checkInternPost = t.name == QLatin1String("REG_KADR_RABOTA") && m.used.contains(internColumns.last());
    if (checkInternPost)
        internPost.prepare(QStringLiteral("select count(*) from reg_shtat where dic_oblast_id = ? and gruppa = ? and territoriy = ? "
                                          "and nom_ustan = ? and reg_shtat_id = ?"));
    TDictionaryData* dictionary = nullptr;
    if (RecodeDictionaries && named && !cols.keyless && t.name != QLatin1String("DIC_OBLAST") && !groups && !territories) {
        try {
            dictionary = &run.Dictionaries().GetDictionary(t.name);
        } catch (const std::exception& e) {
            issue({}, QString::fromUtf8(e.what()).section(u'\n', 0, 1));
            run.broken = true;
            return false;
        }
    }

    // a table empty before its rows come in takes them by inserting straight away: one statement
    // a row instead of a look-up (or an update that finds nothing) and then the insert
    bool startsEmpty = false;
    if (!clearing && !cols.keyless && !m.keyFile.isEmpty()) {
        db::Query any(m_db, run.tr);
        try {
            startsEmpty = !any.firstValue(QStringLiteral("select first 1 1 from ") + T).has_value();
        } catch (const db::DbError& e) {
            issue({}, refusalText(m_db, e));
            run.broken = true;
            return false;
        }
    }

    // per matched column, looked up once: the characters a text column holds (-1: not a text
    // column) and whether it belongs to the key
    QList<int> usedLength;
    QList<bool> usedIsKey;
    for (const QString& c : std::as_const(m.used)) {
        usedLength << cols.charLength.value(c, -1);
        usedIsKey << cols.key.contains(c);
    }

    bool rawCounted = false; // the rows were counted as the file gave them
    const auto presentRow = [&](QList<QVariant>& row) {
        if (filtering) {
            QString k = ComparisonText(fileValue(row, QStringLiteral("DIC_OBLAST_ID"))) + u'/' + ComparisonText(fileValue(row, QStringLiteral("DIC_GRUPPA_ID")));
            if (territories)
                k += u'/' + ComparisonText(fileValue(row, QStringLiteral("DIC_TERRITORIY_ID")));
            if (!(groups ? m_archiveGroups : m_archiveTerritories).contains(k))
                return;
        }
        if (isIntern && fileValue(row, QStringLiteral("DIC_OBLAST_ID")).isValid() && fileValue(row, QStringLiteral("DIC_OBLAST_ID")).toInt() == 0) {
            if (m_internRefused)
                return;
            if (SelectedInstitution.IsEmpty()) {
                TInstitutionKey chosen{0, 0, 0, 0};
                if (!chooseInstitution || !chooseInstitution(&chosen) || chosen.IsEmpty()) {
                    m_internRefused = true;
                    WriteLog(QStringLiteral("Import: the students of no institution are left out"));
                    return;
                }
                SelectedInstitution = chosen;
            }
            const int parts[] = {SelectedInstitution.Region, SelectedInstitution.Group, SelectedInstitution.Territory, SelectedInstitution.Institution};
            for (int i = 0; i < 4; ++i)
                if (fileValue(row, kInstitutionKey.at(i)).toInt() == 0)
                    setFileValue(row, kInstitutionKey.at(i), parts[i]);
            const QVariant post = fileValue(row, QStringLiteral("K4_PROF"));
            if (post.isValid() && !post.isNull() && post.toInt() > 0)
                setFileValue(row, QStringLiteral("K4_PROF"), MapInternPostCode(post.toInt()));
        }
        if (!rawCounted)
            countRow(row);
        // the row's key as the protocol names it: only a row with an issue needs it
        const QList<QVariant> readRow = row;
        const auto key = [&] { return keyText(cols.key, m.keyFile, readRow); };
        // a text the column cannot hold: listed, never cut
        bool tooLong = false;
        for (int i = 0; i < m.used.size(); ++i) {
            const int len = usedLength.at(i);
            const QVariant& v = row.at(m.usedFile.at(i));
            if (len >= 0 && v.isValid() && v.typeId() == QMetaType::QString && v.toString().size() > len) {
                issue(key(), QCoreApplication::translate("vc::service::TDbImport", "текст поля %1 довший за поле (%2 символів замість %3)").arg(m.used.at(i)).arg(v.toString().size()).arg(len));
                tooLong = true;
            }
        }
        if (isUstan)
            m_institutions.append({fileValue(row, QStringLiteral("NAZVA_OBL")).toString(), fileValue(row, QStringLiteral("NAZVA_GRP")).toString(),
                                   fileValue(row, QStringLiteral("NAZVA_TER")).toString(), fileValue(row, QStringLiteral("POVNA_NAZVA")).toString()});
        if (tooLong) {
            ++t.appendErrorCount;
            return;
        }
        try {
            if (clearing) {
                for (int i = 0; i < 4; ++i)
                    clear.setParam(i, fileValue(row, kInstitutionKey.at(i)));
                clear.execute();
            }
            if (dictionary) {
                for (int i = 0; i < m.used.size(); ++i)
                    insert.setParam(m.used.at(i), row.at(m.usedFile.at(i)));
                if (t.isDirectory && !institutionOwned) {
                    const bool replaced = dictionary->ExistsRecodedValues() && dictionary->ApplyRecode(insert);
                    std::unique_ptr<TRecordDifferences> d = dictionary->ExistsRecord(insert, true);
                    if (!d->FDifferencesType) { // here already, under its own key
                        ++t.appendCount;
                        return;
                    }
                    if (d->FDifferencesType.testFlag(dtKey)) { // here under another key: that key it is
                        dictionary->RecodeKey(insert, *d);
                        d->FDataKey->SetParams(insert);
                        if (!replaced) {
                            ++t.appendCount;
                            return;
                        }
                    } else { // new, or its key holds other data here: a fresh key
                        dictionary->AppendRecord(insert, *d);
                    }
                } else if (dictionary->ExistsRecodedValues()) {
                    dictionary->ApplyRecode(insert);
                }
                for (int i = 0; i < m.used.size(); ++i)
                    row[m.usedFile.at(i)] = insert.param(m.used.at(i));
            }
            if (checkInternPost && !fileValue(row, internColumns.last()).isNull() && fileValue(row, internColumns.last()).isValid()) {
                for (int i = 0; i < 5; ++i)
                    internPost.setParam(i, fileValue(row, internColumns.at(i)));
                const bool here = internPost.scalar().toInt() > 0;
                internPost.close();
                if (!here) { // imported without its intern post
                    for (const QString& c : internColumns)
                        setFileValue(row, c, QVariant());
                    m_internPostsRemoved = true;
                }
            }
            const auto rowExists = [&] {
                for (int i = 0; i < m.keyFile.size(); ++i)
                    exists.setParam(i, row.at(m.keyFile.at(i)));
                const bool here = exists.scalar().toInt() > 0;
                exists.close();
                return here;
            };
            const auto updateRow = [&] {
                int p = 0;
                for (int i = 0; i < m.used.size(); ++i)
                    if (!usedIsKey.at(i))
                        update.setParam(p++, row.at(m.usedFile.at(i)));
                for (int i = 0; i < m.keyFile.size(); ++i)
                    update.setParam(p++, row.at(m.keyFile.at(i)));
                update.execute();
            };
            const auto updateFailed = [&](const db::DbError& e) {
                WriteLog(QStringLiteral("Import-Update: ") + e.text());
                issue(key(), refusalText(m_db, e));
                ++t.updateErrorCount;
            };
            if (startsEmpty) {
                // a table with no rows before the import: a row is new, unless the file holds its
                // key twice; then it is a row that is here, as below
                for (int i = 0; i < m.used.size(); ++i)
                    insert.setParam(i, row.at(m.usedFile.at(i)));
                try {
                    insert.execute();
                    ++t.appendCount;
                    return;
                } catch (const db::DbError& e) {
                    bool handled = false;
                    if (e.isUniqueViolation()) {
                        if (ImportMode == TDbImportMode::imUpdate && canUpdate) {
                            try {
                                updateRow();
                                if (update.rowsAffected() > 0) {
                                    ++t.updateCount;
                                    handled = true;
                                }
                            } catch (const db::DbError& u) {
                                if (rowExists()) {
                                    updateFailed(u);
                                    handled = true;
                                }
                            }
                        } else {
                            handled = rowExists(); // appending: the row that is there stays
                        }
                    }
                    if (!handled) {
                        WriteLog(QStringLiteral("Import-Append: ") + e.text());
                        issue(key(), refusalText(m_db, e));
                        ++t.appendErrorCount;
                    }
                    return;
                }
            }
            bool found;
            if (ImportMode == TDbImportMode::imUpdate && canUpdate) {
                // updating: the update itself tells whether the row is here (a row-level statement
                // touches no row when none has the key), which saves a look-up per row; an update
                // that fails is told apart by the look-up as before
                try {
                    updateRow();
                    if (update.rowsAffected() > 0) {
                        ++t.updateCount;
                        return;
                    }
                    found = false;
                } catch (const db::DbError& e) {
                    found = rowExists();
                    if (found) {
                        updateFailed(e);
                        return;
                    }
                }
            } else {
                found = rowExists();
                if (found)
                    return; // appending: a row that is there stays as it is
            }
            if (!found) {
                for (int i = 0; i < m.used.size(); ++i)
                    insert.setParam(i, row.at(m.usedFile.at(i)));
                try {
                    insert.execute();
                    ++t.appendCount;
                } catch (const db::DbError& e) {
                    WriteLog(QStringLiteral("Import-Append: ") + e.text());
                    issue(key(), refusalText(m_db, e));
                    ++t.appendErrorCount;
                }
            }
        } catch (const db::DbError& e) {
            issue(key(), refusalText(m_db, e));
            ++t.appendErrorCount;
        }
    };

    // The plain rows go in several at a time, their values copied from the file into the
    // statement's message as they are; a row the copy cannot take as it is (a text to be listed
    // or refused) and every row of a group that fails go the way above, one by one.
    std::unique_ptr<TDbImportBulk> bulk;
    // A post that names an intern post goes the ordinary way, which checks that post is here.
    if (!filtering && !isIntern && !isUstan && !clearing && !dictionary && !cols.keyless && !m.keyFile.isEmpty() &&
        (startsEmpty || (ImportMode == TDbImportMode::imUpdate && canUpdate)))
        bulk = TDbImportBulk::Make(m_db, run.tr, t.name, reader.Columns(), m, cols.key, usedLength, !startsEmpty,
                                   checkInternPost ? int(m.used.indexOf(internColumns.last())) : -1);
    if (bulk) {
        rawCounted = true;
        TBatchRawRow raw;
        const auto present = [&](const TBatchRawRow& r) {
            QList<QVariant> row = reader.DecodeRow(r);
            presentRow(row);
        };
        try {
            while (reader.ReadRawRow(&raw)) {
                if (progress)
                    progress(t.name, reader.Rows());
                countRawRow(raw);
                if (!bulk->Add(raw, present)) {
                    bulk->Flush(present);
                    present(raw);
                }
            }
            bulk->Flush(present);
            bulk->Count(&t.appendCount, &t.updateCount);
        } catch (const db::DbError& e) {
            issue({}, refusalText(m_db, e));
            run.broken = true;
            return false;
        }
    } else {
        QList<QVariant> row;
        while (reader.ReadRow(&row)) {
            if (progress)
                progress(t.name, reader.Rows());
            presentRow(row);
        }
    }
    if (!reader.Error().isEmpty()) {
        issue({}, readerError());
        run.broken = true;
        return false;
    }
    if (!file->Finish()) {
        issue({}, file->Error());
        run.broken = true;
        return false;
    }
    if (t.recordCount > 0 && reader.Rows() != t.recordCount) {
        WriteLog(QStringLiteral("Import: ") + t.name + QStringLiteral(" rows %1, rc.ini %2").arg(reader.Rows()).arg(t.recordCount));
        m_countMismatches << QCoreApplication::translate("vc::service::TDbImport", "%1: у файлі архіву рядків %2, а в переліку архіву %3")
                                 .arg(t.description.isEmpty() ? t.name : t.description)
                                 .arg(reader.Rows())
                                 .arg(t.recordCount);
    }
    t.isProcessed = true;
    return true;
}

} // namespace vc::service
