#pragma once
// A headless client from the server selection on, against the loopback TR and
// game servers, in strict mode: the scene files of the server selection and
// the lobby, and loader scenes that open their next scene by name (the
// loaders' bundle work is tested on its own).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/content.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/settings.h"
#include "engine/testing.h"
#include "shell/p_autoback.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "shell/lobby2d.h"
#include "games/register_all.h"
#include "shell/severselect3d.h"
#include "tools/loopback/loopback.h"

namespace shelltest {

// Stands in for a loader scene: opens its target on the first frame.
class LoaderStandIn : public engine::Behaviour {
public:
    explicit LoaderStandIn(std::string target = "") : target_(std::move(target)) {}
    void step() override {
        if (!done_ && !target_.empty()) engine::scenes().load(target_);
        done_ = true;
    }

private:
    std::string target_;
    bool done_ = false;
};

inline void reset_global_state() {
    pub_static::NetWork.EndSocket();
    pub_static::reset_run();
    // The road starts in the server selection, after a login with the sound on
    // and scenes opened by name.
    pub_static::GAME_BUNDLE_MODE = false;
    pub_static::playstr.sound_sw = true;
}

class Road : public ::testing::Test {
protected:
    void SetUp() override {
        reset_global_state();
        slot::register_all_classes();
        for (const char* f : {"severselect3d.json", "lobby.json"}) {
            std::string err;
            ASSERT_TRUE(engine::register_scene_file(std::string(SLOT_SOURCE_DIR) + "/assets/scenes/" + f, &err))
                << err;
        }
        auto& reg = engine::SceneRegistry::instance();
        reg.add_builder("To_login", [](engine::Scene& s) { s.create("SCENE_MAIN").add<LoaderStandIn>(); });
        reg.add_builder("To_lobby", [](engine::Scene& s) { s.create("SCENE_MAIN").add<LoaderStandIn>("lobby"); });
        reg.add_builder("To_game", [](engine::Scene& s) { s.create("SCENE_MAIN").add<LoaderStandIn>(); });
        engine::app().set_reachability(2);

        std::string err;
        ASSERT_TRUE(servers.start(0, 0, &err)) << err;
        pub_static::TrServerIP = "127.0.0.1";
        pub_static::TrServerPort = servers.tr().port();
        pub_static::loginstr.ID = "123456";
    }

    void TearDown() override {
        pub_static::NetWork.EndSocket();
        servers.stop();
        engine::Settings::instance().erase("device_ipv4");
    }

    // One frame of the servers and of the client.
    void frame() {
        servers.step();
        rt.run_frame();
    }
    // Runs frames until `done` holds (checked after each frame) or `limit`
    // frames have run; returns the frames run, or -1 when `done` never held.
    int run_until(const std::function<bool()>& done, int limit) {
        for (int i = 1; i <= limit; ++i) {
            frame();
            if (done()) return i;
        }
        return -1;
    }
    void run(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    int until_scene(const std::string& name, int limit) {
        return run_until([&] { return engine::same_scene_name(scene(), name); }, limit);
    }
    static std::string scene() { return engine::scenes().current_name(); }

    void open(const char* name) { ASSERT_TRUE(engine::scenes().open_now(name)); }

    // The controllers of the open scene (nullptr when another scene is open).
    static severselect3d* selection() {
        auto* o = engine::try_find("SCRIPT_");
        return o ? o->try_get<severselect3d>() : nullptr;
    }
    static lobby2d* lobby() {
        auto* o = engine::try_find("SCRIPT_");
        return o ? o->try_get<lobby2d>() : nullptr;
    }
    static lobby2d_play* lobby_play() {
        auto* o = engine::try_find("SCRIPT_");
        return o ? o->try_get<lobby2d_play>() : nullptr;
    }
    static int32_t lobby_state() { return lobby() ? lobby()->netstr().seq : -1; }
    static int32_t selection_state() { return selection() ? selection()->netstr().seq : -1; }

    static bool error_shown() { return pub_static::ERROR_BOX && pub_static::ERROR_BOX->active_self(); }
    static std::string error_text() { return pub_static::error_txt ? pub_static::error_txt->text() : ""; }

    // From the server selection into the idle lobby.
    void reach_lobby_idle() {
        open("severselect3d");
        ASSERT_GT(run_until([] { return lobby_state() == NETSEQ::NET_GAME_PLAY; }, 400), 0)
            << "scene " << scene() << " lobby state " << lobby_state();
    }

    static engine::Button* game_button(int i) {
        std::string path = "GAME_SELECT/Select_View/Viewport/Content/";
        path += i == 0 ? "game_button" : "game_button_" + std::to_string(i);
        auto* o = engine::try_find(path);
        return o ? o->try_get<engine::Button>() : nullptr;
    }

    engine::Runtime rt;
    engine::testing::StrictScope strict;
    loopback::LoopbackServers servers;
};

}  // namespace shelltest
