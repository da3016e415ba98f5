#pragma once
// Non-blocking TCP on 127.0.0.1 for the loopback servers: a listener and the
// accepted links. Nothing here ever waits: every call returns at once.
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

}  // namespace loopback
