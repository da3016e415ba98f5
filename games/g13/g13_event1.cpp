/*
 * Plays the three butterfly events and the free-spin select, each as numbered steps advanced by
 * one call a frame. EventStartSet puts EventStr at READY, then EventAction sends each call to the
 * function of the builder's event1kind until that returns true. The events learn from the
 * builder's wild_str which cells or reels to change; event 3 also uses its act and stat flags as a
 * work list and clears them as it goes. The select keeps its own record, FreeEvStr:
 * FreeSelectEventSet draws the result and FreeSelectEvent plays it. Waits on a clip or an eased
 * flight end at kWaitBound.
 */
#include "games/g13/g13_event1.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "framework/pub_bonus_efx.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/g13/g13_cbox.h"
#include "games/g13/g13_def.h"
#include "session/enums.h"
#include "session/pub_static.h"

namespace {

using games::shows::clip;
using games::shows::show;

constexpr engine::Rgba kDim{0.2f, 0.2f, 0.2f, 1};
constexpr engine::Rgba kLit{1, 1, 1, 1};
constexpr engine::Rgba kHidden{1, 1, 1, 0};
constexpr engine::Vec3 kSelectStart{0, -4, 0};
constexpr engine::Vec3 kSelectShow{0, 0, -1};
constexpr engine::Vec3 kSelectAway{0, 5, 0};
constexpr engine::Vec3 kBankPaid{0, -2.7f, 0};
// The select's count on which a paid bank gives way to the fade.
constexpr int kPaidHold = 60;
// The butterfly of event 2 heads here after its landing; it is switched off at z -9.9, because a
// 5% step never quite reaches -10.
constexpr engine::Vec3 kViewer{0, 1.5f, -10};
constexpr float kNear = 0.1f;
constexpr float kRestSpeed = 20.0f;

void play_at(const engine::Ref<engine::ParticleSystem>& p, engine::Vec3 at) {
    if (engine::ParticleSystem* x = p.get()) {
        x->object().transform().set_local_position(at);
        x->play();
    }
}

void switch_off(const engine::Ref<engine::Animation>& a) {
    if (engine::Animation* x = a.get()) x->set_enabled(false);
}

// A missing animation reads as off, so a wait on it ends at once.
bool switched_on(const engine::Ref<engine::Animation>& a) { return a && a->enabled(); }

// Reels are 1.05 apart around the centre: reel 0 lands at x -2.1, reel 2 at 0 and reel 4 at 2.1.
engine::Vec3 copy_landing(int r) { return {-2.1f + 1.05f * float(r), -0.2f, 0}; }

}  // namespace

// ---------------------------------------------------------------- set-up ---

void g13_event1::BeginScript() {
    GameEvent::BeginScript();
    using games::shows::bind_grid;
    using games::shows::comp;
    FREE_SELECT_ANI = comp<engine::Animation>("FREE_SELECT");
    free_butterfly_obj = engine::find("FREE_SELECT/BUTTERFLY_OBJ");
    show(free_butterfly_obj, false);
    free_select_txt = comp<engine::Text>("FREE_SELECT/free_select_Text");
    show(free_select_txt, false);
    EVENT1_SYMBOLS_ANI = comp<engine::Animation>("EVENT1_SYMBOL");
    bind_grid("BUTTERFLY{reel}_OBJ", ev_butterfly_obj);
    ev_center_ptc = comp<engine::ParticleSystem>("ev_center_ptc");
    bind_grid("EVENT1_SYMBOL/EV_REEL_{reel}/EV_SYMBOL{row}", EV_SYMBOL_ANI);
    bind_grid("EVENT1_SYMBOL/EV_REEL_{reel}/EV_SYMBOL{row}/ev_symbol_spt", ev_symbol_spt);
    bind_grid("EV_EFX_0{reel}/ev_big_efx_ptc", ev_symbol_big_ptc);
    bind_grid("EV_EFX_0{reel}/ev_symbol{row}_ptc", ev_symbol_ptc);
    for (auto& reel : ev_symbol_spt)
        for (auto& s : reel)
            if (engine::SpriteRenderer* r = s.get()) r->sprite = PB_DEF->SymbolSprite(games::R_0W, 0);
    Reset();
}

