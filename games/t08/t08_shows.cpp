/*
 * Runs t08's wild zone markers, its three wild shows and its background. BeginScript binds the
 * scene objects and stores the cells' home places, and SetEvent rewinds the step state for a show.
 * EventAction then steps the show chosen by the builder's event1kind until it returns true. The
 * shows share EventStr for step and frame counter, and the builder's wild_str as their work list:
 * act marks a zone cell, stat a cell still to turn wild. In the first two, separate event cells do
 * the gliding, and the reel's own slot takes the composed face once they are home.
 */
#include "games/t08/t08_shows.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/common/module_frame.h"
#include "games/t08/t08_cbox.h"
#include "session/pub_static.h"

namespace {

using games::REEL_COUNT;
using games::shows::arrived;
using games::shows::clip;
using games::shows::comp;
using games::shows::dt;
using games::shows::play;
using games::shows::show;
using games::shows::walk;

constexpr float kReelPitch = 1.005f;
constexpr float kRowPitch = 0.795f;
constexpr float kMarkerSpeed = 5;
constexpr float kSpreadSpeed = 5;
constexpr float kReelWildSpeed = 10;
constexpr int kMiddle = 2;

// The reels lie evenly about x = 0: reel 0 at -2.01, reel 2 at 0, reel 4 at 2.01.
float reel_x(int i) { return kReelPitch * float(i) - 2 * kReelPitch; }

// The clouds drift to the left and start again on the right.
constexpr engine::Vec3 kCloudEnd{-20, 0, 0};
constexpr engine::Vec3 kCloudStart{22, 0, 0};
constexpr float kCloudSpeed = 1;

}  // namespace

// ---------------------------------------------------------------- event ----

games::GameBuilder& t08_event1::builder() const { return *G_DEF->CBOXF; }

// Falls back to the full four rows while there is no G_DEF to ask.
int t08_event1::Rows(int i) const { return G_DEF ? G_DEF->symbol_su[size_t(i)] : kRows; }

void t08_event1::BeginScript() {
    GameEvent::BeginScript();
    using games::shows::bind_grid;
    using games::shows::bind_rows;
    bind_grid("EV_WILD_ZONE/ev_wild_zone{reel0}_spt", ev_wild_zone_spt);
    ev_view_symbol_spt = comp<engine::SpriteRenderer>("EV_WILD_ZONE/ev_view_symbol_spt");
    for (int i = 0; i < REEL_COUNT; ++i) show(ev_wild_zone_spt[size_t(i)], sibling<t08_cbox>()->HasZone(i));
    // Each marker's first target is its own place, so EventWildZoneAct leaves it standing until
    // SetWildZoneTargetPos gives it a row.
    games::shows::local_positions(ev_wild_zone_spt, EventStr.target_pos);
    EventStr.wild_zone_index = {};
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}", EV_SYMBOL_ANI);
    bind_rows("EV_REEL_{reel}/EV_SYMBOL{row}/ev_symbol_spt", G_DEF->symbol_su, ev_symbol_spt);
    bind_rows("EV_REEL_{reel}/EV_SYMBOL{row}/ev_box_spt", G_DEF->symbol_su, ev_box_spt);
    show(ev_symbol_spt, false);
    show(ev_box_spt, false);
    // These are the homes the shows glide back to. They must be read before any MoveCell shifts a
    // cell, or a displaced place would become the home.
    games::shows::local_positions(EV_SYMBOL_ANI, EventStr.symbol_org_pos);
    bind_grid("EV_SYMBOL_EFX/ev_wildzone_ptc{reel0}", ev_wildzone_ptc);
    for (int j = 0; j < kRows; ++j)
        ev_big_boom_ptc[size_t(j)] = comp<engine::ParticleSystem>("EV_SYMBOL_EFX/ev_big_boom_ptc" + std::to_string(j));
    ev_big_center_ptc = comp<engine::ParticleSystem>("EV_SYMBOL_EFX/ev_big_center_ptc");
    ev_center_ptc = comp<engine::ParticleSystem>("EV_SYMBOL_EFX/ev_center_ptc");
    EventObjectStatusOff();
}

void t08_event1::SetEvent() {
    EventStr.next(EV_SEQ::READY);
    // Event01 counts idx_i up to REEL_COUNT and leaves it there, so a new show needs it back at 0
    // before it indexes a reel.
    EventStr.idx_i = 0;
    EventStr.idx_j = 0;
    EventStr.act_sw = true;
    EventStr.reel_al = 1;
}

