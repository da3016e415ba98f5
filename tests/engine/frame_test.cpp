/*
 * Steps an engine::Runtime by hand, frame by frame, and checks what happens within a frame and in
 * which order: start, step, animation events, late step, then a requested scene change. Small
 * behaviours write what they see into logs or counters owned by the test, which compares them once
 * the frames have run. The expected numbers rest on a frame of 1/60 s, so a length of n/60 s means
 * n frames. Settings and scene builders live in shared instances, so the tests that set them take
 * them out again.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>

#include "engine/engine.h"
#include "engine/testing.h"
// Counts allocations while a test asks for it (this test program only).
#include "tests/counting_allocator.h"

namespace {

using engine::GameObject;

// Records the phases it sees, with the frame number.
struct Recorder : engine::Behaviour {
    // Not owned. The test sets it after add() has returned, which is early enough because start()
    // first runs inside run_frame(); a frame run before that would write through null.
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

// The clip lasts two frames and its event sits one frame in. It is played between frames 1 and 2,
// so Hit arrives in frame 2, after step and before late_step. Frame 3 reaches the end: playing
// stops, but the component stays enabled.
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
    // Takes effect without another frame: the scaled delta reads 0 at once, while the unscaled one
    // keeps running for code that must work during a pause.
    rt.clock().set_time_scale(0);
    EXPECT_EQ(rt.clock().delta(), 0.0f);
    EXPECT_GT(rt.clock().unscaled_delta(), 0.0f);
    rt.app().quit();
    EXPECT_EQ(rt.run_frames(10), 0);
}

TEST(Frame, DeviceReachabilityAndAddresses) {
    engine::Runtime rt;
    auto& settings = engine::Settings::instance();
    EXPECT_EQ(rt.app().reachability(), 2);  // headless default: local network
    // 0, 1 and 2 pass through; values outside that range, here 3 and -1, read as 0.
    for (auto [set, want] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}}) {
        settings.set_int("reachability", set);
        EXPECT_EQ(rt.app().reachability(), want) << set;
    }
    // The setting still holds -1 from the last pass of the loop, which alone would read as 0, so
    // the 1 can only come from the override.
    rt.app().set_reachability(1);
    EXPECT_EQ(rt.app().reachability(), 1);  // the run's override wins
    settings.erase("reachability");

    settings.set("device_ipv4", "10.0.0.42");
    EXPECT_EQ(rt.app().ipv4_addresses(), std::vector<std::string>{"10.0.0.42"});
    settings.erase("device_ipv4");
    // The host's own look-up: at least one dotted address ("0.0.0.0" for none).
    auto found = rt.app().ipv4_addresses();
    ASSERT_FALSE(found.empty());
    in_addr a{};
    EXPECT_EQ(inet_pton(AF_INET, found.front().c_str(), &a), 1) << found.front();
}

struct Changer : engine::Behaviour {
    int steps = 0;
    std::string target;
    // Asks exactly once, on the third step, so target must be set by then. A rebuilt scene gets a
    // new Changer that counts from 0 again.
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
    // Keeps a reference to the local second_steps, so this builder has to leave the shared
    // registry before the test returns.
    reg.add_builder("second", [&](engine::Scene& s) { s.create("SCRIPT_").add<Counter>().n = &second_steps; });
    ASSERT_TRUE(rt.scenes().open_now("first"));
    engine::Ref<GameObject> net = engine::find("network");
    ASSERT_TRUE(net && net->persistent());
    // A Ref tests false once its object is destroyed; that is how the checks below tell the
    // dropped object from the kept one.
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
    // A count of 1 shows both that the scene was built anew and that the change came before the
    // steps of this frame, not after them.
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
    // A routine is called once a frame until it returns true. This one ends on its third call, so
    // na stays 3 although seven frames run; b's would go on for ever but ends with its object
    // after two.
    a.start_routine([&] { return ++na == 3; });
    b.start_routine([&] { ++nb; return false; });
    rt.run_frames(2);
    engine::destroy(b);
    rt.run_frames(5);
    EXPECT_EQ(na, 3);
    EXPECT_EQ(nb, 2);

    // A routine may start another (it runs from the next frame) or stop all
    // and start afresh; the one that stopped them is not put back.
    GameObject& c = s.create("C");
    std::vector<std::string> seen;
    c.start_routine([&] {
        seen.push_back("first");
        c.start_routine([&] { seen.push_back("second"); return true; });
        return true;
    });
    // Frame 1 logs "first" and "resetter"; stop_routines() also drops the waiting "second".
    // "fresh" then runs in frames 2 to 4, and its third entry makes the size 5, so it ends and no
    // routine is left.
    c.start_routine([&] {
        seen.push_back("resetter");
        c.stop_routines();
        c.start_routine([&] { seen.push_back("fresh"); return seen.size() >= 5; });
        return false;
    });
    rt.run_frames(4);
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "resetter", "fresh", "fresh", "fresh"}));
    EXPECT_EQ(c.routine_count(), 0u);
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
    // The clip of 0.5 s takes 30 frames; the limit of 100 keeps a source that never stops from
    // hanging the test.
    while (src.is_playing() && frames < 100) {
        rt.run_frame();
        ++frames;
    }
    EXPECT_EQ(frames, 30);

    rt.listener().set_paused(true);
    src.play();
    keep.play();
    // 40 frames outlast the 30 of the clip, so keep, which ignores the pause, has ended. src has
    // not advanced at all and still needs its full 30 frames after the pause.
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

struct Busy : engine::Behaviour {
    int steps = 0, lates = 0, events = 0;
    void step() override {
        ++steps;
        auto p = object().transform().local_position();
        p.x += 0.01f;
        object().transform().set_local_position(p);
    }
    void late_step() override { ++lates; }
    // The comma expression counts the event and yields true whatever the count is; other event
    // names return false and are not counted.
    bool on_event(std::string_view ev) override { return ev == "Tick" && (++events, true); }
};

TEST(Frame, SteadyFramesAllocateNothing) {
    engine::Runtime rt;
    engine::testing::StrictScope strict;
    engine::Scene& s = rt.scenes().open_empty("steady");
    // Nested and long-named, so that a path built per event would not fit a
    // short string.
    GameObject& hero = s.create("hero_with_a_long_name", &s.create("Canvas_of_the_scene"));
    auto& busy = hero.add<Busy>();
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "loop";
    clip->length = 10.0f / 60.0f;
    clip->loop = true;
    clip->events = {{0.05f, "Tick"}};
    auto& anim = hero.add<engine::Animation>();
    anim.add_clip(clip);
    anim.play("loop");
    auto& animator = hero.add<engine::Animator>();
    animator.add_state({"Idle", clip, 1.0f});
    animator.play("Idle");
    auto& snd = hero.add<engine::AudioSource>();
    snd.clip = std::make_shared<engine::AudioClip>(engine::AudioClip{"bgm", 1.0f});
    snd.loop = true;
    snd.play();
    auto& ptc = hero.add<engine::ParticleSystem>();
    ptc.loop = true;
    ptc.play();
    int waits = 0;
    // waits counts up from 1, so the test for a negative value fails on each call and the routine
    // stays alive through the measured frames.
    hero.start_routine([&waits] { return ++waits < 0; });  // never done
    rt.run_frames(30);  // warm up: starts, first compaction, list capacities

    // The 120 measured frames cover twelve turns of the ten-frame clip and two of the one-second
    // sound, so wrapping round is measured too, not just plain playback.
    EXPECT_EQ(counting_allocator::allocations_of([&rt] { rt.run_frames(120); }), 0);
    EXPECT_EQ(busy.steps, 150);
    EXPECT_EQ(busy.lates, 150);
    // 30 + 120 frames make 15 turns of the clip, and both the Animation and the Animator play it
    // on this object.
    EXPECT_EQ(busy.events, 2 * 15);  // each player ticks once a loop
    EXPECT_EQ(waits, 150);
    EXPECT_TRUE(snd.is_playing() && ptc.is_playing());
}

}  // namespace
