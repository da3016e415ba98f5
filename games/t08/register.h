#pragma once

namespace games::t08 {

// Registers t08's classes by the names its scene file gives them.
void register_classes();

}  // namespace games::t08
