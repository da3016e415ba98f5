// Game t19 in its scene, test mode and strict mode: the ship battle's hits
// and the island pick's prizes add up to the amount, which both pay on the
// last step's frame 60 only; the island's items stand around a ring; the
// preview holds the reels for its level's length with the stop button off;
// a free spin's chest shoots exactly its wild cells onto the reels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/content.h"
#include "engine/engine.h"
#include "engine/testing.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pub_symbol_spin.h"
#include "games/register_all.h"
#include "games/t19/t19_cbox.h"
#include "games/t19/t19_main.h"
#include "games/t19/t19_shows.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/game_scenes/game_scene.h"

namespace {

using PinnedCbox = gametest::PinnedShow<t19_cbox>;

// The base class is given games::GameBuilder, so `cbox` is held by that type. What a spin should
// bring is set through PinnedCbox's static members instead of through the object.
class T19Game : public gametest::GameScene<t19_main, games::GameBuilder> {
protected:
    T19Game() : GameScene("T19_KellvorAmste") {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(prepare(19));
        // These switches are set after prepare() and before the scene opens.
        pub_static::GAME_BUNDLE_MODE = false;
        pub_static::playstr.sound_sw = true;
        // Static members outlive a test, so the values that the previous one pinned are put back
        // first.
        PinnedCbox::kind = 0;
        PinnedCbox::preview = -1;
        // Must come before open_scene(), so that the name in the scene's data creates the pinned
        // builder.
        engine::register_component<PinnedCbox>("t19_cbox");
        ASSERT_NO_FATAL_FAILURE(open_scene(100000000));
        event = dynamic_cast<t19_event1*>(main->G_DEF->EV1F.get());
        yego = dynamic_cast<t19_yego*>(main->G_DEF->YEGOF.get());
        ASSERT_NE(event, nullptr);
        ASSERT_NE(yego, nullptr);
    }
    void TearDown() override {
        // Registers the real classes again, so that a later test does not get the pinned builder
        // under this name.
        slot::register_all_classes();
        GameScene::TearDown();
    }

    // Plays an event of `kind` for `amount` at level 2 to its end; the
    // pieces it showed, in order, and whether the raider sank.
    struct Played {
        // Each rise of the event's total, in the order it was shown.
        std::vector<int> pieces;
        // Runs parallel to `pieces`. For 203 paid as 100, 100 and 3 it holds 203, 103 and 3.
        std::vector<int> left_before;  // what was still to pay before each piece
        int skulls = 0;
        bool final_blow = false;
        bool sunk = false;
    };
    // Returns with the game ready for the next spin. It hands back a value, so it cannot use fatal
    // assertions; a missing event state is reported with ADD_FAILURE and an empty result.
    Played play_event(int kind, int amount) {
        Played out;
        auto& ps = pub_static::playstr;
        // At level 2 the payment differs from the amount, 203 becoming 406, so a level left out or
        // applied twice would show.
        ps.gamelevel = 2;
        PinnedCbox::kind = kind;
        PinnedCbox::preview = 0;
        press_spin(amount);
        if (run_until([] { return state() == GSEQ::REEL_WILD_EVENT; }, 3000) <= 0) {
            ADD_FAILURE() << "no event state";
            return out;
        }
        EXPECT_EQ(cbox->cbox.event1kind, kind);
        auto& e = event->EventStr;
        // `shown` may start on a total left from an earlier event, and the loop lowers it once
        // this event sets its own to 0.
        int shown = e.total_score, left = amount;
        int was_seq = e.seq;
        for (int f = 0; f < 200000 && state() == GSEQ::REEL_WILD_EVENT; ++f) {
            // Sampled before the frame runs. Only the sample at END with dly 59 is let off the
            // check; on any other one, money already paid is a failure.
            const bool paying = e.seq == t19_event1::EV_SEQ::END && e.dly == 59;
            if (!paying) {
                EXPECT_EQ(ps.jumsu, 0) << "paid before its frame, seq " << e.seq << " frame " << e.dly;
            }
            rt.run_frame();
            if (e.total_score < shown) shown = e.total_score;  // the event's total starts at 0
            // When the total goes from 0 to 100 with 203 left, the piece is 100, left_before gets
            // 203 and 103 remain.
            if (e.total_score != shown) {
                const int piece = e.total_score - shown;
                out.pieces.push_back(piece);
                out.left_before.push_back(left);
                left -= piece;
                shown = e.total_score;
            }
            // Counted on the change from START to ACT, not while ACT lasts, so one pick without a
            // prize is one skull.
            if (kind == T19EVENT::ISLAND && was_seq == t19_event1::EV_SEQ::START && e.seq == t19_event1::EV_SEQ::ACT &&
                e.ev2_get_jumsu == 0)
                ++out.skulls;
            was_seq = e.seq;
            // Both flags are latched, so they are kept even if the event clears its own before it
            // ends.
            out.final_blow = out.final_blow || e.ev1_final_sw;
            out.sunk = out.sunk || e.ev1_destroy_sw;
        }
        // The loop also stops after 200000 frames; this check tells an event that hangs from one
        // that ended.
        EXPECT_EQ(state(), GSEQ::REEL_STOP) << "the event ended";
        EXPECT_EQ(ps.jumsu, amount * 2);
        EXPECT_GT(run_until([] { return state() == GSEQ::REEL_READY; }, 5000), 0);
        const nlohmann::json& rec = main->spin_records().back();
        // The whole win has to be booked as the show's, with nothing on the lines or as extra.
        EXPECT_EQ(rec["show_win"], amount * 2);
        EXPECT_EQ(rec["line_win"], 0);
        EXPECT_EQ(rec["extra_win"], 0);
        return out;
    }

