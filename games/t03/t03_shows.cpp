/*
 * Plays t03's shows one frame at a time. The preview drives: while its running flag is set, Action
 * advances one step per frame, and in its event steps it calls the event until that returns true.
 * The event reads the drawn wilds from the builder's wild_str and also uses those marks as its own
 * to-do list. The preview also gives the background a camera target, which the background
 * approaches in its own FrameUpdate. A sequence ends in finish(), which releases the reels, so a
 * step that cannot end would hold the game.
 */
#include "games/t03/t03_shows.h"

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
using namespace games::shows;

}  // namespace

// ---------------------------------------------------------------- event ----

games::GameBuilder& t03_event1::builder() const { return *G_DEF->CBOXF; }

// Scene objects are bound first, then hidden, then their resting places are stored. Later steps
// put the objects back to these places, so they must be read before any show has moved them.
void t03_event1::BeginScript() {
    GameEvent::BeginScript();
    using games::shows::bind_grid;
    bind_grid("EV_REEL_{reel}/EV_BIGWILD", EV_BIGWILD_ANI);
    show(EV_BIGWILD_ANI, false);
    bind_grid("EV_EFX_0{reel}/ev_bigsymbol_succ_ptc", ev_bigsymbol_succ_ptc);
    bind_grid("EV_EFX_0{reel}/ev_bigsymbol_miss_ptc", ev_bigsymbol_miss_ptc);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}", EV_SYMBOL_ANI);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}/ev_symbol_spt", ev_symbol_spt);
    bind_grid("EV_EFX_0{reel}/ev_symbol{row}_efx_ptc", ev_effect_ptc);
    bind_grid("EV_EFX_0{reel}/ev_boom{row}_efx_ptc", ev_boom_ptc);
    ev_start_ptc = comp<engine::ParticleSystem>("EV_SYMBOL_EFX/ev_start_ptc");
    // Builds the names ending in 0, 1 and 2, one trail for each axe of a free-spin try.
    for (int k = 0; k < 3; ++k)
        ev_free_wild_ptc[size_t(k)] = comp<engine::ParticleSystem>("EV_SYMBOL_EFX/ev_free_wild_ptc" + std::to_string(k));
    ev_caveman_walk_ani = engine::find("EV_CAVE_MAN_OBJ/ev_caveman_walk_ani");
    ev_caveman_hit_spt = comp<engine::SpriteRenderer>("EV_CAVE_MAN_OBJ/ev_caveman_hit_spt");
    ev_caveman_hit_pct = comp<engine::ParticleSystem>("EV_CAVE_MAN_OBJ/ev_caveman_hit_spt/ev_caveman_hit_pct");
    ev_caveman_side_spt = engine::find("EVENT_/ev_caveman_side_spt");
    ev_free_caveman_ani = comp<engine::Animator>("EV_CAVE_MAN_OBJ/ev_free_caveman_ani");
    ev_free_shoot_ptc = comp<engine::ParticleSystem>("EV_CAVE_MAN_OBJ/ev_free_caveman_ani/ev_free_shoot_ptc");
    ev_free_axe_obj = engine::find("EV_CAVE_MAN_OBJ/ev_free_axe_obj");
    show(ev_start_ptc, false);
    show(ev_caveman_walk_ani, false);
    show(ev_caveman_hit_spt, false);
    show(ev_free_caveman_ani, false);
    show(ev_free_axe_obj, false);
    if (ev_start_ptc) EventStr.start_pct_org_pos = ev_start_ptc->object().transform().local_position();
    if (ev_caveman_hit_spt) EventStr.cavman_org_pos = ev_caveman_hit_spt->object().transform().local_position();
    // Kept in world space, unlike the two local positions above, because the axe flies to a cell's
    // world position.
    if (ev_free_axe_obj) EventStr.axe_org_pos = ev_free_axe_obj->transform().position();
    // Comes last because it walks the cell grid bound above.
    Reset();
}

// Rewinds the frame count but not the step, and hides the cell overlays. The tall wilds are hidden
// separately in EventObjectStatusOff.
void t03_event1::Reset() {
    EventStr.dly = 0;
    for (auto& reel : EV_SYMBOL_ANI)
        for (auto& a : reel)
            if (a) {
                a->set_enabled(false);
                a->object().set_active(false);
            }
}

// Has to run before the first frame of EventAction or FreeEventAction, since both continue from
// whatever step EventStr holds. The preview calls it once per show.
void t03_event1::SetEvent() {
    EventStr.next(0);
    EventStr.free_axe_count = 0;
}

// Changes only the overlay's picture, not the drawn result; a cell without a renderer is skipped.
void t03_event1::SetSymbolKind(int i, int j, int kind, int frame) {
    if (engine::SpriteRenderer* s = ev_symbol_spt[size_t(i)][size_t(j)].get())
        s->sprite = PB_DEF->SymbolSprite(kind, frame);
}

