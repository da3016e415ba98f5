/*
 * Passes the game's classes to the engine in one call; a class that is to be registered has to
 * join this list.
 */
#include "games/g09/register.h"

#include "engine/content.h"
#include "games/g09/g09_bgact.h"
#include "games/g09/g09_cbox.h"
#include "games/g09/g09_def.h"
#include "games/g09/g09_event1.h"
#include "games/g09/g09_main.h"
#include "games/g09/g09_sound.h"
#include "games/g09/g09_yego.h"

namespace games::g09 {

void register_classes() {
    engine::register_classes<g09_main, g09_def, g09_cbox, g09_event1, g09_yego, g09_bgact, g09_sound>();
}

}  // namespace games::g09
