// The loopback servers driven by a minimal client made of the project's frame
// and record codecs on the engine's TCP client.
#include <gtest/gtest.h>
#include <poll.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/log.h"
#include "engine/net/tcp_client.h"
#include "session/client_session.h"
#include "session/marshal.h"
#include "session/packet.h"
#include "session/protocol.h"
#include "tools/loopback/loopback.h"

using loopback::Action;
using loopback::GameServer;
using loopback::LoopbackServers;
using loopback::TrServer;

namespace {

// A code of -1 means that no message was decoded. The payload keeps its full buffer size whatever
// the frame carried, so its size says nothing about the length of the record.
struct Message {
    int code = -1;
    std::vector<uint8_t> payload;  // the 8192-byte zero-filled buffer
    template <class T> T as() const { return marshal::ByteToStruct<T>(payload); }
};

// A client as the session speaks: frames built and opened by PacketCodec.
class TestClient {
public:
    bool connect(uint16_t port) {
        // The packet counters are static in PacketCodec and not part of the client, so connecting
        // one client restarts the numbering for every client in the process.
        PacketCodec::reset_counters();
        // Drops a partial frame left from an earlier link, which would otherwise be read as the
        // start of the new stream.
        in_.clear();
        return bool(tcp_.connect("127.0.0.1", port, 1000));
    }
    void close() { tcp_.close(); }
    bool is_open() const { return tcp_.is_open(); }

    // Returns the exact bytes sent, so that a test can compare them with what the server recorded.
    // A frame that cannot be built fails the test and yields an empty vector.
    std::vector<uint8_t> send(int32_t code, const std::vector<uint8_t>& payload = {}) {
        auto frame = PacketCodec::build_frame(uint32_t(code), payload, int(payload.size()));
        EXPECT_TRUE(frame.has_value());
        if (!frame) return {};
        EXPECT_TRUE(bool(tcp_.write_all(frame->data(), frame->size())));
        return *frame;
    }
    template <marshal::Record T> std::vector<uint8_t> send(int32_t code, const T& rec) {
        return send(code, marshal::StructToByte(rec));
    }
    // Skips the codec, so the bytes reach the server without a valid frame around them.
    void send_raw(const std::vector<uint8_t>& bytes) { tcp_.write_all(bytes.data(), bytes.size()); }

    // One whole frame when it is there; `closed` tells the server hung up.
    std::optional<Message> receive() {
        uint8_t buf[4096];
        // Reads until the socket has nothing more to give. A failed read counts as a hang-up too,
        // and bytes that came before the close stay in the buffer to be decoded.
        for (;;) {
            auto r = tcp_.read(buf, sizeof buf);
            if (!r || r.count == 0) {
                if (!r || r.closed) closed_ = true;
                break;
            }
            in_.insert(in_.end(), buf, buf + r.count);
        }
        if (in_.size() < 4) return std::nullopt;
        // The first four bytes are the frame's length in little-endian order, and the count
        // includes those four bytes. For example, 28 23 00 00 is 0x2328, or 9000.
        uint32_t length = uint32_t(in_[0]) | uint32_t(in_[1]) << 8 | uint32_t(in_[2]) << 16 | uint32_t(in_[3]) << 24;
        // An incomplete frame stays in the buffer and is finished by a later call.
        if (in_.size() < length) return std::nullopt;
        Message m;
        // The buffer must have its full size before ReadPacket writes into it; the zeros also fill
        // whatever the frame does not cover.
        m.payload.assign(PacketCodec::kMaxBufferLength, 0);
        bool ok = PacketCodec::ReadPacket(in_, int(length), m.code, m.payload);
        // Removes just this frame. One read may have brought several, and the rest must remain for
        // the next calls.
        in_.erase(in_.begin(), in_.begin() + length);
        EXPECT_TRUE(ok);
        return m;
    }
    bool closed() const { return closed_; }

private:
    engine::TcpClient tcp_;
    std::vector<uint8_t> in_;
    // Stays true once set, since connect does not clear it. The malformed-frame test expects a
    // hang-up in each case and so makes a new client each time.
    bool closed_ = false;
};

// Steps the servers until the client has a message, for at most `rounds`
// rounds of one millisecond.
std::optional<Message> pump(LoopbackServers& s, TestClient& c, int rounds = 300) {
    for (int i = 0; i < rounds; ++i) {
        // Servers and client share one thread, so nothing is answered unless the servers are
        // stepped here.
        s.step();
        // Asking for a message before looking at closed() lets an answer sent just before the
        // hang-up still reach the test.
        if (auto m = c.receive()) return m;
        if (c.closed()) return std::nullopt;
        ::poll(nullptr, 0, 1);
    }
    return std::nullopt;
}

// Builds a login that passes the version check. The fields not set here stay zero or empty through
// the value initialization.
ST_C_PT_TR_CHANNEL_ENTER login_record(const std::string& id, const std::string& pwd = "") {
    ST_C_PT_TR_CHANNEL_ENTER r{};
    r.iProtocalVersion = D_TRSERVER_VER;
    r.usIdType = 1;
    r.usLoginType = 1;
    r.wszUserID = id;
    r.wszUserPWD = pwd;
    r.wszIdentifier = "idf";
    return r;
}

// GoogleTest builds a new fixture for each test, so accounts, scripts and recorded traffic do not
// carry over from one test to another.
class LoopbackTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs against servers
    // that did not start.
    void SetUp() override { ASSERT_TRUE(servers.start()); }
    void TearDown() override {
        client.close();
        servers.stop();
    }

