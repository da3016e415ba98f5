#pragma once
// An in-memory server for tests: the session's link without sockets. A test
// installs its factory on the session
//
//     loopback::MemoryServer server;
//     session.use_link_factory(server.factory());
//
// queues answers (a record for a code, any payload, or raw wire bytes), each
// delivered at once, after some reads of the session, or a few bytes per read,
// and finds every frame the client wrote, opened into code, sequence number and
// payload. Answers are framed and enciphered as the loopback servers frame them
// (each connection numbers its own frames from 1), so the session reads them
// through its one frame-gathering path exactly as it reads a TCP server.
//
// A "read" is one readSocket call of the session: a scene reads once a frame,
// so `after_reads` counts frames of a scene under test.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "session/answers.h"
#include "session/link.h"

namespace loopback {

// When a queued answer reaches the client. Answers arrive in the order they
// were queued: one that is due waits until the answers before it are through.
struct Delivery {
    int after_reads = 0;  // reads of the session that find nothing of it first
    size_t chunk = 0;     // bytes made available per read (0: all at once)
};

// One frame the client wrote, as a server opens it.
struct SentFrame {
    int link = 0;  // connection number, 1 for the first
    uint32_t code = 0;
    uint32_t seq = 0;
    std::vector<uint8_t> payload;

    // The payload read as the record `Code` carries (`Code` names the request).
    template <auto Code>
    session::record_of<Code> as() const {
        return session::decode<Code>(payload);
    }
};

class MemoryServer {
public:
    MemoryServer();
    ~MemoryServer();
    MemoryServer(const MemoryServer&) = delete;
    MemoryServer& operator=(const MemoryServer&) = delete;

    // Makes the links of the session's connections, all served by this server.
    session::LinkFactory factory();

    // --- connections ---------------------------------------------------------
    // Until accept_connections(), every open fails with this text (a refused
    // or silent server).
    void refuse_connections(std::string why);
    void accept_connections();
    int connections() const;  // opened so far
    bool connected() const;   // the newest link is open
    const std::string& address() const;  // of the newest link
    int port() const;
    // Reads of the newest link so far.
    int reads() const;

    // --- answers ---------------------------------------------------------------
    // Answers go to the open link, or to the next one when none is open; those
    // not yet delivered when their link closes are dropped with it.
    template <auto Code>
    void answer(const session::record_of<Code>& rec = {}, Delivery d = {}) {
        answer_payload(static_cast<uint32_t>(Code), session::encode<Code>(rec), d);
    }
    // Any payload under any code: short, long or wrong records.
    void answer_payload(uint32_t code, std::vector<uint8_t> payload, Delivery d = {});
    // Bytes put on the stream as they are (they move no frame number).
    void answer_raw(std::vector<uint8_t> bytes, Delivery d = {});
    // The server ends the stream once what was queued before is through; the
    // client reads the end, and a write after it fails.
    void hang_up(Delivery d = {});
    // Answers not yet wholly delivered.
    size_t queued() const;

    // Runs fn as each request of this code is written, so a test can answer
    // like a server (a later call for the same code replaces the earlier).
    void on_request(uint32_t code, std::function<void(MemoryServer&, const SentFrame&)> fn);

    // --- requests --------------------------------------------------------------
    const std::vector<SentFrame>& sent() const;
    std::vector<SentFrame> sent(uint32_t code) const;
    void clear_sent();

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace loopback
