/*
 * Shows and pays out one spin's win. GameReseutFunc is stepped once per frame and drives two
 * strands side by side: WinToCredit moves points into the prize or the free-spin total, while
 * ResultLine walks the winning lines. playstr.winjum is the shared record of what has been moved,
 * and each payment raises it, so SkipResult can cut in on a running count without paying twice.
 * BeginScript has to run first, then the game's tables must be set, and ResultValueReset clears
 * the count between spins.
 */
#include "framework/pg_result.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/log.h"
#include "engine/scene.h"
#include "framework/p_bigwin.h"
#include "framework/p_def.h"
#include "framework/pg_string.h"
#include "framework/pub_extra_win.h"
#include "framework/pub_freeboard.h"
#include "framework/pub_symbol_spin.h"
#include "session/money.h"
#include "session/pub_static.h"

namespace {

constexpr engine::Rgba kWhite = engine::Rgba::white();
constexpr engine::Rgba kDim{0.15f, 0.15f, 0.15f, 1};
constexpr engine::Rgba kHalfWhite{1, 1, 1, 0.5f};
constexpr int kWildKind = 10;
constexpr int kBonusKind = 11;
constexpr int kLineFrames = 60;

// Line and label colour by the length of the winning run.
engine::Rgba run_colour(int su) {
    if (su <= 3) return {0, 1, 0, 1};
    if (su == 4) return {1, 1, 0, 1};
    return {1, 0, 0, 1};
}

engine::Ref<engine::AudioSource> shared_sound(const char* name) {
    return engine::find(std::string("SOUND_/PUB_SOUND/") + name)->get<engine::AudioSource>();
}

}  // namespace

void PG_result::BeginScript(int max_line, int h_su) {
    MAX_LINE = std::max(0, max_line);
    // The per-reel arrays hold kReels entries, so a larger count would index past their end.
    H_SU = std::clamp(h_su, 0, kReels);
    if (h_su != H_SU) engine::log_debug("result: reel count " + std::to_string(h_su) + " taken as " + std::to_string(H_SU));

    winline_obj = engine::find("WINLINE_/winline_obj")->get<engine::LineRenderer>();
    WIN_LINE_JUM_ANI = engine::find("WINLINE_/WIN_LINE_JUM_ANI")->get<engine::Animation>();
    winline_jum_txt = engine::find("WINLINE_/WIN_LINE_JUM_ANI/winline_jum_txt")->get<engine::Text>();
    // ResultLine writes points 0 to 4 by index, so they must exist first.
    if (engine::LineRenderer* line = winline_obj.get()) line->points.resize(kReels);
    hide_line();
    ResultStr.dly = 0;
    ResultStr.addcount = 0;

    engine::Ref<P_def> def = FindPDef();
    BIGWINF = def->BIGWINF;
    P_STRINGF = def->P_STRINGF;
    PB_SYM_SPINF = def->PB_SYM_SPINF;
    PB_FREE_BOARDF = def->PB_FREE_BOARDF;
    PB_EXTRAF = def->PB_EXTRAF;

    COUNT_SND = shared_sound("00count_snd");
    LINE_WIN_SND = shared_sound("04line_win_snd");
    FREESPIN_COUNT_SND = shared_sound("19free_count_snd");
    CREDIT_MOVE_END_SND = shared_sound("20credit_move_end_snd");
}

void PG_result::ResultValueReset() { ResultStr = RESULTSTR{}; }

int64_t PG_result::total() const {
    const int64_t t = int64_t{pub_static::playstr.jumsu} + pub_static::playstr.addjumsu;
    // The counted win (winjum) and the free-spin total are 32-bit.
    return std::clamp<int64_t>(t, 0, std::numeric_limits<int32_t>::max());
}

int32_t PG_result::level() const { return pub_static::playstr.gamelevel; }

int32_t PG_result::CountFrames(int64_t total) {
    static constexpr std::array<std::pair<int64_t, int32_t>, 10> kBands = {{
        {10000, 2400}, {5000, 1800}, {3000, 1500}, {1000, 1200}, {500, 600},
        {250, 420}, {100, 300}, {50, 180}, {25, 120}, {10, 60},
    }};
    // The bands fall from high to low and the first one reached decides: a total of 600 takes 600
    // frames, 45 takes 120, and anything below 10 gets the 30 at the end.
    for (const auto& [from, frames] : kBands)
        if (total >= from) return frames;
    return 30;
}

