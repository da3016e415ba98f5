/*
 * Plays the builder's event on the reels, one frame for each EventAction call after SetEventStart.
 * Progress is kept in the builder's own wild_str cells: stat marks a cell still waiting, act one
 * that has been shown and awaits its new face, and both are clear once it has changed. Both kinds
 * step through the same EV_SEQ states, with EventStr.dly counting frames from 1 in each, so work
 * tied to an exact frame runs once. The show therefore uses up the marks and cannot be replayed
 * from the same cells.
 */
#include "games/g16/g16_event1.h"

#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/g16/g16_bgact.h"
#include "games/g16/g16_cbox.h"
#include "games/g16/g16_def.h"
#include "session/pub_static.h"

namespace {

using games::shows::comp;
using games::shows::show;

constexpr engine::Rgba kWhite{1, 1, 1, 1};
constexpr engine::Rgba kClear{1, 1, 1, 0};
constexpr engine::Rgba kYellowStart{1, 1, 0, 0};
constexpr int kGold = 3;

// Each animal group's run: its speed (units a second) and the local x it
// is hidden at (at or below a negative one, at or above a positive one).
struct Run {
    float speed;
    float limit;
    int sound;
};
// Indexed by the animal symbol less kFirstAnimal: symbol 6 is index 2, the goat. kGroups and
// BG_ANIMAL_GROUP share this order, so a change to one must be made in the others.
constexpr Run kRuns[g16_event1::kAnimals] = {
    {5, -7, G16SND::EV_DUCK_SND},  {5, 12, G16SND::EV_CHICKEN_SND}, {7, -10, G16SND::EV_GOAT_SND},
    {7, 20, G16SND::EV_SHEEP_SND}, {7, -18, G16SND::EV_PIG_SND},
};
constexpr const char* kGroups[g16_event1::kAnimals] = {"BG_DUCK_GROUP", "BG_CHICKEN_GROUP", "BG_GOAT_GROUP",
                                                       "BG_SHEEP_GROUP", "BG_PIG_GROUP"};

bool free_spins() { return pub_static::playstr.freespinsw; }

// The limit's sign tells which way the group runs: the duck's -7 is passed at x = -7.1, the
// chicken's 12 at x = 12.1.
bool past(float x, float limit) { return limit < 0 ? x <= limit : x >= limit; }

}  // namespace

void g16_event1::BeginScript() {
    GameEvent::BeginScript();
    for (int a = 0; a < kAnimals; ++a) {
        BG_ANIMAL_GROUP[size_t(a)] = engine::find(std::string("EV_ANIMALS/") + kGroups[a]);
        // The home position is kept because Event1Act moves the group away and must start the next
        // run from the same place.
        games::shows::local_position(BG_ANIMAL_GROUP[size_t(a)], EventStr.animal_org_pos[size_t(a)]);
    }
    EV_CENTER_SYMBOL_ANI = comp<engine::Animation>("EV_CENTER_SYMBOL");
    ev_center_symbol_spt = comp<engine::SpriteRenderer>("EV_CENTER_SYMBOL/ev_symbol_spt");
    EV_1REEL_COVER_ANI = comp<engine::Animation>("EV_1REEL_DOOR_ANI");
    ev_center_ptc[0] = comp<engine::ParticleSystem>("ev_center_blue_ptc");
    ev_center_ptc[1] = comp<engine::ParticleSystem>("ev_center_green_ptc");
    ev_center_ptc[2] = comp<engine::ParticleSystem>("ev_center_red_ptc");
    // Index 3 is kGold, kept for the final change; 0 to 2 are used for the animals in turn.
    ev_center_ptc[3] = comp<engine::ParticleSystem>("ev_center_gold_ptc");
    ev_first_reel_ptc = comp<engine::ParticleSystem>("EV_REEL_1/ev_big_efx_ptc");
    games::shows::bind_grid("EV_COW_GROUP/COW{reel}", EV_COW);
    games::shows::bind_grid("EV_COW_GROUP/ev_cow_ptc{reel}", ev_cow_ptc);
    games::shows::bind_grid("EV_REEL_{reel}/ev_symbol{row}_ptc", ev_symbol_ptc);
    show(EV_COW, false);
    Reset();
}

