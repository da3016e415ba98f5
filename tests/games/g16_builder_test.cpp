// Game g16's builder in strict mode: the reel-0 rule with and without the
// cow event (also on tries scored straight from their stops), kind 1's
// cover of reel 0 with its animal symbols turned wild, kind 2's copy of
// reel 0 onto reels 1-4 with its refusals, and the bonus guard.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/random.h"
#include "engine/testing.h"
#include "games/g16/g16_cbox.h"
#include "session/pub_static.h"
#include "tests/games/play_state.h"
#include "tests/games/reference_scorer.h"

namespace {

using games::R_0B;
using games::R_0W;

constexpr int kRows = 4;

// The builder with a chosen event kind on every base-game spin (0: its own
// choice), never an award.
class Builder : public g16_cbox {
public:
    int forced = 0;
    bool bonus_stops = false;

protected:
    void Cbox_BonusAndJumsuSet() override {
        if (forced == 0) g16_cbox::Cbox_BonusAndJumsuSet();
    }
    void CboxEventSet() override {
        g16_cbox::CboxEventSet();
        if (forced == 0 || pub_static::playstr.freespinsw) return;
        cbox.event1sw = true;
        cbox.event1kind = forced;
    }
    void Cbox_TryStops() override {
        if (!bonus_stops || CbStr.cnt >= 200) return;
        // Reels 0-2 each on a stop showing a bonus symbol.
        for (int i = 0; i < 3; ++i)
            for (int p = 0; p < games::STRIP_LENGTH; ++p)
                if ((*tables().D_REEL)[size_t(i)][size_t(p)] == R_0B) {
                    reelstr()[i].num = p;
                    break;
                }
    }
};

class G16Builder : public gametest::TestModeBuilder<Builder, 40> {
protected:
    bool reel0_one_symbol() const {
        for (int r = 1; r < kRows; ++r)
            if (b.reelattr[0][r] != b.reelattr[0][0]) return false;
        return true;
    }
    int strip_bonus() const {
        int n = 0;
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < kRows; ++r) n += b.reelattr[i][r] == R_0B;
        return n;
    }
    int lines_of(const int (&w)[games::REEL_COUNT][games::MAX_ROWS]) const {
        std::vector<LINE_STR> lines(size_t(b.tables().lines));
        return pub_static::ConvertJumsu(games::testing::plain_score(b.tables(), w, lines.data()).raw);
    }
};

// Reel 0 never lands on one symbol in all four rows, on a plain spin (its
// tries scored straight from their stops) or with the door, and always
// does with the cows.
TEST_F(G16Builder, ReelZeroRule) {
    struct Case {
        int kind;
        int amount;
        bool one_symbol;
    };
    const Case cases[] = {{0, 0, false}, {0, 60, false}, {g16_cbox::DOOR, 300, false}, {g16_cbox::COWS, 300, true}};
    for (const Case& c : cases) {
        b.forced = c.kind;
        for (uint64_t seed = 1; seed <= 200; ++seed) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << " seed " << seed);
            engine::Random::seed(seed);
            build(c.amount);
            if (c.kind != 0 && !b.cbox.event1sw) continue;  // dropped after a cycle of misses
            ASSERT_EQ(reel0_one_symbol(), c.one_symbol);
        }
    }
}

