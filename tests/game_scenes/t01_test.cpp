// Game t01 in its scene, in test mode and strict mode: the event bands and
// the kind drawn once per spin, the rewrites, the free-spin event that
// rewrites nothing, each wolf event marking exactly its pending cells and
// releasing the reels, and the spin road over many seeds and amounts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/content.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/testing.h"
#include "framework/p_def.h"
#include "framework/pub_sound.h"
#include "games/register_all.h"
#include "games/t01/t01_cbox.h"
#include "games/t01/t01_main.h"
#include "games/t01/t01_shows.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/game_scenes/game_scene.h"

namespace {

// t01's builder with the event kind pinned or the teaser forced when the
// test asks for them.
class PinnedCbox : public t01_cbox {
public:
    // Kind to force, with 0 leaving the draw alone. It is static so that a test can set it without
    // holding the builder the scene creates, and SetUp resets it because statics outlive a test.
    static inline int kind = 0;
    static inline bool teaser = false;
    // Kinds drawn by CboxEventSet in the last build, and how many times.
    static inline int kind_draws = 0;
    // The counter is cleared before the real build, so afterwards it tells how often this one
    // build drew a kind.
    void Compose() override {
        kind_draws = 0;
        t01_cbox::Compose();
    }

protected:
    // The real draw runs first, so its random numbers are used up as usual, and the pin then
    // overwrites the result. Free spins, awards and spins with no win amount keep what was drawn.
    void CboxEventSet() override {
        t01_cbox::CboxEventSet();
        ++kind_draws;
        if (kind != 0 && !pub_static::playstr.freespinsw && cbox.GetJumsu > 0 && !cbox.freespin) {
            cbox.event1sw = true;
            cbox.event1kind = kind;
        }
    }
    void Cbox_YegoSet() override {
        t01_cbox::Cbox_YegoSet();
        // Fills in a teaser only where the build left no preview, so an event's own preview is
        // kept. yegonum is set before StartPreview is called.
        if (teaser && cbox.yegonum == 0) {
            cbox.yegonum = 1;
            StartPreview();
        }
    }
};

class T01Game : public gametest::GameScene<t01_main, games::GameBuilder> {
protected:
    T01Game() : GameScene("T01_QuilderBrane") {}
    void SetUp() override {
        PinnedCbox::kind = 0;
        PinnedCbox::teaser = false;
        ASSERT_NO_FATAL_FAILURE(open_with_stand_in<PinnedCbox>("t01_cbox", 1000000));
        aim(0);
        yego = dynamic_cast<t01_yego*>(main->G_DEF->YEGOF.get());
        event = dynamic_cast<t01_event1*>(main->G_DEF->EV1F.get());
        ASSERT_TRUE(yego && event);
    }

    static int reelact() { return pub_static::playstr.reelact; }
    void spin() {
        ASSERT_TRUE(engine::find("Canvas/UI_DOWN/BUTTON/Button_spin")->get<engine::Button>()->press());
        // Waiting for the reels to leave READY matters: a later wait for READY would otherwise be
        // met at once by the state from before the press.
        ASSERT_GT(run_until([] { return reelact() != GSEQ::REEL_READY; }, 5), 0);
    }
    // The count runs on over the whole scene, so tests take it before and after and compare the
    // difference.
    int plays(const char* sound) { return engine::find(sound)->get<engine::AudioSource>()->play_count(); }
    // Needs at least one finished spin, as back() on an empty list is undefined.
    const nlohmann::json& last_record() const { return main->spin_records().back(); }
    // Visibility is read from the scale: a shown cell has an x scale of exactly 1.
    bool cell_shown(int i, int r) const {
        return event->EV_SYMBOL_ANI[size_t(i)][size_t(r)]->object().transform().local_scale().x == 1.0f;
    }

