/*
 * Hands the engine this game's seven classes in one call; a new class has to join the list to be
 * registered.
 */
#include "games/g18/register.h"

#include "engine/content.h"
#include "games/g18/g18_bgact.h"
#include "games/g18/g18_cbox.h"
#include "games/g18/g18_def.h"
#include "games/g18/g18_event1.h"
#include "games/g18/g18_main.h"
#include "games/g18/g18_sound.h"
#include "games/g18/g18_yego.h"

namespace games::g18 {

void register_classes() {
    engine::register_classes<g18_main, g18_def, g18_cbox, g18_event1, g18_yego, g18_bgact, g18_sound>();
}

}  // namespace games::g18
