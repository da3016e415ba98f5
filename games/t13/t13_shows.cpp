/*
 * Plays t13's hat event and magic hand and sets its scenery, one frame per call. SetEvent clears
 * EventStr, the record both shows share; after it either Event01 (ENTER to END) or FreeSpinEvent
 * (steps 0 to 5) is called each frame until it returns true. The shows take the win and the marked
 * cells from the builder and spread the win over hits or gems, while the number of free spins is
 * drawn here from the bank. At the end the hat win goes into playstr.jumsu, and an award's count
 * stays in ev_text_value, where t13_main reads it.
 */
#include "games/t13/t13_shows.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "framework/pg_string.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/common/show_helpers.h"
#include "session/money.h"
#include "session/pub_static.h"

namespace {

using games::REEL_COUNT;
using games::shows::arrived;
using games::shows::clip;
using games::shows::comp;
using games::shows::dt;
using games::shows::from_to;
using games::shows::play;
using games::shows::show;
using games::shows::walk;

bool free_spins() { return pub_static::playstr.freespinsw; }

void place(engine::GameObject* o, engine::Vec3 at) {
    if (o) o->transform().set_local_position(at);
}
// Null for an unbound reference; the helpers around it take null as nothing to do, and glide as
// already arrived.
template <class T>
engine::GameObject* obj(const engine::Ref<T>& r) {
    return r ? &r->object() : nullptr;
}

void set_scale(engine::GameObject* o, float s) {
    if (o) o->transform().set_local_scale({s, s, s});
}
// Grows or shrinks `o` toward scale `to` at `speed` units a second.
void scale_toward(engine::GameObject* o, float to, float speed) {
    if (!o) return;
    const float s = o->transform().local_scale().x;
    const float step = speed * dt();
    const float n = s < to ? std::min(to, s + step) : std::max(to, s - step);
    set_scale(o, n);
}
// Adds `degrees` to the angle about y; a negative value does not turn back but sets the angle to
// 0.
void turn(engine::GameObject* o, float degrees) {
    if (!o) return;
    engine::Vec3 e = o->transform().local_euler();
    e.y = degrees < 0 ? 0 : e.y + degrees;
    o->transform().set_local_euler(e);
}

// Moves `o` by the fraction k (at most 1) of its remaining way to `to`, in
// world space or in its parent's; placed on `to` within `snap`. True there.
bool glide(engine::GameObject* o, engine::Vec3 to, float k, float snap, bool world) {
    if (!o) return true;
    engine::Transform& t = o->transform();
    const engine::Vec3 at = world ? t.position() : t.local_position();
    // Each call covers a share of the way that is left, so the motion slows down and needs `snap`
    // to arrive: with k = 0.1 a way of 1 leaves 0.9, then 0.81. The clamp keeps a long frame from
    // shooting past the target.
    engine::Vec3 n = engine::lerp(at, to, std::clamp(k, 0.0f, 1.0f));
    const bool there = engine::distance(n, to) <= snap;
    if (there) n = to;
    if (world)
        t.set_position(n);
    else
        t.set_local_position(n);
    return there;
}

constexpr int kHitFrame = 195;   // a hit lands; the step then jumps to 240
// The steps add 1 before they test the count, so the frame after the jump is 241 and the tests for
// 260 come true 20 frames after the hit.
constexpr int kJumpTo = 240;

}  // namespace

// ---------------------------------------------------------------- event ----

games::GameBuilder& t13_event1::builder() const { return *G_DEF->CBOXF; }
int t13_event1::kind() const { return builder().cbox.event1kind; }

