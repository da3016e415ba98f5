// The session against a loopback peer: request frames as they reach a server,
// frames read from the stream however they arrive, link open, close and
// failure handling.
#include "session/client_session.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/log.h"
#include "engine/settings.h"
#include "engine/trace.h"
#include "tests/session/test_peer.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Writes the lowest byte first whatever the host's byte order: 9000 is 0x2328 and becomes 28 23 00
// 00.
void put_u32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
// The inverse of put_u32. Each byte is widened to unsigned before its shift, since a plain uint8_t
// would become a signed int and a high top byte would reach the sign bit.
uint32_t get_u32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// A frame as a server writes it.
Bytes server_frame(uint32_t code, const Bytes& payload, uint32_t seq) {
    // The header takes 12 bytes: length, sequence number and code, four each. The length counts
    // the whole frame, itself included, so an empty payload gives 12.
    Bytes f(12 + payload.size());
    put_u32(f.data(), static_cast<uint32_t>(f.size()));
    put_u32(f.data() + 4, seq);
    put_u32(f.data() + 8, code);
    if (!payload.empty()) std::memcpy(f.data() + 12, payload.data(), payload.size());
    // Encryption starts after the length word, which stays readable so that the receiver knows how
    // much to gather before it decrypts. The codec works in place, with the same span as input and
    // output.
    std::span<uint8_t> block(f.data() + 4, f.size() - 4);
    PacketCodec::Encrypt(block, block, static_cast<uint32_t>(block.size()));
    return f;
}

// The zero defaults are what open_frame returns for a frame too short to hold a header, so such a
// frame fails the checks on length and code.
struct Opened {
    uint32_t length = 0;
    uint32_t seq = 0;
    uint32_t code = 0;
    Bytes payload;
};

// A client frame as a server reads it.
Opened open_frame(const Bytes& f) {
    Opened o;
    if (f.size() < 12) return o;
    o.length = get_u32(f.data());
    // Works on a copy without the length word, so every offset is four lower than in the frame:
    // sequence at 0, code at 4, payload from 8.
    Bytes block(f.begin() + 4, f.end());
    PacketCodec::Decrypt(block, block, static_cast<uint32_t>(block.size()));
    o.seq = get_u32(block.data());
    o.code = get_u32(block.data() + 4);
    o.payload.assign(block.begin() + 8, block.end());
    return o;
}

// Gives each test its own session and its own peer on the loopback address. The connect time-out
// is a process-wide setting, so TearDown erases it, and the link is ended there while the peer
// still exists.
class SessionTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Settings::instance().set_int("net.connect_timeout_ms", 1000); }
    void TearDown() override {
        session.EndSocket();
        engine::Settings::instance().erase("net.connect_timeout_ms");
    }

    // Kind 3 is the one that opens a real connection. The connect can finish before the peer
    // accepts, because the system completes it into the listen queue, so both ends can run on this
    // one thread.
    void open_link() {
        ASSERT_TRUE(session.BeginSocket(3, "127.0.0.1", peer.port()));
        ASSERT_TRUE(session.m_bSocketReady);
        ASSERT_TRUE(peer.accept_link());
    }

    // Polls until a message comes in or the link closes, within a bound.
    bool read_one(int& code, Bytes& buf, int timeout_ms = 2000) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
        while (std::chrono::steady_clock::now() < deadline) {
            if (session.readSocket(code, buf)) return true;
            if (!session.m_bSocketReady) return false;
            std::this_thread::yield();
        }
        return false;
    }

    // Polls until the session holds `count` bytes of a partial frame (or has
    // returned a message: then true is stored in *whole).
    void read_until_partial(int count, bool* whole) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(2000);
        int code = 0;
        Bytes buf;
        while (std::chrono::steady_clock::now() < deadline && session.m_iReadBuff_cnt < count) {
            if (session.readSocket(code, buf)) {
                *whole = true;
                return;
            }
            std::this_thread::yield();
        }
    }

    ClientSession session;
    testpeer::Peer peer;
};

// The byte map is sparse: offsets it does not list are not checked, only the total size is.
struct SenderCase {
    const char* name;
    std::function<void(ClientSession&)> send;
    uint32_t code;
    size_t size;
    std::map<size_t, uint8_t> bytes;  // offset -> value
};

