// Game g07 in strict mode: the trigger by a 13 on reel 0, the car's and the
// balloon's rewrites, every mystery symbol becoming the drawn change symbol
// on a window that scores the line win, the car's boxes on the chosen reels
// only, the balloon's box on its centre cell, the reel-stop sound of every
// uncovered reel, and a spin-road property over many seeds and amounts.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "engine/components.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/testing.h"
#include "engine/trace.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/common/line_scorer.h"
#include "games/g07/g07_cbox.h"
#include "games/g07/g07_def.h"
#include "games/g07/g07_event1.h"
#include "games/g07/g07_main.h"
#include "games/g07/g07_yego.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/games/game_scene.h"
#include "tests/games/play_state.h"

namespace {

using games::R_0B;
using games::R_0W;
constexpr int QB = g07_def::R_QB;
constexpr int EB = g07_def::R_EB;

bool mystery(int k) { return k == QB || k == EB; }

// The builder with its per-try step reachable.
class Builder : public g07_cbox {
public:
    using g07_cbox::Cbox_TryEvent;
};

class G07Builder : public ::testing::Test {
protected:
    void SetUp() override { games::testing::reset_play_state(30); }
    void TearDown() override { pub_static::reset_run(); }

    void build(int amount) {
        games::clear_spin_decisions(b.cbox);
        pub_static::stgs.iPlayWin = amount;
        b.Cbox();
    }

    // One try's event step on a window with a 13 on reel 0 at `row` (or
    // none with row -1), the rest of the window free of mystery symbols.
    void try_on(int row, int target) {
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 3; ++r) b.reeldim[i][r] = (i + r) % 10;
        if (row >= 0) b.reeldim[0][row] = EB;
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 3; ++r) b.reelattr[i][r] = b.reeldim[i][r];
        b.cbox.GetJumsu = target;
        b.CbStr.next_sw = true;
        b.Cbox_TryEvent();
    }

    // The accepted window as the stops, the event's marks and the change
    // symbol give it, built again from reelattr and wild_str.
    std::array<std::array<int, 3>, 5> expected_final() const {
        std::array<std::array<int, 3>, 5> w{};
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 3; ++r) w[size_t(i)][size_t(r)] = b.reelattr[i][r];
        if (b.cbox.event1sw && b.cbox.event1kind == G07EVENT::CAR) {
            for (int i = 1; i < 5; ++i)
                if (b.wild_str[i][0].reelkind == QB) w[size_t(i)] = {QB, QB, QB};
        } else if (b.cbox.event1sw) {
            for (int i = 0; i < 5; ++i)
                for (int r = 0; r < 3; ++r)
                    if (b.wild_str[i][r].stat && !(b.wild_str[i][r].reelkind == g07_cbox::kBalloonCentre &&
                                                   b.reelattr[i][r] == EB))
                        w[size_t(i)][size_t(r)] = QB;
        }
        for (auto& reel : w)
            for (int& k : reel)
                if (mystery(k)) k = b.cbox.changedsymbol;
        return w;
    }

    Builder b;
    engine::testing::StrictScope strict;
};

