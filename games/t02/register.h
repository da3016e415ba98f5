#pragma once

namespace games::t02 {

// Registers t02's classes by the names its scene file gives them.
void register_classes();

}  // namespace games::t02
