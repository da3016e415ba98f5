// Game t09 in its scene, test mode and strict mode: the forced stops of the
// held events, the expansion's refusal without a wild on reel 4, the
// mammoth's money and count, the release orders of the held shows, the free
// spins' expansion, and the spin road over many seeds and server wins.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/content.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/testing.h"
#include "framework/p_def.h"
#include "games/register_all.h"
#include "games/t09/t09_cbox.h"
#include "games/t09/t09_main.h"
#include "games/t09/t09_shows.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/game_scenes/game_scene.h"

namespace {

using games::R_0W;
using Window = int[games::REEL_COUNT][games::MAX_ROWS];
// Visible rows per reel. Windows have MAX_ROWS columns, so loops over a reel stop at this count
// and leave the remaining cells of reels 0 and 1 alone.
constexpr int kRows[] = {3, 3, 4, 4, 4};

// t09's builder in which a base-game spin that is no award can be made to
// carry an event of a pinned kind.
class PinnedCbox : public t09_cbox {
public:
    // Static because the scene creates the builder itself; it outlives a test, so SetUp clears it.
    // With 0 the event chosen by t09_cbox stands.
    static inline int kind = 0;
    // One event step on `window`; true when the try may go on.
    bool rewrite_on(const Window& window) {
        // Both windows start out equal to the input, so the caller can tell from reeldim alone
        // what the step rewrote. The copy takes the size of the destination, so Window must have
        // the same layout.
        std::memcpy(reelattr, window, sizeof reelattr);
        std::memcpy(reeldim, window, sizeof reeldim);
        cbox.event1sw = true;
        // Raised before the call, so a false result can only come from the step itself.
        CbStr.next_sw = true;
        Cbox_TryEvent();
        return CbStr.next_sw;
    }

    // One try's stops under the event of `k`.
    void try_stops(int k) {
        // The stops land in main->reelstr, where column() reads them; nothing is returned.
        cbox.event1sw = true;
        cbox.event1kind = k;
        Cbox_TryStops();
    }

protected:
    void CboxEventSet() override {
        t09_cbox::CboxEventSet();
        // The base class decides first and the pin then overrides it. Awards and free spins keep
        // their own outcome, so a test that pins a kind must still check that the spin carries it.
        if (kind != 0 && !cbox.freespin && !pub_static::playstr.freespinsw) {
            cbox.event1sw = true;
            cbox.event1kind = kind;
        }
    }
};

int convert(int v) { return pub_static::ConvertJumsu(v); }

class T09Game : public gametest::GameScene<t09_main, games::GameBuilder> {
protected:
    T09Game() : GameScene("T09_NuvrikSothem") {}
    void SetUp() override {
        PinnedCbox::kind = 0;
        ASSERT_NO_FATAL_FAILURE(open_with_stand_in<PinnedCbox>("t09_cbox", 100000000));
        pinned = dynamic_cast<PinnedCbox*>(cbox);
        event = dynamic_cast<t09_event1*>(main->G_DEF->EV1F.get());
        ASSERT_TRUE(pinned && event);
    }
    const games::StripTable& strips() const { return *cbox->tables().D_REEL; }
    // The faces of reel i in the window of its stop, top row first.
    std::vector<int> column(int i) const {
        std::vector<int> c;
        const int n = main->reelstr[size_t(i)].num;
        // num is the strip position of the bottom row and positions grow upwards, wrapping at 100.
        // On a four-row reel with num 98, the rows from the top down are positions 1, 0, 99 and
        // 98.
        for (int r = 0; r < kRows[i]; ++r) c.push_back(strips()[size_t(i)][size_t((n + kRows[i] - 1 - r) % 100)]);
        return c;
    }

