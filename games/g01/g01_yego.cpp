/*
 * Runs the preview before a feature event or a teaser, as a state machine over YegoStr. StartSet
 * arms it and FrameUpdate advances it while act_sw is set. READY lowers and dims the reels and
 * opens the eye, then kind() sends it to MISS or through SUCCESS, START, ACT, EVENT_START and
 * ACT_END; both paths meet in FINISH, which restores the reels and releases the spin. dly adds up
 * seconds and dly_seq holds the sub-step reached. The preview steers the background through
 * g01_bgact and waits for g01_event1 to finish its show.
 */
#include "games/g01/g01_yego.h"

#include <algorithm>
#include <cstdio>

#include "engine/engine.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pub_bonus_efx.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/g01/dragon.h"
#include "games/g01/g01_bgact.h"
#include "games/g01/g01_def.h"
#include "games/g01/g01_event1.h"
#include "session/pub_static.h"

namespace {

// Compared with a squared length, so it means 1e-5 units.
constexpr float kArrived = 1e-10f;
bool arrived(engine::Vec3 a, engine::Vec3 b) { return (a - b).sqr_length() < kArrived; }

// Moves a share of the remaining way: k 10 at 60 frames a second gives 1/6 per frame. It nears the
// target without quite landing, so START and FINISH set the reel frame's final position outright.
engine::Vec3 by_fraction(engine::Vec3 from, engine::Vec3 to, float k) {
    return engine::lerp(from, to, std::clamp(engine::clock().delta() * k, 0.0f, 1.0f));
}

struct Approach {
    engine::Vec3 at, euler, target, exit;
};
// Where the dragon comes down for each event kind, where it looks and where
// it leaves to.
constexpr std::array<Approach, 3> kApproach{{
    {{9, 20, 28}, {0, 310, 0}, {9, 0, 28}, {-30, -1, 35}},
    {{-8, 20, 28}, {-33, 35, 0}, {-8, -1, 28}, {28, 18, 35}},
    {{4, -20, 28}, {-30, -20, 0}, {4, -5, 28}, {0, 25, 35}},
}};

}  // namespace

void g01_yego::BeginScript() {
    GamePreview::BeginScript();
    if (auto main = engine::find("MainFunc")) {
        REELFRAME = main->find("REELFRAME");
        // The resting poses are recorded before anything moves; Reset, called at the end, already
        // writes the dragon's back.
        if (REELFRAME) YegoStr.mainreel_org_pos = REELFRAME->transform().local_position();
    }
    if (auto eye = engine::find("YEGO_EYE_OBJ")) {
        YEGO_EYE_ANI = eye->get<engine::Animation>();
        if (auto s = eye->find("yego_eyes_spt")) yego_dragon_eye_spt = s->get<engine::SpriteRenderer>();
        if (auto s = eye->find("yego_eyes_white_spt")) yego_eye_white_spt = s->get<engine::SpriteRenderer>();
        if (auto p = eye->find("yego_center_ptc")) yego_center_ptc = p->get<engine::ParticleSystem>();
    }
    if (auto st = engine::find("DRAGON_YEGO_OBJ")) {
        yego_dragon_statue_ani = st->get<engine::Animation>();
        for (int h = 0; h < 2; ++h) {
            auto head = st->find(h == 0 ? "DRAGON0_OBJ" : "DRAGON1_OBJ");
            if (!head) continue;
            if (auto p = head->find("yego_Fire_Spray_ptc")) yego_fire_spray_ptc[size_t(h)] = p->get<engine::ParticleSystem>();
            if (auto p = head->find("yego_start_ptc")) yego_start_ptc[size_t(h)] = p->get<engine::ParticleSystem>();
        }
    }
    if (auto ev = engine::find("EVENT3D"))
        if (auto d = ev->find("yego_dragon3d_obj")) {
            yego_dragon3d_obj = d->get<DragonController>();
            YegoStr.dragon_org_pos = d->transform().local_position();
            YegoStr.dragon_org_rot = d->transform().local_rotation();
        }
    if (auto t = engine::find("YEGO_DRAGON_TARGET_OBJ")) yego_dragon_target_ani = t->get<engine::Animation>();
    if (auto w = engine::find("ETF_M_Firewall")) yego_fire_wall_ptc = w->get<engine::ParticleSystem>();
    yego_dragon3d_obj->BeginScript();
    yego_dragon3d_obj->SetMotion("Fly");
    if (engine::GameObject* d = dragon()) d->set_active(false);
    Reset();
}

