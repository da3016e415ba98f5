// Game t06 in its scene, test mode and strict mode: the hit ladder of the
// free spins (the rungs planned and paid, the whole feature paying its
// bank, the rung texts), the big-wild reveal holding the reels, and the spin
// road over many seeds and server wins.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/content.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/testing.h"
#include "framework/p_def.h"
#include "games/register_all.h"
#include "games/t06/t06_cbox.h"
#include "games/t06/t06_main.h"
#include "games/t06/t06_shows.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/game_scenes/game_scene.h"

namespace {

// t06's builder in which every base-game spin that is not an award carries
// the big-wild event when `force_event`.
class PinnedCbox : public t06_cbox {
public:
    static inline bool force_event = false;
    bool give_up() { return Cbox_GiveUp(); }

protected:
    void CboxEventSet() override {
        t06_cbox::CboxEventSet();
        if (force_event && !cbox.freespin && !pub_static::playstr.freespinsw) cbox.event1sw = true;
    }
};

int convert(int v) { return pub_static::ConvertJumsu(v); }

class T06Game : public gametest::GameScene<t06_main, games::GameBuilder> {
protected:
    T06Game() : GameScene("T06_JembraUllot") {}
    void SetUp() override {
        PinnedCbox::force_event = false;
        ASSERT_NO_FATAL_FAILURE(open_with_stand_in<PinnedCbox>("t06_cbox", 100000000));
        aim(0);
        event = dynamic_cast<t06_event1*>(main->G_DEF->EV1F.get());
        yego = dynamic_cast<t06_yego*>(main->G_DEF->YEGOF.get());
        pinned = dynamic_cast<PinnedCbox*>(cbox);
        ASSERT_TRUE(event && yego && pinned);
    }

    static int reelact() { return pub_static::playstr.reelact; }
    int plays(const char* sound) { return engine::find(sound)->get<engine::AudioSource>()->play_count(); }
    int shown_bonus() const {
        int n = 0;
        for (auto& reel : cbox->reeldim)
            for (int r = 0; r < 4; ++r) n += reel[r] == games::R_0B;
        return n;
    }
    // Opens the ladder for a bank and an award of `freesu` bonus symbols.
    void open_ladder(int bank, int freesu, int level = 1) {
        auto& fs = pub_static::freestr;
        pub_static::playstr.gamelevel = level;
        fs.jumsu = bank;
        fs.totjum = 0;
        cbox->cbox.freesu = freesu;
        event->SetFreeSpinEvent(true);
    }
    // Composes free spin `su` (3 the first) as the spin start does and lands
    // its bonus symbols on the ladder.
    void compose_free_spin(int su) {
        auto& fs = pub_static::freestr;
        pub_static::playstr.freespinsw = true;
        fs.su = su;
        main->ReelSpinStartReset();
        cbox->Compose();
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 4; ++r)
                if (cbox->reeldim[i][r] == games::R_0B) event->AddFreeHitSu(i, r);
    }

    t06_event1* event = nullptr;
    t06_yego* yego = nullptr;
    PinnedCbox* pinned = nullptr;
};

// Each bank reaches the highest rung it covers: the starting rung is paid
// when the ladder opens, each free spin shows exactly its planned hits and
// pays the rungs they climb, and the last spin pays the rest as extra win,
// so that the feature pays the bank exactly.
TEST_F(T06Game, TheLadderPaysTheRungReachedAndTheFeaturePaysItsBank) {
    struct Case {
        int bank, freesu, last_rung, extra;
    };
    const Case cases[] = {
        {1000, 3, 4, 0}, {1999, 3, 4, 999}, {60000, 3, 12, 10000}, {5000, 5, 7, 0}, {4990, 5, 6, 1990}, {300, 4, 2, 0},
    };
    for (const Case& c : cases)
        for (uint64_t seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE("bank " + std::to_string(c.bank) + " freesu " + std::to_string(c.freesu) + " seed " +
                         std::to_string(seed));
            engine::Random::seed(seed);
            open_ladder(c.bank, c.freesu);
            const auto& e = event->EventStr;
            const int start = event->jumdim[size_t(c.freesu - 3)];
            EXPECT_EQ(e.free_hit_max, c.last_rung + 3);
            EXPECT_EQ(e.free_hit_idx, c.freesu - 3);
            EXPECT_EQ(pub_static::freestr.totjum, start) << "the starting rung is paid at once";
            int planned = 0;
            for (int h : e.free_hit_per_spin) {
                EXPECT_LE(h, 5);
                planned += h;
            }
            EXPECT_EQ(planned, e.free_hit_max - c.freesu);

            int paid = start, extra = 0;
            for (int su = 3; su >= 1; --su) {
                const int want = e.free_hit_per_spin[size_t(3 - su)];
                const int rung = e.free_hit_idx;
                compose_free_spin(su);
                EXPECT_EQ(shown_bonus(), want) << "free spin " << 4 - su;
                EXPECT_EQ(cbox->cbox.GetJumsu, event->jumdim[size_t(rung + want)] - event->jumdim[size_t(rung)]);
                for (const LINE_STR& l : cbox->LineStr) EXPECT_EQ(l.su, 0) << "no line is paid in free spins";
                EXPECT_GE(pub_static::freestr.jumsu, 0);
                paid += cbox->cbox.GetJumsu + cbox->cbox.AddJumsu;
                if (su > 1) {
                    EXPECT_EQ(cbox->cbox.AddJumsu, 0);
                }
                extra = cbox->cbox.AddJumsu;
            }
            EXPECT_EQ(e.free_hit_idx, c.last_rung);
            EXPECT_EQ(extra, c.extra);
            EXPECT_EQ(paid, c.bank);
            EXPECT_EQ(pub_static::freestr.jumsu, 0);
        }
}

