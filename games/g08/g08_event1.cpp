/*
 * Runs two beam shows for the game, the wheel with its result and the wild boxes, as step machines
 * advanced one frame per call. EventStartSet() must come before EventAction(), which steps the
 * wheel, the camera move, one of the result routines and the fade-out. The boxes go through
 * Event1WildBoxSet(), then Event1WildBoxGiveAct() until it returns true, then
 * Event1WildBoxAction() until it returns true. Both shows keep their step, frame count and reel in
 * EventStr and the beam's end in EvBeamStr, so they cannot run at the same time. What to hit is
 * read from the builder's wild_str, whose flags are cleared as the beam uses them up.
 */
#include "games/g08/g08_event1.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/random.h"
#include "framework/count_pace.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/g08/g08_bgact.h"
#include "games/g08/g08_cbox.h"
#include "games/g08/g08_def.h"
#include "games/g08/g08_yego.h"
#include "session/enums.h"
#include "session/pub_static.h"

namespace {

constexpr engine::Rgba kBoxLine{0, 1, 0.8353f, 1};
constexpr engine::Rgba kBoxGlow{0.4706f, 1, 1, 1};
constexpr engine::Rgba kCash{1, 0.502f, 1, 1};
constexpr engine::Rgba kSmallWild{0, 1, 0, 1};
constexpr engine::Rgba kWildReel{1, 0.4353f, 0, 1};
constexpr engine::Vec3 kCashSource{0, 3.5f, 0};
// The cash beam aims at this fixed point; the other beams take their target from cell_pos().
constexpr engine::Vec3 kCashTarget{0, 0, -1};
// The cash board counts on frame 180 of its show and every 30 frames after,
// by 5 to 45 a step.
constexpr int kCashFirstStep = 180;
// With the first step on 180, the next ones fall on frames 210, 240 and so on.
constexpr int kCashStepFrames = 30;
constexpr int64_t kCashFastestStep = 45;
constexpr engine::Vec3 kSmallWildSource{4.3f, 2, 0};
constexpr engine::Vec3 kWildReelSource{-4.3f, 2, 0};
// Indexed by the row of the box that caught the wild, so the order must stay top, middle, bottom.
constexpr const char* kGrow[3] = {"g08_ev_bigwild_up", "g08_ev_bigwild_mid", "g08_ev_bigwild_down"};

void show(const engine::Ref<engine::SpriteRenderer>& s, bool on) {
    if (engine::SpriteRenderer* r = s.get()) r->object().set_active(on);
}

void burst(const engine::Ref<engine::ParticleSystem>& p) {
    if (engine::ParticleSystem* x = p.get()) x->play();
}

void halt(const engine::Ref<engine::ParticleSystem>& p) {
    if (engine::ParticleSystem* x = p.get()) x->stop();
}

// Reset() and EventObjectStatusOff() leave animation components disabled, so the component is
// switched on again before its clip is started.
void play_clip(const engine::Ref<engine::Animation>& a, const std::string& clip) {
    if (engine::Animation* x = a.get()) {
        x->set_enabled(true);
        x->play(clip);
    }
}

void disable(const engine::Ref<engine::Animation>& a) {
    if (engine::Animation* x = a.get()) x->set_enabled(false);
}

}  // namespace

// ---------------------------------------------------------------- set-up ---

void g08_event1::BeginScript() {
    // The base set-up runs first. An object that is not found leaves its reference empty, and the
    // helpers above test for that before use.
    GameEvent::BeginScript();
    if (auto m = engine::find("MainFunc")) EV_MAINFUNC_ANI = m->get<engine::Animation>();
    if (auto w = engine::find("EV_STONE_WHEEL")) EV_STONE_WHEEL_ANI = w->get<engine::Animation>();
    if (auto b = engine::find("EV_JUMSU_WIN")) EV_JUMSU_WIN_ANI = b->get<engine::Animation>();
    if (auto t = engine::find("ev_jumsu_win_txt")) ev_jumsu_win_txt = t->get<engine::Text>();
    using games::shows::bind_grid;
    bind_grid("EVENT1_SYMBOL/EV_REEL_{reel}/EV_SYMBOL{row}", EV_SYMBOL_ANI);
    bind_grid("EVENT1_SYMBOL/EV_REEL_{reel}/EV_SYMBOL{row}/ev_symbol_spt", ev_symbol_spt);
    bind_grid("EVENT1_SYMBOL/EV_REEL_{reel}/EV_SYMBOL{row}/ev_box_spt", ev_box_spt);
    bind_grid("EV_SYMBOL_PTC/EV_REEL_{reel}/ev_symbol{row}_ptc", ev_symbol_ptc);
    if (auto l = engine::find("ev_beam_line")) ev_beam_line = l->get<engine::LineRenderer>();
    if (auto p = engine::find("ev_beam_start_ptc")) ev_beam_start_ptc = p->get<engine::ParticleSystem>();
    if (auto p = engine::find("ev_beam_end_ptc")) ev_beam_end_ptc = p->get<engine::ParticleSystem>();
    if (auto p = engine::find("ev_stone_win_ptc")) ev_stone_win_ptc = p->get<engine::ParticleSystem>();
    // Reset() does not touch this animation, so it is switched off here, once; EventMainFuncAni()
    // enables it again.
    if (engine::Animation* a = EV_MAINFUNC_ANI.get()) a->set_enabled(false);
    // Comes last because it hides and disables the objects bound above.
    Reset();
}

