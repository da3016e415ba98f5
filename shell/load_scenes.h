#pragma once
// The loader scenes: each shows a progress bar and a progress text while the
// next scene comes from its scene bundle, then opens it. "SCENE_MAIN" carries
// LoadScenes (the load and its texts); the scene's controller is one of
// to_login, to_sever_sel, to_lobby, to_game. Scene parts: "copyright_txt",
// "download_txt", "loading_bar_img", "SCENE_MAIN".
#include <cstdint>
#include <string>

#include "engine/components.h"
#include "engine/object.h"
#include "session/game_catalogue.h"

class LoadScenes : public engine::Behaviour {
public:
    ENGINE_CLASS(LoadScenes);
    // What a poll returns beyond the loader's own statuses.
    static constexpr int32_t kConnectionLost = 98;
    static constexpr int kStallPolls = 1200;

    bool loadLevelEnd = false;
    std::string BundleName;
    std::string SceneName;
    float tempprogress = -1.0f;
    int32_t timeout = 0;
    engine::Ref<engine::Text> download_txt;
    engine::Ref<engine::Image> loading_bar_img;

    void LoadImage();
    // Starts the load of a scene from a bundle file, run over several frames.
    void LoadLevelBundle(const std::string& iBundleName, const std::string& iSceneName);
    // One poll: updates the text and the bar, returns 0, 1, 98 or 99.
    int32_t DownLoadStatus();
    // The poll on a given loader status and progress.
    int32_t Poll(int32_t status, float progress);
};

// What the four loader controllers share.
class LoaderScene : public engine::Behaviour {
public:
    static constexpr int kQuitFrames = 600;

    engine::Ref<LoadScenes> SCENE_F;
    int32_t d_status = 0;
    int32_t dly = 0;

    void start() override;
    void step() override;

protected:
    // The scene to open and its bundle name.
    virtual std::string scene_name() const = 0;
    virtual std::string bundle_name() const = 0;
    // A step of the controller's own before the load starts.
    virtual void before_load() {}
};

class to_login : public LoaderScene {
public:
    ENGINE_CLASS(to_login);

protected:
    std::string scene_name() const override { return "login"; }
    std::string bundle_name() const override { return "login"; }
};

class to_sever_sel : public LoaderScene {
public:
    ENGINE_CLASS(to_sever_sel);

protected:
    std::string scene_name() const override { return "severselect3d"; }
    std::string bundle_name() const override { return "severselect3d"; }
};

class to_lobby : public LoaderScene {
public:
    ENGINE_CLASS(to_lobby);

protected:
    std::string scene_name() const override { return "lobby"; }
    std::string bundle_name() const override { return "lobby"; }
};

class to_game : public LoaderScene {
public:
    ENGINE_CLASS(to_game);
    // Clears the play record's fields of a game scene (pub_static::
    // reset_game_scene); the meters, side bet, sound switch and lobby flags
    // are kept.
    static void PlayStrStartReset();

protected:
    std::string scene_name() const override;
    std::string bundle_name() const override;
    void before_load() override { PlayStrStartReset(); }
};
