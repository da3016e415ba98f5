/*
 * Makes t18's classes known to the engine in one call.
 */
#include "games/t18/register.h"

#include "engine/content.h"
#include "games/t18/t18_cbox.h"
#include "games/t18/t18_def.h"
#include "games/t18/t18_main.h"
#include "games/t18/t18_shows.h"

namespace games::t18 {

void register_classes() {
    // A class the scene file names has to be in this list.
    engine::register_classes<t18_main, t18_def, t18_cbox, t18_event1, t18_yego, t18_bgact, t18_sound>();
}

}  // namespace games::t18
