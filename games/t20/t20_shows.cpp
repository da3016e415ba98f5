/*
 * Runs t20's bonus games, its reel preview and its undersea background, one frame per call. The
 * free functions at the top split a win into fish, chests or a treasure prize by random draws
 * whose parts add up to the amount. EventAction picks the game by cbox.event1kind; each game moves
 * EventStr.seq from ENTER to END, where EventEnd writes the win into playstr.jumsu. The amount
 * comes in through cbox.bonusjum: fish escape uses it up, the other two only read it. SetEvent has
 * to run before a game, since the totals and step left by the last one would otherwise carry over.
 */
#include "games/t20/t20_shows.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/engine.h"
#include "framework/p_def.h"
#include "framework/pg_string.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "session/money.h"
#include "session/pub_static.h"

namespace {

using games::shows::arrived;
using games::shows::clip;
using games::shows::clip_over;
using games::shows::comp;
using games::shows::dt;
using games::shows::from_to;
using games::shows::play;
using games::shows::show;
using games::shows::shown;
using games::shows::walk;

// Amounts in this code are kept per level; this factor is applied where a number is shown and once
// more when EventEnd pays. Applying it to a stored sum would multiply the win twice.
int level() { return pub_static::playstr.gamelevel; }

const engine::Vec3 kUp{0, 1, 0};

// Turns about the vertical axis by degrees per call, not per second, so the pace follows the frame
// rate. A missing object is skipped.
void turn(const engine::Ref<engine::GameObject>& o, float degrees) {
    if (o) o->transform().rotate_axis(kUp, degrees);
}

void enable(const engine::Ref<engine::Animation>& a, bool on) {
    if (a) a->set_enabled(on);
}

void text(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (!t) return;
    t->set_text(s);
    t->object().set_active(true);
}

// Shows a text with an integer in plain digits.
void number(const engine::Ref<engine::Text>& t, int64_t value) { text(t, std::to_string(value)); }

// Lets the scale helpers take either an object or a component: an object reference gives itself, a
// component gives the object it sits on, an empty reference gives null.
template <class T>
engine::GameObject* object_of(const engine::Ref<T>& r) {
    if constexpr (std::is_same_v<T, engine::GameObject>)
        return r.get();
    else
        return r ? &r->object() : nullptr;
}

template <class T>
void scale(const engine::Ref<T>& r, float s) {
    if (engine::GameObject* o = object_of(r)) o->transform().set_local_scale({s, s, s});
}

template <class T>
float scale_of(const engine::Ref<T>& r) {
    // Reads x alone, as the scales set here are equal on the three axes. A missing object reports
    // 1, so Event02Act's shrink of the total is skipped for it.
    engine::GameObject* o = object_of(r);
    return o ? o->transform().local_scale().x : 1.0f;
}

// Grows (step > 0) or shrinks the object's scale by `step` per axis toward
// `limit`, landing on it; true once it is there.
template <class T>
bool scale_towards(const engine::Ref<T>& r, float step, float limit) {
    engine::GameObject* o = object_of(r);
    // A missing object counts as arrived; otherwise a step that waits for the scale, such as
    // Event01Act, would wait forever.
    if (!o) return true;
    float s = o->transform().local_scale().x + step;
    // Landing exactly on the limit is what makes the equality test below reliable. From 1.5 with
    // step -0.03 toward 1, the 17th call would reach 0.99 and is set to 1.
    if ((step > 0 && s >= limit) || (step < 0 && s <= limit)) s = limit;
    o->transform().set_local_scale({s, s, s});
    return s == limit;
}

// Moves an object toward the world position `to` at `speed` units a second;
// true on arrival.
bool fly(engine::GameObject* o, engine::Vec3 to, float speed) {
    // As with scaling, a missing object has arrived at once, so Event03Act goes on without its
    // flying effect.
    if (!o) return true;
    engine::Transform& t = o->transform();
    t.set_position(engine::move_towards(t.position(), to, speed * dt()));
    return arrived(t.position(), to);
}

engine::Vec3 world(engine::GameObject* o) { return o ? o->transform().position() : engine::Vec3{}; }

void place(engine::GameObject* o, engine::Vec3 local) {
    if (o) o->transform().set_local_position(local);
}

engine::Vec3 local(engine::GameObject* o) { return o ? o->transform().local_position() : engine::Vec3{}; }

}  // namespace

// ---------------------------------------------------------------- sums -----

int draw_fish(int left) {
    // A rest below 5 is caught whole, which brings the amount to exactly 0. From 5 up, values are
    // drawn again until one fits: with 7 left a 5 is accepted, and the next call returns the
    // remaining 2. The table needs a value of 5 or less, or the loop could not end.
    if (left < 5) return left;
    for (;;) {
        const int v = kFishValues[from_to(0, 6)];
        if (v <= left) return v;
    }
}

// Picks which of the four fish models stands for a catch. Values below 20 share model 0, including
// an odd rest such as 3.
int fish_kind(int value) {
    if (value >= 100) return 3;
    if (value >= 50) return 2;
    if (value >= 20) return 1;
    return 0;
}

// Splits the amount over the three spins with nothing lost. From 45 up each spin starts with 15
// and the rest is dealt out in random steps of 5 to 25. For 203 the base takes 45, the steps share
// out 155, and the last 3 go to entry 0.
std::array<int, 3> split_chest_rounds(int amount) {
    const int base = amount >= 45 ? 15 : amount / 3;
    std::array<int, 3> rounds{base, base, base};
    int rest = amount - 3 * base;
    while (rest >= 5) {
        const int s = from_to(0, 2), c = 5 * from_to(1, 5);
        // A step larger than the rest is drawn again. The loop ends because a step of 5 fits
        // whenever it is entered.
        if (c > rest) continue;
        rounds[size_t(s)] += c;
        rest -= c;
    }
    // Adds what no step of 5 could carry. Below 45 the loop is skipped and this is the remainder
    // of the division by three: 44 gives 16, 14 and 14. Event02Start reads the entries from 2 down
    // to 0, so this one is played last.
    rounds[0] += rest;
    return rounds;
}

// Hides one spin's amount in the chests; the entries add up to the amount and a 0 means a miss.
// New chests are opened to winners first, and later steps only raise chests that already win.
std::array<int, kChests> fill_chests(int amount) {
    std::array<int, kChests> chests{};
    const int r = from_to(0, 9);
    // Sets the upper bound for the number of winners: 7 in six draws of ten, 10 in three, 13 in
    // one.
    const int m = r == 3 || r == 7 || r == 9 ? 10 : r == 5 ? 13 : 7;
    // The winners still to be opened: 3 to 6, 3 to 9 or 3 to 12 by the bound above. It must not
    // exceed kChests, or the search for an empty chest below would never end. It is a goal, not a
    // promise: an amount of 15 can go into one chest with a single step of 15.
    int n = from_to(3, m - 1);
    int left = amount;
    int winners = 0;
    while (left >= 5) {
        const int b = from_to(0, kChests - 1), c = 5 * from_to(1, 5);
        if (c > left) continue;
        const bool winner = chests[size_t(b)] > 0;
        // While winners are still owed, a chest that already holds something is refused; once n is
        // 0, an empty one is refused. Refused draws change nothing and are simply repeated.
        if (n > 0) {
            if (winner) continue;
            --n;
            ++winners;
        } else if (!winner) {
            continue;
        }
        chests[size_t(b)] += c;
        left -= c;
    }
    if (left > 0) {
        // The rest that no step of 5 carries goes into one winning chest
        // (the first chest when the amount was too small for any step).
        int b = 0;
        if (winners > 0) {
            do {
                b = from_to(0, kChests - 1);
            } while (chests[size_t(b)] == 0);
        }
        chests[size_t(b)] += left;
    }
    return chests;
}

