/*
 * Plays one of four animal shows as the steps READY, START, ACT, ADDWIN and END. SetEvent chooses
 * the kind; each frame EventAction adds the frame time to dly and passes control to that kind's
 * handlers, which time their moments with at(). The cells marked in the builder's wild_str drive
 * the reels: turn() shows the old face on a loose sprite and puts a hidden wild underneath, and
 * finish_all() reveals it. Steps reuse the same dly_seq bits and times, so the handlers depend on
 * both starting afresh at a step change.
 */
#include "games/g02/g02_event1.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/g02/g02_bgact.h"
#include "games/g02/g02_def.h"
#include "session/pub_static.h"

namespace {

// The event frame of the wild each animal leaves (the lion's by row: one
// tall wild, frame 2 at the top).
constexpr int kZebraFrame = 4;
constexpr int kCrocodileFrame = 5;
constexpr int kElephantFrame = 3;

// Bits of EVENTSTR::dly_seq: the moments of a step that have happened.
enum Moment : int {
    kSetUp = 1 << 0,
    kAt1 = 1 << 1,
    kAt2 = 1 << 2,
    kAt4 = 1 << 3,
    kAt5 = 1 << 4,
    kAt6 = 1 << 5,
    kAt8 = 1 << 6,
    kSlid = 1 << 7,
    kAtHalf = 1 << 8,
    kAt167 = 1 << 9,
    kAt3 = 1 << 10,
    kBite = 1 << 11,
    kFirst = 1 << 12,
    kAt7 = 1 << 13,
};

}  // namespace

// ---------------------------------------------------------------- set-up ---

void g02_event1::BeginScript() {
    GameEvent::BeginScript();
    EVENTSTR& e = EventStr;
    if (engine::Ref<engine::GameObject> f = engine::find("REELFRAME")) {
        EV_REELFRAME_ANI = f->get<engine::Animation>();
        // The scene's rest position is kept because each show starts from it and slides back to
        // it.
        e.mainreel_org_pos = f->transform().local_position();
    }
    if (engine::Ref<engine::GameObject> stage = engine::find("EVENT3D")) {
        if (auto p = stage->find("ev_center_ptc")) ev_center_ptc = p->get<engine::ParticleSystem>();
        if (auto p = stage->find("ev_lion_cry_ptc")) ev_lion_cry_ptc = p->get<engine::ParticleSystem>();
    }
    EV_ZEBRA_OBJ = engine::find("EV_ZEBRA_GROUP");
    if (auto o = engine::find("EV_CROCODILE_OBJ")) EV_CROCODILE_ANI = o->get<engine::Animation>();
    if (auto o = engine::find("EV_ELEPHANT_OBJ")) EV_ELEPHANT_ANI = o->get<engine::Animation>();
    if (auto o = engine::find("EV_LION_OBJ")) EV_LION_ANI = o->get<engine::Animation>();
    using games::shows::bind_grid;
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}", EV_SYMBOL_OBJ);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}/ev_symbol_spt", ev_symbol);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}/ev_back_spt", ev_back);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}/ev_box_spt", ev_box);
    bind_grid("EV_REEL_{reel}/ev_symbol{row}_ptc", ev_effect_ptc);
    bind_grid("EV_REEL_{reel}/ev_sym{row}_ptc", ev_effect2_ptc);
    // Rest positions have to be read before a show moves the carriers; SetEventCommon puts them
    // back and fly() aims from them.
    games::shows::local_positions(EV_SYMBOL_OBJ, e.symbol_org_pos);
    for (int k = 1; k <= 4; ++k) {
        engine::GameObject* a = animal(k);
        if (!a) continue;
        const engine::Vec3 p = a->transform().local_position();
        (k == 1 ? e.zebra_org_pos : k == 2 ? e.croc_org_pos : k == 3 ? e.ele_org_pos : e.lion_org_pos) = p;
        a->set_active(false);
    }
    Reset();
}

// Stops the course and hides the loose sprites, but leaves the carriers' positions and the act
// flags to SetEventCommon.
void g02_event1::Reset() {
    EventStr.act_sw = false;
    EventStr.dly = 0;
    for (int i = 0; i < kReels; ++i)
        for (int r = 0; r < kRows; ++r)
            for (auto* cells : {&ev_symbol, &ev_back, &ev_box})
                if (engine::SpriteRenderer* s = (*cells)[i][r].get()) s->object().set_active(false);
}

