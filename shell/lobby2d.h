#pragma once
// The lobby scene "lobby": it connects to the game server chosen by the server
// selection, enters its channel, fetches the player's credit and won money and
// shows the 42 games as a scrolling grid of buttons in two rows. A picked game
// is asked for at the game server and, once granted and once the start sound
// has ended, "To_game" opens it. The link stays open into the game scene and
// back: a game returns through "To_lobby" with playstr.game_to_lobby_sw set and
// the lobby then only fetches the user information again. Logout, the idle auto
// logout and every fatal error lead to "To_login".
//
// Components of "SCRIPT_": lobby2d (the controller: network state machine and
// answer handler), lobby2d_play (buttons, meters, background, frame-rate text),
// lobby2d_def (links, sounds, the lobby sprite atlas, the selection record) and
// P_autoback (idle auto logout).
//
// Scene parts looked up (paths from the scene root):
//   "Canvas/sever_play_mode_txt", "Canvas/ERROR_BOX" with "error_txt",
//   "Canvas/credit_img/text_txt", "Canvas/prize_img/text_txt", "Canvas/fps_txt",
//   "Canvas/Button_Logout", "Canvas/Button_sound" with "sound_on_img" and
//   "sound_off_img", "Canvas/AUTO_BACK" with "text_txt",
//   "GAME_SELECT/Select_View" (scroll view) > "Viewport/Content" > "game_button"
//   (image, button, child "text_txt"), "back_ground_spt", "connect_img",
//   "copyright_txt"; the sounds and the atlas named in lobby2d_def's fields.
//
// Beyond the plain state table:
//   - after a refused service enter (error 12) the warning pause ends with the
//     box hidden;
//   - error 28 returns to the idle state after its warning;
//   - a skill-end answer returns to the idle state;
//   - every return to the idle state enables the game buttons, Logout and the
//     scroll view again, so that a pick cut short by an error or a refusal
//     does not leave the lobby without a way on;
//   - the wait for the connect answer has the scene's 1200-frame limit.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/components.h"
#include "engine/object.h"
#include "session/game_catalogue.h"
#include "session/net_wait.h"

class P_autoback;
class lobby2d;
class lobby2d_play;

// The selection record of the lobby.
struct LobbySTR {
    int32_t game_number = 0;
    int32_t game_index = 0;
    bool start_sw = false;  // a game was picked and waits for the state machine
};

// Links, sounds, the lobby sprite atlas and the selection record. The sounds
// and the atlas are named in the scene by the paths of their objects.
class lobby2d_def : public engine::Component {
public:
    ENGINE_CLASS(lobby2d_def);
    engine::Ref<engine::AudioSource> LB_CLICK_SND;
    engine::Ref<engine::AudioSource> LB_START_SND;
    engine::Ref<engine::AudioSource> LB_ON_TITLE_SND;
    engine::Ref<engine::AudioSource> LB_BGM;
    engine::Ref<engine::AudioSource> LB_SUB_BGM;

    engine::Ref<P_autoback> AUTOOUTF;
    engine::Ref<lobby2d> LOBBYMAINF;
    engine::Ref<lobby2d_play> LB_PLAYF;

    LobbySTR LobbyStr;
    engine::Ref<engine::SpriteAtlas> LB_SpriteAtras;

    // Links the three components of "SCRIPT_" and finds the sounds and atlas.
    void BeginScript();
    bool load(const nlohmann::json& fields, std::string* error) override;

private:
    std::string click_snd_, start_snd_, on_title_snd_, bgm_, sub_bgm_, atlas_;
};

class lobby2d_play : public engine::Component {
public:
    ENGINE_CLASS(lobby2d_play);
    static constexpr int kGames = session::kGameCount;
    // Grid of the game buttons: two rows, a column every 360 units, the lower
    // row 280 units below the upper one.
    static constexpr float kColumnStep = 360.0f;
    static constexpr float kRowStep = 280.0f;

    lobby2d_play();

    std::array<int32_t, kGames> game_num_dim{};
    std::array<std::string, kGames> game_info_string;
    std::array<engine::Ref<engine::Button>, kGames> Button_game;
    engine::Ref<engine::Button> Button_Logout;
    engine::Ref<engine::Button> Button_sound;
    engine::Ref<engine::GameObject> sound_on_img;
    engine::Ref<engine::GameObject> sound_off_img;
    engine::Ref<engine::Text> credit_txt;
    engine::Ref<engine::Text> prize_txt;
    engine::Ref<engine::Text> fps_txt;
    engine::Ref<engine::ScrollView> select_view;
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::GameObject> back_ground_spt;
    engine::Vec3 bg_target_pos{};
    float deltaTime = 0.0f;
    bool fpssw = false;

    // The lobby layout: texts, buttons and their handlers, meters, music.
    void BeginScript(lobby2d_def& def);
    void OnClick_GameSelect(int game_idx);
    void OnClick_Logout();
    void OnClick_Sound();
    // The credit and prize meters as "{0:#,##0}".
    void LayoutUpdate();
    // The idle steps of the lobby: the background drift and the frame-rate text.
    void BackgroundStep();
    void FpsStep();
    // Game buttons, Logout and the scroll view on or off together.
    void SetSelectable(bool on);

private:
    void show_sound_state();
    engine::Ref<lobby2d_def> def_ref_;
};

class lobby2d : public engine::Behaviour, public session::NetScene {
public:
    ENGINE_CLASS(lobby2d);
    static constexpr int kEnterFailFrames = 180;
    static constexpr uint16_t kServerType = 7;

    lobby2d();

    session::NetWait net;
    NetStr& netstr() { return net.netstr; }

    int32_t Error_Code = 0;
    engine::Ref<engine::Text> sever_play_mode_txt;
    engine::Ref<lobby2d_def> LB_DEF;
    int32_t start_user_info_sw = 0;
    int32_t cnt = 0;
    int32_t server_list_updata_timer = 0;
    int32_t lobby_info_send_tot_count = 0;
    int32_t lobby_info_send_count = 0;
    int32_t lobby_info_send_su = 0;

    // The game server's answers.
    void SocketResponse(int iprotocal, const std::vector<uint8_t>& msgByte);
    // Asks for a scene and stops the lobby's own steps for the rest of the frame.
    void LeaveTo(const char* scene);
    bool leaving() const { return leaving_; }

    void start() override;
    void step() override;
    // The answer handler (the session's onSocketResponse after a game) goes
    // with the scene.
    void on_destroy() override;

    // The ends of the shared roads: the login, or back to idle after the
    // lobby-information warning.
    void error_road_over() override;
    void warning_over(uint16_t number) override;
    void link_lost_over() override;

private:
    void state_step();
    void show_modes_line();
    void back_to_idle();
    bool leaving_ = false;
};
