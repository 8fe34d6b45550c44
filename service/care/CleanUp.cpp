#include "service/care/CleanUp.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/log/Log.h"

#include <QCoreApplication>

#include <exception>

namespace vc::care {

namespace {

struct TKindSql {
    const char* table;
    const char* alias;
    const char* condition; // without the scope
    bool dated;
    const char* title;
};

TKindSql kindSql(TCleanKind kind, bool byStatus)
{
    switch (kind) {
    case TCleanKind::Dismissed:
        return byStatus ? TKindSql{"REG_KADR_PD", "p", "p.DIC_STAN_ZAPISI_ID = 9", false, "Звільнені працівники"}
                        : TKindSql{"REG_KADR_PD", "p", "p.DIC_STAN_ZAPISI_ID = 9 and p.ZVILN_DATA between :D1 and :D2",
                                   true, "Звільнені працівники"};
    case TCleanKind::PostsLeft:
        return {"REG_KADR_RABOTA", "r", "r.STAN_ZAPISI = '2' and r.PRIYIOM_DATE_OFF between :D1 and :D2", true,
                "Записи про посади, з яких працівника звільнено"};
    case TCleanKind::ChangeList:
        return {"REG_SHTAT_ZAM_N", "z", "z.DOKUM_DATE_ON between :D1 and :D2", true, "Відомість замін"};
    case TCleanKind::Orders:
        return {"REG_NAKAZ", "n", "n.NAKAZ_DATE between :D1 and :D2", true, "Накази"};
    }
    return {};
}

QString whereOf(const TKindSql& k, const TCleanScope& scope)
{
    QString w = QString::fromLatin1(k.condition);
    if (scope.institution) {
        const QString a = QString::fromLatin1(k.alias);
        w += QStringLiteral(" and %1.DIC_OBLAST_ID = :R and %1.GRUPPA = :G and %1.TERRITORIY = :T and %1.NOM_USTAN = :U").arg(a);
    }
    return w;
}

void bind(db::Query& q, const TKindSql& k, const TCleanScope& scope)
{
    if (k.dated) {
        q.setParam(QStringLiteral("D1"), QDateTime(scope.from.isValid() ? scope.from : QDate(1899, 12, 30), QTime(0, 0)));
        q.setParam(QStringLiteral("D2"), QDateTime(scope.till.isValid() ? scope.till : QDate(2099, 12, 31), QTime(0, 0)));
    }
    if (scope.institution) {
        q.setParam(QStringLiteral("R"), scope.institution->Region);
        q.setParam(QStringLiteral("G"), scope.institution->Group);
        q.setParam(QStringLiteral("T"), scope.institution->Territory);
        q.setParam(QStringLiteral("U"), scope.institution->Institution);
    }
}

} // namespace

int CountCleanUp(db::Database& database, TCleanKind kind, const TCleanScope& scope)
{
    const TKindSql k = kindSql(kind, scope.dismissedByStatus);
    db::Transaction tr(database, db::TransactionParams::readOnly());
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select count(*) from %1 %2 where ").arg(QString::fromLatin1(k.table), QString::fromLatin1(k.alias)) +
              whereOf(k, scope));
    bind(q, k, scope);
    q.execute();
    const int n = q.next() ? q.value(0).toInt() : 0;
    q.close();
    tr.commit();
    return n;
}

