/*
 * Implements the frame loop, the life of a Runtime and the look-ups of device settings. Components
 * enter one of five tick lists through attach(), and run_frame() walks those lists by index in a
 * fixed order of phases. Removal during a frame only blanks a slot and burial only parks the
 * memory, so code that destroys things while the loop runs leaves the loop's indices valid. The
 * end of the frame then applies a pending scene change, frees what was parked and closes the gaps.
 */
#include "engine/runtime.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/components.h"
#include "engine/settings.h"

namespace engine {

// ------------------------------------------------------------ application --

int Application::reachability() const {
    // A negative override means that none is set. An override is returned as given; the range
    // check below covers only the setting.
    if (reachability_override_ >= 0) return reachability_override_;
    // A value out of range set by the program reads as no network.
    const int64_t r = Settings::instance().get_int(std::string(setting::reachability.name), setting::reachability.def);
    // A setting of 3 or -1 gives 0, while 0, 1 and 2 pass through.
    return (r < 0 || r > 2) ? 0 : static_cast<int>(r);
}

std::vector<std::string> Application::ipv4_addresses() const {
    const std::string set = Settings::instance().text(setting::device_ipv4);
    if (!set.empty()) return {set};
    std::vector<std::string> out;
    char host[256] = {};
    // The last byte is kept out of the call and stays zero, so the name is terminated even if it
    // was cut short.
    if (gethostname(host, sizeof host - 1) == 0) {
        addrinfo hints{};
        // Asking for IPv4 only is what makes the cast to sockaddr_in below valid.
        hints.ai_family = AF_INET;
        addrinfo* res = nullptr;
        if (getaddrinfo(host, nullptr, &hints, &res) == 0) {
            for (addrinfo* p = res; p; p = p->ai_next) {
                char buf[INET_ADDRSTRLEN] = {};
                auto* sa = reinterpret_cast<sockaddr_in*>(p->ai_addr);
                if (inet_ntop(AF_INET, &sa->sin_addr, buf, sizeof buf)) {
                    std::string a = buf;
                    bool dup = false;
                    // With no socket type in the hints, getaddrinfo can list one address several
                    // times, once for each type, so repeats are dropped and the first order is
                    // kept.
                    for (auto& x : out) dup = dup || x == a;
                    if (!dup) out.push_back(a);
                }
            }
            freeaddrinfo(res);
        }
    }
    if (out.empty()) out.push_back("0.0.0.0");
    return out;
}

std::string Application::data_folder() const { return Settings::instance().text(setting::data_folder); }

std::string Application::persistent_folder() const {
    const char* home = std::getenv("HOME");
    // An unset or an empty HOME both lead to the relative folder "persistent".
    std::string def = home && *home ? std::string(home) + "/.local/share/slotclient" : "persistent";
    return Settings::instance().text(setting::persistent_folder, def);
}

std::string Application::streaming_assets_folder() const {
    return Settings::instance().text(setting::streaming_assets_folder, data_folder() + "/StreamingAssets");
}

// ------------------------------------------------------------ runtime ------

namespace {
Runtime*& current_ptr() {
    static Runtime* p = nullptr;
    return p;
}
enum TickKind : uint8_t { kNone = 0, kBehaviour, kAnimation, kAnimator, kParticles, kAudio };
}  // namespace

// previous_ takes the old current runtime before this one replaces it, so runtimes can nest: with
// A current, making B and then destroying B makes A current again.
Runtime::Runtime() : previous_(current_ptr()), scenes_(std::make_unique<SceneManager>(*this)) { current_ptr() = this; }

// Makes itself current while it tears down, so that hooks calling runtime() or scenes() reach this
// runtime and not another. close_all() comes before scenes_.reset() because scenes_ is already
// null while the manager's destructor runs.
Runtime::~Runtime() {
    Runtime* saved = current_ptr();
    current_ptr() = this;
    // Objects go while the scene manager is still there: their destroy hooks
    // may look things up.
    scenes_->close_all();
    scenes_.reset();
    collect();
    detail::clear_sinks();
    current_ptr() = (saved == this) ? previous_ : saved;
}

// The fallback is made only when no runtime is current. It is never deleted, so its destructor
// does not run at process exit.
Runtime& Runtime::current() {
    if (!current_ptr()) {
        static Runtime* fallback = new Runtime();  // lives for the process
        current_ptr() = fallback;
    }
    return *current_ptr();
}

template <class T>
void Runtime::add_to(TickList<T>& list, T* item, Component& c) {
    // The slot number is stored in the component, so detach() finds it without a search.
    c.tick_index_ = static_cast<int32_t>(list.items.size());
    list.items.push_back(item);
    ++list.live;
}

// Closes the gaps in order and renumbers what moves: [A, null, C] becomes [A, C] and C's index
// goes from 2 to 1. It must not run while a loop over the list is under way, since slots would
// shift under the loop's index.
template <class T>
void Runtime::compact(TickList<T>& list) {
    if (!list.holes) return;
    size_t w = 0;
    for (size_t r = 0; r < list.items.size(); ++r) {
        if (!list.items[r]) continue;
        list.items[w] = list.items[r];
        static_cast<Component*>(list.items[w])->tick_index_ = static_cast<int32_t>(w);
        ++w;
    }
    list.items.resize(w);
    list.holes = false;
}

// Puts a component in at most one list, the first type that matches. Other types keep a negative
// index, which detach() reads as not listed. The new slot is at the end, beyond the count that a
// loop already running has taken.
void Runtime::attach(Component& c) {
    if (c.tick_index_ >= 0) return;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        c.tick_kind_ = kBehaviour;
        add_to(behaviours_, b, c);
    } else if (auto* a = dynamic_cast<Animation*>(&c)) {
        c.tick_kind_ = kAnimation;
        add_to(animations_, a, c);
    } else if (auto* m = dynamic_cast<Animator*>(&c)) {
        c.tick_kind_ = kAnimator;
        add_to(animators_, m, c);
    } else if (auto* p = dynamic_cast<ParticleSystem*>(&c)) {
        c.tick_kind_ = kParticles;
        add_to(particles_, p, c);
    } else if (auto* s = dynamic_cast<AudioSource*>(&c)) {
        c.tick_kind_ = kAudio;
        add_to(audio_, s, c);
    }
}

