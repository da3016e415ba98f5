// The outcome search side by side in one run.
//
// cycle/<module>: for every built game, on its tables with its series' search
// (the series' usual policy), set up as a build starts (begin_build), a
// cycle of 10000 tries that all miss, timed three ways on the same draws:
// scored from the stops, from the filled window (every try on the window
// path), and with the plain scorer that walks every line once per kind on
// that same window path, in the thread's own CPU time. Each figure is the
// median of SLOT_BENCH_CYCLES cycles (11 by default) after one untimed
// cycle; the row gives the three times per cycle and the ratios plain/stops
// and plain/window.
// cycle_uneven_rows/t08 is t08's row again (reels of three and four rows)
// under the name earlier runs used. t24 judges every try by its own check
// (its stops derived, its window always filled): its row runs its own
// builder's tries, scored by its own scorer (own_us) and by the plain
// scorer (plain_us), and gives plain/own.
//
// cycle_free_spin_wild_reels/t02: a free spin whose every try turns 1 to 3
// reels wild, scored from the window and by the plain scorer given the same
// wild reels.
//
// miss_then_award/g01: a whole first-series build for 3 points that misses a
// cycle and then composes a free-spin award; bounded_plain_search/<series>:
// the bare series' search with every cycle missed (no game's hooks, tries
// from the stops), as earlier runs measured it.
//
// (The longest builds of every game's own builder are bench_game_builds'
// rows.)
//
// Env: SLOT_BENCH_CYCLES (cycles per figure); the CI smoke run sets it small. SLOT_BENCH_ONLY_PATH
// (stops, window or plain) runs that path of the cycles alone, for a
// profiler: the row then gives its time only (path_us), no ratio.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/builders.h"
#include "bench/figures.h"
#include "engine/log.h"
#include "engine/random.h"
#include "games/common/cbox_records.h"
#include "games/common/first_series_cbox.h"
#include "games/common/second_series_cbox.h"
#include "games/register_all.h"
#include "session/game_catalogue.h"
#include "session/pub_static.h"
#include "tests/games/reference_scorer.h"

namespace {

using namespace games;

constexpr int kCycleTries = 10000;

// ---------------------------------------------------------------- cycles

// How a cycle's tries are scored.
enum class Path { stops, window, plain };

// A series' search whose tries a cycle runs one by one: on the path asked
// for, with in free spins an overlay of 1-3 wild reels on every try
// (`wild_reels`), and scored by the plain scorer on the plain path (the
// overlay's wild reels included, as it reads the window).
class CycleSearch {
public:
    virtual ~CycleSearch() = default;
    virtual void set_path(Path p) = 0;
    virtual bool one_try() = 0;
    // What the build would have set up before its tries.
    virtual void begin() = 0;
    virtual OutcomeSearch& search() = 0;
    // A game's own builder, whose every try fills its window: its window
    // path is its own tries, and it has no path from the stops.
    virtual bool own_builder() const { return false; }
};

template <typename Series>
class CycleCbox final : public Series, public CycleSearch {
public:
    CycleCbox(const ReelTables& t, SearchPolicy p, bool wild_reels) : Series(t, with(p, wild_reels)) {}

