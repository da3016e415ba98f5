// The tables of the later modules, taken by module name: their strips against
// the rules' own listing of every reel (an independent transcription, in the
// listings' forms: "a x n" is n positions of symbol a), the strips that the
// rules give as another strip with some cells changed, the windows, lines and
// pays each module plays on, and what a window of wilds pays there.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "games/common/line_scorer.h"
#include "games/common/reel_tables.h"
#include "reference_scorer.h"
#include "strip_text.h"

namespace games {
namespace {

// Mystery symbols on reel 0 only; bonus symbols on reels 0-2 only.
const char* const MYSTERY_ON_FIRST_REEL[REEL_COUNT] = {
    "12x4 5 2 0x2 3 1 6x4 11 0x4 6 8 4x2 8 7 8x4 11 1x4 2 0 4 9x4 11 2x4 3 6x2 1 5 10x4 5x2 2x2 0 7x4 11 3x4 1 9x2 1x2 4 7x2 3 9 11 4x4 6 8x2 10 2 5 7 11 5x4 0 4 3x2",
    "3 8x4 2 5 0 10x2 1 4 2x2 5x2 0x4 7x2 6 3x2 9x2 10 0 1x2 3 4 7x4 8 0 5 10 7 1 4 9x4 8 7 11 6x4 11 2x4 11 5 0x2 2 11 5x4 11 1x4 11 8x2 4x4 1 3 10x2 4x2 2 3x4 9 6x2 10 0 10 6",
    "6 2x2 7 3 1x4 4 5x3 0x2 2 8 10x2 6 0 3 8x4 4 10 0 5 1 6x4 7 3x2 10 2 4x2 6 3x4 9x2 10 11 5x4 11 0x4 11 7x4 11 2x4 11 9x4 11 4x4 1 6x2 3 10 8x2 10 4 0 1x2 2 10x2 5 7x2 1 8",
    "7x4 6 2x2 4 7 5x4 0 2 10 3 9x2 5 1x4 0 3x2 4 10 8 6 3x4 7x2 1 10 5 8x4 0 10x2 7 4x2 1 6x2 8 0x4 9x4 1 5x2 10 0x2 10 2 0 2 4x4 6 1x2 8 3 10x2 7 4 5 8 2x4 9 3 6x4 9 5 2",
    "6 0 8 4x4 9x2 4 2x2 7 0 10 6 5x2 1 6x4 2x4 10 5 8x4 3 9 10x2 7 0 8 5x4 3 0x2 6 8x2 1 5 7x4 10 2 6x2 1x4 9 3x2 8 10x2 4 3 9x4 0x4 2 4x2 0 3x4 1 10 5 7 10 2 4 1x2 9 7x2",
};

// Twelve wilds on every reel; bonus symbols on reels 0-2 only.
const char* const BONUS_ON_THREE_REELS_TWELVE_WILDS[REEL_COUNT] = {
    "0x4 1x4 2x4 3x4 4x4 5x4 6x4 7x4 8x4 9x4 10x4 5 1 11 3 7x2 2 6x3 11 4 9x2 7 3 10x4 1 3x3 6 0 11 2x3 4x3 10x4 4 1x3 8 5 11 0 9 0x3 8x2 5x3 11 2",
    "2 6x4 9 0x4 5 10x4 0 6x3 3x4 4x3 11 1x3 10x4 1x4 5 3x3 9x4 2 0 11 3 8x4 4 3 11 2x3 5x4 6 7x2 9x2 10x4 7 0x3 11 1 8 4x4 8x2 11 4 1 2x4 5x3 7x4",
    "1 11 0x3 8x2 10x4 6 3 5x4 9x2 11 5 0x4 9 7 9x4 4x3 2x4 7x2 11 1 4 10x4 3 6x4 2 3 11 3x2 10x4 5x3 8 3x4 0 8x4 1 4x4 2x3 4 1x4 0 6 11 6x2 7x4 2 5 1x2",
    "6 5x5 8x2 0 8 5 10x4 3 1x3 10x4 1 7x2 0x3 4x4 3x3 7x4 0 2x4 9x3 5x3 2 8 4 6 0x4 2x3 7 1 3 6x4 4x3 1x4 8x4 4 0 7 10x4 2 6 9 3x4 9x4 6x2",
    "9x2 5 0 1 2x3 8 0 4 1 5x3 0x3 7x2 3 4 2 9 5 4x3 2 3 7 8x2 10x4 6x3 3x3 4 3 0 9x4 2 1x3 6 10x4 8x4 7x4 6x4 5x4 4x4 10x4 1 3x4 2x4 1x4 0x4",
};

// Mystery symbols on reels 1-4; bonus symbols on reels 0-2 only.
const char* const MYSTERY_ON_FOUR_REELS[REEL_COUNT] = {
    "1x2 8x2 0 6 2 11 5 0 1 2 3 4 5 6 7 8 9 10 8 9 3 7 4 0x4 10x4 1x4 9x4 2x4 8x4 3x4 7x4 4x4 6x4 5x4 10 9 8 7 6 5 4 3 2 1 0 6x2 2x2 11 9x2 3x2 5x2 11 0x2 7x2 1 11 4x2",
    "7 1 10 7x2 2x2 5 9 0x2 8x2 12 4 3 6 0 2 11 5 0 9 4 6x2 3x2 12 7 8 9 1 0 11 4 6 10 9x2 4x2 12 8 2 6 10x2 7x2 8x2 5x2 12 7 0 5 1x2 6x2 12 3 8 2 10 11 0 3 1x2 12 4 2 1 11 9x2 3x2 12 3 1 7 4x2 2x2 11 5 9 10 8 2 0 5x2 12 1",
    "3x2 12 4 6 8 1x2 6 0 10 4 2x2 12 7x2 1 3 10 2 0 9 5x2 11 0 1x2 11 10 5 8 2 11 3 5 2x2 8 7 12 1x2 7 6 8x2 2 7 12 3 9 4x2 1 8x2 12 4x2 9x2 0 10 6 2 11 0x2 4 3 6x2 12 4 0 7x2 10x2 5 0x2 12 9x2 2 7 3x2 11 1 5x2 12 6x2 5 8",
    "10 8 2 6x3 10 3x2 12 7x2 1 5 0x3 4 8x3 7 1x2 12 2x3 0 10x3 1 9 5x2 12 8x2 3 4x3 6 0 12 2 6 9x2 7 0 3 7x3 4 2x2 12 1 5 2 9x3 1x3 9 8 5 0x2 12 4x2 10 7 3x3 2 6 9 0 12 6x2 10 5x3 8 3 12 1 4 3 10",
    "3 12 5x3 8 6 7x2 1 9 4 8x3 12 0x3 5 2 7 6x2 3 0 6 2x2 12 4x3 7 6 9x2 1 2 4x2 12 3x3 10x2 5 4 0 12 2x3 7 1 10x3 2 8 5 0x2 12 6x3 0 8 5x2 3 4 2 9x3 12 1x3 6 7 8x2 3 4 1x2 12 7x3 5 3 0 9 1 3",
};

// Symbols 0-7, wild and bonus; bonus symbols on reels 1-3 only.
const char* const EIGHT_SYMBOLS_MIDDLE_BONUS[REEL_COUNT] = {
    "0 0 0 1 1 1 2 2 2 3 3 3 4 4 4 5 5 5 6 6 6 7 7 7 10 10 10 0 0 1 1 2 2 3 3 4 4 5 5 6 6 7 7 10 10 0 1 2 3 4 5 6 7 10 7 7 6 6 5 5 4 4 3 3 2 2 1 1 0 0 10 10 1 3 5 7 0 2 4 6 10 0 7 1 6 2 5 3 4 10 0 4 1 5 2 6 3 7 10 2",
    "3 2 2 2 10 4 1 5 1 10 6 6 6 4 10 3 3 3 5 10 7 7 7 2 10 5 5 5 7 10 0 1 1 1 10 7 0 0 2 10 3 0 0 0 10 4 4 4 6 10 0 1 2 3 4 5 6 7 6 0 11 7 7 7 7 11 6 6 6 6 11 5 5 5 5 11 4 4 4 4 11 3 3 3 3 11 2 2 2 2 11 1 1 1 1 11 0 0 0 0",
    "0 0 0 0 11 2 2 2 2 11 4 4 4 4 11 6 6 6 6 11 1 1 1 1 11 3 3 3 3 11 5 5 5 5 11 7 7 7 7 0 2 4 6 1 3 5 7 1 0 4 3 0 3 0 10 2 2 2 5 10 7 4 4 4 10 0 0 0 6 10 5 5 5 1 10 2 4 6 2 10 0 7 7 7 10 1 1 1 5 10 6 6 6 7 10 1 3 3 3 10",
    "5 4 4 4 10 3 3 3 0 10 2 6 6 6 10 7 3 6 3 10 2 2 2 0 10 1 4 1 4 10 7 7 7 6 10 1 1 1 5 10 0 5 5 5 10 0 0 0 7 10 0 0 0 0 11 1 1 1 1 11 2 2 2 2 11 3 3 3 3 11 4 4 4 4 11 5 5 5 5 11 6 6 6 6 11 7 7 7 7 11 0 1 4 5 2 3 6 7 0 2",
    "7 7 7 6 6 6 5 5 5 4 4 4 3 3 3 2 2 2 1 1 1 0 0 0 10 10 10 7 7 6 6 5 5 4 4 3 3 2 2 1 1 0 0 10 10 7 6 5 4 3 2 1 0 10 7 6 7 6 5 4 5 4 3 2 3 2 1 0 1 0 10 0 10 2 4 6 1 3 5 7 4 2 10 1 0 3 6 3 0 1 4 2 5 6 7 5 0 1 7 10",
};

// The same reels as the one above, reel 4 moved to second place.
const char* const EIGHT_SYMBOLS_LAST_BONUS[REEL_COUNT] = {
    "0 0 0 1 1 1 2 2 2 3 3 3 4 4 4 5 5 5 6 6 6 7 7 7 10 10 10 0 0 1 1 2 2 3 3 4 4 5 5 6 6 7 7 10 10 0 1 2 3 4 5 6 7 10 7 7 6 6 5 5 4 4 3 3 2 2 1 1 0 0 10 10 1 3 5 7 0 2 4 6 10 0 7 1 6 2 5 3 4 10 0 4 1 5 2 6 3 7 10 2",
    "7 7 7 6 6 6 5 5 5 4 4 4 3 3 3 2 2 2 1 1 1 0 0 0 10 10 10 7 7 6 6 5 5 4 4 3 3 2 2 1 1 0 0 10 10 7 6 5 4 3 2 1 0 10 7 6 7 6 5 4 5 4 3 2 3 2 1 0 1 0 10 0 10 2 4 6 1 3 5 7 4 2 10 1 0 3 6 3 0 1 4 2 5 6 7 5 0 1 7 10",
    "3 2 2 2 10 4 1 5 1 10 6 6 6 4 10 3 3 3 5 10 7 7 7 2 10 5 5 5 7 10 0 1 1 1 10 7 0 0 2 10 3 0 0 0 10 4 4 4 6 10 0 1 2 3 4 5 6 7 6 0 11 7 7 7 7 11 6 6 6 6 11 5 5 5 5 11 4 4 4 4 11 3 3 3 3 11 2 2 2 2 11 1 1 1 1 11 0 0 0 0",
    "0 0 0 0 11 2 2 2 2 11 4 4 4 4 11 6 6 6 6 11 1 1 1 1 11 3 3 3 3 11 5 5 5 5 11 7 7 7 7 0 2 4 6 1 3 5 7 1 0 4 3 0 3 0 10 2 2 2 5 10 7 4 4 4 10 0 0 0 6 10 5 5 5 1 10 2 4 6 2 10 0 7 7 7 10 1 1 1 5 10 6 6 6 7 10 1 3 3 3 10",
    "5 4 4 4 10 3 3 3 0 10 2 6 6 6 10 7 3 6 3 10 2 2 2 0 10 1 4 1 4 10 7 7 7 6 10 1 1 1 5 10 0 5 5 5 10 0 0 0 7 10 0 0 0 0 11 1 1 1 1 11 2 2 2 2 11 3 3 3 3 11 4 4 4 4 11 5 5 5 5 11 6 6 6 6 11 7 7 7 7 11 0 1 4 5 2 3 6 7 0 2",
};

// Amount symbols 0-7, bonus, coin 12 and fever 13; no wild.
const char* const AMOUNT_SYMBOLS[REEL_COUNT] = {
    "0 0 0 0 1 1 1 1 2 2 2 2 3 3 3 3 4 4 5 5 6 7 0 0 0 1 1 1 2 2 2 3 3 3 4 5 6 7 0 1 2 3 4 5 6 7 12 12 12 12 0 0 1 5 11 6 6 1 13 3 0 4 11 1 1 6 13 3 1 0 11 2 2 0 13 7 7 4 11 3 3 5 13 5 2 6 11 4 4 2 13 7 3 7 11 5 5 6 4 2",
    "11 6 6 1 13 3 0 4 11 1 1 6 13 3 1 0 11 2 2 0 13 7 7 4 11 3 3 5 13 5 2 6 11 4 4 2 13 7 3 7 11 5 5 6 4 2 0 0 0 0 1 1 1 1 2 2 2 2 3 3 3 3 4 4 5 5 6 7 0 0 0 1 1 1 2 2 2 3 3 3 4 5 6 7 0 1 2 3 4 5 6 7 0 1 2 3 0 0 1 5",
    "4 5 6 7 0 1 2 3 4 5 6 7 12 12 12 12 0 0 1 5 11 6 6 1 13 3 0 4 11 1 1 6 13 3 1 0 11 2 2 0 13 7 7 4 11 3 3 5 13 5 2 6 11 4 4 2 13 7 3 7 11 5 5 6 4 2 0 0 0 0 1 1 1 1 2 2 2 2 3 3 3 3 4 4 5 5 6 7 0 0 0 1 1 1 2 2 2 3 3 3",
    "7 0 1 2 3 0 0 1 5 11 6 6 1 13 3 0 4 11 1 1 6 13 3 1 0 11 2 2 0 13 7 7 4 11 3 3 5 13 5 2 6 11 4 4 2 13 7 3 7 11 5 5 6 4 2 0 0 0 0 1 1 1 1 2 2 2 2 3 3 3 3 4 4 5 5 6 7 0 0 0 1 1 1 2 2 2 3 3 3 4 5 6 7 0 1 2 3 4 5 6",
    "2 2 2 3 3 3 4 5 6 7 0 1 2 3 4 5 6 7 12 12 12 12 0 0 1 5 11 6 6 1 13 3 0 4 11 1 1 6 13 3 1 0 11 2 2 0 13 7 7 4 11 3 3 5 13 5 2 6 11 4 4 2 13 7 3 7 11 5 5 6 4 2 0 0 0 0 1 1 1 1 2 2 2 2 3 3 3 3 4 4 5 5 6 7 0 0 0 1 1 1",
};

// Twelve wilds and five bonus symbols on every reel.
const char* const TWELVE_WILDS_SPREAD[REEL_COUNT] = {
    "0 0 0 0 10 1 1 1 1 10 2 2 2 2 10 3 3 3 3 10 4 4 4 4 10 5 5 5 5 10 6 6 6 6 10 7 7 7 7 10 8 8 8 8 10 9 9 9 9 10 5 1 3 11 7 7 2 6 6 6 11 4 9 9 7 3 10 1 3 3 3 6 0 11 2 2 2 4 4 4 10 4 1 1 1 8 5 11 0 9 0 0 0 8 8 5 5 5 11 2",
    "2 6 6 6 6 10 9 0 0 0 0 5 10 0 6 6 6 10 3 3 3 3 10 4 4 4 11 1 1 1 10 1 1 1 1 10 5 3 3 3 10 9 9 9 9 2 0 11 3 8 8 8 8 4 3 11 2 2 2 10 5 5 5 5 10 6 7 7 9 9 10 7 0 0 0 11 1 8 4 4 4 4 8 8 11 4 1 2 2 2 2 5 5 5 10 7 7 7 7 10",
    "1 11 0 0 0 10 8 8 6 3 10 5 5 5 5 9 9 11 5 0 0 0 0 10 9 7 9 9 9 9 10 4 4 4 11 2 2 2 2 10 7 7 1 4 10 3 6 6 6 10 6 2 3 11 3 3 5 5 5 10 8 3 3 3 3 10 0 8 8 8 8 10 1 4 4 4 4 10 2 2 2 4 1 1 1 1 0 6 11 6 6 7 7 7 7 10 2 5 1 1",
    "6 10 5 5 5 5 10 5 8 8 11 8 5 3 10 1 1 1 10 1 7 7 0 0 0 10 4 4 4 4 10 3 3 3 10 7 7 7 7 10 0 2 2 2 2 9 9 11 5 5 5 2 11 4 6 0 0 0 0 2 2 2 11 1 3 6 6 6 6 10 4 4 4 1 1 1 1 10 8 8 8 8 4 10 0 7 2 11 9 3 3 3 3 10 9 9 9 9 6 6",
    "9 9 5 11 1 2 2 2 8 0 4 11 5 5 5 10 0 0 0 7 7 3 4 11 9 5 4 4 4 2 11 7 8 8 10 6 6 6 10 3 3 3 11 3 0 9 9 9 9 10 2 1 1 1 6 10 8 8 8 8 10 7 7 7 7 10 6 6 6 6 10 5 5 5 10 5 4 4 4 4 10 1 3 3 3 3 10 2 2 2 2 10 1 1 1 1 0 0 0 0",
};

// No symbol 9; bonus symbols on reels 2-4 only.
const char* const NO_NINE[REEL_COUNT] = {
    "0 0 0 0 1 1 1 1 2 2 2 2 3 3 3 3 4 4 4 4 5 5 5 5 6 6 6 6 7 7 7 7 8 8 8 8 0 1 2 3 10 10 10 10 5 1 0 3 7 7 2 6 6 6 1 4 1 0 7 3 10 10 10 10 1 3 3 3 6 0 2 2 2 2 4 4 4 10 10 10 10 4 1 1 1 8 5 3 0 0 0 0 0 8 8 5 5 5 4 2",
    "2 6 6 6 6 0 0 0 0 0 5 10 10 10 10 0 6 6 6 3 3 3 3 4 4 4 4 1 1 1 10 10 10 10 1 1 1 1 5 3 3 3 0 1 2 3 2 0 3 3 8 8 8 8 4 3 2 2 2 2 5 5 5 5 6 7 7 0 1 10 10 10 10 7 0 0 0 1 1 8 4 4 4 4 8 8 0 4 1 2 2 2 2 5 5 5 7 7 7 7",
    "1 11 0 0 0 8 8 10 10 10 10 6 3 5 5 5 5 2 3 11 5 0 0 0 0 0 7 0 1 2 3 4 4 4 2 2 2 2 7 7 11 1 4 10 10 10 10 3 6 6 6 6 2 3 11 3 3 10 10 10 10 5 5 5 8 3 3 3 3 0 8 8 8 8 1 4 4 4 4 2 2 2 4 1 1 1 1 0 6 11 6 6 7 7 7 7 2 5 1 1",
    "6 5 5 5 5 5 8 8 11 8 5 10 10 10 10 3 1 1 1 10 10 10 10 1 7 7 0 0 0 4 4 4 4 3 3 3 7 7 7 7 0 2 2 2 2 1 0 11 5 5 5 2 11 4 6 0 0 0 0 2 2 2 11 1 3 6 6 6 6 4 4 4 1 1 1 1 8 8 8 8 4 0 7 10 10 10 10 2 11 0 3 3 3 3 0 1 2 3 6 6",
    "2 3 5 11 1 2 2 2 8 0 4 11 5 5 5 0 0 0 7 7 3 4 11 0 5 4 4 4 2 11 7 8 8 10 10 10 10 6 6 6 3 3 3 11 3 0 0 1 2 3 2 1 1 1 6 10 10 10 10 8 8 8 8 7 7 7 7 6 6 6 6 5 5 5 5 4 4 4 4 10 10 10 10 1 3 3 3 3 2 2 2 2 1 1 1 1 0 0 0 0",
};

// Mystery symbols on every reel; no bonus symbol.
const char* const MYSTERY_NO_BONUS[REEL_COUNT] = {
    "12 12 12 12 7 0 5 5 10 4 0 0 6 12 12 6 6 0 10 4 4 12 12 12 5 | 9 1 1 7 7 8 1 12 12 0 2 8 8 10 1 2 2 12 12 12 1 5 3 9 9 | 12 1 2 3 4 5 6 7 8 8 10 12 3 6 6 6 4 4 4 7 7 7 3 3 3 | 8 8 8 2 2 2 9 9 9 1 1 1 10 10 10 0 0 0 5 5 5 2 3 3 4",
    "0 0 0 1 1 1 2 2 2 3 3 3 4 4 4 5 5 5 6 6 6 7 7 7 8 | 8 8 9 9 9 6 2 0 10 10 10 10 1 9 8 7 12 9 0 4 0 1 2 3 4 | 5 6 10 3 3 12 3 8 8 10 2 4 4 0 7 12 1 1 10 5 8 0 12 2 2 | 4 10 7 7 4 12 0 9 9 10 5 5 9 12 5 0 3 0 0 10 7 1 6 12 6",
    "2 5 10 4 7 7 12 6 6 6 10 3 8 1 1 1 12 0 5 9 9 3 3 3 2 | 2 7 7 7 9 1 3 0 12 2 4 4 6 9 10 10 10 10 2 9 9 9 3 12 1 | 8 8 8 4 10 2 2 2 0 6 6 10 4 4 4 7 1 3 3 10 0 0 0 12 8 | 1 6 10 5 5 2 0 10 8 8 7 10 1 1 1 4 12 0 0 3 10 5 5 5 0",
    "4 4 10 3 8 8 12 5 5 5 7 10 0 0 6 10 10 10 10 5 12 0 8 8 8 | 0 9 2 12 0 9 5 5 10 1 1 4 12 8 3 6 6 6 10 3 3 12 9 9 1 | 10 2 9 9 9 6 1 12 8 1 0 2 2 10 4 4 4 0 0 0 0 1 1 1 12 | 3 1 6 6 2 2 2 12 0 2 7 7 7 3 3 3 12 6 1 0 4 7 7 7 8",
    "0 0 0 1 1 1 2 2 2 3 3 3 4 4 4 5 5 5 6 6 6 7 7 7 8 | 8 8 9 9 9 5 6 6 0 4 4 1 10 10 10 9 0 1 12 2 4 10 2 8 10 | 0 12 2 3 10 2 2 0 12 5 5 9 1 12 0 0 5 1 12 7 8 8 4 12 4 | 9 9 3 12 7 7 3 0 12 6 8 3 3 12 4 0 0 2 12 7 2 1 10 12 3",
};

// Mystery symbols in three runs on reel 0; bonus symbols on reels 0-2 only.
const char* const BALL_RUNS[REEL_COUNT] = {
    "0 0 0 11 1 1 1 1 2 2 2 11 3 3 3 3 11 4 4 4 5 5 5 11 6 | 6 6 6 7 7 7 7 8 8 8 8 9 9 9 9 12 12 12 1 5 1 11 3 7 7 | 2 6 6 6 11 4 9 9 7 3 0 12 12 12 1 3 3 3 6 0 11 2 2 2 4 | 4 4 12 12 12 2 4 1 1 1 8 5 11 0 9 0 0 0 8 8 5 5 5 11 2",
    "2 6 6 6 6 9 0 0 0 0 5 0 10 10 10 0 6 6 6 3 3 3 3 4 4 | 4 11 1 1 1 2 10 10 10 1 1 1 1 5 3 3 3 9 9 9 9 2 0 11 3 | 8 8 8 8 4 3 11 2 2 2 5 5 5 5 6 7 7 9 9 10 10 10 4 7 0 | 0 0 11 1 8 4 4 4 4 8 8 11 4 1 2 2 2 2 5 5 5 7 7 7 7",
    "1 11 0 0 0 8 8 10 10 10 1 6 3 5 5 5 5 9 9 11 5 0 0 0 0 | 9 7 9 9 9 9 4 4 4 2 2 2 2 7 7 11 1 4 3 10 10 10 3 6 6 | 6 6 2 3 11 3 3 10 10 10 8 5 5 5 8 3 3 3 3 0 8 8 8 8 1 | 4 4 4 4 2 2 2 4 1 1 1 1 0 6 11 6 6 7 7 7 7 2 5 1 1",
    "6 5 5 5 5 5 8 8 9 8 5 10 10 10 0 3 1 1 1 10 10 10 7 1 7 | 7 0 0 0 4 4 4 4 3 3 3 7 7 7 7 0 2 2 2 2 9 9 8 5 5 | 5 2 7 4 6 0 0 0 0 2 2 2 6 1 3 6 6 6 6 4 4 4 1 1 1 | 1 8 8 8 8 4 0 7 10 10 10 6 2 5 9 3 3 3 3 9 9 9 9 6 6",
    "9 9 5 0 1 2 2 2 8 0 4 1 5 5 5 0 0 0 7 7 3 4 2 9 5 | 4 4 4 2 3 7 8 8 10 10 10 5 6 6 6 3 3 3 4 3 0 9 9 9 9 | 2 1 1 1 6 10 10 10 1 8 8 8 8 7 7 7 7 6 6 6 6 5 5 5 5 | 4 4 4 4 10 10 10 7 1 3 3 3 3 2 2 2 2 1 1 1 1 0 0 0 0",
};

// Mystery symbols on every reel; bonus symbols on reels 1-3 only.
const char* const MYSTERY_MIDDLE_BONUS[REEL_COUNT] = {
    "12,12,12,12,7,0,5,5,10,4,0,0,6,12,12,6,6,0,10,4,4,12,12,12,5,9,1,1,7,7,8,1,12,12,0,2,8,8,10,1,2,2,12,12,12,1,5,3,9,9,12,1,2,3,4,5,6,7,8,8,10,12,3,6,6,6,4,4,4,7,7,7,3,3,3,8,8,8,2,2,2,9,9,9,1,1,1,10,10,10,0,0,0,5,5,5,2,3,3,4",
    "0,0,0,1,1,1,2,2,2,3,3,3,4,4,4,5,5,5,6,6,6,7,7,7,8,8,8,9,9,9,6,2,0,10,10,10,10,1,9,8,7,12,12,12,4,0,1,2,3,4,5,6,11,3,3,12,3,8,8,11,2,4,4,12,12,12,1,1,11,5,8,0,12,2,2,4,11,7,7,4,12,12,9,9,11,5,5,9,12,12,12,3,0,0,11,7,1,6,12,6",
    "2,5,10,4,7,7,12,6,6,6,10,3,8,1,1,12,12,12,5,9,9,3,3,3,2,2,7,7,7,9,1,12,12,12,12,4,4,6,9,10,10,10,10,2,9,9,9,3,12,12,8,8,8,4,11,2,2,2,0,6,6,11,4,4,4,7,1,3,3,11,0,0,0,12,8,1,6,11,5,5,2,0,10,8,8,7,11,1,1,1,12,12,0,0,3,11,5,5,5,0",
    "4,4,11,3,8,8,12,5,5,5,7,11,0,0,6,10,10,10,10,5,12,0,8,8,8,0,9,2,12,12,9,5,5,11,1,1,4,12,8,3,6,6,6,11,3,3,12,9,9,1,11,2,9,9,9,6,1,12,12,12,0,2,2,11,4,4,4,0,0,0,0,1,1,1,12,12,1,6,6,2,2,2,12,12,12,7,7,7,3,3,3,12,12,12,12,4,7,7,7,8",
    "0,0,0,1,1,1,2,2,2,3,3,3,4,4,4,5,5,5,6,6,6,7,7,7,8,8,8,9,9,9,5,6,6,0,4,4,1,10,10,10,9,12,12,12,2,12,10,2,8,10,0,12,2,3,10,2,2,0,12,5,5,9,1,12,0,0,5,1,12,7,8,8,4,12,4,9,9,3,12,7,7,3,0,12,6,8,3,3,12,4,0,0,2,12,7,2,1,10,12,3",
};

// Wilds on reels 0 and 4 only; bonus symbols on reels 1-3 only.
const char* const WILDS_ON_OUTER_REELS[REEL_COUNT] = {
    "0,0,0,0,1,1,1,1,2,2,2,2,3,3,3,3,4,4,4,4,5,5,5,5,6,6,6,6,7,7,7,7,8,8,8,8,9,9,9,9,10,10,10,10,5,1,10,3,7,7,2,6,6,6,10,4,9,9,7,3,10,10,10,10,1,3,3,3,6,0,10,2,2,2,4,4,4,10,10,10,10,4,1,1,1,8,5,10,0,9,0,0,0,8,8,5,5,5,10,2",
    "2,6,6,6,6,9,0,0,0,0,5,0,1,2,3,0,6,6,6,3,3,3,3,4,4,4,11,1,1,1,0,1,2,3,1,1,1,1,5,3,3,3,9,9,9,9,2,0,11,3,8,8,8,8,4,3,11,2,2,2,5,5,5,5,6,7,7,9,9,0,1,2,3,7,0,0,0,11,1,8,4,4,4,4,8,8,11,4,1,2,2,2,2,5,5,5,7,7,7,7",
    "1,11,0,0,0,8,8,0,1,2,3,6,3,5,5,5,5,9,9,11,5,0,0,0,0,9,7,9,9,9,9,4,4,4,2,2,2,2,7,7,11,1,4,0,1,2,3,3,6,6,6,6,2,3,11,3,3,0,1,2,3,5,5,5,8,3,3,3,3,0,8,8,8,8,1,4,4,4,4,2,2,2,4,1,1,1,1,0,6,11,6,6,7,7,7,7,2,5,1,1",
    "6,5,5,5,5,5,8,8,11,8,5,0,1,2,3,3,1,1,1,0,1,2,3,1,7,7,0,0,0,4,4,4,4,3,3,3,7,7,7,7,0,2,2,2,2,9,9,11,5,5,5,2,11,4,6,0,0,0,0,2,2,2,11,1,3,6,6,6,6,4,4,4,1,1,1,1,8,8,8,8,4,0,7,0,1,2,3,2,11,9,3,3,3,3,9,9,9,9,6,6",
    "9,9,5,10,1,2,2,2,8,0,4,10,5,5,5,0,0,0,7,7,3,4,10,9,5,4,4,4,2,10,7,8,8,10,10,10,10,6,6,6,3,3,3,10,3,0,9,9,9,9,2,1,1,1,6,10,10,10,10,8,8,8,8,7,7,7,7,6,6,6,6,5,5,5,5,4,4,4,4,10,10,10,10,1,3,3,3,3,2,2,2,2,1,1,1,1,0,0,0,0",
};

// Mystery symbols on every reel; bonus symbols on reels 0-2 only.
const char* const MYSTERY_FIRST_BONUS[REEL_COUNT] = {
    "0,0,0,1,1,1,2,2,2,3,3,3,4,4,4,5,5,5,6,6,6,7,7,7,8,8,8,9,9,9,6,2,0,10,10,10,10,1,9,8,7,12,12,12,4,0,1,2,3,4,5,6,11,3,3,12,3,8,8,11,2,4,4,12,12,12,1,1,11,5,8,0,12,2,2,4,11,7,7,4,12,12,9,9,11,5,5,9,12,12,12,3,0,0,11,7,1,6,12,6",
    "2,5,10,4,7,7,12,6,6,6,10,3,8,1,1,12,12,12,5,9,9,3,3,3,2,2,7,7,7,9,1,12,12,12,12,4,4,6,9,10,10,10,10,2,9,9,9,3,12,12,8,8,8,4,11,2,2,2,0,6,6,11,4,4,4,7,1,3,3,11,0,0,0,12,8,1,6,11,5,5,2,0,10,8,8,7,11,1,1,1,12,12,0,0,3,11,5,5,5,0",
    "4,4,11,3,8,8,12,5,5,5,7,11,0,0,6,10,10,10,10,5,12,0,8,8,8,0,9,2,12,12,9,5,5,11,1,1,4,12,8,3,6,6,6,11,3,3,12,9,9,1,11,2,9,9,9,6,1,12,12,12,0,2,2,11,4,4,4,0,0,0,0,1,1,1,12,12,1,6,6,2,2,2,12,12,12,7,7,7,3,3,3,12,12,12,12,4,7,7,7,8",
    "0,0,0,1,1,1,2,2,2,3,3,3,4,4,4,5,5,5,6,6,6,7,7,7,8,8,8,9,9,9,5,6,6,0,4,4,1,10,10,10,9,12,12,12,2,12,10,2,8,10,0,12,2,3,10,2,2,0,12,5,5,9,1,12,0,0,5,1,12,7,8,8,4,12,4,9,9,3,12,7,7,3,0,12,6,8,3,3,12,4,0,0,2,12,7,2,1,10,12,3",
    "12,12,12,12,7,0,5,5,10,4,0,0,6,12,12,6,6,0,10,4,4,12,12,12,5,9,1,1,7,7,8,1,12,12,0,2,8,8,10,1,2,2,12,12,12,1,5,3,9,9,12,1,2,3,4,5,6,7,8,8,10,12,3,6,6,6,4,4,4,7,7,7,3,3,3,8,8,8,2,2,2,9,9,9,1,1,1,10,10,10,0,0,0,5,5,5,2,3,3,4",
};

// No wild at all; five bonus symbols on every reel.
const char* const NO_WILD[REEL_COUNT] = {
    "0, 0, 0, 0, 0, 8, 8, 1, 1, 1, 1, 1, 4, 11, 2, 2, 2, 2, 2, 9, 9, 3, 3, 3, 3, 3, 5, 11, 4, 4, 4, 4, 4, 1, 0, 5, 5, 5, 5, 5, 3, 0, 6, 6, 6, 6, 6, 9, 11, 7, 7, 7, 7, 7, 0, 0, 8, 8, 8, 8, 8, 2, 11, 9, 9, 9, 9, 9, 8, 1, 0, 0, 0, 0, 0, 3, 0, 0, 6, 1, 1, 0, 2, 2, 0, 3, 3, 11, 4, 4, 7, 5, 5, 2, 6, 6, 0, 7, 7, 0",
    "6, 2, 0, 4, 9, 9, 9, 0, 9, 0, 0, 6, 1, 1, 1, 5, 4, 2, 2, 11, 3, 8, 8, 5, 5, 5, 7, 7, 2, 0, 0, 8, 0, 4, 4, 4, 1, 9, 3, 3, 0, 8, 8, 8, 0, 11, 7, 0, 5, 2, 6, 6, 7, 5, 3, 3, 3, 9, 2, 9, 11, 4, 8, 1, 1, 0, 7, 7, 7, 3, 3, 6, 11, 1, 1, 4, 4, 0, 0, 0, 11, 5, 5, 1, 0, 0, 0, 8, 0, 7, 3, 2, 2, 2, 0, 0, 6, 6, 6, 9",
    "3, 1, 1, 6, 5, 0, 1, 11, 6, 6, 5, 1, 2, 2, 2, 0, 9, 9, 9, 4, 0, 0, 7, 3, 11, 1, 8, 5, 8, 3, 3, 3, 9, 0, 8, 8, 8, 0, 2, 3, 4, 4, 4, 7, 7, 2, 2, 7, 0, 0, 4, 0, 11, 0, 7, 7, 7, 2, 0, 4, 6, 0, 0, 0, 6, 6, 6, 3, 3, 11, 8, 2, 4, 4, 0, 0, 9, 2, 9, 5, 5, 5, 3, 0, 11, 6, 8, 8, 1, 0, 0, 0, 5, 5, 7, 1, 1, 1, 9, 9",
    "6, 6, 4, 11, 6, 2, 9, 11, 5, 0, 0, 1, 7, 2, 2, 3, 1, 9, 11, 8, 5, 9, 0, 3, 4, 0, 0, 4, 6, 5, 3, 3, 0, 6, 0, 7, 0, 0, 3, 0, 11, 0, 8, 2, 4, 4, 0, 8, 6, 7, 2, 1, 5, 11, 8, 1, 1, 7, 5, 5, 5, 5, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 9, 9, 9, 9, 2, 2, 2, 2, 8, 8, 8, 8, 3, 3, 3, 3, 7, 7, 7, 7, 4, 4, 4, 4, 6, 6",
    "8, 11, 9, 2, 8, 11, 7, 1, 1, 7, 0, 0, 0, 0, 5, 4, 4, 2, 2, 0, 6, 6, 3, 11, 4, 4, 4, 4, 8, 8, 8, 8, 3, 0, 6, 1, 2, 2, 2, 2, 7, 7, 7, 7, 5, 0, 3, 11, 0, 0, 7, 3, 3, 0, 6, 0, 0, 9, 4, 3, 3, 3, 3, 5, 5, 5, 5, 1, 1, 1, 1, 0, 0, 9, 9, 9, 9, 2, 8, 2, 0, 5, 1, 11, 6, 6, 6, 6, 0, 0, 0, 0, 7, 0, 4, 0, 1, 5, 4, 9",
};
// Looks a module's strip table up by name and returns a reference to the table itself, not a copy,
// which is why the tests below can take its address as well as index it. An unknown name is
// recorded with EXPECT_NE because googletest's ASSERT macros cannot be used in a function that
// returns a value.
const StripTable& strips_of(const char* module) {
    const ReelTables* t = module_tables(module);
    EXPECT_NE(t, nullptr) << module;
    // After the recorded failure the all-module fallback table is returned, so callers may index
    // the result without a null check of their own; the test then goes on, but is already marked
    // as failed.
    return t ? *t->D_REEL : REEL_ANI_ZERO;
}

// Parses each listing above into a strip table and compares it with the table the module really
// plays on. A change to a strip in the game's tables therefore needs the same change made by hand
// in the listing.
TEST(LaterModuleTables, NewStripsHoldTheCellsOfTheirRulesReelByReel) {
    const struct {
        const char* module;
        // A pointer to the whole array keeps REEL_COUNT in the type. A pointer to the first string
        // would lose the number of reels.
        const char* const (*reels)[REEL_COUNT];
    } cases[] = {
        {"g14", &MYSTERY_ON_FIRST_REEL},
        {"g16", &BONUS_ON_THREE_REELS_TWELVE_WILDS},
        {"g17", &MYSTERY_ON_FOUR_REELS},
        {"t08", &EIGHT_SYMBOLS_MIDDLE_BONUS},
        {"t09", &EIGHT_SYMBOLS_LAST_BONUS},
        {"t10", &AMOUNT_SYMBOLS},
        {"t11", &TWELVE_WILDS_SPREAD},
        {"t12", &NO_NINE},
        {"t13", &MYSTERY_NO_BONUS},
        {"t15", &BALL_RUNS},
        {"t17", &MYSTERY_MIDDLE_BONUS},
        {"t18", &WILDS_ON_OUTER_REELS},
        {"t21", &MYSTERY_FIRST_BONUS},
        {"t22", &NO_WILD},
    };
    // The failures inside are EXPECTs, so one run reports the wrong reels of all modules, each
    // under its module's name.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.module);
        // The listings come in several notations: runs such as "12x4", single numbers with spaces,
        // groups split by bars, and commas. All of them go through this one parser.
        const StripTable want = testing::strips_from_text(*c.reels);
        const StripTable& got = strips_of(c.module);
        // Compared reel by reel instead of as one table, so that a failure names the reel.
        for (int i = 0; i < REEL_COUNT; ++i) EXPECT_EQ(got[i], want[i]) << "reel " << i;
    }
}

// The cells in which two strips differ.
std::vector<std::pair<int, int>> differing(const StripTable& a, const StripTable& b) {
    // Each pair is (reel, position), gathered reel by reel with rising positions. Equal tables
    // give an empty list.
    std::vector<std::pair<int, int>> at;
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int p = 0; p < STRIP_LENGTH; ++p)
            if (a[i][p] != b[i][p]) at.emplace_back(i, p);
    return at;
}

