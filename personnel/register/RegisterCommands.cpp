#include "personnel/register/RegisterCommands.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Services.h"
#include "core/db/Transaction.h"
#include "core/files/WorkFolder.h"
#include "core/rules/Formatting.h"
#include "personnel/objects/WorkerSql.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <stdexcept>

namespace vc::personnel {

int MainEmploymentPostCount(db::Database& database, const TWorkerKey& worker)
{
    return ReadValue(database,
                     QStringLiteral("select count(reg_kadr_rabota_id) from reg_kadr_rabota where ") + WorkerWhere() +
                         QStringLiteral(" and dic_tip_sumis_id = 0"),
                     WorkerParams(worker))
        .toInt();
}

int ReturnDismissedPosts(db::Database& database, const TWorkerKey& worker, const QList<int>& postIds)
{
    if (postIds.isEmpty())
        return 0;
    return db::RunInTransaction(database, [&](db::Transaction& tr) {
        int changed = 0;
        db::Query q(database, tr);
        q.prepare(QStringLiteral("update reg_kadr_rabota set stan_zapisi = 3, trg = '1', priyiom_date_off = null, "
                                 "nakaz_nom0 = null, nakaz_data0 = null where ") +
                  WorkerWhere() + QStringLiteral(" and dic_tip_sumis_id = 0 and reg_kadr_rabota_id = :post"));
        for (int id : postIds) {
            BindWorker(q, worker);
            q.setParam(QStringLiteral("post"), id);
            q.execute();
            changed += int(q.rowsAffected());
        }
        return changed;
    });
}

int CorrectStatusAfterReturn(db::Database& database, const TWorkerKey& worker)
{
    return db::RunInTransaction(database, [&](db::Transaction& tr) {
        db::Query q(database, tr);
        q.prepare(QStringLiteral("select sum(case when stan_zapisi = '1' then 1 else 0 end), "
                                 "sum(case when stan_zapisi = '3' then 1 else 0 end) from reg_kadr_rabota where ") +
                  WorkerWhere() + QStringLiteral(" and dic_tip_sumis_id = 0"));
        BindWorker(q, worker);
        q.execute();
        q.next();
        const int occupied = q.value(0).toInt();
        const int vacated = q.value(1).toInt();
        q.close();
        db::Query s(database, tr);
        s.prepare(QStringLiteral("select dic_stan_zapisi_id from reg_kadr_pd where ") + WorkerWhere());
        BindWorker(s, worker);
        int status = s.scalar().toInt();
        if (occupied == 0 && vacated > 0 && status != 4) {
            db::Query u(database, tr);
            u.prepare(QStringLiteral("update reg_kadr_pd set dic_stan_zapisi_id = 4, zviln_data = null where ") +
                      WorkerWhere());
            BindWorker(u, worker);
            u.execute();
            status = 4;
        }
        return status;
    });
}

QString BackupIntoArchive(db::Database& database, const QString& purpose)
{
    QDir archive(archiveFolder());
    if (!archive.exists() && !QDir().mkpath(archive.path()))
        throw std::runtime_error(QCoreApplication::translate("TFormReg_Kadr_PD", "Не вдалося створити папку %1").arg(archive.path()).toStdString());
    // the whole database is copied: on this computer as its administrator (the embedded engine
    // trusts whoever may read the file), on a server with the credentials the user logged on with
    QString path;
    db::Services services(db::Services::forMaintenance(database.params(), &path));
    const QString file = archive.filePath(QStringLiteral("%1-%2.fbk")
                                              .arg(purpose, QDateTime::currentDateTime().toString(
                                                                QStringLiteral("yyyyMMdd-HHmmss"))));
    services.backup(path, file);
    services.detach();
    if (!QFileInfo(file).exists() || QFileInfo(file).size() == 0)
        throw std::runtime_error(QCoreApplication::translate("TFormReg_Kadr_PD", "Резервну копію %1 не створено").arg(file).toStdString());
    return file;
}

int GarbleSurnames(db::Database& database, const QList<TWorkerKey>& workers)
{
    return db::RunInTransaction(database, [&](db::Transaction& tr) {
        db::Query read(database, tr);
        read.prepare(QStringLiteral("select prizvische, imya, pobatkovi from reg_kadr_pd where ") + WorkerWhere());
        db::Query write(database, tr);
        write.prepare(QStringLiteral("update reg_kadr_pd set prizvische = :surname, fio = :fio where ") + WorkerWhere());
        int changed = 0;
        for (const TWorkerKey& w : workers) {
            BindWorker(read, w);
            read.execute();
            if (!read.next()) {
                read.close();
                continue;
            }
            const QString surname = AnonymizeSurname(read.value(0).toString());
            const QString name = read.value(1).toString().trimmed();
            const QString patronymic = read.value(2).toString().trimmed();
            read.close();
            QString fio = surname;
            if (!name.isEmpty())
                fio += QLatin1Char(' ') + name.left(1) + QLatin1Char('.');
            if (!patronymic.isEmpty())
                fio += patronymic.left(1) + QLatin1Char('.');
            BindWorker(write, w);
            write.setParam(QStringLiteral("surname"), surname);
            write.setParam(QStringLiteral("fio"), fio);
            write.execute();
            changed += int(write.rowsAffected());
        }
        return changed;
    });
}

} // namespace vc::personnel
