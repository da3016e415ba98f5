/*
 * Answers the requests of the login protocol. Each case decodes the payload where it needs it,
 * checks it against the configuration and the shared accounts, and replies with a success or an
 * error record. A successful login ties the link's id to an account ID in logged_in_; the server
 * list and the account information rely on that entry, so the login must come first on the same
 * link, and closing the link removes it. The static builders give scripts the same kinds of record
 * with values of their own choosing.
 */
#include "tools/loopback/tr_server.h"

#include "session/answers.h"
#include "session/protocol.h"
#include "tools/loopback/fields.h"

namespace loopback {

namespace {

void fill_entry(ST_SERVERINFO& e, const ServerEntry& s) {
    e.usServerIdx = s.index;
    e.usIsLive = s.live ? 1 : 0;
    e.wszName = s.name;
    e.wszIP = s.ip;
    e.usPort = s.port;
    e.usMaxCn = s.max_users;
    e.usUseCn = s.users;
    e.usType = s.type;
}

}  // namespace

TrServer::TrServer(Accounts& accounts) : Server("tr"), accounts_(accounts) {}

std::string TrServer::logged_in_id() const {
    // The map is ordered by link id and ids grow with each accept, so the last entry is the
    // newest: with logins on links 2 and 5, that of link 5.
    return logged_in_.empty() ? std::string() : logged_in_.rbegin()->second;
}

Action TrServer::connect_answer(int32_t server_ver, int32_t client_ver) {
    ST_S_PT_TR_CONNECT r{};
    r.iServerVer = server_ver;
    r.iClientVer = client_ver;
    return message<S_PT_TR_CONNECT>(r);
}

Action TrServer::error(uint16_t code, uint16_t number) {
    ST_S_PT_ERROR r{};
    r.usError_code = code;
    r.usError_number = number;
    return message<S_PT_TR_ERROR>(r);
}

Action TrServer::refuse(uint16_t error_code, int32_t user_pid) {
    ST_S_PT_TR_CHANNEL_ENTER_FAIL r{};
    r.usErrorcode = error_code;
    r.iUserPid = user_pid;
    return message<S_PT_TR_CHANNEL_ENTER_FAIL>(r);
}

Action TrServer::ping() { return message<S_PT_TR_PING_REQUEST>(); }

Action TrServer::notice(uint16_t type, const std::string& text) {
    ST_S_PT_SYSTEM_NOTICE r{};
    r.usType = type;
    r.wszNotice = text;
    return message<S_PT_TR_SYSTEM_NOTICE>(r);
}

std::optional<size_t> TrServer::request_size(uint32_t code) const {
    return session::payload_size_of<session::TrRequests>(code);
}

std::map<std::string, std::string> TrServer::decode(Dir dir, uint32_t code, const std::vector<uint8_t>& p) const {
    // Received frames are looked up among the requests and sent ones among the answers.
    return dir == Dir::received ? fields_of_code<session::TrRequests>(code, p)
                                : fields_of_code<session::TrAnswers>(code, p);
}

// For the codes handled here, handle_frame has already matched the payload size to the record, so
// the decoding below starts from a payload of the right length.
void TrServer::answer(Link_& l, const OpenedFrame& request) {
    const auto& p = request.payload;
    switch (static_cast<TR_PROTOCOL_CLIENT_CODE>(request.code)) {
    case TR_PROTOCOL_CLIENT_CODE::C_PT_TR_CONNECT: {
        ST_S_PT_TR_CONNECT r{};
        r.iServerVer = config_.server_ver;
        r.iClientVer = config_.client_ver;
        reply<S_PT_TR_CONNECT>(l, r);
        return;
    }
    case TR_PROTOCOL_CLIENT_CODE::C_PT_TR_CHANNEL_ENTER: {
        auto req = session::decode<C_PT_TR_CHANNEL_ENTER>(p);
        auto fail = [&](uint16_t code, int32_t pid) {
            ST_S_PT_TR_CHANNEL_ENTER_FAIL r{};
            r.usErrorcode = code;
            r.iUserPid = pid;
            reply<S_PT_TR_CHANNEL_ENTER_FAIL>(l, r);
        };
        // Checked before the account lookup, so a login with the wrong version creates no account.
        if (req.iProtocalVersion != config_.login_version) {
            ST_S_PT_ERROR e{};
            e.usError_code = 1;
            e.usError_number = static_cast<uint16_t>(TR_ERROR_CODE::EC_TR_VERSION_ERROR);
            reply<S_PT_TR_ERROR>(l, e);
            return;
        }
        Account* a = accounts_.find_or_create(req.wszUserID);
        // Without an account there is no user number to report, so the refusal carries 0.
        if (!a) {
            fail(static_cast<uint16_t>(TR_ERROR_CODE::EC_TR_CHANNEL_ENTER_FAIL_IDPASSWORD), 0);
            return;
        }
        // An account with no password set accepts whatever the client sends.
        if (a->password && *a->password != req.wszUserPWD) {
            fail(static_cast<uint16_t>(TR_ERROR_CODE::EC_TR_CHANNEL_ENTER_FAIL_IDPASSWORD), a->user_pid);
            return;
        }
        // The flag stays set after this refusal; the forced logout below clears it, and the next
        // login then gets past this check.
        if (a->logged_in_elsewhere) {
            fail(1000, a->user_pid);
            return;
        }
        ST_S_PT_TR_CHANNEL_ENTER_SUCC r{};
        r.iProtocalVersion = config_.login_version;
        r.iUserPid = a->user_pid;
        r.iCardPid = a->card_pid;
        r.wszUserID = a->id;
        r.wszUserKEY = accounts_.issue_key(*a);
        // Later requests on this link find their account through this entry. A second login on the
        // same link replaces it.
        logged_in_[l.id] = a->id;
        reply<S_PT_TR_CHANNEL_ENTER_SUCC>(l, r);
        return;
    }
    case TR_PROTOCOL_CLIENT_CODE::C_PT_TR_SERVER_LIST: {
        auto req = session::decode<C_PT_TR_SERVER_LIST>(p);
        auto who = logged_in_.find(l.id);
        const Account* a = who == logged_in_.end() ? nullptr : accounts_.find(who->second);
        // The user number in the request must be that of the account logged in on this very link;
        // being logged in is not enough.
        if (!a || a->user_pid != req.iUserPid) {
            ST_S_PT_ERROR e{};
            e.usError_code = 1;
            e.usError_number = static_cast<uint16_t>(TR_ERROR_CODE::EC_TR_SERVER_LIST);
            reply<S_PT_TR_ERROR>(l, e);
            return;
        }
        ST_S_PT_TR_SERVER_LIST r{};
        // The record has ten separate members instead of an array; the pointers let the loop fill
        // them by index.
        ST_SERVERINFO* entries[10] = {&r.stServerInfo1, &r.stServerInfo2, &r.stServerInfo3, &r.stServerInfo4,
                                      &r.stServerInfo5, &r.stServerInfo6, &r.stServerInfo7, &r.stServerInfo8,
                                      &r.stServerInfo9, &r.stServerInfo10};
        uint16_t total = 0, live = 0;
        // Entries past the tenth are neither sent nor counted: twelve servers with the third not
        // live give a total of 10 and 9 live.
        for (size_t i = 0; i < config_.servers.size() && i < 10; ++i) {
            fill_entry(*entries[i], config_.servers[i]);
            ++total;
            if (config_.servers[i].live) ++live;
        }
        r.usTotalLstCnt = total;
        r.usALiveCnt = live;
        reply<S_PT_TR_SERVER_LIST>(l, r);
        return;
    }
    case TR_PROTOCOL_CLIENT_CODE::C_PT_TR_USER_INFO: {
        // The payload is not decoded, as the link alone decides whose account is shown.
        auto who = logged_in_.find(l.id);
        const Account* a = who == logged_in_.end() ? nullptr : accounts_.find(who->second);
        if (!a) {
            ST_S_PT_ERROR e{};
            e.usError_code = 1;
            e.usError_number = static_cast<uint16_t>(TR_ERROR_CODE::EC_TR_USER_INFO);
            reply<S_PT_TR_ERROR>(l, e);
            return;
        }
        ST_S_PT_TR_USER_INFO r{};
        r.iCardPid = a->card_pid;
        r.iGoldBar = a->gold_bar;
        r.i64Credit = a->credit;
        r.i64WinCash = a->win_cash;
        reply<S_PT_TR_USER_INFO>(l, r);
        return;
    }
    case TR_PROTOCOL_CLIENT_CODE::C_PT_TR_USER_FORCEFUL_LOGOUT: {
        auto req = session::decode<C_PT_TR_USER_FORCEFUL_LOGOUT>(p);
        // The account is found by the ID in the request and not through the link, since a refused
        // login leaves no entry in logged_in_. Using find means an unknown ID creates no account.
        Account* a = accounts_.find(req.wszUserID);
        if (a && a->user_pid == req.iUserPid) {
            a->logged_in_elsewhere = false;
            a->session_key.clear();
            note("forced logout of " + a->id);
        } else {
            note("forced logout for an unknown ID or user number, ignored");
        }
        // Nothing is sent back, and run lets this case through even when the client has already
        // closed the link.
        return;
    }
    default:
        // Disconnect and ping responses need no answer; the client closes
        // the link itself after a disconnect.
        return;
    }
}

}  // namespace loopback
