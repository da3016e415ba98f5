/*
 * Hands seven g04 classes to the engine's registration template in a single call; a class left out
 * of that list is not registered here.
 */
#include "games/g04/register.h"

#include "engine/content.h"
#include "games/g04/g04_bgact.h"
#include "games/g04/g04_cbox.h"
#include "games/g04/g04_def.h"
#include "games/g04/g04_event1.h"
#include "games/g04/g04_main.h"
#include "games/g04/g04_sound.h"
#include "games/g04/g04_yego.h"

namespace games::g04 {

void register_classes() {
    engine::register_classes<g04_main, g04_def, g04_cbox, g04_event1, g04_yego, g04_bgact, g04_sound>();
}

}  // namespace games::g04
