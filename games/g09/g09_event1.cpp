/*
 * Shows g09's gem events on a layer of holders, one per cell, in front of the reels. The GemCome
 * methods bring the gems in, EventSet starts the show and EventAction advances it one frame per
 * call until it returns true. Colours and wild cells are read from the builder's wild_str
 * throughout, so that overlay must stay unchanged from the gems' arrival to the end of the show.
 * EventSymbolAct then puts the result onto the real symbols, and Reset clears the gem layer.
 */
#include "games/g09/g09_event1.h"

#include <functional>
#include <string>

#include "engine/engine.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/g09/g09_cbox.h"
#include "games/g09/g09_def.h"

namespace {

using games::shows::clip;
using games::shows::show;

constexpr engine::Rgba kWhite{1, 1, 1, 1};
constexpr const char* kGemNames[g09_event1::kColours] = {"gem01_obj", "gem02_obj", "gem03_obj", "gem04_obj"};

void play_ptc(const engine::Ref<engine::ParticleSystem>& p) { games::shows::play(p); }

}  // namespace

void g09_event1::BeginScript() {
    GameEvent::BeginScript();
    using games::shows::bind_grid;
    using games::shows::comp;
    if (engine::Ref<engine::GameObject> m = engine::find("MainFunc")) {
        MAIN_FLAME_ANI = m->get<engine::Animation>();
        REELFRAME = m->find("REELFRAME");
    }
    EVENT3D = engine::find("FRONT_AREA/EVENT3D");
    FREE_PTC_EFX = engine::find("FRONT_AREA/FREE_PTC_EFX");
    ev_down_hit_ptc = comp<engine::ParticleSystem>("ev_down_hit_ptc");
    bind_grid("EV_SYMBOL/EV_REEL_{reel}", EV_REEL_ANI);
    bind_grid("EV_SYMBOL/EV_REEL_{reel}/ev_reel_hit_ptc", ev_reel_hit_ptc);
    bind_grid("EV_SYMBOL/EV_REEL_{reel}/EV_FREE_BOX", EV_FREE_BIG_BOX_ANI);
    bind_grid("EV_SYMBOL/EV_REEL_{reel}/ev_symbol{row}_ptc", ev_symbol_ptc);
    bind_grid("EV_SYMBOL/EV_REEL_{reel}/ev_sym{row}_ptc", ev_sym_come_ptc);
    bind_grid("EV_SYMBOL/EV_REEL_{reel}/EV_SYMBOL{row}", EV_SYMBOL_ANI);
    // The name's place in kGemNames is the colour number: colour 0 shows gem01_obj and colour 3
    // gem04_obj. Each colour gets its own grid of cells.
    for (int c = 0; c < kColours; ++c)
        bind_grid(std::string("EV_SYMBOL/EV_REEL_{reel}/EV_SYMBOL{row}/EV_GEM/") + kGemNames[c], ev_gem_obj[size_t(c)]);
    // Reset works on the grids bound above, so it has to come last.
    Reset();
}

void g09_event1::Reset() {
    EventStr.act_sw = false;
    // END together with act_sw false is the resting state, the same one finish leaves.
    EventStr.next(EV_SEQ::END);
    for (int i = 0; i < kReels; ++i) {
        EventStr.symbol_rot_sw[size_t(i)] = false;
        if (engine::Animation* box = EV_FREE_BIG_BOX_ANI[size_t(i)].get()) box->set_enabled(false);
        for (int j = 0; j < kRows; ++j) {
            if (engine::Animation* h = EV_SYMBOL_ANI[size_t(i)][size_t(j)].get()) {
                // FrameUpdate adds to the holder's rotation frame by frame, so the pose is set
                // back before the holder is hidden; the next gem then starts upright.
                engine::Transform& t = h->object().transform();
                t.set_local_scale({1, 1, 1});
                t.set_local_rotation({});
                h->object().set_active(false);
            }
            for (const auto& gem : ev_gem_obj) show(gem[size_t(i)][size_t(j)], false);
        }
    }
}

int g09_event1::colour(int i, int j) const { return G_DEF->CBOXF->wild_str[i][j].reelkind; }
bool g09_event1::picked(int i, int j) const { return G_DEF->CBOXF->wild_str[i][j].stat; }

