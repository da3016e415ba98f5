// The outcome builder's search on the 5 x 3 window, strip set A and 30 lines:
// one try, a cycle of 10000 tries that all miss, and a whole build that misses
// a cycle and then composes a free-spin award, each with the builder's line
// scorer and with a plain scorer that walks every line once per kind.
#include <benchmark/benchmark.h>

#include "engine/random.h"
#include "games/common/first_series_cbox.h"
#include "session/pub_static.h"
#include "tests/games/reference_scorer.h"

namespace {

using namespace games;

class BenchCbox : public FirstSeriesCbox {
public:
    enum class Scoring { fast_stops, fast_window, plain };

    explicit BenchCbox(Scoring s) : FirstSeriesCbox(tables_5x3(STRIP_SET_A)), scoring_(s) {}

    bool one_try() { return Cbox_Try(); }

protected:
    bool try_uses_window() override { return scoring_ != Scoring::fast_stops || cbox.event1sw; }

    LineScorer::Result score_window() override {
        if (scoring_ != Scoring::plain) return FirstSeriesCbox::score_window();
        // Every kind walks every line from reel 0, as the rules are stated.
        const auto s = games::testing::plain_score(tables(), reeldim, LineStr.data());
        return LineScorer::Result{s.raw, s.bonus};
    }

private:
    Scoring scoring_;
};

void base_state() {
    pub_static::playstr = PLAY_STR{};
    pub_static::playstr.gamelevel = 1;
    pub_static::playstr.gamebet = 30;
    pub_static::freestr = FREE_STR{};
    pub_static::ADDWIN_USE = false;
}

// A try that never passes: 3 points cannot be paid on the lines.
void prepare_miss(BenchCbox& b) {
    base_state();
    b.cbox = CBOX_STR{};
    b.cbox.GetJumsu = 3;
}

void try_bench(benchmark::State& state, BenchCbox::Scoring s) {
    engine::Random::seed(1);
    BenchCbox b(s);
    prepare_miss(b);
    for (auto _ : state) benchmark::DoNotOptimize(b.one_try());
}

void cycle_bench(benchmark::State& state, BenchCbox::Scoring s) {
    engine::Random::seed(1);
    BenchCbox b(s);
    prepare_miss(b);
    for (auto _ : state) {
        bool any = false;
        for (int n = 0; n < 10000; ++n) any |= b.one_try();
        benchmark::DoNotOptimize(any);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}

// Target 3 without extra wins: a cycle of 10000 misses, then the award search.
void build_bench(benchmark::State& state, BenchCbox::Scoring s) {
    engine::Random::seed(1);
    BenchCbox b(s);
    for (auto _ : state) {
        base_state();
        b.cbox = CBOX_STR{};
        pub_static::stgs.iPlayWin = 3;
        b.Cbox();
        benchmark::DoNotOptimize(b.cbox.freespin);
    }
    pub_static::ADDWIN_USE = true;
}

}  // namespace

BENCHMARK_CAPTURE(try_bench, fast_from_stops, BenchCbox::Scoring::fast_stops);
BENCHMARK_CAPTURE(try_bench, fast_from_window, BenchCbox::Scoring::fast_window);
BENCHMARK_CAPTURE(try_bench, plain_kind_by_kind, BenchCbox::Scoring::plain);
BENCHMARK_CAPTURE(cycle_bench, fast_from_stops, BenchCbox::Scoring::fast_stops)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(cycle_bench, fast_from_window, BenchCbox::Scoring::fast_window)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(cycle_bench, plain_kind_by_kind, BenchCbox::Scoring::plain)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(build_bench, fast_from_stops, BenchCbox::Scoring::fast_stops)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(build_bench, plain_kind_by_kind, BenchCbox::Scoring::plain)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
