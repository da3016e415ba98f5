/*
 * Plays t05's bull fight frame by frame and moves the camera with it. The preview is the driver:
 * its FrameUpdate starts the event show with SetEvent, then calls EventAction on a base spin or
 * FreeSpinEvent on a free spin until that returns true, and at last releases the reels. The event
 * show takes the winning colour and the bull cells from the builder and uses the cells' stat and
 * act flags as its own working state. Its camera presets go to the background, which pauses its
 * drifting centre while the camera travels.
 */
#include "games/t05/t05_shows.h"

#include <algorithm>
#include <string>

#include "framework/pg_buttoncheck.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/common/show_helpers.h"
#include "session/pub_static.h"

namespace {

using games::REEL_COUNT;
using namespace games::shows;

// Any colour other than BLACK gets the red sprite, the same fallback that winner() uses.
const char* mark_sprite(int colour) { return colour == T05COLOR::BLACK ? "mark_black_bull" : "mark_red_bull"; }

// Scene objects are bound by path, so a reference can be empty; the call then does nothing and the
// show goes on.
void set_trigger(const engine::Ref<engine::Animator>& a, const char* name) {
    if (a) a->set_trigger(name);
}
void reset_trigger(const engine::Ref<engine::Animator>& a, const char* name) {
    if (a) a->reset_trigger(name);
}

void enable(const engine::Ref<engine::Animation>& a, bool on) {
    if (a) a->set_enabled(on);
}

}  // namespace

// ---------------------------------------------------------------- event ----

games::GameBuilder& t05_event1::builder() const { return *G_DEF->CBOXF; }
t05_yego* t05_event1::yego() const { return G_DEF->as<t05_yego>().get(); }

void t05_event1::BeginScript() {
    GameEvent::BeginScript();
    using games::shows::bind_grid;
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}", EV_SYMBOL_ANI);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}/ev_symbol_spt", ev_symbol_spt);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}/ev_box_spt", ev_box_spt);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}/ev_mark_spt", ev_mark_spt);
    bind_grid("EV_EFX_0{reel}/ev_symbol{row}_efx_ptc", ev_effect_ptc);
    bind_grid("EV_EFX_0{reel}/ev_smog{row}_efx_ptc", ev_smog_ptc);
    show(ev_symbol_spt, false);
    show(ev_box_spt, false);
    show(ev_mark_spt, false);
    EV_BULL_ANI = comp<engine::Animation>("CENTER_OBJ/EV_BULL_ANI");
    ev_bull_ani[0] = comp<engine::Animator>("CENTER_OBJ/EV_BULL_ANI/ev_bull_red_spt");
    ev_bull_ani[1] = comp<engine::Animator>("CENTER_OBJ/EV_BULL_ANI/ev_bull_black_spt");
    ev_mark_shoot_ptc = comp<engine::ParticleSystem>("EV_SYMBOL_EFX/ev_mark_shoot_ptc");
    ev_bull_hit1_ptc = comp<engine::ParticleSystem>("CENTER_OBJ/EV_BULL_ANI/ev_bull_hit1_ptc");
    ev_last_hit_ptc = comp<engine::ParticleSystem>("EVENT3D/ev_last_hit_ptc");
    MAINFUNC_ANI = comp<engine::Animation>("MainFunc");
    EVENT3D_ANI = comp<engine::Animation>("EVENT3D");
    // bull() looks in ev_bull_ani, so the bulls can be read only after the binding above. Their
    // positions must be taken before a show walks them, because every later fight starts from
    // these.
    if (engine::GameObject* b = bull(T05COLOR::RED)) EventStr.bull_org_pos0 = b->transform().local_position();
    if (engine::GameObject* b = bull(T05COLOR::BLACK)) EventStr.bull_org_pos1 = b->transform().local_position();
    // The shot travels during a fight; its scene position is kept so that the next fight can put
    // it back.
    if (ev_mark_shoot_ptc) EventStr.mark_shoot_org_pos = ev_mark_shoot_ptc->object().transform().local_position();
    show(ev_bull_ani[0], false);
    show(ev_bull_ani[1], false);
    Reset();
}

// Clears the picture but leaves the step alone; restarting the show is SetEvent()'s work. A cell
// is hidden by scaling it to zero, and mark_come() and wild_faces() set the scale back to one
// before they play a clip.
void t05_event1::Reset() {
    EventStr.dly = 0;
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int r = 0; r < kRows; ++r) {
            const size_t a = size_t(i), b = size_t(r);
            show(ev_symbol_spt[a][b], false);
            // The last fight's marks go too, so that no stale mark counts as
            // shown in the next one.
            show(ev_mark_spt[a][b], false);
            enable(EV_SYMBOL_ANI[a][b], false);
            if (EV_SYMBOL_ANI[a][b]) EV_SYMBOL_ANI[a][b]->object().transform().set_local_scale({0, 0, 0});
        }
}

