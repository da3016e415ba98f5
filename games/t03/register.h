#pragma once

namespace games::t03 {

// Registers t03's classes by the names its scene file gives them.
void register_classes();

}  // namespace games::t03
