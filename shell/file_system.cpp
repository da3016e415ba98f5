#include "shell/file_system.h"

#include <filesystem>

#include "engine/log.h"
#include "engine/runtime.h"
#include "session/pub_static.h"
#include "shell/remember_file.h"

std::string file_system::FilePath() {
    return engine::app().persistent_folder() + "/remamber.dat";
}

void file_system::SaveRememberIDData(bool check, const std::string& id) {
    // The ID is kept on the device only when the player asked for it.
    std::error_code ec;
    std::filesystem::create_directories(engine::app().persistent_folder(), ec);
    std::string error;
    if (!shell::write_remember_file(FilePath(), check, check ? id : std::string(), &error)) {
        engine::log_debug("remembered ID not saved: " + engine::outside(error));
        return;
    }
    engine::log_debug("file save ");
}

void file_system::LoadRememberIDData() {
    shell::RememberData data;
    switch (shell::read_remember_file(FilePath(), &data)) {
        case shell::RememberRead::Missing:
            return;
        case shell::RememberRead::Damaged:
            engine::log_debug("remembered ID file damaged, ignored: " + engine::outside(FilePath()));
            return;
        case shell::RememberRead::Ok:
            pub_static::loginstr.remember_check = data.check;
            pub_static::loginstr.ID = data.id;
            engine::log_debug("file load ");
            return;
    }
}
