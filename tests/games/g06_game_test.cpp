// Game g06 in strict mode: the event kind by raw amount, the rewrites of the
// window, the hammer shows and preview running to their end with the window
// showing the final layout, the roll sound's start, and a spin-road property
// over many seeds and amounts.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/components.h"
#include "engine/content.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/testing.h"
#include "engine/trace.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pub_symbol_spin.h"
#include "games/common/line_scorer.h"
#include "games/g06/g06_bgact.h"
#include "games/g06/g06_cbox.h"
#include "games/g06/g06_event1.h"
#include "games/g06/g06_main.h"
#include "games/g06/g06_yego.h"
#include "games/register_all.h"
#include "play_state.h"
#include "tests/games/game_scene.h"
#include "session/enums.h"
#include "session/pub_static.h"

namespace {

using games::R_0B;

// ---------------------------------------------------------------- builder --

struct KindCase {
    bool free;
    int target, bank;
    std::set<int> kinds;
};

TEST(G06Builder, EventKindFollowsTheRawAmountAtAndAround3000And10000) {
    const KindCase cases[] = {
        {false, 2999, 0, {1, 2}},        {false, 3000, 0, {1, 2, 3}},  {false, 9999, 0, {1, 2, 3}},
        {false, 10000, 0, {3, 4}},       {false, 0, 20000, {1, 2}},    {true, 0, 2999, {1, 2}},
        {true, 0, 3000, {1, 2, 3}},      {true, 100, 9999, {1, 2, 3}}, {true, 0, 10000, {3, 4}},
        {true, 10000, 0, {3, 4}},
    };
    engine::Random::seed(7);
    for (const KindCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "free " << c.free << " target " << c.target << " bank " << c.bank);
        const games::EventRow& row = c.free ? g06_cbox::kEvents.free : g06_cbox::kEvents.base;
        std::set<int> seen;
        for (int k = 0; k < 300; ++k) seen.insert(row.draw_kind(row.amount(c.target, c.bank)));
        EXPECT_EQ(seen, c.kinds);
    }
}

class G06BuilderTest : public ::testing::Test {
protected:
    void SetUp() override { games::testing::reset_play_state(30); }
    void TearDown() override { pub_static::reset_run(); }

    void build(int amount) {
        games::clear_spin_decisions(b.cbox);
        pub_static::stgs.iPlayWin = amount;
        b.Cbox();
    }

    g06_cbox b;
};

