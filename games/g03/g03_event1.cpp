/*
 * Plays the dinosaur shows as state machines that advance one frame per call. EventStartSet
 * rewinds to READY and dresses the marked cells, then EventAction has to be called until it
 * returns true. In EventStr, seq holds the main step, ani_seq the part within it, dly the frame
 * count and walk the bound on open-ended waits. The blows, symbol changes and particles are
 * helpers shared by the steps, and a missing scene object is skipped so that the show still
 * reaches its end.
 */
#include "games/g03/g03_event1.h"

#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/g03/g03_def.h"
#include "games/g03/g03_yego.h"
#include "session/pub_static.h"

namespace {

// The values index both kDinoNames and the dino array, so the names must stay in this order.
enum Dino { TRICERATOPS = 0, TYRANNOSAURUS = 1, STEGOSAURUS = 2 };
constexpr const char* kDinoNames[3] = {"triceraptor_anim_Prefab", "tyrannosaurus_anim_Prefab", "stegosaurus_obj"};
// A fixed step, not measured frame time: kFrame * 8 moves about 0.133 units per call, which is 8
// units per second at 60 calls a second.
constexpr float kFrame = 1.0f / 60.0f;

}  // namespace

void g03_event1::BeginScript() {
    GameEvent::BeginScript();
    if (engine::Ref<engine::GameObject> m = engine::find("MainFunc")) {
        MAIN_ANI = m->get<engine::Animation>();
        // Stays off until hit() or strike() enables it to play a blow on the main object.
        MAIN_ANI->set_enabled(false);
    }
    if (auto p = engine::find("ev_center_ptc")) ev_center_ptc = p->get<engine::ParticleSystem>();
    if (auto p = engine::find("ev_stego_attack_ptc")) ev_stego_attack_ptc = p->get<engine::ParticleSystem>();
    for (int k = 0; k < 3; ++k)
        if (auto d = engine::find(kDinoNames[k])) dino[size_t(k)] = d->get<engine::Animation>();
    // The starting places are read before any show has moved the animals; show_dino puts them back
    // there for the next entrance.
    if (engine::GameObject* o = obj(TRICERATOPS)) EventStr.dino1_org_pos = o->transform().local_position();
    if (engine::GameObject* o = obj(TYRANNOSAURUS)) EventStr.dino2_org_pos = o->transform().local_position();
    if (engine::GameObject* o = obj(STEGOSAURUS)) EventStr.dino3_org_pos = o->transform().local_position();
    EV_SYMBOL_PTC = engine::find("EVENT3D/EV_SYMBOL_PTC");
    using games::shows::bind_grid;
    bind_grid("EVENT1_SYMBOL/EV_REEL_{reel}/EV_SYMBOL{row}", EV_SYMBOL_ANI);
    bind_grid("EVENT1_SYMBOL/EV_REEL_{reel}/EV_SYMBOL{row}/ev_symbol_spt", ev_symbol_spt);
    bind_grid("EVENT1_SYMBOL/EV_REEL_{reel}/EV_SYMBOL{row}/ev_symbol_spt/back_spt", ev_back_spt);
    bind_grid("EVENT3D/EV_SYMBOL_PTC/EV_REEL_{reel}/ev_symbol{row}_ptc", ev_symbol_ptc);
    // Comes last because it hides the cells and animals through the references bound above.
    Reset();
}

void g03_event1::EventObjectStatusOff() {
    for (int i = 0; i < kReels; ++i)
        for (int j = 0; j < kRows; ++j) {
            if (engine::SpriteRenderer* s = ev_symbol_spt[i][j].get()) s->object().set_active(false);
            if (engine::Animation* a = EV_SYMBOL_ANI[i][j].get()) a->set_enabled(false);
        }
}

void g03_event1::Reset() {
    EventObjectStatusOff();
    EventStr.reel_sw = {};
    for (int k = 0; k < 3; ++k) hide_dino(k);
}

