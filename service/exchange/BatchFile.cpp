#include "service/exchange/BatchFile.h"

#include "core/db/Cp1251.h"
#include "core/db/DbError.h"
#include "core/db/Decimal.h"
#include "service/database/SevenZipWriter.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QTime>

#include <cstring>
#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace vc::service {

namespace {

const QByteArray kSignature("FIB$BATCH_ROW");
constexpr int kMaxColumns = 2000;
constexpr int kMaxNameLength = 32;
constexpr int kCharsetOctets = 1;
constexpr qsizetype kOutPiece = qsizetype(1) << 20;
// Room beyond a piece, so that the row that ends one seldom makes its buffer grow (a copy).
constexpr qsizetype kOutSlack = qsizetype(1) << 16;
// Day 0 of the engine's dates.
const qint64 kDayZero = QDate(1858, 11, 17).toJulianDay();


template <typename T>
QByteArray le(T v)
{
    QByteArray b(int(sizeof(T)), Qt::Uninitialized);
    qToLittleEndian(v, b.data());
    return b;
}

template <typename T>
void appendLe(QByteArray& out, T v)
{
    char b[sizeof(T)];
    qToLittleEndian(v, b);
    out.append(b, qsizetype(sizeof(T)));
}

template <typename T>
T fromLe(const QByteArray& b, int at = 0)
{
    return qFromLittleEndian<T>(b.constData() + at);
}

// The buffer size a type of fixed size has; -1 for the types whose size the column gives.
int fixedLength(int type)
{
    switch (type) {
    case btShort: return 2;
    case btLong: case btFloat: case btDate: case btTime: return 4;
    case btInt64: case btDouble: case btTimestamp: return 8;
    case btBoolean: return 1;
    case btNull: return 0;
    default: return -1;
    }
}

// A text that its column cannot hold: never cut, refused.
QString tooLong(const TBatchColumn& c, qsizetype size)
{
    return QCoreApplication::translate("vc::service::TBatchFile", "текст довший за поле %1 (%2 > %3)").arg(c.name).arg(size).arg(c.length);
}

bool isExact(int type) { return type == btShort || type == btLong || type == btInt64; }

QByteArray textBytes(const QVariant& v, bool binary)
{
    if (binary || v.typeId() == QMetaType::QByteArray)
        return v.toByteArray();
    return db::toCp1251(v.toString());
}

qint64 exactUnits(const QVariant& v, int scale, bool* ok)
{
    *ok = true;
    if (v.metaType() == QMetaType::fromType<db::Decimal>())
        return v.value<db::Decimal>().rescaled(scale).units;
    if (scale == 0) {
        if (v.typeId() == QMetaType::QString)
            return v.toString().trimmed().toLongLong(ok);
        return v.toLongLong(ok);
    }
    bool parsed = false;
    const db::Decimal d = db::Decimal::fromString(v.toString(), &parsed);
    if (!parsed) {
        *ok = false;
        return 0;
    }
    return d.rescaled(scale).units;
}

} // namespace

TBatchColumn TBatchColumn::of(const db::FieldInfo& f)
{
    TBatchColumn c;
    c.name = f.name;
    c.sqlType = qint16(int(f.sqlType) | (f.nullable ? 1 : 0));
    const int type = int(f.sqlType);
    c.subType = qint16(type == btText || type == btVarying ? int(f.charSet) : int(f.subType));
    c.scale = qint16(-f.scale);
    c.length = qint16(f.byteLength);
    return c;
}

