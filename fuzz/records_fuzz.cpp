// Frame opening and the decoder of every record a server sends.
//
// Byte 0 chooses what the rest is. Even: a frame as received, opened with the
// frame codec; an accepted frame is built again from its code, number and
// payload and must give the same bytes, and its payload (in the 8192-byte
// buffer the scenes get) is decoded as the record its code carries in the
// login and in the game protocol. Odd: the rest is a payload of its own
// length, decoded as the record of every code of both protocols (a short one
// must give the all-zero record).
//
// A record read from bytes and encoded again must give back every byte of its
// number fields, every well-formed text field (UTF-16 up to a NUL, zeros after
// it) and zeros in its padding. The answer decoder, which also keeps counts and
// indexes within range, must give a record that decodes to itself again.
#include <algorithm>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/log.h"
#include "fuzz/fuzz_support.h"
#include "session/answers.h"
#include "session/marshal.h"
#include "session/packet.h"
#include "session/protocol.h"

namespace {

uint16_t unit_at(const uint8_t* p, size_t i) {
    return static_cast<uint16_t>(p[2 * i] | (p[2 * i + 1] << 8));
}

// A text field that the codec keeps byte for byte: well-formed UTF-16 ended by
// a NUL within the field, zeros after it.
bool well_formed_text(const uint8_t* p, size_t units) {
    size_t i = 0;
    for (; i < units; ++i) {
        const uint16_t u = unit_at(p, i);
        if (u == 0) break;
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (i + 1 >= units) return false;
            const uint16_t next = unit_at(p, i + 1);
            if (next < 0xDC00 || next > 0xDFFF) return false;
            ++i;
        } else if (u >= 0xDC00 && u <= 0xDFFF) {
            return false;
        }
    }
    if (i >= units) return false;
    for (; i < units; ++i)
        if (unit_at(p, i) != 0) return false;
    return true;
}

template <marshal::Record T>
void check_record(std::span<const uint8_t> bytes) {
    constexpr size_t size = marshal::wire_size<T>();
    const T rec = marshal::ByteToStruct<T>(bytes);
    const std::vector<uint8_t> image = marshal::StructToByte(rec);
    FUZZ_CHECK(image.size() == size);
    if (bytes.size() < size) {
        FUZZ_CHECK(std::all_of(image.begin(), image.end(), [](uint8_t b) { return b == 0; }));
        return;
    }
    std::vector<bool> in_field(size, false);
    for (const marshal::FieldInfo& f : marshal::field_layout<T>()) {
        FUZZ_CHECK(f.offset + f.width <= size);
        std::fill_n(in_field.begin() + static_cast<std::ptrdiff_t>(f.offset), f.width, true);
        if (f.kind == marshal::FieldKind::WStr && !well_formed_text(bytes.data() + f.offset, f.count)) continue;
        FUZZ_CHECK(std::equal(image.begin() + static_cast<std::ptrdiff_t>(f.offset),
                              image.begin() + static_cast<std::ptrdiff_t>(f.offset + f.width),
                              bytes.begin() + static_cast<std::ptrdiff_t>(f.offset)));
    }
    for (size_t i = 0; i < size; ++i)
        if (!in_field[i]) FUZZ_CHECK(image[i] == 0);
    FUZZ_CHECK(marshal::StructToByte(marshal::ByteToStruct<T>(image)) == image);
}

// The record of one declared answer, through the marshalling and through the
// client's answer decoder.
template <class Entry>
void check_answer(std::span<const uint8_t> payload) {
    using R = typename Entry::record;
    if constexpr (!std::is_same_v<R, session::NoRecord>) {
        check_record<R>(payload);
        const std::vector<uint8_t> image = session::encode<Entry::code>(session::decode<Entry::code>(payload));
        FUZZ_CHECK(session::encode<Entry::code>(session::decode<Entry::code>(image)) == image);
    }
}

struct CheckAnswer {
    std::span<const uint8_t> payload;
    template <class Entry>
    void operator()() const {
        check_answer<Entry>(payload);
    }
};

void check_every_answer(std::span<const uint8_t> payload) {
    session::for_each_message(session::TrAnswers{}, CheckAnswer{payload});
    session::for_each_message(session::GameAnswers{}, CheckAnswer{payload});
}

void check_frame(std::span<const uint8_t> frame) {
    PacketCodec::reset_counters();
    std::vector<uint8_t> payload(PacketCodec::kMaxBufferLength, 0);
    int code = -1;
    if (!PacketCodec::ReadPacket(frame, static_cast<int>(frame.size()), code, payload)) return;
    FUZZ_CHECK(frame.size() >= static_cast<size_t>(PacketCodec::kHeaderLength));
    const uint32_t length = static_cast<uint32_t>(frame[0]) | static_cast<uint32_t>(frame[1]) << 8 |
                            static_cast<uint32_t>(frame[2]) << 16 | static_cast<uint32_t>(frame[3]) << 24;
    FUZZ_CHECK(length >= static_cast<uint32_t>(PacketCodec::kHeaderLength) && length <= frame.size());
    const size_t payload_length = length - PacketCodec::kHeaderLength;
    FUZZ_CHECK(std::all_of(payload.begin() + static_cast<std::ptrdiff_t>(payload_length), payload.end(),
                           [](uint8_t b) { return b == 0; }));

    // The sender's side of the codec gives the same frame back. (A frame of
    // the full 8192 bytes is accepted but never built.)
    if (length < static_cast<uint32_t>(PacketCodec::kMaxBufferLength)) {
        PacketCodec::mCurrentPacketNumber = PacketCodec::mLastReadPacketNumber - 1;
        auto built = PacketCodec::build_frame(static_cast<uint32_t>(code), payload, static_cast<int>(payload_length));
        FUZZ_CHECK(built.has_value());
        FUZZ_CHECK(std::equal(built->begin(), built->end(), frame.begin(), frame.begin() + length));
    }
    // The login and the game protocol number their answers apart.
    session::visit_message(session::TrAnswers{}, code, CheckAnswer{payload});
    session::visit_message(session::GameAnswers{}, code, CheckAnswer{payload});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    engine::LogCapture quiet;
    std::span<const uint8_t> rest(data + 1, size - 1);
    if (data[0] % 2 == 0)
        check_frame(rest);
    else
        check_every_answer(rest);
    return 0;
}
