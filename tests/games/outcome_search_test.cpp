// The outcome search under the second series' policy and under the later
// first-series policy: what every build pays over whole features, the
// schedule of relaxations with scripted line wins, the acceptance cases on
// crafted situations, and the bounded ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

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

void reset_state(int bet) { testing::reset_play_state(bet); }

class SearchTest : public ::testing::Test {
protected:
    void SetUp() override { reset_state(25); }
    void TearDown() override { reset_state(30); }
};

// A second-series module shaped like the wolf game: events on winning spins
// (wild cells, wild reels or cells of one symbol) and 1 to 3 wild reels on
// every free spin.
class WildReelCbox : public SecondSeriesCbox {
public:
    explicit WildReelCbox(const SearchPolicy& p = second_series_reel_overlay_policy()) : SecondSeriesCbox(*module_tables("t02"), p) {}

    int rewrites = 0;
    int rewrites_from_drop = 0;

protected:
    void CboxEventSet() override {
        SecondSeriesCbox::CboxEventSet();
        if (cbox.freespin || pub_static::playstr.freespinsw) return;
        cbox.event1sw = cbox.GetJumsu >= pub_static::ConvertJumsu(200) && engine::Random::Range(0, 2) == 1;
    }
    void Cbox_FreeSpinOverlay() override {
        cbox.event1kind = 2;
        clear_overlay(false);
        wild_reels(engine::Random::Range(1, 4));
    }
    void Cbox_EventRewrite() override {
        ++rewrites;
        if (CbStr.cnt >= 9000) ++rewrites_from_drop;
        cbox.event1kind = engine::Random::Range(1, 4);
        if (cbox.event1kind == 2) {
            wild_reels(engine::Random::Range(1, 6));
            return;
        }
        const int kind = cbox.event1kind == 1 ? R_0W : engine::Random::Range(0, 11);
        for (int n = engine::Random::Range(3, 16); n > 0;) {
            const int i = engine::Random::Range(0, 5), k = engine::Random::Range(0, 3);
            if (wild_str[i][k].stat) continue;
            wild_str[i][k] = {true, false, kind, 0};
            reeldim[i][k] = kind;
            --n;
        }
    }

private:
    void wild_reels(int n) {
        while (n > 0) {
            const int i = engine::Random::Range(0, 5);
            if (wild_str[i][0].stat) continue;
            for (int k = 0; k < 3; ++k) {
                wild_str[i][k] = {true, false, R_0W, 0};
                reeldim[i][k] = R_0W;
            }
            --n;
        }
    }
};

int spins_for(int freesu) { return freesu == 5 ? 15 : freesu == 4 ? 10 : 7; }

void build(OutcomeSearch& b) {
    clear_spin_decisions(b.cbox);
    b.Cbox();
}

// The accepted window against the stops, the lines and line win against the
// plain scorer, the bonus symbols against the award.
void expect_sound(const OutcomeSearch& b) {
    const ReelTables& t = b.tables();
    for (int i = 0; i < REEL_COUNT; ++i) {
        const int rows = t.shape->symbol_su[i];
        for (int k = 0; k < rows; ++k) {
            const int p = (b.reelstr()[i].num + rows - 1 - k) % STRIP_LENGTH;
            ASSERT_EQ(b.reelattr[i][k], (*t.D_REEL)[i][p]);
            if (!b.wild_str[i][k].stat) {
                ASSERT_EQ(b.reeldim[i][k], b.reelattr[i][k]);
            }
        }
    }
    const auto ref = reference_score(t, b.reeldim);
    EXPECT_EQ(pub_static::ConvertJumsu(ref.raw), b.cbox.GetJumsu);
    int lines = 0;
    for (const auto& l : b.LineStr) lines += l.jumsu;
    EXPECT_EQ(lines, b.cbox.GetJumsu);
    if (b.cbox.freespin) {
        EXPECT_EQ(ref.bonus, b.cbox.freesu);
    } else {
        EXPECT_LT(ref.bonus, 3);
    }
    if (b.cbox.event1sw) {
        int drawn = 0;
        for (int i = 0; i < REEL_COUNT; ++i)
            for (int k = 0; k < t.shape->symbol_su[i]; ++k) drawn += b.reelattr[i][k] == R_0B;
        EXPECT_LT(drawn, 3) << "an event window landed three bonus symbols by itself";
    }
    EXPECT_GE(pub_static::freestr.jumsu, 0);
}

