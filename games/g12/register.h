#pragma once

namespace games::g12 {
// Registers game g12's classes by the names its scene file uses.
void register_classes();
}  // namespace games::g12