TEST_F(T06Game, TheRungTextsShowTheHitsAndThePrizesTimesTheBetLevel) {
    for (int level : {1, 5, 10}) {
        SCOPED_TRACE("level " + std::to_string(level));
        open_ladder(2000, 3, level);
        for (int j = 0; j < 13; ++j)
            EXPECT_EQ(event->free_jum_txt[size_t(j)]->text(),
                      std::to_string(j + 3) + " HITS   " + std::to_string(event->jumdim[size_t(j)] * level));
        EXPECT_EQ(pub_static::freestr.totjum, 100 * level);
        EXPECT_TRUE(event->FREE_GAME_UI_OBJ->active_self());
        EXPECT_FLOAT_EQ(event->REELFRAME_OBJ->transform().local_position().x, -0.9f);
        event->SetFreeSpinEvent(false);
        EXPECT_FALSE(event->FREE_GAME_UI_OBJ->active_self());
        EXPECT_FLOAT_EQ(event->REELFRAME_OBJ->transform().local_position().x, 0.0f);
    }
    EXPECT_EQ(event->free_jum_txt[0]->text(), "3 HITS   1000");
    EXPECT_EQ(event->free_jum_txt[12]->text(), "15 HITS   500000");
}

TEST_F(T06Game, AHitMovesTheRungMarkerAndShowsTheReelsHitMarkerAtItsRow) {
    open_ladder(5000, 3);
    const auto& e = event->EventStr;
    auto marker_y = [&] { return event->free_loc_ptc->object().transform().local_position().y; };
    auto text_y = [&](int k) { return event->free_jum_txt[size_t(k)]->object().transform().local_position().y; };
    EXPECT_FLOAT_EQ(marker_y(), text_y(0));
    event->AddFreeHitSu(1, 0);
    EXPECT_EQ(e.free_hit_idx, 1);
    EXPECT_FLOAT_EQ(marker_y(), text_y(1));
    event->AddFreeHitSu(3, 3);
    EXPECT_EQ(e.free_hit_idx, 2);
    EXPECT_FLOAT_EQ(marker_y(), text_y(2));
    EXPECT_TRUE(event->free_ev_ptc[1]->object().active_self());
    EXPECT_TRUE(event->free_ev_ptc[3]->object().active_self());
    EXPECT_FALSE(event->free_ev_ptc[2]->object().active_self());
    EXPECT_FLOAT_EQ(event->free_ev_ptc[1]->object().transform().local_position().y, 0.795f);
    EXPECT_NEAR(event->free_ev_ptc[3]->object().transform().local_position().y, -1.59f, 1e-6);
    event->Reset();
    EXPECT_FALSE(event->free_ev_ptc[1]->object().active_self());
}

// A free-spin count outside 1-3 plans no hits: only a window without bonus
// symbols is taken, and it pays nothing.
TEST_F(T06Game, AFreeSpinCountOutsideOneToThreePlansNoHits) {
    open_ladder(5000, 3);
    event->EventStr.free_hit_per_spin = {2, 1, 2};
    struct Case {
        int su, planned;
    };
    for (const Case c : {Case{3, 2}, Case{2, 1}, Case{1, 2}, Case{0, 0}, Case{4, 0}, Case{-1, 0}, Case{9, 0}}) {
        SCOPED_TRACE("su " + std::to_string(c.su));
        pub_static::freestr.su = c.su;
        EXPECT_EQ(event->planned_hits(), c.planned);
        EXPECT_EQ(event->FreeSuCheck(c.planned), event->jumdim[size_t(c.planned)] - event->jumdim[0]);
        EXPECT_EQ(event->FreeSuCheck(c.planned + 1), -1);
    }
}

