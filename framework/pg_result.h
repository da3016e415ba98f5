#pragma once
// The end of every spin: the winning pay lines one after the other (a line
// through the winning cells, their win clips and frames, the line's pay over
// the first cell), the count-up of the spin's win into the prize meter (in
// free spins into the free-spin total) over a number of frames that grows
// with the win, and on a won free-spin feature the scatter highlight while
// the award board plays.
//
// Units: playstr.jumsu (line win) and playstr.addjumsu (extra win) are points
// already multiplied by the bet level; the total T is their sum, and every
// result moves exactly T x playstr.line_par_bet into the prize (or T points
// into freestr.totjum), whether it counts up to the end or is skipped.
//
// The game module hands over its tables after BeginScript by writing the
// public fields: the row tables, its outcome builder's LineStr and its line
// table WIN_LINE (both read in place from then on).
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/components.h"
#include "engine/object.h"
#include "engine/vec.h"
#include "framework/line_str.h"

class P_bigwin;
class PG_string;
class PUB_Symbol_Spin;
class PUB_FreeBoard;
class PUB_extra_win;

// The count-up state.
struct RESULTSTR {
    int32_t seq = 0;            // only reset
    int32_t dly = 0;            // frames since the last count step
    float limitdly = 10;        // frames per count step
    float addcount = 0;         // points counted but not yet moved
    float jumplus = 0;          // points per step per bet level
    int32_t credit_snd_dly = 0; // frames since the last count sound
    int32_t seq_dly = 0;        // frames since counting began
};

class PG_result : public engine::Component {
public:
    ENGINE_CLASS(PG_result);
    static constexpr int kReels = 5;
    using LineRow = std::array<int, kReels>;

    RESULTSTR ResultStr;
    bool result_end_line = false;
    int32_t MAX_LINE = 0;
    int32_t H_SU = 0;

    // Handed over by the game module.
    std::array<int, kReels> view_symbolsu{};  // slots in use per reel (rows + 2)
    std::array<int, kReels> symbol_su{};      // visible rows (not read here)
    std::array<int, kReels> symbol_loc{};     // last visible row per reel
    const std::vector<LINE_STR>* LineStr = nullptr;  // the builder's lines
    std::span<const LineRow> WIN_LINE;               // window row of each line on each reel
    // This spin awards a free-spin feature (set by the game at the result's
    // first frame).
    bool freespin = false;

    engine::Ref<P_bigwin> BIGWINF;
    engine::Ref<PG_string> P_STRINGF;
    engine::Ref<PUB_Symbol_Spin> PB_SYM_SPINF;
    engine::Ref<PUB_FreeBoard> PB_FREE_BOARDF;
    engine::Ref<PUB_extra_win> PB_EXTRAF;

    engine::Ref<engine::AudioSource> COUNT_SND;
    engine::Ref<engine::AudioSource> LINE_WIN_SND;
    engine::Ref<engine::AudioSource> FREESPIN_COUNT_SND;
    engine::Ref<engine::AudioSource> CREDIT_MOVE_END_SND;

    engine::Ref<engine::LineRenderer> winline_obj;
    engine::Ref<engine::Animation> WIN_LINE_JUM_ANI;
    engine::Ref<engine::Text> winline_jum_txt;
    std::array<engine::Vec3, kReels> winline_org_pos{};
    std::array<engine::Vec3, kReels> winline_target_pos{};

    void BeginScript(int max_line, int h_su);
    // Clears the count-up state; at every spin start.
    void ResultValueReset();
    // One frame of the result state; true when the count-up and the line
    // display are both over.
    bool GameReseutFunc();
    // One frame of the free-spin award; true once the award board has ended.
    bool ResultFreeSpinWin();
    // Ends the result at once: the rest of the win is moved and no further
    // line is shown.
    void SkipResult();

    // Frames the count-up of a total takes at level 1.
    static int32_t CountFrames(int64_t total);

    // Internal steps.
    void SubCreditJumSet();
    bool WinToCredit();
    bool ResultLine();
    void WinToCreditEfxAct(int type);

private:
    int64_t total() const;
    int32_t level() const;
    void add_prize(int64_t points) const;
    // Points into the free-spin total, which saturates instead of wrapping.
    static void add_total(int64_t points);
    // Moves the rest of the win (T - winjum) to where this result pays.
    void pay_rest();
    bool line_wins(int line) const;
    // The slot of reel i on window row `row`, or -1.
    int slot_on_row(int i, int row) const;
    // The first frame of a winning line: sound, texts, line, label, cells.
    void show_line();
    void hide_line() const;
    // Every slot in use dimmed (face and back), or back to its plain look.
    void dim_all() const;
    void plain_all() const;
};
