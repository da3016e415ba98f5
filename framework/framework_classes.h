#pragma once
// The play framework's program classes, registered under the names that scene
// files attach them by (slot::register_all_classes registers every library's).
namespace framework {

void register_classes();

}  // namespace framework
