#include "shell/startup.h"

#include "engine/content.h"
#include "engine/settings.h"
#include "shell/client_settings.h"
#include "session/pub_static.h"

namespace shell {

const std::vector<std::string>& builtin_scene_names() {
    static const std::vector<std::string> names = {"MainScene", "To_login", "To_severselect", "To_lobby",
                                                   "To_game"};
    return names;
}

bool prepare_client(const std::string& scenes_dir, const std::string& data_dir, std::string* error) {
    auto& settings = engine::Settings::instance();
    const std::string data_folder(engine::setting::data_folder.name);
    if (!settings.has(data_folder)) settings.set(data_folder, data_dir);
    // The version line that the start, login, lobby and loader scenes show.
    if (pub_static::copyright_string.empty())
        pub_static::copyright_string = settings.text(setting::version_text);
    const std::string dir = settings.text(setting::scenes_dir, scenes_dir);
    for (const auto& name : builtin_scene_names())
        if (!engine::register_scene_file(dir + "/" + name + ".json", error)) return false;
    return true;
}

}  // namespace shell
