/*
 * Plays the spear show that turns whole marked reels into one symbol. SetEventStart rewinds the
 * step, the reel index and the spear; each EventAction call then counts dly up and runs the
 * routine of the builder's event kind until the step is END. The routines read the marked reels
 * from the builder's wild_str and record a struck reel's new face through strike, for
 * GetEvReelSymbolLKind to hand out. Timing rests on dly alone, not on clip lengths, so the steps
 * advance even when a spear or effect object is absent.
 */
#include "games/g12/g12_event1.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "engine/random.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/g12/g12_def.h"
#include "session/pub_static.h"

namespace {

constexpr engine::Rgba kWhite{1, 1, 1, 1};
// White with alpha 0: the symbols vanish until they are tinted kWhite again.
constexpr engine::Rgba kHidden{1, 1, 1, 0};

void burst(const engine::Ref<engine::ParticleSystem>& p) {
    if (engine::ParticleSystem* x = p.get()) x->play();
}

void burst_at(const engine::Ref<engine::ParticleSystem>& p, engine::Vec3 at) {
    if (engine::ParticleSystem* x = p.get()) {
        // Moved before it plays, so that the burst starts at the new place; the position is
        // relative to the effect's parent.
        x->object().transform().set_local_position(at);
        x->play();
    }
}

}  // namespace

void g12_event1::BeginScript() {
    GameEvent::BeginScript();
    if (auto s = engine::find("EV3D_SPEAR_ANI")) {
        EV3D_SPEAR_ANI = s->get<engine::Animation>();
        // Kept because the show moves the spear; SetEventStart puts it back here.
        EventStr.spear_org_pos = s->transform().local_position();
    }
    if (auto m = engine::find("MainFunc")) MAIN_FUNC_ANI = m->get<engine::Animation>();
    using games::shows::comp;
    ev_thuner_ptc = comp<engine::ParticleSystem>("ev_thunder_ptc");
    ev_miss_ptc = comp<engine::ParticleSystem>("ev_miss_ptc");
    ev_success_big_ptc = comp<engine::ParticleSystem>("ev_success_big_ptc");
    games::shows::bind_grid("EV_EFX_0{reel}/ev_success_ptc", ev_success_ptc);
    Reset();
}

// -1 means the reel has not been struck.
void g12_event1::Reset() { EventStr.reelsymbol_kind.fill(-1); }

int g12_event1::GetEvReelSymbolLKind(int reel) const {
    // A reel outside 0 to 4 gets the same -1 as an unstruck one.
    if (reel < 0 || reel >= kReels) return -1;
    return EventStr.reelsymbol_kind[size_t(reel)];
}

void g12_event1::SetEventStart() {
    // Clears act but leaves stat, which carries the marks of the reels still to be struck.
    for (auto& reel : G_DEF->CBOXF->wild_str)
        for (auto& cell : reel) cell.act = false;
    EventStr.next(EV_SEQ::READY);
    EventStr.reel_idx = 0;
    EventStr.sym_cnt = 0;
    spear_at(EventStr.spear_org_pos);
}

void g12_event1::EventSpearAniSet(const std::string& clip) {
    if (engine::Animation* a = EV3D_SPEAR_ANI.get()) {
        a->set_enabled(true);
        a->play(clip);
    }
}

// Row 0 stands for the whole reel, since the events mark complete reels.
bool g12_event1::marked(int reel) const { return G_DEF->CBOXF->wild_str[reel][0].stat; }

// Records the new face without redrawing anything; the callers tint the reel themselves. The
// symbol is the same for all reels of one event.
void g12_event1::strike(int reel) { EventStr.reelsymbol_kind[size_t(reel)] = G_DEF->CBOXF->cbox.evsymbol_kind1; }

// Covers all view slots of the reel. With backs the backgrounds turn white whatever colour the
// symbols get, so kHidden with backs leaves bare backgrounds.
void g12_event1::tint(int reel, engine::Rgba symbols, bool backs) {
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    for (int j = 0; j < G_DEF->view_symbolsu[size_t(reel)]; ++j) {
        sym.SetSymbolColor(reel, j, symbols);
        if (backs) sym.SymbolBackColorSet(reel, j, kWhite);
    }
}

