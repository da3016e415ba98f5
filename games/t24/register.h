#pragma once

namespace games::t24 {

// Registers t24's classes by the names its scene file gives them.
void register_classes();

}  // namespace games::t24