    void set_path(Path p) override { path_ = p; }
    bool one_try() override { return this->Cbox_Try(); }
    void begin() override { this->begin_build(); }
    OutcomeSearch& search() override { return *this; }

protected:
    static SearchPolicy with(SearchPolicy p, bool wild_reels) {
        p.free_spin_overlay = wild_reels;
        p.free_spin_overlay_min_reels = wild_reels ? 1 : 0;
        return p;
    }
    bool try_uses_window() override { return path_ == Path::stops ? Series::try_uses_window() : true; }
    void Cbox_FreeSpinOverlay() override {
        for (int n = engine::Random::Range(1, 4); n > 0; --n) {
            const int i = engine::Random::Range(0, REEL_COUNT);
            for (int k = 0; k < this->tables().rows(); ++k) this->reeldim[i][k] = R_0W;
        }
    }
    LineScorer::Result score_window() override {
        if (path_ != Path::plain) return Series::score_window();
        // Every kind walks every line from reel 0, as the rules are stated.
        const auto s = games::testing::plain_score(this->tables(), this->reeldim, this->LineStr.data());
        return LineScorer::Result{s.raw, s.bonus};
    }

private:
    Path path_ = Path::stops;
};

// t24's own builder, with its own check on every try: scored by its scorer,
// or by the plain scorer on the plain path.
class OwnCycleT24 final : public t24_cbox, public CycleSearch {
public:
    void set_path(Path p) override { path_ = p; }
    bool one_try() override { return Cbox_Try(); }
    void begin() override {
        begin_build();
        // (A target below 100 plays on random stops: the plan is none.)
        plan_ = Plan{};
    }
    OutcomeSearch& search() override { return *this; }
    bool own_builder() const override { return true; }

protected:
    LineScorer::Result score_window() override {
        if (path_ != Path::plain) return t24_cbox::score_window();
        const auto s = games::testing::plain_score(tables(), reeldim, LineStr.data());
        return LineScorer::Result{s.raw, s.bonus};
    }

private:
    Path path_ = Path::window;
};

std::unique_ptr<CycleSearch> cycle_search(const session::GameEntry& g, bool wild_reels) {
    if (std::string(g.module) == "t24" && !wild_reels) return std::make_unique<OwnCycleT24>();
    const ReelTables& t = *module_tables(g.module);
    if (g.series == session::Series::Second)
        return std::make_unique<CycleCbox<SecondSeriesCbox>>(t, second_series_policy(), wild_reels);
    return std::make_unique<CycleCbox<FirstSeriesCbox>>(t, first_series_policy(), wild_reels);
}

// Tries that never pass: 3 points cannot be paid on the lines (a free spin:
// a switched spin with a bank of 3). The paths take turns, cycle by cycle,
// each from the same seed within a round, so that a busy moment of the
// machine weighs on all of them alike; the first round warms the caches.
void cycle_row(benchmark::State& state, const session::GameEntry* g, bool wild_reels) {
    const bool free_spins = wild_reels;
    bench::play_state(g->bet, free_spins, free_spins ? 3 : 0);
    pub_static::freestr.win_sw = free_spins;
    auto s = cycle_search(*g, wild_reels);
    OutcomeSearch& b = s->search();
    b.cbox = CBOX_STR{};
    b.cbox.GetJumsu = free_spins ? 0 : 3;
    s->begin();
    const int cycles = bench::count_from_env("SLOT_BENCH_CYCLES", 11);
    // (A free spin with wild reels takes the window path from the stops too.)
    std::vector<Path> paths{Path::window, Path::plain};
    const bool own = s->own_builder();
    if (!wild_reels && !own) paths.insert(paths.begin(), Path::stops);
    if (const char* only = std::getenv("SLOT_BENCH_ONLY_PATH")) {
        // (For profiling one path: the others are not run and no ratio is given.)
        const std::string o(only);
        paths = {o == "stops" ? Path::stops : o == "plain" ? Path::plain : Path::window};
    }
    std::vector<std::vector<double>> us(paths.size());
    bool taken = false;
    for (auto _ : state) {
        for (int round = 0; round <= cycles; ++round)
            for (size_t p = 0; p < paths.size(); ++p) {
                s->set_path(paths[p]);
                engine::Random::seed(uint64_t(round) + 1);
                const double t = bench::cpu_us([&] {
                    for (int n = 0; n < kCycleTries; ++n) taken |= s->one_try();
                });
                if (round > 0) us[p].push_back(t);
            }
    }
    if (taken) {
        state.SkipWithError("a try was taken: the cycle is not all misses");
        return;
    }
    if (paths.size() == 1) {
        state.counters["path_us"] = bench::quantile(us[0], 0.5);
        return;
    }
    // The paths in their order: [stops,] window, plain.
    const double plain = bench::quantile(us[paths.size() - 1], 0.5);
    const double window = bench::quantile(us[paths.size() - 2], 0.5);
    if (own) {
        state.counters["own_us"] = window;
        state.counters["plain_us"] = plain;
        state.counters["plain_per_own"] = plain / window;
        return;
    }
    if (!wild_reels) {
        const double stops = bench::quantile(us[0], 0.5);
        state.counters["stops_us"] = stops;
        state.counters["plain_per_stops"] = plain / stops;
    }
    state.counters["window_us"] = window;
    state.counters["plain_us"] = plain;
    state.counters["plain_per_window"] = plain / window;
}

// ---------------------------------------------------------------- the bare series

// The bare series' search: plain tries from the stops, with the acceptance
// refusing every layout when `refuse_all`.
template <typename Series>
class BareCbox final : public Series {
public:
    BareCbox(const ReelTables& t, SearchPolicy p, bool refuse_all) : Series(t, p), refuse_all_(refuse_all) {}

protected:
    bool Cbox_Accept(int target, int linewin) override {
        return !refuse_all_ && Series::Cbox_Accept(target, linewin);
    }

private:
    bool refuse_all_;
};

// A whole build for 3 points without extra wins.
void bare_build(benchmark::State& state, bool second, bool refuse_all) {
    engine::Random::seed(1);
    std::unique_ptr<OutcomeSearch> b;
    if (second)
        b = std::make_unique<BareCbox<SecondSeriesCbox>>(*module_tables("t02"), second_series_policy(), refuse_all);
    else
        b = std::make_unique<BareCbox<FirstSeriesCbox>>(*module_tables("g01"), first_series_policy(), refuse_all);
    for (auto _ : state) {
        bench::play_state(30, false, 0);
        b->cbox = CBOX_STR{};
        pub_static::stgs.iPlayWin = 3;
        const engine::LogCapture quiet;
        b->Cbox();
        benchmark::DoNotOptimize(b->cbox.freespin);
    }
}

const session::GameEntry* built(const char* module) {
    for (const session::GameEntry* g : games::built_games())
        if (std::string(g->module) == module) return g;
    return nullptr;
}

void register_all() {
    for (const session::GameEntry* g : games::built_games())
        benchmark::RegisterBenchmark((std::string("cycle/") + g->module).c_str(), cycle_row, g, false)
            ->Iterations(1)
            ->Unit(benchmark::kMicrosecond);
    if (const session::GameEntry* g = built("t08"))
        benchmark::RegisterBenchmark("cycle_uneven_rows/t08", cycle_row, g, false)
            ->Iterations(1)
            ->Unit(benchmark::kMicrosecond);
    if (const session::GameEntry* g = built("t02"))
        benchmark::RegisterBenchmark("cycle_free_spin_wild_reels/t02", cycle_row, g, true)
            ->Iterations(1)
            ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("miss_then_award/g01", bare_build, false, false)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("bounded_plain_search/first", bare_build, false, true)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("bounded_plain_search/second", bare_build, true, true)->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
    register_all();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