// Must run before the first EventAction() or FreeSpinEvent() of a spin: otherwise the step is
// still END from the last show and no fight is played. Clearing fight_begun lets the opening clip
// start again.
void t05_event1::SetEvent() {
    EventStr.next(EV_SEQ::READY);
    EventStr.fight_begun = false;
    clash_count = 0;
    win_marks = 0;
    lose_marks = 0;
}

engine::GameObject* t05_event1::bull(int colour) const {
    const auto& a = ev_bull_ani[size_t(colour)];
    return a ? &a->object() : nullptr;
}

// Red is shifted toward positive x and black toward negative x by the same distance; y and z stay
// as at home.
engine::Vec3 t05_event1::arena(int colour) const {
    const float dx = colour == T05COLOR::RED ? kArenaShift : -kArenaShift;
    return home(colour) + engine::Vec3{dx, 0, 0};
}

// Yields just RED (0) or BLACK (1), so 1 - winner() is the loser's colour and both values can
// index ev_bull_ani.
int t05_event1::winner() const { return builder().cbox.evsymbol_kind1 == T05COLOR::BLACK ? T05COLOR::BLACK : T05COLOR::RED; }

bool t05_event1::mark_shown(int i, int r) const { return shown(ev_mark_spt[size_t(i)][size_t(r)]); }

void t05_event1::bull_trigger(int colour, const char* trigger) { set_trigger(ev_bull_ani[size_t(colour)], trigger); }

void t05_event1::both_bulls(const char* trigger) {
    bull_trigger(T05COLOR::RED, trigger);
    bull_trigger(T05COLOR::BLACK, trigger);
}

// Without a background in the scene the preset is dropped and the fight goes on.
void t05_event1::cam(int preset) {
    if (auto* bg = G_DEF->as<t05_bgact>().get()) bg->SetCamTargetPos(preset);
}

// The main frame and the 3D event layer have separate clips that must start together. Each show
// calls this with true in its first step and with false near its end, so the two calls have to
// stay paired.
void t05_event1::frame_clips(bool move) {
    clip(MAINFUNC_ANI, move ? "t05_frame_move" : "t05_frame_return");
    clip(EVENT3D_ANI, move ? "t05_frame_ev_move" : "t05_frame_ev_return");
}

// A shown mark whose player is switched off gets the idle clip. One whose player is still on is
// left alone, so that its clip is not cut short or restarted each frame.
void t05_event1::idle_marks() {
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int r = 0; r < kRows; ++r) {
            const auto& a = EV_SYMBOL_ANI[size_t(i)][size_t(r)];
            if (mark_shown(i, r) && a && !a->enabled()) clip(a, "t05_ev_mark_idle");
        }
}

// Prepares the mark's sprite, scale and clip but does not show the mark. In the base show
// fly_shot() shows it when the shot lands; in the free-spin show ready_free() does so at once.
void t05_event1::mark_come(int i, int r, int colour) {
    const size_t a = size_t(i), b = size_t(r);
    if (engine::SpriteRenderer* m = ev_mark_spt[a][b].get()) m->sprite = PB_DEF->GetSpriteAtlas(mark_sprite(colour));
    if (engine::Animation* ani = EV_SYMBOL_ANI[a][b].get()) ani->object().transform().set_local_scale({1, 1, 1});
    clip(EV_SYMBOL_ANI[a][b], "t05_ev_mark_come");
}

void t05_event1::smog_losing_marks(bool by_act) {
    // Base show: the losing marks are the shown marks without act; free-spin
    // show: the cells with act.
    auto& ws = builder().wild_str;
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int r = 0; r < kRows; ++r) {
            // act has opposite meanings in the two shows: clash() sets it on a winning cell,
            // ready_free() sets it on a losing one. A wrong by_act would therefore remove the
            // winner's marks.
            const bool losing = by_act ? ws[i][r].act : mark_shown(i, r) && !ws[i][r].act;
            if (!losing) continue;
            enable(EV_SYMBOL_ANI[size_t(i)][size_t(r)], false);
            show(ev_mark_spt[size_t(i)][size_t(r)], false);
            play(ev_smog_ptc[size_t(i)][size_t(r)]);
        }
}

void t05_event1::wild_faces(bool by_act) {
    // Base show: the bull cells carry act once marked; free-spin show: stat.
    auto& ws = builder().wild_str;
    const engine::SpriteRef face = PB_DEF->SymbolSprite(games::R_0W, winner() + 1);
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int r = 0; r < kRows; ++r) {
            // In the base show stat is no use by now, since clash() cleared it on each cell it
            // marked. The free-spin show leaves stat set on the bull cells and has act on the
            // losing ones.
            if (!(by_act ? ws[i][r].act : ws[i][r].stat)) continue;
            const size_t a = size_t(i), b = size_t(r);
            if (engine::SpriteRenderer* s = ev_symbol_spt[a][b].get()) {
                s->sprite = face;
                s->object().set_active(true);
            }
            if (engine::Animation* ani = EV_SYMBOL_ANI[a][b].get()) ani->object().transform().set_local_scale({1, 1, 1});
            clip(EV_SYMBOL_ANI[a][b], "t05_ev_symbol_come1");
            play(ev_effect_ptc[a][b]);
        }
}

