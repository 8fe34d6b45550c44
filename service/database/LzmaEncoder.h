#pragma once
// The exchange archive's LZMA coder: a raw LZMA stream (the 7z method "LZMA": lc 3, lp 0, pb 2),
// with no end marker, since the archive's header keeps the unpacked size. The input comes in chunks
// of any size; the stream goes out as it is made.
//
//     TLzmaEncoder enc;                       // 16 MiB dictionary
//     enc.Properties();                       // the 5 bytes the 7z header gives the coder
//     enc.Encode(chunk, n, false, &out);      // ... chunk by chunk
//     enc.Encode(lastChunk, m, true, &out);   // the last one ends the stream
//
// Matches come from hash chains of 4-byte sequences; the last four distances are tried first at
// every byte. The parse weighs the coder's own prices over a stretch of bytes (the cheapest way
// through literals, repeats and matches), as 7-Zip's "normal" level does. Where the data is mostly
// runs and long repeats, as the exchange files are (mostly zero padding), a quicker greedy parse
// with a look one byte ahead takes over block by block. A run of one byte repeated, and any match
// of 64 bytes or more, is passed over at once without indexing every byte inside it, so those
// files pack about as fast as they are read.

#include <QByteArray>
#include <QtGlobal>

#include <memory>

namespace vc::service {

class TLzmaEncoder {
public:
    // With the input's size known beforehand (expectedSize >= 0), a smaller input takes only the
    // memory it needs; more input than that still packs right, with matches no farther back than
    // that size.
    explicit TLzmaEncoder(quint32 dictSize = 1u << 24, qint64 expectedSize = -1);
    ~TLzmaEncoder();
    TLzmaEncoder(const TLzmaEncoder&) = delete;
    TLzmaEncoder& operator=(const TLzmaEncoder&) = delete;

    // The coder's properties as the 7z header (and a .lzma file's head) keeps them: the byte
    // (pb * 5 + lp) * 9 + lc, then the dictionary size, 4 bytes little-endian.
    QByteArray Properties() const;
    quint32 DictionarySize() const;

    // Packs the next size bytes and appends the stream's bytes made so far to out; with last the
    // stream ends (no more Encode after it). Nothing is held back of what the decoder needs once
    // the last chunk is in.
    void Encode(const char* data, qint64 size, bool last, QByteArray* out);

    // The bytes one encoder holds with this dictionary.
    static quint64 MemoryUsage(quint32 dictSize);

private:
    struct TImpl;
    std::unique_ptr<TImpl> d;
};

} // namespace vc::service
