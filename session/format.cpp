#include "session/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/log.h"

namespace session {
namespace {

// A number as decimal digits: value = 0.digits x 10^scale, digits without
// leading or trailing zeros (empty for zero).
struct Decimal {
    bool negative = false;
    std::string digits;
    int scale = 0;
};

void trim(Decimal& d) {
    size_t first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        d.digits.clear();
        d.scale = 0;
        return;
    }
    d.digits.erase(0, first);
    d.scale -= static_cast<int>(first);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

Decimal from_unsigned(uint64_t magnitude, bool negative) {
    Decimal d;
    d.negative = negative;
    d.digits = std::to_string(magnitude);
    d.scale = static_cast<int>(d.digits.size());
    trim(d);
    return d;
}

Decimal from_signed(int64_t v) {
    uint64_t mag = v < 0 ? uint64_t{0} - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    return from_unsigned(mag, v < 0);
}

// `precision` significant digits, correctly rounded.
Decimal from_floating(double v, int precision) {
    Decimal d;
    d.negative = std::signbit(v);
    if (v == 0) return d;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, std::fabs(v));
    std::string_view s(buf);
    size_t e = s.find('e');
    for (size_t i = 0; i < e; ++i)
        if (s[i] != '.') d.digits.push_back(s[i]);
    int exp = 0;
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), exp);
    d.scale = exp + 1;
    trim(d);
    return d;
}

