#pragma once

namespace games::t22 {

// Registers t22's classes by the names its scene file gives them.
void register_classes();

}  // namespace games::t22
