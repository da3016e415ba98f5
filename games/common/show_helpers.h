#pragma once
// Small steps that the games' shows share: the frame time, random integers
// with both ends included, arrival, look-ups by path and by per-reel or
// per-cell pattern, showing objects, playing particles and clips, and the
// step record of every show. Every helper does nothing on an empty handle,
// so a name the scene lacks costs only its one content-error line.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/components.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/ref.h"
#include "engine/vec.h"

namespace games::shows {

// The frame's time in seconds (a fixed 1/60 s in headless runs).
inline float dt() { return engine::clock().delta(); }

// The frames after which a show's wait ends though what it waits for has
// not come (a clip still on, an object short of its target), with a log
// line: the bound of a wait on a clip or an eased flight, and the longer
// bound of a creature's run or pass.
inline constexpr int kWaitBound = 600;
inline constexpr int kLongWaitBound = 1200;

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
// Shows or hides every handle of a per-reel or per-cell array.
template <class T, std::size_t N>
void show(const std::array<T, N>& all, bool on) {
    for (const T& one : all) show(one, on);
}
template <class T>
bool shown(const engine::Ref<T>& c) {
    return c && c->object().active_self();
}
inline bool shown(const engine::Ref<engine::GameObject>& o) { return o && o->active_self(); }

inline void play(const engine::Ref<engine::ParticleSystem>& p) {
    if (p) p->play();
}
// Plays (on) or stops a particle system.
inline void play(const engine::Ref<engine::ParticleSystem>& p, bool on) {
    if (!p) return;
    if (on)
        p->play();
    else
        p->stop();
}

// Plays clip `name` on an animation, its object shown and the component on.
inline void clip(const engine::Ref<engine::Animation>& a, std::string_view name) {
    if (!a) return;
    a->object().set_active(true);
    a->set_enabled(true);
    a->play(name);
}

// A clip player's clip is over: the player switched itself off at the
// clip's end, or the clip no longer plays (one that does not switch it off);
// and when there is no player.
inline bool clip_over(const engine::Animation* a) { return !a || !a->enabled() || !a->is_playing(); }
inline bool clip_over(const engine::Ref<engine::Animation>& a) { return clip_over(a.get()); }
// The same wait with a bound: true once the clip is over, or once
// `waited`, counted up on every call, reaches `bound`, then with a log line
// naming `what`.
bool clip_over(const engine::Ref<engine::Animation>& a, int& waited, int bound, std::string_view what);

// A show's step machine: its step, whether it runs, the time spent in the
// step so far (frames, or seconds where a show counts them so), and the
// marks a step sets as its timed moments pass. `End` is the step it rests in.
template <int End, class Time = int>
struct StepSeq {
    int seq = End;
    bool act_sw = false;
    Time dly = 0;
    int dly_seq = 0;
    // Runs from step `first`.
    void start(int first) {
        next(first);
        act_sw = true;
    }
    // Moves to step `s`, its time and marks from zero.
    void next(int s) {
        seq = s;
        dly = 0;
        dly_seq = 0;
    }
};

// The path of one cell in `pattern`: "{reel}" becomes reel + 1 and "{row}"
// row + 1, so "EV_REEL_{reel}/EV_SYMBOL{row}" names reel 0, row 2 as
// "EV_REEL_1/EV_SYMBOL3"; "{reel0}" and "{row0}" count from 0.
std::string cell_path(std::string_view pattern, int reel, int row = 0);

// The object or component T at `path`, or an empty handle.
template <class T>
engine::Ref<T> look(std::string_view path) {
    if constexpr (std::is_same_v<T, engine::GameObject>)
        return engine::find(path);
    else
        return comp<T>(path);
}

// Fills one handle per reel, or per reel and row, from the paths `pattern`
// gives them. A name the scene lacks leaves its handle empty and logs its
// one content-error line, as every look-up does.
template <class T, std::size_t Reels>
void bind_grid(std::string_view pattern, std::array<engine::Ref<T>, Reels>& refs) {
    for (std::size_t i = 0; i < Reels; ++i) refs[i] = look<T>(cell_path(pattern, int(i)));
}
template <class T, std::size_t Rows, std::size_t Reels>
void bind_grid(std::string_view pattern, std::array<std::array<engine::Ref<T>, Rows>, Reels>& refs) {
    for (std::size_t i = 0; i < Reels; ++i)
        for (std::size_t j = 0; j < Rows; ++j) refs[i][j] = look<T>(cell_path(pattern, int(i), int(j)));
}
// The same for one handle of each cell record: bind_grid(pattern, cells, &Cell::ani).
template <class T, class Cell, std::size_t Rows, std::size_t Reels>
void bind_grid(std::string_view pattern, std::array<std::array<Cell, Rows>, Reels>& cells, engine::Ref<T> Cell::*member) {
    for (std::size_t i = 0; i < Reels; ++i)
        for (std::size_t j = 0; j < Rows; ++j) cells[i][j].*member = look<T>(cell_path(pattern, int(i), int(j)));
}
// The same for the cells of each reel's own rows alone (`rows` per reel);
// the handles of rows below a reel's last stay empty.
template <class T, std::size_t Rows, std::size_t Reels>
void bind_rows(std::string_view pattern, const std::array<int, Reels>& rows,
               std::array<std::array<engine::Ref<T>, Rows>, Reels>& refs) {
    for (std::size_t i = 0; i < Reels; ++i)
        for (std::size_t j = 0; j < Rows && int(j) < rows[i]; ++j) refs[i][j] = look<T>(cell_path(pattern, int(i), int(j)));
}
// One frame of the show of event kind `kind` on `self`, kind 1 stepping the
// first of `steps`; true when it is over, at once for a kind without a show.
template <class T, std::size_t N>
bool step_kind(T& self, int kind, const std::array<bool (T::*)(), N>& steps) {
    if (kind < 1 || kind > int(N)) return true;
    return (self.*steps[std::size_t(kind - 1)])();
}
// Where the object of a handle stands in its parent, written to `out` only
// when the handle holds one.
template <class T>
void local_position(const engine::Ref<T>& ref, engine::Vec3& out) {
    T* t = ref.get();
    if (!t) return;
    if constexpr (std::is_same_v<T, engine::GameObject>)
        out = t->transform().local_position();
    else
        out = t->object().transform().local_position();
}
// The same for every handle bound by bind_grid: out[reel] or out[reel][row].
template <class T, std::size_t Reels, class Out>
void local_positions(const std::array<engine::Ref<T>, Reels>& refs, Out& out) {
    for (std::size_t i = 0; i < Reels; ++i) local_position(refs[i], out[i]);
}
template <class T, std::size_t Rows, std::size_t Reels, class Out>
void local_positions(const std::array<std::array<engine::Ref<T>, Rows>, Reels>& refs, Out& out) {
    for (std::size_t i = 0; i < Reels; ++i) local_positions(refs[i], out[i]);
}

// The free-spin placement of a reel frame and the objects that go with it:
// each of `objects` (the frame among them) is put at local x `x`, at the
// frame's present local y and z, in the order given. Nothing without a
// frame.
void place_with_frame(const engine::Ref<engine::GameObject>& frame, float x,
                      std::initializer_list<engine::Ref<engine::GameObject>> objects);

// The free-spin shift of a reel frame and what goes with it: each of
// `objects` (the frame among them) is put at local position home + offset,
// in the order given (an offset of 0 puts them back home).
void shift_with_frame(engine::Vec3 home, engine::Vec3 offset, std::initializer_list<engine::Ref<engine::GameObject>> objects);

// Moves `o` locally toward `to` at `speed` units a second; true on arrival.
inline bool walk(engine::GameObject& o, engine::Vec3 to, float speed) {
    engine::Transform& t = o.transform();
    t.set_local_position(engine::move_towards(t.local_position(), to, speed * dt()));
    return arrived(t.local_position(), to);
}
// Walks the objects of the first `count` handles of `refs` home, each
// toward its own entry of `homes`, as walk does; true once every one stands
// there (an empty handle counts as home).
template <class T, std::size_t N, class Homes>
bool walk_home(const std::array<engine::Ref<T>, N>& refs, const Homes& homes, float speed, int count) {
    bool home = true;
    for (int j = 0; j < count; ++j)
        if (T* t = refs[std::size_t(j)].get()) home = walk(t->object(), homes[std::size_t(j)], speed) && home;
    return home;
}
// Moves `o` toward the world position `to` at `speed` units a second; true
// on arrival.
inline bool fly(engine::GameObject& o, engine::Vec3 to, float speed) {
    engine::Transform& t = o.transform();
    t.set_position(engine::move_towards(t.position(), to, speed * dt()));
    return arrived(t.position(), to);
}

// Turns `o` locally toward `to` at `degrees` a second; true once it faces it
// (the dot product of the two rotations above 0.999999).
inline bool turn(engine::GameObject& o, engine::Quat to, float degrees) {
    engine::Transform& t = o.transform();
    t.set_local_rotation(engine::rotate_towards(t.local_rotation(), to, degrees * dt()));
    return engine::same_rotation(t.local_rotation(), to);
}

// A background centre swaying along x between -reach and +reach at `speed`
// units a second: it walks toward one end and turns there.
struct Sway {
    float reach = 0.58f;
    float speed = 0.1f;
    engine::Vec3 target_pos{reach, 0, 0};
    // Heads for +reach again.
    void reset() { target_pos = {reach, 0, 0}; }
    // One frame's walk of `o` (nothing without one); true when it arrived at
    // an end this frame and turned.
    bool step(engine::GameObject* o) {
        if (!o || !walk(*o, target_pos, speed)) return false;
        target_pos.x = target_pos.x > 0 ? -reach : reach;
        return true;
    }
};

// Where the object of a handle, or an object, stands in the world (0 without one).
template <class T>
engine::Vec3 world(const engine::Ref<T>& c) {
    if (!c) return {};
    if constexpr (std::is_same_v<T, engine::GameObject>)
        return c->transform().position();
    else
        return c->object().transform().position();
}
// Puts the object of a handle at a world position.
template <class T>
void place_world(const engine::Ref<T>& c, engine::Vec3 at) {
    if (c) c->object().transform().set_position(at);
}
// Turns `o` by `degrees` about its z axis.
inline void turn_z(engine::GameObject& o, float degrees) {
    engine::Transform& t = o.transform();
    t.set_local_rotation(engine::Quat::euler(0, 0, degrees) * t.local_rotation());
}
// A slow sway between two local positions: `o` walks toward `target` at
// `speed`; on the frame after it arrives, `target` becomes the other of a and b.
inline void sway(engine::GameObject* o, engine::Vec3& target, engine::Vec3 a, engine::Vec3 b, float speed) {
    if (!o) return;
    if (!arrived(o->transform().local_position(), target)) {
        walk(*o, target, speed);
        return;
    }
    target = arrived(target, a) ? b : a;
}

}  // namespace games::shows
