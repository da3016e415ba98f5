/*
 * Puts the client's global state back to its start values, one lifetime at a time, and keeps the
 * prize as a signed amount. The run reset calls the login reset and then replaces the whole play
 * record, while the scene start calls the scene reset first and then writes its own values over
 * the zeros. The prize is split between an unsigned meter and a separate amount owed, so code that
 * changes one must keep the other in step. The error box is shown through handles that the scene
 * start looks up.
 */
#include "session/pub_static.h"

#include <algorithm>
#include <limits>

#include "engine/runtime.h"
#include "engine/scene.h"

// The result is true while the network is reachable, so a caller looking for a lost connection
// tests for false.
bool pub_static::LostConnectCheck() {
    return engine::app().reachability() != 0;
}

void pub_static::reset_run() {
    GAME_TEST_SEVER = false;
    GAME_TEST_MODE = false;
    GAME_BUNDLE_MODE = true;
    GAME_BUNDLE_LOCAL_MODE = false;
    GAME_FULLSCREEN_MODE = true;
    ADDWIN_USE = true;
    LOGIN_TYPE = 1;
    ID_TYPE = 1;

    connect_img.reset();
    ERROR_BOX.reset();
    error_txt.reset();
    NetWorkObj.reset();

    // Also clears prize_owed, which lies outside PLAY_STR and would survive the fresh play record
    // assigned next.
    reset_login();
    playstr = PLAY_STR{};  // its game-scene, spin and run fields

    tournament_event_get_sw = false;
    tournament_rank_get_sw = false;
    base_bet = 5;
    Play_mode = 1;
    demo_zone_sw = false;
    game_group = 0;
    current_touch_camera = 0;
    tr_to_first_lobby_login_sw = 0;

    Lobby_Page = 0;
    floor = 0;
    use_floor = 3;
    ui_button_sw = 0;
    rotate_value = -45.0f;
    ui_quick_search_loc = 0;
    ui_floor_maxtitle = 0;
    for (int32_t& kind : ui_floor_title_kind) kind = 0;

    // These match what SetJackpotValue gives while base_bet is 5, for example 5 * (200000 / 5) =
    // 200000.
    jack_grand = kJackGrand;
    jack_major = kJackMajor;
    jack_minor = kJackMinor;
    jack_mini = kJackMini;
    copyright_string.clear();
}

void pub_static::reset_login() {
    connect_stat = 0;
    freestr = FREE_STR{};
    preview_info = PREVIEW_INFO_STR{};
    userinfo = UserInfoSTR{};
    loginstr = LoginSTR{};

    stTrEnter = {};
    stTrEnterFail = {};
    stTrUserInfo = {};
    stChEnter = {};
    stSvEnter = {};
    stgs = {};
    stCommnotievent = {};
    stNotiec = {};
    stProgressJackpotView = {};
    stCuEvent = {};

    TrServerIP.clear();
    TrServerPort = 0;
    GameServerIP.clear();
    GameServerPort = 0;
    Game_Kind = 0;
    Machine_Number = 0;
    buy_sw = false;
    get_hit_machine_info = 0;

    PLAY_STR& p = playstr;
    p.credit = 0;
    p.prize = 0;
    // Cleared together with the meter; a leftover amount would make SignedPrize negative for the
    // next login.
    prize_owed = 0;
    p.extra_bet = 0;
    p.sound_sw = false;
    p.tm_time_0 = 0;
    p.tm_time_1 = 0;
    p.game_to_lobby_sw = false;
    p.lobby_content_pos = {};
}