    // The kind the reels show on cell (i, r).
    int main_shown(int i, int r) const {
        PUB_Symbol_Spin& sym = *main->PB_DEF->PB_SYM_SPINF;
        // A symbol's index is not its row, so the five symbols of the reel are searched for the
        // one standing on row r; -1 means that none does.
        for (int j = 0; j < 5; ++j)
            if (sym.GetSymbolDimLoc(i, j, 5) == r) return sym.GetSymbolKind(i, j);
        return -1;
    }

    t19_event1* event = nullptr;
    t19_yego* yego = nullptr;
};

int sum(const std::vector<int>& v) {
    int s = 0;
    for (int x : v) s += x;
    return s;
}

TEST_F(T19Game, TheBattlesPiecesAddUpToTheAmount) {
    struct Case {
        int amount;
        bool sinks;  // sixty hits cannot pay it: the final blow sinks the raider
    };
    // 203 and 2003 leave an odd rest after hits of 5, 20 and 100, and 1999 lies just below the
    // sinking limit. Sixty hits of at most 100 pay 6000, so 9000 needs a final blow of at least
    // 3000.
    const Case cases[] = {{203, false}, {300, false}, {1999, false}, {2003, false}, {9000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        const Played p = play_event(T19EVENT::BATTLE, c.amount);
        EXPECT_EQ(sum(p.pieces), c.amount) << "the pieces add up to the amount";
        if (c.amount <= 300) {
            EXPECT_FALSE(p.final_blow) << "hits alone pay 300 or less";
        }
        if (c.sinks) {
            EXPECT_TRUE(p.final_blow);
        }
        // At most kMaxHits hits and then the one final blow.
        EXPECT_LE(int(p.pieces.size()), t19_event1::kMaxHits + 1);
        for (size_t k = 0; k < p.pieces.size(); ++k) {
            // The final blow pays whatever is left, so the fixed sizes of a hit do not apply to
            // it.
            const bool last_blow = p.final_blow && k + 1 == p.pieces.size();
            if (last_blow) continue;
            // A hit is 5, 20 or 100, or exactly the rest: with 3 left it pays 3.
            EXPECT_TRUE(p.pieces[k] == 5 || p.pieces[k] == 20 || p.pieces[k] == 100 || p.pieces[k] == p.left_before[k])
                << "hit " << k << " " << p.pieces[k];
            if (p.left_before[k] < 20) {
                EXPECT_LE(p.pieces[k], 5) << "no 20 below 20 left";
            }
            if (p.left_before[k] < 100) {
                EXPECT_LE(p.pieces[k], 20) << "no 100 below 100 left";
            }
        }
        if (p.final_blow) {
            // A final blow alone does not sink the raider; it does so exactly when its own piece
            // reaches kSinkFrom.
            EXPECT_EQ(p.sunk, p.pieces.back() >= t19_event1::kSinkFrom);
        }
        if (c.amount < t19_event1::kSinkFrom) {
            EXPECT_FALSE(p.sunk) << "below 2000 the raider never sinks";
        }
        if (c.sinks) {
            EXPECT_TRUE(p.sunk);
        }
    }
}

TEST_F(T19Game, TheIslandPickEndsOnOneSkullWithTheAmount) {
    for (int amount : {200, 203, 1204, 5000}) {
        SCOPED_TRACE(amount);
        const Played p = play_event(T19EVENT::ISLAND, amount);
        EXPECT_EQ(sum(p.pieces), amount) << "the prizes add up to the amount";
        EXPECT_EQ(p.skulls, 1);
        EXPECT_GE(p.pieces.size(), 1u) << "at least one chest";
        // The total still stands after the event and is in units of the amount, before the level
        // is applied.
        EXPECT_EQ(event->EventStr.total_score, amount);
        if (amount == 200) {
            for (int prize : p.pieces) {
                EXPECT_LE(prize, 300) << "kinds 1 and 2 only";
            }
        }
    }
}

// The island's 16 items stand around a ring in their order: every item as
// far from the ring's centre, and every hop of the cursor, from item 15 back
// to item 0 too, as long as any other.
TEST_F(T19Game, TheIslandsItemsStandAroundARing) {
    std::vector<engine::Vec3> at;
    for (const auto& item : event->EV2_ITEM_ANI) {
        ASSERT_TRUE(item);
        at.push_back(item->object().transform().local_position());
    }
    ASSERT_EQ(at.size(), 16u);
    engine::Vec3 centre{};
    // The mean of the 16 positions, which is the centre when they are spread evenly around a ring.
    for (const engine::Vec3& p : at) centre = centre + p * (1.0f / 16);
    const float radius = (at[0] - centre).length();
    const float hop = (at[1] - at[0]).length();
    // Items all lying on one point would pass the equal-distance checks below, so the ring must
    // have a real size.
    EXPECT_GT(radius, 1.0f);
    for (size_t k = 0; k < at.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR((at[k] - centre).length(), radius, 1e-4f);
        // The remainder closes the ring: for item 15 the next one is 16 % 16 = 0.
        EXPECT_NEAR((at[(k + 1) % at.size()] - at[k]).length(), hop, 1e-4f);
    }
}

// Needs no scene, since DrawPick and its chest table are static.
TEST(T19Picks, AnyRestIsPickedUp) {
    // Every amount is used up by picks and ends on the skull, also one that
    // is no multiple of 5.
    for (int amount : {1, 4, 5, 9, 203, 1999, 10001}) {
        int left = amount, picks = 0;
        for (;;) {
            const t19_event1::Pick p = t19_event1::DrawPick(left);
            // A prize may never exceed what is left, so once nothing is left the draw can only be
            // a skull.
            ASSERT_LE(p.prize, left);
            // Chest kind 0 is the skull, and it is the only item without a prize.
            EXPECT_EQ(t19_event1::ev2_chest_kind_dim[size_t(p.item)] == 0, p.prize == 0);
            left -= p.prize;
            if (p.prize == 0) break;
            // Bounds the loop in case the draws never come to a skull.
            ASSERT_LT(++picks, 10000) << amount;
        }
        // A skull drawn while something is still left ends the loop early and fails here.
        EXPECT_EQ(left, 0) << amount;
    }
}

TEST_F(T19Game, PreviewHoldsTheReelsForItsLevel) {
    struct Case {
        int level;
        int frames;  // 0: level 1's, which depends on the reel frame's way back
    };
    const Case cases[] = {{1, 0}, {2, 1080}, {3, 1140}, {4, 1260}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        PinnedCbox::preview = c.level;
        press_spin(0);
        ASSERT_GT(run_until([] { return state() == GSEQ::REEL_SPIN; }, 100), 0);
        int frames = 0, back = 0;
        const engine::Vec3 home = yego->YegoStr.reelframe_org_pos;
        // The frame limit keeps a preview that never ends from hanging the test; the length check
        // below then fails.
        while (yego->YegoStr.act_sw && frames < 5000) {
            EXPECT_FALSE(main->PB_DEF->P_BUTTONF->Button_stop->interactable) << "frame " << frames;
            for (const auto& r : main->reelstr) ASSERT_NE(r.stat, 5) << "a reel landed during the preview";
            // The frame's way back is counted as it happens, because level 1 has no fixed length.
            if (yego->YegoStr.seq == games::GamePreview::YEGO_SEQ::EXTRA_WIN) ++back;
            rt.run_frame();
            ++frames;
        }
        // The frames counted from the build, which runs before the first one.
        const int expected = c.frames > 0 ? c.frames : 30 + 180 + 1 + back + 30;
        // One frame of slack, because the build already ran the preview once before counting
        // began.
        EXPECT_NEAR(frames, expected, 1);
        if (c.level == 1) {
            EXPECT_GT(back, 0);
        }
        EXPECT_TRUE(games::shows::arrived(yego->REELFRAME_OBJ->transform().local_position(), home)) << "the frame is home";
        EXPECT_EQ(cbox->cbox.yegonum, 0);
        // The next case presses spin, so this one has to be played out first.
        ASSERT_GT(run_until([] { return state() == GSEQ::REEL_READY; }, 3000), 0);
    }
}

TEST_F(T19Game, AFreeSpinShootsEachWildCellOnce) {
    auto& ps = pub_static::playstr;
    auto& fs = pub_static::freestr;
    ps.freespinsw = true;
    for (int spin = 0; spin < 6; ++spin) {
        SCOPED_TRACE(spin);
        fs.su = 9;
        fs.big_point = 1;
        fs.jumsu = 0;
        press_spin(0);
        ASSERT_GT(run_until([] { return state() == GSEQ::REEL_SPIN; }, 100), 0);
        EXPECT_EQ(cbox->cbox.yegonum, 0) << "no preview in free spins";
        EXPECT_FALSE(cbox->cbox.event1sw);
        std::vector<std::pair<int, int>> marked;
        // Collected reel by reel and row by row, so `marked` is already in the order that sorting
        // gives `shot`.
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 3; ++j)
                if (cbox->wild_str[i][j].stat) marked.push_back({i, j});
        ASSERT_GE(marked.size(), 3u);
        ASSERT_LE(marked.size(), 12u);
        ASSERT_GT(run_until([] { return state() == GSEQ::REEL_WILD_EVENT; }, 3000), 0);
        std::vector<std::pair<int, int>> shot;
        for (int f = 0; f < 20000 && state() == GSEQ::REEL_WILD_EVENT; ++f) {
            // A shot is recorded on the frame where the chest's remaining count falls by one and
            // dly is 30, with the cell then in idx_i and idx_j.
            const int before = event->EventStr.chest_right_su;
            rt.run_frame();
            if (event->EventStr.seq == t19_event1::EV_SEQ::START && event->EventStr.chest_right_su == before - 1 &&
                event->EventStr.dly == 30)
                shot.push_back({event->EventStr.idx_i, event->EventStr.idx_j});
        }
        ASSERT_EQ(state(), GSEQ::REEL_STOP);
        EXPECT_EQ(shot.size(), marked.size()) << "one shot a cell";
        std::vector<std::pair<int, int>> sorted = shot;
        std::sort(sorted.begin(), sorted.end());
        // Equal sorted lists rule out a cell that was missed, shot twice or never marked.
        EXPECT_EQ(sorted, marked) << "each marked cell exactly once";
        for (auto [i, j] : marked) {
            // After its shot a cell has moved from `stat` to `act`, so the marks had to be copied
            // before the event.
            EXPECT_TRUE(cbox->wild_str[i][j].act);
            EXPECT_FALSE(cbox->wild_str[i][j].stat);
            EXPECT_EQ(main_shown(i, j), games::R_0W) << i << "," << j;
        }
        ASSERT_GT(run_until([] { return state() == GSEQ::REEL_READY; }, 3000), 0);
    }
}

}  // namespace
