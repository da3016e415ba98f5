#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/engine.h"
#include "engine/testing.h"

namespace {

namespace fs = std::filesystem;
const std::string kFixtures = std::string(SLOT_SOURCE_DIR) + "/tests/fixtures/engine/";

// The start scene's controller of the fixture: a press shows the banner,
// plays its clip and the click; when both have ended it opens the next scene.
struct DemoCtrl : engine::Behaviour {
    std::string next;
    int pressed_at = 0;
    int ended_at = 0;
    static inline int last_ended_at = 0;
    engine::Ref<engine::GameObject> banner;
    engine::Ref<engine::AudioSource> click;
    engine::Ref<engine::Button> play;
    bool load(const nlohmann::json& f, std::string* error) override {
        return engine::Fields(f, error).req("next", next).ok();
    }
    void start() override {
        banner = engine::find("Banner");
        click = engine::find("SOUND_/click")->get<engine::AudioSource>();
        play = engine::find("Canvas/Button_Play")->get<engine::Button>();
        play->on_press([this] {
            pressed_at = static_cast<int>(engine::clock().frame());
            play->interactable = false;
            banner->set_active(true);
            banner->get<engine::Animation>()->play("pop");
            click->play();
        });
    }
    void step() override {
        if (pressed_at && !ended_at && !banner->get<engine::Animation>()->enabled() && !click->is_playing()) {
            ended_at = last_ended_at = static_cast<int>(engine::clock().frame());
            engine::scenes().load(next);
        }
    }
};

struct DemoBanner : engine::Component {
    bool on_event(std::string_view ev) override {
        auto label = engine::find("Canvas/Label")->get<engine::Text>();
        if (ev == "Quarter") label->set_text("quarter @" + std::to_string(engine::clock().frame()));
        else if (ev == "Done") label->set_text("done @" + std::to_string(engine::clock().frame()));
        else return false;
        return true;
    }
};

struct DemoNext : engine::Behaviour {
    static inline int steps = 0;
    void step() override { ++steps; }
};

class ContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::register_component<DemoCtrl>("demo_ctrl");
        engine::register_component<DemoBanner>("demo_banner");
        engine::register_component<DemoNext>("demo_next_ctrl");
        engine::Trace::capture();
    }
    void TearDown() override {
        engine::Trace::close();
        engine::SceneRegistry::instance().remove("Demo_Start");
        engine::SceneRegistry::instance().remove("demo_next");
    }
    engine::Runtime rt;
};

TEST_F(ContentTest, SceneFromFileRunsWithScriptedInputToTheNextScene) {
    engine::testing::StrictScope strict;
    std::string err;
    ASSERT_TRUE(engine::register_scene_file(kFixtures + "demo_scene.json", &err)) << err;
    ASSERT_TRUE(engine::register_scene_file(kFixtures + "demo_next.json", &err)) << err;
    ASSERT_TRUE(rt.input().load_script_file(kFixtures + "demo_input.json", &err)) << err;
    ASSERT_TRUE(rt.scenes().open_now("demo_start"));

    // Content read back: included part, sprite table, fog, inactive object.
    auto* img = engine::find("Canvas/Button_Play")->try_get<engine::Image>();
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->sprite->width, 120);
    EXPECT_EQ(img->fill_amount(), 0.5f);
    EXPECT_TRUE(rt.scenes().current()->fog.enabled);
    EXPECT_FALSE(engine::find("Banner")->active());
    engine::Ref<engine::GameObject> net = engine::find("network");
    ASSERT_TRUE(net && net->persistent());
    engine::Ref<engine::Text> label = engine::find("Canvas/Label")->get<engine::Text>();
    EXPECT_EQ(label->text(), "ready");
    engine::Ref<engine::Button> play = engine::find("Canvas/Button_Play")->get<engine::Button>();
    auto* ctrl = dynamic_cast<DemoCtrl*>(engine::find("SCRIPT_")->try_get_class("demo_ctrl"));
    ASSERT_NE(ctrl, nullptr);

    // Pressed on frame 3; the second press (frame 4) finds it not interactable.
    // The clip (60 frames) fires "Quarter" at 15 frames in and "Done" at its
    // end, on frame 62, and switches its player off; the click (30 frames)
    // ended on frame 32. The controller sees both ended on frame 63 and the
    // next scene opens after that frame.
    rt.run_frames(20);
    EXPECT_EQ(ctrl->pressed_at, 3);
    EXPECT_EQ(play->press_count(), 1);
    EXPECT_EQ(label->text(), "quarter @17");
    rt.run_frames(42);
    EXPECT_EQ(label->text(), "done @62");
    EXPECT_FALSE(engine::find("Banner")->get<engine::Animation>()->enabled());
    EXPECT_TRUE(engine::find("Banner")->active());  // the object stays shown
    EXPECT_EQ(rt.scenes().current_name(), "Demo_Start");
    rt.run_frame();
    EXPECT_EQ(DemoCtrl::last_ended_at, 63);  // ctrl itself is gone with its scene
    EXPECT_EQ(rt.scenes().current_name(), "demo_next");
    EXPECT_FALSE(label);
    EXPECT_TRUE(net);
    EXPECT_EQ(DemoNext::steps, 0);
    rt.run_frame();
    EXPECT_EQ(DemoNext::steps, 1);

    // The trace saw the scene changes, the texts, the sound and the clip.
    auto scenes = engine::Trace::records("scene");
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[1]["name"], "demo_next");
    EXPECT_EQ(scenes[1]["frame"], 63);
    EXPECT_EQ(engine::Trace::records("sound").size(), 1u);
    EXPECT_EQ(engine::Trace::records("clip").at(0)["clip"], "pop");
    EXPECT_EQ(engine::Trace::records("text").size(), 2u);
}

