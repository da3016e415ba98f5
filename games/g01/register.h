#pragma once

namespace games::g01 {
// Registers game g01's classes by the names its scene file uses.
void register_classes();
}  // namespace games::g01
