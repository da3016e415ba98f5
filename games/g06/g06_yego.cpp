/*
 * Runs the preview one frame at a time: FrameUpdate calls Action while act_sw is set, and Action
 * carries out the step held in YegoStr.seq. READY, START and FINISH are paced by the counter
 * YegoStr.dly, ACT and EXTRA_WIN end when the reel frame stands at mainreel_target_pos, and
 * EVENT_START ends when the event reports it is done. A step that moves the frame relies on the
 * target written before it. The event kind from the builder's cbox picks the hammer and where the
 * frame goes.
 */
#include "games/g06/g06_yego.h"

#include <algorithm>

#include "engine/engine.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/g06/g06_bgact.h"
#include "games/g06/g06_def.h"
#include "games/g06/g06_event1.h"
#include "session/pub_static.h"

namespace {

constexpr const char* kCome[] = {"g06_hammer_come_r", "g06_hammer_come_d", "g06_hammer_come_l", "g06_hammer_come_u"};

}  // namespace

void g06_yego::BeginScript() {
    GamePreview::BeginScript();
    REELFRAME = engine::find("MainFunc/REELFRAME");
    // This position is the home that later moves return to; the target starts there too, so it is
    // valid before a step sets one.
    if (REELFRAME) YegoStr.mainreel_org_pos = REELFRAME->transform().local_position();
    YegoStr.mainreel_target_pos = YegoStr.mainreel_org_pos;
    EV3D_SYMBOL = engine::find("EVENT3D/EV3D_SYMBOL");
    if (auto p = engine::find("BACKGROUND/ev_select_ptc")) ev_select_ptc = p->get<engine::ParticleSystem>();
}

void g06_yego::StartSet() {
    YegoStr.start(YEGO_SEQ::READY);
    YegoStr.dark_color = {1, 1, 1, 1};
}

void g06_yego::FrameUpdate() {
    if (YegoStr.act_sw) Action();
}

g06_bgact* g06_yego::bg() const { return G_DEF->as<g06_bgact>().get(); }
g06_event1* g06_yego::event() const { return G_DEF->as<g06_event1>().get(); }
int g06_yego::kind() const { return G_DEF->CBOXF->cbox.event1kind; }
// READY stops this slot when the event music starts and FINISH plays it again, so both pick it by
// the same flag.
int g06_yego::roll_slot() const {
    return pub_static::playstr.freespinsw ? int(G06SND::FREESPIN_BGM) : int(G06SND::REEL_ROLL_SND);
}

// Each call is one step, as the tint is kept in YegoStr. From 1 down to 0.3 at 0.05 takes about 14
// calls. Only red is tested because the three channels move together, and the clamp keeps rounding
// from passing the limit.
void g06_yego::YegoMainSymbolBright(int type, float dark) {
    engine::Rgba& c = YegoStr.dark_color;
    if (type == 0 && c.r > kDark) {
        c.r -= dark;
        c.g -= dark;
        c.b -= dark;
        if (c.r <= kDark) c = {kDark, kDark, kDark, 1};
    } else if (type == 1 && c.r < 1) {
        c.r += dark;
        c.g += dark;
        c.b += dark;
        if (c.r >= 1) c = {1, 1, 1, 1};
    }
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    for (int i = 0; i < games::REEL_COUNT; ++i)
        for (int j = 0; j < G_DEF->view_symbolsu[size_t(i)]; ++j) {
            sym.SetSymbolColor(i, j, c);
            sym.SymbolBackColorSet(i, j, c);
            const int face = sym.GetSymbolKind(i, j);
            sym.SetSymbolSubObject(i, j, 0, face == games::R_0W ? 1 : 0, face == games::R_0B);
        }
}

bool g06_yego::MainReelUpDownAct() { return games::glide_reel_frame(REELFRAME.get(), YegoStr.mainreel_target_pos); }

// The window dims and the reel frame goes down while the wheel turns to
// the event's hammer; the hammer is raised once the wheel stands.
void g06_yego::Ready() {
    int& d = YegoStr.dly;
    const int k = kind();
    if (d <= 120) {
        YegoMainSymbolBright(0, kTintStep);
        if (d == 60) {
            play(G06SND::EV_START_SND);
            play(P_SND::BONUS_SPIN2_SND);
            YegoStr.mainreel_target_pos = {YegoStr.mainreel_org_pos.x, -3.0f, YegoStr.mainreel_org_pos.z};
        }
        // The wheel gets 90 for each kind past the first: kind 1 gives 0, kind 3 gives 180.
        if (d == 120)
            if (g06_bgact* b = bg()) b->HammerSelectMoveSet(true, 90.0f * float(k - 1));
        if (d >= 60) MainReelUpDownAct();
        ++d;
        return;
    }
    MainReelUpDownAct();
    g06_bgact* b = bg();
    // The count is held at 121 until the wheel stands, so the effects at 122 come once. Without a
    // background there is no wait.
    if (d == 121 && b && !b->GetHammerSelectEnd()) return;
    ++d;
    if (d == 122) {
        if (engine::ParticleSystem* p = ev_select_ptc.get()) p->play();
        stop(P_SND::BONUS_SPIN2_SND);
        play(P_SND::BIGWIN_REACT_SND);
    }
    if (d >= 240) {
        stop(roll_slot());
        play(G06SND::EV_BGM);
        play(G06SND::EV_HAMMER_UP_SND);
        if (b) b->BgHammerAni(k - 1, "bg_hammer_up");
        YegoStr.next(YEGO_SEQ::START);
    }
}

