// Extracting every member or one: the listed sizes held against the budget first, then the 7-Zip
// runs (several at once for a large archive of many blocks) or the RAR reader, watched as they write.

#include "service/database/Archive.h"
#include "service/database/ArchivePrivate.h"

#include "core/log/Log.h"
#include "core/rules/WaitWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QMap>
#include <QMutexLocker>
#include <QSaveFile>

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>

namespace vc::service {

using detail::RarReader;
using detail::entryName;
using detail::upperCased;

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
    // a stream writes nothing: it is held to its listed size, and neither the disk nor the
    // extraction's budget of it count
    if (!m_streamGuard)
        m_streamGuard = std::make_shared<TExtractGuard>(listedSizes());
    // after a member that grew past its listed size, the archive is not read further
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

QHash<QString, qint64> TArchive::listedSizes() const
{
    QHash<QString, qint64> listed; // a name listed twice: the larger size (the later one replaces the earlier)
    for (int i = 0; i < FileList.size(); ++i) {
        const qint64 size = FileSizes.value(i, -1);
        const auto it = listed.constFind(FileList.at(i));
        listed.insert(FileList.at(i), it == listed.cend() || (size >= 0 && *it >= 0) ? std::max(size, it == listed.cend() ? size : *it) : -1);
    }
    return listed;
}

std::shared_ptr<TExtractGuard> TArchive::guardExtraction(const QStringList& members)
{
    {
        QMutexLocker lock(&m_detailMutex);
        m_errorDetail.clear();
    }
    auto guard = std::make_shared<TExtractGuard>(FileDirectory, members, listedSizes(), ExtractBudget, ExtractReserve);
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
    const QString wanted = upperCased(member);
    int index = 0;
    const int count = FileList.size();
    bool failed = false;
    while (archive_entry* e = r.next(&failed)) {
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
    return !failed;
}

} // namespace vc::service
