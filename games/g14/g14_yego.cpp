/*
 * Runs the preview as a frame-counted sequence. StartSet arms it, FrameUpdate then calls Action
 * once a frame while act_sw is set, and the last step clears that flag and lets the reels go. The
 * potion itself is handed to the event class halfway through.
 */
#include "games/g14/g14_yego.h"

#include "framework/pub_bonus_efx.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "games/g14/g14_bgact.h"
#include "games/g14/g14_cbox.h"
#include "games/g14/g14_def.h"
#include "games/g14/g14_event1.h"

g14_bgact* g14_yego::bg() const { return sibling<g14_bgact>().get(); }
g14_event1* g14_yego::event() const { return sibling<g14_event1>().get(); }

void g14_yego::StartSet() { YegoStr.start(YEVO_SEQ::READY); }

void g14_yego::FrameUpdate() {
    if (YegoStr.act_sw) Action();
}

void g14_yego::Action() {
    YEGOSTR& y = YegoStr;
    ++y.dly;
    switch (y.seq) {
    case YEVO_SEQ::READY:
        if (y.dly == 1) {
            PB_DEF->PB_SNDF->Play(G14SND::EV_START_SND);
            PB_DEF->PB_CAM->FadeSet(true, 1, {0, 1, 0, 1}, 0.02f);
        }
        if (y.dly == 30) {
            PB_DEF->PB_BNS_EFXF->Free2SymbolEffectSet(true, 0, 2);
            PB_DEF->PB_SNDF->Play(P_SND::BONUS_SPIN1_SND);
        }
        // Frame 60 ends READY. START, ACT and EVENT_START then take one frame each, so FINISH runs
        // on frame 64.
        if (y.dly == 60) {
            if (g14_bgact* b = bg()) b->BgEventStatSet(true);
            if (g14_event1* e = event()) {
                e->EventProbComeSet();
                // The outcome is set while the reels are still held, so it is known before reel 0
                // can land.
                e->EventProbSwSet(G_DEF->CBOXF->cbox.yegonum > g14_cbox::POTION_MISS);
            }
            y.next(YEVO_SEQ::START);
        }
        break;
    case YEVO_SEQ::START: y.next(YEVO_SEQ::ACT); break;
    case YEVO_SEQ::ACT: y.next(YEVO_SEQ::EVENT_START); break;
    case YEVO_SEQ::EVENT_START: y.next(YEVO_SEQ::FINISH); break;
    case YEVO_SEQ::FINISH:
        y.next(YEVO_SEQ::END);
        y.act_sw = false;
        ReleaseReels(10, 60);
        break;
    default: y.act_sw = false; break;
    }
}
