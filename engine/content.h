#pragma once
// Scene content: the component class registry, the scene file format, scene
// bundles and their catalogue.
//
// Scene file (JSON):
//   { "scene": "login3d",
//     "include": ["parts/panel.json"],          // parts merged in, optional (below)
//     "sprites": [ {"name": "btn", "size": [64, 32]} ],
//     "audio_clips": [ {"name": "click", "length": 0.25} ],
//     "clips": [ {"name": "pop", "length": 0.5, "loop": false,
//                 "disable_at_end": true, "events": [ {"time": 0.5, "function": "Done"} ]} ],
//     "fog": {"enabled": false, "color": [0.5,0.5,0.5,1], "start": 0, "end": 300},
//     "ambient": {"color": [0,0,0,1], "intensity": 0},
//     "objects": [
//       { "name": "Canvas", "active": true, "persistent": false,
//         "position": [0,0,0], "rotation": [0,0,0], "scale": [1,1,1],
//         "components": [ {"type": "text", "text": "Hi"}, {"class": "login3d", ...fields} ],
//         "children": [ ... ] } ] }
// "type" names a built-in component (text, image, button, input_field,
// toggle, scroll_view, sprite_renderer, sprite_mask, sprite_atlas, animation,
// animator, particles, audio, camera, light, renderer, line_renderer), "class"
// a program class registered with register_component; both come from one
// registry. An entry's other fields go to the component's load(). A field
// "enabled": false switches the component off. Unknown fields are ignored.
// Sprites, audio clips and animation clips are named from the scene's tables
// or written inline as objects.
//
// Errors (syntax, unknown type or class, missing or ill-typed field) refuse
// the scene with "FILE: PLACE: what", PLACE a JSON pointer such as
// /objects/0/children/2/components/1 (or line:column for syntax errors).
//
// Composition. A part file holds objects (and asset tables) that scenes
// share:
//   { "part": "loader", "sprites": [...], "audio_clips": [...], "clips": [...],
//     "objects": [ ... ] }
// A mount, an entry of any "objects" or "children" list, is replaced by the
// part's root objects at that place:
//   { "mount": "parts/loader.json",
//     "set": { "Canvas/download_txt": { "active": false, "position": [0,-200,0],
//              "components": { "text": {"text": "X"}, "image#1": {"fill": 0.5} } } },
//     "add": { "SCRIPT_": [ {"class": "to_login"} ] } }
// "set", "step" and "add" keys are object paths from one of the part's roots
// (the first object of each name, as look-ups find it; a segment with "*",
// any run of characters, stands for every object at its level whose name
// matches, e.g. "REEL_*/reel/SYMBOL_OBJ*"), naming the objects as the part
// names them; a path that finds no object is an error.
// "set" replaces the object's "name" (applied after the mount's other edits),
// "active", "position", "rotation" or "scale" and merges fields over
// components: a selector is a component type or class name, with "#N" for the
// Nth of that kind (from 0; the first by default), and names only fields the
// part's component writes (or "enabled"). "add" appends component entries, and
// objects (an entry with a "name" and no "type" or "class") and mounts as
// children; it runs after "set" and "step". The part's own mounts are resolved
// before the mount's overrides, so a path can reach into them. A part's
// tables join the scene's: a name defined again must have the same content.
//
// Repeats. A mount with "repeat" stands for the part mounted several times in
// a row, numbered 1..N ("repeat": N, N from 1 to 100) or FIRST..LAST
// ("repeat": [FIRST, LAST], at most 100 mounts):
//   { "mount": "parts/reel.json", "repeat": 5,
//     "set": { "REEL_1": {"name": "REEL_{n}"} },
//     "step": { "REEL_1": {"position": [1.005, 0, 0]}, "REEL_1/*": {"scale": [0, 0.1, 0]} } }
// In the strings of "set" and "add", "{n}" is the mount's number and "{nn}"
// the number of at least two digits (01, 02, ...). "step" moves mount number
// n by n - 1 steps from the object's value after "set" (or 0, 0, 0; a scale
// 1, 1, 1), so the part's own values are those of number 1: "position",
// "rotation" or "scale", three numbers each.
// "ring" seats the mounts around a circle in the x-y plane instead of along
// a line:
//   { "mount": "parts/item.json", "repeat": [0, 15],
//     "ring": { "ITEM0": {"center": [0, 0.5, 0], "radius": 3, "from": 90, "sweep": -360} } }
// Mount k of the N (k from 0, whatever the first number) stands at the angle
// from + sweep x k / N degrees (0 along +x, 90 along +y), at "radius" from
// "center" (default 0, 0, 0); "from" defaults to 0 and "sweep" to 360 (a
// negative sweep runs clockwise). The ring sets the position after "set" and
// before "step", so a step of the position moves every seat alike.
// Whole numbers stay whole; others are rounded to millionths. Errors: a bad
// "repeat", a "step" or "ring" without "repeat", a field that cannot be
// stepped, a step or stepped value that is not three numbers, a ring without
// a radius of 0 or more, with a field of its own that is not a number (or
// not three for the centre) or with a field it does not know, or repeats
// (repeats in parts multiply) that copy more than 100000 objects into one
// scene.
// Parts nest at most 8 deep and never in a cycle; "include" (a list of part
// files whose objects come first) works the same way without overrides.
// Bundles carry scenes resolved, so only files are composed.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/components.h"
#include "engine/net/catalogue.h"
#include "engine/net/content_hash.h"
#include "engine/scene.h"

