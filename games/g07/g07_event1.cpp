/*
 * Plays the chosen event frame by frame, with one state machine for the car and one for the
 * balloon; EventAction picks between them and returns true at the end. SetEventStart has to come
 * first, as it clears what the last event left and puts the step back to READY. Both shows share
 * the box, its flight in MoveStr and the builder's wild_str, where stat marks what is to be
 * struck. The car uses these marks up one reel at a time, while the balloon reads them together
 * when its box lands.
 */
#include "games/g07/g07_event1.h"

#include <string>

#include "engine/engine.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/common/show_helpers.h"
#include "games/g07/g07_cbox.h"
#include "games/g07/g07_def.h"

namespace {

// The car drives at this many units a second.
constexpr float kCarSpeed = 2.0f;
// The balloon rises this much a frame as it leaves.
constexpr float kBalloonRise = 0.1f;
constexpr const char* kBoxStop = "g07_ev_quarnzib_stop";
constexpr const char* kEventSymbolClip = "g07_ev_symbol_ani1";

using games::shows::dt;
using games::shows::play;

void place(const engine::Ref<engine::ParticleSystem>& p, engine::Vec3 at) {
    if (p) p->object().transform().set_local_position(at);
}

}  // namespace

void g07_event1::BeginScript() {
    GameEvent::BeginScript();
    yego_car_obj = engine::find("YEGO_OBJ/YEGO_CAR_ANI/YEGO_CAR");
    yego_balloon_obj = engine::find("YEGO_OBJ/YEGO_BALLOON_ANI/yego_balloon");
    // The flight moves the object that holds the animation, while showing and scaling go to its
    // child quarn_zib_obj, so both are kept.
    if (auto box = engine::find("EV_QUARNZIB_ANI")) {
        EV_QUARN_ZIB_ANI = box->get<engine::Animation>();
        quarn_zib_obj = box->find("quarn_zib_obj");
        if (quarn_zib_obj) EventStr.quarnzib_org_pos = quarn_zib_obj->transform().local_position();
    }
    if (auto group = engine::find("EV_BOX_GROUP")) {
        auto particle = [&](const char* name) -> engine::Ref<engine::ParticleSystem> {
            auto o = group->find(name);
            // A missing effect becomes an empty reference, which the later uses test for.
            return o ? o->get<engine::ParticleSystem>() : engine::Ref<engine::ParticleSystem>{};
        };
        ev_quarnzib_come_ptc = particle("ev_quarnzib_come_ptc");
        ev_quarnzib_miss_ptc = particle("ev_quarnzib_miss_ptc");
        ev_quarnzib_stop_ptc = particle("ev_quarnzib_stop_ptc");
        ev_quarnzib_drop_ptc = particle("ev_quarnzib_drop_ptc");
    }
    using games::shows::bind_grid;
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}", EV_SYMBOL_ANI);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}/ev_symbol_spt", ev_symbol_spt);
    bind_grid("EV_EFX_0{reel}/ev_symbol{row}_efx_ptc", change_ptc);
    // These two hide objects bound above, so they come after the binding.
    Reset();
    EventEndSet();
}

// Clears what the event shows on the reels but not its step or counter, which SetEventStart
// handles. The box is not hidden here either; that takes EventEndSet.
void g07_event1::Reset() {
    EventObjectStatusOff();
    EventStr.car_symbol.fill(-1);
}

void g07_event1::EventObjectStatusOff() {
    for (auto& reel : ev_symbol_spt)
        for (auto& s : reel)
            if (s) s->object().set_active(false);
}

void g07_event1::EventEndSet() {
    if (engine::GameObject* b = quarn_zib_obj.get()) b->set_active(false);
}

void g07_event1::SetEventStart() {
    auto& b = *G_DEF->CBOXF;
    // Lowering act makes sure CarEventAct sees no box in the air from an earlier event. The stat
    // marks stay, as they are the builder's choice for this one.
    for (auto& reel : b.wild_str)
        for (auto& cell : reel) cell.act = false;
    EventStr.car_symbol.fill(-1);
    EventStr.point_count = 0;
    EventStr.reel_idx = 0;
    EventStr.next(EV_SEQ::READY);
}

// Gives -1 for a reel outside the window and for one no box has landed on yet; CarEventAct fills
// the entry at the landing.
int g07_event1::GetCarEventReelKind(int i) const {
    return i >= 0 && i < kReels ? EventStr.car_symbol[size_t(i)] : -1;
}

