#pragma once

namespace games::g04 {
// Registers game g04's classes by the names its scene file uses.
void register_classes();
}  // namespace games::g04
