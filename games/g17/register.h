#pragma once

namespace games::g17 {
// Registers game g17's classes by the names its scene file uses.
void register_classes();
}  // namespace games::g17
