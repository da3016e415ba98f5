// Game g03 in strict mode and test mode: the builder's two event rewrites
// and its preview choice, the shows running to their end and giving the
// reels back (struck reels landing on wilds, reel 0 of a run landing on its
// base symbol without the stop sound), the jackpot pause, and a spin-road
// property over many seeds and amounts.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/content.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/testing.h"
#include "engine/trace.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pub_sound.h"
#include "games/common/line_scorer.h"
#include "games/g03/g03_cbox.h"
#include "games/g03/g03_event1.h"
#include "games/g03/g03_main.h"
#include "games/g03/g03_yego.h"
#include "games/register_all.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/game_scenes/game_scene.h"

namespace {

using games::R_0B;
using games::R_0W;

class G03Game : public gametest::GameScene<g03_main, g03_cbox> {
protected:
    G03Game() : GameScene("G03_OrlavPexim") {}
    void SetUp() override { open(1); }

    void open(uint64_t seed) {
        ASSERT_NO_FATAL_FAILURE(open_seeded(seed, event, yego));
        cbox->use_test_jumsu = true;
    }

    // Presses spin for `amount` and runs frames until play is back in the
    // ready state outside free spins. Calls watch(frame) every frame. Returns
    // the states passed, or fails after `limit` frames.
    template <class Watch>
    std::vector<int> spin(int amount, Watch watch, int limit = 60000) {
        int f = 0;
        std::vector<int> states;
        for (const gametest::Leg& l : spin_road(amount, limit, [&] { watch(f++); }, true)) states.push_back(l.state);
        return states;
    }
    std::vector<int> spin(int amount) {
        return spin(amount, [](int) {});
    }

    // One build of the builder alone, for a base-game amount.
    void build(int amount) {
        cbox->test_jumsu = amount;
        pub_static::playstr.gamelevel = 1;
        games::clear_spin_decisions(cbox->cbox);
        cbox->Cbox();
    }

    int stat_cells(int first_reel, int last_reel) const {
        int n = 0;
        for (int i = first_reel; i <= last_reel; ++i)
            for (int j = 0; j < 3; ++j) n += cbox->wild_str[i][j].stat;
        return n;
    }

    g03_event1* event = nullptr;
    g03_yego* yego = nullptr;
};

// Kind 1 covers reel 0 and 3 to 12 more distinct cells of reels 1-4 with the
// drawn symbol s (m <= s <= 10, m the base symbol 0-3); kind 2 makes reel 4
// wild, and reel 0 as well when drawn; nothing else changes, and an event
// window never shows three bonus symbols before or after its rewrite.
TEST_F(G03Game, EventRewritesCoverTheirCellsAndNothingElse) {
    int kind1 = 0, kind2 = 0, kind2_reel0 = 0;
    for (int n = 0; n < 400 && (kind1 < 40 || kind2 < 20); ++n) {
        build(1500 + 50 * (n % 10));
        const CBOX_STR& c = cbox->cbox;
        if (c.freespin) {
            EXPECT_FALSE(c.event1sw) << "an award spin carries no event";
            continue;
        }
        ASSERT_TRUE(c.event1sw) << "a target of 1500 or more always gets an event";
        int bonus_strip = 0, bonus_shown = 0;
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 3; ++j) {
                const WILD_STR& w = cbox->wild_str[i][j];
                bonus_strip += cbox->reelattr[i][j] == R_0B;
                bonus_shown += cbox->reeldim[i][j] == R_0B;
                if (!w.stat) {
                    EXPECT_EQ(cbox->reeldim[i][j], cbox->reelattr[i][j]) << i << "," << j;
                }
            }
        EXPECT_LT(bonus_strip, 3) << "the strip faces of an event window show fewer than three bonus symbols";
        EXPECT_LT(bonus_shown, 3);
        if (c.event1kind == 1) {
            ++kind1;
            EXPECT_EQ(c.yegonum, 2);
            const int m = c.evsymbol_kind1, s = c.evsymbol_kind2;
            EXPECT_GE(m, 0);
            EXPECT_LE(m, 3);
            EXPECT_GE(s, m);
            EXPECT_LE(s, R_0W);
            EXPECT_EQ(stat_cells(0, 0), 3);
            const int more = stat_cells(1, 4);
            EXPECT_GE(more, 3);
            EXPECT_LE(more, 12);
            for (int i = 0; i < 5; ++i)
                for (int j = 0; j < 3; ++j)
                    if (cbox->wild_str[i][j].stat) {
                        EXPECT_EQ(cbox->reeldim[i][j], s);
                        EXPECT_EQ(cbox->wild_str[i][j].reelkind, s);
                    } else {
                        EXPECT_EQ(cbox->wild_str[i][j].reelkind, -1);
                    }
        } else {
            ASSERT_EQ(c.event1kind, 2);
            ++kind2;
            EXPECT_EQ(c.yegonum, 3);
            EXPECT_EQ(c.evsymbol_kind1, R_0W);
            const int on0 = stat_cells(0, 0);
            EXPECT_TRUE(on0 == 0 || on0 == 3);
            kind2_reel0 += on0 == 3;
            EXPECT_EQ(stat_cells(1, 3), 0);
            EXPECT_EQ(stat_cells(4, 4), 3);
            for (int i : {0, 4})
                for (int j = 0; j < 3; ++j) {
                    EXPECT_EQ(cbox->wild_str[i][j].reelkind, -1);
                    if (cbox->wild_str[i][j].stat) {
                        EXPECT_EQ(cbox->reeldim[i][j], R_0W);
                    }
                }
        }
    }
    EXPECT_GE(kind1, 40);
    EXPECT_GE(kind2, 20);
    EXPECT_GT(kind2_reel0, 0);
    EXPECT_LT(kind2_reel0, kind2);
}