// Every cell that the event rewrites shows the event symbol and only those;
// the shape of the rewrite is the kind's; the strip faces never show three
// bonus symbols on an event spin; an award spin has no event and no preview.
TEST_F(G06BuilderTest, RewritesPutTheDrawnSymbolOnTheDrawnCellsAndReelsOnly) {
    std::map<int, int> kinds;
    int awards = 0;
    std::set<int> symbols;
    for (uint64_t seed = 1; seed <= 160; ++seed) {
        engine::Random::seed(seed);
        const int amount = seed % 3 == 0 ? 12000 : seed % 3 == 1 ? 4000 : 1600;
        SCOPED_TRACE(testing::Message() << "seed " << seed << " amount " << amount);
        build(amount);
        if (b.cbox.freespin) {
            ++awards;
            EXPECT_FALSE(b.cbox.event1sw);
            EXPECT_EQ(b.cbox.yegonum, 0);
            continue;
        }
        if (!b.cbox.event1sw) {
            EXPECT_EQ(b.cbox.yegonum, 0);
            continue;
        }
        const int kind = b.cbox.event1kind, s = b.cbox.evsymbol_kind1;
        ++kinds[kind];
        symbols.insert(s);
        EXPECT_EQ(b.cbox.yegonum, 1);
        ASSERT_GE(s, 0);
        ASSERT_LE(s, games::R_0W);
        int cells = 0, reels = 0, bonus = 0;
        for (int i = 0; i < 5; ++i) {
            int in_reel = 0;
            for (int j = 0; j < 3; ++j) {
                const WILD_STR& w = b.wild_str[i][j];
                bonus += b.reelattr[i][j] == R_0B ? 1 : 0;
                if (w.stat) {
                    ++cells;
                    ++in_reel;
                    EXPECT_EQ(w.reelkind, s);
                    EXPECT_EQ(b.reeldim[i][j], s);
                } else {
                    EXPECT_EQ(w.reelkind, -1);
                    EXPECT_EQ(b.reeldim[i][j], b.reelattr[i][j]) << "reel " << i << " row " << j;
                }
            }
            if (kind >= 3) {
                EXPECT_TRUE(in_reel == 0 || in_reel == 3) << "reel " << i << " is rewritten whole or not";
            }
            reels += in_reel == 3 ? 1 : 0;
        }
        EXPECT_LE(bonus, 2) << "an event spin's strip faces never land three bonus symbols";
        switch (kind) {
        case 1: EXPECT_TRUE(cells >= 1 && cells <= 15); break;
        case 2: EXPECT_TRUE(cells >= 6 && cells <= 15); break;
        case 3: EXPECT_TRUE(reels >= 1 && reels <= 5); break;
        case 4:
            EXPECT_TRUE(b.wild_str[0][0].stat && b.wild_str[0][1].stat && b.wild_str[0][2].stat);
            EXPECT_TRUE(reels >= 2 && reels <= 5);
            break;
        default: ADD_FAILURE() << "event kind " << kind;
        }
    }
    EXPECT_EQ(kinds.size(), 4u);
    EXPECT_GT(awards, 0);
    EXPECT_GE(symbols.size(), 8u);
}

TEST_F(G06BuilderTest, NoEventBelowOneHundredNorOnAFreeSpinWithNothingToPay) {
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        engine::Random::seed(seed);
        build(95);
        EXPECT_FALSE(b.cbox.event1sw);
        EXPECT_EQ(b.cbox.yegonum, 0);
    }
    // A free spin that is neither the last nor the big point: an event only
    // when its draw lets it pay part of the bank, then by the bank's rung.
    std::set<bool> switched;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        engine::Random::seed(seed);
        pub_static::playstr.freespinsw = true;
        pub_static::freestr.su = 5;
        pub_static::freestr.big_point = 2;
        pub_static::freestr.jumsu = 5000;
        build(0);
        switched.insert(pub_static::freestr.win_sw);
        EXPECT_EQ(b.cbox.event1sw, pub_static::freestr.win_sw);
        EXPECT_EQ(b.cbox.yegonum, b.cbox.event1sw ? 1 : 0);
    }
    EXPECT_EQ(switched.size(), 2u);
}

// ---------------------------------------------------------------- scene ----

// g06's scene in strict mode and test mode, with a spin played for a chosen
// amount until play is back in the ready state outside free spins.
class G06Scene : public gametest::GameScene<g06_main, g06_cbox> {
protected:
    G06Scene() : GameScene("G06_WundalFeristo") {}
    void SetUp() override { open(1); }

    void open(uint64_t seed) {
        ASSERT_NO_FATAL_FAILURE(open_seeded(seed, yego, event));
    }


    // Presses spin and runs frames until ready outside free spins; `each`
    // runs after every frame. False when the bound is passed.
    template <typename F>
    bool spin(int amount, int limit, F&& each) {
        press_spin(amount);
        bool left = false;
        for (int f = 0; f < limit; ++f) {
            rt.run_frame();
            each();
            left = left || state() != GSEQ::REEL_READY;
            if (left && ready()) return true;
        }
        ADD_FAILURE() << "the spin did not return to ready within " << limit << " frames";
        return false;
    }
    bool spin(int amount, int limit) {
        return spin(amount, limit, [] {});
    }

    // The kind each reel shows at window row r now.
    int shown(int i, int r) const {
        PUB_Symbol_Spin& sym = *main->PB_DEF->PB_SYM_SPINF;
        for (int j = 0; j < 5; ++j)
            if (sym.GetSymbolDimLoc(i, j, 5) == r) return sym.GetSymbolKind(i, j);
        return -1;
    }

