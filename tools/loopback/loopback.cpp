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
    tr_.step();
    game_.step();
}

}  // namespace loopback
