#pragma once
// The run's random numbers: one seedable process-wide generator, so that a
// seeded run repeats exactly on any compiler or standard library (the
// generator and the mapping to ranges are our own, not <random>'s).
//
// The generator is defined here, not behind a call: the outcome search draws
// several numbers for every one of its thousands of tries, and an inlined
// draw keeps the state in registers across a loop of them.
#include <cstdint>

namespace engine {

namespace random_detail {

// xoshiro256** seeded through splitmix64.
struct State {
    uint64_t s[4];
};

constexpr uint64_t splitmix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr State make_state(uint64_t seed) {
    State st{};
    uint64_t x = seed;
    for (auto& w : st.s) w = splitmix64(x);
    return st;
}

// Set up at compile time, so that a draw needs no first-use check.
inline constinit State g_state = make_state(0);

constexpr uint64_t rotl(uint64_t v, int k) { return (v << k) | (v >> (64 - k)); }

inline uint64_t step(State& st) {
    uint64_t* s = st.s;
    const uint64_t result = rotl(s[1] * 5, 7) * 9;
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
    return result;
}

// Span fits in 32 bits (at most 2^32 - 1); multiply-shift keeps the mapping
// fixed and cheap, with a bias below 2^-32 that no game outcome can notice.
inline int map_range(uint64_t raw, int a, uint64_t span) {
    const uint64_t off = ((raw >> 32) * span) >> 32;
    return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(off));
}

inline uint64_t span_of(int a, int b) {
    return static_cast<uint64_t>(static_cast<int64_t>(b) - static_cast<int64_t>(a));
}

}  // namespace random_detail

class Random {
public:
    // Restarts the sequence from a seed. Without a call the generator starts
    // from a fixed seed (0), so an unseeded run is repeatable too.
    static void seed(uint64_t value) { random_detail::g_state = random_detail::make_state(value); }
    // An integer n with a <= n < b; returns a when b <= a.
    static int Range(int a, int b) {
        using namespace random_detail;
        if (b <= a) return a;
        return map_range(step(g_state), a, span_of(a, b));
    }
    // `count` draws of Range(a, b) into `out`, in order: the same numbers as
    // that many calls, for loops that draw several at once.
    static void Ranges(int a, int b, int* out, int count) {
        using namespace random_detail;
        if (b <= a) {
            for (int n = 0; n < count; ++n) out[n] = a;
            return;
        }
        // The state is stepped in a local copy and written back once: `out`
        // is written between steps, and the compiler would otherwise store
        // and reload the global state around every one of those writes.
        State st = g_state;
        const uint64_t span = span_of(a, b);
        for (int n = 0; n < count; ++n) out[n] = map_range(step(st), a, span);
        g_state = st;
    }
    // A float in [0, 1] (both ends included).
    static float Value() {
        // 24 random bits over 2^24 - 1, so both 0 and 1 can come out.
        const uint64_t r = next_u64() >> 40;
        return static_cast<float>(static_cast<double>(r) / 16777215.0);
    }
    // The next raw 64-bit value (for callers that need more bits).
    static uint64_t next_u64() { return random_detail::step(random_detail::g_state); }

    // A run of Range draws in a loop that stores between them: the same
    // numbers as calls of Range, with the generator's state held in a local
    // copy (registers) and written back when the run ends. While a run
    // lives, no other draw may be made (it would be overwritten).
    class Run {
    public:
        Run() : st_(random_detail::g_state) {}
        ~Run() { random_detail::g_state = st_; }
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;
        int Range(int a, int b) {
            using namespace random_detail;
            if (b <= a) return a;
            return map_range(step(st_), a, span_of(a, b));
        }

    private:
        random_detail::State st_;
    };
};

}  // namespace engine
