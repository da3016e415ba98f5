/*
 * Sets the frame's values for g05 and ties the preview to it. WildEventStep starts the preview
 * through the builder and then waits on act_sw, while ShowsFrameUpdate advances it frame by frame
 * until it clears that flag.
 */
#include "games/g05/g05_main.h"

#include "games/g05/g05_cbox.h"
#include "games/g05/g05_event1.h"
#include "games/g05/g05_yego.h"
#include "session/pub_static.h"

namespace {

games::FrameParams g05_params() {
    // The later first-series form, without its pause for an announced
    // community event.
    games::FrameParams p = games::first_series_later_frame();
    p.community_preview_pause = false;
    p.free_spins = {7, 10, 15};
    p.first_bonus_label = true;
    p.quiet_covered_reels = false;
    return p;
}

}  // namespace

g05_main::g05_main() : GameMain(g05_params()) {}

bool g05_main::WildEventStep() {
    auto& ps = pub_static::playstr;
    auto& preview = *G_DEF->as<g05_yego>();
    if (ps.dly++ == 0) {
        StopButton(false);
        G_DEF->as<g05_cbox>()->Cbox_YegoSet();
        NotePreview(cbox().cbox.yegonum);
    }
    // Without an event the builder starts no preview, so an idle one lets this pass in the very
    // first call.
    if (preview.YegoStr.act_sw) return false;
    ps.dly = 0;
    return true;
}

void g05_main::ShowsFrameUpdate() {
    G_DEF->as<g05_event1>()->FrameUpdate();
    auto& preview = *G_DEF->as<g05_yego>();
    if (preview.YegoStr.act_sw) preview.Action();
}
