/*
 * Runs the shows around a t04 spin: a ball preview that ends in a miss or in a miner event, and
 * the drifting background behind it. The preview is the driver: it counts the frames of its step,
 * and on a hit it calls SetEvent once and then EventAction every frame until that returns true.
 * The event reads the builder's wild_str cells and moves the covers, reels and rail to match,
 * clearing the marks of the cells it uncovers. The reels are let go at the end of the preview, so
 * an event that never returned true would hold up the spin.
 */
#include "games/t04/t04_shows.h"

#include <string>

#include "engine/content.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "games/common/show_helpers.h"
#include "session/pub_static.h"

namespace {

using games::shows::arrived;
using games::shows::clip;
using games::shows::comp;
using games::shows::dt;
using games::shows::play;
using games::REEL_COUNT;
using games::shows::show;
using games::shows::shown;

bool free_spins() { return pub_static::playstr.freespinsw; }

// Moves `o` locally toward `to` at `speed` units per second, landing on it
// when the rest is within one step (with a small tolerance, so that a move
// of a whole number of steps takes exactly that many frames); true on arrival.
bool travel(engine::GameObject& o, engine::Vec3 to, float speed) {
    engine::Transform& t = o.transform();
    const engine::Vec3 p = t.local_position();
    const float step = speed * dt();
    // At speed 1.5 and a frame of 1/60 s the step is 0.025, so 6 units take 240 frames; without
    // the tolerance a rounding error could cost one more.
    if (engine::distance(p, to) <= step * 1.0001f)
        t.set_local_position(to);
    else
        t.set_local_position(engine::move_towards(p, to, step));
    return arrived(t.local_position(), to);
}

void place(engine::GameObject& o, engine::Vec3 at) { o.transform().set_local_position(at); }

// Symbol cells are hidden by a scale of 0 and shown by 1, not by switching their objects off.
void scale(const engine::Ref<engine::Animation>& a, float s) {
    if (a) a->object().transform().set_local_scale({s, s, s});
}

}  // namespace

// ---------------------------------------------------------------- event ----

games::GameBuilder& t04_event1::builder() const { return *G_DEF->CBOXF; }

// The references are bound first because show and Reset work on them; Reset goes last, once
// EV_SYMBOL_ANI is filled, and leaves the symbol cells hidden.
void t04_event1::BeginScript() {
    GameEvent::BeginScript();
    using games::shows::bind_grid;
    bind_grid("EV_REEL_{reel}", EV_REEL);
    bind_grid("EV_REEL_{reel}/ev_train_spt", ev_train_spt);
    show(ev_train_spt, false);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}", EV_SYMBOL_ANI);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}/ev_symbol_spt", ev_symbol_spt);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}/ev_cover_spt", ev_cover_spt);
    // Covers start inactive; the clip events CoverShow and CoverHide switch them during the event.
    show(ev_cover_spt, false);
    bind_grid("EV_EFX_0{reel}/ev_symbol{row}_efx_ptc", ev_effect_ptc);
    bind_grid("EV_EFX_0{reel}/ev_boom{row}_efx_ptc", ev_boom_ptc);
    EV_MINER_ANI = comp<engine::Animation>("EVENT1_/EV_MINER_OBJ");
    ev_miner_ani = comp<engine::Animator>("EVENT1_/EV_MINER_OBJ/ev_miner_right_ani");
    ev_miner_efx_spt = comp<engine::SpriteRenderer>("EVENT1_/EV_MINER_OBJ/ev_miner_r_efx_spt");
    EV_RAIL_OBJ = engine::find("EVENT1_/EV_RAIL_OBJ");
    ev_rail_ptc = comp<engine::ParticleSystem>("EVENT1_/EV_RAIL_OBJ/ev_rail_ptc");
    show(EV_RAIL_OBJ, false);
    miner_flag("miner_idle");
    EvMinerEfxPlay(false);
    Reset();
}

void t04_event1::Reset() {
    EventStr.dly = 0;
    EventObjectStatusOff();
}

