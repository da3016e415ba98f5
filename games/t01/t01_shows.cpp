/*
 * Plays the wolf's event within the preview, before the reels are released. t01_yego leads: its
 * two targets close in, and a miss goes straight to the end, while a hit brings the wolf, arms the
 * event with SetEvent() and calls EventAction() every frame until it returns true. The event works
 * through the builder's wild_str, where stat marks a cell still to be changed. The wolf's clips
 * call back through t01_ani_func to throw or fire, and a frame count steps in when no call comes.
 * The background class runs independently of all this.
 */
#include "games/t01/t01_shows.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "engine/random.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pub_bonus_efx.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "games/common/show_helpers.h"
#include "session/pub_static.h"

namespace {

using games::REEL_COUNT;
using games::shows::arrived;
using games::shows::comp;
using games::shows::dt;
using games::shows::from_to;
using games::shows::show;
using games::shows::turn_z;

// The sound slot of the reels' music: the free-spin music in free spins.
int reel_music() { return pub_static::playstr.freespinsw ? T01SND::FREESPIN_BGM : T01SND::REEL_ROLL_SND; }

}  // namespace

// ---------------------------------------------------------------- event ----

games::GameBuilder& t01_event1::builder() const { return *G_DEF->CBOXF; }

// The places of the dynamite and the bullet are read here, before any throw or shot has moved
// them, because every later flight starts from them. Reset() comes last since it hides the cells
// that the grids have just bound.
void t01_event1::BeginScript() {
    GameEvent::BeginScript();
    using games::shows::bind_grid;
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}", EV_SYMBOL_ANI);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}/ev_symbol_spt", ev_symbol_spt);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}/ev_box_spt", ev_box_spt);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}/ev_mark_spt", ev_mark_spt);
    show(ev_mark_spt, false);
    bind_grid("EV_EFX_0{reel}/ev_symbol{row}_efx_ptc", ev_effect_ptc);
    bind_grid("EV_EFX_0{reel}/ev_boom{row}_efx_ptc", ev_boom_ptc);
    EV_WOLF_ANI = comp<engine::Animation>("EVENT1_/EV_WOLF_ANI");
    ev_wolf_spr_ani = comp<engine::Animator>("EVENT1_/EV_WOLF_ANI/ev_wolf_right_spt");
    show(ev_wolf_spr_ani, false);
    ev_dynamite_spt = engine::find("EVENT1_/ev_dynamite_spt");
    EventStr.dyna_org_pos = ev_dynamite_spt->transform().local_position();
    ev_dynamite_spt->set_active(false);
    ev_bullet_ptc = comp<engine::ParticleSystem>("EVENT1_/ev_bullet_ptc");
    EventStr.bullet_org_pos = ev_bullet_ptc->object().transform().local_position();
    Reset();
}

// A cell is hidden by switching its clip player off and scaling it to zero. show_cell() undoes
// both, so the two have to change together. A grid slot with nothing bound is skipped.
void t01_event1::hide_cell(int i, int r) {
    if (engine::Animation* a = EV_SYMBOL_ANI[size_t(i)][size_t(r)].get()) {
        a->set_enabled(false);
        a->object().transform().set_local_scale({0, 0, 0});
    }
}

void t01_event1::Reset() {
    EventStr.dly = 0;
    EventObjectStatusOff();
}

void t01_event1::EventObjectStatusOff() {
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int r = 0; r < kRows; ++r) hide_cell(i, r);
}

// Has to run before the first EventAction() of an event. It also raises first_entry_, which
// Event03() needs because it returns to READY after each shot.
void t01_event1::SetEvent() {
    EventStr.next(EV_SEQ::READY);
    cue_wait_ = 0;
    first_entry_ = true;
}

// Clears cue_wait_ with every change of step, since the counter has two uses: Event01() counts the
// wait for the wolf's throw in it, and the gun events tell from it whether the bullet is still
// flying.
void t01_event1::next(int seq) {
    EventStr.next(seq);
    cue_wait_ = 0;
}