// Returns true once the show is over. A kind with no show counts as finished at once, so the
// preview moves on.
bool t03_event1::EventAction() {
    switch (builder().cbox.event1kind) {
    case T03EVENT::WILD_CELLS: return Event01();
    case T03EVENT::WILD_REELS: return Event02();
    default: return true;
    }
}

// The free-spin counterpart, with the same return rule. It shares EventStr with the base shows, so
// the two cannot run at the same time.
bool t03_event1::FreeEventAction() {
    switch (builder().cbox.event1kind) {
    case T03EVENT::WILD_CELLS: return FreeEvent01();
    case T03EVENT::WILD_REELS: return FreeEvent02();
    default: return true;
    }
}

// Called once per frame by Event01. Before END he paces between the two turning marks; from END on
// he keeps his direction and is hidden once past 4.9, which is what Event01's last step waits for.
void t03_event1::walk_caveman() {
    if (!shown(ev_caveman_walk_ani)) return;
    engine::Transform& t = ev_caveman_walk_ani->transform();
    engine::Vec3 p = t.local_position();
    // A fixed 0.1 per frame, not scaled by frame time, so his path is tied to the show's frame
    // counts.
    p.x += EventStr.caveman_move_dir == 0 ? -0.1f : 0.1f;
    t.set_local_position(p);
    if (EventStr.seq < EV_SEQ::END) {
        if (p.x <= -3.1f) {
            EventStr.caveman_move_dir = 1;
            // The negative x scale mirrors him to face right.
            t.set_local_scale({-1.2f, 1.2f, 1});
        } else if (p.x >= 3.1f) {
            // Also met on his way in: entering from x 5 he is already past 3.1, and the branch
            // simply keeps him heading left.
            EventStr.caveman_move_dir = 0;
            t.set_local_scale({1.2f, 1.2f, 1});
        }
    } else if (p.x <= -4.9f || p.x >= 4.9f) {
        show(ev_caveman_walk_ani, false);
    }
}

