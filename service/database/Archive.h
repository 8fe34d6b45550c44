#pragma once
// The one place where the program packs and unpacks archives. 7-Zip archives (".7z", and the
// first volume ".001" of a split one) are made, listed, tested and extracted by the 7-Zip program
// `7zz`, run as a child process with an argument list; the password goes through its standard
// input, never its command line. RAR archives (".rar") are only read, through libarchive (RAR4
// and RAR5 without a password).
//
// Packing:    TArchive a(false); write the files into a.TempDirectory (or point FileDirectory at
//             another folder or one file); a.ArchiveName = ...; a.CreateArchive() or a.GetError().
//             File by file: a.ArchiveName = ...; a.BeginArchive(); a.AddArchiveFile(path) as each
//             file is written; a.FinishArchive().
// Extracting: TArchive a(true); a.ArchiveName = ...; a.FileDirectory = a.TempDirectorySecondary;
//             a.IsFileExists(...) for the members that must be there; a.ExtractArchive() or
//             a.ExtractFile(name); read the members before the object goes (it removes both
//             temporary folders with everything in them).

#include "service/database/ArchiveMemberStream.h"
#include "service/database/SevenZipWriter.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace vc {
class WaitWindowScope;
}

namespace vc::service {

class TBackgroundExtract;
class TExtractGuard;

// The free bytes of the disk that holds `path`; -1 when the system does not tell them.
qint64 FreeDiskSpace(const QString& path);
// A size as the messages give it: in KB below a megabyte, in MB below a gigabyte, else in GB.
QString ArchiveSizeText(qint64 bytes);

class TArchive {
public:
    // The error codes; GetError gives the text of each.
    enum TErrorCode {
        errNone = 0,
        errTempDirCreate = 1,
        errTempDirDelete = 2,
        errMemberMissing = 3,
        errNoArchiveName = 4,
        errArchiveNotFound = 5,
        errArchiveDamaged = 6,
        errUnknownType = 7,
        errList = 8,
        errExtract = 9,
        errCreate = 10,
        errNo7Zip = 11,
        errNoRarReader = 12,
        errNoSpace = 13,
        errMemberSize = 14,
    };
    enum class TKind { Unknown = -1, SevenZip = 0, Rar = 1 };

    explicit TArchive(bool isForExtract);
    ~TArchive(); // removes both temporary folders
    TArchive(const TArchive&) = delete;
    TArchive& operator=(const TArchive&) = delete;

    // Code of the last error (0: none) and its text.
    int ErrorCode = 0;
    QString GetError() const;
    static QString ErrorText(int code);

    // Two private folders (made for this object, readable by this user only) under the work
    // folder's "tmp"; no trailing separator. The files to pack go into the first; the second
    // receives the packed archive before it is copied to its place, and is the usual extraction
    // folder.
    QString TempDirectory;
    QString TempDirectorySecondary;
    // Packing: the folder whose files (not sub-folders) are packed, or one file. Extracting: the
    // folder that receives the members. TempDirectory at the start.
    QString FileDirectory;
    // The archive to make or read (full path).
    QString ArchiveName;
    // The 7-Zip password; empty: none.
    QString Password;
    // Extracting a 7-Zip archive that is extracted whole right after: the test before reads only
    // this member (a wrong password shows on it) and leaves the rest to the extraction, which checks
    // every member as it goes. Empty: the whole archive is tested, as always.
    QString TestMember;
    // A 7-Zip archive from this many unpacked bytes on, its members packed in blocks of their own, is
    // extracted whole by several runs of the program at once.
    qint64 ParallelExtractFrom = 64LL * 1024 * 1024;
    // StartExtract: blocks smaller than this share a run of the program while together they stay
    // below it; a larger one has a run of its own.
    qint64 ExtractTogetherBelow = 16LL * 1024 * 1024;
    // Extracting: the most bytes one extraction may write into FileDirectory; negative: what the
    // disk holds (its free space less ExtractReserve; no limit when the system does not tell the
    // free space, a write that fails for space is told when it fails). The listed sizes of the
    // members to extract are held against it before anything is written (code 13); while they
    // come out, each member is watched against its listed size (code 14) and the disk against
    // ExtractReserve (code 13), and the extraction stops at once and removes what it wrote. A
    // member read as a stream (OpenMember) writes nothing and takes none of it.
    qint64 ExtractBudget = -1;
    // Extracting: the free space an extraction leaves on FileDirectory's disk for everything else.
    qint64 ExtractReserve = 64LL * 1024 * 1024;
    // 7-Zip volume size in bytes; 0: one file. The volumes are "<ArchiveName>.001", ".002", ...
    qint64 VolumSize = 0;
    // 7-Zip compression level (0..9): 5 normal, 3 for the database file (its restore points and
    // the user's backups): the quick preset, the packed bytes among the rows (photos) stored
    // wherever they lie (TLzma2Coder::TPreset::Mixed).
    int CompressionLevel = 5;

