#pragma once

namespace games::t17 {

// Registers t17's classes by the names its scene file gives them.
void register_classes();

}  // namespace games::t17
