/*
 * Passes t15's seven classes to the engine in one call; a class added to t15 joins this list.
 */
#include "games/t15/register.h"

#include "engine/content.h"
#include "games/t15/t15_cbox.h"
#include "games/t15/t15_def.h"
#include "games/t15/t15_main.h"
#include "games/t15/t15_shows.h"

namespace games::t15 {

void register_classes() {
    engine::register_classes<t15_main, t15_def, t15_cbox, t15_event1, t15_yego, t15_bgact, t15_sound>();
}

}  // namespace games::t15
