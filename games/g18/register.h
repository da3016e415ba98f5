#pragma once

namespace games::g18 {
// Registers game g18's classes by the names its scene file uses.
void register_classes();
}  // namespace games::g18
