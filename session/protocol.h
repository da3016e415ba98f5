#pragma once
// The wire vocabulary of the two protocols that share the frame: the TR protocol
// (login and server list) and the game protocol (from the lobby on). Message codes,
// error codes, service and server-type numbers, version constants, and every
// request (ST_C_PT_*) and answer (ST_S_PT_*) record with its field list.
//
// Each record lists its fields once (see session/marshal.h); sizes and offsets
// follow from that list and the record's packing. Strings are UTF-8 here and fixed
// UTF-16LE fields of the given number of units on the wire.
//
// Code enumerations are unscoped, so both C_PT_GAME_START and
// CLIENT_PROTOCOL_CODE::C_PT_GAME_START name the same value.
#include <array>
#include <cstdint>
#include <string>

#include "session/marshal.h"

// --- Version constants -------------------------------------------------------

constexpr int32_t D_TRSERVER_VER = 1013;        // sent in the TR login and the forced logout
constexpr int32_t D_APKVERSION_VER = 1007;      // expected as iClientVer in the TR connect answer
constexpr int32_t D_GAME_CLIENT_VERSION = 5026; // sent in the game-server channel enter and leave
constexpr int32_t D_GAME_SERVER_VERSION = 6015; // declared; nothing uses it
constexpr int32_t MAX_BUFFER_LENGTH = 8192;     // frame limit

// --- Message codes -----------------------------------------------------------

enum TR_PROTOCOL_CLIENT_CODE : int32_t {
    C_PT_TR_ERROR = 1,
    C_PT_TR_CONNECT = 2,
    C_PT_TR_DISCONNECT = 3,
    C_PT_TR_PING_RESPONSE = 4,
    C_PT_TR_CHANNEL_ENTER = 5,
    C_PT_TR_CHANNEL_LEAVE = 6,
    C_PT_TR_SERVER_LIST = 7,
    C_PT_TR_USER_INFO = 8,
    C_PT_TR_USER_NORMAL_LOGOUT = 9,
    C_PT_TR_USER_FORCEFUL_LOGOUT = 10,
    C_PT_TR_WEB_AUTH = 11,
    C_PT_TR_LAST = 12,
};

enum TR_PROTOCOL_SERVER_CODE : int32_t {
    S_PT_TR_BEGIN = 0,
    S_PT_TR_ERROR = 1,
    S_PT_TR_CONNECT = 2,
    S_PT_TR_DISCONNECT = 3,
    S_PT_TR_PING_REQUEST = 4,
    S_PT_TR_CHANNEL_ENTER_SUCC = 5,
    S_PT_TR_CHANNEL_LEAVE = 6,
    S_PT_TR_CHANNEL_ENTER_FAIL = 7,
    S_PT_TR_CHECK_SERVER = 8,
    S_PT_TR_SERVER_LIST = 9,
    S_PT_TR_USER_INFO = 10,
    S_PT_TR_SYSTEM_NOTICE = 11,
    S_PT_TR_WEB_AUTH = 12,
    S_PT_TR_LAST = 13,
};

enum CLIENT_PROTOCOL_CODE : int32_t {
    C_PT_ERROR = 1,
    C_PT_CONNECT = 2,
    C_PT_DISCONNECT = 3,
    C_PT_PING_RESPONSE = 4,
    C_PT_CHANNEL_ENTER = 5,
    C_PT_CHANNEL_LEAVE = 6,
    C_PT_SERVICE_ENTER = 7,
    C_PT_SERVICE_LEAVE = 8,
    C_PT_PCHG = 9,
    C_PT_GAME_START = 10,
    C_PT_GAME_END = 11,
    C_PT_SKILL_END = 12,
    C_PT_TIME_COUNT = 13,
    C_PT_SERVER_INFO = 14,
    C_PT_SERVER_LOBBY_INFO = 15,
    C_PT_USER_INFO = 16,
    C_PT_WEB_AUTH = 17,
    C_PT_BONUS = 18,
    C_PT_GOLD_COIN = 19,
    C_PT_GAME_MASTER_MINE_LIST = 20,
    C_PT_GAME_MASTER_MINE_REGEN = 21,
    C_PT_GAME_MASTER_MINE_EVENT = 22,
    C_PT_GAME_USER_MINE_ATTACK = 23,
    C_PT_GAME_USER_ITEM = 24,
    C_PT_LAST = 25,
};

enum SERVER_PROTOCOL_CODE : int32_t {
    S_PT_ERROR = 1,
    S_PT_CONNECT = 2,
    S_PT_DISCONNECT = 3,
    S_PT_PING_REQUEST = 4,
    S_PT_CHANNEL_ENTER = 5,
    S_PT_CHANNEL_LEAVE = 6,
    S_PT_CHANNEL_FAIL = 7,
    S_PT_SERVICE_ENTER = 8,
    S_PT_SERVICE_LEAVE = 9,
    S_PT_PCHG = 10,
    S_PT_BONUS = 11,
    S_PT_USER_INFO = 12,
    S_PT_GAME_START = 13,
    S_PT_GAME_END = 14,
    S_PT_SKILL_END = 15,
    S_PT_TIME_FOR_SEC = 16,
    S_PT_WEB_AUTH = 17,
    S_PT_COMMUNITY_NOTI_EVENT_INFO = 18,
    S_PT_COMMUNITY_NOTI_POINT = 19,
    S_PT_TIME_COUNT_INFO = 20,
    S_PT_SERVER_INFO = 21,
    S_PT_SERVER_LOBBY_INFO = 22,
    S_PT_SYSTEM_NOTICE = 23,
    S_PT_COMMUNITY_EVENT = 24,
    S_PT_COMMUNITY_RANK = 25,
    S_PT_DEF_END = 26,
};

