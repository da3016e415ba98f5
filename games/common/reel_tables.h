#pragma once
// The reel tables that the game modules share: the strip sets, the line
// tables, the pay tables and the window shapes. Every table is defined once
// here and read through a ReelTables view; a module that changes a table at
// run time copies it into its own storage and points its view there.
//
// The strips and lines are written as text, ten strip positions of each reel
// per text row, and parsed at compile time; a row, cell or line with a wrong
// number of entries does not compile, and the counts that set a strip apart
// (wilds, bonus and mystery symbols per reel) are checked when it compiles.
// A strip that another one gives with a few cells changed is built from it
// here, naming only the cells that differ, so it cannot drift from its base.
//
// The letters A-D name the sets as the first modules know them; other modules
// describe the same strips under other letters. No module takes a strip by its
// letter: each finds its tables under its own name in module_tables() below.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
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

// Twelve rows, kinds 0-11, of five pays each (runs of one to five), every row
// closed by ';'.
consteval PayTable parse_pays(const char* text) {
    PayTable t{};
    Cursor c{text};
    for (int kind = 0; kind < KIND_COUNT; ++kind) {
        for (int n = 0; n < 5; ++n) {
            c.skip_blanks();
            t[kind][n] = c.number();
        }
        c.skip_blanks();
        if (*c.p != ';') throw "pay text: a row does not hold exactly five pays";
        ++c.p;
    }
    c.skip_blanks();
    if (*c.p != '\0') throw "pay text: more than twelve rows";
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
// Mystery symbol 12 only on reel 0 (at positions 0-3); bonus symbols only on
// reels 0-2 (6 each).
inline constexpr StripTable STRIP_SET_G14 = detail::parse_strips(
    "12 12 12 12 5 2 0 0 3 1 | 3 8 8 8 8 2 5 0 10 10 | 6 2 2 7 3 1 1 1 1 4 | 7 7 7 7 6 2 2 4 7 5 | 6 0 8 4 4 4 4 9 9 4\n"
    "6 6 6 6 11 0 0 0 0 6 | 1 4 2 2 5 5 0 0 0 0 | 5 5 5 0 0 2 8 10 10 6 | 5 5 5 0 2 10 3 9 9 5 | 2 2 7 0 10 6 5 5 1 6\n"
    "8 4 4 8 7 8 8 8 8 11 | 7 7 6 3 3 9 9 10 0 1 | 0 3 8 8 8 8 4 10 0 5 | 1 1 1 1 0 3 3 4 10 8 | 6 6 6 2 2 2 2 10 5 8\n"
    "1 1 1 1 2 0 4 9 9 9 | 1 3 4 7 7 7 7 8 0 5 | 1 6 6 6 6 7 3 3 10 2 | 6 3 3 3 3 7 7 1 10 5 | 8 8 8 3 9 10 10 7 0 8\n"
    "9 11 2 2 2 2 3 6 6 1 | 10 7 1 4 9 9 9 9 8 7 | 4 4 6 3 3 3 3 9 9 10 | 8 8 8 8 0 10 10 7 4 4 | 5 5 5 5 3 0 0 6 8 8\n"
    "5 10 10 10 10 5 5 2 2 0 | 11 6 6 6 6 11 2 2 2 2 | 11 5 5 5 5 11 0 0 0 0 | 1 6 6 8 0 0 0 0 9 9 | 1 5 7 7 7 7 10 2 6 6\n"
    "7 7 7 7 11 3 3 3 3 1 | 11 5 0 0 2 11 5 5 5 5 | 11 7 7 7 7 11 2 2 2 2 | 9 9 1 5 5 10 0 0 10 2 | 1 1 1 1 9 3 3 8 10 10\n"
    "9 9 1 1 4 7 7 3 9 11 | 11 1 1 1 1 11 8 8 4 4 | 11 9 9 9 9 11 4 4 4 4 | 0 2 4 4 4 4 6 1 1 8 | 4 3 9 9 9 9 0 0 0 0\n"
    "4 4 4 4 6 8 8 10 2 5 | 4 4 1 3 10 10 4 4 2 3 | 1 6 6 3 10 8 8 10 4 0 | 3 10 10 7 4 5 8 2 2 2 | 2 4 4 0 3 3 3 3 1 10\n"
    "7 11 5 5 5 5 0 4 3 3 | 3 3 3 9 6 6 10 0 10 6 | 1 1 2 10 10 5 7 7 1 8 | 2 9 3 6 6 6 6 9 5 2 | 5 7 10 2 4 1 1 9 7 7\n");

// Mystery symbol 12 only on reels 1-4 (8 each); bonus symbols only on reels
// 0-2.
inline constexpr StripTable STRIP_SET_G17 = detail::parse_strips(
    "1 1 8 8 0 6 2 11 5 0 | 7 1 10 7 7 2 2 5 9 0 | 3 3 12 4 6 8 1 1 6 0 | 10 8 2 6 6 6 10 3 3 12 | 3 12 5 5 5 8 6 7 7 1\n"
    "1 2 3 4 5 6 7 8 9 10 | 0 8 8 12 4 3 6 0 2 11 | 10 4 2 2 12 7 7 1 3 10 | 7 7 1 5 0 0 0 4 8 8 | 9 4 8 8 8 12 0 0 0 5\n"
    "8 9 3 7 4 0 0 0 0 10 | 5 0 9 4 6 6 3 3 12 7 | 2 0 9 5 5 11 0 1 1 11 | 8 7 1 1 12 2 2 2 0 10 | 2 7 6 6 3 0 6 2 2 12\n"
    "10 10 10 1 1 1 1 9 9 9 | 8 9 1 0 11 4 6 10 9 9 | 10 5 8 2 11 3 5 2 2 8 | 10 10 1 9 5 5 12 8 8 3 | 4 4 4 7 6 9 9 1 2 4\n"
    "9 2 2 2 2 8 8 8 8 3 | 4 4 12 8 2 6 10 10 7 7 | 7 12 1 1 7 6 8 8 2 7 | 4 4 4 6 0 12 2 6 9 9 | 4 12 3 3 3 10 10 5 4 0\n"
    "3 3 3 7 7 7 7 4 4 4 | 8 8 5 5 12 7 0 5 1 1 | 12 3 9 4 4 1 8 8 12 4 | 7 0 3 7 7 7 4 2 2 12 | 12 2 2 2 7 1 10 10 10 2\n"
    "4 6 6 6 6 5 5 5 5 10 | 6 6 12 3 8 2 10 11 0 3 | 4 9 9 0 10 6 2 11 0 0 | 1 5 2 9 9 9 1 1 1 9 | 8 5 0 0 12 6 6 6 0 8\n"
    "9 8 7 6 5 4 3 2 1 0 | 1 1 12 4 2 1 11 9 9 3 | 4 3 6 6 12 4 0 7 7 10 | 8 5 0 0 12 4 4 10 7 3 | 5 5 3 4 2 9 9 9 12 1\n"
    "6 6 2 2 11 9 9 3 3 5 | 3 12 3 1 7 4 4 2 2 11 | 10 5 0 0 12 9 9 2 7 3 | 3 3 2 6 9 0 12 6 6 10 | 1 1 6 7 8 8 3 4 1 1\n"
    "5 11 0 0 7 7 1 11 4 4 | 5 9 10 8 2 0 5 5 12 1 | 3 11 1 5 5 12 6 6 5 8 | 5 5 5 8 3 12 1 4 3 10 | 12 7 7 7 5 3 0 9 1 3\n");

// For the 3-4-4-4-3 window: symbols 0-7, wild and bonus only; bonus symbols
// only on the three middle reels, five positions apart, so that at most one
// shows on each.
inline constexpr StripTable STRIP_SET_T08 = detail::parse_strips(
    "0 0 0 1 1 1 2 2 2 3 | 3 2 2 2 10 4 1 5 1 10 | 0 0 0 0 11 2 2 2 2 11 | 5 4 4 4 10 3 3 3 0 10 | 7 7 7 6 6 6 5 5 5 4\n"
    "3 3 4 4 4 5 5 5 6 6 | 6 6 6 4 10 3 3 3 5 10 | 4 4 4 4 11 6 6 6 6 11 | 2 6 6 6 10 7 3 6 3 10 | 4 4 3 3 3 2 2 2 1 1\n"
    "6 7 7 7 10 10 10 0 0 1 | 7 7 7 2 10 5 5 5 7 10 | 1 1 1 1 11 3 3 3 3 11 | 2 2 2 0 10 1 4 1 4 10 | 1 0 0 0 10 10 10 7 7 6\n"
    "1 2 2 3 3 4 4 5 5 6 | 0 1 1 1 10 7 0 0 2 10 | 5 5 5 5 11 7 7 7 7 0 | 7 7 7 6 10 1 1 1 5 10 | 6 5 5 4 4 3 3 2 2 1\n"
    "6 7 7 10 10 0 1 2 3 4 | 3 0 0 0 10 4 4 4 6 10 | 2 4 6 1 3 5 7 1 0 4 | 0 5 5 5 10 0 0 0 7 10 | 1 0 0 10 10 7 6 5 4 3\n"
    "5 6 7 10 7 7 6 6 5 5 | 0 1 2 3 4 5 6 7 6 0 | 3 0 3 0 10 2 2 2 5 10 | 0 0 0 0 11 1 1 1 1 11 | 2 1 0 10 7 6 7 6 5 4\n"
    "4 4 3 3 2 2 1 1 0 0 | 11 7 7 7 7 11 6 6 6 6 | 7 4 4 4 10 0 0 0 6 10 | 2 2 2 2 11 3 3 3 3 11 | 5 4 3 2 3 2 1 0 1 0\n"
    "10 10 1 3 5 7 0 2 4 6 | 11 5 5 5 5 11 4 4 4 4 | 5 5 5 1 10 2 4 6 2 10 | 4 4 4 4 11 5 5 5 5 11 | 10 0 10 2 4 6 1 3 5 7\n"
    "10 0 7 1 6 2 5 3 4 10 | 11 3 3 3 3 11 2 2 2 2 | 0 7 7 7 10 1 1 1 5 10 | 6 6 6 6 11 7 7 7 7 11 | 4 2 10 1 0 3 6 3 0 1\n"
    "0 4 1 5 2 6 3 7 10 2 | 11 1 1 1 1 11 0 0 0 0 | 6 6 6 7 10 1 3 3 3 10 | 0 1 4 5 2 3 6 7 0 2 | 4 2 5 6 7 5 0 1 7 10\n");

// Symbols 0-7, bonus 11 and the two mystery symbols, no wild: 12 in one block
// of four on reels 0, 2 and 4, 13 five times on every reel.
inline constexpr StripTable STRIP_SET_T10 = detail::parse_strips(
    "0 0 0 0 1 1 1 1 2 2 | 11 6 6 1 13 3 0 4 11 1 | 4 5 6 7 0 1 2 3 4 5 | 7 0 1 2 3 0 0 1 5 11 | 2 2 2 3 3 3 4 5 6 7\n"
    "2 2 3 3 3 3 4 4 5 5 | 1 6 13 3 1 0 11 2 2 0 | 6 7 12 12 12 12 0 0 1 5 | 6 6 1 13 3 0 4 11 1 1 | 0 1 2 3 4 5 6 7 12 12\n"
    "6 7 0 0 0 1 1 1 2 2 | 13 7 7 4 11 3 3 5 13 5 | 11 6 6 1 13 3 0 4 11 1 | 6 13 3 1 0 11 2 2 0 13 | 12 12 0 0 1 5 11 6 6 1\n"
    "2 3 3 3 4 5 6 7 0 1 | 2 6 11 4 4 2 13 7 3 7 | 1 6 13 3 1 0 11 2 2 0 | 7 7 4 11 3 3 5 13 5 2 | 13 3 0 4 11 1 1 6 13 3\n"
    "2 3 4 5 6 7 12 12 12 12 | 11 5 5 6 4 2 0 0 0 0 | 13 7 7 4 11 3 3 5 13 5 | 6 11 4 4 2 13 7 3 7 11 | 1 0 11 2 2 0 13 7 7 4\n"
    "0 0 1 5 11 6 6 1 13 3 | 1 1 1 1 2 2 2 2 3 3 | 2 6 11 4 4 2 13 7 3 7 | 5 5 6 4 2 0 0 0 0 1 | 11 3 3 5 13 5 2 6 11 4\n"
    "0 4 11 1 1 6 13 3 1 0 | 3 3 4 4 5 5 6 7 0 0 | 11 5 5 6 4 2 0 0 0 0 | 1 1 1 2 2 2 2 3 3 3 | 4 2 13 7 3 7 11 5 5 6\n"
    "11 2 2 0 13 7 7 4 11 3 | 0 1 1 1 2 2 2 3 3 3 | 1 1 1 1 2 2 2 2 3 3 | 3 4 4 5 5 6 7 0 0 0 | 4 2 0 0 0 0 1 1 1 1\n"
    "3 5 13 5 2 6 11 4 4 2 | 4 5 6 7 0 1 2 3 4 5 | 3 3 4 4 5 5 6 7 0 0 | 1 1 1 2 2 2 3 3 3 4 | 2 2 2 2 3 3 3 3 4 4\n"
    "13 7 3 7 11 5 5 6 4 2 | 6 7 0 1 2 3 0 0 1 5 | 0 1 1 1 2 2 2 3 3 3 | 5 6 7 0 1 2 3 4 5 6 | 5 5 6 7 0 0 0 1 1 1\n");

// Twelve wilds and five bonus symbols on every reel.
inline constexpr StripTable STRIP_SET_T11 = detail::parse_strips(
    "0 0 0 0 10 1 1 1 1 10 | 2 6 6 6 6 10 9 0 0 0 | 1 11 0 0 0 10 8 8 6 3 | 6 10 5 5 5 5 10 5 8 8 | 9 9 5 11 1 2 2 2 8 0\n"
    "2 2 2 2 10 3 3 3 3 10 | 0 5 10 0 6 6 6 10 3 3 | 10 5 5 5 5 9 9 11 5 0 | 11 8 5 3 10 1 1 1 10 1 | 4 11 5 5 5 10 0 0 0 7\n"
    "4 4 4 4 10 5 5 5 5 10 | 3 3 10 4 4 4 11 1 1 1 | 0 0 0 10 9 7 9 9 9 9 | 7 7 0 0 0 10 4 4 4 4 | 7 3 4 11 9 5 4 4 4 2\n"
    "6 6 6 6 10 7 7 7 7 10 | 10 1 1 1 1 10 5 3 3 3 | 10 4 4 4 11 2 2 2 2 10 | 10 3 3 3 10 7 7 7 7 10 | 11 7 8 8 10 6 6 6 10 3\n"
    "8 8 8 8 10 9 9 9 9 10 | 10 9 9 9 9 2 0 11 3 8 | 7 7 1 4 10 3 6 6 6 10 | 0 2 2 2 2 9 9 11 5 5 | 3 3 11 3 0 9 9 9 9 10\n"
    "5 1 3 11 7 7 2 6 6 6 | 8 8 8 4 3 11 2 2 2 10 | 6 2 3 11 3 3 5 5 5 10 | 5 2 11 4 6 0 0 0 0 2 | 2 1 1 1 6 10 8 8 8 8\n"
    "11 4 9 9 7 3 10 1 3 3 | 5 5 5 5 10 6 7 7 9 9 | 8 3 3 3 3 10 0 8 8 8 | 2 2 11 1 3 6 6 6 6 10 | 10 7 7 7 7 10 6 6 6 6\n"
    "3 6 0 11 2 2 2 4 4 4 | 10 7 0 0 0 11 1 8 4 4 | 8 10 1 4 4 4 4 10 2 2 | 4 4 4 1 1 1 1 10 8 8 | 10 5 5 5 10 5 4 4 4 4\n"
    "10 4 1 1 1 8 5 11 0 9 | 4 4 8 8 11 4 1 2 2 2 | 2 4 1 1 1 1 0 6 11 6 | 8 8 4 10 0 7 2 11 9 3 | 10 1 3 3 3 3 10 2 2 2\n"
    "0 0 0 8 8 5 5 5 11 2 | 2 5 5 5 10 7 7 7 7 10 | 6 7 7 7 7 10 2 5 1 1 | 3 3 3 10 9 9 9 9 6 6 | 2 10 1 1 1 1 0 0 0 0\n");

namespace detail {

// How often each reel of a strip set shows `kind`.
consteval std::array<int, REEL_COUNT> per_reel(const StripTable& t, int kind) {
    std::array<int, REEL_COUNT> n{};
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int v : t[i]) n[i] += v == kind;
    return n;
}

using Counts = std::array<int, REEL_COUNT>;

// Every position holds a symbol the tables know (0-13).
consteval bool symbols_known(const StripTable& t) {
    for (const auto& reel : t)
        for (int v : reel)
            if (v < 0 || v > R_EB) return false;
    return true;
}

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
static_assert(detail::per_reel(STRIP_SET_G14, R_0W) == detail::Counts{5, 8, 9, 9, 9});
static_assert(detail::per_reel(STRIP_SET_G14, R_0B) == detail::Counts{6, 6, 6, 0, 0});
static_assert(detail::per_reel(STRIP_SET_G14, R_QB) == detail::Counts{4, 0, 0, 0, 0});
static_assert(detail::per_reel(STRIP_SET_G17, R_0W) == detail::Counts{6, 6, 6, 8, 5});
static_assert(detail::per_reel(STRIP_SET_G17, R_0B) == detail::Counts{4, 5, 5, 0, 0});
static_assert(detail::per_reel(STRIP_SET_G17, R_QB) == detail::Counts{0, 8, 8, 8, 8});
static_assert(detail::per_reel(STRIP_SET_T08, R_0W) == detail::Counts{11, 10, 10, 10, 10});
static_assert(detail::per_reel(STRIP_SET_T08, R_0B) == detail::Counts{0, 8, 7, 8, 0});
static_assert(detail::per_reel(STRIP_SET_T10, R_0W) == detail::Counts{0, 0, 0, 0, 0});
static_assert(detail::per_reel(STRIP_SET_T10, R_0B) == detail::Counts{6, 6, 6, 6, 6});
static_assert(detail::per_reel(STRIP_SET_T10, R_QB) == detail::Counts{4, 0, 4, 0, 4});
static_assert(detail::per_reel(STRIP_SET_T10, R_EB) == detail::Counts{5, 5, 5, 5, 5});
static_assert(detail::per_reel(STRIP_SET_T11, R_0W) == detail::Counts{12, 12, 12, 12, 12});
static_assert(detail::per_reel(STRIP_SET_T11, R_0B) == detail::Counts{5, 5, 5, 5, 5});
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

namespace detail {

// Reels as a set: bit i stands for reel i.
inline constexpr unsigned ALL_REELS = (1u << REEL_COUNT) - 1;
constexpr unsigned reels(std::initializer_list<int> list) {
    unsigned set = 0;
    for (int i : list) set |= 1u << i;
    return set;
}

struct Cell {
    int reel, pos, to;
};

// The base with the given cells changed. Every cell must lie on the strip,
// be named once and change what the base holds there, so that the list is
// exactly the cells in which the two tables differ.
template <size_t N>
consteval StripTable with_cells(StripTable t, const Cell (&cells)[N]) {
    bool named[REEL_COUNT][STRIP_LENGTH] = {};
    for (const Cell& c : cells) {
        if (c.reel < 0 || c.reel >= REEL_COUNT || c.pos < 0 || c.pos >= STRIP_LENGTH) throw "cell: not on the strip";
        if (named[c.reel][c.pos]) throw "cell: named twice";
        if (t[c.reel][c.pos] == c.to) throw "cell: the base already holds that symbol";
        named[c.reel][c.pos] = true;
        t[c.reel][c.pos] = c.to;
    }
    return t;
}

// The base with every `from` on the given reels turned into `to`.
consteval StripTable with_kind_replaced(StripTable t, unsigned on_reels, int from, int to) {
    bool any = false;
    for (int i = 0; i < REEL_COUNT; ++i) {
        if (!(on_reels & (1u << i))) continue;
        for (int& v : t[i])
            if (v == from) {
                v = to;
                any = true;
            }
    }
    if (!any) throw "replace: no such symbol on those reels";
    return t;
}

// Reel i of the result is reel order[i] of the base.
consteval StripTable with_reels_of(const StripTable& base, std::array<int, REEL_COUNT> order) {
    StripTable t{};
    for (int i = 0; i < REEL_COUNT; ++i) t[i] = base[order[i]];
    return t;
}

// The base with every wild on the given reels turned into its place in its run
// of wilds (0, 1, 2, ... as number_wild_runs counts them).
consteval StripTable with_wild_runs_numbered(StripTable t, unsigned on_reels) {
    const StripTable frames = number_wild_runs(t);
    for (int i = 0; i < REEL_COUNT; ++i) {
        if (!(on_reels & (1u << i))) continue;
        for (int p = 0; p < STRIP_LENGTH; ++p)
            if (t[i][p] == R_0W) t[i][p] = frames[i][p];
    }
    return t;
}

// The single-line module's strips: on reels 0, 2 and 4 position s (0-98)
// holds s mod 11, the remainder 10 standing for the bonus symbol, and
// position 99 holds 2; on reels 1 and 3 position s holds 9 - s mod 10.
consteval StripTable single_line_strips() {
    StripTable t{};
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int s = 0; s < STRIP_LENGTH; ++s) {
            if (i % 2 == 1) {
                t[i][s] = 9 - s % 10;
            } else if (s == STRIP_LENGTH - 1) {
                t[i][s] = 2;
            } else {
                t[i][s] = s % 11 == 10 ? R_0B : s % 11;
            }
        }
    return t;
}

}  // namespace detail

