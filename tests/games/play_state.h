#pragma once
// The play state a builder test starts from: level 1, the given bet, no free
// spins, an empty bank, extra win on, base bet 5, no test mode or play mode.
#include "session/pub_static.h"

namespace games::testing {

inline void reset_play_state(int bet) {
    pub_static::reset_run();
    pub_static::playstr.gamelevel = 1;
    pub_static::playstr.gamebet = bet;
    pub_static::playstr.line_par_bet = 1;
}

}  // namespace games::testing
