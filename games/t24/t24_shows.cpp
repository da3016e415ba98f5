/*
 * Steps t24's preview, its fighter show and the background drift frame by frame, each as a small
 * state machine. t24_yego::Action counts the frames of the current stage, lets the reels go by
 * clearing their stopdly, and from EVENT_START on steps t24_event1 until EventAction returns true.
 * The show takes its outcome from the builder's overlay and the spin's win, and lets reel 2 go at
 * the moment of the hit. StartSet has to come before Action and SetEvent before EventAction, since
 * they put the stage machines at READY. While act_sw is set, t24_main::WildEventStep reports the
 * preview as still running; FINISH clears it.
 */
#include "games/t24/t24_shows.h"

#include "engine/engine.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pub_bonus_efx.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/t24/t24_main.h"
#include "session/pub_static.h"

namespace {

using games::shows::comp;
using games::shows::from_to;
using games::shows::play;
using games::shows::show;
using YEGO_SEQ = games::GamePreview::YEGO_SEQ;

bool free_spins() { return pub_static::playstr.freespinsw; }

engine::Quat yaw(float degrees) { return engine::Quat::euler(0, degrees, 0); }

}  // namespace

// ---------------------------------------------------------------- preview --

void t24_yego::BeginScript() {
    GamePreview::BeginScript();
    // These objects are numbered from 1 in the scene, so index 0 binds ptc1; the background
    // particles below are numbered from 0.
    for (int k = 0; k < 2; ++k) {
        const std::string n = std::to_string(k + 1);
        yego_thunder_ptc[size_t(k)] = comp<engine::ParticleSystem>("EV_YEGO/yego_thunder_ptc" + n);
        yego_bolt_ptc[size_t(k)] = comp<engine::ParticleSystem>("EV_YEGO/yego_bolt_ptc" + n);
    }
    for (int k = 0; k < 3; ++k)
        ev_yego_bg_ptc[size_t(k)] = comp<engine::ParticleSystem>("EV_YEGO/ev_yego_bg_ptc" + std::to_string(k));
    // WildEventStep reads a cleared act_sw as "no preview running", so a spin without a preview is
    // not held up.
    YegoStr.act_sw = false;
}

t24_event1& t24_yego::event() const { return *sibling<t24_event1>(); }
t24_bgact& t24_yego::bg() const { return *sibling<t24_bgact>(); }

// Takes the stop button away for the length of the preview; Action gives it back in FINISH when
// the spin has no fighter show.
void t24_yego::StartSet() {
    YegoStr.start(YEGO_SEQ::READY);
    PB_DEF->P_BUTTONF->Button_stop->interactable = false;
}

void t24_yego::place(const engine::Ref<engine::ParticleSystem>& p, engine::Vec3 at) const {
    if (p) p->object().transform().set_local_position(at);
}

// Clearing stopdly is what ends the wait of the two reels, so the pair passed here decides the
// stopping order: 0 and 4 at the outer strike, 1 and 3 at the inner one.
void t24_yego::strike(int first, int second) {
    // The reels under the strike stop now.
    auto& reels = G_DEF->MAINFUNC->reelstr;
    reels[size_t(first)].stopdly = 0;
    reels[size_t(second)].stopdly = 0;
    PB_DEF->PB_CAM->ShakeCameraSetAll(true, 0.2f, 15);
    PB_DEF->PB_SNDF->Play(T24SND::EV_BOOM_SND);
    PB_DEF->PB_SNDF->Stop(T24SND::EV_ELECTRIC_SND);
}

