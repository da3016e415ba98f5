/*
 * Keeps the accounts in a map by ID and hands out pointers into it, which stay valid while other
 * accounts are added, until clear(). A login obtains an account and a key from issue_key(), and
 * check_key() later matches that key.
 */
#include "tools/loopback/accounts.h"

#include <cstdio>

namespace loopback {

Account& Accounts::add(const std::string& id, int64_t credit) {
    Account& a = accounts_[id];
    // An empty id marks an entry the map has just made. Adding an existing ID again keeps its
    // numbers and key and only resets the credit.
    if (a.id.empty()) {
        a.id = id;
        a.user_pid = next_pid_;
        a.card_pid = next_pid_ + 50000;
        ++next_pid_;
    }
    a.credit = credit;
    return a;
}

Account* Accounts::find(const std::string& id) {
    auto it = accounts_.find(id);
    return it == accounts_.end() ? nullptr : &it->second;
}

const Account* Accounts::find(const std::string& id) const {
    auto it = accounts_.find(id);
    return it == accounts_.end() ? nullptr : &it->second;
}

Account* Accounts::find_or_create(const std::string& id) {
    if (Account* a = find(id)) return a;
    if (!accept_any || id.empty()) return nullptr;
    return &add(id, default_credit);
}

const std::string& Accounts::issue_key(Account& a) {
    // xorshift64: distinct, repeatable keys; this is a test server, the key only
    // has to differ from login to login.
    key_state_ ^= key_state_ << 13;
    key_state_ ^= key_state_ >> 7;
    key_state_ ^= key_state_ << 17;
    // "K", 16 hex digits and the terminator take 18 bytes.
    char buf[32];
    std::snprintf(buf, sizeof buf, "K%016llX", static_cast<unsigned long long>(key_state_));
    a.session_key = buf;
    return a.session_key;
}

Account* Accounts::check_key(const std::string& id, const std::string& key) {
    Account* a = find(id);
    // Without the empty test, an empty key would match an account that never logged in.
    if (!a || a->session_key.empty() || a->session_key != key) return nullptr;
    return a;
}

}  // namespace loopback
