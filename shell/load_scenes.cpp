#include "shell/load_scenes.h"

#include "engine/log.h"
#include "engine/net/bundle_loader.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "session/format.h"
#include "session/net_wait.h"
#include "session/pub_static.h"
#include "shell/bundles.h"

namespace {

constexpr const char* kLoading = "LOADING...";
constexpr const char* kProgress = "DOWNLOADING... PROGRESS : {0:#0.00}%";
constexpr const char* kComplete = " LOADING  COMPLETE!!";
constexpr const char* kLoadFailed = " ERROR !!  PLEASE CHECK YOUR NETWORK\nQuit the application.";
constexpr const char* kLostText = " ERROR !!  CONNECTING LOST\nQuit the application.";

// The first object of that name in a list of scene-content objects and
// their children, depth first.
const nlohmann::json* first_named(const nlohmann::json& objects, const std::string& name) {
    if (!objects.is_array()) return nullptr;
    for (const auto& obj : objects) {
        if (!obj.is_object()) continue;
        const auto own = obj.find("name");
        if (own != obj.end() && own->is_string() && own->get<std::string>() == name) return &obj;
        const auto children = obj.find("children");
        if (children == obj.end()) continue;
        if (const nlohmann::json* found = first_named(*children, name)) return found;
    }
    return nullptr;
}

bool carries_class(const nlohmann::json& obj, const std::string& class_name) {
    const auto components = obj.find("components");
    if (components == obj.end() || !components->is_array()) return false;
    for (const auto& c : *components) {
        if (!c.is_object()) continue;
        const auto cls = c.find("class");
        if (cls != c.end() && cls->is_string() && cls->get<std::string>() == class_name) return true;
    }
    return false;
}

}  // namespace

std::string shell::missing_controller(const std::string& scene, const std::string& controller) {
    const engine::SceneDef* def = engine::SceneRegistry::instance().get(scene);
    if (!def) return "no such scene";
    if (def->builder) return "";
    const auto objects = def->content.find("objects");
    const nlohmann::json* script = objects == def->content.end() ? nullptr : first_named(*objects, "SCRIPT_");
    if (!script) return "no \"SCRIPT_\"";
    if (!carries_class(*script, controller)) return "no " + controller + " on \"SCRIPT_\"";
    return "";
}

// --- LoadScenes -----------------------------------------------------------------

void LoadScenes::LoadImage() {
    download_txt = engine::find("download_txt")->get<engine::Text>();
    loading_bar_img = engine::find("loading_bar_img")->get<engine::Image>();
}

void LoadScenes::LoadLevelBundle(const std::string& iBundleName, const std::string& iSceneName) {
    BundleName = iBundleName;
    SceneName = iSceneName;
    loadLevelEnd = false;

    // The scene opens through this loader, which checks it first; once the
    // loader is gone a late scene opens as it is.
    shell::install_bundle_loader([self = ref<LoadScenes>()](const std::string& scene, std::string* error) {
        LoadScenes* me = self.get();
        return me ? me->OpenScene(scene, error) : shell::open_loaded_scene(scene, error);
    });
    auto& loader = shell::bundle_loader();
    const std::string base = shell::bundle_base_location();
    if (!loader.set_base_location(base)) engine::log_debug("bundle base location refused: " + engine::outside(base));
    loader.initialize();

    bool scene_requested = false;
    object().start_routine([this, scene_requested]() mutable {
        auto& l = shell::bundle_loader();
        if (!scene_requested) {
            if (!l.catalogue_loaded()) return false;
            l.load_scene(BundleName, SceneName, false);
            scene_requested = true;
            return false;
        }
        if (!l.scene_loaded()) return false;
        l.release(BundleName);
        loadLevelEnd = true;
        return true;
    });
}

bool LoadScenes::OpenScene(const std::string& scene, std::string* error) {
    if (!controller.empty()) {
        const std::string missing = shell::missing_controller(scene, controller);
        if (!missing.empty()) {
            // Opened, the scene would have nothing to run it and the player
            // would be stuck in it. The load is over; the loader takes the
            // error road instead.
            engine::log_debug("scene \"" + engine::outside(scene) + "\" cannot start: " + missing);
            scene_refused = true;
            return true;
        }
    }
    return shell::open_loaded_scene(scene, error);
}

int32_t LoadScenes::DownLoadStatus() {
    auto& loader = shell::bundle_loader();
    return Poll(loader.status(), loader.progress());
}