g16_bgact* g16_event1::bg() const { return sibling<g16_bgact>().get(); }

void g16_event1::burst(int n) { games::shows::play(ev_center_ptc[size_t(n)]); }

// The label follows the kind the slot shows now, so call this after SymbolKindSet, not before it.
void g16_event1::refresh_label(int i, int j) {
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    const int k = sym.GetSymbolKind(i, j);
    sym.SetSymbolSubObject(i, j, 0, k == games::R_0W ? 1 : 0, k == games::R_0B);
}

// Colours the reels from `first` on. Both shows pass 1 while dimming, which leaves reel 0 lit.
void g16_event1::tint(int first, engine::Rgba c) {
    for (int i = first; i < kReels; ++i) {
        TintSlots(c, i);
        for (int j = 0; j < G_DEF->view_symbolsu[size_t(i)]; ++j) refresh_label(i, j);
    }
}

// Undoes the show's dimming and the win boxes it lit, on all reels.
void g16_event1::all_white() {
    tint(0, kWhite);
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    for (int i = 0; i < kReels; ++i)
        for (int j = 0; j < G_DEF->view_symbolsu[size_t(i)]; ++j) sym.SetSymbolWinbox(i, j, false, kWhite);
}

void g16_event1::Reset() {
    if (engine::Animation* a = EV_CENTER_SYMBOL_ANI.get()) a->set_enabled(false);
    show(ev_center_symbol_spt, false);
    if (engine::Animation* d = EV_1REEL_COVER_ANI.get()) d->set_enabled(false);
    show(BG_ANIMAL_GROUP, false);
}

void g16_event1::SetFirstReelPtc() {
    if (G_DEF->CBOXF->cbox.event1kind == g16_cbox::COWS) play(G16SND::EV_FIRST_STOP_SND);
    games::shows::play(ev_first_reel_ptc);
    PB_DEF->PB_CAM->ShakeCameraSet(1, true, 0.2f, 15);
}

void g16_event1::Event1FirstReelOpenClose(bool sw) {
    if (sw) {
        play(G16SND::EV_SHINE_SND);
        play(G16SND::EV_DOOR_CLOSE_SND);
        games::shows::clip(EV_1REEL_COVER_ANI, "g16_ev_cover_close_ani");
    } else {
        play(G16SND::EV_DOOR_OPEN_SND);
        games::shows::clip(EV_1REEL_COVER_ANI, "g16_ev_cover_open_ani");
    }
}

// Arms the show. The act marks are cleared, while stat is left as the builder set it, since it is
// the list of cells to play. ev_idx starts at 0 and climbs through the symbol kinds.
void g16_event1::SetEventStart() {
    EventStr.start(EV_SEQ::READY);
    EventStr.ptc_cnt = 0;
    EventStr.sym_kind = -1;
    EventStr.ev_idx = 0;
    for (auto& reel : G_DEF->CBOXF->wild_str)
        for (auto& cell : reel) cell.act = false;
}

bool g16_event1::EventAction() {
    switch (G_DEF->CBOXF->cbox.event1kind) {
    case g16_cbox::DOOR: return Event1Action();
    case g16_cbox::COWS: return Event2Action();
    default:
        engine::log_debug("g16 event: no show for kind " + std::to_string(G_DEF->CBOXF->cbox.event1kind) +
                          "; it ends at once");
        // The kind's own show clears this at its end, so the early way out must do it too.
        EventStr.act_sw = false;
        return true;
    }
}

// ---------------------------------------------------------------- kind 1 ---

