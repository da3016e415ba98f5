/*
 * Runs the lobby as a frame-driven state machine over a server link. SocketResponse and the button
 * handlers mostly record data and set the next state or a flag, and step() acts on them through
 * state_step. A normal entry goes from connect to channel enter, user information and idle; a pick
 * then asks for service enter and opens the game scene. lobby2d_def must be linked first, because
 * lobby2d and lobby2d_play reach each other, the sounds and the atlas through it. Credit, prize,
 * sound switch and scroll position live in pub_static, outside the scene's objects.
 */
#include "shell/lobby2d.h"

#include <nlohmann/json.hpp>

#include "engine/content.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/strict.h"
#include "engine/scene.h"
#include "shell/p_autoback.h"
#include "session/enums.h"
#include "session/format.h"
#include "session/game_catalogue.h"
#include "session/money.h"
#include "session/pub_static.h"
#include "shell/bundles.h"

namespace {

using S = SERVER_PROTOCOL_CODE;

ClientSession& link() { return pub_static::NetWork; }

// The audio source of the object at a scene path ("" names none).
engine::Ref<engine::AudioSource> sound_at(const std::string& path) {
    // An unnamed sound gives an empty reference instead of a look-up, which matters for the one
    // optional name, LB_ON_TITLE_SND.
    if (path.empty()) return {};
    return engine::find(path)->get<engine::AudioSource>();
}

}  // namespace

// ------------------------------------------------------------ lobby2d_def --

bool lobby2d_def::load(const nlohmann::json& fields, std::string* error) {
    // Only the object paths are read here; BeginScript turns them into references later. The title
    // sound is optional, and a missing value among the others makes the load fail through f.ok().
    engine::Fields f(fields, error);
    f.req("LB_CLICK_SND", click_snd_)
        .req("LB_START_SND", start_snd_)
        .opt("LB_ON_TITLE_SND", on_title_snd_)
        .req("LB_BGM", bgm_)
        .req("LB_SUB_BGM", sub_bgm_)
        .req("LB_SpriteAtras", atlas_);
    return f.ok();
}

// Must run before the BeginScript of the other components: lobby2d::start reaches them through
// AUTOOUTF and LB_PLAYF, and lobby2d_play uses the atlas and the music set here.
void lobby2d_def::BeginScript() {
    engine::Ref<engine::GameObject> script = engine::find("SCRIPT_");
    AUTOOUTF = script->get<P_autoback>();
    LOBBYMAINF = script->get<lobby2d>();
    LB_PLAYF = script->get<lobby2d_play>();
    LB_CLICK_SND = sound_at(click_snd_);
    LB_START_SND = sound_at(start_snd_);
    LB_ON_TITLE_SND = sound_at(on_title_snd_);
    LB_BGM = sound_at(bgm_);
    LB_SUB_BGM = sound_at(sub_bgm_);
    LB_SpriteAtras = engine::find(atlas_)->get<engine::SpriteAtlas>();
}

// ------------------------------------------------------------ lobby2d_play -

lobby2d_play::lobby2d_play() {
    // Button i stands for game i. Changing game_num_dim would reorder the grid, since the sprite,
    // the caption and the press handler all go by the game number stored there.
    for (int i = 0; i < kGames; ++i) {
        game_num_dim[static_cast<size_t>(i)] = i;
        game_info_string[static_cast<size_t>(i)] = session::kGames[static_cast<size_t>(i)].caption;
    }
}

