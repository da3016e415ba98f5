#pragma once
// The one global state of the client: static fields alive for the whole run,
// shared by every scene, and five small operations on them.
#include <cstdint>
#include <string>

#include "engine/components.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "session/client_session.h"
#include "session/play_records.h"
#include "session/protocol.h"

class pub_static {
public:
    // Built-in configuration flags.
    static inline bool GAME_TEST_SEVER = false;
    static inline bool GAME_TEST_MODE = false;
    static inline bool GAME_BUNDLE_MODE = true;
    static inline bool GAME_BUNDLE_LOCAL_MODE = false;
    static inline bool GAME_FULLSCREEN_MODE = true;
    static inline bool ADDWIN_USE = true;
    static inline uint16_t LOGIN_TYPE = 1;
    static inline uint16_t ID_TYPE = 1;

    static constexpr int MAIN_CAMERA = 0;
    static constexpr int GUI_CAMERA = 1;

    // Shared user-interface objects of the current scene: the connecting
    // indicator, the error box and its text. Each scene that uses them finds
    // them again when it starts; the handles turn harmless (empty) once their
    // scene is gone, so a stale one does nothing instead of dangling.
    static inline engine::Ref<engine::Image> connect_img;
    static inline engine::Ref<engine::GameObject> ERROR_BOX;
    static inline engine::Ref<engine::Text> error_txt;

    // The session of the run. NetWorkObj is the scene object "network" that
    // the login scene keeps across scene changes; NetWork is the one session,
    // the same object in every scene.
    static inline engine::Ref<engine::GameObject> NetWorkObj;
    static inline ClientSession& NetWork = ClientSession::instance();
    static inline int32_t connect_stat = 0;

    // Play records of the current game scene.
    static inline PLAY_STR playstr{};
    static inline FREE_STR freestr{};
    static inline PREVIEW_INFO_STR preview_info{};
    static inline UserInfoSTR userinfo{};
    static inline LoginSTR loginstr{};

    // The last decoded server records, each replaced whole by its answer.
    static inline ST_S_PT_TR_CHANNEL_ENTER_SUCC stTrEnter{};
    static inline ST_S_PT_TR_CHANNEL_ENTER_FAIL stTrEnterFail{};
    static inline ST_S_PT_TR_USER_INFO stTrUserInfo{};
    static inline ST_S_PT_CHANNEL_ENTER stChEnter{};
    static inline ST_S_PT_SERVICE_ENTER stSvEnter{};
    static inline ST_S_PT_GAME_START stgs{};
    static inline ST_S_PT_COMMUNITY_NOTI_EVENT_INFO stCommnotievent{};
    static inline ST_S_PT_SYSTEM_NOTICE stNotiec{};
    static inline ST_S_PT_COMMUNITY_NOTI_POINT stProgressJackpotView{};
    static inline ST_S_PT_COMMUNITY_EVENT stCuEvent{};

    static inline bool tournament_event_get_sw = false;
    static inline bool tournament_rank_get_sw = false;

    // Server endpoints (set from the settings by the scenes).
    static inline std::string TrServerIP;
    static inline int32_t TrServerPort = 0;
    static inline std::string GameServerIP;
    static inline int32_t GameServerPort = 0;

    // Game and machine identity.
    static inline int32_t base_bet = 5;
    static inline int32_t Game_Kind = 0;
    static inline int32_t game_group = 0;
    static inline int32_t Machine_Number = 0;
    static inline uint16_t Play_mode = 1;
    static inline bool demo_zone_sw = false;
    static inline bool buy_sw = false;

    static inline int32_t current_touch_camera = 0;
    static inline int32_t tr_to_first_lobby_login_sw = 0;
    static inline int32_t get_hit_machine_info = 0;

    // Lobby position fields (only initialised).
    static inline int32_t Lobby_Page = 0;
    static inline int32_t floor = 0;
    static inline int32_t use_floor = 3;
    static inline int32_t ui_button_sw = 0;
    static inline float rotate_value = -45.0f;
    static inline int32_t ui_quick_search_loc = 0;
    static inline int32_t ui_floor_maxtitle = 0;
    static inline int32_t ui_floor_title_kind[99] = {};

    // Jackpot values.
    static inline int32_t jack_grand = 200000;
    static inline int32_t jack_major = 30000;
    static inline int32_t jack_minor = 7000;
    static inline int32_t jack_mini = 2000;

    // The version line shown on the loading screens.
    static inline std::string copyright_string;

    // True when the platform reports the network reachable (carrier data or
    // a local network), false when it reports it not reachable.
    static bool LostConnectCheck();

    // The play-state reset of a game scene, run once when it starts: finds the
    // connecting image (shown) and the error box (hidden) of the scene, resets
    // the play record's spin fields and switches, and sets the jackpot values.
    static void PubStaticBeginSet(int gamebet);

    // Shows the error box with the text for error `num` of the login server
    // (sever 0) or of a game server (any other value).
    static void ErrorMassage(int sever, uint16_t num);

    // The error box text for error `num` of the login server (sever 0) or of a
    // game server (any other value).
    static const char* ErrorMassageText(int sever, uint16_t num);

    // base_bet x (jumsu / 5), the division truncating toward zero.
    static int ConvertJumsu(int jumsu) { return base_bet * (jumsu / 5); }

    // Resets the four jackpot values and passes each through ConvertJumsu.
    static void SetJackpotValue() {
        jack_grand = 200000;
        jack_major = 30000;
        jack_minor = 7000;
        jack_mini = 2000;
        jack_grand = ConvertJumsu(jack_grand);
        jack_major = ConvertJumsu(jack_major);
        jack_minor = ConvertJumsu(jack_minor);
        jack_mini = ConvertJumsu(jack_mini);
    }
};