// Advances the event by one frame and returns true on the frame it ends. The kind must not change
// in between, as the three sequences share EventStr and use the same step names for different
// things.
bool t01_event1::EventAction() {
    switch (builder().cbox.event1kind) {
    case T01EVENT::GUN_BOMB:
        return Event03();
    case T01EVENT::GUN:
        return Event02();
    case T01EVENT::DYNAMITE:
        return Event01();
    default:
        return false;
    }
}

void t01_event1::EvWolfAniSet(std::string_view aniname) {
    if (engine::Animation* a = EV_WOLF_ANI.get()) {
        a->set_enabled(true);
        a->play(aniname);
    }
}

bool t01_event1::pending(int i, int r) const { return builder().wild_str[i][r].stat; }

bool t01_event1::any_pending(int first_reel) const {
    for (int i = first_reel; i < REEL_COUNT; ++i)
        for (int r = 0; r < kRows; ++r)
            if (pending(i, r)) return true;
    return false;
}

bool t01_event1::draw_pending(int first_reel) {
    // A cue that comes while nothing is pending fires nothing.
    if (!any_pending(first_reel)) return false;
    // Draws a reel and a row until they meet a pending cell. With first_reel 1 and only (2, 0) and
    // (4, 1) pending, a draw of (3, 2) is dropped and a draw of (4, 1) is kept in idx_i and idx_j.
    // The loop is sure of a cell to find only because the check above covered the same reels.
    for (;;) {
        const int i = from_to(first_reel, REEL_COUNT - 1);
        const int r = from_to(0, kRows - 1);
        if (!pending(i, r)) continue;
        EventStr.idx_i = i;
        EventStr.idx_j = r;
        return true;
    }
}

// Clears the cell's stat at the shot and not at the landing, so no later draw can pick it again.
// The landing step finds the cell through idx_i and idx_j, which must stay unchanged during the
// flight.
void t01_event1::fire_at(int i, int r) {
    const float y = EV_SYMBOL_ANI[size_t(i)][size_t(r)]->object().transform().local_position().y;
    EventStr.target_pos = {ReelX(i), y, -0.01f};
    builder().wild_str[i][r].stat = false;
    ev_bullet_ptc->object().transform().set_local_position(EventStr.bullet_org_pos);
    ev_bullet_ptc->play();
    ev_wolf_spr_ani->set_bool("gun_fire", false);
}

void t01_event1::show_cell(int i, int r, const char* clip) {
    engine::Animation* a = EV_SYMBOL_ANI[size_t(i)][size_t(r)].get();
    a->set_enabled(true);
    a->object().transform().set_local_scale({1, 1, 1});
    a->play(clip);
    // The sprite follows the cell's reelkind in wild_str, so the sequences choose only the clip
    // and never the symbol.
    ev_symbol_spt[size_t(i)][size_t(r)]->sprite = PB_DEF->SymbolSprite(builder().wild_str[i][r].reelkind, 0);
}

void t01_event1::event_shake() {
    PB_DEF->PB_CAM->ShakeCameraSet(1, true, 0.2f, 20);
    PB_DEF->PB_CAM->ShakeCameraSet(2, true, 0.2f, 15);
}

// Returns true on the frame the bullet arrives, with the sound and the shake. Callers stop calling
// it after that by setting cue_wait_ to 1, which keeps both to one per shot.
bool t01_event1::bullet_step() {
    engine::Transform& t = ev_bullet_ptc->object().transform();
    t.set_local_position(engine::move_towards(t.local_position(), EventStr.target_pos, 15.0f * dt()));
    if (!arrived(t.local_position(), EventStr.target_pos)) return false;
    ev_bullet_ptc->stop();
    PB_DEF->PB_SNDF->Play(T01SND::EV_SYMBOL_COME_SND);
    event_shake();
    return true;
}

