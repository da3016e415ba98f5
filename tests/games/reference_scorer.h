#pragma once
// The plain scorer the fast one is checked against: every kind 0-10 walks every
// line from reel 0 while the cell shows the kind or a wild, exactly as the game
// rules are stated, then the bonus symbols are counted over each reel's own
// rows (those the tables count bonus symbols in).
// The benchmark measures the builder with this same scorer.
#include <vector>

#include "framework/line_str.h"
#include "games/common/reel_tables.h"
#include "session/pub_static.h"

namespace games::testing {

struct PlainScore {
    int raw = 0;    // sum of the table pays of every paying line
    int bonus = 0;  // bonus symbols in the window
};

// Scores the window and writes every line's result into `lines` (t.lines
// entries); allocates nothing.
inline PlainScore plain_score(const ReelTables& t, const int (&window)[REEL_COUNT][MAX_ROWS], LINE_STR* lines) {
    PlainScore s;
    for (int l = 0; l < t.lines; ++l) lines[l] = LINE_STR{};
    const PayTable& pay = *t.WIN_JUMSU_DIM;
    for (int kind = 0; kind <= R_0W; ++kind) {
        int sum = 0;
        for (int l = 0; l < t.lines; ++l) {
            int n = 0, w = 0;
            for (int i = 0; i < REEL_COUNT; ++i) {
                const int cell = window[i][t.WIN_LINE[l][i]];
                if (cell != kind && cell != R_0W) break;
                ++n;
                if (cell == R_0W) ++w;
            }
            int p = -1;
            if (n == 5) {
                if (kind == R_0W || w != 5) p = pay[kind][4];
            } else if (n == 4) {
                if (w != 4) p = pay[kind][3];
            } else if (n == 3) {
                if (w != 3) p = pay[kind][2];
            }
            if (p < 0) continue;
            lines[l] = LINE_STR{n, kind, pub_static::ConvertJumsu(p)};
            sum += p;
        }
        s.raw += sum;
    }
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int k = 0; k < t.shape->symbol_su[i]; ++k)
            if (window[i][k] == R_0B && (t.bonus_rows >> k) & 1u) ++s.bonus;
    return s;
}

struct ReferenceScore {
    int raw = 0;
    int bonus = 0;
    std::vector<LINE_STR> lines;
};

inline ReferenceScore reference_score(const ReelTables& t, const int (&window)[REEL_COUNT][MAX_ROWS]) {
    ReferenceScore s;
    s.lines.assign(static_cast<size_t>(t.lines), LINE_STR{});
    const PlainScore p = plain_score(t, window, s.lines.data());
    s.raw = p.raw;
    s.bonus = p.bonus;
    return s;
}

}  // namespace games::testing
