#pragma once
// The one entry that registers every program class of the client: the
// shell's, the play framework's and every built game module's. The app calls
// it once at start-up, before any scene opens; tests call it in their set-up.
#include <string_view>
#include <vector>

#include "session/game_catalogue.h"

namespace games {

// A game module built into the client: its folder name and the routine that
// registers its classes (games::<module>::register_classes in its folder).
struct BuiltModule {
    std::string_view module;
    void (*register_classes)();
};

// Every module folder under games/ that the build found, by module name.
const std::vector<BuiltModule>& built_modules();

// The catalogue's games whose module is built, in lobby order.
std::vector<const session::GameEntry*> built_games();

// Registers the classes of the game modules (games/common has none of its own).
void register_classes();

}  // namespace games

namespace slot {

// Registers the classes of the shell, the framework and every built game
// module (the engine's own are always there). Calling it again is harmless.
void register_all_classes();

}  // namespace slot
