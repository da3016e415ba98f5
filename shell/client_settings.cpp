#include "shell/client_settings.h"

#include <vector>

#include "engine/log.h"
#include "session/packet.h"

namespace shell {

namespace {
constexpr engine::SettingSpec kShellSettings[] = {
    setting::tr_server_address,     setting::tr_server_port,     setting::patch_ftp_root,
    setting::patch_ftp_user,        setting::patch_ftp_password, setting::patch_link_timeout_ms,
    setting::bundles_live_store,    setting::bundles_test_store, setting::version_text,
    setting::scenes_dir,
};
}  // namespace

std::span<const engine::SettingSpec> client_settings() {
    static const std::vector<engine::SettingSpec> all = [] {
        std::vector<engine::SettingSpec> v;
        for (auto part : {engine::engine_settings(), PacketCodec::settings(),
                          std::span<const engine::SettingSpec>(kShellSettings)})
            v.insert(v.end(), part.begin(), part.end());
        return v;
    }();
    return all;
}

bool load_settings_file(const std::string& path, std::string* error) {
    engine::Settings file;
    if (!file.load_file(path, error)) return false;
    if (!file.check(client_settings(), error, "settings: " + engine::outside(path) + ": ")) return false;
    engine::Settings::instance().merge(file);
    return true;
}

}  // namespace shell
