// Fetching a large select: the program's data access against a bare fetch of the engine's API
// and against isql-fb on the same query. Each run attaches, opens "select * from big", reads
// every row and detaches; isql-fb does the same with its output going to /dev/null.
//
//   bench_fetch --ratio [rounds]   the data set against the bare fetch, sides alternated in
//                                  each round (default 9 rounds): medians, their ratio and the
//                                  heap bytes a cached row holds
//   bench_fetch [benchmark options] every side on its own (Google Benchmark)
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/FbClient.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"

#include <firebird/Interface.h>

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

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

qint64 queryFetch() {
    Database db(params());
    db.attach();
    Transaction tr(db, TransactionParams::readOnly());
    Query q(db, tr);
    q.prepare(QStringLiteral("select * from big"));
    q.execute();
    qint64 rows = 0;
    while (q.next())
        ++rows;
    q.close();
    tr.commit();
    db.detach();
    return rows;
}

void BM_ProgramQueryFetch(benchmark::State& state) {
    for (auto _ : state)
        if (queryFetch() != kRows)
            state.SkipWithError("wrong row count");
}

// Bytes the heap has handed out and not taken back (large blocks mapped on their own included).
long long heapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<long long>(m.uordblks + m.hblkhd);
}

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

// The engine's own API with nothing around it: every row fetched into one message buffer.
qint64 bareFetch() {
    Database db(params());
    db.attach();
    Transaction tr(db, TransactionParams::readOnly());
    tr.start();
    Firebird::IMaster* master = db.client().master();
    Firebird::ThrowStatusWrapper st(master->getStatus());
    qint64 rows = 0;
    try {
        Firebird::IStatement* stmt = db.handle()->prepare(&st, tr.handle(), 0, "select * from big", 3,
                                                         Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        Firebird::IMessageMetadata* meta = stmt->getOutputMetadata(&st);
        std::vector<char> buf(meta->getMessageLength(&st));
        Firebird::IResultSet* rs = stmt->openCursor(&st, tr.handle(), nullptr, nullptr, meta, 0);
        while (rs->fetchNext(&st, buf.data()) == Firebird::IStatus::RESULT_OK)
            ++rows;
        rs->close(&st);
        meta->release();
        stmt->free(&st);
    } catch (const Firebird::FbException&) {
        rows = -1;
    }
    st.dispose();
    tr.commit();
    db.detach();
    return rows;
}

void BM_BareFetch(benchmark::State& state) {
    for (auto _ : state)
        if (bareFetch() != kRows)
            state.SkipWithError("wrong row count");
}

// The data set opened on the select; the heap bytes its rows hold go to `bytesPerRow`.
qint64 dataSetFetch(double* bytesPerRow) {
    Database db(params());
    db.attach();
    Transaction tr(db, TransactionParams::readOnly());
    qint64 rows = 0;
    const long long before = heapInUse();
    {
        DataSet ds(db, tr);
        ds.setSelectSql(QStringLiteral("select * from big"));
        ds.open();
        rows = ds.recordCount();
        if (bytesPerRow)
            *bytesPerRow = double(heapInUse() - before) / kRows;
    }
    tr.commit();
    db.detach();
    return rows;
}

double cpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Rounds of both sides, the side that goes first alternating, after one warm-up of each.
int runRatio(int rounds) {
    double bytes = 0;
    if (bareFetch() != kRows || dataSetFetch(&bytes) != kRows) {
        std::fprintf(stderr, "wrong row count\n");
        return 1;
    }
    // wall time, and the processor time of the whole process (less disturbed by a loaded machine)
    std::vector<double> bare, program, bareCpu, programCpu, query;
    for (int r = 0; r < rounds; ++r) {
        for (int side = 0; side < 2; ++side) {
            const bool bareSide = (side == 0) == (r % 2 == 0);
            QElapsedTimer t;
            const double cpu0 = cpuMs();
            t.start();
            if (bareSide)
                bareFetch();
            else
                dataSetFetch(nullptr);
            (bareSide ? bare : program).push_back(double(t.nsecsElapsed()) / 1e6);
            (bareSide ? bareCpu : programCpu).push_back(cpuMs() - cpu0);
        }
        QElapsedTimer t;
        t.start();
        queryFetch();
        query.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::printf("query fetch     %8.1f (values converted, not kept)\n", median(query));
    const double b = median(bare), p = median(program);
    const double bc = median(bareCpu), pc = median(programCpu);
    std::printf("rows %d x 25, %d rounds (medians)\n"
                "                wall ms   cpu ms\n"
                "bare fetch      %8.1f %8.1f\n"
                "data set open   %8.1f %8.1f\n"
                "ratio           %8.2f %8.2f\n"
                "bytes per row   %8.0f\n",
                kRows, rounds, b, bc, p, pc, p / b, pc / bc, bytes);
    return 0;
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
BENCHMARK(BM_BareFetch)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_IsqlFetch)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "--ratio") == 0) {
        bigDatabase();
        return runRatio(argc >= 3 ? std::max(1, std::atoi(argv[2])) : 9);
    }
    benchmark::Initialize(&argc, argv);
    bigDatabase();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
