#include "service/database/Lzma2Coder.h"

#include <QCoreApplication>

#include <lzma.h>

#include <QMutex>
#include <QScopeGuard>
#include <QtAlgorithms>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <unordered_map>
#include <vector>
#include <unistd.h>

namespace vc::service {

namespace {

constexpr quint32 kDictionary = 1u << 25; // 7-Zip's "normal" level's, 32 MiB
// The Fast preset's window: liblzma's own at its level 1 (see optionsFor)
constexpr quint32 kFastDictionary = 1u << 20;
constexpr qint64 kPiece = 1 << 20;
constexpr qint64 kStoredChunk = 1 << 16; // LZMA2's largest uncompressed chunk
constexpr qint64 kJudged = 1 << 16;      // a piece from this size on is judged by its own bytes

// The Mixed preset: its main coder's window (the one of 7-Zip's quick level 3), the short
// stretches' coder's, a stretch from which on the main coder takes it, and the packed runs it
// stores: windows of 256 bytes of which at least half the byte values occur (random bytes show
// 162 on average, rows and texts far fewer), a KiB of them together at least.
constexpr quint32 kMixedDictionary = 1u << 22;
constexpr quint32 kShortDictionary = 1u << 16;
constexpr qint64 kLongStretch = 1 << 18;
constexpr qint64 kWindow = 256;
constexpr int kPackedDistinct = 128;
constexpr qint64 kMinRun = 1024;
constexpr qint64 kEdgeRun = 8; // as many equal bytes end a packed run (a photo's zero-filled page)
constexpr qint64 kHeadScan = 64;   // the positions of a run's head looked up for a repeat
constexpr qint64 kMinRepeat = 64;  // a repeat shorter than this is stored with the rest
constexpr qint64 kRepeatReach = 3 * kShortDictionary / 4; // and one further back

quint32 dictionaryFor(qint64 expectedSize, quint32 most = kDictionary)
{
    if (expectedSize < 0 || expectedSize >= qint64(most))
        return most;
    return quint32(qMax<qint64>(expectedSize, LZMA_DICT_SIZE_MIN));
}

// The liblzma options of a preset: 7-Zip's "normal" level is liblzma's 5 (binary tree of 4-byte
// hashes, nice length 32, the normal parse), its quick one liblzma's 1 (hash chain, fast parse)
// with the longest matches and a short chain;
// both with the writer's dictionary. The pieces of a Stored stream that do not look packed are
// coded at the normal level.
lzma_options_lzma optionsFor(TLzma2Coder::TPreset preset, qint64 expectedSize)
{
    lzma_options_lzma o;
    if (preset == TLzma2Coder::TPreset::Mixed) {
        // liblzma's quick level 1: a hash chain of 4-byte hashes, the fast parse (its level 0,
        // 3-byte hashes, packed the rows 3 % larger and only a seventh faster)
        lzma_lzma_preset(&o, 1);
        o.dict_size = dictionaryFor(expectedSize, kMixedDictionary);
        o.pb = 0;
        return o;
    }
    lzma_lzma_preset(&o, preset == TLzma2Coder::TPreset::Fast ? 1 : 5);
    o.dict_size = dictionaryFor(expectedSize);
    if (preset == TLzma2Coder::TPreset::Fast) {
        // the row files' matches are long (padding, repeated texts): the longest match is taken
        // at once, and a short chain of 3-byte hashes is searched. Nearly all of the coder's time
        // goes on entering every byte of a match into the hashes (the padding is most of the
        // bytes); two hashes a byte instead of three, and half the chain, coded the 5.5 GB of
        // row files of the 50,000-worker demo in 14 % less time for 2 % more bytes.
        o.mf = LZMA_MF_HC3;
        o.nice_len = 273;
        o.depth = 4;
        // Over a window of a MiB: the row files' repeats are a few rows back, and the tables of
        // a 32 MiB window (a 64 MiB hash cleared for every block, then written all over) cost
        // four times the coding itself; the exchange's row files packed only 1.7 % larger.
        o.dict_size = dictionaryFor(expectedSize, kFastDictionary);
    }
    return o;
}

// Whether a piece of data is spread as evenly as packed data (photos, packed files, random
// bytes): at least 7.99 bits of entropy a byte, where LZMA would gain next to nothing. Random
// bytes show 7.997 over 64 KiB; text and database pages stay far below, and a piece that is
// partly packed, partly text (7.9 or so) still packs by a tenth. Data with runs (the row files'
// padding) is told by its first bytes; a large piece is judged by every few bytes of it (at
// least 64 Ki of them, random bytes showing 7.997 and more).
bool looksPacked(const char* data, qint64 size)
{
    const qint64 head = qMin<qint64>(size, 4096);
    qint64 repeated = 0;
    for (qint64 i = 1; i < head; ++i)
        repeated += data[i] == data[i - 1];
    if (repeated * 64 > head) // random bytes repeat one time in 256
        return false;
    const qint64 step = qMax<qint64>(1, size / (qint64(1) << 18));
    qint64 counts[256] = {};
    qint64 taken = 0;
    for (qint64 i = 0; i < size; i += step, ++taken)
        ++counts[quint8(data[i])];
    double bits = 0;
    for (const qint64 c : counts)
        if (c > 0) {
            const double p = double(c) / double(taken);
            bits -= p * std::log2(p);
        }
    return bits >= 7.99;
}

// The runs of packed bytes in data, in order, each [begin, end) at least kMinRun long: windows
// of kWindow bytes that look packed, taken together, their edges moved to where a run of equal
// bytes begins or ends within kWindow (the zeros that fill a photo's last page are coded).
struct TRun {
    qint64 begin;
    qint64 end;
};

int distinctBytes(const quint8* p, qint64 n)
{
    quint64 seen[4] = {};
    for (qint64 i = 0; i < n; ++i)
        seen[p[i] >> 6] |= quint64(1) << (p[i] & 63);
    return qPopulationCount(seen[0]) + qPopulationCount(seen[1]) + qPopulationCount(seen[2]) + qPopulationCount(seen[3]);
}

// Whether kEdgeRun bytes from at are all equal.
bool equalRun(const quint8* p, qint64 at)
{
    for (qint64 i = 1; i < kEdgeRun; ++i)
        if (p[at + i] != p[at])
            return false;
    return true;
}

std::vector<TRun> packedRuns(const char* data, qint64 size)
{
    const quint8* p = reinterpret_cast<const quint8*>(data);
    std::vector<TRun> runs;
    qint64 begin = -1;
    const auto close = [&](qint64 end) {
        qint64 b = begin, e = end;
        begin = -1;
        // inwards: equal bytes at the edges of the packed windows
        if (e - b >= kEdgeRun && equalRun(p, e - kEdgeRun)) {
            const quint8 v = p[e - 1];
            while (e > b && p[e - 1] == v)
                --e;
        }
        if (e - b >= kEdgeRun && equalRun(p, b)) {
            const quint8 v = p[b];
            while (b < e && p[b] == v)
                ++b;
        }
        // outwards: the packed bytes of the neighbouring windows, up to a run of equal bytes
        if (e == end) {
            const qint64 limit = qMin(size, end + kWindow);
            qint64 j = end;
            while (j + kEdgeRun <= limit && !equalRun(p, j))
                ++j;
            if (j + kEdgeRun <= limit)
                e = j;
        }
        const qint64 floor = qMax(runs.empty() ? qint64(0) : runs.back().end, b - kWindow);
        if (b > floor) {
            qint64 j = b;
            while (j - kEdgeRun >= floor && !equalRun(p, j - kEdgeRun))
                --j;
            if (j - kEdgeRun >= floor)
                b = j;
        }
        if (e - b < kMinRun)
            return;
        if (!runs.empty() && b - runs.back().end < 32)
            runs.back().end = e; // a few bytes between two runs go with them
        else
            runs.push_back({b, e});
    };
    for (qint64 at = 0; at + kWindow <= size; at += kWindow) {
        const bool packed = distinctBytes(p + at, kWindow) >= kPackedDistinct;
        if (packed && begin < 0)
            begin = at;
        else if (!packed && begin >= 0)
            close(at);
    }
    if (begin >= 0)
        close(size - size % kWindow);
    return runs;
}

// The coders' large tables (the dictionary's window, the match finder's hashes and chains: up to
// 250 MiB a coder) are kept when a coder ends and given to the next coder that asks for a table of
// the same size. A 32 MiB block's coder is made anew whenever the data asks for the other preset
// and for every member smaller than a block; memory the process has not touched before costs far
// more than the coding itself the first time (on a virtual machine a 250 MiB coder's first block
// took seven times as long as its next), so the export of a whole database spent a fifth of its
// time on fresh pages. Kept tables stay within a share of the machine's memory and are given back
// by TLzma2Coder::ReleaseKeptMemory() when the archive is done.
class TTableCache {
public:
    static TTableCache& instance()
    {
        static TTableCache cache;
        return cache;
    }
    void* alloc(size_t bytes)
    {
        if (bytes < kLarge)
            return std::malloc(bytes);
        {
            QMutexLocker lock(&m_mutex);
            const auto it = m_kept.find(bytes);
            if (it != m_kept.end()) {
                void* p = it->second;
                m_kept.erase(it);
                m_keptBytes -= bytes;
                m_live.emplace(p, bytes);
                return p;
            }
        }
        void* p = std::malloc(bytes);
        if (p) {
            QMutexLocker lock(&m_mutex);
            m_live.emplace(p, bytes);
        }
        return p;
    }
    void free(void* p)
    {
        if (!p)
            return;
        {
            QMutexLocker lock(&m_mutex);
            const auto it = m_live.find(p);
            if (it != m_live.end()) {
                const size_t bytes = it->second;
                m_live.erase(it);
                if (m_keptBytes + bytes <= limit()) {
                    m_kept.emplace(bytes, p);
                    m_keptBytes += bytes;
                    return;
                }
            }
        }
        std::free(p);
    }
    void release()
    {
        std::multimap<size_t, void*> kept;
        {
            QMutexLocker lock(&m_mutex);
            kept.swap(m_kept);
            m_keptBytes = 0;
        }
        for (const auto& [bytes, p] : kept)
            std::free(p);
    }

private:
    static constexpr size_t kLarge = size_t(1) << 20;
    // two coders of the normal preset's at most, and no more than an eighth of the machine's memory
    static size_t limit()
    {
        static const size_t bytes = [] {
            const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
            const size_t cap = size_t(768) << 20;
            return pages > 0 && pageSize > 0 ? qMin(cap, size_t(pages) * size_t(pageSize) / 8) : cap;
        }();
        return bytes;
    }
    QMutex m_mutex;
    std::multimap<size_t, void*> m_kept;
    std::map<void*, size_t> m_live;
    size_t m_keptBytes = 0;
};

void* cacheAlloc(void*, size_t count, size_t size)
{
    return TTableCache::instance().alloc(count * size);
}
void cacheFree(void*, void* p)
{
    TTableCache::instance().free(p);
}
const lzma_allocator kTableAllocator{cacheAlloc, cacheFree, nullptr};

} // namespace

void TLzma2Coder::ReleaseKeptMemory()
{
    TTableCache::instance().release();
}

struct TLzma2Coder::TImpl {
    lzma_options_lzma options{};
    lzma_filter filters[2]{};
    lzma_stream stream = LZMA_STREAM_INIT;
    // (the Mixed preset) the coder of the short stretches between packed runs
    bool mixed = false;
    lzma_options_lzma shortOptions{};
    lzma_filter shortFilters[2]{};
    lzma_stream shortStream = LZMA_STREAM_INIT;
    bool startStored = false; // (the Stored preset) the first pieces are taken for packed data
    bool storing = false;     // the last piece went out as uncompressed chunks
    bool coding = false;      // liblzma's encoder is in the middle of a stream
    bool firstChunk = true;   // nothing of this stream is out yet: the next chunk resets the dictionary
    bool ready = false;
    QString error;

