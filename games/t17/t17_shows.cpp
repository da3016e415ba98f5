/*
 * Plays t17's two event shows, moves the free-spin box and drifts the background. After StartShow,
 * EventAction steps the show chosen by event1kind; both shows walk through the EV_SEQ steps with a
 * counter in EventStr and finish in EventEnd, which pays bonusjum. The coin show splits that
 * amount over the cells marked in wild_str and loops between START and ACT once per coin; the safe
 * show counts the amount up and may go back to READY to open a second side. The free box runs on
 * playstr.dly instead, in time with the main class's reveal.
 */
#include "games/t17/t17_shows.h"

#include <cstdio>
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
using games::shows::arrived;
using games::shows::clip;
using games::shows::comp;
using games::shows::dt;
using games::shows::fly;
using games::shows::from_to;
using games::shows::place_world;
using games::shows::play;
using games::shows::show;
using games::shows::shown;
using games::shows::world;
constexpr int kRows = 3;

int level() { return pub_static::playstr.gamelevel; }

void enable(const engine::Ref<engine::Animation>& a, bool on) {
    if (a) a->set_enabled(on);
}

void text(const engine::Ref<engine::Text>& t, int64_t value) {
    if (t) t->set_text(std::to_string(value));
}

}  // namespace

// Splits amount over the marked cells so that the values add up to it exactly. Nine coins and 100
// get 5 each, which leaves 55 for the random steps; nine coins and 40 get 4 each, and the
// remaining 4 goes on one coin.
CoinValues split_coins(const CoinCells& coins, int amount) {
    CoinValues v{};
    int n = 0;
    for (const auto& reel : coins)
        for (bool c : reel) n += c;
    // Without a coin the draws below would go on for ever, as none could hit a marked cell.
    if (n == 0) return v;
    // Each coin's first share: 5, or as much of a small amount as every coin
    // can have alike.
    const int first = amount >= 5 * n ? 5 : amount / n;
    int rest = amount - first * n;
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int j = 0; j < kRows; ++j)
            if (coins[size_t(i)][size_t(j)]) v[size_t(i)][size_t(j)] = first;
    // Steps of 5 to 20 on coins drawn at random while a step of 5 fits.
    while (rest >= 5) {
        const int b = from_to(0, 4), c = from_to(0, 2), d = from_to(1, 4);
        // A draw that overshoots or hits an empty cell is thrown away. Since rest is at least 5, a
        // step with d = 1 still fits, so the loop can finish.
        if (rest - 5 * d < 0 || !coins[size_t(b)][size_t(c)]) continue;
        v[size_t(b)][size_t(c)] += 5 * d;
        rest -= 5 * d;
    }
    // What no step of 5 carries goes on one drawn coin.
    while (rest > 0) {
        // At most 4 is left here, and the draw repeats until it meets a coin, which takes it
        // whole.
        const int b = from_to(0, 4), c = from_to(0, 2);
        if (!coins[size_t(b)][size_t(c)]) continue;
        v[size_t(b)][size_t(c)] += rest;
        rest = 0;
    }
    return v;
}

// ---------------------------------------------------------------- event ----

games::GameBuilder& t17_event1::builder() const { return *G_DEF->CBOXF; }

