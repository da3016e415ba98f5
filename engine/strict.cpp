/*
 * Logs content errors and, while strict mode is on, also records them and passes them to a handler
 * if one is set. The functions share one process-wide state, which a StrictScope changes for its
 * lifetime and then restores.
 */
#include "engine/strict.h"

#include "engine/log.h"
#include "engine/runtime.h"

namespace engine {
namespace {
struct StrictState {
    bool on = false;
    std::function<void(const std::string&)> handler;
    std::vector<std::string> failures;
};
StrictState& st() {
    static StrictState s;
    return s;
}
}  // namespace

void set_strict(bool on) { st().on = on; }
bool strict() { return st().on; }
void set_strict_handler(std::function<void(const std::string&)> handler) { st().handler = std::move(handler); }
const std::vector<std::string>& strict_failures() { return st().failures; }
void clear_strict_failures() { st().failures.clear(); }

void report_content_error(const std::string& line) {
    log_debug(line);
    if (!st().on) return;
    // Recorded before the handler runs, so the handler already finds the line in
    // strict_failures().
    st().failures.push_back(line);
    if (st().handler) st().handler(line);
}

void report_missing(std::string_view what, std::string_view name) {
    const std::string& scene = runtime().scenes().current_name();
    report_content_error("missing " + std::string(what) + " \"" + std::string(name) + "\" in scene \"" + scene + "\"");
}

StrictScope::StrictScope(std::function<void(const std::string&)> handler) : was_(st().on), old_handler_(st().handler) {
    st().on = true;
    if (handler) st().handler = std::move(handler);
}

StrictScope::~StrictScope() {
    // Nested scopes must end in reverse order of creation to restore correctly; recorded failures
    // stay.
    st().on = was_;
    st().handler = std::move(old_handler_);
}

}  // namespace engine
