// The remembered-ID file on disk, through the component.
#include "shell/file_system.h"

#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/settings.h"
#include "session/pub_static.h"
#include "shell/remember_file.h"
#include "tests/engine/net_servers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// A file that is missing or cannot be opened gives an empty vector rather than an error, so a save
// that wrote nothing shows up as a mismatch in the comparison that follows.
std::vector<uint8_t> read_bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream is closed at the end of the statement, so the bytes are on disk before the
// next load reads them. Old content is truncated.
void write_bytes(const fs::path& p, const std::vector<uint8_t>& b) {
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(b.data()),
                                              static_cast<std::streamsize>(b.size()));
}

// The login state and the settings outlive a single test, so both ends of the fixture reset them.
// dir_ is declared first and is therefore destroyed last, after the runtime and the component that
// use its path.
class RememberFile : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Settings::instance().set("persistent_folder", dir_.path().string());
        pub_static::reset_login();
    }
    void TearDown() override {
        engine::Settings::instance().erase("persistent_folder");
        pub_static::reset_login();
    }
    // The spelling is the file's real name on disk and has to match what FilePath() returns.
    fs::path file() const { return dir_.path() / "remamber.dat"; }

    nettest::TempDir dir_;
    engine::Runtime rt_;
    file_system fsys_;
};

TEST_F(RememberFile, SaveThenLoadRoundTrips) {
    EXPECT_EQ(file_system::FilePath(), dir_.path().string() + "/remamber.dat");
    engine::LogCapture log;
    fsys_.SaveRememberIDData(true, "abcde");
    EXPECT_TRUE(log.contains("file save "));
    EXPECT_EQ(read_bytes(file()), shell::encode_remember(true, "abcde"));
    EXPECT_FALSE(fs::exists(file().string() + ".tmp"));

    fsys_.LoadRememberIDData();
    EXPECT_TRUE(log.contains("file load "));
    EXPECT_TRUE(pub_static::loginstr.remember_check);
    EXPECT_EQ(pub_static::loginstr.ID, "abcde");

    // An existing file is replaced whole, here by a longer ID.
    const std::string long_id(128, 'x');
    fsys_.SaveRememberIDData(true, long_id);
    // The sum is 206 bytes, so a 128-character ID is stored uncut.
    EXPECT_EQ(read_bytes(file()).size(), 53u + 24u + 128u + 1u);
    // Clears the ID that the earlier load left, so that the long one can only come from the file.
    pub_static::reset_login();
    fsys_.LoadRememberIDData();
    EXPECT_EQ(pub_static::loginstr.ID, long_id);
}

TEST_F(RememberFile, SwitchOffStoresNoId) {
    fsys_.SaveRememberIDData(false, "secretid");
    EXPECT_EQ(read_bytes(file()), shell::encode_remember(false, ""));
    // Both fields start out opposite to what the file holds, so the load has to overwrite each of
    // them.
    pub_static::loginstr.ID = "typed";
    pub_static::loginstr.remember_check = true;
    fsys_.LoadRememberIDData();
    EXPECT_FALSE(pub_static::loginstr.remember_check);
    EXPECT_EQ(pub_static::loginstr.ID, "");
}

TEST_F(RememberFile, MissingOrDamagedFileChangesNothing) {
    pub_static::loginstr.ID = "keep";
    pub_static::loginstr.remember_check = false;
    engine::LogCapture log;
    fsys_.LoadRememberIDData();  // no file
    EXPECT_FALSE(log.contains("file load "));

    // Its switch and its ID both differ from the values set above, so even a half-applied load
    // would show.
    const std::vector<uint8_t> good = shell::encode_remember(true, "other");
    std::vector<std::vector<uint8_t>> damaged = {
        {},                                        // empty
        std::vector<uint8_t>(good.begin(), good.begin() + 53),  // record 1 only
        std::vector<uint8_t>(good.begin(), good.end() - 1),     // last byte lost
        std::vector<uint8_t>(200000, 0x00),                     // far too long
    };
    std::vector<uint8_t> bad_length = good;
    // Counted from the start of the file this is byte 75, in the second record. It now says 127,
    // far more than the five characters of "other".
    bad_length[53 + 22] = 0x7F;
    damaged.push_back(bad_length);
    for (const auto& bytes : damaged) {
        write_bytes(file(), bytes);
        fsys_.LoadRememberIDData();
        EXPECT_EQ(pub_static::loginstr.ID, "keep") << bytes.size();
        EXPECT_FALSE(pub_static::loginstr.remember_check) << bytes.size();
    }
    EXPECT_FALSE(log.contains("file load "));
    EXPECT_TRUE(log.contains("damaged"));
}

TEST_F(RememberFile, SaveCreatesTheFolderOrFailsCleanly) {
    engine::Settings::instance().set("persistent_folder", (dir_.path() / "new" / "folder").string());
    fsys_.SaveRememberIDData(true, "abc");
    EXPECT_EQ(read_bytes(dir_.path() / "new" / "folder" / "remamber.dat"), shell::encode_remember(true, "abc"));

    // A plain file where the folder should be.
    std::ofstream(dir_.path() / "blocker") << "x";
    engine::Settings::instance().set("persistent_folder", (dir_.path() / "blocker").string());
    // Created after the successful save, whose "file save " line would otherwise break the first
    // check below.
    engine::LogCapture log;
    fsys_.SaveRememberIDData(true, "abc");
    EXPECT_FALSE(log.contains("file save "));
    EXPECT_TRUE(log.contains("remembered ID not saved"));
}

}  // namespace
