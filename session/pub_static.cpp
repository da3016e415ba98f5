#include "session/pub_static.h"

#include "engine/runtime.h"
#include "engine/scene.h"

bool pub_static::LostConnectCheck() {
    return engine::app().reachability() != 0;
}

void pub_static::PubStaticBeginSet(int gamebet) {
    playstr.jumsu = 0;
    playstr.addjumsu = 0;
    playstr.currentwin = 0;

    engine::Ref<engine::GameObject> img = engine::find("connect_img");
    connect_img = img ? img->get<engine::Image>() : engine::Ref<engine::Image>{};
    if (img) img->set_active(true);

    ERROR_BOX = engine::find("Canvas/ERROR_BOX");
    engine::Ref<engine::GameObject> txt = ERROR_BOX ? ERROR_BOX->find("error_txt") : engine::Ref<engine::GameObject>{};
    error_txt = txt ? txt->get<engine::Text>() : engine::Ref<engine::Text>{};
    if (ERROR_BOX) ERROR_BOX->set_active(false);

    playstr.gamebet = gamebet;
    playstr.line_par_bet = 1;
    playstr.gamelevel = 1;
    playstr.ev_mul = 1;

    switch (loginstr.SeverJackpotMode) {
    case 0: playstr.extra_bet = 5; break;
    case 1: playstr.extra_bet = 7; break;
    case 2: playstr.extra_bet = 10; break;
    default: break;  // any other mode keeps the side bet as it was
    }

    playstr.next_view = 1;
    playstr.freespinsw = false;
    playstr.respin_sw = false;
    playstr.faststopsw = false;
    playstr.autosw = false;
    playstr.skipsw = false;
    playstr.B_view_sw = false;
    playstr.jackpot_game_sw = false;
    playstr.community_game_sw = false;
    playstr.pre_community_game_sw = false;
    playstr.two_touch_sw = false;
    playstr.quick_spin_sw = false;
    playstr.preview_sw = false;
    playstr.preview_exit_sw = false;
    playstr.respin_count = 0;
    playstr.respin_jum_temp = 0;
    playstr.B_view_type = 0;
    playstr.B_view_value = 0;

    playstr.seq = 1;      // GAME_PLAY
    playstr.reelact = 0;  // REEL_READY
    playstr.game_msg_kind = 1;
    playstr.game_msg_dly = 0;

    SetJackpotValue();
}

void pub_static::ErrorMassage(int sever, uint16_t num) {
    // Harmless when the current scene has not set the box: nothing is shown.
    if (engine::GameObject* box = ERROR_BOX.get()) box->set_active(true);
    if (engine::Text* text = error_txt.get()) text->set_text(ErrorMassageText(sever, num));
}
