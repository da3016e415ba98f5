/*
 * Plays t18's event shows as frame-stepped state machines and sways the background. SetEvent01
 * marks each wild cell of wild_str as waiting, SetEvent rewinds the step counter, and EventAction
 * then runs one frame of the chosen show per call until it returns true. The shows differ in how
 * they open the covers, while the wilds' flight and the closing flash are common to them. The
 * stone and the caveman sit in one group, EV_YEGO_ANI, so each show hides the one it does not use.
 * BeginScript must come first: it binds the objects and records their home positions.
 */
#include "games/t18/t18_shows.h"

#include <cstdio>
#include <string>

#include "engine/engine.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "games/common/module_frame.h"
#include "session/pub_static.h"

namespace {

using games::REEL_COUNT;
using games::shows::arrived;
using games::shows::clip;
using games::shows::comp;
using games::shows::fly;
using games::shows::play;
using games::shows::show;
using games::shows::shown;
using games::shows::turn_z;
using games::shows::walk;
using games::shows::world;
using EV_SEQ = t18_event1::EV_SEQ;
// The covers and event cells worked on here lie on reels 1 to 3 of the zero-based grid.
constexpr int kFirstReel = 1;
constexpr int kLastReel = 3;

bool in_free() { return pub_static::playstr.freespinsw; }

// The stone's turns: slowly while in view, in the stone drop (slower in
// free spins) and while it rolls.
constexpr float kStoneIdleTurn = -1;
// FrameUpdate's idle turn is not switched off during a show, so it adds to these while the stone
// is in view.
constexpr float kStoneDropTurn = -10;
constexpr float kStoneFreeTurn = -8;
constexpr float kStoneRollTurn = -20;
// The stone drop's shakes on these frames of its stone's fall.
constexpr int kDropShakes[] = {30, 45};
// The free-spin stone's clip runs at half speed.
constexpr float kFreeStoneSpeed = 0.5f;
// Speeds (units a second): the stone to reel 1, from reel to reel, the
// caveman walking and punching.
constexpr float kStoneInSpeed = 7;
constexpr float kStoneRollSpeed = 5;
constexpr float kManWalkSpeed = 5;
constexpr float kManPunchSpeed = 2;
// The stone is larger while it rolls.
constexpr engine::Vec3 kRollScale{1.3f, 1.3f, 1};
// kRollX[0] is the waiting place before reel 1; entry r, for r from 1 to 3, is where the stone
// heads after passing reel r.
constexpr engine::Vec3 kRollTarget{t18_event1::kRollX[0], -1.3f, 0};
// The caveman's marks: his target x on reaching the reels, while punching
// and leaving (with its depth); the frames of his steps.
constexpr float kManTargetX = 2.5f;
constexpr float kManPunchX = 3;
constexpr float kManLeaveX = 7;
constexpr float kManLeaveZ = -3;
constexpr int kPunchFrom = 30;
constexpr int kManStillAt = 20;
constexpr int kManLeaveAt = 60;
// The grey flash of the stone's burst (alpha per step).
constexpr engine::Rgba kGreyFlash{0.5f, 0.5f, 0.5f, 1};
constexpr float kGreyFade = 0.1f;

// Pads the number to two digits: "caveman_walk_" with 3 gives "caveman_walk_03".
std::string frame_name(const char* stem, int frame) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", frame);
    return stem + std::string(buf);
}

}  // namespace

// ---------------------------------------------------------------- event ----

games::GameBuilder& t18_event1::builder() const { return *G_DEF->CBOXF; }

bool t18_event1::EventCell(int i, int j) const { return builder().wild_str[i][j].stat; }

// One cell without a wild is enough to make the rolling stone burst on this reel.
bool t18_event1::WholeReel(int i) const {
    for (int j = 0; j < kRows; ++j)
        if (!EventCell(i, j)) return false;
    return true;
}

