/*
 * Plays the show of a spin's event while the reels are held, then lets them go. The preview
 * restarts the event show, steps it once a frame until it reports its end, and releases the reels
 * on its next frame. A show walks through the steps of EventStr, with dly counting frames, and
 * takes what it draws from the builder's wild_str or from playstr.ev_mul. Whale columns finish
 * later: the show stacks their cells, and FrameUpdate raises them once their reel has landed. The
 * background class works apart from all this.
 */
#include "games/t12/t12_shows.h"

#include <string>

#include "engine/engine.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "session/pub_static.h"

namespace {

using games::REEL_COUNT;
using namespace games::shows;

// No motion of a show takes longer than this many frames: then it lands.
constexpr int kMoveBound = 600;
// The whale's swim: 5 s at 3 units a second, 2 s at 1, 4 s at 4; it ends
// after this many frames whatever the frame time.
constexpr int kWhaleBound = 11 * 60 * 2;
// The x shift of the reel frame while the card box is out. WildsFly adds it to the cells' recorded
// positions, which were read before any shift.
constexpr float kShift = -1.1f;
const engine::Rgba kBlue{0, 0, 1, 1};

bool free_spins() { return pub_static::playstr.freespinsw; }

// Moves `o` toward `to` at `speed` units a second (local or world), landing
// at once after kMoveBound frames; true on arrival.
bool move(engine::GameObject* o, engine::Vec3 to, float speed, int frames, bool world = false) {
    // A missing object counts as arrived, so it cannot hold a show up.
    if (!o) return true;
    engine::Transform& t = o->transform();
    const engine::Vec3 at = world ? t.position() : t.local_position();
    // At speed 5 and 60 frames a second a step is about 0.083 units. From frame 600 on the target
    // itself is the next position, so the move ends even if the frame time is zero.
    const engine::Vec3 next = frames >= kMoveBound ? to : engine::move_towards(at, to, speed * dt());
    if (world) t.set_position(next);
    else t.set_local_position(next);
    return arrived(next, to);
}

int wild_reel_su(const games::GameDef& def, int i) { return def.symbol_su[size_t(i)]; }

}  // namespace

games::GameBuilder& t12_event1::builder() const { return *G_DEF->CBOXF; }

void t12_event1::FramePos(bool shifted) {
    if (G_DEF) G_DEF->as<t12_yego>()->SetFramePos(shifted);
}

void t12_event1::BeginScript() {
    GameEvent::BeginScript();
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}", EV_SYMBOL_ANI);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}/ev_symbol_spt", ev_symbol_spt);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}/ev_box_spt", ev_box_spt);
    // WildsFly and FrameUpdate both aim at these world positions, so they must be read while the
    // cells still stand at their scene places.
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int j = 0; j < kRows; ++j)
            if (engine::SpriteRenderer* s = ev_symbol_spt[size_t(i)][size_t(j)].get())
                EventStr.symbol_org_pos[size_t(i)][size_t(j)] = s->object().transform().position();
    // Bursts are bound for reels 2 to 4 only, so slot k serves reel k + 2: reel 4 uses
    // ev_big_boom_ptc2 and EV_EFX_05.
    for (int k = 0; k < 3; ++k) {
        ev_big_boom_ptc[size_t(k)] = comp<engine::ParticleSystem>("EV_SYMBOL_EFX/ev_big_boom_ptc" + std::to_string(k));
        for (int j = 0; j < kRows; ++j)
            ev_symbol_ptc[size_t(k)][size_t(j)] = comp<engine::ParticleSystem>(
                "EV_EFX_0" + std::to_string(k + 3) + "/ev_boom_ptc" + std::to_string(j));
    }
    EV_CARD_KIND_OBJ = engine::find("EV_KIND/EV_KIND_CARD");
    local_position(EV_CARD_KIND_OBJ, EventStr.card_org_pos);
    ev_kind_txt = comp<engine::Text>("EV_KIND/ev_kind_txt");
    ev_card_start_ptc = comp<engine::ParticleSystem>("EV_KIND/ev_card_start_ptc");
    ev_card_hit_ptc = comp<engine::ParticleSystem>("EV_KIND/ev_card_hit_ptc");
    EV_FISH_ANI = comp<engine::Animation>("EV_KIND/EV_FISH_ANI");
    ev3_whale_obj = engine::find("EV_KIND/ev_whale_obj");
    local_position(ev3_whale_obj, EventStr.ev3_org_pos);
    show(EV_CARD_KIND_OBJ, false);
    show(ev_kind_txt, false);
    show(EV_FISH_ANI, false);
    show(ev3_whale_obj, false);
    for (auto& reel : ev_symbol_spt) show(reel, false);
    for (auto& reel : ev_box_spt) show(reel, false);
}

