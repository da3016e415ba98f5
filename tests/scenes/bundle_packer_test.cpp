// The bundle packer from the build, on its command line: a folder of scene
// files packs into bundles and their catalogue (parts left out), --help lists
// its arguments, and a missing or bad argument is refused naming it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// What one run of the packer left behind: its exit code, or -1 if it did not exit normally, and
// the full text of both output streams.
struct PackerRun {
    int status = -1;
    std::string out, err;
};

PackerRun run_packer(const std::string& args) {
    // The process id keeps test processes running side by side off each other's files. Within one
    // process every run uses the same two names, so runs must follow one another.
    const std::string stem = "bundle_packer_" + std::to_string(::getpid());
    const fs::path dir = fs::path(testing::TempDir());
    const fs::path out = dir / (stem + ".out"), err = dir / (stem + ".err");
    // The arguments are pasted in unquoted and the shell splits them at spaces, so one string can
    // carry several arguments and an empty string carries none.
    const std::string cmd =
        std::string(SLOT_BINARY_DIR) + "/tools/bundle_packer " + args + " >" + out.string() + " 2>" + err.string();
    const int st = std::system(cmd.c_str());
    auto take = [](const fs::path& f) {
        std::stringstream text;
        text << std::ifstream(f).rdbuf();
        return text.str();
    };
    // std::system gives a wait status, not an exit code, and WEXITSTATUS means something only
    // after WIFEXITED. Both files are read here, before they are removed below.
    PackerRun r{WIFEXITED(st) ? WEXITSTATUS(st) : -1, take(out), take(err)};
    fs::remove(out);
    fs::remove(err);
    return r;
}

TEST(BundlePacker, PacksAFolderOfScenesAndRefusesBadArguments) {
    const fs::path dir = fs::path(testing::TempDir()) / ("bundle_packer_scenes_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "parts");
    // This scene names no bundle and is expected in one called after its file, "first", while the
    // next two share "pair": three scenes, two bundles. Each temporary stream closes at the end of
    // its statement, so the files are complete before the packer starts.
    std::ofstream(dir / "first.json") << R"({"scene": "First", "objects": []})";
    std::ofstream(dir / "second.json") << R"({"scene": "Second", "bundle": "pair", "objects": []})";
    std::ofstream(dir / "third.json") << R"({"scene": "Third", "bundle": "pair", "objects": []})";
    // A part is never packed on its own (this one is no scene at all).
    std::ofstream(dir / "parts" / "piece.json") << R"({"not": "a scene"})";
    const fs::path out = dir / "out";

    const PackerRun packed = run_packer((dir.string() + " " + out.string()));
    ASSERT_EQ(packed.status, 0) << packed.err;
    EXPECT_EQ(packed.out, "bundle_packer: 3 scene(s) in 2 bundle(s) -> " + out.string() + "\n");
    EXPECT_TRUE(fs::exists(out / "Android"));
    EXPECT_TRUE(fs::exists(out / "first"));
    EXPECT_TRUE(fs::exists(out / "pair"));

    const PackerRun help = run_packer("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("SCENES_DIR"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("OUT_DIR"), std::string::npos) << help.out;

    struct Case {
        std::string args;
        std::string says;
    };
    // A lone folder is taken as SCENES_DIR, which is why the second case complains of OUT_DIR. The
    // folder "none" is never created.
    const Case refused[] = {
        {"", "bundle_packer: SCENES_DIR is required"},
        {dir.string(), "bundle_packer: OUT_DIR is required"},
        {(dir / "none").string() + " " + out.string(),
         "bundle_packer: SCENES_DIR: Directory does not exist: " + (dir / "none").string()},
        {"--bogus " + dir.string() + " " + out.string(),
         "bundle_packer: The following argument was not expected: --bogus"},
        {dir.string() + " " + out.string() + " extra", "bundle_packer: The following argument was not expected: extra"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.args);
        const PackerRun r = run_packer(c.args);
        EXPECT_EQ(r.status, 2);
        // The whole error text is compared, so a second message or a changed hint fails too.
        EXPECT_EQ(r.err, c.says + "\nRun bundle_packer --help for the options.\n");
    }
    fs::remove_all(dir);
}

}  // namespace
