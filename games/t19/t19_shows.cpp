/*
 * Plays the ship battle, the island pick, the chest that shoots wild cells and the preview before
 * the reels are let go, and moves the background behind them. Each show is a step machine that
 * counts frames in dly and does one frame of work per call. The three event shows share one
 * EventStr, so SetEvent has to choose the first step before one of them runs, and two cannot run
 * at once. The win of a battle or a pick is known beforehand in bonusjum; the random draws only
 * split it into pieces. Shows switch the camera, the water and the background ship through
 * t19_bgact and must switch them back when they end.
 */
#include "games/t19/t19_shows.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/content.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "framework/p_def.h"
#include "framework/pg_string.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "session/pub_static.h"

namespace {

using games::REEL_COUNT;
using games::shows::arrived;
using games::shows::clip;
using games::shows::comp;
using games::shows::dt;
using games::shows::fly;
using games::shows::from_to;
using games::shows::play;
using games::shows::show;
using games::shows::walk;
using engine::Vec3;

int level() { return pub_static::playstr.gamelevel; }

// A missing object reads as the origin, and set_local ignores it, so callers that decide something
// from a position have to test the object themselves.
Vec3 local(const engine::Ref<engine::GameObject>& o) { return o ? o->transform().local_position() : Vec3{}; }
void set_local(const engine::Ref<engine::GameObject>& o, Vec3 p) {
    if (o) o->transform().set_local_position(p);
}
template <class T>
engine::GameObject* obj(const engine::Ref<T>& c) {
    return c ? &c->object() : nullptr;
}
void scale(engine::GameObject* o, Vec3 s) {
    if (o) o->transform().set_local_scale(s);
}
void text(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->set_text(s);
}
// The ship's local x stepped by `d` and held at `bound` (a move lands on its mark).
void step_x(const engine::Ref<engine::GameObject>& o, float d, float bound) {
    if (!o) return;
    Vec3 p = local(o);
    // The sign of d picks the side of the bound: from x 4.03 with d -0.05 and bound 4 the sum is
    // 3.98, and max returns 4. An object already past the bound is put back on it.
    p.x = d < 0 ? std::max(bound, p.x + d) : std::min(bound, p.x + d);
    set_local(o, p);
}
void nudge(const engine::Ref<engine::GameObject>& o, Vec3 d) { set_local(o, local(o) + d); }

const char* item_clip(bool chest, bool stop) {
    if (stop) return chest ? "t19_ev2_chest_stop" : "t19_ev2_skull";
    return chest ? "t19_ev2_chest_jump" : "t19_ev2_skull_jump";
}

constexpr float kShotSpeed = 15;
constexpr float kIslandSpeed = 30;
constexpr float kPrizeSpeed = 30;
constexpr float kChestShotSpeed = 8;
constexpr float kFrameSpeed = 10;
constexpr float kPart = 20;  // the ships part to x -20 and 20

}  // namespace

// ------------------------------------------------------------ the events ---

const std::array<std::vector<int>, 5> t19_event1::ev2_chest_jum_dim = {{
    {},
    {5, 10, 20, 30, 40, 50},
    {100, 150, 200, 250, 300},
    {500, 600, 700, 800, 900, 1000},
    {2000, 3000, 4000, 5000},
}};

// Draws the size of one hit out of the points still to pay. The table is indexed from 0 to 6, so
// how often a kind stands in it sets its odds.
int t19_event1::HitPiece(int left) {
    int k = 0;
    do {
        // Kinds 1 and 2 are drawn again when they cost more than is left, so the min below never
        // cuts them short. A smallest hit may be cut to the rest, and with nothing left it is 0.
        k = ev1_hit_kind_dim[size_t(from_to(0, 6))];
    } while ((k == 1 && left < kHitPieces[1]) || (k == 2 && left < kHitPieces[2]));
    return std::min(kHitPieces[size_t(k)], left);
}

// Picks a slot and its prize so that the prizes of all picks add up to the starting points and the
// skull comes last. The loop ends only because the slot table has skulls for an empty rest and low
// chests for a small one. Example: with 23 left, a draw of 20 would leave 3, below the smallest
// prize of 5, so the pick pays 23; the next call has 0 left and returns a skull.
t19_event1::Pick t19_event1::DrawPick(int left) {
    const int smallest = ev2_chest_jum_dim[1].front();
    for (;;) {
        const int a = from_to(0, kItems - 1);
        const int kind = ev2_chest_kind_dim[size_t(a)];
        if (kind == 0) {
            // A skull counts only once everything is paid. Before that the draw is repeated, since
            // a skull ends the picking and would leave points unshown.
            if (left <= 0) return {a, 0};
            continue;
        }
        const auto& prizes = ev2_chest_jum_dim[size_t(kind)];
        int prize = prizes[size_t(from_to(0, int(prizes.size()) - 1))];
        // Less than the smallest prize left over could never be picked (and
        // the skull needs nothing left): that rest goes with this pick.
        if (left > 0 && left < smallest) prize = left;
        // With nothing left every chest prize fails this test, so the loop goes on until it meets
        // a skull slot.
        if (left - prize < 0) continue;
        // A rest too small for a pick of its own is added here: 12 left and a draw of 10 pays 12,
        // while a draw of 5 leaves 7 and stays 5.
        if (left - prize < smallest) prize = left;
        return {a, prize};
    }
}

games::GameBuilder& t19_event1::builder() const { return *G_DEF->CBOXF; }
t19_bgact& t19_event1::bg() const { return *sibling<t19_bgact>(); }

void t19_event1::flash(int type, engine::Rgba col, float speed) const { PB_DEF->PB_CAM->FadeSet(true, type, col, speed); }
// Scores are kept in points and multiplied by the game level only for display. The product is made
// in 64 bits so that a large score cannot overflow int.
void t19_event1::total_text(const engine::Ref<engine::Text>& t, int points) const {
    text(t, std::to_string(int64_t(points) * level()));
}