// Puts the scene objects at rest: overlays, boxes, cash board and beam line hidden, their clips
// disabled. The step and counters in EventStr are not touched; EventStartSet() and
// Event1WildBoxSet() set those up.
void g08_event1::Reset() {
    for (int i = 0; i < kReels; ++i)
        for (int j = 0; j < kRows; ++j) {
            show(ev_symbol_spt[i][j], false);
            show(ev_box_spt[i][j], false);
            disable(EV_SYMBOL_ANI[i][j]);
        }
    disable(EV_STONE_WHEEL_ANI);
    disable(EV_JUMSU_WIN_ANI);
    if (engine::Animation* b = EV_JUMSU_WIN_ANI.get()) b->object().set_active(false);
    beam_shown(false);
}

// Hides the symbol overlays but leaves the boxes showing, unlike Reset(). ChangeBigWildSymbol()
// relies on this, since the boxes stay up for another 60 frames after the faces change.
void g08_event1::EventObjectStatusOff() {
    for (int i = 0; i < kReels; ++i)
        for (int j = 0; j < kRows; ++j) {
            show(ev_symbol_spt[i][j], false);
            disable(EV_SYMBOL_ANI[i][j]);
        }
}

// Returned by reference, so the builder must exist whenever a show runs. The preview and the
// background come back as pointers, and callers test them for null.
g08_cbox& g08_event1::builder() const { return *G_DEF->as<g08_cbox>(); }
g08_yego* g08_event1::preview() const { return G_DEF->as<g08_yego>().get(); }
g08_bgact* g08_event1::bg() const { return G_DEF->as<g08_bgact>().get(); }

// The box object's active state is itself the record of where a box was set. Hiding a box early
// would therefore also change which reels are taken as caught and which growth clip is chosen.
// Cells outside 5 x 3 count as having no box.
bool g08_event1::GetEvent1SymbolBox(int i, int j) const {
    if (i < 0 || i >= kReels || j < 0 || j >= kRows) return false;
    const engine::SpriteRenderer* s = ev_box_spt[size_t(i)][size_t(j)].get();
    return s && s->object().active_self();
}

void g08_event1::Event1SymbolPtcPlay(int i, int j) {
    if (i < 0 || i >= kReels || j < 0 || j >= kRows) return;
    burst(ev_symbol_ptc[size_t(i)][size_t(j)]);
}

void g08_event1::EventMainFuncAni(const std::string& name) { play_clip(EV_MAINFUNC_ANI, name); }
void g08_event1::SetWheelAni(const std::string& name) { play_clip(EV_STONE_WHEEL_ANI, name); }

void g08_event1::SetWheelReset() {
    engine::Animation* a = EV_STONE_WHEEL_ANI.get();
    if (!a) return;
    engine::Transform& t = a->object().transform();
    engine::Vec3 p = t.local_position();
    // Only the height is put back; x and z keep their present values.
    p.y = -1.29f;
    t.set_local_position(p);
}

// The cell's particle system doubles as the beam's aiming point, in world space. The indices are
// not checked here, so callers must stay within 5 reels and 3 rows; an unbound cell gives the
// origin.
engine::Vec3 g08_event1::cell_pos(int i, int j) const {
    const engine::ParticleSystem* p = ev_symbol_ptc[size_t(i)][size_t(j)].get();
    return p ? p->object().transform().position() : engine::Vec3{};
}

