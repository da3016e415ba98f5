#pragma once
// The reel tables that the game modules share: the strip sets, the 30- and
// 50-line tables, the common pay table and the two window shapes. Every table is
// defined once here and read through a ReelTables view; a module that changes a
// table at run time copies it into its own storage and points its view there.
//
// The strips and lines are written as text, ten strip positions of each reel
// per text row, and parsed at compile time; a row, cell or line with a wrong
// number of entries does not compile, and the counts that set a strip apart
// (wilds, bonus and mystery symbols per reel) are checked when it compiles.
//
// The letters A-D name the sets as the first modules know them; other modules
// describe the same strips under other letters. No module takes a strip by its
// letter: each finds its tables under its own name in module_tables() below.
#include <array>
#include <cstdint>
#include <string_view>

namespace games {

inline constexpr int REEL_COUNT = 5;
inline constexpr int STRIP_LENGTH = 100;
inline constexpr int MAX_ROWS = 4;
inline constexpr int MAX_LINES = 50;
inline constexpr int KIND_COUNT = 12;

// Symbol kinds as the tables use them: 0-9 ordinary, 10 wild, 11 bonus.
inline constexpr int R_01 = 0;
inline constexpr int R_02 = 1;
inline constexpr int R_03 = 2;
inline constexpr int R_04 = 3;
inline constexpr int R_05 = 4;
inline constexpr int R_06 = 5;
inline constexpr int R_07 = 6;
inline constexpr int R_08 = 7;
inline constexpr int R_09 = 8;
inline constexpr int R_10 = 9;
inline constexpr int R_0W = 10;
inline constexpr int R_0B = 11;
// The two mystery symbols of the modules that have them.
inline constexpr int R_QB = 12;
inline constexpr int R_EB = 13;

// [reel][strip position]
using StripTable = std::array<std::array<int, STRIP_LENGTH>, REEL_COUNT>;
// [line][reel] = window row (0 = top)
using LineRow = std::array<int, REEL_COUNT>;
// [kind][run length - 1] = pay in pay-table points
using PayTable = std::array<std::array<int, 5>, KIND_COUNT>;

namespace detail {

struct Cursor {
    const char* p;
    constexpr void skip_blanks() {
        while (*p == ' ' || *p == '\t') ++p;
    }
    constexpr bool at_digit() const { return *p >= '0' && *p <= '9'; }
    constexpr int number() {
        int v = 0;
        if (!at_digit()) throw "table text: number expected";
        while (at_digit()) v = v * 10 + (*p++ - '0');
        return v;
    }
};

// Ten text rows; each row holds five cells separated by '|' (reels 0-4), each
// cell ten consecutive strip positions; rows end with a newline.
consteval StripTable parse_strips(const char* text) {
    StripTable t{};
    Cursor c{text};
    for (int row = 0; row < STRIP_LENGTH / 10; ++row) {
        for (int reel = 0; reel < REEL_COUNT; ++reel) {
            for (int k = 0; k < 10; ++k) {
                c.skip_blanks();
                t[reel][row * 10 + k] = c.number();
            }
            c.skip_blanks();
            const char want = reel + 1 < REEL_COUNT ? '|' : '\n';
            if (*c.p != want) throw "strip text: a cell does not hold exactly ten positions";
            ++c.p;
        }
    }
    if (*c.p != '\0') throw "strip text: more than ten rows";
    return t;
}

// Lines of five rows each, every line closed by ';'.
template <int N>
consteval std::array<LineRow, N> parse_lines(const char* text) {
    std::array<LineRow, N> t{};
    Cursor c{text};
    for (int l = 0; l < N; ++l) {
        for (int reel = 0; reel < REEL_COUNT; ++reel) {
            c.skip_blanks();
            t[l][reel] = c.number();
        }
        c.skip_blanks();
        if (*c.p != ';') throw "line text: a line does not hold exactly five rows";
        ++c.p;
    }
    c.skip_blanks();
    if (*c.p != '\0') throw "line text: more lines than declared";
    return t;
}

}  // namespace detail

// Bonus symbols only on reels 0-2 (5 each); 10 to 12 wilds per reel.
inline constexpr StripTable STRIP_SET_A = detail::parse_strips(
    "0 0 0 0 0 8 8 1 1 1 | 6 2 10 4 9 9 9 10 9 0 | 3 1 1 6 5 10 1 11 6 6 | 6 6 4 0 6 2 9 2 5 10 | 8 2 9 2 8 10 7 1 1 7\n"
    "1 1 4 11 2 2 2 2 2 9 | 0 6 1 1 1 5 4 2 2 11 | 5 1 2 2 2 10 9 9 9 4 | 10 1 7 2 2 3 1 9 1 8 | 10 10 10 10 5 4 4 2 2 0\n"
    "9 3 3 3 3 3 5 11 4 4 | 3 8 8 5 5 5 7 7 2 0 | 10 10 7 3 11 1 8 5 8 3 | 5 9 10 3 4 0 0 4 6 5 | 6 6 3 1 4 4 4 4 8 8\n"
    "4 4 4 1 10 5 5 5 5 5 | 0 8 10 4 4 4 1 9 3 3 | 3 3 9 0 8 8 8 0 2 3 | 3 3 0 6 10 7 10 10 3 0 | 8 8 3 10 6 1 2 2 2 2\n"
    "3 0 6 6 6 6 6 9 11 7 | 10 8 8 8 10 11 7 10 5 2 | 4 4 4 7 7 2 2 7 0 10 | 3 0 8 2 4 4 10 8 6 7 | 7 7 7 7 5 0 3 4 0 10\n"
    "7 7 7 7 10 10 8 8 8 8 | 6 6 7 5 3 3 3 9 2 9 | 4 10 11 0 7 7 7 2 10 4 | 2 1 5 4 10 1 1 7 5 5 | 7 3 3 10 6 0 10 9 4 3\n"
    "8 2 11 9 9 9 9 9 8 1 | 11 4 8 1 1 10 7 7 7 3 | 6 0 0 0 6 6 6 3 3 11 | 5 5 0 0 0 0 10 10 10 10 | 3 3 3 5 5 5 5 1 1 1\n"
    "10 10 10 10 10 3 0 0 6 1 | 3 6 11 1 1 4 4 0 0 0 | 8 2 4 4 0 0 9 2 9 5 | 1 1 1 1 9 9 9 9 2 2 | 1 0 0 9 9 9 9 2 8 2\n"
    "1 10 2 2 10 3 3 11 4 4 | 11 5 5 1 10 10 10 8 0 7 | 5 5 3 0 11 6 8 8 1 10 | 2 2 8 8 8 8 3 3 3 3 | 10 5 1 3 6 6 6 6 0 0\n"
    "7 5 5 2 6 6 0 7 7 10 | 3 2 2 2 0 10 6 6 6 9 | 10 10 5 5 7 1 1 1 9 9 | 7 7 7 7 4 4 4 4 6 6 | 0 0 7 10 4 10 1 5 4 9\n");

// 5 bonus symbols and 9 wilds on every reel.
inline constexpr StripTable STRIP_SET_B = detail::parse_strips(
    "0 0 0 0 1 1 1 1 2 2 | 2 6 6 6 6 9 0 0 0 0 | 1 11 0 0 0 8 8 10 10 10 | 6 5 5 5 5 5 8 8 11 8 | 9 9 5 11 1 2 2 2 8 0\n"
    "2 2 3 3 3 3 4 4 4 4 | 5 10 10 10 1 0 6 6 6 3 | 0 6 3 5 5 5 5 9 9 11 | 5 2 10 10 10 3 1 1 1 3 | 4 11 5 5 5 0 0 0 7 7\n"
    "5 5 5 5 6 6 6 6 7 7 | 3 3 3 4 4 4 11 1 1 1 | 5 0 0 0 0 9 7 9 9 9 | 10 10 10 1 7 7 0 0 0 4 | 3 4 11 9 5 4 4 4 2 11\n"
    "7 7 8 8 8 8 9 9 9 9 | 4 10 10 10 1 1 1 1 5 3 | 9 4 4 4 2 2 2 2 7 7 | 4 4 4 3 3 3 7 7 7 7 | 7 8 8 5 10 10 10 6 6 6\n"
    "6 10 10 10 5 1 11 3 7 7 | 3 3 9 9 9 9 2 0 11 3 | 11 1 4 10 10 10 7 3 6 6 | 0 2 2 2 2 9 9 11 5 5 | 3 3 3 11 3 0 9 9 9 9\n"
    "2 6 6 6 11 4 9 9 7 3 | 8 8 8 8 4 3 11 2 2 2 | 6 6 2 3 11 3 3 10 10 10 | 5 2 11 4 6 0 0 0 0 2 | 2 1 1 1 6 10 10 10 0 8\n"
    "10 10 10 8 1 3 3 3 6 0 | 5 5 5 5 6 7 7 9 9 10 | 9 5 5 5 8 3 3 3 3 0 | 2 2 11 1 3 6 6 6 6 4 | 8 8 8 7 7 7 7 6 6 6\n"
    "11 2 2 2 4 4 4 10 10 10 | 10 10 1 7 0 0 0 11 1 8 | 8 8 8 8 1 4 4 4 4 2 | 4 4 1 1 1 1 8 8 8 8 | 6 5 5 5 5 4 4 4 4 10\n"
    "2 4 1 1 1 8 5 11 0 9 | 4 4 4 4 8 8 11 4 1 2 | 2 2 4 1 1 1 1 0 6 11 | 4 0 7 10 10 10 3 2 11 9 | 10 10 4 1 3 3 3 3 2 2\n"
    "0 0 0 8 8 5 5 5 11 2 | 2 2 2 5 5 5 7 7 7 7 | 6 6 7 7 7 7 2 5 1 1 | 3 3 3 3 9 9 9 9 6 6 | 2 2 1 1 1 1 0 0 0 0\n");

// Strip set A with 5 bonus symbols on reels 3 and 4 as well.
inline constexpr StripTable STRIP_SET_C = detail::parse_strips(
    "0 0 0 0 0 8 8 1 1 1 | 6 2 10 4 9 9 9 10 9 0 | 3 1 1 6 5 10 1 11 6 6 | 6 6 4 11 6 2 9 11 5 10 | 8 11 9 2 8 11 7 1 1 7\n"
    "1 1 4 11 2 2 2 2 2 9 | 0 6 1 1 1 5 4 2 2 11 | 5 1 2 2 2 10 9 9 9 4 | 10 1 7 2 2 3 1 9 11 8 | 10 10 10 10 5 4 4 2 2 0\n"
    "9 3 3 3 3 3 5 11 4 4 | 3 8 8 5 5 5 7 7 2 0 | 10 10 7 3 11 1 8 5 8 3 | 5 9 10 3 4 0 0 4 6 5 | 6 6 3 11 4 4 4 4 8 8\n"
    "4 4 4 1 10 5 5 5 5 5 | 0 8 10 4 4 4 1 9 3 3 | 3 3 9 0 8 8 8 0 2 3 | 3 3 0 6 10 7 10 10 3 0 | 8 8 3 10 6 1 2 2 2 2\n"
    "3 0 6 6 6 6 6 9 11 7 | 10 8 8 8 10 11 7 10 5 2 | 4 4 4 7 7 2 2 7 0 10 | 11 0 8 2 4 4 10 8 6 7 | 7 7 7 7 5 0 3 11 0 10\n"
    "7 7 7 7 10 10 8 8 8 8 | 6 6 7 5 3 3 3 9 2 9 | 4 10 11 0 7 7 7 2 10 4 | 2 1 5 11 8 1 1 7 5 5 | 7 3 3 10 6 0 10 9 4 3\n"
    "8 2 11 9 9 9 9 9 8 1 | 11 4 8 1 1 10 7 7 7 3 | 6 0 0 0 6 6 6 3 3 11 | 5 5 0 0 0 0 10 10 10 10 | 3 3 3 5 5 5 5 1 1 1\n"
    "10 10 10 10 10 3 0 0 6 1 | 3 6 11 1 1 4 4 0 0 0 | 8 2 4 4 0 0 9 2 9 5 | 1 1 1 1 9 9 9 9 2 2 | 1 0 0 9 9 9 9 2 8 2\n"
    "1 10 2 2 10 3 3 11 4 4 | 11 5 5 1 10 10 10 8 0 7 | 5 5 3 0 11 6 8 8 1 10 | 2 2 8 8 8 8 3 3 3 3 | 10 5 1 11 6 6 6 6 0 0\n"
    "7 5 5 2 6 6 0 7 7 10 | 3 2 2 2 0 10 6 6 6 9 | 10 10 5 5 7 1 1 1 9 9 | 7 7 7 7 4 4 4 4 6 6 | 0 0 7 10 4 10 1 5 4 9\n");

// Strip set B with three more wilds on every reel.
inline constexpr StripTable STRIP_SET_D = detail::parse_strips(
    "0 0 0 0 1 1 1 1 2 2 | 2 6 6 6 6 9 0 0 0 0 | 1 11 0 0 0 8 8 10 10 10 | 6 5 5 5 5 5 8 8 11 8 | 9 9 5 11 1 2 2 2 8 0\n"
    "2 2 3 3 3 3 4 4 4 4 | 5 10 10 10 10 0 6 6 6 3 | 10 6 3 5 5 5 5 9 9 11 | 5 10 10 10 10 3 1 1 1 10 | 4 11 5 5 5 0 0 0 7 7\n"
    "5 5 5 5 6 6 6 6 7 7 | 3 3 3 4 4 4 11 1 1 1 | 5 0 0 0 0 9 7 9 9 9 | 10 10 10 1 7 7 0 0 0 4 | 3 4 11 9 5 4 4 4 2 11\n"
    "7 7 8 8 8 8 9 9 9 9 | 10 10 10 10 1 1 1 1 5 3 | 9 4 4 4 2 2 2 2 7 7 | 4 4 4 3 3 3 7 7 7 7 | 7 8 8 10 10 10 10 6 6 6\n"
    "10 10 10 10 5 1 11 3 7 7 | 3 3 9 9 9 9 2 0 11 3 | 11 1 4 10 10 10 10 3 6 6 | 0 2 2 2 2 9 9 11 5 5 | 3 3 3 11 3 0 9 9 9 9\n"
    "2 6 6 6 11 4 9 9 7 3 | 8 8 8 8 4 3 11 2 2 2 | 6 6 2 3 11 3 3 10 10 10 | 5 2 11 4 6 0 0 0 0 2 | 2 1 1 1 6 10 10 10 10 8\n"
    "10 10 10 10 1 3 3 3 6 0 | 5 5 5 5 6 7 7 9 9 10 | 10 5 5 5 8 3 3 3 3 0 | 2 2 11 1 3 6 6 6 6 4 | 8 8 8 7 7 7 7 6 6 6\n"
    "11 2 2 2 4 4 4 10 10 10 | 10 10 10 7 0 0 0 11 1 8 | 8 8 8 8 1 4 4 4 4 2 | 4 4 1 1 1 1 8 8 8 8 | 6 5 5 5 5 4 4 4 4 10\n"
    "10 4 1 1 1 8 5 11 0 9 | 4 4 4 4 8 8 11 4 1 2 | 2 2 4 1 1 1 1 0 6 11 | 4 0 7 10 10 10 10 2 11 9 | 10 10 10 1 3 3 3 3 2 2\n"
    "0 0 0 8 8 5 5 5 11 2 | 2 2 2 5 5 5 7 7 7 7 | 6 6 7 7 7 7 2 5 1 1 | 3 3 3 3 9 9 9 9 6 6 | 2 2 1 1 1 1 0 0 0 0\n");

// No bonus symbol on reels 0 and 1; mystery symbol 13 only on reel 0, 12 only
// on reels 1-4.
inline constexpr StripTable STRIP_SET_G7 = detail::parse_strips(
    "0 0 0 1 1 1 2 2 2 3 | 12 12 12 12 7 0 5 5 10 4 | 0 0 0 1 1 1 2 2 2 3 | 2 5 10 4 7 7 12 6 6 6 | 4 4 11 3 8 8 12 5 5 5\n"
    "3 3 4 4 4 5 5 5 6 6 | 0 0 6 12 12 6 6 0 10 4 | 3 3 4 4 4 5 5 5 6 6 | 10 3 8 1 1 12 12 12 5 9 | 7 11 0 0 6 10 10 10 10 5\n"
    "6 7 7 7 8 8 8 9 9 9 | 4 12 12 12 5 9 1 1 7 7 | 6 7 7 7 8 8 8 9 9 9 | 9 3 3 3 2 2 7 7 7 9 | 12 0 8 8 8 0 9 2 12 12\n"
    "5 6 6 13 4 4 1 10 10 10 | 8 1 12 12 12 2 8 8 10 1 | 6 2 0 10 10 10 10 1 9 8 | 1 12 12 12 12 4 4 6 9 10 | 9 5 5 11 1 1 4 12 8 3\n"
    "9 1 1 6 2 13 10 2 8 10 | 2 2 12 12 12 12 5 3 9 9 | 7 12 12 12 12 0 1 2 3 4 | 10 10 10 2 9 9 9 3 12 12 | 6 6 6 11 3 3 12 9 9 1\n"
    "0 13 2 3 10 2 2 0 13 5 | 0 1 2 3 4 5 6 7 8 8 | 5 6 11 3 3 12 3 8 8 11 | 8 8 8 4 11 2 2 2 0 6 | 11 2 9 9 9 6 1 12 12 12\n"
    "5 9 1 13 0 0 5 1 13 7 | 10 12 3 6 6 6 4 4 4 7 | 2 4 4 12 12 12 1 1 11 5 | 6 11 4 4 4 7 1 3 3 11 | 0 2 2 11 4 4 4 0 0 0\n"
    "8 8 4 13 4 9 9 3 13 7 | 7 7 3 3 3 8 8 8 2 2 | 8 0 12 2 2 4 11 7 7 4 | 0 0 0 12 8 1 6 11 5 5 | 0 1 1 1 12 12 1 6 6 2\n"
    "7 3 0 13 6 8 3 3 13 4 | 2 9 9 9 1 1 1 10 10 10 | 12 12 9 9 11 5 5 9 12 12 | 2 0 10 8 8 7 11 1 1 1 | 2 2 12 12 12 7 7 7 3 3\n"
    "0 0 2 13 7 2 1 10 13 3 | 0 0 0 5 5 5 2 3 3 4 | 12 3 0 0 11 7 1 6 12 6 | 12 12 0 0 3 11 5 5 5 0 | 3 12 12 12 12 4 7 7 7 8\n");

// Bonus symbols only on reel 4 (5 of them); 7 wilds on every reel.
inline constexpr StripTable STRIP_SET_G8 = detail::parse_strips(
    "0 0 0 0 0 8 8 1 1 1 | 6 2 10 4 9 9 9 10 9 0 | 3 1 1 10 5 6 1 0 6 6 | 6 6 4 0 6 2 9 0 5 0 | 8 11 9 2 8 11 7 1 1 7\n"
    "1 1 4 0 2 2 2 2 2 9 | 0 6 1 1 1 5 4 2 2 0 | 5 1 2 2 2 10 9 9 9 4 | 10 1 7 2 2 3 1 9 0 8 | 10 2 9 10 5 4 4 2 2 0\n"
    "9 3 3 3 3 3 5 0 4 4 | 3 8 8 5 5 5 7 7 2 0 | 10 3 7 3 0 1 8 5 8 3 | 5 9 10 3 4 0 0 4 6 5 | 6 6 3 11 4 4 4 4 8 8\n"
    "4 4 4 1 10 5 5 5 5 5 | 0 8 10 4 4 4 1 9 3 3 | 3 3 9 0 8 8 8 0 2 3 | 3 3 0 6 10 7 3 10 3 0 | 8 8 3 10 6 1 2 2 2 2\n"
    "3 0 6 6 6 6 6 9 0 7 | 10 8 8 8 0 0 7 1 5 2 | 4 4 4 7 7 2 2 7 0 10 | 0 0 8 2 4 4 10 8 6 7 | 7 7 7 7 5 0 3 11 0 1\n"
    "7 7 7 7 10 0 8 8 8 8 | 6 6 7 5 3 3 3 9 2 9 | 4 1 0 0 7 7 7 2 10 4 | 2 1 5 0 8 1 1 7 5 5 | 7 3 3 10 6 0 10 9 4 3\n"
    "8 2 0 9 9 9 9 9 8 1 | 0 4 8 1 1 10 7 7 7 3 | 6 0 0 0 6 6 6 3 3 0 | 5 5 0 0 0 0 10 1 2 10 | 3 3 3 5 5 5 5 1 1 1\n"
    "10 3 2 1 10 3 0 0 6 1 | 3 6 0 1 1 4 4 0 0 0 | 8 2 4 4 0 0 9 2 9 5 | 1 1 1 1 9 9 9 9 2 2 | 1 0 0 9 9 9 9 2 8 2\n"
    "1 10 2 2 10 3 3 0 4 4 | 0 5 5 1 10 3 2 8 0 7 | 5 5 3 0 0 6 8 8 1 10 | 2 2 8 8 8 8 3 3 3 3 | 10 5 1 11 6 6 6 6 0 0\n"
    "7 5 5 2 6 6 0 7 7 10 | 3 2 2 2 0 10 6 6 6 9 | 5 2 10 5 7 1 1 1 9 9 | 7 7 7 7 4 4 4 4 6 6 | 0 0 7 10 4 3 1 5 4 9\n");

namespace detail {

// How often each reel of a strip set shows `kind`.
consteval std::array<int, REEL_COUNT> per_reel(const StripTable& t, int kind) {
    std::array<int, REEL_COUNT> n{};
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int v : t[i]) n[i] += v == kind;
    return n;
}

using Counts = std::array<int, REEL_COUNT>;

}  // namespace detail

