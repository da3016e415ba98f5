#pragma once

namespace games::g13 {
// Registers game g13's classes by the names its scene file uses.
void register_classes();
}  // namespace games::g13
