/*
 * Turns scene JSON into live objects, and packs scenes into bundle files that can be loaded again.
 * Text goes through the depth check and the parser, then has its includes resolved, and then one
 * Builder walk with a null scene checks it before a second walk over the same content makes the
 * objects. During a walk a static pointer leads to that scene's asset tables, which is how sprites
 * and clips are found by name. Loading a bundle needs the catalogue first, then the bundle's
 * dependencies, then a matching hash. Failures come back as false or an empty result, with the
 * reason in the optional error text.
 */
#include "engine/content.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/log.h"
#include "engine/runtime.h"

namespace engine {

using nlohmann::json;

// ------------------------------------------------------------ registry -----

namespace {
// The engine's own component classes, attached by "type" in scene files.
template <class... T>
struct ClassTable {
    // A class that merely inherited registered_class from its base would name the base here and
    // fail to compile, instead of being registered under the base's name.
    static_assert((std::is_same_v<typename T::registered_class, T> && ...));
    // The fold makes one map entry per class, keyed by its registered_name. If two classes shared
    // a name, the one later in the list would win.
    static void add_to(std::map<std::string, ComponentFactory, std::less<>>& m) {
        ((m[std::string(T::registered_name)] = [] { return std::make_unique<T>(); }), ...);
    }
};
using EngineClasses = ClassTable<Text, Image, Button, InputField, Toggle, ScrollView, SpriteRenderer, SpriteMask,
                                 SpriteAtlas, Animation, Animator, ParticleSystem, AudioSource, Camera, Light,
                                 Renderer, LineRenderer>;

// Returns the one shared map of factories.
std::map<std::string, ComponentFactory, std::less<>>& factories() {
    // Built on the first call, so static initialisers in other source files can call
    // register_component without depending on initialisation order. The engine's classes go in
    // before any outside registration can.
    static std::map<std::string, ComponentFactory, std::less<>> f = [] {
        std::map<std::string, ComponentFactory, std::less<>> m;
        EngineClasses::add_to(m);
        return m;
    }();
    return f;
}
}  // namespace

// Registering a name again replaces the earlier factory, and this holds for the engine's own names
// too.
void register_component(std::string class_name, ComponentFactory factory) {
    factories()[std::move(class_name)] = std::move(factory);
}

bool component_registered(std::string_view class_name) { return factories().find(class_name) != factories().end(); }

// Gives nullptr for an unknown name, for an empty factory and for a factory that returns nothing,
// so callers need a single test.
std::unique_ptr<Component> make_component(std::string_view class_name) {
    auto it = factories().find(class_name);
    if (it == factories().end() || !it->second) return nullptr;
    auto c = it->second();
    // Records the name that was looked up, which is the name used in scene content and need not be
    // the C++ class name.
    if (c) c->class_name_ = std::string(class_name);
    return c;
}

// ------------------------------------------------------------ fields -------

Fields& Fields::fail(const char* key, const char* what) {
    // The first failure keeps its message. If both "position" and "scale" are malformed, the text
    // names "position", because it is read first. ok_ turns false even when the caller passed no
    // error string.
    if (ok_ && error_) *error_ = std::string("field \"") + key + "\" " + what;
    ok_ = false;
    return *this;
}

// Shared pattern of the opt overloads: an absent key leaves out as the caller set it, so defaults
// are given by initialising the variable. After one failure the rest of the chain does nothing, so
// a single ok() test at the end is enough. An integer such as 2 counts as a number here.
Fields& Fields::opt(const char* key, float& out) {
    if (!ok_ || !has(key)) return *this;
    if (!j_[key].is_number()) return fail(key, "expected a number");
    out = j_[key].get<float>();
    return *this;
}
Fields& Fields::opt(const char* key, double& out) {
    if (!ok_ || !has(key)) return *this;
    if (!j_[key].is_number()) return fail(key, "expected a number");
    out = j_[key].get<double>();
    return *this;
}
Fields& Fields::opt(const char* key, int& out) {
    if (!ok_ || !has(key)) return *this;
    // A value written as 3.0 is refused, since the parser stores it as a floating-point number.
    if (!j_[key].is_number_integer()) return fail(key, "expected an integer");
    // Read at 64 bits and compared before narrowing, so 3000000000 is reported as out of range
    // instead of becoming a wrong int.
    int64_t v = j_[key].get<int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) return fail(key, "is out of range");
    out = static_cast<int>(v);
    return *this;
}
Fields& Fields::opt(const char* key, bool& out) {
    if (!ok_ || !has(key)) return *this;
    // Strict: 0, 1 and "true" are refused.
    if (!j_[key].is_boolean()) return fail(key, "expected true or false");
    out = j_[key].get<bool>();
    return *this;
}
Fields& Fields::opt(const char* key, std::string& out) {
    if (!ok_ || !has(key)) return *this;
    if (!j_[key].is_string()) return fail(key, "expected a text");
    out = j_[key].get<std::string>();
    return *this;
}
namespace {
// True for an array of exactly n numbers. The vector and colour readers index and convert the
// elements without further tests, so they must call this first.
bool numbers(const json& v, size_t n) {
    if (!v.is_array() || v.size() != n) return false;
    for (auto& x : v)
        if (!x.is_number()) return false;
    return true;
}
}  // namespace
Fields& Fields::opt(const char* key, Vec3& out) {
    if (!ok_ || !has(key)) return *this;
    const json& v = j_[key];
    if (!numbers(v, 3)) return fail(key, "expected [x, y, z]");
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    return *this;
}
Fields& Fields::opt(const char* key, Vec2& out) {
    if (!ok_ || !has(key)) return *this;
    const json& v = j_[key];
    if (!numbers(v, 2)) return fail(key, "expected [x, y]");
    out = {v[0].get<float>(), v[1].get<float>()};
    return *this;
}
Fields& Fields::opt(const char* key, Rgba& out) {
    if (!ok_ || !has(key)) return *this;
    const json& v = j_[key];
    // Three numbers mean an opaque colour: [1, 0, 0] becomes {1, 0, 0, 1}. Any length other than 3
    // or 4 is an error.
    if (numbers(v, 3))
        out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), 1.0f};
    else if (numbers(v, 4))
        out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
    else
        return fail(key, "expected [r, g, b] or [r, g, b, a]");
    return *this;
}

