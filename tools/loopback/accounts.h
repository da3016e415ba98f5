#pragma once
// The state the two loopback servers share: the player accounts, the session
// key the login server issued to each, and each player's money. Both servers
// hold a reference to one Accounts object (LoopbackServers owns it).
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace loopback {

struct Account {
    std::string id;
    // When set, the login must carry exactly this password.
    std::optional<std::string> password;
    int32_t user_pid = 0;
    int32_t card_pid = 0;
    int64_t credit = 10000;
    int64_t win_cash = 0;
    int32_t gold_bar = 0;
    // Refuses logins with code 1000 until a forced logout for this ID arrives.
    bool logged_in_elsewhere = false;
    // The key issued by the last successful login ("" when none).
    std::string session_key;
};

class Accounts {
public:
    // With accept_any set (the default) an unknown ID gets a new account with
    // the default credit on its first login; otherwise it is refused.
    bool accept_any = true;
    int64_t default_credit = 10000;

    Account& add(const std::string& id, int64_t credit = 10000);
    Account* find(const std::string& id);
    const Account* find(const std::string& id) const;
    // The account of the ID, created under accept_any; nullptr when refused.
    Account* find_or_create(const std::string& id);
    // Issues a fresh session key for the account (the previous one stops working).
    const std::string& issue_key(Account& a);
    // The account whose current key this is, for that ID; nullptr otherwise.
    Account* check_key(const std::string& id, const std::string& key);
    void clear() { accounts_.clear(); }

private:
    std::map<std::string, Account> accounts_;
    int32_t next_pid_ = 1001;
    uint64_t key_state_ = 0x2545F4914F6CDD1DULL;
};

}  // namespace loopback
