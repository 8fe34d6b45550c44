// Packing: a folder or a file, or file by file and stream by stream, by the program's own writer or
// by the 7-Zip program, and the finished archive (or its volumes) put in its place.

#include "service/database/Archive.h"
#include "service/database/SevenZipWriter.h"

#include "core/files/AtomicWrite.h"
#include "core/log/Log.h"
#include "core/rules/SystemRoutines.h"
#include "core/rules/WaitWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <filesystem>

namespace vc::service {

void TArchive::noteWriterError()
{
    const QString text = m_writer ? m_writer->Error() : QString();
    WriteLog(QStringLiteral("7z error:") + text);
    QMutexLocker lock(&m_detailMutex);
    if (m_errorDetail.isEmpty())
        m_errorDetail = text;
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
    int osError = 0;
    if (!CopyFileWithProgress(tempArchive, ArchiveName, &osError)) {
        noteCopyError(osError);
        ErrorCode = errCreate;
        return false;
    }
    return true;
}

void TArchive::noteCopyError(int osError)
{
    if (!osError)
        return;
    // the target's disk refused the copy: the file and the reason in the user's words
    const QString text = QDir::toNativeSeparators(ArchiveName) + QStringLiteral(": ") + FileErrorReason(osError);
    WriteLog(QStringLiteral("Archive copy error: ") + text);
    QMutexLocker lock(&m_detailMutex);
    if (m_errorDetail.isEmpty())
        m_errorDetail = text;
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
            int osError = 0;
            if (!inPlace && !(ok = CopyFileWithProgress(part, dest, &osError)))
                noteCopyError(osError);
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

} // namespace vc::service