    PinnedCbox* pinned = nullptr;
    t09_event1* event = nullptr;
};

TEST_F(T09Game, TheHeldEventsForceTheirColumnsEvenly) {
    // Each try's forced stops: the paired reels show one of nine full
    // columns (0-7 or three wilds) on reels 0 and 1 alike, the cover four of
    // one symbol 0-7 on reel 2, each about evenly.
    std::map<std::vector<int>, int> paired, cover;
    // The fixed seed makes the counts repeatable. 900 tries give about 100 for each of nine
    // columns and about 112 for each of eight covers, so the floors of 60 and 70 leave room for
    // scatter.
    engine::Random::seed(3);
    for (int k = 0; k < 900; ++k) {
        pinned->try_stops(T09EVENT::PAIRED_REELS);
        ASSERT_EQ(column(0), column(1));
        ASSERT_EQ(column(0), std::vector<int>(3, column(0)[0]));
        ++paired[column(0)];
        pinned->try_stops(T09EVENT::MAMMOTH_COVER);
        ASSERT_EQ(column(2), std::vector<int>(4, column(2)[0]));
        ASSERT_LE(column(2)[0], 7);
        ++cover[column(2)];
    }
    // Every key is a column of one face, so the map's size is the number of different faces seen.
    EXPECT_EQ(paired.size(), 9u);
    EXPECT_EQ(cover.size(), 8u);
    for (auto& [c, n] : paired) EXPECT_GT(n, 60) << "column " << c[0];
    for (auto& [c, n] : cover) EXPECT_GT(n, 70) << "column " << c[0];
    // A composed spin keeps its event's forced column and holds the reels.
    PinnedCbox::kind = T09EVENT::PAIRED_REELS;
    aim(convert(600));
    main->ReelSpinStartReset();
    cbox->Compose();
    // The pin is a request: Compose can end without the event, and then there is no forced column
    // or hold to check.
    if (cbox->cbox.event1sw) {
        EXPECT_EQ(column(0), column(1));
        EXPECT_EQ(cbox->cbox.yegonum, 1);
    }
}

TEST_F(T09Game, AnExpansionCountsOnlyWithAWildOnTheLastReel) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> wilds;
        bool goes_on;
    };
    const Case cases[] = {
        {"wilds on reels 2 and 3", {{2, 0}, {3, 3}}, false},
        {"a wild on reel 4", {{4, 2}}, true},
        {"wilds on reels 0, 2 and 4", {{0, 1}, {2, 1}, {4, 0}}, true},
    };
    PinnedCbox::kind = T09EVENT::EXPANDING_WILD;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The filler runs through 0-7 only, for example 4, 5, 6, 7 on reel 4, so the wilds are
        // just those the case places.
        Window w{};
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < kRows[i]; ++r) w[i][r] = (i + r) % 8;
        for (auto [i, r] : c.wilds) w[i][r] = R_0W;
        // rewrite_on switches the event on but does not choose its kind.
        cbox->cbox.event1kind = T09EVENT::EXPANDING_WILD;
        EXPECT_EQ(pinned->rewrite_on(w), c.goes_on);
        for (int i = 0; i < 5; ++i) {
            bool wild = false;
            for (int r = 0; r < kRows[i]; ++r) wild = wild || w[i][r] == R_0W;
            // A wild on reel 0 or 1 stays a single cell. Reels 2 and 3 are expanded even in the
            // refused case, so a refusal does not mean an untouched window.
            const bool expands = i >= 2 && wild;
            for (int r = 0; r < kRows[i]; ++r) {
                EXPECT_EQ(cbox->wild_str[i][r].stat, expands) << "reel " << i;
                EXPECT_EQ(cbox->reeldim[i][r], expands ? R_0W : w[i][r]);
                // stat covers the whole expanded reel, act only the cells where a wild landed:
                // with the wild at reel 4, row 2, all four rows have stat and row 2 alone has act.
                EXPECT_EQ(cbox->wild_str[i][r].act, expands && w[i][r] == R_0W);
            }
        }
    }
}

TEST_F(T09Game, TheMammothsCountNeverPassesItsBonusAndEndsOnIt) {
    for (int bonus : {0, 3, 7, 35, 400}) {
        for (uint64_t seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE("bonus " + std::to_string(bonus) + " seed " + std::to_string(seed));
            engine::Random::seed(seed);
            // Each run ends with its pay in this shared field, so it must be emptied for the
            // checks inside the loop to hold.
            pub_static::playstr.addjumsu = 0;
            cbox->cbox.event1sw = true;
            cbox->cbox.event1kind = T09EVENT::MAMMOTH_COVER;
            cbox->cbox.bonusjum = bonus;
            event->SetEvent();
            int frames = 0;
            bool done = false;
            while (!done && frames < 6000) {
                done = event->EventAction();
                ++frames;
                // Checked on every frame, since a count that overshoots and is then corrected
                // would still end on the right number.
                EXPECT_LE(event->EventStr.ev2_jum, std::max(bonus, 0));
                if (!done) {
                    EXPECT_EQ(pub_static::playstr.addjumsu, 0);
                }
                rt.run_frame();
            }
            ASSERT_TRUE(done);
            EXPECT_EQ(event->EventStr.ev2_jum, bonus);
            const int hits = event->EventStr.ev2_max_cnt;
            // With nothing to count the show still strikes two to four times; with a bonus at
            // least four strikes are needed and no upper limit is set.
            if (bonus == 0) {
                EXPECT_GE(hits, 2);
                EXPECT_LE(hits, 4);
            } else {
                EXPECT_GE(hits, 4);
            }
            // The count runs in units before the level; the level multiplies only the money, which
            // is credited on the final frame.
            EXPECT_EQ(pub_static::playstr.addjumsu, bonus * pub_static::playstr.gamelevel);
        }
    }
}