static_assert(detail::per_reel(STRIP_SET_A, R_0W) == detail::Counts{11, 11, 10, 12, 12});
static_assert(detail::per_reel(STRIP_SET_A, R_0B) == detail::Counts{5, 5, 5, 0, 0});
static_assert(detail::per_reel(STRIP_SET_B, R_0W) == detail::Counts{9, 9, 9, 9, 9});
static_assert(detail::per_reel(STRIP_SET_B, R_0B) == detail::Counts{5, 5, 5, 5, 5});
static_assert(detail::per_reel(STRIP_SET_C, R_0W) == detail::Counts{11, 11, 10, 11, 11});
static_assert(detail::per_reel(STRIP_SET_C, R_0B) == detail::Counts{5, 5, 5, 5, 5});
static_assert(detail::per_reel(STRIP_SET_D, R_0W) == detail::Counts{12, 12, 12, 12, 12});
static_assert(detail::per_reel(STRIP_SET_D, R_0B) == detail::Counts{5, 5, 5, 5, 5});
static_assert(detail::per_reel(STRIP_SET_G7, R_0B) == detail::Counts{0, 0, 6, 6, 6});
static_assert(detail::per_reel(STRIP_SET_G7, R_EB) == detail::Counts{12, 0, 0, 0, 0});
static_assert(detail::per_reel(STRIP_SET_G7, R_QB) == detail::Counts{0, 17, 15, 13, 18});
static_assert(detail::per_reel(STRIP_SET_G8, R_0B) == detail::Counts{0, 0, 0, 0, 5});
static_assert(detail::per_reel(STRIP_SET_G8, R_0W) == detail::Counts{7, 7, 7, 7, 7});
// Set A and set C share reels 0-2.
static_assert(STRIP_SET_A[0] == STRIP_SET_C[0] && STRIP_SET_A[1] == STRIP_SET_C[1] && STRIP_SET_A[2] == STRIP_SET_C[2]);

