/*
 * Provides the steps a reel game strings together for a spin: scene start, state reset, reel
 * motion, landing effects, win show, free-spin phases and the spin record. Many steps hand control
 * on by writing playstr.reelact, and they share playstr and freestr with the panel and the result
 * phase, so the order of calls matters. Each reel runs on its own REEL_STR, whose stat is 4 while
 * it stops and 6 once it stands. OutcomeSearch holds the composed result that the later steps show
 * and record.
 */
#include "games/common/game_frame.h"

#include <algorithm>

#include "engine/engine.h"
#include "framework/p_bigwin.h"
#include "framework/p_gameloop.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pg_buyfunc.h"
#include "framework/pg_result.h"
#include "framework/p_help.h"
#include "framework/pg_string.h"
#include "framework/pub_cam.h"
#include "framework/pub_com_game.h"
#include "framework/pub_bonus_efx.h"
#include "framework/pub_extra_win.h"
#include "framework/pub_freeboard.h"
#include "framework/pub_sound.h"
#include "framework/play_steps.h"
#include "framework/pub_symbol_spin.h"
#include "games/common/outcome_search.h"
#include "games/common/spin_record.h"
#include "session/enums.h"
#include "session/money.h"
#include "session/pub_static.h"
#include "shell/p_autoback.h"

