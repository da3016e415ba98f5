#pragma once
// The byte image of the remembered-ID file: two self-contained binary object
// streams written one after the other, the first holding the remember switch as
// a boxed boolean, the second the login ID as a text object. Integers are
// little-endian; the text length is a 7-bit variable-length integer.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

struct RememberData {
    bool check = false;
    std::string id;
};

// Both records for the given switch and ID (the ID's bytes as they are, UTF-8).
std::vector<uint8_t> encode_remember(bool check, std::string_view id);

// The switch and the ID read back, or nothing when the bytes are not exactly
// two well-formed records (truncated, altered, trailing bytes, bad UTF-8).
std::optional<RememberData> decode_remember(std::span<const uint8_t> bytes);

// Writes the image to `path` through a temporary file in the same folder that
// then replaces it, so a reader sees the old file or the new one, never half.
bool write_remember_file(const std::string& path, bool check, std::string_view id, std::string* error);

enum class RememberRead { Missing, Damaged, Ok };
// Reads and decodes `path`; `out` is set only for Ok.
RememberRead read_remember_file(const std::string& path, RememberData* out);

// Longest file accepted when reading; a longer one counts as damaged.
inline constexpr size_t kRememberFileMaxSize = 64 * 1024;

}  // namespace shell
