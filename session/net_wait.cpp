/*
 * Runs a scene's network side one frame at a time, as a state machine over netstr.seq. poll hands
 * at most one message to the scene's handler, which may move the state; step then advances the
 * shared states and leaves the others to the scene. The counters live in netstr and outlast a
 * state change: waittimer measures waits and quitdly measures pauses, so a state must be entered
 * with its counter at zero to run its full length. Time-outs and fatal errors meet in
 * NET_ERROR_QUIT, whose end closes the link before the scene is told. The handler must be set
 * before connect or register_answers, because both take a copy of it.
 */
#include "session/net_wait.h"

#include <algorithm>
#include <utility>

#include "engine/log.h"
#include "session/enums.h"
#include "session/pub_static.h"

namespace session {

namespace {
// The NETSEQ states the shared steps move to or skip.
constexpr int32_t kConnectTry = NETSEQ::NET_CONNET_TRY;
constexpr int32_t kConnectWait = NETSEQ::NET_CONNET_WAIT;
constexpr int32_t kAppLoadWait = NETSEQ::NET_APPLOAD_WAIT;
constexpr int32_t kLostConnect = NETSEQ::NET_LOST_CONNECT_WAIT;
constexpr int32_t kForcedLogout = NETSEQ::NET_FORCED_LOGOUT;
constexpr int32_t kErrorQuit = NETSEQ::NET_ERROR_QUIT;

// As a road's text this makes take_error_road show the number from the record itself instead of a
// fixed one.
constexpr int32_t kOwn = ErrorRoad::kOwnNumber;

constexpr const char* kDisconnectedQuit = "The server has been disconnected\n QUIT THE APPLICATION...";
constexpr const char* kDisconnectedGame = "The server has been disconnected\n Quit the game";
}  // namespace

NetWaitConfig NetWaitConfig::login() {
    NetWaitConfig c;
    c.sever = 0;
    c.connecting_after = 60;
    c.give_up_after = 1200;
    c.connect_request = &ClientSession::SendTRConnect;
    // Version and channel-enter errors have texts of their own; every error
    // ends the login's attempt.
    c.errors = ErrorTable({{{1, 3}, {0, kOwn, kErrorQuit}}}, {0, 99, kErrorQuit});
    // The login scene has no watchdog.
    return c;
}

NetWaitConfig NetWaitConfig::server_select() {
    NetWaitConfig c;
    c.sever = 0;
    c.connecting_after = 0;  // no connecting image in the server selection
    c.give_up_after = 300;
    c.connect_request = &ClientSession::SendTRConnect;
    // The server-list and user-information errors are warnings: the list is
    // asked for again after the pause.
    c.errors = ErrorTable({{{1, 3}, {0, kOwn, kErrorQuit}},
                           {{5, 6}, {0, kOwn, NETSEQ::NET_ERROR_WARNING, NETSEQ::NET_GET_SERVER_INFO}}},
                          {0, 99, NETSEQ::NET_ERROR});
    // The watchdog may send the scene to kLostConnect and kForcedLogout, so both must be listed
    // here; otherwise it would enter them afresh on every frame.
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
    c.connect_request = &ClientSession::SendConnect;
    // A refused service enter returns to the pick; the user-information and
    // collect warnings ask for the user information again, the lobby
    // information warning returns to idle.
    c.errors = ErrorTable({{{1, 2, 13, 14, 16, 19, 27}, {1, kOwn, kErrorQuit}},
                           {{12}, {1, kOwn, NETSEQ::NET_GAME_ENTER_FAIL}},
                           {{15, 24}, {1, kOwn, NETSEQ::NET_ERROR_WARNING, NETSEQ::NET_GET_USER_INFO}},
                           {{28}, {1, kOwn, NETSEQ::NET_ERROR_WARNING, NETSEQ::NET_GAME_PLAY}}},
                          {0, 99, NETSEQ::NET_ERROR});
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
    c.connect_request = &ClientSession::SendConnect;
    // Fatal errors leave to the lobby; warnings enter the game again from the
    // user information.
    c.errors = ErrorTable({{{1, 2, 12, 13, 14}, {1, kOwn, kErrorQuit}},
                           {{15, 17, 19, 25, 27, 28},
                            {1, kOwn, NETSEQ::NET_ERROR_WARNING, NETSEQ::NET_GET_USER_INFO}}},
                          {1, 99, NETSEQ::NET_ERROR});
    // The application-load wait is exempt here too, so a link that is down during it does not
    // start the forced logout.
    c.watchdog_off = {kConnectTry,        kConnectWait,  kAppLoadWait,
                      kLostConnect, kForcedLogout, kErrorQuit};
    c.disconnected_text = kDisconnectedGame;
    c.disconnected_hides_connecting = true;
    c.network_lost_log = "connecting lost.";
    return c;
}

ErrorTable::ErrorTable(std::vector<Row> rows, ErrorRoad otherwise)
    : rows_(std::move(rows)), otherwise_(otherwise) {}

// Rows are searched in order and the first one holding the number wins. With the server
// selection's table, 5 gives a warning under its own number, while 8 is in no row and gives text
// 99 and NET_ERROR. The reference points into the table and lives as long as it does.
const ErrorRoad& ErrorTable::road(uint16_t number) const {
    for (const Row& row : rows_)
        if (std::find(row.numbers.begin(), row.numbers.end(), number) != row.numbers.end()) return row.road;
    return otherwise_;
}

void close_link() {
    if (pub_static::NetWork.m_bSocketReady) pub_static::NetWork.EndSocket();
}

// ------------------------------------------------------------ NetWait ------

namespace {
// The handler as the session holds it: it knows the wait it came from, so
// that the wait can tell its own registration from another scene's.
struct TaggedHandler {
    // Only compared with a wait's address, never dereferenced.
    const NetWait* owner;
    SocketResponse handler;
    void operator()(int code, const std::vector<uint8_t>& msg) const {
        if (handler) handler(code, msg);
    }
};
}  // namespace

NetWait::NetWait(NetWaitConfig config) : NetWait(std::move(config), shared_net_view()) {}

NetWait::NetWait(NetWaitConfig config, NetView& view)
    : config_(std::move(config)), view_(&view), buffer_(static_cast<size_t>(MAX_BUFFER_LENGTH), 0) {}

// The session outlives a scene's wait, so its copy of the handler has to go before whatever the
// handler captured does.
NetWait::~NetWait() { unregister_answers(); }

void NetWait::answer_with(SocketResponse handler) { handler_ = std::move(handler); }

// The handler is copied as it is now. A later answer_with changes what poll calls, but not a
// callback already given to the session.
SocketResponse NetWait::answers() const { return TaggedHandler{this, handler_}; }

void NetWait::register_answers() { pub_static::NetWork.onSocketResponse = answers(); }

void NetWait::unregister_answers() {
    SocketResponse& held = pub_static::NetWork.onSocketResponse;
    // target gives null when the callback is empty or of another type, so a callback that did not
    // come from answers() is left alone.
    if (const auto* tagged = held.target<TaggedHandler>(); tagged && tagged->owner == this) held = nullptr;
}

// Both conditions are needed: an error record can also lead to NET_ERROR_QUIT, but it does not set
// timed_out_, so answers still reach the handler there.
bool NetWait::dropping_answers() const { return timed_out_ && netstr.seq == kErrorQuit; }

void NetWait::poll() {
    if (pub_static::GAME_TEST_MODE) return;
    // The error road was left some other way: answers count again.
    if (timed_out_ && netstr.seq != kErrorQuit) timed_out_ = false;
    int code = 0;
    // The buffer serves every frame: readSocket zeroes it past the payload of
    // each message.
    if (!pub_static::NetWork.readSocket(code, buffer_)) return;
    // The test comes after the read, so a late message is taken off the link and cannot turn up
    // once answers count again.
    if (dropping_answers()) {
        engine::log_debug("answer " + std::to_string(code) + " dropped: it came after its wait timed out");
        return;
    }
    // The handler gets the payload alone, so that a record shorter than its
    // layout can be told from one whose tail is zero.
    payload_.assign(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(
                                                            std::min(pub_static::NetWork.last_payload_size(), buffer_.size())));
    // payload_ is overwritten by the next message, so a handler must copy what it wants to keep
    // beyond the call.
    if (handler_) handler_(code, payload_);
}

void NetWait::connect(const std::string& address, int port) {
    ClientSession& link = pub_static::NetWork;
    link.EndSocket();
    // With an empty address no link is opened, but the scene still enters the connect wait and
    // stays there until a link is ready or the limit is reached.
    if (!address.empty()) link.BeginSocket(ClientSession::kTcpLink, address, port, answers());
    go_wait(kConnectWait);
}

bool NetWait::step(NetScene& scene) {
    switch (netstr.seq) {
    case NETSEQ::NET_CONNET_WAIT:
    case NETSEQ::NET_SEND_TR_WAIT:
        connect_wait_step();
        return true;
    case NETSEQ::NET_CONNECT_RETRY:
        if (config_.connecting_after > 0) view_->show_connecting();
        // step has no case for this state and returns false on the next frame, which leaves
        // opening the link to the scene.
        go(kConnectTry);
        return true;
    case NETSEQ::NET_LOST_CONNECT_WAIT:
        lost_connect_step(pub_static::LostConnectCheck(), NETSEQ::NET_CONNECT_RETRY, 99);
        return true;
    case NETSEQ::NET_FORCED_LOGOUT:
        link_lost_step(scene);
        return true;
    case NETSEQ::NET_ERROR_WARNING:
        if (warning_step()) {
            const ErrorRoad& road = config_.errors.road(error_number_);
            // With resume at -1 the state stays NET_ERROR_WARNING. warning_step has already zeroed
            // quitdly, so the pause simply counts again.
            if (road.resume >= 0) {
                reset_wait();
                // The state is set before the scene is called, so warning_over can still choose
                // another one.
                go(road.resume);
                scene.warning_over(error_number_);
            }
        }
        return true;
    case NETSEQ::NET_ERROR:
        error_step();
        return true;
    case NETSEQ::NET_ERROR_QUIT:
        if (error_quit_step()) {
            // Closing comes first, so a link that the scene opens inside error_road_over is not
            // the one closed.
            close_link();
            scene.error_road_over();
        }
        return true;
    default:
        return false;
    }
}

void NetWait::connect_wait_step() {
    ClientSession& link = pub_static::NetWork;
    // The link is tested only in the first connect state; testing it in the second as well would
    // send the request again on every frame. Resetting the counters gives the wait for the answer
    // a full limit of its own.
    if (netstr.seq == kConnectWait && link.m_bSocketReady) {
        reset_wait();
        if (config_.connect_request) (link.*config_.connect_request)();
        go(NETSEQ::NET_SEND_TR_WAIT);
    } else {
        wait(99);
    }
}

void NetWait::link_lost_step(NetScene& scene) {
    // pause leaves quitdly at its limit when done, so a scene that stays in this state gets
    // link_lost_over again on the next frame.
    switch (pause(config_.link_lost_frames)) {
    case Pause::first: scene.link_lost_shown(); break;
    case Pause::done:
        view_->hide_error();
        close_link();
        scene.link_lost_over();
        break;
    case Pause::running: break;
    }
}

bool NetWait::error_record(const ST_S_PT_ERROR& rec) {
    netstr.quitdly = 0;
    if (rec.usError_code != 1) return false;
    take_error_road(rec.usError_number);
    return true;
}

void NetWait::take_error_road(uint16_t n) {
    netstr.quitdly = 0;
    // Kept because the end of a warning pause looks the road up again by this number to find its
    // resume state.
    error_number_ = n;
    const ErrorRoad& road = config_.errors.road(n);
    view_->show_error(road.sever, road.text == ErrorRoad::kOwnNumber ? n : static_cast<uint16_t>(road.text));
    go(road.next);
}

bool NetWait::wait(uint16_t n) {
    netstr.waittimer += 1;
    // Equality shows the image once per wait. With the game's settings it appears on frame 120 and
    // the wait gives up on frame 1200.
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
    // The count has to be logged before it is cleared below.
    if (!config_.timeout_log.empty())
        engine::log_debug(config_.timeout_log + std::to_string(netstr.timeoutcnt));
    view_->show_error(config_.sever, n);
    netstr.timeoutcnt = 0;
    netstr.quitdly = 0;
    netstr.seq = kErrorQuit;
    // From here poll drops answers, also when a scene calls give_up directly.
    timed_out_ = true;
}

bool NetWait::warning_step() {
    netstr.quitdly += 1;
    // With 180 frames the first 179 calls return false and the 180th ends the pause.
    if (netstr.quitdly < config_.warning_frames) return false;
    netstr.quitdly = 0;
    view_->hide_error();
    return true;
}

void NetWait::error_step() {
    if (!config_.error_log.empty()) engine::log_debug(config_.error_log);
    // quitdly is not touched here: take_error_road zeroed it, so the error pause starts from
    // there.
    netstr.seq = kErrorQuit;
}

bool NetWait::error_quit_step() {
    netstr.quitdly += 1;
    if (netstr.quitdly < config_.error_frames) return false;
    netstr.quitdly = 0;
    // Cleared here as well as in poll, so that answers count again even if the scene remains in
    // this state. The error box is left as it is, unlike after a warning.
    timed_out_ = false;
    return true;
}

NetWait::Pause NetWait::pause(int frames) {
    netstr.quitdly += 1;
    // Tested before the first frame, so a pause of one frame reports done and never first. With
    // 300 frames, call 1 is first, calls 2 to 299 are running and call 300 is done.
    if (netstr.quitdly >= frames) return Pause::done;
    if (netstr.quitdly == 1) return Pause::first;
    return Pause::running;
}

bool NetWait::watchdog_off() const {
    return std::find(config_.watchdog_off.begin(), config_.watchdog_off.end(), netstr.seq) !=
           config_.watchdog_off.end();
}

// reachable matters only while connected; without a link the result is disconnected whatever the
// network does. A loss seen while may_act is false is not stored: the conditions are tested anew
// on each call, so the state moves on the first call that may act and still finds them.
NetWait::Watch NetWait::watchdog(bool connected, bool reachable, bool may_act) {
    if (watchdog_off()) return Watch::quiet;
    if (connected) {
        if (reachable) {
            network_lost_logged_ = false;
            return Watch::quiet;
        }
        // One line per loss, not one per frame while the scene is busy.
        if (!network_lost_logged_ && !config_.network_lost_log.empty()) engine::log_debug(config_.network_lost_log);
        network_lost_logged_ = true;
        if (!may_act) return Watch::quiet;
        netstr.seq = kLostConnect;
        return Watch::network_lost;
    }
    // A loss on a later link is then logged again.
    network_lost_logged_ = false;
    if (!may_act) return Watch::quiet;
    netstr.seq = kForcedLogout;
    // The pause must start at zero, or its first frame would be missed and link_lost_shown would
    // not be called.
    netstr.quitdly = 0;
    view_->show_error_text(config_.disconnected_text);
    if (config_.disconnected_hides_connecting) view_->hide_connecting();
    return Watch::disconnected;
}

void NetWait::lost_connect_step(bool reachable, int32_t retry_state, uint16_t n) {
    // Tested before the frame is counted, so a network that returns on the very last frame leads
    // to a retry and not to a time-out.
    if (reachable) {
        netstr.seq = retry_state;
        return;
    }
    wait(n);
}

}  // namespace session