// The stop button stays disabled until the END step enables it again, so a course has to run to
// its end. The frame jumps to its rest position at once, and the slide target differs from that
// only in y.
void g02_event1::SetEvent(int kind) {
    EVENTSTR& e = EventStr;
    e.start(EV_SEQ::READY);
    e.ev_kind = kind;
    if (engine::Button* b = PB_DEF->P_BUTTONF->Button_stop.get()) b->interactable = false;
    if (engine::GameObject* f = reel_frame()) f->transform().set_local_position(e.mainreel_org_pos);
    e.mainreel_target_pos = e.mainreel_org_pos;
    e.mainreel_target_pos.y = -3.1f;
}

// Undoes what the last show did to the carriers. Clearing act matters as much: the first three
// kinds turn only cells with stat set and act clear, so a flag left over would keep its symbol on
// the reel.
void g02_event1::SetEventCommon() {
    for (int i = 0; i < kReels; ++i)
        for (int r = 0; r < kRows; ++r) {
            if (engine::GameObject* c = EV_SYMBOL_OBJ[i][r].get()) {
                c->transform().set_local_position(EventStr.symbol_org_pos[i][r]);
                c->transform().set_local_rotation(engine::Quat::identity());
            }
            cell(i, r).act = false;
        }
}

void g02_event1::SetEvent01() {
    SetEventCommon();
    if (engine::GameObject* z = EV_ZEBRA_OBJ.get()) {
        z->transform().set_local_position(EventStr.zebra_org_pos);
        z->transform().set_local_euler({0, -115, 0});
    }
}

// Event02 later places the crocodile at scale 1 beside the reels, so the scale of 2.5 for the run
// before it has to be restored for each show; the elephant and the lion need the same.
void g02_event1::SetEvent02() {
    SetEventCommon();
    if (engine::GameObject* c = animal(2)) {
        c->transform().set_local_position(EventStr.croc_org_pos);
        c->transform().set_local_euler({0, 73, 0});
        c->transform().set_local_scale({2.5f, 2.5f, 2.5f});
    }
}

void g02_event1::SetEvent03() {
    SetEventCommon();
    if (engine::GameObject* el = animal(3)) {
        el->transform().set_local_position(EventStr.ele_org_pos);
        el->transform().set_local_euler({0, -120, 0});
        el->transform().set_local_scale({2, 2, 2});
    }
}

void g02_event1::SetEvent04() {
    SetEventCommon();
    if (engine::GameObject* l = animal(4)) {
        l->transform().set_local_position(EventStr.lion_org_pos);
        l->transform().set_local_euler({0, 180, 0});
        l->transform().set_local_scale({3.5f, 3.5f, 3.5f});
    }
    if (engine::Animation* a = EV_LION_ANI.get()) a->cross_fade("idle", kCrossFade);
    EventStr.count = 0;
}

// ---------------------------------------------------------------- helpers --

WILD_STR& g02_event1::cell(int i, int r) const { return G_DEF->CBOXF->wild_str[i][r]; }
// turn() takes the face that leaves the reel from attr() and the symbol that stays from dim(), so
// the two are not interchangeable.
int g02_event1::attr(int i, int r) const { return G_DEF->CBOXF->GetSymbolAttrKind(i, r, 1); }
int g02_event1::dim(int i, int r) const { return G_DEF->CBOXF->GetSymbolAttrKind(i, r, 0); }
bool g02_event1::in_free() const { return pub_static::playstr.freespinsw; }
g02_bgact* g02_event1::bg() const { return G_DEF->as<g02_bgact>().get(); }

engine::GameObject* g02_event1::reel_frame() const {
    engine::Animation* a = EV_REELFRAME_ANI.get();
    return a ? &a->object() : nullptr;
}

engine::Animation* g02_event1::animal_ani(int kind) const {
    switch (kind) {
    case 2: return EV_CROCODILE_ANI.get();
    case 3: return EV_ELEPHANT_ANI.get();
    case 4: return EV_LION_ANI.get();
    default: return nullptr;
    }
}

