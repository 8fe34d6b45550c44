#pragma once
// One institution against the whole database: a report benchmark forms its report for the largest
// institution of the largest region and for every institution, the two taking turns in each
// iteration, and states the ratio of their times beside the institution's share of the workers.
// A statement whose conditions the engine cannot use an index for reads the whole register for
// one institution too: its ratio stays near 1 however small the share.
#include <QElapsedTimer>

#include <functional>

namespace vc::bench {

// `work(whole)` forms the report of the one institution (false) or of every institution (true).
// The benchmark is registered with UseManualTime(): an iteration's time is both reports'.
template <class State>
void RunScopeRatio(State& state, double institutionShare, const std::function<void(bool whole)>& work) {
    work(false);
    work(true);
    double one = 0, whole = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        work(false);
        const double a = t.nsecsElapsed() / 1e9;
        t.restart();
        work(true);
        const double b = t.nsecsElapsed() / 1e9;
        one += a;
        whole += b;
        state.SetIterationTime(a + b);
    }
    const double n = state.iterations() > 0 ? double(state.iterations()) : 1;
    state.counters["institution_ms"] = one * 1e3 / n;
    state.counters["whole_ms"] = whole * 1e3 / n;
    state.counters["ratio"] = whole > 0 ? one / whole : 0;
    state.counters["workers_share"] = institutionShare;
}

} // namespace vc::bench
