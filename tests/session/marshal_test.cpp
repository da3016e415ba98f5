// Record conversion beyond the layout table: string fields, short and partial
// buffers, nested records and text that is not ASCII.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log.h"
#include "session/marshal.h"
#include "session/protocol.h"

namespace {

// Joins little-endian byte pairs into UTF-16 units, so 0x41 0x00 gives 'A'. The indexing is
// unchecked: `offset + 2 * n` must not exceed `bytes.size()`.
std::u16string units_at(const std::vector<uint8_t>& bytes, size_t offset, size_t n) {
    std::u16string out;
    for (size_t i = 0; i < n; ++i)
        out += static_cast<char16_t>(bytes[offset + 2 * i] | (bytes[offset + 2 * i + 1] << 8));
    return out;
}

// The three strings take 51 units, or 102 bytes, each, which puts them at offsets 8, 110 and 212.
// Of the 60 'u' the first 50 are written and the 51st unit is the NUL.
TEST(Marshal, LongTextIsCutToFieldLengthMinusOneWithNul) {
    ST_C_PT_TR_CHANNEL_ENTER rec;
    rec.wszUserID = std::string(60, 'u');
    rec.wszUserPWD = std::string(50, 'p');  // exactly N - 1: kept whole
    rec.wszIdentifier = "idf";
    auto bytes = marshal::StructToByte(rec);

    EXPECT_EQ(units_at(bytes, 8, 51), std::u16string(50, u'u') + u'\0');
    EXPECT_EQ(units_at(bytes, 110, 51), std::u16string(50, u'p') + u'\0');
    // Short text is padded with zeros to the end of its field: 3 units of text and 48 NULs fill
    // the 51.
    EXPECT_EQ(units_at(bytes, 212, 51), u"idf" + std::u16string(48, u'\0'));

    auto back = marshal::ByteToStruct<ST_C_PT_TR_CHANNEL_ENTER>(bytes);
    EXPECT_EQ(back.wszUserID, std::string(50, 'u'));
    EXPECT_EQ(back.wszUserPWD, std::string(50, 'p'));
    EXPECT_EQ(back.wszIdentifier, "idf");
}

// The bytes are set by hand because StructToByte keeps the last unit for a NUL and so can't
// produce a full field. wszIP covers bytes 68 to 99 and usPort follows at 100, so a read that ran
// on in search of a NUL would take in the port.
TEST(Marshal, FieldWithoutNulReadsAllUnitsAndStopsAtFirstNul) {
    std::vector<uint8_t> bytes(marshal::wire_size<ST_SERVERINFO>(), 0);
    for (size_t i = 0; i < 16; ++i) bytes[68 + 2 * i] = static_cast<uint8_t>('0' + i % 10);  // wszIP full
    bytes[4] = 'A';
    bytes[6] = 'B';
    bytes[10] = 'C';  // after the NUL at unit 2: not read
    bytes[100] = 0x3A;
    bytes[101] = 0x34;  // usPort 13370
    auto rec = marshal::ByteToStruct<ST_SERVERINFO>(bytes);
    EXPECT_EQ(rec.wszIP, "0123456789012345");
    EXPECT_EQ(rec.wszName, "AB");
    EXPECT_EQ(rec.usPort, 13370);
}

TEST(Marshal, NonAsciiTextRoundTripsAndACutNeverSplitsASurrogatePair) {
    ST_S_PT_SYSTEM_NOTICE notice;
    notice.wszNotice = "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xB0";  // "café € " and a symbol outside the BMP
    auto back = marshal::ByteToStruct<ST_S_PT_SYSTEM_NOTICE>(marshal::StructToByte(notice));
    EXPECT_EQ(back.wszNotice, notice.wszNotice);

    // 15 units available in wszIP: 14 'x' and a pair that would be split by the cut.
    ST_SERVERINFO info;
    info.wszIP = std::string(14, 'x') + "\xF0\x9F\x8E\xB0";
    auto bytes = marshal::StructToByte(info);
    // The pair would need units 14 and 15, but unit 15 is kept for the NUL. Half a pair would be a
    // lone surrogate, so both units stay zero.
    EXPECT_EQ(units_at(bytes, 68, 16), std::u16string(14, u'x') + u'\0' + u'\0');
    EXPECT_EQ(marshal::ByteToStruct<ST_SERVERINFO>(bytes).wszIP, std::string(14, 'x'));

    // Malformed UTF-8 becomes the replacement character instead of garbage.
    info.wszIP = "a\xFF" "b";
    // The literal is split because a hex escape takes in every hex digit after it, and 'b' is one.
    EXPECT_EQ(marshal::ByteToStruct<ST_SERVERINFO>(marshal::StructToByte(info)).wszIP, "a\xEF\xBF\xBD" "b");
}

TEST(Marshal, ShortBufferLogsAndYieldsTheZeroRecord) {
    engine::LogCapture log;
    const std::vector<uint8_t> three = {1, 2, 3};
    auto err = marshal::ByteToStruct<ST_S_PT_ERROR>(three);
    EXPECT_EQ(err.usError_code, 0);
    EXPECT_EQ(err.usError_number, 0);
    EXPECT_EQ(log.count("ByteToStruct error:"), 1u);

    // Non-zero filler, so that a record decoded in part would differ from the default one.
    const std::vector<uint8_t> some(200, 0x41);
    auto user = marshal::ByteToStruct<ST_S_PT_CHANNEL_ENTER>(some);
    EXPECT_TRUE(user == ST_S_PT_CHANNEL_ENTER{});
    EXPECT_EQ(log.count("ByteToStruct error:"), 2u);
}

TEST(Marshal, PartialPayloadInFullBufferDecodesTheRestAsZero) {
    engine::LogCapture log;
    std::vector<uint8_t> buffer(8192, 0);
    for (int i = 0; i < 10; ++i) buffer[i] = static_cast<uint8_t>(0x11 * (i + 1));
    auto gs = marshal::ByteToStruct<ST_S_PT_GAME_START>(buffer);
    // Bytes 0x11 to 0x88 fill the first field, low byte first, and 0x99 0xAA the next. The cast is
    // needed because the top bit is set, which makes the signed value negative.
    EXPECT_EQ(static_cast<uint64_t>(gs.i64Credit), 0x8877665544332211ull);
    EXPECT_EQ(gs.i64WinCash, 0xAA99);
    ST_S_PT_GAME_START rest = gs;
    rest.i64Credit = 0;
    rest.i64WinCash = 0;
    EXPECT_TRUE(rest == ST_S_PT_GAME_START{});
    EXPECT_TRUE(log.lines().empty());
}

TEST(Marshal, NestedServerEntriesDecodeInPlace) {
    ST_S_PT_TR_SERVER_LIST list;
    list.usTotalLstCnt = 10;
    list.stServerInfo10.wszIP = "127.0.0.1";
    list.stServerInfo10.usPort = 15320;
    list.stServerInfo10.usIsLive = 1;
    list.stServerInfo1.wszName = "first";
    auto bytes = marshal::StructToByte(list);
    // A 4-byte head and ten entries of 108 bytes make 1084, so the tenth entry starts at 4 + 9 *
    // 108 = 976.
    ASSERT_EQ(bytes.size(), 1084u);
    EXPECT_EQ(units_at(bytes, 976 + 68, 9), u"127.0.0.1");
    EXPECT_EQ(bytes[976 + 100], 15320 & 0xFF);
    EXPECT_EQ(bytes[976 + 101], 15320 >> 8);

    auto back = marshal::ByteToStruct<ST_S_PT_TR_SERVER_LIST>(bytes);
    // The index counts from zero: 9 is stServerInfo10, and 10 is past the end and gives null.
    ASSERT_NE(back.entry(9), nullptr);
    EXPECT_EQ(back.entry(9)->wszIP, "127.0.0.1");
    EXPECT_EQ(back.entry(0)->wszName, "first");
    EXPECT_EQ(back.entry(10), nullptr);
}

TEST(Marshal, SignedValuesAndTheEmptyRecord) {
    ST_C_PT_TIME_COUNT t;
    t.iSpendTime = -1;
    EXPECT_EQ(marshal::StructToByte(t), (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}));
    // A record without fields still takes one zero byte on the wire, as an empty struct has size 1
    // in C++.
    EXPECT_EQ(marshal::StructToByte(ST_C_PT_SERVICE_LEAVE{}), std::vector<uint8_t>{0});

    ST_S_PT_GAME_START gs;
    gs.i64Credit = -2;
    gs.iPSWinValue = -300;
    auto back = marshal::ByteToStruct<ST_S_PT_GAME_START>(marshal::StructToByte(gs));
    EXPECT_EQ(back.i64Credit, -2);
    EXPECT_EQ(back.iPSWinValue, -300);
}

}  // namespace