// Takes the first prize that fits the amount and returns the remainder as extra win, so prize plus
// extra equals the amount. This relies on the prizes running from largest to smallest.
TreasurePrize treasure_prize(int amount) {
    // The builder gives the golden treasure 1500 and more.
    assert(amount >= kTreasurePrizes[4]);
    for (int k = 0; k < 5; ++k)
        if (amount >= kTreasurePrizes[k]) return {k, kTreasurePrizes[k], amount - kTreasurePrizes[k]};
    // Reached only for an amount below the smallest prize when asserts are disabled: the whole
    // amount is then paid as the last kind, with no extra.
    return {4, amount, 0};
}

// Keeps the drum's outcome fixed while the order stays random: the third item can fall to
// prize_kind alone, and not before each kind has come once. The game therefore takes 7 to 11
// spins. With counts 1, 2, 1, 1, 0 and prize kind 1, kind 1 is refused until kind 4 has come. The
// loop ends even with all counts at 2, since the prize kind is then allowed.
int draw_item_kind(const std::array<int, 5>& got, int prize_kind) {
    const bool every_kind = std::all_of(got.begin(), got.end(), [](int g) { return g >= 1; });
    for (;;) {
        const int k = from_to(0, 4);
        if (got[size_t(k)] < 2) return k;
        if (got[size_t(k)] == 2 && every_kind && k == prize_kind) return k;
    }
}

// Finds a random drum face carrying the wanted kind. Each kind must be on at least one of the ten
// faces, or this would not return.
int draw_face(int kind) {
    for (;;) {
        const int f = from_to(0, 9);
        if (kDrumFaces[f] == kind) return f;
    }
}

// ---------------------------------------------------------------- games ----

void t20_event1::flash(engine::Rgba col, float speed) const { PB_DEF->PB_CAM->FadeSet(true, 1, col, speed); }
int t20_event1::builder_amount() const { return G_DEF->CBOXF->cbox.bonusjum; }
// The same field as builder_amount, but by reference: Event01Start subtracts each fish directly
// from the builder's amount.
int& t20_event1::builder_bonus() const { return G_DEF->CBOXF->cbox.bonusjum; }

// Finds the scene objects once and hides them, so that each game shows its own set when it starts.
// The animation players are switched off as well, to be started later through clip().
void t20_event1::BeginScript() {
    GameEvent::BeginScript();
    using games::shows::bind_grid;
    REELFRAME_OBJ = engine::find("REELFRAME");
    EVENT_RESULT_ANI = comp<engine::Animation>("EVENT_RESULT");
    event_result_jum_txt = comp<engine::Text>("EVENT_RESULT/ev_result_spt/ev_result_jum_txt");
    event_total_jum_txt = comp<engine::Text>("EVENT_STRING/event_total_jum_txt");
    ev_total_ptc = comp<engine::ParticleSystem>("EVENT_STRING/event_total_jum_txt/ev_total_ptc");
    event_chance_txt = comp<engine::Text>("EVENT_STRING/event_chance_txt");
    event_title_txt = comp<engine::Text>("EVENT_STRING/event_title_txt");
    enable(EVENT_RESULT_ANI, false);
    show(EVENT_RESULT_ANI, false);
    show(event_total_jum_txt, false);
    show(event_chance_txt, false);
    show(event_title_txt, false);

    EV1_FISH_GROUP = engine::find("EV1_FISH_GROUP");
    EV1_GET_FISH_ANI = comp<engine::Animation>("EVENT1_GAME/EV1_GET_FISH_ANI");
    const char* fish[4] = {"butterflyfish", "clownfish", "emperor_angelfish", "moorish_idol"};
    for (size_t i = 0; i < 4; ++i) EV1_FISH_KIND_OBJ[i] = engine::find(std::string("EV1_GET_FISH_ANI/EV1_GET_FISH/") + fish[i]);
    ev1_jum_txt = comp<engine::Text>("EV1_GET_FISH_ANI/EV1_TXT/ev1_jum_txt");
    show(EV1_FISH_GROUP, false);
    enable(EV1_GET_FISH_ANI, false);
    show(EV1_GET_FISH_ANI, false);
    show(EV1_FISH_KIND_OBJ, false);
    show(ev1_jum_txt, false);

    EV2_CHEST_GROUP_ANI = comp<engine::Animation>("EVENT2_GAME/EV2_CHEST_GROUP");
    bind_grid("EV2_CHEST_GROUP/EV2_CHEST{reel0}", EV2_CHEST_ANI);
    ev2_get_jum_txt = comp<engine::Text>("EV2_CHEST_GROUP/ev2_get_jum_txt");
    enable(EV2_CHEST_GROUP_ANI, false);
    for (const auto& c : EV2_CHEST_ANI) enable(c, false);
    show(ev2_get_jum_txt, false);
    show(EV2_CHEST_GROUP_ANI, false);

    EV3_REEL_GROUP = engine::find("EVENT3_GAME/EV3_REEL_GROUP");
    EV3_REELS = engine::find("EV3_REEL_GROUP/EV3_REELS");
    EV3_PAY_TABLE = engine::find("EVENT3_GAME/EV3_PAY_TABLE");
    ev3_get_ptc = comp<engine::ParticleSystem>("EVENT3_GAME/ev3_get_ptc");
    ev3_hit_ptc = comp<engine::ParticleSystem>("EVENT3_GAME/ev3_hit_ptc");
    EV3_WINBOX_ANI = comp<engine::Animation>("EVENT3_GAME/EV3_WINBOX_ANI");
    ev3_extra_win_txt = comp<engine::Text>("EV3_WINBOX_ANI/ev3_extra_win_txt");
    enable(EV3_WINBOX_ANI, false);
    const char* faces[10] = {"EV3_ICON_A",  "EV3_ICON_B",  "EV3_ICON_C",  "EV3_ICON_D",  "EV3_ICON_E",
                             "EV3_ICON_A1", "EV3_ICON_B1", "EV3_ICON_C1", "EV3_ICON_D1", "EV3_ICON_E1"};
    for (size_t k = 0; k < 10; ++k) EV3_ITEM_OBJ[k] = engine::find(std::string("EV3_REELS/") + faces[k] + "/ev3_item_obj");
    bind_grid("EV3_PAY_TABLE/EV3_G_ICON_{reel0}", EV3_G_ICON);
    bind_grid("EV3_PAY_TABLE/EV3_G_ICON_{reel0}/ev3_icon_obj{row0}", EV3_GET_ICON);
    bind_grid("EV3_PAY_TABLE/EV3_G_ICON_{reel0}/ev3_win_ptc", ev3_win_ptc);
    bind_grid("EV3_PAY_TABLE/EV3_G_ICON_{reel0}/jumsu_txt", ev3_pay_jum_txt);
    show(EV3_REEL_GROUP, false);
    show(EV3_PAY_TABLE, false);
    EventStr.dly = 0;
}

