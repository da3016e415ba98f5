#pragma once
// What a run of the client sets up before its first scene, once its program
// classes are registered (slot::register_all_classes): the scenes that ship
// inside the client (the start scene and the four loader scenes; every other
// scene comes from a bundle), and the default data folder that holds the
// packed bundles.
#include <string>
#include <vector>

namespace shell {

// The scenes that ship in the client itself.
const std::vector<std::string>& builtin_scene_names();

// Registers the built-in scenes from the scene files in `scenes_dir` (the setting "assets.scenes_dir" overrides it), and makes
// `data_dir` the data folder unless the setting "data_folder" names one.
// False with a message when a scene file is refused.
bool prepare_client(const std::string& scenes_dir, const std::string& data_dir, std::string* error);

}  // namespace shell