    // Member names after ListArchive, in archive order (files only).
    QStringList FileList;
    // Their unpacked sizes in bytes, in the same order (-1 where the archive does not tell).
    QList<qint64> FileSizes;
    // Whether each is a symbolic link, as a 7-Zip listing tells (false for RAR archives).
    QList<bool> FileLinks;
    // Whether any member is encrypted, as a 7-Zip listing tells (false for RAR archives).
    bool Encrypted = false;
    // After CreateArchive with a volume size: the volume files written beside ArchiveName.
    QStringList VolumeFiles;
    // What the 7-Zip program printed in its last run (for the log; never holds the password).
    QString ToolOutput;

    void CreateTempDirectory();
    void ClearTempDirectory();
    // The kind by ArchiveName's extension, and the reader or packer for it is at hand.
    bool SetType();
    TKind Kind() const { return m_kind; }
    // Once per object: the kind, and for extraction the test of the whole archive (a wrong
    // password or a damaged archive: code 6).
    bool SetArchiveParams();
    bool ListArchive();
    // A member of that name (letter case ignored, Cyrillic included); code 3 when there is none.
    bool IsFileExists(const QString& fileName);
    int GetFileIndex(const QString& fileName);
    // Extract every member / one member into FileDirectory. An archive holding a member whose
    // name would land outside FileDirectory (an absolute path, "..") is not extracted (code 9).
    bool ExtractArchive();
    bool ExtractFile(const QString& fileName);
    // Extracting a 7-Zip archive while its first members are already used (after ListArchive):
    // StartExtract begins unpacking every member into FileDirectory on several runs of the
    // program at once, each run taking whole blocks, in the background; WaitMember waits until a
    // member is out whole and checked (a file, of the size listed), and moves it before the members
    // not yet begun; PreferMembers puts these members, in this order, before the others not yet
    // begun. A member that cannot be extracted: WaitMember false, code 9. No wait window is shown.
    bool StartExtract();
    bool WaitMember(const QString& fileName);
    void PreferMembers(const QStringList& fileNames);
    // A 7-Zip member read as it is unpacked, nothing written to the disk (after ListArchive; a
    // member that is a link is not opened). Every stream is held to its listed size: a byte more
    // stops it (code 14, the member named in ErrorDetail), and it reads no further. ExtractBudget
    // and ExtractReserve are not asked: they keep the disk, which a stream does not touch. Null
    // with code 9 when it cannot be opened.
    std::unique_ptr<TArchiveMemberStream> OpenMember(const QString& fileName);
    // After a member stream failed: its code (14 grown past its listed size, else 9) and the
    // account in ErrorDetail.
    void NoteMemberFailure(const TArchiveMemberStream& stream);
    // What the background runs that failed printed (empty when none failed).
    QString BackgroundOutput() const;
    // The writer's own account of the last failure to build an archive (the system's words for a
    // write refused, naming the file), or of an extraction stopped for its size or the disk's
    // space (naming the member and the sizes); empty when none.
    QString ErrorDetail() const;
    // Packs FileDirectory into ArchiveName (LZMA2 on every core, CompressionLevel, Password, VolumSize). The
    // archive is built in TempDirectorySecondary and then copied to its place, replacing an older
    // file only when the copy is whole.
    // A folder at the normal strength (5), or one file at the quick one (3), without volumes is packed by
    // the program's own writer (TSevenZipWriter: a file a thread, a big one in blocks on every
    // core); everything else by 7zz.
    bool CreateArchive();
    // Packing file by file, for a caller that writes its files one after another. Set ArchiveName,
    // Password, CompressionLevel and VolumSize first. At the normal (5) or quick (3) strength
    // without volumes each file is packed on its own thread as soon as it is added; otherwise the
    // files are gathered (all in one folder) and 7zz packs them in FinishArchive. The error codes and the placing of
    // the result are CreateArchive's; a failed step leaves no archive at ArchiveName.
    bool BeginArchive();
    // Adds one file under its bare name; it must stay as it is until FinishArchive.
    bool AddArchiveFile(const QString& path);
    // A member written straight into the archive under a bare name: write into the device, then
    // CloseArchiveStream(device, true) adds it, (false) drops it. Several may be open at once,
    // each written on one thread; null on failure. content tells the own writer what the member
    // holds (its coder's preset).
    QIODevice* AddArchiveStream(const QString& name, TMemberContent content = TMemberContent::Any);
    bool CloseArchiveStream(QIODevice* stream, bool keep);
    bool FinishArchive();

