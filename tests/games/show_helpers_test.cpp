/*
 * Tests the helpers that turn a path pattern into handles on scene objects and then act on whole
 * grids of them. A small scene with two deliberate gaps is bound first, and the handles from that
 * binding feed the later position and visibility checks, so the steps of that test depend on their
 * order. Reports of missing names are gathered in a list, which shows both what was reported and
 * that the later steps stay silent. The path builder and the step counter are tested without a
 * scene.
 */
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/testing.h"
#include "games/common/show_helpers.h"

namespace {

using engine::GameObject;
using engine::Ref;
using games::shows::bind_grid;
using games::shows::cell_path;

TEST(ShowHelpers, CellPathNumbersReelsAndRows) {
    struct Case {
        const char* pattern;
        int reel, row;
        const char* path;
    };
    // Indices count from 0, while {reel} and {row} print them plus one; {reel0} and {row0} print
    // them unchanged. Numbers are not padded, so reel 11 and row 1 turn A/{reel}{row}/{row} into
    // A/122/2.
    const Case cases[] = {
        {"EV_REEL_{reel}/EV_SYMBOL{row}", 0, 2, "EV_REEL_1/EV_SYMBOL3"},
        {"EV_EFX_0{reel}/ev_symbol{row}_efx_ptc", 4, 0, "EV_EFX_05/ev_symbol1_efx_ptc"},
        {"A/{reel}{row}/{row}", 11, 1, "A/122/2"},
        {"OBJ{reel0}/ptc{row0}", 0, 3, "OBJ0/ptc3"},
        {"NO_MARKS", 3, 3, "NO_MARKS"},
        {"{reel", 2, 0, "{reel"},  // an unclosed mark stays as it is
        {"", 1, 1, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(cell_path(c.pattern, c.reel, c.row), c.path) << c.pattern;
}

// GRID > EV_REEL_1..2 > EV_SYMBOL1..3 with an Animation, except reel 2 row 3,
// whose object has none, and reel 1 row 2, which is absent.
void make_grid(engine::Scene& s) {
    GameObject& grid = s.create("GRID");
    for (int i = 1; i <= 2; ++i) {
        GameObject& reel = s.create("EV_REEL_" + std::to_string(i), &grid);
        for (int j = 1; j <= 3; ++j) {
            if (i == 1 && j == 2) continue;
            GameObject& cell = s.create("EV_SYMBOL" + std::to_string(j), &reel);
            if (!(i == 2 && j == 3)) cell.add<engine::Animation>();
        }
    }
}

TEST(ShowHelpers, BindGridFillsHandlesAndReportsEachMissingNameOnce) {
    engine::Runtime rt;
    std::vector<std::string> seen;
    // The callback refers to `seen`, which is declared earlier so that it is destroyed later than
    // this scope.
    engine::StrictScope strict([&](const std::string& l) { seen.push_back(l); });
    make_grid(rt.scenes().open_empty("grid"));

    // The array's extents decide which names are looked up: two reels of three rows.
    std::array<std::array<Ref<engine::Animation>, 3>, 2> anis;
    bind_grid("GRID/EV_REEL_{reel}/EV_SYMBOL{row}", anis);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) {
            // Mirrors the gaps of make_grid. An absent object and an object without the component
            // both leave the handle empty.
            const bool there = !(i == 0 && j == 1) && !(i == 1 && j == 2);
            // This has to stop the test on a mismatch, because the handle is dereferenced next.
            ASSERT_EQ(bool(anis[size_t(i)][size_t(j)]), there) << i << "," << j;
            if (there) {
                EXPECT_EQ(anis[size_t(i)][size_t(j)]->object().path(),
                          "GRID/EV_REEL_" + std::to_string(i + 1) + "/EV_SYMBOL" + std::to_string(j + 1));
            }
        }
    // One report for each gap, in reel order.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NE(seen[0].find("GRID/EV_REEL_1/EV_SYMBOL2"), std::string::npos) << seen[0];
    EXPECT_NE(seen[1].find("GRID/EV_REEL_2/EV_SYMBOL3"), std::string::npos) << seen[1];

    // Objects per reel, and one handle of each cell record.
    seen.clear();
    std::array<Ref<GameObject>, 2> reels;
    // The pattern names no root, yet the objects found are those under GRID.
    bind_grid("EV_REEL_{reel}", reels);
    EXPECT_EQ(reels[1]->path(), "GRID/EV_REEL_2");
    struct Cell {
        Ref<GameObject> obj;
        Ref<engine::Animation> ani;
    };
    // With a single row per reel the absent EV_SYMBOL2 is never asked for, so nothing is reported.
    // Only the member passed to bind_grid is filled, and `ani` stays empty.
    std::array<std::array<Cell, 1>, 2> cells;
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}", cells, &Cell::obj);
    EXPECT_EQ(cells[0][0].obj->path(), "GRID/EV_REEL_1/EV_SYMBOL1");
    EXPECT_FALSE(cells[0][0].ani);
    EXPECT_TRUE(seen.empty());

    // Where each bound object stands; an empty handle leaves its value.
    reels[0]->transform().set_local_position({1, 2, 3});
    std::array<engine::Vec3, 2> at{engine::Vec3{9, 9, 9}, engine::Vec3{9, 9, 9}};
    games::shows::local_positions(reels, at);
    EXPECT_EQ(at[0], (engine::Vec3{1, 2, 3}));
    std::array<std::array<engine::Vec3, 3>, 2> cell_at{};
    // The handle at this place is empty, so the value must survive the call. It is nonzero so that
    // a reset to zero would be caught.
    cell_at[0][1] = {7, 7, 7};
    games::shows::local_positions(anis, cell_at);
    EXPECT_EQ(cell_at[0][1], (engine::Vec3{7, 7, 7}));

    // A whole grid hidden at once, its empty handles passed over.
    games::shows::show(anis, false);
    // This cell has a bound handle; two others in the grid are empty and must be skipped without a
    // report.
    EXPECT_FALSE(anis[1][1]->object().active_self());
    EXPECT_TRUE(seen.empty());
}

TEST(ShowHelpers, StepSeqMovesWithTimeAndMarksFromZero) {
    games::shows::StepSeq<3, float> s;
    // A new counter stands at its first template argument and is not active.
    EXPECT_EQ(s.seq, 3);
    EXPECT_FALSE(s.act_sw);
    s.start(1);
    // Both delay fields are made nonzero so that the checks below prove next() clears them.
    s.dly = 1.5f;
    s.dly_seq = 6;
    s.next(2);
    EXPECT_EQ(s.seq, 2);
    EXPECT_TRUE(s.act_sw);
    EXPECT_EQ(s.dly, 0.0f);
    EXPECT_EQ(s.dly_seq, 0);
}

}  // namespace