// Set D without bonus symbols on reels 3 and 4.
inline constexpr StripTable STRIP_SET_G16 = detail::with_cells(STRIP_SET_D, {
    {3, 8, 0}, {3, 47, 9}, {3, 52, 8}, {3, 62, 7}, {3, 88, 6},
    {4, 3, 0}, {4, 11, 1}, {4, 22, 2}, {4, 29, 3}, {4, 43, 4},
});

// The 3-4-4-4-3 strips with reel 4 moved in front of reels 1-3, for the
// 3-3-4-4-4 window: bonus symbols on the three four-row reels.
inline constexpr StripTable STRIP_SET_T09 = detail::with_reels_of(STRIP_SET_T08, {0, 4, 1, 2, 3});

// Set D without symbol 9 and without bonus symbols on reels 0 and 1, for the
// 3-3-4-4-4 window.
inline constexpr StripTable STRIP_SET_T12 = detail::with_cells(STRIP_SET_D, {
    {0, 36, 0}, {0, 37, 1}, {0, 38, 2}, {0, 39, 3}, {0, 46, 0}, {0, 54, 1},
    {0, 56, 1}, {0, 57, 0}, {0, 70, 2}, {0, 87, 3}, {0, 89, 0}, {0, 98, 4},
    {1, 5, 0},  {1, 26, 4}, {1, 42, 0}, {1, 43, 1}, {1, 44, 2}, {1, 45, 3},
    {1, 48, 3}, {1, 56, 2}, {1, 67, 0}, {1, 68, 1}, {1, 77, 1}, {1, 86, 0},
    {2, 17, 2}, {2, 18, 3}, {2, 25, 0}, {2, 27, 0}, {2, 28, 1}, {2, 29, 2}, {2, 30, 3},
    {3, 45, 1}, {3, 46, 0}, {3, 89, 0}, {3, 94, 0}, {3, 95, 1}, {3, 96, 2}, {3, 97, 3},
    {4, 0, 2},  {4, 1, 3},  {4, 23, 0}, {4, 46, 0}, {4, 47, 1}, {4, 48, 2}, {4, 49, 3},
});

