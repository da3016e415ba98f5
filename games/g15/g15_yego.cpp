/*
 * Runs the preview as a per-frame state machine: while act_sw is set, FrameUpdate calls Action,
 * which counts frames in YegoStr.dly and steps through YegoStr.seq. READY and START alternate, one
 * creature pass a round, until cbox.yegonum passes have run. ACT and EVENT_START then drive the
 * wild event through Strike, which calls into the sibling g15_event1, and FINISH closes with
 * EndPreview. BeginScript must run first, as the passes start from the positions it records. The
 * steps rely on next restarting dly at 0.
 */
#include "games/g15/g15_yego.h"

#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "games/g15/g15_cbox.h"
#include "games/g15/g15_def.h"
#include "games/g15/g15_event1.h"
#include "session/enums.h"
#include "session/pub_static.h"

namespace {

using games::shows::show;

constexpr engine::Rgba kDim{0.2f, 0.2f, 0.2f, 1};
constexpr engine::Rgba kCyan{0, 1, 1, 1};
constexpr engine::Vec3 kForward{0, 0, 1};
constexpr engine::Vec3 kBack{0, 0, -1};

// A null object is skipped, so a scene without the creature still plays the rest of the step.
void place(engine::GameObject* o, engine::Vec3 at, engine::Vec3 euler) {
    if (!o) return;
    o->transform().set_local_position(at);
    o->transform().set_local_euler(euler);
    o->set_active(true);
}

// Moves `o` along its own axis `axis` at `speed` units a second.
void swim(engine::GameObject* o, engine::Vec3 axis, float speed) {
    if (o) o->transform().translate(axis * (speed * games::shows::dt()));
}

// A null object reads as the origin, which lets the mark tests run without a check of their own.
engine::Vec3 local(engine::GameObject* o) { return o ? o->transform().local_position() : engine::Vec3{}; }

}  // namespace

void g15_yego::BeginScript() {
    GamePreview::BeginScript();
    using games::shows::comp;
    EV_MAIN_LAY_ANI = comp<engine::Animation>("MainFunc");
    YEGO_fish_group_ptc = comp<engine::ParticleSystem>("BG_FISH_GROUP/yego_fish_ptc");
    ev_fish_ptc = comp<engine::ParticleSystem>("EVENT3D/ev_fish_ptc");
    BG_DOLPHIN_GROUP = engine::find("BG_DOLPHIN_GROUP");
    ev_dolphin_obj = engine::find("EVENT3D/ev_dolphin_obj");
    BG_SHARK_GROUP = engine::find("BG_SHARK_GROUP");
    ev_shark_obj = engine::find("EVENT3D/ev_shark_obj");
    YEGO_whale_obj = engine::find("WHALE_OBJ");
    ev_whale_pos = engine::find("EVENT3D/ev_whale_pos");
    // These are read before anything has moved the objects; the passes and the dolphin's and
    // shark's strikes start again from them. The whale's is a world position, so it is restored
    // with set_position, the others with set_local_position.
    games::shows::local_position(BG_DOLPHIN_GROUP, YegoStr.dolphon_org_pos);
    games::shows::local_position(BG_SHARK_GROUP, YegoStr.shark_org_pos);
    if (engine::GameObject* w = YEGO_whale_obj.get()) YegoStr.whale_org_pos = w->transform().position();
    games::shows::local_position(ev_dolphin_obj, YegoStr.ev_dolphon_org_pos);
    games::shows::local_position(ev_shark_obj, YegoStr.ev_shark_org_pos);
    for (auto* o : {&BG_DOLPHIN_GROUP, &BG_SHARK_GROUP, &ev_dolphin_obj, &ev_shark_obj, &YEGO_whale_obj}) show(*o, false);
}

void g15_yego::StartSet() {
    YegoStr.start(YEVO_SEQ::READY);
    // Starting at 60 lets the first READY frame lower the layer and reach 61 at once, so the first
    // pass begins without the pause that separates the later ones.
    YegoStr.dly = 60;
    YegoStr.yego_num = 0;
    YegoStr.ani_cnt = 0;
    YegoStr.obj_cnt = 0;
}

void g15_yego::FrameUpdate() {
    if (YegoStr.act_sw) Action();
}