void g09_event1::show_gem(int i, int j) {
    const int c = colour(i, j);
    // Colour is -1 without an event, and the test keeps it from being used as an index. This
    // switches one gem on and leaves the cell's other colours alone; Reset is what hides them.
    if (c >= 0 && c < kColours) show(ev_gem_obj[size_t(c)][size_t(i)][size_t(j)], true);
}

void g09_event1::holder(int i, int j, const char* name) { clip(EV_SYMBOL_ANI[size_t(i)][size_t(j)], name); }


// Plays the reel's hit effect at height y, keeping its x and z. Callers pair -90 with a point
// below the centre and 90 with one above it, so the effect fits the side the gems come from.
void g09_event1::burst(int i, float angle, float y) {
    engine::ParticleSystem* p = ev_reel_hit_ptc[size_t(i)].get();
    if (!p) return;
    p->play();
    engine::Transform& t = p->object().transform();
    t.set_local_euler({angle, 0, 0});
    engine::Vec3 at = t.local_position();
    at.y = y;
    t.set_local_position(at);
}

// ---------------------------------------------------------------- arrival --

void g09_event1::Event1GemCome(int i) {
    clip(EV_REEL_ANI[size_t(i)], "g09_ev_reel_come_up");
    // From here FrameUpdate turns this reel's gems, even before the show itself starts, until a
    // later step or finish clears the flag.
    EventStr.symbol_rot_sw[size_t(i)] = true;
    burst(i, -90, -1.6f);
    shake({kMainCam, kBgCam}, 0.2f, 10);
    play(G09SND::EV_GEM_GIVE_SND);
    for (int j = 0; j < kRows; ++j) {
        holder(i, j, "g09_ev_gem_ready");
        show_gem(i, j);
    }
}

// The counterpart of Event1GemCome for gems that come from above: the carrier clip runs downward
// and the hit effect sits at the top.
void g09_event1::Event2GemCome(int i) {
    play(G09SND::EV_GEM_GIVE_SND);
    clip(EV_REEL_ANI[size_t(i)], "g09_ev_reel_come_down");
    EventStr.symbol_rot_sw[size_t(i)] = true;
    burst(i, 90, 1.7f);
    shake({kMainCam, kBgCam}, 0.2f, 10);
    for (int j = 0; j < kRows; ++j) {
        holder(i, j, "g09_ev_gem_ready");
        show_gem(i, j);
    }
}

// Here i counts landings and not a column: each call fills one row across the five reels, so three
// calls fill the window and further ones do nothing.
void g09_event1::Event3GemCome(int i) {
    if (i > 2) return;
    play(G09SND::EV_GEM_BOOM_SND);
    for (int k = 0; k < kReels; ++k) burst(k, 90, 1.7f);
    shake({kMainCam, kBgCam}, 0.2f, 10);
    // Reel 0 brings the bottom row of gems, reel 1 the middle, reel 2 the top.
    const int row = 2 - i;
    for (int k = 0; k < kReels; ++k) {
        holder(k, row, "g09_ev_gem_come");
        show_gem(k, row);
    }
}

void g09_event1::Event3BoxCome() {
    play(G09SND::EV_GEM_BOOM_SND);
    for (int i = 0; i < kReels; ++i) {
        // Event3GemCome plays no carrier clip, unlike the other two arrivals, so the carriers are
        // put at their origin by hand.
        if (engine::Animation* r = EV_REEL_ANI[size_t(i)].get()) r->object().transform().set_local_position({0, 0, 0});
        clip(EV_FREE_BIG_BOX_ANI[size_t(i)], "g09_ev_free_box_come");
    }
}

// ---------------------------------------------------------------- shared ---

void g09_event1::EventMainSymbolBright(float d) {
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    TintSlots({d, d, d, 1});
    // The wild mark is set again from each symbol's present kind, and the label is switched off
    // for every slot, at full brightness too.
    for (int i = 0; i < kReels; ++i)
        for (int j = 0; j < G_DEF->view_symbolsu[size_t(i)]; ++j)
            sym.SetSymbolSubObject(i, j, 0, sym.GetSymbolKind(i, j) == games::R_0W ? 1 : 0, false);
}

