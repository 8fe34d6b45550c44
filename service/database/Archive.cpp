#include "service/database/Archive.h"
#include "service/database/SevenZipWriter.h"

#include "core/files/WorkFolder.h"
#include "core/log/Log.h"
#include "core/rules/SystemRoutines.h"
#include "core/rules/WaitWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <archive.h>
#include <archive_entry.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <numeric>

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

QString upperCased(const QString& s) { return QLocale().toUpper(s); }

// The libarchive reader of one RAR file, freed with its owner.
struct RarReader {
    archive* a = nullptr;
    explicit RarReader(const QString& path)
    {
        a = archive_read_new();
        archive_read_support_format_rar(a);
        archive_read_support_format_rar5(a);
        if (archive_read_open_filename(a, QFile::encodeName(path).constData(), 64 * 1024) != ARCHIVE_OK) {
            WriteDebugLog(QStringLiteral("UnRar Err:") + QString::fromLocal8Bit(archive_error_string(a)));
            archive_read_free(a);
            a = nullptr;
        }
    }
    ~RarReader()
    {
        if (a)
            archive_read_free(a);
    }
    QString error() const { return a ? QString::fromLocal8Bit(archive_error_string(a)) : QString(); }
};

QString entryName(archive_entry* e)
{
    if (const char* utf8 = archive_entry_pathname_utf8(e))
        return QString::fromUtf8(utf8);
    return QString::fromLocal8Bit(archive_entry_pathname(e));
}

} // namespace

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

// What one extraction may write: each member no more than the archive lists for it, all of them
// together within the budget, and the disk never below the reserve. The runs of the 7-Zip program
// are watched by the sizes of their files as they grow, the RAR reader by the bytes it writes; on
// a breach the caller stops the extraction and the guard removes what it wrote. A file that was
// in the folder before and has not been touched since is neither counted nor removed.
class TExtractGuard {
public:
    TExtractGuard(const QString& folder, const QStringList& members, const QHash<QString, qint64>& listed, qint64 budget, qint64 reserve)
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

    // Before anything is written: the listed sizes against the budget.
    bool CheckListed()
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

    // While the runs of the 7-Zip program write: every member's file as it is now, and the disk
    // (a few times a second, or now).
    bool Poll(bool diskNow = false)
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

    // The RAR reader: `size` bytes of the member written so far.
    bool Written(const QString& member, qint64 size)
    {
        std::lock_guard<std::mutex> l(m_mutex);
        return m_code == TArchive::errNone && note(member, size) && checkDisk(false);
    }

    // Once everything is out: the disk, asked now.
    bool DiskNow()
    {
        std::lock_guard<std::mutex> l(m_mutex);
        return m_code == TArchive::errNone && checkDisk(true);
    }

    // Removes what this extraction wrote (after its runs are stopped).
    void RemoveWritten()
    {
        for (const QString& m : std::as_const(m_members)) {
            const QFileInfo fi(path(m));
            if ((fi.exists() || fi.isSymLink()) && !untouched(m, fi))
                QFile::remove(fi.filePath());
        }
    }

    int Code() const
    {
        std::lock_guard<std::mutex> l(m_mutex);
        return m_code;
    }
    QString Detail() const
    {
        std::lock_guard<std::mutex> l(m_mutex);
        return m_detail;
    }

private:
    QString path(const QString& member) const { return QDir(m_folder).filePath(member); }
    static qint64 add(qint64 a, qint64 b) { return b > std::numeric_limits<qint64>::max() - a ? std::numeric_limits<qint64>::max() : a + b; }
    bool untouched(const QString& member, const QFileInfo& fi) const
    {
        const auto it = m_before.constFind(member);
        return it != m_before.cend() && it->first == fi.size() && it->second == fi.lastModified();
    }
    bool breach(int code, const QString& detail)
    {
        if (m_code == TArchive::errNone) {
            m_code = code;
            m_detail = detail;
        }
        return false;
    }
    // One member's size now: within its listed size, and all of them within the budget.
    bool note(const QString& member, qint64 size)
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
    // The disk's free space (asked a few times a second): never below the reserve.
    bool checkDisk(bool now)
    {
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

    const QString m_folder;
    const QStringList m_members;
    const QHash<QString, qint64> m_listed;
    const qint64 m_reserve;
    qint64 m_budget = -1;
    QHash<QString, QPair<qint64, QDateTime>> m_before;
    QHash<QString, qint64> m_written;
    qint64 m_total = 0;
    QElapsedTimer m_diskClock;
    mutable std::mutex m_mutex;
    int m_code = TArchive::errNone;
    QString m_detail;
};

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

namespace {

// Starts the 7-Zip program; the password (when not null) goes to its standard input, which it
// reads only when it needs one. Null, with the reason in *error, when it cannot be started.
std::unique_ptr<QProcess> startSevenZip(const QStringList& args, const QString& password, const QString& workDir, QString* error)
{
    auto p = std::make_unique<QProcess>();
    p->setProgram(TArchive::SevenZipProgram());
    p->setArguments(args);
    if (!workDir.isEmpty())
        p->setWorkingDirectory(workDir);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8")); // member names and the password in UTF-8
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::MergedChannels);
    p->start();
    if (!p->waitForStarted(-1)) {
        if (error)
            *error = p->errorString();
        return {};
    }
    if (!password.isNull()) {
        p->write(password.toUtf8() + '\n');
        p->waitForBytesWritten(-1);
    }
    p->closeWriteChannel();
    return p;
}

} // namespace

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
                       const QHash<QString, qint64>& sizes, int runs, std::shared_ptr<TExtractGuard> guard)
        : m_args(args), m_password(password), m_folder(folder), m_groups(std::move(groups)), m_sizes(sizes), m_runs(std::max(1, runs)),
          m_guard(std::move(guard))
    {
        for (int g = 0; g < m_groups.size(); ++g) {
            m_queue << g;
            for (const QString& m : std::as_const(m_groups.at(g).members))
                m_groupOf.insert(m, g);
        }
        // the largest first: the whole comes out soonest when nothing is asked for
        std::stable_sort(m_queue.begin(), m_queue.end(), [&](int a, int b) { return m_groups.at(a).size > m_groups.at(b).size; });
        m_thread.reset(QThread::create([this] { run(); }));
        m_thread->start();
    }

    ~TBackgroundExtract()
    {
        {
            std::lock_guard<std::mutex> l(m_mutex);
            m_stop = true;
        }
        m_thread->wait();
    }

    // Waits at most `ms` for the member (moving it forward when it has not begun): true in
    // *ended when its run is over, and then whether it is out whole.
    bool Wait(const QString& member, int ms, bool* ended)
    {
        std::unique_lock<std::mutex> l(m_mutex);
        const int g = m_groupOf.value(member, -1);
        *ended = true;
        if (g < 0)
            return false;
        if (m_groups.at(g).state == Group::Waiting && m_queue.removeOne(g))
            m_queue.prepend(g);
        *ended = m_changed.wait_for(l, std::chrono::milliseconds(ms),
                                    [&] { return m_groups.at(g).state == Group::Done || m_groups.at(g).state == Group::Failed; });
        return m_groups.at(g).state == Group::Done;
    }

    void Prefer(const QStringList& members)
    {
        std::lock_guard<std::mutex> l(m_mutex);
        QList<int> first;
        for (const QString& m : members) {
            const int g = m_groupOf.value(m, -1);
            if (g >= 0 && m_queue.contains(g) && !first.contains(g))
                first << g;
        }
        for (int g : std::as_const(m_queue))
            if (!first.contains(g))
                first << g;
        m_queue = first;
    }

    // The watch over what the runs write (its code and account once it stopped them).
    const TExtractGuard& Guard() const { return *m_guard; }

    // What the failed runs printed (for the log).
    QString Output()
    {
        std::lock_guard<std::mutex> l(m_mutex);
        return m_output;
    }

