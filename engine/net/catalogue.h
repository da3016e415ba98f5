#pragma once
// The bundle catalogue: a file "Android" in the bundle folder, JSON:
//   {"bundles": {NAME: {"hash": "<16 hex digits>", "deps": [...], "scenes": [...]}}}
// The hash is FNV-1a 64 of the bundle file's bytes, as 16 lower-case hex
// digits (content_hash_hex in engine/net/content_hash.h). Read by the local
// bundle loader and the network bundle loader alike.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct CatalogueEntry {
    std::string hash;  // lower case
    std::vector<std::string> deps;
    std::vector<std::string> scenes;
};
struct Catalogue {
    std::map<std::string, CatalogueEntry> bundles;
    const CatalogueEntry* find(std::string_view bundle) const;
    // The bundle that holds a scene (names compared without case), or "".
    std::string bundle_of_scene(std::string_view scene) const;
    nlohmann::json to_json() const;
};
// Parses catalogue bytes. A bundle name that is not a plain file name, or a
// hash that is not 16 hex digits, refuses the whole catalogue with
// "SOURCE: PLACE: what".
std::optional<Catalogue> parse_catalogue(std::string_view bytes, const std::string& source, std::string* error);

}  // namespace engine
