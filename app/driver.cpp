#include "app/driver.h"

#include <chrono>
#include <memory>
#include <thread>

#include "engine/engine.h"
#include "shell/client_settings.h"

namespace app {

namespace {

// The local bundle folder of the run (--bundles), read scene by scene.
std::unique_ptr<engine::LocalBundleLoader>& local_bundles() {
    static std::unique_ptr<engine::LocalBundleLoader> loader;
    return loader;
}

// Opens the catalogue of a local bundle folder and reads the bundle that
// holds the first scene (with its dependencies) now, so that a broken one
// stops the run at once; every other bundle is read when the run first asks
// for one of its scenes, so that launch time and memory do not grow with the
// number of games.
bool open_local_bundles(const std::string& folder, const std::string& first_scene, std::string* error) {
    auto& loader = local_bundles();
    loader = std::make_unique<engine::LocalBundleLoader>(folder);
    if (!loader->load_catalogue(error)) return false;
    if (!loader->catalogue().bundle_of_scene(first_scene).empty() && !loader->load_scene_bundle(first_scene, error))
        return false;
    engine::SceneRegistry::instance().set_source([l = loader.get()](std::string_view scene) {
        if (l->catalogue().bundle_of_scene(scene).empty()) return false;
        std::string why;
        if (l->load_scene_bundle(scene, &why)) return true;
        engine::log_debug("scene \"" + engine::outside(scene) + "\" from the local bundles: " + engine::outside(why));
        return false;
    });
    return true;
}

}  // namespace

bool prepare_run(const Options& o, std::string* error) {
    if (!o.settings_file.empty() && !shell::load_settings_file(o.settings_file, error)) return false;
    if (o.seed) engine::Random::seed(*o.seed);
    if (!o.trace_file.empty() && !engine::Trace::open_file(o.trace_file, error)) return false;
    if (!o.input_script.empty() && !engine::input().load_script_file(o.input_script, error)) return false;
    for (const auto& f : o.scene_files)
        if (!engine::register_scene_file(f, error)) return false;
    if (!o.bundle_folder.empty() && !open_local_bundles(o.bundle_folder, o.first_scene, error)) return false;
    return true;
}

namespace {

// A scene that stays this many frames, and then this many more at 60 frames
// a second (so that a scene waiting on the network has its wall time), with
// no input left to come, waits for what cannot come.
constexpr int64_t kRestFrames = 600;

}  // namespace

FrameRun run_frames(const Options& o, const std::string& first_scene) {
    FrameRun run;
    engine::Runtime& rt = engine::runtime();
    if (!rt.scenes().open_now(first_scene)) return run;
    run.frames = 0;
    using clock = std::chrono::steady_clock;
    const auto frame_time = std::chrono::microseconds(1000000 / 60);
    auto next = clock::now();
    int opened = rt.scenes().opened_count();
    int64_t resting = 0;  // frames the current scene has stayed with no input left to come
    while (!rt.app().quit_requested() && (o.frames == 0 || run.frames < o.frames)) {
        rt.run_frame();
        ++run.frames;
        if (o.frames == 0 && rt.input().pending_actions() == 0 && rt.scenes().opened_count() == opened) {
            if (++resting >= 2 * kRestFrames) {
                run.no_input = true;
                break;
            }
        } else {
            resting = 0;
            opened = rt.scenes().opened_count();
        }
        if (o.paced || resting > kRestFrames) {
            next += frame_time;
            std::this_thread::sleep_until(next);
        } else {
            next = clock::now();
        }
    }
    return run;
}

void finish_run() { engine::Trace::close(); }

}  // namespace app
