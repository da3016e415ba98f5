/*
 * Plays the results the builder has already drawn, as frame-counted step machines that hold no
 * outcome of their own. A StartSet method readies EventStr and the scene, then EventAction is
 * called frame by frame and passes to the show of the builder's event kind until it returns true.
 * The shows read the marked cells in the builder's wild_str, and event 2 also clears those marks
 * as it works through them. The select after free spins runs apart, on FreeEvStr, but borrows the
 * solo baker and the centre effect.
 */
#include "games/g18/g18_event1.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/g18/g18_cbox.h"
#include "games/g18/g18_def.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "session/format.h"

namespace {

using games::shows::clip;
using games::shows::comp;
using games::shows::from_to;
using games::shows::show;

// Slot tints: the window is darkened while cells are being turned, and white gives a slot its
// plain colours back.
constexpr engine::Rgba kDim{0.2f, 0.2f, 0.2f, 1};
constexpr engine::Rgba kWhite{1, 1, 1, 1};
constexpr engine::Rgba kCylinderBox{1, 0, 1, 1};

void play_ptc(const engine::Ref<engine::ParticleSystem>& p) { games::shows::play(p); }

// Sets the same scale on the three axes; an empty reference is passed over.
void scale(const engine::Ref<engine::GameObject>& o, float s) {
    if (o) o->transform().set_local_scale({s, s, s});
}

}  // namespace

void g18_event1::BeginScript() {
    GameEvent::BeginScript();
    FREE_SELECT_ANI = comp<engine::Animation>("FREE_SELECT");
    free_select_txt = comp<engine::Text>("FREE_SELECT/free_select_Text");
    // The text stays hidden until the select's second step writes to it.
    show(free_select_txt, false);
    EV_3REEL_ANI = comp<engine::Animation>("EV_3REEL_OBJ");
    games::shows::bind_grid("EV_3REEL_OBJ/EV_CYLINDER_REEL_{reel}", EV_CYLINDER_REEL);
    show(EV_3REEL_ANI, false);
    ev_center_ptc = comp<engine::ParticleSystem>("ev_center_ptc");
    ev_laydown_ptc = comp<engine::ParticleSystem>("ev_laydown_ptc");
    EV_BAKER_SOLO_ANI = comp<engine::Animation>("BAKER_SOLO");
    for (size_t k = 0; k < kSoloItems.size(); ++k)
        EV_BAKER_SOLO_OBJ[k] = engine::find(std::string("BAKER_SOLO/") + kSoloItems[k]);
    games::shows::bind_grid("EV_BAKERY_GROUP/BAKER_0{reel}", EV_BAKER_ANI);
    for (int i = 0; i < kReels; ++i) {
        // Index k here is the same item number as in the solo baker's list, whose first three
        // names match these, so one number picks the same item for both.
        for (size_t k = 0; k < kReelItems.size(); ++k)
            EV_BAKER_OBJ[size_t(i)][k] =
                engine::find(games::shows::cell_path("EV_BAKERY_GROUP/BAKER_0{reel}/ITEM/", i) + kReelItems[k]);
        ev_baker_ptc[size_t(i)][0] =
            comp<engine::ParticleSystem>(games::shows::cell_path("BAKER_PTC_GROUP/ev_baker_ptc{reel}", i));
        ev_baker_ptc[size_t(i)][1] =
            comp<engine::ParticleSystem>(games::shows::cell_path("BAKER_PTC_GROUP/ev_smog_ptc{reel}", i));
        for (int j = 0; j < kRows; ++j)
            for (size_t k = 0; k < kFreeItems.size(); ++k)
                EV_BAKER_FREE_OBJ[size_t(i)][size_t(j)][k] =
                    engine::find(games::shows::cell_path("F_BAKER_0{reel}/B_R_0{row}/", i, j) + kFreeItems[k]);
    }
    games::shows::bind_grid("EV_EFX_0{reel}/ev_symbol{row}_ptc", ev_symbol_ptc);
    EV_BAKER_FREE_ANI = comp<engine::Animation>("EV_FREE_BAKER");
    EV_MAIN_LAY_ANI = comp<engine::Animation>("MainFunc");
    // Must come after the lookups above, because it hides the objects they found.
    Reset();
}

g18_cbox& g18_event1::builder() const { return *G_DEF->as<g18_cbox>(); }