// Binds the scene objects by path, so a renamed object leaves its reference empty; later code
// tests for that before use. Ends with the show's objects hidden.
void t13_event1::BeginScript() {
    GameEvent::BeginScript();
    using games::shows::bind_grid;
    using games::shows::look;
    MAINFUNC_OBJ = engine::find("MainFunc");
    EV_EVENT = engine::find("EVENT3D/EV_EVENT");
    EV_HAND_ANI = comp<engine::Animation>("EVENT3D/EV_EVENT/EV_HAND_ANI");
    ev_hand_spt = comp<engine::Animator>("EVENT3D/EV_EVENT/EV_HAND_ANI/ev_hand_spt");
    ev_hand_hit_ptc = comp<engine::ParticleSystem>("EVENT3D/EV_EVENT/EV_HAND_ANI/ev_hand_hit_ptc");
    ev_hand_loop_ptc = comp<engine::ParticleSystem>("EVENT3D/EV_EVENT/EV_HAND_ANI/ev_hand_loop_ptc");
    EV_GEM_GROUP = engine::find("EVENT3D/EV_EVENT/EV_GEM_GROUP");
    for (int n = 0; n < kHats; ++n) {
        EV_HAT_ANI[size_t(n)] = comp<engine::Animation>("EVENT3D/EV_EVENT/EV_HATS/EV_HAT_ANI" + std::to_string(n));
        EV_GEM_ANI[size_t(n)] = comp<engine::Animation>("EVENT3D/EV_EVENT/EV_GEM_GROUP/EV_GEM_ANI_lv" + std::to_string(n));
        if (EV_HAT_ANI[size_t(n)]) EV_HAT_ANI[size_t(n)]->set_enabled(false);
    }
    show(EV_HAT_ANI, false);
    show(EV_GEM_ANI, false);
    ev_hit_smog_ptc = comp<engine::ParticleSystem>("EVENT3D/EV_EVENT/EV_HATS/ev_hit_smog_ptc");
    ev_hat_light_ptc = comp<engine::ParticleSystem>("EVENT3D/EV_EVENT/EV_HATS/ev_hat_light_ptc");
    ev_hat_gem_loop_ptc = comp<engine::ParticleSystem>("EVENT3D/EV_EVENT/EV_HATS/ev_hat_gem_loop_ptc");
    ev_hat_gem_hit_ptc = comp<engine::ParticleSystem>("EVENT3D/EV_EVENT/EV_HATS/ev_hat_gem_hit_ptc");
    if (EV_HAND_ANI) EV_HAND_ANI->set_enabled(false);
    show(EV_HAND_ANI, false);
    show(EV_EVENT, false);
    EV_TEXT_ANI = comp<engine::Animation>("EVENT3D/EV_TEXT_ANI");
    ev_total_jum_text = comp<engine::Text>("EVENT3D/EV_TEXT_ANI/ev_total_jum_txt");
    ev_add_jum_ptc = comp<engine::ParticleSystem>("EVENT3D/EV_TEXT_ANI/ev_add_jum_ptc");
    Cells<engine::GameObject> cells;
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}", cells);
    // World positions, taken once here; the magic hand glides to them in world space, so they hold
    // only while the cells stay where they were at the start.
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int r = 0; r < kRows; ++r)
            if (engine::GameObject* o = cells[size_t(i)][size_t(r)].get())
                EV_SYMBOL_POS[size_t(i)][size_t(r)] = o->transform().position();
    bind_grid("EV_EFX_0{reel}/ev_change{row}_ptc", ev_change_ptc);
    EV_FREE_HAND_ANI = comp<engine::Animation>("EVENT3D/EV_FREE_HAND_ANI");
    ev_free_hand_spt = comp<engine::Animator>("EVENT3D/EV_FREE_HAND_ANI/ev_free_hand_spt");
    ev_free_hand_hit_ptc = comp<engine::ParticleSystem>("EVENT3D/EV_FREE_HAND_ANI/ev_free_hand_hit_ptc");
    if (EV_FREE_HAND_ANI) EV_FREE_HAND_ANI->set_enabled(false);
    Reset();
}

// Hides the objects and zeroes the frame count but leaves the step as it is; SetEvent is what
// starts a show from its beginning.
void t13_event1::Reset() {
    EventStr.dly = 0;
    EventObjectStatusOff();
    show(EV_HAT_ANI, false);
    show(EV_GEM_ANI, false);
    show(EV_HAND_ANI, false);
    show(EV_EVENT, false);
    show(EV_FREE_HAND_ANI, false);
}

// Besides Reset, t13_main calls this when the reveal of the mystery symbols has ended.
void t13_event1::EventObjectStatusOff() {
    if (EV_TEXT_ANI) EV_TEXT_ANI->set_enabled(false);
    show(EV_TEXT_ANI, false);
}

