#pragma once

namespace games::t13 {

// Registers t13's classes by the names its scene file gives them.
void register_classes();

}  // namespace games::t13
