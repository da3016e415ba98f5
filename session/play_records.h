#pragma once
// The plain records of the global state: the play state of the current game
// scene, the free-spin feature, the preview values, the user's account as the
// servers report it, the player's identity and a scene's network step record.
#include <array>
#include <cstdint>
#include <string>

// PLAY_STR fields, in declared order, each with the lifetime whose reset
// clears it (pub_static.h): [spin] reset_spin at every spin start and
// reset_game_scene; [game] reset_game_scene; [login] reset_login; [run] only
// reset_run (set by the code that uses them, or never).
struct PLAY_STR {
    int32_t seq = 0;       // [game] PLAYSEQ: what the game's main step runs
    int32_t reelact = 0;   // [game] GSEQ: the per-spin state
    int32_t ipsFramecnt = 0;  // [game]
    int32_t subseq = 0;       // [game]
    int32_t dly = 0;       // [spin] frames spent in the current reelact step
    int32_t winjum = 0;    // [spin] win counted so far during the result count-up
    int32_t currentwin = 0;       // [game]
    int32_t currentwin_temp = 0;  // [run]
    int32_t jumsu = 0;     // [spin] this spin's line win, times gamelevel
    int32_t addjumsu = 0;  // [spin] this spin's extra win, times gamelevel
    int32_t line_num = 0;  // [game]
    int32_t line_dly = 0;  // [game]
    int32_t ev_mul = 0;    // [game] set to 1 by the scene's start
    int32_t winbox_scalesw = 0;  // [spin]
    uint64_t credit = 0;   // [login] credit meter
    uint64_t prize = 0;    // [login] prize meter
    int32_t line_par_bet = 0;  // [game]
    int32_t gamelevel = 0;     // [game]
    int32_t gamebet = 0;       // [game]
    uint16_t extra_bet = 0;    // [login] side bet, set by the lobby and the scene's start
    uint16_t next_view = 0;    // [game] set to 1 by the scene's start
    bool freespinsw = false;   // [game]
    bool respin_sw = false;    // [game]
    int32_t respin_count = 0;     // [game]
    int32_t respin_jum_temp = 0;  // [game]
    bool autosw = false;          // [game]
    int32_t autostartdly = 0;     // [game]
    int32_t helpnum = 0;          // [game]
    bool sound_sw = false;        // [login] set on by the login scene
    bool faststopsw = false;      // [game]
    int32_t freespin_pos = 0;     // [game]
    bool skipsw = false;          // [game]
    int32_t game_msg_kind = 0;    // [game]
    int32_t game_msg_dly = 0;     // [game]
    bool jackpot_game_sw = false;        // [game]
    bool community_game_sw = false;      // [game]
    bool pre_community_game_sw = false;  // [game]
    uint16_t B_view_type = 0;  // [game]
    bool B_view_sw = false;    // [game]
    int32_t B_view_value = 0;  // [game]
    int32_t game_type = 0;     // [run] set to 0 by every spin request
    bool two_touch_sw = false;     // [game]
    bool quick_spin_sw = false;    // [game]
    bool preview_sw = false;       // [game]
    bool preview_exit_sw = false;  // [game]
    float tm_time_0 = 0;  // [login] seconds toward the next feature-time report
    float tm_time_1 = 0;  // [login] feature time left as the server reported it
    bool game_to_lobby_sw = false;  // [login]
    bool turbo_spin_sw = false;     // [run]
    bool fast_spin_sw = false;      // [run]
    bool quick_sw = false;          // [run] set at every spin start
    // Win-box animation values: the first-series games reset winbox_scale,
    // win_scale, win_ang and win_addang at every spin start; the others are
    // declared by the play record and used by nothing.
    float winbox_scale = 0;   // [spin]
    int32_t win_aninum = 0;   // [game]
    int32_t win_anidly = 0;   // [game]
    float win_scale = 0;      // [spin] 1 after a spin start, 0 after a scene start
    float win_ang = 0;        // [spin]
    float win_addang = 0;     // [spin]
    int32_t money_mode = 0;   // [game]
    int64_t demo_credit = 0;          // [run]
    int64_t demo_collect_value = 0;   // [run]
    float demo_collect_timer = 0;     // [run]
    std::array<float, 3> lobby_content_pos{};  // [login] the lobby's scroll position
    int32_t auto_spin_su = 0;                  // [run]
};

// The free-spin feature: an award fills it and the free spins drain it; no
// scene start clears it ([login] reset_login), except the two stop counters.
struct FREE_STR {
    int32_t totjum = 0;    // total won in the free spins so far
    int32_t su = 0;        // free spins left
    int32_t view_su = 0;   // free spins just awarded
    int32_t stopnum = 0;   // [spin]
    int32_t stopcnt = 0;   // [spin] scatters landed while the reels stop
    int32_t jumsu = 0;     // amount still to pay over the free spins (the bank)
    int32_t big_point = 0; // the free spin that pays the large part
    bool win_sw = false;
};

struct PREVIEW_INFO_STR {
    uint16_t usCuType = 0;
    std::array<int32_t, 10> iPreRevealValue{};
    uint8_t byPreCuLevel = 0;
    uint8_t byPreCuType = 0;
};

struct UserInfoSTR {
    int32_t iCardPid = 0;
    int32_t iGoldBar = 0;
    int32_t iGoldExp_Pos = 0;
    int32_t iGoldExp_Max = 0;
    int64_t i64PracticeCredit = 0;
    int64_t i64PracticeWinCash = 0;
    int64_t i64Credit = 0;
    int64_t i64WinCash = 0;
    int32_t iDailyBonus_TicTime = 0;
    int32_t iDailyBonus_Bonus = 0;
    int32_t iPlayWin = 0;
    int32_t iWinType = 0;
    uint16_t usPlayMode = 0;
    uint16_t usLevelUpFlag = 0;
    int32_t iCuTime = 0;
    uint16_t usCuType = 0;
    uint16_t usCuSubType = 0;
    int32_t iCuWinValue = 0;
    uint16_t usPSType = 0;
    int32_t iPSWinValue = 0;
    uint8_t byPreJackpotPSType = 0;
    uint8_t byPreRevealCUType = 0;
    int32_t iPreRevealWinValue = 0;
};

struct LoginSTR {
    int32_t page = 0;
    int32_t seq = 0;
    std::string ID;
    std::string PW;
    std::string KEY;   // session key: never logged
    int32_t SeverPlayMode = 0;
    int32_t SeverSkillMode = 0;
    int32_t SeverJackpotMode = 0;
    int32_t CardPid = 0;
    int32_t UserPid = 0;
    std::string VPW;
    std::string CFPW;
    std::string VCFPW;
    int32_t input_seq = 0;
    bool remember_check = false;
};

// The network step record of a scene's network loop.
struct NetStr {
    int32_t seq = 0;        // NETSEQ
    int32_t waittimer = 0;  // frames in the current wait
    int32_t timeoutcnt = 0;
    int32_t quitdly = 0;    // frames before leaving after an error
};