void g12_event1::spear_at(engine::Vec3 at) {
    if (engine::Animation* a = EV3D_SPEAR_ANI.get()) {
        engine::Transform& t = a->object().transform();
        t.set_local_position(at);
        // Clears any tilt left on the spear by an earlier clip or move.
        t.set_local_euler({0, 0, 0});
    }
}

// Keeps y and z, and resets the rotation just when upright is set.
void g12_event1::spear_to_x(float x, bool upright) {
    if (engine::Animation* a = EV3D_SPEAR_ANI.get()) {
        engine::Transform& t = a->object().transform();
        engine::Vec3 p = t.local_position();
        p.x = x;
        t.set_local_position(p);
        if (upright) t.set_local_euler({0, 0, 0});
    }
}

void g12_event1::lay(const char* clip) const {
    if (engine::Animation* a = MAIN_FUNC_ANI.get()) a->play(clip);
}

void g12_event1::thunder(engine::Vec3 at) const { burst_at(ev_thuner_ptc, at); }

void g12_event1::thunder_off() const {
    if (engine::ParticleSystem* p = ev_thuner_ptc.get()) p->stop();
}


bool g12_event1::EventAction() {
    // Once ended, further calls keep returning true until SetEventStart rewinds the step.
    if (EventStr.seq == EV_SEQ::END) return true;
    // Counted before the routine runs, so the first call in a step sees dly 1.
    ++EventStr.dly;
    switch (G_DEF->CBOXF->cbox.event1kind) {
    case 1: return SpearRun();
    case 2: return BigSpear();
    case 3: return SpearFromRight();
    case 4: return WildReels();
    default:
        // No show for this kind: the preview goes on at once.
        EventStr.next(EV_SEQ::END);
        return true;
    }
}

// Kind 1: 120 frames on every reel from 0 to 4, a hit on the struck ones and
// a miss on the others; then the struck reels show their new faces.
bool g12_event1::SpearRun() {
    EVENTSTR& e = EventStr;
    const int reel = e.reel_idx;
    const float x = ReelX(reel);
    const bool hit = marked(reel);
    switch (e.seq) {
    case EV_SEQ::READY:
        play(G12SND::EV_DRAW_SND);
        // The mark is known beforehand, so the clip for a hit or a miss is chosen as the spear
        // sets out.
        EventSpearAniSet(hit ? "g12_ev1_spear_s" : "g12_ev1_spear_f");
        spear_to_x(x);
        EventStr.next(EV_SEQ::START);
        break;
    case EV_SEQ::START:
        if (e.dly == 20) {
            play(G12SND::EV_HIT_HOLD_SND);
            lay(hit ? "g12_ev_lay_hit_s" : "g12_ev_lay_hit_f");
            thunder({x, 0, 0});
        } else if (e.dly == 60) {
            thunder_off();
            stop(G12SND::EV_HIT_HOLD_SND);
            if (hit) {
                play(G12SND::EV_BOOM_SND);
                play(G12SND::EV_HIT_SUCCESS_SND);
                burst(ev_success_ptc[size_t(reel)]);
                shake({kBgCam, kMainCam}, 0.2f, 15);
            } else {
                play(G12SND::EV_HIT_MISS_SND);
                burst_at(ev_miss_ptc, {x, 0, 0});
            }
        } else if (e.dly == 70 && hit) {
            // The new face is recorded but kept invisible; ACT reveals all struck reels together.
            // On a miss this frame does nothing.
            strike(reel);
            tint(reel, kHidden, true);
        } else if (e.dly >= 120) {
            if (reel < kReels - 1) {
                // READY takes one call and START 120, so a reel lasts 121 calls.
                ++e.reel_idx;
                EventStr.next(EV_SEQ::READY);
            } else {
                EventStr.next(EV_SEQ::ACT);
            }
        }
        break;
    case EV_SEQ::ACT:
        if (e.dly == 30) {
            play(G12SND::EV_BOOM_SND);
            shake({kBgCam, kMainCam}, 0.2f, 15);
            for (int i = 0; i < kReels; ++i)
                if (marked(i)) burst(ev_success_ptc[size_t(i)]);
        } else if (e.dly >= 60) {
            // The marks are still set here, as this kind never clears them.
            for (int i = 0; i < kReels; ++i)
                if (marked(i)) tint(i, kWhite, false);
            EventStr.next(EV_SEQ::END);
        }
        break;
    default: EventStr.next(EV_SEQ::END); break;
    }
    // False even on the call that moves to END; EventAction reports the end on the following call.
    return false;
}