TEST_F(T09Game, TheHeldShowsReleaseTheReelsInTheirOrderAndPayExactly) {
    struct Case {
        int kind;
        std::vector<std::vector<int>> order;  // reels that begin to stop together, in turn
    };
    const Case cases[] = {
        {T09EVENT::MAMMOTH_COVER, {{0, 1}, {2}, {3}, {4}}},
        {T09EVENT::PAIRED_REELS, {{2}, {3}, {4}, {0, 1}}},
    };
    int held = 0;
    for (const Case& c : cases)
        for (uint64_t seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE("kind " + std::to_string(c.kind) + " seed " + std::to_string(seed));
            engine::Random::seed(seed);
            PinnedCbox::kind = c.kind;
            const int amount = convert(1000);
            // -1 marks a reel that has not begun to stop; otherwise the entry is the first frame,
            // counted by f, on which its stat was seen at 4 or more.
            std::array<int, 5> began{-1, -1, -1, -1, -1};
            int f = 0;
            // Taken before the press, so that rec below is this spin's record and not an earlier
            // one's.
            const size_t first = main->spin_records().size();
            press_spin(amount);
            ASSERT_GT(run_until(
                          [&] {
                              ++f;
                              for (int i = 0; i < 5; ++i)
                                  if (began[size_t(i)] < 0 && main->reelstr[size_t(i)].stat >= 4) began[size_t(i)] = f;
                              return ready();
                          },
                          20000),
                      0);
            const nlohmann::json& rec = main->spin_records()[first];
            // An award (no event) or an event dropped at try 9000 holds nothing.
            if (rec["event_kind"].get<int>() != c.kind) continue;
            ++held;
            EXPECT_EQ(rec["line_win"].get<int>() + rec["extra_win"].get<int>(), amount);
            if (c.kind == T09EVENT::MAMMOTH_COVER) {
                EXPECT_GE(rec["line_win"].get<int>(), amount / 5);
            }
            for (size_t k = 0; k < c.order.size(); ++k) {
                // Reels of one group must begin on the same frame, and each group strictly after
                // the one before: for PAIRED_REELS 2, 3, 4, then 0 and 1 together.
                for (int i : c.order[k]) EXPECT_EQ(began[size_t(i)], began[size_t(c.order[k][0])]) << "reel " << i;
                if (k > 0) {
                    EXPECT_GT(began[size_t(c.order[k][0])], began[size_t(c.order[k - 1][0])]);
                }
            }
            EXPECT_EQ(cbox->cbox.yegonum, 0);
        }
    // Spins without the event are skipped above, so this keeps the test from passing with nothing
    // checked.
    EXPECT_GT(held, 1);
}

TEST_F(T09Game, EveryFreeSpinExpandsItsWilds) {
    auto& ps = pub_static::playstr;
    auto& fs = pub_static::freestr;
    int expanded = 0;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        engine::Random::seed(seed);
        // The free-spin state is set by hand and the spin composed directly, with no feature
        // played to reach it.
        ps.freespinsw = true;
        fs.su = 5;
        fs.big_point = 2;
        fs.jumsu = convert(300);
        main->ReelSpinStartReset();
        cbox->Compose();
        bool any = false;
        for (int i = 0; i < 5; ++i) {
            bool wild = false;
            for (int r = 0; r < kRows[i]; ++r) wild = wild || cbox->reelattr[i][r] == R_0W;
            const bool expands = i >= 2 && wild;
            any = any || expands;
            for (int r = 0; r < kRows[i]; ++r) EXPECT_EQ(cbox->wild_str[i][r].stat, expands);
        }
        // In free spins the kind alone announces the expansion, while event1sw stays off; without
        // a wild on reels 2-4 the kind is -1.
        EXPECT_EQ(cbox->cbox.event1kind, any ? T09EVENT::EXPANDING_WILD : -1);
        EXPECT_FALSE(cbox->cbox.event1sw) << "no event in free spins";
        expanded += any;
    }
    // The session state is static and would turn later tests' spins into free spins.
    ps.freespinsw = false;
    EXPECT_GT(expanded, 0);
}

TEST_F(T09Game, TheSpinRoadPaysTheServerAndAlwaysComesBack) {
    const int amounts[] = {0, 50, convert(150), convert(600), convert(1200), convert(1600), convert(2400)};
    RoadTally tally;
    engine::Random::seed(1);
    // The callback only reseeds and keeps the scene open, so the records counted below belong to
    // the same main.
    check_spin_roads(amounts, 3, [](uint64_t seed) { engine::Random::seed(seed); }, tally);
    EXPECT_GT(tally.features, 0) << "the road has crossed a free-spin feature";
    int events = 0;
    // Only kinds above 0 count as events, which leaves out both 0 and -1.
    for (const nlohmann::json& rec : main->spin_records()) events += rec["event_kind"].get<int>() > 0;
    EXPECT_GT(events, 0) << "the road has crossed an event";
}

}  // namespace
