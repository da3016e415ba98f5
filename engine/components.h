#pragma once
// The built-in components: user interface (text label, image, button, input
// field, toggle, scroll view), 2D (sprite renderer, sprite mask, sprite
// atlas), clips (animation player, animator), particles, audio, camera,
// light, line renderer and mesh renderer with materials.
//
// Placeholder art: a sprite is a name and a size, an audio clip a name and a
// length, an animation clip a name, a length, a loop flag, an end switch-off
// flag and timed events. Scene content names each type (in brackets below).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"

namespace engine {

// ---------------------------------------------------------------- art ------
struct Sprite {
    std::string name;
    float width = 0, height = 0;
};
using SpriteRef = std::shared_ptr<const Sprite>;
SpriteRef make_sprite(std::string name, float width = 0, float height = 0);

struct AudioClip {
    std::string name;
    float length = 0;  // seconds
};
using AudioClipRef = std::shared_ptr<const AudioClip>;

struct AnimationEvent {
    float time = 0;        // seconds from the clip's start
    std::string function;  // routine called on the clip's object (on_event)
};

struct AnimationClip {
    std::string name;
    float length = 0;             // seconds
    bool loop = false;
    bool disable_at_end = false;  // switches its player off when it ends
    std::vector<AnimationEvent> events;  // by time
};
using AnimationClipRef = std::shared_ptr<const AnimationClip>;

struct Material {
    std::string name;
    Rgba color = Rgba::white();
    Rgba emission = Rgba::black();
    std::map<std::string, Vec2, std::less<>> texture_offsets;  // by property name
    Vec2 texture_offset(std::string_view property = "_MainTex") const;
    void set_texture_offset(std::string_view property, Vec2 offset);
};
using MaterialRef = std::shared_ptr<Material>;

// ---------------------------------------------------------------- UI -------
// [text] A text label; set_text writes a "text" trace record when it changes.
class Text : public Cloneable<Text> {
public:
    ENGINE_CLASS_NAMED(Text, "text");
    const std::string& text() const { return text_; }
    void set_text(std::string text);
    Rgba color = Rgba::white();
    float font_size = 24;
    bool load(const nlohmann::json& f, std::string* error) override;

private:
    std::string text_;
};

// [image] A user-interface image with a fill amount (kept in 0..1).
class Image : public Cloneable<Image> {
public:
    ENGINE_CLASS_NAMED(Image, "image");
    SpriteRef sprite;
    Rgba color = Rgba::white();
    float fill_amount() const { return fill_; }
    void set_fill_amount(float f);
    bool load(const nlohmann::json& f, std::string* error) override;

private:
    float fill_ = 1.0f;
};

// [button] Press handlers run when the button is pressed while interactable,
// enabled and shown. Clones do not copy handlers bound by code.
class Button : public Cloneable<Button> {
public:
    ENGINE_CLASS_NAMED(Button, "button");
    Button() = default;
    Button(const Button& o) : Cloneable<Button>(o), interactable(o.interactable) {}
    bool interactable = true;
    void on_press(std::function<void()> handler) { handlers_.push_back(std::move(handler)); }
    void clear_handlers() { handlers_.clear(); }
    size_t handler_count() const { return handlers_.size(); }
    // Delivers a press; false when the button cannot take it now.
    bool press();
    int press_count() const { return presses_; }
    bool load(const nlohmann::json& f, std::string* error) override;

private:
    std::vector<std::function<void()>> handlers_;
    int presses_ = 0;
};

// [input_field] An editable text; set_text (the script's "type") calls the
// change handlers.
class InputField : public Cloneable<InputField> {
public:
    ENGINE_CLASS_NAMED(InputField, "input_field");
    InputField() = default;
    InputField(const InputField& o) : Cloneable<InputField>(o), text_(o.text_), interactable(o.interactable) {}
    const std::string& text() const { return text_; }
    void set_text(std::string text);
    void on_change(std::function<void(const std::string&)> h) { handlers_.push_back(std::move(h)); }
    bool load(const nlohmann::json& f, std::string* error) override;

private:
    std::string text_;
    std::vector<std::function<void(const std::string&)>> handlers_;

public:
    bool interactable = true;
};

// [toggle] An on/off switch; set_on calls the change handlers when it changes.
class Toggle : public Cloneable<Toggle> {
public:
    ENGINE_CLASS_NAMED(Toggle, "toggle");
    Toggle() = default;
    Toggle(const Toggle& o) : Cloneable<Toggle>(o), on_(o.on_), interactable(o.interactable) {}
    bool is_on() const { return on_; }
    void set_on(bool on);
    void on_change(std::function<void(bool)> h) { handlers_.push_back(std::move(h)); }
    bool load(const nlohmann::json& f, std::string* error) override;

private:
    bool on_ = false;
    std::vector<std::function<void(bool)>> handlers_;

public:
    bool interactable = true;
};

// [scroll_view] A scroll view whose content panel is a child object
// (content field: path below the scroll view's object).
class ScrollView : public Cloneable<ScrollView> {
public:
    ENGINE_CLASS_NAMED(ScrollView, "scroll_view");
    GameObject* content() const;
    std::string content_path = "Viewport/Content";
    bool load(const nlohmann::json& f, std::string* error) override;
};

// ---------------------------------------------------------------- 2D -------
enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// [sprite_renderer]
class SpriteRenderer : public Cloneable<SpriteRenderer> {
public:
    ENGINE_CLASS_NAMED(SpriteRenderer, "sprite_renderer");
    SpriteRef sprite;
    Rgba color = Rgba::white();
    int sorting_order = 0;
    MaskInteraction mask_interaction = MaskInteraction::None;
    bool flip_x = false, flip_y = false;
    bool load(const nlohmann::json& f, std::string* error) override;
};

// [sprite_mask] With a custom range, sprites whose sorting order is above
// back_order and at most front_order are clipped to it.
class SpriteMask : public Cloneable<SpriteMask> {
public:
    ENGINE_CLASS_NAMED(SpriteMask, "sprite_mask");
    SpriteRef sprite;
    bool custom_range = false;
    int front_order = 0;
    int back_order = 0;
    bool clips(int sorting_order) const {
        return !custom_range || (sorting_order > back_order && sorting_order <= front_order);
    }
    bool load(const nlohmann::json& f, std::string* error) override;
};

// [sprite_atlas] Sprites by name. Like a packed atlas, it hands out copies
// whose names carry the suffix "(Clone)".
class SpriteAtlas : public Cloneable<SpriteAtlas> {
public:
    ENGINE_CLASS_NAMED(SpriteAtlas, "sprite_atlas");
    void add(SpriteRef s) { sprites_.push_back(std::move(s)); }
    size_t sprite_count() const { return sprites_.size(); }
    // A copy of the sprite named `name` ("name(Clone)"), or nullptr.
    SpriteRef get_sprite(std::string_view name) const;
    // Copies of every sprite, in atlas order.
    std::vector<SpriteRef> get_sprites() const;
    bool load(const nlohmann::json& f, std::string* error) override;

private:
    std::vector<SpriteRef> sprites_;
};

// ---------------------------------------------------------------- clips ----
// [animation] A clip player with named clips. Playing replaces what was
// playing and starts from 0. Clips advance by the scaled frame time times the
// clip's speed; events fire when the clip time reaches them; a clip that ends
// stops, and with disable_at_end switches this player off. Cross-fades are
// immediate. Playing a clip the player lacks logs and does nothing.
// Timing: the k-th frame after play() shows clip time k x dt x speed, and an
// event fires on the frame whose step (previous time, new time] holds its
// time (an event at 0 on the first frame; a loop's event at 0 again on the
// frame the loop restarts). A one-shot clip of n frames is playing for n
// frames and has stopped when the step of frame n + 1 looks.
class Animation : public Cloneable<Animation> {
public:
    ENGINE_CLASS_NAMED(Animation, "animation");
    void add_clip(AnimationClipRef clip);
    AnimationClipRef clip(std::string_view name) const;
    size_t clip_count() const { return clips_.size(); }

