// The personnel card on a demo database made for the run (the ordinary demo, a few hundred
// workers), or on a copy of the demo database VC_BENCH_DB names, for the worker with the most
// posts and work-book entries: opening the card until it is shown, and saving it unchanged, each
// against the same reads run without the window (the card's data functions over core/db and the
// card's dictionary selects), the sides taking turns run by run. Medians of 20 (or of the number
// of runs given, at least 7). The database is made (or copied) in the temporary folder (TMPDIR)
// and removed at the end.
//
// Two openings are measured: the card as a user sees it from the register's second card on (the
// window the openers keep, TCardWindow, over the personnel register opened from the main menu and
// filled anew: what "Змінити" of the register shows after its first card), and the first card (a
// window built for it). The kept card is also opened with its painting held back (its updates
// disabled while it is shown): the time the card takes besides painting its widgets, which tells
// how much of the card is the painting of its first page.
//
//   [VC_BENCH_DB=demo.fdb] build/bench/bench_card [workers [runs]]
#include "app/tests/support/ProgramFixture.h"
#include "bench/StatementTrace.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/settings/Settings.h"
#include "personnel/card/CardData.h"
#include "personnel/card/CardValidation.h"
#include "personnel/card/ui/CardEditor.h"
#include "personnel/card/ui/CardWindows.h"
#include "shell/forms/WorkingDate.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vc;
using namespace vc::personnel;