// Builds the layout once per scene. The def reference is kept because the click handlers need the
// sounds and the selection record after this call has returned.
void lobby2d_play::BeginScript(lobby2d_def& def) {
    def_ref_ = def.ref<lobby2d_def>();
    credit_txt = engine::find("Canvas/credit_img/text_txt")->get<engine::Text>();
    prize_txt = engine::find("Canvas/prize_img/text_txt")->get<engine::Text>();
    fps_txt = engine::find("Canvas/fps_txt")->get<engine::Text>();

    engine::Ref<engine::GameObject> view_obj = engine::find("GAME_SELECT/Select_View");
    select_view = view_obj->get<engine::ScrollView>();
    content = view_obj->find("Viewport/Content");

    Button_Logout = engine::find("Canvas/Button_Logout")->get<engine::Button>();
    Button_Logout->on_press([this] { OnClick_Logout(); });

    // Button 0 is the template; 1 to 41 are its clones, two rows, one column
    // for every two games.
    engine::Ref<engine::GameObject> tmpl = content->find("game_button");
    // Each clone is placed from the template's own position, not from its neighbour. Button 5 gets
    // i / 2 = 2 columns, so x + 720, and being odd it sits in the lower row at y - 280.
    const engine::Vec3 origin = tmpl->transform().local_position();
    for (int i = 0; i < kGames; ++i) {
        engine::Ref<engine::GameObject> obj = i == 0 ? tmpl : engine::clone(*tmpl, content.get());
        if (i > 0) {
            engine::Vec3 p = origin;
            p.x += kColumnStep * static_cast<float>(i / 2);
            if (i % 2 == 1) p.y -= kRowStep;
            obj->transform().set_local_position(p);
        }
        // Copied into the press handler by value, so each button keeps its own game number after
        // the loop has moved on.
        const int game = game_num_dim[static_cast<size_t>(i)];
        obj->set_name(i == 0 ? "game_button" : "game_button_" + std::to_string(i));
        // The number is padded to three digits: game 7 takes the sprite "mini_title_007".
        obj->get<engine::Image>()->sprite =
            def.LB_SpriteAtras->get_sprite(session::compose("mini_title_{0:#000}", game));
        // A sprite missing from the atlas is reported and the loop goes on, so the button still
        // gets its caption and handler.
        if (!obj->get<engine::Image>()->sprite)
            engine::report_missing("sprite", session::compose("mini_title_{0:#000}", game));
        obj->find("text_txt")->get<engine::Text>()->set_text(
            session::compose("{0}", game_info_string[static_cast<size_t>(game)]));
        Button_game[static_cast<size_t>(i)] = obj->get<engine::Button>();
        Button_game[static_cast<size_t>(i)]->on_press([this, game] { OnClick_GameSelect(game); });
    }

    engine::Ref<engine::GameObject> sound_obj = engine::find("Canvas/Button_sound");
    Button_sound = sound_obj->get<engine::Button>();
    Button_sound->on_press([this] { OnClick_Sound(); });
    sound_on_img = sound_obj->find("sound_on_img");
    sound_off_img = sound_obj->find("sound_off_img");
    show_sound_state();

    back_ground_spt = engine::find("back_ground_spt");
    const engine::Vec3 bg = back_ground_spt->transform().local_position();
    // The target keeps the object's own x and y, so the background drifts along z only.
    bg_target_pos = {bg.x, bg.y, 60.0f};

    def.LobbyStr.game_number = 0;
    def.LobbyStr.start_sw = false;

    // On a live link both meters stand at 0 until the user-information answer fills them; test
    // mode keeps its values, as no answer will come.
    if (!pub_static::GAME_TEST_MODE) {
        pub_static::playstr.credit = 0;
        pub_static::SetPrize(0);
    }
    def.LB_BGM->play();
    def.LB_SUB_BGM->play();

    // Coming back from a game, the grid is scrolled to where OnClick_GameSelect saved it, so the
    // player sees the game just left.
    if (pub_static::playstr.game_to_lobby_sw) {
        const auto& p = pub_static::playstr.lobby_content_pos;
        content->transform().set_local_position({p[0], p[1], p[2]});
    }
    LayoutUpdate();
}

// The sound button is left out on purpose of this switch and keeps working while a request is
// under way.
void lobby2d_play::SetSelectable(bool on) {
    for (auto& b : Button_game) b->interactable = on;
    Button_Logout->interactable = on;
    select_view->set_enabled(on);
}

