/*
 * Plays t23's respin and big wild drops frame by frame, and sways the background. For the respin,
 * SetEvent arms EventStr and repeated EventAction calls dim the reels, let them go one by one,
 * wait for the landing and brighten them again. In free spins the preview class calls
 * FreeSpinEvent each frame until the marked reels have had their drops, and then releases the
 * reels. Both shows share EventStr, so each has to set its step before it runs.
 */
#include "games/t23/t23_shows.h"

#include <algorithm>

#include "engine/engine.h"
#include "framework/p_def.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/t23/t23_cbox.h"
#include "games/t23/t23_main.h"

namespace {

using games::REEL_COUNT;
using games::shows::bind_grid;
using games::shows::comp;
using games::shows::from_to;
using games::shows::play;
using games::shows::show;

constexpr const char* kDropClip = "t23_ev_symbol_big";

}  // namespace

// ---------------------------------------------------------------- event ----

t23_cbox& t23_event1::builder() const { return *sibling<t23_cbox>(); }

std::array<REEL_STR, REEL_COUNT>& t23_event1::reels() const { return G_DEF->MAINFUNC->reelstr; }

// Reads the builder's held flags, so the tinting, the upward run and the landing test agree on
// which reels move.
bool t23_event1::respinning(int i) const { return !builder().held(i); }

void t23_event1::BeginScript() {
    GameEvent::BeginScript();
    bind_grid("EV_REEL_{reel}/EV_BIG_SYMBOL", EV_BIG_SYMBOL_ANI);
    bind_grid("EV_SYMBOL_EFX/ev_big_bubble_ptc{reel0}", ev_big_bubble_ptc);
    bind_grid("RESPIN_EFX/respin_ptc{reel0}", respin_ptc);
    respin_reel_ptc = comp<engine::ParticleSystem>("EV_SYMBOL_EFX/respin_reel_ptc");
    free_ev_bg_bubble_ptc = comp<engine::ParticleSystem>("FREE_EV_BG_EFX/free_ev_bg_bubble_ptc");
    show(EV_BIG_SYMBOL_ANI, false);
}

// reel_al is the brightness of the respinning reels. It must start at 1, because the dimming only
// lowers it and the last step only raises it.
void t23_event1::SetEvent() {
    EventStr.start(EV_SEQ::READY);
    EventStr.idx_i = 0;
    EventStr.reel_al = 1.0f;
}

// False also for any other event kind, so a caller that waits for true must check for a respin
// first.
bool t23_event1::EventAction() {
    if (builder().cbox.event1kind != T23EVENT::RESPIN) return false;
    return Event01();
}

void t23_event1::EventObjectStatusOff() { show(EV_BIG_SYMBOL_ANI, false); }

void t23_event1::FreeSpinBubbles(bool on) { play(free_ev_bg_bubble_ptc, on); }

// ---------------------------------------------------------------- respin ---

bool t23_event1::Event01() {
    EVENTSTR& e = EventStr;
    PUB_Sound& snd = *PB_DEF->PB_SNDF;
    switch (e.seq) {
    case EV_SEQ::READY:
        ++e.dly;
        // The setup runs on one frame only, while the dimming goes on from that frame.
        if (e.dly == kDimAt) SetEvent01();
        if (e.dly >= kDimAt) Event1ReelColor();
        if (e.dly >= kSpinAt) {
            snd.Play(T23SND::RESPIN_BGM);
            snd.Play(P_SND::BONUS_SPIN2_SND);
            e.next(EV_SEQ::START);
        }
        return false;
    case EV_SEQ::START:
        if (Event01Start()) {
            play(respin_reel_ptc, false);
            e.next(EV_SEQ::ACT);
        }
        return false;
    case EV_SEQ::ACT:
        if (Event01Act()) {
            snd.Stop(P_SND::BONUS_SPIN2_SND);
            snd.Stop(T23SND::RESPIN_BGM);
            e.next(EV_SEQ::END);
        }
        return false;
    default: {
        ++e.dly;
        // Back from 0.5 to 1 in about 25 frames, twice as fast as the dimming.
        e.reel_al = std::min(1.0f, e.reel_al + 0.02f);
        for (const auto& p : respin_ptc)
            if (p && p->is_playing()) p->stop();
        const engine::Rgba col{e.reel_al, e.reel_al, e.reel_al, 1};
        for (int i = 0; i < REEL_COUNT; ++i)
            if (respinning(i)) TintSlots(col, i);
        if (e.dly < kEndFrames) return false;
        // On true the main class lays the outcome over the window grids, which held the teaser
        // until now.
        e.act_sw = false;
        return true;
    }
    }
}

