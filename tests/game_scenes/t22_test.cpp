// Game t22 in its scene, test mode and strict mode: two bonus reels hold
// every later reel and mark the landings while three can be reached; the
// wheel show pays its amount on its last frame only, stops each wheel
// exactly on its slot and ends its result 360 frames in without an extra and
// 480 with one; the big wild show ends with the reel-high wild faces on the
// window the lines were scored on; and the fairy show turns every fairy cell
// and flies home.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/content.h"
#include "engine/engine.h"
#include "engine/testing.h"
#include "engine/trace.h"
#include "framework/pub_bonus_efx.h"
#include "framework/pub_symbol_spin.h"
#include "games/common/reel_tables.h"
#include "games/register_all.h"
#include "games/t22/t22_cbox.h"
#include "games/t22/t22_main.h"
#include "games/t22/t22_shows.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/game_scenes/game_scene.h"

namespace {

using SEQ = t22_event1::EV_SEQ;

// t22's builder with an event of a chosen kind, and no award, on every
// base-game spin (0: its own choice). A test pins the fairy cells of a free
// spin through the policy's wild count.
class PinnedCbox : public t22_cbox {
public:
    // Static, so the test can set it without a pointer to the builder the scene creates; for the
    // same reason it outlives a test, and SetUp puts it back to 0.
    static inline int kind = 0;
    // Stops that a spin without win lands on in place of the search.
    static inline std::optional<std::array<int, games::REEL_COUNT>> layout;

    // With a layout set, the stops go straight into the builder and Cbox_GetReel3 reads each
    // reel's window from them. Without one, the game's own search runs.
    void Compose() override {
        if (!layout) return t22_cbox::Compose();
        clear_overlay(true);
        for (int i = 0; i < games::REEL_COUNT; ++i) {
            reelstr()[i].num = (*layout)[size_t(i)];
            Cbox_GetReel3(i);
        }
        // Copied only after every reel has been read, so reelattr and reeldim hold the same
        // symbols for the pinned stops.
        std::memcpy(reelattr, reeldim, sizeof reelattr);
        // Since the search is skipped, the lines and both pairs of amounts are cleared by hand;
        // otherwise the last spin's values would stay in them.
        for (auto& l : LineStr) l = LINE_STR{};
        cbox.GetJumsu = cbox.AddJumsu = 0;
        pub_static::playstr.jumsu = pub_static::playstr.addjumsu = 0;
    }

protected:
    // Skipped while a kind is pinned: an award set here would make CboxEventSet return early and
    // leave the pinned show out.
    void Cbox_BonusAndJumsuSet() override {
        if (kind == 0) t22_cbox::Cbox_BonusAndJumsuSet();
    }
    // The base runs first and its choice is then overwritten. An award or a running free spin
    // keeps what the base chose.
    void CboxEventSet() override {
        t22_cbox::CboxEventSet();
        if (kind == 0 || cbox.freespin || pub_static::playstr.freespinsw) return;
        // The two amounts are summed first because the base may already have split the target
        // between them. The whole sum then goes to one side: a target of 200 becomes bonusjum 200
        // and GetJumsu 0 for the wheel, and the reverse for the other kinds.
        const int amount = cbox.GetJumsu + cbox.bonusjum;
        cbox.event1sw = true;
        cbox.event1kind = kind;
        cbox.bonusjum = kind == T22EVENT::WHEEL ? amount : 0;
        cbox.GetJumsu = kind == T22EVENT::WHEEL ? 0 : amount;
    }
};

class T22Game : public gametest::GameScene<t22_main, games::GameBuilder> {
protected:
    T22Game() : GameScene("T22_LorwentIsko") {}
    // The order matters: the pins are cleared and PinnedCbox is registered under the game's
    // component name before open_scene builds the scene, and event and sym are taken from the
    // opened scene afterwards.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(prepare(22));
        pub_static::GAME_BUNDLE_MODE = false;
        pub_static::playstr.sound_sw = true;
        PinnedCbox::kind = 0;
        PinnedCbox::layout.reset();
        engine::register_component<PinnedCbox>("t22_cbox");
        ASSERT_NO_FATAL_FAILURE(open_scene(100000000));
        event = dynamic_cast<t22_event1*>(main->G_DEF->EV1F.get());
        ASSERT_NE(event, nullptr);
        sym = main->PB_DEF->PB_SYM_SPINF.get();
        ASSERT_NE(sym, nullptr);
    }
    // Registers the game's own classes again, so that the pinned builder does not stay behind for
    // later tests.
    void TearDown() override {
        slot::register_all_classes();
        GameScene::TearDown();
    }
    // The count runs on for the life of the scene, so tests with several spins compare it before
    // and after a step.
    int plays(const char* sound) { return engine::find(sound)->get<engine::AudioSource>()->play_count(); }
    // The face of the slot on reel i's window row r.
    std::string face(int i, int r) const {
        const int slots = main->G_DEF->view_symbolsu[size_t(i)];
        // A slot's index says nothing about its row once the reel has turned, so the slot is
        // searched by its current window row. If none sits on row r, the name is empty and matches
        // no prefix.
        for (int j = 0; j < slots; ++j)
            if (sym->GetSymbolDimLoc(i, j, slots) == r) return sym->SymbolStr[size_t(i)][size_t(j)].symbol_spt->sprite->name;
        return "";
    }
    // Compares rotations, not degree values, so 360 and 0 are the same position; slot 0 of a wheel
    // gives exactly 360. A missing wheel counts as not turned.
    static bool turned_to(const engine::Ref<engine::GameObject>& wheel, float degrees) {
        return wheel && engine::angle_between(wheel->transform().local_rotation(), engine::Quat::euler(0, 0, degrees)) < 0.01f;
    }