// Set A with five wilds of reel 4 turned into the mystery symbol 12.
inline constexpr StripTable STRIP_SET_T14 = detail::with_cells(STRIP_SET_A, {
    {4, 5, R_QB}, {4, 33, R_QB}, {4, 49, R_QB}, {4, 53, R_QB}, {4, 80, R_QB},
});

// Set D with the mystery symbol 12 in three runs of three on reel 0 (which
// keeps no wild), wilds in runs of three on reels 1-4 and bonus symbols only
// on reels 0-2.
inline constexpr StripTable STRIP_SET_T15 = detail::with_cells(STRIP_SET_D, {
    {0, 3, R_0B}, {0, 11, R_0B}, {0, 16, R_0B}, {0, 23, R_0B},
    {0, 40, R_QB}, {0, 41, R_QB}, {0, 42, R_QB}, {0, 43, 1}, {0, 60, 0},
    {0, 61, R_QB}, {0, 62, R_QB}, {0, 63, R_QB}, {0, 77, R_QB}, {0, 78, R_QB}, {0, 79, R_QB}, {0, 80, 2},
    {1, 11, 0}, {1, 30, 2}, {1, 72, 4},
    {2, 10, 1}, {2, 43, 3}, {2, 60, 8},
    {3, 8, 9}, {3, 14, 0}, {3, 22, 7}, {3, 47, 8}, {3, 52, 7}, {3, 62, 6}, {3, 86, 6}, {3, 88, 5},
    {4, 3, 0}, {4, 11, 1}, {4, 22, 2}, {4, 29, 3}, {4, 36, 5}, {4, 43, 4}, {4, 58, 1}, {4, 82, 7},
});

