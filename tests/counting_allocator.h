#pragma once
// Replaces the global allocator of a test program with one that counts the
// allocations made while counting is on. Include it in exactly one source
// file of a program: the replacement functions are defined here, once per
// program. Every plain form is replaced, so that each pair stays malloc and
// free underneath (a sanitizer's own forms would not match these).
#include <atomic>
#include <cstdlib>
#include <new>

namespace counting_allocator {

inline std::atomic<bool> counting{false};
inline std::atomic<long> allocations{0};

// The allocations that `run` makes.
template <class F>
long allocations_of(F&& run) {
    allocations = 0;
    counting = true;
    run();
    counting = false;
    return allocations.load();
}

inline void* counted_alloc(std::size_t size) noexcept {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}

}  // namespace counting_allocator

// The replaced pair is malloc and free underneath, which the compiler cannot
// see through.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (void* p = counting_allocator::counted_alloc(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = counting_allocator::counted_alloc(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return counting_allocator::counted_alloc(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return counting_allocator::counted_alloc(size);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop
