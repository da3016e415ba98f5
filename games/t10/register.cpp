/*
 * Passes the seven t10 classes to the engine's registration in one call; a new class joins this
 * list.
 */
#include "games/t10/register.h"

#include "engine/content.h"
#include "games/t10/t10_cbox.h"
#include "games/t10/t10_def.h"
#include "games/t10/t10_main.h"
#include "games/t10/t10_shows.h"

namespace games::t10 {

void register_classes() {
    engine::register_classes<t10_main, t10_def, t10_cbox, t10_event1, t10_yego, t10_bgact, t10_sound>();
}

}  // namespace games::t10
