// The driver's run set-up from a local bundle folder: only the catalogue and
// the first scene's bundle are read at launch, every other bundle when the
// run first asks for one of its scenes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/driver.h"
#include "engine/engine.h"

namespace {

namespace fs = std::filesystem;

class DriverBundles : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("driver_bundles_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "scenes");
        std::ofstream(dir_ / "scenes" / "first.json") << R"({"scene": "Demo_Start", "objects": [{"name": "A"}]})";
        std::ofstream(dir_ / "scenes" / "second.json") << R"({"scene": "demo_next", "objects": [{"name": "B"}]})";
        std::string err;
        // Two bundles that need nothing of each other.
        ASSERT_TRUE(engine::pack_bundles({plan("first"), plan("second")}, dir_.string(), &err)) << err;
        engine::SceneRegistry::instance().remove("demo_start");
        engine::SceneRegistry::instance().remove("demo_next");
    }
    void TearDown() override {
        engine::SceneRegistry::instance().set_source(nullptr);
        engine::SceneRegistry::instance().remove("demo_start");
        engine::SceneRegistry::instance().remove("demo_next");
        fs::remove_all(dir_);
    }
    app::Options options(const std::string& first_scene) const {
        app::Options o;
        o.bundle_folder = dir_.string();
        o.first_scene = first_scene;
        return o;
    }
    // Bundle NAME holds scenes/NAME.json.
    engine::BundlePlan plan(const std::string& name) const {
        return {name, {(dir_ / "scenes" / (name + ".json")).string()}, {}};
    }
    // Makes the bundle `name` unreadable as the catalogue has it.
    void spoil(const std::string& name) const { std::ofstream(dir_ / name, std::ios::app) << " "; }
    fs::path dir_;
};

TEST_F(DriverBundles, LaunchReadsOnlyTheFirstScenesBundleAndTheRestWhenAsked) {
    auto& registry = engine::SceneRegistry::instance();
    // The other bundle is spoilt: a launch that read it would fail.
    spoil("second");
    std::string err;
    ASSERT_TRUE(app::prepare_run(options("Demo_Start"), &err)) << err;
    EXPECT_NE(registry.names().size(), 0u);
    bool second_held = false;
    for (const std::string& n : registry.names()) second_held |= engine::same_scene_name(n, "demo_next");
    EXPECT_FALSE(second_held);
    EXPECT_TRUE(registry.has("demo_start"));

    // Asked for, the spoilt bundle is refused with a clear line, and the
    // scene stays unknown.
    {
        engine::LogCapture log;
        EXPECT_FALSE(registry.has("demo_next"));
        EXPECT_TRUE(log.contains("hash"));
    }
    // Mended, it is read when first asked for; a scene no bundle holds stays unknown.
    ASSERT_TRUE(engine::pack_bundles({plan("second")}, (dir_ / "again").string(), &err)) << err;
    fs::copy_file(dir_ / "again" / "second", dir_ / "second", fs::copy_options::overwrite_existing);
    EXPECT_NE(registry.get("DEMO_NEXT"), nullptr);
    EXPECT_FALSE(registry.has("no_such_scene"));
}

TEST_F(DriverBundles, ABrokenFirstBundleStopsTheLaunch) {
    spoil("first");
    std::string err;
    EXPECT_FALSE(app::prepare_run(options("demo_start"), &err));
    EXPECT_NE(err.find("hash"), std::string::npos) << err;
}

}  // namespace
