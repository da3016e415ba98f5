#pragma once

namespace games::t01 {

// Registers t01's classes by the names its scene file gives them.
void register_classes();

}  // namespace games::t01