// --- Error codes -------------------------------------------------------------

enum TR_ERROR_CODE : int32_t {
    EC_TR_ERROR_NONE = 0,
    EC_TR_VERSION_ERROR = 1,
    EC_TR_CHANNEL_ENTER_FAIL_IDPASSWORD = 2,
    EC_TR_CHANNEL_ENTER = 3,
    EC_TR_CHANNEL_LEAVE = 4,
    EC_TR_SERVER_LIST = 5,
    EC_TR_USER_INFO = 6,
    EC_TR_END = 7,
};

enum ERROR_CODE : int32_t {
    EC_ERROR_NONE = 0,
    EC_VERSION_ERROR = 1,
    EC_USER_ALREADY_LOGINED = 2,
    EC_USER_NO_MASTER_LOGINED = 3,
    EC_SERVER_STOP = 4,
    EC_USER_STATUS_INCORRECT = 5,
    EC_PACKET_DATA_INCORRECT = 6,
    EC_ROOM_OBJECT_POINTER_FAILED = 7,
    EC_USER_OBJECT_INCORRECT = 8,
    EC_USER_PERMISSION_INCORRECT = 9,
    EC_DATABASE_ERROR = 10,
    EC_USER_ALREADY_LOGINED_PC = 11,
    EC_SERVICE_ENTER = 12,
    EC_SERVICE_LEAVE = 13,
    EC_PCHG = 14,
    EC_USER_INFO = 15,
    EC_USER_LOGIN_FAIL = 16,
    EC_GAME_EMPTY_GAMEPOINT = 17,
    EC_GAME_PLAY_FAIL = 18,
    EC_GAME_START = 19,
    EC_GAME_END_FAIL = 20,
    EC_SKILL_END_FAIL = 21,
    EC_COMMUNITY_PLAY_FAIL = 22,
    EC_WIN_TO_GAMEPOINT = 23,
    EC_BONUS_GAME_PROC = 24,
    EC_GOLD_PROC = 25,
    EC_EVENT_P = 26,
    EC_SERVER_INFO = 27,
    EC_SERVER_LOBBY_INFO = 28,
    EC_USER_FORCELOGOUT = 29,
    EC_END = 30,
};

// --- Service codes, server kinds, play modes ---------------------------------

// The usServiceCode of a service enter. The game of lobby row r (0 to 41) is
// entered with r + 5, E_SERVICE_TYPE_GAME1 for row 0.
enum E_SERVICE_TYPE : int32_t {
    E_SERVICE_TYPE_START = 0,
    E_SERVICE_TYPE_DAILY = 1,
    E_SERVICE_TYPE_GOLD = 2,
    E_SERVICE_TYPE_USERINFO = 3,
    E_SERVICE_TYPE_FISHING = 4,
    E_SERVICE_TYPE_GAME1 = 5,
    E_SERVICE_TYPE_GAME2, E_SERVICE_TYPE_GAME3, E_SERVICE_TYPE_GAME4, E_SERVICE_TYPE_GAME5,
    E_SERVICE_TYPE_GAME6, E_SERVICE_TYPE_GAME7, E_SERVICE_TYPE_GAME8, E_SERVICE_TYPE_GAME9,
    E_SERVICE_TYPE_GAME10, E_SERVICE_TYPE_GAME11, E_SERVICE_TYPE_GAME12, E_SERVICE_TYPE_GAME13,
    E_SERVICE_TYPE_GAME14, E_SERVICE_TYPE_GAME15, E_SERVICE_TYPE_GAME16, E_SERVICE_TYPE_GAME17,
    E_SERVICE_TYPE_GAME18, E_SERVICE_TYPE_GAME19, E_SERVICE_TYPE_GAME20, E_SERVICE_TYPE_GAME21,
    E_SERVICE_TYPE_GAME22, E_SERVICE_TYPE_GAME23, E_SERVICE_TYPE_GAME24, E_SERVICE_TYPE_GAME25,
    E_SERVICE_TYPE_GAME26, E_SERVICE_TYPE_GAME27, E_SERVICE_TYPE_GAME28, E_SERVICE_TYPE_GAME29,
    E_SERVICE_TYPE_GAME30, E_SERVICE_TYPE_GAME31, E_SERVICE_TYPE_GAME32, E_SERVICE_TYPE_GAME33,
    E_SERVICE_TYPE_GAME34, E_SERVICE_TYPE_GAME35, E_SERVICE_TYPE_GAME36, E_SERVICE_TYPE_GAME37,
    E_SERVICE_TYPE_GAME38, E_SERVICE_TYPE_GAME39, E_SERVICE_TYPE_GAME40, E_SERVICE_TYPE_GAME41,
    E_SERVICE_TYPE_GAME42, E_SERVICE_TYPE_GAME43, E_SERVICE_TYPE_GAME44, E_SERVICE_TYPE_GAME45,
    E_SERVICE_TYPE_TR_SERVICE = 50,
    E_SERVICE_TYPE_QUICK_SERVICE = 51,
    E_SERVICE_TYPE_BIGSCREEN = 52,
    E_SERVICE_GAME_END = 53,
    E_SERVICE_SKILL_END = 54,
    E_SERVICE_TYPE_END = 55,
};
static_assert(E_SERVICE_TYPE_GAME45 == 49);

