/*
 * Runs t02's preview, the event it leads into and the moving background, one step per frame.
 * t02_yego::Action drives: in the base game it plays its run-up, branches on cbox.event1kind to a
 * miss or a success, and on success polls EventAction until that returns true; a free spin polls
 * FreeEventAction instead. SetEvent has to run before either poll, since it rewinds the event's
 * step and reel index. The picked cells come from the builder's wild_str, and the base-game shows
 * clear marks there as they go. release() ends the run.
 */
#include "games/t02/t02_shows.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "engine/random.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "games/common/show_helpers.h"
#include "session/pub_static.h"

namespace {

using games::REEL_COUNT;
using games::shows::arrived;
using games::shows::comp;
using games::shows::dt;
using games::shows::show;

// The factor of the remaining distance that an easing move covers per frame.
float ease() { return std::clamp(dt() * 5.0f, 0.0f, 1.0f); }

// Needs a bound clip. Callers ask from the frame after play(), never on the same one.
bool ended(const engine::Ref<engine::Animation>& a) { return !a->is_playing(); }

PUB_Sound& snd(P_def& fw) { return *fw.PB_SNDF; }

}  // namespace

// ---------------------------------------------------------------- event ----

games::GameBuilder& t02_event1::builder() const { return *G_DEF->CBOXF; }
t02_yego* t02_event1::yego() const { return G_DEF->as<t02_yego>().get(); }

// Binds the scene objects and calls Reset() last, because Reset() walks the grids and the wolf
// object bound before it.
void t02_event1::BeginScript() {
    GameEvent::BeginScript();
    ev_big_wild_ptc = comp<engine::ParticleSystem>("EV_BIG_WILD/ev_big_wild_ptc");
    ev_kind3_ptc = comp<engine::ParticleSystem>("EV_SYMBOL_EFX/ev_kind3_ptc");
    using games::shows::bind_grid;
    bind_grid("EV_BIG_ANI{reel}", EV_BIG_WILD_ANI);
    for (auto& big : EV_BIG_WILD_ANI)
        if (engine::Animation* a = big.get()) {
            // Component and object are both switched off, so a show has to call show() and
            // set_enabled(true) before it plays one of these.
            a->set_enabled(false);
            a->object().set_active(false);
        }
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}", EV_SYMBOL_ANI);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}/ev_symbol_spt", ev_symbol_spt);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}/ev_box_spt", ev_box_spt);
    bind_grid("EV_EFX_0{reel}/ev_symbol{row}_efx_ptc", ev_effect_ptc);
    bind_grid("EV_EFX_0{reel}/ev_boom{row}_efx_ptc", ev_boom_ptc);
    EV_RABBIT_ANI = comp<engine::Animation>("EV_OBJECT/EV_RABBIT_ANI");
    EV_RAT_ANI = comp<engine::Animation>("EV_OBJECT/EV_RAT_ANI");
    for (auto* a : {&EV_RABBIT_ANI, &EV_RAT_ANI})
        if (engine::Animation* p = a->get()) {
            p->set_enabled(false);
            p->object().set_active(false);
        }
    ev_wolf_obj = engine::find("EV_OBJECT/EV_WOLF/ev_wolf_spt");
    // Saved before anything moves the wolf: Event03 ends with it at x -5 and starts the next run
    // from here.
    EventStr.wolf_org_pos = ev_wolf_obj->transform().local_position();
    ev_free_wolf_ani = comp<engine::Animator>("EV_OBJECT/EV_WOLF/ev_free_wolf_ani");
    show(ev_free_wolf_ani, false);
    Reset();
}

// Hides the overlays by scaling them to zero rather than deactivating them; overlay_on() undoes
// exactly that. The step and the reel index stay as they are until SetEvent(), and free_dir is
// left alone so that the walking direction carries over between free spins.
void t02_event1::Reset() {
    EventStr.dly = 0;
    for (int i = 0; i < REEL_COUNT; ++i) {
        for (int r = 0; r < kRows; ++r) {
            if (engine::Animation* a = EV_SYMBOL_ANI[size_t(i)][size_t(r)].get()) {
                a->set_enabled(false);
                a->object().transform().set_local_scale({0, 0, 0});
            }
            show(ev_symbol_spt[size_t(i)][size_t(r)], false);
        }
        show(EV_BIG_WILD_ANI[size_t(i)], false);
    }
    ev_wolf_obj->set_active(false);
}

// Rewinds the event for a new run. In a free spin it also picks the end the wolf starts from:
// free_dir 0 begins at the last reel and walks left, 1 begins at reel 0 and walks right.
void t02_event1::SetEvent() {
    EventStr.next(0);
    EventStr.idx_i = 0;
    if (!pub_static::playstr.freespinsw) return;
    EventStr.idx_i = EventStr.free_dir == 0 ? REEL_COUNT - 1 : 0;
    if (engine::Animator* w = ev_free_wolf_ani.get()) {
        engine::Transform& t = w->object().transform();
        engine::Vec3 s = t.local_scale();
        // A negative x scale mirrors the wolf for the walk to the left.
        s.x = EventStr.free_dir == 0 ? -1.0f : 1.0f;
        t.set_local_scale(s);
        w->object().set_active(true);
    }
}

