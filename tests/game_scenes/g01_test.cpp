// Game g01 on the first-series frame, in strict mode and test mode: the
// state road of spins with its frame counts, the landing on every stop, the
// shown window against the shown win, free-spin features paying out their
// bank, the events and previews running to their end, and the steps for the
// states the rules leave without one.
#include <gtest/gtest.h>

#include <set>

#include "engine/log.h"
#include "engine/trace.h"
#include "games/common/line_scorer.h"
#include "games/g01/g01_event1.h"
#include "tests/game_scenes/g01_scene.h"

namespace g01test {
namespace {

std::vector<int> states(const std::vector<Leg>& road) {
    std::vector<int> s;
    for (const Leg& l : road) s.push_back(l.state);
    return s;
}

int frames_in(const std::vector<Leg>& road, int state) {
    for (const Leg& l : road)
        if (l.state == state) return l.frames;
    return -1;
}

TEST_F(G01Scene, PaidSpinTakesTheRoadWithItsFrameCounts) {
    // Without a win the result ends on its second frame (its skip raised).
    for (int amount : {0, 25}) {
        SCOPED_TRACE(amount);
        const std::vector<Leg> road = spin(amount);
        ASSERT_EQ(states(road), (std::vector<int>{0, 16, 1, 3, 4, 8, 0}));
        EXPECT_EQ(frames_in(road, 16), 1);
        EXPECT_EQ(frames_in(road, 1), 1);
        EXPECT_EQ(frames_in(road, 4), 1);
        // The result with a win then counts it up and shows its lines.
        if (amount == 0) {
            EXPECT_EQ(frames_in(road, 8), 2);
        } else {
            EXPECT_GT(frames_in(road, 8), 30);
        }
        // Reel 4 starts 40 frames late, needs 31 to pass full speed and 92 at
        // full speed, then its last wraps and its stop clip.
        EXPECT_GE(frames_in(road, 3), 40 + 31 + 92);
        EXPECT_LE(frames_in(road, 3), 40 + 31 + 92 + 60);
    }
    EXPECT_EQ(main->spin_records().size(), 2u);
}

// A long stay holds only the last spin records: the scene counts every spin,
// keeps the store's bound and still reads the latest ones back.
TEST_F(G01Scene, ALongStayKeepsOnlyTheLastSpinRecords) {
    const size_t kept = games::RecentSpinRecords::kKept;
    const size_t spins = kept + 40;
    for (size_t n = 0; n < spins; ++n) {
        spin(n % 2 == 0 ? 0 : 25);
        if (HasFailure()) return;
    }
    const games::RecentSpinRecords& recs = main->spin_records();
    ASSERT_EQ(recs.size(), spins) << "no feature is won at these amounts";
    EXPECT_EQ(size_t(recs.end() - recs.begin()), kept);
    EXPECT_EQ(recs.first_kept(), spins - kept);
    EXPECT_EQ(recs.back()["target"], 25);
    EXPECT_EQ(recs[spins - 2]["target"], 0);
}

TEST_F(G01Scene, TheStartWindowShowsStripPositionsFourThreeTwo) {
    for (int i = 0; i < games::REEL_COUNT; ++i)
        for (int r = 0; r < 3; ++r) {
            const int slots = 5;
            int kind = -1;
            for (int j = 0; j < slots; ++j)
                if (main->PB_DEF->PB_SYM_SPINF->GetSymbolDimLoc(i, j, slots) == r)
                    kind = main->PB_DEF->PB_SYM_SPINF->GetSymbolKind(i, j);
            EXPECT_EQ(kind, games::STRIP_SET_A[size_t(i)][size_t(4 - r)]) << "reel " << i << " row " << r;
        }
}

// Over many seeds and amounts the money property holds; the reels land
// with each stop in the bottom row, the shown window scores the shown line
// win, and there is no traffic at all.
TEST_F(G01Scene, EverySpinEndsInReadyAndPaysItsAmount) {
    const int amounts[] = {0, 5, 10, 25, 45, 150, 210, 320, 550, 700, 1100, 1600, 2000, 2400, 5000, 3};
    const games::LineScorer scorer(games::tables_5x3(games::STRIP_SET_A));
    engine::Trace::capture();
    road_frames = 40000;
    road_spin = [&](std::span<const nlohmann::json> spin) {
        for (const nlohmann::json& r : spin) {
            int window[games::REEL_COUNT][games::MAX_ROWS] = {};
            for (int i = 0; i < games::REEL_COUNT; ++i)
                for (int row = 0; row < 3; ++row) {
                    const int stop = r["stops"][size_t(i)].get<int>();
                    EXPECT_EQ(r["landed"][size_t(i)][size_t(row)].get<int>(),
                              games::STRIP_SET_A[size_t(i)][size_t((stop + 2 - row) % 100)]);
                    window[i][row] = r["final"][size_t(i)][size_t(row)].get<int>();
                }
            EXPECT_EQ(pub_static::ConvertJumsu(scorer.score_window(window).raw), r["line_win"].get<int>());
        }
    };
    RoadTally tally;
    check_spin_roads(amounts, 3, [this](uint64_t seed) { open(seed); }, tally);
    EXPECT_GT(tally.checked, 48);
    EXPECT_TRUE(engine::Trace::records("frame_sent").empty());
    EXPECT_EQ(engine::Trace::records("spin").size(), size_t(tally.checked));
    engine::Trace::close();
}

// A feature from its award to its end pays exactly its bank, spread over its
// free spins, and the total board counts it into the prize once.
TEST_F(G01Scene, FreeSpinFeaturePaysOutItsBank) {
    int features = 0;
    for (int tries = 0; tries < 30 && features < 2; ++tries) {
        const size_t first = main->spin_records().size();
        const uint64_t prize = pub_static::playstr.prize;
        spin(2400, 60000);
        const auto& recs = main->spin_records();
        const auto& award = recs[first];
        if (award["free_awarded"].get<int>() == 0) continue;
        ++features;
        EXPECT_EQ(award["free_awarded"].get<int>(), 10);
        EXPECT_EQ(award["bonus"].get<int>(), 3);
        int paid = award["line_win"].get<int>() + award["extra_win"].get<int>(), free_spins = 0;
        for (size_t k = first + 1; k < recs.size(); ++k) {
            EXPECT_EQ(recs[k]["spin"], "free");
            paid += recs[k]["line_win"].get<int>() + recs[k]["extra_win"].get<int>();
            ++free_spins;
        }
        EXPECT_GE(free_spins, 10);
        EXPECT_EQ(paid, 2400);
        EXPECT_EQ(pub_static::playstr.prize - prize, 2400u);
        EXPECT_EQ(pub_static::freestr.jumsu, 0);
        EXPECT_FALSE(pub_static::playstr.freespinsw);
    }
    EXPECT_EQ(features, 2);
}

// Each event kind and both teasers (base game and free spins) run to their
// end: the event show reaches its end and the preview releases the reels.
TEST_F(G01Scene, EventKindsAndTeasersRunToTheirEnd) {
    std::set<int> kinds;
    bool paid_teaser = false, free_teaser = false;
    auto* event = engine::find("SCRIPT_")->try_get<g01_event1>();
    ASSERT_NE(event, nullptr);
    for (int k = 0; k < 400 && (kinds.size() < 3 || !paid_teaser || !free_teaser); ++k) {
        const size_t first = main->spin_records().size();
        spin(k % 4 == 0 ? 2000 : 0, 60000);
        const auto& recs = main->spin_records();
        bool events = false;
        for (size_t n = first; n < recs.size(); ++n) {
            const auto& r = recs[n];
            const int kind = r["event_kind"].get<int>();
            if (kind != 0) {
                kinds.insert(kind);
                events = true;
                EXPECT_EQ(r["preview"].get<int>(), kind);
            } else if (r["preview"].get<int>() != 0) {
                (r["spin"] == "free" ? free_teaser : paid_teaser) = true;
                EXPECT_EQ(r["landed"], r["final"]);
            }
        }
        if (events) {
            EXPECT_EQ(event->EventStr.seq, g01_event1::EV_SEQ::END);
        }
        EXPECT_FALSE(event->GetEventStatus());
        EXPECT_EQ(cbox->cbox.yegonum, 0) << "the preview has released the reels";
    }
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 3}));
    EXPECT_TRUE(paid_teaser);
    EXPECT_TRUE(free_teaser);
}

