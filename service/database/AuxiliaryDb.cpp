#include "service/database/AuxiliaryDb.h"

#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/log/AppVersion.h"
#include "core/log/Log.h"
#include "service/database/ProgramUpdate.h"

#include <QStringList>

#include <exception>

namespace vc::service {

namespace {

const char* const kFileName = "AUXILIARY.FDB";

// The first N numbers of a version; false when one of them is not a number, when there are fewer
// parts, or (with `exactly`) when there are more.
template <int N>
bool versionNumbers(const QString& version, int (&n)[N], bool exactly)
{
    const QStringList parts = version.split(QLatin1Char('.'));
    if (parts.size() < N || (exactly && parts.size() != N))
        return false;
    for (int i = 0; i < N; ++i) {
        bool ok = false;
        n[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return false;
    }
    return true;
}

// -1, 0 or 1 as the first three numbers of `a` are below, equal to or above those of `b`.
int compareThree(const int (&a)[3], const int (&b)[3])
{
    for (int i = 0; i < 3; ++i)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return 0;
}

void logError(const char* where, const std::exception& e)
{
    WriteLog(QStringLiteral("TAuxiliaryDb.%1: %2").arg(QLatin1String(where), QString::fromUtf8(e.what())));
}

} // namespace

TAuxiliaryDb::TAuxiliaryDb(const db::ConnectParams& main)
{
    const TUpgrade& upgrade = TUpgrade::GetInstance();
    AppVersion = upgrade.AppVersion;
    AppDate = upgrade.AppDate;
    db::ConnectParams p = main;
    p.databaseName = AuxiliaryName(main.databaseName);
    m_isLocalConnect = p.databaseName.isEmpty();
    p.sqlDialect = 3;
    p.pageSize = 4096;
    m_db = std::make_unique<db::Database>(p);
}

TAuxiliaryDb::~TAuxiliaryDb() { m_db->detach(); }

QString TAuxiliaryDb::AuxiliaryName(const QString& mainDatabaseName)
{
    if (!db::Database::isRemote(mainDatabaseName))
        return {};
    const int colon = mainDatabaseName.indexOf(QLatin1Char(':'));
    const QString server = mainDatabaseName.left(colon + 1);
    const QString path = mainDatabaseName.mid(colon + 1);
    // the folder as the server names it, with its own separator
    const int slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const QString folder = slash >= 0 ? path.left(slash + 1) : QString();
    return server + folder + QLatin1String(kFileName);
}

bool TAuxiliaryDb::Connect()
{
    if (m_isLocalConnect)
        return false;
    if (m_db->isAttached())
        return true;
    try {
        m_db->attach();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TAuxiliaryDb::CreateDb()
{
    WriteLog(QStringLiteral("CreateDb"));
    if (m_isLocalConnect)
        return false;
    if (m_db->isAttached())
        return true;
    try {
        m_db->create();
    } catch (const std::exception& e) {
        logError("CreateDb", e);
        return false;
    }
    if (CreateMetaData())
        return true;
    // a file without its table would only fail every later start: dropped again
    try {
        m_db->drop();
    } catch (const std::exception& e) {
        logError("CreateDb", e);
    }
    m_db->detach();
    return false;
}

bool TAuxiliaryDb::CreateMetaData()
{
    WriteLog(QStringLiteral("CreateMetaData"));
    // Everybody reads the version; only the owner (SYSDBA, who created the file) writes it.
    const QStringList statements = {
        QStringLiteral("create table \"UpdateInfo\" (\"Id\" integer, \"MajorVersion\" integer, "
                       "\"MinorVersion\" integer, \"Release\" integer, \"Build\" integer, "
                       "\"ReleaseTime\" timestamp)"),
        QStringLiteral("grant select on \"UpdateInfo\" to public"),
    };
    for (const QString& sql : statements)
        if (!ExecSQL(sql))
            return false;
    return true;
}

bool TAuxiliaryDb::ExecSQL(const QString& sql)
{
    try {
        db::Transaction tr(*m_db);
        m_db->executeImmediate(tr, sql);
        tr.commit();
        return true;
    } catch (const std::exception& e) {
        logError("ExecSQL", e);
        return false;
    }
}

bool TAuxiliaryDb::IsNeedUpdate()
{
    StoredVersion.clear();
    if (m_isLocalConnect || !Connect())
        return false;
    int own[3];
    if (!versionNumbers(AppVersion, own, false))
        return false;
    try {
        db::Transaction tr(*m_db, db::TransactionParams::readOnly());
        db::Query q(*m_db, tr);
        q.prepare(QStringLiteral("select first 1 \"MajorVersion\", \"MinorVersion\", \"Release\", \"Build\", "
                                 "\"ReleaseTime\" from \"UpdateInfo\""));
        q.execute();
        if (!q.next())
            return false;
        const int stored[3] = {q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt()};
        StoredVersion = QStringLiteral("%1.%2.%3.%4").arg(stored[0]).arg(stored[1]).arg(stored[2]).arg(q.value(3).toInt());
        const QDateTime releaseTime = q.value(4).toDateTime();
        const int cmp = compareThree(stored, own);
        if (cmp != 0)
            return cmp > 0;
        // the same numbers: a program file older than the one recorded is a build to replace
        return releaseTime.isValid() && AppDate.isValid() && AppDate < releaseTime;
    } catch (const std::exception& e) {
        logError("IsNeedUpdate", e);
        return false;
    }
}

bool TAuxiliaryDb::UpdateDateTime()
{
    if (m_isLocalConnect)
        return false;
    if (m_db->params().user.compare(QLatin1String("SYSDBA"), Qt::CaseInsensitive) != 0)
        return false;
    int own[4];
    if (!versionNumbers(AppVersion, own, true))
        return false;
    if (!Connect() && !CreateDb())
        return false;
    try {
        db::Transaction tr(*m_db);
        db::Query q(*m_db, tr);
        q.prepare(QStringLiteral("select \"MajorVersion\", \"MinorVersion\", \"Release\", \"ReleaseTime\" "
                                 "from \"UpdateInfo\" order by \"Id\""));
        q.execute();
        bool replace = true;
        bool fillTime = false;
        if (q.next()) {
            const int stored[3] = {q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt()};
            const int mine[3] = {own[0], own[1], own[2]};
            const int cmp = compareThree(stored, mine);
            replace = cmp < 0;
            fillTime = cmp == 0 && !q.value(3).isValid();
            if (cmp > 0) // a newer program already runs elsewhere: nothing of ours to record
                return false;
        }
        q.close();
        const QVariant time = AppDate.isValid() ? QVariant(AppDate) : QVariant();
        if (replace) {
            WriteLog(QStringLiteral("TAuxiliaryDb.UpdateDateTime: ") + AppVersion);
            q.prepare(QStringLiteral("delete from \"UpdateInfo\""));
            q.execute();
            q.prepare(QStringLiteral("insert into \"UpdateInfo\" (\"Id\", \"MajorVersion\", \"MinorVersion\", "
                                     "\"Release\", \"Build\", \"ReleaseTime\") values (0, :ma, :mi, :re, :bu, :rt)"));
            q.setParam(QStringLiteral("ma"), own[0]);
            q.setParam(QStringLiteral("mi"), own[1]);
            q.setParam(QStringLiteral("re"), own[2]);
            q.setParam(QStringLiteral("bu"), own[3]);
            q.setParam(QStringLiteral("rt"), time);
            q.execute();
        } else if (fillTime) {
            q.prepare(QStringLiteral("update \"UpdateInfo\" set \"ReleaseTime\" = :rt"));
            q.setParam(QStringLiteral("rt"), time);
            q.execute();
        }
        tr.commit();
        return true;
    } catch (const std::exception& e) {
        logError("UpdateDateTime", e);
        return false;
    }
}

} // namespace vc::service
