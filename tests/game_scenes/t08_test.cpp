// Game t08 in its scene, test mode and strict mode: the wild zones as the
// builder draws and applies them on every try, the zone sound and display
// once per spin, the anticipation and landing marks of the uneven window,
// the hit particles' heights, the three zone shows to their end with the
// reels showing the composed window, and the spin road over many seeds and
// server wins.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/content.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/testing.h"
#include "framework/p_def.h"
#include "framework/pub_symbol_spin.h"
#include "games/common/game_frame.h"
#include "games/register_all.h"
#include "games/t08/t08_cbox.h"
#include "games/t08/t08_main.h"
#include "games/t08/t08_shows.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/game_scenes/game_scene.h"

namespace {

using games::R_0B;
using games::R_0W;
using Window = int[games::REEL_COUNT][games::MAX_ROWS];
// Reels 0 and 4 have three rows and the middle reels four, 18 cells in all. Arrays still hold four
// rows per reel, so loops over visible cells must stop at kRows[i]; row 3 of an outer reel is no
// cell.
constexpr int kRows[] = {3, 4, 4, 4, 3};

// t08's builder with one try's zone step open to the test.
class OpenCbox : public t08_cbox {
public:
    // The zone step of one try on `window` (as drawn); true when the try
    // may go on.
    bool zones_on(const Window& window) {
        // Both arrays get the same window, so anything that differs afterwards in reeldim was
        // written by the zone step. next_sw is raised again because a refusal in the last call
        // would have left it false.
        std::memcpy(reelattr, window, sizeof reelattr);
        std::memcpy(reeldim, window, sizeof reeldim);
        CbStr.next_sw = true;
        Cbox_TryEvent();
        return CbStr.next_sw;
    }
    // The build's decisions before its first try (the zone demand).
    void decide() { CboxEventSet(); }
};

int convert(int v) { return pub_static::ConvertJumsu(v); }

class T08Game : public gametest::GameScene<t08_main, games::GameBuilder> {
protected:
    T08Game() : GameScene("T08_WendroPalisk") {}
    void SetUp() override {
        // The scene is opened with OpenCbox as its builder, so cbox and open point to one object.
        // If the opening fails, SetUp returns here, before the casts below.
        ASSERT_NO_FATAL_FAILURE(open_with_stand_in<OpenCbox>("t08_cbox", 100000000));
        open = dynamic_cast<OpenCbox*>(cbox);
        event = dynamic_cast<t08_event1*>(main->G_DEF->EV1F.get());
        ASSERT_TRUE(open && event);
    }
    int plays(const char* sound) { return engine::find(sound)->get<engine::AudioSource>()->play_count(); }
    // Every cell of the given reels shows `s`, the others their cell's
    // number mod 8 (so no wild and no bonus).
    static void lay(Window& w, std::initializer_list<int> reels, int s) {
        // Reel 2, for example, shows 0, 1, 2, 3 and reel 3 shows 4, 5, 6, 7. The unused row 3 of
        // the outer reels gets 0. With an empty reel list s is not used, so callers pass -1.
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 4; ++r) w[i][r] = r < kRows[i] ? (4 * i + r) % 8 : 0;
        for (int i : reels)
            for (int r = 0; r < kRows[i]; ++r) w[i][r] = s;
    }
    // Strict: each visible cell must carry the mark and show the wild as well. reel_marked below
    // is the loose counterpart, true from a single mark, so the two together expose a reel that
    // was turned only in part.
    bool reel_wild(int i) const {
        for (int r = 0; r < kRows[i]; ++r)
            if (!cbox->wild_str[i][r].stat || cbox->reeldim[i][r] != R_0W) return false;
        return true;
    }
    bool reel_marked(int i) const {
        for (int r = 0; r < kRows[i]; ++r)
            if (cbox->wild_str[i][r].stat) return true;
        return false;
    }

    OpenCbox* open = nullptr;
    t08_event1* event = nullptr;
};

