#pragma once

namespace games::g15 {
// Registers game g15's classes by the names its scene file uses.
void register_classes();
}  // namespace games::g15
