#include "shell/severselect3d.h"

#include <arpa/inet.h>

#include <charconv>

#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "shell/bundles.h"

namespace {

using TR = TR_PROTOCOL_SERVER_CODE;

ClientSession& link() { return pub_static::NetWork; }

}  // namespace

severselect3d::severselect3d() : net(session::NetWaitConfig::server_select()) {
    net.answer_with([this](int code, const std::vector<uint8_t>& msg) { SocketResponse(code, msg); });
}

void severselect3d::on_destroy() { net.unregister_answers(); }

std::string severselect3d::GetLocalIPAddress() {
    std::vector<std::string> all = engine::app().ipv4_addresses();
    return all.empty() || all.front().empty() ? std::string("0.0.0.0") : all.front();
}

int32_t severselect3d::last_octet(const std::string& address) {
    size_t pos = 0;
    for (int dots = 0; dots < 3; ++dots) {
        pos = address.find('.', pos);
        if (pos == std::string::npos) return 0;
        ++pos;
    }
    const char* first = address.data() + pos;
    const char* last = address.data() + address.size();
    int32_t value = 0;
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last || first == last) return 0;
    return value;
}

bool severselect3d::numeric_ipv4(const std::string& address) {
    in_addr parsed{};
    return !address.empty() && inet_pton(AF_INET, address.c_str(), &parsed) == 1;
}

void severselect3d::start() {
    session::bind_error_box();

    if (pub_static::GAME_TEST_MODE) {
        PS_InfoStr[0].usIsLive = 1;
        PS_InfoStr[0].usMaxCn = 1000;
        PS_InfoStr[0].usUseCn = 10;
        net.go(NETSEQ::NET_GAME_PLAY);
    } else {
        netstr().waittimer = 0;
        netstr().timeoutcnt = 0;
        netstr().quitdly = 0;
        net.go(NETSEQ::NET_CONNET_TRY);
    }

    shell::destroy_bundle_loader_object();
}

void severselect3d::step() {
    net.poll();
    if (!pub_static::GAME_TEST_MODE && !sceneloadsw)
        net.watchdog(link().m_bSocketReady, pub_static::LostConnectCheck());
    state_step();
}

void severselect3d::open_scene(const char* name) {
    sceneloadsw = true;
    // Nothing more to do here: the scene is replaced after this frame.
    net.go(NETSEQ::NET_APPLOAD_WAIT);
    engine::scenes().load(name);
}

void severselect3d::leave_to_login() {
    net.view().hide_error();
    session::close_link();
    open_scene("To_login");
}

void severselect3d::error_road_over() { open_scene("To_login"); }

void severselect3d::link_lost_shown() {
    net.view().show_error_box();
    link().SendTRDisConnect();
}

void severselect3d::link_lost_over() { open_scene("To_login"); }

void severselect3d::state_step() {
    using P = session::NetWait::Pause;
    switch (netstr().seq) {
    case NETSEQ::NET_CONNET_TRY:
        net.connect(pub_static::TrServerIP, pub_static::TrServerPort);
        start_user_info_sw = 0;
        break;
    case NETSEQ::NET_SEND_ID_PW:
        link().SendTRChannelEnter(pub_static::ID_TYPE, pub_static::LOGIN_TYPE, pub_static::loginstr.ID,
                                  pub_static::loginstr.PW, "idf");
        net.go_wait(NETSEQ::NET_WAIT_ID_PW);
        break;
    case NETSEQ::NET_WAIT_ID_PW:
        net.wait(3);
        break;
    case NETSEQ::NET_SUCCESS_ID_PW:
        net.reset_wait();
        net.go(NETSEQ::NET_GET_SERVER_INFO);
        break;
    case NETSEQ::NET_WRONG_ID_PW:
        // A refused login as a dropped link: the box with its text and the TR
        // disconnect on the first frame, the login after the pause.
        net.link_lost_step(*this);
        break;
    case NETSEQ::NET_ALREADY_LOGIN:
        switch (net.pause(kRefusalFrames)) {
        case P::first: net.view().show_error_box(); break;
        case P::done:
            link().SendTRForceLogout(pub_static::loginstr.ID, pub_static::stTrEnterFail.iUserPid);
            leave_to_login();
            break;
        case P::running: break;
        }
        break;
    case NETSEQ::NET_GET_SERVER_INFO:
        link().SendTRServerList(pub_static::loginstr.UserPid);
        net.go_wait(NETSEQ::NET_WAIT_SERVER_INFO);
        break;
    case NETSEQ::NET_WAIT_SERVER_INFO:
        net.wait(5);
        break;
    case NETSEQ::NET_SUCCESS_SERVER_INFO:
        net.reset_wait();
        net.go(NETSEQ::NET_GAME_PLAY);
        break;
    case NETSEQ::NET_GAME_PLAY:
        GamePlay();
        break;
    default:
        net.step(*this);
        break;
    }
}