void PG_result::SubCreditJumSet() {
    const int64_t t = total();
    ResultStr.limitdly = 1;
    // Points per frame at level 1. WinToCredit multiplies by the bet level, so at level 5 a total
    // of 600 counts 5 points a frame and takes about 120 frames instead of 600.
    ResultStr.jumplus = static_cast<float>(t) / static_cast<float>(CountFrames(t));
}

void PG_result::add_prize(int64_t points) const {
    const int64_t money = session::saturating_mul(points, pub_static::playstr.line_par_bet);
    if (money > 0) pub_static::AddPrize(static_cast<uint64_t>(money));
}

void PG_result::add_total(int64_t points) {
    int32_t& totjum = pub_static::freestr.totjum;
    totjum = session::to_points(session::saturating_add(totjum, points), "free-spin total");
}

void PG_result::pay_rest() {
    PLAY_STR& ps = pub_static::playstr;
    // With a total of 120 and winjum at 45 this moves 75. freespinsw is tested first: a feature
    // won again during free spins adds to the running total, while one won in a normal spin sets
    // the total to T. winjum ends equal to T, so a second call moves nothing.
    const int64_t t = total();
    const int64_t rest = t - ps.winjum;
    if (rest <= 0) return;
    if (ps.freespinsw)
        add_total(rest);
    else if (freespin)
        pub_static::freestr.totjum = static_cast<int32_t>(t);  // paid at the end of the free spins
    else
        add_prize(rest);
    ps.winjum = static_cast<int32_t>(t);
}

bool PG_result::GameReseutFunc() {
    PLAY_STR& ps = pub_static::playstr;
    if (ps.dly == 1) {
        SubCreditJumSet();
        result_end_line = false;
    }
    if (!ps.skipsw) return false;
    // Both are called before either result is looked at; joined in one && expression, the lines
    // would stand still until the count was over.
    const bool counted = WinToCredit();
    const bool shown = ResultLine();
    if (!counted || !shown) return false;

    plain_all();
    P_STRINGF->WinCountEfxAct(false, 0);
    P_STRINGF->ResultStringUpdate(false, 0, 0);
    hide_line();
    // Must follow WinCountEfxAct(false), which stops the same clip that the returning win text
    // starts again here.
    WinToCreditEfxAct(2);
    P_STRINGF->prize_win_ptc->stop();
    ResultValueReset();
    PB_EXTRAF->ExtraWinTextSetActive(false);
    return true;
}

bool PG_result::WinToCredit() {
    PLAY_STR& ps = pub_static::playstr;
    RESULTSTR& rs = ResultStr;
    const int64_t t = total();
    // A spin without a win is finished at once. The frame that moves the last points still returns
    // false, and the next call ends here.
    if (ps.winjum >= t) return true;
    if (ps.dly <= 30) return false;

    rs.seq_dly += 1;
    const bool first = rs.seq_dly == 1;
    if (first && BIGWINF->GetBigWinStatus()) P_STRINGF->GameWinActSet(true, {0, -0.3f, -2}, 3, false);

    rs.dly += 1;
    rs.credit_snd_dly += 1;
    if (rs.dly >= static_cast<int32_t>(rs.limitdly)) {
        rs.dly = 0;
        rs.addcount += rs.jumplus * static_cast<float>(level());
        bool sound = rs.limitdly >= 10;
        if (!sound && rs.credit_snd_dly >= 10) {
            sound = true;
            rs.credit_snd_dly = 0;
        }
        if (sound) (ps.freespinsw ? FREESPIN_COUNT_SND : COUNT_SND)->play();
    }

    // Only whole points move; the fraction stays in addcount. A total of 45 at level 1 adds 0.375
    // a frame: 0.375, 0.75, then 1.125, of which 1 point is moved and 0.125 kept.
    const int32_t n = static_cast<int32_t>(rs.addcount);
    // The last step goes through pay_rest, which takes exactly what is missing, so rounding in
    // addcount can't change the amount paid.
    const bool short_of_total = int64_t{n} + ps.winjum < t;
    if (ps.freespinsw) {
        if (short_of_total) {
            ps.winjum += n;
            add_total(n);
            WinToCreditEfxAct(3);
        } else {
            pay_rest();
            CREDIT_MOVE_END_SND->play();
            WinToCreditEfxAct(1);
        }
    } else if (freespin) {
        // A win that also awards free spins is not counted up: it goes to the free-spin total in
        // one step.
        pay_rest();
    } else {
        if (first) P_STRINGF->prize_win_ptc->play();
        if (short_of_total) {
            ps.winjum += n;
            add_prize(n);
            WinToCreditEfxAct(3);
        } else {
            pay_rest();
            CREDIT_MOVE_END_SND->play();
            WinToCreditEfxAct(1);
            P_STRINGF->prize_win_ptc->stop();
        }
    }
    if (n > 0) rs.addcount -= static_cast<float>(n);
    return false;
}

