/*
 * Plays the robots' beam shows as step machines, driven once a frame: EventStr.seq names the step,
 * dly counts its frames, and a return of true ends the show. SetEvent must come before the first
 * EventAction or FreeEvent. The reel fill is stepped by t11_yego while the reels spin, the wild
 * block and the free-spin growth by t11_main after the stop. The shows share the builder's
 * wild_str: stat marks a rewritten cell, act the reel already hit or the cell to aim at. The
 * background class runs apart from them and pulses its colour in free spins.
 */
#include "games/t11/t11_shows.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/t11/t11_main.h"
#include "session/pub_static.h"

namespace {

using games::REEL_COUNT;
using namespace games::shows;

constexpr int kRows = 4;
constexpr float kRowPitch = 0.795f;
// Index 0 is the right robot and 1 the left, in these clip names as in the robot and beam arrays
// that BeginScript fills; a change of order must be made in all of them.
constexpr const char* kCome[2] = {"t11_ev_robot_right_come", "t11_ev_robot_left_come"};
constexpr const char* kIdle[2] = {"t11_ev_robot_right_idle", "t11_ev_robot_left_idle"};
constexpr const char* kOut[2] = {"t11_ev_robot_right_out", "t11_ev_robot_left_out"};

bool free_spins() { return pub_static::playstr.freespinsw; }

template <class T>
void place_local(const engine::Ref<T>& c, engine::Vec3 at) {
    if (c) c->object().transform().set_local_position(at);
}
void point(engine::LineRenderer& l, size_t k, engine::Vec3 p) {
    // A line with fewer than two points is lengthened first, so k may be 0 (the muzzle) or 1 (the
    // far end) on any beam.
    if (l.points.size() < 2) l.points.resize(2);
    l.points[k] = p;
}

}  // namespace

games::GameBuilder& t11_event1::builder() const { return *G_DEF->CBOXF; }
// Null while G_DEF is unset, so callers test the result before they use it.
t11_main* t11_event1::main() const { return G_DEF ? G_DEF->as<t11_main>().get() : nullptr; }

void t11_event1::BeginScript() {
    GameEvent::BeginScript();
    MAINFUNC_ANI = comp<engine::Animation>("MainFunc");
    REELFRAME_OBJ = engine::find("REELFRAME");
    EV_SYMBOL_EFX_OBJ = engine::find("EV_SYMBOL_EFX");
    // Kept because the wild block and the wild growth move this layer along with the reel frame
    // and put it back here when they end.
    local_position(EV_SYMBOL_EFX_OBJ, EventStr.ev_symbol_efx_org_pos);
    const char* robots[2] = {"EV_ROBOT/EV_ROBOT_RIGHT", "EV_ROBOT/EV_ROBOT_LEFT"};
    const char* beams[2] = {"EV_ROBOT/ev_beam_line_right", "EV_ROBOT/ev_beam_line_left"};
    for (size_t b = 0; b < 2; ++b) {
        EV_ROBOT_ANI[b] = comp<engine::Animation>(robots[b]);
        ev_robot_spt[b] = comp<engine::Animator>(std::string(robots[b]) + "/ev_robot_spt");
        ev_beam_pos_obj[b] = engine::find(std::string(robots[b]) + "/ev_robot_spt/ev_beam_pos");
        ev_beam_line[b] = comp<engine::LineRenderer>(beams[b]);
        // The far end as the scene has it is the beam's rest point, to which BeamReset folds both
        // ends.
        if (engine::LineRenderer* l = ev_beam_line[b].get(); l && l->points.size() >= 2)
            EventStr.beam_org_pos[b] = l->points[1];
    }
    const std::string efx = "EV_SYMBOL_EFX/";
    ev_target_ptc = comp<engine::ParticleSystem>(efx + "ev_target_ptc");
    ev_target_hit_ptc = comp<engine::ParticleSystem>(efx + "ev_target_hit_ptc");
    ev_big_hit_ptc = comp<engine::ParticleSystem>(efx + "ev_big_hit_ptc");
    ev_start_ptc = comp<engine::ParticleSystem>(efx + "ev_start_ptc");
    ev_free_hit_ptc = comp<engine::ParticleSystem>(efx + "ev_free_hit_ptc");
    bind_grid(efx + "EV_TARGET_POS/EV_POS{reel0}", ev_target_pos_obj);
    if (MAINFUNC_ANI) MAINFUNC_ANI->set_enabled(false);
    Reset();
}