TEST_F(T08Game, AZoneOnTheWildSymbolOrAWildTurnsItsReelWild) {
    struct Case {
        const char* name;
        std::initializer_list<int> reels;
        int face;  // -1: the reels' own mixed faces
    };
    const Case cases[] = {
        {"zones on wilds", {0, 1, 2, 3, 4}, R_0W},
        {"zones on bonus symbols", {1, 2, 3}, R_0B},
        {"zones on mixed faces", {}, -1},
    };
    for (const Case& c : cases)
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(std::string(c.name) + " seed " + std::to_string(seed));
            engine::Random::seed(seed);
            Window w{};
            lay(w, c.reels, c.face);
            EXPECT_TRUE(open->zones_on(w));
            // The wild symbol and the zone rows are drawn inside the zone step, so they are read
            // after it. The range 0 to 7 is the same as that of the mixed faces, so a zone can hit
            // there too.
            const int k = open->wild_symbol();
            ASSERT_GE(k, 0);
            ASSERT_LE(k, 7);
            bool any = false;
            for (int i = 0; i < 5; ++i) {
                const bool zone = i >= 1 && i <= 3;
                const int z = open->zone_rows()[size_t(i)];
                // The rule is worked out again from w, the window as laid, since reeldim may
                // already be wild. With symbol 5 and the zone of reel 1 on row 1, the cell shows 4
                // + 1 = 5 and the reel turns. Reels 0 and 4 have no zone and stay unmarked even
                // when full of wilds.
                const bool hit = zone && (w[i][z] == k || w[i][z] == R_0W);
                EXPECT_EQ(reel_marked(i), hit) << "reel " << i;
                if (hit) {
                    EXPECT_TRUE(reel_wild(i));
                    // act singles out the zone's own cell among the marked cells of its reel.
                    EXPECT_TRUE(cbox->wild_str[i][z].act);
                }
                any = any || hit;
            }
            EXPECT_EQ(cbox->cbox.event1sw, any);
            EXPECT_EQ(cbox->cbox.event1kind, any ? T08EVENT::REEL_WILD : -1);
            // A window of wilds must hit with any draw, and bonus symbols never do, as they are
            // neither wild nor among the symbols 0 to 7. Mixed faces may go either way, so nothing
            // fixed is asked of them.
            if (c.face == R_0W) {
                EXPECT_TRUE(any);
            }
            if (c.face == R_0B) {
                EXPECT_FALSE(any);
            }
        }
}

TEST_F(T08Game, AHitWithThreeBonusSymbolsAsDrawnIsRefused) {
    Window w{};
    lay(w, {1, 2, 3}, R_0W);
    // One bonus symbol on each zone reel, the rest wild. A zone misses only if it lies on the
    // bonus cell, so a try passes only with the zones on rows 0, 3 and 1; any hit must be refused
    // because of the three symbols as drawn.
    w[1][0] = w[2][3] = w[3][1] = R_0B;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Random::seed(seed);
        const bool goes_on = open->zones_on(w);
        EXPECT_EQ(goes_on, !cbox->cbox.event1sw) << "seed " << seed;
    }
}

TEST_F(T08Game, InFreeSpinsTheMiddleZoneSpreadsOrTurnsItsSymbolWild) {
    // Both the session flag and the builder's free zones are switched before the zone step; from
    // here on the middle zone alone decides.
    pub_static::playstr.freespinsw = true;
    open->SetFreeZones(true);
    // On a wild: reels {2, 3}, {1, 2} or {1, 2, 3}, about a third each.
    int spreads[3] = {};
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        engine::Random::seed(seed);
        Window w{};
        lay(w, {2}, R_0W);
        ASSERT_TRUE(open->zones_on(w));
        ASSERT_EQ(cbox->cbox.event1kind, T08EVENT::ZONE_SPREAD);
        EXPECT_FALSE(reel_marked(0));
        EXPECT_FALSE(reel_marked(4));
        EXPECT_TRUE(reel_wild(2));
        const bool one = reel_wild(1), three = reel_wild(3);
        ASSERT_TRUE(one || three);
        // Index 2 counts a spread to both sides, 1 a spread to reel 1 and 0 a spread to reel 3.
        // With 300 seeds about 100 fall to each, and the bounds below leave 30 either way.
        ++spreads[one && three ? 2 : one ? 1 : 0];
    }
    for (int n : spreads) {
        EXPECT_GT(n, 70);
        EXPECT_LT(n, 130);
    }
    // On the wild symbol: every cell of it wild, on every reel.
    int symbol_hits = 0;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        engine::Random::seed(seed);
        Window w{};
        lay(w, {}, -1);
        // Reel 2 is filled with 5, so the zone lies on a 5 whatever its row, and the hit depends
        // on the drawn wild symbol alone. The faces laid before already hold a 5 on reels 1 and 3,
        // so with the two added next each reel has one to turn.
        for (int r = 0; r < 4; ++r) w[2][r] = 5;
        w[0][1] = w[4][2] = 5;
        ASSERT_TRUE(open->zones_on(w));
        if (open->wild_symbol() != 5) {
            EXPECT_FALSE(cbox->cbox.event1sw);
            continue;
        }
        ++symbol_hits;
        EXPECT_EQ(cbox->cbox.event1kind, T08EVENT::SYMBOL_WILD);
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < kRows[i]; ++r) EXPECT_EQ(cbox->wild_str[i][r].stat, w[i][r] == 5);
    }
    EXPECT_GT(symbol_hits, 0);
    // With a bank of 100 or more one build in two demands a hit and then
    // refuses a try without one; below 100 none does.
    Window plain{};
    // A middle reel of bonus symbols can't be hit, so each try here goes without one and the
    // answer depends on the demand alone.
    lay(plain, {2}, R_0B);
    for (int bank : {100, 99}) {
        int demands = 0;
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            engine::Random::seed(seed);
            // The bank is set before decide, which draws the demand, and the zone step comes last
            // because it acts on that demand. 100 and 99 stand on the two sides of the limit; at
            // 100 about 20 of 40 builds should demand a hit.
            pub_static::freestr.jumsu = bank;
            open->decide();
            demands += open->zone_demand();
            EXPECT_EQ(open->zones_on(plain), !open->zone_demand());
        }
        if (bank == 100) {
            EXPECT_GT(demands, 8);
            EXPECT_LT(demands, 32);
        } else {
            EXPECT_EQ(demands, 0);
        }
    }
}

