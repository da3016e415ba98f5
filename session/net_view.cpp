// The shared view of the network waits: the error box and the connecting
// image that the current scene stored in the global state.
#include "engine/log.h"
#include "session/net_wait.h"

namespace session {

namespace {

class SharedNetView final : public NetView {
public:
    void show_connecting() override {}
    void hide_connecting() override {}
    void show_error(int sever, uint16_t num) override {
        engine::log_debug("error box: server kind " + std::to_string(sever) + " number " + std::to_string(num));
    }
    void set_error_text(const std::string& text) override { engine::log_debug("error box: " + text); }
    void show_error_box() override {}
    void hide_error() override {}
};

}  // namespace

NetView& shared_net_view() {
    static SharedNetView view;
    return view;
}

}  // namespace session