// A 13 on reel 0 with target 0 gives an event one try in three and rejects
// the others; with a target or on an award it always gives one; without a
// 13 there is none and the try stands.
TEST_F(G07Builder, TheTriggerNeedsAThirteenOnReelZeroAndTakesOneInThreeAtTargetZero) {
    engine::Random::seed(3);
    struct Case {
        int row, target;
        bool award;
        int min_events, max_events;  // of 3000 tries
        bool rejects_the_rest;
    };
    for (const Case& c : {Case{1, 0, false, 880, 1120, true}, Case{0, 0, false, 880, 1120, true},
                          Case{2, 150, false, 3000, 3000, false}, Case{1, 0, true, 3000, 3000, false},
                          Case{-1, 0, false, 0, 0, false}, Case{-1, 500, false, 0, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " target " << c.target << " award " << c.award);
        b.cbox.freespin = c.award;
        int events = 0, rejected = 0;
        for (int n = 0; n < 3000; ++n) {
            try_on(c.row, c.target);
            if (b.cbox.event1sw) {
                ++events;
                EXPECT_TRUE(b.cbox.event1kind == G07EVENT::CAR || b.cbox.event1kind == G07EVENT::BALLOON);
                // An event never goes with an award.
                EXPECT_EQ(b.CbStr.next_sw, !c.award);
            } else {
                EXPECT_EQ(b.cbox.event1kind, G07EVENT::NONE);
                rejected += !b.CbStr.next_sw;
            }
        }
        EXPECT_GE(events, c.min_events);
        EXPECT_LE(events, c.max_events);
        EXPECT_EQ(rejected, c.rejects_the_rest ? 3000 - events : 0);
    }
}

// The car strikes one to four distinct reels of 1-4 (all three rows), the
// balloon a cell and its neighbours inside the window (4, 6 or 9 cells);
// every mystery symbol then shows the change symbol, drawn from 0-9 (the
// wild in free spins), and nothing else changes.
TEST_F(G07Builder, EventsRewriteTheirCellsAndEveryMysterySymbolTakesTheChangeSymbol) {
    engine::Random::seed(11);
    for (bool free : {false, true}) {
        pub_static::playstr.freespinsw = free;
        std::set<int> car_counts, balloon_sizes, symbols;
        for (int n = 0; n < 600; ++n) {
            try_on(n % 3, 200);
            ASSERT_TRUE(b.cbox.event1sw);
            std::set<std::pair<int, int>> marked;
            for (int i = 0; i < 5; ++i)
                for (int r = 0; r < 3; ++r)
                    if (b.wild_str[i][r].stat) marked.insert({i, r});
            if (b.cbox.event1kind == G07EVENT::CAR) {
                for (auto [i, r] : marked) {
                    EXPECT_TRUE(i >= 1 && r == 0) << i << "," << r;
                    EXPECT_EQ(b.wild_str[i][0].reelkind, QB);
                }
                car_counts.insert(int(marked.size()));
            } else {
                std::pair<int, int> centre{-1, -1};
                for (auto [i, r] : marked)
                    if (b.wild_str[i][r].reelkind == g07_cbox::kBalloonCentre) centre = {i, r};
                ASSERT_NE(centre.first, -1);
                std::set<std::pair<int, int>> around;
                for (int i = centre.first - 1; i <= centre.first + 1; ++i)
                    for (int r = centre.second - 1; r <= centre.second + 1; ++r)
                        if (i >= 0 && i < 5 && r >= 0 && r < 3) around.insert({i, r});
                EXPECT_EQ(marked, around);
                balloon_sizes.insert(int(marked.size()));
            }
            symbols.insert(b.cbox.changedsymbol);
            EXPECT_TRUE(b.cbox.changeevsw);
            const auto want = expected_final();
            for (int i = 0; i < 5; ++i)
                for (int r = 0; r < 3; ++r) EXPECT_EQ(b.reeldim[i][r], want[size_t(i)][size_t(r)]);
        }
        EXPECT_EQ(car_counts, (std::set<int>{1, 2, 3, 4}));
        EXPECT_EQ(balloon_sizes, (std::set<int>{4, 6, 9}));
        const std::set<int> want = free ? std::set<int>{R_0W} : std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        EXPECT_EQ(symbols, want);
    }
}

// Accepted windows: no mystery symbol is left, the window is the stops with
// the event's cells and the change applied, it scores the line win, every
// mark belongs to the accepted event, and an award shows exactly three
// bonus symbols with no 13 on reel 0 and no event.
TEST_F(G07Builder, AcceptedWindowsAreChangedScoreTheLineWinAndCarryOnlyTheirOwnMarks) {
    const games::LineScorer scorer(*games::module_tables("g07"));
    int events = 0, awards = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        for (int amount : {0, 0, 15, 60, 150, 400, 900, 2000}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " amount " << amount);
            engine::Random::seed(seed * 100 + uint64_t(amount));
            pub_static::freestr.jumsu = 0;
            build(amount);
            int window[games::REEL_COUNT][games::MAX_ROWS] = {};
            const auto want = expected_final();
            for (int i = 0; i < 5; ++i)
                for (int r = 0; r < 3; ++r) {
                    EXPECT_FALSE(mystery(b.reeldim[i][r]));
                    EXPECT_EQ(b.reeldim[i][r], want[size_t(i)][size_t(r)]);
                    window[i][r] = b.reeldim[i][r];
                    if (!b.cbox.event1sw) {
                        EXPECT_EQ(b.wild_str[i][r].reelkind, -1) << "no mark without an event";
                    }
                }
            EXPECT_EQ(pub_static::ConvertJumsu(scorer.score_window(window).raw), b.cbox.GetJumsu);
            EXPECT_EQ(b.cbox.yegonum, b.cbox.event1sw ? 1 : 0);
            const bool shows_13 = b.reelattr[0][0] == EB || b.reelattr[0][1] == EB || b.reelattr[0][2] == EB;
            if (b.cbox.freespin) {
                ++awards;
                EXPECT_FALSE(b.cbox.event1sw);
                EXPECT_FALSE(shows_13);
                EXPECT_EQ(b.cbox.freesu, 3);
                EXPECT_EQ(games::count_bonus(b.reeldim, 3), 3);
                EXPECT_EQ(b.cbox.GetJumsu + b.cbox.AddJumsu + pub_static::freestr.jumsu, amount);
            } else {
                EXPECT_EQ(b.cbox.GetJumsu + b.cbox.AddJumsu, amount);
                EXPECT_EQ(b.cbox.event1sw, shows_13) << "a 13 on reel 0 always brings the event";
                events += b.cbox.event1sw;
                if (b.cbox.event1sw) {
                    EXPECT_LT(games::count_bonus(b.reelattr, 3), 3);
                }
                if (amount == 0) {
                    EXPECT_EQ(b.cbox.GetJumsu, 0);
                }
            }
        }
    }
    EXPECT_GT(events, 20);
    EXPECT_GT(awards, 5);
}

