#pragma once
// The one way of waiting shared by the scenes with a server link (login,
// server selection, lobby, the game scene's network loop).
//
// Each scene keeps its own NETSEQ state table and answer handler; a NetWait
// owns the scene's NetStr record and does what every machine does alike:
//   - a wait with time-out: counts frames, shows the connecting image after a
//     number of frames, gives up with the error box and state 999;
//   - the error pauses: 98 (a warning shown for a while, then the scene
//     retries), 99 (goes on to 999), 999 (the error shown, then the scene
//     leaves or returns to idle);
//   - pauses of other states (quitdly counted, an action on the first frame
//     and one at the end);
//   - the watchdog on the link: network gone while connected, link gone.
// What each scene differs in (limits, server kind of the texts, the watchdog's
// states and text) is a NetWaitConfig; the presets below hold each scene's.
//
//   session::NetWait net{session::NetWaitConfig::login()};
//   switch (net.netstr.seq) {
//   case NETSEQ::NET_CONNET_WAIT:
//       if (connected) { net.reset_wait(); send...; net.go(2); }
//       else net.wait(99);
//       break;
//   case NETSEQ::NET_ERROR: net.error_step(); break;
//   case NETSEQ::NET_ERROR_QUIT: if (net.error_quit_step()) back_to_idle(); break;
//   }
//
// The visible side (connecting image, error box) goes through a NetView; the
// default is the shared error box and connecting image of the global state.
#include <cstdint>
#include <string>
#include <vector>

#include "session/play_records.h"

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

struct NetWaitConfig {
    // Server kind of the time-out texts (0 login server, 1 game server).
    int sever = 0;
    // Wait frame on which the connecting image is shown; 0: never.
    int connecting_after = 60;
    // Wait frame on which the wait gives up.
    int give_up_after = 1200;
    // Length of the warning pause (98) and of the error pause (999).
    int warning_frames = 180;
    int error_frames = 180;
    // Logged with the time-out count when a wait gives up ("" none).
    std::string timeout_log;
    // Logged when 99 goes on to 999 ("" none).
    std::string error_log;

    // Watchdog: the states in which it does nothing.
    std::vector<int32_t> watchdog_off;
    // The error box's text when the link is gone.
    std::string disconnected_text;
    // The connecting image is hidden when the link is gone.
    bool disconnected_hides_connecting = false;
    // Logged on each frame the network is gone while the link is up ("" none).
    std::string network_lost_log;

    // The scenes' settings.
    static NetWaitConfig login();
    static NetWaitConfig server_select();
    static NetWaitConfig lobby();
    static NetWaitConfig game();
};

class NetWait {
public:
    explicit NetWait(NetWaitConfig config);
    NetWait(NetWaitConfig config, NetView& view);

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

    // One frame of a wait with time-out for error number n. Returns true on
    // the frame it gives up: the error box shows the text of n, timeoutcnt and
    // quitdly are 0 and the state is 999.
    bool wait(uint16_t n);
    // Gives up at once as a time-out of n does.
    void give_up(uint16_t n);

    // State 98: true on the frame the warning pause ends (quitdly 0, the error
    // box hidden); the scene then picks the state to retry from.
    bool warning_step();
    // State 99: on to 999.
    void error_step();
    // State 999: true on the frame the error pause ends (quitdly 0); the scene
    // then leaves or returns to idle.
    bool error_quit_step();

    // A pause of `frames` frames counted in quitdly.
    enum class Pause { first, running, done };
    // quitdly += 1; `first` on the pause's first frame (when frames > 1),
    // `done` when quitdly reaches `frames` (quitdly is left as it is).
    Pause pause(int frames);

    // The watchdog, once per frame before the state step. `may_act` false
    // (the game scene in the middle of a spin) leaves the state alone.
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
};

}  // namespace session
