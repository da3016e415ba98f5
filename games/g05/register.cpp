/*
 * Hands game g05's script classes to the engine in one call; a class left out of the template list
 * is not registered here.
 */
#include "games/g05/register.h"

#include "engine/content.h"
#include "games/g05/g05_bgact.h"
#include "games/g05/g05_cbox.h"
#include "games/g05/g05_def.h"
#include "games/g05/g05_event1.h"
#include "games/g05/g05_main.h"
#include "games/g05/g05_sound.h"
#include "games/g05/g05_yego.h"

namespace games::g05 {

void register_classes() {
    engine::register_classes<g05_main, g05_def, g05_cbox, g05_event1, g05_yego, g05_bgact, g05_sound>();
}

}  // namespace games::g05