// ------------------------------------------------------------ assets -------

namespace {
// Returns a reference to the pointer so that AssetsScope can swap it. It is one plain static for
// the whole process, without a lock, so two threads must not build or check scenes at the same
// time.
SceneAssets*& assets_ptr() {
    static SceneAssets* p = nullptr;
    return p;
}
// Makes a set of tables current for the life of the scope. Restoring the old pointer, rather than
// clearing it, lets a walk started inside another one hand the outer tables back. The destructor
// also runs on early returns and exceptions, so the pointer never outlives the tables, which are a
// local of Builder::scene.
struct AssetsScope {
    SceneAssets* old;
    explicit AssetsScope(SceneAssets* a) : old(assets_ptr()) { assets_ptr() = a; }
    ~AssetsScope() { assets_ptr() = old; }
};
}  // namespace

// Null outside a Builder walk; names looked up then count as not found.
SceneAssets* SceneAssets::current() { return assets_ptr(); }

namespace {
// The entry `name` of one of the current scene's asset tables, or nullptr.
template <class Table>
typename Table::mapped_type table_entry(Table SceneAssets::*table, const std::string& name) {
    // The member pointer picks the table, so this one function serves sprites, audio clips and
    // animation clips. A null result means either no current tables or no such entry.
    SceneAssets* a = SceneAssets::current();
    if (!a) return nullptr;
    auto it = (a->*table).find(name);
    return it == (a->*table).end() ? nullptr : it->second;
}

// Zero is allowed. Call it after the Fields test, which has already reported a missing or
// non-numeric length.
bool length_ok(float length, std::string* error) {
    if (length >= 0) return true;  // false for NaN too
    if (error) *error = "field \"length\" must not be negative";
    return false;
}
}  // namespace

// Accepts a name or an object. A name missing from the scene's table still gives a sprite, with
// that name and size 0 by 0, whereas an unknown audio or animation clip is an error.
SpriteRef read_sprite(const json& j, std::string* error) {
    if (j.is_string()) {
        std::string name = j.get<std::string>();
        // A hit returns the table's own shared sprite, so users of the same name share one object.
        if (SpriteRef s = table_entry(&SceneAssets::sprites, name)) return s;
        return make_sprite(name);
    }
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) {
        if (error) *error = "sprite: expected a name or {\"name\", \"size\"}";
        return nullptr;
    }
    Vec2 size;
    Fields f(j, error);
    f.opt("size", size);
    if (!f.ok()) return nullptr;
    return make_sprite(j["name"].get<std::string>(), size.x, size.y);
}

// A name must already be in the scene's audio_clips table, so the tables have to be read before
// the objects. An object defines a clip in place; this function does not add it to the table.
AudioClipRef read_audio_clip(const json& j, std::string* error) {
    if (j.is_string()) {
        std::string name = j.get<std::string>();
        if (AudioClipRef c = table_entry(&SceneAssets::audio_clips, name)) return c;
        if (error) *error = "no audio clip \"" + name + "\" in the scene's audio_clips";
        return nullptr;
    }
    if (!j.is_object()) {
        if (error) *error = "audio clip: expected a name or {\"name\", \"length\"}";
        return nullptr;
    }
    auto c = std::make_shared<AudioClip>();
    Fields f(j, error);
    f.req("name", c->name).req("length", c->length);
    if (!f.ok() || !length_ok(c->length, error)) return nullptr;
    return c;
}

