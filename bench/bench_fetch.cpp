// Fetching a large select: the program's data access against isql-fb on the same query.
// Each run attaches, opens "select * from big", reads every row and detaches; isql-fb does the
// same with its output going to /dev/null. Compare the medians of the two.
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <memory>

using namespace vc::db;

namespace {

constexpr int kRows = 50000;

struct BigDatabase {
    QTemporaryDir dir;
    QString path;
    BigDatabase() {
        path = dir.filePath(QStringLiteral("big.fdb"));
        ConnectParams p;
        p.databaseName = path;
        Database db(p);
        db.create();
        Transaction tr(db);
        QString cols = QStringLiteral("id integer not null primary key");
        for (int i = 1; i <= 8; ++i)
            cols += QStringLiteral(", t%1 varchar(60)").arg(i);
        for (int i = 1; i <= 8; ++i)
            cols += QStringLiteral(", n%1 numeric(15,2)").arg(i);
        for (int i = 1; i <= 8; ++i)
            cols += QStringLiteral(", d%1 date").arg(i);
        db.executeImmediate(tr, QStringLiteral("create table big (%1)").arg(cols));
        tr.commit();
        QString values = QStringLiteral(":i");
        for (int i = 1; i <= 8; ++i)
            values += QStringLiteral(", 'Прізвище Ім''я По батькові ' || :i || ' %1'").arg(i);
        for (int i = 1; i <= 8; ++i)
            values += QStringLiteral(", :i * %1.25").arg(i);
        for (int i = 1; i <= 8; ++i)
            values += QStringLiteral(", dateadd(mod(:i, 20000) + %1 day to date '1950-01-01')").arg(i);
        db.executeImmediate(tr, QStringLiteral("execute block as declare i integer = 0; begin "
                                               "while (i < %1) do begin i = i + 1; "
                                               "insert into big values (%2); end end")
                                    .arg(kRows)
                                    .arg(values));
        tr.commit();
        db.detach();
    }
};

BigDatabase& bigDatabase() {
    static BigDatabase db;
    return db;
}

ConnectParams params() {
    ConnectParams p;
    p.databaseName = bigDatabase().path;
    return p;
}

void BM_ProgramQueryFetch(benchmark::State& state) {
    const ConnectParams p = params();
    for (auto _ : state) {
        Database db(p);
        db.attach();
        Transaction tr(db, TransactionParams::readOnly());
        Query q(db, tr);
        q.prepare(QStringLiteral("select * from big"));
        q.execute();
        qint64 rows = 0;
        while (q.next())
            ++rows;
        if (rows != kRows)
            state.SkipWithError("wrong row count");
        tr.commit();
        db.detach();
    }
}

// Bytes the heap has handed out and not taken back.
long long heapInUse() { return static_cast<long long>(mallinfo2().uordblks); }

// The data set a register window opens: every row cached, editable.
void BM_ProgramDataSetOpen(benchmark::State& state) {
    const ConnectParams p = params();
    double bytesPerRow = 0;
    for (auto _ : state) {
        Database db(p);
        db.attach();
        Transaction tr(db, TransactionParams::readOnly());
        const long long before = heapInUse();
        {
            DataSet ds(db, tr);
            ds.setSelectSql(QStringLiteral("select * from big"));
            ds.open();
            if (ds.recordCount() != kRows)
                state.SkipWithError("wrong row count");
            bytesPerRow = double(heapInUse() - before) / kRows;
        }
        tr.commit();
        db.detach();
    }
    state.counters["bytes_per_row"] = bytesPerRow;
}

void BM_IsqlFetch(benchmark::State& state) {
    const QString path = bigDatabase().path;
    for (auto _ : state) {
        QProcess isql;
        isql.setStandardOutputFile(QProcess::nullDevice());
        isql.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-ch"),
                                                QStringLiteral("WIN1251"), QStringLiteral("-user"),
                                                QStringLiteral("SYSDBA"), path});
        isql.write("set heading off;\nselect * from big;\nquit;\n");
        isql.closeWriteChannel();
        if (!isql.waitForFinished(600000) || isql.exitCode() != 0)
            state.SkipWithError("isql-fb failed");
    }
}

} // namespace

BENCHMARK(BM_ProgramQueryFetch)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_ProgramDataSetOpen)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_IsqlFetch)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bigDatabase();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