bool g16_event1::Event1Action() {
    EVENTSTR& e = EventStr;
    ++e.dly;
    switch (e.seq) {
    case EV_SEQ::READY:
        if (e.dly == 1) {
            if (!free_spins()) {
                PB_DEF->PB_CAM->FadeSet(true, 1, kWhite, 0.05f);
                play(P_SND::WHITE_SND);
                play(G16SND::EV_BGM);
            }
            tint(1, {0.4f, 0.4f, 0.4f, 1});
        }
        if (e.dly >= 60) e.next(EV_SEQ::START);
        break;
    case EV_SEQ::START:
        // Event1Start returns true both for a find and for the end of the search; ev_idx tells the
        // two apart.
        if (Event1Start()) e.next(e.ev_idx > g16_cbox::kLastAnimal ? EV_SEQ::RESULT : EV_SEQ::ACT);
        break;
    case EV_SEQ::ACT:
        if (Event1Act()) e.next(EV_SEQ::START);
        break;
    case EV_SEQ::RESULT:
        if (Event1ResultAct()) e.next(EV_SEQ::ADDWIN);
        break;
    case EV_SEQ::ADDWIN:
        if (e.dly > 60) e.next(EV_SEQ::END);
        break;
    default:
        if (e.dly == 1) {
            if (!free_spins()) {
                PB_DEF->PB_CAM->FadeSet(true, 1, {1, 1, 0, 1}, 0.05f);
                play(P_SND::WHITE_SND);
                stop(G16SND::EV_BGM);
            }
            all_white();
        }
        if (e.dly >= 60) {
            e.act_sw = false;
            return true;
        }
    }
    return false;
}

// Tests one symbol kind a frame. With ev_idx 6 and two cells of animal 6 waiting, both move from
// stat to act and the goat runs. The next START tests 6 again, finds nothing and goes on to 7.
bool g16_event1::Event1Start() {
    EVENTSTR& e = EventStr;
    const int k = e.ev_idx;
    bool found = false;
    for (int i = 1; i < kReels; ++i)
        for (int r = 0; r < kRows; ++r) {
            WILD_STR& c = G_DEF->CBOXF->wild_str[i][r];
            if (!c.stat || c.reelkind != k) continue;
            // Clearing stat keeps the same cell from starting its animal again; act hands it on to
            // Event1Act and Event1ResultAct.
            c.stat = false;
            c.act = true;
            found = true;
        }
    if (found) {
        e.sym_kind = k;
        return true;
    }
    ++e.ev_idx;
    return e.ev_idx > g16_cbox::kLastAnimal;
}