enum eServerType : int32_t {
    E_SERVER_SERVER_TR = 0,
    E_SERVER_SLOT_NORMAL = 1,
    E_SERVER_SLOT_QUENTARA = 4,
    E_SERVER_SLOT_BRISELLE = 5,
    E_SERVER_SLOT_ZORBAL_P1 = 6,
    E_SERVER_CARD_POKER = 100,
    E_SERVER_CARD_BLACKJACK = 101,
    E_SERVER_CARD_BACARAT = 102,
    E_SERVER_CARD_TEXAS_HOLDEM = 103,
    E_server_TYPE_END = 104,
};

enum E_GAMEPLAY_MODE : int32_t {
    E_GAMEPLAY_MODE_FUN = 0,
    E_GAMEPLAY_MODE_REAL = 1,
    E_GAMEPLAY_MODE_GOLD = 2,
};

// Community event codes (declared with the protocol; no field carries them).
enum E_COMMUNITY_EVENT_LEVEL_CODE : int32_t {
    E_EVENT_CU_LEVEL_NONE = 0,
    E_EVENT_CU_LEVEL_EVENT_IN = 1,
    E_EVENT_CU_LEVEL_ROUND1 = 2,
    E_EVENT_CU_LEVEL_ROUND2 = 3,
    E_EVENT_CU_LEVEL_ROUND3 = 4,
    E_EVENT_CU_LEVEL_ROUND4 = 5,
    E_EVENT_CU_LEVEL_EVENT_OUT = 6,
    E_EVENT_CU_LEVEL_EVENT_END = 7,
};

enum E_COMMUNITY_EVENT_TYPE_CODE : int32_t {
    E_EVENT_CU_LEVEL_EVENT_NONE = 0,
    E_EVENT_CU_LEVEL_EVENT_NOT_ELIGIBLE = 1,
    E_EVENT_CU_LEVEL_EVENT_TYPE1 = 2,
    E_EVENT_CU_LEVEL_EVENT_TYPE2 = 3,
    E_EVENT_CU_LEVEL_EVENT_TYPE3 = 4,
    E_EVENT_CU_LEVEL_EVENT_TYPE4 = 5,
    E_EVENT_CU_LEVEL_END = 6,
};

enum E_COMMUNITY_EVENT_BOOM_CODE : int32_t {
    E_EVENT_CU_LEVEL_BOOM_NONE = 0,
    E_EVENT_CU_LEVEL_BOOM1 = 1,
    E_EVENT_CU_LEVEL_BOOM2 = 2,
    E_EVENT_CU_LEVEL_BOOM3 = 3,
    E_EVENT_CU_LEVEL_BOOM4 = 4,
    E_EVENT_CU_LEVEL_BOOM5 = 5,
    E_EVENT_CU_LEVEL_BOOM_END = 6,
};

// Link kinds of a session; only E_HST_TCPIP opens a link.
enum EHttpSessionType : int32_t {
    E_HST_NULL = 0,
    E_HST_WEB_SOCKET = 1,
    E_HST_HTTP_2 = 2,
    E_HST_TCPIP = 3,
};

// --- Request records (client to server) --------------------------------------

// TR login.
struct ST_C_PT_TR_CHANNEL_ENTER {
    using Self = ST_C_PT_TR_CHANNEL_ENTER;
    static constexpr marshal::Packing packing = marshal::Packing::Natural;
    uint32_t iProtocalVersion = 0;
    uint16_t usIdType = 0;
    uint16_t usLoginType = 0;
    std::string wszUserID;
    std::string wszUserPWD;
    std::string wszIdentifier;
    template <class V> static constexpr void describe(V& v) {
        v.field("iProtocalVersion", &Self::iProtocalVersion);
        v.field("usIdType", &Self::usIdType);
        v.field("usLoginType", &Self::usLoginType);
        v.wstr("wszUserID", &Self::wszUserID, 51);
        v.wstr("wszUserPWD", &Self::wszUserPWD, 51);
        v.wstr("wszIdentifier", &Self::wszIdentifier, 51);
    }
    bool operator==(const Self&) const = default;
};

struct ST_C_PT_TR_SERVER_LIST {
    using Self = ST_C_PT_TR_SERVER_LIST;
    static constexpr marshal::Packing packing = marshal::Packing::Natural;
    uint16_t usStartServerIdx = 0;
    int32_t iUserPid = 0;
    template <class V> static constexpr void describe(V& v) {
        v.field("usStartServerIdx", &Self::usStartServerIdx);
        v.field("iUserPid", &Self::iUserPid);
    }
    bool operator==(const Self&) const = default;
};

struct ST_C_PT_TR_USER_INFO {
    using Self = ST_C_PT_TR_USER_INFO;
    static constexpr marshal::Packing packing = marshal::Packing::Packed;
    int32_t iUserPid = 0;
    int32_t iCardPid = 0;
    template <class V> static constexpr void describe(V& v) {
        v.field("iUserPid", &Self::iUserPid);
        v.field("iCardPid", &Self::iCardPid);
    }
    bool operator==(const Self&) const = default;
};

struct ST_C_PT_TR_USER_FORCEFUL_LOGOUT {
    using Self = ST_C_PT_TR_USER_FORCEFUL_LOGOUT;
    static constexpr marshal::Packing packing = marshal::Packing::Packed;
    int32_t iProtocalVersion = 0;
    int32_t iUserPid = 0;
    std::string wszUserID;
    template <class V> static constexpr void describe(V& v) {
        v.field("iProtocalVersion", &Self::iProtocalVersion);
        v.field("iUserPid", &Self::iUserPid);
        v.wstr("wszUserID", &Self::wszUserID, 51);
    }
    bool operator==(const Self&) const = default;
};

