/*
 * Runs t16's hold-and-respin show as a step machine and sways the background. SetEvent starts the
 * sequence and EventAction moves it on: the entrance, the loop between Event01Ready and
 * Event01Start that brings the reels to a stop, then the marking of the held cells. Event01Result
 * is passed twice: the first pass starts the respin and sends control back to the stopping loop,
 * the second redraws the held cells and raises their symbol. Event01End clears the boxes and
 * writes the pay. The steps share EventStr, the main class's reels and the builder's cbox and
 * wild_str.
 */
#include "games/t16/t16_shows.h"

#include "engine/engine.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/t16/t16_cbox.h"
#include "session/enums.h"
#include "session/pub_static.h"

namespace {

using games::REEL_COUNT;
using games::shows::clip;
using games::shows::comp;
using games::shows::play;
using games::shows::show;
const engine::Rgba kEventBox{1, 0, 1, 1};
const engine::Rgba kFlash{1, 1, 0, 1};

bool free_spins() { return pub_static::playstr.freespinsw; }

}  // namespace

// ---------------------------------------------------------------- event ----

t16_cbox& t16_event1::builder() const { return *engine::ref_cast<t16_cbox>(G_DEF->CBOXF).get(); }
// Hands out the main class's own array by reference, so a stat or stopdly written by the show acts
// on the running reels.
std::array<REEL_STR, REEL_COUNT>& t16_event1::reels() const { return G_DEF->MAINFUNC->reelstr; }

void t16_event1::BeginScript() {
    GameEvent::BeginScript();
    using games::shows::bind_grid;
    EV_AVATA_ANI = comp<engine::Animation>("EV_AVATA_ANI");
    if (EV_AVATA_ANI) EV_AVATA_ANI->set_enabled(false);
    EV_TEXT_ANI = comp<engine::Animation>("EVENT3D/EV_TEXT_ANI");
    if (EV_TEXT_ANI) EV_TEXT_ANI->set_enabled(false);
    show(EV_TEXT_ANI, false);
    ev_first_reel_ptc = comp<engine::ParticleSystem>("EV_SYMBOL_EFX/ev_first_reel_ptc");
    ev_spin_reel_ptc = comp<engine::ParticleSystem>("EV_SYMBOL_EFX/ev_spin_reel_ptc");
    ev_back_ptc = comp<engine::ParticleSystem>("EV_SYMBOL_EFX/ev_back_ptc");
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}", EV_SYMBOL_ANI);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}/ev_symbol_spt", ev_symbol_spt);
    bind_grid("EV_EFX_0{reel}/ev_symbol{row}_efx_ptc", ev_effect_ptc);
    bind_grid("EV_EFX_0{reel}/ev_hold{row}_ptc", ev_hold_ptc);
    Reset();
}

void t16_event1::Reset() {
    EventStr.dly = 0;
    EventObjectStatusOff();
}

void t16_event1::EventObjectStatusOff() {
    for (auto& reel : EV_SYMBOL_ANI)
        for (auto& a : reel) {
            if (!a) continue;
            a->set_enabled(false);
            a->object().set_active(false);
        }
}

void t16_event1::SetEvent() {
    EventStr.start(EV_SEQ::ENTER);
    // Event01Result takes the respin branch when this counter goes from 0 to 1. Left at 2 by the
    // last show, it would skip the respin.
    EventStr.ev1_spin_su = 0;
    PB_DEF->PB_SNDF->Play(T16SND::EV1_3STOP_SND);
}

void t16_event1::Event01FirstReelPtc() { play(ev_first_reel_ptc); }

void t16_event1::Event01SpinReelStartPtc(int i) {
    if (EventStr.ev1_spin_su != 1) return;
    if (engine::ParticleSystem* p = ev_spin_reel_ptc.get()) {
        engine::Transform& t = p->object().transform();
        engine::Vec3 at = t.local_position();
        // Centres the effect over the reel: reel 0 gives x = -2.01, reel 2 gives 0 and reel 4
        // gives 2.01.
        at.x = 1.005f * float(i) - 2.01f;
        t.set_local_position(at);
        p->play();
    }
    PB_DEF->PB_SNDF->Play(T16SND::EV1_RESPIN_HIT_SND);
    PB_DEF->PB_CAM->ShakeCameraSetAll(true, 0.1f, 15);
}