// Puts a symbol face on the cell's overlay. With shown false the sprite is prepared while the
// object's visibility is left as it was, so a later step can reveal it without loading the face.
void g08_event1::overlay(int i, int j, int kind, int frame, bool shown) {
    engine::SpriteRenderer* s = ev_symbol_spt[size_t(i)][size_t(j)].get();
    EventStr.temp_sym = PB_DEF->symbol_name[size_t(kind)];
    if (!s) return;
    s->sprite = PB_DEF->SymbolSprite(kind, frame);
    if (shown) s->object().set_active(true);
}

// Finds the row still marked act on this reel, or row 0 if none is. Event1WildBoxGiveAct() clears
// the mark when it sets the box, so the row has to be asked for before that.
int g08_event1::box_row(int i) const {
    for (int j = 0; j < kRows; ++j)
        if (builder().wild_str[i][j].act) return j;
    return 0;
}

// ---------------------------------------------------------------- the beam -

void g08_event1::beam_colours(engine::Rgba line_end, engine::Rgba glow) {
    if (engine::LineRenderer* l = ev_beam_line.get()) l->end_color = line_end;
    if (engine::ParticleSystem* p = ev_beam_start_ptc.get()) p->start_color = glow;
    if (engine::ParticleSystem* p = ev_beam_end_ptc.get()) p->start_color = glow;
}

// A step of zero or more widens towards its cap; a negative step narrows to zero and ignores the
// cap. For example 0.025 a frame up to 0.4 takes 16 frames, and -0.05 from 0.6 takes 12.
void g08_event1::beam_widths(float start_step, float start_cap, float end_step, float end_cap) {
    engine::LineRenderer* l = ev_beam_line.get();
    if (!l) return;
    if (start_step >= 0)
        l->start_width = std::min(l->start_width + start_step, start_cap);
    else
        l->start_width = std::max(l->start_width + start_step, 0.0f);
    if (end_step >= 0)
        l->end_width = std::min(l->end_width + end_step, end_cap);
    else
        l->end_width = std::max(l->end_width + end_step, 0.0f);
}

void g08_event1::beam_shown(bool on) {
    if (engine::LineRenderer* l = ev_beam_line.get()) l->object().set_active(on);
}

// With line_too false only the source particles move and point 0 of the line stays where it was.
void g08_event1::beam_source_at(engine::Vec3 p, bool line_too) {
    if (engine::ParticleSystem* s = ev_beam_start_ptc.get()) s->object().transform().set_position(p);
    if (line_too)
        if (engine::LineRenderer* l = ev_beam_line.get()) l->set_point(0, p);
}

void g08_event1::beam_end_at(engine::Vec3 p) {
    // org_pos, the end particles and point 1 of the line must change together: beam_move() starts
    // the next frame's travel from org_pos.
    EvBeamStr.org_pos = p;
    if (engine::ParticleSystem* e = ev_beam_end_ptc.get()) e->object().transform().set_position(p);
    if (engine::LineRenderer* l = ev_beam_line.get()) l->set_point(1, p);
}

void g08_event1::beam_move(float speed) { beam_end_at(MoveToDesSpeed(EvBeamStr.org_pos, EvBeamStr.des_pos, speed)); }

// Ends the sound, the light, the source particles and the line. The end particles are not stopped
// here; end_step() does that for results that used the beam.
void g08_event1::beam_end() {
    stop(G08SND::EV_BEAM_SND);
    if (g08_bgact* b = bg()) b->BgPharahoLightSet(false, {0, 0, 0, 1});
    halt(ev_beam_start_ptc);
    beam_shown(false);
}

engine::Vec3 g08_event1::MoveToDesSpeed(engine::Vec3 org_pos, engine::Vec3 des_pos, float speed) {
    // Speed is in units per second, scaled by the frame time: 30 at a frame of 1/60 s moves the
    // end by at most 0.5.
    return engine::move_towards(org_pos, des_pos, speed * engine::clock().delta());
}

void g08_event1::EventSetBeamAni() {
    engine::LineRenderer* l = ev_beam_line.get();
    if (!l || !l->object().active_self()) return;
    // Scrolls the line's texture by a fixed amount per call, and only while the line is active.
    EvBeamStr.beamoffsetx -= 0.1f;
    l->material->set_texture_offset("_MainTex", {EvBeamStr.beamoffsetx, 0});
}

// ---------------------------------------------------------------- the wheel

