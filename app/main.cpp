// slotclient: the player's client, run headless.
//
//   slotclient [--frames N] [--seed S] [--settings FILE] [--input FILE]
//              [--trace FILE] [--paced] [--scene NAME] [--scene-file FILE]...
//              [--bundles DIR] [--main-job [--test-mode] [--game N]]
#include <cstdio>
#include <string>

#include "app/driver.h"
#include "app/main_job.h"
#include "app/options.h"
#include "engine/strict.h"
#include "framework/framework_components.h"
#include "shell/shell_components.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
    app::Options options;
    std::string error;
    if (!app::parse_options(argc, argv, options, &error)) {
        std::fprintf(stderr, "slotclient: %s\n%s", error.c_str(), app::usage());
        return 2;
    }
    if (options.help) {
        std::fputs(app::usage(), stdout);
        return 0;
    }
    if (options.strict) engine::set_strict(true);
    // The shell's classes first: scene files given on the command line may
    // attach them.
    shell::register_components();
    framework::register_components();
    if (!app::prepare_run(options, &error) ||
        !shell::prepare_client(SLOT_SOURCE_DIR "/assets/scenes", SLOT_BINARY_DIR "/data", &error)) {
        std::fprintf(stderr, "slotclient: %s\n", error.c_str());
        return 1;
    }
    int rc = 0;
    if (options.main_job) {
        rc = app::run_main_job(options);
    } else {
        int64_t ran = app::run_frames(options, options.first_scene);
        if (ran < 0) {
            std::fprintf(stderr, "slotclient: cannot open scene %s\n", options.first_scene.c_str());
            rc = 1;
        } else {
            std::printf("slotclient: %lld frames\n", static_cast<long long>(ran));
        }
    }
    app::finish_run();
    if (options.strict && !engine::strict_failures().empty()) {
        std::fprintf(stderr, "slotclient: %zu content error(s) in strict mode\n", engine::strict_failures().size());
        if (rc == 0) rc = 3;
    }
    return rc;
}
