#include "shell/version_list.h"

#include <cctype>
#include <charconv>
#include <string>
#include <tuple>

#include "engine/log.h"
#include "shell/file_replace.h"

namespace shell {
namespace {

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
    return s;
}

bool equals_ignore_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// A version part: optional white space and sign around decimal digits that fit
// 32 bits; anything else counts as 0.
int32_t parse_part(std::string_view s) {
    s = trim(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int32_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return 0;
    return v;
}

void apply_version(std::string_view value, ST_VERSION& e) {
    int32_t* parts[3] = {&e.VersionMajer, &e.VersionMinor, &e.VersionRevision};
    for (int i = 0; i < 3; ++i) {
        size_t dot = value.find('.');
        *parts[i] = parse_part(value.substr(0, dot));
        if (dot == std::string_view::npos) return;
        value.remove_prefix(dot + 1);
    }
}

}  // namespace

void parse_version_list(std::string_view text, std::vector<ST_VERSION>& out) {
    ST_VERSION cur;
    bool have_entry = false;
    while (!text.empty()) {
        size_t eol = text.find_first_of("\r\n");
        std::string_view raw = text.substr(0, eol);
        if (eol == std::string_view::npos) {
            text = {};
        } else {
            // "\r\n" is one line break.
            size_t skip = (text[eol] == '\r' && eol + 1 < text.size() && text[eol + 1] == '\n') ? 2 : 1;
            text.remove_prefix(eol + skip);
        }
        std::string_view line = trim(raw);
        if (equals_ignore_case(line, "<BEGIN>")) {
            cur = ST_VERSION{};
            have_entry = true;
        } else if (equals_ignore_case(line, "<END>")) {
            if (have_entry) out.push_back(cur);
        } else if (line.size() >= 4 && have_entry) {
            std::string_view key = line.substr(0, 3);
            std::string_view value = line.substr(4);
            if (key == "VER") {
                apply_version(value, cur);
            } else if (key == "DIR") {
                cur.strfileDir = std::string(value);
            } else if (key == "TIT") {
                cur.strTitle = std::string(value);
            } else if (key == "REG") {
                cur.strreginstall = std::string(value);
            }
        }
    }
}

std::vector<ST_VERSION> parse_version_list(std::string_view text) {
    std::vector<ST_VERSION> out;
    parse_version_list(text, out);
    return out;
}

std::string write_version_list(const std::vector<ST_VERSION>& entries) {
    std::string s;
    for (const ST_VERSION& e : entries) {
        s += "<BEGIN>\n";
        s += "VER=" + std::to_string(e.VersionMajer) + "." + std::to_string(e.VersionMinor) + "." +
             std::to_string(e.VersionRevision) + "\n";
        s += "TIT=" + e.strTitle + "\n";
        s += "<END>\n";
    }
    return s;
}

int64_t version_number(const ST_VERSION& v) {
    return int64_t{v.VersionMajer} * 100 + int64_t{v.VersionMinor} * 10 + v.VersionRevision;
}

bool version_newer(const ST_VERSION& a, const ST_VERSION& b) {
    return std::tie(a.VersionMajer, a.VersionMinor, a.VersionRevision) >
           std::tie(b.VersionMajer, b.VersionMinor, b.VersionRevision);
}

std::vector<ST_VERSION> files_to_update(const std::vector<ST_VERSION>& server,
                                        const std::vector<ST_VERSION>& local) {
    std::vector<ST_VERSION> update;
    for (const ST_VERSION& s : server) {
        const ST_VERSION* twin = nullptr;
        for (const ST_VERSION& l : local) {
            if (l.strTitle == s.strTitle) {
                twin = &l;
                break;
            }
        }
        if (twin == nullptr || version_newer(s, *twin)) update.push_back(s);
    }
    return update;
}

bool is_safe_patch_name(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    // The two version files, and the temporary copy through which the local
    // list is rewritten.
    if (equals_ignore_case(name, "sVersion") || equals_ignore_case(name, "cVersion.lst") ||
        equals_ignore_case(name, std::string("cVersion.lst") + std::string(kReplaceSuffix)))
        return false;
    for (char c : name) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F || c == '\\' || c == ':') return false;
    }
    size_t start = 0;
    while (start <= name.size()) {
        size_t slash = name.find('/', start);
        std::string_view seg = name.substr(start, slash == std::string_view::npos ? std::string_view::npos
                                                                                  : slash - start);
        if (seg.empty() || seg == "." || seg == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

namespace {

// Every byte that `keep` refuses becomes `escape` and two hex digits.
template <typename Keep>
std::string escape_bytes(std::string_view name, std::string_view escape, Keep keep) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : name) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (keep(u)) {
            out += c;
        } else {
            out += escape;
            out += hex[u >> 4];
            out += hex[u & 15];
        }
    }
    return out;
}

}  // namespace

std::string url_path_encode(std::string_view name) {
    return escape_bytes(name, "%", [](unsigned char u) {
        return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '-' ||
               u == '.' || u == '_' || u == '~' || u == '/';
    });
}

std::string printable_name(std::string_view name) { return engine::outside(name); }

}  // namespace shell