private:
    struct Run {
        int group;
        std::unique_ptr<QProcess> process;
        QByteArray output;
    };

    // Every member of the group out as listed: a plain file (no link) of its size.
    bool whole(const Group& g) const
    {
        for (const QString& m : g.members) {
            const QFileInfo fi(QDir(m_folder).filePath(m));
            const qint64 listed = m_sizes.value(m, -1);
            if (fi.isSymLink() || !fi.isFile() || (listed >= 0 && fi.size() != listed))
                return false;
        }
        return true;
    }

    void finish(Run& r, bool ok)
    {
        {
            std::lock_guard<std::mutex> l(m_mutex);
            m_groups[r.group].state = ok ? Group::Done : Group::Failed;
            if (!ok)
                m_output += QString::fromUtf8(r.output);
        }
        m_changed.notify_all();
    }

    void run()
    {
        std::vector<Run> running;
        bool tripped = false;
        for (;;) {
            std::vector<int> starting;
            {
                std::lock_guard<std::mutex> l(m_mutex);
                if (m_stop)
                    break;
                while (int(running.size() + starting.size()) < m_runs && !m_queue.isEmpty()) {
                    starting.push_back(m_queue.takeFirst());
                    m_groups[starting.back()].state = Group::Running;
                }
                if (running.empty() && starting.empty())
                    break;
            }
            for (int g : starting) {
                Run r{g, startSevenZip(m_args + m_groups.at(g).members, m_password, {}, nullptr), {}};
                if (!r.process)
                    finish(r, false);
                else
                    running.push_back(std::move(r));
            }
            for (auto it = running.begin(); it != running.end();) {
                QProcess& p = *it->process;
                const bool ended = p.state() == QProcess::NotRunning || p.waitForFinished(25);
                it->output += p.readAll();
                if (!ended) {
                    ++it;
                    continue;
                }
                bool ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
                Group copy;
                {
                    std::lock_guard<std::mutex> l(m_mutex);
                    copy = m_groups.at(it->group);
                }
                ok = ok && whole(copy);
                // a run's members count as out only while the guard holds
                if (!m_guard->Poll(true)) {
                    tripped = true;
                    break;
                }
                finish(*it, ok);
                it = running.erase(it);
            }
            if (tripped) {
                WriteLog(QStringLiteral("TArchive: extraction stopped: ") + m_guard->Detail());
                break;
            }
            // a member grown past its listed size, more than the budget, a disk running out:
            // every run stops at once and what came out goes
            if (!m_guard->Poll()) {
                WriteLog(QStringLiteral("TArchive: extraction stopped: ") + m_guard->Detail());
                tripped = true;
                break;
            }
        }
        // stopped: the runs still going end here, and whoever waits hears of it
        for (Run& r : running) {
            r.process->kill();
            r.process->waitForFinished(-1);
        }
        if (tripped)
            m_guard->RemoveWritten();
        {
            std::lock_guard<std::mutex> l(m_mutex);
            if (tripped)
                for (Group& g : m_groups)
                    g.state = Group::Failed;
        }
        {
            std::lock_guard<std::mutex> l(m_mutex);
            for (Group& g : m_groups)
                if (g.state != Group::Done)
                    g.state = Group::Failed;
        }
        m_changed.notify_all();
    }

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

QString TArchive::SevenZipProgram() { return QStandardPaths::findExecutable(QStringLiteral("7zz")); }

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

