/*
 * Runs the feature preview as a sequence of steps, which FrameUpdate advances by one Action call a
 * frame while act_sw is set. READY dims the window and moves the reels, START sets the event
 * component going, EVENT_START waits for it, EXTRA_WIN adds a pause for wheel features, and END
 * puts the window back. The branch a step takes depends on event1kind in the builder, read afresh
 * on each call, so the kind must hold until the preview ends. The last step clears the builder's
 * yegonum together with act_sw.
 */
#include "games/g08/g08_yego.h"

#include "engine/engine.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/g08/g08_bgact.h"
#include "games/g08/g08_cbox.h"
#include "games/g08/g08_def.h"
#include "games/g08/g08_event1.h"
#include "session/enums.h"
#include "session/pub_static.h"

namespace {

constexpr engine::Vec3 kReelsDown{0, -3, 8.35f};
constexpr engine::Vec3 kReelsUp{0, -0.6f, 12};
constexpr engine::Vec3 kEvent3dHome{0, 0.05f, 8.35f};
constexpr engine::Rgba kBoxColour{0.4706f, 1, 1, 1};

}  // namespace

void g08_yego::BeginScript() {
    GamePreview::BeginScript();
    REELFRAME = engine::find("REELFRAME");
    // The scene's own position is kept as the way home, which MainReelMoveSet(false, ...) picks
    // again as the target. Target and home start out equal, so no move is pending before the first
    // feature.
    if (REELFRAME) YegoStr.mainreel_org_pos = REELFRAME->transform().local_position();
    YegoStr.mainreel_target_pos = YegoStr.mainreel_org_pos;
    EVENT3D = engine::find("EVENT3D");
    YegoStr.act_sw = false;
}

void g08_yego::StartSet() {
    YegoStr.start(YEGO_SEQ::READY);
}

void g08_yego::FrameUpdate() {
    if (YegoStr.act_sw) Action();
}

// Either lookup can come back empty, so callers test the pointer; without the component its part
// of the preview is skipped.
g08_bgact* g08_yego::bg() const { return G_DEF->as<g08_bgact>().get(); }
g08_event1* g08_yego::event() const { return G_DEF->as<g08_event1>().get(); }
int g08_yego::kind() const { return G_DEF->CBOXF->cbox.event1kind; }
// Anything but WILD_BOX counts as a wheel feature, so a new kind takes the wheel branches unless
// this test changes.
bool g08_yego::wheel() const { return kind() != g08_cbox::WILD_BOX; }
bool g08_yego::free() const { return pub_static::playstr.freespinsw; }

void g08_yego::MainReelMoveSet(bool move, engine::Vec3 t_pos) {
    YegoStr.mainreel_target_pos = move ? t_pos : YegoStr.mainreel_org_pos;
}

bool g08_yego::MainReelMoveAct() { return games::glide_reel_frame(REELFRAME.get(), YegoStr.mainreel_target_pos); }

void g08_yego::place_event3d(engine::Vec3 p) {
    if (engine::GameObject* e = EVENT3D.get()) e->transform().set_local_position(p);
}

void g08_yego::EventSymbolAniSet(int anikind) {
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    constexpr int reel = 4;
    const int slots = G_DEF->view_symbolsu[reel];
    for (int j = 0; j < slots; ++j) {
        // Slots and visible rows are numbered apart: GetSymbolDimLoc turns slot j into its row,
        // and rows outside 0 to symbol_loc[reel], both ends included, are passed over.
        const int row = sym.GetSymbolDimLoc(reel, j, slots);
        if (row < 0 || row > G_DEF->symbol_loc[reel] || sym.GetSymbolKind(reel, j) != games::R_0B) continue;
        sym.SetSymbolAnimation(reel, j, anikind);
        return;
    }
}

void g08_yego::flash() {
    PB_DEF->PB_CAM->FadeSet(true, 1, {1, 1, 1, 1}, 0.02f);
}

// Grey faces and backs while the feature plays (a wheel feature keeps the
// bonus symbol lit); white again at the end. Labels show for the bonus.
void g08_yego::tint(bool dark) {
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    const engine::Rgba grey{0.3f, 0.3f, 0.3f, 1};
    for (int i = 0; i < games::REEL_COUNT; ++i)
        for (int j = 0; j < G_DEF->view_symbolsu[size_t(i)]; ++j) {
            const int face = sym.GetSymbolKind(i, j);
            const bool lit = !dark || (wheel() && face == games::R_0B);
            sym.SetSymbolColor(i, j, lit ? engine::Rgba::white() : grey);
            sym.SymbolBackColorSet(i, j, lit ? engine::Rgba::white() : grey);
            sym.SetSymbolSubObject(i, j, 0, face == games::R_0W ? 1 : 0, face == games::R_0B);
        }
}

