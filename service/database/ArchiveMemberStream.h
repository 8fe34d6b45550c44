#pragma once
// One member of an archive read as the 7-Zip program unpacks it, without a file in between: the
// program writes the member to a pipe and the caller reads it as from a file, at its own pace (the
// program waits while the pipe is full). The program is started with an argument list; the
// password goes through its standard input, never its command line.
//
// The member is held to the size the archive lists for it: a byte more stops the program (a
// member larger than listed), fewer is a damaged archive. The archive's check of the member (its
// checksum, a wrong password) is only known once the program ends: after the last byte the caller
// asks Finish(), and takes nothing it read as whole before that says so.

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <functional>
#include <sys/types.h>

namespace vc::service {

class TArchiveMemberStream : public QIODevice {
public:
    enum TFailure {
        None = 0,
        NotStarted, // the program could not be started
        Program,    // the program failed (a damaged archive, a wrong password)
        Short,      // the program ended before the listed size
        Long,       // it gave more than the listed size
        Stopped,    // the watch stopped it
        Abandoned,  // the caller stopped it before its end
    };

    // Starts `program` with `args`; the password (when not null) is given on its standard input.
    // `size`: the member's listed size. `watch` (when set) is told the bytes read so far after
    // every read; false stops the program (its reason is the watch's own).
    TArchiveMemberStream(const QString& program, const QStringList& args, const QString& password, qint64 size,
                         std::function<bool(qint64)> watch = {});
    ~TArchiveMemberStream() override; // a program still running is stopped
    TArchiveMemberStream(const TArchiveMemberStream&) = delete;
    TArchiveMemberStream& operator=(const TArchiveMemberStream&) = delete;

    bool isSequential() const override { return true; }
    qint64 Size() const { return m_size; }
    qint64 Read() const { return m_read; }

    // After the listed size was read: no byte more comes, and the program ended well (the archive
    // checked the member whole). True only then.
    bool Finish();
    // Stops the program where it is (the rest of the member is not wanted).
    void Abandon();
    TFailure Failure() const { return m_failure; }
    // What the program said on its error output (for the log; never the password).
    QString Output() const { return QString::fromUtf8(m_errors); }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    // Waits for bytes of the member (the error output read meanwhile): bytes read, 0 at its end,
    // -1 on a failure of the pipe.
    qint64 pull(char* data, qint64 maxSize);
    void fail(TFailure why);
    // Waits for the program to end; true when it ended with code 0.
    bool reap(bool kill);
    void drainErrors(bool wait);

    const qint64 m_size;
    const bool m_known; // the archive listed the size
    const std::function<bool(qint64)> m_watch;
    qint64 m_read = 0;
    pid_t m_pid = -1;
    int m_out = -1;
    int m_err = -1;
    bool m_finished = false; // the member came out whole
    TFailure m_failure = None;
    QByteArray m_errors;
};

} // namespace vc::service
