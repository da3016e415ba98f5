// The bundle download's routine: the scene-bundle loader pointed at the patch
// server's FTP asset folder, against a real FTP server on the loopback address.
#include "shell/download_bundle.h"
#include "shell/bundles.h"

#include "engine/engine.h"
#include "engine/net/bundle_loader.h"
#include "engine/net/content_hash.h"
#include "tests/shell/patch_server.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace fs = std::filesystem;

constexpr const char* kUser = "bndlUser4";
constexpr const char* kPassword = "bndl-Pw-772";

class BundleDownload : public patchtest::PatchServerTest {
protected:
    BundleDownload() : PatchServerTest(kUser, kPassword) {}

    void SetUp() override {
        PatchServerTest::SetUp();
        // A loader of this test's own: the run's loader keeps a catalogue or a
        // failure for the rest of the run.
        loader_ = std::make_unique<engine::BundleLoader>((root_.path() / "cache").string());
        shell::use_bundle_loader(loader_.get());
        engine::Scene& scene = rt_.scenes().open_empty("bundle_scene");
        engine::GameObject& obj = scene.create("PATCH");
        obj.add<Z4PatchManager>();
        db_ = &obj.add<download_bundle>();
        rt_.run_frame();
    }
    void TearDown() override {
        shell::use_bundle_loader(nullptr);
        PatchServerTest::TearDown();
    }
    template <typename F>
    bool run_until(F done) {
        return patchtest::step_until([&] { rt_.run_frame(); }, done);
    }

    engine::Runtime rt_;
    std::unique_ptr<engine::BundleLoader> loader_;
    download_bundle* db_ = nullptr;
};

TEST_F(BundleDownload, BundleRoutineLoadsTheCatalogueFromThePatchServer) {
    const fs::path folder = remote_ / "DataGameAsset" / "Android";
    patchtest::write_file(folder / "Android", R"({"bundles": {"x.bundle": {"hash": ")" +
                                                  engine::content_hash_hex("abc") +
                                                  R"(", "deps": [], "scenes": ["X"]}}})");
    patchtest::write_file(folder / "x.bundle", "abc");
    engine::LogCapture log;
    db_->DownLoadStart();
    EXPECT_TRUE(db_->bundle_routine_started());
    EXPECT_EQ(loader_->prefix(), ftp_root_ + "DataGameAsset/Android/");
    EXPECT_TRUE(engine::find("PATCH")->persistent());
    EXPECT_FALSE(db_->cancel_button());  // the patcher is idle: no cancel button

    db_->DownLoadStart();  // pending: nothing happens
    EXPECT_EQ(loader_->fetches_started(), 1);

    ASSERT_TRUE(run_until([&] { return db_->down_load_end || !db_->down_load_start; }));
    EXPECT_TRUE(loader_->catalogue_loaded());
    EXPECT_TRUE(db_->DownLoadEndCheck());
    EXPECT_FALSE(db_->down_load_start);
    EXPECT_FALSE(db_->DownLoadEndCheck());
    for (const std::string& l : log.lines()) EXPECT_EQ(l.find(kPassword), std::string::npos) << l;

    // The account went with the routine's end: a later load, even from the
    // same server, logs in without it and is refused.
    ASSERT_TRUE(loader_->set_base_location(ftp_root_ + "DataGameAsset/"));
    loader_->load_scene("x.bundle", "X");
    ASSERT_TRUE(run_until([&] { return loader_->status() == engine::BundleLoader::kStatusFailed; }));
    EXPECT_NE(loader_->download_error("x.bundle").find("530"), std::string::npos)
        << loader_->download_error("x.bundle");
}

TEST_F(BundleDownload, BundleRoutineEndsWhenTheCatalogueFails) {
    engine::LogCapture log;
    db_->DownLoadStart();  // no catalogue on the server
    ASSERT_TRUE(run_until([&] { return !db_->down_load_start; }));
    EXPECT_FALSE(db_->down_load_end);
    EXPECT_FALSE(db_->DownLoadEndCheck());
    EXPECT_TRUE(log.contains("bundle download: catalogue failed"));
    for (const std::string& l : log.lines()) EXPECT_EQ(l.find(kPassword), std::string::npos) << l;
}

}  // namespace
