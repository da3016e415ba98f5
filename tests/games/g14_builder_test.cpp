// Game g14's builder in strict mode: the cauldron event's three shapes on
// reels 1-4 with reel 0 on its four mystery symbols, the reveal of every
// mystery symbol as one symbol before scoring, the bonus guard on the strip
// faces, and the potion preview's choice.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "engine/random.h"
#include "engine/testing.h"
#include "games/g14/g14_cbox.h"
#include "session/pub_static.h"
#include "tests/games/play_state.h"
#include "tests/games/reference_scorer.h"

namespace {

using games::R_0B;
using games::R_QB;

constexpr int kRows = 4;

// The builder with a chosen event kind on every base-game spin (0: its own
// choice), and, for the guard, the first tries of every cycle on stops that
// show a bonus symbol on each of reels 0-2.
class Builder : public g14_cbox {
public:
    int forced = 0;
    bool bonus_stops = false;
    int bonus_tries = 0;

    int bonus_stop(int reel) const {
        for (int p = 0; p < games::STRIP_LENGTH; ++p)
            if ((*tables().D_REEL)[size_t(reel)][size_t(p)] == R_0B) return p;
        return 0;
    }

protected:
    void CboxEventSet() override {
        g14_cbox::CboxEventSet();
        if (forced == 0 || cbox.freespin || pub_static::playstr.freespinsw) return;
        cbox.event1sw = true;
        cbox.event1kind = forced;
    }
    void Cbox_TryStops() override {
        g14_cbox::Cbox_TryStops();
        if (!bonus_stops || CbStr.cnt >= 200) return;
        ++bonus_tries;
        for (int i = 0; i < 3; ++i) reelstr()[i].num = bonus_stop(i);
    }
};

class G14Builder : public ::testing::Test {
protected:
    void SetUp() override {
        games::testing::reset_play_state(40);
        pub_static::GAME_TEST_MODE = true;
        b.use_test_jumsu = true;
    }
    void TearDown() override { pub_static::reset_run(); }

    void build(int amount) {
        games::clear_spin_decisions(b.cbox);
        b.test_jumsu = amount;
        b.Cbox();
    }
    int strip_bonus() const {
        int n = 0;
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < kRows; ++r) n += b.reelattr[i][r] == R_0B;
        return n;
    }
    // The window as the strip shows it, every mystery symbol revealed: what
    // the lines must pay on.
    int lines_of_revealed_strip() {
        int w[games::REEL_COUNT][games::MAX_ROWS] = {};
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < kRows; ++r) {
                int k = b.wild_str[i][r].stat ? R_QB : b.reelattr[i][r];
                if (k == R_QB || k == games::R_EB) k = b.cbox.changedsymbol;
                w[i][r] = k;
                EXPECT_EQ(b.reeldim[i][r], k) << "cell " << i << "," << r;
            }
        std::vector<LINE_STR> lines(size_t(b.tables().lines));
        return pub_static::ConvertJumsu(games::testing::plain_score(b.tables(), w, lines.data()).raw);
    }

    engine::testing::StrictScope strict;
    Builder b;
};

// Every event spin lands reel 0 on stop 0 (four strip mystery symbols) and
// turns cells of reels 1-4 only into mystery symbols, in its kind's shape;
// every mystery symbol, the strip's and the event's, shows the one revealed
// symbol, and the lines pay on that window what the builder says.
TEST_F(G14Builder, EventShapesAndTheOneRevealedSymbol) {
    for (int kind = 1; kind <= 3; ++kind) {
        b.forced = kind;
        std::set<int> sizes, symbols;
        for (uint64_t seed = 1; seed <= 150; ++seed) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " seed " << seed);
            engine::Random::seed(seed);
            // Four mystery reels pay a whole window of one symbol: only a
            // large amount takes them.
            const int amount = seed % 3 == 0 ? 4000 : 100 + 40 * int(seed % 25);
            build(amount);
            if (b.cbox.freespin || !b.cbox.event1sw) continue;
            ASSERT_EQ(b.reelstr()[0].num, 0);
            std::vector<int> whole;
            int cells = 0;
            for (int r = 0; r < kRows; ++r) EXPECT_EQ(b.reelattr[0][r], R_QB) << "reel 0 shows its strip mysteries";
            for (int i = 0; i < 5; ++i) {
                int on_reel = 0;
                for (int r = 0; r < kRows; ++r) {
                    const auto& c = b.wild_str[i][r];
                    EXPECT_EQ(c.reelkind, c.stat ? R_QB : -1);
                    on_reel += c.stat;
                }
                if (i == 0) {
                    EXPECT_EQ(on_reel, 0) << "the event never takes reel 0";
                }
                if (on_reel == kRows) whole.push_back(i);
                cells += on_reel;
            }
            EXPECT_TRUE(b.cbox.changeevsw);
            EXPECT_GE(b.cbox.changedsymbol, 0);
            EXPECT_LE(b.cbox.changedsymbol, 9);
            symbols.insert(b.cbox.changedsymbol);
            switch (kind) {
            case g14_cbox::SCATTERED:
                EXPECT_GE(cells, 3);
                EXPECT_LE(cells, 12);
                sizes.insert(cells);
                break;
            case g14_cbox::NEIGHBOURS: {
                // sym_su k + 1 places reels 1 to k.
                const int k = b.CbStr.sym_su - 1;
                std::vector<int> want;
                for (int i = 1; i <= k; ++i) want.push_back(i);
                EXPECT_EQ(whole, want) << "sym_su " << b.CbStr.sym_su;
                EXPECT_EQ(cells, kRows * k);
                sizes.insert(b.CbStr.sym_su);
                break;
            }
            default:
                EXPECT_EQ(cells, kRows * int(whole.size()));
                EXPECT_GE(whole.size(), 1u);
                EXPECT_LE(whole.size(), 3u);
                sizes.insert(int(whole.size()));
            }
            EXPECT_LT(strip_bonus(), 3);
            EXPECT_EQ(lines_of_revealed_strip(), b.cbox.GetJumsu);
            EXPECT_EQ(b.cbox.GetJumsu + b.cbox.AddJumsu, amount);
        }
        if (kind == g14_cbox::NEIGHBOURS) {
            EXPECT_TRUE(sizes.count(2) && sizes.count(5)) << "reel 1 alone and reels 1-4 seen";
        } else {
            EXPECT_GE(sizes.size(), 3u);
        }
        EXPECT_GE(symbols.size(), 5u);
    }
}

