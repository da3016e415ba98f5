/*
 * Plays the event preview as a chain of steps that Action advances once a frame while act_sw is
 * set. READY waits for reel 0, START dims the window and plays the entry clip, ACT and EVENT_START
 * hand over to g07_event1, EXTRA_WIN closes the event and FINISH gives the reels back. YegoStr
 * holds the step, its frame count and the dimming, while the reels and the cbox are shared with
 * the rest of the game.
 */
#include "games/g07/g07_yego.h"

#include "engine/engine.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/g07/g07_def.h"
#include "games/g07/g07_event1.h"
#include "session/pub_static.h"

namespace {

// Absorbs float rounding in the dimming; it is far smaller than one kDimStep of 0.05, so it can't
// swallow a step.
constexpr float kTolerance = 1e-4f;

}  // namespace

// An object the scene lacks leaves its reference unset; ComeParticleSet and Start test for that,
// so the preview runs without it.
void g07_yego::BeginScript() {
    GamePreview::BeginScript();
    if (auto p = engine::find("EV_EFX_01/ev_symbol_come_ptc")) ev_symbol_come_ptc = p->get<engine::ParticleSystem>();
    if (auto c = engine::find("YEGO_OBJ/YEGO_CAR_ANI")) yego_car_ani = c->get<engine::Animation>();
    if (auto b = engine::find("YEGO_OBJ/YEGO_BALLOON_ANI")) yego_balloon_ani = b->get<engine::Animation>();
    YegoStr.addwin_sw = false;
}

void g07_yego::StartSet() {
    YegoStr.start(YEGO_SEQ::READY);
}

void g07_yego::FrameUpdate() {
    if (YegoStr.act_sw) Action();
}

void g07_yego::ComeParticleSet(engine::Vec3 pos, bool sw) {
    engine::ParticleSystem* p = ev_symbol_come_ptc.get();
    if (!p) return;
    if (!sw) {
        p->stop();
        return;
    }
    p->object().transform().set_local_position(pos);
    p->play();
}

bool g07_yego::balloon() const { return G_DEF->CBOXF->cbox.event1kind == G07EVENT::BALLOON; }
g07_event1* g07_yego::event() const { return G_DEF->as<g07_event1>().get(); }
// Chosen anew on each call from event1kind, so that must not change while the clip plays.
engine::Animation* g07_yego::entry_clip() const { return (balloon() ? yego_balloon_ani : yego_car_ani).get(); }

// Faces and backs of every slot in grey c; a 13 keeps its full colour.
void g07_yego::tint(float c) const {
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    const engine::Rgba grey{c, c, c, 1};
    for (int i = 0; i < games::REEL_COUNT; ++i)
        for (int j = 0; j < G_DEF->view_symbolsu[size_t(i)]; ++j) {
            // The kind decides, not the reel: a 13 anywhere stays white, while its back still
            // dims.
            sym.SetSymbolColor(i, j, sym.GetSymbolKind(i, j) == g07_def::R_EB ? engine::Rgba::white() : grey);
            sym.SymbolBackColorSet(i, j, grey);
        }
}

