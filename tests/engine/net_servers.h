#pragma once
// Real servers for the network tests: a child process on a free loopback port,
// started by the test, waited on until it accepts there itself, and killed
// when the object goes (the child is also killed should the test process die
// first).
#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <set>
#include <sstream>
#include <string>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace nettest {

// A loopback port that was free a moment ago.
inline int free_loopback_port() {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0) {
        socklen_t len = sizeof(a);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
    }
    ::close(fd);
    return port;
}

// Whether process `pid` holds a socket listening on the loopback port. (A
// port freed for a child can be taken before the child binds it, by
// another test's server or the passive data port of an FTP server, and a
// connection would then be accepted by that one.)
inline bool listens_on(pid_t pid, int port) {
    char loopback[32], any[32];
    std::snprintf(loopback, sizeof loopback, "0100007F:%04X", port);
    std::snprintf(any, sizeof any, "00000000:%04X", port);
    std::set<std::string> sockets;
    std::ifstream tcp("/proc/net/tcp");
    std::string line;
    std::getline(tcp, line);  // the header
    while (std::getline(tcp, line)) {
        // sl local remote st tx:rx tr:when retrnsmt uid timeout inode
        std::istringstream in(line);
        std::string sl, local, remote, st, queues, timer, retr, uid, timeout, inode;
        in >> sl >> local >> remote >> st >> queues >> timer >> retr >> uid >> timeout >> inode;
        if (st == "0A" && (local == loopback || local == any)) sockets.insert("socket:[" + inode + "]");
    }
    if (sockets.empty()) return false;
    std::error_code ec;
    for (const auto& fd : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec)) {
        std::error_code link_ec;
        const auto target = std::filesystem::read_symlink(fd.path(), link_ec);
        if (!link_ec && sockets.count(target.string())) return true;
    }
    return false;
}

// True once something accepts on 127.0.0.1:port.
inline bool port_accepts(int port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0;
    ::close(fd);
    return ok;
}

class ChildServer {
public:
    ChildServer() = default;
    ChildServer(const ChildServer&) = delete;
    ChildServer& operator=(const ChildServer&) = delete;
    ~ChildServer() { stop(); }

    // Runs argv (argv[0] is the program's path; "{port}" in any argument is
    // replaced by the port chosen) and waits, at most five seconds, until the
    // port accepts. Tries a few ports in case one is taken in between.
    bool start(const std::vector<std::string>& args) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            port_ = free_loopback_port();
            std::vector<std::string> argv;
            for (std::string a : args) {
                auto at = a.find("{port}");
                if (at != std::string::npos) a.replace(at, 6, std::to_string(port_));
                argv.push_back(a);
            }
            std::vector<char*> raw;
            for (auto& a : argv) raw.push_back(a.data());
            raw.push_back(nullptr);
            pid_t parent = ::getpid();
            pid_ = ::fork();
            if (pid_ == 0) {
                ::prctl(PR_SET_PDEATHSIG, SIGKILL);
                if (::getppid() != parent) ::_exit(127);
                int devnull = ::open("/dev/null", O_RDWR);
                ::dup2(devnull, 0);
                ::dup2(devnull, 1);
                ::dup2(devnull, 2);
                ::execv(raw[0], raw.data());
                ::_exit(127);
            }
            if (pid_ < 0) return false;
            auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (std::chrono::steady_clock::now() < end) {
                if (port_accepts(port_) && listens_on(pid_, port_)) return true;
                int status = 0;
                if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                    pid_ = -1;
                    break;  // it died (port taken?): try another port
                }
                ::usleep(20000);
            }
            stop();
        }
        return false;
    }

    int port() const { return port_; }

    void stop() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            int status = 0;
            ::waitpid(pid_, &status, 0);
            pid_ = -1;
        }
    }

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

// A fresh empty folder under the system's temporary folder, removed at the end.
class TempDir {
public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "slotnet-XXXXXX").string();
        if (::mkdtemp(tmpl.data()) != nullptr) path_ = tmpl;
    }
    ~TempDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Debian's own Python, which carries the FTP server module.
inline const char* system_python() {
    return "/usr/bin/python3";
}

}  // namespace nettest