// The zebra herd is held as a plain object, so kind 1 is answered before the animation lookup; the
// others are reached through their Animation. The result is null where the scene object is absent,
// and callers have to check it.
engine::GameObject* g02_event1::animal(int kind) const {
    if (kind == 1) return EV_ZEBRA_OBJ.get();
    engine::Animation* a = animal_ani(kind);
    return a ? &a->object() : nullptr;
}

// Takes a world position, unlike the set-up methods, which restore local ones. The callers' x
// values lie around 10000, so 9994.5 and 10005.5 are 5.5 to either side of that centre.
void g02_event1::place(engine::GameObject* o, engine::Vec3 world, engine::Vec3 euler, float scale) {
    if (!o) return;
    o->transform().set_position(world);
    o->transform().set_local_euler(euler);
    o->transform().set_local_scale({scale, scale, scale});
}

void g02_event1::forward(engine::GameObject* o, float speed) const {
    if (o) o->transform().translate(engine::Vec3::forward() * (speed * engine::clock().delta()));
}

void g02_event1::burst(engine::ParticleSystem* p, engine::Vec3 at) const {
    if (!p) return;
    p->object().transform().set_local_position(at);
    p->play();
}

// Answers true once per bit, on the first frame at or past t. With t = 1 and dly going 0.98, 1.01,
// 1.04 the calls give false, true, false. The call itself uses up the bit, so its place in a
// condition matters.
bool g02_event1::at(float t, int bit) {
    if (EventStr.dly < t || (EventStr.dly_seq & bit)) return false;
    EventStr.dly_seq |= bit;
    return true;
}

// Finds the slot now showing row r, since slots and rows need not share an index. Gives -1 when no
// slot does, and callers then leave the reel's symbol alone.
int g02_event1::slot_of_row(int i, int r) const {
    const PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    const int slots = G_DEF->view_symbolsu[size_t(i)];
    for (int k = 0; k < slots; ++k)
        if (sym.GetSymbolDimLoc(i, k, slots) == r) return k;
    return -1;
}

engine::Vec3 g02_event1::MoveToDesSpeed(engine::Vec3 org_pos, engine::Vec3 des_pos, float speed) {
    return engine::move_towards(org_pos, des_pos, speed * engine::clock().delta());
}

// Eases the reel frame towards the target and reports true once it is there. The call that snaps
// still returns false, so arrival is reported on the next one. A missing frame counts as arrived,
// or the START steps would never pass.
bool g02_event1::MainReelUpDownAct() {
    engine::GameObject* f = reel_frame();
    if (!f) return true;
    engine::Transform& t = f->transform();
    const engine::Vec3 target = EventStr.mainreel_target_pos;
    if ((t.local_position() - target).sqr_length() < kSlideArrived) return true;
    t.set_local_position(engine::lerp(t.local_position(), target, std::min(1.0f, engine::clock().delta() * 10)));
    // The easing covers a share of the remaining distance, 20% at 0.02 s a frame, and would only
    // creep closer; the snap ends it.
    if ((t.local_position() - target).sqr_length() <= kSlideSnap * kSlideSnap) t.set_local_position(target);
    return false;
}

// ---------------------------------------------------------------- cells ----

void g02_event1::turn(int i, int r) {
    EVENTSTR& e = EventStr;
    WILD_STR& c = cell(i, r);
    // act ties the helpers together: turning() and flying() move only such cells, and finish_all()
    // reveals them and clears it.
    c.act = true;
    if (engine::GameObject* carrier = EV_SYMBOL_OBJ[i][r].get())
        carrier->transform().set_local_rotation(engine::Quat::identity());
    if (engine::SpriteRenderer* s = ev_symbol[i][r].get()) {
        s->object().set_active(true);
        const int face = attr(i, r);
        e.temp_sym = face >= 0 && face < int(PB_DEF->symbol_name.size()) ? PB_DEF->symbol_name[size_t(face)] : "";
        s->sprite = PB_DEF->SymbolSprite(face, 0);
        s->color = engine::Rgba::white();
        // turning() enlarges the sprite for kinds 1 and 2, so its size has to start from 1 again;
        // kinds 3 and 4 only move and rotate the carrier.
        if (e.ev_kind <= 2) s->object().transform().set_local_scale({1, 1, 1});
    }
    if (e.ev_kind == 1) {
        if (engine::ParticleSystem* p = ev_effect_ptc[i][r].get()) p->play();
    } else if (engine::ParticleSystem* p = ev_effect2_ptc[i][r].get()) {
        p->play();
    }
    const int k = slot_of_row(i, r);
    e.sym_loc = r;
    if (k < 0) return;
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    const int frame = e.ev_kind == 1   ? kZebraFrame
                      : e.ev_kind == 2 ? kCrocodileFrame
                      : e.ev_kind == 3 ? kElephantFrame
                                       : 2 - r;
    const int wild = dim(i, r);
    sym.SymbolKindSet(i, k, wild, frame);
    // The wild is already in the slot but scaled to nothing, so the loose sprite seems to carry
    // the symbol away until finish_all() restores the scale.
    sym.SetSymboScale(i, k, {0, 0, 1});
    sym.SetSymbolSubObject(i, k, 0, wild == games::R_0W ? 1 : 0, wild == games::R_0B);
}