void g13_event1::Reset() {
    // The butterflies rest over the window through the free spins.
    if (pub_static::playstr.freespinsw) return;
    for (int i = 0; i < kReels; ++i)
        for (int j = 0; j < kRows; ++j) {
            show(ev_symbol_spt[i][j], false);
            switch_off(EV_SYMBOL_ANI[i][j]);
        }
    switch_off(EVENT1_SYMBOLS_ANI);
    show(ev_butterfly_obj, false);
    if (engine::GameObject* b = ev_butterfly_obj[2].get())
        if (engine::Ref<engine::Animation> a = b->get<engine::Animation>()) a->set_enabled(false);
    EventStr.ev3_pos = {};
}

g13_cbox& g13_event1::builder() const { return *sibling<g13_cbox>(); }

void g13_event1::hit(int a, int b) {
    play(a);
    play(b);
    PB_DEF->PB_CAM->ShakeCameraSet(2, true, 0.4f, 15);
    PB_DEF->PB_CAM->ShakeCameraSet(1, true, 0.4f, 15);
}

// Moves the object by 5 * dt of the distance that is left, so it slows as it nears `to`. At a dt
// of 1/60 a step covers about 8%, and 5 units shrink to kNear in about 45 calls. The clamp keeps a
// frame longer than 0.2 seconds from overshooting. `frames` is the caller's count for this flight
// and must start near 0; an arrival can leave the object up to 0.1 short.
bool g13_event1::ease(engine::GameObject& o, engine::Vec3 to, int& frames, const char* what) {
    engine::Transform& t = o.transform();
    if (engine::distance(t.local_position(), to) <= kNear) return true;
    const float k = std::clamp(5.0f * games::shows::dt(), 0.0f, 1.0f);
    t.set_local_position(engine::lerp(t.local_position(), to, k));
    if (++frames < games::shows::kWaitBound) return false;
    engine::log_debug(std::string("g13 ") + what + ": the flight did not arrive within its bound; placed");
    t.set_local_position(to);
    return true;
}

// The top cell stands for the whole reel, because events 2 and 3 mark reels from top to bottom.
// Event 1 marks single cells, so it reads stat cell by cell.
bool g13_event1::row0_taken(int i) const { return builder().wild_str[i][0].stat; }

void g13_event1::EventObjectStatusOff() {
    for (auto& reel : ev_symbol_spt) show(reel, false);
}

void g13_event1::EventStartSet() { EventStr.next(EV_SEQ::READY); }

bool g13_event1::EventAction() {
    if (!G_DEF || !G_DEF->CBOXF) return true;
    switch (builder().cbox.event1kind) {
    case g13_cbox::EVENT_KIND::WILD_CELLS: return Event1Func();
    case g13_cbox::EVENT_KIND::REEL_COPY: return Event2Func();
    case g13_cbox::EVENT_KIND::BONUS_REELS: return Event3Func();
    default: return false;
    }
}

// ---------------------------------------------------------------- event 1 --

void g13_event1::show_all_wild_sprites() {
    // Earlier clips and event 2 may have left a sprite moved, turned or with a copied face, so
    // position, rotation and sprite are all set before it is shown.
    for (auto& reel : ev_symbol_spt)
        for (auto& s : reel)
            if (engine::SpriteRenderer* r = s.get()) {
                engine::Transform& t = r->object().transform();
                t.set_local_position({0, 0, 0});
                t.set_local_rotation(engine::Quat{});
                r->sprite = PB_DEF->SymbolSprite(games::R_0W, 0);
                r->object().set_active(true);
            }
}