    bool start()
    {
        firstChunk = true;
        storing = startStored;
        coding = false;
        return ready = true;
    }

    bool fail(lzma_ret r)
    {
        error = r == LZMA_MEM_ERROR ? QCoreApplication::translate("vc::service::TSevenZipWriter", "Недостатньо пам'яті для архівації")
                                    : QCoreApplication::translate("vc::service::TSevenZipWriter", "Помилка архівації (код %1)").arg(int(r));
        ready = false;
        return false;
    }

    // Uncompressed chunks: the control byte (1: the dictionary reset, 2: none), the size less
    // one in two bytes, big-endian, then the bytes.
    void store(const char* data, qint64 size, QByteArray* out)
    {
        for (qint64 at = 0; at < size; at += kStoredChunk) {
            const qint64 n = qMin(kStoredChunk, size - at);
            const char head[3] = {char(firstChunk ? 1 : 2), char(quint8((n - 1) >> 8)), char(quint8(n - 1))};
            out->append(head, 3);
            out->append(data + at, qsizetype(n));
            firstChunk = false;
        }
    }

    // Codes a piece with liblzma, its encoder begun afresh when it is not in a stream (its first
    // chunk resets the dictionary and the state, so it may follow uncompressed chunks); finish
    // ends liblzma's stream, whose closing 0x00 is dropped (the stream goes on, or the caller
    // closes it).
    bool code(const char* data, qint64 n, bool finish, QByteArray* out)
    {
        if (!coding) {
            if (n == 0)
                return true; // nothing to code, nothing to end
            filters[0] = {LZMA_FILTER_LZMA2, &options};
            filters[1] = {LZMA_VLI_UNKNOWN, nullptr};
            if (mixed) {
                // begun again in the middle of the stream: the dictionary is kept (see previous())
                options.preset_dict = firstChunk ? nullptr : reinterpret_cast<const uint8_t*>(previous(data));
                options.preset_dict_size = firstChunk ? 0 : 1;
            }
            const lzma_ret r = lzma_raw_encoder(&stream, filters);
            if (r != LZMA_OK)
                return fail(r);
            coding = true;
        }
        stream.next_in = reinterpret_cast<const uint8_t*>(data);
        stream.avail_in = size_t(n);
        for (;;) {
            // room for what this piece can make: at most its size and the chunks' heads
            const qsizetype had = out->size();
            const qsizetype room = qsizetype(qMax<qint64>(n + n / 64 + 4096, 65536));
            out->resize(had + room);
            stream.next_out = reinterpret_cast<uint8_t*>(out->data() + had);
            stream.avail_out = size_t(room);
            const lzma_ret r = lzma_code(&stream, finish ? LZMA_FINISH : LZMA_RUN);
            out->resize(had + room - qsizetype(stream.avail_out));
            if (out->size() > had)
                firstChunk = false;
            if (r == LZMA_STREAM_END) {
                if (out->isEmpty() || out->back() != '\0')
                    return fail(LZMA_PROG_ERROR);
                out->chop(1);
                coding = false;
                return true;
            }
            if (r != LZMA_OK)
                return fail(r);
            if (stream.avail_in == 0 && !finish)
                return true;
            // (finishing, or the output filled: code on)
        }
    }