void g07_event1::SetEvParticle(int i, int j, bool sw) {
    if (i < 0 || i >= kReels || j < 0 || j >= kRows) return;
    engine::ParticleSystem* p = change_ptc[size_t(i)][size_t(j)].get();
    if (!p) return;
    if (sw)
        p->play();
    else
        p->stop();
}

engine::GameObject* g07_event1::box_ani_obj() const {
    engine::Animation* a = EV_QUARN_ZIB_ANI.get();
    return a ? &a->object() : nullptr;
}

// Writes full white over whatever tint the reel's visible cells had, so a struck reel shows its
// new face at full brightness.
void g07_event1::reel_white(int i) const {
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    for (int j = 0; j < G_DEF->view_symbolsu[size_t(i)]; ++j) {
        sym.SetSymbolColor(i, j, engine::Rgba::white());
        sym.SymbolBackColorSet(i, j, engine::Rgba::white());
    }
}

// ---------------------------------------------------------------- flight ---

void g07_event1::SetMoveParabola(engine::Vec3 target_pos, engine::Vec3 obj_pos, float high, float speed) {
    MoveStr.set(target_pos, obj_pos, high, speed);
}

// The position comes from MoveStr alone, so a change made to the box from elsewhere is overwritten
// by the next step of the flight.
engine::Vec3 g07_event1::MoveToDesParabola(engine::Vec3) { return MoveStr.step(); }

// The flight is stepped even when the box object is missing; otherwise ended() would not come true
// and the event would wait for a landing without end.
void g07_event1::move_box() {
    if (engine::GameObject* o = box_ani_obj())
        o->transform().set_local_position(MoveToDesParabola(o->transform().local_position()));
    else
        MoveToDesParabola({});
}

// ---------------------------------------------------------------- car ------

bool g07_event1::CarMove() {
    engine::GameObject* car = yego_car_obj.get();
    // Without a car every drive counts as finished, so the show still runs through its stops.
    if (!car) return true;
    engine::Transform& t = car->transform();
    // Arrival is tested before the move, so true comes on a call after the one that reached the
    // target. A gap of 1.005 between two reels takes about half a second at 2 units a second.
    if (games::shows::arrived(t.local_position(), EventStr.obj_target_pos)) return true;
    t.set_local_position(engine::move_towards(t.local_position(), EventStr.obj_target_pos,
                                              kCarSpeed * dt()));
    return false;
}

void g07_event1::CarEventQuarnzibSet() {
    const int p = EventStr.point_count;
    const float x = kReelX[size_t(p)];
    // The builder marks a whole reel for the car in its row 0 cell, so that cell alone is read.
    WILD_STR& w = G_DEF->CBOXF->wild_str[p][0];
    if (!w.stat) {
        // Not a chosen reel: the car passes it in a puff of smoke.
        play(G07SND::EV_BOX_SMOG_SND);
        place(ev_quarnzib_miss_ptc, {x, -0.3f, -3.01f});
        play(ev_quarnzib_miss_ptc);
        return;
    }
    // The mark moves from stat to act: the reel cannot be chosen again, and act tells CarEventAct
    // that a box is on its way.
    w.stat = false;
    w.act = true;
    place(ev_quarnzib_come_ptc, {x, -0.3f, -3.01f});
    play(ev_quarnzib_come_ptc);
    engine::GameObject* box = box_ani_obj();
    if (box) box->transform().set_local_position({x, -0.3f, -3});
    EventStr.quarnzib_target_pos = {x, 0, 0};
    place(ev_quarnzib_stop_ptc, EventStr.quarnzib_target_pos);
    // The fallback start equals the place given to the box above, so the flight is the same with
    // or without the object.
    SetMoveParabola(EventStr.quarnzib_target_pos, box ? box->transform().local_position() : engine::Vec3{x, -0.3f, -3},
                    0.2f, 0.05f);
    EventStr.reel_idx = p;
    if (engine::GameObject* b = quarn_zib_obj.get()) {
        b->set_active(true);
        b->transform().set_local_scale({0.15f, 0.15f, 0.15f});
    }
    play(G07SND::EV_BOX_DROP_SND);
}

