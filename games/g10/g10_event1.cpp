/*
 * Moves the covers from the chest to their cells, one EventAction a frame. SetEvent deals them
 * into groups; READY and START then repeat for each group, and ACT flies all of them home. The
 * builder's wild_str is the shared state: stat marks a cover that has yet to land, act one still
 * on its way to its gathering spot, and group its wave. EventObjectStatusOff opens the covers
 * afterwards and goes by which sprites are shown, because landing clears stat.
 */
#include "games/g10/g10_event1.h"

#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "framework/p_def.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/g10/g10_cbox.h"
#include "games/g10/g10_def.h"
#include "session/pub_static.h"

namespace {

using games::shows::arrived;
using games::shows::show;
using games::shows::shown;

// The x offset of each reel's covers from the chest.
constexpr float kReelX[g10_event1::kReels] = {2, 1, 0, -1, -2};

}  // namespace

void g10_event1::BeginScript() {
    GameEvent::BeginScript();
    using games::shows::bind_grid;
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}", EV_SYMBOL_OBJ);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}/ev_symbol_spt", ev_symbol_spt);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}/ev_back_spt", ev_back_spt);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}/ev_box_spt", ev_box_spt);
    bind_grid("EV_REEL_{reel}/ev_symbol{row}_ptc", ev_symbol_boom_ptc);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL1/ev_big_symbol_spt", ev_big_symbol_spt);
    bind_grid("EV_REEL_{reel}/ev_big_efx_ptc", ev_big_efx_ptc);
    // The cells' places are read before any show moves the holders; Event01Act later flies the
    // covers back to them.
    games::shows::local_positions(EV_SYMBOL_OBJ, EventStr.ev_org_pos);
    for (int k = 0; k < kSpots; ++k) {
        // The scene numbers the spots from 01 with two digits: k = 8 gives ev1_pos09 and k = 9
        // gives ev1_pos10.
        const std::string name = (k < 9 ? "ev1_pos0" : "ev1_pos") + std::to_string(k + 1);
        games::shows::local_position(engine::find(name), EV1_POS[size_t(k)]);
    }
    yego_chest_ptc = games::shows::comp<engine::ParticleSystem>("yego_chest_ptc");
    Reset();
}

// Small and long covers are both hidden whatever the kind, since the next event may draw the other
// one.
void g10_event1::Reset() {
    EventStr.act_sw = false;
    EventStr.next(EV_SEQ::END);
    show(ev_big_symbol_spt, false);
    for (int i = 0; i < kReels; ++i) {
        show(ev_symbol_spt[size_t(i)], false);
        show(ev_back_spt[size_t(i)], false);
        show(ev_box_spt[size_t(i)], false);
    }
}

// Read from the builder on each call, so the kind has to stay the same from SetEvent until
// EventObjectStatusOff.
int g10_event1::kind() const { return G_DEF->CBOXF->cbox.event1kind; }
bool g10_event1::covered(int i, int j) const { return G_DEF->CBOXF->wild_str[i][j].stat; }

engine::Ref<engine::SpriteRenderer> g10_event1::cover(int i, int j) const {
    return kind() == g10_cbox::REELS ? ev_big_symbol_spt[size_t(i)] : ev_symbol_spt[size_t(i)][size_t(j)];
}

void g10_event1::ChestEfxPlay() { games::shows::play(yego_chest_ptc); }

// The fraction applies per call and not per second: at 0.1 a cover 10 units away is 9 away after
// one call and 8.1 after two. The lerp alone would only creep closer, so end_dis closes the last
// gap.
engine::Vec3 g10_event1::MoveToDes(engine::Vec3 target, engine::Vec3 pos, float speed, float end_dis) {
    if (engine::distance(target, pos) <= end_dis) return target;
    return engine::lerp(pos, target, speed);
}

engine::Vec3 g10_event1::MoveToDesSpeed(engine::Vec3 target, engine::Vec3 pos, float speed) {
    const float step = speed * games::shows::dt();
    const float d = engine::distance(target, pos);
    // Returning here also keeps d from being zero in the division below. With speed 15 and a frame
    // of 0.02 s the step is 0.3, so a cover 0.3 or less away lands exactly on its target.
    if (d <= step || d == 0) return target;
    return pos + (target - pos) * (step / d);
}

