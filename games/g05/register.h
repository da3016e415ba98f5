#pragma once

namespace games::g05 {
// Registers game g05's classes by the names its scene file uses.
void register_classes();
}  // namespace games::g05
