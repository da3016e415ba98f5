#include "shell/login3d.h"

#include <algorithm>

#include "engine/content.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/settings.h"
#include "shell/client_settings.h"
#include "session/enums.h"
#include "session/format.h"
#include "session/protocol.h"
#include "session/pub_static.h"
#include "shell/bundles.h"

namespace {

constexpr const char* kPleaseLogin = "Please Login";
constexpr const char* kInputFin = "Input FIN Number";
constexpr const char* kAlreadyLogined = "Sorry You are already logined.\n\nPrease check your login.\nand Login again.";
constexpr const char* kWrongIdPw = "Wrong ID or PASSWORD.\n\nPlease chek your ID or Passworld.";
constexpr const char* kUpdateHead = "The new version is released!!\nPlease update now!!\n\n";
constexpr int kWrongIdFrames = 120;
constexpr int kAlreadyLoginFrames = 300;

// Pad keys are children 5 to 16, Enter 17, Cancel 18.
constexpr size_t kFirstKeyChild = 5;
constexpr size_t kEnterChild = 17;
constexpr size_t kCancelChild = 18;

engine::Ref<engine::Button> button_of(engine::Ref<engine::GameObject> obj) {
    if (!obj) return {};
    return obj->get<engine::Button>();
}

engine::Ref<engine::Button> optional_button(const char* name) {
    engine::GameObject* obj = engine::try_find(name);
    if (!obj) return {};
    return obj->get<engine::Button>();
}

}  // namespace

login3d::login3d() : net(session::NetWaitConfig::login()) {
    net.answer_with([this](int code, const std::vector<uint8_t>& msg) { SocketResponse(code, msg); });
}

void login3d::on_destroy() { net.unregister_answers(); }

bool login3d::load(const nlohmann::json& fields, std::string* error) {
    engine::Fields f(fields, error);
    f.opt("CLICK_SND", click_sound_path_);
    return f.ok();
}

void login3d::start() {
    // 1. The TR server of the deployment.
    auto& settings = engine::Settings::instance();
    pub_static::TrServerIP = settings.text(shell::setting::tr_server_address);
    pub_static::TrServerPort = static_cast<int32_t>(settings.integer(shell::setting::tr_server_port));

    // 2. The session's object, kept across scene changes. A later visit of the
    // login finds the one kept from the first and drops the scene's copy.
    update_status = 0;
    engine::GameObject* kept = pub_static::NetWorkObj.get();
    engine::Ref<engine::GameObject> here = engine::scenes().current()
                                               ? engine::scenes().current()->find("network")
                                               : engine::Ref<engine::GameObject>{};
    if (kept && kept->persistent()) {
        if (here && here.get() != kept) engine::destroy(here);
    } else if (here) {
        engine::scenes().keep(*here);
        pub_static::NetWorkObj = here;
    }

    // 3. Scene parts.
    engine::Ref<engine::GameObject> canvas = engine::find("Canvas");
    session::bind_error_box();
    pub_static::connect_img = engine::find("connect_img")->get<engine::Image>();
    engine::find("copyright_txt")->get<engine::Text>()->set_text(pub_static::copyright_string);
    if (!click_sound_path_.empty()) CLICK_SND = engine::find(click_sound_path_)->get<engine::AudioSource>();

    login_msg_txt = canvas->find("message_txt")->get<engine::Text>();
    KEY_PAD_OBJ = canvas->find("LOGIN_PAD");
    KEY_PAD_OBJ->set_active(false);
    ScStr.pad_org_pos = KEY_PAD_OBJ->transform().local_position();
    ScStr.pad_target_pos = engine::Vec3{0, 135, 0};
    login_pass_txt = KEY_PAD_OBJ->find("password_txt")->get<engine::Text>();
    for (size_t k = 0; k < Button_num.size(); ++k) {
        Button_num[k] = button_of(KEY_PAD_OBJ->child(k + kFirstKeyChild));
        const int num = static_cast<int>(k);
        Button_num[k]->on_press([this, num] { OnClick_KeyNumber(num); });
    }
    Button_enter = button_of(KEY_PAD_OBJ->child(kEnterChild));
    Button_enter->on_press([this] { OnClick_Enter(); });
    Button_cancel = button_of(KEY_PAD_OBJ->child(kCancelChild));
    Button_cancel->on_press([this] { OnClick_Cancel(); });
    Button_login = button_of(canvas->find("Button_login"));
    Button_login->on_press([this] { OnClick_Login(); });

    Button_play = optional_button("Button_Play");
    if (Button_play) Button_play->on_press([this] { OnClick_Play(); });
    Button_cachclear = optional_button("Button_CachClear");
    if (Button_cachclear) Button_cachclear->on_press([this] { OnClick_CacheClear(); });
    Button_exit = optional_button("Button_exit");
    if (Button_exit) Button_exit->on_press([this] { OnClick_Exit(); });

    UPDATE_BOX_OBJ = canvas->find("UPDATE_BOX");
    updatebox_txt = UPDATE_BOX_OBJ->find("text_txt")->get<engine::Text>();
    UPDATE_BOX_OBJ->set_active(false);

    // 4. Idle.
    quit_dly = 0;
    GAME_EXIT_SWITCH = false;
    idle_reset();
    netstr().waittimer = 0;
    netstr().timeoutcnt = 0;

    // 5. No bundle loader left running; nothing shown.
    shell::destroy_bundle_loader_object();
    hide_connecting_and_error();
    pub_static::playstr.sound_sw = true;
}

