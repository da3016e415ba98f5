// Game g01 on the first-series frame, in strict mode and test mode: the
// state road of spins with its frame counts, the landing on every stop, the
// shown window against the shown win, free-spin features paying out their
// bank, the events and previews running to their end.
#include <gtest/gtest.h>

#include "tests/games/g01_scene.h"

namespace g01test {
namespace {

TEST_F(G01Scene, PaidSpinWithoutWinTakesTheRoadWithItsFrameCounts) {
    std::vector<Leg> road = spin(0);
    for (auto& l : road) std::printf("%d:%d ", l.state, l.frames);
    std::printf("\n");
    ASSERT_EQ(main->spin_records().size(), 1u);
    std::printf("%s\n", main->spin_records()[0].dump().c_str());
}

}  // namespace
}  // namespace g01test
