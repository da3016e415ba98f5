/*
 * Passes t07's main, tables, builder, show, background and sound classes to the engine in a single
 * registration call.
 */
#include "games/t07/register.h"

#include "engine/content.h"
#include "games/t07/t07_cbox.h"
#include "games/t07/t07_def.h"
#include "games/t07/t07_main.h"
#include "games/t07/t07_shows.h"

namespace games::t07 {

void register_classes() {
    engine::register_classes<t07_main, t07_def, t07_cbox, t07_event1, t07_yego, t07_bgact, t07_sound>();
}

}  // namespace games::t07