// Turns the real symbols under the picked cells into the event's result. Type 0 sets them still
// with their mark hidden, while gems are breaking; type 1 starts their event animation and lifts
// the dimming from them. Both types set the symbol kind, so kind 3 can go straight to type 1.
void g09_event1::EventSymbolAct(int act_type) {
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    const games::GameBuilder& b = *G_DEF->CBOXF;
    for (int i = 0; i < kReels; ++i) {
        const int slots = G_DEF->view_symbolsu[size_t(i)];
        for (int j = 0; j < slots; ++j) {
            const int r = sym.GetSymbolDimLoc(i, j, slots);
            // Slots outside the visible rows have no cell in the overlay, so they are dropped
            // before picked is asked.
            if (r < 0 || r >= kRows || !picked(i, r)) continue;
            // The last argument is the gem colour plus one: colour 0 passes 1 and colour 3 passes
            // 4.
            sym.SymbolKindSet(i, j, b.reeldim[i][r], colour(i, r) + 1);
            if (act_type == 0) {
                sym.SetSymbolAnimation(i, j, ANI_KIND::SYM_EV_STOP);
                sym.SetSymbolSubObject(i, j, 0, 0, false);
            } else {
                sym.SetSymbolAnimation(i, j, ANI_KIND::SYM_EV_ACT);
                sym.SetSymbolColor(i, j, kWhite);
            }
        }
    }
}

// The caller's test chooses the cells. Each one plays its burst and the holder's leaving clip in
// the same frame, so the effect covers the gem as it goes.
void g09_event1::break_gems(const std::function<bool(int, int)>& which) {
    for (int i = 0; i < kReels; ++i)
        for (int j = 0; j < kRows; ++j) {
            if (!which(i, j)) continue;
            play_ptc(ev_symbol_ptc[size_t(i)][size_t(j)]);
            holder(i, j, "g09_ev_gem_gone");
        }
}

void g09_event1::EventComePtcAct() {
    for (int i = 0; i < kReels; ++i)
        for (int j = 0; j < kRows; ++j)
            if (picked(i, j)) play_ptc(ev_sym_come_ptc[size_t(i)][size_t(j)]);
}

void g09_event1::FrameUpdate() {
    for (int i = 0; i < kReels; ++i) {
        // This does not look at act_sw: gems turn from their arrival on, while the event may still
        // be waiting to start.
        if (!EventStr.symbol_rot_sw[size_t(i)]) continue;
        for (const auto& h : EV_SYMBOL_ANI[size_t(i)])
            if (engine::Animation* a = h.get()) a->object().transform().rotate_axis({0, 1, 0}, 5);
    }
}

void g09_event1::SetFreeSpinReelFrame(bool sw) {
    engine::GameObject* frame = REELFRAME.get();
    if (!frame) return;
    // The frame moves first because the two objects below copy its new position: the effects in
    // both cases, the event group when sw is false. Without a frame nothing moves.
    frame->transform().set_local_position(sw ? engine::Vec3{-2, 0.05f, 10} : engine::Vec3{0, 0.05f, 8.35f});
    if (engine::GameObject* ev = EVENT3D.get())
        ev->transform().set_local_position(sw ? engine::Vec3{3.8f, 0.05f, 13} : frame->transform().local_position());
    if (engine::GameObject* p = FREE_PTC_EFX.get()) p->transform().set_local_position(frame->transform().local_position());
}

// ---------------------------------------------------------------- shows ----

void g09_event1::EventSet() { EventStr.start(EV_SEQ::READY); }

// The closing step shared by the three shows: the wilds' sound and particles at frame 30, then the
// end at frame `last`. Music is true for the shows that started EV_BGM themselves, so that it is
// stopped here.
bool g09_event1::end_step(int last, bool music) {
    if (EventStr.dly == 30) {
        play(G09SND::EV_GEM_WILD_SND);
        EventComePtcAct();
    } else if (EventStr.dly >= last) {
        if (music) stop(G09SND::EV_BGM);
        return finish();
    }
    return false;
}

// Leaves the window lit, the gems still and the event at rest. With act_sw off, further
// EventAction calls return true at once. The gem objects are not hidden here.
bool g09_event1::finish() {
    EventMainSymbolBright(1.0f);
    EventStr.symbol_rot_sw.fill(false);
    EventStr.act_sw = false;
    EventStr.next(EV_SEQ::END);
    return true;
}

