#pragma once
// The play state a builder test starts from: level 1, the given bet, no free
// spins, an empty bank, extra win on, base bet 5, no test mode or play mode.
#include "session/pub_static.h"

namespace games::testing {

inline void reset_play_state(int bet) {
    pub_static::playstr = PLAY_STR{};
    pub_static::playstr.gamelevel = 1;
    pub_static::playstr.gamebet = bet;
    pub_static::playstr.line_par_bet = 1;
    pub_static::freestr = FREE_STR{};
    pub_static::ADDWIN_USE = true;
    pub_static::GAME_TEST_MODE = false;
    pub_static::base_bet = 5;
    pub_static::loginstr.SeverPlayMode = 0;
    pub_static::stgs = {};
}

}  // namespace games::testing