bool t05_event1::EventAction() {
    // Only an overlay the builder drew is fought over; anything else has
    // nothing to show (and must not hold the reels).
    if (builder().cbox.event1kind != kT05BullOverlay) return true;
    // Counting before the switch makes the first call of a step see d == 1, which the one-time
    // setup branches need. Call this once per frame: a second call would make every wait half as
    // long.
    const int d = ++EventStr.dly;
    switch (EventStr.seq) {
    case EV_SEQ::READY: return ready_base(d);
    case EV_SEQ::START: return start_base(d);
    case EV_SEQ::ACT: return act_base(d);
    default:
        // Holds the result for 60 frames, then sends the frame back. A fight that was drawn
        // reports its end only here.
        if (d < 60) return false;
        frame_clips(false);
        return true;
    }
}

bool t05_event1::ready_base(int d) {
    auto& ws = builder().wild_str;
    if (d == 1) {
        EventStr.win_bull_su = 0;
        for (auto& reel : ws)
            for (int r = 0; r < kRows; ++r) {
                // From here on, stat means a bull cell still to be marked and act a bull cell
                // already marked; clash() moves a cell from the first state to the second.
                reel[r].act = false;
                if (reel[r].stat) ++EventStr.win_bull_su;
            }
        // The bound keeps at least one cell free of both colours. With 9 bull cells, 6 of the 15
        // are left and 3 to 5 losing marks may come; with 3 bull cells it is 3 to 11.
        EventStr.lose_bull_su = from_to(3, 14 - EventStr.win_bull_su);
        for (int c : {T05COLOR::RED, T05COLOR::BLACK})
            if (engine::GameObject* b = bull(c)) {
                b->transform().set_local_position(home(c));
                b->set_active(true);
            }
        cam(1);
        if (ev_mark_shoot_ptc) ev_mark_shoot_ptc->object().transform().set_local_position(EventStr.mark_shoot_org_pos);
        frame_clips(true);
        // An index of -1 means that no shot is on its way; fly_shot() does nothing until clash()
        // picks a cell.
        EventStr.idx_i = EventStr.idx_j = -1;
    }
    if (d == 60) both_bulls("bull_run_t");
    if (d >= 120) {
        bool there = true;
        // walk() stands first in the condition so that it runs for both bulls in every frame. With
        // the operands swapped, the second bull would wait until the first had arrived.
        for (int c : {T05COLOR::RED, T05COLOR::BLACK})
            if (engine::GameObject* b = bull(c)) there = walk(*b, arena(c), 12.0f) && there;
        if (there) {
            both_bulls("bull_ready_t");
            EventStr.next(EV_SEQ::START);
        }
    }
    return false;
}

bool t05_event1::start_base(int d) {
    // The counter passes 60 again after each clash, so the flag is what keeps the opening clip,
    // camera move and shot launch from repeating.
    if (d == 60 && !EventStr.fight_begun) {
        EventStr.fight_begun = true;
        if (EV_BULL_ANI) {
            EV_BULL_ANI->set_enabled(true);
            EV_BULL_ANI->set_speed("t05_bull_fight", 1.0f);
        }
        clip(EV_BULL_ANI, "t05_bull_fight");
        both_bulls("bull_run_t");
        cam(2);
        if (ev_mark_shoot_ptc) {
            ev_mark_shoot_ptc->object().transform().set_local_position(EventStr.mark_shoot_org_pos);
            ev_mark_shoot_ptc->play();
        }
    }
    idle_marks();
    // The first clash waits for the opening clip; the counter restarts at
    // each clash, so the next follow every 61 frames.
    const bool fighting = EV_BULL_ANI && EV_BULL_ANI->is_playing("t05_bull_fight");
    // kClipWaitLimit forces the clash even if the opening clip still counts as playing, so a clip
    // that never ends cannot hold the reels for good.
    if (EventStr.fight_begun && d >= 61 && (!fighting || d >= kClipWaitLimit)) {
        clash();
        EventStr.dly = 0;
        if (EventStr.seq != EV_SEQ::START) return false;
    }
    fly_shot();
    return false;
}