// Covers every cell with a wild overlay, blasts open the real wilds in rounds of one to three,
// lifts the covers from the other cells and waits for the caveman to leave. In wild_str, stat
// marks a real wild and act a cell whose cover is still unresolved.
bool t03_event1::Event01() {
    P_def& fw = *PB_DEF;
    auto& ws = builder().wild_str;
    ++EventStr.dly;
    walk_caveman();
    engine::GameObject* start = ev_start_ptc ? &ev_start_ptc->object() : nullptr;
    switch (EventStr.seq) {
    case EV_SEQ::READY:
        if (EventStr.dly == 1) {
            // Counts the wilds still to be revealed; the START step draws it down to zero.
            EventStr.ev1_wild_su = 0;
            for (int i = 0; i < REEL_COUNT; ++i)
                for (int r = 0; r < kRows; ++r) {
                    ws[i][r].act = true;
                    if (ws[i][r].stat) ++EventStr.ev1_wild_su;
                    if (auto* s = ev_symbol_spt[size_t(i)][size_t(r)].get())
                        s->object().transform().set_local_position({0, 0, 0});
                }
            if (start) {
                start->transform().set_local_position(EventStr.start_pct_org_pos);
                start->set_active(true);
                play(ev_start_ptc);
            }
            shake_all(0.1f, 600);
            if (ev_caveman_walk_ani) {
                engine::Transform& t = ev_caveman_walk_ani->transform();
                engine::Vec3 p = t.local_position();
                t.set_local_position({5, p.y, p.z});
                t.set_local_scale({1.2f, 1.2f, 1});
                ev_caveman_walk_ani->set_active(true);
            }
            EventStr.caveman_move_dir = 0;
            fw.PB_SNDF->Play(T03SND::EV_MAGMA_SND);
        }
        if (EventStr.dly == 30) {
            for (int i = 0; i < REEL_COUNT; ++i)
                for (int r = 0; r < kRows; ++r) {
                    // Wild frame 1 goes on every cell alike, so nothing shows yet which ones are
                    // real; a revealed wild changes to frame 0.
                    SetSymbolKind(i, r, games::R_0W, 1);
                    clip(EV_SYMBOL_ANI[size_t(i)][size_t(r)], "t03_ev_symbol_come");
                }
        }
        // A missing start effect counts as arrived, so it cannot stall the show.
        if (!start || walk(*start, {0, -7, 0}, 10.0f)) {
            if (ev_start_ptc) ev_start_ptc->stop();
            shake_all(0.05f, 60000);  // ended by the next shake of this show
            EventStr.next(EV_SEQ::START);
        }
        return false;
    case EV_SEQ::START:
        // After READY the effect is parked at y -7 and stays there. Once it has been put back to
        // its start it falls to -5, which differs from -7, so the parked test does not catch it.
        if (start && !arrived(start->transform().local_position(), {0, -7, 0})) walk(*start, {0, -5, 0}, 10.0f);
        // Starts a new fall for each round while wilds remain. It has to come before the height
        // test below, which the parked effect would otherwise pass at once.
        if (EventStr.dly == 180 && EventStr.ev1_wild_su > 0 && start) {
            start->transform().set_local_position(EventStr.start_pct_org_pos);
            start->set_active(true);
            play(ev_start_ptc);
            fw.PB_SNDF->Play(T03SND::EV_MAGMA_SND);
        }
        if (EventStr.dly >= 180 && (!start || start->transform().local_position().y < -1.25f)) {
            // With nothing left no new fall is started, so the effect is still low from the last
            // one and this is reached after the 180-frame wait.
            if (EventStr.ev1_wild_su <= 0) {
                EventStr.next(EV_SEQ::ACT);
                return false;
            }
            // Redrawn until it fits the wilds left. With 2 left a 3 is thrown away; with 1 left
            // only 1 passes. The count is above zero here, so a fitting number exists.
            int n = from_to(1, 3);
            while (n > EventStr.ev1_wild_su) n = from_to(1, 3);
            EventStr.ev1_wild_su -= n;
            for (; n > 0; --n) {
                int i = 0, r = 0;
                // Draws random cells until one is a wild not yet revealed. This ends because
                // ev1_wild_su equals the number of such cells and n never exceeds it; changing
                // stat or act elsewhere during the show would break that.
                do {
                    i = from_to(0, 4);
                    r = from_to(0, 2);
                } while (!(ws[i][r].stat && ws[i][r].act));
                SetSymbolKind(i, r, games::R_0W, 0);
                play(ev_boom_ptc[size_t(i)][size_t(r)]);
                // Takes the cell out of later draws.
                ws[i][r].act = false;
            }
            fw.PB_SNDF->Play(T03SND::EV_BOOM_SND);
            // Restarts the wait inside the same step, so the next round, or the exit, comes 180
            // frames later.
            EventStr.dly = 0;
        }
        return false;
    case EV_SEQ::ACT:
        if (EventStr.dly >= 60) {
            for (int i = 0; i < REEL_COUNT; ++i)
                for (int r = 0; r < kRows; ++r)
                    if (ws[i][r].act && !ws[i][r].stat) {
                        // Only covers over cells that are not wild are lifted; the revealed wilds
                        // stay on view.
                        ws[i][r].act = false;
                        clip(EV_SYMBOL_ANI[size_t(i)][size_t(r)], "t03_ev_symbol_up");
                    }
            fw.PB_SNDF->Play(T03SND::EV_GONE_SND);
            fw.PB_CAM->FadeSet(true, 1, {1, 0, 0, 1}, 0.05f);
            shake_all(0.2f, 30);
            G_DEF->BGACTF->BackFadeSet(true, 0);
            EventStr.next(EV_SEQ::END);
        }
        return false;
    default:
        // Waits for both the pause and the exit. At worst he has just turned at -3.1 and needs
        // about 80 frames at 0.1 each to reach 4.9.
        if (EventStr.dly >= 60 && !shown(ev_caveman_walk_ani)) return true;
        // The caveman walks off within a bounded time; never hold the reels.
        if (EventStr.dly >= 600) {
            show(ev_caveman_walk_ani, false);
            return true;
        }
        return false;
    }
}

