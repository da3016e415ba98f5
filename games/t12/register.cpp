/*
 * Hands t12's classes to the engine in one call, so that its scene file can name them.
 */
#include "games/t12/register.h"

#include "engine/content.h"
#include "games/t12/t12_cbox.h"
#include "games/t12/t12_def.h"
#include "games/t12/t12_main.h"
#include "games/t12/t12_shows.h"

namespace games::t12 {

void register_classes() {
    engine::register_classes<t12_main, t12_def, t12_cbox, t12_event1, t12_yego, t12_bgact, t12_sound>();
}

}  // namespace games::t12