namespace games {

// Returns null when the object is missing, so the result has to be tested before use.
engine::GameObject* script_object_or_log() {
    engine::GameObject* o = engine::try_find("SCRIPT_");
    if (!o) engine::find("SCRIPT_");  // logs the missing name
    return o;
}

// ---------------------------------------------------------------- scene start

void begin_framework(P_def& fw, const GameTables& def, OutcomeSearch& b, const std::string& community_id,
                     bool help_wild) {
    const int lines = def.MAX_LINE();
    play_steps::begin_components(fw, community_id, help_wild, lines, REEL_COUNT);
    PG_result& result = *fw.P_RESULTF;
    result.view_symbolsu = def.view_symbolsu;
    result.symbol_su = def.symbol_su;
    result.symbol_loc = def.symbol_loc;
    // The result phase keeps a pointer into b and a span over def's line table, so both must
    // outlive it.
    result.LineStr = &b.LineStr;
    result.WIN_LINE = std::span<const PG_result::LineRow>(def.tables.WIN_LINE, size_t(lines));
}

void show_first_reel(P_def& fw, const GameTables& def, int i, bool bonus_label) {
    PUB_Symbol_Spin& sym = *fw.PB_SYM_SPINF;
    for (int j = 0; j < def.view_symbolsu[size_t(i)]; ++j) {
        // Slots count up while strip indices count down: slot 0 shows index 5, slot 1 index 4.
        const int face = def.D_REEL(i, 5 - j);
        sym.SymbolKindSet(i, j, face, def.D_REEL_ANI(i, 5 - j));
        if (face == R_0W) sym.SetSymbolSubObject(i, j, 0, 1, false);
        if (face == R_0B) sym.SetSymbolSubObject(i, j, 0, 0, bonus_label);
    }
}

REEL_STR first_reel_motion(const GameTables& def, int i, float speed) {
    REEL_STR r;
    // This is the lowest strip index show_first_reel has put on a slot: 5 view symbols use indices
    // 5 down to 1, and count is 6 - 5 = 1.
    r.count = 6 - def.view_symbolsu[size_t(i)];
    r.speed = speed;
    r.stopdly = 30;
    r.num = 8;
    return r;
}

// ---------------------------------------------------------------- spin road

void show_message(P_def& pb, int kind) {
    pub_static::playstr.game_msg_kind = kind;
    pb.P_STRINGF->GameMassageUpdate(true);
}

void set_stop_button(P_def& pb, bool on) { pb.P_BUTTONF->Button_stop->interactable = on; }

void load_frame_objects(FrameObjects& frames) {
    frames[0] = engine::find("FRAME_NORMAL");
    frames[1] = engine::find("FRAME_FREE");
    set_frame_kind(frames, 0);
}

// Exactly one of the two frames is active afterwards; any kind other than 0 selects the free one.
// Both entries must have been filled by load_frame_objects.
void set_frame_kind(FrameObjects& frames, int kind) {
    frames[0]->set_active(kind == 0);
    frames[1]->set_active(kind != 0);
}

void reset_spin_start(CBOX_STR& c) {
    auto& ps = pub_static::playstr;
    clear_spin_decisions(c);
    ps.winbox_scalesw = 0;
    ps.winbox_scale = 0;
    ps.win_addang = 0;
    ps.dly = 0;
    ps.winjum = 0;
    ps.jumsu = 0;
    ps.addjumsu = 0;
    ps.win_ang = 0;
    ps.win_scale = 1;
    pub_static::freestr.stopnum = 0;
    // With stopcnt back at 0, the landing sounds of mark_bonus_landing start again from
    // FREE01_SND.
    pub_static::freestr.stopcnt = 0;
}

int start_spin_sounds(P_def& pb, float roll_from) {
    pb.PB_BNS_EFXF->Free2SymbolEffectSet(false, 0, 0);
    if (pub_static::playstr.freespinsw) {
        count_free_spin();
        pb.P_STRINGF->FreeRemainingUpdate(true);
    } else {
        pb.PB_SNDF->Play(P_SND::REEL_SPIN_SND);
        pb.PB_SNDF->Play(32);
        if (roll_from > 0) pb.PB_SNDF->Seek(32, roll_from);
    }
    return pub_static::freestr.su;
}

int count_free_spin() {
    int& su = pub_static::freestr.su;
    if (pub_static::playstr.freespinsw) su = std::max(0, su - 1);
    return su;
}

// Drops stop and skip requests left from the previous spin, which would otherwise act on the new
// one.
void enter_spin_state() {
    auto& ps = pub_static::playstr;
    ps.reelact = GSEQ::REEL_SPIN;
    ps.faststopsw = false;
    ps.skipsw = false;
    ps.autostartdly = 0;
}

void lock_panel_for_spin(P_def& pb, int yegonum, bool lock_spin) {
    if (yegonum > 0) set_stop_button(pb, false);
    if (pub_static::playstr.autosw && lock_spin) pb.P_BUTTONF->Button_spin->interactable = false;
}

// Returns the reel after the one with the second bonus, or REEL_COUNT when there is none. Bonuses
// on reels 0 and 2 give 3; a second bonus on the last reel also gives REEL_COUNT, as no reel is
// left to wait for.
int anticipation_from(const std::array<bool, REEL_COUNT>& bonus) {
    int seen = 0, next = REEL_COUNT;
    for (int i = 0; i < REEL_COUNT && next == REEL_COUNT; ++i)
        if (bonus[size_t(i)] && ++seen == 2) next = i + 1;
    return next;
}

// Marks the bonus reels that can still belong to a set of three ending by reel last, judged from
// left to right. With last 4, bonuses on 0, 3 and 4 are all marked, but on 3 and 4 alone neither
// is, since c is still 0 at both. Marks are only set here, so old ones stay unless the caller
// clears them.
void mark_reachable_bonus(const std::array<bool, REEL_COUNT>& bonus, std::array<bool, REEL_COUNT>& marks, int last) {
    int c = 0;
    for (int i = 0; i <= last; ++i) {
        if ((i == last - 1 && c == 0) || (i == last && c <= 1)) continue;
        if (bonus[size_t(i)]) {
            marks[size_t(i)] = true;
            ++c;
        }
    }
}

void begin_reel_frame(PUB_Symbol_Spin& sym, int i, int slots) {
    for (int j = 0; j < slots; ++j) sym.SymbolPositionFirstSet(i, j);
}

void end_reel_frame(PUB_Symbol_Spin& sym, const REEL_STR& r, int i, int slots, int stop_cnt, bool wrapped) {
    // The stop pass runs only in a frame where the stopping reel wraps at the given count, and it
    // covers all slots before any is positioned below.
    if (r.stat == 4 && r.stopcnt == stop_cnt && wrapped)
        for (int j = 0; j < slots; ++j) sym.SymbolPositionStop(i, j, r.dir);
    for (int j = 0; j < slots; ++j) sym.SymbolPositionSet(i, j);
}

// Moves the strip index one step in the running direction and wraps at both ends.
void step_reel_count(REEL_STR& r) {
    if (r.dir == 0)
        r.count = r.count >= STRIP_LENGTH - 1 ? 0 : r.count + 1;
    else
        r.count = r.count <= 0 ? STRIP_LENGTH - 1 : r.count - 1;
}

// Shifts the stop by rows + 1 for the upward run, so it must be applied once per stop: with 3
// rows, stop 10 becomes 14 on a longer strip, and a second call would shift it again.
void run_reel_up(REEL_STR& r, int rows) {
    r.dir = 1;
    r.num = (r.num + rows + 1) % STRIP_LENGTH;
}

void respin_reel_up(REEL_STR& r, int rows, int stop) {
    r.speed = 0;
    r.al = 1.0f;
    r.startdly = 0;
    r.stopy = 0;
    r.stat = 3;
    // top_speed_step takes off at most one per call, so the reel keeps running for 60000 calls
    // unless stopdly is lowered.
    r.stopdly = 60000;
    r.stopcnt = 0;
    r.num = stop;
    run_reel_up(r, rows);
}

// Lets a fast stop travel from left to right: reel 0 may stop at once, any other only when its
// left neighbour is at stat 5 or 6, or is stopping and wrapped in this frame. The neighbour's
// wrapped_now entry must therefore be current before reel i is asked about.
bool fast_stop_reached(const std::array<REEL_STR, REEL_COUNT>& reelstr, int i,
                       const std::array<bool, REEL_COUNT>& wrapped_now) {
    const REEL_STR* left = i > 0 ? &reelstr[size_t(i - 1)] : nullptr;
    return !left || left->stat == 5 || left->stat == 6 || (left->stat == 4 && wrapped_now[size_t(i - 1)]);
}

void top_speed_step(REEL_STR& r, float max_speed, int yegonum) {
    r.speed = max_speed;
    // A nonzero yegonum freezes the countdown, yet a stopdly already at 0 or below still starts
    // the stop.
    if (yegonum == 0) --r.stopdly;
    if (r.stopdly <= 0) {
        r.stat = 4;
        r.stopdly = 0;
        r.stopcnt = 0;
        // Places the index one before num, so that with dir 0 the next step_reel_count lands on
        // num; for num 0 it starts at the strip's end and wraps.
        r.count = r.num == 0 ? STRIP_LENGTH - 1 : r.num - 1;
    }
}

// Sets the resting index from the stop and the direction. With 3 rows, a downward reel with num 10
// rests at 14; the same stop run upward was shifted to 14 by run_reel_up and rests at 14 - 3 - 3 =
// 8. Both results are wrapped into the strip.
void settle_reel(REEL_STR& r, int rows) {
    r.stat = 6;
    if (r.dir == 0) {
        r.count = (r.num + rows + 1) % STRIP_LENGTH;
    } else {
        r.count = r.num - rows - 3;
        if (r.count < 0) r.count += STRIP_LENGTH;
    }
}

namespace {

// The first bonus face of reel i within its rows: it plays clip `clip`,
// sound `sound` and the landing effect; returns its row, or -1.
int land_bonus(P_def& pb, int i, int slots, int last_row, int clip, int sound) {
    return land_face(pb, i, slots, last_row, R_0B, clip, sound);
}

}  // namespace

int land_face(P_def& pb, int i, int slots, int last_row, int face, int clip, int sound) {
    PUB_Symbol_Spin& sym = *pb.PB_SYM_SPINF;
    for (int j = 0; j < slots; ++j) {
        // A slot's row is looked up rather than taken from j, and slots outside 0 to last_row are
        // passed over. Only the first match reacts, even when the reel shows the face twice.
        const int row = sym.GetSymbolDimLoc(i, j, slots);
        if (row < 0 || row > last_row || sym.GetSymbolKind(i, j) != face) continue;
        sym.SetSymbolAnimation(i, j, clip);
        pb.PB_SNDF->Play(sound);
        // The offset is measured from row 1: with y_dis 1500, row 0 gives 1.5, row 1 gives 0 and
        // row 2 gives -1.5.
        pb.PB_BNS_EFXF->Free2SymbolGetEffectSet(i, float(sym.y_dis[size_t(i)]) * 0.001f * float(1 - row));
        return row;
    }
    return -1;
}

int mark_bonus_landing(P_def& pb, int i, int slots, int last_row, std::optional<int> sound) {
    // The sound climbs with each landing of the spin, from FREE01_SND at stopcnt 0 up to
    // FREE05_SND at most. A sound passed in replaces it, but the landing is still counted below.
    const int played = sound ? *sound : std::min(int(P_SND::FREE05_SND), P_SND::FREE01_SND + pub_static::freestr.stopcnt);
    const int row = land_bonus(pb, i, slots, last_row, ANI_KIND::FREE_STOP, played);
    if (row >= 0) ++pub_static::freestr.stopcnt;
    return row;
}

// Unlike mark_bonus_landing this leaves stopcnt alone, so the sound does not climb.
int free_bonus_landing(P_def& pb, int i, int slots, int last_row) {
    return land_bonus(pb, i, slots, last_row, ANI_KIND::WIN, P_SND::FREE01_SND);
}

bool reel_covered(const OutcomeSearch& b, int i, int rows) {
    bool covered = true;
    // A reelkind of -1 marks a cell without an overlay face, and one such cell is enough to end
    // the search. With rows 0 the reel counts as covered.
    for (int row = 0; covered && row < rows; ++row) covered = b.wild_str[i][row].reelkind != -1;
    return covered;
}

bool all_reels_stood(const std::array<REEL_STR, REEL_COUNT>& reelstr) {
    for (const REEL_STR& r : reelstr)
        if (r.stat != 6) return false;
    return true;
}

// Meant for the moment all_reels_stood turns true; setting each stat to 0 makes that test false
// again, so the end of a spin is handled once.
void end_reel_spin(P_def& pb, std::array<REEL_STR, REEL_COUNT>& reelstr) {
    auto& ps = pub_static::playstr;
    pb.PB_BNS_EFXF->Free2SymbolEffectSet(false, 0, 0);
    pb.PB_SNDF->Stop(P_SND::BONUS_SPIN1_SND);
    pb.PB_SNDF->Stop(32);
    ps.reelact = GSEQ::REEL_STOP;
    ps.faststopsw = false;
    ps.line_dly = 0;
    ps.dly = 0;
    for (REEL_STR& r : reelstr) r.stat = 0;
}

// Returns -1 when no slot shows row r, and shown_kind passes that -1 on as the face.
int shown_slot(PUB_Symbol_Spin& sym, int slots, int i, int r) {
    for (int j = 0; j < slots; ++j)
        if (sym.GetSymbolDimLoc(i, j, slots) == r) return j;
    return -1;
}

int shown_kind(PUB_Symbol_Spin& sym, int slots, int i, int r) {
    const int j = shown_slot(sym, slots, i, r);
    return j < 0 ? -1 : sym.GetSymbolKind(i, j);
}

nlohmann::json shown_window(PUB_Symbol_Spin& sym, const std::array<int, REEL_COUNT>& slots,
                            const std::array<int, REEL_COUNT>& rows) {
    return window_of(rows, [&](int i, int row) { return shown_kind(sym, slots[size_t(i)], i, row); });
}

void note_build(SpinNotes& n, const OutcomeSearch& b, bool free_event) {
    const bool free = pub_static::playstr.freespinsw;
    const CBOX_STR& c = b.cbox;
    // The flag is copied so that the record keeps the mode the spin was built in, even if
    // freespinsw changes before record_spin runs.
    n.free = free;
    for (int i = 0; i < REEL_COUNT; ++i) n.stops[size_t(i)] = b.reelstr()[i].num;
    n.target = b.spin_amount();
    // A negative kind is recorded as 0, the same as no event.
    n.event = c.event1sw || (free && free_event) ? std::max(0, c.event1kind) : 0;
    n.preview = c.yegonum;
    n.search = b.search_notes();
    n.ev_mul = pub_static::playstr.ev_mul;
    n.overlay = marked_cells(b);
}

nlohmann::json stop_window(const OutcomeSearch& b) {
    return window_of(b.tables().shape->symbol_su, [&b](int i, int row) {
        // The second modulo brings negative stops into range: on a strip of 30, -2 becomes 28.
        const int stop = ((b.reelstr()[i].num % STRIP_LENGTH) + STRIP_LENGTH) % STRIP_LENGTH;
        return b.scorer().stop_face(i, stop).cell[row];
    });
}

nlohmann::json composed_window(const OutcomeSearch& b) {
    return window_of(b.tables().shape->symbol_su, [&b](int i, int row) { return b.GetSymbolAttrKind(i, row, 0); });
}

nlohmann::json marked_cells(const OutcomeSearch& b) {
    nlohmann::json cells = nlohmann::json::array();
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int j = 0; j < MAX_ROWS; ++j)
            if (b.wild_str[i][j].stat) cells.push_back({i, j, b.wild_str[i][j].reelkind});
    return cells;
}