    // A full TR login on a fresh link; returns the success record.
    ST_S_PT_TR_CHANNEL_ENTER_SUCC tr_login(const std::string& id) {
        // The connection completes before any server step, because the kernel finishes the
        // handshake for a listening socket. EXPECT is used throughout since ASSERT needs a
        // function that returns void. The link stays open on return, and the caller either goes on
        // using it or closes it.
        EXPECT_TRUE(client.connect(servers.tr().port()));
        client.send(C_PT_TR_CONNECT);
        auto m = pump(servers, client);
        EXPECT_TRUE(m && m->code == S_PT_TR_CONNECT);
        client.send(C_PT_TR_CHANNEL_ENTER, login_record(id));
        m = pump(servers, client);
        EXPECT_TRUE(m && m->code == S_PT_TR_CHANNEL_ENTER_SUCC);
        return m ? m->as<ST_S_PT_TR_CHANNEL_ENTER_SUCC>() : ST_S_PT_TR_CHANNEL_ENTER_SUCC{};
    }

    // Login at the TR server, then channel enter and service enter at the game server.
    void enter_game(const std::string& id) {
        // The game server accepts only the user number and key that this login issues, so the
        // login must come first. An ASSERT below ends this helper alone; the calling test carries
        // on.
        auto succ = tr_login(id);
        client.close();
        ASSERT_TRUE(client.connect(servers.game().port()));
        ST_C_PT_CHANNEL_ENTER ce{};
        ce.iProtocalVersion = D_GAME_CLIENT_VERSION;
        ce.usIdType = 1;
        ce.iUserPid = succ.iUserPid;
        ce.usServerType = 7;
        ce.wszUserID = id;
        ce.wszUserKey = succ.wszUserKEY;
        ce.wszIdentifier = "idf";
        client.send(C_PT_CHANNEL_ENTER, ce);
        auto m = pump(servers, client);
        ASSERT_TRUE(m && m->code == S_PT_CHANNEL_ENTER);
        ST_C_PT_SERVICE_ENTER se{};
        se.usPlayMode = 1;
        se.usServiceCode = 5;
        // 55555 is above 32767, so it fits in 16 bits only as an unsigned value.
        se.usPCNumber = uint16_t(55555);
        client.send(C_PT_SERVICE_ENTER, se);
        m = pump(servers, client);
        ASSERT_TRUE(m && m->code == S_PT_SERVICE_ENTER);
    }

    // Plays one spin whose total cost is bet x level + extra. If no answer comes, the test fails
    // and the returned message has code -1, so callers that check the code stop there.
    Message spin(int32_t bet, uint16_t level, uint16_t extra = 0) {
        ST_C_PT_GAME_START g{};
        g.nBet = bet;
        g.nLv = level;
        g.nSelect = extra;
        g.nDenom = 1;
        client.send(C_PT_GAME_START, g);
        auto m = pump(servers, client);
        EXPECT_TRUE(m.has_value());
        return m ? *m : Message{};
    }

    // Declared first, so the capture exists before the servers and the client and is destroyed
    // after both.
    engine::LogCapture log{true};
    LoopbackServers servers;
    TestClient client;
};