void t18_event1::BeginScript() {
    GameEvent::BeginScript();
    using games::shows::bind_grid;
    using games::shows::bind_rows;
    auto& e = EventStr;
    // The reset has to come before the positions are read below, or it would wipe them.
    e = EVENTSTR{};
    EVENT_OBJ_ANI = comp<engine::Animation>("EVENT1_");
    if (engine::Animation* a = EVENT_OBJ_ANI.get()) a->set_enabled(false);
    ev_white_spt = comp<engine::SpriteRenderer>("EVENT1_/ev_white_spt");
    show(ev_white_spt, false);
    EV_YEGO_ANI = comp<engine::Animation>("EV_YEGO_ANI");
    show(EV_YEGO_ANI, false);
    ev_stone_spt = engine::find("EV_YEGO_ANI/ev_stone_spt");
    games::shows::local_position(ev_stone_spt, e.stone_org_pos);
    ev_caveman_spt = comp<engine::SpriteRenderer>("EV_YEGO_ANI/ev_cave_man_spt");
    games::shows::local_position(ev_caveman_spt, e.caveman_org_pos);
    ev_stone_ptc = comp<engine::ParticleSystem>("EV_SYMBOL_EFX/ev_stone_ptc");
    games::shows::local_position(ev_stone_ptc, e.stone_ptc_org_pos);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}", EV_SYMBOL_ANI);
    // The row counts come from symbol_su, while the position and object arrays hold kRows entries
    // a reel, so no count may exceed 4.
    const auto& rows = G_DEF->symbol_su;
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int j = 0; j < rows[size_t(i)]; ++j)
            games::shows::local_position(EV_SYMBOL_ANI[size_t(i)][size_t(j)], e.symbol_org_pos[size_t(i)][size_t(j)]);
    bind_rows("EV_SYMBOL_EFX/EV_EFX_0{reel}/ev_boom_ptc{row0}", rows, ev_efx_ptc);
    bind_rows("EV_REEL_{reel}/EV_SYMBOL{row}/ev_symbol_spt", rows, ev_symbol_spt);
    bind_rows("EV_REEL_{reel}/EV_SYMBOL{row}/ev_back_spt", rows, ev_cover_spt);
    bind_rows("EV_REEL_{reel}/EV_SYMBOL{row}/ev_box_spt", rows, ev_box_spt);
    show(ev_symbol_spt, false);
    show(ev_box_spt, false);
    // Covers outside the middle reels are hidden here, and the methods below that show covers
    // leave those reels out.
    for (int i = 0; i < REEL_COUNT; ++i) show(ev_cover_spt[size_t(i)], i >= kFirstReel && i <= kLastReel);
    SetEventCoverKind(0);
}

void t18_event1::SetEventCoverKind(int type) {
    const engine::SpriteRef art = PB_DEF->GetSpriteAtlas(type != 0 ? "ev_cover_free" : "ev_cover_normal");
    for (int i = kFirstReel; i <= kLastReel; ++i)
        for (auto& c : ev_cover_spt[size_t(i)])
            if (engine::SpriteRenderer* s = c.get()) s->sprite = art;
}

void t18_event1::SetEvent01() {
    auto& ws = builder().wild_str;
    for (int i = kFirstReel; i <= kLastReel; ++i)
        for (int j = 0; j < kRows; ++j) {
            const size_t a = size_t(i), b = size_t(j);
            show(ev_cover_spt[a][b], true);
            // EventWildMove carries the cell's object off to its landing place, so it is put back
            // home before the next flight.
            if (engine::Animation* o = EV_SYMBOL_ANI[a][b].get())
                o->object().transform().set_local_position(EventStr.symbol_org_pos[a][b]);
            if (!ws[i][j].stat) continue;
            // stat says that the cell belongs to the event and stays set; act says that its wild
            // has yet to land, and EventWildMove clears it cell by cell.
            ws[i][j].act = true;
            show(ev_symbol_spt[a][b], true);
        }
    const int kind = builder().cbox.event1kind;
    if (builder().cbox.event1sw && kind == T18EVENT::STONE_DROP) {
        // The stone comes in while the reels spin.
        StoneIn();
        show(EV_YEGO_ANI, true);
        clip(EV_YEGO_ANI, "t18_ev_stone_come");
    }
    // This tests the kind alone, so the sound, the shake and the area clip also run when event1sw
    // is off. The stone itself needs both; in free spins Event01Ready brings it in.
    if (kind == T18EVENT::STONE_DROP) {
        play(T18SND::EV_STONE_COME_SND);
        shake_all(0.1f, 20);
        clip(EVENT_OBJ_ANI, "t18_ev_area_come");
    }
}