// Must run before each show: the hat event and the magic hand number their steps in the same seq,
// so a step left by one would be taken for a step of the other.
void t13_event1::SetEvent() {
    EventStr.ev_text_value = 0;
    EventStr.next(EV_SEQ::ENTER);
    EventStr.act_sw = false;
    EventStr.idx_i = -1;
    EventStr.idx_j = -1;
}

// A cell outside the grid is ignored, so the caller need not check the indices.
void t13_event1::ChangeEffectSet(int i, int j) {
    if (i >= 0 && i < REEL_COUNT && j >= 0 && j < kRows) play(ev_change_ptc[size_t(i)][size_t(j)]);
}

void t13_event1::Hit() {
    snd(T13SND::EV_HIT_SND);
    shake_all(0.1f, 15);
    play(ev_hand_hit_ptc);
    play(ev_hit_smog_ptc);
}

void t13_event1::snd(int slot, bool on) {
    if (on)
        PB_DEF->PB_SNDF->Play(slot);
    else
        PB_DEF->PB_SNDF->Stop(slot);
}

void t13_event1::hand_trigger(const char* name) {
    if (ev_hand_spt) ev_hand_spt->set_trigger(name);
}

void t13_event1::tint_reels(engine::Rgba col) {
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int j = 0; j < G_DEF->view_symbolsu[size_t(i)]; ++j) PB_DEF->PB_SYM_SPINF->SetSymbolColor(i, j, col);
}

// ---------------------------------------------------------------- values ---

int t13_event1::draw_free_max(int bank) {
    const auto cj = [](int v) { return pub_static::ConvertJumsu(v); };
    // The first threshold reached from the top decides, and both ends of a range can be drawn: a
    // bank worth 1200 before conversion gives 7 to 11. No result is below 5, the count the show
    // starts with, so the number on screen never has to fall.
    if (bank >= cj(5000)) return from_to(9, 15);
    if (bank >= cj(2000)) return from_to(8, 13);
    if (bank >= cj(1000)) return from_to(7, 11);
    if (bank >= cj(600)) return from_to(6, 9);
    if (bank >= cj(200)) return from_to(5, 7);
    return 5;
}

// Returns the running amount after hit 1 to 4, in steps of 5 until the last hit lands on the
// total. With a total of 500, hit 1 gives 5 to 45 and hit 2 brings it to between 30 and 140.
int t13_event1::magic_hit_step(int hit, int amount, int total) {
    switch (hit) {
    case 1:
        amount += 5 * from_to(1, 9);
        break;
    case 2:
        amount += 5 * from_to(5, 19);
        break;
    case 3: {
        // m is the number of fives still to go, and at most m - 1 are added so that the fourth hit
        // has something left: from 140 of 500, m is 72 and the amount ends between 145 and 495.
        const int m = (total - amount) / 5;
        amount += m < 2 ? 5 : 5 * from_to(1, m - 1);
        break;
    }
    default:
        amount = total;
        break;
    }
    // Small totals can be passed early: with a total of 100, 45 + 95 would show 140, so the amount
    // stops at 100 and stays there.
    return std::min(amount, total);
}

// Hit 1 leaves the count alone. From 5 with a maximum of 11, hit 2 gives 5 to 7, hit 3 gives 6 to
// 9 and hit 4 jumps to 11; with a maximum of 5 it stays at 5 throughout.
int t13_event1::free_spin_step(int hit, int count, int max) {
    if (hit == 2) count += from_to(0, 2);
    else if (hit == 3) count += from_to(1, 2);
    else if (hit >= 4) count = max;
    return std::min(count, max);
}

void t13_event1::Title() {
    engine::Text* t = ev_total_jum_text.get();
    if (!t) return;
    switch (kind()) {
    case T13EVENT::FREE_SPIN:
        t->set_text("Free Spin");
        t->color = {1, 1, 0, 1};
        break;
    case T13EVENT::MAKING_GEM:
        t->set_text("Making Gem");
        t->color = {0, 1, 0, 1};
        break;
    default:
        t->set_text("Magic Hit");
        t->color = {0, 1, 1, 1};
        break;
    }
}

