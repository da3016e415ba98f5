#include "shell/lobby_components.h"

#include "engine/content.h"
#include "shell/p_autoback.h"
#include "shell/lobby2d.h"
#include "shell/severselect3d.h"

namespace shell {

void register_lobby_components() {
    engine::register_component<severselect3d>("severselect3d");
    engine::register_component<lobby2d>("lobby2d");
    engine::register_component<lobby2d_play>("lobby2d_play");
    engine::register_component<lobby2d_def>("lobby2d_def");
    engine::register_component<P_autoback>("P_autoback");
}

}  // namespace shell