void t18_event1::FrameUpdate() {
    if (shown(EV_YEGO_ANI) && shown(ev_stone_spt)) turn_z(*ev_stone_spt, kStoneIdleTurn);
}

void t18_event1::SetEvent() {
    auto& e = EventStr;
    e.start(EV_SEQ::READY);
    e.idx_i = 0;
    e.idx_j = 0;
    e.reel_al = 1;
    e.flash_sw = false;
    e.flash_al = 0;
    // StoneBurst moves the particles to wherever the stone stood, but the caveman's punch plays
    // them without placing them, so they must start from home.
    if (engine::ParticleSystem* p = ev_stone_ptc.get()) p->object().transform().set_local_position(e.stone_ptc_org_pos);
}

void t18_event1::EventObjectStatusOff() { show(ev_symbol_spt, false); }

void t18_event1::Event01CoverOpen(bool sw) {
    for (int i = kFirstReel; i <= kLastReel; ++i) CoverReel(i, sw, true);
}

// With event_cells_only the reel's other covers keep their state: on a reel with wilds in rows 0
// and 3, two covers change and two stay. Without it all four change.
void t18_event1::CoverReel(int i, bool sw, bool event_cells_only) {
    for (int j = 0; j < kRows; ++j)
        if (!event_cells_only || EventCell(i, j)) show(ev_cover_spt[size_t(i)][size_t(j)], sw);
}

bool t18_event1::EventAction() {
    // A free spin plays the stone drop whatever kind the builder's box holds.
    const int kind = in_free() ? T18EVENT::STONE_DROP : builder().cbox.event1kind;
    const bool done = games::shows::step_kind(*this, kind,
                                              std::array{&t18_event1::Event01, &t18_event1::Event02, &t18_event1::Event03});
    if (done) {
        // No shake outlives its show.
        PB_DEF->PB_CAM->ShakeCameraSetAll(false, 0, 0);
        EventStr.act_sw = false;
        EventStr.next(EV_SEQ::READY);
    }
    return done;
}

// Scans reel by reel, then row by row, and handles only the first cell still waiting, so one wild
// flies at a time. With wilds at (1,2) and (3,0), the call that lands the first returns false
// because the second waits; the call that lands the second returns true. With none waiting it
// returns true at once.
bool t18_event1::EventWildMove(float speed) {
    auto& ws = builder().wild_str;
    const auto waiting = [&ws](int& ci, int& cj) {
        for (ci = kFirstReel; ci <= kLastReel; ++ci)
            for (cj = 0; cj < kRows; ++cj)
                if (ws[ci][cj].act) return true;
        return false;
    };
    int i = 0, j = 0;
    if (!waiting(i, j)) return true;
    const size_t a = size_t(i), b = size_t(j);
    engine::Animation* cell = EV_SYMBOL_ANI[a][b].get();
    // The landing place is the cell's effect object, compared in world space because it hangs
    // under a different parent from the flying cell.
    const engine::Vec3 to = world(ev_efx_ptc[a][b]);
    engine::SpriteRenderer* wild = ev_symbol_spt[a][b].get();
    if (!cell || arrived(cell->object().transform().position(), to)) {
        // Landed (a cell without its object lands where it is).
        if (wild) wild->object().transform().set_local_rotation(engine::Quat::identity());
        // Clearing the flag hands the next call to the next cell; the return below relies on it to
        // tell whether this was the last.
        ws[i][j].act = false;
        play(ev_efx_ptc[a][b]);
        shake_all(0.1f, 10);
        play(T18SND::EV_WILD_REPLACE_SND);
    } else {
        engine::GameObject& o = cell->object();
        // The cell is still at home only before its first move, so this check must precede fly for
        // the send sound to mark the start of the flight.
        if (arrived(o.transform().local_position(), EventStr.symbol_org_pos[a][b])) play(T18SND::EV_WILD_SEND_SND);
        fly(o, to, speed);
        if (wild) turn_z(wild->object(), kWildTurn);
    }
    return !waiting(i, j);
}

