// slotclient: the player's client, run headless (slotclient --help lists the
// options).
#include <cstdio>
#include <string>
#include <string_view>

#include "app/driver.h"
#include "app/main_job.h"
#include "app/options.h"
#include "engine/engine.h"
#include "engine/strict.h"
#include "engine/log.h"
#include "games/register_all.h"
#include "shell/startup.h"

namespace {
// Each line of a message as a line of the client's own (a message can quote
// an argument or a file, so each line is made printable).
void report(std::string_view message) {
    size_t at = 0;
    while (at < message.size()) {
        size_t end = message.find('\n', at);
        if (end == std::string_view::npos) end = message.size();
        std::fprintf(stderr, "slotclient: %s\n", engine::outside(message.substr(at, end - at)).c_str());
        at = end + 1;
    }
}
}  // namespace

int main(int argc, char** argv) {
    app::Options options;
    std::string error;
    if (!app::parse_options(argc, argv, options, &error)) {
        report(error);
        std::fputs("Run slotclient --help for the options.\n", stderr);
        return app::kBadOptionsExit;
    }
    if (options.help) {
        std::fputs(app::usage().c_str(), stdout);
        return 0;
    }
    if (options.strict) engine::set_strict(true);
    // Every class first: scene files given on the command line may attach them.
    slot::register_all_classes();
    if (!app::prepare_run(options, &error) ||
        !shell::prepare_client(SLOT_SOURCE_DIR "/assets/scenes", SLOT_BINARY_DIR "/data", &error)) {
        report(error);
        return 1;
    }
    int rc = 0;
    if (options.main_job) {
        rc = app::run_main_job(options);
    } else {
        const app::FrameRun ran = app::run_frames(options, options.first_scene);
        if (ran.frames < 0) {
            report("cannot open scene " + options.first_scene);
            rc = 1;
        } else if (ran.no_input) {
            const engine::Scene* scene = engine::scenes().current();
            report("scene " + std::string(scene ? scene->name() : "") + " waits for input that cannot come (no " +
                   "--input left, no --main-job, no --frames): stopped after " + std::to_string(ran.frames) +
                   " frames");
            rc = app::kNoInputExit;
        } else {
            std::printf("slotclient: %lld frames\n", static_cast<long long>(ran.frames));
        }
    }
    app::finish_run();
    if (options.strict && !engine::strict_failures().empty()) {
        report(std::to_string(engine::strict_failures().size()) + " content error(s) in strict mode");
        if (rc == 0) rc = 3;
    }
    return rc;
}
