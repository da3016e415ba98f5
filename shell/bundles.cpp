#include "shell/bundles.h"

#include <filesystem>
#include <system_error>

#include "engine/content.h"
#include "engine/log.h"
#include "engine/net/bundle_loader.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/settings.h"
#include "shell/client_settings.h"
#include "session/pub_static.h"

namespace shell {

namespace {

// The loader's per-frame step, on its own object that survives scene changes.
// It runs in the late phase, after the scenes' steps and routines, so a
// controller's poll always reads the status of the frame before.
class BundleLoaderStep : public engine::Behaviour {
public:
    void late_step() override { bundle_loader().update(); }
};

// "file://" + an absolute path (always three slashes before the path).
std::string file_location(const std::string& folder) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(folder, ec);
    std::string s = ec ? folder : p.lexically_normal().string();
    while (!s.empty() && s.front() == '/') s.erase(s.begin());
    while (!s.empty() && s.back() == '/') s.pop_back();
    return "file:///" + s;
}

engine::BundleLoader* g_loader = nullptr;

}  // namespace

engine::BundleLoader& bundle_loader() { return g_loader ? *g_loader : engine::BundleLoader::instance(); }

void use_bundle_loader(engine::BundleLoader* loader) { g_loader = loader; }

std::string bundle_file(std::string_view bundle_name) {
    return std::string(bundle_name) + std::string(kBundleExtension);
}

std::string bundle_base_location() {
    const std::string data = engine::app().data_folder();
    if (pub_static::GAME_BUNDLE_LOCAL_MODE) return file_location(data) + "/AssetBundles/";
    auto& settings = engine::Settings::instance();
    if (pub_static::GAME_TEST_SEVER)
        return settings.text(setting::bundles_test_store, file_location(data)) + "/DataGameAsset/";
    return settings.text(setting::bundles_live_store, file_location(data)) + "/AssetBundles/";
}

bool open_loaded_scene(const std::string& scene, std::string* error) {
    if (engine::scenes().load(scene)) return true;
    if (error) *error = "no scene \"" + scene + "\" in the loaded bundles";
    return false;
}

void install_bundle_loader(SceneOpen open) {
    auto& loader = bundle_loader();
    loader.set_bundle_handler([](const std::string& bundle, const std::string& bytes, std::string* error) {
        return engine::register_bundle(bytes, bundle, error);
    });
    loader.set_scene_opener(open ? std::move(open) : SceneOpen(open_loaded_scene));
    if (engine::GameObject* obj = engine::try_find(engine::BundleLoader::kStepObjectName)) {
        if (obj->try_get<BundleLoaderStep>()) return;
    }
    engine::Scene* current = engine::scenes().current();
    if (!current) return;
    engine::GameObject& obj = current->create(engine::BundleLoader::kStepObjectName);
    obj.add<BundleLoaderStep>();
    engine::scenes().keep(obj);
}

void destroy_bundle_loader_object() {
    if (engine::GameObject* obj = engine::try_find(engine::BundleLoader::kStepObjectName)) engine::destroy(*obj);
}

void clear_bundle_cache() {
    const std::string dir = bundle_loader().cache_dir();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        std::error_code rm;
        std::filesystem::remove_all(entry.path(), rm);
        if (rm)
            engine::log_debug("cache clear: " + engine::outside(entry.path().string()) + ": " +
                              engine::outside(rm.message()));
    }
    engine::log_debug("bundle cache cleared");
}

}  // namespace shell
