/*
 * Turns the command line into an Options value and generates the help text. Parsing and help each
 * build a fresh parser through the same describe(), so an option added there appears in both. The
 * parser holds references to the Options fields, so that object must outlive it.
 */
#include "app/options.h"

#include <limits>
#include <string>

#include <CLI/CLI.hpp>

#include "tools/command_line.h"

namespace app {

namespace {

using command_line::whole_number;
static_assert(kBadOptionsExit == command_line::kBadOptionsExit, "the client refuses options as its tools do");

// Every option of the client, bound to the fields of `o`.
void describe(CLI::App& cli, Options& o) {
    cli.description("slotclient: the player's client, run headless.");
    // Set before any option is added, because options copy these defaults when they are created.
    // With it, "--game 3 --game 5" picks 5.
    cli.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // A CLI11 validator returns an empty string for success and the error text otherwise.
    const CLI::Validator scene_name(
        [](const std::string& s) { return s.empty() ? std::string("needs a scene name") : std::string(); }, "");

    cli.add_option("--frames", o.frames,
                   "stop after N frames (default: run until the client quits or the main job's road ends); a main "
                   "job stopped there before its road ends exits with code " + std::to_string(kFramesBoundExit))
        ->type_name("N")
        ->check(whole_number<int64_t>(0, std::numeric_limits<int64_t>::max(), "a count of frames"));
    // A callback fills the optional only when the option is given, so "--seed 0" seeds the run
    // with 0 while no --seed leaves prepare_run to skip seeding.
    cli.add_option_function<uint64_t>(
           "--seed", [&o](const uint64_t& s) { o.seed = s; }, "seed of the run's random numbers (unsigned integer)")
        ->type_name("S")
        ->check(whole_number<uint64_t>(0, std::numeric_limits<uint64_t>::max(), "an unsigned integer"));
    cli.add_option("--settings", o.settings_file, "settings file (JSON object of name: value)")->type_name("FILE");
    cli.add_option("--input", o.input_script, "scripted input (JSON array of timed actions)")->type_name("FILE");
    cli.add_option("--trace", o.trace_file, "write a JSON-lines trace of the run")->type_name("FILE");
    cli.add_flag("--paced", o.paced, "run at 60 frames a second of wall time");
    CLI::Option* scene = cli.add_option("--scene", o.first_scene, "first scene (default MainScene)")
                             ->type_name("NAME")
                             ->check(scene_name);
    // Each flag takes one value: "--scene-file a --scene-file b" keeps both in order, which is
    // also the order prepare_run registers them in.
    cli.add_option("--scene-file", o.scene_files, "register a scene file (repeatable)")
        ->type_name("FILE")
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    cli.add_option("--bundles", o.bundle_folder, "register the scenes of every bundle in a local catalogue folder")
        ->type_name("DIR");
    // The main job's road starts at the start scene; the options of the road
    // mean nothing without it, and a stray one stops the client instead of
    // being ignored.
    CLI::Option* main_job = cli.add_flag(
        "--main-job", o.main_job,
        "the client's main job, headless: the whole road against loopback servers started in this process");
    // CLI11 applies an exclusion both ways, so the order of the two on the command line does not
    // matter.
    scene->excludes(main_job);
    cli.add_flag("--test-mode", o.test_mode, "with --main-job: the road in test mode, without any server")
        ->needs(main_job);
    cli.add_flag("--strict", o.strict, "content errors (missing names) fail the run with exit code 3");
    // The range stands in the help text, the check and its message, and run_main_job tests the row
    // again against session::kGameCount; keep them in step.
    cli.add_option("--game", o.game, "with --main-job: the lobby row (0-41) it picks (default 24)")
        ->type_name("N")
        ->check(whole_number(0, 41, "a lobby row from 0 to 41"))
        ->needs(main_job);
    // With 0 the job opens the game and leaves it as soon as it is ready for a spin.
    cli.add_option("--spins", o.spins, "with --main-job: the spins it plays in the game (default 30)")
        ->type_name("N")
        ->check(whole_number(0, 100000, "a count of spins from 0 to 100000"))
        ->needs(main_job);
    cli.footer("Without --main-job the client runs from its first scene until it quits, or for --frames N. "
               "A run without --frames whose input has run out (no --input, or its last action done) stops "
               "with exit code " + std::to_string(kNoInputExit) +
               " once its scene waits for input that cannot come.");
}

}  // namespace

bool parse_options(int argc, char** argv, Options& o, std::string* error) {
    CLI::App cli("", "slotclient");
    describe(cli, o);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so it must be caught first or --help would be
        // reported as a bad option.
        o.help = true;
    } catch (const CLI::ParseError& e) {
        if (error) *error = e.what();
        return false;
    }
    return true;
}

std::string usage() {
    // Only gives describe() fields to bind to; nothing is parsed into it.
    Options unused;
    CLI::App cli("", "slotclient");
    describe(cli, unused);
    return cli.help();
}

}  // namespace app
