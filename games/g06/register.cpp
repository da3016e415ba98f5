/*
 * Hands the engine the game's classes as one template list; a class left out of it is not
 * registered by this call.
 */
#include "games/g06/register.h"

#include "engine/content.h"
#include "games/g06/g06_bgact.h"
#include "games/g06/g06_cbox.h"
#include "games/g06/g06_def.h"
#include "games/g06/g06_event1.h"
#include "games/g06/g06_main.h"
#include "games/g06/g06_sound.h"
#include "games/g06/g06_yego.h"

namespace games::g06 {

void register_classes() {
    engine::register_classes<g06_main, g06_def, g06_cbox, g06_event1, g06_yego, g06_bgact, g06_sound>();
}

}  // namespace games::g06
