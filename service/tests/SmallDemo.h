#pragma once
// A small demo database (the creation scripts' database filled by the demo maker: one region,
// a few dozen workers), made once per test process and copied for each case.
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/tests/support/TestDatabase.h"
#include "scripts/demo/DemoData.h"

#include <QFile>

namespace vc::test {

inline bool MakeSmallDemo(const QString& path)
{
    QFile::remove(path);
    if (!QFile::copy(SchemaDatabase::templatePath(), path))
        return false;
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    db::Database d(embeddedParams(path));
    d.attach();
    demo::DemoOptions o;
    o.workers = 40;
    o.regions = 1;
    o.historyYears = 1;
    o.referenceDate = QDate(2024, 6, 3);
    demo::fillDemo(d, o);
    d.detach();
    return true;
}

// A small database of the registers the maintenance reads and counts (institutions, staff rows,
// cards with photos, posts, attestations, the maintenance stamp), with keys, a user trigger and
// texts with apostrophes: for the maintenance cases whose faults do not depend on the whole
// schema, at a fraction of the demo's cost. Its photos make its backup a little larger than the
// demo's (above 2 MB), so that half a backup still leaves room for the engine's own working files.
inline bool MakeRegisterDatabase(const QString& path)
{
    QFile::remove(path);
    db::Database d(embeddedParams(path));
    d.create();
    const char* const ddl[] = {
        "create table reg_ustan (nom_ustan integer not null primary key, nazva varchar(100))",
        "create table reg_shtat (reg_shtat_id integer not null primary key, nom_ustan integer references reg_ustan, "
        "postname varchar(100), stavka numeric(6, 2))",
        "create table reg_kadr_pd (reg_kadr_pd_id integer not null primary key, prizvische varchar(60), photo blob sub_type 0)",
        "create table reg_kadr_rabota (reg_kadr_rabota_id integer not null primary key, "
        "reg_kadr_pd_id integer references reg_kadr_pd, reg_shtat_id integer references reg_shtat)",
        "create table reg_kadr_attest (reg_kadr_attest_id integer not null primary key, reg_kadr_pd_id integer, attest_date date)",
        "create table prg_tuning2 (prg_tuning2_id integer not null primary key, gbak_last timestamp, is_reg_log integer)",
        "create index reg_kadr_pd_name on reg_kadr_pd (prizvische)",
        "create trigger reg_kadr_pd_bi for reg_kadr_pd before insert as begin new.prizvische = trim(new.prizvische); end",
    };
    for (const char* sql : ddl) {
        db::Transaction tr(d);
        d.executeImmediate(tr, QString::fromLatin1(sql));
        tr.commit();
    }
    db::Transaction tr(d);
    tr.start();
    const auto run = [&](const char* sql, const QVariantMap& p) {
        db::Query q(d, tr);
        q.prepare(QString::fromLatin1(sql));
        q.setParams(p);
        q.execute();
    };
    run("insert into prg_tuning2 values (0, null, 1)", {});
    run("insert into reg_ustan values (1, :n)", {{"n", QStringLiteral("Кам'янець-Подільська лікарня")}});
    for (int i = 1; i <= 60; ++i) {
        const QVariantMap p{{"i", i},
                            {"n", QStringLiteral("  Мар'яна %1  ").arg(i)},
                            {"ph", QByteArray(40000 + i, char(i))},
                            {"post", QStringLiteral("лікар-терапевт %1").arg(i)}};
        run("insert into reg_shtat values (:i, 1, :post, 1.5)", p);
        run("insert into reg_kadr_pd values (:i, :n, :ph)", p);
        run("insert into reg_kadr_rabota values (:i, :i, :i)", p);
        run("insert into reg_kadr_attest values (:i, :i, '2024-06-03')", p);
    }
    tr.commit();
    d.detach();
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

// A copy of `demo` at `path`, writable by this user.
inline bool CopyDatabase(const QString& demo, const QString& path)
{
    QFile::remove(path);
    if (!QFile::copy(demo, path))
        return false;
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace vc::test
