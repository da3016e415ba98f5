#include "engine/net/bundle_loader.h"

#include "engine/content.h"
#include "engine/log.h"
#include "engine/net/content_hash.h"
#include "engine/net/curl_support.h"
#include "engine/settings.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <curl/curl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

struct BundleLoader::Fetch {
    std::string name;
    std::string hash;       // expected content hash; empty for the catalogue
    bool catalogue = false;
    bool from_cache = false;
    CURL* easy = nullptr;   // null when the bytes came from the cache
    std::string bytes;
    char error_buffer[CURL_ERROR_SIZE] = {};
    bool done = false;
    int code = 0;           // the transfer's CURLcode once done

    // A transfer that grows past its bound is ended (a short count makes
    // the transfer fail) instead of filling memory.
    size_t limit() const { return catalogue ? kMaxTextFileBytes : kMaxBundleBytes; }
    static size_t write(char* data, size_t size, size_t count, void* user) {
        auto* f = static_cast<Fetch*>(user);
        if (f->bytes.size() + size * count > f->limit()) {
            f->too_large = true;
            return 0;
        }
        f->bytes.append(data, size * count);
        return size * count;
    }
    bool too_large = false;

    float progress() const {
        if (done || easy == nullptr) return done ? 1.0f : 0.0f;
        curl_off_t now = 0;
        curl_off_t total = -1;
        curl_easy_getinfo(easy, CURLINFO_SIZE_DOWNLOAD_T, &now);
        curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        if (total <= 0) return 0.0f;
        float p = static_cast<float>(static_cast<double>(now) / static_cast<double>(total));
        return std::clamp(p, 0.0f, 1.0f);
    }
};

namespace {

// Bundle names become part of a location: plain file names only.
bool valid_bundle_name(const std::string& name) {
    if (name.empty() || name.size() > 200 || name[0] == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
    });
}

}  // namespace

BundleLoader& BundleLoader::instance() {
    static BundleLoader loader(Settings::instance().text(setting::bundles_cache_dir));
    return loader;
}

BundleLoader::BundleLoader(std::string cache_dir) : cache_dir_(std::move(cache_dir)) {}

BundleLoader::~BundleLoader() {
    for (auto& f : fetches_) {
        if (f->easy != nullptr) {
            curl_multi_remove_handle(static_cast<CURLM*>(multi_), f->easy);
            curl_easy_cleanup(f->easy);
        }
    }
    if (multi_ != nullptr) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void BundleLoader::set_credential(std::string user, std::string password) {
    user_ = std::move(user);
    password_ = std::move(password);
}

bool BundleLoader::set_base_location(const std::string& base) {
    // The credential test comes first: a refused base is echoed in the log.
    if (net_detail::url_has_credential(base)) {
        log_debug("bundle loader: a base location must not hold a user name or password");
        return false;
    }
    std::string scheme = net_detail::url_scheme(base);
    if (scheme != "file" && scheme != "http" && scheme != "https" && scheme != "ftp" &&
        scheme != "ftps") {
        log_debug("bundle loader: unsupported base location '" + outside(base) + "'");
        return false;
    }
    prefix_ = base + kPlatformFolder + "/";
    return true;
}

void BundleLoader::initialize() {
    progress_ = 0.0f;
    if (catalogue_loaded_ || catalogue_fetching_) return;
    catalogue_fetching_ = true;
    start_fetch(kPlatformFolder, "", true);
}

void BundleLoader::load_scene(const std::string& bundle, const std::string& scene, bool additive) {
    (void)additive;  // scenes always open in place of the current one
    status_ = kStatusLoading;
    progress_ = 0.0f;
    scene_loaded_ = false;
    requests_.push_back(Request{bundle, scene, false});
}

int BundleLoader::references(const std::string& bundle) const {
    auto it = refs_.find(bundle);
    return it == refs_.end() ? 0 : it->second;
}

void BundleLoader::release(const std::string& bundle) {
    auto it = refs_.find(bundle);
    if (it == refs_.end() || it->second == 0) return;
    if (--it->second > 0) return;
    if (on_unload_) on_unload_(bundle);
    auto entry = catalogue_.find(bundle);
    if (entry == catalogue_.end()) return;
    for (const auto& dep : entry->second.deps) release(dep);
}

std::string BundleLoader::download_error(const std::string& bundle) const {
    auto it = errors_.find(bundle);
    return it == errors_.end() ? std::string() : it->second;
}

void BundleLoader::fail(const std::string& bundle, const std::string& text) {
    if (!errors_.count(bundle)) errors_[bundle] = text;
    log_debug("bundle '" + outside(bundle) + "': " + outside(text));
    failed_ = true;
    status_ = kStatusFailed;
}

std::string BundleLoader::cache_path(const std::string& hash) const {
    return (fs::path(cache_dir_) / (hash + ".bundle")).string();
}

void BundleLoader::store_in_cache(const std::string& hash, const std::string& bytes) {
    std::error_code ec;
    fs::create_directories(cache_dir_, ec);
    std::string path = cache_path(hash);
    std::string temp = path + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            log_debug("bundle cache: cannot write '" + outside(temp) + "'");
            fs::remove(temp, ec);
            return;
        }
    }
    fs::rename(temp, path, ec);
    if (ec) {
        log_debug("bundle cache: cannot store '" + outside(path) + "': " + outside(ec.message()));
        fs::remove(temp, ec);
    }
}