// Returns true when the show is over or none is running, and false while it needs another call.
bool g09_event1::EventAction() {
    if (!EventStr.act_sw) return true;
    // The count rises before the step looks at it, so a step's first frame sees 1, not 0. The `dly
    // == 1` openings depend on this.
    ++EventStr.dly;
    switch (G_DEF->CBOXF->cbox.event1kind) {
    case g09_cbox::COLOUR: return Event1Action();
    case g09_cbox::CELLS: return Event2Action();
    case g09_cbox::REELS: return Event3Action();
    default:
        // No show for this kind: the event ends at once.
        return finish();
    }
}

// Kind 1, about 400 frames: the gems of the drawn colour hold, the others
// go; the reels' gem carriers come down and the held gems break into wilds.
bool g09_event1::Event1Action() {
    EVENTSTR& e = EventStr;
    // This is the colour rewrite_colour drew. Cells of this colour are exactly the marked ones, so
    // testing colour or picked gives the same cells.
    const int kind = G_DEF->CBOXF->cbox.evsymbol_kind1;
    switch (e.seq) {
    // The steps last 120, 60, 100 and 120 frames, which add up to 400. Each step tests `>=` for
    // its last frame, and next starts the following one.
    case EV_SEQ::READY:
        if (e.dly == 1) {
            play(G09SND::EV_BGM);
        } else if (e.dly == 60) {
            EventMainSymbolBright(0.3f);
        } else if (e.dly >= 120) {
            play(G09SND::EV_GEM_HOLD_SND);
            for (int i = 0; i < kReels; ++i)
                for (int j = 0; j < kRows; ++j) holder(i, j, colour(i, j) == kind ? "g09_ev_gem_hold" : "g09_ev_gem_gone");
            e.next(EV_SEQ::START);
        }
        break;
    case EV_SEQ::START:
        if (e.dly == 40) {
            play(G09SND::EV_GEM_BOOM_SND);
        } else if (e.dly >= 60) {
            play(G09SND::EV_GEM_MOVE_SND);
            for (const auto& r : EV_REEL_ANI) clip(r, "g09_ev_reel_down");
            e.next(EV_SEQ::ACT);
        }
        break;
    case EV_SEQ::ACT:
        if (e.dly == 40) {
            // Gems burst and the symbols below become wild in the same frame, so the wilds stand
            // there as the gems leave.
            play(G09SND::EV_GEM_STOP_SND);
            play(G09SND::EV_HIT_SND);
            shake({kMainCam, kBgCam}, 0.3f, 20);
            play_ptc(ev_down_hit_ptc);
            break_gems([this, kind](int i, int j) { return colour(i, j) == kind; });
            EventSymbolAct(0);
        } else if (e.dly == 60) {
            play(G09SND::EV_GEM_BOOM_SND);
        } else if (e.dly >= 100) {
            // The wilds were set still at frame 40; now they are lit and begin to move.
            EventSymbolAct(1);
            e.next(EV_SEQ::END);
        }
        break;
    // END has no case of its own, so it and any other value run the closing step.
    default: return end_step(120, true);
    }
    return false;
}

// Kind 2, about 495 frames: the flame comes down, the picked gems hold and
// the others go, then the picked gems break into wilds.
bool g09_event1::Event2Action() {
    EVENTSTR& e = EventStr;
    switch (e.seq) {
    // The steps last 120, 75, 180 and 120 frames, 495 together.
    case EV_SEQ::READY:
        if (e.dly == 1) {
            play(G09SND::EV_BGM);
        } else if (e.dly == 60) {
            EventMainSymbolBright(0.3f);
        } else if (e.dly >= 120) {
            clip(MAIN_FLAME_ANI, "g09_main_flame_move_down");
            e.next(EV_SEQ::START);
        }
        break;
    case EV_SEQ::START:
        if (e.dly == 50) {
            play(G09SND::EV_GEM_MOVE_SND);
        } else if (e.dly >= 75) {
            play(G09SND::EV_GEM_HOLD_SND);
            play(G09SND::EV_GEM_BOOM_SND);
            shake({kMainCam, kBgCam}, 0.2f, 20);
            play_ptc(ev_down_hit_ptc);
            // The gems have been turning since they arrived; they stop here so that the hold and
            // leaving clips play on still holders.
            e.symbol_rot_sw.fill(false);
            for (int i = 0; i < kReels; ++i)
                for (int j = 0; j < kRows; ++j) {
                    if (picked(i, j)) play_ptc(ev_sym_come_ptc[size_t(i)][size_t(j)]);
                    // Kind 2 goes by the marks and not by colour: a picked gem and an unpicked one
                    // may share a colour, so a colour test would hold the wrong cells.
                    holder(i, j, picked(i, j) ? "g09_ev_gem_hold2" : "g09_ev_gem_gone2");
                }
            e.next(EV_SEQ::ACT);
        }
        break;
    case EV_SEQ::ACT:
        if (e.dly == 120) {
            play(G09SND::EV_GEM_BOOM_SND);
            play(G09SND::EV_HIT_SND);
            shake({kMainCam, kBgCam}, 0.2f, 10);
            break_gems([this](int i, int j) { return picked(i, j); });
            // The symbols change here under the bursting gems and start their animation 60 frames
            // later, at frame 180.
            EventSymbolAct(0);
        } else if (e.dly >= 180) {
            play(G09SND::EV_GEM_STOP_SND);
            EventSymbolAct(1);
            e.next(EV_SEQ::END);
        }
        break;
    default: return end_step(120, true);
    }
    return false;
}