// Gives each marked cell the picture of evsymbol_kind1 but does not show it yet; EventSymbolAct
// does that at the first blow. The backs are set on all cells, to match base game or free spins.
void g03_event1::EventStartSet(int eventkind) {
    next(EV_SEQ::READY);
    EventStr.reel_sw = {};
    auto& b = *G_DEF->CBOXF;
    const engine::SpriteRef base = PB_DEF->SymbolSprite(b.cbox.evsymbol_kind1, 0);
    const char* back = pub_static::playstr.freespinsw ? "reel_free_bg" : "reel_bg";
    for (int i = 0; i < kReels; ++i)
        for (int j = 0; j < kRows; ++j) {
            if (engine::SpriteRenderer* s = ev_back_spt[i][j].get()) s->sprite = PB_DEF->GetSpriteAtlas(back);
            if (!b.wild_str[i][j].stat) continue;
            if (engine::SpriteRenderer* s = ev_symbol_spt[i][j].get()) s->sprite = base;
            b.wild_str[i][j].act = false;
        }
    // Picks the story of kind 1: 1 is the triceratops alone, 2 the triceratops followed by the
    // tyrannosaurus, 3 the tyrannosaurus alone. An evsymbol_kind2 of 5 gives story 1, while 6 or
    // more draws one of the others. Kind 2 leaves ev_kind as it was, since Event2Action does not
    // read it.
    if (eventkind == 1) EventStr.ev_kind = b.cbox.evsymbol_kind2 < 6 ? 1 : engine::Random::Range(2, 4);
}

bool g03_event1::EventAction() {
    // Every event kind but 2 runs as kind 1.
    return G_DEF->CBOXF->cbox.event1kind == 2 ? Event2Action() : Event1Action();
}

// ---------------------------------------------------------------- helpers

engine::GameObject* g03_event1::obj(int k) const {
    engine::Animation* a = dino[size_t(k)].get();
    return a ? &a->object() : nullptr;
}

void g03_event1::clip(int k, const char* name) {
    if (engine::Animation* a = dino[size_t(k)].get()) a->cross_fade(name, 0.25f);
}

bool g03_event1::playing(int k, const char* name) const {
    const engine::Animation* a = dino[size_t(k)].get();
    // A missing animal counts as not playing, so a step that waits for a clip to end does not wait
    // for it.
    return a && a->is_playing(name);
}

void g03_event1::forward(int k, float d) {
    if (engine::GameObject* o = obj(k)) o->transform().translate({0, 0, d});
}

void g03_event1::show_dino(int k, engine::Vec3 pos, float yaw, const char* name) {
    engine::GameObject* o = obj(k);
    if (!o) return;
    o->transform().set_local_position(pos);
    // Sets pitch and roll to 0 as well; callers that want the animal's present heading pass its
    // own yaw back in.
    o->transform().set_local_euler({0, yaw, 0});
    o->set_active(true);
    clip(k, name);
}

void g03_event1::hide_dino(int k) {
    if (engine::GameObject* o = obj(k)) o->set_active(false);
}

g03_yego* g03_event1::yego() const { return G_DEF->as<g03_yego>().get(); }


// Clears the part and the walk count along with the change of step, so each main step begins at
// its part 0 with a full walking bound. Changes of ani_seq within a step bypass this and must
// reset the counts by hand.
void g03_event1::next(int seq) {
    EventStr.next(seq);
    EventStr.ani_seq = 0;
    EventStr.walk = 0;
}

void g03_event1::step_shake(int cam, int frames) {
    play(G03SND::EV_DINO_STEP_SND);
    PB_DEF->PB_CAM->ShakeCameraSet(cam, true, 0.1f, frames);
}

// A walk towards a mark: true once `reached`, or once the walk has taken
// kCrossingBound frames (the mark is then taken as reached, so the reels are
// never held for ever); otherwise moves the object d along its forward axis.
bool g03_event1::walk_until(engine::GameObject& o, float d, bool reached, const char* what) {
    if (reached) return true;
    // The count runs on across calls and is not cleared here. A caller that uses walk again for
    // another wait has to zero it first, directly or through next().
    if (++EventStr.walk >= kCrossingBound) {
        engine::log_debug(std::string("g03 event: ") + what + " did not reach its mark in " +
                          std::to_string(kCrossingBound) + " frames; the show goes on");
        return true;
    }
    o.transform().translate({0, 0, d});
    return false;
}

