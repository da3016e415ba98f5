#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>

#include "engine/random.h"
#include "games/common/game_frame.h"
#include "games/common/spin_record.h"
#include "games/t18/t18_cbox.h"
#include "games/t21/t21_cbox.h"
#include "games/t22/t22_cbox.h"
#include "session/pub_static.h"
#include "tests/games/play_state.h"

namespace {

// The record splits playstr.jumsu into the lines' pay and a show's own pay;
// show_win is written only when a show paid, and the three parts always add
// up to what the spin paid.
TEST(SpinRecord, ShowWinIsApartFromTheLinesPay) {
    struct Case {
        int jumsu, addjumsu, show_win;
        int line_win;  // expected
        bool has_show_win;
    };
    const Case cases[] = {
        {600, 0, 0, 600, false},    // lines only
        {600, 200, 0, 600, false},  // lines and an extra win
        {900, 0, 900, 0, true},     // a bonus show paid the whole amount
        {900, 120, 500, 400, true}, // lines, extra win and a show
    };
    for (const Case& c : cases) {
        games::SpinFacts f;
        f.game = "t10";
        f.line_win = c.jumsu;
        f.extra_win = c.addjumsu;
        f.show_win = c.show_win;
        const nlohmann::json rec = games::make_spin_record(f);
        EXPECT_EQ(rec["line_win"], c.line_win);
        EXPECT_EQ(rec.contains("show_win"), c.has_show_win);
        EXPECT_EQ(rec["line_win"].get<int>() + rec["extra_win"].get<int>() + rec.value("show_win", 0),
                  c.jumsu + c.addjumsu);
    }
}

// The record of a game's base-game build for `amount` with its event of
// `kind` forced, as the game frame writes it after the build.
template <class B>
nlohmann::json forced_event_record(int kind, int amount, int bet) {
    games::testing::reset_play_state(bet);
    gametest::ForcedEvent<B> b;
    b.forced = kind;
    games::clear_spin_decisions(b.cbox);
    pub_static::stgs.iPlayWin = amount;
    b.Cbox();
    games::SpinNotes n;
    games::note_build(n, b, true);
    games::SpinFacts f;
    f.event = n.event;
    f.has_search = true;
    f.search = n.search;
    EXPECT_FALSE(b.cbox.event1sw) << "the event no longer plays";
    pub_static::reset_run();
    return games::make_spin_record(f);
}

// An event that no layout pays the amount with is dropped at try 9000, and
// the amount then ends in an award after the cycle: the record gives no
// event, and its drop names the kind the spin had.
TEST(SpinRecord, ADroppedEventReadsNoneBesideItsDrop) {
    struct Case {
        const char* game;
        int kind;
        std::function<nlohmann::json()> record;
    };
    const Case cases[] = {
        {"t18", 1, [] { return forced_event_record<t18_cbox>(1, 3, 50); }},
        {"t21", 1, [] { return forced_event_record<t21_cbox>(1, 3, 25); }},
        {"t22", 1, [] { return forced_event_record<t22_cbox>(1, 3, 25); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        engine::Random::seed(5);
        const nlohmann::json rec = c.record();
        EXPECT_EQ(rec["event_kind"], 0);
        const nlohmann::json& drop = rec["search"]["event_drop"];
        ASSERT_TRUE(drop.is_object());
        EXPECT_EQ(drop["kind"], c.kind);
        EXPECT_EQ(drop["by"], "drop_try");
        EXPECT_EQ(drop["try"], 9000);
        EXPECT_EQ(rec["search"]["award"], "give_up");
    }
}

// A long stay keeps only the last records: the store never holds more than
// its bound, numbers every record from the scene's first, and says so when a
// record asked for is no longer kept.
TEST(RecentSpinRecords, KeepsTheLastRecordsOfAnyStay) {
    games::RecentSpinRecords recs;
    const size_t kept = games::RecentSpinRecords::kKept;
    EXPECT_TRUE(recs.empty());
    EXPECT_THROW(recs.back(), std::out_of_range);
    for (int n = 0; n < 2000; ++n) {
        recs.push(nlohmann::json{{"n", n}});
        ASSERT_LE(size_t(recs.end() - recs.begin()), kept);
    }
    EXPECT_EQ(recs.size(), 2000u);
    EXPECT_EQ(recs.first_kept(), 2000u - kept);
    EXPECT_EQ(size_t(recs.end() - recs.begin()), kept);
    EXPECT_EQ(recs.back()["n"], 1999);
    EXPECT_EQ(recs[recs.first_kept()]["n"], int(2000 - kept));
    EXPECT_EQ(recs[1900]["n"], 1900);
    EXPECT_THROW(recs[recs.first_kept() - 1], std::out_of_range);
    EXPECT_THROW(recs[2000], std::out_of_range);
    const auto tail = recs.since(1990);
    ASSERT_EQ(tail.size(), 10u);
    EXPECT_EQ(tail.front()["n"], 1990);
    EXPECT_TRUE(recs.since(2000).empty());
    EXPECT_THROW(recs.since(0), std::out_of_range);

    // The store's memory is its bound: the kept list never reallocates.
    games::RecentSpinRecords small(3);
    for (int n = 0; n < 3; ++n) small.push(nlohmann::json{{"n", n}});
    const nlohmann::json* storage = &*small.begin();
    for (int n = 3; n < 100; ++n) small.push(nlohmann::json{{"n", n}});
    EXPECT_EQ(&*small.begin(), storage);
    EXPECT_EQ(small.since(small.first_kept()).size(), 3u);
    EXPECT_EQ(small[97]["n"], 97);
}

}  // namespace