void t16_event1::ChangeEffectSet(int i, int j) { play(ev_effect_ptc[size_t(i)][size_t(j)]); }

void t16_event1::flash() { PB_DEF->PB_CAM->FadeSet(true, 1, kFlash, 0.1f); }

void t16_event1::avatar(const char* clip_name) { clip(EV_AVATA_ANI, clip_name); }

bool t16_event1::EventAction() {
    if (builder().cbox.event1kind != T16EVENT::HOLD_AND_RESPIN) return true;
    return Event01();
}

bool t16_event1::Event01() {
    switch (EventStr.seq) {
    case EV_SEQ::ENTER:
        if (SetEvent01()) EventStr.next(EV_SEQ::READY);
        return false;
    case EV_SEQ::READY:
        if (Event01Ready()) EventStr.next(EV_SEQ::START);
        return false;
    case EV_SEQ::START:
        Event01Start();
        return false;
    case EV_SEQ::ACT:
        if (Event01Act()) EventStr.next(EV_SEQ::RESULT);
        return false;
    case EV_SEQ::RESULT:
        Event01Result();
        return false;
    default:
        return Event01End();
    }
}

bool t16_event1::SetEvent01() {
    const int d = ++EventStr.dly;
    if (d == 60) {
        // Reel 0 has landed before the show starts, so the first stopping loop begins with reel 1.
        EventStr.idx_i = 1;
        avatar("t16_ev_avata_come");
        PB_DEF->PB_CAM->ShakeCameraSetAll(true, 0.2f, 20);
        flash();
        PUB_Sound& snd = *PB_DEF->PB_SNDF;
        snd.Play(T16SND::EV1_CHAR_COME_SND);
        snd.Stop(free_spins() ? T16SND::FREESPIN_BGM : T16SND::REEL_ROLL_SND);
        snd.Play(T16SND::EV1_BGM);
        play(ev_back_ptc);
        // Kept apart from evsymbol_kind1, which Event01Result raises; the two differ once the
        // symbol has moved up.
        EventStr.ev1_org_kind = builder().cbox.evsymbol_kind1;
    }
    return d >= kEnterFrames;
}

bool t16_event1::Event01Ready() {
    const int d = ++EventStr.dly;
    REEL_STR& r = reels()[size_t(EventStr.idx_i)];
    // A reel with stat 6, which the respin gives to held reels, needs no stop, so control passes
    // straight on.
    if (r.stat == 6) return true;
    if (EventStr.ev1_spin_su > 1) return false;
    // In the respin reel 1 waits 240 steps, the others 60. If reel 1 is held, Event01Start passes
    // over it and the long wait does not occur.
    const int wait = EventStr.ev1_spin_su == 1 && EventStr.idx_i == 1 ? kFirstRespinWait : kStopWait;
    if (d < wait) return false;
    // Stop now, although the preview switch holds the countdown.
    r.stopdly = 0;
    return true;
}

void t16_event1::Event01Start() {
    const int d = ++EventStr.dly;
    if (engine::Animation* a = EV_AVATA_ANI.get())
        if (!a->enabled() && !a->is_playing("t16_ev_avata_come")) {
            a->set_enabled(true);
            a->play("t16_ev_avata_idle");
        }
    if (d < kStartWait) return;
    ++EventStr.idx_i;
    // A reel with stat 6 leaves the step and its counter as they are, so the next call moves on to
    // the following reel without another 30-step wait.
    if (EventStr.idx_i < REEL_COUNT) {
        if (reels()[size_t(EventStr.idx_i)].stat != 6) EventStr.next(EV_SEQ::READY);
        return;
    }
    EventStr.act_sw = false;
    EventStr.next(EV_SEQ::ACT);
}