// The same module's free spins: the mystery symbols of reel 0 are wilds.
inline constexpr StripTable STRIP_SET_T15_FREE = detail::with_kind_replaced(STRIP_SET_T15, detail::reels({0}), R_QB, R_0W);

// Reels 1-4 and 0 of the G7 strips, without symbol 13 and with a few cells of
// their own.
inline constexpr StripTable STRIP_SET_T17 = detail::with_cells(detail::with_reels_of(STRIP_SET_G7, {1, 2, 3, 4, 0}), {
    {0, 34, 0}, {0, 45, 1}, {0, 50, R_QB},
    {1, 44, 4},
    {4, 33, 0}, {4, 41, R_QB}, {4, 42, R_QB}, {4, 43, R_QB}, {4, 45, R_QB}, {4, 51, R_QB}, {4, 58, R_QB},
    {4, 63, R_QB}, {4, 68, R_QB}, {4, 73, R_QB}, {4, 78, R_QB}, {4, 83, R_QB}, {4, 88, R_QB}, {4, 93, R_QB},
    {4, 98, R_QB},
});

// The T17 strips without bonus symbols, their places wild, and with fewer
// mystery symbols on reels 1-4.
inline constexpr StripTable STRIP_SET_T13 =
    detail::with_cells(detail::with_kind_replaced(STRIP_SET_T17, detail::ALL_REELS, R_0B, R_0W), {
        {1, 42, 9}, {1, 43, 0}, {1, 63, 0}, {1, 64, 7}, {1, 81, 0}, {1, 89, 5}, {1, 90, 0},
        {2, 15, 1}, {2, 17, 0}, {2, 31, 3}, {2, 32, 0}, {2, 34, 2}, {2, 49, 1}, {2, 90, 4},
        {3, 29, 0}, {3, 58, 8}, {3, 59, 1}, {3, 75, 3}, {3, 83, 0}, {3, 84, 2}, {3, 92, 6}, {3, 93, 1}, {3, 94, 0},
        {4, 41, 0}, {4, 42, 1}, {4, 45, 4},
    });

