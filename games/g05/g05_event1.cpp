/*
 * Animates one lamp's turn over the reels. A turn needs SetEventStart once, then ComeSymbolAct per
 * frame until it returns true, then EventAction per frame until it does. Progress is kept in the
 * builder's own wild_str cells: stat marks a cell still to be served, act one whose copy is under
 * way, and landing clears act. The centre symbols' places double as the starting points of the
 * flights.
 */
#include "games/g05/g05_event1.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "engine/random.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/g05/g05_def.h"
#include "session/pub_static.h"

namespace {

// Where every centre symbol starts a turn.
constexpr engine::Vec3 kCentreStart{0, 4.2f, 12};
// A rising centre symbol is put on its place within this distance.
constexpr float kRiseSnap = 0.01f;

void show_sprite(engine::SpriteRenderer* s, bool on) {
    if (s) s->object().set_active(on);
}

}  // namespace

void g05_event1::BeginScript() {
    GameEvent::BeginScript();
    using games::shows::bind_grid;
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}", overlay, &Overlay::ani);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}/ev_symbol_spt", overlay, &Overlay::symbol);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}/ev_back_spt", overlay, &Overlay::back);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}/ev_box_spt", overlay, &Overlay::box);
    bind_grid("EV_REEL_{reel}/ev_symbol{row}_ptc", overlay, &Overlay::boom);
    // Flights end at these positions, so they are read here, before a turn moves an overlay away
    // from its cell.
    for (std::size_t i = 0; i < kReels; ++i)
        for (std::size_t j = 0; j < kRows; ++j) games::shows::local_position(overlay[i][j].ani, EventStr.ev_org_pos[i][j]);
    // Scene names count from 1 and the arrays from 0, so EV_C_SYMBOL3 and ev1_pos03 belong to
    // index 2, the one the base game uses.
    for (int k = 0; k < kCentre; ++k) {
        const std::string n = std::to_string(k + 1);
        centre[size_t(k)] = engine::find("EV_C_SYMBOL" + n);
        if (engine::GameObject* c = centre[size_t(k)].get()) {
            if (auto s = c->find("center_symbol_spt")) centre_spt[size_t(k)] = s->get<engine::SpriteRenderer>();
            if (auto p = c->find("center_efx_ptc")) centre_ptc[size_t(k)] = p->get<engine::ParticleSystem>();
        }
        if (engine::Ref<engine::GameObject> p = engine::find("ev1_pos0" + n)) place[size_t(k)] = p->transform().local_position();
    }
    Reset();
}

// Returns a reference into the builder's table, so a write through it changes the builder's state
// and not a copy.
WILD_STR& g05_event1::cell(int i, int j) const { return G_DEF->CBOXF->wild_str[i][j]; }

void g05_event1::show_overlay(int i, int j, bool on) {
    const Overlay& o = overlay[size_t(i)][size_t(j)];
    show_sprite(o.symbol.get(), on);
    show_sprite(o.back.get(), on);
    show_sprite(o.box.get(), on);
}

void g05_event1::set_overlay_sprite(int i, int j, int kind) {
    if (engine::SpriteRenderer* s = overlay[size_t(i)][size_t(j)].symbol.get()) s->sprite = PB_DEF->SymbolSprite(kind, 0);
}

void g05_event1::Reset() {
    EventObjectStatusOff();
    for (auto& s : centre_spt) show_sprite(s.get(), false);
}

// Hides the overlays but leaves the centre symbols alone; Reset hides both.
void g05_event1::EventObjectStatusOff() {
    for (int i = 0; i < kReels; ++i)
        for (int j = 0; j < kRows; ++j) show_overlay(i, j, false);
}

