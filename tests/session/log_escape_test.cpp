// Values from outside (a user ID, a server's address) cannot forge a log line
// or reach the terminal as control sequences: each log line stays one line,
// with the escapes in place.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "session/client_session.h"

namespace {

TEST(LogEscape, AForgedUserIdAndAnAddressWithALineFeedStayOnTheirLines) {
    engine::LogCapture log;
    ClientSession session;
    session.SendChannelEnter(1, "12\nSocket Poll disconnect: forged\x1b[31m", "key", "idf", 7, 42);
    EXPECT_FALSE(session.BeginSocket(3, "127.0.0.1\n", 13510));

    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_NE(log.lines()[0].find("id:12\\nSocket Poll disconnect: forged\\x1B[31m servertype:7"), std::string::npos)
        << log.lines()[0];
    EXPECT_EQ(log.lines()[1], "Socket error: not a numeric IPv4 address: '127.0.0.1\\n'");
    EXPECT_EQ(log.count("Socket Poll disconnect"), 1u);
    for (const auto& line : log.lines())
        for (char c : line) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << line;
}

}  // namespace
