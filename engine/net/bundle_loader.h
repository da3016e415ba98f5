#pragma once
// The scene-bundle loader: fetches the bundle catalogue and the bundles of a
// scene (with their dependencies) from a base location over file://, http(s)://
// or ftp(s)://, keeps a local cache keyed by content hash, and reports one
// status and one progress for the whole run.
//
// There are no threads: transfers run on libcurl's multi interface and advance
// only inside update(), which the frame loop calls once per frame.
//
// Status and progress (both 0 when the run starts):
//   - starting a scene load sets status 0 and progress 0; starting initialize
//     sets progress 0;
//   - each update, for every fetch under way: status 0 and progress = that
//     fetch's progress (0..1); finished fetches leave the list, and when the list
//     has become empty the status is 1;
//   - a failed fetch (a transfer error, or bytes that are not the bundle the
//     catalogue names) records an error text for its bundle; from then on every
//     update sets status 99 and does nothing else, for the rest of the run.
// A stalled transfer simply shows an unchanged progress.
//
// The catalogue is named "Android", under base + "Android/" (format in
// engine/net/catalogue.h). The
// bytes of a bundle are opaque here: once fetched and verified they go to the
// bundle handler, dependencies first.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/net/catalogue.h"

namespace engine {

class BundleLoader {
public:
    static constexpr int32_t kStatusLoading = 0;
    static constexpr int32_t kStatusDone = 1;
    static constexpr int32_t kStatusFailed = 99;
    // The platform folder under the base location, also the catalogue's name.
    static constexpr const char* kPlatformFolder = "Android";
    // Name of the scene object that carries the loader's per-frame step.
    static constexpr const char* kStepObjectName = "BundleLoader";

    // Receives a bundle's verified bytes (to parse it and register its scenes);
    // false with a message when the bytes hold no valid bundle.
    using BundleHandler =
        std::function<bool(const std::string& bundle, const std::string& bytes, std::string* error)>;
    // Opens a scene of the loaded bundles in place of the current one; false
    // with a message when it cannot.
    using SceneOpener = std::function<bool(const std::string& scene, std::string* error)>;
    // Told when a bundle's last reference has gone.
    using BundleUnloader = std::function<void(const std::string& bundle)>;

    // The run's loader; its cache folder is the setting "bundles.cache_dir"
    // (default "cache/bundles") until set_cache_dir changes it.
    static BundleLoader& instance();

    explicit BundleLoader(std::string cache_dir);
    ~BundleLoader();
    BundleLoader(const BundleLoader&) = delete;
    BundleLoader& operator=(const BundleLoader&) = delete;

    void set_cache_dir(std::string dir) { cache_dir_ = std::move(dir); }
    const std::string& cache_dir() const { return cache_dir_; }
    void set_bundle_handler(BundleHandler h) { on_bundle_ = std::move(h); }
    void set_scene_opener(SceneOpener o) { open_scene_ = std::move(o); }
    void set_bundle_unloader(BundleUnloader u) { on_unload_ = std::move(u); }
    // Account for an ftp:// base location, handed to libcurl as a credential.
    void set_credential(std::string user, std::string password);

    // Every location is base + "Android" + "/" + file. A base that is not
    // file://, http(s):// or ftp(s)://, or that holds a user name or password,
    // is refused (false, the base stays as it was).
    bool set_base_location(const std::string& base);
    const std::string& prefix() const { return prefix_; }

    // Fetches the catalogue unless one was loaded earlier in this run (or is
    // being fetched). Sets progress 0.
    void initialize();
    bool catalogue_loaded() const { return catalogue_loaded_; }

    // Loads `scene` from `bundle` (and the bundle's dependencies), each from
    // the cache when its cached copy matches the catalogue's hash, otherwise by
    // download into the cache; then opens the scene. Sets status 0, progress 0.
    // A load started while the catalogue is still coming waits for it.
    void load_scene(const std::string& bundle, const std::string& scene, bool additive = false);
    // The last scene load has opened its scene.
    bool scene_loaded() const { return scene_loaded_; }

    // Drops one reference of `bundle`; it is unloaded (and its dependencies
    // released) when none is left.
    void release(const std::string& bundle);
    int references(const std::string& bundle) const;

    // The error text recorded for `bundle` ("" when none).
    std::string download_error(const std::string& bundle) const;

    int32_t status() const { return status_; }
    float progress() const { return progress_; }

    // One step of the loader, once per frame: advances the transfers without
    // waiting and applies the status and progress rules above.
    void update();

    // Transfers over the network (or file://) started so far, catalogue included;
    // reads from the cache are not counted.
    int fetches_started() const { return fetches_started_; }

private:
    struct Fetch;
    struct Request {
        std::string bundle;
        std::string scene;
        bool resolved = false;  // its fetches have been started
    };

    void start_fetch(const std::string& name, const std::string& hash, bool catalogue);
    bool resolve(Request& request);
    void finish_fetch(Fetch& fetch, int curl_code, const std::string& curl_error);
    bool parse_catalogue(const std::string& bytes, std::string* error);
    void complete_requests();
    void fail(const std::string& bundle, const std::string& text);
    void closure(const std::string& bundle, std::vector<std::string>& order,
                 std::set<std::string>& seen) const;
    void acquire(const std::string& bundle);
    std::string cache_path(const std::string& hash) const;
    void store_in_cache(const std::string& hash, const std::string& bytes);

    std::string cache_dir_;
    std::string prefix_;
    std::string user_, password_;
    BundleHandler on_bundle_;
    SceneOpener open_scene_;
    BundleUnloader on_unload_;

    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Fetch>> fetches_;
    std::vector<Request> requests_;
    std::map<std::string, CatalogueEntry> catalogue_;
    bool catalogue_loaded_ = false;
    bool catalogue_fetching_ = false;
    std::map<std::string, std::string> fetched_;  // verified bytes awaiting hand-off
    std::map<std::string, int> refs_;
    std::map<std::string, std::string> errors_;
    bool failed_ = false;
    bool scene_loaded_ = false;
    int32_t status_ = 0;
    float progress_ = 0.0f;
    int fetches_started_ = 0;
};

}  // namespace engine