void g08_event1::EventStartSet() {
    EVENTSTR& e = EventStr;
    e.start(EV_SEQ::READY);
    e.wheel_ang = 0;
    e.wheel_speed = 0;
    e.wheel_spin_act = 0;
    e.wheel_jumsu = 0;
    e.beam_count = 0;
    e.ev_kind = builder().cbox.event1kind;
    e.stop_ang = builder().WheelStopAngle();
    if (e.ev_kind == g08_cbox::CASH)
        if (engine::Text* t = ev_jumsu_win_txt.get()) t->set_text("0");
    // Every overlay gets the wild face now, still hidden, and act is cleared. stat is left alone
    // because the beam steps read it to know which cells or reels to hit.
    if (e.ev_kind == g08_cbox::SMALL_WILD || e.ev_kind == g08_cbox::WILD_REEL)
        for (int i = 0; i < kReels; ++i)
            for (int j = 0; j < kRows; ++j) {
                overlay(i, j, games::R_0W, 0, false);
                builder().wild_str[i][j].act = false;
            }
    if (engine::LineRenderer* l = ev_beam_line.get()) l->start_width = l->end_width = 0;
}

// Turns the wheel by one frame. From rest at 0.1 a frame the first full turn ends on frame 85 at a
// speed of about 8.5, before the top speed is reached. That turn switches to slowing, and 0.05 a
// frame then needs about 150 frames to come down to 1.
void g08_event1::Event1WheelSpin() {
    EVENTSTR& e = EventStr;
    // The speed is clamped onto its bounds exactly, so the stop test that
    // compares it with the bottom speed always comes true.
    if (e.wheel_spin_act == 0)
        e.wheel_speed = std::min(e.wheel_speed + kWheelGain, kWheelTop);
    else
        e.wheel_speed = std::max(e.wheel_speed - kWheelLoss, kWheelBottom);
    e.wheel_ang += e.wheel_speed;
    if (e.wheel_ang >= 360) {
        // The excess over 360 is dropped, not carried. A turn at bottom speed therefore starts
        // from exactly 0 and passes each whole degree from 0 to 359, so a stop angle in that range
        // is met.
        e.wheel_ang = 0;
        if (e.wheel_spin_act == 0) e.wheel_spin_act = 1;
    }
    if (engine::Animation* a = EV_STONE_WHEEL_ANI.get()) a->object().transform().set_local_euler({0, e.wheel_ang, 0});
}

bool g08_event1::Event1WheelStop() const {
    return EventStr.wheel_speed == kWheelBottom && std::floor(EventStr.wheel_ang) == std::floor(EventStr.stop_ang);
}

bool g08_event1::EventAction() {
    // While no feature is set nothing advances, not even the frame count.
    if (!builder().cbox.event1sw) return false;
    const bool over = Event1Func();
    return over;
}