// Prepares a turn and must run once before it: it puts the centre symbols back at their start, and
// the zeroed dly makes the next EventAction launch the copies.
void g05_event1::SetEventStart(int ev_type, int symbol_kind, int lamp) {
    EventStr.symbol_kind = symbol_kind;
    EventStr.event_type = ev_type;
    EventStr.dly = 0;
    for (auto& c : centre)
        if (engine::GameObject* o = c.get()) {
            o->transform().set_local_position(kCentreStart);
            o->transform().set_local_euler({0, 0, 0});
        }
    const engine::SpriteRef sprite = PB_DEF->SymbolSprite(symbol_kind, 0);
    if (ev_type == 1) {
        // Lamp 1 sends 2 symbols, lamp 2 sends 3 and lamp 3 sends 5, which matches the builder's
        // kFreeEventCells.
        EventStr.symbol_su = lamp == 1 ? 2 : lamp == 2 ? 3 : 5;
        for (int k = 0; k < EventStr.symbol_su; ++k)
            if (engine::SpriteRenderer* s = centre_spt[size_t(k)].get()) {
                s->sprite = sprite;
                show_sprite(s, true);
            }
        // Clears what an earlier turn may have left in act. The stat marks stay, because
        // first_flight_call draws its cells from them.
        for (int i = 0; i < kReels; ++i)
            for (int j = 0; j < kRows; ++j) cell(i, j).act = false;
        return;
    }
    EventStr.symbol_su = 1;
    if (engine::SpriteRenderer* s = centre_spt[2].get()) {
        s->sprite = sprite;
        show_sprite(s, true);
    }
    const auto& b = *G_DEF->CBOXF;
    for (int i = 0; i < kReels; ++i)
        for (int j = 0; j < kRows; ++j) {
            WILD_STR& w = cell(i, j);
            w.act = false;
            // The symbol is compared through reelattr, since the builder's base-game rewrite has
            // already put R_0W into reeldim for the marked cells.
            if (!w.stat || b.reelattr[i][j] != symbol_kind) continue;
            // Moving the mark from stat to act gives the cell to this lamp, so a later lamp's pass
            // skips it.
            w.stat = false;
            w.act = true;
            if (engine::Animation* a = overlay[size_t(i)][size_t(j)].ani.get())
                a->object().transform().set_local_position(place[2]);
        }
}

// Moves centre symbol k a tenth of the remaining way per call, whatever the frame time. The snap
// ends an approach that would otherwise only creep closer: from 4 units away it takes 57 calls. A
// missing object counts as risen, so it can't hold up the turn.
bool g05_event1::rise(int k) {
    engine::GameObject* o = centre[size_t(k)].get();
    if (!o) return true;
    engine::Transform& t = o->transform();
    const engine::Vec3 to = place[size_t(k)];
    engine::Vec3 at = engine::lerp(t.local_position(), to, 0.1f);
    if ((at - to).length() <= kRiseSnap) at = to;
    t.set_local_position(at);
    return at == to;
}

bool g05_event1::ComeSymbolAct() {
    if (EventStr.event_type == 0) {
        if (!rise(2)) return false;
        // The boxes go on before the first copy flies, while act still marks the turn's whole set
        // of cells.
        SetSymbolTargetBox(true);
        return true;
    }
    bool all = true;
    // rise(k) stands before && so that it runs for each symbol; with the operands swapped, the
    // first one still rising would stop those after it.
    for (int k = 0; k < kCentre; ++k) all = rise(k) && all;
    return all;
}

int g05_event1::centre_used() const { return EventStr.event_type == 0 ? 1 : EventStr.symbol_su; }

// Swaps the risen centre symbols for overlay copies, which start from the same places, and decides
// which cells fly and how long each waits.
void g05_event1::first_flight_call() {
    PB_DEF->PB_CAM->ShakeCameraSet(2, true, 0.2f, 15);
    PB_DEF->PB_SNDF->Play(G05SND::EV_SYMBOL_SEND_SND);
    const int kind = EventStr.symbol_kind;
    if (EventStr.event_type == 0) {
        show_sprite(centre_spt[2].get(), false);
        if (engine::ParticleSystem* p = centre_ptc[2].get()) p->play();
        int rank = 0;
        for (int i = 0; i < kReels; ++i)
            for (int j = 0; j < kRows; ++j) {
                if (!cell(i, j).act) continue;
                set_overlay_sprite(i, j, kind);
                show_overlay(i, j, true);
                // Waits grow in scan order: the first marked cell gets 0, the second 10, the third
                // 20.
                EventStr.symbol_dly[i][j] = kSendGap * rank++;
            }
        return;
    }
    for (int k = 0; k < centre_used(); ++k) {
        show_sprite(centre_spt[size_t(k)].get(), false);
        if (engine::ParticleSystem* p = centre_ptc[size_t(k)].get()) p->play();
    }
    // The builder marked the cells; only as many flights as are left marked.
    int left = 0;
    for (int i = 0; i < kReels; ++i)
        for (int j = 0; j < kRows; ++j) left += cell(i, j).stat;
    // Counting left down with each pick guarantees that a marked cell remains for the redraw loop
    // to find. With 3 cells marked and symbol_su 5, three copies fly and the loop stops.
    for (int k = 0; k < EventStr.symbol_su && left > 0; ++k, --left) {
        int i = 0, j = 0;
        do {
            i = engine::Random::Range(0, kReels);
            j = engine::Random::Range(0, kRows);
        } while (!cell(i, j).stat);
        // Clearing stat keeps the same cell from being drawn twice; act hands it to fly.
        cell(i, j).stat = false;
        cell(i, j).act = true;
        if (engine::Animation* a = overlay[size_t(i)][size_t(j)].ani.get())
            a->object().transform().set_local_position(place[size_t(k)]);
        set_overlay_sprite(i, j, kind);
        show_overlay(i, j, true);
        EventStr.symbol_dly[i][j] = 0;
    }
}

