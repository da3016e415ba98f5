#pragma once
// The byte stream under the session: what ClientSession needs of a link to a
// server, and the TCP link that the client runs on. The session keeps the frame
// gathering, the cipher and the counters to itself; a link only opens, carries
// bytes and closes, so another link (the in-memory one the tests use) plugs in
// under the same session code.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/tcp_client.h"

namespace session {

using engine::NetResult;

class Link {
public:
    virtual ~Link() = default;

    // Opens a link to a numeric IPv4 address, waiting at most the link's own
    // bound; any link already open is closed first.
    virtual NetResult open(const std::string& address, int port) = 0;
    virtual void close() = 0;
    virtual bool is_open() const = 0;
    // Called once at the start of every read of the session, before any byte
    // is taken: count 1 when bytes (or the end of the stream) wait, 0 when
    // nothing does. Never waits.
    virtual NetResult poll() = 0;
    // Takes up to `size` bytes without waiting: count is the number taken (0
    // when nothing is there yet); `closed` is set once the peer has ended the
    // stream and nothing is left.
    virtual NetResult read(uint8_t* buffer, std::size_t size) = 0;
    // Writes every byte or fails.
    virtual NetResult write(const uint8_t* data, std::size_t size) = 0;
};

// Makes the link of each new connection.
using LinkFactory = std::function<std::unique_ptr<Link>()>;

// The link of the client: a TCP connection on the engine's client, its
// connect bounded by the setting net.connect_timeout_ms.
class TcpLink final : public Link {
public:
    // Receive buffer asked of the system for every connection.
    static constexpr int kReceiveBufferBytes = 122880;

    NetResult open(const std::string& address, int port) override;
    void close() override { tcp_.close(); }
    bool is_open() const override { return tcp_.is_open(); }
    NetResult poll() override { return tcp_.poll_readable(); }
    NetResult read(uint8_t* buffer, std::size_t size) override { return tcp_.read(buffer, size); }
    NetResult write(const uint8_t* data, std::size_t size) override { return tcp_.write_all(data, size); }

private:
    engine::TcpClient tcp_;
};

}  // namespace session