void t13_event1::ShowValue() {
    engine::Text* t = ev_total_jum_text.get();
    if (!t) return;
    // Amounts are kept without the bet level and multiplied only for display, in 64 bits so that
    // the product cannot overflow an int. Free spins are a plain count and are not multiplied.
    const int level = pub_static::playstr.gamelevel;
    if (kind() == T13EVENT::FREE_SPIN)
        t->set_text("Free Spin\n" + std::to_string(EventStr.ev_text_value));
    else if (kind() == T13EVENT::MAGIC_HIT)
        t->set_text("Magic Hit\n" + std::to_string(int64_t{EventStr.ev_text_value} * level));
    else
        t->set_text(std::to_string(int64_t{EventStr.ev_text_value} * level));
}

// ---------------------------------------------------------------- hat event

bool t13_event1::Event01() {
    EVENTSTR& e = EventStr;
    // Counted here once for all steps, so a step that writes dly sets the count its next frame
    // continues from.
    const int d = ++e.dly;
    switch (e.seq) {
    case EV_SEQ::ENTER:
        return Enter(d);
    case EV_SEQ::READY:
        return Ready(d);
    case EV_SEQ::START:
        return Start(d);
    case EV_SEQ::ACT:
        return kind() == T13EVENT::MAKING_GEM ? GemAct(d) : Act(d);
    case EV_SEQ::RESULT:
        return Result(d);
    default:
        return End(d);
    }
}

// Darkens the reels, brings the hand in and, on its touch at 230, swaps the main scene for the
// event's. The kind is read at the end, when its hat and starting values are set.
bool t13_event1::Enter(int d) {
    EVENTSTR& e = EventStr;
    if (d == 60) {
        snd(T13SND::EV_ENTER_SND);
        tint_reels({0.2f, 0.2f, 0.2f, 1});
        show(EV_EVENT, true);
        clip(EV_HAND_ANI, "t13_ev_hand_come");
    } else if (d == 210) {
        hand_trigger("touch");
    } else if (d == 230) {
        play(ev_hand_hit_ptc);
        e.dly = kJumpTo;
        place(obj(EV_HAND_ANI), {0, 3, 0});
        PB_DEF->PB_CAM->FadeSet(true, 1, {1, 1, 0, 1.1f}, 0.01f);
        tint_reels(engine::Rgba::white());
        // Hidden from here until End shows it again, together with the win text; both must be
        // restored there or the game stays out of sight.
        show(MAINFUNC_OBJ, false);
        PB_DEF->P_STRINGF->UiGameWinTextSet(false);
        G_DEF->BGACTF->BgKindSet(2);
    } else if (d >= 300) {
        e.idx_i = 0;
        e.ev_hit_count = 0;
        snd(T13SND::EV_BGM);
        switch (kind()) {
        case T13EVENT::FREE_SPIN:
            // Each kind has its own pair of hats, one drawn at even odds: 2 or 3 for free spins, 1
            // or 4 for gems, 0 or 5 for Magic Hit.
            e.hat_select_num = from_to(0, 1) == 1 ? 3 : 2;
            e.ev_text_value = 5;
            e.ev_max_value = draw_free_max(pub_static::freestr.jumsu);
            break;
        case T13EVENT::MAKING_GEM:
            e.hat_select_num = from_to(0, 1) == 1 ? 4 : 1;
            e.ev_text_value = 0;
            break;
        default:
            e.hat_select_num = from_to(0, 1) == 1 ? 5 : 0;
            e.ev_text_value = 0;
            break;
        }
        e.next(EV_SEQ::READY);
    }
    return false;
}