// Covers the whole window with wilds, throws out the ones whose cells are not marked, then runs
// the clip that brings the rest down. The steps last 270, 61 and 60 frames. The sprites on the
// marked cells stay shown at the end until EventObjectStatusOff, Reset or EVChangeEventSymbol
// hides them.
bool g13_event1::Event1Func() {
    EVENTSTR& e = EventStr;
    const auto& cells = builder().wild_str;
    // f is the count before this frame's increase, so 0 is the first frame of a step.
    const int f = e.dly++;
    switch (e.seq) {
    case EV_SEQ::READY:
        if (f == 0) {
            play(G13SND::EV_OBJECT_OUT_SND);
            if (engine::GameObject* b = ev_butterfly_obj[0].get()) {
                b->set_active(true);
                b->transform().set_local_position({-2, 0.62f, -0.5f});
            }
            if (engine::GameObject* b = ev_butterfly_obj[1].get()) {
                b->set_active(true);
                b->transform().set_local_position({2, 0.62f, -0.5f});
            }
            clip(EVENT1_SYMBOLS_ANI, "g13_ev_symbols_come");
            show_all_wild_sprites();
        } else if (f == 180) {
            hit(G13SND::EV_WILD_STOP_SND, G13SND::EV_HIT_SND);
            for (int i = 0; i < kReels; ++i)
                for (int j = 0; j < kRows; ++j) {
                    if (cells[i][j].stat)
                        games::shows::play(ev_symbol_ptc[i][j]);
                    else
                        clip(EV_SYMBOL_ANI[i][j], "g13_ev_symbol_out");
                }
        } else if (f >= 269) {
            e.next(EV_SEQ::START);
        }
        return false;
    case EV_SEQ::START:
        if (f == 0) {
            play(G13SND::EV_MOVE_DOWN_SND);
            clip(EVENT1_SYMBOLS_ANI, "g13_ev_symbols_down");
        } else if (f >= 60) {
            hit(G13SND::EV_HIT_SND, G13SND::EV_SYMBOL_STOP_SND);
            for (int i = 0; i < kReels; ++i)
                for (int j = 0; j < kRows; ++j)
                    if (cells[i][j].stat) games::shows::play(ev_symbol_ptc[i][j]);
            e.next(EV_SEQ::ACT);
        }
        return false;
    case EV_SEQ::ACT: {
        // Added once a frame for 60 frames, 3 units along each axis: butterfly 0 goes from x -2 to
        // 1 and butterfly 1 from 2 to -1, both rising from y 0.62 to 3.62. The move is per frame,
        // not per second.
        const engine::Vec3 steps[2] = {{0.05f, 0.05f, -0.05f}, {-0.05f, 0.05f, -0.05f}};
        for (int k = 0; k < 2; ++k)
            if (engine::GameObject* b = ev_butterfly_obj[size_t(k)].get())
                b->transform().set_local_position(b->transform().local_position() + steps[k]);
        if (f < 59) return false;
        show(ev_butterfly_obj[0], false);
        show(ev_butterfly_obj[1], false);
        e.next(EV_SEQ::END);
        return true;
    }
    default: return true;
    }
}

// ---------------------------------------------------------------- event 2 --

