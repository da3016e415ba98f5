#include "tools/loopback/script.h"

namespace loopback {

Action Action::standard() {
    Action a;
    a.steps_.push_back({ActionStep::Kind::standard, 0, {}, 0, {}});
    return a;
}

Action Action::send(uint32_t code, std::vector<uint8_t> payload) {
    Action a;
    a.steps_.push_back({ActionStep::Kind::send, code, std::move(payload), 0, {}});
    return a;
}

Action Action::raw(std::vector<uint8_t> bytes) {
    Action a;
    a.steps_.push_back({ActionStep::Kind::raw, 0, std::move(bytes), 0, {}});
    return a;
}

Action Action::wait(int steps) {
    Action a;
    a.steps_.push_back({ActionStep::Kind::wait, 0, {}, steps < 0 ? 0 : steps, {}});
    return a;
}

Action Action::close() {
    Action a;
    a.steps_.push_back({ActionStep::Kind::close, 0, {}, 0, {}});
    return a;
}

Action Action::call(std::function<void(int)> fn) {
    Action a;
    a.steps_.push_back({ActionStep::Kind::call, 0, {}, 0, std::move(fn)});
    return a;
}

Action Action::then(const Action& next) const {
    Action a = *this;
    a.steps_.insert(a.steps_.end(), next.steps_.begin(), next.steps_.end());
    return a;
}

Script& Script::on(uint32_t code, Action a) {
    on_[code] = std::move(a);
    return *this;
}

Script& Script::once(uint32_t code, Action a) {
    once_[code].push_back(std::move(a));
    return *this;
}

Script& Script::reset(uint32_t code) {
    on_.erase(code);
    once_.erase(code);
    return *this;
}

Script& Script::on_accept(Action a) {
    accept_ = std::move(a);
    return *this;
}

void Script::clear() {
    on_.clear();
    once_.clear();
    accept_.reset();
}

Action Script::take(uint32_t code) {
    auto q = once_.find(code);
    if (q != once_.end() && !q->second.empty()) {
        Action a = std::move(q->second.front());
        q->second.pop_front();
        return a;
    }
    auto it = on_.find(code);
    if (it != on_.end()) return it->second;
    return Action::standard();
}

}  // namespace loopback