// Win, level and bank are read from the live globals and not from the notes, so this must run
// before free_spins_total or reset_spin_start overwrites them. The award is recorded only while
// cbox.freespin is set, which free_spin_award_shown clears.
nlohmann::json record_spin(const std::string& module, const SpinNotes& n, nlohmann::json final_window,
                           const OutcomeSearch& b, const std::array<int, 3>& awarded) {
    SpinFacts f;
    f.game = module;
    f.free = n.free;
    f.level = pub_static::playstr.gamelevel;
    f.target = n.target;
    for (const int stop : n.stops) f.stops.push_back(stop);
    f.landed = n.landed;
    f.final_window = std::move(final_window);
    f.lines = &b.LineStr;
    f.show_win = n.show_win;
    f.line_win = pub_static::playstr.jumsu;
    f.extra_win = pub_static::playstr.addjumsu;
    f.event = n.event;
    f.event2 = n.event2;
    f.has_search = true;
    f.search = n.search;
    f.ev_mul = n.ev_mul;
    f.overlay = n.overlay;
    f.facts = n.facts;
    f.left_out = n.left_out;
    f.preview = n.preview;
    // A count in the notes takes precedence; otherwise freesu is clamped to 3 to 5 to stay inside
    // the table, so 4 reads awarded[1].
    if (b.cbox.freespin)
        f.free_awarded = n.free_awarded > 0 ? n.free_awarded : awarded[size_t(std::clamp(b.cbox.freesu, 3, 5) - 3)];
    f.free_left = n.free_left;
    f.bank = pub_static::freestr.jumsu;
    nlohmann::json rec = make_spin_record(f);
    write_spin_record(rec);
    return rec;
}