TEST_F(LoopbackTest, LoginExchangeIsRecordedByteForByte) {
    ASSERT_TRUE(client.connect(servers.tr().port()));
    auto connect_frame = client.send(C_PT_TR_CONNECT);
    auto m = pump(servers, client);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->code, S_PT_TR_CONNECT);
    auto c = m->as<ST_S_PT_TR_CONNECT>();
    EXPECT_EQ(c.iServerVer, 1013);
    EXPECT_EQ(c.iClientVer, 1007);

    auto login_frame = client.send(C_PT_TR_CHANNEL_ENTER, login_record("123456"));
    m = pump(servers, client);
    ASSERT_TRUE(m);
    ASSERT_EQ(m->code, S_PT_TR_CHANNEL_ENTER_SUCC);
    auto succ = m->as<ST_S_PT_TR_CHANNEL_ENTER_SUCC>();
    EXPECT_EQ(succ.wszUserID, "123456");
    EXPECT_FALSE(succ.wszUserKEY.empty());
    const auto* account = servers.accounts().find("123456");
    ASSERT_NE(account, nullptr);
    // The key sent to the client must be the one kept in the account, since the game server later
    // checks the client's key.
    EXPECT_EQ(succ.wszUserKEY, account->session_key);
    EXPECT_EQ(succ.iUserPid, account->user_pid);

    const auto& t = servers.tr().traffic();
    EXPECT_EQ(t.received_codes(), (std::vector<uint32_t>{C_PT_TR_CONNECT, C_PT_TR_CHANNEL_ENTER}));
    EXPECT_EQ(t.sent_codes(), (std::vector<uint32_t>{S_PT_TR_CONNECT, S_PT_TR_CHANNEL_ENTER_SUCC}));
    auto rx = t.received();
    // Compares whole frames, header included, so any difference between what was sent and what was
    // recorded shows up.
    EXPECT_EQ(rx[0].raw, connect_frame);
    EXPECT_EQ(rx[0].payload.size(), 0u);
    EXPECT_EQ(rx[0].seq, 1u);
    EXPECT_EQ(rx[1].raw, login_frame);
    EXPECT_EQ(rx[1].seq, 2u);
    EXPECT_EQ(rx[1].payload, marshal::StructToByte(login_record("123456")));
    // Pins the size of the login record on the wire. A field added, removed or resized changes
    // this number even if both ends still agree with each other.
    EXPECT_EQ(rx[1].payload.size(), 316u);
    EXPECT_EQ(rx[1].field("wszUserID"), "123456");
    EXPECT_EQ(rx[1].field("wszUserPWD"), "");
    EXPECT_EQ(rx[1].field("wszIdentifier"), "idf");
    EXPECT_EQ(rx[1].number("iProtocalVersion"), 1013);
    // The server numbers its own frames from 1 on each link.
    EXPECT_EQ(t.sent()[0].seq, 1u);
    EXPECT_EQ(t.sent()[1].seq, 2u);
    // The printed form never shows the password or the key.
    EXPECT_EQ(loopback::Traffic::describe("tr", t.sent()[1]).find(succ.wszUserKEY), std::string::npos);
}

