#include "tools/loopback/tr_server.h"

#include "session/marshal.h"
#include "session/protocol.h"
#include "tools/loopback/fields.h"

namespace loopback {

namespace {

constexpr uint32_t code_of(TR_PROTOCOL_SERVER_CODE c) { return static_cast<uint32_t>(c); }
constexpr uint32_t code_of(TR_PROTOCOL_CLIENT_CODE c) { return static_cast<uint32_t>(c); }

template <class T>
Action message(TR_PROTOCOL_SERVER_CODE code, const T& rec) {
    return Action::send(code_of(code), marshal::StructToByte(rec));
}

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
    return logged_in_.empty() ? std::string() : logged_in_.rbegin()->second;
}

Action TrServer::connect_answer(int32_t server_ver, int32_t client_ver) {
    ST_S_PT_TR_CONNECT r{};
    r.iServerVer = server_ver;
    r.iClientVer = client_ver;
    return message(TR_PROTOCOL_SERVER_CODE::S_PT_TR_CONNECT, r);
}

Action TrServer::error(uint16_t code, uint16_t number) {
    ST_S_PT_ERROR r{};
    r.usError_code = code;
    r.usError_number = number;
    return message(TR_PROTOCOL_SERVER_CODE::S_PT_TR_ERROR, r);
}

Action TrServer::refuse(uint16_t error_code, int32_t user_pid) {
    ST_S_PT_TR_CHANNEL_ENTER_FAIL r{};
    r.usErrorcode = error_code;
    r.iUserPid = user_pid;
    return message(TR_PROTOCOL_SERVER_CODE::S_PT_TR_CHANNEL_ENTER_FAIL, r);
}

Action TrServer::ping() { return Action::send(code_of(TR_PROTOCOL_SERVER_CODE::S_PT_TR_PING_REQUEST)); }

Action TrServer::notice(uint16_t type, const std::string& text) {
    ST_S_PT_SYSTEM_NOTICE r{};
    r.usType = type;
    r.wszNotice = text;
    return message(TR_PROTOCOL_SERVER_CODE::S_PT_TR_SYSTEM_NOTICE, r);
}

std::optional<size_t> TrServer::request_size(uint32_t code) const {
    switch (static_cast<TR_PROTOCOL_CLIENT_CODE>(code)) {
    case TR_PROTOCOL_CLIENT_CODE::C_PT_TR_CONNECT:
    case TR_PROTOCOL_CLIENT_CODE::C_PT_TR_DISCONNECT:
    case TR_PROTOCOL_CLIENT_CODE::C_PT_TR_PING_RESPONSE:
        return 0;
    case TR_PROTOCOL_CLIENT_CODE::C_PT_TR_CHANNEL_ENTER: return marshal::wire_size<ST_C_PT_TR_CHANNEL_ENTER>();
    case TR_PROTOCOL_CLIENT_CODE::C_PT_TR_SERVER_LIST: return marshal::wire_size<ST_C_PT_TR_SERVER_LIST>();
    case TR_PROTOCOL_CLIENT_CODE::C_PT_TR_USER_INFO: return marshal::wire_size<ST_C_PT_TR_USER_INFO>();
    case TR_PROTOCOL_CLIENT_CODE::C_PT_TR_USER_FORCEFUL_LOGOUT:
        return marshal::wire_size<ST_C_PT_TR_USER_FORCEFUL_LOGOUT>();
    default: return std::nullopt;
    }
}

std::map<std::string, std::string> TrServer::decode(Dir dir, uint32_t code, const std::vector<uint8_t>& p) const {
    if (dir == Dir::received) {
        switch (static_cast<TR_PROTOCOL_CLIENT_CODE>(code)) {
        case TR_PROTOCOL_CLIENT_CODE::C_PT_TR_CHANNEL_ENTER: return fields_of<ST_C_PT_TR_CHANNEL_ENTER>(p);
        case TR_PROTOCOL_CLIENT_CODE::C_PT_TR_SERVER_LIST: return fields_of<ST_C_PT_TR_SERVER_LIST>(p);
        case TR_PROTOCOL_CLIENT_CODE::C_PT_TR_USER_INFO: return fields_of<ST_C_PT_TR_USER_INFO>(p);
        case TR_PROTOCOL_CLIENT_CODE::C_PT_TR_USER_FORCEFUL_LOGOUT:
            return fields_of<ST_C_PT_TR_USER_FORCEFUL_LOGOUT>(p);
        default: return {};
        }
    }
    switch (static_cast<TR_PROTOCOL_SERVER_CODE>(code)) {
    case TR_PROTOCOL_SERVER_CODE::S_PT_TR_ERROR: return fields_of<ST_S_PT_ERROR>(p);
    case TR_PROTOCOL_SERVER_CODE::S_PT_TR_CONNECT: return fields_of<ST_S_PT_TR_CONNECT>(p);
    case TR_PROTOCOL_SERVER_CODE::S_PT_TR_CHANNEL_ENTER_SUCC: return fields_of<ST_S_PT_TR_CHANNEL_ENTER_SUCC>(p);
    case TR_PROTOCOL_SERVER_CODE::S_PT_TR_CHANNEL_ENTER_FAIL: return fields_of<ST_S_PT_TR_CHANNEL_ENTER_FAIL>(p);
    case TR_PROTOCOL_SERVER_CODE::S_PT_TR_SERVER_LIST: return fields_of<ST_S_PT_TR_SERVER_LIST>(p);
    case TR_PROTOCOL_SERVER_CODE::S_PT_TR_USER_INFO: return fields_of<ST_S_PT_TR_USER_INFO>(p);
    case TR_PROTOCOL_SERVER_CODE::S_PT_TR_SYSTEM_NOTICE: return fields_of<ST_S_PT_SYSTEM_NOTICE>(p);
    default: return {};
    }
}

void TrServer::answer(Link_& l, const OpenedFrame& request) {
    const auto& p = request.payload;
    switch (static_cast<TR_PROTOCOL_CLIENT_CODE>(request.code)) {
    case TR_PROTOCOL_CLIENT_CODE::C_PT_TR_CONNECT: {
        ST_S_PT_TR_CONNECT r{};
        r.iServerVer = config_.server_ver;
        r.iClientVer = config_.client_ver;
        send(l, code_of(TR_PROTOCOL_SERVER_CODE::S_PT_TR_CONNECT), marshal::StructToByte(r));
        return;
    }
    case TR_PROTOCOL_CLIENT_CODE::C_PT_TR_CHANNEL_ENTER: {
        auto req = marshal::ByteToStruct<ST_C_PT_TR_CHANNEL_ENTER>(p);
        auto fail = [&](uint16_t code, int32_t pid) {
            ST_S_PT_TR_CHANNEL_ENTER_FAIL r{};
            r.usErrorcode = code;
            r.iUserPid = pid;
            send(l, code_of(TR_PROTOCOL_SERVER_CODE::S_PT_TR_CHANNEL_ENTER_FAIL), marshal::StructToByte(r));
        };
        if (req.iProtocalVersion != config_.login_version) {
            ST_S_PT_ERROR e{};
            e.usError_code = 1;
            e.usError_number = static_cast<uint16_t>(TR_ERROR_CODE::EC_TR_VERSION_ERROR);
            send(l, code_of(TR_PROTOCOL_SERVER_CODE::S_PT_TR_ERROR), marshal::StructToByte(e));
            return;
        }
        Account* a = accounts_.find_or_create(req.wszUserID);
        if (!a) {
            fail(static_cast<uint16_t>(TR_ERROR_CODE::EC_TR_CHANNEL_ENTER_FAIL_IDPASSWORD), 0);
            return;
        }
        if (a->password && *a->password != req.wszUserPWD) {
            fail(static_cast<uint16_t>(TR_ERROR_CODE::EC_TR_CHANNEL_ENTER_FAIL_IDPASSWORD), a->user_pid);
            return;
        }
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
        logged_in_[l.id] = a->id;
        send(l, code_of(TR_PROTOCOL_SERVER_CODE::S_PT_TR_CHANNEL_ENTER_SUCC), marshal::StructToByte(r));
        return;
    }
    case TR_PROTOCOL_CLIENT_CODE::C_PT_TR_SERVER_LIST: {
        auto req = marshal::ByteToStruct<ST_C_PT_TR_SERVER_LIST>(p);
        auto who = logged_in_.find(l.id);
        const Account* a = who == logged_in_.end() ? nullptr : accounts_.find(who->second);
        if (!a || a->user_pid != req.iUserPid) {
            ST_S_PT_ERROR e{};
            e.usError_code = 1;
            e.usError_number = static_cast<uint16_t>(TR_ERROR_CODE::EC_TR_SERVER_LIST);
            send(l, code_of(TR_PROTOCOL_SERVER_CODE::S_PT_TR_ERROR), marshal::StructToByte(e));
            return;
        }
        ST_S_PT_TR_SERVER_LIST r{};
        ST_SERVERINFO* entries[10] = {&r.stServerInfo1, &r.stServerInfo2, &r.stServerInfo3, &r.stServerInfo4,
                                      &r.stServerInfo5, &r.stServerInfo6, &r.stServerInfo7, &r.stServerInfo8,
                                      &r.stServerInfo9, &r.stServerInfo10};
        uint16_t total = 0, live = 0;
        for (size_t i = 0; i < config_.servers.size() && i < 10; ++i) {
            fill_entry(*entries[i], config_.servers[i]);
            ++total;
            if (config_.servers[i].live) ++live;
        }
        r.usTotalLstCnt = total;
        r.usALiveCnt = live;
        send(l, code_of(TR_PROTOCOL_SERVER_CODE::S_PT_TR_SERVER_LIST), marshal::StructToByte(r));
        return;
    }
    case TR_PROTOCOL_CLIENT_CODE::C_PT_TR_USER_INFO: {
        auto who = logged_in_.find(l.id);
        const Account* a = who == logged_in_.end() ? nullptr : accounts_.find(who->second);
        if (!a) {
            ST_S_PT_ERROR e{};
            e.usError_code = 1;
            e.usError_number = static_cast<uint16_t>(TR_ERROR_CODE::EC_TR_USER_INFO);
            send(l, code_of(TR_PROTOCOL_SERVER_CODE::S_PT_TR_ERROR), marshal::StructToByte(e));
            return;
        }
        ST_S_PT_TR_USER_INFO r{};
        r.iCardPid = a->card_pid;
        r.iGoldBar = a->gold_bar;
        r.i64Credit = a->credit;
        r.i64WinCash = a->win_cash;
        send(l, code_of(TR_PROTOCOL_SERVER_CODE::S_PT_TR_USER_INFO), marshal::StructToByte(r));
        return;
    }
    case TR_PROTOCOL_CLIENT_CODE::C_PT_TR_USER_FORCEFUL_LOGOUT: {
        auto req = marshal::ByteToStruct<ST_C_PT_TR_USER_FORCEFUL_LOGOUT>(p);
        Account* a = accounts_.find(req.wszUserID);
        if (a && a->user_pid == req.iUserPid) {
            a->logged_in_elsewhere = false;
            a->session_key.clear();
            note("forced logout of " + a->id);
        } else {
            note("forced logout for an unknown ID or user number, ignored");
        }
        return;
    }
    default:
        // Disconnect and ping responses need no answer; the client closes
        // the link itself after a disconnect.
        return;
    }
}

}  // namespace loopback
