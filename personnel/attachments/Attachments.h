#pragma once
// Files attached to a worker or to one of his records (a post, a work-book entry, a vacation,
// an education or attestation record), kept in the attachments database "images.gdb" beside the
// main database. Each change is one transaction of the attachments database.
//
// Opening an attachment writes it into a private folder of this program under its base name
// only, and refuses programs, scripts and desktop launchers.

#include "core/data/ImagesDatabase.h"
#include "core/keys/Keys.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

namespace vc::db {
class Database;
struct ConnectParams;
} // namespace vc::db

namespace vc::personnel {

// Kinds of attached files.
enum TAttachmentType { atPicture = 0, atPdf = 1, atOther = 2 };

// The link tables and the captions the user sees for them ("Прикріплено до даних").
struct TLinkTable {
    const char* table;
    const char* caption;
};
const QList<TLinkTable>& LinkTables();
QString LinkTableCaption(const QString& table);

// The attachments database's name and connection (core/data/ImagesDatabase.h).
using vc::ConnectImagesDatabase;
using vc::ImagesDatabaseName;

// The kind of a file by its extension, in any letter case.
int AttachmentTypeOf(const QString& fileName);

struct TAttachment {
    QString Id;
    QString Name;
    QString Text;
    QString LinkTable;
    int DataId = 0;
    int Type = atOther;
    QDate Date;
};

// The worker's attachments; with a table only that table's, with an id above 0 only that record's.
QList<TAttachment> ListAttachments(db::Database& images, const TWorkerKey& worker, const QString& table = {},
                                   int dataId = 0);
// Adds the file's bytes under its base name; returns the new id. Raises on a failure to read
// the file or to store it; nothing is stored then.
QString AddAttachment(db::Database& images, const TWorkerKey& worker, const QString& table, int dataId,
                      const QString& filePath);
void RemoveAttachment(db::Database& images, const QString& id);
QByteArray AttachmentContent(db::Database& images, const QString& id);
// With `original` (the file's texts as read when the edit began) the texts are written only while
// the stored ones still hold those values: a change or removal by another workstation meanwhile
// is refused with a message for the user (DbError::forUser) and nothing is written.
void UpdateAttachmentTexts(db::Database& images, const QString& id, const QString& name, const QString& text,
                           const QString& linkTable, const TAttachment* original = nullptr);

// The stored name reduced to a plain file name: no folders, no "..", no leading dots or
// characters a file name cannot hold; "file" when nothing is left.
QString SafeAttachmentName(const QString& storedName);
// Programs, scripts, desktop launchers and libraries, by name or by their first bytes.
bool IsRunnableAttachment(const QString& name, const QByteArray& content);

// Writes the attachment for viewing into the program's private folder (readable by this user
// only, never executable) under its safe name; empty with `error` set when that failed. Whether
// it may then be opened is IsRunnableAttachment's answer.
QString WriteAttachmentForViewing(const QString& storedName, const QByteArray& content, QString* error);

} // namespace vc::personnel
