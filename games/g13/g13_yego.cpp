/*
 * Steps the preview once a frame while its switch is on: flash and dim, then the event's show if
 * the builder chose one, then a second flash and the end. The builder's event kind picks the path,
 * a teaser jumping from READY straight to FINISH. The show itself belongs to the event object,
 * which START sets up once and EVENT_START then polls until it returns true.
 */
#include "games/g13/g13_yego.h"

#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "games/g13/g13_bgact.h"
#include "games/g13/g13_def.h"
#include "games/g13/g13_event1.h"

namespace {

constexpr engine::Rgba kDim{0.2f, 0.2f, 0.2f, 1};
constexpr engine::Rgba kFlash{0, 1, 1, 1};

}  // namespace

void g13_yego::BeginScript() {
    GamePreview::BeginScript();
    yego_center_ptc = games::shows::comp<engine::ParticleSystem>("EVENT3D/yego_center_ptc");
}

void g13_yego::StartSet() { YegoStr.start(YEVO_SEQ::READY); }

void g13_yego::FrameUpdate() {
    if (YegoStr.act_sw) Action();
}

bool g13_yego::with_event() const { return G_DEF->CBOXF->cbox.event1kind != 0; }
g13_event1* g13_yego::event() const { return sibling<g13_event1>().get(); }

void g13_yego::flash() const { PB_DEF->PB_CAM->FadeSet(true, 1, kFlash, 0.02f); }

void g13_yego::Action() {
    YEGOSTR& y = YegoStr;
    // Read before it is raised, so f is 0 on a step's first frame and 119 on its 120th.
    const int f = y.dly++;
    switch (y.seq) {
    case YEVO_SEQ::READY:
        if (f == 0) {
            play(G13SND::YEGO_START_SND);
            flash();
            if (auto bg = sibling<g13_bgact>()) bg->BgSetSkyboxExposure(0.3f);
            TintSlots(kDim);
        } else if (f == 119) {
            if (!with_event()) {
                y.next(YEVO_SEQ::FINISH);
                break;
            }
            play(G13SND::YEGO_SUCCESS_SND);
            play(G13SND::YEGO_START_SND);
            PB_DEF->PB_CAM->ShakeCameraSet(2, true, 0.4f, 15);
            PB_DEF->PB_CAM->ShakeCameraSet(1, true, 0.4f, 15);
            games::shows::play(yego_center_ptc);
        } else if (f >= 179) {
            y.next(YEVO_SEQ::START);
        }
        break;
    case YEVO_SEQ::START:
        if (!with_event() || !event()) {
            y.next(YEVO_SEQ::FINISH);
            break;
        }
        event()->EventStartSet();
        y.next(YEVO_SEQ::EVENT_START);
        break;
    case YEVO_SEQ::EVENT_START:
        // A missing event object counts as finished; otherwise the preview would stay in this step
        // and keep holding the reels.
        if (!event() || event()->EventAction()) y.next(YEVO_SEQ::FINISH);
        break;
    case YEVO_SEQ::FINISH:
        if (f < 60) break;
        play(with_event() ? G13SND::YEGO_START_SND : G13SND::YEGO_FAIL_SND);
        flash();
        if (auto bg = sibling<g13_bgact>()) bg->BgSetSkyboxExposure(1);
        EndPreview(y, YEVO_SEQ::END);
        break;
    default: break;
    }
}