void t04_event1::EventObjectStatusOff() {
    for (auto& reel : EV_SYMBOL_ANI)
        for (auto& a : reel) {
            if (!a) continue;
            // Disabled before the scaling, so that a clip still running does not go on posing a
            // cell that is to stay hidden.
            a->set_enabled(false);
            scale(a, 0);
        }
}

// Must come before the first EventAction of an event: the last one ended in END, and EventAction
// would otherwise carry on from there.
void t04_event1::SetEvent() {
    EventStr.next(EV_SEQ::READY);
}

void t04_event1::EvMinerAniSet(const char* aniname) { clip(EV_MINER_ANI, aniname); }

// With true, each call adds 0.01 to the glow's alpha, so it has to be called every frame and takes
// about 100 of them to reach full strength; false makes the glow transparent at once.
void t04_event1::EvMinerEfxPlay(bool sw) {
    engine::SpriteRenderer* glow = ev_miner_efx_spt.get();
    if (!glow) return;
    if (!sw)
        glow->color = {1, 1, 1, 0};
    else if (glow->color.a < 1)
        glow->color.a += 0.01f;
}

// With true, gives each covered cell a new random offset for this frame; with false, centres all
// covers, whatever their marks.
void t04_event1::EventCoverShake(bool sw) {
    const auto& ws = builder().wild_str;
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int r = 0; r < kRows; ++r) {
            engine::SpriteRenderer* cover = ev_cover_spt[size_t(i)][size_t(r)].get();
            if (!cover) continue;
            engine::GameObject& o = cover->object();
            if (!sw) {
                place(o, {0, 0, 0});
                continue;
            }
            // A cell counts as covered by either mark, because Event01 keeps it in stat and
            // Event03 moves it to act. Covers not yet switched on by their clip are passed over.
            if (!(ws[i][r].stat || ws[i][r].act) || !o.active_self()) continue;
            // A random value of 0.8 gives an offset of 0.03. The offset is set from the cell's
            // centre and not added to the last one, so a cover cannot wander off.
            const float x = engine::Random::Value() * 0.1f - 0.05f;
            const float y = engine::Random::Value() * 0.1f - 0.05f;
            place(o, {x, y, 0});
        }
}

void t04_event1::miner_speed(float speed) {
    if (ev_miner_ani) ev_miner_ani->speed = speed;
}

void t04_event1::miner_flag(const char* name) {
    if (ev_miner_ani) ev_miner_ani->set_bool(name, true);
}

void t04_event1::face(int i, int r, int kind) {
    if (engine::SpriteRenderer* s = ev_symbol_spt[size_t(i)][size_t(r)].get())
        s->sprite = PB_DEF->SymbolSprite(kind, 0);
}

void t04_event1::cover_in(int i, int r) {
    const auto& a = EV_SYMBOL_ANI[size_t(i)][size_t(r)];
    // EventObjectStatusOff left the cell at scale 0, so it is made visible before its clip starts.
    scale(a, 1);
    clip(a, "t04_ev_cover_come");
}

// Uncovers one cell and shows its real symbol from the composed window. Clearing stat takes the
// cell out of the trembling only if act is clear too, which is why Event03 clears act before the
// call.
void t04_event1::open_cell(int i, int r) {
    auto& cell = builder().wild_str[i][r];
    clip(EV_SYMBOL_ANI[size_t(i)][size_t(r)], "t04_ev_symbol_come");
    face(i, r, cell.reelkind);
    play(ev_boom_ptc[size_t(i)][size_t(r)]);
    cell.stat = false;
    shake_all(0.1f, 15);
    PB_DEF->PB_SNDF->Play(T04SND::EV_BOOM_SND);
}

// The START step shared by the two cover events: the covers tremble for the given number of
// frames, then the miner's animator, halted by MinerPush, runs again as the opening begins.
void t04_event1::CoversTremble(int d, int frames) {
    EventCoverShake(true);
    if (d < frames) return;
    miner_speed(1);
    EventStr.next(EV_SEQ::ACT);
}

// Row 0 stands for the whole reel, since the train event marks full reels. Event02 leaves stat
// set, so the answer stays the same through all its steps.
bool t04_event1::event_reel(int i) const { return builder().wild_str[i][0].stat; }

