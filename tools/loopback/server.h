#pragma once
// The part the two loopback servers share: a listener on 127.0.0.1, the links
// it accepts, the frame codec of each link, the recorded traffic, the script
// and its timed actions. Nothing runs on its own: `step()` is called once per
// frame (by the test's frame loop or the standalone tool), polls its sockets
// without waiting, accepts a connection that waits, reads what is there,
// answers and writes.
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "session/answers.h"
#include "tools/loopback/frame.h"
#include "tools/loopback/script.h"
#include "tools/loopback/socket.h"
#include "tools/loopback/traffic.h"

namespace loopback {

// A message of `Code` carrying rec, framed when the action runs: the record's
// type is the one the code carries.
template <auto Code>
Action message(const session::record_of<Code>& rec = {}) {
    return Action::send(static_cast<uint32_t>(Code), session::encode<Code>(rec));
}

class Server {
public:
    explicit Server(std::string name);
    virtual ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Listens on 127.0.0.1:port (0: a free port). False with a message on error.
    bool start(uint16_t port = 0, std::string* error = nullptr);
    // Closes every link and the listener.
    void stop();
    bool running() const { return listener_.is_open(); }
    uint16_t port() const { return listener_.port(); }
    const std::string& name() const { return name_; }

    // One frame of the server: polls its own sockets, then steps on what the
    // poll found.
    void step();
    // Adds the sockets worth polling (the listener, the open links) to a set
    // polled for several servers at once.
    void watch(PollSet& set) const;
    // One frame on a poll made since watch(): accepts only when the listener
    // was ready, reads the links that were ready and those accepted now.
    void step(const PollSet& polled);
    uint64_t steps() const { return steps_; }

    Script& script() { return script_; }
    Traffic& traffic() { return traffic_; }
    const Traffic& traffic() const { return traffic_; }

    // Runs an action on the newest open link at the next step, or in n steps,
    // or at an absolute step count. Without an open link it waits for one.
    // A `standard` step in such an action does nothing.
    void push(Action a) { push_in(0, std::move(a)); }
    void push_in(int steps, Action a);
    void push_at_step(uint64_t step, Action a);

    // Links: open now, accepted so far, closed by the client.
    size_t open_links() const;
    int accepted_links() const { return next_id_ - 1; }
    int closed_by_peer() const { return closed_by_peer_; }
    int malformed_frames() const { return malformed_; }
    // Closes every open link from the server's side.
    void close_links();

    // Called with every frame recorded (for printing a run).
    void set_observer(std::function<void(const Server&, const Frame&)> f) { observer_ = std::move(f); }
    // With verbose set every frame is also written as a debug log line.
    void set_verbose(bool on) { verbose_ = on; }

    // File descriptors worth waiting on (for a standalone loop).
    std::vector<int> fds() const;

protected:
    struct Link_ {
        int id = 0;
        std::unique_ptr<Link> link;
        FrameCodec codec;
        std::vector<uint8_t> in;
        bool closing = false;
        uint32_t last_seq = 0;
    };

    // The server's own answer to one request.
    virtual void answer(Link_& l, const OpenedFrame& request) = 0;
    // The payload size of a request code's record, or nullopt for codes the
    // server does not know.
    virtual std::optional<size_t> request_size(uint32_t code) const = 0;
    // The key fields of a frame's record (empty when the code has none).
    virtual std::map<std::string, std::string> decode(Dir dir, uint32_t code,
                                                      const std::vector<uint8_t>& payload) const = 0;
    virtual void link_opened(int /*id*/) {}
    virtual void link_closed(int /*id*/) {}

    // Frames and sends one message on the link (recorded).
    void send(Link_& l, uint32_t code, std::vector<uint8_t> payload = {});
    // The same for a message of `Code` with the record that code carries.
    template <auto Code>
    void reply(Link_& l, const session::record_of<Code>& rec = {}) {
        send(l, static_cast<uint32_t>(Code), session::encode<Code>(rec));
    }
    // Closes the link once what is queued has been written.
    void close_after_flush(Link_& l) { l.closing = true; }
    Link_* find_link(int id);
    Link_* newest_link();
    void note(const std::string& line) const;

private:
    struct Deferred {
        int link_id = 0;  // 0: the newest open link when it runs
        uint64_t due = 0;
        Action action;
        size_t from = 0;
        std::optional<OpenedFrame> request;
    };

    void run(Link_& l, const Action& a, size_t from, const OpenedFrame* request);
    void handle_frame(Link_& l, OpenedFrame f);
    void read_link(Link_& l);
    void record(const Link_& l, Dir dir, const OpenedFrame& f);
    void run_deferred();
    void finish_links();

    std::string name_;
    Listener listener_;
    std::list<Link_> links_;
    PollSet poll_;
    std::vector<Deferred> deferred_;
    Script script_;
    Traffic traffic_;
    std::function<void(const Server&, const Frame&)> observer_;
    uint64_t steps_ = 0;
    int next_id_ = 1;
    int closed_by_peer_ = 0;
    int malformed_ = 0;
    bool verbose_ = false;
};

}  // namespace loopback