bool start_extra_win(P_def& pb) {
    auto& ps = pub_static::playstr;
    // Without an extra win nothing is changed, and the caller can go straight on to its next
    // phase.
    if (ps.addjumsu == 0) return false;
    pb.PB_EXTRAF->ExtraWinStartSet();
    set_stop_button(pb, false);
    ps.reelact = GSEQ::REEL_EXTRA_WIN;
    return true;
}

bool big_win_check(P_def& pb) {
    auto& ps = pub_static::playstr;
    P_bigwin& big = *pb.BIGWINF;
    big.SetBigWinSkipStat(true);
    // The win is passed per level, so 600 at gamelevel 3 gives 200; level 0 gives 0 instead of a
    // division by zero. The status is read only after this reset.
    big.BigWinReset(ps.gamelevel > 0 ? (ps.jumsu + ps.addjumsu) / ps.gamelevel : 0);
    return big.GetBigWinStatus();
}

// Called each frame of the result phase until it returns true. The delay advances only while the
// big-win show allows skipping, and the win is taken once GameReseutFunc accepts the raised skip.
bool result_shown(P_def& pb, OutcomeSearch& b, bool level_win) {
    auto& ps = pub_static::playstr;
    P_bigwin& big = *pb.BIGWINF;
    PUB_Sound& snd = *pb.PB_SNDF;
    const int win = ps.jumsu + ps.addjumsu;
    if (big.GetBigWinSkipStat()) {
        ++ps.dly;
        // An empty spin is held for 2 frames and a win for 30. The flag is raised before
        // GameReseutFunc is asked below, so both can happen in one call.
        if (ps.dly == (win < 1 ? 2 : 30)) {
            ps.skipsw = true;
            set_stop_button(pb, true);
        }
        if (ps.dly == 1) {
            pb.P_RESULTF->freespin = b.cbox.freespin;
            const int w = ps.gamelevel > 0 ? win / ps.gamelevel : 0;
            if (!big.GetBigWinStatus() && !ps.freespinsw && (level_win ? w >= 1 : win > 0)) {
                const int bet = ps.gamebet;
                // Tested from the highest step down, as a large win meets the lower limits too.
                // With gamebet 25, w 750 plays WINUP03, 500 WINUP02, 250 WINUP01 and 25 WINUP00;
                // less stays silent.
                if (w >= 30 * bet) snd.Play(P_SND::WINUP03_BGM);
                else if (w >= 20 * bet) snd.Play(P_SND::WINUP02_BGM);
                else if (w >= 10 * bet) snd.Play(P_SND::WINUP01_BGM);
                else if (w >= bet) snd.Play(P_SND::WINUP00_BGM);
            }
        }
    }
    if (!pb.P_RESULTF->GameReseutFunc()) return false;

    ps.skipsw = false;
    ps.dly = 0;
    ps.winjum = win;
    big.BigWinActionStop();
    for (int s : {P_SND::WINUP03_BGM, P_SND::WINUP02_BGM, P_SND::WINUP01_BGM, P_SND::WINUP00_BGM}) snd.Stop(s);
    return true;
}

