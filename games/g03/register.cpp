/*
 * Registers g03's seven classes with the engine in one call; a further class of this game would
 * join the same list.
 */
#include "games/g03/register.h"

#include "engine/content.h"
#include "games/g03/g03_bgact.h"
#include "games/g03/g03_cbox.h"
#include "games/g03/g03_def.h"
#include "games/g03/g03_event1.h"
#include "games/g03/g03_main.h"
#include "games/g03/g03_sound.h"
#include "games/g03/g03_yego.h"

namespace games::g03 {

void register_classes() {
    engine::register_classes<g03_main, g03_def, g03_cbox, g03_event1, g03_yego, g03_bgact, g03_sound>();
}

}  // namespace games::g03
