/*
 * Plays the potion's flight and the cauldron's three shows, which turn the builder's marked cells
 * into mystery symbols on the spinning reels. For the potion, the outcome is stored first, then
 * EventProbSet starts the flight or the miss and EventProbMove advances it each frame. For the
 * cauldron, SetEvent arms the sequence and EventAction is polled until it returns true, sending
 * each frame to the show of the builder's kind. The shows share common_step for the glide in, the
 * closing pause and the glide out, and keep step, frame count and glide target in EventStr.
 */
#include "games/g14/g14_event1.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/g14/g14_bgact.h"
#include "games/g14/g14_def.h"
#include "session/pub_static.h"

namespace {

using games::shows::comp;
using games::shows::show;

constexpr engine::Rgba kWhite{1, 1, 1, 1};
constexpr engine::Rgba kDropColour{0, 1, 1, 1};
// Indexes into ev_center_ptc, matching the order in which BeginScript fills it.
constexpr int kBlue = 0, kGreen = 1, kRed = 2;

bool free_spins() { return pub_static::playstr.freespinsw; }

}  // namespace

void g14_event1::BeginScript() {
    GameEvent::BeginScript();
    EV_CAULDRON_ANI = comp<engine::Animation>("EVENT3D/EV_CAULDRON");
    ev_active_ray_ptc = comp<engine::ParticleSystem>("EV_CAULDRON/ev_active_ray_ptc");
    ev_drop_ptc = comp<engine::ParticleSystem>("EVENT3D/ev_drop_ptc");
    EV_PROB = comp<engine::Animation>("EVENT3D/EV_PROB");
    ev_prob_miss_ptc = comp<engine::ParticleSystem>("EV_SYMBOL_EFX/EV_EFX_01/ev_prob_miss_ptc");
    ev_prob_ptc = comp<engine::ParticleSystem>("EV_SYMBOL_EFX/EV_EFX_01/ev_prob_ptc");
    MainFuncAni = comp<engine::Animation>("MainFunc");
    ev_center_ptc[0] = comp<engine::ParticleSystem>("ev_center_blue_ptc");
    ev_center_ptc[1] = comp<engine::ParticleSystem>("ev_center_green_ptc");
    ev_center_ptc[2] = comp<engine::ParticleSystem>("ev_center_red_ptc");
    ev_center_ptc[3] = comp<engine::ParticleSystem>("ev_center_gold_ptc");
    games::shows::bind_grid("EV_EFX_0{reel}/ev_symbol{row}_ptc", change_ptc);
    // The scene's starting places are saved here, before anything moves: the potion restarts from
    // its own, and the cauldron both starts from and returns to its own.
    games::shows::local_position(EV_CAULDRON_ANI, EventStr.dron_org_pos);
    games::shows::local_position(EV_PROB, EventStr.prob_org_pos);
    show(EV_CAULDRON_ANI, false);
    show(EV_PROB, false);
}

g14_bgact* g14_event1::bg() const { return sibling<g14_bgact>().get(); }

void g14_event1::layer(const char* clip) const { games::shows::clip(MainFuncAni, clip); }

bool g14_event1::event_cell(int i, int row) const { return G_DEF->CBOXF->wild_str[i][row].stat; }

// ---------------------------------------------------------------- potion ---

void g14_event1::EventProbComeSet() {
    // The drop count restarts with each potion, so it tells whether this one has landed. The
    // position is put back because an earlier flight ends at the target.
    EventStr.ev_drop_cnt = 0;
    play(G14SND::EV_POSION_COME_SND);
    if (engine::Animation* p = EV_PROB.get()) p->object().transform().set_local_position(EventStr.prob_org_pos);
    games::shows::clip(EV_PROB, "g14_ev_prob_come");
}

// Only stores the outcome. Clearing the move switch keeps EventProbMove from flying the potion
// until EventProbSet reads the stored value.
void g14_event1::EventProbSwSet(bool sw) {
    EventStr.prob_sw = sw;
    MoveStr.sw = false;
}

void g14_event1::EventProbSet() {
    MoveStr.sw = EventStr.prob_sw;
    if (MoveStr.sw) {
        shake({kBgCam, kMainCam}, 0.2f, 15);
        engine::Vec3 from = EventStr.prob_org_pos;
        if (engine::Animation* p = EV_PROB.get()) {
            p->object().transform().set_local_position(from);
            p->object().set_active(true);
        }
        // The flight starts from the same saved place the object was just moved to, so the first
        // step shows no jump.
        MoveStr.flight.set(kPotionTarget, from, 0.2f, 0.1f);
        games::shows::play(ev_prob_ptc);
        play(G14SND::EV_POSION_SUCCESS_SND);
        play(G14SND::EV_CAULDRON_FIRE2_SND);
    } else {
        play(G14SND::EV_POSION_FAIL_SND);
        games::shows::clip(EV_PROB, "g14_ev_prob_miss");
        games::shows::play(ev_prob_miss_ptc);
    }
}