// The blow on the whole window: sounds, centre particles, the chosen clip on the main object and a
// shake of cameras 1 and 2. The clip name matters to EventTyrannoSingleAct, which waits for the
// clip it passed here to finish.
void g03_event1::hit(const char* main_clip) {
    play(G03SND::EV_BIG_HIT_SND);
    play(G03SND::EV_MINI_HIT_SND);
    if (engine::ParticleSystem* p = ev_center_ptc.get()) p->play();
    if (engine::Animation* a = MAIN_ANI.get()) {
        a->set_enabled(true);
        a->play(main_clip);
    }
    PB_DEF->PB_CAM->ShakeCameraSet(1, true, 0.2f, 20);
    PB_DEF->PB_CAM->ShakeCameraSet(2, true, 0.2f, 20);
}

// The blow on a single reel. Only the x of the particle system changes, so its height and depth
// stay as the scene has them; x is a position given by the caller, not worked out from the reel
// number.
void g03_event1::strike(int reel, float x) {
    play(G03SND::EV_BIG_HIT_SND);
    play(G03SND::EV_MINI_HIT_SND);
    if (engine::ParticleSystem* p = ev_stego_attack_ptc.get()) {
        engine::Transform& t = p->object().transform();
        engine::Vec3 at = t.local_position();
        at.x = x;
        t.set_local_position(at);
        p->play();
    }
    PB_DEF->PB_CAM->ShakeCameraSet(1, true, 0.2f, 20);
    PB_DEF->PB_CAM->ShakeCameraSet(2, true, 0.2f, 20);
    if (engine::Animation* a = MAIN_ANI.get()) {
        a->set_enabled(true);
        a->play("g03_ev_main_hit_up");
    }
    // Records the reel as struck; EventStartSet and Reset clear the marks for the next show.
    EventStr.reel_sw[size_t(reel)] = true;
    tint_reel(reel, 1);
}

void g03_event1::tint_reel(int i, float g) {
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    // Follows the reel's own visible symbol count rather than kRows. The same g goes to red, green
    // and blue with alpha 1, so only the brightness changes.
    for (int j = 0; j < G_DEF->view_symbolsu[size_t(i)]; ++j) {
        sym.SetSymbolColor(i, j, {g, g, g, 1});
        sym.SymbolBackColorSet(i, j, {g, g, g, 1});
    }
}

// With seq 0 the marked cells appear in the picture EventStartSet gave them; with seq 1 they first
// change to evsymbol_kind2, which is the upgrade. Both replay the pop-up clip.
void g03_event1::EventSymbolAct(int seq) {
    const auto& b = *G_DEF->CBOXF;
    for (int i = 0; i < kReels; ++i)
        for (int j = 0; j < kRows; ++j) {
            if (!b.wild_str[i][j].stat) continue;
            engine::SpriteRenderer* s = ev_symbol_spt[i][j].get();
            if (s && seq == 1) s->sprite = PB_DEF->SymbolSprite(b.cbox.evsymbol_kind2, 0);
            if (s) s->object().set_active(true);
            if (engine::Animation* a = EV_SYMBOL_ANI[i][j].get()) {
                a->set_enabled(true);
                a->play("g03_ev_symbol_ani1");
            }
        }
}

void g03_event1::EventSymbolPtcSet() {
    const auto& b = *G_DEF->CBOXF;
    for (int i = 0; i < kReels; ++i)
        for (int j = 0; j < kRows; ++j)
            if (b.wild_str[i][j].stat) EventSymbolPtcPlay(i, j);
}

void g03_event1::EventSymbolPtcPlay(int i, int j) {
    // Indices outside the grid are ignored rather than read past the arrays.
    if (i < 0 || i >= kReels || j < 0 || j >= kRows) return;
    if (engine::ParticleSystem* p = ev_symbol_ptc[i][j].get()) p->play();
}

// ---------------------------------------------------------------- kind 1

bool g03_event1::Event1Action() {
    EVENTSTR& e = EventStr;
    const auto& c = G_DEF->CBOXF->cbox;
    g03_yego* y = yego();
    // Story 1 runs through every step with the triceratops. Story 2 swaps animals within ACT, and
    // story 3 brings in the tyrannosaurus in READY and passes straight through START.
    switch (e.seq) {
    case EV_SEQ::READY:
        ++e.dly;
        // The slide's target is set once, then advanced by the call at the end of this step. The
        // particle parent moves to the same point at once, so the bursts line up with the moved
        // reels.
        if (e.dly == 1) {
            if (y) y->MainReelUpDownSet(true, 2, 0.05f, 10);
            if (engine::GameObject* p = EV_SYMBOL_PTC.get()) p->transform().set_local_position({2, 0.05f, 10});
        }
        if (e.dly == 60) {
            if (e.ev_kind == 3) {
                play(G03SND::EV_TYRANNO_CRY_SND);
                show_dino(TYRANNOSAURUS, e.dino2_org_pos, 155, "run");
            } else {
                show_dino(TRICERATOPS, e.dino1_org_pos, obj(TRICERATOPS) ? obj(TRICERATOPS)->transform().local_euler().y : 0,
                          "run_fast");
                play(G03SND::EV_TRICERAPTOR_CRY_SND);
            }
            next(EV_SEQ::START);
        }
        if (y) y->MainReelUpDownAct();
        return false;
    case EV_SEQ::START: {
        // START holds only the triceratops' entrance, which story 3 does not have.
        if (e.ev_kind == 3) {
            next(EV_SEQ::ACT);
            return false;
        }
        engine::GameObject* t = obj(TRICERATOPS);
        // Without the triceratops there is nothing to walk or wait for, so the show goes to END,
        // which still slides the reels back.
        if (!t) {
            next(EV_SEQ::END);
            return false;
        }
        switch (e.ani_seq) {
        case 0:
            ++e.dly;
            if (e.dly % 20 == 0) step_shake(2, 10);
            // The animal comes on towards smaller z, 0.14 per frame, until z is 10 or less. Its
            // arrival is the first blow, which brings up the cells in their first picture.
            if (walk_until(*t, 0.14f, t->transform().local_position().z <= 10, "the triceratops")) {
                hit("g03_ev_main_hit");
                EventSymbolAct(0);
                e.ani_seq = 1;
                e.dly = 0;
                // The wait for the butting clip below counts in walk too, so it needs a fresh
                // count.
                e.walk = 0;
            }
            break;
        case 1:
            ++e.dly;
            if (e.dly == 40) {
                play(G03SND::EV_TRICERAPTOR_CRY_SND);
                clip(TRICERATOPS, "butting_heads");
                EventSymbolPtcSet();
                play(G03SND::EV_SYMBOL_UP_SND);
                e.ani_seq = 2;
                e.dly = 0;
            } else {
                // Backs away for frames 1 to 39, about 3.1 units in all, before butting on frame
                // 40.
                forward(TRICERATOPS, -0.08f);
            }
            break;
        case 2:
            // Holds while the clip plays, but for no more than kCrossingBound frames.
            if (playing(TRICERATOPS, "butting_heads") && ++e.walk < kCrossingBound) break;
            // Equal kinds mean there is no upgrade to show, so ACT is left out. The builder draws
            // evsymbol_kind1 from the low kinds, below 6, so this happens in story 1, and END then
            // sends off the right animal.
            if (c.evsymbol_kind1 == c.evsymbol_kind2) {
                clip(TRICERATOPS, "run_fast");
                next(EV_SEQ::END);
            } else if (e.ev_kind == 2) {
                clip(TRICERATOPS, "run_fast");
                next(EV_SEQ::ACT);
            } else {
                clip(TRICERATOPS, "walk");
                e.ani_seq = 3;
                e.dly = 0;
            }
            break;
        default:
            // Steps forward again for 29 frames of 0.04, about 1.2 units, to stand closer for the
            // attack.
            ++e.dly;
            if (e.dly == 30)
                next(EV_SEQ::ACT);
            else
                forward(TRICERATOPS, 0.04f);
            break;
        }
        return false;
    }
    case EV_SEQ::ACT: {
        bool over = false;
        if (e.ev_kind == 1) {
            ++e.dly;
            if (e.dly == 1) clip(TRICERATOPS, "attack_01");
            if (e.dly == 30) {
                hit("g03_ev_main_hit");
                EventSymbolAct(1);
            }
            if (e.dly == 60) {
                EventSymbolPtcSet();
                play(G03SND::EV_SYMBOL_UP_SND);
            }
            // The act ends with its clip, but never before the upgrade hit
            // and its particles have played.
            if (e.dly >= 60 && !playing(TRICERATOPS, "attack_01")) {
                clip(TRICERATOPS, "run_fast");
                over = true;
            }
        } else if (e.ev_kind == 2 && obj(TRICERATOPS) && obj(TRICERATOPS)->active_self()) {
            ++e.dly;
            // The triceratops runs out of view for 119 frames, about 15.9 units, before the other
            // animal enters.
            if (e.dly < 120) {
                forward(TRICERATOPS, kFrame * 8);
            } else {
                play(G03SND::EV_TYRANNO_CRY_SND);
                // Hiding it also makes the active_self() test above fail, so from the next call on
                // this step goes to EventTyrannoSingleAct. dly is zeroed below because that method
                // counts its walk from there.
                hide_dino(TRICERATOPS);
                show_dino(TYRANNOSAURUS, {-11.03f, 0, 15.69f}, 130, "walk");
                e.dly = 0;
            }
        } else {
            // The flag tells the slow walk of story 2 from the run of story 3.
            over = EventTyrannoSingleAct(e.ev_kind == 2);
        }
        if (over) next(EV_SEQ::END);
        return false;
    }
    default: {
        ++e.dly;
        // Sets the slide back and returns the particle parent to its resting place, once. This
        // relies on dly starting from 0 in this step.
        if (e.dly == 1) {
            if (y) y->MainReelUpDownSet(false, 0, 0, 0);
            if (engine::GameObject* p = EV_SYMBOL_PTC.get()) p->transform().set_local_position({0, 0.15f, 7.5f});
        }
        const bool story1 = e.ev_kind == 1;
        // Picks the animal still on stage: the triceratops in story 1, otherwise the
        // tyrannosaurus, which gets twice as long to leave.
        const int k = story1 ? TRICERATOPS : TYRANNOSAURUS;
        if (e.dly >= (story1 ? 60 : 120)) {
            hide_dino(k);
            e.dly = 0;
            // seq stays at END, so another show has to begin with EventStartSet.
            return true;
        }
        forward(k, kFrame * (story1 ? 10 : 7));
        if (y) y->MainReelUpDownAct();
        return false;
    }
    }
}