// A strip that the rules give as another one with cells changed: it differs
// from its base exactly where `changes` says a cell changes, and there holds
// what `changes` gives for the cell (from the base's symbol, reel and
// position): the derived symbol, KEPT, ANY_OTHER (any symbol but the base's)
// or MAY_CHANGE (any symbol but a bonus symbol).
struct Derived {
    // The rule in words, used as the trace text when a cell of this case fails.
    const char* what;
    const StripTable* derived;
    const StripTable* base;
    // A std::function, because some rules capture local data (the g16 map, set D) and others
    // capture nothing, yet all stand in one array. `from` is the symbol in the base, never the one
    // in the derived strip.
    std::function<int(int from, int reel, int pos)> changes;
};

// The markers are negative so that they cannot be taken for a symbol: symbols start at 0, and 0 is
// itself a result that several rules return. A new marker needs its own branch in the loop below,
// or it would be compared as if it were a symbol.
constexpr int KEPT = -1, ANY_OTHER = -2, MAY_CHANGE = -3;

// Walks every cell of each derived strip, asks the case's rule what the base's symbol should have
// become there, and checks the derived cell against the answer. Cells the rule does not name must
// be unchanged, so a stray edit in either table shows up here.
TEST(LaterModuleTables, DerivedStripsDifferFromTheirBaseOnlyInTheirStatedCells) {
    // A reference to the shared set, also used by the t18 rule, which has to look at neighbouring
    // cells of the base and not just at the symbol it is given.
    const StripTable& D = STRIP_SET_D;
    // Maps (reel, position) to the new symbol. On reel 3 the five positions are those where t18's
    // listing, also derived from set D, keeps the bonus symbol 11; replacing them leaves g16
    // without one on that reel, as its listing above shows.
    const std::map<std::pair<int, int>, int> g16 = {{{3, 8}, 0},  {{3, 47}, 9}, {{3, 52}, 8}, {{3, 62}, 7},
                                                    {{3, 88}, 6}, {{4, 3}, 0},  {{4, 11}, 1}, {{4, 22}, 2},
                                                    {{4, 29}, 3}, {{4, 43}, 4}};
    // Each case holds the addresses of its two tables and a rule. The rules that capture do so by
    // reference, so the array must not outlive the g16 map and D above.
    const Derived cases[] = {
        {"g16: reel 3 at 8 47 52 62 88 and reel 4 at 3 11 22 29 43", &strips_of("g16"), &D,
         [&](int, int i, int p) {
             // A lookup with find instead of operator[], which a const map does not have and which
             // would insert a 0 for an absent cell.
             const auto at = g16.find({i, p});
             return at == g16.end() ? KEPT : at->second;
         }},
        {"t14: t16's reel 4 at 5 33 49 53 80 holds the mystery symbol", &strips_of("t14"), &strips_of("t16"),
         [](int, int i, int p) {
             // The check is on the position alone, so the rule gives R_QB for these five cells
             // whatever t16 holds there. Reels 0 to 3 must be identical in both strips.
             return i == 4 && (p == 5 || p == 33 || p == 49 || p == 53 || p == 80) ? R_QB : KEPT;
         }},
        {"t22: every wild of t19's strip is 0", &strips_of("t22"), &strips_of("t19"),
         [](int from, int, int) { return from == R_0W ? 0 : KEPT; }},
        {"t12: every 9 and reels 0-1's bonus symbols replaced", &strips_of("t12"), &D,
         [](int from, int i, int) { return from == R_10 || (i < 2 && from == R_0B) ? ANY_OTHER : KEPT; }},
        {"t18: reels 0 and 4's bonus symbols wild, reels 1-3's runs of four wilds 0 1 2 3", &strips_of("t18"), &D,
         [&](int from, int i, int p) {
             // On the outer reels the wilds of set D stay wild and its bonus symbols join them, so
             // the run rule below must not be reached for these reels.
             if (i == 0 || i == 4) return from == R_0B ? R_0W : KEPT;
             // On the inner reels just the wilds change. Their bonus symbols are kept, which gives
             // t18 bonus symbols on reels 1-3.
             if (from != R_0W) return KEPT;
             // Counts how many wilds of the base stand directly before this one; that count is the
             // new symbol. On reel 1 the run covers positions 11 to 14: at 13 the loop steps back
             // over 12 and 11, stops at 10, which holds a 5, and yields 2. The four cells thus
             // become 0 1 2 3.
             int run = 0;
             while (p - run - 1 >= 0 && D[i][p - run - 1] == R_0W) ++run;
             // The count has to be taken from the base: in the derived strip the run has already
             // been replaced and there would be no wilds to count. The search stops at position 0
             // and does not wrap round to the strip's end.
             return run;
         }},
        {"t15's free spins: the mystery symbols of reel 0 wild", &STRIP_SET_T15_FREE, &strips_of("t15"),
         [](int from, int i, int) { return i == 0 && from == R_QB ? R_0W : KEPT; }},
        {"t13 reels 1-4: t17's with every bonus symbol wild and some mystery symbols changed", &strips_of("t13"),
         &strips_of("t17"),
         [](int from, int i, int) {
             // Bonus symbols are settled first and exactly: each must have become wild.
             if (from == R_0B) return R_0W;
             // The looser answer covers mystery symbols on reels 1 to 4, where some stay and some
             // do not. On reel 1, t17 has 12 12 12 at positions 41 to 43 and t13 has 12 9 0. Reel
             // 0 allows no change, and the next test also demands that it equals t17's.
             return from == R_QB && i > 0 ? MAY_CHANGE : KEPT;
         }},
    };
    // All cases and all their cells are checked even after a failure, so one run shows the full
    // set of wrong cells.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set once a cell is found that differs from the base.
        bool any = false;
        for (int i = 0; i < REEL_COUNT; ++i)
            for (int p = 0; p < STRIP_LENGTH; ++p) {
                // `from` is what the base holds and `to` is what the derived strip holds at the
                // same reel and position. Swapping the two tables would turn every rule round.
                const int from = (*c.base)[i][p], to = (*c.derived)[i][p];
                const int want = c.changes(from, i, p);
                // The markers are tested before the plain comparison at the end, which treats
                // whatever remains as a symbol.
                if (want == KEPT) {
                    EXPECT_EQ(to, from) << "reel " << i << " position " << p;
                } else if (want == ANY_OTHER) {
                    // The rule fixes which cells change but not to what. The exact symbols of t12
                    // are held by its listing in the first test.
                    EXPECT_NE(to, from) << "reel " << i << " position " << p;
                } else if (want == MAY_CHANGE) {
                    // A cell that stayed the mystery symbol passes as well as one that changed.
                    // What may not appear is a bonus symbol, since t13 has none.
                    EXPECT_NE(to, R_0B) << "reel " << i << " position " << p;
                } else {
                    EXPECT_EQ(to, want) << "reel " << i << " position " << p;
                }
                // Taken from the cells themselves and not from the rule's answer, so a MAY_CHANGE
                // cell that kept its symbol does not count as a change.
                any |= to != from;
            }
        // A rule that never finds its symbol in the base, or a strip compared with an equal one,
        // would pass all the comparisons above. Asking for at least one real difference rules that
        // out.
        EXPECT_TRUE(any);
    }
}