g15_event1* g15_yego::event() const { return sibling<g15_event1>().get(); }
void g15_yego::flash(engine::Rgba c) const { PB_DEF->PB_CAM->FadeSet(true, 1, c, 0.02f); }
void g15_yego::lay(const char* clip) const { games::shows::clip(EV_MAIN_LAY_ANI, clip); }

// Counts one frame of the current wait and returns true on the call that reaches kLongWaitBound,
// clearing the count again. Every call counts, so make at most one a frame, and zero phase_frames
// wherever a new wait begins.
bool g15_yego::bound(const char* what) {
    if (++YegoStr.phase_frames < games::shows::kLongWaitBound) return false;
    engine::log_debug(std::string("g15 preview: the ") + what + " did not cross its mark within its bound; going on");
    YegoStr.phase_frames = 0;
    return true;
}

void g15_yego::Action() {
    YEGOSTR& y = YegoStr;
    const CBOX_STR& c = G_DEF->CBOXF->cbox;
    const int kind = c.event1kind;
    switch (y.seq) {
    case YEVO_SEQ::READY: {
        // In free spins a creature strike skips the passes: READY leaves on its first frame,
        // before the layer is lowered.
        if (pub_static::playstr.freespinsw && kind >= 1 && kind <= 3) {
            y.next(YEVO_SEQ::ACT);
            break;
        }
        // The layer goes down on the preview's first frame only (the
        // pauses between the passes run the same count again).
        if (y.dly++ == 60 && y.yego_num == 0) lay("g15_lay_down");
        // After a pass dly starts from 0, so this holds for 60 frames and lets the 61st through.
        if (y.dly < 61) break;
        if (y.yego_num < c.yegonum) {
            ++y.yego_num;
            y.obj_cnt = 0;
            y.phase_frames = 0;
            y.next(YEVO_SEQ::START);
        } else if (c.freespin || kind == -1) {
            // With kind -1 the layer is still down here; FINISH raises it.
            y.next(YEVO_SEQ::FINISH);
        } else {
            y.next(YEVO_SEQ::ACT);
            lay("g15_lay_up");
        }
        break;
    }
    case YEVO_SEQ::START: {
        bool done = false;
        switch (y.yego_num) {
        case 1:
            done = YEGO_FishCome();
            // When the shoal is the only pass and wild cells follow, it leads straight into ACT.
            // The return skips the step back to READY below, which would add its pause.
            if (done && c.yegonum == 1 && kind == g15_cbox::kWildCells) {
                y.next(YEVO_SEQ::ACT);
                lay("g15_lay_up");
                return;
            }
            break;
        case 2: done = YEGO_DolphinCome(); break;
        case 3: done = YEGO_SharkCome(); break;
        default: done = YEGO_WhaleCome(); break;
        }
        if (done) y.next(YEVO_SEQ::READY);
        break;
    }
    case YEVO_SEQ::ACT:
        // The work below runs once, on the 120th frame, because it ends by leaving the state.
        if (++y.dly < 120) break;
        flash(kCyan);
        if (pub_static::playstr.freespinsw) {
            play(P_SND::WHITE_SND);
        } else {
            play(G15SND::YEGO_NEXT_SND);
            play(G15SND::EV_FISH_GROUP_WILD_BGM);
        }
        TintSlots(kDim);
        if (kind == 1) place(ev_dolphin_obj.get(), y.ev_dolphon_org_pos, {0, -90, 0});
        if (kind == 2) place(ev_shark_obj.get(), y.ev_shark_org_pos, {0, -30, 0});
        if (kind == 3)
            if (engine::GameObject* w = YEGO_whale_obj.get()) {
                // The mark gives the strike's starting place and turn; without it the whale is
                // shown where it last stood.
                if (engine::GameObject* mark = ev_whale_pos.get()) {
                    w->transform().set_position(mark->transform().position());
                    w->transform().set_local_rotation(mark->transform().local_rotation());
                }
                w->set_active(true);
            }
        if (kind == g15_cbox::kWildCells) {
            games::shows::play(ev_fish_ptc);
            // The event's state is reset here, before Strike makes its first EventKind4Func call
            // on the next frame.
            if (g15_event1* e = event()) e->EventKind4Reset();
        }
        // Strike reads hit as its phase. A value left by an earlier strike would skip the
        // approach, so it goes back to 0 here.
        y.hit = 0;
        y.phase_frames = 0;
        y.next(YEVO_SEQ::EVENT_START);
        break;
    case YEVO_SEQ::EVENT_START:
        if (Strike(kind)) {
            stop(G15SND::EV_FISH_GROUP_WILD_BGM);
            y.next(YEVO_SEQ::FINISH);
            // Set after next, which would otherwise clear it. The closing flash then comes on the
            // first FINISH frame and the end on the 61st, against the 61st and 121st after a
            // creature's strike.
            if (kind == g15_cbox::kWildCells) y.dly = 60;
        }
        break;
    case YEVO_SEQ::FINISH:
        if (++y.dly == 61) {
            play(G15SND::YEGO_RETURN_SND);
            if (kind <= 0) lay("g15_lay_up");
            flash(kCyan);
        }
        if (y.dly < 121) break;
        EndPreview(y, YEVO_SEQ::END);
        break;
    default: break;
    }
}

