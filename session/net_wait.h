#pragma once
// The one way of waiting shared by the scenes with a server link (login,
// server selection, lobby, the game scene's network loop).
//
// Each scene keeps its own NETSEQ states and answer handler; a NetWait owns
// the scene's NetStr record, the per-frame read of the session's link and
// every state that the machines share:
//   - 1 and 2, the connect waits (the scene's connect request once the link
//     is up, then the wait for its answer);
//   - the waits with time-out: frames counted, the connecting image after a
//     number of frames, the error box and state 999 on giving up;
//   - 98 (a warning shown for a while, then the scene goes on from the
//     state its error's road names), 99 (on to 999), 999 (the error shown,
//     then the link closed and the scene leaves or returns to idle);
//   - 32, 33 and 35: a retry after the network came back, the wait for a lost
//     network, the pause after the server link was lost;
//   - the watchdog on the link: network gone while connected, link gone;
//   - the error records of the server, through the scene's ErrorTable;
//   - once a wait has timed out, answers that still come on that link are
//     dropped (with a log line) until the error road ends: a late answer
//     must not move a scene that is on its way out.
// What each scene differs in (limits, texts, error table, connect request,
// the watchdog's states) is a NetWaitConfig; the presets below hold each
// scene's. What each scene does at the end of a road is a NetScene.
//
//   class my_scene : public engine::Behaviour, public session::NetScene {
//       session::NetWait net{session::NetWaitConfig::lobby()};
//       void start() override { net.answer_with([this](int c, const auto& m) { SocketResponse(c, m); }); }
//       void step() override {
//           net.poll();
//           switch (net.seq()) {
//           case NETSEQ::NET_GAME_PLAY: ...own states...; break;
//           default: net.step(*this); break;  // the shared states
//           }
//       }
//       void on_destroy() override { net.unregister_answers(); }
//       void error_road_over() override { engine::scenes().load("To_login"); }
//   };
//
// The visible side (connecting image, error box) goes through a NetView; the
// default is the shared error box and connecting image of the global state.
#include <cstdint>
#include <string>
#include <vector>

#include "session/client_session.h"
#include "session/play_records.h"
#include "session/protocol.h"

namespace session {

// What a wait shows. Every call must be harmless when the scene lacks the part.
class NetView {
public:
    virtual ~NetView() = default;
    virtual void show_connecting() = 0;
    virtual void hide_connecting() = 0;
    // The error box with the text of error `num` of server kind `sever`
    // (0 the login server's texts, else a game server's).
    virtual void show_error(int sever, uint16_t num) = 0;
    // Writes a scene's own text into the error box (shown or not).
    virtual void set_error_text(const std::string& text) = 0;
    // Shows the error box with the text it holds.
    virtual void show_error_box() = 0;
    virtual void hide_error() = 0;

    // The error box with a scene's own text.
    void show_error_text(const std::string& text) {
        set_error_text(text);
        show_error_box();
    }
};

// The shared error box and connecting image that the scenes store in the
// global state when they start.
NetView& shared_net_view();

// "Canvas" > "ERROR_BOX" and its "error_txt" of the current scene become the
// global state's error box and text; the box is hidden.
void bind_error_box();

// Closes the session's link when one is open.
void close_link();

// Where an error record of the server leads.
struct ErrorRoad {
    // `text` that stands for the error's own number.
    static constexpr int32_t kOwnNumber = -1;
    int sever = 0;                // text kind of the box (0 login server, 1 game server)
    int32_t text = kOwnNumber;    // text number of the box
    int32_t next = 999;           // the state the record moves the scene to
    // With `next` 98: the state the scene goes on from when the warning pause
    // ends (-1: it stays in 98).
    int32_t resume = -1;
};

// A scene's error records: error number -> road. Numbers not listed take the
// `otherwise` road.
class ErrorTable {
public:
    struct Row {
        std::vector<uint16_t> numbers;
        ErrorRoad road;
    };
    ErrorTable() = default;
    ErrorTable(std::vector<Row> rows, ErrorRoad otherwise);

    const ErrorRoad& road(uint16_t number) const;

private:
    std::vector<Row> rows_;
    ErrorRoad otherwise_{0, 99, 999, -1};
};

struct NetWaitConfig {
    // Server kind of the time-out texts (0 login server, 1 game server).
    int sever = 0;
    // Wait frame on which the connecting image is shown; 0: the scene has no
    // connecting image (it is never shown, not even on a retry).
    int connecting_after = 60;
    // Wait frame on which the wait gives up.
    int give_up_after = 1200;
    // Length of the warning pause (98), of the error pause (999) and of the
    // pause after a lost link (35).
    int warning_frames = 180;
    int error_frames = 180;
    int link_lost_frames = 300;
    // Logged with the time-out count when a wait gives up ("" none).
    std::string timeout_log;
    // Logged when 99 goes on to 999 ("" none).
    std::string error_log;

    // The request that state 1 sends once the link is up.
    void (ClientSession::*connect_request)() = &ClientSession::SendConnect;
    // The scene's error records.
    ErrorTable errors;

    // Watchdog: the states in which it does nothing.
    std::vector<int32_t> watchdog_off;
    // The error box's text when the link is gone.
    std::string disconnected_text;
    // The connecting image is hidden when the link is gone.
    bool disconnected_hides_connecting = false;
    // Logged once each time the network is lost while the link is up ("" none).
    std::string network_lost_log;

