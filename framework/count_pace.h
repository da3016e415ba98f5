#pragma once
// The pace of the count-ups that show an amount growing step by step (the
// community show's win, a game's cash board). A count keeps its rule's step
// while that still ends within a minute; once the rest could not be counted
// in the steps left even at the rule's largest step, it steps by what is left
// over the steps left. Every count therefore ends within its minute and
// counts exactly its amount, however large the amount is.
#include <algorithm>
#include <cstdint>

namespace count_pace {

// One minute of frames.
inline constexpr int64_t kFrames = 3600;

// The next step of a count with `left` still to count and `steps_left` steps
// (counting this one) before its minute ends: `rule` is the rule's step and
// `fastest` the largest step the rule ever takes. Never more than `left`.
inline int64_t step(int64_t rule, int64_t fastest, int64_t left, int64_t steps_left) {
    if (left <= 0) return 0;
    if (steps_left <= 1) return left;
    const int64_t even = left / steps_left + (left % steps_left != 0 ? 1 : 0);
    return std::min(even > fastest ? even : rule, left);
}

}  // namespace count_pace