// Game-server login.
struct ST_C_PT_CHANNEL_ENTER {
    using Self = ST_C_PT_CHANNEL_ENTER;
    static constexpr marshal::Packing packing = marshal::Packing::Packed;
    int32_t iProtocalVersion = 0;
    uint16_t usIdType = 0;
    int32_t iUserPid = 0;
    uint16_t usServerType = 0;
    std::string wszUserID;
    std::string wszUserKey;
    std::string wszIdentifier;
    template <class V> static constexpr void describe(V& v) {
        v.field("iProtocalVersion", &Self::iProtocalVersion);
        v.field("usIdType", &Self::usIdType);
        v.field("iUserPid", &Self::iUserPid);
        v.field("usServerType", &Self::usServerType);
        v.wstr("wszUserID", &Self::wszUserID, 51);
        v.wstr("wszUserKey", &Self::wszUserKey, 51);
        v.wstr("wszIdentifier", &Self::wszIdentifier, 51);
    }
    bool operator==(const Self&) const = default;
};

// 165 bytes on the wire; everything after the two fields is zero.
struct ST_C_PT_CHANNEL_LEAVE {
    using Self = ST_C_PT_CHANNEL_LEAVE;
    static constexpr marshal::Packing packing = marshal::Packing::Packed;
    static constexpr size_t declared_size = 165;
    int32_t iProtocalVersion = 0;
    int32_t iUserPid = 0;
    template <class V> static constexpr void describe(V& v) {
        v.field("iProtocalVersion", &Self::iProtocalVersion);
        v.field("iUserPid", &Self::iUserPid);
    }
    bool operator==(const Self&) const = default;
};

struct ST_C_PT_USER_INFO {
    using Self = ST_C_PT_USER_INFO;
    static constexpr marshal::Packing packing = marshal::Packing::Packed;
    std::string wszUserID;
    int32_t iCardPid = 0;
    template <class V> static constexpr void describe(V& v) {
        v.wstr("wszUserID", &Self::wszUserID, 51);
        v.field("iCardPid", &Self::iCardPid);
    }
    bool operator==(const Self&) const = default;
};

// Enter a machine of a game.
struct ST_C_PT_SERVICE_ENTER {
    using Self = ST_C_PT_SERVICE_ENTER;
    static constexpr marshal::Packing packing = marshal::Packing::Natural;
    uint16_t usPlayMode = 0;
    uint16_t usServiceCode = 0;  // an E_SERVICE_TYPE value
    uint16_t usPCNumber = 0;     // machine number
    template <class V> static constexpr void describe(V& v) {
        v.field("usPlayMode", &Self::usPlayMode);
        v.field("usServiceCode", &Self::usServiceCode);
        v.field("usPCNumber", &Self::usPCNumber);
    }
    bool operator==(const Self&) const = default;
};

// A record without fields: one zero byte on the wire. The service leave and
// both declared empty records share it.
struct ST_C_PT_EMPTY {
    using Self = ST_C_PT_EMPTY;
    static constexpr marshal::Packing packing = marshal::Packing::Packed;
    template <class V> static constexpr void describe(V&) {}
    bool operator==(const Self&) const = default;
};
using ST_C_PT_SERVICE_LEAVE = ST_C_PT_EMPTY;
using ST_S_PT_EMPTY = ST_C_PT_EMPTY;

// Move won money into credit.
struct ST_C_PT_PCHG {
    using Self = ST_C_PT_PCHG;
    static constexpr marshal::Packing packing = marshal::Packing::Natural;
    uint32_t iChargeMoney = 0;
    template <class V> static constexpr void describe(V& v) { v.field("iChargeMoney", &Self::iChargeMoney); }
    bool operator==(const Self&) const = default;
};

// One paid spin.
struct ST_C_PT_GAME_START {
    using Self = ST_C_PT_GAME_START;
    static constexpr marshal::Packing packing = marshal::Packing::Natural;
    int32_t nBet = 0;          // the game's bet in points
    uint16_t nLv = 0;          // bet level
    uint16_t nSelect = 0;      // side bet
    uint16_t nDenom = 0;       // money per point
    uint16_t uspreReveal = 0;  // preview flag
    template <class V> static constexpr void describe(V& v) {
        v.field("nBet", &Self::nBet);
        v.field("nLv", &Self::nLv);
        v.field("nSelect", &Self::nSelect);
        v.field("nDenom", &Self::nDenom);
        v.field("uspreReveal", &Self::uspreReveal);
    }
    bool operator==(const Self&) const = default;
};

struct ST_C_PT_GAME_END {
    using Self = ST_C_PT_GAME_END;
    static constexpr marshal::Packing packing = marshal::Packing::Packed;
    uint16_t usPlayMode = 0;
    uint16_t usChoiceType = 0;
    int32_t iChoicePoint = 0;
    template <class V> static constexpr void describe(V& v) {
        v.field("usPlayMode", &Self::usPlayMode);
        v.field("usChoiceType", &Self::usChoiceType);
        v.field("iChoicePoint", &Self::iChoicePoint);
    }
    bool operator==(const Self&) const = default;
};

