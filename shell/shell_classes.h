#pragma once
// The shell's program classes, registered under the names that scene files
// attach them by (slot::register_all_classes registers every library's).
namespace shell {

void register_classes();

}  // namespace shell
