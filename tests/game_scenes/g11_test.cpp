// Game g11 in strict mode: the event kind drawn on every try from its two
// tables, the big meteor (only above 1199, at least three new wilds), the
// pushes that bring a whole wild stack into the window, the preview's icon,
// the free-spin acceptance of the big meteor, and the spin road over many
// seeds and amounts (back to ready within a bound, every amount paid, every
// feature paying its bank).
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/random.h"
#include "engine/testing.h"
#include "framework/pub_symbol_spin.h"
#include "games/common/line_scorer.h"
#include "games/g11/g11_cbox.h"
#include "games/g11/g11_def.h"
#include "games/g11/g11_event1.h"
#include "games/g11/g11_main.h"
#include "games/g11/g11_yego.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/games/game_scene.h"

namespace {

using games::R_0B;
using games::R_0W;
constexpr int kRows = 4;

// The builder on its own, with its per-try event step and acceptance rule
// reachable.
class Builder : public g11_cbox {
public:
    using g11_cbox::Cbox_Accept;
    using g11_cbox::Cbox_TryEvent;
};

class G11Builder : public ::testing::Test {
protected:
    void SetUp() override {
        pub_static::reset_run();
        pub_static::playstr.gamelevel = 1;
        pub_static::playstr.gamebet = 40;
        pub_static::playstr.line_par_bet = 1;
        pub_static::GAME_TEST_MODE = true;
        b.use_test_jumsu = true;
    }
    void TearDown() override { pub_static::GAME_TEST_MODE = false; }

    // One spin's build, its decisions cleared first as a spin start does.
    void build(int amount) {
        games::clear_spin_decisions(b.cbox);
        pub_static::playstr.jumsu = pub_static::playstr.addjumsu = 0;
        b.test_jumsu = amount;
        b.Cbox();
    }
    // A window where a push of every kind finds a reel: reel 0 shows the
    // bottom of a stack at its top, reel 1 the top of one at its bottom.
    void pushable_window() {
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < kRows; ++r) b.reeldim[i][r] = b.reelattr[i][r] = i + r;
        b.reeldim[0][0] = b.reelattr[0][0] = R_0W;
        b.reeldim[1][3] = b.reelattr[1][3] = R_0W;
        b.reeldim[1][2] = b.reelattr[1][2] = R_0W;
    }

    Builder b;
    engine::testing::StrictScope strict;
};

// Each try draws its kind from the game's table; kind 4 needs an amount
// above 1199 and otherwise becomes no event (base game) or a push (free spins).
TEST_F(G11Builder, KindTablesForBaseAndFreeSpins) {
    struct Case {
        bool free;
        int amount;
        std::map<int, double> share;  // kind -> expected share of the draws
    };
    const Case cases[] = {
        {false, 2000, {{0, 0.4}, {1, 0.2}, {2, 0.2}, {3, 0.1}, {4, 0.1}}},
        {false, 1199, {{0, 0.5}, {1, 0.2}, {2, 0.2}, {3, 0.1}, {4, 0.0}}},
        {false, 1200, {{0, 0.4}, {1, 0.2}, {2, 0.2}, {3, 0.1}, {4, 0.1}}},
        {true, 2000, {{0, 0.0}, {1, 0.3}, {2, 0.3}, {3, 0.2}, {4, 0.2}}},
        // A drawn 4 becomes a push of kind 1, 2 or 3, each a third of it.
        {true, 0, {{0, 0.0}, {1, 0.3 + 0.2 / 3}, {2, 0.3 + 0.2 / 3}, {3, 0.2 + 0.2 / 3}, {4, 0.0}}},
    };
    engine::Random::seed(7);
    constexpr int kDraws = 20000;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.free ? "free " : "base ") << c.amount);
        pub_static::playstr.freespinsw = c.free;
        b.cbox.GetJumsu = c.amount;
        std::map<int, int> seen;
        for (int n = 0; n < kDraws; ++n) {
            pushable_window();
            b.CbStr.next_sw = true;
            b.Cbox_TryEvent();
            ++seen[b.cbox.event1kind];
            EXPECT_EQ(b.cbox.event1sw, b.cbox.event1kind != 0) << "every kind finds its reel here";
        }
        for (const auto& [kind, share] : c.share) {
            SCOPED_TRACE(kind);
            EXPECT_NEAR(double(seen[kind]) / kDraws, share, 0.015);
        }
    }
}