// Whole reels that one strip takes from another must stay equal to it, so a change to a reel here
// has to be made in each strip that shares it.
TEST(LaterModuleTables, StripsThatReuseReelsOfAnother) {
    const StripTable &t08 = strips_of("t08"), &t09 = strips_of("t09"), &t17 = strips_of("t17"),
                     &t21 = strips_of("t21"), &t13 = strips_of("t13");
    // Entry i is the t08 reel that t09 shows as its reel i: t08's reel 4 moves to second place and
    // its reels 1, 2 and 3 each move one place right. The bonus reels 1-3 of t08 so become 2-4 in
    // t09.
    const int t09_order[REEL_COUNT] = {0, 4, 1, 2, 3};
    for (int i = 0; i < REEL_COUNT; ++i) {
        EXPECT_EQ(t09[i], t08[t09_order[i]]) << "t09 reel " << i;
        // t21 is t17 turned by one reel: its reel 0 is t17's reel 1, and its reel 4 wraps round to
        // t17's reel 0. This is what moves the bonus symbols from reels 1-3 to reels 0-2.
        EXPECT_EQ(t21[i], t17[(i + 1) % REEL_COUNT]) << "t21 reel " << i;
    }
    // These two follow the same turn by one against set G7 as the look-alikes below (t17's reel i
    // beside reel i + 1), but are equal cell for cell.
    EXPECT_EQ(t17[2], STRIP_SET_G7[3]);
    EXPECT_EQ(t17[3], STRIP_SET_G7[4]);
    // The one reel of t13 that is t17's without any change; the derived-strip test handles the
    // other four.
    EXPECT_EQ(t13[0], t17[0]);
    // Look-alikes: t17's reels 0, 1 and 4 are g07's reels 1, 2 and 0 but for
    // 3, 1 and 15 cells.
    const struct {
        int reel, g07_reel;
        // The number of differing cells, as size_t to match what size() returns in the comparison.
        size_t cells;
    } alike[] = {{0, 1, 3}, {1, 2, 1}, {4, 0, 15}};
    for (const auto& a : alike) {
        // `differing` works on whole tables, so each reel is put into slot 0 of a table of its
        // own. The braces zero the other four reels; they are then equal on both sides and add
        // nothing to the count.
        StripTable one{}, other{};
        one[0] = t17[a.reel];
        other[0] = STRIP_SET_G7[a.g07_reel];
        // Pins how many cells differ, not which. An edit that makes one more cell differ, or one
        // fewer, fails here and tells the maintainer that the two reels are not the same.
        EXPECT_EQ(differing(one, other).size(), a.cells) << "t17 reel " << a.reel;
    }
    // t15 and g16 both change set D's reel 3 at position 8, to 9 and to 0.
    EXPECT_EQ(strips_of("t15")[3][8], 9);
    // The same cell is entry {3, 8} of the g16 map in the derived-strip test, so the two places
    // must be changed together.
    EXPECT_EQ(strips_of("g16")[3][8], 0);
    // t15's mystery symbols stand on reel 0 in three runs of three.
    std::vector<int> at;
    // Scanning upwards leaves the positions sorted, as the expected list is written.
    for (int p = 0; p < STRIP_LENGTH; ++p)
        if (strips_of("t15")[0][p] == R_QB) at.push_back(p);
    // Comparing the whole list also fixes the count: a tenth mystery symbol on reel 0 would fail.
    // These nine cells are the ones that the free-spin strip turns into wilds.
    EXPECT_EQ(at, (std::vector<int>{40, 41, 42, 61, 62, 63, 77, 78, 79}));
}