// Turns the cell and sets its flight target, mirrored across x = 0. A carrier at {-2, 1, 0} with
// offset {0, 6, -8} aims at {2, 7, -8}; z comes from the offset alone. The carrier must still be
// at its rest position, since the target is worked out from where it is now.
void g02_event1::fly(int i, int r, engine::Vec3 offset) {
    turn(i, r);
    if (engine::GameObject* carrier = EV_SYMBOL_OBJ[i][r].get()) {
        const engine::Vec3 p = carrier->transform().local_position();
        EventStr.symbol_des_pos[i][r] = {-p.x + offset.x, p.y + offset.y, offset.z};
    }
}

// Adds a fixed turn and growth at each call. The effect builds up on the transforms, which is why
// turn() resets both first.
void g02_event1::turning(engine::Vec3 axis) {
    for (int i = 0; i < kReels; ++i)
        for (int r = 0; r < kRows; ++r) {
            engine::SpriteRenderer* s = ev_symbol[i][r].get();
            if (!cell(i, r).act || !s || !s->object().active_self()) continue;
            if (engine::GameObject* carrier = EV_SYMBOL_OBJ[i][r].get()) carrier->transform().rotate(axis * kCellTurn);
            engine::Transform& t = s->object().transform();
            engine::Vec3 sc = t.local_scale();
            sc.x += kCellGrow;
            sc.y += kCellGrow;
            t.set_local_scale(sc);
        }
}

void g02_event1::flying(float speed) {
    for (int i = 0; i < kReels; ++i)
        for (int r = 0; r < kRows; ++r) {
            engine::SpriteRenderer* s = ev_symbol[i][r].get();
            engine::GameObject* carrier = EV_SYMBOL_OBJ[i][r].get();
            if (!cell(i, r).act || !s || !carrier || !s->object().active_self()) continue;
            engine::Transform& t = carrier->transform();
            const engine::Vec3 des = EventStr.symbol_des_pos[i][r];
            t.set_local_position(MoveToDesSpeed(t.local_position(), des, speed));
            t.rotate(engine::Vec3{1, 0, 0} * kCellTurn);
            // move_towards ends exactly on the target, so the equality holds. Hiding the sprite
            // takes the cell out of later calls, while act stays set for finish_all().
            if (t.local_position() == des) s->object().set_active(false);
        }
}

// Ends the show for all turned cells at once, whether or not their sprites have finished moving.
// It goes by act, not stat, because the lion has cleared stat by then.
void g02_event1::finish_all() {
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    for (int i = 0; i < kReels; ++i)
        for (int r = 0; r < kRows; ++r) {
            WILD_STR& c = cell(i, r);
            if (!c.act) continue;
            const int k = slot_of_row(i, r);
            if (k >= 0) {
                // The act clip brings the hidden face back to full size and
                // so reveals the event wild.
                sym.SetSymboScale(i, k, {1, 1, 1});
                sym.SetSymbolAnimation(i, k, ANI_KIND::SYM_EV_ACT);
            }
            if (engine::SpriteRenderer* s = ev_symbol[i][r].get()) s->object().set_active(false);
            c.act = false;
            if (engine::ParticleSystem* p = ev_effect_ptc[i][r].get()) p->play();
        }
}

