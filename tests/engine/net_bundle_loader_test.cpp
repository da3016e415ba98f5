#include "engine/net/bundle_loader.h"

#include "engine/log.h"
#include "engine/net/content_hash.h"
#include "tests/engine/net_servers.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Gives an empty string when the file cannot be opened, so a missing file shows up as a mismatch
// in the comparing test.
std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole file. The stream is a temporary, closed at the end of the statement, so the
// bytes are there for the next reader.
void write_file(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// A bundle store on disk: <root>/Android/<bundle files> and the catalogue
// <root>/Android/Android.
class Store {
public:
    explicit Store(fs::path root) : root_(std::move(root)) {
        fs::create_directories(root_ / "Android");
    }
    const fs::path& root() const { return root_; }

    // Hashes the very bytes written, so a fresh bundle agrees with its entry; to get a mismatch, a
    // test overwrites the file afterwards. The whole catalogue is rewritten on each call and is
    // therefore up to date between calls. The padding goes into each scene, which makes a bundle
    // as large as a test needs.
    std::string add(const std::string& name, std::vector<std::string> scenes,
                    std::vector<std::string> deps = {}, size_t padding = 0) {
        nlohmann::json j;
        j["bundle"] = name;
        j["scenes"] = nlohmann::json::array();
        for (const auto& s : scenes) {
            j["scenes"].push_back({{"name", s}, {"objects", std::string(padding, 'x')}});
        }
        std::string bytes = j.dump();
        write_file(root_ / "Android" / name, bytes);
        catalogue_["bundles"][name] = {
            {"hash", engine::content_hash_hex(bytes)}, {"deps", deps}, {"scenes", scenes}};
        write_file(root_ / "Android" / "Android", catalogue_.dump());
        return bytes;
    }
    fs::path file(const std::string& name) const { return root_ / "Android" / name; }
    // Only for names already given to add(): reading an absent key of a const JSON object is
    // undefined.
    std::string hash(const std::string& name) const {
        return catalogue_["bundles"][name]["hash"].get<std::string>();
    }

private:
    fs::path root_;
    nlohmann::json catalogue_ = {{"bundles", nlohmann::json::object()}};
};

// A loader wired to record what it hands over, stepped like the frame loop.
struct Harness {
    // The handlers capture this, so a Harness must stay where it was built and not be copied or
    // moved.
    explicit Harness(const fs::path& cache) : loader(cache.string()) {
        loader.set_bundle_handler([this](const std::string& name, const std::string& bytes,
                                         std::string* error) {
            handed.push_back(name);
            bytes_of[name] = bytes;
            // Plays a receiver that refuses the bundle. Its bytes match the catalogue, so the
            // failure comes from the handler's false and its error text, not from the hash check.
            if (name == reject) {
                *error = "no valid bundle in it";
                return false;
            }
            return true;
        });
        loader.set_scene_opener([this](const std::string& scene, std::string*) {
            opened.push_back(scene);
            return true;
        });
        loader.set_bundle_unloader([this](const std::string& name) { unloaded.push_back(name); });
    }

    // Steps until `done` holds or the status is 99 (at most 10 s); keeps each
    // step's status and progress.
    void run(const std::function<bool()>& done) {
        // Calls update() at least once before asking done(). It also returns on status 99, so a
        // return does not mean success and callers check the status themselves. Running out of
        // time only records a failure; the test goes on.
        auto end = Clock::now() + std::chrono::seconds(10);
        while (Clock::now() < end) {
            loader.update();
            trace.emplace_back(loader.status(), loader.progress());
            if (loader.status() == engine::BundleLoader::kStatusFailed || done()) return;
            ::usleep(500);
        }
        ADD_FAILURE() << "the loader did not finish in time";
    }
    void initialize() {
        loader.initialize();
        // Waits for both: the catalogue has arrived and the loader is idle again, so the load that
        // follows starts from status 1.
        run([this] { return loader.catalogue_loaded() && loader.status() == 1; });
    }
    void load(const std::string& bundle, const std::string& scene) {
        loader.load_scene(bundle, scene);
        // Checked before any update(): a load begins at 0 and 0.0 even for a bundle that is
        // unknown or already loaded, and the outcome shows only in later steps. This would not
        // hold on a loader that has already failed.
        EXPECT_EQ(loader.status(), 0);
        EXPECT_EQ(loader.progress(), 0.0f);
        run([this] { return loader.scene_loaded(); });
    }

    engine::BundleLoader loader;
    std::vector<std::string> handed, opened, unloaded;
    std::map<std::string, std::string> bytes_of;
    std::string reject;
    // One pair of status and progress for each update(). It keeps growing over several runs, so a
    // test clears it to look at one phase alone.
    std::vector<std::pair<int32_t, float>> trace;
};

class BundleLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        store_.add("common.bundle", {}, {}, 1000);
        // 4 << 20 is 4 MiB of padding, large enough for the download to spread over several
        // updates and show progress between 0 and 1. The dependency on common.bundle lets the
        // tests check load order and reference counts.
        lobby_bytes_ = store_.add("lobby.bundle", {"lobby"}, {"common.bundle"}, 4 << 20);
    }
    // Must come before http_base(), which reads the port of the running server. A failed ASSERT
    // here returns only from this helper.
    void start_http() {
        ASSERT_TRUE(http_.start({nettest::system_python(), "-m", "http.server", "--bind",
                                 "127.0.0.1", "{port}", "--directory", store_.root().string()}))
            << "the HTTP server did not start";
    }
    std::string http_base() const {
        return "http://127.0.0.1:" + std::to_string(http_.port()) + "/";
    }
    std::string file_base() const { return "file://" + store_.root().string() + "/"; }

    // Order matters: store_ and cache_ are built from the path of tmp_, and members are destroyed
    // in reverse, so the folder outlives those that use it.
    nettest::TempDir tmp_;
    Store store_{tmp_.path() / "store"};
    fs::path cache_ = tmp_.path() / "cache";
    std::string lobby_bytes_;
    nettest::ChildServer http_;
    engine::LogCapture log_;
};

