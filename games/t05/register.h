#pragma once

namespace games::t05 {

// Registers t05's classes by the names its scene file gives them.
void register_classes();

}  // namespace games::t05