// Makes one cell's overlay visible and starts a clip on it; a cell without a bound overlay is
// skipped.
void t02_event1::overlay_on(int i, int r, const char* clip) {
    if (engine::Animation* a = EV_SYMBOL_ANI[size_t(i)][size_t(r)].get()) {
        a->set_enabled(true);
        a->object().transform().set_local_scale({1, 1, 1});
        a->play(clip);
    }
}

// Kinds above 13 and cells outside the window leave the sprite as it was.
void t02_event1::SetSymbolKind(int i, int j, int kind, int frame) {
    if (kind > 13 || i < 0 || i >= REEL_COUNT || j < 0 || j >= kRows) return;
    if (engine::SpriteRenderer* s = ev_symbol_spt[size_t(i)][size_t(j)].get())
        s->sprite = PB_DEF->SymbolSprite(kind, frame);
}

// Called once per frame until it returns true. The kind is read anew on each call, so event1kind
// must not change while a show runs.
bool t02_event1::EventAction() {
    switch (builder().cbox.event1kind) {
    case T02EVENT::WILD_CELLS:
        return Event01();
    case T02EVENT::WILD_REELS:
        return Event02();
    case T02EVENT::SYMBOL_CELLS:
        return Event03();
    default:
        // No show for this kind: nothing holds the preview.
        return true;
    }
}

// The rat turns the picked cells wild one after another.
bool t02_event1::Event01() {
    P_def& fw = *PB_DEF;
    auto& ws = builder().wild_str;
    // Counted before the step looks at it, so a step's first frame is 1 and a one-time action is
    // written as an equality test.
    const int d = ++EventStr.dly;
    switch (EventStr.seq) {
    case EV_SEQ::READY:
        if (d == 1) {
            for (int i = 0; i < REEL_COUNT; ++i)
                for (int r = 0; r < kRows; ++r) {
                    // Only act is cleared; stat stays set and serves as the list of cells the rat
                    // still has to visit.
                    ws[i][r].act = false;
                    // The sprite is a child of the overlay, so it stays out of sight until
                    // overlay_on() scales its cell up from zero.
                    show(ev_symbol_spt[size_t(i)][size_t(r)], true);
                }
            show(EV_RAT_ANI, true);
            EV_RAT_ANI->set_enabled(true);
            EV_RAT_ANI->play("t02_ev_rat_come");
            snd(fw).Play(T02SND::EV_JUMP_SND);
        }
        // Tied to the frame count, not to the clip: if the rat's clip ended before frame 40, the
        // step would change and this cue would be skipped.
        if (d == 40) {
            yego()->MainFuncAni("t02_ev_frame_ud");
            snd(fw).Play(T02SND::REEL_STOP_SND);
            shake(2, 0.1f, 15);
        }
        if (d > 1 && ended(EV_RAT_ANI)) EventStr.next(EV_SEQ::START);
        return false;
    case EV_SEQ::START: {
        bool left = false;
        for (int i = 0; i < REEL_COUNT; ++i)
            for (int r = 0; r < kRows; ++r) left = left || ws[i][r].stat;
        // Besides ending the show, this guarantees that the random search below finds a cell. With
        // three picked cells START is entered four times: three jumps, then this exit.
        if (!left) {
            EventStr.next(EV_SEQ::END);
            return false;
        }
        if (d == 30) {
            EV_RAT_ANI->play("t02_ev_rat_jump");
            snd(fw).Play(T02SND::EV_JUMP_SND);
        }
        if (d == 60) {
            yego()->MainFuncAni("t02_ev_frame_ud");
            shake(2, 0.2f, 15);
            int i = 0, r = 0;
            // Draws cells until one is still marked. The draw settles just the order, as the cells
            // were picked by the builder; with one mark left among 15 cells it takes 15 tries on
            // average.
            do {
                i = engine::Random::Range(0, REEL_COUNT);
                r = engine::Random::Range(0, kRows);
            } while (!ws[i][r].stat);
            EventStr.idx_i = i;
            EventStr.idx_j = r;
            // Cleared on the builder's own cell, so the next START neither counts nor draws it
            // again; idx_i and idx_j carry it into ACT.
            ws[i][r].stat = false;
            EventStr.next(EV_SEQ::ACT);
        }
        return false;
    }
    case EV_SEQ::ACT: {
        const int i = EventStr.idx_i, r = EventStr.idx_j;
        if (d == 1) {
            snd(fw).Play(T02SND::EV_RAT_WILD_SND);
            shake(2, 0.2f, 15);
            overlay_on(i, r, "t02_ev_symbol_rat");
            ev_effect_ptc[size_t(i)][size_t(r)]->play();
            // The sprite follows the kind stored in the builder's cell, so the overlay agrees with
            // the rewrite.
            SetSymbolKind(i, r, ws[i][r].reelkind, 1);
        }
        // Waits for this cell's own clip, then goes back to START for the next one.
        if (d > 1 && ended(EV_SYMBOL_ANI[size_t(i)][size_t(r)])) EventStr.next(EV_SEQ::START);
        return false;
    }
    default:
        if (d == 30) {
            EV_RAT_ANI->play("t02_ev_rat_out");
            snd(fw).Play(T02SND::EV_JUMP_SND);
        }
        // True comes on this one frame, 60 frames after the exit clip began. The caller has to
        // stop polling then, since later frames return false.
        if (d == 90) {
            show(EV_RAT_ANI, false);
            return true;
        }
        return false;
    }
}

