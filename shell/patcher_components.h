#pragma once
// Registers the patcher's scene components by class name: "Z4PatchManager",
// "download_bundle" and "file_system".
namespace shell {

void register_patcher_components();

}  // namespace shell
