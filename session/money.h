#pragma once
// Money and points from the servers in 64 bits: sums and products saturate
// instead of wrapping, and a value that does not fit where it goes is logged
// as out of range and kept at the nearest end.
#include <cstdint>
#include <limits>

namespace session {

// a + b and a x b, held at the ends of int64 instead of wrapping.
int64_t saturating_add(int64_t a, int64_t b);
int64_t saturating_mul(int64_t a, int64_t b);

// A 64-bit amount where a 32-bit one is kept: a value outside int32 is logged
// ("<what>: value V outside ..., taken as T") and clamped.
int32_t to_points(int64_t value, const char* what);

// A money value of a server as a meter: a negative one is logged and shown
// as 0.
uint64_t meter_value(int64_t value, const char* what);

}  // namespace session