// Rounds half away from zero to `frac` digits after the decimal point.
void round_to(Decimal& d, int frac) {
    int keep = d.scale + frac;
    if (keep >= static_cast<int>(d.digits.size())) return;
    if (keep < 0) {
        d.digits.clear();
        d.scale = 0;
        return;
    }
    bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') d.digits[static_cast<size_t>(i--)] = '0';
        if (i >= 0) {
            ++d.digits[static_cast<size_t>(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.scale;
        }
    }
    trim(d);
}

// What one pass over a custom pattern finds.
struct PatternShape {
    int int_places = 0;     // digit placeholders before the decimal point
    int min_int = 0;        // of those, written even when not significant
    int frac_places = 0;    // digit placeholders after the decimal point
    int min_frac = 0;       // of those, written even when zero
    bool grouping = false;  // thousands separators
    int scale_commas = 0;   // each divides by 1000
    int percents = 0;       // each multiplies by 100
};

// Calls `on(kind, ch)` for every element of a custom pattern, with kind
// 'd' integer placeholder, 'f' fraction placeholder, '.' the decimal point,
// ',' a comma in the integer part, '%' a percent sign, 'l' a literal character.
template <class F>
void walk_pattern(std::string_view p, F&& on) {
    bool after_point = false;
    for (size_t i = 0; i < p.size(); ++i) {
        char c = p[i];
        if (c == '\\') {
            if (i + 1 < p.size()) on('l', p[++i]);
        } else if (c == '\'' || c == '"') {
            size_t end = p.find(c, i + 1);
            if (end == std::string_view::npos) end = p.size();
            for (size_t j = i + 1; j < end; ++j) on('l', p[j]);
            i = end;
        } else if (c == '0' || c == '#') {
            on(after_point ? 'f' : 'd', c);
        } else if (c == '.' && !after_point) {
            after_point = true;
            on('.', c);
        } else if (c == '.') {
            // A second decimal point is ignored.
        } else if (c == ',') {
            if (!after_point) on(',', c);
        } else if (c == '%') {
            on('%', c);
        } else {
            on('l', c);
        }
    }
}

PatternShape shape_of(std::string_view p) {
    PatternShape s;
    int first_zero = -1;
    int commas_pending = 0;  // commas since the last integer placeholder
    walk_pattern(p, [&](char kind, char c) {
        switch (kind) {
        case 'd':
            if (commas_pending > 0 && s.int_places > 0) s.grouping = true;
            commas_pending = 0;
            if (c == '0' && first_zero < 0) first_zero = s.int_places;
            ++s.int_places;
            break;
        case ',':
            ++commas_pending;
            break;
        case 'f':
            ++s.frac_places;
            if (c == '0') s.min_frac = s.frac_places;
            break;
        case '.':
            if (s.int_places > 0) s.scale_commas += commas_pending;
            commas_pending = 0;
            break;
        case '%':
            ++s.percents;
            break;
        default:
            break;
        }
    });
    if (s.int_places > 0) s.scale_commas += commas_pending;
    s.min_int = first_zero < 0 ? 0 : s.int_places - first_zero;
    return s;
}

std::string apply_pattern(Decimal d, std::string_view pattern) {
    PatternShape s = shape_of(pattern);
    d.scale += 2 * s.percents - 3 * s.scale_commas;
    round_to(d, s.frac_places);
    bool zero = d.digits.empty();

    std::string int_digits;
    if (!zero && d.scale > 0) {
        int_digits = d.digits.substr(0, static_cast<size_t>(std::min<int>(d.scale, static_cast<int>(d.digits.size()))));
        int_digits.append(static_cast<size_t>(std::max(0, d.scale - static_cast<int>(d.digits.size()))), '0');
    }
    std::string frac_digits;
    if (!zero) {
        for (int pos = d.scale; pos < d.scale + s.frac_places; ++pos) {
            frac_digits.push_back(pos >= 0 && pos < static_cast<int>(d.digits.size())
                                      ? d.digits[static_cast<size_t>(pos)]
                                      : '0');
        }
    }
    while (static_cast<int>(frac_digits.size()) > s.min_frac && frac_digits.back() == '0') frac_digits.pop_back();
    if (static_cast<int>(frac_digits.size()) < s.min_frac)
        frac_digits.append(static_cast<size_t>(s.min_frac - static_cast<int>(frac_digits.size())), '0');

    std::string out;
    if (d.negative && !zero) out.push_back('-');
    const int len = static_cast<int>(int_digits.size());
    auto put_digit = [&](char c, int right) {  // right: integer digits to its right
        out.push_back(c);
        if (s.grouping && right > 0 && right % 3 == 0) out.push_back(',');
    };
    int int_seen = 0;
    int frac_seen = 0;
    walk_pattern(pattern, [&](char kind, char c) {
        switch (kind) {
        case 'd': {
            ++int_seen;
            int right = s.int_places - int_seen;
            if (int_seen == 1)
                for (int j = 0; j < len - s.int_places; ++j) put_digit(int_digits[static_cast<size_t>(j)], len - 1 - j);
            int idx = len - 1 - right;
            if (idx >= 0)
                put_digit(int_digits[static_cast<size_t>(idx)], right);
            else if (right < s.min_int)
                put_digit('0', right);
            break;
        }
        case '.':
            if (s.int_places == 0) out += int_digits;
            if (!frac_digits.empty()) out.push_back('.');
            break;
        case 'f':
            if (frac_seen < static_cast<int>(frac_digits.size())) out.push_back(frac_digits[static_cast<size_t>(frac_seen)]);
            ++frac_seen;
            break;
        case ',':
            break;
        default:
            out.push_back(c);
            break;
        }
    });
    return out;
}

// One-letter standard patterns: D<n> (at least n digits), F<n> (fixed, n
// decimals, 2 by default), N<n> (grouped, n decimals, 2 by default). Returns
// the equivalent custom pattern, or false when the pattern is not one of them.
bool standard_pattern(std::string_view p, bool integral, std::string& custom) {
    if (p.empty() || p.size() > 3) return false;
    char k = static_cast<char>(p[0] & ~0x20);
    if (k != 'D' && k != 'F' && k != 'N') return false;
    int n = -1;
    if (p.size() > 1) {
        n = 0;
        for (size_t i = 1; i < p.size(); ++i) {
            if (p[i] < '0' || p[i] > '9') return false;
            n = n * 10 + (p[i] - '0');
        }
    }
    if (k == 'D') {
        if (!integral) return false;
        custom = n <= 0 ? "0" : std::string(static_cast<size_t>(n), '0');
        return true;
    }
    custom = k == 'N' ? "#,##0" : "0";
    if (n < 0) n = 2;
    if (n > 0) custom += "." + std::string(static_cast<size_t>(n), '0');
    return true;
}

std::string non_finite_text(double v) {
    if (std::isnan(v)) return "NaN";
    return v < 0 ? "-Infinity" : "Infinity";
}

// Plain text of a floating value: the shortest digits that read back the same,
// in exponent form from 1E+15 up and from 1E-05 down.
std::string plain_floating(double v, bool single) {
    if (!std::isfinite(v)) return non_finite_text(v);
    char buf[64];
    auto r = single ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(v), std::chars_format::scientific)
                    : std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string_view s(buf, static_cast<size_t>(r.ptr - buf));
    bool neg = !s.empty() && s[0] == '-';
    if (neg) s.remove_prefix(1);
    size_t e = s.find('e');
    std::string digits;
    for (size_t i = 0; i < e; ++i)
        if (s[i] != '.') digits.push_back(s[i]);
    int exp = 0;
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), exp);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string out = neg && v != 0 ? "-" : "";
    if (v == 0) return "0";
    if (exp >= 15 || exp < -4) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        char eb[16];
        std::snprintf(eb, sizeof eb, "E%c%02d", exp < 0 ? '-' : '+', exp < 0 ? -exp : exp);
        return out + eb;
    }
    Decimal d;
    d.digits = digits;
    d.scale = exp + 1;
    int frac = std::max(0, static_cast<int>(digits.size()) - d.scale);
    return out + apply_pattern(d, frac > 0 ? "0." + std::string(static_cast<size_t>(frac), '#') : "0");
}

