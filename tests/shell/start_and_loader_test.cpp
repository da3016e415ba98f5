// The start scene and the loader scenes: reachability, the loader's texts
// and bar, failures and the quit that follows them, in strict mode.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "shell/load_scenes.h"
#include "shell/main_scene.h"
#include "shell_run.h"

namespace {

using shelltest::ShellRun;

// Both texts are compared whole, so the leading space and the line break count.
constexpr const char* kLoadFailed = " ERROR !!  PLEASE CHECK YOUR NETWORK\nQuit the application.";
constexpr const char* kLost = " ERROR !!  CONNECTING LOST\nQuit the application.";

class StartAndLoader : public ShellRun {
protected:
    // The trace starts only after the base has set up, so the records begin with what the test
    // itself does. TearDown undoes the two in reverse order.
    void SetUp() override {
        ShellRun::SetUp();
        engine::Trace::capture();
    }
    void TearDown() override {
        engine::Trace::close();
        ShellRun::TearDown();
    }
    // Every text the loader's progress label showed, in order, repeats folded.
    static std::vector<std::string> download_texts() {
        std::vector<std::string> out;
        for (const auto& r : engine::Trace::records("text")) {
            const std::string obj = r.value("object", "");
            // "download_txt" has 12 characters. Comparing only the end of the object's name finds
            // the label under whatever parent path the trace gives.
            if (obj.size() < 12 || obj.substr(obj.size() - 12) != "download_txt") continue;
            const std::string t = r.value("text", "");
            // Only neighbouring repeats are folded: A, A, B, A comes out as A, B, A, so a text
            // that returns later is still seen.
            if (out.empty() || out.back() != t) out.push_back(t);
        }
        return out;
    }
};

// The steps add up as 1 + 178 + 1 = 180: the first reads the network and sets up the screen, the
// next 178 only wait, and the last opens the loader.
TEST_F(StartAndLoader, StartSceneReadsTheNetworkOnceAndOpensTheLoaderOnItsStep180) {
    struct Case {
        int reach;
        const char* text;
    };
    for (const Case c : {Case{1, "YOU ARE CONNECTED TO A MOBILE DATA NETWORK."},
                         Case{2, "YOU ARE CONNECTED TO Wi-Fi NETWORK OR LAN."}}) {
        SCOPED_TRACE(c.reach);
        // opened_at() returns the first match, so without this the second case would find the
        // frame at which the first case opened "To_login".
        opened_.clear();
        rt_.app().set_reachability(c.reach);
        pub_static::GAME_FULLSCREEN_MODE = c.reach == 1;
        // Non-zero values, so that the zeros expected after the first frame prove that the start
        // scene cleared the array.
        pub_static::preview_info.iPreRevealValue.fill(7);
        start_client();
        run(1);
        EXPECT_EQ(pub_static::preview_info.iPreRevealValue, (std::array<int32_t, 10>{}));
        EXPECT_EQ(text_of("networkmag_txt"), c.text);
        EXPECT_FALSE(shown("Canvas/error_txt"));
        EXPECT_EQ(rt_.app().screen_width(), c.reach == 1 ? 1280 : 640);
        EXPECT_EQ(rt_.app().screen_height(), c.reach == 1 ? 720 : 360);
        EXPECT_EQ(rt_.app().full_screen(), c.reach == 1);
        EXPECT_EQ(rt_.app().sleep_timeout(), engine::Application::kNeverSleep);
        EXPECT_TRUE(rt_.app().run_in_background());
        EXPECT_EQ(rt_.app().target_frame_rate(), 60);
        // A network that goes away during the wait changes nothing.
        rt_.app().set_reachability(0);
        run(178);
        EXPECT_TRUE(in_scene("MainScene"));
        // Restored before the loader opens, because the loader's own poll reports a network that
        // is gone.
        rt_.app().set_reachability(c.reach);
        run(1);
        EXPECT_TRUE(in_scene("To_login"));
        EXPECT_EQ(opened_at("To_login"), now());
        EXPECT_FALSE(quit());
        rt_.scenes().open_now("MainScene");  // away from the loader before the next case
    }
}

TEST_F(StartAndLoader, WithoutNetworkTheStartSceneQuitsOnItsStep180) {
    rt_.app().set_reachability(0);
    engine::LogCapture log;
    start_client();
    run(1);
    EXPECT_TRUE(shown("Canvas/error_txt"));
    EXPECT_FALSE(shown("Canvas/networkmag_txt"));
    EXPECT_TRUE(log.contains("default :("));
    rt_.app().set_reachability(2);  // read once: coming back changes nothing
    run(178);
    // run() stops stepping once a quit is requested, so a quit that came too early is caught here,
    // after 179 frames.
    EXPECT_FALSE(quit());
    run(1);
    EXPECT_TRUE(quit());
    EXPECT_EQ(now(), 180);
    EXPECT_TRUE(in_scene("MainScene"));
}

TEST_F(StartAndLoader, LoaderShowsLoadingThenCompleteAndOpensTheLogin) {
    ASSERT_TRUE(rt_.scenes().open_now("To_login"));
    ASSERT_TRUE(run_until_scene("login", 60));
    // The loader's label went away with its scene, so its texts are taken from the trace.
    const auto texts = download_texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "LOADING...");
    // The catalogue's arrival shows the completion before the scene's own
    // bundle is fetched.
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[1], " LOADING  COMPLETE!!");
    EXPECT_EQ(text_of("copyright_txt"), "");  // the login's own label, set at its start
    run(1);
    EXPECT_EQ(text_of("copyright_txt"), "Ver.test");
    EXPECT_FALSE(quit());
}

