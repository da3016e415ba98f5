#include "tools/loopback/loopback.h"

namespace loopback {

bool LoopbackServers::start(uint16_t tr_port, uint16_t game_port, std::string* error) {
    if (!tr_.start(tr_port, error)) return false;
    if (!game_.start(game_port, error)) {
        tr_.stop();
        return false;
    }
    if (tr_.config().servers.empty()) {
        ServerEntry e;
        e.name = "LOOPBACK 1";
        e.port = game_.port();
        tr_.config().servers.push_back(e);
    }
    return true;
}

void LoopbackServers::stop() {
    tr_.stop();
    game_.stop();
}

void LoopbackServers::step() {
    poll_.clear();
    tr_.watch(poll_);
    game_.watch(poll_);
    poll_.poll();
    tr_.step(poll_);
    game_.step(poll_);
}

}  // namespace loopback
