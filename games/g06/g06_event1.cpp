/*
 * Plays the four hammer shows as state machines counted in frames. EventSet prepares a show, then
 * EventAction is called once per frame and picks the show by cbox.event1kind until it returns
 * true. Progress sits in EventStr, whose dly counts the frames within a step, so each show relies
 * on next() starting that count again. The cells come from the builder's wild_str: stat marks a
 * cell still to be revealed, act one picked by the current strike. Revealing a cell swaps its
 * symbol on the 3D board for sprites laid over the window.
 */
#include "games/g06/g06_event1.h"

#include <string>

#include "engine/engine.h"
#include "engine/random.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "games/g06/g06_def.h"
#include "session/pub_static.h"

namespace {

// Switches the sprite's whole object, the same flag that shown() reads. Like the other helpers
// here it ignores an unbound reference, so a piece absent from the scene is left out and the show
// still runs to its end.
void show(const engine::Ref<engine::SpriteRenderer>& s, bool on) {
    if (engine::SpriteRenderer* r = s.get()) r->object().set_active(on);
}

bool shown(const engine::Ref<engine::SpriteRenderer>& s) {
    const engine::SpriteRenderer* r = s.get();
    return r && r->object().active_self();
}

void set_face(const engine::Ref<engine::SpriteRenderer>& s, engine::SpriteRef face) {
    if (engine::SpriteRenderer* r = s.get()) r->sprite = face;
}

void play_ani(const engine::Ref<engine::Animation>& a, const char* clip) {
    if (engine::Animation* x = a.get()) {
        x->set_enabled(true);
        x->play(clip);
    }
}

void burst(const engine::Ref<engine::ParticleSystem>& p) {
    if (engine::ParticleSystem* x = p.get()) x->play();
}

// Indexed by hammer, which is the event kind minus one: right, down, left, up. EV_HAMMER_ANI and
// ev_hit_ptc use the same order.
constexpr const char* kHits[] = {"g06_hammer_hit_r", "g06_hammer_hit_d", "g06_hammer_hit_l", "g06_hammer_hit_u"};

}  // namespace

void g06_event1::BeginScript() {
    GameEvent::BeginScript();
    EV3D_SYMBOL = engine::find("EV3D_SYMBOL");
    // The resting position must be read before the first Reset(), which puts the board back to it.
    if (EV3D_SYMBOL) EventStr.ev3d_org_pos = EV3D_SYMBOL->transform().local_position();
    if (auto m = engine::find("MainFunc")) MAIN_ANI = m->get<engine::Animation>();
    static constexpr const char* kHit[] = {"ev_hit_r_ptc", "ev_hit_d_ptc", "ev_hit_l_ptc", "ev_hit_u_ptc"};
    for (int h = 0; h < kHammers; ++h) {
        if (auto a = engine::find("EV_HAMMER" + std::to_string(h + 1) + "_ANI")) EV_HAMMER_ANI[h] = a->get<engine::Animation>();
        if (auto p = engine::find(kHit[h])) ev_hit_ptc[h] = p->get<engine::ParticleSystem>();
    }
    using games::shows::bind_grid;
    bind_grid("EV3D_SYMBOL/EV_REEL_{reel}", EV_REEL_ANI);
    bind_grid("EV3D_SYMBOL/EV_REEL_{reel}/ev_line_big_box", ev_line_big_box);
    bind_grid("EV3D_SYMBOL/EV_REEL_{reel}/EV_SYMBOL{row}", EV_SYMBOL_ANI);
    bind_grid("EV3D_SYMBOL/EV_REEL_{reel}/EV_SYMBOL{row}/ev_symbol", ev_symbol);
    bind_grid("EV3D_SYMBOL/EV_REEL_{reel}/EV_SYMBOL{row}/ev_box", ev_box);
    bind_grid("EV3D_SYMBOL/EV_REEL_{reel}/EV_SYMBOL{row}/ev_back", ev_back);
    // The particles hang from the reel and not from the cell, so a burst stays visible when
    // reveal() hides the cell's symbol.
    bind_grid("EV3D_SYMBOL/EV_REEL_{reel}/ev_symbol{row}_ptc", ev_symbol_ptc);
    bind_grid("EVENT1/EV_REEL_{reel}/EV_SYMBOL{row}/ev_symbol_spt", ev_symbol_spt);
    bind_grid("EVENT1/EV_REEL_{reel}/EV_SYMBOL{row}/ev_back_spt", ev_back_spt);
    bind_grid("EVENT1/EV_REEL_{reel}/EV_SYMBOL{row}/ev_box_spt", ev_box_spt);
    // Comes last because it hides the sprites bound above and uses the stored board position.
    Reset();
}

