#pragma once
// Non-blocking TCP on 127.0.0.1 for the loopback servers: a listener, the
// accepted links and a set of their sockets to look at together. Nothing here
// waits unless asked to: every other call returns at once.
#include <poll.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace loopback {

class Listener {
public:
    Listener() = default;
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    // Binds 127.0.0.1:port (0 picks a free port) and listens. False with a
    // message in *error on failure.
    bool open(uint16_t port, std::string* error);
    void close();
    bool is_open() const { return fd_ >= 0; }
    // The bound port (0 when closed).
    uint16_t port() const { return port_; }
    // One pending connection as a non-blocking socket, or -1 when none waits.
    int accept_one();
    int fd() const { return fd_; }

private:
    int fd_ = -1;
    uint16_t port_ = 0;
};

// One accepted link. Reads what is there, queues what it cannot write yet.
class Link {
public:
    explicit Link(int fd) : fd_(fd) {}
    ~Link();
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    bool is_open() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    // Appends every byte available now to *into. False when the peer has
    // closed or the socket failed (the link is then closed).
    bool read_available(std::vector<uint8_t>* into);
    // Queues bytes and writes as many as the socket takes now.
    void write(const std::vector<uint8_t>& bytes);
    // Writes queued bytes; false when the socket failed (the link is closed).
    bool flush();
    bool has_pending_output() const { return !out_.empty(); }
    void close();

private:
    int fd_ = -1;
    std::vector<uint8_t> out_;
};

// Sockets looked at together with one poll: which have something to take (a
// connection waiting on a listener, bytes, the peer's close or an error on a
// link). The set keeps its storage from one poll to the next.
class PollSet {
public:
    void clear() { fds_.clear(); }
    void add(int fd);
    // Polls every socket added, waiting up to timeout_ms for one to be ready
    // (0: not at all). False when the poll itself failed; every socket then
    // counts as ready, so the caller looks at each as if it had not polled.
    bool poll(int timeout_ms = 0);
    // Whether the socket was ready at the last poll; a socket that was not in
    // the set counts as ready.
    bool ready(int fd) const;

private:
    std::vector<pollfd> fds_;
    bool failed_ = false;
};

}  // namespace loopback