bool g08_event1::Event1Func() {
    EVENTSTR& e = EventStr;
    // Counted up before the step runs, so a step whose count starts at zero sees 1 on its first
    // frame. The d == 1 blocks depend on this.
    const int d = ++e.dly;
    const int kind = e.ev_kind;
    bool over = false;
    switch (e.seq) {
    case EV_SEQ::READY:
        Event1WheelSpin();
        // The change needs the wheel to be slowing already, which happens at the end of its first
        // full turn.
        if (d >= 60 && e.wheel_spin_act == 1) EventStr.next(EV_SEQ::START);
        break;
    case EV_SEQ::START:
        Event1WheelSpin();
        // 360 frames leave ample time for slowing to 1 degree a frame. After that the step waits
        // until the wheel comes round to the stop angle, at most about one more turn.
        if (d >= 360 && Event1WheelStop()) {
            play(G08SND::EV_WHEEL_STOP_SND);
            stop(G08SND::EV_WHEEL_BGM);
            // The stop clip leaves the wheel on its angle.
            e.wheel_ang = e.stop_ang;
            if (engine::Animation* a = EV_STONE_WHEEL_ANI.get()) a->object().transform().set_local_euler({0, e.stop_ang, 0});
            // The whole degree is part of the clip name: a stop angle of 90 plays the clip ending
            // in _90. Each angle the builder can return needs a clip of its own.
            SetWheelAni("g08_ev_stone_cycle_stop_" + std::to_string(int(e.stop_ang)));
            EventStr.next(EV_SEQ::ACT1);
        }
        break;
    case EV_SEQ::ACT1: {
        g08_bgact* b = bg();
        if (d == 1)
            if (g08_yego* y = preview()) y->EventSymbolAniSet(ANI_KIND::IDLE);
        if (d == 30) {
            burst(ev_stone_win_ptc);
            play(G08SND::EV_WHEEL_SELECT_SND);
        }
        if (d == 120) {
            // Free spins have no beam or camera move, so this result goes straight to END before
            // the feature music starts.
            if (kind == g08_cbox::FREE_SPIN) {
                builder().WheelBigPoint();
                EventStr.next(EV_SEQ::END);
                break;
            }
            play(G08SND::EV_BGM);
            if (b) {
                if (kind == g08_cbox::WILD_REEL) {
                    b->BgPharaohPtcSet(true, {1, 0, 0, 1});
                    b->SetMoveCam({0, 5.4f, 21}, {0, 13.5f, 0});
                } else if (kind == g08_cbox::SMALL_WILD) {
                    b->BgPharaohPtcSet(true, {0, 0, 1, 1});
                    b->SetMoveCam({0, 5.4f, 21}, {0, -13.5f, 0});
                } else {
                    b->BgPharaohPtcSet(true, {0, 1, 0, 1});
                    b->SetMoveCam({0, 5.4f, 21}, {0, 0, 0});
                }
            }
        }
        // The camera move is ordered on frame 120, so its end is asked for only from the next
        // frame on. Without a background there is no move to wait for.
        if (d > 120 && (!b || b->GetMoveCamEnd())) {
            if (engine::LineRenderer* l = ev_beam_line.get()) l->start_width = l->end_width = 0;
            // The beam's end is put on the line's own source, so the beam starts with no length
            // and grows out from there.
            const engine::LineRenderer* l = ev_beam_line.get();
            const engine::Vec3 from = l && !l->points.empty() ? l->points[0] : engine::Vec3{};
            EvBeamStr.org_pos = from;
            g08_yego* y = preview();
            if (kind == g08_cbox::WILD_REEL) {
                if (y) y->MainReelMoveSet(true, {1.3f, 0.05f, 8.35f});
                e.beam_count = 0;
                e.beam_hold_dly = 0;
                EvBeamStr.des_pos = cell_pos(0, 0);
            } else if (kind == g08_cbox::SMALL_WILD) {
                if (y) y->MainReelMoveSet(true, {-1.3f, 0.05f, 8.35f});
                EvBeamStr.des_pos = cell_pos(0, 0);
            } else {
                play(G08SND::EV_JUMBOARD_COME_SND);
                if (engine::Animation* a = EV_JUMSU_WIN_ANI.get()) a->object().set_active(true);
                play_clip(EV_JUMSU_WIN_ANI, "g08_ev_jumsu_win_come");
                e.beam_count = 0;
                e.beam_hold_dly = 0;
                EvBeamStr.des_pos = kCashTarget;
            }
            beam_end_at(from);
            EventStr.next(EV_SEQ::ACT2);
        }
        break;
    }
    case EV_SEQ::ACT2: {
        bool done = false;
        if (kind == g08_cbox::CASH) {
            done = Event1JumsuWin();
        } else {
            done = kind == g08_cbox::SMALL_WILD ? Event1SmallWild() : Event1BigWild();
            // The main reels keep sliding to the place set in ACT1 while the beam works, one step
            // per frame.
            if (g08_yego* y = preview()) y->MainReelMoveAct();
        }
        if (done) {
            // Called once, on the frame the board reaches the bank, before the fade-out begins.
            if (kind == g08_cbox::CASH) builder().CashPaid();
            EventStr.next(EV_SEQ::END);
        }
        break;
    }
    case EV_SEQ::END: over = end_step(); break;
    default:
        // A step the show does not have ends it.
        over = true;
        break;
    }
    EventSetBeamAni();
    return over;
}

// Fades the result out and returns true on its last frame: 60 for free spins and both wild
// results, 180 for cash, whose board stays up longer.
bool g08_event1::end_step() {
    const int d = EventStr.dly;
    const int kind = EventStr.ev_kind;
    if (kind == g08_cbox::FREE_SPIN) {
        if (d < 60) return false;
        beam_end();
        return true;
    }
    // Closes the pose begun by g08_main_lay_act1, which the cash result never plays.
    if (d == 1 && kind != g08_cbox::CASH) EventMainFuncAni("g08_main_lay_end");
    halt(ev_beam_end_ptc);
    // Repeated each frame; even the widest beam end, 1.0 for cash, is down to zero after 20
    // frames, well before beam_end() hides the line on frame 60.
    beam_widths(-0.05f, 0, -0.05f, 0);
    if (kind == g08_cbox::CASH) {
        if (d == 60) {
            play(G08SND::EV_WHEEL_SELECT_SND);
            beam_end();
        }
        if (d < 180) return false;
        stop(G08SND::EV_BGM);
        play_clip(EV_JUMSU_WIN_ANI, "g08_ev_jumsu_win_gone");
        return true;
    }
    if (d < 60) return false;
    stop(G08SND::EV_BGM);
    beam_end();
    return true;
}

