/*
 * Plays the four event shows, the mystery symbol's flight and the free-spin choice, each as a step
 * machine that moves on by one count per call. EventStartSet rewinds the event counters, and
 * EventAction then runs the show of the builder's kind until it returns true. The shows treat the
 * act and stat flags in wild_str as work lists, clearing each flag as its cell changes. The flight
 * and the choice keep counters of their own. Event 4 and the flight share one particle, so event 4
 * puts it back through SymbolChangeSet before it ends.
 */
#include "games/g17/g17_event1.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pg_string.h"
#include "framework/pub_cam.h"
#include "framework/pub_freeboard.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/g17/g17_bgact.h"
#include "games/g17/g17_cbox.h"
#include "games/g17/g17_def.h"
#include "games/g17/g17_yego.h"
#include "session/enums.h"
#include "session/pub_static.h"

namespace {

using games::shows::comp;
using games::shows::show;

bool free_spins() { return pub_static::playstr.freespinsw; }

void stop_ptc(const engine::Ref<engine::ParticleSystem>& p) { games::shows::play(p, false); }

// Moves a particle's object one step toward `to` by `step`; true on arrival.
bool step_to(const engine::Ref<engine::ParticleSystem>& p, engine::Vec3 to, float step) {
    engine::ParticleSystem* s = p.get();
    // A missing particle counts as arrived, so a step that waits for the arrival still goes on.
    if (!s) return true;
    engine::Transform& t = s->object().transform();
    t.set_local_position(engine::move_towards(t.local_position(), to, step));
    return games::shows::arrived(t.local_position(), to);
}

// Moves it the share `f` of its remaining way.
void ease_to(const engine::Ref<engine::ParticleSystem>& p, engine::Vec3 to, float f) {
    // The way left shrinks by the same share on each call and never quite reaches zero, so callers
    // end an ease by count and not by arrival.
    if (engine::ParticleSystem* s = p.get())
        s->object().transform().set_local_position(engine::lerp(s->object().transform().local_position(), to, f));
}

void place(const engine::Ref<engine::ParticleSystem>& p, engine::Vec3 at) {
    if (engine::ParticleSystem* s = p.get()) s->object().transform().set_local_position(at);
}

engine::Vec3 position_of(const engine::Ref<engine::ParticleSystem>& p) {
    engine::Vec3 at{};
    games::shows::local_position(p, at);
    return at;
}

}  // namespace

void g17_event1::BeginScript() {
    GameEvent::BeginScript();
    FREE_SELECT_ANI = comp<engine::Animation>("FREE_SELECT");
    free_select_txt = comp<engine::Text>("FREE_SELECT/free_select_Text");
    free_dollar_ptc = comp<engine::ParticleSystem>("FREE_SELECT/free_dollar_ptc");
    // The text stays hidden until the free-spin choice has a result to show.
    show(free_select_txt, false);
    ev_change_1ree_ptc = comp<engine::ParticleSystem>("ev_change_1reel_ptc");
    ev_change_box_ptc = comp<engine::ParticleSystem>("ev_change_box_ptc");
    ev_safe_come_ptc = comp<engine::ParticleSystem>("EVENT3D/ev_safe_come_ptc");
    ev_safe_down_ptc[0] = comp<engine::ParticleSystem>("EVENT3D/ev_safe_chip_ptc");
    ev_safe_down_ptc[1] = comp<engine::ParticleSystem>("EVENT3D/ev_safe_wild_ptc");
    ev_safe_empty_ptc = comp<engine::ParticleSystem>("EVENT3D/ev_safe_empty_ptc");
    EV1_SAFE_GROUP_ANI = comp<engine::Animation>("SAFE_GROUP");
    games::shows::bind_grid("SAFE_GROUP/VintageSafe1_FBX{reel}", EV1_safe_ani);
    show(EV1_SAFE_GROUP_ANI, false);
    EV2_SAFE_BIG_ANI = comp<engine::Animation>("SAFE_BIG_OBJ");
    EV2_safe_ani = comp<engine::Animation>("SAFE_BIG_OBJ/VintageSafe1_FBX");
    ev_safe_big_ptc[0] = comp<engine::ParticleSystem>("SAFE_BIG_OBJ/ev_safe_big_ptc1");
    ev_safe_big_ptc[1] = comp<engine::ParticleSystem>("SAFE_BIG_OBJ/ev_safe_big_ptc2");
    ev_safe_big_open_ptc = comp<engine::ParticleSystem>("SAFE_BIG_OBJ/ev_safe_open_ptc");
    show(EV2_SAFE_BIG_ANI, false);
    games::shows::bind_grid("EV_CHANGE_EFX_0{reel}/ev_change{row}_ptc", ev_change_ptc);
    // Must come last: it moves the flight particle and switches off the safes' animations, and
    // would pass over references not bound yet.
    Reset();
}

