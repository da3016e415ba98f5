// The client's settings file at start-up: every value of the wrong type or
// range, and every unknown name, is refused with the file, the setting and
// what it must be; a good file is taken whole, a bad one not at all.
#include "shell/client_settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class ClientSettings : public ::testing::Test {
protected:
    void SetUp() override { engine::Settings::instance().clear(); }
    void TearDown() override {
        engine::Settings::instance().clear();
        std::error_code ec;
        fs::remove(path_, ec);
    }
    // Loads `json` from a file; the error text, or "" when it is taken.
    std::string load(const std::string& json) {
        std::ofstream(path_, std::ios::binary) << json;
        std::string err;
        return shell::load_settings_file(path_.string(), &err) ? std::string() : err;
    }
    fs::path path_ = fs::temp_directory_path() / ("slot_settings_" + std::to_string(::getpid()) + ".json");
};

TEST_F(ClientSettings, ValuesAreCheckedAgainstTheirTypeAndRange) {
    struct Case {
        const char* json;
        const char* fault;  // the message after "settings: FILE: ", or "" when accepted
    };
    const Case cases[] = {
        {R"({"tr_server.port": 13510, "tr_server.address": "10.1.2.3"})", ""},
        {R"({"tr_server.port": "80"})", ""},
        {R"({"tr_server.port": 0})", "\"tr_server.port\" is 0; expected a port from 1 to 65535"},
        {R"({"tr_server.port": 65536})", "\"tr_server.port\" is 65536; expected a port from 1 to 65535"},
        {R"({"tr_server.port": 80.5})", "\"tr_server.port\" is 80.5; expected a port from 1 to 65535"},
        {R"({"tr_server.port": true})", "\"tr_server.port\" is true; expected a port from 1 to 65535"},
        {R"({"tr_server.port": "eighty"})", "\"tr_server.port\" is \"eighty\"; expected a port from 1 to 65535"},
        {R"({"tr_server.address": "localhost"})",
         "\"tr_server.address\" is \"localhost\"; expected the TR server's address (a numeric IPv4 address such "
         "as \"127.0.0.1\")"},
        {R"({"tr_server.address": "127.0.0.1\n"})",
         "\"tr_server.address\" is \"127.0.0.1\\n\"; expected the TR server's address (a numeric IPv4 address "
         "such as \"127.0.0.1\")"},
        {R"({"device_ipv4": ""})", ""},
        {R"({"net.connect_timeout_ms": 0})",
         "\"net.connect_timeout_ms\" is 0; expected a time in milliseconds from 1 to 600000"},
        {R"({"net.write_timeout_ms": 600001})",
         "\"net.write_timeout_ms\" is 600001; expected a time in milliseconds from 1 to 600000"},
        {R"({"patch.link_timeout_ms": -1})",
         "\"patch.link_timeout_ms\" is -1; expected a time in milliseconds from 1 to 3600000"},
        {R"({"reachability": 3})",
         "\"reachability\" is 3; expected a reachability (0 none, 1 carrier data, 2 local network) from 0 to 2"},
        {R"({"reachability": 0})", ""},
        {R"({"cipher.key": "0xFFFFFFFF", "cipher.c1": -2147483648, "cipher.c2": "12345"})", ""},
        {R"({"cipher.c1": "0x1FFFFFFFF"})", "\"cipher.c1\" expected a 32-bit constant from -2147483648 to 4294967295"},
        {R"({"cipher.c2": 1.5})", "\"cipher.c2\" expected a 32-bit constant from -2147483648 to 4294967295"},
        {R"({"data_folder": 5})", "\"data_folder\" is 5; expected a folder (a non-empty JSON string)"},
        {R"({"persistent_folder": ""})", "\"persistent_folder\" is \"\"; expected a folder (a non-empty JSON string)"},
        {R"({"bundles.live_store": false})",
         "\"bundles.live_store\" is false; expected a bundle store location (a non-empty JSON string)"},
        {R"({"version_text": ""})", ""},
        {R"({"patch.ftp_password": 1234})", "\"patch.ftp_password\" expected a password (a JSON string)"},
        {R"({"tr_server.adress": "10.1.2.3"})",
         "unknown setting \"tr_server.adress\" (did you mean \"tr_server.address\"?)"},
        {R"({"colour": "red"})", "unknown setting \"colour\""},
    };
    const std::string prefix = "settings: " + path_.string() + ": ";
    for (const auto& c : cases) {
        const std::string err = load(c.json);
        EXPECT_EQ(err, *c.fault ? prefix + c.fault : std::string()) << c.json;
    }
}

TEST_F(ClientSettings, ABadFileChangesNothingAndNamesEveryFault) {
    ASSERT_EQ(load(R"({"tr_server.port": 2000})"), "");
    const std::string err = load(R"({"tr_server.port": 3000, "reachability": 9, "data_folder": 1})");
    const std::string prefix = "settings: " + path_.string() + ": ";
    EXPECT_EQ(err, prefix + "\"data_folder\" is 1; expected a folder (a non-empty JSON string)\n" + prefix +
                       "\"reachability\" is 9; expected a reachability (0 none, 1 carrier data, 2 local network) "
                       "from 0 to 2");
    EXPECT_EQ(engine::Settings::instance().integer(shell::setting::tr_server_port), 2000);

    EXPECT_EQ(load("{\"tr_server.port\": "), "settings: " + path_.string() + ": not a JSON object");
    EXPECT_NE(load(""), "");
    std::string missing;
    EXPECT_FALSE(shell::load_settings_file((path_.parent_path() / "no_such_settings.json").string(), &missing));
    EXPECT_NE(missing.find("cannot open"), std::string::npos) << missing;
}

}  // namespace