// A negative amount from the server is taken as 0: the spin pays nothing
// and the search ends.
TEST_F(G07Builder, ANegativeAmountPaysNothing) {
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        engine::Random::seed(seed);
        build(-50);
        EXPECT_EQ(b.spin_amount(), 0);
        EXPECT_EQ(b.cbox.GetJumsu + b.cbox.AddJumsu, 0);
        EXPECT_FALSE(b.cbox.freespin);
        EXPECT_EQ(pub_static::playstr.jumsu + pub_static::playstr.addjumsu, 0);
    }
}

// During free spins an event always pays from the bank: on an ordinary
// spin with an empty bank no window with an event is taken.
TEST_F(G07Builder, AFreeSpinEventPaysFromTheBankAndNeverStandsOnAnEmptyOne) {
    auto& fs = pub_static::freestr;
    pub_static::playstr.freespinsw = true;
    int events = 0;
    for (uint64_t seed = 1; seed <= 80; ++seed) {
        engine::Random::seed(seed);
        for (int bank : {0, 400}) {
            fs.su = 5;
            fs.big_point = 3;
            fs.jumsu = bank;
            build(0);
            if (b.cbox.freespin) continue;
            EXPECT_EQ(b.cbox.changedsymbol, R_0W);
            if (!b.cbox.event1sw) continue;
            ++events;
            EXPECT_NE(bank, 0) << "an event on an empty bank";
            EXPECT_GE(b.cbox.GetJumsu, 1);
            EXPECT_EQ(b.cbox.GetJumsu + fs.jumsu, bank) << "taken out of the bank";
        }
    }
    EXPECT_GT(events, 3);
}

// ---------------------------------------------------------------- scene ----

class G07Scene : public gametest::GameScene<g07_main, g07_cbox> {
protected:
    G07Scene() : GameScene("G07_QuarnZib") {}
    void SetUp() override { open(1); }

    void open(uint64_t seed) {
        ASSERT_NO_FATAL_FAILURE(open_seeded(seed, yego, event));
    }

    // Presses spin for `amount` and runs until ready outside free spins; the
    // road of states it took.
    std::vector<gametest::Leg> spin(int amount, const std::function<void()>& each = {}, int limit = 40000) {
        return spin_road(amount, limit, [&] { if (each) each(); }, false);
    }

    int shown(int i, int r) const {
        PUB_Symbol_Spin& sym = *main->PB_DEF->PB_SYM_SPINF;
        for (int j = 0; j < 5; ++j)
            if (sym.GetSymbolDimLoc(i, j, 5) == r) return sym.GetSymbolKind(i, j);
        return -1;
    }
    engine::AudioSource& sound(int slot) const { return *main->PB_DEF->PB_SNDF->snd_list[size_t(slot)]; }

