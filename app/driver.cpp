#include "app/driver.h"

#include <chrono>
#include <thread>

#include "engine/engine.h"
#include "shell/client_settings.h"

namespace app {

bool prepare_run(const Options& o, std::string* error) {
    if (!o.settings_file.empty() && !shell::load_settings_file(o.settings_file, error)) return false;
    if (o.seed) engine::Random::seed(*o.seed);
    if (!o.trace_file.empty() && !engine::Trace::open_file(o.trace_file, error)) return false;
    if (!o.input_script.empty() && !engine::input().load_script_file(o.input_script, error)) return false;
    for (const auto& f : o.scene_files)
        if (!engine::register_scene_file(f, error)) return false;
    if (!o.bundle_folder.empty()) {
        engine::LocalBundleLoader loader(o.bundle_folder);
        if (!loader.load_catalogue(error)) return false;
        for (const auto& [name, entry] : loader.catalogue().bundles)
            if (!loader.load_bundle(name, error)) return false;
    }
    return true;
}

int64_t run_frames(const Options& o, const std::string& first_scene) {
    engine::Runtime& rt = engine::runtime();
    if (!rt.scenes().open_now(first_scene)) return -1;
    using clock = std::chrono::steady_clock;
    const auto frame_time = std::chrono::microseconds(1000000 / 60);
    auto next = clock::now();
    int64_t ran = 0;
    while (!rt.app().quit_requested() && (o.frames == 0 || ran < o.frames)) {
        rt.run_frame();
        ++ran;
        if (o.paced) {
            next += frame_time;
            std::this_thread::sleep_until(next);
        }
    }
    return ran;
}

void finish_run() { engine::Trace::close(); }

}  // namespace app