    t22_event1* event = nullptr;
    PUB_Symbol_Spin* sym = nullptr;
};

// The first stop of `reel` whose window shows a bonus symbol, or shows none.
int stop_showing(int reel, bool bonus) {
    const games::StripTable& strip = *games::module_tables("t22")->D_REEL;
    for (int n = 0; n < 100; ++n) {
        bool shows = false;
        // Row r of stop n shows strip cell n + 2 - r, wrapped at 100: stop 99 shows cells 1, 0 and
        // 99 from row 0 to row 2.
        for (int r = 0; r < 3; ++r) shows |= strip[size_t(reel)][size_t((n + 2 - r) % 100)] == games::R_0B;
        if (shows == bonus) return n;
    }
    // Marks the test as failed but does not end it, so a value still has to be returned.
    ADD_FAILURE() << "reel " << reel;
    return 0;
}

// Bonus symbols on reels 0, 1 and 4: reels 2, 3 and 4 wait 120, 240 and 360
// frames longer, so reel 4 stops 138 frames after reel 3 under the glow that
// came over it; reels 0, 1 and 4 land with the bonus clip, burst and the
// climbing sound.
TEST_F(T22Game, TwoBonusReelsHoldEveryLaterReelAndReelFourIsCelebrated) {
    PinnedCbox::layout = {stop_showing(0, true), stop_showing(1, true), stop_showing(2, false),
                          stop_showing(3, false), stop_showing(4, true)};
    // Capture starts before the spin so that the landing clips are in the trace; it is closed only
    // after they have been read.
    engine::Trace::capture();
    press_spin(0);
    ASSERT_GT(run_until([] { return state() == GSEQ::REEL_SPIN; }, 5), 0);
    // Already decided when the reels start to spin: a reel is marked when its pinned stop shows a
    // bonus symbol, so reels 2 and 3 are not.
    const bool marked[] = {true, true, false, false, true};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(main->free_stopact_sw[size_t(i)], marked[i]) << "reel " << i;
    PUB_Bonus_Efx& efx = *main->PB_DEF->PB_BNS_EFXF;
    std::array<int, 5> begin{-1, -1, -1, -1, -1}, landed{-1, -1, -1, -1, -1};
    bool glow_over_4 = false;
    for (int f = 1; f <= 1500 && state() == GSEQ::REEL_SPIN; ++f) {
        rt.run_frame();
        for (int i = 0; i < 5; ++i) {
            const int st = main->reelstr[size_t(i)].stat;
            if (begin[size_t(i)] < 0 && st >= 4) begin[size_t(i)] = f;
            // Stat 0 counts as landed as well, so a reel already back at rest when the frame is
            // read is not missed.
            if (landed[size_t(i)] < 0 && (st >= 5 || st == 0)) landed[size_t(i)] = f;
        }
        // Overwritten on every frame between the two landings, so the value left is that of the
        // last frame before reel 4 lands: the glow must still be there at that point.
        if (landed[3] > 0 && landed[4] < 0)
            glow_over_4 = efx.free_efx_spt->active_self() &&
                          efx.free_efx_spt->transform().local_position() == efx.REEL_GROUP_POS[4];
    }
    for (int i = 1; i < 5; ++i) {
        // Neighbouring reels begin to stop 18 frames apart, and from reel 2 on each adds 120 to
        // the reel before it. The gaps are therefore 18, 138, 138 and 138.
        const int extra = i >= 2 ? 120 : 0;
        EXPECT_EQ(begin[size_t(i)] - begin[size_t(i - 1)], 18 + extra) << "reel " << i;
    }
    EXPECT_EQ(landed[4] - landed[3], 138);
    EXPECT_TRUE(glow_over_4);
    std::vector<std::string> stops;
    for (const nlohmann::json& c : engine::Trace::records("clip"))
        if (c["clip"] == "symbol_free_stop") stops.push_back(c["object"].get<std::string>());
    engine::Trace::close();
    EXPECT_EQ(stops.size(), 3u);
    // Absolute counts will do here, as this is the only spin of the scene.
    for (const char* snd : {"22free01_snd", "23free02_snd", "24free03_snd"})
        EXPECT_EQ(plays((std::string("SOUND_/PUB_SOUND/") + snd).c_str()), 1) << snd;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(efx.free_get_ptc[size_t(i)]->play_count(), marked[i] ? 1 : 0) << "burst " << i;
}