// May be null; callers test it and carry on without a door.
g17_yego* g17_event1::door() const { return sibling<g17_yego>().get(); }

// Puts the flight back at its start and switches off the animations of the small safes and their
// group.
void g17_event1::Reset() {
    SymbolChangeSet();
    for (const auto& s : EV1_safe_ani)
        if (engine::Animation* a = s.get()) a->set_enabled(false);
    if (engine::Animation* a = EV1_SAFE_GROUP_ANI.get()) a->set_enabled(false);
}

// Call before the first EventAction of a show. The small safes get one fixed pose, so a show does
// not begin from whatever the last one left.
void g17_event1::EventStartSet() {
    for (const auto& s : EV1_safe_ani)
        if (engine::Animation* a = s.get()) {
            a->object().transform().set_local_scale({1, 1, 1});
            a->object().transform().set_local_euler({0, 180, 0});
        }
    EventStr.start(0);
    // Event 1 uses index_i as the safe's number and event 4 as the reel it is scanning; both count
    // up from 0.
    EventStr.index_i = 0;
    EventStr.index_j = 0;
}

bool g17_event1::EventAction() {
    switch (G_DEF->CBOXF->cbox.event1kind) {
    case g17_cbox::SAFE_ROW: return Event1Action();
    case g17_cbox::BIG_SAFE: return Event2Action();
    case g17_cbox::MIDDLE_REELS: return Event3Action();
    case g17_cbox::FREE_MYSTERY: return Event4Action();
    default:
        engine::log_debug("g17 event: no show for kind " + std::to_string(G_DEF->CBOXF->cbox.event1kind) +
                          "; it ends at once");
        // A kind without a show still has to send the door away, since no closing step will run
        // for it.
        if (g17_yego* d = door(); d && d->GetYegoSw()) d->DoorGone();
        return true;
    }
}

// Gives the symbol at window row loc of reel i a new kind and plays its change. The slot is looked
// up by its present row, because a slot's index need not be its row; the first match ends the
// search, and without a match the reel stays as it is.
void g17_event1::EventSymbolChange(int i, int loc, int kind) {
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    const int slots = G_DEF->view_symbolsu[size_t(i)];
    for (int j = 0; j < slots; ++j) {
        if (sym.GetSymbolDimLoc(i, j, slots) != loc) continue;
        sym.SymbolKindSet(i, j, kind, 0);
        sym.SetSymbolAnimation(i, j, ANI_KIND::CHANGE);
        sym.SetSymbolSubObject(i, j, 0, 0, false);
        return;
    }
}

// Only ever starts a burst: with sw false, or a cell outside the window, the call does nothing.
void g17_event1::SetChangePtc(int i, int j, bool sw) {
    if (sw && i >= 0 && i < kReels && j >= 0 && j < kRows) games::shows::play(ev_change_ptc[size_t(i)][size_t(j)]);
}

// The shared end of events 1 to 3, called once per count with dly already raised. At the count
// `gone` it sends the door away, and from the next count on it returns true as soon as the door is
// off or absent. With gone at 60 the show can end at 61 at the earliest. The count must pass
// through `gone` itself, or the door is not sent away here.
bool g17_event1::closing(int gone) {
    EVENTSTR& e = EventStr;
    if (e.dly == gone) {
        // The shows start this music only outside free spins, so it is stopped under the same
        // test.
        if (!free_spins()) stop(G17SND::EV_BGM);
        if (g17_yego* d = door()) d->DoorGone();
    }
    if (e.dly <= gone) return false;
    g17_yego* d = door();
    if (d && d->GetYegoSw()) return false;
    e.dly = 0;
    return true;
}

