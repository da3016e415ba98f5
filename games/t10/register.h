#pragma once

namespace games::t10 {

// Registers t10's classes by the names its scene file gives them.
void register_classes();

}  // namespace games::t10