// Kind 3, every free spin, about 270 frames: the picked reels' gems turn and
// hold, the other reels' go with their boxes; then the picked reels' gems
// break into wilds. The free-spin music plays on.
bool g09_event1::Event3Action() {
    EVENTSTR& e = EventStr;
    // Row 0 stands for the whole reel because rewrite_reels marks its three rows together.
    const auto reel_picked = [this](int i) { return picked(i, 0); };
    switch (e.seq) {
    // The steps last 60, 60, 60 and 90 frames, 270 together.
    case EV_SEQ::READY:
        if (e.dly == 1) {
            play(G09SND::EV_GEM_HOLD_SND);
            for (int i = 0; i < kReels; ++i) {
                if (reel_picked(i)) {
                    // Free-spin gems arrive without turning, so the turn that points out the
                    // picked reels starts here.
                    e.symbol_rot_sw[size_t(i)] = true;
                    continue;
                }
                for (int j = 0; j < kRows; ++j) holder(i, j, "g09_ev_gem_gone");
            }
        } else if (e.dly >= 60) {
            play(G09SND::EV_GEM_STOP_SND);
            play(G09SND::EV_GEM_GIVE_SND);
            EventMainSymbolBright(0.3f);
            // Turning ends before the hold clips start.
            e.symbol_rot_sw.fill(false);
            for (int i = 0; i < kReels; ++i) {
                // The boxes leave in two groups: those of the other reels now, those of the picked
                // reels when START ends.
                if (reel_picked(i))
                    burst(i, -90, -1.94f);
                else
                    clip(EV_FREE_BIG_BOX_ANI[size_t(i)], "g09_ev_free_box_gone");
                for (int j = 0; j < kRows; ++j) {
                    if (!picked(i, j)) continue;
                    play_ptc(ev_sym_come_ptc[size_t(i)][size_t(j)]);
                    holder(i, j, "g09_ev_gem_hold");
                }
            }
            e.next(EV_SEQ::START);
        }
        break;
    case EV_SEQ::START:
        if (e.dly >= 60) {
            play(G09SND::EV_GEM_MOVE_SND);
            for (int i = 0; i < kReels; ++i) {
                // The carrier clip runs on all five reels, though the other reels' gems were sent
                // off in the first step.
                clip(EV_REEL_ANI[size_t(i)], "g09_ev_reel_free");
                if (reel_picked(i)) clip(EV_FREE_BIG_BOX_ANI[size_t(i)], "g09_ev_free_box_gone");
            }
            e.next(EV_SEQ::ACT);
        }
        break;
    case EV_SEQ::ACT:
        if (e.dly == 40) {
            play(G09SND::EV_HIT_SND);
            play_ptc(ev_down_hit_ptc);
            shake({kMainCam, kBgCam}, 0.2f, 10);
            break_gems([this](int i, int j) { return picked(i, j); });
        } else if (e.dly >= 60) {
            play(G09SND::EV_GEM_STOP_SND);
            // The gems broke at frame 40; the symbols turn wild and start moving here, without the
            // still pose of the other kinds.
            EventSymbolAct(1);
            e.next(EV_SEQ::END);
        }
        break;
    // This show never starts EV_BGM, so the closing step is told not to stop it, and it ends 30
    // frames sooner than in the other kinds.
    default: return end_step(90, false);
    }
    return false;
}
