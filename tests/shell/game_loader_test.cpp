// The loader into a game checks the game's scene before it opens it. A scene
// that lacks "SCRIPT_", or the module's main class on it, or that is not there
// at all, would leave the player where nothing runs: the loader shows the
// error text instead and goes back to the lobby on a new link, without
// quitting. A complete scene opens as before; from a bundle or by name alike.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <ostream>
#include <string>

#include "engine/log.h"
#include "session/pub_static.h"
#include "shell/load_scenes.h"
#include "shell_run.h"
#include "tools/loopback/memory_link.h"

namespace {

using shelltest::ShellRun;

constexpr const char* kNetworkText = "Network Error!!\nPlease Check Your Network\nand Restart application!!";
constexpr int kGameRow = 24;  // module g01
constexpr const char* kScene = "G01_BravikSolune";

struct SceneCase {
    const char* name;
    // The scene file: its text, nullptr for the game's own file, "" none.
    const char* text;
    bool bundle;  // it comes in the game's bundle, else it is registered by name
    bool opens;
};

void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.name; }

const SceneCase kCases[] = {
    {"NoScript", R"({"scene": "G01_BravikSolune", "objects": [
        {"name": "G01_BRAVIK_SOLUNE", "children": [{"name": "REEL_GROUP1"}]}]})",
     true, false},
    {"ScriptWithoutController", R"({"scene": "G01_BravikSolune", "objects": [
        {"name": "G01_BRAVIK_SOLUNE", "children": [
            {"name": "SCRIPT_", "components": [{"class": "PUB_Cam"}, {"class": "P_autoback"}]}]}]})",
     true, false},
    {"AnotherModulesController", R"({"scene": "G01_BravikSolune", "objects": [
        {"name": "SCRIPT_", "components": [{"class": "g02_main"}]}]})",
     false, false},
    {"ControllerBesideScript", R"({"scene": "G01_BravikSolune", "objects": [
        {"name": "G01_BRAVIK_SOLUNE", "components": [{"class": "g01_main"}],
         "children": [{"name": "SCRIPT_"}]}]})",
     false, false},
    // Look-ups find the first "SCRIPT_": the game would never reach the second.
    {"ControllerOnASecondScript", R"({"scene": "G01_BravikSolune", "objects": [
        {"name": "G01_BRAVIK_SOLUNE", "children": [{"name": "SCRIPT_"}]},
        {"name": "SCRIPT_", "components": [{"class": "g01_main"}]}]})",
     true, false},
    {"NoSuchScene", "", false, false},
    {"CompleteSceneFromItsBundle", nullptr, true, true},
    {"CompleteSceneByName", nullptr, false, true},
};

class GameLoader : public ShellRun, public ::testing::WithParamInterface<SceneCase> {
protected:
    void SetUp() override {
        ShellRun::SetUp();
        if (HasFatalFailure()) return;
        engine::SceneRegistry::instance().remove(kScene);
        pub_static::Game_Kind = kGameRow;
        // The lobby kept its link to the game server open into the game.
        pub_static::NetWork.use_link_factory(game_server_.factory());
        ASSERT_TRUE(pub_static::NetWork.BeginSocket(ClientSession::kTcpLink, "10.0.0.7", 15320));
        pub_static::playstr.game_to_lobby_sw = true;
    }
    void TearDown() override {
        pub_static::NetWork.EndSocket();
        pub_static::NetWork.use_link_factory({});
        ShellRun::TearDown();
    }

    // Puts the case's scene where the loader looks for it.
    void offer(const SceneCase& c) {
        pub_static::GAME_BUNDLE_MODE = c.bundle;
        if (c.text && !*c.text) return;
        std::string file = shelltest::scene_file(kScene);
        if (c.text) {
            file = (dir_ / "game_scene.json").string();
            std::ofstream(file) << c.text;
        }
        std::string err;
        if (c.bundle) {
            ASSERT_TRUE(engine::pack_bundles({{"g01_braviksolune.bundle", {file}, {}}}, bundle_dir().string(), &err))
                << err;
        } else {
            ASSERT_TRUE(engine::register_scene_file(file, &err)) << err;
        }
    }

    loopback::MemoryServer game_server_;
};

TEST_P(GameLoader, ASceneThatCannotStartShowsTheErrorAndGoesToTheLobby) {
    const SceneCase& c = GetParam();
    offer(c);
    if (HasFatalFailure()) return;
    engine::LogCapture log;
    ASSERT_TRUE(rt_.scenes().open_now("To_game"));

    if (c.opens) {
        ASSERT_TRUE(run_until_scene(kScene, 200));
        EXPECT_FALSE(log.contains("cannot start"));
        EXPECT_TRUE(pub_static::NetWork.m_bSocketReady);
        EXPECT_TRUE(pub_static::playstr.game_to_lobby_sw);
        return;
    }
    ASSERT_TRUE(run_until([&] { return text_of("download_txt") == kNetworkText; }, 200));
    const int64_t shown = now();
    EXPECT_TRUE(log.contains("cannot start"));
    run(LoaderScene::kRefusedFrames - 2);
    EXPECT_TRUE(in_scene("To_game"));
    EXPECT_EQ(text_of("download_txt"), kNetworkText);
    run(1);
    EXPECT_TRUE(in_scene("To_lobby"));
    EXPECT_EQ(opened_at("To_lobby") - shown, LoaderScene::kRefusedFrames - 1);
    EXPECT_EQ(opened_at(kScene), -1);
    EXPECT_FALSE(quit());
    // As from a game scene's error: the lobby connects afresh.
    EXPECT_FALSE(pub_static::NetWork.m_bSocketReady);
    EXPECT_FALSE(pub_static::playstr.game_to_lobby_sw);
}

INSTANTIATE_TEST_SUITE_P(Scenes, GameLoader, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SceneCase>& info) { return std::string(info.param.name); });

}  // namespace