// Advances one copy by a frame and returns true on the frame it lands. A cell without an animation
// object has nothing to move and lands as soon as its wait is over.
bool g05_event1::fly(int i, int j) {
    int& wait = EventStr.symbol_dly[i][j];
    if (wait > 0) {
        --wait;
        return false;
    }
    Overlay& o = overlay[size_t(i)][size_t(j)];
    engine::Animation* a = o.ani.get();
    const engine::Vec3 home = EventStr.ev_org_pos[i][j];
    if (a) {
        engine::Transform& t = a->object().transform();
        // move_towards stops exactly on home instead of passing it, which lets the equality test
        // below detect the landing. At a delta of 0.02 a step is 0.3 units.
        t.set_local_position(engine::move_towards(t.local_position(), home, engine::clock().delta() * kFlightSpeed));
        if (!(t.local_position() == home)) return false;
    }
    PB_DEF->PB_SNDF->Play(G05SND::EV_SYMBOL_BOOM_SND);
    PB_DEF->PB_CAM->ShakeCameraSet(1, true, 0.2f, 15);
    PB_DEF->PB_CAM->ShakeCameraSet(2, true, 0.2f, 15);
    set_overlay_sprite(i, j, games::R_0W);
    // Takes the cell out of EventAction's loop, so the landing's sound, shake and particles happen
    // once.
    cell(i, j).act = false;
    if (engine::ParticleSystem* p = o.boom.get()) p->play();
    if (a) {
        a->set_enabled(true);
        a->play("g05_ev_symbol_ani1");
    }
    return true;
}

bool g05_event1::EventAction() {
    // The first call only launches, so even a turn without cells takes two calls. dly is not reset
    // here but in SetEventStart.
    if (EventStr.dly++ == 0) {
        first_flight_call();
        return false;
    }
    bool flying = false;
    // There is no early exit, because each active cell needs its step in this frame, also when
    // another is still flying.
    for (int i = 0; i < kReels; ++i)
        for (int j = 0; j < kRows; ++j)
            if (cell(i, j).act && !fly(i, j)) flying = true;
    if (flying) return false;
    if (EventStr.event_type == 0) SetSymbolTargetBox(false);
    return true;
}

// Switches the green boxes on for the cells of the turn, or off everywhere. A reel has
// view_symbolsu slots, and GetSymbolDimLoc tells which window row a slot shows at the moment.
void g05_event1::SetSymbolTargetBox(bool sw) {
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    const games::GameDef& def = *G_DEF;
    for (int i = 0; i < kReels; ++i) {
        const int slots = def.view_symbolsu[size_t(i)];
        for (int j = 0; j < slots; ++j) {
            const int row = sym.GetSymbolDimLoc(i, j, slots);
            const bool visible = row >= 0 && row < def.symbol_su[size_t(i)];
            // Switching off ignores act, which the landings have cleared by then, and so covers
            // every slot.
            if (!sw) {
                sym.SetSymbolWinbox(i, j, false, {0, 1, 0, 1});
            } else if (visible && cell(i, row).act) {
                sym.SetSymbolWinbox(i, j, true, {0, 1, 0, 1});
            }
        }
    }
}

void g05_event1::FrameUpdate() { EventSymbolRotation(); }

// Turns the centre symbols by a fixed step per call, about x in the base game and about y in free
// spins. Hidden ones are skipped, so the turning ends when the copies take over.
void g05_event1::EventSymbolRotation() {
    const engine::Vec3 turn = EventStr.event_type == 0 ? engine::Vec3{10, 0, 0} : engine::Vec3{0, 10, 0};
    for (int k = 0; k < kCentre; ++k) {
        engine::SpriteRenderer* s = centre_spt[size_t(k)].get();
        engine::GameObject* c = centre[size_t(k)].get();
        if (s && c && s->object().active_self()) c->transform().rotate(turn);
    }
}
