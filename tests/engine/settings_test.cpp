#include "engine/settings.h"

#include <gtest/gtest.h>

namespace {

// Reads typed settings from JSON text, checks them against their declarations and tries text that
// must be refused. The specs here are shared by the tests: a loaded object is read back through
// them one by one, or judged as a whole by check(), which gathers its faults into one string.
constexpr auto kPort = engine::SettingSpec::integer("port", "a port", 80, 1, 65535);
constexpr auto kKey = engine::SettingSpec::integer("key", "a key", 7, 0, 255, true);
constexpr auto kFolder = engine::SettingSpec::text("folder", "a folder", 1, "data");
constexpr auto kHost = engine::SettingSpec::ipv4("host", "an address", true, "127.0.0.1");
constexpr engine::SettingSpec kDeclared[] = {kPort, kKey, kFolder, kHost};

TEST(Settings, ReadsTakeValidValuesAndFallBackToTheBuiltInOnes) {
    engine::Settings s;
    std::string err;
    // Loading succeeds although several values do not fit their specs; fitness is judged later, at
    // each read. "0x10" reads as 1 * 16 + 0 = 16.
    ASSERT_TRUE(s.load_text(R"({"port": "0x10", "key": 300, "folder": 5, "a": -3, "b": "x"})", &err)) << err;
    EXPECT_EQ(s.integer(kPort), 16);   // hex text is an integer
    EXPECT_EQ(s.integer(kKey), 7);     // out of range
    EXPECT_FALSE(s.valid(kKey));
    EXPECT_EQ(s.text(kFolder), "data");  // a number is no text
    EXPECT_EQ(s.text(kHost), "127.0.0.1");
    EXPECT_EQ(s.get_int("a", 0), -3);
    EXPECT_EQ(s.get_int("b", 42), 42);
    EXPECT_EQ(s.get_string("missing", "def"), "def");
    s.set_int("port", 8080);
    EXPECT_EQ(s.integer(kPort), 8080);
}

TEST(Settings, CheckNamesEveryFaultOnALineOfItsOwn) {
    engine::Settings s;
    std::string err;
    ASSERT_TRUE(s.load_text(R"({"port": 0, "key": 999, "folder": "", "host": "10.0.0.1\n", "prot": 1,
                               "zzzzzzzz": true})",
                            &err));
    // The faults come out sorted by name, not in the order of kDeclared or of the text, with the
    // unknown names last.
    ASSERT_FALSE(s.check(kDeclared, &err, "file: "));
    EXPECT_EQ(err,
              "file: \"folder\" is \"\"; expected a folder (a non-empty JSON string)\n"
              "file: \"host\" is \"10.0.0.1\\n\"; expected an address (a numeric IPv4 address such as \"127.0.0.1\")\n"
              "file: \"key\" expected a key from 0 to 255\n"  // a secret's value is not repeated
              "file: \"port\" is 0; expected a port from 1 to 65535\n"
              "file: unknown setting \"prot\" (did you mean \"port\"?)\n"
              "file: unknown setting \"zzzzzzzz\"");

    engine::Settings good;
    ASSERT_TRUE(good.load_text(R"({"port": "443", "key": 0, "folder": "f", "host": "1.2.3.4"})", &err));
    EXPECT_TRUE(good.check(kDeclared, &err));
}

TEST(Settings, RefusesTextThatIsNotAnObjectAndKeepsItsValues) {
    engine::Settings s;
    s.set("folder", "kept");
    std::string err;
    // The last text holds a good "folder" before the bad member, so "kept" survives only if a
    // failed load changes nothing at all.
    for (const char* text : {"[1,2", "[1]", R"({"a": [1]})", R"({"a": null})", R"({"folder": "x", "a": {}})"}) {
        EXPECT_FALSE(s.load_text(text, &err)) << text;
        EXPECT_FALSE(err.empty());
    }
    EXPECT_EQ(s.get_string("folder", ""), "kept");
}

}  // namespace
