#pragma once
// Input of headless runs: a script of timed actions, and the per-frame
// queries that scenes make.
//
// Script (JSON array, frames counted from 1 like Clock::frame()):
//   [ {"frame": 30, "press": "Canvas/Login/Button_Play"},   press a button by path
//     {"frame": 40, "key_up": "A"},                          a key released
//     {"frame": 50, "touch": 1, "for": 3},                   touches held 3 frames
//     {"frame": 60, "mouse": "down"},                        primary button down
//     {"frame": 70, "type": "Canvas/InputID", "text": "player1"},  input field
//     {"frame": 71, "toggle": "Canvas/remember", "on": true} ]      toggle
//   ("mouse": "held" holds it; "for" repeats any action on following frames)
// Actions are applied at the start of their frame, before the scene's step.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct InputAction {
    enum class Kind { Press, KeyUp, Touch, MouseDown, MouseHeld, Type, SetToggle };
    int64_t frame = 0;
    Kind kind = Kind::Press;
    std::string target;  // button path or key name
    int count = 1;       // touches; toggle state (1 on, 0 off)
    std::string text;    // text typed into an input field
};

class Input {
public:
    // Most actions a script may hold, each frame of a "for" counted: a longer
    // script is refused instead of filling the memory.
    static constexpr size_t kMaxScriptActions = 1000000;

    // Replaces the script. False with a message (naming the entry) on bad
    // input; the script is then left unchanged.
    bool load_script_text(const std::string& text, std::string* error);
    bool load_script_file(const std::string& path, std::string* error);
    void add(InputAction a);
    void clear();
    size_t pending_actions() const;

    // Queries for the current frame.
    bool key_up(std::string_view key) const;
    int touch_count() const { return touches_; }
    // Primary mouse button (0) pressed this frame / held.
    bool mouse_button_down(int button = 0) const { return button == 0 && mouse_down_; }
    bool mouse_button(int button = 0) const { return button == 0 && (mouse_down_ || mouse_held_); }

    // Called by the frame loop at the start of each frame.
    void begin_frame(int64_t frame);

private:
    std::vector<InputAction> actions_;  // sorted by frame, stable
    size_t next_ = 0;
    std::set<std::string, std::less<>> keys_up_;
    int touches_ = 0;
    bool mouse_down_ = false;
    bool mouse_held_ = false;
};

}  // namespace engine
