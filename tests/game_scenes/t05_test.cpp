// Game t05 in its scene, test mode and strict mode: the fight decision and
// the bull overlay over many draws, the base and free-spin fights against the
// overlay they were given, and the spin road over many seeds and amounts.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "engine/engine.h"
#include "engine/random.h"
#include "framework/p_def.h"
#include "framework/pub_symbol_spin.h"
#include "games/register_all.h"
#include "games/t05/t05_cbox.h"
#include "games/t05/t05_main.h"
#include "games/t05/t05_shows.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/game_scenes/game_scene.h"
#include "tests/games/reference_scorer.h"

namespace {

// t05's builder in which a base-game spin that is not an award can be made
// to carry a fight, and the overlay's cell count pinned when `cells` is not
// 0.
class PinnedCbox : public t05_cbox {
public:
    static inline bool force_fight = false;
    static inline int cells = 0;
protected:
    void CboxEventSet() override {
        t05_cbox::CboxEventSet();
        if (force_fight && !cbox.freespin && !pub_static::playstr.freespinsw && cbox.GetJumsu > 0) cbox.event1sw = true;
    }
    void Cbox_FreeSpinOverlay() override {
        do t05_cbox::Cbox_FreeSpinOverlay();
        while (cells != 0 && bull_cells() != cells);
    }

private:
    int bull_cells() const {
        int n = 0;
        for (auto& reel : wild_str)
            for (int r = 0; r < 3; ++r) n += reel[r].reelkind >= 0;
        return n;
    }
};

int convert(int v) { return pub_static::ConvertJumsu(v); }

class T05Game : public gametest::GameScene<t05_main, games::GameBuilder> {
protected:
    T05Game() : GameScene("T05_SolvikRumaz") {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(prepare());
        pub_static::GAME_BUNDLE_MODE = false;
        pub_static::playstr.sound_sw = true;
        PinnedCbox::force_fight = false;
        PinnedCbox::cells = 0;
        engine::register_component<PinnedCbox>("t05_cbox");
        ASSERT_NO_FATAL_FAILURE(open_scene(1000000));
        aim(0);
        event = dynamic_cast<t05_event1*>(main->G_DEF->EV1F.get());
        yego = dynamic_cast<t05_yego*>(main->G_DEF->YEGOF.get());
        ASSERT_TRUE(event && yego);
    }
    void TearDown() override {
        slot::register_all_classes();
        GameScene::TearDown();
    }

    static int reelact() { return pub_static::playstr.reelact; }
    // While the preview runs no reel may begin to stop.
    void check_held() {
        if (cbox->cbox.yegonum == 0) return;
        for (const REEL_STR& r : main->reelstr)
            if (r.stat != 3 && r.stat != 0) {
                ADD_FAILURE() << "a reel stops while the fight runs (stat " << r.stat << ")";
                return;
            }
    }
    // One spin, checking on every frame that the fight holds the reels.
    int play_spin(int limit) {
        return GameScene::play_spin(limit, [this] { check_held(); });
    }
    // Builds one outcome without playing it; the preview it starts is not run.
    void compose(int target) {
        aim(target);
        main->ReelSpinStartReset();
        cbox->Compose();
        yego->YegoStr.act_sw = false;
    }
    // The bull cells of the overlay; fails unless they are distinct wild
    // cells of the spin's colour and 3 to 9 of them.
    int check_overlay() const {
        const auto& b = cbox->cbox;
        int n = 0;
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 3; ++r) {
                const WILD_STR& c = cbox->wild_str[i][r];
                if (c.reelkind < 0) continue;
                ++n;
                EXPECT_EQ(c.reelkind, b.evsymbol_kind1) << "cell " << i << "," << r;
                EXPECT_EQ(cbox->reeldim[i][r], games::R_0W);
            }
        EXPECT_EQ(b.event1kind, kT05BullOverlay);
        EXPECT_TRUE(b.evsymbol_kind1 == T05COLOR::RED || b.evsymbol_kind1 == T05COLOR::BLACK);
        EXPECT_GE(n, 3);
        EXPECT_LE(n, 9);
        return n;
    }
    int count(const int (&w)[5][games::MAX_ROWS], int kind) const {
        int n = 0;
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 3; ++r) n += w[i][r] == kind;
        return n;
    }
    // The face sprite the reels show at window row r of reel i.
    std::string face(int i, int r) const {
        PUB_Symbol_Spin& sym = *main->PB_DEF->PB_SYM_SPINF;
        for (int j = 0; j < 5; ++j)
            if (sym.GetSymbolDimLoc(i, j, 5) == r) {
                const engine::SpriteRenderer* s = sym.SymbolStr[size_t(i)][size_t(j)].symbol_spt.get();
                // The atlas hands out copies named "<sprite>(Clone)".
                return s && s->sprite ? s->sprite->name.substr(0, s->sprite->name.find('(')) : "";
            }
        return "";
    }
    // The line win the window of a spin record pays, after the bet level.
    static int rescore(const nlohmann::json& window) {
        int w[5][games::MAX_ROWS] = {};
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 3; ++r) w[i][r] = window[size_t(i)][size_t(r)].get<int>();
        const auto s = games::testing::reference_score(*games::module_tables("t05"), w);
        return convert(s.raw) * pub_static::playstr.gamelevel;
    }

    t05_event1* event = nullptr;
    t05_yego* yego = nullptr;
};

