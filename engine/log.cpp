#include "engine/log.h"

#include <cstdio>

namespace engine {

namespace {
LogCapture* g_capture = nullptr;
}

void log_debug(std::string_view line) {
    if (g_capture) {
        g_capture->lines_.emplace_back(line);
        if (g_capture->quiet_) return;
    }
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

LogCapture::LogCapture(bool quiet) : quiet_(quiet), outer_(g_capture) { g_capture = this; }

LogCapture::~LogCapture() { g_capture = outer_; }

bool LogCapture::contains(std::string_view fragment) const { return count(fragment) > 0; }

size_t LogCapture::count(std::string_view fragment) const {
    size_t n = 0;
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