    g06_yego* yego = nullptr;
    g06_event1* event = nullptr;
};

TEST_F(G06Scene, TheRollSoundStartsAtEightAndAHalfSeconds) {
    auto roll = engine::find("02reelroll_snd")->try_get<engine::AudioSource>();
    ASSERT_NE(roll, nullptr);
    cbox->use_test_jumsu = true;
    cbox->test_jumsu = 0;
    main->PB_DEF->P_BUTTONF->OnClick_Spin();
    for (int f = 0; f < 10 && state() != GSEQ::REEL_SPIN; ++f) rt.run_frame();
    ASSERT_EQ(state(), GSEQ::REEL_SPIN);
    EXPECT_TRUE(roll->is_playing());
    EXPECT_GE(roll->time(), 8.5f);
    EXPECT_LT(roll->time(), 8.6f);
}

// Each hammer's show: the preview's steps in order, the hammer's come, hit
// and gone in order and ended, the reels held until the preview ends, and
// after the stop the window shows the final layout with the overlays gone.
TEST_F(G06Scene, EachHammerComesHitsLeavesAndTheWindowShowsTheFinalLayout) {
    static const char* kDir[] = {"r", "d", "l", "u"};
    std::set<int> done;
    for (int n = 0; n < 80 && done.size() < 4; ++n) {
        const int amount = n % 2 == 0 ? 12000 : 4000;
        std::vector<int> seqs;
        std::map<std::string, int> first_frame;
        int frame = 0, kind = 0;
        bool held_while_on = true, dim_in_show = true;
        float wheel_stop = -1;
        auto* bg = engine::find("SCRIPT_")->try_get<g06_bgact>();
        ASSERT_NE(bg, nullptr);
        int final_window[5][3] = {};
        auto* hammers = &event->EV_HAMMER_ANI;
        const size_t records = main->spin_records().size();
        const bool free_before = pub_static::playstr.freespinsw;
        ASSERT_FALSE(free_before);
        ASSERT_TRUE(spin(amount, 60000, [&] {
            ++frame;
            if (pub_static::playstr.freespinsw) return;
            if (yego->YegoStr.act_sw || (!seqs.empty() && seqs.back() != yego->YegoStr.seq)) {
                if (seqs.empty() || seqs.back() != yego->YegoStr.seq) seqs.push_back(yego->YegoStr.seq);
                kind = cbox->cbox.event1kind;
                for (int i = 0; i < 5; ++i)
                    for (int r = 0; r < 3; ++r) final_window[i][r] = cbox->reeldim[i][r];
            }
            if (yego->YegoStr.act_sw)
                for (const auto& r : main->reelstr) held_while_on = held_while_on && r.stat != 6;
            if (yego->YegoStr.seq == g06_yego::YEGO_SEQ::START && wheel_stop < 0) {
                wheel_stop = bg->Move.ev_stop_ang;
                EXPECT_TRUE(bg->GetHammerSelectEnd());
            }
            if (yego->YegoStr.seq == g06_yego::YEGO_SEQ::EVENT_START)
                dim_in_show = dim_in_show && yego->YegoStr.dark_color.r == g06_yego::kDark;
            if (kind >= 1 && kind <= 4)
                for (const char* step : {"come", "hit", "gone"}) {
                    const std::string clip = std::string("g06_hammer_") + step + "_" + kDir[kind - 1];
                    if ((*hammers)[size_t(kind - 1)]->is_playing(clip) && !first_frame.count(clip))
                        first_frame[clip] = frame;
                }
        }));
        if (kind == 0 || main->spin_records()[records]["event_kind"].get<int>() != kind) continue;
        SCOPED_TRACE(testing::Message() << "event " << kind);
        done.insert(kind);
        using S = g06_yego::YEGO_SEQ;
        EXPECT_EQ(seqs, (std::vector<int>{S::READY, S::START, S::ACT, S::EVENT_START, S::EXTRA_WIN, S::FINISH, S::END}));
        EXPECT_TRUE(held_while_on) << "no reel stands while the preview runs";
        EXPECT_TRUE(dim_in_show) << "the window stays dim through the show";
        EXPECT_EQ(wheel_stop, 1440.0f + 90.0f * float(kind - 1)) << "four turns and the hammer's quarter";
        EXPECT_EQ(yego->YegoStr.dark_color.r, 1.0f);
        EXPECT_FALSE(yego->YegoStr.act_sw);
        EXPECT_EQ(cbox->cbox.yegonum, 0);
        const std::string d = kDir[kind - 1];
        ASSERT_EQ(first_frame.size(), 3u);
        EXPECT_LT(first_frame["g06_hammer_come_" + d], first_frame["g06_hammer_hit_" + d]);
        EXPECT_LT(first_frame["g06_hammer_hit_" + d], first_frame["g06_hammer_gone_" + d]);
        EXPECT_FALSE((*hammers)[size_t(kind - 1)]->is_playing()) << "the hammer's clips have ended";
        const auto& rec = main->spin_records()[records];
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 3; ++r) {
                EXPECT_EQ(shown(i, r), final_window[i][r]) << "reel " << i << " row " << r;
                EXPECT_EQ(rec["final"][size_t(i)][size_t(r)].get<int>(), final_window[i][r]);
                EXPECT_FALSE(event->ev_symbol_spt[size_t(i)][size_t(r)]->object().active_self());
            }
        if (kind == 4) {
            for (int r = 0; r < 3; ++r) EXPECT_EQ(final_window[0][r], rec["final"][0][0].get<int>());
        }
    }
    EXPECT_EQ(done, (std::set<int>{1, 2, 3, 4}));
}

