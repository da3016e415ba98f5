#pragma once
// Loopback game server. With no script it plays a plain session: the connect
// answer, the channel enter checked against the session key the login server
// issued, the account information, the service enter and leave, spins and buys
// with the credit and the won money kept consistent, and time counts. Scripts
// replace any answer per request code; notices, community messages, community
// events and jackpot progress can be pushed at any moment.
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "tools/loopback/accounts.h"
#include "tools/loopback/server.h"

namespace loopback {

// What one spin answer carries beyond the bookkeeping.
struct SpinPlan {
    int32_t win = 0;        // iPlayWin: points per bet level
    uint8_t ps_type = 0;    // jackpot kind (0 none)
    int32_t ps_win = 0;     // jackpot money, added to the won money
    uint8_t cu_type = 0;    // community code
    int32_t cu_win = 0;     // community money, added to the won money
    int32_t pre_reveal_win = 0;
    uint16_t level_up = 0;
};

struct GameConfig {
    int32_t server_ver = 6015;
    int32_t client_ver = 5026;
    // The channel enter must carry this protocol version.
    int32_t channel_version = 5026;
    // The channel enter must carry the key the login server issued to the ID.
    // Without the check any ID is let in (and gets an account).
    bool check_key = true;
    int32_t user_code = 0;
    int32_t play_mode = 0, skill_mode = 0, jackpot_mode = 0;
    // Service enter answer.
    uint16_t cu_step_type = 0;
    int32_t machine_number = -1;  // usPcnum; -1: the machine number the client asked for
    std::array<int32_t, 30> pre_reveal{};
    uint8_t pre_cu_level = 0, pre_cu_type = 0;
    // Spin wins in points per bet level, drawn with the seed.
    std::vector<int32_t> wins = {0, 0, 0, 0, 0, 0, 0, 0,  0,  0,  0,  0,   0,   0,   0,
                                 5, 5, 10, 10, 15, 20, 25, 30, 40, 60, 80, 100, 150, 200, 300};
    uint64_t seed = 1;
    // Feature time: seconds added by each spin, its cap, and its start value.
    int32_t feature_time_per_spin = 5;
    int32_t feature_time_max = 25;
    int32_t feature_time_start = 0;
};

class GameServer : public Server {
public:
    explicit GameServer(Accounts& accounts);

    GameConfig& config() { return config_; }
    Accounts& accounts() { return accounts_; }
    // Restarts the win draw with the configured seed.
    void reseed() { rng_.seed(config_.seed); }
    // The next spins' answers, in order, before the seeded draw resumes.
    void queue_spin(SpinPlan plan) { planned_.push_back(plan); }

    // The player on the newest link ("" when none has entered the channel).
    std::string player_id() const;

    // Ready-made messages for scripts and pushes. The lobby reads an error
    // record only when its first field is 1 and takes the number from the
    // second; the game scene takes the first field as the number. `error`
    // sends both fields as given; the standard answers send (1, n) before the
    // service enter and (n, n) after it.
    static Action error(uint16_t code, uint16_t number);
    static Action notice(uint16_t type, const std::string& text);
    static Action community_notice(uint16_t event_type, int32_t machine, int32_t value);
    static Action jackpot_progress(const std::array<int32_t, 20>& points);
    static Action time_count(int32_t seconds);
    static Action ping();
    // A community event for the player on the link; its amount is added to the
    // player's won money when it is sent, as the client counts it into the prize.
    Action community_event(uint16_t event_type, int32_t value);

protected:
    void answer(Link_& l, const OpenedFrame& request) override;
    std::optional<size_t> request_size(uint32_t code) const override;
    std::map<std::string, std::string> decode(Dir dir, uint32_t code,
                                              const std::vector<uint8_t>& payload) const override;
    void link_closed(int id) override { players_.erase(id); }

private:
    struct Player {
        std::string id;
        bool in_service = false;
        uint16_t service = 0;
        uint16_t machine = 0;
        int32_t feature_time = 0;
    };

    void refuse(Link_& l, uint16_t number);
    void spin(Link_& l, Player& pl, Account& a, const OpenedFrame& request);
    int32_t draw_win();

    Accounts& accounts_;
    GameConfig config_;
    std::map<int, Player> players_;
    std::deque<SpinPlan> planned_;
    std::mt19937_64 rng_;
};

}  // namespace loopback