int32_t LoadScenes::Poll(int32_t status, float progress) {
    if (status == engine::BundleLoader::kStatusLoading) {
        if (progress != tempprogress) {
            timeout = 0;
            tempprogress = progress;
        } else {
            timeout += 1;
            if (timeout >= kStallPolls) return engine::BundleLoader::kStatusFailed;
        }
        const int p = static_cast<int>(progress * 10000.0f);
        if (p != 0) {
            // Whole percent: the number always ends in ".00".
            download_txt->set_text(session::compose(kProgress, p / 100));
            loading_bar_img->set_fill_amount(static_cast<float>(p) / 10000.0f);
        } else {
            download_txt->set_text(kLoading);
        }
    }
    if (status == engine::BundleLoader::kStatusDone) download_txt->set_text(kComplete);
    if (status == engine::BundleLoader::kStatusFailed) {
        const std::string why = shell::bundle_loader().download_error(BundleName);
        (void)why;  // fetched, not shown
        download_txt->set_text(kLoadFailed);
    }
    const int reach = engine::app().reachability();
    if (reach == 1 || reach == 2) return status;
    download_txt->set_text(kLostText);
    return kConnectionLost;
}

// --- the loader controllers -------------------------------------------------------

void LoaderScene::start() {
    SCENE_F = engine::find("SCENE_MAIN")->get<LoadScenes>();
    engine::find("copyright_txt")->get<engine::Text>()->set_text(pub_static::copyright_string);
    engine::find("loading_bar_img")->get<engine::Image>()->set_fill_amount(0.0f);
    SCENE_F->LoadImage();
    SCENE_F->controller = controller();
    before_load();
    d_status = 0;
    dly = 0;
    const std::string scene = scene_name();
    if (scene.empty()) {
        // No scene to open (a game number outside the table): shown and
        // handled as a failed load.
        engine::log_debug("loader: no scene for game " + std::to_string(pub_static::Game_Kind));
        SCENE_F->download_txt->set_text(kLoadFailed);
        d_status = engine::BundleLoader::kStatusFailed;
        return;
    }
    if (pub_static::GAME_BUNDLE_MODE) {
        SCENE_F->LoadLevelBundle(shell::bundle_file(bundle_name()), scene);
    } else {
        SCENE_F->OpenScene(scene, nullptr);
    }
}

void LoaderScene::step() {
    if (SCENE_F->scene_refused) {
        refused_step();
        return;
    }
    if (!pub_static::GAME_BUNDLE_MODE && d_status == 0) return;
    if (d_status == 0 || d_status == 1) {
        d_status = SCENE_F->DownLoadStatus();
        if (d_status == LoadScenes::kConnectionLost || d_status == engine::BundleLoader::kStatusFailed) {
            // The verdict stands: the load stops here, so no scene opens under
            // a text that says the application will quit.
            SCENE_F->object().stop_routines();
            shell::destroy_bundle_loader_object();
        }
    }
    if (d_status == LoadScenes::kConnectionLost || d_status == engine::BundleLoader::kStatusFailed) {
        dly += 1;
        if (dly >= kQuitFrames) engine::app().quit();
    } else if (d_status == engine::BundleLoader::kStatusDone && SCENE_F->loadLevelEnd) {
        shell::destroy_bundle_loader_object();
        engine::destroy(object());
    }
}

void LoaderScene::refused_step() {
    // As a game scene that cannot start: the error, then the lobby on a new
    // link.
    if (dly == 0) SCENE_F->download_txt->set_text(pub_static::ErrorMassageText(1, 99));
    dly += 1;
    if (dly != kRefusedFrames) return;
    session::close_link();
    pub_static::playstr.game_to_lobby_sw = false;
    engine::scenes().load("To_lobby");
}

// --- to_game ------------------------------------------------------------------------

// The scene and bundle of the chosen game; none for a row outside the catalogue.
std::string to_game::scene_name() const {
    const session::GameEntry* game = session::game_at(pub_static::Game_Kind);
    return game ? game->scene : "";
}

std::string to_game::bundle_name() const {
    const session::GameEntry* game = session::game_at(pub_static::Game_Kind);
    return game ? game->bundle : "";
}

void to_game::PlayStrStartReset() { pub_static::reset_game_scene(); }

std::string to_game::controller() const {
    const session::GameEntry* game = session::game_at(pub_static::Game_Kind);
    return game ? std::string(game->module) + "_main" : "";
}
