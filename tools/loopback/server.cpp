/*
 * Runs one loopback server off a step counter. Each step accepts waiting connections, cuts
 * incoming bytes into frames, runs the scripted action for each request, then the timed actions,
 * and finally writes output and removes closed links. Frames in both directions pass through
 * record, which feeds the log, the observer and the stored traffic, while derived classes supply
 * the answers, payload sizes and field decoding. Links leave the list only at the end of a step or
 * in stop, so references to them hold while actions run.
 */
#include "tools/loopback/server.h"

#include "engine/log.h"

namespace loopback {

Server::Server(std::string name) : name_(std::move(name)) {}

// The derived part is already gone here, so the link_closed calls made by stop reach the empty
// base version.
Server::~Server() { stop(); }

bool Server::start(uint16_t port, std::string* error) {
    // A restart drops the old links and timed actions, but the step count, link ids, counters,
    // script and traffic carry on.
    stop();
    if (!listener_.open(port, error)) return false;
    return true;
}

void Server::stop() {
    for (auto& l : links_) {
        if (l.link->is_open()) {
            l.link->close();
            link_closed(l.id);
        }
    }
    links_.clear();
    deferred_.clear();
    listener_.close();
}

void Server::note(const std::string& line) const { engine::log_debug("loopback " + name_ + ": " + line); }

size_t Server::open_links() const {
    size_t n = 0;
    for (const auto& l : links_)
        if (l.link->is_open()) ++n;
    return n;
}

// The hook is called here because finish_links later erases links that are already closed without
// calling it.
void Server::close_links() {
    for (auto& l : links_) {
        if (l.link->is_open()) {
            l.link->close();
            link_closed(l.id);
        }
    }
}

std::vector<int> Server::fds() const {
    std::vector<int> out;
    if (listener_.is_open()) out.push_back(listener_.fd());
    for (const auto& l : links_)
        if (l.link->is_open()) out.push_back(l.link->fd());
    return out;
}

Server::Link_* Server::find_link(int id) {
    for (auto& l : links_)
        if (l.id == id && l.link->is_open()) return &l;
    return nullptr;
}

// Links are appended as they are accepted, so the reverse walk meets the newest first. A closing
// link is passed over, since run would drop the action's output on it.
Server::Link_* Server::newest_link() {
    for (auto it = links_.rbegin(); it != links_.rend(); ++it)
        if (it->link->is_open() && !it->closing) return &*it;
    return nullptr;
}

void Server::push_in(int steps, Action a) {
    Deferred d;
    // With steps_ at 5, a count of 0 gives 6, the very next step, and 2 gives 8. Negative counts
    // act as 0.
    d.due = steps_ + 1 + uint64_t(steps < 0 ? 0 : steps);
    d.action = std::move(a);
    deferred_.push_back(std::move(d));
}

void Server::push_at_step(uint64_t step, Action a) {
    Deferred d;
    // A step that has already passed is not lost: run_deferred takes everything with due <=
    // steps_.
    d.due = step;
    d.action = std::move(a);
    deferred_.push_back(std::move(d));
}

void Server::record(const Link_& l, Dir dir, const OpenedFrame& f) {
    Frame fr;
    fr.connection = l.id;
    fr.dir = dir;
    fr.step = steps_;
    fr.seq = f.seq;
    fr.code = f.code;
    fr.payload = f.payload;
    fr.raw = f.raw;
    fr.fields = decode(dir, f.code, f.payload);
    if (verbose_) engine::log_debug(Traffic::describe(name_, fr));
    // The observer sees the frame before the traffic holds it. The add below has to stay last
    // because it moves the frame away.
    if (observer_) observer_(*this, fr);
    traffic_.add(std::move(fr));
}

void Server::send(Link_& l, uint32_t code, std::vector<uint8_t> payload) {
    if (!l.link->is_open()) return;
    OpenedFrame f;
    f.code = code;
    // The frame is built first, so that last_sent gives its own number and the payload is still
    // there to encode.
    f.raw = l.codec.build(code, payload);
    f.seq = l.codec.last_sent();
    f.payload = std::move(payload);
    // Recorded before the write, so the frame shows in the traffic even if the socket then fails.
    record(l, Dir::sent, f);
    l.link->write(f.raw);
}

// Starts at step `from`, which is above 0 when a wait resumes. `request` is null for accept
// actions and pushed ones, and a standard step then does nothing.
void Server::run(Link_& l, const Action& a, size_t from, const OpenedFrame* request) {
    const auto& steps = a.steps();
    for (size_t i = from; i < steps.size(); ++i) {
        const ActionStep& s = steps[i];
        // A request that came with the client's close is still taken in (a
        // forced logout needs no answer); only what would go out is dropped.
        if ((!l.link->is_open() || l.closing) && s.kind != ActionStep::Kind::standard &&
            s.kind != ActionStep::Kind::call)
            return;
        switch (s.kind) {
        case ActionStep::Kind::standard:
            if (request) answer(l, *request);
            break;
        case ActionStep::Kind::send:
            send(l, s.code, s.bytes);
            break;
        case ActionStep::Kind::raw: {
            // Raw bytes bypass the codec, so the record keeps the default code and sequence number
            // and an empty payload.
            OpenedFrame f;
            f.raw = s.bytes;
            record(l, Dir::sent, f);
            l.link->write(s.bytes);
            break;
        }
        case ActionStep::Kind::wait:
            // A wait of 3 met at step 10 stores the rest of the action for step 13. The request is
            // copied, because the caller's frame is gone by then.
            if (s.steps > 0) {
                Deferred d;
                d.link_id = l.id;
                d.due = steps_ + uint64_t(s.steps);
                d.action = a;
                d.from = i + 1;
                if (request) d.request = *request;
                deferred_.push_back(std::move(d));
                return;
            }
            break;
        case ActionStep::Kind::close:
            close_after_flush(l);
            return;
        case ActionStep::Kind::call:
            if (s.fn) s.fn(l.id);
            break;
        }
    }
}

void Server::handle_frame(Link_& l, OpenedFrame f) {
    record(l, Dir::received, f);
    // last_seq starts at 0, so the first frame is expected to carry 1. A gap is only noted; the
    // frame is still handled.
    if (f.seq != l.last_seq + 1)
        note("link " + std::to_string(l.id) + ": sequence number " + std::to_string(f.seq) + " after " +
             std::to_string(l.last_seq));
    l.last_seq = f.seq;
    auto size = request_size(f.code);
    // An unknown code still reaches the script below, so a scripted action can answer it.
    if (!size) {
        note("link " + std::to_string(l.id) + ": request code " + std::to_string(f.code) + " is not handled");
    } else if (f.payload.size() != *size) {
        ++malformed_;
        note("link " + std::to_string(l.id) + ": malformed request code " + std::to_string(f.code) + ": payload " +
             std::to_string(f.payload.size()) + " bytes, expected " + std::to_string(*size) + "; closing the link");
        close_after_flush(l);
        return;
    }
    run(l, script_.take(f.code), 0, &f);
}

void Server::read_link(Link_& l) {
    if (!l.link->is_open()) return;
    // Even when this returns false, the bytes that arrived before the close are in l.in, and the
    // loop still handles their frames. An incomplete frame stays there for a later step.
    bool alive = l.link->read_available(&l.in);
    for (;;) {
        if (l.closing) break;
        OpenedFrame f;
        std::string why;
        auto r = l.codec.take(&l.in, &f, &why);
        if (r == FrameCodec::Take::need_more) break;
        if (r == FrameCodec::Take::malformed) {
            ++malformed_;
            note("link " + std::to_string(l.id) + ": malformed frame (" + why + "); closing the link");
            l.in.clear();
            close_after_flush(l);
            break;
        }
        handle_frame(l, std::move(f));
    }
    if (!alive) {
        // read_available has already closed the link, so the hook must be called here;
        // finish_links will just erase it.
        ++closed_by_peer_;
        note("link " + std::to_string(l.id) + " closed by the client");
        link_closed(l.id);
    }
}

void Server::run_deferred() {
    // Actions due now may add more deferred actions; those run on a later step.
    std::vector<Deferred> due;
    std::vector<Deferred> later;
    for (auto& d : deferred_) (d.due <= steps_ ? due : later).push_back(std::move(d));
    // Replaced before any action runs, so what an action pushes goes into the new list and not
    // into the loop below.
    deferred_ = std::move(later);
    for (auto& d : due) {
        Link_* l = d.link_id ? find_link(d.link_id) : newest_link();
        if (!l) {
            // An action bound to a link that has gone is dropped. An unbound one stays due and is
            // tried again at each step.
            if (d.link_id == 0) deferred_.push_back(std::move(d));  // waits for a link
            continue;
        }
        run(*l, d.action, d.from, d.request ? &*d.request : nullptr);
    }
}

void Server::finish_links() {
    for (auto it = links_.begin(); it != links_.end();) {
        Link_& l = *it;
        if (l.link->is_open()) {
            bool ok = l.link->flush();
            // A closing link stays open over as many steps as its queued output needs.
            if (ok && l.closing && !l.link->has_pending_output()) {
                l.link->close();
                note("link " + std::to_string(l.id) + " closed by the server");
                link_closed(l.id);
            } else if (!ok) {
                note("link " + std::to_string(l.id) + ": write failed");
                link_closed(l.id);
            }
        }
        if (!l.link->is_open())
            it = links_.erase(it);
        else
            ++it;
    }
}

void Server::watch(PollSet& set) const {
    if (!listener_.is_open()) return;
    set.add(listener_.fd());
    for (const auto& l : links_)
        if (l.link->is_open()) set.add(l.link->fd());
}

void Server::step() {
    poll_.clear();
    watch(poll_);
    poll_.poll();
    step(poll_);
}

void Server::step(const PollSet& polled) {
    if (!listener_.is_open()) return;
    ++steps_;
    // Links accepted now were not polled: they are read in this step as well,
    // so a request that came with the connection is answered at once.
    const int first_new = next_id_;
    if (polled.ready(listener_.fd())) {
        for (int fd = listener_.accept_one(); fd >= 0; fd = listener_.accept_one()) {
            links_.push_back(Link_{});
            Link_& l = links_.back();
            l.id = next_id_++;
            l.link = std::make_unique<Link>(fd);
            link_opened(l.id);
            // Runs before any bytes of the new link are read, so its output precedes the answers.
            if (script_.accept_action()) run(l, *script_.accept_action(), 0, nullptr);
        }
    }
    // Ids only grow: with next_id_ at 4 before accepting, two new links get 4 and 5, and the id
    // test picks exactly those.
    for (auto& l : links_)
        if (l.id >= first_new || (l.link->is_open() && polled.ready(l.link->fd()))) read_link(l);
    run_deferred();
    finish_links();
}

}  // namespace loopback
