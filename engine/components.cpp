/*
 * Turns JSON content into the parts attached to game objects (text, images, input, sprites,
 * animation, sound, renderers) and steps the ones that change with time. Each load fills a
 * component's fields and returns false, with a message in `error`, when content does not fit.
 * Animation and Animator share step_clip, which moves a clip's time and sends its events to the
 * game object. An event can run code that restarts, stops or destroys the player, so both keep a
 * serial number that play raises and compare it before touching their state again. Awake calls
 * start default playback, so content has to be loaded before them.
 */
#include "engine/components.h"

#include <algorithm>
#include <cmath>

#include "engine/content.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/strict.h"
#include "engine/trace.h"

namespace engine {
namespace {
// Clip and sound ends compare with a small tolerance: frame times are sums of
// 1/60 that miss whole values by rounding.
constexpr double kTimeEps = 1e-6;

// Used only to build error messages. A component without an object gives "?", because object() is
// asked for only once attached() holds.
std::string where(const Component& c) { return c.attached() ? c.object().path() : std::string("?"); }
}  // namespace

// Every call creates a separate immutable sprite, so two sprites with equal fields still differ
// when compared by pointer.
SpriteRef make_sprite(std::string name, float width, float height) {
    return std::make_shared<const Sprite>(Sprite{std::move(name), width, height});
}

// Reading a property that was never set gives a default Vec2 and does not add an entry.
Vec2 Material::texture_offset(std::string_view property) const {
    auto it = texture_offsets.find(property);
    return it == texture_offsets.end() ? Vec2{} : it->second;
}

void Material::set_texture_offset(std::string_view property, Vec2 offset) {
    auto it = texture_offsets.find(property);
    // The lookup works on the view, and an owned key string is built only the first time a
    // property is set.
    if (it == texture_offsets.end())
        texture_offsets.emplace(std::string(property), offset);
    else
        it->second = offset;
}

// ------------------------------------------------------------ text ---------

void Text::set_text(std::string text) {
    // Setting equal text returns before the trace, so a trace records changes and not every call.
    if (text == text_) return;
    text_ = std::move(text);
    if (attached() && Trace::enabled()) trace_text("text", {{"object", object().path()}, {"text", text_}});
}

bool Text::load(const nlohmann::json& j, std::string* error) {
    Fields f(j, error);
    std::string t;
    f.opt("text", t).opt("color", color).opt("font_size", font_size);
    // Assigned directly and not through set_text, so loading content writes no "text" trace entry.
    text_ = t;
    return f.ok();
}

// ------------------------------------------------------------ image --------

void Image::set_fill_amount(float f) {
    // NaN compares false with both bounds and would pass through std::clamp unchanged, so it is
    // turned into 0 first.
    if (std::isnan(f)) f = 0;
    fill_ = std::clamp(f, 0.0f, 1.0f);
}

bool Image::load(const nlohmann::json& j, std::string* error) {
    Fields f(j, error);
    float fill = 1.0f;
    f.opt("color", color).opt("fill", fill);
    // Content goes through the same limits as code: a "fill" of 1.5 is stored as 1.
    set_fill_amount(fill);
    // The sprite is read only when the plain fields were good, so an earlier error message is not
    // replaced by a later one.
    if (f.ok() && j.contains("sprite")) {
        sprite = read_sprite(j["sprite"], error);
        if (!sprite) return false;
    }
    return f.ok();
}

// ------------------------------------------------------------ button -------

bool Button::press() {
    // A refused press is not counted and runs no handler. An accepted one returns true even when
    // no handler is bound.
    if (!interactable || !active_and_enabled()) return false;
    // Counted before the handlers run, so a handler that looks at the count already sees this
    // press.
    ++presses_;
    auto handlers = handlers_;  // a handler may rebind
    // A handler may destroy this button, for example by closing its window. The reference is
    // tested after each call; once it is dead the remaining handlers are skipped, and nothing
    // after the loop touches a member.
    auto alive = ref();
    for (auto& h : handlers) {
        if (h) h();
        if (!alive) break;
    }
    return true;
}

bool Button::load(const nlohmann::json& j, std::string* error) {
    Fields f(j, error);
    f.opt("interactable", interactable);
    return f.ok();
}

void InputField::set_text(std::string text) {
    // There is no test for equal text here, unlike Text::set_text: setting the same value again
    // still runs the handlers.
    text_ = std::move(text);
    // The loop runs over a copy, so a handler that binds or unbinds others does not disturb the
    // iteration. Such changes count from the next set_text.
    auto handlers = handlers_;
    for (auto& h : handlers)
        if (h) h(text_);
}

bool InputField::load(const nlohmann::json& j, std::string* error) {
    Fields f(j, error);
    // Writes text_ itself, so loading does not run the change handlers.
    f.opt("text", text_).opt("interactable", interactable);
    return f.ok();
}

void Toggle::set_on(bool on) {
    if (on == on_) return;
    // Stored before the handlers run. A handler that calls set_on with the same value then returns
    // at the equality test above instead of recursing.
    on_ = on;
    auto handlers = handlers_;
    for (auto& h : handlers)
        if (h) h(on_);
}

bool Toggle::load(const nlohmann::json& j, std::string* error) {
    Fields f(j, error);
    // Sets on_ without telling the handlers, so whoever needs the loaded value has to read it.
    f.opt("on", on_).opt("interactable", interactable);
    return f.ok();
}

// The path is resolved on every call and the result is not kept, so a changed content_path takes
// effect at once. A detached view has no content.
GameObject* ScrollView::content() const { return attached() ? object().try_find(content_path) : nullptr; }

bool ScrollView::load(const nlohmann::json& j, std::string* error) {
    Fields f(j, error);
    f.opt("content", content_path);
    return f.ok();
}

// ------------------------------------------------------------ 2D -----------

namespace {
bool read_mask_interaction(const nlohmann::json& j, MaskInteraction& out, std::string* error) {
    // A missing field is no error and leaves `out` as the caller had it.
    if (!j.contains("mask_interaction")) return true;
    const auto& v = j["mask_interaction"];
    // A value that is not a string, such as 1, becomes empty text here and so ends in the error
    // branch below.
    std::string s = v.is_string() ? v.get<std::string>() : "";
    if (s == "none")
        out = MaskInteraction::None;
    else if (s == "inside")
        out = MaskInteraction::VisibleInsideMask;
    else if (s == "outside")
        out = MaskInteraction::VisibleOutsideMask;
    else {
        if (error) *error = "field \"mask_interaction\": expected \"none\", \"inside\" or \"outside\"";
        return false;
    }
    return true;
}
}  // namespace

bool SpriteRenderer::load(const nlohmann::json& j, std::string* error) {
    Fields f(j, error);
    f.opt("color", color).opt("sorting_order", sorting_order).opt("flip_x", flip_x).opt("flip_y", flip_y);
    // The order matters for the message: the mask field is read only if the plain fields were
    // good, so `error` keeps the first problem found.
    if (!f.ok() || !read_mask_interaction(j, mask_interaction, error)) return false;
    if (j.contains("sprite")) {
        sprite = read_sprite(j["sprite"], error);
        if (!sprite) return false;
    }
    return true;
}

bool SpriteMask::load(const nlohmann::json& j, std::string* error) {
    Fields f(j, error);
    f.opt("custom_range", custom_range).opt("front_order", front_order).opt("back_order", back_order);
    if (!f.ok()) return false;
    if (j.contains("sprite")) {
        sprite = read_sprite(j["sprite"], error);
        if (!sprite) return false;
    }
    return true;
}

SpriteRef SpriteAtlas::get_sprite(std::string_view name) const {
    // Returns a fresh copy and not the stored sprite: asking for "star" gives a new sprite named
    // "star(Clone)". Code that compares names has to allow for the suffix, and two calls never
    // return the same pointer. With duplicate names the first one loaded wins.
    for (auto& s : sprites_)
        if (s->name == name) return make_sprite(s->name + "(Clone)", s->width, s->height);
    return nullptr;
}

std::vector<SpriteRef> SpriteAtlas::get_sprites() const {
    std::vector<SpriteRef> out;
    out.reserve(sprites_.size());
    // The copies are in stored order and carry the same "(Clone)" suffix as those of get_sprite.
    for (auto& s : sprites_) out.push_back(make_sprite(s->name + "(Clone)", s->width, s->height));
    return out;
}

bool SpriteAtlas::load(const nlohmann::json& j, std::string* error) {
    if (!j.contains("sprites")) return true;
    const auto& list = j["sprites"];
    if (!list.is_array()) {
        if (error) *error = "field \"sprites\": expected an array";
        return false;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        // The entry's own message is collected apart so that its index can be put in front: a bad
        // third sprite is reported as "sprites/2: ...".
        std::string err;
        SpriteRef s = read_sprite(list[i], &err);
        if (!s) {
            if (error) *error = "sprites/" + std::to_string(i) + ": " + err;
            return false;
        }
        sprites_.push_back(s);
    }
    return true;
}

// ------------------------------------------------------------ animation ----

void Animation::add_clip(AnimationClipRef clip) {
    if (!clip) return;
    for (auto& c : clips_)
        if (c->name == clip->name) {
            // A clip of the same name is replaced in its slot and not appended, so the order stays
            // and play() without a default still picks the same first name. A clip already playing
            // is held by playing_ and runs on as it was.
            c = std::move(clip);
            return;
        }
    clips_.push_back(std::move(clip));
}

AnimationClipRef Animation::clip(std::string_view name) const {
    for (auto& c : clips_)
        if (c->name == name) return c;
    return nullptr;
}

bool Animation::play(std::string_view name) {
    AnimationClipRef c = clip(name);
    if (!c) {
        // An unknown name is reported and changes nothing: whatever was playing goes on.
        report_content_error("animation of " + where(*this) + " has no clip \"" + std::string(name) + "\"");
        return false;
    }
    playing_ = c;
    time_ = 0;
    // Marks that no step has run yet, so the next advance also fires the events at time 0.
    fresh_ = true;
    // Raised even when the same clip starts again. That is how an advance in the middle of its
    // events notices that an event restarted the player, which comparing clips would not show.
    ++serial_;
    if (attached() && Trace::enabled()) trace_text("clip", {{"object", object().path()}, {"clip", c->name}});
    return true;
}

bool Animation::play() {
    // Without a named default the first clip added is played. Only a player with no clips at all
    // is an error here.
    if (default_clip.empty()) {
        if (clips_.empty()) {
            report_content_error("animation of " + where(*this) + " has no clip to play");
            return false;
        }
        return play(clips_.front()->name);
    }
    return play(default_clip);
}

void Animation::stop() {
    playing_.reset();
    time_ = 0;
    // Tells an advance that is still firing events that playback ended, so it leaves without
    // writing its time back.
    ++serial_;
}

void Animation::stop(std::string_view name) {
    // Stops only if that clip is the current one; naming another clip leaves playback alone.
    if (playing_ && playing_->name == name) stop();
}

bool Animation::is_playing(std::string_view name) const { return playing_ && playing_->name == name; }

std::string_view Animation::current() const { return playing_ ? std::string_view(playing_->name) : std::string_view(); }

void Animation::set_time(float t) {
    if (!playing_) return;
    // A negative time counts as 0. The jump itself fires none of the events it passes over.
    time_ = std::max(0.0f, t);
    // Going back to the very start makes the time 0 events due again, as after play.
    fresh_ = time_ == 0;
}

void Animation::set_speed(std::string_view name, float s) {
    auto it = speeds_.find(name);
    if (it == speeds_.end())
        speeds_.emplace(std::string(name), s);
    else
        it->second = s;
}

float Animation::speed(std::string_view name) const {
    auto it = speeds_.find(name);
    // A clip without an entry runs at normal speed.
    return it == speeds_.end() ? 1.0f : it->second;
}

void Animation::on_awake() {
    if (play_on_awake) play();
}

namespace {
// A looping clip wraps at most this many times in one frame; a clip far
// shorter than a frame skips the rest of its wraps instead of freezing the
// frame loop.
constexpr int kMaxWrapsPerFrame = 64;

// Fires the events of `clip` with from < time <= to (from < 0 includes 0).
// Returns false when the player was replaced, stopped or destroyed meanwhile.
template <class IsSame>
bool fire_events(const AnimationClip& clip, double from, double to, GameObject& obj, IsSame still_same) {
    // Events fire in the order the clip lists them, which is not sorted by time here.
    for (const auto& ev : clip.events) {
        const double t = ev.time;
        // The window is open at its start and closed at its end, so an event on a frame boundary
        // fires once. With steps 0.4 to 0.5 and 0.5 to 0.6, an event at 0.5 fires in the first
        // step and is skipped in the second. The tolerance keeps this true when the sums are
        // slightly off.
        const bool after_from = from < 0 ? true : t > from + kTimeEps;
        if (!after_from || t > to + kTimeEps) continue;
        // An event nobody receives is reported as a content error, and the clip plays on.
        if (!obj.send_event(ev.function)) {
            Scene* sc = obj.scene();
            report_content_error("animation event \"" + ev.function + "\" of clip \"" + clip.name + "\" on " +
                                 obj.path() + " has no receiver in scene \"" + (sc ? sc->name() : std::string()) +
                                 "\"");
        }
        // Asked after every event, since any receiver may have changed the player. The events left
        // belong to playback that is over and must not fire.
        if (!still_same()) return false;
    }
    return true;
}

// A looping clip longer than zero never gives Ended; Running covers its wraps as well.
enum class ClipStep { Running, Ended, Interrupted };

// Advances a clip's time by `step` seconds, firing the events it passes
// (with `fresh`, those at time 0 too). A looping clip wraps; a one-shot clip
// stops at its length and reports Ended (again on later calls, holding its
// end). Interrupted: an event replaced, stopped or destroyed the player, which
// then owns its state.
template <class IsSame>
ClipStep step_clip(const AnimationClip& clip, double& time, bool& fresh, double step, GameObject& obj,
                   IsSame still_same) {
    // A negative length counts as 0. A looping clip of length 0 fails the test below and is
    // treated as one-shot, since wrapping by 0 would make no progress.
    const double len = std::max(0.0, static_cast<double>(clip.length));
    const bool was_fresh = fresh;
    double from = fresh ? -1.0 : time;
    // Cleared before any event fires. `fresh` refers to the player's own flag, so clearing it
    // later would wipe out the mark set by an event that calls play.
    fresh = false;
    double to = time + step;
    if (clip.loop && len > 0) {
        // Each pass plays to the end of the clip and carries the rest over. For length 1, time
        // 0.75 and step 1.5, `to` is 2.25: the first pass fires what lies after 0.75 up to 1 and
        // leaves 1.25, the second fires a whole round and leaves 0.25, and the call after the loop
        // fires 0 to 0.25.
        for (int wraps = 0; to >= len - kTimeEps; ++wraps) {
            if (wraps == kMaxWrapsPerFrame) {
                // `from` is still -1 here, so after the skipped rounds the events from 0 to the
                // final position fire once.
                to = std::fmod(to, len);
                break;
            }
            if (!fire_events(clip, from, len, obj, still_same)) return ClipStep::Interrupted;
            to -= len;
            from = -1.0;
            // Landing on the end counts as being at the start of the next round, and a tiny
            // negative rest is removed. The call after the loop then fires the time 0 events now;
            // the next step starts from 0 with an open window and does not repeat them.
            if (to < kTimeEps) {
                to = 0;
                break;
            }
        }
        if (!fire_events(clip, from, to, obj, still_same)) return ClipStep::Interrupted;
        time = to;
        return ClipStep::Running;
    }
    // A clip already at its end fires nothing more. The fresh test lets a clip of length 0 through
    // once: its time equals its length from the start, and its events would otherwise never fire.
    if (!was_fresh && time >= len - kTimeEps) return ClipStep::Ended;
    // Capped at the length, so a long frame does not fire events placed beyond the end.
    if (!fire_events(clip, from, std::min(to, len), obj, still_same)) return ClipStep::Interrupted;
    if (to >= len - kTimeEps) {
        time = len;
        return ClipStep::Ended;
    }
    time = to;
    return ClipStep::Running;
}
}  // namespace

void Animation::advance(float dt) {
    if (!playing_ || !attached()) return;
    // Negative speeds count as 0: clips do not run backwards.
    const double step =
        static_cast<double>(dt) * std::max(0.0f, speeds_.empty() ? 1.0f : speed(playing_->name));
    // A fresh clip goes on even with a step of 0, so events at time 0 fire on the first advance
    // even when the clip's speed is 0.
    if (step <= 0 && !fresh_) return;
    if (playing_->events.empty()) {
        // Without events nothing can replace, stop or destroy the player
        // while the clip steps.
        const AnimationClip& playing = *playing_;
        if (step_clip(playing, time_, fresh_, step, object(), [] { return true; }) != ClipStep::Ended) return;
        // Copied out before playing_ is reset, because that may release the clip `playing` refers
        // to.
        const bool disable = playing.disable_at_end;
        playing_.reset();
        ++serial_;
        if (disable) set_enabled(false);
        return;
    }
    AnimationClipRef clip = playing_;  // an event may replace it
    const uint32_t serial = serial_;
    Ref<Component> alive = ref();
    // The reference is tested first: serial_ is a member and may not be read once the component is
    // destroyed.
    auto same = [&] { return alive.valid() && serial_ == serial; };
    // After Interrupted no member may be touched, as the component may be gone or already playing
    // something else. Only a clip that ended by itself reaches the lines below.
    if (step_clip(*clip, time_, fresh_, step, object(), same) != ClipStep::Ended) return;
    playing_.reset();
    ++serial_;
    if (clip->disable_at_end) set_enabled(false);
}

bool Animation::load(const nlohmann::json& j, std::string* error) {
    Fields f(j, error);
    f.opt("default", default_clip).opt("play_on_awake", play_on_awake);
    if (!f.ok()) return false;
    if (j.contains("clips")) {
        const auto& list = j["clips"];
        if (!list.is_array()) {
            if (error) *error = "field \"clips\": expected an array";
            return false;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            std::string err;
            AnimationClipRef c = read_animation_clip(list[i], &err);
            if (!c) {
                if (error) *error = "clips/" + std::to_string(i) + ": " + err;
                return false;
            }
            add_clip(c);
        }
    }
    if (j.contains("speeds") && j["speeds"].is_object())
        for (auto& [k, v] : j["speeds"].items())
            if (v.is_number()) set_speed(k, v.get<float>());
    // Checked after the clips are in, so a wrong default shows up at load and not at the first
    // play.
    if (!default_clip.empty() && !clip(default_clip)) {
        if (error) *error = "field \"default\": no clip \"" + default_clip + "\"";
        return false;
    }
    return true;
}

// ------------------------------------------------------------ animator -----

void Animator::add_state(State s) {
    for (auto& x : states_)
        if (x.name == s.name) {
            // Replaced in place so that the indexes of the states stay the same; current_ is such
            // an index.
            x = std::move(s);
            return;
        }
    states_.push_back(std::move(s));
}

const Animator::State* Animator::find_state(std::string_view name) const {
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

void Animator::set_bool(std::string_view name, bool value) {
    auto it = bools_.find(name);
    // Parameters have to be declared first. A misspelt name is reported and not quietly created,
    // while get_bool reads an unknown name as false without a report.
    if (it == bools_.end()) {
        report_content_error("animator of " + where(*this) + " has no bool parameter \"" + std::string(name) + "\"");
        return;
    }
    it->second = value;
}

bool Animator::get_bool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::set_trigger(std::string_view name) {
    auto it = triggers_.find(name);
    if (it == triggers_.end()) {
        report_content_error("animator of " + where(*this) + " has no trigger \"" + std::string(name) + "\"");
        return;
    }
    // Stays set over frames until a transition that asks for it is taken or reset_trigger clears
    // it.
    it->second = true;
}

void Animator::reset_trigger(std::string_view name) {
    auto it = triggers_.find(name);
    if (it == triggers_.end()) {
        report_content_error("animator of " + where(*this) + " has no trigger \"" + std::string(name) + "\"");
        return;
    }
    it->second = false;
}

bool Animator::trigger(std::string_view name) const {
    auto it = triggers_.find(name);
    return it != triggers_.end() && it->second;
}

bool Animator::play(std::string_view state) {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == state) {
            // Playing the current state again restarts its clip from 0. An unknown name leaves the
            // current state running.
            current_ = static_cast<int>(i);
            time_ = 0;
            fresh_ = true;
            ++serial_;
            if (attached() && Trace::enabled() && states_[i].clip)
                trace_text("clip",
                           {{"object", object().path()}, {"clip", states_[i].clip->name}, {"state", states_[i].name}});
            return true;
        }
    report_content_error("animator of " + where(*this) + " has no state \"" + std::string(state) + "\"");
    return false;
}

std::string_view Animator::state() const {
    return current_ >= 0 ? std::string_view(states_[static_cast<size_t>(current_)].name) : std::string_view();
}

bool Animator::state_ended() const {
    if (current_ < 0) return false;
    const State& s = states_[static_cast<size_t>(current_)];
    // A state without a clip, or with a looping one, never ends, so an "at_end" transition does
    // not leave it.
    if (!s.clip || s.clip->loop) return false;
    return time_ >= s.clip->length - kTimeEps;
}

void Animator::on_awake() {
    if (!default_state.empty())
        play(default_state);
    else if (!states_.empty())
        play(states_.front().name);
}

void Animator::advance(float dt) {
    // Transitions are tried in the order they were added, and at most one is taken per call. The
    // state it leads to then steps its clip by the same `dt`, so a change costs no frame.
    if (current_ < 0 || !attached()) return;
    // Transitions.
    for (const auto& t : transitions_) {
        if (!(t.from.empty() || t.from == "*" || t.from == state())) continue;
        // A transition from any state does not lead back into the state already playing; otherwise
        // a bool that stays true would restart the clip every frame. One that names the state in
        // `from` may restart it.
        if (t.to == state() && (t.from.empty() || t.from == "*")) continue;
        if (t.at_end && !state_ended()) continue;
        // All conditions have to hold together, and a transition without conditions passes at
        // once.
        bool ok = true;
        for (const auto& c : t.conditions) {
            switch (c.kind) {
                case Condition::Kind::IsTrue: ok = ok && get_bool(c.param); break;
                case Condition::Kind::IsFalse: ok = ok && !get_bool(c.param); break;
                case Condition::Kind::Trigger: ok = ok && trigger(c.param); break;
            }
        }
        if (!ok) continue;
        // Triggers are used up only by the transition that is taken. One that fails on another
        // condition leaves its trigger set for later transitions and later frames.
        for (const auto& c : t.conditions)
            if (c.kind == Condition::Kind::Trigger) triggers_[c.param] = false;
        if (!play(t.to)) return;
        break;
    }
    // Looked up only now, since a transition may have changed current_.
    const State& s = states_[static_cast<size_t>(current_)];
    if (!s.clip) return;
    // Both speeds multiply: an animator speed of 2 with a state speed of 0.5 plays at the normal
    // rate. A negative value of either one counts as 0 and holds the clip.
    const double step = static_cast<double>(dt) * std::max(0.0f, speed) * std::max(0.0f, s.speed);
    if (step <= 0 && !fresh_) return;
    if (s.clip->events.empty()) {
        // Without events nothing can change the state while the clip steps.
        step_clip(*s.clip, time_, fresh_, step, object(), [] { return true; });  // a one-shot clip holds its end
        return;
    }
    AnimationClipRef clip = s.clip;  // an event may change the state
    const uint32_t serial = serial_;
    Ref<Component> alive = ref();
    auto same = [&] { return alive.valid() && serial_ == serial; };
    step_clip(*clip, time_, fresh_, step, object(), same);  // a one-shot clip holds its end
}

bool Animator::load(const nlohmann::json& j, std::string* error) {
    Fields f(j, error);
    f.opt("default", default_state).opt("speed", speed);
    if (!f.ok()) return false;
    // Always returns false, so a caller can set the message and leave in one statement.
    auto fail = [&](const std::string& m) {
        if (error) *error = m;
        return false;
    };
    // Sections are read in order of dependence: parameters and states come before transitions,
    // which are checked against them by name.
    if (j.contains("bools")) {
        if (!j["bools"].is_object()) return fail("field \"bools\": expected an object of name: value");
        for (auto& [k, v] : j["bools"].items()) {
            if (!v.is_boolean()) return fail("bools/" + k + ": expected true or false");
            add_bool(k, v.get<bool>());
        }
    }
    if (j.contains("triggers")) {
        if (!j["triggers"].is_array()) return fail("field \"triggers\": expected an array of names");
        for (auto& v : j["triggers"]) {
            if (!v.is_string()) return fail("triggers: expected names");
            add_trigger(v.get<std::string>());
        }
    }
    if (j.contains("states")) {
        if (!j["states"].is_array()) return fail("field \"states\": expected an array");
        for (size_t i = 0; i < j["states"].size(); ++i) {
            const auto& e = j["states"][i];
            std::string p = "states/" + std::to_string(i);
            if (!e.is_object() || !e.contains("name") || !e["name"].is_string())
                return fail(p + ": field \"name\" is missing");
            State s;
            s.name = e["name"].get<std::string>();
            if (e.contains("clip")) {
                std::string err;
                s.clip = read_animation_clip(e["clip"], &err);
                if (!s.clip) return fail(p + ": " + err);
            }
            if (e.contains("speed")) {
                if (!e["speed"].is_number()) return fail(p + ": field \"speed\": expected a number");
                s.speed = e["speed"].get<float>();
            }
            add_state(std::move(s));
        }
    }
    if (j.contains("transitions")) {
        if (!j["transitions"].is_array()) return fail("field \"transitions\": expected an array");
        for (size_t i = 0; i < j["transitions"].size(); ++i) {
            const auto& e = j["transitions"][i];
            std::string p = "transitions/" + std::to_string(i);
            if (!e.is_object() || !e.contains("to") || !e["to"].is_string()) return fail(p + ": field \"to\" is missing");
            Transition t;
            t.to = e["to"].get<std::string>();
            // Unknown targets are refused here, so advance can expect play(t.to) to find its
            // state.
            if (!find_state(t.to)) return fail(p + ": no state \"" + t.to + "\"");
            if (e.contains("from")) {
                if (!e["from"].is_string()) return fail(p + ": field \"from\": expected a state name");
                t.from = e["from"].get<std::string>();
                if (t.from != "*" && !t.from.empty() && !find_state(t.from)) return fail(p + ": no state \"" + t.from + "\"");
            }
            // Anything but a true boolean counts as false and is not an error.
            if (e.contains("at_end")) t.at_end = e["at_end"].is_boolean() && e["at_end"].get<bool>();
            // Appends one condition per name, and the three lists add up: "if_true": ["open"] with
            // "trigger": ["go"] needs both to hold. A missing list adds nothing.
            auto add_conds = [&](const char* key, Condition::Kind kind) -> bool {
                if (!e.contains(key)) return true;
                if (!e[key].is_array()) return fail(p + ": field \"" + key + "\": expected an array of names");
                for (auto& v : e[key]) {
                    if (!v.is_string()) return fail(p + ": field \"" + key + "\": expected names");
                    std::string name = v.get<std::string>();
                    // Each kind is looked up in its own map, so a trigger named under "if_true" is
                    // refused even though the name exists.
                    bool known = kind == Condition::Kind::Trigger ? triggers_.count(name) != 0 : bools_.count(name) != 0;
                    if (!known) return fail(p + ": no parameter \"" + name + "\"");
                    t.conditions.push_back({name, kind});
                }
                return true;
            };
            if (!add_conds("if_true", Condition::Kind::IsTrue) || !add_conds("if_false", Condition::Kind::IsFalse) ||
                !add_conds("trigger", Condition::Kind::Trigger))
                return false;
            add_transition(std::move(t));
        }
    }
    if (!default_state.empty() && !find_state(default_state))
        return fail("field \"default\": no state \"" + default_state + "\"");
    return true;
}

// ------------------------------------------------------------ particles ----

void ParticleSystem::play() {
    playing_ = true;
    time_ = 0;
    // Counts starts, so a replay can be noticed even if the system was already playing.
    ++plays_;
}

// Leaves time_ where it was; the next play sets it back to 0.
void ParticleSystem::stop() { playing_ = false; }

void ParticleSystem::simulate(float dt) {
    if (!playing_ || dt <= 0) return;
    // For a looping system the time simply keeps growing and is not wrapped at the duration.
    time_ += dt;
    if (!loop && time_ >= static_cast<double>(duration) - kTimeEps) {
        // A one-shot system rests exactly at its duration, without the overshoot of the last
        // frame.
        time_ = duration;
        playing_ = false;
    }
}

void ParticleSystem::on_awake() {
    if (play_on_awake) play();
}

bool ParticleSystem::load(const nlohmann::json& j, std::string* error) {
    Fields f(j, error);
    f.opt("duration", duration)
        .opt("loop", loop)
        .opt("play_on_awake", play_on_awake)
        .opt("start_color", start_color)
        .opt("start_speed", start_speed)
        .opt("start_size", start_size)
        .opt("start_lifetime", start_lifetime);
    return f.ok();
}

// ------------------------------------------------------------ audio --------

void AudioSource::play() {
    // Without a clip, or while inactive, the call is ignored: nothing is counted, traced or
    // reported.
    if (!clip || !active_and_enabled()) return;
    playing_ = true;
    time_ = 0;
    ++plays_;
    if (Trace::enabled()) trace_text("sound", {{"object", object().path()}, {"clip", clip->name}});
}

void AudioSource::set_time(float seconds) {
    if (!clip) return;
    // Keeps the position within the clip. It does not start a stopped source, and play goes back
    // to 0.
    time_ = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(clip->length));
}

