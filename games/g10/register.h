#pragma once

namespace games::g10 {
// Registers game g10's classes by the names its scene file uses.
void register_classes();
}  // namespace games::g10
