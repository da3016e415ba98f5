#include "app/options.h"

#include <charconv>
#include <limits>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/log.h"

namespace app {

namespace {

// A value that must be a whole number from `min` to `max`, in decimal digits;
// the message says what it is for ("--game: needs a lobby row from 0 to 41").
template <class T>
CLI::Validator whole_number(T min, T max, const std::string& needs) {
    return CLI::Validator(
        [=](const std::string& s) {
            T v{};
            const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
            const bool ok = !s.empty() && ec == std::errc() && end == s.data() + s.size() && v >= min && v <= max;
            return ok ? std::string() : "needs " + needs + ", not \"" + engine::outside(s) + "\"";
        },
        "");
}

// Every option of the client, bound to the fields of `o`.
void describe(CLI::App& cli, Options& o) {
    cli.description("slotclient: the player's client, run headless.");
    cli.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    const CLI::Validator scene_name(
        [](const std::string& s) { return s.empty() ? std::string("needs a scene name") : std::string(); }, "");

    cli.add_option("--frames", o.frames,
                   "stop after N frames (default: run until the client quits or the main job's road ends); a main "
                   "job stopped there before its road ends exits with code " + std::to_string(kFramesBoundExit))
        ->type_name("N")
        ->check(whole_number<int64_t>(0, std::numeric_limits<int64_t>::max(), "a count of frames"));
    cli.add_option_function<uint64_t>(
           "--seed", [&o](const uint64_t& s) { o.seed = s; }, "seed of the run's random numbers (unsigned integer)")
        ->type_name("S")
        ->check(whole_number<uint64_t>(0, std::numeric_limits<uint64_t>::max(), "an unsigned integer"));
    cli.add_option("--settings", o.settings_file, "settings file (JSON object of name: value)")->type_name("FILE");
    cli.add_option("--input", o.input_script, "scripted input (JSON array of timed actions)")->type_name("FILE");
    cli.add_option("--trace", o.trace_file, "write a JSON-lines trace of the run")->type_name("FILE");
    cli.add_flag("--paced", o.paced, "run at 60 frames a second of wall time");
    cli.add_option("--scene", o.first_scene, "first scene (default MainScene)")->type_name("NAME")->check(scene_name);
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
    cli.add_option("--game", o.game, "the lobby row (0-41) the main job picks (default 24)")
        ->type_name("N")
        ->check(whole_number(0, 41, "a lobby row from 0 to 41"));
    cli.add_option("--spins", o.spins, "spins the main job plays in the game (default 30)")
        ->type_name("N")
        ->check(whole_number(0, 100000, "a count of spins from 0 to 100000"));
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