void t08_event1::EventObjectStatusOff() {
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int j = 0; j < kRows; ++j) {
            show(ev_symbol_spt[size_t(i)][size_t(j)], false);
            show(EV_SYMBOL_ANI[size_t(i)][size_t(j)], false);
        }
}

// ---- the zones

void t08_event1::SetWildSymbol(int kind) {
    PB_DEF->PB_SNDF->Play(T08SND::EV_ZONE_MOVE_SND);
    if (engine::SpriteRenderer* s = ev_view_symbol_spt.get()) s->sprite = PB_DEF->SymbolSprite(kind, 0);
}

void t08_event1::SetWildZoneTargetPos(const std::array<int, games::REEL_COUNT>& rows) {
    EventStr.wild_zone_index = rows;
    for (int i = 0; i < REEL_COUNT; ++i) {
        const engine::SpriteRenderer* m = ev_wild_zone_spt[size_t(i)].get();
        // A hidden marker keeps its old target, although its row has already been stored above.
        if (!m || !m->object().active_self()) continue;
        const engine::Vec3 p = m->object().transform().local_position();
        // Only the height follows the row: row 0 gives 0.795, row 1 gives 0 and row 3 gives -1.59.
        EventStr.target_pos[size_t(i)] = {p.x, kRowPitch - kRowPitch * float(EventStr.wild_zone_index[size_t(i)]), p.z};
    }
}

void t08_event1::SetFreeWildZone(bool sw) {
    const engine::SpriteRef look = PB_DEF->GetSpriteAtlas(sw ? "ev_wild_zone_free" : "ev_wild_zone_normal");
    for (int i = 0; i < REEL_COUNT; ++i) {
        show(ev_wild_zone_spt[size_t(i)], false);
        if (engine::SpriteRenderer* m = ev_wild_zone_spt[size_t(i)].get()) m->sprite = look;
    }
    t08_cbox& b = *sibling<t08_cbox>();
    // The layout has to change before the loop below, which asks HasZone which markers to show
    // again; the other way round it would show the old layout's reels.
    b.SetFreeZones(sw);
    for (int i = 0; i < REEL_COUNT; ++i) show(ev_wild_zone_spt[size_t(i)], b.HasZone(i));
}

void t08_event1::EventWildZoneAct() {
    for (int i = 0; i < REEL_COUNT; ++i) {
        engine::SpriteRenderer* m = ev_wild_zone_spt[size_t(i)].get();
        if (m && m->object().active_self()) walk(m->object(), EventStr.target_pos[size_t(i)], kMarkerSpeed);
    }
}

void t08_event1::EventWildZonePtcPlay(int i, int j, int snd_type) {
    // The height is worked out afresh on each call, never added to the last one. Row 2 of a
    // four-row reel gives 0.795 - 1.59 = -0.795, of a three-row reel 0.3975 - 1.59 = -1.1925. The
    // sound below plays even if the reel has no particle.
    if (engine::ParticleSystem* p = ev_wildzone_ptc[size_t(i)].get()) {
        engine::Transform& t = p->object().transform();
        engine::Vec3 at = t.local_position();
        // Three-row reels stand half a row lower.
        at.y = (Rows(i) == kRows ? kRowPitch : kRowPitch / 2) - kRowPitch * float(j);
        t.set_local_position(at);
        p->play();
    }
    const int slot = snd_type == 0   ? T08SND::EV_ZONE_STOP_SND
                     : snd_type == 1 ? T08SND::EV_ZONE_READY_SND
                                     : T08SND::EV_BOOM_SND;
    PB_DEF->PB_SNDF->Play(slot);
}

// Searches the reel's slots for the one that stands at window row j, since a slot's number need
// not be its row. -1 means that none does, and the callers then leave the reel as it is.
int t08_event1::SlotOf(int i, int j) const {
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    const int slots = G_DEF->view_symbolsu[size_t(i)];
    for (int k = 0; k < slots; ++k)
        if (sym.GetSymbolDimLoc(i, k, slots) == j) return k;
    return -1;
}

// The kind is read from the builder at the moment of the call, so the shows decide when a cell
// turns, not what it turns into.
void t08_event1::EventChangeEventSymbol(int i, int j) {
    const int k = SlotOf(i, j);
    if (k < 0) return;
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    sym.SymbolKindSet(i, k, builder().GetSymbolAttrKind(i, j, 0), 0);
    sym.SetSymbolAnimation(i, k, 1);
}