bool t13_event1::Ready(int d) {
    EVENTSTR& e = EventStr;
    // Hats come in on frames 29, 59 and so on to 179, one each; the sound and shake below follow
    // 11 frames behind, from 40 to 190. The test of idx_i keeps the index inside the array.
    if (d <= 179 && d % 30 == 29 && e.idx_i < kHats) {
        const auto& hat = EV_HAT_ANI[size_t(e.idx_i++)];
        clip(hat, "t13_ev_hat_come");
    }
    if (d >= 40 && d <= 190 && d % 30 == 10) {
        snd(T13SND::EV_HAT_COME_SND);
        shake_all(0.1f, 15);
    }
    if (d == 210) clip(EV_HAND_ANI, "t13_ev_hand_idle");
    if (d == 360) {
        // The hand's animation is stopped and disabled before the walk below, so that no clip
        // competes with it for the hand's position.
        if (EV_HAND_ANI) {
            EV_HAND_ANI->stop();
            EV_HAND_ANI->set_enabled(false);
        }
        engine::Vec3 at{};
        games::shows::local_position(EV_HAT_ANI[size_t(e.hat_select_num)], at);
        e.ev_hand_target_pos = at + engine::Vec3{0, 0.5f, 0};
    }
    if (d < 360) return false;
    engine::GameObject* hand = obj(EV_HAND_ANI);
    // The step lasts until the hand stands over the chosen hat; without a hand it goes on at once.
    if (hand && !walk(*hand, e.ev_hand_target_pos, 8)) return false;
    // The target now becomes the hand's place for START. The hat's own place is saved before START
    // moves it, because End puts it back there.
    e.ev_hand_target_pos = {0, 1.1f, 0};
    games::shows::local_position(EV_HAT_ANI[size_t(e.hat_select_num)], e.ev_hat_temp_pos);
    shake_all(0.1f, 15);
    for (int n = 0; n < kHats; ++n)
        if (n != e.hat_select_num) clip(EV_HAT_ANI[size_t(n)], "t13_ev_hat_out");
    snd(T13SND::EV_HAT_COME_SND);
    e.next(EV_SEQ::START);
    return false;
}

bool t13_event1::Start(int d) {
    EVENTSTR& e = EventStr;
    engine::GameObject* hand = obj(EV_HAND_ANI);
    engine::GameObject* hat = obj(EV_HAT_ANI[size_t(e.hat_select_num)]);
    const engine::Vec3 hat_to{0, 0.1f, -1};
    // The result of the walks is not waited for; frame 180 sets both objects exactly on their
    // targets, however far they came in these 60 frames.
    if (d >= 60 && d <= 119) {
        if (hand) walk(*hand, e.ev_hand_target_pos, 8);
        if (hat) walk(*hat, hat_to, 8);
    } else if (d == 180) {
        place(hand, e.ev_hand_target_pos);
        place(hat, hat_to);
        hand_trigger("touch");
    } else if (d == kHitFrame) {
        Hit();
        play(ev_hat_light_ptc);
        clip(EV_TEXT_ANI, "t13_ev_text_ani");
        place(obj(EV_TEXT_ANI), {0, 0, 0});
        Title();
        // Gems rise from the hat during ACT, so their group has to be visible before that step
        // begins.
        if (kind() == T13EVENT::MAKING_GEM) {
            clip(EV_HAT_ANI[size_t(e.hat_select_num)], "t13_ev_hat_ptc_stop");
            show(EV_GEM_GROUP, true);
        }
        e.dly = kJumpTo;
    } else if (d >= 260) {
        e.next(EV_SEQ::ACT);
    }
    return false;
}

// Used for Magic Hit and free spins. One hit takes 215 frames: 195 up to the hit, then 20 more
// after the jump until the new value is shown and the count restarts.
bool t13_event1::Act(int d) {
    EVENTSTR& e = EventStr;
    if (d == 180) {
        hand_trigger("touch");
    } else if (d == kHitFrame) {
        Hit();
        ++e.ev_hit_count;
        clip(EV_HAT_ANI[size_t(e.hat_select_num)], "t13_ev_hat_pop");
        if (kind() == T13EVENT::FREE_SPIN)
            e.ev_text_value = free_spin_step(e.ev_hit_count, e.ev_text_value, e.ev_max_value);
        else
            e.ev_text_value = magic_hit_step(e.ev_hit_count, e.ev_text_value, builder().cbox.bonusjum);
        e.dly = kJumpTo;
    } else if (d >= 260) {
        // The value was worked out at the hit but appears only now, so text and effect do not fall
        // on the same frame.
        clip(EV_TEXT_ANI, "t13_ev_text_ani");
        ShowValue();
        e.dly = 0;
        if (e.ev_hit_count >= 4) e.next(EV_SEQ::RESULT);
    }
    return false;
}

