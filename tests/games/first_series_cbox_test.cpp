// The first-series outcome builder with the plain hooks (a module without
// events): what every accepted layout pays, awards and their bonus symbols,
// whole free-spin features, the draw order, and the bounded ends of a search.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/log.h"
#include "engine/random.h"
#include "games/common/first_series_cbox.h"
#include "games/common/second_series_cbox.h"
#include "play_state.h"
#include "reference_scorer.h"
#include "session/pub_static.h"

namespace games {
namespace {

using testing::reference_score;

class PlainCbox : public FirstSeriesCbox {
public:
    using FirstSeriesCbox::FirstSeriesCbox;
};

// Scores every try from its filled window, as a module with a rewrite does.
class WindowCbox : public FirstSeriesCbox {
public:
    using FirstSeriesCbox::FirstSeriesCbox;

protected:
    bool try_uses_window() override { return true; }
};

// Opens the acceptance rule to a table of situations.
class AcceptProbe : public FirstSeriesCbox {
public:
    using FirstSeriesCbox::FirstSeriesCbox;
    using FirstSeriesCbox::Cbox_Accept;
};

// In free spins an event that turns every cell wild: its windows pay far more
// than any bank it could be asked for.
class WildEventCbox : public FirstSeriesCbox {
public:
    using FirstSeriesCbox::FirstSeriesCbox;

protected:
    void CboxEventSet() override {
        FirstSeriesCbox::CboxEventSet();
        cbox.event1sw = pub_static::playstr.freespinsw && !cbox.freespin;
        cbox.event1kind = 1;
    }
    void Cbox_EventRewrite() override {
        for (auto& reel : reeldim)
            for (int& cell : reel) cell = R_0W;
    }
};

// Awards that ask for a fixed number of bonus symbols.
class SizedCbox : public FirstSeriesCbox {
public:
    SizedCbox(const ReelTables& t, int freesu, CboxParams p) : FirstSeriesCbox(t, with_sizing(p)), freesu_(freesu) {}

protected:
    void Cbox_SetFreeSpinWinSu(int) override { cbox.freesu = freesu_; }

private:
    static CboxParams with_sizing(CboxParams p) {
        p.sizes_award = true;
        return p;
    }
    int freesu_;
};

void reset_state() { testing::reset_play_state(30); }

class CboxTest : public ::testing::Test {
protected:
    void SetUp() override { reset_state(); }
    void TearDown() override { reset_state(); }
};

// What the main class clears before every build.
void spin_reset(OutcomeSearch& b) { clear_spin_decisions(b.cbox); }

void base_spin(FirstSeriesCbox& b, int target) {
    spin_reset(b);
    pub_static::stgs.iPlayWin = target;
    b.Cbox();
}

int spins_for(int freesu) { return freesu == 5 ? 15 : freesu == 4 ? 10 : 7; }

// One free spin as the main class runs it: build, count the spin down, add the
// spins of a retrigger.
void free_spin(FirstSeriesCbox& b) {
    spin_reset(b);
    b.Cbox();
    auto& fs = pub_static::freestr;
    fs.su = std::max(0, fs.su - 1);
    if (b.cbox.freespin) fs.su += spins_for(b.cbox.freesu);
}

// The window agrees with the stops, the lines and the line win with the plain
// scorer, and the bonus symbols with the award.
void expect_consistent(const OutcomeSearch& b) {
    const ReelTables& t = b.tables();
    for (int i = 0; i < REEL_COUNT; ++i) {
        const int n = b.reelstr()[i].num;
        ASSERT_GE(n, 0);
        ASSERT_LT(n, STRIP_LENGTH);
        for (int k = 0; k < t.rows(); ++k) {
            const int p = (n + t.rows() - 1 - k) % STRIP_LENGTH;
            ASSERT_EQ(b.reelloc[i][k], p);
            ASSERT_EQ(b.reeldim[i][k], (*t.D_REEL)[i][p]);
            ASSERT_EQ(b.reelattr[i][k], b.reeldim[i][k]);
        }
    }
    const auto ref = reference_score(t, b.reeldim);
    EXPECT_EQ(pub_static::ConvertJumsu(ref.raw), b.cbox.GetJumsu);
    for (int l = 0; l < t.lines; ++l) {
        EXPECT_EQ(b.LineStr[l].su, ref.lines[l].su) << "line " << l;
        EXPECT_EQ(b.LineStr[l].kind, ref.lines[l].kind) << "line " << l;
        EXPECT_EQ(b.LineStr[l].jumsu, ref.lines[l].jumsu) << "line " << l;
    }
    if (b.cbox.freespin) {
        EXPECT_EQ(ref.bonus, b.cbox.freesu);
        EXPECT_TRUE(b.cbox.freecheck);
    } else {
        EXPECT_LT(ref.bonus, 3);
        EXPECT_FALSE(b.cbox.freecheck);
    }
    const auto& ps = pub_static::playstr;
    EXPECT_EQ(ps.jumsu, b.cbox.GetJumsu * ps.gamelevel);
    EXPECT_EQ(ps.addjumsu, b.cbox.AddJumsu * ps.gamelevel);
    EXPECT_EQ(b.cbox.yegonum, 0);
    EXPECT_FALSE(b.cbox.event1sw);
}

// ---------------------------------------------------------------- base game

TEST_F(CboxTest, BaseGameLayoutsPayExactlyWhatTheAcceptanceRuleDemands) {
    const int targets[] = {0, 5, 7, 10, 15, 35, 95, 150, 199, 200, 333, 500, 777, 1000, 1999, 2000, 5000, 20000};
    for (bool addwin : {true, false}) {
        for (int target : targets) {
            for (uint64_t seed = 1; seed <= 12; ++seed) {
                SCOPED_TRACE(::testing::Message() << "addwin " << addwin << " target " << target << " seed " << seed);
                reset_state();
                pub_static::ADDWIN_USE = addwin;
                pub_static::playstr.gamelevel = 2;
                engine::Random::seed(seed);
                PlainCbox b(tables_5x3(STRIP_SET_A));
                base_spin(b, target);
                expect_consistent(b);
                ASSERT_FALSE(b.fell_back());
                const auto& c = b.cbox;
                const int bank = pub_static::freestr.jumsu;
                if (c.freespin) {
                    // The award takes the whole target into the bank; the spin may
                    // pay up to the bet from it.
                    EXPECT_TRUE(target >= 200 || b.cycles() == 1);
                    EXPECT_LE(c.GetJumsu, pub_static::playstr.gamebet);
                    EXPECT_EQ(c.AddJumsu, 0);
                    EXPECT_EQ(bank + c.GetJumsu, target);
                    EXPECT_GE(pub_static::freestr.big_point, 2);
                    EXPECT_LE(pub_static::freestr.big_point, 4);
                } else {
                    EXPECT_EQ(b.cycles(), 0);
                    EXPECT_EQ(c.GetJumsu + c.AddJumsu, target);
                    EXPECT_EQ(bank, 0);
                    if (c.AddJumsu > 0) {
                        // Only from the 1000th try, and only with a line win.
                        EXPECT_TRUE(addwin);
                        EXPECT_GE(b.CbStr.cnt, 1000);
                        EXPECT_GT(c.GetJumsu, 0);
                    }
                }
            }
        }
    }
}

TEST_F(CboxTest, TargetZeroShowsNoLineWinAndAtMostTwoBonusSymbols) {
    for (uint64_t seed = 1; seed <= 100; ++seed) {
        reset_state();
        engine::Random::seed(seed);
        PlainCbox b(tables_5x3(STRIP_SET_A));
        base_spin(b, 0);
        expect_consistent(b);
        EXPECT_FALSE(b.cbox.freespin);
        EXPECT_EQ(pub_static::playstr.jumsu, 0);
        EXPECT_EQ(pub_static::playstr.addjumsu, 0);
        for (const auto& line : b.LineStr) EXPECT_EQ(line.su, 0);
    }
}

TEST_F(CboxTest, TargetTenIsMetExactlyOnTheLines) {
    for (uint64_t seed = 1; seed <= 100; ++seed) {
        reset_state();
        engine::Random::seed(seed);
        PlainCbox b(tables_5x3(STRIP_SET_A));
        base_spin(b, 10);
        expect_consistent(b);
        EXPECT_EQ(b.cbox.GetJumsu, 10);
        EXPECT_EQ(b.cbox.AddJumsu, 0);
        int sum = 0;
        for (const auto& line : b.LineStr) sum += line.jumsu;
        EXPECT_EQ(sum, 10);
    }
}

TEST_F(CboxTest, AnAmountNoLineWinMeetsIsPaidPartlyAsExtraWinFromTheThousandthTry) {
    engine::Random::seed(3);
    PlainCbox b(tables_5x3(STRIP_SET_A));
    base_spin(b, 7);
    EXPECT_EQ(b.cbox.GetJumsu, 5);
    EXPECT_EQ(b.cbox.AddJumsu, 2);
    EXPECT_GE(b.CbStr.cnt, 1000);
    EXPECT_TRUE(b.cbox.AddwinSw);
}

TEST_F(CboxTest, TwoThousandOrMoreAwardsFreeSpinsInSixOfTenSpins) {
    int awards = 0;
    const int runs = 400;
    for (uint64_t seed = 1; seed <= runs; ++seed) {
        reset_state();
        engine::Random::seed(seed);
        PlainCbox b(tables_5x3(STRIP_SET_A));
        base_spin(b, 2000);
        if (!b.cbox.freespin) continue;
        ++awards;
        expect_consistent(b);
        EXPECT_EQ(b.cbox.freesu, 3);
        // Strip set A shows bonus symbols only on reels 0-2: one on each.
        for (int i = 0; i < REEL_COUNT; ++i) {
            int n = 0;
            for (int k = 0; k < 3; ++k) n += b.reeldim[i][k] == R_0B;
            EXPECT_EQ(n, i < 3 ? 1 : 0) << "reel " << i;
        }
        EXPECT_EQ(pub_static::freestr.jumsu, 2000 - b.cbox.GetJumsu);
    }
    EXPECT_GT(awards, runs * 50 / 100);
    EXPECT_LT(awards, runs * 70 / 100);
}

TEST_F(CboxTest, NegativeTargetIsTakenAsZeroWithOneLogLine) {
    engine::LogCapture log;
    engine::Random::seed(5);
    PlainCbox b(tables_5x3(STRIP_SET_A));
    base_spin(b, -250);
    expect_consistent(b);
    EXPECT_EQ(b.cbox.GetJumsu, 0);
    EXPECT_EQ(b.cbox.AddJumsu, 0);
    EXPECT_FALSE(b.cbox.freespin);
    EXPECT_EQ(log.count("negative target -250"), 1u);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(CboxTest, TargetComesFromTestValueOrPreRevealValueWhenAsked) {
    engine::Random::seed(1);
    CboxParams p;
    p.preview_target = true;
    PlainCbox b(tables_5x3(STRIP_SET_A), p);
    pub_static::loginstr.SeverPlayMode = 4;
    pub_static::playstr.gamelevel = 2;
    pub_static::stgs.iPreRevealWinValue = 300;
    base_spin(b, 999);
    EXPECT_EQ(b.cbox.GetJumsu + b.cbox.AddJumsu + pub_static::freestr.jumsu, 150);

    reset_state();
    pub_static::GAME_TEST_MODE = true;
    PlainCbox t(tables_5x3(STRIP_SET_A));
    t.test_jumsu = 15;
    base_spin(t, 999);
    EXPECT_EQ(t.cbox.GetJumsu + t.cbox.AddJumsu, 15);
}

struct AcceptCase {
    const char* what;
    bool free_spins;
    int su, big_point, bank;
    bool win_sw, event, addwin_sw, award, addwin_use;
    int target, linewin;
    bool accepted;
    int get, add, bank_after;  // checked when accepted
};

TEST_F(CboxTest, AcceptanceRuleRowByRow) {
    const AcceptCase cases[] = {
        // what                                   free su bp bank  wsw   ev    aws   awd   use   T    h    ok     get add bank
        {"award: no line win", false, 0, 0, 900, false, false, false, true, true, 0, 0, true, 0, 0, 900},
        {"award: line win up to the bet", false, 0, 0, 900, false, false, false, true, true, 0, 30, true, 30, 0, 870},
        {"award: line win above the bet", false, 0, 0, 900, false, false, false, true, true, 0, 35, false, 0, 0, 900},
        {"award: line win above the bank", false, 0, 0, 20, false, false, false, true, true, 0, 25, false, 0, 0, 20},
        {"base exact", false, 0, 0, 0, false, false, false, false, true, 100, 100, true, 100, 0, 0},
        {"base short before the relaxation", false, 0, 0, 0, false, false, false, false, true, 100, 95, false, 0, 0, 0},
        {"base short after the relaxation", false, 0, 0, 0, false, false, true, false, true, 100, 5, true, 5, 95, 0},
        {"base nothing after the relaxation", false, 0, 0, 0, false, false, true, false, true, 100, 0, false, 0, 0, 0},
        {"base target 0 after the relaxation", false, 0, 0, 0, false, false, true, false, true, 0, 0, true, 0, 0, 0},
        {"base event: half of 250", false, 0, 0, 0, false, true, false, false, true, 250, 125, true, 125, 125, 0},
        {"base event: below half", false, 0, 0, 0, false, true, false, false, true, 250, 120, false, 0, 0, 0},
        {"base event: half of 255 is 127", false, 0, 0, 0, false, true, false, false, true, 255, 125, false, 0, 0, 0},
        {"base event without extra win", false, 0, 0, 0, false, true, false, false, false, 250, 200, false, 0, 0, 0},
        {"free event, bank: part of it", true, 5, 3, 400, true, true, false, false, true, 0, 60, true, 60, 0, 340},
        {"free event, bank: nothing", true, 5, 3, 400, true, true, false, false, true, 0, 0, false, 0, 0, 400},
        {"free event, pay-out: rest to the bank", true, 3, 3, 0, false, true, false, false, true, 900, 500, true, 500, 0,
         400},
        {"free event, last: rest as extra win", true, 1, 3, 0, false, true, false, false, true, 900, 500, true, 500,
         400, 0},
        {"free event, last, no extra win: exact", true, 1, 3, 0, false, true, false, false, false, 900, 500, false, 0,
         0, 0},
        {"free event, pay-out, no extra win", true, 3, 3, 0, false, true, false, false, false, 900, 500, true, 500, 0,
         400},
        {"free event, no bank and no amount", true, 5, 3, 0, true, true, false, false, true, 0, 0, false, 0, 0, 0},
        {"switched spin pays a part", true, 6, 3, 300, true, false, false, false, true, 0, 5, true, 5, 0, 295},
        {"switched spin must pay", true, 6, 3, 300, true, false, false, false, true, 0, 0, false, 0, 0, 300},
        {"switched spin, more than the bank", true, 6, 3, 300, true, false, false, false, true, 0, 305, false, 0, 0, 300},
        {"plain free spin pays nothing", true, 6, 3, 300, false, false, false, false, true, 0, 0, true, 0, 0, 300},
        {"plain free spin may not pay", true, 6, 3, 300, false, false, false, false, true, 0, 5, false, 0, 0, 300},
        {"last spin: rest as extra win", true, 1, 3, 0, false, false, false, false, true, 100, 40, true, 40, 60, 0},
        {"last spin: target 0", true, 1, 3, 0, false, false, false, false, true, 0, 0, true, 0, 0, 0},
        {"last spin without extra win: exact only", true, 1, 3, 0, false, false, false, false, false, 100, 40, false, 0,
         0, 0},
        {"big point: more than half", true, 3, 3, 0, false, false, false, false, true, 100, 55, true, 55, 0, 45},
        {"big point: half is not enough", true, 3, 3, 0, false, false, false, false, true, 100, 50, false, 0, 0, 0},
        {"big point: a bank of 9 takes 5", true, 3, 3, 0, false, false, false, false, true, 9, 5, true, 5, 0, 4},
        {"big point: exact", true, 3, 3, 0, false, false, false, false, true, 100, 100, true, 100, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reset_state();
        auto& fs = pub_static::freestr;
        pub_static::playstr.freespinsw = c.free_spins;
        fs.su = c.su;
        fs.big_point = c.big_point;
        fs.jumsu = c.bank;
        fs.win_sw = c.win_sw;
        pub_static::ADDWIN_USE = c.addwin_use;
        AcceptProbe b(tables_5x3(STRIP_SET_A));
        b.cbox.event1sw = c.event;
        b.cbox.AddwinSw = c.addwin_sw;
        b.cbox.freespin = c.award;
        b.cbox.GetJumsu = c.target;
        b.cbox.AddJumsu = 0;
        EXPECT_EQ(b.Cbox_Accept(c.target, c.linewin), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(b.cbox.GetJumsu, c.get);
            EXPECT_EQ(b.cbox.AddJumsu, c.add);
        }
        EXPECT_EQ(fs.jumsu, c.accepted ? c.bank_after : c.bank);
    }
}

// The bank paid out on the big-point spin alone: every free spin, event or
// not, is judged by the bank rows.
TEST_F(CboxTest, BigPointOnlyRuleRowByRow) {
    const AcceptCase cases[] = {
        // what                                   free su bp bank  wsw   ev    aws   awd   use   T    h    ok     get add bank
        {"switched spin pays a part", true, 6, 3, 300, true, false, false, false, true, 0, 5, true, 5, 0, 295},
        {"switched event spin pays a part", true, 6, 3, 300, true, true, false, false, true, 0, 300, true, 300, 0, 0},
        {"switched spin must pay", true, 6, 3, 300, true, false, false, false, true, 0, 0, false, 0, 0, 300},
        {"switched spin, more than the bank", true, 6, 3, 300, true, true, false, false, true, 0, 305, false, 0, 0, 300},
        // No line pays 3: the spin pays nothing and the bank waits.
        {"switched spin, bank below every line pay", true, 6, 3, 3, true, true, false, false, true, 0, 0, true, 0, 0, 3},
        {"plain spin pays nothing", true, 6, 3, 300, false, true, false, false, true, 0, 0, true, 0, 0, 300},
        {"plain spin may not pay", true, 6, 3, 300, false, true, false, false, true, 0, 5, false, 0, 0, 300},
        {"last spin is a plain one", true, 1, 3, 300, false, false, false, false, true, 0, 0, true, 0, 0, 300},
        {"last spin pays no rest", true, 1, 3, 300, false, false, false, false, true, 0, 5, false, 0, 0, 300},
        {"big point: any part, rest to the bank", true, 3, 3, 0, false, true, false, false, true, 500, 200, true, 200, 0,
         300},
        {"big point: all of it", true, 3, 3, 0, false, false, false, false, true, 500, 500, true, 500, 0, 0},
        {"big point: nothing", true, 3, 3, 0, false, true, false, false, true, 500, 0, false, 0, 0, 0},
        {"big point: more than the amount", true, 3, 3, 0, false, true, false, false, true, 500, 505, false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reset_state();
        auto& fs = pub_static::freestr;
        pub_static::playstr.freespinsw = c.free_spins;
        fs.su = c.su;
        fs.big_point = c.big_point;
        fs.jumsu = c.bank;
        fs.win_sw = c.win_sw;
        pub_static::ADDWIN_USE = c.addwin_use;
        AcceptProbe b(tables_5x4(STRIP_SET_D, 40), first_series_g13_policy());
        b.cbox.event1sw = c.event;
        b.cbox.GetJumsu = c.target;
        EXPECT_EQ(b.Cbox_Accept(c.target, c.linewin), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(b.cbox.GetJumsu, c.get);
            EXPECT_EQ(b.cbox.AddJumsu, c.add);
        }
        EXPECT_EQ(fs.jumsu, c.accepted ? c.bank_after : c.bank);
    }
}

// Whole features under the big-point-only rule: no spin retriggers, the
// feature runs its awarded spins exactly, only the big-point and switched
// spins pay, and what they pay plus the bank left for the end show is the
// award's amount.
TEST_F(CboxTest, BigPointOnlyFeaturesPayTheAmountOrLeaveItInTheBank) {
    const int targets[] = {200, 700, 2000, 5000, 12345};
    int features = 0;
    for (int target : targets) {
        for (uint64_t seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE(::testing::Message() << "target " << target << " seed " << seed);
            reset_state();
            pub_static::playstr.gamebet = 40;
            engine::Random::seed(seed);
            PlainCbox b(tables_5x4(STRIP_SET_D, 40), first_series_g13_policy());
            base_spin(b, target);
            if (!b.cbox.freespin) continue;
            ++features;
            int paid = b.cbox.GetJumsu + b.cbox.AddJumsu;
            auto& fs = pub_static::freestr;
            pub_static::playstr.freespinsw = true;
            fs.su = spins_for(b.cbox.freesu);
            const int spins = fs.su;
            for (int n = 0; n < spins; ++n) {
                const bool big_point = fs.su == fs.big_point;
                const int bank = fs.jumsu;
                free_spin(b);
                const auto& cb = b.cbox;
                EXPECT_FALSE(cb.freespin);
                EXPECT_EQ(cb.AddJumsu, 0);
                EXPECT_EQ(b.spin_amount(), big_point ? bank : 0);
                if (!big_point && !fs.win_sw) {
                    EXPECT_EQ(cb.GetJumsu, 0);
                }
                paid += cb.GetJumsu;
            }
            EXPECT_EQ(fs.su, 0);
            EXPECT_EQ(paid + fs.jumsu, target);
            pub_static::playstr.freespinsw = false;
        }
    }
    EXPECT_GT(features, 10);
}

// In free spins under the big-point-only rule a cycle of misses neither
// retriggers nor drops the every-try event for good: the tries go on up to
// the cycle bound, and the bounded path pays exactly what the spin owes.
TEST_F(CboxTest, BigPointOnlyFreeSpinsThatNeverMatchEndInTheBoundedPath) {
    reset_state();
    auto& fs = pub_static::freestr;
    pub_static::playstr.freespinsw = true;
    fs.su = 5;
    fs.big_point = 3;
    fs.jumsu = 400;
    engine::Random::seed(3);
    SearchPolicy p = first_series_g13_policy();
    p.win_sw = SearchPolicy::WinSwitch::never;  // never switched: the spin must pay nothing
    WildEventCbox b(tables_5x4(STRIP_SET_D, 40), p);
    spin_reset(b);
    engine::LogCapture log;
    b.Cbox();
    EXPECT_FALSE(fs.win_sw);
    EXPECT_EQ(b.cycles(), p.max_cycles + 1);
    EXPECT_TRUE(b.fell_back());
    EXPECT_FALSE(b.cbox.freespin);
    EXPECT_EQ(b.cbox.GetJumsu + b.cbox.AddJumsu, 0);
    EXPECT_EQ(fs.jumsu, 400);
    EXPECT_EQ(log.count("no window within the amount"), 1u);
}

TEST_F(CboxTest, AModuleThatChangesItsOwnStripsPlaysOnTheChangedCopy) {
    OwnedStrips own(STRIP_SET_A);
    CboxParams p;
    p.award_bands = {1000000, 1000000, 1000000, 1000000};  // no awards
    PlainCbox b(own.view(tables_5x3(STRIP_SET_A)), p);
    for (auto& reel : own.D_REEL) reel.fill(R_01);
    b.set_tables(own.view(b.tables()));
    engine::Random::seed(1);
    base_spin(b, 2400);  // five of kind 0 on every one of the 30 lines
    EXPECT_EQ(b.cbox.GetJumsu, 2400);
    EXPECT_EQ(b.CbStr.cnt, 0);
    EXPECT_EQ(STRIP_SET_A[0][5], 8);  // the shared set is untouched
}

// ---------------------------------------------------------------- draws

TEST_F(CboxTest, SeededBuildsRepeatAndDrawInTheStatedOrder) {
    // Base game, target 0: five stops per try and nothing else.
    engine::Random::seed(11);
    PlainCbox b(tables_5x3(STRIP_SET_A));
    base_spin(b, 0);
    engine::Random::seed(11);
    int stops[5] = {};
    for (int t = 0; t <= b.CbStr.cnt; ++t)
        for (int& s : stops) s = engine::Random::Range(0, 100);
    for (int i = 0; i < REEL_COUNT; ++i) EXPECT_EQ(b.reelstr()[i].num, stops[i]);

    // An award: the award draw, the big point, then the stops (every try
    // made; left out, the refused tries draw no stops).
    SearchPolicy every_try;
    every_try.skip_unreachable_tries = false;
    for (uint64_t seed = 1; seed < 50; ++seed) {
        reset_state();
        engine::Random::seed(seed);
        PlainCbox a(tables_5x3(STRIP_SET_A), every_try);
        base_spin(a, 2500);
        engine::Random::seed(seed);
        const int award = a.eventsel1[engine::Random::Range(0, 10)];
        ASSERT_EQ(a.cbox.freespin, award == 1);
        if (award == 1) {
            EXPECT_EQ(pub_static::freestr.big_point, engine::Random::Range(2, 5));
        }
        for (int t = 0; t <= a.CbStr.cnt; ++t)
            for (int& s : stops) s = engine::Random::Range(0, 100);
        for (int i = 0; i < REEL_COUNT; ++i) ASSERT_EQ(a.reelstr()[i].num, stops[i]);
    }

    // A free spin that is not a pay-out spin: the 1-in-3 draw, then the stops.
    reset_state();
    pub_static::playstr.freespinsw = true;
    pub_static::freestr.su = 6;
    pub_static::freestr.big_point = 3;
    pub_static::freestr.jumsu = 400;
    engine::Random::seed(21);
    PlainCbox f(tables_5x3(STRIP_SET_A));
    spin_reset(f);
    f.Cbox();
    engine::Random::seed(21);
    const int rnd = engine::Random::Range(0, 3);
    EXPECT_EQ(f.CbStr.rnd, rnd);
    EXPECT_EQ(pub_static::freestr.win_sw, rnd == 1);
    for (int t = 0; t <= f.CbStr.cnt; ++t)
        for (int& s : stops) s = engine::Random::Range(0, 100);
    for (int i = 0; i < REEL_COUNT; ++i) EXPECT_EQ(f.reelstr()[i].num, stops[i]);
}

TEST_F(CboxTest, ScoringFromStopsAndFromTheFilledWindowGiveTheSameBuilds) {
    // (Every try made: an award's tries scored from their stops would
    // otherwise leave out those that show another bonus count.)
    SearchPolicy every_try;
    every_try.skip_unreachable_tries = false;
    const int targets[] = {0, 10, 7, 250, 2000, 3000};
    for (int target : targets) {
        for (uint64_t seed = 1; seed <= 10; ++seed) {
            reset_state();
            engine::Random::seed(seed);
            PlainCbox a(tables_5x3(STRIP_SET_C), every_try);
            base_spin(a, target);
            const FREE_STR fa = pub_static::freestr;
            reset_state();
            engine::Random::seed(seed);
            WindowCbox b(tables_5x3(STRIP_SET_C), every_try);
            base_spin(b, target);
            for (int i = 0; i < REEL_COUNT; ++i) EXPECT_EQ(a.reelstr()[i].num, b.reelstr()[i].num);
            EXPECT_EQ(a.CbStr.cnt, b.CbStr.cnt);
            EXPECT_EQ(a.cbox.GetJumsu, b.cbox.GetJumsu);
            EXPECT_EQ(a.cbox.AddJumsu, b.cbox.AddJumsu);
            EXPECT_EQ(a.cbox.freespin, b.cbox.freespin);
            EXPECT_EQ(fa.jumsu, pub_static::freestr.jumsu);
        }
    }
}

// ---------------------------------------------------------------- free spins

struct FeatureResult {
    bool awarded = false;
    int paid = 0;   // line win + extra win of the award spin and every free spin
    int spins = 0;
    int retriggers = 0;
    int fallbacks = 0;
};

// A base-game spin of `target`; when it awards, the whole feature is played.
FeatureResult play(FirstSeriesCbox& b, int target) {
    FeatureResult r;
    base_spin(b, target);
    if (!b.cbox.freespin) return r;
    r.awarded = true;
    r.paid = b.cbox.GetJumsu + b.cbox.AddJumsu;
    auto& fs = pub_static::freestr;
    auto& ps = pub_static::playstr;
    ps.freespinsw = true;
    fs.su = spins_for(b.cbox.freesu);
    while (fs.su > 0 && r.spins < 5000) {
        const bool last = fs.su == 1;
        const bool payout = last || fs.su == fs.big_point;
        free_spin(b);
        ++r.spins;
        expect_consistent(b);
        r.paid += b.cbox.GetJumsu + b.cbox.AddJumsu;
        r.retriggers += b.cbox.freespin;
        r.fallbacks += b.fell_back();
        EXPECT_GE(fs.jumsu, 0);
        const int amount = b.spin_amount();
        const auto& c = b.cbox;
        if (b.fell_back() || c.freespin) continue;
        if (!payout) {
            EXPECT_EQ(c.AddJumsu, 0);
            if (!fs.win_sw) {
                EXPECT_EQ(c.GetJumsu, 0);
            }
        } else if (last) {
            EXPECT_EQ(c.GetJumsu + c.AddJumsu, amount);
        } else {
            // The big-point spin: the amount, or more than half of it with the
            // rest back in the bank.
            EXPECT_EQ(c.AddJumsu, 0);
            EXPECT_TRUE(c.GetJumsu == amount || (amount / 2 < c.GetJumsu && fs.jumsu == amount - c.GetJumsu));
        }
    }
    ps.freespinsw = false;
    return r;
}

TEST_F(CboxTest, AWholeFeaturePaysOutExactlyTheBankItWasGiven) {
    struct Setup {
        const char* name;
        ReelTables tables;
        bool sized;
        int gamebet;
    } setups[] = {
        {"5x3 strip set A", tables_5x3(STRIP_SET_A), false, 30},
        {"5x4 strip set D, 40 lines, sized awards", tables_5x4(STRIP_SET_D, 40), true, 40},
    };
    const int targets[] = {200, 500, 1000, 2000, 2003, 5000, 12345, 60000};
    for (const auto& s : setups) {
        for (bool addwin : {true, false}) {
            for (int target : targets) {
                if (!addwin && target > 2003) continue;  // the exact rules need very long features there
                for (uint64_t seed = 1; seed <= 8; ++seed) {
                    SCOPED_TRACE(::testing::Message() << s.name << " addwin " << addwin << " target " << target
                                                      << " seed " << seed);
                    reset_state();
                    pub_static::ADDWIN_USE = addwin;
                    pub_static::playstr.gamebet = s.gamebet;
                    engine::Random::seed(seed);
                    CboxParams p;
                    p.sizes_award = s.sized;
                    PlainCbox b(s.tables, p);
                    const FeatureResult r = play(b, target);
                    if (!r.awarded) continue;
                    EXPECT_LT(r.spins, 5000);
                    EXPECT_EQ(r.paid, target);
                    EXPECT_EQ(pub_static::freestr.jumsu, 0);
                }
            }
        }
    }
}

TEST_F(CboxTest, TheLastFreeSpinPaysTheBankInFull) {
    const int banks[] = {0, 5, 35, 100, 1234, 5000};
    for (int bank : banks) {
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(::testing::Message() << "bank " << bank << " seed " << seed);
            reset_state();
            auto& fs = pub_static::freestr;
            pub_static::playstr.freespinsw = true;
            fs.su = 1;
            fs.big_point = 3;
            fs.jumsu = bank;
            engine::Random::seed(seed);
            PlainCbox b(tables_5x3(STRIP_SET_A));
            spin_reset(b);
            b.Cbox();
            expect_consistent(b);
            if (b.cbox.freespin) {
                // A retrigger keeps the bank for the added spins.
                EXPECT_GE(bank, 200);
                EXPECT_EQ(fs.jumsu + b.cbox.GetJumsu, bank);
            } else {
                EXPECT_EQ(b.cbox.GetJumsu + b.cbox.AddJumsu, bank);
                EXPECT_EQ(fs.jumsu, 0);
            }
        }
    }
}

TEST_F(CboxTest, FreeSpinsOutsideThePayOutPayOnlyWithTheOneInThreeSwitch) {
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        reset_state();
        auto& fs = pub_static::freestr;
        pub_static::playstr.freespinsw = true;
        fs.su = 7;
        fs.big_point = 3;
        fs.jumsu = 800;
        engine::Random::seed(seed);
        PlainCbox b(tables_5x3(STRIP_SET_A));
        spin_reset(b);
        b.Cbox();
        expect_consistent(b);
        EXPECT_EQ(b.cbox.AddJumsu, 0);
        if (fs.win_sw) {
            EXPECT_GT(b.cbox.GetJumsu, 0);
            EXPECT_EQ(fs.jumsu, 800 - b.cbox.GetJumsu);
        } else {
            EXPECT_EQ(b.cbox.GetJumsu, 0);
            EXPECT_EQ(fs.jumsu, 800);
        }
    }
}

// ---------------------------------------------------------------- bounded ends

// An award whose 4 or 5 bonus symbols the cycle bound could not lay becomes
// the award of 3 with the whole amount in the bank, whatever the give-up
// rule; the amount is never paid beside the lines for it.
TEST_F(CboxTest, ASizedAwardTheBoundCannotLayBecomesAnAwardOf3WithTheWholeBank) {
    // Strip set A shows at most three bonus symbols; these awards ask for five.
    for (GiveUpRule rule : {GiveUpRule::retrigger, GiveUpRule::drop_event_go_on, GiveUpRule::keep_event_go_on,
                            GiveUpRule::never}) {
        SCOPED_TRACE(int(rule));
        CboxParams p;
        p.give_up = rule;
        p.max_cycles = 3;
        bool ran = false;
        for (uint64_t seed = 1; seed <= 40 && !ran; ++seed) {
            reset_state();
            engine::Random::seed(seed);
            engine::LogCapture log;
            SizedCbox b(tables_5x3(STRIP_SET_A), 5, p);
            base_spin(b, 2000);
            if (b.cycles() == 0) continue;  // no award drawn
            ran = true;
            expect_consistent(b);
            EXPECT_FALSE(b.fell_back());
            EXPECT_EQ(b.cycles(), 3);
            EXPECT_TRUE(b.cbox.freespin);
            EXPECT_EQ(b.cbox.freesu, 3);
            EXPECT_EQ(b.cbox.AddJumsu, 0);
            EXPECT_EQ(pub_static::freestr.jumsu + b.cbox.GetJumsu, 2000);
            EXPECT_GE(pub_static::freestr.big_point, 2);
            EXPECT_LT(pub_static::freestr.big_point, 5);  // drawn for 7 spins
            EXPECT_EQ(log.count("an award of 5 bonus symbols found no layout in 3 cycles; 3 instead"), 1u);
            EXPECT_FALSE(log.contains("beside the lines"));
        }
        EXPECT_TRUE(ran) << "no award drawn";
    }
}

struct FreeCase {
    const char* what;
    bool second;  // the second series' rule, else the first's
    int su, big_point, bank;
    bool addwin;
    bool need_win_sw;
    bool wild_event;  // the spin has an event no bank can pay
    bool settles;     // no row can pay it: settled before any try, else a retrigger carrying the amount
    int paid;         // settled: line win + extra win of the spin
    int bank_after;   // settled: the bank after the spin
};

// A free spin that no row of its rule can pay settles at once, without a
// cycle of tries; one whose cycle of 10000 tries misses though some line win
// could still meet it (a part of a large odd amount, an exact amount on the
// pay unit) becomes a retrigger of 3 bonus symbols that carries it into the
// bank.
TEST_F(CboxTest, FreeSpinsNoRowCanPaySettleAtOnceTheOthersRetriggerAfterACycle) {
    const FreeCase cases[] = {
        {"last spin, remainder below the smallest line pay", false, 1, 4, 3, true, false, false, true, 3, 0},
        {"big-point spin, remainder below the smallest line pay", false, 3, 3, 4, true, false, false, true, 0, 4},
        {"last spin without extra win, remainder off the pay unit", false, 1, 4, 37, false, false, false, true, 37, 0},
        {"switched spin, bank below the smallest line pay", false, 6, 2, 3, true, true, false, true, 0, 3},
        {"second series: last spin, remainder below the smallest line pay", true, 1, 4, 3, true, false, false, true, 3, 0},
        {"second series: big-point spin, remainder below the smallest line pay", true, 3, 3, 4, true, false, false, true, 0, 4},
        {"second series: switched spin, bank below the smallest line pay", true, 6, 2, 3, true, true, false, true, 0, 3},
        // Above what 30 lines can pay, on spins that must pay it exactly or
        // more than half of it; an odd amount needs no exact line win there.
        {"last spin without extra win, amount above every window", false, 1, 4, 70000, false, false, false, false, 0, 0},
        {"big-point spin, amount above every window", false, 3, 3, 70000, true, false, false, false, 0, 0},
        {"big-point spin, odd amount above every window", false, 3, 3, 70001, true, false, false, false, 0, 0},
        {"second series: big-point spin, odd amount above every window", true, 3, 3, 70001, true, false, false, false, 0, 0},
        // The event is dropped and the spin retriggers, the bank kept for the
        // added spins.
        {"event spin that pays more than the bank", false, 6, 2, 400, true, false, true, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bool ran = false;
        for (uint64_t seed = 1; seed <= 30 && !ran; ++seed) {
            reset_state();
            pub_static::ADDWIN_USE = c.addwin;
            auto& fs = pub_static::freestr;
            pub_static::playstr.freespinsw = true;
            fs.su = c.su;
            fs.big_point = c.big_point;
            fs.jumsu = c.bank;
            engine::Random::seed(seed);
            PlainCbox plain(tables_5x3(STRIP_SET_A));
            WildEventCbox wild(tables_5x3(STRIP_SET_A));
            SecondSeriesCbox second(tables_5x3(STRIP_SET_A), second_series_policy());
            OutcomeSearch& b = c.second ? static_cast<OutcomeSearch&>(second)
                               : c.wild_event ? static_cast<OutcomeSearch&>(wild)
                                              : plain;
            spin_reset(b);
            engine::LogCapture log;
            b.Cbox();
            if (c.need_win_sw && !fs.win_sw) continue;
            const bool payout = c.su == 1 || c.su == c.big_point;
            if (payout && b.CbStr.rnd == 1) continue;  // the retrigger draw hit before any try
            ran = true;
            expect_consistent(b);
            EXPECT_EQ(b.fell_back(), c.settles);
            EXPECT_EQ(b.spin_amount(), payout ? c.bank : 0);  // a pay-out spin takes the bank
            const SearchNotes& n = b.search_notes();
            if (c.settles) {
                EXPECT_EQ(b.cycles(), 0);
                EXPECT_LT(b.CbStr.cnt, 100);
                EXPECT_EQ(n.cycle, 0);
                EXPECT_EQ(n.row, AcceptRow::unpayable);
                EXPECT_FALSE(b.cbox.freespin);
                EXPECT_EQ(b.cbox.GetJumsu + b.cbox.AddJumsu, c.paid);
                EXPECT_EQ(fs.jumsu, c.bank_after);
                EXPECT_EQ(log.count("no row of this free spin can pay it; settled at once:"), 1u);
                // Only the last spin pays the rest beside the lines; the
                // others give it back to the bank, and the log says so.
                EXPECT_EQ(log.contains("paid beside the lines"), c.su == 1);
                EXPECT_EQ(log.contains(b.spin_amount() > 0 ? "less the lines' win goes back to the bank"
                                                           : "nothing to pay, the bank kept"),
                          c.su != 1);
            } else {
                EXPECT_EQ(b.cycles(), 1);
                EXPECT_EQ(n.cycle, 1);
                EXPECT_EQ(n.row, AcceptRow::award);
                EXPECT_EQ(n.award, AwardFrom::give_up);
                EXPECT_TRUE(b.cbox.freespin);
                EXPECT_EQ(b.cbox.freesu, 3);
                EXPECT_EQ(b.cbox.AddJumsu, 0);
                EXPECT_LE(b.cbox.GetJumsu, pub_static::playstr.gamebet);
                EXPECT_EQ(fs.jumsu + b.cbox.GetJumsu, c.bank);
                EXPECT_GE(fs.big_point, 2);
                EXPECT_LT(fs.big_point, 5);
                EXPECT_TRUE(log.lines().empty());
            }
        }
        EXPECT_TRUE(ran);
    }
}

TEST_F(CboxTest, StripsOnWhichEveryWindowPaysStillEndTheSearch) {
    static constexpr StripTable all_wild = [] {
        StripTable t{};
        for (auto& reel : t)
            for (int& v : reel) v = R_0W;
        return t;
    }();
    CboxParams p;
    p.max_cycles = 2;
    for (int target : {0, 12}) {
        reset_state();
        engine::LogCapture log;
        engine::Random::seed(1);
        PlainCbox b(tables_5x3(all_wild), p);
        base_spin(b, target);
        EXPECT_TRUE(b.fell_back());
        EXPECT_FALSE(b.cbox.freespin);
        EXPECT_EQ(b.cbox.GetJumsu, 0);
        EXPECT_EQ(b.cbox.AddJumsu, target);
        EXPECT_EQ(pub_static::freestr.jumsu, 0);
        for (const auto& line : b.LineStr) EXPECT_EQ(line.su, 0);
        EXPECT_TRUE(log.contains("no window within the amount"));
    }
}

}  // namespace
}  // namespace games