TEST_F(SessionTest, EverySenderWritesItsCodeRecordSizeAndFields) {
    // Numbers are expected low byte first, so 1000 is E8 03 and 300 is 2C 01. Text takes two bytes
    // a character: "user" from offset 8 has its 'r' at 14 and its end at 16. The text fields of
    // the 316-byte record start 102 bytes apart, at 8, 110 and 212, which leaves two zero bytes at
    // 314. SendPingAck's argument does not appear in a payload at all.
    const SenderCase cases[] = {
        {"SendTRConnect", [](ClientSession& s) { s.SendTRConnect(); }, 2, 0, {}},
        {"SendTRDisConnect", [](ClientSession& s) { s.SendTRDisConnect(); }, 3, 0, {}},
        {"SendPingAck", [](ClientSession& s) { s.SendPingAck(4); }, 4, 0, {}},
        {"SendTRChannelEnter", [](ClientSession& s) { s.SendTRChannelEnter(1, 2, "user", "pw", "idf"); }, 5, 316,
         {{0, 0xF5}, {1, 0x03}, {4, 1}, {6, 2}, {8, 'u'}, {9, 0}, {14, 'r'}, {16, 0}, {110, 'p'}, {112, 'w'},
          {114, 0}, {212, 'i'}, {216, 'f'}, {314, 0}, {315, 0}}},
        {"SendTRServerList", [](ClientSession& s) { s.SendTRServerList(77); }, 7, 8, {{0, 0}, {1, 0}, {4, 77}}},
        {"SendTRForceLogout", [](ClientSession& s) { s.SendTRForceLogout("ab", 9); }, 10, 110,
         {{0, 0xF5}, {1, 0x03}, {4, 9}, {8, 'a'}, {10, 'b'}, {12, 0}}},
        {"SendTRUserInfo", [](ClientSession& s) { s.SendTRUserInfo(3, 4); }, 8, 8, {{0, 3}, {4, 4}}},
        {"SendConnect", [](ClientSession& s) { s.SendConnect(); }, 2, 0, {}},
        {"SendDisConnect", [](ClientSession& s) { s.SendDisConnect(); }, 3, 0, {}},
        {"SendChannelEnter", [](ClientSession& s) { s.SendChannelEnter(1, "id", "key", "idf", 7, 42); }, 5, 318,
         {{0, 0xA2}, {1, 0x13}, {4, 1}, {6, 42}, {10, 7}, {12, 'i'}, {14, 'd'}, {114, 'k'}, {118, 'y'}, {216, 'i'}}},
        {"SendChannelLeave", [](ClientSession& s) { s.SendChannelLeave(42); }, 6, 165,
         {{0, 0xA2}, {1, 0x13}, {4, 42}, {8, 0}, {164, 0}}},
        {"SendUserInfo", [](ClientSession& s) { s.SendUserInfo("id", 5); }, 16, 106, {{0, 'i'}, {2, 'd'}, {102, 5}}},
        // Arguments (service, play mode, machine); record (play mode, service, machine).
        {"SendServiceEnter", [](ClientSession& s) { s.SendServiceEnter(12, 1, 0x1234); }, 7, 6,
         {{0, 1}, {2, 12}, {4, 0x34}, {5, 0x12}}},
        {"SendServiceLeave", [](ClientSession& s) { s.SendServiceLeave(); }, 8, 1, {{0, 0}}},
        {"SendGamestart", [](ClientSession& s) { s.SendGamestart(30, 2, 5, 1, 1); }, 10, 12,
         {{0, 30}, {4, 2}, {6, 5}, {8, 1}, {10, 1}}},
        {"SendPchg", [](ClientSession& s) { s.SendPchg(1000); }, 9, 4, {{0, 0xE8}, {1, 0x03}}},
        {"SendTimeSpend", [](ClientSession& s) { s.SendTimeSpend(-1); }, 13, 4,
         {{0, 0xFF}, {1, 0xFF}, {2, 0xFF}, {3, 0xFF}}},
        {"SendGameEnd", [](ClientSession& s) { s.SendGameEnd(1, 2, 300); }, 11, 8,
         {{0, 1}, {2, 2}, {4, 0x2C}, {5, 0x01}}},
        {"SendSkillEnd", [](ClientSession& s) { s.SendSkillEnd(1, 2, 50); }, 12, 8, {{0, 1}, {2, 2}, {4, 50}}},
        {"SendBonus", [](ClientSession& s) { s.SendBonus(3, 4); }, 18, 8, {{0, 3}, {4, 4}}},
        {"SendLobbyInfo", [](ClientSession& s) { s.SendLobbyInfo(5, 6); }, 15, 4, {{0, 5}, {2, 6}}},
    };
    // All senders share one link, so the sequence number must start at 1 and rise by one with each
    // frame. A sender that wrote no frame or two would upset the cases after it.
    open_link();
    uint32_t seq = 0;
    for (const auto& c : cases) {
        c.send(session);
        Opened f = open_frame(peer.receive_frame());
        ++seq;
        SCOPED_TRACE(c.name);
        EXPECT_EQ(f.length, 12 + c.size);
        EXPECT_EQ(f.seq, seq);
        EXPECT_EQ(f.code, c.code);
        // Has to stop the test on a mismatch, because the loop below indexes the payload by
        // offset.
        ASSERT_EQ(f.payload.size(), c.size);
        for (auto [offset, value] : c.bytes) EXPECT_EQ(f.payload[offset], value) << "offset " << offset;
    }
    EXPECT_TRUE(session.m_bSocketReady);
}