// A timed pass: the shoal has no object whose position could be tested, so it ends on the 240th
// call and needs no frame bound.
bool g15_yego::YEGO_FishCome() {
    if (YegoStr.dly++ == 0) {
        play(G15SND::YEGO_FISH_GROUP_SND);
        games::shows::play(YEGO_fish_group_ptc);
    }
    return YegoStr.dly >= 240;
}

// Shared by the three swimming creatures. It advances dly itself, so a caller must make its own
// dly == 0 and dly == 60 tests before calling. Frames 0 to 59 only count; the sound and the
// movement both begin at frame 60.
template <class Crossed>
bool g15_yego::Pass(engine::GameObject* o, engine::Vec3 axis, int sound, Crossed crossed, const char* what) {
    const int f = YegoStr.dly++;
    if (f == 60) play(sound);
    if (f < 60) return false;
    swim(o, axis, 10);
    // The bound counts only while the mark is not crossed. A null object fails the last test, so
    // its pass ends at frame 60 instead of waiting out the bound.
    if (!crossed(local(o)) && !bound(what) && o) return false;
    if (o) o->set_active(false);
    stop(sound);
    play(G15SND::YEGO_SCENE_END_SND);
    return true;
}

bool g15_yego::YEGO_DolphinCome() {
    engine::GameObject* g = BG_DOLPHIN_GROUP.get();
    if (YegoStr.dly == 0) {
        play(G15SND::YEGO_NEXT_SND);
        flash({0, 0, 1, 1});
        if (g) {
            g->transform().set_local_position(YegoStr.dolphon_org_pos);
            g->set_active(true);
        }
    }
    return Pass(g, kForward, G15SND::YEGO_DOLPHIN_SND, [](engine::Vec3 p) { return p.x <= -80; }, "dolphins");
}

bool g15_yego::YEGO_SharkCome() {
    engine::GameObject* g = BG_SHARK_GROUP.get();
    if (YegoStr.dly == 0) {
        play(G15SND::YEGO_NEXT_SND);
        flash({0, 1, 0, 1});
        if (g) {
            g->transform().set_local_position(YegoStr.shark_org_pos);
            g->set_active(true);
        }
    }
    return Pass(g, kBack, G15SND::YEGO_SHARK_SND, [](engine::Vec3 p) { return p.x >= 16; }, "sharks");
}

bool g15_yego::YEGO_WhaleCome() {
    engine::GameObject* w = YEGO_whale_obj.get();
    if (YegoStr.dly == 0) {
        play(G15SND::YEGO_NEXT_SND);
        flash({1, 0, 0, 1});
        if (w) {
            w->transform().set_position(YegoStr.whale_org_pos);
            w->transform().set_local_euler({15, 0, 0});
        }
    }
    // The whale is placed at frame 0 but shown only as Pass starts to move it, whereas the
    // dolphins and sharks are visible from frame 0.
    if (YegoStr.dly == 60) show(YEGO_whale_obj, true);
    return Pass(w, kBack, G15SND::YEGO_WHALE_SND, [](engine::Vec3 p) { return p.z <= -100; }, "whale");
}

