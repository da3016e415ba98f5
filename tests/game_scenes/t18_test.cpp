// Game t18 in its scene, test mode and strict mode: the anticipation on the
// window as it lands and the landing marks on the final one; the three wild
// shows step by step on laid wilds (the wilds fly one at a time, the faces
// turn wild 60 frames after the last landing and the show ends as the flash
// fades; the rolling stone's burst or roll-off; the punch at other frame
// times), the free-spin stone drop, and whole spins whose shows reveal the
// built wilds only at their end.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/content.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/testing.h"
#include "framework/pub_cam.h"
#include "framework/pub_symbol_spin.h"
#include "games/common/game_frame.h"
#include "games/register_all.h"
#include "games/t18/t18_cbox.h"
#include "games/t18/t18_main.h"
#include "games/t18/t18_shows.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/game_scenes/game_scene.h"
#include "tests/games/play_state.h"

namespace {

using games::R_0W;
using Cells = std::vector<std::pair<int, int>>;
using EV_SEQ = t18_event1::EV_SEQ;

// Stands in for the scene's t18_cbox; the whole-spin test writes the event kind it wants to
// `forced` before it presses spin.
class PinnedCbox : public gametest::ForcedEvent<t18_cbox> {};

// Both ends are included and each reel gives its four rows, so whole_reels(1, 3) yields 3 x 4 = 12
// cells, listed reel by reel.
Cells whole_reels(int first, int last) {
    Cells c;
    for (int i = first; i <= last; ++i)
        for (int j = 0; j < 4; ++j) c.emplace_back(i, j);
    return c;
}

// Tests drive a show in one of two ways. lay() with step() or run_show() skips the spin and calls
// EventAction by hand after each engine frame; press_spin() or free spins with run_until() let the
// game itself run the show.
class T18Game : public gametest::GameScene<t18_main, t18_cbox> {
protected:
    T18Game() : GameScene("T18_OlmridgePavek2") {}
    void SetUp() override {
        // A fatal assertion inside a helper only returns from that helper, so the wrapper is what
        // stops SetUp when the scene does not open.
        ASSERT_NO_FATAL_FAILURE(open_with_stand_in<PinnedCbox>("t18_cbox", 100000000));
        // A fixed seed makes the engine's random draws repeat from one run to the next.
        engine::Random::seed(18);
        event = dynamic_cast<t18_event1*>(main->G_DEF->EV1F.get());
        ASSERT_NE(event, nullptr);
        pinned = dynamic_cast<PinnedCbox*>(cbox);
        ASSERT_NE(pinned, nullptr);
    }
    void TearDown() override {
        // The clock is shared with later tests and the punch test leaves it at 0.25, so normal
        // speed is restored before the scene goes down.
        engine::clock().set_time_scale(1);
        GameScene::TearDown();
    }
    // The count runs on for as long as the scene lives, so tests that run several shows take it
    // beforehand and compare the difference.
    int plays(const char* sound) { return engine::find(sound)->get<engine::AudioSource>()->play_count(); }
    int face(int i, int r) const {
        return games::shown_kind(*main->PB_DEF->PB_SYM_SPINF, main->G_DEF->view_symbolsu[size_t(i)], i, r);
    }
    // Looks only at the cells the last lay() stored, and is true at once when that list is empty.
    bool faces_wild() const {
        for (const auto& [i, j] : laid)
            if (face(i, j) != R_0W) return false;
        return true;
    }
    bool shaking() const {
        for (const auto& s : main->PB_DEF->PB_CAM->shake_cam)
            if (s.act_sw) return true;
        return false;
    }
    engine::Vec3 local(const engine::Ref<engine::GameObject>& o) const { return o->transform().local_position(); }

