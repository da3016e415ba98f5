#include "engine/log.h"

#include <cstdint>
#include <cstdio>

namespace engine {

namespace {
LogCapture* g_capture = nullptr;

// The length of the valid UTF-8 sequence of two or more bytes at the start of
// `s`, or 0 when it is not one (overlong forms, surrogates and code points
// beyond U+10FFFF are not valid).
size_t utf8_sequence(std::string_view s, uint32_t* code_point) {
    const auto b0 = static_cast<unsigned char>(s[0]);
    size_t n = 0;
    uint32_t cp = 0;
    uint32_t min = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2, cp = b0 & 0x1Fu, min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3, cp = b0 & 0x0Fu, min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4, cp = b0 & 0x07u, min = 0x10000;
    } else {
        return 0;
    }
    if (s.size() < n) return 0;
    for (size_t i = 1; i < n; ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        if ((b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3Fu);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    *code_point = cp;
    return n;
}

void hex_escape(std::string& out, unsigned char u) {
    static constexpr char hex[] = "0123456789ABCDEF";
    out += "\\x";
    out += hex[u >> 4];
    out += hex[u & 15];
}

// True when every byte is printable ASCII: the common case needs no copy.
bool plain(std::string_view s) {
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x7F) return false;
    }
    return true;
}
}  // namespace

std::string outside(std::string_view text) {
    if (plain(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() + 8);
    size_t i = 0;
    while (i < text.size()) {
        const auto u = static_cast<unsigned char>(text[i]);
        if (u >= 0x20 && u < 0x7F) {
            out += static_cast<char>(u);
            ++i;
            continue;
        }
        if (u < 0x80) {
            switch (u) {
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                case '\t': out += "\\t"; break;
                default: hex_escape(out, u); break;
            }
            ++i;
            continue;
        }
        uint32_t cp = 0;
        const size_t n = utf8_sequence(text.substr(i), &cp);
        if (n == 0) {
            hex_escape(out, u);
            ++i;
        } else if (cp <= 0x9F) {
            // A control character of the upper range: some terminals act on it.
            for (size_t k = 0; k < n; ++k) hex_escape(out, static_cast<unsigned char>(text[i + k]));
            i += n;
        } else {
            out.append(text.substr(i, n));
            i += n;
        }
    }
    return out;
}

void log_debug(std::string_view line) {
    // outside() leaves escaped text as it is, so marked values pass unchanged
    // and anything unmarked still cannot break the line.
    std::string safe;
    if (!plain(line)) {
        safe = outside(line);
        line = safe;
    }
    if (g_capture) {
        g_capture->lines_.emplace_back(line);
        if (g_capture->quiet_) return;
    }
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

LogCapture::LogCapture(bool quiet) : quiet_(quiet), outer_(g_capture) { g_capture = this; }

LogCapture::~LogCapture() { g_capture = outer_; }

bool LogCapture::contains(std::string_view fragment) const { return count(fragment) > 0; }

size_t LogCapture::count(std::string_view fragment) const {
    size_t n = 0;
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