void free_spin_award(P_def& pb, const CBOX_STR& c, const std::array<int, 3>& award,
                     const std::array<int, 3>& retrigger, bool wait_music) {
    auto& ps = pub_static::playstr;
    ps.reelact = GSEQ::REEL_FREESPIN_WIN;
    set_stop_button(pb, false);
    show_message(pb, 4);
    // freespinsw is still off at the first award, which uses board 1 and may start the waiting
    // music; an award during free spins uses board 2 with the retrigger counts.
    if (!ps.freespinsw) {
        pb.PB_FREE_BOARDF->FreeBoardSet(1, pub_static::freestr.view_su, 0, c.freesu, award[0], award[1], award[2]);
        if (wait_music) pb.PB_SNDF->Play(P_SND::FREE_WAIT_BGM);
    } else {
        pb.PB_FREE_BOARDF->FreeBoardSet(2, pub_static::freestr.view_su, 0, c.freesu, retrigger[0], retrigger[1],
                                        retrigger[2]);
    }
}

void free_spins_over(P_def& pb, const CBOX_STR& c, const std::array<int, 3>& award, bool board) {
    auto& ps = pub_static::playstr;
    ps.reelact = GSEQ::REEL_FREESPIN_RESULT;
    set_stop_button(pb, false);
    ps.winjum = 0;
    // With board false the caller shows the total itself through free_result_board.
    if (board) free_result_board(pb, c.freesu, award);
}

