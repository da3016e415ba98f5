#pragma once
// The opt-in trace: one JSON object per line, for checks from outside a run.
// Every record has "frame" (the frame number) and "event"; the engine writes
// "scene" (opened), "text" (shown), "sound" (played) and "clip" (played)
// records, and the program may add its own with trace().
//
//   engine::Trace::open_file("run.trace", &err);   // or Trace::capture() in tests
//   engine::trace("spin", {{"win", 300}});
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Trace {
public:
    // Starts writing the trace to a file (truncated). False with a message
    // when the file cannot be opened.
    static bool open_file(const std::string& path, std::string* error);
    // Starts keeping the trace in memory (tests); lines() reads it back.
    static void capture();
    static void close();
    static bool enabled();
    static const std::vector<nlohmann::json>& lines();
    // Records with this event name, in order.
    static std::vector<nlohmann::json> records(std::string_view event);
    static void write(std::string_view event, nlohmann::json fields);
    // A record whose fields are all strings (distinct keys other than "frame"
    // and "event"): the line write() gives for the same fields, written to a
    // file without building a JSON value on the way.
    struct TextField {
        std::string_view key;
        std::string_view value;
    };
    static void write_text(std::string_view event, std::initializer_list<TextField> fields);
};

// Adds a record when the trace is on (cheap test when it is off).
inline void trace(std::string_view event, nlohmann::json fields = nlohmann::json::object()) {
    if (Trace::enabled()) Trace::write(event, std::move(fields));
}

// A record of string fields when the trace is on.
inline void trace_text(std::string_view event, std::initializer_list<Trace::TextField> fields) {
    if (Trace::enabled()) Trace::write_text(event, fields);
}

}  // namespace engine