// Leaves everything as it is during free spins, when the robots stand by between the spins and
// must not be hidden.
void t11_event1::Reset() {
    if (free_spins()) return;
    for (size_t b = 0; b < 2; ++b) {
        if (EV_ROBOT_ANI[b]) EV_ROBOT_ANI[b]->set_enabled(false);
        show(ev_robot_spt[b], false);
        show(ev_beam_line[b], false);
    }
}

// Rewinds the step machine and the beam texture. Brightness and beam width are not touched here:
// each show sets those it uses in its own first step.
void t11_event1::SetEvent() {
    EventStr.start(EV_SEQ::READY);
    EventStr.idx_i = 0;
    EventStr.idx_j = 0;
    EventStr.beamoffsetx = 0;
    for (auto& l : ev_beam_line)
        if (l) l->material->set_texture_offset("_MainTex", {0, 0});
}

// Steps the base game's shows. The wild growth is not reached from here, since t11_main calls
// FreeEvent directly in free spins.
bool t11_event1::EventAction() {
    switch (builder().cbox.event1kind) {
    case T11EVENT::REEL_FILL: return Event01();
    case T11EVENT::WILD_BLOCK: return Event02();
    default: return true;  // no show for this kind: the spin goes on
    }
}

// Type 1 puts the robots in their idle clip for the free spins, type 0 sends them off, and other
// values do nothing. The speed is set before each play because RobotsOut runs the same exit clip
// at half speed.
void t11_event1::FreeEventStartSet(int type) {
    if (type == 1) {
        for (size_t b = 0; b < 2; ++b) {
            if (EV_ROBOT_ANI[b]) EV_ROBOT_ANI[b]->set_speed(kIdle[b], 1);
            clip(EV_ROBOT_ANI[b], kIdle[b]);
        }
    } else if (type == 0) {
        PB_DEF->PB_SNDF->Play(T11SND::EV_OUT_SND);
        for (size_t b = 0; b < 2; ++b) {
            if (EV_ROBOT_ANI[b]) EV_ROBOT_ANI[b]->set_speed(kOut[b], 1);
            clip(EV_ROBOT_ANI[b], kOut[b]);
        }
    }
}

// ---- shared steps

void t11_event1::EventBeamAni() {
    // The offset runs on by a tenth of the texture a frame, whatever the frame time, until
    // SetEvent or BeamEnd puts it back to 0.
    EventStr.beamoffsetx -= 0.1f;
    for (auto& l : ev_beam_line)
        if (l && l->enabled()) l->material->set_texture_offset("_MainTex", {EventStr.beamoffsetx, 0});
}

void t11_event1::BeamReset() {
    EventStr.beam_size = 0.2f;
    for (size_t b = 0; b < 2; ++b)
        if (engine::LineRenderer* l = ev_beam_line[b].get()) {
            l->start_width = l->end_width = 0.2f;
            point(*l, 0, EventStr.beam_org_pos[b]);
            point(*l, 1, EventStr.beam_org_pos[b]);
        }
}

// Stretches beam b from the robot's muzzle to a world position. Without a beam line it returns
// early, so the robot's shoot trigger is not set either.
void t11_event1::Fire(int b, engine::Vec3 target) {
    engine::LineRenderer* l = ev_beam_line[size_t(b)].get();
    if (!l) return;
    l->object().set_active(true);
    point(*l, 0, world(ev_beam_pos_obj[size_t(b)]));
    point(*l, 1, target);
    if (ev_robot_spt[size_t(b)]) ev_robot_spt[size_t(b)]->set_trigger("shoot");
}