bool g13_event1::Event2Func() {
    // Copies reel r onto its neighbours: READY lands the butterfly on reel r, START sends the
    // copied faces out to the sides and swaps them into the slots, ACT holds for 20 frames. e.cnt,
    // not e.dly, times READY, as it must stand still while the clip runs.
    EVENTSTR& e = EventStr;
    g13_cbox& b = builder();
    const int r = std::clamp(b.cbox.evsymbol_kind1, 0, kReels - 1);
    const bool free = pub_static::playstr.freespinsw;
    engine::GameObject* fly = ev_butterfly_obj[2].get();
    engine::Ref<engine::Animation> fly_ani = fly ? fly->get<engine::Animation>() : engine::Ref<engine::Animation>{};
    switch (e.seq) {
    case EV_SEQ::READY: {
        if (e.dly++ == 0) {
            if (!free) {
                stop(G13SND::REEL_ROLL_SND);
                play(G13SND::EV_BGM);
            }
            play(G13SND::EV_OBJECT_OUT_SND);
            e.reel = r;
            e.target_pos = copy_landing(r);
            show(ev_butterfly_obj[2], true);
            clip(fly_ani, "g13_butterfly_move1");
            e.cnt = 1;
            e.wait = 0;
            return false;
        }
        // The butterfly's clip switches itself off as it ends.
        if (switched_on(fly_ani)) {
            // Counts only the frames spent on the clip; cnt stays at 1 until it ends or the bound
            // is reached.
            if (++e.wait < games::shows::kWaitBound) return false;
            engine::log_debug("g13 reel copy: the butterfly's clip did not end within its bound; going on");
            fly_ani->set_enabled(false);
        }
        ++e.cnt;
        if (fly && fly->active_self()) {
            engine::Transform& t = fly->transform();
            if (t.local_position().z <= -9.9f)
                fly->set_active(false);
            else
                t.set_local_position(engine::lerp(t.local_position(), e.target_pos, 0.05f));
        }
        if (e.cnt == 60) {
            play_at(ev_center_ptc, copy_landing(r));
            e.target_pos = kViewer;
            TintSlots(kLit, r);
            hit(G13SND::EV_WILD_STOP_SND, G13SND::EV_HIT_SND);
            games::shows::play(ev_symbol_big_ptc[size_t(r)]);
            play(P_SND::BONUS_SPIN1_SND);
            PB_DEF->PB_BNS_EFXF->Free2SymbolEffectSet(true, r, 0);
        } else if (e.cnt == 240) {
            PB_DEF->PB_BNS_EFXF->Free2SymbolEffectSet(false, r, 0);
            play(G13SND::EV_WILD_STOP_SND);
            play(G13SND::EV_HIT_SND);
            stop(P_SND::BONUS_SPIN1_SND);
            for (int i = 0; i < kReels; ++i) {
                // The copied reel and its neighbours lose their remaining stop delay. The
                // neighbours' slots turn transparent, since the flying sprites will stand in their
                // place; reel r stays visible as the source.
                if (!row0_taken(i)) continue;
                G_DEF->MAINFUNC->reelstr[size_t(i)].stopdly = 0;
                if (i != r) TintSlots(kHidden, i);
            }
            games::shows::play(ev_symbol_big_ptc[size_t(r)]);
        } else if (e.cnt >= 300) {
            e.next(EV_SEQ::START);
        }
        return false;
    }
    case EV_SEQ::START: {
        const int f = e.dly++;
        if (f == 0) {
            play(G13SND::EV_MOVE_DOWN_SND);
            games::shows::play(ev_symbol_big_ptc[size_t(r)]);
            for (int i = 0; i < kReels; ++i) {
                if (i == r) continue;
                for (int j = 0; j < kRows; ++j) {
                    if (!b.wild_str[i][j].stat) continue;
                    if (engine::SpriteRenderer* s = ev_symbol_spt[i][j].get()) {
                        engine::Transform& t = s->object().transform();
                        t.set_local_position({0, 0, 0});
                        t.set_local_rotation(engine::Quat{});
                        e.temp_sym = PB_DEF->symbol_name[size_t(std::clamp(b.wild_str[i][j].reelkind, 0, games::R_0B))];
                        s->sprite = PB_DEF->SymbolSprite(b.wild_str[i][j].reelkind, 0);
                        s->object().set_active(true);
                    }
                    // Sprites fly away from reel r: with r at 2, reel 3 uses the right clip and
                    // reel 1 the left one. With r at 0 only reel 1 receives a copy.
                    clip(EV_SYMBOL_ANI[i][j], i > r ? "g13_ev_symbol_c_to_right" : "g13_ev_symbol_c_to_left");
                }
            }
        } else if (f == 30) {
            hit(G13SND::EV_SYMBOL_STOP_SND, G13SND::EV_HIT_SND);
            for (int i = 0; i < kReels; ++i) {
                if (i == r || !row0_taken(i)) continue;
                games::shows::play(ev_symbol_big_ptc[size_t(i)]);
                TintSlots(kLit, i);
                EVChangeEventSymbol(i);
            }
        } else if (f >= 59) {
            for (int i = 0; i < kReels; ++i)
                if (row0_taken(i)) EVChangeEventSymbol(i);
            e.next(EV_SEQ::ACT);
        }
        return false;
    }
    case EV_SEQ::ACT:
        if (e.dly++ < 19) return false;
        if (!free) {
            play(G13SND::REEL_ROLL_SND);
            stop(G13SND::EV_BGM);
        }
        e.next(EV_SEQ::END);
        return true;
    default: return true;
    }
}

