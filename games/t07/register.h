#pragma once

namespace games::t07 {

// Registers t07's classes by the names its scene file gives them.
void register_classes();

}  // namespace games::t07