void g02_event1::second_bursts() {
    for (int i = 0; i < kReels; ++i)
        for (int r = 0; r < kRows; ++r) {
            // The lion clears stat reel by reel, so by now its reels can be known only by
            // reelkind; the other kinds leave stat set.
            const bool on = EventStr.ev_kind == 4 ? cell(i, 0).reelkind == games::R_0W : cell(i, r).stat;
            if (!on) continue;
            if (engine::ParticleSystem* p = ev_effect2_ptc[i][r].get()) p->play();
        }
}

// The builder's whole_reels() marks every row of a chosen reel, so row 0 answers for the reel.
// True means the lion has another jump to make.
bool g02_event1::lion_reel_marked() const {
    for (int i = 0; i < kReels; ++i)
        if (cell(i, 0).stat) return true;
    return false;
}

// ---------------------------------------------------------------- course ---

void g02_event1::FrameUpdate() {
    if (EventStr.act_sw) EventAction();
}

// Advances the show by one frame and returns true when no show is running. Every exit gives
// !act_sw, so the END step reports the finish in the same call that clears the flag.
bool g02_event1::EventAction() {
    EVENTSTR& e = EventStr;
    if (!e.act_sw) return !EventStr.act_sw;
    e.dly += engine::clock().delta();
    switch (e.seq) {
    case EV_SEQ::READY: {
        if (!(e.dly_seq & kSetUp)) {
            e.dly_seq |= kSetUp;
            switch (e.ev_kind) {
            case 1: SetEvent01(); break;
            case 2: SetEvent02(); break;
            case 3: SetEvent03(); break;
            default: SetEvent04(); break;
            }
            // In free spins the music is left alone; END stops it under the same test.
            if (!in_free()) {
                // Starting resets the clip's time, so the seek follows it.
                play(G02SND::EV_BGM);
                PB_DEF->PB_SNDF->Seek(G02SND::EV_BGM, 20);
            }
            return !EventStr.act_sw;
        }
        const bool done = e.ev_kind == 1   ? Event01Ready()
                          : e.ev_kind == 2 ? Event02Ready()
                          : e.ev_kind == 3 ? Event03Ready()
                                           : Event04Ready();
        if (!done) return !EventStr.act_sw;
        // The slide target turns back to the rest position, so the same MainReelUpDownAct() call
        // returns the reels during START.
        e.mainreel_target_pos = e.mainreel_org_pos;
        if (g02_bgact* b = bg()) b->SetMoveBgCam(false);
        EventStr.next(EV_SEQ::START);
        return !EventStr.act_sw;
    }
    case EV_SEQ::START:
    case EV_SEQ::ACT:
        switch (e.ev_kind) {
        case 1: Event01(); break;
        case 2: Event02(); break;
        case 3: Event03(); break;
        default: Event04(); break;
        }
        return !EventStr.act_sw;
    case EV_SEQ::ADDWIN:
        if (e.dly < 0.5f) return !EventStr.act_sw;
        play(G02SND::EV_WILD_SND);
        second_bursts();
        EventStr.next(EV_SEQ::END);
        return !EventStr.act_sw;
    case EV_SEQ::END:
        if (at(0, kFirst) && e.ev_kind != 1)
            if (g02_bgact* b = bg()) b->SetMoveBgCam(false);
        if (e.dly < 1) return !EventStr.act_sw;
        if (!in_free()) stop(G02SND::EV_BGM);
        e.act_sw = false;
        if (engine::Button* b = PB_DEF->P_BUTTONF->Button_stop.get()) b->interactable = true;
        return !EventStr.act_sw;
    default:
        e.act_sw = false;
        return !EventStr.act_sw;
    }
    return !EventStr.act_sw;
}

// Kind 1: the zebra herd runs across; reel by reel its symbol turns wild.
bool g02_event1::Event01Ready() {
    engine::GameObject* z = EV_ZEBRA_OBJ.get();
    if (at(1, kAt1)) {
        if (z) z->set_active(true);
        // The herd's sound starts with it, so that the end of its act has a
        // sound to stop.
        play(G02SND::EV_ZEBRA_SND);
        if (g02_bgact* b = bg()) b->SetMoveBgCam(true);
        shake(2, 0.02f, 6000);
    }
    if (EventStr.dly >= 1) MainReelUpDownAct();
    if (EventStr.dly >= 2) forward(z, 15);
    if (!at(7, kAt7)) return false;
    // Between seconds 2 and 7 the herd covers about 75 units. It is then moved to x = 9982 for its
    // pass across the reels, keeping the scale it has.
    place(z, {9982, -3.6f, 22}, {0, 90, 0}, z ? z->transform().local_scale().x : 1);
    return true;
}

