#include "games/t18/t18_shows.h"

#include <algorithm>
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
using games::shows::show;
using games::shows::walk;
constexpr int kRows = t18_event1::kRows;
constexpr int kFirstReel = 1;
constexpr int kLastReel = 3;

constexpr float kReelPitch = 1.005f;
// A flying wild starts this far above its cell and flies at this speed.
constexpr engine::Vec3 kFlightStart{0, 3.0f, 0};
constexpr float kFlightSpeed = 20;
constexpr float kStoneSpeed = 6;
constexpr float kCavemanSpeed = 4;
// Frames per punch frame, frames the show waits before its first flight.
constexpr int kPunchFrameTime = 4;
constexpr int kStartFrames = 30;

float reel_x(int i) { return kReelPitch * float(i) - 2 * kReelPitch; }

}  // namespace

// ---------------------------------------------------------------- event ----

games::GameBuilder& t18_event1::builder() const { return *G_DEF->CBOXF; }

// A short shake that ends with its step.
void t18_event1::shake() const { PB_DEF->PB_CAM->ShakeCameraSetAll(true, 0.1f, 15); }

void t18_event1::sound(int slot) const { PB_DEF->PB_SNDF->Play(slot); }

void t18_event1::BeginScript() {
    GameEvent::BeginScript();
    using games::shows::bind_grid;
    using games::shows::bind_rows;
    EVENT_OBJ_ANI = comp<engine::Animation>("EVENT1_");
    ev_white_spt = comp<engine::SpriteRenderer>("EVENT1_/ev_white_spt");
    EV_YEGO_ANI = comp<engine::Animation>("EV_YEGO_ANI");
    ev_stone_spt = engine::find("EV_YEGO_ANI/ev_stone_spt");
    ev_caveman_spt = comp<engine::SpriteRenderer>("EV_YEGO_ANI/ev_cave_man_spt");
    ev_stone_ptc = comp<engine::ParticleSystem>("EV_SYMBOL_EFX/ev_stone_ptc");
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}", EV_SYMBOL_ANI);
    bind_rows("EV_SYMBOL_EFX/EV_EFX_0{reel}/ev_boom_ptc{row0}", G_DEF->symbol_su, ev_efx_ptc);
    bind_rows("EV_REEL_{reel}/EV_SYMBOL{row}/ev_symbol_spt", G_DEF->symbol_su, ev_symbol_spt);
    bind_rows("EV_REEL_{reel}/EV_SYMBOL{row}/ev_back_spt", G_DEF->symbol_su, ev_cover_spt);
    bind_rows("EV_REEL_{reel}/EV_SYMBOL{row}/ev_box_spt", G_DEF->symbol_su, ev_box_spt);
    games::shows::local_positions(EV_SYMBOL_ANI, EventStr.symbol_org_pos);
    games::shows::local_position(ev_stone_spt, EventStr.stone_org_pos);
    games::shows::local_position(ev_caveman_spt, EventStr.caveman_org_pos);
    show(ev_box_spt, false);
    SetEventCoverKind(0);
    EventObjectStatusOff();
}

void t18_event1::SetEventCoverKind(int kind) {
    const engine::SpriteRef art = PB_DEF->GetSpriteAtlas(kind != 0 ? "ev_cover_free" : "ev_cover_normal");
    for (auto& reel : ev_cover_spt)
        for (auto& c : reel)
            if (engine::SpriteRenderer* s = c.get()) s->sprite = art;
}

void t18_event1::SetEvent01() {
    EventStr.next(EV_SEQ::READY);
    EventStr.faces_wild = false;
    const int kind = builder().cbox.event1kind;
    const bool free = pub_static::playstr.freespinsw;
    if (!builder().cbox.event1sw && !free) return;
    // The spin-start part: the stone comes in while the reels spin; the
    // base game's stone drop and the punch bring the event music.
    if (kind == T18EVENT::STONE_DROP) {
        sound(T18SND::EV_STONE_COME_SND);
        clip(EV_YEGO_ANI, free ? "t18_ev_stone_free" : "t18_ev_stone_come");
    }
    if (!free && kind != T18EVENT::ROLLING_STONE) sound(T18SND::EV_BGM);
}

