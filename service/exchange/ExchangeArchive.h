#pragma once
// The exchange archive: a 7-Zip file of flat members, one "<TABLE>.dat" row file per table with
// rows (BatchFile.h), "rc.ini" (the record counts and dictionary versions) and "version.xml" (the
// writer's database version). This is the one place that writes and reads its small files and
// the one door through which an archive from another installation comes in: it is listed and its
// member names and sizes checked before anything is unpacked; the import reads each row file as
// the archive unpacks it, without writing it anywhere.

#include "service/database/Archive.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <limits>
#include <memory>

namespace vc::db {
class Transaction;
}

namespace vc::service {

// The columns of the table's primary key in the key's order, read in `tr`.
QStringList KeyColumns(db::Transaction& tr, const QString& table);

// "rc.ini": [REC_COUNT] table=count, then (the exchange export's own) [DIC_VERSION] table=version.
struct TRcIni {
    QList<QPair<QString, qint64>> recCount;
    QList<QPair<QString, qint64>> dicVersion;
    bool withDicVersion = true;

    qint64 version(const QString& table) const;
};
// The file's bytes: Windows-1251, CR LF after every line, no BOM.
QByteArray RcIniBytes(const TRcIni& rc);
// Reads the file strictly: sections and "NAME=number" lines only, names of table-file form.
bool ParseRcIni(const QByteArray& bytes, TRcIni* rc, QString* error);

// "version.xml": the six fixed lines with the database version stamp.
QByteArray VersionXmlBytes(const QString& gdbVer);
// The stamp: the second child element of the first "Record" element. Only digits and dots pass.
bool ParseVersionXml(const QByteArray& bytes, QString* gdbVer, QString* error);

// A name as an identifier of a statement: in double quotes, a quote inside doubled.
QString QuotedIdentifier(const QString& name);

// A table name as the archive may carry it (and as the engine may name a table).
bool IsExchangeTableName(const QString& name);
// A member name the exchange accepts: "<TABLE>.dat", "rc.ini", "version.xml", nothing else.
bool IsExchangeMemberName(const QString& name);

// How a stamp compares with this database's: 0 acceptable, 3 too old (a release before the
// exchange had this form), 5 newer than this database.
int CompareExchangeVersion(const QString& archiveVersion, const QString& localVersion);

// What an import lets the archive's listing claim before anything is read. A region's row files
// are large (texts are written padded to their full length: the work history of 50,000 workers is
// 1.6 GB, and packs into a few MB): a row file may claim any size the archive's 64-bit sizes hold
// (kMaxExchangeMember; the tests lower it), rc.ini and version.xml (a few lines each) up to
// kMaxExchangeSmallMember. How well a member packs is no reason to refuse it. Every member is read
// as the archive unpacks it, nothing of it written to the disk, so the disk's free space is no
// limit of the import (the database's own growth is the engine's); while a member is read, it is
// held to the size listed: the reading stops at the first byte past it and nothing is kept.
inline constexpr qint64 kMaxExchangeMember = std::numeric_limits<qint64>::max();
inline constexpr qint64 kMaxExchangeSmallMember = 1024LL * 1024;
// The listing's check: "" when it passes, else the Ukrainian reason. `sizes` are the unpacked
// sizes in the order of `names` (-1: the archive does not tell).
QString CheckExchangeListing(const QStringList& names, const QList<qint64>& sizes, qint64 maxMember = kMaxExchangeMember);

class TExchangeArchiveReader;

// A row file as the import reads it: the member as the archive unpacks it, written nowhere on the
// way, or the file of a folder extracted elsewhere.
class TExchangeTableStream {
public:
    ~TExchangeTableStream();
    QIODevice* Device() const;
    // The member's size as the archive lists it (the file's size in a folder).
    qint64 Size() const { return m_size; }
    QString Name() const { return m_name; }
    // After the last byte: the member came out whole (no byte beyond its size, the archive's own
    // check of it passed). Nothing read from it counts before this says so. False with the reason
    // in Error().
    bool Finish();
    // The unpacking already failed (then a row cut short is the archive's fault, told by Error()).
    bool Failed() const;
    QString Error() const;

private:
    friend class TExchangeArchiveReader;
    TExchangeTableStream() = default;
    TExchangeArchiveReader* m_reader = nullptr;
    std::unique_ptr<TArchiveMemberStream> m_member;
    std::unique_ptr<QFile> m_file;
    QString m_name;
    qint64 m_size = 0;
    mutable QString m_error; // told once
};

// An archive from outside, opened for reading.
class TExchangeArchiveReader {
public:
    // Lists the archive, checks its members (names, sizes, no links, rc.ini and version.xml
    // present) and reads rc.ini and version.xml. False with a Ukrainian reason in Error();
    // nothing is unpacked when the listing is refused.
    bool Open(const QString& path, const QString& password);
    // The same checks and reading for a folder of members already extracted (the fuzzing of
    // the import and its benchmark; the program always opens archives).
    bool OpenExtracted(const QString& folder);
    QString Error() const { return m_error; }
    const TRcIni& RcIni() const { return m_rc; }
    QString Version() const { return m_version; }
    // Whether the archive holds a row file of the table.
    bool HasTable(const QString& table) const;
    // The row file of a table, unpacked as it is read (null when the archive holds none, or with
    // Error() set when it cannot be unpacked). Each call reads the member afresh.
    std::unique_ptr<TExchangeTableStream> OpenTable(const QString& table);
    // The tables are read in this order: while one is read, the next one's unpacking begins.
    void Prefer(const QStringList& tables);
    // The tables the archive carries a row file for (upper case, member order).
    QStringList TableNames() const;
    QString Folder() const;

    // Limits (the tests change them): a row file's largest size; the free space of the temporary
    // folder's disk and the part of it left for everything else (negative: as the disk reports
    // it, TArchive's own reserve), which hold only what is extracted to files there: the members
    // read as streams write nothing.
    qint64 maxMember = kMaxExchangeMember;
    qint64 freeSpace = -1;
    qint64 diskReserve = -1;

private:
    friend class TExchangeTableStream;
    bool readExtracted(const QString& folder, const QStringList& lowerNames);
    // version.xml and rc.ini, as read
    bool readSmallFiles(const QByteArray& versionXml, const QByteArray& rcIni);
    std::unique_ptr<TExchangeTableStream> openMember(const QString& member);
    QString member(const QString& table) const; // the table's row file among the members
    QString notRead() const; // why a member could not be read
    // why a member's stream stopped
    QString streamFailed(const TArchiveMemberStream& stream, const QString& member);
    std::unique_ptr<TArchive> m_arc;
    QString m_folder;
    TRcIni m_rc;
    QString m_version;
    QString m_error;
    QStringList m_members;
    QString m_damaged; // the reason given when a row file cannot be read
    QStringList m_order;       // the members in the order they are read (Prefer)
    std::unique_ptr<TArchiveMemberStream> m_ahead; // the next of them, begun ahead
    QString m_aheadName;
};

} // namespace vc::service
