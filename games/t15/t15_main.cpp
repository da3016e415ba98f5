/*
 * Fits the shared main class to t15 through its frame parameters and a few overrides. When the
 * reels have stopped, OnEventStopped prepares the event object, and WildEventStep then drives its
 * show frame by frame until it returns true. Free spins go to the big wilds' show, other spins to
 * the show of the drawn event.
 */
#include "games/t15/t15_main.h"

#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/t15/t15_shows.h"
#include "session/pub_static.h"

namespace {

games::FrameParams t15_params() {
    games::FrameParams p = games::second_series_t14_frame();
    p.test_mode_screen = true;
    // Every free spin shows its big wilds in the event state.
    p.free_spin_event_state = true;
    p.mystery_keeps_label = true;
    p.free_spin_tables = games::free_spin_tables("t15");
    return p;
}

bool free_spins() { return pub_static::playstr.freespinsw; }

}  // namespace

t15_main::t15_main() : GameMain(t15_params()) {}

t15_event1* t15_main::event() const { return sibling<t15_event1>().get(); }

void t15_main::SpinFace(int i, int& kind, int& frame) {
    if (i == 0 && kind == games::R_QB && free_spins()) {
        kind = games::R_0W;
        frame = 0;
    }
}

void t15_main::OnReelLanding(int i) {
    const games::GameBuilder& b = cbox();
    bool all_balls = true;
    for (int r = 0; r < rows(0); ++r) all_balls = all_balls && b.reelattr[0][r] == games::R_QB;
    // Outside free spins a ball on a later reel counts only if reel 0 is full of them: with two
    // balls on reel 0, no reel plays the clip.
    if (!free_spins() && !all_balls) return;
    bool landed = false;
    for (int r = 0; r < rows(i); ++r) landed = landed || b.reelattr[i][r] == games::R_QB;
    if (!landed) return;
    const int slots = G_DEF->view_symbolsu[size_t(i)];
    for (int j = 0; j < slots; ++j) {
        const int row = reels().GetSymbolDimLoc(i, j, slots);
        if (row >= 0 && row < rows(i) && reels().GetSymbolKind(i, j) == games::R_QB)
            reels().SetSymbolAnimation(i, j, ANI_KIND::WILD_WIN);
    }
    snd().Play(T15SND::EV1_BALL_STOP_SND);
}

void t15_main::OnEventStopped() {
    if (t15_event1* ev = event()) ev->SetEvent();
}

bool t15_main::WildEventStep() {
    t15_event1* ev = event();
    if (!ev) return true;
    if (free_spins()) return ev->FreeSpinEvent();
    const CBOX_STR& c = cbox().cbox;
    if (!c.event1sw) return true;
    // The ball values are the show's own pay.
    const int paid = c.event1kind == T15EVENT::BALL_VALUES ? c.bonusjum * pub_static::playstr.gamelevel : 0;
    // The amount is taken before this call because Event01End sets bonusjum to 0 on the very frame
    // that returns true; read afterwards, the noted win would be 0.
    if (!ev->EventAction()) return false;
    NoteShowWin(paid);
    return true;
}

void t15_main::BuildShowSteps(std::vector<std::string>& left_out) {
    const CBOX_STR& c = cbox().cbox;
    if (!free_spins() && c.event1sw && c.event1kind == T15EVENT::BALL_VALUES) left_out.emplace_back("show_win");
}