TEST_F(BundleLoaderTest, FirstRunDownloadsWithProgressAndTheNextRunReadsTheCache) {
    start_http();
    {
        Harness h(cache_);
        ASSERT_TRUE(h.loader.set_base_location(http_base()));
        h.initialize();
        ASSERT_TRUE(h.loader.catalogue_loaded());
        EXPECT_EQ(h.trace.front().first, 0);  // loading while the catalogue comes

        // Drops the steps of the catalogue phase, so the checks on progress see the scene load
        // alone.
        h.trace.clear();
        h.load("lobby.bundle", "lobby");
        ASSERT_EQ(h.loader.status(), 1) << h.loader.download_error("lobby.bundle");
        // The dependency is handed over before the bundle that needs it.
        EXPECT_EQ(h.handed, (std::vector<std::string>{"common.bundle", "lobby.bundle"}));
        EXPECT_TRUE(h.bytes_of["lobby.bundle"] == lobby_bytes_);
        EXPECT_EQ(h.opened, std::vector<std::string>{"lobby"});
        // The catalogue and two bundles make three.
        EXPECT_EQ(h.loader.fetches_started(), 3);
        EXPECT_EQ(h.loader.progress(), 1.0f);
        // Status 0 with a rising progress while downloading, then 1.
        ASSERT_GE(h.trace.size(), 2u);
        EXPECT_EQ(h.trace.back().first, 1);
        bool partial = false;
        // Leaves out the last entry, which must be 1; each step before it must still be 0.
        for (size_t i = 0; i + 1 < h.trace.size(); ++i) {
            EXPECT_EQ(h.trace[i].first, 0);
            if (h.trace[i].second > 0.0f && h.trace[i].second < 1.0f) partial = true;
        }
        EXPECT_TRUE(partial) << "no progress between 0 and 1 was seen";
        EXPECT_TRUE(read_file(cache_ / (store_.hash("lobby.bundle") + ".bundle")) == lobby_bytes_);
    }
    {
        // A new run: the catalogue comes again, the bundles come from the cache.
        Harness h(cache_);
        ASSERT_TRUE(h.loader.set_base_location(http_base()));
        h.initialize();
        // The scene is found in spite of the different case, and the opener receives the name as
        // it was asked for.
        h.load("lobby.bundle", "LOBBY");
        ASSERT_EQ(h.loader.status(), 1) << h.loader.download_error("lobby.bundle");
        // Just the catalogue; both bundles were found in the cache by their hash.
        EXPECT_EQ(h.loader.fetches_started(), 1);
        EXPECT_TRUE(h.bytes_of["lobby.bundle"] == lobby_bytes_);
        EXPECT_EQ(h.opened, std::vector<std::string>{"LOBBY"});
    }
    {
        // A damaged cached copy is fetched again and the cache mended.
        fs::path cached = cache_ / (store_.hash("lobby.bundle") + ".bundle");
        write_file(cached, "damaged");
        Harness h(cache_);
        ASSERT_TRUE(h.loader.set_base_location(http_base()));
        h.initialize();
        h.load("lobby.bundle", "lobby");
        ASSERT_EQ(h.loader.status(), 1) << h.loader.download_error("lobby.bundle");
        // The catalogue and the damaged bundle; common.bundle still comes from the cache.
        EXPECT_EQ(h.loader.fetches_started(), 2);
        EXPECT_TRUE(h.bytes_of["lobby.bundle"] == lobby_bytes_);
        EXPECT_TRUE(read_file(cached) == lobby_bytes_);
    }
}

