#include "engine/input.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/components.h"
#include "engine/content.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/strict.h"

namespace engine {

bool Input::load_script_text(const std::string& text, std::string* error) {
    auto parsed = parse_json(text, "input script", error);
    if (!parsed) return false;
    const nlohmann::json& j = *parsed;
    if (!j.is_array()) {
        if (error) *error = "input script: expected an array of actions";
        return false;
    }
    std::vector<InputAction> out;
    for (size_t i = 0; i < j.size(); ++i) {
        const auto& e = j[i];
        auto bad = [&](const std::string& what) {
            if (error) *error = "input script: /" + std::to_string(i) + ": " + what;
            return false;
        };
        if (!e.is_object()) return bad("expected an object");
        if (!e.contains("frame") || !e["frame"].is_number_integer()) return bad("field \"frame\": expected an integer");
        InputAction a;
        a.frame = e["frame"].get<int64_t>();
        if (a.frame < 1) return bad("field \"frame\": frames start at 1");
        int repeat = 1;
        if (e.contains("for")) {
            const int64_t n = e["for"].is_number_integer() ? e["for"].get<int64_t>() : 0;
            if (n < 1 || n > 1000000) return bad("field \"for\": expected a count of frames from 1");
            repeat = static_cast<int>(n);
            if (a.frame > INT64_MAX - (n - 1)) return bad("field \"for\": runs past the last frame");
        }
        if (out.size() + static_cast<size_t>(repeat) > kMaxScriptActions)
            return bad("more than " + std::to_string(kMaxScriptActions) + " actions in all");
        if (e.contains("press") && e["press"].is_string()) {
            a.kind = InputAction::Kind::Press;
            a.target = e["press"].get<std::string>();
        } else if (e.contains("key_up") && e["key_up"].is_string()) {
            a.kind = InputAction::Kind::KeyUp;
            a.target = e["key_up"].get<std::string>();
        } else if (e.contains("touch") && e["touch"].is_number_integer()) {
            a.kind = InputAction::Kind::Touch;
            const int64_t n = e["touch"].get<int64_t>();
            if (n < 0 || n > 10) return bad("field \"touch\": expected 0 to 10 touches");
            a.count = static_cast<int>(n);
        } else if (e.contains("mouse") && e["mouse"].is_string()) {
            std::string m = e["mouse"].get<std::string>();
            if (m == "down")
                a.kind = InputAction::Kind::MouseDown;
            else if (m == "held")
                a.kind = InputAction::Kind::MouseHeld;
            else
                return bad("field \"mouse\": expected \"down\" or \"held\"");
        } else if (e.contains("type") && e["type"].is_string() && e.contains("text") && e["text"].is_string()) {
            a.kind = InputAction::Kind::Type;
            a.target = e["type"].get<std::string>();
            a.text = e["text"].get<std::string>();
        } else if (e.contains("toggle") && e["toggle"].is_string() && e.contains("on") && e["on"].is_boolean()) {
            a.kind = InputAction::Kind::SetToggle;
            a.target = e["toggle"].get<std::string>();
            a.count = e["on"].get<bool>() ? 1 : 0;
        } else {
            return bad("expected one of \"press\", \"key_up\", \"touch\", \"mouse\", \"type\"+\"text\", \"toggle\"+\"on\"");
        }
        for (int r = 0; r < repeat; ++r) {
            InputAction b = a;
            b.frame = a.frame + r;
            out.push_back(b);
        }
    }
    std::stable_sort(out.begin(), out.end(), [](auto& x, auto& y) { return x.frame < y.frame; });
    actions_ = std::move(out);
    next_ = 0;
    return true;
}

bool Input::load_script_file(const std::string& path, std::string* error) {
    std::string why;
    const std::optional<std::string> text = read_whole_file(path, kMaxTextFileBytes, &why);
    if (!text) {
        if (error) *error = "input script: cannot read " + path + ": " + why;
        return false;
    }
    std::string err;
    if (!load_script_text(*text, &err)) {
        if (error) *error = path + ": " + err;
        return false;
    }
    return true;
}

void Input::add(InputAction a) {
    auto it = std::upper_bound(actions_.begin() + static_cast<std::ptrdiff_t>(next_), actions_.end(), a.frame,
                               [](int64_t f, const InputAction& x) { return f < x.frame; });
    actions_.insert(it, std::move(a));
}

void Input::clear() {
    actions_.clear();
    next_ = 0;
    keys_up_.clear();
    touches_ = 0;
    mouse_down_ = mouse_held_ = false;
}

size_t Input::pending_actions() const { return actions_.size() - next_; }

bool Input::key_up(std::string_view key) const { return keys_up_.find(key) != keys_up_.end(); }

namespace {
template <class T>
T* target_of(const std::string& path, const char* what) {
    GameObject* o = try_find(path);
    if (!o) {
        report_missing("object", path);
        return nullptr;
    }
    T* c = o->try_get<T>();
    if (!c) report_missing(what, path);
    return c;
}
}  // namespace

void Input::begin_frame(int64_t frame) {
    keys_up_.clear();
    touches_ = 0;
    mouse_down_ = mouse_held_ = false;
    // Collect first: a press handler may add actions or open a scene.
    std::vector<InputAction> now;
    while (next_ < actions_.size() && actions_[next_].frame <= frame) now.push_back(actions_[next_++]);
    for (auto& a : now) {
        switch (a.kind) {
            case InputAction::Kind::KeyUp: keys_up_.insert(a.target); break;
            case InputAction::Kind::Touch: touches_ = std::max(touches_, a.count); break;
            case InputAction::Kind::MouseDown: mouse_down_ = true; break;
            case InputAction::Kind::MouseHeld: mouse_held_ = true; break;
            case InputAction::Kind::Press:
                if (Button* b = target_of<Button>(a.target, "button")) {
                    if (!b->press())
                        log_debug("input: press on " + outside(a.target) + " not taken (not interactable or hidden)");
                }
                break;
            case InputAction::Kind::Type:
                if (InputField* f = target_of<InputField>(a.target, "input field")) f->set_text(a.text);
                break;
            case InputAction::Kind::SetToggle:
                if (Toggle* t = target_of<Toggle>(a.target, "toggle")) t->set_on(a.count != 0);
                break;
        }
    }
}

}  // namespace engine