// The rabbit brings the big wilds down; the picked reels keep theirs.
bool t02_event1::Event02() {
    P_def& fw = *PB_DEF;
    auto& ws = builder().wild_str;
    const int d = ++EventStr.dly;
    switch (EventStr.seq) {
    case EV_SEQ::READY:
        if (d == 1) {
            for (auto& reel : ws)
                for (auto& cell : reel) cell.act = false;
            show(EV_RABBIT_ANI, true);
            EV_RABBIT_ANI->set_enabled(true);
            EV_RABBIT_ANI->play("t02_ev_rabbit_come");
            snd(fw).Play(T02SND::EV_COME_SND);
        }
        if (d == 40) {
            snd(fw).Play(T02SND::REEL_STOP_SND);
            shake(1, 0.1f, 20);
            shake(2, 0.1f, 20);
        }
        if (d == 120) {
            EV_RABBIT_ANI->play("t02_ev_rabbit_jump");
            snd(fw).Play(T02SND::EV_JUMP_SND);
            EventStr.next(EV_SEQ::START);
        }
        return false;
    case EV_SEQ::START:
        if (d == 20) {
            // A big wild drops on each reel, picked or not; which of them stay is shown in ACT.
            for (auto& a : EV_BIG_WILD_ANI) {
                show(a, true);
                a->set_enabled(true);
                a->play("t02_ev_big_wild_come");
            }
        }
        if (d == 40) {
            snd(fw).Play(T02SND::EV_BIGWILD_STOP_SND);
            shake(1, 0.1f, 20);
            shake(2, 0.1f, 20);
        }
        if (d == 120) {
            // ACT sets the same two cameras again when the wilds land, so both places have to name
            // cameras 1 and 2.
            shake(1, 0.05f, 3600);
            shake(2, 0.05f, 3600);
            EV_RABBIT_ANI->play("t02_ev_rabbit_out");
            snd(fw).Play(T02SND::EV_JUMP_SND);
            snd(fw).Play(T02SND::EV_BIGWILD_DOWN_SND);
            ev_big_wild_ptc->play();
            for (auto& a : EV_BIG_WILD_ANI) a->play("t02_ev_big_wild_down");
        }
        // The reels started the same clip on the same frame, so reel 0 stands for the rest.
        if (d > 120 && ended(EV_BIG_WILD_ANI[0])) EventStr.next(EV_SEQ::ACT);
        return false;
    case EV_SEQ::ACT:
        if (d == 1) {
            fw.PB_CAM->FadeSet(true, 1, {1, 1, 0, 1}, 0.05f);
            snd(fw).Stop(T02SND::EV_BIGWILD_DOWN_SND);
            snd(fw).Play(T02SND::EV_BIGWILD_STOP2_SND);
            ev_big_wild_ptc->stop();
            shake(1, 0.1f, 20);
            shake(2, 0.1f, 20);
            for (int i = 0; i < REEL_COUNT; ++i) {
                // Row 0 speaks for the whole reel. The mark is copied before it is cleared because
                // the clip depends on it: with reels 1 and 3 picked, those two play the stop clip
                // and the other three the miss clip.
                const bool picked = ws[i][0].stat;
                ws[i][0].stat = false;
                EV_BIG_WILD_ANI[size_t(i)]->play(picked ? "t02_ev_big_wild_stop" : "t02_ev_big_wild_miss");
            }
        }
        if (d == 60) EventStr.next(EV_SEQ::END);
        return false;
    default:
        // The big wilds are left showing when the rabbit goes; EventObjectStatusOff() or Reset()
        // takes them away.
        if (d == 60) {
            show(EV_RABBIT_ANI, false);
            return true;
        }
        return false;
    }
}

