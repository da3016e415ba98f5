/*
 * Steps the preview as a state machine: while act_sw is set, FrameUpdate runs Action once a frame,
 * then glides the reel frame toward the target the states have set. BeginScript must come first,
 * because it looks up the scene objects and keeps the rest position that later targets are built
 * from. A teaser goes from READY straight to FINISH, an event passes through the states between,
 * and both leave through finish, which lets the reels go.
 */
#include "games/g10/g10_yego.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "framework/p_def.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/g10/g10_bgact.h"
#include "games/g10/g10_cbox.h"
#include "games/g10/g10_def.h"
#include "games/g10/g10_event1.h"
#include "session/pub_static.h"

void g10_yego::BeginScript() {
    ModulePart::BeginScript();
    if (engine::Ref<engine::GameObject> m = engine::find("MainFunc")) REELFRAME = m->find("REELFRAME");
    games::shows::local_position(REELFRAME, YegoStr.mainreel_org_pos);
    // The target starts at the rest position, so the glide that runs every frame has nothing to
    // move before a preview.
    YegoStr.mainreel_target_pos = YegoStr.mainreel_org_pos;
    yego_chest_ani = games::shows::comp<engine::Animation>("YEGO_CHEST");
    if (engine::Ref<engine::GameObject> key = engine::find("YEGO_KEY")) {
        yego_key_ani = key->get<engine::Animation>();
        games::shows::show(key->find("yego_Key_obj"), false);
    }
    yego_key_open_ptc = games::shows::comp<engine::ParticleSystem>("yego_key_open_ptc");
    YegoStr.act_sw = false;
}

void g10_yego::StartSet() {
    YegoStr.start(YEGO_SEQ::READY);
    YegoStr.symbol_color = 1;
}


void g10_yego::FrameUpdate() {
    if (YegoStr.act_sw) Action();
    // Runs outside the act_sw test, so the frame can still complete its way home after the preview
    // has ended.
    MainReelMoveAct();
}

bool g10_yego::MainReelMoveAct() { return games::glide_reel_frame(REELFRAME.get(), YegoStr.mainreel_target_pos); }

void g10_yego::MainReelMoveSet(bool down, float x, float y, float z) {
    YegoStr.mainreel_target_pos = down ? engine::Vec3{x, y, z} : YegoStr.mainreel_org_pos;
}

void g10_yego::tint() {
    const float c = YegoStr.symbol_color;
    TintSlots({c, c, c, 1});
}

// A missing animation counts as ended, so an incomplete scene cannot hold the reels. The bound is
// measured on the current state's frame counter, not from the clip's start.
bool g10_yego::clip_ended(const engine::Ref<engine::Animation>& a, const char* what) const {
    if (!a || !a->is_playing()) return true;
    if (YegoStr.dly < kWaitFrames) return false;
    engine::log_debug(std::string("g10 preview: ") + what + " still plays after " + std::to_string(kWaitFrames) +
                      " frames; going on");
    return true;
}