// The caveman hammers the tall covers one reel at a time from reel 4 down to reel 0, with START
// for the blows and ACT for the walk to the next reel. Row 0 of wild_str speaks for its whole
// reel.
bool t03_event1::Event02() {
    P_def& fw = *PB_DEF;
    auto& ws = builder().wild_str;
    ++EventStr.dly;
    engine::GameObject* hit = ev_caveman_hit_spt ? &ev_caveman_hit_spt->object() : nullptr;
    auto sprite = [&](const char* name) {
        if (ev_caveman_hit_spt) ev_caveman_hit_spt->sprite = engine::make_sprite(name);
    };
    switch (EventStr.seq) {
    case EV_SEQ::READY:
        if (EventStr.dly == 1) {
            EventStr.idx_i = 4;
            for (int i = 0; i < REEL_COUNT; ++i) ws[i][0].act = false;
            if (ev_start_ptc) {
                ev_start_ptc->object().transform().set_local_position(EventStr.start_pct_org_pos);
                ev_start_ptc->object().set_active(true);
                ev_start_ptc->play();
            }
            shake_all(0.1f, 60);
            if (hit) {
                hit->transform().set_local_position(EventStr.cavman_org_pos);
                hit->set_active(true);
            }
            // His place at reel 4. Each reel takes off 1.005, the reel spacing, so he stands at
            // 0.565 for reel 3 and at -2.45 for reel 0.
            EventStr.target_pos = {1.57f, -0.62f, 0};
            fw.PB_SNDF->Play(T03SND::EV_MAGMA_SND);
        }
        if (ev_start_ptc) walk(ev_start_ptc->object(), {0, -5, 0}, 10.0f);
        if (EventStr.dly == 60)
            for (auto& a : EV_BIGWILD_ANI) clip(a, "t03_ev_symbol_big_come");
        // The walk is not called before frame 120, so he waits at his starting place until the
        // covers have come in.
        if (EventStr.dly >= 120 && (!hit || walk(*hit, EventStr.target_pos, 15.0f))) EventStr.next(EV_SEQ::START);
        return false;
    case EV_SEQ::START: {
        engine::Animation* big = EV_BIGWILD_ANI[size_t(EventStr.idx_i)].get();
        engine::Transform* bt = big ? &big->object().transform() : nullptr;
        if (EventStr.dly >= 30 && bt) {
            // Lets the struck cover sink back. A blow leaves z at -0.1, which passes -0.07, -0.04
            // and -0.01 to 0.02; the next frame then snaps the cover to zero, before the next blow
            // is due.
            engine::Vec3 p = bt->local_position();
            bt->set_local_position(p.z < 0 ? p + engine::Vec3{0, -0.1f, 0.03f} : engine::Vec3{0, 0, 0});
        }
        // Nine blows, on frames 35, 45 and so on to 115. The settling above runs first, so a
        // blow's jump is shown in full on its own frame.
        if (EventStr.dly >= 35 && EventStr.dly <= 115 && EventStr.dly % 10 == 5) {
            fw.PB_SNDF->Play(T03SND::EV_HIT_SND);
            play(ev_caveman_hit_pct);
            fw.PB_CAM->ShakeCameraSet(1, true, 0.05f, 7);
            if (bt) bt->set_local_position(bt->local_position() + engine::Vec3{0, 0.3f, -0.1f});
            sprite("caveman01");
        }
        // Returns to the raised picture five frames before each blow, on frames 30 to 110, so the
        // two pictures alternate evenly.
        if (EventStr.dly >= 30 && EventStr.dly <= 110 && EventStr.dly % 10 == 0) sprite("caveman00");
        if (EventStr.dly >= 120) {
            const int i = EventStr.idx_i;
            if (bt) bt->set_local_position({0, 0, 0});
            if (big) big->set_enabled(true);
            if (ws[i][0].stat) {
                fw.PB_CAM->FadeSet(true, 1, {1, 1, 0, 1}, 0.1f);
                clip(EV_BIGWILD_ANI[size_t(i)], "t03_ev_symbol_big_succ");
                play(ev_bigsymbol_succ_ptc[size_t(i)]);
                fw.PB_SNDF->Play(T03SND::EV_END_SND);
            } else {
                play(ev_bigsymbol_miss_ptc[size_t(i)]);
                fw.PB_SNDF->Play(T03SND::EV_BIGWILD_MISS_SND);
            }
            // Position and reel index step together; changing one alone would have him strike
            // beside the reel being resolved.
            EventStr.target_pos.x -= 1.005f;
            EventStr.idx_i -= 1;
            sprite("caveman00");
            EventStr.next(EV_SEQ::ACT);
        }
        return false;
    }
    case EV_SEQ::ACT:
        // Once after the last reel: the covers of all missed reels go out together, and his target
        // moves one more place left, from -3.455 to -4.46.
        if (EventStr.dly == 60 && EventStr.idx_i < 0) {
            bool sound = false;
            for (int i = 0; i < REEL_COUNT; ++i)
                if (!ws[i][0].stat) {
                    clip(EV_BIGWILD_ANI[size_t(i)], "t03_ev_symbol_big_out");
                    sound = true;
                }
            if (sound) fw.PB_SNDF->Play(T03SND::EV_GONE_SND);
            EventStr.target_pos.x -= 1.005f;
        }
        // The frame test stands first so that he does not move during the pause; walk takes a step
        // each time it is called.
        if (EventStr.dly >= 60 && (!hit || walk(*hit, EventStr.target_pos, 6.0f))) {
            if (EventStr.idx_i >= 0) {
                // Reels remain, so the next one gets its blows; otherwise he is hidden and the
                // show closes.
                EventStr.next(EV_SEQ::START);
            } else if (EventStr.dly > 60) {
                show(ev_caveman_hit_spt, false);
                EventStr.next(EV_SEQ::END);
            }
        }
        return false;
    default:
        return EventStr.dly >= 60;
    }
}