    // Lays `cells` as the builder marks an event's wilds and starts the show
    // of `kind` as an accepted spin and the reels' stop do.
    void lay(int kind, Cells cells) {
        // The event switch and kind, the wild marks and the window are all written before
        // SetEvent01 and SetEvent start the show.
        auto& c = cbox->cbox;
        c.event1sw = true;
        c.event1kind = kind;
        for (auto& reel : cbox->wild_str)
            for (WILD_STR& w : reel) {
                // Some tests lay several shows in one scene, so every cell is reset first;
                // otherwise a wild of the previous case would join this one.
                w = WILD_STR{};
                w.reelkind = -1;
            }
        for (const auto& [i, j] : cells) {
            // A wild is written twice: as a mark in wild_str and as the kind in the final window,
            // reeldim. The landing window, reelattr, is left alone.
            cbox->wild_str[i][j].stat = true;
            cbox->wild_str[i][j].reelkind = R_0W;
            cbox->reeldim[i][j] = R_0W;
        }
        // The move comes after the loop above, which still reads `cells`; from here faces_wild()
        // and expect_ended() use `laid`.
        laid = std::move(cells);
        // SetEvent01 takes the part of the accepted spin and SetEvent that of the reels' stop, so
        // the order matters.
        event->SetEvent01();
        event->SetEvent();
    }
    // Steps the show for `n` frames.
    void step(int n) {
        // The engine's frame runs before the show's, as in run_show(), so both count frames alike.
        // The result of EventAction is dropped here, so a show's end goes unnoticed; use
        // run_show() to find it.
        for (int f = 0; f < n; ++f) {
            rt.run_frame();
            event->EventAction();
        }
    }
    // Runs the show a frame at a time, `each(frame)` after every frame;
    // the frame it ends on, or -1 after `limit`.
    template <class F>
    int run_show(F&& each, int limit = 6000) {
        // Frames count from 1, and `each` also sees the frame the show ends on, because it is
        // called before the return. Callers test the result for being above 0, which turns the -1
        // of a show that never ends into a failure.
        for (int f = 1; f <= limit; ++f) {
            rt.run_frame();
            const bool done = event->EventAction();
            each(f);
            if (done) return f;
        }
        return -1;
    }
    // Every show ends with its wilds landed, the faces wild under a faded
    // flash, and no shake left.
    void expect_ended() const {
        EXPECT_EQ(event->EventStr.seq, EV_SEQ::READY);
        // A wild keeps `act` set until it has landed, so one left set means that a flight was
        // never finished.
        for (const auto& [i, j] : laid) EXPECT_FALSE(cbox->wild_str[i][j].act) << i << "," << j;
        EXPECT_TRUE(faces_wild());
        EXPECT_FALSE(games::shows::shown(event->ev_white_spt));
        EXPECT_FALSE(shaking()) << "no shake outlives its show";
    }