// The wolf crosses the window; every cell shows the event's symbol, and the
// picked cells keep it.
bool t02_event1::Event03() {
    P_def& fw = *PB_DEF;
    games::GameBuilder& b = builder();
    auto& ws = b.wild_str;
    const int d = ++EventStr.dly;
    switch (EventStr.seq) {
    case EV_SEQ::READY:
        if (d == 1) {
            for (int i = 0; i < REEL_COUNT; ++i)
                for (int r = 0; r < kRows; ++r) {
                    ws[i][r].act = false;
                    show(ev_symbol_spt[size_t(i)][size_t(r)], true);
                    // Each cell gets the event's symbol for now, and ACT takes it back from those
                    // not picked. The marks in stat are untouched until then.
                    ws[i][r].reelkind = b.cbox.evsymbol_kind1;
                    SetSymbolKind(i, r, b.cbox.evsymbol_kind1, 0);
                }
            ev_wolf_obj->transform().set_local_position(EventStr.wolf_org_pos);
            ev_wolf_obj->set_active(true);
            // Taking y and z from the start position makes the wolf run level; x alone changes.
            EventStr.target_pos = EventStr.wolf_org_pos;
            EventStr.target_pos.x = -5;
            snd(fw).Play(T02SND::EV_HOWLING_SND);
        }
        // The howl gets 60 frames before the run begins. The run is scaled by frame time, at 5
        // units a second, so 10 units take 2 seconds at any frame rate.
        if (d >= 60) {
            engine::Transform& t = ev_wolf_obj->transform();
            t.set_local_position(engine::move_towards(t.local_position(), EventStr.target_pos, 5.0f * dt()));
            if (arrived(t.local_position(), EventStr.target_pos)) {
                snd(fw).Play(T02SND::EV_BIGWILD_DOWN_SND);
                ev_kind3_ptc->play();
                ev_wolf_obj->set_active(false);
                EventStr.next(EV_SEQ::START);
            }
        }
        return false;
    case EV_SEQ::START: {
        if (d == 1) {
            shake(1, 0.05f, 3600);
            shake(2, 0.05f, 3600);
            for (int i = 0; i < REEL_COUNT; ++i)
                for (int r = 0; r < kRows; ++r) overlay_on(i, r, "t02_ev_symbol_3_move");
            // Leaves the clips a frame before they are asked whether they still play.
            return false;
        }
        // The step holds until the last of the cell clips has ended.
        bool playing = false;
        for (const auto& reel : EV_SYMBOL_ANI)
            for (const auto& a : reel) playing = playing || a->is_playing();
        if (!playing) EventStr.next(EV_SEQ::ACT);
        return false;
    }
    case EV_SEQ::ACT:
        if (d == 5) {
            snd(fw).Stop(T02SND::EV_BIGWILD_DOWN_SND);
            snd(fw).Play(T02SND::EV_BIGWILD_STOP2_SND);
            ev_kind3_ptc->stop();
            shake(1, 0.1f, 20);
            shake(2, 0.1f, 20);
            for (int i = 0; i < REEL_COUNT; ++i)
                for (int r = 0; r < kRows; ++r) {
                    // With 4 picked cells, 4 burst and play the stop clip, while the other 11 play
                    // the miss clip and lose the event's symbol.
                    if (ws[i][r].stat) {
                        ev_boom_ptc[size_t(i)][size_t(r)]->play();
                        ws[i][r].stat = false;
                        overlay_on(i, r, "t02_ev_symbol_3_stop");
                    } else {
                        // Takes back the kind that READY wrote to this cell, so just the picked
                        // cells keep the event's symbol in the builder's grid.
                        ws[i][r].reelkind = -1;
                        overlay_on(i, r, "t02_ev_symbol_3_miss");
                    }
                }
        }
        // 60 frames after the landing on frame 5.
        if (d == 65) EventStr.next(EV_SEQ::END);
        return false;
    default:
        return d == 60;
    }
}