// Throws one axe per wild cell: step 0 picks a cell, step 1 flies the axe there and returns to
// step 0. When no marked cell is left, step 3 waits out the end.
bool t03_event1::FreeEvent01() {
    P_def& fw = *PB_DEF;
    auto& ws = builder().wild_str;
    ++EventStr.dly;
    switch (EventStr.seq) {
    case 0:
        if (EventStr.dly >= 30) {
            bool any = false;
            for (auto& reel : ws)
                for (auto& c : reel) any = any || c.stat;
            if (!any) {
                // Step 3 has no case of its own and falls to the default, which ends after 60
                // frames.
                EventStr.next(3);
                return false;
            }
            int i = 0, j = 0;
            // Ends because the scan above found at least one marked cell.
            do {
                i = from_to(0, 4);
                j = from_to(0, 2);
            } while (!ws[i][j].stat);
            // Clearing the mark is what drives the loop towards its end. It uses up the builder's
            // marks, so the show cannot be replayed from the same wild_str.
            ws[i][j].stat = false;
            EventStr.idx_i = i;
            EventStr.idx_j = j;
            if (auto* s = ev_symbol_spt[size_t(i)][size_t(j)].get()) EventStr.target_pos = s->object().transform().position();
            EventStr.next(1);
        }
        return false;
    case 1:
        // Raised on frame 1 and dropped on frame 5, the frame on which the axe leaves.
        if (EventStr.dly == 1 && ev_free_caveman_ani) ev_free_caveman_ani->set_bool("shoot", true);
        if (EventStr.dly == 5) {
            if (ev_free_caveman_ani) ev_free_caveman_ani->set_bool("shoot", false);
            // The axe's active flag doubles as the sign that it is in flight, so a throw starts
            // only when it is hidden.
            if (ev_free_axe_obj && !ev_free_axe_obj->active_self()) {
                play(ev_free_shoot_ptc);
                fw.PB_SNDF->Play(T03SND::EV_GONE_SND);
                ev_free_axe_obj->transform().set_position(EventStr.axe_org_pos);
                SetMoveParabola(EventStr.target_pos, EventStr.axe_org_pos, 0.08f, 0.07f);
                ev_free_axe_obj->set_active(true);
            }
        }
        // Flight begins on the frame after the throw. Without an axe object the cell is resolved
        // on frame 6.
        if (EventStr.dly > 5 && (!ev_free_axe_obj || ev_free_axe_obj->active_self())) {
            bool landed = true;
            if (ev_free_axe_obj) {
                engine::Transform& t = ev_free_axe_obj->transform();
                engine::Vec3 e = t.local_euler();
                // A turn of 30 degrees per frame, a full spin in 12 frames.
                t.set_local_euler({e.x, e.y, e.z - 30.0f});
                t.set_position(MoveToDesParabola(t.position()));
                // Arrival is judged by the flight record's own points and not by where the object
                // is drawn.
                landed = arrived(MoveStr.start_pos, MoveStr.end_pos);
            }
            if (landed) {
                const int i = EventStr.idx_i, j = EventStr.idx_j;
                fw.PB_SNDF->Stop(T03SND::EV_GONE_SND);
                fw.PB_SNDF->Play(T03SND::EV_FIRE_WILD_SND);
                show(ev_free_axe_obj, false);
                shake_all(0.05f, 10);
                SetSymbolKind(i, j, games::R_0W, 0);
                play(ev_boom_ptc[size_t(i)][size_t(j)]);
                // Keeps the index within the three trails: axes one to three use 0, 1 and 2, and a
                // further one would reuse 2.
                const int k = std::min(EventStr.free_axe_count, 2);
                if (auto* p = ev_free_wild_ptc[size_t(k)].get()) {
                    engine::Vec3 at = ev_effect_ptc[size_t(i)][size_t(j)]
                                          ? ev_effect_ptc[size_t(i)][size_t(j)]->object().transform().position()
                                          : EventStr.target_pos;
                    at.y -= 0.4f;
                    p->object().transform().set_position(at);
                    p->play();
                }
                ++EventStr.free_axe_count;
                clip(EV_SYMBOL_ANI[size_t(i)][size_t(j)], "t03_ev_symbol_come");
                EventStr.next(0);
            }
        }
        return false;
    default:
        return EventStr.dly >= 60;
    }
}