    bool play(std::string_view name);
    bool play();  // the default clip
    bool cross_fade(std::string_view name, float seconds) {
        (void)seconds;
        return play(name);
    }
    void stop();
    void stop(std::string_view name);
    bool is_playing() const { return playing_ != nullptr; }
    bool is_playing(std::string_view name) const;
    // The clip playing, or "".
    std::string_view current() const;
    // Time of the playing clip in seconds.
    float time() const { return static_cast<float>(time_); }
    void set_time(float t);
    void set_speed(std::string_view clip, float speed);
    float speed(std::string_view clip) const;

    std::string default_clip;
    bool play_on_awake = false;

    void on_awake() override;
    bool load(const nlohmann::json& f, std::string* error) override;
    // Advances by dt (called by the frame loop).
    void advance(float dt);

private:
    std::vector<AnimationClipRef> clips_;
    std::map<std::string, float, std::less<>> speeds_;
    AnimationClipRef playing_;
    double time_ = 0;
    bool fresh_ = false;  // no advance since play: events at 0 still due
    uint32_t serial_ = 0;
};

// [animator] A state machine of clip states with bool and trigger
// parameters. Each frame (animation phase): the first transition from the
// current state (or from any state) whose conditions hold is taken, consuming
// the triggers it used; then the state's clip advances (events fire; a looping
// clip wraps; a one-shot clip holds its end). Setting a parameter the animator
// does not declare is a content error.
class Animator : public Cloneable<Animator> {
public:
    ENGINE_CLASS_NAMED(Animator, "animator");
    struct State {
        std::string name;
        AnimationClipRef clip;
        float speed = 1.0f;
    };
    struct Condition {
        std::string param;
        enum class Kind { IsTrue, IsFalse, Trigger } kind = Kind::IsTrue;
    };
    struct Transition {
        std::string from;  // "" or "*" for any state
        std::string to;
        std::vector<Condition> conditions;
        bool at_end = false;  // also needs the current clip to have ended
    };