bool EncodeBatchValue(const TBatchColumn& c, const QVariant& v, QByteArray* out, QString* error)
{
    out->clear();
    const int type = c.baseType();
    bool ok = true;
    switch (type) {
    case btVarying: {
        const QByteArray text = textBytes(v, c.subType == kCharsetOctets);
        if (text.size() > c.length) {
            *error = tooLong(c, text.size());
            return false;
        }
        out->append(le<quint16>(quint16(text.size())));
        out->append(text);
        out->append(QByteArray(c.length - text.size(), '\0'));
        return true;
    }
    case btText: {
        QByteArray text = textBytes(v, c.subType == kCharsetOctets);
        if (text.size() > c.length) {
            *error = tooLong(c, text.size());
            return false;
        }
        text.append(QByteArray(c.length - text.size(), c.subType == kCharsetOctets ? '\0' : ' '));
        *out = text;
        return true;
    }
    case btBlob: {
        const QByteArray bytes = c.subType == 1 && v.typeId() != QMetaType::QByteArray ? db::toCp1251(v.toString()) : v.toByteArray();
        out->append(le<qint32>(qint32(bytes.size())));
        out->append(bytes);
        return true;
    }
    case btShort: case btLong: case btInt64: {
        const qint64 units = exactUnits(v, -c.scale, &ok);
        if (ok && type == btShort && (units < -32768 || units > 32767))
            ok = false;
        if (ok && type == btLong && (units < INT32_MIN || units > INT32_MAX))
            ok = false;
        if (ok)
            *out = type == btShort ? le<qint16>(qint16(units)) : type == btLong ? le<qint32>(qint32(units)) : le<qint64>(units);
        break;
    }
    case btFloat: {
        const float f = float(v.toDouble(&ok));
        quint32 bits;
        std::memcpy(&bits, &f, 4);
        *out = le<quint32>(bits);
        break;
    }
    case btDouble: {
        const double d = v.toDouble(&ok);
        quint64 bits;
        std::memcpy(&bits, &d, 8);
        *out = le<quint64>(bits);
        break;
    }
    case btDate: {
        const QDate d = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
        ok = d.isValid();
        *out = le<qint32>(qint32(d.toJulianDay() - kDayZero));
        break;
    }
    case btTime: {
        const QTime t = v.toTime();
        ok = t.isValid();
        *out = le<quint32>(quint32(t.msecsSinceStartOfDay()) * 10u);
        break;
    }
    case btTimestamp: {
        const QDateTime dt = v.toDateTime();
        ok = dt.isValid();
        *out = le<qint32>(qint32(dt.date().toJulianDay() - kDayZero)) + le<quint32>(quint32(dt.time().msecsSinceStartOfDay()) * 10u);
        break;
    }
    case btBoolean:
        *out = QByteArray(1, v.toBool() ? '\1' : '\0');
        break;
    default:
        ok = false;
        break;
    }
    if (!ok)
        *error = QCoreApplication::translate("vc::service::TBatchFile", "значення поля %1 не відповідає його типу").arg(c.name);
    return ok;
}

QVariant DecodeBatchValue(const TBatchColumn& c, const QByteArray& b, bool* ok)
{
    *ok = true;
    const int type = c.baseType();
    switch (type) {
    case btVarying: {
        const int n = fromLe<quint16>(b);
        const QByteArray text = b.mid(2, n);
        return c.subType == kCharsetOctets ? QVariant(text) : QVariant(db::fromCp1251(text));
    }
    case btText:
        return c.subType == kCharsetOctets ? QVariant(b) : QVariant(db::fromCp1251(b));
    case btBlob:
        return c.subType == 1 ? QVariant(db::fromCp1251(b)) : QVariant(b);
    case btShort: case btLong: case btInt64: {
        const qint64 units = type == btShort ? fromLe<qint16>(b) : type == btLong ? fromLe<qint32>(b) : fromLe<qint64>(b);
        if (c.scale < 0)
            return QVariant::fromValue(db::Decimal(units, -c.scale));
        if (type == btInt64)
            return QVariant(qlonglong(units));
        return QVariant(int(units));
    }
    case btFloat: {
        const quint32 bits = fromLe<quint32>(b);
        float f;
        std::memcpy(&f, &bits, 4);
        return QVariant(double(f));
    }
    case btDouble: {
        const quint64 bits = fromLe<quint64>(b);
        double d;
        std::memcpy(&d, &bits, 8);
        return QVariant(d);
    }
    case btDate:
        return QDate::fromJulianDay(kDayZero + fromLe<qint32>(b));
    case btTime: {
        const quint32 t = fromLe<quint32>(b);
        if (t >= 864000000u)
            break;
        return QTime::fromMSecsSinceStartOfDay(int(t / 10));
    }
    case btTimestamp: {
        const quint32 t = fromLe<quint32>(b, 4);
        if (t >= 864000000u)
            break;
        return QDateTime(QDate::fromJulianDay(kDayZero + fromLe<qint32>(b)), QTime::fromMSecsSinceStartOfDay(int(t / 10)));
    }
    case btBoolean:
        return QVariant(b.at(0) != 0);
    default:
        break;
    }
    *ok = false;
    return {};
}

