/*
 * Hands t11's seven classes to the engine's registry in one call, so the scene file can name them.
 */
#include "games/t11/register.h"

#include "engine/content.h"
#include "games/t11/t11_cbox.h"
#include "games/t11/t11_def.h"
#include "games/t11/t11_main.h"
#include "games/t11/t11_shows.h"

namespace games::t11 {

void register_classes() {
    engine::register_classes<t11_main, t11_def, t11_cbox, t11_event1, t11_yego, t11_bgact, t11_sound>();
}

}  // namespace games::t11