// The free-spin wolf walks across the window and howls at each wild reel.
bool t02_event1::FreeEventAction() {
    // Returning true without a show lets the preview move on, so neither another kind nor a
    // missing wolf can hold the reels.
    if (builder().cbox.event1kind != T02EVENT::WILD_REELS) return true;
    engine::Animator* wolf = ev_free_wolf_ani.get();
    if (!wolf) return true;
    P_def& fw = *PB_DEF;
    auto& ws = builder().wild_str;
    engine::Transform& t = wolf->object().transform();
    const int step = EventStr.free_dir == 0 ? -1 : 1;
    const int d = ++EventStr.dly;
    switch (EventStr.seq) {
    case 0: {
        // Looks for the next wild reel in the walking direction, starting with the current one.
        // Walking left with reels 1 and 3 wild, the index goes from 4 to 3, later from 2 to 1, and
        // at last from 0 to -1, which means none is left.
        int i = EventStr.idx_i;
        while (i >= 0 && i < REEL_COUNT && !ws[i][0].stat) i += step;
        EventStr.idx_i = i;
        // Keeps the wolf's own y and z; the branches below replace x with a wild reel's or, when
        // none is left, with that of the last reel on its way.
        EventStr.target_pos = t.local_position();
        if (i >= 0 && i < REEL_COUNT)
            EventStr.target_pos.x = ReelX(i);
        else
            EventStr.target_pos.x = step > 0 ? ReelX(REEL_COUNT - 1) : ReelX(0);
        EventStr.next(1);
        return false;
    }
    case 1:
        t.set_local_position(engine::move_towards(t.local_position(), EventStr.target_pos, 2.0f * dt()));
        // An index still inside the window means the wolf stands at a wild reel and howls; outside
        // it, the wolf leaves.
        if (arrived(t.local_position(), EventStr.target_pos))
            EventStr.next(EventStr.idx_i >= 0 && EventStr.idx_i < REEL_COUNT ? 2 : 3);
        return false;
    case 2: {
        const int i = EventStr.idx_i;
        if (d == 1) {
            for (int cam = 0; cam < 3; ++cam) shake(cam, 0.1f, 30);
            // A bool parameter keeps its value, so frame 20 has to clear it again to end the howl.
            wolf->set_bool("wolf_cry", true);
            snd(fw).Play(T02SND::EV_HOWLING_SND);
        }
        if (d == 20) {
            show(EV_BIG_WILD_ANI[size_t(i)], true);
            EV_BIG_WILD_ANI[size_t(i)]->set_enabled(true);
            EV_BIG_WILD_ANI[size_t(i)]->play("t02_ev_big_wild_free");
            for (int r = 0; r < kRows; ++r) ev_effect_ptc[size_t(i)][size_t(r)]->play();
            snd(fw).Play(T02SND::EV_WILD_STOP_SND);
            wolf->set_bool("wolf_cry", false);
        }
        if (d == 100) {
            // Stepping past the reel is what stops a second howl at it, because the marks are not
            // cleared in this show.
            EventStr.idx_i += step;
            EventStr.next(EventStr.idx_i >= 0 && EventStr.idx_i < REEL_COUNT ? 0 : 3);
        }
        return false;
    }
    default:
        // The exit point is set once, on the step's first frame; the move below then runs until it
        // is reached.
        if (d == 1) {
            EventStr.target_pos = t.local_position();
            EventStr.target_pos.x = step > 0 ? 6.0f : -5.0f;
        }
        t.set_local_position(engine::move_towards(t.local_position(), EventStr.target_pos, 7.0f * dt()));
        if (arrived(t.local_position(), EventStr.target_pos)) {
            // The next free spin walks back from the side where this one ended. The position is
            // kept while the wolf is inactive, so it re-enters from there.
            EventStr.free_dir = 1 - EventStr.free_dir;
            wolf->object().set_active(false);
            return true;
        }
        return false;
    }
}

// Turns the free-spin wolf on or off. Resetting free_dir and placing the wolf at x 6 belong
// together: direction 0 walks left, so it has to start right of the window.
void t02_event1::FreeEventWolfSet(bool sw) {
    EventStr.free_dir = 0;
    engine::Animator* wolf = ev_free_wolf_ani.get();
    if (!wolf) return;
    wolf->object().set_active(sw);
    if (sw) {
        engine::Transform& t = wolf->object().transform();
        engine::Vec3 p = t.local_position();
        p.x = 6;
        t.set_local_position(p);
    }
}

// Clears the cell overlays and big wilds but leaves the step counter, the symbol sprites' own
// state and the wolf, which Reset() does handle.
void t02_event1::EventObjectStatusOff() {
    for (int i = 0; i < REEL_COUNT; ++i) {
        for (int r = 0; r < kRows; ++r)
            if (engine::Animation* a = EV_SYMBOL_ANI[size_t(i)][size_t(r)].get()) {
                a->set_enabled(false);
                a->object().transform().set_local_scale({0, 0, 0});
            }
        show(EV_BIG_WILD_ANI[size_t(i)], false);
    }
}

// Prepares an arc that MoveToDesParabola() then advances one step per call. The speed is a
// distance per call, not per second, and high is the first rise per call, not the peak height.
void t02_event1::SetMoveParabola(engine::Vec3 target, engine::Vec3 start, float high, float speed) {
    MoveStr.start_pos = start;
    MoveStr.end_pos = target;
    MoveStr.speed = speed;
    MoveStr.parabola_addy = high;
    MoveStr.parabola_ypos = 0;
    const float dist = engine::distance(start, target);
    // Half the number of steps in the flight, the point where the rise has to reach zero. A speed
    // or distance of zero gives 0 here, and the next line then avoids dividing by it.
    const float half = speed > 0 ? dist / speed * 0.5f : 0.0f;
    // Distance 10, speed 1 and high 0.5 give half 5 and a drop of 0.1 per step. The rises run 0.4,
    // 0.3 and so on down to -0.4 over nine steps: the height peaks at 1.0 and is back at 0 before
    // the tenth step arrives.
    MoveStr.parabola_g = half > 0 ? high / half : 0.0f;
}

