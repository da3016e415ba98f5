#pragma once

namespace games::g09 {
// Registers game g09's classes by the names its scene file uses.
void register_classes();
}  // namespace games::g09
