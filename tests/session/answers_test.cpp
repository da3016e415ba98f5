// The declarations of which record each code carries, checked against the
// protocol's code tables, and the range checks of decoded count fields.
#include "session/answers.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/log.h"

namespace {

using Bytes = std::vector<uint8_t>;

// One line of a protocol table: a code, the byte size of its payload, and the names that bound its
// record. Fields between the first and the last are not named, so a change among them shows here
// only if it alters the size.
struct Row {
    int code;
    size_t size;
    std::string fields;  // first and last field of the record ("" without one)
    bool operator==(const Row&) const = default;
};

// Lives in the same namespace as Row so that gtest finds it and prints readable rows when two
// tables differ.
std::ostream& operator<<(std::ostream& os, const Row& r) {
    return os << "{" << r.code << ", " << r.size << ", \"" << r.fields << "\"}";
}

// Turns a compile-time message list into rows that can be compared with a written table. The rows
// keep the order of the list.
template <class List>
std::vector<Row> rows() {
    std::vector<Row> out;
    // The lambda takes its entry as a template argument, not as a value, so it is instantiated
    // once for each message and the sizes and layouts come from the types alone.
    session::for_each_message(List{}, [&]<class E>() {
        using R = typename E::record;
        std::string fields;
        // NoRecord is never asked for a layout. A record whose layout is empty also leaves the
        // text "", as game request 8 does with its size of 1, so "" alone does not mean that no
        // bytes are sent.
        if constexpr (!std::is_same_v<R, session::NoRecord>) {
            auto layout = marshal::field_layout<R>();
            if (!layout.empty()) fields = layout.front().name + ".." + layout.back().name;
        }
        out.push_back({static_cast<int>(E::code), session::payload_size<R>(), fields});
    });
    return out;
}

// The vectors are compared whole, so a message added, dropped or moved in a list fails, as does a
// changed size or a renamed first or last field. A deliberate protocol change has to be made in
// these tables as well.
TEST(Answers, EveryCodeCarriesTheRecordOfTheProtocol) {
    // The TR and game tables are separate because the same number means different things in each:
    // answer 10 is a 166-byte record here and a 36-byte one among the game answers.
    const std::vector<Row> tr_answers = {
        {1, 4, "usError_code..usError_number"},
        {2, 8, "iServerVer..iClientVer"},
        {4, 0, ""},
        {5, 216, "iProtocalVersion..wszUserKEY"},
        {7, 6, "usErrorcode..iUserPid"},
        {9, 1084, "usTotalLstCnt..stServerInfo10.usType"},
        {10, 166, "dwpGameClient..ipub_item"},
        {11, 514, "usType..wszNotice"},
    };
    const std::vector<Row> tr_requests = {
        {2, 0, ""},
        {3, 0, ""},
        {4, 0, ""},
        {5, 316, "iProtocalVersion..wszIdentifier"},
        {7, 8, "usStartServerIdx..iUserPid"},
        {8, 8, "iUserPid..iCardPid"},
        {10, 110, "iProtocalVersion..wszUserID"},
    };
    const std::vector<Row> game_answers = {
        {1, 4, "usError_code..usError_number"},
        {2, 8, "iServerVer..iClientVer"},
        {4, 0, ""},
        {5, 232, "iProtocalVersion..wszUserKEY"},
        {8, 126, "usCuStepType..byPreCuType"},
        {9, 0, ""},
        {10, 36, "dwpGameClient..iBonusTicTime"},
        {12, 166, "dwpGameClient..ipub_item"},  // the TR record's layout
        {13, 90, "i64Credit..byPreRevealCUType"},
        {14, 90, "i64Credit..byPreRevealCUType"},
        {15, 90, "i64Credit..byPreRevealCUType"},
        {18, 10, "usEventType..iEventValue"},
        {19, 80, "iEPoint..iEPoint"},
        {20, 4, "iPsTime..iPsTime"},
        {22, 4, "usReqStart..usReqCount"},
        {23, 514, "usType..wszNotice"},
        {24, 6, "usEvent_Type..iEvent_Value"},
        {25, 70, "iRankListPoint..iMyCurrentPoint"},
    };
    const std::vector<Row> game_requests = {
        {2, 0, ""},
        {3, 0, ""},
        {4, 0, ""},
        {5, 318, "iProtocalVersion..wszIdentifier"},
        {6, 165, "iProtocalVersion..iUserPid"},
        {7, 6, "usPlayMode..usPCNumber"},
        {8, 1, ""},  // the one-byte empty record
        {9, 4, "iChargeMoney..iChargeMoney"},
        {10, 12, "nBet..uspreReveal"},
        {11, 8, "usPlayMode..iChoicePoint"},
        {12, 8, "usPlayMode..iPerCent"},
        {13, 4, "iSpendTime..iSpendTime"},
        {15, 4, "usReqStart..usReqCount"},
        {16, 106, "wszUserID..iCardPid"},
        {18, 8, "iType..iIDDCode"},
    };
    EXPECT_EQ(rows<session::TrAnswers>(), tr_answers);
    EXPECT_EQ(rows<session::TrRequests>(), tr_requests);
    EXPECT_EQ(rows<session::GameAnswers>(), game_answers);
    EXPECT_EQ(rows<session::GameRequests>(), game_requests);

    // The code's enumeration picks the list: both are 1.
    static_assert(std::is_same_v<session::record_of<S_PT_TR_ERROR>, ST_S_PT_ERROR>);
    // These are compile-time checks, so a wrong mapping stops the build instead of failing a test.
    static_assert(std::is_same_v<session::record_of<C_PT_TR_SERVER_LIST>, ST_C_PT_TR_SERVER_LIST>);
    static_assert(std::is_same_v<session::record_of<S_PT_USER_INFO>, ST_S_PT_TR_USER_INFO>);

    // Codes the lists leave out carry nothing the other side reads.
    EXPECT_FALSE(session::payload_size_of<session::TrAnswers>(S_PT_TR_DISCONNECT));
    // The look-up tests false for a code that its list lacks and otherwise holds the payload size,
    // so an unlisted code can be told from a listed one with no payload.
    EXPECT_FALSE(session::payload_size_of<session::GameAnswers>(S_PT_TIME_FOR_SEC));
    EXPECT_FALSE(session::payload_size_of<session::GameRequests>(C_PT_GOLD_COIN));
    EXPECT_EQ(session::payload_size_of<session::GameRequests>(C_PT_SERVICE_LEAVE), 1u);
}

// A round trip through one record, with values set at its far end so that a shifted offset or a
// lost sign would show: the tenth array element is negative and byPreCuType is the last field.
TEST(Answers, EncodeAndDecodeGoThroughTheCodesRecord) {
    ST_S_PT_SERVICE_ENTER r;
    r.usPcnum = 1234;
    r.iPreRevealValue[9] = -7;
    r.byPreCuType = 3;
    Bytes payload = session::encode<S_PT_SERVICE_ENTER>(r);
    // Encoding yields just the record's bytes, the 126 of the table. Decoding must then accept the
    // much longer zero-filled buffer and read the record from its front.
    EXPECT_EQ(payload.size(), 126u);
    payload.resize(MAX_BUFFER_LENGTH, 0);  // as a message buffer comes
    EXPECT_EQ(session::decode<S_PT_SERVICE_ENTER>(payload), r);
    EXPECT_TRUE(session::encode<S_PT_SERVICE_LEAVE>({}).empty());
}

// The payload and its check are functions, not ready values, so that decoding happens inside the
// loop, while that case's log capture is active.
struct RangeCase {
    const char* name;
    std::function<Bytes()> payload;
    std::function<void(const Bytes&)> check;
    const char* line;  // the log line expected ("" for none)
};

ST_S_PT_TR_SERVER_LIST server_list(uint16_t total, uint16_t alive) {
    ST_S_PT_TR_SERVER_LIST r;
    r.usTotalLstCnt = total;
    r.usALiveCnt = alive;
    return r;
}

// The win is the field under test. The fixed cash value is there to show that clamping one field
// leaves its neighbours alone.
ST_S_PT_GAME_START spin(int32_t win) {
    ST_S_PT_GAME_START r;
    r.iPlayWin = win;
    r.i64WinCash = 5000;
    return r;
}

// Each case encodes a record, decodes it again and looks at both the value and the log: a value in
// range must come through silently, one outside must be moved to the nearest limit and reported.
TEST(Answers, CountFieldsOutsideTheirRangeAreClampedWithALogLine) {
    const RangeCase cases[] = {
        {"server list in range",
         [] { return session::encode<S_PT_TR_SERVER_LIST>(server_list(10, 3)); },
         [](const Bytes& p) {
             auto r = session::decode<S_PT_TR_SERVER_LIST>(p);
             EXPECT_EQ(r.usTotalLstCnt, 10);
             EXPECT_EQ(r.usALiveCnt, 3);
         },
         ""},
        {"server list longer than its entries",
         [] { return session::encode<S_PT_TR_SERVER_LIST>(server_list(11, 2)); },
         [](const Bytes& p) { EXPECT_EQ(session::decode<S_PT_TR_SERVER_LIST>(p).usTotalLstCnt, 10); },
         "ST_S_PT_TR_SERVER_LIST field usTotalLstCnt: value 11 outside 0..10, taken as 10"},
        {"live count beyond the entries",
         [] { return session::encode<S_PT_TR_SERVER_LIST>(server_list(4, 65535)); },
         [](const Bytes& p) {
             auto r = session::decode<S_PT_TR_SERVER_LIST>(p);
             EXPECT_EQ(r.usTotalLstCnt, 4);
             // The live count is held to the ten entries of the record, not to the total sent
             // beside it: 65535 becomes 10 although the total is 4.
             EXPECT_EQ(r.usALiveCnt, 10);
         },
         "ST_S_PT_TR_SERVER_LIST field usALiveCnt: value 65535 outside 0..10, taken as 10"},
        {"spin win in range",
         [] { return session::encode<S_PT_GAME_START>(spin(300)); },
         [](const Bytes& p) { EXPECT_EQ(session::decode<S_PT_GAME_START>(p).iPlayWin, 300); },
         ""},
        {"negative spin win",
         [] { return session::encode<S_PT_GAME_START>(spin(-5)); },
         [](const Bytes& p) {
             auto r = session::decode<S_PT_GAME_START>(p);
             EXPECT_EQ(r.iPlayWin, 0);
             EXPECT_EQ(r.i64WinCash, 5000);  // the rest of the record is kept
         },
         "ST_S_PT_GAME_START field iPlayWin: value -5 outside 0..214748364, taken as 0"},
        {"spin win that times the highest level would not fit 32 bits",
         [] { return session::encode<S_PT_GAME_START>(spin(INT32_MAX)); },
         [](const Bytes& p) { EXPECT_EQ(session::decode<S_PT_GAME_START>(p).iPlayWin, INT32_MAX / 10); },
         "ST_S_PT_GAME_START field iPlayWin: value 2147483647 outside 0..214748364, taken as 214748364"},
        {"negative win in a game-end answer (the same record)",
         [] { return session::encode<S_PT_GAME_END>(spin(INT32_MIN)); },
         [](const Bytes& p) { EXPECT_EQ(session::decode<S_PT_GAME_END>(p).iPlayWin, 0); },
         "ST_S_PT_GAME_START field iPlayWin: value -2147483648 outside"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case keeps one case's lines from satisfying or spoiling the next.
        engine::LogCapture log;
        Bytes payload = c.payload();
        payload.resize(MAX_BUFFER_LENGTH, 0);
        c.check(payload);
        // An empty expected text means that nothing at all may be logged. Otherwise the text need
        // only be part of the log, which lets the last case stop at "outside".
        if (*c.line) {
            EXPECT_TRUE(log.contains(c.line));
        } else {
            EXPECT_TRUE(log.lines().empty());
        }
    }
}

}  // namespace
