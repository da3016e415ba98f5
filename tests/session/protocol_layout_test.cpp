// Every protocol record against its published layout: size, field order, field
// types and offsets, and the bytes that an encoded record holds at each offset.
// The expected offsets are written out here by hand, independently of the field
// lists that the records declare.
#include <bit>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "session/marshal.h"
#include "session/protocol.h"

namespace {

struct Expect {
    std::string name;
    size_t offset;
    std::string type;  // u8 u16 u32 i32 i64 f32 wchar[N] int32[N]
};

std::string type_text(const marshal::FieldInfo& f) {
    using K = marshal::FieldKind;
    switch (f.kind) {
        case K::U8: return "u8";
        case K::I8: return "i8";
        case K::U16: return "u16";
        case K::I16: return "i16";
        case K::U32: return "u32";
        case K::I32: return "i32";
        case K::U64: return "u64";
        case K::I64: return "i64";
        case K::F32: return "f32";
        case K::WStr: return "wchar[" + std::to_string(f.count) + "]";
        case K::I32Array: return "int32[" + std::to_string(f.count) + "]";
    }
    return "?";
}

// Fills every field of a record with distinct, nonzero bytes and records the byte
// image each field must have on the wire. Values are built from little-endian bytes
// here, not through the marshalling code.
template <class T>
struct Filler {
    T& rec;
    std::map<std::string, std::vector<uint8_t>>& image;
    std::string prefix;
    int& counter;

    uint8_t next() { return static_cast<uint8_t>(counter++ % 250 + 1); }

    template <class F>
    void leaf(const char* name, size_t, F T::*m) {
        std::vector<uint8_t> bytes;
        if constexpr (std::is_same_v<F, float>) {
            for (int i = 0; i < 4; ++i) bytes.push_back(next());
            uint32_t u = 0;
            for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(bytes[i]) << (8 * i);
            rec.*m = std::bit_cast<float>(u);
        } else if constexpr (std::is_integral_v<F>) {
            uint64_t u = 0;
            for (size_t i = 0; i < sizeof(F); ++i) {
                bytes.push_back(next());
                u |= static_cast<uint64_t>(bytes.back()) << (8 * i);
            }
            rec.*m = static_cast<F>(u);
        } else {  // std::array<int32_t, N>
            for (auto& e : rec.*m) {
                uint32_t u = 0;
                for (int i = 0; i < 4; ++i) {
                    bytes.push_back(next());
                    u |= static_cast<uint32_t>(bytes.back()) << (8 * i);
                }
                e = static_cast<int32_t>(u);
            }
        }
        image[prefix + name] = bytes;
    }

    void wstr(const char* name, size_t, std::string T::*m, size_t n) {
        std::string text = "t" + std::to_string(counter++);
        if (text.size() > n - 1) text.resize(n - 1);
        rec.*m = text;
        std::vector<uint8_t> bytes(2 * n, 0);
        for (size_t i = 0; i < text.size(); ++i) bytes[2 * i] = static_cast<uint8_t>(text[i]);
        image[prefix + name] = bytes;
    }

    template <class F>
    void nested(const char* name, size_t, F T::*m) {
        Filler<F> inner{rec.*m, image, prefix + name + ".", counter};
        marshal::walk<F>(inner);
    }
};

template <class T>
void check_record(const char* record, size_t size, const std::vector<Expect>& expected) {
    SCOPED_TRACE(record);
    EXPECT_EQ(marshal::wire_size<T>(), size);

    auto layout = marshal::field_layout<T>();
    ASSERT_EQ(layout.size(), expected.size()) << "field count";
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(layout[i].name, expected[i].name) << "field " << i;
        EXPECT_EQ(layout[i].offset, expected[i].offset) << expected[i].name;
        EXPECT_EQ(type_text(layout[i]), expected[i].type) << expected[i].name;
    }

    T rec{};
    std::map<std::string, std::vector<uint8_t>> image;
    int counter = 1;
    Filler<T> filler{rec, image, "", counter};
    marshal::walk<T>(filler);

    std::vector<uint8_t> bytes = marshal::StructToByte(rec);
    ASSERT_EQ(bytes.size(), size);
    std::vector<bool> covered(size, false);
    for (const auto& e : expected) {
        const auto& want = image.at(e.name);
        ASSERT_LE(e.offset + want.size(), size) << e.name;
        std::vector<uint8_t> got(bytes.begin() + static_cast<long>(e.offset),
                                 bytes.begin() + static_cast<long>(e.offset + want.size()));
        EXPECT_EQ(got, want) << e.name << " at " << e.offset;
        for (size_t i = 0; i < want.size(); ++i) covered[e.offset + i] = true;
    }
    for (size_t i = 0; i < size; ++i)
        if (!covered[i]) {
            EXPECT_EQ(bytes[i], 0) << "padding or tail byte " << i;
        }

