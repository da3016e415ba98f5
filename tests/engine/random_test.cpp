#include "engine/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

TEST(Random, SeededSequenceRepeatsAndStaysInRange) {
    engine::Random::seed(42);
    std::vector<int> first;
    for (int i = 0; i < 200; ++i) first.push_back(engine::Random::Range(-3, 7));
    engine::Random::seed(42);
    for (int i = 0; i < 200; ++i) {
        int n = engine::Random::Range(-3, 7);
        EXPECT_EQ(n, first[i]);
        EXPECT_GE(n, -3);
        EXPECT_LT(n, 7);
    }
    // Every value of a small range comes out.
    std::vector<int> seen(10, 0);
    for (int i = 0; i < 1000; ++i) ++seen[engine::Random::Range(0, 10)];
    for (int c : seen) EXPECT_GT(c, 0);
}

TEST(Random, EmptyRangeGivesLowerBoundAndValueIsInUnitInterval) {
    engine::Random::seed(7);
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
    EXPECT_EQ(engine::Random::Range(5, 2), 5);
    EXPECT_EQ(engine::Random::Range(INT32_MIN, INT32_MAX) < INT32_MAX, true);
    for (int i = 0; i < 1000; ++i) {
        float v = engine::Random::Value();
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
    }
}

TEST(Random, KnownSequenceForSeedIsFixed) {
    // Pinned values: a change of generator or mapping would break replays.
    engine::Random::seed(1);
    EXPECT_EQ(engine::Random::Range(0, 1000), 702);
    EXPECT_EQ(engine::Random::Range(0, 1000), 520);
    EXPECT_EQ(engine::Random::Range(0, 1000), 574);
    EXPECT_EQ(engine::Random::Range(0, 1000), 391);
    EXPECT_NEAR(engine::Random::Value(), 0.697178f, 1e-6f);
}

}  // namespace
