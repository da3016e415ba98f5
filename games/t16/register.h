#pragma once

namespace games::t16 {

// Registers t16's classes by the names its scene file gives them.
void register_classes();

}  // namespace games::t16
