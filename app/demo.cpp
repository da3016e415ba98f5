/*
 * Builds two scenes in code and runs them through the driver's frame loop. A press of the play
 * button starts a clip and a sound; once both have stopped the second scene is loaded, and its
 * behaviour quits the client after ten steps. The exit code is 0 only if a quit was requested.
 */
#include "app/demo.h"

#include <cstdio>

#include "app/driver.h"
#include "engine/engine.h"

namespace app {
namespace {

struct DemoStart : engine::Behaviour {
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Animation> anim;
    engine::Ref<engine::AudioSource> snd;
    bool pressed = false;
    void start() override {
        // These paths must match the object names that register_demo creates.
        label = engine::find("Canvas/Label")->get<engine::Text>();
        anim = engine::find("Banner")->get<engine::Animation>();
        snd = engine::find("SOUND_/click")->get<engine::AudioSource>();
        // The lambda keeps a bare this, so it must not run after this behaviour is gone.
        engine::find("Canvas/Button_Play")->get<engine::Button>()->on_press([this] {
            pressed = true;
            label->set_text("pressed, roll " + std::to_string(engine::Random::Range(1, 7)));
            anim->play("banner_in");
            snd->play();
        });
    }
    bool on_event(std::string_view ev) override {
        if (ev != "BannerHit") return false;
        label->set_text("banner hit");
        return true;
    }
    void step() override {
        // Before the press nothing here has started the clip or the sound, so pressed is what
        // keeps the scene from changing at once; clearing it makes one press load once.
        if (pressed && !anim->is_playing() && !snd->is_playing()) {
            pressed = false;
            engine::scenes().load("EngineDemoEnd");
        }
    }
};

struct DemoEnd : engine::Behaviour {
    int n = 0;
    void step() override {
        // The equality test asks for the quit once, on the tenth step.
        if (++n == 10) engine::app().quit();
    }
};

void register_demo() {
    auto& reg = engine::SceneRegistry::instance();
    reg.add_builder("EngineDemo", [](engine::Scene& s) {
        engine::GameObject& canvas = s.create("Canvas");
        s.create("Button_Play", &canvas).add<engine::Button>();
        s.create("Label", &canvas).add<engine::Text>().set_text("ready");
        engine::GameObject& banner = s.create("Banner");
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = "banner_in";
        clip->length = 0.5f;
        clip->events = {{0.25f, "BannerHit"}};
        banner.add<engine::Animation>().add_clip(clip);
        banner.add<DemoStart>();
        engine::GameObject& sound = s.create("SOUND_");
        s.create("click", &sound).add<engine::AudioSource>().clip =
            std::make_shared<engine::AudioClip>(engine::AudioClip{"click_snd", 0.75f});
        s.create("network").keep_across_scenes();
    });
    reg.add_builder("EngineDemoEnd", [](engine::Scene& s) { s.create("SCRIPT_").add<DemoEnd>(); });
}

}  // namespace

int run_demo(const Options& o) {
    register_demo();
    // With an input script given, the press has to come from that script.
    if (o.input_script.empty()) {
        engine::InputAction press;
        press.frame = 2;
        press.kind = engine::InputAction::Kind::Press;
        press.target = "Canvas/Button_Play";
        engine::input().add(press);
    }
    // Read before capture(), because it later decides whether the captured lines are printed here.
    const bool tracing = engine::Trace::enabled();
    if (!tracing) engine::Trace::capture();
    Options limited = o;
    // To run_frames 0 means no limit, so 0 becomes 600 and a demo that never quits still ends,
    // with exit code 1.
    if (limited.frames == 0) limited.frames = 600;
    int64_t ran = run_frames(limited, "EngineDemo");
    if (ran < 0) {
        std::fprintf(stderr, "slotclient: the demo scene did not open\n");
        return 1;
    }
    std::printf("slotclient: headless engine demo, %lld frames, %d scenes opened, quit %s\n",
                static_cast<long long>(ran), engine::scenes().opened_count(),
                engine::app().quit_requested() ? "asked" : "not asked");
    if (!tracing)
        for (const auto& rec : engine::Trace::lines()) std::printf("  %s\n", rec.dump().c_str());
    std::printf("slotclient: persistent \"network\" %s\n", engine::try_find("network") ? "kept" : "lost");
    return engine::app().quit_requested() ? 0 : 1;
}

}  // namespace app