// t24's strip follows a formula, so it has no listing above; this test recomputes each cell from
// the stop number.
TEST(LaterModuleTables, SingleLineStripsFollowTheirRule) {
    const StripTable& t = strips_of("t24");
    for (int s = 0; s < STRIP_LENGTH; ++s) {
        // Outer reels repeat 0 to 9 and then a bonus symbol, every 11 stops: stop 9 holds 9, stop
        // 10 the bonus, stop 11 holds 0 again. The last bonus is at stop 98. Stop 99 breaks the
        // pattern, holding 2 where 99 % 11 would give 0, so it must be tested first.
        const int outer = s == 99 ? 2 : (s % 11 == 10 ? R_0B : s % 11);
        // Reels 0, 2 and 4 are the same strip.
        for (int i : {0, 2, 4}) EXPECT_EQ(t[i][s], outer) << "reel " << i << " stop " << s;
        // Reels 1 and 3 count down with period 10 and hold no bonus symbol: stop 0 is 9, stop 9 is
        // 0 and stop 10 is 9 again.
        for (int i : {1, 3}) EXPECT_EQ(t[i][s], 9 - s % 10) << "reel " << i << " stop " << s;
    }
}

// Every strip table is defined once: two tables with the same cells are one.
TEST(LaterModuleTables, NoStripIsDefinedTwice) {
    // Pointers, because the test has to tell one table used by several modules from two tables
    // with equal contents.
    std::vector<const StripTable*> tables;
    for (const auto& m : MODULE_TABLES) tables.push_back(m.tables.D_REEL);
    // The free-spin strips are included, so one that merely repeated a base strip would be found
    // too.
    for (const auto& m : FREE_SPIN_TABLES) tables.push_back(m.tables.D_REEL);
    // Pairs at the same address are skipped: modules may share a set such as STRIP_SET_D as long
    // as they point to the one table. Each other pair is met twice, once in either order, so one
    // duplicate is reported more than once.
    for (const StripTable* a : tables)
        for (const StripTable* b : tables)
            if (a != b) {
                EXPECT_NE(*a, *b);
            }
}