// Ends events 2 and 3: the big safe shuts at count 1, leaves at 30 and is hidden at 90, the count
// at which the door is sent away too. Only the leaving clip differs between the two events.
bool g17_event1::big_safe_closing(const char* gone_clip) {
    const int d = EventStr.dly;
    if (d == 1) {
        play(G17SND::EV_SAFE_CLOSE_SND);
        games::shows::clip(EV2_safe_ani, "g17_safe_close");
    }
    if (d == 30) {
        play(G17SND::EV_SAFE_MOVE_SND);
        games::shows::clip(EV2_SAFE_BIG_ANI, gone_clip);
    }
    if (d == 90) show(EV2_SAFE_BIG_ANI, false);
    return closing(90);
}

// ---------------------------------------------------------------- event 1 --

bool g17_event1::Event1Action() {
    // Step 0 brings in the row of safes, steps 1 and 2 open one safe and play its result, and step
    // 3 closes the show. Steps 1 and 2 repeat for each safe, with index_i as its number.
    EVENTSTR& e = EventStr;
    auto& cells = G_DEF->CBOXF->wild_str;
    ++e.dly;
    switch (e.seq) {
    case 0:
        if (e.dly == 1 && !free_spins()) play(G17SND::EV_BGM);
        if (e.dly == 30) {
            play(G17SND::EV_SAFE_MOVE_SND);
            if (engine::Animation* g = EV1_SAFE_GROUP_ANI.get()) {
                g->object().set_active(true);
                g->set_enabled(true);
                g->play();
            }
            e.next(1);
            // Picks the falling particle: 1 is the wild one, 0 the chip used for the mystery
            // symbol.
            e.kind = G_DEF->CBOXF->cbox.evsymbol_kind1 == games::R_0W ? 1 : 0;
        }
        break;
    case 1:
        // Played for the first safe alone, since later safes enter this step at count 120.
        if (e.dly == 70) {
            play(G17SND::EV_COVER_OUT_SND);
            shake({kMainCam, kBgCam}, 0.2f, 10);
            games::shows::play(ev_safe_come_ptc);
        }
        if (e.dly == 180) {
            play(G17SND::EV_SAFE_OPEN_SND);
            games::shows::clip(EV1_safe_ani[size_t(e.index_i)], "g17_safe_open");
            e.next(2);
        }
        break;
    case 2: {
        // Safe 0 belongs to reel 1, as reel 0 takes no part in this event.
        const int reel = e.index_i + 1;
        // The builder marks whole reels for this kind, so row 0 answers for all four rows.
        const bool full = cells[reel][0].stat;
        const engine::Ref<engine::ParticleSystem>& chip = ev_safe_down_ptc[size_t(e.kind)];
        if (e.dly == 30) {
            if (full) {
                const engine::Vec3 at{reel_x(reel), -2.3f, position_of(chip).z};
                place(chip, at);
                // The target lies 10 units above the start, further than the particle gets: at
                // 0.12 a call from count 60 to 120 it climbs about 7.3 units before it is stopped.
                e.ev1_target_pos = at + engine::Vec3{0, 10, 0};
                games::shows::play(chip);
                play(G17SND::EV_SAFE_SUCCESS_SND);
            } else {
                place(ev_safe_empty_ptc, {reel_x(reel), -2.3f, position_of(ev_safe_empty_ptc).z});
                games::shows::play(ev_safe_empty_ptc);
                shake({kMainCam, kBgCam}, 0.2f, 10);
                play(G17SND::EV_SAFE_MISS_SND);
                // An empty safe skips the pause from 31 to 59 and goes straight to the closing
                // part of the step.
                e.dly = 60;
            }
        }
        if (e.dly >= 60 && full) {
            step_to(chip, e.ev1_target_pos, 0.12f);
            if (e.dly == 60) play(G17SND::EV_CHIP_DOWN_SND);
            if (e.dly == 70) shake({{kMainCam, 0.2f}, {kBgCam, 0.1f}}, 40);
        }
        // Changes one flagged cell at counts 69, 79, 89 and 99, from the bottom row up. Clearing
        // act makes the next round find the row above; an empty reel has no flags, so nothing
        // changes there.
        if (e.dly >= 60 && e.dly % 10 == 9)
            for (int r = kRows - 1; r >= 0; --r) {
                if (!cells[reel][r].act) continue;
                cells[reel][r].act = false;
                EventSymbolChange(reel, r, cells[reel][r].reelkind);
                play(G17SND::EV_SYMBOL_HIT_SND);
                break;
            }
        if (e.dly == 90) {
            play(G17SND::EV_SAFE_CLOSE_SND);
            games::shows::clip(EV1_safe_ani[size_t(e.index_i)], "g17_safe_gone");
        }
        if (e.dly == 120) {
            play(G17SND::EV_SAFE_GONE_SND);
            stop_ptc(chip);
            if (++e.index_i < kSafes) {
                e.next(1);
                // Set after next() has cleared the count: the next safe skips the arrival at 70
                // and opens at 180, which is 60 calls later.
                e.dly = 120;
            } else {
                e.next(3);
            }
        }
        break;
    }
    default:
        // Hides the safes at the same count at which closing sends the door away.
        if (e.dly == 60) show(EV1_SAFE_GROUP_ANI, false);
        return closing(60);
    }
    return false;
}