void AudioSource::advance(float dt, bool listener_paused) {
    if (!playing_) return;
    // Going inactive ends the sound for good; becoming active again does not resume it. This comes
    // before the pause test, so it applies while the listener is paused too.
    if (!active_and_enabled() || !clip) {
        playing_ = false;
        return;
    }
    if (listener_paused && !ignore_listener_pause) return;
    // Pitch also scales how fast the sound runs: at 2 a clip ends in half its length. A pitch of 0
    // or less holds the position.
    time_ += static_cast<double>(dt) * std::max(0.0f, pitch);
    const double len = clip->length;
    if (time_ >= len - kTimeEps) {
        if (loop && len > 0) {
            time_ = std::fmod(time_, len);
            // A time just short of the end passes the tolerance test but comes out of fmod
            // unchanged. It counts as the start of the next round, so the end is not reached
            // twice.
            if (time_ > len - kTimeEps) time_ = 0;
        } else {
            // A finished one-shot sound rewinds to 0, unlike a particle system, which rests at its
            // end.
            time_ = 0;
            playing_ = false;
        }
    }
}

void AudioSource::on_awake() {
    if (play_on_awake) play();
}

bool AudioSource::load(const nlohmann::json& j, std::string* error) {
    Fields f(j, error);
    f.opt("volume", volume)
        .opt("pitch", pitch)
        .opt("loop", loop)
        .opt("mute", mute)
        .opt("play_on_awake", play_on_awake)
        .opt("ignore_listener_pause", ignore_listener_pause);
    if (!f.ok()) return false;
    if (j.contains("clip")) {
        clip = read_audio_clip(j["clip"], error);
        if (!clip) return false;
    }
    return true;
}

