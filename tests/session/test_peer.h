#pragma once
// A loopback peer for the session tests: listens on 127.0.0.1 (a free port),
// accepts the session's link and reads and writes raw bytes, every wait
// bounded by a short time-out so no test can hang.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

namespace testpeer {

// A connect to 127.0.0.1:port that does not wait for the handshake.
inline int connect_nonblocking(int port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    return fd;
}
inline void close_fd(int fd) {
    if (fd >= 0) ::close(fd);
}

class Peer {
public:
    explicit Peer(int backlog = 4) {
        listen_fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(listen_fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        ::bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listen_fd_, backlog);
        socklen_t len = sizeof addr;
        ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    }
    ~Peer() {
        close_link();
        if (listen_fd_ >= 0) ::close(listen_fd_);
    }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    int port() const { return port_; }

    // Takes the pending connection (the session's connect has completed by
    // the time it returns, so one is queued).
    bool accept_link(int timeout_ms = 2000) {
        close_link();
        pollfd p{listen_fd_, POLLIN, 0};
        if (::poll(&p, 1, timeout_ms) != 1) return false;
        link_fd_ = ::accept(listen_fd_, nullptr, nullptr);
        return link_fd_ >= 0;
    }

    void close_link() {
        if (link_fd_ >= 0) ::close(link_fd_);
        link_fd_ = -1;
    }

    bool send(const std::vector<uint8_t>& bytes) {
        size_t done = 0;
        while (done < bytes.size()) {
            ssize_t n = ::send(link_fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n <= 0) return false;
            done += static_cast<size_t>(n);
        }
        return true;
    }

    // Reads exactly n bytes, or fewer when the time-out passes first.
    std::vector<uint8_t> receive(size_t n, int timeout_ms = 2000) {
        std::vector<uint8_t> out;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
        while (out.size() < n) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) break;
            pollfd p{link_fd_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left.count())) != 1) break;
            uint8_t buf[4096];
            size_t want = std::min(sizeof buf, n - out.size());
            ssize_t got = ::recv(link_fd_, buf, want, 0);
            if (got <= 0) break;
            out.insert(out.end(), buf, buf + got);
        }
        return out;
    }

    // Reads one whole frame as it stands on the wire (length word first).
    std::vector<uint8_t> receive_frame(int timeout_ms = 2000) {
        std::vector<uint8_t> head = receive(4, timeout_ms);
        if (head.size() < 4) return head;
        uint32_t len = 0;
        std::memcpy(&len, head.data(), 4);
        if (len < 4 || len > 65536) return head;
        std::vector<uint8_t> rest = receive(len - 4, timeout_ms);
        head.insert(head.end(), rest.begin(), rest.end());
        return head;
    }

    // True when nothing more arrives within the time-out.
    bool quiet(int timeout_ms = 50) {
        pollfd p{link_fd_, POLLIN, 0};
        return ::poll(&p, 1, timeout_ms) == 0;
    }

private:
    int listen_fd_ = -1;
    int link_fd_ = -1;
    int port_ = 0;
};

}  // namespace testpeer
