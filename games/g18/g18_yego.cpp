/*
 * Runs the preview as a sequence counted in frames, one Action() call per frame while act_sw is
 * on. StartSet() begins it, READY dims the slots and opens the event, and FINISH lights them again
 * and hands over to EndPreview(). Only the cylinder event goes through START, where it waits for
 * the event object to report that its spin is over.
 */
#include "games/g18/g18_yego.h"

#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "games/g18/g18_cbox.h"
#include "games/g18/g18_def.h"
#include "games/g18/g18_event1.h"

namespace {

constexpr engine::Rgba kDim{0.2f, 0.2f, 0.2f, 1};
constexpr engine::Rgba kFlash{0, 1, 1, 1};

}  // namespace

void g18_yego::BeginScript() {
    GamePreview::BeginScript();
    reel_up_spin_ptc = games::shows::comp<engine::ParticleSystem>("reel_up_spin_ptc");
}

void g18_yego::StartSet() { YegoStr.start(YEVO_SEQ::READY); }

void g18_yego::FrameUpdate() {
    if (YegoStr.act_sw) Action();
}

void g18_yego::PlayReelUpPtc() { games::shows::play(reel_up_spin_ptc); }

int g18_yego::kind() const {
    const CBOX_STR& c = G_DEF->CBOXF->cbox;
    return c.event1sw ? c.event1kind : 0;
}
g18_event1* g18_yego::event() const { return sibling<g18_event1>().get(); }

void g18_yego::Action() {
    YEGOSTR& y = YegoStr;
    g18_event1* ev = event();
    ++y.dly;
    switch (y.seq) {
    case YEVO_SEQ::READY:
        if (y.dly < 60) break;
        // The opening effects belong to frame 60 alone, while the switch below runs on every frame
        // from 60 on.
        if (y.dly == 60) {
            play(G18SND::EV_START_SND);
            shake({kBgCam, kMainCam}, 0.2f, 15);
            PlayReelUpPtc();
            TintSlots(kDim);
        }
        switch (kind()) {
        case g18_cbox::EVENT_KIND::CYLINDERS:
            // Called with 0 on each READY frame from 60 on; START passes its own frame count
            // instead.
            if (ev) ev->Event2ReelSpin(0);
            if (y.dly == 120 && ev) {
                ev->Event2StartSet();
                ev->Event2Reel3Ani("g18_ev_3reel_come");
            } else if (y.dly == 190) {
                if (ev) ev->Event2LayDownUp();
                shake({kBgCam, kMainCam}, 0.2f, 15);
            } else if (y.dly >= 240) {
                y.next(YEVO_SEQ::START);
            }
            break;
        case g18_cbox::EVENT_KIND::WILD_REELS:
            if (y.dly == 120 && ev) {
                ev->Event1StartSet();
                ev->Event1SoloBakerAni("g18_baker_solo_come");
            } else if (y.dly == 150) {
                play(G18SND::EV_OBJECT_JUMP_SND);
            } else if (y.dly >= 180) {
                if (ev) ev->Event1SoloBakerAni("g18_baker_solo_idle");
                y.next(YEVO_SEQ::FINISH);
            }
            break;
        // With no event to open, the teaser leaves READY on frame 60 itself, right after the
        // dimming.
        default: y.next(YEVO_SEQ::FINISH); break;
        }
        break;
    case YEVO_SEQ::START:
        // A missing event object counts as a finished spin, so the preview cannot hang here.
        if (!ev || ev->Event2ReelSpin(y.dly)) y.next(YEVO_SEQ::FINISH);
        break;
    case YEVO_SEQ::FINISH:
        if (y.dly < 61) break;
        if (kind() == g18_cbox::EVENT_KIND::CYLINDERS && ev) ev->Event2Reel3Ani("g18_ev_3reel_back");
        play(G18SND::EV_START_SND);
        PB_DEF->PB_CAM->FadeSet(true, 1, kFlash, 0.02f);
        EndPreview(y, YEVO_SEQ::END);
        break;
    default: y.act_sw = false; break;
    }
}