// The caveman jumps onto the wild reel, the tall wild appears as he lands, and after a pause he
// walks back to where he stood.
bool t03_event1::FreeEvent02() {
    P_def& fw = *PB_DEF;
    auto& ws = builder().wild_str;
    ++EventStr.dly;
    engine::GameObject* man = ev_free_caveman_ani ? &ev_free_caveman_ani->object() : nullptr;
    switch (EventStr.seq) {
    case 0:
        if (EventStr.dly == 1) {
            // Reel 0 is the fallback when no reel is marked; if several were, the last would win.
            EventStr.idx_i = 0;
            for (int i = 0; i < REEL_COUNT; ++i)
                if (ws[i][0].stat) EventStr.idx_i = i;
            if (man) {
                // Read at the start of every show because it is also the place he returns to.
                EventStr.temp_org_pos = man->transform().position();
                engine::Vec3 cell = EventStr.temp_org_pos;
                if (auto* s = ev_symbol_spt[size_t(EventStr.idx_i)][2].get()) cell = s->object().transform().position();
                // Takes x and z from the bottom-indexed cell, row 2, but keeps his own height, so
                // he lands level with where he left.
                EventStr.target_pos = {cell.x, EventStr.temp_org_pos.y, cell.z};
                SetMoveParabola(EventStr.target_pos, EventStr.temp_org_pos, 0.2f, 0.1f);
            }
            fw.PB_SNDF->Play(T03SND::EV_JUMP_SND);
        }
        // The comma expression moves him first and then tests for arrival; without a caveman the
        // landing happens at once.
        if (!man || (man->transform().set_position(MoveToDesParabola(man->transform().position())),
                     arrived(MoveStr.start_pos, MoveStr.end_pos))) {
            shake_all(0.1f, 30);
            clip(EV_BIGWILD_ANI[size_t(EventStr.idx_i)], "t03_ev_symbol_big_come");
            play(ev_bigsymbol_miss_ptc[size_t(EventStr.idx_i)]);
            fw.PB_SNDF->Play(T03SND::EV_JUMP_DOWN_SND);
            EventStr.next(1);
        }
        return false;
    case 1:
        if (EventStr.dly == 90) {
            if (ev_free_caveman_ani) ev_free_caveman_ani->set_bool("walk", true);
            // Mirrored for the way back and restored on arrival.
            if (man) man->transform().set_local_scale({-1.2f, 1.2f, 1});
            EventStr.target_pos = EventStr.temp_org_pos;
            clip(EV_BIGWILD_ANI[size_t(EventStr.idx_i)], "t03_ev_symbol_big_succ");
            play(ev_bigsymbol_succ_ptc[size_t(EventStr.idx_i)]);
            fw.PB_SNDF->Play(T03SND::EV_END_SND);
        }
        // The walk flag is thus up for a single frame, while the movement itself goes on until he
        // is home.
        if (EventStr.dly >= 91) {
            if (ev_free_caveman_ani) ev_free_caveman_ani->set_bool("walk", false);
            bool back = true;
            if (man) {
                engine::Transform& t = man->transform();
                // Scaled by frame time, so the return takes equally long at different frame rates.
                t.set_position(engine::move_towards(t.position(), EventStr.target_pos, 7.0f * dt()));
                back = arrived(t.position(), EventStr.target_pos);
            }
            if (back) {
                if (man) man->transform().set_local_scale({1.2f, 1.2f, 1});
                EventStr.next(3);
            }
        }
        return false;
    default:
        return EventStr.dly >= 60;
    }
}

// Takes the target before the start. It must be called before the first MoveToDesParabola of a
// flight, which continues from the record filled here.
void t03_event1::SetMoveParabola(engine::Vec3 target_pos, engine::Vec3 obj_pos, float high, float speed) {
    MoveStr.set(target_pos, obj_pos, high, speed);
}

// Ignores the position passed in; the flight record supplies the next point and the caller places
// the object there.
engine::Vec3 t03_event1::MoveToDesParabola(engine::Vec3) { return MoveStr.step(); }

// Shows one of the two cavemen and hides the other: the free-spin one while sw is true, the side
// one otherwise.
void t03_event1::FreeEventSet(bool sw) {
    show(ev_free_caveman_ani, sw);
    show(ev_caveman_side_spt, !sw);
}

void t03_event1::EventObjectStatusOff() {
    Reset();
    for (auto& a : EV_BIGWILD_ANI) show(a, false);
    for (auto& p : ev_free_wild_ptc)
        if (p) p->stop();
}

// Makes one walking step per call, so it has to be called each frame. Type 1 brings him in to x 4;
// other values send him to 5, where he is hidden.
void t03_event1::EV_Yego_Caveman_SideSet(int type) {
    if (!ev_caveman_side_spt) return;
    engine::Transform& t = ev_caveman_side_spt->transform();
    const engine::Vec3 p = t.local_position();
    if (type == 1) {
        ev_caveman_side_spt->set_active(true);
        walk(*ev_caveman_side_spt, {4, p.y, p.z}, 7.0f);
    } else if (ev_caveman_side_spt->active_self() && walk(*ev_caveman_side_spt, {5, p.y, p.z}, 7.0f)) {
        ev_caveman_side_spt->set_active(false);
    }
}

