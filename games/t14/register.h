#pragma once

namespace games::t14 {

// Registers t14's classes by the names its scene file gives them.
void register_classes();

}  // namespace games::t14