void t17_event1::BeginScript() {
    GameEvent::BeginScript();
    using games::shows::bind_grid;
    MainFunc_OBJ = engine::find("MainFunc");
    REELFRAME = engine::find("MainFunc/REELFRAME");
    EV_SYMBOL = engine::find("EVENT3D/EV_SYMBOL");
    EV_SYMBOL_EFX = engine::find("EVENT3D/EV_SYMBOL_EFX");
    FREE_PTC_EFX = engine::find("FREE_PTC_EFX");
    EXTRA_COIN_GROUP = engine::find("EXTRA_WIN/EXTRA_COIN_GROUP");
    EV_FREE_BOX_ANI = comp<engine::Animation>("EVENT3D/EV_FREE_BOX_ANI");
    ev_free_box_spt = engine::find("EVENT3D/EV_FREE_BOX_ANI/ev_free_box_spt");
    EV_TEXT_ANI = comp<engine::Animation>("EVENT3D/EV_TEXT_ANI");
    ev_total_jum_text = comp<engine::Text>("EVENT3D/EV_TEXT_ANI/ev_total_jum_txt");
    ev_add_jum_ptc = comp<engine::ParticleSystem>("EVENT3D/EV_TEXT_ANI/ev_add_jum_ptc");
    ev_coin_start_ptc = comp<engine::ParticleSystem>("EVENT3D/EV_SYMBOL_EFX/ev_coin_start_ptc");
    ev_coin_hit_ptc = comp<engine::ParticleSystem>("EVENT3D/EV_SYMBOL_EFX/ev_coin_hit_ptc");
    const char* cell = "EVENT3D/EV_SYMBOL/EV_REEL_{reel}/EV_SYMBOL{row}";
    bind_grid(cell, EV_SYMBOL_ANI);
    bind_grid(std::string(cell) + "/ev_symbol_spt", ev_symbol_spt);
    bind_grid(std::string(cell) + "/ev_back_spt", ev_back_spt);
    bind_grid(std::string(cell) + "/ev_jum_txt", ev_jum_text);
    bind_grid("EVENT3D/EV_SYMBOL_EFX/EV_EFX_0{reel}/ev_symbol{row}_efx_ptc", ev_effect_ptc);
    bind_grid("EVENT3D/EV_SYMBOL_EFX/EV_EFX_0{reel}/ev_hold{row}_ptc", ev_hold_ptc);
    EV2_SAFE_BOX_ANI = comp<engine::Animation>("EVENT3D/EV_SAFE_BOX_ANI");
    ev2_safe_come_ptc = comp<engine::ParticleSystem>("EVENT3D/EV_SAFE_BOX_ANI/ev_safe_come_ptc");
    ev2_safe_silver_ptc = comp<engine::ParticleSystem>("EVENT3D/EV_SAFE_BOX_ANI/ev_safe_silver_ptc");
    ev2_safe_gold_ptc = comp<engine::ParticleSystem>("EVENT3D/EV_SAFE_BOX_ANI/ev_safe_gold_ptc");

    enable(EV_FREE_BOX_ANI, false);
    show(EV_FREE_BOX_ANI, false);
    // Home position for the way back in FreeEventSetbox, so it must be read before the box first
    // moves.
    games::shows::local_position(ev_free_box_spt, EventStr.free_box_org_pos);
    enable(EV2_SAFE_BOX_ANI, false);
    show(EV2_SAFE_BOX_ANI, false);
    games::shows::local_position(EV2_SAFE_BOX_ANI, EventStr.ev2_safe_org_pos);
    EventStr.ev1_jum = {};
    Reset();
}

void t17_event1::Reset() {
    EventStr.dly = 0;
    EventObjectStatusOff();
}

// The cells serve the coin show and the free-spin boxes alike, so this call ends the display of
// both, together with the total.
void t17_event1::EventObjectStatusOff() {
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int j = 0; j < kRows; ++j) {
            enable(EV_SYMBOL_ANI[size_t(i)][size_t(j)], false);
            show(EV_SYMBOL_ANI[size_t(i)][size_t(j)], false);
            show(ev_symbol_spt[size_t(i)][size_t(j)], false);
            show(ev_back_spt[size_t(i)][size_t(j)], false);
            show(ev_jum_text[size_t(i)][size_t(j)], false);
        }
    enable(EV_TEXT_ANI, false);
    show(EV_TEXT_ANI, false);
}

// Makes the show ready for its first step. An index of -1 means that no coin is chosen;
// Event01Start must set both before Event01Act uses them as array indices.
void t17_event1::StartShow() {
    EventStr.ev_tot_jum = 0;
    EventStr.next(EV_SEQ::ENTER);
    EventStr.act_sw = false;
    EventStr.idx_i = -1;
    EventStr.idx_j = -1;
}