TEST_F(StartAndLoader, AFailedBundleShowsTheErrorAndQuits600FramesLater) {
    // Only the bundle is deleted. Whatever else the packing wrote stays in place, so it is the
    // fetch of the scene's own bundle that fails.
    std::filesystem::remove(bundle_dir() / "login.bundle");
    ASSERT_TRUE(rt_.scenes().open_now("To_login"));
    ASSERT_TRUE(run_until([&] { return text_of("download_txt") == kLoadFailed; }, 120));
    const int64_t failed = now();
    // If the error first shows in frame 10, there must be no quit by the end of frame 608, and
    // there must be one in frame 609.
    run(598);
    EXPECT_FALSE(quit());
    run(1);
    EXPECT_TRUE(quit());
    EXPECT_EQ(now() - failed, 599);  // the 600th frame counting the failed poll's
    EXPECT_TRUE(in_scene("To_login"));
}

TEST_F(StartAndLoader, ALostNetworkShowsConnectingLostAndQuits600FramesLater) {
    rt_.app().set_reachability(0);
    ASSERT_TRUE(rt_.scenes().open_now("To_login"));
    run(1);
    EXPECT_EQ(text_of("download_txt"), kLost);
    auto* ctrl = engine::find("SCRIPT_")->try_get<LoaderScene>();
    ASSERT_NE(ctrl, nullptr);
    // 98 is the value Poll returns for a lost network, kept here as the controller's status.
    EXPECT_EQ(ctrl->d_status, 98);
    run(598);
    // The frame that found the loss counts as well: 1 + 598 = 599, and the next one reaches 600
    // and quits.
    EXPECT_EQ(ctrl->dly, 599);
    EXPECT_FALSE(quit());
    run(1);
    EXPECT_TRUE(quit());
    EXPECT_EQ(now(), 600);
}

// After the first frame no more frames run, so Poll sees only the calls made here and its count of
// unchanged progress depends on them alone.
TEST_F(StartAndLoader, PollTextsAndBar) {
    ASSERT_TRUE(rt_.scenes().open_now("To_login"));
    run(1);
    auto* lc = engine::find("SCENE_MAIN")->try_get<LoadScenes>();
    ASSERT_NE(lc, nullptr);
    auto* bar = engine::find("loading_bar_img")->try_get<engine::Image>();
    ASSERT_NE(bar, nullptr);

    EXPECT_EQ(lc->Poll(0, 0.4567f), 0);
    // The percentage is cut to a whole number before it is printed with two decimals: 45.67
    // becomes 45.00. The bar keeps the uncut fraction.
    EXPECT_EQ(text_of("download_txt"), "DOWNLOADING... PROGRESS : 45.00%");
    EXPECT_NEAR(bar->fill_amount(), 0.4567f, 1e-4);
    // Progress 0: "LOADING..." and the bar as it was.
    EXPECT_EQ(lc->Poll(0, 0.0f), 0);
    EXPECT_EQ(text_of("download_txt"), "LOADING...");
    EXPECT_NEAR(bar->fill_amount(), 0.4567f, 1e-4);
    EXPECT_EQ(lc->Poll(1, 1.0f), 1);
    EXPECT_EQ(text_of("download_txt"), " LOADING  COMPLETE!!");

    // 1200 polls with the same progress while loading: 99, the text left as it was.
    lc->Poll(0, 0.1f);
    // The call above brings a new progress value and starts the count. The loop adds 1199 repeats
    // that still return 0, and the 1200th repeat, after the loop, returns 99.
    for (int i = 1; i < 1200; ++i) ASSERT_EQ(lc->Poll(0, 0.1f), 0) << i;
    EXPECT_EQ(lc->Poll(0, 0.1f), 99);
    EXPECT_EQ(text_of("download_txt"), "DOWNLOADING... PROGRESS : 10.00%");
    // Status 1 never times out.
    for (int i = 0; i < 1300; ++i) ASSERT_EQ(lc->Poll(1, 0.1f), 1);

    // A 99 passed in as the status does write the failure text, unlike the 99 that Poll returns
    // for its own timeout above.
    EXPECT_EQ(lc->Poll(99, 0.3f), 99);
    EXPECT_EQ(text_of("download_txt"), kLoadFailed);
    // A lost network replaces the completion text of the same poll.
    rt_.app().set_reachability(0);
    EXPECT_EQ(lc->Poll(1, 1.0f), 98);
    EXPECT_EQ(text_of("download_txt"), kLost);
    rt_.app().set_reachability(1);
    // The loss is not remembered between polls: with the network back, the same arguments give 1
    // again.
    EXPECT_EQ(lc->Poll(1, 1.0f), 1);
}