// Returns false while the dynamite is inactive, that is, until the wolf has thrown it. Arrival is
// judged by the positions in MoveStr, which works out the path, and not by the object's own.
bool t01_event1::dynamite_step() {
    if (!ev_dynamite_spt->active_self()) return false;
    turn_z(*ev_dynamite_spt, 25.0f);
    const engine::Vec3 p = MoveToDesParabola(ev_dynamite_spt->transform().local_position());
    ev_dynamite_spt->transform().set_local_position(p);
    return arrived(MoveStr.start_pos, MoveStr.end_pos);
}

// Calls the same routine that the clip's event would have called, once the wait reaches
// kWolfCueFrames. The wait ends by itself afterwards: a throw makes the dynamite active, and a
// shot moves the sequence to its next step.
void t01_event1::wolf_cue(const char* param, int waited) {
    if (waited < kWolfCueFrames) return;
    // The wolf's clip did not cue in time: the event goes on without it.
    if (std::string_view(param) == "bomb_throw") {
        Event01ThrowBomb();
    } else if (builder().cbox.event1kind == T01EVENT::GUN_BOMB) {
        Event03GunFire();
    } else {
        Event02GunFire();
    }
}

void t01_event1::SetMoveParabola(engine::Vec3 target_pos, engine::Vec3 obj_pos, float high, float speed) {
    MoveStr.set(target_pos, obj_pos, high, speed);
}

engine::Vec3 t01_event1::MoveToDesParabola(engine::Vec3) { return MoveStr.step(); }

void t01_event1::Event01ThrowBomb() {
    // An active dynamite means the throw is already under way, so a repeated cue plays no second
    // sound. The scale has to be set back to 1 because an explosion leaves it at 0.
    if (!ev_dynamite_spt->active_self()) PB_DEF->PB_SNDF->Play(T01SND::EV_DYNA_DRAW_SND);
    ev_dynamite_spt->transform().set_local_scale({1, 1, 1});
    ev_dynamite_spt->set_active(true);
    ev_wolf_spr_ani->set_bool("bomb_throw", false);
}

void t01_event1::Event02GunFire() {
    // Shots start at reel 1, as Event02() changes reel 0 as a whole before the first of them.
    if (!draw_pending(1)) return;
    fire_at(EventStr.idx_i, EventStr.idx_j);
    next(EV_SEQ::ACT);
    PB_DEF->PB_SNDF->Play(T01SND::EV_SHOOT_SND);
}

void t01_event1::Event03GunFire() {
    if (!draw_pending(0)) return;
    PB_DEF->PB_SNDF->Play(T01SND::EV_SHOOT_SND);
    // fire_at() clears the cell's stat, so act is what remains to tell the final blast which cells
    // were hit.
    builder().wild_str[EventStr.idx_i][EventStr.idx_j].act = true;
    fire_at(EventStr.idx_i, EventStr.idx_j);
    next(EV_SEQ::START);
}