    T back = marshal::ByteToStruct<T>(bytes);
    EXPECT_TRUE(back == rec) << "decode of the encoded record differs";
    EXPECT_EQ(marshal::StructToByte(back), bytes);
}

std::vector<Expect> server_info_fields(const std::string& prefix, size_t base) {
    return {
        {prefix + "usServerIdx", base + 0, "u16"},  {prefix + "usIsLive", base + 2, "u16"},
        {prefix + "wszName", base + 4, "wchar[32]"}, {prefix + "wszIP", base + 68, "wchar[16]"},
        {prefix + "usPort", base + 100, "u16"},     {prefix + "usMaxCn", base + 102, "u16"},
        {prefix + "usUseCn", base + 104, "u16"},    {prefix + "usType", base + 106, "u16"},
    };
}

std::vector<Expect> server_list_fields() {
    std::vector<Expect> out = {{"usTotalLstCnt", 0, "u16"}, {"usALiveCnt", 2, "u16"}};
    const size_t entries[10] = {4, 112, 220, 328, 436, 544, 652, 760, 868, 976};
    for (int i = 0; i < 10; ++i) {
        auto f = server_info_fields("stServerInfo" + std::to_string(i + 1) + ".", entries[i]);
        out.insert(out.end(), f.begin(), f.end());
    }
    return out;
}

TEST(ProtocolLayout, RequestRecords) {
    check_record<ST_C_PT_TR_CHANNEL_ENTER>("ST_C_PT_TR_CHANNEL_ENTER", 316,
                                           {{"iProtocalVersion", 0, "u32"},
                                            {"usIdType", 4, "u16"},
                                            {"usLoginType", 6, "u16"},
                                            {"wszUserID", 8, "wchar[51]"},
                                            {"wszUserPWD", 110, "wchar[51]"},
                                            {"wszIdentifier", 212, "wchar[51]"}});
    check_record<ST_C_PT_TR_SERVER_LIST>("ST_C_PT_TR_SERVER_LIST", 8,
                                         {{"usStartServerIdx", 0, "u16"}, {"iUserPid", 4, "i32"}});
    check_record<ST_C_PT_TR_USER_INFO>("ST_C_PT_TR_USER_INFO", 8, {{"iUserPid", 0, "i32"}, {"iCardPid", 4, "i32"}});
    check_record<ST_C_PT_TR_USER_FORCEFUL_LOGOUT>(
        "ST_C_PT_TR_USER_FORCEFUL_LOGOUT", 110,
        {{"iProtocalVersion", 0, "i32"}, {"iUserPid", 4, "i32"}, {"wszUserID", 8, "wchar[51]"}});
    check_record<ST_C_PT_CHANNEL_ENTER>("ST_C_PT_CHANNEL_ENTER", 318,
                                        {{"iProtocalVersion", 0, "i32"},
                                         {"usIdType", 4, "u16"},
                                         {"iUserPid", 6, "i32"},
                                         {"usServerType", 10, "u16"},
                                         {"wszUserID", 12, "wchar[51]"},
                                         {"wszUserKey", 114, "wchar[51]"},
                                         {"wszIdentifier", 216, "wchar[51]"}});
    check_record<ST_C_PT_CHANNEL_LEAVE>("ST_C_PT_CHANNEL_LEAVE", 165,
                                        {{"iProtocalVersion", 0, "i32"}, {"iUserPid", 4, "i32"}});
    check_record<ST_C_PT_USER_INFO>("ST_C_PT_USER_INFO", 106, {{"wszUserID", 0, "wchar[51]"}, {"iCardPid", 102, "i32"}});
    check_record<ST_C_PT_SERVICE_ENTER>("ST_C_PT_SERVICE_ENTER", 6,
                                        {{"usPlayMode", 0, "u16"}, {"usServiceCode", 2, "u16"}, {"usPCNumber", 4, "u16"}});
    check_record<ST_C_PT_SERVICE_LEAVE>("ST_C_PT_SERVICE_LEAVE", 1, {});
    check_record<ST_C_PT_PCHG>("ST_C_PT_PCHG", 4, {{"iChargeMoney", 0, "u32"}});
    check_record<ST_C_PT_GAME_START>("ST_C_PT_GAME_START", 12,
                                     {{"nBet", 0, "i32"},
                                      {"nLv", 4, "u16"},
                                      {"nSelect", 6, "u16"},
                                      {"nDenom", 8, "u16"},
                                      {"uspreReveal", 10, "u16"}});
    check_record<ST_C_PT_GAME_END>("ST_C_PT_GAME_END", 8,
                                   {{"usPlayMode", 0, "u16"}, {"usChoiceType", 2, "u16"}, {"iChoicePoint", 4, "i32"}});
    check_record<ST_C_PT_SKILL_END>("ST_C_PT_SKILL_END", 8,
                                    {{"usPlayMode", 0, "u16"}, {"usChoiceType", 2, "u16"}, {"iPerCent", 4, "i32"}});
    check_record<ST_C_PT_TIME_COUNT>("ST_C_PT_TIME_COUNT", 4, {{"iSpendTime", 0, "i32"}});
    check_record<ST_C_PT_SERVER_LOBBY_INFO>("ST_C_PT_SERVER_LOBBY_INFO", 4,
                                            {{"usReqStart", 0, "u16"}, {"usReqCount", 2, "u16"}});
    check_record<ST_C_PT_BONUS>("ST_C_PT_BONUS", 8, {{"iType", 0, "i32"}, {"iIDDCode", 4, "i32"}});
    check_record<ST_C_PT_EMPTY>("ST_C_PT_EMPTY", 1, {});
}

