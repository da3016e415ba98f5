/*
 * Shows the wild event over the reels, driven by the builder's wild_str grid. Wild cells appear
 * one by one through EventKind4Func, which is called once a frame after EventKind4Reset and uses
 * up the stat flags as it goes. Whole wild reels appear together through EvenBigWildFunc, which
 * leaves the flags set so that EvenBigWildEfxPlay can still find the reels.
 */
#include "games/g15/g15_event1.h"

#include "engine/random.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "games/g15/g15_cbox.h"
#include "games/g15/g15_def.h"

namespace {

using games::shows::show;

}  // namespace

void g15_event1::BeginScript() {
    GameEvent::BeginScript();
    using games::shows::bind_grid;
    bind_grid("EV_EFX_0{reel}/ev_symbol{row}_ptc", ev_symbol_ptc);
    bind_grid("EV_EFX_0{reel}/ev_big_efx_ptc", ev_big_efx_ptc);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}", EV_SYMBOL_ANI);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}/ev_symbol_spt", ev_symbol_spt);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}/ev_back_spt", ev_back_spt);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}/ev_box_spt", ev_box_spt);
    ev_hit_ptc = games::shows::comp<engine::ParticleSystem>("EVENT3D/ev_hit_efx_ptc");
    EV_MAIN_LAY_ANI = games::shows::comp<engine::Animation>("MainFunc");
    Reset();
}

void g15_event1::Reset() {
    for (int i = 0; i < kReels; ++i) {
        show(ev_symbol_spt[size_t(i)], false);
        show(ev_back_spt[size_t(i)], false);
        show(ev_box_spt[size_t(i)], false);
        for (auto& a : EV_SYMBOL_ANI[size_t(i)])
            if (a) a->set_enabled(false);
    }
}

// Hides only the symbol pictures; the back and box sprites and the animations stay as they are,
// unlike in Reset.
void g15_event1::EventObjectStatusOff() {
    for (auto& reel : ev_symbol_spt) show(reel, false);
}

void g15_event1::EventKind4Reset() {
    EventStr.dly = 0;
    EventStr.cnt = 0;
}

void g15_event1::wild_picture(int i, int j) {
    EventStr.temp_sym = PB_DEF->symbol_name[size_t(games::R_0W)];
    if (engine::SpriteRenderer* s = ev_symbol_spt[size_t(i)][size_t(j)].get()) {
        s->sprite = PB_DEF->SymbolSprite(games::R_0W, 0);
        s->object().set_active(true);
    }
    games::shows::clip(EV_SYMBOL_ANI[size_t(i)][size_t(j)], "g15_ev_symbol_ani2");
}

// Moves one random waiting cell from stat to act, or returns true when none is left.
bool g15_event1::EventKind4GetWild() {
    auto& cells = G_DEF->CBOXF->wild_str;
    bool any = false;
    for (const auto& reel : cells)
        for (const auto& c : reel) any = any || c.stat;
    // Without this check the draw below would never end on an empty grid, since it repeats until
    // it hits a waiting cell.
    if (!any) return true;
    for (;;) {
        const int i = engine::Random::Range(0, kReels);
        const int j = engine::Random::Range(0, kRows);
        if (!cells[i][j].stat) continue;
        EventStr.temp_sym = PB_DEF->symbol_name[size_t(games::R_0W)];
        if (engine::SpriteRenderer* s = ev_symbol_spt[size_t(i)][size_t(j)].get())
            s->sprite = PB_DEF->SymbolSprite(games::R_0W, 0);
        cells[i][j].stat = false;
        cells[i][j].act = true;
        return false;
    }
}

bool g15_event1::EventKind4Func() {
    // Passes when dly reaches kCellFrames, and dly restarts after each cell. Were kCellFrames 10,
    // three cells would show on frames 10, 20 and 30, and true would come on frame 40. That true
    // lasts a single call: dly is not reset then, and the next count fails the test.
    if (++EventStr.dly % (kCellFrames + 1) != kCellFrames) return false;
    if (EventKind4GetWild()) return true;
    PB_DEF->PB_SNDF->Play(G15SND::EV_HIT2_SND);
    shake({kBgCam, kMainCam}, 0.2f, 15);
    EventStr.dly = 0;
    auto& cells = G_DEF->CBOXF->wild_str;
    for (int i = 0; i < kReels; ++i)
        for (int j = 0; j < kRows; ++j) {
            // The act flag carries the pick over from EventKind4GetWild; clearing it keeps the
            // cell from being shown again in place of the next pick.
            if (!cells[i][j].act) continue;
            wild_picture(i, j);
            cells[i][j].act = false;
            games::shows::play(ev_symbol_ptc[size_t(i)][size_t(j)]);
            return false;
        }
    return false;
}

void g15_event1::EvenBigWildFunc() {
    const int kind = G_DEF->CBOXF->cbox.event1kind;
    PB_DEF->PB_SNDF->Play(G15SND::EV_HIT_SND);
    games::shows::play(ev_hit_ptc);
    shake({kBgCam, kMainCam}, 0.4f, 15);
    // The layer clip follows the number of wild reels: down for three, left for two, right
    // otherwise.
    games::shows::clip(EV_MAIN_LAY_ANI,
                       kind == 3 ? "g15_ev_lay_hit_down" : kind == 2 ? "g15_ev_lay_hit_left" : "g15_ev_lay_hit_right");
    const auto& cells = G_DEF->CBOXF->wild_str;
    for (int i = 0; i < kReels; ++i)
        for (int j = 0; j < kRows; ++j)
            if (cells[i][j].stat) wild_picture(i, j);
}

void g15_event1::EvenBigWildEfxPlay() {
    const auto& cells = G_DEF->CBOXF->wild_str;
    // Whole reels are wild from top to bottom, so row 0 answers for the reel and its one big
    // effect plays once.
    for (int i = 0; i < kReels; ++i)
        if (cells[i][0].stat) games::shows::play(ev_big_efx_ptc[size_t(i)]);
}