// --- writer

bool TBatchFileWriter::put(const QByteArray& bytes)
{
    if (m_failed)
        return false;
    m_out.append(bytes);
    return m_out.size() < kOutPiece || flushOut();
}

bool TBatchFileWriter::flushOut()
{
    if (m_failed)
        return false;
    if (!m_device) {
        m_failed = true;
        m_error = QCoreApplication::translate("vc::service::TBatchFile", "Не вдалося записати файл %1: %2").arg(m_name, QStringLiteral("-"));
        return false;
    }
    // an archive member being packed takes the piece as it is, and gives an empty one back
    auto* pieces = dynamic_cast<TPieceDevice*>(m_device);
    if (pieces ? !pieces->TakePiece(&m_out) : m_device->write(m_out) != m_out.size()) {
        m_failed = true;
        m_error = QCoreApplication::translate("vc::service::TBatchFile", "Не вдалося записати файл %1: %2").arg(m_name, m_device->errorString());
        return false;
    }
    m_out.resize(0);
    if (m_out.capacity() < kOutPiece + kOutSlack) {
        // a buffer too small is replaced, not grown: growing it copies the bytes it held
        QByteArray room;
        room.reserve(kOutPiece + kOutSlack);
        m_out.swap(room);
    }
    return true;
}

bool TBatchFileWriter::Open(const QString& path, const QList<TBatchColumn>& columns)
{
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_columns = columns;
        m_rows = 0;
        m_failed = true;
        m_error = QCoreApplication::translate("vc::service::TBatchFile", "Не вдалося створити файл %1: %2").arg(path, m_file.errorString());
        return false;
    }
    return Open(&m_file, path, columns);
}

bool TBatchFileWriter::Open(QIODevice* device, const QString& name, const QList<TBatchColumn>& columns)
{
    m_device = device;
    m_name = name;
    m_columns = columns;
    m_rawRest.clear();
    m_rows = 0;
    m_failed = false;
    m_error.clear();
    m_out.resize(0);
    QByteArray head = kSignature + '3' + le<qint32>(qint32(columns.size()));
    for (const TBatchColumn& c : columns) {
        const QByteArray name = db::toCp1251(c.name);
        head += le<qint32>(qint32(name.size())) + name + le<qint16>(c.sqlType) + le<qint16>(c.subType) + le<qint16>(c.scale) +
                le<qint16>(c.length);
    }
    const QByteArray charset(kBatchCharset);
    head += le<qint32>(qint32(charset.size())) + charset;
    return put(head);
}

bool TBatchFileWriter::WriteRow(const QList<QVariant>& row)
{
    if (m_failed)
        return false;
    QByteArray bytes;
    for (int i = 0; i < m_columns.size(); ++i) {
        const QVariant v = row.value(i);
        if (!v.isValid() || v.isNull() || m_columns[i].baseType() == btNull) {
            bytes += '\1';
            continue;
        }
        QByteArray value;
        QString error;
        if (!EncodeBatchValue(m_columns[i], v, &value, &error)) {
            m_failed = true;
            m_error = error;
            return false;
        }
        bytes += '\0';
        bytes += value;
    }
    if (!put(bytes))
        return false;
    ++m_rows;
    return true;
}

bool TBatchFileWriter::CanWriteRaw(const QList<TBatchColumn>& columns, const db::Query& q)
{
    if (columns.size() != q.fieldCount())
        return false;
    for (int i = 0; i < columns.size(); ++i) {
        const TBatchColumn& c = columns.at(i);
        const db::FieldInfo& f = q.field(i);
        const int type = c.baseType();
        if (type == btNull)
            continue;
        if (type != int(f.sqlType) || c.scale != -f.scale)
            return false;
        switch (type) {
        case btVarying: case btText:
            if (c.length != int(f.byteLength))
                return false;
            break;
        case btBlob:
            break;
        default:
            if (fixedLength(type) <= 0 || fixedLength(type) != int(f.byteLength))
                return false;
            break;
        }
    }
    return true;
}