// ---------------------------------------------------------------- preview --

t03_event1* t03_yego::event() const { return G_DEF->as<t03_event1>().get(); }

void t03_yego::BeginScript() {
    GamePreview::BeginScript();
    REELFAME_OBJ = engine::find("MainFunc/REELFRAME");
    // The frame's resting place, read before a preview lowers it; every return aims at this point.
    if (REELFAME_OBJ) YegoStr.reelmain_org_pos = REELFAME_OBJ->transform().local_position();
    YegoStr.act_sw = false;
}

void t03_yego::StartSet() {
    YegoStr.start(YEGO_SEQ::READY);
}

void t03_yego::FrameUpdate() {
    if (YegoStr.act_sw) Action();
}

// The running flag is cleared before the reels are released, so the preview is already idle when
// the release happens.
void t03_yego::finish() {
    YegoStr.next(YEGO_SEQ::END);
    YegoStr.act_sw = false;
    ReleaseReels();
}

void t03_yego::frame_toward(engine::Vec3 target, float speed) {
    if (REELFAME_OBJ) walk(*REELFAME_OBJ, target, speed);
}

// In free spins the path is READY, EXTRA_WIN, finish. In the base game START branches: MISS goes
// straight to EXTRA_WIN, while SUCCESS passes through ACT, EVENT_START and ACT_END first; both
// then close through FINISH. A change of step takes effect on the next frame, whose count is 1.
void t03_yego::Action() {
    P_def& fw = *PB_DEF;
    t03_event1* ev = event();
    auto* bg = G_DEF->as<t03_bgact>().get();
    const bool free = pub_static::playstr.freespinsw;
    const int kind = G_DEF->CBOXF->cbox.event1kind;
    const engine::Vec3 rest = YegoStr.reelmain_org_pos;
    // The lowered place keeps the frame's own x and z, so it moves straight down.
    const engine::Vec3 low{rest.x, -5, rest.z};
    const int d = ++YegoStr.dly;
    switch (YegoStr.seq) {
    case YEGO_SEQ::READY:
        if (free) {
            // Rewinds the event on the first frame, ahead of its first action in the line below.
            if (d == 1 && ev) ev->SetEvent();
            if (!ev || ev->FreeEventAction()) YegoStr.next(YEGO_SEQ::EXTRA_WIN);
            return;
        }
        if (d == 1) {
            shake_all(0.05f, 60);
            fw.PB_SNDF->Play(T03SND::EV_BALLCANO_SND);
        }
        if (d >= 30) YegoStr.next(YEGO_SEQ::START);
        return;
    case YEGO_SEQ::START:
        if (bg) bg->SetCamTargetPos(1);
        // The builder sets yegonum to 2 only for a base-game event, so other previews take the
        // miss path.
        YegoStr.next(G_DEF->CBOXF->cbox.yegonum == 2 ? YEGO_SEQ::SUCCESS : YEGO_SEQ::MISS);
        return;
    case YEGO_SEQ::MISS:
        frame_toward(low, 10.0f);
        if (ev) ev->EV_Yego_Caveman_SideSet(0);
        if (d >= 120) {
            if (bg) bg->SetCamTargetPos(2);
            YegoStr.next(YEGO_SEQ::EXTRA_WIN);
        }
        return;
    case YEGO_SEQ::SUCCESS:
        frame_toward(low, 10.0f);
        if (ev) ev->EV_Yego_Caveman_SideSet(0);
        if (d == 120) {
            fw.PB_SNDF->Play(T03SND::EV_MAGMA_SND);
            shake_all(0.1f, 60);
            fw.PB_CAM->FadeSet(true, 1, {1, 0.5f, 0, 1}, 0.03f);
            if (bg) bg->BgVocanoBoom();
        }
        if (d >= 300) YegoStr.next(YEGO_SEQ::ACT);
        return;
    case YEGO_SEQ::ACT:
        frame_toward(rest, 12.0f);
        if (d == 1) {
            fw.PB_SNDF->Stop(T03SND::REEL_ROLL_SND);
            fw.PB_SNDF->Play(T03SND::EV_BGM);
        }
        if (d >= 60) {
            // Rewinds the event one frame before EVENT_START begins to run it.
            if (ev) ev->SetEvent();
            YegoStr.next(YEGO_SEQ::EVENT_START);
        }
        return;
    case YEGO_SEQ::EVENT_START:
        // Runs the event each frame until it reports its end; a missing event is passed over.
        if (!ev || ev->EventAction()) YegoStr.next(YEGO_SEQ::ACT_END);
        return;
    case YEGO_SEQ::ACT_END:
        if (d >= 10) YegoStr.next(YEGO_SEQ::EXTRA_WIN);
        return;
    case YEGO_SEQ::EXTRA_WIN:
        if (free) {
            if (d >= 60) finish();
            return;
        }
        frame_toward(rest, 12.0f);
        if (ev) ev->EV_Yego_Caveman_SideSet(1);
        if (kind > 0) {
            // A miss has already sent the camera back when leaving MISS; on the event path it
            // stays at the volcano until here.
            if (d == 1 && bg) bg->SetCamTargetPos(2);
            if (d >= 120) YegoStr.next(YEGO_SEQ::FINISH);
        } else if (d >= 60) {
            YegoStr.next(YEGO_SEQ::FINISH);
        }
        return;
    case YEGO_SEQ::FINISH:
        // Undoes the sound change made in ACT, where the event music replaced the rolling reels.
        if (d == 1 && kind > 0) {
            fw.PB_SNDF->Play(T03SND::REEL_ROLL_SND);
            fw.PB_SNDF->Stop(T03SND::EV_BGM);
        }
        if (d >= 30) finish();
        return;
    // END or an unknown step still releases the reels.
    default:
        finish();
        return;
    }
}

