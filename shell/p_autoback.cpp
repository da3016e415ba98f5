#include "shell/p_autoback.h"

#include "engine/runtime.h"
#include "engine/scene.h"
#include "session/format.h"
#include "session/pub_static.h"

void P_autoback::BeginScript() {
    AUTO_BACK = engine::find("Canvas/AUTO_BACK");
    auto_out_txt = AUTO_BACK->find("text_txt")->get<engine::Text>();
    hide_panel();
    timout = lmit_time;
}

void P_autoback::hide_panel() {
    if (auto* panel = AUTO_BACK.get(); panel && panel->active_self()) panel->set_active(false);
}

bool P_autoback::AutoLogOutCheck(bool reset_sw) {
    if (reset_sw || pub_static::playstr.community_game_sw) {
        timout = lmit_time;
        hide_panel();
    } else {
        timout -= 1;
    }

    const engine::Input& in = engine::input();
    if (in.touch_count() > 0 || in.mouse_button_down(0) || in.mouse_button(0)) {
        timout = lmit_time;
        hide_panel();
    }

    if (timout == kPanelFrames) AUTO_BACK->set_active(true);
    if (timout > kPanelFrames) return false;

    auto_out_txt->set_text(session::compose("AUTO LOGOUT\n{0:#0}Sec.\nClick screen to cancel", timout / 60));
    if (timout > 0) return false;

    hide_panel();
    timout = 0;
    return true;
}
