#pragma once

namespace games::t04 {

// Registers t04's classes by the names its scene file gives them.
void register_classes();

}  // namespace games::t04
