#pragma once
// The run's random numbers: one seedable process-wide generator, so that a
// seeded run repeats exactly on any compiler or standard library (the
// generator and the mapping to ranges are our own, not <random>'s).
#include <cstdint>

namespace engine {

class Random {
public:
    // Restarts the sequence from a seed. Without a call the generator starts
    // from a fixed seed (0), so an unseeded run is repeatable too.
    static void seed(uint64_t value);
    // An integer n with a <= n < b; returns a when b <= a.
    static int Range(int a, int b);
    // `count` draws of Range(a, b) into `out`, in order: the same numbers as
    // that many calls, for loops that draw several at once.
    static void Ranges(int a, int b, int* out, int count);
    // A float in [0, 1] (both ends included).
    static float Value();
    // The next raw 64-bit value (for callers that need more bits).
    static uint64_t next_u64();
};

}  // namespace engine