    // Both pointers are borrowed from the open scene and are fetched anew by SetUp for each test.
    t18_event1* event = nullptr;
    PinnedCbox* pinned = nullptr;
    Cells laid;
};

// The anticipation counts the bonus symbols as the reels land (before the
// stone drop): two on reels 1 and 2 hold reel 3 120 frames longer, and reel
// 4 follows it. The landing marks read the final window: a bonus symbol
// that a wild covers is not celebrated and counts for no later reel.
TEST_F(T18Game, TheAnticipationReadsTheLandingWindowAndTheMarksTheFinalOne) {
    using games::R_0B;
    struct Case {
        const char* what;
        // Reels whose bonus symbol a wild hides in the final window only.
        std::vector<int> covered;
        // The landing mark expected on each of the five reels.
        std::array<bool, 5> marked;
    };
    const Case cases[] = {
        {"nothing covered", {}, {false, true, true, false, false}},
        {"reel 1 covered", {1}, {false, false, false, false, false}},
        {"reel 2 covered", {2}, {false, true, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both windows start from kind 0 in each case, which also removes the covering wild of the
        // case before.
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 4; ++r) cbox->reelattr[i][r] = cbox->reeldim[i][r] = 0;
        // Reel 1 gets its bonus symbol in row 0 and reel 2 in row 1, the same in both windows.
        for (int i = 1; i <= 2; ++i) cbox->reelattr[i][i - 1] = cbox->reeldim[i][i - 1] = R_0B;
        // Only reeldim changes, so the landing window still holds two bonus symbols and the longer
        // wait must come out the same in all three cases.
        for (int i : c.covered) cbox->reeldim[i][i - 1] = R_0W;
        // The stop delays are 60, 78, 96, 114 and 132. They are written again in each case because
        // the call below lengthens some of them.
        for (int i = 0; i < 5; ++i) main->reelstr[size_t(i)].stopdly = 60 + 18 * i;
        main->SpinStartCheck2FreeSymbol();
        // Reels 3 and 4 both move by 120, to 114 + 120 = 234 and 132 + 120 = 252, which keeps the
        // 18 frames between them.
        const int extra[] = {0, 0, 0, 120, 120};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(main->reelstr[size_t(i)].stopdly, 60 + 18 * i + extra[i]) << "reel " << i;
            // With reel 1 covered, reel 2 loses its mark too although its own symbol is visible;
            // with reel 2 covered, reel 1 keeps its mark.
            EXPECT_EQ(main->free_stopact_sw[size_t(i)], c.marked[size_t(i)]) << "reel " << i;
        }
    }
}

TEST_F(T18Game, StoneDropFliesTheWildsOneByOneAndTurnsTheFacesAfterTheLast) {
    lay(T18EVENT::STONE_DROP, whole_reels(1, 3));
    // Taken after lay(), so that only sounds played while the show runs are counted.
    const int sends = plays("44ev_wild_send_snd"), lands = plays("45ev_wild_replace_snd");
    int last_landing = -1, faces = -1, act_from = -1, first_send = -1;
    // Wilds still to land, starting from the 12 cells laid.
    int left = 12;
    const int end = run_show([&](int f) {
        auto& e = event->EventStr;
        if (e.seq == EV_SEQ::ACT && act_from < 0) act_from = f;
        if (first_send < 0 && plays("44ev_wild_send_snd") > sends) first_send = f;
        int flying = 0, waiting = 0;
        for (int i = 1; i <= 3; ++i)
            for (int j = 0; j < 4; ++j) {
                // A landed wild has `act` cleared and drops out. Of the others, one that is away
                // from its symbol_org_pos counts as flying, and the rest are still waiting for
                // their turn.
                if (!cbox->wild_str[i][j].act) continue;
                ++waiting;
                const auto& o = event->EV_SYMBOL_ANI[size_t(i)][size_t(j)];
                flying += !games::shows::arrived(o->object().transform().local_position(),
                                                 e.symbol_org_pos[size_t(i)][size_t(j)]);
            }
        EXPECT_LE(flying, 1) << "one flight at a time, frame " << f;
        if (waiting < left) {
            // The count may fall by one at a time only. After the first landing it is 11, and 12 -
            // 11 = 1 landing sound must have played.
            EXPECT_EQ(waiting, left - 1) << "one landing a frame";
            left = waiting;
            last_landing = f;
            EXPECT_EQ(plays("45ev_wild_replace_snd") - lands, 12 - left);
        }
        // Keeps the first frame on which all 12 faces are wild.
        if (faces < 0 && faces_wild()) faces = f;
    });
    ASSERT_GT(end, 0);
    EXPECT_EQ(plays("44ev_wild_send_snd") - sends, 12) << "each wild sounds as it leaves";
    EXPECT_EQ(plays("45ev_wild_replace_snd") - lands, 12) << "and as it lands";
    ASSERT_GT(act_from, 0);
    EXPECT_EQ(first_send - act_from, t18_event1::kFlightFrom) << "the wilds fly from the step's frame 120";
    // Measured from the last landing, since last_landing is overwritten each time a wild comes
    // down.
    EXPECT_EQ(faces - last_landing, t18_event1::kFacesAt) << "the faces turn 60 frames after the last landing";
    // A full flash that loses 0.05 a frame is gone after 1 / 0.05 = 20 frames, and the show ends
    // with it.
    EXPECT_EQ(end - faces, 20) << "the flash fades by 0.05 a frame";
    // Compared with 1 outright, as this is the first and only show of this test's scene.
    EXPECT_EQ(plays("47ev_end_snd"), 1);
    expect_ended();
}

TEST_F(T18Game, StoneDropFallEndsWhenItsClipStopsPlaying) {
    lay(T18EVENT::STONE_DROP, {{2, 1}, {3, 0}});
    // Uses up the whole ready step, so that the next assertion finds the show at the very start of
    // the fall.
    step(t18_event1::kReadyFrames);
    ASSERT_EQ(event->EventStr.seq, EV_SEQ::START);
    engine::Animation* group = event->EV_YEGO_ANI.get();
    ASSERT_TRUE(group->is_playing());
    step(1);
    ASSERT_EQ(event->EventStr.seq, EV_SEQ::START) << "the stone falls while its clip plays";
    // A clip stopped without switching its group off ends the fall too.
    group->stop();
    // The component is still enabled after stop(), so a fall that ends on the next frame must have
    // been ended by the clip no longer playing.
    ASSERT_TRUE(group->enabled());
    step(1);
    EXPECT_EQ(event->EventStr.seq, EV_SEQ::ACT);
    // Cell (2, 1) was laid and (2, 0) was not, so one reel shows both outcomes.
    EXPECT_FALSE(games::shows::shown(event->ev_cover_spt[2][1])) << "the event cells' covers open";
    EXPECT_TRUE(games::shows::shown(event->ev_cover_spt[2][0])) << "the others stay";
    // The rest of the show runs with nothing to watch; only its end matters here.
    ASSERT_GT(run_show([](int) {}), 0);
    expect_ended();
}

TEST_F(T18Game, RollingStoneBurstsOnTheFirstReelNotWhollyWild) {
    struct Case {
        const char* what;
        Cells cells;
        int burst_reel;  // 0: it rolls off
        // Wholly wild reels that the stone rolls over, each of which plays one sound.
        int passes;
    };
    Cells two_wild = whole_reels(1, 2);
    // Reels 1 and 2 are full and reel 3 has a single wild, so the stone passes twice and bursts on
    // reel 3.
    two_wild.emplace_back(3, 2);
    const Case cases[] = {
        {"reel 1 half wild", {{1, 0}, {1, 2}}, 1, 0},
        {"reels 1 and 2 wholly wild", two_wild, 3, 2},
        {"all three wholly wild", whole_reels(1, 3), 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lay(T18EVENT::ROLLING_STONE, c.cells);
        // All cases share one scene, so bursts and pass sounds are compared with their counts
        // before the show.
        const int bursts = event->ev_stone_ptc->play_count();
        const int passes = plays("45ev_wild_replace_snd");
        int arrived_at = -1, burst_at = -1, reel = 0, act_at = -1;
        float stone_x = 0;
        const int end = run_show([&](int f) {
            auto& e = event->EventStr;
            // idx_i is the reel the stone has come to. arrived_at is overwritten at each new reel,
            // so in the end it holds the arrival on the last one, where a burst would happen.
            if (e.seq == EV_SEQ::START && e.idx_i != reel) {
                reel = e.idx_i;
                arrived_at = f;
            }
            if (burst_at < 0 && event->ev_stone_ptc->play_count() > bursts) {
                burst_at = f;
                EXPECT_EQ(reel, c.burst_reel);
                // Reels count from 1 and kRollX from 0, so a burst on reel 3 is checked against
                // kRollX[2].
                EXPECT_FLOAT_EQ(local(event->ev_stone_spt).x, t18_event1::kRollX[size_t(reel - 1)]);
            }
            // The stone's place, the pass sounds and the covers are read once, on the first frame
            // of ACT, before the later steps can change them.
            if (e.seq == EV_SEQ::ACT && act_at < 0) {
                act_at = f;
                stone_x = local(event->ev_stone_spt).x;
                EXPECT_EQ(plays("45ev_wild_replace_snd") - passes, c.passes) << "one pass sound a wild reel";
                for (const auto& [i, j] : c.cells)
                    EXPECT_FALSE(games::shows::shown(event->ev_cover_spt[size_t(i)][size_t(j)]));
                EXPECT_FALSE(games::shows::shown(event->EV_YEGO_ANI));
            }
        });
        ASSERT_GT(end, 0);
        if (c.burst_reel > 0) {
            EXPECT_EQ(burst_at - arrived_at, t18_event1::kRollAt) << "the burst 180 frames after the stone arrived";
        } else {
            // burst_at keeps its starting -1 when the particle's play count never rose.
            EXPECT_EQ(burst_at, -1) << "no burst";
            EXPECT_FLOAT_EQ(stone_x, 7.0f) << "it rolls off";
        }
        expect_ended();
    }
}

TEST_F(T18Game, PunchLandsWithTheCavemanOnHisMarkAtAnyFrameTime) {
    struct Case {
        float time_scale;
        int punch_frame;  // the punch frame as it lands
    };
    // Slower time brings him to his mark after the punch has run out.
    const Case cases[] = {{1, 6}, {3, 6}, {0.25f, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time_scale);
        // Set before the show is laid, so that the walk runs at this speed from its first frame.
        engine::clock().set_time_scale(c.time_scale);
        lay(T18EVENT::CAVEMAN_PUNCH, whole_reels(1, 3));
        int hit_at = -1;
        const int end = run_show([&](int f) {
            const auto& e = event->EventStr;
            // Only the first frame of ACT is examined, which is the moment the punch lands.
            if (e.seq != EV_SEQ::ACT || hit_at >= 0) return;
            hit_at = f;
            EXPECT_EQ(e.man_walk_flame, c.punch_frame);
            engine::Vec3 at = event->ev_caveman_spt->object().transform().local_position();
            // His mark is x = 3 at his own starting height; the walk must have reached it even
            // when the punch frames ran out first.
            EXPECT_TRUE(games::shows::arrived(at, {3, e.caveman_org_pos.y, 0}));
            for (int i = 1; i <= 3; ++i)
                for (int j = 0; j < 4; ++j) EXPECT_FALSE(games::shows::shown(event->ev_cover_spt[size_t(i)][size_t(j)]));
        });
        ASSERT_GT(end, 0);
        // Without this, a show that never came to ACT would pass, since the checks in the callback
        // would not have run.
        EXPECT_GT(hit_at, 0);
        EXPECT_FALSE(games::shows::shown(event->ev_caveman_spt)) << "he has walked off";
        expect_ended();
    }
}

TEST_F(T18Game, FreeSpinStoneDropFallsSlowlyWithoutTheEventMusic) {
    auto& ps = pub_static::playstr;
    auto& fs = pub_static::freestr;
    ps.freespinsw = true;
    const int music = plays("42ev_bgm");
    for (int spin = 0; spin < 2; ++spin) {
        fs.su = 9;
        fs.big_point = 1;
        fs.jumsu = 0;
        // No spin is pressed here: with freespinsw set, the spin starts just by running frames.
        ASSERT_GT(run_until([] { return state() == GSEQ::REEL_WILD_EVENT; }, 2000), 0);
        int wilds = 0;
        for (const auto& reel : cbox->wild_str)
            for (const WILD_STR& w : reel) wilds += w.stat;
        EXPECT_GE(wilds, 1);
        // Twelve is every cell of reels 1 to 3, four rows each.
        EXPECT_LE(wilds, 12);
        // A reference to the live state, so the waits and the loop below see each frame's values.
        auto& e = event->EventStr;
        ASSERT_GT(run_until([&] { return e.seq == EV_SEQ::START; }, 200), 0);
        EXPECT_EQ(event->EV_YEGO_ANI->current(), "t18_ev_stone_free");
        EXPECT_FLOAT_EQ(event->EV_YEGO_ANI->speed("t18_ev_stone_free"), 0.5f);
        float z = event->ev_stone_spt->transform().local_euler().z;
        while (e.seq == EV_SEQ::START) {
            rt.run_frame();
            // The frame that leaves START is not measured, because the turn of the fall no longer
            // holds for it.
            if (e.seq != EV_SEQ::START) break;
            const float now = event->ev_stone_spt->transform().local_euler().z;
            float turn = now - z;
            // The angle wraps at 0 and 360. From 5 to 356 the plain difference is 351, and taking
            // off 360 gives the true turn of -9.
            if (turn > 180) turn -= 360;
            EXPECT_NEAR(turn, -9, 1e-2) << "-8 a frame and the slow turn, frame " << e.dly;
            z = now;
            if (e.dly == 30 || e.dly == 45) {
                EXPECT_GT(main->PB_DEF->PB_CAM->shake_cam[0].timer, 10) << "the long free-spin shake goes on";
            }
        }
        ASSERT_GT(run_until([] { return state() != GSEQ::REEL_WILD_EVENT; }, 3000), 0);
        // `stat` still marks the wild cells after a stone drop, so the faces can be checked
        // against it once the state has moved on.
        for (int i = 1; i <= 3; ++i)
            for (int j = 0; j < 4; ++j)
                if (cbox->wild_str[i][j].stat) {
                    EXPECT_EQ(face(i, j), R_0W);
                }
    }
    EXPECT_EQ(plays("42ev_bgm"), music) << "no event music in free spins";
}

TEST_F(T18Game, SpinsRevealTheBuiltWildsOnlyAtTheShowsEnd) {
    auto& ps = pub_static::playstr;
    // Indexed by event kind, 1 to 3, so slot 0 stays empty.
    int shows[4] = {};
    for (int kind : {1, 2, 3}) {
        pinned->forced = kind;
        for (int amount : {40, 100, 300, 900, 2000}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " amount " << amount);
            press_spin(amount);
            bool event_spin = false, early = false;
            const int n = run_until(
                [&] {
                    // The predicate runs after each frame, so it doubles as a watcher: it notes
                    // early faces and returns true only when the game is ready again.
                    if (state() == GSEQ::REEL_WILD_EVENT && cbox->cbox.event1sw) {
                        event_spin = true;
                        const auto& e = event->EventStr;
                        // Faces may turn wild from the moment END has its flash on. Before that,
                        // while the show is active, a wild face on a marked cell is too early.
                        const bool before_faces = e.act_sw && !(e.seq == EV_SEQ::END && e.flash_sw);
                        for (int i = 1; i <= 3; ++i)
                            for (int j = 0; j < 4; ++j)
                                if (cbox->wild_str[i][j].stat && before_faces && face(i, j) == R_0W) early = true;
                    }
                    return ready();
                },
                60000);
            ASSERT_GT(n, 0);
            // An amount may be built without the forced event; such a spin is passed over.
            if (!event_spin) continue;
            ++shows[kind];
            EXPECT_FALSE(early) << "a face turned wild before the show's end";
            const nlohmann::json& rec = main->spin_records().back();
            int pays = 0;
            for (const auto& l : rec["lines"]) pays += l["pay"].get<int>();
            EXPECT_EQ(pays, rec["line_win"].get<int>());
            // The lines and the extra win together make up the whole amount times the level,
            // whatever wilds the show put down.
            EXPECT_EQ(rec["line_win"].get<int>() + rec["extra_win"].get<int>(), amount * ps.gamelevel);
            // Reels can differ in height, so the number of rows compared comes from symbol_su.
            for (int i = 0; i < 5; ++i)
                for (int r = 0; r < main->G_DEF->symbol_su[size_t(i)]; ++r)
                    EXPECT_EQ(rec["final"][size_t(i)][size_t(r)], cbox->reeldim[i][r]) << i << "," << r;
        }
    }
    // Since spins without an event are skipped, these counts prove that kinds 1 and 2 were really
    // checked at least once.
    EXPECT_GT(shows[1], 0);
    EXPECT_GT(shows[2], 0);
}

}  // namespace