void g06_event1::Reset() {
    board_rot_ = 0;
    if (engine::GameObject* b = EV3D_SYMBOL.get()) {
        b->transform().set_local_rotation(engine::Quat{});
        b->transform().set_local_position(EventStr.ev3d_org_pos);
    }
    big_boxes(false);
    for (int i = 0; i < kReels; ++i)
        for (int j = 0; j < kRows; ++j)
            for (auto* g : {&ev_symbol, &ev_box, &ev_back, &ev_symbol_spt, &ev_back_spt, &ev_box_spt}) show((*g)[i][j], false);
}

// Hides only the sprites over the window; the 3D board keeps its state, unlike in Reset().
void g06_event1::EventObjectStatusOff() {
    for (int i = 0; i < kReels; ++i)
        for (int j = 0; j < kRows; ++j)
            for (auto* g : {&ev_symbol_spt, &ev_back_spt, &ev_box_spt}) show((*g)[i][j], false);
}

// Clears act but leaves stat alone, since stat holds the cells this event has to reveal. The backs
// take the free-spin or normal reel background.
void g06_event1::EventSet() {
    EventStr.next(EV_SEQ::READY);
    EventStr.rot_count = 0;
    EventStr.symbol_kind = 0;
    const engine::SpriteRef back = PB_DEF->GetSpriteAtlas(pub_static::playstr.freespinsw ? "reel_free_bg" : "reel_bg");
    for (int i = 0; i < kReels; ++i) {
        for (int j = 0; j < kRows; ++j) {
            cell(i, j).act = false;
            set_face(ev_back_spt[i][j], back);
        }
        // Event 4 plays clips on the reels; putting them back to the origin keeps a displacement
        // from an earlier show out of this one.
        if (engine::Animation* a = EV_REEL_ANI[i].get()) a->object().transform().set_local_position({0, 0, 0});
    }
}

void g06_event1::EventHammerAni(int idx, const std::string& ani) {
    if (idx < 0 || idx >= kHammers) return;
    if (engine::Animation* a = EV_HAMMER_ANI[size_t(idx)].get()) {
        a->set_enabled(true);
        a->play(ani);
    }
}

// Kinds 1-4 have a show. With another kind the result stays false, so a caller waiting for the end
// must not start one.
bool g06_event1::EventAction() {
    switch (G_DEF->CBOXF->cbox.event1kind) {
    case 1: return Event1Action();
    case 2: return Event2Action();
    case 3: return Event3Action();
    case 4: return Event4Action();
    default: return false;
    }
}

// ---------------------------------------------------------------- pieces ---

WILD_STR& g06_event1::cell(int i, int j) const { return G_DEF->CBOXF->wild_str[i][j]; }
int g06_event1::symbol() const { return G_DEF->CBOXF->cbox.evsymbol_kind1; }
engine::SpriteRef g06_event1::face(int kind) const { return PB_DEF->SymbolSprite(kind, 0); }

// The sounds of symbols reaching the board or the window.
void g06_event1::got() const {
    play(G06SND::EV_SYMBOL_GET_SND);
    play(G06SND::EV_HAMMER_STOP_SND);
}

// h is used as an index without a check and must be 0-3.
void g06_event1::strike_effects(int h) {
    play(G06SND::EV_START_SND);
    play(G06SND::EV_HAMMER_HIT_SND);
    shake({kMainCam, kBgCam}, 0.2f, 20);
    burst(ev_hit_ptc[size_t(h)]);
}

// Fills all fifteen cells with the event's symbol, not just the pending ones, so the board does
// not give away which cells will be hit.
void g06_event1::arrival() {
    const engine::SpriteRef f = face(symbol());
    for (int i = 0; i < kReels; ++i)
        for (int j = 0; j < kRows; ++j) {
            set_face(ev_symbol[i][j], f);
            show(ev_symbol[i][j], true);
            show(ev_back[i][j], true);
            burst(ev_symbol_ptc[i][j]);
            play_ani(EV_SYMBOL_ANI[i][j], "g06_ev_symbol_come");
        }
}

