// Files the client reads whole (settings, input scripts, scene files and
// parts, catalogues, bundles) are read only when they are regular files of a
// bounded size: a device, a pipe or a folder is refused at once, without
// waiting on it or filling memory.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content.h"
#include "engine/input.h"
#include "engine/settings.h"

namespace {

namespace fs = std::filesystem;

class LocalFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("local_files_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
        std::ofstream(dir / "big").close();
        fs::resize_file(dir / "big", engine::kMaxTextFileBytes + 1);  // sparse: nothing is written
        std::ofstream(dir / "settings.json") << "{}";
        std::ofstream(dir / "script.json") << "[]";
        fs::create_directories(dir / "folder");
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(LocalFiles, OnlyBoundedRegularFilesAreRead) {
    struct Case {
        std::string path;
        const char* why;  // what the refusal says
    } cases[] = {
        {"/dev/zero", "not a regular file"},
        {(dir / "pipe").string(), "not a regular file"},
        {(dir / "folder").string(), "not a regular file"},
        {(dir / "big").string(), "larger than"},
        {(dir / "missing").string(), "No such file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string why;
        const auto text = engine::read_whole_file(c.path, engine::kMaxTextFileBytes, &why);
        EXPECT_FALSE(text.has_value());
        EXPECT_NE(why.find(c.why), std::string::npos) << why;

        // The readers of settings and input scripts refuse what it refuses.
        std::string error;
        EXPECT_FALSE(engine::Settings().load_file(c.path, &error));
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
        engine::Input input;
        EXPECT_FALSE(input.load_script_file(c.path, &error));
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
    std::string error;
    EXPECT_TRUE(engine::Settings().load_file((dir / "settings.json").string(), &error)) << error;
    engine::Input input;
    EXPECT_TRUE(input.load_script_file((dir / "script.json").string(), &error)) << error;
    EXPECT_TRUE(engine::read_whole_file((dir / "big").string(), engine::kMaxBundleBytes))
        << "a bundle may be larger than a settings file";
}

}  // namespace