// ------------------------------------------------------------ 3D -----------

bool Camera::load(const nlohmann::json& j, std::string* error) {
    Fields f(j, error);
    f.opt("background", background)
        .opt("orthographic", orthographic)
        .opt("size", size)
        .opt("field_of_view", field_of_view)
        .opt("depth", depth);
    return f.ok();
}

bool Light::load(const nlohmann::json& j, std::string* error) {
    Fields f(j, error);
    std::string kind_name;
    f.opt("color", color).opt("intensity", intensity).opt("range", range).opt("kind", kind_name);
    if (!f.ok()) return false;
    // A light without a "kind" is directional. The names have to match exactly, lower case
    // included.
    if (kind_name.empty() || kind_name == "directional")
        kind = Kind::Directional;
    else if (kind_name == "point")
        kind = Kind::Point;
    else if (kind_name == "spot")
        kind = Kind::Spot;
    else {
        if (error) *error = "field \"kind\": expected \"directional\", \"point\" or \"spot\"";
        return false;
    }
    return true;
}

namespace {
// Makes a separate Material with the same values; an empty slot stays empty, so indexes keep their
// meaning.
MaterialRef copy_material(const MaterialRef& m) { return m ? std::make_shared<Material>(*m) : nullptr; }

bool read_material(const nlohmann::json& j, Material& m, std::string* error) {
    // A plain string is the short form and sets only the name; the other values keep their
    // defaults.
    if (j.is_string()) {
        m.name = j.get<std::string>();
        return true;
    }
    if (!j.is_object()) {
        if (error) *error = "expected a material name or object";
        return false;
    }
    Fields f(j, error);
    f.opt("name", m.name).opt("color", m.color).opt("emission", m.emission);
    if (!f.ok()) return false;
    if (j.contains("offsets") && j["offsets"].is_object())
        for (auto& [k, v] : j["offsets"].items()) {
            if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
                if (error) *error = "offsets/" + k + ": expected [x, y]";
                return false;
            }
            m.set_texture_offset(k, {v[0].get<float>(), v[1].get<float>()});
        }
    return true;
}
}  // namespace

