// Game g18 in its scene in strict mode: event spins running their reels up
// onto the composed window, the reel bakers' items, the cylinders' stops,
// the free-spin item show without a match, and the select's three outcomes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/components.h"
#include "engine/engine.h"
#include "engine/vec.h"
#include "games/g18/g18_cbox.h"
#include "games/g18/g18_event1.h"
#include "games/g18/g18_main.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/game_scenes/game_scene.h"

namespace {

constexpr int kRows = 4;

// The builder with a chosen base-game event (never an award).
class ScriptedG18 : public g18_cbox {
public:
    static inline int kind = 0;

protected:
    void Cbox_BonusAndJumsuSet() override {
        if (kind == 0) g18_cbox::Cbox_BonusAndJumsuSet();
    }
    void CboxEventSet() override {
        g18_cbox::CboxEventSet();
        if (kind == 0 || pub_static::playstr.freespinsw) return;
        cbox.event1sw = true;
        cbox.event1kind = kind;
    }
};

class G18Scene : public gametest::GameScene<g18_main, g18_cbox> {
protected:
    G18Scene() : GameScene("G18_MelkinRasp") { ScriptedG18::kind = 0; }
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(open_with_stand_in<ScriptedG18>("g18_cbox", 100000000));
        find_part(event);
    }
    nlohmann::json grid(const int (&w)[games::REEL_COUNT][games::MAX_ROWS]) const {
        nlohmann::json out = nlohmann::json::array();
        for (int i = 0; i < 5; ++i) {
            nlohmann::json reel = nlohmann::json::array();
            for (int r = 0; r < kRows; ++r) reel.push_back(w[i][r]);
            out.push_back(reel);
        }
        return out;
    }
    // The reel baker's item shown on reel i (-1 none, -2 more than one).
    int baker_item(int i) const {
        int shown = -1;
        for (int k = 0; k < 3; ++k)
            if (event->EV_BAKER_OBJ[size_t(i)][size_t(k)]->active_self()) shown = shown == -1 ? k : -2;
        return shown;
    }

    g18_event1* event = nullptr;
};

// Events 1 and 2 run every reel up and land on the window as drawn, and the
// show leaves the composed one. In event 1 a marked reel's baker holds the
// solo baker's item and an unmarked one another item, and an unmarked reel
// keeps its faces.
TEST_F(G18Scene, EventSpinsLandOnTheComposedWindow) {
    for (const int kind : {int(g18_cbox::EVENT_KIND::WILD_REELS), int(g18_cbox::EVENT_KIND::CYLINDERS)}) {
        SCOPED_TRACE(kind);
        ScriptedG18::kind = kind;
        bool ran_up = true, bakers_checked = false;
        int before = state();
        spin_road(300, 20000, [&] {
            if (state() == GSEQ::REEL_SPIN)
                for (const REEL_STR& r : main->reelstr) ran_up = ran_up && (r.stat != 3 || r.dir == 1);
            if (kind == g18_cbox::EVENT_KIND::WILD_REELS && before == GSEQ::REEL_SPIN &&
                state() == GSEQ::REEL_WILD_EVENT) {
                bakers_checked = true;
                for (int i = 0; i < 5; ++i) {
                    const int item = baker_item(i);
                    ASSERT_GE(item, 0) << "reel " << i;
                    if (cbox->wild_str[i][0].stat) {
                        EXPECT_EQ(item, event->EventStr.ev_kind);
                    } else {
                        EXPECT_NE(item, event->EventStr.ev_kind);
                    }
                }
            }
            before = state();
        }, false);
        const nlohmann::json& rec = main->spin_records().back();
        ASSERT_EQ(rec["event_kind"], kind);
        EXPECT_TRUE(ran_up);
        EXPECT_EQ(rec["landed"], grid(cbox->reelattr));
        EXPECT_EQ(rec["final"], grid(cbox->reeldim));
        if (kind == g18_cbox::EVENT_KIND::WILD_REELS) {
            EXPECT_TRUE(bakers_checked);
        }
    }
}