void pub_static::reset_game_scene() {
    PLAY_STR& p = playstr;
    // The meter itself is kept, so from here SignedPrize reads the shown prize, and a prize below
    // 0 becomes 0.
    prize_owed = 0;
    // The play state and the spin's values.
    p.seq = 0;
    p.reelact = 0;
    p.ipsFramecnt = 0;
    p.subseq = 0;
    p.dly = 0;
    p.winjum = 0;
    p.currentwin = 0;
    p.jumsu = 0;
    p.addjumsu = 0;
    p.line_num = 0;
    p.line_dly = 0;
    // Bet and level.
    p.line_par_bet = 0;
    p.gamelevel = 0;
    p.gamebet = 0;
    // Play switches and their counters.
    p.freespinsw = false;
    p.respin_sw = false;
    p.respin_count = 0;
    p.respin_jum_temp = 0;
    p.autosw = false;
    p.autostartdly = 0;
    p.helpnum = 0;
    p.faststopsw = false;
    p.freespin_pos = 0;
    p.skipsw = false;
    p.jackpot_game_sw = false;
    p.community_game_sw = false;
    p.pre_community_game_sw = false;
    p.two_touch_sw = false;
    p.quick_spin_sw = false;
    p.preview_sw = false;
    p.preview_exit_sw = false;
    // The pending community notice and the message line.
    p.B_view_type = 0;
    p.B_view_sw = false;
    p.B_view_value = 0;
    p.game_msg_kind = 0;
    p.game_msg_dly = 0;
    // Win-box values.
    p.winbox_scalesw = 0;
    p.winbox_scale = 0;
    p.win_aninum = 0;
    p.win_anidly = 0;
    p.win_scale = 0;
    p.win_ang = 0;
    p.win_addang = 0;
    p.money_mode = 0;
}

// Leaves seq, reelact, currentwin and the bet alone, so the caller's play state carries on through
// the reset.
void pub_static::reset_spin() {
    PLAY_STR& p = playstr;
    p.dly = 0;
    p.winjum = 0;
    p.jumsu = 0;
    p.addjumsu = 0;
    p.winbox_scalesw = 0;
    p.winbox_scale = 0;
    p.win_ang = 0;
    p.win_addang = 0;
    // Starts at 1 here, unlike the 0 that reset_game_scene leaves.
    p.win_scale = 1;
    freestr.stopnum = 0;
    freestr.stopcnt = 0;
}

void pub_static::PubStaticBeginSet(int gamebet) {
    // Has to come first, since it zeroes gamebet, gamelevel, seq and the message fields that are
    // set below.
    reset_game_scene();

    engine::Ref<engine::GameObject> img = engine::find("connect_img");
    // A failed lookup stores an empty handle, replacing the one from an earlier scene.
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

    // reset_game_scene keeps extra_bet, so a mode such as 3 carries over the previous scene's
    // value, or 0 straight after reset_login.
    switch (loginstr.SeverJackpotMode) {
    case 0: playstr.extra_bet = 5; break;
    case 1: playstr.extra_bet = 7; break;
    case 2: playstr.extra_bet = 10; break;
    default: break;  // any other mode keeps the side bet as it was
    }

    playstr.next_view = 1;
    playstr.seq = 1;      // GAME_PLAY
    playstr.reelact = 0;  // REEL_READY
    playstr.game_msg_kind = 1;
    playstr.game_msg_dly = 0;

    // Restarts from the constants, so repeated scene starts don't compound the conversion.
    SetJackpotValue();
}

void pub_static::ErrorMassage(int sever, uint16_t num) {
    // Harmless when the current scene has not set the box: nothing is shown.
    if (engine::GameObject* box = ERROR_BOX.get()) box->set_active(true);
    // Checked apart from the box, because the box can be found without its text child.
    if (engine::Text* text = error_txt.get()) text->set_text(ErrorMassageText(sever, num));
}

// Sets both halves in either branch, so at most one of them is nonzero: 500 gives meter 500 and
// owed 0, -300 gives meter 0 and owed 300.
void pub_static::SetPrize(int64_t prize) {
    if (prize >= 0) {
        playstr.prize = static_cast<uint64_t>(prize);
        prize_owed = 0;
    } else {
        playstr.prize = 0;
        // -INT64_MIN does not fit int64 but does fit uint64.
        prize_owed = static_cast<uint64_t>(-(prize + 1)) + 1;
    }
}

int64_t pub_static::SignedPrize() {
    constexpr uint64_t top = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    // An owed amount of 2^63 exceeds top and returns INT64_MIN, the value SetPrize stored it from;
    // negating after a plain cast would not work there.
    if (prize_owed > 0) return prize_owed > top ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(prize_owed);
    return playstr.prize > top ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(playstr.prize);
}

// With 300 owed, adding 500 pays off 300 and moves the meter by 200, so SignedPrize goes from -300
// to 200.
void pub_static::AddPrize(uint64_t money) {
    const uint64_t paid_off = std::min(money, prize_owed);
    prize_owed -= paid_off;
    money -= paid_off;
    // The room left is worked out before adding, because the unsigned sum could wrap to a small
    // prize.
    const uint64_t room = std::numeric_limits<uint64_t>::max() - playstr.prize;
    playstr.prize += std::min(money, room);
}
