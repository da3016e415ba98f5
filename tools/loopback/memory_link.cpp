#include "tools/loopback/memory_link.h"

#include <algorithm>
#include <deque>
#include <map>
#include <optional>

#include "engine/log.h"
#include "tools/loopback/frame.h"

namespace loopback {

namespace {

enum class ItemKind { frame, raw, hang_up };

struct Item {
    ItemKind kind = ItemKind::frame;
    uint32_t code = 0;
    std::vector<uint8_t> bytes;  // the payload of a frame, the wire bytes of raw
    Delivery delivery;
    int link = 0;  // the connection it is for (0: the next one to open)
    int due = 0;   // the connection's read at which it may start
    std::optional<std::vector<uint8_t>> wire;  // framed once it starts
    size_t released = 0;
};

// One connection: what the client can read and what it has written so far.
struct Connection {
    int id = 0;
    bool open = true;
    bool ended = false;  // the server has ended the stream
    int reads = 0;
    FrameCodec codec;
    std::deque<uint8_t> in;
    std::vector<uint8_t> out;
};

}  // namespace

struct MemoryServer::State {
    std::optional<std::string> refusal;
    int connections = 0;
    std::string address;
    int port = 0;
    std::shared_ptr<Connection> newest;
    std::deque<Item> pending;
    std::vector<SentFrame> sent;
    std::map<uint32_t, std::function<void(MemoryServer&, const SentFrame&)>> handlers;
    MemoryServer* owner = nullptr;  // gone with the server; links may outlive it

    void queue(Item item) {
        if (newest && newest->open) {
            item.link = newest->id;
            item.due = newest->reads + 1 + item.delivery.after_reads;
        }
        pending.push_back(std::move(item));
    }

    void opened(const std::shared_ptr<Connection>& c) {
        newest = c;
        for (Item& item : pending) {
            if (item.link != 0) continue;
            item.link = c->id;
            item.due = 1 + item.delivery.after_reads;
        }
    }

    void closed(Connection& c) {
        c.open = false;
        c.in.clear();
        std::erase_if(pending, [&](const Item& item) { return item.link == c.id; });
    }

    // One read of the connection: the answers that are due move onto its
    // stream, in order, a chunk per read for a chunked one.
    void release(Connection& c) {
        ++c.reads;
        for (auto it = pending.begin(); it != pending.end();) {
            if (it->link != c.id) {
                ++it;
                continue;
            }
            Item& item = *it;
            if (item.due > c.reads) break;
            if (item.kind == ItemKind::hang_up) {
                c.ended = true;
                pending.erase(it);
                break;
            }
            if (!item.wire) item.wire = item.kind == ItemKind::frame ? c.codec.build(item.code, item.bytes) : item.bytes;
            const std::vector<uint8_t>& wire = *item.wire;
            size_t left = wire.size() - item.released;
            size_t n = item.delivery.chunk == 0 ? left : std::min(item.delivery.chunk, left);
            c.in.insert(c.in.end(), wire.begin() + static_cast<long>(item.released),
                        wire.begin() + static_cast<long>(item.released + n));
            item.released += n;
            if (item.released < wire.size()) break;
            it = pending.erase(it);
        }
    }

    void written(Connection& c) {
        for (;;) {
            OpenedFrame f;
            std::string why;
            FrameCodec::Take t = c.codec.take(&c.out, &f, &why);
            if (t == FrameCodec::Take::need_more) return;
            if (t == FrameCodec::Take::malformed) {
                engine::log_debug("memory server: the client wrote a malformed frame: " + why);
                c.out.clear();
                return;
            }
            SentFrame s{c.id, f.code, f.seq, std::move(f.payload)};
            sent.push_back(s);
            auto h = handlers.find(s.code);
            if (h == handlers.end() || !owner) continue;
            // A copy: the handler may replace itself.
            auto fn = h->second;
            fn(*owner, s);
        }
    }
};

namespace {

class MemoryLink final : public session::Link {
public:
    explicit MemoryLink(std::shared_ptr<MemoryServer::State> state) : state_(std::move(state)) {}
    ~MemoryLink() override { close(); }

