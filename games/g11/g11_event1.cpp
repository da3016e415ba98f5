/*
 * Plays the wild event in one of two forms: meteors strike the marked reels one after another and
 * push the wild stack over the window, or, for kind 4, one big meteor crashes through it. SetEvent
 * reads the builder's result and lays out start points, targets and first faces; EventAction then
 * advances the states frame by frame and returns true when the reel frame is home. In the push
 * form START and ACT alternate, one round for each pushed reel. Meteor flights share a frame bound
 * that puts a late meteor on its target.
 */
#include "games/g11/g11_event1.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/g11/g11_def.h"

namespace {

using engine::Vec3;

// Where the reel frame goes: before a push from below or from above, for
// the big meteor's zoom, where the crash throws it and where it then settles.
constexpr Vec3 kFrameForPushUp{0, 2.8f, 14};
constexpr Vec3 kFrameForPushDown{0, -0.5f, 14};
constexpr Vec3 kFrameZoom{0, 0.5f, 14};
constexpr Vec3 kFrameCrash{0, 0.5f, 20};
constexpr Vec3 kFrameAfterCrash{0, 0.5f, 8.7f};
// The big meteor's first target, and where it crashes through the window.
constexpr Vec3 kBigMeteorTarget{0, -5, -10};
constexpr Vec3 kBigMeteorThrough{0, 0, 16};
// A meteor's strike height at the top and at the bottom of the window, and
// how far below its start a meteor for a push from below starts.
constexpr float kStrikeTop = 1.5f;
constexpr float kStrikeBottom = -2.3f;
constexpr float kBelowStart = 30;
// Degrees per frame about x of a shown meteor.
constexpr float kMeteorTurn = 10;

}  // namespace

void g11_event1::BeginScript() {
    GameEvent::BeginScript();
    REELFRAME = engine::find("MainFunc/REELFRAME");
    // The rest positions are taken once here, before any show moves the objects; SetEvent and the
    // END state put things back by them.
    if (REELFRAME) EventStr.mreel_org_pos = REELFRAME->transform().local_position();
    EVENT3D = engine::find("FRONT_AREA/EVENT3D");
    if (auto p = engine::find("EV_SYMBOL_EFX/ev_big_boom_ptc")) ev_big_boom_ptc = p->get<engine::ParticleSystem>();
    ev_big_meteor_obj = engine::find("EV_METEO_GROUP/ev_big_meteor_obj");
    if (ev_big_meteor_obj) EventStr.big_meteor_org_pos = ev_big_meteor_obj->transform().local_position();
    games::shows::bind_grid("EV_METEO_GROUP/ev_meteor{reel}_obj", ev_meteor_obj);
    games::shows::local_positions(ev_meteor_obj, EventStr.meteor_org_pos);
    games::shows::bind_grid("EV_EFX_0{reel}/ev_symbol1_efx_ptc", ev_symbol_efx_ptc);
    Reset();
}

void g11_event1::Reset() {
    for (auto& m : ev_meteor_obj)
        if (engine::GameObject* o = m.get()) o->set_active(false);
    if (engine::GameObject* b = ev_big_meteor_obj.get()) b->set_active(false);
}

int g11_event1::kind() const { return G_DEF->CBOXF->cbox.event1kind; }
// The builder keeps a reel's push in the row 0 cell alone: stat marks it, group gives the
// direction and reelkind the number of faces to move.
WILD_STR& g11_event1::cell(int i) const { return G_DEF->CBOXF->wild_str[i][0]; }

// Turns the visible meteors apart from the event's steps; 10 degrees a frame is one turn in 36
// frames.
void g11_event1::FrameUpdate() {
    for (auto& m : ev_meteor_obj)
        if (engine::GameObject* o = m.get(); o && o->active_self()) o->transform().rotate({kMeteorTurn, 0, 0});
    if (engine::GameObject* b = ev_big_meteor_obj.get(); b && b->active_self()) b->transform().rotate({kMeteorTurn, 0, 0});
}

// Here speed is a divisor, not a rate: with 10, a tenth of the remaining way is covered per call,
// so a distance of 10 becomes 9, then 8.1. Within end_dis it returns the target itself, which lets
// callers compare for equality; a speed of 0 or less also jumps there instead of dividing.
Vec3 g11_event1::MoveToDes(Vec3 target_pos, Vec3 obj_pos, float speed, float end_dis) {
    const Vec3 rest = target_pos - obj_pos;
    if (rest.length() <= end_dis || speed <= 0) return target_pos;
    return obj_pos + rest / speed;
}

// Unlike MoveToDes this moves at a steady rate in units per second, scaled by the frame's time.
Vec3 g11_event1::MoveToDesSpeed(Vec3 target_pos, Vec3 obj_pos, float speed) {
    return engine::move_towards(obj_pos, target_pos, speed * engine::clock().delta());
}