namespace engine {

// ------------------------------------------------- component registry -----
using ComponentFactory = std::function<std::unique_ptr<Component>()>;
// Registers (or replaces) a class name. Call at start-up, before scenes open.
void register_component(std::string class_name, ComponentFactory factory);
template <class T>
void register_component(std::string class_name) {
    register_component(std::move(class_name), [] { return std::make_unique<T>(); });
}
// Registers one class under the name it declares with ENGINE_CLASS.
template <class T>
void register_class() {
    static_assert(std::is_same_v<typename T::registered_class, T>,
                  "a registered class declares its own name with ENGINE_CLASS");
    register_component<T>(std::string(T::registered_name));
}
// Registers a table of classes, each under the name it declares.
template <class... T>
void register_classes() {
    (register_class<T>(), ...);
}
bool component_registered(std::string_view class_name);
// A new component of a registered class (its class_name set), or nullptr.
std::unique_ptr<Component> make_component(std::string_view class_name);

// ------------------------------------------------- scene files -------------
// Parses scene file text into a definition (syntax and "scene" name only; the
// objects are checked when the scene is built). `source` names the file in
// messages. Includes are resolved against `include_dir` when it is given.
std::optional<SceneDef> parse_scene_text(std::string_view text, const std::string& source,
                                         std::string* error, const std::string& include_dir = "");
std::optional<SceneDef> load_scene_file(const std::string& path, std::string* error);
// Parses, builds once to check, and registers a scene file. False with the
// message when it is refused.
bool register_scene_file(const std::string& path, std::string* error);

// Resolves a scene file's composition in place: its "include" list (the
// parts' objects come before the file's own) and every mount in its object
// lists, at any depth, and merges the parts' asset tables into the scene's.
// File names are relative to the folder of the file that names them
// (`content_dir` for the scene itself); an empty `content_dir` refuses
// includes and mounts. Errors are "FILE: PLACE: what" as for building.
bool resolve_content(nlohmann::json& scene, const std::string& source, const std::string& content_dir,
                     std::string* error);

// Size bounds of the files read whole: settings, input scripts, scene files,
// parts and catalogues; and scene bundles.
inline constexpr size_t kMaxTextFileBytes = size_t{4} << 20;
inline constexpr size_t kMaxBundleBytes = size_t{64} << 20;

// The whole content of a regular file of at most max_bytes, or nothing (with
// the reason in *why when given): a device, a pipe or a folder is refused
// without waiting on it, and a larger file is refused before it is read.
std::optional<std::string> read_whole_file(const std::string& path, size_t max_bytes = kMaxTextFileBytes,
                                           std::string* why = nullptr);

// Line and column (1-based) of a byte offset in a text.
std::string line_column(std::string_view text, size_t offset);

// Parses JSON text (scene files, bundles, catalogues, input scripts). On a
// syntax error, or nesting deeper than kMaxJsonDepth levels, nothing with
// "SOURCE: line L, column C: what".
constexpr size_t kMaxJsonDepth = 256;
std::optional<nlohmann::json> parse_json(std::string_view text, const std::string& source, std::string* error);

// ------------------------------------------------- bundles -----------------
// A bundle is one file named by the bundle name holding
//   {"bundle": NAME, "scenes": [ <scene file content>, ... ]}
// The catalogue "Android" is described in engine/net/catalogue.h.

// Parses bundle bytes into its scene definitions (each checked by a trial
// build). `source` names the bundle in messages.
std::optional<std::vector<SceneDef>> parse_bundle(std::string_view bytes, const std::string& source,
                                                  std::string* error);
// Parses a bundle and registers its scenes with the SceneRegistry.
bool register_bundle(std::string_view bytes, const std::string& source, std::string* error);

// Loads bundles from a local folder: reads the catalogue, then a bundle and
// its dependencies (each checked against its catalogue hash) and registers
// their scenes.
class LocalBundleLoader {
public:
    explicit LocalBundleLoader(std::string folder) : folder_(std::move(folder)) {}
    bool load_catalogue(std::string* error);
    const Catalogue& catalogue() const { return catalogue_; }
    bool catalogue_loaded() const { return loaded_; }
    // Loads a bundle and its dependencies (once each).
    bool load_bundle(const std::string& bundle, std::string* error);
    // Loads the bundle holding `scene`.
    bool load_scene_bundle(std::string_view scene, std::string* error);
    // Loads the bundle holding `scene` and asks for the scene in place of the
    // current one (after the frame when called during one).
    bool open_scene(std::string_view scene, std::string* error);
    bool bundle_loaded(std::string_view bundle) const;

private:
    bool load_one(const std::string& bundle, std::string* error, int depth);
    std::string folder_;
    Catalogue catalogue_;
    bool loaded_ = false;
    std::vector<std::string> done_;
};

// Packs scene files into bundles: `groups` maps a bundle name to its scene
// files and dependencies. Writes the bundles and the catalogue "Android" into
// out_dir. False with a message on the first refused file.
struct BundlePlan {
    std::string name;
    std::vector<std::string> files;
    std::vector<std::string> deps;
};
bool pack_bundles(const std::vector<BundlePlan>& plans, const std::string& out_dir, std::string* error);

// ------------------------------------------------- field reading -----------
// Reads optional and required fields of one JSON object, remembering the
// first error ("field "x": expected a number"). Used by components' load().
class Fields {
public:
    Fields(const nlohmann::json& j, std::string* error) : j_(j), error_(error) {}
    bool ok() const { return ok_; }
    bool has(const char* key) const { return j_.is_object() && j_.contains(key); }

