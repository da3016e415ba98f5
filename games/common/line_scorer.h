#pragma once
// Scores a reel window against a module's lines and pay table.
//
// Every line is a bit in a 64-bit mask. For each reel the scorer knows which
// lines run through each of its rows, so a window column gives one mask per
// kind ("lines whose cell on this reel shows the kind") and one for wilds.
// The lines paying n of kind k are then a few AND operations across the reels,
// and a line can only ever pay one kind: the first non-wild cell of the line
// decides it, and a line of five wilds pays as the wild. The result is the same
// as walking every line once per kind, with no allocation and no per-line loop.
//
// Columns of the unchanged strips are also prepared for every stop, so a try
// that no event rewrites is scored from its five stops without filling a
// window, and a rewritten try builds only the columns of the reels it changed.
//
// Each reel has its own rows (a window may show three rows on some reels and
// four on others): a column reads only its reel's rows, and the bonus count
// only those of them that the tables' bonus rows name.
#include <cstddef>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "framework/line_str.h"
#include "games/common/reel_tables.h"

namespace games {

// A window: [reel][row], row 0 at the top; rows beyond a reel's own are unused.
using Window = int[REEL_COUNT][MAX_ROWS];

// How many of a reel's four rows are set in a row mask.
inline constexpr uint8_t ROWS_SET[1u << MAX_ROWS] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};

class LineScorer {
public:
    struct Result {
        int raw = 0;    // sum of the table pays of every paying line (pay-table points)
        int bonus = 0;  // bonus symbols (11) in the window's counted cells
    };

    // One reel of a window: the lines where it shows a wild, the lines where
    // it shows each kind 0-9 (ten masks, kept apart so that the hot fields of
    // every stop's column stay close together), the kinds it shows and its
    // bonus symbols.
    // Left uninitialised by default: a try declares five of them and fills only
    // those it needs; column_of fills every field.
    struct Column {
        uint64_t wild;
        const uint64_t* kind;  // [10]
        uint16_t kinds;        // bit k: kind k (0-9) shows in the column
        uint8_t bonus;
    };

    // The five columns of one try: the prepared column of each reel's stop,
    // or one built from the window where a rewrite changed the reel.
    // Masks of a column built from cells: kinds 0-9, the wild, and a slot for
    // every other symbol.
    static constexpr int KIND_SLOTS = 12;

    struct Columns {
        const Column* reel[REEL_COUNT];
        Column own[REEL_COUNT];
        uint64_t own_slots[REEL_COUNT][KIND_SLOTS];
        int bonus;
    };

    explicit LineScorer(const ReelTables& tables);
    // Columns point into the scorer's own tables: a copy would point into
    // the original's.
    LineScorer(const LineScorer&) = delete;
    LineScorer& operator=(const LineScorer&) = delete;

    // Takes the tables again (after a module changed its strips or pay table).
    void rebuild(const ReelTables& tables);

    Result score_window(const Window& window) const;
    Result score_stops(const int (&stops)[REEL_COUNT]) const;

    // The cells reel i shows at a stop (row 0 at the top), its rows beyond
    // the reel's own 0, as a window filled from the strip holds them.
    struct alignas(16) Face {
        int cell[MAX_ROWS];
    };
    const Face& stop_face(int reel, int stop) const {
        return stop_faces_[static_cast<std::size_t>(reel) * STRIP_LENGTH + static_cast<std::size_t>(stop)];
    }

