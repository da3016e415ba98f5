#pragma once
// Record marshalling: a protocol record is described once, as an ordered list of
// its fields, and everything else derives from that list: the byte image written
// on the wire (StructToByte), the record read back (ByteToStruct), the record's
// size and alignment, and the field offsets that the tests check.
//
// A record is a plain struct with
//     using Self = ST_X;
//     static constexpr marshal::Packing packing = marshal::Packing::Natural;  // or Packed
//     static constexpr size_t declared_size = 90;   // optional: a total size larger than the fields
//     template <class V> static constexpr void describe(V& v) {
//         v.field("usError_code", &Self::usError_code);        // integers, floats, int32 arrays,
//         v.wstr("wszUserID", &Self::wszUserID, 51);           // fixed UTF-16 strings of N units,
//         v.field("stServerInfo1", &Self::stServerInfo1);      // nested records
//     }
//
// Layout rules:
// - fields lie in the listed order; every integer is little-endian (two's complement);
// - Natural: a field starts at a multiple of its alignment (1 for 8-bit, 2 for 16-bit
//   and strings, 4 for 32-bit, floats and int32 arrays, 8 for 64-bit, a nested record
//   its own alignment), zero padding is inserted before it, and the record's size is
//   rounded up to its largest alignment. Packed: no padding at all, alignment 1;
// - a string field of N units takes 2N bytes of UTF-16LE; written text is cut to N - 1
//   units and NUL-terminated, the rest zero; reading stops at the first NUL or the end;
// - an int32 array of N elements takes 4N bytes;
// - a declared size larger than the fields leaves a zero tail (ignored on reading);
// - a record without fields takes one zero byte.
//
// Strings in records are UTF-8 std::string; they are converted to and from UTF-16
// here, so ASCII text round-trips exactly.
//
// The session offers these as its own StructToByte / ByteToStruct<T> by forwarding:
//     template <class T> static std::vector<uint8_t> StructToByte(const T& o) { return marshal::StructToByte(o); }
//     template <class T> static T ByteToStruct(std::span<const uint8_t> b) { return marshal::ByteToStruct<T>(b); }
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace marshal {

enum class Packing { Natural, Packed };

// A type is a record when it declares its packing and describes its fields.
template <class T>
concept Record = requires { { T::packing } -> std::convertible_to<Packing>; };

template <class T>
concept HasDeclaredSize = Record<T> && requires { { T::declared_size } -> std::convertible_to<size_t>; };

// What a leaf field is, for listings and tests.
enum class FieldKind { U8, I8, U16, I16, U32, I32, U64, I64, F32, WStr, I32Array };

// --- Leaf codecs -------------------------------------------------------------

template <class F>
struct Leaf;  // left undefined: a type without a codec cannot be on the wire

template <class F, FieldKind K>
struct IntLeaf {
    static constexpr size_t width = sizeof(F);
    static constexpr size_t align = sizeof(F);
    static constexpr FieldKind kind = K;
    static constexpr size_t count = 1;
    static void write(uint8_t* p, F v) {
        auto u = static_cast<std::make_unsigned_t<F>>(v);
        for (size_t i = 0; i < sizeof(F); ++i) p[i] = static_cast<uint8_t>(u >> (8 * i));
    }
    static F read(const uint8_t* p) {
        std::make_unsigned_t<F> u = 0;
        for (size_t i = 0; i < sizeof(F); ++i)
            u = static_cast<std::make_unsigned_t<F>>(u | (static_cast<std::make_unsigned_t<F>>(p[i]) << (8 * i)));
        return static_cast<F>(u);
    }
};

template <> struct Leaf<uint8_t> : IntLeaf<uint8_t, FieldKind::U8> {};
template <> struct Leaf<int8_t> : IntLeaf<int8_t, FieldKind::I8> {};
template <> struct Leaf<uint16_t> : IntLeaf<uint16_t, FieldKind::U16> {};
template <> struct Leaf<int16_t> : IntLeaf<int16_t, FieldKind::I16> {};
template <> struct Leaf<uint32_t> : IntLeaf<uint32_t, FieldKind::U32> {};
template <> struct Leaf<int32_t> : IntLeaf<int32_t, FieldKind::I32> {};
template <> struct Leaf<uint64_t> : IntLeaf<uint64_t, FieldKind::U64> {};
template <> struct Leaf<int64_t> : IntLeaf<int64_t, FieldKind::I64> {};

template <>
struct Leaf<float> {
    static constexpr size_t width = 4;
    static constexpr size_t align = 4;
    static constexpr FieldKind kind = FieldKind::F32;
    static constexpr size_t count = 1;
    static void write(uint8_t* p, float v) { Leaf<uint32_t>::write(p, std::bit_cast<uint32_t>(v)); }
    static float read(const uint8_t* p) { return std::bit_cast<float>(Leaf<uint32_t>::read(p)); }
};

template <size_t N>
struct Leaf<std::array<int32_t, N>> {
    static constexpr size_t width = 4 * N;
    static constexpr size_t align = 4;
    static constexpr FieldKind kind = FieldKind::I32Array;
    static constexpr size_t count = N;
    static void write(uint8_t* p, const std::array<int32_t, N>& v) {
        for (size_t i = 0; i < N; ++i) Leaf<int32_t>::write(p + 4 * i, v[i]);
    }
    static std::array<int32_t, N> read(const uint8_t* p) {
        std::array<int32_t, N> v{};
        for (size_t i = 0; i < N; ++i) v[i] = Leaf<int32_t>::read(p + 4 * i);
        return v;
    }
};

// UTF-8 <-> UTF-16 (invalid input becomes U+FFFD).
std::u16string utf8_to_utf16(std::string_view text);
std::string utf16_to_utf8(std::u16string_view units);

// Fixed string field of n units at p (2n bytes).
void write_wstr(uint8_t* p, const std::string& text, size_t n);
std::string read_wstr(const uint8_t* p, size_t n);

// --- The walker: one place that turns the field list into offsets -------------

constexpr size_t round_up(size_t value, size_t align) { return (value + align - 1) / align * align; }

struct Cursor {
    Packing packing;
    size_t offset = 0;     // end of the last placed field, from the record's start
    size_t max_align = 1;  // largest alignment met (natural packing only)

    constexpr size_t place(size_t align, size_t width) {
        if (packing == Packing::Natural) {
            offset = round_up(offset, align);
            if (align > max_align) max_align = align;
        }
        size_t at = offset;
        offset += width;
        return at;
    }
};

struct RecordLayout {
    size_t size = 0;        // native size on the wire
    size_t align = 1;       // alignment when nested in a natural record
    size_t fields_end = 0;  // first byte after the last field
};

template <Record T>
constexpr RecordLayout layout_of();

// Walks T's field list, placing each field and handing it to the action:
//   action.leaf(name, offset, member)            integers, floats, int32 arrays
//   action.wstr(name, offset, member, n)         fixed strings of n units
//   action.nested(name, offset, member)          nested records
template <class T, class Action>
struct Walker {
    Action& action;
    Cursor cursor{T::packing};

    template <class F>
    constexpr void field(const char* name, F T::*member) {
        if constexpr (Record<F>) {
            constexpr RecordLayout inner = layout_of<F>();
            action.nested(name, cursor.place(inner.align, inner.size), member);
        } else {
            action.leaf(name, cursor.place(Leaf<F>::align, Leaf<F>::width), member);
        }
    }
    constexpr void wstr(const char* name, std::string T::*member, size_t n) {
        action.wstr(name, cursor.place(2, 2 * n), member, n);
    }
};

template <Record T, class Action>
constexpr Cursor walk(Action& action) {
    Walker<T, Action> w{action};
    T::describe(w);
    return w.cursor;
}

namespace detail {
struct NoAction {
    template <class M> constexpr void leaf(const char*, size_t, M) {}
    template <class M> constexpr void nested(const char*, size_t, M) {}
    template <class M> constexpr void wstr(const char*, size_t, M, size_t) {}
};
}  // namespace detail

template <Record T>
constexpr RecordLayout layout_of() {
    detail::NoAction none;
    Cursor c = walk<T>(none);
    RecordLayout l;
    l.fields_end = c.offset;
    l.align = T::packing == Packing::Natural ? c.max_align : 1;
    l.size = round_up(c.offset, l.align);
    if (l.size == 0) l.size = 1;  // a record without fields is one zero byte
    if constexpr (HasDeclaredSize<T>) {
        if (T::declared_size > l.size) l.size = T::declared_size;
    }
    return l;
}

// The record's native size in bytes.
template <Record T>
constexpr size_t wire_size() {
    constexpr RecordLayout l = layout_of<T>();
    if constexpr (HasDeclaredSize<T>) {
        static_assert(l.fields_end <= T::declared_size, "declared size smaller than the fields");
    }
    return l.size;
}

// --- Encode / decode ---------------------------------------------------------

template <Record T>
void encode_into(const T& rec, uint8_t* out);
template <Record T>
void decode_from(T& rec, const uint8_t* in);

namespace detail {

template <class T>
struct EncodeAction {
    const T& rec;
    uint8_t* out;
    template <class F> void leaf(const char*, size_t at, F T::*m) { Leaf<F>::write(out + at, rec.*m); }
    template <class F> void nested(const char*, size_t at, F T::*m) { encode_into(rec.*m, out + at); }
    void wstr(const char*, size_t at, std::string T::*m, size_t n) { write_wstr(out + at, rec.*m, n); }
};

template <class T>
struct DecodeAction {
    T& rec;
    const uint8_t* in;
    template <class F> void leaf(const char*, size_t at, F T::*m) { rec.*m = Leaf<F>::read(in + at); }
    template <class F> void nested(const char*, size_t at, F T::*m) { decode_from(rec.*m, in + at); }
    void wstr(const char*, size_t at, std::string T::*m, size_t n) { rec.*m = read_wstr(in + at, n); }
};

void log_short_buffer(size_t have, size_t need);

}  // namespace detail

// Writes the fields of rec into out, which holds wire_size<T>() zero bytes.
template <Record T>
void encode_into(const T& rec, uint8_t* out) {
    detail::EncodeAction<T> a{rec, out};
    walk<T>(a);
}

// Reads the fields of rec from in, which holds at least wire_size<T>() bytes.
template <Record T>
void decode_from(T& rec, const uint8_t* in) {
    detail::DecodeAction<T> a{rec, in};
    walk<T>(a);
}

// A new array exactly wire_size<T>() long holding the record's native image.
template <Record T>
std::vector<uint8_t> StructToByte(const T& obj) {
    std::vector<uint8_t> bytes(wire_size<T>(), 0);
    encode_into(obj, bytes.data());
    return bytes;
}

// The record read from the first wire_size<T>() bytes of buffer (later bytes are
// ignored). A shorter buffer writes the line "ByteToStruct error: ..." and gives
// the all-zero record.
template <Record T>
T ByteToStruct(std::span<const uint8_t> buffer) {
    T rec{};
    if (buffer.size() < wire_size<T>()) {
        detail::log_short_buffer(buffer.size(), wire_size<T>());
        return T{};
    }
    decode_from(rec, buffer.data());
    return rec;
}

// --- Listing (for checks and tests) --------------------------------------------

struct FieldInfo {
    std::string name;  // nested fields as "outer.inner"
    size_t offset = 0;
    size_t width = 0;
    FieldKind kind = FieldKind::U8;
    size_t count = 1;  // elements of an array, units of a string
};

template <Record T>
void list_fields(std::vector<FieldInfo>& out, const std::string& prefix, size_t base);

namespace detail {
template <class T>
struct ListAction {
    std::vector<FieldInfo>& out;
    const std::string& prefix;
    size_t base;
    template <class F> void leaf(const char* name, size_t at, F T::*) {
        out.push_back({prefix + name, base + at, Leaf<F>::width, Leaf<F>::kind, Leaf<F>::count});
    }
    template <class F> void nested(const char* name, size_t at, F T::*) {
        list_fields<F>(out, prefix + name + ".", base + at);
    }
    void wstr(const char* name, size_t at, std::string T::*, size_t n) {
        out.push_back({prefix + name, base + at, 2 * n, FieldKind::WStr, n});
    }
};
}  // namespace detail

template <Record T>
void list_fields(std::vector<FieldInfo>& out, const std::string& prefix, size_t base) {
    detail::ListAction<T> a{out, prefix, base};
    walk<T>(a);
}

// Every leaf field of T with its absolute offset, in wire order.
template <Record T>
std::vector<FieldInfo> field_layout() {
    std::vector<FieldInfo> out;
    list_fields<T>(out, "", 0);
    return out;
}

}  // namespace marshal
