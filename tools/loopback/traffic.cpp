/*
 * Searches the recorded frames by direction and code, and turns one frame into a single log line.
 * The lists come back in recorded order, while the last_ lookups search from the end. The log line
 * is built from the fields already decoded into the frame, with secrets reduced to their length.
 */
#include "tools/loopback/traffic.h"

#include <charconv>

#include "engine/log.h"

namespace loopback {

std::string Frame::field(const std::string& name) const {
    // A missing field and an empty one look the same to the caller.
    auto it = fields.find(name);
    return it == fields.end() ? std::string() : it->second;
}

int64_t Frame::number(const std::string& name) const {
    std::string text = field(name);
    int64_t v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be a number: "12" gives 12, while "12a", an empty text or a value too
    // large for int64_t gives 0.
    return (ec == std::errc() && p == text.data() + text.size()) ? v : 0;
}

// A null code selects every frame of the direction. The frames are returned as copies.
std::vector<Frame> Traffic::select(Dir dir, const uint32_t* code) const {
    std::vector<Frame> out;
    for (const auto& f : frames_)
        if (f.dir == dir && (!code || f.code == *code)) out.push_back(f);
    return out;
}

std::vector<uint32_t> Traffic::received_codes() const {
    std::vector<uint32_t> out;
    for (const auto& f : frames_)
        if (f.dir == Dir::received) out.push_back(f.code);
    return out;
}

std::vector<uint32_t> Traffic::sent_codes() const {
    std::vector<uint32_t> out;
    for (const auto& f : frames_)
        if (f.dir == Dir::sent) out.push_back(f.code);
    return out;
}

// Points at the stored frame itself, not at a copy; null when the code was never received.
const Frame* Traffic::last_received(uint32_t code) const {
    for (auto it = frames_.rbegin(); it != frames_.rend(); ++it)
        if (it->dir == Dir::received && it->code == code) return &*it;
    return nullptr;
}

const Frame* Traffic::last_sent(uint32_t code) const {
    for (auto it = frames_.rbegin(); it != frames_.rend(); ++it)
        if (it->dir == Dir::sent && it->code == code) return &*it;
    return nullptr;
}

namespace {

bool secret_field(const std::string& name) {
    return name.find("PWD") != std::string::npos || name.find("Key") != std::string::npos ||
           name.find("KEY") != std::string::npos;
}

}  // namespace

std::string Traffic::describe(const std::string& server, const Frame& f) {
    std::string line = server + "#" + std::to_string(f.connection) + " step " + std::to_string(f.step) +
                       (f.dir == Dir::received ? " recv" : " send") + " seq " + std::to_string(f.seq) +
                       " code " + std::to_string(f.code) + " size " + std::to_string(f.payload.size());
    // A nested entry whose fields are all zero or empty (an unused server-list
    // slot) is left out, so that a line shows what the frame carries.
    auto blank_entry = [&f](const std::string& name) {
        // A name without a dot is a top-level field and is shown even when it is zero.
        auto dot = name.find('.');
        if (dot == std::string::npos) return false;
        // The dot stays in the prefix, so that "stServerInfo1." does not also match the fields of
        // "stServerInfo10.".
        const std::string prefix = name.substr(0, dot + 1);
        // The map is sorted by name, so the fields of one entry lie side by side from lower_bound
        // on.
        for (auto it = f.fields.lower_bound(prefix);
             it != f.fields.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it) {
            if (!it->second.empty() && it->second != "0") return false;
        }
        return true;
    };
    for (const auto& [name, value] : f.fields) {
        if (blank_entry(name)) continue;
        line += " " + name + "=";
        if (secret_field(name))
            line += "<" + std::to_string(value.size()) + " chars>";
        else
            line += engine::outside(value);
    }
    return line;
}

}  // namespace loopback