bool TArchive::SetType()
{
    WriteDebugLog(QStringLiteral("TArchive.SetType"));
    if (m_isForExtract && !QFileInfo::exists(ArchiveName)) {
        ErrorCode = errArchiveNotFound;
    } else {
        const QString ext = QFileInfo(ArchiveName).suffix().toUpper();
        if (ext == QLatin1String("RAR")) {
            m_kind = TKind::Rar;
            if (!m_isForExtract)
                ErrorCode = errUnknownType; // RAR archives are only read
        } else if (ext == QLatin1String("7Z") || ext == QLatin1String("001")) {
            m_kind = TKind::SevenZip;
            if (SevenZipProgram().isEmpty())
                ErrorCode = errNo7Zip;
        } else {
            m_kind = TKind::Unknown;
            ErrorCode = errUnknownType;
        }
    }
    WriteDebugLog(QStringLiteral("TArchive.SetType result: ") + GetError());
    return ErrorCode == errNone;
}

bool TArchive::SetArchiveParams()
{
    WriteDebugLog(QStringLiteral("TArchive.SetArchiveParams"));
    if (m_paramsSet) {
        WriteDebugLog(QStringLiteral("TArchive.SetArchiveParams already... exit"));
        return true;
    }
    if (!SetType())
        return false;
    bool ok = true;
    if (m_isForExtract) {
        // the whole archive is read once: a wrong password or damage shows here
        ok = m_kind == TKind::SevenZip ? testSevenZip() : true;
        if (m_kind == TKind::Rar) {
            RarReader r(ArchiveName);
            archive_entry* e = nullptr;
            ok = r.a != nullptr;
            char buf[64 * 1024];
            while (ok) {
                const int rc = archive_read_next_header(r.a, &e);
                if (rc == ARCHIVE_EOF)
                    break;
                if (rc != ARCHIVE_OK) {
                    ok = false;
                    break;
                }
                la_ssize_t n = 0;
                while ((n = archive_read_data(r.a, buf, sizeof buf)) > 0) {
                }
                if (n < 0)
                    ok = false;
            }
            if (!ok && r.a)
                WriteDebugLog(QStringLiteral("UnRar Err:") + r.error());
        }
        if (!ok)
            ErrorCode = errArchiveDamaged;
    }
    m_paramsSet = true;
    WriteDebugLog(QStringLiteral("TArchive.SetArchiveParams success"));
    return ok;
}

bool TArchive::testSevenZip()
{
    QStringList args{QStringLiteral("t"), QStringLiteral("-bsp1")};
    if (!TestMember.isEmpty())
        args << QStringLiteral("-ssc-"); // the member's name in any case
    args << QStringLiteral("--") << ArchiveName;
    if (!TestMember.isEmpty())
        args << TestMember;
    return runSevenZip(args, Password);
}

bool TArchive::ListArchive()
{
    WriteDebugLog(QStringLiteral("TArchive.ListArchive"));
    if (m_listed) {
        WriteDebugLog(QStringLiteral("TArchive.ListArchive already... exit"));
        return !m_listFailed;
    }
    if (!SetArchiveParams())
        return false;
    FileList.clear();
    FileSizes.clear();
    FileLinks.clear();
    const bool ok = m_kind == TKind::SevenZip ? listSevenZip() : listRar();
    if (!ok && ErrorCode == errNone)
        ErrorCode = errList;
    m_listed = true;
    m_listFailed = !ok;
    WriteDebugLog(QStringLiteral("TArchive.ListArchive result: ") + GetError());
    return ok;
}

