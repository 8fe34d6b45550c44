#include "core/files/AtomicWrite.h"

#include "core/hooks/MessageDialog.h"
#include "core/log/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vc {

namespace {

QMutex& failuresMutex() {
    static QMutex m;
    return m;
}

QSet<QString>& reportedFailures() {
    static QSet<QString> files;
    return files;
}

QString canonicalKey(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

bool fail(const QString& path, int osError, QString* error) {
    if (error)
        *error = QCoreApplication::translate("vc::IniFile", "Не вдалося записати файл \"%1\": %2")
                     .arg(QDir::toNativeSeparators(path), FileErrorReason(osError));
    return false;
}

} // namespace

QString FileErrorReason(int osError) {
    switch (osError) {
    case ENOSPC:
        return QCoreApplication::translate("vc::IniFile", "на диску немає вільного місця");
    case EDQUOT:
        return QCoreApplication::translate("vc::IniFile", "вичерпано дискову квоту користувача");
    case EFBIG:
        return QCoreApplication::translate("vc::IniFile", "файл перевищує дозволений розмір");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("vc::IniFile", "немає прав на запис у папку або файл");
    case EROFS:
        return QCoreApplication::translate("vc::IniFile", "диск доступний лише для читання");
    case EIO:
        return QCoreApplication::translate("vc::IniFile", "помилка введення-виведення диска");
    default:
        return QCoreApplication::translate("vc::IniFile", "помилка системи %1 (%2)")
            .arg(osError)
            .arg(QString::fromLocal8Bit(std::strerror(osError)));
    }
}

int SpaceErrorOfText(const QString& text) {
    for (const int code : {ENOSPC, EDQUOT, EFBIG}) {
        const QString system = qt_error_string(code);
        if (!system.isEmpty() && text.contains(system, Qt::CaseInsensitive))
            return code;
        if (text.contains(FileErrorReason(code)))
            return code;
    }
    return 0;
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    const QFileInfo target(path);
    const QByteArray finalName = QFile::encodeName(target.absoluteFilePath());
    QByteArray temp = QFile::encodeName(target.absolutePath() + QStringLiteral("/.") + target.fileName()) + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return fail(path, errno, error);
    auto abandon = [&](int osError) {
        ::close(fd);
        ::unlink(temp.constData());
        return fail(path, osError, error);
    };

    // The new file gets the old one's permissions, or the usual ones of a new file.
    struct stat old {};
    mode_t mode;
    if (::stat(finalName.constData(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0)
        return abandon(errno);

    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return abandon(errno);
        }
        if (n == 0)
            return abandon(ENOSPC);
        p += n;
        left -= n;
    }
    if (::fsync(fd) != 0)
        return abandon(errno);
    struct stat written {};
    if (::fstat(fd, &written) != 0)
        return abandon(errno);
    if (written.st_size != bytes.size())
        return abandon(ENOSPC);
    if (::close(fd) != 0) {
        const int e = errno;
        ::unlink(temp.constData());
        return fail(path, e, error);
    }
    if (::rename(temp.constData(), finalName.constData()) != 0) {
        const int e = errno;
        ::unlink(temp.constData());
        return fail(path, e, error);
    }
    // The new name itself reaches the disk with its folder.
    const int dir = ::open(QFile::encodeName(target.absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

void ReportFileWriteFailure(const QString& path, const QString& message) {
    WriteLog(message);
    {
        QMutexLocker lock(&failuresMutex());
        if (reportedFailures().contains(canonicalKey(path)))
            return;
        reportedFailures().insert(canonicalKey(path));
    }
    ShowError(message + QStringLiteral("\r\n") +
              QCoreApplication::translate(
                  "vc::IniFile",
                  "Попередній вміст файла збережено без змін; останні зміни налаштувань не записано."));
}

void ForgetFileWriteFailure(const QString& path) {
    QMutexLocker lock(&failuresMutex());
    reportedFailures().remove(canonicalKey(path));
}

} // namespace vc
