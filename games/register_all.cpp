/*
 * Matches the game catalogue against the built modules and runs the class registration of shell,
 * framework and games in turn.
 */
#include "games/register_all.h"

#include "framework/framework_classes.h"
#include "shell/shell_classes.h"

namespace games {

std::vector<const session::GameEntry*> built_games() {
    std::vector<const session::GameEntry*> games;
    // The catalogue is the outer loop, so the result keeps its order.
    for (const session::GameEntry& g : session::kGames)
        for (const BuiltModule& m : built_modules())
            if (m.module == g.module) games.push_back(&g);
    return games;
}

void register_classes() {
    for (const BuiltModule& m : built_modules()) m.register_classes();
}

}  // namespace games

namespace slot {

void register_all_classes() {
    shell::register_classes();
    framework::register_classes();
    games::register_classes();
}

}  // namespace slot