// Runs once before the respin and once after it. At step 60 it marks the wilds and the cells of
// the held symbol in the current window, and at step 120 it is over.
bool t16_event1::Event01Act() {
    const int d = ++EventStr.dly;
    if (d == 60) {
        PB_DEF->PB_CAM->ShakeCameraSetAll(true, 0.1f, 30);
        flash();
        avatar("t16_ev_avata_move");
        PB_DEF->PB_SNDF->Play(T16SND::EV1_CHAR_MOVE_SND);
        const t16_cbox& b = builder();
        for (int i = 0; i < REEL_COUNT; ++i)
            for (int j = 0; j < kRows; ++j) {
                const int kind = b.wild_str[i][j].reelkind;
                if (kind != games::R_0W && kind != b.cbox.evsymbol_kind1) continue;
                clip(EV_SYMBOL_ANI[size_t(i)][size_t(j)], "t16_ev_symbol_hold");
                if (engine::SpriteRenderer* s = ev_symbol_spt[size_t(i)][size_t(j)].get())
                    s->sprite = PB_DEF->SymbolSprite(kind, 0);
                play(ev_hold_ptc[size_t(i)][size_t(j)]);
            }
    }
    return d >= kActFrames;
}

void t16_event1::Event01Result() {
    const int d = ++EventStr.dly;
    // Counts passes through this state, not steps: 1 on the first pass, which leaves at once
    // through the branch below, and 2 on the second.
    if (d == 1) ++EventStr.ev1_spin_su;
    if (EventStr.ev1_spin_su == 1) {
        avatar("t16_ev_avata_come");
        Event1RespinStartSet();
        EventStr.idx_i = 0;
        EventStr.act_sw = true;
        EventStr.next(EV_SEQ::READY);
        return;
    }
    // Lets through steps 149, 299, 449 and so on, which gives a symbol stage 150 steps on screen.
    if (d % kMarkEvery != kMarkEvery - 1) return;
    CBOX_STR& c = builder().cbox;
    if (!c.changeevsw) {
        c.changedsymbol = c.evsymbol_kind1;
        redraw_held();
        EventStr.next(EV_SEQ::END);
        return;
    }
    redraw_held();
    if (EventStr.ev1_org_kind != c.evsymbol_kind1) {
        PB_DEF->PB_CAM->ShakeCameraSetAll(true, 0.1f, 15);
        flash();
        PB_DEF->PB_SNDF->Play(T16SND::EV1_HIT_SND);
        clip(EV_TEXT_ANI, "t16_ev_upgrade_come");
    }
    // Raises the symbol by one kind, which the next mark draws. From kind 3 with changedsymbol 5,
    // step 149 draws 3, step 299 draws 4 and step 449 draws 5 and ends, the last two with the
    // flash and the text.
    if (c.evsymbol_kind1 < c.changedsymbol) {
        ++c.evsymbol_kind1;
    } else {
        c.changeevsw = false;
        EventStr.next(EV_SEQ::END);
    }
}

void t16_event1::redraw_held() {
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int j = 0; j < kRows; ++j) EventChangeSymbol(i, j);
    EventObjectStatusOff();
}

void t16_event1::EventChangeSymbol(int i, int j) {
    // slot_on_row turns a window row into a reel slot; a negative result or a cell without stat
    // leaves the symbol as it is.
    const int slot = slot_on_row(i, j);
    const t16_cbox& b = builder();
    const WILD_STR& cell = b.wild_str[i][j];
    if (slot < 0 || !cell.stat) return;
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    // A wild keeps its own face and gets no box, since it must not turn into the held symbol.
    if (cell.reelkind == games::R_0W) {
        sym.SymbolKindSet(i, slot, games::R_0W, 0);
        return;
    }
    sym.SetSymbolWinbox(i, slot, true, kEventBox);
    sym.SymbolKindSet(i, slot, b.cbox.evsymbol_kind1, 0);
    sym.SetSymbolAnimation(i, slot, ANI_KIND::CHANGE);
    if (EventStr.ev1_org_kind != b.cbox.evsymbol_kind1) ChangeEffectSet(i, j);
}

