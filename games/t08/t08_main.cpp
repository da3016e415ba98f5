/*
 * Gives the shared game frame t08's parameters and fills in its hooks. The per-frame hook runs the
 * base update first and then the marker glide. A landing reel plays a hit flash for each cell
 * marked act. The free spins' look is passed on to the zones, while the anticipation glow and its
 * sound are switched here directly.
 */
#include "games/t08/t08_main.h"

#include "framework/pub_bonus_efx.h"
#include "framework/pub_sound.h"
#include "games/t08/t08_shows.h"

namespace {

games::FrameParams t08_params() {
    games::FrameParams p = games::second_series_t07_frame();
    p.free_spins = {7, 10, 15};
    p.spin_alpha = 0.5f;
    p.anticipation_reads_drawn = true;
    p.landing_marks_read_drawn = true;
    p.anticipation_follow_from = 4;
    p.last_marked_reel = 3;
    p.light_switch = false;
    // The redraw after the zone shows: the composed face at frame 0.
    p.redraw_marked_cells = games::FrameParams::MarkedRedraw{.row_frame_kind = std::nullopt, .frame = 0};
    return p;
}

}  // namespace

t08_main::t08_main() : GameMain(t08_params()) {}

t08_event1& t08_main::zones() const { return *G_DEF->as<t08_event1>(); }

void t08_main::ShowsFrameUpdate() {
    GameMain::ShowsFrameUpdate();
    zones().EventWildZoneAct();
}

void t08_main::OnReelLanding(int i) {
    for (int j = 0; j < rows(i); ++j)
        if (cbox().wild_str[i][j].act) zones().EventWildZonePtcPlay(i, j, 0);
}

void t08_main::LandingAnticipation(int i) {
    // The glow moves on after reels 0-2, stays after reel 3 and goes with the
    // last reel.
    if (i == games::REEL_COUNT - 1) {
        PB_DEF->PB_BNS_EFXF->Free2SymbolEffectSet(false, 5, 0);
        snd().Stop(P_SND::BONUS_SPIN1_SND);
        return;
    }
    // Landing reel 0, 1 or 2 lights reel 1, 2 or 3; landing reel 3 returns here, so the glow and
    // its sound run on until reel 4.
    if (i > 2) return;
    PB_DEF->PB_BNS_EFXF->Free2SymbolEffectSet(true, i + 1, 0);
    snd().Play(P_SND::BONUS_SPIN1_SND);
}

void t08_main::OnFreeSpinLook(bool start) { zones().SetFreeWildZone(start); }
