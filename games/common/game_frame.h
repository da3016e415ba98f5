#pragma once
// The module frame's tables class and its steps of the scene start and the
// spin road (spin start, reel motion, stop, result, free spins, the spin
// record), which games/common/module_frame.h strings together around its
// hooks.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/components.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "framework/p_def.h"
#include "games/common/cbox_records.h"
#include "games/common/reel_tables.h"
#include "games/common/search_notes.h"
#include "session/game_catalogue.h"

class PUB_Sound;
class PUB_Symbol_Spin;

namespace games {

class OutcomeSearch;
class GameTables;

// A game module's facts, each from its catalogue row: its name, root object,
// bet, rows and lines, and the tables it plays on. The default is the
// harmless stand-in of an empty handle: no module, no root object.
struct ModuleRow {
    static constexpr session::GameEntry kNone = {
        -1, "", "", "", "", session::Series::First, session::kWindow5x3, 30, 30, ""};
    static constexpr ReelTables kNoTables = tables_5x3(STRIP_SET_A);

    const session::GameEntry* game = &kNone;
    const ReelTables* tables = &kNoTables;

    constexpr const char* name() const { return game->module; }
    constexpr const char* root() const { return game->root; }
    constexpr int bet() const { return game->bet; }
    constexpr int rows() const { return game->rows(); }
    constexpr int lines() const { return game->lines; }
};

namespace detail {

// The module's tables, found by name (no pointer is compared, so that the
// check stays a constant expression under the sanitizers too).
template <class F>
consteval bool with_module_tables(std::string_view module, F&& check) {
    for (const auto& m : MODULE_TABLES)
        if (m.module == module) return check(m.tables);
    return false;
}
consteval bool has_catalogue_row(std::string_view module) {
    for (const session::GameEntry& g : session::kGames)
        if (module == g.module) return true;
    return false;
}

// Every catalogue row has its module's tables, on the row's window and lines.
consteval bool catalogue_fits_tables() {
    for (const session::GameEntry& g : session::kGames) {
        const bool fits = with_module_tables(g.module, [&g](const ReelTables& t) {
            if (t.lines != g.lines || t.shape->rows != g.rows()) return false;
            for (int i = 0; i < REEL_COUNT; ++i)
                if (t.shape->symbol_su[size_t(i)] != g.window[size_t(i)]) return false;
            return true;
        });
        if (!fits) return false;
    }
    return true;
}
static_assert(catalogue_fits_tables(), "a catalogue row and its module's tables differ in window or lines");

template <size_t N>
struct ModuleName {
    char text[N]{};
    consteval ModuleName(const char (&name)[N]) {
        for (size_t k = 0; k < N; ++k) text[k] = name[k];
    }
};

}  // namespace detail

// A module's parameters (its <M>PARA), from the catalogue row of the module
// it names: the bet, the rows of its window and its lines; the reels, the
// strip length, the play and pay-table modes and the search's cycle limit
// are the same in every module. ROW holds the row and the module's tables
// for its classes. A name that no catalogue row plays does not compile.
template <detail::ModuleName Module>
struct ModulePara {
    static constexpr ModuleRow ROW{session::game_of_module(Module.text), module_tables(Module.text)};
    static_assert(detail::has_catalogue_row(Module.text) &&
                      detail::with_module_tables(Module.text, [](const ReelTables&) { return true; }),
                  "no catalogue row plays this module");