// Runs the lightning of normal play from the frame count in YegoStr.dly. The single steps test for
// equality, so each happens on one frame only and dly must not skip values. It changes the stage
// itself: to FINISH for a teaser, to START for the show.
bool t24_yego::YegoFirst() {
    auto& snd = *PB_DEF->PB_SNDF;
    const int d = YegoStr.dly;
    const auto pos = [](const engine::Ref<engine::ParticleSystem>& p) {
        return p ? p->object().transform().local_position() : engine::Vec3{};
    };
    // The inner bolts move the thunder to x = -1.005 and 1.005, so an earlier preview may have
    // left it there; it is put back over the outer reels before the bolts copy its position.
    if (d == kOuterBolts || d == kOuterStrike) {
        // The thunder over reels 0 and 4.
        const engine::Vec3 at = pos(yego_thunder_ptc[0]);
        place(yego_thunder_ptc[0], {-2.01f, at.y, at.z});
        place(yego_thunder_ptc[1], {2.01f, at.y, at.z});
    }
    if (d == kOuterBolts) {
        for (int k = 0; k < 2; ++k) {
            place(yego_bolt_ptc[size_t(k)], pos(yego_thunder_ptc[size_t(k)]));
            play(yego_bolt_ptc[size_t(k)]);
        }
        bg().BgMoveSpeedSet(2);
        snd.Play(T24SND::EV_ELECTRIC_SND);
    } else if (d == kOuterStrike) {
        for (int k = 0; k < 2; ++k) {
            play(yego_thunder_ptc[size_t(k)]);
            play(yego_bolt_ptc[size_t(k)], false);
        }
        strike(0, 4);
    } else if (d == kInnerBolts) {
        // The bolts over reels 1 and 3, the thunder onto them.
        const engine::Vec3 at = pos(yego_bolt_ptc[0]);
        // The bolts keep the height and depth read before the loop and change only x; the thunder
        // then copies them, ready for the inner strike.
        for (int k = 0; k < 2; ++k) {
            play(yego_bolt_ptc[size_t(k)]);
            place(yego_bolt_ptc[size_t(k)], {k == 0 ? -1.005f : 1.005f, at.y, at.z});
            place(yego_thunder_ptc[size_t(k)], pos(yego_bolt_ptc[size_t(k)]));
        }
        snd.Play(T24SND::EV_ELECTRIC_SND);
    } else if (d == kInnerStrike) {
        for (int k = 0; k < 2; ++k) play(yego_bolt_ptc[size_t(k)], false);
        // A teaser leaves before the inner strike, so reels 1 and 3 are not let go here but get
        // their delays in Action's FINISH.
        if (G_DEF->CBOXF->cbox.yegonum == T24YEGO::TEASER) {
            // The teaser misses: reels 1 to 3 stop as the preview finishes.
            YegoStr.next(YEGO_SEQ::FINISH);
            snd.Play(T24SND::EV_MISS_SND);
            snd.Stop(T24SND::EV_ELECTRIC_SND);
            return true;
        }
        for (int k = 0; k < 2; ++k) play(yego_thunder_ptc[size_t(k)]);
        strike(1, 3);
    } else if (d >= kRunEnd) {
        YegoStr.next(YEGO_SEQ::START);
        return true;
    }
    return false;
}

// Chooses the show's variant: 0 plays without the fighter, 1 to 3 are her attacks. With even draws
// a win gives kinds 0 to 3 in 6, 11, 5 and 2 of 24 cases, a spin without win in 37, 13, 7 and 3 of
// 60. So the fighter's appearance hints at a win without proving it.
void t24_yego::draw_kind() {
    int& kind = YegoStr.kind;
    if (G_DEF->CBOXF->cbox.GetJumsu != 0) {
        const int b = from_to(0, 3);
        kind = b == 3 ? from_to(1, 3) : b == 2 ? from_to(1, 2) : b;
    } else {
        const int b = from_to(0, 4);
        kind = b == 3 ? from_to(0, 3) : b == 2 ? from_to(0, 2) : b == 1 ? from_to(0, 1) : 0;
    }
}

// Needs the kind already drawn. A draw of 1 to 3 plays that one particle system, which happens in
// 3 of 5 cases with a win, 3 of 7 without win and fighter, and 3 of 20 without win but with her. A
// draw of 4 adds a special case: both of the first two for a win of kind 0, the first alone for a
// fighter without win.
void t24_yego::background_particles() {
    const bool line_win = G_DEF->CBOXF->cbox.GetJumsu != 0;
    const int kind = YegoStr.kind;
    const int b = from_to(0, line_win ? 4 : kind == 0 ? 6 : 19);
    int first = -1;
    if (b >= 1 && b <= 3) first = b - 1;
    if (b == 4 && !line_win && kind != 0) first = 0;
    if (first >= 0) play(ev_yego_bg_ptc[size_t(first)]);
    if (b == 4 && line_win && kind == 0) {
        play(ev_yego_bg_ptc[0]);
        play(ev_yego_bg_ptc[1]);
    }
}