// Sprite frame of every strip position where a module has no numbering of its own.
inline constexpr StripTable REEL_ANI_ZERO{};

// The wild frames of a strip set, for modules that draw a run of wilds as
// one tall wild: along each strip from position 0, a wild gets the count of
// wilds directly before it on the strip (0, 1, 2 in a run of three), any
// other symbol 0. The count starts again on every reel and does not carry
// from the strip's end round to its start.
constexpr StripTable number_wild_runs(const StripTable& strips) {
    StripTable frames{};
    for (size_t i = 0; i < strips.size(); ++i) {
        int run = 0;
        for (size_t p = 0; p < strips[i].size(); ++p) {
            if (strips[i][p] == R_0W) {
                frames[i][p] = run++;
            } else {
                frames[i][p] = 0;
                run = 0;
            }
        }
    }
    return frames;
}

// Every 5 x 3 module.
inline constexpr std::array<LineRow, 30> WIN_LINE_30 = detail::parse_lines<30>(
    "1 1 1 1 1; 0 0 0 0 0; 2 2 2 2 2; 0 1 2 1 0; 2 1 0 1 2; 1 0 1 2 1; 1 2 1 0 1; 0 0 1 2 2; 2 2 1 0 0; 0 1 0 1 0;"
    "2 1 2 1 2; 1 0 0 0 1; 1 2 2 2 1; 0 1 1 1 0; 2 1 1 1 2; 1 1 0 1 1; 1 1 2 1 1; 0 2 0 2 0; 2 0 2 0 2; 0 2 1 2 0;"
    "2 0 1 0 2; 0 2 2 2 0; 2 0 0 0 2; 1 0 2 0 1; 1 2 0 2 1; 0 0 2 0 0; 2 2 0 2 2; 1 0 1 0 1; 1 2 1 2 1; 2 2 2 1 0;");