TEST_F(T05Game, TheFightFollowsTheTargetsBandAndNeverComesWithAnAwardOrInFreeSpins) {
    struct Case {
        int target;
        int lo, hi;  // fights per 100 spins that are not awards
    };
    // The rates are 0, 6, 7, 8 and 9 in 10, and always from 1500 up.
    const Case cases[] = {{convert(100) - 5, 0, 0},   {convert(100), 40, 80},   {convert(200), 50, 88},
                          {convert(500), 62, 95},     {convert(1000), 75, 100}, {convert(1500), 100, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE("target " + std::to_string(c.target));
        int plain = 0, fights = 0;
        for (uint64_t seed = 1; seed <= 100; ++seed) {
            engine::Random::seed(seed);
            compose(c.target);
            const auto& b = cbox->cbox;
            if (b.freespin) {
                EXPECT_FALSE(b.event1sw) << "an award spin has no fight";
                EXPECT_EQ(b.yegonum, 0);
                continue;
            }
            ++plain;
            // A fight dropped by the search counts as decided.
            const bool fight = b.event1sw || b.event1kind == -1;
            fights += fight;
            EXPECT_EQ(b.yegonum, b.event1sw ? 1 : 0) << "the preview comes with a fight only";
            if (!fight) {
                EXPECT_EQ(b.event1kind, 0);
            }
        }
        ASSERT_GT(plain, 0);
        EXPECT_GE(fights * 100, c.lo * plain);
        EXPECT_LE(fights * 100, c.hi * plain);
    }
    // Free spins never decide a fight of their own.
    pub_static::playstr.freespinsw = true;
    pub_static::freestr.su = 5;
    pub_static::freestr.jumsu = convert(2000);
    pub_static::freestr.big_point = 3;
    engine::Random::seed(7);
    compose(convert(2000));
    EXPECT_FALSE(cbox->cbox.event1sw);
}

TEST_F(T05Game, AFightSpinCarriesThreeToNineWildCellsOfOneColourOverAWindowWithoutThreeBonus) {
    PinnedCbox::force_fight = true;
    std::set<int> counts, colours;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::Random::seed(seed);
        compose(convert(150));
        const auto& b = cbox->cbox;
        if (b.freespin) continue;
        if (!b.event1sw) {
            // Dropped at try 9000: no overlay, no preview.
            EXPECT_EQ(b.event1kind, -1);
            EXPECT_EQ(b.yegonum, 0);
            continue;
        }
        counts.insert(check_overlay());
        colours.insert(b.evsymbol_kind1);
        EXPECT_EQ(b.yegonum, 1);
        EXPECT_LT(count(cbox->reelattr, games::R_0B), 3);
        // Only the bull cells differ from the drawn window.
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 3; ++r)
                if (cbox->wild_str[i][r].reelkind < 0) {
                    EXPECT_EQ(cbox->reeldim[i][r], cbox->reelattr[i][r]);
                }
    }
    EXPECT_GE(counts.size(), 5u) << "the count is drawn anew";
    EXPECT_EQ(colours.size(), 2u);
}