// Each clash marks one cell, for the winner or the loser, until no bull cell is left unmarked; one
// more clash then ends the step. With 4 bull cells and 2 losing marks drawn in between, that makes
// 7 clashes.
void t05_event1::clash() {
    P_def& fw = *PB_DEF;
    auto& ws = builder().wild_str;
    ++clash_count;
    fw.PB_SNDF->Play(T05SND::EV_HIT_SND);
    fw.PB_CAM->ShakeCameraSetAll(true, 0.1f, 15);
    fw.PB_CAM->ShakeCameraSet(2, true, 0.5f, 15);
    play(ev_bull_hit1_ptc);

    bool unmarked = false;
    for (auto& reel : ws)
        for (int r = 0; r < kRows; ++r) unmarked = unmarked || reel[r].stat;
    // This is the closing clash: it has the hit, the shake and the count of the others but marks
    // nothing. Without this exit the draw below might find no usable cell and loop forever.
    if (!unmarked) {
        fw.PB_SNDF->Play(T05SND::EV_START2_SND);
        EventStr.next(EV_SEQ::ACT);
        return;
    }
    cam(3);
    // An unmarked bull cell is always usable, so the draw ends.
    const int win = winner();
    int clash_winner = win;
    for (;;) {
        const int i = from_to(0, REEL_COUNT - 1);
        const int r = from_to(0, kRows - 1);
        WILD_STR& cell = ws[i][r];
        if (cell.stat) {
            // Clearing stat keeps the cell from being drawn again and brings the closing clash
            // nearer; act records it for the smog and the wild faces.
            cell.stat = false;
            cell.act = true;
            mark_come(i, r, cell.reelkind == T05COLOR::BLACK ? T05COLOR::BLACK : T05COLOR::RED);
            ++win_marks;
        } else if (cell.reelkind < 0 && !mark_shown(i, r) && EventStr.lose_bull_su > 0 &&
                   !(i == EventStr.idx_i && r == EventStr.idx_j)) {
            // A losing mark needs a cell outside the overlay that has no mark and is not the
            // target still held in idx_i and idx_j, whose mark is not shown yet. The count is an
            // upper limit: the fight ends once the bull cells are used up, even if losing marks
            // are left.
            --EventStr.lose_bull_su;
            clash_winner = 1 - win;
            mark_come(i, r, clash_winner);
            ++lose_marks;
        } else {
            continue;
        }
        EventStr.idx_i = i;
        EventStr.idx_j = r;
        break;
    }
    if (EV_BULL_ANI) EV_BULL_ANI->set_enabled(true);
    clip(EV_BULL_ANI, clash_winner == T05COLOR::BLACK ? "t05_bull_clash_win_black" : "t05_bull_clash_win_red");
    bull_trigger(clash_winner, "bull_ready_t");
    bull_trigger(1 - clash_winner, "bull_back_t");
    engine::Vec3 cell_pos{};
    if (const engine::Animation* a = EV_SYMBOL_ANI[size_t(EventStr.idx_i)][size_t(EventStr.idx_j)].get())
        cell_pos = a->object().transform().local_position();
    // The reel gives x directly: reel 0 lies at -2.01, reel 2 at 0 and reel 4 at 2.01. The row
    // comes from the cell's own y.
    EventStr.target_pos = {1.005f * float(EventStr.idx_i) - 2.01f, cell_pos.y, cell_pos.z};
}

void t05_event1::fly_shot() {
    if (EventStr.idx_i < 0 || EventStr.idx_j < 0) return;
    // The rest runs once, in the frame the shot arrives. Without a shot object the mark appears at
    // once, so the fight does not depend on that effect.
    if (ev_mark_shoot_ptc && !walk(ev_mark_shoot_ptc->object(), EventStr.target_pos, 20.0f)) return;
    const size_t a = size_t(EventStr.idx_i), b = size_t(EventStr.idx_j);
    PB_DEF->PB_SNDF->Play(T05SND::EV_MARK_WIN_SND);
    play(ev_effect_ptc[a][b]);
    // From this moment mark_shown() is true for the cell, which bars it from a second losing mark
    // and lets the smog find it.
    show(ev_mark_spt[a][b], true);
    EventStr.idx_i = EventStr.idx_j = -1;
    if (ev_mark_shoot_ptc) ev_mark_shoot_ptc->stop();
}

bool t05_event1::act_base(int d) {
    P_def& fw = *PB_DEF;
    const int win = winner();
    if (d == 1) {
        if (EV_BULL_ANI) EV_BULL_ANI->set_enabled(true);
        play(ev_bull_hit1_ptc);
        play(ev_bull_hit1_ptc);
        if (ev_mark_shoot_ptc) ev_mark_shoot_ptc->stop();
        // Drops a target that is still set, so the next show does not take it for a shot on its
        // way.
        EventStr.idx_i = EventStr.idx_j = -1;
        bull_trigger(win, "bull_ready_t");
        clip(EV_BULL_ANI, win == T05COLOR::BLACK ? "t05_bull_black_win" : "t05_bull_red_win");
        bull_trigger(1 - win, "bull_back_t");
    }
    if (d == 60) {
        fw.PB_SNDF->Play(T05SND::EV_MARK_SMOG_SND);
        smog_losing_marks(false);
    }
    if (d == 180) {
        fw.PB_SNDF->Play(T05SND::EV_MARK_WIN_SND);
        fw.PB_SNDF->Play(T05SND::EV_START2_SND);
        cam(3);
        shake_all(0.1f, 15);
        wild_faces(true);
    }
    if (d == 240) {
        cam(0);
        bull_trigger(win, "bull_run_t");
    }
    if (d >= 240) {
        // The winner chases the loser off, toward the loser's home.
        engine::GameObject* b = bull(win);
        // A missing winner counts as arrived, so the step still ends. Both bulls are hidden
        // together, and the END step then does its wait without them.
        if (!b || walk(*b, home(1 - win), 15.0f)) {
            show(ev_bull_ani[0], false);
            show(ev_bull_ani[1], false);
            EventStr.next(EV_SEQ::END);
        }
    }
    return false;
}