void t19_event1::BeginScript() {
    GameEvent::BeginScript();
    using games::shows::bind_grid;
    laytitle_obj = engine::find("Canvas/game_title");
    REELFRAME_OBJ = engine::find("REELFRAME");
    BG_CAMERA_OBJ = engine::find("BG_CAMERA_OBJ");
    EVENT_RESULT_ANI = comp<engine::Animation>("EVENT_RESULT");
    ev_result_jum_txt = comp<engine::Text>("EVENT_RESULT/ev_result_spt/ev_result_jum_txt");
    show(EVENT_RESULT_ANI, false);
    bind_grid("EV_SYMBOL_EFX/EV_EFX_0{reel}/ev_symbol{row}_efx_ptc", ev_effect_ptc);

    ev_free_chest_point_light = engine::find("EV_CHEST_OBJ/ev_free_chest_point_light");
    show(ev_free_chest_point_light, false);
    EV_CHEST_ANI[0] = comp<engine::Animation>("EV_CHEST_OBJ/EV_CHEST_LEFT");
    EV_CHEST_ANI[1] = comp<engine::Animation>("EV_CHEST_OBJ/EV_CHEST_RIGHT");
    show(EV_CHEST_ANI, false);
    ev_chest_sym_ptc[0] = comp<engine::ParticleSystem>("EV_FREE/ev_chest_sym1_ptc");
    ev_chest_sym_ptc[1] = comp<engine::ParticleSystem>("EV_FREE/ev_chest_sym2_ptc");
    // The shots and the prize text are moved during their shows, so their resting places are
    // stored here, and each show puts its object back before using it again.
    games::shows::local_position(ev_chest_sym_ptc[0], EventStr.sym_ptc_org_pos1);
    games::shows::local_position(ev_chest_sym_ptc[1], EventStr.sym_ptc_org_pos2);
    ev_chest_symbol_obj[0] = engine::find("EV_FREE/ev_chest_sym1_ptc/ev_chest_symbol_spt");
    ev_chest_symbol_obj[1] = engine::find("EV_FREE/ev_chest_sym2_ptc/ev_chest_symbol_spt");
    show(ev_chest_symbol_obj, false);

    EV1_SHIP_OBJ = engine::find("CENTER_OBJ/BG_EV1_SHIP");
    EV1_PIRATE_OBJ = engine::find("CENTER_OBJ/BG_EV1_TURVAIL_NESKE");
    ev1_ship_boom_ptc = comp<engine::ParticleSystem>("BG_EV1_TURVAIL_NESKE/ev1_ship_boom_ptc");
    ev1_big_boom_ptc = comp<engine::ParticleSystem>("BG_EV1_TURVAIL_NESKE/ev1_big_boom_ptc");
    for (int k = 0; k < 4; ++k)
        ev1_smog_ptc[size_t(k)] = comp<engine::ParticleSystem>("BG_EV1_TURVAIL_NESKE/ev1_smog_ptc" + std::to_string(k));
    ev1_shoot_ammo_ptc = comp<engine::ParticleSystem>("CENTER_OBJ/ev1_shoot_ammo_ptc");
    EV1_SHIP_BATTLE_ANI = comp<engine::Animation>("EV1_SHIP_BATTLE_ANI");
    ev1_hit_txt = comp<engine::Text>("EV1_SHIP_BATTLE_ANI/ev1_hit_txt");
    ev1_total_txt = comp<engine::Text>("EV1_SHIP_BATTLE_ANI/ev1_total_txt");
    ev1_hti_text_ptc = comp<engine::ParticleSystem>("EV1_SHIP_BATTLE_ANI/ev1_hti_text_ptc");
    show(EV1_SHIP_OBJ, false);
    show(EV1_PIRATE_OBJ, false);
    show(ev1_shoot_ammo_ptc, false);
    show(EV1_SHIP_BATTLE_ANI, false);
    show(ev1_hit_txt, false);
    show(ev1_total_txt, false);

    EV2_ISLAND = engine::find("EV2_ISLAND");
    for (int k = 0; k < kItems; ++k)
        EV2_ITEM_ANI[size_t(k)] = comp<engine::Animation>("EV2_ISLAND/EV2_ITEM" + std::to_string(k));
    EV2_CURSOR_OBJ = engine::find("EV2_ISLAND/EV2_CURSOR");
    ev2_cur_ptc = comp<engine::ParticleSystem>("EV2_CURSOR/ev2_cur_ptc");
    EV2_GET_JUMSU = engine::find("EV2_ISLAND/EV2_GET_JUMSU");
    ev2_get_jumsu_txt = comp<engine::Text>("EV2_GET_JUMSU/ev2_get_jumsu_txt");
    games::shows::local_position(ev2_get_jumsu_txt, EventStr.ev2_get_jumsu_org_pos);
    ev2_get_ptc = comp<engine::ParticleSystem>("EV2_GET_JUMSU/ev2_get_ptc");
    ev2_miss_ptc = comp<engine::ParticleSystem>("EV2_GET_JUMSU/ev2_miss_ptc");
    ev2_total_txt = comp<engine::Text>("EV2_ISLAND/ev2_total_txt");
    ev2_add_total_ptc = comp<engine::ParticleSystem>("ev2_total_txt/ev2_add_total_ptc");
    show(EV2_ISLAND, false);
    show(EV2_CURSOR_OBJ, false);
    show(EV2_GET_JUMSU, false);
    show(ev2_total_txt, false);
    EventStr.dly = 0;
}

// The chest show has no ENTER step, and its default case would end it at once, so free spins start
// at READY. The battle and the island start at ENTER for their common lead-in.
void t19_event1::SetEvent() {
    EventStr.next(pub_static::playstr.freespinsw ? EV_SEQ::READY : EV_SEQ::ENTER);
}

bool t19_event1::EventAction() {
    switch (builder().cbox.event1kind) {
    case T19EVENT::BATTLE:
        return Event01();
    case T19EVENT::ISLAND:
        return Event02();
    default:
        // No show of this kind: nothing holds the reels.
        return true;
    }
}

// Lead-in shared by battle and island: 120 quiet frames, shaking from 120, a flash at 240, the
// cover from 300, and true from frame 360 on. The caller then sets its scene while the cover hides
// the change.
bool t19_event1::EventEnter() {
    const int d = ++EventStr.dly;
    if (d == 120) {
        play(T19SND::EV_ENTER_SND);
        play(T19SND::EV_SHAKE_SND);
        shake_all(0.1f, 180);
    }
    if (d == 240) {
        play(P_SND::BIGWIN_REACT_SND);
        flash(1, {1, 1, 0, 1}, 0.025f);
    }
    if (d == 300) {
        stop(T19SND::EV_SHAKE_SND);
        // The yellow cover fades in and stays.
        flash(0, {1, 1, 0, 0}, 0.02f);
        PB_DEF->PB_CAM->ShakeCameraSetAll(false, 0.1f, 0);
        // The title is hidden here for both events; RestoreScene shows it again.
        show(laytitle_obj, false);
    }
    return d >= 360;
}

// Result board shared by battle and island. It moves the sequence to END by itself, so callers
// look at EventStr.seq afterwards instead of the return value. Without an animation object the
// board ends on frame 61, as nothing is left to wait for.
bool t19_event1::EventResult(int bgm) {
    const int d = ++EventStr.dly;
    if (d == 60) {
        stop(bgm);
        clip(EVENT_RESULT_ANI, "t19_event_result");
        // Shows the whole win from the builder and not the running total of the show; the two
        // agree because the pieces add up to bonusjum.
        total_text(ev_result_jum_txt, builder().cbox.bonusjum);
    }
    if (d == 80) {
        play(P_SND::BIGWIN_REACT_SND);
        flash(1, {1, 1, 1, 1}, 0.05f);
        shake_all(0.1f, 20);
    }
    if (d == 120) play(P_SND::BONUS_END_SND);
    // The board ends when its clip has switched itself off, or has simply
    // stopped playing.
    if (d <= 60 || (EVENT_RESULT_ANI && EVENT_RESULT_ANI->enabled() && EVENT_RESULT_ANI->is_playing())) return false;
    show(EVENT_RESULT_ANI, false);
    EventStr.next(EV_SEQ::END);
    return true;
}

