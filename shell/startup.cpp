#include "shell/startup.h"

#include "engine/content.h"
#include "engine/settings.h"
#include "session/pub_static.h"
#include "shell/shell_components.h"

namespace shell {

const std::vector<std::string>& builtin_scene_names() {
    static const std::vector<std::string> names = {"MainScene", "To_login", "To_severselect", "To_lobby",
                                                   "To_game"};
    return names;
}

bool prepare_client(const std::string& scenes_dir, const std::string& data_dir, std::string* error) {
    register_components();
    auto& settings = engine::Settings::instance();
    if (!settings.has("data_folder")) settings.set("data_folder", data_dir);
    // The version line that the start, login, lobby and loader scenes show.
    if (pub_static::copyright_string.empty())
        pub_static::copyright_string = settings.get_string("version_text", "Ver.1.00.00");
    const std::string dir = settings.get_string("assets.scenes_dir", scenes_dir);
    for (const auto& name : builtin_scene_names())
        if (!engine::register_scene_file(dir + "/" + name + ".json", error)) return false;
    return true;
}

}  // namespace shell