// Set D for the 3-4-4-4-3 window: wilds only on reels 0 and 4, whose bonus
// symbols become wilds too; every run of four wilds on reels 1-3 becomes
// 0 1 2 3.
inline constexpr StripTable STRIP_SET_T18 = detail::with_kind_replaced(
    detail::with_wild_runs_numbered(STRIP_SET_D, detail::reels({1, 2, 3})), detail::reels({0, 4}), R_0B, R_0W);

// The T17 strips turned by one reel: reel i is their reel i + 1 (reel 4 their
// reel 0).
inline constexpr StripTable STRIP_SET_T21 = detail::with_reels_of(STRIP_SET_T17, {1, 2, 3, 4, 0});

// Set C without a single wild: every wild is symbol 0.
inline constexpr StripTable STRIP_SET_T22 = detail::with_kind_replaced(STRIP_SET_C, detail::ALL_REELS, R_0W, 0);

// The single-line module's strips (no wild; bonus symbols on reels 0, 2, 4).
inline constexpr StripTable STRIP_SET_T24 = detail::single_line_strips();

static_assert(detail::per_reel(STRIP_SET_G16, R_0W) == detail::Counts{12, 12, 12, 12, 12});
static_assert(detail::per_reel(STRIP_SET_G16, R_0B) == detail::Counts{5, 5, 5, 0, 0});
static_assert(detail::per_reel(STRIP_SET_T09, R_0W) == detail::Counts{11, 10, 10, 10, 10});
static_assert(detail::per_reel(STRIP_SET_T09, R_0B) == detail::Counts{0, 0, 8, 7, 8});
static_assert(detail::per_reel(STRIP_SET_T12, R_0W) == detail::Counts{12, 12, 12, 12, 12});
static_assert(detail::per_reel(STRIP_SET_T12, R_0B) == detail::Counts{0, 0, 5, 5, 5});
static_assert(detail::per_reel(STRIP_SET_T12, R_10) == detail::Counts{0, 0, 0, 0, 0});
static_assert(detail::per_reel(STRIP_SET_T14, R_0W) == detail::Counts{11, 11, 10, 12, 7});
static_assert(detail::per_reel(STRIP_SET_T14, R_0B) == detail::Counts{5, 5, 5, 0, 0});
static_assert(detail::per_reel(STRIP_SET_T14, R_QB) == detail::Counts{0, 0, 0, 0, 5});
static_assert(detail::per_reel(STRIP_SET_T15, R_0W) == detail::Counts{0, 9, 9, 9, 9});
static_assert(detail::per_reel(STRIP_SET_T15, R_0B) == detail::Counts{9, 5, 5, 0, 0});
static_assert(detail::per_reel(STRIP_SET_T15, R_QB) == detail::Counts{9, 0, 0, 0, 0});
static_assert(detail::per_reel(STRIP_SET_T15_FREE, R_0W) == detail::Counts{9, 9, 9, 9, 9});
static_assert(detail::per_reel(STRIP_SET_T15_FREE, R_QB) == detail::Counts{0, 0, 0, 0, 0});
static_assert(detail::per_reel(STRIP_SET_T17, R_0W) == detail::Counts{7, 4, 7, 4, 7});
static_assert(detail::per_reel(STRIP_SET_T17, R_0B) == detail::Counts{0, 6, 6, 6, 0});
static_assert(detail::per_reel(STRIP_SET_T17, R_QB) == detail::Counts{16, 14, 13, 18, 14});
static_assert(detail::per_reel(STRIP_SET_T17, R_EB) == detail::Counts{0, 0, 0, 0, 0});
static_assert(detail::per_reel(STRIP_SET_T13, R_0W) == detail::Counts{7, 10, 13, 10, 7});
static_assert(detail::per_reel(STRIP_SET_T13, R_0B) == detail::Counts{0, 0, 0, 0, 0});
static_assert(detail::per_reel(STRIP_SET_T13, R_QB) == detail::Counts{16, 7, 6, 9, 11});
static_assert(detail::per_reel(STRIP_SET_T18, R_0W) == detail::Counts{17, 0, 0, 0, 17});
static_assert(detail::per_reel(STRIP_SET_T18, R_0B) == detail::Counts{0, 5, 5, 5, 0});
static_assert(detail::per_reel(STRIP_SET_T21, R_0B) == detail::Counts{6, 6, 6, 0, 0});
static_assert(detail::per_reel(STRIP_SET_T21, R_QB) == detail::Counts{14, 13, 18, 14, 16});
static_assert(detail::per_reel(STRIP_SET_T22, R_0W) == detail::Counts{0, 0, 0, 0, 0});
static_assert(detail::per_reel(STRIP_SET_T22, R_0B) == detail::Counts{5, 5, 5, 5, 5});
static_assert(detail::per_reel(STRIP_SET_T24, R_0W) == detail::Counts{0, 0, 0, 0, 0});
static_assert(detail::per_reel(STRIP_SET_T24, R_0B) == detail::Counts{9, 0, 9, 0, 9});

