// Every built game's scene in test mode: the frame in which a spin's amount
// is composed into reels (the outcome builder included), for amounts from 0
// to 50000 points per level. Each case plays SLOT_BENCH_SPINS spins (30 by
// default) from the spin button back to ready and reports the longest frame
// between the press and the reels spinning: its median, p90 and max over the
// spins, in microseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/content.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "games/common/playable_scene.h"
#include "games/register_all.h"
#include "session/enums.h"
#include "session/game_catalogue.h"
#include "session/pub_static.h"

namespace {

constexpr int kAmounts[] = {0, 5, 100, 1500, 5000, 30000, 50000};
// A spin that has not reached ready by then is cut short (a feature's whole
// free spins included, one spin seldom takes a tenth of it).
constexpr int kFrameLimit = 200000;

int spins_per_case() {
    const char* v = std::getenv("SLOT_BENCH_SPINS");
    const int n = v ? std::atoi(v) : 0;
    return n > 0 ? n : 30;
}

struct GameRun {
    engine::Runtime rt;
    games::PlayableScene* play = nullptr;

    explicit GameRun(const session::GameEntry& g) {
        pub_static::reset_run();
        pub_static::GAME_TEST_MODE = true;
        engine::Random::seed(7);
        slot::register_all_classes();
        std::string err;
        engine::register_scene_file(std::string(SLOT_SOURCE_DIR) + "/assets/scenes/" + g.scene + ".json", &err);
        if (!engine::scenes().open_now(g.scene)) return;
        rt.run_frame();
        play = games::PlayableScene::on_script();
        pub_static::playstr.credit = uint64_t(1) << 40;
    }
    ~GameRun() { pub_static::GAME_TEST_MODE = false; }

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
            const auto t0 = std::chrono::steady_clock::now();
            rt.run_frame();
            const auto t1 = std::chrono::steady_clock::now();
            longest = std::max(longest, std::chrono::duration<double, std::micro>(t1 - t0).count());
            spinning = pub_static::playstr.reelact == GSEQ::REEL_SPIN;
        }
        to_ready();
        return longest;
    }
};

double at(std::vector<double>& v, double q) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(q * double(v.size())))];
}

void spin_setup(benchmark::State& state, const session::GameEntry* g, int amount) {
    GameRun run(*g);
    if (!run.play || !run.to_ready()) {
        state.SkipWithError("the game's scene does not reach ready");
        return;
    }
    std::vector<double> frames;
    for (auto _ : state)
        for (int n = spins_per_case(); n > 0; --n) frames.push_back(run.one_spin(amount));
    state.counters["median_us"] = at(frames, 0.5);
    state.counters["p90_us"] = at(frames, 0.9);
    state.counters["max_us"] = frames.back();
}

}  // namespace

int main(int argc, char** argv) {
    for (const session::GameEntry* g : games::built_games())
        for (int amount : kAmounts)
            benchmark::RegisterBenchmark((std::string("spin_setup/") + g->module + "/" + std::to_string(amount)).c_str(),
                                         spin_setup, g, amount)
                ->Iterations(1)
                ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