void t18_event1::SetEvent() {
    EventStr.start(EV_SEQ::START);
    EventStr.idx_i = kFirstReel;
    EventStr.idx_j = 0;
    EventStr.reel_al = 1;
    EventStr.punch_frame = 0;
    EventStr.faces_wild = false;
    clip(EVENT_OBJ_ANI, "t18_ev_area_come");
    show(ev_white_spt, false);
    // The covers lie over the cells the event turns wild.
    auto& ws = builder().wild_str;
    for (int i = kFirstReel; i <= kLastReel; ++i)
        for (int j = 0; j < kRows; ++j) {
            show(EV_SYMBOL_ANI[size_t(i)][size_t(j)], ws[i][j].stat);
            show(ev_cover_spt[size_t(i)][size_t(j)], ws[i][j].stat);
            show(ev_symbol_spt[size_t(i)][size_t(j)], false);
        }
    if (engine::GameObject* s = ev_stone_spt.get()) s->transform().set_local_position(EventStr.stone_org_pos);
    if (engine::SpriteRenderer* c = ev_caveman_spt.get())
        c->object().transform().set_local_position(EventStr.caveman_org_pos);
}

void t18_event1::EventObjectStatusOff() {
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int j = 0; j < kRows; ++j) {
            show(ev_symbol_spt[size_t(i)][size_t(j)], false);
            show(ev_cover_spt[size_t(i)][size_t(j)], false);
            show(EV_SYMBOL_ANI[size_t(i)][size_t(j)], false);
        }
    show(ev_white_spt, false);
    show(EV_YEGO_ANI, false);
    show(EVENT_OBJ_ANI, false);
}

bool t18_event1::EventAction() {
    const int kind = pub_static::playstr.freespinsw ? T18EVENT::STONE_DROP : builder().cbox.event1kind;
    return games::shows::step_kind(*this, kind,
                                   std::array{&t18_event1::Event01, &t18_event1::Event02, &t18_event1::Event03});
}

bool t18_event1::Pending(int i, int j) const {
    const WILD_STR& w = builder().wild_str[i][j];
    return w.stat && w.act;
}

void t18_event1::Land(int i, int j) {
    builder().wild_str[i][j].act = false;
    show(ev_cover_spt[size_t(i)][size_t(j)], false);
    if (engine::SpriteRenderer* s = ev_symbol_spt[size_t(i)][size_t(j)].get()) {
        s->object().set_active(true);
        s->object().transform().set_local_position({});
    }
    games::shows::play(ev_efx_ptc[size_t(i)][size_t(j)]);
    sound(T18SND::EV_WILD_REPLACE_SND);
}

void t18_event1::LandReel(int i) {
    for (int j = 0; j < kRows; ++j)
        if (Pending(i, j)) Land(i, j);
}

bool t18_event1::FlyNext(int first, int last) {
    for (int i = first; i <= last; ++i)
        for (int j = 0; j < kRows; ++j) {
            if (!Pending(i, j)) continue;
            engine::SpriteRenderer* s = ev_symbol_spt[size_t(i)][size_t(j)].get();
            if (!s) {
                Land(i, j);
                return false;
            }
            engine::GameObject& o = s->object();
            if (!o.active_self()) {
                // A new flight leaves from above the cell.
                o.set_active(true);
                o.transform().set_local_position(kFlightStart);
                sound(T18SND::EV_WILD_SEND_SND);
            }
            if (walk(o, {}, kFlightSpeed)) Land(i, j);
            return false;
        }
    return true;
}

bool t18_event1::Finish(int d) {
    if (d >= kFacesDelay && !EventStr.faces_wild) {
        EventStr.faces_wild = true;
        G_DEF->MAINFUNC->ChangeEventSymbol();
        show(ev_white_spt, true);
        clip(EVENT_OBJ_ANI, "t18_ev_area_out");
        sound(T18SND::EV_END_SND);
    }
    if (EventStr.faces_wild) {
        const float a = 1.0f - float(d - kFacesDelay) / float(kFlashFrames);
        if (engine::SpriteRenderer* w = ev_white_spt.get()) w->color.a = std::max(0.0f, a);
    }
    if (d < kFacesDelay + kFlashFrames) return false;
    EventObjectStatusOff();
    EventStr.next(EV_SEQ::READY);
    EventStr.act_sw = false;
    return true;
}

