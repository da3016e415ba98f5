#pragma once
// Small helpers that the game modules' shows share: the frame time, the
// inclusive random draw the games' rules write, arrival at a target, and
// finding, showing and playing scene objects that may be missing (a missing
// object is a content error, logged by the look-up; every use of it then
// does nothing).
#include <string_view>

#include "engine/components.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/ref.h"
#include "engine/vec.h"

namespace games::show {

// Seconds of the current frame.
inline float dt() { return engine::clock().delta(); }

// A random integer from a to b, both included.
inline int from_to(int a, int b) { return engine::Random::Range(a, b + 1); }

// Squared distance below 1e-10: the object stands at its target.
inline bool arrived(engine::Vec3 a, engine::Vec3 b) { return (a - b).sqr_length() < 1e-10f; }

// Component T of the object at `path`, or an empty handle.
template <class T>
engine::Ref<T> comp(std::string_view path) {
    engine::Ref<engine::GameObject> o = engine::find(path);
    return o ? o->get<T>() : engine::Ref<T>{};
}

template <class T>
void show(const engine::Ref<T>& c, bool on) {
    if (T* p = c.get()) p->object().set_active(on);
}
inline void show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->set_active(on);
}

inline void play(const engine::Ref<engine::ParticleSystem>& p) {
    if (p) p->play();
}
inline void stop(const engine::Ref<engine::ParticleSystem>& p) {
    if (p) p->stop();
}

}  // namespace games::show
