#pragma once

namespace games::t15 {

// Registers t15's classes by the names its scene file gives them.
void register_classes();

}  // namespace games::t15