void g18_event1::dim_window() const { TintSlots(kDim); }
void g18_event1::restore_window() const { TintSlots(kWhite); }

// Row 0 speaks for the whole reel, since event 1 turns whole reels wild. Event 2 marks single
// cells and therefore tests each row itself.
bool g18_event1::marked_reel(int i) const { return builder().wild_str[i][0].stat; }

// Shows item k alone; a k outside the list, such as -1, hides them all.
void g18_event1::show_solo_item(int k) {
    for (size_t n = 0; n < EV_BAKER_SOLO_OBJ.size(); ++n) show(EV_BAKER_SOLO_OBJ[n], int(n) == k);
}

// Hides the bakers' items and undoes what event 3 does to the free-spin ones: it spins the chosen
// items and shrinks the others to 2.5, so rotation goes back to zero and scale to 3.
void g18_event1::Reset() {
    for (const auto& reel : EV_BAKER_OBJ) show(reel, false);
    for (const auto& reel : EV_BAKER_FREE_OBJ)
        for (const auto& cell : reel)
            for (const auto& item : cell) {
                show(item, false);
                if (!item) continue;
                item->transform().set_local_euler({0, 0, 0});
                scale(item, 3);
            }
    show(EV_BAKER_SOLO_OBJ, false);
}

// Returns true once the show is over. The running show clears act_sw on that same call, and so
// does the default case, so an unknown kind cannot hold up the game.
bool g18_event1::EventAction() {
    switch (G_DEF->CBOXF->cbox.event1kind) {
    case g18_cbox::EVENT_KIND::FREE_ITEMS: return Event3Action();
    case g18_cbox::EVENT_KIND::CYLINDERS: return Event2Action();
    case g18_cbox::EVENT_KIND::WILD_REELS: return Event1Action();
    default:
        // No show of this kind: the event state ends at once.
        engine::log_debug("g18 event: no show for kind " + std::to_string(G_DEF->CBOXF->cbox.event1kind) +
                          "; it ends at once");
        EventStr.act_sw = false;
        return true;
    }
}

// Puts the builder's symbol for the cell on the slot now standing on row j. The face is read from
// the builder rather than taken to be wild, so the sub-object flags follow whatever is there. A
// negative slot means there is nothing to change.
void g18_event1::EventChangeEventSymbol(int i, int j) {
    const int slot = slot_on_row(i, j);
    if (slot < 0) return;
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    const int face = builder().GetSymbolAttrKind(i, j, 0);
    sym.SymbolKindSet(i, slot, face, 0);
    sym.SetSymbolAnimation(i, slot, ANI_KIND::CHANGE);
    sym.SetSymbolSubObject(i, slot, 0, face == games::R_0W ? 1 : 0, face == games::R_0B);
}

// ---------------------------------------------------------------- event 1 --

void g18_event1::Event1StartSet() {
    EventStr.start(EV_SEQ::READY);
    for (auto& reel : builder().wild_str)
        for (auto& cell : reel) cell.act = false;
    // Drawn from 0 to 2 only, although the solo baker has six items, because the reel bakers carry
    // just the first three.
    EventStr.ev_kind = from_to(0, 2);
    EventStr.idx = 0;
    EventStr.idx_j = 0;
    play(G18SND::EV_BOO1_SND);
    play(G18SND::EV_CENTER_OBJ_COME_SND);
    play_ptc(ev_center_ptc);
}

void g18_event1::Event1SoloBakerAni(const std::string& aniname) {
    show_solo_item(EventStr.ev_kind);
    clip(EV_BAKER_SOLO_ANI, aniname);
}

// Brings in the baker of reel i; an index outside the five reels is ignored.
void g18_event1::Event1ReelStop(int i) {
    if (i < 0 || i >= kReels) return;
    play(G18SND::EV_OBJECT_COME_SND);
    int k = EventStr.ev_kind;
    // A reel that did not turn wild must not show the solo baker's item, so the draw repeats until
    // it differs: with ev_kind 1 the result is 0 or 2, equally likely.
    if (!marked_reel(i))
        do k = from_to(0, 2);
        while (k == EventStr.ev_kind);
    show(EV_BAKER_OBJ[size_t(i)][size_t(k)], true);
    clip(EV_BAKER_ANI[size_t(i)], "g18_baker_come");
    play_ptc(ev_baker_ptc[size_t(i)][0]);
}