void g14_event1::EventProbMove() {
    engine::Animation* p = EV_PROB.get();
    // On arrival the switch is cleared in the same call that raises the drop count, so one flight
    // counts once and its landing effects play once.
    if (MoveStr.sw) {
        const engine::Vec3 at = MoveStr.flight.step();
        if (p) p->object().transform().set_local_position(at);
        if (games::shows::arrived(at, kPotionTarget)) {
            play(G14SND::EV_POSION_IN_SND);
            show(EV_PROB, false);
            if (engine::ParticleSystem* d = ev_drop_ptc.get()) {
                d->start_color = kDropColour;
                d->play();
            }
            MoveStr.sw = false;
            ++EventStr.ev_drop_cnt;
        }
    }
    // Turns the visible potion 5 degrees a call, a full turn in 72 calls, whether it is flying or
    // not.
    if (p && p->object().active_self()) p->object().transform().rotate({0, 5, 0});
}

// ---------------------------------------------------------------- cauldron -

void g14_event1::SetEvent() {
    // Must run before EventAction is polled: without it the action switch may be off, and
    // EventAction then reports the show as done at once.
    EventStr.start(EV_SEQ::READY);
    EventStr.glide_frames = 0;
    if (engine::Animation* c = EV_CAULDRON_ANI.get()) {
        c->object().transform().set_local_position(EventStr.dron_org_pos);
        c->object().set_active(true);
    }
    EventStr.target_pos = kCauldronTarget;
}

bool g14_event1::CauldronMove() {
    engine::Animation* c = EV_CAULDRON_ANI.get();
    if (!c) return true;
    engine::Transform& t = c->object().transform();
    const engine::Vec3 to = EventStr.target_pos;
    // Covers a share of the remaining way that grows with the frame time. The clamp to 1 keeps a
    // long frame from carrying the cauldron past its target.
    const float k = std::clamp(games::shows::dt() * kGlideRate, 0.0f, 1.0f);
    engine::Vec3 at = engine::lerp(t.local_position(), to, k);
    bool there = (at - to).length() <= kGlideNear;
    // The steps shrink as the cauldron nears its target, so the frame bound guarantees an end.
    // Frames are counted only while it is still away, and the count must be cleared before each
    // new glide.
    if (!there && ++EventStr.glide_frames >= games::shows::kWaitBound) {
        engine::log_debug("g14 cauldron: not at its target after " + std::to_string(games::shows::kWaitBound) +
                          " frames; put there");
        there = true;
    }
    // Snaps onto the exact target, so no remainder within kGlideNear is left.
    if (there) at = to;
    t.set_local_position(at);
    return there;
}

void g14_event1::EventReadySet() {
    play(G14SND::EV_CAULDRON_COME_SND);
    if (engine::ParticleSystem* r = ev_active_ray_ptc.get()) r->stop();
    // False lights the candle light, as the argument states whether it is off.
    if (g14_bgact* b = bg()) b->BgLightStat(false);
    layer("g14_ev_mainlay_up");
}

void g14_event1::event_music_on() {
    // The free-spin music gives way to the event's here; the first frame of END in common_step
    // brings it back.
    if (free_spins()) stop(G14SND::FREESPIN_BGM);
    play(G14SND::EV_BGM);
}

bool g14_event1::EventAction() {
    // An idle or finished event answers true, so a caller polling for the end is never held.
    if (!EventStr.act_sw) return true;
    // Raised before the shows read it, so a step's first frame is 1, not 0; a test for frame 0
    // would not fire.
    ++EventStr.dly;
    switch (G_DEF->CBOXF->cbox.event1kind) {
    case 1: return Event01Action();
    case 2: return Event02Action();
    case 3: return Event03Action();
    // An unknown kind switches the event off and reports it done, so the caller moves on instead
    // of waiting.
    default:
        engine::log_debug("g14 event: no show for kind " + std::to_string(G_DEF->CBOXF->cbox.event1kind) +
                          "; it ends at once");
        EventStr.act_sw = false;
        return true;
    }
}