// Here ev_hit_count is the number of gems made, and so also the index of the growing one. Each gem
// has a lead-in of 180 frames and then counts toward its level in kGemLevels; the step ends when
// the count reaches the total, even halfway through a gem.
bool t13_event1::GemAct(int d) {
    EVENTSTR& e = EventStr;
    const int total = builder().cbox.bonusjum;
    const int gem = std::min(e.ev_hit_count, kHats - 1);
    engine::GameObject* gem_obj = obj(EV_GEM_ANI[size_t(gem)]);
    if (d < 180) {
        if (engine::GameObject* text = obj(EV_TEXT_ANI)) walk(*text, {0, -0.7f, -1}, 5);
        return false;
    }
    if (d == 180) {
        snd(T13SND::EV_JUM_UP_SND);
        hand_trigger("magic");
        play(ev_hand_loop_ptc);
        play(ev_hat_gem_loop_ptc);
        set_scale(gem_obj, 0);
        clip(EV_GEM_ANI[size_t(gem)], "t13_ev_gem_come");
        clip(EV_TEXT_ANI, "t13_ev_text_idle");
        clip(EV_HAT_ANI[size_t(e.hat_select_num)], "t13_ev_hat_idle");
        // Set again for each gem that has a lead-in, so each of those counts starts slowly.
        e.ev_add_dly1 = 30;
        e.ev_add_dly2 = 0;
    }
    turn(EV_GEM_GROUP.get(), 10);
    // The count speeds up from one step in 30 frames to one a frame.
    if (++e.ev_add_dly2 >= e.ev_add_dly1) {
        // The wait shrinks by one per count: 30, 29, 28 and so on, so the first 30 counts take 465
        // frames and after that each frame adds one.
        e.ev_add_dly1 = std::max(0, e.ev_add_dly1 - 1);
        e.ev_add_dly2 = 0;
        ++e.ev_text_value;
        // Once counts come every few frames, the sound is tied to each fifth frame instead, so
        // that it does not start on every count.
        if (e.ev_add_dly1 > 4 || d % 5 == 0) snd(T13SND::EV_JUM_COUNT_SND);
    }
    if (e.ev_hit_count >= kHats) {
        scale_toward(gem_obj, 25, 20);
        if (d % 5 == 0) snd(T13SND::EV_JUM_COUNT_SND);
        // With all gems made only the number is left to run, so two more are added per frame on
        // top of the count above.
        e.ev_text_value += 2;
    } else if (e.ev_text_value < kGemLevels[size_t(gem)]) {
        // Stops just short of 25, the size a finished gem is set to.
        scale_toward(gem_obj, 24.9f, 5);
    } else {
        // A gem is made.
        snd(T13SND::EV_JUM_UP_SND, false);
        snd(T13SND::EV_JUM_WIN_SND);
        shake_all(0.1f, 15);
        play(ev_hat_gem_hit_ptc);
        turn(EV_GEM_GROUP.get(), -1);
        set_scale(gem_obj, 25);
        // Tested before the increment: the last gem skips this, since the hand and hat go on
        // working while the rest of the win is counted.
        if (e.ev_hit_count < kHats - 1) {
            clip(EV_GEM_ANI[size_t(gem)], "t13_ev_gem_success");
            play(ev_hand_loop_ptc, false);
            play(ev_hat_gem_loop_ptc, false);
            hand_trigger("idle");
            clip(EV_HAT_ANI[size_t(e.hat_select_num)], "t13_ev_hat_pop");
        }
        clip(EV_TEXT_ANI, "t13_ev_text_result");
        e.ev_text_value = kGemLevels[size_t(gem)];
        ++e.ev_hit_count;
        // A new lead-in follows only while a gem is left; after the last one the count keeps
        // running without a pause.
        if (e.ev_hit_count < kHats) e.dly = 0;
    }
    // Tested after the gem logic, so a win equal to a gem's level still makes that gem before the
    // step ends. A total of 0 ends the step on frame 180.
    if (e.ev_text_value < total) {
        ShowValue();
        return false;
    }
    // The whole win is counted.
    e.ev_text_value = total;
    turn(EV_GEM_GROUP.get(), -1);
    snd(T13SND::EV_JUM_UP_SND, false);
    snd(T13SND::EV_JUM_COUNT_SND, false);
    snd(T13SND::EV_FIRST_RESULT_SND);
    // The last gem's success clip was held back when it was made and plays now, with the final
    // amount.
    if (e.ev_hit_count >= kHats) {
        shake_all(0.1f, 15);
        play(ev_hat_gem_hit_ptc);
        set_scale(obj(EV_GEM_ANI[kHats - 1]), 25);
        clip(EV_GEM_ANI[kHats - 1], "t13_ev_gem_success");
    }
    clip(EV_TEXT_ANI, "t13_ev_text_result");
    ShowValue();
    clip(EV_HAT_ANI[size_t(e.hat_select_num)], "t13_ev_hat_pop");
    play(ev_hand_loop_ptc, false);
    play(ev_hat_gem_loop_ptc, false);
    hand_trigger("idle");
    e.next(EV_SEQ::RESULT);
    return false;
}