// ---------------------------------------------------------------- events 2, 3

bool g17_event1::Event2Action() {
    // Step 0 brings in the big safe and opens it. Steps 1 and 2 then take turns, one flight and
    // one hit for each marked cell, until step 1 finds none left and moves to the closing step.
    EVENTSTR& e = EventStr;
    auto& cells = G_DEF->CBOXF->wild_str;
    // Looked up afresh on each call; kind is settled in step 0, before the later steps use the
    // particle.
    const engine::Ref<engine::ParticleSystem>& chip = ev_safe_down_ptc[size_t(e.kind)];
    ++e.dly;
    switch (e.seq) {
    case 0:
        if (e.dly == 1 && !free_spins()) play(G17SND::EV_BGM);
        if (e.dly == 30) {
            play(G17SND::EV_SAFE_MOVE_SND);
            games::shows::clip(EV2_SAFE_BIG_ANI, "g17_safe_ev2_come");
            e.kind = G_DEF->CBOXF->cbox.evsymbol_kind1 == games::R_0W ? 1 : 0;
        }
        if (e.dly == 90) {
            play(G17SND::EV_COVER_OUT_SND);
            shake({{kMainCam, 0.2f}, {kBgCam, 0.1f}}, 20);
        }
        if (e.dly == 120) {
            play(G17SND::EV_SAFE_OPEN_SND);
            games::shows::clip(EV2_safe_ani, "g17_safe_open");
        }
        if (e.dly == 180) e.next(1);
        break;
    case 1:
        if (e.dly == 1) {
            bool found = false;
            for (int i = 0; i < kReels && !found; ++i)
                for (int r = 0; r < kRows && !found; ++r)
                    if (cells[i][r].stat) {
                        // Taking the cell off the list here makes the next visit find the
                        // following one, reel by reel and from the top row down. Its reelkind
                        // stays for step 2 to read.
                        cells[i][r].stat = false;
                        e.index_i = i;
                        e.index_j = r;
                        found = true;
                    }
            if (!found) {
                // Every marked cell has been served, so the big safe can leave.
                e.next(3);
                break;
            }
            place(chip, {-6, 2, 7});
            // Rows lie 0.795 apart: row 0 is at y 0.795, row 1 at 0 and row 3 at -1.59.
            e.ev1_target_pos = {reel_x(e.index_i), 0.795f - 0.795f * float(e.index_j), 0};
            games::shows::play(chip);
            play(G17SND::EV_CHIP_DOWN_SND);
        }
        // The particle waits at the safe for 19 calls, then flies 0.25 units a call; the hit
        // follows on the call after its arrival.
        if (e.dly >= 20 && step_to(chip, e.ev1_target_pos, 0.25f)) e.next(2);
        break;
    case 2:
        // This step lasts a single call, so it looks at no count before going back for the next
        // cell.
        stop_ptc(chip);
        play(G17SND::EV_SYMBOL_HIT_SND);
        shake({{kMainCam, 0.2f}, {kBgCam, 0.1f}}, 15);
        games::shows::play(ev_change_ptc[size_t(e.index_i)][size_t(e.index_j)]);
        EventSymbolChange(e.index_i, e.index_j, cells[e.index_i][e.index_j].reelkind);
        e.next(1);
        break;
    default:
        return big_safe_closing("g17_safe_ev2_gone");
    }
    return false;
}

