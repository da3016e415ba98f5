#pragma once
// Command-line options of the slotclient executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    int64_t frames = 0;            // --frames N: stop after N frames (0: when the client quits or the main job ends)
    std::optional<uint64_t> seed;  // --seed S: seed of the run's random numbers
    std::string settings_file;     // --settings FILE
    std::string input_script;      // --input FILE: scripted input (engine/input.h)
    std::string trace_file;        // --trace FILE: JSON-lines trace
    bool paced = false;            // --paced: 60 frames a second of wall time
    std::string first_scene = "MainScene";  // --scene NAME (not with --main-job)
    std::vector<std::string> scene_files;   // --scene-file FILE (repeatable)
    std::string bundle_folder;     // --bundles DIR: register every bundle of a local catalogue
    bool main_job = false;         // --main-job
    // Options of the main job only (refused without --main-job):
    bool test_mode = false;        // --test-mode: the main job's road without any server
    int game = 24;                 // --game N: the lobby row the main job picks
    int spins = 30;                // --spins N: spins the main job plays in the game
    bool strict = false;           // --strict: any content error fails the run (exit code 3)
    bool help = false;             // --help, -h
};

// The exit code of a run refused for its options.
inline constexpr int kBadOptionsExit = 2;
// The exit code of a main job that --frames stopped before its road ended.
inline constexpr int kFramesBoundExit = 4;
// The exit code of a run stopped because its scene waits for input that
// cannot come (no --main-job, no --frames, no scripted input left).
inline constexpr int kNoInputExit = 5;

// Parses argv; false with a message on a bad or unknown option. An option
// given twice takes its last value (--scene-file keeps every one).
bool parse_options(int argc, char** argv, Options& out, std::string* error);
// The generated list of options, as --help prints it.
std::string usage();

}  // namespace app