bool t01_event1::Event01() {
    auto& s = EventStr;
    auto& w = builder().wild_str;
    ++s.dly;
    switch (s.seq) {
    case EV_SEQ::READY:
        for (auto& reel : w)
            for (auto& cell : reel) cell.act = false;
        s.idx_i = 0;
        next(EV_SEQ::START);
        break;
    case EV_SEQ::START:
        if (s.dly >= 60) {
            ev_wolf_spr_ani->set_bool("bomb_throw", true);
            s.target_pos = {ReelX(s.idx_i), 0, -0.01f};
            // After an explosion the dynamite is still active and merely scaled to zero. It is
            // switched off here so that ACT waits for a new throw instead of flying on at once.
            ev_dynamite_spt->set_active(false);
            ev_dynamite_spt->transform().set_local_position(s.dyna_org_pos);
            // Height and speed are worked out once from this frame's dt(), not anew on each frame
            // of the flight.
            SetMoveParabola(s.target_pos, s.dyna_org_pos, dt() * 7.0f, dt() * 4.0f);
            next(EV_SEQ::ACT);
        }
        break;
    case EV_SEQ::ACT:
        if (!ev_dynamite_spt->active_self()) {
            wolf_cue("bomb_throw", ++cue_wait_);
            break;
        }
        if (!dynamite_step()) break;
        ev_dynamite_spt->transform().set_local_scale({0, 0, 0});
        PB_DEF->PB_SNDF->Play(T01SND::EV_BOOM_SND);
        for (int r = 0; r < kRows; ++r) {
            event_shake();
            show_cell(s.idx_i, r, "t01_ev_symbol_ani2");
            ev_boom_ptc[size_t(s.idx_i)][size_t(r)]->play();
            w[s.idx_i][r].stat = false;
            w[s.idx_i][r].act = true;
        }
        ++s.idx_i;
        {
            bool more = false;
            // Row 0 stands for its whole reel, because this event changes reels only as a whole.
            // With reels 0-2 marked, the blasts on reels 0 and 1 still leave a marked reel and
            // lead back to START; after reel 2 none is left and END follows.
            for (int i = 0; i < REEL_COUNT; ++i) more = more || w[i][0].stat;
            next(more && s.idx_i < REEL_COUNT ? EV_SEQ::START : EV_SEQ::END);
        }
        break;
    case EV_SEQ::END:
        if (s.dly >= 60) {
            ev_dynamite_spt->set_active(false);
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

bool t01_event1::Event02() {
    auto& s = EventStr;
    auto& w = builder().wild_str;
    ++s.dly;
    switch (s.seq) {
    case EV_SEQ::READY:
        if (s.dly == 1) {
            for (auto& reel : w)
                for (auto& cell : reel) cell.act = false;
            s.idx_i = 0;
            PB_DEF->PB_BNS_EFXF->Free2SymbolEffectSet(true, 0, 0);
            PB_DEF->PB_SNDF->Play(P_SND::BONUS_SPIN1_SND);
        } else if (s.dly == 120) {
            // The bonus effect and its sound end together on frame 120. Reel 0 then changes in one
            // go if it is marked, and the frames up to 150 let it stand before the first shot.
            PB_DEF->PB_BNS_EFXF->Free2SymbolEffectSet(false, 0, 0);
            PB_DEF->PB_SNDF->Stop(P_SND::BONUS_SPIN1_SND);
            if (w[0][0].stat) {
                PB_DEF->PB_CAM->ShakeCameraSet(1, true, 0.2f, 15);
                PB_DEF->PB_CAM->ShakeCameraSet(2, true, 0.2f, 15);
                PB_DEF->PB_SNDF->Play(T01SND::EV_3STOP_SND);
                for (int r = 0; r < kRows; ++r) {
                    show_cell(0, r, "t01_ev_symbol_ani1");
                    ev_effect_ptc[0][size_t(r)]->play();
                    w[0][r].stat = false;
                }
            }
        } else if (s.dly >= 150) {
            next(EV_SEQ::START);
        }
        break;
    case EV_SEQ::START:
        // START is entered again after every shot, so this is where the event finds that its last
        // cell is done.
        if (!any_pending(1)) {
            next(EV_SEQ::END);
            break;
        }
        if (s.dly == 30) ev_wolf_spr_ani->set_bool("gun_fire", true);
        // The wait is counted from frame 30, when gun_fire was raised: on frame 42 the wolf has
        // had 12 frames to answer.
        if (s.dly >= 30) wolf_cue("gun_fire", s.dly - 30);
        break;
    case EV_SEQ::ACT:
        // While cue_wait_ is 0 the bullet is in flight. The arrival sets it to 1 and each later
        // frame adds one, so 30 is reached 29 frames after the hit and START looks for the next
        // cell.
        if (s.dly > 0 && cue_wait_ == 0) {
            if (bullet_step()) {
                show_cell(s.idx_i, s.idx_j, "t01_ev_symbol_ani1");
                ev_effect_ptc[size_t(s.idx_i)][size_t(s.idx_j)]->play();
                cue_wait_ = 1;  // counts the frames from the arrival
            }
        } else if (cue_wait_ > 0 && ++cue_wait_ >= 30) {
            next(EV_SEQ::START);
        }
        break;
    case EV_SEQ::END:
        if (s.dly >= 60) return true;
        break;
    default:
        break;
    }
    return false;
}

bool t01_event1::Event03() {
    auto& s = EventStr;
    auto& w = builder().wild_str;
    ++s.dly;
    switch (s.seq) {
    case EV_SEQ::READY:
        // The sequence comes back to READY after each shot, so the act marks are cleared on the
        // first visit only. Clearing them again would lose the cells already hit, and the blast
        // would pass them over.
        if (first_entry_) {
            for (auto& reel : w)
                for (auto& cell : reel) cell.act = false;
            ev_dynamite_spt->set_active(false);
            first_entry_ = false;
        }
        // Once every marked cell has been shot, the sequence goes on to the dynamite in ACT.
        if (!any_pending(0)) {
            next(EV_SEQ::ACT);
            break;
        }
        if (s.dly == 30) ev_wolf_spr_ani->set_bool("gun_fire", true);
        if (s.dly >= 30) wolf_cue("gun_fire", s.dly - 30);
        break;
    case EV_SEQ::START:
        if (cue_wait_ == 0) {
            if (bullet_step()) {
                show_cell(s.idx_i, s.idx_j, "t01_ev_symbol_ani3");
                ev_effect_ptc[size_t(s.idx_i)][size_t(s.idx_j)]->play();
                cue_wait_ = 1;
            }
        } else {
            next(EV_SEQ::READY);
            // The count resumes at 1, so gun_fire is raised 29 frames from here, when it reaches
            // 30.
            s.dly = 1;
        }
        break;
    case EV_SEQ::ACT:
        if (s.dly == 60) {
            ev_wolf_spr_ani->set_bool("bomb_throw", true);
            // A single throw to the middle serves all the cells that were hit, unlike Event01(),
            // which throws once per reel.
            s.target_pos = {0, 0, -0.01f};
            ev_dynamite_spt->transform().set_local_position(s.dyna_org_pos);
            SetMoveParabola(s.target_pos, s.dyna_org_pos, dt() * 9.0f, dt() * 4.0f);
        }
        if (s.dly < 60) break;
        if (!ev_dynamite_spt->active_self()) {
            wolf_cue("bomb_throw", s.dly - 60);
            break;
        }
        if (!dynamite_step()) break;
        event_shake();
        PB_DEF->PB_SNDF->Play(T01SND::EV_BOOM_SND);
        for (int i = 0; i < REEL_COUNT; ++i)
            for (int r = 0; r < kRows; ++r) {
                // Only cells that were shot take part. Clearing act below leaves no mark behind
                // once the cell has blown up.
                if (!w[i][r].act) continue;
                show_cell(i, r, "t01_ev_symbol_ani2");
                ev_boom_ptc[size_t(i)][size_t(r)]->play();
                w[i][r].act = false;
            }
        ev_dynamite_spt->transform().set_local_scale({0, 0, 0});
        next(EV_SEQ::END);
        break;
    case EV_SEQ::END:
        if (s.dly >= 60) {
            ev_dynamite_spt->set_active(false);
            s.dly = 0;
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

// ---------------------------------------------------- animation events ----

bool t01_ani_func::link() {
    // The two objects are looked up at the first cue and then kept. While either is missing, the
    // cue is dropped and the search is repeated at the next one; the frame count in wolf_cue()
    // carries the event on meanwhile.
    if (EV1F && CBOXF) return true;
    engine::Ref<engine::GameObject> script = engine::find("SCRIPT_");
    if (!script) return false;
    EV1F = script->get<t01_event1>();
    CBOXF = script->get<games::GameBuilder>();
    return EV1F && CBOXF;
}

void t01_ani_func::BombThrow() {
    if (!link()) return;
    EV1F->Event01ThrowBomb();
}

void t01_ani_func::GunFire() {
    if (!link()) return;
    // Both gun events answer to the same cue name, so the kind decides which routine fires.
    if (CBOXF->cbox.event1kind == T01EVENT::GUN_BOMB)
        EV1F->Event03GunFire();
    else
        EV1F->Event02GunFire();
}

// Returns true for the four names handled here, even if the objects they need were not found, and
// false for any other name.
bool t01_ani_func::on_event(std::string_view name) {
    if (name == "BombThrow") {
        BombThrow();
        return true;
    }
    if (name == "GunFire") {
        GunFire();
        return true;
    }
    // The entry and exit clips of the wolf's player show and hide the wolf.
    if (name == "WolfShow" || name == "WolfHide") {
        if (engine::Ref<engine::GameObject> wolf = object().find("ev_wolf_right_spt"))
            wolf->set_active(name == "WolfShow");
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- preview --

t01_event1* t01_yego::event() const { return G_DEF->as<t01_event1>().get(); }

void t01_yego::BeginScript() {
    GamePreview::BeginScript();
    REELFRAME = engine::find("MainFunc/REELFRAME");
    // The frame's resting place, read before the first slide, so that FINISH can send it back
    // there.
    YegoStr.frameOrg_pos = REELFRAME->transform().local_position();
    EV_SYMBOL_EFX = engine::find("EVENT3D/EV_SYMBOL_EFX");
    FREE_PTC_EFX = engine::find("FRONT_AREA/FREE_PTC_EFX");
    yego_target_up_ani = comp<engine::Animation>("YEGO_TAEGET_U_R_ANI");
    yego_target_move_ani = comp<engine::Animation>("YEGO_TAEGET_M_R_ANI");
    ev_yego_bg_ptc = comp<engine::ParticleSystem>("EVENT3D/EV_SYMBOL_EFX/ev_yego_bg_ptc1");
    show(yego_target_up_ani, false);
    show(yego_target_move_ani, false);
    YegoStr.act_sw = false;
}

void t01_yego::StartSet() {
    YegoStr.start(YEGO_SEQ::READY);
    YegoStr.count = 0;
    YegoStr.move_speed = 10;
    engine::Transform& up = yego_target_up_ani->object().transform();
    engine::Transform& mv = yego_target_move_ani->object().transform();
    up.set_local_rotation(engine::Quat::euler(0, 0, 0));
    mv.set_local_rotation(engine::Quat::euler(0, 0, 0));
    const engine::Vec3 o = up.local_position();
    // The moving target starts 7 to the left of the fixed one and 3 above it, about 7.6 away in
    // the plane, and START closes that gap.
    mv.set_local_position({o.x - 7, o.y + 3, -4});
}

void t01_yego::FrameUpdate() {
    if (YegoStr.act_sw) Action();
    // Runs outside the act_sw test, because the slide back begins in FINISH and may still be going
    // when the preview switches itself off.
    MoveReelFrameUpdate();
}

void t01_yego::SetMoveReelFrame(engine::Vec3 pos) {
    YegoStr.frameTarget_pos = pos;
    YegoStr.frame_move_sw = true;
}

void t01_yego::MoveReelFrameUpdate() {
    if (!YegoStr.frame_move_sw) return;
    engine::Transform& t = REELFRAME->transform();
    const engine::Vec3 p = t.local_position();
    const engine::Vec3 to = YegoStr.frameTarget_pos;
    // Each frame covers a share of what is left, so the slide slows towards its end. At a dt() of
    // 1/60 the share is 1/6, and a gap of 0.8 falls below 0.01 after 25 frames. The clamp keeps a
    // long frame from overshooting the target.
    const float f = std::clamp(dt() * 10.0f, 0.0f, 1.0f);
    t.set_local_position(p + (to - p) * f);
    if ((to - t.local_position()).length() >= 0.01f) return;
    // The two effect groups do not follow the slide; they take the frame's final position in one
    // step when it ends. Writing the exact target also removes the small rest left by the easing.
    for (engine::GameObject* o : {REELFRAME.get(), EV_SYMBOL_EFX.get(), FREE_PTC_EFX.get()})
        if (o) o->transform().set_local_position(to);
    YegoStr.frame_move_sw = false;
}

void t01_yego::turn_targets(float degrees) {
    turn_z(yego_target_up_ani->object(), degrees);
    turn_z(yego_target_move_ani->object(), degrees);
}

void t01_yego::Action() {
    auto& y = YegoStr;
    P_def& fw = *PB_DEF;
    PUB_Sound& snd = *fw.PB_SNDF;
    games::GameBuilder& b = *G_DEF->CBOXF;
    engine::Transform& up = yego_target_up_ani->object().transform();
    engine::Transform& mv = yego_target_move_ani->object().transform();
    ++y.dly;
    switch (y.seq) {
    case YEGO_SEQ::READY:
        if (y.dly == 1) {
            y.symbol_color = 1;
            G_DEF->BGACTF->BackFadeSet(true, 1);
            SetMoveReelFrame({-0.8f, y.frameOrg_pos.y, y.frameOrg_pos.z});
        } else if (y.dly >= 30) {
            ev_yego_bg_ptc->play();
            YegoStr.next(YEGO_SEQ::START);
        }
        break;
    case YEGO_SEQ::START: {
        if (y.dly == 1) {
            snd.Play(T01SND::EV_YEGO_START_SND);
            show(yego_target_up_ani, true);
            show(yego_target_move_ani, true);
            yego_target_up_ani->play("t01_yego_target_come");
            yego_target_move_ani->play("t01_yego_target_m");
            y.move_speed = 10;
        }
        // Within 1.5 of the fixed target the speed drops from 10 to 0.8, 12.5 times slower, and
        // the turning drops from 10 to 2 degrees, which draws out the moment before hit or miss.
        const bool close = (mv.local_position() - up.local_position()).length() <= 1.5f;
        if (close) y.move_speed = 0.8f;
        turn_targets(close ? 2.0f : 10.0f);
        mv.set_local_position(engine::move_towards(mv.local_position(), up.local_position(), y.move_speed * dt()));
        if (!arrived(mv.local_position(), up.local_position())) break;
        y.move_speed = 20;
        up.set_local_rotation(engine::Quat::euler(0, 0, 0));
        mv.set_local_rotation(engine::Quat::euler(0, 0, 0));
        // The outcome is already settled in cbox; the targets only reveal it. Kind 0 flies off up
        // and to the right, and any kind above 0 goes on to the wolf.
        if (b.cbox.event1kind <= 0) {
            const engine::Vec3 o = up.local_position();
            y.traget_pos = {o.x + 6, o.y + 6, 0};
            yego_target_up_ani->play("t01_yego_target_miss");
            YegoStr.next(YEGO_SEQ::MISS);
        } else {
            yego_target_move_ani->play("t01_yego_target_success");
            show(yego_target_up_ani, false);
            YegoStr.next(YEGO_SEQ::SUCCESS);
        }
        break;
    }
    case YEGO_SEQ::MISS:
        if (y.dly == 1) {
            ev_yego_bg_ptc->stop();
            snd.Play(T01SND::EV_YEGO_MISS_SND);
            snd.Stop(T01SND::EV_YEGO_START_SND);
        }
        mv.set_local_position(engine::move_towards(mv.local_position(), y.traget_pos, y.move_speed * dt()));
        if (y.dly >= 60) {
            show(yego_target_up_ani, false);
            show(yego_target_move_ani, false);
            YegoStr.next(YEGO_SEQ::FINISH);
        }
        break;
    case YEGO_SEQ::SUCCESS:
        // This step lasts one frame, as it moves on at its end, so its sounds and shakes need no
        // frame test.
        snd.Play(T01SND::EV_YEGO_STOP_SND);
        snd.Stop(T01SND::EV_YEGO_START_SND);
        fw.PB_CAM->ShakeCameraSet(0, true, 0.1f, 15);
        fw.PB_CAM->ShakeCameraSet(1, true, 0.1f, 15);
        if (t01_event1* ev = event()) ev->EvWolfAniSet("t01_wolf_right_come");
        ++y.count;
        YegoStr.next(YEGO_SEQ::ACT);
        break;
    case YEGO_SEQ::ACT:
        if (y.dly == 1) {
            snd.Stop(reel_music());
            snd.Play(T01SND::EV_BGM);
        } else if (y.dly >= 60) {
            // The event is armed just before EVENT_START begins to call EventAction(), so its
            // first frame always finds a fresh READY step.
            if (t01_event1* ev = event()) ev->SetEvent();
            YegoStr.next(YEGO_SEQ::EVENT_START);
        }
        break;
    case YEGO_SEQ::EVENT_START: {
        t01_event1* ev = event();
        // Without an event object the preview goes on to its end instead of waiting for a finish
        // that cannot come.
        if (!ev || ev->EventAction()) YegoStr.next(YEGO_SEQ::ACT_END);
        break;
    }
    case YEGO_SEQ::ACT_END:
        if (y.dly == 1) {
            if (t01_event1* ev = event()) ev->EvWolfAniSet("t01_wolf_right_out");
        } else if (y.dly >= 10) {
            YegoStr.next(YEGO_SEQ::FINISH);
        }
        break;
    case YEGO_SEQ::FINISH:
        if (y.dly == 1) {
            ev_yego_bg_ptc->stop();
            // Only the hit path changed the music, so only that path brings the reels' music back;
            // after a miss it was never stopped.
            if (b.cbox.event1kind > 0) {
                snd.Play(reel_music());
                snd.Stop(T01SND::EV_BGM);
            }
            G_DEF->BGACTF->BackFadeSet(true, 0);
            SetMoveReelFrame(y.frameOrg_pos);
        } else if (y.dly >= 30) {
            y.seq = YEGO_SEQ::END;
            y.act_sw = false;
            // Hit and miss both end here. The reels are released only after act_sw is off, 30
            // frames into the slide back.
            ReleaseReels();
        }
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- background

void t01_bgact::BeginScript() {
    GameBgact::BeginScript();
    BG_CENTER_OBJ = engine::find("CENTER_OBJ");
    BG_NORMAL_GROUP = engine::find("BG_NORMAL_GROUP");
    BG_FREE_GROUP = engine::find("BG_FREE_GROUP");
}

void t01_bgact::FrameUpdate() {
    // The fade comes before the check below, so it also runs in a scene without the centre object.
    BackFadeAct();
    if (!BG_CENTER_OBJ) return;
    engine::Transform& t = BG_CENTER_OBJ->transform();
    t.set_local_position(engine::move_towards(t.local_position(), target_pos, move_speed * dt()));
    // The centre object drifts between -0.52 and 0.52 in x, turning round at each end; a target of
    // exactly 0 is followed by 0.52.
    if (arrived(t.local_position(), target_pos)) target_pos.x = target_pos.x > 0 ? -0.52f : 0.52f;
}

void t01_bgact::BgKindSet(int kind) {
    GameBgact::BgKindSet(kind);
    // Kind 0 shows the normal group and every other kind the free one, so with both groups present
    // exactly one is on.
    if (BG_NORMAL_GROUP) BG_NORMAL_GROUP->set_active(kind == 0);
    if (BG_FREE_GROUP) BG_FREE_GROUP->set_active(kind != 0);
}