void PG_result::WinToCreditEfxAct(int type) {
    const int64_t t = total();
    const int64_t lv = level();
    switch (type) {
    case 3:
        // T contains the bet level, so the limits are scaled by it: at level 5 the stronger
        // effects begin at 1500 and 3500. Only the first counting frame starts them.
        if (ResultStr.seq_dly == 1) P_STRINGF->WinCountEfxAct(true, t < 300 * lv ? 0 : t < 700 * lv ? 1 : 2);
        break;
    case 1:
        P_STRINGF->StringStr.gamewin_act_sw = false;
        P_STRINGF->StringStr.gamewin_target_pos = engine::Vec3::zero();
        P_STRINGF->StringStr.gamewin_speed = 1;
        P_STRINGF->WinCountEfxAct(false, 0);
        break;
    case 2:
        if (t >= 300 * lv) P_STRINGF->GameWinActSet(true, engine::Vec3::zero(), 25, true);
        break;
    default:
        break;
    }
}

// Line numbers run up to MAX_LINE, which is set apart from the builder's table, so a number past
// the table's end counts as no win.
bool PG_result::line_wins(int line) const {
    return LineStr && line >= 0 && static_cast<size_t>(line) < LineStr->size() && (*LineStr)[line].su > 2;
}

int PG_result::slot_on_row(int i, int row) const {
    for (int j = 0; j < view_symbolsu[i]; ++j)
        if (PB_SYM_SPINF->GetSymbolDimLoc(i, j, view_symbolsu[i]) == row) return j;
    return -1;
}

void PG_result::dim_all() const {
    for (int i = 0; i < H_SU; ++i)
        for (int j = 0; j < view_symbolsu[i]; ++j) {
            PB_SYM_SPINF->SetSymbolColor(i, j, kDim);
            PB_SYM_SPINF->SymbolBackColorSet(i, j, kDim);
        }
}

void PG_result::plain_all() const {
    for (int i = 0; i < H_SU; ++i)
        for (int j = 0; j < view_symbolsu[i]; ++j) PB_SYM_SPINF->SetSymbolWinStat(i, j, false, kWhite, ANI_KIND::IDLE);
}

void PG_result::hide_line() const {
    if (engine::LineRenderer* line = winline_obj.get()) line->object().set_active(false);
    if (engine::Animation* label = WIN_LINE_JUM_ANI.get()) label->object().set_active(false);
}

bool PG_result::ResultLine() {
    PLAY_STR& ps = pub_static::playstr;
    if (total() > 0 && ps.line_num < MAX_LINE) {
        if (ps.line_dly == 0) dim_all();
        if (!line_wins(ps.line_num)) {
            // Jumps to the next winning line or to MAX_LINE and ends the frame; show_line then
            // starts on the following one, with line_dly still 0.
            do {
                ps.line_num += 1;
            } while (ps.line_num < MAX_LINE && !line_wins(ps.line_num));
            return false;
        }
        if (ps.line_dly == 0) show_line();
        for (int i = 0; i < kReels; ++i) {
            // Each frame closes 30 percent of the gap: 100 leaves 70, then 49, so the line bends
            // over from the previous one.
            winline_org_pos[i] += (winline_target_pos[i] - winline_org_pos[i]) * 0.3f;
            winline_obj->set_point(static_cast<size_t>(i), winline_org_pos[i]);
        }
        if (ps.line_dly == kLineFrames - 1) {
            // On the line's 60th frame the clips and win frames come off first and the cells are
            // darkened after; the other order would leave them bright.
            plain_all();
            dim_all();
        }
        ps.line_dly += 1;
        if (ps.line_dly >= kLineFrames) {
            ps.line_num = std::min(ps.line_num + 1, MAX_LINE);
            ps.line_dly = 0;
        }
        return false;
    }

    // Reached without a win, or with the lines used up or skipped. The flag lets the closing steps
    // run once while the count goes on.
    if (result_end_line) return true;
    P_STRINGF->ResultStringUpdate(true, 1, 0);
    ps.line_num = MAX_LINE;
    hide_line();
    plain_all();
    result_end_line = true;
    return true;
}