void t24_yego::Action() {
    YEGOSTR& s = YegoStr;
    CBOX_STR& c = G_DEF->CBOXF->cbox;
    auto& snd = *PB_DEF->PB_SNDF;
    const bool free = free_spins();
    // Counted before the switch, so the first frame of a stage sees d == 1; the one-time steps
    // below depend on it.
    const int d = ++s.dly;
    switch (s.seq) {
    case YEGO_SEQ::READY:
        if (d == 1) {
            // In free spins every reel that has not begun to stop keeps spinning.
            if (free)
                c.yegonum = T24YEGO::FREE_HOLD;
            else
                snd.Play(T24SND::EV_BGM);
        }
        if (!free) {
            // YegoFirst moves the stage on by itself; free spins skip the lightning and only wait
            // kFreeWait frames.
            YegoFirst();
        } else if (d >= kFreeWait) {
            bg().BgMoveSpeedSet(2);
            s.next(YEGO_SEQ::START);
        }
        break;
    case YEGO_SEQ::START:
        // Drawn on the stage's first frame, because the particles and SetEvent below both read the
        // kind.
        if (d == 1) draw_kind();
        if (d >= kShowAfter) {
            background_particles();
            bg().BackFadeSet(true, 1, 1.0f);
            // EventAction returns true at once for any other event kind, so this must be set
            // before the EVENT_START stage or the show would be skipped.
            c.event1kind = T24EVENT::FIGHTER;
            event().SetEvent(s.kind);
            s.next(YEGO_SEQ::EVENT_START);
        }
        break;
    case YEGO_SEQ::EVENT_START:
        if (event().EventAction()) s.next(YEGO_SEQ::FINISH);
        break;
    case YEGO_SEQ::FINISH: {
        if (d == 1) {
            bg().BackFadeSet(true, 0, 0);
            if (!free) snd.Stop(T24SND::EV_BGM);
        }
        if (d < kFinish) break;
        // With a fighter show the button stays off here, as reel 2 belongs to the show.
        if (!c.event1sw) PB_DEF->P_BUTTONF->Button_stop->interactable = true;
        s.next(YEGO_SEQ::END);
        s.act_sw = false;
        auto& reels = G_DEF->MAINFUNC->reelstr;
        // After a teaser reels 1 to 3 are still held: 1 and 3 follow after 10 frames, reel 2 after
        // 60. Otherwise any delay left is cleared. This has to be read before yegonum is reset
        // below.
        if (c.yegonum == T24YEGO::TEASER) {
            reels[1].stopdly = reels[3].stopdly = 10;
            reels[2].stopdly = 60;
        } else {
            for (REEL_STR& r : reels) r.stopdly = 0;
        }
        c.yegonum = T24YEGO::NONE;
        bg().BgMoveSpeedSet(1);
        break;
    }
    default:
        break;
    }
}

// ---------------------------------------------------------------- fighter --

void t24_event1::BeginScript() {
    GameEvent::BeginScript();
    EV_GIRL_ANI = comp<engine::Animation>("EVENT3D/EV_GIRL_ANI");
    if (engine::Animation* a = EV_GIRL_ANI.get()) {
        engine::Transform& t = a->object().transform();
        // The scene's placement is kept before she is hidden: entrances, exits and the second
        // attack are all worked out from it.
        EventStr.girl_org_pos = t.local_position();
        EventStr.girl_org_angle = t.local_rotation();
        a->object().set_active(false);
    }
    const auto efx = [](const char* name) { return comp<engine::ParticleSystem>(std::string("EV_SYMBOL_EFX/") + name); };
    ev_hit01_ptc = efx("ev_hit01_ptc");
    ev_hit02_ptc = efx("ev_hit02_ptc");
    ev_hit03_ptc = efx("ev_hit03_ptc");
    ev_reaction_ptc = efx("ev_reaction_ptc");
    ev_final_win_ptc = efx("ev_final_win_ptc");
    ev_girl_come_ptc[0] = efx("ev_girl_come_ptc1");
    ev_girl_come_ptc[1] = efx("ev_girl_come_ptc2");
    games::shows::bind_grid("EV_EFX_0{reel}/ev_symbol{row}_efx_ptc", ev_effect_ptc);
}