// The preview choice without an event: the roar teaser and the small-dinosaur
// run come 3 and 2 times in 30 in the base game, 2 and 1 times in 15 in free
// spins; an amount below 100 never gets an event.
TEST_F(G03Game, PreviewChoiceWithoutAnEvent) {
    struct Case {
        bool free;
        double roar, run;
    };
    for (const Case& k : {Case{false, 3.0 / 30, 2.0 / 30}, Case{true, 2.0 / 15, 1.0 / 15}}) {
        SCOPED_TRACE(k.free ? "free spins" : "base game");
        pub_static::playstr.freespinsw = k.free;
        const int n = 3000;
        int roar = 0, run = 0;
        for (int t = 0; t < n; ++t) {
            if (k.free) {
                pub_static::freestr.su = 5;
                pub_static::freestr.big_point = 9;
                pub_static::freestr.jumsu = 0;
            }
            build(k.free ? 0 : 95);
            ASSERT_FALSE(cbox->cbox.event1sw);
            roar += cbox->cbox.yegonum == 1;
            run += cbox->cbox.yegonum == 2;
            EXPECT_LE(cbox->cbox.yegonum, 2);
            EXPECT_TRUE(cbox->cbox.yegonum == 0 || yego->YegoStr.act_sw) << "the preview was started";
        }
        EXPECT_NEAR(double(roar) / n, k.roar, 0.025);
        EXPECT_NEAR(double(run) / n, k.run, 0.02);
    }
    pub_static::playstr.freespinsw = false;
}

// With an event the shows play while the reels spin and give them back: the
// reels struck by the kind-2 show land on wilds; reel 0 of a run lands on
// three faces of its base symbol without the reel-stop sound (a plain spin's
// reel 0 plays it); the final window is the scored one and the overlays are
// hidden; the teaser holds the reels and every preview ends.
TEST_F(G03Game, ShowsEndAndGiveTheReelsBack) {
    std::set<int> previews;
    int kind1 = 0, kind2 = 0, plain_stop_sounds = 0;
    for (int n = 0; n < 300 && (kind1 < 3 || kind2 < 3 || previews.size() < 3); ++n) {
        const size_t first = main->spin_records().size();
        int reel0_landed_quietly = -1;
        int prev_stat = 0;
        auto watch = [&](int) {
            const int st = main->reelstr[0].stat;
            if (prev_stat != 5 && st == 5 && !pub_static::playstr.freespinsw)
                reel0_landed_quietly = main->PB_DEF->PB_SNDF->IsPlay(33) ? 0 : 1;
            prev_stat = st;
        };
        spin(n % 3 == 0 ? 0 : 1600, watch);
        EXPECT_FALSE(yego->YegoStr.act_sw);
        EXPECT_EQ(cbox->cbox.yegonum, 0) << "the preview has released the reels";
        const auto& recs = main->spin_records();
        ASSERT_GT(recs.size(), first);
        const auto& r = recs[first];
        if (r["spin"] != "paid") continue;
        const int kind = r["event_kind"].get<int>();
        const int preview = r["preview"].get<int>();
        if (preview) previews.insert(preview);
        if (recs.size() > first + 1) continue;  // a feature followed: its state is gone
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 3; ++j) EXPECT_EQ(r["final"][i][j].get<int>(), cbox->reeldim[i][j]);
        if (kind == 2) {
            ++kind2;
            for (int j = 0; j < 3; ++j) {
                EXPECT_EQ(r["landed"][4][j].get<int>(), R_0W) << "struck reel 4 lands on wilds";
                if (cbox->wild_str[0][0].stat) {
                    EXPECT_EQ(r["landed"][0][j].get<int>(), R_0W);
                }
            }
        } else if (kind == 1) {
            ++kind1;
            const int m = r["landed"][0][0].get<int>();
            EXPECT_GE(m, 0);
            EXPECT_LE(m, 3);
            EXPECT_EQ(r["landed"][0][1].get<int>(), m);
            EXPECT_EQ(r["landed"][0][2].get<int>(), m);
            EXPECT_EQ(reel0_landed_quietly, 1) << "covered reel 0 lands without the stop sound";
            EXPECT_EQ(event->EventStr.ev_kind == 1, cbox->cbox.evsymbol_kind2 < 6)
                << "symbols 0-5 by the triceratops alone, 6-10 with a tyrannosaurus";
        } else if (reel0_landed_quietly == 0) {
            ++plain_stop_sounds;
        }
        for (auto& reel : event->ev_symbol_spt)
            for (auto& s : reel) EXPECT_FALSE(s->object().active_self());
    }
    EXPECT_GE(kind1, 3);
    EXPECT_GE(kind2, 3);
    EXPECT_EQ(previews, (std::set<int>{1, 2, 3}));
    EXPECT_GT(plain_stop_sounds, 0);
}