bool t17_event1::EventAction() {
    switch (builder().cbox.event1kind) {
    case T17EVENT::COIN:
        return Event01();
    case T17EVENT::SAFE:
        return Event02();
    default:
        // No show of this kind: nothing holds the reels.
        return true;
    }
}

void t17_event1::flash(engine::Rgba col, float speed) const { PB_DEF->PB_CAM->FadeSet(true, 1, col, speed); }
// Points are kept without the level and multiplied for display: 150 at gamelevel 2 shows 300.
void t17_event1::total_text(int points) { text(ev_total_jum_text, int64_t(points) * level()); }

// Builds the atlas name from base and a two-digit frame, so r0q with frame 3 gives r0q_03. A
// renderer that is not bound is passed over.
void t17_event1::sprite(const engine::Ref<engine::SpriteRenderer>& s, const char* base, int frame) const {
    if (!s) return;
    char name[32];
    std::snprintf(name, sizeof name, "%s_%02d", base, frame);
    s->sprite = PB_DEF->GetSpriteAtlas(name);
}

void t17_event1::EventReelDark(bool sw) {
    const engine::Rgba col = sw ? engine::Rgba{0.2f, 0.2f, 0.2f, 1} : engine::Rgba::white();
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int j = 0; j < G_DEF->view_symbolsu[size_t(i)]; ++j) PB_DEF->PB_SYM_SPINF->SetSymbolColor(i, j, col);
}

// Shared ending of both shows, counted from the first step of END. Step 60 restores the reels and
// the win text, and step 160 pays: a bonusjum of 500 at gamelevel 2 sets jumsu to 1000.
bool t17_event1::EventEnd(int d, float flash_speed) {
    if (d == 60) {
        play(P_SND::BIGWIN_REACT_SND);
        flash({1, 1, 0, 1}, flash_speed);
        EventReelDark(false);
        PB_DEF->P_STRINGF->UiGameWinTextSet(true);
    }
    if (d < 160) return false;
    // The event pays its amount as the spin's win on its very last frame.
    auto& ps = pub_static::playstr;
    ps.jumsu = builder().cbox.bonusjum * ps.gamelevel;
    builder().cbox.bonusjum = 0;
    return true;
}

// ---------------------------------------------------------------- coins ----

bool t17_event1::coins_left() const {
    // Asks for stat alone, while next_coin also requires act to be unset. A coin gets act when it
    // starts to grow and loses stat when its value appears.
    for (const auto& reel : builder().wild_str)
        for (int j = 0; j < kRows; ++j)
            if (reel[j].stat) return true;
    return false;
}

bool t17_event1::next_coin(int& ci, int& cj) const {
    // Searches reel by reel and row by row from 0, which fixes the order in which the coins are
    // collected.
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int j = 0; j < kRows; ++j) {
            const WILD_STR& w = builder().wild_str[i][j];
            if (w.stat && !w.act) {
                ci = i;
                cj = j;
                return true;
            }
        }
    return false;
}

// Takes the values while the marks are complete: Event01Act clears stat coin by coin, so a later
// split would miss the collected ones.
void t17_event1::SetEvent01() {
    CoinCells coins{};
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int j = 0; j < kRows; ++j) coins[size_t(i)][size_t(j)] = builder().wild_str[i][j].stat;
    EventStr.ev1_jum = split_coins(coins, builder().cbox.bonusjum);
}

