#pragma once
// The client's settings: values shared with the servers (cipher constants),
// deployment values (server addresses, asset stores, the patch account) and
// run options. Each value has a built-in default, registered where it is used;
// a settings file (JSON object of name -> value) overrides the defaults.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace engine {

class Settings {
public:
    // The process-wide settings.
    static Settings& instance();

    // Reads a JSON object from a file; returns false with a message on error
    // (the values read so far stay unchanged).
    bool load_file(const std::string& path, std::string* error);
    // Same from a JSON text.
    bool load_text(const std::string& text, std::string* error);

    void set(const std::string& name, const std::string& value);
    void set_int(const std::string& name, int64_t value) { set(name, std::to_string(value)); }
    bool has(const std::string& name) const { return values_.count(name) != 0; }
    void erase(const std::string& name) { values_.erase(name); }
    void clear() { values_.clear(); }

    // Typed reads: the setting's value, or the default when it is absent or does
    // not parse as the type.
    std::string get_string(const std::string& name, const std::string& def) const;
    int64_t get_int(const std::string& name, int64_t def) const;
    double get_double(const std::string& name, double def) const;
    bool get_bool(const std::string& name, bool def) const;

private:
    std::map<std::string, std::string> values_;
};

}  // namespace engine