void t08_event1::EventSymbolAni(int i, int j) {
    const int k = SlotOf(i, j);
    if (k >= 0) PB_DEF->PB_SYM_SPINF->SetSymbolAnimation(i, k, 1);
}

// ---- the shows

bool t08_event1::EventAction() {
    // (A kind without a show ends at once: the reels stand as composed.)
    return games::shows::step_kind(*this, builder().cbox.event1kind,
                                   std::array{&t08_event1::Event01, &t08_event1::Event02, &t08_event1::Event03});
}

// Gives the first row marked act, or -1 for a reel without a hit; a caller must test or clamp the
// result before using it as an index.
int t08_event1::ZoneRow(int i) const {
    for (int j = 0; j < kRows; ++j)
        if (builder().wild_str[i][j].act) return j;
    return -1;
}

void t08_event1::ShowCell(int i, int j, bool on) {
    show(EV_SYMBOL_ANI[size_t(i)][size_t(j)], on);
    show(ev_symbol_spt[size_t(i)][size_t(j)], on);
}

void t08_event1::MoveCell(int i, int j, engine::Vec3 to) {
    if (engine::Animation* a = EV_SYMBOL_ANI[size_t(i)][size_t(j)].get()) a->object().transform().set_local_position(to);
}

// Called once a frame until it returns true. Cells without a stat mark are skipped, so a list of
// reels with no marks is finished at once.
bool t08_event1::SpreadHome(std::initializer_list<int> reels, float speed) {
    auto& ws = builder().wild_str;
    bool left = false;
    for (int i : reels)
        for (int j = 0; j < Rows(i); ++j) {
            if (!ws[i][j].stat) continue;
            const engine::Vec3 home = EventStr.symbol_org_pos[size_t(i)][size_t(j)];
            engine::Animation* a = EV_SYMBOL_ANI[size_t(i)][size_t(j)].get();
            // A cell is settled on the first call that finds it home, not on the one that walks it
            // there. A missing animation counts as home, so it can't hold up the show.
            if (a && !arrived(a->object().transform().local_position(), home)) {
                walk(a->object(), home, speed);
                left = true;
                continue;
            }
            // Clearing the mark keeps later calls from settling the cell again and restarting its
            // win clip.
            ws[i][j].stat = false;
            ShowCell(i, j, false);
            EventChangeEventSymbol(i, j);
        }
    return !left;
}

bool t08_event1::Settle(int d) {
    if (d < 60) return false;
    G_DEF->MAINFUNC->ChangeEventSymbol();
    EventStr.next(EV_SEQ::READY);
    return true;
}

// Reel wild: each hit reel in turn flashes its zone cell, bursts and spreads
// the wild over its other rows.
bool t08_event1::Event01() {
    auto& e = EventStr;
    auto& ws = builder().wild_str;
    const int d = ++e.dly;
    switch (e.seq) {
    case EV_SEQ::READY:
        if (d == 10)
            for (int i = 0; i < REEL_COUNT; ++i) {
                const int z = ZoneRow(i);
                if (z < 0) continue;
                // All the reel's cells are stacked on the zone cell's place, so that the spread in
                // ACT opens out from there.
                for (int j = 0; j < Rows(i); ++j) MoveCell(i, j, e.symbol_org_pos[size_t(i)][size_t(z)]);
            }
        if (d >= 11) e.next(EV_SEQ::START);
        return false;
    case EV_SEQ::START: {
        if (d < 10) return false;
        // Handles one reel per frame. Passing over an unmarked reel doesn't restart the counter:
        // with only reel 2 marked, reel 0 is looked at on frame 10, reel 1 on 11 and reel 2 on 12.
        // After an ACT the wait of 10 frames begins again.
        const int i = e.idx_i;
        const int z = ZoneRow(i);
        if (z >= 0) {
            EventChangeEventSymbol(i, z);
            EventWildZonePtcPlay(i, z, 1);
        }
        // Row 0's mark stands for the whole reel.
        if (ws[i][0].stat) {
            e.next(EV_SEQ::ACT);
        } else if (++e.idx_i >= REEL_COUNT) {
            e.next(EV_SEQ::END);
        }
        return false;
    }
    case EV_SEQ::ACT: {
        const int i = e.idx_i;
        if (d == 60) {
            // ZoneRow may give -1, which would be no valid index for the burst and the cells
            // below.
            const int z = std::max(0, ZoneRow(i));
            PB_DEF->PB_SNDF->Play(T08SND::EV_FREE_WILD_MOVE_SND);
            PB_DEF->PB_CAM->ShakeCameraSetAll(true, 0.1f, 15);
            if (engine::ParticleSystem* p = ev_big_boom_ptc[size_t(z)].get()) {
                engine::Transform& t = p->object().transform();
                engine::Vec3 at = t.local_position();
                // There is one burst object per row, so only x has to be set to bring it over the
                // reel.
                at.x = reel_x(i);
                t.set_local_position(at);
                p->play();
            }
            // The zone row is left out because its slot already turned in START.
            for (int j = 0; j < Rows(i); ++j)
                if (j != z) ShowCell(i, j, true);
        }
        if (d < 60 || !SpreadHome({i}, kReelWildSpeed)) return false;
        // idx_i must move on here, or START would take the same reel again; after reel 4 it
        // reaches 5 and the show ends.
        e.next(++e.idx_i < REEL_COUNT ? EV_SEQ::START : EV_SEQ::END);
        return false;
    }
    default:
        return Settle(d);
    }
}

