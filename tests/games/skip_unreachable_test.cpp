// The search leaves out the tries its rule says none of could be taken (an
// amount no window of the spin can pay before the next step of the
// schedule). Made in full instead, no try it would have left out is ever
// taken, over seeds and amounts on two games of each series and t12, whose
// line wins a try's multiplier raises, and g07 and g11, whose tries switch
// the event's rows on and off; and left out, every build still pays its
// amount exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "engine/random.h"
#include "games/g01/g01_cbox.h"
#include "games/g07/g07_cbox.h"
#include "games/g08/g08_cbox.h"
#include "games/g11/g11_cbox.h"
#include "games/t01/t01_cbox.h"
#include "games/t03/t03_cbox.h"
#include "games/t12/t12_cbox.h"
#include "session/pub_static.h"
#include "tests/games/play_state.h"

namespace {

// From nothing to more than any window pays, the event standing on most.
const int kAmounts[] = {0, 5, 100, 1500, 5000, 30000, 50000, 120000, 1000000};
constexpr uint64_t kSeeds = 6;

template <class B>
class SkipUnreachable : public gametest::TestModeBuilder<gametest::ForcedEvent<B>, 30> {
protected:
    // Builds every amount over the seeds, with the tries left out or made;
    // returns the tries left out (or that would have been).
    int64_t build_all(bool skip) {
        auto& b = this->b;
        b.params().skip_unreachable_tries = skip;
        int64_t skipped = 0;
        for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
            engine::Random::seed(seed);
            for (int amount : kAmounts) {
                SCOPED_TRACE(testing::Message() << "seed " << seed << " amount " << amount);
                pub_static::playstr.freespinsw = false;
                pub_static::freestr = FREE_STR{};
                pub_static::playstr.ev_mul = 1;
                this->build(amount);
                skipped += b.skipped_tries();
                // Each try left out counts once, whether or not it was made.
                EXPECT_LE(b.skipped_tries(), (b.cycles() + 1) * b.params().loop_limit);
                // The lines, the extra win, the bank of an award or feature
                // and a show's part hold the amount; the lines pay the line
                // win.
                const auto& c = b.cbox;
                EXPECT_EQ(int64_t{c.GetJumsu} + c.AddJumsu + pub_static::freestr.jumsu + c.bonusjum, amount);
                EXPECT_EQ(gametest::line_pay(b) * std::max(1, pub_static::playstr.ev_mul), c.GetJumsu);
            }
        }
        return skipped;
    }
};

using Builders = ::testing::Types<t01_cbox, t03_cbox, t12_cbox, g01_cbox, g08_cbox, g07_cbox, g11_cbox>;
TYPED_TEST_SUITE(SkipUnreachable, Builders);

TYPED_TEST(SkipUnreachable, NoTryItLeavesOutIsEverTaken) {
    EXPECT_GT(this->build_all(false), 0) << "no amount let the rule leave tries out";
    EXPECT_EQ(this->b.broken_skips(), 0);
}

TYPED_TEST(SkipUnreachable, LeftOutEveryBuildStillPaysItsAmount) { EXPECT_GT(this->build_all(true), 0); }

}  // namespace