// One animal's turn: the group sets off at frame 1, the centre symbol and burst come at frame 120
// and the animal's cells light up at frame 240. It ends no sooner than frame 360, and later if the
// group is still running.
bool g16_event1::Event1Act() {
    EVENTSTR& e = EventStr;
    const int animal = e.sym_kind - g16_cbox::kFirstAnimal;
    if (e.dly == 1 && animal >= 0 && animal < kAnimals) {
        if (engine::GameObject* g = BG_ANIMAL_GROUP[size_t(animal)].get()) {
            g->transform().set_local_position(e.animal_org_pos[size_t(animal)]);
            g->set_active(true);
        }
        play(kRuns[animal].sound);
    }
    // The first group shown runs along its own forward direction.
    bool running = false;
    // running is set before the limit test, so it is still true on the frame the group is hidden;
    // the turn can end on the next one.
    for (int a = 0; a < kAnimals && !running; ++a) {
        engine::GameObject* g = BG_ANIMAL_GROUP[size_t(a)].get();
        if (!g || !g->active_self()) continue;
        running = true;
        engine::Transform& t = g->transform();
        t.translate(engine::Vec3::forward() * (kRuns[a].speed * games::shows::dt()));
        if (past(t.local_position().x, kRuns[a].limit)) {
            g->set_active(false);
        } else if (e.dly >= games::shows::kLongWaitBound) {
            engine::log_debug(std::string("g16 event: ") + kGroups[a] + " did not cross its limit in " +
                              std::to_string(games::shows::kLongWaitBound) + " frames; hidden");
            g->set_active(false);
        }
    }
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    if (e.dly == 120) {
        play(G16SND::EV_BOOM_EFX_SND);
        play(G16SND::EV_SHINE_SND);
        // The first three animals take bursts 0, 1 and 2 in order; the test keeps this from
        // reaching the gold one.
        if (e.ptc_cnt < kGold) burst(e.ptc_cnt++);
        shake({kMainCam, kBgCam}, 0.2f, 20);
        if (engine::Animation* a = EV_CENTER_SYMBOL_ANI.get()) {
            a->set_enabled(true);
            a->play();
        }
        // The kind indexes the name table, so it is checked against the table's size first.
        if (e.sym_kind >= 0 && e.sym_kind < int(sym.symbol_name.size())) {
            e.temp_sym = sym.symbol_name[size_t(e.sym_kind)];
            if (engine::SpriteRenderer* s = ev_center_symbol_spt.get()) s->sprite = PB_DEF->GetSpriteAtlas(e.temp_sym + "_00");
        }
    }
    if (e.dly == 180) play(G16SND::EV_FIRST_STOP_SND);
    if (e.dly == 240) {
        play(G16SND::EV_SYMBOL_CHANGE_SND);
        shake({kMainCam, kBgCam}, 0.2f, 20);
        for (int i = 1; i < kReels; ++i)
            for (int r = 0; r < kRows; ++r) {
                if (!G_DEF->CBOXF->wild_str[i][r].act) continue;
                const int j = slot_on_row(i, r);
                // Cells of earlier animals still carry act, so the symbol on the slot is compared
                // as well to light only this animal's. This works because no face changes before
                // RESULT.
                if (j < 0 || sym.GetSymbolKind(i, j) != e.sym_kind) continue;
                sym.SetSymbolAnimation(i, j, ANI_KIND::SYM_EV_STOP);
                if (engine::ParticleSystem* p = ev_symbol_ptc[size_t(i)][size_t(r)].get()) {
                    p->start_color = kYellowStart;
                    p->play();
                }
                sym.SetSymbolColor(i, j, kWhite);
                sym.SymbolBackColorSet(i, j, kWhite);
                sym.SetSymbolWinbox(i, j, true, kWhite);
                refresh_label(i, j);
            }
    }
    return !running && e.dly >= 360;
}

// One frame of a cell's change: at frame 10 its animation starts, at frame 40 it takes its new
// face. The two flags are only ever set, so a caller looping over many cells can play each sound
// once for the whole frame. i and j are the cell's reel and row; s is the slot that shows it.
void g16_event1::ReelSymbolChangeEvent(int i, int j, bool& started, bool& changed) {
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    const int d = EventStr.dly;
    const int s = slot_on_row(i, j);
    if (d == 10) {
        started = true;
        if (s >= 0) sym.SetSymbolAnimation(i, s, ANI_KIND::SYM_EV_ACT);
        if (engine::ParticleSystem* p = ev_symbol_ptc[size_t(i)][size_t(j)].get()) {
            p->start_color = kWhite;
            p->play();
        }
    } else if (d == 40) {
        changed = true;
        // The cows spread reel 0's symbol, held in sym_kind, while the cover's cells become wild.
        const int face = G_DEF->CBOXF->cbox.event1kind == g16_cbox::COWS ? EventStr.sym_kind : games::R_0W;
        if (s >= 0) {
            sym.SymbolKindSet(i, s, face, 0);
            refresh_label(i, s);
        }
        // Cleared even when no slot shows the row, so that no cell stays marked after the change.
        G_DEF->CBOXF->wild_str[i][j].act = false;
    }
}

