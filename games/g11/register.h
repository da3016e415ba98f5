#pragma once

namespace games::g11 {
// Registers game g11's classes by the names its scene file uses.
void register_classes();
}  // namespace games::g11