bool g17_event1::Event3Action() {
    // Opens like event 2 but with longer waits, then lets the chips pour for 180 calls before
    // reels 1-3 change together and the safe leaves.
    EVENTSTR& e = EventStr;
    auto& cells = G_DEF->CBOXF->wild_str;
    ++e.dly;
    switch (e.seq) {
    case 0:
        if (e.dly == 1 && !free_spins()) play(G17SND::EV_BGM);
        if (e.dly == 30) {
            play(G17SND::EV_SAFE_MOVE_SND);
            games::shows::clip(EV2_SAFE_BIG_ANI, "g17_safe_ev3_come");
            e.kind = G_DEF->CBOXF->cbox.evsymbol_kind1 == games::R_0W ? 1 : 0;
        }
        if (e.dly == 90) {
            play(G17SND::EV_COVER_OUT_SND);
            shake({{kMainCam, 0.2f}, {kBgCam, 0.1f}}, 20);
        }
        if (e.dly == 150) {
            play(G17SND::EV_SAFE_OPEN_SND);
            games::shows::clip(EV2_safe_ani, "g17_safe_open");
        }
        if (e.dly == 210) {
            play(G17SND::EV_CHIP_DRUM_SND);
            play(G17SND::EV_CHIP_DOWN_SND);
            // One of the safe's two streams, picked by the event's symbol; it runs on into step 2,
            // so kind must not change in between.
            games::shows::play(ev_safe_big_ptc[size_t(e.kind)]);
            e.next(1);
        }
        break;
    case 1:
        if (e.dly >= 180) e.next(2);
        break;
    case 2:
        // Each round changes one row on all three reels, as the break leaves only the row loop.
        // The twelve cells are done at counts 19, 39, 59 and 79.
        if (e.dly % 20 == 19)
            for (int i = 1; i <= 3; ++i)
                for (int r = 0; r < kRows; ++r) {
                    if (!cells[i][r].stat) continue;
                    games::shows::play(ev_change_ptc[size_t(i)][size_t(r)]);
                    cells[i][r].stat = false;
                    EventSymbolChange(i, r, cells[i][r].reelkind);
                    shake({{kMainCam, 0.2f}, {kBgCam, 0.1f}}, 10);
                    play(G17SND::EV_SYMBOL_HIT_SND);
                    play(G17SND::EV_COVER_COME_SND);
                    break;
                }
        // Falls one count after the fourth round, so the drum and the stream stop once the last
        // row has changed.
        if (e.dly == 80) {
            stop(G17SND::EV_CHIP_DRUM_SND);
            stop_ptc(ev_safe_big_ptc[size_t(e.kind)]);
        }
        if (e.dly >= 120) e.next(3);
        break;
    default:
        return big_safe_closing("g17_safe_ev3_gone");
    }
    return false;
}

// ---------------------------------------------------------------- event 4 --