TEST_F(LoopbackTest, ScriptedLoginAnswers) {
    struct Case {
        const char* name;
        Action action;
        std::vector<int> expected_codes;  // what the client receives, in order
    };
    std::vector<Case> cases = {
        {"refuse 1000", TrServer::refuse(1000, 77), {S_PT_TR_CHANNEL_ENTER_FAIL}},
        {"refuse other", TrServer::refuse(2), {S_PT_TR_CHANNEL_ENTER_FAIL}},
        {"error", TrServer::error(1, 3), {S_PT_TR_ERROR}},
        {"ping then answer", TrServer::ping().then(Action::standard()), {S_PT_TR_PING_REQUEST, S_PT_TR_CHANNEL_ENTER_SUCC}},
        {"late answer", Action::wait(5).then(Action::standard()), {S_PT_TR_CHANNEL_ENTER_SUCC}},
        {"stall", Action::stall(), {}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Scripts the answer to a single login; each case sets its own before it connects.
        servers.tr().script().once(C_PT_TR_CHANNEL_ENTER, c.action);
        ASSERT_TRUE(client.connect(servers.tr().port()));
        client.send(C_PT_TR_CHANNEL_ENTER, login_record("654321"));
        std::vector<int> got;
        // The stall case can only end by running out of rounds, so it waits 30 of them instead of
        // 300. The other cases stop as soon as the expected number of frames has arrived.
        while (auto m = pump(servers, client, c.expected_codes.empty() ? 30 : 300)) {
            got.push_back(m->code);
            if (got.size() == c.expected_codes.size()) break;
        }
        EXPECT_EQ(got, c.expected_codes);
        // The server's frames never move the client's counters.
        EXPECT_EQ(PacketCodec::mCurrentPacketNumber, 1u);
        client.close();
    }
    // The traffic record spans all the cases, so the two refusals appear here in the order of the
    // table.
    auto fail = servers.tr().traffic().sent(S_PT_TR_CHANNEL_ENTER_FAIL);
    ASSERT_EQ(fail.size(), 2u);
    EXPECT_EQ(fail[0].number("usErrorcode"), 1000);
    EXPECT_EQ(fail[0].number("iUserPid"), 77);
    EXPECT_EQ(fail[1].number("usErrorcode"), 2);
}

TEST_F(LoopbackTest, LoginChecksIdPasswordAndVersion) {
    // With this switched off an unknown ID is refused, which the first case needs.
    servers.accounts().accept_any = false;
    servers.accounts().add("111111").password = "secret";
    struct Case {
        const char* name;
        ST_C_PT_TR_CHANNEL_ENTER login;
        int expected_code;
        int expected_error;  // usErrorcode of a refusal, usError_number of an error record
    };
    auto old_version = login_record("111111", "secret");
    old_version.iProtocalVersion = 1012;
    // Only one thing is wrong in each refused case, so the answer can be traced to that check. An
    // unknown ID and a wrong password give the same error 2, while an old version gets an error
    // record instead of a refusal.
    for (const Case& c : {Case{"unknown ID", login_record("222222"), S_PT_TR_CHANNEL_ENTER_FAIL, 2},
                          Case{"wrong password", login_record("111111", "guess"), S_PT_TR_CHANNEL_ENTER_FAIL, 2},
                          Case{"old version", old_version, S_PT_TR_ERROR, EC_TR_VERSION_ERROR},
                          Case{"right", login_record("111111", "secret"), S_PT_TR_CHANNEL_ENTER_SUCC, 0}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(client.connect(servers.tr().port()));
        client.send(C_PT_TR_CHANNEL_ENTER, c.login);
        auto m = pump(servers, client);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->code, c.expected_code);
        if (m->code == S_PT_TR_CHANNEL_ENTER_FAIL) {
            EXPECT_EQ(m->as<ST_S_PT_TR_CHANNEL_ENTER_FAIL>().usErrorcode, c.expected_error);
        }
        if (m->code == S_PT_TR_ERROR) {
            // In this form of the error record usError_code is 1 and the reason stands in
            // usError_number.
            EXPECT_EQ(m->as<ST_S_PT_ERROR>().usError_code, 1);
            EXPECT_EQ(m->as<ST_S_PT_ERROR>().usError_number, c.expected_error);
        }
        client.close();
    }
}

TEST_F(LoopbackTest, ConnectAnswerVersionsAndClose) {
    servers.tr().config().server_ver = 1014;
    // The normal answer goes out first and the server then hangs up, so the client gets one
    // message and after it the close.
    servers.tr().script().once(C_PT_TR_CONNECT, Action::standard().then(Action::close()));
    ASSERT_TRUE(client.connect(servers.tr().port()));
    client.send(C_PT_TR_CONNECT);
    auto m = pump(servers, client);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->as<ST_S_PT_TR_CONNECT>().iServerVer, 1014);
    // An empty result alone could also mean that the rounds ran out; the next check shows that it
    // was the hang-up.
    EXPECT_FALSE(pump(servers, client, 100));
    EXPECT_TRUE(client.closed());
    EXPECT_EQ(servers.tr().open_links(), 0u);
}

TEST_F(LoopbackTest, AlreadyLoggedInUntilForcedLogout) {
    auto& a = servers.accounts().add("777777");
    a.logged_in_elsewhere = true;
    ASSERT_TRUE(client.connect(servers.tr().port()));
    client.send(C_PT_TR_CHANNEL_ENTER, login_record("777777"));
    auto m = pump(servers, client);
    ASSERT_TRUE(m && m->code == S_PT_TR_CHANNEL_ENTER_FAIL);
    auto fail = m->as<ST_S_PT_TR_CHANNEL_ENTER_FAIL>();
    EXPECT_EQ(fail.usErrorcode, 1000);
    // The refusal carries the user number of the account, which the client needs for the forced
    // logout that follows.
    EXPECT_EQ(fail.iUserPid, a.user_pid);

    ST_C_PT_TR_USER_FORCEFUL_LOGOUT out{};
    out.iProtocalVersion = D_TRSERVER_VER;
    out.iUserPid = fail.iUserPid;
    out.wszUserID = "777777";
    client.send(C_PT_TR_USER_FORCEFUL_LOGOUT, out);
    client.close();
    // The logout has no answer to wait for and the client has already closed its end, so the loop
    // watches the server's record until the request turns up, for at most 50 rounds.
    for (int i = 0; i < 50 && servers.tr().traffic().count_received(C_PT_TR_USER_FORCEFUL_LOGOUT) == 0; ++i) {
        servers.step();
        ::poll(nullptr, 0, 1);
    }
    const auto* rx = servers.tr().traffic().last_received(C_PT_TR_USER_FORCEFUL_LOGOUT);
    ASSERT_NE(rx, nullptr);
    EXPECT_EQ(rx->payload.size(), 110u);
    EXPECT_EQ(rx->field("wszUserID"), "777777");
    EXPECT_FALSE(servers.accounts().find("777777")->logged_in_elsewhere);
    // With the flag cleared, the same ID that was refused above can log in.
    EXPECT_EQ(tr_login("777777").wszUserID, "777777");
}

