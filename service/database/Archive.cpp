// The archive object itself: its two private temporary folders, the texts of its error codes, the
// names a member may have, and the wait window its long steps show.

#include "service/database/Archive.h"
#include "service/database/ArchivePrivate.h"

#include "core/files/WorkFolder.h"
#include "core/log/Log.h"
#include "core/rules/SystemRoutines.h"
#include "core/rules/WaitWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutexLocker>
#include <QTemporaryDir>

namespace vc::service {

namespace {

// A private folder under `base`, kept until removed by the owner; empty when it cannot be made.
QString makePrivateFolder(const QString& base, const QString& pattern)
{
    QTemporaryDir dir(QDir(base).filePath(pattern));
    if (!dir.isValid())
        return {};
    dir.setAutoRemove(false);
    return QDir::cleanPath(dir.path());
}

// the wait window's caller number of the archive's steps
constexpr quint8 kArchiveWaitTag = 12;

} // namespace

TArchive::TArchive(bool isForExtract) : m_isForExtract(isForExtract)
{
    WriteDebugLog(QStringLiteral("TArchive.Create"));
    CreateTempDirectory();
    if (IWaitWindow* w = WaitWindow(); w && !IsUpdateProgressShowing()) {
        w->setProgressCount(2);
        w->setCaption(isForExtract ? QCoreApplication::translate("vc::service::TArchive", "Зачекайте, будь ласка. Відбувається розархівування.")
                                   : QCoreApplication::translate("vc::service::TArchive", "Зачекайте, будь ласка. Відбувається архівація."));
    }
}

TArchive::~TArchive()
{
    WriteDebugLog(QStringLiteral("TArchive.Free"));
    m_background.reset(); // runs still unpacking end before the folders go
    m_writer.reset(); // an unfinished archive: its threads stop before the folders go
    closeWait();
    ClearTempDirectory();
    if (IWaitWindow* w = WaitWindow(); w && !IsUpdateProgressShowing()) {
        w->setProgressCount(1);
        w->setCaption(QString());
    }
}

QString TArchive::ErrorText(int code)
{
    switch (code) {
    case errNone: return QCoreApplication::translate("vc::service::TArchive", "Помилок не виявлено");
    case errTempDirCreate: return QCoreApplication::translate("vc::service::TArchive", "Помилка під час створення тимчасової папки!");
    case errTempDirDelete: return QCoreApplication::translate("vc::service::TArchive", "Помилка пiд час видалення тимчасової папки");
    case errMemberMissing: return QCoreApplication::translate("vc::service::TArchive", "Некоректний формат архіву, відсутній необхідний файл");
    case errNoArchiveName: return QCoreApplication::translate("vc::service::TArchive", "Невказане ім'я архіву");
    case errArchiveNotFound: return QCoreApplication::translate("vc::service::TArchive", "Архів не знайдений");
    case errArchiveDamaged: return QCoreApplication::translate("vc::service::TArchive", "Архів пошкоджений");
    case errUnknownType: return QCoreApplication::translate("vc::service::TArchive", "Невідомий тип архіву");
    case errList: return QCoreApplication::translate("vc::service::TArchive", "Помилка під час перегляду архіву");
    case errExtract: return QCoreApplication::translate("vc::service::TArchive", "Помилка під час розархівування");
    case errCreate: return QCoreApplication::translate("vc::service::TArchive", "Помилка під час створення архіву");
    case errNo7Zip: return QCoreApplication::translate("vc::service::TArchive", "Відсутня програма архівації: 7zz");
    case errNoRarReader: return QCoreApplication::translate("vc::service::TArchive", "Відсутня бібліотека читання архівів RAR");
    case errNoSpace: return QCoreApplication::translate("vc::service::TArchive", "Недостатньо вільного місця на диску для розпакування архіву");
    case errMemberSize: return QCoreApplication::translate("vc::service::TArchive", "Файл архіву розпаковується більшим, ніж указано в архіві: архів пошкоджений");
    default: return {};
    }
}

QString TArchive::GetError() const { return ErrorText(ErrorCode); }

bool TArchive::IsSafeMemberName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')))
        return false;
    if (name.size() > 1 && name.at(1) == QLatin1Char(':')) // "C:..."
        return false;
    const QStringList parts = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    for (const QString& p : parts)
        if (p == QLatin1String(".."))
            return false;
    return true;
}

void TArchive::CreateTempDirectory()
{
    WriteDebugLog(QStringLiteral("TArchive.CreateTempDirectory"));
    if (!TempDirectory.isEmpty())
        ClearTempDirectory();
    FileList.clear();
    FileSizes.clear();
    FileLinks.clear();
    m_paramsSet = m_listed = m_listFailed = false;
    ErrorCode = errNone;
    VolumSize = 0;
    const QString base = tmpFolder();
    if (!QDir().mkpath(base)) {
        ErrorCode = errTempDirCreate;
        TempDirectory = base;
        FileDirectory = TempDirectory;
        return;
    }
    TempDirectorySecondary = makePrivateFolder(base, QStringLiteral("arc-XXXXXX_1"));
    TempDirectory = makePrivateFolder(base, QStringLiteral("arc-XXXXXX"));
    if (TempDirectorySecondary.isEmpty() || TempDirectory.isEmpty()) {
        ErrorCode = errTempDirCreate;
        if (TempDirectory.isEmpty())
            TempDirectory = base;
    }
    FileDirectory = TempDirectory;
}

void TArchive::ClearTempDirectory()
{
    const QString base = QDir::cleanPath(tmpFolder());
    bool ok = true;
    for (const QString& dir : {TempDirectory, TempDirectorySecondary})
        if (!dir.isEmpty() && QDir::cleanPath(dir) != base) // never the shared "tmp" itself
            ok = RemoveDirectoryTree(dir) && ok;
    if (!ok) {
        WriteDebugLog(QStringLiteral("Error: Can't DeleteFile directory '") + TempDirectory + QLatin1Char('\''));
        ErrorCode = errTempDirDelete;
    }
}

QString TArchive::ErrorDetail() const
{
    QMutexLocker lock(&m_detailMutex);
    return m_errorDetail;
}

void TArchive::showWait(int gauges)
{
    IWaitWindow* w = WaitWindow();
    if (!w || IsUpdateProgressShowing())
        return;
    if (!m_wait)
        m_wait = std::make_unique<WaitWindowScope>(kArchiveWaitTag);
    w->setProgressCount(gauges);
    m_waitShown = true;
}

void TArchive::closeWait()
{
    m_wait.reset();
    m_waitShown = false;
}

} // namespace vc::service