// The pushes rewrite the reels that meet their kind's condition, with the
// direction and the steps the show needs; other reels stay as they were.
TEST_F(G11Builder, PushesTakeTheReelsOfTheirKind) {
    struct Case {
        int kind;
        bool reel0, reel1;  // pushed
    };
    pub_static::playstr.freespinsw = false;
    b.cbox.GetJumsu = 500;
    for (const Case& c : {Case{1, true, false}, Case{2, false, true}, Case{3, true, true}}) {
        SCOPED_TRACE(c.kind);
        // Draw until the table gives the wanted kind.
        for (int n = 0; n < 1000; ++n) {
            pushable_window();
            b.Cbox_TryEvent();
            if (b.cbox.event1kind == c.kind) break;
        }
        ASSERT_EQ(b.cbox.event1kind, c.kind);
        ASSERT_TRUE(b.cbox.event1sw);
        EXPECT_EQ(b.wild_str[0][0].stat, c.reel0);
        EXPECT_EQ(b.wild_str[1][0].stat, c.reel1);
        if (c.reel0) {
            EXPECT_EQ(b.wild_str[0][0].group, g11_cbox::kPushDown);
            EXPECT_EQ(b.wild_str[0][0].reelkind, 3) << "one wild shown: three steps";
        }
        if (c.reel1) {
            EXPECT_EQ(b.wild_str[1][0].group, g11_cbox::kPushUp);
            EXPECT_EQ(b.wild_str[1][0].reelkind, 2);
        }
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < kRows; ++r) {
                const bool pushed = (i == 0 && c.reel0) || (i == 1 && c.reel1);
                EXPECT_EQ(b.reeldim[i][r], pushed ? R_0W : b.reelattr[i][r]);
            }
    }
    // A reel already all wild, or without a wild at either edge, is never pushed.
    pushable_window();
    b.reeldim[0][3] = b.reelattr[0][3] = R_0W;
    b.reeldim[1][3] = b.reelattr[1][3] = 7;
    b.reeldim[1][2] = b.reelattr[1][2] = 7;
    for (int n = 0; n < 200; ++n) {
        b.Cbox_TryEvent();
        EXPECT_TRUE(!b.cbox.event1sw || b.cbox.event1kind == 4);
    }
}

// The big meteor comes only above 1199 points and turns at least three
// cells wild that were not; nothing else of the window changes.
TEST_F(G11Builder, BigMeteorMakesAtLeastThreeNewWildsOnlyAbove1199) {
    int meteors = 0;
    for (uint64_t seed = 1; seed <= 400 && meteors < 25; ++seed) {
        engine::Random::seed(seed);
        const int amount = seed % 2 ? 1199 : 1200 + int(seed % 7) * 400;
        build(amount);
        if (!b.cbox.event1sw || b.cbox.event1kind != 4) continue;
        SCOPED_TRACE(testing::Message() << "seed " << seed << " amount " << amount);
        ASSERT_GT(amount, 1199);
        ++meteors;
        int made = 0;
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < kRows; ++r) {
                const WILD_STR& c = b.wild_str[i][r];
                if (!c.stat) {
                    EXPECT_EQ(b.reeldim[i][r], b.reelattr[i][r]);
                    continue;
                }
                ++made;
                EXPECT_EQ(c.reelkind, R_0W);
                EXPECT_EQ(b.reeldim[i][r], R_0W);
                EXPECT_NE(b.reelattr[i][r], R_0W) << "only new wilds are marked";
            }
        EXPECT_GE(made, 3);
        EXPECT_LE(made, 15);
    }
    EXPECT_GE(meteors, 10);
}

