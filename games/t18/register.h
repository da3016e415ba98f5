#pragma once

namespace games::t18 {

// Registers t18's classes by the names its scene file gives them.
void register_classes();

}  // namespace games::t18
