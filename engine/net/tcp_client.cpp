/*
 * Wraps one non-blocking IPv4 TCP socket and returns a NetResult from its socket operations.
 * connect and write_all may wait, each up to a deadline on the steady clock, while the reading and
 * polling methods return at once. connect builds the socket in a local descriptor and stores it in
 * fd_ only when connected, so fd_ is -1 whenever there is no connection. The client owns that
 * descriptor: moving transfers it, and close or the destructor gives it back.
 */
#include "engine/net/tcp_client.h"

#include "engine/settings.h"

#include <arpa/inet.h>
#include <algorithm>
#include <climits>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace engine {

namespace {

std::string errno_text(int err) {
    return std::strerror(err);
}

NetResult errno_failure(int err) {
    return NetResult::failure(errno_text(err));
}

// Milliseconds left until `deadline`, from 0 to INT_MAX (poll's bound; a
// negative one would wait for ever).
int ms_left(std::chrono::steady_clock::time_point deadline) {
    // The cast drops fractions, so 0.4 ms left counts as 0 and the following poll only checks
    // without waiting.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    return static_cast<int>(std::clamp<int64_t>(left.count(), 0, INT_MAX));
}

// A deadline `timeout_ms` from now (0 for a negative one), kept within
// what the clock can hold.
std::chrono::steady_clock::time_point deadline_after(int64_t timeout_ms) {
    // Without the upper bound, a huge timeout could overflow when added to the clock's current
    // time.
    constexpr int64_t kMaxMs = int64_t{1} << 40;  // about 35 years
    return std::chrono::steady_clock::now() +
           std::chrono::milliseconds(std::clamp<int64_t>(timeout_ms, 0, kMaxMs));
}

// One recv that never waits: `count` bytes taken (or peeked), 0 when nothing
// waits yet, and `closed` at the orderly end of stream.
NetResult recv_now(int fd, uint8_t* buffer, std::size_t size, int flags) {
    // A count of 0 has two meanings, told apart by closed: no data yet leaves it false, end of
    // stream sets it. A zero-byte request would look like end of stream, so size must be at least
    // 1.
    ssize_t n;
    do {
        n = ::recv(fd, buffer, size, flags | MSG_DONTWAIT);
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
        if (errno == EAGAIN || errno == EWOULDBLOCK) return NetResult::success(0);
        return errno_failure(errno);
    }
    NetResult r = NetResult::success(static_cast<std::size_t>(n));
    r.closed = (n == 0);
    return r;
}

}  // namespace

TcpClient::~TcpClient() {
    close();
}

TcpClient::TcpClient(TcpClient&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), receive_buffer_(other.receive_buffer_) {}

TcpClient& TcpClient::operator=(TcpClient&& other) noexcept {
    // Without this check, assigning a client to itself would close its own connection.
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
        receive_buffer_ = other.receive_buffer_;
    }
    return *this;
}

// The size is remembered for later connects and also applied to an open socket. 0 sets nothing on
// the current socket and lets later ones keep the system's default.
NetResult TcpClient::set_receive_buffer_size(int bytes) {
    if (bytes < 0) return errno_failure(EINVAL);
    receive_buffer_ = bytes;
    if (fd_ >= 0 && bytes > 0 &&
        setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof(bytes)) != 0) {
        return errno_failure(errno);
    }
    return NetResult::success();
}

NetResult TcpClient::connect(const std::string& address, int port) {
    return connect(address, port, Settings::instance().integer(setting::connect_timeout_ms));
}