bool t17_event1::Event01() {
    EVENTSTR& e = EventStr;
    const int d = ++e.dly;
    switch (e.seq) {
    case EV_SEQ::ENTER:
        // Runs on the first step alone, because the split is random and a second one would change
        // the values.
        if (d == 1) SetEvent01();
        if (d >= 60) e.next(EV_SEQ::READY);
        break;
    case EV_SEQ::READY:
        Event01Ready(d);
        break;
    case EV_SEQ::START:
        if (d >= 60) Event01Start();
        break;
    case EV_SEQ::ACT:
        Event01Act(d);
        break;
    case EV_SEQ::RESULT:
        if (d >= 60) e.next(EV_SEQ::END);
        break;
    case EV_SEQ::END:
        // Comes before EventEnd on the same step, so the coins and the total are gone when the
        // reels light up again.
        if (d == 60) {
            stop(T17SND::EV_COIN_BGM);
            EventObjectStatusOff();
        }
        return EventEnd(d, 0.02f);
    default:
        return true;
    }
    return false;
}

void t17_event1::Event01Ready(int d) {
    const auto& cells = builder().wild_str;
    if (d == 60) {
        play(P_SND::BIGWIN_REACT_SND);
        flash({1, 1, 0, 1}, 0.03f);
        EventReelDark(true);
        PB_DEF->P_STRINGF->UiGameWinTextSet(false);
        show(EV_TEXT_ANI, true);
        total_text(0);
        for (int i = 0; i < REEL_COUNT; ++i)
            for (int j = 0; j < kRows; ++j) {
                if (!cells[i][j].stat) continue;
                show(EV_SYMBOL_ANI[size_t(i)][size_t(j)], true);
                show(ev_symbol_spt[size_t(i)][size_t(j)], true);
                show(ev_back_spt[size_t(i)][size_t(j)], true);
                sprite(ev_symbol_spt[size_t(i)][size_t(j)], "r0q", 0);
            }
    }
    if (d == 120) {
        play(T17SND::EV_COIN_STOP_SND);
        for (int i = 0; i < REEL_COUNT; ++i)
            for (int j = 0; j < kRows; ++j)
                if (cells[i][j].stat) clip(EV_SYMBOL_ANI[size_t(i)][size_t(j)], "t17_ev_box_set");
    }
    if (d >= 180) {
        play(T17SND::EV_COIN_BGM);
        EventStr.next(EV_SEQ::START);
    }
}

void t17_event1::Event01Start() {
    EVENTSTR& e = EventStr;
    int i = 0, j = 0;
    if (!next_coin(i, j)) {
        // Every coin is collected already.
        e.next(EV_SEQ::RESULT);
        return;
    }
    e.ev1_flame_cnt = 0;
    e.idx_i = i;
    e.idx_j = j;
    if (const auto& s = ev_symbol_spt[size_t(i)][size_t(j)]) place_world(ev_coin_start_ptc, s->object().transform().position());
    play(ev_coin_start_ptc);
    // Set before the coin grows, so that the next search passes over it.
    builder().wild_str[i][j].act = true;
    play(T17SND::EV_COIN_GROW_SND);
    e.next(EV_SEQ::ACT);
}

