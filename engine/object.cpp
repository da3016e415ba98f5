/*
 * Works out world-space transforms, the life of components, and the moving, cloning and destroying
 * of objects in the scene tree. World values are not stored: each read climbs the parent chain
 * through the transform's owner. A child is owned by its parent's list and a root by its scene, so
 * moving or destroying an object first takes its owning pointer out of that list. Awake hooks wait
 * until an object is active in a scene that is no longer building. Destruction runs in a fixed
 * order: flag the tree, call the hooks, empty the Refs, unlink, then hand the memory to the
 * runtime.
 */
#include "engine/object.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/content.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/strict.h"

namespace engine {

// ------------------------------------------------------------ transform ----

void Transform::set_local_rotation(Quat q) {
    rot_ = q;
    // The stored angles no longer describe the new rotation, so later reads derive them from the
    // quaternion.
    has_euler_ = false;
}

Vec3 Transform::local_euler() const {
    // Many angle triples give the same rotation, so a conversion from the quaternion could return
    // other numbers than those written.
    if (has_euler_) return euler_;
    return rot_.to_euler();
}

void Transform::set_local_euler(Vec3 d) {
    rot_ = Quat::euler(d);
    auto norm = [](float a) {
        // fmod keeps the sign of its input: -90 stays -90 and becomes 270, while 725 becomes 5.
        float r = std::fmod(a, 360.0f);
        if (r < 0) r += 360.0f;
        // A tiny negative angle plus 360 can round to exactly 360.0f; this brings it back to 0 and
        // keeps the range half open.
        if (r >= 360.0f) r -= 360.0f;
        return r;
    };
    euler_ = {norm(d.x), norm(d.y), norm(d.z)};
    has_euler_ = true;
}

Vec3 Transform::position() const {
    // A transform with no owner, or whose owner has no parent, treats local space as world space;
    // the other world methods do the same.
    const GameObject* p = owner_ ? owner_->parent() : nullptr;
    if (!p) return pos_;
    return p->transform().transform_point(pos_);
}

void Transform::set_position(Vec3 world) {
    const GameObject* p = owner_ ? owner_->parent() : nullptr;
    pos_ = p ? p->transform().inverse_transform_point(world) : world;
}

Quat Transform::rotation() const {
    const GameObject* p = owner_ ? owner_->parent() : nullptr;
    if (!p) return rot_;
    return p->transform().rotation() * rot_;
}

void Transform::set_rotation(Quat world) {
    const GameObject* p = owner_ ? owner_->parent() : nullptr;
    // World rotation is parent * local, so the parent's inverse goes on the left. Normalising
    // keeps rounding errors from building up in the stored quaternion.
    set_local_rotation(p ? (p->transform().rotation().inverse() * world).normalized() : world);
}

Vec3 Transform::lossy_scale() const {
    const GameObject* p = owner_ ? owner_->parent() : nullptr;
    if (!p) return scale_;
    // A per-axis product that ignores the rotations between levels, so it is only approximate when
    // a rotated child sits under an unevenly scaled parent.
    return p->transform().lossy_scale().scaled(scale_);
}

Vec3 Transform::transform_point(Vec3 local) const {
    // Scale, then rotate, then move: with scale 2, no rotation and position (10, 0, 0), the local
    // point (1, 0, 0) becomes (12, 0, 0) in the parent's space.
    Vec3 v = rot_ * local.scaled(scale_) + pos_;
    const GameObject* p = owner_ ? owner_->parent() : nullptr;
    return p ? p->transform().transform_point(v) : v;
}

Vec3 Transform::inverse_transform_point(Vec3 world) const {
    const GameObject* p = owner_ ? owner_->parent() : nullptr;
    // Undoes transform_point in reverse order: the outermost parent first, then this object's
    // position, rotation and scale.
    Vec3 v = p ? p->transform().inverse_transform_point(world) : world;
    v = rot_.inverse() * (v - pos_);
    // An axis scaled to zero has no inverse; it yields 0 instead of an infinity or NaN.
    auto div = [](float a, float s) { return s == 0.0f ? 0.0f : a / s; };
    return {div(v.x, scale_.x), div(v.y, scale_.y), div(v.z, scale_.z)};
}

// ------------------------------------------------------------ component ----

Component::Component() : life_(make_life()) {}
// The copy gets a life of its own, so Refs to the source do not follow it. The object link and the
// awoken and gone flags keep their defaults, so the copy starts unattached and can receive its own
// hooks.
Component::Component(const Component& o)
    : life_(make_life()), class_name_(o.class_name_), content_(o.content_), enabled_(o.enabled_) {}
Component::~Component() = default;

GameObject& Component::object() const {
    if (object_) return *object_;
    return *detail::make_sink<GameObject>();
}

bool Component::active_and_enabled() const { return enabled_ && object_ && object_->active(); }

bool Component::load(const nlohmann::json&, std::string*) { return true; }

std::unique_ptr<Component> Component::clone() const {
    // Without a class name there is nothing to make a fresh instance from; the nullptr leaves the
    // component off the cloned object.
    if (class_name_.empty()) return nullptr;
    auto c = make_component(class_name_);
    if (c && content_) {
        std::string error;
        if (!c->load(*content_, &error)) return nullptr;
        // The entry is shared and const, so a clone can itself be cloned without another copy of
        // the JSON.
        c->content_ = content_;
    }
    return c;
}

void keep_content(Component& c, const nlohmann::json& entry) { c.content_ = std::make_shared<const nlohmann::json>(entry); }

// ------------------------------------------------------------ game object --

GameObject::GameObject() : GameObject(std::string()) {}
// The transform finds its parent through this back pointer. It stays valid because a GameObject
// can be neither copied nor moved.
GameObject::GameObject(std::string name) : name_(std::move(name)), life_(make_life()) { transform_.owner_ = this; }

GameObject::~GameObject() {
    // A detached object that was never destroyed still tells its components.
    if (!destroyed_) notify_destroy();
    // Children first, then components, so that nothing sees a half-gone parent.
    children_.clear();
    components_.clear();
}

std::string GameObject::path() const {
    if (!parent_) return name_;
    size_t size = name_.size();
    // Each ancestor adds its name and one slash. For A/B/C the size is 5, and the loop below
    // writes C at 4, B at 2 and A at 0.
    for (const GameObject* o = parent_; o; o = o->parent_) size += o->name_.size() + 1;
    // Filled from the end: this object's name last, the root's first.
    std::string out(size, '/');
    for (const GameObject* o = this; o; o = o->parent_) {
        size -= o->name_.size();
        o->name_.copy(out.data() + size, o->name_.size());
        // Steps over the slash already in place; the test stops the unsigned size from wrapping
        // once the root's name is written.
        if (size) --size;
    }
    return out;
}

namespace {
// Changes to any object's own flag or parent so far; starts above the count
// of an object never read.
uint64_t hierarchy_changes = 1;
}  // namespace

// One step of the shared count makes the cached flag of every object stale at once, so no walk
// down the tree is needed.
void GameObject::hierarchy_changed() { ++hierarchy_changes; }

bool GameObject::flags_on_up() const {
    // The recursion refreshes the parents' caches too, so siblings read after one change share
    // that work.
    if (flags_seen_at_ != hierarchy_changes) {
        flags_on_up_ = active_ && (!parent_ || parent_->flags_on_up());
        flags_seen_at_ = hierarchy_changes;
    }
    return flags_on_up_;
}

// The destroyed flag is tested apart from the cache because destroy() sets it before moving the
// change count.
bool GameObject::active() const { return flags_on_up() && !destroyed_; }

void GameObject::set_active(bool on) {
    if (active_ == on) return;
    active_ = on;
    // Must come before the active() call below, which would otherwise answer from the old cached
    // flag.
    hierarchy_changed();
    // Under a hidden parent nothing wakes yet; showing that parent later walks down to this
    // object.
    if (on && active()) awake_tree();
}

void GameObject::keep_across_scenes() {
    if (destroyed_ || !scene_) return;
    if (scene_->building()) {
        keep_requested_ = true;
        return;
    }
    runtime().scenes().keep(*this);
}

bool GameObject::persistent() const { return scene_ && scene_ == &runtime().scenes().persistent(); }

void GameObject::awake_tree() {
    // Only the object's own flag is checked here, so the caller must already know that the parents
    // are active. A hidden child ends the walk for its whole subtree.
    if (!scene_ || destroyed_ || !active_ || scene_->building()) return;
    // Goes by index because a hook may add components and so reallocate the list.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->awoken_) {
            // Set before the hook, so a hook that hides and shows its object does not wake the
            // component twice.
            c->awoken_ = true;
            c->on_awake();
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->awake_tree();
}

void GameObject::attach_to_scene(Scene* s) {
    scene_ = s;
    for (auto& ch : children_) ch->attach_to_scene(s);
}

void GameObject::set_parent(GameObject* new_parent, bool keep_world) {
    if (new_parent == parent_ || new_parent == this || destroyed_) return;
    for (GameObject* p = new_parent; p; p = p->parent_)
        if (p == this) return;  // would make a loop
    // World values depend on the old parent chain, so they are read before anything is unlinked.
    Vec3 wp = transform_.position();
    Quat wr = transform_.rotation();
    Vec3 ws = transform_.lossy_scale();
    std::unique_ptr<GameObject> self;
    if (parent_) {
        auto& sib = parent_->children_;
        auto it = std::find_if(sib.begin(), sib.end(), [this](auto& c) { return c.get() == this; });
        if (it == sib.end()) return;
        self = std::move(*it);
        sib.erase(it);
    } else if (scene_) {
        self = scene_->take_root(this);
    }
    // A detached object with no parent is owned by code elsewhere; there is no owning pointer to
    // move, so it stays as it was.
    if (!self) return;
    parent_ = new_parent;
    hierarchy_changed();
    Scene* target = new_parent ? new_parent->scene_ : scene_;
    if (new_parent)
        new_parent->children_.push_back(std::move(self));
    else if (target)
        target->adopt_root(std::move(self), target->roots_.size());
    // The scene pointer is held by each object, so the whole subtree has to be updated.
    if (target != scene_) attach_to_scene(target);
    if (keep_world) {
        transform_.set_position(wp);
        transform_.set_rotation(wr);
        Vec3 ps = new_parent ? new_parent->transform_.lossy_scale() : Vec3::one();
        // A wanted world scale of 6 under a parent scale of 2 gives a local 3. Under a parent
        // scale of 0 no local value can reach it, so the wanted scale is stored as it is.
        auto div = [](float a, float s) { return s == 0.0f ? a : a / s; };
        transform_.set_local_scale({div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)});
    }
}