// Covers the senders that carry a password or key, both on an open link and after it has ended,
// since the path without a link could log as well.
TEST_F(SessionTest, SecretsNeverReachTheLog) {
    engine::LogCapture log;
    open_link();
    session.SendTRChannelEnter(1, 1, "player", "pw-never-logged", "idf");
    session.SendChannelEnter(1, "player", "key-never-logged", "idf", 7, 42);
    session.EndSocket();
    session.SendTRChannelEnter(1, 1, "player", "pw-never-logged", "idf");  // no link
    // Shows that the capture really took in the senders' lines. Without it, the count of zero
    // below would also hold for an empty log.
    EXPECT_TRUE(log.contains("SendChannelEnter"));
    EXPECT_EQ(log.count("never-logged"), 0u);
}

TEST_F(SessionTest, TraceNamesFramesButNotTheirPayload) {
    // Capturing starts before the link opens so that the very first frame is recorded.
    engine::Trace::capture();
    open_link();
    session.SendTRChannelEnter(1, 1, "player", "pw-never-traced", "idf");
    ASSERT_TRUE(peer.send(server_frame(9, Bytes(8, 1), 1)));
    int code = 0;
    Bytes buf;
    ASSERT_TRUE(read_one(code, buf));
    auto sent = engine::Trace::records("frame_sent");
    auto received = engine::Trace::records("frame_received");
    // The trace is closed before the checks, so a failing ASSERT among them cannot leave it
    // capturing for later tests.
    engine::Trace::close();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["code"], 5);
    EXPECT_EQ(sent[0]["seq"], 1);
    // The size in the trace is the payload's, without the 12 header bytes: 316 here, and 8 for the
    // frame received.
    EXPECT_EQ(sent[0]["size"], 316);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0]["code"], 9);
    EXPECT_EQ(received[0]["size"], 8);
    EXPECT_EQ(sent[0].dump().find("never-traced"), std::string::npos);
}

// Stream data has no message borders, so one read may bring in more than one frame. Each call must
// hand out a single message and keep the rest for the next.
TEST_F(SessionTest, TwoFramesInOneWriteAreReadByTwoCalls) {
    open_link();
    Bytes both = server_frame(13, Bytes(90, 7), 1);
    Bytes second = server_frame(20, {1, 2, 3, 4}, 2);
    both.insert(both.end(), second.begin(), second.end());
    ASSERT_TRUE(peer.send(both));

    int code = 0;
    Bytes buf;
    ASSERT_TRUE(read_one(code, buf));
    EXPECT_EQ(code, 13);
    // The buffer comes back at its full 8192 bytes whatever the payload's size. The 90 bytes of
    // the message are followed by zeros.
    ASSERT_EQ(buf.size(), 8192u);
    EXPECT_EQ(buf[0], 7);
    EXPECT_EQ(buf[89], 7);
    EXPECT_EQ(buf[90], 0);

    ASSERT_TRUE(session.readSocket(code, buf));  // already here: the very next call
    EXPECT_EQ(code, 20);
    EXPECT_EQ(buf[3], 4);
    // The first message had a 7 at this offset, so a zero shows that the buffer was cleared
    // between messages.
    EXPECT_EQ(buf[4], 0);
    EXPECT_FALSE(session.readSocket(code, buf));
    EXPECT_TRUE(session.m_bSocketReady);
}