TEST_F(LoopbackTest, ServerListCarriesConfiguredEntries) {
    auto& list = servers.tr().config().servers;
    // Removes the default entries, so that the counts below depend on these three alone.
    list.clear();
    list.push_back({0, true, "ONE", "127.0.0.1", 15001, 1000, 10, 1});
    list.push_back({1, false, "TWO", "127.0.0.1", 15002, 1000, 10, 1});
    list.push_back({2, true, "FULL", "10.0.0.3", 15003, 100, 100, 1});
    auto succ = tr_login("123456");

    ST_C_PT_TR_SERVER_LIST req{};
    // The list is given only for the user number of this link's login. The refusal leaves the link
    // open, and the corrected request goes out on it.
    req.iUserPid = succ.iUserPid + 1;  // not this login's user number
    client.send(C_PT_TR_SERVER_LIST, req);
    auto m = pump(servers, client);
    ASSERT_TRUE(m && m->code == S_PT_TR_ERROR);
    EXPECT_EQ(m->as<ST_S_PT_ERROR>().usError_number, EC_TR_SERVER_LIST);

    req.iUserPid = succ.iUserPid;
    client.send(C_PT_TR_SERVER_LIST, req);
    m = pump(servers, client);
    ASSERT_TRUE(m && m->code == S_PT_TR_SERVER_LIST);
    auto l = m->as<ST_S_PT_TR_SERVER_LIST>();
    EXPECT_EQ(l.usTotalLstCnt, 3);
    // ONE and FULL are live and TWO is not. A server with no room left still counts as live.
    EXPECT_EQ(l.usALiveCnt, 2);
    EXPECT_EQ(l.stServerInfo1.wszName, "ONE");
    EXPECT_EQ(l.stServerInfo1.usPort, 15001);
    EXPECT_EQ(l.stServerInfo2.usIsLive, 0);
    EXPECT_EQ(l.stServerInfo3.wszIP, "10.0.0.3");
    EXPECT_EQ(l.stServerInfo3.usUseCn, 100);
    // The record has a fixed set of slots. The fourth has no entry behind it and must read as not
    // live.
    EXPECT_EQ(l.stServerInfo4.usIsLive, 0);
    // A dotted name reaches into a nested record of the recorded frame.
    EXPECT_EQ(servers.tr().traffic().last_sent(S_PT_TR_SERVER_LIST)->field("stServerInfo3.wszName"), "FULL");
}

TEST_F(LoopbackTest, ChannelEnterChecksTheIssuedKey) {
    auto succ = tr_login("123456");
    client.close();
    std::string old_key = succ.wszUserKEY;
    succ = tr_login("123456");  // a second login issues a new key
    client.close();
    // If both logins gave the same key, the old-key case below would prove nothing.
    ASSERT_NE(old_key, succ.wszUserKEY);

    struct Case {
        const char* name;
        std::string key;
        int32_t pid;
        int expected;
    };
    // Either the key or the user number is wrong in the refused cases, never both, so each check
    // is proved on its own. The valid case comes last, which also shows that earlier refusals do
    // not block the user.
    for (const Case& c : {Case{"old key", old_key, succ.iUserPid, S_PT_ERROR},
                          Case{"wrong user number", succ.wszUserKEY, succ.iUserPid + 1, S_PT_ERROR},
                          Case{"current key", succ.wszUserKEY, succ.iUserPid, S_PT_CHANNEL_ENTER}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(client.connect(servers.game().port()));
        client.send(C_PT_CONNECT);
        auto m = pump(servers, client);
        ASSERT_TRUE(m && m->code == S_PT_CONNECT);
        ST_C_PT_CHANNEL_ENTER ce{};
        ce.iProtocalVersion = D_GAME_CLIENT_VERSION;
        ce.iUserPid = c.pid;
        ce.usServerType = 7;
        ce.wszUserID = "123456";
        ce.wszUserKey = c.key;
        ce.wszIdentifier = "idf";
        client.send(C_PT_CHANNEL_ENTER, ce);
        m = pump(servers, client);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->code, c.expected);
        if (m->code == S_PT_ERROR) {
            auto e = m->as<ST_S_PT_ERROR>();
            EXPECT_EQ(e.usError_code, 1);  // the lobby's form of the error record
            EXPECT_EQ(e.usError_number, EC_USER_LOGIN_FAIL);
        } else {
            auto r = m->as<ST_S_PT_CHANNEL_ENTER>();
            EXPECT_EQ(r.wszUserID, "123456");
            EXPECT_EQ(r.wszUserKEY, succ.wszUserKEY);
            EXPECT_EQ(r.iUserPid, succ.iUserPid);
        }
        client.close();
    }
    // The latest channel enter is the accepted one, since the cases ran in order.
    const auto* rx = servers.game().traffic().last_received(C_PT_CHANNEL_ENTER);
    ASSERT_NE(rx, nullptr);
    EXPECT_EQ(rx->payload.size(), 318u);
    EXPECT_EQ(rx->number("usServerType"), 7);
}

