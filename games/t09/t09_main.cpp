#include "games/t09/t09_main.h"

#include "games/t09/t09_shows.h"
#include "session/pub_static.h"

namespace {

games::FrameParams t09_params() {
    games::FrameParams p = games::second_series_t07_frame();
    p.free_spins = {7, 10, 15};
    p.spin_alpha = 0.5f;
    p.anticipation_reads_drawn = true;
    p.landing_marks_read_drawn = true;
    // State 14 is the module's own (WildEventStep below).
    p.event_show_in_wild_state = false;
    // The expanded reels are drawn as their four numbered pieces.
    p.redraw_marked_cells = games::FrameParams::MarkedRedraw{.row_frame_kind = T09EVENT::EXPANDING_WILD, .frame = 0};
    p.extra_win_by_show = true;
    return p;
}

bool free_spins() { return pub_static::playstr.freespinsw; }

}  // namespace

t09_main::t09_main() : GameMain(t09_params()) {}

t09_event1& t09_main::event() const { return *G_DEF->as<t09_event1>(); }
t09_yego& t09_main::preview() const { return *G_DEF->as<t09_yego>(); }

bool t09_main::paired_reels() const {
    const CBOX_STR& c = cbox().cbox;
    return c.event1sw && c.event1kind == T09EVENT::PAIRED_REELS;
}

void t09_main::SpinStartCheck2FreeSymbol() {
    // A paired-reel spin holds no reel for its bonus symbols and marks none.
    if (!paired_reels()) GameMain::SpinStartCheck2FreeSymbol();
}

bool t09_main::QuietLanding(int i) const { return i >= 2 && paired_reels(); }

int t09_main::AllStopNext() {
    const CBOX_STR& c = cbox().cbox;
    const bool expanded = free_spins() && c.event1kind == T09EVENT::EXPANDING_WILD;
    return c.event1sw || expanded ? GSEQ::REEL_WILD_EVENT : GSEQ::REEL_STOP;
}

void t09_main::OnEventStopped() {
    if (cbox().cbox.event1kind == T09EVENT::EXPANDING_WILD) event().SetEvent();
}

bool t09_main::WildEventStep() {
    CBOX_STR& c = cbox().cbox;
    if (free_spins()) return event().EventFreeSpin();
    if (c.event1kind == T09EVENT::EXPANDING_WILD) return event().EventAction();
    // The preview plays the other shows; they end by letting yegonum go.
    if (c.yegonum != 0) return false;
    c.event1kind = -1;
    return true;
}

void t09_main::OnFreeSpinLook(bool start) {
    preview().SetFramePos(start);
    event().SetFreeSpinEvent(start);
}