TEST_F(T05Game, EveryFreeSpinCarriesTheOverlayAndItsBullCellsHideBonusSymbols) {
    auto& fs = pub_static::freestr;
    pub_static::playstr.freespinsw = true;
    int hidden = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::Random::seed(seed);
        fs.su = 5;
        fs.jumsu = convert(2000);
        fs.big_point = 0;
        compose(0);
        const auto& b = cbox->cbox;
        EXPECT_FALSE(b.event1sw);
        EXPECT_EQ(b.yegonum, 1) << "every free spin runs the preview";
        check_overlay();
        const int shown = count(cbox->reeldim, games::R_0B);
        EXPECT_LE(shown, b.freespin ? b.freesu : 2) << "a covered bonus symbol does not count";
        if (count(cbox->reelattr, games::R_0B) > shown) ++hidden;
    }
    EXPECT_GT(hidden, 0) << "some bull cell covered a drawn bonus symbol";
}

TEST_F(T05Game, TheFreeFightsLosingMarksFollowTheBullCells) {
    // Losing marks by bull cells: 3 to 14 - n in the base fight; in the
    // free-spin fight from 3 up to but excluding min(n, 15 - n), and exactly
    // 3 where that bound is 3 or 4.
    struct Case {
        int cells, lo, hi;
    };
    const Case cases[] = {{3, 3, 3}, {4, 3, 3}, {5, 3, 4}, {6, 3, 5}, {7, 3, 6}, {8, 3, 6}, {9, 3, 5}};
    auto& ws = cbox->wild_str;
    pub_static::playstr.freespinsw = true;
    for (const Case& c : cases)
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE("cells " + std::to_string(c.cells) + " seed " + std::to_string(seed));
            engine::Random::seed(seed);
            for (int k = 0; k < 15; ++k) {
                ws[k % 5][k / 5] = WILD_STR{};
                ws[k % 5][k / 5].reelkind = -1;
                if (k < c.cells) {
                    ws[k % 5][k / 5].stat = true;
                    ws[k % 5][k / 5].reelkind = T05COLOR::BLACK;
                }
            }
            event->SetEvent();
            event->FreeSpinEvent();
            EXPECT_GE(event->EventStr.lose_bull_su, c.lo);
            EXPECT_LE(event->EventStr.lose_bull_su, c.hi);
            int losing = 0;
            for (int k = 0; k < 15; ++k) {
                const WILD_STR& w = ws[k % 5][k / 5];
                EXPECT_FALSE(w.stat && w.act) << "a losing mark never lands on a bull cell";
                losing += w.act;
            }
            EXPECT_EQ(losing, event->EventStr.lose_bull_su);
            EXPECT_EQ(event->EventStr.free_bull_total_su, c.cells + losing);
        }
}

TEST_F(T05Game, TheFreeFightWithThreeOrFourBullCellsEndsAndTurnsThemWild) {
    auto& fs = pub_static::freestr;
    fs.su = 4;
    fs.jumsu = 0;
    fs.big_point = 0;
    pub_static::playstr.freespinsw = true;
    event->FreeSpinEventStartSet(true);
    for (int cells : {3, 4}) {
        SCOPED_TRACE("cells " + std::to_string(cells));
        PinnedCbox::cells = cells;
        const int frames = play_spin(3000);
        ASSERT_GT(frames, 0) << "state " << reelact();
        const nlohmann::json& rec = main->spin_records().back();
        EXPECT_EQ(rec["spin"], "free");
        EXPECT_EQ(event->EventStr.lose_bull_su, 3);
        EXPECT_EQ(event->win_marks, cells);
        EXPECT_EQ(event->lose_marks, 3);
        EXPECT_EQ(event->clash_count, 1) << "one clash in the free-spin fight";
        EXPECT_EQ(cbox->cbox.yegonum, 0) << "the preview released the reels";
        const std::string wild = "r0w_0" + std::to_string(cbox->cbox.evsymbol_kind1 + 1);
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 3; ++r)
                if (cbox->wild_str[i][r].reelkind >= 0) {
                    EXPECT_EQ(rec["final"][size_t(i)][size_t(r)], games::R_0W);
                    EXPECT_EQ(face(i, r), wild) << "cell " << i << "," << r;
                }
        EXPECT_EQ(rescore(rec["final"]), rec["line_win"].get<int>());
        // The teaser bulls stay away while the event bulls hold the arena.
        for (const auto& s : yego->yego_bull_spt) EXPECT_FALSE(s->object().active_self());
    }
}

