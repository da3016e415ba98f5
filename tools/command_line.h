#pragma once
// What the command lines of the client and its tools share (CLI11): a whole
// number in a range, and a tool's parse, with the generated --help and one
// message naming the option at fault.
#include <charconv>
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/log.h"

namespace command_line {

// The exit code of a run refused for its options.
inline constexpr int kBadOptionsExit = 2;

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

// The refusal of a tool's options: "<tool>: <why>" and the hint to --help on
// the error stream; the exit code to return.
inline int refuse(const CLI::App& cli, const std::string& why) {
    std::fprintf(stderr, "%s: %s\nRun %s --help for the options.\n", cli.get_name().c_str(),
                 engine::outside(why).c_str(), cli.get_name().c_str());
    return kBadOptionsExit;
}

// Parses a tool's command line. Returns -1 when the tool is to run; else the
// code to exit with: 0 after --help printed the generated help, or
// kBadOptionsExit after a bad or unknown option was refused.
inline int parse(CLI::App& cli, int argc, char** argv) {
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(cli.help().c_str(), stdout);
        return 0;
    } catch (const CLI::ParseError& e) {
        return refuse(cli, e.what());
    }
    return -1;
}

}  // namespace command_line
