// Runs the loopback TR and game servers on 127.0.0.1 until killed or for a
// number of seconds, printing the bound ports and every frame, so that a run of
// the client can be made by hand against them.
//
//   loopback_servers [--tr-port N] [--game-port N] [--seconds S] [--seed N]
//                    [--settings FILE] [--quiet]
#include <poll.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/settings.h"
#include "tools/loopback/loopback.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;

void on_signal(int) { g_stop = 1; }

bool parse_int(const char* text, long long lo, long long hi, long long* out) {
    char* end = nullptr;
    long long v = std::strtoll(text, &end, 10);
    if (!text[0] || *end || v < lo || v > hi) return false;
    *out = v;
    return true;
}

int usage() {
    std::fprintf(stderr,
                 "usage: loopback_servers [--tr-port N] [--game-port N] [--seconds S] [--seed N] "
                 "[--settings FILE] [--quiet]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    long long tr_port = 0, game_port = 0, seconds = 0, seed = 1;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool has_value = i + 1 < argc;
        if (a == "--quiet") {
            quiet = true;
        } else if (a == "--tr-port" && has_value) {
            if (!parse_int(argv[++i], 0, 65535, &tr_port)) return usage();
        } else if (a == "--game-port" && has_value) {
            if (!parse_int(argv[++i], 0, 65535, &game_port)) return usage();
        } else if (a == "--seconds" && has_value) {
            if (!parse_int(argv[++i], 0, 86400 * 365, &seconds)) return usage();
        } else if (a == "--seed" && has_value) {
            if (!parse_int(argv[++i], 0, (1LL << 62), &seed)) return usage();
        } else if (a == "--settings" && has_value) {
            std::string error;
            if (!engine::Settings::instance().load_file(argv[++i], &error)) {
                std::fprintf(stderr, "%s\n", error.c_str());
                return 1;
            }
        } else {
            return usage();
        }
    }

    loopback::LoopbackServers servers;
    servers.game().config().seed = uint64_t(seed);
    servers.game().reseed();
    std::string error;
    if (!servers.start(uint16_t(tr_port), uint16_t(game_port), &error)) {
        std::fprintf(stderr, "loopback_servers: %s\n", error.c_str());
        return 1;
    }
    std::printf("tr server 127.0.0.1:%u\ngame server 127.0.0.1:%u\n", servers.tr().port(), servers.game().port());
    std::fflush(stdout);
    if (!quiet) {
        auto print = [](const loopback::Server& s, const loopback::Frame& f) {
            std::printf("%s\n", loopback::Traffic::describe(s.name(), f).c_str());
            std::fflush(stdout);
        };
        servers.tr().set_observer(print);
        servers.game().set_observer(print);
    }

    std::signal(SIGINT, on_signal);
    std::signal(SIGTERM, on_signal);
    auto start = std::chrono::steady_clock::now();
    while (!g_stop) {
        if (seconds > 0 && std::chrono::steady_clock::now() - start >= std::chrono::seconds(seconds)) break;
        // Wait for traffic at most one frame, then step both servers.
        std::vector<pollfd> fds;
        for (int fd : servers.tr().fds()) fds.push_back({fd, POLLIN, 0});
        for (int fd : servers.game().fds()) fds.push_back({fd, POLLIN, 0});
        ::poll(fds.data(), fds.size(), 16);
        servers.step();
    }
    servers.stop();
    return 0;
}
