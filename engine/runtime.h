#pragma once
// The runtime: frame clock, application and device services, the audio
// listener, input, the scene manager and the frame loop.
//
// One Runtime is current at a time. A process-wide default exists from the
// first use; a test makes its own (`engine::Runtime rt;`), which is current
// for its life and starts from a clean state (frame 0, time scale 1, no scene).
//
// One frame (run_frame), in this order:
//   1. input: scripted actions of this frame (button presses are delivered)
//   2. steps: start() of behaviours not yet started, then step() of every
//      started behaviour (scene order), then the objects' routines
//   3. animation: clips and animators advance by the scaled frame time; clips
//      that end stop (and switch their component off where the clip says so);
//      animation events call back
//   4. late phase: late_step() of every behaviour
//   5. particles (scaled time) and audio (unscaled time) advance
//   6. a scene change asked for during the frame takes effect; destroyed
//      objects are freed. The new scene's start() runs at the start of the
//      next frame's steps, before its first step().
// A change asked for between frames takes effect at the very start of the
// next frame (before its input), so that frame already runs the new scene.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/scene.h"

namespace engine {

class Behaviour;
class Animation;
class Animator;
class ParticleSystem;
class AudioSource;

class Clock {
public:
    // Fixed frame time of headless runs.
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    // Number of the frame running (1 for the first); 0 before any frame.
    int64_t frame() const { return frame_; }
    // Frame time in seconds, scaled by the time scale.
    float delta() const { return kFrameSeconds * time_scale_; }
    float unscaled_delta() const { return kFrameSeconds; }
    // Seconds since the start, scaled and unscaled.
    double time() const { return time_; }
    double unscaled_time() const { return unscaled_time_; }
    float time_scale() const { return time_scale_; }
    void set_time_scale(float s) { time_scale_ = s < 0 ? 0 : s; }

private:
    friend class Runtime;
    int64_t frame_ = 0;
    double time_ = 0;
    double unscaled_time_ = 0;
    float time_scale_ = 1.0f;
};

// Application and device services.
class Application {
public:
    // Quit: a flag that the driver honours after the frame.
    void quit() { quit_ = true; }
    bool quit_requested() const { return quit_; }

    // Network reachability: 0 none, 1 carrier data, 2 local network. Headless
    // runs read the setting "reachability" (default 2); set_reachability
    // overrides it for the run.
    int reachability() const;
    void set_reachability(int r) { reachability_override_ = r; }

    // The device's IPv4 addresses (setting "device_ipv4" overrides; otherwise
    // a look-up of the host's own name); "0.0.0.0" alone when there is none.
    std::vector<std::string> ipv4_addresses() const;

    // Folders: application data (setting "data_folder", default "data"),
    // persistent data (setting "persistent_folder", default
    // $HOME/.local/share/slotclient or "persistent"), streaming assets
    // (setting "streaming_assets_folder", default data folder +
    // "/StreamingAssets"). Folders are not created here.
    std::string data_folder() const;
    std::string persistent_folder() const;
    std::string streaming_assets_folder() const;

    // Screen and frame services (recorded; headless runs draw nothing).
    void set_resolution(int width, int height, bool full_screen) {
        width_ = width;
        height_ = height;
        full_screen_ = full_screen;
    }
    int screen_width() const { return width_; }
    int screen_height() const { return height_; }
    bool full_screen() const { return full_screen_; }
    void set_target_frame_rate(int fps) { target_fps_ = fps; }
    int target_frame_rate() const { return target_fps_; }
    // Screen sleep time-out in seconds; kNeverSleep keeps the screen on.
    static constexpr int kNeverSleep = -1;
    void set_sleep_timeout(int t) { sleep_timeout_ = t; }
    int sleep_timeout() const { return sleep_timeout_; }
    void set_run_in_background(bool on) { run_in_background_ = on; }
    bool run_in_background() const { return run_in_background_; }
    // A request for a full memory collection: nothing to do here, counted.
    void collect_memory() { ++collections_; }
    int memory_collections() const { return collections_; }

private:
    bool quit_ = false;
    int reachability_override_ = -1;
    int width_ = 1280, height_ = 720;
    bool full_screen_ = true;
    int target_fps_ = 60;
    int sleep_timeout_ = 0;
    bool run_in_background_ = false;
    int collections_ = 0;
};

// The global listener: volume 0-1 for every source, and pause (sources that
// ignore the listener pause keep playing).
class AudioListener {
public:
    float volume() const { return volume_; }
    void set_volume(float v) { volume_ = v < 0 ? 0 : (v > 1 ? 1 : v); }
    bool paused() const { return paused_; }
    void set_paused(bool p) { paused_ = p; }

private:
    float volume_ = 1.0f;
    bool paused_ = false;
};

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& current();

    Clock& clock() { return clock_; }
    Application& app() { return app_; }
    AudioListener& listener() { return listener_; }
    Input& input() { return input_; }
    SceneManager& scenes() { return *scenes_; }

    // Runs one frame (see the order above).
    void run_frame();
    // Runs frames until n have run or quit is asked for; returns how many ran.
    int64_t run_frames(int64_t n);
    bool in_frame() const { return in_frame_; }

    // Counts of live engine-stepped components (diagnostics, benchmarks).
    size_t behaviour_count() const;
    size_t animation_count() const;

    // --- used by the scene graph --------------------------------------------
    void attach(Component& c);
    void detach(Component& c);
    void list_routines(GameObject& obj);
    void bury(std::unique_ptr<GameObject> obj);
    void bury(std::unique_ptr<Component> c);
    // Frees destroyed objects now (end of frame, scene change).
    void collect();

private:
    template <class T>
    struct TickList {
        std::vector<T*> items;
        size_t live = 0;
        bool holes = false;
    };
    template <class T>
    void add_to(TickList<T>& list, T* item, Component& c);
    template <class T>
    void compact(TickList<T>& list);

    Runtime* previous_ = nullptr;
    Clock clock_;
    Application app_;
    AudioListener listener_;
    Input input_;
    std::unique_ptr<SceneManager> scenes_;
    TickList<Behaviour> behaviours_;
    TickList<Animation> animations_;
    TickList<Animator> animators_;
    TickList<ParticleSystem> particles_;
    TickList<AudioSource> audio_;
    std::vector<Ref<GameObject>> routine_objects_;
    std::vector<Ref<GameObject>> routine_scratch_;
    std::vector<std::unique_ptr<GameObject>> dead_objects_;
    std::vector<std::unique_ptr<Component>> dead_components_;
    bool in_frame_ = false;
};

// Shorthands for the current runtime's parts.
inline Runtime& runtime() { return Runtime::current(); }
inline Clock& clock() { return Runtime::current().clock(); }
inline Application& app() { return Runtime::current().app(); }
inline AudioListener& listener() { return Runtime::current().listener(); }
inline Input& input() { return Runtime::current().input(); }
inline SceneManager& scenes() { return Runtime::current().scenes(); }

}  // namespace engine