// Reels 1 to 4 change at frames 10 and 40. Reel 0 follows: its cover opens at frame 155, its faces
// change at frame 185, and the step ends at frame 215.
bool g16_event1::Event1ResultAct() {
    EVENTSTR& e = EventStr;
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    auto& cells = G_DEF->CBOXF->wild_str;
    bool started = false, changed = false;
    if (e.dly == 155) {
        play(G16SND::EV_BOOM_EFX_SND);
        e.ptc_cnt = kGold;
        burst(kGold);
        shake({kMainCam, kBgCam}, 0.2f, 20);
    }
    for (int i = 1; i < kReels; ++i)
        for (int r = 0; r < kRows; ++r)
            if (cells[i][r].act) ReelSymbolChangeEvent(i, r, started, changed);
    if (e.dly >= 155)
        for (int r = 0; r < kRows; ++r) {
            // Event1Start searches from reel 1, so reel 0's cells still hold stat and never act;
            // stat is what marks them for this part.
            if (!cells[0][r].stat) continue;
            const int j = slot_on_row(0, r);
            if (e.dly == 155) {
                Event1FirstReelOpenClose(false);
                started = true;
                if (j >= 0) {
                    sym.SetSymbolAnimation(0, j, ANI_KIND::SYM_EV_ACT);
                    // The old symbol is made transparent as the cover opens and is not seen again:
                    // the new face is set at frame 185, when the colour returns.
                    sym.SetSymbolColor(0, j, kClear);
                }
                games::shows::play(ev_symbol_ptc[0][size_t(r)]);
            } else if (e.dly == 185) {
                changed = true;
                if (j >= 0) {
                    sym.SetSymbolColor(0, j, kWhite);
                    sym.SymbolKindSet(0, j, G_DEF->CBOXF->cbox.evsymbol_kind1, 0);
                    refresh_label(0, j);
                }
                cells[0][r].stat = false;
            }
        }
    if (started) play(G16SND::EV_SYMBOL_CHANGE_SND);
    if (changed) play(G16SND::EV_SYMBOL_CHANGE2_SND);
    return e.dly >= 215;
}

// ---------------------------------------------------------------- kind 2 ---

bool g16_event1::Event2Action() {
    EVENTSTR& e = EventStr;
    ++e.dly;
    switch (e.seq) {
    case EV_SEQ::READY:
        if (e.dly == 1) {
            play(G16SND::EV_BOOM_EFX_SND);
            if (g16_bgact* b = bg()) b->BackFadeSet(true, 1, 1.0f);
            burst(0);
            shake({kMainCam, kBgCam}, 0.2f, 20);
            tint(1, {0.3f, 0.3f, 0.3f, 1});
        }
        if (e.dly >= 60) {
            e.next(EV_SEQ::START);
            play(G16SND::EV_COW_SND);
            play(G16SND::EV_RUN_SND);
            for (const auto& cow : EV_COW)
                if (engine::GameObject* c = cow.get()) {
                    // Only the height is reset, so each cow keeps its own place across the reels.
                    engine::Vec3 p = c->transform().local_position();
                    p.y = 5;
                    c->transform().set_local_position(p);
                    c->set_active(true);
                }
        }
        break;
    case EV_SEQ::START:
        if (Event2Start()) {
            // The builder stored the copied symbol in this cell; ReelSymbolChangeEvent needs it in
            // sym_kind before RESULT begins.
            e.sym_kind = G_DEF->CBOXF->wild_str[0][0].reelkind;
            stop(G16SND::EV_RUN_SND);
            e.next(EV_SEQ::ACT);
        }
        break;
    case EV_SEQ::ACT: e.next(EV_SEQ::RESULT); break;
    case EV_SEQ::RESULT:
        if (Event2ResultAct()) e.next(EV_SEQ::ADDWIN);
        break;
    case EV_SEQ::ADDWIN:
        if (e.dly > 60) e.next(EV_SEQ::END);
        break;
    default:
        if (e.dly == 1) all_white();
        if (e.dly >= 60) {
            e.act_sw = false;
            return true;
        }
    }
    return false;
}

