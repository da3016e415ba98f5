#pragma once
// How the shell's scenes use the engine's scene-bundle loader: the bundle
// file of a scene, the base location chosen by the configuration flags, the
// hooks that turn fetched bundles into openable scenes, the loader's step
// object, and the cache clear of the login scene.
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class BundleLoader;
}

namespace shell {

// The one suffix of every bundle file.
inline constexpr std::string_view kBundleExtension = ".bundle";

// The scene-bundle loader the shell uses: the engine's loader of the run,
// unless a test has put another in its place (nullptr restores the run's).
engine::BundleLoader& bundle_loader();
void use_bundle_loader(engine::BundleLoader* loader);

// The bundle file of a bundle name.
std::string bundle_file(std::string_view bundle_name);

// The base location of the next load, chosen anew each time:
//   GAME_BUNDLE_LOCAL_MODE: "file:///" + the data folder + "/AssetBundles/";
//   else GAME_TEST_SEVER: the test store (setting "bundles.test_store") + "/DataGameAsset/";
//   else the live store (setting "bundles.live_store") + "/AssetBundles/".
// The stores default to the data folder as a file:// location, so a run
// without settings loads the bundles packed into the data folder.
std::string bundle_base_location();

// Opens a scene that a bundle load has brought; false with the reason when
// it cannot.
using SceneOpen = std::function<bool(const std::string& scene, std::string* error)>;

// Asks for a loaded scene in place of the current one (after this frame).
bool open_loaded_scene(const std::string& scene, std::string* error);

// Wires the engine's loader to the scene registry (a fetched bundle registers
// its scenes; a loaded scene opens through `open`, by default
// open_loaded_scene) and makes sure its step object exists. Harmless to call
// again; each call sets the opener anew.
void install_bundle_loader(SceneOpen open = {});

// Destroys the loader's step object when one is left from an earlier load.
void destroy_bundle_loader_object();

// Empties the local bundle cache (every cached bundle).
void clear_bundle_cache();

}  // namespace shell
