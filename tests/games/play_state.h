#pragma once
// The play state a builder test starts from: level 1, the given bet, no free
// spins, an empty bank, extra win on, base bet 5, no test mode or play mode;
// and the fixtures of a builder tried without its scene on that state.
#include <gtest/gtest.h>

#include "engine/testing.h"
#include "games/common/cbox_records.h"
#include "session/pub_static.h"

namespace games::testing {

inline void reset_play_state(int bet) {
    pub_static::reset_run();
    pub_static::playstr.gamelevel = 1;
    pub_static::playstr.gamebet = bet;
    pub_static::playstr.line_par_bet = 1;
}

}  // namespace games::testing

namespace gametest {

// What a builder's lines pay, summed over its line records.
template <class B>
int line_pay(const B& b) {
    int sum = 0;
    for (const LINE_STR& l : b.LineStr) sum += l.jumsu;
    return sum;
}

// At bet 30 in test mode.
class BuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        games::testing::reset_play_state(30);
        pub_static::GAME_TEST_MODE = true;
    }
    void TearDown() override { pub_static::GAME_TEST_MODE = false; }
};

// A builder B tried on its own, on the play state at bet 30 (reset again
// after the test), built for what the server asks.
template <class B>
class BuilderAlone : public ::testing::Test {
protected:
    void SetUp() override { games::testing::reset_play_state(30); }
    void TearDown() override { pub_static::reset_run(); }

    // One build for the server's `amount`, the spin's decisions cleared
    // first as a spin start does.
    void build(int amount) {
        games::clear_spin_decisions(b.cbox);
        pub_static::stgs.iPlayWin = amount;
        b.Cbox();
    }

    B b;
};

// A builder B with an event of kind `forced` on every base-game spin that
// is no award (0: its own choice).
template <class B>
class ForcedEvent : public B {
public:
    int forced = 0;

protected:
    void CboxEventSet() override {
        B::CboxEventSet();
        if (forced == 0 || this->cbox.freespin || pub_static::playstr.freespinsw) return;
        this->cbox.event1sw = true;
        this->cbox.event1kind = forced;
    }
};

// A builder B in strict mode and test mode on the play state at `Bet`,
// built for the amount a test chooses.
template <class B, int Bet>
class TestModeBuilder : public ::testing::Test {
protected:
    void SetUp() override {
        games::testing::reset_play_state(Bet);
        pub_static::GAME_TEST_MODE = true;
        b.use_test_jumsu = true;
    }
    void TearDown() override { pub_static::reset_run(); }

    // One build for `amount`, the spin's decisions cleared first as a spin
    // start does.
    void build(int amount) {
        games::clear_spin_decisions(b.cbox);
        b.test_jumsu = amount;
        b.Cbox();
    }
    // The spin pays `amount`: line win and extra win, the lines the line win.
    void expect_paid(int amount) const {
        EXPECT_EQ(b.cbox.GetJumsu + b.cbox.AddJumsu, amount);
        EXPECT_EQ(line_pay(b), b.cbox.GetJumsu);
    }

    engine::testing::StrictScope strict;
    B b;
};

}  // namespace gametest