void Runtime::detach(Component& c) {
    if (c.tick_index_ < 0) return;
    auto clear = [&](auto& list) {
        size_t i = static_cast<size_t>(c.tick_index_);
        // The slot is cleared only if it still holds this component, so a stale index cannot
        // remove another one.
        if (i < list.items.size() && static_cast<Component*>(list.items[i]) == &c) {
            list.items[i] = nullptr;
            list.holes = true;
            --list.live;
        }
    };
    switch (c.tick_kind_) {
        case kBehaviour: clear(behaviours_); break;
        case kAnimation: clear(animations_); break;
        case kAnimator: clear(animators_); break;
        case kParticles: clear(particles_); break;
        case kAudio: clear(audio_); break;
        default: break;
    }
    c.tick_index_ = -1;
}

void Runtime::list_routines(GameObject& obj) { routine_objects_.push_back(obj.ref()); }

void Runtime::bury(std::unique_ptr<GameObject> obj) { dead_objects_.push_back(std::move(obj)); }
// Detaching first keeps the loops from calling a dead component. Its memory stays until collect(),
// so a method that led to its own component's destruction can still return.
void Runtime::bury(std::unique_ptr<Component> c) {
    detach(*c);
    dead_components_.push_back(std::move(c));
}

void Runtime::collect() {
    // Freeing can destroy more (component destructors); loop until quiet.
    while (!dead_objects_.empty() || !dead_components_.empty()) {
        // The lists are moved to locals before anything is freed, so a destructor that buries more
        // appends to the members and not to a vector being cleared. The next pass of the loop
        // picks those up.
        auto objs = std::move(dead_objects_);
        auto comps = std::move(dead_components_);
        dead_objects_.clear();
        dead_components_.clear();
        comps.clear();
        objs.clear();
    }
}

size_t Runtime::behaviour_count() const { return behaviours_.live; }
size_t Runtime::animation_count() const { return animations_.live + animators_.live; }

