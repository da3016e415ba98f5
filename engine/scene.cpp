/*
 * Implements scenes, the registry of scene definitions and the manager that switches between them.
 * load() only records a name; apply_pending(), called by the frame loop, hands it to open_now(),
 * which builds the new scene completely before the old one is closed. A scene owns its root
 * objects and each object owns its children, so moving an object between scenes means handing over
 * its unique_ptr. Look-ups come in a quiet form that returns nullptr and a reporting form that
 * returns an empty Ref.
 */
#include "engine/scene.h"

#include <algorithm>
#include <cctype>

#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/strict.h"
#include "engine/trace.h"

namespace engine {

// The cast to unsigned char is needed because tolower is undefined for negative char values. The
// result is the key form of the registry.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Agrees with comparing lower(a) and lower(b), but allocates nothing.
bool same_scene_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// ------------------------------------------------------------ scene --------

Scene::Scene(std::string name) : name_(std::move(name)) {}

// The loop ends only because destroy() takes the root out of roots_; a destroy() that left it
// there would spin forever.
Scene::~Scene() {
    while (!roots_.empty()) destroy(*roots_.back());
}

// The scene keeps ownership and the caller gets a plain reference. A parent that is destroyed or
// belongs to another scene is ignored, and the object becomes a root.
GameObject& Scene::create(std::string name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(std::move(name));
    GameObject& r = *obj;
    r.scene_ = this;
    if (parent && parent->scene_ == this && !parent->destroyed_) {
        r.parent_ = parent;
        GameObject::hierarchy_changed();
        parent->children_.push_back(std::move(obj));
    } else {
        roots_.push_back(std::move(obj));
    }
    return r;
}

size_t Scene::object_count() const {
    size_t n = 0;
    // A std::function, because a lambda held in auto could not name itself for the recursion.
    std::function<void(const GameObject&)> rec = [&](const GameObject& o) {
        ++n;
        for (auto& c : o.children()) rec(*c);
    };
    for (auto& r : roots_) rec(*r);
    return n;
}

namespace {
// Searches depth first, so a deep match can win over a later root: with roots A (child X) and X,
// the name X gives the child of A.
GameObject* first_named(const std::vector<std::unique_ptr<GameObject>>& list, std::string_view name) {
    for (auto& o : list) {
        if (o->name() == name) return o.get();
        if (GameObject* f = first_named(o->children(), name)) return f;
    }
    return nullptr;
}

void all_named(const std::vector<std::unique_ptr<GameObject>>& list, std::string_view name,
               std::vector<GameObject*>& out) {
    // Goes on below a match, so an object and its descendant of the same name are both listed, in
    // the order first_named would meet them.
    for (auto& o : list) {
        if (o->name() == name) out.push_back(o.get());
        all_named(o->children(), name, out);
    }
}
}  // namespace

GameObject* Scene::try_find(std::string_view name_or_path) const {
    auto parts = split_path(name_or_path);
    if (parts.empty()) return nullptr;
    if (parts.size() == 1) return first_named(roots_, parts[0]);
    // All objects with the first name are tried, because the first of them may lack the rest of
    // the path: with two roots named A, of which only the second has a child B, the path to B is
    // still found.
    std::vector<GameObject*> heads;
    all_named(roots_, parts[0], heads);
    // Cuts the remaining path out of the caller's own text by pointer distance, so split_path must
    // return views into name_or_path, not copies. For parts A, B and C, rest starts at B.
    std::string_view rest = name_or_path.substr(static_cast<size_t>(parts[1].data() - name_or_path.data()));
    for (GameObject* h : heads)
        if (GameObject* f = h->try_find(rest)) return f;
    return nullptr;
}

Ref<GameObject> Scene::find(std::string_view name_or_path) {
    if (GameObject* o = try_find(name_or_path)) return o->ref();
    report_content_error("missing object \"" + std::string(name_or_path) + "\" in scene \"" + name_ + "\"");
    return {};
}

std::vector<GameObject*> Scene::find_all(std::string_view name) const {
    std::vector<GameObject*> out;
    all_named(roots_, name, out);
    return out;
}

// Passes ownership to the caller, or returns nullptr and changes nothing when obj is not a root
// here. The object's scene_ still names this scene afterwards.
std::unique_ptr<GameObject> Scene::take_root(GameObject* obj) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == obj; });
    if (it == roots_.end()) return nullptr;
    auto out = std::move(*it);
    roots_.erase(it);
    return out;
}

