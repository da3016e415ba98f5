// Game g10's builder in strict mode: the covers of each kind and the symbol
// they reveal, the bonus rule of event tries, the event rows of a free spin
// and the preview choice.
#include <gtest/gtest.h>

#include <set>

#include "engine/random.h"
#include "games/g10/g10_cbox.h"
#include "session/pub_static.h"
#include "tests/games/play_state.h"

namespace {

using games::R_0B;

constexpr int kRows = 4;

// The builder with an event on every base-game spin, and its acceptance
// rule reachable.
class Builder : public gametest::ForcedEvent<g10_cbox> {
public:
    using g10_cbox::Cbox_Accept;
};

using G10Builder = gametest::TestModeBuilder<Builder, 40>;

// Kind 1 covers 3 to 18 distinct cells, kind 2 one to five whole reels, all
// with one symbol from 0 to 10 (the wild among them, never the bonus); the
// window under the covers never shows three bonus symbols; the chest preview
// comes with every event; the spin pays its amount.
TEST_F(G10Builder, EachKindCoversItsCellsWithOneSymbol) {
    b.forced = g10_cbox::CELLS;  // (the kind is drawn again on every try)
    std::set<int> symbols, cells, reels;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::seed(seed);
        const int amount = 100 + 40 * int(seed % 15);
        build(amount);
        if (b.cbox.freespin || !b.cbox.event1sw) continue;
        const int kind = b.cbox.event1kind;
        ASSERT_TRUE(kind == g10_cbox::CELLS || kind == g10_cbox::REELS);
        int covered = 0, whole = 0, symbol = -1, bonus = 0;
        for (int i = 0; i < 5; ++i) {
            int on_reel = 0;
            for (int r = 0; r < kRows; ++r) {
                bonus += b.reelattr[i][r] == R_0B;
                if (!b.wild_str[i][r].stat) {
                    EXPECT_EQ(b.wild_str[i][r].reelkind, -1);
                    EXPECT_EQ(b.reeldim[i][r], b.reelattr[i][r]);
                    continue;
                }
                ++covered;
                ++on_reel;
                if (symbol < 0) symbol = b.wild_str[i][r].reelkind;
                EXPECT_EQ(b.wild_str[i][r].reelkind, symbol);
                EXPECT_EQ(b.reeldim[i][r], symbol);
            }
            if (kind == g10_cbox::REELS) {
                EXPECT_TRUE(on_reel == 0 || on_reel == kRows) << "reel " << i;
            }
            whole += on_reel == kRows;
        }
        EXPECT_GE(symbol, 0);
        EXPECT_LE(symbol, games::R_0W);
        symbols.insert(symbol);
        EXPECT_LE(bonus, 2) << "three bonus symbols under the covers refuse the try";
        if (kind == g10_cbox::CELLS) {
            EXPECT_GE(covered, 3);
            EXPECT_LE(covered, 18);
            cells.insert(covered);
        } else {
            EXPECT_GE(whole, 1);
            EXPECT_LE(whole, 5);
            reels.insert(whole);
        }
        EXPECT_EQ(b.cbox.yegonum, g10_cbox::CHEST);
        expect_paid(amount);
    }
    EXPECT_TRUE(symbols.count(games::R_0W)) << "the wild is revealed too";
    EXPECT_GE(symbols.size(), 8u);
    EXPECT_GE(cells.size(), 6u);
    EXPECT_GE(reels.size(), 2u);
}

// Without an event the key teaser comes one spin in five, free spins
// included; play mode 4 still composes the spin answer's win.
TEST_F(G10Builder, TheTeaserComesOneSpinInFive) {
    for (const bool free : {false, true}) {
        SCOPED_TRACE(free ? "free spins" : "base game");
        pub_static::playstr.freespinsw = free;
        int teasers = 0;
        for (uint64_t seed = 1; seed <= 1000; ++seed) {
            engine::Random::seed(seed);
            pub_static::freestr.su = 5;
            pub_static::freestr.big_point = 3;
            pub_static::freestr.jumsu = 0;
            build(0);
            ASSERT_FALSE(b.cbox.event1sw);
            teasers += b.cbox.yegonum == g10_cbox::TEASER;
        }
        EXPECT_GT(teasers, 150);
        EXPECT_LT(teasers, 250);
    }
    pub_static::playstr.freespinsw = false;
    pub_static::GAME_TEST_MODE = false;
    pub_static::loginstr.SeverPlayMode = 4;
    pub_static::stgs.iPlayWin = 0;
    pub_static::stgs.iPreRevealWinValue = 5000;
    games::clear_spin_decisions(b.cbox);
    b.Cbox();
    EXPECT_EQ(b.cbox.GetJumsu + b.cbox.AddJumsu, 0);
}

// An event spin in free spins is judged by the event rows: from the bank
// while it holds something, else from the target, the rest back to the
// bank or, on the last spin with the extra win on, as extra win.
TEST_F(G10Builder, FreeSpinEventsFollowTheEventRows) {
    struct Case {
        const char* what;
        int bank, target, h;
        bool addwin, last;
        bool accepted;
        int line, extra, bank_after;
    };
    const Case cases[] = {
        {"from the bank", 500, 0, 200, false, false, true, 200, 0, 300},
        {"nothing from the bank", 500, 0, 0, false, false, false, 0, 0, 500},
        {"more than the bank", 500, 0, 600, false, false, false, 0, 0, 500},
        {"part of the target, rest to the bank", 0, 800, 300, true, false, true, 300, 0, 500},
        {"part of the target on the last spin", 0, 800, 300, true, true, true, 300, 500, 0},
        {"the last spin without extra win: exactly", 0, 800, 300, false, true, false, 0, 0, 0},
        {"the last spin exactly", 0, 800, 800, false, true, true, 800, 0, 0},
        {"without extra win, rest to the bank", 0, 800, 300, false, false, true, 300, 0, 500},
        {"no target and no bank", 0, 0, 100, true, false, false, 0, 0, 0},
    };
    pub_static::playstr.freespinsw = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pub_static::ADDWIN_USE = c.addwin;
        pub_static::freestr.jumsu = c.bank;
        pub_static::freestr.su = c.last ? 1 : 5;
        pub_static::freestr.big_point = 3;
        games::clear_spin_decisions(b.cbox);
        b.cbox.event1sw = true;
        b.cbox.GetJumsu = c.target;
        EXPECT_EQ(b.Cbox_Accept(c.target, c.h), c.accepted);
        if (!c.accepted) continue;
        EXPECT_EQ(b.cbox.GetJumsu, c.line);
        EXPECT_EQ(b.cbox.AddJumsu, c.extra);
        EXPECT_EQ(pub_static::freestr.jumsu, c.bank_after);
    }
}

}  // namespace