    session::NetResult open(const std::string& address, int port) override {
        close();
        if (state_->refusal) return session::NetResult::failure(*state_->refusal);
        conn_ = std::make_shared<Connection>();
        conn_->id = ++state_->connections;
        state_->address = address;
        state_->port = port;
        state_->opened(conn_);
        return session::NetResult::success();
    }
    void close() override {
        if (conn_ && conn_->open) state_->closed(*conn_);
    }
    bool is_open() const override { return conn_ && conn_->open; }
    session::NetResult poll() override {
        if (!is_open()) return session::NetResult::failure("not connected");
        state_->release(*conn_);
        return session::NetResult::success(!conn_->in.empty() || conn_->ended ? 1 : 0);
    }
    session::NetResult read(uint8_t* buffer, size_t size) override {
        if (!is_open()) return session::NetResult::failure("not connected");
        size_t n = std::min(size, conn_->in.size());
        std::copy_n(conn_->in.begin(), n, buffer);
        conn_->in.erase(conn_->in.begin(), conn_->in.begin() + static_cast<long>(n));
        session::NetResult r = session::NetResult::success(n);
        r.closed = n == 0 && size > 0 && conn_->ended;
        return r;
    }
    session::NetResult write(const uint8_t* data, size_t size) override {
        if (!is_open()) return session::NetResult::failure("not connected");
        if (conn_->ended) return session::NetResult::failure("the server has closed the link");
        conn_->out.insert(conn_->out.end(), data, data + size);
        // The link may be closed by a request handler: keep the connection alive.
        std::shared_ptr<Connection> c = conn_;
        state_->written(*c);
        return session::NetResult::success(size);
    }

private:
    std::shared_ptr<MemoryServer::State> state_;
    std::shared_ptr<Connection> conn_;
};

}  // namespace

MemoryServer::MemoryServer() : state_(std::make_shared<State>()) { state_->owner = this; }

MemoryServer::~MemoryServer() {
    state_->owner = nullptr;
    state_->handlers.clear();
}

session::LinkFactory MemoryServer::factory() {
    std::shared_ptr<State> state = state_;
    return [state]() -> std::unique_ptr<session::Link> { return std::make_unique<MemoryLink>(state); };
}

void MemoryServer::refuse_connections(std::string why) { state_->refusal = std::move(why); }
void MemoryServer::accept_connections() { state_->refusal.reset(); }
int MemoryServer::connections() const { return state_->connections; }
bool MemoryServer::connected() const { return state_->newest && state_->newest->open; }
const std::string& MemoryServer::address() const { return state_->address; }
int MemoryServer::port() const { return state_->port; }
int MemoryServer::reads() const { return state_->newest ? state_->newest->reads : 0; }

void MemoryServer::answer_payload(uint32_t code, std::vector<uint8_t> payload, Delivery d) {
    Item item;
    item.kind = ItemKind::frame;
    item.code = code;
    item.bytes = std::move(payload);
    item.delivery = d;
    state_->queue(std::move(item));
}

void MemoryServer::answer_raw(std::vector<uint8_t> bytes, Delivery d) {
    Item item;
    item.kind = ItemKind::raw;
    item.bytes = std::move(bytes);
    item.delivery = d;
    state_->queue(std::move(item));
}

void MemoryServer::hang_up(Delivery d) {
    Item item;
    item.kind = ItemKind::hang_up;
    item.delivery = d;
    state_->queue(std::move(item));
}

size_t MemoryServer::queued() const { return state_->pending.size(); }

void MemoryServer::on_request(uint32_t code, std::function<void(MemoryServer&, const SentFrame&)> fn) {
    state_->handlers[code] = std::move(fn);
}

const std::vector<SentFrame>& MemoryServer::sent() const { return state_->sent; }

std::vector<SentFrame> MemoryServer::sent(uint32_t code) const {
    std::vector<SentFrame> out;
    for (const SentFrame& f : state_->sent)
        if (f.code == code) out.push_back(f);
    return out;
}

void MemoryServer::clear_sent() { state_->sent.clear(); }

}  // namespace loopback
