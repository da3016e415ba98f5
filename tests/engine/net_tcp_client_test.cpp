#include "engine/net/tcp_client.h"

#include "engine/settings.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A socket bound to a free loopback port, listening or not.
class LoopbackSocket {
public:
    explicit LoopbackSocket(bool listening, int backlog = 8) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0) return;
        socklen_t len = sizeof(a);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        if (listening) ::listen(fd_, backlog);
    }
    ~LoopbackSocket() {
        for (int c : accepted_) ::close(c);
        if (fd_ >= 0) ::close(fd_);
    }
    int port() const { return port_; }

    // Accepts one connection, waiting at most one second.
    int accept_one() {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, 1000) != 1) return -1;
        int c = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (c >= 0) accepted_.push_back(c);
        return c;
    }

private:
    int fd_ = -1;
    int port_ = 0;
    std::vector<int> accepted_;
};

// Polls `done` until it holds or a second has passed.
template <class F>
bool wait_until(F done) {
    auto end = Clock::now() + std::chrono::seconds(1);
    while (Clock::now() < end) {
        if (done()) return true;
        ::usleep(1000);
    }
    return done();
}

TEST(TcpClient, ConnectsReadsFramesApartAndWritesWhole) {
    LoopbackSocket server(true);
    engine::TcpClient client;
    ASSERT_TRUE(client.set_receive_buffer_size(122880));
    auto r = client.connect("127.0.0.1", server.port(), 1000);
    ASSERT_TRUE(r) << r.error;
    ASSERT_TRUE(client.is_open());
    int peer = server.accept_one();
    ASSERT_GE(peer, 0);

    // Nothing sent yet: no wait, nothing readable, a peek finds nothing.
    auto t0 = Clock::now();
    EXPECT_EQ(client.poll_readable().count, 0u);
    auto peek = client.peek_byte();
    EXPECT_TRUE(peek);
    EXPECT_EQ(peek.count, 0u);
    EXPECT_FALSE(peek.closed);
    uint8_t buf[64] = {};
    auto none = client.read(buf, sizeof(buf));
    EXPECT_TRUE(none);
    EXPECT_EQ(none.count, 0u);
    EXPECT_FALSE(none.closed);
    EXPECT_LT(Clock::now() - t0, std::chrono::milliseconds(100));

    // Two frames sent in one write arrive together and are read apart.
    const std::string two = "AAAA" "BBBBBB";
    ASSERT_EQ(::send(peer, two.data(), two.size(), 0), static_cast<ssize_t>(two.size()));
    ASSERT_TRUE(wait_until([&] { return client.available().count == two.size(); }));
    EXPECT_EQ(client.poll_readable().count, 1u);
    peek = client.peek_byte();
    EXPECT_EQ(peek.count, 1u);
    EXPECT_FALSE(peek.closed);
    auto first = client.read(buf, 4);
    ASSERT_EQ(first.count, 4u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buf), 4), "AAAA");
    EXPECT_EQ(client.available().count, 6u);
    auto second = client.read(buf, sizeof(buf));
    ASSERT_EQ(second.count, 6u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buf), 6), "BBBBBB");

    // One write arrives whole at the peer.
    std::vector<uint8_t> out(20000);
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<uint8_t>(i * 7);
    auto w = client.write_all(out.data(), out.size());
    ASSERT_TRUE(w) << w.error;
    EXPECT_EQ(w.count, out.size());
    std::vector<uint8_t> in;
    ASSERT_TRUE(wait_until([&] {
        uint8_t chunk[4096];
        ssize_t n = ::recv(peer, chunk, sizeof(chunk), MSG_DONTWAIT);
        if (n > 0) in.insert(in.end(), chunk, chunk + n);
        return in.size() >= out.size();
    }));
    EXPECT_EQ(in, out);

    client.close();
    EXPECT_FALSE(client.is_open());
}

