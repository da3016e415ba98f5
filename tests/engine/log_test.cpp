// Log lines and trace records carry outside text escaped, never raw.
#include "engine/log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/trace.h"

namespace {

TEST(Log, OutsideTextIsMadePrintable) {
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"plain text 0-9 \\ \"q\"", "plain text 0-9 \\ \"q\""},
        {"a\nb\rc\td", "a\\nb\\rc\\td"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"\x1b[31mred\x7f", "\\x1B[31mred\\x7F"},
        {"caf\xc3\xa9 \xed\x95\x9c \xf0\x9f\x8e\xb0", "caf\xc3\xa9 \xed\x95\x9c \xf0\x9f\x8e\xb0"},  // kept
        {"\xc2\x9b" "2J", "\\xC2\\x9B2J"},        // a control character of the upper range
        {"bad \xff\xfe end", "bad \\xFF\\xFE end"},  // not UTF-8
        {"cut \xe2\x82", "cut \\xE2\\x82"},         // a sequence cut short
        {"\xc0\xaf", "\\xC0\\xAF"},                 // an overlong form
        {"\xed\xa0\x80", "\\xED\\xA0\\x80"},        // a surrogate
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::outside(c.in), c.out) << c.out;
        EXPECT_EQ(engine::outside(engine::outside(c.in)), c.out) << "escaping twice changes nothing";
    }
}

TEST(Log, EveryLineStaysOneLineEvenWhenAValueIsNotMarked) {
    engine::LogCapture log;
    engine::log_debug("id:" + engine::outside("12\nforged\x1b[31m"));
    engine::log_debug(std::string("unmarked:") + "12\nforged\x1b[31m");
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0], "id:12\\nforged\\x1B[31m");
    EXPECT_EQ(log.lines()[1], "unmarked:12\\nforged\\x1B[31m");
}

TEST(Log, TraceFileEscapesControlCharactersInStrings) {
    const auto path = std::filesystem::temp_directory_path() / ("slot_trace_" + std::to_string(::getpid()));
    std::string err;
    ASSERT_TRUE(engine::Trace::open_file(path.string(), &err)) << err;
    engine::trace("text", {{"text", "12\nforged\x1b[31m\t\xff"}});
    engine::Trace::close();
    std::ifstream in(path);
    std::string line, extra;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_FALSE(std::getline(in, extra)) << "one record, one line";
    EXPECT_NE(line.find(R"(12\nforged\u001b[31m\t)"), std::string::npos) << line;
    for (char c : line) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << line;
    EXPECT_EQ(nlohmann::json::parse(line).value("text", ""), "12\nforged\x1b[31m\t\xef\xbf\xbd");
    std::filesystem::remove(path);
}

}  // namespace
