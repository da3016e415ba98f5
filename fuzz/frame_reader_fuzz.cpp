// The session's frame reader, fed a byte stream the way a socket delivers it.
//
// The session runs on the in-memory link of the tests; the stream reaches it in
// pieces whose sizes the input chooses, one piece made available at each
// readSocket call, then the end of the stream. readSocket is polled until the
// link ends; the messages it hands back must be exactly those that a plain
// splitter of the whole stream opens with the frame codec: one frame per call
// at most, partial frames kept across calls, a frame too long for the buffer
// ending the link.
//
// Input: byte 0 gives k (0 to 15), the next k bytes are the piece sizes less
// one, taken in turn; the rest is the stream. k = 0 sends the stream at once.
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/log.h"
#include "fuzz/fuzz_support.h"
#include "session/client_session.h"
#include "session/packet.h"
#include "tools/loopback/memory_link.h"
namespace {

struct Message {
    int code = 0;
    std::vector<uint8_t> payload;
    bool operator==(const Message&) const = default;
};

uint32_t length_word(std::span<const uint8_t> s) {
    return static_cast<uint32_t>(s[0]) | static_cast<uint32_t>(s[1]) << 8 | static_cast<uint32_t>(s[2]) << 16 |
           static_cast<uint32_t>(s[3]) << 24;
}

// What the whole stream holds, split without any socket: each frame is its
// length word's bytes (at least the word itself); a length above the buffer
// ends the stream, and so does a frame cut off at the end.
std::vector<Message> split_whole(std::span<const uint8_t> stream) {
    PacketCodec::reset_counters();
    std::vector<Message> out;
    size_t pos = 0;
    while (stream.size() - pos >= 4) {
        const uint32_t length = length_word(stream.subspan(pos));
        if (length > static_cast<uint32_t>(MAX_BUFFER_LENGTH)) break;
        const size_t take = std::max<size_t>(length, 4);
        if (stream.size() - pos < take) break;
        Message m;
        m.payload.assign(MAX_BUFFER_LENGTH, 0);
        if (PacketCodec::ReadPacket(stream.subspan(pos, take), static_cast<int>(take), m.code, m.payload))
            out.push_back(std::move(m));
        pos += take;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static loopback::MemoryServer server;
    static ClientSession session;
    static const bool linked = (session.use_link_factory(server.factory()), true);
    (void)linked;
    if (size == 0) return 0;
    engine::LogCapture quiet;

    const size_t k = std::min<size_t>(data[0] % 16, size - 1);
    std::span<const uint8_t> plan(data + 1, k);
    std::span<const uint8_t> stream(data + 1 + k, size - 1 - k);

    // Piece i is made available at the link's read i + 1, the end after the last.
    int pieces = 0;
    for (size_t sent = 0; sent < stream.size(); ++pieces) {
        const size_t n = plan.empty() ? stream.size()
                                      : std::min<size_t>(plan[static_cast<size_t>(pieces) % plan.size()] + 1u,
                                                         stream.size() - sent);
        server.answer_raw(std::vector<uint8_t>(stream.begin() + static_cast<std::ptrdiff_t>(sent),
                                               stream.begin() + static_cast<std::ptrdiff_t>(sent + n)),
                          {.after_reads = pieces});
        sent += n;
    }
    server.hang_up({.after_reads = pieces});
    FUZZ_CHECK(session.BeginSocket(ClientSession::kTcpLink, "127.0.0.1", 13510));

    // Every call takes a whole frame or all that is there: the link must end
    // within one call per piece and per frame, with a few to spare.
    std::vector<Message> got;
    size_t calls = 0;
    const size_t most = static_cast<size_t>(pieces) + stream.size() / 4 + 4;
    while (session.m_bSocketReady) {
        FUZZ_CHECK(++calls <= most);
        Message m;
        if (!session.readSocket(m.code, m.payload)) continue;
        FUZZ_CHECK(m.payload.size() == static_cast<size_t>(MAX_BUFFER_LENGTH));
        got.push_back(std::move(m));
    }
    session.EndSocket();
    FUZZ_CHECK(server.queued() == 0);
    FUZZ_CHECK(got == split_whole(stream));
    return 0;
}