// READY lets the matching bakers cheer at frame 60 and sends the others off at 150, START serves
// one reel, ACT looks for the next, and END sends the solo baker out. The frame tests use
// equality, so the method has to be called once a frame, and each step counts dly from zero.
bool g18_event1::Event1Action() {
    EVENTSTR& e = EventStr;
    switch (e.seq) {
    case EV_SEQ::READY: {
        ++e.dly;
        if (e.dly == 60) {
            play(G18SND::EV_START_SND);
            bool any = false;
            for (int i = 0; i < kReels; ++i)
                if (marked_reel(i)) {
                    clip(EV_BAKER_ANI[size_t(i)], "g18_baker_get");
                    any = true;
                }
            if (any) play(G18SND::EV_OBJECT_JUMP_SND);
        } else if (e.dly == 150) {
            bool any = false;
            for (int i = 0; i < kReels; ++i) {
                if (marked_reel(i)) continue;
                play(G18SND::EV_BOO1_SND);
                play_ptc(ev_baker_ptc[size_t(i)][1]);
                clip(EV_BAKER_ANI[size_t(i)], "g18_baker_gone");
                any = true;
            }
            if (any) play(G18SND::EV_BOO1_SND);
            play(G18SND::EV_BGM);
        } else if (e.dly >= 180) {
            e.next(EV_SEQ::START);
            e.idx_j = 0;
        }
        break;
    }
    case EV_SEQ::START:
        // The first reel served is reel 0, marked or not. An unmarked one passes through without
        // turning a row.
        if (serve_reel()) e.next(EV_SEQ::ACT);
        break;
    case EV_SEQ::ACT: {
        // Searches only to the right of the reel just served. With reels 1 and 3 marked, idx goes
        // 0, 1, 3 and then the show moves to END.
        int next = e.idx + 1;
        while (next < kReels && !marked_reel(next)) ++next;
        if (next < kReels) {
            e.idx = next;
            e.idx_j = 0;
            e.next(EV_SEQ::START);
        } else {
            e.next(EV_SEQ::END);
        }
        break;
    }
    case EV_SEQ::END:
        ++e.dly;
        if (e.dly == 30) {
            play_ptc(ev_center_ptc);
            Event1SoloBakerAni("g18_baker_solo_out");
            stop(G18SND::EV_BGM);
            play(G18SND::EV_START_SND);
        } else if (e.dly >= 60) {
            e.act_sw = false;
            e.dly = 0;
            return true;
        }
        break;
    default: e.next(EV_SEQ::END); break;
    }
    return false;
}

// Returns true on the call that finishes the reel. dly runs on through all three stages and is not
// restarted between them; an unmarked reel falls through them in one call and is over on frame 11.
bool g18_event1::serve_reel() {
    // dly_seq: 0 the first ten frames, 1 the baker's hit clip, 2 the rows.
    EVENTSTR& e = EventStr;
    const int i = e.idx;
    const bool marked = marked_reel(i);
    ++e.dly;
    if (e.dly_seq == 0) {
        if (e.dly <= 10) return false;
        if (marked) {
            clip(EV_BAKER_ANI[size_t(i)], "g18_baker_hit");
            play_ptc(ev_baker_ptc[size_t(i)][0]);
            play(G18SND::EV_CENTER_OBJ_COME_SND);
        }
        e.dly_seq = 1;
        e.wait = 0;
        // The clip has only just been started, so the wait on it begins with the next call.
        if (marked) return false;
    }
    if (e.dly_seq == 1) {
        if (marked && !games::shows::clip_over(EV_BAKER_ANI[size_t(i)], e.wait, games::shows::kWaitBound, "g18 baker's hit"))
            return false;
        if (marked) {
            shake({kBgCam, kMainCam}, 0.4f, 20);
            play(G18SND::EV_OBJECT_DOWN_SND);
        }
        // -1 means no row is left to turn, which ends an unmarked reel at once.
        e.idx_j = marked ? 0 : -1;
        // The rows are timed from here, since the length of the clip's wait is not fixed. If the
        // wait ends on frame 40, rows 0 to 3 turn on frames 40, 45, 50 and 55.
        e.row_dly = e.dly;
        show(EV_BAKER_OBJ[size_t(i)], false);
        e.dly_seq = 2;
    }
    if (e.idx_j < 0) return true;
    if (e.dly != e.row_dly + 5 * e.idx_j) return false;
    EventChangeEventSymbol(i, e.idx_j);
    play_ptc(ev_symbol_ptc[size_t(i)][size_t(e.idx_j)]);
    play(G18SND::EV_SYMBOL_COME_SND);
    e.idx_j = e.idx_j + 1 < kRows ? e.idx_j + 1 : -1;
    return e.idx_j < 0;
}