TEST_F(SearchTest, EverySpinAndFeaturePaysExactlyTheServersAmount) {
    int awards = 0, events = 0, features = 0;
    for (int target : {0, 5, 25, 100, 300, 1500, 5000}) {
        for (uint64_t seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(::testing::Message() << "target " << target << " seed " << seed);
            reset_state(25);
            engine::Random::seed(seed * 101 + static_cast<uint64_t>(target));
            WildReelCbox b;
            pub_static::stgs.iPlayWin = target;
            build(b);
            expect_sound(b);
            auto& ps = pub_static::playstr;
            auto& fs = pub_static::freestr;
            int paid = ps.jumsu + ps.addjumsu;
            events += b.cbox.event1sw;
            if (b.cbox.freespin) {
                ++awards;
                ++features;
                EXPECT_EQ(fs.jumsu + paid, target);
                ps.freespinsw = true;
                fs.su = spins_for(b.cbox.freesu);
                for (int guard = 0; fs.su > 0 && guard < 500; ++guard) {
                    build(b);
                    expect_sound(b);
                    int wild_reels = 0;
                    for (int i = 0; i < REEL_COUNT; ++i) wild_reels += b.wild_str[i][0].stat;
                    EXPECT_GE(wild_reels, 1);
                    EXPECT_LE(wild_reels, 3);
                    paid += ps.jumsu + ps.addjumsu;
                    fs.su = std::max(0, fs.su - 1);
                    if (b.cbox.freespin) fs.su += spins_for(b.cbox.freesu);
                }
                EXPECT_EQ(fs.su, 0);
                EXPECT_EQ(fs.jumsu, 0) << "the feature ended with money in the bank";
            }
            EXPECT_EQ(paid, target);
        }
    }
    EXPECT_GT(awards, 0);
    EXPECT_GT(events, 0);
    EXPECT_GT(features, 0);
}

// On the 3-4-4-4-3 window every reel lands on its own rows (row 3 of the
// outer reels stays empty) and a build pays what its window shows.
TEST_F(SearchTest, AWindowOfUnevenRowsPaysWhatItShows) {
    for (int target : {0, 5, 40, 300, 2000}) {
        for (uint64_t seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(::testing::Message() << "target " << target << " seed " << seed);
            reset_state(50);
            engine::Random::seed(seed * 31 + static_cast<uint64_t>(target));
            SecondSeriesCbox b(*module_tables("t08"), second_series_policy());
            pub_static::stgs.iPlayWin = target;
            build(b);
            expect_sound(b);
            EXPECT_EQ(b.reeldim[0][3], 0);
            EXPECT_EQ(b.reeldim[4][3], 0);
            const auto& ps = pub_static::playstr;
            EXPECT_EQ(ps.jumsu + ps.addjumsu + pub_static::freestr.jumsu, target);
        }
    }
}

// Scores every try with a scripted line win and bonus count (an award's
// window: its bonus symbols and no line win), so that the schedule of
// relaxations shows on which try each one lets a window through.
class ScriptedCbox : public SecondSeriesCbox {
public:
    ScriptedCbox(int raw, int bonus) : SecondSeriesCbox(*module_tables("t02")), raw_(raw), bonus_(bonus) {}
    int accepted_at = -1;
    int award_bonus = 3;  // the bonus count the window shows once an award is asked for
    bool plan_event = false;
    int rewrites_after_drop = 0;

protected:
    bool try_uses_window() override { return true; }
    void CboxEventSet() override {
        SecondSeriesCbox::CboxEventSet();
        cbox.event1sw = plan_event;
        cbox.event1kind = plan_event ? 1 : 0;
    }
    void Cbox_EventRewrite() override {
        if (CbStr.cnt >= 9000) ++rewrites_after_drop;
        for (auto& reel : reeldim)
            for (int& cell : reel)
                if (cell == R_0B) cell = 0;  // the guard still reads reelattr
    }
    LineScorer::Result score_window() override {
        accepted_at = CbStr.cnt;
        // An award's window shows its bonus symbols and no line win.
        return cbox.freespin ? LineScorer::Result{0, award_bonus} : LineScorer::Result{raw_, bonus_};
    }

private:
    int raw_, bonus_;
};