bool TArchive::listSevenZip()
{
    if (!runSevenZip({QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-ba"), QStringLiteral("--"), ArchiveName},
                     Password)) {
        ErrorCode = errList;
        return false;
    }
    // blocks of "Key = value" lines, one per member
    m_blocks.clear();
    QString path;
    bool folder = false, link = false;
    qint64 size = -1;
    int block = -1;
    const auto flush = [&] {
        if (!path.isEmpty() && !folder) {
            FileList << path;
            FileSizes << size;
            FileLinks << link;
            m_blocks << block;
        }
        path.clear();
        folder = false;
        link = false;
        size = -1;
        block = -1;
    };
    for (const QString& raw : ToolOutput.split(QLatin1Char('\n'))) {
        const QString line = QString(raw).remove(QLatin1Char('\r'));
        if (line.startsWith(QLatin1String("Path = "))) {
            flush();
            path = line.mid(7);
        } else if (line.startsWith(QLatin1String("Size = "))) {
            bool ok = false;
            size = line.mid(7).toLongLong(&ok);
            if (!ok)
                size = -1;
        } else if (line.startsWith(QLatin1String("Block = "))) {
            bool ok = false;
            block = line.mid(8).toInt(&ok);
            if (!ok)
                block = -1;
        } else if (line == QLatin1String("Folder = +")) {
            folder = true;
        } else if (line.startsWith(QLatin1String("Attributes = "))) {
            // "A -rw-r--r--": the system's attributes, then the Unix mode, "l..." for a link
            folder = folder || line.startsWith(QLatin1String("Attributes = D"));
            link = line.mid(13).section(QLatin1Char(' '), 1, 1).startsWith(QLatin1Char('l'));
        }
    }
    flush();
    return true;
}

bool TArchive::listRar()
{
    RarReader r(ArchiveName);
    if (!r.a)
        return false;
    archive_entry* e = nullptr;
    for (;;) {
        const int rc = archive_read_next_header(r.a, &e);
        if (rc == ARCHIVE_EOF)
            return true;
        if (rc != ARCHIVE_OK) {
            WriteDebugLog(QStringLiteral("UnRar Err:") + r.error());
            return false;
        }
        if (archive_entry_filetype(e) == AE_IFREG) {
            FileList << entryName(e);
            FileSizes << (archive_entry_size_is_set(e) ? qint64(archive_entry_size(e)) : qint64(-1));
            FileLinks << false;
        }
        archive_read_data_skip(r.a);
    }
}

bool TArchive::IsFileExists(const QString& fileName)
{
    WriteDebugLog(QStringLiteral("TArchive.IsFileExists"));
    const bool found = GetFileIndex(fileName) >= 0;
    WriteDebugLog(QStringLiteral("TArchive.IsFileExists result: ") + GetError());
    return found;
}

int TArchive::GetFileIndex(const QString& fileName)
{
    WriteDebugLog(QStringLiteral("TArchive.GetFileIndex of ") + fileName);
    if (!ListArchive())
        return -1;
    int index = -1;
    const QString wanted = upperCased(fileName);
    for (int i = 0; i < FileList.size(); ++i)
        if (upperCased(FileList.at(i)) == wanted)
            index = i;
    if (index < 0)
        ErrorCode = errMemberMissing;
    WriteDebugLog(QStringLiteral("TArchive.GetFileIndex result: ") + GetError());
    return index;
}

bool TArchive::ExtractArchive()
{
    WriteDebugLog(QStringLiteral("TArchive.ExtractArchive"));
    ErrorCode = errNone;
    if (!SetArchiveParams())
        return false;
    bool ok = ListArchive();
    if (ok) {
        for (const QString& name : std::as_const(FileList))
            if (!IsSafeMemberName(name)) {
                WriteLog(QStringLiteral("TArchive: member outside the folder refused: ") + name);
                ok = false;
            }
    }
    if (ok) {
        showWait(FileList.size() == 1 ? 1 : 2);
        ok = m_kind == TKind::SevenZip ? extractSevenZip({}) : extractRar({});
        closeWait();
    }
    if (!ok && ErrorCode != errNoSpace && ErrorCode != errMemberSize)
        ErrorCode = errExtract;
    WriteDebugLog(QStringLiteral("TArchive.ExtractArchive result: ") + GetError());
    return ok;
}

bool TArchive::ExtractFile(const QString& fileName)
{
    WriteDebugLog(QStringLiteral("TArchive.ExtractFile"));
    if (!SetArchiveParams())
        return false;
    const int index = GetFileIndex(fileName);
    bool ok = index >= 0 && IsSafeMemberName(FileList.at(index));
    if (ok) {
        showWait(1);
        ok = m_kind == TKind::SevenZip ? extractSevenZip(FileList.at(index)) : extractRar(FileList.at(index));
        closeWait();
        if (!ok && ErrorCode != errNoSpace && ErrorCode != errMemberSize)
            ErrorCode = errExtract;
    }
    m_listed = false;
    WriteDebugLog(QStringLiteral("TArchive.ExtractFile \"%1\" result: ").arg(fileName) + GetError());
    return ok;
}

bool TArchive::StartExtract()
{
    WriteDebugLog(QStringLiteral("TArchive.StartExtract"));
    m_background.reset();
    ErrorCode = errNone;
    if (!SetArchiveParams() || !ListArchive())
        return false;
    for (const QString& name : std::as_const(FileList))
        if (!IsSafeMemberName(name)) {
            WriteLog(QStringLiteral("TArchive: member outside the folder refused: ") + name);
            ErrorCode = errExtract;
            return false;
        }
    if (m_kind != TKind::SevenZip || !QDir().mkpath(FileDirectory)) {
        ErrorCode = errExtract;
        return false;
    }
    // whole blocks to a run; blocks that are small together share one, so that the program is not
    // started a hundred times over
    QList<TBackgroundExtract::Group> groups;
    QHash<int, int> groupOfBlock;
    QHash<QString, qint64> sizes;
    int small = -1;
    for (int i = 0; i < FileList.size(); ++i) {
        const QString& name = FileList.at(i);
        const qint64 size = std::max<qint64>(0, FileSizes.value(i, -1));
        sizes.insert(name, FileSizes.value(i, -1));
        const int block = m_blocks.value(i, -1);
        int g = block >= 0 ? groupOfBlock.value(block, -1) : -1;
        if (g < 0) {
            // a block not yet met (or a member of none): to the small ones' run while they stay small
            const bool alone = block >= 0 && size >= ExtractTogetherBelow;
            if (!alone && small >= 0 && groups.at(small).size + size < ExtractTogetherBelow) {
                g = small;
            } else {
                groups.append(TBackgroundExtract::Group());
                g = int(groups.size() - 1);
                if (!alone)
                    small = g;
            }
            if (block >= 0)
                groupOfBlock.insert(block, g);
        }
        groups[g].members << name;
        groups[g].size += size;
    }
    std::shared_ptr<TExtractGuard> guard = guardExtraction(FileList);
    if (!guard)
        return false;
    const QStringList args{QStringLiteral("x"), QStringLiteral("-bso0"), QStringLiteral("-bsp0"), QStringLiteral("-y"), QStringLiteral("-spd"),
                           QStringLiteral("-o") + FileDirectory, QStringLiteral("--"), ArchiveName};
    m_background = std::make_unique<TBackgroundExtract>(args, Password, FileDirectory, groups, sizes,
                                                        std::min(4, std::max(1, QThread::idealThreadCount())), std::move(guard));
    return true;
}

bool TArchive::WaitMember(const QString& fileName)
{
    const int index = GetFileIndex(fileName);
    bool out = false;
    if (m_background && index >= 0) {
        // the interface keeps painting while the member comes out
        const bool painting = QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
        for (bool ended = false; !ended;) {
            out = m_background->Wait(FileList.at(index), painting ? 50 : 60000, &ended);
            if (!ended && painting)
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }
    if (!out) {
        ErrorCode = errExtract;
        if (m_background && m_background->Guard().Code() != errNone)
            noteExtractProblem(m_background->Guard());
        else if (m_background)
            WriteDebugLog(QStringLiteral("ExtractArchive ErrorCode: ") + m_background->Output().trimmed().section(QLatin1Char('\n'), -1));
        return false;
    }
    return true;
}

std::unique_ptr<TArchiveMemberStream> TArchive::OpenMember(const QString& fileName)
{
    const int index = GetFileIndex(fileName);
    if (index < 0)
        return {};
    const QString name = FileList.at(index);
    if (m_kind != TKind::SevenZip || !IsSafeMemberName(name) || FileLinks.value(index)) {
        WriteLog(QStringLiteral("TArchive: member not read: ") + name);
        ErrorCode = errExtract;
        return {};
    }
    if (!m_streamGuard) {
        // the first stream: the listed sizes against the budget, and the disk as it is now
        m_streamGuard = guardExtraction(FileList);
        if (!m_streamGuard)
            return {};
        m_streamGuard->DiskNow();
    }
    if (m_streamGuard->Code() != errNone) {
        noteExtractProblem(*m_streamGuard);
        return {};
    }
    const std::shared_ptr<TExtractGuard> guard = m_streamGuard;
    const QStringList args{QStringLiteral("e"),   QStringLiteral("-so"),  QStringLiteral("-bso0"), QStringLiteral("-bsp0"),
                           QStringLiteral("-y"),  QStringLiteral("-spd"), QStringLiteral("--"),    ArchiveName,
                           name};
    auto stream = std::make_unique<TArchiveMemberStream>(SevenZipProgram(), args, Password, FileSizes.value(index, -1),
                                                         [guard, name](qint64 read) { return guard->Written(name, read); });
    if (stream->Failure() != TArchiveMemberStream::None) {
        WriteLog(QStringLiteral("TArchive: the 7-Zip program not started for ") + name);
        ErrorCode = errExtract;
        return {};
    }
    return stream;
}

void TArchive::NoteMemberFailure(const TArchiveMemberStream& stream)
{
    if (m_streamGuard && m_streamGuard->Code() != errNone) {
        noteExtractProblem(*m_streamGuard);
        return;
    }
    ErrorCode = stream.Failure() == TArchiveMemberStream::Long ? errMemberSize : errExtract;
    WriteDebugLog(QStringLiteral("ExtractArchive ErrorCode: ") + stream.Output().trimmed().section(QLatin1Char('\n'), -1));
}

std::shared_ptr<TExtractGuard> TArchive::guardExtraction(const QStringList& members)
{
    {
        QMutexLocker lock(&m_detailMutex);
        m_errorDetail.clear();
    }
    QHash<QString, qint64> listed; // a name listed twice: the larger size (the later one replaces the earlier)
    for (int i = 0; i < FileList.size(); ++i) {
        const qint64 size = FileSizes.value(i, -1);
        const auto it = listed.constFind(FileList.at(i));
        listed.insert(FileList.at(i), it == listed.cend() || (size >= 0 && *it >= 0) ? std::max(size, it == listed.cend() ? size : *it) : -1);
    }
    auto guard = std::make_shared<TExtractGuard>(FileDirectory, members, listed, ExtractBudget, ExtractReserve);
    if (!guard->CheckListed()) {
        noteExtractProblem(*guard);
        return {};
    }
    return guard;
}

void TArchive::noteExtractProblem(const TExtractGuard& guard)
{
    ErrorCode = guard.Code();
    WriteLog(QStringLiteral("TArchive: ") + guard.Detail());
    QMutexLocker lock(&m_detailMutex);
    m_errorDetail = guard.Detail();
}

void TArchive::noteWriterError()
{
    const QString text = m_writer ? m_writer->Error() : QString();
    WriteLog(QStringLiteral("7z error:") + text);
    QMutexLocker lock(&m_detailMutex);
    if (m_errorDetail.isEmpty())
        m_errorDetail = text;
}

QString TArchive::ErrorDetail() const
{
    QMutexLocker lock(&m_detailMutex);
    return m_errorDetail;
}

QString TArchive::BackgroundOutput() const { return m_background ? m_background->Output() : QString(); }

void TArchive::PreferMembers(const QStringList& fileNames)
{
    if (!m_background)
        return;
    QStringList members;
    for (const QString& n : fileNames)
        if (const int index = GetFileIndex(n); index >= 0)
            members << FileList.at(index);
    m_background->Prefer(members);
}

bool TArchive::extractSevenZip(const QString& member)
{
    if (!QDir().mkpath(FileDirectory))
        return false;
    WriteDebugLog(QStringLiteral("Extract"));
    const std::shared_ptr<TExtractGuard> guard = guardExtraction(member.isEmpty() ? FileList : QStringList{member});
    if (!guard)
        return false;
    QStringList args{QStringLiteral("x"), QStringLiteral("-bsp1"), QStringLiteral("-y"), QStringLiteral("-spd"),
                     QStringLiteral("-o") + FileDirectory, QStringLiteral("--"), ArchiveName};
    if (!member.isEmpty())
        args << member;
    // A large archive whose members are packed in blocks of their own is unpacked by several runs
    // at once, each taking whole blocks (a block is read once, by one run). Every run checks what it
    // unpacks; the extraction succeeds only when all of them do.
    if (member.isEmpty() && m_blocks.size() == FileList.size()) {
        QMap<int, QStringList> names;
        QMap<int, qint64> sizes;
        qint64 total = 0;
        bool known = true;
        for (int i = 0; i < FileList.size() && known; ++i) {
            known = m_blocks.at(i) >= 0 && FileSizes.value(i, -1) >= 0;
            names[m_blocks.at(i)] << FileList.at(i);
            sizes[m_blocks.at(i)] += FileSizes.value(i);
            total += FileSizes.value(i);
        }
        const int runs = std::min({4, std::max(1, QThread::idealThreadCount()), int(names.size())});
        if (known && runs > 1 && total >= ParallelExtractFrom) {
            // the largest blocks first, each to the run with the least to do so far
            QList<int> order = names.keys();
            std::sort(order.begin(), order.end(), [&](int a, int b) { return sizes.value(a) > sizes.value(b); });
            QList<qint64> load(runs, 0);
            QList<QStringList> members(runs);
            for (int b : std::as_const(order)) {
                const int r = int(std::min_element(load.begin(), load.end()) - load.begin());
                load[r] += sizes.value(b);
                members[r] << names.value(b);
            }
            QList<QStringList> argLists;
            for (const QStringList& m : std::as_const(members))
                argLists << args + m;
            const bool ok = runSevenZipTogether(argLists, Password, {}, guard.get());
            if (!ok)
                extractFailed(*guard);
            return ok;
        }
    }
    const bool ok = runSevenZipTogether({args}, Password, {}, guard.get());
    if (!ok)
        extractFailed(*guard);
    return ok;
}

void TArchive::extractFailed(TExtractGuard& guard)
{
    if (guard.Code() != errNone) {
        guard.RemoveWritten();
        noteExtractProblem(guard);
    } else {
        WriteDebugLog(QStringLiteral("ExtractArchive ErrorCode: ") + ToolOutput.trimmed().section(QLatin1Char('\n'), -1));
    }
}

bool TArchive::extractRar(const QString& member)
{
    if (!QDir().mkpath(FileDirectory))
        return false;
    int wanted = -1;
    if (!member.isEmpty())
        for (int i = 0; i < FileList.size() && wanted < 0; ++i)
            if (upperCased(FileList.at(i)) == upperCased(member))
                wanted = i;
    const std::shared_ptr<TExtractGuard> guard = guardExtraction(wanted >= 0 ? QStringList{FileList.at(wanted)} : FileList);
    if (!guard)
        return false;
    // the disk is asked once more when everything is out (a small archive is out before the
    // first look at it)
    const bool ok = readRar(member, guard.get()) && guard->DiskNow();
    if (!ok)
        extractFailed(*guard);
    return ok;
}

bool TArchive::readRar(const QString& member, TExtractGuard* guard)
{
    RarReader r(ArchiveName);
    if (!r.a)
        return false;
    archive_entry* e = nullptr;
    const QString wanted = upperCased(member);
    int index = 0;
    const int count = FileList.size();
    for (;;) {
        const int rc = archive_read_next_header(r.a, &e);
        if (rc == ARCHIVE_EOF)
            return true;
        if (rc != ARCHIVE_OK) {
            WriteDebugLog(QStringLiteral("UnRar Err:") + r.error());
            return false;
        }
        const QString name = entryName(e);
        if (archive_entry_filetype(e) != AE_IFREG || (!member.isEmpty() && upperCased(name) != wanted)) {
            archive_read_data_skip(r.a);
            continue;
        }
        if (!IsSafeMemberName(name))
            return false;
        ++index;
        if (IWaitWindow* w = m_waitShown ? WaitWindow() : nullptr; w && count > 0)
            w->setProgress(1, (index * 100 - 100) / count);
        const QString target = QDir(FileDirectory).filePath(name);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QSaveFile out(target);
        if (!out.open(QIODevice::WriteOnly))
            return false;
        char buf[64 * 1024];
        la_ssize_t n = 0;
        qint64 written = 0;
        // the bytes the reader gives are counted against what the archive lists for the member,
        // before they are written
        while ((n = archive_read_data(r.a, buf, sizeof buf)) > 0) {
            written += n;
            if (!guard->Written(name, written) || out.write(buf, n) != n)
                return false;
        }
        if (n < 0) {
            WriteDebugLog(QStringLiteral("UnRar Err:") + r.error());
            return false;
        }
        if (!out.commit())
            return false;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

QString TArchive::tempArchivePath() const
{
    return QDir(TempDirectorySecondary).filePath(QFileInfo(ArchiveName).fileName());
}

bool TArchive::CreateArchive()
{
    WriteDebugLog(QStringLiteral("TArchive.CreateArchive"));
    VolumeFiles.clear();
    const QFileInfo source(FileDirectory);
    if ((source.isDir() && VolumSize <= 0 && CompressionLevel == 5) || (source.isFile() && VolumSize <= 0 && CompressionLevel == 3)) {
        // the program's own writer, a file a thread (a big one in blocks on every core)
        bool ok = BeginArchive();
        if (source.isFile()) {
            ok = ok && AddArchiveFile(source.absoluteFilePath());
        } else {
            const QStringList files =
                QDir(source.absoluteFilePath()).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
            for (const QString& f : files) {
                if (!ok)
                    break;
                ok = AddArchiveFile(QDir(source.absoluteFilePath()).filePath(f));
            }
        }
        ok = ok && FinishArchive();
        WriteDebugLog(QStringLiteral("TArchive.CreateArchive result: ") + GetError());
        return ok;
    }
    if (!SetArchiveParams()) {
        WriteDebugLog(QStringLiteral("TArchive.CreateArchive result: ") + GetError());
        return false;
    }
    bool ok = false;
    if (source.isDir()) {
        const QString workDir = source.absoluteFilePath();
        ok = packWithTool(workDir, QDir(workDir).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name), 2);
    } else {
        ok = packWithTool(source.absolutePath(), {source.fileName()}, 1);
    }
    WriteDebugLog(QStringLiteral("TArchive.CreateArchive result: ") + GetError());
    return ok;
}

bool TArchive::ownWriter() const
{
    return VolumSize <= 0 && (CompressionLevel == 5 || CompressionLevel == 3);
}

bool TArchive::BeginArchive()
{
    WriteDebugLog(QStringLiteral("TArchive.BeginArchive"));
    VolumeFiles.clear();
    m_pending.clear();
    m_streamFiles.clear();
    m_writer.reset();
    m_building = false;
    {
        QMutexLocker lock(&m_detailMutex);
        m_errorDetail.clear();
    }
    const bool own = ownWriter();
    if (!SetArchiveParams()) {
        // the own writer does without the 7-Zip program
        if (!(own && ErrorCode == errNo7Zip && m_kind == TKind::SevenZip))
            return false;
        ErrorCode = errNone;
    }
    if (TempDirectorySecondary.isEmpty()) {
        ErrorCode = errTempDirCreate;
        return false;
    }
    const QString tempArchive = tempArchivePath();
    QFile::remove(tempArchive); // a leftover of an earlier run of this object
    if (own) {
        m_writer = std::make_unique<TSevenZipWriter>();
        if (CompressionLevel == 3)
            m_writer->SetPreset(TLzma2Coder::TPreset::Mixed);
        if (!m_writer->Open(tempArchive, Password)) {
            noteWriterError();
            m_writer.reset();
            ErrorCode = errCreate;
            return false;
        }
    }
    m_building = true;
    return true;
}

bool TArchive::AddArchiveFile(const QString& path)
{
    WriteDebugLog(QStringLiteral("TArchive.AddArchiveFile ") + path);
    if (!m_building) {
        ErrorCode = errCreate;
        return false;
    }
    const QFileInfo fi(path);
    if (m_writer) {
        if (!m_writer->Add(fi.absoluteFilePath(), fi.fileName())) {
            noteWriterError();
            m_writer.reset(); // stops the packing and removes what it wrote
            m_building = false;
            ErrorCode = errCreate;
            return false;
        }
        return true;
    }
    if (!fi.isFile() || (!m_pending.isEmpty() && QFileInfo(m_pending.first()).absolutePath() != fi.absolutePath())) {
        m_building = false;
        m_pending.clear();
        ErrorCode = errCreate;
        return false;
    }
    m_pending << fi.absoluteFilePath();
    return true;
}

QIODevice* TArchive::AddArchiveStream(const QString& name, TMemberContent content)
{
    WriteDebugLog(QStringLiteral("TArchive.AddArchiveStream ") + name);
    if (!m_building || !IsSafeMemberName(name) || name.contains(u'/') || name.contains(u'\\')) {
        ErrorCode = errCreate;
        return nullptr;
    }
    if (m_writer) {
        QIODevice* d = m_writer->AddStream(name, content);
        if (!d) {
            noteWriterError();
            ErrorCode = errCreate; // the writer is stopped: FinishArchive fails and cleans up
        }
        return d;
    }
    // gathered for 7zz: a file of the folder the other files are in
    QMutexLocker lock(&m_streamMutex);
    const QString folder = m_pending.isEmpty() ? TempDirectory : QFileInfo(m_pending.first()).absolutePath();
    auto file = std::make_unique<QFile>(QDir(folder).filePath(name));
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        ErrorCode = errCreate;
        return nullptr;
    }
    m_streamFiles.push_back(std::move(file));
    return m_streamFiles.back().get();
}

bool TArchive::CloseArchiveStream(QIODevice* stream, bool keep)
{
    if (m_writer) {
        if (m_writer->CloseStream(stream, keep))
            return true;
        noteWriterError();
        ErrorCode = errCreate;
        return false;
    }
    QMutexLocker lock(&m_streamMutex);
    std::unique_ptr<QFile> file;
    for (auto it = m_streamFiles.begin(); it != m_streamFiles.end(); ++it)
        if (it->get() == stream) {
            file = std::move(*it);
            m_streamFiles.erase(it);
            break;
        }
    if (!file) {
        ErrorCode = errCreate;
        return false;
    }
    const QString path = file->fileName();
    bool ok = file->flush();
    file->close();
    ok = ok && file->error() == QFileDevice::NoError;
    file.reset();
    if (!keep) {
        QFile::remove(path);
        return true;
    }
    if (!ok) {
        ErrorCode = errCreate;
        return false;
    }
    return AddArchiveFile(path);
}

bool TArchive::FinishArchive()
{
    WriteDebugLog(QStringLiteral("TArchive.FinishArchive"));
    if (!m_building) {
        ErrorCode = errCreate;
        return false;
    }
    m_building = false;
    bool ok = false;
    if (m_writer) {
        showWait(2);
        m_writer->SetProgress([this](qint64 done, qint64 total) {
            if (IWaitWindow* w = m_waitShown ? WaitWindow() : nullptr) {
                w->setProgressParams(2, 0, 100);
                w->setProgress(2, total > 0 ? int(done * 100 / total) : 100);
            }
        });
        ok = m_writer->Finish();
        if (!ok) {
            noteWriterError();
            ErrorCode = errCreate;
        }
        m_writer.reset();
        ok = ok && placeArchive(tempArchivePath());
        closeWait();
    } else {
        QStringList names;
        for (const QString& p : std::as_const(m_pending))
            names << QFileInfo(p).fileName();
        ok = !names.isEmpty() && packWithTool(QFileInfo(m_pending.first()).absolutePath(), names, 2);
        if (!ok)
            ErrorCode = errCreate;
        m_pending.clear();
    }
    WriteDebugLog(QStringLiteral("TArchive.FinishArchive result: ") + GetError());
    return ok;
}

bool TArchive::placeArchive(const QString& tempArchive)
{
    const QFileInfo target(ArchiveName);
    if (QDir::cleanPath(target.absolutePath()) == QDir::cleanPath(TempDirectorySecondary))
        return true;
    // on the same disk the whole archive takes its place at once; elsewhere it is copied
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(tempArchive).toStdString()),
                            std::filesystem::path(QFile::encodeName(target.absoluteFilePath()).toStdString()), ec);
    if (!ec)
        return true;
    if (!CopyFileWithProgress(tempArchive, ArchiveName)) {
        ErrorCode = errCreate;
        return false;
    }
    return true;
}

