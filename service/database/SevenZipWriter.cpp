#include "service/database/SevenZipWriter.h"

#include <cerrno>

#include "service/database/Lzma2Coder.h"

#include "core/log/Log.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QScopeGuard>
#include <QTemporaryFile>
#include <QThread>
#include <QWaitCondition>

#include <lzma.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <cstring>
#include <deque>
#include <unistd.h>

namespace vc::service {

namespace {


// LZMA2 with 7-Zip's "normal" dictionary, 32 MiB, by liblzma; a member larger than a block in
// blocks of their own. A block is one dictionary, not 7-Zip's four: a table of text a hundred MiB
// long would otherwise pack on one thread and end the export last. (Blocks of 16 MiB, each its own
// dictionary, lost the repeats of a text between 16 and 32 MiB apart: an eighth of its size.)
constexpr qint64 kBlockSize = qint64(1) << 25;
constexpr qint64 kSample = qint64(1) << 20; // the bytes a block's preset is chosen by
constexpr int kBuffer = 1 << 20;
constexpr qint64 kStall = 5000; // ms without a piece taken: a member's caller stops waiting for its packing
constexpr quint64 kMemoryBudget = quint64(3) << 30; // all encoders together, at most (about 380 MiB each)

// The encoders' share of the machine: a quarter of its memory, within the budget above.
quint64 memoryBudget()
{
    const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return kMemoryBudget;
    return qMin(kMemoryBudget, quint64(pages) * quint64(pageSize) / 4);
}
constexpr int kKeyRoundsPower = 19;

// The archive's header, in 7-Zip's own encoding.
class THeaderBuffer {
public:
    QByteArray bytes;
    void byte(quint8 b) { bytes.append(char(b)); }
    // 7-Zip's variable-length number: the first byte's leading ones count the bytes that follow
    void number(quint64 v)
    {
        quint8 first = 0;
        quint8 mask = 0x80;
        int i = 0;
        for (; i < 8; ++i) {
            if (v < (quint64(1) << (7 * (i + 1)))) {
                first |= quint8(v >> (8 * i));
                break;
            }
            first |= mask;
            mask >>= 1;
        }
        byte(first);
        for (; i > 0; --i) {
            byte(quint8(v));
            v >>= 8;
        }
    }
    void uint32(quint32 v)
    {
        for (int i = 0; i < 4; ++i)
            byte(quint8(v >> (8 * i)));
    }
    void uint64(quint64 v)
    {
        for (int i = 0; i < 8; ++i)
            byte(quint8(v >> (8 * i)));
    }
    void raw(const QByteArray& b) { bytes.append(b); }
};

QByteArray bitField(const QList<bool>& bits)
{
    QByteArray out((bits.size() + 7) / 8, '\0');
    for (int i = 0; i < bits.size(); ++i)
        if (bits.at(i))
            out[i / 8] = char(quint8(out.at(i / 8)) | (0x80 >> (i % 8)));
    return out;
}

// 100-nanosecond steps since 1601-01-01 UTC
quint64 fileTime(const QDateTime& t)
{
    return quint64(t.toMSecsSinceEpoch()) * 10000u + 116444736000000000ull;
}

// A member's coder in the header, LZMA2: its id (with the properties' flag) and its properties.
void writeCoder(THeaderBuffer& h, const QByteArray& props)
{
    const QByteArray id = QByteArray::fromHex("21");
    h.byte(quint8(0x20 | id.size()));
    h.raw(id);
    h.number(quint64(props.size()));
    h.raw(props);
}

// The CRC-32 of two pieces one after the other, from the CRCs of each and the second's length:
// the first's CRC carried over the second's length in zero bits (multiplied by x^(8 * len2) in
// GF(2) modulo the polynomial), by squaring an operator of one zero bit.
quint32 gf2Times(const quint32* matrix, quint32 v)
{
    quint32 sum = 0;
    for (; v != 0; v >>= 1, ++matrix)
        if (v & 1)
            sum ^= *matrix;
    return sum;
}
void gf2Square(quint32* square, const quint32* matrix)
{
    for (int n = 0; n < 32; ++n)
        square[n] = gf2Times(matrix, matrix[n]);
}
quint32 crc32Combine(quint32 crc1, quint32 crc2, qint64 len2)
{
    if (len2 <= 0)
        return crc1;
    quint32 even[32], odd[32];
    odd[0] = 0xEDB88320u; // one zero bit
    for (int n = 1; n < 32; ++n)
        odd[n] = 1u << (n - 1);
    gf2Square(even, odd); // two
    gf2Square(odd, even); // four
    for (;;) {
        gf2Square(even, odd); // a zero byte, then 4, 16, ... of them
        if (len2 & 1)
            crc1 = gf2Times(even, crc1);
        len2 >>= 1;
        if (len2 == 0)
            break;
        gf2Square(odd, even);
        if (len2 & 1)
            crc1 = gf2Times(odd, crc1);
        len2 >>= 1;
        if (len2 == 0)
            break;
    }
    return crc1 ^ crc2;
}

// The CRC-32 of the members' bytes (7-Zip's, the same as zlib's): zlib's runs at two and a half
// times liblzma's, which took a twentieth of the packing of the exchange's row files.
quint32 dataCrc(quint32 crc, const char* data, qint64 size)
{
    return quint32(crc32_z(crc, reinterpret_cast<const Bytef*>(data), z_size_t(size)));
}

// The preset of a block (or a member in one stream) by its first bytes, and by what the member
// holds when its writer said: row files take the quick preset unless the bytes do not compress
// (a table of photos).
TLzma2Coder::TPreset presetFor(TMemberContent content, const char* sample, qint64 size)
{
    const TLzma2Coder::TPreset byData = TLzma2Coder::PresetFor(sample, size);
    if (content == TMemberContent::Rows && byData == TLzma2Coder::TPreset::Normal)
        return TLzma2Coder::TPreset::Fast;
    return byData;
}

struct CipherCtx {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    ~CipherCtx() { EVP_CIPHER_CTX_free(ctx); }
};

} // namespace

// A member written while it is packed: the caller's pieces wait here for the packing thread.
struct TSevenZipWriter::TFeed {
    QMutex mutex;
    QWaitCondition changed;
    std::deque<QByteArray> pieces;
    qint64 queued = 0;
    qint64 taken = 0; // pieces the packing has taken so far
    std::vector<QByteArray> spare; // pieces packed, their memory ready for the next ones
    // When the packing falls behind, the caller waits for it while it takes pieces (writing them
    // to disk and reading them back would only cost the machine more); when it takes none for a
    // while (its thread not yet free), the pieces that follow go to a file beside the archive
    // instead; they are packed after the ones in memory.
    QString spillPath;
    qint64 spilled = 0; // bytes in that file
    bool closed = false;  // the last piece is in
    bool dropped = false; // the caller gave the member up
};

struct TSevenZipWriter::TEntry {
    QString source; // the file; empty for a member written while it is packed
    std::shared_ptr<TFeed> feed;
    QString name;
    TMemberContent content = TMemberContent::Any;
    qint64 size = 0; // a written member's once it is closed
    QDateTime modified;
    std::optional<TLzma2Coder::TPreset> preset; // none: by the data
    bool dropped = false;
    // filled by the packing
    QString packPath;
    quint64 packSize = 0;  // the bytes in the archive
    quint64 lzmaSize = 0;  // the LZMA stream before encryption
    quint32 crc = 0;
    QByteArray props;   // the coder's properties
    QByteArray iv;
    bool done = false;
};

// What packs one block: a coder and the block's memory; made once, then used for block after
// block (the coder made anew when a block's data asks for the other preset).
struct TSevenZipWriter::TBlockCoder {
    std::unique_ptr<TLzma2Coder> coder;
    TLzma2Coder::TPreset preset = TLzma2Coder::TPreset::Normal;
    qint64 blockSize;
    QByteArray input;
    explicit TBlockCoder(qint64 size)
        : blockSize(size)
        , input(size, Qt::Uninitialized)
    {
    }
    // A coder of this preset, at the start of its stream.
    TLzma2Coder* start(TLzma2Coder::TPreset wanted)
    {
        if (coder && preset == wanted && coder->Restart())
            return coder.get();
        coder.reset();
        coder = std::make_unique<TLzma2Coder>(wanted, blockSize);
        preset = wanted;
        return coder.get();
    }
};

// The blocks of one member packed as LZMA2: the block in its coder's memory, then its stream;
// m_memoryMutex guards the block's figures and the queue of them.
struct TSevenZipWriter::TBlock {
    std::unique_ptr<TBlockCoder> coder;
    // the block's bytes come into the coder's memory while its packing goes on behind them
    qint64 available = 0;
    bool complete = false; // the last of them is in
    quint32 crc = 0;       // of its bytes, taken by the packing
    quint8 dictionary = 0; // the code of its coder's dictionary (TLzma2Coder::DictionaryByte)
    QByteArray output;
    quint64 reserved = 0; // of the budget besides the coder: the output's
    bool done = false;
    bool aborted = false; // stopped before its end: the output is not whole
};

// What a member's block tasks share with its packing thread.
struct TSevenZipWriter::TBlockRun {
    std::atomic<bool> stop{false};   // the member's packing has stopped: its blocks end soon
    std::atomic<qint64> counted{0};  // the member's bytes counted in m_done
};

class TSevenZipWriter::TFeedDevice : public TPieceDevice {
public:
    TFeedDevice(std::shared_ptr<TEntry> entry, std::atomic<bool>* cancel, std::atomic<qint64>* total, const std::atomic<qint64>* done,
                const QString& folder, qint64 limit)
        : m_entry(std::move(entry)), m_cancel(cancel), m_total(total), m_done(done), m_folder(folder), m_limit(limit)
    {
        m_piece.reserve(kBuffer);
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    // Ends the member: the rest goes to the packing, or the whole member is given up.
    bool finish(bool keep)
    {
        const bool ok = !keep || m_piece.isEmpty() || push();
        TFeed& f = *m_entry->feed;
        QMutexLocker lock(&f.mutex);
        f.closed = true;
        f.dropped = !keep || !ok;
        m_entry->size = m_size;
        m_entry->modified = QDateTime::currentDateTime();
        f.changed.wakeAll();
        m_spill.close();
        close();
        return ok;
    }
    const std::shared_ptr<TEntry>& entry() const { return m_entry; }

    bool TakePiece(QByteArray* piece) override
    {
        if (piece->isEmpty())
            return true;
        // what was written before goes to the packing first: the member's bytes stay in order
        if (!m_piece.isEmpty() && !push())
            return false;
        const qint64 n = piece->size();
        std::swap(m_piece, *piece); // the caller fills the empty one next
        if (!push())
            return false;
        m_size += n;
        *m_total += n;
        return true;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 len) override
    {
        qint64 left = len;
        while (left > 0) {
            const qint64 n = qMin<qint64>(left, kBuffer - m_piece.size());
            m_piece.append(data, n);
            data += n;
            left -= n;
            if (m_piece.size() >= kBuffer && !push())
                return -1;
        }
        m_size += len;
        *m_total += len;
        return len;
    }

private:
    // Hands the piece to the packing: in memory while it keeps up (waiting for room as long as it
    // takes pieces), else into the spill file.
    bool push()
    {
        TFeed& f = *m_entry->feed;
        if (*m_cancel) {
            setErrorString(QCoreApplication::translate("vc::service::TSevenZipWriter", "Архівацію перервано"));
            return false;
        }
        {
            QMutexLocker lock(&f.mutex);
            if (!m_spill.isOpen() && f.queued + m_piece.size() > m_limit) {
                // wait while the packing moves: this member's, or, while its thread is not yet
                // free, the archive's (the other members' threads end, one comes free); only when
                // nothing moves for a while does the rest go to the file. Sent to the file while
                // the cores are busy packing, the rest only cost them the writing and the reading
                // back (on two cores a tenth of a whole database's export).
                qint64 seen = f.taken, seenDone = *m_done;
                QElapsedTimer still;
                still.start();
                while (f.queued + m_piece.size() > m_limit && !*m_cancel && still.elapsed() < kStall) {
                    f.changed.wait(&f.mutex, 50);
                    if (f.taken != seen || *m_done != seenDone) {
                        seen = f.taken;
                        seenDone = *m_done;
                        still.restart();
                    }
                }
            }
            if (!m_spill.isOpen() && f.queued + m_piece.size() <= m_limit) {
                f.queued += m_piece.size();
                f.pieces.push_back(std::exchange(m_piece, QByteArray()));
                if (!f.spare.empty()) {
                    m_piece = std::move(f.spare.back());
                    f.spare.pop_back();
                    m_piece.resize(0);
                } else {
                    m_piece.reserve(kBuffer);
                }
                f.changed.wakeAll();
                return true;
            }
        }
        if (!m_spill.isOpen()) {
            m_spill.setFileTemplate(m_folder + QStringLiteral("/.7zw-XXXXXX"));
            m_spill.setAutoRemove(false);
            if (!m_spill.open()) {
                setErrorString(m_spill.errorString());
                return false;
            }
            QMutexLocker lock(&f.mutex);
            f.spillPath = m_spill.fileName();
        }
        if (m_spill.write(m_piece) != m_piece.size() || !m_spill.flush()) {
            setErrorString(m_spill.errorString());
            return false;
        }
        QMutexLocker lock(&f.mutex);
        f.spilled += m_piece.size();
        m_piece.resize(0);
        f.changed.wakeAll();
        return true;
    }

    std::shared_ptr<TEntry> m_entry;
    std::atomic<bool>* m_cancel;
    std::atomic<qint64>* m_total;
    const std::atomic<qint64>* m_done; // the archive's bytes packed
    QString m_folder;
    qint64 m_limit;
    QTemporaryFile m_spill;
    QByteArray m_piece;
    qint64 m_size = 0;
};

TSevenZipWriter::TSevenZipWriter()
    : m_blockSize(kBlockSize)
{
}

TSevenZipWriter::~TSevenZipWriter()
{
    if (m_open)
        Cancel();
    m_pool.waitForDone();
    m_blockPool.waitForDone();
    removeTemporaries();
}

QString TSevenZipWriter::Error() const
{
    QMutexLocker lock(&m_mutex);
    return m_error;
}

void TSevenZipWriter::fail(const QString& text)
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_error.isEmpty())
            m_error = text;
    }
    m_cancel = true;
}

