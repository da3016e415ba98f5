#pragma once
// Composite formatting of the texts shown to the player and of the object,
// sprite and clip names built at run time: "{index[,width][:pattern]}" fields in
// a pattern, "{{" and "}}" for literal braces. Numbers take custom numeric
// patterns made of digit placeholders:
//   "0"   a digit that is always written (leading/trailing zeros kept)
//   "#"   a digit that is written only when significant ("{0:#}" of 0 is empty)
//   ","   between integer placeholders: thousands grouping ("#,##0");
//         directly before the decimal point or the end: divide by 1000
//   "."   the decimal point, written only when a fraction digit follows it
//   "%"   multiply by 100 and write "%"
//   "\\x", '...', "..."  literal text
// Negative numbers get a leading "-" unless the written digits are all zero;
// fractions round half away from zero. Floating values carry 15 significant
// digits (7 for float) before rounding, as the texts always showed them.
// Strings and booleans ignore the pattern ("True"/"False"). Invariant culture:
// "," groups and "." separates, whatever the device's language.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace session {

// One argument of a composite format.
class FormatArg {
public:
    enum class Kind { Signed, Unsigned, Double, Float, Bool, Text };

    FormatArg(bool v) : kind_(Kind::Bool), b_(v) {}
    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && std::is_signed_v<T>)
    FormatArg(T v) : kind_(Kind::Signed), i_(static_cast<int64_t>(v)) {}
    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && std::is_unsigned_v<T>)
    FormatArg(T v) : kind_(Kind::Unsigned), u_(static_cast<uint64_t>(v)) {}
    FormatArg(double v) : kind_(Kind::Double), d_(v) {}
    FormatArg(float v) : kind_(Kind::Float), d_(static_cast<double>(v)) {}
    FormatArg(const char* v) : kind_(Kind::Text), s_(v ? v : "") {}
    FormatArg(std::string_view v) : kind_(Kind::Text), s_(v) {}
    FormatArg(const std::string& v) : kind_(Kind::Text), s_(v) {}

    // The argument written under one field's pattern (empty: its plain text).
    std::string to_text(std::string_view pattern) const;

private:
    Kind kind_;
    bool b_ = false;
    int64_t i_ = 0;
    uint64_t u_ = 0;
    double d_ = 0;
    std::string_view s_;
};

// A number under one custom numeric pattern ("#,##0", "#0.00", ...); an empty
// pattern gives the plain decimal text.
std::string format_number(int64_t value, std::string_view pattern);
std::string format_number(uint64_t value, std::string_view pattern);
std::string format_number(double value, std::string_view pattern);
std::string format_number(float value, std::string_view pattern);
inline std::string format_number(int32_t value, std::string_view pattern) {
    return format_number(static_cast<int64_t>(value), pattern);
}
inline std::string format_number(uint32_t value, std::string_view pattern) {
    return format_number(static_cast<uint64_t>(value), pattern);
}

// Fills the fields of a pattern with its arguments. A malformed field (no
// closing brace, a bad index, an index without argument) is written as it
// stands and logged once; nothing is thrown.
std::string compose_args(std::string_view pattern, std::initializer_list<FormatArg> args);

template <class... A>
std::string compose(std::string_view pattern, const A&... args) {
    return compose_args(pattern, {FormatArg(args)...});
}

}  // namespace session
