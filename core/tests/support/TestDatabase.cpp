#include "core/tests/support/TestDatabase.h"
#include "core/data/VellData.h"
#include "core/db/Creation.h"
#include "core/db/Query.h"
#include "core/rules/PasswordHash.h"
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

namespace {

// `sql` run by `q` with those of `params` it names.
void Run(db::Query& q, const QString& sql, const QVariantMap& params) {
    q.prepare(sql);
    q.setParams(params);
    q.execute();
}

} // namespace

QList<QVariantList> SelectRows(db::Database& d, const QString& sql, const QVariantMap& params) {
    db::Transaction tr(d);
    tr.start();
    db::Query q(d, tr);
    Run(q, sql, params);
    QList<QVariantList> out;
    while (q.next())
        out.append(q.row());
    return out;
}

QVariant SelectValue(db::Database& d, const QString& sql, const QVariantMap& params) {
    const auto r = SelectRows(d, sql, params);
    return r.isEmpty() ? QVariant() : r.front().value(0);
}

std::unique_ptr<db::Database> AttachScratch(std::unique_ptr<ScratchDatabase>& scratch) {
    scratch = std::make_unique<ScratchDatabase>();
    auto d = std::make_unique<db::Database>(scratch->params());
    d->attach();
    return d;
}

std::unique_ptr<db::Database> AttachSchema(std::unique_ptr<SchemaDatabase>& schema) {
    schema = std::make_unique<SchemaDatabase>();
    auto d = std::make_unique<db::Database>(schema->params());
    d->attach();
    return d;
}

std::unique_ptr<db::Database> AttachSchema(const QTemporaryDir& home, std::unique_ptr<SchemaDatabase>& schema) {
    qputenv("VELLUMCARE_HOME", QFile::encodeName(home.path()));
    return AttachSchema(schema);
}

void AddLocalUser(db::Database& d, const QString& user, const QString& password, const QString& role) {
    SetLocalUserPassword(d, user, password);
    if (role.isEmpty())
        return;
    db::Transaction tr(d);
    d.executeImmediate(tr, QStringLiteral("GRANT %1 TO \"%2\"").arg(role, QString(user).replace(QLatin1Char('"'), QStringLiteral("\"\""))));
    tr.commit();
}

QVariantMap WorkerKeyParams(const TWorkerKey& worker) {
    return {{QStringLiteral("r"), worker.Institution.Region},    {QStringLiteral("g"), worker.Institution.Group},
            {QStringLiteral("t"), worker.Institution.Territory}, {QStringLiteral("u"), worker.Institution.Institution},
            {QStringLiteral("w"), worker.Worker}};
}

void ExecuteImmediateCommitted(db::Database& d, const QString& sql) {
    db::Transaction tr(d);
    d.executeImmediate(tr, sql);
    tr.commit();
}

void ExecuteStatementsCommitted(db::Database& d, const QStringList& statements) {
    db::Transaction tr(d);
    tr.start();
    for (const QString& sql : statements)
        d.executeImmediate(tr, sql);
    tr.commit();
}

db::Database& AttachSchemaCopy(std::unique_ptr<SchemaDatabase>& schema, std::unique_ptr<TVellData>& data) {
    schema = std::make_unique<SchemaDatabase>();
    data = std::make_unique<TVellData>();
    db::Database& d = data->pFIBDatabase();
    d.setParams(schema->params());
    d.attach();
    return d;
}

db::Database& AttachSchemaCopy(const QTemporaryDir& home, std::unique_ptr<SchemaDatabase>& schema,
                               std::unique_ptr<TVellData>& data) {
    qputenv("VELLUMCARE_HOME", QFile::encodeName(home.path()));
    return AttachSchemaCopy(schema, data);
}

int FirstRegion(db::Database& d) {
    return SelectValue(d, QStringLiteral("select first 1 dic_oblast_id from dic_oblast order by dic_oblast_id")).toInt();
}

void ExecuteCommitted(db::Database& d, const QString& sql, const QVariantMap& params) {
    db::Transaction tr(d);
    tr.start();
    db::Query q(d, tr);
    Run(q, sql, params);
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
