/*
 * Builds and opens the frames of one link. build() numbers, lays out and enciphers a frame; take()
 * reverses this on a receive buffer that may hold part of a frame or several, so a caller repeats
 * it until it stops returning a frame.
 */
#include "tools/loopback/frame.h"

#include <cstring>

#include "session/packet.h"

namespace loopback {

namespace {

uint32_t get_le32(const uint8_t* p) {
    // Widening before the shift keeps a high top byte from shifting into the sign bit of an int.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void put_le32(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

}  // namespace

void encipher(const uint8_t* in, uint8_t* out, size_t n) {
    if (n == 0) return;
    PacketCodec::Encrypt(std::span<const uint8_t>(in, n), std::span<uint8_t>(out, n), uint32_t(n));
}

void decipher(const uint8_t* in, uint8_t* out, size_t n) {
    if (n == 0) return;
    PacketCodec::Decrypt(std::span<const uint8_t>(in, n), std::span<uint8_t>(out, n), uint32_t(n));
}

std::vector<uint8_t> FrameCodec::build(uint32_t code, const std::vector<uint8_t>& payload) {
    // Counted up before use, so the first frame carries 1.
    ++sent_;
    std::vector<uint8_t> block(8 + payload.size());
    put_le32(block.data(), sent_);
    put_le32(block.data() + 4, code);
    if (!payload.empty()) std::memcpy(block.data() + 8, payload.data(), payload.size());
    std::vector<uint8_t> frame(4 + block.size());
    // The length counts itself and stays outside the cipher, so the receiver can find the frame's
    // end before deciphering. A 5-byte payload makes a 13-byte block and a length of 17.
    put_le32(frame.data(), uint32_t(frame.size()));
    encipher(block.data(), frame.data() + 4, block.size());
    return frame;
}

FrameCodec::Take FrameCodec::take(std::vector<uint8_t>* buffer, OpenedFrame* out, std::string* why) {
    if (buffer->size() < 4) return Take::need_more;
    uint32_t length = get_le32(buffer->data());
    // The lower bound guarantees the 8 bytes of number and code read below; the upper one stops a
    // bad length from making the link wait for data without end.
    if (length < kFrameHeader || length > kMaxFrame) {
        if (why) *why = "length word " + std::to_string(length) + " outside 12..8192";
        return Take::malformed;
    }
    if (buffer->size() < length) return Take::need_more;
    std::vector<uint8_t> block(length - 4);
    decipher(buffer->data() + 4, block.data(), block.size());
    out->seq = get_le32(block.data());
    out->code = get_le32(block.data() + 4);
    out->payload.assign(block.begin() + 8, block.end());
    // The raw copy must be taken before the erase, which leaves any following frame at the front.
    out->raw.assign(buffer->begin(), buffer->begin() + length);
    buffer->erase(buffer->begin(), buffer->begin() + length);
    read_ = out->seq;
    return Take::frame;
}

}  // namespace loopback