// Written by hand because copying the pointers would share the materials: a colour changed on a
// clone would show on the original too. A field added to the class has to be copied here as well.
Renderer::Renderer(const Renderer& o) : Cloneable<Renderer>(o), blend_shapes(o.blend_shapes) {
    for (auto& m : o.materials) materials.push_back(copy_material(m));
}

Material& Renderer::material(size_t k) {
    // An index out of range or an empty slot does not fail. The caller gets the material from
    // make_sink, and writing to it changes none of this renderer's own.
    if (k < materials.size() && materials[k]) return *materials[k];
    return *detail::make_sink<Material>();
}

void Renderer::set_blend_shape_weight(size_t i, float w) {
    if (i >= 64) return;
    // Grows on demand and fills the gap with 0: setting weight 3 on an empty list gives 0, 0, 0,
    // w. The limit of 64 above keeps a wild index from allocating a huge list.
    if (i >= blend_shapes.size()) blend_shapes.resize(i + 1, 0.0f);
    blend_shapes[i] = w;
}

bool Renderer::load(const nlohmann::json& j, std::string* error) {
    if (j.contains("materials")) {
        if (!j["materials"].is_array()) {
            if (error) *error = "field \"materials\": expected an array";
            return false;
        }
        for (size_t i = 0; i < j["materials"].size(); ++i) {
            auto m = std::make_shared<Material>();
            std::string err;
            if (!read_material(j["materials"][i], *m, &err)) {
                if (error) *error = "materials/" + std::to_string(i) + ": " + err;
                return false;
            }
            materials.push_back(m);
        }
    }
    if (j.contains("blend_shapes") && j["blend_shapes"].is_array())
        for (auto& v : j["blend_shapes"]) blend_shapes.push_back(v.is_number() ? v.get<float>() : 0.0f);
    return true;
}