QByteArray TSevenZipWriter::DeriveKey(const QString& password)
{
    QByteArray pass;
    pass.reserve(password.size() * 2);
    for (QChar c : password) {
        pass.append(char(c.unicode() & 0xFF));
        pass.append(char(c.unicode() >> 8));
    }
    EVP_MD_CTX* md = EVP_MD_CTX_new();
    EVP_DigestInit_ex(md, EVP_sha256(), nullptr);
    // rounds go to the hash in batches: one running hash over password + counter, round by round
    const quint64 rounds = quint64(1) << kKeyRoundsPower;
    constexpr int kBatch = 1024;
    const int step = int(pass.size()) + 8;
    QByteArray batch(step * kBatch, '\0');
    for (quint64 r = 0; r < rounds; r += kBatch) {
        char* p = batch.data();
        for (int i = 0; i < kBatch; ++i, p += step) {
            std::memcpy(p, pass.constData(), size_t(pass.size()));
            const quint64 counter = r + quint64(i);
            for (int b = 0; b < 8; ++b)
                p[pass.size() + b] = char(quint8(counter >> (8 * b)));
        }
        EVP_DigestUpdate(md, batch.constData(), size_t(batch.size()));
    }
    unsigned char key[32];
    unsigned int len = 0;
    EVP_DigestFinal_ex(md, key, &len);
    EVP_MD_CTX_free(md);
    return QByteArray(reinterpret_cast<const char*>(key), 32);
}