// One call is one frame of the event; true means it is over. The kind must not change between
// calls, because the three events share the step, counter and indexes in EventStr.
bool t04_event1::EventAction() {
    switch (builder().cbox.event1kind) {
    case T04EVENT::COVER_CELLS: return Event01();
    case T04EVENT::TRAIN: return Event02();
    case T04EVENT::FOUR_REELS: return Event03();
    default: return true;  // nothing to show: the preview goes on
    }
}

void t04_event1::MinerPush(int d) {
    if (d == 1) {
        // Marks left in act by an earlier event would make EventCoverShake move covers that are
        // not part of this one.
        for (auto& reel : builder().wild_str)
            for (auto& c : reel) c.act = false;
        EventStr.idx_i = EventStr.idx_j = 0;
        EvMinerAniSet("t04_miner_come");
    }
    if (d == 3) miner_flag("miner_push");
    // The animator stands still from here until CoversTremble sets its speed back to 1.
    if (d == 5) miner_speed(0);
}

// The closing step of all three events. It reads the counter that the event has already raised in
// this frame: the miner leaves at 60, returns at 120, and at 125 the event reports its end.
bool t04_event1::MinerEnd(bool restore_speed) {
    const int d = EventStr.dly;
    if (d == 60) EvMinerAniSet("t04_miner_out");
    if (d == 120) {
        if (restore_speed) miner_speed(1);
        EvMinerAniSet("t04_miner_come");
    }
    if (d >= 125) {
        miner_flag("miner_idle");
        return true;
    }
    return false;
}

bool t04_event1::Event01() {
    auto& ws = builder().wild_str;
    P_def& fw = *PB_DEF;
    EVENTSTR& e = EventStr;
    const int d = ++e.dly;
    // Moves the index to the next cell in cell order; false after [4, 2].
    auto advance = [&] {
        // [0, 2] is followed by [1, 0]. After [4, 2] idx_i is 5, outside the window, so the
        // indexes must be set back before wild_str is read again.
        if (++e.idx_j < kRows) return true;
        e.idx_j = 0;
        return ++e.idx_i < REEL_COUNT;
    };
    switch (e.seq) {
    case EV_SEQ::READY:
        MinerPush(d);
        // The first cover comes in at frame 60 without an impact. The index then already points to
        // the next cell, so frame 88 hits [0, 1], whose cover follows at 90.
        if (d >= 88 && (d - 88) % 30 == 0 && ws[e.idx_i][e.idx_j].stat) {
            // The impact at the cell whose cover comes in two frames later.
            shake_all(0.1f, 15);
            play(ev_effect_ptc[size_t(e.idx_i)][size_t(e.idx_j)]);
            fw.PB_SNDF->Play(T04SND::EV_SYMBOL_COME_SND);
        }
        if (d >= 60 && (d - 60) % 30 == 0) {
            // The first unmarked cell ends the covering, which works because the marked cells are
            // a run without gaps. Three cells are covered at 60, 90 and 120, and frame 150 finds
            // [1, 0] unmarked; with all fifteen, the last cover comes at 480 and advance ends the
            // step in that same frame.
            bool more = ws[e.idx_i][e.idx_j].stat;
            if (more) {
                cover_in(e.idx_i, e.idx_j);
                fw.PB_SNDF->Play(T04SND::EV_COVER_COME_SND);
                more = advance();
            }
            if (!more) {
                // ACT walks the same run again from the first cell.
                e.idx_i = e.idx_j = 0;
                EventStr.next(EV_SEQ::START);
            }
        }
        return false;
    case EV_SEQ::START:
        CoversTremble(d, 60);
        return false;
    case EV_SEQ::ACT:
        EventCoverShake(true);
        // Three covered cells open at frames 10, 20 and 30, and frame 40 ends the step.
        if (d % 10 == 0) {
            bool more = ws[e.idx_i][e.idx_j].stat;
            if (more) {
                open_cell(e.idx_i, e.idx_j);
                more = advance();
            }
            if (!more) {
                // An opened cell's cover stops at its last random offset, so all of them are
                // centred here, ready for the next event.
                EventCoverShake(false);
                EventStr.next(EV_SEQ::END);
            }
        }
        return false;
    default:
        return MinerEnd(true);
    }
}

