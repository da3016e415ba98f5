// Game g01's scene in test mode: one idle frame, the frame in which a spin
// answer is turned into reels (the outcome builder included), the frames
// of a whole paid spin from the spin button to ready, and the resident size
// over a long stay (SLOT_BENCH_SPINS spins, 2000 by default).
#include <unistd.h>

#include <algorithm>
#include <cstdio>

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

// The process's resident size in KB (0 when it cannot be read).
double resident_kb() {
    long pages = 0, resident = 0;
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    const int got = std::fscanf(f, "%ld %ld", &pages, &resident);
    std::fclose(f);
    return got == 2 ? double(resident) * double(sysconf(_SC_PAGESIZE)) / 1024.0 : 0;
}

// A long stay in one game: the resident size at the game's entry, once the
// scene's recent spin records are full, and after the last spin, with the
// growth per 1000 spins past the full store (flat: about 0).
void BM_LongStayResident(benchmark::State& st) {
    Scene s;
    const int spins = bench::count_from_env("SLOT_BENCH_SPINS", 2000);
    const int full = std::min<int>(spins, int(games::RecentSpinRecords::kKept) + 50);
    const int amounts[] = {0, 25, 0, 150, 0, 35};
    double entry = 0, at_full = 0, end = 0;
    for (auto _ : st) {
        s.to_ready();
        entry = resident_kb();
        at_full = entry;
        for (int n = 0; n < spins; ++n) {
            s.cbox->use_test_jumsu = true;
            s.cbox->test_jumsu = amounts[n % 6];
            s.main->PB_DEF->P_BUTTONF->OnClick_Spin();
            s.rt.run_frame();
            s.to_ready();
            if (n + 1 == full) at_full = resident_kb();
        }
        end = resident_kb();
    }
    st.counters["spins"] = spins;
    st.counters["kept"] = double(s.main->spin_records().end() - s.main->spin_records().begin());
    st.counters["rss_entry_kb"] = entry;
    st.counters["rss_full_kb"] = at_full;
    st.counters["rss_end_kb"] = end;
    st.counters["kb_per_1000_spins_after_full"] = spins > full ? (end - at_full) * 1000.0 / (spins - full) : 0;
}
BENCHMARK(BM_LongStayResident)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
