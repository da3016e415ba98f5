#pragma once
// Writing a small file whole: the bytes go to a temporary file next to the
// target, which then replaces it, so a reader sees the old file or the new
// one and never half of either.
#include <string>
#include <string_view>

namespace shell {

// The temporary file of `path` is `path` + this suffix.
inline constexpr std::string_view kReplaceSuffix = ".tmp";

// False with a message when the file cannot be written; the target is then
// left as it was and no temporary file remains.
bool replace_file(const std::string& path, std::string_view bytes, std::string* error);

}  // namespace shell