    Fields& opt(const char* key, float& out);
    Fields& opt(const char* key, double& out);
    Fields& opt(const char* key, int& out);
    Fields& opt(const char* key, bool& out);
    Fields& opt(const char* key, std::string& out);
    Fields& opt(const char* key, Vec3& out);
    Fields& opt(const char* key, Vec2& out);
    Fields& opt(const char* key, Rgba& out);
    // Required forms: a missing field is an error too.
    template <class T>
    Fields& req(const char* key, T& out) {
        if (!has(key)) return fail(key, "is missing");
        return opt(key, out);
    }
    Fields& fail(const char* key, const char* what);

private:
    const nlohmann::json& j_;
    std::string* error_;
    bool ok_ = true;
};

// The asset tables of the scene being built (valid inside load() only).
struct SceneAssets {
    std::map<std::string, SpriteRef, std::less<>> sprites;
    std::map<std::string, AudioClipRef, std::less<>> audio_clips;
    std::map<std::string, AnimationClipRef, std::less<>> clips;
    static SceneAssets* current();
};
// A sprite from a name (a table entry, else a new sprite of size 0) or an
// inline object {"name", "size"}.
SpriteRef read_sprite(const nlohmann::json& j, std::string* error);
AudioClipRef read_audio_clip(const nlohmann::json& j, std::string* error);
AnimationClipRef read_animation_clip(const nlohmann::json& j, std::string* error);

}  // namespace engine