bool g07_event1::CarEventAct() {
    const int r = EventStr.reel_idx;
    WILD_STR& w = G_DEF->CBOXF->wild_str[r][0];
    // A passed reel has no box in the air, so its stop ends in the same frame. Such a stop leaves
    // reel_idx on an earlier reel, or on 0 at first, whose act is already false.
    if (!w.act) return true;
    move_box();
    if (!MoveStr.ended()) return false;
    PB_DEF->PB_CAM->ShakeCameraSet(1, true, 0.2f, 15);
    if (engine::Animation* a = EV_QUARN_ZIB_ANI.get()) a->play(kBoxStop);
    // Lowering act ends the flight for this reel, so the landing effects are played once.
    w.act = false;
    play(ev_quarnzib_stop_ptc);
    // From now on the spinning reel draws the struck face.
    EventStr.car_symbol[size_t(r)] = w.reelkind;
    reel_white(r);
    play(G07SND::EV_BOX_DOWN_SND);
    return true;
}

bool g07_event1::EventAction() {
    // Any kind other than BALLOON, NONE included, goes to the car.
    return G_DEF->CBOXF->cbox.event1kind == G07EVENT::BALLOON ? BalloonEventAction() : CarEventAction();
}

bool g07_event1::CarEventAction() {
    EVENTSTR& e = EventStr;
    ++e.dly;
    switch (e.seq) {
    case EV_SEQ::READY:
        if (e.dly == 1) {
            play(G07SND::EV_CAR_MOVE_SND);
            if (engine::GameObject* car = yego_car_obj.get()) {
                car->set_active(true);
                car->transform().set_local_euler({0, 0, 0});
                car->transform().set_local_scale({0.5f, 0.5f, 0.5f});
                car->transform().set_local_position({-2.3f, -0.5f, -3});
            }
        }
        if (e.dly >= 60) {
            // The first stop is reel 1; the car passes over reel 0, which the builder does not
            // mark for it.
            e.obj_target_pos = {kReelX[1], -0.5f, -3};
            e.point_count = 1;
            EventStr.next(EV_SEQ::START);
        }
        break;
    case EV_SEQ::START:
        if (e.dly >= 60 && CarMove()) EventStr.next(EV_SEQ::ACT);
        break;
    case EV_SEQ::ACT:
        // The box is set up before CarEventAct runs in the same frame, since that reads the act
        // mark and the flight made here.
        if (e.dly == 60) CarEventQuarnzibSet();
        if (e.dly >= 60 && CarEventAct()) {
            if (e.point_count >= 4) {
                // From the last stop at x 2.01 this is about 4 units further right, some 2 seconds
                // of driving.
                e.obj_target_pos = {6.03f, -0.5f, -3};
                EventStr.next(EV_SEQ::END);
            } else {
                // Worked out before point_count is raised, this is the x of the next reel: from
                // reel 1 it gives 0, which is kReelX[2], and from reel 3 it gives 2.01, which is
                // kReelX[4].
                e.obj_target_pos = {float(e.point_count) * 1.005f - 1.005f, -0.5f, -3};
                ++e.point_count;
                EventStr.next(EV_SEQ::START);
            }
        }
        break;
    case EV_SEQ::END:
        if (CarMove()) {
            if (engine::GameObject* car = yego_car_obj.get()) car->set_active(false);
            stop(G07SND::EV_CAR_MOVE_SND);
            return true;
        }
        break;
    default: return true;
    }
    return false;
}

// ---------------------------------------------------------------- balloon --

void g07_event1::BalloonEventQuarnzibSet() {
    const auto& b = *G_DEF->CBOXF;
    if (engine::GameObject* box = quarn_zib_obj.get()) {
        box->set_active(true);
        box->transform().set_local_scale({0.15f, 0.15f, 0.15f});
    }
    engine::GameObject* box = box_ani_obj();
    if (box) box->transform().set_local_position({3.5f, -0.25f, 0});
    const engine::Vec3 from = box ? box->transform().local_position() : engine::Vec3{3.5f, -0.25f, 0};
    // The centre cell; without one the box stays where it is.
    engine::Vec3 target = from;
    for (int i = 0; i < kReels; ++i)
        for (int j = 0; j < kRows; ++j) {
            // Only the centre carries kBalloonCentre; the struck neighbours hold 12 in reelkind
            // and are skipped.
            if (!b.wild_str[i][j].stat || b.wild_str[i][j].reelkind != g07_cbox::kBalloonCentre) continue;
            const engine::ParticleSystem* p = change_ptc[size_t(i)][size_t(j)].get();
            // The column comes from the reel number, so reel 2 gives -0.01, and the height from
            // that cell's change effect, so the box lands on the right row.
            target = {float(i) - 2.01f, p ? p->object().transform().local_position().y : 0.0f, 0};
        }
    EventStr.quarnzib_target_pos = target;
    place(ev_quarnzib_drop_ptc, target);
    SetMoveParabola(target, from, 0.1f, 0.05f);
    place(ev_quarnzib_come_ptc, from);
    play(ev_quarnzib_come_ptc);
}

