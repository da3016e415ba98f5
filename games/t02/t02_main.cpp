/*
 * Gives the shared frame t02's free-spin values and turns the free-spin start flag into the
 * preview's wolf switch.
 */
#include "games/t02/t02_main.h"

#include "games/t02/t02_shows.h"

namespace {

games::FrameParams t02_params() {
    games::FrameParams p = games::second_series_frame();
    p.free_spins = {7, 10, 15};
    return p;
}

}  // namespace

t02_main::t02_main() : GameMain(t02_params()) {}

void t02_main::OnFreeSpinLook(bool start) {
    if (auto* yego = G_DEF->as<t02_yego>().get()) yego->YegoWolfSet(!start);
}