// The free-spin show uses the same steps as the base show but sets all marks first and has a
// single clash. END returns true without a wait, because act_free() has already sent the frame
// back and the preview adds its own pause.
bool t05_event1::FreeSpinEvent() {
    const int d = ++EventStr.dly;
    switch (EventStr.seq) {
    case EV_SEQ::READY: return ready_free(d);
    case EV_SEQ::START: return start_free(d);
    case EV_SEQ::ACT: return act_free(d);
    default: return true;
    }
}

bool t05_event1::ready_free(int d) {
    P_def& fw = *PB_DEF;
    auto& ws = builder().wild_str;
    if (d == 1) {
        EventStr.idx_i = EventStr.idx_j = 0;
        EventStr.win_bull_su = 0;
        for (int i = 0; i < REEL_COUNT; ++i)
            for (int r = 0; r < kRows; ++r) {
                show(ev_mark_spt[size_t(i)][size_t(r)], false);
                ws[i][r].act = false;
                if (ws[i][r].stat) ++EventStr.win_bull_su;
            }
        // From 3 up to but excluding the bound; a bound of 3 or 4 leaves 3
        // (the draw is never asked for an empty range).
        const int bound = std::min(EventStr.win_bull_su, 15 - EventStr.win_bull_su);
        // The losing side seldom matches the winner and never exceeds it: 7 bull cells give a
        // bound of 7 and 3 to 6 losers, 9 give a bound of 6 and 3 to 5 losers, and 3 give exactly
        // 3.
        EventStr.lose_bull_su = bound <= 4 ? 3 : engine::Random::Range(3, bound);
        // 15 - win_bull_su cells are free, at least 6, so the draw ends.
        for (int n = EventStr.lose_bull_su; n > 0;) {
            WILD_STR& cell = ws[from_to(0, REEL_COUNT - 1)][from_to(0, kRows - 1)];
            if (cell.stat || cell.act) continue;
            cell.act = true;
            --n;
        }
        EventStr.free_bull_total_su = EventStr.win_bull_su + EventStr.lose_bull_su;
        frame_clips(true);
    }
    if (EventStr.free_bull_total_su > 0) {
        // One mark comes every 29 frames, at 30, 59, 88 and so on. With 8 marks the last falls on
        // frame 233, and the step ends 89 frames later, at 322.
        if (d >= 30 && (d - 30) % 29 == 0) {
            shake_all(0.1f, 15);
            fw.PB_SNDF->Play(T05SND::EV_MARK_WIN_SND);
            // Row by row from the scan position: reels 0-4 of row 0, then
            // row 1, then row 2, wrapping.
            for (int k = 0; k < REEL_COUNT * kRows; ++k) {
                const int i = EventStr.idx_i, r = EventStr.idx_j;
                // The position moves on before the cell is tested, so the next mark starts from
                // the following cell and none is marked twice. After reel 4 of row 0 comes reel 0
                // of row 1.
                EventStr.idx_i = (i + 1) % REEL_COUNT;
                if (EventStr.idx_i == 0) EventStr.idx_j = (r + 1) % kRows;
                const WILD_STR& cell = ws[i][r];
                if (!cell.stat && !cell.act) continue;
                // A bull cell carries its own colour in reelkind; a losing cell lies outside the
                // overlay, so its colour is derived from the winner.
                const int colour = cell.stat ? cell.reelkind : 1 - winner();
                mark_come(i, r, colour == T05COLOR::BLACK ? T05COLOR::BLACK : T05COLOR::RED);
                // Our clips carry no sprite switches: the mark is shown here.
                show(ev_mark_spt[size_t(i)][size_t(r)], true);
                play(ev_effect_ptc[size_t(i)][size_t(r)]);
                if (cell.stat) ++win_marks;
                else ++lose_marks;
                break;
            }
            if (--EventStr.free_bull_total_su == 0) EventStr.last_mark_dly = d;
        }
        return false;
    }
    if (d >= EventStr.last_mark_dly + 89) {
        idle_marks();
        EventStr.next(EV_SEQ::START);
    }
    return false;
}