void g02_event1::Event01() {
    EVENTSTR& e = EventStr;
    engine::GameObject* z = EV_ZEBRA_OBJ.get();
    if (e.seq == EV_SEQ::START) {
        if (at(0, kFirst)) {
            shake(1, 0.02f, 6000);
            PB_DEF->PB_CAM->ShakeCameraSet(kBgCam, false, 0, 0);
        }
        // Once the frame has arrived, kSlid keeps the slide from being asked for again; START also
        // lasts at least 1 s.
        if (!(e.dly_seq & kSlid) && MainReelUpDownAct()) e.dly_seq |= kSlid;
        if ((e.dly_seq & kSlid) && e.dly >= 1) {
            e.count = 0;
            EventStr.next(EV_SEQ::ACT);
        }
        return;
    }
    if (e.dly >= 1.17f && e.count < kReels) {
        // Winding dly back to 1 gives one reel every 0.17 s: the turns come about 1.17, 1.34,
        // 1.51, 1.68 and 1.85 s into ACT. After the fifth, dly runs on from 1, so the wait for 4
        // lasts about 3 s more.
        e.dly = 1;
        const int i = e.count++;
        for (int r = 0; r < kRows; ++r)
            if (cell(i, r).stat && !cell(i, r).act) {
                play(G02SND::EV_HIT2_SND);
                turn(i, r);
            }
    }
    turning({0, 1, 0});
    forward(z, 15);
    if (e.count < kReels || e.dly < 4) return;
    shake(1, 0.1f, 20);
    play(G02SND::EV_SYMBOL_COME_SND);
    finish_all();
    if (z) z->set_active(false);
    stop(G02SND::EV_ZEBRA_SND);
    EventStr.next(EV_SEQ::ADDWIN);
}

// Kind 2: the crocodile walks up to the reels and bites every marked cell.
bool g02_event1::Event02Ready() {
    engine::GameObject* c = animal(2);
    if (at(1, kAt1)) {
        if (c) c->set_active(true);
        if (g02_bgact* b = bg()) b->SetMoveBgCam(true);
        if (engine::Animation* a = EV_CROCODILE_ANI.get()) a->cross_fade("run", kCrossFade);
        shake(2, 0.02f, 6000);
    }
    if (EventStr.dly >= 1) MainReelUpDownAct();
    if (EventStr.dly >= 2) forward(c, 10);
    return at(8, kAt8);
}

void g02_event1::Event02() {
    EVENTSTR& e = EventStr;
    engine::GameObject* c = animal(2);
    engine::Animation* a = EV_CROCODILE_ANI.get();
    if (e.seq == EV_SEQ::START) {
        if (!(e.dly_seq & kSlid) && MainReelUpDownAct()) e.dly_seq |= kSlid;
        if (!(e.dly_seq & kSlid) || e.dly < 1) return;
        // From here the crocodile is small and next to the reels. "walk" must be under way, since
        // the bite in ACT waits for that clip.
        place(c, {9996, -2.4f, 1.65f}, {-16, 35, 0}, 1);
        if (a) a->cross_fade("walk", kCrossFade);
        play(G02SND::EV_CROCODILE_SND);
        EventStr.next(EV_SEQ::ACT);
        return;
    }
    turning({0, 0, 1});
    // The branches are tried in order: 2 s of walking, about 4 units, then the bite, then the
    // run-off with a turn towards 105 degrees. The last branch starts "run" once "biteHigh" has
    // ended, and the one above it takes over while that clip plays.
    if (e.dly <= 2) {
        forward(c, 2);
    } else if (a && a->is_playing("walk") && !(e.dly_seq & kBite)) {
        // One bite: once "biteHigh" is in, "walk" no longer plays, and the
        // bite is marked done in case the scene lacks the clip.
        e.dly_seq |= kBite;
        play(G02SND::EV_HIT_SND);
        play(G02SND::EV_SYMBOL_ROT_SND);
        a->play("biteHigh");
        if (EV_REELFRAME_ANI) EV_REELFRAME_ANI->play("g02_ev_frame_shake2");
        burst(ev_center_ptc.get(), {0, -1, 6});
        shake(1, 0.2f, 15);
        shake(2, 0.2f, 15);
        for (int i = 0; i < kReels; ++i)
            for (int r = 0; r < kRows; ++r)
                if (cell(i, r).stat && !cell(i, r).act) turn(i, r);
    } else if (a && a->is_playing("run")) {
        forward(c, 6);
        if (c) {
            engine::Transform& t = c->transform();
            const engine::Quat to = engine::Quat::euler({0, 105, 0});
            t.set_local_rotation(engine::slerp(t.local_rotation(), to, std::min(1.0f, engine::clock().delta() * 5)));
        }
    } else if (a && !a->is_playing("biteHigh")) {
        a->cross_fade("run", kCrossFade);
    }
    // The step ends on time, just after 5 s, whichever clip is playing.
    if (e.dly <= 5) return;
    if (c) c->set_active(false);
    shake(1, 0.2f, 20);
    shake(2, 0.2f, 15);
    play(G02SND::EV_SYMBOL_COME_SND);
    finish_all();
    EventStr.next(EV_SEQ::ADDWIN);
}