    // The scenes' settings.
    static NetWaitConfig login();
    static NetWaitConfig server_select();
    static NetWaitConfig lobby();
    static NetWaitConfig game();
};

// What a scene does where a shared road ends.
class NetScene {
public:
    virtual ~NetScene() = default;
    // The error pause (999) is over and the link closed: the scene leaves or
    // returns to idle.
    virtual void error_road_over() = 0;
    // The warning pause (98) after error `number` is over; the state is the
    // resume state of its road (waittimer and timeoutcnt 0).
    virtual void warning_over(uint16_t number) { (void)number; }
    // The first frame of the pause after a lost link (35).
    virtual void link_lost_shown() {}
    // That pause is over, the error box hidden and the link closed. A scene
    // without a road of its own ends it as its error road.
    virtual void link_lost_over() { error_road_over(); }
};

class NetWait {
public:
    explicit NetWait(NetWaitConfig config);
    NetWait(NetWaitConfig config, NetView& view);
    ~NetWait();
    NetWait(const NetWait&) = delete;
    NetWait& operator=(const NetWait&) = delete;

    // The scene's network step record; scenes read and write it directly.
    NetStr netstr;

    const NetWaitConfig& config() const { return config_; }
    NetView& view() { return *view_; }
    int32_t seq() const { return netstr.seq; }

    // Goes to a state; go_wait also starts a new wait (waittimer 0).
    void go(int32_t state) { netstr.seq = state; }
    void go_wait(int32_t state) {
        netstr.seq = state;
        netstr.waittimer = 0;
    }
    // The link answered: waittimer and timeoutcnt back to 0.
    void reset_wait() {
        netstr.waittimer = 0;
        netstr.timeoutcnt = 0;
    }

    // --- the link and the answers ------------------------------------------
    // The scene's answer handler.
    void answer_with(SocketResponse handler);
    // The handler as a callback for the session (BeginSocket, onSocketResponse);
    // it knows which wait it came from.
    SocketResponse answers() const;
    // The handler becomes the session's onSocketResponse.
    void register_answers();
    // The session's onSocketResponse is emptied when it is this wait's handler
    // (the scene is going; one that another scene registered since is kept).
    void unregister_answers();
    // Once per frame, outside test mode: takes at most one whole message off
    // the session's link and hands its payload to the handler; after a time-out, until
    // the error road ends, the message is dropped with a log line instead.
    void poll();
    // True while answers are dropped.
    bool dropping_answers() const;

    // State 0 of the scenes that connect afresh: a left-over link is closed;
    // with an address, a new link is opened (a blocking connect); then state 1
    // with a new wait.
    void connect(const std::string& address, int port);

    // --- the shared states -------------------------------------------------
    // One frame of a shared state (1, 2, 32, 33, 35, 98, 99, 999); false for
    // any other state, which the scene steps itself.
    bool step(NetScene& scene);

    // States 1 and 2, the waits of a connect. 1: once the link is up the wait
    // restarts, the connect request goes out and the state is 2; until then a
    // wait with time-out for the network error (99). 2: the wait for the
    // connect answer (which moves the scene on), with the same limit, so a
    // server that accepts the link and never answers cannot hold the scene.
    void connect_wait_step();

    // One frame of a wait with time-out for error number n. Returns true on
    // the frame it gives up: the error box shows the text of n, timeoutcnt and
    // quitdly are 0 and the state is 999.
    bool wait(uint16_t n);
    // Gives up at once as a time-out of n does.
    void give_up(uint16_t n);

    // State 98: true on the frame the warning pause ends (quitdly 0, the error
    // box hidden).
    bool warning_step();
    // State 99: on to 999.
    void error_step();
    // State 999: true on the frame the error pause ends (quitdly 0).
    bool error_quit_step();
    // State 35 (and any state with that road): the pause after a lost link.
    void link_lost_step(NetScene& scene);

    // A pause of `frames` frames counted in quitdly.
    enum class Pause { first, running, done };
    // quitdly += 1; `first` on the pause's first frame (when frames > 1),
    // `done` when quitdly reaches `frames` (quitdly is left as it is).
    Pause pause(int frames);

    // --- error records -----------------------------------------------------
    // An error record of the login or lobby server: quitdly 0; a record of
    // error code 1 takes the road of its error number (true); any other code
    // changes nothing more (false).
    bool error_record(const ST_S_PT_ERROR& rec);
    // The road of error number n: quitdly 0, the road's text in the error
    // box, the road's state.
    void take_error_road(uint16_t n);
    // The number of the last error road taken.
    uint16_t error_number() const { return error_number_; }

    // --- watchdog ----------------------------------------------------------
    // Once per frame before the state step. `may_act` false (the game scene in
    // the middle of a spin) leaves the state alone.
    enum class Watch { quiet, network_lost, disconnected };
    // Network lost while connected: state 33. Link gone: state 35, quitdly 0,
    // the error box with the disconnected text. Nothing in the watchdog's off
    // states.
    Watch watchdog(bool connected, bool reachable, bool may_act = true);
    bool watchdog_off() const;

    // State 33: the network back, on to `retry_state`; else a wait for n.
    void lost_connect_step(bool reachable, int32_t retry_state = 32, uint16_t n = 99);

private:
    NetWaitConfig config_;
    NetView* view_;
    SocketResponse handler_;
    std::vector<uint8_t> buffer_;
    std::vector<uint8_t> payload_;  // the payload of the message read this frame
    uint16_t error_number_ = 0;
    // A wait gave up; answers are dropped while the error road (999) runs.
    bool timed_out_ = false;
    // The network-lost line was written for the current loss.
    bool network_lost_logged_ = false;
};

}  // namespace session