// Sends nothing itself: start_sw is picked up by the idle state on a later pass of state_step. The
// buttons go off at once so that a second pick cannot replace Game_Kind while the first is being
// asked for; back_to_idle turns them on again.
void lobby2d_play::OnClick_GameSelect(int game_idx) {
    lobby2d_def& def = *def_ref_;
    pub_static::Game_Kind = game_idx;
    def.LobbyStr.start_sw = true;
    def.LB_START_SND->play();
    SetSelectable(false);
    const engine::Vec3 p = content->transform().local_position();
    pub_static::playstr.lobby_content_pos = {p.x, p.y, p.z};
}

void lobby2d_play::OnClick_Logout() {
    lobby2d_def& def = *def_ref_;
    // Test mode has no link to end.
    if (!pub_static::GAME_TEST_MODE) link().EndSocket();
    def.LB_CLICK_SND->play();
    SetSelectable(false);
    // Stays the last statement, because the scene change may destroy this component along with the
    // lobby.
    def.LOBBYMAINF->LeaveTo("To_login");
}

void lobby2d_play::show_sound_state() {
    sound_on_img->set_active(pub_static::playstr.sound_sw);
    sound_off_img->set_active(!pub_static::playstr.sound_sw);
}

void lobby2d_play::OnClick_Sound() {
    pub_static::playstr.sound_sw = !pub_static::playstr.sound_sw;
    show_sound_state();
    // The volume is set on the listener, so the switch silences everything heard through it and no
    // source has to be stopped or restarted.
    engine::listener().set_volume(pub_static::playstr.sound_sw ? 1.0f : 0.0f);
}

void lobby2d_play::LayoutUpdate() {
    credit_txt->set_text(session::compose("{0:#,##0}", pub_static::playstr.credit));
    prize_txt->set_text(session::compose("{0:#,##0}", pub_static::playstr.prize));
}

void lobby2d_play::BackgroundStep() {
    engine::GameObject* bg = back_ground_spt.get();
    if (!bg) return;
    const engine::Vec3 now = engine::move_towards(bg->transform().local_position(), bg_target_pos,
                                                  engine::clock().delta() * 1.0f);
    bg->transform().set_local_position(now);
    if ((bg_target_pos - now).sqr_length() < 1e-10f) bg_target_pos.z = bg_target_pos.z == 60.0f ? 101.0f : 60.0f;
}

void lobby2d_play::FpsStep() {
    // A running average that takes in a tenth of each new frame time. It starts at 0, so with
    // steady 0.02 s frames the first value is 0.002 (about 500 fps) and the text then settles
    // towards 50.
    deltaTime += (engine::clock().delta() - deltaTime) * 0.1f;
    // The average is 0 until time has passed, and the test avoids dividing by it.
    const int fps = deltaTime > 0 ? static_cast<int>(1.0f / deltaTime) : 0;
    if (pub_static::GAME_TEST_MODE)
        fps_txt->set_text(session::compose("DP fps={0:#0}", fps));
    else
        fps_txt->set_text(session::compose("R fps:{0:#0}, {1:#}", fps, link().m_bSocketReady));
}

// ------------------------------------------------------------ lobby2d ------

lobby2d::lobby2d() : net(session::NetWaitConfig::lobby()) {
    // The handler holds a plain pointer to this object, so on_destroy has to unregister it before
    // an answer can arrive for a lobby that is gone.
    net.answer_with([this](int code, const std::vector<uint8_t>& msg) { SocketResponse(code, msg); });
}

void lobby2d::on_destroy() { net.unregister_answers(); }