// Ignores its argument: the running position lives in MoveStr, so SetMoveParabola() has to come
// first and one flight at a time can be tracked.
engine::Vec3 t02_event1::MoveToDesParabola(engine::Vec3 position) {
    (void)position;
    // start_pos doubles as the current point on the straight line. The height is kept apart and
    // added to the returned copy alone, so it cannot disturb the arrival test.
    MoveStr.start_pos = engine::move_towards(MoveStr.start_pos, MoveStr.end_pos, MoveStr.speed);
    if (!arrived(MoveStr.start_pos, MoveStr.end_pos)) {
        MoveStr.parabola_addy -= MoveStr.parabola_g;
        MoveStr.parabola_ypos += MoveStr.parabola_addy;
    }
    engine::Vec3 p = MoveStr.start_pos;
    p.y += MoveStr.parabola_ypos;
    return p;
}

// ---------------------------------------------------------------- preview --

t02_event1* t02_yego::event() const { return G_DEF->as<t02_event1>().get(); }
t02_bgact* t02_yego::bg() const { return G_DEF->as<t02_bgact>().get(); }

// Binds the preview's objects and records the home positions of the wolf and the five animals,
// which later steps move away and put back.
void t02_yego::BeginScript() {
    GamePreview::BeginScript();
    ev_wolf_right_ani = comp<engine::Animator>("YEGO_WOLF_OBJ/ev_wolf_right_spt");
    ev_wolf_right_spt = comp<engine::SpriteRenderer>("YEGO_WOLF_OBJ/ev_wolf_right_spt");
    ev_wolf_right_efx_spt = comp<engine::SpriteRenderer>("YEGO_WOLF_OBJ/ev_wolf_right_spt/ev_wolf_efx_spt");
    ev_wolf_succ_ptc = comp<engine::ParticleSystem>("YEGO_WOLF_OBJ/ev_wolf_right_spt/wolf_succ_ptc");
    ev_wolf_yego_up_ptc = comp<engine::ParticleSystem>("YEGO_WOLF_OBJ/ev_wolf_right_spt/wolf_yego_up_ptc");
    if (engine::SpriteRenderer* w = ev_wolf_right_spt.get()) {
        YegoStr.wolf_org_pos = w->object().transform().local_position();
        // The wolf waits as a black silhouette; SUCCESS turns it white.
        w->color = engine::Rgba::black();
    }
    show(ev_wolf_right_efx_spt, false);
    MAINFUNC_ANI = comp<engine::Animation>("MainFunc");
    MAINFUNC_ANI->set_enabled(false);
    for (int k = 0; k < 5; ++k) {
        bg_yego_ani[size_t(k)] = comp<engine::Animator>("BG_YEGO_OBJ/bg_yego_spt_" + std::to_string(k + 1));
        if (engine::Animator* a = bg_yego_ani[size_t(k)].get()) {
            YegoStr.yego_obj_org_pos[size_t(k)] = a->object().transform().local_position();
            a->object().set_active(false);
        }
    }
    // Keeps FrameUpdate() idle until a preview is started.
    YegoStr.act_sw = false;
}

// Puts the wolf back to black and shows its glow at alpha 0, so START can fade it in from nothing.
void t02_yego::StartSet() {
    YegoStr.start(0);
    YegoStr.ycolor = {1, 1, 1, 0};
    YegoStr.count = 0;
    YegoStr.move_speed = 10;
    ev_wolf_right_spt->color = engine::Rgba::black();
    show(ev_wolf_right_efx_spt, true);
    ev_wolf_right_efx_spt->color = YegoStr.ycolor;
}

void t02_yego::FrameUpdate() {
    if (YegoStr.act_sw) Action();
}

// Enabling comes first because BeginScript() switched the component off. The event uses this too,
// for the rat's landings.
void t02_yego::MainFuncAni(const char* name) {
    MAINFUNC_ANI->set_enabled(true);
    MAINFUNC_ANI->play(name);
}

// Shows one wolf and hides the other: false brings in the free-spin wolf and resets its walk, true
// brings back the preview wolf.
void t02_yego::YegoWolfSet(bool sw) {
    show(ev_wolf_right_spt, sw);
    if (t02_event1* ev = event()) ev->FreeEventWolfSet(!sw);
}

// Offsets from the saved home, not from the current position, so the wolf trembles without
// drifting. Each axis moves by up to 0.05 either way; a random value of 0.8 gives +0.03.
void t02_yego::shiver() {
    engine::SpriteRenderer* w = ev_wolf_right_spt.get();
    if (!w) return;
    engine::Vec3 p = YegoStr.wolf_org_pos;
    p.x += engine::Random::Value() * 0.1f - 0.05f;
    p.y += engine::Random::Value() * 0.1f - 0.05f;
    w->object().transform().set_local_position(p);
}

// Adds to the glow's alpha within 0 to 1. START's 0.005 per frame is full after about 200 of its
// 330 frames, and MISS's -0.1 empties it in about ten.
void t02_yego::glow(float step) {
    YegoStr.ycolor.a = std::clamp(YegoStr.ycolor.a + step, 0.0f, 1.0f);
    ev_wolf_right_efx_spt->color = YegoStr.ycolor;
}

// Action() has no case for END, and with act_sw off it is no longer called; the reels are released
// last.
void t02_yego::release() {
    YegoStr.next(YEGO_SEQ::END);
    YegoStr.act_sw = false;
    ReleaseReels();
}