// Sends off just the symbols still on the board; reveal() has already hidden those that moved to
// the window. The objects stay active so that the clip can be seen.
void g06_event1::leave() {
    for (int i = 0; i < kReels; ++i)
        for (int j = 0; j < kRows; ++j)
            if (shown(ev_symbol[i][j])) {
                burst(ev_symbol_ptc[i][j]);
                play_ani(EV_SYMBOL_ANI[i][j], "g06_ev_symbol_gone");
            }
}

void g06_event1::reveal(int i, int j, bool particles) {
    show(ev_symbol[i][j], false);
    show(ev_back[i][j], false);
    set_face(ev_symbol_spt[i][j], face(symbol()));
    for (auto* g : {&ev_symbol_spt, &ev_back_spt, &ev_box_spt}) show((*g)[i][j], true);
    if (particles) burst(ev_symbol_ptc[i][j]);
}

// Unlike reveal() this leaves the board as it is, and stat set. Event 2 needs that because it
// calls this twice: once to put up the sprites that the roulette runs on, and again to restore the
// true symbol on the same cells.
void g06_event1::show_pending() {
    for (int i = 0; i < kReels; ++i)
        for (int j = 0; j < kRows; ++j)
            if (cell(i, j).stat) {
                set_face(ev_symbol_spt[i][j], face(symbol()));
                for (auto* g : {&ev_symbol_spt, &ev_back_spt, &ev_box_spt}) show((*g)[i][j], true);
                burst(ev_symbol_ptc[i][j]);
            }
}

void g06_event1::roulette(int every, Grid<engine::SpriteRenderer>& sprites) {
    // Moves on one symbol each time dly is a multiple of every. With every = 3, frame 3 shows
    // symbol 1, frame 30 symbol 10 and frame 33 symbol 0 again.
    if (EventStr.dly % every == 0) EventStr.symbol_kind = (EventStr.symbol_kind + 1) % 11;
    EventStr.temp_sym = PB_DEF->symbol_name[size_t(EventStr.symbol_kind)];
    const engine::SpriteRef f = face(EventStr.symbol_kind);
    // Hidden cells get the face too, which does not show; the visible ones therefore always agree.
    for (auto& reel : sprites)
        for (auto& s : reel) set_face(s, f);
}

void g06_event1::ease_board(float target) {
    // Covers a tenth of the remaining angle per call: towards 180 it gives 18, then 34.2, then
    // 48.8. The 121 calls in strike_show's first step leave far less than a hundredth of a degree.
    board_rot_ += (target - board_rot_) * 0.1f;
    if (engine::GameObject* b = EV3D_SYMBOL.get()) b->transform().set_local_euler({0, 0, board_rot_});
}

void g06_event1::big_boxes(bool on) {
    for (auto& b : ev_line_big_box)
        if (engine::GameObject* o = b.get()) o->set_active(on);
}

// Picks this strike's cells (or whole reels, by their row-0 cell) among the
// pending ones: 1 to all of them on strikes 1-4, all that are left on the
// fifth. False when nothing is pending.
bool g06_event1::strike_choice(bool reels) {
    int pending = 0;
    // For reels the row-0 cell stands for all three, so the rows of a reel must share the same
    // stat.
    for (int i = 0; i < kReels; ++i)
        for (int j = 0; j < (reels ? 1 : kRows); ++j) pending += cell(i, j).stat ? 1 : 0;
    if (pending == 0) return false;
    ++EventStr.rot_count;
    // With 7 cells pending, the first strike takes 1-7; if it takes 3, the next draws from 1-4.
    // The count was raised just before, so the fifth strike sees 5 and clears the rest.
    int n = EventStr.rot_count <= 4 ? engine::Random::Range(1, pending + 1) : pending;
    while (n > 0) {
        const int i = engine::Random::Range(0, kReels);
        const int j = reels ? 0 : engine::Random::Range(0, kRows);
        // Draws again until a pending cell turns up. The loop ends because n is never above the
        // number pending and each hit clears one.
        if (!cell(i, j).stat) continue;
        for (int r = reels ? 0 : j; r <= (reels ? kRows - 1 : j); ++r) {
            cell(i, r).stat = false;
            cell(i, r).act = true;
        }
        --n;
    }
    return true;
}