bool TBatchFileWriter::WriteRawRow(const db::Query& q)
{
    if (m_failed)
        return false;
    if (m_rawRest.size() != m_columns.size() + 1) {
        m_rawRest = QList<qsizetype>(m_columns.size() + 1, 0);
        for (qsizetype i = m_columns.size() - 1; i >= 0; --i) {
            const TBatchColumn& c = m_columns.at(i);
            const int type = c.baseType();
            const qsizetype value = type == btNull ? 0 : type == btVarying ? 2 + c.length : type == btText ? c.length
                                  : type == btBlob ? 4 : fixedLength(type);
            m_rawRest[i] = m_rawRest.at(i + 1) + 1 + qMax<qsizetype>(0, value);
        }
    }
    // the row's room at once, the values written into it (the padding of a text of varying
    // length, most of a row file's bytes, set in one go), the room left over given back at the end
    const char* buf = q.rawRow();
    qsizetype at = m_out.size();
    m_out.resize(at + m_rawRest.at(0));
    char* o = m_out.data();
    for (int i = 0; i < m_columns.size(); ++i) {
        const TBatchColumn& c = m_columns.at(i);
        const db::FieldInfo& f = q.field(i);
        const int type = c.baseType();
        if (type == btNull || qFromUnaligned<qint16>(buf + f.nullOffset) != 0) {
            o[at++] = '\1';
            continue;
        }
        o[at++] = '\0';
        const char* p = buf + f.offset;
        switch (type) {
        case btVarying: {
            const quint16 n = qFromUnaligned<quint16>(p);
            if (n > c.length) {
                m_out.resize(at);
                m_failed = true;
                m_error = tooLong(c, n);
                return false;
            }
            qToLittleEndian<quint16>(n, o + at);
            std::memcpy(o + at + 2, p + 2, n);
            std::memset(o + at + 2 + n, 0, size_t(c.length - n));
            at += 2 + c.length;
            break;
        }
        case btText:
            std::memcpy(o + at, p, size_t(c.length));
            at += c.length;
            break;
        case btBlob: {
            // its bytes after its size, the room of the columns after it made again behind them
            const QByteArray bytes = q.rawBlob(i);
            m_out.resize(at);
            appendLe<qint32>(m_out, qint32(bytes.size()));
            m_out.append(bytes);
            at = m_out.size();
            m_out.resize(at + m_rawRest.at(i + 1));
            o = m_out.data();
            break;
        }
        case btShort:
            qToLittleEndian<qint16>(qFromUnaligned<qint16>(p), o + at);
            at += 2;
            break;
        case btInt64: case btDouble:
            qToLittleEndian<quint64>(qFromUnaligned<quint64>(p), o + at);
            at += 8;
            break;
        case btTimestamp: // the day, then the time of day
            qToLittleEndian<qint32>(qFromUnaligned<qint32>(p), o + at);
            qToLittleEndian<quint32>(qFromUnaligned<quint32>(p + 4), o + at + 4);
            at += 8;
            break;
        case btBoolean:
            o[at++] = *p ? '\1' : '\0';
            break;
        default: // the four-byte ones
            qToLittleEndian<quint32>(qFromUnaligned<quint32>(p), o + at);
            at += 4;
            break;
        }
    }
    m_out.resize(at);
    ++m_rows;
    return m_out.size() < kOutPiece || flushOut();
}

bool TBatchFileWriter::Close()
{
    if (m_device && m_device != &m_file) {
        if (!m_failed)
            flushOut();
        m_device = nullptr;
        return !m_failed;
    }
    if (!m_file.isOpen())
        return !m_failed;
    if (!m_failed)
        flushOut();
    if (!m_failed && !m_file.flush()) {
        m_failed = true;
        m_error = QCoreApplication::translate("vc::service::TBatchFile", "Не вдалося записати файл %1: %2").arg(m_file.fileName(), m_file.errorString());
    }
    m_file.close();
    if (!m_failed && m_file.error() != QFileDevice::NoError) {
        m_failed = true;
        m_error = QCoreApplication::translate("vc::service::TBatchFile", "Не вдалося записати файл %1: %2").arg(m_file.fileName(), m_file.errorString());
    }
    return !m_failed;
}

// --- reader

bool TBatchFileReader::fail(const QString& text)
{
    m_error = QCoreApplication::translate("vc::service::TBatchFile", "Файл %1 пошкоджений: %2").arg(QFileInfo(m_name).fileName(), text);
    if (m_device == &m_file)
        m_file.close();
    m_device = nullptr;
    return false;
}