// Clearing card_down_sw keeps FrameUpdate from pulling the box home while a card show brings it
// in. A whale spin must therefore call EventCardDownSet after this, not before.
void t12_event1::SetEvent() {
    EventStr.start(EV_SEQ::READY);
    EventStr.idx_i = 0;
    EventStr.idx_j = 0;
    EventStr.card_down_sw = false;
}

bool t12_event1::EventAction() {
    switch (builder().cbox.event1kind) {
    case T12EVENT::RANDOM_WILDS: return Event01();
    case T12EVENT::MULTIPLIER: return Event02();
    case T12EVENT::WHALE: return Event03();
    default: return true;  // no show for this kind: the reels go on
    }
}

void t12_event1::EventObjectStatusOff() {
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int j = 0; j < wild_reel_su(*G_DEF, i); ++j) show(ev_symbol_spt[size_t(i)][size_t(j)], false);
}

// ---- the card box

bool t12_event1::EventCardSet(int kind) {
    // Kind 0 brings the box to the middle, any other kind takes it home and hides it. The caller
    // repeats the call every frame until it returns true.
    auto& e = EventStr;
    engine::GameObject* box = EV_CARD_KIND_OBJ.get();
    if (kind == 0) {
        // The set-up hangs on the first frame of the caller's step, so dly must already be 1 at
        // the first call; otherwise the box would move without being placed or shown.
        if (e.dly == 1) {
            show(EV_FISH_ANI, true);
            clip(EV_FISH_ANI, "t12_ev_fish_come");
            PB_DEF->PB_CAM->ShakeCameraSetAll(true, 0.1f, 15);
            Flash();
            FramePos(true);
            e.card_target_pos = {0, 0, 0};
            if (box) {
                box->transform().set_local_position(e.card_org_pos);
                box->set_active(true);
            }
            e.move_frames = 0;
            play(ev_card_start_ptc);
            PUB_Sound& snd = *PB_DEF->PB_SNDF;
            snd.Play(T12SND::EV_BOX_BGM);
            snd.Play(T12SND::EV_BOX_COME_SND);
            snd.Play(T12SND::EV_BUBBLE_SND);
            snd.Play(T12SND::EV_BOX_ROTATE_SND);
        }
        return move(box, e.card_target_pos, 5, e.move_frames++);
    }
    // A hidden box is home.
    if (!shown(EV_CARD_KIND_OBJ)) return true;
    show(ev_kind_txt, false);
    // This way has no first-frame set-up, so the caller must zero move_frames first, as CardEnd
    // does.
    if (!move(box, e.card_org_pos, 10, e.move_frames++)) return false;
    box->set_active(false);
    return true;
}

// A fixed turn per call, so its speed follows the frame rate, unlike move, which goes by the frame
// time.
void t12_event1::EventCardRotate() {
    if (shown(EV_CARD_KIND_OBJ)) EV_CARD_KIND_OBJ->transform().rotate_axis({0, 1, 0}, 20);
}

// Places the box at once, without a flight. CardReady counts on kind 0 having put it in the
// middle, since it skips EventCardSet in free spins.
void t12_event1::FreeEventCardSet(int kind) {
    engine::GameObject* box = EV_CARD_KIND_OBJ.get();
    if (kind == 0) {
        if (box) {
            box->transform().set_local_position({0, 0, 0});
            box->set_active(true);
        }
    } else if (kind == 1) {
        show(ev_kind_txt, false);
        if (box) {
            box->transform().set_local_position(EventStr.card_org_pos);
            box->set_active(false);
        }
    }
}