// Clears what the three games share. State belonging to one game, such as the chest speeds or the
// collected items, is set in SetEvent02 and SetEvent03.
void t20_event1::SetEvent() {
    EventStr.next(EV_SEQ::ENTER);
    EventStr.total_jumsu = 0;
    EventStr.bonusjum = 0;
    // t20_main copies this list into the record's payments after the show, so entries of an
    // earlier game must be gone.
    EventStr.paid.clear();
    EventStr.count = 0;
    EventStr.chance = 0;
}

bool t20_event1::EventAction() {
    // Must stay in the order of T20EVENT, whose values start at 1: fish escape, old chest, golden
    // treasure.
    static constexpr std::array<bool (t20_event1::*)(), 3> kGames{&t20_event1::Event01, &t20_event1::Event02,
                                                                  &t20_event1::Event03};
    // (A spin without a bonus game has nothing to play: done at once.)
    return games::shows::step_kind(*this, G_DEF->CBOXF->cbox.event1kind, kGames);
}

// The shared entry of the games, a roulette passing the three titles in turn until the chosen
// game's end frame cuts it off. A golden treasure thus shows the other two titles first. The title
// and background shown last stay for the game, so each kEnterEnd value has to fall after its own
// title and before the next one.
bool t20_event1::EventEnter(int ev_num) {
    EVENTSTR& e = EventStr;
    const int d = ++e.dly;
    // A title of the roulette: its colour, text and sound, a flash and the
    // game's background.
    auto title = [&](engine::Rgba col, const char* s, int slot, engine::Rgba flash_col, int bg) {
        if (event_title_txt) event_title_txt->color = col;
        text(event_title_txt, s);
        // The first title passes -1 because the reaction sound and its voice slot were already
        // played at frame 300.
        if (slot >= 0) {
            play(T20SND::EV_REACT_SND);
            play(slot);
        }
        flash(flash_col, 0.02f);
        if (auto bgact = sibling<t20_bgact>()) bgact->EventBackGroundKindSet(true, bg);
    };
    switch (d) {
    case 120:
        play(T20SND::EV_ENTER_START_SND);
        PB_DEF->PB_CAM->ShakeCameraSetAll(true, 0.1f, 180);
        break;
    case 300:
        stop(T20SND::EV_ENTER_START_SND);
        play(T20SND::EV_REACT_SND);
        play(P_SND::FREE03_SND);
        PB_DEF->PB_CAM->FadeSet(true, 0, {0, 1, 1, 0}, 0.02f);
        PB_DEF->PB_CAM->ShakeCameraSetAll(false, 0, 0);
        // The win text stays off for the whole game; EventEnd turns it on again.
        PB_DEF->P_STRINGF->UiGameWinTextSet(false);
        break;
    case 360:
        if (event_title_txt) event_title_txt->object().transform().set_local_position({0, 2.5f, 10});
        // Hides the reels by scale instead of deactivating the frame; EventEnd sets the scale back
        // to 1.
        scale(REELFRAME_OBJ, 0);
        title({0, 1, 1, 1}, "FISH ESCAPE BONUS", -1, {0, 1, 1, 1}, 1);
        break;
    case 540:
        title({0, 1, 0, 1}, "OLD CHEST BONUS", P_SND::FREE04_SND, {0, 1, 0, 1}, 2);
        break;
    case 720:
        title({1, 1, 0, 1}, "GOLDEN TREASURE BONUS", P_SND::FREE05_SND, {1, 0, 0, 1}, 3);
        break;
    default:
        break;
    }
    // The range check comes first because ev_num indexes the table.
    if (ev_num >= 1 && ev_num <= 3 && d == kEnterEnd[ev_num - 1]) {
        play(T20SND::EV_REACT_SND);
        return true;
    }
    return false;
}

// Shows the win board and moves to END when its clip is over. It reads e.dly without counting it,
// so the caller's RESULT case must raise the counter before each call. The clip starts at frame
// 120.
bool t20_event1::EventResult(int pay) {
    EVENTSTR& e = EventStr;
    const int d = e.dly;
    if (d == 120) {
        play(T20SND::EV_REACT_SND);
        number(event_result_jum_txt, int64_t(pay) * level());
        clip(EVENT_RESULT_ANI, "t20_event_result");
    }
    if (d == 180) play(P_SND::BONUS_END_SND);
    // The clip is first asked at frame 121, one frame after it was started.
    if (d < 121 || !clip_over(EVENT_RESULT_ANI)) return false;
    e.next(EV_SEQ::END);
    return true;
}

// Restores the scene on frame 1 and pays on frame 60, returning true there. Like EventResult it
// relies on the caller to count e.dly. `pay` is per level.
bool t20_event1::EventEnd(int pay) {
    EVENTSTR& e = EventStr;
    const int d = e.dly;
    const int kind = G_DEF->CBOXF->cbox.event1kind;
    if (d == 1) {
        scale(REELFRAME_OBJ, 1);
        if (auto bgact = sibling<t20_bgact>()) bgact->EventBackGroundKindSet(false, kind);
        flash({0, 0, 0, 1}, 0.02f);
    }
    if (d < 60) return false;
    PB_DEF->P_STRINGF->UiGameWinTextSet(true);
    // Multiplied in 64 bits, so the product cannot overflow before to_points takes it. The value
    // replaces playstr.jumsu; t20_main then notes the difference from the earlier value as the
    // show's win.
    pub_static::playstr.jumsu = session::to_points(int64_t{pay} * level(), "bonus game win times the bet level");
    return true;
}

// ---- fish escape

void t20_event1::SetEvent01() {
    flash({0, 1, 1, 1}, 0.02f);
    if (engine::GameObject* g = EV1_FISH_GROUP.get()) {
        g->set_active(true);
        // Starts at scale 0 because Event01Ready grows the shoal from nothing.
        g->transform().set_local_scale({0, 0, 0});
        g->transform().set_local_position({0, -2, 0});
        g->transform().set_local_euler({0, 0, 0});
    }
    enable(EV1_GET_FISH_ANI, false);
    show(EV1_GET_FISH_ANI, false);
    show(EV1_FISH_KIND_OBJ, false);
    number(event_total_jum_txt, EventStr.total_jumsu);
    play(T20SND::EV1_BGM);
    play(T20SND::EV1_BUBBLE_LOOP_SND);
    if (EV1_GET_FISH_ANI) {
        // Both clips run at double speed, which shortens the wait in Event01Act for each fish.
        EV1_GET_FISH_ANI->set_speed("t20_ev1_fish_right", 2);
        EV1_GET_FISH_ANI->set_speed("t20_ev1_fish_left", 2);
    }
}