void g08_yego::Ready() {
    YEGOSTR& y = YegoStr;
    g08_bgact* b = bg();
    auto& snd = *PB_DEF->PB_SNDF;
    // dly moves on further down, so this block runs once, on the frame that finds 60; the frames
    // before it just count.
    if (y.dly == kFlashFrame) {
        flash();
        snd.Play(P_SND::WHITE_SND);
        tint(true);
        PB_DEF->P_BUTTONF->Button_stop->interactable = false;
        if (wheel()) {
            snd.Play(G08SND::EV_START_SND);
            snd.Play(G08SND::EV_WHEEL_BGM);
            if (b) b->BgPharaohPtcSet(true, {0, 1, 0, 1});
            EventSymbolAniSet(ANI_KIND::FREE_WIN);
            if (g08_event1* e = event()) e->SetWheelAni("g08_ev_stone_cycle_come");
            MainReelMoveSet(true, kReelsDown);
        } else {
            // A free spin lifts the reels at once, while a paid spin lowers them here and lifts
            // them in START. The feature group jumps to the same place while the reels glide
            // there.
            const engine::Vec3 p = free() ? kReelsUp : kReelsDown;
            MainReelMoveSet(true, p);
            place_event3d(p);
            if (b) {
                b->SetMoveCam({0, 5.4f, 21}, {0, 0, 0});
                b->BgPharaohPtcSet(true, kBoxColour);
            }
        }
    }
    // d keeps this frame's number. The move is set at d = 60, so the first glide step falls on d =
    // 61.
    const int d = y.dly++;
    if (d < kFlashFrame) return;
    if (wheel()) {
        if (d > kFlashFrame) MainReelMoveAct();
        if (d == 180 && b) b->SetMoveCam({0, 10, 15}, {33, 0, 0});
        // The wheel branch waits for frame 180 and then for the camera; the reels' arrival is not
        // tested.
        if (d >= 180 && (!b || b->GetMoveCamEnd())) {
            EventSymbolAniSet(ANI_KIND::IDLE);
            YegoStr.next(YEGO_SEQ::START);
        }
        return;
    }
    if (d > kFlashFrame) {
        const bool reels = MainReelMoveAct();
        // The wild boxes have no fixed length here: both the reels and the camera must have
        // arrived.
        if (reels && (!b || b->GetMoveCamEnd())) YegoStr.next(YEGO_SEQ::START);
    }
}

void g08_yego::End() {
    YEGOSTR& y = YegoStr;
    auto& snd = *PB_DEF->PB_SNDF;
    // The step expects dly to be 0 on entry, which makes this block run once.
    if (y.dly == 0) {
        g08_bgact* b = bg();
        if (b) b->BgPharaohPtcSet(false, {0, 0, 0, 1});
        g08_event1* e = event();
        // The feature's result goes onto the reels in the frame that starts the flash. It comes
        // before tint(false), which reads the symbol kinds to set marks and labels.
        if (kind() == g08_cbox::WILD_REEL && e) e->ChangeBigWildSymbol();
        if (kind() == g08_cbox::SMALL_WILD) G_DEF->MAINFUNC->ChangeEventSymbol();
        flash();
        snd.Play(G08SND::EV_WHITE_SND);
        if (!free() && b) b->SetMoveCam({0, 4, 0}, {10, 0, 0});
        MainReelMoveSet(false, {});
        place_event3d(kEvent3dHome);
        tint(false);
        if (wheel() && e) e->SetWheelReset();
    }
    const int d = ++y.dly;
    const bool home = MainReelMoveAct();
    // Both conditions must hold: 60 calls counted and the reel frame back home. A slow glide
    // lengthens the step.
    if (d < 60 || !home) return;
    if (!wheel()) {
        // The stops are spread out on top of the delay each reel already has: reel 0 gets nothing
        // more, reel 1 gets 10 and reel 4 gets 40.
        for (int i = 0; i < games::REEL_COUNT; ++i) G_DEF->MAINFUNC->reelstr[size_t(i)].stopdly += 10 * i;
        PB_DEF->P_BUTTONF->Button_stop->interactable = true;
    }
    G_DEF->CBOXF->cbox.yegonum = 0;
    y.act_sw = false;
}

void g08_yego::Action() {
    YEGOSTR& y = YegoStr;
    g08_event1* e = event();
    switch (y.seq) {
    case YEGO_SEQ::READY: Ready(); break;
    case YEGO_SEQ::START:
        if (!wheel()) {
            if (e) e->Event1WildBoxSet();
            MainReelMoveSet(true, kReelsUp);
            place_event3d(kReelsUp);
        } else {
            switch (kind()) {
            case g08_cbox::CASH: place_event3d(kReelsUp); break;
            // These two kinds stand 1.3 to either side of the centre, at the height and depth of
            // the group's home position.
            case g08_cbox::SMALL_WILD: place_event3d({-1.3f, 0.05f, 8.35f}); break;
            case g08_cbox::WILD_REEL: place_event3d({1.3f, 0.05f, 8.35f}); break;
            default: break;
            }
            PB_DEF->PB_SNDF->Play(G08SND::EV_WHEEL_SPIN_SND);
            if (e) e->EventStartSet();
        }
        YegoStr.next(YEGO_SEQ::EVENT_START);
        break;
    case YEGO_SEQ::EVENT_START:
        if (wheel()) {
            // A missing event component counts as finished, so the preview cannot wait here for
            // ever.
            if (!e || e->EventAction()) YegoStr.next(YEGO_SEQ::EXTRA_WIN);
        } else {
            // The glide goes on under the box show, but its arrival is not awaited;
            // Event1WildBoxGiveAct decides when the step ends.
            MainReelMoveAct();
            if (!e || e->Event1WildBoxGiveAct()) YegoStr.next(YEGO_SEQ::END);
        }
        break;
    case YEGO_SEQ::EXTRA_WIN:
        // The count rises before the test, so from 0 the 91st call moves on.
        if (++y.dly > 90) YegoStr.next(YEGO_SEQ::END);
        break;
    case YEGO_SEQ::END: End(); break;
    default:
        // A step the preview does not have: it ends and gives the reels back.
        G_DEF->CBOXF->cbox.yegonum = 0;
        y.act_sw = false;
        break;
    }
}