// Undoes what SetEvent01 or SetEvent02 changed. Both shrink the reel frame to zero scale, hide the
// win text and the background ship, and switch the water, so those are restored in either case;
// the flag selects the objects of one event. Anything new that a set-up method switches needs its
// counterpart here.
void t19_event1::RestoreScene(bool battle) {
    scale(REELFRAME_OBJ.get(), {1, 1, 1});
    flash(1, {0, 0, 0, 1}, 0.02f);
    bg().SetBgCamPos(t19_bgact::kCamHome);
    bg().BgWaterSet(true, false);
    bg().SetBgYegoShip(true);
    PB_DEF->P_STRINGF->UiGameWinTextSet(true);
    show(laytitle_obj, true);
    if (battle) {
        show(ev1_total_txt, false);
        show(EV1_SHIP_BATTLE_ANI, false);
        show(EV1_SHIP_OBJ, false);
        show(EV1_PIRATE_OBJ, false);
        // SetEvent01 turned this camera 55 degrees about y for the battle.
        if (BG_CAMERA_OBJ) BG_CAMERA_OBJ->transform().set_local_rotation(engine::Quat::identity());
    } else {
        show(ev2_total_txt, false);
        bg().SetEvent2Bg(false);
        show(EV2_ISLAND, false);
        show(EV2_CURSOR_OBJ, false);
    }
}

// Holds the restored scene until frame 60 of END and then books the win. The value is assigned,
// not added: bonusjum 500 at level 2 leaves jumsu at 1000, whatever it held before. The frame that
// pays is also the one that returns true, which lets the caller take the win as a difference.
bool t19_event1::EventPay() {
    if (EventStr.dly < 60) return false;
    auto& ps = pub_static::playstr;
    ps.jumsu = builder().cbox.bonusjum * ps.gamelevel;
    return true;
}

void t19_event1::hit_text(engine::Rgba col, const char* label, int piece) {
    if (!ev1_hit_txt) return;
    ev1_hit_txt->color = col;
    ev1_hit_txt->set_text(std::string(label) + std::to_string(int64_t(piece) * level()));
}

// ------------------------------------------------------- the ship battle ---

void t19_event1::ships_drift() {
    // Idle motion while shots are exchanged. There is no bound here, so the ships pass their marks
    // slowly for as long as the exchange lasts.
    nudge(EV1_SHIP_OBJ, {-0.002f, 0, 0});
    nudge(EV1_PIRATE_OBJ, {0.002f, 0, 0});
}

void t19_event1::ships_part() {
    step_x(EV1_SHIP_OBJ, -0.1f, -kPart);
    step_x(EV1_PIRATE_OBJ, 0.1f, kPart);
}

void t19_event1::SetEvent01() {
    EVENTSTR& e = EventStr;
    scale(REELFRAME_OBJ.get(), {0, 0, 0});
    PB_DEF->P_STRINGF->UiGameWinTextSet(false);
    bg().SetBgYegoShip(false);
    show(ev1_hit_txt, false);
    show(ev1_total_txt, true);
    e.total_score = 0;
    total_text(ev1_total_txt, 0);
    // The points still to be shown. Hits take from this while total_score grows, so the two
    // together make bonusjum after each landed hit.
    e.jumsu = builder().cbox.bonusjum;
    e.paid.clear();
    e.ev1_destroy_sw = false;
    e.ev1_final_sw = false;
    e.ev1_hit_max_count = kMaxHits;
    flash(1, {1, 1, 0, 1}, 0.01f);
    show(EV1_SHIP_BATTLE_ANI, true);
    play(T19SND::EV1_BGM);
    play(T19SND::YEGO_MOVE_SND);
    bg().BgWaterSet(false, true);
    if (BG_CAMERA_OBJ) BG_CAMERA_OBJ->transform().set_local_euler({0, 55, 0});
}

// Runs one frame of the battle: lead-in, ships closing in, shots, final blow or parting, result
// board, payment. Each case returns false until END, so the reels stay held through every step
// before the payment.
bool t19_event1::Event01() {
    EVENTSTR& e = EventStr;
    switch (e.seq) {
    case EV_SEQ::ENTER:
        if (!EventEnter()) return false;
        SetEvent01();
        e.next(EV_SEQ::READY);
        return false;
    case EV_SEQ::READY:
        if (Event01Ready()) e.next(EV_SEQ::START);
        return false;
    case EV_SEQ::START:
        if (Event01Start()) e.next(EV_SEQ::ACT);
        return false;
    case EV_SEQ::ACT:
        if (Event01Act()) e.next(EV_SEQ::RESULT);
        return false;
    case EV_SEQ::RESULT:
        EventResult(T19SND::EV1_BGM);
        // EventResult may have just switched to END, and the ships then stay where they are for
        // RestoreScene to hide.
        if (e.seq == EV_SEQ::RESULT) {
            // The huge bound means no stop: the ship sails on behind the board. A raider that was
            // sunk is left out, as it has already gone down.
            step_x(EV1_SHIP_OBJ, -0.1f, -1e9f);
            if (!e.ev1_destroy_sw) step_x(EV1_PIRATE_OBJ, 0.1f, 1e9f);
        }
        return false;
    case EV_SEQ::END:
        if (++e.dly == 1) RestoreScene(true);
        return EventPay();
    default:
        return true;
    }
}

// Both ships start 25 from the middle and stop at 4, so at 0.05 a frame they need about 420 frames
// after the first 60.
bool t19_event1::Event01Ready() {
    const int d = ++EventStr.dly;
    if (d == 1) {
        show(EV1_SHIP_OBJ, true);
        show(EV1_PIRATE_OBJ, true);
        set_local(EV1_SHIP_OBJ, {25, 0, -4});
        set_local(EV1_PIRATE_OBJ, {-25, 0, 4});
    }
    if (d < 60) return false;
    step_x(EV1_SHIP_OBJ, -0.05f, 4);
    step_x(EV1_PIRATE_OBJ, 0.05f, -4);
    // Only the raider is tested, because both ships cover the same distance at the same step. If
    // it is missing the step ends at once instead of waiting for good.
    return !EV1_PIRATE_OBJ || local(EV1_PIRATE_OBJ).x >= -4;
}

// Repeats fire, flight and hit within one step. A landed shot sets dly back to 0, which makes the
// next call fire again. The step ends when the points are used up or kMaxHits shots have landed;
// points still left then go to the final blow in Event01Act.
bool t19_event1::Event01Start() {
    EVENTSTR& e = EventStr;
    engine::GameObject* shot = obj(ev1_shoot_ammo_ptc);
    engine::GameObject* boom = obj(ev1_ship_boom_ptc);
    if (e.dly++ == 0) {
        // A new shot from the ship at a new point of the raider.
        show(ev1_shoot_ammo_ptc, true);
        // World positions are used for launch and flight, since the shot and its target hang under
        // different parents.
        if (shot && EV1_SHIP_OBJ) shot->transform().set_position(EV1_SHIP_OBJ->transform().position());
        if (boom) {
            Vec3 p = boom->transform().local_position();
            p.z = -2 + 5 * engine::Random::Value();
            boom->transform().set_local_position(p);
        }
        play(T19SND::EV1_FIRE_SND);
    }
    // Without a shot or a target each call counts as a landing, so the points are still paid out
    // and the step still ends.
    const bool landed = !shot || !boom || fly(*shot, boom->transform().position(), kShotSpeed);
    if (landed) {
        Event01GetJumsu(0);
        --e.ev1_hit_max_count;
        // Compared with the hits still allowed, so smoke 0 starts when 50 remain and smoke 3 when
        // 10 remain. A battle that pays out early shows fewer of them.
        const int smoke_at[4] = {50, 30, 20, 10};
        for (int k = 0; k < 4; ++k)
            if (e.ev1_hit_max_count == smoke_at[k]) play(ev1_smog_ptc[size_t(k)]);
        clip(EV1_SHIP_BATTLE_ANI, "t19_ev_hit_come");
        play(ev1_hti_text_ptc);
        play(ev1_ship_boom_ptc);
        show(ev1_shoot_ammo_ptc, false);
        e.total_score += e.ev1_hit_add_jum;
        total_text(ev1_total_txt, e.total_score);
        e.dly = 0;
        if (e.ev1_hit_max_count <= 0 || e.jumsu <= 0) return true;
    }
    ships_drift();
    return false;
}