TEST_F(BundleLoaderTest, AFailedLoadGives99WithTheBundlesErrorForTheRestOfTheRun) {
    // Four ways for a listed bundle to go wrong: its file is gone, its bytes differ from the hash,
    // its receiver refuses it, or it lacks the scene asked for. Names absent from the catalogue,
    // one of them shaped like a path, fail without being looked up.
    store_.add("ghost.bundle", {"ghost"});
    fs::remove(store_.file("ghost.bundle"));
    store_.add("bad.bundle", {"bad"});
    write_file(store_.file("bad.bundle"), "not what the catalogue says");
    store_.add("rejected.bundle", {"rejected"});
    start_http();

    struct Case {
        std::string bundle, scene, error_of, expect;
    };
    const Case cases[] = {
        {"ghost.bundle", "ghost", "ghost.bundle", "404"},
        {"bad.bundle", "bad", "bad.bundle", "does not match its hash"},
        {"lobby.bundle", "login", "lobby.bundle", "no scene 'login'"},
        {"unknown.bundle", "x", "unknown.bundle", "not in the catalogue"},
        {"../secret", "x", "../secret", "not in the catalogue"},
        {"rejected.bundle", "rejected", "rejected.bundle", "no valid bundle in it"},
    };
    for (const Case& c : cases) {
        // A new loader for each case, because status 99 would carry over into the next one.
        Harness h(cache_);
        h.reject = "rejected.bundle";
        ASSERT_TRUE(h.loader.set_base_location(http_base()));
        h.initialize();
        h.load(c.bundle, c.scene);
        EXPECT_EQ(h.loader.status(), 99) << c.bundle;
        EXPECT_NE(h.loader.download_error(c.error_of).find(c.expect), std::string::npos)
            << c.bundle << ": " << h.loader.download_error(c.error_of);
        EXPECT_TRUE(h.opened.empty()) << c.bundle;
        // Sticky: a later load of a good bundle stays failed.
        h.loader.load_scene("lobby.bundle", "lobby");
        h.loader.update();
        EXPECT_EQ(h.loader.status(), 99) << c.bundle;
        EXPECT_TRUE(h.opened.empty()) << c.bundle;
    }
    // Bytes that fail the hash check must not reach the cache, where a later run would find them
    // under the expected name.
    EXPECT_FALSE(fs::exists(cache_ / (store_.hash("bad.bundle") + ".bundle")));

    // Catalogue failures belong to "Android": none under the base, a bad
    // entry, or nesting deep enough to exhaust a recursive reader's stack.
    Store broken(tmp_.path() / "broken");
    const struct {
        std::string base, catalogue, expect;
    } catalogue_cases[] = {
        {http_base() + "nowhere/", "", "404"},
        {"file://" + broken.root().string() + "/", R"({"bundles": {"a": {"hash": "xyz"}}})", "/bundles/a/hash"},
        {"file://" + broken.root().string() + "/", std::string(100000, '[') + std::string(100000, ']'),
         "nesting deeper than"},
    };
    for (const auto& c : catalogue_cases) {
        // The first case has no catalogue to write, as its base points at a folder the server does
        // not have. The other two replace the same file in turn.
        if (!c.catalogue.empty()) write_file(broken.file("Android"), c.catalogue);
        Harness h(cache_);
        ASSERT_TRUE(h.loader.set_base_location(c.base));
        h.loader.initialize();
        // done never holds, so the run ends early only through status 99; a loader that accepted
        // the catalogue would run into the time limit.
        h.run([] { return false; });
        EXPECT_EQ(h.loader.status(), 99) << c.expect;
        EXPECT_NE(h.loader.download_error("Android").find(c.expect), std::string::npos)
            << h.loader.download_error("Android");
    }
}