// The skill result and the jackpot pause have no step of their own in the
// rules: the skill result goes on as a plain result with a log line, and the
// jackpot pause ends after its 60 frames.
TEST_F(G01Scene, StatesWithoutAStepStillReturnToReady) {
    engine::LogCapture log;
    pub_static::loginstr.SeverSkillMode = 2;
    const std::vector<Leg> road = spin(25);
    EXPECT_EQ(states(road), (std::vector<int>{0, 16, 1, 3, 4, 20, 8, 0}));
    EXPECT_TRUE(log.contains("skill result: no skill step"));
    EXPECT_EQ(pub_static::playstr.prize, 25u);

    pub_static::playstr.reelact = GSEQ::REEL_JACKPOT_EVENT;
    pub_static::playstr.jackpot_game_sw = true;
    pub_static::playstr.dly = 0;
    for (int f = 0; f < 59; ++f) rt.run_frame();
    EXPECT_EQ(state(), GSEQ::REEL_JACKPOT_EVENT);
    rt.run_frame();
    EXPECT_EQ(state(), GSEQ::REEL_READY);
    EXPECT_FALSE(pub_static::playstr.jackpot_game_sw);
    EXPECT_EQ(pub_static::playstr.game_msg_kind, 3);
}

}  // namespace
}  // namespace g01test