// Does not set scene_; keep() does that afterwards with attach_to_scene(). A position past the end
// is clamped to the end.
void Scene::adopt_root(std::unique_ptr<GameObject> obj, size_t at) {
    obj->parent_ = nullptr;
    GameObject::hierarchy_changed();
    at = std::min(at, roots_.size());
    roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(at), std::move(obj));
}

// Goes by index and tests the size each time, since waking an object may add roots; those added at
// the end are reached as well.
void Scene::awake_all() {
    for (size_t i = 0; i < roots_.size(); ++i)
        if (roots_[i]->active()) roots_[i]->awake_tree();
}

// ------------------------------------------------------------ registry -----

SceneRegistry& SceneRegistry::instance() {
    static SceneRegistry r;
    return r;
}

void SceneRegistry::add(SceneDef def) {
    // The key is taken before def is moved from. A second definition whose name differs only in
    // case replaces the first.
    std::string key = lower(def.name);
    defs_[key] = std::move(def);
}

void SceneRegistry::add_builder(std::string name, SceneBuilder builder) {
    SceneDef d;
    // Must come before the next line, which empties name.
    d.source = "code:" + name;
    d.name = std::move(name);
    d.builder = std::move(builder);
    add(std::move(d));
}

// Falls back to source_ for an unknown name, so even a plain has() may add definitions. The
// pointer refers to the registry's own entry, so a caller that lets the registry change must copy
// it first, as open_now() does.
const SceneDef* SceneRegistry::find(std::string_view name) const {
    const std::string key = lower(name);
    auto it = defs_.find(key);
    if (it != defs_.end()) return &it->second;
    if (!source_ || asking_) return nullptr;
    // While the source is being asked, a nested find() of an unknown name returns nullptr instead
    // of asking again without end.
    asking_ = true;
    // (The source adds through instance(): this registry.)
    const bool added = source_(name);
    asking_ = false;
    if (!added) return nullptr;
    // Looks again, because the source may report success without having added this very name.
    it = defs_.find(key);
    return it == defs_.end() ? nullptr : &it->second;
}

bool SceneRegistry::has(std::string_view name) const { return find(name) != nullptr; }

const SceneDef* SceneRegistry::get(std::string_view name) const { return find(name); }

void SceneRegistry::remove(std::string_view name) { defs_.erase(lower(name)); }
// Drops the source too, so unknown names are simply not found until a new one is set.
void SceneRegistry::clear() {
    defs_.clear();
    source_ = nullptr;
}

// Gives the names in their registered spelling, not the lowercase keys, and only those already
// added; the source is not asked.
std::vector<std::string> SceneRegistry::names() const {
    std::vector<std::string> out;
    for (auto& [k, d] : defs_) out.push_back(d.name);
    return out;
}

// ------------------------------------------------------------ manager ------

SceneManager::SceneManager(Runtime& rt) : rt_(rt), persistent_(std::make_unique<Scene>("persistent")) {}

SceneManager::~SceneManager() {
    current_.reset();
    persistent_.reset();
}

const std::string& SceneManager::current_name() const {
    // A static empty string, so that the returned reference stays valid when there is no scene.
    static const std::string none;
    return current_ ? current_->name() : none;
}

const std::string& SceneManager::pending_name() const {
    static const std::string none;
    return pending_ ? *pending_ : none;
}

// True means that the change is queued, not that the scene will open: open_now() can still refuse
// it when the build fails. The last request before apply_pending() wins.
bool SceneManager::load(std::string_view name) {
    if (!SceneRegistry::instance().has(name)) {
        report_content_error("cannot open scene \"" + std::string(name) + "\": no such scene (from scene \"" +
                             current_name() + "\")");
        return false;
    }
    // Always deferred, so that the caller (a handler of the scene being
    // replaced) is never destroyed under its own feet.
    if (pending_ && !same_scene_name(*pending_, name))
        log_debug("scene change to \"" + outside(*pending_) + "\" replaced by \"" + outside(name) + "\"");
    pending_ = std::string(name);
    return true;
}