bool g17_event1::Event4Action() {
    // Works through the reels one at a time: step 0 finds the next reel with a noted mystery cell,
    // step 1 lifts the particle from that cell, and step 2 drops it down the reel while the other
    // cells change. Step 3 clears up and waits for the door.
    EVENTSTR& e = EventStr;
    auto& cells = G_DEF->CBOXF->wild_str;
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    ++e.dly;
    switch (e.seq) {
    case 0: {
        const int i = e.index_i;
        int j = -1;
        // The builder noted just one cell per changed reel, so the row found is the one that
        // already showed the symbol.
        for (int r = 0; r < kRows && j < 0; ++r)
            if (cells[i][r].reelkind == games::R_QB) j = r;
        if (j < 0) {
            // A reel without a noted cell costs one call; after the last reel the show goes to its
            // end.
            if (++e.index_i >= kReels) e.next(3);
            break;
        }
        e.index_j = j;
        play(G17SND::EV_CHIP_DOWN_SND);
        for (int r = 0; r < kRows; ++r) {
            // Flags the three other rows as step 2's work list; the source row already shows the
            // mystery symbol and needs no change.
            if (r != j) cells[i][r].act = true;
            cells[i][r].reelkind = games::R_QB;
        }
        place(ev_change_1ree_ptc, {reel_x(i), -0.795f * float(j) - 0.3f, 0});
        games::shows::play(ev_change_1ree_ptc);
        e.change_target_pos = {reel_x(i), 3, 0};
        shake({{kMainCam, 0.2f}, {kBgCam, 0.1f}}, 20);
        games::shows::play(ev_change_ptc[size_t(i)][size_t(j)]);
        const int slots = G_DEF->view_symbolsu[size_t(i)];
        // Finds the slot now standing at the source row, so that the symbol which spreads is the
        // one that plays.
        for (int s = 0; s < slots; ++s)
            if (sym.GetSymbolDimLoc(i, s, slots) == j) sym.SetSymbolAnimation(i, s, ANI_KIND::WIN);
        e.next(1);
        break;
    }
    case 1:
        // Covers a twentieth of the remaining way on each call. After 40 calls about 13 percent is
        // left, so the particle slows near the top and the step ends by count.
        ease_to(ev_change_1ree_ptc, e.change_target_pos, 0.05f);
        if (e.dly >= 40) {
            e.change_target_pos = {reel_x(e.index_i), -5, 0};
            e.next(2);
        }
        break;
    case 2: {
        // The fall is at a fixed speed. From row 0 the particle turns at about y 2.6 and needs
        // some 38 calls to reach -5, well inside the step's 60.
        if (step_to(ev_change_1ree_ptc, e.change_target_pos, 0.2f)) stop_ptc(ev_change_1ree_ptc);
        const int i = e.index_i;
        // The three flagged cells change from the top down at counts 9, 19 and 29; later rounds
        // find nothing.
        if (e.dly % 10 == 9)
            for (int r = 0; r < kRows; ++r) {
                if (!cells[i][r].act) continue;
                games::shows::play(ev_change_ptc[size_t(i)][size_t(r)]);
                cells[i][r].act = false;
                EventSymbolChange(i, r, games::R_QB);
                shake({{kMainCam, 0.2f}, {kBgCam, 0.1f}}, 10);
                play(G17SND::EV_SYMBOL_HIT_SND);
                break;
            }
        if (e.dly >= 60) {
            if (++e.index_i >= kReels) e.next(3);
            else e.next(0);
        }
        break;
    }
    default:
        if (e.dly == 2) {
            // Gives the shared particle back to the mystery flight, stopped and at its starting
            // place.
            SymbolChangeSet();
            if (g17_yego* d = door()) d->DoorGone();
        }
        if (e.dly < 3) break;
        // Holds the show open until the door is off; without a door it ends at count 3.
        if (g17_yego* d = door(); d && d->GetYegoSw()) break;
        e.dly = 0;
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- flight ---

void g17_event1::SymbolChangeSet() {
    EventStr.change_dly = 0;
    EventStr.change_seq = 0;
    stop_ptc(ev_change_1ree_ptc);
    place(ev_change_1ree_ptc, kFlightStart);
    EventStr.change_target_pos = kFlightRest;
}

bool g17_event1::SymbolChangeAct() {
    EVENTSTR& e = EventStr;
    if (engine::ParticleSystem* p = ev_change_1ree_ptc.get()) p->object().transform().rotate({0, 0, 30});
    // Keeps the row inside the burst grid, whatever value the builder left.
    const int idx = std::clamp(G_DEF->CBOXF->cbox.change_idx, 0, kRows - 1);
    switch (e.change_seq) {
    case 0:
        // True on the first call only, as the count is raised further down in the same call.
        if (e.change_dly == 0) {
            play(G17SND::EV_CHIP_DRUM_SND);
            play(G17SND::EV_CHIP_DOWN_SND);
            games::shows::play(ev_change_1ree_ptc);
            PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
            for (int i = 0; i < kReels; ++i) {
                const int slots = G_DEF->view_symbolsu[size_t(i)];
                for (int j = 0; j < slots; ++j) {
                    const int row = sym.GetSymbolDimLoc(i, j, slots);
                    const int k = sym.GetSymbolKind(i, j);
                    // Slots outside the visible rows are passed over, so only symbols the player
                    // can see start their animation.
                    if (row >= 0 && row < kRows && (k == games::R_QB || k == games::R_EB))
                        sym.SetSymbolAnimation(i, j, ANI_KIND::FREE_WIN);
                }
            }
        }
        ease_to(ev_change_1ree_ptc, e.change_target_pos, 0.05f);
        // The ease never quite arrives, so this part ends after 100 calls, when less than 1
        // percent of the way remains.
        if (++e.change_dly >= 100) {
            // The flight's second leg aims at the height and depth of the chosen row's burst on
            // reel 0, with a fixed x.
            const engine::Vec3 cell = position_of(ev_change_ptc[0][size_t(idx)]);
            e.change_target_pos = {-2.01f, cell.y, cell.z};
            e.change_dly = 0;
            e.change_seq = 1;
        }
        return false;
    case 1:
        // The step moves on at arrival, so the sounds, the shake and the bursts below play once.
        if (step_to(ev_change_1ree_ptc, e.change_target_pos, 0.2f)) {
            stop(G17SND::EV_CHIP_DRUM_SND);
            play(G17SND::EV_SYMBOL_CHANGE_SND);
            shake({kMainCam, kBgCam}, 0.2f, 20);
            e.change_seq = 2;
            games::shows::play(ev_change_ptc[0][size_t(idx)]);
            // The box burst goes where the flight ended, so this has to be read before the
            // particle is moved again.
            place(ev_change_box_ptc, position_of(ev_change_1ree_ptc));
            games::shows::play(ev_change_box_ptc);
        }
        return false;
    default:
        stop_ptc(ev_change_1ree_ptc);
        return true;
    }
}

// ---------------------------------------------------------------- select ---

int g17_event1::SelectType(int bank) { return BankSelectType(bank); }

// Call once before FreeSelectEvent. It clears the steps and settles the result from the bank at
// the start, so that the later steps all follow the same choice.
void g17_event1::FreeSelectEventSet() {
    FreeEvStr = {};
    FreeEvStr.type = SelectType(pub_static::freestr.jumsu);
}

void g17_event1::FreeSelectEvent() {
    // Step 0 brings in the safe and opens it, step 1 shows the result and sends the safe off, step
    // 2 waits for the result's clip and pays if that was the choice, and step 3 pauses before the
    // end is reported.
    FREEEVSTR& f = FreeEvStr;
    auto& ps = pub_static::playstr;
    auto& fs = pub_static::freestr;
    switch (f.seq) {
    case 0:
        ++f.dly;
        if (f.dly == 1) {
            games::shows::clip(EV2_SAFE_BIG_ANI, "g17_safe_big_free_sel_come");
            play(G17SND::EV_SAFE_MOVE_SND);
        }
        if (f.dly == 120) {
            play(G17SND::EV_SAFE_OPEN_SND);
            games::shows::clip(EV2_safe_ani, "g17_safe_open");
            f.seq = 1;
            f.dly = 0;
        }
        break;
    case 1:
        ++f.dly;
        if (f.dly == 25) {
            games::shows::play(ev_safe_big_open_ptc);
            games::shows::clip(EV2_SAFE_BIG_ANI, "g17_safe_big_free_sel_back");
            engine::Text* t = free_select_txt.get();
            if (f.type == MORE) {
                play(G17SND::EV_COVER_COME_SND);
                // Step 2 waits while this animation is on and playing; more spins show no text, so
                // switching it off lets that wait pass at once.
                if (engine::Animation* a = FREE_SELECT_ANI.get()) a->set_enabled(false);
                SelectMoreSpins();
            } else {
                play(f.type == PAY ? G17SND::EV_COVER_OUT_SND : G17SND::EV_SAFE_GONE_SND);
                if (t) {
                    // An earlier payout shrank the text toward 0.2 on its way to the dollar, so
                    // the full size is set again.
                    t->object().transform().set_local_scale({1, 1, 1});
                    t->color = f.type == PAY ? engine::Rgba{0, 1, 0, 1} : engine::Rgba{1, 0, 0, 1};
                    // The bank is widened before it is multiplied by the level, so a large product
                    // is not cut to a narrower type.
                    t->set_text(f.type == PAY ? std::to_string(int64_t{fs.jumsu} * ps.gamelevel) : "FINISH");
                    t->object().set_active(true);
                }
                games::shows::clip(FREE_SELECT_ANI, f.type == PAY ? "g17_free_select_jumsu" : "g17_free_select_finish");
            }
        }
        if (f.dly == 120) {
            play(G17SND::EV_SAFE_CLOSE_SND);
            games::shows::clip(EV2_safe_ani, "g17_safe_close");
        }
        if (f.dly == 180) {
            play(G17SND::EV_SAFE_MOVE_SND);
            games::shows::clip(EV2_SAFE_BIG_ANI, "g17_safe_big_free_sel_gone");
        }
        if (f.dly >= 240) {
            f.seq = 2;
            f.dly = 0;
            // The wait for the clip has its own counter, which starts from zero for this choice.
            f.wait = 0;
        }
        break;
    case 2: {
        engine::Animation* a = FREE_SELECT_ANI.get();
        if (a && a->enabled() && a->is_playing()) {
            // The wait is bounded: a clip that never stops playing is logged and switched off, and
            // the choice goes on.
            if (++f.wait < games::shows::kWaitBound) break;
            engine::log_debug("g17 select: its clip still on after " + std::to_string(games::shows::kWaitBound) + " frames; it goes on");
            a->set_enabled(false);
        }
        show(EV2_SAFE_BIG_ANI, false);
        // Only a payout has a sum to fly to the dollar; the other two results go straight to the
        // last pause.
        if (f.type != PAY) {
            f.seq = 3;
            break;
        }
        engine::Text* t = free_select_txt.get();
        const engine::Vec3 to = position_of(free_dollar_ptc);
        // Stays true when the text is missing, so the bank is still paid without the flight.
        bool there = true;
        if (t) {
            engine::Transform& tr = t->object().transform();
            // The share of the way follows the frame time, about a sixth at 60 frames a second.
            // The clamp stops a frame longer than a tenth of a second from carrying the text past
            // its target.
            const float k = std::clamp(games::shows::dt() * 10.0f, 0.0f, 1.0f);
            tr.set_local_position(engine::lerp(tr.local_position(), to, k));
            tr.set_local_scale(engine::lerp(tr.local_scale(), {0.2f, 0.2f, 0.2f}, k));
            // An ease only comes close to its target, so a gap of 0.01 counts as there.
            there = (tr.local_position() - to).length() <= 0.01f;
        }
        if (!there) break;
        // The bank is paid once, into the run's total, and emptied.
        play(G17SND::EV_SYMBOL_CHANGE_SND);
        show(free_select_txt, false);
        SelectPayBank();
        games::shows::play(free_dollar_ptc);
        f.seq = 3;
        break;
    }
    default:
        // The count has stood at 0 since step 1 ended, as step 2 leaves it alone, so the pause is
        // 60 calls long.
        if (++f.dly < 60) break;
        f.dly = 0;
        // Reports whether the choice was more spins; a payout and a finish both pass false.
        SelectEnd(f.type == MORE);
    }
}
