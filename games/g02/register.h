#pragma once

namespace games::g02 {
// Registers game g02's classes by the names its scene file uses.
void register_classes();
}  // namespace games::g02
