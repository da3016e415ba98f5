// The bundle download's routine: the scene-bundle loader pointed at the patch
// server's FTP asset folder, against a real FTP server on the loopback address.
#include "shell/download_bundle.h"
#include "shell/patcher_components.h"

#include "engine/engine.h"
#include "engine/net/bundle_loader.h"
#include "tests/engine/net_servers.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

constexpr const char* kPassword = "bndl-Pw-772";

void write_file(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

class BundleDownload : public ::testing::Test {
protected:
    void SetUp() override {
        remote_ = root_.path() / "remote";
        fs::create_directories(remote_);
        ASSERT_TRUE(server_.start({nettest::system_python(), SLOT_SOURCE_DIR "/tests/fixtures/net_ftp_server.py",
                                   "{port}", remote_.string(), "bndlUser4", kPassword}));
        ftp_root_ = "ftp://127.0.0.1:" + std::to_string(server_.port()) + "/";
        auto& s = engine::Settings::instance();
        s.set("patch.ftp_root", ftp_root_);
        s.set("patch.ftp_user", "bndlUser4");
        s.set("patch.ftp_password", kPassword);
        engine::Scene& scene = rt_.scenes().open_empty("bundle_scene");
        engine::GameObject& obj = scene.create("PATCH");
        obj.add<Z4PatchManager>();
        db_ = &obj.add<download_bundle>();
        rt_.run_frame();
    }
    void TearDown() override {
        auto& s = engine::Settings::instance();
        s.erase("patch.ftp_root");
        s.erase("patch.ftp_user");
        s.erase("patch.ftp_password");
    }
    template <typename F>
    bool run_until(F done) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end) {
            rt_.run_frame();
            ::usleep(500);
        }
        return done();
    }

    nettest::TempDir root_;
    fs::path remote_;
    std::string ftp_root_;
    nettest::ChildServer server_;
    engine::Runtime rt_;
    download_bundle* db_ = nullptr;
};

}  // namespace

namespace {

// The loader is one per run and keeps a catalogue or a failure for the rest of
// it, so each of these tests needs a process of its own (as CTest runs them).
bool loader_is_fresh() {
    auto& l = engine::BundleLoader::instance();
    return !l.catalogue_loaded() && l.status() != engine::BundleLoader::kStatusFailed &&
           l.fetches_started() == 0;
}

TEST_F(BundleDownload, BundleRoutineLoadsTheCatalogueFromThePatchServer) {
    if (!loader_is_fresh()) GTEST_SKIP() << "the run's bundle loader was used by an earlier test";
    engine::BundleLoader::instance().set_cache_dir((root_.path() / "cache").string());
    write_file(remote_ / "DataGameAsset" / "Android" / "Android", R"({"bundles": {}})");
    engine::LogCapture log;
    db_->DownLoadStart();
    EXPECT_TRUE(db_->bundle_routine_started());
    EXPECT_EQ(engine::BundleLoader::instance().prefix(), ftp_root_ + "DataGameAsset/Android/");
    EXPECT_TRUE(engine::find("PATCH")->persistent());
    EXPECT_FALSE(db_->cancel_button());  // the patcher is idle: no cancel button

    db_->DownLoadStart();  // pending: nothing happens
    EXPECT_EQ(engine::BundleLoader::instance().fetches_started(), 1);

    ASSERT_TRUE(run_until([&] { return db_->down_load_end || !db_->down_load_start; }));
    EXPECT_TRUE(engine::BundleLoader::instance().catalogue_loaded());
    EXPECT_TRUE(db_->DownLoadEndCheck());
    EXPECT_FALSE(db_->down_load_start);
    EXPECT_FALSE(db_->DownLoadEndCheck());
    for (const std::string& l : log.lines()) EXPECT_EQ(l.find(kPassword), std::string::npos) << l;
}

TEST_F(BundleDownload, BundleRoutineEndsWhenTheCatalogueFails) {
    if (!loader_is_fresh()) GTEST_SKIP() << "the run's bundle loader was used by an earlier test";
    engine::BundleLoader::instance().set_cache_dir((root_.path() / "cache").string());
    engine::LogCapture log;
    db_->DownLoadStart();  // no catalogue on the server
    ASSERT_TRUE(run_until([&] { return !db_->down_load_start; }));
    EXPECT_FALSE(db_->down_load_end);
    EXPECT_FALSE(db_->DownLoadEndCheck());
    EXPECT_TRUE(log.contains("bundle download: catalogue failed"));
    for (const std::string& l : log.lines()) EXPECT_EQ(l.find(kPassword), std::string::npos) << l;
}

}  // namespace