// The reel frame and the 3D event layer take the same position, so the meteors stay lined up with
// the window.
void g11_event1::frame_to(Vec3 p) {
    if (engine::GameObject* f = REELFRAME.get()) f->transform().set_local_position(p);
    if (engine::GameObject* e = EVENT3D.get()) e->transform().set_local_position(p);
}

void g11_event1::frame_ease(Vec3 target) {
    if (engine::GameObject* f = REELFRAME.get()) frame_to(MoveToDes(target, f->transform().local_position(), 10, 0.01f));
}

// Relies on the caller counting dly once per frame of the flight and on the counter being
// restarted for each flight.
bool g11_event1::flight_overdue(const char* what) {
    if (EventStr.dly < kFlightBound) return false;
    engine::log_debug(std::string("g11 event: ") + what + " did not arrive in " + std::to_string(kFlightBound) +
                      " frames; put on its target");
    return true;
}

// ---------------------------------------------------------------- set-up ---

void g11_event1::SetEvent() {
    EventStr.start(EV_SEQ::READY);
    EventStr.index = 0;
    EventStr.speed = 0;
    if (kind() == 4) {
        // An earlier crash leaves the meteor at its end point, so it goes back to its start. Slot
        // 0 of the targets serves the big meteor here and reel 0 in the push form.
        if (engine::GameObject* b = ev_big_meteor_obj.get()) b->transform().set_local_position(EventStr.big_meteor_org_pos);
        EventStr.meteor_target_pos[0] = kBigMeteorTarget;
        return;
    }
    auto& reels = G_DEF->MAINFUNC->reelstr;
    for (int i = 0; i < kReels; ++i) {
        const size_t k = size_t(i);
        EventStr.countup[k] = false;
        reels[k].stopcnt = 0;
        // Gives the meteor a new start between -5 and 5 in x. This overwrites the stored x, which
        // is drawn for every reel, pushed or not.
        EventStr.meteor_org_pos[k].x = -5.0f + 10.0f * engine::Random::Value();
        const WILD_STR& c = cell(i);
        if (!c.stat) continue;
        const bool from_below = c.group == 1;
        if (engine::GameObject* m = ev_meteor_obj[k].get())
            m->transform().set_local_position(EventStr.meteor_org_pos[k] - Vec3{0, from_below ? kBelowStart : 0, 0});
        // The meteor aims at the reel's own effect in x and z, and the effect is moved to the
        // strike height so both meet at the edge the wild comes from.
        Vec3 strike{0, from_below ? kStrikeBottom : kStrikeTop, 0};
        if (engine::ParticleSystem* p = ev_symbol_efx_ptc[k].get()) {
            const Vec3 at = p->object().transform().local_position();
            strike.x = at.x;
            strike.z = at.z;
            p->object().transform().set_local_position(strike);
        }
        EventStr.meteor_target_pos[k] = strike;
        // The next face to come into the window (the reels stand turned down).
        REEL_STR& r = reels[k];
        // A push from below walks the strip backward, one from above forward past the visible
        // slots. Both wrap: with num 1, num - 2 is -1 and becomes STRIP_LENGTH - 1.
        if (from_below) {
            r.count = r.num - 2;
            if (r.count < 0) r.count += games::STRIP_LENGTH;
        } else {
            r.count = (r.num + G_DEF->symbol_su[k] + 1) % games::STRIP_LENGTH;
        }
    }
}

// ---------------------------------------------------------------- steps ----

bool g11_event1::EventAction() {
    auto& e = EventStr;
    const bool big = kind() == 4;
    PUB_Sound& snd = *PB_DEF->PB_SNDF;
    switch (e.seq) {
    case EV_SEQ::READY:
        if (big ? EventWildReady() : EventUpDownReady()) {
            e.next(EV_SEQ::START);
        }
        break;
    case EV_SEQ::START:
        if (big)
            EventWildStart();
        else
            EventUpDownStart();
        break;
    case EV_SEQ::ACT:
        if (big) {
            if (EventWildAct()) {
                e.next(EV_SEQ::ADDWIN);
            }
            break;
        }
        // The push slows a little each frame but keeps at least kPushMinSpeed, so it goes on
        // moving; each reel starts again at kPushSpeed.
        e.speed = std::max(kPushMinSpeed, e.speed - kPushSlowDown);
        if (MoveUpDownSymbol(e.index, cell(e.index).group)) {
            e.dly = 0;
            // After the last reel the show moves on to ADDWIN; otherwise START takes the next
            // index. The rumble lasts across the reels and stops only on leaving the push rounds.
            if (e.index >= kReels - 1) {
                snd.Stop(G11SND::EV_COMMET_SHAKE_SND);
                e.seq = EV_SEQ::ADDWIN;
            } else {
                e.seq = EV_SEQ::START;
            }
            ++e.index;
        }
        break;
    case EV_SEQ::ADDWIN:
        if (++e.dly >= 31) {
            e.next(EV_SEQ::END);
        }
        break;
    case EV_SEQ::END:
    default: {
        // Holds the result for 59 frames before the frame starts home. The exact comparison below
        // can succeed because frame_ease lands on the target itself; without a reel frame the
        // event ends at once.
        if (++e.dly < 60) break;
        frame_ease(e.mreel_org_pos);
        const engine::GameObject* f = REELFRAME.get();
        if (f && f->transform().local_position() != e.mreel_org_pos) break;
        frame_to(e.mreel_org_pos);
        for (auto& m : ev_meteor_obj)
            if (engine::GameObject* o = m.get()) o->set_active(false);
        e.dly = 0;
        e.act_sw = false;
        return true;
    }
    }
    return false;
}

