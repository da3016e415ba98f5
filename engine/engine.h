#pragma once
// The engine layer: everything a scene of the client needs, headless.
//
// ---------------------------------------------------------------------------
// A short guide
//
// 1. A component is a class derived from engine::Component (plain data and
//    methods that other code calls) or engine::Behaviour (the frame loop
//    calls start() once, then step() every frame and late_step() after the
//    clips). A scene controller is a Behaviour.
//
//      class Hello : public engine::Behaviour {
//      public:
//          void start() override { label_ = engine::find("Canvas/Label")->try_get<engine::Text>(); }
//          void step() override { if (++n_ == 180) engine::scenes().load("To_login"); }
//          bool on_event(std::string_view ev) override { return ev == "Boom" && (boom(), true); }
//          bool load(const nlohmann::json& f, std::string* err) override;  // optional fields
//      };
//
// 2. Attach by class name: the class names itself once, in its public
//    section, with ENGINE_CLASS(Hello) (or ENGINE_CLASS_NAMED(Hello, "hello")),
//    its library's table registers it at start-up (every library's table is
//    run by slot::register_all_classes, games/register_all.h), and a scene
//    file names it:
//      engine::register_classes<Hello, World>();
//      { "name": "SCRIPT_", "components": [ {"class": "Hello"} ] }
//
// 3. Look up objects: engine::find("network") (current scene, then the
//    persistent objects), engine::find("Canvas/ERROR_BOX/error_txt") by path,
//    obj.find("A/B") below an object, obj.child(i), obj.get<engine::Text>().
//    These give Ref<T>: empty when missing (one log line naming the scene
//    and the name; a failure in strict mode), and harmless to use when empty
//    or stale. try_find / try_get are the silent forms giving raw pointers
//    (use them for optional parts; do not keep the pointers past the call).
//
// 4. Run frames in a test:
//      engine::Runtime rt;                       // fresh clock, input, scenes
//      engine::testing::StrictScope strict;      // missing names fail the test
//      engine::register_component<Hello>("hello");
//      std::string err;
//      ASSERT_TRUE(engine::register_scene_file(path, &err)) << err;
//      ASSERT_TRUE(engine::scenes().open_now("hello_scene"));
//      rt.input().load_script_text(R"([{"frame": 3, "press": "Canvas/Go"}])", &err);
//      rt.run_frames(10);
//    Or build a scene in code: engine::SceneRegistry::instance().add_builder(
//      "name", [](engine::Scene& s) { s.create("SCRIPT_").add<Hello>(); });
//
// Frame order, time, the services and the bundle format are described in
// runtime.h and content.h.
// ---------------------------------------------------------------------------
#include "engine/components.h"
#include "engine/content.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/ref.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/settings.h"
#include "engine/strict.h"
#include "engine/trace.h"
#include "engine/vec.h"
