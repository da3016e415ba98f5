/*
 * Passes g17's component classes to the engine's registry in a single call.
 */
#include "games/g17/register.h"

#include "engine/content.h"
#include "games/g17/g17_bgact.h"
#include "games/g17/g17_cbox.h"
#include "games/g17/g17_def.h"
#include "games/g17/g17_event1.h"
#include "games/g17/g17_main.h"
#include "games/g17/g17_sound.h"
#include "games/g17/g17_yego.h"

namespace games::g17 {

void register_classes() {
    // A new class that the scene names must join this list.
    engine::register_classes<g17_main, g17_def, g17_cbox, g17_event1, g17_yego, g17_bgact, g17_sound>();
}

}  // namespace games::g17
