#pragma once

namespace games::t23 {

// Registers t23's classes by the names its scene file gives them.
void register_classes();

}  // namespace games::t23