void t24_event1::SetEvent(int kind) {
    EventStr.start(EV_SEQ::READY);
    EventStr.act_seq = 0;
    EventStr.act_kind = kind;
    // The builder sets this mark only for a strike win, where reel 2 lands on another symbol. It
    // sends the show on to the second attack after the first has missed.
    EventStr.react_sw = G_DEF->CBOXF->wild_str[2][1].stat;
}

bool t24_event1::EventAction() {
    // Only the fighter show is ever chosen; any other kind has nothing to show.
    if (G_DEF->CBOXF->cbox.event1kind != T24EVENT::FIGHTER) return true;
    return Event01();
}

void t24_event1::next(int seq) {
    EventStr.next(seq);
    EventStr.act_seq = 0;
}

// A strike win counts as no win here: the first attack must look like a miss, and the win is shown
// only once reel 2's symbol has been turned.
bool t24_event1::win() const { return pub_static::playstr.jumsu > 0 && !EventStr.react_sw; }

// FastStopReel never stops reel 2 while the show is due, so the reel keeps turning until this
// call. It also ends the reel 2 effect that t24_main started as reel 1 landed.
void t24_event1::release_reel2() const {
    G_DEF->MAINFUNC->reelstr[2].stopdly = 0;
    PB_DEF->PB_BNS_EFXF->Free2SymbolEffectSet(false, 0, 0);
}

const char* t24_event1::attack_clip(int kind) { return kind == 1 ? "hit01" : kind == 2 ? "hit02" : "hit03"; }

// Without the fighter's animation object the move counts as finished, as do turn and the two tests
// below, so the show goes on instead of waiting forever.
bool t24_event1::move(float speed) const {
    engine::Animation* a = EV_GIRL_ANI.get();
    return !a || games::shows::walk(a->object(), EventStr.target_pos, speed);
}

bool t24_event1::turn(float degrees_per_second) const {
    engine::Animation* a = EV_GIRL_ANI.get();
    return !a || games::shows::turn(a->object(), EventStr.target_angle, degrees_per_second);
}

bool t24_event1::position_reached() const {
    engine::Animation* a = EV_GIRL_ANI.get();
    return !a || games::shows::arrived(a->object().transform().local_position(), EventStr.target_pos);
}

// Asks for place and direction together; steps where only the place matters use position_reached.
bool t24_event1::reached() const {
    engine::Animation* a = EV_GIRL_ANI.get();
    return position_reached() && (!a || engine::same_rotation(a->object().transform().local_rotation(), EventStr.target_angle));
}

void t24_event1::fade(std::string_view clip) const {
    if (EV_GIRL_ANI) EV_GIRL_ANI->cross_fade(clip, 0.5f);
}

void t24_event1::show_girl(bool on) const { show(EV_GIRL_ANI, on); }

void t24_event1::place_girl(engine::Vec3 at, engine::Quat rot) const {
    if (!EV_GIRL_ANI) return;
    engine::Transform& t = EV_GIRL_ANI->object().transform();
    t.set_local_position(at);
    t.set_local_rotation(rot);
}

bool t24_event1::Event01() {
    EVENTSTR& e = EventStr;
    switch (e.seq) {
    case EV_SEQ::READY:
        // SetEvent01 runs on the first READY frame only, and before Event01Ready, which needs the
        // target it sets.
        if (e.dly++ == 0) SetEvent01();
        if (Event01Ready()) next(EV_SEQ::START);
        return false;
    case EV_SEQ::START:
        if (Event01Start()) next(EV_SEQ::ACT);
        return false;
    case EV_SEQ::ACT:
        if (Event01Act()) next(EV_SEQ::END);
        return false;
    case EV_SEQ::END: {
        const int d = ++e.dly;
        if (d < 60) return false;
        if (e.act_kind != 0) {
            // The exit is set up once, on frame 60; dly counts on while she runs, so the
            // cross-fade is not started again. She leaves on the side she came in from, which for
            // kind 3 is the mirrored x.
            if (d == 60) {
                const engine::Vec3 o = e.girl_org_pos;
                e.target_pos = {e.act_kind == 3 ? -o.x : o.x, o.y, o.z};
                e.target_angle = yaw(e.act_kind == 3 ? -90.0f : 90.0f);
                if (EV_GIRL_ANI) EV_GIRL_ANI->cross_fade("running", 0.5f);
            }
            if (!reached()) {
                turn(500);
                move(5);
                return false;
            }
            show_girl(false);
        }
        // Without a strike the show ends here; with one the second attack follows, also after kind
        // 0, where no fighter has been seen yet.
        if (!e.react_sw) {
            e.act_sw = false;
            return true;
        }
        next(EV_SEQ::REACT);
        return false;
    }
    case EV_SEQ::REACT:
        if (!Event01ReAct()) return false;
        show_girl(false);
        e.act_sw = false;
        return true;
    default:
        return true;
    }
}

