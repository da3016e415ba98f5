/*
 * Hands t03's seven classes, from main and tables to shows and sound, to the engine's registry.
 */
#include "games/t03/register.h"

#include "engine/content.h"
#include "games/t03/t03_cbox.h"
#include "games/t03/t03_def.h"
#include "games/t03/t03_main.h"
#include "games/t03/t03_shows.h"

namespace games::t03 {

void register_classes() {
    engine::register_classes<t03_main, t03_def, t03_cbox, t03_event1, t03_yego, t03_bgact, t03_sound>();
}

}  // namespace games::t03