// A window shape and its per-reel arrays.
struct WindowShape {
    int rows;                                     // the tallest reel's rows
    std::array<int, REEL_COUNT> symbol_su;        // visible rows per reel
    std::array<int, REEL_COUNT> symbol_loc;       // index of the bottom visible row
    std::array<int, REEL_COUNT> view_symbolsu;    // display slots: rows + 2
    std::array<int, REEL_COUNT> symbol_stop_cnt;  // face wraps after the stop is fixed: rows + 1
};

// The shape of a window whose reels show these rows.
constexpr WindowShape window_of(std::array<int, REEL_COUNT> rows) {
    WindowShape w{};
    for (int i = 0; i < REEL_COUNT; ++i) {
        w.rows = rows[i] > w.rows ? rows[i] : w.rows;
        w.symbol_su[i] = rows[i];
        w.symbol_loc[i] = rows[i] - 1;
        w.view_symbolsu[i] = rows[i] + 2;
        w.symbol_stop_cnt[i] = rows[i] + 1;
    }
    return w;
}

inline constexpr WindowShape WINDOW_5X3 = window_of({3, 3, 3, 3, 3});
inline constexpr WindowShape WINDOW_5X4 = window_of({4, 4, 4, 4, 4});
// Three rows on the outer reels, four on the three middle ones.
inline constexpr WindowShape WINDOW_34443 = window_of({3, 4, 4, 4, 3});
// Three rows on reels 0 and 1, four on reels 2-4.
inline constexpr WindowShape WINDOW_33444 = window_of({3, 3, 4, 4, 4});

// Every 5 x 3 module; a 25-line module scores the first 25 lines, the
// single-line module line 0 (the middle row).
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

// The 3-4-4-4-3 window's 50 lines.
inline constexpr std::array<LineRow, 50> WIN_LINE_34443 = detail::parse_lines<50>(
    "0 0 0 0 0; 2 3 3 3 2; 0 1 1 1 0; 2 2 2 2 2; 1 1 1 1 1; 1 2 2 2 1; 1 0 0 0 1; 1 3 3 3 1; 0 2 2 2 0; 2 1 1 1 2;"
    "0 3 3 3 0; 2 0 0 0 2; 0 0 1 0 0; 2 3 2 3 2; 0 1 0 1 0; 2 2 3 2 2; 0 2 0 2 0; 2 1 3 1 2; 0 3 1 3 0; 2 0 2 0 2;"
    "0 2 1 2 0; 2 1 2 1 2; 0 0 3 0 0; 2 3 0 3 2; 1 0 2 0 1; 1 3 1 3 1; 1 0 1 0 1; 1 3 2 3 1; 1 1 2 1 1; 1 2 1 2 1;"
    "1 1 0 1 1; 1 2 3 2 1; 1 2 0 2 1; 1 1 3 1 1; 1 1 2 3 2; 1 2 1 0 0; 1 1 0 0 0; 1 2 3 3 2; 1 1 1 0 0; 1 2 2 3 2;"
    "0 1 2 3 2; 2 2 1 0 0; 0 1 2 1 0; 2 2 1 2 2; 0 1 1 2 2; 2 2 2 1 0; 0 3 0 3 0; 2 0 3 0 2; 0 1 3 1 0; 2 2 0 2 2;"
);

