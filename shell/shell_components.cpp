#include "shell/shell_components.h"

#include "engine/content.h"
#include "shell/load_scenes.h"
#include "shell/lobby_components.h"
#include "shell/login3d.h"
#include "shell/main_scene.h"
#include "shell/patcher_components.h"

namespace shell {

void register_components() {
    engine::register_component<MainScene>("MainScene");
    engine::register_component<LoadScenes>("LoadScenes");
    engine::register_component<to_login>("to_login");
    engine::register_component<to_sever_sel>("to_sever_sel");
    engine::register_component<to_lobby>("to_lobby");
    engine::register_component<to_game>("to_game");
    engine::register_component<login3d>("login3d");
    engine::register_component<get_text>("get_text");
    register_lobby_components();
    register_patcher_components();
}

}  // namespace shell