namespace {

// A creature's strike: its object, the way it swims (along its own axis),
// its speed before and after the strike, where its approach ends, where it
// strikes and where it is gone, the turns it takes as its approach ends and
// as it strikes, and whether its strike ends as it is gone.
struct StrikeRun {
    // A pointer to member, so that one constant table serves whichever g15_yego object runs the
    // strike.
    engine::Ref<engine::GameObject> g15_yego::*creature;
    engine::Vec3 axis;
    float approach_speed;
    float leave_speed;
    // All three marks test the local position: near and at use the one read before the frame's
    // movement, gone the one after it.
    bool (*near)(engine::Vec3);
    bool (*at)(engine::Vec3);
    bool (*gone)(engine::Vec3);
    std::optional<engine::Vec3> turn_when_near;
    std::optional<engine::Vec3> turn_at_strike;
    bool ends_when_gone;
};
// The dolphin (kind 1), the shark (2) and the whale (3).
const StrikeRun kStrikes[] = {
    {&g15_yego::ev_dolphin_obj, kForward, 5, 10, [](engine::Vec3 p) { return p.x < -8; },
     [](engine::Vec3 p) { return p.x >= 0; }, [](engine::Vec3 p) { return p.x > 8; }, engine::Vec3{0, 90, 0},
     std::nullopt, false},
    {&g15_yego::ev_shark_obj, kForward, 2, 13, [](engine::Vec3 p) { return p.x <= 1; },
     [](engine::Vec3 p) { return p.x <= 0; }, [](engine::Vec3 p) { return p.x < -18; }, std::nullopt,
     engine::Vec3{0, -100, 0}, false},
    {&g15_yego::YEGO_whale_obj, kBack, 25, 35, [](engine::Vec3 p) { return p.z >= 0; },
     [](engine::Vec3 p) { return p.z >= 28; }, [](engine::Vec3 p) { return p.z > 133; }, std::nullopt,
     std::nullopt, true},
};
// A preview that ends in no creature's event: the whale's object, never
// shown, swims forward and the strike's count runs out.
const StrikeRun kNoCreature{&g15_yego::YEGO_whale_obj, kForward, 25, 35, [](engine::Vec3 p) { return p.z >= 0; },
                            [](engine::Vec3 p) { return p.z >= 28; }, [](engine::Vec3 p) { return p.z > 133; },
                            std::nullopt, std::nullopt, false};

}  // namespace

// One frame of the event, true once it is over. For the dolphin: it swims at speed 5 until x < -8,
// turns to 90 degrees, goes on at speed 10, strikes at x >= 0 and is hidden at x > 8. The step
// ends as hit reaches 120, 118 frames after the strike set it to 2.
bool g15_yego::Strike(int kind) {
    YEGOSTR& y = YegoStr;
    g15_event1* e = event();
    // The wild cells have no creature: the event object does the work, and without one the step
    // ends at once.
    if (kind == g15_cbox::kWildCells) return !e || e->EventKind4Func();
    const StrikeRun& run = kind >= 1 && kind <= 3 ? kStrikes[kind - 1] : kNoCreature;
    engine::GameObject* o = (this->*run.creature).get();
    // The creature's approach (0), the moment it strikes (1), and from 2 the
    // count after the strike.
    const auto strike = [&] {
        if (e) e->EvenBigWildFunc();
        y.hit = 2;
        y.phase_frames = 0;
    };
    const engine::Vec3 p = local(o);
    if (y.hit == 0) {
        if (run.near(p) || bound("strike")) {
            y.hit = 1;
            y.phase_frames = 0;
            if (run.turn_when_near && o) o->transform().set_local_euler(*run.turn_when_near);
        }
        swim(o, run.axis, run.approach_speed);
    } else if (y.hit == 1) {
        if (run.at(p) || bound("strike")) {
            if (run.turn_at_strike && o) o->transform().set_local_euler(*run.turn_at_strike);
            strike();
        }
    } else if (++y.hit == 16 && e) {
        // hit was 2 on the strike's own frame, so 16 falls 14 frames after the wilds are shown.
        e->EvenBigWildEfxPlay();
    }
    // This also runs on the frame the approach ends, so a visible creature moves by both speeds in
    // that frame. Once hidden it stands still while the count runs on.
    if (y.hit >= 1 && o && o->active_self()) {
        swim(o, run.axis, run.leave_speed);
        if (run.gone(local(o))) {
            o->set_active(false);
            if (run.ends_when_gone) return true;
        }
    }
    if (run.ends_when_gone) {
        // The whale's strike ends as it swims out; a bound ends it otherwise.
        return y.hit >= 2 && bound("whale");
    }
    return y.hit >= 120;
}