void PG_result::show_line() {
    PLAY_STR& ps = pub_static::playstr;
    PUB_Symbol_Spin& reels = *PB_SYM_SPINF;
    const LINE_STR& line = (*LineStr)[ps.line_num];
    LINE_WIN_SND->play();
    P_STRINGF->ResultStringUpdate(true, 0, line.jumsu);

    const bool has_row = ps.line_num < static_cast<int32_t>(WIN_LINE.size());
    if (!has_row) engine::log_debug("result: line " + std::to_string(ps.line_num) + " has no row table entry");
    std::array<int, kReels> on_line{-1, -1, -1, -1, -1};
    for (int i = 0; i < H_SU && has_row; ++i) {
        on_line[i] = slot_on_row(i, WIN_LINE[ps.line_num][i]);
        if (on_line[i] >= 0) winline_target_pos[i] = reels.GetSymbolWorldPosition(i, on_line[i]);
    }
    engine::LineRenderer* drawn = winline_obj.get();
    // The first line shown appears in place; when one is already visible its old points are kept,
    // and ResultLine glides them over.
    if (drawn && !drawn->object().active_self()) {
        drawn->object().set_active(true);
        winline_org_pos = winline_target_pos;
    }

    const engine::Rgba colour = run_colour(line.su);
    if (engine::Animation* label = WIN_LINE_JUM_ANI.get()) {
        engine::GameObject& obj = label->object();
        obj.set_active(true);
        label->stop();
        label->set_enabled(true);
        engine::Vec3 p = obj.transform().position();
        p.x = winline_target_pos[0].x;
        p.y = winline_target_pos[0].y;
        obj.transform().set_position(p);
        label->play("line_win_jum");
    }
    // A line's jumsu is per bet level, unlike playstr.jumsu: 20 points at level 3 with ev_mul 2
    // read "60 x2".
    std::string pay = std::to_string(int64_t{line.jumsu} * level());
    if (ps.ev_mul > 1) pay += " x" + std::to_string(ps.ev_mul);
    winline_jum_txt->set_text(pay);
    winline_jum_txt->color = colour;
    if (drawn) {
        drawn->start_color = colour;
        drawn->end_color = colour;
    }
    for (int i = 0; i < H_SU; ++i) {
        if (on_line[i] < 0) continue;
        // The run counts from reel 0: with su 3 the cells on reels 0 to 2 win, and the line's
        // remaining cells get a pale box.
        if (i < line.su)
            reels.SetSymbolWinStat(i, on_line[i], true, colour,
                                   reels.GetSymbolKind(i, on_line[i]) == kWildKind ? ANI_KIND::WILD_WIN : ANI_KIND::WIN);
        else
            reels.SetSymbolWinbox(i, on_line[i], true, kHalfWhite);
    }
}

bool PG_result::ResultFreeSpinWin() {
    PLAY_STR& ps = pub_static::playstr;
    PUB_Symbol_Spin& reels = *PB_SYM_SPINF;
    // playstr.dly must be 0 on entry, or the highlight is missed.
    const bool first = ps.dly == 0;
    ps.dly += 1;
    if (first) {
        for (int i = 0; i < H_SU; ++i)
            for (int j = 0; j < view_symbolsu[i]; ++j) {
                const int row = reels.GetSymbolDimLoc(i, j, view_symbolsu[i]);
                if (row < 0 || row > symbol_loc[i]) continue;
                if (reels.GetSymbolKind(i, j) == kBonusKind)
                    reels.SetSymbolAnimation(i, j, ANI_KIND::FREE_WIN);
                else
                    reels.SetSymbolColor(i, j, kDim);
                reels.SymbolBackColorSet(i, j, kDim);
            }
        return false;
    }
    if (PB_FREE_BOARDF->FreeBoardActStatus()) return false;
    plain_all();
    return true;
}

void PG_result::SkipResult() {
    PLAY_STR& ps = pub_static::playstr;
    // With no line left and winjum at T, GameReseutFunc finds both strands finished and does its
    // usual clearing up.
    if (ps.line_num < MAX_LINE) ps.line_num = MAX_LINE;
    if (ps.winjum >= total()) return;
    pay_rest();
    CREDIT_MOVE_END_SND->play();
}
