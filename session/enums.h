#pragma once
// The state and kind numbers shared by scenes, framework components and game
// modules. The records that carry them store plain int32 values, so each set is
// scoped by its name (GSEQ::REEL_READY) and converts to int without a cast; a value
// outside a set simply matches no case.
#include <cstdint>

// Network steps: the values of NetStr.seq in the login, server-select and lobby
// scenes and in the game scene's network loop (each uses its own subset).
struct NETSEQ {
    enum Value : int32_t {
        NET_CONNET_TRY = 0,             // connect (scenes) / register the answer handler (game scene)
        NET_CONNET_WAIT = 1,            // wait for the socket, then send the connect request
        NET_SEND_TR_WAIT = 2,           // wait for the connect answer
        NET_LOGIN_PLAY = 3,             // login scene: waiting for the player's input
        NET_SEND_ID_PW = 4,             // send the channel enter (login)
        NET_WAIT_ID_PW = 5,             // wait for the channel-enter answer
        NET_SUCCESS_ID_PW = 6,          // channel enter accepted
        NET_WRONG_ID_PW = 7,            // channel enter refused: wrong ID or password
        NET_ALREADY_LOGIN = 8,          // channel enter refused: already logged in elsewhere
        NET_DATA_UPDATE = 9,            // declared; no loop enters it
        NET_GET_SERVER_INFO = 10,       // request the server list
        NET_WAIT_SERVER_INFO = 11,      // wait for the server list
        NET_SUCCESS_SERVER_INFO = 12,   // server list received
        NET_GET_LOBBY_INFO = 13,        // declared; no loop enters it
        NET_WAIT_LOBBY_INFO = 14,       // declared; no loop enters it
        NET_SUCCESS_LOBBY_INFO = 15,    // declared; no loop enters it
        NET_GET_COLLECT_INFO = 16,      // declared; no loop enters it
        NET_WAIT_COLLECT_INFO = 17,     // declared; no loop enters it
        NET_SUCCESS_COLLECT_INFO = 18,  // declared; no loop enters it
        NET_GET_USER_INFO = 19,         // request the user information
        NET_WAIT_USER_INFO = 20,        // wait for the user information
        NET_SUCCESS_USER_INFO = 21,     // user information received
        NET_GET_SERVICE_ENTER = 22,     // request the service (machine) enter
        NET_WAIT_SERVICE_ENTER = 23,    // wait for the service-enter answer
        NET_SUCCESS_SERVICE_ENTER = 24, // service entered
        NET_WAIT_SPIN_INFO = 25,        // a spin request is out; wait for its answer
        NET_SUCCESS_SPIN = 26,          // spin answer received
        NET_GAME_PLAY = 27,             // idle and connected: play may go on
        NET_GAME_ENTER_FAIL = 28,       // lobby: entering the game failed
        NET_WAIT_LEAVE = 29,            // a service leave is out; wait for its answer
        NET_SUCCESS_LEAVE = 30,         // leave accepted: load the lobby
        NET_APPLOAD_WAIT = 31,          // a scene load was started; do nothing more
        NET_CONNECT_RETRY = 32,         // connection back: start over
        NET_LOST_CONNECT_WAIT = 33,     // the network is unreachable; wait for it
        NET_VERSION_ERROR = 34,         // login: the TR server's versions do not match
        NET_FORCED_LOGOUT = 35,         // the server link is gone: show the box, then back to login
        NET_SKILL_GAME = 36,            // skill game step; no loop enters it
        NET_WAIT_SKILL_INFO = 37,       // wait for the skill answer; no loop enters it
        NET_SUCCESS_SKILL = 38,         // skill (game-end) answer received
        NET_SKILL_AFTER_LOGOUT = 39,    // declared; no loop enters it
        NET_ERROR_WARNING = 98,         // a recoverable error is shown; retry after a pause
        NET_ERROR = 99,                 // an error: go on to 999
        NET_ERROR_QUIT = 999,           // an error is shown; leave after a pause
    };
};