// Follows the same rules as read_audio_clip, and adds the optional flags and the timed events.
AnimationClipRef read_animation_clip(const json& j, std::string* error) {
    if (j.is_string()) {
        std::string name = j.get<std::string>();
        if (AnimationClipRef c = table_entry(&SceneAssets::clips, name)) return c;
        if (error) *error = "no clip \"" + name + "\" in the scene's clips";
        return nullptr;
    }
    if (!j.is_object()) {
        if (error) *error = "clip: expected a name or {\"name\", \"length\", ...}";
        return nullptr;
    }
    auto c = std::make_shared<AnimationClip>();
    Fields f(j, error);
    f.req("name", c->name).req("length", c->length).opt("loop", c->loop).opt("disable_at_end", c->disable_at_end);
    if (!f.ok() || !length_ok(c->length, error)) return nullptr;
    if (j.contains("events")) {
        if (!j["events"].is_array()) {
            if (error) *error = "field \"events\": expected an array";
            return nullptr;
        }
        for (size_t i = 0; i < j["events"].size(); ++i) {
            AnimationEvent ev;
            // Each event gets its own error text so that its index can be put in front, as in
            // "events/2: ...".
            std::string err;
            Fields g(j["events"][i], &err);
            g.req("time", ev.time).req("function", ev.function);
            if (!g.ok()) {
                if (error) *error = "events/" + std::to_string(i) + ": " + err;
                return nullptr;
            }
            c->events.push_back(ev);
        }
        // AnimationClip keeps its events ordered by time, while content may list them in any
        // order. The stable sort keeps file order for equal times: a at 0.5, b at 0.2 and c at 0.5
        // become b, a, c.
        std::stable_sort(c->events.begin(), c->events.end(), [](auto& a, auto& b) { return a.time < b.time; });
    }
    return c;
}

// ------------------------------------------------------------ build --------

namespace {
// Walks a scene's content. The same code checks and builds: with a null Scene pointer it reads and
// validates everything but makes no objects, so the two passes cannot drift apart. source is a
// reference, so the string passed in must outlive the Builder.
struct Builder {
    const std::string& source;
    std::string* error;
    bool allow_unknown_classes = false;

    // Returns false so that callers can write return fail(...). The text reads like "level.json:
    // /objects/0: expected an object".
    bool fail(const std::string& place, const std::string& what) {
        if (error) *error = source + ": " + place + ": " + what;
        return false;
    }

    // Fills the asset tables in the order sprites, audio clips, clips, and stops at the first bad
    // entry. A missing table is fine and stays empty.
    bool tables(const json& c, SceneAssets& a) {
        auto list = [&](const char* key, auto&& one) -> bool {
            if (!c.contains(key)) return true;
            if (!c[key].is_array()) return fail(std::string("/") + key, "expected an array");
            for (size_t i = 0; i < c[key].size(); ++i) {
                std::string err;
                if (!one(c[key][i], &err)) return fail("/" + std::string(key) + "/" + std::to_string(i), err);
            }
            return true;
        };
        return list("sprites",
                    [&](const json& e, std::string* err) {
                        // Entries must be definitions. A bare string would be taken by read_sprite
                        // as a reference and quietly give a sprite without a size.
                        if (!e.is_object()) {
                            *err = "expected {\"name\", \"size\"}";
                            return false;
                        }
                        SpriteRef s = read_sprite(e, err);
                        // Keyed by the sprite's name; when a name appears twice, the later entry
                        // replaces the earlier one.
                        if (s) a.sprites[s->name] = s;
                        return s != nullptr;
                    }) &&
               list("audio_clips",
                    [&](const json& e, std::string* err) {
                        // read_audio_clip would take a bare string as a lookup in the very table
                        // being filled here.
                        if (!e.is_object()) {
                            *err = "expected {\"name\", \"length\"}";
                            return false;
                        }
                        AudioClipRef s = read_audio_clip(e, err);
                        if (s) a.audio_clips[s->name] = s;
                        return s != nullptr;
                    }) &&
               list("clips", [&](const json& e, std::string* err) {
                   // Same reason as for audio clips: a string would refer to an entry, not define
                   // one.
                   if (!e.is_object()) {
                       *err = "expected {\"name\", \"length\", ...}";
                       return false;
                   }
                   AnimationClipRef s = read_animation_clip(e, err);
                   if (s) a.clips[s->name] = s;
                   return s != nullptr;
               });
    }