bool t05_event1::start_free(int d) {
    P_def& fw = *PB_DEF;
    if (d == 30) {
        if (EV_BULL_ANI) {
            EV_BULL_ANI->set_enabled(true);
            // The clip runs at half speed for this one clash; the speed goes back to 1 when the
            // clash comes.
            EV_BULL_ANI->set_speed("t05_bull_fight", 0.5f);
        }
        fw.PB_SNDF->Play(T05SND::EV_LAST_HIT_SND);
        play(ev_last_hit_ptc);
        clip(EV_BULL_ANI, "t05_bull_fight");
        for (const auto& a : ev_bull_ani) {
            // Clears a bull_ready_t that may still be pending from the spin before, so that it
            // cannot pull the bull out of its run.
            reset_trigger(a, "bull_ready_t");
            set_trigger(a, "bull_run_t");
        }
        cam(2);
    }
    const bool fighting = EV_BULL_ANI && EV_BULL_ANI->is_playing("t05_bull_fight");
    // The clash needs at least 61 frames, so that the clip started at frame 30 has had time to
    // begin. After that it waits for the clip's end, but no longer than kClipWaitLimit.
    if (d < 61 || (fighting && d < kClipWaitLimit)) return false;
    // The single clash.
    const int win = winner();
    if (EV_BULL_ANI) EV_BULL_ANI->set_speed("t05_bull_fight", 1.0f);
    fw.PB_SNDF->Play(T05SND::EV_HIT_SND);
    shake_all(0.2f, 15);
    play(ev_bull_hit1_ptc);
    play(ev_bull_hit1_ptc);
    cam(3);
    clip(EV_BULL_ANI, win == T05COLOR::BLACK ? "t05_bull_clash_win_black" : "t05_bull_clash_win_red");
    for (const auto& a : ev_bull_ani) reset_trigger(a, "bull_run_t");
    bull_trigger(win, "bull_ready_t");
    bull_trigger(1 - win, "bull_back_t");
    ++clash_count;
    EventStr.next(EV_SEQ::ACT);
    return false;
}

bool t05_event1::act_free(int d) {
    P_def& fw = *PB_DEF;
    if (d == 30) {
        fw.PB_SNDF->Play(T05SND::EV_MARK_SMOG_SND);
        smog_losing_marks(true);
    }
    // Runs once despite the >=, since it changes the step itself.
    if (d >= 90) {
        fw.PB_SNDF->Play(T05SND::EV_START_SND);
        fw.PB_SNDF->Play(T05SND::EV_START2_SND);
        cam(3);
        shake_all(0.1f, 15);
        wild_faces(false);
        frame_clips(false);
        // The clash sent the loser back; this returns it to the ready pose, in which the winner
        // already stands, for the next free spin.
        bull_trigger(1 - winner(), "bull_ready_t");
        EventStr.next(EV_SEQ::END);
    }
    return false;
}

// Swaps the two pairs of bulls at the start and end of the free spins: the event's pair stands in
// the arena while the preview's pair is hidden, and the other way round afterwards.
void t05_event1::FreeSpinEventStartSet(bool sw) {
    for (int c : {T05COLOR::RED, T05COLOR::BLACK})
        if (engine::GameObject* b = bull(c)) {
            if (sw) b->transform().set_local_position(arena(c));
            b->set_active(sw);
        }
    if (t05_yego* y = yego()) y->YegoBullEnable(!sw);
    cam(sw ? 1 : 0);
}

// Stops the cells' players and scales the cells to zero; the step, the counters and the marks' own
// state stay as they are.
void t05_event1::EventObjectStatusOff() {
    for (auto& reel : EV_SYMBOL_ANI)
        for (auto& a : reel)
            if (a) {
                a->set_enabled(false);
                a->object().transform().set_local_scale({0, 0, 0});
            }
}

// ---------------------------------------------------------------- preview --

t05_event1* t05_yego::event() const { return G_DEF->as<t05_event1>().get(); }

void t05_yego::BeginScript() {
    GamePreview::BeginScript();
    const char* names[2] = {"YEGO_BULL_OBJ/yego_bull_red_spt", "YEGO_BULL_OBJ/yego_bull_black_spt"};
    for (size_t k = 0; k < 2; ++k) {
        yego_bull_ani[k] = comp<engine::Animator>(names[k]);
        yego_bull_spt[k] = comp<engine::SpriteRenderer>(names[k]);
        yego_bull_ptc[k] = comp<engine::ParticleSystem>(std::string(names[k]) + "/yego_bull_ptc");
        // Read once, before a preview moves the bulls; base_step() runs them out and later brings
        // them back to exactly these places.
        if (yego_bull_spt[k]) YegoStr.bull_org_pos[k] = yego_bull_spt[k]->object().transform().local_position();
    }
    tint_bulls(0.2f);
    YegoStr.act_sw = false;
}

// Sets act_sw, without which FrameUpdate() does nothing, and puts the window's brightness back to
// full so that the fade starts from 1.
void t05_yego::StartSet() {
    YegoStr.next(YEGO_SEQ::READY);
    YegoStr.act_sw = true;
    YegoStr.symbol_color = 1;
}