    // Spins 300 over seeds from `first_seed` until a spin carries the event `kind`;
    // `on_built` runs on the spin's first frame after the build, `each` after
    // every frame of that spin. False when no seed gave one.
    bool event_spin(int kind, uint64_t first_seed, const std::function<void()>& on_built,
                    const std::function<void()>& each) {
        for (uint64_t seed = first_seed; seed < first_seed + 60; ++seed) {
            open(seed);
            for (int k = 0; k < 6; ++k) {
                bool built = false, wanted = false;
                spin(300, [&] {
                    if (!built && state() == GSEQ::REEL_SPIN) {
                        built = true;
                        wanted = cbox->cbox.event1sw && cbox->cbox.event1kind == kind;
                        if (wanted) on_built();
                    }
                    if (wanted) each();
                });
                if (wanted) return true;
            }
        }
        return false;
    }

    g07_yego* yego = nullptr;
    g07_event1* event = nullptr;
};

// The preview lands reel 0 alone on its 13 (marked with its sound) and
// brings the car in where the 13 stands; the car passes every reel of 1-4
// and drops a box only on the chosen ones, which spin on and land showing
// 12s; the others land on their strip faces.
TEST_F(G07Scene, TheCarDropsBoxesOnlyOnTheChosenReels) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        std::array<bool, 5> chosen{};
        int drops = 0, misses = 0;
        std::array<std::array<int, 3>, 5> stops{};
        int downs_before = 0, miss_before = 0, marks_before = 0, row13 = -1;
        bool reel0_alone = false;
        engine::ParticleSystem* miss = nullptr;
        ASSERT_TRUE(event_spin(
            G07EVENT::CAR, 1 + 100 * uint64_t(round),
            [&] {
                for (int i = 0; i < 5; ++i) {
                    chosen[size_t(i)] = cbox->wild_str[i][0].stat;
                    for (int r = 0; r < 3; ++r) stops[size_t(i)][size_t(r)] = cbox->reelattr[i][r];
                }
                EXPECT_FALSE(chosen[0]);
                for (int r = 0; r < 3; ++r)
                    if (stops[0][size_t(r)] == EB) row13 = r;
                marks_before = sound(G07SND::EV_BOX_STOP_SND).play_count();
                miss = event->ev_quarnzib_miss_ptc.get();
                miss_before = miss ? miss->play_count() : 0;
                downs_before = sound(G07SND::EV_BOX_DOWN_SND).play_count();
            },
            [&] {
                const auto& reel = main->reelstr;
                if (!reel0_alone && reel[0].stat == 6) {
                    reel0_alone = true;
                    for (int i = 1; i < 5; ++i) EXPECT_EQ(reel[size_t(i)].stat, 3) << "reel " << i << " still spins";
                }
                if (state() == GSEQ::REEL_WILD_EVENT) {
                    for (int i = 0; i < 5; ++i)
                        for (int r = 0; r < 3; ++r)
                            EXPECT_EQ(shown(i, r), chosen[size_t(i)] ? QB : stops[size_t(i)][size_t(r)]) << i << "," << r;
                    for (int i = 0; i < 5; ++i)
                        EXPECT_EQ(event->GetCarEventReelKind(i), chosen[size_t(i)] ? QB : -1) << i;
                }
            }));
        ASSERT_NE(miss, nullptr);
        EXPECT_TRUE(reel0_alone);
        ASSERT_NE(row13, -1);
        EXPECT_EQ(sound(G07SND::EV_BOX_STOP_SND).play_count() - marks_before, 1) << "the 13 lands marked";
        EXPECT_NEAR(yego->ev_symbol_come_ptc->object().transform().local_position().y, 0.975f - 0.975f * float(row13),
                    1e-5f);
        for (bool c : chosen) drops += c;
        misses = miss->play_count() - miss_before;
        EXPECT_EQ(sound(G07SND::EV_BOX_DOWN_SND).play_count() - downs_before, drops);
        EXPECT_EQ(misses, 4 - drops) << "the car passes every reel it does not strike";
        EXPECT_FALSE(event->yego_car_obj->active_self()) << "the car has left";
        EXPECT_NEAR(event->yego_car_obj->transform().local_position().x, 6.03f, 1e-4f);
    }
}

