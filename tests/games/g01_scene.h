#pragma once
// Game g01's scene opened in strict mode in test mode (no server), with
// helpers that play one spin for a chosen amount and record the road of
// states it takes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/content.h"
#include "engine/engine.h"
#include "engine/testing.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pub_symbol_spin.h"
#include "games/g01/g01_cbox.h"
#include "games/g01/g01_main.h"
#include "games/register_all.h"
#include "session/enums.h"
#include "session/pub_static.h"

namespace g01test {

// One state of a spin's road and the frames spent in it.
struct Leg {
    int state;
    int frames;
    bool operator==(const Leg&) const = default;
};

class G01Scene : public ::testing::Test {
protected:
    void SetUp() override { open(1); }
    void TearDown() override { pub_static::GAME_TEST_MODE = false; }

    void open(uint64_t seed) {
        pub_static::reset_run();
        pub_static::GAME_TEST_MODE = true;
        engine::Random::seed(seed);
        slot::register_all_classes();
        std::string err;
        ASSERT_TRUE(engine::register_scene_file(std::string(SLOT_SOURCE_DIR) + "/assets/scenes/G01_BravikSolune.json",
                                                &err))
            << err;
        ASSERT_TRUE(engine::scenes().open_now("G01_BravikSolune"));
        rt.run_frame();
        main = engine::find("SCRIPT_")->try_get<g01_main>();
        ASSERT_NE(main, nullptr);
        cbox = engine::find("SCRIPT_")->try_get<g01_cbox>();
        ASSERT_NE(cbox, nullptr);
        pub_static::playstr.credit = 100000000;
    }

    int state() const { return pub_static::playstr.reelact; }

    // Presses spin with the amount the builder is to pay, then runs frames
    // until play is back in the ready state outside free spins (a whole
    // feature when the spin awards one). Returns the road of states.
    std::vector<Leg> spin(int amount, int limit = 20000) {
        cbox->use_test_jumsu = true;
        cbox->test_jumsu = amount;
        std::vector<Leg> road{{state(), 0}};
        main->PB_DEF->P_BUTTONF->OnClick_Spin();
        for (int f = 0; f < limit; ++f) {
            if (road.back().state != state()) road.push_back({state(), 0});
            rt.run_frame();
            ++road.back().frames;
            if (state() == GSEQ::REEL_READY && !pub_static::playstr.freespinsw && road.size() > 2) {
                road.push_back({state(), 0});
                return road;
            }
        }
        ADD_FAILURE() << "the spin did not return to ready within " << limit << " frames";
        return road;
    }

    engine::Runtime rt;
    engine::testing::StrictScope strict;
    g01_main* main = nullptr;
    g01_cbox* cbox = nullptr;
};

}  // namespace g01test