bool TSevenZipWriter::Open(const QString& archivePath, const QString& password)
{
    if (m_open)
        Cancel();
    m_pool.waitForDone();
    removeTemporaries();
    m_entries.clear();
    m_cancel = false;
    m_done = 0;
    m_total = 0;
    {
        QMutexLocker lock(&m_mutex);
        m_error.clear();
    }
    m_archivePath = QFileInfo(archivePath).absoluteFilePath();
    // the folder must take files: the packed streams wait there
    QTemporaryFile probe(QFileInfo(m_archivePath).absolutePath() + QStringLiteral("/.7zw-XXXXXX"));
    if (archivePath.isEmpty() || !probe.open()) {
        fail(QCoreApplication::translate("vc::service::TSevenZipWriter", "Не вдалося записати файл у папку архіву: %1").arg(QDir::toNativeSeparators(QFileInfo(m_archivePath).absolutePath())));
        return false;
    }
    probe.close();
    m_key = password.isEmpty() ? QByteArray() : DeriveKey(password);

    const quint64 perEncoder = TLzma2Coder::MemoryUsage(TLzma2Coder::TPreset::Normal) + 3 * kBuffer;
    const int byMemory = int(qMax<quint64>(1, memoryBudget() / perEncoder));
    m_pool.setMaxThreadCount(qMax(1, qMin(QThread::idealThreadCount(), byMemory)));
    m_pool.setExpiryTimeout(-1);
    // every encoder takes its memory from the budget before it is made, the blocks of all the
    // members at most one a core
    m_memoryBudget = memoryBudget();
    m_maxBlocks = qMax(1, QThread::idealThreadCount());
    m_blockPool.setMaxThreadCount(m_maxBlocks);
    m_open = true;
    return true;
}

std::shared_ptr<TSevenZipWriter::TEntry> TSevenZipWriter::newEntry(const QString& memberName, TMemberContent content)
{
    if (!m_open || m_cancel) {
        if (Error().isEmpty())
            fail(QCoreApplication::translate("vc::service::TSevenZipWriter", "Архів не відкрито"));
        return nullptr;
    }
    if (memberName.isEmpty() || memberName.contains(QLatin1Char('/')) || memberName.contains(QLatin1Char('\\'))) {
        fail(QCoreApplication::translate("vc::service::TSevenZipWriter", "Неприпустиме ім'я файлу в архіві: %1").arg(memberName));
        return nullptr;
    }
    auto e = std::make_shared<TEntry>();
    e->name = memberName;
    e->content = content;
    e->preset = m_preset;
    if (!m_key.isEmpty()) {
        e->iv.resize(16);
        QRandomGenerator::system()->generate(reinterpret_cast<quint32*>(e->iv.data()), reinterpret_cast<quint32*>(e->iv.data() + 16));
    }
    return e;
}