// The balloon's box lands on the centre cell the builder chose; the struck
// cells show 12s over the reels and, after the stop, in the landed faces
// (a 13 stays a 13), before every one of them changes. A reel whose every
// cell it struck lands without its stop sound.
TEST_F(G07Scene, TheBalloonStrikesTheCentreCell) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        std::pair<int, int> centre{-1, -1};
        std::array<std::array<bool, 3>, 5> struck{};
        std::array<std::array<int, 3>, 5> stops{};
        bool landed_checked = false, box_checked = false;
        int stops_before = 0;
        ASSERT_TRUE(event_spin(
            G07EVENT::BALLOON, 1 + 100 * uint64_t(round),
            [&] {
                stops_before = sound(G07SND::REEL_STOP_SND).play_count();
                for (int i = 0; i < 5; ++i)
                    for (int r = 0; r < 3; ++r) {
                        struck[size_t(i)][size_t(r)] = cbox->wild_str[i][r].stat;
                        stops[size_t(i)][size_t(r)] = cbox->reelattr[i][r];
                        if (cbox->wild_str[i][r].reelkind == g07_cbox::kBalloonCentre) centre = {i, r};
                    }
            },
            [&] {
                // The frame the event symbols appear: they stand on the struck
                // cells that showed no 13, and the box on the centre.
                bool any = false;
                for (const auto& reel : event->ev_symbol_spt)
                    for (const auto& s : reel) any = any || s->object().active_self();
                if (any && !box_checked) {
                    box_checked = true;
                    for (int i = 0; i < 5; ++i)
                        for (int r = 0; r < 3; ++r)
                            EXPECT_EQ(event->ev_symbol_spt[size_t(i)][size_t(r)]->object().active_self(),
                                      struck[size_t(i)][size_t(r)] && stops[size_t(i)][size_t(r)] != EB)
                                << i << r;
                    const engine::Vec3 at = event->EV_QUARN_ZIB_ANI->object().transform().local_position();
                    const float y = event->change_ptc[size_t(centre.first)][size_t(centre.second)]
                                        ->object()
                                        .transform()
                                        .local_position()
                                        .y;
                    EXPECT_NEAR(at.x, float(centre.first) - 2.01f, 1e-4f);
                    EXPECT_NEAR(at.y, y, 1e-4f);
                }
                if (state() == GSEQ::REEL_CHANGE_EVENT && !landed_checked) {
                    landed_checked = true;
                    for (int i = 0; i < 5; ++i)
                        for (int r = 0; r < 3; ++r) {
                            const int s = stops[size_t(i)][size_t(r)];
                            EXPECT_EQ(shown(i, r), struck[size_t(i)][size_t(r)] && s != EB ? QB : s) << i << r;
                            EXPECT_FALSE(event->ev_symbol_spt[size_t(i)][size_t(r)]->object().active_self());
                        }
                }
            }));
        EXPECT_NE(centre.first, -1);
        int covered = 0;
        for (const auto& reel : struck) covered += reel[0] && reel[1] && reel[2];
        EXPECT_EQ(sound(G07SND::REEL_STOP_SND).play_count() - stops_before, 5 - covered);
        EXPECT_TRUE(box_checked);
        EXPECT_TRUE(landed_checked);
    }
}

// A spin without an event lands every reel with its stop sound, also when
// earlier event tries of its search were rejected (target 0 rejects most
// windows with a 13 on reel 0 or a line win under an event).
TEST_F(G07Scene, EveryUncoveredReelIsHeardStopping) {
    int plain = 0;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        open(seed);
        for (int k = 0; k < 8; ++k) {
            const int before = sound(G07SND::REEL_STOP_SND).play_count();
            bool built = false, had_event = false;
            spin(0, [&] {
                if (!built && state() == GSEQ::REEL_SPIN) {
                    built = true;
                    had_event = cbox->cbox.event1sw;
                }
            });
            if (had_event) continue;
            ++plain;
            EXPECT_EQ(sound(G07SND::REEL_STOP_SND).play_count() - before, 5) << "seed " << seed << " spin " << k;
        }
    }
    EXPECT_GT(plain, 40);
}