// ---------------------------------------------------------------- event 2 --

void g18_event1::Event2StartSet() {
    EventStr.start(EV_SEQ::READY);
    for (auto& reel : builder().wild_str)
        for (auto& cell : reel) cell.act = false;
    play(G18SND::EV_REEL_ROLL_SND);
    play(G18SND::EV_BOO1_SND);
    play(G18SND::EV_LAY_UP_SND);
    EventStr.idx = 0;
    show(EV_3REEL_ANI, true);
    // Sets all three cylinders turning again; without it the last event's settled state would make
    // Event2ReelSpin report them done at once.
    EventStr.reel3stat = {0, 0, 0};
}

// Turns the cylinders and returns true when all three are set. dly is the caller's frame count:
// the stops fall on exactly 60, 90 and 120, so a skipped count would leave its cylinder turning.
// Each cylinder is set on the call after its stop, the last one normally at 121.
bool g18_event1::Event2ReelSpin(int dly) {
    static constexpr const char* kStops[kCylinders] = {"g18_ev_3reel_1stop", "g18_ev_3reel_2stop", "g18_ev_3reel_3stop"};
    const CBOX_STR& c = G_DEF->CBOXF->cbox;
    const int symbols[kCylinders] = {c.evsymbol_kind1, c.evsymbol_kind2, c.evsymbol_kind3};
    bool all_set = true;
    for (int n = 0; n < kCylinders; ++n) {
        int& stat = EventStr.reel3stat[size_t(n)];
        engine::GameObject* cyl = EV_CYLINDER_REEL[size_t(n)].get();
        if (stat == 0) {
            // At 15 degrees a call, a full turn takes 24 calls.
            if (cyl) cyl->transform().rotate({-15, 0, 0});
            if (dly == 60 + 30 * n) {
                stat = 1;
                clip(EV_3REEL_ANI, kStops[n]);
                if (n == kCylinders - 1) stop(G18SND::EV_REEL_ROLL_SND);
                play(G18SND::EV_START_SND);
                play(G18SND::EV_OBJECT_DOWN_SND);
            }
        } else if (stat == 1) {
            // A face showing the cylinder's symbol (one it can show, else
            // any face).
            const auto& faces = kCylinderFaces[size_t(n)];
            bool shown = false;
            // Checked first because the redraw below would never end for a symbol that is on none
            // of the faces.
            for (int f : faces) shown = shown || f == symbols[n];
            // Several faces carry the same symbol, and one of them is picked at random. Symbol 5
            // on the second cylinder is on faces 1, 4, 6 and 8; face 4 gives a turn of -144
            // degrees.
            int a = from_to(0, 9);
            while (shown && faces[size_t(a)] != symbols[n]) a = from_to(0, 9);
            if (cyl) cyl->transform().set_local_euler({-36.0f * float(a), 0, 0});
            stat = 2;
        }
        all_set = all_set && stat == 2;
    }
    return all_set;
}

void g18_event1::Event2Reel3Ani(const std::string& ani) { clip(EV_3REEL_ANI, ani); }

void g18_event1::Event2LayDownUp() {
    clip(EV_MAIN_LAY_ANI, "g18_ev_main_down_up");
    play(G18SND::EV_LAY_DOWN_SND);
}

// Boxes the marked cells of a landed reel. It depends on the marks still being set, so it has to
// run before Event2Action's START step starts clearing them.
void g18_event1::Event2ReelStop(int i) {
    if (i < 0 || i >= kReels) return;
    for (int j = 0; j < kRows; ++j) {
        if (!builder().wild_str[i][j].stat) continue;
        const int slot = slot_on_row(i, j);
        if (slot >= 0) PB_DEF->PB_SYM_SPINF->SetSymbolWinbox(i, slot, true, kCylinderBox);
    }
}

