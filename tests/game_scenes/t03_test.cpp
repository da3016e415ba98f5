// Game t03 in its scene, test mode and strict mode: the builder's event and
// free-spin overlay decisions over many draws, the big-symbol and axe shows
// against the overlay they were given, and the spin road over many seeds.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "engine/content.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/testing.h"
#include "framework/p_def.h"
#include "framework/pub_cam.h"
#include "games/register_all.h"
#include "games/t03/t03_cbox.h"
#include "games/t03/t03_main.h"
#include "games/t03/t03_shows.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/game_scenes/game_scene.h"

namespace {

// t03's builder with the event kind (base game) or overlay kind (free
// spins) pinned when `kind` is not 0.
class PinnedCbox : public t03_cbox {
public:
    static inline int kind = 0;
    // Every base-game spin that is not an award carries an event.
    static inline bool force_event = false;
protected:
    // The event is forced before the kind is pinned, so a forced event gets the pinned kind too.
    // Both an award spin and a spin inside the feature are exempt from forcing.
    void CboxEventSet() override {
        t03_cbox::CboxEventSet();
        if (force_event && !cbox.freespin && !pub_static::playstr.freespinsw) cbox.event1sw = true;
        if (kind != 0 && cbox.event1sw) cbox.event1kind = kind;
    }
    void Cbox_FreeSpinOverlay() override {
        // Repeats the whole overlay draw until the pinned kind appears. Only a kind the base draw
        // can give may be pinned here, or the loop would not end.
        do t03_cbox::Cbox_FreeSpinOverlay();
        while (kind != 0 && cbox.event1kind != kind);
    }
};

int convert(int v) { return pub_static::ConvertJumsu(v); }

class T03Game : public gametest::GameScene<t03_main, games::GameBuilder> {
protected:
    T03Game() : GameScene("T03_OlmridgePavek") {}
    void SetUp() override {
        // Cleared before the scene opens, because the statics still hold what the previous test
        // pinned.
        PinnedCbox::kind = 0;
        PinnedCbox::force_event = false;
        ASSERT_NO_FATAL_FAILURE(open_with_stand_in<PinnedCbox>("t03_cbox", 1000000));
        aim(0);
        event = dynamic_cast<t03_event1*>(main->G_DEF->EV1F.get());
        yego = dynamic_cast<t03_yego*>(main->G_DEF->YEGOF.get());
        ASSERT_TRUE(event && yego);
    }

    static int reelact() { return pub_static::playstr.reelact; }
    int plays(const char* sound) { return engine::find(sound)->get<engine::AudioSource>()->play_count(); }
    // Builds one outcome without playing it; the preview it starts is not run.
    void compose(int target) {
        aim(target);
        cbox->Compose();
        yego->YegoStr.act_sw = false;
    }
    // Counts cells whose stat flag is still set. A show may clear these flags as it plays, so the
    // result depends on whether it is read before or after the show.
    int overlay_cells() const {
        int n = 0;
        for (auto& reel : cbox->wild_str)
            for (auto& c : reel) n += c.stat;
        return n;
    }
    // Reels whose three cells all carry the overlay; -1 when a reel is covered in part.
    int overlay_reels() const {
        // Flags per reel of 3, 0, 3, 0, 0 give 2, while 3, 1, 0, 0, 0 gives -1. The -1 makes the
        // callers' lower bounds and equality checks fail on a partly covered reel.
        int n = 0;
        for (auto& reel : cbox->wild_str) {
            const int k = reel[0].stat + reel[1].stat + reel[2].stat;
            if (k == 3) ++n;
            else if (k != 0) return -1;
        }
        return n;
    }
    // Counts in reelattr, the window before the overlay is laid on it.
    int drawn_bonus() const {
        int n = 0;
        for (auto& reel : cbox->reelattr)
            for (int r = 0; r < 3; ++r) n += reel[r] == games::R_0B;
        return n;
    }
    // Counts in reeldim, the window as shown, where an overlay cell may have replaced a bonus
    // symbol.
    int shown_bonus() const {
        int n = 0;
        for (auto& reel : cbox->reeldim)
            for (int r = 0; r < 3; ++r) n += reel[r] == games::R_0B;
        return n;
    }