TEST_F(LoopbackTest, SpinsKeepCreditAndWonMoneyConsistent) {
    // The account is set up before the login, so the game starts with exactly 100 credits.
    servers.accounts().add("123456", 100);
    enter_game("123456");
    // Fixes the win of the next spin, which would otherwise be drawn from the configured list.
    servers.game().queue_spin({.win = 20});

    auto m = spin(30, 2, 5);  // total bet 30 x 2 + 5 = 65
    ASSERT_EQ(m.code, S_PT_GAME_START);
    auto g = m.as<ST_S_PT_GAME_START>();
    // 100 - 65 = 35. The win is not added to the credit; it goes to the won money, which is a
    // separate balance.
    EXPECT_EQ(g.i64Credit, 35);
    EXPECT_EQ(g.iPlayWin, 20);
    EXPECT_EQ(g.i64WinCash, 40);  // win per level x level
    EXPECT_EQ(g.iCuTime, 5);
    ST_C_PT_TIME_COUNT tc{};
    // The value is a change, not a total: the spin left 5, and 5 + (-1) gives 4.
    tc.iSpendTime = -1;
    client.send(C_PT_TIME_COUNT, tc);
    auto t = pump(servers, client);
    ASSERT_TRUE(t && t->code == S_PT_TIME_COUNT_INFO);
    EXPECT_EQ(t->as<ST_S_PT_TIME_COUNT_INFO>().iPsTime, 4);

    // 35 credits do not cover another 65: the game scene's form of the error.
    m = spin(30, 2, 5);
    ASSERT_EQ(m.code, S_PT_ERROR);
    EXPECT_EQ(m.as<ST_S_PT_ERROR>().usError_code, EC_GAME_EMPTY_GAMEPOINT);

    ST_C_PT_PCHG buy{};
    // Moves all 40 of the won money into credit, so 35 + 40 = 75 and nothing is left. The result
    // also shows that the refused spin took no credit.
    buy.iChargeMoney = 40;
    client.send(C_PT_PCHG, buy);
    auto r = pump(servers, client);
    ASSERT_TRUE(r && r->code == S_PT_PCHG);
    auto p = r->as<ST_S_PT_PCHG>();
    EXPECT_EQ(p.i64Credit, 75);
    EXPECT_EQ(p.i64WinCash, 0);
    // The won money is now 0, so even 1 is too much.
    buy.iChargeMoney = 1;  // more than the won money
    client.send(C_PT_PCHG, buy);
    r = pump(servers, client);
    ASSERT_TRUE(r && r->code == S_PT_ERROR);
    EXPECT_EQ(r->as<ST_S_PT_ERROR>().usError_code, EC_PCHG);

    ST_C_PT_USER_INFO ui{};
    ui.wszUserID = "123456";
    client.send(C_PT_USER_INFO, ui);
    r = pump(servers, client);
    ASSERT_TRUE(r && r->code == S_PT_USER_INFO);
    auto u = r->as<ST_S_PT_TR_USER_INFO>();
    EXPECT_EQ(u.i64Credit, 75);
    EXPECT_EQ(u.i64WinCash, 0);

    // Seeded wins: every one from the list, and the same seed repeats them.
    servers.accounts().find("123456")->credit = 1'000'000;
    auto draw = [&] {
        std::vector<int32_t> wins;
        // Puts the random sequence back to its start, which is what makes the second draw equal to
        // the first.
        servers.game().reseed();
        for (int i = 0; i < 40; ++i) wins.push_back(spin(30, 1).as<ST_S_PT_GAME_START>().iPlayWin);
        return wins;
    };
    auto first = draw();
    EXPECT_EQ(draw(), first);
    const auto& list = servers.game().config().wins;
    int zeros = 0;
    for (int32_t w : first) {
        EXPECT_NE(std::find(list.begin(), list.end(), w), list.end());
        EXPECT_EQ(w % 5, 0);
        zeros += w == 0;
    }
    // The zero wins must come up as well, or losing spins would go untested.
    EXPECT_GT(zeros, 0);
    const auto* last = servers.game().traffic().last_sent(S_PT_GAME_START);
    const auto* acct = servers.accounts().find("123456");
    // After 80 spins the last answer must still agree with the account, so no difference has built
    // up between what is sent and what is kept.
    EXPECT_EQ(last->number("i64Credit"), acct->credit);
    EXPECT_EQ(last->number("i64WinCash"), acct->win_cash);
}