// A bank below the starting rung's prize (an award from a small amount, or
// one with an empty bank) pays the bank and no more: no negative extra win,
// the bank never below 0.
TEST_F(T06Game, ABankBelowTheStartingRungIsPaidAsItIsAndNeverGoesNegative) {
    struct Case {
        int bank, freesu;
    };
    for (const Case c : {Case{0, 3}, Case{50, 3}, Case{250, 5}, Case{150, 4}}) {
        SCOPED_TRACE("bank " + std::to_string(c.bank) + " freesu " + std::to_string(c.freesu));
        engine::Random::seed(7);
        open_ladder(c.bank, c.freesu, 2);
        EXPECT_EQ(pub_static::freestr.totjum, c.bank * 2);
        EXPECT_EQ(pub_static::freestr.jumsu, 0);
        int paid = 0;
        for (int su = 3; su >= 1; --su) {
            compose_free_spin(su);
            EXPECT_EQ(shown_bonus(), 0);
            EXPECT_GE(cbox->cbox.AddJumsu, 0);
            EXPECT_GE(pub_static::freestr.jumsu, 0);
            paid += cbox->cbox.GetJumsu + cbox->cbox.AddJumsu;
        }
        EXPECT_EQ(paid, 0);
    }
}

// After a cycle of misses a free spin searches on with its plan; it is never
// marked as a new award.
TEST_F(T06Game, AFreeSpinThatMissesACycleIsNotTurnedIntoAnAward) {
    pub_static::playstr.freespinsw = true;
    pub_static::freestr.jumsu = 700;
    pinned->cbox.freespin = false;
    EXPECT_TRUE(pinned->give_up());
    EXPECT_FALSE(pinned->cbox.freespin);
    EXPECT_EQ(pub_static::freestr.jumsu, 700);
}

TEST_F(T06Game, NoAwardBelow150AndThePreviewIsTheReveal) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::Random::seed(seed);
        pub_static::playstr.freespinsw = false;
        aim(convert(150) - 5);
        main->ReelSpinStartReset();
        cbox->Compose();
        yego->YegoStr.act_sw = false;
        EXPECT_FALSE(cbox->cbox.freespin) << "no award below 150";
        EXPECT_EQ(cbox->cbox.yegonum, cbox->cbox.event1sw ? 1 : 0) << "the preview is the reveal; no teaser";
        EXPECT_EQ(cbox->cbox.GetJumsu + cbox->cbox.AddJumsu, cbox->test_jumsu);
        if (cbox->cbox.event1sw) {
            int reels = 0;
            for (int i = 0; i < 5; ++i) {
                const int cells = cbox->wild_str[i][0].stat + cbox->wild_str[i][1].stat + cbox->wild_str[i][2].stat +
                                  cbox->wild_str[i][3].stat;
                EXPECT_TRUE(cells == 0 || cells == 4) << "whole reels only";
                reels += cells == 4;
            }
            EXPECT_GE(reels, 1);
            EXPECT_LE(reels, 4);
        }
    }
}

// The reveal runs 1 + 203 + 60 + 1 frames of preview, holding every reel at
// top speed; then the reels stop 10 x i frames apart more, the big-wild
// reels land without the stop sound and show the wild.
TEST_F(T06Game, TheRevealHoldsTheReelsForItsWholeLength) {
    PinnedCbox::force_event = true;
    aim(convert(60));
    int shown = 0;
    for (uint64_t seed = 1; seed <= 4 && shown < 2; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::Random::seed(seed);
        const int wild_snd = plays("40ev_bigwild_snd"), stop_snd = plays("03reelstop_snd");
        press_spin(cbox->test_jumsu);
        ASSERT_GT(run_until([] { return reelact() == GSEQ::REEL_SPIN; }, 100), 0);
        if (cbox->cbox.yegonum == 0) {
            ASSERT_GT(run_until([this] { return ready() && !main->spin_records().empty(); }, 6000), 0);
            continue;  // the event was dropped by the search
        }
        ++shown;
        int held = 1, reveal = 0;
        bool stopped_early = false;
        while (cbox->cbox.yegonum != 0 && held < 1000) {
            rt.run_frame();
            ++held;
            reveal += yego->YegoStr.seq == games::GamePreview::YEGO_SEQ::EVENT_START;
            for (const REEL_STR& r : main->reelstr) stopped_early = stopped_early || r.stat >= 4;
        }
        EXPECT_EQ(held, 1 + 203 + 60 + 1);
        EXPECT_EQ(reveal, 203 - 1) << "the reveal's step ends in its 203rd frame";
        EXPECT_FALSE(stopped_early);
        EXPECT_EQ(plays("40ev_bigwild_snd") - wild_snd, 1);
        for (int i = 1; i < 5; ++i)
            EXPECT_EQ(main->reelstr[size_t(i)].stopdly - main->reelstr[0].stopdly, 18 * i);
        const size_t before = main->spin_records().size();
        ASSERT_GT(run_until([&] { return main->spin_records().size() > before; }, 3000), 0);
        int wild_reels = 0;
        const nlohmann::json& rec = main->spin_records().back();
        for (int i = 0; i < 5; ++i) {
            if (!cbox->wild_str[i][0].stat) continue;
            ++wild_reels;
            for (int r = 0; r < 4; ++r) EXPECT_EQ(rec["final"][size_t(i)][size_t(r)], games::R_0W);
        }
        EXPECT_EQ(plays("03reelstop_snd") - stop_snd, 5 - wild_reels);
        for (const auto& s : event->ev_big_symbol_spt) EXPECT_FALSE(s->object().active_self());
        ASSERT_GT(run_until([] { return ready(); }, 6000), 0);
    }
    EXPECT_GT(shown, 0);
}

