// Game g01's scene in test mode: one idle frame, the frame in which a spin
// answer is turned into reels (the outcome builder included), and the frames
// of a whole paid spin from the spin button to ready.
#include "bench/game_bench.h"
#include "framework/pg_buttoncheck.h"
#include "games/g01/g01_cbox.h"
#include "games/g01/g01_main.h"
#include "session/enums.h"

namespace {

struct Scene : bench::GameScene {
    g01_main* main = nullptr;
    g01_cbox* cbox = nullptr;

    Scene() : GameScene(*session::game_of_module("g01")) {
        main = engine::find("SCRIPT_")->try_get<g01_main>();
        cbox = engine::find("SCRIPT_")->try_get<g01_cbox>();
    }
    int state() const { return pub_static::playstr.reelact; }
    // Presses spin and runs frames up to the spin set-up (state 1).
    void to_push(int amount) {
        cbox->use_test_jumsu = true;
        cbox->test_jumsu = amount;
        main->PB_DEF->P_BUTTONF->OnClick_Spin();
        while (state() != GSEQ::REEL_PUSH) rt.run_frame();
    }
    void to_ready() {
        while (state() != GSEQ::REEL_READY || pub_static::playstr.freespinsw) rt.run_frame();
    }
};

void BM_IdleFrame(benchmark::State& st) {
    Scene s;
    for (auto _ : st) s.rt.run_frame();
}
BENCHMARK(BM_IdleFrame);

// The frame of state 1: the builder composes the layout for the amount and
// the reels start.
void BM_SpinSetUpFrame(benchmark::State& st) {
    Scene s;
    const int amount = int(st.range(0));
    for (auto _ : st) {
        st.PauseTiming();
        s.to_ready();
        s.to_push(amount);
        st.ResumeTiming();
        s.rt.run_frame();
    }
}
BENCHMARK(BM_SpinSetUpFrame)->Arg(0)->Arg(150)->Arg(35)->Iterations(300)->Unit(benchmark::kMicrosecond);

void BM_PaidSpin(benchmark::State& st) {
    Scene s;
    int64_t frames = 0;
    for (auto _ : st) {
        const int64_t f0 = s.rt.clock().frame();
        s.cbox->use_test_jumsu = true;
        s.cbox->test_jumsu = 25;
        s.main->PB_DEF->P_BUTTONF->OnClick_Spin();
        s.rt.run_frame();
        s.to_ready();
        frames += s.rt.clock().frame() - f0;
    }
    st.counters["frames"] = benchmark::Counter(double(frames) / double(st.iterations()));
}
BENCHMARK(BM_PaidSpin)->Iterations(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