// Type 0 takes one random piece off the remaining points; any other type pays all the rest as a
// single blow. It fills ev1_hit_add_jum and the list of paid pieces but leaves total_score to the
// caller, who adds the amount when it should appear.
void t19_event1::Event01GetJumsu(int type) {
    EVENTSTR& e = EventStr;
    if (type == 0) {
        const int piece = HitPiece(e.jumsu);
        e.ev1_hit_add_jum = piece;
        e.jumsu -= piece;
        e.paid.push_back(piece);
        // The label follows the size of the piece, tested from large to small, so the order of the
        // branches matters.
        if (piece >= kHitPieces[2]) {
            hit_text({1, 1, 0, 1}, "CRITICAL HIT\n+", piece);
            flash(1, {1, 0, 0, 1}, 0.05f);
            shake_all(0.15f, 15);
        } else if (piece >= kHitPieces[1]) {
            hit_text({0, 1, 0, 1}, "BIG HIT\n+", piece);
            flash(1, {1, 1, 0, 1}, 0.1f);
            shake_all(0.12f, 15);
        } else {
            hit_text({0, 1, 1, 1}, "HIT\n+", piece);
            shake_all(0.1f, 15);
        }
        play(T19SND::EV1_BOOM_SND);
        return;
    }
    // The final blow: all that is left.
    shake_all(0.2f, 15);
    // jumsu is read but not reduced here; Event01Act clears it when the scene is over.
    const int left = e.jumsu;
    e.ev1_hit_add_jum = left;
    if (left > 0) e.paid.push_back(left);
    if (left >= kSinkFrom) {
        hit_text({1, 0, 0, 1}, "TURVAIL NESKE DESTROYED\n+", left);
        flash(1, {1, 0, 0, 1}, 0.02f);
    } else if (left >= kHitPieces[2]) {
        hit_text({1, 1, 0, 1}, "CRITICAL HIT\n+", left);
        flash(1, {1, 1, 1, 1}, 0.05f);
    } else if (left >= kHitPieces[1]) {
        hit_text({0, 1, 0, 1}, "BIG HIT\n+", left);
        flash(1, {1, 1, 0, 1}, 0.1f);
    } else {
        hit_text({0, 1, 1, 1}, "HIT\n+", left);
    }
    clip(EV1_SHIP_BATTLE_ANI, "t19_ev_hit_come");
    play(ev1_hti_text_ptc);
    play(ev1_big_boom_ptc);
    play(T19SND::EV1_BOOM_SND);
}

// Settles what the hits left over. Nothing left: the ships part from frame 60. A rest below
// kSinkFrom: one more blow, drifting until frame 180, then parting. A rest of kSinkFrom or more:
// the raider sinks while the ship sails off.
bool t19_event1::Event01Act() {
    EVENTSTR& e = EventStr;
    const int d = ++e.dly;
    // The exact frame matters, because this block pays the rest and must run once. Both flags are
    // set here and steer the remaining frames.
    if (d == 60 && e.jumsu > 0) {
        Event01GetJumsu(1);
        e.ev1_final_sw = true;
        e.ev1_destroy_sw = e.ev1_hit_add_jum >= kSinkFrom;
    }
    if (d < 60) {
        ships_drift();
        return false;
    }
    const float ship_x = EV1_SHIP_OBJ ? local(EV1_SHIP_OBJ).x : -kPart;
    if (!e.ev1_final_sw) {
        // Everything was paid by hits: the ships part.
        if (d == 60) show(ev1_hit_txt, false);
        ships_part();
        // The position is read again after the move, so the step ends on the frame the ship
        // reaches -20. With no ship the fallback is already -20 and the step ends at once.
        return (EV1_SHIP_OBJ ? local(EV1_SHIP_OBJ).x : ship_x) <= -kPart;
    }
    if (d == 70) {
        // The total follows ten frames after the blow, so the hit text is seen first.
        e.total_score += e.ev1_hit_add_jum;
        total_text(ev1_total_txt, e.total_score);
    }
    if (e.ev1_destroy_sw) {
        if (d == 70) shake_all(0.05f, 120);
        if (d >= 70 && d % 60 == 0) flash(1, {1, 0, 0, 1}, 0.1f);
        step_x(EV1_SHIP_OBJ, -0.1f, -kPart);
        nudge(EV1_PIRATE_OBJ, {0.025f, -0.015f, 0});
        // At 0.015 a frame the raider needs about 667 frames to sink from 0 to -10, which outlasts
        // the 240. The frame limit decides only when there is no raider to watch.
        if ((EV1_PIRATE_OBJ && local(EV1_PIRATE_OBJ).y > -10) || d < 240) return false;
    } else {
        if (d < 180) {
            ships_drift();
            return false;
        }
        if (d == 180) show(ev1_hit_txt, false);
        ships_part();
        if (EV1_SHIP_OBJ && local(EV1_SHIP_OBJ).x > -kPart) return false;
    }
    show(ev1_hit_txt, false);
    e.jumsu = 0;
    return true;
}

// ------------------------------------------------------- the island pick ---

void t19_event1::SetEvent02() {
    // Sets the island scene under the yellow cover. total_score, jumsu and paid are shared with
    // the battle, so they have to be reset here before the first pick.
    EVENTSTR& e = EventStr;
    shake_all(0.1f, 15);
    flash(1, {1, 1, 0, 1}, 0.01f);
    scale(REELFRAME_OBJ.get(), {0, 0, 0});
    PB_DEF->P_STRINGF->UiGameWinTextSet(false);
    bg().SetBgYegoShip(false);
    bg().SetEvent2Bg(true);
    show(EV2_ISLAND, true);
    set_local(EV2_ISLAND, {0, 0, 0});
    e.ev2_count = 0;
    e.total_score = 0;
    e.ev2_get_jumsu = 0;
    e.jumsu = builder().cbox.bonusjum;
    e.paid.clear();
    show(ev2_total_txt, true);
    total_text(ev2_total_txt, 0);
    bg().BgWaterSet(false, false);
}