// Only arms the return; FrameUpdate carries the box home over the following frames.
void t12_event1::EventCardDownSet() {
    if (!shown(EV_CARD_KIND_OBJ)) return;
    EventStr.card_down_sw = true;
    EventStr.move_frames = 0;
}

void t12_event1::Flash() { PB_DEF->PB_CAM->FadeSet(true, 1, kBlue, 0.05f); }

void t12_event1::Fish(const char* name) { clip(EV_FISH_ANI, name); }

void t12_event1::ShowNumber(int n) {
    if (ev_kind_txt) ev_kind_txt->set_text("x " + std::to_string(n));
}

void t12_event1::BoxStop(bool wilds) {
    PB_DEF->PB_CAM->ShakeCameraSetAll(true, 0.1f, 15);
    PUB_Sound& snd = *PB_DEF->PB_SNDF;
    snd.Stop(T12SND::EV_BOX_ROTATE_SND);
    snd.Play(T12SND::EV_BOX_STOP_SND);
    snd.Play(T12SND::EV_BOX_HIT_SND);
    play(ev_card_hit_ptc);
    // The turning stops at whatever angle it has reached, so the side is set outright: 0 for
    // wilds, 180 for the multiplier.
    if (EV_CARD_KIND_OBJ) EV_CARD_KIND_OBJ->transform().set_local_euler({0, wilds ? 0.0f : 180.0f, 0});
    show(ev_kind_txt, true);
}

// Clearing dly starts the 60-frame wait of the START step again, which gives one count per wait. A
// base-game multiplier of 4 counts 2, 3, 4 and leaves the step at the end of the fourth wait.
void t12_event1::CountStep() {
    auto& e = EventStr;
    const int goal = builder().cbox.event1kind == T12EVENT::MULTIPLIER ? pub_static::playstr.ev_mul : e.ev_wild_max;
    e.ev_wild_su = std::min(e.ev_wild_su + 1, goal);
    ShowNumber(e.ev_wild_su);
    PB_DEF->PB_CAM->ShakeCameraSetAll(true, 0.1f, 15);
    PB_DEF->PB_SNDF->Play(T12SND::EV_BOX_HIT_SND);
    play(ev_card_hit_ptc);
    e.dly = 0;
}

// True when the count may begin. In free spins the box is already in the middle: it turns until
// frame 120, stops there and rests until 180.
bool t12_event1::CardReady(int d, bool wilds) {
    auto& e = EventStr;
    if (free_spins()) {
        if (d < 120) EventCardRotate();
        if (d == 120) {
            BoxStop(wilds);
            ShowNumber(e.ev_wild_su);
        }
        return d >= 180;
    }
    // Comes before the turn because its first call shows the box, and goes on being called after
    // arrival, when it simply keeps returning true.
    const bool home = EventCardSet(0);
    if (d < 240) EventCardRotate();
    if (!home) return false;
    // Its timed moments once the box is in the middle, however late it came.
    enum : int { FISH = 1, STOP = 2 };
    // Flags rather than tests for an exact frame, because d runs on during the flight: a box
    // arriving at frame 270 gets the fish and the stop in that one frame, and the step still ends
    // at 300.
    if (d >= 230 && !(e.dly_seq & FISH)) {
        e.dly_seq |= FISH;
        Fish("t12_ev_fish_hit");
    }
    if (d >= 240 && !(e.dly_seq & STOP)) {
        e.dly_seq |= STOP;
        BoxStop(wilds);
        ShowNumber(1);
    }
    return d >= 300;
}

// With music_to_home the box music lasts until the box is home; without it the music stops as the
// flight starts.
bool t12_event1::CardEnd(int d, bool music_to_home) {
    // In free spins the box stays in the middle.
    if (free_spins()) return d >= 60;
    if (d == 60) {
        Flash();
        FramePos(false);
        if (!music_to_home) PB_DEF->PB_SNDF->Stop(T12SND::EV_BOX_BGM);
        EventStr.move_frames = 0;
    }
    // The order of the tests matters: EventCardSet is not reached before frame 60, so the box
    // holds its place during the pause.
    if (d < 60 || !EventCardSet(1)) return false;
    if (music_to_home) PB_DEF->PB_SNDF->Stop(T12SND::EV_BOX_BGM);
    return true;
}

