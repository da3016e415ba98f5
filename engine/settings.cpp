#include "engine/settings.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace engine {

Settings& Settings::instance() {
    static Settings s;
    return s;
}

bool Settings::load_file(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "settings: cannot open " + path;
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::string err;
    if (!load_text(ss.str(), &err)) {
        if (error) *error = "settings: " + path + ": " + err;
        return false;
    }
    return true;
}

bool Settings::load_text(const std::string& text, std::string* error) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        if (error) *error = "not a JSON object";
        return false;
    }
    std::map<std::string, std::string> parsed;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const auto& v = it.value();
        if (v.is_string()) parsed[it.key()] = v.get<std::string>();
        else if (v.is_boolean()) parsed[it.key()] = v.get<bool>() ? "true" : "false";
        else if (v.is_number_integer()) parsed[it.key()] = std::to_string(v.get<int64_t>());
        else if (v.is_number()) parsed[it.key()] = v.dump();
        else {
            if (error) *error = "value of \"" + it.key() + "\" is not a string, number or boolean";
            return false;
        }
    }
    for (auto& [k, v] : parsed) values_[k] = v;
    return true;
}

void Settings::set(const std::string& name, const std::string& value) { values_[name] = value; }

std::string Settings::get_string(const std::string& name, const std::string& def) const {
    auto it = values_.find(name);
    return it == values_.end() ? def : it->second;
}

int64_t Settings::get_int(const std::string& name, int64_t def) const {
    auto it = values_.find(name);
    if (it == values_.end()) return def;
    const std::string& s = it->second;
    int64_t v = 0;
    const char* b = s.data();
    const char* e = s.data() + s.size();
    int base = 10;
    bool neg = false;
    if (b != e && *b == '-') { neg = true; ++b; }
    if (e - b > 2 && b[0] == '0' && (b[1] == 'x' || b[1] == 'X')) { base = 16; b += 2; }
    uint64_t u = 0;
    auto r = std::from_chars(b, e, u, base);
    if (r.ec != std::errc() || r.ptr != e) return def;
    v = neg ? -static_cast<int64_t>(u) : static_cast<int64_t>(u);
    return v;
}

double Settings::get_double(const std::string& name, double def) const {
    auto it = values_.find(name);
    if (it == values_.end()) return def;
    try {
        size_t used = 0;
        double d = std::stod(it->second, &used);
        return used == it->second.size() ? d : def;
    } catch (...) {
        return def;
    }
}

bool Settings::get_bool(const std::string& name, bool def) const {
    auto it = values_.find(name);
    if (it == values_.end()) return def;
    if (it->second == "true" || it->second == "1") return true;
    if (it->second == "false" || it->second == "0") return false;
    return def;
}

}  // namespace engine
