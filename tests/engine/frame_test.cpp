#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/testing.h"

namespace {

using engine::GameObject;

// Records the phases it sees, with the frame number.
struct Recorder : engine::Behaviour {
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void start() override { log->push_back(tag + ":start@" + std::to_string(engine::clock().frame())); }
    void step() override { log->push_back(tag + ":step@" + std::to_string(engine::clock().frame())); }
    void late_step() override { log->push_back(tag + ":late@" + std::to_string(engine::clock().frame())); }
    bool on_event(std::string_view ev) override {
        log->push_back(tag + ":event " + std::string(ev) + "@" + std::to_string(engine::clock().frame()));
        return true;
    }
};

TEST(Frame, OrderOfPhasesAndStartBeforeFirstStep) {
    engine::Runtime rt;
    engine::testing::StrictScope strict;
    std::vector<std::string> log;
    engine::Scene& s = rt.scenes().open_empty("order");
    GameObject& o = s.create("SCRIPT_");
    auto& r = o.add<Recorder>();
    r.log = &log;
    r.tag = "a";
    auto& anim = o.add<engine::Animation>();
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "c";
    clip->length = 2.0f / 60.0f;
    clip->events = {{1.0f / 60.0f, "Hit"}};
    anim.add_clip(clip);

    rt.run_frame();
    anim.play("c");
    rt.run_frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a:start@1", "a:step@1", "a:late@1", "a:step@2", "a:event Hit@2",
                                             "a:late@2"}));
    rt.run_frame();
    EXPECT_FALSE(anim.is_playing());
    EXPECT_TRUE(anim.enabled());
}

TEST(Frame, ClockAndTimeScale) {
    engine::Runtime rt;
    EXPECT_EQ(rt.clock().frame(), 0);
    rt.run_frames(60);
    EXPECT_EQ(rt.clock().frame(), 60);
    EXPECT_NEAR(rt.clock().time(), 1.0, 1e-9);
    rt.clock().set_time_scale(0);
    EXPECT_EQ(rt.clock().delta(), 0.0f);
    EXPECT_GT(rt.clock().unscaled_delta(), 0.0f);
    rt.app().quit();
    EXPECT_EQ(rt.run_frames(10), 0);
}

struct Changer : engine::Behaviour {
    int steps = 0;
    std::string target;
    void step() override {
        if (++steps == 3) engine::scenes().load(target);
    }
};

TEST(Frame, SceneChangeAfterFrameKeepsPersistentObjects) {
    engine::Runtime rt;
    engine::testing::StrictScope strict;
    auto& reg = engine::SceneRegistry::instance();
    int second_steps = 0;
    struct Counter : engine::Behaviour {
        int* n = nullptr;
        bool started_seen = false;
        void start() override { started_seen = true; }
        void step() override { ++*n; }
    };
    reg.add_builder("First", [](engine::Scene& s) {
        s.create("SCRIPT_").add<Changer>().target = "SECOND";  // names compare without case
        s.create("network").keep_across_scenes();
    });
    reg.add_builder("second", [&](engine::Scene& s) { s.create("SCRIPT_").add<Counter>().n = &second_steps; });
    ASSERT_TRUE(rt.scenes().open_now("first"));
    engine::Ref<GameObject> net = engine::find("network");
    ASSERT_TRUE(net && net->persistent());
    engine::Ref<GameObject> old = engine::find("SCRIPT_");

    rt.run_frames(3);  // the third step asks for the change
    EXPECT_EQ(rt.scenes().current_name(), "second");
    EXPECT_FALSE(old);
    EXPECT_TRUE(net);
    EXPECT_EQ(engine::find("network").get(), net.get());
    EXPECT_EQ(second_steps, 0);  // its first step is on the next frame
    rt.run_frame();
    EXPECT_EQ(second_steps, 1);

    // Asked between frames (a handler called by a test): nothing goes at
    // once; the next frame already runs the new scene.
    engine::Ref<GameObject> ctrl = engine::find("SCRIPT_");
    ASSERT_TRUE(rt.scenes().load("first"));
    EXPECT_TRUE(ctrl);
    EXPECT_EQ(rt.scenes().current_name(), "second");
    rt.run_frame();
    EXPECT_FALSE(ctrl);
    EXPECT_EQ(rt.scenes().current_name(), "First");
    EXPECT_EQ(engine::find("SCRIPT_")->try_get<Changer>()->steps, 1);
    reg.remove("First");
    reg.remove("second");
}

TEST(Frame, RoutinesRunUntilDoneOrObjectGoes) {
    engine::Runtime rt;
    engine::Scene& s = rt.scenes().open_empty("r");
    GameObject& a = s.create("A");
    GameObject& b = s.create("B");
    int na = 0, nb = 0;
    a.start_routine([&] { return ++na == 3; });
    b.start_routine([&] { ++nb; return false; });
    rt.run_frames(2);
    engine::destroy(b);
    rt.run_frames(5);
    EXPECT_EQ(na, 3);
    EXPECT_EQ(nb, 2);
}

TEST(Frame, AudioEndsWithItsClipAndListenerPause) {
    engine::Runtime rt;
    engine::Scene& s = rt.scenes().open_empty("a");
    auto& src = s.create("snd").add<engine::AudioSource>();
    auto& keep = s.create("cmnt").add<engine::AudioSource>();
    src.clip = std::make_shared<engine::AudioClip>(engine::AudioClip{"click", 0.5f});
    keep.clip = src.clip;
    keep.ignore_listener_pause = true;
    src.play();
    int frames = 0;
    while (src.is_playing() && frames < 100) {
        rt.run_frame();
        ++frames;
    }
    EXPECT_EQ(frames, 30);

    rt.listener().set_paused(true);
    src.play();
    keep.play();
    rt.run_frames(40);
    EXPECT_TRUE(src.is_playing());  // held by the pause
    EXPECT_FALSE(keep.is_playing());
    rt.listener().set_paused(false);
    rt.run_frames(30);
    EXPECT_FALSE(src.is_playing());

    // No clip: nothing plays. Looping clip keeps playing.
    engine::AudioSource& none = s.create("none").add<engine::AudioSource>();
    none.play();
    EXPECT_FALSE(none.is_playing());
    src.loop = true;
    src.play();
    rt.run_frames(100);
    EXPECT_TRUE(src.is_playing());
}

}  // namespace