void t24_event1::SetEvent01() {
    EVENTSTR& e = EventStr;
    if (e.act_kind == 0) return;
    const engine::Vec3 o = e.girl_org_pos;
    // Placed before she is shown, so that she does not appear for a moment where the last show
    // left her.
    place_girl(o, e.girl_org_angle);
    show_girl(true);
    games::shows::clip(EV_GIRL_ANI, "running");
    play(T24SND::EV_GIRL_COME_SND);
    e.target_pos = rest(-1.95f, o.z);
    if (e.act_kind == 3) {
        // Kind 3 enters from the other side.
        play(ev_girl_come_ptc[1]);
        // (The rest rotation's x and z components taken as angles.)
        const engine::Quat r = e.girl_org_angle;
        place_girl({-o.x, o.y, o.z}, engine::Quat::euler(r.x, 90, r.z));
        e.target_pos = rest(1.95f, o.z);
    } else {
        play(ev_girl_come_ptc[0]);
    }
}

bool t24_event1::Event01Ready() {
    EVENTSTR& e = EventStr;
    if (e.act_kind == 0) return true;
    if (e.act_seq == 0) {
        if (!move(5)) return false;
        e.target_angle = yaw(e.act_kind == 3 ? -40.0f : -240.0f);
        fade("idle");
        e.act_seq = 1;
        return false;
    }
    if (!turn(500)) return false;
    // Prepares the walk that Event01Start makes for kinds 1 and 2. Kind 3 attacks from where it
    // stands and does not use this target.
    e.target_pos = rest(-0.9f, 7);
    e.target_angle = yaw(-275);
    return true;
}

bool t24_event1::Event01Start() {
    EVENTSTR& e = EventStr;
    const int d = ++e.dly;
    if (d < 60) return false;
    if (d == 60) {
        // Kinds 0 and 3 have no walk and go on after the 60-frame pause; the others walk until
        // both place and direction are reached.
        if (e.act_kind == 0 || e.act_kind == 3) return true;
        fade("walk");
        return false;
    }
    if (reached()) {
        fade("idle 1");
        return true;
    }
    move(2);
    turn(200);
    return false;
}

