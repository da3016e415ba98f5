// The fast line scorer against the plain kind-by-kind walk, on random windows
// and on every kind of wild run the rules single out.
#include <gtest/gtest.h>

#include <bit>
#include <random>

#include "games/common/line_scorer.h"
#include "reference_scorer.h"

namespace games {
namespace {

using testing::reference_score;

#if defined(__SANITIZE_ADDRESS__)
constexpr int WINDOWS = 100000;  // the sanitizer build is many times slower
#else
constexpr int WINDOWS = 1000000;
#endif

void expect_same(const ReelTables& t, const LineScorer& fast, const Window& w) {
    const auto ref = reference_score(t, w);
    const auto got = fast.score_window(w);
    ASSERT_EQ(got.raw, ref.raw);
    ASSERT_EQ(got.bonus, ref.bonus);
    LINE_STR lines[MAX_LINES];
    fast.write_lines(w, lines);
    for (int l = 0; l < t.lines; ++l) {
        ASSERT_EQ(lines[l].su, ref.lines[l].su) << "line " << l;
        ASSERT_EQ(lines[l].kind, ref.lines[l].kind) << "line " << l;
        ASSERT_EQ(lines[l].jumsu, ref.lines[l].jumsu) << "line " << l;
    }
}

// Draws reel i's stop and fills the reel's own rows of `w` from it, as the
// search fills a window; returns the stop.
int reel_at_random_stop(const ReelTables& t, std::mt19937& gen, int i, Window& w) {
    const int stop = static_cast<int>(gen() % STRIP_LENGTH);
    const int rows = t.shape->symbol_su[i];
    for (int k = 0; k < rows; ++k) w[i][k] = (*t.D_REEL)[i][(stop + rows - 1 - k) % STRIP_LENGTH];
    return stop;
}

// Windows drawn from a small palette of kinds with many wilds, so that long
// runs, wild heads and pure wild lines are common.
void random_windows(const ReelTables& t, int count, uint32_t seed) {
    const LineScorer fast(t);
    std::mt19937 gen(seed);
    for (int n = 0; n < count; ++n) {
        int palette[4];
        const int size = 1 + static_cast<int>(gen() % 4);
        for (int& p : palette) p = static_cast<int>(gen() % 14);  // 12, 13: kinds no line pays
        const uint32_t wild_share = gen() % 60;
        Window w{};
        for (int i = 0; i < REEL_COUNT; ++i)
            for (int k = 0; k < t.rows(); ++k) {
                const uint32_t r = gen() % 100;
                w[i][k] = r < wild_share ? R_0W : r < wild_share + 5 ? R_0B : palette[gen() % size];
            }
        expect_same(t, fast, w);
        if (::testing::Test::HasFatalFailure()) {
            ADD_FAILURE() << "window " << n;
            return;
        }
    }
}

TEST(LineScorer, EqualsThePlainScorerOnRandomWindows) {
    random_windows(tables_5x3(STRIP_SET_A), WINDOWS * 6 / 10, 1);
    random_windows(tables_5x4(STRIP_SET_D, 40), WINDOWS * 2 / 10, 2);
    random_windows(tables_5x4(STRIP_SET_D, 50), WINDOWS * 2 / 10, 3);
}

// Windows whose reels show three or four rows, and a window that counts bonus
// symbols in its middle row only. Row 3 of a three-row reel holds whatever the
// palette gives, which neither scorer may read.
TEST(LineScorer, EqualsThePlainScorerOnWindowsOfUnevenRowsAndChosenBonusRows) {
    uint32_t seed = 11;
    for (const char* module : {"t08", "t09", "t12", "t18", "t24"}) {
        SCOPED_TRACE(module);
        random_windows(*module_tables(module), WINDOWS / 10, seed++);
    }
}

TEST(LineScorer, ScoringFromStopsEqualsScoringTheFilledWindow) {
    const ReelTables sets[] = {tables_5x3(STRIP_SET_A),    tables_5x3(STRIP_SET_B), tables_5x3(STRIP_SET_C),
                               tables_5x4(STRIP_SET_D, 40), *module_tables("t08"),  *module_tables("t09"),
                               *module_tables("t18"),       *module_tables("t24")};
    std::mt19937 gen(7);
    for (const auto& t : sets) {
        const LineScorer fast(t);
        for (int n = 0; n < 50000; ++n) {
            int stops[REEL_COUNT];
            Window w{};
            for (int i = 0; i < REEL_COUNT; ++i) stops[i] = reel_at_random_stop(t, gen, i, w);
            const auto a = fast.score_stops(stops);
            const auto b = fast.score_window(w);
            ASSERT_EQ(a.raw, b.raw);
            ASSERT_EQ(a.bonus, b.bonus);
            // The filled window shows its stops' faces; one cell changed, on
            // a reel's own rows or below them, and it does not.
            ASSERT_TRUE(fast.shows_stop_faces(w, stops));
            const int i = static_cast<int>(gen() % REEL_COUNT), k = static_cast<int>(gen() % MAX_ROWS);
            w[i][k] = w[i][k] == R_0W ? 0 : R_0W;
            ASSERT_FALSE(fast.shows_stop_faces(w, stops)) << "reel " << i << " row " << k;
        }
    }
}

// A rewrite of some reels (every row one symbol, or a few cells changed) scored
// from the columns of the reels it changed and the prepared columns of the
// others; what a reel shows below its own rows changes nothing. Rows marked
// wild score as the window shows them, whether it shows the wild there (the
// stop's column with wilds added, bonus cells among them) or not (a mark a
// later rewrite overwrote, or one on a reel changed elsewhere too).
// Reels said to be filled with one symbol score as the window shows them too
// (still filled, overwritten after, or said so of a reel never filled).
TEST(LineScorer, ColumnsOfARewrittenWindowScoreAsTheWindow) {
    const ReelTables sets[] = {tables_5x3(STRIP_SET_A), tables_5x4(STRIP_SET_D, 40), *module_tables("t08"),
                               *module_tables("t24")};
    std::mt19937 gen(9);
    for (const auto& t : sets) {
        const LineScorer fast(t);
        for (int n = 0; n < 50000; ++n) {
            int stops[REEL_COUNT];
            uint8_t marks[REEL_COUNT] = {};
            LineScorer::Fill filled;
            const auto say_filled = [&](int i, int kind) {
                filled.reels = static_cast<uint8_t>(filled.reels | 1u << i);
                filled.kind[i] = static_cast<int8_t>(kind);
            };
            Window w{};
            for (int i = 0; i < REEL_COUNT; ++i) {
                stops[i] = reel_at_random_stop(t, gen, i, w);
                if (gen() % 16 == 0)
                    stops[i] = gen() % 2 ? -1 - static_cast<int>(gen() % 3) : STRIP_LENGTH + static_cast<int>(gen() % 3);
                const int rows = t.shape->symbol_su[i];
                // A row below a reel's own is never read, whatever it holds.
                if (rows < MAX_ROWS && gen() % 2) w[i][rows] = static_cast<int>(gen() % 12);
                const uint32_t how = gen() % 6;
                if (how == 0) {
                    if (gen() % 8 == 0) say_filled(i, static_cast<int>(gen() % (R_0W + 1)));
                    continue;
                }
                if (how >= 4) {
                    // Rows marked wild: shown so, or (one in four) left as they were.
                    marks[i] = static_cast<uint8_t>(gen() % 16);
                    for (int k = 0; k < MAX_ROWS; ++k)
                        if (marks[i] >> k & 1u && gen() % 4 != 0) w[i][k] = R_0W;
                    if (how == 5) w[i][gen() % MAX_ROWS] = static_cast<int>(gen() % 12);
                    // (A reel filled with the wild, then marked.)
                    if (gen() % 4 == 0) say_filled(i, R_0W);
                    continue;
                }
                // A filled reel shows one symbol on every row: the wild, a kind or the bonus.
                const int fill = gen() % 2 ? R_0W : static_cast<int>(gen() % 12);
                for (int k = 0; k < rows; ++k)
                    if (how == 1 || gen() % 3 == 0) w[i][k] = how == 1 ? fill : static_cast<int>(gen() % 12);
                if (how == 1 && fill <= R_0W) {
                    say_filled(i, fill);
                    if (gen() % 4 == 0) w[i][gen() % static_cast<uint32_t>(rows)] = static_cast<int>(gen() % 12);
                }
            }
            const auto ref = reference_score(t, w);
            LineScorer::Columns c;
            fast.columns_of_window(w, stops, c);
            ASSERT_EQ(fast.raw_pay(c), ref.raw) << "window " << n;
            ASSERT_EQ(c.bonus, ref.bonus) << "window " << n;
            fast.columns_of_marked_window(w, stops, c);
            ASSERT_EQ(fast.raw_pay(c), ref.raw) << "marked window " << n;
            ASSERT_EQ(c.bonus, ref.bonus) << "marked window " << n;
            fast.columns_of_filled_window(w, stops, true, filled, c);
            ASSERT_EQ(fast.raw_pay(c), ref.raw) << "filled and marked window " << n;
            ASSERT_EQ(c.bonus, ref.bonus) << "filled and marked window " << n;
            fast.columns_of_filled_window(w, stops, false, filled, c);
            ASSERT_EQ(fast.raw_pay(c), ref.raw) << "filled window " << n;
            ASSERT_EQ(c.bonus, ref.bonus) << "filled window " << n;
        }
    }
}

// The count used where the processor has none, against the library's.
TEST(LineScorer, BitsSetWithoutThePopulationCount) {
    const uint64_t edges[] = {0, 1, ~uint64_t{0}, uint64_t{1} << 63, 0x5555555555555555ull,
                              0xAAAAAAAAAAAAAAAAull, 0x8000000000000001ull, (uint64_t{1} << 50) - 1};
    for (uint64_t v : edges)
        EXPECT_EQ(LineScorer::bits_set(v), std::popcount(v)) << v;
    std::mt19937_64 gen(3);
    for (int n = 0; n < 100000; ++n) {
        const uint64_t v = gen() & gen();  // fewer bits, as line masks have
        ASSERT_EQ(LineScorer::bits_set(v), std::popcount(v)) << v;
    }
}

// Line 0 of the 30-line table is the middle row; the other rows hold kinds that
// break every other line at reel 0.
void middle_row(std::array<int, 5> cells, Window& w) {
    for (int i = 0; i < REEL_COUNT; ++i) {
        w[i][0] = 12;
        w[i][1] = cells[i];
        w[i][2] = 13;
    }
}

TEST(LineScorer, WildRuns) {
    const ReelTables t = tables_5x3(STRIP_SET_A);
    const LineScorer fast(t);
    constexpr int W = R_0W, B = R_0B;
    struct Case {
        const char* what;
        std::array<int, 5> line;
        int su, kind, pay;
    } cases[] = {
        {"five wilds pay as the wild", {W, W, W, W, W}, 5, W, 1000},
        {"three wilds and a kind pay four of it", {W, W, W, 3, 4}, 4, 3, 45},
        {"four wilds alone pay nothing", {W, W, W, W, B}, 0, -1, 0},
        {"three wilds and a bonus pay nothing", {W, W, W, B, 7}, 0, -1, 0},
        {"wilds then a kind pay that kind at full length", {W, W, W, 7, 1}, 4, 7, 120},
        {"a wild at the end extends the run", {W, W, W, 7, W}, 5, 7, 400},
        {"a kind between wilds", {7, W, W, W, W}, 5, 7, 400},
        {"the first non-wild decides", {W, 2, 3, 3, 3}, 0, -1, 0},
        {"two of a kind pay nothing", {9, 9, 8, 8, 8}, 0, -1, 0},
        {"three of kind 2", {2, 2, 2, 4, 4}, 3, 2, 10},
        {"a mystery kind breaks the run", {5, 5, 12, 5, 5}, 0, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Window w{};
        middle_row(c.line, w);
        LINE_STR lines[MAX_LINES];
        fast.write_lines(w, lines);
        EXPECT_EQ(lines[0].su, c.su);
        EXPECT_EQ(lines[0].kind, c.kind);
        EXPECT_EQ(lines[0].jumsu, c.pay);
        EXPECT_EQ(fast.score_window(w).raw, c.pay);
        expect_same(t, fast, w);
    }
}

// The single-line module counts bonus symbols in the middle row only, in a
// window it is handed and in the prepared columns of its stops.
TEST(LineScorer, BonusSymbolsCountOnlyInTheTablesBonusRows) {
    const ReelTables& t = *module_tables("t24");
    const LineScorer fast(t);
    constexpr int B = R_0B;
    struct Case {
        const char* what;
        int rows[3][REEL_COUNT];  // rows 0-2 of reels 0-4
        int bonus;
    } cases[] = {
        {"top and bottom rows", {{B, B, B, B, B}, {1, 2, 3, 4, 5}, {B, B, B, B, B}}, 0},
        {"middle row", {{1, 2, 3, 4, 5}, {B, 2, B, 4, B}, {6, 7, 8, 9, 0}}, 3},
        {"every cell", {{B, B, B, B, B}, {B, B, B, B, B}, {B, B, B, B, B}}, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Window w{};
        for (int i = 0; i < REEL_COUNT; ++i)
            for (int k = 0; k < 3; ++k) w[i][k] = c.rows[k][i];
        EXPECT_EQ(fast.score_window(w).bonus, c.bonus);
    }
    // Reels 0, 2 and 4 hold the bonus symbol at strip position 10: stop 9 shows
    // it in the middle row, stop 8 in the top row.
    const int middle[REEL_COUNT] = {9, 0, 9, 0, 9};
    const int top[REEL_COUNT] = {8, 0, 8, 0, 8};
    EXPECT_EQ(fast.score_stops(middle).bonus, 3);
    EXPECT_EQ(fast.score_stops(top).bonus, 0);
    for (int i = 0; i < REEL_COUNT; ++i) EXPECT_EQ(fast.reel_bonus_max(i), i % 2 == 0 ? 1 : 0) << "reel " << i;
}

TEST(LineScorer, FortyLineModuleNeverScoresTheLastTenLines) {
    const ReelTables t40 = tables_5x4(STRIP_SET_D, 40);
    const ReelTables t50 = tables_5x4(STRIP_SET_D, 50);
    // Kind 8 along line 49 (3 2 1 0 0); every other cell holds a kind no line pays.
    Window w{};
    for (auto& reel : w)
        for (int& c : reel) c = 13;
    const LineRow& line = WIN_LINE_50[49];
    for (int i = 0; i < REEL_COUNT; ++i) w[i][line[i]] = 8;
    LINE_STR lines50[MAX_LINES], lines40[MAX_LINES];
    LineScorer(t50).write_lines(w, lines50);
    LineScorer(t40).write_lines(w, lines40);
    EXPECT_EQ(lines50[49].su, 5);
    EXPECT_EQ(lines50[49].jumsu, 600);
    EXPECT_EQ(LineScorer(t50).score_window(w).raw - LineScorer(t40).score_window(w).raw, 600);
    for (int l = 0; l < 40; ++l) EXPECT_EQ(lines40[l].su, lines50[l].su) << "line " << l;
}

}  // namespace
}  // namespace games
