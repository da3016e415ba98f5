#include "app/main_job.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/engine.h"
#include "engine/net/bundle_loader.h"
#include "games/common/playable_scene.h"
#include "session/enums.h"
#include "games/common/spin_record.h"
#include "session/game_catalogue.h"
#include "session/pub_static.h"
#include "shell/bundles.h"
#include "shell/load_scenes.h"
#include "shell/lobby2d.h"
#include "tools/loopback/loopback.h"
#include "tools/loopback/traffic.h"

namespace fs = std::filesystem;

namespace app {
namespace {

// The ID typed on the login key pad.
constexpr const char* kPlayerId = "20240607";
// Frames after which a road that has not ended is a failure: about two
// minutes of client time for the road (it takes a few hundred), and a bound
// per spin played in the game (a spin with a preview and an event takes
// about 1500, a free-spin feature's spins come on top).
constexpr int64_t kRoadFrames = 7200;
constexpr int64_t kFramesPerSpin = 6000;
// Frames a built game that the job cannot play runs before the job ends.
constexpr int64_t kGameFrames = 600;
// The amounts (points per bet level) the spins are asked to pay, in turn:
// every band that either series' events and free-spin awards react to (below
// 100, 100, 200, 300, 500, 600, 700, 1000, 1500, 2000 and far above), with
// spins without a win between them.
constexpr int32_t kWins[] = {0,   25,  0,    150,  210, 0,    320,  0,   550, 700, 0,    1100, 0,   1600, 2400,
                             0,   10,  5000, 45,   0,   2000, 80,   0,   300, 600, 1000, 0,    1500, 0,   3000};

// A handle to the first component of `o` that is a T.
template <class T>
engine::Ref<T> component_ref(engine::GameObject& o) {
    for (const auto& c : o.components())
        if (dynamic_cast<T*>(c.get())) return c->template ref<T>();
    return {};
}

class Road {
public:
    Road(const Options& o, loopback::LoopbackServers* servers) : o_(o), servers_(servers) {}

    // Runs the road; returns the exit code.
    int run();

private:
    void note_scene();
    void find_script();
    void drive();
    void press(int64_t frame, const std::string& path) {
        engine::InputAction a;
        a.frame = frame;
        a.kind = engine::InputAction::Kind::Press;
        a.target = path;
        engine::input().add(a);
    }
    int32_t lobby_state() const {
        lobby2d* l = script_.lobby.get();
        return l ? l->netstr().seq : -1;
    }
    void meters(const char* when) const {
        std::printf("  meters %s: credit %llu, prize %llu\n", when,
                    static_cast<unsigned long long>(pub_static::playstr.credit),
                    static_cast<unsigned long long>(pub_static::playstr.prize));
    }
    int64_t frame() const { return engine::clock().frame(); }

