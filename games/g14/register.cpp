/*
 * One template call hands the engine the game's seven classes; a class added to the game has to
 * join this list.
 */
#include "games/g14/register.h"

#include "engine/content.h"
#include "games/g14/g14_bgact.h"
#include "games/g14/g14_cbox.h"
#include "games/g14/g14_def.h"
#include "games/g14/g14_event1.h"
#include "games/g14/g14_main.h"
#include "games/g14/g14_sound.h"
#include "games/g14/g14_yego.h"

namespace games::g14 {

void register_classes() {
    engine::register_classes<g14_main, g14_def, g14_cbox, g14_event1, g14_yego, g14_bgact, g14_sound>();
}

}  // namespace games::g14
