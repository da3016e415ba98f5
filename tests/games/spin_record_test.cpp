#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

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

}  // namespace
