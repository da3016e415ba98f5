/*
 * Hands t23's seven classes to the engine in one call; a class left off the list is not registered
 * here.
 */
#include "games/t23/register.h"

#include "engine/content.h"
#include "games/t23/t23_cbox.h"
#include "games/t23/t23_def.h"
#include "games/t23/t23_main.h"
#include "games/t23/t23_shows.h"

namespace games::t23 {

void register_classes() {
    engine::register_classes<t23_main, t23_def, t23_cbox, t23_event1, t23_yego, t23_bgact, t23_sound>();
}

}  // namespace games::t23
