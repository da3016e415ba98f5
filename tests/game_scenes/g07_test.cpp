// Game g07 in its scene in strict mode: the car's boxes on the chosen reels
// only, the balloon's box on its centre cell, the reel-stop sound of every
// uncovered reel, every mystery symbol changing after the stop, and the spin
// road over many seeds and amounts.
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
#include "tests/games/g07_faces.h"
#include "tests/game_scenes/game_scene.h"

namespace {

using games::R_0B;
using games::R_0W;
using gametest::EB;
using gametest::mystery;
using gametest::QB;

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
