#pragma once

namespace games::t21 {

// Registers t21's classes by the names its scene file gives them.
void register_classes();

}  // namespace games::t21