// The 3-3-4-4-4 window's 50 lines.
inline constexpr std::array<LineRow, 50> WIN_LINE_33444 = detail::parse_lines<50>(
    "1 1 1 1 1; 1 1 2 2 2; 1 1 0 0 0; 1 1 3 3 3; 1 0 0 0 0; 1 2 3 3 3; 1 0 1 1 1; 1 2 2 2 2; 1 0 2 2 2; 1 2 1 1 1;"
    "1 0 3 3 3; 1 2 0 0 0; 0 0 0 0 0; 2 2 3 3 3; 0 0 1 1 1; 2 2 2 2 2; 0 0 2 2 2; 2 2 1 1 1; 0 0 3 3 3; 2 2 0 0 0;"
    "0 1 0 0 0; 2 1 3 3 3; 0 1 1 1 1; 2 1 2 2 2; 0 1 2 2 2; 2 1 1 1 1; 0 1 3 3 3; 2 1 0 0 0; 0 2 0 0 0; 2 0 3 3 3;"
    "0 2 1 1 1; 2 0 2 2 2; 0 2 2 2 2; 2 0 1 1 1; 0 2 3 3 3; 2 0 0 0 0; 1 1 1 0 1; 1 1 2 3 2; 1 0 0 1 2; 1 2 3 2 1;"
    "0 1 2 3 2; 2 1 1 0 1; 0 1 1 0 1; 2 1 2 3 2; 0 2 3 2 1; 2 0 0 1 2; 0 2 2 1 0; 2 0 1 2 3; 1 1 1 2 3; 1 1 2 1 0;"
);

namespace detail {

// Every line crosses each reel on one of that reel's rows.
template <size_t N>
consteval bool lines_fit(const std::array<LineRow, N>& lines, const WindowShape& shape) {
    for (const auto& line : lines)
        for (int i = 0; i < REEL_COUNT; ++i)
            if (line[i] < 0 || line[i] >= shape.symbol_su[i]) return false;
    return true;
}

// No line is given twice.
template <size_t N>
consteval bool lines_distinct(const std::array<LineRow, N>& lines) {
    for (size_t a = 0; a < N; ++a)
        for (size_t b = a + 1; b < N; ++b)
            if (lines[a] == lines[b]) return false;
    return true;
}

}  // namespace detail

static_assert(detail::lines_fit(WIN_LINE_30, WINDOW_5X3) && detail::lines_distinct(WIN_LINE_30));
static_assert(detail::lines_fit(WIN_LINE_50, WINDOW_5X4) && detail::lines_distinct(WIN_LINE_50));
static_assert(detail::lines_fit(WIN_LINE_34443, WINDOW_34443) && detail::lines_distinct(WIN_LINE_34443));
static_assert(detail::lines_fit(WIN_LINE_33444, WINDOW_33444) && detail::lines_distinct(WIN_LINE_33444));

// The pay table of nearly every module; one and two of a kind pay nothing.
inline constexpr PayTable WIN_JUMSU_COMMON = detail::parse_pays(
    "0 0 5 10 80;"      // 0
    "0 0 5 15 100;"     // 1
    "0 0 10 30 125;"    // 2
    "0 0 15 45 150;"    // 3
    "0 0 20 60 200;"    // 4
    "0 0 25 75 250;"    // 5
    "0 0 30 90 300;"    // 6
    "0 0 40 120 400;"   // 7
    "0 0 60 180 600;"   // 8
    "0 0 80 240 800;"   // 9
    "0 0 0 0 1000;"     // 10 wild
    "0 0 0 0 0;");      // 11 bonus

namespace detail {

// The base with the pay of five wilds changed.
consteval PayTable with_five_wilds(PayTable t, int pay) {
    if (t[R_0W][4] == pay) throw "pays: the base already pays that";
    t[R_0W][4] = pay;
    return t;
}

// One and two of a kind pay nothing, and no pay is negative.
consteval bool pays_from_three(const PayTable& t) {
    for (const auto& row : t) {
        if (row[0] != 0 || row[1] != 0) return false;
        for (int v : row)
            if (v < 0) return false;
    }
    return true;
}

}  // namespace detail

// The common table with five wilds paying 600 or 800.
inline constexpr PayTable WIN_JUMSU_WILD600 = detail::with_five_wilds(WIN_JUMSU_COMMON, 600);
inline constexpr PayTable WIN_JUMSU_WILD800 = detail::with_five_wilds(WIN_JUMSU_COMMON, 800);

// Eight amount symbols whose four and five of a kind pay twice and three
// times their three; wilds and the other kinds pay nothing.
inline constexpr PayTable WIN_JUMSU_T10 = detail::parse_pays(
    "0 0 5 10 15;"         // 0
    "0 0 10 20 30;"        // 1
    "0 0 25 50 75;"        // 2
    "0 0 50 100 150;"      // 3
    "0 0 100 200 300;"     // 4
    "0 0 500 1000 1500;"   // 5
    "0 0 1000 2000 3000;"  // 6
    "0 0 2000 4000 6000;"  // 7
    "0 0 0 0 0;"           // 8
    "0 0 0 0 0;"           // 9
    "0 0 0 0 0;"           // 10 wild
    "0 0 0 0 0;");         // 11 bonus

// The single-line module: five of kind k pay 100 x (k + 1).
inline constexpr PayTable WIN_JUMSU_T24 = detail::parse_pays(
    "0 0 5 10 100;"    // 0
    "0 0 5 10 200;"    // 1
    "0 0 10 20 300;"   // 2
    "0 0 10 20 400;"   // 3
    "0 0 15 30 500;"   // 4
    "0 0 15 30 600;"   // 5
    "0 0 20 40 700;"   // 6
    "0 0 20 40 800;"   // 7
    "0 0 30 60 900;"   // 8
    "0 0 40 80 1000;"  // 9
    "0 0 0 0 0;"       // 10 wild
    "0 0 0 0 0;");     // 11 bonus

static_assert(detail::pays_from_three(WIN_JUMSU_COMMON) && detail::pays_from_three(WIN_JUMSU_WILD600) &&
              detail::pays_from_three(WIN_JUMSU_WILD800) && detail::pays_from_three(WIN_JUMSU_T10) &&
              detail::pays_from_three(WIN_JUMSU_T24));