bool t18_event1::Steps(Step ready, Step start, Step act) {
    auto& e = EventStr;
    // Counting comes before the step runs, so a step sees 1 on its first call. A step that
    // finishes only switches the state; the next one begins on the following call. If ready
    // finishes at frame 60, start sees frame 1 one call later.
    ++e.dly;
    switch (e.seq) {
    case EV_SEQ::READY:
        if ((this->*ready)()) e.next(EV_SEQ::START);
        return false;
    case EV_SEQ::START:
        if ((this->*start)()) e.next(EV_SEQ::ACT);
        return false;
    case EV_SEQ::ACT:
        if ((this->*act)()) e.next(EV_SEQ::END);
        return false;
    // END and the unused ADDWIN both come here.
    default:
        return EventEnd();
    }
}

// A missing object counts as having arrived, so the show goes on without it.
bool t18_event1::Moves(const engine::Ref<engine::GameObject>& o, float speed) const {
    return !o || walk(*o, EventStr.target_pos, speed);
}

void t18_event1::StoneBurst() const {
    if (engine::ParticleSystem* p = ev_stone_ptc.get()) {
        if (ev_stone_spt) p->object().transform().set_position(ev_stone_spt->transform().position());
        p->play();
    }
}

// Undoes the size SetEvent02 gave the stone. StoneIn does not set the scale, so a drop after a
// roll depends on this reset. The stone is switched off itself, apart from its group, and whoever
// uses it next must switch it on again.
void t18_event1::StoneOff() const {
    show(EV_YEGO_ANI, false);
    if (engine::GameObject* s = ev_stone_spt.get()) {
        s->transform().set_local_scale(engine::Vec3::one());
        s->set_active(false);
    }
}

// A roll leaves the stone elsewhere, hence the new position. The group is left as it is: callers
// show EV_YEGO_ANI themselves.
void t18_event1::StoneIn() const {
    if (engine::GameObject* s = ev_stone_spt.get()) {
        s->transform().set_local_position(EventStr.stone_org_pos);
        s->set_active(true);
    }
    show(ev_caveman_spt, false);
}

bool t18_event1::EventAct() {
    if (EventStr.dly < kFlightFrom) return false;
    return EventWildMove(kWildSpeed);
}

// Works in two phases told apart by flash_sw. It waits until frame 60, swaps the faces and raises
// the flash to alpha 1; each later call takes off 0.05, so the fade needs 20 calls and the step
// ends on frame 80.
bool t18_event1::EventEnd() {
    auto& e = EventStr;
    if (!e.flash_sw) {
        if (e.dly < kFacesAt) return false;
        for (int i = kFirstReel; i <= kLastReel; ++i)
            for (int j = 0; j < kRows; ++j)
                if (engine::Animation* o = EV_SYMBOL_ANI[size_t(i)][size_t(j)].get())
                    o->object().transform().set_local_position(e.symbol_org_pos[size_t(i)][size_t(j)]);
        // The flying wilds go home and the covers close in the same call that changes the reel
        // faces, with the flash at full white over the switch.
        Event01CoverOpen(true);
        // The drop starts this music only outside free spins, so in free spins there is none of
        // the show's own to stop.
        if (!in_free()) stop(T18SND::EV_BGM);
        play(T18SND::EV_END_SND);
        G_DEF->MAINFUNC->ChangeEventSymbol();
        e.flash_sw = true;
        e.flash_al = 1;
        if (engine::SpriteRenderer* w = ev_white_spt.get()) {
            w->object().set_active(true);
            w->color = {1, 1, 1, 1};
        }
        return false;
    }
    e.flash_al -= kFlashFade;
    if (engine::SpriteRenderer* w = ev_white_spt.get()) w->color.a = e.flash_al;
    // (Twenty steps of 0.05 leave a float a hair above 0.)
    if (e.flash_al > 1e-4f) return false;
    e.flash_sw = false;
    clip(EVENT_OBJ_ANI, "t18_ev_area_out");
    show(ev_white_spt, false);
    return true;
}

