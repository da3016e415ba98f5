#pragma once
// Registers the shell's program classes under the names that scene files
// attach them by.
namespace shell {

void register_components();

}  // namespace shell
