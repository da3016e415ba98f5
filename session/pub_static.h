#pragma once
// The one global state of the client: static fields alive for the whole run,
// shared by every scene, five small operations on them, and one reset for
// each lifetime of its fields.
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
    // Every field lives for the whole run; what differs is when it is cleared.
    // Each lifetime has one reset that puts its fields back:
    //   run        reset_run(): start values of the run (static initialisation);
    //              the test fixtures call it, and it covers the three below.
    //   login      reset_login(): what one login fills in (identity, server
    //              records and endpoints, the chosen game and machine, the
    //              meters); the answers of the next login replace it.
    //   game scene reset_game_scene(): the play record of one game scene,
    //              cleared by the loader into the game (PlayStrStartReset)
    //              and again by the scene's start (PubStaticBeginSet).
    //   spin       reset_spin(): the play values of one spin, cleared at
    //              every spin start.
    // The play record's fields carry their lifetime in session/play_records.h.

    // ---- run: built-in configuration flags --------------------------------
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

    // ---- a scene: shared user-interface objects of the current scene ------
    // The connecting indicator, the error box and its text. Each scene that
    // uses them finds them again when it starts; the handles turn harmless
    // (empty) once their scene is gone, so a stale one does nothing instead of
    // dangling. reset_run empties them.
    static inline engine::Ref<engine::Image> connect_img;
    static inline engine::Ref<engine::GameObject> ERROR_BOX;
    static inline engine::Ref<engine::Text> error_txt;

    // ---- run: the session -------------------------------------------------
    // NetWorkObj is the scene object "network" that the login scene keeps
    // across scene changes; NetWork is the one session, the same object in
    // every scene (its link is opened and closed by the scenes, never reset
    // here).
    static inline engine::Ref<engine::GameObject> NetWorkObj;
    static inline ClientSession& NetWork = ClientSession::instance();

    // ---- login ------------------------------------------------------------
    static inline int32_t connect_stat = 0;

    // Play records. playstr holds fields of every lifetime (see PLAY_STR);
    // freestr is the free-spin feature: an award fills it and the free spins
    // drain it, no scene start clears it (reset_login does). preview_info,
    // userinfo and loginstr belong to the login.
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

    // ---- run: only initialised --------------------------------------------
    static inline bool tournament_event_get_sw = false;
    static inline bool tournament_rank_get_sw = false;

    // ---- login: server endpoints (set from the settings by the login scene,
    // from the chosen server by the server selection) ------------------------
    static inline std::string TrServerIP;
    static inline int32_t TrServerPort = 0;
    static inline std::string GameServerIP;
    static inline int32_t GameServerPort = 0;

    // ---- run: the point unit and the play mode ------------------------------
    static inline int32_t base_bet = 5;
    static inline uint16_t Play_mode = 1;
    static inline bool demo_zone_sw = false;

    // ---- login: game and machine identity -----------------------------------
    static inline int32_t Game_Kind = 0;  // lobby row of the chosen game
    static inline int32_t Machine_Number = 0;
    static inline bool buy_sw = false;  // a buy request is outstanding

    // ---- game scene: series of the current game (set by its main class) ----
    static inline int32_t game_group = 0;

    // ---- run: set to 0 again by some scenes, read by nothing ----------------
    static inline int32_t current_touch_camera = 0;
    static inline int32_t tr_to_first_lobby_login_sw = 0;
    // ---- login: set by the lobby, read by nothing ---------------------------
    static inline int32_t get_hit_machine_info = 0;

    // ---- run: lobby position fields (only initialised) ----------------------
    static inline int32_t Lobby_Page = 0;
    static inline int32_t floor = 0;
    static inline int32_t use_floor = 3;
    static inline int32_t ui_button_sw = 0;
    static inline float rotate_value = -45.0f;
    static inline int32_t ui_quick_search_loc = 0;
    static inline int32_t ui_floor_maxtitle = 0;
    static inline int32_t ui_floor_title_kind[99] = {};

    // ---- game scene: jackpot values (SetJackpotValue at the scene's start) --
    static constexpr int32_t kJackGrand = 200000;
    static constexpr int32_t kJackMajor = 30000;
    static constexpr int32_t kJackMinor = 7000;
    static constexpr int32_t kJackMini = 2000;
    static inline int32_t jack_grand = kJackGrand;
    static inline int32_t jack_major = kJackMajor;
    static inline int32_t jack_minor = kJackMinor;
    static inline int32_t jack_mini = kJackMini;

    // ---- login: how far the prize lies below 0 -------------------------------
    // The prize meter shows at least 0, but the prize before a spin's win is
    // signed: when the server's won money is below the win still to be
    // counted, prize_owed holds how far below 0 it lies, and counted money
    // pays it off before the meter moves, so the count ends at the won money.
    // Cleared with the meters and by every scene start.
    static inline uint64_t prize_owed = 0;

    // ---- run: the version line shown on the loading screens -----------------
    static inline std::string copyright_string;

    // ---- the resets, one per lifetime ---------------------------------------
    // Every field back to its start value; the session's link is left as it
    // is (close it first where that matters).
    static void reset_run();
    // The fields of one login, and the play record's login fields (meters,
    // side bet, sound switch, lobby flags, feature time), back to their start
    // values; the free-spin record is cleared whole.
    static void reset_login();
    // The play record's fields of one game scene: the spin state, the
    // switches, bet and level, messages and win-box values; the meters, the
    // side bet, the sound switch, the lobby flags, the feature time and the
    // free-spin record are kept.
    static void reset_game_scene();
    // The play values of one spin: frame counter, counted win, line and extra
    // win, win-box values (win_scale back to 1), the free-spin stop counters.
    static void reset_spin();

    // True when the platform reports the network reachable (carrier data or
    // a local network), false when it reports it not reachable.
    static bool LostConnectCheck();

    // The play-state reset of a game scene, run once when it starts:
    // reset_game_scene(), then finds the connecting image (shown) and the
    // error box (hidden) of the scene, sets the bet, level and side bet, the
    // play state and the message line, and sets the jackpot values.
    static void PubStaticBeginSet(int gamebet);

    // Shows the error box with the text for error `num` of the login server
    // (sever 0) or of a game server (any other value).
    static void ErrorMassage(int sever, uint16_t num);

    // The error box text for error `num` of the login server (sever 0) or of a
    // game server (any other value).
    static const char* ErrorMassageText(int sever, uint16_t num);

    // The prize becomes the signed value `prize`: the meter shows it, or 0
    // with prize_owed the part below 0.
    static void SetPrize(int64_t prize);
    // The prize as a signed value (the meter less prize_owed).
    static int64_t SignedPrize();
    // Counted money into the prize: it pays off prize_owed first; the meter
    // saturates instead of wrapping.
    static void AddPrize(uint64_t money);

    // base_bet x (jumsu / 5), the division truncating toward zero.
    static int ConvertJumsu(int jumsu) { return base_bet * (jumsu / 5); }

    // Resets the four jackpot values and passes each through ConvertJumsu.
    static void SetJackpotValue() {
        jack_grand = kJackGrand;
        jack_major = kJackMajor;
        jack_minor = kJackMinor;
        jack_mini = kJackMini;
        jack_grand = ConvertJumsu(jack_grand);
        jack_major = ConvertJumsu(jack_major);
        jack_minor = ConvertJumsu(jack_minor);
        jack_mini = ConvertJumsu(jack_mini);
    }
};