// In free spins the big meteor pays any line win up to the amount; on the
// big-point spin the rest goes back to the bank, on the last spin it is the
// extra win (without the extra win only the whole amount on the lines).
TEST_F(G11Builder, BigMeteorInFreeSpinsPaysUpToTheAmount) {
    auto& fs = pub_static::freestr;
    pub_static::playstr.freespinsw = true;
    b.cbox.event1sw = true;
    b.cbox.event1kind = 4;
    fs.big_point = 3;
    struct Case {
        int su;
        bool addwin;
        int linewin;
        bool accepted;
        int bank_after, extra;
    };
    const int T = 2000;
    for (const Case& c : {Case{3, true, 300, true, 1700, 0}, Case{3, true, 2000, true, 0, 0},
                          Case{3, true, 0, false, 0, 0}, Case{3, true, 2005, false, 0, 0},
                          Case{1, true, 300, true, 0, 1700}, Case{1, false, 300, false, 0, 0},
                          Case{1, false, 2000, true, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "su " << c.su << " addwin " << c.addwin << " h " << c.linewin);
        fs.su = c.su;
        fs.jumsu = 0;
        pub_static::ADDWIN_USE = c.addwin;
        b.cbox.GetJumsu = T;
        b.cbox.AddJumsu = 0;
        EXPECT_EQ(b.Cbox_Accept(T, c.linewin), c.accepted);
        if (!c.accepted) continue;
        EXPECT_EQ(b.cbox.GetJumsu, c.linewin);
        EXPECT_EQ(fs.jumsu, c.bank_after);
        EXPECT_EQ(b.cbox.AddJumsu, c.extra);
    }
    pub_static::ADDWIN_USE = true;
}

// Every wild of the strip belongs to a run of exactly four, numbered 0-3
// from its lowest position, and no run crosses from position 99 to 0.
TEST(G11Strips, WildRunsOfFourAreNumberedAsStackPieces) {
    const games::StripTable& strip = *games::module_tables("g11")->D_REEL;
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(strip[i][99] == R_0W && strip[i][0] == R_0W);
        int runs = 0;
        for (size_t p = 0; p < 100; ++p) {
            if (strip[i][p] != R_0W) {
                EXPECT_EQ(G11_REEL_ANI[i][p], 0);
                continue;
            }
            const bool starts = p == 0 || strip[i][p - 1] != R_0W;
            if (!starts) continue;
            ++runs;
            for (size_t k = 0; k < 4; ++k) {
                ASSERT_LT(p + k, 100u);
                EXPECT_EQ(strip[i][p + k], R_0W);
                EXPECT_EQ(G11_REEL_ANI[i][p + k], int(k));
            }
            EXPECT_TRUE(p + 4 >= 100 || strip[i][p + 4] != R_0W) << "a run of exactly four at " << p;
        }
        EXPECT_EQ(runs, 3);
    }
}

// ---------------------------------------------------------------- scene ----

using gametest::Leg;

class G11Scene : public gametest::GameScene<g11_main, g11_cbox> {
protected:
    G11Scene() : GameScene("G11_PelmirAnthove") {}
    void SetUp() override { open(1); }

    void open(uint64_t seed) {
        ASSERT_NO_FATAL_FAILURE(open_seeded(seed, event, yego));
    }

    std::vector<Leg> spin(int amount, int limit = 60000, const std::function<void()>& each_frame = {}) {
        return spin_road(amount, limit, [&] { if (each_frame) each_frame(); }, false);
    }

    // The reels' window as shown now.
    std::array<std::array<int, kRows>, 5> shown() const {
        std::array<std::array<int, kRows>, 5> w{};
        const PUB_Symbol_Spin& sym = *main->PB_DEF->PB_SYM_SPINF;
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 6; ++j) {
                const int r = sym.GetSymbolDimLoc(i, j, 6);
                if (r >= 0 && r < kRows) w[size_t(i)][size_t(r)] = sym.GetSymbolKind(i, j);
            }
        return w;
    }
    // Every slot of reel i stands on a row.
    bool on_grid(int i) const {
        const PUB_Symbol_Spin& sym = *main->PB_DEF->PB_SYM_SPINF;
        for (int j = 0; j < 6; ++j)
            if (sym.GetSymbolDimLoc(i, j, 6) == -100) return false;
        return true;
    }

    g11_event1* event = nullptr;
    g11_yego* yego = nullptr;
};