bool t04_event1::Event02() {
    auto& ws = builder().wild_str;
    P_def& fw = *PB_DEF;
    EVENTSTR& e = EventStr;
    const int d = ++e.dly;
    auto faces = [&](int i, int kind) {
        for (int r = 0; r < kRows; ++r) face(i, r, kind);
    };
    switch (e.seq) {
    case EV_SEQ::READY:
        if (d == 1) {
            e.idx_i = e.idx_j = 0;
            for (auto& reel : ws)
                for (auto& c : reel) c.act = false;
            for (int i = 0; i < REEL_COUNT; ++i) {
                if (!event_reel(i)) continue;
                // The reel waits 6 units up until the train brings it down; its own x is kept.
                if (engine::GameObject* reel = EV_REEL[size_t(i)].get())
                    place(*reel, {reel->transform().local_position().x, 6, -0.01f});
                show(ev_train_spt[size_t(i)], true);
                // No cover clip is played in this event, so the cells are made visible here
                // directly.
                for (int r = 0; r < kRows; ++r) scale(EV_SYMBOL_ANI[size_t(i)][size_t(r)], 1);
                faces(i, e.sym_rand);
            }
            e.sym_rand = 0;
            EvMinerAniSet("t04_miner_come");
            if (engine::GameObject* rail = EV_RAIL_OBJ.get()) {
                const engine::Vec3 p = rail->transform().local_position();
                place(*rail, {p.x, 10, p.z});
                rail->set_active(true);
            }
        }
        if (d == 3) miner_flag("miner_vv");
        // The rail falls from 10 to 0 at 20 units per second, about half a second. Without a rail
        // object the step ends at frame 60.
        if (d >= 60) {
            engine::GameObject* rail = EV_RAIL_OBJ.get();
            const engine::Vec3 p = rail ? rail->transform().local_position() : engine::Vec3{};
            if (!rail || travel(*rail, {p.x, 0, p.z}, 20)) {
                shake_all(0.1f, 15);
                play(ev_rail_ptc);
                fw.PB_SNDF->Play(T04SND::EV_SYMBOL_COME_SND);
                EventStr.next(EV_SEQ::START);
            }
        }
        return false;
    case EV_SEQ::START: {
        if (d == 60) fw.PB_SNDF->Play(T04SND::EV_TRAIN_SND);
        if (d < 60) return false;
        // The passing symbol changes every fifth frame, first at 64, and runs from 0 to R_0W
        // before starting over. The reels share the index and show the same symbol.
        if (d % 5 == 4) e.sym_rand = e.sym_rand >= games::R_0W ? 0 : e.sym_rand + 1;
        bool in = false, any = false;
        for (int i = 0; i < REEL_COUNT; ++i) {
            if (!event_reel(i)) continue;
            faces(i, e.sym_rand);
            engine::GameObject* reel = EV_REEL[size_t(i)].get();
            if (!reel) continue;
            any = true;
            const engine::Vec3 p = reel->transform().local_position();
            // Six units at 1.5 per second take four seconds. The event reels start at the same
            // height and arrive together, so one arrival is enough to end the step.
            if (travel(*reel, {p.x, 0, -0.01f}, 1.5f)) in = true;
        }
        // A train with no reel to bring has arrived at once.
        if (in || !any) EventStr.next(EV_SEQ::ACT);
        return false;
    }
    case EV_SEQ::ACT:
        if (d == 1) {
            fw.PB_SNDF->Stop(T04SND::EV_TRAIN_SND);
            fw.PB_SNDF->Play(T04SND::EV_COVER_COME_SND);
            shake_all(0.1f, 15);
            for (int i = 0; i < REEL_COUNT; ++i) {
                if (!event_reel(i)) continue;
                for (int r = 0; r < kRows; ++r) {
                    play(ev_effect_ptc[size_t(i)][size_t(r)]);
                    // The passing symbols give way to the real ones of the window in the frame
                    // after the reels arrive.
                    face(i, r, ws[i][r].reelkind);
                }
                if (engine::GameObject* reel = EV_REEL[size_t(i)].get())
                    place(*reel, {reel->transform().local_position().x, 0, 0});
                show(ev_train_spt[size_t(i)], false);
            }
        }
        if (d >= 60) {
            engine::GameObject* rail = EV_RAIL_OBJ.get();
            const engine::Vec3 p = rail ? rail->transform().local_position() : engine::Vec3{};
            // The rail leaves downward, from 0 to -10, in about two thirds of a second.
            if (!rail || travel(*rail, {p.x, -10, p.z}, 15)) {
                show(EV_RAIL_OBJ, false);
                EventStr.next(EV_SEQ::END);
            }
        }
        return false;
    default:
        return MinerEnd(false);
    }
}