TEST_F(T22Game, TheWheelPaysItsAmountAtItsEndAndStopsOnItsSlots) {
    auto& ps = pub_static::playstr;
    // Level 10 keeps the two units apart: the wheel fields stay in the units given to press_spin,
    // 200 in total, while the payment, its label and the record show 2000.
    ps.gamelevel = 10;
    PinnedCbox::kind = T22EVENT::WHEEL;
    // Spins go on until a result with an extra and one without have both been seen, 12 spins at
    // most.
    std::set<bool> extras;
    for (int spin = 0; spin < 12 && extras.size() < 2; ++spin) {
        SCOPED_TRACE(spin);
        press_spin(200);
        ASSERT_GT(run_until([] { return state() == GSEQ::REEL_WILD_EVENT; }, 2000), 0);
        int result_frames = 0;
        bool labels = false, hidden = false;
        for (int f = 0; f < 6000 && state() == GSEQ::REEL_WILD_EVENT; ++f) {
            ASSERT_EQ(ps.jumsu, 0) << "frame " << f;
            // The step is read before the frame and again after it, so a change of step is caught
            // on the very frame it happens, and a frame counts for RESULT if it began there.
            const int seq = event->EventStr.seq;
            rt.run_frame();
            if (seq == SEQ::RESULT) ++result_frames;
            if (event->EventStr.seq == SEQ::ACT2 && seq == SEQ::ACT) {
                // A slot is 30 degrees wide and the wheel turns backwards to it: index 3 must rest
                // at 360 - 90 = 270.
                EXPECT_TRUE(turned_to(event->EV_WHEEL_JUM_OBJ, 360.0f - 30.0f * float(event->EventStr.wheel_jum_idx)));
                // The multiplier wheel has not stopped yet, so the total is still the first
                // wheel's amount alone.
                EXPECT_EQ(event->EventStr.wheel_total_jum, event->EventStr.wheel_jum);
            }
            if (event->EventStr.seq == SEQ::RESULT && seq == SEQ::ACT2) {
                // Slots on this wheel are 45 degrees wide, so index 2 rests at 270. The first
                // wheel is checked again because it must not move while the second one turns.
                EXPECT_TRUE(turned_to(event->EV_WHEEL_MUL_OBJ, 360.0f - 45.0f * float(event->EventStr.wheel_mul_idx)));
                EXPECT_TRUE(turned_to(event->EV_WHEEL_JUM_OBJ, 360.0f - 30.0f * float(event->EventStr.wheel_jum_idx)));
            }
            if (!labels && event->EventStr.seq == SEQ::START) {
                labels = true;
                EXPECT_EQ(event->ev_wheel_jum[0]->text(), "10000");
                EXPECT_EQ(event->ev_wheel_jum[1]->text(), "50");
                EXPECT_EQ(event->REELFRAME->transform().local_scale().x, 0) << "the reels give way to the wheels";
                // Proves that the START step was seen; without it the label checks could be passed
                // over silently.
                hidden = true;
            }
        }
        ASSERT_EQ(state(), GSEQ::REEL_STOP) << "the show ended";
        EXPECT_TRUE(hidden);
        const t22_event1::EVENTSTR& e = event->EventStr;
        EXPECT_EQ(e.wheel_jum * e.wheel_mul + e.wheel_extra_jum, 200);
        // At least half of the 200 must come from the wheels, so the extra can never exceed 100.
        EXPECT_GE(e.wheel_jum * e.wheel_mul, 100);
        EXPECT_EQ(result_frames, e.wheel_extra_jum > 0 ? 480 : 360);
        EXPECT_EQ(event->ev_wheel_total_jum->text(), "2000") << "the total shown is the amount paid";
        EXPECT_EQ(event->REELFRAME->transform().local_scale().x, 1);
        EXPECT_EQ(ps.jumsu, 2000);
        extras.insert(e.wheel_extra_jum > 0);
        ASSERT_GT(run_until([] { return state() == GSEQ::REEL_READY; }, 3000), 0);
        const nlohmann::json& rec = main->spin_records().back();
        EXPECT_EQ(rec["show_win"], 2000);
        // CboxEventSet moved the whole target to bonusjum, which leaves nothing for the lines or
        // the extra to pay.
        EXPECT_EQ(rec["line_win"], 0);
        EXPECT_EQ(rec["extra_win"], 0);
        EXPECT_TRUE(rec["lines"].empty()) << "the reels pay nothing";
    }
    EXPECT_EQ(extras.size(), 2u) << "with and without an extra";
}

