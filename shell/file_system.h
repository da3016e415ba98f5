#pragma once
// The remembered-ID file: the login ID and the "remember" switch kept in
// "remamber.dat" in the persistent data folder, read back into the global
// login record.
#include <string>

#include "engine/object.h"

class file_system : public engine::Component {
public:
    ENGINE_CLASS(file_system);
    // The file's full path: the persistent data folder + "/remamber.dat".
    static std::string FilePath();

    // Writes the switch and, when it is on, the ID (an empty text otherwise).
    void SaveRememberIDData(bool check, const std::string& id);
    // Reads the file into pub_static.loginstr; a missing, damaged or truncated
    // file changes nothing there.
    void LoadRememberIDData();
};