engine::GameObject* g01_yego::dragon() const {
    DragonController* d = yego_dragon3d_obj.get();
    return d ? &d->object() : nullptr;
}

g01_bgact* g01_yego::bg() const { return G_DEF->as<g01_bgact>().get(); }
g01_event1* g01_yego::event() const { return G_DEF->as<g01_event1>().get(); }

void g01_yego::Reset() {
    YegoStr.act_sw = false;
    if (engine::Animation* a = YEGO_EYE_ANI.get()) a->set_enabled(false);
    if (engine::SpriteRenderer* s = yego_dragon_eye_spt.get()) s->object().set_active(false);
    if (engine::SpriteRenderer* s = yego_eye_white_spt.get()) s->object().set_active(false);
    if (engine::GameObject* d = dragon()) {
        d->transform().set_local_position(YegoStr.dragon_org_pos);
        d->transform().set_local_rotation(YegoStr.dragon_org_rot);
    }
}

void g01_yego::StartSet() {
    YegoStr.start(YEGO_SEQ::READY);
    YegoStr.mainreel_target_pos = {YegoStr.mainreel_org_pos.x, -3.1f, YegoStr.mainreel_org_pos.z};
    if (engine::GameObject* d = dragon()) {
        d->transform().set_local_position(YegoStr.dragon_org_pos);
        d->transform().set_local_rotation(YegoStr.dragon_org_rot);
    }
}

void g01_yego::FrameUpdate() {
    if (!YegoStr.act_sw) return;
    Action();
    EyeParticleAct();
}

// SUCCESS stops this slot and FINISH plays it again, so both go by the same free-spin flag.
int g01_yego::roll_slot() const {
    return pub_static::playstr.freespinsw ? int(G01SND::FREESPIN_BGM) : int(G01SND::REEL_ROLL_SND);
}
// Zero sends the preview to MISS. A teaser has a yegonum of 1 to 3 as well, so the states branch
// on the event kind instead.
int g01_yego::kind() const { return G_DEF->CBOXF->cbox.event1kind; }

void g01_yego::camera_target(int type) {
    if (g01_bgact* b = bg()) b->SetCamTargetPos(type);
}

void g01_yego::statue(const char* clip) {
    if (engine::Animation* a = yego_dragon_statue_ani.get()) a->cross_fade(clip, 0.25f);
}

// True once, on the first frame at or past `seconds`, for sub-step `sub`.
bool g01_yego::after(float seconds, int sub) {
    // Sub-steps run strictly in order, because each needs the dly_seq left by the one before. A
    // long frame can run several: if dly jumps from 0.9 to 2.1 in SUCCESS, steps 0 and 1 both fire
    // in that frame.
    if (YegoStr.dly_seq != sub || YegoStr.dly < seconds) return false;
    YegoStr.dly_seq = sub + 1;
    return true;
}

void g01_yego::reels_towards(engine::Vec3 target) {
    if (engine::GameObject* f = REELFRAME.get())
        f->transform().set_local_position(by_fraction(f->transform().local_position(), target, 10));
}

void g01_yego::tint(float c) {
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    for (int i = 0; i < games::REEL_COUNT; ++i)
        for (int j = 0; j < G_DEF->view_symbolsu[size_t(i)]; ++j) {
            sym.SetSymbolColor(i, j, {c, c, c, 1});
            sym.SymbolBackColorSet(i, j, {c, c, c, 1});
        }
}