// Runs one frame of the island pick. START and ACT alternate, one round for each pick, until a
// skull leads to RESULT.
bool t19_event1::Event02() {
    EVENTSTR& e = EventStr;
    if (e.seq != EV_SEQ::READY)
        if (engine::GameObject* c = obj(ev2_cur_ptc)) c->transform().rotate_axis({0, 1, 0}, 5);
    if (engine::GameObject* t = obj(ev2_total_txt)) {
        const Vec3 s = t->transform().local_scale();
        // Event02Act doubles the total's scale when a prize arrives; this brings it back by 0.1 a
        // frame, about ten frames, and snaps to exactly 1.
        if (s.x > 1) t->transform().set_local_scale(s.x - 0.1f <= 1 ? Vec3{1, 1, 1} : s - Vec3{0.1f, 0.1f, 0.1f});
    }
    switch (e.seq) {
    case EV_SEQ::ENTER:
        if (!EventEnter()) return false;
        SetEvent02();
        e.next(EV_SEQ::READY);
        return false;
    case EV_SEQ::READY:
        if (Event02Ready()) {
            e.next(EV_SEQ::START);
            // The first pick waits 120 frames longer than the later ones.
            e.dly = -120;
        }
        return false;
    case EV_SEQ::START:
        if (Event02Start()) e.next(EV_SEQ::ACT);
        return false;
    case EV_SEQ::ACT:
        // A prize of 0 stands for the skull and is the only way out of the picking, which is why
        // DrawPick gives chests a prize above 0.
        if (Event02Act()) e.next(e.ev2_get_jumsu > 0 ? EV_SEQ::START : EV_SEQ::RESULT);
        return false;
    case EV_SEQ::RESULT:
        EventResult(T19SND::EV2_BGM);
        return false;
    case EV_SEQ::END:
        if (++e.dly == 1) RestoreScene(false);
        return EventPay();
    default:
        return true;
    }
}

bool t19_event1::Event02Ready() {
    const int d = ++EventStr.dly;
    if (d < 60) return false;
    // The island glides in from the origin where SetEvent02 put it, and the code below runs only
    // on the frame it arrives.
    if (EV2_ISLAND && !walk(*EV2_ISLAND, {0, 0.5f, 14}, kIslandSpeed)) return false;
    play(P_SND::BIGWIN_REACT_SND);
    shake_all(0.1f, 20);
    flash(1, {1, 1, 0, 1}, 0.05f);
    show(EV2_CURSOR_OBJ, true);
    set_local(EV2_CURSOR_OBJ, obj(EV2_ITEM_ANI[0]) ? obj(EV2_ITEM_ANI[0])->transform().local_position() : Vec3{});
    play(ev2_cur_ptc);
    play(T19SND::EV2_BGM);
    return true;
}

// Waits until frame 60, draws the pick once and then sends the cursor round the slots. The outcome
// is fixed before the cursor moves; the motion only has to end on ev2_dest.
bool t19_event1::Event02Start() {
    EVENTSTR& e = EventStr;
    const int d = ++e.dly;
    if (d == 60) {
        play(T19SND::EV2_MOVE_START_SND);
        e.ev2_speed = 0;
        // The cursor may stop from a random frame between 120 and 179 on, so the length of the run
        // does not give the slot away.
        e.ev2_rot_time = 120 + from_to(0, 59);
        const Pick p = DrawPick(e.jumsu);
        e.ev2_dest = p.item;
        e.ev2_get_jumsu = p.prize;
        e.jumsu -= p.prize;
        // The skull's 0 is listed too, so 23 points won in one pick are recorded as 23 and 0.
        e.paid.push_back(p.prize);
        // The first target is the slot the cursor already stands on: ev2_count keeps its value
        // from the last pick, or 0 from the set-up.
        const engine::GameObject* at = obj(EV2_ITEM_ANI[size_t(e.ev2_count)]);
        e.target_pos = at ? at->transform().local_position() : Vec3{};
    }
    if (d < 60) return false;
    return Event02Rotation(d >= e.ev2_rot_time);
}

// Moves the cursor towards the next slot and returns true once it may stop and has reached
// ev2_dest. If the stop time comes between slots or at another slot, it keeps circling until the
// drawn one comes round.
bool t19_event1::Event02Rotation(bool stop_sw) {
    EVENTSTR& e = EventStr;
    // The speed climbs by 3 a frame from 0 and settles at 35.
    e.ev2_speed = e.ev2_speed >= 35 ? 35 : e.ev2_speed + 3;
    if (EV2_CURSOR_OBJ && !walk(*EV2_CURSOR_OBJ, e.target_pos, e.ev2_speed)) return false;
    play(T19SND::EV2_MOVE_SND);
    const auto& here = EV2_ITEM_ANI[size_t(e.ev2_count)];
    const bool chest = ev2_chest_kind_dim[size_t(e.ev2_count)] != 0;
    if (stop_sw && e.ev2_count == e.ev2_dest) {
        clip(here, item_clip(chest, true));
        return true;
    }
    clip(here, item_clip(chest, false));
    // Wraps from the last slot to slot 0. This must follow the clip above, which belongs to the
    // slot just reached.
    e.ev2_count = (e.ev2_count + 1) % kItems;
    const engine::GameObject* next = obj(EV2_ITEM_ANI[size_t(e.ev2_count)]);
    e.target_pos = next ? next->transform().local_position() : Vec3{};
    return false;
}

// Opens the chosen slot at frame 60. A skull is shown until frame 180; a chest's prize stays put
// until frame 120, then flies to the total, and it is added on landing.
bool t19_event1::Event02Act() {
    EVENTSTR& e = EventStr;
    const int d = ++e.dly;
    const auto& item = EV2_ITEM_ANI[size_t(e.ev2_dest)];
    if (d == 60) {
        // The last prize left this text at the total, so it goes back to its own place before the
        // group is shown at the slot.
        if (engine::GameObject* t = obj(ev2_get_jumsu_txt)) t->transform().set_local_position(e.ev2_get_jumsu_org_pos);
        show(EV2_GET_JUMSU, true);
        if (const engine::GameObject* at = obj(item)) set_local(EV2_GET_JUMSU, at->transform().local_position());
        shake_all(0.1f, 15);
        if (e.ev2_get_jumsu == 0) {
            play(T19SND::EV2_SKULL_SND);
            flash(1, {1, 0, 0, 1}, 0.1f);
            clip(item, "t19_ev2_skull");
            play(ev2_miss_ptc);
            text(ev2_get_jumsu_txt, "SKULL");
        } else {
            play(T19SND::EV2_GET_SND);
            flash(1, {1, 1, 0, 1}, 0.1f);
            clip(item, "t19_ev2_chest_open");
            play(ev2_get_ptc);
            total_text(ev2_get_jumsu_txt, e.ev2_get_jumsu);
        }
    }
    if (e.ev2_get_jumsu == 0) {
        if (d < 180) return false;
        show(EV2_GET_JUMSU, false);
        return true;
    }
    if (d < 120) return false;
    engine::GameObject* prize = obj(ev2_get_jumsu_txt);
    engine::GameObject* total = obj(ev2_total_txt);
    // If either text is missing the flight is skipped and the prize is added straight away.
    if (prize && total && !fly(*prize, total->transform().position(), kPrizeSpeed)) return false;
    shake_all(0.1f, 15);
    clip(item, "t19_ev2_chest_close");
    show(EV2_GET_JUMSU, false);
    e.total_score += e.ev2_get_jumsu;
    total_text(ev2_total_txt, e.total_score);
    play(T19SND::EV2_TOTAL_ADD_SND);
    scale(total, {2, 2, 2});
    play(ev2_add_total_ptc);
    return true;
}