// Checks which shared objects each module's tables point to. Nearly all comparisons here are of
// addresses, so a private copy of a line set or pay table fails even when its contents are equal.
TEST(LaterModuleTables, EveryModuleTakesItsWindowLinesPaysAndStrip) {
    // The tables refer to a line set by its first row, so the expected values are taken with
    // data().
    const LineRow* L30 = WIN_LINE_30.data();
    const LineRow* L50 = WIN_LINE_50.data();
    const LineRow* L34443 = WIN_LINE_34443.data();
    const LineRow* L33444 = WIN_LINE_33444.data();
    const struct {
        const char* module;
        const WindowShape* shape;
        const LineRow* lines;
        // How many lines count, kept apart from the line set: modules on L30 play 30, 25 or just 1
        // of its lines, and those on L50 play 40.
        int played;
        const PayTable* pays;
        const StripTable* strips;  // a shared set, or nullptr for the module's own
    } cases[] = {
        {"g09", &WINDOW_5X3, L30, 30, &WIN_JUMSU_COMMON, &STRIP_SET_C},
        {"g10", &WINDOW_5X4, L50, 40, &WIN_JUMSU_COMMON, &STRIP_SET_D},
        {"g13", &WINDOW_5X4, L50, 40, &WIN_JUMSU_COMMON, &STRIP_SET_D},
        {"g14", &WINDOW_5X4, L50, 40, &WIN_JUMSU_COMMON, nullptr},
        {"g15", &WINDOW_5X4, L50, 40, &WIN_JUMSU_COMMON, &STRIP_SET_D},
        {"g16", &WINDOW_5X4, L50, 40, &WIN_JUMSU_COMMON, nullptr},
        {"g17", &WINDOW_5X4, L50, 40, &WIN_JUMSU_COMMON, nullptr},
        {"g18", &WINDOW_5X4, L50, 40, &WIN_JUMSU_COMMON, &STRIP_SET_D},
        {"t07", &WINDOW_5X4, L50, 40, &WIN_JUMSU_COMMON, &STRIP_SET_D},
        {"t08", &WINDOW_34443, L34443, 50, &WIN_JUMSU_WILD600, nullptr},
        {"t09", &WINDOW_33444, L33444, 50, &WIN_JUMSU_WILD600, nullptr},
        {"t10", &WINDOW_5X4, L50, 40, &WIN_JUMSU_T10, nullptr},
        {"t11", &WINDOW_5X4, L50, 40, &WIN_JUMSU_COMMON, nullptr},
        {"t12", &WINDOW_33444, L33444, 50, &WIN_JUMSU_WILD800, nullptr},
        {"t13", &WINDOW_5X3, L30, 25, &WIN_JUMSU_COMMON, nullptr},
        {"t14", &WINDOW_5X3, L30, 30, &WIN_JUMSU_COMMON, nullptr},
        {"t15", &WINDOW_5X3, L30, 30, &WIN_JUMSU_COMMON, nullptr},
        {"t16", &WINDOW_5X3, L30, 30, &WIN_JUMSU_COMMON, &STRIP_SET_A},
        {"t17", &WINDOW_5X3, L30, 25, &WIN_JUMSU_COMMON, nullptr},
        {"t18", &WINDOW_34443, L34443, 50, &WIN_JUMSU_COMMON, nullptr},
        {"t19", &WINDOW_5X3, L30, 25, &WIN_JUMSU_COMMON, &STRIP_SET_C},
        {"t20", &WINDOW_5X3, L30, 25, &WIN_JUMSU_COMMON, &STRIP_SET_C},
        {"t21", &WINDOW_5X3, L30, 25, &WIN_JUMSU_COMMON, nullptr},
        {"t22", &WINDOW_5X3, L30, 25, &WIN_JUMSU_COMMON, nullptr},
        {"t23", &WINDOW_5X4, L50, 40, &WIN_JUMSU_COMMON, &STRIP_SET_D},
        {"t24", &WINDOW_5X3, L30, 1, &WIN_JUMSU_T24, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.module);
        const ReelTables* t = module_tables(c.module);
        // ASSERT instead of EXPECT, because the lines below read through the pointer. An unknown
        // module ends the whole test here, leaving the modules after it unchecked.
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->shape, c.shape);
        EXPECT_EQ(t->WIN_LINE, c.lines);
        EXPECT_EQ(t->lines, c.played);
        EXPECT_EQ(t->WIN_JUMSU_DIM, c.pays);
        EXPECT_EQ(t->D_REEL_ANI, &REEL_ANI_ZERO);
        // Wrapped in a string_view because == on two const char* compares addresses, not text. t24
        // is the one module of the list whose bonus symbols count in the middle row alone; the
        // last test depends on it.
        EXPECT_EQ(t->bonus_rows, std::string_view(c.module) == "t24" ? MIDDLE_ROW : ALL_ROWS);
        // With nullptr the strip is not checked here. Its cells are covered elsewhere: t14 by the
        // derived-strip test, t24 by the single-line test and the rest by their listings.
        if (c.strips) {
            EXPECT_EQ(t->D_REEL, c.strips);
        }
    }
    ASSERT_NE(free_spin_tables("t15"), nullptr);
    EXPECT_EQ(free_spin_tables("t15")->D_REEL, &STRIP_SET_T15_FREE);
    // A module without free-spin tables of its own gives a null pointer, not its ordinary tables,
    // so callers must check before reading.
    EXPECT_EQ(free_spin_tables("t14"), nullptr);
}

