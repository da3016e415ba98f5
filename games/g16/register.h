#pragma once

namespace games::g16 {
// Registers game g16's classes by the names its scene file uses.
void register_classes();
}  // namespace games::g16
