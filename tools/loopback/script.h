#pragma once
// What a loopback server does, scripted per test: for each request code an
// action, plus actions at given moments. An action is a short list of steps
// run in order: the server's standard answer, a message, raw bytes, a wait of
// some server steps, or closing the link. An empty action is a stall: the
// request is never answered.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace loopback {

struct ActionStep {
    enum class Kind { standard, send, raw, wait, close, call };
    Kind kind = Kind::standard;
    uint32_t code = 0;
    std::vector<uint8_t> bytes;  // payload of `send`, wire bytes of `raw`
    int steps = 0;               // length of a `wait`
    std::function<void(int)> fn; // `call`: run with the link's number
};

class Action {
public:
    // The server's own answer to the request (its plain-session behaviour).
    static Action standard();
    // No answer at all.
    static Action stall() { return Action(); }
    // One message with this code and payload, framed and enciphered.
    static Action send(uint32_t code, std::vector<uint8_t> payload = {});
    // Bytes put on the wire as they are (for broken frames).
    static Action raw(std::vector<uint8_t> bytes);
    // Holds the steps that follow for n server steps (frames).
    static Action wait(int steps);
    // Closes the link (after what was sent before it has been written).
    static Action close();
    // Runs a function with the link's number when the step is reached (the
    // servers use it to keep their books in step with pushed messages).
    static Action call(std::function<void(int)> fn);

    // This action followed by the steps of `next`.
    Action then(const Action& next) const;

    bool is_stall() const { return steps_.empty(); }
    const std::vector<ActionStep>& steps() const { return steps_; }

private:
    std::vector<ActionStep> steps_;
};

class Script {
public:
    // Every request of this code gets this action (instead of the standard one).
    Script& on(uint32_t code, Action a);
    // The next request of this code gets this action, once; several calls queue
    // up in order. Once-actions come before an `on` action.
    Script& once(uint32_t code, Action a);
    // Back to the standard answer for this code (drops its once-actions too).
    Script& reset(uint32_t code);
    // Runs when a link is accepted (default: nothing).
    Script& on_accept(Action a);
    void clear();

    // The action for the next request of this code (consumes a once-action).
    Action take(uint32_t code);
    const std::optional<Action>& accept_action() const { return accept_; }

private:
    std::map<uint32_t, std::deque<Action>> once_;
    std::map<uint32_t, Action> on_;
    std::optional<Action> accept_;
};

}  // namespace loopback
