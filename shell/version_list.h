#pragma once
// Version lists of the patcher: the server's "sVersion" and the local
// "cVersion.lst". Plain text, one item per line; an entry runs from "<BEGIN>"
// to "<END>" and carries key lines "VER=major.minor.revision", "TIT=name",
// "DIR=..." and "REG=...".
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One entry of a version list.
struct ST_VERSION {
    int32_t VersionMajer = 0;
    int32_t VersionMinor = 0;
    int32_t VersionRevision = 0;
    std::string strTitle;       // the file name; also the entry's identity
    std::string strfileDir;     // kept, used by no step
    std::string strreginstall;  // kept, used by no step
    uint32_t iFileSize = 0;     // never set

    bool operator==(const ST_VERSION&) const = default;
};

namespace shell {

// Reads the entries of a version list text, appending them to `out` in file
// order. Markers match in any letter case, keys only in upper case; every other
// line is ignored. Key lines and "<END>" before the first "<BEGIN>" have no
// entry to act on and are ignored.
void parse_version_list(std::string_view text, std::vector<ST_VERSION>& out);
std::vector<ST_VERSION> parse_version_list(std::string_view text);

// The text of a local version list: per entry "<BEGIN>", "VER=a.b.c", "TIT=name",
// "<END>", each line ended by a line feed. DIR and REG are not written.
std::string write_version_list(const std::vector<ST_VERSION>& entries);

// The number a list shows for an entry: major x 100 + minor x 10 + revision.
int64_t version_number(const ST_VERSION& v);

// True when `a` is a later version than `b`, comparing major, then minor, then
// revision (so 2.0.0 is newer than 1.10.0, and 1.10.0 is not newer than 2.0.0).
bool version_newer(const ST_VERSION& a, const ST_VERSION& b);

// The entries of `server` that are to be fetched, in server order: those with no
// local entry of the same title, and those whose first local twin is older.
std::vector<ST_VERSION> files_to_update(const std::vector<ST_VERSION>& server,
                                        const std::vector<ST_VERSION>& local);

// A file name from a server list may become a local path and a remote location:
// only plain relative names inside the local folder pass (segments separated by
// "/", none empty, "." or ".."; no leading "/", no backslash, no drive colon, no
// control characters), and never one of the two version files (nor the
// temporary copy of the local one).
bool is_safe_patch_name(std::string_view name);

// A safe name as the path part of a location: every byte outside the unreserved
// set and "/" percent-encoded, so that "#", "?", "%" or a space stay in the name.
std::string url_path_encode(std::string_view name);

// The name made printable for a status line (as engine::outside does for a log line).
std::string printable_name(std::string_view name);

}  // namespace shell