// Brings the shoal up and in for 120 frames. Growth of 0.01 a frame takes about 100 of them, so it
// has its full size before the first catch.
bool t20_event1::Event01Ready() {
    EVENTSTR& e = EventStr;
    ++e.dly;
    if (engine::GameObject* g = EV1_FISH_GROUP.get()) {
        walk(*g, {0, 0, 0}, 2);
        if (scale_of(EV1_FISH_GROUP) < 1) scale_towards(EV1_FISH_GROUP, 0.01f, 1);
    }
    turn(EV1_FISH_GROUP, 8);
    if (e.dly < 120) return false;
    e.next(EV_SEQ::START);
    return true;
}

bool t20_event1::Event01Start() {
    EVENTSTR& e = EventStr;
    ++e.dly;
    turn(EV1_FISH_GROUP, 8);
    // The wait shortens by a frame per fish caught: 50 frames before the first, 49 before the
    // second, and so on until count stops at kMaxFish.
    if (e.dly < 50 - e.count) return false;
    show(EV1_FISH_KIND_OBJ, false);
    // A reference into cbox.bonusjum, so the subtraction below is the game's progress itself.
    // Event01Act reads the same field to decide whether another fish comes; from here on the win
    // to pay is in total_jumsu.
    int& left = builder_bonus();
    const int v = draw_fish(left);
    left -= v;
    // Holds just the latest fish here. In the golden treasure the same field is the extra win and
    // is paid on top of the total, so the two uses must not be mixed.
    e.bonusjum = v;
    e.total_jumsu += v;
    e.paid.push_back(v);
    number(ev1_jum_txt, int64_t(v) * level());
    show(EV1_FISH_KIND_OBJ[size_t(fish_kind(v))], true);
    e.count = std::min(e.count + 1, kMaxFish);
    clip(EV1_GET_FISH_ANI, from_to(0, 1) == 1 ? "t20_ev1_fish_right" : "t20_ev1_fish_left");
    shake_all(0.1f, 15);
    flash({0.5f, 0.5f, 1, 1}, 0.1f);
    play(T20SND::EV1_FISH_COME_SND);
    play(T20SND::EV_JUMSU_COME_SND);
    e.next(EV_SEQ::ACT);
    return true;
}

// Here e.dly is a flag, not a frame count: 0 while the fish swims, 1 while the enlarged total
// shrinks back. It depends on the counter being 0 when the step is entered.
bool t20_event1::Event01Act() {
    EVENTSTR& e = EventStr;
    turn(EV1_FISH_GROUP, 6);
    if (e.dly == 0) {
        // The fish swims in and away; its clip switches its player off.
        if (!clip_over(EV1_GET_FISH_ANI)) return false;
        play(T20SND::EV1_JUMSU_SND);
        shake_all(0.1f, 15);
        flash({0, 1, 1, 1}, 0.1f);
        e.dly = 1;
        // From 1.5 at 0.03 a frame the total is back at 1 after 17 frames, and that ends the step.
        scale(event_total_jum_txt, 1.5f);
        number(event_total_jum_txt, int64_t(e.total_jumsu) * level());
        return false;
    }
    if (!scale_towards(event_total_jum_txt, -0.03f, 1)) return false;
    // Goes round again until draw_fish has taken the last point; the loop has no fixed number of
    // fish.
    e.next(builder_amount() != 0 ? EV_SEQ::START : EV_SEQ::RESULT);
    return true;
}

// Sinks the shoal and shrinks it by 0.02 a frame, about 50 frames in all, while turning it the
// other way. RESULT calls it on each frame after 120.
void t20_event1::Event01End() {
    if (engine::GameObject* g = EV1_FISH_GROUP.get()) walk(*g, {0, -2, 0}, 2);
    turn(EV1_FISH_GROUP, -8);
    if (scale_of(EV1_FISH_GROUP) > 0) scale_towards(EV1_FISH_GROUP, -0.02f, 0);
}

// Runs one step per frame and reports true from END. The step methods change e.seq themselves, so
// their results are not needed and the next step begins on the next frame.
bool t20_event1::Event01() {
    EVENTSTR& e = EventStr;
    switch (e.seq) {
    case EV_SEQ::ENTER:
        if (EventEnter(T20EVENT::FISH_ESCAPE)) {
            SetEvent01();
            e.next(EV_SEQ::READY);
        }
        return false;
    case EV_SEQ::READY:
        Event01Ready();
        return false;
    case EV_SEQ::START:
        Event01Start();
        return false;
    case EV_SEQ::ACT:
        Event01Act();
        return false;
    case EV_SEQ::RESULT:
        // Counted here because EventResult only reads the counter.
        ++e.dly;
        if (e.dly <= 120) turn(EV1_FISH_GROUP, 8);
        else Event01End();
        if (e.dly == 120) {
            stop(T20SND::EV1_BUBBLE_LOOP_SND);
            stop(T20SND::EV1_BGM);
            show(event_total_jum_txt, false);
        }
        EventResult(e.total_jumsu);
        return false;
    case EV_SEQ::END:
        if (++e.dly == 1) {
            show(event_title_txt, false);
            show(EV1_FISH_GROUP, false);
            show(EV1_GET_FISH_ANI, false);
        }
        return EventEnd(e.total_jumsu);
    default:
        return true;
    }
}

// ---- old chest

void t20_event1::SetEvent02() {
    EVENTSTR& e = EventStr;
    flash({0, 1, 0, 1}, 0.02f);
    // The spins left. It also selects the share of the amount: share chance - 1 is hidden in the
    // chests before the count goes down.
    e.chance = 3;
    show(EV2_CHEST_GROUP_ANI, true);
    number(event_total_jum_txt, e.total_jumsu);
    text(event_chance_txt, "Spin : " + std::to_string(e.chance));
    // The chests keep the angle at which they last stopped, so they are turned to the front before
    // a new game.
    for (const auto& c : EV2_CHEST_ANI)
        if (c) c->object().transform().set_local_euler({0, 0, 0});
    // All three spins are settled now, from a copy of the amount. cbox.bonusjum keeps its value
    // through this game, and the paid win is built up in total_jumsu instead.
    e.ev2_round_jum = split_chest_rounds(builder_amount());
    play(T20SND::EV2_BGM);
}

bool t20_event1::Event02Ready() {
    EVENTSTR& e = EventStr;
    if (++e.dly == 1) {
        play(T20SND::EV2_CHEST_SPIN_SND);
        clip(EV2_CHEST_GROUP_ANI, "t20_ev2_game_start");
    }
    if (e.dly < 60) return false;
    e.next(EV_SEQ::START);
    return true;
}

