/*
 * Runs the engine's animation, particle, UI, input and object lifecycle components frame by frame
 * and checks what happens on which frame. Each test builds its own Runtime, opens a scene, adds
 * components and then steps with run_frames, so expected frame numbers count from that Runtime's
 * start and add up across the calls within one test. A frame is 1/60 s of clip time, which turns
 * clip lengths into frame counts. The scene registry is reached through a global instance, not
 * through the Runtime, so tests that register a scene remove it again. Content errors are gathered
 * as lines through a StrictScope handler.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/testing.h"

namespace {

using engine::GameObject;

// Takes the length in frames and stores seconds, so 10 frames become 10/60 s; event times inside
// `events` are already in seconds and are not converted.
engine::AnimationClipRef make_clip(std::string name, float frames, bool loop = false,
                                   std::vector<engine::AnimationEvent> events = {}) {
    auto c = std::make_shared<engine::AnimationClip>();
    c->name = std::move(name);
    c->length = frames / 60.0f;
    c->loop = loop;
    c->events = std::move(events);
    return c;
}

// Records each clip event as "name@frame", so one comparison checks both the order and the timing.
// Returning true marks the event as handled; an event that nobody handles is reported as a content
// error.
struct Events : engine::Component {
    std::vector<std::string> seen;
    bool on_event(std::string_view ev) override {
        seen.push_back(std::string(ev) + "@" + std::to_string(engine::clock().frame()));
        return true;
    }
};

TEST(Animation, LoopsSpeedsTimeScaleAndReplacement) {
    engine::Runtime rt;
    engine::testing::StrictScope strict;
    GameObject& o = rt.scenes().open_empty("a").create("obj");
    auto& ev = o.add<Events>();
    auto& a = o.add<engine::Animation>();
    a.add_clip(make_clip("walk", 10, true, {{0.0f, "Step"}}));
    // The event sits at 0.1 s, exactly the end of the 6-frame clip, so it also checks that an
    // event on the last instant still fires.
    a.add_clip(make_clip("bite", 6, false, {{0.1f, "Bite"}}));

    a.play("walk");
    // Frame k shows clip time k/60: the loop restarts (time 0) on frames 10, 20.
    rt.run_frames(25);
    EXPECT_EQ(ev.seen, (std::vector<std::string>{"Step@1", "Step@10", "Step@20"}));
    EXPECT_TRUE(a.is_playing("walk"));

    // Playing replaces: walk stops counting as playing at once.
    ev.seen.clear();
    a.play("bite");
    EXPECT_FALSE(a.is_playing("walk"));
    EXPECT_TRUE(a.is_playing("bite"));
    // Half speed stretches 6 frames to 12. Started after frame 25, the clip is still playing after
    // 11 more frames and ends on frame 37, where "Bite" fires.
    a.set_speed("bite", 0.5f);  // 12 frames long now
    rt.run_frames(11);
    EXPECT_TRUE(a.is_playing());
    rt.run_frame();
    EXPECT_FALSE(a.is_playing());
    EXPECT_EQ(ev.seen, (std::vector<std::string>{"Bite@37"}));

    // Time scale 0 freezes clips; a disabled player does not advance either.
    a.play("bite");
    rt.clock().set_time_scale(0);
    rt.run_frames(30);
    EXPECT_TRUE(a.is_playing());
    EXPECT_EQ(a.time(), 0.0f);
    rt.clock().set_time_scale(1);
    // The clip would need at most 12 frames to end, so still playing after 30 shows that the
    // disabled player held it.
    a.set_enabled(false);
    rt.run_frames(30);
    EXPECT_TRUE(a.is_playing());
}

TEST(Animation, ClipsWithoutEventsLoopEndAndSwitchTheirPlayerOff) {
    engine::Runtime rt;
    engine::testing::StrictScope strict;
    GameObject& o = rt.scenes().open_empty("a").create("obj");
    auto& a = o.add<engine::Animation>();
    a.add_clip(make_clip("spin", 10, true));
    // Filled in by hand because make_clip has no parameter for disable_at_end.
    auto pop = std::make_shared<engine::AnimationClip>();
    pop->name = "pop";
    pop->length = 6 / 60.0f;
    pop->disable_at_end = true;
    a.add_clip(pop);

    a.play("spin");
    rt.run_frames(25);
    EXPECT_TRUE(a.is_playing("spin"));
    // 25 frames into a 10-frame loop is two full rounds and 5 frames, hence 5/60 s; the tolerance
    // absorbs the rounding of the summed frame times.
    EXPECT_NEAR(a.time(), 5 / 60.0f, 1e-4f);

    // The speed is set before play and must survive it: the 6-frame clip then ends on the 12th
    // frame, not the 6th. Its end also switches the whole player off, not just the clip.
    a.set_speed("pop", 0.5f);  // 12 frames long
    a.play("pop");
    rt.run_frames(11);
    EXPECT_TRUE(a.is_playing("pop"));
    EXPECT_TRUE(a.enabled());
    rt.run_frame();
    EXPECT_FALSE(a.is_playing());
    EXPECT_FALSE(a.enabled());
}

TEST(Animation, ALoopFarShorterThanAFrameDoesNotHoldTheFrame) {
    engine::Runtime rt;
    GameObject& o = rt.scenes().open_empty("a").create("obj");
    auto& ev = o.add<Events>();
    auto& a = o.add<engine::Animation>();
    // The length is about 1.7e-30 s, so one frame spans around 1e28 rounds. Stepping through them
    // one at a time would never finish, so the wraps in a frame have to be capped.
    auto tiny = make_clip("flicker", 1e-28f, true, {{0.0f, "Blink"}});
    a.add_clip(tiny);
    a.play("flicker");
    rt.run_frames(2);
    EXPECT_TRUE(a.is_playing("flicker"));
    EXPECT_FALSE(ev.seen.empty());
    EXPECT_LE(ev.seen.size(), 2u * 65u);  // a bounded number of wraps a frame

    // The animator shares the clip stepping.
    auto& an = o.add<engine::Animator>();
    an.add_state({"Blink", tiny, 1.0f});
    an.play("Blink");
    rt.run_frames(2);
    EXPECT_TRUE(an.in_state("Blink"));
}

TEST(Animation, MissingClipAndUnhandledEventAreContentErrors) {
    engine::Runtime rt;
    std::vector<std::string> lines;
    // The handler collects the error lines, so the test can check their number, order and text.
    engine::StrictScope strict([&](const std::string& l) { lines.push_back(l); });
    GameObject& o = rt.scenes().open_empty("scene_x").create("obj");
    auto& a = o.add<engine::Animation>();
    a.add_clip(make_clip("c", 1, false, {{0.0f, "Nobody"}}));
    // A refused play returns false and leaves nothing playing; it accounts for the first collected
    // line.
    EXPECT_FALSE(a.play("missing"));
    EXPECT_FALSE(a.is_playing());
    a.play("c");
    // The event at time 0 fires on this first frame. No component on the object handles it, which
    // gives the second line, naming both the event and the scene.
    rt.run_frame();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("missing"), std::string::npos);
    EXPECT_NE(lines[1].find("\"Nobody\""), std::string::npos);
    EXPECT_NE(lines[1].find("scene_x"), std::string::npos);
}

TEST(Animator, ParametersDriveStatesAndEventsFollowTheStep) {
    engine::Runtime rt;
    engine::testing::StrictScope strict;
    std::string err;
    engine::SceneRegistry::instance().add(*engine::parse_scene_text(R"({
      "scene": "wolf",
      "clips": [ {"name": "idle", "length": 1, "loop": true},
                 {"name": "throw", "length": 0.5, "events": [ {"time": 0.25, "function": "BombThrow"} ]} ],
      "objects": [ {"name": "wolf", "components": [
        {"class": "anim_events"},
        {"type": "animator", "bools": {"bomb_throw": false}, "triggers": ["cry"],
         "states": [ {"name": "Idle", "clip": "idle"}, {"name": "Throw", "clip": "throw"},
                     {"name": "Cry", "clip": "idle"} ],
         "transitions": [ {"from": "Idle", "to": "Throw", "if_true": ["bomb_throw"]},
                          {"from": "Throw", "to": "Idle", "at_end": true, "if_false": ["bomb_throw"]},
                          {"from": "*", "to": "Cry", "trigger": ["cry"]} ] } ]} ] })",
                                                                      "wolf.json", &err));
    // The scene refers to this component by the name "anim_events", so the name has to be
    // registered before open_now builds the object.
    engine::register_component<Events>("anim_events");
    ASSERT_TRUE(rt.scenes().open_now("wolf"));
    auto* an = engine::find("wolf")->try_get<engine::Animator>();
    auto* ev = engine::find("wolf")->try_get<Events>();
    ASSERT_TRUE(an && ev);
    EXPECT_TRUE(an->in_state("Idle"));

    // Raises the parameter for a single frame: true on frame 5 enters Throw, and false on frame 6
    // meets the if_false condition of the exit, which must still wait for the clip's end.
    struct Setter : engine::Behaviour {
        engine::Animator* an = nullptr;
        void step() override {
            if (engine::clock().frame() == 5) an->set_bool("bomb_throw", true);
            if (engine::clock().frame() == 6) an->set_bool("bomb_throw", false);
        }
    };
    engine::find("wolf")->add<Setter>().an = an;
    rt.run_frames(5);
    EXPECT_TRUE(an->in_state("Throw"));  // same frame as the step that set it
    rt.run_frames(14);
    // Throw already shows 1/60 s on frame 5, so the event at 0.25 s, 15 frames in, falls on frame
    // 5 + 14 = 19.
    EXPECT_EQ(ev->seen, (std::vector<std::string>{"BombThrow@19"}));
    rt.run_frames(14);  // the 30-frame clip began on frame 5
    // This is frame 33, the clip's 29th; the 30th and last is frame 34, where the state has ended
    // but is not yet left.
    EXPECT_FALSE(an->state_ended());
    rt.run_frame();
    EXPECT_TRUE(an->state_ended());
    EXPECT_TRUE(an->in_state("Throw"));
    rt.run_frame();  // the exit transition is taken on the next frame
    EXPECT_TRUE(an->in_state("Idle"));
    // The "*" transition leaves from whichever state is current, here Idle, and taking it clears
    // the trigger so that it cannot fire twice.
    an->set_trigger("cry");
    rt.run_frame();
    EXPECT_TRUE(an->in_state("Cry"));
    EXPECT_FALSE(an->trigger("cry"));  // consumed
    // Removing the registry entry does not close the open scene, so `an` stays usable below.
    engine::SceneRegistry::instance().remove("wolf");

    // A parameter the animator lacks is a content error.
    std::vector<std::string> lines;
    engine::StrictScope collect([&](const std::string& l) { lines.push_back(l); });
    an->set_bool("nope", true);
    EXPECT_EQ(lines.size(), 1u);
}

TEST(Particles, DurationHandAdvanceAndTimeScale) {
    engine::Runtime rt;
    GameObject& o = rt.scenes().open_empty("p").create("ptc");
    auto& p = o.add<engine::ParticleSystem>();
    p.duration = 0.5f;
    p.play();
    // 0.5 s is 30 frames: still playing after 29, finished on the 30th.
    rt.run_frames(29);
    EXPECT_TRUE(p.is_playing());
    rt.run_frame();
    EXPECT_FALSE(p.is_playing());

    // Frozen game: the loop does not advance it, the hand does.
    rt.clock().set_time_scale(0);
    p.play();
    rt.run_frames(60);
    EXPECT_TRUE(p.is_playing());
    // The unscaled delta keeps its 1/60 s while the time scale is 0, so 30 steps by hand add up to
    // the 0.5 s duration.
    for (int i = 0; i < 30; ++i) p.simulate(rt.clock().unscaled_delta());
    EXPECT_FALSE(p.is_playing());
    p.loop = true;
    p.play();
    // Ten seconds is 20 times the duration, yet a looping system plays on until stop() is called.
    p.simulate(10);
    EXPECT_TRUE(p.is_playing());
    p.stop();
    EXPECT_FALSE(p.is_playing());
}

TEST(Ui, ImageFillButtonRulesAndAtlasCopies) {
    engine::Runtime rt;
    engine::Scene& s = rt.scenes().open_empty("ui");
    auto& img = s.create("bar").add<engine::Image>();
    // Pairs of value set and value read back: amounts outside 0 to 1 are clamped to the nearer
    // end.
    for (auto [in, out] : std::vector<std::pair<float, float>>{{0.5f, 0.5f}, {-0.04f, 0.0f}, {1.5f, 1.0f}}) {
        img.set_fill_amount(in);
        EXPECT_EQ(img.fill_amount(), out);
    }

    GameObject& panel = s.create("panel");
    auto& b = s.create("home", &panel).add<engine::Button>();
    int n = 0;
    b.on_press([&] { ++n; });
    EXPECT_TRUE(b.press());
    b.interactable = false;
    EXPECT_FALSE(b.press());
    b.interactable = true;
    // Only the parent is hidden; the button itself stays active and interactable, so the refusal
    // comes from its place in the hierarchy. The handler count stays at 1 from the one accepted
    // press.
    panel.set_active(false);  // a hidden button takes no press
    EXPECT_FALSE(b.press());
    EXPECT_EQ(n, 1);

    auto& atlas = s.create("atlas").add<engine::SpriteAtlas>();
    atlas.add(engine::make_sprite("r01_00", 64, 64));
    atlas.add(engine::make_sprite("r01_00", 32, 32));
    // A lookup hands out a copy with "(Clone)" added to its name, so callers must not compare it
    // with the plain name. Duplicates are both kept in the atlas, but lookup by name finds the
    // first.
    EXPECT_EQ(atlas.get_sprite("r01_00")->name, "r01_00(Clone)");
    EXPECT_EQ(atlas.get_sprite("r01_00")->width, 64);  // the first wins
    EXPECT_EQ(atlas.get_sprite("nope"), nullptr);
    EXPECT_EQ(atlas.get_sprites().size(), 2u);
}

TEST(Input, ScriptQueriesAndRefusedScripts) {
    engine::Runtime rt;
    std::string err;
    ASSERT_TRUE(rt.input().load_script_text(
        R"([{"frame": 2, "key_up": "A"}, {"frame": 2, "touch": 1, "for": 2}, {"frame": 5, "mouse": "down"}])", &err))
        << err;
    std::vector<std::string> seen;
    struct Probe : engine::Behaviour {
        std::vector<std::string>* seen = nullptr;
        void step() override {
            auto& in = engine::input();
            std::string f = std::to_string(engine::clock().frame());
            if (in.key_up("A")) seen->push_back("A@" + f);
            if (in.key_up("P")) seen->push_back("P@" + f);
            if (in.touch_count()) seen->push_back("touch@" + f);
            if (in.mouse_button_down()) seen->push_back("mouse@" + f);
        }
    };
    rt.scenes().open_empty("in").create("p").add<Probe>().seen = &seen;
    rt.run_frames(6);
    // "for": 2 holds the touch on frames 2 and 3, while the key and mouse entries last one frame.
    // No "P" entry appears, as the script never names that key.
    EXPECT_EQ(seen, (std::vector<std::string>{"A@2", "touch@2", "touch@3", "mouse@5"}));

    // Each row holds a script and a piece of the message it must be refused with; "/1" is the
    // zero-based index of the offending entry.
    const char* bad[][2] = {
        {"{", "syntax"},
        {"{}", "array"},
        {R"([{"press": "x"}])", "/0: field \"frame\""},
        {R"([{"frame": 1, "press": "x"}, {"frame": 0, "key_up": "A"}])", "/1: field \"frame\""},
        {R"([{"frame": 1, "jump": true}])", "/0: expected one of"},
        {R"([{"frame": 1, "mouse": "up"}])", "\"mouse\""},
        // A repeat that would count frames past the largest one.
        {R"([{"frame": 9223372036854775807, "press": "x", "for": 2}])", "/0: field \"for\": runs past"},
        // Repeats that add up to more actions than a script may hold.
        {R"([{"frame": 1, "key_up": "A", "for": 1000000}, {"frame": 2, "key_up": "B", "for": 1}])",
         "/1: more than 1000000 actions"},
    };
    for (auto& b : bad) {
        EXPECT_FALSE(rt.input().load_script_text(b[0], &err)) << b[0];
        EXPECT_NE(err.find(b[1]), std::string::npos) << err;
    }
    // A press on a path the scene lacks is a content error, not a crash.
    std::vector<std::string> lines;
    engine::StrictScope strict([&](const std::string& l) { lines.push_back(l); });
    ASSERT_TRUE(rt.input().load_script_text(R"([{"frame": 8, "press": "Canvas/Nope"}])", &err));
    // Six frames have already run, so these are frames 7 to 9 and the press comes due on frame 8,
    // giving exactly one error line.
    rt.run_frames(3);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Canvas/Nope"), std::string::npos);
}

TEST(Lifecycle, DestroyDuringStepAwakeOnFirstShowAndDuplicatePersistent) {
    engine::Runtime rt;
    engine::Scene& s = rt.scenes().open_empty("life");
    struct SelfDestroy : engine::Behaviour {
        int* steps = nullptr;
        void step() override {
            ++*steps;
            // Destroying is deferred: the object stays usable for the rest of the step, but it is
            // gone before the next frame, so only one step is counted in three frames.
            engine::destroy(object());  // freed after the frame
            object().set_name("still valid during the frame");
        }
    };
    int steps = 0;
    s.create("loader").add<SelfDestroy>().steps = &steps;
    rt.run_frames(3);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(engine::try_find("loader"), nullptr);

    struct Awake : engine::Component {
        int* n = nullptr;
        void on_awake() override { ++*n; }
    };
    int awoken = 0;
    GameObject& hidden = s.create("dynamite");
    hidden.set_active(false);
    // The parent is hidden, so on_awake has not run when add returns and `n` can still be set in
    // time. It runs when the parent is first shown, and not again on later shows.
    s.create("inner", &hidden).add<Awake>().n = &awoken;
    EXPECT_EQ(awoken, 0);
    hidden.set_active(true);
    hidden.set_active(false);
    hidden.set_active(true);
    EXPECT_EQ(awoken, 1);

    // A scene that brings a persistent object of a name kept already drops its copy.
    auto& reg = engine::SceneRegistry::instance();
    reg.add_builder("with_net", [](engine::Scene& sc) { sc.create("network").keep_across_scenes(); });
    ASSERT_TRUE(rt.scenes().open_now("with_net"));
    engine::Ref<GameObject> first = engine::find("network");
    ASSERT_TRUE(rt.scenes().open_now("with_net"));
    // The second opening builds another "network", but the object kept from the first must
    // survive: same address, and still a single persistent root.
    EXPECT_EQ(engine::find("network").get(), first.get());
    EXPECT_EQ(rt.scenes().persistent().roots().size(), 1u);
    reg.remove("with_net");
}

}  // namespace