// Reads totjum, so it must come before pay_total_to_prize or free_spins_total, which both set it
// to 0.
void free_result_board(P_def& pb, int freesu, const std::array<int, 3>& award) {
    pb.PB_FREE_BOARDF->FreeBoardSet(3, 0, pub_static::freestr.totjum, freesu, award[0], award[1], award[2]);
}

void pay_total_to_prize() {
    int32_t& total = pub_static::freestr.totjum;
    // The product saturates instead of wrapping; a total of 40 at line_par_bet 5 pays 200. The
    // total is cleared even when nothing is paid, so a second call adds nothing.
    const int64_t money = session::saturating_mul(int64_t{total}, pub_static::playstr.line_par_bet);
    if (money > 0) pub_static::AddPrize(static_cast<uint64_t>(money));
    total = 0;
}

void free_spin_award_shown(P_def& pb, OutcomeSearch& b, const std::array<int, 3>& award) {
    auto& ps = pub_static::playstr;
    ps.dly = 0;
    // A retrigger returns straight to ready, while a first award goes to REEL_FREESPIN_START and
    // leaves freespinsw for free_spins_begin to set.
    if (ps.freespinsw) {
        ps.reelact = GSEQ::REEL_READY;
        show_message(pb, 0);
    } else {
        ps.reelact = GSEQ::REEL_FREESPIN_START;
        pb.P_BUTTONF->Button_stop->object().set_active(true);
        set_stop_button(pb, false);
    }
    pb.PB_FREE_BOARDF->FreeBoardSet(0, 0, 0, b.cbox.freesu, award[0], award[1], award[2]);
    // Both copies are cleared, since result_shown copies the flag from cbox to the result phase.
    b.cbox.freespin = false;
    pb.P_RESULTF->freespin = false;
}

