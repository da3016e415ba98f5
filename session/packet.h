#pragma once
// The packet frame and the byte cipher shared by the TR and game protocols.
//
// Frame on the wire (little-endian):
//   [0..3]   total length L = payload length + 12 (plain)
//   [4..7]   sequence number            enciphered: bytes 4 .. L-1 are one cipher
//   [8..11]  protocol code              run, seeded afresh for every frame
//   [12..L)  payload (a record image)
//
// PacketCodec holds what the session's ClientSession offers under the same names:
//   ClientSession::Encrypt / Decrypt    -> PacketCodec::Encrypt / Decrypt
//   ClientSession::WritePacket          -> PacketCodec::build_frame, then one write of
//                                          the bytes and a flush; a failed write closes
//                                          the link (EndSocket); true once past the size check
//   ClientSession::ReadPacket           -> PacketCodec::ReadPacket
//   ClientSession::mCurrentPacketNumber / mLastReadPacketNumber
//                                       -> PacketCodec::mCurrentPacketNumber / mLastReadPacketNumber
//   BeginSocket's counter reset         -> PacketCodec::reset_counters()
//
// The cipher constants KEY (seed), C1 (multiplier) and C2 (addend) are shared with the
// servers; they come from the settings "cipher.key", "cipher.c1" and "cipher.c2"
// (32-bit values, decimal or 0x-hex, negative allowed), over built-in defaults.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/settings.h"

struct CipherConstants {
    int32_t KEY = 0;
    int32_t C1 = 0;
    int32_t C2 = 0;
};

class PacketCodec {
public:
    static constexpr int kHeaderLength = 12;       // length word, sequence number, code
    static constexpr int kMaxBufferLength = 8192;  // MAX_BUFFER_LENGTH

    // Process-wide sequence counters, both 0 after reset_counters() (on every
    // connection open). mCurrentPacketNumber is incremented before each frame is
    // built, so the first frame of a connection carries 1; mLastReadPacketNumber is
    // the number of the last accepted frame.
    static inline uint32_t mCurrentPacketNumber = 0;
    static inline uint32_t mLastReadPacketNumber = 0;
    static void reset_counters();

    // The cipher constants in force (settings over the built-in defaults).
    static CipherConstants cipher_constants();
    // The built-in defaults, the one place they are written.
    static constexpr CipherConstants kDefaultCipher{0x3A6F1C2D, 0x41C64E6D, 0x00003039};
    // The settings of the constants (their values are never logged).
    static std::span<const engine::SettingSpec> settings();

    // Byte cipher over bytes 0 .. length-1 of source into destination (which may be
    // the same buffer). False, and nothing written, when length is 0 or longer than
    // either buffer; true otherwise.
    static bool Encrypt(std::span<const uint8_t> source, std::span<uint8_t> destination, uint32_t length);
    static bool Decrypt(std::span<const uint8_t> source, std::span<uint8_t> destination, uint32_t length);
    // The same with explicit constants.
    static bool Encrypt(std::span<const uint8_t> source, std::span<uint8_t> destination, uint32_t length,
                        const CipherConstants& k);
    static bool Decrypt(std::span<const uint8_t> source, std::span<uint8_t> destination, uint32_t length,
                        const CipherConstants& k);

    // Builds one frame carrying the first packetLength bytes of packet: the bytes
    // to send, or nothing when the payload is refused (packetLength > 8192, or
    // packetLength + 12 >= 8192, negative, or longer than packet). Only an accepted
    // frame moves mCurrentPacketNumber.
    static std::optional<std::vector<uint8_t>> build_frame(uint32_t protocol, std::span<const uint8_t> packet,
                                                           int packetLength);

    // Checks and opens one received frame held in the first in_packetLength bytes
    // of in_packet; the payload is copied to the start of out_bypacket (callers pass
    // a fresh zero-filled buffer of 8192 bytes). Refused (false): a received length
    // outside 12..8192 or beyond in_packet, a length word outside 12..8192 or larger
    // than the bytes received, a payload that does not fit out_bypacket, or a
    // sequence number below the last accepted one. A length word that differs from
    // the received length writes "waring packet lenght diff"; a shorter one is used.
    static bool ReadPacket(std::span<const uint8_t> in_packet, int in_packetLength, int& out_iprotocol,
                           std::span<uint8_t> out_bypacket);
};
