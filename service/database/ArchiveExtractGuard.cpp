// The free space of a disk, a size as the messages give it, and the watch over what one extraction
// writes.

#include "service/database/Archive.h"
#include "service/database/ArchivePrivate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStorageInfo>

#include <sys/statvfs.h>

#include <algorithm>
#include <limits>

namespace vc::service {

qint64 FreeDiskSpace(const QString& path)
{
    const QStorageInfo info(path);
    if (info.isValid() && info.bytesAvailable() >= 0)
        return info.bytesAvailable();
    // without the mount table (a chroot): the file system's own count
    struct statvfs fs {};
    if (::statvfs(QFile::encodeName(path).constData(), &fs) == 0 && fs.f_frsize > 0)
        return qint64(fs.f_bavail) * qint64(fs.f_frsize);
    return -1;
}

QString ArchiveSizeText(qint64 bytes)
{
    constexpr qint64 kb = 1024, mb = kb * 1024, gb = mb * 1024;
    if (bytes < mb)
        return QCoreApplication::translate("vc::service::TArchive", "%1 КБ").arg((bytes + kb - 1) / kb);
    if (bytes < gb)
        return QCoreApplication::translate("vc::service::TArchive", "%1 МБ").arg((bytes + mb - 1) / mb);
    return QCoreApplication::translate("vc::service::TArchive", "%1 ГБ").arg(QLocale(QLocale::Ukrainian).toString(double(bytes) / double(gb), 'f', 1));
}

TExtractGuard::TExtractGuard(const QString& folder, const QStringList& members, const QHash<QString, qint64>& listed, qint64 budget, qint64 reserve)
    : m_folder(folder), m_members(members), m_listed(listed), m_reserve(std::max<qint64>(0, reserve))
{
    if (budget >= 0) {
        m_budget = budget;
    } else {
        const qint64 free = FreeDiskSpace(folder);
        m_budget = free >= 0 ? std::max<qint64>(0, free - m_reserve) : -1;
    }
    for (const QString& m : std::as_const(m_members)) {
        const QFileInfo fi(path(m));
        if (fi.exists() || fi.isSymLink())
            m_before.insert(m, {fi.size(), fi.lastModified()});
    }
    m_diskClock.start();
}

TExtractGuard::TExtractGuard(const QHash<QString, qint64>& listed) : m_listed(listed), m_reserve(0), m_disk(false) {}

bool TExtractGuard::CheckListed()
{
    qint64 total = 0;
    for (const QString& m : std::as_const(m_members))
        total = add(total, std::max<qint64>(0, m_listed.value(m, -1)));
    if (m_budget >= 0 && total > m_budget)
        return breach(TArchive::errNoSpace,
                      QCoreApplication::translate("vc::service::TArchive",
                                                  "Для розпакування архіву потрібно %1 вільного місця на диску папки %2, а можна зайняти %3")
                          .arg(ArchiveSizeText(total), QDir::toNativeSeparators(m_folder), ArchiveSizeText(m_budget)));
    return true;
}

bool TExtractGuard::Poll(bool diskNow)
{
    std::lock_guard<std::mutex> l(m_mutex);
    if (m_code != TArchive::errNone)
        return false;
    for (const QString& m : std::as_const(m_members)) {
        const QFileInfo fi(path(m));
        if (fi.isSymLink() || !fi.exists() || untouched(m, fi))
            continue;
        if (!note(m, fi.size()))
            return false;
    }
    return checkDisk(diskNow);
}

bool TExtractGuard::Written(const QString& member, qint64 size)
{
    std::lock_guard<std::mutex> l(m_mutex);
    return m_code == TArchive::errNone && note(member, size) && checkDisk(false);
}

bool TExtractGuard::DiskNow()
{
    std::lock_guard<std::mutex> l(m_mutex);
    return m_code == TArchive::errNone && checkDisk(true);
}

void TExtractGuard::RemoveWritten()
{
    for (const QString& m : std::as_const(m_members)) {
        const QFileInfo fi(path(m));
        if ((fi.exists() || fi.isSymLink()) && !untouched(m, fi))
            QFile::remove(fi.filePath());
    }
}

int TExtractGuard::Code() const
{
    std::lock_guard<std::mutex> l(m_mutex);
    return m_code;
}

QString TExtractGuard::Detail() const
{
    std::lock_guard<std::mutex> l(m_mutex);
    return m_detail;
}

QString TExtractGuard::path(const QString& member) const { return QDir(m_folder).filePath(member); }

qint64 TExtractGuard::add(qint64 a, qint64 b) { return b > std::numeric_limits<qint64>::max() - a ? std::numeric_limits<qint64>::max() : a + b; }

bool TExtractGuard::untouched(const QString& member, const QFileInfo& fi) const
{
    const auto it = m_before.constFind(member);
    return it != m_before.cend() && it->first == fi.size() && it->second == fi.lastModified();
}

bool TExtractGuard::breach(int code, const QString& detail)
{
    if (m_code == TArchive::errNone) {
        m_code = code;
        m_detail = detail;
    }
    return false;
}

bool TExtractGuard::note(const QString& member, qint64 size)
{
    const qint64 listed = m_listed.value(member, -1);
    if (listed >= 0 && size > listed)
        return breach(TArchive::errMemberSize,
                      QCoreApplication::translate("vc::service::TArchive",
                                                  "Файл \"%1\" архіву розпаковується більшим, ніж указано в архіві (%2): архів пошкоджений")
                          .arg(member, ArchiveSizeText(listed)));
    qint64& known = m_written[member];
    m_total += size - known;
    known = size;
    if (m_budget >= 0 && m_total > m_budget)
        return breach(TArchive::errNoSpace,
                      QCoreApplication::translate("vc::service::TArchive",
                                                  "Розпаковане з архіву перевищило %1, які можна зайняти на диску папки %2")
                          .arg(ArchiveSizeText(m_budget), QDir::toNativeSeparators(m_folder)));
    return true;
}

bool TExtractGuard::checkDisk(bool now)
{
    if (!m_disk)
        return true;
    if (!now && m_diskClock.elapsed() < 200)
        return true;
    m_diskClock.restart();
    const qint64 free = FreeDiskSpace(m_folder);
    if (free >= 0 && free < m_reserve)
        return breach(TArchive::errNoSpace,
                      QCoreApplication::translate("vc::service::TArchive", "На диску папки %1 залишилось лише %2 вільного місця")
                          .arg(QDir::toNativeSeparators(m_folder), ArchiveSizeText(free)));
    return true;
}

} // namespace vc::service