struct ST_C_PT_SKILL_END {
    using Self = ST_C_PT_SKILL_END;
    static constexpr marshal::Packing packing = marshal::Packing::Packed;
    uint16_t usPlayMode = 0;
    uint16_t usChoiceType = 0;
    int32_t iPerCent = 0;
    template <class V> static constexpr void describe(V& v) {
        v.field("usPlayMode", &Self::usPlayMode);
        v.field("usChoiceType", &Self::usChoiceType);
        v.field("iPerCent", &Self::iPerCent);
    }
    bool operator==(const Self&) const = default;
};

// Feature-time report.
struct ST_C_PT_TIME_COUNT {
    using Self = ST_C_PT_TIME_COUNT;
    static constexpr marshal::Packing packing = marshal::Packing::Natural;
    int32_t iSpendTime = 0;
    template <class V> static constexpr void describe(V& v) { v.field("iSpendTime", &Self::iSpendTime); }
    bool operator==(const Self&) const = default;
};

struct ST_C_PT_SERVER_LOBBY_INFO {
    using Self = ST_C_PT_SERVER_LOBBY_INFO;
    static constexpr marshal::Packing packing = marshal::Packing::Natural;
    uint16_t usReqStart = 0;
    uint16_t usReqCount = 0;
    template <class V> static constexpr void describe(V& v) {
        v.field("usReqStart", &Self::usReqStart);
        v.field("usReqCount", &Self::usReqCount);
    }
    bool operator==(const Self&) const = default;
};
// The lobby-information answer is declared with the request's layout.
using ST_S_PT_SERVER_LOBBY_INFO = ST_C_PT_SERVER_LOBBY_INFO;

struct ST_C_PT_BONUS {
    using Self = ST_C_PT_BONUS;
    static constexpr marshal::Packing packing = marshal::Packing::Packed;
    int32_t iType = 0;
    int32_t iIDDCode = 0;
    template <class V> static constexpr void describe(V& v) {
        v.field("iType", &Self::iType);
        v.field("iIDDCode", &Self::iIDDCode);
    }
    bool operator==(const Self&) const = default;
};

// --- Answer records (server to client) ---------------------------------------

// usError_code 1 means "see usError_number" in the login, server-select and lobby
// scenes; the game scene takes usError_code itself as the ERROR_CODE.
struct ST_S_PT_ERROR {
    using Self = ST_S_PT_ERROR;
    static constexpr marshal::Packing packing = marshal::Packing::Natural;
    uint16_t usError_code = 0;
    uint16_t usError_number = 0;
    template <class V> static constexpr void describe(V& v) {
        v.field("usError_code", &Self::usError_code);
        v.field("usError_number", &Self::usError_number);
    }
    bool operator==(const Self&) const = default;
};

// The connect answer of the TR server; a game server answers with the same layout.
struct ST_S_PT_TR_CONNECT {
    using Self = ST_S_PT_TR_CONNECT;
    static constexpr marshal::Packing packing = marshal::Packing::Natural;
    int32_t iServerVer = 0;
    int32_t iClientVer = 0;
    template <class V> static constexpr void describe(V& v) {
        v.field("iServerVer", &Self::iServerVer);
        v.field("iClientVer", &Self::iClientVer);
    }
    bool operator==(const Self&) const = default;
};
using ST_S_PT_CONNECT = ST_S_PT_TR_CONNECT;

struct ST_S_PT_TR_CHANNEL_ENTER_SUCC {
    using Self = ST_S_PT_TR_CHANNEL_ENTER_SUCC;
    static constexpr marshal::Packing packing = marshal::Packing::Natural;
    uint32_t iProtocalVersion = 0;
    int32_t iUserPid = 0;
    int32_t iCardPid = 0;
    std::string wszUserID;
    std::string wszUserKEY;  // the session key for the game server: never logged
    template <class V> static constexpr void describe(V& v) {
        v.field("iProtocalVersion", &Self::iProtocalVersion);
        v.field("iUserPid", &Self::iUserPid);
        v.field("iCardPid", &Self::iCardPid);
        v.wstr("wszUserID", &Self::wszUserID, 51);
        v.wstr("wszUserKEY", &Self::wszUserKEY, 51);
    }
    bool operator==(const Self&) const = default;
};

struct ST_S_PT_TR_CHANNEL_ENTER_FAIL {
    using Self = ST_S_PT_TR_CHANNEL_ENTER_FAIL;
    static constexpr marshal::Packing packing = marshal::Packing::Packed;
    uint16_t usErrorcode = 0;  // 1000: already logged in elsewhere; other: wrong ID or password
    int32_t iUserPid = 0;      // for the forced logout
    template <class V> static constexpr void describe(V& v) {
        v.field("usErrorcode", &Self::usErrorcode);
        v.field("iUserPid", &Self::iUserPid);
    }
    bool operator==(const Self&) const = default;
};

// One entry of the server list.
struct ST_SERVERINFO {
    using Self = ST_SERVERINFO;
    static constexpr marshal::Packing packing = marshal::Packing::Natural;
    uint16_t usServerIdx = 0;
    uint16_t usIsLive = 0;  // 1 = running
    std::string wszName;    // display name
    std::string wszIP;      // numeric IPv4 address
    uint16_t usPort = 0;
    uint16_t usMaxCn = 0;   // capacity
    uint16_t usUseCn = 0;   // users connected
    uint16_t usType = 0;    // server type
    template <class V> static constexpr void describe(V& v) {
        v.field("usServerIdx", &Self::usServerIdx);
        v.field("usIsLive", &Self::usIsLive);
        v.wstr("wszName", &Self::wszName, 32);
        v.wstr("wszIP", &Self::wszIP, 16);
        v.field("usPort", &Self::usPort);
        v.field("usMaxCn", &Self::usMaxCn);
        v.field("usUseCn", &Self::usUseCn);
        v.field("usType", &Self::usType);
    }
    bool operator==(const Self&) const = default;
};