// Returns true only if the dragon was already there when called, so the frame that lands it still
// returns false. A missing dragon counts as arrived, which keeps the states from waiting on it
// forever.
bool g01_yego::dragon_move(engine::Vec3 target, float speed) {
    engine::GameObject* d = dragon();
    if (!d) return true;
    engine::Transform& t = d->transform();
    if (arrived(t.local_position(), target)) return true;
    t.set_local_position(engine::move_towards(t.local_position(), target, engine::clock().delta() * speed));
    return false;
}

// Picks the eye from the whole multiples of gamelevel in jumsu, with some chance of a neighbouring
// kind. For jumsu 60000 and gamelevel 50, w is 1200, which gives kind 2 four times in five and
// kind 1 otherwise. A gamelevel of zero gives w 0 and kind 0.
void g01_yego::EyeKindSet() {
    const auto& ps = pub_static::playstr;
    const int w = ps.gamelevel > 0 ? ps.jumsu / ps.gamelevel : 0;
    int& k = YegoStr.eye_kind;
    if (w >= 5000)
        k = engine::Random::Range(0, 5) == 1 ? 2 : 3;
    else if (w >= 1000)
        k = engine::Random::Range(0, 5) == 1 ? 1 : 2;
    else if (w >= 500)
        k = engine::Random::Range(0, 5) == 1 ? 2 : 1;
    else if (w >= 100)
        k = engine::Random::Range(0, 2) == 1 ? 0 : 1;
    else
        k = 0;
}

void g01_yego::EyeOpenClose(bool sw) {
    engine::Animation* a = YEGO_EYE_ANI.get();
    if (!sw) {
        if (a) a->play("g01_eye_close");
        return;
    }
    char name[16];
    std::snprintf(name, sizeof name, "center_eye%02d", std::clamp(YegoStr.eye_kind, 0, 3));
    if (engine::SpriteRenderer* s = yego_dragon_eye_spt.get()) {
        s->sprite = PB_DEF->GetSpriteAtlas(name);
        s->object().set_active(true);
    }
    if (a) {
        a->set_enabled(true);
        a->play("g01_eye_open");
    }
    play(G01SND::EV_BALL_COME_SND);
}

void g01_yego::EyeParticleSet(bool sw, engine::Rgba col) {
    engine::SpriteRenderer* s = yego_eye_white_spt.get();
    if (!s) return;
    s->object().set_active(sw);
    if (!sw) return;
    s->color = col;
    s->object().transform().set_local_scale({1, 1, 1});
}

void g01_yego::EyeParticleAct() {
    engine::SpriteRenderer* s = yego_eye_white_spt.get();
    if (!s || !s->object().active_self()) return;
    engine::Transform& t = s->object().transform();
    engine::Vec3 sc = t.local_scale();
    // Steps are per frame, not per second: from alpha 1 the glow fades over about 40 frames while
    // growing to about 1.8 times its size, then starts over until EyeParticleSet turns it off.
    t.set_local_scale({sc.x + 0.02f, sc.y + 0.02f, sc.z});
    s->color.a -= 0.025f;
    if (s->color.a < 0) {
        s->color.a = 1;
        t.set_local_scale({1, 1, 1});
    }
}