// ---------------------------------------------------------------- start ----

void g10_event1::SetEvent() {
    EVENTSTR& e = EventStr;
    e.start(EV_SEQ::READY);
    e.group_idx = 0;
    // The counts must be zero before EventStartSet, which adds to them and takes a zero as a group
    // still to be filled.
    e.group_wild_su.fill(0);
    const engine::SpriteRef back = PB_DEF->GetSpriteAtlas(pub_static::playstr.freespinsw ? "reel_free_bg" : "reel_bg");
    for (const auto& reel : ev_back_spt)
        for (const auto& s : reel)
            if (s) s->sprite = back;
    EventStartSet();
}

void g10_event1::EventStartSet() {
    EVENTSTR& e = EventStr;
    // A reference to the builder's own array, so the act and group values set here are the ones
    // the later steps read.
    WILD_STR(&cells)[games::REEL_COUNT][games::MAX_ROWS] = G_DEF->CBOXF->wild_str;
    e.ev_pos_sw.fill(false);
    int free_spots = kSpots;
    int n = 0;
    const bool reels = kind() == g10_cbox::REELS;
    const engine::SpriteRef look = PB_DEF->GetSpriteAtlas(reels ? "ev_longcover" : "ev_smallcover");
    for (int i = 0; i < kReels; ++i)
        for (int j = 0; j < rows_driven(); ++j) {
            WILD_STR& c = cells[i][j];
            c.act = false;
            c.group = -1;
            if (!c.stat) continue;
            // Waits run 1, 16, 31 and so on in reel order. The extra 1 lets the first cover count
            // down to 0 like the others, which is the moment its send sound plays.
            e.ev_symbol_dly[size_t(i)][size_t(j)] = 15 * n + 1;
            e.ev_flight[size_t(i)][size_t(j)] = 0;
            c.act = true;
            const int r = engine::Random::Range(0, kGroups);
            // The first cover goes to group 0 and the second to group 1; from the third on the
            // draw decides among 0 to 2. So no group is empty while a later one has covers.
            c.group = e.group_wild_su[0] == 0 ? 0 : e.group_wild_su[1] == 0 ? 1 : r;
            ++e.group_wild_su[size_t(c.group)];
            // A spot drawn among the free ones (there are never more covers
            // than spots; more would share spot 0).
            int spot = 0;
            if (free_spots > 0) {
                int k = engine::Random::Range(0, free_spots);
                // Walks to the k-th free spot; k drops only on free ones. With spots 0 and 2 taken
                // and k = 1, spot 1 uses up the count and spot 3 is chosen.
                for (int s = 0; s < kSpots; ++s)
                    if (!e.ev_pos_sw[size_t(s)] && k-- == 0) {
                        spot = s;
                        break;
                    }
                e.ev_pos_sw[size_t(spot)] = true;
                --free_spots;
            }
            e.ev_target_pos[size_t(i)][size_t(j)] = EV1_POS[size_t(spot)] + engine::Vec3{kReelX[i], 0, 0};
            const float d = float(engine::Random::Range(0, 360));
            if (engine::GameObject* o = EV_SYMBOL_OBJ[size_t(i)][size_t(j)].get()) {
                o->transform().set_local_position({kReelX[i], 4, 15});
                o->transform().set_local_euler(reels ? engine::Vec3{0, d, 0} : engine::Vec3{d, 0, 0});
            }
            if (engine::SpriteRenderer* s = cover(i, j).get()) s->sprite = look;
            ++n;
        }
    // The number of waves: one cover gives 1, two give 2, and three or more give 2 or 3, depending
    // on whether any was drawn into group 2.
    e.treasure_su = e.group_wild_su[2] > 0 ? 3 : e.group_wild_su[1] > 0 ? 2 : 1;
}

// ---------------------------------------------------------------- frames ---