// Normal play turns the reels at 300 and starts and stops them 10 and 18
// frames apart; free spins at 200, starting 10 and stopping 90 frames apart.
TEST_F(T06Game, TheReelsTurnAndStopAtTheirOwnPaceInNormalPlayAndFreeSpins) {
    struct Case {
        bool free;
        float top;
        int stop_apart;
    };
    for (const Case c : {Case{false, 300, 18}, Case{true, 200, 90}}) {
        SCOPED_TRACE(c.free ? "free spins" : "normal play");
        aim(0);
        if (c.free) {
            open_ladder(1000, 3);
            pub_static::playstr.freespinsw = true;
            pub_static::freestr.su = 3;
            pub_static::playstr.reelact = GSEQ::REEL_READY;
        } else {
            press_spin(0);
        }
        ASSERT_GT(run_until([] { return reelact() == GSEQ::REEL_SPIN; }, 100), 0);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(main->reelstr[size_t(i)].startdly, 10 * i);
        std::array<int, 5> stop_frame{};
        std::array<float, 5> top{};
        for (int f = 1; f <= 2000 && reelact() == GSEQ::REEL_SPIN; ++f) {
            rt.run_frame();
            for (int i = 0; i < 5; ++i) {
                const REEL_STR& r = main->reelstr[size_t(i)];
                top[size_t(i)] = std::max(top[size_t(i)], r.speed);
                if (r.stat >= 4 && stop_frame[size_t(i)] == 0) stop_frame[size_t(i)] = f;
            }
        }
        for (int i = 0; i < 5; ++i) {
            EXPECT_FLOAT_EQ(top[size_t(i)], c.top);
            if (i > 0) {
                EXPECT_EQ(stop_frame[size_t(i)] - stop_frame[size_t(i - 1)], c.stop_apart) << "reel " << i;
            }
        }
        ASSERT_GT(run_until([] { return reelact() == GSEQ::REEL_READY; }, 6000), 0);
        pub_static::playstr.freespinsw = false;
    }
}

// Over many seeds and server wins the money property holds, with the
// ladder's starting rung paid outside the spin records; a feature is three
// free spins whose pays and starting rung make the bank, and the ladder
// counts every bonus symbol landed.
TEST_F(T06Game, TheSpinRoadPaysTheServerAndAlwaysComesBack) {
    const int targets[] = {0, 40, convert(15), convert(200), convert(700), convert(1600), convert(5000)};
    road_frames = 20000;
    bank_in_spin_records = false;
    road_spin = [this](std::span<const nlohmann::json> spin) {
        const nlohmann::json& paid = spin[0];
        if (paid["free_awarded"] == 0) return;
        ASSERT_EQ(spin.size(), 4u) << "three free spins";
        const int bank = paid["target"].get<int>() - paid["line_win"].get<int>() - paid["extra_win"].get<int>();
        // The ladder's starting rung and the free spins pay the bank.
        const int start = std::min(event->jumdim[size_t(paid["bonus"].get<int>() - 3)], bank);
        int free_paid = 0;
        for (const nlohmann::json& rec : spin.subspan(1))
            free_paid += rec["line_win"].get<int>() + rec["extra_win"].get<int>();
        EXPECT_EQ(start + free_paid, bank) << "the free spins pay the bank";
        // The bonus symbols landed are the hits the ladder counted, and the
        // ladder reached the rung it planned.
        int hits = 0;
        for (const nlohmann::json& rec : spin) hits += rec["bonus"].get<int>();
        EXPECT_EQ(event->EventStr.free_hit_su, hits);
        EXPECT_EQ(hits, std::max(event->EventStr.free_hit_max, paid["bonus"].get<int>()));
    };
    RoadTally tally;
    engine::Random::seed(977);
    check_spin_roads(targets, 6, [](uint64_t seed) { engine::Random::seed(seed * 977); }, tally);
    EXPECT_GT(tally.features, 0) << "the road has crossed a free-spin feature";
}

}  // namespace