void BundleLoader::start_fetch(const std::string& name, const std::string& hash, bool catalogue) {
    auto f = std::make_unique<Fetch>();
    f->name = name;
    f->hash = hash;
    f->catalogue = catalogue;

    if (!catalogue) {
        if (std::optional<std::string> copy = read_whole_file(cache_path(hash), kMaxBundleBytes)) {
            std::string cached = std::move(*copy);
            if (content_hash_hex(cached) == hash) {
                f->bytes = std::move(cached);
                f->from_cache = true;
                f->done = true;
                fetches_.push_back(std::move(f));
                return;
            }
            log_debug("bundle cache: damaged copy of '" + outside(name) + "', fetching it again");
        }
    }

    net_detail::ensure_curl_global();
    if (multi_ == nullptr) multi_ = curl_multi_init();
    CURL* e = curl_easy_init();
    if (multi_ == nullptr || e == nullptr) {
        if (e != nullptr) curl_easy_cleanup(e);
        fail(name, "the transfer library could not start");
        return;
    }
    f->easy = e;
    std::string url = prefix_ + name;
    if (net_detail::url_scheme(url) == "file") {
        // A local file is fetched only when it is a regular file: a pipe or a
        // device would hold the transfer (and the frame) or never end.
        std::error_code ec;
        const fs::path local(url.substr(std::string("file://").size()));
        if (!fs::is_regular_file(local, ec)) {
            curl_easy_cleanup(e);
            fail(name, "not a regular file");
            return;
        }
    }
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "file,http,https,ftp,ftps");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Fetch::write);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, f.get());
    net_detail::configure_transfer(e, f->error_buffer, user_, password_);
    CURLMcode mc = curl_multi_add_handle(static_cast<CURLM*>(multi_), e);
    if (mc != CURLM_OK) {
        curl_easy_cleanup(e);
        fail(name, std::string("the transfer could not start: ") + curl_multi_strerror(mc));
        return;
    }
    ++fetches_started_;
    fetches_.push_back(std::move(f));
}

bool BundleLoader::parse_catalogue(const std::string& bytes, std::string* error) {
    auto cat = engine::parse_catalogue(bytes, kPlatformFolder, error);
    if (!cat) return false;
    catalogue_ = std::move(cat->bundles);
    return true;
}

void BundleLoader::closure(const std::string& bundle, std::vector<std::string>& order,
                           std::set<std::string>& seen) const {
    if (!seen.insert(bundle).second) return;
    auto it = catalogue_.find(bundle);
    if (it != catalogue_.end()) {
        for (const auto& dep : it->second.deps) closure(dep, order, seen);
    }
    order.push_back(bundle);  // dependencies first
}

bool BundleLoader::resolve(Request& request) {
    request.resolved = true;
    if (!catalogue_loaded_) {
        fail(request.bundle, "the bundle catalogue is not loaded");
        return false;
    }
    std::vector<std::string> order;
    std::set<std::string> seen;
    closure(request.bundle, order, seen);
    for (const auto& name : order) {
        auto it = catalogue_.find(name);
        if (!valid_bundle_name(name) || it == catalogue_.end()) {
            fail(name, "the bundle is not in the catalogue");
            return false;
        }
        if (references(name) > 0 || fetched_.count(name)) continue;
        bool under_way = std::any_of(fetches_.begin(), fetches_.end(),
                                     [&](const auto& f) { return f->name == name; });
        if (!under_way) start_fetch(name, it->second.hash, false);
        if (failed_) return false;
    }
    const auto& scenes = catalogue_.at(request.bundle).scenes;
    if (std::none_of(scenes.begin(), scenes.end(),
                     [&](const std::string& s) { return same_scene_name(s, request.scene); })) {
        fail(request.bundle, "the bundle holds no scene '" + request.scene + "'");
        return false;
    }
    return true;
}