void g10_yego::Action() {
    YEGOSTR& y = YegoStr;
    const bool free = pub_static::playstr.freespinsw;
    const int kind = G_DEF->CBOXF->cbox.yegonum;
    // Counted before the switch, so a state sees 1 on its first frame; the one-time actions below
    // rely on that.
    ++y.dly;
    switch (y.seq) {
    case YEGO_SEQ::READY:
        if (y.dly == 1) {
            y.mainreel_target_pos = y.mainreel_org_pos;
            play(G10SND::EV_KEY_RUSH_SND);
            games::shows::clip(yego_key_ani, kind == g10_cbox::TEASER ? "g10_key_fail_ani" : "g10_key_success_ani");
            // The clip's end is first asked for on frame 2, after the clip has been started here.
            // Meanwhile the grey falls from 1 by 0.05 a frame and meets 0.3 after about 14 frames.
            y.symbol_color = 1;
        } else if (clip_ended(yego_key_ani, "the key")) {
            if (kind == g10_cbox::TEASER) {
                y.next(YEGO_SEQ::FINISH);
            } else {
                play(G10SND::EV_KEY_UP_SND);
                games::shows::clip(yego_key_ani, "g10_key_go_up_ani");
                y.next(YEGO_SEQ::START);
            }
        }
        if (y.symbol_color > kDim) y.symbol_color = std::max(kDim, y.symbol_color - kColorStep);
        tint();
        break;
    case YEGO_SEQ::START:
        if (y.dly == 60) {
            // In free spins the music and the reel sound are left alone, here and in FINISH alike.
            if (!free) {
                play(G10SND::EV_BGM);
                stop(G10SND::REEL_ROLL_SND);
            }
            G_DEF->as<g10_bgact>()->SetBGMove(1);
            y.mainreel_target_pos = {y.mainreel_org_pos.x, -3, y.mainreel_org_pos.z};
            if (engine::Animation* a = yego_chest_ani.get()) a->stop();
        } else if (y.dly >= 120) {
            PB_DEF->PB_CAM->ShakeCameraSet(1, true, 0.1f, 15);
            PB_DEF->PB_CAM->ShakeCameraSet(2, true, 0.1f, 15);
            games::shows::play(yego_key_open_ptc);
            if (engine::Animation* a = yego_chest_ani.get()) {
                a->set_enabled(true);
                a->cross_fade("g10_chest_open_ani", 0.25f);
            }
            play(G10SND::EV_CHEST_OPEN_SND);
            play(G10SND::EV_SYMBOL_OPEN_SND);
            y.next(YEGO_SEQ::ACT);
        }
        break;
    case YEGO_SEQ::ACT:
        // The minimum of 61 frames keeps the show from starting early when the chest has no clip
        // to wait for.
        if (y.dly >= 61 && clip_ended(yego_chest_ani, "the chest's opening")) {
            y.next(YEGO_SEQ::EVENT_START);
            G_DEF->EV1F->SetEvent();
        }
        break;
    case YEGO_SEQ::EVENT_START:
        if (!G_DEF->EV1F->GetEventStatus()) {
            y.next(YEGO_SEQ::EXTRA_WIN);
        } else if (y.dly >= kWaitFrames) {
            engine::log_debug("g10 preview: the event's show still runs after " + std::to_string(kWaitFrames) +
                              " frames; going on");
            y.next(YEGO_SEQ::EXTRA_WIN);
        }
        break;
    case YEGO_SEQ::EXTRA_WIN:
        if (y.dly >= 31) {
            if (engine::Animation* a = yego_chest_ani.get()) {
                a->set_enabled(true);
                a->cross_fade("g10_chest_close_ani", 0.25f);
            }
            y.next(YEGO_SEQ::FINISH);
        }
        break;
    case YEGO_SEQ::FINISH:
        if (y.dly == 1) {
            y.mainreel_target_pos = y.mainreel_org_pos;
            if (!free) {
                stop(G10SND::EV_BGM);
                play(G10SND::REEL_ROLL_SND);
            }
        }
        if (y.dly >= 30) {
            // Tested before the brightening step, so the window has been tinted at full brightness
            // before the reels are released. From 0.3 that takes about 14 steps, counted from
            // frame 30.
            if (clip_ended(yego_chest_ani, "the chest's closing") && y.symbol_color >= 1.0f) {
                finish();
                break;
            }
            if (y.symbol_color < 1.0f) y.symbol_color = std::min(1.0f, y.symbol_color + kColorStep);
            tint();
        }
        break;
    default: finish(); break;
    }
}

// Clearing act_sw stops Action from the next frame on. The switch's default also leads here, so a
// state without a case still frees the reels.
void g10_yego::finish() {
    YegoStr.next(YEGO_SEQ::END);
    YegoStr.act_sw = false;
    ReleaseReels(10);
    YegoStr.symbol_color = 1;
    G_DEF->as<g10_bgact>()->SetBGMove(2);
}
