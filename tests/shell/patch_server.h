#pragma once
// A real FTP server on the loopback address for the patcher's tests: it serves
// the folder remote_ with one account, and the patch settings point at it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "engine/settings.h"
#include "tests/engine/net_servers.h"

namespace patchtest {

namespace fs = std::filesystem;

inline std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_file(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// A sparse file far too large to arrive within a test: a transfer that stays
// under way until it is cancelled.
inline void write_huge_file(const fs::path& p) {
    fs::create_directories(p.parent_path());
    std::ofstream big(p, std::ios::binary);
    big.seekp(256 * 1024 * 1024 - 1);
    big.put('\0');
}

// Calls `step` until `done` holds, at most 10 s of wall time; true when it holds.
template <typename Step, typename Done>
bool step_until(Step step, Done done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < end) {
        step();
        ::usleep(500);
    }
    return done();
}

class PatchServerTest : public ::testing::Test {
protected:
    PatchServerTest(std::string user, std::string password)
        : user_(std::move(user)), password_(std::move(password)) {}

    void SetUp() override {
        remote_ = root_.path() / "remote";
        fs::create_directories(remote_);
        ASSERT_TRUE(server_.start({nettest::system_python(), SLOT_SOURCE_DIR "/tests/fixtures/net_ftp_server.py",
                                   "{port}", remote_.string(), user_, password_}))
            << "the FTP server did not start";
        ftp_root_ = "ftp://127.0.0.1:" + std::to_string(server_.port()) + "/";
        auto& s = engine::Settings::instance();
        s.set("patch.ftp_root", ftp_root_);
        s.set("patch.ftp_user", user_);
        s.set("patch.ftp_password", password_);
    }

    void TearDown() override {
        auto& s = engine::Settings::instance();
        s.erase("patch.ftp_root");
        s.erase("patch.ftp_user");
        s.erase("patch.ftp_password");
    }

    std::string user_, password_;
    nettest::TempDir root_;
    fs::path remote_;
    std::string ftp_root_;
    nettest::ChildServer server_;
};

}  // namespace patchtest