bool TSevenZipWriter::Add(const QString& filePath, const QString& memberName, TMemberContent content)
{
    const std::shared_ptr<TEntry> e = newEntry(memberName, content);
    if (!e)
        return false;
    const QFileInfo fi(filePath);
    if (!fi.isFile()) {
        fail(QCoreApplication::translate("vc::service::TSevenZipWriter", "Файл не знайдено: %1").arg(QDir::toNativeSeparators(filePath)));
        return false;
    }
    e->source = fi.absoluteFilePath();
    e->size = fi.size();
    e->modified = fi.lastModified();
    m_entries << e;
    m_total += e->size;
    if (e->size == 0) {
        e->done = true; // an empty file has no stream
        return true;
    }
    TEntry* raw = e.get();
    m_pool.start([this, raw] { compress(raw); });
    return true;
}

QIODevice* TSevenZipWriter::AddStream(const QString& memberName, TMemberContent content)
{
    const std::shared_ptr<TEntry> e = newEntry(memberName, content);
    if (!e)
        return nullptr;
    e->feed = std::make_shared<TFeed>();
    e->modified = QDateTime::currentDateTime();
    auto device = std::make_unique<TFeedDevice>(e, &m_cancel, &m_total, &m_done, QFileInfo(m_archivePath).absolutePath(), m_feedLimit);
    QIODevice* stream = device.get();
    {
        QMutexLocker lock(&m_streamMutex);
        m_entries << e;
        m_streams.push_back(std::move(device));
    }
    TEntry* raw = e.get();
    m_pool.start([this, raw] { compress(raw); });
    return stream;
}

bool TSevenZipWriter::CloseStream(QIODevice* stream, bool keep)
{
    std::unique_ptr<TFeedDevice> device;
    {
        QMutexLocker lock(&m_streamMutex);
        for (auto it = m_streams.begin(); it != m_streams.end(); ++it)
            if (it->get() == stream) {
                device = std::move(*it);
                m_streams.erase(it);
                break;
            }
    }
    if (!device)
        return false;
    const std::shared_ptr<TEntry> e = device->entry();
    const bool ok = device->finish(keep);
    if (!keep) {
        m_total -= e->size;
        e->dropped = true;
        return true;
    }
    if (!ok) {
        if (Error().isEmpty())
            fail(QCoreApplication::translate("vc::service::TSevenZipWriter", "Архівацію перервано"));
        return false;
    }
    return true;
}

quint64 TSevenZipWriter::blockMemory(qint64 blockSize)
{
    // the block's output; a larger one (incompressible data) is charged as it is, once packed
    return quint64(blockSize) / 16 + 2 * kBuffer;
}

quint64 TSevenZipWriter::blockCoderMemory() const
{
    // (the larger of the two presets)
    return TLzma2Coder::MemoryUsage(TLzma2Coder::TPreset::Normal, m_blockSize) + quint64(m_blockSize);
}

bool TSevenZipWriter::reserveMemory(quint64 bytes, std::unique_ptr<TBlockCoder>* blockCoder, const std::function<bool()>& ready,
                                    const std::function<bool()>& work)
{
    const bool block = blockCoder != nullptr;
    const quint64 encoderMemory = blockCoderMemory();
    // A member's own encoder goes ahead of the blocks: while one waits, no block takes memory.
    bool waiting = false;
    const auto stopWaiting = qScopeGuard([&] {
        if (waiting) {
            QMutexLocker lock(&m_memoryMutex);
            --m_membersWaiting;
        }
    });
    for (;;) {
        std::unique_ptr<TBlockCoder> surplus; // a spare coder given up for the memory it holds
        {
            QMutexLocker lock(&m_memoryMutex);
            if (m_cancel)
                return false;
            const bool spare = block && !m_spareCoders.empty();
            const quint64 need = bytes + (block && !spare ? encoderMemory : 0);
            const bool busy = m_memoryUsed > quint64(m_spareCoders.size()) * encoderMemory;
            // (what is asked goes ahead over the budget when nothing else holds any of it)
            if ((!busy || m_memoryUsed + need <= m_memoryBudget) && (!block || (m_blocks < m_maxBlocks && m_membersWaiting == 0))) {
                if (waiting) {
                    waiting = false;
                    --m_membersWaiting;
                    m_memoryChanged.wakeAll();
                }
                m_memoryUsed += need;
                if (block) {
                    ++m_blocks;
                    if (spare) {
                        *blockCoder = std::move(m_spareCoders.back());
                        m_spareCoders.pop_back();
                    }
                }
                return true;
            }
            if (m_spareCoders.size() > (block ? 1u : 0u) && (!block || m_blocks < m_maxBlocks)) {
                surplus = std::move(m_spareCoders.back());
                m_spareCoders.pop_back();
                m_memoryUsed -= encoderMemory;
                continue;
            }
            if (!block && !waiting) {
                waiting = true;
                ++m_membersWaiting;
            }
            if (!ready || !ready())
                m_memoryChanged.wait(&m_memoryMutex, 100);
        }
        if (work && !work())
            return false;
    }
}

void TSevenZipWriter::releaseMemory(quint64 bytes, bool block)
{
    QMutexLocker lock(&m_memoryMutex);
    m_memoryUsed -= bytes;
    if (block)
        --m_blocks;
    m_memoryChanged.wakeAll();
}

void TSevenZipWriter::dropSpareCoders()
{
    std::vector<std::unique_ptr<TBlockCoder>> spare;
    {
        QMutexLocker lock(&m_memoryMutex);
        spare.swap(m_spareCoders);
        m_memoryUsed -= quint64(spare.size()) * blockCoderMemory();
    }
}