TEST_F(ContentTest, BadSceneFilesAreRefusedWithFileAndPlace) {
    struct Case {
        const char* text;
        const char* expect;
    };
    // Nesting deep enough to exhaust the stack of a recursive reader.
    const std::string deep =
        "{\"scene\": \"x\",\n \"objects\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    const Case cases[] = {
        {"{\"scene\": \"x\",\n \"objects\": [ {\"name\": \"a\",, } ] }", "line 2, column"},
        {deep.c_str(), "line 2, column 268: nesting deeper than 256 levels"},
        // A number beyond a double's range, which the parser reports apart from syntax errors.
        {R"({"scene": "x", "objects": [ {"name": "a", "position": [1e999, 0, 0]} ]})", "number overflow"},
        {R"({"scene": "x", "objects": [ {"name": "a", "components": [ {"type": "txt"} ]} ]})",
         "/objects/0/components/0: unknown component type \"txt\""},
        {R"({"scene": "x", "objects": [ {"name": "a", "components": [ {"class": "nobody"} ]} ]})",
         "unknown class \"nobody\""},
        {R"({"scene": "x", "objects": [ {"name": "a", "children": [ {"active": true} ]} ]})",
         "/objects/0/children/0: field \"name\" is missing"},
        {R"({"objects": []})", "/scene: is missing"},
        {R"({"scene": "x"})", "/objects: is missing"},
        {R"({"scene": "x", "objects": [ {"name": "a", "position": [1, 2]} ]})", "field \"position\" expected [x, y, z]"},
        {R"({"scene": "x", "objects": [ {"name": "a", "components": [ {"type": "audio", "clip": "none"} ]} ]})",
         "no audio clip \"none\""},
        {R"({"scene": "x", "clips": [ {"name": "c"} ], "objects": []})", "/clips/0: field \"length\" is missing"},
        {R"({"scene": "x", "objects": [ {"name": "a", "components": [ {"type": "text", "text": 5} ]} ]})",
         "(text): field \"text\" expected a text"},
    };
    const fs::path dir = fs::temp_directory_path() / ("engine_bad_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const Case& c : cases) {
        const std::string path = (dir / "bad.json").string();
        std::ofstream(path) << c.text;
        std::string err;
        EXPECT_FALSE(engine::register_scene_file(path, &err)) << c.text;
        EXPECT_NE(err.find(path), std::string::npos) << err;
        EXPECT_NE(err.find(c.expect), std::string::npos) << err;
    }
    fs::remove_all(dir);

    // A refused scene does not replace the current one.
    engine::LogCapture log;
    engine::Scene& keep = rt.scenes().open_empty("keep");
    engine::SceneDef def;
    def.name = "broken";
    def.source = "broken.json";
    def.content = nlohmann::json::parse(R"({"scene": "broken", "objects": [ {"name": 3} ]})");
    engine::SceneRegistry::instance().add(def);
    EXPECT_FALSE(rt.scenes().open_now("broken"));
    EXPECT_EQ(rt.scenes().current(), &keep);
    EXPECT_TRUE(log.contains("broken.json: /objects/0"));
    EXPECT_FALSE(rt.scenes().load("no_such_scene"));
    engine::SceneRegistry::instance().remove("broken");
}

TEST_F(ContentTest, PackedBundlesLoadFromALocalFolderAndCheckTheirHash) {
    const fs::path dir = fs::temp_directory_path() / ("engine_pack_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    std::string err;
    ASSERT_TRUE(engine::pack_bundles({{"demo_start", {kFixtures + "demo_scene.json"}, {"demo_next"}},
                                      {"demo_next", {kFixtures + "demo_next.json"}, {}}},
                                     dir.string(), &err))
        << err;
    engine::LocalBundleLoader loader(dir.string());
    ASSERT_TRUE(loader.load_scene_bundle("DEMO_START", &err)) << err;
    EXPECT_TRUE(loader.bundle_loaded("demo_next"));  // its dependency
    const auto* entry = loader.catalogue().find("demo_start");
    ASSERT_NE(entry, nullptr);
    std::ifstream f(dir / "demo_start", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(f)), {});
    EXPECT_EQ(entry->hash, engine::content_hash_hex(bytes));
    EXPECT_TRUE(loader.open_scene("demo_start", &err)) << err;
    rt.run_frame();
    EXPECT_EQ(rt.scenes().current_name(), "Demo_Start");
    EXPECT_TRUE(engine::find("Canvas/Label"));  // the part was packed in
    // A clone of a content object gets its program classes with their fields.
    engine::Ref<engine::GameObject> copy = engine::clone(*engine::find("SCRIPT_"));
    auto* ctrl = copy->try_get<DemoCtrl>();
    ASSERT_NE(ctrl, nullptr);
    EXPECT_EQ(ctrl->next, "demo_next");

    // A bundle whose bytes do not match the catalogue is refused.
    std::ofstream(dir / "demo_next", std::ios::binary | std::ios::app) << " ";
    engine::LocalBundleLoader second(dir.string());
    EXPECT_FALSE(second.load_bundle("demo_next", &err));
    EXPECT_NE(err.find("hash"), std::string::npos);
    // A catalogue naming a bundle outside the folder is refused.
    std::ofstream(dir / "Android", std::ios::trunc)
        << R"({"bundles": {"../x": {"hash": "0123456789abcdef"}}})";
    engine::LocalBundleLoader third(dir.string());
    EXPECT_FALSE(third.load_catalogue(&err));
    fs::remove_all(dir);
}

}  // namespace