TEST_F(T08Game, OneZoneSoundAndTheAcceptedSymbolPerSpin) {
    // (No award below C(120): one spin each.)
    for (int amount : {0, 50, convert(100)}) {
        SCOPED_TRACE(amount);
        const int before = plays("40ev_zone_move_snd");
        press_spin(amount);
        ASSERT_GT(run_until([&] { return ready(); }, 5000), 0);
        EXPECT_EQ(plays("40ev_zone_move_snd") - before, 1);
        auto* shown = event->ev_view_symbol_spt.get();
        ASSERT_NE(shown, nullptr);
        // A build may take several tries, each with its own draw. The display must show the symbol
        // the builder ended with, not one from a refused try.
        EXPECT_EQ(shown->sprite, main->PB_DEF->SymbolSprite(open->wild_symbol(), 0));
        for (int i = 1; i <= 3; ++i) {
            const float row = float(open->zone_rows()[size_t(i)]);
            // Rows are 0.795 apart with row 0 at 0.795, so row 1 lies at 0 and row 2 at -0.795.
            EXPECT_FLOAT_EQ(event->EventStr.target_pos[size_t(i)].y, 0.795f - 0.795f * row);
            EXPECT_EQ(event->ev_wild_zone_spt[size_t(i)]->object().transform().local_position(),
                      event->EventStr.target_pos[size_t(i)])
                << "the marker has glided onto its row";
        }
    }
}

TEST_F(T08Game, ReelFourFollowsReelThreeAndIsNeverMarked) {
    struct Case {
        std::initializer_list<int> bonus;
        std::array<int, 5> extra;
        std::array<bool, 5> marked;
    };
    const Case cases[] = {
        {{1, 2}, {0, 0, 0, 120, 120}, {false, true, true, false, false}},
        {{1, 3}, {0, 0, 0, 0, 0}, {false, true, false, false, false}},
        {{1, 2, 3}, {0, 0, 0, 120, 120}, {false, true, true, true, false}},
        {{2, 3, 4}, {0, 0, 0, 0, 0}, {false, false, false, false, false}},
        {{0, 1, 4}, {0, 0, 120, 240, 240}, {true, true, false, false, false}},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 5; ++i) {
            // Delays and marks are put back for each case, since all cases share one scene and the
            // call below adds to the delays it finds.
            main->reelstr[size_t(i)].stopdly = 60 + 18 * i;
            main->free_stopact_sw[size_t(i)] = false;
            for (int r = 0; r < 4; ++r) cbox->reelattr[i][r] = cbox->reeldim[i][r] = 0;
        }
        // The drawn window counts, not the zones' rewrite.
        for (int i : c.bonus) {
            cbox->reelattr[i][0] = R_0B;
            cbox->reeldim[i][0] = R_0W;
        }
        main->SpinStartCheck2FreeSymbol();
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE("reel " + std::to_string(i));
            EXPECT_EQ(main->reelstr[size_t(i)].stopdly, 60 + 18 * i + c.extra[size_t(i)]);
            EXPECT_EQ(main->free_stopact_sw[size_t(i)], c.marked[size_t(i)]);
        }
        // Whatever the hold, reel 4 lands 18 frames after reel 3: at 132 after 114 without a hold,
        // at 252 after 234 with 120 added.
        EXPECT_EQ(main->reelstr[4].stopdly, main->reelstr[3].stopdly + 18);
    }
}

TEST_F(T08Game, TheHitParticleStandsOnItsRow) {
    struct Case {
        int reel, row;
        float y;
    };
    // The three-row reels start half a row lower, at 0.3975 instead of 0.795, and each row goes
    // down by 0.795. Row 2 of reel 4 thus lies at -1.1925 and row 3 of reel 3 at -1.59.
    const Case cases[] = {{0, 0, 0.3975f}, {4, 2, 0.3975f - 1.59f}, {1, 0, 0.795f}, {3, 3, 0.795f - 2.385f}};
    for (const Case& c : cases) {
        event->EventWildZonePtcPlay(c.reel, c.row, 0);
        EXPECT_NEAR(event->ev_wildzone_ptc[size_t(c.reel)]->object().transform().local_position().y, c.y, 1e-5f)
            << "reel " << c.reel << " row " << c.row;
    }
}