// The tyrannosaurus' part from entrance to exit run: walk in, roar, wait, attack, idle. Returns
// true on the single call that ends it and rewinds ani_seq to 0.
bool g03_event1::EventTyrannoSingleAct(bool walking) {
    EVENTSTR& e = EventStr;
    switch (e.ani_seq) {
    case 0:
        ++e.dly;
        if (walking) {
            if (e.dly == 240) {
                e.ani_seq = 1;
                e.dly = 0;
                break;
            }
            // Walking covers 239 frames of 0.05, about 12 units, with footsteps from frame 70 on,
            // the first multiple of 35 past 60.
            if (e.dly >= 60 && e.dly % 35 == 0) step_shake(2, 15);
            forward(TYRANNOSAURUS, 0.05f);
        } else {
            if (e.dly >= 200) {
                e.ani_seq = 1;
                e.dly = 0;
                break;
            }
            // Running covers 199 frames of 0.13, about 25.9 units, with a footstep every 30
            // frames.
            if (e.dly % 30 == 0) step_shake(2, 15);
            forward(TYRANNOSAURUS, 0.13f);
        }
        break;
    case 1:
        play(G03SND::EV_TYRANNO_CRY_SND);
        clip(TYRANNOSAURUS, "roar");
        e.ani_seq = 2;
        e.dly = 0;
        break;
    case 2:
        if (++e.dly == 60) {
            clip(TYRANNOSAURUS, "attack_01");
            e.ani_seq = 3;
            e.dly = 0;
        }
        break;
    case 3: {
        ++e.dly;
        if (e.dly == 30) {
            hit("g03_ev_main_hit_down");
            EventSymbolAct(1);
        }
        const engine::Animation* m = MAIN_ANI.get();
        // The particles wait for the blow's clip on the main object to end. The bound on dly ends
        // the wait if the clip goes on, and without that object they follow on frame 30 itself.
        if (e.dly >= 30 && !(m && m->is_playing("g03_ev_main_hit_down") && e.dly < kCrossingBound)) {
            EventSymbolPtcSet();
            play(G03SND::EV_SYMBOL_UP_SND);
            clip(TYRANNOSAURUS, "idle_01");
            e.ani_seq = 4;
            e.dly = 0;
        }
        break;
    }
    default:
        if (++e.dly == 60) {
            clip(TYRANNOSAURUS, "run");
            e.ani_seq = 0;
            e.dly = 0;
            return true;
        }
        break;
    }
    return false;
}

