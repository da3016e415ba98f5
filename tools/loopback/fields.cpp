/*
 * Turns a payload into text by walking the record's layout: each entry gives a kind, an offset and
 * a name, and the value found there is stored under that name.
 */
#include "tools/loopback/fields.h"

#include <cstring>

namespace loopback::detail {

namespace {

template <class F>
std::string number_at(const uint8_t* p) {
    // to_string promotes 8-bit values to int, so a byte of 65 reads "65" and not "A".
    return std::to_string(marshal::Leaf<F>::read(p));
}

}  // namespace

std::map<std::string, std::string> fields_from_layout(const std::vector<marshal::FieldInfo>& layout,
                                                      size_t record_size, const std::vector<uint8_t>& payload) {
    // Sized to the longer of the two, so reads at the layout's offsets stay inside. A 5-byte
    // payload for a 12-byte record gets 7 zero bytes; bytes beyond the record are copied but not
    // read.
    std::vector<uint8_t> bytes(record_size > payload.size() ? record_size : payload.size(), 0);
    if (!payload.empty()) std::memcpy(bytes.data(), payload.data(), payload.size());
    std::map<std::string, std::string> out;
    for (const auto& f : layout) {
        const uint8_t* p = bytes.data() + f.offset;
        std::string v;
        switch (f.kind) {
        case marshal::FieldKind::U8: v = number_at<uint8_t>(p); break;
        case marshal::FieldKind::I8: v = number_at<int8_t>(p); break;
        case marshal::FieldKind::U16: v = number_at<uint16_t>(p); break;
        case marshal::FieldKind::I16: v = number_at<int16_t>(p); break;
        case marshal::FieldKind::U32: v = number_at<uint32_t>(p); break;
        case marshal::FieldKind::I32: v = number_at<int32_t>(p); break;
        case marshal::FieldKind::U64: v = number_at<uint64_t>(p); break;
        case marshal::FieldKind::I64: v = number_at<int64_t>(p); break;
        case marshal::FieldKind::F32: v = std::to_string(marshal::Leaf<float>::read(p)); break;
        case marshal::FieldKind::WStr: v = marshal::read_wstr(p, f.count); break;
        case marshal::FieldKind::I32Array:
            for (size_t i = 0; i < f.count; ++i) {
                // The comma goes before all but the first element, so 1, 2, 3 gives "1,2,3" and a
                // count of 0 gives an empty string.
                if (i) v += ",";
                v += number_at<int32_t>(p + 4 * i);
            }
            break;
        }
        out[f.name] = v;
    }
    return out;
}

}  // namespace loopback::detail