    // The 7-Zip program ("7zz" on the search path); empty when it is not installed.
    static QString SevenZipProgram();
    // A member name that stays inside the extraction folder.
    static bool IsSafeMemberName(const QString& name);

private:
    bool testSevenZip();
    bool listSevenZip();
    bool listRar();
    bool extractSevenZip(const QString& member);
    bool extractRar(const QString& member);
    bool readRar(const QString& member, TExtractGuard* guard);
    // A failed extraction: after a breach its files removed and the guard's account kept.
    void extractFailed(TExtractGuard& guard);
    // The watch over an extraction of these members (ExtractBudget, ExtractReserve); null, with
    // code 13 and the account in ErrorDetail, when their listed sizes do not fit.
    std::shared_ptr<TExtractGuard> guardExtraction(const QStringList& members);
    // The size each member lists (a name listed twice: the larger).
    QHash<QString, qint64> listedSizes() const;
    void noteExtractProblem(const TExtractGuard& guard); // the guard's code and account kept
    // Runs 7zz; the password (when not null) is written to its standard input.
    bool runSevenZip(const QStringList& args, const QString& password, const QString& workDir = {});
    // Several runs of the 7-Zip program at once; true when every one succeeded. An extraction's
    // guard (when given) watches what they write and stops them all at its first breach.
    bool runSevenZipTogether(const QList<QStringList>& argLists, const QString& password, const QString& workDir = {},
                             TExtractGuard* guard = nullptr);
    // 7zz packs these files of workDir into ArchiveName (through TempDirectorySecondary).
    bool packWithTool(const QString& workDir, const QStringList& names, int gauges);
    // The finished archive in TempDirectorySecondary taken to ArchiveName.
    bool placeArchive(const QString& tempArchive);
    QString tempArchivePath() const;
    // The wait window for a step of the wrapper (opened when it does not show; left to the
    // work that opened it otherwise), with `gauges` gauges; and the step's end.
    void showWait(int gauges);
    void closeWait();

    bool ownWriter() const; // the program's own writer packs (CompressionLevel, VolumSize)
    bool m_isForExtract = false;
    TKind m_kind = TKind::Unknown;
    bool m_paramsSet = false;
    bool m_listed = false;
    bool m_listFailed = false;
    bool m_waitShown = false;
    std::unique_ptr<WaitWindowScope> m_wait; // the step's hold on the wait window
    // After a 7-Zip listing: the packed block of each member of FileList (-1: not told).
    QList<int> m_blocks;
    // StartExtract's runs
    std::unique_ptr<TBackgroundExtract> m_background;
    // the watch over the member streams (made with the first)
    std::shared_ptr<TExtractGuard> m_streamGuard;
    // file-by-file packing: the writer, or the files 7zz packs at the end
    std::unique_ptr<TSevenZipWriter> m_writer;
    void noteWriterError(); // logs the writer's failure and keeps its first account
    void noteCopyError(int osError); // the copy to the target refused by its disk: its first account
    mutable QMutex m_detailMutex;
    QString m_errorDetail;
    QStringList m_pending;
    QMutex m_streamMutex;
    std::vector<std::unique_ptr<QFile>> m_streamFiles; // streams gathered for 7zz
    bool m_building = false;
};

} // namespace vc::service
