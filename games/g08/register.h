#pragma once

namespace games::g08 {
// Registers game g08's classes by the names its scene file uses.
void register_classes();
}  // namespace games::g08