void TSevenZipWriter::compress(TEntry* e)
{
    if (m_cancel)
        return;
    QFile in(e->source);
    if (!e->feed && !in.open(QIODevice::ReadOnly)) {
        fail(QCoreApplication::translate("vc::service::TSevenZipWriter", "Не вдалося прочитати файл: %1").arg(QDir::toNativeSeparators(e->source)));
        return;
    }
    QTemporaryFile out(QFileInfo(m_archivePath).absolutePath() + QStringLiteral("/.7zw-XXXXXX"));
    out.setAutoRemove(false);
    if (!out.open()) {
        fail(QCoreApplication::translate("vc::service::TSevenZipWriter", "Не вдалося записати файл у папку архіву: %1").arg(QDir::toNativeSeparators(QFileInfo(m_archivePath).absolutePath())));
        return;
    }
    e->packPath = out.fileName();
    const auto writeFailed = [&] {
        fail(QCoreApplication::translate("vc::service::TSevenZipWriter", "Не вдалося записати файл у папку архіву: %1").arg(QDir::toNativeSeparators(QFileInfo(m_archivePath).absolutePath())) +
             u'\n' + out.errorString());
    };

    // A member written while it is packed has no size until it ends. Most are small and whole
    // before their packing starts; a coder sized for them spares clearing one sized for a
    // dictionary's worth each time. One larger than a block is packed in blocks at once.
    const qint64 blockSize = m_blockSize;
    qint64 expected = e->size;
    if (e->feed) {
        TFeed& f = *e->feed;
        QMutexLocker lock(&f.mutex);
        while (!f.closed && f.queued + f.spilled <= blockSize && !m_cancel)
            f.changed.wait(&f.mutex, 100);
        expected = f.closed ? e->size : -1;
    }
    const bool inBlocks = expected < 0 || expected > blockSize;

    // progress counted for this member: taken back when it does not end packed
    const auto run = std::make_shared<TBlockRun>();
    const auto uncount = qScopeGuard([&] {
        if (!e->done)
            m_done -= run->counted;
    });

    CipherCtx cipher;
    const bool encrypt = !m_key.isEmpty();
    if (encrypt) {
        if (!cipher.ctx ||
            EVP_EncryptInit_ex(cipher.ctx, EVP_aes_256_cbc(), nullptr, reinterpret_cast<const unsigned char*>(m_key.constData()),
                               reinterpret_cast<const unsigned char*>(e->iv.constData())) != 1 ||
            EVP_CIPHER_CTX_set_padding(cipher.ctx, 0) != 1) {
            fail(QCoreApplication::translate("vc::service::TSevenZipWriter", "Помилка шифрування архіву"));
            return;
        }
    }
    QByteArray inBuf(kBuffer, Qt::Uninitialized);
    QByteArray encBuf(kBuffer + 32, Qt::Uninitialized);
    quint64 lzmaBytes = 0;
    quint64 written = 0;
    // the stream goes on to the file, through the cipher when there is a password
    const auto sinkPart = [&](const char* p, int n) -> bool {
        lzmaBytes += quint64(n);
        if (!encrypt) {
            written += quint64(n);
            return out.write(p, n) == n;
        }
        int len = 0;
        if (EVP_EncryptUpdate(cipher.ctx, reinterpret_cast<unsigned char*>(encBuf.data()), &len,
                              reinterpret_cast<const unsigned char*>(p), n) != 1)
            return false;
        written += quint64(len);
        return out.write(encBuf.constData(), len) == len;
    };
    // ... in parts of at most the cipher's buffer
    const auto sink = [&](const QByteArray& bytes) -> bool {
        for (qsizetype at = 0; at < bytes.size(); at += kBuffer)
            if (!sinkPart(bytes.constData() + at, int(qMin<qsizetype>(kBuffer, bytes.size() - at))))
                return false;
        return true;
    };

    quint32 crc = 0;
    qint64 read = 0;
    QFile spill;
    qint64 spillRead = 0;
    bool fromFeed = false; // inBuf is a piece of the feed's
    // the next piece into inBuf: its size, 0 at the end, -1 when the packing stops here
    const auto nextInput = [&]() -> qint64 {
        qint64 n = 0;
        if (!e->feed) {
            if (read == e->size)
                return 0;
            if (inBuf.size() != kBuffer)
                inBuf.resize(kBuffer);
            n = in.read(inBuf.data(), qMin<qint64>(kBuffer, e->size - read));
            if (n <= 0) {
                fail(QCoreApplication::translate("vc::service::TSevenZipWriter", "Не вдалося прочитати файл: %1").arg(QDir::toNativeSeparators(e->source)));
                return -1;
            }
        } else {
            TFeed& f = *e->feed;
            QMutexLocker lock(&f.mutex);
            if (fromFeed && f.spare.size() < 4)
                f.spare.push_back(std::move(inBuf)); // the piece just packed is the next one's memory
            fromFeed = false;
            while (f.pieces.empty() && spillRead == f.spilled && !f.closed && !m_cancel)
                f.changed.wait(&f.mutex, 100);
            if (m_cancel || f.dropped)
                return -1;
            if (!f.pieces.empty()) {
                inBuf = std::move(f.pieces.front());
                f.pieces.pop_front();
                f.queued -= inBuf.size();
                ++f.taken;
                f.changed.wakeAll(); // the caller may wait for room
                fromFeed = true;
                n = inBuf.size();
            } else {
                if (spillRead == f.spilled)
                    return 0;
                // the spill file, after every piece in memory
                n = qMin<qint64>(kBuffer, f.spilled - spillRead);
                const QString spillPath = f.spillPath;
                lock.unlock();
                if (!spill.isOpen()) {
                    spill.setFileName(spillPath);
                    if (!spill.open(QIODevice::ReadOnly)) {
                        fail(QCoreApplication::translate("vc::service::TSevenZipWriter", "Не вдалося прочитати файл: %1").arg(QDir::toNativeSeparators(spillPath)));
                        return -1;
                    }
                }
                inBuf.resize(n);
                if (spill.read(inBuf.data(), n) != n) {
                    fail(QCoreApplication::translate("vc::service::TSevenZipWriter", "Не вдалося прочитати файл: %1").arg(QDir::toNativeSeparators(spillPath)));
                    return -1;
                }
                spillRead += n;
            }
        }
        if (!inBlocks) // (a block's is taken on the block's thread)
            crc = dataCrc(crc, inBuf.constData(), n);
        read += n;
        return n;
    };

    if (!inBlocks) {
        // one stream, packed here, its preset chosen by its first piece
        const quint64 memory = TLzma2Coder::MemoryUsage(TLzma2Coder::TPreset::Normal, expected) + 3 * kBuffer;
        if (!reserveMemory(memory, nullptr, {}, {}))
            return;
        const auto release = qScopeGuard([&] { releaseMemory(memory, false); });
        std::unique_ptr<TLzma2Coder> coder;
        QByteArray packed;
        for (;;) {
            if (m_cancel)
                return;
            const qint64 n = nextInput();
            if (n < 0)
                return;
            if (!coder) {
                coder = std::make_unique<TLzma2Coder>(e->preset ? *e->preset : presetFor(e->content, inBuf.constData(), qMin(n, kSample)),
                                                      expected);
                e->props = coder->Properties();
            }
            m_done += n;
            run->counted += n;
            packed.clear();
            if (!coder->Encode(inBuf.constData(), n, n == 0, &packed)) {
                fail(coder->Error());
                return;
            }
            if (n == 0)
                packed.append('\0'); // the stream's end
            if (!sink(packed)) {
                writeFailed();
                return;
            }
            if (n == 0)
                break;
        }
    } else {
        // LZMA2: the input cut into blocks, each packed on the block threads by a coder of its own
        // (one used before when there is one) while its bytes come in; their streams go out in
        // order as they are done, then the closing 0x00
        // the member's dictionary is the largest its blocks' coders took (the row files' coder
        // takes a smaller one than a block): what the header says is what an extractor allocates
        quint8 dictionary = 0;
        std::deque<std::shared_ptr<TBlock>> blocks; // packing or packed, not yet written
        const auto frontDone = [&] { return !blocks.empty() && blocks.front()->done; }; // under m_memoryMutex
        // writes out the blocks done at the front; false when the packing stops
        const auto writeDone = [&]() -> bool {
            for (;;) {
                std::shared_ptr<TBlock> b;
                {
                    QMutexLocker lock(&m_memoryMutex);
                    if (!frontDone())
                        return true;
                    b = blocks.front();
                    blocks.pop_front();
                }
                crc = crc32Combine(crc, b->crc, b->available);
                dictionary = qMax(dictionary, b->dictionary);
                const bool ok = !b->aborted && !m_cancel && sink(b->output);
                releaseMemory(b->reserved, true);
                if (!ok) {
                    if (!b->aborted && !m_cancel)
                        writeFailed();
                    return false;
                }
            }
        };
        // on any way out, the blocks still packing end first: they share this member's state
        const auto drain = qScopeGuard([&] {
            QMutexLocker lock(&m_memoryMutex);
            run->stop = true;
            m_memoryChanged.wakeAll();
            while (!blocks.empty()) {
                if (!blocks.front()->done) {
                    m_memoryChanged.wait(&m_memoryMutex);
                    continue;
                }
                m_memoryUsed -= blocks.front()->reserved;
                --m_blocks;
                blocks.pop_front();
                m_memoryChanged.wakeAll();
            }
        });
        // copies up to `most` bytes of the input to `to`: how many, 0 at the end, -1 when the
        // packing stops here (what is left of a piece read goes to the next block)
        qint64 inLen = 0, inAt = 0;
        const auto take = [&](char* to, qint64 most) -> qint64 {
            if (inAt == inLen) {
                const qint64 n = nextInput();
                if (n <= 0)
                    return n;
                inLen = n;
                inAt = 0;
            }
            const qint64 k = qMin(most, inLen - inAt);
            std::memcpy(to, inBuf.constData() + inAt, size_t(k));
            inAt += k;
            return k;
        };
        const quint64 memory = blockMemory(blockSize);
        for (bool end = false; !end;) {
            auto b = std::make_shared<TBlock>();
            if (!reserveMemory(memory, &b->coder, frontDone, writeDone))
                return;
            b->reserved = memory;
            if (!b->coder)
                b->coder = std::make_unique<TBlockCoder>(blockSize);
            {
                QMutexLocker lock(&m_memoryMutex);
                blocks.push_back(b);
            }
            char* to = b->coder->input.data(); // (before the block's task may run)
            // the block is packed as its bytes come (the last block of a member does not wait
            // for the member's end), and at once with the blocks before it
            m_blockPool.start([this, b, run, blockSize, preset = e->preset, content = e->content] {
                TBlockCoder& c = *b->coder;
                TLzma2Coder* coder = nullptr;
                b->output.reserve(qsizetype(blockSize + blockSize / 64 + 65536)); // taken by the pages written only
                const auto stopped = [&] { return m_cancel || run->stop; };
                qint64 packed = 0;
                for (;;) {
                    qint64 available = 0;
                    bool complete = false;
                    {
                        QMutexLocker lock(&m_memoryMutex);
                        while (!b->complete && b->available == packed && !stopped())
                            m_memoryChanged.wait(&m_memoryMutex, 100);
                        available = b->available;
                        complete = b->complete;
                    }
                    b->crc = dataCrc(b->crc, c.input.constData() + packed, available - packed);
                    if (!coder && !stopped()) // the block's preset by its first bytes
                        coder = c.start(preset ? *preset : presetFor(content, c.input.constData(), qMin(available, kSample)));
                    if (coder && b->dictionary == 0)
                        b->dictionary = quint8(coder->Properties().at(0));
                    if (stopped() || !coder || !coder->Encode(c.input.constData() + packed, available - packed, complete, &b->output, stopped)) {
                        if (!stopped())
                            fail(coder ? coder->Error() : QCoreApplication::translate("vc::service::TSevenZipWriter", "Недостатньо пам'яті для архівації"));
                        b->aborted = true;
                        break;
                    }
                    m_done += available - packed;
                    run->counted += available - packed;
                    packed = available;
                    if (complete)
                        break;
                }
                if (b->aborted)
                    b->output = QByteArray();
                b->output.squeeze();
                QMutexLocker lock(&m_memoryMutex);
                // the member's thread may still be copying into the coder's memory: the coder is
                // given back only once it has let the block go
                while (!b->complete && !run->stop)
                    m_memoryChanged.wait(&m_memoryMutex, 100);
                m_spareCoders.push_back(std::move(b->coder)); // its memory stays taken while it waits
                // the output as it is: more than reserved is charged once it is there
                m_memoryUsed = m_memoryUsed - b->reserved + quint64(b->output.size());
                b->reserved = quint64(b->output.size());
                b->done = true;
                m_memoryChanged.wakeAll();
            });
            qint64 size = 0;
            while (size < blockSize) {
                const qint64 n = take(to + size, blockSize - size);
                if (n < 0)
                    return; // (the block stops: see drain)
                if (n == 0) {
                    end = true;
                    break;
                }
                size += n;
                QMutexLocker lock(&m_memoryMutex);
                b->available = size;
                m_memoryChanged.wakeAll();
            }
            {
                QMutexLocker lock(&m_memoryMutex);
                b->complete = true;
                m_memoryChanged.wakeAll();
            }
            if (!writeDone())
                return;
        }
        // the rest, in order
        for (;;) {
            {
                QMutexLocker lock(&m_memoryMutex);
                if (blocks.empty())
                    break;
                while (!frontDone())
                    m_memoryChanged.wait(&m_memoryMutex);
            }
            if (!writeDone())
                return;
        }
        if (!sink(QByteArray(1, '\0'))) {
            writeFailed();
            return;
        }
        e->props = QByteArray(1, char(dictionary));
    }

    e->lzmaSize = lzmaBytes;
    if (encrypt) {
        // the cipher works on whole blocks: the stream's tail is filled with zeros
        const int pad = int((16 - lzmaBytes % 16) % 16);
        int len = 0;
        const unsigned char zeros[16] = {};
        unsigned char* p = reinterpret_cast<unsigned char*>(encBuf.data());
        if ((pad > 0 && EVP_EncryptUpdate(cipher.ctx, p, &len, zeros, pad) != 1)) {
            fail(QCoreApplication::translate("vc::service::TSevenZipWriter", "Помилка шифрування архіву"));
            return;
        }
        int fin = 0;
        if (EVP_EncryptFinal_ex(cipher.ctx, p + len, &fin) != 1) {
            fail(QCoreApplication::translate("vc::service::TSevenZipWriter", "Помилка шифрування архіву"));
            return;
        }
        len += fin;
        written += quint64(len);
        if (len > 0 && out.write(encBuf.constData(), len) != len) {
            writeFailed();
            return;
        }
    }
    if (!out.flush()) {
        writeFailed();
        return;
    }
    out.close();
    if (out.error() != QFileDevice::NoError) {
        writeFailed();
        return;
    }
    if (spill.isOpen()) { // packed: the spill file has done its work
        spill.close();
        QFile::remove(spill.fileName());
    }
    if (e->feed && read == 0) { // written empty: no stream, as an empty file has none
        QFile::remove(e->packPath);
        e->packPath.clear();
        e->done = true;
        return;
    }
    e->packSize = written;
    e->crc = crc;
    e->done = true;
}

