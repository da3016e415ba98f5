// The patcher and the bundle download as scene components, stepped by the
// frame loop, against a real FTP server on the loopback address.
#include "shell/download_bundle.h"
#include "shell/file_system.h"
#include "games/register_all.h"
#include "shell/z4_patch_manager.h"

#include "engine/engine.h"
#include "engine/net/bundle_loader.h"
#include "engine/testing.h"
#include "tests/shell/patch_server.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using patchtest::write_file;

constexpr const char* kUser = "bndlUser3";
constexpr const char* kPassword = "bndl-Pw-771";

class PatcherScene : public patchtest::PatchServerTest {
protected:
    PatcherScene() : PatchServerTest(kUser, kPassword) {}

    void SetUp() override {
        PatchServerTest::SetUp();
        Z4PatchManager::BaseVersionURL(ftp_root_);
        Z4PatchManager::BaseDownloadingURL(ftp_root_);
        slot::register_all_classes();

        engine::Scene& scene = rt_.scenes().open_empty("patch_scene");
        engine::GameObject& obj = scene.create("PATCH");
        pm_ = &obj.add<Z4PatchManager>();
        db_ = &obj.add<download_bundle>();
        pm_->m_strAppdataLocation = (root_.path() / "local").string() + "/";
        rt_.run_frame();  // the components' start
    }

    // Runs frames until `done` holds (at most 10 s of wall time).
    template <typename F>
    bool run_until(F done) {
        return patchtest::step_until([&] { rt_.run_frame(); }, done);
    }

    engine::Runtime rt_;
    Z4PatchManager* pm_ = nullptr;
    download_bundle* db_ = nullptr;
};

TEST_F(PatcherScene, FrameLoopDrivesAWholeRun) {
    write_file(remote_ / "sVersion", "<BEGIN>\nVER=1.0.0\nTIT=one.bin\n<END>\n");
    write_file(remote_ / "one.bin", "1");
    pm_->DownLoadStart();
    ASSERT_TRUE(run_until([&] { return pm_->DownLoadStatus() != 2; })) << pm_->strNoti;
    rt_.run_frame();
    EXPECT_EQ(pm_->DownLoadStatus(), 1) << pm_->strNoti;
    EXPECT_EQ(pm_->strNoti, "update() download finish!");
    EXPECT_TRUE(fs::exists(root_.path() / "local" / "one.bin"));
}

TEST_F(PatcherScene, CancelButtonShownWhileThePatcherTransfers) {
    write_file(remote_ / "sVersion", "<BEGIN>\nVER=1.0.0\nTIT=big.bin\n<END>\n");
    patchtest::write_huge_file(remote_ / "big.bin");
    pm_->DownLoadStart();
    ASSERT_TRUE(run_until([&] { return pm_->m_iStatus_Download == 4 || pm_->DownLoadStatus() == -1; }));
    ASSERT_EQ(pm_->m_iStatus_Download, 4) << pm_->strNoti;

    db_->DownLoadStart();
    EXPECT_TRUE(db_->down_load_start);
    EXPECT_FALSE(db_->bundle_routine_started());
    EXPECT_EQ(Z4PatchManager::BaseVersionURL(), ftp_root_);
    EXPECT_EQ(Z4PatchManager::BaseDownloadingURL(), ftp_root_);
    ASSERT_TRUE(db_->cancel_button());
    EXPECT_TRUE(db_->cancel_button()->active());
    EXPECT_EQ(db_->cancel_button()->name(), "Download Cancel!");
    const auto r = db_->cancel_rect();
    EXPECT_EQ(r.x, 1280 / 2 - 300);
    EXPECT_EQ(r.y, 720 - 60);
    EXPECT_EQ(r.width, 200);
    EXPECT_EQ(r.height, 30);

    // A second start while the first is pending does nothing.
    db_->DownLoadStart();
    EXPECT_FALSE(db_->bundle_routine_started());

    std::string err;
    ASSERT_TRUE(rt_.input().load_script_text(
        R"([{"frame": )" + std::to_string(rt_.clock().frame() + 2) + R"(, "press": "PATCH/Download Cancel!"}])", &err))
        << err;
    ASSERT_TRUE(run_until([&] { return pm_->DownLoadStatus() == -1; })) << pm_->strNoti;
    EXPECT_EQ(pm_->strNoti, "Download has been canceled.");
    rt_.run_frame();
    EXPECT_FALSE(db_->cancel_button()->active());
    EXPECT_FALSE(db_->DownLoadEndCheck());
}

}  // namespace

namespace {

TEST(PatcherContent, SceneFileLinksTheBundleDownloadToItsPatcher) {
    engine::Runtime rt;
    engine::testing::StrictScope strict;
    slot::register_all_classes();
    std::string err;
    auto def = engine::parse_scene_text(R"({"scene": "patch_content", "objects": [
        {"name": "PATCHER", "components": [{"class": "Z4PatchManager"}]},
        {"name": "UI", "components": [{"class": "download_bundle", "Z4PATCH": "PATCHER"}, {"class": "file_system"}]}
    ]})", "patch_content.json", &err);
    ASSERT_TRUE(def) << err;
    engine::SceneRegistry::instance().add(*def);
    ASSERT_TRUE(rt.scenes().open_now("patch_content"));
    rt.run_frame();
    auto* pm = engine::find("PATCHER")->try_get<Z4PatchManager>();
    auto* db = engine::find("UI")->try_get<download_bundle>();
    ASSERT_TRUE(pm && db);
    EXPECT_TRUE(engine::find("UI")->try_get<file_system>());
    pm->m_iStatus_Download = 4;  // as while a file transfer runs
    db->DownLoadStart();
    EXPECT_EQ(db->Z4PATCH.get(), pm);
    ASSERT_TRUE(db->cancel_button());
    EXPECT_EQ(db->cancel_button()->path(), "UI/Download Cancel!");
    EXPECT_TRUE(db->cancel_button()->active());
    pm->m_iStatus_Download = 6;  // finished: the button goes
    rt.run_frame();
    EXPECT_FALSE(db->cancel_button()->active());
    engine::SceneRegistry::instance().remove("patch_content");
}

}  // namespace
