/*
 * Connects t17's event shows and its free-spin reveal to the shared game frame. On an event spin
 * OnEventStopped restarts the show, and WildEventStep then steps it until it has written the win,
 * which is noted as a difference. In free spins the landing hook puts boxes on the mystery
 * symbols, and ReelSymbolChangeEvent later turns them into changedsymbol. That reveal and the
 * event's free box both count with playstr.dly, so their frame numbers must agree.
 */
#include "games/t17/t17_main.h"

#include <algorithm>

#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/common/mystery_symbols.h"
#include "games/t17/t17_cbox.h"
#include "games/t17/t17_shows.h"
#include "session/pub_static.h"

t17_main::t17_main() : GameMain(games::second_series_t17_frame()) {}

t17_event1& t17_main::event() const { return *sibling<t17_event1>(); }
t17_cbox& t17_main::builder() const { return *sibling<t17_cbox>(); }

// The builder scores these symbols as wilds, so they must spin past as wilds too.
void t17_main::SpinFace(int i, int& kind, int& frame) {
    if (i == 0 && kind == games::R_QB && pub_static::playstr.freespinsw) {
        kind = games::R_0W;
        frame = 0;
    }
}

void t17_main::OnReelLanding(int i) {
    // The mystery symbols of a landing reel light up, in free spins and when
    // reel 0 is full of them; in free spins each gets its box.
    const bool free = pub_static::playstr.freespinsw;
    const games::GameBuilder& b = cbox();
    if (!free && !games::reel_full_of(b.reeldim, b.tables(), 0, games::R_QB)) return;
    bool any = false;
    // Reads reelattr, which keeps the mystery symbols after the free-spin overlay has replaced
    // them in reeldim.
    for (int r = 0; r < rows(i); ++r) any = any || b.reelattr[i][r] == games::R_QB;
    if (!any) return;
    games::for_each_shown(reels(), *G_DEF, i, games::R_QB, [&](int, int j, int row) {
        reels().SetSymbolAnimation(i, j, 2);
        if (free) event().FreeSetSymbolBox(i, row, true);
    });
    snd().Play(T17SND::EV_COIN_STOP_SND);
}

int t17_main::AllStopNext() {
    const int next = GameMain::AllStopNext();
    // The last reveal left the face frame at its end, so the next one has to start again from 1.
    if (next == GSEQ::REEL_CHANGE_EVENT) change_flame_cnt = 1;
    return next;
}

void t17_main::OnEventStopped() {
    event().StartShow();
    StopButton(false);
}

bool t17_main::WildEventStep() {
    if (!cbox().cbox.event1sw) return true;
    auto& ps = pub_static::playstr;
    // Taken before the step that may pay: if jumsu goes from 0 to 1000, the noted win is 1000.
    const int before = ps.jumsu;
    if (!event().EventAction()) return false;
    // The show pays the spin's win by itself on its last frame.
    NoteShowWin(ps.jumsu - before);
    if (cbox().cbox.event1kind == T17EVENT::COIN) {
        const CoinValues& v = event().EventStr.ev1_jum;
        cbox().record.facts["coin_values"] =
            games::window_cells(cbox().tables(), [&](int i, int j) { return v[size_t(i)][size_t(j)]; });
    }
    return true;
}

void t17_main::OnFreeSpinLook(bool start) {
    event().SetFreeSpinFlame(start);
    event().EventFreeBoxSet(start);
}

bool t17_main::ReelSymbolChangeEvent() {
    auto& ps = pub_static::playstr;
    const int d = ++ps.dly;
    t17_event1& ev = event();
    // The box flies onto its cell (on until it is there, however long the
    // flight takes), then home from kBoxHome; the reveal ends with it home.
    if (d < kBoxHome) ev.FreeEventSetbox(true);
    if (d < kBoxOut) return false;
    // Seven advances from frame 90 to frame 120 take the face from 1 to 8, which it reaches just
    // as kChange starts the change effect.
    if (d >= kFacesFrom && d % 5 == 0) change_flame_cnt = std::min(8, change_flame_cnt + 1);
    const int symbol = cbox().cbox.changedsymbol;
    bool changed = false;
    games::for_each_shown(reels(), *G_DEF, games::R_QB, [&](int i, int j, int row) {
        if (d >= kFacesFrom) reels().SymbolKindSet_IN_Spin(i, j, games::R_QB, change_flame_cnt);
        if (d == kChange) {
            ev.ChangeEffectSet(i, row);
            reels().SetSymbolAnimation(i, j, 3);
            ev.FreeSetSymbolBox(i, row, false);
            changed = true;
        }
        if (d == kReveal) {
            reels().SymbolKindSet(i, j, symbol, 0);
            cbox().SetSymbolAttrKind(i, row, symbol);
        }
    });
    if (changed) snd().Play(T17SND::EV_SYMBOL_CHANGE_SND);
    if (d < kBoxHome) return false;
    if (!ev.FreeEventSetbox(false)) return false;
    ps.dly = 0;
    return true;
}

void t17_main::BuildShowSteps(std::vector<std::string>& left_out) {
    if (cbox().cbox.event1sw) left_out.emplace_back("show_win");
}
