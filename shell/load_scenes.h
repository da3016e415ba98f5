#pragma once
// The loader scenes: each shows a progress bar and a progress text while the
// next scene comes from its scene bundle, then opens it. "SCENE_MAIN" carries
// LoadScenes (the load and its texts); the scene's controller is one of
// to_login, to_sever_sel, to_lobby, to_game. Scene parts: "copyright_txt",
// "download_txt", "loading_bar_img", "SCENE_MAIN".
//
// to_game opens a game's scene only when the module's main class is on its
// "SCRIPT_": a scene without it (or not there at all) would leave the player
// where nothing runs. The loader then shows the error text and, after the
// pause of a game scene's error, returns to the lobby on a new link.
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

    // The controller class the scene must carry on "SCRIPT_" to open ("":
    // any scene opens).
    std::string controller;
    // The scene of the load lacked its controller and was kept closed.
    bool scene_refused = false;

    void LoadImage();
    // Starts the load of a scene from a bundle file, run over several frames.
    void LoadLevelBundle(const std::string& iBundleName, const std::string& iSceneName);
    // Asks for a scene in place of the loader's, unless it lacks
    // `controller`: then it stays closed, scene_refused is set and the call
    // counts as done. False with the reason when no scene of that name is
    // known and none is required.
    bool OpenScene(const std::string& scene, std::string* error);
    // One poll: updates the text and the bar, returns 0, 1, 98 or 99.
    int32_t DownLoadStatus();
    // The poll on a given loader status and progress.
    int32_t Poll(int32_t status, float progress);
};

// What the four loader controllers share.
class LoaderScene : public engine::Behaviour {
public:
    static constexpr int kQuitFrames = 600;
    // The error pause of a scene refused for its missing controller, as long
    // as a game scene's before it returns to the lobby.
    static constexpr int kRefusedFrames = 180;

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
    // The controller class the scene must carry on "SCRIPT_" ("": none).
    virtual std::string controller() const { return ""; }

private:
    // A refused scene: the error text, then the lobby.
    void refused_step();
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
    // The game module's main class.
    std::string controller() const override;
};

namespace shell {

// Why `scene` cannot open as a scene run by `controller`: "" when the first
// object named "SCRIPT_" (in scene order, as look-ups find it) carries that
// class, otherwise what is missing. A scene made by code is taken as it is.
std::string missing_controller(const std::string& scene, const std::string& controller);

}  // namespace shell