// -------------------------------------------------------- the chest show ---

void t19_event1::FreeSpinEventStartSet(bool sw) {
    // Only the right chest, index 1, and its light are used; the left one stays hidden from
    // BeginScript on.
    show(EV_CHEST_ANI[1], sw);
    show(ev_free_chest_point_light, sw);
}

// Redraws one cell while the reels stand still. The drawn slots of a reel need not lie in row
// order, so the slot that shows strip cell idx_j is searched for first. If none shows it, nothing
// is changed.
void t19_event1::FreeChangeSymbol(int i, int idx_j) {
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    const int slots = G_DEF->view_symbolsu[size_t(i)];
    for (int j = 0; j < slots; ++j) {
        if (sym.GetSymbolDimLoc(i, j, slots) != idx_j) continue;
        const int code = builder().reeldim[i][idx_j];
        sym.SymbolKindSet(i, j, code, 0);
        // Besides the picture, the wild and bonus extras are set from the same code, so that those
        // of the old symbol do not stay on.
        sym.SetSymbolSubObject(i, j, 0, code == games::R_0W, code == games::R_0B);
        return;
    }
}

// Shoots one wild at a time out of the chest until no marked cell is left. START and ACT repeat
// for each shot, and chest_right_su counts the cells still to come. The call returns true at once
// when no cell is marked, otherwise on the call after the chest has closed.
bool t19_event1::FreeSpinEvent() {
    EVENTSTR& e = EventStr;
    auto& cells = builder().wild_str;
    engine::GameObject* shot = obj(ev_chest_sym_ptc[1]);
    engine::GameObject* symbol = ev_chest_symbol_obj[1].get();
    switch (e.seq) {
    case EV_SEQ::READY: {
        int n = 0;
        for (const auto& reel : cells)
            for (int j = 0; j < kRows; ++j) n += reel[j].stat;
        if (n == 0) {
            // No wild cell to shoot: the chest stays shut.
            e.next(EV_SEQ::END);
            return true;
        }
        e.chest_left_su = 0;
        e.chest_right_su = n;
        e.shoot_idx = 1;
        // Only the first shot starts at the chest; this reset is not repeated between shots.
        if (shot) shot->transform().set_local_position(e.sym_ptc_org_pos2);
        play(ev_chest_sym_ptc[1]);
        show(ev_chest_symbol_obj[1], true);
        if (symbol) {
            symbol->transform().set_local_rotation(engine::Quat::identity());
            // The symbol begins flat and grows by 0.05 a frame, so it is full after about 20
            // frames, before the first shot leaves at frame 30.
            symbol->transform().set_local_scale({0, 0, 1});
        }
        clip(EV_CHEST_ANI[1], "t19_free_ev_open");
        shake_all(0.1f, 15);
        flash(1, {1, 1, 0, 1}, 0.05f);
        play(T19SND::FREE_EV_OPEN_SND);
        e.next(EV_SEQ::START);
        return false;
    }
    case EV_SEQ::START: {
        const int d = ++e.dly;
        if (symbol && symbol->active_self()) {
            const Vec3 s = symbol->transform().local_scale();
            if (s.x < 1) symbol->transform().set_local_scale(s.x + 0.05f >= 1 ? Vec3{1, 1, 1} : s + Vec3{0.05f, 0.05f, 0});
        }
        if (d == 30) {
            // Draws cells until it hits a marked one. This ends because START is entered only
            // while at least one is left: each shot clears one mark and lowers the count by one.
            int i = 0, j = 0;
            do {
                i = from_to(0, REEL_COUNT - 1);
                j = from_to(0, kRows - 1);
            } while (!cells[i][j].stat);
            e.idx_i = i;
            e.idx_j = j;
            // Centres the grid on reel 2, row 1: reel 4, row 0 gives x 2.01 and y 0.975, and reel
            // 0, row 2 gives x -2.01 and y -0.975.
            e.target_pos = {1.005f * float(i) - 2.01f, 0.975f - 0.975f * float(j), 0};
            // The mark is cleared at launch, so this cell cannot be drawn again for a later shot.
            cells[i][j].stat = false;
            cells[i][j].act = true;
            if (e.chest_left_su >= 1) {
                --e.chest_left_su;
                e.shoot_idx = 0;
            } else if (e.chest_right_su >= 1) {
                e.shoot_idx = 1;
                --e.chest_right_su;
            }
        }
        if (d < 30) return false;
        if (symbol) symbol->transform().rotate_axis({0, 1, 0}, 20);
        // The lines below run once, on the frame of arrival; the cell changes its symbol then and
        // not at launch.
        if (shot && !walk(*shot, e.target_pos, kChestShotSpeed)) return false;
        play(T19SND::FREE_EV_WILD_SND);
        if (symbol) symbol->transform().set_local_rotation(engine::Quat::identity());
        shake_all(0.1f, 15);
        FreeChangeSymbol(e.idx_i, e.idx_j);
        play(ev_effect_ptc[size_t(e.idx_i)][size_t(e.idx_j)]);
        e.next(EV_SEQ::ACT);
        return false;
    }
    case EV_SEQ::ACT:
        if (++e.dly < 30) return false;
        if (e.chest_right_su > 0) {
            // The next shot flies from where the last one landed.
            e.next(EV_SEQ::START);
            return false;
        }
        play(ev_chest_sym_ptc[1], false);
        show(ev_chest_symbol_obj[1], false);
        clip(EV_CHEST_ANI[1], "t19_free_ev_close");
        e.shoot_idx = 2;
        e.next(EV_SEQ::END);
        return false;
    case EV_SEQ::END:
        e.dly = 0;
        return true;
    default:
        e.next(EV_SEQ::END);
        return true;
    }
}

// ------------------------------------------------------------ the preview ---

t19_bgact& t19_yego::bg() const { return *sibling<t19_bgact>(); }
// The level is read from the builder: 1 or less shows nothing, 3 is the raider, 4 the island, and
// other values show the light.
int t19_yego::level() const { return G_DEF->CBOXF->cbox.yegonum; }

void t19_yego::BeginScript() {
    GamePreview::BeginScript();
    REELFRAME_OBJ = engine::find("REELFRAME");
    games::shows::local_position(REELFRAME_OBJ, YegoStr.reelframe_org_pos);
    EV_SYMBOL_EFX = engine::find("EVENT3D/EV_SYMBOL_EFX");
    FREE_PTC_EFX = engine::find("FREE_PTC_EFX");
    yego_scope_spt = comp<engine::SpriteRenderer>("BGCamera/yego_scope_spt");
    YEGO_LIGHT_OBJ = engine::find("BGCamera/BG_YEGO_LIGHT");
    YEGO_TURVAIL_NESKE_OBJ = engine::find("BGCamera/BG_YEGO_TURVAIL_NESKE");
    YEGO_ISLAND_OBJ = engine::find("BGCamera/BG_YEGO_ISLAND");
    show(yego_scope_spt, false);
    show(YEGO_LIGHT_OBJ, false);
    show(YEGO_TURVAIL_NESKE_OBJ, false);
    show(YEGO_ISLAND_OBJ, false);
    YegoStr.act_sw = false;
}

