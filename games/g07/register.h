#pragma once

namespace games::g07 {
// Registers game g07's classes by the names its scene file uses.
void register_classes();
}  // namespace games::g07