void g07_yego::Start() {
    YEGOSTR& y = YegoStr;
    if (y.symbol_color > kDark + kTolerance) {
        y.symbol_color -= kDimStep;
        // From 1.0 to 0.3 in steps of 0.05 takes 14 frames; the snap to kDark keeps rounding from
        // adding a fifteenth.
        if (y.symbol_color < kDark + kTolerance) y.symbol_color = kDark;
        tint(y.symbol_color);
    }
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    if (y.dly == 80) {
        const int slots = G_DEF->view_symbolsu[0];
        for (int j = 0; j < slots; ++j) {
            const int row = sym.GetSymbolDimLoc(0, j, slots);
            if (row < 0 || row > G_DEF->symbol_loc[0] || sym.GetSymbolKind(0, j) != g07_def::R_EB) continue;
            sym.SetSymbolAnimation(0, j, ANI_KIND::SYM_EV_ACT);
            y.ev_symbol_loc = row;
            break;
        }
    }
    if (y.dly == 120) {
        PB_DEF->PB_CAM->ShakeCameraSet(1, true, 0.2f, 15);
        // Row 0 gives a height of 0.975, row 1 gives 0 and row 2 gives -0.975, which puts the
        // burst on the 13's row.
        ComeParticleSet({0, 0.975f - 0.975f * float(y.ev_symbol_loc), 0}, true);
        PB_DEF->PB_SNDF->Play(G07SND::EV_BOX_DROP_SND);
        if (engine::Animation* a = entry_clip()) {
            a->set_enabled(true);
            a->play(balloon() ? "g07_yego_balloon_move" : "g07_yego_car_move");
        }
    }
    if (y.dly == 160) PB_DEF->PB_SNDF->Play(G07SND::EV_OBJECT_UP_SND);
    if (y.dly <= 120) return;
    const engine::Animation* a = entry_clip();
    const bool playing = a && a->is_playing();
    // Waits for the clip until frame 720 (120 + 600) at the latest, so a clip that never ends
    // can't hold the reels. A missing clip counts as ended, and the step then leaves on frame 121.
    if (playing && y.dly < 120 + kEntryClipLimit) return;
    if (playing) engine::log_debug("g07 preview: the entry clip still plays after its limit; the event starts");
    if (g07_event1* e = event()) e->SetEventStart();
    YegoStr.next(YEGO_SEQ::ACT);
}

void g07_yego::Action() {
    YEGOSTR& y = YegoStr;
    const bool free = pub_static::playstr.freespinsw;
    PUB_Sound& snd = *PB_DEF->PB_SNDF;
    ++y.dly;
    switch (y.seq) {
    case YEGO_SEQ::READY: {
        // Reel 0 alone counts its stop down and lands.
        REEL_STR& r0 = G_DEF->MAINFUNC->reelstr[0];
        if (r0.speed >= kReel0Speed) --r0.stopdly;
        if (r0.stopdly <= 0) {
            y.symbol_color = 1.0f;
            YegoStr.next(YEGO_SEQ::START);
        }
        break;
    }
    case YEGO_SEQ::START: Start(); break;
    case YEGO_SEQ::ACT:
        if (y.dly >= 10) {
            // Free spins keep their music; EXTRA_WIN makes the same test, so what is stopped here
            // is started again there.
            if (!free) {
                snd.Stop(G07SND::REEL_ROLL_SND);
                snd.Play(G07SND::EV_BGM);
            }
            YegoStr.next(YEGO_SEQ::EVENT_START);
        }
        break;
    case YEGO_SEQ::EVENT_START: {
        g07_event1* e = event();
        // EventAction is called once a frame until it returns true; without an event object the
        // step is passed at once.
        const bool done = !e || e->EventAction();
        if (done) YegoStr.next(YEGO_SEQ::EXTRA_WIN);
        break;
    }
    case YEGO_SEQ::EXTRA_WIN:
        if (y.dly == 1)
            if (g07_event1* e = event()) e->EventEndSet();
        if (y.dly >= 61) {
            if (!free) {
                snd.Play(G07SND::REEL_ROLL_SND);
                snd.Stop(G07SND::EV_BGM);
            }
            YegoStr.next(YEGO_SEQ::FINISH);
        }
        break;
    case YEGO_SEQ::FINISH:
        if (y.dly >= 60) {
            snd.Play(P_SND::WHITE_SND);
            PB_DEF->PB_CAM->FadeSet(true, 1, {0, 1, 0, 1}, 0.02f);
            tint(1.0f);
            y.act_sw = false;
            G_DEF->CBOXF->cbox.yegonum = 0;
            PB_DEF->P_BUTTONF->Button_stop->interactable = true;
            // Reel 0 gets nothing more, reels 1 to 4 get 10, 20, 30 and 40 frames.
            for (int i = 0; i < games::REEL_COUNT; ++i) G_DEF->MAINFUNC->reelstr[size_t(i)].stopdly += 10 * i;
            YegoStr.next(YEGO_SEQ::END);
        }
        break;
    default:
        // A step the preview does not have: the reels are released.
        y.act_sw = false;
        G_DEF->CBOXF->cbox.yegonum = 0;
        break;
    }
}