TEST(ProtocolLayout, AnswerRecords) {
    check_record<ST_S_PT_ERROR>("ST_S_PT_ERROR", 4, {{"usError_code", 0, "u16"}, {"usError_number", 2, "u16"}});
    check_record<ST_S_PT_TR_CONNECT>("ST_S_PT_TR_CONNECT", 8, {{"iServerVer", 0, "i32"}, {"iClientVer", 4, "i32"}});
    check_record<ST_S_PT_CONNECT>("ST_S_PT_CONNECT", 8, {{"iServerVer", 0, "i32"}, {"iClientVer", 4, "i32"}});
    check_record<ST_S_PT_TR_CHANNEL_ENTER_SUCC>("ST_S_PT_TR_CHANNEL_ENTER_SUCC", 216,
                                                {{"iProtocalVersion", 0, "u32"},
                                                 {"iUserPid", 4, "i32"},
                                                 {"iCardPid", 8, "i32"},
                                                 {"wszUserID", 12, "wchar[51]"},
                                                 {"wszUserKEY", 114, "wchar[51]"}});
    check_record<ST_S_PT_TR_CHANNEL_ENTER_FAIL>("ST_S_PT_TR_CHANNEL_ENTER_FAIL", 6,
                                                {{"usErrorcode", 0, "u16"}, {"iUserPid", 2, "i32"}});
    check_record<ST_SERVERINFO>("ST_SERVERINFO", 108, server_info_fields("", 0));
    check_record<ST_S_PT_TR_SERVER_LIST>("ST_S_PT_TR_SERVER_LIST", 1084, server_list_fields());
    check_record<ST_S_PT_TR_USER_INFO>("ST_S_PT_TR_USER_INFO", 166,
                                       {{"dwpGameClient", 0, "i32"},
                                        {"iCardPid", 4, "i32"},
                                        {"usServiceCode", 8, "u16"},
                                        {"iGoldBar", 10, "i32"},
                                        {"iGoldExp_Pos", 14, "i32"},
                                        {"iGoldExp_Max", 18, "i32"},
                                        {"i64Credit", 22, "i64"},
                                        {"i64WinCash", 30, "i64"},
                                        {"iDailyBonus_TicTime", 38, "i32"},
                                        {"iDailyBonus_Bonus", 42, "i32"},
                                        {"imining_item1", 46, "int32[5]"},
                                        {"imining_item2", 66, "int32[5]"},
                                        {"imining_item3", 86, "int32[5]"},
                                        {"ievent_item", 106, "int32[10]"},
                                        {"ipub_item", 146, "int32[5]"}});
    check_record<ST_S_PT_SYSTEM_NOTICE>("ST_S_PT_SYSTEM_NOTICE", 514,
                                        {{"usType", 0, "u16"}, {"wszNotice", 2, "wchar[256]"}});
    check_record<ST_S_PT_CHANNEL_ENTER>("ST_S_PT_CHANNEL_ENTER", 232,
                                        {{"iProtocalVersion", 0, "i32"},
                                         {"iUserPid", 4, "i32"},
                                         {"iCardPid", 8, "i32"},
                                         {"dwpUserCode", 12, "i32"},
                                         {"iServerPlayMode", 16, "i32"},
                                         {"iServerSkillMode", 20, "i32"},
                                         {"iServerJackpotMode", 24, "i32"},
                                         {"wszUserID", 28, "wchar[51]"},
                                         {"wszUserKEY", 130, "wchar[51]"}});
    check_record<ST_S_PT_SERVICE_ENTER>("ST_S_PT_SERVICE_ENTER", 126,
                                        {{"usCuStepType", 0, "u16"},
                                         {"usPcnum", 2, "u16"},
                                         {"iPreRevealValue", 4, "int32[30]"},
                                         {"byPreCuLevel", 124, "u8"},
                                         {"byPreCuType", 125, "u8"}});
    check_record<ST_S_PT_PCHG>("ST_S_PT_PCHG", 36,
                               {{"dwpGameClient", 0, "i32"},
                                {"i64Credit", 4, "i64"},
                                {"i64WinCash", 12, "i64"},
                                {"iGoldBar", 20, "i32"},
                                {"iGoldExp_Pos", 24, "i32"},
                                {"iGoldExp_Max", 28, "i32"},
                                {"iBonusTicTime", 32, "i32"}});
    check_record<ST_S_PT_GAME_START>("ST_S_PT_GAME_START", 90,
                                     {{"i64Credit", 0, "i64"},
                                      {"i64WinCash", 8, "i64"},
                                      {"i64PracticeCredit", 16, "i64"},
                                      {"i64PracticeWinCash", 24, "i64"},
                                      {"iPlayWin", 32, "i32"},
                                      {"iGoldBar", 36, "i32"},
                                      {"iGoldExp_Pos", 40, "i32"},
                                      {"iGoldExp_Max", 44, "i32"},
                                      {"usPlayMode", 48, "u16"},
                                      {"usLevelUpFlag", 50, "u16"},
                                      {"iCuTime", 52, "i32"},
                                      {"byPSType", 56, "u8"},
                                      {"iPSWinValue", 57, "i32"},
                                      {"byCuType", 61, "u8"},
                                      {"iCuWinValue", 62, "i32"},
                                      {"iPreRevealWinValue", 66, "i32"},
                                      {"byPreJackpotPSType", 70, "u8"},
                                      {"byPreRevealCUType", 71, "u8"}});
    check_record<ST_S_PT_COMMUNITY_NOTI_EVENT_INFO>(
        "ST_S_PT_COMMUNITY_NOTI_EVENT_INFO", 10,
        {{"usEventType", 0, "u16"}, {"iPcNummber", 2, "i32"}, {"iEventValue", 6, "i32"}});
    check_record<ST_S_PT_COMMUNITY_NOTI_POINT>("ST_S_PT_COMMUNITY_NOTI_POINT", 80, {{"iEPoint", 0, "int32[20]"}});
    check_record<ST_S_PT_TIME_COUNT_INFO>("ST_S_PT_TIME_COUNT_INFO", 4, {{"iPsTime", 0, "i32"}});
    check_record<ST_S_PT_COMMUNITY_EVENT>("ST_S_PT_COMMUNITY_EVENT", 6,
                                          {{"usEvent_Type", 0, "u16"}, {"iEvent_Value", 2, "i32"}});
}