// Writes the builder's faces for reel i into the slots now in the window. GetSymbolDimLoc turns a
// slot into a window row; a slot outside rows 0 to kRows - 1 keeps its face. The covering sprites
// are hidden last, after the slots have taken their faces.
void g13_event1::EVChangeEventSymbol(int i) {
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    const int slots = G_DEF->view_symbolsu[size_t(i)];
    for (int j = 0; j < slots; ++j) {
        const int c = sym.GetSymbolDimLoc(i, j, slots);
        EventStr.sym_loc = c;
        if (c < 0 || c >= kRows) continue;
        const int kind = builder().GetSymbolAttrKind(i, c, 0);
        sym.SymbolKindSet(i, j, kind, 0);
        sym.SetSymbolSubObject(i, j, 0, kind == games::R_0W ? 1 : 0, kind == games::R_0B);
    }
    show(ev_symbol_spt[size_t(i)], false);
}

// ---------------------------------------------------------------- event 3 --

bool g13_event1::Event3Func() {
    // Turns the reels with a bonus symbol wild one after another. START takes one act cell, ACT
    // flies a butterfly there and clears the reel's stat, and the two repeat until no reel is
    // left. With bonus symbols on reels 1 and 3 the order is START 1, ACT 1, START 3, ACT 3, END.
    // The flags are used up, so the builder has to mark them anew for another show.
    EVENTSTR& e = EventStr;
    g13_cbox& b = builder();
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    const int f = e.dly++;
    switch (e.seq) {
    case EV_SEQ::READY:
        if (f == 0) {
            TintSlots(kDim);
            for (int i = 0; i < kReels; ++i) {
                const int slots = G_DEF->view_symbolsu[size_t(i)];
                for (int j = 0; j < slots; ++j) {
                    const int c = sym.GetSymbolDimLoc(i, j, slots);
                    if (c < 0 || c >= kRows || !b.wild_str[i][c].act) continue;
                    sym.SetSymbolColor(i, j, kLit);
                    sym.SymbolBackColorSet(i, j, kLit);
                }
            }
        } else if (f >= 29) {
            e.next(EV_SEQ::START);
        }
        return false;
    case EV_SEQ::START: {
        play(G13SND::EV_OBJECT_OUT_SND);
        bool found = false;
        for (int i = 0; i < kReels && !found; ++i)
            for (int j = 0; j < kRows && !found; ++j)
                if (b.wild_str[i][j].act) {
                    // Cleared at once so that the next START finds the following cell; the search
                    // goes reel by reel from the left.
                    b.wild_str[i][j].act = false;
                    e.idx = i;
                    e.idx_j = j;
                    found = true;
                }
        e.target_pos = CellCentre(e.idx, e.idx_j);
        e.next(found ? EV_SEQ::ACT : EV_SEQ::END);
        // Set after next(); ACT reads a negative cnt as still flying and a count from 0 as holding
        // on the reel.
        e.cnt = -1;  // flying
        e.wait = 0;
        return false;
    }
    case EV_SEQ::ACT: {
        if (e.cnt < 0) {
            if (engine::GameObject* fly = ev_butterfly_obj[size_t(e.idx)].get()) {
                if (!ease(*fly, e.target_pos, e.wait, "bonus reel")) {
                    fly->transform().set_local_rotation(engine::Quat::euler(0, 90, 0));
                    return false;
                }
                fly->transform().set_local_position(e.target_pos);
            }
            e.cnt = 0;
            e.reel = -1;
            for (int i = 0; i < kReels && e.reel < 0; ++i)
                if (row0_taken(i)) e.reel = i;
            if (e.reel < 0) return false;
            const int i = e.reel;
            games::shows::play(ev_symbol_big_ptc[size_t(i)]);
            hit(G13SND::EV_SYMBOL_STOP_SND, G13SND::EV_HIT_SND);
            TintSlots(kLit, i);
            const int slots = G_DEF->view_symbolsu[size_t(i)];
            for (int j = 0; j < slots; ++j) {
                const int c = sym.GetSymbolDimLoc(i, j, slots);
                if (c < 0 || c >= kRows) continue;
                // The wild reel as the tall wild's frames 1 to 4, top to bottom.
                sym.SetSymbolAnimation(i, j, ANI_KIND::SYM_EV_ACT);
                sym.SymbolKindSet(i, j, b.GetSymbolAttrKind(i, c, 0), c + 1);
            }
            return false;
        }
        if (++e.cnt < 29) return false;
        Event3ButterflyGen(e.idx);
        // Must come before the search below, which would otherwise find this reel again and go
        // back to START for it.
        if (e.reel >= 0)
            for (int j = 0; j < kRows; ++j) b.wild_str[e.reel][j].stat = false;
        bool more = false;
        for (int i = 0; i < kReels; ++i) more = more || row0_taken(i);
        e.next(more ? EV_SEQ::START : EV_SEQ::END);
        return false;
    }
    // The butterflies fly back to their resting places at 20 units a second while the window
    // lights up at frame 29; the step ends at 59 whether or not they have arrived.
    case EV_SEQ::END:
        if (f == 29) TintSlots(kLit);
        for (int k = 0; k < kReels; ++k)
            if (engine::GameObject* fly = ev_butterfly_obj[size_t(k)].get())
                games::shows::walk(*fly, e.ev3_pos[size_t(k)], kRestSpeed);
        if (f < 59) return false;
        e.dly = 0;
        return true;
    default: return true;
    }
}