struct ST_S_PT_TR_SERVER_LIST {
    using Self = ST_S_PT_TR_SERVER_LIST;
    static constexpr marshal::Packing packing = marshal::Packing::Natural;
    uint16_t usTotalLstCnt = 0;
    uint16_t usALiveCnt = 0;
    ST_SERVERINFO stServerInfo1;
    ST_SERVERINFO stServerInfo2;
    ST_SERVERINFO stServerInfo3;
    ST_SERVERINFO stServerInfo4;
    ST_SERVERINFO stServerInfo5;
    ST_SERVERINFO stServerInfo6;
    ST_SERVERINFO stServerInfo7;
    ST_SERVERINFO stServerInfo8;
    ST_SERVERINFO stServerInfo9;
    ST_SERVERINFO stServerInfo10;
    template <class V> static constexpr void describe(V& v) {
        v.field("usTotalLstCnt", &Self::usTotalLstCnt);
        v.field("usALiveCnt", &Self::usALiveCnt);
        v.field("stServerInfo1", &Self::stServerInfo1);
        v.field("stServerInfo2", &Self::stServerInfo2);
        v.field("stServerInfo3", &Self::stServerInfo3);
        v.field("stServerInfo4", &Self::stServerInfo4);
        v.field("stServerInfo5", &Self::stServerInfo5);
        v.field("stServerInfo6", &Self::stServerInfo6);
        v.field("stServerInfo7", &Self::stServerInfo7);
        v.field("stServerInfo8", &Self::stServerInfo8);
        v.field("stServerInfo9", &Self::stServerInfo9);
        v.field("stServerInfo10", &Self::stServerInfo10);
    }
    // Entry i of the list, 0 to 9 (nullptr outside).
    const ST_SERVERINFO* entry(int i) const {
        const ST_SERVERINFO* all[10] = {&stServerInfo1, &stServerInfo2, &stServerInfo3, &stServerInfo4,
                                        &stServerInfo5, &stServerInfo6, &stServerInfo7, &stServerInfo8,
                                        &stServerInfo9, &stServerInfo10};
        return i >= 0 && i < 10 ? all[i] : nullptr;
    }
    bool operator==(const Self&) const = default;
};

// The account; also the game server's user-information answer.
struct ST_S_PT_TR_USER_INFO {
    using Self = ST_S_PT_TR_USER_INFO;
    static constexpr marshal::Packing packing = marshal::Packing::Packed;
    int32_t dwpGameClient = 0;
    int32_t iCardPid = 0;
    uint16_t usServiceCode = 0;
    int32_t iGoldBar = 0;
    int32_t iGoldExp_Pos = 0;
    int32_t iGoldExp_Max = 0;
    int64_t i64Credit = 0;   // credit
    int64_t i64WinCash = 0;  // won money, the prize
    int32_t iDailyBonus_TicTime = 0;
    int32_t iDailyBonus_Bonus = 0;
    std::array<int32_t, 5> imining_item1{};
    std::array<int32_t, 5> imining_item2{};
    std::array<int32_t, 5> imining_item3{};
    std::array<int32_t, 10> ievent_item{};
    std::array<int32_t, 5> ipub_item{};
    template <class V> static constexpr void describe(V& v) {
        v.field("dwpGameClient", &Self::dwpGameClient);
        v.field("iCardPid", &Self::iCardPid);
        v.field("usServiceCode", &Self::usServiceCode);
        v.field("iGoldBar", &Self::iGoldBar);
        v.field("iGoldExp_Pos", &Self::iGoldExp_Pos);
        v.field("iGoldExp_Max", &Self::iGoldExp_Max);
        v.field("i64Credit", &Self::i64Credit);
        v.field("i64WinCash", &Self::i64WinCash);
        v.field("iDailyBonus_TicTime", &Self::iDailyBonus_TicTime);
        v.field("iDailyBonus_Bonus", &Self::iDailyBonus_Bonus);
        v.field("imining_item1", &Self::imining_item1);
        v.field("imining_item2", &Self::imining_item2);
        v.field("imining_item3", &Self::imining_item3);
        v.field("ievent_item", &Self::ievent_item);
        v.field("ipub_item", &Self::ipub_item);
    }
    bool operator==(const Self&) const = default;
};

struct ST_S_PT_SYSTEM_NOTICE {
    using Self = ST_S_PT_SYSTEM_NOTICE;
    static constexpr marshal::Packing packing = marshal::Packing::Natural;
    uint16_t usType = 0;
    std::string wszNotice;
    template <class V> static constexpr void describe(V& v) {
        v.field("usType", &Self::usType);
        v.wstr("wszNotice", &Self::wszNotice, 256);
    }
    bool operator==(const Self&) const = default;
};