bool g07_event1::BalloonEventActSet() {
    move_box();
    if (!MoveStr.ended()) return false;
    PB_DEF->PB_CAM->ShakeCameraSet(1, true, 0.2f, 15);
    if (engine::Animation* a = EV_QUARN_ZIB_ANI.get()) a->play(kBoxStop);
    play(ev_quarnzib_drop_ptc);
    const auto& b = *G_DEF->CBOXF;
    // The symbol is tested in reelattr because reeldim already holds the change symbol in place of
    // the 12s and 13s. A struck cell that stopped on 13 gets no effect.
    for (int i = 0; i < kReels; ++i)
        for (int j = 0; j < kRows; ++j)
            if (b.wild_str[i][j].stat && b.reelattr[i][j] != g07_def::R_EB) SetEvParticle(i, j, true);
    return true;
}

bool g07_event1::BalloonEventSymbolAct() {
    auto& b = *G_DEF->CBOXF;
    // The window as the stops give it, with the struck cells as 12s (a 13
    // stays a 13): what state 14 puts into the landed faces.
    for (int i = 0; i < kReels; ++i)
        for (int j = 0; j < kRows; ++j) b.reeldim[i][j] = b.reelattr[i][j];
    // A second pass after the full copy, so that the 12s are laid over the stops' window. From
    // here reeldim no longer holds the window with the change symbol in it; that symbol stays in
    // cbox.changedsymbol.
    for (int i = 0; i < kReels; ++i)
        for (int j = 0; j < kRows; ++j) {
            if (!b.wild_str[i][j].stat || b.reelattr[i][j] == g07_def::R_EB) continue;
            b.reeldim[i][j] = g07_def::R_QB;
            EventStr.temp_sym = PB_DEF->symbol_name[size_t(g07_def::R_QB)] + "_00";
            if (engine::SpriteRenderer* s = ev_symbol_spt[size_t(i)][size_t(j)].get()) {
                s->sprite = PB_DEF->GetSpriteAtlas(EventStr.temp_sym);
                s->object().set_active(true);
            }
            if (engine::Animation* a = EV_SYMBOL_ANI[size_t(i)][size_t(j)].get()) a->play(kEventSymbolClip);
        }
    return true;
}

bool g07_event1::BalloonEventAction() {
    EVENTSTR& e = EventStr;
    ++e.dly;
    switch (e.seq) {
    case EV_SEQ::READY:
        if (e.dly == 1) {
            play(G07SND::EV_BALLOON_MOVE_SND);
            if (engine::GameObject* o = yego_balloon_obj.get()) {
                o->set_active(true);
                o->transform().set_local_position({3.5f, 0.64f, 0});
            }
        }
        if (e.dly >= 60) EventStr.next(EV_SEQ::START);
        break;
    case EV_SEQ::START:
        if (e.dly == 1) {
            // Sets up the flight that BalloonEventActSet steps right below in the same frame, so
            // it must run first and only once.
            BalloonEventQuarnzibSet();
            play(G07SND::EV_BOX_SMOG_SND);
            play(G07SND::EV_BOX_DROP_SND);
        }
        if (BalloonEventActSet()) {
            stop(G07SND::EV_BALLOON_MOVE_SND);
            EventStr.next(EV_SEQ::ACT);
        }
        break;
    case EV_SEQ::ACT:
        if (e.dly == 1 || e.dly == 5) play(G07SND::EV_BOX_SMOG_SND);
        // The window is rewritten and the event symbols appear on this one frame, together with
        // the box's sound.
        if (e.dly == 10) {
            play(G07SND::EV_BOX_SMOG_SND);
            play(G07SND::EV_BOX_DOWN_SND);
            BalloonEventSymbolAct();
        }
        if (e.dly >= 60) EventStr.next(EV_SEQ::END);
        break;
    case EV_SEQ::END:
        if (engine::GameObject* o = yego_balloon_obj.get()) {
            engine::Transform& t = o->transform();
            // Over the 60 frames of this step the balloon rises 6 units, then it is hidden.
            t.set_local_position(t.local_position() + engine::Vec3{0, kBalloonRise, 0});
            if (e.dly >= 60) {
                o->set_active(false);
                return true;
            }
        } else if (e.dly >= 60) {
            return true;
        }
        break;
    default: return true;
    }
    return false;
}
