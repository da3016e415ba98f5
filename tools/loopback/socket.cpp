/*
 * Wraps POSIX sockets in a listener bound to the loopback address, accepted links that queue
 * unsent bytes, and a poll set over both. A descriptor of -1 marks a closed listener or link. The
 * sockets are non-blocking, so accepting, reading and writing stop once the kernel has nothing
 * more to give or take. A link closes itself when a read or write fails or the peer has closed,
 * and the false result tells the caller.
 */
#include "tools/loopback/socket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace loopback {

namespace {

bool set_non_blocking(int fd) {
    // The current flags are read first so that setting O_NONBLOCK keeps the others.
    int flags = ::fcntl(fd, F_GETFL, 0);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

}  // namespace

Listener::~Listener() { close(); }

bool Listener::open(uint16_t port, std::string* error) {
    close();
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        if (error) *error = std::string("socket: ") + std::strerror(errno);
        return false;
    }
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0 ||
        !set_non_blocking(fd)) {
        if (error) *error = std::string("bind 127.0.0.1:") + std::to_string(port) + ": " + std::strerror(errno);
        ::close(fd);
        return false;
    }
    socklen_t len = sizeof addr;
    // Port 0 leaves the choice to the kernel, so the real port has to be asked for after the bind.
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        if (error) *error = std::string("getsockname: ") + std::strerror(errno);
        ::close(fd);
        return false;
    }
    // Set last, so a failure above leaves the listener closed.
    fd_ = fd;
    port_ = ntohs(addr.sin_port);
    return true;
}

void Listener::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    port_ = 0;
}

int Listener::accept_one() {
    if (fd_ < 0) return -1;
    int fd = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) return -1;
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    // A client on the same frame loop may wait for the rest of a frame it has
    // begun to read; a roomy send buffer keeps every frame going out whole.
    int send_buffer = 1 << 20;
    ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &send_buffer, sizeof send_buffer);
    return fd;
}

Link::~Link() { close(); }

void Link::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    // Unsent bytes are dropped with the socket, so a closed link reports no pending output.
    out_.clear();
}

bool Link::read_available(std::vector<uint8_t>* into) {
    if (fd_ < 0) return false;
    uint8_t buf[4096];
    for (;;) {
        ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
        if (n > 0) {
            into->insert(into->end(), buf, buf + n);
            continue;
        }
        if (n == 0) {
            // The peer has closed; bytes appended by earlier rounds stay in *into for the caller
            // to use.
            close();
            return false;
        }
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) return true;
        close();
        return false;
    }
}

void Link::write(const std::vector<uint8_t>& bytes) {
    if (fd_ < 0) return;
    out_.insert(out_.end(), bytes.begin(), bytes.end());
    flush();
}

bool Link::flush() {
    if (fd_ < 0) return false;
    size_t done = 0;
    while (done < out_.size()) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error return; otherwise SIGPIPE
        // would by default end the process.
        ssize_t n = ::send(fd_, out_.data() + done, out_.size() - done, MSG_NOSIGNAL);
        if (n > 0) {
            done += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        close();
        return false;
    }
    // Only what the socket took is removed: of 10 queued bytes with 6 sent, the last 4 stay in
    // order for the next flush.
    out_.erase(out_.begin(), out_.begin() + static_cast<std::ptrdiff_t>(done));
    return true;
}

void PollSet::add(int fd) {
    // Hang-ups and errors are reported without being asked for, which is why ready accepts any
    // revents bit.
    if (fd >= 0) fds_.push_back(pollfd{fd, POLLIN, 0});
}

bool PollSet::poll(int timeout_ms) {
    for (;;) {
        const int n = ::poll(fds_.data(), static_cast<nfds_t>(fds_.size()), timeout_ms);
        if (n >= 0) {
            failed_ = false;
            return true;
        }
        if (errno != EINTR) break;
    }
    failed_ = true;
    return false;
}

bool PollSet::ready(int fd) const {
    if (failed_) return true;
    for (const pollfd& p : fds_)
        if (p.fd == fd) return p.revents != 0;
    return true;
}

}  // namespace loopback