// ---- kind 1: random wilds

bool t12_event1::WildsFly(int d) {
    // In wild_str, stat marks a cell of the outcome and act a cell still on its way; the step
    // lasts until no act is left.
    auto& e = EventStr;
    auto& ws = builder().wild_str;
    // Event01 has already put the cells at the number's position, so showing them here makes them
    // start from it.
    if (d == 60) {
        if (!free_spins()) Fish("t12_ev_fish_out");
        PB_DEF->PB_CAM->ShakeCameraSetAll(true, 0.1f, 15);
        PB_DEF->PB_SNDF->Play(T12SND::EV_WILD_SEND_SND);
        play(ev_card_hit_ptc);
        show(ev_kind_txt, false);
        const engine::SpriteRef wild = PB_DEF->SymbolSprite(games::R_0W, 5);
        for (int i = 0; i < REEL_COUNT; ++i)
            for (int j = 0; j < kRows; ++j)
                if (ws[i][j].stat && ws[i][j].act)
                    if (engine::SpriteRenderer* s = ev_symbol_spt[size_t(i)][size_t(j)].get()) {
                        s->sprite = wild;
                        s->object().set_active(true);
                    }
        e.move_frames = 0;
    }
    if (d < 60) return false;
    bool moved = false;
    // Taken once a frame, so all cells share the same 600-frame bound.
    const int frames = e.move_frames++;
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int j = 0; j < kRows; ++j) {
            if (!ws[i][j].stat || !ws[i][j].act) continue;
            moved = true;
            engine::SpriteRenderer* s = ev_symbol_spt[size_t(i)][size_t(j)].get();
            const engine::Vec3 home = e.symbol_org_pos[size_t(i)][size_t(j)] + engine::Vec3{kShift, 0, 0};
            // A cell without a sprite object lands at once and clears its flag, so the step can
            // still end.
            if (!move(s ? &s->object() : nullptr, home, 10, frames, true)) continue;
            ws[i][j].act = false;
            // The burst arrays begin at reel 2; a lower reel would index below zero.
            if (i >= 2) play(ev_symbol_ptc[size_t(i - 2)][size_t(j)]);
            PB_DEF->PB_SNDF->Play(T12SND::EV_WILD_STOP_SND);
        }
    // The frame on which the last cell lands still counts as moved, so the step ends one frame
    // later. With no marked cell it ends at frame 60.
    return !moved;
}

bool t12_event1::Event01() {
    auto& e = EventStr;
    auto& ws = builder().wild_str;
    const int d = ++e.dly;
    switch (e.seq) {
    case EV_SEQ::READY:
        if (d == 1) {
            e.ev_wild_su = 1;
            e.ev_wild_max = 0;
            const engine::Vec3 at = ev_kind_txt ? ev_kind_txt->object().transform().position() : engine::Vec3{};
            for (int i = 0; i < REEL_COUNT; ++i)
                for (int j = 0; j < kRows; ++j) {
                    // Every marked cell is both flagged for the flight and counted, so the number
                    // counted up to equals the number of wilds WildsFly sends out.
                    ws[i][j].act = ws[i][j].stat;
                    if (!ws[i][j].stat) continue;
                    if (engine::SpriteRenderer* s = ev_symbol_spt[size_t(i)][size_t(j)].get())
                        s->object().transform().set_position(at);
                    ++e.ev_wild_max;
                }
            // Free spins start the count partway: with 5 wild cells it begins somewhere from 1 to
            // 4, so at least one count is still seen.
            if (free_spins()) {
                // One wild cell leaves nothing to count from.
                e.ev_wild_su = e.ev_wild_max > 1 ? from_to(1, e.ev_wild_max - 1) : 1;
                show(ev_kind_txt, false);
                PB_DEF->PB_SNDF->Play(T12SND::EV_BOX_ROTATE_SND);
            }
        }
        if (CardReady(d, true)) e.next(EV_SEQ::START);
        return false;
    case EV_SEQ::START:
        // The fish strikes 10 frames ahead of the count it causes, and only if a count is still to
        // come.
        if (d == 50 && !free_spins() && e.ev_wild_su < e.ev_wild_max) Fish("t12_ev_fish_hit");
        if (d < 60) return false;
        if (e.ev_wild_su >= e.ev_wild_max) {
            // Changes the value only when no cell is marked: the count then starts at 1 with a
            // goal of 0.
            e.ev_wild_su = e.ev_wild_max;
            e.next(EV_SEQ::ACT);
        } else {
            CountStep();
        }
        return false;
    case EV_SEQ::ACT:
        if (WildsFly(d)) e.next(EV_SEQ::END);
        return false;
    default:
        return CardEnd(d, true);
    }
}

