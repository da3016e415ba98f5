/*
 * Lists g11's seven classes in one engine registration call; a class added to this module has to
 * join that list to be registered here.
 */
#include "games/g11/register.h"

#include "engine/content.h"
#include "games/g11/g11_bgact.h"
#include "games/g11/g11_cbox.h"
#include "games/g11/g11_def.h"
#include "games/g11/g11_event1.h"
#include "games/g11/g11_main.h"
#include "games/g11/g11_sound.h"
#include "games/g11/g11_yego.h"

namespace games::g11 {

void register_classes() {
    engine::register_classes<g11_main, g11_def, g11_cbox, g11_event1, g11_yego, g11_bgact, g11_sound>();
}

}  // namespace games::g11
