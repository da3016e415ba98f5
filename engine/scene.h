#pragma once
// Scenes, the scene registry and the scene manager.
//
// A Scene owns its root objects; closing it destroys them. The SceneManager
// holds the current scene and the persistent objects (kept across changes):
//   engine::scenes().load("To_login");  // takes effect after this frame
//   engine::scenes().keep(obj);         // obj (a root) survives scene changes
//   engine::find("network");            // current scene, then persistent ones
// Scene names compare without regard to letter case.
//
// Scene definitions come from the SceneRegistry: scene content (a parsed
// scene file, from a bundle or a file) or code (a name and a builder function).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/object.h"

namespace engine {

struct Fog {
    bool enabled = false;
    enum class Mode { Linear, Exponential, ExponentialSquared } mode = Mode::Linear;
    Rgba color{0.5f, 0.5f, 0.5f, 1.0f};
    float start = 0.0f;
    float end = 300.0f;
    float density = 0.01f;
};

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }

    // A new object, a root of the scene or a child of `parent` (which must be
    // in this scene), placed last.
    GameObject& create(std::string name, GameObject* parent = nullptr);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    size_t object_count() const;

    // An object by name anywhere in the scene ("A/B/C": the first object
    // named A, in depth-first scene order, that has the child path B/C).
    // Logs a missing name; try_find is silent.
    Ref<GameObject> find(std::string_view name_or_path);
    GameObject* try_find(std::string_view name_or_path) const;
    // Every object with this name, in scene order.
    std::vector<GameObject*> find_all(std::string_view name) const;

    // Scene look and feel.
    Fog fog;
    Rgba ambient_color = Rgba::black();
    float ambient_intensity = 0.0f;
    std::string skybox;  // material name, "" for none

    // The file (or builder) the scene was made from, for messages.
    const std::string& source() const { return source_; }
    void set_source(std::string s) { source_ = std::move(s); }

private:
    friend class GameObject;
    friend class SceneManager;
    friend void destroy(GameObject&);
    friend Ref<GameObject> clone(GameObject&, GameObject*);
    std::unique_ptr<GameObject> take_root(GameObject* obj);
    void adopt_root(std::unique_ptr<GameObject> obj, size_t at);

    std::string name_;
    std::string source_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    bool building_ = false;

public:
    // True while a scene is being built (awake hooks wait for the end).
    bool building() const { return building_; }
    void set_building(bool b) { building_ = b; }
    // Runs the awake hooks of every active object (after a build).
    void awake_all();
};

// Builds a scene's objects from code.
using SceneBuilder = std::function<void(Scene&)>;

// A scene that can be opened: either parsed content or a builder.
struct SceneDef {
    std::string name;
    std::string source;          // file or bundle it came from, for messages
    nlohmann::json content;      // the scene file's object (when no builder)
    SceneBuilder builder;        // code-built scene (when set)
};

// Where scene definitions are made available to the scene manager. Loaders
// (local bundles, remote bundles, files) add what they parse; the client and
// tests add code-built scenes. A later definition of a name replaces the
// earlier one.
//
// A source may stand behind the registry: asked for a name it does not hold,
// the registry asks the source, which may add the scene's definition (a
// loader that knows where the scene is but has not read it yet) and says
// whether it did; the registry then looks again. So a run reads only the
// content of the scenes it opens.
class SceneRegistry {
public:
    static SceneRegistry& instance();
    using Source = std::function<bool(std::string_view name)>;

    void add(SceneDef def);
    void add_builder(std::string name, SceneBuilder builder);
    bool has(std::string_view name) const;
    const SceneDef* get(std::string_view name) const;
    void remove(std::string_view name);
    // Every definition gone, and the source with them.
    void clear();
    std::vector<std::string> names() const;
    // The source asked for names not held (none: an empty function).
    void set_source(Source source) { source_ = std::move(source); }

private:
    // The definition of `name`, from the source when it is not held yet.
    const SceneDef* find(std::string_view name) const;
    std::map<std::string, SceneDef> defs_;  // keyed by lower-case name
    Source source_;
    mutable bool asking_ = false;  // the source is being asked (it may look names up itself)
};

std::string lower(std::string_view s);
bool same_scene_name(std::string_view a, std::string_view b);

class SceneManager {
public:
    explicit SceneManager(Runtime& rt);
    ~SceneManager();

    // The current scene (nullptr before the first one opens).
    Scene* current() const { return current_.get(); }
    const std::string& current_name() const;
    // The holder of the persistent objects.
    Scene& persistent() { return *persistent_; }

    // Asks for scene `name` in place of the current one. Asked during a frame
    // it takes effect after that frame; asked between frames (a test calling
    // a handler, the driver), at the start of the next frame, before its
    // input. Never at once, so the caller's own object is never destroyed
    // under it. The last request wins. Returns false (and logs) when no such
    // scene is known.
    bool load(std::string_view name);
    // Builds and opens a scene now, closing the current one. Do not call from
    // inside a frame (use load). Returns false with a logged message when the
    // scene is unknown or its content is refused; the current scene stays.
    bool open_now(std::string_view name);
    // Opens a scene made on the spot (tests).
    Scene& open_empty(std::string name);
    bool pending() const { return pending_.has_value(); }
    const std::string& pending_name() const;
    // Number of scenes opened so far.
    int opened_count() const { return opened_; }

    // Keeps a root object (and its children) across scene changes. A child is
    // first made a root, keeping its world placement.
    void keep(GameObject& obj);

    // Called by the frame loop at the start and at the end of each frame.
    void apply_pending();
    // Closes the current scene and destroys the persistent objects (the end
    // of the run), with the manager still in place for their destroy hooks.
    void close_all();

private:
    static GameObject* first_named_root(const Scene& s, std::string_view name);
    Runtime& rt_;
    bool opening_ = false;
    std::unique_ptr<Scene> current_;
    std::unique_ptr<Scene> persistent_;
    std::optional<std::string> pending_;
    int opened_ = 0;
};

// Builds a scene from its definition into `scene`. Returns false with a
// message naming the source and the place on bad content.
bool build_scene(const SceneDef& def, Scene& scene, std::string* error);

// Scene-wide look-ups in the current scene, then among persistent objects.
Ref<GameObject> find(std::string_view name_or_path);
GameObject* try_find(std::string_view name_or_path);

}  // namespace engine