// ---------------------------------------------------------------- results --

bool g08_event1::Event1JumsuWin() {
    EVENTSTR& e = EventStr;
    const int d = e.dly;
    if (d == 1) {
        beam_colours(kCash, kCash);
        beam_source_at(kCashSource, false);
        burst(ev_beam_start_ptc);
    }
    if (d == 60) play(G08SND::EV_WHEEL_STOP_SND);
    if (d == 120) {
        play(G08SND::EV_BEAM_SND);
        beam_shown(true);
        burst(ev_beam_end_ptc);
    }
    if (d >= 120) {
        // The division is between integers, so the beam has two strengths: 0.6 while the count is
        // below 100, and 1 from 100 on, where 1.6 is cut to 1.
        const float b = std::min(float(e.wheel_jumsu / 100) + 0.6f, 1.0f);
        beam_widths(0.01f, 0.8f * b, 0.01f, b);
    }
    beam_move(30);
    // The first test also keeps the remainder from being taken of a negative number, which would
    // be zero on frame 150, for example.
    if (d < kCashFirstStep || (d - kCashFirstStep) % kCashStepFrames != 0) return false;
    const int bank = pub_static::freestr.jumsu;
    const int level = pub_static::playstr.gamelevel;
    // A step every 30 frames: a large bank is counted within the minute.
    const int64_t rule = 5 * engine::Random::Range(1, 10);
    // One step is used up every 30 frames: on frame 240 two steps have gone, so two are taken off
    // the total.
    const int64_t steps_left = count_pace::kFrames / kCashStepFrames - (d - kCashFirstStep) / kCashStepFrames;
    const int64_t counted =
        int64_t{e.wheel_jumsu} + count_pace::step(rule, kCashFastestStep, int64_t{bank} - e.wheel_jumsu, steps_left);
    shake({{kMainCam, 0.2f}, {kBgCam, 0.05f}}, 20);
    play(G08SND::EV_SMALL_BOOM_SND);
    Event1SymbolPtcPlay(2, 0);
    // The last step is cut so that the board shows the bank exactly.
    const bool reached = counted >= bank;
    e.wheel_jumsu = reached ? bank : static_cast<int>(counted);
    // The count is kept per level and multiplied only for display, in 64 bits so that a large bank
    // times the level does not overflow.
    if (engine::Text* t = ev_jumsu_win_txt.get()) t->set_text(std::to_string(int64_t(e.wheel_jumsu) * level));
    play_clip(EV_JUMSU_WIN_ANI, "g08_ev_jumsu_win_up");
    return reached;
}

// Visits all 15 cells row by row, 60 frames each, and reveals a wild where stat is set. Cell 0 is
// struck on frame 160 and cell 14 on frame 1000, whether or not they hold a wild.
bool g08_event1::Event1SmallWild() {
    EVENTSTR& e = EventStr;
    const int d = e.dly;
    if (d == 1) {
        beam_colours(kSmallWild, kSmallWild);
        beam_source_at(kSmallWildSource, true);
        burst(ev_beam_start_ptc);
        play(G08SND::EV_BEAM_SND);
        e.beam_cnt = 0;
        EvBeamStr.des_pos = cell_pos(0, 0);
        beam_end_at(EvBeamStr.des_pos);
    }
    if (d == 60) {
        beam_shown(true);
        burst(ev_beam_end_ptc);
        EventMainFuncAni("g08_main_lay_act1");
    }
    if (d >= 60) beam_widths(0.025f, 0.4f, 0.05f, 0.6f);
    beam_move(d < 120 ? 30.0f : 5.0f);
    if (d < 120) return false;
    if (d % 60 == 40) {
        const int c = e.beam_cnt;
        // Cells are numbered along the rows: number 7 is reel 2, row 1.
        const int i = c % kReels, j = c / kReels;
        WILD_STR& w = builder().wild_str[i][j];
        if (w.stat) {
            play(G08SND::EV_SMALL_BOOM_SND);
            // Cleared on the strike, so the cell is not revealed a second time.
            w.stat = false;
            Event1SymbolPtcPlay(i, j);
            show(ev_symbol_spt[size_t(i)][size_t(j)], true);
            play_clip(EV_SYMBOL_ANI[size_t(i)][size_t(j)], "g08_ev_symbol_ani1");
            shake({{kMainCam, 0.2f}, {kBgCam, 0.05f}}, 20);
        }
        // Returning here on the last cell also keeps the aiming below from asking for cell 15,
        // which is outside the grid.
        if (++e.beam_cnt >= kReels * kRows) return true;
    }
    if (d % 60 == 59) {
        EvBeamStr.des_pos = cell_pos(e.beam_cnt % kReels, e.beam_cnt / kReels);
        // The end jumps to the next cell at once instead of travelling, 41 frames before that cell
        // is struck.
        beam_end_at(EvBeamStr.des_pos);
    }
    return false;
}

