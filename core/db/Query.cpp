#include "core/db/Query.h"
#include "core/db/Cp1251.h"
#include "core/db/DatabasePrivate.h"
#include "core/db/DbError.h"
#include "core/db/FbClientPrivate.h"
#include "core/db/PackedRow.h"
#include "core/db/QueryPrivate.h"
#include "core/db/StatementWatch.h"
#include "core/db/TransactionPrivate.h"

#include <cstring>
#include <limits>
#include <mutex>

namespace vc::db {

using namespace Firebird;

struct Database::Private::KeptDescription {
    IMessageMetadata* outMeta = nullptr;
    std::vector<FieldInfo> fields;
    QHash<QString, int> fieldIndex;
    unsigned outLength = 0;
    IMessageMetadata* inMeta = nullptr;
    std::vector<std::array<int, 5>> inSignature;
    std::vector<std::pair<unsigned, unsigned>> inOffsets;
    unsigned inLength = 0;
    KeptDescription() = default;
    KeptDescription(const KeptDescription&) = delete;
    KeptDescription& operator=(const KeptDescription&) = delete;
    ~KeptDescription() {
        if (outMeta)
            outMeta->release();
        if (inMeta)
            inMeta->release();
    }
};

namespace {

constexpr unsigned kCharsetNone = 0;
constexpr unsigned kCharsetOctets = 1;
constexpr unsigned kCharsetWin1251 = 52;
constexpr int kIscDateBase = 2400001; // Julian day of 17.11.1858, day 0 of ISC_DATE

bool isIdentChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

// Calls `fn(status)` and raises the database's error from it.
template <typename Fn>
auto guarded(Database& db, Fn fn) {
    detail::Status st(db.client());
    if constexpr (std::is_void_v<decltype(fn(st.get()))>) {
        fn(st.get());
        if (st.failed()) {
            try {
                st.check();
            } catch (const DbError& e) {
                db.fail(e);
            }
        }
    } else {
        auto r = fn(st.get());
        if (st.failed()) {
            try {
                st.check();
            } catch (const DbError& e) {
                db.fail(e);
            }
        }
        return r;
    }
}

// The status every row's fetch reports through: one a thread, reused (a status made and disposed
// for each row costs about as much as the engine's own work on a short row). Never disposed: the
// client library is never unloaded and may be shut down before a thread's objects go.
detail::Status& fetchStatus(const FbClient& client) {
    thread_local const FbClient* owner = nullptr;
    thread_local detail::Status* status = nullptr;
    if (owner != &client) {
        status = new detail::Status(client);
        owner = &client;
    }
    status->get()->init();
    return *status;
}

ISC_DATE encodeDate(const QDate& d) { return ISC_DATE(d.toJulianDay() - kIscDateBase); }
QDate decodeDate(ISC_DATE d) { return QDate::fromJulianDay(qint64(d) + kIscDateBase); }
ISC_TIME encodeTime(const QTime& t) { return ISC_TIME(t.msecsSinceStartOfDay()) * 10; }
QTime decodeTime(ISC_TIME t) { return QTime::fromMSecsSinceStartOfDay(int(t / 10)); }

bool isNullValue(const QVariant& v) {
    if (!v.isValid() || v.typeId() == QMetaType::Nullptr)
        return true;
    if (v.typeId() == QMetaType::QDate)
        return !v.toDate().isValid();
    if (v.typeId() == QMetaType::QDateTime)
        return !v.toDateTime().isValid();
    if (v.typeId() == QMetaType::QTime)
        return !v.toTime().isValid();
    return false;
}

// A value of the engine's message, read where it lies (the buffers of packed rows keep no alignment).
template <typename T>
T load(const char* p) {
    T v;
    std::memcpy(&v, p, sizeof(T));
    return v;
}

// The value of a field that is neither text nor blob, from its bytes in the message.
QVariant decodeFixed(const FieldInfo& f, const char* p) {
    switch (f.type) {
    case FieldType::SmallInt:
        return int(load<ISC_SHORT>(p));
    case FieldType::Integer:
        return int(load<ISC_LONG>(p));
    case FieldType::BigInt:
        return qlonglong(load<ISC_INT64>(p));
    case FieldType::Numeric: {
        qint64 units = 0;
        if (f.sqlType == SQL_SHORT)
            units = load<ISC_SHORT>(p);
        else if (f.sqlType == SQL_LONG)
            units = load<ISC_LONG>(p);
        else
            units = load<ISC_INT64>(p);
        return QVariant::fromValue(Decimal(units, f.scale));
    }
    case FieldType::Float:
        return double(load<float>(p));
    case FieldType::Double:
        return load<double>(p);
    case FieldType::Date:
        return decodeDate(load<ISC_DATE>(p));
    case FieldType::Time:
        return decodeTime(load<ISC_TIME>(p));
    case FieldType::Timestamp: {
        const auto ts = load<ISC_TIMESTAMP>(p);
        return QDateTime(decodeDate(ts.timestamp_date), decodeTime(ts.timestamp_time));
    }
    case FieldType::Boolean:
        return load<FB_BOOLEAN>(p) != FB_FALSE;
    default:
        return QVariant();
    }
}

bool isTextOrBlob(FieldType t) {
    return t == FieldType::Char || t == FieldType::VarChar || t == FieldType::TextBlob || t == FieldType::Blob;
}

// The whole content of the blob whose id lies at `p`.
QByteArray readBlob(Database& db, Transaction& tr, const char* p) {
    ISC_QUAD id = load<ISC_QUAD>(p);
    IBlob* blob = guarded(db, [&](auto* st) { return db.handle()->openBlob(st, tr.handle(), &id, 0, nullptr); });
    QByteArray data;
    char chunk[32768];
    for (;;) {
        unsigned got = 0;
        const int r = guarded(db, [&](auto* st) { return blob->getSegment(st, sizeof(chunk), chunk, &got); });
        if (r == IStatus::RESULT_OK || r == IStatus::RESULT_SEGMENT)
            data.append(chunk, got);
        else
            break;
    }
    guarded(db, [&](auto* st) { blob->close(st); });
    return data;
}

thread_local detail::PackedFetch* t_packedFetch = nullptr;

} // namespace

// ---------------------------------------------------------------------------------------------
// packed rows

namespace detail {

PackedLayout PackedLayout::of(const std::vector<FieldInfo>& fields) {
    PackedLayout l;
    const size_t n = fields.size();
    l.slot.resize(n);
    l.previousText.assign(n, -1);
    unsigned at = unsigned((n + 7) / 8);
    int previous = -1;
    for (size_t i = 0; i < n; ++i) {
        const FieldInfo& f = fields[i];
        l.slot[i] = at;
        if (isTextOrBlob(f.type)) {
            l.previousText[i] = previous;
            previous = int(at);
            at += sizeof(quint32);
        } else if (f.type != FieldType::Null) {
            at += f.byteLength;
        }
    }
    l.textStart = at;
    return l;
}

namespace {

const char* packRow(const PackedLayout& l, const std::vector<FieldInfo>& fields, const char* buf, PackedArena& arena,
                    Database& db, Transaction& tr) {
    const size_t n = fields.size();
    auto isNull = [&](const FieldInfo& f) { return load<short>(buf + f.nullOffset) != 0; };
    // the bytes of the texts and blobs first: they give the buffer's size
    size_t textBytes = 0;
    std::vector<QByteArray> blobs;
    for (size_t i = 0; i < n; ++i) {
        const FieldInfo& f = fields[i];
        if (!isTextOrBlob(f.type) || isNull(f))
            continue;
        const char* p = buf + f.offset;
        if (f.type == FieldType::Char) {
            textBytes += f.byteLength;
        } else if (f.type == FieldType::VarChar) {
            textBytes += load<unsigned short>(p);
        } else {
            blobs.resize(n);
            blobs[i] = readBlob(db, tr, p);
            textBytes += size_t(blobs[i].size());
        }
    }
    const size_t total = l.textStart + textBytes;
    if (total > size_t(std::numeric_limits<quint32>::max()))
        throw DbError(QStringLiteral("Запис занадто великий для читання (%1 байт)").arg(qulonglong(total)));
    char* d = arena.allocate(total);
    std::memset(d, 0, (n + 7) / 8);
    char* text = d + l.textStart;
    quint32 textEnd = 0;
    for (size_t i = 0; i < n; ++i) {
        const FieldInfo& f = fields[i];
        const bool textual = isTextOrBlob(f.type);
        if (isNull(f)) {
            d[i >> 3] = char(static_cast<unsigned char>(d[i >> 3]) | (1u << (i & 7)));
            if (textual)
                std::memcpy(d + l.slot[i], &textEnd, sizeof textEnd);
            continue;
        }
        const char* p = buf + f.offset;
        if (!textual) {
            if (f.type != FieldType::Null)
                std::memcpy(d + l.slot[i], p, f.byteLength);
            continue;
        }
        const char* src = nullptr;
        size_t len = 0;
        if (f.type == FieldType::Char) {
            src = p;
            len = f.byteLength;
        } else if (f.type == FieldType::VarChar) {
            src = p + 2;
            len = load<unsigned short>(p);
        } else {
            src = blobs[i].constData();
            len = size_t(blobs[i].size());
        }
        if (len)
            std::memcpy(text + textEnd, src, len);
        textEnd += quint32(len);
        std::memcpy(d + l.slot[i], &textEnd, sizeof textEnd);
    }
    return d;
}

} // namespace

namespace {

// The blocks kept for the next fetch: at most 32 MB.
struct BlockPool {
    static constexpr size_t kKeep = 512;
    std::mutex mutex;
    std::vector<std::unique_ptr<char[]>> blocks;
};

// Never destroyed: a data set may close during the program's exit, after the statics are gone.
BlockPool& blockPool() {
    static BlockPool* pool = new BlockPool;
    return *pool;
}

} // namespace

PackedArena::PackedArena(PackedArena&& other) noexcept
    : m_blocks(std::move(other.m_blocks)), m_large(std::move(other.m_large)),
      m_next(std::exchange(other.m_next, nullptr)), m_left(std::exchange(other.m_left, 0)) {}

PackedArena& PackedArena::operator=(PackedArena&& other) noexcept {
    if (this != &other) {
        clear();
        m_blocks = std::move(other.m_blocks);
        m_large = std::move(other.m_large);
        m_next = std::exchange(other.m_next, nullptr);
        m_left = std::exchange(other.m_left, 0);
    }
    return *this;
}

char* PackedArena::allocate(size_t size) {
    if (size > m_left) {
        if (size > kBlock / 4) {
            m_large.emplace_back(new char[size]);
            return m_large.back().get();
        }
        std::unique_ptr<char[]> block;
        {
            BlockPool& pool = blockPool();
            const std::lock_guard<std::mutex> lock(pool.mutex);
            if (!pool.blocks.empty()) {
                block = std::move(pool.blocks.back());
                pool.blocks.pop_back();
            }
        }
        if (!block)
            block.reset(new char[kBlock]);
        m_blocks.push_back(std::move(block));
        m_next = m_blocks.back().get();
        m_left = kBlock;
    }
    char* out = m_next;
    m_next += size;
    m_left -= size;
    return out;
}

void PackedArena::clear() {
    if (!m_blocks.empty()) {
        BlockPool& pool = blockPool();
        const std::lock_guard<std::mutex> lock(pool.mutex);
        while (!m_blocks.empty() && pool.blocks.size() < BlockPool::kKeep) {
            pool.blocks.push_back(std::move(m_blocks.back()));
            m_blocks.pop_back();
        }
    }
    m_blocks.clear();
    m_blocks.shrink_to_fit();
    m_large.clear();
    m_large.shrink_to_fit();
    m_next = nullptr;
    m_left = 0;
}

QVariant unpackValue(const PackedLayout& l, const std::vector<FieldInfo>& fields, const char* row, int field) {
    if (l.isNull(row, field))
        return QVariant();
    const FieldInfo& f = fields[size_t(field)];
    const char* d = row;
    const char* p = d + l.slot[size_t(field)];
    if (!isTextOrBlob(f.type))
        return decodeFixed(f, p);
    const int before = l.previousText[size_t(field)];
    const quint32 start = before < 0 ? 0 : load<quint32>(d + before);
    const quint32 end = load<quint32>(p);
    const char* s = d + l.textStart + start;
    const qsizetype len = qsizetype(end - start);
    switch (f.type) {
    case FieldType::Char:
    case FieldType::VarChar:
        return f.binary ? QVariant(QByteArray(s, len)) : QVariant(fromCp1251(s, len));
    case FieldType::TextBlob:
        return QVariant(fromCp1251(s, len));
    default:
        return QVariant(QByteArray(s, len));
    }
}

PackedFetch::PackedFetch(const Query& query, PackedArena& arena)
    : m_query(&query), m_arena(&arena), m_outer(t_packedFetch) {
    t_packedFetch = this;
}

PackedFetch::~PackedFetch() { t_packedFetch = m_outer; }

} // namespace detail

QString rewriteNamedParams(const QString& sql, QStringList* names) {
    QString out;
    out.reserve(sql.size());
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') { // literal or quoted name, doubled quote escapes
            const qsizetype start = i++;
            while (i < n) {
                if (sql[i] == c) {
                    if (i + 1 < n && sql[i + 1] == c) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            out += QStringView(sql).mid(start, i - start);
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            const qsizetype start = i;
            while (i < n && sql[i] != u'\n')
                ++i;
            out += QStringView(sql).mid(start, i - start);
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype start = i;
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 2;
            out += QStringView(sql).mid(start, i - start);
        } else if (c == u':' && i + 1 < n && (sql[i + 1].isLetter() || sql[i + 1] == u'_') &&
                   (i == 0 || !isIdentChar(sql[i - 1]))) {
            qsizetype j = i + 1;
            while (j < n && isIdentChar(sql[j]))
                ++j;
            names->append(sql.mid(i + 1, j - i - 1).toUpper());
            out += u'?';
            i = j;
        } else if (c == u'?') {
            names->append(QString());
            out += c;
            ++i;
        } else {
            // the plain text up to the next character that may start something else
            qsizetype j = i + 1;
            while (j < n) {
                const QChar d = sql[j];
                if (d == u'\'' || d == u'"' || d == u'-' || d == u'/' || d == u':' || d == u'?')
                    break;
                ++j;
            }
            out += QStringView(sql).mid(i, j - i);
            i = j;
        }
    }
    return out;
}

Query::Query(Database& db, Transaction& tr) : d(std::make_unique<Private>(this, db, tr)) { db.d->queries.insert(d.get()); }

Query::~Query() {
    try {
        close();
    } catch (...) {
        d->dropCursor();
    }
    d->unprepare();
    d->db->d->queries.erase(d.get());
}

Database& Query::database() const { return *d->db; }
Transaction& Query::transaction() const { return *d->tr; }
QString Query::sql() const { return d->sql; }
bool Query::isPrepared() const { return d->stmt != nullptr; }
void Query::setKeepPrepared(bool on) { d->keep = on; }
int Query::paramCount() const { return int(d->paramNames.size()); }
const char* Query::rawRow() const { return d->outBuf.constData(); }
bool Query::isOpen() const { return d->rs != nullptr || d->singleton; }
bool Query::eof() const { return d->eof; }
quint64 Query::rowsAffected() const { return d->rowsAffected; }
int Query::fieldCount() const { return int(d->fields.size()); }
const FieldInfo& Query::field(int i) const { return d->fields[size_t(i)]; }
const std::vector<FieldInfo>& Query::fields() const { return d->fields; }
QVariant Query::value(int i) const { return d->row.value(i); }
const QList<QVariant>& Query::row() const { return d->row; }
QList<QVariant> Query::takeRow() { return std::exchange(d->row, QList<QVariant>()); }

void Query::setTransaction(Transaction& tr) {
    if (&tr == d->tr)
        return;
    close();
    d->tr = &tr;
}

void Query::setSql(const QString& sql) {
    if (sql == d->sql && d->stmt)
        return;
    close();
    d->unprepare();
    d->sql = sql;
    d->paramNames.clear();
    d->byName.clear();
    d->params.clear();
    QStringList names;
    rewriteNamedParams(sql, &names);
    d->paramNames = names;
    for (int i = 0; i < names.size(); ++i)
        if (!names[i].isEmpty())
            d->byName[names[i]].append(i);
    d->params.resize(names.size());
}

void Query::Private::releaseDescriptions() noexcept {
    if (inMeta) {
        inMeta->release();
        inMeta = nullptr;
    }
    inSignature.clear();
    if (ownInMeta) {
        ownInMeta->release();
        ownInMeta = nullptr;
    }
    ownIn.clear();
    ownInLength = 0;
    if (outMeta) {
        outMeta->release();
        outMeta = nullptr;
    }
}

void Query::Private::unprepare() noexcept {
    const bool select = stmtType == isc_info_sql_stmt_select || stmtType == isc_info_sql_stmt_select_for_upd;
    if (stmt && keep && select && !rs && db->isAttached() && !db->d->kept.contains(sql)) {
        if (db->d->kept.size() >= 256)
            db->freeKeptStatements();
        auto description = std::make_shared<Database::Private::KeptDescription>();
        description->outMeta = std::exchange(outMeta, nullptr);
        description->fields = std::move(fields);
        description->fieldIndex = std::move(fieldIndex);
        description->outLength = unsigned(outBuf.size());
        description->inMeta = std::exchange(inMeta, nullptr);
        description->inSignature = std::move(inSignature);
        description->inOffsets = std::move(inOffsets);
        description->inLength = inLength;
        db->d->kept.insert(sql, {stmt, stmtType, std::move(description)});
        stmt = nullptr;
    }
    releaseDescriptions();
    if (stmt) {
        detail::Status st(db->client());
        stmt->free(&st);
        if (st.failed())
            stmt->release();
        stmt = nullptr;
    }
    fields.clear();
    fieldIndex.clear();
}

void Query::Private::release() noexcept {
    dropCursor();
    releaseDescriptions();
    if (stmt) {
        stmt->release();
        stmt = nullptr;
    }
}

void Query::Private::dropCursor() noexcept {
    // only an open cursor is listed in its transaction: a query whose transaction has ended (and
    // may be gone) has none, and its transaction is not touched
    if (rs) {
        rs->release();
        rs = nullptr;
        tr->d->cursors.erase(this);
    }
    singleton = false;
    eof = true;
}

void Query::prepare() {
    if (d->stmt)
        return;
    if (!d->db->isAttached())
        throw DbError(QStringLiteral("З'єднання з базою даних не відкрите"));
    d->tr->startIfNeeded();
    if (d->keep) {
        const auto kept = d->db->d->kept.constFind(d->sql);
        if (kept != d->db->d->kept.constEnd()) {
            d->stmt = kept->statement;
            d->stmtType = kept->type;
            const std::shared_ptr<Database::Private::KeptDescription> description = kept->description;
            d->db->d->kept.erase(kept);
            if (description && description->outMeta) {
                // the descriptions made by the query that kept it
                d->releaseDescriptions();
                d->outMeta = std::exchange(description->outMeta, nullptr);
                d->fields = std::move(description->fields);
                d->fieldIndex = std::move(description->fieldIndex);
                d->outBuf = QByteArray(int(description->outLength), Qt::Uninitialized);
                d->inMeta = std::exchange(description->inMeta, nullptr);
                d->inSignature = std::move(description->inSignature);
                d->inOffsets = std::move(description->inOffsets);
                d->inLength = description->inLength;
            } else {
                d->describeOutput();
            }
            return;
        }
    }
    QStringList names;
    const QByteArray text = toCp1251(rewriteNamedParams(d->sql, &names));
    d->stmt = guarded(*d->db, [&](auto* st) {
        return d->db->handle()->prepare(st, d->tr->handle(), text.size(), text.constData(),
                                       unsigned(d->db->params().sqlDialect), IStatement::PREPARE_PREFETCH_METADATA);
    });
    d->stmtType = guarded(*d->db, [&](auto* st) { return d->stmt->getType(st); });
    d->describeOutput();
}

bool Query::isSelect() const {
    const_cast<Query*>(this)->prepare();
    return d->stmtType == isc_info_sql_stmt_select || d->stmtType == isc_info_sql_stmt_select_for_upd;
}

QString Query::plan() {
    prepare();
    const char* text = guarded(*d->db, [&](auto* st) { return d->stmt->getPlan(st, false); });
    return text ? fromCp1251(QByteArray(text)).trimmed() : QString();
}

void Query::Private::describeOutput() {
    fields.clear();
    fieldIndex.clear();
    outMeta = guarded(*db, [&](auto* st) { return stmt->getOutputMetadata(st); });
    const unsigned count = guarded(*db, [&](auto* st) { return outMeta->getCount(st); });
    fields.resize(count);
    for (unsigned i = 0; i < count; ++i) {
        FieldInfo& f = fields[i];
        detail::Status st(db->client());
        f.name = fromCp1251(QByteArray(outMeta->getAlias(&st, i)));
        f.relation = fromCp1251(QByteArray(outMeta->getRelation(&st, i)));
        f.column = fromCp1251(QByteArray(outMeta->getField(&st, i)));
        f.sqlType = outMeta->getType(&st, i) & ~1u;
        f.subType = unsigned(outMeta->getSubType(&st, i));
        f.charSet = outMeta->getCharSet(&st, i);
        f.nullable = outMeta->isNullable(&st, i);
        f.byteLength = outMeta->getLength(&st, i);
        f.offset = outMeta->getOffset(&st, i);
        f.nullOffset = outMeta->getNullOffset(&st, i);
        const int scale = outMeta->getScale(&st, i);
        st.check();
        f.scale = scale < 0 ? -scale : 0;
        f.length = int(f.byteLength);
        switch (f.sqlType) {
        case SQL_SHORT:
            f.type = f.scale ? FieldType::Numeric : FieldType::SmallInt;
            break;
        case SQL_LONG:
            f.type = f.scale ? FieldType::Numeric : FieldType::Integer;
            break;
        case SQL_INT64:
            f.type = f.scale ? FieldType::Numeric : FieldType::BigInt;
            break;
        case SQL_FLOAT:
            f.type = FieldType::Float;
            break;
        case SQL_DOUBLE:
        case SQL_D_FLOAT:
            f.type = FieldType::Double;
            break;
        case SQL_TYPE_DATE:
            f.type = FieldType::Date;
            break;
        case SQL_TYPE_TIME:
            f.type = FieldType::Time;
            break;
        case SQL_TIMESTAMP:
            f.type = FieldType::Timestamp;
            break;
        case SQL_TEXT:
            f.type = FieldType::Char;
            f.binary = f.charSet == kCharsetOctets;
            break;
        case SQL_VARYING:
            f.type = FieldType::VarChar;
            f.binary = f.charSet == kCharsetOctets;
            break;
        case SQL_BLOB:
            f.type = f.subType == 1 ? FieldType::TextBlob : FieldType::Blob;
            break;
        case SQL_BOOLEAN:
            f.type = FieldType::Boolean;
            break;
        default:
            f.type = FieldType::Null;
            break;
        }
        if (!f.binary && (f.type == FieldType::Char || f.type == FieldType::VarChar) &&
            f.charSet != kCharsetNone && f.charSet != kCharsetWin1251 && f.charSet != kCharsetOctets) {
            // multi-byte character sets: characters, not bytes (not expected with WIN1251)
            f.length = int(f.byteLength);
        }
        const QString key = f.name.toUpper();
        if (!fieldIndex.contains(key))
            fieldIndex.insert(key, int(i));
    }
    const unsigned len = guarded(*db, [&](auto* st) { return outMeta->getMessageLength(st); });
    outBuf = QByteArray(int(len), Qt::Uninitialized);
}

void Query::setParam(const QString& name, const QVariant& value) {
    const auto it = d->byName.constFind(name.toUpper());
    if (it == d->byName.cend())
        throw DbError(QStringLiteral("Параметр %1 не знайдено в запиті").arg(name));
    for (int pos : *it)
        d->params[pos] = value;
}

void Query::setParam(int index, const QVariant& value) {
    if (index < 0 || index >= d->params.size())
        throw DbError(QStringLiteral("Параметр №%1 не знайдено в запиті").arg(index + 1));
    d->params[index] = value;
}

void Query::setParams(const QVariantMap& params) {
    for (auto it = params.begin(); it != params.end(); ++it) {
        const auto named = d->byName.constFind(it.key().toUpper());
        if (named == d->byName.cend())
            continue;
        for (int pos : *named)
            d->params[pos] = it.value();
    }
}

QVariant Query::param(const QString& name) const {
    const auto it = d->byName.constFind(name.toUpper());
    return it == d->byName.cend() ? QVariant() : d->params.value(it->first());
}

bool Query::hasParam(const QString& name) const { return d->byName.contains(name.toUpper()); }

QStringList Query::paramNames() const {
    QStringList out;
    for (const QString& n : d->paramNames)
        if (!n.isEmpty() && !out.contains(n))
            out.append(n);
    return out;
}

void Query::clearParams() {
    for (QVariant& v : d->params)
        v = QVariant();
}

QByteArray Query::Private::buildInput(IMessageMetadata** metaOut) {
    *metaOut = nullptr;
    // the statement's own description of its values: read once for each preparation
    const std::vector<InputSlot>& described = q->inputLayout();
    const unsigned count = unsigned(described.size());
    if (count == 0) {
        *metaOut = guarded(*db, [&](auto* st) { return stmt->getInputMetadata(st); });
        return QByteArray();
    }
    if (int(count) != params.size())
        throw DbError(QStringLiteral("Кількість параметрів запиту не збігається з описом сервера"));
    // Describe each parameter by the value it gets; the engine converts to the column's type.
    struct Bound {
        unsigned type, subType = 0, length = 0, charSet = 0;
        int scale = 0;
        bool null = false;
        QByteArray bytes;
        qint64 i64 = 0;
        double dbl = 0;
        ISC_QUAD blob{};
    };
    std::vector<Bound> bound(count);
    // The values of a select are searched for, those of a write stored.
    const bool searched = stmtType == isc_info_sql_stmt_select;
    {
        for (unsigned i = 0; i < count; ++i) {
            const InputSlot& own = described[i];
            const unsigned descType = own.type;
            const QVariant& v = params[int(i)];
            Bound& b = bound[i];
            if (isNullValue(v)) {
                b.null = true;
                b.type = descType;
                b.subType = own.subType;
                b.length = own.length;
                b.charSet = own.charSet;
                b.scale = own.scale;
            } else if (descType == SQL_BLOB) {
                b.type = SQL_BLOB;
                b.subType = own.subType;
                b.length = sizeof(ISC_QUAD);
                b.bytes = v.typeId() == QMetaType::QByteArray ? v.toByteArray() : toCp1251(v.toString());
                IBlob* blob = guarded(*db, [&](auto* s) {
                    return db->handle()->createBlob(s, tr->handle(), &b.blob, 0, nullptr);
                });
                for (qsizetype off = 0; off < b.bytes.size(); off += 32768) {
                    const unsigned chunk = unsigned(qMin<qsizetype>(32768, b.bytes.size() - off));
                    guarded(*db, [&](auto* s) { blob->putSegment(s, chunk, b.bytes.constData() + off); });
                }
                guarded(*db, [&](auto* s) { blob->close(s); });
            } else {
                switch (v.typeId()) {
                case QMetaType::Bool:
                    if (descType == SQL_BOOLEAN) {
                        b.type = SQL_BOOLEAN;
                        b.length = 1;
                    } else {
                        b.type = SQL_SHORT;
                        b.length = 2;
                    }
                    b.i64 = v.toBool() ? 1 : 0;
                    break;
                case QMetaType::Int:
                case QMetaType::Short:
                case QMetaType::UShort:
                case QMetaType::Char:
                case QMetaType::SChar:
                case QMetaType::UChar:
                    b.type = SQL_LONG;
                    b.length = 4;
                    b.i64 = v.toInt();
                    break;
                case QMetaType::UInt:
                case QMetaType::LongLong:
                case QMetaType::ULongLong:
                case QMetaType::Long:
                case QMetaType::ULong:
                    b.type = SQL_INT64;
                    b.length = 8;
                    b.i64 = v.toLongLong();
                    break;
                case QMetaType::Double:
                case QMetaType::Float:
                    b.type = SQL_DOUBLE;
                    b.length = 8;
                    b.dbl = v.toDouble();
                    break;
                case QMetaType::QDate:
                    b.type = SQL_TYPE_DATE;
                    b.length = sizeof(ISC_DATE);
                    b.i64 = encodeDate(v.toDate());
                    break;
                case QMetaType::QTime:
                    b.type = SQL_TYPE_TIME;
                    b.length = sizeof(ISC_TIME);
                    b.i64 = encodeTime(v.toTime());
                    break;
                case QMetaType::QDateTime:
                    b.type = SQL_TIMESTAMP;
                    b.length = sizeof(ISC_TIMESTAMP);
                    break;
                case QMetaType::QByteArray:
                    b.type = SQL_VARYING;
                    b.charSet = kCharsetOctets;
                    b.bytes = v.toByteArray();
                    b.length = unsigned(b.bytes.size());
                    break;
                default:
                    if (v.typeId() == qMetaTypeId<Decimal>()) {
                        const Decimal d = v.value<Decimal>();
                        b.type = SQL_INT64;
                        b.length = 8;
                        b.scale = -d.scale;
                        b.i64 = d.units;
                    } else {
                        b.type = SQL_VARYING;
                        b.charSet = kCharsetWin1251;
                        if (searched) {
                            // a value searched for stores nothing: what no row can hold finds nothing
                            const bool textual = descType == SQL_VARYING || descType == SQL_TEXT;
                            const qsizetype room = textual ? qsizetype(own.length) : 0;
                            b.bytes = toCp1251Searched(v.toString(), room);
                        } else {
                            b.bytes = toCp1251(v.toString());
                        }
                        b.length = unsigned(b.bytes.size());
                    }
                    break;
                }
                if (b.type == SQL_VARYING && b.length > 32765)
                    throw DbError(QStringLiteral("Значення параметра занадто довге (%1 байт)").arg(b.length));
                // Texts are described with a rounded-up length, so that a statement run again
                // with texts of other lengths keeps its description (the length travels in the value).
                if (b.type == SQL_VARYING) {
                    unsigned room = 16;
                    while (room < b.length)
                        room *= 2;
                    b.length = qMin(room, 32765u);
                }
            }
        }
    }
    // The description of the values: the one of the last execution when the types are the same.
    std::vector<std::array<int, 5>> signature(count);
    for (unsigned i = 0; i < count; ++i)
        signature[i] = {int(bound[i].type), int(bound[i].subType), int(bound[i].length), int(bound[i].charSet),
                        bound[i].scale};
    if (!inMeta || signature != inSignature) {
        IMessageMetadata* statementIn = guarded(*db, [&](auto* st) { return stmt->getInputMetadata(st); });
        IMetadataBuilder* builder = nullptr;
        try {
            builder = guarded(*db, [&](auto* st) { return statementIn->getBuilder(st); });
        } catch (...) {
            statementIn->release();
            throw;
        }
        statementIn->release();
        IMessageMetadata* built = nullptr;
        try {
            for (unsigned i = 0; i < count; ++i) {
                detail::Status st(db->client());
                builder->setType(&st, i, bound[i].type | 1u);
                builder->setSubType(&st, i, int(bound[i].subType));
                builder->setLength(&st, i, bound[i].length);
                builder->setCharSet(&st, i, bound[i].charSet);
                builder->setScale(&st, i, bound[i].scale);
                st.check();
            }
            built = guarded(*db, [&](auto* st) { return builder->getMetadata(st); });
        } catch (...) {
            builder->release();
            throw;
        }
        builder->release();
        if (inMeta)
            inMeta->release();
        inMeta = built;
        inSignature = signature;
        inLength = guarded(*db, [&](auto* st) { return built->getMessageLength(st); });
        inOffsets.assign(count, {0u, 0u});
        for (unsigned i = 0; i < count; ++i) {
            detail::Status st(db->client());
            inOffsets[i] = {built->getOffset(&st, i), built->getNullOffset(&st, i)};
            st.check();
        }
    }
    IMessageMetadata* meta = inMeta;
    meta->addRef(); // the caller releases its reference; the description stays for the next run
    QByteArray buf(int(inLength), '\0');
    for (unsigned i = 0; i < count; ++i) {
        const unsigned off = inOffsets[i].first;
        const unsigned nullOff = inOffsets[i].second;
        char* p = buf.data() + off;
        const Bound& b = bound[i];
        *reinterpret_cast<short*>(buf.data() + nullOff) = b.null ? -1 : 0;
        if (b.null)
            continue;
        switch (b.type) {
        case SQL_BOOLEAN:
            *reinterpret_cast<FB_BOOLEAN*>(p) = b.i64 ? FB_TRUE : FB_FALSE;
            break;
        case SQL_SHORT:
            *reinterpret_cast<ISC_SHORT*>(p) = ISC_SHORT(b.i64);
            break;
        case SQL_LONG:
            *reinterpret_cast<ISC_LONG*>(p) = ISC_LONG(b.i64);
            break;
        case SQL_INT64:
            *reinterpret_cast<ISC_INT64*>(p) = b.i64;
            break;
        case SQL_DOUBLE:
            *reinterpret_cast<double*>(p) = b.dbl;
            break;
        case SQL_TYPE_DATE:
            *reinterpret_cast<ISC_DATE*>(p) = ISC_DATE(b.i64);
            break;
        case SQL_TYPE_TIME:
            *reinterpret_cast<ISC_TIME*>(p) = ISC_TIME(b.i64);
            break;
        case SQL_TIMESTAMP: {
            const QDateTime dt = params[int(i)].toDateTime();
            auto* ts = reinterpret_cast<ISC_TIMESTAMP*>(p);
            ts->timestamp_date = encodeDate(dt.date());
            ts->timestamp_time = encodeTime(dt.time());
            break;
        }
        case SQL_VARYING:
            *reinterpret_cast<unsigned short*>(p) = static_cast<unsigned short>(b.bytes.size());
            std::memcpy(p + 2, b.bytes.constData(), size_t(b.bytes.size()));
            break;
        case SQL_BLOB:
            *reinterpret_cast<ISC_QUAD*>(p) = b.blob;
            break;
        default:
            break;
        }
    }
    *metaOut = meta;
    return buf;
}

namespace {
StatementWatcher& statementWatcher() {
    static StatementWatcher watcher;
    return watcher;
}
} // namespace

void SetStatementWatcher(StatementWatcher watcher) { statementWatcher() = std::move(watcher); }

void Query::execute() {
    close();
    d->tr->startIfNeeded();
    prepare();
    if (const StatementWatcher& watch = statementWatcher())
        watch(*d->db, d->sql, d->params);
    d->rowsAffected = 0;
    IMessageMetadata* inMeta = nullptr;
    const QByteArray in = d->buildInput(&inMeta);
    struct MetaGuard {
        IMessageMetadata* m;
        ~MetaGuard() {
            if (m)
                m->release();
        }
    } guard{inMeta};
    const bool select = d->stmtType == isc_info_sql_stmt_select || d->stmtType == isc_info_sql_stmt_select_for_upd;
    if (d->stmtType == isc_info_sql_stmt_ddl)
        d->db->structureChanging(*d->tr); // a structure change must find no statement holding its tables
    if (select) {
        d->rs = guarded(*d->db, [&](auto* st) {
            return d->stmt->openCursor(st, d->tr->handle(), inMeta, const_cast<char*>(in.constData()), d->outMeta, 0);
        });
        d->tr->d->cursors.insert(d.get());
        d->eof = false;
    } else {
        const bool hasOut = !d->fields.empty();
        guarded(*d->db, [&](auto* st) {
            d->stmt->execute(st, d->tr->handle(), inMeta, const_cast<char*>(in.constData()),
                            hasOut ? d->outMeta : nullptr, hasOut ? d->outBuf.data() : nullptr);
        });
        if (hasOut) {
            d->singleton = true;
            d->singletonRead = false;
            d->eof = false;
        }
    }
    d->rowsAffected = guarded(*d->db, [&](auto* st) { return d->stmt->getAffectedRecords(st); });
}

const std::vector<Query::InputSlot>& Query::inputLayout() {
    prepare();
    if (d->ownInMeta)
        return d->ownIn;
    IMessageMetadata* meta = guarded(*d->db, [&](auto* st) { return d->stmt->getInputMetadata(st); });
    try {
        const unsigned n = guarded(*d->db, [&](auto* st) { return meta->getCount(st); });
        std::vector<InputSlot> layout(n);
        detail::Status st(d->db->client());
        for (unsigned i = 0; i < n; ++i) {
            layout[i] = {meta->getType(&st, i) & ~1u, unsigned(meta->getSubType(&st, i)), meta->getLength(&st, i),
                        meta->getCharSet(&st, i), meta->getScale(&st, i), meta->getOffset(&st, i), meta->getNullOffset(&st, i)};
            st.check();
        }
        d->ownInLength = guarded(*d->db, [&](auto* s) { return meta->getMessageLength(s); });
        d->ownIn = std::move(layout);
    } catch (...) {
        meta->release();
        throw;
    }
    d->ownInMeta = meta;
    return d->ownIn;
}

unsigned Query::inputLength() {
    inputLayout();
    return d->ownInLength;
}

void Query::executeMessage(const char* message) {
    close();
    d->tr->startIfNeeded();
    inputLayout();
    if (const StatementWatcher& watch = statementWatcher())
        watch(*d->db, d->sql, {});
    d->rowsAffected = 0;
    const bool select = d->stmtType == isc_info_sql_stmt_select || d->stmtType == isc_info_sql_stmt_select_for_upd;
    if (select) {
        d->rs = guarded(*d->db, [&](auto* st) {
            return d->stmt->openCursor(st, d->tr->handle(), d->ownInMeta, const_cast<char*>(message), d->outMeta, 0);
        });
        d->tr->d->cursors.insert(d.get());
        d->eof = false;
    } else {
        const bool hasOut = !d->fields.empty();
        guarded(*d->db, [&](auto* st) {
            d->stmt->execute(st, d->tr->handle(), d->ownInMeta, const_cast<char*>(message), hasOut ? d->outMeta : nullptr,
                            hasOut ? d->outBuf.data() : nullptr);
        });
        if (hasOut) {
            d->singleton = true;
            d->singletonRead = false;
            d->eof = false;
        }
        d->rowsAffected = guarded(*d->db, [&](auto* st) { return d->stmt->getAffectedRecords(st); });
    }
}

void Query::writeBlob(const char* bytes, qsizetype size, char* id) {
    d->tr->startIfNeeded();
    ISC_QUAD quad{};
    IBlob* blob = guarded(*d->db, [&](auto* s) { return d->db->handle()->createBlob(s, d->tr->handle(), &quad, 0, nullptr); });
    try {
        for (qsizetype off = 0; off < size; off += 32768) {
            const unsigned chunk = unsigned(qMin<qsizetype>(32768, size - off));
            guarded(*d->db, [&](auto* s) { blob->putSegment(s, chunk, bytes + off); });
        }
        guarded(*d->db, [&](auto* s) { blob->close(s); });
    } catch (...) {
        detail::Status st(d->db->client());
        blob->cancel(&st);
        if (st.failed())
            blob->release();
        throw;
    }
    std::memcpy(id, &quad, sizeof quad);
}

bool Query::next() {
    // A data set keeps its rows packed: the values are converted when they are read.
    auto deliver = [this] {
        detail::PackedFetch* packed = t_packedFetch;
        if (!packed || packed->m_query != this) {
            d->readRow();
            return;
        }
        if (!packed->m_ready) {
            packed->m_layout = detail::PackedLayout::of(d->fields);
            packed->m_ready = true;
        }
        d->row.clear();
        packed->m_row =
            detail::packRow(packed->m_layout, d->fields, d->outBuf.constData(), *packed->m_arena, *d->db, *d->tr);
    };
    if (!d->fetch())
        return false;
    deliver();
    return true;
}

bool Query::nextRaw() {
    if (!d->fetch())
        return false;
    d->row.clear();
    return true;
}

bool Query::Private::fetch() {
    if (singleton) {
        if (singletonRead) {
            eof = true;
            return false;
        }
        singletonRead = true;
        return true;
    }
    if (!rs || eof)
        return false;
    detail::Status& st = fetchStatus(db->client());
    const int r = rs->fetchNext(st.get(), outBuf.data());
    if (st.failed()) {
        try {
            st.check();
        } catch (const DbError& e) {
            db->fail(e);
        }
    }
    if (r != IStatus::RESULT_OK) {
        eof = true;
        return false;
    }
    return true;
}

QByteArray Query::rawBlob(int i) const {
    return readBlob(*d->db, *d->tr, d->outBuf.constData() + d->fields[size_t(i)].offset);
}

void Query::Private::readRow() {
    const char* buf = outBuf.constData();
    row.resize(qsizetype(fields.size()));
    for (size_t i = 0; i < fields.size(); ++i) {
        const FieldInfo& f = fields[i];
        QVariant& out = row[qsizetype(i)];
        if (load<short>(buf + f.nullOffset)) {
            out = QVariant();
            continue;
        }
        const char* p = buf + f.offset;
        switch (f.type) {
        case FieldType::Char:
            out = f.binary ? QVariant(QByteArray(p, int(f.byteLength))) : QVariant(fromCp1251(p, f.byteLength));
            break;
        case FieldType::VarChar: {
            const unsigned short len = load<unsigned short>(p);
            out = f.binary ? QVariant(QByteArray(p + 2, len)) : QVariant(fromCp1251(p + 2, len));
            break;
        }
        case FieldType::TextBlob:
        case FieldType::Blob: {
            const QByteArray data = readBlob(*db, *tr, p);
            out = f.type == FieldType::TextBlob ? QVariant(fromCp1251(data)) : QVariant(data);
            break;
        }
        default:
            out = decodeFixed(f, p);
            break;
        }
    }
}

void Query::close() {
    d->singleton = false;
    d->eof = true;
    if (!d->rs)
        return;
    d->tr->d->cursors.erase(d.get());
    IResultSet* rs = d->rs;
    d->rs = nullptr;
    detail::Status st(d->db->client());
    rs->close(&st);
    if (st.failed()) {
        rs->release();
        try {
            st.check();
        } catch (const DbError& e) {
            if (!e.isLostConnection())
                d->db->fail(e);
        }
    }
}

int Query::fieldIndex(const QString& name) const { return d->fieldIndex.value(name.toUpper(), -1); }

QVariant Query::value(const QString& name) const {
    const int i = fieldIndex(name);
    if (i < 0)
        throw DbError(QStringLiteral("Поле %1 не знайдено").arg(name));
    return d->row.value(i);
}

QString Query::asString(const QString& name) const {
    const QVariant v = value(name);
    if (v.typeId() == qMetaTypeId<Decimal>())
        return v.value<Decimal>().toString();
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    return v.toString();
}

int Query::asInt(const QString& name) const {
    const QVariant v = value(name);
    if (v.typeId() == qMetaTypeId<Decimal>())
        return int(v.value<Decimal>().rescaled(0).units);
    return v.toInt();
}

qint64 Query::asInt64(const QString& name) const {
    const QVariant v = value(name);
    if (v.typeId() == qMetaTypeId<Decimal>())
        return v.value<Decimal>().rescaled(0).units;
    return v.toLongLong();
}

double Query::asDouble(const QString& name) const {
    const QVariant v = value(name);
    if (v.typeId() == qMetaTypeId<Decimal>())
        return v.value<Decimal>().toDouble();
    return v.toDouble();
}

Decimal Query::asDecimal(const QString& name) const {
    const QVariant v = value(name);
    if (v.typeId() == qMetaTypeId<Decimal>())
        return v.value<Decimal>();
    if (v.typeId() == QMetaType::Double)
        return Decimal::fromDouble(v.toDouble(), 4);
    return Decimal(v.toLongLong(), 0);
}

QDate Query::asDate(const QString& name) const {
    const QVariant v = value(name);
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

QVariant Query::scalar() {
    execute();
    QVariant v = next() ? value(0) : QVariant();
    close();
    return v;
}

std::optional<QVariant> Query::firstValue(const QString& sql, const QVariantMap& params, const QString& column) {
    close();
    setSql(sql);
    // A statement kept prepared from the last read keeps no value of that read.
    for (QVariant& p : d->params)
        p = QVariant();
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        setParam(it.key(), it.value());
    d->tr->startIfNeeded();
    execute();
    std::optional<QVariant> out;
    try {
        if (next())
            out = column.isEmpty() ? value(0) : value(column);
    } catch (...) {
        close();
        throw;
    }
    close();
    return out;
}

} // namespace vc::db