void login3d::step() {
    net.poll();
    state_step();
}

void login3d::idle_reset() {
    auto& login = pub_static::loginstr;
    login.remember_check = false;
    login.page = 0;
    login.seq = 0;
    login.ID.clear();
    login.PW.clear();
    net.go(NETSEQ::NET_LOGIN_PLAY);
    ScStr.input_seq = 0;
    login_msg_txt->set_text(kPleaseLogin);
    set_keys_interactable(true);
    Button_cancel->interactable = true;
    Button_login->interactable = true;
    Button_enter->interactable = false;
    key_pad_sw = false;
}

void login3d::set_keys_interactable(bool on) {
    for (auto& b : Button_num) b->interactable = on;
}

void login3d::lock_pad() {
    set_keys_interactable(false);
    Button_cancel->interactable = false;
    Button_enter->interactable = false;
    Button_login->interactable = false;
}

engine::Vec3 login3d::slide_pad_towards(const engine::Vec3& target) {
    // The fraction 20 x the frame time of the distance left, on each axis.
    const float f = std::clamp(20.0f * engine::clock().delta(), 0.0f, 1.0f);
    engine::Vec3 p = KEY_PAD_OBJ->transform().local_position();
    p = engine::Vec3{p.x + (target.x - p.x) * f, p.y + (target.y - p.y) * f, p.z + (target.z - p.z) * f};
    KEY_PAD_OBJ->transform().set_local_position(p);
    return p;
}

void login3d::click() { CLICK_SND->play(); }

void login3d::hide_connecting_and_error() {
    pub_static::connect_img->object().set_active(false);
    pub_static::ERROR_BOX->set_active(false);
}

// --- buttons ------------------------------------------------------------------

void login3d::OnClick_Login() {
    Button_login->interactable = false;
    Button_enter->interactable = false;
    login_msg_txt->set_text(kInputFin);
    ScStr.seq = 1;
    KEY_PAD_OBJ->set_active(true);
    KEY_PAD_OBJ->transform().set_local_position(ScStr.pad_org_pos);
    key_pad_sw = true;
    click();
}

void login3d::OnClick_KeyNumber(int num) {
    std::string& id = pub_static::loginstr.ID;
    if (num >= 0 && num <= 9) {
        if (id.size() < kMaxIdLength) id.push_back(static_cast<char>('0' + num));
    } else if (num == kKeyClear) {
        id.clear();
    } else if (num == kKeyBackspace) {
        if (!id.empty()) id.pop_back();
    }
    click();
}

void login3d::OnClick_Enter() {
    pub_static::GAME_TEST_MODE = false;
    lock_pad();
    net.go(NETSEQ::NET_CONNET_TRY);
    click();
}

void login3d::OnClick_Cancel() {
    key_pad_sw = false;
    login_msg_txt->set_text(kPleaseLogin);
    pub_static::loginstr.ID.clear();
    ScStr.seq = 0;
    Button_login->interactable = true;
    click();
}

void login3d::OnClick_Play() {
    pub_static::GAME_TEST_MODE = true;
    lock_pad();
    net.go(NETSEQ::NET_CONNET_TRY);
    pub_static::playstr.credit = 10000;
    pub_static::playstr.prize = 0;
    click();
}

void login3d::OnClick_CacheClear() { shell::clear_bundle_cache(); }

void login3d::OnClick_Exit() {
    engine::app().quit();
    click();
}

// --- per frame ----------------------------------------------------------------

