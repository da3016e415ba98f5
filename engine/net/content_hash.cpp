/*
 * Hashes bytes with FNV-1a 64 and writes or checks the hash as fixed-width hexadecimal text.
 */
#include "engine/net/content_hash.h"

namespace engine {

uint64_t fnv1a64(std::string_view bytes) {
    uint64_t h = 0xcbf29ce484222325ull;
    // Unsigned, so a byte such as 0xff touches only the low eight bits in the XOR instead of being
    // sign-extended.
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

std::string content_hash_hex(std::string_view bytes) {
    static const char digits[] = "0123456789abcdef";
    uint64_t h = fnv1a64(bytes);
    std::string out(16, '0');
    // Fills from the right, so small values keep their leading zeros.
    for (int i = 15; i >= 0; --i) {
        out[static_cast<size_t>(i)] = digits[h & 0xf];
        h >>= 4;
    }
    return out;
}

bool is_content_hash(std::string_view text) {
    if (text.size() != 16) return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

}  // namespace engine