bool t24_event1::Event01Act() {
    EVENTSTR& e = EventStr;
    const int d = ++e.dly;
    // Runs on frame counts alone: hit and release of reel 2 at 120, miss sound at 150, win display
    // at 180. Without a win it ends at 180, otherwise at 240, which includes a strike win still
    // waiting for its second attack.
    if (e.act_kind == 0) {
        // No fighter: the hit comes by itself.
        if (d == 120) {
            if (win()) {
                play(ev_hit01_ptc);
                shake_all(0.2f, 15);
                play(T24SND::EV_ATTACK1_SND);
            }
            release_reel2();
        }
        if (d == 150 && (e.react_sw || pub_static::playstr.jumsu == 0)) play(T24SND::EV_MISS_SND);
        if (d == 180) {
            if (win()) {
                EventSymbolWinAni();
                play(T24SND::EV_FINAL_WIN_SND);
            }
            if (pub_static::playstr.jumsu == 0) return true;
        }
        return d >= 240;
    }
    if (d < 60) return false;
    const char* attack = attack_clip(e.act_kind);
    engine::Animation* a = EV_GIRL_ANI.get();
    if (d == 60) {
        if (a) {
            a->set_speed(attack, 0.5f);
            a->cross_fade(attack, 0.1f);
        }
        play(e.act_kind == 1 ? T24SND::EV_ATTACK1_SND : e.act_kind == 2 ? T24SND::EV_ATTACK2_SND : T24SND::EV_JUMP_SND);
    }
    // A clip that is missing or has ended counts as past every moment.
    const bool playing = a && a->is_playing(attack);
    switch (e.act_seq) {
    case 0:
        // The hit is timed by the clip's own time, not by frames, so it stays on the blow although
        // the clip is played at half speed. Kind 3 has its own moment.
        if (playing && a->time() < (e.act_kind == 3 ? kHitAt3 : kHitAt)) return false;
        hit_clip_done(e.act_kind);
        e.act_seq = 1;
        return false;
    case 1:
        e.target_angle = yaw(e.act_kind == 3 ? -135.0f : 180.0f);
        // A looping clip would never end by itself, so only a clip that plays once is waited for.
        if (playing && !a->clip(attack)->loop) return false;
        e.act_seq = 2;
        fade("idle");
        // Restarts the count for the turn and the result. The next frame gives d = 62, so she
        // turns on frames 62 to 119 and the result comes at 120. The value must not be below 60,
        // or the attack at d == 60 would start again.
        e.dly = 61;
        return false;
    case 2:
        if (d < 120) {
            turn(500);
            return false;
        }
        if (win()) {
            EventSymbolWinAni();
            fade("winpose");
            play(T24SND::EV_FINAL_WIN_SND);
        } else {
            fade("damage");
            play(T24SND::EV_MISS_SND);
            // The preview starts this music only in normal play, so there is nothing of its own to
            // stop in free spins.
            if (!free_spins()) stop(T24SND::EV_BGM);
        }
        e.act_seq = 3;
        return false;
    default:
        return d >= 180;
    }
}

void t24_event1::hit_clip_done(int kind) {
    shake_all(0.2f, 15);
    release_reel2();
    play(T24SND::EV_BOOM_SND);
    if (kind == 1) play(ev_hit01_ptc);
    if (kind == 2) play(ev_hit02_ptc);
    // Kinds 1 and 2 played their attack sound as the clip began; kind 3 played the jump sound
    // then, so its attack sound comes with the hit.
    if (kind == 3) {
        play(T24SND::EV_ATTACK1_SND);
        play(ev_hit03_ptc);
    }
}

bool t24_event1::Event01ReAct() {
    EVENTSTR& e = EventStr;
    const engine::Vec3 o = e.girl_org_pos;
    engine::Animation* a = EV_GIRL_ANI.get();
    switch (e.act_seq) {
    case 0:
        // She is hidden at this point, so the jump to the new starting place is not seen; she
        // appears on frame 120 of the next step.
        place_girl({o.x - 2, o.y, o.z - 2}, e.girl_org_angle);
        e.target_pos = rest(0, o.z + 2);
        play(ev_reaction_ptc);
        play(T24SND::EV_NEXT_ACT_SND);
        e.act_seq = 1;
        return false;
    case 1: {
        const int d = ++e.dly;
        if (d == 120) {
            show_girl(true);
            games::shows::clip(EV_GIRL_ANI, "jump");
            play(T24SND::EV_JUMP_SND);
        }
        // The order of the test matters: up to frame 120 move is not called and she stays in
        // place, then each call brings her nearer until she arrives.
        if (d <= 120 || !move(4)) return false;
        // The second attack's hit turns reel 2's middle symbol.
        stop(T24SND::EV_NEXT_ACT_SND);
        play(T24SND::EV_ATTACK1_SND);
        play(T24SND::EV_ATTACK2_SND);
        EventSymbolChange();
        shake_all(0.2f, 30);
        play(ev_hit01_ptc);
        play(ev_hit02_ptc);
        play(ev_hit03_ptc);
        e.act_seq = 2;
        e.dly = 0;
        return false;
    }
    case 2:
        if (a && a->is_playing("jump") && !a->clip("jump")->loop) return false;
        // dly was set to 0 by the step before and serves here as a first-frame flag for the new
        // angle.
        if (e.dly++ == 0) e.target_angle = yaw(180);
        if (!turn(500)) return false;
        if (a) a->cross_fade("running", 0);
        e.target_pos = rest(-1, o.z);
        e.act_seq = 3;
        e.dly = 0;
        return false;
    case 3:
        if (!position_reached()) {
            move(2);
            return false;
        }
        play(T24SND::EV_FINAL_WIN_SND);
        EventSymbolWinAni();
        fade("winpose");
        e.act_seq = 4;
        e.dly = 0;
        return false;
    default: {
        const int d = ++e.dly;
        // The win pose holds until the jump at 120 and the run-off from 150; the target is set
        // early, but nothing moves her before then.
        if (d == 1) {
            e.target_pos = rest(-3.5f, o.z);
            e.target_angle = yaw(-90);
        }
        if (d == 120) fade("jump");
        if (d < 150) return false;
        if (position_reached()) return true;
        turn(500);
        move(5);
        return false;
    }
    }
}

