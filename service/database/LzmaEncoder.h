#pragma once
// The exchange archive's LZMA coder: a raw LZMA stream (the 7z method "LZMA": lc 3, lp 0, pb 2),
// with no end marker, since the archive's header keeps the unpacked size. The input comes in pieces
// of any size; the stream goes out as it is made.
//
//     TLzmaEncoder enc;                       // 16 MiB dictionary
//     enc.Properties();                       // the 5 bytes the 7z header gives the coder
//     enc.Encode(piece, n, false, &out);      // ... piece by piece
//     enc.Encode(lastPiece, m, true, &out);   // the last one ends the stream
//
// In the LZMA2 framing (the 7z method "LZMA2") the same coding goes out in chunks of at most
// 2 MiB unpacked and 64 KiB packed, each with its sizes in front, so a decoder needs no size from
// the outside and a big input can be packed as blocks on several threads at once: an encoder's
// stream begins with a dictionary reset and leaves out the closing 0x00, so the streams of
// encoders given one block each, laid one after another and followed by one 0x00 byte, are one
// LZMA2 stream of the whole input.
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

#include <functional>
#include <memory>

namespace vc::service {

class TLzmaEncoder {
public:
    enum class TFormat { Lzma, Lzma2 };

    // With the input's size known beforehand (expectedSize >= 0), a smaller input takes only the
    // memory it needs; more input than that still packs right, with matches no farther back than
    // that size.
    explicit TLzmaEncoder(quint32 dictSize = 1u << 24, qint64 expectedSize = -1, TFormat format = TFormat::Lzma);
    ~TLzmaEncoder();
    TLzmaEncoder(const TLzmaEncoder&) = delete;
    TLzmaEncoder& operator=(const TLzmaEncoder&) = delete;

    // The coder's properties as the 7z header keeps them. LZMA (and a .lzma file's head): the byte
    // (pb * 5 + lp) * 9 + lc, then the dictionary size, 4 bytes little-endian. LZMA2: one byte,
    // Lzma2DictionaryByte.
    QByteArray Properties() const;
    quint32 DictionarySize() const;

    // Packs the next size bytes and appends the stream's bytes made so far to out (in LZMA2, the
    // chunks ended so far); with last the stream ends (no more Encode after it). Nothing is held
    // back of what the decoder needs once the last piece is in; LZMA2's closing 0x00 is the
    // caller's to add, after the last block.
    void Encode(const char* data, qint64 size, bool last, QByteArray* out);
    // Packs a stream straight from the caller's memory, without copying it into a window of its
    // own: an encoder used only so takes MemoryUsageInPlace. Every call gives the same data, with
    // more bytes available (the memory grows at its end, never moves); with last they are all
    // there. Byte for byte as Encode with the same input. Not mixed with Encode in one stream.
    // stopped, when given, is asked about every MiB; false when it stopped the packing (the
    // stream then is not whole, and ends there).
    bool EncodeInPlace(const char* data, qint64 available, bool last, QByteArray* out, const std::function<bool()>& stopped = {});
    // Begins a new stream in the memory this encoder holds, as a new encoder with the same
    // settings would, byte for byte (an encoder made once packs block after block).
    void Restart();

    // The bytes one encoder holds with this dictionary (and this expected size, as above).
    static quint64 MemoryUsage(quint32 dictSize, qint64 expectedSize = -1);
    // ... used only for EncodeInPlace of at most this many bytes (the input itself not counted).
    static quint64 MemoryUsageInPlace(quint32 dictSize, qint64 size);
    // LZMA2's code of a dictionary size: the least p with dictSize <= (2 | (p & 1)) << (p / 2 + 11);
    // 16 MiB is 24.
    static quint8 Lzma2DictionaryByte(quint32 dictSize);

private:
    struct TImpl;
    std::unique_ptr<TImpl> d;
};

} // namespace vc::service
