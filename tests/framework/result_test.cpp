// The result phase: what each result pays and where, counted to the end or
// skipped, the count-up's length, and the winning lines one by one.
#include "tests/framework/result_scene.h"

namespace fwtest {
namespace {

using Result = ResultScene;

// Decides where a win is booked. Paid and PlayMode4 go to the prize, FreeSpin adds to the running
// free-spin total, and Award starts that total afresh.
enum class Mode { Paid, FreeSpin, Award, PlayMode4 };

// One row of the money table. The amounts are already multiplied by the level, while line_par_bet
// is the factor applied only when the win reaches the prize.
struct MoneyCase {
    const char* name;
    Mode mode;
    int jumsu, addjumsu, level, line_par_bet;
    int skip_at;  // frame of the result state on which the stop button is pressed; 0 never
};

TEST_F(Result, EveryResultPaysExactlyItsTotalCountedOrSkipped) {
    // Where no big-win show holds the result, run_result arms the stop button on frame 30 and
    // tests skip_at later in that same frame. A skip_at of 30 is therefore the earliest press that
    // counts, and it lands before any counting has begun.
    const MoneyCase cases[] = {
        {"no win", Mode::Paid, 0, 0, 1, 10, 0},
        {"small line win", Mode::Paid, 9, 0, 1, 10, 0},
        {"line and extra win", Mode::Paid, 120, 37, 3, 10, 0},
        {"fractional step", Mode::Paid, 1003, 0, 1, 7, 0},
        {"big total at level 10", Mode::Paid, 98760, 1234, 10, 100, 0},
        {"skipped at once", Mode::Paid, 120, 37, 3, 10, 30},
        {"skipped mid count", Mode::Paid, 4321, 5, 5, 20, 200},
        {"free spin", Mode::FreeSpin, 600, 0, 2, 10, 0},
        {"free spin skipped", Mode::FreeSpin, 600, 50, 2, 10, 45},
        {"award spin", Mode::Award, 300, 0, 1, 10, 0},
        {"award spin skipped before counting", Mode::Award, 300, 0, 1, 10, 30},
        {"play mode 4", Mode::PlayMode4, 250, 0, 1, 10, 0},
        {"play mode 4 skipped", Mode::PlayMode4, 2500, 40, 2, 10, 60},
    };
    for (const MoneyCase& c : cases) {
        SCOPED_TRACE(c.name);
        PLAY_STR& ps = pub_static::playstr;
        // The play state is shared by all the rows, so the prize and the free-spin total get known
        // starting values each time. Being non-zero, they also tell "left alone" apart from "reset
        // to zero".
        ps.prize = 1000;
        ps.freespinsw = c.mode == Mode::FreeSpin;
        pub_static::freestr.totjum = 500;
        pub_static::loginstr.SeverPlayMode = c.mode == Mode::PlayMode4 ? 4 : 0;
        spin(c.jumsu, c.addjumsu, c.level, c.line_par_bet);
        result->freespin = c.mode == Mode::Award;
        // run_result gives -1 when the state has not ended within its frame limit, so a hang stops
        // the test here instead of producing misleading amounts below.
        ASSERT_GT(run_result(c.skip_at), 0);
        const int64_t total = int64_t{c.jumsu} + c.addjumsu;
        // winjum counts the win before the line bet. For the row 1003 with line bet 7, winjum ends
        // at 1003, and the prize grows by 7021, from 1000 to 8021.
        EXPECT_EQ(ps.winjum, total);
        switch (c.mode) {
        case Mode::FreeSpin:
            EXPECT_EQ(ps.prize, 1000u) << "free spins never touch the prize";
            EXPECT_EQ(pub_static::freestr.totjum, 500 + total);
            break;
        case Mode::Award:
            EXPECT_EQ(ps.prize, 1000u) << "the award is paid at the end of the free spins";
            // The 500 put in beforehand must be gone: an award spin opens a new total, so 300 is
            // expected here, where a free spin would give 800.
            EXPECT_EQ(pub_static::freestr.totjum, total);
            break;
        default:
            EXPECT_EQ(ps.prize, 1000u + uint64_t(total * c.line_par_bet));
            EXPECT_EQ(pub_static::freestr.totjum, 500);
        }
        result->freespin = false;
        ps.freespinsw = false;
    }
}

TEST_F(Result, CountUpLengthGrowsWithTheWinAndShrinksWithTheLevel) {
    struct Case {
        int total, level, frames;
    };
    PLAY_STR& ps = pub_static::playstr;
    // The length steps up with the total, as between 9 and 10 or 24 and 25, and a higher level
    // shortens it: 10000 takes 2400 frames at level 1 but 240 at level 10.
    for (const Case& c : {Case{9, 1, 30}, Case{10, 1, 60}, Case{24, 1, 60}, Case{25, 1, 120}, Case{999, 1, 600},
                          Case{10000, 10, 240}, Case{10000, 1, 2400}}) {
        SCOPED_TRACE(testing::Message() << "total " << c.total << " at level " << c.level);
        spin(c.total, 0, c.level);
        // spin() runs the big-win check, and 10000 at level 1 is enough to start a show that would
        // hold the result. Stopping it and setting the skip state again leaves the count free to
        // run.
        bigwin->BigWinActionStop();  // no big-win show here
        bigwin->SetBigWinSkipStat(true);
        ps.line_num = result->MAX_LINE;  // no lines either: the count alone
        // Counting starts once the state's frame counter passes 30.
        int counted_at = 0;
        // The loop stops at the first frame on which the whole total is reached. If that never
        // happens, counted_at stays 0 and the length check below fails with about -30.
        for (int frame = 1; frame < 5000 && !counted_at; ++frame) {
            ps.dly += 1;
            if (ps.dly == 30) ps.skipsw = true;
            result->GameReseutFunc();
            if (ps.winjum == c.total) counted_at = frame;
        }
        EXPECT_NEAR(counted_at - 30, c.frames, 1);
        EXPECT_TRUE(result->GameReseutFunc()) << "over on the next frame";
        EXPECT_EQ(ps.prize, uint64_t(c.total)) << "line bet 1";
        // The prize builds up across rows, and the check above expects exactly one row's total, so
        // it has to go back to 0 before the next.
        ps.prize = 0;
        ps.skipsw = false;
    }
}

TEST_F(Result, NoWinEndsOnTheFirstFrameWithTheStopButtonArmed) {
    spin(0, 0, 1);
    // With a total below 1, run_result arms the button when dly reaches 2 instead of 30, and the
    // state has nothing else to wait for.
    EXPECT_EQ(run_result(), 2);
    EXPECT_EQ(texts->win_total_txt->text(), "") << "written with 0 and emptied in the same frame";
    // line_num at MAX_LINE means that no line is left to show. It gets there although the line
    // table was walked without finding a paying entry.
    EXPECT_EQ(pub_static::playstr.line_num, result->MAX_LINE);
}

TEST_F(Result, WinningLinesShowOneAfterAnotherForSixtyFramesEach) {
    // The last number is the pay per level, so at level 2 these lines show 20, 50 and 100, and
    // their sum of 170 is what spin() receives. Entry 1 keeps its default values and pays nothing.
    lines[0] = {3, 2, 10};
    lines[2] = {5, 4, 25};
    lines[3] = {4, 10, 50};
    spin(2 * (10 + 25 + 50), 0, 2);
    pub_static::playstr.ev_mul = 1;
    PLAY_STR& ps = pub_static::playstr;

    std::vector<int> shown_at;
    std::vector<std::string> labels;
    int last = -1;
    int frames = 0;
    // This repeats run_result's loop by hand because the label has to be read between
    // GameReseutFunc and the runtime's frame.
    while (frames < 2000) {
        ++frames;
        if (bigwin->GetBigWinSkipStat()) {
            ps.dly += 1;
            if (ps.dly == 30) ps.skipsw = true;
        }
        const bool done = result->GameReseutFunc();
        // line_dly is 1 on the first frame of a line, and the comparison with last keeps the same
        // line from being recorded twice.
        if (ps.line_num != last && ps.line_dly == 1) {
            last = ps.line_num;
            shown_at.push_back(frames);
            labels.push_back(result->winline_jum_txt->text());
            EXPECT_TRUE(result->winline_obj->object().active_self());
        }
        rt.run_frame();
        if (done) break;
    }
    ASSERT_EQ(shown_at.size(), 3u) << "line 1 pays nothing and is skipped";
    EXPECT_EQ(labels, (std::vector<std::string>{"20", "50", "100"}));
    EXPECT_EQ(shown_at[2] - shown_at[1], 60) << "line 3 follows line 2 without a frame of its own for the gap";
    EXPECT_GE(shown_at[1] - shown_at[0], 60);
    // Entry 1 lies between these two shown lines, and passing over it may cost one frame, hence 60
    // or 61.
    EXPECT_LE(shown_at[1] - shown_at[0], 61);
    EXPECT_FALSE(result->winline_obj->object().active_self());
    EXPECT_FALSE(result->WIN_LINE_JUM_ANI->object().active_self());
    EXPECT_EQ(ps.prize, uint64_t(ps.jumsu)) << "line bet 1";
}

TEST_F(Result, ALineShowsItsTextsColourFramesAndMultiplier) {
    lines[0] = {4, 3, 50};
    spin(100 * 3, 0, 2);
    // The multiplier has to be set after spin(), which puts ev_mul back to 1.
    pub_static::playstr.ev_mul = 3;
    PLAY_STR& ps = pub_static::playstr;
    ps.skipsw = true;
    // An armed button and a counter already past 30 jump over the opening wait, so the single
    // GameReseutFunc call below shows the first line at once.
    ps.dly = 31;
    result->SubCreditJumSet();
    result->GameReseutFunc();
    // The label keeps pay and multiplier apart, 50 x level 2 = 100 and then x3, while the info
    // text gives the product, 300.
    EXPECT_EQ(result->winline_jum_txt->text(), "100 x3");
    EXPECT_EQ(texts->win_info_txt->text(), "1 Line Win x 3 : 300");
    EXPECT_EQ(texts->win_total_txt->text(), "Total win:300");
    EXPECT_EQ(result->winline_obj->start_color, (engine::Rgba{1, 1, 0, 1})) << "four in a run: yellow";
    // The middle row: slot j shows window row j - 1 in the bare window.
    for (int i = 0; i < 5; ++i) {
        auto& cell = reels->SymbolStr[size_t(i)][2];
        EXPECT_TRUE(cell.symbol_winbox_spt->object().active_self()) << "reel " << i;
        if (i < 4) {
            EXPECT_EQ(cell.symbol_winbox_spt->color, (engine::Rgba{1, 1, 0, 1}));
            EXPECT_EQ(cell.symbol_spt->color, engine::Rgba::white());
        } else {
            EXPECT_EQ(cell.symbol_winbox_spt->color, (engine::Rgba{1, 1, 1, 0.5f})) << "off the run: half white";
        }
    }
    EXPECT_EQ(reels->SymbolStr[0][1].symbol_spt->color, (engine::Rgba{0.15f, 0.15f, 0.15f, 1})) << "others dimmed";
    EXPECT_EQ(result->winline_obj->points[0], reels->GetSymbolWorldPosition(0, 2));
}

TEST_F(Result, StopButtonPaysTheRestAndEndsTheLinesOnTheNextFrame) {
    lines[0] = {3, 0, 500};
    spin(500, 0, 1, 4);
    pub_static::playstr.prize = 0;
    PLAY_STR& ps = pub_static::playstr;
    // Forty frames are the 30-frame wait plus a few frames of counting, which leaves the win
    // partly paid when the button is pressed. The runtime itself is not advanced, so only the
    // result's own counters move.
    for (int f = 0; f < 40; ++f) {
        ps.dly += 1;
        if (ps.dly == 30) ps.skipsw = true;
        ASSERT_FALSE(result->GameReseutFunc());
    }
    EXPECT_GT(ps.winjum, 0);
    EXPECT_LT(ps.winjum, 500);
    result->SkipResult();
    EXPECT_EQ(ps.winjum, 500);
    // 500 at line bet 4 makes 2000, whatever part the count had already paid before the press.
    EXPECT_EQ(ps.prize, 2000u);
    EXPECT_TRUE(result->CREDIT_MOVE_END_SND->is_playing());
    ps.dly += 1;
    EXPECT_TRUE(result->GameReseutFunc());
    // The closing frame must not pay again: SkipResult has already booked the whole remainder.
    EXPECT_EQ(ps.prize, 2000u);
}

TEST_F(Result, FreeSpinAwardHighlightsTheScattersUntilTheBoardEnds) {
    spin(0, 0, 1);
    reels->SymbolKindSet(2, 1, 11, 0);  // a scatter on the top row of reel 2
    def->PB_FREE_BOARDF->FreeBoardSet(1, 0, 0, 3, 10, 15, 20);
    // The phase works from dly, so it has to start at 0; the first call takes it to 1 and sets up
    // the highlight that is checked next.
    pub_static::playstr.dly = 0;
    EXPECT_FALSE(result->ResultFreeSpinWin());
    EXPECT_EQ(pub_static::playstr.dly, 1);
    EXPECT_EQ(reels->SymbolStr[2][1].SYMBOL_ANI->current(), "symbol_free_win");
    EXPECT_EQ(reels->SymbolStr[0][1].symbol_spt->color, (engine::Rgba{0.15f, 0.15f, 0.15f, 1}));
    EXPECT_EQ(reels->SymbolStr[0][0].symbol_spt->color, engine::Rgba::white()) << "above the window: untouched";
    // Starts at 1 because the call above was already the first frame of the phase.
    int frames = 1;
    while (!result->ResultFreeSpinWin() && frames < 1000) {
        rt.run_frame();
        ++frames;
    }
    EXPECT_GT(frames, 100) << "waits for the award clip";
    EXPECT_LT(frames, 1000);
    // The end of the phase has to undo the dimming, or the next spin would start with dark
    // symbols.
    EXPECT_EQ(reels->SymbolStr[0][1].symbol_spt->color, engine::Rgba::white());
}

}  // namespace
}  // namespace fwtest