    // A Mixed stream resets its dictionary only in its first chunk: a coder begun again in its
    // middle is given the byte before as its preset window (liblzma then resets the state, not
    // the dictionary, and takes that byte for the first literal's context, as the reader does),
    // so that what came before stays for a later coder's preset window. Its coders place nothing
    // by the position (pb = lp = 0), which the reader counts from the stream's start and a coder
    // begun again from its own.
    const char* pieceStart = nullptr; // the piece encodeMixed codes
    char lastByte = 0;                // the last byte of the piece before it
    const char* previous(const char* at) const { return at > pieceStart ? at - 1 : &lastByte; }

    // One short stretch, a stream of its own from a coder of a small window begun afresh; with
    // a preset (the bytes right before the stretch, at most the window), the coder finds its
    // repeats there.
    bool codeShort(const char* data, qint64 n, QByteArray* out, qint64 preset = 0)
    {
        if (firstChunk) {
            shortOptions.preset_dict = nullptr;
            shortOptions.preset_dict_size = 0;
        } else {
            shortOptions.preset_dict = reinterpret_cast<const uint8_t*>(preset > 0 ? data - preset : previous(data));
            shortOptions.preset_dict_size = preset > 0 ? quint32(preset) : 1;
        }
        shortFilters[0] = {LZMA_FILTER_LZMA2, &shortOptions};
        shortFilters[1] = {LZMA_VLI_UNKNOWN, nullptr};
        lzma_ret r = lzma_raw_encoder(&shortStream, shortFilters);
        if (r != LZMA_OK)
            return fail(r);
        shortStream.next_in = reinterpret_cast<const uint8_t*>(data);
        shortStream.avail_in = size_t(n);
        for (;;) {
            const qsizetype had = out->size();
            const qsizetype room = qsizetype(n + n / 64 + 4096);
            out->resize(had + room);
            shortStream.next_out = reinterpret_cast<uint8_t*>(out->data() + had);
            shortStream.avail_out = size_t(room);
            r = lzma_code(&shortStream, LZMA_FINISH);
            out->resize(had + room - qsizetype(shortStream.avail_out));
            if (r == LZMA_STREAM_END)
                break;
            if (r != LZMA_OK)
                return fail(r);
        }
        if (out->isEmpty() || out->back() != '\0')
            return fail(LZMA_PROG_ERROR);
        out->chop(1);
        firstChunk = false;
        return true;
    }

