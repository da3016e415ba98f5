/*
 * Names the game's seven classes to the engine in one call; a new class must join this list to be
 * registered.
 */
#include "games/g16/register.h"

#include "engine/content.h"
#include "games/g16/g16_bgact.h"
#include "games/g16/g16_cbox.h"
#include "games/g16/g16_def.h"
#include "games/g16/g16_event1.h"
#include "games/g16/g16_main.h"
#include "games/g16/g16_sound.h"
#include "games/g16/g16_yego.h"

namespace games::g16 {

void register_classes() {
    engine::register_classes<g16_main, g16_def, g16_cbox, g16_event1, g16_yego, g16_bgact, g16_sound>();
}

}  // namespace games::g16
