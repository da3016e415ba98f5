#pragma once

namespace games::t11 {

// Registers t11's classes by the names its scene file gives them.
void register_classes();

}  // namespace games::t11
