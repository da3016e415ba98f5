/*
 * Hands t19's seven classes, from main class to sound, to the engine's class registry in one call.
 */
#include "games/t19/register.h"

#include "engine/content.h"
#include "games/t19/t19_cbox.h"
#include "games/t19/t19_def.h"
#include "games/t19/t19_main.h"
#include "games/t19/t19_shows.h"

namespace games::t19 {

void register_classes() {
    engine::register_classes<t19_main, t19_def, t19_cbox, t19_event1, t19_yego, t19_bgact, t19_sound>();
}

}  // namespace games::t19