    // The columns of the unchanged strips at these stops.
    void columns_of_stops(const int (&stops)[REEL_COUNT], Columns& out) const {
        // (The bonus counts come from their own small table: a window that
        // pays nothing never reads the columns of its last two reels.)
        const Column* reel = stop_columns_.data();
        const uint8_t* bonus_of = stop_bonus_.data();
        int bonus = 0;
        for (int i = 0; i < REEL_COUNT; ++i, reel += STRIP_LENGTH, bonus_of += STRIP_LENGTH) {
            out.reel[i] = reel + stops[i];
            bonus += bonus_of[stops[i]];
        }
        out.bonus = bonus;
    }
    // Whether every reel of the window shows, on all its rows, the cells the
    // strip shows at its stop, rows beyond its own holding 0 as a window
    // filled from the strips holds them: a window that no rewrite changed,
    // which is then scored from the stops' columns. Every stop must be on
    // the strip.
    bool shows_stop_faces(const Window& window, const int (&stops)[REEL_COUNT]) const {
        const Face* faces = stop_faces_.data();
#if defined(__SSE2__)
        static_assert(MAX_ROWS == 4 && alignof(Face) == 16);
        __m128i same = _mm_set1_epi32(-1);
        for (int i = 0; i < REEL_COUNT; ++i, faces += STRIP_LENGTH) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(window[i]));
            const __m128i f = _mm_load_si128(reinterpret_cast<const __m128i*>(faces[stops[i]].cell));
            same = _mm_and_si128(same, _mm_cmpeq_epi32(a, f));
        }
        return _mm_movemask_epi8(same) == 0xFFFF;
#else
        bool same = true;
        for (int i = 0; i < REEL_COUNT; ++i, faces += STRIP_LENGTH)
            for (int k = 0; k < MAX_ROWS; ++k) same &= window[i][k] == faces[stops[i]].cell[k];
        return same;
#endif
    }
    // The columns of a window drawn at these stops: a reel that shows its
    // stop's cells on its own rows takes the prepared column of its stop;
    // one that a rewrite changed is built from the window's cells (or, when
    // its own rows all show one kind or the wild, takes the reel's prepared
    // column of that symbol).
    //
    // The marked form, for a window where a rewrite marked cells wild: a
    // reel whose own rows each show its stop's cell or the wild takes its
    // stop's column with the lines of the rows it made wild added to the
    // wild's (a stale kind bit under a wild changes no run: every run reads
    // a kind's mask or'ed with the wild's). The window itself tells which
    // rows show the wild, so no word of the rewrite's is needed.
    void columns_of_window(const Window& window, const int (&stops)[REEL_COUNT], Columns& out) const;
    void columns_of_marked_window(const Window& window, const int (&stops)[REEL_COUNT], Columns& out) const;
    // Reels a rewrite filled whole with one symbol (a kind 0-9 or the wild):
    // bit i of `reels` for reel i, with its symbol in kind[i].
    struct Fill {
        uint8_t reels = 0;
        int8_t kind[REEL_COUNT] = {};
    };
    // The marked form where some reels were filled: a filled reel whose own
    // rows show its symbol takes that symbol's prepared column without being
    // compared with its stop; one that does not (a cell marked or written
    // after) is taken as the other reels are, in the marked form where
    // `marked`.
    void columns_of_filled_window(const Window& window, const int (&stops)[REEL_COUNT], bool marked,
                                  const Fill& fill, Columns& out) const;
    // The table pays of the paying lines of the columns (pay-table points).
    int raw_pay(const Columns& c) const;

    // Writes every line's result for the window into `out` (lines entries):
    // paying lines {run, kind, converted pay}, the others {0, -1, 0}.
    void write_lines(const Window& window, LINE_STR* out) const;

    // Bits set in v, where the processor has no population count: the
    // library's count becomes a call there; this is the usual branch-free
    // form (pairs, nibbles, then bytes summed by one multiply), which costs
    // the same for every v, where clearing one bit at a time would cost a
    // mispredicted branch for every unpredictable count of paying lines.
    static int bits_set(uint64_t v) {
        v -= (v >> 1) & 0x5555555555555555ull;
        v = (v & 0x3333333333333333ull) + ((v >> 2) & 0x3333333333333333ull);
        v = (v + (v >> 4)) & 0x0F0F0F0F0F0F0F0Full;
        return static_cast<int>((v * 0x0101010101010101ull) >> 56);
    }

    int lines() const { return lines_; }
    // The tallest reel's rows, and the rows of reel i.
    int rows() const { return rows_; }
    int rows(int i) const { return reel_rows_[i]; }
    // The smallest positive converted line pay and the unit every converted
    // line pay is a multiple of (both 5 with the common table).
    int min_line_pay() const { return min_pay_; }
    int line_pay_unit() const { return pay_unit_; }
    // The most any window can pay on the lines (pay-table points): every line
    // paying the table's largest pay.
    int most_raw_pay() const { return most_raw_; }
    // The least positive line win any window can pay (converted points): a
    // window's raw pays summed and converted, where small raw pays that
    // convert to nothing alone may add up to less than min_line_pay().
    int least_line_win() const { return least_win_; }
    // Per cell of a window ([reel][row]), a set of symbols: bit k for kind
    // k (0-9), bit R_0W for the wild.
    struct CellSymbols {
        uint16_t cell[REEL_COUNT][MAX_ROWS] = {};
    };
    // The symbols 0-9 and the wild that reel i's strip shows (every one of
    // them on every row, at some stop).
    unsigned strip_symbols(int i) const { return strip_symbols_[i]; }
    // The most a window can pay on the lines (pay-table points) where every
    // cell shows its strip's symbols or one of `extra` there: each line at
    // the best run its cells allow, whatever the other lines show.
    int most_raw_pay_showing(const CellSymbols& extra) const;
    // The most bonus symbols reel i can show in one window of its strip.
    int reel_bonus_max(int i) const { return reel_bonus_max_[i]; }
    // The cells of `kind` a window shows on its reels' own rows (without a
    // branch on the cells: every event try counts its strip faces).
    int cells_of(const Window& window, int kind) const {
        int n = 0;
        for (int i = 0; i < REEL_COUNT; ++i) n += own_cells_of(i, window[i], kind);
        return n;
    }
    int bonus_cells(const Window& window) const { return cells_of(window, R_0B); }
    // The same for the window the strips show at these stops.
    int cells_at_stops(const int (&stops)[REEL_COUNT], int kind) const {
        int n = 0;
        for (int i = 0; i < REEL_COUNT; ++i) n += own_cells_of(i, stop_face(i, stops[i]).cell, kind);
        return n;
    }
    // Bit k set for each of reel i's own rows k whose cell in `cells`
    // (MAX_ROWS of them) is a, b or c.
    unsigned own_rows_showing(int reel, const int* cells, int a, int b, int c) const {
#if defined(__SSE2__)
        // (A reel's four rows in one compare a kind.)
        static_assert(MAX_ROWS == 4);
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cells));
        const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi32(v, _mm_set1_epi32(a)), _mm_cmpeq_epi32(v, _mm_set1_epi32(b))),
                                         _mm_cmpeq_epi32(v, _mm_set1_epi32(c)));
        return static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(hit))) & static_cast<unsigned>(own_rows_bits_[reel]);