void t11_event1::FollowTarget(engine::Vec3 target) {
    // At 60 frames a second k is about 0.33, so the far end covers a third of the remaining way
    // each frame. The clamp keeps a long frame, from 0.05 seconds up, from overshooting: it lands
    // on the target.
    const float k = std::clamp(dt() * 20.0f, 0.0f, 1.0f);
    for (auto& l : ev_beam_line)
        if (l && l->points.size() >= 2) l->points[1] = engine::lerp(l->points[1], target, k);
}

// Switches the beams off until the next Fire and passes the trigger to both robots: "end" closes a
// show, while "idle" lets them fire again at the next reel of the wild growth.
void t11_event1::BeamEnd(const char* trigger) {
    EventStr.beamoffsetx = 0;
    for (size_t b = 0; b < 2; ++b) {
        if (engine::LineRenderer* l = ev_beam_line[b].get()) {
            l->material->set_texture_offset("_MainTex", {0, 0});
            l->object().set_active(false);
        }
        if (ev_robot_spt[b]) ev_robot_spt[b]->set_trigger(trigger);
    }
}

void t11_event1::BeamWidth(float grow) {
    // Growing by 0.01 a frame from 0.2, the beam reaches its limit of 0.5 after about 30 frames
    // and then holds it.
    EventStr.beam_size = std::min(0.5f, EventStr.beam_size + grow);
    for (auto& l : ev_beam_line)
        if (l) l->start_width = l->end_width = EventStr.beam_size;
}

// Moves the shared brightness one step and tints the slots chosen by which(reel, row). Dimming
// from 1 to about 0.2 takes some 16 frames, the way back about 40; at either end it returns
// without tinting, so colours set by others after that stay.
template <class Which>
void t11_event1::Shade(bool dim, Which&& which) {
    float& al = EventStr.reel_al;
    if (dim ? al <= 0.2f : al >= 1) return;
    al = dim ? al - 0.05f : std::min(al + 0.02f, 1.0f);
    // Slots outside the window are passed as row -1, so a test that indexes wild_str must check
    // row >= 0 first.
    TintSlots({al, al, al, 1}, [&](int i, int row) { return which(i, row >= 0 && row < kRows ? row : -1); });
}

void t11_event1::RobotsCome() {
    for (size_t b = 0; b < 2; ++b) {
        if (EV_ROBOT_ANI[b]) EV_ROBOT_ANI[b]->set_speed(kCome[b], 0.5f);
        clip(EV_ROBOT_ANI[b], kCome[b]);
        show(ev_robot_spt[b], true);
    }
}

// The common close of the two base game shows. The brightness climbs from frame 121 and the show
// ends at 180, which leaves 60 frames for a climb of about 40. A show must have dimmed through
// reel_al before, or there is nothing to bring back.
template <class Which>
bool t11_event1::ShowEnd(int d, Which&& which) {
    if (d > 120) Shade(false, which);
    if (d < 180) return false;
    if (!free_spins()) PB_DEF->PB_SNDF->Stop(T11SND::EV_BGM);
    return true;
}

void t11_event1::RobotsIdle() {
    for (size_t b = 0; b < 2; ++b) {
        engine::Animation* a = EV_ROBOT_ANI[b].get();
        // Called every frame, so a robot still arriving or already idling is left alone; otherwise
        // its clip would be cut short or start over.
        if (!a || a->is_playing(kCome[b]) || a->is_playing(kIdle[b])) continue;
        clip(EV_ROBOT_ANI[b], kIdle[b]);
    }
}

void t11_event1::RobotsOut() {
    PB_DEF->PB_SNDF->Play(T11SND::EV_OUT_SND);
    for (size_t b = 0; b < 2; ++b) {
        if (EV_ROBOT_ANI[b]) EV_ROBOT_ANI[b]->set_speed(kOut[b], 0.5f);
        clip(EV_ROBOT_ANI[b], kOut[b]);
    }
}

