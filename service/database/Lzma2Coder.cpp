#include "service/database/Lzma2Coder.h"

#include <QCoreApplication>

#include <lzma.h>

#include <cmath>

namespace vc::service {

namespace {

constexpr quint32 kDictionary = 1u << 24;
constexpr qint64 kPiece = 1 << 20;
constexpr qint64 kStoredChunk = 1 << 16; // LZMA2's largest uncompressed chunk

quint32 dictionaryFor(qint64 expectedSize)
{
    if (expectedSize < 0 || expectedSize >= qint64(kDictionary))
        return kDictionary;
    return quint32(qMax<qint64>(expectedSize, LZMA_DICT_SIZE_MIN));
}

// The liblzma options of a preset: 7-Zip's "normal" level is liblzma's 5 (binary tree of 4-byte
// hashes, nice length 32, the normal parse), its quick one liblzma's 1 (hash chain, fast parse);
// both with the writer's dictionary.
lzma_options_lzma optionsFor(TLzma2Coder::TPreset preset, qint64 expectedSize)
{
    lzma_options_lzma o;
    lzma_lzma_preset(&o, preset == TLzma2Coder::TPreset::Normal ? 5 : 1);
    o.dict_size = dictionaryFor(expectedSize);
    return o;
}

} // namespace

struct TLzma2Coder::TImpl {
    lzma_options_lzma options{};
    lzma_filter filters[2]{};
    lzma_stream stream = LZMA_STREAM_INIT;
    bool stored = false;
    bool firstChunk = true; // (stored) the next chunk resets the dictionary
    bool ready = false;
    QString error;

    bool start()
    {
        firstChunk = true;
        if (stored)
            return ready = true;
        filters[0] = {LZMA_FILTER_LZMA2, &options};
        filters[1] = {LZMA_VLI_UNKNOWN, nullptr};
        const lzma_ret r = lzma_raw_encoder(&stream, filters);
        ready = r == LZMA_OK;
        if (!ready)
            error = r == LZMA_MEM_ERROR ? QCoreApplication::translate("vc::service::TSevenZipWriter", "Недостатньо пам'яті для архівації")
                                        : QCoreApplication::translate("vc::service::TSevenZipWriter", "Помилка архівації (код %1)").arg(int(r));
        return ready;
    }
};

TLzma2Coder::TLzma2Coder(TPreset preset, qint64 expectedSize)
    : d(std::make_unique<TImpl>())
{
    d->options = optionsFor(preset, expectedSize);
    d->stored = preset == TPreset::Stored;
    d->start();
}

TLzma2Coder::~TLzma2Coder()
{
    lzma_end(&d->stream);
}

bool TLzma2Coder::Restart()
{
    return d->start(); // (liblzma keeps the memory of the same filter chain)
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
    if (d->stored) {
        // uncompressed chunks: the control byte (1: the dictionary reset, 2: none), the size
        // less one in two bytes, big-endian, then the bytes
        for (qint64 at = 0; at < size; at += kStoredChunk) {
            if (stopped && at % kPiece == 0 && stopped()) {
                d->ready = false;
                return false;
            }
            const qint64 n = qMin(kStoredChunk, size - at);
            const char head[3] = {char(d->firstChunk ? 1 : 2), char(quint8((n - 1) >> 8)), char(quint8(n - 1))};
            out->append(head, 3);
            out->append(data + at, qsizetype(n));
            d->firstChunk = false;
        }
        if (last)
            d->ready = false; // until Restart
        return true;
    }
    lzma_stream& s = d->stream;
    qint64 at = 0;
    for (;;) {
        if (stopped && stopped()) {
            d->ready = false;
            return false;
        }
        const qint64 n = qMin(kPiece, size - at);
        const bool final = last && at + n == size;
        s.next_in = reinterpret_cast<const uint8_t*>(data + at);
        s.avail_in = size_t(n);
        for (;;) {
            // room for what this piece can make: at most its size and the chunks' heads
            const qsizetype had = out->size();
            const qsizetype room = qsizetype(qMax<qint64>(n + n / 64 + 4096, 65536));
            out->resize(had + room);
            s.next_out = reinterpret_cast<uint8_t*>(out->data() + had);
            s.avail_out = size_t(room);
            const lzma_ret r = lzma_code(&s, final ? LZMA_FINISH : LZMA_RUN);
            out->resize(had + room - qsizetype(s.avail_out));
            if (r == LZMA_STREAM_END) {
                // the closing 0x00 is the caller's (see the header)
                if (out->isEmpty() || out->back() != '\0') {
                    d->error = QCoreApplication::translate("vc::service::TSevenZipWriter", "Помилка архівації (код %1)").arg(-1);
                    d->ready = false;
                    return false;
                }
                out->chop(1);
                d->ready = false; // until Restart
                return true;
            }
            if (r != LZMA_OK) {
                d->error = r == LZMA_MEM_ERROR ? QCoreApplication::translate("vc::service::TSevenZipWriter", "Недостатньо пам'яті для архівації")
                                               : QCoreApplication::translate("vc::service::TSevenZipWriter", "Помилка архівації (код %1)").arg(int(r));
                d->ready = false;
                return false;
            }
            if (s.avail_in == 0 && !final)
                break;
            // (finishing, or the output filled: code on)
        }
        at += n;
        if (at >= size)
            return true;
    }
}

TLzma2Coder::TPreset TLzma2Coder::PresetFor(const char* data, qint64 size)
{
    if (size < 2)
        return TPreset::Normal;
    qint64 repeated = 0;
    qint64 counts[256] = {};
    ++counts[quint8(data[0])];
    for (qint64 i = 1; i < size; ++i) {
        repeated += data[i] == data[i - 1];
        ++counts[quint8(data[i])];
    }
    if (repeated * 2 >= size)
        return TPreset::Fast;
    // a sample too small to tell is coded
    if (size < 4096)
        return TPreset::Normal;
    double bits = 0;
    for (const qint64 c : counts)
        if (c > 0) {
            const double p = double(c) / double(size);
            bits -= p * std::log2(p);
        }
    return bits >= 7.9 ? TPreset::Stored : TPreset::Normal;
}

quint64 TLzma2Coder::MemoryUsage(TPreset preset, qint64 expectedSize)
{
    if (preset == TPreset::Stored)
        return 0;
    lzma_options_lzma o = optionsFor(preset, expectedSize);
    const lzma_filter filters[2] = {{LZMA_FILTER_LZMA2, &o}, {LZMA_VLI_UNKNOWN, nullptr}};
    const uint64_t bytes = lzma_raw_encoder_memusage(filters);
    return bytes == UINT64_MAX ? quint64(256) << 20 : quint64(bytes);
}

quint8 TLzma2Coder::DictionaryByte(quint32 dictSize)
{
    for (quint8 p = 0; p < 40; ++p)
        if (quint64(dictSize) <= (quint64(2 | (p & 1)) << (p / 2 + 11)))
            return p;
    return 40;
}

} // namespace vc::service