// Covers and opens row by row. A cell's marks tell its state: stat while it waits for its cover,
// act while it is covered, neither once it is open.
bool t04_event1::Event03() {
    auto& ws = builder().wild_str;
    P_def& fw = *PB_DEF;
    EVENTSTR& e = EventStr;
    const int d = ++e.dly;
    switch (e.seq) {
    case EV_SEQ::READY:
        MinerPush(d);
        if (d >= 60 && (d - 60) % 30 == 0) {
            // The row's covers come in.
            bool any = false;
            for (int i = 0; i < REEL_COUNT; ++i) {
                auto& c = ws[i][e.idx_j];
                if (!c.stat) continue;
                // The mark moves from stat to act, so the impact and the opening find just the
                // cells that were covered.
                c.stat = false;
                c.act = true;
                cover_in(i, e.idx_j);
                play(ev_effect_ptc[size_t(i)][size_t(e.idx_j)]);
                any = true;
            }
            if (any) fw.PB_SNDF->Play(T04SND::EV_COVER_COME_SND);
        }
        // Covers come in at 60, 90 and 120 and their impacts follow at 88, 118 and 148. The row
        // index moves on at the impact, two frames before the next covers need it; the third
        // impact ends the step.
        if (d >= 88 && (d - 88) % 30 == 0) {
            // Their impact; after the third row the covering is over.
            for (int i = 0; i < REEL_COUNT; ++i)
                if (ws[i][e.idx_j].act) play(ev_effect_ptc[size_t(i)][size_t(e.idx_j)]);
            fw.PB_SNDF->Play(T04SND::EV_SYMBOL_COME_SND);
            shake_all(0.1f, 15);
            if (++e.idx_j >= kRows) {
                e.idx_j = 0;
                EventStr.next(EV_SEQ::START);
            }
        }
        return false;
    case EV_SEQ::START:
        CoversTremble(d, 90);
        return false;
    case EV_SEQ::ACT:
        EventCoverShake(true);
        // The three rows open at frames 10, 20 and 30, and the third opening ends the step.
        if (d % 10 == 0) {
            for (int i = 0; i < REEL_COUNT; ++i) {
                auto& c = ws[i][e.idx_j];
                if (!c.act) continue;
                c.act = false;
                open_cell(i, e.idx_j);
            }
            if (++e.idx_j >= kRows) {
                EventCoverShake(false);
                e.idx_j = 0;
                EventStr.next(EV_SEQ::END);
            }
        }
        return false;
    default:
        return MinerEnd(false);
    }
}

// ---------------------------------------------------------------- preview --

t04_event1* t04_yego::event() const { return G_DEF->as<t04_event1>().get(); }

void t04_yego::BeginScript() {
    GamePreview::BeginScript();
    YEGO_BALL_ANI = comp<engine::Animation>("YEGO_BALL_ANI");
    ev_yego_succ_ptc = comp<engine::ParticleSystem>("EV_MINER_OBJ/ev_yego_succ_ptc");
    ev_yego_miss_ptc = comp<engine::ParticleSystem>("EV_MINER_OBJ/ev_yego_miss_ptc");
    show(YEGO_BALL_ANI, false);
    // FrameUpdate does nothing until StartSet starts the steps.
    YegoStr.act_sw = false;
}

