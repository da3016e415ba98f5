/*
 * Hands t24's classes to the engine in one call, so that its scene can create them by name.
 */
#include "games/t24/register.h"

#include "engine/content.h"
#include "games/t24/t24_cbox.h"
#include "games/t24/t24_def.h"
#include "games/t24/t24_main.h"
#include "games/t24/t24_shows.h"

namespace games::t24 {

void register_classes() {
    engine::register_classes<t24_main, t24_def, t24_cbox, t24_event1, t24_yego, t24_bgact, t24_sound>();
}

}  // namespace games::t24