// The per-spin state of a game scene (playstr.reelact). 0, 18 and 19 count as idle.
struct GSEQ {
    enum Value : int32_t {
        REEL_READY = 0,                    // idle, waiting for a spin
        REEL_PUSH = 1,                     // the spin answer is in: compose the outcome, start the reels
        REEL_CBOX_WAIT = 2,                // declared; no code enters it
        REEL_SPIN = 3,                     // reels spinning
        REEL_STOP = 4,                     // reels stopping
        REEL_STOPUP = 5,                   // declared; no code enters it
        REEL_END = 6,                      // declared; no code enters it
        REEL_EXTRA_WIN = 7,                // extra-win coins
        REEL_RESULT = 8,                   // result phase and count-up
        REEL_MOVE_CREDIT = 9,              // declared; no code enters it
        REEL_FREESPIN_WIN = 10,            // free spins won: scatter show
        REEL_FREESPIN_START = 11,          // a free spin starts
        REEL_FREESPIN_RESULT = 12,         // free spins finished: total board
        REEL_FREESPIN_SELECT = 13,         // free-spin selection step
        REEL_WILD_EVENT = 14,              // the game's wild or feature event plays
        REEL_JACKPOT_EVENT = 15,           // jackpot pause after a result that reported a jackpot
        REEL_WAIT_NET = 16,                // a spin request is out; wait for the network loop
        REEL_CHANGE_EVENT = 17,            // symbol change event
        REEL_TWO_TOUCH = 18,               // second series: two-touch play; no code enters it
        REEL_PREVIEW_TOUCH = 19,           // second series: preview play; no code enters it
        REEL_GAME_SKILL = 20,              // skill step after a win (no game handles it)
        REEL_PREVIEW_COMMUNITY_EVENT = 21, // preview community step (no game handles it)
        REEL_PREVIEW_MOVE_CREDIT = 22,     // preview credit move (no game handles it)
        END = 23,                          // count
    };
};

// What the game's main step runs (playstr.seq); 4 to 7 are never entered.
struct PLAYSEQ {
    enum Value : int32_t {
        GAME_PLAY = 1,      // spin state machine and per-frame updates
        GAME_PAYTABLE = 2,  // pay table open; only the feature-time gauge runs
        GAME_BUY = 3,       // buy pad open
        GAME_LOGIN = 4,
        GAME_AUTO_SET = 5,
        GAME_HISTORY = 6,
        EMD = 7,
    };
};

// Symbol kinds, indices into the symbol name table.
struct REELATT {
    enum Value : int32_t {
        R_01 = 0,  // the ten ordinary symbols "r01" ... "r10"
        R_02 = 1,
        R_03 = 2,
        R_04 = 3,
        R_05 = 4,
        R_06 = 5,
        R_07 = 6,
        R_08 = 7,
        R_09 = 8,
        R_10 = 9,
        R_0W = 10,  // wild
        R_0B = 11,  // bonus, the scatter
        R_QB = 12,  // extra symbols that only some games use
        R_EB = 13,
        R_END = 14,  // count; names no drawable kind
    };
};

// The server-assigned play mode (loginstr.SeverPlayMode).
struct SEVER_PLAY_TYPE {
    enum Value : int32_t {
        PLAY_NORMAL_MODE = 0,
        PLAY_TWO_TOUCH_MODE = 1,
        PLAY_PREVIEW_MODE = 2,
        PLAY_PREVIEW_MODE_SELECT = 3,
        PLAY_PREVIEW_MODE_ONE = 4,  // the win meter shows currentwin; the first win comes from the preview values
        END = 5,
    };
};

// The server-assigned skill mode (loginstr.SeverSkillMode).
struct SEVER_SKILL_TYPE {
    enum Value : int32_t {
        SKILL_NOTHING = 0,
        SKILL_LOBBY = 1,
        SKILL_GAME = 2,        // 2 and 3 send a first-series game to REEL_GAME_SKILL after a win
        SKILL_LOBBY_GAME = 3,
        END = 4,
    };
};

// The server-assigned jackpot mode (loginstr.SeverJackpotMode).
struct SEVER_JACKPOT_TYPE {
    enum Value : int32_t {
        NOTHING = 0,
        LOW = 1,
        HIGH = 2,  // side bet extra_bet 5, 7, 10
        END = 3,
    };
};

// The lobby's button kinds; no field or operation carries the type.
struct LOBBY_BUTTON {
    enum Value : int32_t {
        EXIT = 0,
        ROTATE = 1,
        GOLDGAME = 2,
        FLOOR = 3,
        QUICKTITLE = 4,
        COLLECT = 5,
        END = 6,
    };
};
