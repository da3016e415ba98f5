#pragma once
// The client's settings: values shared with the servers (cipher constants),
// deployment values (server addresses, asset stores, the patch account) and
// run options. A settings file (JSON object of name -> value) overrides the
// built-in values.
//
// Each setting is declared once as a SettingSpec next to the code that reads
// it: its name, its kind, its range and its built-in value. The specs serve
// both the reads and the check of a settings file at start-up, which refuses
// a value of the wrong type or outside its range, and a name that no spec
// declares, instead of quietly running on the built-in value.
//
//   inline constexpr auto kPort = engine::SettingSpec::integer("x.port", "a port", 80, 1, 65535);
//   int64_t port = engine::Settings::instance().integer(kPort);
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

enum class SettingKind {
    Text,     // a JSON string of at least `min` bytes
    Integer,  // a JSON integer, or a string of one (decimal or 0x hex), from `min` to `max`
    Ipv4,     // a JSON string holding a numeric IPv4 address (or empty, when `min` is 0)
};

struct SettingSpec {
    std::string_view name;
    SettingKind kind = SettingKind::Text;
    std::string_view what;      // what the value is, for the start-up message ("a port")
    int64_t def = 0;            // Integer: the built-in value
    int64_t min = 0;            // Integer: the accepted range; Text: the shortest length;
    int64_t max = 0;            // Ipv4: 1 when the address must be given
    std::string_view text_def;  // Text, Ipv4: the built-in value (when it is a constant)
    bool secret = false;        // the value is never repeated in a message

    static constexpr SettingSpec integer(std::string_view name, std::string_view what, int64_t def, int64_t min,
                                         int64_t max, bool secret = false) {
        return {name, SettingKind::Integer, what, def, min, max, {}, secret};
    }
    // Text of at least `min_length` bytes.
    static constexpr SettingSpec text(std::string_view name, std::string_view what, int64_t min_length,
                                      std::string_view def = {}, bool secret = false) {
        return {name, SettingKind::Text, what, 0, min_length, 0, def, secret};
    }
    // A numeric IPv4 address; empty is accepted unless `required`.
    static constexpr SettingSpec ipv4(std::string_view name, std::string_view what, bool required,
                                      std::string_view def = {}) {
        return {name, SettingKind::Ipv4, what, 0, required ? 1 : 0, 0, def, false};
    }
};

// The settings the engine itself reads.
namespace setting {
inline constexpr auto connect_timeout_ms =
    SettingSpec::integer("net.connect_timeout_ms", "a time in milliseconds", 5000, 1, 600000);
inline constexpr auto write_timeout_ms =
    SettingSpec::integer("net.write_timeout_ms", "a time in milliseconds", 5000, 1, 600000);
inline constexpr auto bundles_cache_dir = SettingSpec::text("bundles.cache_dir", "a folder", 1, "cache/bundles");
inline constexpr auto reachability =
    SettingSpec::integer("reachability", "a reachability (0 none, 1 carrier data, 2 local network)", 2, 0, 2);
// Empty: the host's own addresses.
inline constexpr auto device_ipv4 = SettingSpec::ipv4("device_ipv4", "the device's address", false);
inline constexpr auto data_folder = SettingSpec::text("data_folder", "a folder", 1, "data");
inline constexpr auto persistent_folder = SettingSpec::text("persistent_folder", "a folder", 1);
inline constexpr auto streaming_assets_folder = SettingSpec::text("streaming_assets_folder", "a folder", 1);
}  // namespace setting

// Every setting the engine declares.
std::span<const SettingSpec> engine_settings();

class Settings {
public:
    // The process-wide settings.
    static Settings& instance();

    // Reads a JSON object from a file; returns false with a message on error
    // (the values read so far stay unchanged).
    bool load_file(const std::string& path, std::string* error);
    // Same from a JSON text.
    bool load_text(const std::string& text, std::string* error);

    // Checks every value held against the declared settings: a name that none
    // declares, a value of the wrong type or outside its range. False with one
    // line per fault in `error`, each starting with `prefix` (a secret's value
    // is never repeated).
    bool check(std::span<const SettingSpec> declared, std::string* error, std::string_view prefix = {}) const;
    // Takes every value of `other` over the ones held.
    void merge(const Settings& other);

    void set(const std::string& name, const std::string& value);
    void set_int(const std::string& name, int64_t value);
    bool has(std::string_view name) const { return values_.find(name) != values_.end(); }
    void erase(const std::string& name) { values_.erase(name); }
    void clear() { values_.clear(); }

    // Reads of a declared setting, else its built-in value: an integer when it
    // is one within its declared range, a text when it is a text. A file is
    // checked at start-up, so the fallback only meets values that the
    // program set itself.
    int64_t integer(const SettingSpec& spec) const;
    // True when the setting is absent or its value fits its declaration.
    bool valid(const SettingSpec& spec) const;
    std::string text(const SettingSpec& spec) const { return text(spec, spec.text_def); }
    // A text setting whose built-in value is worked out by the caller.
    std::string text(const SettingSpec& spec, std::string_view def) const;

    // Untyped reads by name: the value, or `def` when it is absent or does not
    // parse as the type.
    std::string get_string(const std::string& name, const std::string& def) const;
    int64_t get_int(const std::string& name, int64_t def) const;

private:
    enum class Type { Text, Number, Flag };
    struct Value {
        std::string text;
        Type type = Type::Text;
    };
    // Why the value does not fit its declaration, or nothing when it does.
    static std::optional<std::string> fault(const SettingSpec& spec, const Value& v);

    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
