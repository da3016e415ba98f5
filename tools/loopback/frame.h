#pragma once
// Server side of the frame: a plain length word, then the enciphered sequence
// number, code and payload. Each server link keeps its own two counters, so the
// loopback servers never touch the client session's counters when both run in
// one process.
#include <cstdint>
#include <string>
#include <vector>

namespace loopback {

// Largest frame either side accepts, length word included.
inline constexpr uint32_t kMaxFrame = 8192;
inline constexpr uint32_t kFrameHeader = 12;

struct OpenedFrame {
    uint32_t seq = 0;
    uint32_t code = 0;
    std::vector<uint8_t> payload;  // deciphered
    std::vector<uint8_t> raw;      // the frame as it was on the wire
};

class FrameCodec {
public:
    enum class Take { frame, need_more, malformed };

    // Builds one frame with the next send number (the first frame of a link
    // carries 1). The payload is not limited here, so tests can hand the client
    // frames of any size.
    std::vector<uint8_t> build(uint32_t code, const std::vector<uint8_t>& payload);
    // Takes one whole frame off the front of *buffer. `malformed` when the
    // length word lies outside 12..8192 (the buffer is then left as it is).
    Take take(std::vector<uint8_t>* buffer, OpenedFrame* out, std::string* why);

    uint32_t last_sent() const { return sent_; }
    uint32_t last_read() const { return read_; }

private:
    uint32_t sent_ = 0;
    uint32_t read_ = 0;
};

// The byte cipher of the frame with the shared constants (the same function the
// client session uses).
void encipher(const uint8_t* in, uint8_t* out, size_t n);
void decipher(const uint8_t* in, uint8_t* out, size_t n);

}  // namespace loopback
