// The patcher's version-list reader ("sVersion" from the server, "cVersion.lst"
// on the device) and the check of the file names it hands on.
//
// An entry read, written as a local list and read again, keeps its version and
// title. A name that passes the check stays inside the local folder (no empty,
// "." or ".." segment, no absolute or drive path, no backslash or control
// character) and is never a version file; its location form holds only
// unreserved characters, "/" and percent escapes, and its printable form no
// control character.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "shell/version_list.h"

namespace {

bool hex_digit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

void check_name(std::string_view name) {
    if (!shell::is_safe_patch_name(name)) return;
    FUZZ_CHECK(!name.empty() && name.front() != '/');
    size_t start = 0;
    for (;;) {
        const size_t slash = name.find('/', start);
        const std::string_view seg = name.substr(start, slash == std::string_view::npos ? name.npos : slash - start);
        FUZZ_CHECK(!seg.empty() && seg != "." && seg != "..");
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        FUZZ_CHECK(u >= 0x20 && u != 0x7F && c != '\\' && c != ':');
    }
    const std::string url = shell::url_path_encode(name);
    for (size_t i = 0; i < url.size(); ++i) {
        const char c = url[i];
        if (c == '%') {
            FUZZ_CHECK(i + 2 < url.size() && hex_digit(url[i + 1]) && hex_digit(url[i + 2]));
            i += 2;
            continue;
        }
        FUZZ_CHECK((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' ||
                   c == '.' || c == '_' || c == '~' || c == '/');
    }
    for (char c : shell::printable_name(name)) {
        const auto u = static_cast<unsigned char>(c);
        FUZZ_CHECK(u >= 0x20 && u != 0x7F);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::text(data, size);
    const std::vector<ST_VERSION> entries = shell::parse_version_list(text);
    const std::vector<ST_VERSION> again = shell::parse_version_list(shell::write_version_list(entries));
    FUZZ_CHECK(again.size() == entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const ST_VERSION& a = entries[i];
        const ST_VERSION& b = again[i];
        FUZZ_CHECK(a.VersionMajer == b.VersionMajer && a.VersionMinor == b.VersionMinor &&
                   a.VersionRevision == b.VersionRevision && a.strTitle == b.strTitle);
        (void)shell::version_number(a);
        check_name(a.strTitle);
    }
    // With no local list everything is fetched; against itself, no entry that
    // is the first of its title (its own twin) is.
    FUZZ_CHECK(shell::files_to_update(entries, {}).size() == entries.size());
    size_t firsts = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        size_t j = 0;
        while (entries[j].strTitle != entries[i].strTitle) ++j;
        if (j == i) ++firsts;
    }
    FUZZ_CHECK(shell::files_to_update(entries, entries).size() <= entries.size() - firsts);
    check_name(text);
    return 0;
}