// Stone drop: the stone falls, bursts, and the wilds fly into their cells
// one at a time.
bool t18_event1::Event01() {
    auto& e = EventStr;
    const int d = ++e.dly;
    switch (e.seq) {
    case EV_SEQ::START:
        if (d == 1) sound(T18SND::EV_STONE_DROP_SND);
        // The stone's clip switches the group off as it ends; the step ends
        // on the frame count too, whether or not the clip still plays.
        if (d >= kStartFrames || (d > 1 && !(EV_YEGO_ANI && EV_YEGO_ANI->is_playing()))) {
            games::shows::play(ev_stone_ptc);
            sound(T18SND::EV_BOOM_SND);
            shake();
            e.next(EV_SEQ::ACT);
        }
        return false;
    case EV_SEQ::ACT:
        if (FlyNext(kFirstReel, kLastReel)) e.next(EV_SEQ::END);
        return false;
    default:
        return Finish(d);
    }
}

// Rolling stone: the stone rolls over the middle reels; a wholly wild reel
// lets it pass, any other bursts it there; past reel 3 it rolls out.
bool t18_event1::Event02() {
    auto& e = EventStr;
    auto& ws = builder().wild_str;
    const int d = ++e.dly;
    switch (e.seq) {
    case EV_SEQ::START:
        if (d == 1) {
            show(EV_YEGO_ANI, true);
            clip(EV_YEGO_ANI, "t18_ev_stone_rolling");
            sound(T18SND::EV_STONE_ROLL_SND);
        }
        if (d >= kStartFrames) e.next(EV_SEQ::ACT);
        return false;
    case EV_SEQ::ACT: {
        engine::GameObject* stone = ev_stone_spt.get();
        const bool out = e.idx_i > kLastReel;
        engine::Vec3 to = e.stone_org_pos;
        to.x = out ? kRollOutX : reel_x(e.idx_i);
        if (stone && !walk(*stone, to, kStoneSpeed)) return false;
        if (out) {
            e.next(EV_SEQ::END);
            return false;
        }
        bool whole = true;
        for (int j = 0; j < kRows; ++j) whole = whole && ws[e.idx_i][j].stat;
        LandReel(e.idx_i);
        if (whole) {
            ++e.idx_i;
            return false;
        }
        games::shows::play(ev_stone_ptc);
        sound(T18SND::EV_BOOM_SND);
        shake();
        show(ev_stone_spt, false);
        e.next(EV_SEQ::END);
        return false;
    }
    default:
        return Finish(d);
    }
}

// Caveman punch: the caveman walks to the middle and punches; every middle
// cell turns wild at once.
bool t18_event1::Event03() {
    auto& e = EventStr;
    const int d = ++e.dly;
    switch (e.seq) {
    case EV_SEQ::START: {
        show(EV_YEGO_ANI, true);
        engine::SpriteRenderer* man = ev_caveman_spt.get();
        if (man) man->object().set_active(true);
        e.target_pos = {0, e.caveman_org_pos.y, e.caveman_org_pos.z};
        const bool there = !man || walk(man->object(), e.target_pos, kCavemanSpeed);
        if (man && !there) man->sprite = PB_DEF->GetSpriteAtlas("caveman_walk_0" + std::to_string((d / 4) % 8));
        // The punch runs while the caveman walks; it lands once he stands
        // at his target and the punch has reached its hitting frame, however
        // many frames a frame time skips.
        if (d % kPunchFrameTime == 0) e.punch_frame = std::min(kPunchLastFrame, e.punch_frame + 1);
        if (man && there) man->sprite = PB_DEF->GetSpriteAtlas("ev_char_punch0" + std::to_string(e.punch_frame));
        if (there && e.punch_frame >= kPunchHitFrame) {
            sound(T18SND::EV_BOOM_SND);
            shake();
            for (int i = kFirstReel; i <= kLastReel; ++i) LandReel(i);
            e.next(EV_SEQ::END);
        }
        return false;
    }
    default:
        return Finish(d);
    }
}

// ---------------------------------------------------------------- background

void t18_bgact::BeginScript() {
    GameBgact::BeginScript();
    fadewhite_spt = comp<engine::SpriteRenderer>("fadewhite_bg_spt");
    show(fadewhite_spt, false);
    BG_CENTER_OBJ = engine::find("CENTER_OBJ");
    BG_NORMAL_OBJ = engine::find("BACKGROUND_NORMAL");
    BG_FREE_OBJ = engine::find("BACKGROUND_FREE");
    BgKindSet(0);
}

void t18_bgact::BgKindSet(int kind) {
    GameBgact::BgKindSet(kind);
    show(BG_NORMAL_OBJ, kind == 0);
    show(BG_FREE_OBJ, kind != 0);
}

void t18_bgact::FrameUpdate() { BackFadeAct(); }