void t19_yego::StartSet() {
    YegoStr.start(YEGO_SEQ::READY);
    YegoStr.limit_dly = 6000;
}

void t19_yego::FrameUpdate() {
    if (YegoStr.act_sw) Action();
}

void t19_yego::scope_scale(Vec3 s) { scale(obj(yego_scope_spt), s); }

// Moves the frame and both effect groups together, so that the effects stay over their cells; free
// spins ask for 0.8 to the left.
void t19_yego::SetFramePos(bool freesw) {
    games::shows::shift_with_frame(YegoStr.reelframe_org_pos, {freesw ? -0.8f : 0.0f, 0, 0},
                                   {REELFRAME_OBJ, EV_SYMBOL_EFX, FREE_PTC_EFX});
}

// Runs one frame of the preview. After the mark, a low level goes by MISS and EXTRA_WIN straight
// back home, and a higher one by SUCCESS, ACT and ACT_END through the scope. Both ways meet in
// FINISH, which releases the reels.
void t19_yego::Action() {
    YEGOSTR& y = YegoStr;
    const Vec3 home = y.reelframe_org_pos;
    auto frame_to = [&](Vec3 to) { return !REELFRAME_OBJ || walk(*REELFRAME_OBJ, to, kFrameSpeed); };
    engine::GameObject* scope = obj(yego_scope_spt);
    const int lv = level();
    switch (y.seq) {
    case YEGO_SEQ::READY:
        if (++y.dly < 30) return;
        bg().BgMarkYego(true);
        PB_DEF->PB_SNDF->Play(T19SND::YEGO_START_SND);
        y.next(YEGO_SEQ::START);
        return;
    case YEGO_SEQ::START:
        ++y.dly;
        // Called on each frame of the step because walk moves only part of the way. Only y
        // changes, so a sideways shift of the frame is kept.
        frame_to({local(REELFRAME_OBJ).x, -4, local(REELFRAME_OBJ).z});
        if (y.dly < 180) return;
        bg().BgMarkYego(false);
        if (lv <= 1) {
            y.next(YEGO_SEQ::MISS);
            return;
        }
        PB_DEF->PB_SNDF->Play(T19SND::YEGO_MOVE_SND);
        y.next(YEGO_SEQ::SUCCESS);
        return;
    case YEGO_SEQ::MISS:
        y.next(YEGO_SEQ::EXTRA_WIN);
        return;
    case YEGO_SEQ::EXTRA_WIN:
        ++y.dly;
        if (frame_to(home)) y.next(YEGO_SEQ::FINISH);
        return;
    case YEGO_SEQ::SUCCESS:
        ++y.dly;
        // Also one part of the way per frame, so the camera move depends on this step lasting long
        // enough.
        bg().BgCamYegoMove(true);
        if (y.dly == 60) {
            scope_scale({2, 2, 1});
            bg().BackFadeSet(true, 1);
        }
        if (y.dly >= 120) y.next(YEGO_SEQ::ACT);
        return;
    case YEGO_SEQ::ACT: {
        const int d = ++y.dly;
        if (d == 60) {
            bg().SetBgYegoShip(false);
            PB_DEF->PB_SNDF->Play(T19SND::YEGO_SCOPE_SND);
            show(yego_scope_spt, true);
            // The raider is placed at frame 60 and begins to move at once, though it is shown only
            // at frame 120 when the cover clears.
            if (lv == 3) set_local(YEGO_TURVAIL_NESKE_OBJ, kRaiderAt);
        }
        if (d >= 60) {
            if (scope) {
                const Vec3 s = scope->transform().local_scale();
                if (s.x > 1) scope_scale(s.x - 0.1f <= 1 ? Vec3{1, 1, 1} : Vec3{s.x - 0.1f, s.y - 0.1f, s.z});
            }
            if (lv == 4 && YEGO_ISLAND_OBJ) YEGO_ISLAND_OBJ->transform().rotate_axis({0, 1, 0}, 0.03f);
            if (lv == 3 && YEGO_TURVAIL_NESKE_OBJ)
                YEGO_TURVAIL_NESKE_OBJ->transform().translate({0, 0, kRaiderSpeed * dt()});
        }
        if (d == 120) {
            bg().BackFadeSet(true, 0);
            if (lv == 4) {
                // The lengths count from the start of ACT, so after the first 120 frames the
                // island is in view for 600, the raider for 480 and the light for 420.
                y.limit_dly = 720;
                PB_DEF->PB_SNDF->Play(T19SND::YEGO_3_SND);
                show(YEGO_ISLAND_OBJ, true);
            } else if (lv == 3) {
                y.limit_dly = 600;
                PB_DEF->PB_SNDF->Play(T19SND::YEGO_2_SND);
                show(YEGO_TURVAIL_NESKE_OBJ, true);
            } else {
                y.limit_dly = 540;
                PB_DEF->PB_SNDF->Play(T19SND::YEGO_1_SND);
                show(YEGO_LIGHT_OBJ, true);
            }
        }
        if (d < y.limit_dly) return;
        PB_DEF->PB_SNDF->Stop(T19SND::YEGO_1_SND);
        PB_DEF->PB_SNDF->Stop(T19SND::YEGO_2_SND);
        PB_DEF->PB_SNDF->Stop(T19SND::YEGO_3_SND);
        y.next(YEGO_SEQ::ACT_END);
        return;
    }
    case YEGO_SEQ::ACT_END: {
        const int d = ++y.dly;
        if (d < 120) {
            if (lv == 4 && YEGO_ISLAND_OBJ) YEGO_ISLAND_OBJ->transform().rotate_axis({0, 1, 0}, 0.03f);
            // The raider turns back with a slight sideways drift, scaled by the frame time like
            // its approach, while the screen is covered again from frame 60.
            if (lv == 3) nudge(YEGO_TURVAIL_NESKE_OBJ, Vec3{-0.15f * kRaiderSpeed, 0, -kRaiderSpeed} * dt());
        } else {
            frame_to(home);
            if (scope) {
                // Reverse of the opening: the scope widens from 1 to 2 by 0.1 a frame, and at 2 it
                // is hidden together with whatever was shown behind it.
                const Vec3 s = scope->transform().local_scale();
                if (s.x <= 2) scope_scale({s.x + 0.1f, s.y + 0.1f, s.z});
                if (scope->transform().local_scale().x >= 2) {
                    scope_scale({2, 2, 1});
                    show(yego_scope_spt, false);
                    show(YEGO_LIGHT_OBJ, false);
                    show(YEGO_TURVAIL_NESKE_OBJ, false);
                    show(YEGO_ISLAND_OBJ, false);
                }
            }
        }
        if (d == 60) bg().BackFadeSet(true, 1);
        if (d == 120) PB_DEF->PB_SNDF->Play(T19SND::YEGO_SCOPE_SND);
        if (d < 180) return;
        // The walk home has had only 60 frames, so the frame is set onto its exact place before
        // the reels run.
        set_local(REELFRAME_OBJ, home);
        bg().SetBgYegoShip(true);
        bg().BgCamYegoMove(false);
        bg().BackFadeSet(true, 0);
        y.next(YEGO_SEQ::FINISH);
        return;
    }
    case YEGO_SEQ::FINISH:
        if (++y.dly < 30) return;
        y.next(YEGO_SEQ::END);
        // Cleared before the release, so FrameUpdate does not run the preview again until it is
        // started anew.
        y.act_sw = false;
        ReleaseReels(1, 0);
        return;
    default:
        // A step the preview does not run: let the reels go.
        y.act_sw = false;
        ReleaseReels(1, 0);
        return;
    }
}