// Without an event, a stop of reel 0 within three places of stop 0 shows
// one to four strip mystery symbols, which the window reveals; any other
// stop shows none and needs no change.
TEST_F(G14Builder, ReelZeroMysteriesRevealedWithoutAnEvent) {
    std::map<int, int> by_stop;
    for (uint64_t seed = 1; seed <= 1500; ++seed) {
        engine::Random::seed(seed);
        build(int(seed % 4) * 20);
        if (b.cbox.event1sw || b.cbox.freespin) continue;
        const int n = b.reelstr()[0].num;
        const int shown = n >= 97 ? n - 96 : n <= 3 ? 4 - n : 0;
        int strip = 0;
        for (int r = 0; r < kRows; ++r) strip += b.reelattr[0][r] == R_QB;
        ASSERT_EQ(strip, shown) << "stop " << n;
        EXPECT_EQ(b.cbox.changeevsw, shown > 0) << "stop " << n;
        if (shown > 0) {
            ++by_stop[n];
            EXPECT_EQ(lines_of_revealed_strip(), b.cbox.GetJumsu) << "stop " << n;
        }
    }
    EXPECT_GE(by_stop.size(), 5u) << "stops 97-99 and 0-3 met";
}

// An event try whose strip faces show three bonus symbols is refused, even
// when the event's mystery cells cover them: reels 1-4 turned over (kind 2
// with four reels) still do not hide reel 0-2's bonus symbols.
TEST_F(G14Builder, GuardCountsTheStripFacesOfAnEventTry) {
    b.forced = g14_cbox::NEIGHBOURS;
    b.bonus_stops = true;
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::seed(seed);
        b.bonus_tries = 0;
        build(200);
        if (!b.cbox.event1sw) continue;
        EXPECT_GE(b.CbStr.cnt, 200) << "no try on the bonus stops was taken";
        EXPECT_EQ(b.bonus_tries, 200 * (b.cycles() + 1));
        EXPECT_LT(strip_bonus(), 3);
    }
}

// The potion preview: always 2 with the event, never on an award spin, else
// 1 about one base spin in 15 and one free spin in 4.
TEST_F(G14Builder, PotionPreviewChoice) {
    int base_previews = 0, base_spins = 0, events = 0;
    for (uint64_t seed = 1; seed <= 1500; ++seed) {
        engine::Random::seed(seed);
        build(seed % 3 == 0 ? 1600 : 0);
        if (b.cbox.freespin) {
            EXPECT_EQ(b.cbox.yegonum, 0) << "no preview on an award";
        } else if (b.cbox.event1sw) {
            EXPECT_EQ(b.cbox.yegonum, g14_cbox::POTION_EVENT);
            ++events;
        } else {
            EXPECT_TRUE(b.cbox.yegonum == 0 || b.cbox.yegonum == g14_cbox::POTION_MISS);
            base_previews += b.cbox.yegonum != 0;
            ++base_spins;
        }
    }
    EXPECT_GT(events, 100);
    EXPECT_NEAR(double(base_previews) / base_spins, 1.0 / 15, 0.03);

    auto& fs = pub_static::freestr;
    pub_static::playstr.freespinsw = true;
    int free_previews = 0, free_spins = 0;
    for (uint64_t seed = 1; seed <= 800; ++seed) {
        engine::Random::seed(seed);
        fs.su = 5;
        fs.big_point = 3;
        fs.jumsu = 0;
        build(0);
        if (b.cbox.freespin || b.cbox.event1sw) continue;
        free_previews += b.cbox.yegonum == g14_cbox::POTION_MISS;
        ++free_spins;
    }
    EXPECT_NEAR(double(free_previews) / free_spins, 0.25, 0.06);
}

}  // namespace
