// The byte cipher, the frame limits and the sequence rules.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/settings.h"
#include "session/packet.h"

namespace {

using Bytes = std::vector<uint8_t>;

class PacketTest : public ::testing::Test {
protected:
    void SetUp() override {
        clear_cipher_settings();
        PacketCodec::reset_counters();
    }
    void TearDown() override { clear_cipher_settings(); }
    static void clear_cipher_settings() {
        for (const char* n : {"cipher.key", "cipher.c1", "cipher.c2"}) engine::Settings::instance().erase(n);
    }

    // A frame with the given length word, sequence number and code around payload,
    // enciphered as a server would.
    static Bytes server_frame(uint32_t length_word, uint32_t sequence, uint32_t code, const Bytes& payload) {
        Bytes plain;
        for (uint32_t v : {sequence, code})
            for (int i = 0; i < 4; ++i) plain.push_back(static_cast<uint8_t>(v >> (8 * i)));
        plain.insert(plain.end(), payload.begin(), payload.end());
        Bytes frame(4 + plain.size());
        for (int i = 0; i < 4; ++i) frame[i] = static_cast<uint8_t>(length_word >> (8 * i));
        std::span<uint8_t> block(frame.data() + 4, plain.size());
        EXPECT_TRUE(PacketCodec::Encrypt(plain, block, static_cast<uint32_t>(plain.size())));
        return frame;
    }

    static bool read(const Bytes& frame, int length, int& code, Bytes& out) {
        out.assign(8192, 0);
        return PacketCodec::ReadPacket(frame, length, code, out);
    }
};

TEST_F(PacketTest, CipherFollowsTheKeyStream) {
    // Key byte = bits 8..15 of the state; the state advances by the enciphered byte.
    const CipherConstants k{0x1234, 0x100, 5};
    const Bytes plain = {0xFF, 0x00};
    Bytes out(2, 0);
    ASSERT_TRUE(PacketCodec::Encrypt(plain, out, 2, k));
    EXPECT_EQ(out, (Bytes{0xED, 0x21}));
    Bytes back(2, 0);
    ASSERT_TRUE(PacketCodec::Decrypt(out, back, 2, k));
    EXPECT_EQ(back, plain);

    // With the built-in constants the first byte of a zero block is the key's second byte.
    const Bytes zero(1, 0);
    Bytes first(1, 0);
    ASSERT_TRUE(PacketCodec::Encrypt(zero, first, 1));
    EXPECT_EQ(first[0], static_cast<uint8_t>(static_cast<uint32_t>(PacketCodec::kDefaultCipher.KEY) >> 8));
}

TEST_F(PacketTest, CipherRoundTripsInPlaceAndRefusesEmptyOrOversizedRuns) {
    Bytes block(8188);
    for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<uint8_t>(i * 31 + 7);
    Bytes work = block;
    ASSERT_TRUE(PacketCodec::Encrypt(work, work, static_cast<uint32_t>(work.size())));
    EXPECT_NE(work, block);
    ASSERT_TRUE(PacketCodec::Decrypt(work, work, static_cast<uint32_t>(work.size())));
    EXPECT_EQ(work, block);

    Bytes dst(4, 0xAA);
    EXPECT_FALSE(PacketCodec::Encrypt(block, dst, 0));
    EXPECT_FALSE(PacketCodec::Decrypt(block, dst, 0));
    EXPECT_FALSE(PacketCodec::Encrypt(block, dst, 5));  // longer than the destination
    EXPECT_EQ(dst, Bytes(4, 0xAA));
}

TEST_F(PacketTest, CipherConstantsComeFromTheSettings) {
    auto& s = engine::Settings::instance();
    s.set("cipher.key", "0x1234");
    s.set("cipher.c1", "256");
    s.set("cipher.c2", "5");
    const Bytes plain = {0xFF, 0x00};
    Bytes out(2, 0);
    ASSERT_TRUE(PacketCodec::Encrypt(plain, out, 2));
    EXPECT_EQ(out, (Bytes{0xED, 0x21}));

    s.set("cipher.key", "0xFFFFFFFF");  // unsigned 32-bit text is accepted
    EXPECT_EQ(PacketCodec::cipher_constants().KEY, -1);
    engine::LogCapture log;
    s.set("cipher.key", "0x1FFFFFFFF");  // not 32-bit: the default holds
    EXPECT_EQ(PacketCodec::cipher_constants().KEY, PacketCodec::kDefaultCipher.KEY);
    EXPECT_TRUE(log.contains("cipher.key"));
    EXPECT_FALSE(log.contains("1FFFFFFFF"));
}

TEST_F(PacketTest, EmptyPayloadIsATwelveByteFrame) {
    auto frame = PacketCodec::build_frame(2, {}, 0);
    ASSERT_TRUE(frame.has_value());
    ASSERT_EQ(frame->size(), 12u);
    EXPECT_EQ((Bytes(frame->begin(), frame->begin() + 4)), (Bytes{12, 0, 0, 0}));
    EXPECT_EQ(PacketCodec::mCurrentPacketNumber, 1u);

    int code = -1;
    Bytes out;
    ASSERT_TRUE(read(*frame, 12, code, out));
    EXPECT_EQ(code, 2);
    EXPECT_EQ(PacketCodec::mLastReadPacketNumber, 1u);
}

TEST_F(PacketTest, SendLimitAndCounter) {
    Bytes payload(8200, 0x5A);
    auto largest = PacketCodec::build_frame(10, payload, 8179);
    ASSERT_TRUE(largest.has_value());
    EXPECT_EQ(largest->size(), 8191u);
    EXPECT_EQ((Bytes(largest->begin(), largest->begin() + 4)), (Bytes{0xFF, 0x1F, 0, 0}));
    EXPECT_EQ(PacketCodec::mCurrentPacketNumber, 1u);

    for (int refused : {8180, 8192, 8193, -1}) {
        EXPECT_FALSE(PacketCodec::build_frame(10, payload, refused).has_value()) << refused;
    }
    EXPECT_FALSE(PacketCodec::build_frame(10, Bytes(3), 4).has_value());  // longer than the data
    EXPECT_EQ(PacketCodec::mCurrentPacketNumber, 1u);

    // The frame opens to the same code and payload.
    int code = 0;
    Bytes out;
    ASSERT_TRUE(read(*largest, 8191, code, out));
    EXPECT_EQ(code, 10);
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 8179), Bytes(8179, 0x5A));
    EXPECT_EQ(out[8179], 0);
}

