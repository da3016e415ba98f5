#pragma once
// Every frame a loopback server receives or sends, kept in order so that tests
// can check the client's traffic byte for byte on the server side.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace loopback {

enum class Dir { received, sent };

// Raw bytes a script put on the wire are recorded as a sent frame with code 0,
// sequence 0, an empty payload and the bytes in `raw`.
struct Frame {
    int connection = 0;  // the server's link number, from 1
    Dir dir = Dir::received;
    uint64_t step = 0;   // the server's step count when the frame was recorded
    uint32_t seq = 0;
    uint32_t code = 0;
    std::vector<uint8_t> payload;  // deciphered payload
    std::vector<uint8_t> raw;      // the whole frame as it was on the wire
    // Decoded key fields of the frame's record by field name (numbers in
    // decimal, strings as UTF-8), empty for codes without a known record.
    std::map<std::string, std::string> fields;

    bool has(const std::string& name) const { return fields.count(name) != 0; }
    // The field's text, "" when absent.
    std::string field(const std::string& name) const;
    // The field as a number, 0 when absent or not a number.
    int64_t number(const std::string& name) const;
};

class Traffic {
public:
    void add(Frame f) { frames_.push_back(std::move(f)); }
    void clear() { frames_.clear(); }
    const std::vector<Frame>& frames() const { return frames_; }

    // Frames of one direction, optionally only those of one code.
    std::vector<Frame> received() const { return select(Dir::received, nullptr); }
    std::vector<Frame> received(uint32_t code) const { return select(Dir::received, &code); }
    std::vector<Frame> sent() const { return select(Dir::sent, nullptr); }
    std::vector<Frame> sent(uint32_t code) const { return select(Dir::sent, &code); }
    // The codes in order of one direction.
    std::vector<uint32_t> received_codes() const;
    std::vector<uint32_t> sent_codes() const;
    size_t count_received(uint32_t code) const { return received(code).size(); }
    size_t count_sent(uint32_t code) const { return sent(code).size(); }
    // The last frame of that direction and code, or nullptr.
    const Frame* last_received(uint32_t code) const;
    const Frame* last_sent(uint32_t code) const;

    // One line per frame: "tr#1 step 3 recv seq 2 code 5 size 316 wszUserID=123456 ...".
    // Passwords and session keys are shown as "<N chars>", never in the clear.
    static std::string describe(const std::string& server, const Frame& f);

private:
    std::vector<Frame> select(Dir dir, const uint32_t* code) const;
    std::vector<Frame> frames_;
};

}  // namespace loopback
