/*
 * Hands g07's seven classes to the engine in one call; a new class of the game has to join this
 * list.
 */
#include "games/g07/register.h"

#include "engine/content.h"
#include "games/g07/g07_bgact.h"
#include "games/g07/g07_cbox.h"
#include "games/g07/g07_def.h"
#include "games/g07/g07_event1.h"
#include "games/g07/g07_main.h"
#include "games/g07/g07_sound.h"
#include "games/g07/g07_yego.h"

namespace games::g07 {

void register_classes() {
    engine::register_classes<g07_main, g07_def, g07_cbox, g07_event1, g07_yego, g07_bgact, g07_sound>();
}

}  // namespace games::g07
