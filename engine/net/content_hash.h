#pragma once
// The content hash of scene bundles: FNV-1a 64-bit over the bundle file's bytes,
// written as 16 lower-case hexadecimal digits.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

uint64_t fnv1a64(std::string_view bytes);

// 16 lower-case hexadecimal digits of fnv1a64(bytes).
std::string content_hash_hex(std::string_view bytes);

// True for exactly 16 lower-case hexadecimal digits.
bool is_content_hash(std::string_view text);

}  // namespace engine
