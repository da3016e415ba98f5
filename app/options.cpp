#include "app/options.h"

#include <charconv>
#include <string_view>

namespace app {

const char* usage() {
    return "usage: slotclient [options]\n"
           "  --frames N        stop after N frames (default: run until the client quits)\n"
           "  --seed S          seed of the run's random numbers (unsigned integer)\n"
           "  --settings FILE   settings file (JSON object of name: value)\n"
           "  --input FILE      scripted input (JSON array of timed actions)\n"
           "  --trace FILE      write a JSON-lines trace of the run\n"
           "  --paced           run at 60 frames a second of wall time\n"
           "  --scene NAME      first scene (default MainScene)\n"
           "  --scene-file FILE register a scene file (repeatable)\n"
           "  --bundles DIR     register the scenes of every bundle in a local catalogue folder\n"
           "  --main-job        the client's main job, headless: the whole road against\n"
           "                    loopback servers started in this process\n"
           "  --test-mode       the main job's road in test mode, without any server\n"
           "  --game N          the lobby row (0-41) the main job picks (default 24)\n"
           "  --strict          content errors (missing names) fail the run with exit code 3\n"
           "  --help            this text\n";
}

namespace {
template <class T>
bool number(std::string_view s, T& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

bool parse_options(int argc, char** argv, Options& o, std::string* error) {
    auto fail = [&](const std::string& m) {
        if (error) *error = m;
        return false;
    };
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&](std::string_view& v) {
            if (i + 1 >= argc) return false;
            v = argv[++i];
            return true;
        };
        std::string_view v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--paced") {
            o.paced = true;
        } else if (a == "--strict") {
            o.strict = true;
        } else if (a == "--main-job") {
            o.main_job = true;
        } else if (a == "--test-mode") {
            o.test_mode = true;
        } else if (a == "--game") {
            if (!value(v) || !number(v, o.game) || o.game < 0 || o.game > 41)
                return fail("--game needs a lobby row from 0 to 41");
        } else if (a == "--frames") {
            if (!value(v) || !number(v, o.frames) || o.frames < 0) return fail("--frames needs a count of frames");
        } else if (a == "--seed") {
            uint64_t s = 0;
            if (!value(v) || !number(v, s)) return fail("--seed needs an unsigned integer");
            o.seed = s;
        } else if (a == "--settings") {
            if (!value(v)) return fail("--settings needs a file");
            o.settings_file = v;
        } else if (a == "--input") {
            if (!value(v)) return fail("--input needs a file");
            o.input_script = v;
        } else if (a == "--trace") {
            if (!value(v)) return fail("--trace needs a file");
            o.trace_file = v;
        } else if (a == "--scene") {
            if (!value(v) || v.empty()) return fail("--scene needs a scene name");
            o.first_scene = v;
        } else if (a == "--scene-file") {
            if (!value(v)) return fail("--scene-file needs a file");
            o.scene_files.emplace_back(v);
        } else if (a == "--bundles") {
            if (!value(v)) return fail("--bundles needs a folder");
            o.bundle_folder = v;
        } else {
            return fail("unknown option " + std::string(a));
        }
    }
    return true;
}

}  // namespace app