void t17_event1::Event01Act(int d) {
    EVENTSTR& e = EventStr;
    const size_t i = size_t(e.idx_i), j = size_t(e.idx_j);
    const auto& spt = ev_symbol_spt[i][j];
    // The face frame goes up once in five steps, so it reaches 8 at step 40. kShine has to lie
    // above 40, or the coin would leave this phase without showing its value or losing its stat.
    if (d < kShine) {
        if (d % 5 == 0 && e.ev1_flame_cnt < 8) ++e.ev1_flame_cnt;
        sprite(spt, "r0q", e.ev1_flame_cnt);
        if (e.ev1_flame_cnt < 8) return;
        // The coin has grown: its value shows.
        stop(T17SND::EV_COIN_GROW_SND);
        play(T17SND::EV_COIN_COMBINE_SND);
        if (spt) place_world(ev_coin_hit_ptc, spt->object().transform().position());
        play(ev_coin_hit_ptc);
        e.ev1_win_flame_cnt = 0;
        // An earlier flight may have ended with this text at the total, so it goes back onto its
        // cell.
        if (const auto& t = ev_jum_text[i][j]) t->object().transform().set_local_position({0, 0, 0});
        text(ev_jum_text[i][j], int64_t(e.ev1_jum[i][j]) * level());
        clip(EV_SYMBOL_ANI[i][j], "t17_ev_coin_jum");
        builder().wild_str[i][j].stat = false;
        shake_all(0.1f, 20);
        // Skips the rest of the growing phase, so the time up to kFlight is counted from kShine,
        // however early the coin was grown.
        e.dly = kShine;
        return;
    }
    if (d < kFlight) {
        if (shown(spt) && d % 2 == 0) {
            e.ev1_win_flame_cnt = (e.ev1_win_flame_cnt + 1) % 8;
            sprite(spt, "ev_r0q", e.ev1_win_flame_cnt);
        }
        return;
    }
    // Has to be an exact match: the steps after kFlight repeat the flight below and must not
    // replay the effect.
    if (d == kFlight) {
        show(spt, false);
        show(ev_back_spt[i][j], false);
        play(ev_coin_hit_ptc);
    }
    // The value flies into the total.
    engine::Text* value = ev_jum_text[i][j].get();
    engine::Text* total = ev_total_jum_text.get();
    // The flight takes as many steps as it needs. If one of the texts is missing, the value is
    // added at once.
    if (value && total && !fly(value->object(), total->object().transform().position(), kSpeed)) return;
    play(T17SND::EV_JUM_HIT_SND);
    shake_all(0.1f, 15);
    show(EV_SYMBOL_ANI[i][j], false);
    // The values add up to bonusjum, so the total shows the full amount after the last coin.
    e.ev_tot_jum += e.ev1_jum[i][j];
    total_text(e.ev_tot_jum);
    clip(EV_TEXT_ANI, "t17_ev1_add_totjum");
    play(ev_add_jum_ptc);
    e.next(coins_left() ? EV_SEQ::START : EV_SEQ::RESULT);
}

// ---------------------------------------------------------------- the safe -

engine::Quat t17_event1::safe_turn(float degrees) const {
    // The first side is reached by negative angles and the second by positive ones: 60 gives -60
    // for type 0 and 60 for type 1.
    return engine::Quat::axis_angle({0, 1, 0}, EventStr.ev2_safe_type == 0 ? -degrees : degrees);
}

void t17_event1::safe_particles_stop() {
    if (ev2_safe_silver_ptc) ev2_safe_silver_ptc->stop();
    if (ev2_safe_gold_ptc) ev2_safe_gold_ptc->stop();
}

bool t17_event1::Event02() {
    EVENTSTR& e = EventStr;
    const int d = ++e.dly;
    switch (e.seq) {
    case EV_SEQ::ENTER:
        Event02Enter(d);
        break;
    case EV_SEQ::READY:
        Event02Ready(d);
        break;
    case EV_SEQ::START:
        Event02Start(d);
        break;
    case EV_SEQ::ACT:
        Event02Act(d);
        break;
    case EV_SEQ::RESULT:
        Event02Result(d);
        break;
    case EV_SEQ::END:
        if (d == 60) {
            stop(T17SND::EV_SAFE_BGM);
            show(MainFunc_OBJ, true);
            G_DEF->BGACTF->BgKindSet(0);
            show(EV2_SAFE_BOX_ANI, false);
            enable(EV_TEXT_ANI, false);
            show(EV_TEXT_ANI, false);
            // Event02Act moved the total for the safe; the coin show uses the same text, so it
            // must not stay there.
            if (EV_TEXT_ANI) EV_TEXT_ANI->object().transform().set_local_position({0, 0.13f, 8});
            PB_DEF->P_STRINGF->CreditWindowSetpos(false, {0, 0, 0});
        }
        return EventEnd(d, 0.02f);
    default:
        return true;
    }
    return false;
}