// Lights up the marked cells, turns them one at a time, then takes the cylinders away and restores
// the window. Returns true on the last frame of END.
bool g18_event1::Event2Action() {
    EVENTSTR& e = EventStr;
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    auto& cells = builder().wild_str;
    switch (e.seq) {
    case EV_SEQ::READY:
        ++e.dly;
        if (e.dly == 30) {
            play(G18SND::EV_BGM);
            // The whole window is dimmed first and the marked cells are whitened after; the other
            // way round they would go dark too.
            dim_window();
            for (int i = 0; i < kReels; ++i) {
                // Boxes are cleared by slot over the reel's full slot count, while the marked
                // cells are found by row, so only those need slot_on_row.
                for (int j = 0; j < G_DEF->view_symbolsu[size_t(i)]; ++j) sym.SetSymbolWinbox(i, j, false, kWhite);
                for (int r = 0; r < kRows; ++r) {
                    const int slot = slot_on_row(i, r);
                    if (slot < 0 || !cells[i][r].stat) continue;
                    sym.SetSymbolColor(i, slot, kWhite);
                    sym.SymbolBackColorSet(i, slot, kWhite);
                }
            }
        } else if (e.dly >= 60) {
            e.next(EV_SEQ::START);
        }
        break;
    case EV_SEQ::START: {
        int ci = -1, cj = -1;
        // Finds the first marked cell, by reel and then by row. The inner break leaves only the
        // row loop; the test on ci stops the reel loop.
        for (int i = 0; i < kReels && ci < 0; ++i)
            for (int j = 0; j < kRows; ++j)
                if (cells[i][j].stat) {
                    ci = i;
                    cj = j;
                    break;
                }
        if (ci < 0) {
            e.next(EV_SEQ::END);
            break;
        }
        // One cell turns every 15 frames: three marked cells turn on frames 15, 30 and 45 of this
        // step, and the next call finds none and goes to END.
        if (++e.dly < 15) break;
        shake({kBgCam, kMainCam}, 0.2f, 10);
        EventChangeEventSymbol(ci, cj);
        play_ptc(ev_symbol_ptc[size_t(ci)][size_t(cj)]);
        // The marks serve as the list of work left. If this one stayed set, the search would find
        // the same cell again and never reach END.
        cells[ci][cj].stat = false;
        play(G18SND::EV_BOO1_SND);
        play(G18SND::EV_SYMBOL_COME_SND);
        e.dly = 0;
        break;
    }
    case EV_SEQ::END:
        ++e.dly;
        if (e.dly == 1) {
            play(G18SND::EV_LAY_UP_SND);
            clip(EV_3REEL_ANI, "g18_ev_3reel_out");
        } else if (e.dly == 40) {
            Event2LayDownUp();
        } else if (e.dly >= 120) {
            // Held back until frame 120, which leaves 80 frames for the lay clip started at 40
            // before the tint and the cylinders go.
            restore_window();
            show(EV_3REEL_ANI, false);
            e.act_sw = false;
            e.dly = 0;
            stop(G18SND::EV_BGM);
            return true;
        }
        break;
    default: e.next(EV_SEQ::END); break;
    }
    return false;
}

// ---------------------------------------------------------------- event 3 --

void g18_event1::Event3FreeMainLayPos(int type) {
    // The type chooses only the sound, 1 for up and anything else for down; the animation is
    // enabled either way.
    if (engine::Animation* a = EV_MAIN_LAY_ANI.get()) a->set_enabled(true);
    play(type == 1 ? G18SND::EV_LAY_UP_SND : G18SND::EV_LAY_DOWN_SND);
}

// Shows in each cell just the item the builder dealt it and hides the other two: reelkind 1 leaves
// the waffle. A reelkind outside 0 to 2 would show nothing.
void g18_event1::Event3StartSet() {
    Event3FreeMainLayPos(1);
    EventStr.start(EV_SEQ::READY);
    const auto& cells = builder().wild_str;
    for (int i = 0; i < kReels; ++i)
        for (int j = 0; j < kRows; ++j)
            for (int k = 0; k < int(kFreeItems.size()); ++k)
                show(EV_BAKER_FREE_OBJ[size_t(i)][size_t(j)][size_t(k)], cells[i][j].reelkind == k);
    clip(EV_BAKER_FREE_ANI, "g18_free_baker_come");
}