// ---------------------------------------------------------- stone drop ----

bool t18_event1::Event01() { return Steps(&t18_event1::Event01Ready, &t18_event1::Event01Start, &t18_event1::EventAct); }

// In the base game the stone is already in view since SetEvent01 and only changes its clip. In
// free spins it enters here, with its clip slowed before it starts.
bool t18_event1::Event01Ready() {
    if (EventStr.dly < kReadyFrames) return false;
    // Event01Start takes a disabled animation for a finished fall, so it has to be enabled before
    // the clip starts.
    if (engine::Animation* a = EV_YEGO_ANI.get()) a->set_enabled(true);
    if (in_free()) {
        StoneIn();
        show(EV_YEGO_ANI, true);
        if (engine::Animation* a = EV_YEGO_ANI.get()) a->set_speed("t18_ev_stone_free", kFreeStoneSpeed);
        clip(EV_YEGO_ANI, "t18_ev_stone_free");
        shake_all(0.02f, 300);
        play(T18SND::EV_STONE_COME_SND);
        play(T18SND::EV_STONE_DROP_SND);
    } else {
        play(T18SND::EV_STONE_DROP_SND);
        clip(EV_YEGO_ANI, "t18_ev_stone_rolling");
        play(T18SND::EV_BGM);
    }
    return true;
}

bool t18_event1::Event01Start() {
    const int d = EventStr.dly;
    if (!in_free())
        for (int at : kDropShakes)
            if (d == at) shake_all(0.1f, 10);
    if (ev_stone_spt) turn_z(*ev_stone_spt, in_free() ? kStoneFreeTurn : kStoneDropTurn);
    // The stone falls while its clip plays; the clip switches the group off
    // as it ends (and a clip that no longer plays ends the fall as well).
    const engine::Animation* a = EV_YEGO_ANI.get();
    // A missing, disabled or stopped animation all mean that the stone has landed, so the step
    // cannot wait for a clip that is not running.
    if (a && a->enabled() && a->is_playing()) return false;
    shake_all(0.1f, 20);
    PB_DEF->PB_CAM->FadeSet(true, 1, kGreyFlash, kGreyFade);
    StoneBurst();
    show(EV_YEGO_ANI, false);
    // The covers must be off before the wilds' step, which flies the wilds into these cells.
    Event01CoverOpen(false);
    play(T18SND::EV_BOOM_SND);
    return true;
}

// -------------------------------------------------------- rolling stone ----

bool t18_event1::Event02() { return Steps(&t18_event1::Event02Ready, &t18_event1::Event02Start, &t18_event1::EventAct); }

// The roll starts from the caveman's home position, not from the drop's, and heads for x 2.2, in
// front of reel 1.
void t18_event1::SetEvent02() {
    auto& e = EventStr;
    if (engine::GameObject* s = ev_stone_spt.get()) {
        s->transform().set_local_position(e.caveman_org_pos);
        s->transform().set_local_scale(kRollScale);
        s->set_active(true);
    }
    e.target_pos = kRollTarget;
    show(ev_caveman_spt, false);
    show(EV_YEGO_ANI, true);
    e.idx_i = kFirstReel;
}

bool t18_event1::Event02Ready() {
    const int d = EventStr.dly;
    // The equality runs the setup once. The frames before it return early below, so the stone does
    // not move towards a target_pos left by an earlier show.
    if (d == kReadyFrames) SetEvent02();
    if (ev_stone_spt) turn_z(*ev_stone_spt, kStoneRollTurn);
    if (d == 30) {
        play(T18SND::EV_STONE_ROLL_SND);
        shake_all(0.05f, 3600);
        clip(EVENT_OBJ_ANI, "t18_ev_area_come");
    }
    if (d < kReadyFrames) return false;
    return Moves(ev_stone_spt, kStoneInSpeed);
}

