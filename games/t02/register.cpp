/*
 * Lists t02's seven classes in one registration call; a class added to the game has to be added
 * here.
 */
#include "games/t02/register.h"

#include "engine/content.h"
#include "games/t02/t02_cbox.h"
#include "games/t02/t02_def.h"
#include "games/t02/t02_main.h"
#include "games/t02/t02_shows.h"

namespace games::t02 {

void register_classes() {
    engine::register_classes<t02_main, t02_def, t02_cbox, t02_event1, t02_yego, t02_bgact, t02_sound>();
}

}  // namespace games::t02