void t23_event1::SetEvent01() {
    EventStr.idx_i = -1;
    const t23_cbox& b = builder();
    auto& rs = reels();
    for (int i = 0; i < REEL_COUNT; ++i) {
        if (!respinning(i)) continue;
        if (EventStr.idx_i < 0) EventStr.idx_i = i;
        // The reel runs up and lands with its outcome stop on its bottom row.
        games::respin_reel_up(rs[size_t(i)], G_DEF->symbol_su[size_t(i)], b.outcome().stops[i]);
    }
    PB_DEF->PB_SNDF->Play(T23SND::RESPIN_START_SND);
}

// Works in cycles of kCycle frames. Frame 1 moves the marker to the first reel in stat 3 or 4, and
// frame kStopAt clears the stopdly of the first reel in stat 3, so at most one reel is let go per
// cycle.
bool t23_event1::Event01Start() {
    EVENTSTR& e = EventStr;
    auto& rs = reels();
    ++e.dly;
    Event1ReelColor();
    G_DEF->MAINFUNC->ReelSpinFunc();
    if (e.dly == 1) {
        // The marker over the reel of this cycle.
        for (int i = 0; i < REEL_COUNT; ++i) {
            const int stat = rs[size_t(i)].stat;
            if (stat != 3 && stat != 4) continue;
            if (engine::ParticleSystem* p = respin_reel_ptc.get()) {
                engine::Transform& t = p->object().transform();
                engine::Vec3 at = t.local_position();
                // Reel 0 gives -2.01, reel 2 gives 0 and reel 4 gives 2.01.
                at.x = 1.005f * float(i) - 2.01f;
                t.set_local_position(at);
                p->play();
            }
            break;
        }
    }
    if (e.dly == kStopAt) {
        for (int i = 0; i < REEL_COUNT; ++i) {
            if (rs[size_t(i)].stat != 3) continue;
            rs[size_t(i)].stopdly = 0;
            // The last reel ends the step without waiting out its cycle. If that reel is held, the
            // stopdly test at a cycle's end finishes the step instead.
            if (i == REEL_COUNT - 1) return true;
            break;
        }
    }
    if (e.dly < kCycle) return false;
    e.dly = 0;
    return std::none_of(rs.begin(), rs.end(), [](const REEL_STR& r) { return r.stopdly > 0; });
}

// Keeps the reels turning until each respinning one reaches stat 6; held reels are not asked.
bool t23_event1::Event01Act() {
    Event1ReelColor();
    G_DEF->MAINFUNC->ReelSpinFunc();
    const auto& rs = reels();
    for (int i = 0; i < REEL_COUNT; ++i)
        if (respinning(i) && rs[size_t(i)].stat != 6) return false;
    return true;
}

// Called in the first three steps, so the fade carries on across them: 0.01 a frame, about 50
// frames from 1 down to the floor of 0.5.
void t23_event1::Event1ReelColor() {
    EVENTSTR& e = EventStr;
    if (e.reel_al > 0.5f) e.reel_al = std::max(0.5f, e.reel_al - 0.01f);
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    const engine::Rgba dim{e.reel_al, e.reel_al, e.reel_al, 1};
    for (int i = 0; i < REEL_COUNT; ++i) {
        engine::ParticleSystem* glow = respin_ptc[size_t(i)].get();
        const bool again = respinning(i);
        for (int j = 0; j < G_DEF->view_symbolsu[size_t(i)]; ++j) {
            const bool bonus = sym.GetSymbolKind(i, j) == games::R_0B;
            if (again) {
                // A bonus symbol on a respinning reel stays bright, its glow
                // following it.
                const engine::Rgba col = bonus ? engine::Rgba::white() : dim;
                sym.SetSymbolColor(i, j, col);
                sym.SymbolBackColorSet(i, j, col);
            }
            if (!bonus || !glow) continue;
            // On a held reel the glow is placed once, before it starts; on a respinning reel it is
            // moved every frame.
            if (again || !glow->is_playing()) glow->object().transform().set_position(sym.GetSymbolWorldPosition(i, j));
            if (!glow->is_playing()) glow->play();
        }
    }
}

// ---------------------------------------------------------------- drops ----

bool t23_event1::FreeSpinEvent() {
    // Step 0 picks a reel, 1 waits and 2 drops the wild, going back to 0 while marks remain. Any
    // later step counts as finished.
    EVENTSTR& e = EventStr;
    switch (e.seq) {
    case 0:
        FreeEvent01Ready();
        return false;
    case 1:
        FreeEvent01Start();
        return false;
    case 2:
        FreeEvent01Act();
        return false;
    default:
        return true;
    }
}

void t23_event1::FreeEvent01Ready() {
    EVENTSTR& e = EventStr;
    auto& cells = builder().wild_str;
    int due[REEL_COUNT];
    int n = 0;
    // Row 0 stands for the whole reel. With reels 1 and 3 marked, due holds {1, 3}, n is 2 and the
    // draw picks index 0 or 1.
    for (int i = 0; i < REEL_COUNT; ++i)
        if (cells[i][0].stat) due[n++] = i;
    if (n == 0) {
        // No drop left to show.
        e.next(4);
        return;
    }
    const int a = due[from_to(0, n - 1)];
    // Clearing stat keeps this reel from being drawn again; act remembers it so that the mark can
    // be restored after the last drop.
    cells[a][0].stat = false;
    cells[a][0].act = true;
    e.idx_i = a;
    e.next(1);
}

