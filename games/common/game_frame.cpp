#include "games/common/game_frame.h"

#include "engine/engine.h"

namespace games {

engine::GameObject* script_object_or_log() {
    engine::GameObject* o = engine::try_find("SCRIPT_");
    if (!o) engine::find("SCRIPT_");  // logs the missing name
    return o;
}

}  // namespace games
