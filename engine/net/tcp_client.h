#pragma once
// A TCP client on POSIX sockets for the frame loop: numeric IPv4 addresses only,
// a connect bounded by a time-out, and reads, peeks and polls that never wait.
// No call throws; every failure comes back as a value carrying the system's
// error text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/settings.h"

namespace engine {

// Outcome of one socket call. `ok` false means the call failed and `error`
// holds the reason. On success `count` is the call's number (bytes read, peeked
// or available; 1 or 0 for readable) and `closed` tells that the peer has ended
// its side of the link (a read or peek that found the orderly end of stream).
struct NetResult {
    bool ok = true;
    std::size_t count = 0;
    bool closed = false;
    std::string error;

    explicit operator bool() const { return ok; }

    static NetResult success(std::size_t n = 0) {
        NetResult r;
        r.count = n;
        return r;
    }
    static NetResult failure(std::string text) {
        NetResult r;
        r.ok = false;
        r.error = std::move(text);
        return r;
    }
};

class TcpClient {
public:
    // Default bound of a connect, used when the setting
    // "net.connect_timeout_ms" is absent.
    static constexpr int64_t kDefaultConnectTimeoutMs = setting::connect_timeout_ms.def;
    // Default bound of a write that finds the send buffer full, used when the
    // setting "net.write_timeout_ms" is absent.
    static constexpr int64_t kDefaultWriteTimeoutMs = setting::write_timeout_ms.def;

    TcpClient() = default;
    ~TcpClient();
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;
    TcpClient(TcpClient&& other) noexcept;
    TcpClient& operator=(TcpClient&& other) noexcept;

    // Receive buffer size (SO_RCVBUF) applied to the socket at the next
    // connect, or at once when a link is open. 0 keeps the system's default.
    NetResult set_receive_buffer_size(int bytes);

    // Connects to a numeric IPv4 address (a host name is refused, nothing is
    // looked up). Waits at most the time-out given, or the setting
    // "net.connect_timeout_ms" (default 5000) for the overload without one.
    // Any link already open is closed first.
    NetResult connect(const std::string& address, int port);
    NetResult connect(const std::string& address, int port, int64_t timeout_ms);

    bool is_open() const { return fd_ >= 0; }

    // Whether data (or the end of stream, or an error) waits to be read;
    // count is 1 when readable, 0 when not. Never waits.
    NetResult poll_readable();

    // Peeks one byte without taking it: count 1 when a byte waits, and count 0
    // with `closed` set when the peer has closed. A peek that would wait
    // returns count 0 without `closed`.
    NetResult peek_byte();

    // Bytes that can be read now without waiting.
    NetResult available();

    // Reads up to `size` bytes without waiting: count is the number read (0
    // when nothing is there yet); `closed` is set when the peer has closed.
    NetResult read(uint8_t* buffer, std::size_t size);

    // Writes every byte of `data` and pushes it out at once. A full send
    // buffer is waited on for at most the setting "net.write_timeout_ms".
    // Writing to a peer that has gone is a failure (no signal is raised).
    NetResult write_all(const uint8_t* data, std::size_t size);

    // Closes the link; harmless when none is open.
    void close();

private:
    int fd_ = -1;
    int receive_buffer_ = 0;
};

}  // namespace engine