void severselect3d::GamePlay() {
    if (sceneloadsw) return;
    int k = severselstr.number;
    for (int i = 0; i < static_cast<int>(PS_InfoStr.size()); ++i)
        if (PS_InfoStr[static_cast<size_t>(i)].usIsLive == 1) k = i;
    severselstr.number = k;

    const ST_SERVERINFO& entry = PS_InfoStr[static_cast<size_t>(k)];
    // The last live server must have room; when it is full the scene waits for
    // it and does not fall back to an earlier one.
    if (entry.usIsLive != 1 || entry.usUseCn >= entry.usMaxCn) return;

    if (!pub_static::GAME_TEST_MODE && (!numeric_ipv4(entry.wszIP) || entry.usPort == 0)) {
        engine::log_debug("server list entry " + std::to_string(k) + " refused: address \"" +
                          engine::outside(entry.wszIP) + "\" port " + std::to_string(entry.usPort) +
                          " (a numeric IPv4 address and a port are needed)");
        net.view().show_error_text(kBadEntryText);
        netstr().timeoutcnt = 0;
        netstr().quitdly = 0;
        net.go(NETSEQ::NET_ERROR_QUIT);
        return;
    }

    pub_static::GameServerIP = entry.wszIP;
    pub_static::GameServerPort = entry.usPort;
    pub_static::base_bet = 5;
    if (pub_static::GAME_TEST_MODE) {
        pub_static::Game_Kind = 0;
        pub_static::Machine_Number = last_octet(GetLocalIPAddress());
    } else {
        link().EndSocket();
        pub_static::connect_stat = 1;
        pub_static::Game_Kind = 0;
        pub_static::Machine_Number = kOnlineMachineNumber;
    }
    open_scene("To_lobby");
}

void severselect3d::SocketResponse(int iprotocal, const std::vector<uint8_t>& msgByte) {
    switch (iprotocal) {
    case TR::S_PT_TR_ERROR: {
        auto rec = session::decode<TR::S_PT_TR_ERROR>(msgByte);
        // Both the server-list and the user-information errors ask for the
        // list again after their warning (the scene's error table).
        if (net.error_record(rec)) Error_number = rec.usError_number;
        break;
    }
    case TR::S_PT_TR_CONNECT:
        // The versions were checked by the login scene.
        net.go(NETSEQ::NET_SEND_ID_PW);
        break;
    case TR::S_PT_TR_PING_REQUEST:
        link().SendPingAck(TR::S_PT_TR_PING_REQUEST);
        break;
    case TR::S_PT_TR_CHANNEL_ENTER_SUCC: {
        pub_static::stTrEnter = session::decode<TR::S_PT_TR_CHANNEL_ENTER_SUCC>(msgByte);
        pub_static::loginstr.ID = pub_static::stTrEnter.wszUserID;
        pub_static::loginstr.KEY = pub_static::stTrEnter.wszUserKEY;
        pub_static::loginstr.CardPid = pub_static::stTrEnter.iCardPid;
        pub_static::loginstr.UserPid = pub_static::stTrEnter.iUserPid;
        net.go(NETSEQ::NET_SUCCESS_ID_PW);
        break;
    }
    case TR::S_PT_TR_CHANNEL_ENTER_FAIL:
        pub_static::stTrEnterFail = session::decode<TR::S_PT_TR_CHANNEL_ENTER_FAIL>(msgByte);
        netstr().quitdly = 0;
        if (pub_static::stTrEnterFail.usErrorcode == 1000) {
            net.view().set_error_text(kAlreadyLoginText);
            net.go(NETSEQ::NET_ALREADY_LOGIN);
        } else {
            net.view().set_error_text(kWrongIdText);
            net.go(NETSEQ::NET_WRONG_ID_PW);
        }
        break;
    case TR::S_PT_TR_SERVER_LIST: {
        S_InfoStr = session::decode<TR::S_PT_TR_SERVER_LIST>(msgByte);
        bool any_live = false;
        for (int i = 0; i < 10; ++i) {
            PS_InfoStr[static_cast<size_t>(i)] = *S_InfoStr.entry(i);
            if (PS_InfoStr[static_cast<size_t>(i)].usIsLive == 1) any_live = true;
        }
        if (any_live) {
            net.go(NETSEQ::NET_SUCCESS_SERVER_INFO);
        } else {
            net.go(NETSEQ::NET_FORCED_LOGOUT);
            netstr().quitdly = 0;
            net.view().set_error_text(net.config().disconnected_text);
        }
        break;
    }
    case TR::S_PT_TR_USER_INFO:
        // Kept; the state is left alone (the scene never asks for it, and an
        // unasked answer must not stop the scene where it stands).
        pub_static::stTrUserInfo = session::decode<TR::S_PT_TR_USER_INFO>(msgByte);
        pub_static::userinfo.i64Credit = pub_static::stTrUserInfo.i64Credit;
        pub_static::userinfo.i64WinCash = pub_static::stTrUserInfo.i64WinCash;
        break;
    case TR::S_PT_TR_SYSTEM_NOTICE:
        pub_static::stNotiec = session::decode<TR::S_PT_TR_SYSTEM_NOTICE>(msgByte);
        break;
    default:
        break;
    }
}