void t23_event1::FreeEvent01Start() {
    EVENTSTR& e = EventStr;
    if (++e.dly < kDropWait) return;
    PB_DEF->PB_SNDF->Play(T23SND::EV_FREE_BUBBLE_SND);
    play(ev_big_bubble_ptc[size_t(e.idx_i)]);
    e.next(2);
}

void t23_event1::FreeEvent01Act() {
    EVENTSTR& e = EventStr;
    const engine::Ref<engine::Animation>& drop = EV_BIG_SYMBOL_ANI[size_t(e.idx_i)];
    // The first frame only starts the clip; the test for its end begins a frame later.
    if (++e.dly == 1) {
        games::shows::clip(drop, kDropClip);
        return;
    }
    // The clip switches its component off as it ends; a clip no longer
    // playing has ended too.
    if (drop && drop->enabled() && drop->is_playing()) return;
    PB_DEF->PB_SNDF->Play(T23SND::EV_FREE_DROP_SND);
    PB_DEF->PB_CAM->ShakeCameraSetAll(true, 0.1f, 15);
    play(ev_big_bubble_ptc[size_t(e.idx_i)]);
    auto& cells = builder().wild_str;
    bool left = false;
    for (int i = 0; i < REEL_COUNT; ++i) left = left || cells[i][0].stat;
    if (left) {
        e.next(0);
        return;
    }
    // Every drop shown: the wild reels are marked again for the stop's
    // redraw.
    for (int i = 0; i < REEL_COUNT; ++i)
        if (cells[i][0].act) cells[i][0].stat = true;
    e.next(4);
}

// ---------------------------------------------------------------- preview --

void t23_yego::BeginScript() {
    GamePreview::BeginScript();
    YegoStr.act_sw = false;
}

void t23_yego::StartSet() {
    YegoStr.start(YEGO_SEQ::READY);
    YegoStr.kind = kT23DropPreview;
}

void t23_yego::FrameUpdate() {
    if (YegoStr.act_sw) Action();
}

void t23_yego::Action() {
    if (YegoStr.kind != kT23DropPreview) return;
    t23_event1& ev = *sibling<t23_event1>();
    switch (YegoStr.seq) {
    case YEGO_SEQ::READY:
        YegoStr.next(YEGO_SEQ::START);
        break;
    case YEGO_SEQ::START:
        YegoStr.next(YEGO_SEQ::EVENT_START);
        // EventStr still stands on the step the last show ended with. Without this reset
        // FreeSpinEvent could report itself finished at once and no wild would drop.
        ev.EventStr.next(0);
        break;
    case YEGO_SEQ::EVENT_START:
        if (ev.FreeSpinEvent()) YegoStr.next(YEGO_SEQ::EXTRA_WIN);
        break;
    case YEGO_SEQ::EXTRA_WIN:
        if (++YegoStr.dly >= kAfterDrops) YegoStr.next(YEGO_SEQ::FINISH);
        break;
    case YEGO_SEQ::FINISH:
        YegoStr.next(YEGO_SEQ::END);
        YegoStr.act_sw = false;
        ReleaseReels(1);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- background

void t23_bgact::BeginScript() {
    GameBgact::BeginScript();
    fadewhite_spt = comp<engine::SpriteRenderer>("fadewhite_bg_spt");
    show(fadewhite_spt, false);
    BG_CENTER_OBJ = engine::find("CENTER_OBJ");
    BG_NORMAL_OBJ = engine::find("BG_NORMAL");
    BG_FREE_OBJ = engine::find("BG_FREE");
    if (engine::Scene* s = engine::scenes().current()) s->fog.enabled = false;
    target_pos = {0.58f, 0, 0};
    BgKindSet(0);
}

// Any kind but 0 shows the free-spin background.
void t23_bgact::BgKindSet(int kind) {
    GameBgact::BgKindSet(kind);
    show(BG_NORMAL_OBJ, kind == 0);
    show(BG_FREE_OBJ, kind != 0);
}

void t23_bgact::FrameUpdate() {
    // Comes before the early return so that the fade also runs while the sway is under way.
    BackFadeAct();
    engine::GameObject* c = BG_CENTER_OBJ.get();
    // The exact comparison below works because target_pos.x is set from the same literals.
    if (!c || !games::shows::walk(*c, target_pos, 0.05f)) return;
    // The background sways between x = 0.58 and -0.58.
    target_pos.x = target_pos.x == 0.58f ? -0.58f : 0.58f;
}