void free_spins_begin(P_def& pb) {
    auto& ps = pub_static::playstr;
    pb.PB_SNDF->Stop(P_SND::FREE_WAIT_BGM);
    pb.PB_SNDF->Play(34);
    ps.freespinsw = true;
    ps.dly = 0;
    ps.reelact = GSEQ::REEL_READY;
    show_message(pb, 0);
}

// Sends the collected total through the normal result phase as if one spin had won it. addjumsu is
// cleared so that result_shown counts the total alone, and totjum is emptied only after the copy.
void free_spins_total(int lines) {
    auto& ps = pub_static::playstr;
    ps.dly = 0;
    ps.winjum = 0;
    ps.addjumsu = 0;
    ps.line_num = lines;
    ps.jumsu = pub_static::freestr.totjum;
    pub_static::freestr.totjum = 0;
    ps.reelact = GSEQ::REEL_RESULT;
}

void close_free_board(P_def& pb, int freesu, const std::array<int, 3>& award) {
    pb.PB_FREE_BOARDF->FreeBoardSet(0, 0, 0, freesu, award[0], award[1], award[2]);
    pub_static::playstr.freespinsw = false;
}

// Begins from transparent white, while free_spin_look_swap begins from opaque white, so the swap
// belongs at the point where the cover is full.
void free_spin_cover(P_def& pb) {
    pb.PB_CAM->FadeSet(true, 0, {1, 1, 1, 0}, 0.02f);
    pb.PB_SNDF->Play(P_SND::FREE_CHANGE_SND);
}

void free_spin_look_swap(P_def& pb, FrameObjects& frames, bool start) {
    pb.PB_CAM->FadeSet(true, 1, {1, 1, 1, 1}, 0.02f);
    pb.P_STRINGF->FreeRemainingUpdate(start);
    auto& panel = *pb.P_BUTTONF;
    // These buttons are hidden for the free spins and brought back afterwards; an empty reference
    // is passed over.
    for (auto* b : {&panel.Button_help, &panel.Button_home, &panel.Button_buy})
        if (engine::Button* btn = b->get()) btn->object().set_active(!start);
    set_frame_kind(frames, start ? 1 : 0);
    pb.PB_SYM_SPINF->SymbolBackSet(start ? 1 : 0);
}

}  // namespace games