// Dims the window, shows which item was chosen, turns the matching cells at frame 180 of START and
// cleans up in END. The builder's cells are only read here, so their marks outlast the show.
bool g18_event1::Event3Action() {
    EVENTSTR& e = EventStr;
    const CBOX_STR& c = G_DEF->CBOXF->cbox;
    const auto& cells = builder().wild_str;
    switch (e.seq) {
    case EV_SEQ::READY:
        ++e.dly;
        if (e.dly == 1) {
            clip(EV_BAKER_FREE_ANI, "g18_free_baker_idle");
            dim_window();
        } else if (e.dly >= 30) {
            clip(EV_MAIN_LAY_ANI, "g18_ev_main_down_up");
            e.next(EV_SEQ::START);
        }
        break;
    case EV_SEQ::START:
        ++e.dly;
        if (e.dly == 30) {
            shake({kBgCam, kMainCam}, 0.2f, 15);
            play_ptc(ev_laydown_ptc);
            play(G18SND::EV_LAY_DOWN_SND);
        } else if (e.dly == 60) {
            const int item = c.evsymbol_kind1;
            // The solo baker's list has another order, so the item number is translated: 1, the
            // waffle, becomes entry 5. A number out of range shows no item.
            show_solo_item(item >= 0 && item < int(kFreeSoloItem.size()) ? kFreeSoloItem[size_t(item)] : -1);
            clip(EV_BAKER_SOLO_ANI, "g18_baker_solo_come");
            play_ptc(ev_center_ptc);
            shake({kBgCam, kMainCam}, 0.2f, 15);
            play(G18SND::EV_BOO1_SND);
            play(G18SND::EV_CENTER_OBJ_COME_SND);
        } else if (e.dly == 120) {
            clip(EV_BAKER_SOLO_ANI, "g18_baker_solo_idle");
        }
        // A separate test rather than another branch, so the items keep moving on frame 120 and on
        // the later frames that have actions of their own.
        if (e.dly >= 120) {
            for (int i = 0; i < kReels; ++i)
                for (int j = 0; j < kRows; ++j) {
                    const int k = cells[i][j].reelkind;
                    if (k < 0 || k >= int(kFreeItems.size())) continue;
                    const engine::Ref<engine::GameObject>& item = EV_BAKER_FREE_OBJ[size_t(i)][size_t(j)][size_t(k)];
                    if (!item) continue;
                    if (cells[i][j].stat) {
                        // Ten degrees a frame makes one turn in 36 frames. The chosen items keep
                        // full size while the rest shrink, which sets them apart before they turn
                        // wild.
                        item->transform().rotate({0, 10, 0});
                        scale(item, 3);
                    } else {
                        scale(item, 2.5f);
                    }
                }
        }
        if (e.dly == 180) {
            shake({kBgCam, kMainCam}, 0.2f, 15);
            play(G18SND::EV_BOO1_SND);
            play(G18SND::EV_OBJECT_JUMP_SND);
            play_ptc(ev_center_ptc);
            clip(EV_BAKER_SOLO_ANI, "g18_baker_solo_out");
            clip(EV_BAKER_FREE_ANI, "g18_free_baker_out");
            PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
            for (int i = 0; i < kReels; ++i)
                for (int j = 0; j < kRows; ++j) {
                    if (!cells[i][j].stat) continue;
                    play_ptc(ev_symbol_ptc[size_t(i)][size_t(j)]);
                    // Done before the slot test, so the item disappears even where the cell has no
                    // slot to change.
                    show(EV_BAKER_FREE_OBJ[size_t(i)][size_t(j)], false);
                    const int slot = slot_on_row(i, j);
                    if (slot < 0) continue;
                    sym.SetSymbolColor(i, slot, kWhite);
                    sym.SymbolBackColorSet(i, slot, kWhite);
                    // The last argument is the chosen item plus one, 1 to 3, where
                    // EventChangeEventSymbol passes 0.
                    sym.SymbolKindSet(i, slot, games::R_0W, c.evsymbol_kind1 + 1);
                    sym.SetSymbolAnimation(i, slot, ANI_KIND::CHANGE);
                }
        } else if (e.dly >= 240) {
            e.next(EV_SEQ::END);
        }
        break;
    case EV_SEQ::END:
        // Ends on its first call, with no frames counted. The items of the cells that did not turn
        // are still showing until now.
        restore_window();
        for (const auto& reel : EV_BAKER_FREE_OBJ)
            for (const auto& cell : reel) show(cell, false);
        e.act_sw = false;
        return true;
    default: e.next(EV_SEQ::END); break;
    }
    return false;
}