// The 5 x 4 modules; a 40-line module scores only the first 40 lines.
inline constexpr std::array<LineRow, 50> WIN_LINE_50 = detail::parse_lines<50>(
    "0 0 0 0 0; 3 3 3 3 3; 1 1 1 1 1; 2 2 2 2 2; 0 1 2 1 0; 3 2 1 2 3; 2 1 0 1 2; 1 2 3 2 1; 0 1 0 1 0; 3 2 3 2 3;"
    "1 0 1 0 1; 2 3 2 3 2; 1 2 1 2 1; 2 1 2 1 2; 0 1 1 1 0; 3 2 2 2 3; 1 0 0 0 1; 2 3 3 3 2; 1 2 2 2 1; 2 1 1 1 2;"
    "0 0 1 0 0; 3 3 2 3 3; 1 1 0 1 1; 2 2 3 2 2; 1 1 2 1 1; 2 2 1 2 2; 0 0 2 0 0; 3 3 1 3 3; 2 2 0 2 2; 1 1 3 1 1;"
    "0 2 2 2 0; 3 1 1 1 3; 2 0 0 0 2; 1 3 3 3 1; 1 0 2 0 1; 2 3 1 3 2; 1 2 0 2 1; 2 1 3 1 2; 0 2 0 2 0; 3 1 3 1 3;"
    "2 0 2 0 2; 1 3 1 3 1; 0 2 1 2 0; 3 1 2 1 3; 2 0 1 0 2; 1 3 2 3 1; 0 0 1 2 3; 3 3 2 1 0; 0 1 2 3 3; 3 2 1 0 0;"
);