// ---- kind 2: the multiplier

bool t12_event1::Event02() {
    // Here ev_wild_su holds the running factor. There are no cells to send out, so START leads
    // straight to END, and the fish leaves there instead of in WildsFly.
    auto& e = EventStr;
    const int m = pub_static::playstr.ev_mul;
    const int d = ++e.dly;
    switch (e.seq) {
    case EV_SEQ::READY:
        if (d == 1) {
            e.ev_wild_su = 1;
            if (free_spins()) {
                e.ev_wild_su = m > 1 ? from_to(1, m - 1) : 1;
                show(ev_kind_txt, false);
                PB_DEF->PB_SNDF->Play(T12SND::EV_BOX_ROTATE_SND);
            }
        }
        if (CardReady(d, false)) e.next(EV_SEQ::START);
        return false;
    case EV_SEQ::START:
        if (d == 50 && !free_spins() && e.ev_wild_su < m) Fish("t12_ev_fish_hit");
        if (d < 60) return false;
        if (e.ev_wild_su >= m) {
            if (!free_spins()) Fish("t12_ev_fish_out");
            e.ev_wild_su = m;
            e.next(EV_SEQ::END);
        } else {
            CountStep();
        }
        return false;
    default:
        return CardEnd(d, false);
    }
}

// ---- kind 3: the whale

bool t12_event1::Event03() {
    auto& e = EventStr;
    auto& ws = builder().wild_str;
    const int d = ++e.dly;
    if (e.seq == EV_SEQ::READY && d == 1) {
        e.ev_wild_su = 0;
        for (int i = 0; i < REEL_COUNT; ++i) {
            // The bottom row's stat stands for the whole reel.
            if (!ws[i][kRows - 1].stat) continue;
            ++e.ev_wild_su;
            const auto& bottom = ev_symbol_spt[size_t(i)][kRows - 1];
            const engine::Vec3 p = bottom ? bottom->object().transform().position() : engine::Vec3{};
            // All cells of the reel are stacked on its bottom cell, each with its own part of the
            // wild. act stays false until Event3ReelAllWildSet, so nothing rises while the reel
            // spins.
            for (int j = 0; j < kRows; ++j) {
                ws[i][j].act = false;
                engine::SpriteRenderer* s = ev_symbol_spt[size_t(i)][size_t(j)].get();
                if (!ws[i][j].stat || !s) continue;
                s->object().transform().set_position(p);
                s->sprite = PB_DEF->SymbolSprite(games::R_0W, j + 1);
            }
        }
        if (ev3_whale_obj) {
            ev3_whale_obj->transform().set_local_position(e.ev3_org_pos);
            ev3_whale_obj->set_active(true);
        }
        // Both run on through all the swim's steps and are not cleared between them.
        e.ev3_timer = 0;
        e.ev3_frames = 0;
        PB_DEF->PB_SNDF->Play(T12SND::EV_WHALE_BGM);
    }
    // Must return before the tables below, which have no entry for this step.
    if (e.seq == EV_SEQ::END) {
        if (d < 60) return false;
        PB_DEF->PB_SNDF->Stop(T12SND::EV_WHALE_BGM);
        return true;
    }
    static constexpr float kSpeed[3] = {3, 1, 4};
    // Running totals, not lengths: the swim covers 15 + 2 + 16 = 33 units in 11 seconds.
    static constexpr float kUntil[3] = {5, 7, 11};
    if (ev3_whale_obj) {
        engine::Transform& t = ev3_whale_obj->transform();
        t.set_position(t.position() + t.forward() * (kSpeed[e.seq] * dt()));
    }
    e.ev3_timer += dt();
    ++e.ev3_frames;
    // At 60 frames a second the swim takes about 660 frames. At 240 it would need 2640, so the
    // bound of 1320 ends it after about 5.5 seconds.
    const bool late = e.ev3_frames >= kWhaleBound;
    if (e.ev3_timer < kUntil[e.seq] && !late) return false;
    // Being late ends the swim from any step, skipping those left.
    if (e.seq == EV_SEQ::ACT || late) {
        show(ev3_whale_obj, false);
        e.next(EV_SEQ::END);
    } else {
        e.next(e.seq + 1);
    }
    return false;
}

