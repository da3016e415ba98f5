// The outcome search side by side in one run.
//
// cycle/<module>: for every built game, on its tables with its series' search
// (the series' usual policy), set up as a build starts (begin_build), a
// cycle of 10000 tries that all miss, timed three ways on the same draws:
// scored from the stops, from the filled window (every try on the window
// path), and with the plain scorer that walks every line once per kind on
// that same window path. Each figure is the median of
// SLOT_BENCH_CYCLES cycles (11 by default) after one untimed cycle; the row
// gives the three times per cycle and the ratios plain/stops and plain/window.
// cycle_uneven_rows/t08 is t08's row again (reels of three and four rows)
// under the name earlier runs used.
//
// cycle_free_spin_wild_reels/t02: a free spin whose every try turns 1 to 3
// reels wild, scored from the window and by the plain scorer given the same
// wild reels.
//
// bounded/<module>/<base|free>: every built game's own builder (its hooks and
// rewrites) with every try on the window path and an acceptance that refuses
// every layout, so that every cycle misses until the cycle bound and the
// bounded path then settles: the longest build the game can take. The base
// game builds for 1500 points per level (an event's amount for most games;
// its rewrite plays until the game's own drop), a free spin is one of five
// left with 1000 points in the bank. SLOT_BENCH_BUILDS builds per case (9 by
// default), reported as median, p90 and max with the tries of the longest,
// the builds that ended on the bounded path and those whose event stood; the
// longest of each series is printed at the end.
//
// miss_then_award/g01: a whole first-series build for 3 points that misses a
// cycle and then composes a free-spin award; bounded_plain_search/<series>:
// the bare series' search with every cycle missed (no game's hooks, tries
// from the stops), as earlier runs measured it.
//
// Env: SLOT_BENCH_CYCLES (cycles per figure), SLOT_BENCH_BUILDS (bounded
// builds per case); the CI smoke run sets both small. SLOT_BENCH_ONLY_PATH
// (stops, window or plain) runs that path of the cycles alone, for a
// profiler: the row then gives its time only (path_us), no ratio.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/figures.h"
#include "engine/log.h"
#include "engine/random.h"
#include "games/common/cbox_records.h"
#include "games/common/first_series_cbox.h"
#include "games/common/second_series_cbox.h"
#include "games/g01/g01_cbox.h"
#include "games/g02/g02_cbox.h"
#include "games/g03/g03_cbox.h"
#include "games/g04/g04_cbox.h"
#include "games/g05/g05_cbox.h"
#include "games/g06/g06_cbox.h"
#include "games/g07/g07_cbox.h"
#include "games/g08/g08_cbox.h"
#include "games/g09/g09_cbox.h"
#include "games/g10/g10_cbox.h"
#include "games/g11/g11_cbox.h"
#include "games/g12/g12_cbox.h"
#include "games/g13/g13_cbox.h"
#include "games/g14/g14_cbox.h"
#include "games/g15/g15_cbox.h"
#include "games/g16/g16_cbox.h"
#include "games/g17/g17_cbox.h"
#include "games/g18/g18_cbox.h"
#include "games/register_all.h"
#include "games/t01/t01_cbox.h"
#include "games/t02/t02_cbox.h"
#include "games/t03/t03_cbox.h"
#include "games/t04/t04_cbox.h"
#include "games/t05/t05_cbox.h"
#include "games/t06/t06_cbox.h"
#include "games/t07/t07_cbox.h"
#include "games/t08/t08_cbox.h"
#include "games/t09/t09_cbox.h"
#include "games/t10/t10_cbox.h"
#include "games/t11/t11_cbox.h"
#include "games/t12/t12_cbox.h"
#include "games/t13/t13_cbox.h"
#include "games/t14/t14_cbox.h"
#include "games/t15/t15_cbox.h"
#include "games/t16/t16_cbox.h"
#include "games/t17/t17_cbox.h"
#include "games/t18/t18_cbox.h"
#include "games/t19/t19_cbox.h"
#include "games/t20/t20_cbox.h"
#include "games/t21/t21_cbox.h"
#include "games/t22/t22_cbox.h"
#include "games/t23/t23_cbox.h"
#include "games/t24/t24_cbox.h"
#include "session/game_catalogue.h"
#include "session/pub_static.h"
#include "tests/games/reference_scorer.h"

