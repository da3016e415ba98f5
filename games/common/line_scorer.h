#pragma once
// Scores a reel window against a module's lines and pay table.
//
// Every line is a bit in a 64-bit mask. For each reel the scorer knows which
// lines run through each of its rows, so a window column turns into one mask
// per kind ("lines whose cell on this reel shows the kind") and one for wilds.
// The lines paying n of kind k are then a few AND operations across the reels,
// and a line can only ever pay one kind: the first non-wild cell of the line
// decides it, and a line of five wilds pays as the wild. The result is the same
// as walking every line once per kind, with no allocation and no per-line loop.
//
// Columns of the unchanged strips are also prepared for every stop, so a try
// that no event rewrites is scored from its five stops without filling a window.
#include <cstdint>
#include <vector>

#include "framework/line_str.h"
#include "games/common/reel_tables.h"

namespace games {

// A window: [reel][row], row 0 at the top; rows beyond the shape are unused.
using Window = int[REEL_COUNT][MAX_ROWS];

class LineScorer {
public:
    struct Result {
        int raw = 0;    // sum of the table pays of every paying line (pay-table points)
        int bonus = 0;  // bonus symbols (11) in the window's cells
    };

    explicit LineScorer(const ReelTables& tables);

    // Takes the tables again (after a module changed its strips or pay table).
    void rebuild(const ReelTables& tables);

    Result score_window(const Window& window) const;
    Result score_stops(const int (&stops)[REEL_COUNT]) const;

    // Writes every line's result for the window into `out` (lines entries):
    // paying lines {run, kind, converted pay}, the others {0, -1, 0}.
    void write_lines(const Window& window, LINE_STR* out) const;

    int lines() const { return lines_; }
    int rows() const { return rows_; }
    // The smallest positive converted line pay and the unit every converted
    // line pay is a multiple of (both 5 with the common table).
    int min_line_pay() const { return min_pay_; }
    int line_pay_unit() const { return pay_unit_; }

private:
    // One reel of the window as line masks.
    struct Column {
        uint64_t kind[10];   // lines whose cell on this reel shows kind k (0-9)
        uint64_t wild;       // lines whose cell on this reel shows a wild
        uint32_t kinds;      // bit k: kind k shows somewhere in the column
        int bonus;           // bonus symbols in the column
    };
    // What the scoring needs of the five reels: their wild masks and kinds, and
    // (on demand) the lines where a reel shows a given kind.
    struct Reels {
        uint64_t wild[REEL_COUNT];
        uint32_t kinds[REEL_COUNT];
        int bonus;
    };
    struct Paying {
        uint64_t run[3];     // lines paying a run of 3, 4, 5 of the kind
    };

    Column column_of(int reel, const int* cells) const;
    template <int ROWS>
    Reels reels_of(const Window& window) const;
    template <int ROWS>
    uint64_t kind_lines(const Window& window, int reel, int kind) const;
    template <int ROWS>
    Result score_window_rows(const Window& window) const;
    template <typename KindLines, typename Fn>
    void for_each_paying(const Reels& r, KindLines&& kind_lines, Fn&& fn) const;
    template <typename KindLines>
    int raw_pay(const Reels& r, KindLines&& kind_lines) const;

    PayTable pay_{};
    int lines_ = 0;
    int rows_ = 0;
    int min_pay_ = 0;
    int pay_unit_ = 0;
    uint64_t row_lines_[REEL_COUNT][MAX_ROWS]{};
    std::vector<Column> stop_columns_;  // [reel * STRIP_LENGTH + stop]
};

}  // namespace games
