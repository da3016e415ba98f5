#include "shell/remember_file.h"

#include <array>
#include <filesystem>
#include <fstream>

#include "shell/file_replace.h"

namespace shell {
namespace {

// Stream header: record type 0, root object 1, header -1, version 1.0.
constexpr std::array<uint8_t, 17> kHeader = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,
                                             0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
constexpr uint8_t kEnd = 0x0B;

// Record 1 after the header, up to the switch byte: a system-typed object
// number 1 of type "System.Boolean" with one primitive boolean member "m_value".
std::vector<uint8_t> bool_record_prefix() {
    std::vector<uint8_t> b(kHeader.begin(), kHeader.end());
    b.push_back(0x04);
    b.insert(b.end(), {0x01, 0x00, 0x00, 0x00});
    const std::string_view type = "System.Boolean";
    b.push_back(static_cast<uint8_t>(type.size()));
    b.insert(b.end(), type.begin(), type.end());
    b.insert(b.end(), {0x01, 0x00, 0x00, 0x00});
    const std::string_view member = "m_value";
    b.push_back(static_cast<uint8_t>(member.size()));
    b.insert(b.end(), member.begin(), member.end());
    b.push_back(0x00);  // member of a primitive type
    b.push_back(0x01);  // the primitive type: boolean
    return b;
}

bool valid_utf8(std::span<const uint8_t> s) {
    size_t i = 0;
    while (i < s.size()) {
        uint8_t c = s[i];
        size_t n;
        uint32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            n = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            n = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            n = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + n >= s.size()) return false;
        for (size_t k = 1; k <= n; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        static constexpr uint32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += n + 1;
    }
    return true;
}

}  // namespace

std::vector<uint8_t> encode_remember(bool check, std::string_view id) {
    std::vector<uint8_t> b = bool_record_prefix();
    b.push_back(check ? 1 : 0);
    b.push_back(kEnd);

    b.insert(b.end(), kHeader.begin(), kHeader.end());
    b.push_back(0x06);
    b.insert(b.end(), {0x01, 0x00, 0x00, 0x00});
    uint32_t n = static_cast<uint32_t>(id.size());
    do {
        uint8_t byte = n & 0x7F;
        n >>= 7;
        if (n != 0) byte |= 0x80;
        b.push_back(byte);
    } while (n != 0);
    b.insert(b.end(), id.begin(), id.end());
    b.push_back(kEnd);
    return b;
}

std::optional<RememberData> decode_remember(std::span<const uint8_t> bytes) {
    static const std::vector<uint8_t> prefix = bool_record_prefix();
    size_t pos = 0;
    auto take = [&](std::span<const uint8_t> expect) {
        if (bytes.size() - pos < expect.size()) return false;
        for (size_t i = 0; i < expect.size(); ++i) {
            if (bytes[pos + i] != expect[i]) return false;
        }
        pos += expect.size();
        return true;
    };
    auto take_byte = [&](uint8_t expect) { return take(std::span<const uint8_t>(&expect, 1)); };

    RememberData out;
    if (!take(prefix) || bytes.size() - pos < 2) return std::nullopt;
    uint8_t sw = bytes[pos++];
    if (sw > 1) return std::nullopt;
    out.check = sw == 1;
    if (!take_byte(kEnd)) return std::nullopt;

    static constexpr uint8_t kTextObject[] = {0x06, 0x01, 0x00, 0x00, 0x00};
    if (!take(kHeader) || !take(kTextObject)) return std::nullopt;
    uint64_t n = 0;
    for (int shift = 0;; shift += 7) {
        if (shift > 28 || pos >= bytes.size()) return std::nullopt;
        uint8_t byte = bytes[pos++];
        n |= uint64_t{byte & 0x7Fu} << shift;
        if ((byte & 0x80) == 0) break;
    }
    if (n > 0x7FFFFFFF || n > bytes.size() - pos) return std::nullopt;
    std::span<const uint8_t> text = bytes.subspan(pos, static_cast<size_t>(n));
    if (!valid_utf8(text)) return std::nullopt;
    pos += text.size();
    if (!take_byte(kEnd) || pos != bytes.size()) return std::nullopt;
    out.id.assign(text.begin(), text.end());
    return out;
}

bool write_remember_file(const std::string& path, bool check, std::string_view id, std::string* error) {
    const std::vector<uint8_t> bytes = encode_remember(check, id);
    return replace_file(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
}

RememberRead read_remember_file(const std::string& path, RememberData* out) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return RememberRead::Missing;
    std::ifstream f(path, std::ios::binary);
    if (!f) return RememberRead::Damaged;
    std::vector<uint8_t> bytes;
    char buf[4096];
    while (f) {
        f.read(buf, sizeof buf);
        bytes.insert(bytes.end(), buf, buf + f.gcount());
        if (bytes.size() > kRememberFileMaxSize) return RememberRead::Damaged;
    }
    if (f.bad()) return RememberRead::Damaged;
    std::optional<RememberData> data = decode_remember(bytes);
    if (!data) return RememberRead::Damaged;
    if (out) *out = std::move(*data);
    return RememberRead::Ok;
}

}  // namespace shell