// Kind 2: the big spear comes to the middle, then falls on the centre reel;
// the centre reel and its neighbours are struck together.
bool g12_event1::BigSpear() {
    EVENTSTR& e = EventStr;
    switch (e.seq) {
    case EV_SEQ::READY:
        if (e.dly == 1) {
            play(G12SND::EV_DRAW_SND);
            EventSpearAniSet("g12_ev2_spear_big_come");
            spear_to_x(0, true);
        } else if (e.dly >= 120) {
            play(G12SND::EV_SPEAR_BIG_COME_SND);
            EventSpearAniSet("g12_ev2_spear_big");
            // The builder's centre reel, held within 0 to 4 because it sets the spear's place.
            e.reel_idx = std::clamp(G_DEF->CBOXF->cbox.evsymbol_kind2, 0, kReels - 1);
            spear_at({ReelX(e.reel_idx), 0, 0});
            EventStr.next(EV_SEQ::START);
        }
        break;
    case EV_SEQ::START:
        if (e.dly == 20) {
            play(G12SND::EV_HIT_HOLD_SND);
            lay("g12_ev_lay_hit_big");
            thunder({ReelX(e.reel_idx), -1, -1});
        } else if (e.dly == 90) {
            thunder_off();
            stop(G12SND::EV_HIT_HOLD_SND);
            play(G12SND::EV_BOOM_SND);
            play(G12SND::EV_HIT_SUCCESS_SND);
            burst(ev_success_big_ptc);
            shake({kBgCam, kMainCam}, 0.2f, 15);
        } else if (e.dly == 100) {
            // Goes by the marks rather than by the centre's neighbours, so a centre at the edge
            // needs no special case: centre 0 has reels 0 and 1 marked, and just those change.
            for (int i = 0; i < kReels; ++i)
                if (marked(i)) {
                    strike(i);
                    tint(i, kWhite, true);
                }
        } else if (e.dly >= 180) {
            // ACT has no case in this routine; the default branch turns it into END on the next
            // call.
            EventStr.next(EV_SEQ::ACT);
        }
        break;
    default: EventStr.next(EV_SEQ::END); break;
    }
    return false;
}

