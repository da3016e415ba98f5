#pragma once
// Plain debug lines to stderr, with a capture that tests can read back.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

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