void t17_event1::Event02Enter(int d) {
    EVENTSTR& e = EventStr;
    if (d == 120) {
        play(P_SND::BIGWIN_REACT_SND);
        flash({1, 1, 0, 1}, 0.02f);
        EventReelDark(true);
        show(MainFunc_OBJ, false);
        PB_DEF->P_STRINGF->UiGameWinTextSet(false);
        e.ev_tot_jum = 0;
        const int amount = builder().cbox.bonusjum;
        // The total at which the first side closes, or 0 for no second side. From 1500 up it is
        // 600 to 895, from 1000 up it is 300 to 695, so it lies below the amount and leaves
        // something for the second side.
        e.ev2_up_point = amount >= 1500 ? 5 * from_to(120, 179) : amount >= 1000 ? 5 * from_to(60, 139) : 0;
        e.ev2_safe_type = 0;
        if (EV2_SAFE_BOX_ANI) {
            engine::Transform& t = EV2_SAFE_BOX_ANI->object().transform();
            t.set_local_position(e.ev2_safe_org_pos);
            t.set_local_rotation(engine::Quat::identity());
        }
        PB_DEF->P_STRINGF->CreditWindowSetpos(true, {-2.76f, -0.52f, 0});
    }
    if (d >= 180) {
        play(T17SND::EV_SAFE_BGM);
        e.next(EV_SEQ::READY);
    }
}

void t17_event1::Event02Ready(int d) {
    EVENTSTR& e = EventStr;
    // The arrival belongs to the first side; when Event02Result comes back here for the second,
    // the safe is already standing.
    if (d == 1 && e.ev2_safe_type == 0) {
        play(T17SND::EV_SAFE_MOVE_SND);
        play(T17SND::EV_COIN_COMBINE_SND);
        clip(EV2_SAFE_BOX_ANI, "t17_ev2_safebox_come");
        play(ev2_safe_come_ptc);
        shake_all(0.2f, 20);
    }
    if (d == 120) play(T17SND::EV_SAFE_MVOE_STOP_SND);
    if (d < 120) return;
    // The safe turns its face to the side it opens on.
    if (EV2_SAFE_BOX_ANI) {
        engine::Transform& t = EV2_SAFE_BOX_ANI->object().transform();
        const engine::Quat to = safe_turn(60);
        engine::Quat q = engine::slerp(t.local_rotation(), to, 0.2f);
        // The slerp covers a fifth of the remaining angle per step and closes in ever more slowly;
        // the snap gives it an exact end for the test below.
        if (engine::angle_between(q, to) < 0.01f) q = to;
        t.set_local_rotation(q);
        if (!engine::same_rotation(q, to)) return;
    }
    e.next(EV_SEQ::START);
}

void t17_event1::Event02Start(int d) {
    EVENTSTR& e = EventStr;
    if (d < 60 && EV2_SAFE_BOX_ANI) {
        engine::Transform& t = EV2_SAFE_BOX_ANI->object().transform();
        // Lets the safe swing back from 60 to 55 degrees before it opens.
        t.set_local_rotation(engine::rotate_towards(t.local_rotation(), safe_turn(55), 3));
    }
    if (d == 60) {
        play(T17SND::EV_SAFE_OPEN_SND);
        play(T17SND::EV_SAFE_OPEN_EFX_SND);
        clip(EV2_SAFE_BOX_ANI, "t17_ev2_safebox_open");
    }
    if (d == 70) {
        shake_all(0.1f, 20);
        play(e.ev2_safe_type == 1 ? ev2_safe_gold_ptc : ev2_safe_silver_ptc);
    }
    if (d >= 120) e.next(EV_SEQ::ACT);
}

