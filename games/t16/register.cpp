/*
 * Passes the game's classes, from the frame and the builder to the shows and sounds, to the
 * engine's registration in one call.
 */
#include "games/t16/register.h"

#include "engine/content.h"
#include "games/t16/t16_cbox.h"
#include "games/t16/t16_def.h"
#include "games/t16/t16_main.h"
#include "games/t16/t16_shows.h"

namespace games::t16 {

void register_classes() {
    engine::register_classes<t16_main, t16_def, t16_cbox, t16_event1, t16_yego, t16_bgact, t16_sound>();
}

}  // namespace games::t16