    void add_state(State s);
    void add_transition(Transition t) { transitions_.push_back(std::move(t)); }
    void add_bool(std::string name, bool value = false) { bools_[std::move(name)] = value; }
    void add_trigger(std::string name) { triggers_[std::move(name)] = false; }

    void set_bool(std::string_view name, bool value);
    bool get_bool(std::string_view name) const;
    void set_trigger(std::string_view name);
    void reset_trigger(std::string_view name);
    bool trigger(std::string_view name) const;
    // Playback speed of the whole machine (0 freezes it).
    float speed = 1.0f;

    bool play(std::string_view state);
    std::string_view state() const;
    bool in_state(std::string_view name) const { return state() == name; }
    float state_time() const { return static_cast<float>(time_); }
    bool state_ended() const;

    std::string default_state;
    void on_awake() override;
    bool load(const nlohmann::json& f, std::string* error) override;
    void advance(float dt);

private:
    const State* find_state(std::string_view name) const;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, bool, std::less<>> triggers_;
    int current_ = -1;
    double time_ = 0;
    bool fresh_ = false;
    uint32_t serial_ = 0;
};

// [particles] Play, stop, is-playing; advances by the scaled frame time, or
// by hand with simulate(dt) (e.g. with unscaled time while the game is
// frozen). A one-shot system stops after its duration.
class ParticleSystem : public Cloneable<ParticleSystem> {
public:
    ENGINE_CLASS_NAMED(ParticleSystem, "particles");
    float duration = 1.0f;
    bool loop = false;
    bool play_on_awake = false;
    Rgba start_color = Rgba::white();
    float start_speed = 1.0f;
    float start_size = 1.0f;
    float start_lifetime = 1.0f;