void Runtime::run_frame() {
    // A change asked for between frames takes effect before this one.
    scenes_->apply_pending();
    // Frees what was destroyed between frames, before any phase runs.
    collect();
    in_frame_ = true;
    ++clock_.frame_;
    // Uses the scale in force at the start of the frame: at 0.5 the scaled time grows by 1/120 s
    // and the unscaled time by 1/60 s.
    clock_.time_ += static_cast<double>(clock_.time_scale_) / 60.0;
    clock_.unscaled_time_ += 1.0 / 60.0;

    // 1. input
    input_.begin_frame(clock_.frame_);

    // 2. steps: starts first, then steps; behaviours added meanwhile wait for
    // the next frame.
    size_t n = behaviours_.items.size();
    // Goes by index and reads the slot anew each time, because start() may attach components and
    // make the vector reallocate. started_ is set before the call, so start() is not entered
    // twice.
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_.items[i];
        if (b && !b->started_ && b->active_and_enabled()) {
            b->started_ = true;
            b->start();
        }
    }
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_.items[i];
        // A behaviour enabled only now, by another's step(), has started_ false and waits for the
        // next frame's start pass.
        if (b && b->started_ && b->active_and_enabled()) b->step();
    }
    if (!routine_objects_.empty()) {
        // Swapped with a kept list, so that steady frames reuse both buffers.
        routine_scratch_.swap(routine_objects_);
        // Objects listed while routines run go to routine_objects_, not to the vector being
        // walked, and get their turn next frame. The Ref is asked again after run_routines()
        // because a routine may destroy its own object.
        for (auto& r : routine_scratch_) {
            GameObject* o = r.get();
            if (!o) continue;
            if (o->run_routines()) {
                if (r.get()) routine_objects_.push_back(r);
            } else if (GameObject* still = r.get()) {
                // The flag is cleared, then set again only together with a new entry, so that it
                // agrees with the list.
                still->routine_listed_ = false;
                if (!still->routines_.empty()) {
                    still->routine_listed_ = true;
                    routine_objects_.push_back(r);
                }
            }
        }
        routine_scratch_.clear();
    }

    // 3. animation
    const float dt = clock_.delta();
    // dt was read after the steps, so a time scale set in step() already applies to this frame's
    // animation and particles.
    n = animations_.items.size();
    for (size_t i = 0; i < n; ++i) {
        Animation* a = animations_.items[i];
        if (a && a->active_and_enabled()) a->advance(dt);
    }
    n = animators_.items.size();
    for (size_t i = 0; i < n; ++i) {
        Animator* a = animators_.items[i];
        if (a && a->active_and_enabled()) a->advance(dt);
    }

    // 4. late phase
    n = behaviours_.items.size();
    // The count is taken afresh, so behaviours added during the steps are in range here, but
    // started_ keeps them out until they have started.
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_.items[i];
        if (b && b->started_ && b->active_and_enabled()) b->late_step();
    }

    // 5. particles and audio
    n = particles_.items.size();
    for (size_t i = 0; i < n; ++i) {
        ParticleSystem* p = particles_.items[i];
        if (p && p->active_and_enabled()) p->advance(dt);
    }
    n = audio_.items.size();
    const bool paused = listener_.paused();
    for (size_t i = 0; i < n; ++i)
        if (AudioSource* s = audio_.items[i]) s->advance(clock_.unscaled_delta(), paused);

    // 6. scene change, clean-up
    in_frame_ = false;
    // The order matters: the scene change destroys objects, collect() frees them, and sinks go
    // after that because destructors may still use stale Refs. Compaction comes last, when no loop
    // depends on slot numbers.
    scenes_->apply_pending();
    collect();
    detail::clear_sinks();
    compact(behaviours_);
    compact(animations_);
    compact(animators_);
    compact(particles_);
    compact(audio_);
}

// Quit is tested before each frame, so a frame that asks for it still finishes and is counted. A
// count of zero or less runs nothing.
int64_t Runtime::run_frames(int64_t count) {
    int64_t ran = 0;
    while (ran < count && !app_.quit_requested()) {
        run_frame();
        ++ran;
    }
    return ran;
}

}  // namespace engine