bool t13_event1::Result(int d) {
    EVENTSTR& e = EventStr;
    // The unfinished gem shrinks away: if the count ended after two gems, ev_hit_count is 2 and
    // the gem at index 2 goes.
    if (d >= 60 && kind() == T13EVENT::MAKING_GEM && e.ev_hit_count < kHats - 1)
        scale_toward(obj(EV_GEM_ANI[size_t(e.ev_hit_count)]), 0, 20);
    if (d == 120) clip(EV_HAND_ANI, "t13_ev_hand_out");
    if (d == 180) {
        snd(T13SND::EV_FIRST_RESULT_SND);
        snd(T13SND::EV_BGM, false);
        clip(EV_TEXT_ANI, "t13_ev_text_result");
    }
    if (d >= 300) e.next(EV_SEQ::END);
    return false;
}

bool t13_event1::End(int d) {
    EVENTSTR& e = EventStr;
    if (d == 60) {
        snd(T13SND::EV_END_SND);
        // Back to the place saved in READY, because the next show reads the hats' positions to aim
        // the hand.
        place(obj(EV_HAT_ANI[size_t(e.hat_select_num)]), e.ev_hat_temp_pos);
        show(EV_TEXT_ANI, false);
        show(EV_GEM_GROUP, false);
        show(EV_HAT_ANI, false);
        show(EV_GEM_ANI, false);
        show(EV_HAND_ANI, false);
        show(EV_EVENT, false);
        G_DEF->BGACTF->BgKindSet(0);
        PB_DEF->PB_CAM->FadeSet(true, 1, {1, 1, 0, 1}, 0.02f);
        show(MAINFUNC_OBJ, true);
        PB_DEF->P_STRINGF->UiGameWinTextSet(true);
    }
    // The main scene is visible for 100 frames before the event reports its end.
    if (d < 160) return false;
    CBOX_STR& c = builder().cbox;
    if (!c.freespin) {
        auto& ps = pub_static::playstr;
        // Written before true is returned, because t13_main then books playstr.jumsu as the show's
        // win. A bonusjum of 500 at level 2 pays 1000.
        ps.jumsu = session::to_points(int64_t{c.bonusjum} * ps.gamelevel, "hat event win times the bet level");
        // Cleared once paid, so the same amount is not still pending beside the lines. An award
        // takes neither of these steps.
        c.bonusjum = 0;
    }
    return true;
}

// ---------------------------------------------------------------- magic hand

void t13_event1::FreeMagicHandSet() {
    // Started as reel 0 lands, while other reels may still spin; FreeSpinEvent takes over after
    // the stop.
    clip(EV_FREE_HAND_ANI, "t13_ev_free_hand_come");
    // Only outside free spins; the last step of FreeSpinEvent stops it under the same condition,
    // so the two tests must stay alike.
    if (!free_spins()) snd(games::GAME_SND::FREESPIN_BGM);
}

