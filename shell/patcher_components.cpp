#include "shell/patcher_components.h"

#include "engine/content.h"
#include "shell/download_bundle.h"
#include "shell/file_system.h"
#include "shell/z4_patch_manager.h"

namespace shell {

void register_patcher_components() {
    engine::register_component<Z4PatchManager>("Z4PatchManager");
    engine::register_component<download_bundle>("download_bundle");
    engine::register_component<file_system>("file_system");
}

}  // namespace shell
