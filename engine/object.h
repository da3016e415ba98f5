#pragma once
// The scene graph: GameObject (name, parent, children, active flag, transform,
// components), Component (the base of everything attached to an object) and
// Behaviour (a component that the frame loop starts once and steps each frame).
//
// Objects are made by a Scene (Scene::create) and belong to it; they die with
// it. Hold them past the current call only through Ref<GameObject> (see ref.h).
// Look-ups:
//   obj.find("A/B/C")       descendant by path of direct-child names (logs a
//                           missing name, see strict.h); try_find is silent
//   obj.child(i)            i-th direct child
//   obj.get<T>()            Ref<T> to the first component of type T (logs when
//                           missing); try_get<T>() gives T* or nullptr silently
// Look-ups find objects whether they are shown or hidden.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/ref.h"
#include "engine/vec.h"

namespace engine {

class GameObject;
class Scene;
class Runtime;

// Position, rotation and scale of an object relative to its parent, with world
// space read and write. Values read back exactly as written.
class Transform {
public:
    Vec3 local_position() const { return pos_; }
    void set_local_position(Vec3 p) { pos_ = p; }
    Quat local_rotation() const { return rot_; }
    void set_local_rotation(Quat q);
    // Euler angles in degrees (Z, then X, then Y); reads give [0, 360) and give
    // back the angles last written through set_local_euler, normalised.
    Vec3 local_euler() const;
    void set_local_euler(Vec3 degrees);
    Vec3 local_scale() const { return scale_; }
    void set_local_scale(Vec3 s) { scale_ = s; }

    Vec3 position() const;
    void set_position(Vec3 world);
    Quat rotation() const;
    void set_rotation(Quat world);
    Vec3 euler() const { return rotation().to_euler(); }
    void set_euler(Vec3 degrees) { set_rotation(Quat::euler(degrees)); }
    // World scale (product of the scales up the parent chain).
    Vec3 lossy_scale() const;

    // Turns by Euler degrees about the object's own axes.
    void rotate(Vec3 degrees) { set_local_rotation(rot_ * Quat::euler(degrees)); }
    // Turns by degrees about an axis of the object's own space.
    void rotate_axis(Vec3 axis, float degrees) { set_local_rotation(rot_ * Quat::axis_angle(axis, degrees)); }
    // Moves by d along the object's own axes (world distance, scale ignored).
    void translate(Vec3 d) { set_position(position() + rotation() * d); }

    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }

    // Takes another transform's local values.
    void copy_from(const Transform& o) {
        pos_ = o.pos_;
        rot_ = o.rot_;
        scale_ = o.scale_;
        has_euler_ = o.has_euler_;
        euler_ = o.euler_;
    }

    Vec3 transform_point(Vec3 local) const;
    Vec3 inverse_transform_point(Vec3 world) const;

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
    Vec3 pos_{};
    Quat rot_{};
    Vec3 scale_ = Vec3::one();
    bool has_euler_ = false;
    Vec3 euler_{};
};

// The name a component class is attached by in scene files, written once in
// the class's public section: ENGINE_CLASS(lobby2d) names it by its C++ name,
// ENGINE_CLASS_NAMED(Text, "text") by another. A library registers its classes
// from one table, engine::register_classes<A, B, ...>(), which reads the name
// from here; a class that inherits its base's name instead of declaring its
// own does not compile into a table.
#define ENGINE_CLASS_NAMED(Class, name)   \
    using registered_class = Class;        \
    static constexpr std::string_view registered_name = name
#define ENGINE_CLASS(Class) ENGINE_CLASS_NAMED(Class, #Class)

class Component {
public:
    Component();
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    // The object this component is on (a throw-away object when it has none).
    GameObject& object() const;
    bool attached() const { return object_ != nullptr; }
    // Enabled flag (a disabled component takes no steps, clip or sound updates).
    bool enabled() const { return enabled_; }
    void set_enabled(bool on) { enabled_ = on; }
    // Enabled and on an object that is active in its scene.
    bool active_and_enabled() const;

    // A weak handle to this component.
    template <class T = Component>
    Ref<T> ref() {
        return Ref<T>(dynamic_cast<T*>(this), life_);
    }
    // The class name it was attached by from scene content ("" for built-ins
    // made by code).
    const std::string& class_name() const { return class_name_; }

    // --- hooks -------------------------------------------------------------
    // Called once, the first time the component's object is active in a
    // scene: after the whole scene is built for content, at once for
    // components added by code to an active object, or when the object is
    // first shown.
    virtual void on_awake() {}
    // Called once when the component goes: its object, a parent of it or its
    // scene is destroyed (a scene change, engine::destroy, the end of the run),
    // or a detached object that holds it is deleted. The object and its
    // components are still in place, so a component that registered itself
    // with something that lives for the run (the session's answer handler, a
    // persistent object) unregisters here. Refs to the dying objects are
    // still valid during the call and empty after it.
    virtual void on_destroy() {}
    // An animation event of a clip on this object; return true if handled.
    virtual bool on_event(std::string_view name) {
        (void)name;
        return false;
    }
    // Reads the component's fields from its scene-content entry. Return false
    // with a message naming the field on bad input.
    virtual bool load(const nlohmann::json& fields, std::string* error);
    // A copy for GameObject cloning. The default makes a fresh instance of the
    // same registered class and loads it from the same scene-content entry
    // (state set by code since is not copied); built-in components copy their
    // state. Return nullptr to leave the component off the clone.
    virtual std::unique_ptr<Component> clone() const;

private:
    friend class GameObject;
    friend class Runtime;
    friend std::unique_ptr<Component> make_component(std::string_view);
    friend void keep_content(Component&, const nlohmann::json&);
    friend Ref<GameObject> clone(GameObject&, GameObject*);
    friend void destroy(GameObject&);
    GameObject* object_ = nullptr;
    Life life_;
    std::string class_name_;
    std::shared_ptr<const nlohmann::json> content_;  // its scene-content entry
    bool enabled_ = true;
    bool awoken_ = false;
    bool gone_ = false;  // on_destroy has been called
    uint8_t tick_kind_ = 0;
    int32_t tick_index_ = -1;
};

