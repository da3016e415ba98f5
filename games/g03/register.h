#pragma once

namespace games::g03 {
// Registers game g03's classes.
void register_classes();
}  // namespace games::g03
