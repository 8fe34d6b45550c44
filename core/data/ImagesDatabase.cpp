#include "core/data/ImagesDatabase.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"

#include <QFileInfo>

#include <algorithm>

namespace vc {

namespace {

const char* kImagesTable =
    "CREATE TABLE REG_IMAGES ( IMAGEID VARCHAR(36) NOT NULL, DIC_OBLAST_ID INTEGER, GRUPPA INTEGER, "
    "TERRITORIY INTEGER, NOM_USTAN INTEGER, REG_KADR_PD_ID INTEGER, DATA_ID INTEGER, "
    "IMAGETYPE SMALLINT DEFAULT 0, IMAGETYPETEXT VARCHAR(20) DEFAULT '', IMAGENAME VARCHAR(200) DEFAULT '', "
    "IMAGETEXT VARCHAR(2000) DEFAULT '', IMAGEDATE DATE DEFAULT 'NOW', "
    "SMALLIMAGE BLOB SUB_TYPE 0 SEGMENT SIZE 4096, FULLIMAGE BLOB SUB_TYPE 0 SEGMENT SIZE 4096, "
    "LINKTABLENAME VARCHAR(32) DEFAULT '', LINKFIELDNAME VARCHAR(200) DEFAULT '', NOTE VARCHAR(2000) )";

// The file of a local database name is known to be missing (a remote one cannot be looked at:
// the engine's codes alone decide there).
bool ImagesFileMissing(const QString& name)
{
    if (db::Database::isRemote(name))
        return true;
    return !QFileInfo::exists(name);
}

} // namespace

QString ImagesDatabaseName(const QString& mainDatabaseName)
{
    // "host:path" or "host/port:path": the prefix stays; a drive-less local path has none.
    QString prefix, path = mainDatabaseName;
    if (db::Database::isRemote(mainDatabaseName)) {
        const int colon = mainDatabaseName.indexOf(QLatin1Char(':'));
        prefix = mainDatabaseName.left(colon + 1);
        path = mainDatabaseName.mid(colon + 1);
    }
    const int slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return prefix + path.left(slash + 1) + QStringLiteral("images.gdb");
}

bool ConnectImagesDatabase(db::Database& images, const db::ConnectParams& main)
{
    if (images.isAttached())
        return true;
    db::ConnectParams p = main;
    p.databaseName = ImagesDatabaseName(main.databaseName);
    p.charset = QStringLiteral("WIN1251");
    images.setParams(p);
    try {
        images.attach();
        return true;
    } catch (const db::DbError& e) {
        // Only a file that is not there is made; any other failure leaves the attachments out.
        if (!(e.hasGds(db::DbError::IoOpenError) || e.hasGds(db::DbError::IoError)) || !ImagesFileMissing(p.databaseName))
            return false;
    }
    try {
        images.params().pageSize = 4096;
        images.create();
        db::RunInTransaction(images, [&](db::Transaction& tr) {
            db::Query q(images, tr);
            q.prepare(QString::fromLatin1(kImagesTable));
            q.execute();
        });
        db::RunInTransaction(images, [&](db::Transaction& tr) {
            db::Query q(images, tr);
            q.prepare(QStringLiteral("ALTER TABLE REG_IMAGES ADD CONSTRAINT PK_REG_IMAGES PRIMARY KEY (IMAGEID)"));
            q.execute();
        });
        return true;
    } catch (const db::DbError&) {
        if (images.isAttached())
            images.detach();
        return false;
    }
}

} // namespace vc