// Implements clone() by copy for a component type.
template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

// A component with engine-called routines. Each frame, for every enabled
// Behaviour on an active object: start() once before its first step, then
// step(); later in the frame late_step(). A scene's controller is a Behaviour.
class Behaviour : public Component {
public:
    virtual void start() {}
    virtual void step() {}
    virtual void late_step() {}
    bool started() const { return started_; }

private:
    friend class Runtime;
    bool started_ = false;
};

class GameObject {
public:
    // A detached object (belongs to no scene). Scenes make their objects with
    // Scene::create.
    GameObject();
    explicit GameObject(std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    // "Parent/Child/Name" from the root.
    std::string path() const;

    // Own active flag, and active in the scene (this and every parent active).
    bool active_self() const { return active_; }
    bool active() const;
    void set_active(bool on);

    Scene* scene() const { return scene_; }
    // True when the object is kept across scene changes.
    bool persistent() const;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // --- hierarchy ---------------------------------------------------------
    GameObject* parent() const { return parent_; }
    // Moves the object under a new parent (nullptr: a root of its scene).
    // With keep_world the world position, rotation and scale stay the same.
    void set_parent(GameObject* new_parent, bool keep_world = false);
    size_t child_count() const { return children_.size(); }
    // The i-th direct child; an out-of-range index logs like a missing name.
    Ref<GameObject> child(size_t i);
    GameObject* child_ptr(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    int sibling_index() const;

    // Descendant by a path of direct-child names separated by '/' (" > " is
    // accepted too); logs a missing name. try_find is the silent form.
    Ref<GameObject> find(std::string_view path);
    GameObject* try_find(std::string_view path);

    // --- components --------------------------------------------------------
    template <class T, class... A>
    T& add(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& r = *c;
        add_component(std::move(c));
        return r;
    }
    Component& add_component(std::unique_ptr<Component> c);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T>
    T* try_get() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    Ref<T> get() {
        if (T* t = try_get<T>()) return t->template ref<T>();
        report_missing_component(typeid(T).name());
        return {};
    }
    template <class T>
    std::vector<T*> get_all() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // First T on this object or a descendant (depth first, hidden included).
    template <class T>
    T* try_get_in_children() const {
        if (T* t = try_get<T>()) return t;
        for (auto& ch : children_)
            if (T* t = ch->try_get_in_children<T>()) return t;
        return nullptr;
    }
    // A component registered under a class name (scene content "class").
    Component* try_get_class(std::string_view class_name) const;

    // --- routines and events -----------------------------------------------
    // A multi-frame routine: called once per frame (after the behaviours'
    // steps) until it returns true or the object is destroyed.
    void start_routine(std::function<bool()> routine);
    size_t routine_count() const { return routines_.size(); }
    void stop_routines() {
        routines_.clear();
        ++routine_epoch_;
    }
    // Calls on_event(name) on every component; false when none handled it.
    bool send_event(std::string_view name);

    Ref<GameObject> ref() { return Ref<GameObject>(this, life_); }
    bool destroyed() const { return destroyed_; }
    // Asks that this root object be kept across scene changes: at once in a
    // running scene, when the scene opens for one being built (scene content
    // "persistent": true). Same as scenes().keep(obj).
    void keep_across_scenes();

private:
    friend class Scene;
    friend class SceneManager;
    friend class Runtime;
    friend class Transform;
    friend Ref<GameObject> clone(GameObject&, GameObject*);
    friend void destroy(GameObject&);
    void report_missing_component(const char* type) const;
    void awake_tree();
    // Calls on_destroy of every component of this object and its children
    // that has not had it yet.
    void notify_destroy();
    void attach_to_scene(Scene* s);
    bool run_routines();
    // This object's and every parent's own flag, kept until any object's flag
    // or parent changes (the hierarchy's count of changes moves on).
    bool flags_on_up() const;
    static void hierarchy_changed();

    std::string name_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::function<bool()>> routines_;
    uint32_t routine_epoch_ = 0;  // counts stop_routines() calls
    Transform transform_;
    Life life_;
    bool active_ = true;
    bool destroyed_ = false;
    bool routine_listed_ = false;
    bool keep_requested_ = false;
    mutable bool flags_on_up_ = true;
    mutable uint64_t flags_seen_at_ = 0;  // the hierarchy's count it was read at; 0: never
};

// Copies an object with its components and children (name unchanged) under
// `parent` (nullptr: the original's parent). The copy is placed right after
// the original's last sibling. Returns the copy.
Ref<GameObject> clone(GameObject& original, GameObject* parent = nullptr);
// Destroys an object and its children: its Refs are empty at once; memory is
// freed at the end of the frame.
void destroy(GameObject& obj);
inline void destroy(const Ref<GameObject>& r) {
    if (auto* o = r.get()) destroy(*o);
}

// Remembers the scene-content entry a component was loaded from (for clones).
void keep_content(Component& c, const nlohmann::json& entry);

// Splits a path "A/B/C" (or "A > B > C") into names.
std::vector<std::string_view> split_path(std::string_view path);

}  // namespace engine