const char* TBatchFileReader::take(qint64 size)
{
    // the size taken once at opening (the file's, or the member's as the archive lists it): asking
    // the file system on every value costs a system call each
    if (size < 0 || size > m_size - m_pos)
        return nullptr;
    if (m_pos + size > m_bufEnd) {
        // keep the row read so far, read on from where the buffer ends
        constexpr qint64 kPiece = 1 << 20;
        const qint64 keep = m_bufEnd - m_rowStart;
        if (m_rowStart > m_bufPos && keep > 0)
            std::memmove(m_buf.data(), m_buf.data() + (m_rowStart - m_bufPos), size_t(keep));
        m_bufPos = m_rowStart;
        const qint64 need = m_pos + size - m_bufPos;
        const qint64 want = std::min(std::max(need, kPiece), m_size - m_bufPos);
        if (qint64(m_buf.size()) < want)
            m_buf.resize(size_t(want));
        while (m_bufEnd - m_bufPos < want) {
            const qint64 n = m_device->read(m_buf.data() + (m_bufEnd - m_bufPos), want - (m_bufEnd - m_bufPos));
            if (n <= 0)
                break;
            m_bufEnd += n;
        }
        if (m_pos + size > m_bufEnd)
            return nullptr;
    }
    const char* p = m_buf.data() + (m_pos - m_bufPos);
    m_pos += size;
    return p;
}

bool TBatchFileReader::get(qint64 size, QByteArray* out)
{
    const char* p = take(size);
    if (!p)
        return false;
    *out = QByteArray(p, size);
    return true;
}

bool TBatchFileReader::Open(const QString& path)
{
    m_file.close();
    m_device = nullptr;
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        m_columns.clear();
        m_rows = 0;
        m_error = QCoreApplication::translate("vc::service::TBatchFile", "Не вдалося відкрити файл %1: %2").arg(QFileInfo(path).fileName(), m_file.errorString());
        return false;
    }
    return Open(&m_file, path, m_file.size());
}

bool TBatchFileReader::Open(QIODevice* device, const QString& name, qint64 size)
{
    if (device != &m_file)
        m_file.close();
    m_device = device;
    m_name = name;
    m_columns.clear();
    m_rows = 0;
    m_size = std::max<qint64>(0, size);
    m_pos = m_rowStart = m_bufPos = m_bufEnd = 0;
    m_error.clear();
    return readHeader();
}

bool TBatchFileReader::readHeader()
{
    QByteArray b;
    if (!get(14, &b) || !b.startsWith(kSignature))
        return fail(QCoreApplication::translate("vc::service::TBatchFile", "це не файл рядків таблиці"));
    if (b.at(13) != '3')
        return fail(QCoreApplication::translate("vc::service::TBatchFile", "невідома версія формату"));
    if (!get(4, &b))
        return fail(QCoreApplication::translate("vc::service::TBatchFile", "файл обірвано"));
    const qint32 count = fromLe<qint32>(b);
    if (count <= 0 || count > kMaxColumns)
        return fail(QCoreApplication::translate("vc::service::TBatchFile", "неприпустима кількість полів %1").arg(count));
    for (int i = 0; i < count; ++i) {
        if (!get(4, &b))
            return fail(QCoreApplication::translate("vc::service::TBatchFile", "файл обірвано"));
        const qint32 n = fromLe<qint32>(b);
        if (n <= 0 || n > kMaxNameLength)
            return fail(QCoreApplication::translate("vc::service::TBatchFile", "неприпустима довжина назви поля %1").arg(n));
        QByteArray name;
        if (!get(n, &name) || !get(8, &b))
            return fail(QCoreApplication::translate("vc::service::TBatchFile", "файл обірвано"));
        TBatchColumn c;
        c.name = db::fromCp1251(name).trimmed();
        c.sqlType = fromLe<qint16>(b, 0);
        c.subType = fromLe<qint16>(b, 2);
        c.scale = fromLe<qint16>(b, 4);
        c.length = fromLe<qint16>(b, 6);
        const int type = c.baseType();
        const int fixed = fixedLength(type);
        bool valid;
        if (type == btVarying)
            valid = c.length > 0 && c.length <= 32765;
        else if (type == btText)
            valid = c.length > 0;
        else if (type == btBlob)
            valid = true;
        else
            valid = fixed >= 0 && c.length == fixed;
        if (valid && c.scale != 0 && !(isExact(type) && c.scale >= -18 && c.scale < 0))
            valid = false;
        if (!valid)
            // the field by its place: a name read from a damaged description means nothing to the user
            return fail(QCoreApplication::translate("vc::service::TBatchFile", "неприпустимий опис поля № %1 з %2").arg(i + 1).arg(count));
        m_columns.append(c);
    }
    if (!get(4, &b))
        return fail(QCoreApplication::translate("vc::service::TBatchFile", "файл обірвано"));
    const qint32 n = fromLe<qint32>(b);
    if (n < 0 || n > 31)
        return fail(QCoreApplication::translate("vc::service::TBatchFile", "неприпустима назва кодування"));
    QByteArray charset;
    if (!get(n, &charset))
        return fail(QCoreApplication::translate("vc::service::TBatchFile", "файл обірвано"));
    if (charset != kBatchCharset)
        return fail(QCoreApplication::translate("vc::service::TBatchFile", "кодування %1 замість %2").arg(QString::fromLatin1(charset), QLatin1String(kBatchCharset)));
    return true;
}