bool TArchive::packWithTool(const QString& workDir, const QStringList& names, int gauges)
{
    if (TempDirectorySecondary.isEmpty()) { // never a bare name in the current folder
        ErrorCode = errTempDirCreate;
        return false;
    }
    const QString tempArchive = tempArchivePath();
    // leftovers of an earlier run of this object would be added to, not replaced
    QFile::remove(tempArchive);
    QStringList args{QStringLiteral("a"), QStringLiteral("-t7z"), QStringLiteral("-bsp1"), QStringLiteral("-y"),
                     QStringLiteral("-spd"), QStringLiteral("-m0=LZMA2"), QStringLiteral("-mmt=on"),
                     QStringLiteral("-mx=%1").arg(qBound(0, CompressionLevel, 9))};
    if (VolumSize > 0)
        args << QStringLiteral("-v%1b").arg(VolumSize);
    if (!Password.isEmpty())
        args << QStringLiteral("-p");
    args << QStringLiteral("--") << tempArchive;
    for (const QString& f : names)
        args << QStringLiteral("./") + f; // "./": a name is never read as a switch or a list file
    const QFileInfo target(ArchiveName);
    showWait(gauges);
    bool ok = runSevenZip(args, Password.isEmpty() ? QString() : Password, workDir);
    if (!ok) {
        WriteDebugLog(QStringLiteral("7z error:") + ToolOutput.trimmed().section(QLatin1Char('\n'), -1));
        ErrorCode = errCreate;
    } else {
        QStringList made;
        if (VolumSize > 0) {
            for (int n = 1;; ++n) {
                const QString part = tempArchive + QStringLiteral(".%1").arg(n, 3, 10, QLatin1Char('0'));
                if (!QFileInfo::exists(part))
                    break;
                made << part;
            }
            ok = !made.isEmpty();
            if (!ok)
                ErrorCode = errCreate;
        } else {
            made << tempArchive;
        }
        const bool inPlace = QDir::cleanPath(target.absolutePath()) == QDir::cleanPath(TempDirectorySecondary);
        for (const QString& part : std::as_const(made)) {
            if (!ok)
                break;
            const QString dest = VolumSize > 0 ? ArchiveName + part.mid(tempArchive.size()) : ArchiveName;
            if (!inPlace)
                ok = CopyFileWithProgress(part, dest);
            VolumeFiles << dest;
        }
        if (ok && VolumSize > 0 && !inPlace) {
            // volumes of an older, longer archive of the same name would be read as its tail
            for (int n = made.size() + 1;; ++n) {
                const QString stale = ArchiveName + QStringLiteral(".%1").arg(n, 3, 10, QLatin1Char('0'));
                if (!QFileInfo::exists(stale) || !QFile::remove(stale))
                    break;
            }
        }
        if (VolumSize <= 0)
            VolumeFiles.clear();
    }
    closeWait();
    return ok;
}

