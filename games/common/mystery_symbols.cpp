#include "games/common/mystery_symbols.h"

namespace games {

int count_cells(const Window& window, const ReelTables& t, int kind) {
    int n = 0;
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int r = 0; r < t.shape->symbol_su[size_t(i)]; ++r) n += window[i][r] == kind;
    return n;
}

bool reel_full_of(const Window& window, const ReelTables& t, int i, int kind) {
    for (int r = 0; r < t.shape->symbol_su[size_t(i)]; ++r)
        if (window[i][r] != kind) return false;
    return true;
}

void replace_on_reel(Window& window, const ReelTables& t, int i, int from, int to) {
    for (int r = 0; r < t.shape->symbol_su[size_t(i)]; ++r)
        if (window[i][r] == from) window[i][r] = to;
}

namespace {

// The cells of `kind` reel i shows at stop `num`.
int at_stop(const ReelTables& t, int i, int num, int kind) {
    int n = 0;
    const int rows = t.shape->symbol_su[size_t(i)];
    for (int k = 0; k < rows; ++k) n += (*t.D_REEL)[size_t(i)][size_t((num + k) % STRIP_LENGTH)] == kind;
    return n;
}

}  // namespace

bool stop_full_of(const ReelTables& t, int i, int num, int kind) {
    return at_stop(t, i, num, kind) == t.shape->symbol_su[size_t(i)];
}

int count_at_stops(const ReelTables& t, const int (&stops)[REEL_COUNT], int kind) {
    int n = 0;
    for (int i = 0; i < REEL_COUNT; ++i) n += at_stop(t, i, stops[i], kind);
    return n;
}

int reveal_mystery(Window& window, const ReelTables& t, int symbol, bool with_extra) {
    // Every cell is looked at without a branch on its symbol (an event's
    // rewrites make it unpredictable); a row beyond the reel's own keeps
    // its cell.
    const int extra = with_extra ? R_EB : R_QB;
    int n = 0;
    for (int i = 0; i < REEL_COUNT; ++i) {
        const int rows = t.shape->symbol_su[size_t(i)];
        for (int r = 0; r < MAX_ROWS; ++r) {
            const int cell = window[i][r];
            const int hit = static_cast<int>((cell == R_QB) | (cell == extra)) & static_cast<int>(r < rows);
            window[i][r] = cell ^ ((cell ^ symbol) & -hit);
            n += hit;
        }
    }
    return n;
}

}  // namespace games