// Each show on its own, from a laid-out rewrite to its end: it ends within
// its frames, the strike shows strike at most five times (once for a single
// cell), and every rewritten cell ends revealed on its overlay.
TEST_F(G06Scene, EachShowRevealsEveryRewrittenCellAndEnds) {
    struct Case {
        int kind;
        std::vector<std::pair<int, int>> cells;
        int max_strikes;
    };
    const std::vector<std::pair<int, int>> all = [] {
        std::vector<std::pair<int, int>> v;
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 3; ++j) v.push_back({i, j});
        return v;
    }();
    const Case cases[] = {
        {1, {{2, 1}}, 1},
        {1, all, 5},
        {2, {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {4, 1}, {4, 2}}, 0},
        {3, {{1, 0}, {1, 1}, {1, 2}, {3, 0}, {3, 1}, {3, 2}}, 2},
        {3, all, 5},
        {4, {{0, 0}, {0, 1}, {0, 2}, {4, 0}, {4, 1}, {4, 2}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "event " << c.kind << " with " << c.cells.size() << " cells");
        event->Reset();
        for (auto& reel : cbox->wild_str)
            for (auto& w : reel) w = WILD_STR{};
        for (auto [i, j] : c.cells) {
            cbox->wild_str[i][j].stat = true;
            cbox->wild_str[i][j].reelkind = games::R_0W;
        }
        cbox->cbox.event1kind = c.kind;
        cbox->cbox.evsymbol_kind1 = games::R_0W;
        event->EventSet();
        int frames = 0;
        while (!event->EventAction() && frames < 3000) {
            rt.run_frame();
            ++frames;
        }
        ASSERT_LT(frames, 3000) << "the show ends";
        if (c.max_strikes > 0) {
            EXPECT_LE(event->EventStr.rot_count, c.max_strikes);
        }
        if (c.cells.size() == 1) {
            EXPECT_EQ(event->EventStr.rot_count, 1);
        }
        for (auto [i, j] : c.cells) {
            engine::SpriteRenderer* over = event->ev_symbol_spt[size_t(i)][size_t(j)].get();
            EXPECT_TRUE(over->object().active_self()) << "reel " << i << " row " << j;
            EXPECT_EQ(over->sprite, main->PB_DEF->SymbolSprite(games::R_0W, 0));
            if (c.kind != 2) {
                EXPECT_FALSE(cbox->wild_str[i][j].stat);
            }
        }
        int shown_cells = 0;
        for (auto& reel : event->ev_symbol_spt)
            for (auto& o : reel) shown_cells += o->object().active_self() ? 1 : 0;
        EXPECT_EQ(shown_cells, int(c.cells.size())) << "no other cell is revealed";
    }
}

