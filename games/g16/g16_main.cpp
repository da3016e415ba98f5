/*
 * Hangs the event's show on the frame's hooks. The spin start or reel 0's landing lights that
 * reel, according to the event's kind. OnEventStopped then starts the show, and WildEventStep
 * steps it by passing on EventAction's result.
 */
#include "games/g16/g16_main.h"

#include "framework/pub_symbol_spin.h"
#include "games/g16/g16_cbox.h"
#include "games/g16/g16_def.h"
#include "games/g16/g16_event1.h"
#include "session/enums.h"

g16_main::g16_main() : GameMain(games::first_series_g14_frame()) {}

g16_event1& g16_main::event() const { return *G_DEF->as<g16_event1>(); }

int g16_main::AnticipationFace(int i, int r) const {
    return cbox().GetSymbolAttrKind(i, r, cbox().cbox.event1sw ? 1 : 0);
}

void g16_main::OnSpinStart() {
    const CBOX_STR& c = cbox().cbox;
    // A plain spin, or one with the other kind, leaves the door open and the reel unlit.
    if (!c.event1sw || c.event1kind != g16_cbox::DOOR) return;
    event().SetFirstReelPtc();
    event().Event1FirstReelOpenClose(true);
}

void g16_main::OnReelLanding(int i) {
    const CBOX_STR& c = cbox().cbox;
    if (i != 0 || !c.event1sw || c.event1kind != g16_cbox::COWS) return;
    event().SetFirstReelPtc();
    for (int j = 0; j < G_DEF->view_symbolsu[0]; ++j) reels().SetSymbolAnimation(0, j, ANI_KIND::SYM_EV_STOP);
}

void g16_main::OnEventStopped() {
    const int kind = cbox().cbox.event1kind;
    if (kind == g16_cbox::DOOR || kind == g16_cbox::COWS) {
        event().SetEventStart();
        StopButton(false);
    }
}

bool g16_main::WildEventStep() { return event().EventAction(); }