// The roar teaser holds the reels exactly 180 frames (120 before its
// finish, 60 in it) and neither dims nor flashes the symbols.
TEST_F(G03Game, RoarTeaserHoldsTheReels180Frames) {
    int teasers = 0;
    for (int n = 0; n < 400 && teasers < 2; ++n) {
        int held = 0;
        spin(0, [&](int) { held += cbox->cbox.yegonum != 0; });
        if (main->spin_records().back()["preview"].get<int>() != 1) continue;
        ++teasers;
        // The frame that builds the spin starts the preview and takes its
        // first step; it holds the reels for the 179 frames after it.
        EXPECT_EQ(held + 1, 180);
        EXPECT_FALSE(engine::find("BACKGROUND/YEGO_GROUP")->active_self());
    }
    EXPECT_EQ(teasers, 2);
}

// A dinosaur that never reaches its mark (here the stegosaurus starting far
// off) ends its walk after a bound of frames with a log line: the kind-2
// show still strikes, ends and gives the reels back.
TEST_F(G03Game, AWalkThatNeverReachesItsMarkEndsAfterItsBound) {
    engine::LogCapture log;
    event->EventStr.dino3_org_pos = {-1000, 0, 6};
    bool seen = false;
    for (int n = 0; n < 60 && !seen; ++n) {
        spin(1600);
        const auto& r = main->spin_records().back();
        if (r["spin"] != "paid" || r["event_kind"].get<int>() != 2) continue;
        seen = true;
        EXPECT_EQ(r["landed"][4][0].get<int>(), R_0W);
        EXPECT_TRUE(log.contains("g03 event: the stegosaurus (reel 4) did not reach its mark"));
        EXPECT_TRUE(log.contains("g03 event: the stegosaurus (exit) did not reach its mark"));
    }
    EXPECT_TRUE(seen);
}

// A result whose spin answer reported a jackpot pauses 60 frames in the
// jackpot state, then shows message 3 in the ready state.
TEST_F(G03Game, JackpotPauseAfterTheResult) {
    pub_static::playstr.jackpot_game_sw = true;
    int jackpot_frames = 0;
    const std::vector<int> road = spin(25, [&](int) { jackpot_frames += state() == GSEQ::REEL_JACKPOT_EVENT; });
    EXPECT_EQ(road, (std::vector<int>{0, 16, 1, 3, 4, 8, 15, 0}));
    EXPECT_EQ(jackpot_frames, 60);
    EXPECT_FALSE(pub_static::playstr.jackpot_game_sw);
    EXPECT_EQ(pub_static::playstr.game_msg_kind, 3);
}

// Over many seeds and amounts the money property holds; the reels land on
// their stops except the event reels, and the final window scores the line
// win.
TEST_F(G03Game, EverySpinEndsInReadyAndPaysItsAmount) {
    const int amounts[] = {0, 10, 45, 100, 150, 320, 550, 1100, 1600, 2400, 5000, 25};
    const games::LineScorer scorer(games::tables_5x3(games::STRIP_SET_C));
    engine::Trace::capture();
    road_spin = [&](std::span<const nlohmann::json> spin) {
        for (const nlohmann::json& r : spin) {
            int window[games::REEL_COUNT][games::MAX_ROWS] = {};
            for (int i = 0; i < games::REEL_COUNT; ++i)
                for (int row = 0; row < 3; ++row) window[i][row] = r["final"][i][row].get<int>();
            EXPECT_EQ(pub_static::ConvertJumsu(scorer.score_window(window).raw), r["line_win"].get<int>());
            if (r["event_kind"].get<int>() == 0)
                for (int i = 0; i < games::REEL_COUNT; ++i)
                    for (int row = 0; row < 3; ++row) {
                        const int stop = r["stops"][i].get<int>();
                        EXPECT_EQ(r["landed"][i][row].get<int>(),
                                  games::STRIP_SET_C[size_t(i)][size_t((stop + 2 - row) % 100)]);
                    }
        }
    };
    RoadTally tally;
    check_spin_roads(amounts, 4, [this](uint64_t seed) { open(seed); }, tally);
    EXPECT_GT(tally.features, 0);
    EXPECT_EQ(engine::Trace::records("spin").size(), size_t(tally.checked));
    engine::Trace::close();
}

}  // namespace
