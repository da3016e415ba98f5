#include "shell/shell_classes.h"

#include "engine/content.h"
#include "shell/download_bundle.h"
#include "shell/file_system.h"
#include "shell/load_scenes.h"
#include "shell/lobby2d.h"
#include "shell/login3d.h"
#include "shell/main_scene.h"
#include "shell/p_autoback.h"
#include "shell/severselect3d.h"
#include "shell/z4_patch_manager.h"

namespace shell {

void register_classes() {
    engine::register_classes<MainScene,                                  // start scene
                             LoadScenes, to_login, to_sever_sel, to_lobby, to_game,  // loader scenes
                             login3d, get_text,                          // login
                             severselect3d,                              // server selection
                             lobby2d, lobby2d_play, lobby2d_def, P_autoback,  // lobby
                             Z4PatchManager, download_bundle, file_system>();  // patcher
}

}  // namespace shell
