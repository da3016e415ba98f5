/*
 * Puts the game's seven classes in the engine's register in one call; a new scene class of g10
 * must join this list.
 */
#include "games/g10/register.h"

#include "engine/content.h"
#include "games/g10/g10_bgact.h"
#include "games/g10/g10_cbox.h"
#include "games/g10/g10_def.h"
#include "games/g10/g10_event1.h"
#include "games/g10/g10_main.h"
#include "games/g10/g10_sound.h"
#include "games/g10/g10_yego.h"

namespace games::g10 {

void register_classes() {
    engine::register_classes<g10_main, g10_def, g10_cbox, g10_event1, g10_yego, g10_bgact, g10_sound>();
}

}  // namespace games::g10