bool TArchive::runSevenZipTogether(const QList<QStringList>& argLists, const QString& password, const QString& workDir, TExtractGuard* guard)
{
    ToolOutput.clear();
    std::vector<std::unique_ptr<QProcess>> processes;
    QList<QByteArray> outputs(argLists.size());
    QList<int> percents(argLists.size(), 0);
    static const QRegularExpression percent(QStringLiteral("(\\d{1,3})%"));
    QEventLoop loop;
    int running = 0;
    bool ok = true;
    for (int i = 0; i < argLists.size(); ++i) {
        QString error;
        std::unique_ptr<QProcess> p = startSevenZip(argLists.at(i), password, workDir, &error);
        if (!p) {
            ToolOutput += error + u'\n';
            ok = false;
            break;
        }
        ++running;
        QProcess* raw = p.get();
        QObject::connect(raw, &QProcess::readyRead, &loop, [&, raw, i] {
            const QByteArray chunk = raw->readAll();
            outputs[i] += chunk;
            QRegularExpressionMatchIterator it = percent.globalMatch(QString::fromUtf8(chunk));
            while (it.hasNext())
                percents[i] = it.next().captured(1).toInt();
            if (m_waitShown)
                if (IWaitWindow* w = WaitWindow()) {
                    w->setProgressParams(2, 0, 100);
                    w->setProgress(2, int(std::accumulate(percents.begin(), percents.end(), 0) / percents.size()));
                }
        });
        QObject::connect(raw, &QProcess::finished, &loop, [&] {
            if (--running == 0)
                loop.quit();
        });
        // a run that ended before its signals were joined
        if (raw->state() == QProcess::NotRunning)
            --running;
        processes.push_back(std::move(p));
    }
    // what an extraction writes is watched while it runs: a breach stops every run at once
    QTimer watch;
    if (guard) {
        QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
            if (guard->Poll())
                return;
            WriteLog(QStringLiteral("TArchive: extraction stopped: ") + guard->Detail());
            ok = false;
            for (auto& p : processes)
                if (p->state() != QProcess::NotRunning)
                    p->kill();
            loop.quit();
        });
        watch.start(50);
    }
    // the interface keeps painting while the programs work
    if (ok && running > 0)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    watch.stop();
    // the last of the output, measured once the runs are over
    if (guard && ok && !guard->Poll(true)) {
        WriteLog(QStringLiteral("TArchive: extraction stopped: ") + guard->Detail());
        ok = false;
    }
    for (int i = 0; i < int(processes.size()); ++i) {
        QProcess& p = *processes[size_t(i)];
        if (p.state() != QProcess::NotRunning && !ok)
            p.kill();
        p.waitForFinished(-1);
        outputs[i] += p.readAll();
        ToolOutput += QString::fromUtf8(outputs.at(i));
        ok = ok && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    return ok;
}

bool TArchive::runSevenZip(const QStringList& args, const QString& password, const QString& workDir)
{
    return runSevenZipTogether({args}, password, workDir);
}

void TArchive::showWait(int gauges)
{
    IWaitWindow* w = WaitWindow();
    if (!w || IsUpdateProgressShowing())
        return;
    w->setProgressCount(gauges);
    w->show();
    m_waitShown = true;
}

void TArchive::closeWait()
{
    if (!m_waitShown)
        return;
    if (IWaitWindow* w = WaitWindow())
        w->close();
    m_waitShown = false;
}

} // namespace vc::service
