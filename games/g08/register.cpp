/*
 * Hands the game's seven classes to the engine's register_classes template; a further class needs
 * its header and its type argument here.
 */
#include "games/g08/register.h"

#include "engine/content.h"
#include "games/g08/g08_bgact.h"
#include "games/g08/g08_cbox.h"
#include "games/g08/g08_def.h"
#include "games/g08/g08_event1.h"
#include "games/g08/g08_main.h"
#include "games/g08/g08_sound.h"
#include "games/g08/g08_yego.h"

namespace games::g08 {

void register_classes() {
    engine::register_classes<g08_main, g08_def, g08_cbox, g08_event1, g08_yego, g08_bgact, g08_sound>();
}

}  // namespace games::g08
