// The patcher against a real FTP server on the loopback address.
#include "shell/z4_patch_manager.h"

#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/settings.h"
#include "tests/shell/patch_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using patchtest::read_file;
using patchtest::write_file;
namespace fs = std::filesystem;

constexpr const char* kUser = "pAtchUsr7";
constexpr const char* kPassword = "Zq9-secret-Pw";

std::string entry(const std::string& ver, const std::string& title) {
    return "<BEGIN>\nVER=" + ver + "\nDIR=x\nTIT=" + title + "\nREG=y\n<END>\n";
}

std::vector<std::string> titles(const std::vector<ST_VERSION>& list) {
    std::vector<std::string> out;
    for (const ST_VERSION& v : list) out.push_back(v.strTitle);
    return out;
}

class PatcherFtp : public patchtest::PatchServerTest {
protected:
    PatcherFtp() : PatchServerTest(kUser, kPassword) {}

    void SetUp() override {
        PatchServerTest::SetUp();
        local_ = root_.path() / "local";
        // The bases are plain prefixes: the files sit in a folder of their own.
        Z4PatchManager::BaseVersionURL(ftp_root_);
        Z4PatchManager::BaseDownloadingURL(ftp_root_ + "files/");
        pm_.m_strAppdataLocation = local_.string() + "/";
        pm_.Start();
    }

    // Steps the patcher once per "frame" until it leaves the busy status (at most
    // 10 s), keeping every status and progress text it showed, and calling
    // `on_file` whenever the count of fetched files moves.
    template <typename F>
    void run(F on_file) {
        int32_t pos = pm_.m_iFilePosCnt;
        const bool ended = patchtest::step_until(
            [&] {
                pm_.Update();
                texts_.insert(pm_.strNoti);
                texts_.insert(pm_.strProgress);
                if (pm_.m_iFilePosCnt != pos) {
                    pos = pm_.m_iFilePosCnt;
                    on_file();
                }
            },
            [&] { return pm_.DownLoadStatus() != 2; });
        ASSERT_TRUE(ended) << "the patcher did not finish in time: " << pm_.strNoti;
        // One more frame: the end state's own step.
        pm_.Update();
        texts_.insert(pm_.strNoti);
    }
    void run() {
        run([] {});
    }

    void expect_no_credential(const engine::LogCapture& log) {
        for (const std::string& t : texts_) {
            EXPECT_EQ(t.find(kPassword), std::string::npos) << t;
            EXPECT_EQ(t.find(kUser), std::string::npos) << t;
        }
        for (const std::string& l : log.lines()) {
            EXPECT_EQ(l.find(kPassword), std::string::npos) << l;
            EXPECT_EQ(l.find(kUser), std::string::npos) << l;
        }
        EXPECT_EQ(Z4PatchManager::BaseVersionURL().find(kPassword), std::string::npos);
    }

    fs::path local_;
    Z4PatchManager pm_;
    std::set<std::string> texts_;
};

