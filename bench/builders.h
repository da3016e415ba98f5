#pragma once
// Every built game's own builder class by module, for the benchmarks that
// make a game's builder outside its scene: SLOT_BUILDERS(X) calls X(m) for
// each module m, whose builder is the class m##_cbox; and the play state
// such a build starts from.
#include "games/g01/g01_cbox.h"
#include "games/g02/g02_cbox.h"
#include "games/g03/g03_cbox.h"
#include "games/g04/g04_cbox.h"
#include "games/g05/g05_cbox.h"
#include "games/g06/g06_cbox.h"
#include "games/g07/g07_cbox.h"
#include "games/g08/g08_cbox.h"
#include "games/g09/g09_cbox.h"
#include "games/g10/g10_cbox.h"
#include "games/g11/g11_cbox.h"
#include "games/g12/g12_cbox.h"
#include "games/g13/g13_cbox.h"
#include "games/g14/g14_cbox.h"
#include "games/g15/g15_cbox.h"
#include "games/g16/g16_cbox.h"
#include "games/g17/g17_cbox.h"
#include "games/g18/g18_cbox.h"
#include "games/t01/t01_cbox.h"
#include "games/t02/t02_cbox.h"
#include "games/t03/t03_cbox.h"
#include "games/t04/t04_cbox.h"
#include "games/t05/t05_cbox.h"
#include "games/t06/t06_cbox.h"
#include "games/t07/t07_cbox.h"
#include "games/t08/t08_cbox.h"
#include "games/t09/t09_cbox.h"
#include "games/t10/t10_cbox.h"
#include "games/t11/t11_cbox.h"
#include "games/t12/t12_cbox.h"
#include "games/t13/t13_cbox.h"
#include "games/t14/t14_cbox.h"
#include "games/t15/t15_cbox.h"
#include "games/t16/t16_cbox.h"
#include "games/t17/t17_cbox.h"
#include "games/t18/t18_cbox.h"
#include "games/t19/t19_cbox.h"
#include "games/t20/t20_cbox.h"
#include "games/t21/t21_cbox.h"
#include "games/t22/t22_cbox.h"
#include "games/t23/t23_cbox.h"
#include "games/t24/t24_cbox.h"
#include "session/pub_static.h"

namespace bench {

// The play state of a build outside its scene: level 1 at the game's bet,
// base bet 5, extra win off; in free spins one of five spins left (big
// point on the second) with `bank` points in the bank.
inline void play_state(int bet, bool free_spins, int bank) {
    pub_static::reset_run();
    pub_static::playstr.gamelevel = 1;
    pub_static::playstr.gamebet = bet;
    pub_static::playstr.line_par_bet = 1;
    pub_static::playstr.freespinsw = free_spins;
    pub_static::freestr.su = 5;
    pub_static::freestr.big_point = 2;
    pub_static::freestr.jumsu = bank;
    pub_static::ADDWIN_USE = false;
}

}  // namespace bench

// clang-format off
#define SLOT_BUILDERS(X)                                                                              \
    X(t01) X(t02) X(t03) X(t04) X(t05) X(t06) X(t07) X(t08) X(t09) X(t10) X(t11) X(t12)               \
    X(t13) X(t14) X(t15) X(t16) X(t17) X(t18) X(t19) X(t20) X(t21) X(t22) X(t23) X(t24)               \
    X(g01) X(g02) X(g03) X(g04) X(g05) X(g06) X(g07) X(g08) X(g09) X(g10) X(g11) X(g12)               \
    X(g13) X(g14) X(g15) X(g16) X(g17) X(g18)
// clang-format on
