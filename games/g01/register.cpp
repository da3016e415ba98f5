/*
 * Hands the game's component classes to the engine in a single template call, so a new class that
 * the scene file names has to be added to that list.
 */
#include "games/g01/register.h"

#include "engine/content.h"
#include "games/g01/dragon.h"
#include "games/g01/g01_bgact.h"
#include "games/g01/g01_cbox.h"
#include "games/g01/g01_def.h"
#include "games/g01/g01_event1.h"
#include "games/g01/g01_main.h"
#include "games/g01/g01_sound.h"
#include "games/g01/g01_yego.h"

namespace games::g01 {

void register_classes() {
    engine::register_classes<g01_main, g01_def, g01_cbox, g01_event1, g01_yego, g01_bgact, g01_sound,
                             DragonController, BravikSoluneController, AnimatedUVs, Fog>();
}

}  // namespace games::g01
