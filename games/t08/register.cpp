/*
 * Hands t08's component classes to the engine.
 */
#include "games/t08/register.h"

#include "engine/content.h"
#include "games/t08/t08_cbox.h"
#include "games/t08/t08_def.h"
#include "games/t08/t08_main.h"
#include "games/t08/t08_shows.h"

namespace games::t08 {

void register_classes() {
    // A class the scene file names must be in this list.
    engine::register_classes<t08_main, t08_def, t08_cbox, t08_event1, t08_yego, t08_bgact, t08_sound>();
}

}  // namespace games::t08
