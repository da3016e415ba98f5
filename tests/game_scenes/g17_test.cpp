// Game g17 in its scene in strict mode: the big-safe select's three
// outcomes, the reveal flight onto reel 0's chosen cell before the mystery
// change, and an event ending only once the door over reel 0 is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/components.h"
#include "engine/engine.h"
#include "framework/pub_symbol_spin.h"
#include "games/g17/g17_cbox.h"
#include "games/g17/g17_event1.h"
#include "games/g17/g17_main.h"
#include "games/g17/g17_yego.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/game_scenes/game_scene.h"

namespace {

using games::R_QB;

constexpr int kRows = 4;

// The builder with a chosen base-game event (never an award), or with one
// strip mystery symbol on each of reels 1-4.
class ScriptedG17 : public g17_cbox {
public:
    static inline int kind = 0;
    static inline bool four_mysteries = false;

protected:
    void Cbox_BonusAndJumsuSet() override {
        if (kind == 0 && !four_mysteries) g17_cbox::Cbox_BonusAndJumsuSet();
    }
    void CboxEventSet() override {
        g17_cbox::CboxEventSet();
        if (kind == 0 || pub_static::playstr.freespinsw) return;
        cbox.event1sw = true;
        cbox.event1kind = kind;
    }
    bool try_uses_window() override { return four_mysteries || g17_cbox::try_uses_window(); }
    void Cbox_TryStops() override {
        if (!four_mysteries) return;
        for (int i = 1; i < 5; ++i)
            for (int p = 0; p < games::STRIP_LENGTH; ++p) {
                int m = 0;
                for (int r = 0; r < kRows; ++r) m += (*tables().D_REEL)[size_t(i)][size_t((p + r) % 100)] == R_QB;
                if (m == 1) {
                    reelstr()[i].num = p;
                    break;
                }
            }
    }
};

class G17Scene : public gametest::GameScene<g17_main, g17_cbox> {
protected:
    G17Scene() : GameScene("G17_DovraFando") {
        ScriptedG17::kind = 0;
        ScriptedG17::four_mysteries = false;
    }
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(open_with_stand_in<ScriptedG17>("g17_cbox", 100000000));
        find_part(event);
        find_part(door);
        sym = main->PB_DEF->PB_SYM_SPINF.get();
    }

    g17_event1* event = nullptr;
    g17_yego* door = nullptr;
    PUB_Symbol_Spin* sym = nullptr;
};

// The select at the end of free spins: an empty bank finishes; a bank of
// 50 at bet level 2 shows 100, adds it to the run's total once and empties
// the bank; a bank of 5000 gives 7 more free spins and keeps the bank.
TEST_F(G17Scene, TheSelectsThreeOutcomes) {
    struct Case {
        int bank;
        const char* text;
        int next_state;
        int total_added;
        int bank_after;
        int more_spins;
    };
    const Case cases[] = {
        {0, "FINISH", GSEQ::REEL_FREESPIN_RESULT, 0, 0, 0},
        {50, "100", GSEQ::REEL_FREESPIN_RESULT, 100, 0, 0},
        {5000, nullptr, GSEQ::REEL_FREESPIN_WIN, 0, 5000, 7},
    };
    auto& fs = pub_static::freestr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bank);
        const std::string shown = play_select(*event, c.bank);
        EXPECT_EQ(state(), c.next_state);
        if (c.text) {
            EXPECT_EQ(shown, c.text);
        }
        EXPECT_EQ(fs.totjum, 40 + c.total_added);
        EXPECT_EQ(fs.jumsu, c.bank_after);
        EXPECT_EQ(fs.su, c.more_spins);
        settle_select();
    }
}

// Four strip mystery symbols take reel 0's symbol at change_idx: state 17
// waits for the reveal flight, which ends exactly on reel 0's cell of that
// row, then the symbols change and no mystery symbol is left.
TEST_F(G17Scene, TheRevealFlightLandsOnReelZerosChosenCell) {
    ScriptedG17::four_mysteries = true;
    engine::ParticleSystem* chip = engine::find("ev_change_1reel_ptc")->get<engine::ParticleSystem>().get();
    engine::Vec3 landed{};
    bool flew = false;
    const auto road = spin_road(0, 8000, [&] {
        if (state() == GSEQ::REEL_CHANGE_EVENT && event->EventStr.change_seq == 2 && !flew) {
            flew = true;
            landed = chip->object().transform().local_position();
        }
    }, false);
    ASSERT_TRUE(flew);
    EXPECT_EQ(cbox->cbox.change_type, 1);
    const int idx = cbox->cbox.change_idx;
    const engine::Vec3 cell =
        engine::find("EV_CHANGE_EFX_01/ev_change" + std::to_string(idx + 1) + "_ptc")->transform().local_position();
    EXPECT_TRUE(games::shows::arrived(landed, {-2.01f, cell.y, cell.z}));
    int change_frames = 0;
    for (const auto& l : road)
        if (l.state == GSEQ::REEL_CHANGE_EVENT) change_frames += l.frames;
    EXPECT_GT(change_frames, 100 + 80) << "the flight's 100 frames of easing, then the change";
    for (const auto& reel : main->spin_records().back()["final"])
        for (const auto& k : reel) EXPECT_NE(k, R_QB);
    EXPECT_EQ(main->spin_records().back()["final"][0][idx], cbox->cbox.changedsymbol);
}

// Each safe event ends only after the door over reel 0 has gone (its
// act_sw cleared), and the window ends as the builder composed it.
TEST_F(G17Scene, EventsEndOnlyOnceTheDoorIsGone) {
    for (int kind = 1; kind <= 3; ++kind) {
        SCOPED_TRACE(kind);
        ScriptedG17::kind = kind;
        bool door_closed = false, door_open_at_end = false;
        int before = state();
        spin_road(kind == 3 ? 2000 : 400, 20000, [&] {
            door_closed = door_closed || door->GetYegoSw();
            if (before == GSEQ::REEL_WILD_EVENT && state() != GSEQ::REEL_WILD_EVENT)
                door_open_at_end = door_open_at_end || door->GetYegoSw();
            before = state();
        }, false);
        ASSERT_EQ(main->spin_records().back()["event_kind"], kind);
        EXPECT_TRUE(door_closed);
        EXPECT_FALSE(door_open_at_end);
        nlohmann::json composed = nlohmann::json::array();
        for (int i = 0; i < 5; ++i) {
            nlohmann::json reel = nlohmann::json::array();
            for (int r = 0; r < kRows; ++r) reel.push_back(cbox->reeldim[i][r]);
            composed.push_back(reel);
        }
        EXPECT_EQ(main->spin_records().back()["final"], composed);
    }
}

}  // namespace