    // A piece of a Mixed stream: its packed runs stored, the stretches between coded, a long one
    // (or one the main coder is in the middle of) by the main coder, a short one by the short
    // stretches' coder; the main coder's stream goes on into the next piece when the piece ends
    // in a long stretch.
    bool encodeMixed(const char* data, qint64 n, bool final, QByteArray* out)
    {
        const std::vector<TRun> runs = packedRuns(data, n);
        pieceStart = data;
        const auto keepLast = qScopeGuard([&] {
            if (n > 0)
                lastByte = data[n - 1];
        });
        qint64 at = 0;
        // Photos of one camera or program share their first bytes (their tables): the head of a
        // run that repeats the head of an earlier run of the piece goes with the stretch before
        // it, whose coder is given the bytes back to that run as its preset window and finds the
        // repeat. The heads' first kHeadScan positions are looked up, kHeadKey bytes each.
        std::unordered_map<quint64, qint64> heads;
        const auto key = [&](qint64 at) {
            quint64 k;
            std::memcpy(&k, data + at, sizeof k);
            return k;
        };
        for (const TRun& run : runs) {
            qint64 codedTo = run.begin, from = -1;
            const bool shortStretch = !coding && run.begin - at < kLongStretch && !firstChunk;
            const qint64 scan = qMin(kHeadScan, run.end - run.begin - qint64(sizeof(quint64)));
            if (shortStretch)
                for (qint64 o = 0; o < scan && from < 0; ++o) {
                    const auto it = heads.find(key(run.begin + o));
                    if (it == heads.end())
                        continue;
                    const qint64 src = it->second, dst = run.begin + o;
                    qint64 len = 0;
                    while (dst + len < run.end && data[src + len] == data[dst + len])
                        ++len;
                    if (len >= kMinRepeat && dst - src <= kRepeatReach) {
                        codedTo = dst + len;
                        from = src;
                    }
                }
            for (qint64 o = 0; o < scan; ++o)
                heads[key(run.begin + o)] = run.begin + o; // the nearest
            if (codedTo > at) {
                const qint64 len = codedTo - at;
                if (from >= 0) {
                    if (!codeShort(data + at, len, out, at - from))
                        return false;
                } else if ((coding || len >= kLongStretch) ? !code(data + at, len, true, out) : !codeShort(data + at, len, out)) {
                    return false;
                }
            } else if (coding && !code(nullptr, 0, true, out)) {
                return false;
            }
            if (run.end > codedTo)
                store(data + codedTo, run.end - codedTo, out);
            at = run.end;
        }
        if (at == n)
            return !final || !coding || code(nullptr, 0, true, out);
        if (coding || n - at >= kLongStretch || runs.empty())
            return code(data + at, n - at, final, out);
        return codeShort(data + at, n - at, out);
    }
};

TLzma2Coder::TLzma2Coder(TPreset preset, qint64 expectedSize)
    : d(std::make_unique<TImpl>())
{
    d->options = optionsFor(preset, expectedSize);
    d->stream.allocator = &kTableAllocator;
    if (preset == TPreset::Mixed) {
        d->mixed = true;
        lzma_lzma_preset(&d->shortOptions, 0);
        d->shortOptions.dict_size = dictionaryFor(expectedSize, kShortDictionary);
        d->shortOptions.pb = 0;
    }
    d->startStored = preset == TPreset::Stored;
    d->start();
}

TLzma2Coder::~TLzma2Coder()
{
    lzma_end(&d->stream);
    lzma_end(&d->shortStream);
}

bool TLzma2Coder::Restart()
{
    // a stream left unfinished (a stopped packing) is dropped; liblzma keeps the memory of the
    // same filter chain for the next one
    return d->start();
}

QString TLzma2Coder::Error() const
{
    return d->error;
}

QByteArray TLzma2Coder::Properties() const
{
    return QByteArray(1, char(DictionaryByte(d->options.dict_size)));
}

bool TLzma2Coder::Encode(const char* data, qint64 size, bool last, QByteArray* out, const std::function<bool()>& stopped)
{
    if (!d->ready)
        return false;
    if (size == 0 && !last)
        return true;
    // piece by piece: a piece that looks packed goes out as it is, the others through liblzma;
    // a piece too small to tell goes as the one before it
    for (qint64 at = 0; at < size || (at == 0 && last);) {
        if (stopped && stopped()) {
            d->ready = false;
            return false;
        }
        const qint64 n = qMin(kPiece, size - at);
        if (d->mixed) {
            if (!d->encodeMixed(data + at, n, last && at + n == size, out))
                return false;
            at += n;
            if (n == 0)
                break;
            continue;
        }
        // Packed pieces are stored only before the stream's first coded one or after stored
        // ones: in the middle of coded data liblzma codes them (its chunks that do not shrink go
        // out uncompressed) and the dictionary goes on; begun afresh after them, the coder lost
        // every repeat further back (a text with a few packed MiB in it packed a third larger).
        if (n >= kJudged && !d->coding)
            d->storing = looksPacked(data + at, n);
        const bool final = last && at + n == size;
        if (d->storing) {
            if (d->coding && !d->code(nullptr, 0, true, out)) // liblzma's stream ends before the stored bytes
                return false;
            d->store(data + at, n, out);
        } else if (!d->code(data + at, n, final, out)) {
            return false;
        }
        at += n;
        if (n == 0)
            break;
    }
    if (last) {
        if (d->coding && !d->code(nullptr, 0, true, out))
            return false;
        d->ready = false; // until Restart
    }
    return true;
}

TLzma2Coder::TPreset TLzma2Coder::PresetFor(const char* data, qint64 size)
{
    if (size < 2)
        return TPreset::Normal;
    qint64 repeated = 0;
    for (qint64 i = 1; i < size; ++i)
        repeated += data[i] == data[i - 1];
    // the row files' padding repeats 9 bytes in 10 and more; the empty pages at the start of a
    // database file 8 in 10, and there the quick preset would cost a seventh of the size
    if (repeated * 8 >= size * 7)
        return TPreset::Fast;
    // a sample too small to tell is coded
    if (size < 4096)
        return TPreset::Normal;
    return looksPacked(data, size) ? TPreset::Stored : TPreset::Normal;
}

quint64 TLzma2Coder::MemoryUsage(TPreset preset, qint64 expectedSize)
{
    if (preset == TPreset::Stored)
        return 0;
    const auto usage = [](lzma_options_lzma o) {
        const lzma_filter filters[2] = {{LZMA_FILTER_LZMA2, &o}, {LZMA_VLI_UNKNOWN, nullptr}};
        const uint64_t bytes = lzma_raw_encoder_memusage(filters);
        return bytes == UINT64_MAX ? quint64(256) << 20 : quint64(bytes);
    };
    quint64 bytes = usage(optionsFor(preset, expectedSize));
    if (preset == TPreset::Mixed) {
        lzma_options_lzma o;
        lzma_lzma_preset(&o, 0);
        o.dict_size = dictionaryFor(expectedSize, kShortDictionary);
        bytes += usage(o);
    }
    return bytes;
}

quint8 TLzma2Coder::DictionaryByte(quint32 dictSize)
{
    for (quint8 p = 0; p < 40; ++p)
        if (quint64(dictSize) <= (quint64(2 | (p & 1)) << (p / 2 + 11)))
            return p;
    return 40;
}

} // namespace vc::service