// ---------------------------------------------------------------- select ---

void g18_event1::FreeSelectEventSet() {
    // The outcome is settled once from the bank at this moment and kept in type, so paying the
    // bank later cannot alter which branch runs.
    FreeEvStr = {};
    FreeEvStr.type = SelectType(pub_static::freestr.jumsu);
}

// Step 0 brings the solo baker in, 1 shows the outcome, 2 waits out the clip and acts on the
// outcome, and 4 ends the select through the default case; 3 is not used.
void g18_event1::FreeSelectEvent() {
    FREEEVSTR& f = FreeEvStr;
    auto& fs = pub_static::freestr;
    switch (f.seq) {
    case 0:
        ++f.dly;
        if (f.dly == 1) {
            // Must run before the item is shown, because it hides the solo baker's items as well.
            Reset();
            show_solo_item(from_to(0, 2));
            clip(EV_BAKER_SOLO_ANI, "g18_baker_solo_come");
            play_ptc(ev_center_ptc);
            play(G18SND::EV_BOO1_SND);
            play(G18SND::EV_CENTER_OBJ_COME_SND);
        } else if (f.dly >= 60) {
            f.seq = 1;
            f.dly = 0;
        }
        break;
    case 1: {
        if (++f.dly < 60) break;
        engine::Text* t = free_select_txt.get();
        const auto say = [t](const std::string& text, engine::Rgba col) {
            if (!t) return;
            t->set_text(text);
            t->color = col;
            t->object().set_active(true);
        };
        if (f.type == MORE) {
            say("FREE SPIN\nBONUS", {1, 0.92156863f, 0.015686275f, 1});
            clip(FREE_SELECT_ANI, "g18_free_select_free");
        } else if (f.type == PAY) {
            // The bank is widened to 64 bits before the multiplication, so a large bank at a high
            // level does not overflow an int.
            say(session::compose("Winning\n{0:#0}", int64_t{fs.jumsu} * pub_static::playstr.gamelevel), {0, 1, 0, 1});
            clip(FREE_SELECT_ANI, "g18_free_select_jumsu");
            play(G18SND::EV_OBJECT_JUMP_SND);
        } else {
            say("FINISH", {1, 0, 0, 1});
            clip(FREE_SELECT_ANI, "g18_free_select_finish");
            play(G18SND::EV_START_SND);
        }
        clip(EV_BAKER_SOLO_ANI, "g18_baker_solo_out");
        play_ptc(ev_center_ptc);
        f.seq = 2;
        f.dly = 0;
        f.wait = 0;
        // Step 2 starts with its own counters at zero, or the frames counted here would shorten
        // its pause.
        f.clip_done = false;
        break;
    }
    case 2:
        // The select's clips switch their animation off as they end.
        if (!f.clip_done) {
            // The 60-frame pause below starts only when the clip is over, and clip_done keeps the
            // clip from being tested again after that.
            if (!games::shows::clip_over(FREE_SELECT_ANI, f.wait, games::shows::kWaitBound, "g18 select")) break;
            f.clip_done = true;
        }
        if (++f.dly < 60) break;
        if (f.type == MORE) {
            // This branch stays in the step until frame 120, so the equality makes the spins be
            // granted once. The other branch leaves the step on its first pass and needs no such
            // test.
            if (f.dly == 60) {
                show(free_select_txt, false);
                if (engine::Animation* a = FREE_SELECT_ANI.get()) a->set_enabled(false);
                SelectMoreSpins();
            }
            if (f.dly >= 120) f.seq = 4;
        } else {
            if (f.type == PAY) {
                // The bank is paid once, as the text goes.
                show(free_select_txt, false);
                SelectPayBank();
            }
            f.seq = 4;
        }
        break;
    default: SelectEnd(f.type == MORE); break;
    }
}
