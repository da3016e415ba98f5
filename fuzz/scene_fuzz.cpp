// The scene builder on top of the JSON reader: a scene file is parsed, built
// (the client's program classes are known and read their fields) and run for a
// few frames. The program classes' own routines are switched off before the
// first frame, since they would talk to servers and write files; the engine's
// components (animations with their events, animators, particles, sounds,
// buttons) run as they do in the client.
#include <cstdint>
#include <string>

#include "engine/components.h"
#include "engine/content.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "fuzz/fuzz_support.h"
#include "games/register_all.h"

namespace {

void switch_off_program_classes(engine::GameObject& obj) {
    for (const auto& c : obj.components())
        if (dynamic_cast<engine::Behaviour*>(c.get())) c->set_enabled(false);
    for (const auto& child : obj.children()) switch_off_program_classes(*child);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = (slot::register_all_classes(), true);
    (void)registered;
    engine::LogCapture quiet;

    std::string error;
    // No include folder: a scene from outside may not name local files.
    auto def = engine::parse_scene_text(fuzz::text(data, size), "scene", &error);
    if (!def) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    const std::string name = def->name;
    engine::SceneRegistry::instance().clear();
    engine::SceneRegistry::instance().add(std::move(*def));
    {
        engine::Runtime rt;
        if (rt.scenes().open_now(name)) {
            FUZZ_CHECK(rt.scenes().current() != nullptr);
            for (const auto& root : rt.scenes().current()->roots()) switch_off_program_classes(*root);
            for (const auto& root : rt.scenes().persistent().roots()) switch_off_program_classes(*root);
            rt.run_frames(6);
        }
    }
    engine::SceneRegistry::instance().clear();
    return 0;
}