// Takes x and z from the reel's marker and y from the row: rows 0 to 3 lie at 0.795, 0, -0.795 and
// -1.59. The result is local to the effect layer and goes through place_local, not straight to a
// beam.
engine::Vec3 t11_event1::CellTarget(int i, int row) const {
    engine::Vec3 at{};
    local_position(ev_target_pos_obj[size_t(i)], at);
    return {at.x, kRowPitch - kRowPitch * float(row), at.z};
}

void t11_event1::HitFlash() { PB_DEF->PB_CAM->FadeSet(true, 1, {0, 1, 1, 1}, 0.05f); }

// ---- the reel fill, while the reels spin

bool t11_event1::Event01() {
    auto& e = EventStr;
    auto& ws = builder().wild_str;
    PUB_Sound& snd = *PB_DEF->PB_SNDF;
    PUB_Cam& cam = *PB_DEF->PB_CAM;
    const int d = ++e.dly;
    const auto every = [](int, int) { return true; };
    switch (e.seq) {
    case EV_SEQ::READY:
        if (d == 60) {
            BeamReset();
            e.idx_i = 0;
            e.target_rot = {30, 0, 0};
            e.reel_al = 1;
            if (REELFRAME_OBJ) REELFRAME_OBJ->transform().set_local_euler({0, 0, 0});
            snd.Play(T11SND::EV_START_SND);
            play(ev_start_ptc);
            shake_all(0.05f, 20);
            RobotsCome();
        }
        if (d > 60) Shade(true, every);
        if (d >= 181) {
            snd.Play(T11SND::EV_BGM);
            e.next(EV_SEQ::START);
        }
        return false;
    case EV_SEQ::START:
        RobotsIdle();
        if (d >= 60) {
            for (auto& a : ev_robot_spt)
                if (a) a->set_trigger("ready");
            e.next(EV_SEQ::ACT);
        }
        return false;
    case EV_SEQ::ACT: {
        const auto& target = ev_target_pos_obj[size_t(std::min(e.idx_i, REEL_COUNT - 1))];
        if (d == 60 && e.idx_i == 0) {
            snd.Play(T11SND::EV_FIRE_SMALL_SND);
            snd.Play(T11SND::EV_BEAM_LOOP_SND);
            for (int b = 0; b < 2; ++b) Fire(b, world(target));
            if (ev_target_ptc) ev_target_ptc->object().transform().set_position(world(target));
            play(ev_target_ptc);
            cam.ShakeCameraSet(1, true, 0.05f, 120);
        }
        if (d < 60) return false;
        if (REELFRAME_OBJ) {
            engine::Transform& t = REELFRAME_OBJ->transform();
            // The frame leans slowly during the whole sweep; the last step turns it back with a
            // rate of 50 instead of 3.
            t.set_local_rotation(engine::rotate_towards(t.local_rotation(), engine::Quat::euler(e.target_rot), dt() * 3));
        }
        EventBeamAni();
        FollowTarget(world(target));
        if (d < 180) return false;
        // The beam spends the same time on a reel that is not part of the fill, but without boom
        // or flash. Raising act is what makes t11_main::filled true, so the reel turns bright and
        // takes the fill symbol from this hit on, not before.
        if (ws[e.idx_i][0].stat) {
            snd.Play(T11SND::EV_BOOM_SND);
            ws[e.idx_i][0].act = true;
            HitFlash();
            if (ev_target_hit_ptc) ev_target_hit_ptc->object().transform().set_position(world(target));
            play(ev_target_hit_ptc);
        }
        cam.ShakeCameraSet(1, true, 0.05f, 120);
        // Going back to 60 instead of 0 gives each later reel 120 frames and skips the opening
        // wait: the five hits come 180, 300, 420, 540 and 660 frames into the step.
        e.dly = 60;
        if (++e.idx_i < REEL_COUNT) {
            if (ev_target_ptc)
                ev_target_ptc->object().transform().set_position(world(ev_target_pos_obj[size_t(e.idx_i)]));
            return false;
        }
        snd.Play(T11SND::EV_FIRE_SMALL_SND);
        snd.Stop(T11SND::EV_BEAM_LOOP_SND);
        snd.Stop(T11SND::EV_BGM);
        for (size_t b = 0; b < 2; ++b)
            if (EV_ROBOT_ANI[b] && EV_ROBOT_ANI[b]->is_playing(kIdle[b])) EV_ROBOT_ANI[b]->stop();
        cam.ShakeCameraSet(1, false, 0, 0);
        play(ev_target_ptc, false);
        BeamEnd("end");
        e.target_rot = {0, 0, 0};
        e.next(EV_SEQ::END);
        return false;
    }
    default:
        if (REELFRAME_OBJ) {
            engine::Transform& t = REELFRAME_OBJ->transform();
            t.set_local_rotation(engine::rotate_towards(t.local_rotation(), engine::Quat::euler({0, 0, 0}), dt() * 50));
        }
        if (d == 60) RobotsOut();
        // The hit reels are left out because t11_main already shows them white; the others climb
        // back from the dimmed colour.
        return ShowEnd(d, [&ws](int i, int) { return !ws[i][0].act; });
    }
}

