// Every built game's sound table held against its scene file: each slot the
// game's sound class fills names a sound object of the scene, and every sound
// object the scene has outside the framework's own groups is a slot of the
// table. A sound added to one side only fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content.h"
#include "framework/pub_sound.h"
#include "games/common/module_frame.h"
#include "games/register_all.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSceneFolder = fs::path(SLOT_SOURCE_DIR) / "assets" / "scenes";

// The framework's sound groups: the shared slots 0-31 with the extra win's
// sounds, and the community event's, which load themselves.
const std::set<std::string> kFrameworkGroups = {"PUB_SOUND", "CMNT_SOUND"};

struct SceneSound {
    std::string path;
    std::string clip;
};

// The scene's sound objects outside the framework's groups, by object name
// (the first of each name, as look-ups find it), and every clip they play.
void collect_sounds(const nlohmann::json& objects, const std::string& at, std::map<std::string, SceneSound>& sounds,
                    std::set<std::string>& clips) {
    for (const nlohmann::json& o : objects) {
        const std::string name = o.value("name", "");
        const std::string path = at.empty() ? name : at + "/" + name;
        for (const nlohmann::json& c : o.value("components", nlohmann::json::array())) {
            if (c.value("type", "") != "audio") continue;
            clips.insert(c.value("clip", ""));
            if (!sounds.count(name)) sounds[name] = {path, c.value("clip", "")};
        }
        if (kFrameworkGroups.count(name)) {
            // Their clips count as played; their objects are the framework's.
            std::map<std::string, SceneSound> own;
            collect_sounds(o.value("children", nlohmann::json::array()), path, own, clips);
            continue;
        }
        collect_sounds(o.value("children", nlohmann::json::array()), path, sounds, clips);
    }
}

TEST(GameSounds, EverySlotOfEveryBuiltGameIsASoundOfItsSceneAndEverySceneSoundIsASlot) {
    slot::register_all_classes();
    const auto games = games::built_games();
    ASSERT_FALSE(games.empty());
    for (const session::GameEntry* g : games) {
        SCOPED_TRACE(g->module);
        std::unique_ptr<engine::Component> c = engine::make_component(std::string(g->module) + "_sound");
        auto* sound = dynamic_cast<games::GameSound*>(c.get());
        ASSERT_NE(sound, nullptr) << "no sound class " << g->module << "_sound";

        std::string err;
        auto def = engine::load_scene_file((kSceneFolder / (std::string(g->scene) + ".json")).string(), &err);
        ASSERT_TRUE(def) << err;
        std::map<std::string, SceneSound> scene;
        std::set<std::string> played;
        collect_sounds(def->content.value("objects", nlohmann::json::array()), "", scene, played);

        std::set<int> slots;
        std::set<std::string> names;
        for (const games::SoundSlot& s : sound->slots()) {
            SCOPED_TRACE(s.name);
            EXPECT_TRUE(slots.insert(s.slot).second) << "slot " << s.slot << " filled twice";
            EXPECT_TRUE(names.insert(s.name).second) << "sound in two slots";
            EXPECT_GE(s.slot, int(P_SND::END));
            EXPECT_LT(s.slot, PUB_Sound::kSlots);
            EXPECT_TRUE(scene.count(s.name)) << "slot " << s.slot << ": the scene has no such sound object";
        }
        for (const auto& [name, s] : scene)
            EXPECT_TRUE(names.count(name)) << s.path << " is in the scene but in no slot of the sound table";
        for (const nlohmann::json& clip : def->content.value("audio_clips", nlohmann::json::array()))
            EXPECT_TRUE(played.count(clip.value("name", ""))) << "audio clip " << clip.value("name", "")
                                                              << " is played by no sound object";
    }
}

}  // namespace