TEST_F(LoopbackTest, PushesAndCommunityEventPaysIntoWonMoney) {
    enter_game("123456");
    // The won money is compared with its value before the event, so the test does not depend on
    // the starting balance.
    int64_t before = servers.accounts().find("123456")->win_cash;
    // Chains two pushes that the client did not ask for; the notice must arrive before the event.
    servers.game().push_in(3, GameServer::notice(0, "HELLO").then(servers.game().community_event(25, 3000)));
    auto m = pump(servers, client);
    ASSERT_TRUE(m && m->code == S_PT_SYSTEM_NOTICE);
    EXPECT_EQ(m->as<ST_S_PT_SYSTEM_NOTICE>().wszNotice, "HELLO");
    m = pump(servers, client);
    ASSERT_TRUE(m && m->code == S_PT_COMMUNITY_EVENT);
    EXPECT_EQ(m->as<ST_S_PT_COMMUNITY_EVENT>().usEvent_Type, 25);
    // The event pays on the server's side: the account grows by 3000 without any request from the
    // client.
    EXPECT_EQ(servers.accounts().find("123456")->win_cash, before + 3000);
}

TEST_F(LoopbackTest, MalformedFramesCloseTheLink) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // This frame is well formed, but its 10-byte payload is not the 316 bytes of a login record.
    // It shows that the size is checked per record and not only per frame.
    auto bad_size = PacketCodec::build_frame(C_PT_TR_CHANNEL_ENTER, std::vector<uint8_t>(10, 0), 10);
    ASSERT_TRUE(bad_size);
    // 9000 is more than the 8192-byte buffer, and a length of 4 covers nothing but the length word
    // itself. Both can be judged from the first four bytes, without waiting for more data.
    for (const Case& c : {Case{"length word 9000", {0x28, 0x23, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}},
                          Case{"length word 4", {4, 0, 0, 0}},
                          Case{"short login record", *bad_size}}) {
        SCOPED_TRACE(c.name);
        TestClient raw;
        PacketCodec::reset_counters();
        ASSERT_TRUE(raw.connect(servers.tr().port()));
        raw.send_raw(c.bytes);
        EXPECT_FALSE(pump(servers, raw, 100));
        EXPECT_TRUE(raw.closed());
    }
    EXPECT_EQ(servers.tr().malformed_frames(), 3);
    EXPECT_EQ(servers.tr().open_links(), 0u);
    EXPECT_TRUE(log.contains("malformed"));
    // The server still serves a new link.
    EXPECT_EQ(tr_login("123456").wszUserID, "123456");
}

// Each step looks at the sockets with one poll: a client that connects after
// many steps without one is still accepted, and so is a second one while the
// first link is open; a link that has been quiet for many steps is still read;
// each request is answered in the step that reads it.
TEST_F(LoopbackTest, ClientsThatConnectLateOrSpeakLateAreServed) {
    struct Case {
        const char* name;
        // A reference to the common base type, so the same steps run against either server.
        loopback::Server& server;
        int32_t request;
        int answer;
    };
    const Case cases[] = {{"TR server", servers.tr(), C_PT_TR_CONNECT, S_PT_TR_CONNECT},
                          {"game server", servers.game(), C_PT_CONNECT, S_PT_CONNECT}};
    // Steps without a pause and without traffic from the client, so the servers find their sockets
    // quiet each time.
    auto idle = [&](int steps) {
        for (int i = 0; i < steps; ++i) servers.step();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        idle(200);
        ASSERT_TRUE(client.connect(c.server.port()));
        client.send(c.request);
        auto m = pump(servers, client);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->code, c.answer);
        idle(200);
        client.send(c.request);
        m = pump(servers, client);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->code, c.answer);
        idle(200);
        // The first link stays open, so the server has to watch its listening socket and an
        // existing link at once.
        TestClient second;
        ASSERT_TRUE(second.connect(c.server.port()));
        second.send(c.request);
        m = pump(servers, second);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->code, c.answer);
        EXPECT_EQ(c.server.accepted_links(), 2);
        EXPECT_EQ(c.server.open_links(), 2u);
        const auto received = c.server.traffic().received();
        const auto sent = c.server.traffic().sent();
        ASSERT_EQ(received.size(), 3u);
        ASSERT_EQ(sent.size(), 3u);
        // Matching step numbers prove that each answer left in the step that read its request, not
        // in a later one.
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(sent[i].step, received[i].step) << "request " << i;
        // The 200 idle steps lie between the two requests, so the step count must have moved by
        // more than that.
        EXPECT_GT(received[1].step, received[0].step + 200);
        // Links are numbered from 1 on each server, so the third request belongs to the second
        // link.
        EXPECT_EQ(received[2].connection, 2);
        second.close();
        client.close();
    }
}

}  // namespace

