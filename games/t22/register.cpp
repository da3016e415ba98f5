/*
 * Lists t22's seven classes, from the main class to the sound table, in one engine registration
 * call.
 */
#include "games/t22/register.h"

#include "engine/content.h"
#include "games/t22/t22_cbox.h"
#include "games/t22/t22_def.h"
#include "games/t22/t22_main.h"
#include "games/t22/t22_shows.h"

namespace games::t22 {

void register_classes() {
    engine::register_classes<t22_main, t22_def, t22_cbox, t22_event1, t22_yego, t22_bgact, t22_sound>();
}

}  // namespace games::t22