void lobby2d::start() {
    shell::destroy_bundle_loader_object();
    LB_DEF = engine::find("SCRIPT_")->get<lobby2d_def>();

    // Test mode goes straight to idle without a connection, with fixed play and skill modes in
    // place of a server's answer.
    if (pub_static::GAME_TEST_MODE) {
        pub_static::connect_stat = 0;
        pub_static::get_hit_machine_info = 0;
        net.go(NETSEQ::NET_GAME_PLAY);
        pub_static::loginstr.SeverPlayMode = 2;
        pub_static::loginstr.SeverSkillMode = 1;
    } else {
        if (pub_static::playstr.game_to_lobby_sw) {
            // Back from a game on the link that stayed open.
            net.go(NETSEQ::NET_GET_USER_INFO);
            // This road skips the connect state, so the handler is registered here; without it the
            // user-information answer would not reach this scene.
            net.register_answers();
        } else {
            net.go(NETSEQ::NET_CONNET_TRY);
        }
        netstr().waittimer = 0;
        netstr().timeoutcnt = 0;
        netstr().quitdly = 0;
        pub_static::connect_stat = 1;
    }

    // The order matters: the first call fills AUTOOUTF and LB_PLAYF, which the next two lines use.
    LB_DEF->BeginScript();
    LB_DEF->AUTOOUTF->BeginScript();
    LB_DEF->LB_PLAYF->BeginScript(*LB_DEF);

    engine::Ref<engine::GameObject> connect_obj = engine::find("connect_img");
    pub_static::connect_img = connect_obj->get<engine::Image>();
    connect_obj->set_active(!pub_static::GAME_TEST_MODE);
    session::bind_error_box();
    sever_play_mode_txt = engine::find("Canvas/sever_play_mode_txt")->get<engine::Text>();
    sever_play_mode_txt->set_text("");
    engine::find("copyright_txt")->get<engine::Text>()->set_text(pub_static::copyright_string);

    // On a live link the line stays empty until the channel-enter answer calls show_modes_line.
    if (pub_static::GAME_TEST_MODE) show_modes_line();
}

void lobby2d::show_modes_line() {
    const LoginSTR& l = pub_static::loginstr;
    sever_play_mode_txt->set_text("SPM : " + std::to_string(l.SeverPlayMode) + "  SSM : " +
                                  std::to_string(l.SeverSkillMode) + "  SJM : " + std::to_string(l.SeverJackpotMode));
}

// The common way back to a usable lobby after a user-information answer, a refusal or a warning.
// It undoes the SetSelectable(false) of a pick, so a new road to idle should end here too.
void lobby2d::back_to_idle() {
    net.go_wait(NETSEQ::NET_GAME_PLAY);
    net.view().hide_connecting();
    pub_static::connect_stat = 0;
    LB_DEF->LB_PLAYF->SetSelectable(true);
}

// leaving_ is set before the load and is not cleared again, so a lobby that has asked for another
// scene runs no further steps while it still exists.
void lobby2d::LeaveTo(const char* scene) {
    leaving_ = true;
    net.go(NETSEQ::NET_APPLOAD_WAIT);
    // Last: outside a frame the scene changes at once and this object is gone.
    engine::scenes().load(scene);
}

// leaving_ is tested again after each stage, since a poll, the watchdog or a state may end in
// LeaveTo. Going on would let a later stage work on a lobby already left, or ask for a second
// scene.
void lobby2d::step() {
    if (leaving_) return;
    net.poll();
    // A watchdog result other than quiet puts connect_stat back to 1; test mode has no link to
    // watch.
    if (!pub_static::GAME_TEST_MODE && !leaving_ &&
        net.watchdog(link().m_bSocketReady, pub_static::LostConnectCheck()) != session::NetWait::Watch::quiet)
        pub_static::connect_stat = 1;
    if (leaving_) return;
    state_step();
    if (leaving_) return;

    if (LB_DEF->AUTOOUTF->AutoLogOutCheck(false)) {
        engine::log_debug("lobby: idle auto logout");
        // The link is closed before the login scene is asked for, as Logout does with its own
        // call.
        if (!pub_static::GAME_TEST_MODE) session::close_link();
        LeaveTo("To_login");
    }
}