bool g11_event1::EventUpDownReady() {
    if (++EventStr.dly == 1) PB_DEF->PB_SNDF->Play(G11SND::EV_COMMET_SHAKE_SND);
    return EventStr.dly >= 60;
}

void g11_event1::EventUpDownStart() {
    auto& e = EventStr;
    PUB_Sound& snd = *PB_DEF->PB_SNDF;
    // Must stand before cell(e.index), which would otherwise read past the last reel.
    if (e.index >= kReels) {
        e.next(EV_SEQ::ADDWIN);
        snd.Stop(G11SND::EV_COMMET_SHAKE_SND);
        return;
    }
    const size_t k = size_t(e.index);
    const WILD_STR& c = cell(e.index);
    if (!c.stat) {
        // A reel without a push is passed in one frame.
        if (++e.index >= kReels) {
            e.next(EV_SEQ::ADDWIN);
            snd.Stop(G11SND::EV_COMMET_SHAKE_SND);
        }
        return;
    }
    ++e.dly;
    // Stays true when the scene has no meteor for this reel, so the push starts without a flight.
    bool arrived = true;
    engine::GameObject* m = ev_meteor_obj[k].get();
    if (m) {
        if (!m->active_self()) {
            snd.Play(G11SND::EV_COMMET_COME_SND);
            m->set_active(true);
            // The previous strike shrank the meteor to nothing, so its size is restored along with
            // its visibility.
            m->transform().set_local_scale({1, 1, 1});
        }
        engine::Transform& t = m->transform();
        Vec3 p = MoveToDesSpeed(e.meteor_target_pos[k], t.local_position(), kMeteorSpeed);
        if (flight_overdue("a meteor")) p = e.meteor_target_pos[k];
        t.set_local_position(p);
        // kArrived is compared with a squared distance, not a plain one.
        arrived = (p - e.meteor_target_pos[k]).sqr_length() < kArrived;
    }
    // The frame only eases along during the flight; the push waits for the meteor, not for the
    // frame to arrive.
    frame_ease(c.group == 1 ? kFrameForPushUp : kFrameForPushDown);
    if (!arrived) return;
    e.speed = kPushSpeed;
    if (m) m->transform().set_local_scale({0, 0, 0});
    if (engine::ParticleSystem* p = ev_symbol_efx_ptc[k].get()) p->play();
    shake({kMainCam, kBgCam}, 0.2f, 15);
    snd.Play(G11SND::EV_COMMET_BOOM_SND);
    snd.Stop(G11SND::EV_COMMET_COME_SND);
    e.next(EV_SEQ::ACT);
}

// Moves one reel by one frame and returns true when the push is complete. Slots are first set to
// their unshifted positions, then moved, and written back at the end; a slot for which
// SpinSymbolLoop returns true gets the strip face at r.count and counts as a step. The builder
// counts the cells that are not wild, so a stack showing one wild at the edge of four needs 3
// steps.
bool g11_event1::MoveUpDownSymbol(int i, int dir) {
    auto& e = EventStr;
    const size_t k = size_t(i);
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    REEL_STR& r = G_DEF->MAINFUNC->reelstr[k];
    const int slots = G_DEF->view_symbolsu[k];
    for (int j = 0; j < slots; ++j) sym.SymbolPositionFirstSet(i, j);
    for (int j = 0; j < slots; ++j) {
        const int face = G_DEF->D_REEL(i, r.count);
        if (sym.SpinSymbolLoop(i, j, e.speed, face, G_DEF->D_REEL_ANI(i, r.count), dir)) {
            sym.SetSymbolSubObject(i, j, 0, face == games::R_0W ? 1 : 0, face == games::R_0B);
            e.countup[k] = true;
            ++r.stopcnt;
        }
    }
    // At or past its steps (a reel that passes two faces in one frame still
    // ends its push).
    const bool done = e.countup[k] && r.stopcnt >= cell(i).reelkind;
    if (done)
        for (int j = 0; j < slots; ++j) sym.SymbolPositionStop(i, j, dir);
    for (int j = 0; j < slots; ++j) sym.SymbolPositionSet(i, j);
    // The strip index moves on only in a frame that used a face, in the direction SetEvent
    // prepared: back for a push up, forward for a push down, wrapping at either end.
    if (e.countup[k]) {
        e.countup[k] = false;
        if (dir == 1)
            r.count = r.count <= 0 ? games::STRIP_LENGTH - 1 : r.count - 1;
        else
            r.count = r.count >= games::STRIP_LENGTH - 1 ? 0 : r.count + 1;
    }
    return done;
}

