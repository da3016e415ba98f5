#include "games/common/mystery_symbols.h"

#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace games {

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

namespace {

// The cells of `window` showing `a` or `b` on their reel's own rows, looked
// at without a branch on their symbol (an event's rewrites make it
// unpredictable); with Write each of them shows `to` instead (a row beyond
// the reel's own keeps its cell). Returns how many there are. With One, a
// and b are the same symbol: one compare a row.
// (Cells: a window's rows, const where nothing is written.)
template <bool Write, bool One, class Cells>
int match_cells(Cells* window, const ReelTables& t, int a, int b, int to) {
    static_assert(MAX_ROWS == 4);
    int n = 0;
#if defined(__SSE2__)
    // A reel's four rows at once. (The rows are read before the loop: its
    // stores could otherwise be taken for writes to the tables.)
    // (Indexed by the rows' low three bits: a count of more than four, which
    // no table has, reads all four rows.)
    alignas(16) static constexpr int kOwnRows[8][MAX_ROWS] = {
        {0, 0, 0, 0},     {-1, 0, 0, 0},    {-1, -1, 0, 0},   {-1, -1, -1, 0},
        {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}};
    std::array<int, REEL_COUNT> rows = t.shape->symbol_su;
    const __m128i va = _mm_set1_epi32(a), vb = _mm_set1_epi32(b), vto = _mm_set1_epi32(to);
    // (A hit lane is -1: the hits are counted per lane and summed once.)
    __m128i hits = _mm_setzero_si128();
#pragma GCC unroll 5
    for (int i = 0; i < REEL_COUNT; ++i) {
        const __m128i own = _mm_load_si128(reinterpret_cast<const __m128i*>(kOwnRows[rows[size_t(i)] & 7]));
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(window[i]));
        const __m128i shows = One ? _mm_cmpeq_epi32(v, va) : _mm_or_si128(_mm_cmpeq_epi32(v, va), _mm_cmpeq_epi32(v, vb));
        const __m128i hit = _mm_and_si128(shows, own);
        if constexpr (Write)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(window[i]),
                             _mm_or_si128(_mm_andnot_si128(hit, v), _mm_and_si128(hit, vto)));
        hits = _mm_sub_epi32(hits, hit);
    }
    hits = _mm_add_epi32(hits, _mm_shuffle_epi32(hits, _MM_SHUFFLE(1, 0, 3, 2)));
    hits = _mm_add_epi32(hits, _mm_shuffle_epi32(hits, _MM_SHUFFLE(2, 3, 0, 1)));
    n = _mm_cvtsi128_si32(hits);
#else
    for (int i = 0; i < REEL_COUNT; ++i) {
        const int rows = t.shape->symbol_su[size_t(i)];
        for (int r = 0; r < MAX_ROWS; ++r) {
            const int cell = window[i][r];
            const int hit = static_cast<int>((cell == a) | (cell == b)) & static_cast<int>(r < rows);
            if constexpr (Write) window[i][r] = cell ^ ((cell ^ to) & -hit);
            n += hit;
        }
    }
#endif
    return n;
}

}  // namespace

int count_cells(const Window& window, const ReelTables& t, int a, int b) {
    return a == b ? match_cells<false, true>(window, t, a, b, 0) : match_cells<false, false>(window, t, a, b, 0);
}

int replace_cells(Window& window, const ReelTables& t, int a, int b, int to) {
    return a == b ? match_cells<true, true>(window, t, a, b, to) : match_cells<true, false>(window, t, a, b, to);
}

int reveal_mystery(Window& window, const ReelTables& t, int symbol, bool with_extra) {
    return replace_cells(window, t, R_QB, with_extra ? R_EB : R_QB, symbol);
}

}  // namespace games