// The pay table of nearly every module; one and two of a kind pay nothing.
inline constexpr PayTable WIN_JUMSU_COMMON = {{
    {0, 0, 5, 10, 80},      // 0
    {0, 0, 5, 15, 100},     // 1
    {0, 0, 10, 30, 125},    // 2
    {0, 0, 15, 45, 150},    // 3
    {0, 0, 20, 60, 200},    // 4
    {0, 0, 25, 75, 250},    // 5
    {0, 0, 30, 90, 300},    // 6
    {0, 0, 40, 120, 400},   // 7
    {0, 0, 60, 180, 600},   // 8
    {0, 0, 80, 240, 800},   // 9
    {0, 0, 0, 0, 1000},     // 10 wild
    {0, 0, 0, 0, 0},        // 11 bonus
}};

// A window shape and its per-reel arrays (all five reels alike).
struct WindowShape {
    int rows;
    std::array<int, REEL_COUNT> symbol_su;        // visible rows per reel
    std::array<int, REEL_COUNT> symbol_loc;       // index of the bottom visible row
    std::array<int, REEL_COUNT> view_symbolsu;    // display slots: rows + 2
    std::array<int, REEL_COUNT> symbol_stop_cnt;  // face wraps after the stop is fixed: rows + 1
};

inline constexpr WindowShape WINDOW_5X3 = {3, {3, 3, 3, 3, 3}, {2, 2, 2, 2, 2}, {5, 5, 5, 5, 5}, {4, 4, 4, 4, 4}};
inline constexpr WindowShape WINDOW_5X4 = {4, {4, 4, 4, 4, 4}, {3, 3, 3, 3, 3}, {6, 6, 6, 6, 6}, {5, 5, 5, 5, 5}};

