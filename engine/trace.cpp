#include "engine/trace.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <memory>

#include "engine/runtime.h"

namespace engine {
namespace {
struct TraceState {
    bool on = false;
    std::unique_ptr<std::ofstream> file;
    std::vector<nlohmann::json> lines;
    std::string line;  // the line being written, kept for its buffer
};
TraceState& ts() {
    static TraceState s;
    return s;
}

// Appends s as a JSON string the way the JSON dump writes ASCII text; false
// (with out unchanged) for text with a byte outside ASCII, which the dump
// checks as UTF-8.
bool append_ascii_string(std::string& out, std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    out += '"';
    size_t run = 0;  // start of the characters not yet appended
    for (size_t i = 0; i < s.size(); ++i) {
        const auto u = static_cast<unsigned char>(s[i]);
        if (u > 0x1F && u != 0x22 && u != 0x5C) continue;
        out.append(s.data() + run, i - run);
        run = i + 1;
        switch (u) {
            case 0x08: out += "\\b"; break;
            case 0x09: out += "\\t"; break;
            case 0x0A: out += "\\n"; break;
            case 0x0C: out += "\\f"; break;
            case 0x0D: out += "\\r"; break;
            case 0x22: out += "\\\""; break;
            case 0x5C: out += "\\\\"; break;
            default: {
                static constexpr char hex[] = "0123456789abcdef";
                out += "\\u00";
                out += hex[u >> 4];
                out += hex[u & 0xF];
            }
        }
    }
    out.append(s.data() + run, s.size() - run);
    out += '"';
    return true;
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

void Trace::write_text(std::string_view event, std::initializer_list<TextField> fields) {
    TraceState& s = ts();
    if (!s.on) return;
    // The fields with the frame and the event, in the JSON object's key order.
    struct Entry {
        std::string_view key;
        std::string_view text;
        bool is_frame;
    };
    constexpr size_t kMost = 8;
    std::array<Entry, kMost + 2> entries;
    size_t n = 0;
    bool plain = s.file && fields.size() <= kMost;
    if (plain)
        for (const TextField& f : fields) {
            if (f.key == "frame" || f.key == "event") plain = false;
            for (size_t i = 0; i < n; ++i)
                if (entries[i].key == f.key) plain = false;
            if (!plain) break;
            entries[n++] = {f.key, f.value, false};
        }
    if (plain) {
        entries[n++] = {"event", event, false};
        entries[n++] = {"frame", {}, true};
        std::sort(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(n),
                  [](const Entry& a, const Entry& b) { return a.key < b.key; });
        std::string& line = s.line;
        line.clear();
        line += '{';
        for (size_t i = 0; i < n && plain; ++i) {
            if (i) line += ',';
            plain = append_ascii_string(line, entries[i].key);
            line += ':';
            if (entries[i].is_frame) {
                char digits[24];
                const auto r = std::to_chars(digits, digits + sizeof digits, runtime().clock().frame());
                line.append(digits, r.ptr);
            } else if (plain) {
                plain = append_ascii_string(line, entries[i].text);
            }
        }
        if (plain) {
            line += "}\n";
            s.file->write(line.data(), static_cast<std::streamsize>(line.size()));
            return;
        }
    }
    // Text outside ASCII (checked as UTF-8), odd keys or an in-memory trace:
    // the JSON value itself.
    nlohmann::json rec = nlohmann::json::object();
    for (const TextField& f : fields) rec.emplace(std::string(f.key), std::string(f.value));
    write(event, std::move(rec));
}

}  // namespace engine