bool TBatchFileReader::ReadRawRow(TBatchRawRow* row)
{
    row->data = nullptr;
    if (!m_device || m_pos >= m_size)
        return false;
    row->values.resize(size_t(m_columns.size()));
    m_rowStart = m_pos;
    const char* p;
    for (int i = 0; i < m_columns.size(); ++i) {
        const TBatchColumn& c = m_columns.at(i);
        TBatchRawRow::Value& v = row->values[size_t(i)];
        if (!(p = take(1)))
            return fail(QCoreApplication::translate("vc::service::TBatchFile", "файл обірвано посеред рядка %1").arg(m_rows + 1));
        v.null = *p == 1;
        v.size = 0;
        v.offset = qint32(m_pos - m_rowStart);
        if (v.null)
            continue;
        const int type = c.baseType();
        if (*p != 0 || type == btNull)
            return fail(QCoreApplication::translate("vc::service::TBatchFile", "неприпустима ознака значення в рядку %1").arg(m_rows + 1));
        qint64 size = type == btVarying ? c.length + 2 : c.length;
        if (type == btBlob) {
            if (!(p = take(4)))
                return fail(QCoreApplication::translate("vc::service::TBatchFile", "файл обірвано посеред рядка %1").arg(m_rows + 1));
            size = qFromLittleEndian<qint32>(p);
            v.offset += 4;
        }
        if (!(p = take(size)))
            return fail(QCoreApplication::translate("vc::service::TBatchFile", "файл обірвано посеред рядка %1").arg(m_rows + 1));
        v.size = qint32(size);
        if (type == btVarying && qFromLittleEndian<quint16>(p) > c.length)
            return fail(QCoreApplication::translate("vc::service::TBatchFile", "довжина тексту поля %1 більша за поле (рядок %2)").arg(c.name).arg(m_rows + 1));
        // the values DecodeBatchValue refuses: a time of day past its end
        const bool badTime = (type == btTime && qFromLittleEndian<quint32>(p) >= 864000000u) ||
                             (type == btTimestamp && qFromLittleEndian<quint32>(p + 4) >= 864000000u);
        if (badTime)
            return fail(QCoreApplication::translate("vc::service::TBatchFile", "неприпустиме значення поля %1 (рядок %2)").arg(c.name).arg(m_rows + 1));
    }
    row->data = m_buf.data() + (m_rowStart - m_bufPos);
    row->length = qint32(m_pos - m_rowStart);
    ++m_rows;
    return true;
}

QList<QVariant> TBatchFileReader::DecodeRow(const TBatchRawRow& row) const
{
    QList<QVariant> out;
    out.reserve(m_columns.size());
    for (int i = 0; i < m_columns.size(); ++i) {
        const TBatchRawRow::Value& v = row.values[size_t(i)];
        if (v.null) {
            out.append(QVariant());
            continue;
        }
        bool ok = false;
        out.append(DecodeBatchValue(m_columns.at(i), QByteArray(row.Bytes(i), v.size), &ok));
    }
    return out;
}

bool TBatchFileReader::ReadRow(QList<QVariant>* row)
{
    row->clear();
    TBatchRawRow raw;
    if (!ReadRawRow(&raw))
        return false;
    *row = DecodeRow(raw);
    return true;
}

} // namespace vc::service
