#include "core/tests/support/TestDatabase.h"
#include "core/db/Creation.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/tests/support/TestPaths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTest>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vc::test {

db::ConnectParams embeddedParams(const QString& path) {
    db::ConnectParams p;
    p.databaseName = path;
    p.user = QStringLiteral("SYSDBA");
    return p;
}

QList<QVariantList> SelectRows(db::Database& d, const QString& sql, const QVariantMap& params) {
    db::Transaction tr(d);
    tr.start();
    db::Query q(d, tr);
    q.prepare(sql);
    q.setParams(params);
    q.execute();
    QList<QVariantList> out;
    while (q.next())
        out.append(q.row());
    return out;
}

QVariant SelectValue(db::Database& d, const QString& sql, const QVariantMap& params) {
    const auto r = SelectRows(d, sql, params);
    return r.isEmpty() ? QVariant() : r.front().value(0);
}

void ExecuteCommitted(db::Database& d, const QString& sql, const QVariantMap& params) {
    db::Transaction tr(d);
    tr.start();
    db::Query q(d, tr);
    q.prepare(sql);
    q.setParams(params);
    q.execute();
    tr.commit();
}

ScratchDatabase::ScratchDatabase() {
    if (!m_dir.isValid())
        qFatal("no temporary folder");
    m_path = m_dir.filePath(QStringLiteral("scratch.fdb"));
    db::Database d(params());
    d.create();
    d.detach();
}

ScratchDatabase::~ScratchDatabase() = default; // the folder (and the file) go with m_dir

namespace {

QByteArray scriptsHash(const QString& updateFolder) {
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const QString& path : db::creationScripts(updateFolder)) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly)) {
            h.addData(path.toUtf8());
            h.addData(f.readAll());
        }
    }
    return h.result().toHex();
}

} // namespace

QString SchemaDatabase::templatePath() {
    const QString dir = binaryDir() + QStringLiteral("/test-template");
    QDir().mkpath(dir);
    const QString path = dir + QStringLiteral("/schema.fdb");
    const QString stampPath = dir + QStringLiteral("/schema.hash");
    const QString update = sourceDir() + QStringLiteral("/update");
    const QByteArray hash = scriptsHash(update);

    // One test process builds it; the others wait on the lock.
    const QByteArray lockPath = (dir + QStringLiteral("/schema.lock")).toLocal8Bit();
    const int fd = ::open(lockPath.constData(), O_CREAT | O_RDWR, 0644);
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0)
        qFatal("cannot lock the template database");
    QFile stamp(stampPath);
    const bool fresh = QFile::exists(path) && stamp.open(QIODevice::ReadOnly) && stamp.readAll() == hash;
    stamp.close();
    if (!fresh) {
        QFile::remove(path);
        const QString building = dir + QStringLiteral("/schema.building.fdb");
        QFile::remove(building);
        try {
            db::createDatabase(embeddedParams(building), update);
        } catch (const std::exception& e) {
            ::flock(fd, LOCK_UN);
            ::close(fd);
            qFatal("cannot create the template database: %s", e.what());
        }
        QFile::rename(building, path);
        // Written out before the lock is let go: a process that reads a truncated stamp would
        // take the template for stale and remove it under another process's copy.
        if (stamp.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            stamp.write(hash);
            stamp.close();
        }
    }
    ::flock(fd, LOCK_UN);
    ::close(fd);
    return path;
}

SchemaDatabase::SchemaDatabase() {
    if (!m_dir.isValid())
        qFatal("no temporary folder");
    m_path = m_dir.filePath(QStringLiteral("schema.fdb"));
    if (!QFile::copy(templatePath(), m_path))
        qFatal("cannot copy the template database");
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
}

} // namespace vc::test
