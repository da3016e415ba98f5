/*
 * Hands t21's classes to the engine in one template list, so a class left out is not registered
 * here.
 */
#include "games/t21/register.h"

#include "engine/content.h"
#include "games/t21/t21_cbox.h"
#include "games/t21/t21_def.h"
#include "games/t21/t21_main.h"
#include "games/t21/t21_shows.h"

namespace games::t21 {

void register_classes() {
    engine::register_classes<t21_main, t21_def, t21_cbox, t21_event1, t21_yego, t21_bgact, t21_sound>();
}

}  // namespace games::t21