// Works through the five reels at 90 frames each, from frame 120 to 569. A reel without a wild is
// held just as long, only without the boom.
bool g08_event1::Event1BigWild() {
    EVENTSTR& e = EventStr;
    const int d = e.dly;
    if (d == 1) {
        beam_colours(kWildReel, kWildReel);
        beam_source_at(kWildReelSource, true);
        burst(ev_beam_start_ptc);
        play(G08SND::EV_BEAM_SND);
    }
    if (d == 120) {
        beam_shown(true);
        burst(ev_beam_end_ptc);
        EventMainFuncAni("g08_main_lay_act1");
    }
    // The end moves fast while the line is still hidden and slowly once it can be seen sweeping
    // from reel to reel.
    beam_move(d < 120 ? 30.0f : 5.0f);
    if (d < 120) return false;
    beam_widths(0.025f, 0.4f, 0.05f, 0.6f);
    const int r = e.beam_count;
    const int h = ++e.beam_hold_dly;
    if (h == 1) play(G08SND::EV_START_SND);
    // Row 0's stat speaks for the whole reel; all three rows are cleared together below.
    if (h == 60 && builder().wild_str[r][0].stat) {
        play(G08SND::EV_BIG_BOOM_SND);
        stop(G08SND::EV_START_SND);
        overlay(r, 0, 14, 0, true);
        play_clip(EV_SYMBOL_ANI[size_t(r)][0], kGrow[0]);
        for (int j = 0; j < kRows; ++j) {
            builder().wild_str[r][j].stat = false;
            Event1SymbolPtcPlay(r, j);
        }
        shake({{kMainCam, 0.2f}, {kBgCam, 0.05f}}, 20);
    }
    if (h < 90) return false;
    if (r >= kReels - 1) {
        stop(G08SND::EV_START_SND);
        return true;
    }
    e.beam_count = r + 1;
    e.beam_hold_dly = 0;
    EvBeamStr.des_pos = cell_pos(r + 1, 0);
    return false;
}

// ---------------------------------------------------------------- wild boxes

void g08_event1::Event1WildBoxSet() {
    EVENTSTR& e = EventStr;
    e.next(0);
    e.beam_count = 0;
    e.beam_hold_dly = 0;
    // The box beam starts where its source stands now.
    const engine::LineRenderer* l = ev_beam_line.get();
    beam_end_at(l && !l->points.empty() ? l->points[0] : engine::Vec3{});
    beam_colours(kBoxLine, kBoxGlow);
    if (engine::LineRenderer* w = ev_beam_line.get()) w->start_width = w->end_width = 0;
    EvBeamStr.des_pos = cell_pos(0, box_row(0));
}

