#pragma once
// What the per-game scene benchmarks share: every built game's scene opened
// in test mode and the amounts they are measured at.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/figures.h"
#include "engine/content.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "games/common/playable_scene.h"
#include "games/register_all.h"
#include "session/game_catalogue.h"
#include "session/pub_static.h"

namespace bench {

// Points per bet level, from a spin that pays nothing to the largest an
// answer asks for.
inline constexpr int kAmounts[] = {0, 5, 100, 1500, 5000, 30000, 50000};

// A built game's scene, opened in test mode with the seed 7 and credit
// enough for any run; `play` is nullptr when the scene does not open.
struct GameScene {
    engine::Runtime rt;
    games::PlayableScene* play = nullptr;

    explicit GameScene(const session::GameEntry& g) {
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
    ~GameScene() { pub_static::GAME_TEST_MODE = false; }
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;
};

// Registers `fn(state, game, amount)` as "<prefix>/<module>/<amount>" for
// every built game and amount, each run once.
template <typename Fn>
void register_per_game(const std::string& prefix, Fn fn) {
    for (const session::GameEntry* g : games::built_games())
        for (int amount : kAmounts)
            benchmark::RegisterBenchmark((prefix + "/" + g->module + "/" + std::to_string(amount)).c_str(), fn, g,
                                         amount)
                ->Iterations(1)
                ->Unit(benchmark::kMicrosecond);
}

}  // namespace bench