// After the stop every 12 and 13 on screen shows the drawn change symbol
// (0-9, the wild in free spins) and nothing else changes; state 17 is
// passed exactly by the spins whose landed window shows one or that carry
// an event, and every final window scores its line win.
TEST_F(G07Scene, EveryMysterySymbolBecomesTheChangeSymbolAfterTheStop) {
    const games::LineScorer scorer(*games::module_tables("g07"));
    using Window = std::array<std::array<int, 3>, 5>;
    auto screen = [&] {
        Window w{};
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 3; ++r) w[size_t(i)][size_t(r)] = shown(i, r);
        return w;
    };
    int passes = 0, expected_passes = 0;
    bool in17 = false, free = false;
    int symbol = -1;
    Window before{};
    auto each = [&] {
        if (state() == GSEQ::REEL_CHANGE_EVENT && !in17) {
            in17 = true;
            symbol = cbox->cbox.changedsymbol;
            free = pub_static::playstr.freespinsw;
            before = screen();
        } else if (state() != GSEQ::REEL_CHANGE_EVENT && in17) {
            in17 = false;
            ++passes;
            if (free) {
                EXPECT_EQ(symbol, R_0W);
            } else {
                EXPECT_TRUE(symbol >= 0 && symbol <= 9) << symbol;
            }
            const Window after = screen();
            for (int i = 0; i < 5; ++i)
                for (int r = 0; r < 3; ++r) {
                    const int was = before[size_t(i)][size_t(r)];
                    EXPECT_EQ(after[size_t(i)][size_t(r)], mystery(was) ? symbol : was) << i << "," << r;
                }
        }
    };
    for (int k = 0; k < 24; ++k) {
        const size_t first = main->spin_records().size();
        spin(k % 4 == 0 ? 0 : 150, each);
        const auto& recs = main->spin_records();
        for (size_t n = first; n < recs.size(); ++n) {
            const auto& rec = recs[n];
            bool any = rec["event_kind"].get<int>() > 0;
            int window[games::REEL_COUNT][games::MAX_ROWS] = {};
            for (int i = 0; i < 5; ++i)
                for (int r = 0; r < 3; ++r) {
                    any = any || mystery(rec["landed"][size_t(i)][size_t(r)].get<int>());
                    window[i][r] = rec["final"][size_t(i)][size_t(r)].get<int>();
                    EXPECT_FALSE(mystery(window[i][r]));
                }
            expected_passes += any;
            EXPECT_EQ(pub_static::ConvertJumsu(scorer.score_window(window).raw), rec["line_win"].get<int>());
        }
    }
    EXPECT_EQ(passes, expected_passes);
    EXPECT_GT(passes, 5);
}

// Over many seeds and amounts every spin returns to ready within its bound,
// each spin's line win and extra win make its amount and a free-spin
// feature pays out exactly its bank (the shared spin-road property); every
// spin's shown window scores its line win, events included, and nothing is
// sent in test mode.
TEST_F(G07Scene, EverySpinEndsInReadyAndPaysItsAmount) {
    const int amounts[] = {0, 5, 25, 150, 320, 700, 1100, 1600, 2400, 5000};
    const games::LineScorer scorer(*games::module_tables("g07"));
    engine::Trace::capture();
    RoadTally tally;
    check_spin_roads(amounts, 4, [this](uint64_t seed) { open(seed); }, tally);
    int events = 0;
    const auto recs = engine::Trace::records("spin");
    for (const auto& r : recs) {
        int window[games::REEL_COUNT][games::MAX_ROWS] = {};
        for (int i = 0; i < 5; ++i)
            for (int row = 0; row < 3; ++row) window[i][row] = r["final"][size_t(i)][size_t(row)].get<int>();
        EXPECT_EQ(pub_static::ConvertJumsu(scorer.score_window(window).raw), r["line_win"].get<int>());
        events += r["event_kind"].get<int>() > 0;
    }
    EXPECT_EQ(recs.size(), size_t(tally.checked));
    EXPECT_GT(tally.features, 0);
    EXPECT_GT(events, 0);
    EXPECT_TRUE(engine::Trace::records("frame_sent").empty());
    engine::Trace::close();
}

}  // namespace
