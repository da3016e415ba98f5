#pragma once

namespace games::t19 {

// Registers t19's classes by the names its scene file gives them.
void register_classes();

}  // namespace games::t19
