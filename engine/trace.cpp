#include "engine/trace.h"

#include <fstream>
#include <memory>

#include "engine/runtime.h"

namespace engine {
namespace {
struct TraceState {
    bool on = false;
    std::unique_ptr<std::ofstream> file;
    std::vector<nlohmann::json> lines;
};
TraceState& ts() {
    static TraceState s;
    return s;
}
}  // namespace

bool Trace::open_file(const std::string& path, std::string* error) {
    auto f = std::make_unique<std::ofstream>(path, std::ios::out | std::ios::trunc);
    if (!*f) {
        if (error) *error = "cannot open trace file " + path;
        return false;
    }
    ts().file = std::move(f);
    ts().lines.clear();
    ts().on = true;
    return true;
}

void Trace::capture() {
    ts().file.reset();
    ts().lines.clear();
    ts().on = true;
}

void Trace::close() {
    if (ts().file) ts().file->flush();
    ts().file.reset();
    ts().on = false;
}

bool Trace::enabled() { return ts().on; }

const std::vector<nlohmann::json>& Trace::lines() { return ts().lines; }

std::vector<nlohmann::json> Trace::records(std::string_view event) {
    std::vector<nlohmann::json> out;
    for (auto& l : ts().lines)
        if (l.value("event", "") == event) out.push_back(l);
    return out;
}

void Trace::write(std::string_view event, nlohmann::json fields) {
    if (!ts().on) return;
    // The record is the fields themselves (moved, not copied), with the
    // frame and the event where the fields do not name their own.
    nlohmann::json rec = fields.is_object() ? std::move(fields) : nlohmann::json::object();
    if (!rec.contains("frame")) rec["frame"] = runtime().clock().frame();
    if (!rec.contains("event")) rec["event"] = std::string(event);
    if (ts().file) {
        *ts().file << rec.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    } else {
        ts().lines.push_back(std::move(rec));
    }
}

}  // namespace engine
