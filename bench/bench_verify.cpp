// The register check of the whole 50,000-worker demo (personnel register and staff schedule, all
// institutions, repairs worked out and rolled back), with the vacation check the vacations
// subsystem lends it as in the program (and, to show its share, without it), against reading
// the rows it checks bare through the data layer in the same run: the personnel and staff tables
// (BM_BareRead) and the vacation tables the vacation check reads besides (BM_BareReadVacations).
// The process's peak memory is reported with each (the largest so far in the process). The database is made with vc-makedb --demo
// --workers 50000 FILE and named by VC_BENCH_DB or the first argument:
//   build/bench/bench_verify /path/demo50k.fdb --benchmark_repetitions=7 --benchmark_enable_random_interleaving=true
// With VC_BENCH_DUMP naming a file, the check's protocol lines and changed values are written
// there, one a line, to compare the findings of two builds.
#include "bench/BenchDatabase.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "vacations/VacationBatch.h"
#include "verification/RegisterVerification.h"
#include "verification/VerificationHooks.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

using namespace vc;

namespace {

QString g_path;

db::ConnectParams params() { return bench::DatabaseParams(g_path); }

double peakMegabytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;
}

// Every row of the tables, every column, read and dropped.
void bareRead(benchmark::State& state, std::initializer_list<const char*> tables) {
    for (auto _ : state) {
        bench::ReadOnlyAttachment a(params());
        qint64 rows = 0;
        for (const char* table : tables) {
            db::Query q(a.db, a.tr);
            q.prepare(QStringLiteral("select * from ") + QString::fromLatin1(table));
            q.execute();
            while (q.next()) {
                for (int i = 0; i < q.fieldCount(); ++i)
                    benchmark::DoNotOptimize(q.value(i));
                ++rows;
            }
        }
        a.tr.commit();
        state.counters["rows"] = double(rows);
        state.counters["peak_MB"] = peakMegabytes();
    }
}

// The tables the check reads.
void BM_BareRead(benchmark::State& state) {
    bareRead(state, {"reg_kadr_pd", "reg_kadr_rabota", "reg_shtat", "reg_kadr_attest", "reg_kadr_obraz", "reg_kadr_kval"});
}

// The tables the vacation check reads besides.
void BM_BareReadVacations(benchmark::State& state) {
    bareRead(state, {"reg_kadr_vidp", "posttransfer", "reg_kadr_neprac", "reg_vacation_rest"});
}

// The whole check, nothing written; with the vacation check (as the program runs it) or without.
void verifyAll(benchmark::State& state, bool withVacations) {
    verificationHooks().vacationRecheck = withVacations ? &vacations::MakeVacationRecheck : nullptr;
    for (auto _ : state) {
        db::Database db(params());
        db.attach();
        TRegisterVerification v(db);
        TRegisterVerifyOptions o;
        o.checkOnly = true;
        v.Run(o);
        state.counters["workers"] = double(v.WorkersChecked());
        state.counters["staff_rows"] = double(v.StaffRowsChecked());
        state.counters["lines"] = double(v.Protocol().size());
        state.counters["changes"] = double(v.Changes().size());
        state.counters["peak_MB"] = peakMegabytes();
        const QString dump = qEnvironmentVariable("VC_BENCH_DUMP");
        if (!dump.isEmpty()) {
            QFile f(dump);
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                QTextStream out(&f);
                for (const TVerifyProtocolLine& l : v.Protocol())
                    out << (l.reg == TVerifyProtocolLine::Personnel ? "P" : "S") << '|' << l.institution.Region << '.'
                        << l.institution.Group << '.' << l.institution.Territory << '.' << l.institution.Institution << '|'
                        << l.id << '|' << l.code << '|' << (l.warning ? "w" : "e") << '|' << l.text << '|' << l.number << '|'
                        << l.name << '|' << l.status << '|' << l.medType << '|' << l.institutionName << '\n';
                for (const TVerifyChange& c : v.Changes())
                    out << "C|" << c.table << '|' << c.record << '|' << c.column << '|' << c.oldValue << '|' << c.newValue
                        << '\n';
            }
        }
    }
}

void BM_VerifyAll(benchmark::State& state) { verifyAll(state, true); }
void BM_VerifyAllWithoutVacations(benchmark::State& state) { verifyAll(state, false); }

BENCHMARK(BM_BareRead)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_BareReadVacations)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_VerifyAll)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_VerifyAllWithoutVacations)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return vc::bench::RunOnDatabase(argc, argv, "VC_BENCH_DB", g_path, "name the demo database: VC_BENCH_DB or the first argument");
}
