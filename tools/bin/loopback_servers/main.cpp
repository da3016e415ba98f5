// Runs the loopback TR and game servers on 127.0.0.1 until killed or for a
// number of seconds, printing the bound ports and every frame, so that a run of
// the client can be made by hand against them.
// loopback_servers --help lists the options.
#include <poll.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "shell/client_settings.h"
#include "tools/loopback/loopback.h"

namespace {

// The handler does nothing but store to this flag, which is about all a signal handler may safely
// do. The loop in main reads it, and volatile makes it look again on each round.
volatile std::sig_atomic_t g_stop = 0;

void on_signal(int) { g_stop = 1; }

}  // namespace

int main(int argc, char** argv) {
    long long tr_port = 0, game_port = 0, seconds = 0, seed = 1;
    bool quiet = false;
    std::string settings_file;
    CLI::App cli("Runs the loopback TR and game servers on 127.0.0.1.", "loopback_servers");
    // The range check is what makes the later casts of both ports to uint16_t lossless.
    const auto port = CLI::Range(0, 65535);
    cli.add_option("--tr-port", tr_port, "the TR server's port (0: any free one)")->type_name("N")->check(port);
    cli.add_option("--game-port", game_port, "the game server's port (0: any free one)")->type_name("N")->check(port);
    cli.add_option("--seconds", seconds, "stop after S seconds (0: when killed)")
        ->type_name("S")
        ->check(CLI::Range(0, 86400 * 365));
    cli.add_option("--seed", seed, "seed of the game server's outcomes")
        ->type_name("N")
        ->check(CLI::Range(0LL, 1LL << 62));
    cli.add_option("--settings", settings_file, "the client's settings file (the cipher constants)")
        ->type_name("FILE");
    cli.add_flag("--quiet", quiet, "print no frames");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // exit() prints the help or the error and returns CLI11's own code. Help gives 0; the
        // various failure codes are folded into 2, which keeps them apart from the 1 used below
        // for a settings or start failure.
        const int rc = cli.exit(e);
        return rc == 0 ? 0 : 2;
    }
    // Loaded before the servers start, so a bad file ends the run with no port bound.
    if (!settings_file.empty()) {
        std::string error;
        if (!shell::load_settings_file(settings_file, &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    }

    loopback::LoopbackServers servers;
    servers.game().config().seed = uint64_t(seed);
    // The game server seeded its generator when it was constructed, so a seed written into the
    // config afterwards takes effect only through reseed().
    servers.game().reseed();
    std::string error;
    if (!servers.start(uint16_t(tr_port), uint16_t(game_port), &error)) {
        std::fprintf(stderr, "loopback_servers: %s\n", error.c_str());
        return 1;
    }
    // Asks the servers for their ports instead of echoing the options, since an option of 0 leaves
    // the choice open. The flush lets a script reading through a pipe see the ports at once.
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
    // A steady clock keeps the run's length right when the wall clock is changed.
    auto start = std::chrono::steady_clock::now();
    while (!g_stop) {
        if (seconds > 0 && std::chrono::steady_clock::now() - start >= std::chrono::seconds(seconds)) break;
        // Wait for traffic at most one frame, then step both servers.
        std::vector<pollfd> fds;
        // The list is built anew each round because the descriptors can change in step(). The
        // result of poll is not needed: after traffic, a timeout or an interrupting signal the
        // servers are stepped anyway, and the loop condition then sees a stop within about 16 ms.
        for (int fd : servers.tr().fds()) fds.push_back({fd, POLLIN, 0});
        for (int fd : servers.game().fds()) fds.push_back({fd, POLLIN, 0});
        ::poll(fds.data(), fds.size(), 16);
        servers.step();
    }
    servers.stop();
    return 0;
}
