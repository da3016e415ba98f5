// The session over the in-memory link: a login exchange without sockets, the
// frames the client wrote as a server opens them, and answers that arrive late,
// in pieces, broken or not at all.
#include "tools/loopback/memory_link.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log.h"
#include "session/client_session.h"
#include "tests/session/test_peer.h"
#include "tools/loopback/frame.h"

namespace {

using Bytes = std::vector<uint8_t>;
using loopback::Delivery;
using loopback::MemoryServer;

// A frame of `code` carrying sequence number `seq`, as a server writes it.
Bytes numbered_frame(uint32_t code, uint32_t seq) {
    loopback::FrameCodec codec;
    for (uint32_t i = 1; i < seq; ++i) codec.build(0, {});
    return codec.build(code, {});
}

class MemoryLinkTest : public ::testing::Test {
protected:
    void SetUp() override { session.use_link_factory(server.factory()); }
    void TearDown() override { session.EndSocket(); }

    void open_link() {
        ASSERT_TRUE(session.BeginSocket(3, "10.1.2.3", 15320));
        ASSERT_TRUE(session.m_bSocketReady);
    }
    // One read of the session, as a scene does once a frame.
    bool read() { return session.readSocket(code, buf); }

    MemoryServer server;
    ClientSession session;
    int code = 0;
    Bytes buf;
};

TEST_F(MemoryLinkTest, LoginExchangeWithoutSockets) {
    server.on_request(C_PT_TR_CONNECT, [](MemoryServer& s, const loopback::SentFrame&) {
        ST_S_PT_TR_CONNECT r;
        r.iServerVer = D_TRSERVER_VER;
        r.iClientVer = D_APKVERSION_VER;
        s.answer<S_PT_TR_CONNECT>(r);
    });
    server.on_request(C_PT_TR_CHANNEL_ENTER, [](MemoryServer& s, const loopback::SentFrame& f) {
        auto login = f.as<C_PT_TR_CHANNEL_ENTER>();
        ST_S_PT_TR_CHANNEL_ENTER_SUCC r;
        r.iUserPid = 77;
        r.wszUserID = login.wszUserID;
        r.wszUserKEY = "key-1";
        s.answer<S_PT_TR_CHANNEL_ENTER_SUCC>(r, Delivery{.after_reads = 2});
    });
    open_link();
    EXPECT_EQ(server.connections(), 1);
    EXPECT_EQ(server.address(), "10.1.2.3");
    EXPECT_EQ(server.port(), 15320);

    session.SendTRConnect();
    ASSERT_TRUE(read());
    ASSERT_EQ(code, S_PT_TR_CONNECT);
    auto versions = session::decode<S_PT_TR_CONNECT>(buf);
    EXPECT_EQ(versions.iServerVer, D_TRSERVER_VER);
    EXPECT_EQ(versions.iClientVer, D_APKVERSION_VER);

    session.SendTRChannelEnter(1, 2, "player", "pw", "idf");
    EXPECT_FALSE(read());
    EXPECT_FALSE(read());
    ASSERT_TRUE(read());  // the third read after the request
    ASSERT_EQ(code, S_PT_TR_CHANNEL_ENTER_SUCC);
    auto enter = session::decode<S_PT_TR_CHANNEL_ENTER_SUCC>(buf);
    EXPECT_EQ(enter.iUserPid, 77);
    EXPECT_EQ(enter.wszUserID, "player");
    EXPECT_EQ(enter.wszUserKEY, "key-1");
    EXPECT_EQ(PacketCodec::mLastReadPacketNumber, 2u);  // the server numbers its frames too

    ASSERT_EQ(server.sent().size(), 2u);
    const loopback::SentFrame& login = server.sent()[1];
    EXPECT_EQ(login.link, 1);
    EXPECT_EQ(login.code, static_cast<uint32_t>(C_PT_TR_CHANNEL_ENTER));
    EXPECT_EQ(login.seq, 2u);
    EXPECT_EQ(login.payload.size(), marshal::wire_size<ST_C_PT_TR_CHANNEL_ENTER>());
    auto rec = login.as<C_PT_TR_CHANNEL_ENTER>();
    EXPECT_EQ(rec.iProtocalVersion, static_cast<uint32_t>(D_TRSERVER_VER));
    EXPECT_EQ(rec.usIdType, 1);
    EXPECT_EQ(rec.usLoginType, 2);
    EXPECT_EQ(rec.wszUserPWD, "pw");
    EXPECT_EQ(server.queued(), 0u);
}

TEST_F(MemoryLinkTest, FrameDrippedByteByByteIsGatheredOverReads) {
    open_link();
    Bytes payload(300);
    for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<uint8_t>(i);
    server.answer_payload(S_PT_TIME_COUNT_INFO, payload, Delivery{.chunk = 1});
    const int frame_bytes = 12 + 300;
    for (int have = 1; have < frame_bytes; ++have) {
        ASSERT_FALSE(read()) << "a message before its last byte, at " << have;
        ASSERT_EQ(session.m_iReadBuff_cnt, have);
    }
    ASSERT_TRUE(read());
    EXPECT_EQ(code, S_PT_TIME_COUNT_INFO);
    EXPECT_TRUE(std::equal(payload.begin(), payload.end(), buf.begin()));
    EXPECT_EQ(buf[300], 0);
    EXPECT_EQ(session.m_iReadBuff_cnt, 0);
}

TEST_F(MemoryLinkTest, AnswersKeepTheirOrderWhateverTheirDelivery) {
    open_link();
    server.answer<S_PT_ERROR>({}, Delivery{.after_reads = 3});
    server.answer<S_PT_PING_REQUEST>();  // due at once, but queued behind
    server.answer<S_PT_CONNECT>({}, Delivery{.chunk = 5});
    std::vector<int> codes;
    for (int i = 0; i < 12; ++i)
        if (read()) codes.push_back(code);
    EXPECT_EQ(codes, (std::vector<int>{S_PT_ERROR, S_PT_PING_REQUEST, S_PT_CONNECT}));
}

TEST_F(MemoryLinkTest, RefusedFramesAreDroppedAndTheLinkStays) {
    open_link();
    server.answer_raw(numbered_frame(5, 5));
    ASSERT_TRUE(read());
    // A lower number: dropped; a length below 12: read off and refused; the
    // same number again: accepted.
    Bytes more = numbered_frame(6, 4);
    Bytes tiny(8, 0);
    tiny[0] = 8;
    Bytes equal = numbered_frame(7, 5);
    more.insert(more.end(), tiny.begin(), tiny.end());
    more.insert(more.end(), equal.begin(), equal.end());
    server.answer_raw(more);
    EXPECT_FALSE(read());
    EXPECT_FALSE(read());
    ASSERT_TRUE(read());
    EXPECT_EQ(code, 7);
    EXPECT_TRUE(session.m_bSocketReady);
}

TEST_F(MemoryLinkTest, ServerHangUpAndLongLengthCloseTheLink) {
    engine::LogCapture log;
    open_link();
    server.answer<S_PT_PING_REQUEST>();
    server.hang_up();
    ASSERT_TRUE(read());
    EXPECT_FALSE(read());
    EXPECT_FALSE(session.m_bSocketReady);
    EXPECT_EQ(session.mySocket, nullptr);
    EXPECT_TRUE(log.contains("Socket Poll disconnect:"));
    EXPECT_FALSE(server.connected());

    log.clear();
    open_link();
    EXPECT_EQ(server.connections(), 2);
    Bytes bad(9004, 0xAB);
    bad[0] = 0x28, bad[1] = 0x23, bad[2] = 0, bad[3] = 0;  // 9000
    server.answer_raw(bad);
    EXPECT_FALSE(read());
    EXPECT_FALSE(session.m_bSocketReady);
    EXPECT_EQ(session.m_iReadBuff_cnt, 0);
    EXPECT_TRUE(log.contains("Socket Exception Readsocket: frame length 9000 above 8192"));
}

TEST_F(MemoryLinkTest, LinkClosedInMidFrameLeavesNothingForTheNextLink) {
    open_link();
    server.answer_payload(9, {1, 2, 3}, Delivery{.chunk = 9});
    EXPECT_FALSE(read());
    ASSERT_EQ(session.m_iReadBuff_cnt, 9);
    session.EndSocket();
    EXPECT_EQ(server.queued(), 0u);  // the rest went with its link
    EXPECT_EQ(session.m_iReadBuff_cnt, 0);

    server.answer_payload(10, {4, 5});  // no link open: kept for the next one
    open_link();
    ASSERT_TRUE(read());
    EXPECT_EQ(code, 10);
    EXPECT_EQ(buf[0], 4);
    EXPECT_EQ(PacketCodec::mLastReadPacketNumber, 1u);  // a new link numbers from 1
}

TEST_F(MemoryLinkTest, RefusedConnectionAndTheWayBackToTcp) {
    engine::LogCapture log;
    server.refuse_connections("connection refused");
    EXPECT_FALSE(session.BeginSocket(3, "10.1.2.3", 15320));
    EXPECT_FALSE(session.m_bSocketReady);
    EXPECT_TRUE(log.contains("Socket error: connection refused"));
    session.SendConnect();  // no link: nothing is written
    EXPECT_TRUE(server.sent().empty());

    server.accept_connections();
    EXPECT_FALSE(session.BeginSocket(3, "localhost", 15320));  // refused before any link is made
    EXPECT_EQ(server.connections(), 0);
    open_link();
    EXPECT_EQ(server.connections(), 1);

    // Back to TCP: the next connection is a socket and the server sees none.
    session.use_link_factory({});
    testpeer::Peer peer;
    ASSERT_TRUE(session.BeginSocket(3, "127.0.0.1", peer.port()));
    EXPECT_TRUE(peer.accept_link());
    EXPECT_FALSE(server.connected());  // the memory link was closed for the new one
    EXPECT_EQ(server.connections(), 1);
}

}  // namespace
