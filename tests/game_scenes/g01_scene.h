#pragma once
// Game g01's scene opened in strict mode in test mode (no server), with
// helpers that play one spin for a chosen amount and record the road of
// states it takes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/pub_symbol_spin.h"
#include "games/g01/g01_cbox.h"
#include "games/g01/g01_main.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/game_scenes/game_scene.h"

namespace g01test {

using gametest::Leg;

class G01Scene : public gametest::GameScene<g01_main, g01_cbox> {
protected:
    G01Scene() : GameScene("G01_BravikSolune") {}
    void SetUp() override { open(1); }

    void open(uint64_t seed) { open_seeded(seed); }

    // Presses spin with the amount the builder is to pay, then runs frames
    // until play is back in the ready state outside free spins (a whole
    // feature when the spin awards one). Returns the road of states.
    std::vector<Leg> spin(int amount, int limit = 20000) {
        return spin_road(amount, limit, [] {}, true);
    }
};

}  // namespace g01test
