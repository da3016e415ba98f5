#pragma once
// Loopback login (TR) server: the connect answer with the two versions, the
// login (channel enter) against the shared accounts with a fresh session key,
// the server list, the account information, the forced logout, pings and
// errors. Every standard answer can be replaced per request code by the script.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/loopback/accounts.h"
#include "tools/loopback/server.h"

namespace loopback {

// One entry of the server list.
struct ServerEntry {
    uint16_t index = 0;
    bool live = true;
    std::string name = "LOOPBACK";
    std::string ip = "127.0.0.1";
    uint16_t port = 0;
    uint16_t max_users = 1000;
    uint16_t users = 10;
    uint16_t type = 1;
};

struct TrConfig {
    // The connect answer's versions (the client expects 1013 and 1007).
    int32_t server_ver = 1013;
    int32_t client_ver = 1007;
    // The login must carry this protocol version, else a version error.
    uint32_t login_version = 1013;
    // At most ten entries go on the wire.
    std::vector<ServerEntry> servers;
};

class TrServer : public Server {
public:
    explicit TrServer(Accounts& accounts);

    TrConfig& config() { return config_; }
    Accounts& accounts() { return accounts_; }
    // The account logged in on the newest link ("" when none).
    std::string logged_in_id() const;

    // Ready-made messages for scripts.
    static Action connect_answer(int32_t server_ver, int32_t client_ver);
    // `S_PT_TR_ERROR` with the two fields of the error record.
    static Action error(uint16_t code, uint16_t number);
    // A refused login: 1000 = already logged in elsewhere, others = wrong ID or password.
    static Action refuse(uint16_t error_code, int32_t user_pid = 0);
    static Action ping();
    static Action notice(uint16_t type, const std::string& text);

protected:
    void answer(Link_& l, const OpenedFrame& request) override;
    std::optional<size_t> request_size(uint32_t code) const override;
    std::map<std::string, std::string> decode(Dir dir, uint32_t code,
                                              const std::vector<uint8_t>& payload) const override;
    void link_closed(int id) override { logged_in_.erase(id); }

private:
    Accounts& accounts_;
    TrConfig config_;
    std::map<int, std::string> logged_in_;  // link id -> account ID
};

}  // namespace loopback
