#pragma once

namespace games::g06 {
// Registers game g06's classes by the names its scene file uses.
void register_classes();
}  // namespace games::g06