    // Reads fog, ambient light and skybox. A section that is absent leaves the scene's current
    // value alone.
    bool look(const json& c, Scene* scene) {
        if (c.contains("fog")) {
            // Fields left out keep the defaults of Fog, and a missing mode means linear. The scene
            // gets the whole struct at once, after all of it has been accepted.
            Fog fog;
            std::string err;
            Fields f(c["fog"], &err);
            std::string mode = "linear";
            f.opt("enabled", fog.enabled).opt("color", fog.color).opt("start", fog.start).opt("end", fog.end)
                .opt("density", fog.density).opt("mode", mode);
            if (!c["fog"].is_object()) return fail("/fog", "expected an object");
            if (!f.ok()) return fail("/fog", err);
            if (mode == "linear")
                fog.mode = Fog::Mode::Linear;
            else if (mode == "exponential")
                fog.mode = Fog::Mode::Exponential;
            else if (mode == "exponential_squared")
                fog.mode = Fog::Mode::ExponentialSquared;
            else
                return fail("/fog", "field \"mode\": expected \"linear\", \"exponential\" or \"exponential_squared\"");
            if (scene) scene->fog = fog;
        }
        if (c.contains("ambient")) {
            if (!c["ambient"].is_object()) return fail("/ambient", "expected an object");
            std::string err;
            // Once "ambient" is present, a missing colour means black and a missing intensity
            // means 0, whatever the scene held before.
            Rgba col = Rgba::black();
            float in = 0;
            Fields f(c["ambient"], &err);
            f.opt("color", col).opt("intensity", in);
            if (!f.ok()) return fail("/ambient", err);
            if (scene) {
                scene->ambient_color = col;
                scene->ambient_intensity = in;
            }
        }
        if (c.contains("skybox")) {
            if (!c["skybox"].is_string()) return fail("/skybox", "expected a material name");
            if (scene) scene->skybox = c["skybox"].get<std::string>();
        }
        return true;
    }

    // Handles one object and recurses into its children. In a checking walk scene is null, and
    // parent is then null at every level too. place is the index path used in error texts, such as
    // "/objects/0/children/2".
    bool object(const json& j, const std::string& place, Scene* scene, GameObject* parent, bool root) {
        if (!j.is_object()) return fail(place, "expected an object");
        // A leftover mount means the content did not go through resolve_content, and building it
        // would silently drop what the mount stands for.
        if (j.contains("mount")) return fail(place, "mounts must be resolved before building");
        if (!j.contains("name") || !j["name"].is_string()) return fail(place, "field \"name\" is missing");
        std::string name = j["name"].get<std::string>();
        std::string here = place + " (\"" + name + "\")";
        std::string err;
        Fields f(j, &err);
        bool active = true, persistent = false;
        Vec3 pos{}, rot{}, scale = Vec3::one();
        f.opt("active", active).opt("persistent", persistent).opt("position", pos).opt("rotation", rot).opt("scale", scale);
        if (!f.ok()) return fail(here, err);
        // Refused in children, because keep_across_scenes is applied to root objects alone.
        if (persistent && !root) return fail(here, "field \"persistent\": only a root object can be kept");
        GameObject* obj = nullptr;
        if (scene) {
            // Active state and local transform are set before any component is added, so a
            // component finds them in place when it is attached. The children do not exist yet at
            // that point.
            obj = &scene->create(name, parent);
            obj->set_active(active);
            obj->transform().set_local_position(pos);
            // Zero angles are skipped, leaving the rotation the new object came with.
            if (rot != Vec3{}) obj->transform().set_local_euler(rot);
            obj->transform().set_local_scale(scale);
            if (persistent) obj->keep_across_scenes();
        }
        if (j.contains("components")) {
            const json& list = j["components"];
            if (!list.is_array()) return fail(here + "/components", "expected an array");
            for (size_t i = 0; i < list.size(); ++i) {
                const json& e = list[i];
                std::string cp = place + "/components/" + std::to_string(i);
                if (!e.is_object()) return fail(cp, "expected an object");
                std::string kind;
                bool is_class = false;
                // "type" wins when both keys are present. Both use the same registry; they differ
                // in that an unknown "class" can be tolerated and that the JSON of a "class" is
                // passed to keep_content.
                if (e.contains("type") && e["type"].is_string()) {
                    kind = e["type"].get<std::string>();
                } else if (e.contains("class") && e["class"].is_string()) {
                    kind = e["class"].get<std::string>();
                    is_class = true;
                } else {
                    return fail(cp, "field \"type\" (or \"class\") is missing");
                }
                // A real component is made in the checking walk too, because only its own load()
                // can judge its fields. build_scene from content therefore makes and loads each
                // component twice, the first time on a throw-away, so load() should change nothing
                // outside its component.
                auto c = make_component(kind);
                if (!c) {
                    // Skips the component without looking at its other fields. pack_bundles asks
                    // for this; an unknown "type" is refused even then.
                    if (is_class && allow_unknown_classes) continue;
                    return fail(cp, std::string(is_class ? "unknown class \"" : "unknown component type \"") + kind +
                                        "\" on object \"" + name + "\"");
                }
                // Applied before load(), so load() already sees the enabled state.
                if (e.contains("enabled")) {
                    if (!e["enabled"].is_boolean()) return fail(cp, "field \"enabled\" expected true or false");
                    c->set_enabled(e["enabled"].get<bool>());
                }
                std::string cerr;
                bool ok = false;
                // A component's load() may convert JSON values directly, and the JSON library
                // throws when the kind is wrong. Catching it here turns that into an ordinary
                // error text with the component's path.
                try {
                    ok = c->load(e, &cerr);
                } catch (const std::exception& ex) {
                    cerr = std::string("bad value (") + ex.what() + ")";
                }
                // A component may return false without a message; the text then says "refused".
                if (!ok) return fail(cp + " (" + kind + ")", cerr.empty() ? "refused" : cerr);
                if (obj) {
                    // Must come before the move below, which leaves c empty.
                    if (is_class) keep_content(*c, e);
                    obj->add_component(std::move(c));
                }
            }
        }
        if (j.contains("children")) {
            const json& list = j["children"];
            if (!list.is_array()) return fail(here + "/children", "expected an array");
            for (size_t i = 0; i < list.size(); ++i)
                if (!object(list[i], place + "/children/" + std::to_string(i), scene, obj, false)) return false;
        }
        return true;
    }