void t05_yego::YegoBullEnable(bool sw) {
    for (const auto& s : yego_bull_spt) show(s, sw);
}

// The common exit of both previews. act_sw goes off first, so no further step runs once the reels
// are released.
void t05_yego::finish(int per_reel) {
    YegoStr.next(YEGO_SEQ::END);
    YegoStr.act_sw = false;
    ReleaseReels(per_reel);
}

void t05_yego::tint_window(float c) {
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int j = 0; j < G_DEF->view_symbolsu[size_t(i)]; ++j) sym.SetSymbolColor(i, j, {c, c, c, 1});
}

void t05_yego::tint_bulls(float c) {
    for (const auto& s : yego_bull_spt)
        if (s) s->color = {c, c, c, 1};
}

// Moves both bulls one frame on and returns true once neither has any way left to go.
bool t05_yego::bulls_move(bool to_home, bool hide_on_arrival) {
    bool done = true;
    for (size_t k = 0; k < 2; ++k) {
        engine::SpriteRenderer* s = yego_bull_spt[k].get();
        // A missing or hidden bull counts as arrived. This lets the faster one vanish while the
        // other still runs, but it also means the bulls must be made visible before they are asked
        // to come home.
        if (!s || !s->object().active_self()) continue;
        const engine::Vec3 h = YegoStr.bull_org_pos[k];
        // Red runs to x = 5 and black to x = -5, each at its home height and depth.
        const engine::Vec3 to = to_home ? h : engine::Vec3{k == 0 ? 5.0f : -5.0f, h.y, h.z};
        if (walk(s->object(), to, 5.0f)) {
            if (hide_on_arrival) s->object().set_active(false);
        } else {
            done = false;
        }
    }
    return done;
}

void t05_yego::FrameUpdate() {
    if (!YegoStr.act_sw) return;
    const int d = ++YegoStr.dly;
    if (pub_static::playstr.freespinsw)
        free_step(d);
    else
        base_step(d);
}

void t05_yego::free_step(int d) {
    t05_event1* ev = event();
    switch (YegoStr.seq) {
    case YEGO_SEQ::READY:
        // The reset comes at frame 1 and the show's own counting begins at frame 30, so the show
        // must not be stepped before then.
        if (d == 1 && ev) ev->SetEvent();
        if (d >= 30 && (!ev || ev->FreeSpinEvent())) YegoStr.next(YEGO_SEQ::EXTRA_WIN);
        return;
    case YEGO_SEQ::EXTRA_WIN:
        if (d >= 60) finish(1);
        return;
    default:
        // A step this preview does not have gives the reels back.
        finish(1);
        return;
    }
}

void t05_yego::base_step(int d) {
    P_def& fw = *PB_DEF;
    t05_event1* ev = event();
    switch (YegoStr.seq) {
    case YEGO_SEQ::READY:
        // The window darkens from 1 to 0.3 in steps of 0.05, about 14 frames, and is therefore
        // done before the step ends at frame 30.
        if (YegoStr.symbol_color > 0.3f) {
            YegoStr.symbol_color = std::max(0.3f, YegoStr.symbol_color - 0.05f);
            tint_window(YegoStr.symbol_color);
        }
        if (d >= 30) {
            fw.PB_SNDF->Play(T05SND::EV_START_SND);
            fw.PB_SNDF->Play(T05SND::EV_START2_SND);
            fw.PB_CAM->ShakeCameraSet(0, true, 0.1f, 30);
            fw.PB_CAM->ShakeCameraSet(1, true, 0.2f, 30);
            fw.PB_CAM->ShakeCameraSet(2, true, 0.5f, 30);
            for (const auto& p : yego_bull_ptc) play(p);
            tint_bulls(1.0f);
            YegoStr.next(YEGO_SEQ::START);
        }
        return;
    case YEGO_SEQ::START:
        if (d == 60) {
            fw.PB_SNDF->Play(T05SND::EV_START_BGM);
            for (const auto& a : yego_bull_ani) set_trigger(a, "t05_bull_run_t");
        }
        if (d >= 60 && bulls_move(false, true)) {
            // Both are gone: they wait hidden just off their homes to come back.
            for (size_t k = 0; k < 2; ++k)
                if (engine::SpriteRenderer* s = yego_bull_spt[k].get())
                    s->object().transform().set_local_position(YegoStr.bull_org_pos[k] +
                                                               engine::Vec3{k == 0 ? -2.0f : 2.0f, 0, 0});
            // The event show is reset here, one step before EVENT_START first calls EventAction().
            if (ev) ev->SetEvent();
            fw.PB_SNDF->Stop(T05SND::EV_START_BGM);
            fw.PB_SNDF->Play(T05SND::FREESPIN_BGM);
            YegoStr.next(YEGO_SEQ::EVENT_START);
        }
        return;
    case YEGO_SEQ::EVENT_START:
        if (!ev || ev->EventAction()) YegoStr.next(YEGO_SEQ::ACT_END);
        return;
    case YEGO_SEQ::ACT_END:
        // Showing the bulls has to come before bulls_move() in the same frame: while they are
        // hidden it would report them home at once.
        if (d == 30) YegoBullEnable(true);
        if (d >= 30 && bulls_move(true, false)) {
            tint_bulls(0.3f);
            YegoStr.next(YEGO_SEQ::EXTRA_WIN);
        }
        return;
    case YEGO_SEQ::EXTRA_WIN:
        if (d >= 60) YegoStr.next(YEGO_SEQ::FINISH);
        return;
    case YEGO_SEQ::FINISH:
        if (d == 1) fw.PB_SNDF->Stop(T05SND::FREESPIN_BGM);
        // The window brightens in about 14 frames and is back at full before the reels are
        // released at frame 30.
        if (YegoStr.symbol_color < 1.0f) {
            YegoStr.symbol_color = std::min(1.0f, YegoStr.symbol_color + 0.05f);
            tint_window(YegoStr.symbol_color);
        }
        if (d >= 30) finish(4);
        return;
    default:
        finish(4);
        return;
    }
}

