#pragma once
// The login scene's controller: the ID typed on a numeric key pad, the login
// at the TR server over a fresh link, the demo play without a server, the
// refusals with their pauses, the forced logout of a session left open
// elsewhere, and the version check of the TR connect answer.
//
// Scene parts looked up at start ("Canvas" > ...): "message_txt", "LOGIN_PAD"
// (its child "password_txt", keys 0-9, clear and backspace at children 5-16,
// Enter 17, Cancel 18), "Button_login", "ERROR_BOX" with "error_txt",
// "UPDATE_BOX" with "text_txt"; "connect_img", "copyright_txt", "network";
// optional "Button_Play", "Button_CachClear", "Button_exit".
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/components.h"
#include "engine/object.h"
#include "session/net_wait.h"

// The key pad's state.
struct LoginScStr {
    int32_t seq = 0;  // 0 pad closed or closing, 1 pad open
    int32_t input_seq = 0;
    engine::Vec3 pad_org_pos{};
    engine::Vec3 pad_target_pos{0, 135, 0};
    // Kept with the record; nothing uses them.
    engine::Vec3 bg_target_pos{};
    float move_ang = 0;
    float move_dir = 0;
};

class login3d : public engine::Behaviour, public session::NetScene {
public:
    ENGINE_CLASS(login3d);
    // Key codes of the pad's number buttons.
    static constexpr int kKeyClear = 10;
    static constexpr int kKeyBackspace = 11;
    static constexpr size_t kMaxIdLength = 16;
    static constexpr size_t kMinIdLength = 6;

    login3d();

    // The network step record and its waits.
    session::NetWait net;
    NetStr& netstr() { return net.netstr; }

    LoginScStr ScStr;
    int32_t msg_dly = 0;
    bool key_pad_sw = false;
    int32_t ver_error_kind = 0;
    bool sceneloadsw = false;
    int32_t update_status = 0;
    int32_t quit_dly = 0;
    bool GAME_EXIT_SWITCH = false;

    // Scene parts.
    engine::Ref<engine::AudioSource> CLICK_SND;
    engine::Ref<engine::Text> login_msg_txt;
    engine::Ref<engine::GameObject> KEY_PAD_OBJ;
    engine::Ref<engine::Text> login_pass_txt;
    std::array<engine::Ref<engine::Button>, 12> Button_num;
    engine::Ref<engine::Button> Button_enter;
    engine::Ref<engine::Button> Button_cancel;
    engine::Ref<engine::Button> Button_login;
    engine::Ref<engine::Button> Button_play;
    engine::Ref<engine::Button> Button_cachclear;
    engine::Ref<engine::Button> Button_exit;
    engine::Ref<engine::GameObject> UPDATE_BOX_OBJ;
    engine::Ref<engine::Text> updatebox_txt;

    // Button handlers.
    void OnClick_Login();
    void OnClick_KeyNumber(int num);
    void OnClick_Enter();
    void OnClick_Cancel();
    void OnClick_Play();
    void OnClick_CacheClear();
    void OnClick_Exit();

    // The TR server's answers.
    void SocketResponse(int iprotocal, const std::vector<uint8_t>& msgByte);

    void start() override;
    void step() override;
    bool load(const nlohmann::json& fields, std::string* error) override;
    // The answer handler goes with the scene.
    void on_destroy() override;

    // The error road's end: back to the idle login, the link closed.
    void error_road_over() override;

private:
    void idle_reset();
    void key_pad_step();
    void state_step();
    void set_keys_interactable(bool on);
    // The twelve keys, Cancel, Enter and Login disabled.
    void lock_pad();
    // One frame of the pad's slide towards a local position; the new position.
    engine::Vec3 slide_pad_towards(const engine::Vec3& target);
    void click();
    void hide_connecting_and_error();
    // The link closed, the pad idle, nothing shown.
    void back_to_idle();

    // Path of the object whose audio source is the click sound.
    std::string click_sound_path_;
};

// Handlers that the scene binds to an optional ID field, an optional password
// field and a "remember" toggle (objects "InputID", "InputPW", "remember").
class get_text : public engine::Behaviour {
public:
    ENGINE_CLASS(get_text);
    void GetID(const std::string& txt);
    void GetPassword(const std::string& txt);
    void GetToggle(bool newValue);

    void start() override;

private:
    static void play_sound_of(const char* name);
};