// Window rows as a set (bit r: row r), for the rows whose bonus symbols a
// window's count takes.
inline constexpr unsigned ALL_ROWS = (1u << MAX_ROWS) - 1;
inline constexpr unsigned MIDDLE_ROW = 1u << 1;

// What a module's definition class hands to its builder and main class: views
// of the tables it plays on (nothing is copied).
struct ReelTables {
    const StripTable* D_REEL = &STRIP_SET_A;
    const StripTable* D_REEL_ANI = &REEL_ANI_ZERO;
    const LineRow* WIN_LINE = WIN_LINE_30.data();
    int lines = 30;
    const PayTable* WIN_JUMSU_DIM = &WIN_JUMSU_COMMON;
    const WindowShape* shape = &WINDOW_5X3;
    // The rows whose bonus symbols count (each reel only within its own rows).
    unsigned bonus_rows = ALL_ROWS;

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
    {"g09", tables_5x3(STRIP_SET_C)},      {"g10", tables_5x4(STRIP_SET_D, 40)},
    {"g11", tables_5x4(STRIP_SET_D, 40)},  {"g12", tables_5x4(STRIP_SET_D, 40)},
    {"g13", tables_5x4(STRIP_SET_D, 40)},  {"g14", tables_5x4(STRIP_SET_G14, 40)},
    {"g15", tables_5x4(STRIP_SET_D, 40)},  {"g16", tables_5x4(STRIP_SET_G16, 40)},
    {"g17", tables_5x4(STRIP_SET_G17, 40)}, {"g18", tables_5x4(STRIP_SET_D, 40)},
    {"t01", tables_5x3(STRIP_SET_A, 25)},  {"t02", tables_5x3(STRIP_SET_C, 25)},
    {"t03", tables_5x3(STRIP_SET_D, 25)},  {"t04", tables_5x3(STRIP_SET_C, 30)},
    {"t05", tables_5x3(STRIP_SET_D, 25)},  {"t06", tables_5x4(STRIP_SET_D, 40)},
    {"t07", tables_5x4(STRIP_SET_D, 40)},
    {"t08", {&STRIP_SET_T08, &REEL_ANI_ZERO, WIN_LINE_34443.data(), 50, &WIN_JUMSU_WILD600, &WINDOW_34443}},
    {"t09", {&STRIP_SET_T09, &REEL_ANI_ZERO, WIN_LINE_33444.data(), 50, &WIN_JUMSU_WILD600, &WINDOW_33444}},
    {"t10", {&STRIP_SET_T10, &REEL_ANI_ZERO, WIN_LINE_50.data(), 40, &WIN_JUMSU_T10, &WINDOW_5X4}},
    {"t11", tables_5x4(STRIP_SET_T11, 40)},
    {"t12", {&STRIP_SET_T12, &REEL_ANI_ZERO, WIN_LINE_33444.data(), 50, &WIN_JUMSU_WILD800, &WINDOW_33444}},
    {"t13", tables_5x3(STRIP_SET_T13, 25)}, {"t14", tables_5x3(STRIP_SET_T14, 30)},
    {"t15", tables_5x3(STRIP_SET_T15, 30)}, {"t16", tables_5x3(STRIP_SET_A, 30)},
    {"t17", tables_5x3(STRIP_SET_T17, 25)},
    {"t18", {&STRIP_SET_T18, &REEL_ANI_ZERO, WIN_LINE_34443.data(), 50, &WIN_JUMSU_COMMON, &WINDOW_34443}},
    {"t19", tables_5x3(STRIP_SET_C, 25)},  {"t20", tables_5x3(STRIP_SET_C, 25)},
    {"t21", tables_5x3(STRIP_SET_T21, 25)}, {"t22", tables_5x3(STRIP_SET_T22, 25)},
    {"t23", tables_5x4(STRIP_SET_D, 40)},
    {"t24", {&STRIP_SET_T24, &REEL_ANI_ZERO, WIN_LINE_30.data(), 1, &WIN_JUMSU_T24, &WINDOW_5X3, MIDDLE_ROW}},
};

// The tables a module switches to for its free spins, by module name.
inline constexpr ModuleTables FREE_SPIN_TABLES[] = {
    {"t15", tables_5x3(STRIP_SET_T15_FREE, 30)},
};

namespace detail {

// Every module's tables hold: its lines fit its window and the line table,
// its strips and pays are sound, its bonus rows lie in the window, and no
// module is named twice.
template <size_t N>
consteval bool modules_sound(const ModuleTables (&list)[N]) {
    for (size_t m = 0; m < N; ++m) {
        const ReelTables& t = list[m].tables;
        if (t.lines < 1 || t.lines > MAX_LINES) return false;
        // Reading past the end of the line table stops the compile.
        for (int l = 0; l < t.lines; ++l)
            for (int i = 0; i < REEL_COUNT; ++i)
                if (t.WIN_LINE[l][i] < 0 || t.WIN_LINE[l][i] >= t.shape->symbol_su[i]) return false;
        if (!symbols_known(*t.D_REEL) || !pays_from_three(*t.WIN_JUMSU_DIM)) return false;
        if (t.bonus_rows == 0 || (t.bonus_rows & ~ALL_ROWS) != 0) return false;
        for (size_t n = m + 1; n < N; ++n)
            if (list[n].module == list[m].module) return false;
    }
    return true;
}

}  // namespace detail

static_assert(detail::modules_sound(MODULE_TABLES) && detail::modules_sound(FREE_SPIN_TABLES));

// The tables of a module, or nullptr for a module not in the list.
constexpr const ReelTables* module_tables(std::string_view module) {
    for (const auto& m : MODULE_TABLES)
        if (m.module == module) return &m.tables;
    return nullptr;
}

// The tables a module plays its free spins on, or nullptr for a module that
// keeps its own.
constexpr const ReelTables* free_spin_tables(std::string_view module) {
    for (const auto& m : FREE_SPIN_TABLES)
        if (m.module == module) return &m.tables;
    return nullptr;
}

}  // namespace games
