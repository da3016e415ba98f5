/*
 * Plays t22's three shows frame by frame and moves its background. StartShow sets the step to
 * READY; after that the main class calls EventAction on an event spin, or FreeSpinEvent in a free
 * spin, until it returns true. The shows share EventStr, whose frame counter starts afresh through
 * next(), so just one can run at a time. They act out what the builder has settled: wild_str names
 * the cells to turn wild, bonusjum the points the wheel pays.
 */
#include "games/t22/t22_shows.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/engine.h"
#include "framework/p_def.h"
#include "framework/pg_string.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "session/pub_static.h"

namespace {

using games::REEL_COUNT;
using games::shows::clip;
using games::shows::comp;
using games::shows::dt;
using games::shows::from_to;
using games::shows::play;
using games::shows::show;
constexpr int kRows = 3;

int level() { return pub_static::playstr.gamelevel; }

void enable(const engine::Ref<engine::Animation>& a, bool on) {
    if (a) a->set_enabled(on);
}

void text(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->set_text(s);
}

void scale(const engine::Ref<engine::GameObject>& o, engine::Vec3 s) {
    if (o) o->transform().set_local_scale(s);
}

// The angle a within [0, 360).
float wrap360(float a) {
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

engine::Quat z_turn(float degrees) { return engine::Quat::euler(0, 0, degrees); }

}  // namespace

// Splits the wheel's amount into a value, a multiplier and an extra that covers the rest. A pair
// fits when its product lies between half the amount, rounded down, and the amount itself: for 300
// points a product of 200 fits and leaves an extra of 100.
WheelPick pick_wheel(int amount) {
    const auto pick = [amount](int d, int b) {
        const int p = WHEEL_JUM_DIM[size_t(d)] * WHEEL_MUL_DIM[size_t(b)];
        return WheelPick{d, b, WHEEL_JUM_DIM[size_t(d)], WHEEL_MUL_DIM[size_t(b)], std::max(0, amount - p)};
    };
    const auto fits = [amount](int p) { return amount / 2 <= p && p <= amount; };
    // The largest pair within the amount, for an amount no pair fits.
    int best_d = -1, best_b = -1, best = -1;
    bool any = false;
    for (int d = 0; d < int(WHEEL_JUM_DIM.size()); ++d)
        for (int b = 0; b < int(WHEEL_MUL_DIM.size()); ++b) {
            const int p = WHEEL_JUM_DIM[size_t(d)] * WHEEL_MUL_DIM[size_t(b)];
            any = any || fits(p);
            if (p <= amount && p > best) {
                best = p;
                best_d = d;
                best_b = b;
            }
        }
    // With no fitting pair the largest product within the amount is taken and the extra carries
    // the rest: at 1000 points a largest product of 400 leaves 600. When even the smallest product
    // exceeds the amount, pair 1, 1 stands in and the extra is held at 0.
    if (!any) return best < 0 ? pick(1, 1) : pick(best_d, best_b);
    // Draws until a pair fits. The scan above has found at least one, without which this loop
    // would never end.
    for (;;) {
        const int d = from_to(0, int(WHEEL_JUM_DIM.size()) - 1);
        const int b = from_to(0, int(WHEEL_MUL_DIM.size()) - 1);
        if (fits(WHEEL_JUM_DIM[size_t(d)] * WHEEL_MUL_DIM[size_t(b)])) return pick(d, b);
    }
}

// ---------------------------------------------------------------- event ----

games::GameBuilder& t22_event1::builder() const { return *G_DEF->CBOXF; }

void t22_event1::BeginScript() {
    GameEvent::BeginScript();
    games::shows::bind_grid("EV_BIG_WILD/EV_BIG_ANI{reel}", EV_BIG_WILD_ANI);
    ev_free_fairy_spt = engine::find("EV_FREE_OBJ/ev_free_fairy_spt");
    ev_free_hit_ptc = comp<engine::ParticleSystem>("EV_FREE_OBJ/ev_free_hit_ptc");
    EV_FREE_FLOWER_OBJ = engine::find("EV_FREE_OBJ/EV_FREE_FLOWER_OBJ");
    EV_FAIRY_ANI = comp<engine::Animation>("EV_FAIRY_ANI");
    REELFRAME = engine::find("MainFunc/REELFRAME");
    EV_WHEEL_ANI = comp<engine::Animation>("EV_WHEEL");
    EV_WHEEL_JUM_OBJ = engine::find("EV_WHEEL/EV_WHEEL_JUM");
    EV_WHEEL_MUL_OBJ = engine::find("EV_WHEEL/EV_WHEEL_MUL");
    EV_WHEEL_EXTRA_OBJ = engine::find("EV_WHEEL/EV_WHEEL_EXTRA");
    ev_wheel_arrow_obj = engine::find("EV_WHEEL_OBJ/ev_wheel_arrow_spt");
    for (size_t k = 0; k < ev_wheel_jum.size(); ++k)
        ev_wheel_jum[k] = comp<engine::Text>("EV_WHEEL_JUM/EV_WHEEL_ITEM" + std::to_string(k) + "/ev_jum_txt");
    ev_wheel_extra_jum = comp<engine::Text>("EV_WHEEL_EXTRA/ev_extra_jum_txt");
    ev_wheel_total_jum = comp<engine::Text>("EV_WHEEL_OBJ/ev_total_jum_txt");
    ev_wheel_jumbox_ptc = comp<engine::ParticleSystem>("EV_WHEEL/ev_jumbox_ptc");
    ev_wheel_mulbox_ptc = comp<engine::ParticleSystem>("EV_WHEEL/ev_mulbox_ptc");
    ev_wheel_ex_win_ptc = comp<engine::ParticleSystem>("EV_WHEEL_EXTRA/ev_extra_win_ptc");
    ev_wheel_ex_miss_ptc = comp<engine::ParticleSystem>("EV_WHEEL_EXTRA/ev_extra_miss_ptc");
    ev_wheel_tot_jum_ptc = comp<engine::ParticleSystem>("ev_total_jum_txt/ev_wheel_tot_jum_ptc");
    EV_FREE_OBJ = engine::find("EVENT3D/EV_FREE_OBJ");
    EV_BIG_WILD = engine::find("EVENT3D/EV_BIG_WILD");
    FREE_PTC_EFX = engine::find("FREE_PTC_EFX");
    EXTRA_COIN_GROUP = engine::find("EXTRA_WIN/EXTRA_COIN_GROUP");

    // The fairy's place in the scene is kept as its home before anything moves it; FreeAct flies
    // back there and FreeSpinEventStartSet puts it there.
    games::shows::local_position(ev_free_fairy_spt, EventStr.free_fairy_org_pos);
    show(ev_free_fairy_spt, false);
    show(EV_FREE_FLOWER_OBJ, false);
    for (const auto& a : EV_BIG_WILD_ANI) enable(a, false);
    show(EV_BIG_WILD_ANI, false);
    enable(EV_FAIRY_ANI, false);
    enable(EV_WHEEL_ANI, false);
    show(ev_wheel_extra_jum, false);
    show(ev_wheel_total_jum, false);
    show(ev_wheel_arrow_obj, false);
    wheel_parts(false);
    Reset();
}

void t22_event1::Reset() {
    EventStr.dly = 0;
    EventObjectStatusOff();
}

void t22_event1::StartShow() { EventStr.next(EV_SEQ::READY); }

void t22_event1::EventObjectStatusOff() { show(EV_BIG_WILD_ANI, false); }

// Runs one frame of the show the builder chose and returns true in the frame that show ends.
// Another kind returns false each time, so the caller, which waits for true, must bring one of
// these two.
bool t22_event1::EventAction() {
    switch (builder().cbox.event1kind) {
    case T22EVENT::WHEEL:
        return Event02();
    case T22EVENT::BIG_WILD:
        return Event01();
    default:
        return false;
    }
}

void t22_event1::flash(engine::Rgba col, float speed) const { PB_DEF->PB_CAM->FadeSet(true, 1, col, speed); }

// Keeps the total in points and shows it times the level: 200 points at level 5 read 1000. The
// product is formed in 64 bits so that a large one cannot overflow int.
void t22_event1::total_text(int points) {
    EventStr.wheel_total_jum = points;
    text(ev_wheel_total_jum, std::to_string(int64_t(points) * level()));
}

// ---------------------------------------------------------------- big wild -

void t22_event1::BigWildClips(const char* name, float speed) {
    const auto& cells = builder().wild_str;
    for (int i = 0; i < REEL_COUNT; ++i) {
        // The builder marks whole reels for this event, so the top cell speaks for its reel.
        if (!cells[i][0].stat) continue;
        const auto& a = EV_BIG_WILD_ANI[size_t(i)];
        clip(a, name);
        if (a) a->set_speed(name, speed);
    }
}

bool t22_event1::BigWildPlaying() const {
    // Each clip switches its component off at its end; a clip that no
    // longer plays has ended as well.
    return std::any_of(EV_BIG_WILD_ANI.begin(), EV_BIG_WILD_ANI.end(),
                       [](const auto& a) { return a && a->enabled() && a->is_playing(); });
}

// Waits, lets the marked reels' wilds come and then drop, and holds the picture before it returns
// true. The main class then changes the symbols themselves.
bool t22_event1::Event01() {
    EVENTSTR& e = EventStr;
    switch (e.seq) {
    case EV_SEQ::READY:
        // Counting in twos, this step lasts 30 frames.
        e.dly += 2;
        if (e.dly >= 60) e.next(EV_SEQ::START);
        return false;
    case EV_SEQ::START:
        if (++e.dly == 1) {
            play(T22SND::EV_BIG_WILD_SND);
            BigWildClips("t22_ev_big_wild_come", 0.6f);
        }
        // Tested from the starting frame on: if no clip plays, the step ends at once, so a missing
        // animation cannot hold up the spin.
        if (!BigWildPlaying()) e.next(EV_SEQ::ACT);
        return false;
    case EV_SEQ::ACT:
        if (++e.dly == 1) {
            BigWildClips("t22_ev_big_wild_drop", 1.0f);
            play(T22SND::EV_FREE_WILD_SND);
        }
        if (!BigWildPlaying()) e.next(EV_SEQ::END);
        return false;
    case EV_SEQ::END:
        // The 90th frame ends the show. The step stays at END, so the next show depends on
        // StartShow to set READY again.
        if (++e.dly < 90) return false;
        e.dly = 0;
        return true;
    default:
        // (Steps 3 and 4 do nothing in this show.)
        return false;
    }
}

// ---------------------------------------------------------------- wheel ----

void t22_event1::wheel_parts(bool on) {
    show(EV_WHEEL_JUM_OBJ, on);
    show(EV_WHEEL_MUL_OBJ, on);
    show(EV_WHEEL_EXTRA_OBJ, on);
}

// Runs on the first frame of the wheel show. The wheels are set upright because the stop angles
// are counted from there, and the result is drawn before a wheel turns.
void t22_event1::SetEvent02() {
    EVENTSTR& e = EventStr;
    for (size_t k = 0; k < ev_wheel_jum.size(); ++k) {
        text(ev_wheel_jum[k], std::to_string(int64_t(WHEEL_JUM_DIM[k]) * level()));
        if (const auto& t = ev_wheel_jum[k]) t->object().transform().set_local_scale({1, 1, 1});
    }
    for (const auto& o : {EV_WHEEL_JUM_OBJ, EV_WHEEL_MUL_OBJ, EV_WHEEL_EXTRA_OBJ})
        if (o) o->transform().set_local_rotation(engine::Quat::identity());
    if (EV_WHEEL_ANI) EV_WHEEL_ANI->object().transform().set_local_rotation(engine::Quat::identity());
    e.wheel_winjum_scale = 0;
    e.wheel_jum_speed = e.wheel_mul_speed = 0;
    e.wheel_jum_idx = e.wheel_mul_idx = 0;
    e.wheel_jum_stop_sw = e.wheel_mul_stop_sw = false;
    show(ev_wheel_extra_jum, false);
    show(ev_wheel_total_jum, false);
    text(ev_wheel_total_jum, "0");
    e.wheel_total_jum = 0;
    e.wheel_jum = 0;
    e.wheel_mul = 1;
    const WheelPick w = pick_wheel(builder().cbox.bonusjum);
    e.wheel_jum_idx = w.jum_idx;
    e.wheel_mul_idx = w.mul_idx;
    e.wheel_jum = w.jum;
    e.wheel_mul = w.mul;
    e.wheel_extra_jum = w.extra;
}

namespace {

// A wheel's speed one frame on, speeding up toward `top` by `gain` or
// slowing down toward the slowest speed; then the wheel turns by it.
void turn_wheel(engine::GameObject* wheel, float& speed, bool up, float gain, float top) {
    // Clamping makes the speed land exactly on top or kSlow, and the steps' tests for having
    // reached those speeds rely on it.
    speed = up ? std::min(speed + gain, top) : std::max(speed - t22_event1::kLoss, t22_event1::kSlow);
    // The turn is in degrees per frame and downward: the z angle falls, which WheelAtApproach
    // counts on.
    if (wheel) wheel->transform().rotate({0, 0, -speed});
}

float world_z(engine::GameObject* wheel) { return wheel ? wrap360(wheel->transform().euler().z) : 0; }

}  // namespace

// Tells whether the wheel has come to the point, just under half a turn before its target, where
// easing may take over. With the assembly upright, the shorter way from there runs on in the
// wheel's own direction, so it does not turn back.
bool t22_event1::WheelAtApproach(float before, float swept) const {
    // The window from T + 175 to T + 179 degrees, met anywhere on the arc the
    // wheel swept down this frame (a step of several degrees cannot pass it).
    const float from = wrap360(EventStr.wheel_target_ang + 175.0f);
    // Measures from the start of the frame's arc down to the window's lower edge. For a target of
    // 300 the window is 115 to 119: from 121 with a sweep of 3, 6 is within 7 and it is met; from
    // 125, 10 is not.
    return wrap360(before - from) <= swept + 4.0f;
}

// Eases the wheel to its target by a share of the remaining angle per call, so it slows as it
// nears: at a share of 1/60, 175 degrees shrink to about 172. Returns true on arrival, and at once
// for a missing wheel.
bool t22_event1::WheelApproach(engine::GameObject* wheel, float share) {
    if (!wheel) return true;
    engine::Transform& t = wheel->transform();
    const engine::Quat to = z_turn(EventStr.wheel_target_ang);
    const engine::Quat q = engine::slerp(t.local_rotation(), to, std::clamp(share, 0.0f, 1.0f));
    // Shares of a shrinking rest never quite reach the target, so the last half degree is jumped.
    if (engine::angle_between(q, to) <= 0.5f) {
        t.set_local_rotation(to);
        return true;
    }
    t.set_local_rotation(q);
    return false;
}

void t22_event1::Event02Ready(int d) {
    auto* cam = PB_DEF->PB_CAM.get();
    switch (d) {
    case 60:
        play(P_SND::BIGWIN_REACT_SND);
        flash({1, 1, 0, 1}, 0.02f);
        break;
    case 120:
        play(T22SND::EV_WHEEL_ENTER_SND);
        clip(EV_FAIRY_ANI, "t22_ev_3fairy_come");
        if (EV_FAIRY_ANI) EV_FAIRY_ANI->set_speed("t22_ev_3fairy_come", 0.5f);
        break;
    case 240:
        cam->FadeSet(true, 0, {1, 1, 1, 0}, 0.05f);
        break;
    // The reel frame, win text, background and credit window changed here stay so until frame 300
    // of Event02End sets them back; the two places must be kept in step.
    case 300:
        flash({1, 1, 1, 1}, 0.02f);
        scale(REELFRAME, {0, 0, 0});
        PB_DEF->P_STRINGF->UiGameWinTextSet(false);
        G_DEF->BGACTF->BgKindSet(2);
        PB_DEF->P_STRINGF->CreditWindowSetpos(true, {2.76f, -0.52f, 0});
        break;
    case 420:
        wheel_parts(true);
        show(ev_wheel_arrow_obj, true);
        show(ev_wheel_total_jum, true);
        play(T22SND::EV_WHEEL_BGM);
        play(T22SND::EV_WHEEL_COME_SND);
        clip(EV_WHEEL_ANI, "t22_ev_wheel_come");
        if (EV_WHEEL_ANI) EV_WHEEL_ANI->set_speed("t22_ev_wheel_come", 0.25f);
        break;
    case 510:
    case 580:
        play(T22SND::EV_WHEEL_COME_SND);
        break;
    default:
        break;
    }
    if (d >= 660) {
        play(T22SND::EV_WHEEL_SPIN_SND);
        EventStr.next(EV_SEQ::START);
    }
}

// Stops the value wheel in three stages: slow down to kSlow, turn on at that speed until the
// approach point is met, then ease to the chosen item. The total is shown on arrival.
void t22_event1::Event02Act() {
    EVENTSTR& e = EventStr;
    // The multiplier wheel keeps turning at full speed meanwhile.
    turn_wheel(EV_WHEEL_MUL_OBJ.get(), e.wheel_mul_speed, true, kMulGain, kMulTop);
    if (!e.wheel_jum_stop_sw) {
        const float before = world_z(EV_WHEEL_JUM_OBJ.get());
        turn_wheel(EV_WHEEL_JUM_OBJ.get(), e.wheel_jum_speed, false, kJumGain, kJumTop);
        if (e.wheel_jum_speed > kSlow) return;
        // Item 0 stops at 360, the upright position, and each later item one step lower. The
        // multiplier wheel uses the same field, which works because this wheel has arrived before
        // that one starts to slow.
        e.wheel_target_ang = 360.0f - kWheelJumStep * float(e.wheel_jum_idx);
        e.wheel_jum_stop_sw = WheelAtApproach(before, e.wheel_jum_speed);
        return;
    }
    if (!WheelApproach(EV_WHEEL_JUM_OBJ.get(), dt())) return;
    total_text(e.wheel_jum);
    play(ev_wheel_tot_jum_ptc);
    play(ev_wheel_jumbox_ptc);
    shake_all(0.1f, 15);
    flash({0, 1, 1, 1}, 0.05f);
    play(T22SND::EV_WHEEL_WIN_SND);
    e.next(EV_SEQ::ACT2);
}

void t22_event1::Event02Act2() {
    EVENTSTR& e = EventStr;
    // The assembly turns back upright meanwhile.
    if (EV_WHEEL_ANI) {
        engine::Transform& t = EV_WHEEL_ANI->object().transform();
        t.set_local_rotation(engine::rotate_towards(t.local_rotation(), engine::Quat::identity(), 0.1f));
    }
    if (!e.wheel_mul_stop_sw) {
        const float before = world_z(EV_WHEEL_MUL_OBJ.get());
        turn_wheel(EV_WHEEL_MUL_OBJ.get(), e.wheel_mul_speed, false, kMulGain, kMulTop);
        if (e.wheel_mul_speed > kSlow) return;
        e.wheel_target_ang = 360.0f - kWheelMulStep * float(e.wheel_mul_idx);
        e.wheel_mul_stop_sw = WheelAtApproach(before, e.wheel_mul_speed);
        return;
    }
    if (!WheelApproach(EV_WHEEL_MUL_OBJ.get(), 1.5f * dt())) return;
    total_text(e.wheel_jum * e.wheel_mul);
    play(ev_wheel_tot_jum_ptc);
    play(ev_wheel_mulbox_ptc);
    shake_all(0.1f, 15);
    flash({1, 1, 0, 1}, 0.05f);
    play(T22SND::EV_WHEEL_WIN_SND);
    e.next(EV_SEQ::RESULT);
}

void t22_event1::Event02Result(int d) {
    EVENTSTR& e = EventStr;
    if (d == 120) {
        play(T22SND::EV_FREE_WILD_SND);
        play(ev_wheel_ex_miss_ptc);
    }
    if (e.wheel_extra_jum >= 1) {
        if (d == 240) {
            play(T22SND::EV_WHEEL_WIN_SND);
            shake_all(0.1f, 15);
            flash({0, 1, 0, 1}, 0.05f);
            play(ev_wheel_ex_win_ptc);
            show(ev_wheel_extra_jum, true);
            text(ev_wheel_extra_jum, "+" + std::to_string(int64_t(e.wheel_extra_jum) * level()));
        }
        if (d == 360) {
            play(T22SND::EV_FREE_WILD_SND);
            // The wheels' product and the extra add up to the builder's amount: with a product of
            // 200 and an extra of 100, the total rises from 200 to 300.
            total_text(e.wheel_extra_jum + e.wheel_jum * e.wheel_mul);
            play(ev_wheel_tot_jum_ptc);
        }
        if (d >= 480) e.next(EV_SEQ::END);
    } else {
        if (d == 240) total_text(e.wheel_jum * e.wheel_mul);
        if (d >= 360) e.next(EV_SEQ::END);
    }
}

bool t22_event1::Event02End(int d) {
    if (d == 1) {
        PB_DEF->PB_SNDF->Stop(T22SND::EV_WHEEL_BGM);
        for (const auto& p : {ev_wheel_jumbox_ptc, ev_wheel_mulbox_ptc, ev_wheel_ex_win_ptc, ev_wheel_ex_miss_ptc})
            play(p, false);
        play(P_SND::FREESPIN_END_SND);
    }
    if (d == 90) play(P_SND::BONUS_END_SND);
    if (d == 300) {
        flash({0, 0, 0, 1}, 0.02f);
        wheel_parts(false);
        show(ev_wheel_total_jum, false);
        show(ev_wheel_arrow_obj, false);
        scale(REELFRAME, {1, 1, 1});
        PB_DEF->P_STRINGF->UiGameWinTextSet(true);
        // Free spins never draw the wheel, so the background to go back to is the normal one, 0.
        G_DEF->BGACTF->BgKindSet(0);
        PB_DEF->P_STRINGF->CreditWindowSetpos(false, {0, 0, 0});
    }
    if (d < 360) return false;
    // The show pays the whole amount.
    pub_static::playstr.jumsu = builder().cbox.bonusjum * level();
    EventStr.dly = 0;
    return true;
}

bool t22_event1::Event02() {
    EVENTSTR& e = EventStr;
    const int d = ++e.dly;
    switch (e.seq) {
    case EV_SEQ::READY:
        if (d == 1) SetEvent02();
        Event02Ready(d);
        return false;
    case EV_SEQ::START:
        turn_wheel(EV_WHEEL_JUM_OBJ.get(), e.wheel_jum_speed, true, kJumGain, kJumTop);
        turn_wheel(EV_WHEEL_MUL_OBJ.get(), e.wheel_mul_speed, true, kMulGain, kMulTop);
        if (e.wheel_jum_speed >= kJumTop && e.wheel_mul_speed >= kMulTop) e.next(EV_SEQ::ACT);
        return false;
    case EV_SEQ::ACT:
        Event02Act();
        return false;
    case EV_SEQ::ACT2:
        Event02Act2();
        return false;
    case EV_SEQ::RESULT:
        Event02Result(d);
        return false;
    case EV_SEQ::END:
        return Event02End(d);
    default:
        return false;
    }
}

// ---------------------------------------------------------------- fairy ----

void t22_event1::FreeChangeSymbol(int i, int idx_j) {
    const int j = slot_on_row(i, idx_j);
    if (j < 0) return;
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    sym.SymbolKindSet(i, j, games::R_0W, 0);
    sym.SetSymbolAnimation(i, j, 1);
}

void t22_event1::fairy_faces(engine::Vec3 to) {
    engine::GameObject* f = ev_free_fairy_spt.get();
    if (!f) return;
    engine::Transform& t = f->transform();
    const engine::Vec3 s = t.local_scale();
    const bool right = to.x > t.local_position().x;
    t.set_local_scale({right ? -1.0f : 1.0f, s.y, s.z});
}

// Turns one cell per pass: the first frame picks a marked cell at random, the fairy flies there,
// and on arrival the symbol becomes a wild. FreeAct then goes on to the next cell or home.
void t22_event1::FreeStart(int d) {
    EVENTSTR& e = EventStr;
    auto& cells = builder().wild_str;
    if (d == 1) {
        bool any = false;
        for (const auto& reel : cells)
            for (int r = 0; r < kRows; ++r) any = any || reel[r].stat;
        if (!any) {
            // Nothing left to turn: the fairy goes home.
            e.free_wild_su = 0;
            e.next(EV_SEQ::ACT);
            // Set after next, which clears the counter: FreeAct's next call then counts 30 and
            // skips the pause.
            e.dly = 29;
            return;
        }
        do {
            e.idx_i = from_to(0, REEL_COUNT - 1);
            e.idx_j = from_to(0, kRows - 1);
        } while (!cells[e.idx_i][e.idx_j].stat);
        // The cell's centre: reels 0 to 4 lie at x -2.01 to 2.01 and rows 0 to 2 at y 0.975 to
        // -0.975, so reel 2, row 1 is 0, 0.
        e.target_pos = {1.005f * float(e.idx_i) - 2.01f, 0.975f - 0.975f * float(e.idx_j), 0};
        // A cleared mark keeps the cell from being drawn twice, and free_wild_su falls with it so
        // that both run out together.
        cells[e.idx_i][e.idx_j].stat = false;
        cells[e.idx_i][e.idx_j].act = true;
        --e.free_wild_su;
        if (engine::GameObject* f = ev_free_fairy_spt.get())
            e.free_fairy_dir = e.target_pos.x > f->transform().local_position().x ? 0 : 1;
        fairy_faces(e.target_pos);
    }
    engine::GameObject* f = ev_free_fairy_spt.get();
    if (f) {
        engine::Transform& t = f->transform();
        const float share = std::min(1.0f, std::max(0.0f, kFairyRate * dt()));
        const engine::Vec3 at = t.local_position();
        const engine::Vec3 to = at + (e.target_pos - at) * share;
        // Each frame covers a share of the rest, so the flight never quite arrives; within
        // kFairyNear the fairy is set on the cell. Without a fairy the hit follows at once.
        const bool there = (e.target_pos - to).sqr_length() < kFairyNear * kFairyNear;
        t.set_local_position(there ? e.target_pos : to);
        if (!there) return;
    }
    shake_all(0.1f, 15);
    PB_DEF->PB_CAM->FadeSet(true, 1, {1, 0, 1, 0.5f}, 0.05f);
    FreeChangeSymbol(e.idx_i, e.idx_j);
    play(T22SND::EV_FREE_WILD_SND);
    if (ev_free_hit_ptc) ev_free_hit_ptc->object().transform().set_local_position(e.target_pos);
    play(ev_free_hit_ptc);
    e.next(EV_SEQ::ACT);
}

// Pauses 29 frames, and at the 30th either starts the next cell or turns the fairy toward home,
// where it then walks frame by frame.
void t22_event1::FreeAct(int d) {
    EVENTSTR& e = EventStr;
    if (d < 30) return;
    if (d == 30) {
        if (e.free_wild_su > 0) {
            e.next(EV_SEQ::START);
            return;
        }
        e.target_pos = e.free_fairy_org_pos;
        fairy_faces(e.target_pos);
    }
    engine::GameObject* f = ev_free_fairy_spt.get();
    if (f && !games::shows::walk(*f, e.target_pos, kFairyHome)) return;
    scale(ev_free_fairy_spt, {1, 1, 1});
    e.next(EV_SEQ::END);
}

// Runs one frame of the fairy show. The END step falls to the default branch, so true comes one
// frame after the fairy is home.
bool t22_event1::FreeSpinEvent() {
    EVENTSTR& e = EventStr;
    const int d = ++e.dly;
    switch (e.seq) {
    case EV_SEQ::READY:
        if (d == 1) {
            e.free_wild_su = 0;
            for (const auto& reel : builder().wild_str)
                for (int r = 0; r < kRows; ++r) e.free_wild_su += reel[r].stat;
            e.free_fairy_dir = 0;
            // A window without fairy cells has nothing to show.
            if (e.free_wild_su == 0) {
                e.next(EV_SEQ::END);
                return true;
            }
        }
        if (d >= 60) e.next(EV_SEQ::START);
        return false;
    case EV_SEQ::START:
        FreeStart(d);
        return false;
    case EV_SEQ::ACT:
        FreeAct(d);
        return false;
    default:
        return true;
    }
}

void t22_event1::SetFreeSpinFlame(bool sw) {
    // The show objects shift with the reel frame, so that the fairy's local target positions still
    // meet the cells.
    games::shows::place_with_frame(REELFRAME, sw ? -0.84f : 0,
                                   {REELFRAME, EV_BIG_WILD, EV_FREE_OBJ, FREE_PTC_EFX, EXTRA_COIN_GROUP});
}

// Called on entering and on leaving; both times the fairy is put home and unmirrored, so a series
// cannot begin with a leftover pose.
void t22_event1::FreeSpinEventStartSet(bool sw) {
    show(ev_free_fairy_spt, sw);
    if (engine::GameObject* f = ev_free_fairy_spt.get()) {
        f->transform().set_local_position(EventStr.free_fairy_org_pos);
        f->transform().set_local_scale({1, 1, 1});
    }
    show(EV_FREE_FLOWER_OBJ, sw);
}

// ---------------------------------------------------------------- background

void t22_bgact::BeginScript() {
    GameBgact::BeginScript();
    BG_CENTER_OBJ = engine::find("CENTER_OBJ");
    BG_NORMAL_OBJ = engine::find("BACKGROUND/BG_NARMAL");
    BG_FREE_OBJ = engine::find("BACKGROUND/BG_FREE");
    BG_EVENTL_OBJ = engine::find("BACKGROUND/BG_EVENT");
    fadewhite_spt = comp<engine::SpriteRenderer>("fadewhite_bg_spt");
    if (engine::Scene* s = engine::scenes().current()) s->fog.enabled = false;
    BgMove.move_dir = 0;
    BgKindSet(0);
    BackFadeSet(false, 0);
}

void t22_bgact::BgKindSet(int kind) {
    if (kind < 0 || kind > 2) return;
    show(BG_NORMAL_OBJ, kind == 0);
    show(BG_FREE_OBJ, kind == 1);
    show(BG_EVENTL_OBJ, kind == 2);
    if (kind == 2) {
        if (BG_CENTER_OBJ) BG_CENTER_OBJ->transform().set_local_position({0, 0, 0});
        // Direction 2 stops the drift, with the background centred. free_sw keeps its last value
        // here, as the return comes before it is set.
        BgMove = {2, 0};
        return;
    }
    BgMove = {0, 0.1f};
    BgStr.free_sw = kind == 1;
}

// The veil is moved before the early return, so a fade goes on even while the background stands
// still.
void t22_bgact::FrameUpdate() {
    BackFadeAct();
    engine::GameObject* c = BG_CENTER_OBJ.get();
    if (!c || BgMove.move_dir == 2) return;
    engine::Vec3 to = c->transform().local_position();
    to.x = BgMove.move_dir == 0 ? -kDriftEnd : kDriftEnd;
    // The background drifts from side to side, except under the event.
    if (games::shows::walk(*c, to, BgMove.move_speed)) BgMove.move_dir = 1 - BgMove.move_dir;
}
