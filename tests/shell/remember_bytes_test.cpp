#include "shell/remember_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// The two records byte by byte, as a stored file holds them.
Bytes header() {
    return {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
}

Bytes record1(bool check) {
    Bytes b = header();
    Bytes rest = {0x04, 0x01, 0x00, 0x00, 0x00, 14,  'S', 'y', 's', 't', 'e', 'm', '.', 'B', 'o', 'o', 'l', 'e',
                  'a',  'n',  0x01, 0x00, 0x00, 0x00, 7,  'm', '_', 'v', 'a', 'l', 'u', 'e', 0x00, 0x01};
    b.insert(b.end(), rest.begin(), rest.end());
    b.push_back(check ? 0x01 : 0x00);
    b.push_back(0x0B);
    return b;
}

Bytes record2(const Bytes& length_field, const std::string& id) {
    Bytes b = header();
    b.insert(b.end(), {0x06, 0x01, 0x00, 0x00, 0x00});
    b.insert(b.end(), length_field.begin(), length_field.end());
    b.insert(b.end(), id.begin(), id.end());
    b.push_back(0x0B);
    return b;
}

Bytes file(bool check, const Bytes& length_field, const std::string& id) {
    Bytes b = record1(check);
    Bytes r2 = record2(length_field, id);
    b.insert(b.end(), r2.begin(), r2.end());
    return b;
}

TEST(RememberBytes, ExactImageForEmptyShortAndTwoByteLengthIds) {
    struct Case {
        bool check;
        std::string id;
        Bytes length_field;
    };
    const std::string id127(127, 'a');
    const std::string id128(128, 'b');
    const Case cases[] = {
        {false, "", {0x00}},
        {true, "abcde", {0x05}},
        {true, id127, {0x7F}},
        {false, id128, {0x80, 0x01}},
        {true, std::string(300, 'c'), {0xAC, 0x02}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.size());
        Bytes expect = file(c.check, c.length_field, c.id);
        Bytes got = shell::encode_remember(c.check, c.id);
        EXPECT_EQ(got, expect);
        EXPECT_EQ(record1(c.check).size(), 53u);
        auto back = shell::decode_remember(got);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->check, c.check);
        EXPECT_EQ(back->id, c.id);
    }
    // An empty ID: record 2 is 24 bytes with a zero length byte.
    Bytes empty = shell::encode_remember(false, "");
    ASSERT_EQ(empty.size(), 53u + 24u);
    EXPECT_EQ(empty[53 + 22], 0x00);
}

TEST(RememberBytes, Utf8IdLengthCountsBytes) {
    const std::string id = "\xed\x95\x9c\xea\xb8\x80";  // two 3-byte characters
    Bytes got = shell::encode_remember(true, id);
    EXPECT_EQ(got, file(true, {0x06}, id));
    auto back = shell::decode_remember(got);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->id, id);
}

TEST(RememberBytes, DamagedImagesAreRefused) {
    const Bytes good = file(true, {0x05}, "abcde");
    ASSERT_TRUE(shell::decode_remember(good).has_value());

    // Every truncation, including one that keeps record 1 whole.
    for (size_t n = 0; n < good.size(); ++n) {
        Bytes cut(good.begin(), good.begin() + static_cast<long>(n));
        EXPECT_FALSE(shell::decode_remember(cut).has_value()) << "length " << n;
    }

    struct Damage {
        const char* what;
        size_t offset;
        uint8_t value;
    };
    const Damage damages[] = {
        {"stream header", 0, 0x01},
        {"record 1 type name", 30, 'X'},
        {"switch not 0 or 1", 51, 0x02},
        {"record 1 end", 52, 0x0A},
        {"record 2 header", 53 + 5, 0x00},
        {"record 2 object kind", 53 + 17, 0x05},
        {"length longer than the text", 53 + 22, 0x06},
        {"record 2 end", good.size() - 1, 0x00},
        {"invalid UTF-8", 53 + 23, 0xFF},
    };
    for (const Damage& d : damages) {
        Bytes bad = good;
        bad[d.offset] = d.value;
        EXPECT_FALSE(shell::decode_remember(bad).has_value()) << d.what;
    }

    Bytes trailing = good;
    trailing.push_back(0x00);
    EXPECT_FALSE(shell::decode_remember(trailing).has_value());

    // A length field that never ends.
    Bytes endless = record1(false);
    Bytes r2 = header();
    r2.insert(r2.end(), {0x06, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01});
    endless.insert(endless.end(), r2.begin(), r2.end());
    EXPECT_FALSE(shell::decode_remember(endless).has_value());
}

}  // namespace