// Kind 3: the spear comes in, then strikes the struck reels one after the
// other from the right; each strike chooses the next reel at once.
bool g12_event1::SpearFromRight() {
    EVENTSTR& e = EventStr;
    switch (e.seq) {
    case EV_SEQ::READY:
        if (e.dly == 1) {
            play(G12SND::EV_DRAW_SND);
            // One past the rightmost reel, so that the search below begins at reel 4.
            e.reel_idx = kReels;
            EventSpearAniSet("g12_ev2_spear_big_come");
            spear_to_x(0, true);
        }
        if (e.dly >= 120) {
            // Searches leftward from the reel struck last. With reels 3 and 4 marked, index 5
            // finds 4, then 4 finds 3, then 3 finds nothing and the show ends.
            int reel = e.reel_idx - 1;
            while (reel >= 0 && !marked(reel)) --reel;
            if (reel < 0) {
                EventStr.next(EV_SEQ::END);
                break;
            }
            e.reel_idx = reel;
            play(G12SND::EV_DRAW_SND);
            EventSpearAniSet("g12_ev3_spear_front_come");
            spear_at({ReelX(reel), 0, 0});
            EventStr.next(EV_SEQ::START);
        }
        break;
    case EV_SEQ::START: {
        const int reel = e.reel_idx;
        if (e.dly == 20) {
            play(G12SND::EV_HIT_HOLD_SND);
            play(G12SND::EV_SPEAR_BIG_COME_SND);
            thunder({ReelX(reel), -0.75f, -1});
            shake({kBgCam, kMainCam}, 0.2f, 45);
            lay("g12_ev_lay_back");
        } else if (e.dly == 90) {
            stop(G12SND::EV_HIT_HOLD_SND);
            play(G12SND::EV_BOOM_SND);
            play(G12SND::EV_HIT_SUCCESS_SND);
            thunder_off();
            burst(ev_success_ptc[size_t(reel)]);
        } else if (e.dly == 110) {
            strike(reel);
            tint(reel, kWhite, true);
        } else if (e.dly >= 180) {
            // Nothing lies left of reel 0, so the search is skipped.
            if (reel == 0) {
                EventStr.next(EV_SEQ::END);
            } else {
                // Back to the choice of the next reel, which runs now.
                EventStr.next(EV_SEQ::READY);
                // Set after next(), which restarts the count. 120 passes the wait in READY and
                // skips its dly 1 branch, so the spear's entrance is not replayed.
                e.dly = 120;
                // Goes one level deep: READY at 120 moves on to START or END and returns.
                return SpearFromRight();
            }
        }
        break;
    }
    default: EventStr.next(EV_SEQ::END); break;
    }
    return false;
}

// Kind 4 and every free spin: the spear falls on the wild reels, drawn in a
// random order, 90 frames each.
bool g12_event1::WildReels() {
    EVENTSTR& e = EventStr;
    switch (e.seq) {
    case EV_SEQ::READY: {
        // Checked first because the draw below repeats until it meets a marked reel and would
        // never finish without one.
        bool any = false;
        for (int i = 0; i < kReels; ++i) any = any || marked(i);
        if (!any) {
            EventStr.next(EV_SEQ::END);
            break;
        }
        int reel = engine::Random::Range(0, kReels);
        while (!marked(reel)) reel = engine::Random::Range(0, kReels);
        // Taking the mark away keeps a reel from being drawn twice and lets the show end when none
        // is left. It changes the builder's own data, so row 0 no longer tells that this reel was
        // wild.
        G_DEF->CBOXF->wild_str[reel][0].stat = false;
        e.reel_idx = reel;
        EventSpearAniSet("g12_free_spear_big_down");
        spear_at({ReelX(reel), 0, 0});
        EventStr.next(EV_SEQ::START);
        break;
    }
    case EV_SEQ::START: {
        // Taken from reel_idx, as the reel's mark is already gone.
        const int reel = e.reel_idx;
        if (e.dly == 1) {
            play(G12SND::EV_HIT_HOLD_SND);
            play(G12SND::EV_SPEAR_BIG_COME_SND);
            thunder({ReelX(reel), 0, 0});
        } else if (e.dly == 10) {
            stop(G12SND::EV_HIT_HOLD_SND);
            play(G12SND::EV_BOOM_SND);
            play(G12SND::EV_HIT_SUCCESS_SND);
            shake({kBgCam, kMainCam}, 0.2f, 15);
            // The face is recorded and shown on the same frame as the impact, with no separate
            // reveal as in kind 1.
            strike(reel);
            tint(reel, kWhite, true);
        } else if (e.dly == 40) {
            thunder_off();
        } else if (e.dly >= 90) {
            thunder_off();
            // The next reel is drawn on the following call, so one reel takes 91 calls: one in
            // READY and 90 here.
            EventStr.next(EV_SEQ::READY);
        }
        break;
    }
    default: EventStr.next(EV_SEQ::END); break;
    }
    return false;
}