TEST_F(T05Game, TheBaseFightMarksEveryBullCellAndTheStoppedWindowPaysTheLineWin) {
    // Below the award's lowest band, so every spin is a paid one.
    aim(convert(60));
    PinnedCbox::force_fight = true;
    int fought = 0;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::Random::seed(seed);
        ASSERT_GT(play_spin(6000), 0) << "state " << reelact();
        const nlohmann::json& rec = main->spin_records().back();
        if (rec["event_kind"] != kT05BullOverlay) continue;  // dropped or an award
        ++fought;
        int bulls = 0;
        for (auto& reel : cbox->wild_str)
            for (int r = 0; r < 3; ++r) {
                bulls += reel[r].reelkind >= 0;
                EXPECT_FALSE(reel[r].stat) << "every bull cell was marked";
                EXPECT_EQ(reel[r].act, reel[r].reelkind >= 0);
            }
        EXPECT_EQ(event->win_marks, bulls);
        EXPECT_EQ(event->EventStr.win_bull_su, bulls);
        // The losing marks set and those left make the count drawn at the start.
        const int allowed = event->lose_marks + event->EventStr.lose_bull_su;
        EXPECT_GE(allowed, 3);
        EXPECT_LE(allowed, 14 - bulls);
        EXPECT_EQ(event->clash_count, bulls + event->lose_marks + 1) << "one clash per mark and the last one";
        EXPECT_EQ(cbox->cbox.yegonum, 0);
        const std::string wild = "r0w_0" + std::to_string(cbox->cbox.evsymbol_kind1 + 1);
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 3; ++r) {
                const bool bull = cbox->wild_str[i][r].reelkind >= 0;
                EXPECT_EQ(rec["landed"][size_t(i)][size_t(r)], cbox->reelattr[i][r]);
                EXPECT_EQ(rec["final"][size_t(i)][size_t(r)], bull ? games::R_0W : cbox->reelattr[i][r]);
                if (bull) {
                    EXPECT_EQ(face(i, r), wild);
                }
                EXPECT_FALSE(event->ev_mark_spt[size_t(i)][size_t(r)]->object().active_self() &&
                             !cbox->wild_str[i][r].act)
                    << "a losing mark outlived the smoke";
            }
        EXPECT_EQ(rescore(rec["final"]), rec["line_win"].get<int>());
        for (const auto& s : yego->yego_bull_spt) EXPECT_TRUE(s->object().active_self()) << "the teaser bulls are back";
        for (const auto& a : event->ev_bull_ani) EXPECT_FALSE(a->object().active_self()) << "the event bulls left";
    }
    EXPECT_GT(fought, 0);
}

// Over many seeds and server wins the money property holds; the fight
// holds the reels on every frame, every spin's window scores its line win
// and every free spin fights.
TEST_F(T05Game, TheSpinRoadPaysTheServerAndAlwaysComesBack) {
    const int targets[] = {0, 40, convert(120), convert(300), convert(900), convert(1600), convert(2400)};
    int fights = 0;
    road_frames = 24000;
    road_frame = [this] { check_held(); };
    road_spin = [&](std::span<const nlohmann::json> spin) {
        fights += spin[0]["event_kind"] == kT05BullOverlay;
        EXPECT_EQ(rescore(spin[0]["final"]), spin[0]["line_win"].get<int>());
        for (const nlohmann::json& rec : spin.subspan(1)) {
            EXPECT_EQ(rec["event_kind"], kT05BullOverlay) << "every free spin fights";
        }
    };
    RoadTally tally;
    engine::Random::seed(977);
    check_spin_roads(targets, 4, [](uint64_t seed) { engine::Random::seed(seed * 977); }, tally);
    EXPECT_GT(tally.features, 0) << "the road has crossed a free-spin feature";
    EXPECT_GT(fights, 0) << "the road has crossed a base fight";
}

}  // namespace