// Each cylinder stops on the 60 + 30 x c-th frame of the preview's turning
// and lands on a face showing its chosen symbol.
TEST_F(G18Scene, CylindersStopOnAFaceOfTheirSymbol) {
    CBOX_STR& c = cbox->cbox;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::seed(seed);
        c.evsymbol_kind1 = games::shows::from_to(0, 3);
        c.evsymbol_kind2 = games::shows::from_to(4, 6);
        c.evsymbol_kind3 = games::shows::from_to(7, 9);
        const int symbols[3] = {c.evsymbol_kind1, c.evsymbol_kind2, c.evsymbol_kind3};
        event->Event2StartSet();
        int stopped_at[3] = {0, 0, 0};
        int dly = 0;
        bool set = false;
        while (!set && dly < 200) {
            set = event->Event2ReelSpin(++dly);
            for (int n = 0; n < 3; ++n)
                if (stopped_at[n] == 0 && event->EventStr.reel3stat[size_t(n)] != 0) stopped_at[n] = dly;
        }
        ASSERT_TRUE(set);
        for (int n = 0; n < 3; ++n) {
            EXPECT_EQ(stopped_at[n], 60 + 30 * n);
            const engine::Quat q = event->EV_CYLINDER_REEL[size_t(n)]->transform().local_rotation();
            bool on_symbol = false;
            for (int a = 0; a < 10; ++a)
                if (engine::same_rotation(q, engine::Quat::euler(-36.0f * float(a), 0, 0)))
                    on_symbol = g18_event1::kCylinderFaces[size_t(n)][size_t(a)] == symbols[n];
            EXPECT_TRUE(on_symbol) << "cylinder " << n;
        }
    }
}

// A free spin whose chosen item no cell holds still plays the whole item
// show and turns nothing; its items show from the spin's start to the end.
TEST_F(G18Scene, FreeItemShowWithoutAMatchPlaysWhole) {
    CBOX_STR& c = cbox->cbox;
    c.event1sw = true;
    c.event1kind = g18_cbox::EVENT_KIND::FREE_ITEMS;
    c.evsymbol_kind1 = 1;
    for (auto& reel : cbox->wild_str)
        for (auto& cell : reel) {
            cell.stat = false;
            cell.reelkind = 0;
        }
    event->Event3StartSet();
    EXPECT_TRUE(event->EV_BAKER_FREE_OBJ[2][1][0]->active_self());
    EXPECT_FALSE(event->EV_BAKER_FREE_OBJ[2][1][1]->active_self());
    const nlohmann::json kinds_before = grid(cbox->reeldim);
    int frames = 0;
    while (!event->EventAction() && frames < 2000) ++frames;
    EXPECT_GE(frames, 30 + 240) << "the bakers' come, the solo baker and the items' turn";
    EXPECT_LT(frames, 2000);
    for (const auto& reel : event->EV_BAKER_FREE_OBJ)
        for (const auto& cell : reel)
            for (const auto& item : cell) EXPECT_FALSE(item->active_self());
    EXPECT_EQ(grid(cbox->reeldim), kinds_before);
}

// The select at the end of free spins: an empty bank finishes; a bank of 50
// at bet level 2 shows "Winning" with 100 and adds 100 to the total once; a
// bank of 3000 always gives 7 more free spins and keeps the bank.
TEST_F(G18Scene, TheSelectsThreeOutcomes) {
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
        {50, "Winning\n100", GSEQ::REEL_FREESPIN_RESULT, 100, 0, 0},
        {3000, "FREE SPIN\nBONUS", GSEQ::REEL_FREESPIN_WIN, 0, 3000, 7},
    };
    auto& fs = pub_static::freestr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bank);
        for (uint64_t seed = 1; seed <= 3; ++seed) {
            engine::Random::seed(seed);
            EXPECT_EQ(play_select(*event, c.bank), c.text);
            EXPECT_EQ(state(), c.next_state);
            EXPECT_EQ(fs.totjum, 40 + c.total_added);
            EXPECT_EQ(fs.jumsu, c.bank_after);
            EXPECT_EQ(fs.su, c.more_spins);
            settle_select();
        }
    }
}

}  // namespace