void g01_yego::Action() {
    YEGOSTR& y = YegoStr;
    y.dly += engine::clock().delta();
    PUB_Cam& cam = *PB_DEF->PB_CAM;
    switch (y.seq) {
    case YEGO_SEQ::READY:
        reels_towards(y.mainreel_target_pos);
        if (y.dly_seq == 0) {
            y.dly_seq = 1;
            camera_target(2);
            statue("g01_dragon_start");
            y.symbol_color = 1;
            EyeKindSet();
            EyeOpenClose(true);
        }
        if (y.symbol_color > 0.3f) y.symbol_color -= 0.05f;
        tint(y.symbol_color);
        // READY leaves dly_seq at 1 while MISS and SUCCESS wait for sub-step 0, so the states rely
        // on next() starting the count over.
        if (y.dly >= 1.0f) YegoStr.next(kind() != 0 ? YEGO_SEQ::SUCCESS : YEGO_SEQ::MISS);
        break;
    case YEGO_SEQ::MISS:
        if (after(1.0f, 0)) {
            camera_target(0);
            statue("g01_dragon_back");
            YegoStr.next(YEGO_SEQ::FINISH);
        }
        break;
    case YEGO_SEQ::SUCCESS:
        if (after(1.0f, 0)) {
            cam.ShakeCameraSet(0, true, 0.1f, 10);
            cam.ShakeCameraSet(1, true, 0.1f, 10);
            cam.ShakeCameraSet(2, true, 0.1f, 15);
            play(G01SND::EV_FLAME_SPREY_SND);
            for (auto* list : {&yego_fire_spray_ptc, &yego_start_ptc})
                for (auto& p : *list) p->play();
        }
        if (after(2.0f, 1)) {
            stop(G01SND::EV_FLAME_SPREY_SND);
            play(G01SND::EV_3STOP_SND);
            EyeParticleSet(true, eye_ptc_color[size_t(std::clamp(y.eye_kind, 0, 3))]);
            yego_center_ptc->play();
            cam.ShakeCameraSetAll(true, 0.1f, 30);
        }
        if (after(3.0f, 2)) {
            stop(roll_slot());
            play(G01SND::EV_BGM);
            play(G01SND::EV_DRAGON_FLY_SND);
            play(G01SND::EV_DRAGON_ROAR_SND);
            camera_target(3);
            if (engine::GameObject* d = dragon()) d->set_active(true);
            yego_dragon3d_obj->SetMotion("Fly");
            y.dragon_target_pos = {y.dragon_org_pos.x, 7, y.dragon_org_pos.z};
        }
        if (y.dly_seq >= 3) {
            engine::GameObject* d = dragon();
            // Without a dragon the target stands in for its position, so both legs count as flown.
            const engine::Vec3 at = d ? d->transform().local_position() : y.dragon_target_pos;
            if (arrived(at, y.dragon_target_pos)) {
                // A target still at the resting z means the first leg has just ended, and the
                // second leads to z -20. Once the target's z differs, the flight is over and START
                // takes the dragon.
                if (y.dragon_target_pos.z != y.dragon_org_pos.z) {
                    camera_target(4);
                    YegoStr.next(YEGO_SEQ::START);
                } else {
                    y.dragon_target_pos = {y.dragon_target_pos.x, -10, -20};
                }
            } else {
                // On the second leg the aim is y -10 while beyond z 50 and y 8 from there on.
                if (at.z <= 50) y.dragon_target_pos.y = 8;
                dragon_move(y.dragon_target_pos, 25);
            }
        }
        break;
    case YEGO_SEQ::START: {
        reels_towards(y.mainreel_org_pos);
        const Approach& a = kApproach[size_t(std::clamp(kind(), 1, 3) - 1)];
        // Places the dragon before the first dragon_move, which would otherwise start from where
        // SUCCESS left it.
        if (y.dly_seq == 0) {
            y.dly_seq = 1;
            if (engine::GameObject* d = dragon()) {
                d->transform().set_local_position(a.at);
                d->transform().set_local_euler(a.euler);
            }
        }
        // At speed 10 the kind 1 descent of 20 units takes about 2 seconds; kind 3 rises 15 units
        // from below in about 1.5.
        if (dragon_move(a.target, 10)) {
            DragonController& dc = *yego_dragon3d_obj;
            dc.m_openJaw = 1;
            dc.m_fireIntensity = 1;
            dc.SetHeadLookAtWeight(1);
            play(G01SND::EV_DRAGON_ROAR_SND);
            static constexpr const char* kLook[3] = {"g01_dragon_target_move1", "g01_dragon_target_move2",
                                                     "g01_dragon_target_move3"};
            yego_dragon_target_ani->play(kLook[std::clamp(kind(), 1, 3) - 1]);
            if (engine::GameObject* f = REELFRAME.get()) f->transform().set_local_position(y.mainreel_org_pos);
            YegoStr.next(YEGO_SEQ::ACT);
        }
        break;
    }
    case YEGO_SEQ::ACT:
        if (after(1.0f, 0)) {
            yego_fire_wall_ptc->play();
            play(G01SND::EV_FIRE_BURN_SND);
            // Must start the show before the state changes, since EVENT_START takes a false
            // GetEventStatus as the end of the show.
            if (g01_event1* e = event()) e->SetEvent();
            YegoStr.next(YEGO_SEQ::EVENT_START);
        }
        break;
    case YEGO_SEQ::EVENT_START:
        if (!G_DEF->EV1F->GetEventStatus()) YegoStr.next(YEGO_SEQ::ACT_END);
        break;
    case YEGO_SEQ::ACT_END: {
        DragonController& dc = *yego_dragon3d_obj;
        if (y.dly_seq == 0) {
            y.dly_seq = 1;
            dc.m_openJaw = 0;
            dc.m_fireIntensity = 0;
            dc.SetHeadLookAtWeight(0);
            yego_dragon_target_ani->stop();
        }
        if (after(1.0f, 1)) {
            yego_fire_wall_ptc->stop();
            stop(G01SND::EV_FIRE_BURN_SND);
            // Until this is set the target is still the end of the SUCCESS flight, so the dly_seq
            // test below holds the dragon in place.
            y.dragon_target_pos = kApproach[size_t(std::clamp(kind(), 1, 3) - 1)].exit;
        }
        if (y.dly_seq >= 2 && dragon_move(y.dragon_target_pos, 20)) {
            stop(G01SND::EV_DRAGON_FLY_SND);
            camera_target(0);
            if (engine::GameObject* d = dragon()) d->set_active(false);
            statue("g01_dragon_back");
            YegoStr.next(YEGO_SEQ::FINISH);
        }
        break;
    }
    case YEGO_SEQ::FINISH: {
        if (engine::GameObject* f = REELFRAME.get())
            if (!arrived(f->transform().local_position(), y.mainreel_org_pos)) reels_towards(y.mainreel_org_pos);
        if (y.dly < 0.5f) break;
        if (y.dly_seq == 0) {
            y.dly_seq = 1;
            EyeParticleSet(false, {});
            EyeOpenClose(false);
        }
        y.symbol_color = std::min(1.0f, y.symbol_color + 0.05f);
        tint(y.symbol_color);
        engine::Animation* st = yego_dragon_statue_ani.get();
        // Waits for the g01_dragon_back clip that MISS or ACT_END started; the spin is released
        // only after it.
        if (st && st->is_playing()) break;
        const bool event_spin = kind() > 0;
        // Only the SUCCESS path swapped the roll sound for EV_BGM, so a teaser leaves the sounds
        // alone.
        if (event_spin) {
            play(roll_slot());
            stop(G01SND::EV_BGM);
        }
        statue("g01_dragon_idle");
        YegoStr.next(YEGO_SEQ::END);
        y.act_sw = false;
        // A zero yegonum also lets g01_bgact return to its idle sway, from the type 0 target set
        // earlier.
        G_DEF->CBOXF->cbox.yegonum = 0;
        games::GameMain& main = *G_DEF->MAINFUNC;
        PB_DEF->P_BUTTONF->Button_stop->interactable = true;
        // Staggers the stops by 0, 10, 20, 30 and 40 on top of the delays already set.
        for (int i = 0; i < games::REEL_COUNT; ++i) main.reelstr[size_t(i)].stopdly += 10 * i;
        y.symbol_color = 1;
        tint(1);
        // For kind 3 the added delay becomes 60 for reel 0 and 160 for reel 4, 40 of that from the
        // stagger. The highlight starts on reel 0, and OnReelLanding moves it on when that reel
        // lands.
        if (event_spin && kind() == 3) {
            PB_DEF->PB_BNS_EFXF->Free2SymbolEffectSet(true, 0, 0);
            play(P_SND::BONUS_SPIN1_SND);
            main.reelstr[0].stopdly += 60;
            main.reelstr[4].stopdly += 120;
        }
        if (engine::GameObject* f = REELFRAME.get()) f->transform().set_local_position(y.mainreel_org_pos);
        break;
    }
    default:
        break;
    }
}
