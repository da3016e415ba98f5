#pragma once
// Which record each message code carries, declared once for both directions of
// both protocols. Every answer handler of the client decodes through it, and the
// loopback servers decode requests and encode answers through it, so a code and
// its record cannot drift apart between the two sides.
//
//   auto rec = session::decode<S_PT_TR_SERVER_LIST>(payload);  // an ST_S_PT_TR_SERVER_LIST
//   std::vector<uint8_t> bytes = session::encode<S_PT_TR_CONNECT>(answer);
//
// The code's enumeration tells the protocol and the direction, since the four
// code enumerations are distinct types: S_PT_TR_ERROR and S_PT_ERROR are both 1
// but name different lists.
//
// Decoding also checks the fields that the client uses as counts or indexes: a
// value outside its range is logged (record, field, value) and clamped, so no
// server can make the client index past a table (see FieldChecks below).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "session/marshal.h"
#include "session/protocol.h"

namespace session {

// What a code carries when it carries no record: an empty payload.
struct NoRecord {
    bool operator==(const NoRecord&) const = default;
};

// One declaration: message `Code` carries record `R`.
template <auto Code, class R = NoRecord>
struct Carries {
    static constexpr auto code = Code;
    using record = R;
};

template <class... Entries>
struct MessageList {};

// TR server to client. Codes not listed (disconnect, channel leave, check
// server, web authentication) carry nothing the client reads.
using TrAnswers = MessageList<                                         //
    Carries<S_PT_TR_ERROR, ST_S_PT_ERROR>,                             //
    Carries<S_PT_TR_CONNECT, ST_S_PT_TR_CONNECT>,                      //
    Carries<S_PT_TR_PING_REQUEST>,                                     //
    Carries<S_PT_TR_CHANNEL_ENTER_SUCC, ST_S_PT_TR_CHANNEL_ENTER_SUCC>,  //
    Carries<S_PT_TR_CHANNEL_ENTER_FAIL, ST_S_PT_TR_CHANNEL_ENTER_FAIL>,  //
    Carries<S_PT_TR_SERVER_LIST, ST_S_PT_TR_SERVER_LIST>,              //
    Carries<S_PT_TR_USER_INFO, ST_S_PT_TR_USER_INFO>,                  //
    Carries<S_PT_TR_SYSTEM_NOTICE, ST_S_PT_SYSTEM_NOTICE>>;

// Client to TR server.
using TrRequests = MessageList<                                              //
    Carries<C_PT_TR_CONNECT>,                                                //
    Carries<C_PT_TR_DISCONNECT>,                                             //
    Carries<C_PT_TR_PING_RESPONSE>,                                          //
    Carries<C_PT_TR_CHANNEL_ENTER, ST_C_PT_TR_CHANNEL_ENTER>,                //
    Carries<C_PT_TR_SERVER_LIST, ST_C_PT_TR_SERVER_LIST>,                    //
    Carries<C_PT_TR_USER_INFO, ST_C_PT_TR_USER_INFO>,                        //
    Carries<C_PT_TR_USER_FORCEFUL_LOGOUT, ST_C_PT_TR_USER_FORCEFUL_LOGOUT>>;

// Game server to client. The user information comes in the TR record's layout;
// the spin, game-end and skill-end answers share one layout.
using GameAnswers = MessageList<                                                 //
    Carries<S_PT_ERROR, ST_S_PT_ERROR>,                                          //
    Carries<S_PT_CONNECT, ST_S_PT_CONNECT>,                                      //
    Carries<S_PT_PING_REQUEST>,                                                  //
    Carries<S_PT_CHANNEL_ENTER, ST_S_PT_CHANNEL_ENTER>,                          //
    Carries<S_PT_SERVICE_ENTER, ST_S_PT_SERVICE_ENTER>,                          //
    Carries<S_PT_SERVICE_LEAVE>,                                                 //
    Carries<S_PT_PCHG, ST_S_PT_PCHG>,                                            //
    Carries<S_PT_USER_INFO, ST_S_PT_TR_USER_INFO>,                               //
    Carries<S_PT_GAME_START, ST_S_PT_GAME_START>,                                //
    Carries<S_PT_GAME_END, ST_S_PT_GAME_START>,                                  //
    Carries<S_PT_SKILL_END, ST_S_PT_GAME_START>,                                 //
    Carries<S_PT_COMMUNITY_NOTI_EVENT_INFO, ST_S_PT_COMMUNITY_NOTI_EVENT_INFO>,  //
    Carries<S_PT_COMMUNITY_NOTI_POINT, ST_S_PT_COMMUNITY_NOTI_POINT>,            //
    Carries<S_PT_TIME_COUNT_INFO, ST_S_PT_TIME_COUNT_INFO>,                      //
    Carries<S_PT_SERVER_LOBBY_INFO, ST_S_PT_SERVER_LOBBY_INFO>,                  //
    Carries<S_PT_SYSTEM_NOTICE, ST_S_PT_SYSTEM_NOTICE>,                          //
    Carries<S_PT_COMMUNITY_EVENT, ST_S_PT_COMMUNITY_EVENT>,                      //
    Carries<S_PT_COMMUNITY_RANK, ST_S_PT_COMMUNITY_RANK>>;

// Client to game server.
using GameRequests = MessageList<                                 //
    Carries<C_PT_CONNECT>,                                        //
    Carries<C_PT_DISCONNECT>,                                     //
    Carries<C_PT_PING_RESPONSE>,                                  //
    Carries<C_PT_CHANNEL_ENTER, ST_C_PT_CHANNEL_ENTER>,           //
    Carries<C_PT_CHANNEL_LEAVE, ST_C_PT_CHANNEL_LEAVE>,           //
    Carries<C_PT_SERVICE_ENTER, ST_C_PT_SERVICE_ENTER>,           //
    Carries<C_PT_SERVICE_LEAVE, ST_C_PT_SERVICE_LEAVE>,           //
    Carries<C_PT_PCHG, ST_C_PT_PCHG>,                             //
    Carries<C_PT_GAME_START, ST_C_PT_GAME_START>,                 //
    Carries<C_PT_GAME_END, ST_C_PT_GAME_END>,                     //
    Carries<C_PT_SKILL_END, ST_C_PT_SKILL_END>,                   //
    Carries<C_PT_TIME_COUNT, ST_C_PT_TIME_COUNT>,                 //
    Carries<C_PT_SERVER_LOBBY_INFO, ST_C_PT_SERVER_LOBBY_INFO>,   //
    Carries<C_PT_USER_INFO, ST_C_PT_USER_INFO>,                   //
    Carries<C_PT_BONUS, ST_C_PT_BONUS>>;

// The list a code enumeration names.
template <class Enum>
struct messages_of;
template <> struct messages_of<TR_PROTOCOL_SERVER_CODE> { using type = TrAnswers; };
template <> struct messages_of<TR_PROTOCOL_CLIENT_CODE> { using type = TrRequests; };
template <> struct messages_of<SERVER_PROTOCOL_CODE> { using type = GameAnswers; };
template <> struct messages_of<CLIENT_PROTOCOL_CODE> { using type = GameRequests; };

namespace detail {
template <auto Code, class List>
struct find_message {
    using type = void;
};
template <auto Code, class E, class... Rest>
struct find_message<Code, MessageList<E, Rest...>> {
    using type = std::conditional_t<E::code == Code, E, typename find_message<Code, MessageList<Rest...>>::type>;
};
}  // namespace detail

// The declaration of `Code`; a code that carries nothing declared does not compile.
template <auto Code>
using message_of = typename detail::find_message<Code, typename messages_of<decltype(Code)>::type>::type;

template <auto Code>
using record_of = typename message_of<Code>::record;

// Bytes of a record's payload on the wire (0 for NoRecord).
template <class R>
constexpr size_t payload_size() {
    if constexpr (std::is_same_v<R, NoRecord>) {
        return 0;
    } else {
        return marshal::wire_size<R>();
    }
}

// --- Range checks ------------------------------------------------------------

// The checks of a record's count and index fields, applied on every decode.
// Records without a specialisation have none.
template <class R>
struct FieldChecks {
    static void apply(R&) {}
};

// Logs "<record> field <field>: value V outside LO..HI, taken as T".
void log_out_of_range(const char* record, const char* field, long long value, long long lo, long long hi,
                      long long taken);

// Keeps value within lo..hi: a value outside is logged and clamped. True when
// the value was already in range.
template <class F>
bool keep_within(const char* record, const char* field, F& value, F lo, F hi) {
    if (value >= lo && value <= hi) return true;
    F taken = value < lo ? lo : hi;
    log_out_of_range(record, field, static_cast<long long>(value), static_cast<long long>(lo),
                     static_cast<long long>(hi), static_cast<long long>(taken));
    value = taken;
    return false;
}

// The server list holds ten entries: neither count can exceed them.
inline constexpr uint16_t kServerListEntries = 10;
template <>
struct FieldChecks<ST_S_PT_TR_SERVER_LIST> {
    static void apply(ST_S_PT_TR_SERVER_LIST& r) {
        keep_within<uint16_t>("ST_S_PT_TR_SERVER_LIST", "usTotalLstCnt", r.usTotalLstCnt, 0, kServerListEntries);
        keep_within<uint16_t>("ST_S_PT_TR_SERVER_LIST", "usALiveCnt", r.usALiveCnt, 0, kServerListEntries);
    }
};

// The spin's line win is the amount the outcome builder composes from line
// pays: it cannot be negative, and times the highest bet level it must still
// fit the 32-bit win of a spin.
inline constexpr int32_t kHighestBetLevel = 10;
inline constexpr int32_t kMaxPlayWin = INT32_MAX / kHighestBetLevel;
template <>
struct FieldChecks<ST_S_PT_GAME_START> {
    static void apply(ST_S_PT_GAME_START& r) {
        keep_within<int32_t>("ST_S_PT_GAME_START", "iPlayWin", r.iPlayWin, 0, kMaxPlayWin);
    }
};

// --- Typed encode and decode ---------------------------------------------------

// The record of `Code` read from its payload (an 8192-byte message buffer or
// the payload alone), with its range checks applied.
template <auto Code>
record_of<Code> decode(std::span<const uint8_t> payload) {
    using R = record_of<Code>;
    if constexpr (std::is_same_v<R, NoRecord>) {
        return R{};
    } else {
        R rec = marshal::ByteToStruct<R>(payload);
        FieldChecks<R>::apply(rec);
        return rec;
    }
}

// Logs "<code>: payload of N bytes is shorter than its record of M: refused".
void log_short_payload(long long code, size_t have, size_t need);

// The record of `Code` when the payload holds all of it; a payload shorter
// than the record's layout is refused with a log line (nothing), never read
// with a made-up zero tail.
template <auto Code>
std::optional<record_of<Code>> decode_whole(std::span<const uint8_t> payload) {
    constexpr size_t need = payload_size<record_of<Code>>();
    if (payload.size() < need) {
        log_short_payload(static_cast<long long>(Code), payload.size(), need);
        return std::nullopt;
    }
    return decode<Code>(payload);
}

// The payload of `Code` carrying rec.
template <auto Code>
std::vector<uint8_t> encode(const record_of<Code>& rec) {
    if constexpr (std::is_same_v<record_of<Code>, NoRecord>) {
        (void)rec;
        return {};
    } else {
        return marshal::StructToByte(rec);
    }
}

// --- Run-time look-up ------------------------------------------------------------

// Calls f.template operator()<Entry>() for the declaration of `code` in the
// list; false when the list does not declare the code.
template <class... E, class F>
bool visit_message(MessageList<E...>, int64_t code, F&& f) {
    return ((static_cast<int64_t>(E::code) == code ? (f.template operator()<E>(), true) : false) || ...);
}

// Calls f.template operator()<Entry>() for every declaration in order.
template <class... E, class F>
void for_each_message(MessageList<E...>, F&& f) {
    (f.template operator()<E>(), ...);
}

// The payload size of `code` in the list, or nothing for a code it does not declare.
template <class List>
std::optional<size_t> payload_size_of(int64_t code) {
    std::optional<size_t> size;
    visit_message(List{}, code, [&]<class E>() { size = payload_size<typename E::record>(); });
    return size;
}

}  // namespace session
