// Every built game's own outcome builder, taken from its scene in test mode:
// base-game builds for amounts from 0 to 50000 points per level, each timed
// on its own (SLOT_BENCH_BUILDS of them, 300 by default). Reports the
// median, p90 and max in microseconds, and the tries a build made (mean and
// most; tries the search left out as unreachable do not count) with how many
// builds ended in the bounded path. With GB_DIAG set, every build of more
// than 3000 tries is printed with its decisions.
#include <cstdio>

#include "bench/game_bench.h"
#include "games/common/cbox_records.h"
#include "games/common/outcome_search.h"

namespace {

void game_build(benchmark::State& state, const session::GameEntry* g, int amount) {
    bench::GameScene scene(*g);
    games::OutcomeSearch* b = scene.play ? scene.play->builder() : nullptr;
    if (!b) {
        state.SkipWithError("the game's scene has no builder");
        return;
    }
    const int builds = bench::count_from_env("SLOT_BENCH_BUILDS", 300);
    std::vector<double> us;
    double tries = 0;
    int most = 0;
    int bounded = 0;
    const bool diag = std::getenv("GB_DIAG") != nullptr;
    for (auto _ : state) {
        for (int n = 0; n < builds; ++n) {
            pub_static::playstr.freespinsw = false;
            pub_static::freestr = FREE_STR{};
            games::clear_spin_decisions(b->cbox);
            b->use_test_jumsu = true;
            b->test_jumsu = amount;
            us.push_back(bench::time_us([&] { b->Cbox(); }));
            const int t = b->cycles() * b->params().loop_limit + b->CbStr.cnt + 1 - b->skipped_tries();
            tries += t;
            most = std::max(most, t);
            bounded += b->fell_back();
            if (diag && t > 3000)
                std::printf("  %s/%d tries=%d cycles=%d ev=%d kind=%d free=%d freesu=%d bank=%d get=%d add=%d bonusjum=%d fb=%d us=%.0f\n",
                            g->module, amount, t, b->cycles(), b->cbox.event1sw, b->cbox.event1kind, b->cbox.freespin,
                            b->cbox.freesu, pub_static::freestr.jumsu, b->cbox.GetJumsu, b->cbox.AddJumsu,
                            b->cbox.bonusjum, b->fell_back(), us.back());
        }
    }
    bench::report_times(state, us);
    state.counters["tries_mean"] = tries / builds;
    state.counters["tries_max"] = most;
    state.counters["bounded"] = bounded;
}

}  // namespace

int main(int argc, char** argv) {
    bench::register_per_game("game_build", game_build);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
