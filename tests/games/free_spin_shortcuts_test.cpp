// Free-spin tries the search leaves out because none could be taken, on two
// games of each series, against the same builds with every try made:
// - a free spin whose bank or amount is below the least line win any window
//   pays (a switched spin's share, the last and the big-point spin) settles
//   in a few tries, without a cycle of misses, alike with every try made,
//   also in g07 and g11, whose tries switch between the event's rows and the
//   plain ones;
// - more free spins won under a free-spin overlay or an event on every try
//   (which lay no bonus symbol) are found as often and as late when the
//   tries whose stops show too few bonus symbols are left out.
// Made in full, no try the shortcuts would have left out is ever taken.
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "engine/log.h"
#include "engine/random.h"
#include "games/common/cbox_records.h"
#include "games/g07/g07_cbox.h"
#include "games/g09/g09_cbox.h"
#include "games/g11/g11_cbox.h"
#include "games/g12/g12_cbox.h"
#include "games/g13/g13_cbox.h"
#include "games/g15/g15_cbox.h"
#include "games/t02/t02_cbox.h"
#include "games/t07/t07_cbox.h"
#include "games/t12/t12_cbox.h"
#include "session/pub_static.h"
#include "tests/games/play_state.h"

namespace {

// The free spin a build plays: spins left, the big-point spin, the bank,
// and whether it is switched (win_sw forced through the game's odds).
struct FreeSpin {
    const char* name;
    int su;
    int big_point;
    bool switched;
};
constexpr FreeSpin kSpins[] = {
    {"switched share", 3, 2, true},
    {"last spin", 1, 3, false},
    {"big-point spin", 2, 2, false},
};

void free_state(const FreeSpin& s, int bank) {
    games::testing::reset_play_state(30);
    pub_static::playstr.freespinsw = true;
    pub_static::freestr.su = s.su;
    pub_static::freestr.big_point = s.big_point;
    pub_static::freestr.jumsu = bank;
}

// ---------------------------------------------------------------- banks below the least line win

// What a build ended with: the bounded path, line win, extra win, the bank,
// more free spins and their bonus symbols; and apart, the bonus symbols its
// window shows (drawn, so compared by their share).
using Ending = std::tuple<bool, int, int, int, bool, int>;
struct Endings {
    std::map<Ending, int> kinds;
    int bonus[3] = {};
    int64_t tries = 0;
};

template <class B>
Endings unpayable_builds(bool leave_out, const FreeSpin& s, int bank, uint64_t seeds) {
    Endings e;
    B b;
    b.params().skip_unreachable_tries = leave_out;
    b.params().preview_in_build = false;
    using WinSwitch = games::SearchPolicy::WinSwitch;
    if (s.switched && b.params().win_sw != WinSwitch::never) b.params().win_sw = WinSwitch::always;
    const engine::LogCapture quiet;
    for (uint64_t seed = 1; seed <= seeds; ++seed) {
        free_state(s, bank);
        engine::Random::seed(seed);
        games::clear_spin_decisions(b.cbox);
        b.Cbox();
        const auto& c = b.cbox;
        ++e.kinds[{b.fell_back(), c.GetJumsu, c.AddJumsu, pub_static::freestr.jumsu, c.freespin, c.freesu}];
        const int bonus = b.scorer().bonus_cells(b.reelattr);
        if (bonus >= 0 && bonus < 3) ++e.bonus[bonus];
        // (Made in full, the tries the rule would have left out are counted
        // too: they are made all the same.)
        e.tries += int64_t{b.cycles()} * b.params().loop_limit + b.CbStr.cnt + 1 - (leave_out ? b.skipped_tries() : 0);
        // The spin pays what it owed: the lines their win, the rest kept.
        EXPECT_EQ(gametest::line_pay(b), c.GetJumsu);
    }
    if (!leave_out) {
        EXPECT_EQ(b.broken_skips(), 0);
    }
    pub_static::reset_run();
    return e;
}

template <class B>
class UnpayableFreeSpin : public ::testing::Test {};
using UnpayableBuilders = ::testing::Types<t02_cbox, t07_cbox, g09_cbox, g13_cbox, g07_cbox, g11_cbox>;
TYPED_TEST_SUITE(UnpayableFreeSpin, UnpayableBuilders);

TYPED_TEST(UnpayableFreeSpin, SettlesInAFewTries) {
    constexpr uint64_t kSeeds = 40;
    const int least = TypeParam().scorer().least_line_win();
    ASSERT_GT(least, 1);
    for (const FreeSpin& s : kSpins)
        for (int bank : {1, least - 1, least, 1500}) {
            SCOPED_TRACE(::testing::Message() << s.name << ", bank " << bank);
            const Endings all = unpayable_builds<TypeParam>(false, s, bank, kSeeds);
            // (A bank some window pays is only made in full: no try the rule
            // left out may be taken.)
            if (bank >= least) continue;
            const Endings left = unpayable_builds<TypeParam>(true, s, bank, kSeeds);
            EXPECT_EQ(left.kinds, all.kinds);
            for (int n = 0; n < 3; ++n)
                EXPECT_NEAR(double(left.bonus[n]) / kSeeds, double(all.bonus[n]) / kSeeds, 0.25) << n << " bonus";
            EXPECT_LT(all.tries, int64_t{kSeeds} * 200);
            EXPECT_LT(left.tries, int64_t{kSeeds} * 200);
        }
}

// ---------------------------------------------------------------- more free spins under an overlay

// B whose free spin wins `bonus` more free spins with its bank kept, as a
// retrigger drawn on the bank sets it.
template <class B>
class Retrigger : public B {
public:
    int bonus = 3;

protected:
    void Cbox_Getjumsu() override {
        B::Cbox_Getjumsu();
        pub_static::freestr.jumsu += this->cbox.GetJumsu;
        this->cbox.GetJumsu = 0;
        this->cbox.freespin = true;
        this->cbox.freesu = bonus;
        this->Cbox_SetFreeSpinBigPoint();
    }
};

struct Found {
    int builds = 0;
    int fell_back = 0;
    double tries = 0;  // the try the kept window came on, summed
    int64_t left_out = 0;
};

template <class B>
Found retrigger_builds(bool leave_out, int bonus, uint64_t seeds) {
    Found f;
    Retrigger<B> b;
    b.bonus = bonus;
    b.params().skip_unreachable_tries = leave_out;
    b.params().preview_in_build = false;
    const engine::LogCapture quiet;
    for (uint64_t seed = 1; seed <= seeds; ++seed) {
        free_state(kSpins[0], 5000);
        engine::Random::seed(seed);
        games::clear_spin_decisions(b.cbox);
        b.Cbox();
        ++f.builds;
        f.left_out += b.skipped_tries();
        if (b.fell_back()) {
            ++f.fell_back;
            continue;
        }
        EXPECT_TRUE(b.cbox.freespin);
        EXPECT_EQ(b.scorer().bonus_cells(b.reeldim), b.cbox.freesu);
        f.tries += double(b.cycles()) * b.params().loop_limit + b.CbStr.cnt;
    }
    if (!leave_out) {
        EXPECT_EQ(b.broken_skips(), 0);
    }
    pub_static::reset_run();
    return f;
}

template <class B>
class RetriggerUnderOverlay : public ::testing::Test {};
using OverlayBuilders = ::testing::Types<t02_cbox, t12_cbox, g12_cbox, g15_cbox>;
TYPED_TEST_SUITE(RetriggerUnderOverlay, OverlayBuilders);

TYPED_TEST(RetriggerUnderOverlay, IsFoundAsOftenAndAsLateWithTriesLeftOut) {
    constexpr uint64_t kSeeds = 200;
    int64_t left_out = 0;
    for (int bonus : {3, 4}) {
        SCOPED_TRACE(::testing::Message() << "more free spins with " << bonus << " bonus symbols");
        const Found all = retrigger_builds<TypeParam>(false, bonus, kSeeds);
        const Found left = retrigger_builds<TypeParam>(true, bonus, kSeeds);
        left_out += left.left_out;
        EXPECT_NEAR(double(left.fell_back) / kSeeds, double(all.fell_back) / kSeeds, 0.06);
        if (all.builds - all.fell_back < 50) continue;
        const double mean_all = all.tries / (all.builds - all.fell_back);
        const double mean_left = left.tries / (left.builds - left.fell_back);
        EXPECT_NEAR(mean_left, mean_all, 0.25 * mean_all + 5);
    }
    EXPECT_GT(left_out, 0) << "no try was left out";
}

}  // namespace