// ---- the wild block, after the stop

bool t11_event1::Event02() {
    auto& e = EventStr;
    auto& ws = builder().wild_str;
    PUB_Sound& snd = *PB_DEF->PB_SNDF;
    const int d = ++e.dly;
    switch (e.seq) {
    case EV_SEQ::READY:
        if (d == 60) {
            BeamReset();
            e.idx_i = 0;
            e.reel_al = 1;
            snd.Play(T11SND::EV_START_SND);
            snd.Play(T11SND::EV_BGM);
            play(ev_start_ptc);
            shake_all(0.05f, 20);
            RobotsCome();
        }
        if (d > 60) {
            Shade(true, [](int, int) { return true; });
            RobotsIdle();
        }
        if (d >= 181) {
            // The block's centre is the aim.
            for (int i = 0; i < REEL_COUNT; ++i)
                for (int j = 0; j < kRows; ++j)
                    if (ws[i][j].act) {
                        e.target_pos = CellTarget(i, j);
                        // Ends the outer loop along with the break, so the first cell with act is
                        // the one taken.
                        i = REEL_COUNT;
                        break;
                    }
            place_local(ev_big_hit_ptc, e.target_pos);
            place_local(ev_target_ptc, e.target_pos);
            e.next(EV_SEQ::START);
        }
        return false;
    case EV_SEQ::START:
        for (auto& a : ev_robot_spt)
            if (a) a->set_trigger("ready");
        e.next(EV_SEQ::ACT);
        return false;
    case EV_SEQ::ACT:
        if (d == 1) {
            snd.Play(T11SND::EV_FIRE_BIG_SND);
            clip(MAINFUNC_ANI, "t11_ev_frame_back");
            for (int b = 0; b < 2; ++b) Fire(b, world(ev_big_hit_ptc));
            play(ev_target_ptc);
            // The length of 3600 is far beyond the 180 frames of this step, so the shake lasts
            // until the blast sets its own.
            shake_all(0.05f, 3600);
        }
        if (d == 10) snd.Play(T11SND::EV_BEAM_LOOP_SND);
        // The frame clip moves the reel frame, so the layer copies its position every frame and
        // the aim stays on the cell; for the same reason the beam target is read anew in world
        // space below.
        if (REELFRAME_OBJ && EV_SYMBOL_EFX_OBJ)
            EV_SYMBOL_EFX_OBJ->transform().set_local_position(REELFRAME_OBJ->transform().local_position());
        EventBeamAni();
        BeamWidth(0.01f);
        FollowTarget(world(ev_big_hit_ptc));
        if (d < 180) return false;
        snd.Stop(T11SND::EV_BGM);
        snd.Stop(T11SND::EV_BEAM_LOOP_SND);
        snd.Play(T11SND::EV_BOOM_SND);
        snd.Play(T11SND::EV_FIRE_BIG_SND);
        shake_all(0.1f, 20);
        // Until this moment the reels show the drawn window; here the wilds of the block appear,
        // under cover of the blast.
        if (t11_main* m = main())
            for (int i = 0; i < REEL_COUNT; ++i) m->ChangeEventSymbol(i);
        play(ev_big_hit_ptc);
        play(ev_target_ptc, false);
        BeamEnd("end");
        e.next(EV_SEQ::END);
        return false;
    default:
        if (d == 60) {
            clip(MAINFUNC_ANI, "t11_ev_frame_return");
            if (EV_SYMBOL_EFX_OBJ) EV_SYMBOL_EFX_OBJ->transform().set_local_position(e.ev_symbol_efx_org_pos);
            RobotsOut();
        }
        // The block's cells were set to white by ChangeEventSymbol, so the climb covers just the
        // window cells outside it.
        return ShowEnd(d, [&ws](int i, int row) { return row >= 0 && !ws[i][row].stat; });
    }
}

