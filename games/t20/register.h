#pragma once

namespace games::t20 {

// Registers t20's classes by the names its scene file gives them.
void register_classes();

}  // namespace games::t20