void t04_yego::StartSet() {
    YegoStr.start(YEGO_SEQ::READY);
}

void t04_yego::FrameUpdate() {
    if (YegoStr.act_sw) Action();
}

// The length of the ball's clip, not a frame count, decides how long START, MISS and SUCCESS last.
bool t04_yego::ball_done() const {
    return games::shows::clip_over(YEGO_BALL_ANI);
}

// One frame of the preview. A hit goes through SUCCESS, ACT, EVENT_START and ACT_END; a miss skips
// these, and both meet again in EXTRA_WIN.
void t04_yego::Action() {
    P_def& fw = *PB_DEF;
    PUB_Sound& snd = *fw.PB_SNDF;
    t04_event1* ev = event();
    // With kind 0 the preview is only a teaser, and the ball misses.
    const bool hit = G_DEF->CBOXF->cbox.event1kind > 0;
    const bool free = free_spins();
    const int d = ++YegoStr.dly;
    switch (YegoStr.seq) {
    case YEGO_SEQ::READY:
        if (d >= 30) YegoStr.next(YEGO_SEQ::START);
        return;
    case YEGO_SEQ::START:
        if (d == 1) {
            snd.Play(T04SND::EV_YEGO_START_SND);
            clip(YEGO_BALL_ANI, "t04_yego_ball_move");
        }
        if (ev) ev->EvMinerEfxPlay(true);
        if (ball_done()) {
            clip(YEGO_BALL_ANI, hit ? "t04_yego_ball_succ" : "t04_yego_ball_miss");
            if (ev) ev->EvMinerEfxPlay(false);
            // The result clip has already been started, so the next step only waits for its end.
            YegoStr.next(hit ? YEGO_SEQ::SUCCESS : YEGO_SEQ::MISS);
        }
        return;
    case YEGO_SEQ::MISS:
        if (d == 1) {
            snd.Play(T04SND::EV_YEGO_MISS_SND);
            snd.Stop(T04SND::EV_YEGO_START_SND);
            play(ev_yego_miss_ptc);
        }
        if (ball_done()) {
            show(YEGO_BALL_ANI, false);
            YegoStr.next(YEGO_SEQ::EXTRA_WIN);
        }
        return;
    case YEGO_SEQ::SUCCESS:
        if (d == 1) {
            snd.Play(T04SND::EV_YEGO_STOP_SND);
            snd.Stop(T04SND::EV_YEGO_START_SND);
            fw.PB_CAM->ShakeCameraSetAll(true, 0.1f, 15);
            play(ev_yego_succ_ptc);
        }
        if (ball_done()) {
            show(YEGO_BALL_ANI, false);
            YegoStr.next(YEGO_SEQ::ACT);
        }
        return;
    case YEGO_SEQ::ACT:
        if (d == 1) {
            // Outside free spins the event music replaces the reel sound here, and FINISH changes
            // it back under the same condition; in free spins neither is touched.
            if (!free) {
                snd.Stop(T04SND::REEL_ROLL_SND);
                snd.Play(T04SND::EV_BGM);
            }
            if (ev) ev->EvMinerAniSet("t04_miner_out");
        }
        if (d >= 60) {
            // Puts the event back to READY before EVENT_START calls it for the first time in the
            // next frame.
            if (ev) ev->SetEvent();
            YegoStr.next(YEGO_SEQ::EVENT_START);
        }
        return;
    case YEGO_SEQ::EVENT_START:
        // Without an event object the preview goes on at once, so the reels are still released.
        if (!ev || ev->EventAction()) YegoStr.next(YEGO_SEQ::ACT_END);
        return;
    case YEGO_SEQ::ACT_END:
        if (d == 1 && ev) ev->EvMinerAniSet("t04_miner_come");
        if (d >= 10) YegoStr.next(YEGO_SEQ::EXTRA_WIN);
        return;
    case YEGO_SEQ::EXTRA_WIN:
        if (d >= 60) YegoStr.next(YEGO_SEQ::FINISH);
        return;
    case YEGO_SEQ::FINISH:
        if (d == 1 && hit && !free) {
            snd.Play(T04SND::REEL_ROLL_SND);
            snd.Stop(T04SND::EV_BGM);
        }
        if (d >= 30) {
            YegoStr.next(YEGO_SEQ::END);
            // Stops FrameUpdate from calling Action again, so the reels are released once per
            // preview.
            YegoStr.act_sw = false;
            ReleaseReels();
        }
        return;
    default:
        // A step the preview does not have: let the reels go.
        YegoStr.act_sw = false;
        ReleaseReels();
        return;
    }
}