namespace {

using namespace games;

constexpr int kCycleTries = 10000;

// The play state every case starts from: level 1 at the game's bet, base
// bet 5, extra win off; in free spins one of five spins left (big point
// on the second) with `bank` points in the bank.
void play_state(int bet, bool free_spins, int bank) {
    pub_static::reset_run();
    pub_static::playstr.gamelevel = 1;
    pub_static::playstr.gamebet = bet;
    pub_static::playstr.line_par_bet = 1;
    pub_static::playstr.freespinsw = free_spins;
    pub_static::freestr.su = 5;
    pub_static::freestr.big_point = 2;
    pub_static::freestr.jumsu = bank;
    pub_static::ADDWIN_USE = false;
}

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

std::unique_ptr<CycleSearch> cycle_search(const session::GameEntry& g, bool wild_reels) {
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
    play_state(g->bet, free_spins, free_spins ? 3 : 0);
    pub_static::freestr.win_sw = free_spins;
    auto s = cycle_search(*g, wild_reels);
    OutcomeSearch& b = s->search();
    b.cbox = CBOX_STR{};
    b.cbox.GetJumsu = free_spins ? 0 : 3;
    s->begin();
    const int cycles = bench::count_from_env("SLOT_BENCH_CYCLES", 11);
    // (A free spin with wild reels takes the window path from the stops too.)
    std::vector<Path> paths{Path::window, Path::plain};
    if (!wild_reels) paths.insert(paths.begin(), Path::stops);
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
                const double t = bench::time_us([&] {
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
    if (!wild_reels) {
        const double stops = bench::quantile(us[0], 0.5);
        state.counters["stops_us"] = stops;
        state.counters["plain_per_stops"] = plain / stops;
    }
    state.counters["window_us"] = window;
    state.counters["plain_us"] = plain;
    state.counters["plain_per_window"] = plain / window;
}

// ---------------------------------------------------------------- bounded builds

// A game's own builder B whose every try takes the window path and whose
// acceptance refuses every layout: the rule (or the game's own check) is
// still judged, as its cost is part of a try, and the amounts it would have
// taken are put back. The bounded path keeps its own settling.
template <class B>
class RefusingBuilder final : public B {
public:
    // (No preview: the builder has no scene to start one in.)
    RefusingBuilder() { this->params().preview_in_build = false; }

    // The builds so far whose event stood after the event choice.
    int with_event = 0;

protected:
    void CboxEventSet() override {
        B::CboxEventSet();
        with_event += this->cbox.event1sw;
    }
    bool try_uses_window() override { return true; }
    bool Cbox_Accept(int target, int linewin) override {
        const Amounts kept(*this);
        B::Cbox_Accept(target, linewin);
        kept.put_back(*this);
        return false;
    }
    bool Cbox_OwnCheck(int target, bool& accepted) override {
        if (this->fell_back()) return B::Cbox_OwnCheck(target, accepted);
        const Amounts kept(*this);
        const bool decided = B::Cbox_OwnCheck(target, accepted);
        kept.put_back(*this);
        accepted = false;
        return decided;
    }

private:
    // What an acceptance writes: the line win, the extra win and the bank.
    struct Amounts {
        int get, add, bank;
        explicit Amounts(const OutcomeSearch& s)
            : get(s.cbox.GetJumsu), add(s.cbox.AddJumsu), bank(pub_static::freestr.jumsu) {}
        void put_back(OutcomeSearch& s) const {
            s.cbox.GetJumsu = get;
            s.cbox.AddJumsu = add;
            pub_static::freestr.jumsu = bank;
        }
    };
};

constexpr int kBoundedAmount = 1500;
constexpr int kBoundedBank = 1000;

// The longest build of each case, for the summary.
struct Longest {
    std::string name;
    session::Series series;
    double max_us;
};
std::vector<Longest>& longest_builds() {
    static std::vector<Longest> all;
    return all;
}

template <class B>
void bounded_builds(benchmark::State& state, const session::GameEntry* g, bool free_spins) {
    engine::Random::seed(1);
    RefusingBuilder<B> b;
    const int builds = bench::count_from_env("SLOT_BENCH_BUILDS", 9);
    std::vector<double> us;
    int most_tries = 0;
    int settled = 0;
    for (auto _ : state) {
        for (int n = 0; n < builds; ++n) {
            play_state(g->bet, free_spins, free_spins ? kBoundedBank : 0);
            pub_static::stgs.iPlayWin = free_spins ? 0 : kBoundedAmount;
            clear_spin_decisions(b.cbox);
            b.cbox.bonusjum = 0;
            // (The build's own lines on its bounded path, kept off the output.)
            const engine::LogCapture quiet;
            us.push_back(bench::time_us([&] { b.Cbox(); }));
            most_tries = std::max(most_tries, b.cycles() * b.params().loop_limit + b.CbStr.cnt + 1);
            settled += b.fell_back();
        }
    }
    bench::report_times(state, us);
    state.counters["tries_max"] = most_tries;
    state.counters["bounded"] = settled;
    state.counters["with_event"] = b.with_event;
    longest_builds().push_back({std::string(g->module) + (free_spins ? " free" : " base"), g->series, us.back()});
    play_state(g->bet, false, 0);
}

// Registers both cases of builder B for the built game of module `m`.
template <class B>
void register_bounded(const char* m) {
    for (const session::GameEntry* g : games::built_games()) {
        if (std::string(g->module) != m) continue;
        for (bool free_spins : {false, true})
            benchmark::RegisterBenchmark((std::string("bounded/") + m + (free_spins ? "/free" : "/base")).c_str(),
                                         bounded_builds<B>, g, free_spins)
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
    }
}

// clang-format off
#define SLOT_BUILDERS(X)                                                                              \
    X(t01) X(t02) X(t03) X(t04) X(t05) X(t06) X(t07) X(t08) X(t09) X(t10) X(t11) X(t12)               \
    X(t13) X(t14) X(t15) X(t16) X(t17) X(t18) X(t19) X(t20) X(t21) X(t22) X(t23) X(t24)               \
    X(g01) X(g02) X(g03) X(g04) X(g05) X(g06) X(g07) X(g08) X(g09) X(g10) X(g11) X(g12)               \
    X(g13) X(g14) X(g15) X(g16) X(g17) X(g18)
// clang-format on

void print_longest() {
    for (session::Series series : {session::Series::Second, session::Series::First}) {
        const Longest* top = nullptr;
        for (const Longest& l : longest_builds())
            if (l.series == series && (!top || l.max_us > top->max_us)) top = &l;
        if (top)
            std::printf("longest bounded build, %s series: %s, %.2f ms\n",
                        series == session::Series::First ? "first" : "second", top->name.c_str(), top->max_us / 1000);
    }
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
        play_state(30, false, 0);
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
#define SLOT_REGISTER_BOUNDED(m) register_bounded<m##_cbox>(#m);
    SLOT_BUILDERS(SLOT_REGISTER_BOUNDED)
#undef SLOT_REGISTER_BOUNDED
    benchmark::RegisterBenchmark("miss_then_award/g01", bare_build, false, false)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("bounded_plain_search/first", bare_build, false, true)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("bounded_plain_search/second", bare_build, true, true)->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
    register_all();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    print_longest();
    benchmark::Shutdown();
    return 0;
}
