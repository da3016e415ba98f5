#pragma once
// Content errors: a name the scene lacks, a component the object lacks, an
// animation event nobody handles, a scene that cannot open.
//
// Each is logged as one debug line naming the scene and the name. In strict
// mode (tests) it is also recorded, and passed to the strict handler when one
// is set (engine/testing.h installs one that fails the current GoogleTest).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

void set_strict(bool on);
bool strict();
// Called with each content error while strict mode is on.
void set_strict_handler(std::function<void(const std::string&)> handler);
// Content errors recorded while strict mode was on, oldest first.
const std::vector<std::string>& strict_failures();
void clear_strict_failures();

// Logs a content error and records it in strict mode.
void report_content_error(const std::string& line);
// "missing object "NAME" in scene "SCENE"" (the current scene's name).
void report_missing(std::string_view what, std::string_view name);

// Turns strict mode on for its life and restores the former state after.
class StrictScope {
public:
    explicit StrictScope(std::function<void(const std::string&)> handler = {});
    ~StrictScope();
    StrictScope(const StrictScope&) = delete;
    StrictScope& operator=(const StrictScope&) = delete;

private:
    bool was_;
    std::function<void(const std::string&)> old_handler_;
};

}  // namespace engine
