/*
 * Holds settings as text tagged with the JSON type they came from, and converts them only when
 * they are read. A load stages a whole JSON object and then lays it over the held values, so the
 * latest load, merge or set wins name by name. Whether a value fits its spec is decided in
 * fault(), which check(), valid() and integer() share, while the other reads apply looser tests of
 * their own. Run check() after loading, because integer() falls back to the built-in value without
 * a message.
 */
#include "engine/settings.h"

#include <arpa/inet.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content.h"
#include "engine/log.h"

namespace engine {

namespace {

// A spec left out of this list is reported as an unknown setting when a caller relies on
// engine_settings() to declare it to check().
constexpr SettingSpec kEngineSettings[] = {
    setting::connect_timeout_ms, setting::write_timeout_ms, setting::bundles_cache_dir,
    setting::reachability,       setting::device_ipv4,      setting::data_folder,
    setting::persistent_folder,  setting::streaming_assets_folder,
};

// Decimal or 0x hex, with an optional minus sign; the whole text must be used.
std::optional<int64_t> parse_integer(std::string_view s) {
    const char* b = s.data();
    const char* e = s.data() + s.size();
    bool neg = false;
    if (b != e && *b == '-') {
        neg = true;
        ++b;
    }
    int base = 10;
    // The length test demands something after the prefix: a bare "0x" stays in base 10, stops at
    // the x and is refused. The sign is already gone here, so "-0x10" gives -16.
    if (e - b > 2 && b[0] == '0' && (b[1] == 'x' || b[1] == 'X')) {
        base = 16;
        b += 2;
    }
    uint64_t u = 0;
    auto r = std::from_chars(b, e, u, base);
    if (b == e || r.ec != std::errc() || r.ptr != e) return std::nullopt;
    if (neg) {
        // A negative magnitude may be one above INT64_MAX: 2^63 becomes INT64_MIN, and subtracting
        // in unsigned arithmetic avoids signed overflow.
        if (u > static_cast<uint64_t>(INT64_MAX) + 1) return std::nullopt;
        return static_cast<int64_t>(0 - u);
    }
    if (u > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
    return static_cast<int64_t>(u);
}

bool numeric_ipv4(const std::string& s) {
    in_addr a{};
    return inet_pton(AF_INET, s.c_str(), &a) == 1;
}

// The known name closest to `name` (a few letters wrong), for the hint of an
// unknown setting.
std::string_view closest_name(std::string_view name, std::span<const SettingSpec> declared) {
    auto distance = [](std::string_view a, std::string_view b) {
        // A single row of the edit-distance table is reused; diag keeps the up-left value that
        // writing row[j - 1] has already replaced. "prot" against "port" gives 2, since swapped
        // letters cost two edits.
        std::vector<size_t> row(b.size() + 1);
        for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
        for (size_t i = 1; i <= a.size(); ++i) {
            size_t diag = row[0];
            row[0] = i;
            for (size_t j = 1; j <= b.size(); ++j) {
                const size_t up = row[j];
                row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (a[i - 1] == b[j - 1] ? 0 : 1)});
                diag = up;
            }
        }
        return row[b.size()];
    };
    std::string_view best;
    size_t best_d = 4;  // more than three edits away is no hint
    for (const auto& s : declared) {
        const size_t d = distance(name, s.name);
        // The strict comparison keeps the earlier declared name on a tie.
        if (d < best_d) best = s.name, best_d = d;
    }
    return best;
}

}  // namespace

std::span<const SettingSpec> engine_settings() { return kEngineSettings; }

Settings& Settings::instance() {
    static Settings s;
    return s;
}

bool Settings::load_file(const std::string& path, std::string* error) {
    std::string why;
    const std::optional<std::string> text = read_whole_file(path, kMaxTextFileBytes, &why);
    if (!text) {
        if (error) *error = "settings: cannot open " + outside(path) + ": " + why;
        return false;
    }
    std::string err;
    if (!load_text(*text, &err)) {
        if (error) *error = "settings: " + outside(path) + ": " + err;
        return false;
    }
    return true;
}

bool Settings::load_text(const std::string& text, std::string* error) {
    // With exceptions turned off, malformed text comes back as a discarded value instead of
    // throwing.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        if (error) *error = "not a JSON object";
        return false;
    }
    // Staged aside so that a bad value late in the object leaves values_ untouched.
    std::map<std::string, Value, std::less<>> parsed;
    for (auto it = j.begin(); it != j.end(); ++it) {
        // Numbers keep their JSON form as text, so 80.5 is accepted here and refused later where
        // an integer is declared.
        const auto& v = it.value();
        if (v.is_string()) parsed[it.key()] = {v.get<std::string>(), Type::Text};
        else if (v.is_boolean()) parsed[it.key()] = {v.get<bool>() ? "true" : "false", Type::Flag};
        else if (v.is_number()) parsed[it.key()] = {v.dump(), Type::Number};
        else {
            if (error) *error = "value of \"" + outside(it.key()) + "\" is not a string, number or boolean";
            return false;
        }
    }
    for (auto& [k, v] : parsed) values_[k] = v;
    return true;
}

