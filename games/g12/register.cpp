/*
 * Lists game g12's seven classes in one engine call; they are template arguments, so the header of
 * each is included here.
 */
#include "games/g12/register.h"

#include "engine/content.h"
#include "games/g12/g12_bgact.h"
#include "games/g12/g12_cbox.h"
#include "games/g12/g12_def.h"
#include "games/g12/g12_event1.h"
#include "games/g12/g12_main.h"
#include "games/g12/g12_sound.h"
#include "games/g12/g12_yego.h"

namespace games::g12 {

void register_classes() {
    engine::register_classes<g12_main, g12_def, g12_cbox, g12_event1, g12_yego, g12_bgact, g12_sound>();
}

}  // namespace games::g12
