#include "app/options.h"

#include <CLI/CLI.hpp>

namespace app {

namespace {

// Every option of the client, bound to the fields of `o`.
void describe(CLI::App& cli, Options& o) {
    cli.description("slotclient: the player's client, run headless.");
    cli.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    const CLI::Validator not_empty(
        [](const std::string& s) { return s.empty() ? std::string("an empty value is not one") : std::string(); },
        "", "not empty");

    cli.add_option("--frames", o.frames, "stop after N frames (default: run until the client quits)")
        ->type_name("N")
        ->check(CLI::NonNegativeNumber);
    cli.add_option_function<uint64_t>(
           "--seed", [&o](const uint64_t& s) { o.seed = s; }, "seed of the run's random numbers (unsigned integer)")
        ->type_name("S");
    cli.add_option("--settings", o.settings_file, "settings file (JSON object of name: value)")->type_name("FILE");
    cli.add_option("--input", o.input_script, "scripted input (JSON array of timed actions)")->type_name("FILE");
    cli.add_option("--trace", o.trace_file, "write a JSON-lines trace of the run")->type_name("FILE");
    cli.add_flag("--paced", o.paced, "run at 60 frames a second of wall time");
    cli.add_option("--scene", o.first_scene, "first scene (default MainScene)")->type_name("NAME")->check(not_empty);
    cli.add_option("--scene-file", o.scene_files, "register a scene file (repeatable)")
        ->type_name("FILE")
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    cli.add_option("--bundles", o.bundle_folder, "register the scenes of every bundle in a local catalogue folder")
        ->type_name("DIR");
    cli.add_flag("--main-job", o.main_job,
                 "the client's main job, headless: the whole road against loopback servers started in this "
                 "process");
    cli.add_flag("--test-mode", o.test_mode, "the main job's road in test mode, without any server");
    cli.add_flag("--strict", o.strict, "content errors (missing names) fail the run with exit code 3");
    cli.add_option("--game", o.game, "the lobby row the main job picks (default 24)")
        ->type_name("N")
        ->check(CLI::Range(0, 41));
}

}  // namespace

bool parse_options(int argc, char** argv, Options& o, std::string* error) {
    CLI::App cli("", "slotclient");
    describe(cli, o);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        o.help = true;
    } catch (const CLI::ParseError& e) {
        if (error) *error = e.what();
        return false;
    }
    return true;
}

std::string usage() {
    Options unused;
    CLI::App cli("", "slotclient");
    describe(cli, unused);
    return cli.help();
}

}  // namespace app
