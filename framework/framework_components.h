#pragma once

namespace framework {
// Registers the play framework's classes by the names scene files use.
void register_components();
}  // namespace framework