// The part the three shows have in common. It leaves START alone, and each show decides by its own
// frame count when READY ends; true comes only from END, once the cauldron is back.
bool g14_event1::common_step() {
    EVENTSTR& e = EventStr;
    switch (e.seq) {
    case EV_SEQ::READY:
        // The result is ignored because READY ends on a frame count: 240, 180 or 300 by show. The
        // cauldron glides only from frame 60 to that frame, so shortening READY may leave it short
        // of its place throughout START and ACT.
        if (e.dly >= 60) CauldronMove();
        break;
    case EV_SEQ::ACT:
        if (e.dly == 10) {
            play(G14SND::EV_LAY_DOWN_SND);
            shake({kBgCam, kMainCam}, 0.2f, 15);
        }
        if (e.dly >= 60) e.next(EV_SEQ::END);
        break;
    case EV_SEQ::END:
        if (e.dly == 1) {
            if (free_spins()) play(G14SND::FREESPIN_BGM);
            stop(G14SND::EV_BGM);
            // Turns the glide round on the first frame only. The cleared count gives the way back
            // its own full frame bound.
            e.target_pos = e.dron_org_pos;
            e.glide_frames = 0;
        }
        if (CauldronMove()) {
            show(EV_CAULDRON_ANI, false);
            EventSymbolBoxOff();
            e.act_sw = false;
            return true;
        }
        break;
    default: break;
    }
    return false;
}

bool g14_event1::Event01Action() {
    EVENTSTR& e = EventStr;
    // The step and frame this call began with are kept, so the tests after common_step don't
    // depend on a change of step made inside it.
    const int seq = e.seq;
    const int d = e.dly;
    if (seq == EV_SEQ::READY) {
        if (d == 60) event_music_on();
        if (d == 120) EventReadySet();
    }
    const bool done = common_step();
    if (seq == EV_SEQ::READY && d == 240) {
        games::shows::clip(EV_CAULDRON_ANI, "g14_ev_cauldron_act");
        e.next(EV_SEQ::START);
    } else if (seq == EV_SEQ::START) {
        if (d == 60) {
            play(G14SND::EV_CAULDRON_FIRE_SND);
            play(G14SND::EV_CAULDRON_FIRE2_SND);
            layer("g14_ev1_mainlay_back");
            games::shows::play(ev_center_ptc[kBlue]);
            shake({kBgCam, kMainCam}, 0.2f, 15);
        }
        // The symbols change 30 frames after the fire, and their boxes go on with them; the
        // blinking starts from there.
        if (d == 90)
            for (int i = 0; i < kReels; ++i) ChangeEventSymbol(i);
        if (d == 120) play(G14SND::EV_LAY_DOWN_SND);
        // Blinks the boxes with a period of 20 frames: off at 120, 140 and so on, on at 130, 150
        // and so on up to 230. Frame 240 puts them off, and the block below puts them on again in
        // the same call, so ACT begins with the boxes lit.
        if (d >= 120 && d <= 240) {
            if (d % 20 == 0) EventSymbolBoxOff();
            if (d % 20 == 10) {
                play(G14SND::EV_SYMBOL_INDECATE_SND);
                EventSymbolBoxOn();
            }
        }
        if (d == 240) {
            layer("g14_ev_mainlay_down");
            EventSymbolBoxOn();
            e.next(EV_SEQ::ACT);
        }
    }
    return done;
}

bool g14_event1::Event02Action() {
    EVENTSTR& e = EventStr;
    const int seq = e.seq;
    const int d = e.dly;
    if (seq == EV_SEQ::READY && d == 120) {
        event_music_on();
        EventReadySet();
    }
    const bool done = common_step();
    if (seq == EV_SEQ::READY && d == 180) {
        e.next(EV_SEQ::START);
        // The builder marks neighbouring reels from reel 1 on, so the walk starts there.
        e.ev_cnt = 1;
    } else if (seq == EV_SEQ::START) {
        if (d == 60) games::shows::clip(EV_CAULDRON_ANI, "g14_ev_cauldron_act");
        if (d == 120) {
            play(G14SND::EV_CAULDRON_FIRE_SND);
            play(G14SND::EV_CAULDRON_FIRE2_SND);
            layer("g14_ev2_mainlay_center");
            games::shows::play(ev_center_ptc[kGreen]);
            shake({kBgCam, kMainCam}, 0.2f, 15);
        }
        // This kind marks whole reels, so row 0 answers for the reel.
        if (d == 150 && event_cell(e.ev_cnt, 0)) {
            play(G14SND::EV_SYMBOL_INDECATE_SND);
            play(G14SND::EV_POSION_FAIL_SND);
            ChangeEventSymbol(e.ev_cnt);
        }
        if (d == 240) {
            ++e.ev_cnt;
            // With reels 1 and 2 marked, the count goes from 1 to 2 and the cycle repeats, then to
            // 3, which is unmarked, and ACT follows. The range is tested first, so event_cell is
            // not asked about a reel past the last. Setting 59 works because EventAction raises it
            // to 60 on the next call.
            if (e.ev_cnt <= kReels - 1 && event_cell(e.ev_cnt, 0)) {
                // The cycle from frame 60 again, for the next placed reel.
                e.dly = 59;
            } else {
                layer("g14_ev_mainlay_down");
                e.next(EV_SEQ::ACT);
            }
        }
    }
    return done;
}