void BundleLoader::finish_fetch(Fetch& f, int curl_code, const std::string& curl_error) {
    if (f.too_large) {
        fail(f.name, "larger than " + std::to_string(f.limit()) + " bytes");
        return;
    }
    if (curl_code != CURLE_OK) {
        fail(f.name, curl_error);
        return;
    }
    if (f.catalogue) {
        catalogue_fetching_ = false;
        std::string error;
        if (!parse_catalogue(f.bytes, &error)) {
            fail(f.name, error);
            return;
        }
        catalogue_loaded_ = true;
        return;
    }
    std::string got = content_hash_hex(f.bytes);
    if (got != f.hash) {
        fail(f.name, "the bundle's content does not match its hash (expected " + f.hash +
                         ", received " + got + ")");
        return;
    }
    if (!f.from_cache) store_in_cache(f.hash, f.bytes);
    fetched_[f.name] = std::move(f.bytes);
}

void BundleLoader::acquire(const std::string& bundle) {
    if (refs_[bundle]++ > 0) return;
    auto it = catalogue_.find(bundle);
    if (it == catalogue_.end()) return;
    for (const auto& dep : it->second.deps) acquire(dep);
}

void BundleLoader::complete_requests() {
    std::vector<Request> requests = std::move(requests_);
    requests_.clear();
    for (const Request& r : requests) {
        std::vector<std::string> order;
        std::set<std::string> seen;
        closure(r.bundle, order, seen);
        for (const auto& name : order) {
            if (references(name) > 0) continue;
            auto it = fetched_.find(name);
            if (it == fetched_.end()) {
                fail(name, "the bundle was not fetched");
                return;
            }
            std::string error;
            if (on_bundle_ && !on_bundle_(name, it->second, &error)) {
                fail(name, error.empty() ? "the bundle is not valid" : error);
                return;
            }
            fetched_.erase(it);
        }
        acquire(r.bundle);
        std::string error;
        if (open_scene_ && !open_scene_(r.scene, &error)) {
            fail(r.bundle, error.empty() ? "the scene '" + r.scene + "' could not open" : error);
            return;
        }
        scene_loaded_ = true;
    }
}

void BundleLoader::update() {
    if (failed_) {
        status_ = kStatusFailed;
        return;
    }
    auto* multi = static_cast<CURLM*>(multi_);
    bool transfers = std::any_of(fetches_.begin(), fetches_.end(),
                                 [](const auto& f) { return f->easy != nullptr; });
    if (transfers) {
        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            for (auto& f : fetches_) {
                if (f->easy == msg->easy_handle) {
                    f->done = true;
                    f->code = msg->data.result;
                }
            }
        }
    }

    bool had_fetches = !fetches_.empty();
    for (auto it = fetches_.begin(); it != fetches_.end();) {
        Fetch& f = **it;
        status_ = kStatusLoading;
        progress_ = f.progress();
        if (!f.done) {
            ++it;
            continue;
        }
        std::string error;
        if (f.code != CURLE_OK) error = net_detail::curl_error_text(static_cast<CURLcode>(f.code),
                                                                   f.error_buffer);
        if (f.easy != nullptr) {
            curl_multi_remove_handle(multi, f.easy);
            curl_easy_cleanup(f.easy);
            f.easy = nullptr;
        }
        finish_fetch(f, f.code, error);
        it = fetches_.erase(it);
        if (failed_) return;
    }

    if (catalogue_loaded_ || !catalogue_fetching_) {
        for (auto& r : requests_) {
            if (!r.resolved && !resolve(r)) return;
        }
    }
    bool waiting = std::any_of(requests_.begin(), requests_.end(),
                               [](const Request& r) { return !r.resolved; });
    if (fetches_.empty() && !waiting && (had_fetches || !requests_.empty())) {
        status_ = kStatusDone;
        complete_requests();
    }
}

}  // namespace engine