// ---------------------------------------------------------------- background

bool t04_bgact::load(const nlohmann::json& fields, std::string* error) {
    // Both skyboxes are optional fields; BgKindSet chooses between them.
    engine::Fields f(fields, error);
    f.opt("normal_skybox", NormalSkyBox).opt("free_skybox", FreeSkyBox);
    return f.ok();
}

void t04_bgact::BeginScript() {
    GameBgact::BeginScript();
    BG_CENTER_OBJ = engine::find("CENTER_OBJ");
    bg_light_obj = engine::find("bg_Directional_light");
    bg_light = bg_light_obj;
    bg_cam_obj = engine::find("BGCamera");
    BACK_NORMAL_OBJ = engine::find("BG_NORMAL");
    BACK_FREE_OBJ = engine::find("BG_FREE");
    fadewhite_spt = comp<engine::SpriteRenderer>("fadewhite_bg_spt");
    show(bg_light_obj, false);
    if (engine::Scene* s = engine::scenes().current()) {
        s->fog.mode = engine::Fog::Mode::Linear;
        s->fog.start = 10;
        s->fog.end = 70;
        // The fog's range is prepared, but the fog itself is left off.
        s->fog.enabled = false;
    }
    BgMove.dir = 0;
    // Comes after the lookups, because it shows and hides the two backgrounds found above.
    BgKindSet(0);
    BgMove.target_pos = {-2.5f, 0, 2.5f};
    BackFadeSet(false, 0);
}

// Kind 0 is the normal background; any other value shows the free-spin one.
void t04_bgact::BgKindSet(int kind) {
    GameBgact::BgKindSet(kind);
    if (engine::Scene* s = engine::scenes().current()) {
        s->skybox = kind == 0 ? NormalSkyBox : FreeSkyBox;
        s->fog.color = {0, 0, 0, 1};
    }
    show(BACK_NORMAL_OBJ, kind == 0);
    show(BACK_FREE_OBJ, kind != 0);
}

void t04_bgact::BgLightOnOff(bool sw) {
    if (engine::GameObject* o = bg_light_obj.get())
        if (o->active_self() != sw) o->set_active(sw);
}

void t04_bgact::FrameUpdate() {
    // The fade comes before the check of the centre object, so it runs even in a scene without
    // one.
    BackFadeAct();
    engine::GameObject* c = BG_CENTER_OBJ.get();
    if (!c) return;
    engine::Transform& t = c->transform();
    // The two points are about 3.54 units apart, so one way takes roughly 35 seconds at 0.1 units
    // per second.
    t.set_local_position(engine::move_towards(t.local_position(), BgMove.target_pos, 0.1f * dt()));
    if (!arrived(t.local_position(), BgMove.target_pos)) return;
    // The centre swings between the two points for the whole scene.
    BgMove.target_pos = arrived(BgMove.target_pos, {-2.5f, 0, 2.5f}) ? engine::Vec3{0, 0, 0}
                                                                           : engine::Vec3{-2.5f, 0, 2.5f};
}

// ---------------------------------------------------------------- clip events

bool t04_ani_func::on_event(std::string_view name) {
    // Other names are reported as not handled; the two cover names count as handled even if the
    // object has no cover to switch.
    if (name != "CoverShow" && name != "CoverHide") return false;
    if (engine::Ref<engine::GameObject> cover = object().find("ev_cover_spt")) cover->set_active(name == "CoverShow");
    return true;
}