#else
        unsigned bits = 0;
        for (int k = 0; k < MAX_ROWS; ++k)
            bits |= static_cast<unsigned>((cells[k] == a) | (cells[k] == b) | (cells[k] == c)) << k;
        return bits & static_cast<unsigned>(own_rows_bits_[reel]);
#endif
    }
    // The bonus symbols reel i counts at a stop of its strip.
    int stop_bonus(int reel, int stop) const {
        return stop_bonus_[static_cast<std::size_t>(reel) * STRIP_LENGTH + static_cast<std::size_t>(stop)];
    }

private:
    // The cells of `kind` among reel i's own rows of `cells` (MAX_ROWS of them).
    int own_cells_of(int reel, const int* cells, int kind) const {
        return ROWS_SET[own_rows_showing(reel, cells, kind, kind, kind)];
    }

    struct Paying {
        uint64_t run[3];     // lines paying a run of 3, 4, 5 of the kind
    };

    // Fills `c` from the cells of one reel, its masks into `slots` (c.kind
    // points there).
    void column_of(int reel, const int* cells, Column& c, uint64_t (&slots)[KIND_SLOTS]) const;
    // The column of a reel a rewrite changed, built in `out` or prepared.
    [[gnu::noinline]] const Column& rewritten_column(int reel, const int* cell, Columns& out) const;
    // Replaces the stop columns of the reels set in `changed` by their
    // rewritten columns, and counts the window's bonus symbols again.
    // (Both kept out of line: the loop over the reels, whose common case
    // takes the stop's column, then makes no call and keeps its values in
    // registers.)
    [[gnu::noinline]] void rewritten_columns(const Window& window, unsigned changed, Columns& out) const;
    // Reel `reel` takes the column of its stop (entry `at` of the stop
    // tables) with the lines of its own rows in `wilds` made wild (all of
    // them: the wild's own column); returns the bonus symbols it then counts.
    int overlaid_column(int reel, size_t at, unsigned wilds, Columns& out) const;
    // Whether any of reel i's own rows shows another cell than `face`.
    bool differs_on_own_rows(int reel, const int* cell, const int* face) const;
    // Bit k for each row k of `cell` (MAX_ROWS of them) that shows its cell
    // of `face`, in `same`, and for each that shows the wild, in `wild`.
    struct RowsShowing {
        unsigned same, wild;
    };
    static RowsShowing rows_showing(const int* cell, const int* face);
    // Whether every own row of reel i in `cell` shows `kind`.
    bool shows_only(int reel, const int* cell, int kind) const {
        return own_rows_showing(reel, cell, kind, kind, kind) == static_cast<unsigned>(own_rows_bits_[reel]);
    }
    // The forms of columns_of_window (Marked: rows may show the wild
    // instead of their stop's cells; Filled: fill is read).
    template <bool Marked, bool Filled>
    void window_columns(const Window& window, const int (&stops)[REEL_COUNT], const Fill* fill, Columns& out) const;
    const Column& stop_column(int reel, int stop) const {
        return stop_columns_[static_cast<std::size_t>(reel) * STRIP_LENGTH + static_cast<std::size_t>(stop)];
    }
    template <typename Fn>
    void for_each_paying(const Column* const (&c)[REEL_COUNT], Fn&& fn) const;
    template <bool PopCount>
    int raw_pay_with(const Columns& c) const;
    int raw_pay_popcount(const Columns& c) const;

    bool has_popcount_ = false;  // the processor counts bits in one instruction
    PayTable pay_{};
    int lines_ = 0;
    int rows_ = 0;
    int reel_rows_[REEL_COUNT] = {};
    int min_pay_ = 0;
    int pay_unit_ = 0;
    int most_raw_ = 0;
    int least_win_ = 0;
    int reel_bonus_max_[REEL_COUNT] = {};
    unsigned strip_symbols_[REEL_COUNT] = {};
    // Per line, its row on each reel (-1 where it has no cell of the reel's own rows).
    int line_rows_[MAX_LINES][REEL_COUNT] = {};
    uint64_t row_lines_[REEL_COUNT][MAX_ROWS]{};
    // Each reel's column when all its own rows show one symbol s, a kind
    // 0-9 or the wild (a reel a rewrite filled). Column k's masks point into
    // the reel's mono_kind_ at 9 - k, so that its mask k is the one entry
    // holding the reel's lines ([9]) and every other mask is 0.
    Column mono_column_[REEL_COUNT][R_0W + 1]{};
    uint64_t mono_kind_[REEL_COUNT][19]{};
    std::vector<Column> stop_columns_;    // [reel * STRIP_LENGTH + stop]
    std::vector<uint64_t> stop_kind_;     // [(reel * STRIP_LENGTH + stop) * 10 + kind]
    std::vector<uint8_t> stop_bonus_;     // [reel * STRIP_LENGTH + stop]: the column's bonus count
    std::vector<Face> stop_faces_;        // [reel * STRIP_LENGTH + stop]
    std::vector<uint8_t> stop_bonus_rows_;  // [reel * STRIP_LENGTH + stop]: bit k, row k's bonus counts
    // Per reel and set of its own rows (bit k for row k): their lines.
    uint64_t rows_lines_[REEL_COUNT][1u << MAX_ROWS]{};
    // Per reel and row: all ones on the reel's own rows, else 0.
    int own_row_[REEL_COUNT][MAX_ROWS] = {};
    // Per reel: bit k set for each of its own rows k.
    int own_rows_bits_[REEL_COUNT] = {};
    // Per reel and row: 1 where a bonus symbol counts (an own row that the
    // tables' bonus rows name), else 0.
    unsigned counted_row_[REEL_COUNT][MAX_ROWS] = {};
};

}  // namespace games