// ---------------------------------------------------------------- background

void t05_bgact::BeginScript() {
    GameBgact::BeginScript();
    BG_CENTER_OBJ = engine::find("CENTER_OBJ");
    BG_CAM_OBJ = engine::find("BG_CAMERA_OBJ/BGCamera");
    fadewhite_spt = comp<engine::SpriteRenderer>("BG_CAMERA_OBJ/BGCamera/fadewhite_bg_spt");
    bg_normal_spt = engine::find("BACKGROUND/normal_bg_spt");
    bg_free_spt = engine::find("BACKGROUND/free_bg_spt");
    if (engine::Scene* scene = engine::scenes().current()) scene->fog.enabled = false;
    // A negative dir means that no camera move is under way, so the camera keeps its scene
    // position until the first preset.
    BgMove.dir = -1;
    BgMove.move_speed = 1;
    BgKindSet(0);
    BgMove.target_pos = {0, 2, 50};
    BackFadeSet(false, 0);
    BgMove.bg_move_dir = 1;
}

void t05_bgact::BgKindSet(int kind) {
    GameBgact::BgKindSet(kind);
    show(bg_normal_spt, kind == 0);
    show(bg_free_spt, kind != 0);
}

void t05_bgact::SetCamTargetPos(int type) {
    struct Preset {
        engine::Vec3 target;
        float speed;
    };
    static constexpr Preset kPresets[4] = {
        {{0, 0, -13.1f}, 12}, {{0, -1.5f, -8}, 12}, {{0, -1.5f, -5}, 3}, {{0, -1.5f, -10}, 3}};
    // The preset number is kept as the kind of motion too: FrameUpdate() moves 0 and 1 at constant
    // speed and eases 2 and 3. Numbers outside 0 to 3 leave the target and speed unchanged.
    BgMove.dir = type;
    if (type < 0 || type > 3) return;
    BgMove.target_pos = kPresets[type].target;
    BgMove.move_speed = kPresets[type].speed;
}

void t05_bgact::FrameUpdate() {
    BackFadeAct();
    if (BgMove.dir >= 0) {
        if (!BG_CAM_OBJ) return;
        engine::Transform& t = BG_CAM_OBJ->transform();
        const engine::Vec3 p = t.local_position();
        if (arrived(p, BgMove.target_pos)) {
            BgMove.dir = -1;
        } else if (BgMove.dir <= 1) {
            t.set_local_position(engine::move_towards(p, BgMove.target_pos, BgMove.move_speed * dt()));
        } else if (BgMove.dir <= 3) {
            // Each frame covers a share of the distance left: at 60 frames a second and speed 3
            // that is 5 percent. The clamp keeps a long frame from carrying the camera past its
            // target.
            const float f = std::clamp(dt() * BgMove.move_speed, 0.0f, 1.0f);
            const engine::Vec3 q = p + (BgMove.target_pos - p) * f;
            // An eased step too small to move the camera any more lands it.
            t.set_local_position(q == p ? BgMove.target_pos : q);
        } else {
            // A preset without a motion ends at once.
            BgMove.dir = -1;
        }
        return;
    }
    // The centre drifts only on spins without a preview, so it stands still during a fight and in
    // free spins.
    if (G_DEF->CBOXF->cbox.yegonum != 0 || !BG_CENTER_OBJ) return;
    const engine::Vec3 to{BgMove.bg_move_dir == 1 ? -4.8f : 4.8f, 0, 0};
    // On reaching one end, at x = -4.8 or 4.8, the direction flips between 1 and 0 and the centre
    // drifts back.
    if (walk(*BG_CENTER_OBJ, to, 0.2f)) BgMove.bg_move_dir = 1 - BgMove.bg_move_dir;
}