void t24_event1::SetEventEfx(int i, int type) const {
    if (i >= 0 && i < games::REEL_COUNT && type >= 0 && type < 3) play(ev_effect_ptc[size_t(i)][size_t(type)]);
}

void t24_event1::EventSymbolWinAni() const {
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    for (int i = 0; i < games::REEL_COUNT; ++i) {
        // A negative slot means that no symbol stands on the middle row of that reel, and the reel
        // is left out.
        const int j = slot_on_row(i, 1);
        if (j >= 0) sym.SetSymbolAnimation(i, j, ANI_KIND::WILD_WIN);
    }
    play(ev_final_win_ptc);
}

// Turns the landed symbol into the one the win is paid for, on the cells the builder has marked.
// If reels 0, 1, 3 and 4 show 7 and reel 2 landed on 4, reeldim[2][1] holds 7 and the 4 becomes a
// 7. EventSymbolWinAni comes later, so that it runs on the finished line.
void t24_event1::EventSymbolChange() const {
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    const games::GameBuilder& b = *G_DEF->CBOXF;
    for (int i = 0; i < games::REEL_COUNT; ++i) {
        const int j = slot_on_row(i, 1);
        if (!b.wild_str[i][1].stat || j < 0) continue;
        sym.SymbolKindSet(i, j, b.reeldim[i][1], 0);
        sym.SetSymbolAnimation(i, j, ANI_KIND::WILD_WIN);
    }
}

// ---------------------------------------------------------------- background

void t24_bgact::BeginScript() {
    GameBgact::BeginScript();
    BG_CENTER_OBJ = engine::find("CENTER_OBJ");
    bg_light = engine::find("bg_Directional_light");
    bg_normal_spt = engine::find("BACKGROUND/back_normal_spt");
    bg_free_spt = engine::find("BACKGROUND/back_free_spt");
    fadewhite_spt = comp<engine::SpriteRenderer>("fadewhite_bg_spt");
    if (engine::Scene* s = engine::scenes().current()) {
        engine::Fog& fog = s->fog;
        fog.mode = engine::Fog::Mode::Linear;
        fog.color = {0, 0, 0, 1};
        fog.start = 10;
        fog.end = 100;
        // The distances are set, but the fog stays off until something enables it.
        fog.enabled = false;
    }
    // Reset first, as BgKindSet then writes the speed into it.
    BgMove = BGMOVE{};
    BgKindSet(0);
    BackFadeSet(false, 0, 0);
}

void t24_bgact::BgKindSet(int kind) {
    GameBgact::BgKindSet(kind);
    BgMove.move_speed = kind != 0 ? 0.2f : 0.1f;
    show(bg_free_spt, kind != 0);
    show(bg_normal_spt, kind == 0);
}

// Type 1 returns to the speed that BgKindSet gives the current background, 0.2 in free spins and
// 0.1 otherwise; type 2 is the show's faster 0.5, and any other value stops the drift.
void t24_bgact::BgMoveSpeedSet(int type) {
    BgMove.move_speed = type == 1 ? (free_spins() ? 0.2f : 0.1f) : type == 2 ? 0.5f : 0.0f;
}

void t24_bgact::FrameUpdate() {
    BackFadeAct();
    engine::GameObject* c = BG_CENTER_OBJ.get();
    // The target flips only on arrival, and comparing it exactly is sound because it is the
    // assigned value that is tested, not the moving position. The fade above runs even when the
    // scenery object is absent.
    if (!c || !games::shows::walk(*c, BgMove.bg_target_pos, BgMove.move_speed)) return;
    // The scenery drifts back and forth between z = 4 and z = 0.
    BgMove.bg_target_pos.z = BgMove.bg_target_pos.z == 4.0f ? 0.0f : 4.0f;
}
