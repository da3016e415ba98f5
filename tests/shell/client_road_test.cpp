// The slotclient executable, headless, from its start scene to the login's
// successful exit against the standalone loopback servers: the ID typed on the
// key pad by the input script, Enter, the TR exchange, the disconnect and the
// loader of the server selection opened. Both programs run as child processes
// with bounded run times and are ended by the test.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// A child process with its standard output on a pipe.
class Child {
public:
    explicit Child(std::vector<std::string> argv, const fs::path& out_file = {}) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            if (!out_file.empty()) {
                int fd = ::open(out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                if (fd >= 0) ::dup2(fd, STDERR_FILENO);
            }
            ::close(fds[0]);
            ::close(fds[1]);
            std::vector<char*> args;
            for (auto& a : argv) args.push_back(a.data());
            args.push_back(nullptr);
            ::execv(args[0], args.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        out_ = fds[0];
        ::fcntl(out_, F_SETFL, O_NONBLOCK);
    }
    ~Child() {
        stop();
        if (out_ >= 0) ::close(out_);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool started() const { return pid_ > 0; }
    // Reads what the child has written so far, waiting at most timeout_ms for more.
    const std::string& read(int timeout_ms) {
        pollfd p{out_, POLLIN, 0};
        if (::poll(&p, 1, timeout_ms) > 0) {
            char buf[4096];
            ssize_t n;
            while ((n = ::read(out_, buf, sizeof buf)) > 0) text_.append(buf, static_cast<size_t>(n));
        }
        return text_;
    }
    // Waits for the child's end, at most `seconds`; -1 when it had to be ended.
    int wait(int seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (pid_ > 0) {
            int status = 0;
            pid_t r = ::waitpid(pid_, &status, WNOHANG);
            if (r == pid_) {
                pid_ = -1;
                read(0);
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            if (std::chrono::steady_clock::now() > until) {
                stop();
                return -1;
            }
            read(20);
        }
        return -1;
    }
    void stop() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string text_;
};

TEST(ClientRoad, SlotclientLogsInByTheKeyPadAndOpensTheServerSelection) {
    const fs::path dir = fs::temp_directory_path() / ("slot_client_road_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string bin = SLOT_BINARY_DIR;

    Child servers({bin + "/tools/loopback_servers", "--seconds", "40"}, dir / "servers.err");
    ASSERT_TRUE(servers.started());
    int tr_port = 0;
    for (int i = 0; i < 100 && tr_port == 0; ++i) {
        const std::string& out = servers.read(50);
        auto at = out.find("tr server 127.0.0.1:");
        auto end = out.find('\n', at);
        if (at != std::string::npos && end != std::string::npos)
            tr_port = std::stoi(out.substr(at + 20, end - at - 20));
    }
    ASSERT_GT(tr_port, 0) << servers.read(0);

    {
        std::ofstream s(dir / "settings.json");
        s << nlohmann::json{{"tr_server.address", "127.0.0.1"},
                            {"tr_server.port", tr_port},
                            {"bundles.cache_dir", (dir / "cache").string()}}
                 .dump();
        // The key pad opens with Login; eight digits, then Enter.
        nlohmann::json script = nlohmann::json::array();
        script.push_back({{"frame", 200}, {"press", "Canvas/Button_login"}});
        int frame = 201;
        for (char d : std::string("24681357"))
            script.push_back({{"frame", frame++}, {"press", std::string("Canvas/LOGIN_PAD/key_") + d}});
        script.push_back({{"frame", frame}, {"press", "Canvas/LOGIN_PAD/Button_enter"}});
        std::ofstream(dir / "input.json") << script.dump();
    }

    // Paced at 60 frames a second so that the servers' answers arrive within
    // the frames the client waits for them.
    Child client({bin + "/app/slotclient", "--settings", (dir / "settings.json").string(), "--input",
                  (dir / "input.json").string(), "--trace", (dir / "run.trace").string(), "--paced", "--frames",
                  "300"},
                 dir / "client.err");
    ASSERT_TRUE(client.started());
    EXPECT_EQ(client.wait(30), 0) << client.read(0);
    servers.read(200);
    servers.stop();

    std::vector<std::pair<std::string, int64_t>> scenes;
    std::ifstream trace(dir / "run.trace");
    std::string line;
    while (std::getline(trace, line)) {
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_object() && j.value("event", "") == "scene")
            scenes.emplace_back(j.value("name", ""), j.value("frame", int64_t{-1}));
    }
    ASSERT_GE(scenes.size(), 4u) << line;
    EXPECT_EQ(scenes[0], (std::pair<std::string, int64_t>{"MainScene", 0}));
    EXPECT_EQ(scenes[1], (std::pair<std::string, int64_t>{"To_login", 180}));
    EXPECT_EQ(scenes[2].first, "login");
    EXPECT_EQ(scenes[3].first, "To_severselect");
    EXPECT_GT(scenes[3].second, 209);

    // The servers' record: connect, the login with the typed ID and no
    // password, the disconnect, all on the login's link (the server selection
    // then opens a link of its own).
    const std::string& log = servers.read(0);
    EXPECT_NE(log.find("recv seq 1 code 2 size 0"), std::string::npos) << log;
    EXPECT_NE(log.find("recv seq 2 code 5 size 316"), std::string::npos) << log;
    EXPECT_NE(log.find("wszUserID=24681357 wszUserPWD=<0 chars>"), std::string::npos) << log;
    EXPECT_NE(log.find("wszIdentifier=idf"), std::string::npos) << log;
    EXPECT_NE(log.find("recv seq 3 code 3 size 0"), std::string::npos) << log;
    const size_t second = log.find("tr#2");
    EXPECT_GT(second, log.find("tr#1 step")) << log;
    EXPECT_EQ(log.find("tr#1", second), std::string::npos) << "nothing more on the login's link";

    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