// Sets one box per reel. Each reel takes 30 frames from frame 120 on, with its box appearing on
// the tenth, so reel 0's comes on 129 and the last reel is finished on 269. Step 5 then fades the
// beam for 60 frames.
bool g08_event1::Event1WildBoxGiveAct() {
    EVENTSTR& e = EventStr;
    const int d = ++e.dly;
    bool done = false;
    if (e.seq == 0) {
        if (d == 60) {
            play(G08SND::EV_BEAM_SND);
            burst(ev_beam_start_ptc);
            if (g08_bgact* b = bg()) b->BgPharahoLightSet(true, kBoxGlow);
        }
        if (d == 120) {
            beam_shown(true);
            burst(ev_beam_end_ptc);
            EventMainFuncAni("g08_main_lay_act1");
        }
        beam_move(d < 120 ? 30.0f : 5.0f);
        if (d >= 120) {
            beam_widths(0.025f, 0.4f, 0.05f, 0.6f);
            const int r = e.beam_count;
            const int h = ++e.beam_hold_dly;
            if (h == 10)
                for (int j = 0; j < kRows; ++j) {
                    WILD_STR& w = builder().wild_str[r][j];
                    if (!w.act) continue;
                    // The mark is used up here; from now on the visible box alone records the
                    // cell.
                    w.act = false;
                    Event1SymbolPtcPlay(r, j);
                    show(ev_box_spt[size_t(r)][size_t(j)], true);
                    shake({{kMainCam, 0.2f}, {kBgCam, 0.05f}}, 20);
                    play(G08SND::EV_WHITE_SND);
                }
            if (h >= 30) {
                if (r >= kReels - 1) {
                    e.next(5);
                } else {
                    e.beam_count = r + 1;
                    e.beam_hold_dly = 0;
                    // The next reel's mark is still set at this point, so box_row() finds its row.
                    EvBeamStr.des_pos = cell_pos(r + 1, box_row(r + 1));
                }
            }
        }
    } else {
        if (d == 1) {
            halt(ev_beam_end_ptc);
            if (g08_bgact* b = bg()) b->BgPharahoLightSet(false, {0, 0, 0, 1});
            EventMainFuncAni("g08_main_lay_end");
        }
        beam_widths(-0.025f, 0, -0.05f, 0);
        if (d >= 60) {
            stop(G08SND::EV_BEAM_SND);
            // Leaves step 0 and reel 0 behind, which is the state Event1WildBoxAction() expects to
            // start from.
            e.next(0);
            e.beam_count = 0;
            e.beam_hold_dly = 0;
            beam_shown(false);
            halt(ev_beam_start_ptc);
            done = true;
        }
    }
    EventSetBeamAni();
    return done;
}

// Looks at one reel per call after a wait of 30 frames. A grown reel sets the count back to zero
// and so earns another wait, while a reel without a wild is passed on the very next frame. Step 5
// then changes the faces and clears the boxes.
bool g08_event1::Event1WildBoxAction() {
    EVENTSTR& e = EventStr;
    const int d = ++e.dly;
    if (e.seq == 0) {
        // Comes true again after each grown reel except the last, because the count restarts; both
        // settings are simply made again with the same values.
        if (d == 1) {
            beam_source_at(kCashSource, false);
            PB_DEF->P_BUTTONF->Button_stop->interactable = false;
        }
        if (d < 30) return false;
        const int r = e.beam_count;
        if (builder().wild_str[r][0].stat) {
            overlay(r, 0, 14, 0, true);
            for (int j = 0; j < kRows; ++j)
                if (GetEvent1SymbolBox(r, j)) {
                    play(G08SND::EV_BIG_BOOM_SND);
                    // The overlay of row 0 carries the whole tall wild, and the box's row only
                    // picks the clip: a box in row 2 plays kGrow[2].
                    play_clip(EV_SYMBOL_ANI[size_t(r)][0], kGrow[j]);
                    break;
                }
            for (int j = 0; j < kRows; ++j) {
                Event1SymbolPtcPlay(r, j);
                builder().wild_str[r][j].stat = false;
            }
            shake({{kMainCam, 0.2f}, {kBgCam, 0.05f}}, 20);
            e.dly = 0;
        }
        if (++e.beam_count >= kReels) {
            e.next(5);
        }
        return false;
    }
    // The growth has 60 frames to play before the reels' own symbols take over. The boxes go only
    // on frame 120, when the show ends.
    if (d == 60) ChangeBigWildSymbol();
    if (d < 120) return false;
    for (auto& reel : ev_box_spt)
        for (auto& box : reel) show(box, false);
    e.next(0);
    e.beam_count = 0;
    return true;
}

void g08_event1::ChangeBigWildSymbol() {
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    const g08_cbox& b = builder();
    for (int i = 0; i < kReels; ++i) {
        const int slots = G_DEF->view_symbolsu[size_t(i)];
        for (int j = 0; j < slots; ++j) {
            // Maps a slot of the reel strip to its window row. Slots outside the three visible
            // rows are skipped, as are cells whose reelkind is not wild.
            const int row = sym.GetSymbolDimLoc(i, j, slots);
            if (row < 0 || row >= kRows || b.wild_str[i][row].reelkind != games::R_0W) continue;
            // The three parts of a tall wild, top to bottom.
            const int kind = b.reeldim[i][row];
            // Rows 0, 1 and 2 take frames 3, 2 and 1. The kind comes from reeldim, so a cell
            // holding something other than a wild there keeps that kind.
            sym.SymbolKindSet(i, j, kind, 3 - row);
            sym.SetSymbolSubObject(i, j, 0, kind == games::R_0W ? 1 : 0, kind == games::R_0B);
        }
    }
    // The overlays are hidden only after the symbols beneath have their new faces; the other way
    // round would uncover the old ones.
    EventObjectStatusOff();
}