TEST_F(PacketTest, ReceiveLengthLimits) {
    int code = 0;
    Bytes out;
    const Bytes max_frame = server_frame(8192, 1, 13, Bytes(8180, 0x33));
    EXPECT_TRUE(read(max_frame, 8192, code, out));
    EXPECT_EQ(code, 13);
    EXPECT_EQ(out[8179], 0x33);

    EXPECT_TRUE(read(server_frame(12, 1, 4, {}), 12, code, out));

    Bytes eleven = server_frame(12, 1, 4, {});
    EXPECT_FALSE(read(eleven, 11, code, out));

    Bytes over = server_frame(8193, 1, 4, Bytes(8181, 0));
    EXPECT_FALSE(read(over, 8193, code, out));

    // A length word outside 12..8192 is refused whatever was received.
    EXPECT_FALSE(read(server_frame(11, 1, 4, Bytes(8, 0)), 20, code, out));
    EXPECT_FALSE(read(server_frame(9000, 1, 4, Bytes(8, 0)), 20, code, out));
    // A received length beyond the bytes actually held is refused.
    EXPECT_FALSE(read(server_frame(20, 1, 4, Bytes(8, 0)), 40, code, out));
}

TEST_F(PacketTest, LengthWordThatDiffersFromTheReceivedLength) {
    int code = 0;
    Bytes out;
    {
        // Longer than what was received: refused, nothing read past the bytes held.
        engine::LogCapture log;
        Bytes frame = server_frame(100, 1, 5, Bytes(88, 0x77));
        frame.resize(50);
        EXPECT_FALSE(read(frame, 50, code, out));
        EXPECT_EQ(out, Bytes(8192, 0));
        EXPECT_TRUE(log.contains("waring packet lenght diff"));
    }
    {
        // Shorter: logged, and the frame is opened with the length word.
        engine::LogCapture log;
        Bytes frame = server_frame(20, 2, 5, Bytes(8, 0x77));
        frame.resize(30, 0xEE);
        EXPECT_TRUE(read(frame, 30, code, out));
        EXPECT_EQ(code, 5);
        EXPECT_EQ(Bytes(out.begin(), out.begin() + 9), (Bytes{0x77, 0x77, 0x77, 0x77, 0x77, 0x77, 0x77, 0x77, 0}));
        EXPECT_EQ(log.count("waring packet lenght diff"), 1u);
    }
}

TEST_F(PacketTest, SequenceRules) {
    int code = 0;
    Bytes out;
    EXPECT_TRUE(read(server_frame(12, 5, 4, {}), 12, code, out));
    EXPECT_TRUE(read(server_frame(12, 5, 4, {}), 12, code, out));  // equal: accepted
    code = 0;
    EXPECT_FALSE(read(server_frame(12, 4, 7, {}), 12, code, out));  // lower: dropped
    EXPECT_EQ(code, 0);
    EXPECT_EQ(PacketCodec::mLastReadPacketNumber, 5u);

    // Unsigned comparison: above 2^31 is higher, not negative.
    EXPECT_TRUE(read(server_frame(12, 0x80000000u, 4, {}), 12, code, out));
    EXPECT_FALSE(read(server_frame(12, 6, 4, {}), 12, code, out));

    // A new connection starts both counters over.
    ASSERT_TRUE(PacketCodec::build_frame(2, {}, 0).has_value());
    PacketCodec::reset_counters();
    EXPECT_TRUE(read(server_frame(12, 0, 4, {}), 12, code, out));
    auto first = PacketCodec::build_frame(2, {}, 0);
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(read(*first, 12, code, out));
    EXPECT_EQ(PacketCodec::mLastReadPacketNumber, 1u);
}

}  // namespace
