#pragma once

namespace games::g14 {
// Registers game g14's classes by the names its scene file uses.
void register_classes();
}  // namespace games::g14