TEST_F(PatcherFtp, FullRunFetchesMissingAndOlderFilesAndRecordsEach) {
    write_file(remote_ / "sVersion", entry("1.0.0", "a.bin") + entry("2.0.0", "b.bin") + entry("1.10.0", "c.bin") +
                                         entry("1.0.1", "sub/d e.bin"));
    write_file(remote_ / "files/a.bin", "new a");
    write_file(remote_ / "files/b.bin", "new b");
    write_file(remote_ / "files/c.bin", "server c");
    write_file(remote_ / "files/sub/d e.bin", "new d");
    // Locally: b older (1.10.0 < 2.0.0 part by part, though both show 200),
    // c current (2.0.0 is not older than 1.10.0), a and d missing.
    write_file(local_ / "cVersion.lst", entry("1.10.0", "b.bin") + entry("2.0.0", "c.bin"));
    write_file(local_ / "b.bin", "old b");
    write_file(local_ / "c.bin", "local c");

    engine::LogCapture log;
    pm_.DownLoadStart();
    EXPECT_EQ(pm_.DownLoadStatus(), 2);
    std::vector<std::vector<std::string>> recorded;
    run([&] { recorded.push_back(titles(shell::parse_version_list(read_file(local_ / "cVersion.lst")))); });

    EXPECT_EQ(pm_.m_iStatus_Download, 6) << pm_.strNoti;
    EXPECT_EQ(pm_.DownLoadStatus(), 1);
    EXPECT_EQ(pm_.strNoti, "update() download finish!");
    EXPECT_EQ(read_file(local_ / "a.bin"), "new a");
    EXPECT_EQ(read_file(local_ / "b.bin"), "new b");
    EXPECT_EQ(read_file(local_ / "c.bin"), "local c");
    EXPECT_EQ(read_file(local_ / "sub/d e.bin"), "new d");
    EXPECT_EQ(pm_.m_iFileTotCnt, 3);
    EXPECT_EQ(pm_.m_iFilePosCnt, 3);
    EXPECT_TRUE(pm_.m_vtUpdateList.empty());

    // cVersion.lst rewritten after each file, in fetch order, without DIR/REG.
    using V = std::vector<std::string>;
    ASSERT_EQ(recorded.size(), 3u);
    EXPECT_EQ(recorded[0], (V{"b.bin", "c.bin", "a.bin"}));
    EXPECT_EQ(recorded[1], (V{"b.bin", "c.bin", "a.bin"}));
    EXPECT_EQ(recorded[2], (V{"b.bin", "c.bin", "a.bin", "sub/d e.bin"}));
    const std::string final_list = read_file(local_ / "cVersion.lst");
    EXPECT_EQ(final_list, "<BEGIN>\nVER=2.0.0\nTIT=b.bin\n<END>\n<BEGIN>\nVER=2.0.0\nTIT=c.bin\n<END>\n"
                          "<BEGIN>\nVER=1.0.0\nTIT=a.bin\n<END>\n<BEGIN>\nVER=1.0.1\nTIT=sub/d e.bin\n<END>\n");

    bool saw_progress = false;
    for (const std::string& t : texts_) saw_progress |= t.rfind("a.bin ", 0) == 0 && t.find(" kb/s ") != t.npos;
    EXPECT_TRUE(saw_progress);
    // The status lines as they stand: the bases are plain prefixes of the names.
    const std::vector<std::string> shown = {" download start, " + ftp_root_ + "sVersion ",
                                            "Download completed! sVersion",
                                            "Download start! " + ftp_root_ + "files/a.bin",
                                            "Download start! " + ftp_root_ + "files/sub/d e.bin",
                                            "Download completed! sub/d e.bin"};
    for (const std::string& t : shown) {
        EXPECT_TRUE(texts_.count(t)) << t;
    }
    expect_no_credential(log);

    // A second run starts from empty lists and finds nothing to fetch.
    pm_.DownLoadStart();
    EXPECT_TRUE(pm_.m_vtServer.empty());
    EXPECT_TRUE(pm_.m_vtClient.empty());
    run();
    EXPECT_EQ(pm_.m_iStatus_Download, 6) << pm_.strNoti;
    EXPECT_EQ(pm_.m_vtServer.size(), 4u);
    EXPECT_EQ(pm_.m_vtClient.size(), 4u);
    EXPECT_EQ(pm_.m_iFileTotCnt, 0);
}

TEST_F(PatcherFtp, FailedTransfersEndInStateNinetyNine) {
    struct Case {
        const char* what;
        const char* password;
        bool with_version_list;
    };
    write_file(remote_ / "files/a.bin", "a");
    for (const Case& c : {Case{"wrong password", "not-the-password", true},
                          Case{"no version list", kPassword, false},
                          Case{"listed file missing", kPassword, true}}) {
        SCOPED_TRACE(c.what);
        fs::remove_all(local_);
        fs::remove(remote_ / "sVersion");
        if (c.with_version_list) {
            write_file(remote_ / "sVersion",
                       entry("1.0.0", "a.bin") + (std::string(c.what) == "listed file missing"
                                                      ? entry("1.0.0", "gone.bin")
                                                      : std::string()));
        }
        engine::Settings::instance().set("patch.ftp_password", c.password);
        engine::LogCapture log;
        texts_.clear();
        pm_.DownLoadStart();
        run();
        EXPECT_EQ(pm_.m_iStatus_Download, 99);
        EXPECT_EQ(pm_.DownLoadStatus(), -1);
        EXPECT_EQ(pm_.strNoti.rfind("Download has been Error. ", 0), 0u) << pm_.strNoti;
        EXPECT_FALSE(pm_.m_bDownloadFlag);
        EXPECT_FALSE(fs::exists(local_ / "gone.bin"));
        expect_no_credential(log);
        for (const std::string& t : texts_) EXPECT_EQ(t.find(c.password), std::string::npos) << t;
    }
}

