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
    int n = 0;
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int r = 0; r < t.shape->symbol_su[size_t(i)]; ++r)
            if (window[i][r] == R_QB || (with_extra && window[i][r] == R_EB)) {
                window[i][r] = symbol;
                ++n;
            }
    return n;
}

}  // namespace games
