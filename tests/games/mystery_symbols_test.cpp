#include <gtest/gtest.h>

#include "games/common/mystery_symbols.h"
#include "games/common/reel_tables.h"

namespace {

using namespace games;

// Cells of either symbol count and change on each reel's own rows and nowhere else:
// t08's reels 0 and 4 show three rows, and the fourth keeps its cell.
TEST(MysterySymbols, ReplacedCellsStayOnEachReelsOwnRows) {
    const ReelTables& t = *module_tables("t08");
    ASSERT_EQ(t.shape->symbol_su[0], 3);
    ASSERT_EQ(t.shape->symbol_su[1], 4);
    Window w = {{R_QB, 3, R_EB, R_QB}, {R_EB, R_QB, 5, R_QB}, {1, 2, 3, 4}, {R_QB, R_QB, R_QB, R_QB}, {7, R_QB, 8, R_EB}};
    Window want = {{6, 3, 6, R_QB}, {6, 6, 5, 6}, {1, 2, 3, 4}, {6, 6, 6, 6}, {7, 6, 8, R_EB}};
    // Counted as they are replaced: the same cells, and the window untouched.
    EXPECT_EQ(count_cells(w, t, R_QB, R_EB), 10);
    EXPECT_EQ(count_cells(w, t, R_EB, R_EB), 2);
    EXPECT_EQ(w[0][0], R_QB);
    EXPECT_EQ(replace_cells(w, t, R_QB, R_EB, 6), 10);
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int r = 0; r < MAX_ROWS; ++r) EXPECT_EQ(w[i][r], want[i][r]) << i << " " << r;
    // Without the extra symbol only the mystery symbol turns.
    Window v = {{R_QB, R_EB, 0, 0}, {}, {}, {}, {}};
    EXPECT_EQ(reveal_mystery(v, t, 2), 1);
    EXPECT_EQ(v[0][0], 2);
    EXPECT_EQ(v[0][1], R_EB);
}

}  // namespace