// ---- the wild growth, after every free spin

bool t11_event1::FreeEvent() {
    auto& e = EventStr;
    auto& ws = builder().wild_str;
    PUB_Sound& snd = *PB_DEF->PB_SNDF;
    const int d = ++e.dly;
    switch (e.seq) {
    case EV_SEQ::READY:
        if (d == 1) {
            e.reel_al = 1;
            e.idx_i = 0;
            e.beam_size = 0.2f;
            e.free_ev_sw = false;
            for (const auto& reel : ws)
                for (int j = 0; j < kRows; ++j) e.free_ev_sw = e.free_ev_sw || reel[j].stat;
            // With no wild in the window the show is over on its first frame, so such a free spin
            // goes on without a delay.
            if (!e.free_ev_sw) return true;
            snd.Play(T11SND::EV_START_SND);
            return false;
        }
        // The wild that grows stays bright, while the cells it will cover dim with the rest until
        // they are hit.
        Shade(true, [&ws](int i, int row) { return row >= 0 && !ws[i][row].act; });
        if (d >= 30) {
            clip(MAINFUNC_ANI, "t11_ev_frame_back");
            e.next(EV_SEQ::START);
        }
        return false;
    case EV_SEQ::START:
        if (d < 40) return false;
        if (REELFRAME_OBJ && EV_SYMBOL_EFX_OBJ)
            EV_SYMBOL_EFX_OBJ->transform().set_local_position(REELFRAME_OBJ->transform().local_position());
        // Looks for the next reel with a wild to grow and skips the others. With wilds on reels 1
        // and 3 it fires at 1, comes back with idx_i 2, passes over 2 and fires at 3, then finds
        // nothing from 4 on and ends.
        for (; e.idx_i < REEL_COUNT; ++e.idx_i)
            for (int j = 0; j < kRows; ++j)
                if (ws[e.idx_i][j].act) {
                    e.idx_j = j;
                    e.target_pos = CellTarget(e.idx_i, j);
                    place_local(ev_free_hit_ptc, e.target_pos);
                    place_local(ev_target_ptc, e.target_pos);
                    e.next(EV_SEQ::ACT);
                    return false;
                }
        e.next(EV_SEQ::END);
        return false;
    case EV_SEQ::ACT:
        if (d == 1) {
            for (int b = 0; b < 2; ++b) Fire(b, world(ev_free_hit_ptc));
            snd.Play(T11SND::EV_FIRE_BIG_SND);
            snd.Play(T11SND::EV_BEAM_LOOP_SND);
            play(ev_target_ptc);
            shake_all(0.05f, 3600);
        }
        if (d >= 5) {
            EventBeamAni();
            // The width is not reset between reels, so the first beam swells and those after it
            // fire at full width.
            BeamWidth(0.01f);
            for (auto& l : ev_beam_line)
                if (l && !shown(l)) l->object().set_active(true);
            FollowTarget(world(ev_free_hit_ptc));
        }
        if (d < 60) return false;
        snd.Stop(T11SND::EV_BEAM_LOOP_SND);
        snd.Play(T11SND::EV_BOOM_SND);
        shake_all(0.1f, 20);
        HitFlash();
        if (t11_main* m = main()) m->ChangeEventSymbol(e.idx_i);
        play(ev_free_hit_ptc);
        play(ev_target_ptc, false);
        BeamEnd("idle");
        // The reel is counted before the test: after reel 4 the index is 5 and the show closes
        // without another 40-frame wait.
        e.next(++e.idx_i < REEL_COUNT ? EV_SEQ::START : EV_SEQ::END);
        return false;
    default:
        if (d == 60) {
            clip(MAINFUNC_ANI, "t11_ev_frame_return");
            if (EV_SYMBOL_EFX_OBJ) EV_SYMBOL_EFX_OBJ->transform().set_local_position(e.ev_symbol_efx_org_pos);
        }
        if (d > 60) Shade(false, [&ws](int i, int row) { return row >= 0 && !ws[i][row].stat; });
        // Shorter than ShowEnd, as the robots stay; the 60 frames after the return clip starts
        // still cover the climb to full brightness.
        return d >= 120;
    }
}