TEST_F(SessionTest, FrameInPiecesIsGatheredWithoutWaiting) {
    open_link();
    Bytes payload(300);
    // The values count up and wrap after 255, so a piece lost, doubled or put in the wrong place
    // would change the result.
    for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<uint8_t>(i);
    Bytes frame = server_frame(12, payload, 1);
    // Pieces that split the length word and the header too.
    const size_t cuts[] = {1, 3, 4, 7, 12, 13, 100, 200, 311};
    size_t sent = 0;
    int code = 0;
    Bytes buf;
    // The frame is 12 + 300 = 312 bytes and the last cut is at 311, so even a single missing byte
    // must hold the message back. After each piece the session's count must equal all the bytes
    // sent so far, length word included.
    for (size_t cut : cuts) {
        ASSERT_TRUE(peer.send(Bytes(frame.begin() + static_cast<long>(sent), frame.begin() + static_cast<long>(cut))));
        sent = cut;
        bool whole = false;
        read_until_partial(static_cast<int>(sent), &whole);
        ASSERT_FALSE(whole) << "a message before its last byte, at " << sent;
        EXPECT_EQ(session.m_iReadBuff_cnt, static_cast<int>(sent));
        // With nothing more on the way, a call returns at once.
        auto t0 = std::chrono::steady_clock::now();
        EXPECT_FALSE(session.readSocket(code, buf));
        EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(peer.send(Bytes(frame.begin() + static_cast<long>(sent), frame.end())));
    ASSERT_TRUE(read_one(code, buf));
    EXPECT_EQ(code, 12);
    EXPECT_TRUE(std::equal(payload.begin(), payload.end(), buf.begin()));
    // The count goes back to zero once a message is handed out, ready for the next frame.
    EXPECT_EQ(session.m_iReadBuff_cnt, 0);
}

TEST_F(SessionTest, PeerCloseEndsTheLink) {
    engine::LogCapture log;
    open_link();
    peer.close_link();
    int code = 0;
    Bytes buf;
    // Polling is needed because the close takes a moment to arrive. The next check tells a closed
    // link from a mere time-out.
    EXPECT_FALSE(read_one(code, buf));
    EXPECT_FALSE(session.m_bSocketReady);
    EXPECT_EQ(session.mySocket, nullptr);
    EXPECT_TRUE(log.contains("Socket Poll disconnect:"));
    // Reading after the close must stay a harmless false, since a caller may go on polling.
    EXPECT_FALSE(session.readSocket(code, buf));
}

TEST_F(SessionTest, LengthAboveTheBufferClosesTheLink) {
    engine::LogCapture log;
    open_link();
    // The length word claims 9000, more than the 8192-byte message buffer, and the rest is filler
    // that was never encrypted. The session has to give up on the length, as waiting for such a
    // frame could never end in a message.
    Bytes bad(9000 + 4, 0xAB);
    put_u32(bad.data(), 9000);
    ASSERT_TRUE(peer.send(bad));
    int code = 0;
    Bytes buf;
    EXPECT_FALSE(read_one(code, buf));
    EXPECT_FALSE(session.m_bSocketReady);
    // Nothing of the bad frame may stay counted, or a later link would start with its leftovers.
    EXPECT_EQ(session.m_iReadBuff_cnt, 0);
    EXPECT_TRUE(log.contains("Socket Exception Readsocket:"));
}

TEST_F(SessionTest, ReconnectStartsBothCountersAgain) {
    open_link();
    session.SendConnect();
    session.SendConnect();
    ASSERT_EQ(open_frame(peer.receive_frame()).seq, 1u);
    ASSERT_EQ(open_frame(peer.receive_frame()).seq, 2u);
    // The first frame of a link may carry any number, here 50. It sets a high mark that the second
    // link must not inherit.
    ASSERT_TRUE(peer.send(server_frame(2, {}, 50)));
    int code = 0;
    Bytes buf;
    ASSERT_TRUE(read_one(code, buf));

    session.EndSocket();
    // The same peer accepts the second link, so only the session's own state can carry over.
    open_link();
    session.SendConnect();
    EXPECT_EQ(open_frame(peer.receive_frame()).seq, 1u);
    ASSERT_TRUE(peer.send(server_frame(2, {}, 1)));  // below the old link's 50
    EXPECT_TRUE(read_one(code, buf));
}

// Of the four kinds only 3 opens a link. The others report success and leave the session not
// ready, so a true result alone does not mean that there is a connection.
TEST_F(SessionTest, BeginSocketKinds) {
    engine::LogCapture log;
    EXPECT_TRUE(session.BeginSocket(1, "127.0.0.1", peer.port()));
    EXPECT_FALSE(session.m_bSocketReady);
    EXPECT_TRUE(log.contains("Websocket define off"));
    // Drops the line logged by kind 1, so that the empty-log check below speaks for kinds 0 and 2
    // alone.
    log.clear();
    EXPECT_TRUE(session.BeginSocket(0, "127.0.0.1", peer.port()));
    EXPECT_TRUE(session.BeginSocket(2, "127.0.0.1", peer.port()));
    EXPECT_FALSE(session.m_bSocketReady);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(peer.accept_link(50));  // nothing was opened

    // A host name is refused where a numeric address is accepted, yet the host is still stored in
    // m_strHost despite the failure.
    EXPECT_FALSE(session.BeginSocket(3, "localhost", peer.port()));
    EXPECT_FALSE(session.m_bSocketReady);
    EXPECT_TRUE(log.contains("Socket error:"));
    EXPECT_EQ(session.m_strHost, "localhost");

    int code = 0;
    Bytes buf;
    EXPECT_FALSE(session.readSocket(code, buf));
    session.SendConnect();  // no link: nothing happens
    EXPECT_FALSE(session.m_bSocketReady);
}

TEST_F(SessionTest, RefusedAndSilentConnectsFailWithinTheirBound) {
    engine::LogCapture log;
    int closed_port = 0;
    {
        // This peer lives only for the block. Its port was in use a moment ago and has no listener
        // once it is destroyed, so the connect is refused.
        testpeer::Peer gone;
        closed_port = gone.port();
    }
    EXPECT_FALSE(session.BeginSocket(3, "127.0.0.1", closed_port));
    EXPECT_TRUE(log.contains("Socket error:"));
    EXPECT_EQ(session.mySocket, nullptr);

    // A server that never completes the handshake (its accept queue is
    // full): the connect gives up within the client's time-out.
    testpeer::Peer full(0);
    std::vector<int> fillers;
    // Nothing ever accepts these connections, so they use up the queue and the session's own
    // attempt gets no answer.
    for (int i = 0; i < 4; ++i) fillers.push_back(testpeer::connect_nonblocking(full.port()));
    // Cut from the fixture's 1000 to keep the test short. The bound of 1500 ms below leaves room
    // for a slow machine and still catches a connect that waits for the system's own, far longer
    // limit.
    engine::Settings::instance().set_int("net.connect_timeout_ms", 200);
    auto t0 = std::chrono::steady_clock::now();
    bool opened = session.BeginSocket(3, "127.0.0.1", full.port());
    auto took = std::chrono::steady_clock::now() - t0;
    // The fillers are closed before the checks so that they are released whatever the outcome.
    for (int fd : fillers) testpeer::close_fd(fd);
    EXPECT_FALSE(opened);
    EXPECT_LT(took, std::chrono::milliseconds(1500));
    EXPECT_FALSE(session.m_bSocketReady);
}

// Compares addresses, so an instance() that returned a new object for each call would fail. The
// tests above use sessions of their own and leave this shared one untouched.
TEST(SessionInstance, OneSessionForTheRun) {
    EXPECT_EQ(&ClientSession::instance(), &ClientSession::instance());
}

}  // namespace
