/*
 * Registers t09's seven classes with the engine in a single call, so a new class must join this
 * list.
 */
#include "games/t09/register.h"

#include "engine/content.h"
#include "games/t09/t09_cbox.h"
#include "games/t09/t09_def.h"
#include "games/t09/t09_main.h"
#include "games/t09/t09_shows.h"

namespace games::t09 {

void register_classes() {
    engine::register_classes<t09_main, t09_def, t09_cbox, t09_event1, t09_yego, t09_bgact, t09_sound>();
}

}  // namespace games::t09