// The current scene is left running when the name is unknown or the build fails, because it is
// closed only after the new one is complete.
bool SceneManager::open_now(std::string_view name) {
    const SceneDef* def = SceneRegistry::instance().get(name);
    if (!def) {
        report_content_error("cannot open scene \"" + std::string(name) + "\": no such scene");
        return false;
    }
    SceneDef copy = *def;  // the registry may change while the scene builds
    opening_ = true;
    auto scene = std::make_unique<Scene>(copy.name);
    scene->set_source(copy.source);
    scene->set_building(true);
    std::string error;
    bool ok = build_scene(copy, *scene, &error);
    if (!ok) {
        report_content_error("scene \"" + copy.name + "\" refused: " + error);
        scene.reset();
        rt_.collect();
        opening_ = false;
        return false;
    }
    // Persistent objects of the new scene; one of the same name kept already
    // wins, so a scene visited twice does not bring a second copy.
    std::vector<GameObject*> wanted;
    for (auto& r : scene->roots())
        if (r->keep_requested_) wanted.push_back(r.get());
    // Works from the copied list because destroy() and keep() take objects out of the scene's
    // roots.
    for (GameObject* o : wanted) {
        if (first_named_root(*persistent_, o->name())) {
            log_debug("persistent object \"" + outside(o->name()) + "\" is kept already; the one of scene \"" +
                      outside(copy.name) +
                      "\" is dropped");
            destroy(*o);
        } else {
            keep(*o);
        }
    }
    // The old scene is closed and freed before the new one becomes current. Objects wake only
    // after that, so their hooks find the new scene through the manager.
    current_.reset();
    rt_.collect();
    current_ = std::move(scene);
    ++opened_;
    current_->set_building(false);
    trace("scene", {{"name", current_->name()}});
    current_->awake_all();
    opening_ = false;
    return true;
}

// Opens at once, with no registry entry, build or waking, and leaves the caller to fill the scene.
// A load() still pending stays so and will replace this scene later.
Scene& SceneManager::open_empty(std::string name) {
    current_.reset();
    rt_.collect();
    current_ = std::make_unique<Scene>(std::move(name));
    current_->set_source("code");
    ++opened_;
    trace("scene", {{"name", current_->name()}});
    return *current_;
}

void SceneManager::keep(GameObject& obj) {
    if (obj.destroyed() || obj.scene_ == persistent_.get()) return;
    // Only roots can be taken by take_root(), so a child is first detached from its parent.
    if (obj.parent_) obj.set_parent(nullptr, true);
    Scene* from = obj.scene_;
    if (!from) return;
    auto up = from->take_root(&obj);
    if (!up) return;
    persistent_->adopt_root(std::move(up), persistent_->roots_.size());
    obj.attach_to_scene(persistent_.get());
}

void SceneManager::close_all() {
    pending_.reset();
    current_.reset();
    // The new persistent scene is in place before the old one is destroyed, since unique_ptr
    // assignment stores the new pointer first.
    persistent_ = std::make_unique<Scene>("persistent");
}

void SceneManager::apply_pending() {
    if (!pending_) return;
    // The request is copied and cleared before opening, so that a load() made by an object waking
    // in the new scene is kept for the next call and not wiped.
    std::string name = *pending_;
    pending_.reset();
    open_now(name);
}

// Looks at roots only, unlike first_named(), since kept objects are roots of the persistent scene.
GameObject* SceneManager::first_named_root(const Scene& s, std::string_view name) {
    for (auto& r : s.roots())
        if (r->name() == name) return r.get();
    return nullptr;
}

// ------------------------------------------------------------ look-ups -----

GameObject* try_find(std::string_view name_or_path) {
    // The current scene is searched first, so its object hides a persistent one of the same name.
    SceneManager& sm = scenes();
    if (Scene* s = sm.current())
        if (GameObject* o = s->try_find(name_or_path)) return o;
    return sm.persistent().try_find(name_or_path);
}

Ref<GameObject> find(std::string_view name_or_path) {
    if (GameObject* o = try_find(name_or_path)) return o->ref();
    report_missing("object", name_or_path);
    return {};
}

}  // namespace engine