TEST_F(PatcherFtp, CancelledTransferEndsInStateNinetyNine) {
    write_file(remote_ / "sVersion", entry("1.0.0", "big.bin"));
    patchtest::write_huge_file(remote_ / "files/big.bin");
    pm_.DownLoadStart();
    patchtest::step_until([&] { pm_.Update(); },
                          [&] { return pm_.m_iStatus_Download == 4 || pm_.DownLoadStatus() != 2; });
    ASSERT_EQ(pm_.m_iStatus_Download, 4) << pm_.strNoti;
    EXPECT_EQ(pm_.DownLoadStatus(), 2);
    pm_.DownLoadCancel();
    run();
    EXPECT_EQ(pm_.m_iStatus_Download, 99);
    EXPECT_EQ(pm_.strNoti, "Download has been canceled.");
    EXPECT_FALSE(fs::exists(local_ / "big.bin"));
    // Nothing was recorded for the cancelled file.
    EXPECT_TRUE(shell::parse_version_list(read_file(local_ / "cVersion.lst")).empty());
}

TEST_F(PatcherFtp, HostileNamesAreRefusedBeforeAnyFetch) {
    write_file(remote_ / "files/a.bin", "a");
    write_file(root_.path() / "files_outside_marker", "");
    const std::string hostile[] = {"../evil.bin", "../../evil.bin", "/tmp/evil_abs.bin", "C:evil.bin",
                                   "sub\\..\\..\\evil.bin", "cVersion.lst", "sVersion", "a\x01b.bin", "a\tb.bin", ""};
    for (const std::string& name : hostile) {
        SCOPED_TRACE(shell::printable_name(name));
        fs::remove_all(local_);
        write_file(remote_ / "sVersion", entry("1.0.0", "a.bin") + entry("9.0.0", name));
        pm_.DownLoadStart();
        run();
        EXPECT_EQ(pm_.m_iStatus_Download, 99);
        EXPECT_EQ(pm_.strNoti.rfind("Version Info refused, bad file name", 0), 0u) << pm_.strNoti;
        // Only the version list came in; nothing else, inside or outside the folder.
        std::vector<std::string> in_local;
        for (const auto& e : fs::recursive_directory_iterator(local_)) in_local.push_back(e.path().filename());
        EXPECT_EQ(in_local, std::vector<std::string>{"sVersion"});
        std::vector<std::string> in_root;
        for (const auto& e : fs::directory_iterator(root_.path())) in_root.push_back(e.path().filename());
        std::sort(in_root.begin(), in_root.end());
        EXPECT_EQ(in_root, (std::vector<std::string>{"files_outside_marker", "local", "remote"}));
        EXPECT_FALSE(fs::exists("/tmp/evil_abs.bin"));
    }
}

TEST(Patcher, DownloadedVersionListThatCannotBeReadFails) {
    nettest::TempDir dir;
    // A folder where the file should be: it arrived, but it cannot be read.
    fs::create_directories(dir.path() / "sVersion");
    Z4PatchManager pm;
    pm.Start();
    pm.m_strAppdataLocation = dir.path().string() + "/";
    pm.m_iStatus_Download = 2;
    pm.m_bDownloadFlag = true;
    pm.m_strDownloadFileName = "sVersion";
    engine::LogCapture log;
    engine::FtpCompletion done;
    done.outcome = engine::FtpOutcome::succeeded;
    pm.on_completion(done);
    EXPECT_FALSE(pm.m_bDownloadFlag);
    EXPECT_TRUE(log.contains("The file could not be read:"));
    for (int i = 0; i < 5; ++i) pm.Update();
    EXPECT_EQ(pm.m_iStatus_Download, 99);
    EXPECT_EQ(pm.DownLoadStatus(), -1);
    EXPECT_EQ(pm.strNoti.rfind(" Version Info Read Fail, ", 0), 0u) << pm.strNoti;
}

TEST(Patcher, LocalFolderFromStreamingAssetsOrAnAbsolutePath) {
    engine::Runtime rt;
    engine::Settings::instance().set("streaming_assets_folder", "/data/sa");
    Z4PatchManager pm;
    pm.SetSourceAssetBundleDirectory("/patch/");
    EXPECT_EQ(pm.m_strAppdataLocation, "/data/sa/patch/");
    pm.SetSourceAssetBundleURL("/sdcard/game/");
    EXPECT_EQ(pm.m_strAppdataLocation, "/sdcard/game/Android/");
    engine::Settings::instance().erase("streaming_assets_folder");
}