// Cow c belongs to reel c + 1, so cow 0 lands on reel 1.
void g16_event1::land_cow(int c) {
    const int i = c + 1;
    auto& cells = G_DEF->CBOXF->wild_str;
    // Row 0 stands for the whole reel, as the builder marks all its rows together. A reel not
    // drawn is left alone, and so is one already landed on, because this is called on every frame
    // the cow is at or below 0.
    if (!cells[i][0].stat) return;
    games::shows::play(ev_cow_ptc[size_t(c)]);
    play(G16SND::EV_BOOM_EFX_SND);
    shake({kMainCam, kBgCam}, 0.2f, 20);
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    for (int r = 0; r < kRows; ++r) {
        const int j = slot_on_row(i, r);
        if (j < 0) continue;
        sym.SetSymbolAnimation(i, j, ANI_KIND::SYM_EV_STOP);
        sym.SetSymbolColor(i, j, kWhite);
        sym.SymbolBackColorSet(i, j, kWhite);
        sym.SetSymbolWinbox(i, j, true, kWhite);
        refresh_label(i, j);
    }
    // A separate loop, so that a row skipped above for want of a slot still goes from stat to act.
    for (int r = 0; r < kRows; ++r) {
        cells[i][r].stat = false;
        cells[i][r].act = true;
    }
}

// Drops the cows one after another, cow 0 from frame 60 and cow 1 from frame 120. The step is a
// fixed 0.1 a frame: moving straight down from 5, a cow lands after about 50 frames and is hidden
// at -6 after about 110.
bool g16_event1::Event2Start() {
    EVENTSTR& e = EventStr;
    const bool bound = e.dly >= games::shows::kLongWaitBound;
    if (bound) engine::log_debug("g16 event: the cows did not sink to -6 in " + std::to_string(games::shows::kLongWaitBound) +
                                 " frames; their landings are played and they are hidden");
    for (int c = 0; c < kCows; ++c) {
        engine::GameObject* cow = EV_COW[size_t(c)].get();
        if (bound) {
            // land_cow does nothing for a reel already landed on, so at the bound it can be called
            // for every cow.
            land_cow(c);
            if (cow) cow->set_active(false);
            continue;
        }
        if (!cow || !cow->active_self() || e.dly < 60 * (c + 1)) continue;
        engine::Transform& t = cow->transform();
        t.translate(engine::Vec3::forward() * 0.1f);
        if (t.local_position().y <= 0) land_cow(c);
        if (t.local_position().y <= -6) cow->set_active(false);
    }
    if (bound) return true;
    engine::GameObject* last = EV_COW[kCows - 1].get();
    // The last cow starts latest, so the wait is on it alone. The height is tested too, so that
    // being hidden does not by itself count as having dropped.
    return !last || (!last->active_self() && last->transform().local_position().y <= -6);
}

// The struck reels change at frames 10 and 40 through the shared cell routine, then hold their new
// faces until frame 95.
bool g16_event1::Event2ResultAct() {
    EVENTSTR& e = EventStr;
    if (e.dly == 10) {
        play(G16SND::EV_BOOM_EFX_SND);
        burst(kGold);
        shake({kMainCam, kBgCam}, 0.2f, 20);
    }
    bool started = false, changed = false;
    auto& cells = G_DEF->CBOXF->wild_str;
    for (int i = 0; i < kReels; ++i)
        for (int r = 0; r < kRows; ++r)
            if (cells[i][r].act) ReelSymbolChangeEvent(i, r, started, changed);
    if (started) play(G16SND::EV_SYMBOL_CHANGE_SND);
    if (changed) play(G16SND::EV_SYMBOL_CHANGE2_SND);
    if (e.dly < 95) return false;
    // Takes away the background fade that READY started, which would otherwise stay up after the
    // show.
    if (g16_bgact* b = bg()) b->BackFadeSet(true, 0, 0);
    return true;
}
