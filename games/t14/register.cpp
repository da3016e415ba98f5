/*
 * Hands t14's classes to the engine in one call; a new class must join this list to be registered.
 */
#include "games/t14/register.h"

#include "engine/content.h"
#include "games/t14/t14_cbox.h"
#include "games/t14/t14_def.h"
#include "games/t14/t14_main.h"
#include "games/t14/t14_shows.h"

namespace games::t14 {

void register_classes() {
    engine::register_classes<t14_main, t14_def, t14_cbox, t14_event1, t14_yego, t14_bgact, t14_sound>();
}

}  // namespace games::t14
