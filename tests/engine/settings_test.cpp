#include "engine/settings.h"

#include <gtest/gtest.h>

namespace {

TEST(Settings, FileValuesOverrideDefaultsAndBadValuesFallBack) {
    engine::Settings s;
    std::string err;
    ASSERT_TRUE(s.load_text(R"({"a": 7, "b": "0x10", "c": true, "d": "x", "e": -3})", &err)) << err;
    EXPECT_EQ(s.get_int("a", 0), 7);
    EXPECT_EQ(s.get_int("b", 0), 16);
    EXPECT_TRUE(s.get_bool("c", false));
    EXPECT_EQ(s.get_int("d", 42), 42);
    EXPECT_EQ(s.get_int("e", 0), -3);
    EXPECT_EQ(s.get_string("missing", "def"), "def");
}

TEST(Settings, RefusesTextThatIsNotAnObject) {
    engine::Settings s;
    std::string err;
    EXPECT_FALSE(s.load_text("[1,2", &err));
    EXPECT_FALSE(err.empty());
    EXPECT_FALSE(s.load_text(R"({"a": [1]})", &err));
}

}  // namespace
