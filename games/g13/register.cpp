/*
 * Registers the game's component classes with the engine in one call; a new class of this game
 * must join the list.
 */
#include "games/g13/register.h"

#include "engine/content.h"
#include "games/g13/g13_bgact.h"
#include "games/g13/g13_cbox.h"
#include "games/g13/g13_def.h"
#include "games/g13/g13_event1.h"
#include "games/g13/g13_main.h"
#include "games/g13/g13_sound.h"
#include "games/g13/g13_yego.h"

namespace games::g13 {

void register_classes() {
    engine::register_classes<g13_main, g13_def, g13_cbox, g13_event1, g13_yego, g13_bgact, g13_sound>();
}

}  // namespace games::g13
