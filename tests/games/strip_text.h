#pragma once
// Strips as a test writes them out from the rules: one text per reel holding
// its 100 positions, separated by blanks, commas or '|', where "axn" stands for
// n positions in a row that hold symbol a.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "games/common/reel_tables.h"

namespace games::testing {

inline StripTable strips_from_text(const char* const (&reels)[REEL_COUNT]) {
    StripTable t{};
    for (int i = 0; i < REEL_COUNT; ++i) {
        std::string text = reels[i];
        std::replace(text.begin(), text.end(), ',', ' ');
        std::replace(text.begin(), text.end(), '|', ' ');
        std::istringstream in(text);
        std::string item;
        int k = 0;
        while (in >> item) {
            const auto x = item.find('x');
            const int symbol = std::stoi(item.substr(0, x));
            const int times = x == std::string::npos ? 1 : std::stoi(item.substr(x + 1));
            for (int n = 0; n < times; ++n, ++k)
                if (k < STRIP_LENGTH) t[i][k] = symbol;
        }
        EXPECT_EQ(k, STRIP_LENGTH) << "reel " << i;
    }
    return t;
}

}  // namespace games::testing