// Runs as reel i lands, after the show has stacked its cells. The bottom row's act is the flag for
// the whole column, which FrameUpdate then raises.
void t12_event1::Event3ReelAllWildSet(int i) {
    auto& ws = builder().wild_str;
    if (!ws[i][kRows - 1].stat) return;
    ws[i][kRows - 1].act = true;
    PB_DEF->PB_CAM->ShakeCameraSetAll(true, 0.1f, 15);
    if (i >= 2) play(ev_big_boom_ptc[size_t(i - 2)]);
    PB_DEF->PB_SNDF->Play(T12SND::EV_BUBBLE_SND);
    PB_DEF->PB_SNDF->Play(T12SND::EV_BOX_COME_SND);
    for (int j = 0; j < kRows; ++j)
        if (engine::SpriteRenderer* s = ev_symbol_spt[size_t(i)][size_t(j)].get()) {
            s->sprite = PB_DEF->SymbolSprite(games::R_0W, j + 1);
            s->object().set_active(true);
        }
    // The counter is shared, so a later landing also restarts the frame bound of columns still
    // rising.
    EventStr.move_frames = 0;
}

void t12_event1::FrameUpdate() {
    auto& e = EventStr;
    auto& ws = builder().wild_str;
    if (builder().cbox.event1kind == T12EVENT::WHALE) {
        const int frames = e.move_frames++;
        // The targets carry no kShift, because the whale show leaves the reel frame where it is.
        for (int i = 0; i < REEL_COUNT; ++i) {
            if (!ws[i][kRows - 1].act) continue;
            bool top = false;
            for (int j = 0; j < kRows; ++j) {
                engine::SpriteRenderer* s = ev_symbol_spt[size_t(i)][size_t(j)].get();
                const bool there =
                    move(s ? &s->object() : nullptr, e.symbol_org_pos[size_t(i)][size_t(j)], 6, frames, true);
                // The cells start together at the bottom, so row 0 has the longest way, and its
                // arrival means the whole column stands.
                if (j == 0) top = there;
            }
            if (top) ws[i][kRows - 1].act = false;
        }
    }
    // The move comes last in the test, so the box moves and the counter rises only while a return
    // is armed and the box is visible.
    if (e.card_down_sw && shown(EV_CARD_KIND_OBJ) &&
        move(EV_CARD_KIND_OBJ.get(), e.card_org_pos, 10, e.move_frames++)) {
        EV_CARD_KIND_OBJ->set_active(false);
        e.card_down_sw = false;
    }
}

// ---------------------------------------------------------------- preview --

void t12_yego::BeginScript() {
    GamePreview::BeginScript();
    REELFRAME = engine::find("MainFunc/REELFRAME");
    EVENT1_ = engine::find("EVENT3D/EVENT1_");
    EV_SYMBOL_EFX = engine::find("EVENT3D/EV_SYMBOL_EFX");
    FREE_PTC_EFX = engine::find("FREE_PTC_EFX");
    local_position(REELFRAME, YegoStr.org_pos);
}

void t12_yego::StartSet() {
    YegoStr.start(YEVO_SEQ::READY);
    YegoStr.kind = 2;
}

