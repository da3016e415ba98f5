/*
 * Hands t20's seven classes to the engine in one call; a new t20 class has to join this list.
 */
#include "games/t20/register.h"

#include "engine/content.h"
#include "games/t20/t20_cbox.h"
#include "games/t20/t20_def.h"
#include "games/t20/t20_main.h"
#include "games/t20/t20_shows.h"

namespace games::t20 {

void register_classes() {
    engine::register_classes<t20_main, t20_def, t20_cbox, t20_event1, t20_yego, t20_bgact, t20_sound>();
}

}  // namespace games::t20