// Puts the butterflies at rest over the window, or hides them. The resting places also go into
// ev3_pos, the goal of event 3's last step; hiding leaves ev3_pos as it is.
void g13_event1::Event3ButterflySet(bool sw) {
    for (int k = 0; k < kReels; ++k) {
        engine::GameObject* b = ev_butterfly_obj[size_t(k)].get();
        if (sw) EventStr.ev3_pos[size_t(k)] = kRestingPlaces[size_t(k)];
        if (!b) continue;
        b->set_active(sw);
        if (sw) b->transform().set_local_position(kRestingPlaces[size_t(k)]);
    }
}

void g13_event1::Event3ButterflyGen(int i) {
    if (i >= 0 && i < kReels) show(ev_butterfly_obj[size_t(i)], true);
}

// ---------------------------------------------------------------- select ---

int g13_event1::SelectType(int bank) {
    // Returns 0 for an empty bank, 1 to pay it and 2 for more spins. The tables hold the odds, six
    // equal draws each: 2 comes up in 2 of 6 from 200, 3 of 6 from 1000 and 4 of 6 from 5000. A
    // bank under 200 is paid, one of 10000 or more goes on. For example, 999 still draws from
    // from_200, while 1000 draws from from_1000.
    static constexpr int from_200[6] = {1, 2, 1, 2, 1, 1};
    static constexpr int from_1000[6] = {1, 2, 2, 2, 1, 1};
    static constexpr int from_5000[6] = {2, 1, 2, 1, 2, 2};
    if (bank <= 0) return 0;
    if (bank < 200) return 1;
    if (bank < 1000) return from_200[engine::Random::Range(0, 6)];
    if (bank < 5000) return from_1000[engine::Random::Range(0, 6)];
    if (bank < 10000) return from_5000[engine::Random::Range(0, 6)];
    return 2;
}

