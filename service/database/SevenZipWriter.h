#pragma once
// Writes a 7-Zip archive itself, packing its files on several threads at once. Every file is its
// own LZMA2 stream, coded by liblzma (TLzma2Coder) with 7-Zip's "normal" 32 MiB dictionary, the
// quick preset (a 1 MiB window) for data that is mostly runs and for the members added as row
// files (the exchange's), so a file is packed as soon
// as it is added, while the caller goes on writing the next one. A file larger than a block (32 MiB)
// is cut into blocks that are packed on threads of their own at once, as 7-Zip does, so one big
// file does not hold the archive up. The coders of all the files together keep within a memory
// budget. With a password each stream is also encrypted with 7-Zip's AES-256 coder; the names stay
// readable, as `7zz a -p` leaves them.
//
//     TSevenZipWriter w;
//     w.Open(archive, password);   // checks that the archive's folder takes files
//     w.Add(file, "name.dat");     // packing starts at once on the writer's own threads
//     ...
//     w.Finish();                  // waits, then writes the archive; or w.Error()
//
// The packed streams wait in temporary files beside the archive (never all in memory). The archive
// is written under a temporary name and takes its own name only when whole; on a failure or Cancel
// nothing written stays behind. The password is never logged.

#include "service/database/Lzma2Coder.h"

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QMutex>
#include <QString>
#include <QThreadPool>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vc::service {

// What a member holds, when whoever writes it knows. Rows: the exchange's fixed-width row files
// (texts padded with zeros, the same values row after row), coded with the quick preset whatever
// a sample of them looks like; their texts would pack a seventh smaller at the normal level, in
// five times the time. Any: the preset by a sample of each block.
enum class TMemberContent { Any, Rows };

// A member's device (what AddStream gives) that also takes a caller's filled buffer as it is,
// instead of copying its bytes: the buffer goes to the packing, and the caller gets in its place
// an empty one to fill next. A writer that formats its output in large buffers of its own hands
// them over this way.
class TPieceDevice : public QIODevice {
public:
    // Adds the bytes of *piece to the member, after everything written before; *piece comes back
    // empty. False when the member cannot take them (errorString() tells why).
    virtual bool TakePiece(QByteArray* piece) = 0;
};

class TSevenZipWriter {
public:
    // Bytes packed so far and bytes added so far.
    using TProgress = std::function<void(qint64 done, qint64 total)>;

    TSevenZipWriter();
    ~TSevenZipWriter(); // an unfinished archive is cancelled
    TSevenZipWriter(const TSevenZipWriter&) = delete;
    TSevenZipWriter& operator=(const TSevenZipWriter&) = delete;

    bool Open(const QString& archivePath, const QString& password);
    // Queues one file under memberName (a bare name); the file must stay as it is until Finish.
    bool Add(const QString& filePath, const QString& memberName, TMemberContent content = TMemberContent::Any);
    // Opens a member the caller writes into as into a file; CloseStream(stream, true) adds it,
    // (false) drops it. Several may be open at once, each written on one thread (any thread);
    // the device belongs to the writer. Null on failure.
    QIODevice* AddStream(const QString& memberName, TMemberContent content = TMemberContent::Any);
    bool CloseStream(QIODevice* stream, bool keep);
    // Waits for every file, then writes the archive. Called on the caller's thread, the progress
    // callback drives a gauge while it waits.
    bool Finish();
    // Stops the packing and removes everything written.
    void Cancel();
    QString Error() const;

    void SetProgress(TProgress progress) { m_progress = std::move(progress); }
    // How much of a written member may wait in memory for its packing (64 MiB); beyond it the
    // caller waits while the packing takes pieces, and only when the packing does not move for
    // a few seconds (its thread not yet free) does the rest wait in a file beside the archive.
    void SetMemoryQueue(qint64 bytes) { m_feedLimit = bytes; }
    // How many files are packed at once (after Open).
    int ThreadCount() const { return m_pool.maxThreadCount(); }
    // A file larger than this is packed in blocks of this size (32 MiB); set before adding files.
    void SetBlockSize(qint64 bytes) { m_blockSize = qMax<qint64>(bytes, 4096); }
    // The preset of the members added after; none (at the start): each stream's, and each
    // block's, chosen by its first bytes.
    void SetPreset(std::optional<TLzma2Coder::TPreset> preset) { m_preset = preset; }

    // The AES key of a password as 7-Zip derives it (2^19 rounds of SHA-256, no salt).
    static QByteArray DeriveKey(const QString& password);

private:
    struct TEntry;
    struct TFeed;
    struct TBlock;
    struct TBlockCoder;
    struct TBlockRun;
    // A member under a bare name, with its cipher's IV; null, with the error, when none can be added.
    std::shared_ptr<TEntry> newEntry(const QString& memberName, TMemberContent content);
    void compress(TEntry* e);
    // Takes bytes of the memory budget, waiting while they do not fit: meanwhile, whenever
    // ready() (called under m_memoryMutex) tells of work, work() is done. For a block
    // (blockCoder given) also a place among the blocks, and a coder used before, or else the
    // memory for a new one. Spare coders are given up for memory others wait for; a member's
    // own encoder goes ahead of the blocks. False when the packing stops.
    bool reserveMemory(quint64 bytes, std::unique_ptr<TBlockCoder>* blockCoder, const std::function<bool()>& ready,
                       const std::function<bool()>& work);
    void releaseMemory(quint64 bytes, bool block);
    static quint64 blockMemory(qint64 blockSize);
    quint64 blockCoderMemory() const;
    void dropSpareCoders();
    void fail(const QString& text);
    bool writeArchive();
    void removeTemporaries();
    void dropOpenStreams();

    QString m_archivePath;
    QByteArray m_key; // empty: no password
    bool m_open = false;
    QList<std::shared_ptr<TEntry>> m_entries;
    class TFeedDevice;
    QMutex m_streamMutex; // guards m_streams and m_entries while members are written
    std::vector<std::unique_ptr<TFeedDevice>> m_streams; // the members being written
    QThreadPool m_pool;      // a member each
    QThreadPool m_blockPool; // the blocks of the members packed in blocks
    qint64 m_blockSize;
    std::optional<TLzma2Coder::TPreset> m_preset;
    QMutex m_memoryMutex; // guards the budget's figures and the blocks' states
    QWaitCondition m_memoryChanged;
    quint64 m_memoryBudget = 0;
    quint64 m_memoryUsed = 0;
    int m_blocks = 0; // blocks packing or packed, not yet written
    int m_maxBlocks = 1;
    int m_membersWaiting = 0; // members' own encoders waiting for memory
    std::vector<std::unique_ptr<TBlockCoder>> m_spareCoders; // waiting for the next block
    std::atomic<bool> m_cancel{false};
    std::atomic<qint64> m_done{0};
    std::atomic<qint64> m_total{0};
    qint64 m_feedLimit = qint64(64) << 20;
    mutable QMutex m_mutex; // guards m_error
    QString m_error;
    TProgress m_progress;
};

} // namespace vc::service