// The door: reel 0, drawn without a bonus symbol, scores as its cover
// symbol (the wild too, as four wilds); one to three animal symbols, each
// on reels 1-4 of the drawn window, turn wild there, as many as rnd + 1
// (so a try short of an animal is refused); the lines pay on that window.
TEST_F(G16Builder, DoorCoversReelZeroAndTurnsItsAnimalsWild) {
    b.forced = g16_cbox::DOOR;
    std::set<int> covers, counts;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::seed(seed);
        const int amount = 200 + 50 * int(seed % 30);
        build(amount);
        if (!b.cbox.event1sw) continue;
        const int cover = b.cbox.evsymbol_kind1;
        ASSERT_GE(cover, 0);
        ASSERT_LE(cover, R_0W);
        covers.insert(cover);
        for (int r = 0; r < kRows; ++r) {
            EXPECT_NE(b.reelattr[0][r], R_0B);
            EXPECT_EQ(b.reeldim[0][r], cover);
            EXPECT_TRUE(b.wild_str[0][r].stat);
            EXPECT_EQ(b.wild_str[0][r].reelkind, cover);
        }
        std::set<int> animals;
        for (int i = 1; i < 5; ++i)
            for (int r = 0; r < kRows; ++r) {
                const auto& c = b.wild_str[i][r];
                const int drawn = b.reelattr[i][r];
                if (drawn >= g16_cbox::kFirstAnimal && drawn <= g16_cbox::kLastAnimal && c.stat) {
                    EXPECT_EQ(c.reelkind, drawn);
                    EXPECT_EQ(b.reeldim[i][r], R_0W);
                    animals.insert(drawn);
                } else {
                    EXPECT_FALSE(c.stat);
                    EXPECT_EQ(b.reeldim[i][r], drawn);
                }
            }
        // Every cell of an animal turned wild is taken.
        for (int i = 1; i < 5; ++i)
            for (int r = 0; r < kRows; ++r)
                if (animals.count(b.reelattr[i][r])) {
                    EXPECT_TRUE(b.wild_str[i][r].stat);
                }
        EXPECT_EQ(int(animals.size()), b.CbStr.rnd + 1);
        counts.insert(int(animals.size()));
        EXPECT_EQ(lines_of(b.reeldim), b.cbox.GetJumsu);
        EXPECT_EQ(b.cbox.GetJumsu + b.cbox.AddJumsu, amount);
    }
    EXPECT_EQ(counts, (std::set<int>{1, 2, 3}));
    EXPECT_TRUE(covers.count(R_0W)) << "a wild cover seen";
}

// The cows: reel 0 shows s in all four rows and s is copied onto one to
// four distinct reels of 1-4, each of which showed at most one cell of s or
// the wild and no bonus symbol; copied onto all four, all 20 cells are s.
TEST_F(G16Builder, CowsCopyReelZeroOntoCleanReels) {
    b.forced = g16_cbox::COWS;
    std::set<int> counts;
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::seed(seed);
        // A whole window of one symbol pays only a large amount.
        const int amount = seed % 4 == 0 ? 6000 : 150 + 50 * int(seed % 20);
        build(amount);
        if (!b.cbox.event1sw) continue;
        const int s = b.reelattr[0][0];
        EXPECT_EQ(b.wild_str[0][0].reelkind, s);
        int copied = 0;
        for (int i = 1; i < 5; ++i) {
            if (!b.wild_str[i][0].stat) {
                for (int r = 0; r < kRows; ++r) EXPECT_EQ(b.reeldim[i][r], b.reelattr[i][r]);
                continue;
            }
            ++copied;
            int same = 0;
            for (int r = 0; r < kRows; ++r) {
                EXPECT_EQ(b.reeldim[i][r], s);
                EXPECT_EQ(b.wild_str[i][r].reelkind, s);
                EXPECT_NE(b.reelattr[i][r], R_0B);
                same += b.reelattr[i][r] == s || b.reelattr[i][r] == R_0W;
            }
            EXPECT_LE(same, 1) << "reel " << i;
        }
        counts.insert(copied);
        EXPECT_EQ(lines_of(b.reeldim), b.cbox.GetJumsu);
    }
    EXPECT_TRUE(counts.count(1) && counts.count(2) && counts.count(4)) << counts.size();
}

// An event try whose strip faces show three bonus symbols is refused, even
// though the door's cover would hide reel 0's.
TEST_F(G16Builder, EventTryOnThreeStripBonusSymbolsIsRefused) {
    b.forced = g16_cbox::DOOR;
    b.bonus_stops = true;
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        engine::Random::seed(seed);
        build(300);
        if (!b.cbox.event1sw) continue;
        EXPECT_GE(b.CbStr.cnt, 200);
        EXPECT_LT(strip_bonus(), 3);
    }
}

}  // namespace