bool t16_event1::Event01End() {
    const int d = ++EventStr.dly;
    PUB_Sound& snd = *PB_DEF->PB_SNDF;
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    if (d == 1) snd.Play(T16SND::EV1_3STOP_SND);
    if (d == 60) {
        snd.Play(T16SND::EV1_SYMBOL_RESULT_SND);
        for (int i = 0; i < REEL_COUNT; ++i)
            for (int j = 0; j < kRows; ++j) {
                const int slot = slot_on_row(i, j);
                if (slot >= 0 && builder().wild_str[i][j].stat) sym.SetSymbolAnimation(i, slot, ANI_KIND::WILD_WIN);
            }
    }
    if (d < kEndFrames) return false;
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int j = 0; j < G_DEF->view_symbolsu[size_t(i)]; ++j) sym.SetSymbolWinbox(i, j, false, kEventBox);
    if (free_spins()) snd.Play(T16SND::FREESPIN_BGM);
    snd.Stop(T16SND::EV1_BGM);
    if (engine::ParticleSystem* p = ev_back_ptc.get()) p->stop();
    Event01Pay();
    EventStr.act_sw = false;
    return true;
}

// Assigns instead of adding, so running it again on the same amounts changes nothing. A GetJumsu
// of 120 at gamelevel 2 gives a jumsu of 240.
void t16_event1::Event01Pay() {
    auto& ps = pub_static::playstr;
    const CBOX_STR& c = builder().cbox;
    ps.jumsu = c.GetJumsu * ps.gamelevel;
    ps.addjumsu = c.AddJumsu * ps.gamelevel;
}

void t16_event1::Event1RespinStartSet() {
    EventStr.idx_i = 0;
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    t16_cbox& b = builder();
    auto& rs = reels();
    int respun = 0;
    for (int i = 0; i < REEL_COUNT; ++i) {
        for (int j = 0; j < G_DEF->view_symbolsu[size_t(i)]; ++j) sym.SetSymbolWinStat(i, j, false, kEventBox, ANI_KIND::IDLE);
        REEL_STR& r = rs[size_t(i)];
        if (b.reel_held(i)) {
            r.stat = 6;
            continue;
        }
        r.speed = -190.0f;
        r.al = 1.0f;
        // respun counts just the reels that run. With reels 0 and 2 held, reels 1, 3 and 4 get
        // start delays of 60, 90 and 120.
        r.startdly = 60 + 30 * respun++;
        r.stat = 3;
        r.stopdly = 180;
        r.stopcnt = 0;
    }
    pub_static::playstr.reelact = GSEQ::REEL_SPIN;
    // The held reels have been read by now, and the window must be composed before run_reel_up
    // sets the others going.
    b.Cbox_RespinCbox();
    for (int i = 0; i < REEL_COUNT; ++i)
        if (rs[size_t(i)].stat == 3) games::run_reel_up(rs[size_t(i)], G_DEF->symbol_su[size_t(i)]);
}

// ---------------------------------------------------------------- background

void t16_bgact::BeginScript() {
    GameBgact::BeginScript();
    BG_CENTER_OBJ = engine::find("CENTER_OBJ");
    BACK_NORMAL_OBJ = engine::find("BG_NORMAL");
    BACK_FREE_OBJ = engine::find("BG_FREE");
    if (engine::Scene* s = engine::scenes().current()) s->fog.enabled = false;
    if (auto f = engine::find("fadewhite_bg_spt")) fadewhite_spt = f->get<engine::SpriteRenderer>();
    show(fadewhite_spt, false);
    BgKindSet(0);
    target_rot = {0, 6, 0};
}

// Treats a nonzero kind as free spins and levels the centre, so the sway starts again from the
// middle.
void t16_bgact::BgKindSet(int kind) {
    BgStr.free_sw = kind != 0;
    show(BACK_NORMAL_OBJ, kind == 0);
    show(BACK_FREE_OBJ, kind != 0);
    if (engine::GameObject* c = BG_CENTER_OBJ.get()) c->transform().set_local_rotation(engine::Quat::identity());
}

void t16_bgact::FrameUpdate() {
    // Runs before the null check, so the veil still fades in a scene without the centre object.
    BackFadeAct();
    engine::GameObject* c = BG_CENTER_OBJ.get();
    if (!c) return;
    engine::Transform& t = c->transform();
    const engine::Quat to = engine::Quat::euler(target_rot);
    t.set_local_rotation(engine::rotate_towards(t.local_rotation(), to, games::shows::dt()));
    // The exact compare with 6 works because this code assigns the target no angle but 6 and -6.
    if (engine::same_rotation(t.local_rotation(), to)) target_rot.y = target_rot.y == 6 ? -6 : 6;
}