// The game server accepts the channel enter.
struct ST_S_PT_CHANNEL_ENTER {
    using Self = ST_S_PT_CHANNEL_ENTER;
    static constexpr marshal::Packing packing = marshal::Packing::Natural;
    int32_t iProtocalVersion = 0;
    int32_t iUserPid = 0;
    int32_t iCardPid = 0;
    int32_t dwpUserCode = 0;
    int32_t iServerPlayMode = 0;
    int32_t iServerSkillMode = 0;
    int32_t iServerJackpotMode = 0;
    std::string wszUserID;
    std::string wszUserKEY;  // session key: never logged
    template <class V> static constexpr void describe(V& v) {
        v.field("iProtocalVersion", &Self::iProtocalVersion);
        v.field("iUserPid", &Self::iUserPid);
        v.field("iCardPid", &Self::iCardPid);
        v.field("dwpUserCode", &Self::dwpUserCode);
        v.field("iServerPlayMode", &Self::iServerPlayMode);
        v.field("iServerSkillMode", &Self::iServerSkillMode);
        v.field("iServerJackpotMode", &Self::iServerJackpotMode);
        v.wstr("wszUserID", &Self::wszUserID, 51);
        v.wstr("wszUserKEY", &Self::wszUserKEY, 51);
    }
    bool operator==(const Self&) const = default;
};

// The game server accepts the service (machine) enter.
struct ST_S_PT_SERVICE_ENTER {
    using Self = ST_S_PT_SERVICE_ENTER;
    static constexpr marshal::Packing packing = marshal::Packing::Packed;
    uint16_t usCuStepType = 0;
    uint16_t usPcnum = 0;                       // the machine number assigned
    std::array<int32_t, 30> iPreRevealValue{};  // preview values; the first 10 are used
    uint8_t byPreCuLevel = 0;
    uint8_t byPreCuType = 0;
    template <class V> static constexpr void describe(V& v) {
        v.field("usCuStepType", &Self::usCuStepType);
        v.field("usPcnum", &Self::usPcnum);
        v.field("iPreRevealValue", &Self::iPreRevealValue);
        v.field("byPreCuLevel", &Self::byPreCuLevel);
        v.field("byPreCuType", &Self::byPreCuType);
    }
    // The array always holds its 30 wire elements: Begin has nothing to create,
    // End clears it.
    void Begin() {}
    void End() { iPreRevealValue.fill(0); }
    bool operator==(const Self&) const = default;
};

// Buy answer.
struct ST_S_PT_PCHG {
    using Self = ST_S_PT_PCHG;
    static constexpr marshal::Packing packing = marshal::Packing::Packed;
    int32_t dwpGameClient = 0;
    int64_t i64Credit = 0;
    int64_t i64WinCash = 0;
    int32_t iGoldBar = 0;
    int32_t iGoldExp_Pos = 0;
    int32_t iGoldExp_Max = 0;
    int32_t iBonusTicTime = 0;
    template <class V> static constexpr void describe(V& v) {
        v.field("dwpGameClient", &Self::dwpGameClient);
        v.field("i64Credit", &Self::i64Credit);
        v.field("i64WinCash", &Self::i64WinCash);
        v.field("iGoldBar", &Self::iGoldBar);
        v.field("iGoldExp_Pos", &Self::iGoldExp_Pos);
        v.field("iGoldExp_Max", &Self::iGoldExp_Max);
        v.field("iBonusTicTime", &Self::iBonusTicTime);
    }
    bool operator==(const Self&) const = default;
};

// The spin answer; also the layout of the game-end and skill-end answers.
// 90 bytes on the wire: 72 bytes of fields and 18 reserved zero bytes.
struct ST_S_PT_GAME_START {
    using Self = ST_S_PT_GAME_START;
    static constexpr marshal::Packing packing = marshal::Packing::Packed;
    static constexpr size_t declared_size = 90;
    int64_t i64Credit = 0;           // credit after the spin
    int64_t i64WinCash = 0;          // won money after the spin, this spin's win included
    int64_t i64PracticeCredit = 0;
    int64_t i64PracticeWinCash = 0;
    int32_t iPlayWin = 0;            // line win per bet level, in points
    int32_t iGoldBar = 0;
    int32_t iGoldExp_Pos = 0;
    int32_t iGoldExp_Max = 0;
    uint16_t usPlayMode = 0;
    uint16_t usLevelUpFlag = 0;
    int32_t iCuTime = 0;             // feature time left, seconds
    uint8_t byPSType = 0;            // jackpot kind won (0 none)
    int32_t iPSWinValue = 0;         // jackpot money included in i64WinCash
    uint8_t byCuType = 0;            // community code: tens = type, units = sub-type
    int32_t iCuWinValue = 0;         // community money included in i64WinCash
    int32_t iPreRevealWinValue = 0;  // win of a preview-mode spin
    uint8_t byPreJackpotPSType = 0;
    uint8_t byPreRevealCUType = 0;
    template <class V> static constexpr void describe(V& v) {
        v.field("i64Credit", &Self::i64Credit);
        v.field("i64WinCash", &Self::i64WinCash);
        v.field("i64PracticeCredit", &Self::i64PracticeCredit);
        v.field("i64PracticeWinCash", &Self::i64PracticeWinCash);
        v.field("iPlayWin", &Self::iPlayWin);
        v.field("iGoldBar", &Self::iGoldBar);
        v.field("iGoldExp_Pos", &Self::iGoldExp_Pos);
        v.field("iGoldExp_Max", &Self::iGoldExp_Max);
        v.field("usPlayMode", &Self::usPlayMode);
        v.field("usLevelUpFlag", &Self::usLevelUpFlag);
        v.field("iCuTime", &Self::iCuTime);
        v.field("byPSType", &Self::byPSType);
        v.field("iPSWinValue", &Self::iPSWinValue);
        v.field("byCuType", &Self::byCuType);
        v.field("iCuWinValue", &Self::iCuWinValue);
        v.field("iPreRevealWinValue", &Self::iPreRevealWinValue);
        v.field("byPreJackpotPSType", &Self::byPreJackpotPSType);
        v.field("byPreRevealCUType", &Self::byPreRevealCUType);
    }
    bool operator==(const Self&) const = default;
};

