// bundle_packer SCENES_DIR OUT_DIR (bundle_packer --help lists the options)
// Packs every scene file under SCENES_DIR (folders named "parts" hold the
// parts that scenes include or mount, never packed on their own) into scene
// bundles in OUT_DIR, with the catalogue "Android". Each scene is packed
// resolved, its parts merged in, so the catalogue hash covers what the parts
// gave it. A scene file's bundle is its "bundle" field, or its scene name in
// lower case; its "deps" field lists the bundles it needs.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/content.h"
#include "tools/command_line.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    std::string in_dir, out_dir;
    CLI::App cli("bundle_packer: packs every scene file under SCENES_DIR into scene bundles and their catalogue "
                 "\"Android\" in OUT_DIR.",
                 "bundle_packer");
    cli.add_option("SCENES_DIR", in_dir, "the folder of scene files (folders named \"parts\" hold parts)")
        ->required()
        ->check(CLI::ExistingDirectory);
    cli.add_option("OUT_DIR", out_dir, "the folder the bundles and the catalogue are written to")->required();
    if (const int rc = command_line::parse(cli, argc, argv); rc >= 0) return rc;

    const fs::path in = in_dir;
    std::vector<std::string> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(in, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_directory() && it->path().filename() == "parts") {
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path().string());
    }
    if (ec) {
        std::fprintf(stderr, "bundle_packer: %s: %s\n", in_dir.c_str(), ec.message().c_str());
        return 1;
    }
    std::sort(files.begin(), files.end());

    std::map<std::string, engine::BundlePlan> plans;
    for (const auto& f : files) {
        std::string err;
        auto def = engine::load_scene_file(f, &err);
        if (!def) {
            std::fprintf(stderr, "bundle_packer: %s\n", err.c_str());
            return 1;
        }
        const nlohmann::json& c = def->content;
        if (c.contains("bundle") && !c["bundle"].is_string()) {
            std::fprintf(stderr, "bundle_packer: %s: /bundle: expected a bundle name\n", f.c_str());
            return 1;
        }
        std::string bundle = c.contains("bundle") ? c["bundle"].get<std::string>() : engine::lower(def->name);
        auto& plan = plans[bundle];
        plan.name = bundle;
        plan.files.push_back(f);
        if (!c.contains("deps")) continue;
        const nlohmann::json& deps = c["deps"];
        if (!deps.is_array()) {
            std::fprintf(stderr, "bundle_packer: %s: /deps: expected an array of bundle names\n", f.c_str());
            return 1;
        }
        for (size_t i = 0; i < deps.size(); ++i) {
            if (!deps[i].is_string()) {
                std::fprintf(stderr, "bundle_packer: %s: /deps/%zu: expected a bundle name\n", f.c_str(), i);
                return 1;
            }
            const std::string d = deps[i].get<std::string>();
            if (std::find(plan.deps.begin(), plan.deps.end(), d) == plan.deps.end()) plan.deps.push_back(d);
        }
    }
    std::vector<engine::BundlePlan> list;
    for (auto& [name, s] : plans) list.push_back(s);
    std::string err;
    if (!engine::pack_bundles(list, out_dir, &err)) {
        std::fprintf(stderr, "bundle_packer: %s\n", err.c_str());
        return 1;
    }
    std::printf("bundle_packer: %zu scene(s) in %zu bundle(s) -> %s\n", files.size(), list.size(), out_dir.c_str());
    return 0;
}