// Handles one reel at a time, each with its own 180-frame wait. If reel 1 is wholly wild and reel
// 2 is not, the stone rolls from 2.2 to 2.7 at frame 180, the count restarts on arrival, and 180
// frames later it bursts at reel 2.
bool t18_event1::Event02Start() {
    auto& e = EventStr;
    const int d = e.dly;
    const int r = e.idx_i;
    if (ev_stone_spt) turn_z(*ev_stone_spt, kStoneRollTurn);
    // A long shake while the stone waits; the burst or the next roll's
    // shake replaces it.
    if (d == 30) shake_all(0.05f, 3600);
    if (d == kRollAt) {
        // A reel with no event cell at all also ends the roll here; it just has no cover to open.
        if (!WholeReel(r)) {
            CoverReel(r, false, true);
            shake_all(0.1f, 20);
            StoneBurst();
            StoneOff();
            stop(T18SND::EV_STONE_ROLL_SND);
            play(T18SND::EV_BOOM_SND);
            return true;
        }
        shake_all(0.2f, 20);
        // Only x changes, so the stone keeps the height and depth of kRollTarget.
        e.target_pos.x = kRollX[size_t(r)];
        play(T18SND::EV_STONE_ROLL_SND);
        play(T18SND::EV_WILD_REPLACE_SND);
        CoverReel(r, false, false);
    }
    if (d < kRollAt || !Moves(ev_stone_spt, kStoneRollSpeed)) return false;
    if (r < kLastReel) {
        // Steps adds one before the next call, so 0 here makes the next reel begin at frame 1, and
        // the equality checks above fire again for it.
        e.dly = 0;
        ++e.idx_i;
        return false;
    }
    // Past reel 3 every middle reel was wholly wild and its covers are already off, so the stone
    // leaves at x 7 without a burst.
    StoneOff();
    return true;
}

// -------------------------------------------------------- caveman punch ----

bool t18_event1::Event03() {
    // The steps run first, so the animation below already follows the man_ani_type set in this
    // frame.
    const bool done = Steps(&t18_event1::Event03Ready, &t18_event1::Event03Start, &t18_event1::Event03Act);
    CaveManAni();
    return done;
}

void t18_event1::CaveManSprite() const {
    engine::SpriteRenderer* man = ev_caveman_spt.get();
    const auto& e = EventStr;
    // Type -1 leaves the picture alone, which lets the still pose set by hand in the steps stay
    // up.
    if (!man || e.man_ani_type < 0) return;
    const char* stem = e.man_ani_type == 0 ? "caveman_walk_" : "ev_char_punch";
    man->sprite = PB_DEF->GetSpriteAtlas(frame_name(stem, e.man_walk_flame));
}

// Every third call moves the picture on. Walking loops through frames 0 to 7, 24 calls a round;
// the punch runs up to frame 8 and holds it.
void t18_event1::CaveManAni() {
    if (!shown(ev_caveman_spt)) return;
    auto& e = EventStr;
    ++e.man_flame_dly;
    if (e.man_flame_dly % kManFrameTime == 0) {
        if (e.man_ani_type == 0) e.man_walk_flame = e.man_walk_flame >= kWalkLastFrame ? 0 : e.man_walk_flame + 1;
        if (e.man_ani_type == 1 && e.man_walk_flame < kPunchLastFrame) ++e.man_walk_flame;
    }
    CaveManSprite();
}

void t18_event1::SetEvent03() {
    auto& e = EventStr;
    e.man_flame_dly = 0;
    e.man_walk_flame = 0;
    if (engine::SpriteRenderer* man = ev_caveman_spt.get()) man->object().transform().set_local_position(e.caveman_org_pos);
    // The target keeps his own height, so he walks in level.
    e.target_pos = {kManTargetX, e.caveman_org_pos.y, 0};
    e.man_ani_type = 0;
    // Sets the first walking picture before he is shown, replacing the one left from an earlier
    // show.
    CaveManSprite();
    show(ev_stone_spt, false);
    show(ev_caveman_spt, true);
    show(EV_YEGO_ANI, true);
    play(T18SND::EV_BGM);
    clip(EVENT_OBJ_ANI, "t18_ev_area_come");
}