// Zone spread: the middle reel turns wild from its zone cell, then the wild
// spreads over the neighbours the builder chose.
bool t08_event1::Event02() {
    auto& e = EventStr;
    auto& ws = builder().wild_str;
    const int d = ++e.dly;
    // Looked up again on each frame, so the middle reel's act mark has to stay in place while
    // READY runs.
    const int z = std::max(0, ZoneRow(kMiddle));
    const int rows = Rows(kMiddle);
    switch (e.seq) {
    case EV_SEQ::READY: {
        if (d == 1) {
            ShowCell(kMiddle, z, true);
            clip(EV_SYMBOL_ANI[kMiddle][size_t(z)], "t08_ev_symbol_ani1");
            for (int j = 0; j < rows; ++j) MoveCell(kMiddle, j, e.symbol_org_pos[kMiddle][size_t(z)]);
        }
        if (d == 60) {
            for (int j = 0; j < rows; ++j) ShowCell(kMiddle, j, true);
            PB_DEF->PB_SNDF->Play(T08SND::EV_FREE_WILD_MOVE_SND);
            PB_DEF->PB_CAM->ShakeCameraSetAll(true, 0.1f, 15);
            if (engine::ParticleSystem* p = ev_big_boom_ptc[size_t(z)].get()) {
                engine::Transform& t = p->object().transform();
                engine::Vec3 at = t.local_position();
                at.x = 0;
                t.set_local_position(at);
                p->play();
            }
        }
        if (d < 60) return false;
        if (games::shows::walk_home(EV_SYMBOL_ANI[kMiddle], e.symbol_org_pos[kMiddle], kSpreadSpeed, rows))
            e.next(EV_SEQ::START);
        return false;
    }
    case EV_SEQ::START:
        if (d == 1) {
            PB_DEF->PB_SNDF->Play(T08SND::EV_SYMBOL_COME_SND);
            // The event cells are hidden in the same frame as the slots beneath take the composed
            // face, so the wild stays in view.
            for (int j = 0; j < rows; ++j) {
                ShowCell(kMiddle, j, false);
                EventChangeEventSymbol(kMiddle, j);
            }
        }
        if (d == 60) {
            PB_DEF->PB_SNDF->Play(T08SND::EV_ZONE_READY_SND);
            PB_DEF->PB_SNDF->Play(T08SND::EV_FREE_WILD_READY_SND);
            play(ev_center_ptc);
            // The neighbours' cells start over the middle reel.
            for (int i : {1, 3}) {
                if (!ws[i][0].stat) continue;
                // The shift points toward the middle: reel 1's cells move by +1.005, reel 3's by
                // -1.005. Reels 0 and 4 get no shift.
                const float dx = i < kMiddle ? kReelPitch : -kReelPitch;
                for (int j = 0; j < Rows(i); ++j) {
                    engine::Vec3 at = e.symbol_org_pos[size_t(i)][size_t(j)];
                    at.x += dx;
                    MoveCell(i, j, at);
                }
            }
        }
        if (d >= 120) e.next(EV_SEQ::ACT);
        return false;
    case EV_SEQ::ACT:
        if (d == 60) {
            PB_DEF->PB_SNDF->Play(T08SND::EV_FREE_WILD_MOVE_SND);
            play(ev_big_center_ptc);
            for (int i : {0, 1, 3, 4})
                for (int j = 0; j < Rows(i); ++j)
                    if (ws[i][j].stat) ShowCell(i, j, true);
        }
        // The middle reel is not in the list, as START has already turned all its rows without
        // looking at their marks.
        if (d >= 60 && SpreadHome({0, 1, 3, 4}, kSpreadSpeed)) e.next(EV_SEQ::END);
        return false;
    default:
        return Settle(d);
    }
}