// --------------------------------------------------------- the background ---

bool t19_bgact::load(const nlohmann::json& fields, std::string* error) {
    engine::Fields f(fields, error);
    // Both names are optional; a scene without them keeps the members as they are.
    f.opt("normal_skybox", NormalSkyBox).opt("free_skybox", FreeSkyBox);
    return f.ok();
}

engine::Quat t19_bgact::RockAngle(int dir) { return engine::Quat::euler(0, -90, dir == 0 ? 10.0f : -5.0f); }

void t19_bgact::BeginScript() {
    GameBgact::BeginScript();
    BG_CENTER_OBJ = engine::find("CENTER_OBJ");
    BACK_EVENT2_OBJ = engine::find("BG_EVENT2");
    show(BACK_EVENT2_OBJ, false);
    bg_cam_obj = engine::find("BGCamera");
    bg_normal_spt = engine::find("BGCamera/normal_spt");
    bg_free_spt = engine::find("BGCamera/free_spt");
    if (engine::Scene* s = engine::scenes().current()) s->fog.enabled = false;
    if (bg_cam_obj) bg_cam_obj->transform().set_local_rotation(engine::Quat::identity());
    ShipStr.move_speed = -0.03f;
    ShipStr.target_pos = {0, 2, 50};
    fadewhite_spt = comp<engine::SpriteRenderer>("fadewhite_bg_spt");
    show(fadewhite_spt, false);
    BG_YEGO_SHIP = engine::find("BG_YEGO_SHIP");
    BG_YEGO_MARK_ANI = comp<engine::Animation>("BG_YEGO_SHIP");
    ShipStr.bg_ship_move_pos = {8.5f, 0, 0};
    ShipStr.bg_ship_move_speed = 0.3f;
    ShipStr.bg_ship_ang_dir = 0;
    ShipStr.bg_ship_move_ang = RockAngle(0);
    BG_WATER_OBJ = engine::find("BG_WATER_GROUP");
    BG_EV1_WATER_OBJ = engine::find("BG_EV1_WATER");
    show(BG_EV1_WATER_OBJ, false);
    for (int k = 0; k < 3; ++k) bg_water_obj[size_t(k)] = engine::find("BG_WATER_GROUP/bg_water_" + std::to_string(k));
    BgKindSet(0);
}

// Kind 0 is the normal background with water and ship; any other kind is the free-spin one, where
// both are hidden. It also brings the camera home, so a preview position cannot carry over.
void t19_bgact::BgKindSet(int kind) {
    GameBgact::BgKindSet(kind);
    if (engine::Scene* s = engine::scenes().current()) s->skybox = kind == 0 ? NormalSkyBox : std::string();
    show(bg_water_obj, kind == 0);
    if (kind == 0 && BG_CENTER_OBJ) BG_CENTER_OBJ->transform().set_local_rotation(engine::Quat::identity());
    show(bg_normal_spt, kind == 0);
    show(bg_free_spt, kind != 0);
    show(BG_YEGO_SHIP, kind == 0);
    SetBgCamPos(kCamHome);
}

void t19_bgact::SetBgCamPos(Vec3 pos) {
    if (!bg_cam_obj) return;
    bg_cam_obj->transform().set_local_position(pos);
    bg_cam_obj->transform().set_local_rotation(engine::Quat::identity());
}

// On, this is a single step towards the preview position and has to be called every frame; off,
// the camera jumps home in one call.
void t19_bgact::BgCamYegoMove(bool sw) {
    if (!sw) {
        SetBgCamPos(kCamHome);
        return;
    }
    if (bg_cam_obj) walk(*bg_cam_obj, kCamPreview, 10);
}

void t19_bgact::BgMarkYego(bool sw) { clip(BG_YEGO_MARK_ANI, sw ? "t19_yego_mark_come" : "t19_yego_mark_out"); }
void t19_bgact::SetBgYegoShip(bool sw) { show(BG_YEGO_SHIP, sw); }
// The two waters are switched separately: normal play asks for true and false, the battle for
// false and true, and the island for neither.
void t19_bgact::BgWaterSet(bool bg_sw, bool ev1_bg_sw) {
    show(BG_WATER_OBJ, bg_sw);
    show(BG_EV1_WATER_OBJ, ev1_bg_sw);
}
void t19_bgact::SetEvent2Bg(bool sw) {
    show(BACK_EVENT2_OBJ, sw);
    // The island backdrop takes the place of the normal picture, so one is hidden when the other
    // is shown.
    show(bg_normal_spt, !sw);
}

void t19_bgact::FrameUpdate() {
    // The fade has to run before the early return below, as the shows use it while the ship is
    // hidden.
    BackFadeAct();
    for (const auto& w : bg_water_obj) {
        if (!w) continue;
        Vec3 p = local(w);
        p.x += kWaterStep;
        // Steps back by a fixed length instead of setting a start value, so the overshoot is kept
        // and the spacing of the strips does not change.
        if (p.x > kWaterEnd) p.x -= kWaterBack;
        set_local(w, p);
    }
    if (!games::shows::shown(BG_YEGO_SHIP)) return;
    engine::Transform& t = BG_YEGO_SHIP->transform();
    SHIPSTR& s = ShipStr;
    // Rocking between +10 and -5 degrees, 3 degrees a second.
    t.set_local_rotation(engine::rotate_towards(t.local_rotation(), s.bg_ship_move_ang, 3 * dt()));
    // A rotation and its negated quaternion are the same turn, hence the absolute value. The limit
    // lets the ship snap when it is within about 0.16 degrees, after which the other angle becomes
    // the target; a full swing of 15 degrees takes about 5 seconds.
    if (std::abs(t.local_rotation().dot(s.bg_ship_move_ang)) > 0.999999f) {
        t.set_local_rotation(s.bg_ship_move_ang);
        s.bg_ship_ang_dir ^= 1;
        s.bg_ship_move_ang = RockAngle(s.bg_ship_ang_dir);
    }
    // Sailing between x 8.5 and 4.
    if (walk(*BG_YEGO_SHIP, s.bg_ship_move_pos, s.bg_ship_move_speed))
        s.bg_ship_move_pos.x = s.bg_ship_move_pos.x >= 8.5f ? 4.0f : 8.5f;
}