    // Entry point of a walk; a null target means check only.
    bool scene(const json& c, Scene* target) {
        if (!c.is_object()) return fail("/", "expected a scene object");
        if (!c.contains("scene") || !c["scene"].is_string()) return fail("/scene", "is missing");
        // An empty include list is accepted; a filled one means the includes were not resolved,
        // and their objects would be missing.
        if (c.contains("include") && !c["include"].empty())
            return fail("/include", "includes must be resolved before building");
        if (!c.contains("objects")) return fail("/objects", "is missing");
        if (!c["objects"].is_array()) return fail("/objects", "expected an array");
        // The tables live on the stack for this one walk. Art that components keep survives them,
        // because the entries are shared pointers.
        SceneAssets assets;
        AssetsScope scope(&assets);
        // The tables come first: objects refer to clips by name, and an empty table would make
        // those references fail.
        if (!tables(c, assets) || !look(c, target)) return false;
        const json& list = c["objects"];
        for (size_t i = 0; i < list.size(); ++i)
            if (!object(list[i], "/objects/" + std::to_string(i), target, nullptr, true)) return false;
        return true;
    }
};

// Runs the complete walk without a scene. With allow_unknown_classes, components whose "class" is
// not registered are passed over.
bool check_content(const json& c, const std::string& source, std::string* error, bool allow_unknown_classes) {
    Builder b{source, error, allow_unknown_classes};
    return b.scene(c, nullptr);
}
}  // namespace

bool build_scene(const SceneDef& def, Scene& scene, std::string* error) {
    // A scene made by code skips the content checks; an exception from it becomes an error text
    // naming the source.
    if (def.builder) {
        try {
            def.builder(scene);
        } catch (const std::exception& e) {
            if (error) *error = def.source + ": " + e.what();
            return false;
        }
        return true;
    }
    // Check everything before making any object, so a refused scene leaves
    // nothing half made behind.
    if (!check_content(def.content, def.source, error, false)) return false;
    // Repeats the walk with the same content and flags, now with a real scene.
    Builder b{def.source, error, false};
    return b.scene(def.content, &scene);
}

// ------------------------------------------------------------ scene files --

