#include "session/net_wait.h"

#include <algorithm>
#include <utility>

#include "engine/log.h"

namespace session {

namespace {
// The NETSEQ states the shared steps move to or skip.
constexpr int32_t kConnectTry = 0;     // NET_CONNET_TRY
constexpr int32_t kConnectWait = 1;    // NET_CONNET_WAIT
constexpr int32_t kAppLoadWait = 31;   // NET_APPLOAD_WAIT
constexpr int32_t kLostConnect = 33;   // NET_LOST_CONNECT_WAIT
constexpr int32_t kForcedLogout = 35;  // NET_FORCED_LOGOUT
constexpr int32_t kErrorQuit = 999;    // NET_ERROR_QUIT

constexpr const char* kDisconnectedQuit = "The server has been disconnected\n QUIT THE APPLICATION...";
constexpr const char* kDisconnectedGame = "The server has been disconnected\n Quit the game";
}  // namespace

NetWaitConfig NetWaitConfig::login() {
    NetWaitConfig c;
    c.sever = 0;
    c.connecting_after = 60;
    c.give_up_after = 1200;
    // The login scene has no watchdog.
    return c;
}

NetWaitConfig NetWaitConfig::server_select() {
    NetWaitConfig c;
    c.sever = 0;
    c.connecting_after = 0;  // no connecting image in the server selection
    c.give_up_after = 300;
    c.watchdog_off = {kConnectTry, kConnectWait, kLostConnect,
                      kForcedLogout, kErrorQuit};
    c.disconnected_text = kDisconnectedQuit;
    return c;
}

NetWaitConfig NetWaitConfig::lobby() {
    NetWaitConfig c;
    c.sever = 1;
    c.connecting_after = 60;
    c.give_up_after = 1200;
    c.watchdog_off = {kConnectTry, kConnectWait, kLostConnect,
                      kForcedLogout, kErrorQuit};
    c.disconnected_text = kDisconnectedQuit;
    c.disconnected_hides_connecting = true;
    return c;
}

NetWaitConfig NetWaitConfig::game() {
    NetWaitConfig c;
    c.sever = 1;
    c.connecting_after = 120;
    c.give_up_after = 1200;
    c.timeout_log = "connect timeout = ";
    c.error_log = "network error";
    c.watchdog_off = {kConnectTry,        kConnectWait,  kAppLoadWait,
                      kLostConnect, kForcedLogout, kErrorQuit};
    c.disconnected_text = kDisconnectedGame;
    c.disconnected_hides_connecting = true;
    c.network_lost_log = "connecting lost.";
    return c;
}

NetWait::NetWait(NetWaitConfig config) : config_(std::move(config)), view_(&shared_net_view()) {}

NetWait::NetWait(NetWaitConfig config, NetView& view) : config_(std::move(config)), view_(&view) {}

bool NetWait::wait(uint16_t n) {
    netstr.waittimer += 1;
    if (config_.connecting_after > 0 && netstr.waittimer == config_.connecting_after) view_->show_connecting();
    // ">=" and not "==": a wait entered with a counter already past the limit
    // still ends instead of running for ever.
    if (netstr.waittimer >= config_.give_up_after) {
        give_up(n);
        return true;
    }
    return false;
}

void NetWait::give_up(uint16_t n) {
    if (!config_.timeout_log.empty())
        engine::log_debug(config_.timeout_log + std::to_string(netstr.timeoutcnt));
    view_->show_error(config_.sever, n);
    netstr.timeoutcnt = 0;
    netstr.quitdly = 0;
    netstr.seq = kErrorQuit;
}

bool NetWait::warning_step() {
    netstr.quitdly += 1;
    if (netstr.quitdly < config_.warning_frames) return false;
    netstr.quitdly = 0;
    view_->hide_error();
    return true;
}

void NetWait::error_step() {
    if (!config_.error_log.empty()) engine::log_debug(config_.error_log);
    netstr.seq = kErrorQuit;
}

bool NetWait::error_quit_step() {
    netstr.quitdly += 1;
    if (netstr.quitdly < config_.error_frames) return false;
    netstr.quitdly = 0;
    return true;
}

NetWait::Pause NetWait::pause(int frames) {
    netstr.quitdly += 1;
    if (netstr.quitdly >= frames) return Pause::done;
    if (netstr.quitdly == 1) return Pause::first;
    return Pause::running;
}

bool NetWait::watchdog_off() const {
    return std::find(config_.watchdog_off.begin(), config_.watchdog_off.end(), netstr.seq) !=
           config_.watchdog_off.end();
}

NetWait::Watch NetWait::watchdog(bool connected, bool reachable, bool may_act) {
    if (watchdog_off()) return Watch::quiet;
    if (connected) {
        if (reachable) return Watch::quiet;
        if (!config_.network_lost_log.empty()) engine::log_debug(config_.network_lost_log);
        if (!may_act) return Watch::quiet;
        netstr.seq = kLostConnect;
        return Watch::network_lost;
    }
    if (!may_act) return Watch::quiet;
    netstr.seq = kForcedLogout;
    netstr.quitdly = 0;
    view_->show_error_text(config_.disconnected_text);
    if (config_.disconnected_hides_connecting) view_->hide_connecting();
    return Watch::disconnected;
}

void NetWait::lost_connect_step(bool reachable, int32_t retry_state, uint16_t n) {
    if (reachable) {
        netstr.seq = retry_state;
        return;
    }
    wait(n);
}

}  // namespace session