    t03_event1* event = nullptr;
    t03_yego* yego = nullptr;
};

TEST_F(T03Game, TheBaseGameEventFollowsTheTargetAndRewritesTheWindow) {
    struct Case {
        int target;
        bool always;
        bool never;
    };
    // One target just under the converted 50, where no event may come, one in between where either
    // outcome is accepted, and one at the converted 1500 where an event is always decided.
    const Case cases[] = {{convert(50) - 1, false, true}, {convert(200), false, false}, {convert(1500), true, false}};
    for (const Case& c : cases)
        for (uint64_t seed = 1; seed <= 25; ++seed) {
            SCOPED_TRACE("target " + std::to_string(c.target) + " seed " + std::to_string(seed));
            engine::Random::seed(seed);
            compose(c.target);
            const auto& b = cbox->cbox;
            if (b.freespin) {
                EXPECT_FALSE(b.event1sw) << "an award spin has no event";
                continue;
            }
            if (c.never) {
                EXPECT_FALSE(b.event1sw);
                EXPECT_EQ(b.event1kind, 0);
            }
            if (c.always) {
                // The search may drop an event it had decided on, which leaves event1sw off and
                // event1kind at -1. A kind of 0 here would mean that no event was ever decided.
                EXPECT_TRUE(b.event1sw || b.event1kind == -1) << "an event, or one dropped by the search";
            }
            if (!b.event1sw) {
                EXPECT_TRUE(b.yegonum == 0 || b.yegonum == 1);
                continue;
            }
            EXPECT_EQ(b.yegonum, 2);
            EXPECT_LT(drawn_bonus(), 3);
            if (b.event1kind == T03EVENT::WILD_REELS) {
                EXPECT_GE(overlay_reels(), 1);
                EXPECT_LE(overlay_reels(), 5);
            } else {
                ASSERT_EQ(b.event1kind, T03EVENT::WILD_CELLS);
                EXPECT_GE(overlay_cells(), 3);
                for (int i = 0; i < 5; ++i)
                    for (int r = 0; r < 3; ++r)
                        if (cbox->reelattr[i][r] == games::R_0W) {
                            EXPECT_TRUE(cbox->wild_str[i][r].stat);
                        }
            }
            for (int i = 0; i < 5; ++i)
                for (int r = 0; r < 3; ++r)
                    if (cbox->wild_str[i][r].stat) {
                        EXPECT_EQ(cbox->wild_str[i][r].reelkind, games::R_0W);
                        EXPECT_EQ(cbox->reeldim[i][r], games::R_0W);
                    }
        }
}

TEST_F(T03Game, EveryFreeSpinTryCarriesOneWildReelOrThreeCellsOnTheFirstFourReels) {
    auto& fs = pub_static::freestr;
    pub_static::playstr.freespinsw = true;
    // Indexed by event1kind, so slot 0 stays empty. The ASSERT on the kind below keeps the index
    // inside the array.
    int kinds[3] = {};
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::Random::seed(seed);
        // Set again for each seed, so that every outcome is composed from the same five spins and
        // the same bank, whatever the last one changed.
        fs.su = 5;
        fs.jumsu = 2000;
        fs.big_point = 0;
        compose(0);
        const auto& b = cbox->cbox;
        // In free spins the overlay is announced by event1kind alone, and event1sw stays off.
        EXPECT_FALSE(b.event1sw);
        EXPECT_EQ(b.yegonum, 1);
        ASSERT_TRUE(b.event1kind == 1 || b.event1kind == 2);
        ++kinds[b.event1kind];
        if (b.event1kind == T03EVENT::WILD_REELS) {
            EXPECT_EQ(overlay_reels(), 1);
        } else {
            EXPECT_EQ(overlay_cells(), 3);
            for (int r = 0; r < 3; ++r) EXPECT_FALSE(cbox->wild_str[4][r].stat) << "never on reel 4";
        }
        // An award spin may show up to freesu bonus symbols. Any other spin is held to 2, so that
        // the window does not look like an award that was not given.
        EXPECT_LE(shown_bonus(), b.freespin ? b.freesu : 2) << "never more bonus symbols than the award asks";
    }
    EXPECT_GT(kinds[1], 0);
    EXPECT_GT(kinds[2], 0);
}

TEST_F(T03Game, TheBigSymbolsSucceedOnTheWildReelsAndMissOnTheOthers) {
    int shown = 0;
    aim(convert(60));
    PinnedCbox::kind = T03EVENT::WILD_REELS;
    PinnedCbox::force_event = true;
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::Random::seed(seed);
        // Taken before the spin, since the counters run on from one seed to the next.
        const int succ = plays("45ev_end_snd"), miss = plays("48ev_bigwild_miss_snd");
        const int frames = play_spin(6000);
        ASSERT_GT(frames, 0) << "state " << reelact();
        const nlohmann::json& rec = main->spin_records().back();
        // A dropped event leaves nothing to check for this seed. The count of shown events at the
        // end keeps the test from passing when every seed was dropped.
        if (rec["event_kind"] != T03EVENT::WILD_REELS) continue;  // dropped by the search
        ++shown;
        int wild = 0;
        // One cell per reel is enough, because this kind covers whole reels. With 2 wild reels the
        // checks below expect 2 success sounds and 3 misses, five visits in all.
        for (int i = 0; i < 5; ++i) wild += cbox->wild_str[i][0].stat;
        EXPECT_EQ(plays("45ev_end_snd") - succ, wild);
        EXPECT_EQ(plays("48ev_bigwild_miss_snd") - miss, 5 - wild);
        EXPECT_EQ(event->EventStr.idx_i, -1) << "all five reels visited";
        EXPECT_EQ(cbox->cbox.yegonum, 0) << "the preview released the reels";
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 3; ++r)
                if (cbox->wild_str[i][r].stat) {
                    EXPECT_EQ(rec["final"][size_t(i)][size_t(r)], games::R_0W);
                }
    }
    EXPECT_GT(shown, 0);
}

