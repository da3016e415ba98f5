// The outcome search side by side in one run: a cycle of 10000 tries that all
// miss, for the first series on the first module's tables (scored from the
// stops, and from the filled window as an event module's tries are), for the
// second series on the wolf game's tables (a normal spin, and a free spin whose
// every try turns 1 to 3 reels wild), on a window of three- and four-row reels
// (scored from the stops and from the window), and with a plain scorer that
// walks every line once per kind; then the longest bounded builds of both
// series (every cycle missed, then the settle path) and a build that misses a
// cycle and then composes a free-spin award.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/random.h"
#include "games/common/first_series_cbox.h"
#include "games/common/second_series_cbox.h"
#include "session/pub_static.h"
#include "tests/games/reference_scorer.h"

namespace {

using namespace games;

enum class Scoring { fast_stops, fast_window, plain, wild_reels, never };

// The search's hooks as a benchmark needs them: which path a try takes, the
// plain scorer, a 1-3 wild-reel overlay, or a rule that takes nothing.
template <typename Series>
class BenchCbox : public Series {
public:
    BenchCbox(const ReelTables& t, Scoring s, SearchPolicy p) : Series(t, with(p, s)), scoring_(s) {}

    bool one_try() { return this->Cbox_Try(); }

protected:
    static SearchPolicy with(SearchPolicy p, Scoring s) {
        p.free_spin_overlay = s == Scoring::wild_reels;
        p.free_spin_overlay_min_reels = p.free_spin_overlay ? 1 : 0;
        return p;
    }
    bool try_uses_window() override {
        if (scoring_ == Scoring::fast_stops || scoring_ == Scoring::never) return Series::try_uses_window();
        return true;
    }
    void Cbox_FreeSpinOverlay() override {
        for (int n = engine::Random::Range(1, 4); n > 0; --n) {
            const int i = engine::Random::Range(0, REEL_COUNT);
            for (int k = 0; k < this->tables().rows(); ++k) this->reeldim[i][k] = R_0W;
        }
    }
    LineScorer::Result score_window() override {
        if (scoring_ != Scoring::plain) return Series::score_window();
        // Every kind walks every line from reel 0, as the rules are stated.
        const auto s = games::testing::plain_score(this->tables(), this->reeldim, this->LineStr.data());
        return LineScorer::Result{s.raw, s.bonus};
    }
    bool Cbox_Accept(int target, int linewin) override {
        return scoring_ != Scoring::never && Series::Cbox_Accept(target, linewin);
    }

private:
    Scoring scoring_;
};

void base_state(bool free_spins) {
    pub_static::playstr = PLAY_STR{};
    pub_static::playstr.gamelevel = 1;
    pub_static::playstr.gamebet = 30;
    pub_static::playstr.freespinsw = free_spins;
    pub_static::freestr = FREE_STR{};
    pub_static::freestr.su = 5;
    pub_static::freestr.big_point = 2;
    pub_static::ADDWIN_USE = false;
}

std::unique_ptr<OutcomeSearch> make(bool second, Scoring s, const char* module = nullptr) {
    if (second)
        return std::make_unique<BenchCbox<SecondSeriesCbox>>(*module_tables(module ? module : "t02"), s,
                                                             second_series_policy());
    return std::make_unique<BenchCbox<FirstSeriesCbox>>(*module_tables(module ? module : "g01"), s,
                                                        first_series_policy());
}

bool one_try(OutcomeSearch& b, bool second) {
    return second ? static_cast<BenchCbox<SecondSeriesCbox>&>(b).one_try()
                  : static_cast<BenchCbox<FirstSeriesCbox>&>(b).one_try();
}

// Tries that never pass: 3 points cannot be paid on the lines (a free spin:
// a switched spin with a bank of 3). `module` names other tables than the
// series' usual ones.
void cycle_bench(benchmark::State& state, bool second, Scoring s, const char* module = nullptr) {
    engine::Random::seed(1);
    const bool free_spins = s == Scoring::wild_reels;
    base_state(free_spins);
    auto b = make(second, s, module);
    b->cbox = CBOX_STR{};
    b->cbox.GetJumsu = free_spins ? 0 : 3;
    pub_static::freestr.win_sw = free_spins;
    pub_static::freestr.jumsu = free_spins ? 3 : 0;
    for (auto _ : state) {
        bool any = false;
        for (int n = 0; n < 10000; ++n) any |= one_try(*b, second);
        benchmark::DoNotOptimize(any);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}

// A whole build for 3 points without extra wins; with the `never` rule every
// cycle misses up to the bound, then the settle path pays it.
void build_bench(benchmark::State& state, bool second, Scoring s) {
    engine::Random::seed(1);
    auto b = make(second, s);
    for (auto _ : state) {
        base_state(false);
        b->cbox = CBOX_STR{};
        pub_static::stgs.iPlayWin = 3;
        b->Cbox();
        benchmark::DoNotOptimize(b->cbox.freespin);
    }
    pub_static::ADDWIN_USE = true;
}

}  // namespace

BENCHMARK_CAPTURE(cycle_bench, first_fast_from_stops, false, Scoring::fast_stops)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(cycle_bench, first_fast_from_window, false, Scoring::fast_window)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(cycle_bench, first_plain_kind_by_kind, false, Scoring::plain)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(cycle_bench, second_fast_from_stops, true, Scoring::fast_stops)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(cycle_bench, second_free_spin_wild_reels, true, Scoring::wild_reels)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(cycle_bench, second_plain_kind_by_kind, true, Scoring::plain)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(cycle_bench, second_uneven_rows_from_stops, true, Scoring::fast_stops, "t08")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(cycle_bench, second_uneven_rows_from_window, true, Scoring::fast_window, "t08")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(build_bench, first_miss_then_award, false, Scoring::fast_stops)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(build_bench, first_bounded_longest, false, Scoring::never)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(build_bench, second_bounded_longest, true, Scoring::never)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