TEST(LaterModuleTables, IrregularWindowsLinesAndPaysAsTheirRulesListThem) {
    const struct {
        const WindowShape* shape;
        // In both windows the four lists follow from the first: for a reel of n symbols, `loc` is
        // n - 1, `view` is n + 2 and `stop` is n + 1. A reel of 3 gives 2, 5, 4 and a reel of 4
        // gives 3, 6, 5. Keep them in step when adding a window.
        std::array<int, 5> su, loc, view, stop;
    } windows[] = {
        {&WINDOW_34443, {3, 4, 4, 4, 3}, {2, 3, 3, 3, 2}, {5, 6, 6, 6, 5}, {4, 5, 5, 5, 4}},
        {&WINDOW_33444, {3, 3, 4, 4, 4}, {2, 2, 3, 3, 3}, {5, 5, 6, 6, 6}, {4, 4, 5, 5, 5}},
    };
    for (const auto& w : windows) {
        // `rows` is the height of the tallest reel, so it is 4 even though some reels show 3
        // symbols. Use symbol_su for a reel's own height.
        EXPECT_EQ(w.shape->rows, 4);
        EXPECT_EQ(w.shape->symbol_su, w.su);
        EXPECT_EQ(w.shape->symbol_loc, w.loc);
        EXPECT_EQ(w.shape->view_symbolsu, w.view);
        EXPECT_EQ(w.shape->symbol_stop_cnt, w.stop);
    }
    // First, a middle and last line of each set, as the rules number them from 1.
    EXPECT_EQ(WIN_LINE_34443[0], (LineRow{0, 0, 0, 0, 0}));
    // Each entry is a row on that reel, counted from 0. Row 3 exists on the three middle reels of
    // this window, while the outer ones end at row 2, so a line through their last rows reads 2 3
    // 3 3 2.
    EXPECT_EQ(WIN_LINE_34443[1], (LineRow{2, 3, 3, 3, 2}));
    EXPECT_EQ(WIN_LINE_34443[3], (LineRow{2, 2, 2, 2, 2}));
    EXPECT_EQ(WIN_LINE_34443[24], (LineRow{1, 0, 2, 0, 1}));
    EXPECT_EQ(WIN_LINE_34443[49], (LineRow{2, 2, 0, 2, 2}));
    EXPECT_EQ(WIN_LINE_33444[0], (LineRow{1, 1, 1, 1, 1}));
    EXPECT_EQ(WIN_LINE_33444[24], (LineRow{0, 1, 2, 2, 2}));
    EXPECT_EQ(WIN_LINE_33444[49], (LineRow{1, 1, 2, 1, 0}));
    // The derived pay tables differ from the common one only in five wilds.
    for (const auto* pays : {&WIN_JUMSU_WILD600, &WIN_JUMSU_WILD800}) {
        // Works on a copy, since the shared pay table must stay as it is.
        PayTable same = *pays;
        // Puts the common value back into the single cell that may differ. If the copy then equals
        // the common table, no other pay was altered. The second index is the number of matching
        // symbols less one, so 4 means five of a kind.
        same[R_0W][4] = WIN_JUMSU_COMMON[R_0W][4];
        EXPECT_EQ(same, WIN_JUMSU_COMMON);
    }
    EXPECT_EQ(WIN_JUMSU_WILD600[R_0W][4], 600);
    EXPECT_EQ(WIN_JUMSU_WILD800[R_0W][4], 800);
    EXPECT_EQ(WIN_JUMSU_T10[7], (std::array<int, 5>{0, 0, 2000, 4000, 6000}));
    // t10's strips have no symbol 8, and its row pays nothing for any count.
    EXPECT_EQ(WIN_JUMSU_T10[8], (std::array<int, 5>{0, 0, 0, 0, 0}));
    EXPECT_EQ(WIN_JUMSU_T24[0], (std::array<int, 5>{0, 0, 5, 10, 100}));
    // Rows 0 and 9 pay 100 and 1000 for five of a kind, the two ends of the range that the last
    // test runs through.
    EXPECT_EQ(WIN_JUMSU_T24[9], (std::array<int, 5>{0, 0, 40, 80, 1000}));
}