// Runs one state per frame. A sending state moves to its waiting state in the same pass, so each
// request goes out once; SocketResponse then sets the matching success state.
void lobby2d::state_step() {
    lobby2d_def& def = *LB_DEF;
    lobby2d_play& play = *def.LB_PLAYF;
    switch (netstr().seq) {
    case NETSEQ::NET_CONNET_TRY:
        // Without a game server address no connect is tried.
        net.connect(pub_static::GameServerIP, pub_static::GameServerPort);
        start_user_info_sw = 0;
        break;
    case NETSEQ::NET_SEND_ID_PW:
        link().SendChannelEnter(pub_static::ID_TYPE, pub_static::loginstr.ID, pub_static::loginstr.KEY, "idf",
                                kServerType, pub_static::loginstr.UserPid);
        net.go_wait(NETSEQ::NET_WAIT_ID_PW);
        break;
    case NETSEQ::NET_WAIT_ID_PW:
        net.wait(99);
        break;
    case NETSEQ::NET_SUCCESS_ID_PW:
        net.reset_wait();
        net.go(NETSEQ::NET_GET_USER_INFO);
        break;
    case NETSEQ::NET_GET_USER_INFO:
        link().SendUserInfo(pub_static::loginstr.ID, pub_static::loginstr.CardPid);
        net.go_wait(NETSEQ::NET_WAIT_USER_INFO);
        break;
    case NETSEQ::NET_WAIT_USER_INFO:
        net.wait(15);
        break;
    case NETSEQ::NET_SUCCESS_USER_INFO:
        netstr().timeoutcnt = 0;
        back_to_idle();
        break;
    case NETSEQ::NET_GET_SERVICE_ENTER:
        // The machine number is cut to its low 16 bits to fit the message: 65537 would go out as
        // 1.
        link().SendServiceEnter(static_cast<uint16_t>(session::service_code(pub_static::Game_Kind)), pub_static::Play_mode,
                                static_cast<uint16_t>(pub_static::Machine_Number & 0xFFFF));
        net.go_wait(NETSEQ::NET_WAIT_SERVICE_ENTER);
        break;
    case NETSEQ::NET_WAIT_SERVICE_ENTER:
        net.wait(12);
        break;
    case NETSEQ::NET_SUCCESS_SERVICE_ENTER:
        // The state repeats each frame until the start sound has ended, so the scene change does
        // not cut it off. Test mode enters here directly from idle.
        if (def.LB_START_SND->is_playing()) break;
        LeaveTo("To_game");
        break;
    case NETSEQ::NET_GAME_PLAY:
        // Drift and frame-rate text run in this state only, so both stand still while a request is
        // under way.
        play.BackgroundStep();
        play.FpsStep();
        if (def.LobbyStr.start_sw) {
            // Cleared before the state changes; otherwise the next return to idle would ask for
            // the same game again.
            def.LobbyStr.start_sw = false;
            if (pub_static::GAME_TEST_MODE) {
                net.go(NETSEQ::NET_SUCCESS_SERVICE_ENTER);
            } else {
                net.go(NETSEQ::NET_GET_SERVICE_ENTER);
                pub_static::connect_stat = 1;
            }
        }
        break;
    case NETSEQ::NET_GAME_ENTER_FAIL:
        // Counts frames, not time: the error stays up for 180 passes, 3 seconds at 60 frames per
        // second. The counter goes back to 0 for the next refusal.
        netstr().quitdly += 1;
        if (netstr().quitdly >= kEnterFailFrames) {
            netstr().quitdly = 0;
            pub_static::get_hit_machine_info = 1;
            // The refused game can be picked again, or another one, or Logout.
            net.view().hide_error();
            back_to_idle();
        }
        break;
    case NETSEQ::NET_SUCCESS_SKILL:
        // A skill-end answer: back to idle.
        netstr().timeoutcnt = 0;
        back_to_idle();
        break;
    default:
        // States not handled above belong to the shared network roads, which report their ends
        // through error_road_over, link_lost_over and warning_over.
        net.step(*this);
        break;
    }
}

void lobby2d::error_road_over() { LeaveTo("To_login"); }

void lobby2d::link_lost_over() { LeaveTo("To_login"); }

// Other warning numbers change nothing here.
void lobby2d::warning_over(uint16_t number) {
    // The lobby-information warning leads back to idle (the user-information
    // and collect warnings ask for the user information again).
    if (number == ERROR_CODE::EC_SERVER_LOBBY_INFO) back_to_idle();
}

