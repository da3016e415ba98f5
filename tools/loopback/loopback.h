#pragma once
// Both loopback servers with their shared accounts, started on free ports of
// 127.0.0.1 and stepped together once per frame.
//
//   loopback::LoopbackServers servers;
//   servers.start();                        // TR and game server on free ports
//   pub_static::TrServerIP = "127.0.0.1";
//   pub_static::TrServerPort = servers.tr().port();
//   ... each frame: servers.step(); then the client's step ...
//
// Scripting (per request code; see script.h):
//   servers.tr().script().once(C_PT_TR_CHANNEL_ENTER, TrServer::refuse(1000, 77));
//   servers.tr().script().on(C_PT_TR_CONNECT, Action::stall());          // never answer
//   servers.tr().script().once(C_PT_TR_SERVER_LIST, TrServer::error(1, 5));
//   servers.game().script().once(C_PT_SERVICE_ENTER, GameServer::error(1, 12));
//   servers.game().script().once(C_PT_GAME_START,
//       Action::wait(30).then(Action::standard()).then(Action::close()));
//   servers.game().push_in(60, GameServer::notice(0, "text"));          // at a moment
//   servers.game().queue_spin({.win = 100});                            // next spin's win
// Configuration: servers.tr().config() (versions, server list),
// servers.game().config() (key check, machine number, wins and seed),
// servers.accounts() (IDs, passwords, credit, "logged in elsewhere").
//
// Recorded traffic (see traffic.h), byte for byte:
//   const auto& t = servers.tr().traffic();
//   t.received_codes();                               // {2, 5, 3}
//   auto login = t.received(C_PT_TR_CHANNEL_ENTER)[0];
//   login.payload.size(); login.raw; login.seq; login.field("wszUserID");
#include <cstdint>
#include <string>

#include "tools/loopback/accounts.h"
#include "tools/loopback/game_server.h"
#include "tools/loopback/tr_server.h"

namespace loopback {

class LoopbackServers {
public:
    LoopbackServers() : tr_(accounts_), game_(accounts_) {}

    // Starts both servers (0: a free port each). When the TR server has no
    // server list configured, it gets one live entry: the game server.
    bool start(uint16_t tr_port = 0, uint16_t game_port = 0, std::string* error = nullptr);
    void stop();
    // One frame of both servers, on one poll over all their sockets.
    void step();

    TrServer& tr() { return tr_; }
    GameServer& game() { return game_; }
    Accounts& accounts() { return accounts_; }

private:
    Accounts accounts_;
    TrServer tr_;
    GameServer game_;
    PollSet poll_;
};

}  // namespace loopback