// The client's own session along the whole road against both servers: every
// request its senders build is one the servers take (sizes included).
TEST(LoopbackRoad, ClientSessionFromLoginToASpin) {
    engine::LogCapture log(true);
    LoopbackServers servers;
    ASSERT_TRUE(servers.start());
    // Set before the session starts, so the only spin of this test wins 15.
    servers.game().queue_spin({.win = 15});
    ClientSession session;
    // Steps the servers until the session has read one message and checks its code. The buffer is
    // new and zeroed on each call, and the code stays -1 if nothing arrives in 300 rounds.
    auto answer = [&](int expected) {
        std::vector<uint8_t> buf(8192, 0);
        int code = -1;
        for (int i = 0; i < 300; ++i) {
            servers.step();
            if (session.readSocket(code, buf)) break;
            ::poll(nullptr, 0, 1);
        }
        EXPECT_EQ(code, expected);
        return buf;
    };

    // Login scene.
    ASSERT_TRUE(session.BeginSocket(3, "127.0.0.1", servers.tr().port()));
    session.SendTRConnect();
    answer(S_PT_TR_CONNECT);
    session.SendTRChannelEnter(1, 1, "123456", "", "idf");
    answer(S_PT_TR_CHANNEL_ENTER_SUCC);
    // This request gets no answer, so nothing is read before the link closes. The server takes it
    // in during later steps, and the list of received codes at the end checks that it arrived.
    session.SendTRDisConnect();
    session.EndSocket();

    // Server selection: a second login, then the list.
    ASSERT_TRUE(session.BeginSocket(3, "127.0.0.1", servers.tr().port()));
    session.SendTRConnect();
    answer(S_PT_TR_CONNECT);
    session.SendTRChannelEnter(1, 1, "123456", "", "idf");
    // Kept from the second login, because that login replaces the key issued by the first.
    auto succ = ClientSession::ByteToStruct<ST_S_PT_TR_CHANNEL_ENTER_SUCC>(answer(S_PT_TR_CHANNEL_ENTER_SUCC));
    session.SendTRServerList(succ.iUserPid);
    auto list = ClientSession::ByteToStruct<ST_S_PT_TR_SERVER_LIST>(answer(S_PT_TR_SERVER_LIST));
    // The list must name the port the game server really listens on, since the next link is opened
    // from this entry.
    EXPECT_EQ(list.stServerInfo1.usPort, servers.game().port());
    session.EndSocket();

    // Lobby and game on one link.
    ASSERT_TRUE(session.BeginSocket(3, list.stServerInfo1.wszIP, list.stServerInfo1.usPort));
    session.SendConnect();
    answer(S_PT_CONNECT);
    session.SendChannelEnter(1, "123456", succ.wszUserKEY, "idf", 7, succ.iUserPid);
    answer(S_PT_CHANNEL_ENTER);
    session.SendUserInfo("123456", succ.iCardPid);
    auto info = ClientSession::ByteToStruct<ST_S_PT_TR_USER_INFO>(answer(S_PT_USER_INFO));
    // The account was not set up by the test, so this is the credit a new one starts with.
    EXPECT_EQ(info.i64Credit, 10000);
    session.SendServiceEnter(5, 1, uint16_t(55555));
    answer(S_PT_SERVICE_ENTER);
    session.SendGamestart(30, 1, 0, 1, 0);
    auto g = ClientSession::ByteToStruct<ST_S_PT_GAME_START>(answer(S_PT_GAME_START));
    EXPECT_EQ(g.i64Credit, 10000 - 30);
    // At level 1 the queued 15 is paid once, into the won money and not into the credit.
    EXPECT_EQ(g.i64WinCash, 15);
    session.SendServiceLeave();
    answer(S_PT_SERVICE_LEAVE);
    session.EndSocket();

    // A record of the wrong size would have been counted here, so zero means the servers accepted
    // every request the session built.
    EXPECT_EQ(servers.tr().malformed_frames() + servers.game().malformed_frames(), 0);
    // One record covers both TR links in order: login and disconnect on the first, login and
    // server list on the second.
    EXPECT_EQ(servers.tr().traffic().received_codes(),
              (std::vector<uint32_t>{C_PT_TR_CONNECT, C_PT_TR_CHANNEL_ENTER, C_PT_TR_DISCONNECT, C_PT_TR_CONNECT,
                                     C_PT_TR_CHANNEL_ENTER, C_PT_TR_SERVER_LIST}));
    EXPECT_EQ(servers.game().traffic().received_codes(),
              (std::vector<uint32_t>{C_PT_CONNECT, C_PT_CHANNEL_ENTER, C_PT_USER_INFO, C_PT_SERVICE_ENTER,
                                     C_PT_GAME_START, C_PT_SERVICE_LEAVE}));
    EXPECT_EQ(servers.game().traffic().last_received(C_PT_SERVICE_ENTER)->number("usPCNumber"), 55555);
    servers.stop();
}
