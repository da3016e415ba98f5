#pragma once
// The settings the shell reads, and the one load of a settings file that a
// run of the client (or a tool sharing its file) makes at start-up.
#include <span>
#include <string>

#include "engine/settings.h"

namespace shell {

namespace setting {
using engine::SettingSpec;
inline constexpr auto tr_server_address =
    SettingSpec::ipv4("tr_server.address", "the TR server's address", true, "127.0.0.1");
inline constexpr auto tr_server_port = SettingSpec::integer("tr_server.port", "a port", 13510, 1, 65535);
inline constexpr auto patch_ftp_root =
    SettingSpec::text("patch.ftp_root", "the patch server's location", 1, "ftp://127.0.0.1/");
inline constexpr auto patch_ftp_user = SettingSpec::text("patch.ftp_user", "a user name", 0, {}, true);
inline constexpr auto patch_ftp_password = SettingSpec::text("patch.ftp_password", "a password", 0, {}, true);
inline constexpr auto patch_link_timeout_ms =
    SettingSpec::integer("patch.link_timeout_ms", "a time in milliseconds", 30000, 1, 3600000);
// Without a value: the packed bundles in the data folder.
inline constexpr auto bundles_live_store = SettingSpec::text("bundles.live_store", "a bundle store location", 1);
inline constexpr auto bundles_test_store = SettingSpec::text("bundles.test_store", "a bundle store location", 1);
inline constexpr auto version_text = SettingSpec::text("version_text", "a version line", 0, "Ver.1.00.00");
// Without a value: the client's own scene folder.
inline constexpr auto scenes_dir = SettingSpec::text("assets.scenes_dir", "a folder", 1);
}  // namespace setting

// Every setting of the client: the engine's, the session's and the shell's.
std::span<const engine::SettingSpec> client_settings();

// Reads a settings file into the process-wide settings, after checking every
// value against client_settings(). False, with one line per fault and the
// settings left unchanged, when the file cannot be read, is not a JSON object,
// names an unknown setting or holds a value of the wrong type or range.
bool load_settings_file(const std::string& path, std::string* error);

}  // namespace shell