TEST_F(T22Game, BigWildReelsShowTheirReelHighFacesOnTheScoredWindow) {
    PinnedCbox::kind = T22EVENT::BIG_WILD;
    int shows = 0;
    for (int spin = 0; spin < 8; ++spin) {
        SCOPED_TRACE(spin);
        const int drops = plays("41ev_free_wild_snd");
        const size_t before = main->spin_records().size();
        press_spin(spin % 2 ? 600 : 0);
        // A spin whose event was dropped never enters the show state, so a new spin record ends
        // the wait as well.
        ASSERT_GT(run_until([&] { return state() == GSEQ::REEL_WILD_EVENT || main->spin_records().size() > before; },
                            2000),
                  0);
        if (!cbox->cbox.event1sw) continue;  // dropped at try 9000
        ASSERT_GT(run_until([] { return state() != GSEQ::REEL_WILD_EVENT; }, 2000), 0) << "the clips end the steps";
        // One sound for the whole show, however many reels turn wild.
        EXPECT_EQ(plays("41ev_free_wild_snd") - drops, 1);
        ++shows;
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 3; ++r) {
                if (cbox->wild_str[i][r].reelkind == games::R_0W) {
                    // Each row has its own part of the tall picture: row 0 needs a name starting
                    // with r0w_01, row 2 one with r0w_03. A result of 0 from rfind at position 0
                    // means "starts with".
                    EXPECT_EQ(face(i, r).rfind("r0w_0" + std::to_string(r + 1), 0), 0u) << i << "," << r << " " << face(i, r);
                } else {
                    EXPECT_EQ(face(i, r).rfind("r0w", 0), std::string::npos) << i << "," << r;
                }
            }
        for (const auto& a : event->EV_BIG_WILD_ANI) EXPECT_FALSE(a->object().active_self()) << "hidden after the faces";
        ASSERT_GT(run_until([] { return state() == GSEQ::REEL_READY; }, 3000), 0);
        const nlohmann::json& rec = main->spin_records().back();
        int pays = 0;
        for (const auto& l : rec["lines"]) pays += l["pay"].get<int>();
        EXPECT_EQ(pays, rec["line_win"].get<int>());
        EXPECT_EQ(rec["line_win"].get<int>() + rec["extra_win"].get<int>(), spin % 2 ? 600 : 0);
    }
    // Keeps the skipped spins from emptying the test: half of the eight must have run the show.
    EXPECT_GE(shows, 4);
}

