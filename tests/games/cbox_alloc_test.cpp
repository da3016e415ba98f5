// The builder's search runs up to 10000 tries a cycle inside one frame: none of
// it may allocate. Every allocation of this test program (the builder and
// table tests share it) is counted while a build runs.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/random.h"
#include "games/common/first_series_cbox.h"
#include "session/pub_static.h"
#include "tests/counting_allocator.h"

namespace games {
namespace {

// Scores every try from its filled window, as a module with a rewrite does.
class WindowCbox : public FirstSeriesCbox {
public:
    using FirstSeriesCbox::FirstSeriesCbox;

protected:
    bool try_uses_window() override { return true; }
};

long allocations_of_build(FirstSeriesCbox& b) {
    clear_spin_decisions(b.cbox);
    return counting_allocator::allocations_of([&b] { b.Cbox(); });
}

TEST(CboxSearch, AllocatesNothingOverAFullCycleOfMissesAndTheAwardThatFollows) {
    struct Case {
        const char* what;
        bool window;
        bool free_spins;
    } cases[] = {
        {"tries scored from their stops", false, false},
        {"tries scored from the filled window", true, false},
        {"a free spin that pays out", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pub_static::reset_run();
        pub_static::playstr.gamelevel = 1;
        pub_static::playstr.gamebet = 30;
        pub_static::ADDWIN_USE = false;
        uint64_t seed = 4;
        if (c.free_spins) {
            // The first draw is the retrigger draw: start where it pays out.
            for (;; ++seed) {
                engine::Random::seed(seed);
                if (engine::Random::Range(0, 2) != 1) break;
            }
        }
        engine::Random::seed(seed);
        const ReelTables t = tables_5x3(STRIP_SET_A);
        FirstSeriesCbox plain(t);
        WindowCbox windowed(t);
        FirstSeriesCbox& b = c.window ? static_cast<FirstSeriesCbox&>(windowed) : plain;
        if (c.free_spins) {
            // A bank above what 30 lines can pay, which the last free spin must
            // pay exactly: 10000 misses, then a retrigger carrying it.
            pub_static::playstr.freespinsw = true;
            pub_static::freestr.su = 1;
            pub_static::freestr.jumsu = 40000;
        } else {
            // 3 points are never met on the lines: 10000 misses, then an award.
            pub_static::stgs.iPlayWin = 3;
        }
        EXPECT_EQ(allocations_of_build(b), 0);
        EXPECT_EQ(b.cycles(), 1);
        EXPECT_TRUE(b.cbox.freespin);
        EXPECT_FALSE(b.fell_back());
    }
    pub_static::reset_run();
}

}  // namespace
}  // namespace games
