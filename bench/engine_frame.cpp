// Cost of the headless frame loop and of look-ups, on a scene of 2000
// objects with 200 stepped components and 50 running clips.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/engine.h"

namespace {

constexpr int kGroups = 20;
constexpr int kPerGroup = 98;  // + 20 group objects + 20 sub objects = 2000 objects

// n counts both steps and handled clip events, so on an item with a clip it runs ahead of the
// number of frames.
struct Stepper : engine::Behaviour {
    int n = 0;
    void step() override {
        ++n;
        // p is a copy, so the move only takes effect through set_local_position.
        auto p = object().transform().local_position();
        p.x += 0.001f;
        object().transform().set_local_position(p);
    }
    // The comma expression counts the event and yields true; any other name returns false and
    // leaves n alone.
    bool on_event(std::string_view ev) override { return ev == "Tick" && (++n, true); }
};

struct World {
    engine::Runtime rt;
    World() {
        engine::Scene& s = rt.scenes().open_empty("bench");
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = "loop";
        clip->length = 0.5f;
        clip->loop = true;
        // Halfway through the 0.5 long loop, so each pass over the clip has one event to send.
        clip->events = {{0.25f, "Tick"}};
        int steppers = 0, clips = 0;
        for (int g = 0; g < kGroups; ++g) {
            engine::GameObject& group = s.create("Group" + std::to_string(g));
            engine::GameObject& sub = s.create("Sub", &group);
            for (int i = 0; i < kPerGroup; ++i) {
                // Odd items go under Sub, even ones directly under the group: Item19_97 has the
                // path Group19/Sub/Item19_97.
                engine::GameObject& o = s.create("Item" + std::to_string(g) + "_" + std::to_string(i), i % 2 ? &sub : &group);
                const int k = g * kPerGroup + i;
                // k runs from 0 to 1959, which holds 151 multiples of 13; the cap drops the last,
                // 1950.
                if (k % 13 == 0 && steppers < 150) {
                    o.add<Stepper>();
                    ++steppers;
                }
                // A k with remainder 7 by 39 also has remainder 7 by 13, so no item gets a second
                // Stepper here, and the total is 150 + 50 = 200. The cap drops the 51st match,
                // 1957.
                if (k % 39 == 7 && clips < 50) {
                    o.add<Stepper>();  // receives the clip's event
                    auto& a = o.add<engine::Animation>();
                    a.add_clip(clip);
                    a.play("loop");
                    ++clips;
                }
                if (i % 3 == 0) o.add<engine::Text>().set_text("t");
            }
        }
    }
};

// The scene is built before the loop, so only run_frame is timed.
void BM_Frame(benchmark::State& state) {
    World w;
    const size_t objects = w.rt.scenes().current()->object_count();
    for (auto _ : state) w.rt.run_frame();
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["stepped"] = static_cast<double>(w.rt.behaviour_count());
    state.counters["clips"] = static_cast<double>(w.rt.animation_count());
    // The inverted rate gives time per object and frame: a frame of 100 us over 2000 objects shows
    // as 50 ns.
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(objects), benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);
}
BENCHMARK(BM_Frame);

// The last object of the scene in depth-first order.
void BM_FindByNameLast(benchmark::State& state) {
    World w;
    for (auto _ : state) benchmark::DoNotOptimize(engine::try_find("Item19_97"));
}
BENCHMARK(BM_FindByNameLast);

// World creates no object of this name, so the search has no match to stop at.
void BM_FindByNameMissing(benchmark::State& state) {
    World w;
    for (auto _ : state) benchmark::DoNotOptimize(engine::try_find("NoSuchObject"));
}
BENCHMARK(BM_FindByNameMissing);

// Each group has a child called Sub, so the group's name in the path is what tells them apart.
void BM_FindByPath(benchmark::State& state) {
    World w;
    for (auto _ : state) benchmark::DoNotOptimize(engine::try_find("Group19/Sub/Item19_97"));
}
BENCHMARK(BM_FindByPath);

void BM_FindChildPath(benchmark::State& state) {
    World w;
    // Looked up once outside the loop, so the timing covers only the relative path from the group.
    engine::GameObject* g = engine::try_find("Group19");
    for (auto _ : state) benchmark::DoNotOptimize(g->try_find("Sub/Item19_97"));
}
BENCHMARK(BM_FindChildPath);

void BM_GetComponent(benchmark::State& state) {
    World w;
    // Item 0 is even and a multiple of 3 and 13: it sits directly under Group0 and gets its Text
    // after a Stepper.
    engine::GameObject* o = engine::try_find("Group0/Item0_0");
    for (auto _ : state) benchmark::DoNotOptimize(o->try_get<engine::Text>());
}
BENCHMARK(BM_GetComponent);

}  // namespace

BENCHMARK_MAIN();