TEST(ProtocolLayout, DeclaredRecords) {
    check_record<ST_S_PT_COMMUNITY_RANK>("ST_S_PT_COMMUNITY_RANK", 70,
                                         {{"iRankListPoint", 0, "int32[15]"},
                                          {"usMyRank", 60, "u16"},
                                          {"iMyTotalPoint", 62, "i32"},
                                          {"iMyCurrentPoint", 66, "i32"}});
    check_record<ST_S_PT_SERVER_LOBBY_INFO>("ST_S_PT_SERVER_LOBBY_INFO", 4,
                                            {{"usReqStart", 0, "u16"}, {"usReqCount", 2, "u16"}});
    check_record<ST_S_PT_SERVER_LOBBY_MACHINE_INFO>("ST_S_PT_SERVER_LOBBY_MACHINE_INFO", 17,
                                                    {{"byOpenFlag", 0, "u8"},
                                                     {"usSlotIdx", 1, "u16"},
                                                     {"usMegaBigWin", 3, "u16"},
                                                     {"usSuperBigWin", 5, "u16"},
                                                     {"usNormalBigWin", 7, "u16"},
                                                     {"usCommunity", 9, "u16"},
                                                     {"iLastCash", 11, "i32"},
                                                     {"usAvata", 15, "u16"}});
    check_record<MEGA_STR_>("MEGA_STR_", 8, {{"mega_progress_money", 0, "f32"}, {"dim_idx", 4, "i32"}});
    check_record<ST_S_PT_EMPTY>("ST_S_PT_EMPTY", 1, {});
}

}  // namespace
