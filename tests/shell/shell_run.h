#pragma once
// A headless client run for the shell tests: a fresh runtime in strict mode,
// the shell's classes and built-in scenes registered, the login scene packed
// into a bundle folder of its own, a fresh bundle loader, and the loopback
// servers stepped before every frame. Each frame's scene change is recorded.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/content.h"
#include "engine/engine.h"
#include "engine/net/bundle_loader.h"
#include "engine/testing.h"
#include "session/pub_static.h"
#include "shell/bundles.h"
#include "games/register_all.h"
#include "shell/startup.h"
#include "tools/loopback/loopback.h"

namespace shelltest {

inline std::string scene_file(const std::string& name) {
    return std::string(SLOT_SOURCE_DIR) + "/assets/scenes/" + name + ".json";
}

class ShellRun : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("slot_shell_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);

        reset_globals();
        engine::Settings::instance().clear();
        engine::Settings::instance().set("data_folder", dir_.string());

        slot::register_all_classes();
        std::string err;
        // The scenes that ship in the client itself (the others come in bundles).
        for (const auto& name : shell::builtin_scene_names())
            ASSERT_TRUE(engine::register_scene_file(scene_file(name), &err)) << err;
        ASSERT_TRUE(engine::pack_bundles({{"login.bundle", {scene_file("login")}, {}}}, bundle_dir().string(), &err))
            << err;

        loader_ = std::make_unique<engine::BundleLoader>((dir_ / "cache").string());
        shell::use_bundle_loader(loader_.get());

        ASSERT_TRUE(servers_.start(0, 0, &err)) << err;
        engine::Settings::instance().set("tr_server.address", "127.0.0.1");
        engine::Settings::instance().set_int("tr_server.port", servers_.tr().port());
    }

    void TearDown() override {
        pub_static::NetWork.EndSocket();
        servers_.stop();
        shell::use_bundle_loader(nullptr);
        loader_.reset();
        engine::Settings::instance().clear();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    static void reset_globals() {
        pub_static::NetWork.EndSocket();
        pub_static::reset_run();
        pub_static::copyright_string = "Ver.test";
    }

    std::filesystem::path bundle_dir() const { return dir_ / "AssetBundles" / "Android"; }

    // One frame: the servers, then the client; a scene change is recorded.
    void frame() {
        servers_.step();
        rt_.run_frame();
        const std::string now = rt_.scenes().current() ? rt_.scenes().current_name() : "";
        if (now != last_scene_) {
            opened_.emplace_back(now, rt_.clock().frame());
            last_scene_ = now;
        }
    }
    void run(int n) {
        for (int i = 0; i < n && !quit(); ++i) frame();
    }
    // Runs until pred holds (checked after each frame); false after max frames.
    bool run_until(const std::function<bool()>& pred, int max = 5000) {
        for (int i = 0; i < max; ++i) {
            if (pred()) return true;
            if (quit()) return false;
            frame();
        }
        return pred();
    }
    bool in_scene(const std::string& name) {
        return rt_.scenes().current() && engine::same_scene_name(rt_.scenes().current_name(), name);
    }
    bool run_until_scene(const std::string& name, int max = 5000) {
        return run_until([&] { return in_scene(name); }, max);
    }
    bool quit() { return rt_.app().quit_requested(); }
    int64_t now() { return rt_.clock().frame(); }

    // The frame at the end of which a scene opened (-1 when it did not).
    int64_t opened_at(const std::string& name) const {
        for (const auto& [scene, at] : opened_)
            if (engine::same_scene_name(scene, name)) return at;
        return -1;
    }

    // A press of a button (by path) at the start of frame `at`.
    void press(int64_t at, const std::string& path) {
        engine::InputAction a;
        a.frame = at;
        a.kind = engine::InputAction::Kind::Press;
        a.target = path;
        rt_.input().add(a);
    }

    // Opens the start scene (before the first frame).
    void start_client() {
        last_scene_.clear();
        ASSERT_TRUE(rt_.scenes().open_now("MainScene"));
        last_scene_ = rt_.scenes().current_name();
        opened_.emplace_back(last_scene_, 0);
    }

    // Opens the login scene directly from its bundle's scenes.
    void open_login() {
        std::string err;
        ASSERT_TRUE(engine::register_scene_file(scene_file("login"), &err)) << err;
        ASSERT_TRUE(rt_.scenes().open_now("login"));
        last_scene_ = rt_.scenes().current_name();
        opened_.emplace_back(last_scene_, now());
    }

    // The text shown by a label found by path in the current scene.
    std::string text_of(const std::string& path) {
        engine::GameObject* obj = engine::try_find(path);
        if (!obj) return "<missing " + path + ">";
        auto* t = obj->try_get<engine::Text>();
        return t ? t->text() : "<no text at " + path + ">";
    }
    bool shown(const std::string& path) {
        engine::GameObject* obj = engine::try_find(path);
        return obj && obj->active();
    }

    engine::Runtime rt_;
    engine::testing::StrictScope strict_;
    loopback::LoopbackServers servers_;
    std::unique_ptr<engine::BundleLoader> loader_;
    std::filesystem::path dir_;
    std::vector<std::pair<std::string, int64_t>> opened_;
    std::string last_scene_;
};

}  // namespace shelltest
