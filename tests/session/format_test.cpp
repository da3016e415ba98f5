/*
 * Pins the text that session::format_number and session::compose produce, comparing each result
 * with a literal string. Number patterns are checked first, on integers through a table and on
 * fractions one by one, then the empty pattern and the short standard codes. The compose tests
 * build on this, since a field such as {1:#00} carries the same kind of pattern after its colon.
 * The last test captures the log, because a bad field shows up both in the text and there.
 */
#include "session/format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/log.h"

namespace {

struct NumberCase {
    int64_t value;
    const char* pattern;
    const char* expected;
};

TEST(Format, IntegerPatterns) {
    // Three rows do more than place digits. A trailing comma scales by a thousand, so 1234567
    // becomes 1234.567 and rounds to 1,235; a percent sign multiplies by 100, so 25 gives 2500%;
    // and a quoted # is plain text, so 5 gives x5#.
    const NumberCase cases[] = {
        {0, "#", ""},
        {7, "#", "7"},
        {-7, "#", "-7"},
        {0, "#0", "0"},
        {123456, "#0", "123456"},
        {-42, "#0", "-42"},
        {5, "#00", "05"},
        {0, "#00", "00"},
        {123, "#00", "123"},
        {-5, "#00", "-05"},
        {7, "#000", "007"},
        {1234, "#000", "1234"},
        {3, "00", "03"},
        {0, "#,##0", "0"},
        {999, "#,##0", "999"},
        {1000, "#,##0", "1,000"},
        {1234567, "#,##0", "1,234,567"},
        {-1234567, "#,##0", "-1,234,567"},
        {5, "0,000", "0,005"},
        {std::numeric_limits<int64_t>::max(), "#,##0", "9,223,372,036,854,775,807"},
        {std::numeric_limits<int64_t>::min(), "#0", "-9223372036854775808"},
        {45, "#0.00", "45.00"},
        {-3, "#0.00", "-3.00"},
        {0, "#0.00", "0.00"},
        {5, "#.##", "5"},
        {1234567, "#,##0,", "1,235"},
        {25, "#0%", "2500%"},
        {5, "x#0'#'", "x5#"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(session::format_number(c.value, c.pattern), c.expected)
            << "value " << c.value << " pattern " << c.pattern;
    }
    // The largest uint64_t does not fit in int64_t, so a conversion to the signed type on the way
    // would print a different number.
    EXPECT_EQ(session::format_number(uint64_t{18446744073709551615u}, "#,##0"), "18,446,744,073,709,551,615");
}

TEST(Format, FractionPatternsRoundHalfAwayFromZero) {
    EXPECT_EQ(session::format_number(45.678, "#0.00"), "45.68");
    // The nearest double to 2.675 lies just below it, so rounding the binary value directly would
    // give 2.67.
    EXPECT_EQ(session::format_number(2.675, "0.00"), "2.68");  // 15 digits first, then rounding
    EXPECT_EQ(session::format_number(-2.5, "#0"), "-3");
    EXPECT_EQ(session::format_number(0.5, "#0"), "1");
    // A negative value that rounds to zero loses its sign.
    EXPECT_EQ(session::format_number(-0.001, "#0.00"), "0.00");
    EXPECT_EQ(session::format_number(9.999, "#0.00"), "10.00");
    EXPECT_EQ(session::format_number(0.05, "#.##"), ".05");
    EXPECT_EQ(session::format_number(1.5, "0.0#"), "1.5");
    EXPECT_EQ(session::format_number(1234.5f, "#,##0.00"), "1,234.50");
    EXPECT_EQ(session::format_number(0.0, "#"), "");
    EXPECT_EQ(session::format_number(12.5, ".00"), "12.50");
}

TEST(Format, PlainAndStandardTexts) {
    EXPECT_EQ(session::format_number(int64_t{-12}, ""), "-12");
    EXPECT_EQ(session::format_number(0.1, ""), "0.1");
    // 1e15 needs 16 digits and switches to exponent form, while the 15-digit value below is still
    // written out.
    EXPECT_EQ(session::format_number(1e15, ""), "1E+15");
    EXPECT_EQ(session::format_number(123456789012345.0, ""), "123456789012345");
    EXPECT_EQ(session::format_number(0.00001, ""), "1E-05");
    EXPECT_EQ(session::format_number(0.25f, ""), "0.25");
    EXPECT_EQ(session::format_number(int64_t{1234567}, "N0"), "1,234,567");
    EXPECT_EQ(session::format_number(int64_t{7}, "D3"), "007");
    EXPECT_EQ(session::format_number(3.14159, "F2"), "3.14");
}

TEST(Format, CompositeTexts) {
    using session::compose;
    EXPECT_EQ(compose("{0:#}_{1:#00}", "r01", 7), "r01_07");
    EXPECT_EQ(compose("REEL_GROUP{0:#}", 3), "REEL_GROUP3");
    EXPECT_EQ(compose("Total win:{0:#0}+{1:#0}(extra)={2:#0}", 150, 30, 180), "Total win:150+30(extra)=180");
    EXPECT_EQ(compose("{0:#0} Line Win x {1:#0} : {2:#0}", 3, 2, 400), "3 Line Win x 2 : 400");
    EXPECT_EQ(compose("N.{0:#0}, fps:{1:#0}, {2}", 55555, 60, true), "N.55555, fps:60, True");
    EXPECT_EQ(compose("R fps:{0:#0}, {1:#}", 59, false), "R fps:59, False");
    EXPECT_EQ(compose("N.{0:#000}", 5), "N.005");
    EXPECT_EQ(compose("{0:00}:{1:00}", 9, 0), "09:00");
    EXPECT_EQ(compose("DOWNLOADING... PROGRESS : {0:#0.00}%", 45), "DOWNLOADING... PROGRESS : 45.00%");
    EXPECT_EQ(compose("AUTO LOGOUT\n{0:#0}Sec.\nClick screen to cancel", 10), "AUTO LOGOUT\n10Sec.\nClick screen to cancel");
    EXPECT_EQ(compose("{0:#,##0}", uint64_t{1000000}), "1,000,000");
    // Doubled braces stand for one literal brace, so the outer pairs survive around field 0.
    EXPECT_EQ(compose("{{{0}}}", 1), "{1}");
    // The number after the comma is a minimum width: positive pads on the left, negative on the
    // right.
    EXPECT_EQ(compose("[{0,4}|{1,-3}]", 7, "a"), "[   7|a  ]");
}

TEST(Format, MalformedFieldsAreWrittenAsTheyStandAndLogged) {
    engine::LogCapture log;
    // Index 1 is out of range here because only argument 0 is given.
    EXPECT_EQ(session::compose("a{1}b", 5), "a{1}b");
    EXPECT_EQ(session::compose("x{0", 5), "x{0");
    EXPECT_EQ(session::compose("{z}", 5), "{z}");
    EXPECT_EQ(log.count("format error:"), 3u);
}

}  // namespace
