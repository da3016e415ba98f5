#pragma once

namespace games::t12 {

// Registers t12's classes by the names its scene file gives them.
void register_classes();

}  // namespace games::t12
