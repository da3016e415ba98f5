/*
 * Hands the seven classes of the game to the engine's registration template in one call; a further
 * class needs its header and its name here.
 */
#include "games/g02/register.h"

#include "engine/content.h"
#include "games/g02/g02_bgact.h"
#include "games/g02/g02_cbox.h"
#include "games/g02/g02_def.h"
#include "games/g02/g02_event1.h"
#include "games/g02/g02_main.h"
#include "games/g02/g02_sound.h"
#include "games/g02/g02_yego.h"

namespace games::g02 {

void register_classes() {
    engine::register_classes<g02_main, g02_def, g02_cbox, g02_event1, g02_yego, g02_bgact, g02_sound>();
}

}  // namespace games::g02