bool t18_event1::Event03Ready() {
    const int d = EventStr.dly;
    if (d == kReadyFrames) SetEvent03();
    if (d < kReadyFrames) return false;
    engine::SpriteRenderer* man = ev_caveman_spt.get();
    return !man || walk(man->object(), EventStr.target_pos, kManWalkSpeed);
}

bool t18_event1::Event03Start() {
    auto& e = EventStr;
    const int d = e.dly;
    if (d == 1) {
        // The walk can stop on any frame from 0 to 7, and 6 already counts as the hit. The punch
        // goes on from this number at frame 30, so it must start at 0.
        e.man_walk_flame = 0;
        e.man_ani_type = -1;
        if (engine::SpriteRenderer* man = ev_caveman_spt.get())
            man->sprite = PB_DEF->GetSpriteAtlas(frame_name("ev_char_punch", 0));
    }
    if (d < kPunchFrom) return false;
    if (d == kPunchFrom) {
        e.target_pos.x = kManPunchX;
        e.man_ani_type = 1;
    }
    engine::SpriteRenderer* man = ev_caveman_spt.get();
    const bool there = !man || walk(man->object(), e.target_pos, kManPunchSpeed);
    // The punch lands once the caveman stands at his mark and the punch has
    // reached its hitting frame, whichever comes last (a long frame time can
    // carry the punch past that frame before he arrives).
    if (!there || e.man_walk_flame < kPunchHitFrame) return false;
    play(T18SND::EV_BOOM_SND);
    shake_all(0.1f, 20);
    play(ev_stone_ptc);
    Event01CoverOpen(false);
    return true;
}

// The caveman's exit and the wilds' flight share one counter: he stands still at 20, turns to
// leave at 60, and the wilds fly from 120. Only the wilds decide when the step ends.
bool t18_event1::Event03Act() {
    auto& e = EventStr;
    const int d = e.dly;
    if (d == kManStillAt) {
        e.man_walk_flame = 0;
        e.man_ani_type = -1;
        if (engine::SpriteRenderer* man = ev_caveman_spt.get())
            man->sprite = PB_DEF->GetSpriteAtlas(frame_name("ev_char_punch", 0));
    }
    if (d == kManLeaveAt) {
        e.man_ani_type = 0;
        // From x 3 at depth 0 to x 7 at depth -3 is 5 units, about a second at his walking speed.
        e.target_pos = {kManLeaveX, e.target_pos.y, kManLeaveZ};
    }
    if (d >= kManLeaveAt) {
        engine::SpriteRenderer* man = ev_caveman_spt.get();
        if (!man || arrived(man->object().transform().local_position(), e.target_pos)) {
            show(EV_YEGO_ANI, false);
            show(ev_caveman_spt, false);
        } else {
            walk(man->object(), e.target_pos, kManWalkSpeed);
        }
    }
    return EventAct();
}

// ---------------------------------------------------------------- background

void t18_bgact::BeginScript() {
    GameBgact::BeginScript();
    fadewhite_spt = comp<engine::SpriteRenderer>("fadewhite_bg_spt");
    show(fadewhite_spt, false);
    BG_CENTER_OBJ = engine::find("CENTER_OBJ");
    BG_NORMAL_OBJ = engine::find("BACKGROUND/BG_NORMAL");
    BG_FREE_OBJ = engine::find("BACKGROUND/BG_FREE");
    if (engine::Scene* s = engine::scenes().current()) s->fog.enabled = false;
    // This and BgKindSet need the objects found above; the first sway heads right and the normal
    // look is shown.
    bg_target_pos = kSwayRight;
    BgKindSet(0);
}

// Exactly one look is on: 0 is the normal one, any other kind the free-spin one.
void t18_bgact::BgKindSet(int kind) {
    GameBgact::BgKindSet(kind);
    show(BG_NORMAL_OBJ, kind == 0);
    show(BG_FREE_OBJ, kind != 0);
}

void t18_bgact::FrameUpdate() {
    BackFadeAct();
    // bg_target_pos keeps the end being approached from frame to frame.
    games::shows::sway(BG_CENTER_OBJ.get(), bg_target_pos, kSwayRight, kSwayLeft, kSwaySpeed);
}