    // Both pointers are borrowed from the scene's objects and are looked up again in each SetUp.
    t01_yego* yego = nullptr;
    t01_event1* event = nullptr;
};

TEST_F(T01Game, EventBandsByTarget) {
    pub_static::playstr.gamelevel = 1;
    struct Band {
        int value, lowest;
        double rate;
    };
    // Most values sit at an edge of a band: 24 and 25, 199 and 200, 1499 and 1500. The last two
    // entries raise the lowest band to 50, so 49 gives no events and 50 gives half.
    const Band bands[] = {{24, 25, 0.0}, {25, 25, 0.5},  {199, 25, 0.5}, {200, 25, 0.7}, {500, 25, 0.8},
                          {1000, 25, 0.9}, {1499, 25, 0.9}, {1500, 25, 1.0}, {49, 50, 0.0}, {50, 50, 0.5}};
    engine::Random::seed(7);
    for (const Band& b : bands) {
        int on = 0;
        const int n = 4000;
        for (int k = 0; k < n; ++k) on += t01_cbox::event_chance(pub_static::ConvertJumsu(b.value), b.lowest);
        // At a rate of 0.5, 4000 draws have a standard deviation of about 0.008, so 0.03 leaves
        // nearly four of them, and the fixed seed makes the result repeatable.
        EXPECT_NEAR(double(on) / n, b.rate, 0.03) << "target " << b.value << " lowest band " << b.lowest;
    }
}

TEST_F(T01Game, TheKindIsDrawnOncePerSpinAndEachRewriteMakesOneSymbol) {
    aim(1500);  // always an event
    // Indexed by kind, so slot 0 stays unused.
    int seen[4] = {};
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        engine::Random::seed(seed);
        cbox->cbox.freespin = false;  // as the frame leaves it after an award
        cbox->Compose();
        EXPECT_EQ(PinnedCbox::kind_draws, 1);
        const CBOX_STR& c = cbox->cbox;
        if (c.freespin) {
            EXPECT_FALSE(c.event1sw) << "no event on an award";
            continue;
        }
        if (!c.event1sw) {
            EXPECT_EQ(c.event1kind, -1) << "dropped";
            continue;
        }
        // Fatal, because the kind indexes seen just below.
        ASSERT_GE(c.event1kind, 1);
        ASSERT_LE(c.event1kind, 3);
        ++seen[c.event1kind];
        // s stays -1 until the first changed cell sets the symbol that the others must match.
        int s = -1, changed = 0, reel0 = 0, reels_whole = 0;
        for (int i = 0; i < 5; ++i) {
            int in_reel = 0;
            for (int r = 0; r < 3; ++r) {
                const WILD_STR& w = cbox->wild_str[i][r];
                if (!w.stat) continue;
                ++changed;
                ++in_reel;
                if (s < 0) s = w.reelkind;
                EXPECT_EQ(w.reelkind, s) << "one symbol";
                EXPECT_EQ(cbox->reeldim[i][r], s);
            }
            if (i == 0) reel0 = in_reel;
            // Counts whole reels only while they are unbroken from reel 0. With reels 0, 1 and 3
            // whole it stops at 2, and the 9 changed cells then fail the kind 1 check against 6.
            if (in_reel == 3 && reels_whole == i) ++reels_whole;
        }
        // Also fails when an event changed no cell, since s is then still -1.
        EXPECT_GE(s, 0);
        EXPECT_LE(s, 10) << "never the bonus symbol";
        switch (c.event1kind) {
        case 1:
            EXPECT_EQ(changed, reels_whole * 3) << "whole reels from reel 0";
            EXPECT_GE(reels_whole, 1);
            break;
        case 2:
            EXPECT_EQ(reel0, 3);
            // Reel 0 accounts for three cells; the other four reels have twelve, which gives the
            // upper bound.
            EXPECT_GE(changed - 3, 3);
            EXPECT_LE(changed - 3, 12);
            break;
        default:
            EXPECT_GE(changed, 3);
            EXPECT_LE(changed, 15);
            break;
        }
        EXPECT_EQ(c.yegonum, c.event1kind);
    }
    // The product is above 0 only if none of the three counts is 0.
    EXPECT_GT(seen[1] * seen[2] * seen[3], 0) << "every kind comes up";
}

TEST_F(T01Game, FreeSpinEventsOfKindZeroLeaveTheWindowAsDrawn) {
    auto& fs = pub_static::freestr;
    pub_static::playstr.freespinsw = true;
    int events = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        engine::Random::seed(seed);
        // The free-spin state is set again for each seed, so that every build starts from the same
        // one.
        fs.su = 5;
        fs.big_point = 3;
        fs.jumsu = 2000;
        cbox->cbox.freespin = false;
        cbox->Compose();
        const CBOX_STR& c = cbox->cbox;
        if (!c.event1sw) continue;
        ++events;
        EXPECT_EQ(c.event1kind, 0);
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 3; ++r) {
                EXPECT_FALSE(cbox->wild_str[i][r].stat);
                // reelattr holds the window as drawn and reeldim the window after rewrites, so
                // equal cells mean nothing was rewritten.
                EXPECT_EQ(cbox->reeldim[i][r], cbox->reelattr[i][r]) << "cell " << i << "," << r;
            }
        EXPECT_NE(yego->YegoStr.seq == t01_yego::YEGO_SEQ::SUCCESS, true);
    }
    // Seeds without an event are skipped above, so this makes sure that some were really checked.
    EXPECT_GT(events, 0);
}