// Like the Renderer copy, this gives the clone a material of its own. Every member is listed by
// hand; one left out would silently start from its default in each clone.
LineRenderer::LineRenderer(const LineRenderer& o)
    : Cloneable<LineRenderer>(o),
      points(o.points),
      world_space(o.world_space),
      start_color(o.start_color),
      end_color(o.end_color),
      start_width(o.start_width),
      end_width(o.end_width),
      material(copy_material(o.material)) {}

bool LineRenderer::load(const nlohmann::json& j, std::string* error) {
    Fields f(j, error);
    f.opt("world_space", world_space)
        .opt("start_color", start_color)
        .opt("end_color", end_color)
        .opt("start_width", start_width)
        .opt("end_width", end_width);
    if (!f.ok()) return false;
    if (j.contains("points")) {
        if (!j["points"].is_array()) {
            if (error) *error = "field \"points\": expected an array";
            return false;
        }
        for (auto& p : j["points"]) {
            if (!p.is_array() || p.size() != 3) {
                if (error) *error = "field \"points\": expected [x, y, z] points";
                return false;
            }
            points.push_back({p[0].get<float>(), p[1].get<float>(), p[2].get<float>()});
        }
    }
    if (j.contains("positions") && j["positions"].is_number_integer()) points.resize(j["positions"].get<size_t>());
    if (j.contains("material")) {
        if (!read_material(j["material"], *material, error)) return false;
    }
    return true;
}

}  // namespace engine
