#include "games/t13/t13_main.h"

#include "framework/pub_freeboard.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/t13/t13_cbox.h"
#include "games/t13/t13_shows.h"
#include "session/pub_static.h"

namespace {

games::FrameParams t13_params() {
    games::FrameParams p = games::second_series_t13_frame();
    // The hat event keeps its switch and the panel through the magic hand.
    p.event_end_keeps_panel = true;
    // The result board 120 frames into the end of free spins, the change out
    // of their look on the frame after it has gone.
    p.free_result_board_delay = 120;
    p.free_end_delay = 120;
    // The reveal of state 17 on the frame's steps.
    p.mystery_reveal = true;
    return p;
}

// The reveal's frames: its effect, the change, its end, and its sound.
constexpr games::MysteryChangeFrames kChange{30, 40, 90, T13SND::EV_SYMBOL_CHANGE_SND};
constexpr games::MysteryChangeFrames kFreeChange{60, 70, 120, T13SND::EV_SYMBOL_CHANGE_SND};

}  // namespace

t13_main::t13_main() : GameMain(t13_params()) {}

void t13_main::ClearEvent() {
    if (auto ev = sibling<t13_event1>()) ev->SetEvent();
}

void t13_main::OnReelLanding(int i) {
    const CBOX_STR& c = cbox().cbox;
    if (!c.event2sw) return;
    if (i == 0)
        if (auto ev = sibling<t13_event1>()) ev->FreeMagicHandSet();
    // A landed mystery symbol flashes while the magic hand comes.
    bool mystery = false;
    for (int r = 0; r < rows(i); ++r) mystery = mystery || cbox().GetSymbolAttrKind(i, r, 1) == games::R_QB;
    if (!mystery) return;
    const int slots = G_DEF->view_symbolsu[size_t(i)];
    for (int j = 0; j < slots; ++j) {
        const int row = reels().GetSymbolDimLoc(i, j, slots);
        if (row < 0 || row >= rows(i)) continue;
        if (reels().GetSymbolKind(i, j) == games::R_QB) reels().SetSymbolAnimation(i, j, ANI_KIND::WILD_WIN);
    }
    snd().Play(T13SND::EV_3STOP_SND);
}

int t13_main::AllStopNext() {
    const CBOX_STR& c = cbox().cbox;
    if (c.event2sw) {
        ClearEvent();
        return GSEQ::REEL_WILD_EVENT;
    }
    return c.changeevsw ? GSEQ::REEL_CHANGE_EVENT : GSEQ::REEL_STOP;
}

bool t13_main::WildEventStep() {
    auto ev = sibling<t13_event1>();
    CBOX_STR& c = cbox().cbox;
    if (c.event2sw) {
        // The magic hand, then the reveal.
        if (!ev->FreeSpinEvent()) return false;
        StopButton(false);
        event_end_ = c.changeevsw ? GSEQ::REEL_CHANGE_EVENT : GSEQ::REEL_STOP;
        c.event2sw = false;
        return true;
    }
    // The hat event after the result.
    if (!ev->Event01()) return false;
    StopButton(false);
    if (c.freespin) {
        G_DEF->BGACTF->BackFadeSet(true, 1);
        Message(4);
        PB_DEF->PB_FREE_BOARDF->FreeBoardSet(1, pub_static::freestr.view_su, 0, c.freesu, ev->EventStr.ev_text_value,
                                             10, 15);
        snd().Play(P_SND::FREE_WAIT_BGM);
        event_end_ = GSEQ::REEL_FREESPIN_WIN;
        c.event1sw = false;
        NoteFreeAwarded(pub_static::freestr.su);
        RecordSpin();
    } else {
        // The result runs again for what the show paid.
        event_end_ = GSEQ::REEL_STOP;
        c.event1sw = false;
        NoteShowWin(pub_static::playstr.jumsu);
    }
    return true;
}

int t13_main::ResultEndState() {
    CBOX_STR& c = cbox().cbox;
    if (!c.event1sw) return -1;
    ClearEvent();
    StopButton(false);
    return GSEQ::REEL_WILD_EVENT;
}

bool t13_main::ReelSymbolChangeEvent() {
    if (!GameMain::ReelSymbolChangeEvent(pub_static::playstr.freespinsw ? kFreeChange : kChange)) return false;
    if (auto ev = sibling<t13_event1>()) ev->EventObjectStatusOff();
    return true;
}

void t13_main::OnMysteryCell(int i, int row) {
    if (auto ev = sibling<t13_event1>()) ev->ChangeEffectSet(i, row);
}

void t13_main::BuildShowSteps(std::vector<std::string>& left_out) {
    // The hat event after the result.
    if (cbox().cbox.event1sw) left_out.emplace_back("show_win");
}
