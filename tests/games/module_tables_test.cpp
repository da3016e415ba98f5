// Every module in the shared module table plays on the cells its rules give
// it: the strips written here reel by reel (the strips' other transcription,
// independent of the one the tables are compiled from), its window, the
// lines it scores and the common pay table. Sets that two rule books name by
// different letters are told apart only by their cells.
#include <gtest/gtest.h>

#include "games/common/reel_tables.h"
#include "strip_text.h"

namespace games {
namespace {

// Bonus symbols on reels 0-2 only.
const char* const BONUS_ON_THREE_REELS[REEL_COUNT] = {
    "0 0 0 0 0 8 8 1 1 1 | 1 1 4 11 2 2 2 2 2 9 | 9 3 3 3 3 3 5 11 4 4 | 4 4 4 1 10 5 5 5 5 5 | 3 0 6 6 6 6 6 9 11 7 | 7 7 7 7 10 10 8 8 8 8 | 8 2 11 9 9 9 9 9 8 1 | 10 10 10 10 10 3 0 0 6 1 | 1 10 2 2 10 3 3 11 4 4 | 7 5 5 2 6 6 0 7 7 10",
    "6 2 10 4 9 9 9 10 9 0 | 0 6 1 1 1 5 4 2 2 11 | 3 8 8 5 5 5 7 7 2 0 | 0 8 10 4 4 4 1 9 3 3 | 10 8 8 8 10 11 7 10 5 2 | 6 6 7 5 3 3 3 9 2 9 | 11 4 8 1 1 10 7 7 7 3 | 3 6 11 1 1 4 4 0 0 0 | 11 5 5 1 10 10 10 8 0 7 | 3 2 2 2 0 10 6 6 6 9",
    "3 1 1 6 5 10 1 11 6 6 | 5 1 2 2 2 10 9 9 9 4 | 10 10 7 3 11 1 8 5 8 3 | 3 3 9 0 8 8 8 0 2 3 | 4 4 4 7 7 2 2 7 0 10 | 4 10 11 0 7 7 7 2 10 4 | 6 0 0 0 6 6 6 3 3 11 | 8 2 4 4 0 0 9 2 9 5 | 5 5 3 0 11 6 8 8 1 10 | 10 10 5 5 7 1 1 1 9 9",
    "6 6 4 0 6 2 9 2 5 10 | 10 1 7 2 2 3 1 9 1 8 | 5 9 10 3 4 0 0 4 6 5 | 3 3 0 6 10 7 10 10 3 0 | 3 0 8 2 4 4 10 8 6 7 | 2 1 5 4 10 1 1 7 5 5 | 5 5 0 0 0 0 10 10 10 10 | 1 1 1 1 9 9 9 9 2 2 | 2 2 8 8 8 8 3 3 3 3 | 7 7 7 7 4 4 4 4 6 6",
    "8 2 9 2 8 10 7 1 1 7 | 10 10 10 10 5 4 4 2 2 0 | 6 6 3 1 4 4 4 4 8 8 | 8 8 3 10 6 1 2 2 2 2 | 7 7 7 7 5 0 3 4 0 10 | 7 3 3 10 6 0 10 9 4 3 | 3 3 3 5 5 5 5 1 1 1 | 1 0 0 9 9 9 9 2 8 2 | 10 5 1 3 6 6 6 6 0 0 | 0 0 7 10 4 10 1 5 4 9",
};

// Five bonus symbols on every reel.
const char* const BONUS_ON_FIVE_REELS[REEL_COUNT] = {
    "0 0 0 0 0 8 8 1 1 1 | 1 1 4 11 2 2 2 2 2 9 | 9 3 3 3 3 3 5 11 4 4 | 4 4 4 1 10 5 5 5 5 5 | 3 0 6 6 6 6 6 9 11 7 | 7 7 7 7 10 10 8 8 8 8 | 8 2 11 9 9 9 9 9 8 1 | 10 10 10 10 10 3 0 0 6 1 | 1 10 2 2 10 3 3 11 4 4 | 7 5 5 2 6 6 0 7 7 10",
    "6 2 10 4 9 9 9 10 9 0 | 0 6 1 1 1 5 4 2 2 11 | 3 8 8 5 5 5 7 7 2 0 | 0 8 10 4 4 4 1 9 3 3 | 10 8 8 8 10 11 7 10 5 2 | 6 6 7 5 3 3 3 9 2 9 | 11 4 8 1 1 10 7 7 7 3 | 3 6 11 1 1 4 4 0 0 0 | 11 5 5 1 10 10 10 8 0 7 | 3 2 2 2 0 10 6 6 6 9",
    "3 1 1 6 5 10 1 11 6 6 | 5 1 2 2 2 10 9 9 9 4 | 10 10 7 3 11 1 8 5 8 3 | 3 3 9 0 8 8 8 0 2 3 | 4 4 4 7 7 2 2 7 0 10 | 4 10 11 0 7 7 7 2 10 4 | 6 0 0 0 6 6 6 3 3 11 | 8 2 4 4 0 0 9 2 9 5 | 5 5 3 0 11 6 8 8 1 10 | 10 10 5 5 7 1 1 1 9 9",
    "6 6 4 11 6 2 9 11 5 10 | 10 1 7 2 2 3 1 9 11 8 | 5 9 10 3 4 0 0 4 6 5 | 3 3 0 6 10 7 10 10 3 0 | 11 0 8 2 4 4 10 8 6 7 | 2 1 5 11 8 1 1 7 5 5 | 5 5 0 0 0 0 10 10 10 10 | 1 1 1 1 9 9 9 9 2 2 | 2 2 8 8 8 8 3 3 3 3 | 7 7 7 7 4 4 4 4 6 6",
    "8 11 9 2 8 11 7 1 1 7 | 10 10 10 10 5 4 4 2 2 0 | 6 6 3 11 4 4 4 4 8 8 | 8 8 3 10 6 1 2 2 2 2 | 7 7 7 7 5 0 3 11 0 10 | 7 3 3 10 6 0 10 9 4 3 | 3 3 3 5 5 5 5 1 1 1 | 1 0 0 9 9 9 9 2 8 2 | 10 5 1 11 6 6 6 6 0 0 | 0 0 7 10 4 10 1 5 4 9",
};

// Twelve wilds and five bonus symbols on every reel.
const char* const TWELVE_WILDS[REEL_COUNT] = {
    "0 0 0 0 1 1 1 1 2 2 | 2 2 3 3 3 3 4 4 4 4 | 5 5 5 5 6 6 6 6 7 7 | 7 7 8 8 8 8 9 9 9 9 | 10 10 10 10 5 1 11 3 7 7 | 2 6 6 6 11 4 9 9 7 3 | 10 10 10 10 1 3 3 3 6 0 | 11 2 2 2 4 4 4 10 10 10 | 10 4 1 1 1 8 5 11 0 9 | 0 0 0 8 8 5 5 5 11 2",
    "2 6 6 6 6 9 0 0 0 0 | 5 10 10 10 10 0 6 6 6 3 | 3 3 3 4 4 4 11 1 1 1 | 10 10 10 10 1 1 1 1 5 3 | 3 3 9 9 9 9 2 0 11 3 | 8 8 8 8 4 3 11 2 2 2 | 5 5 5 5 6 7 7 9 9 10 | 10 10 10 7 0 0 0 11 1 8 | 4 4 4 4 8 8 11 4 1 2 | 2 2 2 5 5 5 7 7 7 7",
    "1 11 0 0 0 8 8 10 10 10 | 10 6 3 5 5 5 5 9 9 11 | 5 0 0 0 0 9 7 9 9 9 | 9 4 4 4 2 2 2 2 7 7 | 11 1 4 10 10 10 10 3 6 6 | 6 6 2 3 11 3 3 10 10 10 | 10 5 5 5 8 3 3 3 3 0 | 8 8 8 8 1 4 4 4 4 2 | 2 2 4 1 1 1 1 0 6 11 | 6 6 7 7 7 7 2 5 1 1",
    "6 5 5 5 5 5 8 8 11 8 | 5 10 10 10 10 3 1 1 1 10 | 10 10 10 1 7 7 0 0 0 4 | 4 4 4 3 3 3 7 7 7 7 | 0 2 2 2 2 9 9 11 5 5 | 5 2 11 4 6 0 0 0 0 2 | 2 2 11 1 3 6 6 6 6 4 | 4 4 1 1 1 1 8 8 8 8 | 4 0 7 10 10 10 10 2 11 9 | 3 3 3 3 9 9 9 9 6 6",
    "9 9 5 11 1 2 2 2 8 0 | 4 11 5 5 5 0 0 0 7 7 | 3 4 11 9 5 4 4 4 2 11 | 7 8 8 10 10 10 10 6 6 6 | 3 3 3 11 3 0 9 9 9 9 | 2 1 1 1 6 10 10 10 10 8 | 8 8 8 7 7 7 7 6 6 6 | 6 5 5 5 5 4 4 4 4 10 | 10 10 10 1 3 3 3 3 2 2 | 2 2 1 1 1 1 0 0 0 0",
};

// The mystery symbols 12 and 13.
const char* const MYSTERY[REEL_COUNT] = {
    "0 0 0 1 1 1 2 2 2 3 | 3 3 4 4 4 5 5 5 6 6 | 6 7 7 7 8 8 8 9 9 9 | 5 6 6 13 4 4 1 10 10 10 | 9 1 1 6 2 13 10 2 8 10 | 0 13 2 3 10 2 2 0 13 5 | 5 9 1 13 0 0 5 1 13 7 | 8 8 4 13 4 9 9 3 13 7 | 7 3 0 13 6 8 3 3 13 4 | 0 0 2 13 7 2 1 10 13 3",
    "12 12 12 12 7 0 5 5 10 4 | 0 0 6 12 12 6 6 0 10 4 | 4 12 12 12 5 9 1 1 7 7 | 8 1 12 12 12 2 8 8 10 1 | 2 2 12 12 12 12 5 3 9 9 | 0 1 2 3 4 5 6 7 8 8 | 10 12 3 6 6 6 4 4 4 7 | 7 7 3 3 3 8 8 8 2 2 | 2 9 9 9 1 1 1 10 10 10 | 0 0 0 5 5 5 2 3 3 4",
    "0 0 0 1 1 1 2 2 2 3 | 3 3 4 4 4 5 5 5 6 6 | 6 7 7 7 8 8 8 9 9 9 | 6 2 0 10 10 10 10 1 9 8 | 7 12 12 12 12 0 1 2 3 4 | 5 6 11 3 3 12 3 8 8 11 | 2 4 4 12 12 12 1 1 11 5 | 8 0 12 2 2 4 11 7 7 4 | 12 12 9 9 11 5 5 9 12 12 | 12 3 0 0 11 7 1 6 12 6",
    "2 5 10 4 7 7 12 6 6 6 | 10 3 8 1 1 12 12 12 5 9 | 9 3 3 3 2 2 7 7 7 9 | 1 12 12 12 12 4 4 6 9 10 | 10 10 10 2 9 9 9 3 12 12 | 8 8 8 4 11 2 2 2 0 6 | 6 11 4 4 4 7 1 3 3 11 | 0 0 0 12 8 1 6 11 5 5 | 2 0 10 8 8 7 11 1 1 1 | 12 12 0 0 3 11 5 5 5 0",
    "4 4 11 3 8 8 12 5 5 5 | 7 11 0 0 6 10 10 10 10 5 | 12 0 8 8 8 0 9 2 12 12 | 9 5 5 11 1 1 4 12 8 3 | 6 6 6 11 3 3 12 9 9 1 | 11 2 9 9 9 6 1 12 12 12 | 0 2 2 11 4 4 4 0 0 0 | 0 1 1 1 12 12 1 6 6 2 | 2 2 12 12 12 7 7 7 3 3 | 3 12 12 12 12 4 7 7 7 8",
};

// Bonus symbols on reel 4 only.
const char* const BONUS_ON_LAST_REEL[REEL_COUNT] = {
    "0 0 0 0 0 8 8 1 1 1 | 1 1 4 0 2 2 2 2 2 9 | 9 3 3 3 3 3 5 0 4 4 | 4 4 4 1 10 5 5 5 5 5 | 3 0 6 6 6 6 6 9 0 7 | 7 7 7 7 10 0 8 8 8 8 | 8 2 0 9 9 9 9 9 8 1 | 10 3 2 1 10 3 0 0 6 1 | 1 10 2 2 10 3 3 0 4 4 | 7 5 5 2 6 6 0 7 7 10",
    "6 2 10 4 9 9 9 10 9 0 | 0 6 1 1 1 5 4 2 2 0 | 3 8 8 5 5 5 7 7 2 0 | 0 8 10 4 4 4 1 9 3 3 | 10 8 8 8 0 0 7 1 5 2 | 6 6 7 5 3 3 3 9 2 9 | 0 4 8 1 1 10 7 7 7 3 | 3 6 0 1 1 4 4 0 0 0 | 0 5 5 1 10 3 2 8 0 7 | 3 2 2 2 0 10 6 6 6 9",
    "3 1 1 10 5 6 1 0 6 6 | 5 1 2 2 2 10 9 9 9 4 | 10 3 7 3 0 1 8 5 8 3 | 3 3 9 0 8 8 8 0 2 3 | 4 4 4 7 7 2 2 7 0 10 | 4 1 0 0 7 7 7 2 10 4 | 6 0 0 0 6 6 6 3 3 0 | 8 2 4 4 0 0 9 2 9 5 | 5 5 3 0 0 6 8 8 1 10 | 5 2 10 5 7 1 1 1 9 9",
    "6 6 4 0 6 2 9 0 5 0 | 10 1 7 2 2 3 1 9 0 8 | 5 9 10 3 4 0 0 4 6 5 | 3 3 0 6 10 7 3 10 3 0 | 0 0 8 2 4 4 10 8 6 7 | 2 1 5 0 8 1 1 7 5 5 | 5 5 0 0 0 0 10 1 2 10 | 1 1 1 1 9 9 9 9 2 2 | 2 2 8 8 8 8 3 3 3 3 | 7 7 7 7 4 4 4 4 6 6",
    "8 11 9 2 8 11 7 1 1 7 | 10 2 9 10 5 4 4 2 2 0 | 6 6 3 11 4 4 4 4 8 8 | 8 8 3 10 6 1 2 2 2 2 | 7 7 7 7 5 0 3 11 0 1 | 7 3 3 10 6 0 10 9 4 3 | 3 3 3 5 5 5 5 1 1 1 | 1 0 0 9 9 9 9 2 8 2 | 10 5 1 11 6 6 6 6 0 0 | 0 0 7 10 4 3 1 5 4 9",
};
// One row of expectations for a module. The values are written out by hand instead of being read
// from the tables under test, so an error in those tables cannot also change what they are
// compared with.
struct Expected {
    const char* module;
    // Points to the whole array, not to its first string, so REEL_COUNT stays part of the type and
    // `*c.strips` gives the array back. Modules with the same strips point at the same text.
    const char* const (*strips)[REEL_COUNT];
    int rows;
    // How many lines the module scores, which can be fewer than its line table holds: t01 scores
    // 25 from the table of 30, and t06 scores 40 from the table of 50.
    int lines;
    int table_lines;  // 30 or 50: which line table the module reads
};

// Looks each module up by name and compares its strips by value, cell by cell, then its line, pay
// and animation tables by address.
TEST(ModuleTables, EveryModulePlaysOnTheCellsOfItsRules) {
    // Several modules share strips, window and line table and differ only in the line count: t01
    // and g01 both use BONUS_ON_THREE_REELS with three rows, but score 25 and 30 lines. Such pairs
    // need the check of `lines` to be told apart.
    const Expected cases[] = {
        {"t01", &BONUS_ON_THREE_REELS, 3, 25, 30}, {"t02", &BONUS_ON_FIVE_REELS, 3, 25, 30},
        {"t03", &TWELVE_WILDS, 3, 25, 30},         {"t04", &BONUS_ON_FIVE_REELS, 3, 30, 30},
        {"t05", &TWELVE_WILDS, 3, 25, 30},         {"t06", &TWELVE_WILDS, 4, 40, 50},
        {"g07", &MYSTERY, 3, 30, 30},              {"g08", &BONUS_ON_LAST_REEL, 3, 30, 30},
        {"g11", &TWELVE_WILDS, 4, 40, 50},         {"g12", &TWELVE_WILDS, 4, 40, 50},
        {"g01", &BONUS_ON_THREE_REELS, 3, 30, 30}, {"g03", &BONUS_ON_FIVE_REELS, 3, 30, 30},
        {"g05", &TWELVE_WILDS, 3, 30, 30},
    };
    for (const auto& c : cases) {
        // Adds the module's name to each failure in this pass of the loop. Without it, a mismatch
        // in a strip set that several modules use would not show which module was being checked.
        SCOPED_TRACE(c.module);
        const ReelTables* t = module_tables(c.module);
        // Has to be an ASSERT, because the lines below dereference `t`. It leaves the whole test,
        // so after an unknown name the remaining modules are not checked.
        ASSERT_NE(t, nullptr);
        const StripTable want = testing::strips_from_text(*c.strips);
        // Stops at the first differing cell, since one symbol too many or too few in a strip would
        // shift, and report, nearly every cell after it. If t01 were given the five-reel bonus
        // strips, reels 0 to 2 would still match, and the first failure would be reel 3 position
        // 3, where 0 is wanted and 11 found.
        for (int i = 0; i < REEL_COUNT; ++i)
            for (int k = 0; k < STRIP_LENGTH; ++k)
                ASSERT_EQ((*t->D_REEL)[i][k], want[i][k]) << "reel " << i << " position " << k;
        // From here on the checks are EXPECTs, so one wrong property does not hide the others of
        // the same module.
        EXPECT_EQ(t->rows(), c.rows);
        EXPECT_EQ(t->lines, c.lines);
        // Compares addresses, not contents: the module must point at the start of the shared line
        // table, and a copy with equal lines would fail. Any `table_lines` other than 30 selects
        // the table of 50.
        EXPECT_EQ(t->WIN_LINE, c.table_lines == 30 ? WIN_LINE_30.data() : WIN_LINE_50.data());
        // Also a check of identity: a module given a pay table of its own fails here, even if the
        // pays are equal.
        EXPECT_EQ(t->WIN_JUMSU_DIM, &WIN_JUMSU_COMMON);
        EXPECT_EQ(t->D_REEL_ANI, &REEL_ANI_ZERO);
    }
    // An unknown name gives null, not some default module. The null check in the loop relies on
    // this to catch a mistyped name.
    EXPECT_EQ(module_tables("t99"), nullptr);
}

// Checks sharing from both sides: different sets must differ in their cells, and modules on the
// same strips must point at one table object.
TEST(ModuleTables, NoStripIsDefinedTwice) {
    // Holds pointers so that the loops below can recognise a set by its address. The list is kept
    // by hand, so a new strip set is compared only once it is added here.
    const StripTable* sets[] = {&STRIP_SET_A, &STRIP_SET_B, &STRIP_SET_C, &STRIP_SET_D, &STRIP_SET_G7, &STRIP_SET_G8};
    for (const auto* a : sets) {
        for (const auto* b : sets) {
            // Skips a set paired with itself, which would always be equal. Each pair is still met
            // in both orders, 30 comparisons for the six sets, so one duplicate is reported twice.
            if (a != b) {
                // Compares whole tables by value, so a single differing cell on one reel is
                // enough. Sets may have some reels in common, as the first two strip texts above
                // do on reels 0 to 2.
                EXPECT_NE(*a, *b);
            }
        }
    }
    // Modules that share a strip share the one table.
    EXPECT_EQ(module_tables("t02")->D_REEL, module_tables("t04")->D_REEL);
    // These two score different numbers of lines, 25 and 30, yet must share their strips. The
    // names have to be ones module_tables knows, as the result is dereferenced directly.
    EXPECT_EQ(module_tables("t02")->D_REEL, module_tables("g03")->D_REEL);
    // The first test already shows that the cells are equal; this adds that both modules point at
    // the same object.
    EXPECT_EQ(module_tables("g12")->D_REEL, module_tables("t06")->D_REEL);
}

}  // namespace
}  // namespace games
