#pragma once
// The bare game scene with the result-phase components at hand, and the
// play-state set-up of one spin's result.
#include <vector>

#include "framework/p_bigwin.h"
#include "framework/pg_result.h"
#include "framework/pg_string.h"
#include "framework/pub_com_game.h"
#include "framework/pub_extra_win.h"
#include "tests/framework/bare_scene.h"

namespace fwtest {

class ResultScene : public BareScene {
protected:
    void SetUp() override {
        BareScene::SetUp();  // from the run's reset: play mode 0
        if (HasFatalFailure()) return;
        texts = def->P_STRINGF.get();
        result = def->P_RESULTF.get();
        extra = def->PB_EXTRAF.get();
        bigwin = def->BIGWINF.get();
        cmnt = def->PB_CMNT_GAMEF.get();
        ASSERT_TRUE(texts && result && extra && bigwin && cmnt);
    }

    // A spin's win as the builder leaves it: lines (run length and pay per
    // level by line), the amounts times the level, the line bet.
    void spin(int jumsu, int addjumsu, int level, int line_par_bet = 1) {
        PLAY_STR& ps = pub_static::playstr;
        ps.jumsu = jumsu;
        ps.addjumsu = addjumsu;
        ps.gamelevel = level;
        ps.line_par_bet = line_par_bet;
        ps.gamebet = 30;
        ps.ev_mul = 1;
        ps.winjum = 0;
        ps.line_num = 0;
        ps.line_dly = 0;
        ps.dly = 0;
        ps.skipsw = false;
        ps.reelact = 8;
        result->ResultValueReset();
        result->LineStr = &lines;
        result->WIN_LINE = kLines;
        // The reels have stopped: the big-win check.
        bigwin->SetBigWinSkipStat(true);
        bigwin->BigWinReset((jumsu + addjumsu) / level);
    }

    // The game's result state, frame by frame, as the module frame runs it;
    // `skip_at` presses the stop button on that frame of the state (0: never).
    // Returns the frames until GameReseutFunc reported the end.
    int run_result(int skip_at = 0, int limit = 20000) {
        PLAY_STR& ps = pub_static::playstr;
        const int total = ps.jumsu + ps.addjumsu;
        for (int frame = 1; frame <= limit; ++frame) {
            if (bigwin->GetBigWinSkipStat()) {
                ps.dly += 1;
                if (ps.dly == (total < 1 ? 2 : 30)) ps.skipsw = true;
            }
            if (skip_at == frame && ps.skipsw) result->SkipResult();
            const bool done = result->GameReseutFunc();
            rt.run_frame();
            if (done) {
                ps.skipsw = false;
                ps.dly = 0;
                return frame;
            }
        }
        return -1;
    }

    static constexpr std::array<PG_result::LineRow, 4> kLines{{{1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}}};

    std::vector<LINE_STR> lines = std::vector<LINE_STR>(30);
    PG_string* texts = nullptr;
    PG_result* result = nullptr;
    PUB_extra_win* extra = nullptr;
    P_bigwin* bigwin = nullptr;
    PUB_Com_game* cmnt = nullptr;
};

}  // namespace fwtest