TEST_F(T22Game, TheFairyTurnsEachCellAndFliesHome) {
    auto& ps = pub_static::playstr;
    auto& fs = pub_static::freestr;
    // The free spin state is set by hand, without an award spin before it.
    ps.freespinsw = true;
    for (int cells : {1, 5, 12}) {
        SCOPED_TRACE(cells);
        // Equal bounds leave the policy no choice, so exactly this many cells turn wild.
        cbox->params().free_spin_wilds.min = cbox->params().free_spin_wilds.max = cells;
        event->FreeSpinEventStartSet(true);
        // Set anew in each round, so that all three cell counts start from the same free spin
        // state.
        fs.su = 9;
        fs.big_point = 1;
        fs.jumsu = 0;
        aim(0);
        ASSERT_GT(run_until([] { return state() == GSEQ::REEL_WILD_EVENT; }, 2000), 0);
        std::vector<gametest::Leg> steps{{event->EventStr.seq, 0}};
        int turned = 0;
        for (int f = 0; f < 20000 && state() == GSEQ::REEL_WILD_EVENT; ++f) {
            const int sounds = plays("41ev_free_wild_snd");
            rt.run_frame();
            turned += plays("41ev_free_wild_snd") - sounds;
            const int seq = event->EventStr.seq;
            // A frame is counted under the step it ends in, so the frame that changes the step
            // belongs to the new one.
            if (steps.back().state != seq) steps.push_back({seq, 0});
            ++steps.back().frames;
        }
        ASSERT_EQ(state(), GSEQ::REEL_STOP);
        EXPECT_EQ(turned, cells);
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 3; ++r) {
                const WILD_STR& w = cbox->wild_str[i][r];
                EXPECT_FALSE(w.stat);
                // After the show no cell is still waiting, and act is set on the wild cells and on
                // no others.
                EXPECT_EQ(w.act, w.reelkind == games::R_0W);
                if (w.act) {
                    // These are single-cell wild faces, r0w_00, unlike the numbered parts of the
                    // big wild.
                    EXPECT_EQ(face(i, r).rfind("r0w_00", 0), 0u) << i << "," << r << " " << face(i, r);
                }
            }
        EXPECT_TRUE(games::shows::arrived(event->ev_free_fairy_spt->transform().local_position(),
                                          event->EventStr.free_fairy_org_pos))
            << "home again";
        if (cells == 1) {
            // 60 frames of READY (its last frame already in START), one
            // flight, 30 frames and the flight home, then END.
            ASSERT_EQ(steps.size(), 4u);
            EXPECT_EQ(steps[0].state, SEQ::READY);
            EXPECT_EQ(steps[0].frames, 59);
            EXPECT_EQ(steps[1].state, SEQ::START);
            EXPECT_EQ(steps[2].state, SEQ::ACT);
            // Only a lower bound: the 30 frames of waiting are fixed, and the flight home comes on
            // top of them.
            EXPECT_GT(steps[2].frames, 30);
            EXPECT_EQ(steps[3].state, SEQ::END);
        }
        ASSERT_GT(run_until([] { return state() == GSEQ::REEL_READY; }, 3000), 0);
    }
}

}  // namespace
