#include "engine/net/ftp_client.h"

#include "tests/engine/net_servers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FtpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        remote_ = root_.path() / "remote";
        local_ = root_.path() / "local";
        fs::create_directories(remote_);
        fs::create_directories(local_);
        content_.resize(300000);
        for (size_t i = 0; i < content_.size(); ++i) content_[i] = static_cast<char>('a' + i % 26);
        std::ofstream(remote_ / "patch.bin", std::ios::binary) << content_;
        ASSERT_TRUE(server_.start({nettest::system_python(),
                                   SLOT_SOURCE_DIR "/tests/fixtures/net_ftp_server.py", "{port}",
                                   remote_.string(), "patcher", "s3cret"}))
            << "the FTP server did not start";
    }

    std::string url(const std::string& name) const {
        return "ftp://127.0.0.1:" + std::to_string(server_.port()) + "/" + name;
    }

    // Polls like the frame loop until the completion arrives (at most 10 s).
    void run_to_completion(engine::FtpClient& client) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done_ && std::chrono::steady_clock::now() < end) {
            client.poll();
            ::usleep(1000);
        }
        ASSERT_TRUE(done_.has_value()) << "the transfer did not end in time";
        EXPECT_FALSE(client.busy());
    }

    engine::FtpClient make_client(const std::string& password) {
        return engine::FtpClient(
            "patcher", password, [this](const engine::FtpProgress& p) { progress_.push_back(p); },
            [this](const engine::FtpCompletion& c) {
                EXPECT_FALSE(done_.has_value()) << "completion reported twice";
                done_ = c;
            });
    }

    nettest::TempDir root_;
    fs::path remote_, local_;
    std::string content_;
    nettest::ChildServer server_;
    std::vector<engine::FtpProgress> progress_;
    std::optional<engine::FtpCompletion> done_;
};

TEST_F(FtpClientTest, DownloadsWithProgressAndSuccess) {
    auto client = make_client("s3cret");
    std::string error;
    ASSERT_TRUE(client.download(url("patch.bin"), (local_ / "patch.bin").string(), &error)) << error;
    EXPECT_TRUE(client.busy());
    run_to_completion(client);
    ASSERT_EQ(done_->outcome, engine::FtpOutcome::succeeded) << done_->error;
    EXPECT_EQ(read_file(local_ / "patch.bin"), content_);
    EXPECT_FALSE(fs::exists(local_ / "patch.bin.part"));
    ASSERT_FALSE(progress_.empty());
    EXPECT_EQ(progress_.back().received, static_cast<int64_t>(content_.size()));
    EXPECT_EQ(progress_.back().total, static_cast<int64_t>(content_.size()));
    EXPECT_EQ(progress_.back().percent, 100);
    for (size_t i = 1; i < progress_.size(); ++i) {
        EXPECT_GT(progress_[i].received, progress_[i - 1].received);
    }
}

TEST_F(FtpClientTest, FailuresReportTheirTextAndLeaveNoFile) {
    struct Case {
        const char* what;
        const char* password;
        const char* remote;
    };
    for (const Case& c : {Case{"wrong password", "wrong", "patch.bin"},
                          Case{"missing file", "s3cret", "no_such_file.bin"}}) {
        done_.reset();
        auto client = make_client(c.password);
        std::string error;
        fs::path target = local_ / "target.bin";
        ASSERT_TRUE(client.download(url(c.remote), target.string(), &error)) << c.what;
        run_to_completion(client);
        ASSERT_TRUE(done_.has_value()) << c.what;
        EXPECT_EQ(done_->outcome, engine::FtpOutcome::failed) << c.what;
        EXPECT_FALSE(done_->error.empty()) << c.what;
        EXPECT_EQ(done_->error.find("s3cret"), std::string::npos) << c.what;
        EXPECT_FALSE(fs::exists(target)) << c.what;
        EXPECT_FALSE(fs::exists(target.string() + ".part")) << c.what;
    }
}

TEST_F(FtpClientTest, CancelAfterTheFirstProgressEndsAsCancelled) {
    // Large enough that it cannot all arrive within the frames before the cancel.
    {
        std::ofstream big(remote_ / "big.bin", std::ios::binary);
        big.seekp(256 * 1024 * 1024 - 1);
        big.put('\0');
    }
    auto client = make_client("s3cret");
    std::string error;
    fs::path target = local_ / "big.bin";
    ASSERT_TRUE(client.download(url("big.bin"), target.string(), &error)) << error;
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (progress_.empty() && !done_ && std::chrono::steady_clock::now() < end) {
        client.poll();
        ::usleep(1000);
    }
    ASSERT_FALSE(progress_.empty());
    ASSERT_FALSE(done_.has_value());
    client.cancel();
    run_to_completion(client);
    EXPECT_EQ(done_->outcome, engine::FtpOutcome::cancelled);
    EXPECT_FALSE(fs::exists(target));
    EXPECT_FALSE(fs::exists(target.string() + ".part"));
}

TEST_F(FtpClientTest, ATransferThatCannotStartFailsAtOnce) {
    auto client = make_client("s3cret");
    std::string error;
    const std::string target = (local_ / "x.bin").string();
    struct Case {
        std::string url;
        std::string local;
        std::string expect;
    };
    const Case cases[] = {
        {"ftp://patcher:s3cret@127.0.0.1/patch.bin", target, "credential"},
        {"sftp://patcher:s3cret@127.0.0.1/patch.bin", target, "credential"},  // not echoed either
        {"http://127.0.0.1/patch.bin", target, "not an FTP location"},
        {"patch.bin", target, "not an FTP location"},
        {url("patch.bin"), (local_ / "no_dir" / "x.bin").string(), "cannot write"},
    };
    for (const Case& c : cases) {
        error.clear();
        EXPECT_FALSE(client.download(c.url, c.local, &error)) << c.url;
        EXPECT_NE(error.find(c.expect), std::string::npos) << error;
        EXPECT_EQ(error.find("s3cret"), std::string::npos) << error;
        EXPECT_FALSE(client.busy());
    }
    // One transfer at a time.
    ASSERT_TRUE(client.download(url("patch.bin"), target, &error)) << error;
    EXPECT_FALSE(client.download(url("patch.bin"), target, &error));
    EXPECT_NE(error.find("already running"), std::string::npos);
    run_to_completion(client);
    EXPECT_EQ(done_->outcome, engine::FtpOutcome::succeeded) << done_->error;
    EXPECT_FALSE(client.busy());
}

}  // namespace