// Idle unless a preview is running; Action lowers act_sw as it releases the reels, so they are
// released once per preview.
void t12_yego::FrameUpdate() {
    if (YegoStr.act_sw) Action();
}

void t12_yego::Action() {
    t12_event1* ev = G_DEF->as<t12_event1>().get();
    switch (YegoStr.seq) {
    case YEVO_SEQ::READY:
        if (ev) {
            ev->SetEvent();
            // SetEvent has just dropped any return armed at the spin start. The whale show does
            // not use the box, so its return is armed again; the card shows place the box
            // themselves.
            if (G_DEF->CBOXF->cbox.event1kind == T12EVENT::WHALE) ev->EventCardDownSet();
        }
        YegoStr.next(YEVO_SEQ::START);
        break;
    case YEVO_SEQ::START:
        // Without an event object the preview goes straight to its end, so the reels are still
        // released.
        if (!ev || ev->EventAction()) YegoStr.next(YEVO_SEQ::END);
        break;
    default:
        YegoStr.act_sw = false;
        ReleaseReels(1);
        break;
    }
}

// Free spins hold the shift from their start to their end, a base-game card show only until its
// box flies home.
void t12_yego::SetFramePos(bool freesw) {
    shift_with_frame(YegoStr.org_pos, {freesw ? kShift : 0.0f, 0, 0}, {REELFRAME, EVENT1_, EV_SYMBOL_EFX, FREE_PTC_EFX});
}

// ---------------------------------------------------------------- background

void t12_bgact::BeginScript() {
    GameBgact::BeginScript();
    fadewhite_spt = comp<engine::SpriteRenderer>("fadewhite_bg_spt");
    show(fadewhite_spt, false);
    BG_CENTER_OBJ = engine::find("CENTER_OBJ");
    bg_light = engine::find("bg_Directional_light");
    bg_light_obj = comp<engine::Light>("bg_Directional_light");
    BGCam_obj = comp<engine::Camera>("BGCamera");
    if (engine::Scene* scene = engine::scenes().current()) {
        scene->fog.mode = engine::Fog::Mode::Linear;
        scene->fog.start = 0;
        scene->fog.end = 55;
        scene->fog.density = 0;
        scene->fog.enabled = true;
    }
    bg_target_pos = {-0.45f, 0, 0};
    engine::Vec3 cam{};
    local_position(BGCam_obj, cam);
    // Only the height drifts; x and z stay as the scene has them.
    bg_cam_target_pos = {cam.x, 0.8f, cam.z};
    // Comes after the lookups, because BgKindSet passes over a light or camera not yet bound.
    BgKindSet(0);
}

// Kind 0 gives the blue look, any other kind the orange one. Light, camera background and fog
// change together so that the distance fades into a matching colour.
void t12_bgact::BgKindSet(int kind) {
    GameBgact::BgKindSet(kind);
    const auto rgb = [](int r, int g, int b) { return engine::Rgba{r / 255.0f, g / 255.0f, b / 255.0f, 1}; };
    const bool normal = kind == 0;
    if (bg_light_obj) bg_light_obj->color = normal ? rgb(115, 141, 255) : rgb(255, 90, 0);
    if (BGCam_obj) BGCam_obj->background = normal ? rgb(0, 54, 81) : rgb(86, 30, 0);
    if (engine::Scene* scene = engine::scenes().current()) scene->fog.color = normal ? rgb(0, 77, 114) : rgb(118, 46, 0);
}

void t12_bgact::FrameUpdate() {
    BackFadeAct();
    // Each arrival swaps the target for the other end, which gives an endless drift. The exact
    // float comparison works because the height is only ever set from these same two literals; a
    // new end value must be changed in BeginScript too.
    if (BGCam_obj && walk(BGCam_obj->object(), bg_cam_target_pos, 0.05f))
        bg_cam_target_pos.y = bg_cam_target_pos.y == 0.8f ? 1.5f : 0.8f;
    // The same swap along x, between -0.45 and 11.4.
    if (BG_CENTER_OBJ && walk(*BG_CENTER_OBJ, bg_target_pos, 0.2f))
        bg_target_pos.x = bg_target_pos.x == -0.45f ? 11.4f : -0.45f;
}
