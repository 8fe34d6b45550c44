#pragma once
// Private to service/database: what the files of the archive wrapper share: the RAR reader, the
// start of one run of the 7-Zip program, the watch over an extraction and the runs that unpack in
// the background.

#include "service/database/Archive.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QThread>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

struct archive;
struct archive_entry;

namespace vc::service {

namespace detail {

// A name compared as the user sees it: letter case ignored, Cyrillic included.
QString upperCased(const QString& s);

// The libarchive reader of one RAR file, freed with its owner; `a` is null when the file cannot
// be opened (the reason is in the log).
struct RarReader {
    archive* a = nullptr;
    explicit RarReader(const QString& path);
    ~RarReader();
    RarReader(const RarReader&) = delete;
    RarReader& operator=(const RarReader&) = delete;
    QString error() const;
    // The next member's header; null at the end of the archive, and also when it cannot be read,
    // which sets *failed and writes the reason in the log.
    archive_entry* next(bool* failed);
};

// A member's name as the RAR archive holds it.
QString entryName(archive_entry* e);

// Starts the 7-Zip program; the password (when not null) goes to its standard input, which it
// reads only when it needs one. Null, with the reason in *error, when it cannot be started.
std::unique_ptr<QProcess> startSevenZip(const QStringList& args, const QString& password, const QString& workDir, QString* error);

} // namespace detail

// What one extraction may write: each member no more than the archive lists for it, all of them
// together within the budget, and the disk never below the reserve. The runs of the 7-Zip program
// are watched by the sizes of their files as they grow, the RAR reader by the bytes it writes; on
// a breach the caller stops the extraction and the guard removes what it wrote. A file that was
// in the folder before and has not been touched since is neither counted nor removed.
class TExtractGuard {
public:
    TExtractGuard(const QString& folder, const QStringList& members, const QHash<QString, qint64>& listed, qint64 budget, qint64 reserve);
    // The watch over members read as streams: each held to its listed size (the bytes read so far,
    // told by Written), nothing else. They write nothing, so no disk and no budget of it count.
    explicit TExtractGuard(const QHash<QString, qint64>& listed);

    // Before anything is written: the listed sizes against the budget.
    bool CheckListed();
    // While the runs of the 7-Zip program write: every member's file as it is now, and the disk
    // (a few times a second, or now).
    bool Poll(bool diskNow = false);
    // The RAR reader: `size` bytes of the member written so far.
    bool Written(const QString& member, qint64 size);
    // Once everything is out: the disk, asked now.
    bool DiskNow();
    // Removes what this extraction wrote (after its runs are stopped).
    void RemoveWritten();

    int Code() const;
    QString Detail() const;

private:
    QString path(const QString& member) const;
    static qint64 add(qint64 a, qint64 b);
    bool untouched(const QString& member, const QFileInfo& fi) const;
    bool breach(int code, const QString& detail);
    // One member's size now: within its listed size, and all of them within the budget.
    bool note(const QString& member, qint64 size);
    // The disk's free space (asked a few times a second): never below the reserve.
    bool checkDisk(bool now);

    const QString m_folder;
    const QStringList m_members;
    const QHash<QString, qint64> m_listed;
    const qint64 m_reserve;
    const bool m_disk = true; // what it watches is written to m_folder's disk
    qint64 m_budget = -1;
    QHash<QString, QPair<qint64, QDateTime>> m_before;
    QHash<QString, qint64> m_written;
    qint64 m_total = 0;
    QElapsedTimer m_diskClock;
    mutable std::mutex m_mutex;
    int m_code = TArchive::errNone;
    QString m_detail;
};

// Members of a 7-Zip archive unpacked by several runs of the program at once, on a thread of
// their own, while the caller already uses those that are out. Each run takes one group of whole
// blocks; the groups wait in a queue, a member waited for or preferred moves its group forward.
class TBackgroundExtract {
public:
    struct Group {
        QStringList members;
        qint64 size = 0;
        enum State { Waiting, Running, Done, Failed } state = Waiting;
    };

    TBackgroundExtract(const QStringList& args, const QString& password, const QString& folder, QList<Group> groups,
                       const QHash<QString, qint64>& sizes, int runs, std::shared_ptr<TExtractGuard> guard);
    ~TBackgroundExtract();
    TBackgroundExtract(const TBackgroundExtract&) = delete;
    TBackgroundExtract& operator=(const TBackgroundExtract&) = delete;

    // Waits at most `ms` for the member (moving it forward when it has not begun): true in
    // *ended when its run is over, and then whether it is out whole.
    bool Wait(const QString& member, int ms, bool* ended);
    void Prefer(const QStringList& members);
    // The watch over what the runs write (its code and account once it stopped them).
    const TExtractGuard& Guard() const { return *m_guard; }
    // What the failed runs printed (for the log).
    QString Output();

private:
    struct Run {
        int group;
        std::unique_ptr<QProcess> process;
        QByteArray output;
    };

    // Every member of the group out as listed: a plain file (no link) of its size.
    bool whole(const Group& g) const;
    void finish(Run& r, bool ok);
    void run();

    const QStringList m_args;
    const QString m_password;
    const QString m_folder;
    QList<Group> m_groups;
    const QHash<QString, qint64> m_sizes;
    QHash<QString, int> m_groupOf;
    const int m_runs;
    const std::shared_ptr<TExtractGuard> m_guard;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    QList<int> m_queue;
    bool m_stop = false;
    QString m_output;
    std::unique_ptr<QThread> m_thread;
};

} // namespace vc::service
