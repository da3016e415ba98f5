#include "session/packet.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/log.h"
#include "engine/settings.h"

namespace {

// A 32-bit constant, signed or unsigned. The value itself is never shown: it
// is shared with the servers.
constexpr engine::SettingSpec constant(std::string_view name, int32_t def) {
    return engine::SettingSpec::integer(name, "a 32-bit constant", def, INT32_MIN, static_cast<int64_t>(UINT32_MAX),
                                        true);
}
constexpr engine::SettingSpec kCipherSettings[] = {
    constant("cipher.key", PacketCodec::kDefaultCipher.KEY),
    constant("cipher.c1", PacketCodec::kDefaultCipher.C1),
    constant("cipher.c2", PacketCodec::kDefaultCipher.C2),
};

// A value outside the range (only the program can set one: a file is checked
// at start-up) falls back to the built-in constant with a line naming it.
int32_t read_constant(const engine::SettingSpec& spec) {
    const auto& settings = engine::Settings::instance();
    const int64_t v = settings.integer(spec);
    if (!settings.valid(spec))
        engine::log_debug("setting " + std::string(spec.name) + " is not a 32-bit value; using the built-in default");
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}

uint32_t read_u32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

void write_u32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// One cipher run. The key byte is bits 8..15 of the state; the state then advances
// by the enciphered byte of the position: (state + c) * C1 + C2, wrapping.
bool run_cipher(std::span<const uint8_t> source, std::span<uint8_t> destination, uint32_t length,
                const CipherConstants& k, bool enciphering) {
    if (length == 0 || length > source.size() || length > destination.size()) return false;
    uint32_t state = static_cast<uint32_t>(k.KEY);
    const auto c1 = static_cast<uint32_t>(k.C1);
    const auto c2 = static_cast<uint32_t>(k.C2);
    for (uint32_t i = 0; i < length; ++i) {
        const uint8_t in = source[i];  // read before writing: the buffers may be one
        const auto key = static_cast<uint8_t>(state >> 8);
        const auto out = static_cast<uint8_t>(in ^ key);
        destination[i] = out;
        const uint8_t c = enciphering ? out : in;
        state = (state + c) * c1 + c2;
    }
    return true;
}

}  // namespace

void PacketCodec::reset_counters() {
    mCurrentPacketNumber = 0;
    mLastReadPacketNumber = 0;
}

std::span<const engine::SettingSpec> PacketCodec::settings() { return kCipherSettings; }

CipherConstants PacketCodec::cipher_constants() {
    return CipherConstants{read_constant(kCipherSettings[0]), read_constant(kCipherSettings[1]),
                           read_constant(kCipherSettings[2])};
}

bool PacketCodec::Encrypt(std::span<const uint8_t> source, std::span<uint8_t> destination, uint32_t length) {
    return run_cipher(source, destination, length, cipher_constants(), true);
}

bool PacketCodec::Decrypt(std::span<const uint8_t> source, std::span<uint8_t> destination, uint32_t length) {
    return run_cipher(source, destination, length, cipher_constants(), false);
}

bool PacketCodec::Encrypt(std::span<const uint8_t> source, std::span<uint8_t> destination, uint32_t length,
                          const CipherConstants& k) {
    return run_cipher(source, destination, length, k, true);
}

bool PacketCodec::Decrypt(std::span<const uint8_t> source, std::span<uint8_t> destination, uint32_t length,
                          const CipherConstants& k) {
    return run_cipher(source, destination, length, k, false);
}

std::optional<std::vector<uint8_t>> PacketCodec::build_frame(uint32_t protocol, std::span<const uint8_t> packet,
                                                             int packetLength) {
    if (packetLength < 0 || packetLength > kMaxBufferLength || packetLength + kHeaderLength >= kMaxBufferLength)
        return std::nullopt;
    if (static_cast<size_t>(packetLength) > packet.size()) return std::nullopt;

    ++mCurrentPacketNumber;
    const auto total = static_cast<uint32_t>(packetLength + kHeaderLength);
    std::vector<uint8_t> frame(total, 0);
    write_u32(frame.data(), total);
    write_u32(frame.data() + 4, mCurrentPacketNumber);
    write_u32(frame.data() + 8, protocol);
    std::copy_n(packet.begin(), packetLength, frame.begin() + kHeaderLength);

    std::span<uint8_t> block(frame.data() + 4, total - 4);
    Encrypt(block, block, static_cast<uint32_t>(block.size()));
    return frame;
}

bool PacketCodec::ReadPacket(std::span<const uint8_t> in_packet, int in_packetLength, int& out_iprotocol,
                             std::span<uint8_t> out_bypacket) {
    if (in_packetLength < kHeaderLength || in_packetLength > kMaxBufferLength) return false;
    if (static_cast<size_t>(in_packetLength) > in_packet.size()) return false;

    const uint32_t length = read_u32(in_packet.data());
    if (length < static_cast<uint32_t>(kHeaderLength) || length > static_cast<uint32_t>(kMaxBufferLength)) return false;
    if (length != static_cast<uint32_t>(in_packetLength)) {
        engine::log_debug("waring packet lenght diff");
        // A length word beyond what was received would read past the frame.
        if (length > static_cast<uint32_t>(in_packetLength)) return false;
    }

    std::array<uint8_t, kMaxBufferLength> block{};
    const uint32_t block_length = length - 4;
    Decrypt(in_packet.subspan(4, block_length), block, block_length);

    const uint32_t sequence = read_u32(block.data());
    const uint32_t protocol = read_u32(block.data() + 4);
    const uint32_t payload_length = length - kHeaderLength;
    if (payload_length > out_bypacket.size()) return false;
    std::copy_n(block.begin() + 8, payload_length, out_bypacket.begin());

    if (sequence < mLastReadPacketNumber) return false;
    mLastReadPacketNumber = sequence;
    out_iprotocol = static_cast<int>(protocol);
    return true;
}
