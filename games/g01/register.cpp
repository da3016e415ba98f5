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
    engine::register_component<g01_main>("g01_main");
    engine::register_component<g01_def>("g01_def");
    engine::register_component<g01_cbox>("g01_cbox");
    engine::register_component<g01_event1>("g01_event1");
    engine::register_component<g01_yego>("g01_yego");
    engine::register_component<g01_bgact>("g01_bgact");
    engine::register_component<g01_sound>("g01_sound");
    engine::register_component<DragonController>("DragonController");
    engine::register_component<BravikSoluneController>("BravikSoluneController");
    engine::register_component<AnimatedUVs>("AnimatedUVs");
    engine::register_component<Fog>("Fog");
}

}  // namespace games::g01
