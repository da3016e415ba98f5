// Every built game's scene in test mode: the frame in which a spin's amount
// is composed into reels (the outcome builder included), for amounts from 0
// to 50000 points per level. Each case plays SLOT_BENCH_SPINS spins (30 by
// default) from the spin button back to ready and reports the longest frame
// between the press and the reels spinning, in the thread's own CPU time (a
// busy machine's other work does not lengthen it): its median, p90 and max
// over the spins, in microseconds. At the end every game's figures are
// printed as one table by amount, the cases over the goal (p90 1 ms, max
// 2 ms) marked.
#include "bench/game_bench.h"
#include "session/enums.h"

namespace {

// A spin that has not reached ready by then is cut short (a feature's whole
// free spins included, one spin seldom takes a tenth of it).
constexpr int kFrameLimit = 200000;

struct GameRun : bench::GameScene {
    using GameScene::GameScene;

    bool to_ready() {
        for (int f = 0; f < kFrameLimit && !play->ready_for_spin(); ++f) rt.run_frame();
        return play->ready_for_spin();
    }
    // One spin for `amount`: the longest frame, in microseconds, from the
    // press until the reels spin; then the spin is played out to ready.
    double one_spin(int amount) {
        play->set_test_amount(amount);
        play->press_spin();
        double longest = 0;
        bool spinning = false;
        for (int f = 0; f < kFrameLimit && !spinning; ++f) {
            longest = std::max(longest, bench::cpu_us([&] { rt.run_frame(); }));
            spinning = pub_static::playstr.reelact == GSEQ::REEL_SPIN;
        }
        to_ready();
        return longest;
    }
};

bench::Table& setup_table() {
    static bench::Table t("spin set-up frames, thread CPU time in us (median/p90/max), by amount");
    return t;
}

void spin_setup(benchmark::State& state, const session::GameEntry* g, int amount) {
    GameRun run(*g);
    if (!run.play || !run.to_ready()) {
        state.SkipWithError("the game's scene does not reach ready");
        return;
    }
    std::vector<double> frames;
    const int spins = bench::count_from_env("SLOT_BENCH_SPINS", 30);
    for (auto _ : state)
        for (int n = spins; n > 0; --n) frames.push_back(run.one_spin(amount));
    setup_table().put(g->module, std::to_string(amount), bench::report_times(state, frames));
}

}  // namespace

int main(int argc, char** argv) {
    bench::register_per_game("spin_setup", spin_setup);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    setup_table().print(1000, 2000);
    benchmark::Shutdown();
    return 0;
}
