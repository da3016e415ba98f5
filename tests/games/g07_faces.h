#pragma once
// Game g07's mystery faces: the question box and the 13, each of which the
// drawn change symbol replaces after the stop.
#include "games/g07/g07_def.h"

namespace gametest {

inline constexpr int QB = g07_def::R_QB;
inline constexpr int EB = g07_def::R_EB;

inline bool mystery(int k) { return k == QB || k == EB; }

}  // namespace gametest
