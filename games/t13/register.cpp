/*
 * Passes t13's component classes to the engine in a single call; a new class must join that list.
 */
#include "games/t13/register.h"

#include "engine/content.h"
#include "games/t13/t13_cbox.h"
#include "games/t13/t13_def.h"
#include "games/t13/t13_main.h"
#include "games/t13/t13_shows.h"

namespace games::t13 {

void register_classes() {
    engine::register_classes<t13_main, t13_def, t13_cbox, t13_event1, t13_yego, t13_bgact, t13_sound>();
}

}  // namespace games::t13
