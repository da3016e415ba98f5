#pragma once

namespace games::t09 {

// Registers t09's classes by the names its scene file gives them.
void register_classes();

}  // namespace games::t09