// ---------------------------------------------------------------- kind 2

bool g03_event1::Event2Action() {
    EVENTSTR& e = EventStr;
    // May be null; the show then keeps to its clocks and still strikes the reels.
    engine::GameObject* s = obj(STEGOSAURUS);
    // One walking frame: a step every 40 frames, 0.03 along its forward axis.
    auto walks = [&](bool reached, const char* what) {
        if (!s || reached) return true;
        ++e.dly;
        if (e.dly % 40 == 0) {
            play(G03SND::EV_DINO_STEP_SND);
            PB_DEF->PB_CAM->ShakeCameraSet(1, true, 0.1f, 10);
        }
        // The mark was tested above, so false is passed and only the bound can end the walk here.
        return walk_until(*s, 0.03f, false, what);
    };
    // With no animal, 100 lies beyond every mark below, so each walk counts as finished.
    const float x = s ? s->transform().local_position().x : 100.0f;
    // Walking to its mark only while it is still on the way (ani_seq 0).
    auto reached = [&](bool at_mark, const char* what) { return e.ani_seq == 0 && walks(at_mark, what); };
    // One strike: walk to the mark, the cry and the attack clip, the strike on
    // reel `reel` at frame `strike_at`, walking again and the next state at
    // frame `walk_at`.
    struct Strike {
        const char* clip;
        int strike_at, reel;
        float x;
        int walk_at, next_seq;
    };
    auto attack = [&](bool arrived, const Strike& k) {
        // Part 0 waits for arrival, part 1 starts the clip for one call, and part 2 counts frames.
        // strike_at must be smaller than walk_at, as with 40 and 60, because the step changes at
        // walk_at and a later strike would not come.
        if (e.ani_seq == 0) {
            if (arrived) {
                e.ani_seq = 1;
                e.dly = 0;
            }
        } else if (e.ani_seq == 1) {
            play(G03SND::EV_STAGO_CRY_SND);
            clip(STEGOSAURUS, k.clip);
            e.ani_seq = 2;
            e.dly = 0;
        } else {
            ++e.dly;
            if (e.dly == k.strike_at) strike(k.reel, k.x);
            if (e.dly == k.walk_at) {
                clip(STEGOSAURUS, "walk");
                next(k.next_seq);
            }
        }
    };
    switch (e.seq) {
    case EV_SEQ::READY:
        ++e.dly;
        if (e.dly == 30) play(G03SND::EV_STAGO_CRY_SND);
        if (e.dly == 60) {
            show_dino(STEGOSAURUS, e.dino3_org_pos, s ? s->transform().local_euler().y : 0, "walk");
            next(EV_SEQ::START);
        }
        return false;
    case EV_SEQ::START:
        // Reel 4 is struck once x reaches -1.8, with the burst at 2.01; the later strike on reel 0
        // mirrors this, at 1.8 with the burst at -2.01.
        attack(reached(x >= -1.8f, "the stegosaurus (reel 4)"), {"attack_01", 40, 4, 2.01f, 60, EV_SEQ::ACT});
        return false;
    case EV_SEQ::ACT:
        // Row 0 answers for the whole reel, because the builder's kind 2 marks all rows of reel 0
        // or none. If it is unmarked, the second strike is left out.
        if (!G_DEF->CBOXF->wild_str[0][0].stat) {
            next(EV_SEQ::END);
            return false;
        }
        attack(reached(x >= 1.8f, "the stegosaurus (reel 0)"), {"attack_02", 70, 0, -2.01f, 120, EV_SEQ::END});
        return false;
    default:
        if (walks(x >= 10.8f, "the stegosaurus (exit)")) {
            hide_dino(STEGOSAURUS);
            e.dly = 0;
            // No next() runs on the way out, so the counts are cleared by hand.
            e.walk = 0;
            return true;
        }
        return false;
    }
}
