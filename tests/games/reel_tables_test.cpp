// The shared reel tables: sizes, value ranges, the counts of wilds and bonus
// symbols per reel, and how the strip sets derive from each other.
#include <gtest/gtest.h>

#include <set>

#include "games/common/first_series_cbox.h"
#include "games/common/reel_tables.h"

namespace games {
namespace {

// Each comparison adds 0 or 1, so the sum is the number of strip positions on this reel that hold
// the kind.
int count_on_reel(const StripTable& s, int reel, int kind) {
    int n = 0;
    for (int v : s[reel]) n += v == kind;
    return n;
}

// The expected counts for one strip set, indexed by reel. The table is held by pointer, so the
// case list copies no strips.
struct StripCase {
    const char* name;
    const StripTable* strips;
    std::array<int, 5> wilds;
    std::array<int, 5> bonus;
};

TEST(ReelTables, StripSetsHoldTheStatedWildsAndBonusSymbolsPerReel) {
    const StripCase cases[] = {
        {"A", &STRIP_SET_A, {11, 11, 10, 12, 12}, {5, 5, 5, 0, 0}},
        {"B", &STRIP_SET_B, {9, 9, 9, 9, 9}, {5, 5, 5, 5, 5}},
        {"C", &STRIP_SET_C, {11, 11, 10, 11, 11}, {5, 5, 5, 5, 5}},
        {"D", &STRIP_SET_D, {12, 12, 12, 12, 12}, {5, 5, 5, 5, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int reel = 0; reel < REEL_COUNT; ++reel) {
            EXPECT_EQ(count_on_reel(*c.strips, reel, R_0W), c.wilds[reel]) << "reel " << reel;
            EXPECT_EQ(count_on_reel(*c.strips, reel, R_0B), c.bonus[reel]) << "reel " << reel;
            // Kinds run from 0 up to R_0B, which is the highest kind a strip may hold. The pay
            // table is indexed by the same numbers.
            for (int v : (*c.strips)[reel]) {
                EXPECT_GE(v, 0);
                EXPECT_LE(v, R_0B);
            }
        }
    }
}

// One strip position where a derived set departs from its base: the base holds `from` there and
// the derived set holds `to`.
struct Change {
    int reel, pos, from, to;
};

// Proves a derivation in both directions: the listed positions hold their new kinds, and
// everything else equals the base. With check_from false the `from` values are ignored, and a
// listed position that did not change at all would pass, so such a caller has to compare the base
// itself.
void expect_differs_only_at(const StripTable& base, const StripTable& derived, const std::vector<Change>& changes,
                            bool check_from) {
    std::set<std::pair<int, int>> at;
    for (const auto& c : changes) {
        at.insert({c.reel, c.pos});
        if (check_from) {
            EXPECT_EQ(base[c.reel][c.pos], c.from) << "reel " << c.reel << " pos " << c.pos;
        }
        EXPECT_EQ(derived[c.reel][c.pos], c.to) << "reel " << c.reel << " pos " << c.pos;
    }
    // Without this sweep an edit to a strip that is missing from the change list would go
    // unnoticed.
    for (int reel = 0; reel < REEL_COUNT; ++reel) {
        for (int p = 0; p < STRIP_LENGTH; ++p) {
            if (!at.count({reel, p})) {
                EXPECT_EQ(base[reel][p], derived[reel][p]) << "reel " << reel << " pos " << p;
            }
        }
    }
}

TEST(ReelTables, StripSetCIsSetAWithBonusSymbolsOnTheLastTwoReels) {
    // The changes agree with the counts tested above. Reel 3 gains five 11s and its 10 at position
    // 54 becomes 8, so bonus symbols go from 0 to 5 and wilds from 12 to 11. Reel 4 loses its wild
    // at position 5 to a bonus symbol.
    expect_differs_only_at(STRIP_SET_A, STRIP_SET_C,
                           {{3, 3, 0, 11}, {3, 7, 2, 11}, {3, 18, 1, 11}, {3, 40, 3, 11}, {3, 53, 4, 11},
                            {3, 54, 10, 8}, {4, 1, 2, 11}, {4, 5, 10, 11}, {4, 23, 1, 11}, {4, 47, 4, 11},
                            {4, 83, 3, 11}},
                           true);
}

TEST(ReelTables, StripSetDIsSetBWithThreeMoreWildsPerReel) {
    std::vector<Change> changes;
    // Three positions for each reel, which takes the 9 wilds of set B to the 12 of set D.
    const int pos[5][3] = {{40, 63, 80}, {14, 30, 72}, {10, 46, 60}, {11, 19, 86}, {33, 58, 82}};
    for (int reel = 0; reel < REEL_COUNT; ++reel) {
        for (int p : pos[reel]) {
            // The base must not be wild here already, or the position would add no wild.
            EXPECT_NE(STRIP_SET_B[reel][p], R_0W);
            // The 0 is only a filler, since the call below passes check_from as false.
            changes.push_back({reel, p, 0, R_0W});
        }
    }
    expect_differs_only_at(STRIP_SET_B, STRIP_SET_D, changes, false);
}

template <size_t N>
void expect_lines(const std::array<LineRow, N>& lines, int rows) {
    // A repeated line collapses in the set and leaves its size below N.
    std::set<LineRow> distinct(lines.begin(), lines.end());
    EXPECT_EQ(distinct.size(), N);
    for (const auto& line : lines)
        for (int row : line) {
            // A line's entry is the row it crosses on that reel, so it must index a row of the
            // window.
            EXPECT_GE(row, 0);
            EXPECT_LT(row, rows);
        }
}

TEST(ReelTables, LineTablesHaveDistinctLinesWithinTheirWindow) {
    expect_lines(WIN_LINE_30, 3);
    expect_lines(WIN_LINE_50, 4);
    // These pin entries by index. Two lines that swapped places would still be distinct and in
    // range, yet wins would be reported under other line numbers.
    EXPECT_EQ(WIN_LINE_30[0], (LineRow{1, 1, 1, 1, 1}));
    EXPECT_EQ(WIN_LINE_30[29], (LineRow{2, 2, 2, 1, 0}));
    EXPECT_EQ(WIN_LINE_50[0], (LineRow{0, 0, 0, 0, 0}));
    EXPECT_EQ(WIN_LINE_50[39], (LineRow{3, 1, 3, 1, 3}));
    EXPECT_EQ(WIN_LINE_50[49], (LineRow{3, 2, 1, 0, 0}));
}

TEST(ReelTables, CommonPayTablePaysOnlyRunsOfThreeOrMoreInStepsOfFive) {
    for (int k = 0; k < KIND_COUNT; ++k) {
        // Index n - 1 holds the pay for a run of n, so entries 0 and 1 are runs of one and two.
        EXPECT_EQ(WIN_JUMSU_COMMON[k][0], 0);
        EXPECT_EQ(WIN_JUMSU_COMMON[k][1], 0);
        for (int v : WIN_JUMSU_COMMON[k]) EXPECT_EQ(v % 5, 0);
    }
    EXPECT_EQ(WIN_JUMSU_COMMON[R_0W][4], 1000);
    // Wilds pay as their own kind only at five in a row; a run of three or four has no pay of its
    // own.
    EXPECT_EQ(WIN_JUMSU_COMMON[R_0W][2] + WIN_JUMSU_COMMON[R_0W][3], 0);
    EXPECT_EQ(WIN_JUMSU_COMMON[R_0B], (std::array<int, 5>{0, 0, 0, 0, 0}));
}

TEST(ReelTables, WindowShapesDeriveFromTheirRows) {
    for (const WindowShape* s : {&WINDOW_5X3, &WINDOW_5X4})
        for (int i = 0; i < REEL_COUNT; ++i) {
            // With rows at 3 the four fields must be 3, 2, 5 and 4 on every reel; with rows at 4
            // they must be 4, 3, 6 and 5.
            EXPECT_EQ(s->symbol_su[i], s->rows);
            EXPECT_EQ(s->symbol_loc[i], s->rows - 1);
            EXPECT_EQ(s->view_symbolsu[i], s->rows + 2);
            EXPECT_EQ(s->symbol_stop_cnt[i], s->rows + 1);
        }
}

// The window reads the strip upwards from its bottom row and wraps at the end.
class FillProbe : public FirstSeriesCbox {
public:
    using FirstSeriesCbox::FirstSeriesCbox;
};

TEST(ReelTables, StopMapsToTheWindowFromTheBottomRowUpwardsAndWraps) {
    FillProbe three(tables_5x3(STRIP_SET_A));
    // The stop is the strip position of the bottom row, row 2 here. Going up gives 98, then 99,
    // then 100, which wraps to 0 in the top row. reelloc keeps these positions and reeldim the
    // kinds found at them.
    three.reelstr()[0].num = 98;
    three.Cbox_GetReel3(0);
    EXPECT_EQ(three.reelloc[0][0], 0);
    EXPECT_EQ(three.reelloc[0][1], 99);
    EXPECT_EQ(three.reelloc[0][2], 98);
    EXPECT_EQ(three.reeldim[0][0], STRIP_SET_A[0][0]);
    EXPECT_EQ(three.reeldim[0][2], STRIP_SET_A[0][98]);

    FillProbe four(tables_5x4(STRIP_SET_D, 40));
    // Four rows need a stop of 97 for the wrap to fall on the top row again: 97, 98, 99, 0.
    four.reelstr()[4].num = 97;
    four.Cbox_GetReel4(4);
    EXPECT_EQ(four.reelloc[4][0], 0);
    EXPECT_EQ(four.reelloc[4][1], 99);
    EXPECT_EQ(four.reelloc[4][2], 98);
    EXPECT_EQ(four.reelloc[4][3], 97);
}

}  // namespace
}  // namespace games