    const Options& o_;
    loopback::LoopbackServers* servers_;
    std::string scene_;
    // Which of the road's scenes scene_ is, worked out when it changes.
    struct At {
        bool login = false, lobby = false, to_game = false, game = false, to_login = false;
    } at_;
    // The scene's script object ("SCRIPT_") and its parts the job drives,
    // looked up when a scene opens (or the object goes), not every frame.
    struct Script {
        int opened = -1;  // the scene manager's count of scenes opened
        bool found = false;
        engine::Ref<engine::GameObject> object;
        engine::Ref<lobby2d> lobby;
        engine::Ref<games::PlayableScene> playable;
    } script_;
    bool logged_in_ = false;
    bool game_picked_ = false;
    bool left_lobby_ = false;
    int64_t game_open_at_ = -1;
    // Playing the game: spins pressed, spin records seen, the wait for a
    // pressed spin to start, the leave.
    void play();
    bool playable() const;
    int pressed_ = 0;
    int records_ = 0;
    bool awaiting_ = false;
    bool leaving_ = false;
    std::string verdict_;
    int rc_ = -1;
};

void Road::note_scene() {
    engine::Scene* s = engine::scenes().current();
    const std::string_view now = s ? std::string_view(s->name()) : std::string_view();
    if (now == scene_) return;
    scene_ = now;
    at_.login = engine::same_scene_name(scene_, "login");
    at_.lobby = engine::same_scene_name(scene_, "lobby");
    at_.to_game = engine::same_scene_name(scene_, "To_game");
    at_.game = engine::same_scene_name(scene_, session::kGames[static_cast<size_t>(o_.game)].scene);
    at_.to_login = engine::same_scene_name(scene_, "To_login");
    std::printf("frame %lld: scene %s\n", static_cast<long long>(frame()), engine::outside(now).c_str());
}

void Road::find_script() {
    const int opened = engine::scenes().opened_count();
    if (opened == script_.opened && (script_.object || !script_.found)) return;
    script_ = {};
    script_.opened = opened;
    engine::GameObject* o = engine::try_find("SCRIPT_");
    if (!o) return;
    script_.found = true;
    script_.object = o->ref();
    script_.lobby = component_ref<lobby2d>(*o);
    script_.playable = component_ref<games::PlayableScene>(*o);
}

void Road::drive() {
    const int game = o_.game;
    if (at_.login && !logged_in_) {
        logged_in_ = true;
        int64_t f = frame() + 2;
        if (o_.test_mode) {
            std::printf("  demo play (test mode, no server)\n");
            press(f, "Canvas/Button_Play");
        } else {
            std::printf("  login with ID %s on the key pad\n", kPlayerId);
            press(f++, "Canvas/Button_login");
            for (const char* d = kPlayerId; *d; ++d) press(f++, std::string("Canvas/LOGIN_PAD/key_") + *d);
            press(f, "Canvas/LOGIN_PAD/Button_enter");
        }
        return;
    }
    if (at_.lobby && !game_picked_ && lobby_state() == NETSEQ::NET_GAME_PLAY) {
        game_picked_ = true;
        meters("in the lobby");
        std::printf("  game server %s:%d, machine %d\n", engine::outside(pub_static::GameServerIP).c_str(),
                    pub_static::GameServerPort,
                    pub_static::Machine_Number);
        std::printf("  picking game %d: %s\n", game, session::kGames[static_cast<size_t>(game)].scene);
        press(frame() + 1, "GAME_SELECT/Select_View/Viewport/Content/" +
                               (game == 0 ? std::string("game_button") : "game_button_" + std::to_string(game)));
        return;
    }
    if (game_picked_ && at_.to_game) {
        left_lobby_ = true;
        const std::string bundle = shell::bundle_file(session::kGames[static_cast<size_t>(game)].bundle);
        const std::string why = shell::bundle_loader().download_error(bundle);
        if (!why.empty()) {
            verdict_ = std::string("game ") + session::kGames[static_cast<size_t>(game)].scene +
                       " is not built yet: the road ends at its loader (" + why + ")";
            rc_ = 0;
        }
        return;
    }
    if (left_lobby_ && at_.game) {
        if (game_open_at_ < 0) game_open_at_ = frame();
        if (playable()) {
            play();
            return;
        }
        if (frame() - game_open_at_ >= kGameFrames) {
            verdict_ = std::string("game ") + scene_ + " played for " + std::to_string(kGameFrames) + " frames";
            rc_ = 0;
        }
        return;
    }
    if (leaving_ && at_.lobby && lobby_state() == NETSEQ::NET_GAME_PLAY) {
        verdict_ = "played " + std::to_string(records_) + " spins of " + session::kGames[static_cast<size_t>(game)].scene +
                   " and came back to the lobby";
        rc_ = records_ >= o_.spins ? 0 : 1;
        return;
    }
    if (logged_in_ && at_.to_login) {
        verdict_ = "the road went back to the login";
        rc_ = 1;
    }
}

bool Road::playable() const { return script_.playable.get() != nullptr; }

// One step of play: when the scene is ready for a spin (outside free spins,
// after the last pressed spin has started) the next spin is asked for its
// amount and the spin button pressed; after the last spin the home button.
void Road::play() {
    games::PlayableScene* scene = script_.playable.get();
    if (awaiting_) {
        if (pub_static::playstr.reelact != GSEQ::REEL_READY) awaiting_ = false;
        return;
    }
    if (!scene->ready_for_spin() || leaving_) return;
    if (records_ >= o_.spins) {
        leaving_ = true;
        std::printf("  leaving the game after %d spins\n", records_);
        scene->press_home();
        return;
    }
    const int32_t win = kWins[size_t(pressed_) % std::size(kWins)];
    if (o_.test_mode) {
        scene->set_test_amount(win);
    } else if (servers_) {
        loopback::SpinPlan plan;
        plan.win = win;
        servers_->game().queue_spin(plan);
    }
    ++pressed_;
    awaiting_ = true;
    scene->press_spin();
}

int Road::run() {
    games::on_spin_record = [this](const nlohmann::json& r) {
        ++records_;
        std::string stops;
        for (const auto& s : r["stops"]) stops += (stops.empty() ? "" : " ") + std::to_string(s.get<int>());
        std::string features;
        if (r["event_kind"].get<int>() != 0) features += " event " + std::to_string(r["event_kind"].get<int>());
        if (r["preview"].get<int>() != 0) features += " preview " + std::to_string(r["preview"].get<int>());
        if (r["free_awarded"].get<int>() != 0) features += " free spins +" + std::to_string(r["free_awarded"].get<int>());
        if (r["spin"] == "free") features += " (" + std::to_string(r["free_left"].get<int>()) + " left)";
        std::printf("  spin %d %s: stops %s, target %d, line win %d, extra win %d%s\n", records_,
                    r["spin"].get<std::string>().c_str(), stops.c_str(), r["target"].get<int>(),
                    r["line_win"].get<int>(), r["extra_win"].get<int>(), features.c_str());
    };
    engine::Runtime& rt = engine::runtime();
    if (!rt.scenes().open_now("MainScene")) {
        std::fprintf(stderr, "slotclient: the start scene did not open\n");
        return 1;
    }
    note_scene();
    const int64_t limit = kRoadFrames + kFramesPerSpin * o_.spins;
    // --frames below the road's own limit ends the job there.
    const bool bounded = o_.frames > 0 && o_.frames < limit;
    const int64_t stop_at = bounded ? o_.frames : limit;
    while (rc_ < 0 && frame() < stop_at && !rt.app().quit_requested()) {
        if (servers_) servers_->step();
        rt.run_frame();
        note_scene();
        find_script();
        drive();
    }
    if (servers_) servers_->step();
    if (rc_ < 0) {
        if (rt.app().quit_requested()) {
            verdict_ = "the client quit in scene " + scene_;
            rc_ = 1;
        } else if (bounded) {
            verdict_ = "--frames " + std::to_string(o_.frames) + " stopped the road in scene " + engine::outside(scene_);
            rc_ = kFramesBoundExit;
        } else {
            verdict_ = "the road did not end within " + std::to_string(limit) + " frames";
            rc_ = 1;
        }
    }
    games::on_spin_record = nullptr;
    std::printf("slotclient: %s after %lld frames\n", verdict_.c_str(), static_cast<long long>(frame()));
    meters("at the end");
    if (servers_) {
        const auto& tr = servers_->tr().traffic();
        const auto& gs = servers_->game().traffic();
        std::printf("  messages: TR server %zu received, %zu sent; game server %zu received, %zu sent\n",
                    tr.received().size(), tr.sent().size(), gs.received().size(), gs.sent().size());
        if (const loopback::Account* a = servers_->accounts().find(kPlayerId))
            std::printf("  server account %s: credit %lld, won %lld\n", engine::outside(a->id).c_str(),
                        static_cast<long long>(a->credit), static_cast<long long>(a->win_cash));
    }
    return rc_;
}

}  // namespace

int run_main_job(const Options& o) {
    // One line at a time, so the report and the client's log lines on the
    // other stream keep their order.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    auto& settings = engine::Settings::instance();
    if (o.game < 0 || o.game >= session::kGameCount) {
        std::fprintf(stderr, "slotclient: --game must be a lobby row from 0 to %d\n", session::kGameCount - 1);
        return 2;
    }

    // The scene bundles come from the client's data folder, where the build
    // packs them (shell::prepare_client has made it the data folder).
    std::string err;
    const fs::path catalogue = fs::path(engine::app().data_folder()) / "AssetBundles" / "Android" / "Android";
    std::error_code ec;
    if (!fs::exists(catalogue, ec)) {
        std::fprintf(stderr, "slotclient: no scene bundles at %s (build the client first)\n",
                     engine::outside(catalogue.parent_path().string()).c_str());
        return 1;
    }

    loopback::LoopbackServers servers;
    loopback::LoopbackServers* live = nullptr;
    if (!o.test_mode) {
        if (!servers.start(0, 0, &err)) {
            std::fprintf(stderr, "slotclient: loopback servers: %s\n", engine::outside(err).c_str());
            return 1;
        }
        live = &servers;
        settings.set("tr_server.address", "127.0.0.1");
        settings.set_int("tr_server.port", servers.tr().port());
        auto print = [](const loopback::Server& s, const loopback::Frame& f) {
            std::printf("  %s\n", loopback::Traffic::describe(s.name(), f).c_str());
        };
        servers.tr().set_observer(print);
        servers.game().set_observer(print);
        std::printf("slotclient: main job: loopback TR server on 127.0.0.1:%u, game server on 127.0.0.1:%u\n",
                    servers.tr().port(), servers.game().port());
    } else {
        std::printf("slotclient: main job in test mode: no server\n");
    }

    Road road(o, live);
    const int rc = road.run();
    pub_static::NetWork.EndSocket();
    servers.stop();
    return rc;
}

}  // namespace app
