#pragma once
// Plain debug lines to stderr, with a capture that tests can read back.
//
// A value that the program did not write itself (a user ID, an address, a
// server's text, a file name, a setting, a socket's or a transfer's error
// text) goes into a line through outside(), so that it can neither start a
// line of its own nor send control sequences to a terminal:
//
//   engine::log_debug("login refused for " + engine::outside(user_id));
//
// log_debug() applies the same escaping to the whole line as a last guard, so
// a line always ends up as exactly one line of printable text.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// `text` made printable for one log line: line feed, carriage return and tab
// as \n, \r, \t; every other control character (bytes 00-1F and 7F, and the
// control characters 80-9F written in UTF-8) and every byte that is not part
// of valid UTF-8 as \xNN. Printable UTF-8 stays as it is.
std::string outside(std::string_view text);

// Writes one debug line (stderr, and the capture when one is active).
void log_debug(std::string_view line);

// While a LogCapture lives, every debug line is also kept in it; with quiet set,
// nothing reaches stderr. Captures nest: the innermost one receives the lines.
class LogCapture {
public:
    explicit LogCapture(bool quiet = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    size_t count(std::string_view fragment) const;
    void clear() { lines_.clear(); }

private:
    friend void log_debug(std::string_view line);
    std::vector<std::string> lines_;
    bool quiet_;
    LogCapture* outer_;
};

}  // namespace engine
