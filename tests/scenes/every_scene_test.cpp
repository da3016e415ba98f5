// Every scene the client ships, opened in strict mode with every program
// class registered and run for a few frames: a name the code looks up and the
// scene lacks, a class or a clip that is not there, fails the test. The scene
// files are found in the source folder and the bundles in the build's bundle
// folder when the test runs, so a new scene is checked without editing this.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/content.h"
#include "engine/engine.h"
#include "engine/net/bundle_loader.h"
#include "engine/testing.h"
#include "session/game_catalogue.h"
#include "session/pub_static.h"
#include "shell/bundles.h"
#include "shell/load_scenes.h"
#include "games/register_all.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSceneFolder = fs::path(SLOT_SOURCE_DIR) / "assets" / "scenes";
const fs::path kDataFolder = fs::path(SLOT_BINARY_DIR) / "data";
const fs::path kBundleFolder = kDataFolder / "AssetBundles" / "Android";
// Enough for every scene's start and its first waits and requests.
constexpr int kFrames = 30;

void register_every_class() {
    slot::register_all_classes();
}

// A loopback port that nobody listens on: a connect to it is refused at once.
int closed_port() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    int port = 0;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    if (fd >= 0) ::close(fd);
    return port;
}

// Every scene file under the scene folder (folders named "parts" hold parts).
std::vector<std::string> scene_files() {
    std::vector<std::string> out;
    for (auto it = fs::recursive_directory_iterator(kSceneFolder); it != fs::recursive_directory_iterator(); ++it) {
        if (it->is_directory() && it->path().filename() == "parts") {
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file() && it->path().extension() == ".json") out.push_back(it->path().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

class EveryScene : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() / ("slot_every_scene_" + std::string(info->name()) + "_" +
                                            std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        port_ = closed_port();
        ASSERT_NE(port_, 0);
        register_every_class();
    }
    void TearDown() override {
        engine::Settings::instance().clear();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Opens one registered scene in a fresh run and steps it for kFrames (or
    // until it quits). Servers are a closed port, the bundles the build's.
    void run_scene(const std::string& scene) {
        SCOPED_TRACE("scene " + scene);
        auto& settings = engine::Settings::instance();
        settings.clear();
        settings.set("data_folder", (dir_ / "data").string());
        settings.set("persistent_folder", (dir_ / "persistent").string());
        settings.set("bundles.live_store", "file://" + kDataFolder.string());
        settings.set("tr_server.address", "127.0.0.1");
        settings.set_int("tr_server.port", port_);
        pub_static::NetWork.EndSocket();
        pub_static::reset_run();
        engine::BundleLoader loader((dir_ / "cache").string());
        shell::use_bundle_loader(&loader);
        {
            engine::Runtime rt;
            engine::testing::StrictScope strict;
            ASSERT_TRUE(rt.scenes().open_now(scene));
            rt.run_frames(kFrames);
        }
        pub_static::NetWork.EndSocket();
        pub_static::reset_run();
        shell::use_bundle_loader(nullptr);
    }

    fs::path dir_;
    int port_ = 0;
};

TEST_F(EveryScene, EverySceneFileOpensAndRunsInStrictMode) {
    const auto files = scene_files();
    ASSERT_FALSE(files.empty()) << kSceneFolder;
    std::vector<std::string> names;
    for (const auto& f : files) {
        std::string err;
        auto def = engine::load_scene_file(f, &err);
        ASSERT_TRUE(def) << err;
        ASSERT_TRUE(engine::register_scene_file(f, &err)) << err;
        names.push_back(def->name);
    }
    for (const auto& name : names) run_scene(name);
}

TEST_F(EveryScene, EveryPackedBundleLoadsAndItsScenesRunInStrictMode) {
    engine::LocalBundleLoader bundles(kBundleFolder.string());
    std::string err;
    ASSERT_TRUE(bundles.load_catalogue(&err)) << err;
    ASSERT_FALSE(bundles.catalogue().bundles.empty());
    for (const auto& [bundle, entry] : bundles.catalogue().bundles) {
        SCOPED_TRACE("bundle " + bundle);
        ASSERT_TRUE(bundles.load_bundle(bundle, &err)) << err;
        EXPECT_FALSE(entry.scenes.empty());
        for (const auto& scene : entry.scenes) run_scene(scene);
    }
}

// The loader into a game opens a game's scene only when it carries the
// module's main class on "SCRIPT_": every packed game scene does.
TEST_F(EveryScene, EveryPackedGameSceneCarriesItsModulesMainClass) {
    engine::LocalBundleLoader bundles(kBundleFolder.string());
    std::string err;
    ASSERT_TRUE(bundles.load_catalogue(&err)) << err;
    int checked = 0;
    for (const session::GameEntry& game : session::kGames) {
        if (!bundles.catalogue().bundles.count(shell::bundle_file(game.bundle))) continue;
        ASSERT_TRUE(bundles.load_bundle(shell::bundle_file(game.bundle), &err)) << err;
        EXPECT_EQ(shell::missing_controller(game.scene, std::string(game.module) + "_main"), "") << game.scene;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