bool g14_event1::Event03Action() {
    EVENTSTR& e = EventStr;
    const int seq = e.seq;
    const int d = e.dly;
    if (seq == EV_SEQ::READY) {
        if (d == 120) {
            event_music_on();
            EventReadySet();
        }
        // The cauldron's glow and a 60-frame shake start 30 frames before READY ends, so they run
        // on into START.
        if (d == 270) {
            play(G14SND::EV_CAULDRON_EAT_SND);
            games::shows::play(ev_center_ptc[kRed]);
            PB_DEF->PB_CAM->ShakeCameraSet(2, true, 0.1f, 60);
            PB_DEF->PB_CAM->ShakeCameraSet(1, true, 0.2f, 60);
        }
    }
    const bool done = common_step();
    if (seq == EV_SEQ::READY && d == 300) {
        play(G14SND::EV_CAULDRON_FIRE_SND);
        layer("g14_ev3_mainlay_into");
        e.next(EV_SEQ::START);
    } else if (seq == EV_SEQ::START) {
        if (d == 60) games::shows::clip(EV_CAULDRON_ANI, "g14_ev_cauldron_act");
        if (d == 120) {
            play(G14SND::EV_CAULDRON_FIRE_SND);
            play(G14SND::EV_CAULDRON_FIRE2_SND);
            play(G14SND::EV_LAY_DOWN_SND);
            shake({kBgCam, kMainCam}, 0.2f, 15);
            layer("g14_ev3_mainlay_out");
            // All reels are passed, reel 0 included; ChangeEventSymbol skips the cells without a
            // mark.
            for (int i = 0; i < kReels; ++i) ChangeEventSymbol(i);
        }
        if (d == 240) {
            layer("g14_ev_mainlay_down");
            e.next(EV_SEQ::ACT);
        }
    }
    return done;
}

// ---------------------------------------------------------------- symbols --

void g14_event1::ChangeEventSymbol(int i) {
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    const games::GameBuilder& b = *G_DEF->CBOXF;
    const int slots = G_DEF->view_symbolsu[size_t(i)];
    for (int j = 0; j < slots; ++j) {
        // The reels are still turning, so slot j is not row j: the spin object gives the row the
        // slot stands for. Slots outside the window must be dropped before r indexes wild_str,
        // which the order of the tests ensures.
        const int r = sym.GetSymbolDimLoc(i, j, slots);
        if (r < 0 || r >= G_DEF->symbol_su[size_t(i)] || !b.wild_str[i][r].stat) continue;
        // The face comes from the builder's mark, while the frame follows the symbol that the
        // mystery symbols will become.
        sym.SymbolKindSet(i, j, b.wild_str[i][r].reelkind, MysteryFrame(b.cbox.changedsymbol));
        sym.SetSymbolWinbox(i, j, true, kWhite);
        const int d = b.reeldim[i][r];
        sym.SetSymbolSubObject(i, j, 0, d == games::R_0W ? 1 : 0, d == games::R_0B);
    }
}

// Lights the marked cells only, looking up each slot's row afresh at every call, as
// ChangeEventSymbol does.
void g14_event1::EventSymbolBoxOn() {
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    for (int i = 0; i < kReels; ++i) {
        const int slots = G_DEF->view_symbolsu[size_t(i)];
        for (int j = 0; j < slots; ++j) {
            const int r = sym.GetSymbolDimLoc(i, j, slots);
            if (r >= 0 && r < G_DEF->symbol_su[size_t(i)] && event_cell(i, r)) sym.SetSymbolWinbox(i, j, true, kWhite);
        }
    }
}

// Clears every slot without looking at marks or rows, so a box goes off even if its slot has since
// left the window.
void g14_event1::EventSymbolBoxOff() {
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    for (int i = 0; i < kReels; ++i)
        for (int j = 0; j < G_DEF->view_symbolsu[size_t(i)]; ++j) sym.SetSymbolWinbox(i, j, false, kWhite);
}

void g14_event1::SetEvParticle(int i, int j, bool sw) {
    // A cell outside the window is ignored, so callers may pass any pair.
    if (i >= 0 && i < kReels && j >= 0 && j < kRows) games::shows::play(change_ptc[size_t(i)][size_t(j)], sw);
}
