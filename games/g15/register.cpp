/*
 * Registers the game's seven classes in one engine call; a class left out of this list is not
 * registered by it.
 */
#include "games/g15/register.h"

#include "engine/content.h"
#include "games/g15/g15_bgact.h"
#include "games/g15/g15_cbox.h"
#include "games/g15/g15_def.h"
#include "games/g15/g15_event1.h"
#include "games/g15/g15_main.h"
#include "games/g15/g15_sound.h"
#include "games/g15/g15_yego.h"

namespace games::g15 {

void register_classes() {
    engine::register_classes<g15_main, g15_def, g15_cbox, g15_event1, g15_yego, g15_bgact, g15_sound>();
}

}  // namespace games::g15
