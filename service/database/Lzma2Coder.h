#pragma once
// One LZMA2 stream of the 7z writer, coded by liblzma's raw LZMA2 encoder. The input comes in
// pieces of any size and the chunks go out as they are made; the stream's closing 0x00 is left
// to the caller, so that the streams of coders given one block each, laid one after another and
// followed by one 0x00 byte, are one LZMA2 stream of the whole input (each begins with a
// dictionary reset), as 7-Zip packs a big file on several threads.
//
//     TLzma2Coder c(TLzma2Coder::PresetFor(firstBytes), size);
//     c.Encode(piece, n, false, &out);      // ... piece by piece
//     c.Encode(last, m, true, &out);        // the last one ends the stream
//     c.Restart();                          // the next block, in the same memory

#include <QByteArray>
#include <QtGlobal>

#include <functional>
#include <memory>

namespace vc::service {

class TLzma2Coder {
public:
    // Normal: 7-Zip's "normal" level (binary-tree match finder, normal parse). Fast: the quick
    // parse over a hash chain and a window of a MiB, for data that is mostly runs and repeats a
    // few rows back, as the exchange's row files are (their texts padded with zeros). Stored: the stream begins as data that does
    // not compress (photos, packed files, random bytes). Whatever the preset, the pieces of the
    // input (up to a MiB as it comes, from 64 KiB on) that look packed and come before anything
    // is coded, or after pieces so stored, go out in LZMA2's uncompressed chunks, where a coder
    // would only spend time to make them a little larger; the others are coded (at the normal
    // level in a Stored stream), a packed piece amid coded ones too, so that the dictionary goes
    // on over it. The coder begins afresh, with a dictionary reset, after a run of stored chunks.
    // Mixed: rows among which packed bytes (photos, attached files) lie a few KiB at a time, as a
    // database file holds its photos: every run of packed bytes from a KiB on goes out in
    // uncompressed chunks wherever it lies, and the rest is coded quickly (liblzma's quickest
    // parse over a 4 MiB window); a short stretch between two such runs by a coder of a small
    // window begun afresh for it, whose tables cost next to nothing to clear. Chosen by the
    // caller, never by PresetFor.
    enum class TPreset { Normal, Fast, Stored, Mixed };

    // A 32 MiB dictionary (7-Zip's "normal" level's; the Fast preset's 1 MiB), or the input's
    // size when it is known (expectedSize >= 0) and smaller.
    explicit TLzma2Coder(TPreset preset = TPreset::Normal, qint64 expectedSize = -1);
    ~TLzma2Coder();
    TLzma2Coder(const TLzma2Coder&) = delete;
    TLzma2Coder& operator=(const TLzma2Coder&) = delete;

    // Packs the next size bytes and appends the chunks made so far to out; with last the stream
    // ends (no more Encode before Restart). stopped, when given, is asked between pieces of a
    // MiB: false when it stopped the packing or the coder failed (the stream is then not whole).
    bool Encode(const char* data, qint64 size, bool last, QByteArray* out, const std::function<bool()>& stopped = {});
    // Begins a new stream, as a new coder with the same settings would.
    bool Restart();
    // The coder's properties as the 7z header keeps them: one byte, DictionaryByte.
    QByteArray Properties() const;
    QString Error() const;

    // The preset that suits a sample of the data (its first bytes): Fast when at least 7 bytes in
    // 8 repeat the one before (runs of one byte, as the row files' padding), Stored when its bytes are spread as evenly as packed data's (at least 7.99 bits
    // of entropy a byte), Normal otherwise.
    static TPreset PresetFor(const char* data, qint64 size);
    // The bytes one coder holds.
    static quint64 MemoryUsage(TPreset preset, qint64 expectedSize = -1);
    // LZMA2's code of a dictionary size: the least p with dictSize <= (2 | (p & 1)) << (p / 2 + 11);
    // 32 MiB is 25.
    static quint8 DictionaryByte(quint32 dictSize);
    // Gives back the tables of ended coders kept for the next ones (an archive is done).
    static void ReleaseKeptMemory();

private:
    struct TImpl;
    std::unique_ptr<TImpl> d;
};

} // namespace vc::service
