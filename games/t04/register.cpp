/*
 * Registers the t04 classes with the engine in one call, so that the scene file can name them.
 */
#include "games/t04/register.h"

#include "engine/content.h"
#include "games/t04/t04_cbox.h"
#include "games/t04/t04_def.h"
#include "games/t04/t04_main.h"
#include "games/t04/t04_shows.h"

namespace games::t04 {

void register_classes() {
    engine::register_classes<t04_main, t04_def, t04_cbox, t04_event1, t04_yego, t04_bgact, t04_sound, t04_ani_func>();
}

}  // namespace games::t04
