#include "games/g05/g05_main.h"

#include "games/g05/g05_cbox.h"
#include "games/g05/g05_event1.h"
#include "games/g05/g05_yego.h"
#include "session/pub_static.h"

namespace {

games::FrameParams g05_params() {
    games::FrameParams p;
    p.module = "g05";
    p.community_id = "G05_NIVRO_TALMEK";
    p.free_spins = {7, 10, 15};
    p.first_bonus_label = true;
    p.turbo_auto_start = true;
    p.anticipation_cap = false;
    p.marks_first_three = false;
    p.glow_hides_after_reel3 = false;
    p.quiet_covered_reels = false;
    p.jackpot_pause = true;
    return p;
}

}  // namespace

g05_main::g05_main() : FirstSeriesMain(g05_params()) {}

bool g05_main::WildEventStep() {
    auto& ps = pub_static::playstr;
    auto& preview = static_cast<g05_yego&>(*G_DEF->YEGOF);
    if (ps.dly++ == 0) {
        StopButton(false);
        static_cast<g05_cbox&>(cbox()).Cbox_YegoSet();
        NotePreview(cbox().cbox.yegonum);
    }
    if (preview.YegoStr.act_sw) return false;
    ps.dly = 0;
    return true;
}

void g05_main::ShowsFrameUpdate() {
    static_cast<g05_event1&>(*G_DEF->EV1F).FrameUpdate();
    auto& preview = static_cast<g05_yego&>(*G_DEF->YEGOF);
    if (preview.YegoStr.act_sw) preview.Action();
}