void g06_yego::Action() {
    YEGOSTR& y = YegoStr;
    const int k = kind();
    switch (y.seq) {
    case YEGO_SEQ::READY: Ready(); break;
    case YEGO_SEQ::START:
        ++y.dly;
        if (y.dly == 90) {
            if (g06_bgact* b = bg()) b->SetBgGroup(true);
            if (g06_event1* e = event(); e && k >= 1 && k <= 4) e->EventHammerAni(k - 1, kCome[k - 1]);
        }
        if (y.dly >= 150) {
            // ACT first runs on the next frame, so the targets set below are ready for it.
            YegoStr.next(YEGO_SEQ::ACT);
            engine::Vec3 board{};
            bool place_board = false;
            // Kinds 1 and 3 put the frame and the event board on opposite sides, at x 2.9 and
            // -2.9; the others leave the board where it is.
            switch (k) {
            case 1:
                y.mainreel_target_pos = {2.9f, 0.05f, 11.5f};
                board = {-2.9f, 0.05f, 11.5f};
                place_board = true;
                break;
            case 3:
                y.mainreel_target_pos = {-2.9f, 0.05f, 11.5f};
                board = {2.9f, 0.05f, 11.5f};
                place_board = true;
                break;
            case 4: y.mainreel_target_pos = {0.0f, -0.85f, 14.0f}; break;
            default: y.mainreel_target_pos = y.mainreel_org_pos; break;
            }
            if (place_board)
                if (engine::GameObject* e = EV3D_SYMBOL.get()) e->transform().set_local_position(board);
        }
        break;
    case YEGO_SEQ::ACT:
        if (MainReelUpDownAct()) {
            if (g06_event1* e = event()) e->EventSet();
            YegoStr.next(YEGO_SEQ::EVENT_START);
        }
        break;
    case YEGO_SEQ::EVENT_START: {
        g06_event1* e = event();
        // EventAction is called before the kind is tested, so it gets its frame even for a kind
        // outside 1 to 4, which then ends the step. Without an event object the step ends at once.
        if (!e || e->EventAction() || k < 1 || k > 4) {
            y.mainreel_target_pos = y.mainreel_org_pos;
            YegoStr.next(YEGO_SEQ::EXTRA_WIN);
        }
        break;
    }
    case YEGO_SEQ::EXTRA_WIN:
        if (MainReelUpDownAct()) YegoStr.next(YEGO_SEQ::FINISH);
        break;
    case YEGO_SEQ::FINISH:
        ++y.dly;
        if (y.dly == 1) {
            play(roll_slot());
            stop(G06SND::EV_BGM);
            play(G06SND::EV_HAMMER_UP_SND);
            if (g06_event1* e = event()) {
                if (k == 4) e->EventHammerAni(3, "g06_hammer_gone_u");
                else if (k == 3) e->EventHammerAni(2, "g06_hammer_gone_l");
                else if (k == 1) e->EventHammerAni(0, "g06_hammer_gone_r");
            }
        }
        if (y.dly <= 60) YegoMainSymbolBright(1, kTintStep);
        if (y.dly == 60)
            if (g06_bgact* b = bg()) {
                b->HammerSelectMoveSet(false, 0);
                b->BgHammerAni(k - 1, "bg_hammer_down");
            }
        if (y.dly >= 90) {
            YegoStr.next(YEGO_SEQ::END);
            y.act_sw = false;
            G_DEF->CBOXF->cbox.yegonum = 0;
            PB_DEF->P_BUTTONF->Button_stop->interactable = true;
            // Adds to the delay already set, more for each later reel: reel 0 gets 0, reel 3 gets
            // 30.
            for (int i = 0; i < games::REEL_COUNT; ++i) G_DEF->MAINFUNC->reelstr[size_t(i)].stopdly += 10 * i;
        }
        break;
    default: y.act_sw = false; break;
    }
}