// A community event happened on some machine.
struct ST_S_PT_COMMUNITY_NOTI_EVENT_INFO {
    using Self = ST_S_PT_COMMUNITY_NOTI_EVENT_INFO;
    static constexpr marshal::Packing packing = marshal::Packing::Packed;
    uint16_t usEventType = 0;
    int32_t iPcNummber = 0;   // machine number
    int32_t iEventValue = 0;  // amount
    template <class V> static constexpr void describe(V& v) {
        v.field("usEventType", &Self::usEventType);
        v.field("iPcNummber", &Self::iPcNummber);
        v.field("iEventValue", &Self::iEventValue);
    }
    bool operator==(const Self&) const = default;
};

struct ST_S_PT_COMMUNITY_NOTI_POINT {
    using Self = ST_S_PT_COMMUNITY_NOTI_POINT;
    static constexpr marshal::Packing packing = marshal::Packing::Packed;
    std::array<int32_t, 20> iEPoint{};
    template <class V> static constexpr void describe(V& v) { v.field("iEPoint", &Self::iEPoint); }
    // The array always holds its 20 wire elements: Begin has nothing to create,
    // End clears it.
    void Begin() {}
    void End() { iEPoint.fill(0); }
    bool operator==(const Self&) const = default;
};

struct ST_S_PT_TIME_COUNT_INFO {
    using Self = ST_S_PT_TIME_COUNT_INFO;
    static constexpr marshal::Packing packing = marshal::Packing::Packed;
    int32_t iPsTime = 0;  // feature time left, seconds
    template <class V> static constexpr void describe(V& v) { v.field("iPsTime", &Self::iPsTime); }
    bool operator==(const Self&) const = default;
};

// A community bonus event starts for this player: usEvent_Type 10 to 19 is a bomb
// event of sub-type 0 to 9, 20 to 29 a fishing event, anything else no event.
struct ST_S_PT_COMMUNITY_EVENT {
    using Self = ST_S_PT_COMMUNITY_EVENT;
    static constexpr marshal::Packing packing = marshal::Packing::Packed;
    uint16_t usEvent_Type = 0;
    int32_t iEvent_Value = 0;  // the amount the event pays
    template <class V> static constexpr void describe(V& v) {
        v.field("usEvent_Type", &Self::usEvent_Type);
        v.field("iEvent_Value", &Self::iEvent_Value);
    }
    bool operator==(const Self&) const = default;
};

// --- Declared records that no code decodes ------------------------------------
// (ST_S_PT_SERVER_LOBBY_INFO and ST_S_PT_EMPTY share the layouts of their
// request counterparts above.)

struct ST_S_PT_COMMUNITY_RANK {
    using Self = ST_S_PT_COMMUNITY_RANK;
    static constexpr marshal::Packing packing = marshal::Packing::Packed;
    std::array<int32_t, 15> iRankListPoint{};
    uint16_t usMyRank = 0;
    int32_t iMyTotalPoint = 0;
    int32_t iMyCurrentPoint = 0;
    template <class V> static constexpr void describe(V& v) {
        v.field("iRankListPoint", &Self::iRankListPoint);
        v.field("usMyRank", &Self::usMyRank);
        v.field("iMyTotalPoint", &Self::iMyTotalPoint);
        v.field("iMyCurrentPoint", &Self::iMyCurrentPoint);
    }
    // The array always holds its 15 wire elements: Begin has nothing to create,
    // End clears it.
    void Begin() {}
    void End() { iRankListPoint.fill(0); }
    bool operator==(const Self&) const = default;
};

struct ST_S_PT_SERVER_LOBBY_MACHINE_INFO {
    using Self = ST_S_PT_SERVER_LOBBY_MACHINE_INFO;
    static constexpr marshal::Packing packing = marshal::Packing::Packed;
    uint8_t byOpenFlag = 0;
    uint16_t usSlotIdx = 0;
    uint16_t usMegaBigWin = 0;
    uint16_t usSuperBigWin = 0;
    uint16_t usNormalBigWin = 0;
    uint16_t usCommunity = 0;
    int32_t iLastCash = 0;
    uint16_t usAvata = 0;
    template <class V> static constexpr void describe(V& v) {
        v.field("byOpenFlag", &Self::byOpenFlag);
        v.field("usSlotIdx", &Self::usSlotIdx);
        v.field("usMegaBigWin", &Self::usMegaBigWin);
        v.field("usSuperBigWin", &Self::usSuperBigWin);
        v.field("usNormalBigWin", &Self::usNormalBigWin);
        v.field("usCommunity", &Self::usCommunity);
        v.field("iLastCash", &Self::iLastCash);
        v.field("usAvata", &Self::usAvata);
    }
    bool operator==(const Self&) const = default;
};

struct MEGA_STR_ {
    using Self = MEGA_STR_;
    static constexpr marshal::Packing packing = marshal::Packing::Packed;
    float mega_progress_money = 0;
    int32_t dim_idx = 0;
    template <class V> static constexpr void describe(V& v) {
        v.field("mega_progress_money", &Self::mega_progress_money);
        v.field("dim_idx", &Self::dim_idx);
    }
    bool operator==(const Self&) const = default;
};
