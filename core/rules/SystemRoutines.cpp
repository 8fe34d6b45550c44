#include "core/rules/SystemRoutines.h"

#include "core/files/AtomicWrite.h"
#include "core/log/Log.h"
#include "core/rules/WaitWindow.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <limits>
#include <optional>

namespace vc {

namespace {

std::function<bool()> g_spreadsheetAvailable;

// the wait window's caller number of a file copy
constexpr quint8 kCopyWaitTag = 13;

// The gauge of a copy: its range and the step per block.
struct CopyGauge {
    qint64 blocks = 0;
    int max = 0;
    int step = 1;
};

CopyGauge gaugeFor(qint64 size) {
    CopyGauge g;
    g.blocks = (size + CopyBlockSize - 1) / CopyBlockSize;
    constexpr qint64 int32Max = std::numeric_limits<qint32>::max();
    if (g.blocks + 10 <= int32Max) {
        g.max = int(g.blocks + 10);
        g.step = 1;
    } else {
        g.max = int(int32Max);
        g.step = int(int32Max / g.blocks);
    }
    return g;
}

} // namespace

bool CopyFileWithProgress(const QString& source, const QString& target, int* osError) {
    if (osError)
        *osError = 0;
    IWaitWindow* wait = IsUpdateProgressShowing() ? nullptr : WaitWindow();
    // the copy's hold: a copy made inside longer work leaves that work's window up
    std::optional<WaitWindowScope> hold;
    QFile in(source);
    // The copy is written beside the target under a name of its own and takes the target's name
    // only when it is complete on the disk: a failure (a full disk, a broken read) leaves the
    // old target as it was, never a short or missing file.
    const QFileInfo targetInfo(target);
    const QString partial = targetInfo.absolutePath() + QStringLiteral("/.") + targetInfo.fileName() +
                            QStringLiteral(".%1.part").arg(QCoreApplication::applicationPid());
    QFile out(partial);
    bool ok = false;
    bool partialMade = false;
    // the system's reason of a refused write (a full disk, a quota), for the caller to tell
    const auto writeFailed = [&](int error) {
        if (osError) {
            const int told = SpaceErrorOfText(out.errorString());
            *osError = told ? told : error;
        }
        return std::runtime_error("write error");
    };
    try {
        if (wait) {
            hold.emplace(kCopyWaitTag);
            wait->setCaption(QStringLiteral("Зачекайте, будь ласка. Відбувається копіювання"));
            wait->setProgressCount(1);
        }
        if (!in.open(QIODevice::ReadOnly))
            throw std::runtime_error("source cannot be read");
        const qint64 size = in.size();
        if (size <= 0)
            throw std::runtime_error("Sourse file zero");
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            if (osError)
                *osError = errno;
            throw std::runtime_error("target cannot be created");
        }
        partialMade = true;
        const CopyGauge gauge = gaugeFor(size);
        if (wait)
            wait->setProgressParams(1, 0, gauge.max);
        // large reads, the gauge advanced by the blocks each one holds
        constexpr qint64 blocksPerRead = 4096;
        QByteArray buffer;
        for (;;) {
            buffer = in.read(CopyBlockSize * blocksPerRead);
            if (buffer.isEmpty()) {
                if (in.error() != QFileDevice::NoError)
                    throw std::runtime_error("read error");
                break;
            }
            if (out.write(buffer) != buffer.size())
                throw writeFailed(errno);
            if (wait) {
                const qint64 blocks = (buffer.size() + CopyBlockSize - 1) / CopyBlockSize;
                wait->incProgress(1, int(qMin<qint64>(blocks * gauge.step, std::numeric_limits<qint32>::max())));
            }
        }
        if (!out.flush())
            throw writeFailed(errno);
        if (::fsync(out.handle()) != 0)
            throw writeFailed(errno);
        if (out.size() != size)
            throw std::runtime_error("short copy");
        out.setFileTime(QFileInfo(source).lastModified(), QFileDevice::FileModificationTime);
        out.close();
        in.close();
        if (targetInfo.exists())
            out.setPermissions(QFile::permissions(target));
        if (::rename(QFile::encodeName(partial).constData(), QFile::encodeName(target).constData()) != 0)
            throw std::runtime_error("the copy cannot take the target's name");
        partialMade = false;
        if (wait && gauge.step == 1)
            wait->incProgress(1, 10);
        ok = true;
    } catch (const std::exception& e) {
        WriteLog(QStringLiteral("CopyFileWithProgress: ") + QString::fromUtf8(e.what()));
        in.close();
        out.close();
        if (partialMade)
            QFile::remove(partial);
    }
    if (wait) {
        hold.reset();
        wait->setCaption(QString());
    }
    return ok;
}

bool RemoveDirectoryTree(const QString& folder) {
    QDir dir(folder);
    if (dir.exists())
        dir.removeRecursively();
    return !QFileInfo::exists(folder);
}

bool CanOpenExclusive(const QString& fileName) {
    const QByteArray path = QFile::encodeName(fileName);
    const int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    // the engine holds its database files under flock(); so does any other copy of the program
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (free)
        ::flock(fd, LOCK_UN);
    ::close(fd);
    return free;
}

bool IsShiftDown() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
           QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

bool IsCtrlDown() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
           QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

void SetSpreadsheetAvailableQuery(std::function<bool()> query) { g_spreadsheetAvailable = std::move(query); }

bool HasSpreadsheetAvailableQuery() { return bool(g_spreadsheetAvailable); }

bool IsExcelInstalled() { return g_spreadsheetAvailable && g_spreadsheetAvailable(); }

} // namespace vc