// One frame of the preview. A miss in the base game runs READY for 30 frames, START for 330, about
// ten for the glow, then 60 in EXTRA_WIN and 30 in FINISH. A success replaces the miss with 180
// frames of SUCCESS, the event's own length and 10 more.
void t02_yego::Action() {
    P_def& fw = *PB_DEF;
    const CBOX_STR& c = G_DEF->CBOXF->cbox;
    const bool free = pub_static::playstr.freespinsw;
    const int d = ++YegoStr.dly;
    engine::SpriteRenderer* wolf = ev_wolf_right_spt.get();
    auto wolf_home = [&] {
        if (wolf) wolf->object().transform().set_local_position(YegoStr.wolf_org_pos);
    };
    switch (YegoStr.seq) {
    case YEGO_SEQ::READY:
        if (free) {
            // SetEvent() must precede the first FreeEventAction(), which relies on the start reel
            // it chooses.
            if (d == 1) event()->SetEvent();
            if (event()->FreeEventAction()) YegoStr.next(YEGO_SEQ::EXTRA_WIN);
            break;
        }
        if (d == 1) {
            ev_wolf_yego_up_ptc->play();
            MainFuncAni("t02_ev_frame_yego_down");
            bg()->SetCamTargetPos(true, 1);
            if (c.yegonum == 2) snd(fw).Play(T02SND::EV_YEGO_SHEEP_SND);
            if (c.yegonum == 1) snd(fw).Play(T02SND::EV_YEGO_COW_SND);
        }
        if (d == 30) {
            for (int k = 0; k < 5; ++k) {
                engine::Animator* a = bg_yego_ani[size_t(k)].get();
                if (!a) continue;
                // The previous preview left the animals to the left, so they start again from
                // home.
                a->object().transform().set_local_position(YegoStr.yego_obj_org_pos[size_t(k)]);
                a->object().set_active(true);
                // Cbox_YegoSet() gives 1 or 2 whenever a preview starts, so anything but 2 is the
                // cow.
                a->set_bool(c.yegonum == 2 ? "bg_sheep" : "bg_cow", true);
            }
            YegoStr.next(YEGO_SEQ::START);
        }
        break;
    case YEGO_SEQ::START:
        glow(0.005f);
        shiver();
        for (int k = 0; k < 5; ++k) {
            engine::Animator* a = bg_yego_ani[size_t(k)].get();
            if (!a) continue;
            engine::Transform& t = a->object().transform();
            const engine::Vec3 o = YegoStr.yego_obj_org_pos[size_t(k)];
            // x and z are measured from home, so the target stands still while the animal moves; y
            // is the current one, so this move leaves the height alone. At 60 frames a second, 330
            // frames cover 13.75 units, short of the target.
            const engine::Vec3 target{o.x - 15, t.local_position().y, o.z - 1};
            t.set_local_position(engine::move_towards(t.local_position(), target, 2.5f * dt()));
        }
        if (d == 30) snd(fw).Play(T02SND::EV_YEGO_START_SND);
        if (d == 330) {
            ev_wolf_yego_up_ptc->stop();
            MainFuncAni("t02_ev_frame_yego_up");
            bg()->SetCamTargetPos(true, 0);
            for (auto& a : bg_yego_ani) show(a, false);
            // The outcome was settled before the preview began; this just chooses which ending to
            // show.
            YegoStr.next(c.event1kind > 0 ? YEGO_SEQ::SUCCESS : YEGO_SEQ::MISS);
        }
        break;
    case YEGO_SEQ::MISS:
        if (d == 1) {
            snd(fw).Play(T02SND::EV_YEGO_MISS_SND);
            snd(fw).Stop(T02SND::EV_YEGO_START_SND);
            wolf_home();
        }
        glow(-0.1f);
        shiver();
        if (YegoStr.ycolor.a <= 0) YegoStr.next(YEGO_SEQ::EXTRA_WIN);
        break;
    case YEGO_SEQ::SUCCESS:
        if (d == 1) {
            snd(fw).Stop(T02SND::EV_YEGO_START_SND);
            snd(fw).Play(T02SND::EV_HOWLING_SND);
            for (int cam = 0; cam < 3; ++cam) fw.PB_CAM->ShakeCameraSet(cam, true, 0.1f, 15);
            wolf_home();
            ev_wolf_succ_ptc->play();
            ev_wolf_right_ani->set_bool("wolf_cry", true);
        }
        glow(-0.1f);
        if (d == 10) {
            if (wolf) wolf->color = engine::Rgba::white();
            ev_wolf_right_ani->set_bool("wolf_cry", false);
        }
        if (d >= 120 && wolf) {
            engine::Transform& t = wolf->object().transform();
            engine::Vec3 p = t.local_position();
            // Covers a share of the remaining way, so the wolf slows as it nears x 5.5. With a
            // frame time of 0.02 the share is 0.1: from x 0.5 it moves to 1.0.
            p.x += (5.5f - p.x) * ease();
            t.set_local_position(p);
        }
        if (d == 180) {
            event()->SetEvent();
            snd(fw).Play(T02SND::EV_END_SND);
            fw.PB_CAM->FadeSet(true, 1, {1, 1, 1, 1}, 0.05f);
            // Comes after the easing above, so home is the position that lasts; the wolf is also
            // made black again for the next preview.
            wolf_home();
            if (wolf) {
                wolf->color = engine::Rgba::black();
                wolf->object().set_active(false);
            }
            YegoStr.next(YEGO_SEQ::EVENT_START);
        }
        break;
    case YEGO_SEQ::EVENT_START:
        if (event()->EventAction()) YegoStr.next(YEGO_SEQ::ACT_END);
        break;
    case YEGO_SEQ::ACT_END:
        if (d == 10) YegoStr.next(YEGO_SEQ::EXTRA_WIN);
        break;
    case YEGO_SEQ::EXTRA_WIN:
        if (d == 60) {
            // A free spin skips FINISH, which would bring back the preview wolf while the
            // free-spin wolf has its place.
            if (free)
                release();
            else
                YegoStr.next(YEGO_SEQ::FINISH);
        }
        break;
    case YEGO_SEQ::FINISH:
        // Brings back the wolf that SUCCESS hid. After a miss it was never hidden, so neither fade
        // nor sound is needed.
        if (d == 1 && c.event1kind > 0) {
            snd(fw).Play(T02SND::EV_END_SND);
            fw.PB_CAM->FadeSet(true, 1, {1, 1, 1, 1}, 0.05f);
            show(ev_wolf_right_spt, true);
        }
        if (d == 30) release();
        break;
    case YEGO_SEQ::ACT:
        if (d == 60) {
            event()->SetEvent();
            YegoStr.next(YEGO_SEQ::EVENT_START);
        }
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- background

void t02_bgact::BeginScript() {
    GameBgact::BeginScript();
    BG_CENTER_OBJ = engine::find("CENTER_OBJ");
    bg_light_obj = engine::find("bg_Directional_light");
    bg_light = bg_light_obj;
    bgCam = engine::find("BGCamera");
    fadewhite_spt = comp<engine::SpriteRenderer>("fadewhite_bg_spt");
    show(fadewhite_spt, false);
    if (engine::Scene* s = engine::scenes().current()) s->fog.enabled = false;
    BgMove.move_target_pos = {-15, 0, 0};
    BgMove.cam_target_pos = {0, 1, 0};
    // Saved before any camera move; SetCamTargetPos() returns to it.
    BgMove.cam_org_pos = bgCam->transform().local_position();
    // Needs the light bound above, so it comes last.
    BgKindSet(0);
}

void t02_bgact::FrameUpdate() {
    BackFadeAct();
    if (engine::GameObject* c = BG_CENTER_OBJ.get()) {
        engine::Transform& t = c->transform();
        // Drifts between x -15 and 15 at 0.2 units a second, about 150 seconds for a full
        // crossing; the test below turns it round at either end.
        t.set_local_position(engine::move_towards(t.local_position(), BgMove.move_target_pos, 0.2f * dt()));
        if (engine::distance(t.local_position(), BgMove.move_target_pos) < 0.00001f)
            BgMove.move_target_pos.x = BgMove.move_target_pos.x < 0 ? 15.0f : -15.0f;
    }
    if (BgMove.cam_move_sw) {
        engine::Transform& t = bgCam->transform();
        t.set_local_position(engine::lerp(t.local_position(), BgMove.cam_target_pos, ease()));
        // Easing only creeps up on its target, so a small distance counts as arrival. At a share
        // of 0.1 per frame, 1 unit takes about 110 frames.
        if (engine::distance(t.local_position(), BgMove.cam_target_pos) < 0.00001f) BgMove.cam_move_sw = false;
    }
}

// Type 1 aims at the preview's camera position and any other type at the saved home. With sw false
// the target changes but the camera stays put.
void t02_bgact::SetCamTargetPos(bool sw, int type) {
    BgMove.cam_move_sw = sw;
    BgMove.cam_target_pos = type == 1 ? engine::Vec3{0, 1, 0} : BgMove.cam_org_pos;
}

void t02_bgact::BgKindSet(int kind) {
    GameBgact::BgKindSet(kind);
    if (engine::GameObject* o = bg_light_obj.get())
        if (engine::Light* l = o->try_get<engine::Light>()) {
            // Kind 0 gets white light and any other kind a warm orange, at the same intensity.
            l->color = kind == 0 ? engine::Rgba::white() : engine::Rgba{1.0f, 0.549f, 0.149f, 1.0f};
            l->intensity = 1.5f;
        }
}

void t02_bgact::BgLightOnOff(bool sw) {
    // Touches the object only when its state differs, so repeated calls cost nothing.
    if (engine::GameObject* o = bg_light_obj.get())
        if (o->active_self() != sw) o->set_active(sw);
}