void t17_event1::Event02Act(int d) {
    EVENTSTR& e = EventStr;
    if (d == 1) {
        play(P_SND::COUNT_SND);
        clip(EV2_SAFE_BOX_ANI, "t17_ev2_safebox_idle");
        show(EV_TEXT_ANI, true);
        if (EV_TEXT_ANI) EV_TEXT_ANI->object().transform().set_local_position({0, 2.1f, 4});
    }
    // Once the text animation is found disabled, the clip, the effect and the counting sound start
    // again, which keeps them going while the total climbs.
    if (EV_TEXT_ANI && !EV_TEXT_ANI->enabled()) {
        play(ev_add_jum_ptc);
        clip(EV_TEXT_ANI, "t17_ev1_add_totjum");
        play(P_SND::COUNT_SND);
    }
    int& t = e.ev_tot_jum;
    // The count gathers speed: one point in five steps up to 100, then one in three, one in two
    // and one per step above 500, then 2, 5 and 10 per step above 1000, 3000 and 6000. The first
    // 100 points take about 500 steps.
    if (t > 6000) t += 10;
    else if (t > 3000) t += 5;
    else if (t > 1000) t += 2;
    else if (t > 500) t += 1;
    else if (t > 250) t += d % 2 == 1;
    else if (t > 100) t += d % 3 == 1;
    else t += d % 5 == 1;

    const auto close = [&] {
        if (EV2_SAFE_BOX_ANI) {
            EV2_SAFE_BOX_ANI->stop("t17_ev2_safebox_idle");
            EV2_SAFE_BOX_ANI->set_enabled(false);
        }
        safe_particles_stop();
        e.next(EV_SEQ::RESULT);
    };
    // With an amount of 1200 and a switch point of 450, the first side stops at 450. The total is
    // kept, so the second side counts on from there to 1200.
    if (e.ev2_safe_type == 0 && e.ev2_up_point > 0 && t >= e.ev2_up_point) {
        total_text(t);
        e.ev2_safe_type = 1;
        close();
        return;
    }
    const int amount = builder().cbox.bonusjum;
    // Steps of 2, 5 or 10 can pass the amount; the clamp makes the equality test below come true.
    if (t > amount) t = amount;
    total_text(t);
    if (t == amount) close();
}

void t17_event1::Event02Result(int d) {
    EVENTSTR& e = EventStr;
    if (d == 60) clip(EV2_SAFE_BOX_ANI, "t17_ev2_safebox_close");
    if (d == 80) play(T17SND::EV_SAFE_OPEN_SND);
    if (d == 100) {
        play(P_SND::BIGWIN_REACT_SND);
        flash({0, 1, 1, 1}, 0.025f);
    }
    if (d < 180) return;
    // Type 1 with points still to count means that the first side has just closed. After the
    // second side the total equals bonusjum, and the show ends.
    if (e.ev2_safe_type == 1 && e.ev_tot_jum < builder().cbox.bonusjum) {
        // The gold side opens for the rest.
        play(P_SND::BIGWIN_REACT_SND);
        flash({0, 1, 0, 1}, 0.025f);
        e.next(EV_SEQ::READY);
    } else {
        e.next(EV_SEQ::END);
    }
}

// ---------------------------------------------------------------- free box -

void t17_event1::EventFreeBoxSet(bool sw) {
    show(EV_FREE_BOX_ANI, sw);
    EventStr.free_set_sw = false;
}

void t17_event1::FreeSetSymbolBox(int i, int j, bool sw) {
    const auto& a = EV_SYMBOL_ANI[size_t(i)][size_t(j)];
    if (!a) return;
    a->set_enabled(true);
    if (sw) {
        show(a, true);
        a->play("t17_ev_box_set");
    } else {
        // The cell stays active so that this clip can be seen; FreeEventSetbox hides it later
        // through EventObjectStatusOff.
        shake_all(0.1f, 15);
        a->play("t17_ev_box_out");
    }
}

