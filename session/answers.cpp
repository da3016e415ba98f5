#include "session/answers.h"

#include <string>

#include "engine/log.h"

namespace session {

void log_out_of_range(const char* record, const char* field, long long value, long long lo, long long hi,
                      long long taken) {
    engine::log_debug(std::string(record) + " field " + field + ": value " + std::to_string(value) + " outside " +
                      std::to_string(lo) + ".." + std::to_string(hi) + ", taken as " + std::to_string(taken));
}

void log_short_payload(long long code, size_t have, size_t need) {
    engine::log_debug("answer " + std::to_string(code) + ": payload of " + std::to_string(have) +
                      " bytes is shorter than its record of " + std::to_string(need) + ": refused");
}

}  // namespace session