// One chest spin: fills the chests on frame 1, turns them from frame 60 and stops them one at a
// time from frame 200. The result is fixed before anything moves.
bool t20_event1::Event02Start() {
    EVENTSTR& e = EventStr;
    const int d = ++e.dly;
    if (d == 1) {
        e.count = 0;
        // A negative speed delays the start. With 0.5 added each frame from frame 60, chest 0
        // turns at once, while chest 1 climbs from -3 and first turns at frame 66.
        for (int i = 0; i < kChests; ++i) e.ev2_rot_speed[size_t(i)] = -3.0f * float(i);
        // Read before chance drops at frame 60, so the spins use entries 2, 1 and 0 in that order.
        e.ev2_win_jum = fill_chests(e.ev2_round_jum[size_t(e.chance - 1)]);
    }
    if (d == 60) {
        --e.chance;
        text(event_chance_txt, "Spin : " + std::to_string(e.chance));
        play(T20SND::EV2_CHEST_SPIN_SND);
    }
    if (d >= 60)
        for (int i = 0; i < kChests; ++i) {
            float& v = e.ev2_rot_speed[size_t(i)];
            v = std::min(v + 0.5f, 30.0f);
            if (v >= 0 && EV2_CHEST_ANI[size_t(i)]) EV2_CHEST_ANI[size_t(i)]->object().transform().rotate_axis(kUp, v);
        }
    // Frame 180 is not a multiple of 40, so the first stop falls on frame 200 and chest c stops at
    // 200 + 40c; chest 3, for example, at 320.
    if (d < 180 || d % 40 != 0) return false;
    // The chests stop one by one, the winners showing their win.
    play(T20SND::REEL_STOP_SND);
    const size_t c = size_t(e.count);
    // Parks the chest: at 0.5 a frame this would need 72000 frames to come back to 0. Frame 1 of
    // the next spin sets a fresh speed.
    e.ev2_rot_speed[c] = -36000;
    clip(EV2_CHEST_ANI[c], e.ev2_win_jum[c] > 0 ? "t20_ev2_chest_win" : "t20_ev2_chest_miss");
    if (++e.count < kChests) return false;
    e.count = 0;
    e.next(EV_SEQ::ACT);
    return true;
}

bool t20_event1::Event02Act() {
    EVENTSTR& e = EventStr;
    ++e.dly;
    const engine::Vec3 kTotal{0, -1.3f, -2};
    engine::GameObject* value = object_of(ev2_get_jum_txt);
    if (e.dly == 60 && e.count <= kChests - 1) {
        while (e.count < kChests && e.ev2_win_jum[size_t(e.count)] == 0) ++e.count;
        // If only misses remain, count has just reached kChests, nothing is shown, and the check
        // for that value further down starts the closing phase on this same frame.
        if (e.count < kChests) {
            const size_t c = size_t(e.count);
            play(T20SND::EV2_CHEST_OPEN_SND);
            play(T20SND::EV_JUMSU_COME_SND);
            clip(EV2_CHEST_ANI[c], "t20_ev2_chest_open");
            shake_all(0.1f, 15);
            number(ev2_get_jum_txt, int64_t(e.ev2_win_jum[c]) * level());
            scale(ev2_get_jum_txt, 0);
            if (value && EV2_CHEST_ANI[c]) value->transform().set_position(world(&EV2_CHEST_ANI[c]->object()));
            // Added when the chest opens, but the total on screen changes only when the flying
            // value arrives.
            e.total_jumsu += e.ev2_win_jum[c];
            e.paid.push_back(e.ev2_win_jum[c]);
            // Read after the value was put on its chest, so the target lies one unit above that
            // chest in the group's own coordinates.
            const engine::Vec3 at = local(value);
            e.target_pos = {at.x, at.y + 1, -0.6f};
            ++e.count;
        }
    }
    if (shown(ev2_get_jum_txt) && e.dly >= 60) {
        // The value rises over its chest, then flies into the total.
        if (e.dly == 120) e.target_pos = kTotal;
        scale_towards(ev2_get_jum_txt, 0.1f, 1);
        // Up to frame 119 the value glides to its place above the chest; from 120 it heads for the
        // total at a steady speed.
        if (e.dly >= 120) {
            if (value) walk(*value, kTotal, 20);
        } else {
            games::glide_reel_frame(value, e.target_pos, 5);
        }
        if (arrived(local(value), kTotal)) {
            scale(event_total_jum_txt, 2);
            number(event_total_jum_txt, int64_t(e.total_jumsu) * level());
            shake_all(0.1f, 15);
            play(ev_total_ptc);
            play(T20SND::EV1_JUMSU_SND);
            show(ev2_get_jum_txt, false);
            // Restarting at 0 gives the next chest its 60-frame pause, and also stops this block
            // from running until then.
            e.dly = 0;
        }
    }
    // Reached by two ways: no further winner was found at frame 60, or the last chest was itself a
    // winner and its value has landed. The hidden value is required so that a flight is not cut
    // short.
    if (!shown(ev2_get_jum_txt) && e.dly >= 60 && e.count == kChests) {
        e.count = kChests + 1;
        e.dly = 0;
    }
    bool ended = false;
    if (e.count == kChests + 1) {
        if (e.dly == 60) {
            play(T20SND::EV2_CHEST_STOP_SND);
            for (int i = 0; i < kChests; ++i)
                if (e.ev2_win_jum[size_t(i)] > 0) clip(EV2_CHEST_ANI[size_t(i)], "t20_ev2_chest_close");
        }
        if (e.dly >= 120) {
            // Another spin while chance is above 0. Event02Start sets count back to 0, so the
            // kChests + 1 mark does not leak into it.
            e.next(e.chance > 0 ? EV_SEQ::START : EV_SEQ::RESULT);
            ended = true;
        }
    }
    // Runs on each frame of the step, whatever the counter says. From 2 to 1 takes about 20
    // frames, well within the pause before the next chest.
    if (scale_of(event_total_jum_txt) > 1) scale_towards(event_total_jum_txt, -0.05f, 1);
    return ended;
}

bool t20_event1::Event02() {
    EVENTSTR& e = EventStr;
    switch (e.seq) {
    case EV_SEQ::ENTER:
        if (EventEnter(T20EVENT::OLD_CHEST)) {
            SetEvent02();
            e.next(EV_SEQ::READY);
        }
        return false;
    case EV_SEQ::READY:
        Event02Ready();
        return false;
    case EV_SEQ::START:
        Event02Start();
        return false;
    case EV_SEQ::ACT:
        Event02Act();
        return false;
    case EV_SEQ::RESULT:
        ++e.dly;
        if (e.dly == 60) {
            stop(T20SND::EV2_BGM);
            clip(EV2_CHEST_GROUP_ANI, "t20_ev2_game_end");
        }
        if (e.dly == 120) {
            show(event_title_txt, false);
            show(event_total_jum_txt, false);
            show(event_chance_txt, false);
        }
        // Comes after the counter was raised above. On frame 120 the old texts are hidden first
        // and the board appears in the same frame.
        EventResult(e.total_jumsu);
        return false;
    case EV_SEQ::END:
        if (++e.dly == 1) show(EV2_CHEST_GROUP_ANI, false);
        return EventEnd(e.total_jumsu);
    default:
        return true;
    }
}

// ---- golden treasure

void t20_event1::Event3ItemAni() {
    // Keeps the drum items and the collected icons turning in each step of the game, whether or
    // not the drum itself moves.
    for (const auto& item : EV3_ITEM_OBJ) turn(item, 1);
    for (const auto& row : EV3_GET_ICON)
        for (const auto& slot : row) turn(slot, 3);
}