namespace {

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The milliseconds since `t` was started, added to `times`.
void addElapsed(std::vector<double>& times, const QElapsedTimer& t) { times.push_back(t.nsecsElapsed() / 1e6); }

// The milliseconds `work` takes, added to `times`.
template <class Work>
void timedInto(std::vector<double>& times, Work&& work) {
    QElapsedTimer t;
    t.start();
    work();
    addElapsed(times, t);
}

// Shows the card and waits until it is on the screen.
void showCard(QWidget* window) {
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        std::fprintf(stderr, "the card was not shown\n");
}

// The reads of an opening card without its window: the card's row, the lists of the passport
// page's lookups (the marital statuses those of the worker's sex), the names of the settlements
// of the two addresses (read once when both are in the same settlement), the summary of the main
// post, education, attestation and course, and the caption. The lists of the other data pages are
// read when those pages are first shown, not on opening.
void bareOpen(db::Database& d, const TWorkerKey& key) {
    const TCardRecord card = LoadCard(d, key);
    db::Transaction tr(d, db::TransactionParams::readOnly());
    tr.start();
    for (const char* sql : {"select dic_stan_zapisi_id, nazva from dic_stan_zapisi order by dic_stan_zapisi_id",
                            "select dic_med_prac_id, nazva from dic_med_prac order by dic_med_prac_id",
                            "select dic_rod_stan_id, nazva from dic_rod_stan where sex = :sex or sex = '-' or "
                            "dic_rod_stan_id is not distinct from :current order by dic_rod_stan_id"}) {
        db::Query q(d, tr);
        q.prepare(QString::fromLatin1(sql));
        if (q.hasParam(QStringLiteral("sex"))) {
            q.setParam(QStringLiteral("sex"), card.text("SEX"));
            q.setParam(QStringLiteral("current"), card.value("DIC_ROD_STAN_ID"));
        }
        q.execute();
        while (q.next()) {
        }
    }
    tr.commit();
    const bool addKind = TSettings::GetInstance()->boolValue(TIniSetting::isAddMistoSelo);
    QStringList read;
    for (const char* p : {"PROP", "ADRES"}) {
        const QString prefix = QString::fromLatin1(p);
        const QVariant region = card.value(prefix + "_DIC_OBLAST_ID"), district = card.value(prefix + "_DIC_RAYON_USTAN_ID"),
                       settlement = card.value(prefix + "_DIC_NAS_PUNKT_ID");
        const QString ids = region.toString() + '/' + district.toString() + '/' + settlement.toString();
        if (read.contains(ids))
            continue;
        read << ids;
        AddressNames(d, region, district, settlement, addKind, false);
    }
    CardSummary(d, card, TSettings::GetInstance()->boolValue(TIniSetting::isGetSpecForAttest));
    CardCaption(d, card);
}

void bareSave(db::Database& d, const TCardRecord& card) {
    TCardState state;
    state.row = card.row;
    state.oldRow = card.old;
    state.workingDate = WorkingDate();
    state.today = QDate::currentDate();
    ValidateCard(d, state);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int workers = argc > 1 ? std::max(60, atoi(argv[1])) : 300;
    const QString demo = qEnvironmentVariable("VC_BENCH_DB");
    const auto home = demo.isEmpty() ? std::make_unique<apptest::TDemoHome>(workers) : std::make_unique<apptest::TDemoHome>(demo);
    apptest::TTestProgram program(*home);
    if (!program.Start()) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }
    db::Database& d = requireVellData().pFIBDatabase();
    TWorkerKey key;
    {
        db::Transaction tr(d, db::TransactionParams::readOnly());
        db::Query q(d, tr);
        q.prepare(QStringLiteral("select first 1 p.dic_oblast_id, p.gruppa, p.territoriy, p.nom_ustan, p.reg_kadr_pd_id, "
                                 "(select count(*) from reg_kadr_rabota r where r.dic_oblast_id = p.dic_oblast_id and "
                                 "r.gruppa = p.gruppa and r.territoriy = p.territoriy and r.nom_ustan = p.nom_ustan and "
                                 "r.reg_kadr_pd_id = p.reg_kadr_pd_id) + (select count(*) from reg_kadr_trud t where "
                                 "t.dic_oblast_id = p.dic_oblast_id and t.gruppa = p.gruppa and t.territoriy = p.territoriy "
                                 "and t.nom_ustan = p.nom_ustan and t.reg_kadr_pd_id = p.reg_kadr_pd_id) n "
                                 "from reg_kadr_pd p order by 6 desc"));
        tr.start();
        q.execute();
        if (!q.next())
            return 1;
        key = {{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()}, q.value(4).toInt()};
        std::printf("worker %d: %d posts and work-book entries\n", key.Worker, q.value(5).toInt());
        tr.commit();
    }
    const int runs = argc > 2 ? std::max(7, atoi(argv[2])) : 20;
    // The two sides of each comparison alternate run by run.
    std::vector<double> reopen, unpainted, first, openBare, save, saveBare;
    const TCardRecord card = LoadCard(d, key);
    // the cards are opened over the personnel register of the main menu, as its "Змінити" opens them
    const bool ran = program.RunMenuCommand(QStringLiteral("N18z"), [&](QWidget* reg) {
        {
            // the window the openers keep, built and shown once before the runs (the register's first card)
            TCardWindow kept(reg);
            kept->OpenCard(key);
            showCard(kept.get());
            kept->reject();
        }
        for (int i = 0; i < runs; ++i) {
            // each opening is timed until the card is shown, its closing not
            {
                QElapsedTimer t;
                t.start();
                TCardWindow window(reg);
                window->OpenCard(key);
                showCard(window.get());
                addElapsed(reopen, t);
                window->reject();
            }
            timedInto(openBare, [&] { bareOpen(d, key); });
            {
                QElapsedTimer t;
                t.start();
                TCardWindow window(reg);
                window->OpenCard(key);
                window->setUpdatesEnabled(false);
                showCard(window.get());
                addElapsed(unpainted, t);
                window->reject();
                window->setUpdatesEnabled(true);
            }
            timedInto(openBare, [&] { bareOpen(d, key); });
            {
                QElapsedTimer t;
                t.start();
                TFormReg_Kadr_PDEd window(d);
                window.OpenCard(key);
                showCard(&window);
                addElapsed(first, t);
                window.reject();
            }
            timedInto(openBare, [&] { bareOpen(d, key); });
            {
                TFormReg_Kadr_PDEd window(d);
                window.OpenCard(key);
                showCard(&window);
                timedInto(save, [&] { window.SaveCard(); });
                window.reject();
            }
            timedInto(saveBare, [&] { bareSave(d, card); });
        }
    });
    // The statements of each side, counted once after the runs.
    int reopenStatements = 0, firstStatements = 0, openBareStatements = 0, saveStatements = 0, saveBareStatements = 0;
    program.RunMenuCommand(QStringLiteral("N18z"), [&](QWidget* reg) {
        reopenStatements = bench::CountStatements([&] {
            TCardWindow window(reg);
            window->OpenCard(key);
            window->show();
            QTest::qWaitForWindowExposed(window.get());
            window->reject();
        });
        firstStatements = bench::CountStatements([&] {
            TFormReg_Kadr_PDEd window(d);
            window.OpenCard(key);
            window.show();
            QTest::qWaitForWindowExposed(&window);
            window.reject();
        });
        TFormReg_Kadr_PDEd window(d);
        window.OpenCard(key);
        window.show();
        QTest::qWaitForWindowExposed(&window);
        saveStatements = bench::CountStatements([&] { window.SaveCard(); });
        window.reject();
    });
    openBareStatements = bench::CountStatements([&] { bareOpen(d, key); });
    saveBareStatements = bench::CountStatements([&] { bareSave(d, card); });
    if (!ran || reopen.empty()) {
        std::fprintf(stderr, "the register did not open: %s\n", qPrintable(program.LastFailure()));
        return 1;
    }
    const double reopenMs = median(reopen), firstMs = median(first), openBareMs = median(openBare), saveMs = median(save),
                 saveBareMs = median(saveBare);
    std::printf("open until shown:  %.2f ms, the same reads bare %.2f ms (%.2fx); statements %d, bare %d\n", reopenMs,
                openBareMs, reopenMs / openBareMs, reopenStatements, openBareStatements);
    const double unpaintedMs = median(unpainted);
    std::printf("  without painting: %.2f ms (%.2fx); painting the card %.2f ms (%.2fx the reads)\n", unpaintedMs,
                unpaintedMs / openBareMs, reopenMs - unpaintedMs, (reopenMs - unpaintedMs) / openBareMs);
    std::printf("first card shown:  %.2f ms (%.2fx); statements %d\n", firstMs, firstMs / openBareMs, firstStatements);
    std::printf("save unchanged:    %.2f ms, %d statements; the card's checks bare %.2f ms, %d statements (%.2fx)\n", saveMs,
                saveStatements, saveBareMs, saveBareStatements, saveMs / saveBareMs);
    return 0;
}
