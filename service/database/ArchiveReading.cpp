// Reading an archive: its kind by the extension, the test of the whole archive, the listing of its
// members and their sizes, and a member found by its name.

#include "service/database/Archive.h"
#include "service/database/ArchivePrivate.h"

#include "core/log/Log.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <archive.h>
#include <archive_entry.h>

namespace vc::service {

namespace detail {

QString upperCased(const QString& s) { return QLocale().toUpper(s); }

RarReader::RarReader(const QString& path)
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

RarReader::~RarReader()
{
    if (a)
        archive_read_free(a);
}

QString RarReader::error() const { return a ? QString::fromLocal8Bit(archive_error_string(a)) : QString(); }

archive_entry* RarReader::next(bool* failed)
{
    archive_entry* e = nullptr;
    const int rc = archive_read_next_header(a, &e);
    if (rc == ARCHIVE_OK)
        return e;
    if (rc != ARCHIVE_EOF) {
        WriteDebugLog(QStringLiteral("UnRar Err:") + error());
        *failed = true;
    }
    return nullptr;
}

QString entryName(archive_entry* e)
{
    if (const char* utf8 = archive_entry_pathname_utf8(e))
        return QString::fromUtf8(utf8);
    return QString::fromLocal8Bit(archive_entry_pathname(e));
}

} // namespace detail

using detail::RarReader;
using detail::entryName;
using detail::upperCased;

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
    Encrypted = false;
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
        } else if (line == QLatin1String("Encrypted = +")) {
            Encrypted = true;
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
    bool failed = false;
    while (archive_entry* e = r.next(&failed)) {
        if (archive_entry_filetype(e) == AE_IFREG) {
            FileList << entryName(e);
            FileSizes << (archive_entry_size_is_set(e) ? qint64(archive_entry_size(e)) : qint64(-1));
            FileLinks << false;
        }
        archive_read_data_skip(r.a);
    }
    return !failed;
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

} // namespace vc::service