void t20_event1::SetEvent03() {
    EVENTSTR& e = EventStr;
    flash({1, 0, 0, 1}, 0.02f);
    // The amount is only read. The prize goes to total_jumsu and the remainder to bonusjum;
    // Event03 pays their sum.
    const TreasurePrize p = treasure_prize(builder_amount());
    e.total_jumsu = p.prize;
    e.bonusjum = p.extra;
    // Two entries in each case: the second is 0 when the prize uses up the whole amount.
    e.paid = {p.prize, p.extra};
    e.ev3_prize_kind = p.kind;
    for (size_t i = 0; i < 5; ++i) {
        for (const auto& slot : EV3_GET_ICON[i])
            if (slot) {
                // A tenth of full size marks a slot as empty; Event03Act enlarges it when its item
                // arrives.
                slot->transform().set_local_scale({0.1f, 0.1f, 0.1f});
                slot->transform().set_local_euler({0, 0, 0});
            }
        number(ev3_pay_jum_txt[i], int64_t(kTreasurePrizes[i]) * level());
        e.ev3_got_icon_su[i] = 0;
    }
    e.ev3_roate_stat = true;
    e.count = 0;
    e.ev3_taget_angle = 0;
    e.ev3_target_idx = 0;
    e.ev3_rotate_speed = 0;
    e.ev3_rotate_angle = 0;
    if (engine::GameObject* r = EV3_REELS.get()) {
        r->transform().set_local_euler({0, 0, 0});
        r->transform().set_local_position({0, 0, 0});
    }
    show(EV3_REEL_GROUP, true);
    show(EV3_PAY_TABLE, true);
    clip(EV3_WINBOX_ANI, "t20_ev3_winbox_come");
    play(T20SND::EV3_BGM);
}

// Waits 60 frames, then settles the next item before the drum moves. The game returns here after
// each item until one kind has three.
bool t20_event1::Event03Ready() {
    EVENTSTR& e = EventStr;
    if (++e.dly < 60) return false;
    clip(EV3_WINBOX_ANI, "t20_ev3_winbox_idle");
    e.ev3_roate_stat = true;
    e.ev3_rotate_speed = 0;
    e.target_pos = {0, 0, 11};
    e.ev3_item_kind = draw_item_kind(e.ev3_got_icon_su, e.ev3_prize_kind);
    e.ev3_target_idx = draw_face(e.ev3_item_kind);
    // The ten faces are 36 degrees apart, so face 3 comes to the front at -108.
    e.ev3_taget_angle = -36.0f * float(e.ev3_target_idx);
    play(T20SND::EV3_SPIN_SND);
    e.next(EV_SEQ::START);
    return true;
}

// Works in two phases. While ev3_roate_stat is true the drum drifts away and speeds up; then it
// flies home and eases onto the chosen face. The step ends when both the position and the angle
// have landed.
bool t20_event1::Event03Start() {
    EVENTSTR& e = EventStr;
    ++e.dly;
    engine::GameObject* drum = EV3_REELS.get();
    auto set_angle = [&](float a) {
        e.ev3_rotate_angle = a;
        if (drum) drum->transform().set_local_euler({0, a, 0});
    };
    if (e.ev3_roate_stat) {
        if (e.ev3_rotate_speed < 12) {
            if (drum) walk(*drum, e.target_pos, 2);
            // At 0.05 a frame, top speed takes about 240 frames. The cap gives exactly 12, which
            // ends this branch.
            e.ev3_rotate_speed = std::min(e.ev3_rotate_speed + 0.05f, 12.0f);
            set_angle(std::fmod(e.ev3_rotate_angle + e.ev3_rotate_speed, 360.0f));
            return false;
        }
        // At top speed: the drum comes home, turning onto the chosen face.
        e.ev3_roate_stat = false;
        // Jumps to just under half a turn before the target, whatever the angle was, so the final
        // turn has the same length each time. For face 3 it runs from -287 to -108.
        set_angle(e.ev3_taget_angle - 179);
        e.target_pos = {0, 0, 0};
    }
    const engine::Vec3 home{0, 0, 0};
    // The arrival test in front lets the impact effects play once, on the frame in which walk
    // brings the drum home.
    if (drum && !arrived(local(drum), home) && walk(*drum, home, 25)) {
        shake_all(0.1f, 15);
        flash({1, 1, 0, 1}, 0.025f);
        clip(EV3_WINBOX_ANI, "t20_ev3_winbox_hit");
        play(T20SND::EV3_HIT_SND);
        stop(T20SND::EV3_SPIN_SND);
    }
    const float left = e.ev3_taget_angle - e.ev3_rotate_angle;
    if (std::fabs(left) > 0.1f) {
        // Covers a share of the remaining angle, a tenth per frame at 60 frames a second, so the
        // turn slows as it nears the face. The clamp keeps a long frame from overshooting.
        set_angle(e.ev3_rotate_angle + left * std::clamp(6.0f * dt(), 0.0f, 1.0f));
        if (std::fabs(e.ev3_taget_angle - e.ev3_rotate_angle) > 0.1f) return false;
    }
    set_angle(e.ev3_taget_angle);
    // The angle may settle first. Then later frames skip the easing above and wait here for the
    // drum.
    if (drum && !arrived(local(drum), home)) return false;
    // Both effects start in front of the drum; Event03Act then flies ev3_get_ptc from this point
    // to the pay table.
    for (const auto& p : {ev3_get_ptc, ev3_hit_ptc})
        if (p) {
            p->object().transform().set_position({0, -0.3f, 5});
            p->play();
        }
    play(T20SND::EV_JUMSU_COME_SND);
    e.next(EV_SEQ::ACT);
    return true;
}

bool t20_event1::Event03Act() {
    EVENTSTR& e = EventStr;
    ++e.dly;
    const size_t k = size_t(e.ev3_item_kind);
    // The number already collected is the index of the next free slot: 0, 1, then 2. The cap keeps
    // the index inside the row.
    const auto& slot = EV3_GET_ICON[k][size_t(std::min(e.ev3_got_icon_su[k], 2))];
    // The destination is taken once, at frame 60, and the flight begins on that same frame.
    if (e.dly == 60) e.target_pos = world(slot.get());
    if (e.dly < 60) return false;
    engine::GameObject* flying = object_of(ev3_get_ptc);
    if (!fly(flying, e.target_pos, 10)) return false;
    // The item reaches its pay-table slot.
    play(ev3_get_ptc, false);
    if (ev3_hit_ptc) {
        ev3_hit_ptc->object().transform().set_position(e.target_pos);
        ev3_hit_ptc->play();
    }
    play(T20SND::EV1_JUMSU_SND);
    scale(slot, 1.6f);
    ++e.ev3_got_icon_su[k];
    // A third item can only be of the prize kind, because draw_item_kind refuses the others, so
    // reaching 3 means the prize is won.
    e.next(e.ev3_got_icon_su[k] < 3 ? EV_SEQ::READY : EV_SEQ::ACT2);
    return true;
}