TEST_F(PatcherFtp, BaseIsAPlainPrefixOfTheName) {
    write_file(remote_ / "sVersion", entry("1.0.0", "a.bin"));
    write_file(remote_ / "files/v2_a.bin", "v2 a");
    Z4PatchManager::BaseDownloadingURL(ftp_root_ + "files/v2_");
    pm_.DownLoadStart();
    run();
    EXPECT_EQ(pm_.m_iStatus_Download, 6) << pm_.strNoti;
    EXPECT_EQ(read_file(local_ / "a.bin"), "v2 a");
    EXPECT_TRUE(texts_.count("Download start! " + ftp_root_ + "files/v2_a.bin"));
}

TEST_F(PatcherFtp, TransferThatCannotStartFailsWithItsText) {
    write_file(remote_ / "sVersion", entry("1.0.0", "a.bin"));
    write_file(remote_ / "files/a.bin", "a");
    struct Case {
        std::string version_base, patch_base, text;
    };
    const Case cases[] = {
        {"http://127.0.0.1/", ftp_root_ + "files/",
         " Version Info Read Fail, not an FTP location: 'http://127.0.0.1/sVersion' , sVersion"},
        {ftp_root_, "http://127.0.0.1/files/",
         " download Fail, not an FTP location: 'http://127.0.0.1/files/a.bin' , a.bin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        fs::remove_all(local_);
        Z4PatchManager::BaseVersionURL(c.version_base);
        Z4PatchManager::BaseDownloadingURL(c.patch_base);
        pm_.DownLoadStart();
        run();
        EXPECT_EQ(pm_.m_iStatus_Download, 99);
        EXPECT_EQ(pm_.strNoti, c.text);
        EXPECT_FALSE(pm_.m_bDownloadFlag);
        EXPECT_FALSE(fs::exists(local_ / "a.bin"));
    }
}

TEST(Patcher, ProgressLineAndAFileNoEntryNames) {
    Z4PatchManager pm;
    pm.Start();
    pm.m_strDownloadFileName = "a.bin";
    pm.on_progress({50, 512 * 1024, 1024 * 1024});  // the stopwatch stands: no rate yet
    EXPECT_EQ(pm.m_iProgress, 50);
    EXPECT_EQ(pm.strProgress, "a.bin 0.00 kb/s 50% 0.50 MB's / 1.00 MB's");
    pm.swDwSpeed.start();
    pm.on_progress({7, 3 * 1024 * 1024 + 256 * 1024, 50 * 1024 * 1024});
    EXPECT_EQ(pm.strProgress.rfind("a.bin ", 0), 0u);
    EXPECT_NE(pm.strProgress.find(" kb/s 7% 3.25 MB's / 50.00 MB's"), std::string::npos) << pm.strProgress;

    // A fetched file that no update entry names changes no list.
    ST_VERSION listed;
    listed.strTitle = "b.bin";
    pm.m_vtUpdateList = {listed};
    pm.m_vtClient = {listed};
    pm.m_iFileTotCnt = 1;
    pm.m_bDownloadFlag = true;
    engine::FtpCompletion done;
    done.outcome = engine::FtpOutcome::succeeded;
    pm.on_completion(done);
    EXPECT_EQ(pm.strNoti, "Download completed! a.bin");
    EXPECT_EQ(pm.m_vtUpdateList.size(), 1u);
    EXPECT_EQ(pm.m_vtClient.size(), 1u);
    EXPECT_EQ(pm.m_iFilePosCnt, 0);
    EXPECT_FALSE(pm.m_bDownloadFlag);
}

TEST(Patcher, StatusQueryMapsEveryState) {
    Z4PatchManager pm;
    const std::pair<int, int> table[] = {{0, 0}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 1}, {99, -1}, {7, 0}, {-3, 0}};
    for (auto [state, status] : table) {
        pm.m_iStatus_Download = state;
        EXPECT_EQ(pm.DownLoadStatus(), status) << state;
    }
}

}  // namespace

namespace {

TEST_F(PatcherFtp, LinkTextFetchedInOneCall) {
    write_file(remote_ / "notice.txt", "hello\nworld");
    EXPECT_EQ(pm_.connectToServer(ftp_root_ + "notice.txt"), "hello\nworld");
    EXPECT_EQ(pm_.connectToServer(ftp_root_ + "missing.txt"), "");
    EXPECT_EQ(pm_.connectToServer("not a link"), "");
}

}  // namespace