TEST_F(T01Game, EachEventMarksExactlyItsPendingCellsAndReleasesTheReels) {
    for (int kind = 1; kind <= 3; ++kind) {
        SCOPED_TRACE("event kind " + std::to_string(kind));
        engine::Random::seed(uint64_t(kind) * 11);
        // An amount above 0 is needed here, because the pin does not act on a spin with no win
        // amount.
        aim(60);
        PinnedCbox::kind = kind;
        const int shots = plays("43ev_shoot_snd");
        const int booms = plays("44ev_boom_snd");
        spin();
        ASSERT_GT(run_until([] { return reelact() == GSEQ::REEL_SPIN; }, 5), 0);
        ASSERT_EQ(cbox->cbox.event1kind, kind);
        // The pending cells are counted now, at the start of the spin, because the show clears
        // stat as it marks them.
        int changed = 0, reels_whole = 0;
        for (int i = 0; i < 5; ++i) {
            int n = 0;
            for (int r = 0; r < 3; ++r) n += cbox->wild_str[i][r].stat;
            changed += n;
            reels_whole += n == 3;
        }
        // The wolf comes in and the event runs to its end.
        ASSERT_GT(run_until([&] { return yego->YegoStr.seq == t01_yego::YEGO_SEQ::ACT_END; }, 6000), 0);
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 3; ++r) {
                const WILD_STR& w = cbox->wild_str[i][r];
                EXPECT_FALSE(w.stat) << "cell " << i << "," << r << " still pending";
                // The dynamite leaves its reels marked; a shot's mark is
                // cleared by the explosion (kind 3), kind 2 marks none.
                EXPECT_EQ(w.act, kind == 1 && w.reelkind != -1);
                EXPECT_EQ(cell_shown(i, r), w.reelkind != -1) << "cell " << i << "," << r;
            }
        const int shot = plays("43ev_shoot_snd") - shots;
        // Kind 1 sounds one explosion per whole reel. Kind 2 fires at the cells outside reel 0, so
        // 8 changed cells mean 5 shots. Kind 3 fires once for each changed cell.
        if (kind == 1) {
            EXPECT_EQ(plays("44ev_boom_snd") - booms, reels_whole);
        } else if (kind == 2) {
            EXPECT_EQ(shot, changed - 3);
        } else {
            EXPECT_EQ(shot, changed);
        }

        // The release: on the 30th frame of the finish each reel's stop
        // countdown grows by its index.
        ASSERT_GT(run_until([&] { return yego->YegoStr.seq == t01_yego::YEGO_SEQ::FINISH && yego->YegoStr.dly == 29; },
                            200),
                  0);
        std::array<int, 5> before{};
        for (int i = 0; i < 5; ++i) before[size_t(i)] = main->reelstr[size_t(i)].stopdly;
        EXPECT_NE(cbox->cbox.yegonum, 0);
        rt.run_frame();
        EXPECT_EQ(cbox->cbox.yegonum, 0);
        EXPECT_FALSE(yego->YegoStr.act_sw);
        // Reel 0 keeps its countdown and reel 4 gains 4, compared with the values taken one frame
        // earlier.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(main->reelstr[size_t(i)].stopdly, before[size_t(i)] + i);
        ASSERT_GT(run_until([] { return reelact() == GSEQ::REEL_READY; }, 3000), 0);
        const nlohmann::json& rec = last_record();
        EXPECT_EQ(rec["event_kind"], kind);
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 3; ++r) {
                // reelkind keeps the rewritten symbol after stat is cleared, so it still tells
                // which cells the event changed; -1 means untouched.
                if (cbox->wild_str[i][r].reelkind != -1) {
                    EXPECT_EQ(rec["final"][size_t(i)][size_t(r)].get<int>(), cbox->wild_str[i][r].reelkind);
                }
                EXPECT_FALSE(cell_shown(i, r)) << "hidden after the stop";
            }
    }
}

