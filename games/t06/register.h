#pragma once

namespace games::t06 {

// Registers t06's classes by the names its scene file gives them.
void register_classes();

}  // namespace games::t06
