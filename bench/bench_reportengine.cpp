// The configured report of table 1000 (report 1 of REPORTS, as the demo maker stores it) for the
// largest institution of a demo database, against the statements it runs, replayed bare on the
// same database in the same run: one statement per figure, its conditions bound.
//
//   VC_BENCH_DB=/path/demo50k.fdb build/bench/bench_reportengine --benchmark_repetitions=3
//
// The database is made by: build/scripts/vc-makedb --demo --workers 50000 <file>
#include "bench/BenchDatabase.h"
#include "reports/engine/ReportConfiguration.h"
#include "reports/engine/ReportEngine.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace vc;

namespace {

struct Env : bench::BenchDatabase {
    Env() : BenchDatabase(bench::LargestBy::StaffRows) {}
};

Env& env()
{
    static Env e;
    return e;
}

reports::TReportChoice choice() { return {env().inst, -1, env().date}; }

// Report 1 as stored; a database made before the demo maker stored it skips with the reason.
bool readReport(db::Database& database, reports::TStoredReport& stored, benchmark::State& state)
{
    try {
        stored = reports::ReadStoredReport(database, 1);
        return true;
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return false;
    }
}

void BM_ConfiguredReport(benchmark::State& state)
{
    if (!env().ok)
        return state.SkipWithError("VC_BENCH_DB is not set");
    db::Database& database = env().data->pFIBDatabase();
    reports::TStoredReport stored;
    if (!readReport(database, stored, state))
        return;
    reports::TReport report(std::make_unique<reports::TReportConfiguration>(stored.json));
    int rows = 0;
    for (auto _ : state) {
        reports::FillSelectionConditions(report.Conditions(), 1, choice());
        report.Execute(database);
        rows = int(report.DataSet().rows.size());
    }
    state.counters["rows"] = rows;
}

// The same figures: every "sql" cell of every line as its statement, bound, in one read-only
// transaction.
void BM_BareStatements(benchmark::State& state)
{
    if (!env().ok)
        return state.SkipWithError("VC_BENCH_DB is not set");
    db::Database& database = env().data->pFIBDatabase();
    reports::TStoredReport stored;
    if (!readReport(database, stored, state))
        return;
    reports::TReportConfiguration conf(stored.json);
    reports::TConditions selection;
    reports::FillSelectionConditions(selection, 1, choice());
    struct Statement {
        QString sql;
        QVariantMap params;
    };
    std::vector<Statement> statements;
    std::vector<const reports::TReportRow*> lines{&conf.MainRow()};
    for (const auto& row : conf.MainRow().Rows())
        lines.push_back(row.get());
    for (const reports::TReportRow* row : lines)
        for (size_t c = 0; c < conf.Columns().size(); ++c) {
            const reports::TReportCell* cell = row->GetColumn(int(c));
            if (!cell || cell->Kind != reports::TReportCellKind::rckQuery)
                continue;
            reports::TSqlParams p;
            QString sql = reports::TReport::CreateSql(cell->SqlText, selection.Sql(p));
            sql = reports::TReport::CreateSql(sql, row->Conditions().Sql(p));
            statements.push_back({sql, p.Values()});
        }
    for (auto _ : state) {
        db::Transaction tr(database, db::TransactionParams::readOnly());
        tr.start();
        for (const Statement& s : statements) {
            db::Query q(database, tr);
            q.setKeepPrepared(true);
            q.prepare(s.sql);
            q.setParams(s.params);
            q.execute();
            while (q.next()) {
            }
        }
        tr.commit();
    }
    state.counters["statements"] = double(statements.size());
}

BENCHMARK(BM_ConfiguredReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareStatements)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
