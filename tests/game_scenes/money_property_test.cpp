// The money property over every game the client is built with, each on its
// own scene and builder in test mode: every spin comes back to ready within
// a bound, the amount reaches the prize, line win + extra win is the amount,
// a feature pays out exactly its bank, and its award is the module's own.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>

#include "games/common/module_frame.h"
#include "games/register_all.h"
#include "session/game_catalogue.h"
#include "session/pub_static.h"
#include "tests/game_scenes/game_scene.h"

namespace session {
// A game in a test's name and messages: its module.
void PrintTo(const GameEntry* g, std::ostream* os) { *os << g->module; }
}  // namespace session

namespace gametest {
namespace {

// Where a game's road differs by design.
struct RoadBounds {
    std::string_view module;
    int state_frames;   // the longest spin or event state
    int frames;         // the longest spin with its feature
    bool bank_in_spin_records;
    bool end_show_pays = false;
    // The free spins an award's show draws, least and most (0, 0: the
    // board's counts).
    std::array<int, 2> drawn_award{0, 0};
};
const RoadBounds kOwnBounds[] = {
    // The event state counts an amount up cell by cell.
    {"g08", 40000, 200000, true},
    // The ladder's starting rung is paid as it opens, outside the spin records.
    {"t06", 3000, 60000, false},
    // The select at the end of free spins pays what the bank holds, or adds
    // seven spins.
    {"g13", 3000, 200000, false, true},
    // The big-safe select at the end of free spins pays what the bank holds,
    // or adds seven spins.
    {"g17", 3000, 200000, false, true},
    // The hat event after the result counts its win or the award's spins
    // up by hits; its Free Spin draws 5 to 15 spins.
    {"t13", 40000, 200000, true, false, {5, 15}},
    // The coin event collects up to fifteen coins one by one; the safe counts
    // a large amount up.
    {"t17", 12000, 200000, true},
    // The hold-and-respin show releases the reels one by one, three spins.
    {"t21", 8000, 200000, true},
    // The wheel show turns both wheels down onto their slots and counts the
    // extra up: some 3300 frames.
    {"t22", 6000, 200000, true},
};

// Points per bet level, from nothing to a feature-sized amount.
const int kAmounts[] = {0, 5, 25, 40, 150, 320, 700, 1200, 1600, 2400, 5000};
constexpr uint64_t kSeeds = 5;

class MoneyProperty : public GameScene<games::GameMain, games::GameBuilder>,
                      public ::testing::WithParamInterface<const session::GameEntry*> {
protected:
    MoneyProperty() : GameScene(GetParam()->scene) {}
    void SetUp() override {
        for (const RoadBounds& b : kOwnBounds)
            if (b.module == GetParam()->module) {
                road_state_frames = b.state_frames;
                road_frames = b.frames;
                bank_in_spin_records = b.bank_in_spin_records;
                end_show_pays = b.end_show_pays;
                drawn_award = b.drawn_award;
            }
        open(1);
    }
    void open(uint64_t seed) {
        ASSERT_NO_FATAL_FAILURE(prepare(seed));
        pub_static::GAME_BUNDLE_MODE = false;
        pub_static::playstr.sound_sw = true;
        ASSERT_NO_FATAL_FAILURE(open_scene(100000000));
    }
};

TEST_P(MoneyProperty, EverySpinPaysTheServersAmountAndComesBack) {
    ASSERT_EQ(std::string(main->G_DEF->row().name()), GetParam()->module) << "the scene runs the catalogue's module";
    RoadTally tally;
    check_spin_roads(kAmounts, kSeeds, [this](uint64_t seed) { open(seed); }, tally);
    EXPECT_GE(tally.checked, int(kSeeds * std::size(kAmounts)));
    EXPECT_GT(tally.features, 0) << "the road has crossed a free-spin feature";
}

INSTANTIATE_TEST_SUITE_P(BuiltGames, MoneyProperty, ::testing::ValuesIn(games::built_games()),
                         [](const ::testing::TestParamInfo<const session::GameEntry*>& info) {
                             return std::string(info.param->module);
                         });

}  // namespace
}  // namespace gametest
