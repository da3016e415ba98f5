/*
 * Fits 64-bit amounts to the range of their destination: arithmetic saturates silently, while the
 * two conversions log each value they change.
 */
#include "session/money.h"

#include <string>

#include "engine/log.h"

namespace session {

int64_t saturating_add(int64_t a, int64_t b) {
    int64_t r = 0;
    if (!__builtin_add_overflow(a, b, &r)) return r;
    // An overflowing sum has two operands of the same sign, so the sign of b alone tells which end
    // was passed.
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

int64_t saturating_mul(int64_t a, int64_t b) {
    int64_t r = 0;
    if (!__builtin_mul_overflow(a, b, &r)) return r;
    // No factor is zero after an overflow, so the signs decide the end: INT64_MIN times -1 has
    // equal signs and gives the maximum.
    return (a < 0) != (b < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

int32_t to_points(int64_t value, const char* what) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    if (value >= lo && value <= hi) return static_cast<int32_t>(value);
    const int64_t taken = value < lo ? lo : hi;
    engine::log_debug(std::string(what) + ": value " + std::to_string(value) + " outside " + std::to_string(lo) +
                      ".." + std::to_string(hi) + ", taken as " + std::to_string(taken));
    return static_cast<int32_t>(taken);
}

uint64_t meter_value(int64_t value, const char* what) {
    if (value >= 0) return static_cast<uint64_t>(value);
    engine::log_debug(std::string(what) + " from the server is negative (" + std::to_string(value) +
                      "): shown as 0");
    return 0;
}

}  // namespace session