void login3d::key_pad_step() {
    const std::string& id = pub_static::loginstr.ID;
    if (ScStr.seq == 1) {
        Button_enter->interactable = id.size() >= kMinIdLength;
        if (key_pad_sw) slide_pad_towards(ScStr.pad_target_pos);
        login_pass_txt->set_text(id);
    } else if (ScStr.seq == 0) {
        if (KEY_PAD_OBJ->active_self() && !key_pad_sw) {
            const engine::Vec3 t = ScStr.pad_org_pos;
            const engine::Vec3 p = slide_pad_towards(t);
            const engine::Vec3 d{t.x - p.x, t.y - p.y, t.z - p.z};
            if (d.x * d.x + d.y * d.y + d.z * d.z < 4.0f) KEY_PAD_OBJ->set_active(false);
        }
    }
    msg_dly += 1;
    if (msg_dly % 60 == 0) login_msg_txt->object().set_active(true);
    else if (msg_dly % 60 == 30) login_msg_txt->object().set_active(false);
}

void login3d::state_step() {
    NetStr& ns = netstr();
    ClientSession& link = pub_static::NetWork;
    switch (ns.seq) {
    case NETSEQ::NET_CONNET_TRY:
        if (pub_static::GAME_TEST_MODE) {
            ns.timeoutcnt = 0;
            net.go_wait(NETSEQ::NET_SEND_ID_PW);
        } else if (link.m_bSocketReady) {
            link.EndSocket();
        } else {
            link.BeginSocket(ClientSession::kTcpLink, pub_static::TrServerIP, pub_static::TrServerPort,
                             net.answers());
            net.go_wait(NETSEQ::NET_CONNET_WAIT);
        }
        break;
    case NETSEQ::NET_LOGIN_PLAY:
        key_pad_step();
        break;
    case NETSEQ::NET_SEND_ID_PW:
        if (pub_static::GAME_TEST_MODE) {
            net.go(NETSEQ::NET_SUCCESS_ID_PW);
        } else {
            pub_static::connect_img->object().set_active(false);
            link.SendTRChannelEnter(pub_static::ID_TYPE, pub_static::LOGIN_TYPE, pub_static::loginstr.ID,
                                    pub_static::loginstr.PW, "idf");
            net.go_wait(NETSEQ::NET_WAIT_ID_PW);
        }
        break;
    case NETSEQ::NET_WAIT_ID_PW:
        net.wait(3);
        break;
    case NETSEQ::NET_SUCCESS_ID_PW:
        pub_static::connect_img->object().set_active(false);
        // Once: the disconnect and the close go out a single time, not on every
        // frame until the next scene replaces this one.
        if (!sceneloadsw) {
            if (!pub_static::GAME_TEST_MODE) {
                link.SendTRDisConnect();
                session::close_link();
            }
            sceneloadsw = true;
            pub_static::playstr.game_to_lobby_sw = false;
            engine::scenes().load("To_severselect");
        }
        break;
    case NETSEQ::NET_WRONG_ID_PW:
        switch (net.pause(kWrongIdFrames)) {
        case session::NetWait::Pause::first: pub_static::ERROR_BOX->set_active(true); break;
        case session::NetWait::Pause::done:
            ns.quitdly = 0;
            ScStr.seq = 1;  // the pad stays open for a new entry
            pub_static::ERROR_BOX->set_active(false);
            back_to_idle();
            break;
        case session::NetWait::Pause::running: break;
        }
        break;
    case NETSEQ::NET_ALREADY_LOGIN:
        switch (net.pause(kAlreadyLoginFrames)) {
        case session::NetWait::Pause::first: pub_static::ERROR_BOX->set_active(true); break;
        case session::NetWait::Pause::done:
            ns.quitdly = 0;
            hide_connecting_and_error();
            link.SendTRForceLogout(pub_static::loginstr.ID, pub_static::stTrEnterFail.iUserPid);
            back_to_idle();
            break;
        case session::NetWait::Pause::running: break;
        }
        break;
    case NETSEQ::NET_VERSION_ERROR:
        break;
    default:
        net.step(*this);
        break;
    }
}

void login3d::error_road_over() { back_to_idle(); }

void login3d::back_to_idle() {
    session::close_link();
    idle_reset();
    hide_connecting_and_error();
}

// --- answers ------------------------------------------------------------------