std::string format_decimal(Decimal d, std::string_view pattern, bool integral) {
    std::string custom;
    if (standard_pattern(pattern, integral, custom)) return apply_pattern(std::move(d), custom);
    return apply_pattern(std::move(d), pattern.substr(0, pattern.find(';')));
}

}  // namespace

std::string format_number(int64_t value, std::string_view pattern) {
    if (pattern.empty()) return std::to_string(value);
    return format_decimal(from_signed(value), pattern, true);
}

std::string format_number(uint64_t value, std::string_view pattern) {
    if (pattern.empty()) return std::to_string(value);
    return format_decimal(from_unsigned(value, false), pattern, true);
}

std::string format_number(double value, std::string_view pattern) {
    if (pattern.empty()) return plain_floating(value, false);
    if (!std::isfinite(value)) return non_finite_text(value);
    return format_decimal(from_floating(value, 15), pattern, false);
}

std::string format_number(float value, std::string_view pattern) {
    if (pattern.empty()) return plain_floating(value, true);
    if (!std::isfinite(value)) return non_finite_text(value);
    return format_decimal(from_floating(value, 7), pattern, false);
}

std::string FormatArg::to_text(std::string_view pattern) const {
    switch (kind_) {
    case Kind::Signed: return format_number(i_, pattern);
    case Kind::Unsigned: return format_number(u_, pattern);
    case Kind::Double: return format_number(d_, pattern);
    case Kind::Float: return format_number(static_cast<float>(d_), pattern);
    case Kind::Bool: return b_ ? "True" : "False";
    case Kind::Text: return std::string(s_);
    }
    return {};
}

std::string compose_args(std::string_view pattern, std::initializer_list<FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    bool reported = false;
    auto fault = [&](std::string_view why) {
        if (!reported)
            engine::log_debug("format error: " + std::string(why) + " in \"" + engine::outside(pattern) + "\"");
        reported = true;
    };
    size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        if (c == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') ++i;
            else fault("lone closing brace");
            out.push_back('}');
            ++i;
            continue;
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        size_t close = pattern.find('}', i);
        if (close == std::string_view::npos) {
            fault("unclosed field");
            out.append(pattern.substr(i));
            break;
        }
        std::string_view field = pattern.substr(i + 1, close - i - 1);
        std::string_view field_pattern;
        if (size_t colon = field.find(':'); colon != std::string_view::npos) {
            field_pattern = field.substr(colon + 1);
            field = field.substr(0, colon);
        }
        int width = 0;
        bool width_ok = true;
        if (size_t comma = field.find(','); comma != std::string_view::npos) {
            std::string_view w = field.substr(comma + 1);
            while (!w.empty() && w.front() == ' ') w.remove_prefix(1);
            while (!w.empty() && w.back() == ' ') w.remove_suffix(1);
            auto r = std::from_chars(w.data(), w.data() + w.size(), width);
            width_ok = !w.empty() && r.ec == std::errc() && r.ptr == w.data() + w.size();
            field = field.substr(0, comma);
        }
        while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
        size_t index = 0;
        auto r = std::from_chars(field.data(), field.data() + field.size(), index);
        bool index_ok = !field.empty() && r.ec == std::errc() && r.ptr == field.data() + field.size();
        if (!index_ok || !width_ok || index >= args.size()) {
            fault(index_ok && width_ok ? "no argument for field" : "bad field");
            out.append(pattern.substr(i, close - i + 1));
            i = close + 1;
            continue;
        }
        std::string text = (args.begin() + index)->to_text(field_pattern);
        size_t pad = static_cast<size_t>(width < 0 ? -width : width);
        if (text.size() < pad && width > 0) out.append(pad - text.size(), ' ');
        out += text;
        if (text.size() < pad && width < 0) out.append(pad - text.size(), ' ');
        i = close + 1;
    }
    return out;
}

}  // namespace session