// Kind 3: the elephant charges and tosses the marked cells off the reels.
bool g02_event1::Event03Ready() {
    engine::GameObject* el = animal(3);
    if (at(1, kAt1)) {
        if (g02_bgact* b = bg()) b->SetMoveBgCam(true);
        if (el) el->set_active(true);
        if (engine::Animation* a = EV_ELEPHANT_ANI.get()) a->cross_fade("amble", kCrossFade);
        play(G02SND::EV_ELEPHANT_SND);
    }
    if (EventStr.dly >= 1) {
        MainReelUpDownAct();
        forward(el, 8);
    }
    return at(8, kAt8);
}

void g02_event1::Event03() {
    EVENTSTR& e = EventStr;
    engine::GameObject* el = animal(3);
    engine::Animation* a = EV_ELEPHANT_ANI.get();
    const engine::Vec3 toss{0, 6, -8};
    if (e.seq == EV_SEQ::START) {
        if (!(e.dly_seq & kSlid) && MainReelUpDownAct()) e.dly_seq |= kSlid;
        if (!(e.dly_seq & kSlid) || e.dly < 1) return;
        // Placed at half size, the elephant walks for about 2 s at 1.5 units a second, some 3
        // units, before the attack.
        if (at(1, kAt1)) place(el, {10005, -1.28f, 3.9f}, {0, -75, 0}, 0.5f);
        forward(el, 1.5f);
        if (!at(3, kAt3)) return;
        if (a) a->cross_fade("TuskComboAttack", kCrossFade);
        EventStr.next(EV_SEQ::ACT);
        return;
    }
    const auto hit = [&](std::initializer_list<int> reels) {
        play(G02SND::EV_HIT_SND);
        burst(ev_center_ptc.get(), {0, 0, 6});
        for (int i : reels)
            for (int r = 0; r < kRows; ++r)
                if (cell(i, r).stat && !cell(i, r).act) fly(i, r, toss);
    };
    // The attack lands twice: reels 1 and 3 go at 0.5 s and reels 0, 2 and 4 at 1 s, so each reel
    // is hit once.
    if (at(0.5f, kAtHalf)) {
        if (EV_REELFRAME_ANI) EV_REELFRAME_ANI->play("g02_ev_frame_shake3");
        hit({1, 3});
    }
    if (at(1, kAt1)) hit({0, 2, 4});
    flying(10);
    if (a && !a->is_playing()) a->cross_fade("amble", kCrossFade);
    if (e.dly >= 2) forward(el, 2);
    if (e.dly < 6) return;
    if (el) el->set_active(false);
    play(G02SND::EV_SYMBOL_COME_SND);
    finish_all();
    EventStr.next(EV_SEQ::ADDWIN);
}