    enum Value : int {
        GAME_BET = ROW.bet(),
        REEL_SU = 5,
        MAX_SYMBOL_SU = 100,
        GAME_PLAY = 1,
        GAME_PAYTABLE = 2,
        H_SU = 5,
        V_SU = ROW.rows(),
        MAX_LINE = ROW.lines(),
        CBOX_MAX_LOOP = 10000,
    };
};

// "SCRIPT_", or null after logging that it is missing.
engine::GameObject* script_object_or_log();

// A class on "SCRIPT_" (empty, after the log, when it is missing).
template <class T>
engine::Ref<T> script_component() {
    engine::GameObject* o = script_object_or_log();
    return o ? o->get<T>() : engine::Ref<T>{};
}

// A module class's links: its tables class and the registry on "SCRIPT_".
template <class Def>
void link_script(engine::Ref<Def>& def, engine::Ref<P_def>& pb) {
    def = script_component<Def>();
    pb = script_component<P_def>();
}

// ---- steps of the scene start and the spin road ----
// Scene start: the framework's classes in their order, the result phase
// linked to the module's window shape, lines and builder.
void begin_framework(P_def& fw, const GameTables& def, OutcomeSearch& b, const std::string& community_id,
                     bool help_wild);
// The first window: slot j of reel i shows strip position 5 - j (a bonus
// face with its label when bonus_label).
void show_first_reel(P_def& fw, const GameTables& def, int i, bool bonus_label);
// Reel i's motion before the first spin.
REEL_STR first_reel_motion(const GameTables& def, int i, float speed);
// The shown game message (playstr.game_msg_kind) and the stop button.
void show_message(P_def& pb, int kind);
void set_stop_button(P_def& pb, bool on);

// The frame objects "FRAME_NORMAL" and "FRAME_FREE", and which one shows.
using FrameObjects = std::array<engine::Ref<engine::GameObject>, 2>;
void load_frame_objects(FrameObjects& frames);
void set_frame_kind(FrameObjects& frames, int kind);

// Spin start: clears the builder's decisions of the last spin, the win
// amounts and their box motion, and the bonus landings.
void reset_spin_start(CBOX_STR& c);
// Spin start, once the reels are set: the glow off, then in free spins one
// spin off the count, else the spin sounds (the roll from roll_from seconds
// when above 0); the state goes to the spin. Returns the free spins left.
int start_spin_sounds(P_def& pb, float roll_from);
// In free spins one spin off the count (never below 0); the free spins left.
int count_free_spin();
void enter_spin_state();
// Spin start, at its end: the stop button off while a preview holds the
// reels, the spin button off under auto play when lock_spin.
void lock_panel_for_spin(P_def& pb, int yegonum, bool lock_spin);

// Spin start, from the reels that show a bonus symbol: the first reel that
// the anticipation after the second bonus reel delays (REEL_COUNT: none).
int anticipation_from(const std::array<bool, REEL_COUNT>& bonus);
// Landing marks on the bonus reels up to reel `last` while three bonus
// symbols can still be reached: the reel before `last` needs one earlier
// bonus reel, `last` two; a later reel is never marked.
void mark_reachable_bonus(const std::array<bool, REEL_COUNT>& bonus, std::array<bool, REEL_COUNT>& marks,
                          int last = REEL_COUNT - 1);

// A moving reel's frame around the faces it wraps in: the slots' positions
// taken first, then, on the wrap that ends the stop count, snapped onto the
// stop, and set.
void begin_reel_frame(PUB_Symbol_Spin& sym, int i, int slots);
void end_reel_frame(PUB_Symbol_Spin& sym, const REEL_STR& r, int i, int slots, int stop_cnt, bool wrapped);

// The first visible slot of reel i (rows up to last_row) showing `face`
// plays `clip`, sound `sound` and the reel's landing burst at its row;
// its row, or -1 when none shows it.
int land_face(P_def& pb, int i, int slots, int last_row, int face, int clip, int sound);
// The strip count one slot on in the reel's direction.
void step_reel_count(REEL_STR& r);
// Sends a reel of `rows` rows up (dir 1): its stop moves to (num + rows + 1)
// mod 100, so that it comes to rest on the same window it would show running
// down ("reel_up_stop" plays as it lands).
void run_reel_up(REEL_STR& r, int rows);
// A standing reel of `rows` rows respins upwards onto `stop` (the stop it
// shows running down): from speed 0 at once, held at top speed (stopdly
// 60000) until the show stops it.
void respin_reel_up(REEL_STR& r, int rows, int stop);
// A reel at top speed under a fast stop stops counting down once its left
// neighbour lands (or has landed, or just wrapped while landing).
bool fast_stop_reached(const std::array<REEL_STR, REEL_COUNT>& reelstr, int i,
                       const std::array<bool, REEL_COUNT>& wrapped_now);
// The top-speed step: the speed capped, the stop delay counted down (not
// while a preview holds the reels) and the reel sent to its stop at 0.
void top_speed_step(REEL_STR& r, float max_speed, int yegonum);
// Reel i's stop clip ended: it stands, its count past its window.
void settle_reel(REEL_STR& r, int rows);
// Reel i lands with a landing mark: the first bonus face within its rows
// plays its stop clip, the landing sound (sound, or without one FREE01_SND on
// by the landings so far) and the effect; returns its row, or -1.
int mark_bonus_landing(P_def& pb, int i, int slots, int last_row, std::optional<int> sound);
// Reel i lands in free spins: the first bonus face within its rows plays its
// win clip, FREE01_SND and the effect, counted nowhere; returns its row, or -1.
int free_bonus_landing(P_def& pb, int i, int slots, int last_row);
// Every cell of reel i is covered by the event overlay.
bool reel_covered(const OutcomeSearch& b, int i, int rows);

// All reels stand: true once every one is in state 6; then the glow and
// the spin sounds stop and the reels are reset for the next spin.
bool all_reels_stood(const std::array<REEL_STR, REEL_COUNT>& reelstr);
void end_reel_spin(P_def& pb, std::array<REEL_STR, REEL_COUNT>& reelstr);
// Reel i's kind at window row r as the reels show it now (-1 none), and
// the whole window so, [reel][row].
int shown_kind(PUB_Symbol_Spin& sym, int slots, int i, int r);
// The slot of reel i that stands on window row r (-1 none).
int shown_slot(PUB_Symbol_Spin& sym, int slots, int i, int r);
nlohmann::json shown_window(PUB_Symbol_Spin& sym, const std::array<int, REEL_COUNT>& slots,
                            const std::array<int, REEL_COUNT>& rows);

// What a spin's record needs from its start and landing.
struct SpinNotes {
    bool free = false;
    // The stops the record gives: the builder's (an up-running reel's stop
    // is moved after the build).
    std::array<int, REEL_COUNT> stops{};
    int target = 0;
    int event = 0;
    int preview = 0;
    int free_left = 0;
    int show_win = 0;  // a show's own pay in playstr.jumsu (x level)
    int free_awarded = 0;  // a show's award of free spins (0: the board's)
    nlohmann::json landed;
    // What the build decided (taken right after it): the second event, the
    // search's notes, the multiplier, the overlay's marked cells; and the
    // module's own facts, taken as the record is written.
    int event2 = 0;
    SearchNotes search{};
    int ev_mul = 1;
    nlohmann::json overlay = nlohmann::json::array();
    nlohmann::json facts = nlohmann::json::object();
    // The spin's shows that a build without play could not play (empty in
    // play).
    std::vector<std::string> left_out;
};
// The notes a spin's build gives its record: paid or free, the builder's
// stops, target, event kind (with free_event every free spin's, whose
// overlay the event state draws), preview, the search's notes, the
// multiplier and the overlay's marked cells.
void note_build(SpinNotes& n, const OutcomeSearch& b, bool free_event);
// The builder's window, [reel][row]: the strips' faces at its stops (what
// the reels land on), and the composed window (what the event's redraw
// draws).
nlohmann::json stop_window(const OutcomeSearch& b);
nlohmann::json composed_window(const OutcomeSearch& b);
// The overlay's marked cells (wild_str stat) of the builder's window:
// [reel, row, reelkind] each.
nlohmann::json marked_cells(const OutcomeSearch& b);
// A window, [reel][row], of `rows` rows per reel, cell by cell; and one of
// `t`'s window.
template <class Cell>
nlohmann::json window_of(const std::array<int, REEL_COUNT>& rows, Cell&& cell) {
    nlohmann::json w = nlohmann::json::array();
    for (int i = 0; i < REEL_COUNT; ++i) {
        nlohmann::json col = nlohmann::json::array();
        for (int row = 0; row < rows[size_t(i)]; ++row) col.push_back(cell(i, row));
        w.push_back(std::move(col));
    }
    return w;
}
template <class Cell>
nlohmann::json window_cells(const ReelTables& t, Cell&& cell) {
    return window_of(t.shape->symbol_su, cell);
}
// A respin for the record: its stops, its layout and the cells held after
// it (held(i, j)), both [reel][row].
template <class Held>
nlohmann::json respin_record(const ReelTables& t, const int (&stops)[REEL_COUNT],
                             const int (&layout)[REEL_COUNT][MAX_ROWS], Held&& held) {
    return {{"stops", stops},
            {"layout", window_cells(t, [&](int i, int j) { return layout[i][j]; })},
            {"held", window_cells(t, held)}};
}
// Writes the spin's record (trace and on_spin_record) and returns it;
// awarded holds the free spins for 3, 4 and 5 bonus symbols.
nlohmann::json record_spin(const std::string& module, const SpinNotes& n, nlohmann::json final_window,
                           const OutcomeSearch& b, const std::array<int, 3>& awarded);

// The result's first state: with an extra win its show starts (true).
bool start_extra_win(P_def& pb);
// The big win for this spin's win; true when it shows.
bool big_win_check(P_def& pb);
// The result's show: the skip after 2 (no win) or 30 frames, the win-up
// music on frame 1 outside free spins and big wins (with level_win only
// for a win of one bet level or more), then the result lines. True once
// they are done: the win is set and the big win and its music stop.
bool result_shown(P_def& pb, OutcomeSearch& b, bool level_win);
// A free-spin award at the result: the award's state, and the board for a
// first award (with the waiting music when wait_music) or a retrigger.
void free_spin_award(P_def& pb, const CBOX_STR& c, const std::array<int, 3>& award,
                     const std::array<int, 3>& retrigger, bool wait_music);
// The last free spin's result: the end of free spins' state, with the
// total's board unless it comes later (free_result_board).
void free_spins_over(P_def& pb, const CBOX_STR& c, const std::array<int, 3>& award, bool board = true);
void free_result_board(P_def& pb, int freesu, const std::array<int, 3>& award);
// The free-spin total (a respin sequence's) paid into the prize and cleared.
void pay_total_to_prize();
// The award's board has ended: in free spins play goes on, else the
// change into free spins starts; the board and the award are cleared.
void free_spin_award_shown(P_def& pb, OutcomeSearch& b, const std::array<int, 3>& award);
// The change into free spins is over: their music and the ready state.
void free_spins_begin(P_def& pb);
// The change out of free spins is over: their total becomes the result.
void free_spins_total(int lines);
// The free-spin board hidden and free spins off.
void close_free_board(P_def& pb, int freesu, const std::array<int, 3>& award);
// The change into or out of the free-spin look: frame 0 starts the white
// cover; frame 64 swaps the panel, frames and reel backs under it.
void free_spin_cover(P_def& pb);
void free_spin_look_swap(P_def& pb, FrameObjects& frames, bool start);

// The module's tables (strips, frames, window shape, lines, pay table).
class GameTables : public engine::Component {
public:
    explicit GameTables(const ReelTables& t) : tables(t) {
        symbol_su = t.shape->symbol_su;
        symbol_loc = t.shape->symbol_loc;
        view_symbolsu = t.shape->view_symbolsu;
        symbol_stop_cnt = t.shape->symbol_stop_cnt;
    }

    ReelTables tables;
    // Per reel, from the window shape.
    std::array<int, REEL_COUNT> symbol_su{};
    std::array<int, REEL_COUNT> symbol_loc{};
    std::array<int, REEL_COUNT> view_symbolsu{};
    std::array<int, REEL_COUNT> symbol_stop_cnt{};

    int D_REEL(int i, int p) const { return (*tables.D_REEL)[size_t(i)][size_t(p)]; }
    int D_REEL_ANI(int i, int p) const { return (*tables.D_REEL_ANI)[size_t(i)][size_t(p)]; }
    int WIN_JUMSU_DIM(int kind, int n) const { return (*tables.WIN_JUMSU_DIM)[size_t(kind)][size_t(n)]; }
    int MAX_LINE() const { return tables.lines; }
};

}  // namespace games