// Sends the drum away and brings the winning row forward. With an extra win the step lasts 240
// frames and announces it at 120; without one it ends at 120.
bool t20_event1::Event03Act2() {
    EVENTSTR& e = EventStr;
    const int d = ++e.dly;
    const size_t k = size_t(e.ev3_item_kind);
    engine::GameObject* row = EV3_G_ICON[k].get();
    if (d == 1) {
        play(T20SND::EV3_MATCH3_SND);
        e.target_pos = {0, 20, 20};
        play(ev3_win_ptc[k]);
        // Saved on frame 1, before the walk below first moves the row; END puts the row back from
        // this value.
        e.temp_pos = local(row);
    }
    if (engine::GameObject* drum = EV3_REELS.get()) {
        walk(*drum, {0, 20, 20}, 6);
        drum->transform().rotate_axis(kUp, 10);
    }
    if (row) walk(*row, {0, -1.25f, -2.6f}, 6);
    const bool extra = e.bonusjum > 0;
    if (extra && d == 120) {
        play(T20SND::EV3_HIT_SND);
        play(T20SND::EV_JUMSU_COME_SND);
        if (ev3_hit_ptc) {
            ev3_hit_ptc->object().transform().set_position({0, -0.7f, 5});
            ev3_hit_ptc->play();
        }
        text(ev3_extra_win_txt, "Extra win\n" + std::to_string(int64_t(e.bonusjum) * level()));
        clip(EV3_WINBOX_ANI, "t20_ev3_winbox_extra");
    }
    if (d < (extra ? 240 : 120)) return false;
    clip(EV3_WINBOX_ANI, "t20_ev3_winbox_back");
    e.next(EV_SEQ::RESULT);
    return true;
}

bool t20_event1::Event03() {
    EVENTSTR& e = EventStr;
    Event3ItemAni();
    // Worked out anew each frame. Both parts are 0 during ENTER and stay unchanged once SetEvent03
    // has set them.
    const int pay = e.total_jumsu + e.bonusjum;
    switch (e.seq) {
    case EV_SEQ::ENTER:
        if (EventEnter(T20EVENT::GOLDEN_TREASURE)) {
            // Moves the title out of the way of the drum scene. EventEnter sets its usual place
            // again at frame 360 of the next game.
            if (event_title_txt) event_title_txt->object().transform().set_local_position({-3, -2.95f, 15});
            SetEvent03();
            e.next(EV_SEQ::READY);
        }
        return false;
    case EV_SEQ::READY:
        Event03Ready();
        return false;
    case EV_SEQ::START:
        Event03Start();
        return false;
    case EV_SEQ::ACT:
        Event03Act();
        return false;
    case EV_SEQ::ACT2:
        Event03Act2();
        return false;
    case EV_SEQ::RESULT:
        if (++e.dly == 120) stop(T20SND::EV3_BGM);
        if (EventResult(pay)) show(ev3_extra_win_txt, false);
        return false;
    case EV_SEQ::END:
        if (++e.dly == 1) {
            show(event_title_txt, false);
            // The last item drawn is the one that completed three, so its kind names the row that
            // Event03Act2 moved.
            place(EV3_G_ICON[size_t(e.ev3_item_kind)].get(), e.temp_pos);
            show(EV3_REEL_GROUP, false);
            show(EV3_PAY_TABLE, false);
        }
        return EventEnd(pay);
    default:
        return true;
    }
}

// ---------------------------------------------------------------- preview --

void t20_yego::BeginScript() {
    GamePreview::BeginScript();
    REELFRAME_OBJ = engine::find("REELFRAME");
    // The home positions are read here, before any preview moves the objects; StartSet and FINISH
    // return to them.
    YegoStr.reelframe_org_pos = local(REELFRAME_OBJ.get());
    BG_FISH_GROUP = engine::find("BG_FISH_GROUP");
    BG_STINGRAY_GROUP = engine::find("BG_STINGRAY_GROUP");
    BG_JELLYFISH_GROUP = engine::find("BG_JELLYFISH_GROUP");
    BG_WHALE_OBJ = engine::find("BG_WHALE_OBJ");
    YegoStr.fish_org_pos = local(BG_FISH_GROUP.get());
    YegoStr.sting_org_pos = local(BG_STINGRAY_GROUP.get());
    YegoStr.jelly_org_pos = local(BG_JELLYFISH_GROUP.get());
    YegoStr.whale_org_pos = local(BG_WHALE_OBJ.get());
    for (const auto& g : {BG_FISH_GROUP, BG_STINGRAY_GROUP, BG_JELLYFISH_GROUP, BG_WHALE_OBJ}) show(g, false);
    YegoStr.act_sw = false;
}

// Each preview begins with the fish group, so level 1 is the fish alone and each higher level adds
// one more group.
void t20_yego::StartSet() {
    YEGOSTR& y = YegoStr;
    y.start(0);
    y.move_speed = 10;
    y.yego_count = 0;
    place(BG_FISH_GROUP.get(), y.fish_org_pos);
    place(BG_STINGRAY_GROUP.get(), y.sting_org_pos);
    place(BG_JELLYFISH_GROUP.get(), y.jelly_org_pos);
    place(BG_WHALE_OBJ.get(), y.whale_org_pos);
    show(BG_FISH_GROUP, true);
    y.traget_pos = {40, 0, y.fish_org_pos.z};
    if (PB_DEF) PB_DEF->PB_SNDF->Play(T20SND::YEGO_FISH_GROUP_SND);
}

void t20_yego::FrameUpdate() {
    if (YegoStr.act_sw) Action();
}

void t20_yego::frame_towards(engine::Vec3 to) const { games::glide_reel_frame(REELFRAME_OBJ.get(), to, 7); }

// Alternates between step 0, a group swimming past, and step 1, a pause that picks the next group.
// When the level is used up, the frame returns home and the reels are released. The reel frame is
// held low throughout both steps.
void t20_yego::Action() {
    YEGOSTR& y = YegoStr;
    const engine::Vec3 down{y.reelframe_org_pos.x, -4.5f, y.reelframe_org_pos.z};
    switch (y.seq) {
    case 0: {
        frame_towards(down);
        // The first group shown swims to its target at its own pace.
        const std::array<std::pair<const engine::Ref<engine::GameObject>*, float>, 4> groups{
            {{&BG_FISH_GROUP, 15}, {&BG_STINGRAY_GROUP, 3}, {&BG_JELLYFISH_GROUP, 0.5f}, {&BG_WHALE_OBJ, 4}}};
        for (const auto& [g, speed] : groups) {
            // StartSet and step 1 show one group at a time, so the first one found is the current
            // one and the others are skipped.
            if (!shown(*g)) continue;
            if (walk(**g, y.traget_pos, speed)) {
                show(*g, false);
                y.next(1);
            }
            return;
        }
        // (No group shown, as when the scene lacks them: the pause follows.)
        y.next(1);
        return;
    }
    case 1: {
        frame_towards(down);
        if (++y.dly < kPause) return;
        const int before = y.yego_count++;
        // The count of groups shown is compared with the level: at level 2 the first pause gives 1
        // and sends the stingrays, the second gives 2 and ends. The test on `before` also keeps
        // the index within the three entries of the table below.
        if (y.yego_count >= G_DEF->CBOXF->cbox.yegonum || before >= 3) {
            y.next(YEGO_SEQ::EXTRA_WIN);
            return;
        }
        struct Next {
            const engine::Ref<engine::GameObject>* group;
            int slot;
            engine::Vec3 target;
        };
        const Next next[3] = {{&BG_STINGRAY_GROUP, T20SND::YEGO_GAORI_SND, {-26, 5.2f, -11}},
                              {&BG_JELLYFISH_GROUP, T20SND::YEGO_JELLY_SND, {3.5f, 8.7f, -40}},
                              {&BG_WHALE_OBJ, T20SND::YEGO_WHALE_SND, {-41.4f, -6.2f, -25.8f}}};
        const Next& n = next[before];
        show(*n.group, true);
        PB_DEF->PB_SNDF->Play(n.slot);
        y.traget_pos = n.target;
        y.next(0);
        return;
    }
    case YEGO_SEQ::EXTRA_WIN:
        frame_towards(y.reelframe_org_pos);
        if (++y.dly >= kBack) y.next(YEGO_SEQ::FINISH);
        return;
    case YEGO_SEQ::FINISH:
        if (++y.dly < kRelease) return;
        // Sets the exact home position, since the glide may still be a little short of it when the
        // time is up.
        place(REELFRAME_OBJ.get(), y.reelframe_org_pos);
        y.next(YEGO_SEQ::END);
        y.act_sw = false;
        ReleaseReels(4);
        return;
    default:
        return;
    }
}

