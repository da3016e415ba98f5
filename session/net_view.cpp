// The shared view of the network waits: the error box and the connecting
// image that the current scene stored in the global state. Each handle is
// harmless when its scene lacks the part or has gone.
#include "engine/scene.h"
#include "session/net_wait.h"
#include "session/pub_static.h"

namespace session {

namespace {

class SharedNetView final : public NetView {
public:
    void show_connecting() override { pub_static::connect_img->object().set_active(true); }
    void hide_connecting() override { pub_static::connect_img->object().set_active(false); }
    void show_error(int sever, uint16_t num) override { pub_static::ErrorMassage(sever, num); }
    void set_error_text(const std::string& text) override { pub_static::error_txt->set_text(text); }
    void show_error_box() override { pub_static::ERROR_BOX->set_active(true); }
    void hide_error() override { pub_static::ERROR_BOX->set_active(false); }
};

}  // namespace

NetView& shared_net_view() {
    static SharedNetView view;
    return view;
}

void bind_error_box() {
    pub_static::ERROR_BOX = engine::find("Canvas/ERROR_BOX");
    pub_static::error_txt = pub_static::ERROR_BOX->find("error_txt")->get<engine::Text>();
    pub_static::ERROR_BOX->set_active(false);
}

}  // namespace session