TEST_F(T01Game, TheTeaserMissesAndTheReelSoundGoesOn) {
    PinnedCbox::teaser = true;
    const int misses = plays("48ev_y_miss_snd");
    const int music = plays("41ev_bgm");
    spin();
    ASSERT_GT(run_until([] { return reelact() == GSEQ::REEL_READY; }, 3000), 0);
    EXPECT_EQ(plays("48ev_y_miss_snd") - misses, 1);
    // An unchanged count shows that the teaser did not start this sound again.
    EXPECT_EQ(plays("41ev_bgm"), music);
    EXPECT_EQ(yego->YegoStr.seq, t01_yego::YEGO_SEQ::END);
    EXPECT_EQ(cbox->cbox.yegonum, 0);
}

TEST_F(T01Game, BonusSymbolsOnTheFirstReelsHoldReelTwoAndMarkAnUnbrokenRun) {
    struct Case {
        std::array<bool, 3> bonus;
        std::array<int, 5> stopdly;
        std::array<bool, 3> marked;
    };
    // The countdowns start at 60 and rise by 18 per reel. Bonus symbols on reels 0 and 1 add 120
    // to reels 2 to 4, so 96 becomes 216. In the other cases the countdowns stay, and marking ends
    // at the first reel without a bonus: a gap on reel 1 leaves reel 0 marked alone.
    const Case cases[] = {
        {{true, true, false}, {60, 78, 216, 234, 252}, {true, true, false}},
        {{true, false, true}, {60, 78, 96, 114, 132}, {true, false, false}},
        {{false, true, true}, {60, 78, 96, 114, 132}, {false, false, false}},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 5; ++i) {
            // Plain symbols overwrite the whole window first, so no bonus from the scene or the
            // previous case remains. The countdowns and marks are reset for the same reason.
            for (int r = 0; r < 3; ++r) cbox->reeldim[i][r] = 1;
            if (i < 3 && c.bonus[size_t(i)]) cbox->reeldim[i][1] = games::R_0B;
            main->reelstr[size_t(i)].stopdly = 60 + 18 * i;
            main->free_stopact_sw[size_t(i)] = false;
        }
        main->SpinStartCheck2FreeSymbol();
        for (int i = 0; i < 5; ++i) EXPECT_EQ(main->reelstr[size_t(i)].stopdly, c.stopdly[size_t(i)]) << "reel " << i;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(main->free_stopact_sw[size_t(i)], c.marked[size_t(i)]) << "reel " << i;
        EXPECT_FALSE(main->free_stopact_sw[3] || main->free_stopact_sw[4]);
    }
}

TEST_F(T01Game, AGunCueWithNothingPendingIsIgnored) {
    engine::Ref<engine::GameObject> wolf = engine::find("EVENT1_/EV_WOLF_ANI/ev_wolf_right_spt");
    ASSERT_TRUE(wolf);
    auto* receiver = wolf->try_get<t01_ani_func>();
    ASSERT_NE(receiver, nullptr);
    event->EventStr.seq = t01_event1::EV_SEQ::START;
    // These are the two kinds that fire shots. No spin has run in this test, so there is no target
    // for the cue.
    for (int kind : {2, 3}) {
        cbox->cbox.event1kind = kind;
        receiver->GunFire();  // returns: no cell is pending
        EXPECT_EQ(event->EventStr.seq, t01_event1::EV_SEQ::START);
    }
}

// Over many seeds and amounts the money property holds, and every feature
// is an award of ten spins.
TEST_F(T01Game, SpinRoadOverSeedsAndAmounts) {
    const int amounts[] = {0, 25, 60, 200, 700, 1500, 3000};
    // The first record of the span is the one that carries the award; 0 there means the spin gave
    // none.
    road_spin = [](std::span<const nlohmann::json> spin) {
        if (spin[0]["free_awarded"] != 0) {
            EXPECT_EQ(spin[0]["free_awarded"], 10);
        }
    };
    RoadTally tally;
    engine::Random::seed(101);
    check_spin_roads(amounts, 6, [](uint64_t seed) { engine::Random::seed(seed * 101); }, tally);
    // Guards the check on ten spins above, which would hold trivially if no feature ever came up.
    EXPECT_GT(tally.features, 0) << "the road has crossed a free-spin feature";
}

}  // namespace
