#pragma once
// Small steps that the games' shows share: the frame time, random integers
// with both ends included, arrival, look-ups by path, showing objects, and
// playing particles and clips. Every helper does nothing on an empty handle,
// so a name the scene lacks costs only its one content-error line.
#include <string_view>

#include "engine/components.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/ref.h"
#include "engine/vec.h"

namespace games::shows {

// The frame's time in seconds (a fixed 1/60 s in headless runs).
inline float dt() { return engine::clock().delta(); }

// A random integer from a to b, both included.
inline int from_to(int a, int b) { return engine::Random::Range(a, b + 1); }

// An object has arrived when its squared distance to the target is below 1e-10.
inline bool arrived(engine::Vec3 a, engine::Vec3 b) { return (a - b).sqr_length() < 1e-10f; }

// The component T of the object at `path`, or an empty handle.
template <class T>
engine::Ref<T> comp(std::string_view path) {
    engine::Ref<engine::GameObject> o = engine::find(path);
    return o ? o->get<T>() : engine::Ref<T>{};
}

// Shows or hides the object of a component, or an object.
template <class T>
void show(const engine::Ref<T>& c, bool on) {
    if (T* p = c.get()) p->object().set_active(on);
}
inline void show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->set_active(on);
}
template <class T>
bool shown(const engine::Ref<T>& c) {
    return c && c->object().active_self();
}
inline bool shown(const engine::Ref<engine::GameObject>& o) { return o && o->active_self(); }

inline void play(const engine::Ref<engine::ParticleSystem>& p) {
    if (p) p->play();
}

// Plays clip `name` on an animation, its object shown and the component on.
inline void clip(const engine::Ref<engine::Animation>& a, std::string_view name) {
    if (!a) return;
    a->object().set_active(true);
    a->set_enabled(true);
    a->play(name);
}

// A show's step machine: its step, whether it runs, and the frames spent
// in the step so far. `End` is the step it rests in.
template <int End>
struct StepSeq {
    int seq = End;
    bool act_sw = false;
    int dly = 0;
    // Runs from step `first`.
    void start(int first) {
        next(first);
        act_sw = true;
    }
    // Moves to step `s`, its frame count from zero.
    void next(int s) {
        seq = s;
        dly = 0;
    }
};

// Moves `o` locally toward `to` at `speed` units a second; true on arrival.
inline bool walk(engine::GameObject& o, engine::Vec3 to, float speed) {
    engine::Transform& t = o.transform();
    t.set_local_position(engine::move_towards(t.local_position(), to, speed * dt()));
    return arrived(t.local_position(), to);
}

}  // namespace games::shows
