/*
 * One engine call covers t05's game, outcome, show and sound classes; a new scene class must join
 * its list.
 */
#include "games/t05/register.h"

#include "engine/content.h"
#include "games/t05/t05_cbox.h"
#include "games/t05/t05_def.h"
#include "games/t05/t05_main.h"
#include "games/t05/t05_shows.h"

namespace games::t05 {

void register_classes() {
    engine::register_classes<t05_main, t05_def, t05_cbox, t05_event1, t05_yego, t05_bgact, t05_sound>();
}

}  // namespace games::t05