// ---------------------------------------------------------------- background

void t20_bgact::BeginScript() {
    GameBgact::BeginScript();
    BG_CENTER_OBJ = engine::find("CENTER_OBJ");
    BG_CAM_OBJ = engine::find("BGCamera");
    bg_light = engine::find("bg_Directional_light");
    bg_light_cmp = comp<engine::Light>("bg_Directional_light");
    BG_NORMAL_OBJ = engine::find("BACKGROUND_NORMAL");
    BG_EVENT_OBJ = engine::find("BACKGROUND_EVENT");
    games::shows::bind_grid("BACKGROUND_EVENT/EV{reel}_STRUCT_OBJ", BG_EV_STRUCT_OBJ);
    BG2D_OBJ = engine::find("BG2D_OBJ");
    games::shows::bind_grid("BG2D_OBJ/bg2d_0{reel0}_spt", bg2d_spt_obj);
    show(BG_EV_STRUCT_OBJ, false);
    show(BG_EVENT_OBJ, false);
    if (engine::Scene* s = engine::scenes().current()) {
        s->fog.mode = engine::Fog::Mode::Linear;
        s->fog.start = 20;
        s->fog.end = 120;
        s->fog.density = 0;
        s->fog.enabled = false;
    }
    // Needs the light, the sprites and the fog set up above, because it colours them.
    BgKindSet(0);
    fadewhite_spt = comp<engine::SpriteRenderer>("fadewhite_bg_spt");
    BackFadeSet(false, 0);
    BgMove.buble_snd_point = from_to(kBubbleFrom, kBubbleTo);
}

// Colours the fog and the flat backdrops for the normal game at 0 and alike for any other kind.
void t20_bgact::BgKindSet(int kind) {
    GameBgact::BgKindSet(kind);
    if (bg_light_cmp) bg_light_cmp->intensity = 1.5f;
    const engine::Rgba fog = kind != 0 ? engine::Rgba{0, 0.14117648f, 0.1764706f, 1} : engine::Rgba{0.07058824f, 0.14901961f, 0.26666668f, 1};
    const engine::Rgba tint = kind != 0 ? engine::Rgba{0, 1, 0, 1} : engine::Rgba{0, 0.49019608f, 0.7372549f, 1};
    if (engine::Scene* s = engine::scenes().current()) s->fog.color = fog;
    for (const auto& s : bg2d_spt_obj)
        if (s) s->color = tint;
}

// Swaps the normal sea for the scene of bonus game `type`, or back again. During the entry it is
// called for each passing title, so one type can follow another without a return to the normal sea
// between them.
void t20_bgact::EventBackGroundKindSet(bool sw, int type) {
    show(BG_EVENT_OBJ, sw);
    BgMove.ev_type = type;
    BgMove.bg_move_value = 0;
    if (sw) {
        show(BG2D_OBJ, false);
        place(BG_CENTER_OBJ.get(), {0, 0, 0});
        if (type == 3) {
            if (bg_light_cmp) {
                bg_light_cmp->intensity = 2;
                bg_light_cmp->color = {0.62352943f, 0.35686275f, 0, 1};
            }
            // Needed because type 2, which the entry passes just before type 3, switches the light
            // off.
            show(bg_light, true);
            if (BG_CAM_OBJ) BG_CAM_OBJ->transform().set_local_euler({0, 0, 0});
        } else if (type == 2) {
            show(bg_light, false);
        }
        for (int i = 0; i < 3; ++i) show(BG_EV_STRUCT_OBJ[size_t(i)], i + 1 == type);
        show(BG_NORMAL_OBJ, false);
        return;
    }
    if (bg_light_cmp) {
        bg_light_cmp->intensity = 1.5f;
        bg_light_cmp->color = {0.75686276f, 0.7372549f, 1, 1};
    }
    if (BG_CAM_OBJ) BG_CAM_OBJ->transform().set_local_euler({7, 0, 0});
    show(bg_light, true);
    // Overrides the type stored at the top: EventEnd passes the finished game's kind even when
    // switching off, and FrameUpdate would go on with that game's motion.
    BgMove.ev_type = 0;
    show(BG_NORMAL_OBJ, true);
    place(BG_CENTER_OBJ.get(), {0, 0, 0});
    show(BG2D_OBJ, true);
}

// Moves the background centre by a cosine speed whose phase grows each frame, so it sways around
// its starting point. Type 1 stands still.
void t20_bgact::FrameUpdate() {
    BackFadeAct();
    BGMOVE& m = BgMove;
    engine::GameObject* c = BG_CENTER_OBJ.get();
    auto drift = [&](engine::Vec3 by) {
        if (c) c->transform().set_local_position(c->transform().local_position() + by * dt());
    };
    switch (m.ev_type) {
    case 1:
        return;
    case 2:
        // At 60 frames a second the phase gains 0.18 a second, so the centre swings about 5.6
        // units to each side. The faster phase of type 3 gives a shorter swing, about 0.8.
        m.bg_move_value += 0.003f;
        drift({0, 0, std::cos(m.bg_move_value)});
        return;
    case 3:
        m.bg_move_value += 0.02f;
        drift({0, std::cos(m.bg_move_value), 0});
        return;
    default:
        m.bg_move_value += 0.0004f;
        drift({2 * std::cos(m.bg_move_value), 0, 0});
        // The bubble sound comes at random intervals, drawn anew each time. The counter runs only
        // with the normal sea and pauses during a bonus game.
        if (++m.bg_dly >= m.buble_snd_point) {
            m.bg_dly = 0;
            m.buble_snd_point = from_to(kBubbleFrom, kBubbleTo);
            PB_DEF->PB_SNDF->Play(T20SND::BG_BUBLE_SND);
        }
        return;
    }
}