// ---------------------------------------------------------------- shows ----

bool g06_event1::Event1Action() { return strike_show(false); }
bool g06_event1::Event3Action() { return strike_show(true); }

// Events 1 and 3: the board arrives and turns, then the hammer strikes until
// nothing is pending, each strike revealing its cells (event 3: whole reels).
bool g06_event1::strike_show(bool reels) {
    EVENTSTR& e = EventStr;
    // Hammer 2 strikes leftwards for event 3, hammer 0 rightwards for event 1; the board turns in
    // opposite directions to match.
    const int h = reels ? 2 : 0;
    switch (e.seq) {
    case EV_SEQ::READY:
        ++e.dly;
        if (e.dly == 1) {
            shake({kMainCam, kBgCam}, 0.2f, 20);
            arrival();
            got();
        }
        // One frame after arrival() turned the cell backs on, the box of each reel takes their
        // place.
        if (reels && e.dly == 2) {
            big_boxes(true);
            for (auto& reel : ev_back)
                for (auto& b : reel) show(b, false);
        }
        if (e.dly == 60) play(G06SND::EV_REEL_READY_SND);
        if (e.dly >= 60) ease_board(reels ? 180.0f : -180.0f);
        // The hammer clip starts 45 frames before the blow lands at 180. The later strikes keep
        // that lead, with 95 and 140 in ACT.
        if (e.dly == 135) EventHammerAni(h, kHits[h]);
        if (e.dly >= 180) EventStr.next(EV_SEQ::START);
        return false;
    case EV_SEQ::START: {
        // Lasts a single frame. The cells are picked here but revealed only at frame 80 of ACT, so
        // the strike already knows whether to play the success or the fail clip. The strike that
        // finds nothing pending is the miss that ends the show: with five hits the whole show
        // takes 180 + 5 x 141 + 1 + 120 = 1006 frames.
        const bool any = strike_choice(reels);
        strike_effects(h);
        if (MAIN_ANI)
            MAIN_ANI->play(any ? (reels ? "g06_main_rot_succ_l" : "g06_main_rot_succ_r")
                               : (reels ? "g06_main_rot_fail_l" : "g06_main_rot_fail_r"));
        EventStr.next(any ? EV_SEQ::ACT : EV_SEQ::END);
        return false;
    }
    case EV_SEQ::ACT:
        ++e.dly;
        if (e.dly == 80) {
            shake({kMainCam, kBgCam}, 0.2f, 20);
            bool any = false;
            for (int i = 0; i < kReels; ++i)
                for (int j = 0; j < kRows; ++j) {
                    if (!cell(i, j).act) continue;
                    reveal(i, j, true);
                    if (reels)
                        if (engine::GameObject* b = ev_line_big_box[size_t(i)].get()) b->set_active(false);
                    // Spent here, so the next strike's reveal does not repeat this cell.
                    cell(i, j).act = false;
                    any = true;
                }
            if (any) {
                got();
            }
        }
        if (e.dly == 95) EventHammerAni(h, kHits[h]);
        if (e.dly >= 140) EventStr.next(EV_SEQ::START);
        return false;
    default:
        ++e.dly;
        if (e.dly == 60) play(G06SND::EV_SYMBOL_GONE_SND);
        // Leaves the miss on view for two seconds at 60 frames a second before the remaining board
        // symbols go.
        if (e.dly < 120) return false;
        play(G06SND::EV_SYMBOL_GONE_SND);
        play(G06SND::EV_HAMMER_STOP_SND);
        leave();
        if (reels) big_boxes(false);
        return true;
    }
}