TEST_F(SearchTest, TheScheduleOpensAtTries8000And9000AndAwardsAfter10000) {
    struct Case {
        const char* what;
        int raw;  // pay-table points of every try's lines
        int accepted_try;
        int cycles;
        int line_win, extra_win, bank;
    };
    const Case cases[] = {
        {"exact from the first try", 100, 0, 0, 100, 0, 0},
        {"70 % from try 8000", 70, 8000, 0, 70, 30, 0},
        {"69 % only from try 9000", 65, 9000, 0, 65, 35, 0},
        {"no line win: an award of 3 after 10000", 0, 0, 1, 0, 0, 100},
        {"more than the amount: an award of 3 after 10000", 105, 0, 1, 0, 0, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reset_state(25);
        engine::Random::seed(3);
        ScriptedCbox b(c.raw, 0);
        pub_static::stgs.iPlayWin = 100;
        build(b);
        EXPECT_EQ(b.cycles(), c.cycles);
        if (c.cycles == 0) {
            EXPECT_EQ(b.accepted_at, c.accepted_try);
        }
        EXPECT_FALSE(b.fell_back());
        EXPECT_EQ(b.cbox.freespin, c.cycles == 1);
        if (b.cbox.freespin) {
            EXPECT_EQ(b.cbox.freesu, 3);
        }
        EXPECT_EQ(pub_static::playstr.jumsu, c.line_win);
        EXPECT_EQ(pub_static::playstr.addjumsu, c.extra_win);
        EXPECT_EQ(pub_static::freestr.jumsu, c.bank);
    }
}

TEST_F(SearchTest, APlannedEventIsDroppedAtTry9000) {
    engine::Random::seed(5);
    ScriptedCbox b(40, 0);
    b.plan_event = true;
    pub_static::stgs.iPlayWin = 100;
    build(b);
    EXPECT_EQ(b.accepted_at, 9000);
    EXPECT_FALSE(b.cbox.event1sw);
    EXPECT_EQ(b.cbox.event1kind, -1);
    EXPECT_EQ(b.rewrites_after_drop, 0);
    for (const auto& reel : b.wild_str)
        for (const auto& cell : reel) EXPECT_FALSE(cell.stat);
    EXPECT_EQ(pub_static::playstr.jumsu + pub_static::playstr.addjumsu, 100);
}

// Opens the event choice to crafted situations.
class ChoiceProbe : public FirstSeriesCbox {
public:
    explicit ChoiceProbe(const EventChoice& choice) : FirstSeriesCbox(*module_tables("g04")) {
        set_event_choice(choice);
    }
    using FirstSeriesCbox::CboxEventSet;
};

// The chance tables: those of bands[1] and bands[3] always hit, those of
// bands[2] and bands[4] never.
constexpr EventBands kHitMiss = {
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};
constexpr int kTableKinds[2] = {7, 8};
constexpr EventRow kRawRow{.draws = true,
                           .bands = {1500, 1000, 500, 200, 100},
                           .converted = false,
                           .kinds = {{{3000, 3, 4}, {0, 1, 2}}}};
constexpr EventChoice kChoice{
    .base = kRawRow,
    .free = {.draws = true, .bands = {1500, 1000, 500, 200, 100}, .bank_counts = true, .kind_table = kTableKinds},
    .chances = &kHitMiss,
};
// Free spins without a draw of their own but with the kind of an event laid
// on every try.
constexpr EventChoice kEveryTry{.base = kRawRow, .free = {.kinds = {{{0, 4, 4}}}}, .chances = &kHitMiss};

// Each case: the situation, whether the event stands, the kinds it may take
// and how many random draws the choice makes (the order the traces rest on).
TEST_F(SearchTest, TheEventChoiceDrawsBySituationBandAndKind) {
    struct Case {
        const char* what;
        const EventChoice* choice;
        bool free, award, win_sw;
        int target, bank, base_bet;
        bool event;
        std::set<int> kinds;
        int draws;
    };
    const Case cases[] = {
        {"sure band, kind by a small amount", &kChoice, false, false, false, 1500, 0, 5, true, {1, 2}, 1},
        {"sure band, kind by a large amount", &kChoice, false, false, false, 3000, 0, 5, true, {3, 4}, 1},
        {"a hitting band", &kChoice, false, false, false, 1000, 0, 5, true, {1, 2}, 2},
        {"a missing band", &kChoice, false, false, false, 500, 0, 5, false, {0}, 1},
        {"below the lowest band", &kChoice, false, false, false, 99, 0, 5, false, {0}, 0},
        {"the base game ignores the bank", &kChoice, false, false, true, 0, 5000, 5, false, {0}, 0},
        {"an award spin", &kChoice, false, true, false, 5000, 0, 5, false, {0}, 0},
        {"raw bands keep their amounts", &kChoice, false, false, false, 1500, 0, 10, true, {1, 2}, 1},
        {"a switched free spin by the bank", &kChoice, true, false, true, 0, 1500, 5, true, {7, 8}, 1},
        {"a free spin without target or switch", &kChoice, true, false, false, 0, 1500, 5, false, {0}, 0},
        {"a free spin's target over a smaller bank", &kChoice, true, false, false, 200, 50, 5, true, {7, 8}, 2},
        {"converted bands", &kChoice, true, false, false, 2500, 0, 10, true, {7, 8}, 2},
        {"a free spin of an event on every try", &kEveryTry, true, true, false, 1500, 0, 5, false, {4}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChoiceProbe b(*c.choice);
        std::set<int> kinds;
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            pub_static::base_bet = c.base_bet;
            pub_static::playstr.freespinsw = c.free;
            pub_static::freestr.win_sw = c.win_sw;
            pub_static::freestr.jumsu = c.bank;
            b.cbox.freespin = c.award;
            b.cbox.GetJumsu = c.target;
            engine::Random::seed(seed);
            b.CboxEventSet();
            const uint64_t after = engine::Random::next_u64();
            engine::Random::seed(seed);
            for (int n = 0; n < c.draws; ++n) engine::Random::next_u64();
            EXPECT_EQ(engine::Random::next_u64(), after) << "seed " << seed;
            EXPECT_EQ(b.cbox.event1sw, c.event) << "seed " << seed;
            kinds.insert(b.cbox.event1kind);
        }
        EXPECT_EQ(kinds, c.kinds);
    }
}

// Opens the acceptance cases to crafted situations.
class AcceptProbe : public SecondSeriesCbox {
public:
    AcceptProbe() : SecondSeriesCbox(*module_tables("t02")) {}
    using SecondSeriesCbox::Cbox_Accept;
};

TEST_F(SearchTest, AcceptanceCasesAToE) {
    struct Case {
        const char* what;
        bool award, free, event, addwin;
        int cnt, su, big_point, bank;
        bool win_sw;
        int target, r;
        bool ok;
        int line, extra, bank_after;
    };
    const Case cases[] = {
        {"A: no line win", true, false, false, false, 0, 0, 0, 500, false, 0, 0, true, 0, 0, 500},
        {"A: up to the bet from the bank", true, false, false, false, 0, 0, 0, 500, false, 0, 25, true, 25, 0, 475},
        {"A: above the bet", true, false, false, false, 0, 0, 0, 500, false, 0, 30, false, 0, 0, 500},
        {"A: above the bank", true, true, false, false, 0, 5, 3, 20, false, 0, 25, false, 0, 0, 20},
        {"B1: a part with the extra win", false, false, false, true, 9000, 0, 0, 0, false, 100, 5, true, 5, 95, 0},
        {"B1: nothing is not a part", false, false, false, true, 9000, 0, 0, 0, false, 100, 0, false, 0, 0, 0},
        {"B2: exact", false, false, false, false, 0, 0, 0, 0, false, 100, 100, true, 100, 0, 0},
        {"B2: 70 before try 8000", false, false, false, false, 7999, 0, 0, 0, false, 100, 70, false, 0, 0, 0},
        {"B2: 70 at try 8000", false, false, false, false, 8000, 0, 0, 0, false, 100, 70, true, 70, 30, 0},
        {"B2: 69 at try 8000", false, false, false, false, 8000, 0, 0, 0, false, 100, 69, false, 0, 0, 0},
        {"B2: 15 takes 10", false, false, false, false, 8000, 0, 0, 0, false, 15, 10, true, 10, 5, 0},
        {"C1: a part of the bank", false, true, true, false, 0, 5, 3, 300, false, 0, 100, true, 100, 0, 200},
        {"C1: nothing", false, true, true, false, 0, 5, 3, 300, false, 0, 0, false, 0, 0, 300},
        {"C2: last spin, rest as extra", false, true, true, false, 0, 1, 3, 0, false, 200, 50, true, 50, 150, 0},
        {"C2: other spin, rest to the bank", false, true, true, false, 0, 3, 3, 0, false, 200, 50, true, 50, 0, 150},
        {"D1: last spin, rest as extra", false, true, false, false, 0, 1, 3, 0, false, 300, 40, true, 40, 260, 0},
        {"D2: big point, more than half", false, true, false, false, 0, 3, 3, 0, false, 9, 5, true, 5, 0, 4},
        {"D2: big point, half", false, true, false, false, 0, 3, 3, 0, false, 10, 5, false, 0, 0, 0},
        {"D2: big point, the whole", false, true, false, false, 0, 3, 3, 0, false, 10, 10, true, 10, 0, 0},
        {"D2: last spin with nothing owed", false, true, false, false, 0, 1, 3, 0, false, 0, 0, true, 0, 0, 0},
        {"E: switched spin, a part", false, true, false, false, 0, 6, 3, 300, true, 0, 50, true, 50, 0, 250},
        {"E: switched spin, nothing", false, true, false, false, 0, 6, 3, 300, true, 0, 0, false, 0, 0, 300},
        {"E: plain spin pays nothing", false, true, false, false, 0, 6, 3, 300, false, 0, 0, true, 0, 0, 300},
        {"E: plain spin, a win", false, true, false, false, 0, 6, 3, 300, false, 0, 5, false, 0, 0, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reset_state(25);
        AcceptProbe b;
        auto& fs = pub_static::freestr;
        pub_static::playstr.freespinsw = c.free;
        fs.su = c.su;
        fs.big_point = c.big_point;
        fs.jumsu = c.bank;
        fs.win_sw = c.win_sw;
        b.cbox.freespin = c.award;
        b.cbox.event1sw = c.event;
        b.cbox.AddwinSw = c.addwin;
        b.cbox.GetJumsu = c.target;
        b.CbStr.cnt = c.cnt;
        EXPECT_EQ(b.Cbox_Accept(c.target, c.r), c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(b.cbox.GetJumsu, c.line);
        EXPECT_EQ(b.cbox.AddJumsu, c.extra);
        EXPECT_EQ(fs.jumsu, c.bank_after);
    }
}

TEST_F(SearchTest, ARetriggerTheWildReelsLeaveNoRoomForGoesStraightToAnAwardOf3) {
    // With a bank of 5000 or more a retrigger may ask for 5 bonus symbols;
    // the one wild reel every free spin shows leaves room for 4 at most.
    int sized = 0;
    for (uint64_t seed = 1; seed <= 400 && sized < 3; ++seed) {
        reset_state(25);
        auto& fs = pub_static::freestr;
        pub_static::playstr.freespinsw = true;
        fs.su = 3;
        fs.big_point = 3;
        fs.jumsu = 6000;
        engine::Random::seed(seed);
        engine::LogCapture log;
        WildReelCbox b;
        build(b);
        if (!log.contains("an award of 5 bonus symbols cannot show here; 3 instead")) continue;
        ++sized;
        expect_sound(b);
        EXPECT_TRUE(b.cbox.freespin);
        EXPECT_EQ(b.cbox.freesu, 3);
        EXPECT_EQ(b.cycles(), 0) << "the search spent a cycle on an award it could not show";
        EXPECT_EQ(fs.jumsu + b.cbox.GetJumsu, 6000);
        EXPECT_GE(fs.big_point, 2);
        EXPECT_LE(fs.big_point, 4);
    }
    EXPECT_GT(sized, 0);
    // Four still fit: no shortcut for them.
    EXPECT_EQ(WildReelCbox().params().free_spin_overlay_min_reels, 1);
}

TEST_F(SearchTest, TheLaterGroupAwardsFromC120WhereTheSecondSeriesAwardsFromC100) {
    // A target in [C(100), C(120)) awards 2 in 10 under the second series'
    // policy and never under its later group's; from C(120) up both award.
    struct Case {
        const char* name;
        SearchPolicy policy;
        int target;  // pay-table points, converted
        bool awards;
    };
    const Case cases[] = {
        {"second series at C(100)", second_series_policy(), 100, true},
        {"later group at C(115)", second_series_t07_policy(), 115, false},
        {"later group at C(100)", second_series_t07_policy(), 100, false},
        {"later group at C(120)", second_series_t07_policy(), 120, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int awards = 0;
        for (uint64_t seed = 1; seed <= 60; ++seed) {
            reset_state(40);
            engine::Random::seed(seed);
            SecondSeriesCbox b(*module_tables("t07"), c.policy);
            pub_static::stgs.iPlayWin = pub_static::ConvertJumsu(c.target);
            build(b);
            expect_sound(b);
            awards += b.cbox.freespin;
        }
        EXPECT_EQ(awards > 0, c.awards) << awards << " awards in 60 spins";
    }
}

TEST_F(SearchTest, AnAwardOfMoreBonusSymbolsThanAnUnevenWindowShowsBecomes3AtOnce) {
    // The 3-4-4-4-3 and 3-3-4-4-4 strips show at most three bonus symbols in
    // any window: an award sized to 4 or 5 becomes 3 before any try.
    for (const char* module : {"t08", "t09"}) {
        SCOPED_TRACE(module);
        int sized = 0;
        for (uint64_t seed = 1; seed <= 200 && sized < 3; ++seed) {
            reset_state(50);
            engine::Random::seed(seed);
            engine::LogCapture log;
            SecondSeriesCbox b(*module_tables(module), second_series_t07_policy());
            pub_static::stgs.iPlayWin = pub_static::ConvertJumsu(6000);
            build(b);
            if (!log.contains("bonus symbols cannot show here; 3 instead")) continue;
            ++sized;
            expect_sound(b);
            EXPECT_TRUE(b.cbox.freespin);
            EXPECT_EQ(b.cbox.freesu, 3);
            EXPECT_EQ(b.cycles(), 0) << "the search spent a cycle on an award it could not show";
            EXPECT_EQ(pub_static::freestr.jumsu + b.cbox.GetJumsu, pub_static::ConvertJumsu(6000));
        }
        EXPECT_GT(sized, 0);
    }
}

TEST_F(SearchTest, ANegativeTargetIsTakenAs0) {
    engine::LogCapture log;
    engine::Random::seed(2);
    WildReelCbox b;
    pub_static::stgs.iPlayWin = -40;
    build(b);
    expect_sound(b);
    EXPECT_TRUE(log.contains("cbox: negative target -40 taken as 0"));
    EXPECT_EQ(pub_static::playstr.jumsu + pub_static::playstr.addjumsu, 0);
    EXPECT_FALSE(b.cbox.freespin);
}

TEST_F(SearchTest, TheBoundedPathSettlesWhatNoWindowCanPay) {
    // 3 points: no window pays it, so no try is made for it.
    for (bool last : {true, false}) {
        SCOPED_TRACE(last ? "last free spin" : "big-point spin");
        reset_state(25);
        auto& fs = pub_static::freestr;
        pub_static::playstr.freespinsw = true;
        fs.su = last ? 1 : 3;
        fs.big_point = 3;
        fs.jumsu = 3;
        engine::Random::seed(4);
        engine::LogCapture log;
        WildReelCbox b;
        build(b);
        expect_sound(b);
        EXPECT_TRUE(b.fell_back());
        EXPECT_FALSE(b.cbox.freespin);
        // The rest is extra win on the last spin and goes back to the bank on the others.
        EXPECT_EQ(b.cbox.AddJumsu, last ? 3 : 0);
        EXPECT_EQ(fs.jumsu, last ? 0 : 3);
        EXPECT_EQ(b.cycles(), 0);
        EXPECT_TRUE(log.contains("no row of this free spin can pay it; settled at once: 3"));
    }
}

// An amount of 3 points, which no line pays, becomes an award of 3 bonus
// symbols with a bank of 3. No free spin before the last pays it, the
// big-point spin included (it goes back to the bank); the last pays it as
// extra win. Under the big-point-only rule it is left for the feature's end.
TEST_F(SearchTest, ASmallBankIsPaidAsExtraWinOnTheLastFreeSpinOnly) {
    struct Case {
        const char* module;
        SearchPolicy policy;
        bool last_pays;
    };
    const Case cases[] = {
        {"g01", first_series_policy(), true},
        {"g09", first_series_later_policy(), true},
        {"g13", first_series_g13_policy(), false},
        {"t04", second_series_policy(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.module);
        reset_state(30);
        engine::Random::seed(9);
        OutcomeSearch b(*module_tables(c.module), c.policy);
        pub_static::stgs.iPlayWin = 3;
        build(b);
        auto& fs = pub_static::freestr;
        ASSERT_TRUE(b.cbox.freespin);
        EXPECT_EQ(b.cbox.freesu, 3);
        EXPECT_EQ(fs.jumsu, 3);
        pub_static::playstr.freespinsw = true;
        bool big_point_seen = false;
        for (fs.su = 7; fs.su > 0; --fs.su) {
            SCOPED_TRACE(::testing::Message() << "spins left " << fs.su);
            const bool last = fs.su == 1;
            big_point_seen = big_point_seen || fs.su == fs.big_point;
            build(b);
            EXPECT_FALSE(b.cbox.freespin);
            EXPECT_EQ(b.cbox.GetJumsu, 0);
            const bool pays = last && c.last_pays;
            EXPECT_EQ(b.cbox.AddJumsu, pays ? 3 : 0);
            EXPECT_EQ(fs.jumsu, pays ? 0 : 3);
        }
        EXPECT_TRUE(big_point_seen);
    }
}

// Cells (and reels) drawn at random: a repeat draws again, and asking for more
// than are free ends with every free one marked rather than drawing forever.
class CellMarker : public SecondSeriesCbox {
public:
    CellMarker() : SecondSeriesCbox(*module_tables("t02")) {}
    void mark(int n, int first, int last, int kind) { mark_random_cells(n, first, last, kind); }
    void mark_reels(int n, int first, int last, int kind) { mark_random_reels(n, first, last, kind); }
    using OutcomeSearch::clear_overlay;
};

TEST_F(SearchTest, RandomCellsAndReelsAreDistinctAndAskingForMoreThanAreFreeEnds) {
    CellMarker b;
    engine::Random::seed(11);
    struct Case {
        int n, marked;
    };
    // t02 shows three rows on every reel: reels 1-2 hold 6 cells, one of
    // them marked before.
    for (const Case& c : {Case{4, 4}, Case{5, 5}, Case{9, 5}}) {
        SCOPED_TRACE(c.n);
        b.clear_overlay(true);
        for (auto& reel : b.reeldim)
            for (int& cell : reel) cell = 0;
        b.wild_str[1][0].stat = true;  // marked before, by another kind
        b.wild_str[1][0].reelkind = 7;
        b.reeldim[1][0] = 7;
        b.mark(c.n, 1, 2, R_0W);
        int marked = 0;
        for (int i = 0; i < REEL_COUNT; ++i)
            for (int j = 0; j < MAX_ROWS; ++j) {
                if (i == 1 && j == 0) continue;
                const bool on = b.wild_str[i][j].stat;
                marked += on;
                EXPECT_EQ(b.reeldim[i][j], on ? R_0W : 0);
                EXPECT_EQ(b.wild_str[i][j].reelkind, on ? R_0W : -1);
            }
        // The cell marked before keeps its kind; it is not among the new ones.
        EXPECT_EQ(b.reeldim[1][0], 7);
        EXPECT_EQ(b.wild_str[1][0].reelkind, 7);
        EXPECT_EQ(marked, c.marked);
        EXPECT_EQ(b.CbStr.sym_su, c.n - c.marked);
    }
    // Reels: one of reels 1-3 counts as marked by its top row; asking for
    // three marks the two others and ends.
    b.clear_overlay(true);
    b.wild_str[2][0].stat = true;
    b.mark_reels(3, 1, 3, R_0W);
    EXPECT_EQ(b.CbStr.sym_su, 1);
    for (int i : {1, 3})
        for (int j = 0; j < 3; ++j) EXPECT_TRUE(b.wild_str[i][j].stat) << i << " " << j;
    EXPECT_FALSE(b.wild_str[2][1].stat);
}

// Drawn cells keep the chances of drawing a reel, then a row, and drawing
// again while the cell is marked, whether the reels' rows differ or not.
class UnevenMarker : public SecondSeriesCbox {
public:
    UnevenMarker() : SecondSeriesCbox(*module_tables("t08")) {}
    using OutcomeSearch::clear_overlay;
    using OutcomeSearch::draw_unmarked_cells;
    using OutcomeSearch::draw_unmarked_reels;
    using OutcomeSearch::count_bonus;
};

// The bonus symbols of a window are counted on each reel's own rows only.
TEST_F(SearchTest, BonusSymbolsAreCountedOnTheReelsOwnRows) {
    UnevenMarker b;
    engine::Random::seed(9);
    for (int n = 0; n < 2000; ++n) {
        int window[REEL_COUNT][MAX_ROWS];
        int want = 0;
        for (int i = 0; i < REEL_COUNT; ++i)
            for (int k = 0; k < MAX_ROWS; ++k) {
                window[i][k] = engine::Random::Range(R_0W - 1, R_QB + 1);  // 9 to 12, a bonus symbol one time in four
                want += window[i][k] == R_0B && k < b.tables().shape->symbol_su[i];
            }
        ASSERT_EQ(b.count_bonus(window), want);
    }
}

TEST_F(SearchTest, DrawnCellsKeepTheChancesOfDrawingReelThenRowAgainWhileMarked) {
    UnevenMarker b;
    ASSERT_EQ(b.tables().shape->symbol_su[0], 3);
    ASSERT_EQ(b.tables().shape->symbol_su[1], 4);
    engine::Random::seed(5);
    // Reel 0 (three rows) keeps one free cell, the others all theirs.
    // Drawing a reel, then a row, and again while marked picks a free cell
    // of reel i with a chance in proportion to 1 / (reels x its rows): on
    // reels of three and four rows, and on reels 1-3 of four rows each (all
    // cells alike).
    for (const auto& [first, last] : {std::pair{0, REEL_COUNT - 1}, std::pair{1, 3}}) {
        SCOPED_TRACE(first);
        double weight[REEL_COUNT][MAX_ROWS] = {};
        double sum = 0;
        for (int i = first; i <= last; ++i)
            for (int j = 0; j < b.tables().shape->symbol_su[i]; ++j) {
                if (i == 0 && j < 2) continue;
                weight[i][j] = 1.0 / ((last - first + 1) * b.tables().shape->symbol_su[i]);
                sum += weight[i][j];
            }
        constexpr int kDraws = 60000;
        int seen[REEL_COUNT][MAX_ROWS] = {};
        for (int n = 0; n < kDraws; ++n) {
            b.clear_overlay(true);
            b.wild_str[0][0].stat = b.wild_str[0][1].stat = true;
            int drawn = 0;
            b.draw_unmarked_cells(
                first, last, 0, [&] { return drawn == 0; },
                [&](int i, int j) {
                    ASSERT_FALSE(b.wild_str[i][j].stat);
                    ++seen[i][j];
                    b.wild_str[i][j].stat = true;
                    ++drawn;
                });
        }
        for (int i = 0; i < REEL_COUNT; ++i)
            for (int j = 0; j < MAX_ROWS; ++j)
                EXPECT_NEAR(double(seen[i][j]) / kDraws, weight[i][j] / sum, 0.006) << i << " " << j;
    }

    // A cell the visit leaves unmarked may come again; the draws end once
    // every cell is marked, however many more() asks for.
    b.clear_overlay(true);
    int visits = 0, again = 0;
    int times[REEL_COUNT][MAX_ROWS] = {};
    b.draw_unmarked_cells(
        1, 1, 0, [&] { return visits < 1000; },
        [&](int i, int j) {
            ++visits;
            again += times[i][j]++ > 0;
            // Row 3 stays unmarked until its third draw.
            if (j != 3 || times[i][j] == 3) b.wild_str[i][j].stat = true;
        });
    EXPECT_EQ(visits, 6);
    EXPECT_EQ(again, 2);
    for (int j = 0; j < 4; ++j) EXPECT_TRUE(b.wild_str[1][j].stat);
    EXPECT_FALSE(b.wild_str[0][0].stat);
    // Reels marked by their top row (here by a visit of another reel too)
    // are not drawn.
    b.clear_overlay(true);
    std::vector<int> reels;
    b.draw_unmarked_reels(
        0, REEL_COUNT - 1, [] { return true; },
        [&](int i) {
            reels.push_back(i);
            b.wild_str[i][0].stat = true;
            if (i == 2) b.wild_str[4][0].stat = true;
        });
    std::sort(reels.begin(), reels.end());
    EXPECT_TRUE(reels == std::vector<int>({0, 1, 2, 3}) || reels == std::vector<int>({0, 1, 2, 3, 4})) << reels.size();
}

// A visit that marks its cell (or reel) lets the draw skip reading the marks
// again: the same cells, in the same order, from the same draws.
TEST_F(SearchTest, ADrawWhoseVisitsMarkTheirCellsDrawsAsTheOneThatReadsTheMarks) {
    UnevenMarker b;
    struct Case {
        int first, last, rows, marked, n;
    };
    // (t08: reel 0 of three rows, the others of four, so that reels 0-4
    // take the draw of a reel, then a row; `marked` cells of reel 1 marked
    // first.)
    const Case cases[] = {{1, 4, 0, 0, 9}, {1, 3, 0, 2, 20}, {0, 4, 3, 1, 7}, {2, 2, 0, 3, 4}, {0, 4, 0, 1, 8}};
    for (const Case& c : cases) {
        for (uint64_t seed = 1; seed <= 50; ++seed) {
            std::vector<int> drawn[2];
            for (int way = 0; way < 2; ++way) {
                b.clear_overlay(true);
                for (int j = 0; j < c.marked; ++j) b.wild_str[1][j].stat = true;
                engine::Random::seed(seed);
                int left = c.n;
                const auto more = [&] { return left > 0; };
                const auto visit = [&](int i, int j) {
                    b.wild_str[i][j].stat = true;
                    drawn[way].push_back(i * MAX_ROWS + j);
                    --left;
                };
                if (way == 0) b.draw_unmarked_cells<false>(c.first, c.last, c.rows, more, visit);
                else b.draw_unmarked_cells<true>(c.first, c.last, c.rows, more, visit);
                // Whole reels, marked by their top row.
                left = 2;
                const auto mark_reel = [&](int i) { visit(i, 0); };
                if (way == 0) b.draw_unmarked_reels<false>(0, REEL_COUNT - 1, more, mark_reel);
                else b.draw_unmarked_reels<true>(0, REEL_COUNT - 1, more, mark_reel);
                drawn[way].push_back(static_cast<int>(engine::Random::next_u64() & 0xFFFF));
            }
            ASSERT_EQ(drawn[0], drawn[1]) << c.first << "-" << c.last << " seed " << seed;
        }
    }
}

// ---------------------------------------------------------------- the later first series

// The later first-series policy with a scripted line win and an event that
// the rules give free spins on every try.
class LaterFirstCbox : public FirstSeriesCbox {
public:
    LaterFirstCbox(int raw, bool event)
        : FirstSeriesCbox(*module_tables("g12"), first_series_later_policy()), raw_(raw), event_(event) {}
    int accepted_at = -1;
    int free_spin_rewrites = 0;

protected:
    void CboxEventSet() override {
        FirstSeriesCbox::CboxEventSet();
        cbox.event1sw = event_ && !pub_static::playstr.freespinsw;
    }
    void Cbox_EventRewrite() override {
        if (pub_static::playstr.freespinsw) ++free_spin_rewrites;
    }
    LineScorer::Result score_window() override {
        accepted_at = CbStr.cnt;
        return cbox.freespin ? LineScorer::Result{0, cbox.freesu} : LineScorer::Result{raw_, 0};
    }
    bool try_uses_window() override { return true; }

private:
    int raw_;
    bool event_;
};

TEST_F(SearchTest, LaterFirstSeriesExtraWinFromTry1000OnlyWithTheSwitch) {
    for (bool addwin : {true, false}) {
        SCOPED_TRACE(addwin ? "extra win on" : "extra win off");
        reset_state(40);
        pub_static::ADDWIN_USE = addwin;
        engine::Random::seed(7);
        LaterFirstCbox b(40, false);
        pub_static::stgs.iPlayWin = 95;  // below every award band
        build(b);
        if (addwin) {
            EXPECT_EQ(b.cycles(), 0);
            EXPECT_EQ(b.accepted_at, 1000);
            EXPECT_EQ(pub_static::playstr.jumsu, 40);
            EXPECT_EQ(pub_static::playstr.addjumsu, 55);
        } else {
            // Never exact: after 10000 misses the amount becomes an award of 3.
            EXPECT_EQ(b.cycles(), 1);
            EXPECT_TRUE(b.cbox.freespin);
            EXPECT_EQ(b.cbox.freesu, 3);
            EXPECT_EQ(pub_static::freestr.jumsu, 95);
        }
    }
}

TEST_F(SearchTest, LaterFirstSeriesEventSpinsTakeHalfTheAmountAndADroppedEventBecomesAnAward) {
    struct Case {
        int raw;
        bool addwin;
        bool award;  // dropped after 10000 misses, the amount in the bank
        int line, extra;
    };
    const Case cases[] = {{50, true, false, 50, 45}, {45, true, true, 0, 0}, {95, false, false, 95, 0},
                          {50, false, true, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "line win " << c.raw << (c.addwin ? " with" : " without") << " extra win");
        reset_state(40);
        pub_static::ADDWIN_USE = c.addwin;
        engine::Random::seed(8);
        LaterFirstCbox b(c.raw, true);
        pub_static::stgs.iPlayWin = 95;
        build(b);
        EXPECT_EQ(b.cbox.freespin, c.award);
        if (c.award) {
            EXPECT_FALSE(b.cbox.event1sw);
            EXPECT_EQ(pub_static::freestr.jumsu, 95);
        } else {
            EXPECT_EQ(b.accepted_at, 0);
            EXPECT_TRUE(b.cbox.event1sw);
            EXPECT_EQ(pub_static::playstr.jumsu, c.line);
            EXPECT_EQ(pub_static::playstr.addjumsu, c.extra);
        }
    }
}

TEST_F(SearchTest, LaterFirstSeriesFreeSpinsRewriteEveryTryAndPayByTheBank) {
    reset_state(40);
    auto& fs = pub_static::freestr;
    pub_static::playstr.freespinsw = true;
    fs.su = 6;
    fs.big_point = 2;
    fs.jumsu = 500;
    fs.win_sw = false;
    engine::Random::seed(12);
    LaterFirstCbox b(0, false);
    build(b);
    // A plain free spin pays nothing; its one try carried the free-spin event.
    EXPECT_TRUE(b.cbox.event1sw);
    EXPECT_GE(b.free_spin_rewrites, 1);
    EXPECT_EQ(b.cbox.GetJumsu + b.cbox.AddJumsu, 0);
    EXPECT_EQ(fs.jumsu, 500);
}

}  // namespace
}  // namespace games
