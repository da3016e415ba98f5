/*
 * Hands t06's component types to the engine in one call.
 */
#include "games/t06/register.h"

#include "engine/content.h"
#include "games/t06/t06_cbox.h"
#include "games/t06/t06_def.h"
#include "games/t06/t06_main.h"
#include "games/t06/t06_shows.h"

namespace games::t06 {

void register_classes() {
    // A new class that the scene names must join this list.
    engine::register_classes<t06_main, t06_def, t06_cbox, t06_event1, t06_yego, t06_bgact, t06_sound>();
}

}  // namespace games::t06