// Kind 4: the lion roars, leaps in and jumps onto each marked reel in turn.
bool g02_event1::Event04Ready() {
    EVENTSTR& e = EventStr;
    engine::GameObject* l = animal(4);
    engine::Animation* a = EV_LION_ANI.get();
    if (at(1, kAt1)) {
        if (g02_bgact* b = bg()) b->SetMoveBgCam(true);
        if (l) l->set_active(true);
        if (a) a->cross_fade("idle", kCrossFade);
        e.lion_ang_x = 0;
    }
    if (at(2, kAt2)) {
        if (a) a->cross_fade("roar", kCrossFade);
        burst(ev_lion_cry_ptc.get(), {0, 0.35f, 5});
        play(G02SND::EV_LION_CRY_SND);
    }
    if (a) {
        if (at(4, kAt4)) a->cross_fade("run", kCrossFade);
        if (at(5, kAt5)) a->cross_fade("jump", kCrossFade);
        if (at(6, kAt6)) a->cross_fade("run", kCrossFade);
    }
    if (e.dly >= 5 && l) {
        // From second 5 the pitch falls by 2 degrees a frame to -20, and from second 6 it rises by
        // 4 a frame to 40; the clamps hold those ends.
        e.lion_ang_x = e.dly < 6 ? std::max(e.lion_ang_x - 2, -20.0f) : std::min(e.lion_ang_x + 4, 40.0f);
        l->transform().set_local_euler({e.lion_ang_x, 180, 0});
    }
    if (e.dly >= 4) forward(l, 10);
    if (e.dly >= 1) MainReelUpDownAct();
    return at(8, kAt8);
}

// One pass of START and ACT serves one marked reel: jump in, land, roar, throw the reel's cells
// off, jump away. ACT goes back to START while a reel is still marked, and the reveal waits until
// none is.
void g02_event1::Event04() {
    EVENTSTR& e = EventStr;
    engine::GameObject* l = animal(4);
    engine::Animation* a = EV_LION_ANI.get();
    const bool even = e.count % 2 == 0;
    if (e.seq == EV_SEQ::START) {
        if (!(e.dly_seq & kSlid) && MainReelUpDownAct()) e.dly_seq |= kSlid;
        if (!(e.dly_seq & kSlid) || e.dly < 1) return;
        if (at(1, kAt1)) {
            // The jump has to start before the is_playing test below, or this frame could go
            // straight on to the roar.
            if (a) a->cross_fade("jump", kCrossFade);
            place(l, {even ? 9994.5f : 10005.5f, -0.57f, 9}, {0, even ? 142.0f : -142.0f, 0}, 1);
        }
        if (at(1.67f, kAt167)) {
            if (EV_REELFRAME_ANI) EV_REELFRAME_ANI->play("g02_ev_frame_shake4");
            play(G02SND::EV_LION_LAND_SND);
        }
        if (a && a->is_playing("jump")) {
            forward(l, 9);
            return;
        }
        if (a && a->is_playing("roar")) return;
        if (a) a->cross_fade("roar", kCrossFade);
        play(G02SND::EV_LION_CRY_SND);
        shake(1, 0.2f, 60);
        shake(2, 0.2f, 60);
        burst(ev_lion_cry_ptc.get(), {even ? -1.13f : 1.13f, 0.7f, 5});
        EventStr.next(EV_SEQ::ACT);
        return;
    }
    // lion_reel_marked() guards the draw below, which repeats until it hits a marked reel and
    // would not end if there were none.
    if (at(1, kAt1) && lion_reel_marked()) {
        int i = 0;
        do i = engine::Random::Range(0, kReels);
        while (!cell(i, 0).stat);
        bool first = true;
        for (int r = 0; r < kRows; ++r) {
            if (!cell(i, r).stat) continue;
            if (first) play(G02SND::EV_SYMBOL_GONE_SND);
            first = false;
            // Clearing stat takes this reel out of later draws and is what ends the rounds.
            cell(i, r).stat = false;
            fly(i, r, {0, 5, -7});
        }
    }
    if (e.dly >= 1.17f) flying(11);
    // After the roar the lion leaves with a jump. If cross_fade returns false, control falls
    // through to the 4 s limit, so the round still ends.
    if (a && !a->is_playing() && a->cross_fade("jump", kCrossFade)) return;
    if (e.dly < 4) {
        if (a && a->is_playing("jump")) forward(l, 10);
        return;
    }
    if (a) a->stop();
    // The raised count flips even, so the next round comes from the other side.
    ++e.count;
    if (lion_reel_marked()) {
        EventStr.next(EV_SEQ::START);
        return;
    }
    finish_all();
    if (l) l->set_active(false);
    play(G02SND::EV_SYMBOL_COME_SND);
    EventStr.next(EV_SEQ::ADDWIN);
}