// ---------------------------------------------------------------- preview --

void t11_yego::BeginScript() {
    GamePreview::BeginScript();
    YegoStr.act_sw = false;
}

void t11_yego::StartSet() { YegoStr.start(YEVO_SEQ::READY); }

void t11_yego::FrameUpdate() {
    if (YegoStr.act_sw) Action();
}

// Runs the event's show as the preview: one frame to arm it, then one EventAction a frame until it
// returns true. The reels are let go a frame later, so they cannot stop while the beams are still
// sweeping.
void t11_yego::Action() {
    switch (YegoStr.seq) {
    case YEVO_SEQ::READY:
        G_DEF->EV1F->SetEvent();
        YegoStr.next(YEVO_SEQ::START);
        break;
    case YEVO_SEQ::START:
        if (G_DEF->EV1F->EventAction()) YegoStr.next(YEVO_SEQ::END);
        break;
    default:
        YegoStr.act_sw = false;
        ReleaseReels(1);
        break;
    }
}

// ---------------------------------------------------------------- background

void t11_bgact::BeginScript() {
    GameBgact::BeginScript();
    fadewhite_spt = comp<engine::SpriteRenderer>("fadewhite_bg_spt");
    show(fadewhite_spt, false);
    BG_cam_obj = engine::find("BGCamera");
    bg_light = engine::find("bg_Directional_light");
    bg_spt = comp<engine::SpriteRenderer>("BACKGROUND/bg_spt");
    if (engine::Scene* scene = engine::scenes().current()) scene->fog.enabled = false;
    Pulse.cam_target_pos = {0, 2, 0};
    // Comes after bg_spt is bound, since the colour is set through it.
    BgKindSet(0);
}

void t11_bgact::BgKindSet(int kind) {
    GameBgact::BgKindSet(kind);
    if (kind == 0) {
        if (bg_spt) bg_spt->color = kNormal;
        return;
    }
    // Starts at full red with the target equal to it, so the first pulse frame turns the target to
    // 0.1 and the colour begins to fall.
    Pulse.free_col_r = Pulse.target_red = 1;
    if (bg_spt) bg_spt->color = {1, 0, 0, 1};
}

void t11_bgact::FrameUpdate() {
    BackFadeAct();
    if (pub_static::playstr.freespinsw && BgStr.free_sw) {
        float& r = Pulse.free_col_r;
        const float to = Pulse.target_red;
        r = r < to ? std::min(to, r + dt()) : std::max(to, r - dt());
        if (bg_spt) bg_spt->color = {r, 0, 0, 1};
        // The exact comparison works because min and max above stop r on the target itself. Red
        // falls from 1 to 0.1 and rises again, each way taking 0.9 seconds.
        if (r == to) Pulse.target_red = to == 1 ? 0.1f : 1;
    }
    // On arrival the target flips between y 2 and -2. The test reads the target, which holds one
    // of these exact values, and not the camera's own position.
    if (BG_cam_obj && walk(*BG_cam_obj, Pulse.cam_target_pos, 0.2f))
        Pulse.cam_target_pos.y = Pulse.cam_target_pos.y == 2 ? -2.0f : 2.0f;
}
