/*
 * Hands t17's seven classes to the engine in one call; a class left out here is not registered.
 */
#include "games/t17/register.h"

#include "engine/content.h"
#include "games/t17/t17_cbox.h"
#include "games/t17/t17_def.h"
#include "games/t17/t17_main.h"
#include "games/t17/t17_shows.h"

namespace games::t17 {

void register_classes() {
    engine::register_classes<t17_main, t17_def, t17_cbox, t17_event1, t17_yego, t17_bgact, t17_sound>();
}

}  // namespace games::t17