bool g10_event1::EventAction() {
    EVENTSTR& e = EventStr;
    if (!e.act_sw) return true;
    if (kind() != g10_cbox::CELLS && kind() != g10_cbox::REELS) {
        // No show for this kind: it ends at once, and the preview goes on.
        e.act_sw = false;
        e.next(EV_SEQ::END);
        return true;
    }
    ++e.dly;
    switch (e.seq) {
    case EV_SEQ::READY:
        if (e.dly >= 30) {
            play(G10SND::EV_CHEST_GIVE_SND);
            play(G10SND::EV_SYMBOL_BOOM_SND);
            ChestEfxPlay();
            shake(1, 0.2f, 20);
            shake(2, 0.2f, 15);
            e.next(EV_SEQ::START);
        }
        break;
    case EV_SEQ::START: {
        // Must run before the scan below, because it clears act on the covers that have arrived.
        Event01Start();
        bool flying = false;
        for (int i = 0; i < kReels; ++i)
            for (int j = 0; j < rows_driven(); ++j) {
                const WILD_STR& c = G_DEF->CBOXF->wild_str[i][j];
                flying = flying || (c.group == e.group_idx && c.act);
            }
        if (!flying) {
            const int next = e.group_idx + 1;
            // With two groups, finishing group 0 goes back to READY for group 1, and finishing
            // group 1 makes next 2 and moves on to ACT. The return below skips the covers' turn
            // for that one frame.
            e.next(next < e.treasure_su ? EV_SEQ::READY : EV_SEQ::ACT);
            e.group_idx = next;
            if (e.seq == EV_SEQ::READY) return false;
        }
        break;
    }
    case EV_SEQ::ACT:
        // The gathered covers hang for a while first; their own waits start to count down only
        // from frame 60 of this step.
        if (e.dly >= 60) Event01Act();
        break;
    default: break;
    }
    // Runs after the step so that a cover landing in this frame is set upright at once. For the
    // last one this is the final chance, since a finished show returns at the top of the function.
    Event01SymbolRotation();
    return !e.act_sw;
}

void g10_event1::Event01Start() {
    EVENTSTR& e = EventStr;
    const bool reels = kind() == g10_cbox::REELS;
    for (int i = 0; i < kReels; ++i)
        for (int j = 0; j < rows_driven(); ++j) {
            WILD_STR& c = G_DEF->CBOXF->wild_str[i][j];
            if (c.group != e.group_idx || !c.act) continue;
            // The group's covers become visible on the first frame of the step, already placed at
            // the chest by EventStartSet.
            if (e.dly == 1)
                if (engine::SpriteRenderer* s = cover(i, j).get()) {
                    s->object().set_active(true);
                    s->object().transform().set_local_scale(reels ? engine::Vec3{1.05f, 1.05f, 1} : engine::Vec3{1, 1, 1});
                }
            engine::GameObject* o = EV_SYMBOL_OBJ[size_t(i)][size_t(j)].get();
            const engine::Vec3 to = e.ev_target_pos[size_t(i)][size_t(j)];
            if (o) o->transform().set_local_position(MoveToDes(to, o->transform().local_position(), 0.1f, 0.01f));
            // A holder that was not found counts as arrived; otherwise its act would stay set and
            // the show would never leave START.
            if (!o || arrived(o->transform().local_position(), to)) c.act = false;
        }
}

void g10_event1::Event01Act() {
    EVENTSTR& e = EventStr;
    bool left = false;
    for (int i = 0; i < kReels; ++i)
        for (int j = 0; j < rows_driven(); ++j) {
            if (!covered(i, j)) continue;
            int& wait = e.ev_symbol_dly[size_t(i)][size_t(j)];
            if (wait > 0) {
                // The frame in which the wait reaches 0 only plays the sound; the flight begins on
                // the next one.
                if (--wait == 0) play(G10SND::EV_SYMBOL_SEND_SND);
                left = true;
                continue;
            }
            engine::GameObject* o = EV_SYMBOL_OBJ[size_t(i)][size_t(j)].get();
            const engine::Vec3 home = e.ev_org_pos[size_t(i)][size_t(j)];
            int& flight = e.ev_flight[size_t(i)][size_t(j)];
            if (o) {
                engine::Vec3 at = MoveToDesSpeed(home, o->transform().local_position(), 15);
                // Without this limit a cover that gains no ground, for example while the frame
                // time is zero, would keep the show running forever. The count goes up on each
                // flying frame, because it stands before the &&.
                if (++flight >= kFlightFrames && !arrived(at, home)) {
                    engine::log_debug("g10 show: a cover did not reach its cell in time; put there");
                    at = home;
                }
                o->transform().set_local_position(at);
            }
            if (!o || arrived(o->transform().local_position(), home))
                land(i, j);
            else
                left = true;
        }
    // Nothing is left once no driven cell is waiting or flying, so the show ends in the same frame
    // as the last landing.
    if (!left) {
        e.act_sw = false;
        e.next(EV_SEQ::END);
    }
}