NetResult TcpClient::connect(const std::string& address, int port, int64_t timeout_ms) {
    // An existing connection is dropped before the arguments are checked, so even a refused
    // address or port leaves the client unconnected.
    close();
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    if (inet_pton(AF_INET, address.c_str(), &addr.sin_addr) != 1) {
        return NetResult::failure("not a numeric IPv4 address: '" + address + "'");
    }
    if (port <= 0 || port > 65535) {
        return NetResult::failure("port out of range: " + std::to_string(port));
    }
    addr.sin_port = htons(static_cast<uint16_t>(port));

    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return errno_failure(errno);
    // The caller's errno arrives by value, so closing the descriptor cannot overwrite the error
    // being reported.
    auto fail = [fd](int err) {
        ::close(fd);
        return errno_failure(err);
    };
    // Set before connecting, because TCP settles its window scaling during the handshake.
    if (receive_buffer_ > 0 &&
        setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receive_buffer_, sizeof(receive_buffer_)) != 0) {
        return fail(errno);
    }
    // Frames go out as soon as they are written.
    int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));

    if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof(addr)) != 0) {
        // On a non-blocking socket EINPROGRESS means the handshake has started; any other error is
        // final.
        if (errno != EINPROGRESS) return fail(errno);
        // Fixed once outside the loop, so waits interrupted by signals do not extend the total
        // time.
        auto deadline = deadline_after(timeout_ms);
        for (;;) {
            pollfd p{fd, POLLOUT, 0};
            int n = ::poll(&p, 1, ms_left(deadline));
            if (n < 0) {
                if (errno == EINTR) continue;
                return fail(errno);
            }
            if (n == 0) return fail(ETIMEDOUT);
            break;
        }
        // A socket becomes writable when the attempt ends, whether it worked or not; SO_ERROR
        // holds the real result, such as a refused connection.
        int err = 0;
        socklen_t len = sizeof(err);
        if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0) return fail(errno);
        if (err != 0) return fail(err);
    }
    fd_ = fd;
    return NetResult::success();
}

NetResult TcpClient::poll_readable() {
    if (fd_ < 0) return errno_failure(ENOTCONN);
    pollfd p{fd_, POLLIN, 0};
    int n;
    do {
        // A zero timeout makes this a check of the present state, with a result count of 1 for
        // readable and 0 for not.
        n = ::poll(&p, 1, 0);
    } while (n < 0 && errno == EINTR);
    if (n < 0) return errno_failure(errno);
    if (n > 0 && (p.revents & POLLNVAL)) return errno_failure(EBADF);
    // An error or hang-up counts as readable: the next peek or read reports it.
    return NetResult::success(n > 0 && (p.revents & (POLLIN | POLLERR | POLLHUP)) ? 1 : 0);
}

NetResult TcpClient::peek_byte() {
    if (fd_ < 0) return errno_failure(ENOTCONN);
    uint8_t byte = 0;
    // MSG_PEEK leaves the byte in the queue for the next read. This detects a closed peer without
    // consuming data.
    return recv_now(fd_, &byte, 1, MSG_PEEK);
}

NetResult TcpClient::available() {
    if (fd_ < 0) return errno_failure(ENOTCONN);
    int n = 0;
    if (ioctl(fd_, FIONREAD, &n) != 0) return errno_failure(errno);
    // 0 covers both an idle connection and one the peer has ended; peek_byte tells the two apart
    // through closed.
    return NetResult::success(n > 0 ? static_cast<std::size_t>(n) : 0);
}

NetResult TcpClient::read(uint8_t* buffer, std::size_t size) {
    if (fd_ < 0) return errno_failure(ENOTCONN);
    // Must come before recv_now, which would report a zero-byte read as a closed stream.
    if (size == 0) return NetResult::success(0);
    return recv_now(fd_, buffer, size, 0);
}

NetResult TcpClient::write_all(const uint8_t* data, std::size_t size) {
    if (fd_ < 0) return errno_failure(ENOTCONN);
    const int64_t timeout = Settings::instance().integer(setting::write_timeout_ms);
    // One deadline covers the whole buffer, and partial sends do not renew it. It is consulted
    // only when the socket accepts no more data. After a failure, part of the data may already
    // have been sent.
    auto deadline = deadline_after(timeout);
    std::size_t sent = 0;
    while (sent < size) {
        // MSG_NOSIGNAL: a peer that has gone gives EPIPE instead of SIGPIPE.
        ssize_t n = ::send(fd_, data + sent, size - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n >= 0) {
            // send may take less than offered: of 1000 bytes it may accept 600, and the next round
            // offers the remaining 400.
            sent += static_cast<std::size_t>(n);
            continue;
        }
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) return errno_failure(errno);
        pollfd p{fd_, POLLOUT, 0};
        int ready = ::poll(&p, 1, ms_left(deadline));
        // An interrupted wait falls through to another send attempt, and the next wait uses only
        // the time still left.
        if (ready < 0 && errno != EINTR) return errno_failure(errno);
        if (ready == 0) return errno_failure(ETIMEDOUT);
    }
    return NetResult::success(sent);
}

void TcpClient::close() {
    if (fd_ >= 0) {
        ::close(fd_);
        // Resetting to -1 makes repeated calls harmless and keeps a descriptor number the system
        // has reused from being closed by mistake.
        fd_ = -1;
    }
}

}  // namespace engine