bool t13_event1::FreeSpinEvent() {
    EVENTSTR& e = EventStr;
    const auto& ws = builder().wild_str;
    engine::GameObject* hand = obj(ev_free_hand_spt);
    switch (e.seq) {
    case 0:
        e.idx_i = 1;
        e.next(1);
        return false;
    case 1:
        if (++e.dly < 60) return false;
        // Looks for the next filled reel. The builder sets stat on all its cells but reelkind only
        // on the first mystery symbol from the top, so the hand has one target per reel.
        for (int i = std::max(e.idx_i, 1); i < REEL_COUNT; ++i)
            for (int r = 0; r < kRows; ++r)
                if (ws[i][r].stat && ws[i][r].reelkind == games::R_QB) {
                    e.ev_hand_target_pos = EV_SYMBOL_POS[size_t(i)][size_t(r)] + engine::Vec3{-0.3f, 0.6f, 0};
                    e.idx_j = r;
                    // Points past the reel found, so the next search goes on from there and step 3
                    // finds its reel at idx_i - 1. With reels 2 and 4 filled it becomes 3, then 5,
                    // which ends the search.
                    e.idx_i = i + 1;
                    e.next(2);
                    return false;
                }
        e.next(5);
        return false;
    case 2:
        if (glide(hand, e.ev_hand_target_pos, 5 * dt(), 0.05f, true)) e.next(3);
        return false;
    case 3: {
        const int d = ++e.dly;
        if (d == 1 && ev_free_hand_spt) ev_free_hand_spt->set_trigger("touch");
        if (d < 15) return false;
        snd(T13SND::EV_FIRST_RESULT_SND);
        shake_all(0.1f, 15);
        play(ev_free_hand_hit_ptc);
        const int i = e.idx_i - 1;
        PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
        const int slots = G_DEF->view_symbolsu[size_t(i)];
        for (int j = 0; j < slots; ++j) {
            // A slot's place in the window changes as the reel turns, so each is mapped to its row
            // and those outside the window are skipped.
            const int row = sym.GetSymbolDimLoc(i, j, slots);
            if (row < 0 || row >= kRows || !ws[i][row].stat) continue;
            // Changes only the faces: the builder filled these cells when it made the outcome, and
            // the reveal in state 17 replaces the symbols afterwards.
            sym.SymbolKindSet(i, j, games::R_QB, 0);
            sym.SetSymbolAnimation(i, j, ANI_KIND::CHANGE);
        }
        e.next(e.idx_i < REEL_COUNT ? 1 : 5);
        return false;
    }
    default: {
        const int d = ++e.dly;
        if (d < 60) return false;
        // Taken on this one frame only; read again while the hand moves, the target would keep
        // running ahead of it.
        if (d == 60 && hand) e.ev_hand_target_pos = hand->transform().local_position() + engine::Vec3{0, 2.5f, -3};
        if (!glide(hand, e.ev_hand_target_pos, 6 * dt(), 0.1f, false)) return false;
        if (!free_spins()) snd(games::GAME_SND::FREESPIN_BGM, false);
        show(EV_FREE_HAND_ANI, false);
        return true;
    }
    }
}

// ---------------------------------------------------------------- background

void t13_bgact::BeginScript() {
    GameBgact::BeginScript();
    BG_CENTER_OBJ = engine::find("CENTER_OBJ");
    BG_NORMAL_OBJ = engine::find("BACKGROUND/BG_NORMAL");
    BG_FREE_OBJ = engine::find("BACKGROUND/BG_FREE");
    BG_EVENT_OBJ = engine::find("BACKGROUND/BG_EVENT");
    bg_event_table_obj = engine::find("CENTER_OBJ/bg_event_table_spt");
    if (engine::Scene* s = engine::scenes().current()) s->fog.enabled = false;
    fadewhite_spt = comp<engine::SpriteRenderer>("fadewhite_bg_spt");
    BackFadeSet(false, 0);
    BgKindSet(0);
    BgMove.reset();
}

// Kind 0 is the normal scenery, 1 the free-spin one and 2 the hat event's with its table. Any
// other kind still reaches the base class and straightens the centre, but leaves the scenery as it
// was.
void t13_bgact::BgKindSet(int kind) {
    GameBgact::BgKindSet(kind);
    if (engine::GameObject* c = BG_CENTER_OBJ.get()) c->transform().set_local_euler({0, 0, 0});
    if (kind < 0 || kind > 2) return;
    show(BG_NORMAL_OBJ, kind == 0);
    show(BG_FREE_OBJ, kind == 1);
    show(BG_EVENT_OBJ, kind == 2);
    show(bg_event_table_obj, kind == 2);
    move_speed = kind == 2 ? 0.01f : 0.05f;
}

void t13_bgact::FrameUpdate() {
    BackFadeAct();
    BgMove.step(BG_CENTER_OBJ.get());
}