void g13_event1::FreeSelectEventSet() {
    // Cleared first, as this also resets the step, the count and paid; the type drawn here is
    // fixed before the show begins.
    FreeEvStr = FREEEVSTR{};
    if (engine::GameObject* b = free_butterfly_obj.get()) b->transform().set_local_position(kSelectStart);
    FreeEvStr.type = SelectType(pub_static::freestr.jumsu);
}

// Step 0 brings the butterfly in, step 1 shows the result and sends it off, step 2 waits for the
// clip and pays the bank of type 1, step 3 closes the select.
void g13_event1::FreeSelectEvent() {
    FREEEVSTR& s = FreeEvStr;
    auto& fs = pub_static::freestr;
    auto& ps = pub_static::playstr;
    engine::GameObject* fly = free_butterfly_obj.get();
    const int f = s.dly++;
    const auto next = [&s](int step) {
        s.seq = step;
        s.dly = 0;
    };
    switch (s.seq) {
    case 0:
        if (f == 0) {
            show(free_butterfly_obj, true);
            s.target_pos = kSelectShow;
        }
        if (f == 59) play(G13SND::EV_OBJECT_OUT_SND);
        if (f >= 59) {
            // Derived from f, which rises each frame, so ease's bound holds although this copy is
            // lost.
            int frames = f - 59;
            if (!fly || ease(*fly, s.target_pos, frames, "select")) {
                s.target_pos = kSelectAway;
                next(1);
            }
        }
        break;
    case 1:
        if (f == 59) {
            play_at(ev_center_ptc, {0, 0, 0});
            if (s.type == 2) {
                play(G13SND::EV_WILD_STOP_SND);
                play(G13SND::EV_HIT_SND);
                // Type 2 has no clip, so the animation is off and step 2 passes straight on to 3.
                switch_off(FREE_SELECT_ANI);
                SelectMoreSpins();
            } else {
                play(G13SND::YEGO_SUCCESS_SND);
                play(s.type == 1 ? G13SND::EV_HIT_SND : G13SND::YEGO_FAIL_SND);
                if (engine::Text* t = free_select_txt.get()) {
                    // The product is formed in 64 bits: a bank of 300 at gamelevel 10 reads 3000.
                    t->set_text(s.type == 1 ? std::to_string(int64_t{fs.jumsu} * ps.gamelevel) : "FINISH");
                    t->object().set_active(true);
                }
                clip(FREE_SELECT_ANI, s.type == 1 ? "g13_free_select_ani1" : "g13_free_select_ani0");
            }
        }
        if (f >= 59) {
            int frames = f - 59;
            if (!fly || ease(*fly, s.target_pos, frames, "select")) {
                show(free_butterfly_obj, false);
                next(2);
            }
        }
        break;
    case 2:
        // The clips switch themselves off as they end.
        if (switched_on(FREE_SELECT_ANI) && f < games::shows::kWaitBound) {
            if (s.type == 1 && f == 39) play(G13SND::EV_MOVE_DOWN_SND);
            break;
        }
        if (switched_on(FREE_SELECT_ANI)) {
            engine::log_debug("g13 select: its clip did not end within its bound; going on");
            switch_off(FREE_SELECT_ANI);
        }
        if (s.type != 1) {
            next(3);
        } else if (!s.paid) {
            // The bank is paid once, as the clip ends; the count starts
            // again from 1, and the payment stands alone until it reaches 60.
            s.paid = true;
            play(G13SND::EV_SYMBOL_STOP_SND);
            play(G13SND::YEGO_SUCCESS_SND);
            play_at(ev_center_ptc, kBankPaid);
            show(free_select_txt, false);
            SelectPayBank();
            // The hold is tested on dly, which has been raised by then, so next(3) comes 59 frames
            // after the payment.
            s.dly = 1;
        } else if (s.dly >= kPaidHold) {
            next(3);
        }
        break;
    case 3:
        // More spins keep the butterflies over the window; the other results put them away.
        if (s.type != 2) Event3ButterflySet(false);
        SelectEnd(s.type == 2);
        break;
    default: break;
    }
}