// Fills the window with wilds and scores it with both the game's scorer and the reference scorer,
// which ties together the number of lines, the line rows and the five-wild pay of a module.
TEST(LaterModuleTables, AWindowOfWildsPaysEveryLineFiveWilds) {
    const struct {
        const char* module;
        // Lines played times the pay for five wilds: t08 plays 50 lines at 600 and must give
        // 30000. For t10 and t24, which have pay tables of their own, such a window pays 0.
        int raw;
    } cases[] = {
        {"t07", 40 * 1000}, {"t08", 50 * 600}, {"t09", 50 * 600}, {"t12", 50 * 800},
        {"t18", 50 * 1000}, {"t13", 25 * 1000}, {"t10", 0},       {"t24", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.module);
        // Read without a null check, so a name added to the cases must exist in the module tables.
        const ReelTables& t = *module_tables(c.module);
        Window w;
        for (auto& reel : w)
            for (int& cell : reel) cell = R_0W;
        EXPECT_EQ(LineScorer(t).score_window(w).raw, c.raw);
        // Both scorers are held to the written product and not just to each other, so an error
        // common to the two would still fail.
        EXPECT_EQ(testing::reference_score(t, w).raw, c.raw);
    }
}

// Sets t24's reels by formula so that one symbol fills the single line, and checks that the pay is
// 100 times W for each W from 1 to 10.
TEST(LaterModuleTables, SingleLineDerivedStopsPayTheHundredsOfTheTarget) {
    const ReelTables& t = *module_tables("t24");
    const LineScorer scorer(t);
    for (int W = 1; W <= 10; ++W) {
        SCOPED_TRACE(W);
        // For W = 3 the outer reels stop at 12 and the inner ones at 16. The line reads one
        // position further on: 13 % 11 is 2 on the outer reels and 9 - 17 % 10 is 2 on the inner
        // ones, so all five show symbol W - 1.
        const int stops[REEL_COUNT] = {W + 9, 19 - W, W + 9, 19 - W, W + 9};
        // Checks the strip cells before scoring, so that a fault in the strip is told apart from
        // one in the scorer. The remainder keeps the index on the strip should a stop be its last
        // position.
        for (int i = 0; i < REEL_COUNT; ++i) EXPECT_EQ((*t.D_REEL)[i][(stops[i] + 1) % STRIP_LENGTH], W - 1);
        const auto s = scorer.score_stops(stops);
        // Five of symbol W - 1 on one line pay 100 * W: 300 for W = 3.
        EXPECT_EQ(s.raw, 100 * W);
        // Bonus symbols do come next to the line: at W = 1 the outer reels have one at position
        // 10, just before the line's 11, and at W = 10 one at 21, just after its 20. The count
        // stays 0 because t24 looks for them in the middle row alone.
        EXPECT_EQ(s.bonus, 0);
    }
}

}  // namespace
}  // namespace games