TEST_F(BundleLoaderTest, LoadsFromALocalFolderAndCountsReferences) {
    Harness h(cache_);
    EXPECT_FALSE(h.loader.set_base_location("gopher://127.0.0.1/"));
    EXPECT_FALSE(h.loader.set_base_location("ftp://user:pw@127.0.0.1/"));
    EXPECT_FALSE(h.loader.set_base_location("sftp://user:pw@127.0.0.1/"));  // refused unechoed
    // log_ belongs to the fixture and was capturing before these calls, so it would show a refused
    // address that had been logged with its password.
    EXPECT_FALSE(log_.contains("pw@"));
    ASSERT_TRUE(h.loader.set_base_location(file_base()));
    EXPECT_EQ(h.loader.prefix(), file_base() + "Android/");
    h.initialize();
    h.load("lobby.bundle", "lobby");
    ASSERT_EQ(h.loader.status(), 1) << h.loader.download_error("lobby.bundle");
    EXPECT_TRUE(h.bytes_of["lobby.bundle"] == lobby_bytes_);

    // A second initialize reuses the catalogue; a loaded bundle is not fetched again.
    int fetches = h.loader.fetches_started();
    h.loader.initialize();
    h.load("lobby.bundle", "lobby");
    EXPECT_EQ(h.loader.status(), 1);
    EXPECT_EQ(h.loader.fetches_started(), fetches);
    EXPECT_EQ(h.opened.size(), 2u);
    EXPECT_EQ(h.handed.size(), 2u);
    // Each load of the scene adds a reference to its own bundle, but lobby.bundle holds just one
    // on common.bundle, however often it is loaded.
    EXPECT_EQ(h.loader.references("lobby.bundle"), 2);
    EXPECT_EQ(h.loader.references("common.bundle"), 1);

    h.loader.release("lobby.bundle");
    EXPECT_TRUE(h.unloaded.empty());
    // The first release went from 2 to 1 and unloaded nothing. This one reaches 0, so lobby.bundle
    // goes and then gives up its reference on common.bundle, which goes after it: users before
    // what they use.
    h.loader.release("lobby.bundle");
    EXPECT_EQ(h.unloaded, (std::vector<std::string>{"lobby.bundle", "common.bundle"}));
    h.loader.release("lobby.bundle");  // nothing left to drop
    EXPECT_EQ(h.unloaded.size(), 2u);
}

TEST_F(BundleLoaderTest, AStalledTransferShowsUnchangedProgressWithoutBlocking) {
    // A listener that never answers: the request goes out and nothing comes back.
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)), 0);
    // The address was bound with port 0, which lets the system choose a free one; getsockname()
    // writes the chosen port back for the base location.
    socklen_t len = sizeof(a);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    // Listening is enough: the system completes connections from its queue without accept(), so
    // the client connects and then waits for an answer.
    ASSERT_EQ(::listen(fd, 4), 0);

    Harness h(cache_);
    ASSERT_TRUE(h.loader.set_base_location("http://127.0.0.1:" +
                                           std::to_string(ntohs(a.sin_port)) + "/"));
    h.loader.initialize();
    auto t0 = Clock::now();
    for (int i = 0; i < 100; ++i) {
        h.loader.update();
        EXPECT_EQ(h.loader.status(), 0);
        EXPECT_EQ(h.loader.progress(), 0.0f);
        ::usleep(1000);
    }
    // The sleeps alone take about 0.1 s. The limit of 2 s leaves room for a slow machine and still
    // catches an update() that waits on the transfer.
    EXPECT_LT(Clock::now() - t0, std::chrono::seconds(2));
    EXPECT_FALSE(h.loader.catalogue_loaded());
    ::close(fd);
}

}  // namespace

namespace {

// Catalogue entries and cache file names both carry this hash, so a change of its value or its
// form would make existing bundles mismatch and cached copies go unfound.
TEST(ContentHash, IsFnv1a64InSixteenLowerCaseHexDigits) {
    EXPECT_EQ(engine::content_hash_hex(""), "cbf29ce484222325");
    EXPECT_EQ(engine::content_hash_hex("a"), "af63dc4c8601ec8c");
    EXPECT_EQ(engine::content_hash_hex("foobar"), "85944171f73967e8");
    EXPECT_TRUE(engine::is_content_hash("0123456789abcdef"));
    // In turn: upper case, 15 digits, 17 digits, and a letter that is not a hex digit.
    for (const char* bad : {"0123456789ABCDEF", "0123456789abcde", "0123456789abcdefa", "g123456789abcdef"}) {
        EXPECT_FALSE(engine::is_content_hash(bad)) << bad;
    }
}

}  // namespace
