#include "shell/main_scene.h"

#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "session/pub_static.h"
#include "shell/bundles.h"

void MainScene::start() {
    auto& app = engine::app();
    app.set_sleep_timeout(engine::Application::kNeverSleep);
    if (pub_static::GAME_FULLSCREEN_MODE) app.set_resolution(1280, 720, true);
    else app.set_resolution(640, 360, false);
    engine::find("copyright_txt")->get<engine::Text>()->set_text(pub_static::copyright_string);

    networkmag_txt = engine::find("networkmag_txt")->get<engine::Text>();
    error_txt = engine::find("error_txt")->get<engine::Text>();
    exittimer = 0;
    error_txt->object().set_active(false);

    // Read once: a network that comes or goes during the wait changes nothing.
    switch (app.reachability()) {
    case 1:
        internetPossiblyAvailable = true;
        engine::log_debug("You are connected to a MOBILE network.");
        networkmag_txt->set_text("YOU ARE CONNECTED TO A MOBILE DATA NETWORK.");
        break;
    case 2:
        internetPossiblyAvailable = true;
        engine::log_debug("You are connected to a Wi-Fi network.");
        networkmag_txt->set_text("YOU ARE CONNECTED TO Wi-Fi NETWORK OR LAN.");
        break;
    default:
        internetPossiblyAvailable = false;
        engine::log_debug("default :(");
        error_txt->object().set_active(true);
        networkmag_txt->object().set_active(false);
        break;
    }

    app.set_run_in_background(true);
    app.set_target_frame_rate(60);

    pub_static::preview_info.iPreRevealValue.fill(0);
    pub_static::stProgressJackpotView.Begin();
}

void MainScene::step() {
    exittimer += 1;
    if (exittimer != kShowFrames) return;
    if (internetPossiblyAvailable) {
        engine::scenes().load("To_login");
        shell::destroy_bundle_loader_object();
    } else {
        engine::log_debug("no network reachable: quit");
        engine::app().quit();
    }
}