TEST(TcpClient, PeerCloseIsSeenByThePeek) {
    LoopbackSocket server(true);
    engine::TcpClient client;
    ASSERT_TRUE(client.connect("127.0.0.1", server.port(), 1000));
    int peer = server.accept_one();
    ASSERT_GE(peer, 0);
    ::shutdown(peer, SHUT_WR);
    ASSERT_TRUE(wait_until([&] { return client.poll_readable().count == 1; }));
    auto peek = client.peek_byte();
    ASSERT_TRUE(peek) << peek.error;
    EXPECT_EQ(peek.count, 0u);
    EXPECT_TRUE(peek.closed);
    uint8_t b;
    auto r = client.read(&b, 1);
    EXPECT_TRUE(r.closed);
}

TEST(TcpClient, WriteToAPeerThatHasGoneFails) {
    LoopbackSocket server(true);
    engine::TcpClient client;
    ASSERT_TRUE(client.connect("127.0.0.1", server.port(), 1000));
    int peer = server.accept_one();
    ASSERT_GE(peer, 0);
    // Close with a reset so the client's side learns at once that the peer is gone.
    linger lg{1, 0};
    ::setsockopt(peer, SOL_SOCKET, SO_LINGER, &lg, sizeof(lg));
    ::shutdown(peer, SHUT_RDWR);
    ASSERT_TRUE(wait_until([&] { return client.poll_readable().count == 1; }));
    const uint8_t frame[16] = {16};
    engine::NetResult w;
    for (int i = 0; i < 3 && w.ok; ++i) w = client.write_all(frame, sizeof(frame));
    EXPECT_FALSE(w.ok);
    EXPECT_FALSE(w.error.empty());
}

TEST(TcpClient, RefusedConnectReportsTheSystemText) {
    LoopbackSocket bound_only(false);  // bound, not listening: the connect is reset
    engine::TcpClient client;
    auto r = client.connect("127.0.0.1", bound_only.port(), 1000);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "Connection refused");
    EXPECT_FALSE(client.is_open());
}

TEST(TcpClient, ConnectGivesUpAfterTheTimeOutFromTheSettings) {
    // A listener whose accept queue is full drops further connection requests,
    // so the next connect hears nothing back.
    LoopbackSocket server(true, 0);
    std::vector<engine::TcpClient> fillers(3);
    for (auto& f : fillers) (void)f.connect("127.0.0.1", server.port(), 100);

    auto& settings = engine::Settings::instance();
    settings.set_int("net.connect_timeout_ms", 200);
    engine::TcpClient client;
    auto t0 = Clock::now();
    auto r = client.connect("127.0.0.1", server.port());
    auto took = Clock::now() - t0;
    settings.erase("net.connect_timeout_ms");

    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "Connection timed out");
    EXPECT_GE(took, std::chrono::milliseconds(190));
    EXPECT_LT(took, std::chrono::milliseconds(1000));
    EXPECT_FALSE(client.is_open());
}

TEST(TcpClient, RefusesAnythingButANumericIPv4Address) {
    for (const char* bad : {"localhost", "example.com", "", "1.2.3", "256.1.1.1", "::1",
                            "127.0.0.1 "}) {
        engine::TcpClient client;
        auto r = client.connect(bad, 15320, 200);
        EXPECT_FALSE(r.ok) << bad;
        EXPECT_NE(r.error.find("not a numeric IPv4 address"), std::string::npos) << bad;
    }
    engine::TcpClient client;
    EXPECT_FALSE(client.connect("127.0.0.1", 0, 200).ok);
    EXPECT_FALSE(client.connect("127.0.0.1", 70000, 200).ok);
}

TEST(TcpClient, CallsWithoutALinkFailWithoutHarm) {
    engine::TcpClient client;
    uint8_t b = 0;
    for (const auto& r : {client.poll_readable(), client.peek_byte(), client.available(),
                          client.read(&b, 1), client.write_all(&b, 1)}) {
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, "Transport endpoint is not connected");
    }
    client.close();
}

}  // namespace