// A pushed reel moves by exactly its steps and shows its whole stack; the
// window after the event re-scores to the line win; the event state comes
// only with an event.
TEST_F(G11Scene, PushedReelsMoveTheirStepsAndTheWindowScoresTheLineWin) {
    const games::LineScorer scorer(*games::module_tables("g11"));
    int pushed = 0, meteors = 0;
    bool in_event = false;
    std::array<int, 5> steps{};
    const auto watch = [&] {
        const bool now = state() == GSEQ::REEL_WILD_EVENT;
        if (now && !in_event)
            for (int i = 0; i < 5; ++i) {
                const WILD_STR& c = cbox->wild_str[i][0];
                steps[size_t(i)] = cbox->cbox.event1kind != 4 && c.stat ? c.reelkind : -1;
            }
        in_event = now;
    };
    for (int k = 0; k < 80 && (pushed < 6 || meteors < 2); ++k) {
        const size_t first = main->spin_records().size();
        const std::vector<Leg> road = spin(k % 3 == 0 ? 0 : (k % 3 == 1 ? 300 : 2400), 60000, watch);
        const auto& r = main->spin_records()[first];
        const int kind = r["event_kind"].get<int>();
        for (size_t n = first; n < main->spin_records().size(); ++n) {
            const auto& each = main->spin_records()[n];
            int window[games::REEL_COUNT][games::MAX_ROWS] = {};
            for (int i = 0; i < 5; ++i)
                for (int row = 0; row < kRows; ++row) window[i][row] = each["final"][i][row].get<int>();
            EXPECT_EQ(pub_static::ConvertJumsu(scorer.score_window(window).raw), each["line_win"].get<int>());
        }
        // A spin that won free spins went on through the feature.
        if (r["free_awarded"].get<int>() != 0) continue;
        bool visited = false;
        for (const Leg& l : road) visited = visited || l.state == GSEQ::REEL_WILD_EVENT;
        EXPECT_EQ(visited, kind != 0);
        if (kind == 0) continue;
        if (kind == 4) {
            ++meteors;
            continue;
        }
        for (int i = 0; i < 5; ++i) {
            if (steps[size_t(i)] < 0) continue;
            SCOPED_TRACE(i);
            ++pushed;
            int not_wild = 0;
            for (int row = 0; row < kRows; ++row) not_wild += r["landed"][i][row].get<int>() != R_0W;
            EXPECT_EQ(steps[size_t(i)], not_wild);
            EXPECT_EQ(main->reelstr[size_t(i)].stopcnt, steps[size_t(i)]) << "moved by exactly its steps";
            EXPECT_TRUE(on_grid(i));
            for (int row = 0; row < kRows; ++row) EXPECT_EQ(r["final"][i][row].get<int>(), R_0W);
        }
    }
    EXPECT_GE(pushed, 6);
    EXPECT_GE(meteors, 1);
}