std::string line_column(std::string_view text, size_t offset) {
    size_t line = 1, col = 1;
    for (size_t i = 0; i < text.size() && i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            col = 1;
        } else {
            ++col;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(col);
}

namespace {
// Offset of the first bracket that opens a level deeper than `limit`, or npos.
size_t too_deep_at(std::string_view text, size_t limit) {
    // A plain loop, so its own stack use does not grow with the nesting. With limit 2, the text
    // "[[[" gives offset 2, where depth reaches 3.
    size_t depth = 0;
    bool in_string = false, escaped = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Brackets inside strings do not count, and an escaped quote must not end the string, or
        // the rest of the text would be read the wrong way round.
        if (in_string) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::string_view::npos;
}
}  // namespace

std::optional<json> parse_json(std::string_view text, const std::string& source, std::string* error) {
    // The parser and the builders recurse per level: a deeper text (a damaged
    // or hostile download) would exhaust the stack.
    if (size_t at = too_deep_at(text, kMaxJsonDepth); at != std::string_view::npos) {
        if (error)
            *error = source + ": " + line_column(text, at) + ": nesting deeper than " + std::to_string(kMaxJsonDepth) +
                     " levels";
        return std::nullopt;
    }
    // The parser signals errors by exceptions; both kinds end here as an empty result with a
    // message.
    try {
        return json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
        std::string what = e.what();
        // The library's text begins with its own tag and position. The part from "syntax error" on
        // is kept, since line_column supplies the position. e.byte counts from 1, hence the
        // subtraction, with 0 guarded against wrapping.
        size_t p = what.find("syntax error");
        if (error)
            *error = source + ": " + line_column(text, e.byte > 0 ? e.byte - 1 : 0) + ": " +
                     (p == std::string::npos ? std::string("syntax error") : what.substr(p));
        return std::nullopt;
    } catch (const json::exception& e) {
        // A number beyond the range of a double (1e999) is refused by the
        // parser as out of range rather than as a syntax error.
        std::string what = e.what();
        // Drops the library's bracketed tag; p + 2 steps over the bracket and the space.
        size_t p = what.find("] ");
        if (error) *error = source + ": " + (p == std::string::npos ? what : what.substr(p + 2));
        return std::nullopt;
    }
}

namespace {
bool write_file(const std::string& path, std::string_view bytes) {
    // Binary mode prevents newline translation, which on some platforms would change the bytes and
    // break the hash pack_bundles takes from the same string.
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

}  // namespace

// Turns text into a SceneDef with its includes resolved. Components and objects are not checked
// yet; callers run check_content or build_scene afterwards.
std::optional<SceneDef> parse_scene_text(std::string_view text, const std::string& source, std::string* error,
                                         const std::string& include_dir) {
    auto j = parse_json(text, source, error);
    if (!j) return std::nullopt;
    if (!j->is_object()) {
        if (error) *error = source + ": /: expected a scene object";
        return std::nullopt;
    }
    if (!j->contains("scene") || !(*j)["scene"].is_string() || (*j)["scene"].get<std::string>().empty()) {
        if (error) *error = source + ": /scene: is missing";
        return std::nullopt;
    }
    // Changes the parsed JSON in place, so it has to run before the content is moved into the
    // SceneDef.
    if (!resolve_content(*j, source, include_dir, error)) return std::nullopt;
    SceneDef d;
    // The name is copied out first; after the move below, j no longer holds the content.
    d.name = (*j)["scene"].get<std::string>();
    d.source = source;
    d.content = std::move(*j);
    return d;
}

std::optional<SceneDef> load_scene_file(const std::string& path, std::string* error) {
    auto text = read_whole_file(path);
    if (!text) {
        if (error) *error = path + ": cannot read the file";
        return std::nullopt;
    }
    // Includes are looked up beside the scene file. For a bare "main.json" the parent path is
    // empty, and "." is passed instead.
    std::string dir = std::filesystem::path(path).parent_path().string();
    return parse_scene_text(*text, path, error, dir.empty() ? "." : dir);
}

bool register_scene_file(const std::string& path, std::string* error) {
    auto d = load_scene_file(path, error);
    if (!d) return false;
    // Checking before adding keeps a broken file out of the registry. Unknown classes are refused,
    // so program classes must be registered before this call.
    if (!check_content(d->content, d->source, error, false)) return false;
    SceneRegistry::instance().add(std::move(*d));
    return true;
}

// ------------------------------------------------------------ bundles ------

const CatalogueEntry* Catalogue::find(std::string_view bundle) const {
    // The result points into bundles, so do not keep it across a change or reload of the
    // catalogue.
    auto it = bundles.find(std::string(bundle));
    return it == bundles.end() ? nullptr : &it->second;
}

// Returns the first bundle that lists the scene, or an empty string. That cannot be confused with
// a parsed bundle name, because parse_catalogue refuses empty names.
std::string Catalogue::bundle_of_scene(std::string_view scene) const {
    for (auto& [name, e] : bundles)
        for (auto& s : e.scenes)
            if (same_scene_name(s, scene)) return name;
    return {};
}

json Catalogue::to_json() const {
    // Starting from an object matters for an empty catalogue: a default json value would be
    // written as null, which parse_catalogue refuses.
    json b = json::object();
    for (auto& [name, e] : bundles) b[name] = {{"hash", e.hash}, {"deps", e.deps}, {"scenes", e.scenes}};
    return {{"bundles", b}};
}

namespace {
// Bundle names are joined to a folder to form a file path, so separators and dot names are
// refused: "level1" passes, "a/b" and ".." do not.
bool plain_name(const std::string& n) {
    return !n.empty() && n != "." && n != ".." && n.find('/') == std::string::npos &&
           n.find('\\') == std::string::npos && n.find('\0') == std::string::npos;
}
}  // namespace

std::optional<Catalogue> parse_catalogue(std::string_view bytes, const std::string& source, std::string* error) {
    auto j = parse_json(bytes, source, error);
    if (!j) return std::nullopt;
    auto fail = [&](const std::string& place, const std::string& what) {
        if (error) *error = source + ": " + place + ": " + what;
        return std::nullopt;
    };
    if (!j->is_object() || !j->contains("bundles") || !(*j)["bundles"].is_object())
        return fail("/bundles", "is missing");
    Catalogue cat;
    for (auto& [name, e] : (*j)["bundles"].items()) {
        std::string place = "/bundles/" + name;
        if (!plain_name(name)) return fail(place, "a bundle name must be a plain file name");
        if (!e.is_object()) return fail(place, "expected an object");
        CatalogueEntry ce;
        // Upper-case digits are accepted but stored in lower case, because load_one compares the
        // hash as an exact string.
        if (!e.contains("hash") || !e["hash"].is_string() || !is_content_hash(lower(e["hash"].get<std::string>())))
            return fail(place + "/hash", "expected 16 hex digits");
        ce.hash = lower(e["hash"].get<std::string>());
        // Both lists are optional and stay empty when absent. Whether a dependency exists is not
        // tested here; load_one reports an unknown one.
        for (const char* key : {"deps", "scenes"}) {
            if (!e.contains(key)) continue;
            if (!e[key].is_array()) return fail(place + "/" + key, "expected an array of names");
            for (auto& v : e[key]) {
                if (!v.is_string()) return fail(place + "/" + key, "expected names");
                (std::string(key) == "deps" ? ce.deps : ce.scenes).push_back(v.get<std::string>());
            }
        }
        cat.bundles[name] = std::move(ce);
    }
    return cat;
}

// Gives all scenes of the bundle or none: one bad scene refuses the whole bundle.
std::optional<std::vector<SceneDef>> parse_bundle(std::string_view bytes, const std::string& source,
                                                  std::string* error) {
    auto j = parse_json(bytes, source, error);
    if (!j) return std::nullopt;
    auto fail = [&](const std::string& place, const std::string& what) {
        if (error) *error = source + ": " + place + ": " + what;
        return std::nullopt;
    };
    if (!j->is_object()) return fail("/", "expected a bundle object");
    if (!j->contains("bundle") || !(*j)["bundle"].is_string()) return fail("/bundle", "is missing");
    if (!j->contains("scenes") || !(*j)["scenes"].is_array()) return fail("/scenes", "is missing");
    std::vector<SceneDef> out;
    std::string bname = (*j)["bundle"].get<std::string>();
    for (size_t i = 0; i < (*j)["scenes"].size(); ++i) {
        // Not const, because the scene's JSON is moved out below instead of being copied.
        json& c = (*j)["scenes"][i];
        std::string src = source + "#" + std::to_string(i);
        if (!c.is_object() || !c.contains("scene") || !c["scene"].is_string())
            return fail("/scenes/" + std::to_string(i) + "/scene", "is missing");
        // From here on errors name the scene, as in "pack#intro".
        src = source + "#" + c["scene"].get<std::string>();
        // Must run before the content is moved away. Unlike in pack_bundles, unknown classes are
        // an error here.
        if (!check_content(c, src, error, false)) return std::nullopt;
        SceneDef d;
        d.name = c["scene"].get<std::string>();
        d.source = src;
        d.content = std::move(c);
        out.push_back(std::move(d));
    }
    return out;
}

bool register_bundle(std::string_view bytes, const std::string& source, std::string* error) {
    auto defs = parse_bundle(bytes, source, error);
    if (!defs) return false;
    // The scenes have all been parsed and checked by now, so a refused bundle adds nothing to the
    // registry.
    for (auto& d : *defs) SceneRegistry::instance().add(std::move(d));
    return true;
}

bool LocalBundleLoader::load_catalogue(std::string* error) {
    // The catalogue is a file called "Android" in the bundle folder, the same name pack_bundles
    // writes.
    std::string path = (std::filesystem::path(folder_) / "Android").string();
    std::string why;
    auto bytes = read_whole_file(path, kMaxTextFileBytes, &why);
    if (!bytes) {
        if (error) *error = path + ": cannot read the catalogue: " + why;
        return false;
    }
    auto cat = parse_catalogue(*bytes, path, error);
    if (!cat) return false;
    // Replaced only after a successful parse, so a failed reload keeps the previous catalogue and
    // flag.
    catalogue_ = std::move(*cat);
    loaded_ = true;
    return true;
}

bool LocalBundleLoader::bundle_loaded(std::string_view bundle) const {
    return std::find(done_.begin(), done_.end(), bundle) != done_.end();
}

// Loads depth first: dependencies are registered before the bundle that needs them. When two
// dependencies share a third, done_ makes sure it is read once.
bool LocalBundleLoader::load_one(const std::string& bundle, std::string* error, int depth) {
    if (bundle_loaded(bundle)) return true;
    // Stops dependency loops. With a needing b and b needing a, neither reaches done_, so the
    // calls go on until depth 17 is refused. The outermost bundle has depth 0.
    if (depth > 16) {
        if (error) *error = "bundle " + bundle + ": dependencies nest too deep (a loop?)";
        return false;
    }
    const CatalogueEntry* e = catalogue_.find(bundle);
    if (!e) {
        if (error) *error = "bundle " + bundle + " is not in the catalogue";
        return false;
    }
    // A failed dependency fails this bundle, but dependencies that did load stay registered and
    // are not read again on a retry.
    for (auto& d : e->deps)
        if (!load_one(d, error, depth + 1)) return false;
    std::string path = (std::filesystem::path(folder_) / bundle).string();
    std::string why;
    auto bytes = read_whole_file(path, kMaxBundleBytes, &why);
    if (!bytes) {
        if (error) *error = path + ": cannot read the bundle: " + why;
        return false;
    }
    // Compared before parsing, so a damaged or outdated file is refused before any of its scenes
    // reach the registry.
    if (content_hash_hex(*bytes) != e->hash) {
        if (error) *error = path + ": content hash does not match the catalogue";
        return false;
    }
    if (!register_bundle(*bytes, path, error)) return false;
    // Recorded last, so a bundle that failed at any step above is tried again on the next request.
    done_.push_back(bundle);
    return true;
}

bool LocalBundleLoader::load_bundle(const std::string& bundle, std::string* error) {
    // The catalogue is read on first use; after a failure loaded_ stays false and the next call
    // tries again.
    if (!loaded_ && !load_catalogue(error)) return false;
    return load_one(bundle, error, 0);
}

bool LocalBundleLoader::load_scene_bundle(std::string_view scene, std::string* error) {
    if (!loaded_ && !load_catalogue(error)) return false;
    std::string b = catalogue_.bundle_of_scene(scene);
    if (b.empty()) {
        if (error) *error = "no bundle holds scene \"" + std::string(scene) + "\"";
        return false;
    }
    return load_bundle(b, error);
}

bool LocalBundleLoader::open_scene(std::string_view scene, std::string* error) {
    // Comes first because registering the bundle is what puts its scenes into the registry. For a
    // bundle already loaded this returns quickly, without reading the file again.
    if (!load_scene_bundle(scene, error)) return false;
    if (!scenes().load(scene)) {
        if (error) *error = "scene \"" + std::string(scene) + "\" did not open";
        return false;
    }
    return true;
}

// Writes one file per plan and then the catalogue. It stops at the first failure, and bundle files
// written before that remain in out_dir.
bool pack_bundles(const std::vector<BundlePlan>& plans, const std::string& out_dir, std::string* error) {
    std::error_code ec;
    // This overload reports through ec instead of throwing. If the folder could not be made, the
    // first write into it fails and gives the error text.
    std::filesystem::create_directories(out_dir, ec);
    Catalogue cat;
    for (const auto& plan : plans) {
        if (!plain_name(plan.name)) {
            if (error) *error = "bundle name \"" + plan.name + "\" is not a plain file name";
            return false;
        }
        json scenes = json::array();
        CatalogueEntry ce;
        ce.deps = plan.deps;
        for (const auto& file : plan.files) {
            auto d = load_scene_file(file, error);
            if (!d) return false;
            // Program classes are checked when the client opens the scene.
            if (!check_content(d->content, d->source, error, true)) return false;
            // These two keys do not go into the packed scene; the name and dependencies written
            // out come from the plan.
            d->content.erase("bundle");
            d->content.erase("deps");
            // Lists the scene in the catalogue, which is what bundle_of_scene searches.
            ce.scenes.push_back(d->name);
            scenes.push_back(std::move(d->content));
        }
        json bundle = {{"bundle", plan.name}, {"scenes", scenes}};
        // Serialised once, so the bytes written and the bytes hashed are the same string.
        std::string bytes = bundle.dump();
        std::string path = (std::filesystem::path(out_dir) / plan.name).string();
        if (!write_file(path, bytes)) {
            if (error) *error = path + ": cannot write the bundle";
            return false;
        }
        ce.hash = content_hash_hex(bytes);
        cat.bundles[plan.name] = std::move(ce);
    }
    // Tested after all plans are in, so a plan may depend on one that comes later in the list.
    for (auto& [name, e] : cat.bundles)
        for (auto& d : e.deps)
            if (!cat.find(d)) {
                if (error) *error = "bundle " + name + " depends on unknown bundle " + d;
                return false;
            }
    std::string path = (std::filesystem::path(out_dir) / "Android").string();
    // Written last, so a new catalogue appears only when the bundles were written and their
    // dependencies are known.
    if (!write_file(path, cat.to_json().dump(1))) {
        if (error) *error = path + ": cannot write the catalogue";
        return false;
    }
    return true;
}

}  // namespace engine
