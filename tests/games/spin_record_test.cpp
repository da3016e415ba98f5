#include <gtest/gtest.h>

#include "games/common/spin_record.h"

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

}  // namespace