// ---------------------------------------------------------------- background

void t03_bgact::BeginScript() {
    GameBgact::BeginScript();
    BG_CENTER_OBJ = engine::find("CENTER_OBJ");
    BgCamObj = engine::find("BG_CAMERA_OBJ/BGCamera");
    fadewhite_spt = comp<engine::SpriteRenderer>("BG_CAMERA_OBJ/BGCamera/fadewhite_bg_spt");
    Bgvolcano_ptc = comp<engine::ParticleSystem>("BACKGROUND/volcano_ptc");
    bg_normal_spt = engine::find("BACKGROUND/normal_bg_spt");
    bg_free_spt = engine::find("BACKGROUND/free_bg_spt");
    if (engine::Scene* scene = engine::scenes().current()) scene->fog.enabled = false;
    BgMove.dir = 0;
    BgMove.target_pos = {0.3f, 0, 0};
    BackFadeSet(false, 0);
    BgKindSet(0);
}

// Shows exactly one of the two backgrounds: kind 0 the normal one, any other value the free-spin
// one.
void t03_bgact::BgKindSet(int kind) {
    GameBgact::BgKindSet(kind);
    show(bg_normal_spt, kind == 0);
    show(bg_free_spt, kind != 0);
}

void t03_bgact::BgVocanoBoom() { play(Bgvolcano_ptc); }

// Type 1 moves the camera in and up, type 2 returns it to the centre. Any other type keeps the old
// target, and a value of 0 or less halts the move during a preview.
void t03_bgact::SetCamTargetPos(int type) {
    BgMove.dir = type;
    if (type == 1) BgMove.target_pos = {0, 0.45f, 1.2f};
    if (type == 2) BgMove.target_pos = {0, 0, 0};
}

void t03_bgact::FrameUpdate() {
    // Runs before the camera check, so the fade goes on even without a camera object.
    BackFadeAct();
    if (!BgCamObj) return;
    engine::Transform& t = BgCamObj->transform();
    const engine::Vec3 p = t.local_position();
    const bool at = arrived(p, BgMove.target_pos);
    // While a preview is chosen the idle drift is off, and the camera moves only on request, when
    // dir is above zero.
    if (G_DEF->CBOXF->cbox.yegonum >= 1) {
        if (BgMove.dir <= 0) return;
        if (at) {
            // Once there, the camera holds its place because dir is 0; the new target is for the
            // drift that resumes when no preview is chosen.
            BgMove.target_pos = {0.3f, 0, 0};
            BgMove.dir = 0;
        } else {
            // Covers a share of the remaining distance each frame, so the move slows as it nears
            // the target: at 0.02 seconds a frame it is a tenth. The upper limit stops a frame
            // longer than 0.2 seconds from overshooting.
            const float f = std::clamp(5.0f * dt(), 0.0f, 1.0f);
            t.set_local_position(p + (BgMove.target_pos - p) * f);
        }
        return;
    }
    if (at) {
        // The drift swings between x 0.3 and -0.3, and the target just reached tells which end
        // comes next. At 0.05 per second the 0.6 between them takes about 12 seconds.
        if (arrived(BgMove.target_pos, {-0.3f, 0, 0}))
            BgMove.target_pos = {0.3f, 0, 0};
        else if (arrived(BgMove.target_pos, {0.3f, 0, 0}))
            BgMove.target_pos = {-0.3f, 0, 0};
    } else {
        t.set_local_position(engine::move_towards(p, BgMove.target_pos, 0.05f * dt()));
    }
}
