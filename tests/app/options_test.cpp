// slotclient's command line: every option keeps its name and meaning, a bad
// one is refused with a clear message and exit code 2, and a bad settings
// file stops the client before its first frame.
#include "app/options.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Parses the arguments after the program's name.
bool parse(std::vector<std::string> args, app::Options& o, std::string* error) {
    args.insert(args.begin(), "slotclient");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return app::parse_options(static_cast<int>(argv.size()), argv.data(), o, error);
}

TEST(Options, EveryOptionSetsItsField) {
    app::Options o;
    std::string err;
    ASSERT_TRUE(parse({"--frames", "300", "--seed", "18446744073709551615", "--settings", "s.json", "--input",
                       "in.json", "--trace", "t.jsonl", "--paced", "--scene-file", "a.json",
                       "--scene-file", "b.json", "--bundles", "dir", "--main-job", "--test-mode", "--game", "41", "--spins", "12", "--strict"},
                      o, &err))
        << err;
    EXPECT_EQ(o.frames, 300);
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.settings_file, "s.json");
    EXPECT_EQ(o.input_script, "in.json");
    EXPECT_EQ(o.trace_file, "t.jsonl");
    EXPECT_TRUE(o.paced);
    EXPECT_EQ(o.scene_files, (std::vector<std::string>{"a.json", "b.json"}));
    EXPECT_EQ(o.bundle_folder, "dir");
    EXPECT_TRUE(o.main_job);
    EXPECT_TRUE(o.test_mode);
    EXPECT_EQ(o.game, 41);
    EXPECT_EQ(o.spins, 12);
    EXPECT_TRUE(o.strict);
    EXPECT_FALSE(o.help);

    app::Options plain;
    ASSERT_TRUE(parse({"--scene", "To_login"}, plain, &err)) << err;
    EXPECT_EQ(plain.first_scene, "To_login");
    EXPECT_FALSE(plain.main_job);

    app::Options d;
    ASSERT_TRUE(parse({}, d, &err));
    EXPECT_EQ(d.frames, 0);
    EXPECT_FALSE(d.seed.has_value());
    EXPECT_EQ(d.first_scene, "MainScene");
    EXPECT_EQ(d.game, 24);

    for (const char* h : {"--help", "-h"}) {
        app::Options help;
        ASSERT_TRUE(parse({h}, help, &err));
        EXPECT_TRUE(help.help) << h;
    }
    const std::string usage = app::usage();
    for (const char* name : {"--frames", "--seed", "--settings", "--input", "--trace", "--paced", "--scene",
                             "--scene-file", "--bundles", "--main-job", "--test-mode", "--game", "--spins", "--strict", "--help"})
        EXPECT_NE(usage.find(name), std::string::npos) << name;
}

TEST(Options, BadOptionsAreRefusedWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"--bogus"}, "The following argument was not expected: --bogus"},
        {{"stray"}, "The following argument was not expected: stray"},
        {{"--frames"}, "--frames: 1 required N missing"},
        {{"--frames", "x"}, "--frames: needs a count of frames, not \"x\""},
        {{"--frames", "-1"}, "--frames: needs a count of frames, not \"-1\""},
        {{"--seed", "-1"}, "--seed: needs an unsigned integer, not \"-1\""},
        {{"--seed", "18446744073709551616"}, "--seed: needs an unsigned integer, not \"18446744073709551616\""},
        {{"--game", "42"}, "--game: needs a lobby row from 0 to 41, not \"42\""},
        {{"--game", "1x"}, "--game: needs a lobby row from 0 to 41, not \"1x\""},
        {{"--game", "2\n"}, "--game: needs a lobby row from 0 to 41, not \"2\\n\""},
        {{"--scene", ""}, "--scene: needs a scene name"},
        {{"--settings"}, "--settings: 1 required FILE missing"},
        // The main job's own options, without it.
        {{"--test-mode"}, "--test-mode requires --main-job"},
        {{"--game", "3", "--frames", "10"}, "--game requires --main-job"},
        {{"--spins", "4"}, "--spins requires --main-job"},
        {{"--main-job", "--scene", "login"}, "--scene excludes --main-job"},
    };
    for (const auto& c : cases) {
        app::Options o;
        std::string err;
        EXPECT_FALSE(parse(c.args, o, &err)) << c.message;
        EXPECT_EQ(err, c.message);
    }
}

