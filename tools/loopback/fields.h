#pragma once
// A record's fields as text, by field name, read from a payload with the
// record's own layout: the traffic log's "decoded key fields".
#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "session/answers.h"
#include "session/marshal.h"

namespace loopback {

namespace detail {
std::map<std::string, std::string> fields_from_layout(const std::vector<marshal::FieldInfo>& layout,
                                                      size_t record_size, const std::vector<uint8_t>& payload);
}

// Numbers in decimal, strings as UTF-8, int32 arrays as "a,b,c". A payload
// shorter than the record reads as if zero-filled (as the client reads it).
template <marshal::Record T>
std::map<std::string, std::string> fields_of(const std::vector<uint8_t>& payload) {
    static const std::vector<marshal::FieldInfo> layout = marshal::field_layout<T>();
    return detail::fields_from_layout(layout, marshal::wire_size<T>(), payload);
}

// The fields of a frame of `code`, read with the record that `List` declares for
// it (empty for a code without a record or not declared).
template <class List>
std::map<std::string, std::string> fields_of_code(int64_t code, const std::vector<uint8_t>& payload) {
    std::map<std::string, std::string> out;
    session::visit_message(List{}, code, [&]<class E>() {
        if constexpr (!std::is_same_v<typename E::record, session::NoRecord>) out = fields_of<typename E::record>(payload);
    });
    return out;
}

}  // namespace loopback
