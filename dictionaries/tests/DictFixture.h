#pragma once
// A fresh schema database on the data module's connection, with the installation prefix 3/45
// (local codes 930450001...), for the dictionary tests.
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/tests/support/RowDump.h"
#include "core/tests/support/SchemaCopyTest.h"
#include "core/tests/support/TestDatabase.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/framework/ShellHooks.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <functional>
#include <memory>

namespace vc::test {

inline void execOn(db::Database& db, const QString& sql, const QVariantMap& params = {}) {
    db::Transaction tr(db);
    tr.start();
    db::Query q(db, tr);
    q.prepare(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        q.setParam(it.key(), it.value());
    q.execute();
    tr.commit();
}

inline QVariant scalarOn(db::Database& db, const QString& sql, const QVariantMap& params = {}) {
    db::Transaction tr(db, db::TransactionParams::readOnly());
    tr.start();
    db::Query q(db, tr);
    q.prepare(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        q.setParam(it.key(), it.value());
    const QVariant v = q.scalar();
    tr.commit();
    return v;
}

// Every row of a statement as one text per row (for comparing two databases).
inline QStringList dumpOn(db::Database& db, const QString& sql) { return DumpRows(db, sql); }

// Writes a reference script `name` into `folder` as UTF-8 with its byte-order mark, as the
// script runner reads it.
inline void writeScript(const QString& folder, const QString& name, const QByteArray& text) {
    QDir().mkpath(folder);
    QFile f(QDir(folder).filePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("\xEF\xBB\xBF" + text);
}

// Runs `act` on the modal window that `open` shows (closing it when `act` left it open).
template <class W>
void onModal(const std::function<void()>& open, const std::function<void(W*)>& act) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
        QVERIFY(w);
        seen = true;
        act(w);
        if (w->isVisible())
            w->reject();
    });
    open();
    QVERIFY(seen);
}

// Grants the administrator role to the test's user and attaches with it.
inline void attachAsAdministrator(db::Database& db, db::ConnectParams p) {
    {
        db::Database plain;
        plain.setParams(p);
        plain.attach();
        execOn(plain, QStringLiteral("grant POWERADMIN to ") + p.user);
        plain.detach();
    }
    p.role = QStringLiteral("POWERADMIN");
    db.setParams(p);
    db.attach();
}

struct DictFixture : SchemaCopyFixture {
    void create(bool administrator = false) {
        qputenv("VELLUMCARE_HOME", QFile::encodeName(home.path()));
        KeepWindowLayoutsIn(home);
        schema = std::make_unique<SchemaDatabase>();
        data = std::make_unique<TVellData>();
        db = &data->pFIBDatabase();
        if (administrator) {
            attachAsAdministrator(*db, schema->params());
        } else {
            db->setParams(schema->params());
            db->attach();
        }
        exec("update prg_tuning set pa_obl = 3, pa_nom_u = 45");
        InstallShellHooks();
    }
    void destroy() {
        RemoveShellHooks();
        data.reset();
    }
    void exec(const QString& sql, const QVariantMap& params = {}) { execOn(*db, sql, params); }
    QVariant scalar(const QString& sql, const QVariantMap& params = {}) { return scalarOn(*db, sql, params); }
};

} // namespace vc::test