// Stores each answer in pub_static and, where the lobby waits for it, sets the next state; the
// follow-up request is sent by state_step, not from here.
void lobby2d::SocketResponse(int iprotocal, const std::vector<uint8_t>& msgByte) {
    lobby2d_def& def = *LB_DEF;
    switch (iprotocal) {
    case S::S_PT_ERROR: {
        auto rec = session::decode<S::S_PT_ERROR>(msgByte);
        pub_static::connect_stat = 1;
        // The number is kept only when error_record returns true.
        if (net.error_record(rec)) Error_Code = rec.usError_number;
        break;
    }
    case S::S_PT_CONNECT:
        net.go(NETSEQ::NET_SEND_ID_PW);
        break;
    case S::S_PT_CHANNEL_ENTER:
        pub_static::stChEnter = session::decode<S::S_PT_CHANNEL_ENTER>(msgByte);
        // The record's mode fields are not used: every game plays in mode 0.
        pub_static::loginstr.SeverPlayMode = 0;
        pub_static::loginstr.SeverSkillMode = 0;
        pub_static::loginstr.SeverJackpotMode = 0;
        // The ID and key from the answer replace those used to enter; the user-information request
        // that follows sends this ID.
        pub_static::loginstr.ID = pub_static::stChEnter.wszUserID;
        pub_static::loginstr.KEY = pub_static::stChEnter.wszUserKEY;
        pub_static::playstr.extra_bet = 5;
        show_modes_line();
        net.go(NETSEQ::NET_SUCCESS_ID_PW);
        break;
    case S::S_PT_SERVICE_ENTER:
        pub_static::stSvEnter = session::decode<S::S_PT_SERVICE_ENTER>(msgByte);
        // Kept for the game scene and sent with the next service enter.
        pub_static::Machine_Number = pub_static::stSvEnter.usPcnum;
        net.go(NETSEQ::NET_SUCCESS_SERVICE_ENTER);
        break;
    case S::S_PT_USER_INFO: {
        pub_static::stTrUserInfo = session::decode<S::S_PT_USER_INFO>(msgByte);
        const ST_S_PT_TR_USER_INFO& u = pub_static::stTrUserInfo;
        pub_static::userinfo.usLevelUpFlag = 0;
        // userinfo keeps the raw credit while playstr gets the value for display: a credit of -50
        // stays -50 here and shows as 0 on the meter.
        pub_static::userinfo.i64Credit = u.i64Credit;
        // Negative meters are shown as 0, as the game shows them.
        pub_static::playstr.credit = session::meter_value(u.i64Credit, "credit");
        pub_static::userinfo.i64WinCash = u.i64WinCash;
        pub_static::SetPrize(u.i64WinCash);
        engine::log_debug("i64Credit=" + std::to_string(u.i64Credit));
        engine::log_debug("i64WinCash=" + std::to_string(u.i64WinCash));
        net.go(NETSEQ::NET_SUCCESS_USER_INFO);
        // Called after credit and prize are both stored, because it writes the two meters
        // together.
        def.LB_PLAYF->LayoutUpdate();
        break;
    }
    case S::S_PT_SKILL_END:
        pub_static::stgs = session::decode<S::S_PT_SKILL_END>(msgByte);
        pub_static::SetPrize(pub_static::stgs.i64WinCash);
        net.go(NETSEQ::NET_SUCCESS_SKILL);
        break;
    // This answer and the system notice are only stored; the state machine carries on where it
    // was.
    case S::S_PT_COMMUNITY_NOTI_EVENT_INFO:
        pub_static::stCommnotievent = session::decode<S::S_PT_COMMUNITY_NOTI_EVENT_INFO>(msgByte);
        break;
    case S::S_PT_SYSTEM_NOTICE:
        pub_static::stNotiec = session::decode<S::S_PT_SYSTEM_NOTICE>(msgByte);
        break;
    default:
        break;
    }
}