TCleanResult RunCleanUp(db::Database& database, const QList<TCleanKind>& kinds, const TCleanScope& scope,
                        const std::function<bool(QString* error)>& backup,
                        const std::function<void(TCleanKind kind, int deleted)>& deletedKind)
{
    TCleanResult result;
    if (kinds.isEmpty()) {
        result.error = QCoreApplication::translate("vc::care", "Не відмічена жодна таблиця");
        return result;
    }
    QString why;
    if (backup && !backup(&why)) {
        result.error = QCoreApplication::translate("vc::care", "Резервну копію бази не створено, очистку не виконано.") +
                       (why.isEmpty() ? QString() : QStringLiteral("\n") + why);
        WriteLog(QStringLiteral("Clean-up stopped: the backup failed. ") + why);
        return result;
    }
    // The suspension of the audit triggers belongs to the attachment, not to the transaction: a
    // rollback leaves it on, so it is ended in a transaction of its own.
    const auto endSuspension = [&database] {
        try {
            db::Transaction tr(database);
            tr.start();
            database.executeImmediate(tr, QStringLiteral(
                "execute block as declare x integer; begin x = rdb$set_context('USER_SESSION', 'VC_REG_LOG_SUSPENDED', null); end"));
            tr.commit();
        } catch (const std::exception& e) {
            WriteLog(QStringLiteral("Clean-up: the audit log's suspension not ended: ") + QString::fromUtf8(e.what()));
        }
    };
    QStringList failures;
    try {
        db::Transaction tr(database);
        tr.start();
        db::Query q(database, tr);
        // The audit triggers leave this attachment's deletion alone; the clean-up writes its own entries.
        q.prepare(QStringLiteral("select rdb$set_context('USER_SESSION', 'VC_REG_LOG_SUSPENDED', '1') from rdb$database"));
        q.execute();
        q.next();
        q.close();
        // Each kind runs under a savepoint of the one transaction: a kind that fails is told with
        // the database's reason and the kinds after it still run, so that every failure is known
        // at once; then the whole transaction is rolled back and nothing is deleted.
        for (TCleanKind kind : kinds) {
            const TKindSql k = kindSql(kind, scope.dismissedByStatus);
            database.executeImmediate(tr, QStringLiteral("savepoint VC_CLEAN_KIND"));
            int n = 0;
            try {
                q.prepare(QStringLiteral("delete from %1 %2 where ").arg(QString::fromLatin1(k.table), QString::fromLatin1(k.alias)) +
                          whereOf(k, scope));
                bind(q, k, scope);
                q.execute();
                n = int(q.rowsAffected());
                q.prepare(QStringLiteral("insert into reg_log (dic_oblast_id, gruppa, territoriy, nom_ustan, table_name, operation, "
                                         "name, user_name, date_time) values (:R, :G, :T, :U, :TABLE_NAME, 2, :NAME, current_user, "
                                         "current_timestamp)"));
                q.setParam(QStringLiteral("R"), scope.institution ? QVariant(scope.institution->Region) : QVariant());
                q.setParam(QStringLiteral("G"), scope.institution ? QVariant(scope.institution->Group) : QVariant());
                q.setParam(QStringLiteral("T"), scope.institution ? QVariant(scope.institution->Territory) : QVariant());
                q.setParam(QStringLiteral("U"), scope.institution ? QVariant(scope.institution->Institution) : QVariant());
                q.setParam(QStringLiteral("TABLE_NAME"), QString::fromLatin1(k.table));
                q.setParam(QStringLiteral("NAME"), QStringLiteral("Очистка бази: %1, вилучено записів: %2")
                                                       .arg(QString::fromUtf8(k.title)).arg(n));
                q.execute();
            } catch (const db::DbError& e) {
                try {
                    q.close();
                } catch (const std::exception&) {
                }
                database.executeImmediate(tr, QStringLiteral("rollback to savepoint VC_CLEAN_KIND"));
                failures << CleanUpFailureText(kind) + QStringLiteral("\n") + e.text();
                result.failures.append({kind, e.text()});
                WriteLog(QStringLiteral("Clean-up of %1 failed: ").arg(QString::fromLatin1(k.table)) + e.text());
                continue;
            }
            database.executeImmediate(tr, QStringLiteral("release savepoint VC_CLEAN_KIND only"));
            result.deleted.insert(kind, n);
            if (deletedKind)
                deletedKind(kind, n);
        }
        if (!failures.isEmpty()) {
            tr.rollback();
            endSuspension();
            result.error = failures.join(QStringLiteral("\n")) + QStringLiteral("\n") +
                           QCoreApplication::translate("vc::care", "Жодного запису не вилучено.");
            result.deleted.clear();
            return result;
        }
        q.prepare(QStringLiteral("select rdb$set_context('USER_SESSION', 'VC_REG_LOG_SUSPENDED', null) from rdb$database"));
        q.execute();
        q.next();
        q.close();
        tr.commit();
        result.ok = true;
    } catch (const std::exception& e) {
        // Nothing is deleted: the transaction is rolled back as it goes.
        endSuspension();
        const auto* d = dynamic_cast<const db::DbError*>(&e);
        result.error = d ? d->text() : QString::fromUtf8(e.what());
        result.deleted.clear();
        WriteLog(QStringLiteral("Clean-up failed: ") + result.error);
    }
    return result;
}

QString CleanUpFailureText(TCleanKind kind)
{
    switch (kind) {
    case TCleanKind::Dismissed:
        return QCoreApplication::translate("vc::care", "Під час видалення звільнених працівників виникли помилки");
    case TCleanKind::PostsLeft:
        return QCoreApplication::translate("vc::care", "Під час видалення недіючих посад виникли помилки");
    case TCleanKind::ChangeList:
        return QCoreApplication::translate("vc::care", "Під час видалення застарілих записів з відомості замін виникли помилки");
    case TCleanKind::Orders:
        return QCoreApplication::translate("vc::care", "Під час видалення наказів виникли помилки");
    }
    return {};
}

} // namespace vc::care