TEST_F(T08Game, EachZoneShowEndsWithTheReelsShowingTheComposedWindow) {
    // A spin lands a window; then each show runs on marks laid over it.
    press_spin(0);
    ASSERT_GT(run_until([&] { return ready(); }, 5000), 0);
    struct Case {
        const char* name;
        int kind;
        std::vector<std::pair<int, int>> cells;  // marked (reel, row); the first is the zone cell
        int frames;                              // -1: not checked
    };
    const Case cases[] = {
        {"reel wild on reels 1 and 3", T08EVENT::REEL_WILD,
         {{1, 2}, {1, 0}, {1, 1}, {1, 3}, {3, 0}, {3, 1}, {3, 2}, {3, 3}}, -1},
        {"spread over reels 1-3", T08EVENT::ZONE_SPREAD,
         {{2, 1}, {2, 0}, {2, 2}, {2, 3}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {3, 0}, {3, 1}, {3, 2}, {3, 3}}, -1},
        {"symbol wild of four cells", T08EVENT::SYMBOL_WILD, {{2, 0}, {0, 1}, {3, 3}, {4, 2}},
         120 + 20 * (4 + 1) + 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window landed{};
        // The starting window is read off the reels themselves, so before the show the builder's
        // window and the display differ only in the cells marked below.
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < kRows[i]; ++r) landed[i][r] = games::shown_kind(*main->PB_DEF->PB_SYM_SPINF, main->G_DEF->view_symbolsu[size_t(i)], i, r);
        auto& b = *cbox;
        std::memcpy(b.reeldim, landed, sizeof landed);
        // Marks of the spin or of the case before would otherwise be shown along with those of
        // this case.
        for (auto& reel : b.wild_str)
            for (auto& cell : reel) cell = WILD_STR{false, false, -1, 0};
        for (auto [i, r] : c.cells) {
            b.wild_str[i][r].stat = true;
            b.reeldim[i][r] = R_0W;
        }
        b.wild_str[c.cells[0].first][c.cells[0].second].act = true;
        // In this case two zones hit, so reel 3 needs a zone cell of its own; the line above sets
        // just the one on reel 1.
        if (c.kind == T08EVENT::REEL_WILD) b.wild_str[3][1].act = true;
        b.cbox.event1kind = c.kind;
        // Called once marks, window and kind are in place, as the show is prepared from them.
        event->SetEvent();
        int frames = 0;
        bool done = false;
        // The limit turns a show that never reports its end into a failed assertion instead of an
        // endless loop.
        while (!done && frames < 3000) {
            done = event->EventAction();
            ++frames;
            rt.run_frame();
        }
        ASSERT_TRUE(done);
        if (c.frames >= 0) {
            EXPECT_EQ(frames, c.frames);
        }
        // The show has to leave each visible cell as reeldim has it: wild where marked, the landed
        // symbol elsewhere.
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < kRows[i]; ++r)
                EXPECT_EQ(games::shown_kind(*main->PB_DEF->PB_SYM_SPINF, main->G_DEF->view_symbolsu[size_t(i)], i, r),
                          b.reeldim[i][r])
                    << "reel " << i << " row " << r;
        // All four rows are checked here, even on the outer reels, so no animation object may be
        // left switched on over the reels.
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 4; ++r) EXPECT_FALSE(event->EV_SYMBOL_ANI[size_t(i)][size_t(r)]->object().active_self());
    }
    cbox->cbox.event1kind = 0;
    EXPECT_TRUE(event->EventAction()) << "a kind without a show ends at once";
}

TEST_F(T08Game, TheSpinRoadPaysTheServerAndEveryAwardIsSevenFreeSpins) {
    const int amounts[] = {0, 50, convert(150), convert(600), convert(1200), convert(1600), convert(2400), convert(6000)};
    RoadTally tally;
    engine::Random::seed(1);
    check_spin_roads(amounts, 3, [](uint64_t seed) { engine::Random::seed(seed); }, tally);
    EXPECT_GT(tally.features, 0) << "the road has crossed a free-spin feature";
    int hits = 0;
    for (const nlohmann::json& rec : main->spin_records()) {
        hits += rec["event_kind"].get<int>() > 0;
        // Zero means the spin awarded nothing; any award, whatever the amount, must be of exactly
        // 7.
        const int awarded = rec["free_awarded"].get<int>();
        if (awarded > 0) {
            EXPECT_EQ(awarded, 7);
        }
    }
    EXPECT_GT(hits, 0) << "the road has crossed a zone hit";
}

}  // namespace