    void play();
    void stop();
    bool is_playing() const { return playing_; }
    float time() const { return static_cast<float>(time_); }
    void simulate(float dt);
    int play_count() const { return plays_; }

    void on_awake() override;
    bool load(const nlohmann::json& f, std::string* error) override;
    void advance(float dt) { simulate(dt); }

private:
    bool playing_ = false;
    double time_ = 0;
    int plays_ = 0;
};

// ---------------------------------------------------------------- audio ----
// [audio] An audio source. play() starts the clip from 0 (restarting it when
// it plays already) and writes a "sound" trace record; it needs a clip and an
// active, enabled source. is_playing() ends when the clip ends unless it
// loops. Sources advance by the unscaled frame time times the pitch; while
// the listener is paused only sources that ignore the pause advance.
class AudioSource : public Cloneable<AudioSource> {
public:
    ENGINE_CLASS_NAMED(AudioSource, "audio");
    AudioClipRef clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool play_on_awake = false;
    bool ignore_listener_pause = false;

    void play();
    void stop() { playing_ = false; }
    bool is_playing() const { return playing_; }
    // Playback position in seconds.
    float time() const { return static_cast<float>(time_); }
    void set_time(float seconds);
    int play_count() const { return plays_; }

    void on_awake() override;
    bool load(const nlohmann::json& f, std::string* error) override;
    void advance(float dt, bool listener_paused);

private:
    bool playing_ = false;
    double time_ = 0;
    int plays_ = 0;
};

// ---------------------------------------------------------------- 3D -------
// [camera]
class Camera : public Cloneable<Camera> {
public:
    ENGINE_CLASS_NAMED(Camera, "camera");
    Rgba background = Rgba::black();
    bool orthographic = false;
    float size = 5.0f;           // orthographic half height
    float field_of_view = 60.0f;
    float depth = 0.0f;
    bool load(const nlohmann::json& f, std::string* error) override;
};

// [light]
class Light : public Cloneable<Light> {
public:
    ENGINE_CLASS_NAMED(Light, "light");
    enum class Kind { Directional, Point, Spot } kind = Kind::Directional;
    Rgba color = Rgba::white();
    float intensity = 1.0f;
    float range = 10.0f;
    bool load(const nlohmann::json& f, std::string* error) override;
};

// [renderer] A mesh renderer with its materials (each renderer owns copies)
// and blend-shape weights (skinned meshes).
class Renderer : public Cloneable<Renderer> {
public:
    ENGINE_CLASS_NAMED(Renderer, "renderer");
    Renderer() = default;
    Renderer(const Renderer& o);
    std::vector<MaterialRef> materials;
    // Material k (a throw-away one when out of range).
    Material& material(size_t k = 0);
    std::vector<float> blend_shapes;
    float blend_shape_weight(size_t i) const { return i < blend_shapes.size() ? blend_shapes[i] : 0.0f; }
    void set_blend_shape_weight(size_t i, float w);
    bool load(const nlohmann::json& f, std::string* error) override;
};

// [line_renderer]
class LineRenderer : public Cloneable<LineRenderer> {
public:
    ENGINE_CLASS_NAMED(LineRenderer, "line_renderer");
    LineRenderer() = default;
    LineRenderer(const LineRenderer& o);
    std::vector<Vec3> points;
    bool world_space = true;
    Rgba start_color = Rgba::white();
    Rgba end_color = Rgba::white();
    float start_width = 0.1f;
    float end_width = 0.1f;
    MaterialRef material = std::make_shared<Material>();
    void set_point(size_t i, Vec3 p) {
        if (i < points.size()) points[i] = p;
    }
    bool load(const nlohmann::json& f, std::string* error) override;
};

}  // namespace engine