// What a module's definition class hands to its builder and main class: views
// of the tables it plays on (nothing is copied).
struct ReelTables {
    const StripTable* D_REEL = &STRIP_SET_A;
    const StripTable* D_REEL_ANI = &REEL_ANI_ZERO;
    const LineRow* WIN_LINE = WIN_LINE_30.data();
    int lines = 30;
    const PayTable* WIN_JUMSU_DIM = &WIN_JUMSU_COMMON;
    const WindowShape* shape = &WINDOW_5X3;

    int rows() const { return shape->rows; }
};

// The strips and sprite frames of a module that changes them at run time: its
// own copies, and a view that plays on them (hand the view to set_tables of the
// builder after a change of the strips).
struct OwnedStrips {
    StripTable D_REEL;
    StripTable D_REEL_ANI;

    explicit OwnedStrips(const StripTable& strips, const StripTable& frames = REEL_ANI_ZERO)
        : D_REEL(strips), D_REEL_ANI(frames) {}
    ReelTables view(ReelTables base) const {
        base.D_REEL = &D_REEL;
        base.D_REEL_ANI = &D_REEL_ANI;
        return base;
    }
};

// The usual combinations: a 5 x 3 window with the 30 lines, or a 5 x 4 window
// with the first `lines` (40 or 50) of the 50-line table.
inline constexpr ReelTables tables_5x3(const StripTable& strips, int lines = 30) {
    return ReelTables{&strips, &REEL_ANI_ZERO, WIN_LINE_30.data(), lines, &WIN_JUMSU_COMMON, &WINDOW_5X3};
}
inline constexpr ReelTables tables_5x4(const StripTable& strips, int lines) {
    return ReelTables{&strips, &REEL_ANI_ZERO, WIN_LINE_50.data(), lines, &WIN_JUMSU_COMMON, &WINDOW_5X4};
}