bool g11_event1::EventWildReady() {
    auto& e = EventStr;
    ++e.dly;
    if (e.dly == 60) PB_DEF->PB_SNDF->Play(G11SND::EV_COMMET_SHAKE_SND);
    if (e.dly >= 60) frame_ease(kFrameZoom);
    if (e.dly < 120) return false;
    // Sixty easing steps leave about 0.2 percent of the way, so the frame is put exactly on the
    // zoom position before the meteor comes.
    frame_to(kFrameZoom);
    return true;
}

void g11_event1::EventWildStart() {
    auto& e = EventStr;
    ++e.dly;
    engine::GameObject* b = ev_big_meteor_obj.get();
    if (e.dly == 30) {
        PB_DEF->PB_SNDF->Play(G11SND::EV_COMMET_BIG_COME_SND);
        if (b) {
            b->set_active(true);
            b->transform().set_local_scale({2, 2, 2});
        }
        shake({kMainCam, kBgCam}, 0.1f, 3000);
    }
    if (e.dly < 30) return;
    bool near = true;
    if (b) {
        engine::Transform& t = b->transform();
        // The frame time is used as the share of the remaining way: 0.1 seconds covers a tenth of
        // it. The clamp to 1 keeps a long frame from overshooting, and as the approach only creeps
        // closer, 0.2 units count as near.
        const float s = std::clamp(engine::clock().delta(), 0.0f, 1.0f);
        Vec3 p = t.local_position();
        p = p + (e.meteor_target_pos[0] - p) * s;
        if (flight_overdue("the big meteor")) p = e.meteor_target_pos[0];
        t.set_local_position(p);
        near = engine::distance(p, e.meteor_target_pos[0]) <= 0.2f;
    }
    if (!near) return;
    e.next(EV_SEQ::ACT);
    // The second flight goes from the first target through the window; next has ended the first
    // flight's count, so the bound applies afresh.
    e.meteor_target_pos[0] = kBigMeteorThrough;
}

bool g11_event1::EventWildAct() {
    auto& e = EventStr;
    engine::GameObject* b = ev_big_meteor_obj.get();
    // The scale tells the two phases apart: nonzero while the meteor flies, zero once it has
    // crashed. Without a meteor the aftermath runs straight away.
    if (b && b->transform().local_scale().x != 0) {
        // The crash through the window.
        ++e.dly;
        engine::Transform& t = b->transform();
        Vec3 p = MoveToDesSpeed(e.meteor_target_pos[0], t.local_position(), kBigCrashSpeed);
        if (flight_overdue("the big meteor")) p = e.meteor_target_pos[0];
        t.set_local_position(p);
        if ((p - e.meteor_target_pos[0]).sqr_length() >= kArrived) return false;
        frame_to(kFrameCrash);
        shake({kMainCam, kBgCam}, 0.4f, 30);
        PB_DEF->PB_SNDF->Play(G11SND::EV_COMMET_BIG_BOOM_SND);
        PB_DEF->PB_SNDF->Stop(G11SND::EV_COMMET_SHAKE_SND);
        t.set_local_scale({0, 0, 0});
        if (engine::ParticleSystem* boom = ev_big_boom_ptc.get()) boom->play();
        G_DEF->MAINFUNC->ChangeEventSymbol();
        // Restarts the count so that the result at frame 90 and the end at frame 120 are measured
        // from the crash.
        e.dly = 0;
        return false;
    }
    ++e.dly;
    if (engine::GameObject* f = REELFRAME.get())
        frame_to(MoveToDesSpeed(kFrameAfterCrash, f->transform().local_position(), kFrameAfterCrashSpeed));
    if (e.dly == 90) {
        PB_DEF->PB_SNDF->Play(G11SND::EV_BIG_RESULT_SND);
        PB_DEF->PB_CAM->FadeSet(true, 1, {1, 1, 0, 1}, 0.05f);
        G_DEF->MAINFUNC->ChangeEventSymbol();
        if (b) b->set_active(false);
    }
    return e.dly >= 120;
}