void g10_event1::land(int i, int j) {
    play(G10SND::EV_SYMBOL_BOOM_SND);
    play(G10SND::EV_CHEST_OPEN_SND);
    games::shows::play(ev_symbol_boom_ptc[size_t(i)][size_t(j)]);
    // Clearing stat takes the cover out of Event01Act and lets Event01SymbolRotation straighten
    // it. The sprite stays visible for the reveal.
    G_DEF->CBOXF->wild_str[i][j].stat = false;
    shake(1, 0.2f, 15);
    shake(2, 0.2f, 15);
    if (kind() == g10_cbox::REELS)
        if (engine::GameObject* o = EV_SYMBOL_OBJ[size_t(i)][size_t(j)].get())
            if (engine::Ref<engine::Animation> a = o->get<engine::Animation>()) games::shows::clip(a, "g10_ev_symbol_grow_ani");
}

void g10_event1::Event01SymbolRotation() {
    // Long covers spin about the upright axis and small ones about the horizontal, matching the
    // random starting angles from EventStartSet.
    const engine::Vec3 axis = kind() == g10_cbox::REELS ? engine::Vec3{0, 1, 0} : engine::Vec3{1, 0, 0};
    for (int i = 0; i < kReels; ++i)
        for (int j = 0; j < kRows; ++j) {
            engine::GameObject* o = EV_SYMBOL_OBJ[size_t(i)][size_t(j)].get();
            if (!o) continue;
            if (j < rows_driven() && covered(i, j))
                o->transform().rotate_axis(axis, 10);
            else
                o->transform().set_local_rotation({});
        }
}

// ---------------------------------------------------------------- reveal ---

void g10_event1::EventObjectStatusOff() {
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    const bool reels = kind() == g10_cbox::REELS;
    for (int i = 0; i < kReels; ++i) {
        const int slots = G_DEF->view_symbolsu[size_t(i)];
        for (int j = 0; j < slots; ++j) {
            const int r = sym.GetSymbolDimLoc(i, j, slots);
            // A face slot may lie outside the window; it has to be skipped before r is used as an
            // index.
            if (r < 0 || r >= kRows) continue;
            // Only symbols beneath a visible cover get the win animation; for whole reels the one
            // long cover speaks for every row.
            if (shown(reels ? ev_big_symbol_spt[size_t(i)] : ev_symbol_spt[size_t(i)][size_t(r)]))
                sym.SetSymbolAnimation(i, j, ANI_KIND::WIN);
        }
    }
    play(G10SND::EV_SYMBOL_OPEN_SND);
    shake(2, 0.1f, 15);
    for (int i = 0; i < kReels; ++i) {
        if (reels) {
            if (!shown(ev_big_symbol_spt[size_t(i)])) continue;
            // A long cover is driven by the holder of row 0, so the opening clip plays there.
            if (engine::GameObject* o = EV_SYMBOL_OBJ[size_t(i)][0].get())
                games::shows::clip(o->get<engine::Animation>(), "g10_ev_symbol_ani2");
            games::shows::play(ev_big_efx_ptc[size_t(i)]);
            continue;
        }
        for (int j = 0; j < kRows; ++j) {
            if (!shown(ev_symbol_spt[size_t(i)][size_t(j)])) continue;
            if (engine::GameObject* o = EV_SYMBOL_OBJ[size_t(i)][size_t(j)].get())
                games::shows::clip(o->get<engine::Animation>(), "g10_ev_symbol_ani1");
        }
    }
}
