// The session's frame reader, fed a byte stream the way a socket delivers it.
//
// A loopback peer sends the stream to the session's link in pieces whose sizes
// the input chooses; readSocket is polled once after every piece, then until
// the link ends (the peer closes after the last piece). The messages readSocket
// hands back must be exactly those that a plain splitter of the whole stream
// opens with the frame codec: one frame per call at most, partial frames kept
// across calls, a frame too long for the buffer ending the link.
//
// Input: byte 0 gives k (0 to 15), the next k bytes are the piece sizes less
// one, taken in turn; the rest is the stream. k = 0 sends the stream at once.
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/log.h"
#include "fuzz/fuzz_support.h"
#include "session/client_session.h"
#include "session/packet.h"
#include "tests/session/test_peer.h"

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

void poll_once(ClientSession& session, std::vector<Message>& got) {
    Message m;
    if (!session.readSocket(m.code, m.payload)) return;
    FUZZ_CHECK(m.payload.size() == static_cast<size_t>(MAX_BUFFER_LENGTH));
    got.push_back(std::move(m));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static testpeer::Peer peer;
    static ClientSession session;
    if (size == 0) return 0;
    engine::LogCapture quiet;

    const size_t k = std::min<size_t>(data[0] % 16, size - 1);
    std::span<const uint8_t> plan(data + 1, k);
    std::span<const uint8_t> stream(data + 1 + k, size - 1 - k);

    FUZZ_CHECK(session.BeginSocket(ClientSession::kTcpLink, "127.0.0.1", peer.port()));
    FUZZ_CHECK(peer.accept_link());

    std::vector<Message> got;
    size_t sent = 0;
    for (size_t piece = 0; sent < stream.size(); ++piece) {
        const size_t n = plan.empty() ? stream.size() : std::min<size_t>(plan[piece % plan.size()] + 1u, stream.size() - sent);
        // The session drops the link after a frame too long for it; the peer's
        // later pieces then find no one to take them.
        if (!peer.send(std::vector<uint8_t>(stream.begin() + static_cast<std::ptrdiff_t>(sent),
                                            stream.begin() + static_cast<std::ptrdiff_t>(sent + n))))
            break;
        sent += n;
        poll_once(session, got);
    }
    peer.close_link();

    // Everything sent and the end of stream are on their way: the session must
    // take the rest and notice the end, without waiting on any call.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (session.m_bSocketReady) {
        FUZZ_CHECK(std::chrono::steady_clock::now() < deadline);
        const size_t before = got.size();
        const int32_t partial = session.m_iReadBuff_cnt;
        poll_once(session, got);
        if (got.size() == before && partial == session.m_iReadBuff_cnt) ::poll(nullptr, 0, 0);
    }
    session.EndSocket();

    FUZZ_CHECK(got == split_whole(stream));
    return 0;
}
