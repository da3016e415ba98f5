#pragma once
// Ref<T>: a weak handle to a scene object or a component.
//
// A Ref knows when its target is gone (destroyed, or its scene closed). Using an
// empty or stale Ref is harmless: get() gives nullptr, `if (ref)` is false, and
// ref->method() runs on a throw-away default instance (a "sink") that belongs
// to no scene, so writes go nowhere and reads give default values. Sinks live
// until the end of the current frame, so a pointer taken from ref-> is valid
// for the rest of that frame's work.
//
// Keep Refs (never raw pointers) to objects you hold past the current call, in
// particular past a scene change.
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

namespace detail {
// Frees every sink made so far (called by the frame loop at the end of a frame).
void clear_sinks();
void keep_sink(std::shared_ptr<void> sink);

template <class T>
T* make_sink() {
    if constexpr (std::is_default_constructible_v<T>) {
        auto p = std::make_shared<T>();
        T* raw = p.get();
        keep_sink(std::move(p));
        return raw;
    } else {
        static_assert(std::is_default_constructible_v<T>,
                      "ref-> on a type without a default constructor: use get() and test it");
        return nullptr;
    }
}
}  // namespace detail

// What a target owns to tell its Refs that it lives; reset when it goes.
using Life = std::shared_ptr<const char>;
inline Life make_life() { return std::make_shared<const char>('\0'); }

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target, const Life& life) : ptr_(target), life_(life) {
        if (!target) life_.reset();
    }
    // Conversion from a Ref of a derived type.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : ptr_(o.get_unchecked_()), life_(o.life_token()) {}

    // The target, or nullptr when it is gone or there never was one.
    T* get() const { return life_.expired() ? nullptr : ptr_; }
    explicit operator bool() const { return get() != nullptr; }
    bool valid() const { return get() != nullptr; }

    // The target, or a throw-away default instance when it is gone.
    T* operator->() const {
        T* p = get();
        return p ? p : detail::make_sink<T>();
    }
    T& operator*() const { return *operator->(); }

    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

    // Used by conversions and casts.
    T* get_unchecked_() const { return ptr_; }
    const std::weak_ptr<const char>& life_token() const { return life_; }
    Ref(T* target, std::weak_ptr<const char> life) : ptr_(target), life_(std::move(life)) {}

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const char> life_;
};

// A Ref<U> from a Ref<T> when the target is a U (else an empty Ref).
template <class U, class T>
Ref<U> ref_cast(const Ref<T>& r) {
    T* p = r.get();
    U* u = dynamic_cast<U*>(p);
    if (!u) return {};
    return Ref<U>(u, r.life_token());
}

}  // namespace engine
