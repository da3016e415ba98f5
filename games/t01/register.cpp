/*
 * Hands the engine this game's eight classes in one call; a new class has to join the list to be
 * registered.
 */
#include "games/t01/register.h"

#include "engine/content.h"
#include "games/t01/t01_cbox.h"
#include "games/t01/t01_def.h"
#include "games/t01/t01_main.h"
#include "games/t01/t01_shows.h"

namespace games::t01 {

void register_classes() {
    engine::register_classes<t01_main, t01_def, t01_cbox, t01_event1, t01_ani_func, t01_yego, t01_bgact,
                             t01_sound>();
}

}  // namespace games::t01