TEST_F(StartAndLoader, BundleBaseLocationFollowsTheFlagsAtEachLoad) {
    engine::Settings::instance().set("bundles.test_store", "https://test.example");
    engine::Settings::instance().set("bundles.live_store", "https://live.example");
    const std::string data = "file://" + std::filesystem::absolute(dir_).lexically_normal().string();
    struct Case {
        bool local, test_server;
        std::string base;
    };
    // The first row has both flags set and expects the data folder, so local mode wins over the
    // test server flag. The settings stay the same through the loop and only the flags change.
    const Case cases[] = {
        {true, true, data + "/AssetBundles/"},
        {false, true, "https://test.example/DataGameAsset/"},
        {false, false, "https://live.example/AssetBundles/"},
    };
    for (const auto& c : cases) {
        pub_static::GAME_BUNDLE_LOCAL_MODE = c.local;
        pub_static::GAME_TEST_SEVER = c.test_server;
        EXPECT_EQ(shell::bundle_base_location(), c.base) << c.local << c.test_server;
    }
    // Without store settings both stores are the data folder's bundles.
    engine::Settings::instance().clear();
    // clear() removed this setting along with the stores, and the expected locations are built on
    // it.
    engine::Settings::instance().set("data_folder", dir_.string());
    pub_static::GAME_BUNDLE_LOCAL_MODE = false;
    pub_static::GAME_TEST_SEVER = true;
    EXPECT_EQ(shell::bundle_base_location(), data + "/DataGameAsset/");
    pub_static::GAME_TEST_SEVER = false;
    EXPECT_EQ(shell::bundle_base_location(), data + "/AssetBundles/");
}

TEST_F(StartAndLoader, WithoutBundleModeTheLoaderOpensItsSceneByName) {
    pub_static::GAME_BUNDLE_MODE = false;
    std::string err;
    // The login scene is not among the built-in scenes that SetUp registers, so opening it by name
    // needs this registration.
    ASSERT_TRUE(engine::register_scene_file(shelltest::scene_file("login"), &err)) << err;
    ASSERT_TRUE(rt_.scenes().open_now("To_login"));
    run(1);
    EXPECT_TRUE(in_scene("login"));
    EXPECT_EQ(loader_->fetches_started(), 0);
}

TEST_F(StartAndLoader, GameLoaderOpensTheGameOfTheLobbyRowAndClearsTheSpinFields) {
    pub_static::GAME_BUNDLE_MODE = false;
    pub_static::Game_Kind = 7;
    // An empty scene under the name that row 7 leads to is enough, as the test looks only at which
    // scene opens and what happens to the play state.
    engine::SceneRegistry::instance().add_builder("T19_KellvorAmste", [](engine::Scene&) {});
    auto& p = pub_static::playstr;
    p.credit = 123;
    p.prize = 45;
    p.sound_sw = true;
    p.reelact = 8;
    p.seq = 1;
    p.winjum = 300;
    p.autosw = true;
    p.game_msg_kind = 3;
    p.gamebet = 30;
    ASSERT_TRUE(rt_.scenes().open_now("To_game"));
    run(1);
    EXPECT_TRUE(in_scene("T19_KellvorAmste"));
    EXPECT_EQ(p.reelact, 0);
    EXPECT_EQ(p.seq, 0);
    EXPECT_EQ(p.winjum, 0);
    EXPECT_FALSE(p.autosw);
    EXPECT_EQ(p.game_msg_kind, 0);
    EXPECT_EQ(p.gamebet, 0);
    // Credit, prize and the sound switch must survive, so the loader may clear only the fields of
    // the spin and not the whole play state.
    EXPECT_EQ(p.credit, 123u);
    EXPECT_EQ(p.prize, 45u);
    EXPECT_TRUE(p.sound_sw);
}

TEST_F(StartAndLoader, GameLoaderRefusesARowOutsideTheTable) {
    pub_static::Game_Kind = 42;
    ASSERT_TRUE(rt_.scenes().open_now("To_game"));
    run(1);
    EXPECT_EQ(text_of("download_txt"), kLoadFailed);
    // The error shows in frame 1 and the quit is due 599 frames later, so 600 more frames are
    // enough.
    run(600);
    EXPECT_TRUE(quit());
}

}  // namespace