bool t17_event1::FreeEventSetbox(bool sw) {
    EVENTSTR& e = EventStr;
    engine::GameObject* box = ev_free_box_spt.get();
    const int d = pub_static::playstr.dly;
    if (sw) {
        if (d == 1) {
            e.free_set_sw = false;
            // (Where reel 0 shows no such cell, the box stays where it is.)
            e.free_target_pos = box ? box->transform().position() : engine::Vec3{};
            e.free_row = -1;
            const games::GameBuilder& b = builder();
            for (int r = 0; r < kRows; ++r)
                if (b.GetSymbolAttrKind(0, r, 1) == b.cbox.changedsymbol) {
                    e.free_target_pos = world(EV_SYMBOL_ANI[0][size_t(r)]);
                    e.free_row = r;
                    break;
                }
        }
        // The main class keeps calling until kBoxHome, so after the landing control must return
        // here without replaying the sound and the shake.
        if (e.free_set_sw) return true;
        if (box && !fly(*box, e.free_target_pos, kSpeed)) return false;
        e.free_set_sw = true;
        play(T17SND::EV_FREE_BOX_SND);
        shake_all(0.1f, 15);
        clip(EV_FREE_BOX_ANI, "t17_ev_free_box_come");
        PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
        const int slots = G_DEF->view_symbolsu[0];
        for (int j = 0; j < slots; ++j)
            if (sym.GetSymbolDimLoc(0, j, slots) == e.free_row) sym.SetSymbolAnimation(0, j, 2);
        return true;
    }
    // Has to equal t17_main::kBoxHome, the first frame on which the main class passes false;
    // otherwise the cells would not be switched off here.
    if (d == 180) {
        e.free_target_pos = e.free_box_org_pos;
        EventObjectStatusOff();
    }
    return !box || games::shows::walk(*box, e.free_box_org_pos, kSpeed);
}

void t17_event1::ChangeEffectSet(int i, int j) { play(ev_effect_ptc[size_t(i)][size_t(j)]); }

void t17_event1::SetFreeSpinFlame(bool sw) {
    // The event groups and effects are placed together with the frame, so that they keep their
    // position over the reels in free spins.
    games::shows::place_with_frame(REELFRAME, sw ? 0.85f : 0,
                                   {REELFRAME, EV_SYMBOL, EV_SYMBOL_EFX, FREE_PTC_EFX, EXTRA_COIN_GROUP});
}

// ---------------------------------------------------------------- background

void t17_bgact::BeginScript() {
    GameBgact::BeginScript();
    BG_CENTER_OBJ = engine::find("CENTER_OBJ");
    bg_light_obj = engine::find("bg_Directional_light");
    BACK_NORMAL_OBJ = engine::find("BG_NORMAL");
    BACK_FREE_OBJ = engine::find("BG_FREE");
    fadewhite_spt = comp<engine::SpriteRenderer>("fadewhite_bg_spt");
    if (engine::Scene* s = engine::scenes().current()) s->fog.enabled = false;
    BgMove.target_pos = {0, 0, 0.4f};
    BackFadeSet(false, 0);
    BgKindSet(0);
}

void t17_bgact::BgKindSet(int kind) {
    // A kind other than 0 and 1 keeps the present background.
    if (kind != 0 && kind != 1) return;
    GameBgact::BgKindSet(kind);
    show(BACK_NORMAL_OBJ, kind == 0);
    show(BACK_FREE_OBJ, kind == 1);
}

void t17_bgact::BgLightOnOff(bool sw) {
    if (engine::GameObject* o = bg_light_obj.get())
        if (o->active_self() != sw) o->set_active(sw);
}

void t17_bgact::FrameUpdate() {
    BackFadeAct();
    engine::GameObject* c = BG_CENTER_OBJ.get();
    // Waits until the walk has arrived before the goal is swapped. A scene without the centre
    // object still gets its fade above.
    if (!c || !games::shows::walk(*c, BgMove.target_pos, 0.05f)) return;
    // The background drifts back and forth along z for the whole scene.
    BgMove.target_pos.z = BgMove.target_pos.z == 0.4f ? 0 : 0.4f;
}