std::optional<std::string> Settings::fault(const SettingSpec& spec, const Value& v) {
    switch (spec.kind) {
        case SettingKind::Integer: {
            if (v.type != Type::Flag) {
                const auto n = parse_integer(v.text);
                if (n && *n >= spec.min && *n <= spec.max) return std::nullopt;
            }
            return std::string(spec.what) + " from " + std::to_string(spec.min) + " to " + std::to_string(spec.max);
        }
        case SettingKind::Text:
            if (v.type == Type::Text && v.text.size() >= static_cast<size_t>(spec.min)) return std::nullopt;
            return std::string(spec.what) + (spec.min > 0 ? " (a non-empty JSON string)" : " (a JSON string)");
        case SettingKind::Ipv4:
            if (v.type == Type::Text && (v.text.empty() ? spec.min == 0 : numeric_ipv4(v.text))) return std::nullopt;
            return std::string(spec.what) + " (a numeric IPv4 address such as \"127.0.0.1\")";
    }
    return std::nullopt;
}

bool Settings::check(std::span<const SettingSpec> declared, std::string* error, std::string_view prefix) const {
    std::string out;
    auto line = [&](const std::string& l) {
        if (!out.empty()) out += '\n';
        out.append(prefix).append(l);
    };
    // Only held values are visited, so an absent setting is never a fault; the map's order sorts
    // the lines by name.
    for (const auto& entry : values_) {
        const std::string& name = entry.first;
        const Value& value = entry.second;
        auto spec =
            std::find_if(declared.begin(), declared.end(), [&](const SettingSpec& s) { return s.name == name; });
        if (spec == declared.end()) {
            const std::string_view hint = closest_name(name, declared);
            line("unknown setting \"" + outside(name) + "\"" +
                 (hint.empty() ? std::string() : " (did you mean \"" + std::string(hint) + "\"?)"));
            continue;
        }
        const auto expected = fault(*spec, value);
        if (!expected) continue;
        std::string shown;
        // For a secret only the held value is left out; the expected range is still printed.
        if (!spec->secret)
            shown = " is " + (value.type == Type::Text ? "\"" + outside(value.text) + "\"" : value.text) + ";";
        line("\"" + std::string(spec->name) + "\"" + shown + " expected " + *expected);
    }
    if (out.empty()) return true;
    if (error) *error = out;
    return false;
}

void Settings::merge(const Settings& other) {
    for (const auto& [k, v] : other.values_) values_[k] = v;
}

// Stored as Text even when it spells a number; integer() still reads "81" as 81, because fault()
// parses Text too.
void Settings::set(const std::string& name, const std::string& value) { values_[name] = {value, Type::Text}; }

void Settings::set_int(const std::string& name, int64_t value) {
    values_[name] = {std::to_string(value), Type::Number};
}

int64_t Settings::integer(const SettingSpec& spec) const {
    auto it = values_.find(spec.name);
    // For an Integer spec, an empty result from fault() proves that the text parses, which the
    // dereference below relies on; do not pass a spec of another kind.
    if (it == values_.end() || fault(spec, it->second)) return spec.def;
    return *parse_integer(it->second.text);
}

bool Settings::valid(const SettingSpec& spec) const {
    auto it = values_.find(spec.name);
    return it == values_.end() || !fault(spec, it->second);
}

std::string Settings::text(const SettingSpec& spec, std::string_view def) const {
    auto it = values_.find(spec.name);
    // Only the type is tested: a held empty string is returned as it is, even when the spec asks
    // for a longer one.
    if (it == values_.end() || it->second.type != Type::Text) return std::string(def);
    return it->second.text;
}

std::string Settings::get_string(const std::string& name, const std::string& def) const {
    auto it = values_.find(name);
    return it == values_.end() ? def : it->second.text;
}

int64_t Settings::get_int(const std::string& name, int64_t def) const {
    auto it = values_.find(name);
    // No range applies here, unlike integer(); text that does not parse, such as "80.5", gives
    // def.
    if (it == values_.end() || it->second.type == Type::Flag) return def;
    return parse_integer(it->second.text).value_or(def);
}

}  // namespace engine