int GameObject::sibling_index() const {
    // A detached root has no sibling list; it searches its own children, does not find itself and
    // returns -1.
    const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots() : children_);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

Ref<GameObject> GameObject::child(size_t i) {
    if (i < children_.size()) return children_[i]->ref();
    report_missing("child", path() + " #" + std::to_string(i));
    return {};
}

// The parts are views into the given path, so its text must outlive them.
std::vector<std::string_view> split_path(std::string_view path) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i <= path.size()) {
        size_t slash = path.find('/', i);
        size_t gt = path.find(" > ", i);
        // npos is the largest size_t, so min picks the nearer separator, or npos when neither is
        // left.
        size_t end = std::min(slash, gt);
        std::string_view part = path.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i);
        // Empty parts are dropped, so "/A//B/" gives A and B.
        if (!part.empty()) out.push_back(part);
        if (end == std::string_view::npos) break;
        // Skips three characters for " > " and one for a slash: in "A > B/C" the parts start at 0,
        // 4 and 6.
        i = end + (end == gt ? 3 : 1);
    }
    return out;
}

GameObject* GameObject::try_find(std::string_view path) {
    GameObject* cur = this;
    for (std::string_view part : split_path(path)) {
        GameObject* next = nullptr;
        // Among children of the same name the first one wins, and the search does not come back to
        // try the others if a later part is missing.
        for (auto& ch : cur->children_)
            if (ch->name_ == part) {
                next = ch.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    // A path with no names in it finds nothing, rather than this object.
    return cur == this ? nullptr : cur;
}

Ref<GameObject> GameObject::find(std::string_view path) {
    if (GameObject* o = try_find(path)) return o->ref();
    if (scene_) report_missing("object", this->path() + "/" + std::string(path));
    return {};
}

Component& GameObject::add_component(std::unique_ptr<Component> c) {
    Component& r = *c;
    c->object_ = this;
    components_.push_back(std::move(c));
    if (scene_ && !destroyed_) {
        runtime().attach(r);
        // While the scene is building, or the object is hidden, the hook is left for a later
        // awake_tree().
        if (!scene_->building() && active() && !r.awoken_) {
            r.awoken_ = true;
            r.on_awake();
        }
    }
    return r;
}

Component* GameObject::try_get_class(std::string_view class_name) const {
    for (auto& c : components_)
        if (c->class_name_ == class_name) return c.get();
    return nullptr;
}

void GameObject::report_missing_component(const char* type) const {
    if (scene_) report_missing("component", path() + " <" + type + ">");
}

void GameObject::start_routine(std::function<bool()> routine) {
    // An empty function must not enter the list: calling it would throw, and run_routines() uses
    // an empty slot to mark a finished routine.
    if (destroyed_ || !routine) return;
    routines_.push_back(std::move(routine));
    if (!routine_listed_ && scene_) {
        routine_listed_ = true;
        runtime().list_routines(*this);
    }
}

bool GameObject::run_routines() {
    // Routines started by a routine run from the next frame on. Each routine
    // is moved out while it runs (it may start or stop routines) and a
    // finished one leaves an empty slot, swept after the loop: nothing here
    // allocates in a frame where no routine starts.
    const size_t n = routines_.size();
    // stop_routines() clears the list in the middle of the loop, after which the indices mean
    // nothing, even if new routines have been added since; a changed epoch reveals it.
    const uint32_t epoch = routine_epoch_;
    for (size_t i = 0; i < n; ++i) {
        std::function<bool()> fn = std::move(routines_[i]);
        const bool done = fn();
        if (destroyed_) return false;
        if (routine_epoch_ != epoch) return !routines_.empty();  // stop_routines() ran
        // Put back by index, since a routine that started another may have reallocated the list.
        if (!done) routines_[i] = std::move(fn);
    }
    // Only the first n slots are swept. If the second of three routines ends after starting a new
    // one, the list holds four; slot 1 goes and the new routine stays for the next frame.
    auto head_end = routines_.begin() + static_cast<std::ptrdiff_t>(n);
    routines_.erase(std::remove_if(routines_.begin(), head_end, [](const auto& f) { return !f; }), head_end);
    return !routines_.empty();
}

bool GameObject::send_event(std::string_view name) {
    bool handled = false;
    std::weak_ptr<const char> alive = life_;
    for (size_t i = 0; i < components_.size(); ++i) {
        if (components_[i]->on_event(name)) handled = true;
        // A handler may destroy this object, which resets its life. The loop then stops and
        // reports the event as handled, whatever the handler returned.
        if (alive.expired()) return true;
    }
    return handled;
}

// ------------------------------------------------------------ clone/destroy -

namespace {
// Copies one object without its children or components; the recursion in clone() builds the tree.
std::unique_ptr<GameObject> copy_tree(const GameObject& src) {
    auto out = std::make_unique<GameObject>(src.name());
    out->set_active(src.active_self());
    out->transform().copy_from(src.transform());
    return out;
}
}  // namespace

Ref<GameObject> clone(GameObject& original, GameObject* parent) {
    if (original.destroyed_) return {};
    // The scene is chosen before the parent falls back to the original's. A detached original with
    // no parent given has no scene, and the result is an empty Ref.
    Scene* scene = parent ? parent->scene_ : original.scene_;
    if (!parent) parent = original.parent_;
    if (!scene) return {};

    // Copy objects first (without components), then add components so that
    // awake hooks see the whole copy.
    struct Pair {
        const GameObject* src;
        GameObject* dst;
    };
    std::vector<Pair> pairs;
    std::function<std::unique_ptr<GameObject>(const GameObject&, GameObject*)> rec =
        [&](const GameObject& s, GameObject* dparent) {
            auto d = copy_tree(s);
            d->parent_ = dparent;
            // The parent link is written directly, not through set_parent(), so the change has to
            // be counted here.
            GameObject::hierarchy_changed();
            d->scene_ = scene;
            pairs.push_back({&s, d.get()});
            for (auto& ch : s.children_) d->children_.push_back(rec(*ch, d.get()));
            return d;
        };
    // The copy is linked into its parent only once it is complete, so cloning an object under one
    // of its own descendants does not walk into the copy.
    auto copy = rec(original, parent);
    GameObject* root = copy.get();
    if (parent)
        parent->children_.push_back(std::move(copy));
    else
        scene->adopt_root(std::move(copy), scene->roots_.size());

    for (auto& p : pairs) {
        for (auto& c : p.src->components_) {
            auto cc = c->clone();
            if (!cc) {
                log_debug("clone: component " + (c->class_name_.empty() ? std::string("?") : outside(c->class_name_)) +
                          " of " + outside(p.src->path()) + " is not copied");
                continue;
            }
            cc->class_name_ = c->class_name_;
            // The default clone() makes a fresh instance, which does not carry over an enabled
            // flag changed by code.
            cc->enabled_ = c->enabled_;
            cc->object_ = p.dst;
            Component& r = *cc;
            // Added straight to the list, because add_component() could wake this component before
            // the rest of the copy has its own.
            p.dst->components_.push_back(std::move(cc));
            runtime().attach(r);
        }
    }
    if (root->active()) root->awake_tree();
    return root->ref();
}

void GameObject::notify_destroy() {
    // By index: a hook may add components or children; those are told too.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.gone_) continue;
        // Set before the hook, so a nested pass over the same tree cannot call it again.
        c.gone_ = true;
        c.on_destroy();
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->notify_destroy();
}

void destroy(GameObject& obj) {
    if (obj.destroyed_) return;
    Runtime& rt = runtime();
    // Saved now because the marking pass below clears the object's scene pointer, which is still
    // needed to take a root out of its scene.
    Scene* scene = obj.scene_;
    // The whole tree counts as destroyed before any hook runs, so a hook that
    // destroys (again) an object of the tree does nothing.
    std::function<void(GameObject&)> flag = [&](GameObject& o) {
        o.destroyed_ = true;
        for (auto& ch : o.children_) flag(*ch);
    };
    flag(obj);
    obj.notify_destroy();
    // A second pass, after the hooks, so that Refs stay valid while on_destroy runs. It also flags
    // objects that the hooks added to the tree.
    std::function<void(GameObject&)> mark = [&](GameObject& o) {
        o.destroyed_ = true;
        o.scene_ = nullptr;
        o.life_.reset();
        o.routines_.clear();
        for (auto& c : o.components_) {
            // Taken off the runtime before the memory is handed over for burial.
            rt.detach(*c);
            c->life_.reset();
        }
        for (auto& ch : o.children_) mark(*ch);
    };
    mark(obj);
    std::unique_ptr<GameObject> owned;
    if (obj.parent_) {
        auto& sib = obj.parent_->children_;
        auto it = std::find_if(sib.begin(), sib.end(), [&](auto& c) { return c.get() == &obj; });
        if (it != sib.end()) {
            owned = std::move(*it);
            sib.erase(it);
        }
    } else if (scene) {
        owned = scene->take_root(&obj);
    }
    obj.parent_ = nullptr;
    GameObject::hierarchy_changed();
    // The object outlives this call, which lets run_routines() still read the destroyed flag after
    // a routine destroys its own object. When no list held it, its holder remains the owner.
    if (owned) rt.bury(std::move(owned));
}

}  // namespace engine