// The preview ends every spin as the last reel lands: the drawn kind's icon
// (also when no reel qualified for its push), or the miss with the meteor
// left shown.
TEST_F(G11Scene, PreviewIconMatchesTheKindOrTheMiss) {
    auto* fail = engine::find("YEGO_ICON_OBJ/yego_efx_fail_ptc")->get<engine::ParticleSystem>().get();
    auto* icon = yego->yego_icon_spt.get();
    auto* meteor = yego->yego_meteor_obj.get();
    ASSERT_TRUE(fail && icon && meteor);
    std::set<int> kinds;
    for (int k = 0; k < 40 && kinds.size() < 5; ++k) {
        const int fails = fail->play_count();
        const size_t first = main->spin_records().size();
        bool ended_while_spinning = false;
        spin(k % 2 ? 2000 : 150, 60000, [&] {
            if (state() == GSEQ::REEL_SPIN && yego->YegoStr.seq == g11_yego::YEGO_SEQ::END) ended_while_spinning = true;
        });
        // A spin that won free spins played several previews.
        if (main->spin_records().size() != first + 1) continue;
        const auto& r = main->spin_records().back();
        const int kind = cbox->cbox.event1kind;
        SCOPED_TRACE(testing::Message() << "spin " << k << " kind " << kind);
        kinds.insert(kind);
        EXPECT_EQ(r["preview"].get<int>(), kind);
        EXPECT_TRUE(ended_while_spinning) << "as the last reel lands";
        EXPECT_FALSE(yego->YegoStr.act_sw);
        if (kind == 0) {
            EXPECT_EQ(fail->play_count(), fails + 1);
            EXPECT_FALSE(icon->object().active_self());
            EXPECT_TRUE(meteor->active_self());
        } else {
            EXPECT_TRUE(icon->object().active_self());
            ASSERT_TRUE(icon->sprite);
            EXPECT_EQ(icon->sprite->name, "center_eye0" + std::to_string(kind) + "(Clone)");
            EXPECT_FALSE(meteor->active_self());
        }
    }
    EXPECT_GE(kinds.size(), 4u);
}

// A push of reel 4 alone: 60 frames of rumble, reels 0-3 passed one a
// frame, the meteor's flight and strike, then the push starting at 195
// thousandths a frame, two faces on, the pause and the way back.
TEST_F(G11Scene, APushOfReelFourAlonePassesTheOthersAndEnds) {
    cbox->cbox.event1kind = 1;
    WILD_STR& c = cbox->wild_str[4][0];
    c.stat = true;
    c.group = 0;
    c.reelkind = 2;
    event->SetEvent();
    auto& e = event->EventStr;
    for (int n = 0; n < 60; ++n) EXPECT_FALSE(event->EventAction());
    EXPECT_EQ(e.seq, g11_event1::EV_SEQ::START);
    for (int n = 0; n < 4; ++n) event->EventAction();
    EXPECT_EQ(e.index, 4) << "reels 0-3 passed in four frames";
    event->EventAction();
    EXPECT_TRUE(event->ev_meteor_obj[4]->active_self());
    int frames = 0;
    while (e.seq == g11_event1::EV_SEQ::START && frames++ < 2000) event->EventAction();
    ASSERT_EQ(e.seq, g11_event1::EV_SEQ::ACT);
    EXPECT_EQ(e.speed, g11_event1::kPushSpeed);
    event->EventAction();
    EXPECT_EQ(e.speed, 195);
    frames = 0;
    bool ended = false;
    while (!ended && frames++ < 3000) ended = event->EventAction();
    EXPECT_TRUE(ended);
    EXPECT_EQ(main->reelstr[4].stopcnt, 2);
    EXPECT_TRUE(on_grid(4));
    EXPECT_EQ(event->REELFRAME->transform().local_position(), e.mreel_org_pos) << "the reel frame is home";
}

// A push fast enough to pass two faces in one frame still ends.
TEST_F(G11Scene, APushPassingTwoFacesInOneFrameEnds) {
    WILD_STR& c = cbox->wild_str[2][0];
    c.stat = true;
    c.group = 0;
    c.reelkind = 1;
    event->EventStr.speed = 2600;
    bool done = false;
    for (int n = 0; n < 4 && !done; ++n) done = event->MoveUpDownSymbol(2, 0);
    EXPECT_TRUE(done);
    EXPECT_GE(main->reelstr[2].stopcnt, 1);
}

// Over many seeds and amounts: every spin returns to ready within a bound,
// every paid spin without an award pays line win + extra win = its amount,
// and a won feature pays its bank out exactly over its free spins.
TEST_F(G11Scene, EverySpinEndsInReadyAndPaysItsAmount) {
    const int amounts[] = {0, 5, 40, 150, 320, 550, 1100, 1195, 1200, 1600, 2400, 5000};
    RoadTally tally;
    check_spin_roads(amounts, 3, [this](uint64_t seed) { open(seed); }, tally);
    EXPECT_GT(tally.features, 0);
    EXPECT_GT(tally.checked, 36);
}

}  // namespace