// Event 2: every pending cell at once, behind a roulette on all fifteen
// overlays; its hammer leaves during the show.
bool g06_event1::Event2Action() {
    EVENTSTR& e = EventStr;
    ++e.dly;
    switch (e.seq) {
    case EV_SEQ::READY:
        if (e.dly == 1) {
            play(G06SND::EV_HAMMER_STOP_SND);
            play(G06SND::EV_REEL_READY_SND);
            shake({kMainCam, kBgCam}, 0.2f, 20);
        }
        if (e.dly == 75) EventHammerAni(1, kHits[1]);
        if (e.dly >= 120) {
            strike_effects(1);
            if (MAIN_ANI) MAIN_ANI->play("g06_main_bounce");
            // Puts the sprites up over the pending cells; from the next frame the roulette
            // overwrites their faces.
            show_pending();
            EventStr.next(EV_SEQ::START);
        }
        return false;
    case EV_SEQ::START:
        if (e.dly < 180) {
            if (e.dly % 10 == 0) play(G06SND::REEL_STOP_SND);
            roulette(3, ev_symbol_spt);
        }
        if (e.dly == 135) EventHammerAni(1, kHits[1]);
        if (e.dly >= 180) {
            strike_effects(1);
            if (MAIN_ANI) MAIN_ANI->play("g06_main_go_far");
            EventStr.next(EV_SEQ::ACT);
        }
        return false;
    case EV_SEQ::ACT:
        // Stops one frame before show_pending() restores the event's symbol at 120, otherwise it
        // would overwrite that face again.
        if (e.dly < 120) roulette(3, ev_symbol_spt);
        if (e.dly == 60) {
            play(G06SND::EV_HAMMER_UP_SND);
            EventHammerAni(1, "g06_hammer_gone_d");
        }
        if (e.dly == 120) {
            play(G06SND::EV_START_SND);
            play(G06SND::EV_SYMBOL_GET_SND);
            shake({kMainCam, kBgCam}, 0.2f, 20);
            show_pending();
        }
        if (e.dly >= 180) EventStr.next(EV_SEQ::END);
        return false;
    default:
        return true;
    }
}

// Event 4: the board rises behind a roulette, reel 0 comes down first, then
// every other event reel.
bool g06_event1::Event4Action() {
    EVENTSTR& e = EventStr;
    ++e.dly;
    switch (e.seq) {
    case EV_SEQ::READY:
        if (e.dly == 1) {
            got();
            shake({kMainCam, kBgCam}, 0.2f, 20);
            arrival();
        }
        // Runs after arrival() in the same frame and replaces the event's symbol at once, so the
        // board does not show it until the strike at 180.
        if (e.dly < 180) roulette(5, ev_symbol);
        if (e.dly == 60) {
            play(G06SND::EV_REEL_READY_SND);
            for (auto& r : EV_REEL_ANI) play_ani(r, "g06_ev_reel_come_up");
        }
        if (e.dly == 135) EventHammerAni(3, kHits[3]);
        if (e.dly >= 180) {
            // The roulette stopped at some other symbol, so the true face has to be set on the
            // board before reel 0 comes down.
            const engine::SpriteRef f = face(symbol());
            for (auto& reel : ev_symbol)
                for (auto& s : reel) set_face(s, f);
            strike_effects(3);
            play_ani(EV_REEL_ANI[0], "g06_ev_reel_down_stop");
            for (auto& reel : ev_symbol_ptc)
                for (auto& p : reel) burst(p);
            EventStr.next(EV_SEQ::START);
        }
        return false;
    case EV_SEQ::START:
        if (e.dly == 60) {
            // No check of stat is needed, since the rewrite for event 4 marks reel 0 every time.
            // Its stat stays set, so ACT reveals the reel again with the others, this time with
            // particles.
            for (int j = 0; j < kRows; ++j) reveal(0, j, false);
            got();
        }
        if (e.dly == 135) EventHammerAni(3, kHits[3]);
        if (e.dly >= 180) {
            strike_effects(3);
            for (int i = 1; i < kReels; ++i)
                play_ani(EV_REEL_ANI[size_t(i)], cell(i, 0).stat ? "g06_ev_reel_down_stop" : "g06_ev_reel_go_down");
            EventStr.next(EV_SEQ::ACT);
        }
        return false;
    case EV_SEQ::ACT:
        if (e.dly == 60) {
            shake({kMainCam, kBgCam}, 0.2f, 20);
            bool any = false;
            for (int i = 0; i < kReels; ++i)
                for (int j = 0; j < kRows; ++j) {
                    // Clearing stat leaves nothing pending once the show is over; unmarked cells
                    // play their leaving clip instead.
                    if (cell(i, j).stat) {
                        reveal(i, j, true);
                        cell(i, j).stat = false;
                        any = true;
                    } else {
                        play_ani(EV_SYMBOL_ANI[i][j], "g06_ev_symbol_gone");
                    }
                }
            if (any) {
                got();
            }
        }
        if (e.dly >= 120) EventStr.next(EV_SEQ::END);
        return false;
    default:
        return true;
    }
}