// Symbol wild: every cell of the spin's wild symbol lights up, then turns
// wild one by one in reel order, 20 frames apart.
bool t08_event1::Event03() {
    auto& e = EventStr;
    auto& ws = builder().wild_str;
    const int d = ++e.dly;
    switch (e.seq) {
    case EV_SEQ::READY:
        if (d == 60) {
            PB_DEF->PB_SNDF->Play(T08SND::EV_SYMBOL_COME_SND);
            for (int i = 0; i < REEL_COUNT; ++i)
                for (int j = 0; j < Rows(i); ++j)
                    if (ws[i][j].stat) EventSymbolAni(i, j);
        }
        if (d >= 120) e.next(EV_SEQ::START);
        return false;
    case EV_SEQ::START:
        if (d < 20) return false;
        for (int i = 0; i < REEL_COUNT; ++i)
            for (int j = 0; j < Rows(i); ++j) {
                if (!ws[i][j].stat) continue;
                EventWildZonePtcPlay(i, j, 2);
                EventChangeEventSymbol(i, j);
                PB_DEF->PB_CAM->ShakeCameraSetAll(true, 0.1f, 15);
                // The mark must go before the next search, which starts again from reel 0 and
                // would otherwise find this same cell forever.
                ws[i][j].stat = false;
                e.next(EV_SEQ::START);
                // Leaves both loops, so one cell turns per wait. Three marked cells turn after 20,
                // 40 and 60 frames, and a fourth wait finds none and goes to END.
                return false;
            }
        e.next(EV_SEQ::END);
        return false;
    default:
        // Unlike the other two shows, this one ends without ChangeEventSymbol; its marked slots
        // took the composed face one by one.
        if (d < 60) return false;
        e.next(EV_SEQ::READY);
        return true;
    }
}

// ---------------------------------------------------------------- background

void t08_bgact::BeginScript() {
    GameBgact::BeginScript();
    fadewhite_spt = comp<engine::SpriteRenderer>("fadewhite_bg_spt");
    show(fadewhite_spt, false);
    BG_NORMAL_OBJ = engine::find("BACKGROUND_NORMAL");
    BG_FREE_OBJ = engine::find("BACKGROUND_FREE");
    BG_CLOUD_OBJ[0] = engine::find("BG_CLOUD_N");
    BG_CLOUD_OBJ[1] = engine::find("BG_CLOUD_F");
    if (engine::Scene* scene = engine::scenes().current()) scene->fog.enabled = false;
    // Comes after the lookups above, because it shows and hides the objects they find.
    BgKindSet(0);
}

void t08_bgact::BgKindSet(int kind) {
    GameBgact::BgKindSet(kind);
    // Any kind other than 0 becomes 1, which keeps the index inside the two cloud layers.
    bg_idx = kind != 0 ? 1 : 0;
    show(BG_NORMAL_OBJ, kind == 0);
    show(BG_CLOUD_OBJ[0], kind == 0);
    show(BG_FREE_OBJ, kind != 0);
    show(BG_CLOUD_OBJ[1], kind != 0);
}

void t08_bgact::FrameUpdate() {
    BackFadeAct();
    // Only the current look's cloud drifts; the other keeps its place until its look returns. The
    // veil step comes first, so it runs even without a cloud.
    engine::GameObject* cloud = BG_CLOUD_OBJ[size_t(bg_idx)].get();
    if (!cloud) return;
    engine::Transform& t = cloud->transform();
    // The exact comparison relies on move_towards stopping on kCloudEnd instead of passing it. One
    // crossing is 42 units, from x = 22 to x = -20.
    if (t.local_position() == kCloudEnd)
        t.set_local_position(kCloudStart);
    else
        t.set_local_position(engine::move_towards(t.local_position(), kCloudEnd, kCloudSpeed * dt()));
}