void login3d::SocketResponse(int iprotocal, const std::vector<uint8_t>& msgByte) {
    NetStr& ns = netstr();
    switch (iprotocal) {
    case S_PT_TR_ERROR: {
        auto rec = session::decode<S_PT_TR_ERROR>(msgByte);
        net.error_record(rec);
        break;
    }
    case S_PT_TR_CONNECT: {
        auto rec = session::decode<S_PT_TR_CONNECT>(msgByte);
        ver_error_kind = 0;
        if (rec.iServerVer == D_TRSERVER_VER && rec.iClientVer == D_APKVERSION_VER) {
            net.go(NETSEQ::NET_SEND_ID_PW);
            break;
        }
        if (rec.iServerVer == D_TRSERVER_VER) ver_error_kind = 2;
        else if (rec.iClientVer == D_APKVERSION_VER) ver_error_kind = 1;
        else ver_error_kind = 3;
        session::close_link();
        net.go(NETSEQ::NET_VERSION_ERROR);
        std::string text = kUpdateHead;
        if (ver_error_kind == 1) {
            text += session::compose("TR Server version\nCurrent : Ver.{0:#}\nNew : Ver.{1:#}", D_TRSERVER_VER,
                                     rec.iServerVer);
        } else if (ver_error_kind == 2) {
            text += session::compose("Game application version\nCurrent : Ver.{0:#}\nNew : Ver.{1:#}",
                                     D_APKVERSION_VER, rec.iClientVer);
        } else {
            text += session::compose(
                "TR Server version\nCurrent : Ver.{0:#}\nNew : Ver.{1:#}\nGame application version\nCurrent : "
                "Ver.{2:#}\nNew : Ver.{3:#}",
                D_TRSERVER_VER, rec.iServerVer, D_APKVERSION_VER, rec.iClientVer);
        }
        updatebox_txt->set_text(text);
        // The player is told: the update box is shown with its text (the exit
        // and demo buttons stay usable).
        UPDATE_BOX_OBJ->set_active(true);
        pub_static::connect_img->object().set_active(false);
        break;
    }
    case S_PT_TR_PING_REQUEST:
        pub_static::NetWork.SendPingAck(S_PT_TR_PING_REQUEST);
        break;
    case S_PT_TR_CHANNEL_ENTER_SUCC: {
        pub_static::stTrEnter = session::decode<S_PT_TR_CHANNEL_ENTER_SUCC>(msgByte);
        pub_static::loginstr.ID = pub_static::stTrEnter.wszUserID;
        pub_static::loginstr.KEY = pub_static::stTrEnter.wszUserKEY;
        net.go(NETSEQ::NET_SUCCESS_ID_PW);
        break;
    }
    case S_PT_TR_CHANNEL_ENTER_FAIL: {
        pub_static::stTrEnterFail = session::decode<S_PT_TR_CHANNEL_ENTER_FAIL>(msgByte);
        ns.quitdly = 0;
        if (pub_static::stTrEnterFail.usErrorcode == 1000) {
            pub_static::error_txt->set_text(kAlreadyLogined);
            net.go(NETSEQ::NET_ALREADY_LOGIN);
        } else {
            pub_static::error_txt->set_text(kWrongIdPw);
            net.go(NETSEQ::NET_WRONG_ID_PW);
        }
        break;
    }
    default:
        break;
    }
}

// --- get_text -----------------------------------------------------------------

void get_text::play_sound_of(const char* name) {
    if (engine::GameObject* obj = engine::try_find(name))
        if (auto* snd = obj->try_get<engine::AudioSource>()) snd->play();
}

void get_text::GetID(const std::string& txt) {
    play_sound_of("InputID");
    pub_static::loginstr.ID = txt;
}

void get_text::GetPassword(const std::string& txt) {
    play_sound_of("InputPW");
    pub_static::loginstr.PW = txt;
}

void get_text::GetToggle(bool newValue) {
    play_sound_of("remember");
    pub_static::loginstr.remember_check = newValue;
}

void get_text::start() {
    // The fields are optional: each is bound only when the scene has it.
    if (engine::GameObject* obj = engine::try_find("InputID"))
        if (auto* field = obj->try_get<engine::InputField>())
            field->on_change([this](const std::string& t) { GetID(t); });
    if (engine::GameObject* obj = engine::try_find("InputPW"))
        if (auto* field = obj->try_get<engine::InputField>())
            field->on_change([this](const std::string& t) { GetPassword(t); });
    if (engine::GameObject* obj = engine::try_find("remember"))
        if (auto* toggle = obj->try_get<engine::Toggle>()) toggle->on_change([this](bool on) { GetToggle(on); });
}