TEST_F(T03Game, TheWildCellsShowEveryOverlayCellAndNoShakeOutlivesTheShow) {
    int shown = 0;
    aim(convert(60));
    PinnedCbox::kind = T03EVENT::WILD_CELLS;
    PinnedCbox::force_event = true;
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::Random::seed(seed);
        const int booms = plays("44ev_boom_snd");
        ASSERT_GT(play_spin(6000), 0) << "state " << reelact();
        const nlohmann::json& rec = main->spin_records().back();
        if (rec["event_kind"] != T03EVENT::WILD_CELLS) continue;
        ++shown;
        EXPECT_EQ(cbox->cbox.yegonum, 0) << "the preview released the reels";
        // The show's counter of wild cells has to be down to zero, so no cell is left waiting to
        // be shown.
        EXPECT_EQ(event->EventStr.ev1_wild_su, 0);
        EXPECT_GE(plays("44ev_boom_snd") - booms, 1);
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 3; ++r) {
                // act must be off on every cell, while stat may still be set here and marks the
                // cells whose final symbol has to be wild.
                EXPECT_FALSE(cbox->wild_str[i][r].act) << "cell " << i << "," << r << " shown or sent up";
                if (cbox->wild_str[i][r].stat) {
                    EXPECT_EQ(rec["final"][size_t(i)][size_t(r)], games::R_0W);
                }
            }
        EXPECT_FALSE(event->ev_caveman_walk_ani->active_self());
        // Checks every camera's remaining shake, because one left running from the show would go
        // on after the spin.
        for (const auto& cam : main->PB_DEF->PB_CAM->shake_cam)
            EXPECT_LE(cam.timer, 30) << "the long shake was ended by the show's last one";
    }
    EXPECT_GT(shown, 0);
}

TEST_F(T03Game, TheAxesHitExactlyTheThreeOverlayCells) {
    auto& fs = pub_static::freestr;
    // Two free spins for the two rounds below.
    fs.su = 2;
    fs.jumsu = 0;
    fs.big_point = 0;
    pub_static::playstr.freespinsw = true;
    // Called by hand, because the free-spin state above was set directly and not reached through
    // an award spin.
    event->FreeEventSet(true);
    PinnedCbox::kind = T03EVENT::WILD_CELLS;
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE("free spin " + std::to_string(k + 1));
        ASSERT_GT(play_spin(6000), 0) << "state " << reelact();
        const nlohmann::json& rec = main->spin_records().back();
        EXPECT_EQ(rec["event_kind"], T03EVENT::WILD_CELLS);
        EXPECT_EQ(event->EventStr.free_axe_count, 3);
        // The axes clear stat as they hit, so the cells are identified below by reelkind, which
        // stays set.
        EXPECT_EQ(overlay_cells(), 0) << "every axe cleared its cell";
        int wild = 0;
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 3; ++r)
                if (cbox->wild_str[i][r].reelkind == games::R_0W) {
                    ++wild;
                    EXPECT_LT(i, 4);
                    EXPECT_EQ(rec["final"][size_t(i)][size_t(r)], games::R_0W);
                }
        // Together with the axe count of 3 and the empty overlay, this shows that no cell was
        // missed and none was added.
        EXPECT_EQ(wild, 3);
        EXPECT_FALSE(event->ev_free_axe_obj->active_self());
    }
}

// Over many seeds and server wins the money property holds.
TEST_F(T03Game, TheSpinRoadPaysTheServerAndAlwaysComesBack) {
    // Mixes no win, small amounts and large ones, so the road passes through spins with and
    // without events.
    const int targets[] = {0, 40, convert(60), convert(300), convert(1200), convert(1600), convert(2400)};
    road_frames = 12000;
    RoadTally tally;
    engine::Random::seed(977);
    // The lambda spreads the seed numbers apart: seed 2 starts the generator at 1954. The tally
    // collects what the roads met.
    check_spin_roads(targets, 3, [](uint64_t seed) { engine::Random::seed(seed * 977); }, tally);
    // Without this check the test could pass on base-game spins alone.
    EXPECT_GT(tally.features, 0) << "the road has crossed a free-spin feature";
}

}  // namespace
