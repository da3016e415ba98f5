/*
 * Steps the door's animation through its states, one Action per FrameUpdate while act_sw is on.
 * StartSet begins at READY, which brings the door in and leaves it idle in START; START has no
 * limit of its own and holds until DoorGone sets CLOSE. CLOSE leads to END, whose count clears
 * act_sw, the flag GetYegoSw gives to callers waiting for the door.
 */
#include "games/g17/g17_yego.h"

#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/g17/g17_def.h"

void g17_yego::BeginScript() {
    GamePreview::BeginScript();
    ev_first_door_ani = games::shows::comp<engine::Animation>("REELFRAME/ev_first_door");
    ev_first_door_open_ptc = games::shows::comp<engine::ParticleSystem>("EVENT3D/ev_first_door_open_ptc");
    games::shows::show(ev_first_door_ani, false);
}

void g17_yego::StartSet() {
    YegoStr.start(YEVO_SEQ::READY);
    clip_wait_ = 0;
}

void g17_yego::FrameUpdate() {
    if (YegoStr.act_sw) Action();
}

// Counts a frame only while the clip still plays: with a bound of N, the first N - 1 such calls
// return false and the Nth logs and returns true. The name serves the log line alone.
bool g17_yego::clip_over(const char* clip) {
    if (games::shows::clip_over(ev_first_door_ani)) return true;
    if (++clip_wait_ < games::shows::kWaitBound) return false;
    engine::log_debug(std::string("g17 door: \"") + clip + "\" still on after " + std::to_string(games::shows::kWaitBound) +
                      " frames; the door goes on");
    return true;
}

// Starts the clip and sets the state; the steps of CLOSE need act_sw still on. The new wait gets
// its own full bound.
void g17_yego::DoorGone() {
    games::shows::clip(ev_first_door_ani, "g17_ev_first_door_gone");
    YegoStr.seq = YEVO_SEQ::CLOSE;
    clip_wait_ = 0;
}

void g17_yego::Action() {
    YEGOSTR& y = YegoStr;
    switch (y.seq) {
    case YEVO_SEQ::READY:
        ++y.dly;
        if (y.dly == 10) games::shows::clip(ev_first_door_ani, "g17_ev_first_door_come");
        if (y.dly == 30) {
            PB_DEF->PB_SNDF->Play(G17SND::EV_COVER_COME_SND);
            PB_DEF->PB_CAM->ShakeCameraSet(1, true, 0.2f, 20);
            PB_DEF->PB_CAM->ShakeCameraSet(2, true, 0.1f, 20);
        }
        // Before frame 10 the clip hasn't been started, so asking whether it is over would end the
        // step early.
        if (y.dly >= 10 && clip_over("g17_ev_first_door_come")) {
            // The ended clip may have switched the component off, so it is enabled before the
            // fade.
            if (engine::Animation* a = ev_first_door_ani.get()) {
                a->set_enabled(true);
                a->cross_fade("g17_ev_first_door_idle", 0.5f);
            }
            y.next(YEVO_SEQ::START);
        }
        break;
    case YEVO_SEQ::START: break;
    case YEVO_SEQ::CLOSE:
        ++y.dly;
        if (y.dly == 40) {
            PB_DEF->PB_SNDF->Play(G17SND::EV_COVER_OUT_SND);
            PB_DEF->PB_CAM->ShakeCameraSet(1, true, 0.2f, 20);
            PB_DEF->PB_CAM->ShakeCameraSet(2, true, 0.1f, 20);
            games::shows::play(ev_first_door_open_ptc);
            PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
            const int slots = G_DEF->view_symbolsu[0];
            for (int j = 0; j < slots; ++j) {
                const int row = sym.GetSymbolDimLoc(0, j, slots);
                if (row >= 0 && row < G_DEF->symbol_su[0]) sym.SetSymbolAnimation(0, j, ANI_KIND::WIN);
            }
        }
        if (clip_over("g17_ev_first_door_gone")) {
            games::shows::show(ev_first_door_ani, false);
            y.next(YEVO_SEQ::END);
        }
        break;
    default:
        if (++y.dly >= 60) {
            y.dly = 0;
            y.act_sw = false;
        }
    }
}
