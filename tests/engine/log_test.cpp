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
    // The text with a NUL needs its length, 7, or the string would end at "nul". The literal
    // before "2J" is split because a hex escape takes in as many hex digits as follow, and would
    // swallow the 2.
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
        // This holds because a backslash is left as it is: escaped text is already printable, so
        // text marked by a caller can pass through the log again unchanged.
        EXPECT_EQ(engine::outside(engine::outside(c.in)), c.out) << "escaping twice changes nothing";
    }
}

TEST(Log, EveryLineStaysOneLineEvenWhenAValueIsNotMarked) {
    engine::LogCapture log;
    engine::log_debug("id:" + engine::outside("12\nforged\x1b[31m"));
    // Nothing is marked here, so the log itself must escape the line. It comes out in the same
    // form as the marked one above, and the line feed does not start a second, forged entry.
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
    // Close before reading, so that the whole record is in the file.
    engine::Trace::close();
    std::ifstream in(path);
    std::string line, extra;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_FALSE(std::getline(in, extra)) << "one record, one line";
    EXPECT_NE(line.find(R"(12\nforged\u001b[31m\t)"), std::string::npos) << line;
    // The cast matters: where char is signed, the bytes of the UTF-8 replacement character would
    // be negative and fail the comparison.
    for (char c : line) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << line;
    // Parsing gives back the control characters unchanged, but the lone 0xFF, which is not UTF-8,
    // comes back as U+FFFD (EF BF BD).
    EXPECT_EQ(nlohmann::json::parse(line).value("text", ""), "12\nforged\x1b[31m\t\xef\xbf\xbd");
    std::filesystem::remove(path);
}

// Text records are written without a JSON value; their lines must be the
// very lines the value would give.
TEST(Log, TextRecordsAreTheLinesOfTheSameJsonRecords) {
    const auto dir = std::filesystem::temp_directory_path();
    const auto direct = dir / ("slot_trace_text_" + std::to_string(::getpid()));
    const auto viajson = dir / ("slot_trace_json_" + std::to_string(::getpid()));
    // The sample with a NUL is given its length, 16, so that the control characters after the NUL
    // are tested as well.
    const std::string samples[] = {
        "Canvas/credit_txt",
        "",
        "two\nlines \"quoted\" back\\slash",
        std::string("nul\0 \b\f\r\t\x01\x1f\x7f end", 16),
        "caf\xc3\xa9",        // UTF-8: the JSON dump checks it
        "bad \xff end",       // not UTF-8: replaced
    };
    // Writes the same records through one of the two writers. Both branches must list the same
    // events and fields in the same order, or the comparison below fails for a reason that has
    // nothing to do with the writers. A failed ASSERT leaves only this lambda, not the test.
    auto play = [&](const std::filesystem::path& path, bool text) {
        std::string err;
        ASSERT_TRUE(engine::Trace::open_file(path.string(), &err)) << err;
        for (const std::string& v : samples) {
            if (text) {
                engine::trace_text("text", {{"object", "A/B"}, {"text", v}});
                engine::trace_text("clip", {{"state", v}, {"object", v}, {"clip", "c"}});
                // The keys are out of alphabetical order on purpose of comparison: both writers
                // have to agree on the order in which fields come out.
                engine::trace_text("sound", {{"object", v}, {"zeta", "z"}, {"alpha", "a"}});
                engine::trace_text("odd", {{"frame", v}, {"event", "own"}});
            } else {
                engine::trace("text", {{"object", "A/B"}, {"text", v}});
                engine::trace("clip", {{"state", v}, {"object", v}, {"clip", "c"}});
                engine::trace("sound", {{"object", v}, {"zeta", "z"}, {"alpha", "a"}});
                engine::trace("odd", {{"frame", v}, {"event", "own"}});
            }
        }
        engine::Trace::close();
    };
    play(direct, true);
    play(viajson, false);
    auto read = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string got = read(direct), want = read(viajson);
    // Two empty files would compare equal, so make sure first that something was written.
    EXPECT_FALSE(want.empty());
    EXPECT_EQ(got, want);
    std::filesystem::remove(direct);
    std::filesystem::remove(viajson);
}

}  // namespace