// Runs the client's executable; its exit code, with its error stream in `err`
// and, when asked for, its output in `out`.
int run_client(const std::string& args, std::string* err, std::string* out = nullptr) {
    const std::string stem = "slot_options_" + std::to_string(::getpid());
    const fs::path err_file = fs::temp_directory_path() / (stem + ".err");
    const fs::path out_file = fs::temp_directory_path() / (stem + ".out");
    const std::string cmd = std::string(SLOT_BINARY_DIR) + "/app/slotclient " + args + " >" +
                            (out ? out_file.string() : std::string("/dev/null")) + " 2>" + err_file.string();
    const int status = std::system(cmd.c_str());
    auto take = [](const fs::path& file) {
        std::stringstream text;
        text << std::ifstream(file).rdbuf();
        fs::remove(file);
        return text.str();
    };
    *err = take(err_file);
    if (out) *out = take(out_file);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Options, TheClientStopsOnBadOptionsAndBadSettings) {
    std::string err;
    EXPECT_EQ(run_client("--frames ten", &err), app::kBadOptionsExit);
    EXPECT_EQ(err,
              "slotclient: --frames: needs a count of frames, not \"ten\"\n"
              "Run slotclient --help for the options.\n");
    EXPECT_EQ(run_client("--help", &err), 0);

    const fs::path settings = fs::temp_directory_path() / ("slot_options_" + std::to_string(::getpid()) + ".json");
    std::ofstream(settings) << R"({"tr_server.port": 70000, "tr_server.adress": "10.0.0.1"})";
    EXPECT_EQ(run_client("--frames 1 --settings " + settings.string(), &err), 1);
    const std::string prefix = "slotclient: settings: " + settings.string() + ": ";
    EXPECT_EQ(err, prefix + "unknown setting \"tr_server.adress\" (did you mean \"tr_server.address\"?)\n" + prefix +
                       "\"tr_server.port\" is 70000; expected a port from 1 to 65535\n")
        << err;
    fs::remove(settings);
}

// A run that cannot go on stops with its exit code and one line saying why:
// an option of the main job's without it at once, a run whose input cannot
// come once its scene waits (the road's login waits for the player).
TEST(Options, RunsThatCannotGoOnSayWhyOnce) {
    struct Case {
        const char* args;
        int exit_code;
        const char* line;  // the error stream's last line, up to its end or to the frame count
    };
    const Case cases[] = {
        {"--test-mode", app::kBadOptionsExit, "slotclient: --test-mode requires --main-job"},
        {"--spins 2 --seed 7", app::kBadOptionsExit, "slotclient: --spins requires --main-job"},
        {"--seed 7", app::kNoInputExit,
         "slotclient: scene login waits for input that cannot come (no --input left, no --main-job, no --frames): "
         "stopped after "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        std::string err;
        EXPECT_EQ(run_client(c.args, &err), c.exit_code) << err;
        if (c.exit_code == app::kBadOptionsExit) {
            EXPECT_EQ(err, std::string(c.line) + "\nRun slotclient --help for the options.\n");
            continue;
        }
        const size_t at = err.find(c.line);
        ASSERT_NE(at, std::string::npos) << err;
        EXPECT_EQ(err.find(c.line, at + 1), std::string::npos) << "said once";
        EXPECT_TRUE(err.ends_with(" frames\n")) << err;
    }
    // --help says which options need the main job.
    const std::string usage = app::usage();
    for (const char* name : {"--test-mode", "--game", "--spins"}) {
        const size_t at = usage.find(std::string("  ") + name);
        ASSERT_NE(at, std::string::npos) << name;
        const std::string line = usage.substr(at, usage.find('\n', at) - at);
        EXPECT_NE(line.find("Needs: --main-job"), std::string::npos) << line;
    }
}

// --frames bounds the main job as it bounds a plain run: a road that has not
// ended by then stops there with its own exit code and says so; a road that
// ends first is not touched by the bound.
TEST(Options, FramesBoundTheMainJob) {
    struct Case {
        const char* args;
        int exit_code;
        const char* says;  // a line of the output, up to the scene it stopped in
    };
    const Case cases[] = {
        {"--test-mode --frames 300", app::kFramesBoundExit, "slotclient: --frames 300 stopped the road in scene "},
        {"--frames 250", app::kFramesBoundExit, "slotclient: --frames 250 stopped the road in scene "},
        {"--test-mode --spins 1 --frames 100000", 0, "slotclient: played 1 spins of "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        std::string err, out;
        EXPECT_EQ(run_client(std::string("--main-job --seed 7 ") + c.args, &err, &out), c.exit_code) << err;
        const size_t at = out.find(c.says);
        ASSERT_NE(at, std::string::npos) << out;
        const std::string line = out.substr(at, out.find('\n', at) - at);
        if (c.exit_code == app::kFramesBoundExit) {
            const std::string frames = std::string(c.args).substr(std::string(c.args).rfind(' ') + 1);
            EXPECT_TRUE(line.ends_with(" after " + frames + " frames")) << line;
        } else {
            EXPECT_EQ(out.find("stopped the road"), std::string::npos) << out;
        }
    }
}

}  // namespace