// The tables of every module whose tables are the shared ones, by module name.
struct ModuleTables {
    std::string_view module;
    ReelTables tables;
};

inline constexpr ModuleTables MODULE_TABLES[] = {
    {"g01", tables_5x3(STRIP_SET_A)},      {"g02", tables_5x3(STRIP_SET_B)},
    {"g03", tables_5x3(STRIP_SET_C)},      {"g04", tables_5x3(STRIP_SET_C)},
    {"g05", tables_5x3(STRIP_SET_D)},      {"g06", tables_5x3(STRIP_SET_C)},
    {"g07", tables_5x3(STRIP_SET_G7)},     {"g08", tables_5x3(STRIP_SET_G8)},
    {"g11", tables_5x4(STRIP_SET_D, 40)},  {"g12", tables_5x4(STRIP_SET_D, 40)},
    {"t01", tables_5x3(STRIP_SET_A, 25)},  {"t02", tables_5x3(STRIP_SET_C, 25)},
    {"t03", tables_5x3(STRIP_SET_D, 25)},  {"t04", tables_5x3(STRIP_SET_C, 30)},
    {"t05", tables_5x3(STRIP_SET_D, 25)},  {"t06", tables_5x4(STRIP_SET_D, 40)},
};

// The tables of a module, or nullptr for a module not in the list.
constexpr const ReelTables* module_tables(std::string_view module) {
    for (const auto& m : MODULE_TABLES)
        if (m.module == module) return &m.tables;
    return nullptr;
}

}  // namespace games