// A base-game spin whose answer reported a jackpot pauses 60 frames after
// its result, then shows "GAME OVER" in the ready state.
TEST_F(G06Scene, AJackpotSpinPausesSixtyFramesThenEndsTheGame) {
    int paused = 0;
    bool set = false;
    ASSERT_TRUE(spin(25, 20000, [&] {
        if (!set && state() == GSEQ::REEL_SPIN) {
            pub_static::playstr.jackpot_game_sw = true;
            set = true;
        }
        if (state() == GSEQ::REEL_JACKPOT_EVENT) {
            ++paused;
            EXPECT_FALSE(main->PB_DEF->P_BUTTONF->Button_stop->interactable);
        }
    }));
    EXPECT_EQ(paused, 60);
    EXPECT_FALSE(pub_static::playstr.jackpot_game_sw);
    EXPECT_EQ(pub_static::playstr.game_msg_kind, 3);
}

// Over many seeds and amounts every spin returns to ready within its bound,
// each spin's line win and extra win make the amount it was given, the shown
// window scores the line win, and a free-spin feature pays out exactly its
// bank.
TEST_F(G06Scene, EverySpinEndsInReadyAndPaysItsAmount) {
    const int amounts[] = {0, 5, 25, 150, 320, 700, 1100, 1600, 2400, 3500, 5000, 12000};
    const games::LineScorer scorer(*games::module_tables("g06"));
    engine::Trace::capture();
    int checked = 0, features = 0;
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        if (seed > 1) open(seed);
        for (int amount : amounts) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " amount " << amount);
            const uint64_t prize = pub_static::playstr.prize;
            const size_t first = main->spin_records().size();
            ASSERT_TRUE(spin(amount, 80000));
            EXPECT_EQ(pub_static::playstr.prize - prize, uint64_t(amount)) << "the amount reaches the prize";
            const auto& recs = main->spin_records();
            ASSERT_GT(recs.size(), first);
            const auto& paid = recs[first];
            const int awarded = paid["free_awarded"].get<int>();
            int free_paid = 0;
            for (size_t k = first; k < recs.size(); ++k) {
                const auto& r = recs[k];
                int window[games::REEL_COUNT][games::MAX_ROWS] = {};
                for (int i = 0; i < 5; ++i)
                    for (int row = 0; row < 3; ++row) window[i][row] = r["final"][size_t(i)][size_t(row)].get<int>();
                EXPECT_EQ(pub_static::ConvertJumsu(scorer.score_window(window).raw), r["line_win"].get<int>());
                if (k > first) free_paid += r["line_win"].get<int>() + r["extra_win"].get<int>();
                ++checked;
            }
            if (awarded == 0) {
                EXPECT_EQ(recs.size(), first + 1);
                EXPECT_EQ(paid["line_win"].get<int>() + paid["extra_win"].get<int>(), amount);
            } else {
                ++features;
                EXPECT_TRUE(awarded == 7 || awarded == 10 || awarded == 15) << awarded;
                EXPECT_EQ(paid["event_kind"].get<int>(), 0);
                EXPECT_EQ(paid["line_win"].get<int>() + paid["extra_win"].get<int>() + free_paid, amount)
                    << "the feature pays out exactly its bank";
                EXPECT_EQ(pub_static::freestr.jumsu, 0);
            }
        }
    }
    EXPECT_GT(features, 0);
    EXPECT_TRUE(engine::Trace::records("frame_sent").empty());
    EXPECT_EQ(engine::Trace::records("spin").size(), size_t(checked));
    engine::Trace::close();
}

}  // namespace