bool TSevenZipWriter::Finish()
{
    if (!m_open) {
        if (Error().isEmpty())
            fail(QCoreApplication::translate("vc::service::TSevenZipWriter", "Архів не відкрито"));
        return false;
    }
    const auto report = [&] {
        if (m_progress)
            m_progress(m_done.load(), m_total.load());
    };
    dropOpenStreams(); // a member left open is given up
    while (!m_pool.waitForDone(100)) {
        report();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    m_blockPool.waitForDone(); // (their members have waited for them: only their ends are left)
    report();
    // the members given up go, with what was packed of them
    for (qsizetype i = m_entries.size() - 1; i >= 0; --i) {
        if (!m_entries.at(i)->dropped)
            continue;
        if (!m_entries.at(i)->packPath.isEmpty())
            QFile::remove(m_entries.at(i)->packPath);
        if (!m_entries.at(i)->feed->spillPath.isEmpty())
            QFile::remove(m_entries.at(i)->feed->spillPath);
        m_entries.removeAt(i);
    }
    bool ok = !m_cancel && Error().isEmpty();
    for (const auto& e : std::as_const(m_entries))
        ok = ok && e->done;
    if (ok)
        ok = writeArchive();
    if (!ok && Error().isEmpty())
        fail(QCoreApplication::translate("vc::service::TSevenZipWriter", "Архівацію перервано"));
    removeTemporaries();
    dropSpareCoders();
    TLzma2Coder::ReleaseKeptMemory();
    m_open = false;
    if (!ok)
        WriteLog(QStringLiteral("7z writer: ") + Error());
    return ok;
}

void TSevenZipWriter::Cancel()
{
    m_cancel = true;
    m_pool.clear();
    m_pool.waitForDone();
    m_blockPool.waitForDone();
    removeTemporaries();
    dropSpareCoders();
    TLzma2Coder::ReleaseKeptMemory();
    m_open = false;
}

void TSevenZipWriter::dropOpenStreams()
{
    std::vector<std::unique_ptr<TFeedDevice>> open;
    {
        QMutexLocker lock(&m_streamMutex);
        open.swap(m_streams);
    }
    for (const auto& d : open) {
        d->finish(false);
        m_total -= d->entry()->size;
        d->entry()->dropped = true;
    }
}

void TSevenZipWriter::removeTemporaries()
{
    dropOpenStreams();
    for (const auto& e : std::as_const(m_entries)) {
        if (!e->packPath.isEmpty()) {
            QFile::remove(e->packPath);
            e->packPath.clear();
        }
        if (e->feed && !e->feed->spillPath.isEmpty()) {
            QFile::remove(e->feed->spillPath);
            e->feed->spillPath.clear();
        }
    }
}

bool TSevenZipWriter::writeArchive()
{
    QList<TEntry*> streams; // the files with data, in the order added
    for (const auto& e : std::as_const(m_entries))
        if (e->size > 0)
            streams << e.get();

    THeaderBuffer h;
    if (!m_entries.isEmpty()) {
        h.byte(0x01); // header
        if (!streams.isEmpty()) {
            h.byte(0x04); // main streams
            h.byte(0x06); // pack info
            h.number(0);  // the streams start right after the signature header
            h.number(quint64(streams.size()));
            h.byte(0x09); // sizes
            for (const TEntry* e : std::as_const(streams))
                h.number(e->packSize);
            h.byte(0x00);

            h.byte(0x07); // unpack info
            h.byte(0x0B); // folders
            h.number(quint64(streams.size()));
            h.byte(0x00); // not external
            for (const TEntry* e : std::as_const(streams)) {
                if (m_key.isEmpty()) {
                    h.number(1); // one coder
                    writeCoder(h, e->props);
                } else {
                    // the AES coder decrypts the packed stream, LZMA(2) unpacks what it gives
                    h.number(2);
                    h.byte(0x24); // 4-byte id, with properties
                    h.raw(QByteArray::fromHex("06F10701"));
                    QByteArray aesProps;
                    aesProps.append(char(kKeyRoundsPower | 0x40)); // rounds power; an IV follows, no salt
                    aesProps.append(char(e->iv.size() - 1));
                    aesProps.append(e->iv);
                    h.number(quint64(aesProps.size()));
                    h.raw(aesProps);
                    writeCoder(h, e->props);
                    h.number(1); // bind pair: LZMA's input is the AES coder's output
                    h.number(0);
                }
            }
            h.byte(0x0C); // unpack sizes, every coder's output
            for (const TEntry* e : std::as_const(streams)) {
                if (!m_key.isEmpty())
                    h.number(e->lzmaSize);
                h.number(quint64(e->size));
            }
            h.byte(0x00);

            h.byte(0x08); // sub-streams: one file a folder, so only the CRCs
            h.byte(0x0A);
            h.byte(0x01); // all defined
            for (const TEntry* e : std::as_const(streams))
                h.uint32(e->crc);
            h.byte(0x00);
            h.byte(0x00); // end of main streams
        }

        h.byte(0x05); // files
        h.number(quint64(m_entries.size()));
        if (streams.size() != m_entries.size()) {
            QList<bool> empty;
            for (const auto& e : std::as_const(m_entries))
                empty << (e->size == 0);
            const QByteArray emptyStream = bitField(empty);
            h.byte(0x0E);
            h.number(quint64(emptyStream.size()));
            h.raw(emptyStream);
            const QByteArray emptyFile = bitField(QList<bool>(m_entries.size() - streams.size(), true)); // files, not folders
            h.byte(0x0F);
            h.number(quint64(emptyFile.size()));
            h.raw(emptyFile);
        }
        QByteArray names;
        for (const auto& e : std::as_const(m_entries)) {
            for (QChar c : e->name) {
                names.append(char(c.unicode() & 0xFF));
                names.append(char(c.unicode() >> 8));
            }
            names.append(2, '\0');
        }
        h.byte(0x11);
        h.number(quint64(names.size() + 1));
        h.byte(0x00); // not external
        h.raw(names);
        h.byte(0x14); // modification times
        h.number(quint64(2 + 8 * m_entries.size()));
        h.byte(0x01); // all defined
        h.byte(0x00); // not external
        for (const auto& e : std::as_const(m_entries))
            h.uint64(fileTime(e->modified));
        h.byte(0x00); // end of files
        h.byte(0x00); // end of header
    }

    QSaveFile out(m_archivePath);
    // the system's reason (a full disk): QSaveFile keeps a write's failure to its commit and may
    // not tell it, the call that failed last does
    const auto reason = [&](int os) {
        QString text = out.errorString();
        if ((os == ENOSPC || os == EDQUOT || os == EFBIG) && !text.contains(qt_error_string(os)))
            text += (text.isEmpty() ? QString() : QStringLiteral(": ")) + qt_error_string(os);
        return text;
    };
    const auto writeFailed = [&] {
        const int os = errno;
        fail(QCoreApplication::translate("vc::service::TSevenZipWriter", "Не вдалося записати архів: %1").arg(QDir::toNativeSeparators(m_archivePath)) + u'\n' + reason(os));
        out.cancelWriting();
        return false;
    };
    if (!out.open(QIODevice::WriteOnly))
        return writeFailed();
    if (out.write(QByteArray(32, '\0')) != 32)
        return writeFailed();
    quint64 packed = 0;
    QByteArray buf(kBuffer, Qt::Uninitialized);
    for (const TEntry* e : std::as_const(streams)) {
        QFile in(e->packPath);
        if (!in.open(QIODevice::ReadOnly))
            return writeFailed();
        quint64 left = e->packSize;
        while (left > 0) {
            const qint64 n = in.read(buf.data(), qint64(qMin<quint64>(left, quint64(kBuffer))));
            if (n <= 0 || out.write(buf.constData(), n) != n)
                return writeFailed();
            left -= quint64(n);
        }
        packed += e->packSize;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    if (out.write(h.bytes) != h.bytes.size())
        return writeFailed();

    THeaderBuffer start;
    start.uint64(m_entries.isEmpty() ? 0 : packed);
    start.uint64(quint64(h.bytes.size()));
    start.uint32(h.bytes.isEmpty() ? 0 : lzma_crc32(reinterpret_cast<const uint8_t*>(h.bytes.constData()), size_t(h.bytes.size()), 0));
    THeaderBuffer sig;
    sig.raw(QByteArray::fromHex("377ABCAF271C"));
    sig.byte(0);
    sig.byte(4);
    sig.uint32(lzma_crc32(reinterpret_cast<const uint8_t*>(start.bytes.constData()), size_t(start.bytes.size()), 0));
    sig.raw(start.bytes);
    if (!out.seek(0) || out.write(sig.bytes) != sig.bytes.size())
        return writeFailed();
    errno = 0;
    if (!out.commit()) {
        const int os = errno;
        fail(QCoreApplication::translate("vc::service::TSevenZipWriter", "Не вдалося записати архів: %1").arg(QDir::toNativeSeparators(m_archivePath)) + u'\n' + reason(os));
        return false;
    }
    return true;
}

} // namespace vc::service
