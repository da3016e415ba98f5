#include "games/common/line_scorer.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstddef>
#include <cstring>
#include <numeric>

#include "session/pub_static.h"

namespace games {
namespace {

constexpr uint32_t ORDINARY_KINDS = (1u << 10) - 1;

// The kind masks of a column that shows no kind 0-9.
constexpr uint64_t NO_KINDS[10] = {};

// Kinds 0-9 that could start a paying run on this reel: its own kinds, or all of
// them when it shows a wild.
inline uint32_t reach(uint32_t kinds, uint64_t wild) { return wild ? ORDINARY_KINDS : kinds; }

bool processor_counts_bits() {
#if defined(__x86_64__) || defined(__i386__)
    // (A scorer may be built before main: the processor's features are read first.)
    __builtin_cpu_init();
    return __builtin_cpu_supports("popcnt");
#else
    return true;
#endif
}

}  // namespace

LineScorer::LineScorer(const ReelTables& tables) : has_popcount_(processor_counts_bits()) { rebuild(tables); }

void LineScorer::rebuild(const ReelTables& tables) {
    pay_ = *tables.WIN_JUMSU_DIM;
    auto clamp_rows = [](int rows) { return rows < 1 ? 1 : (rows > MAX_ROWS ? MAX_ROWS : rows); };
    rows_ = clamp_rows(tables.rows());
    for (int i = 0; i < REEL_COUNT; ++i) reel_rows_[i] = clamp_rows(tables.shape->symbol_su[i]);
    const unsigned bonus_rows = tables.bonus_rows;
    lines_ = tables.lines < 0 ? 0 : (tables.lines > MAX_LINES ? MAX_LINES : tables.lines);

    for (auto& reel : row_lines_)
        for (auto& m : reel) m = 0;
    for (int l = 0; l < lines_; ++l) {
        for (int i = 0; i < REEL_COUNT; ++i) {
            const int row = tables.WIN_LINE[l][i];
            const bool own = row >= 0 && row < reel_rows_[i];
            if (own) row_lines_[i][row] |= uint64_t{1} << l;
            line_rows_[l][i] = own ? row : -1;
        }
    }
    for (int i = 0; i < REEL_COUNT; ++i) {
        strip_symbols_[i] = 0;
        for (int p = 0; p < STRIP_LENGTH; ++p) {
            const unsigned s = static_cast<unsigned>((*tables.D_REEL)[i][p]);
            if (s <= static_cast<unsigned>(R_0W)) strip_symbols_[i] |= 1u << s;
        }
    }

    min_pay_ = 0;
    pay_unit_ = 0;
    int top = 0;
    int least_raw = 0;
    for (int k = 0; k <= R_0W; ++k) {
        for (int n = 2; n < 5; ++n) {
            top = std::max(top, pay_[k][n]);
            if (pay_[k][n] > 0 && (least_raw == 0 || pay_[k][n] < least_raw)) least_raw = pay_[k][n];
            const int v = pub_static::ConvertJumsu(pay_[k][n]);
            if (v <= 0) continue;
            if (min_pay_ == 0 || v < min_pay_) min_pay_ = v;
            pay_unit_ = std::gcd(pay_unit_, v);
        }
    }
    most_raw_ = static_cast<int>(std::min<int64_t>(int64_t{top} * lines_, INT32_MAX));
    // The conversion never falls as the raw sum grows: the least positive
    // line win is that of the least raw sum from the least raw pay up that
    // converts to something (no more than the smallest converted line pay).
    least_win_ = min_pay_;
    for (int raw = least_raw; raw > 0 && raw < most_raw_; ++raw) {
        const int v = pub_static::ConvertJumsu(raw);
        if (v <= 0) continue;
        least_win_ = min_pay_ > 0 ? std::min(min_pay_, v) : v;
        break;
    }

    stop_columns_.assign(static_cast<size_t>(REEL_COUNT) * STRIP_LENGTH, Column{});
    stop_kind_.assign(static_cast<size_t>(REEL_COUNT) * STRIP_LENGTH * 10, 0);
    stop_faces_.assign(static_cast<size_t>(REEL_COUNT) * STRIP_LENGTH, Face{});
    for (int i = 0; i < REEL_COUNT; ++i) {
        own_rows_bits_[i] = (1 << reel_rows_[i]) - 1;
        for (int k = 0; k < MAX_ROWS; ++k) {
            own_row_[i][k] = k < reel_rows_[i] ? -1 : 0;
            counted_row_[i][k] = (k < reel_rows_[i]) & (bonus_rows >> k) & 1u;
        }
    }
    const StripTable& strips = *tables.D_REEL;
    for (int i = 0; i < REEL_COUNT; ++i) {
        const int rows = reel_rows_[i];
        for (int p = 0; p < STRIP_LENGTH; ++p) {
            const size_t at = static_cast<size_t>(i) * STRIP_LENGTH + static_cast<size_t>(p);
            // Row k (0 at the top) shows strip position p + rows - 1 - k: the
            // window reads the strip upwards from its bottom row.
            int* cells = stop_faces_[at].cell;
            for (int k = 0; k < rows; ++k) cells[k] = strips[i][(p + rows - 1 - k) % STRIP_LENGTH];
            uint64_t slots[KIND_SLOTS];
            Column& c = stop_columns_[at];
            column_of(i, cells, c, slots);
            // Only the ten kind masks are kept for every stop.
            std::memcpy(&stop_kind_[at * 10], slots, 10 * sizeof slots[0]);
            c.kind = &stop_kind_[at * 10];
        }
    }
    for (int i = 0; i < REEL_COUNT; ++i) {
        uint64_t all = 0;
        for (int r = 0; r < reel_rows_[i]; ++r) all |= row_lines_[i][r];
        for (auto& m : mono_kind_[i]) m = 0;
        mono_kind_[i][9] = all;
        for (int k = 0; k <= R_0W; ++k) {
            Column& m = mono_column_[i][k];
            m.wild = k == R_0W ? all : 0;
            m.kind = k == R_0W ? NO_KINDS : &mono_kind_[i][9 - k];
            m.kinds = static_cast<uint16_t>(k == R_0W ? 0u : 1u << k);
            m.bonus = 0;
        }
    }
    stop_bonus_.resize(stop_columns_.size());
    for (size_t at = 0; at < stop_columns_.size(); ++at) stop_bonus_[at] = stop_columns_[at].bonus;
    stop_bonus_rows_.assign(stop_columns_.size(), 0);
    for (int i = 0; i < REEL_COUNT; ++i) {
        for (unsigned rows = 0; rows < (1u << MAX_ROWS); ++rows) {
            uint64_t lines = 0;
            for (int k = 0; k < reel_rows_[i]; ++k)
                if (rows >> k & 1u) lines |= row_lines_[i][k];
            rows_lines_[i][rows] = lines;
        }
        for (int p = 0; p < STRIP_LENGTH; ++p) {
            const size_t at = static_cast<size_t>(i) * STRIP_LENGTH + static_cast<size_t>(p);
            unsigned rows = 0;
            for (int k = 0; k < MAX_ROWS; ++k)
                rows |= (stop_faces_[at].cell[k] == R_0B ? counted_row_[i][k] : 0u) << k;
            stop_bonus_rows_[at] = static_cast<uint8_t>(rows);
        }
    }
    for (int i = 0; i < REEL_COUNT; ++i) {
        reel_bonus_max_[i] = 0;
        for (int p = 0; p < STRIP_LENGTH; ++p)
            if (stop_column(i, p).bonus > reel_bonus_max_[i]) reel_bonus_max_[i] = stop_column(i, p).bonus;
    }
}

int LineScorer::most_raw_pay_showing(const CellSymbols& extra) const {
    int64_t raw = 0;
    for (int l = 0; l < lines_; ++l) {
        // The kinds each reel's cell of the line may take part in a run of
        // (all of them through a wild), and whether all five may be wild.
        uint32_t run[REEL_COUNT];
        bool wilds = true;
        for (int i = 0; i < REEL_COUNT; ++i) {
            const int row = line_rows_[l][i];
            const unsigned shows = row < 0 ? 0u : strip_symbols_[i] | extra.cell[i][row];
            const bool wild = shows >> R_0W & 1u;
            run[i] = wild ? ORDINARY_KINDS : shows & ORDINARY_KINDS;
            wilds &= wild;
        }
        int best = wilds ? pay_[R_0W][4] : 0;
        uint32_t kinds = run[0] & run[1];
        for (int n = 3; n <= REEL_COUNT; ++n) {
            kinds &= run[n - 1];
            for (uint32_t k = kinds; k; k &= k - 1) best = std::max(best, pay_[std::countr_zero(k)][n - 1]);
        }
        raw += best;
    }
    return static_cast<int>(std::min<int64_t>(raw, INT32_MAX));
}

void LineScorer::column_of(int reel, const int* cells, Column& c, uint64_t (&slots)[KIND_SLOTS]) const {
    // Each cell goes to a slot without a branch on its symbol (rewritten
    // windows make the symbol unpredictable): kinds 0-9 to their own mask,
    // the wild to slot 10, anything else (bonus, mystery, empty) to slot 11,
    // which nothing reads. Only the reel's own rows count, and a bonus
    // symbol only in a bonus row: every row of the window is read (a fixed
    // count the compiler unrolls), and one beyond the reel's own has no
    // lines and is masked out of the kinds and the bonus count.
    constexpr unsigned OTHER = KIND_SLOTS - 1;
    // Cleared in two parts of at most 64 bytes: as one clear of 96 bytes, GCC
    // emits a `rep stos`, whose start-up costs more than the clear itself.
    static_assert(KIND_SLOTS == 12);
    std::memset(slots, 0, 8 * sizeof slots[0]);
    std::memset(slots + 8, 0, 4 * sizeof slots[0]);
    const uint64_t* lines = row_lines_[reel];
    const int* own = own_row_[reel];
    const unsigned* counted = counted_row_[reel];
    uint32_t seen = 0;
    unsigned bonus = 0;
    for (int r = 0; r < MAX_ROWS; ++r) {
        const unsigned s = static_cast<unsigned>(cells[r]);
        const unsigned at = s <= static_cast<unsigned>(R_0W) ? s : OTHER;
        slots[at] |= lines[r];
        seen |= (1u << at) & static_cast<unsigned>(own[r]);
        bonus += (s == static_cast<unsigned>(R_0B)) & counted[r];
    }
    c.wild = slots[R_0W];
    c.kind = slots;
    c.kinds = static_cast<uint16_t>(seen & ORDINARY_KINDS);
    c.bonus = static_cast<uint8_t>(bonus);
}

// The lines that pay each kind. A kind can pay on a line only when the line's
// first three cells all show it or a wild, so only kinds that every one of the
// first three reels shows (or could, through a wild) are looked at; of those,
// only kinds some reel shows at all: a kind seen on none of the first three
// reels pays only behind three wilds, where reel 3 (or, behind four, reel 4)
// shows it. `fn` is called for every such kind, with empty runs where it pays
// nowhere after all, so that the loop takes no branch on the window's content.
//
// Most windows pay nothing, and the first three reels tell so: no kind that
// they all show (or could, through a wild) and no line of three wilds. Such
// a window is left before the last two reels' columns are read.
template <typename Fn>
void LineScorer::for_each_paying(const Column* const (&c)[REEL_COUNT], Fn&& fn) const {
    const uint64_t w0 = c[0]->wild, w1 = c[1]->wild, w2 = c[2]->wild;
    const uint64_t all_wild3 = w0 & w1 & w2;
    const uint32_t first = c[0]->kinds | c[1]->kinds | c[2]->kinds;
    const uint32_t reached = reach(c[0]->kinds, w0) & reach(c[1]->kinds, w1) & reach(c[2]->kinds, w2);
    if (!(reached & first) && !all_wild3) return;

    const uint64_t w3 = c[3]->wild, w4 = c[4]->wild;
    const uint64_t all_wild4 = all_wild3 & w3;
    const uint64_t all_wild5 = all_wild4 & w4;
    // Five wilds pay as the wild; shorter runs of wilds alone pay nothing.
    if (all_wild5) fn(R_0W, Paying{{0, 0, all_wild5}});

    const uint32_t shown = first | (all_wild3 ? c[3]->kinds : 0u) | (all_wild4 ? c[4]->kinds : 0u);
    uint32_t candidates = reached & shown;
    while (candidates) {
        const int k = std::countr_zero(candidates);
        candidates &= candidates - 1;
        const uint64_t run3 = (c[0]->kind[k] | w0) & (c[1]->kind[k] | w1) & (c[2]->kind[k] | w2);
        const uint64_t run4 = run3 & (c[3]->kind[k] | w3);
        const uint64_t run5 = run4 & (c[4]->kind[k] | w4);
        fn(k, Paying{{run3 & ~run4 & ~all_wild3, run4 & ~run5 & ~all_wild4, run5 & ~all_wild5}});
    }
}

template <bool PopCount>
[[gnu::always_inline]] inline int LineScorer::raw_pay_with(const Columns& c) const {
    int raw = 0;
    for_each_paying(c.reel, [&](int kind, const Paying& p) {
        const auto count = [](uint64_t v) {
            if constexpr (PopCount) return __builtin_popcountll(v);
            else return bits_set(v);
        };
        const auto& pay = pay_[kind];
        raw += count(p.run[0]) * pay[2] + count(p.run[1]) * pay[3] + count(p.run[2]) * pay[4];
    });
    return raw;
}

// The same sum with the processor's population count, for processors that
// have it (nearly all in use; an x86-64 build does not assume it).
#if defined(__x86_64__) || defined(__i386__)
[[gnu::target("popcnt")]]
#endif
int LineScorer::raw_pay_popcount(const Columns& c) const { return raw_pay_with<true>(c); }

int LineScorer::raw_pay(const Columns& c) const {
    return has_popcount_ ? raw_pay_popcount(c) : raw_pay_with<false>(c);
}

const LineScorer::Column& LineScorer::rewritten_column(int reel, const int* cell, Columns& out) const {
    // A reel whose own rows all show one kind or the wild (a filled reel)
    // takes that symbol's prepared column.
    const int* own = own_row_[reel];
    const unsigned first = static_cast<unsigned>(cell[0]);
    const int mixed = ((cell[1] ^ cell[0]) & own[1]) | ((cell[2] ^ cell[0]) & own[2]) | ((cell[3] ^ cell[0]) & own[3]);
    if (!mixed && first <= static_cast<unsigned>(R_0W)) return mono_column_[reel][first];
    column_of(reel, cell, out.own[reel], out.own_slots[reel]);
    return out.own[reel];
}

inline bool LineScorer::differs_on_own_rows(int reel, const int* cell, const int* face) const {
    return (~rows_showing(cell, face).same & static_cast<unsigned>(own_rows_bits_[reel])) != 0;
}

inline LineScorer::RowsShowing LineScorer::rows_showing(const int* cell, const int* face) {
    static_assert(MAX_ROWS == 4 && alignof(Face) == 16);
#if defined(__SSE2__)
    // The four rows compared at once.
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cell));
    const __m128i f = _mm_load_si128(reinterpret_cast<const __m128i*>(face));
    const auto bits = [](__m128i eq) { return static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(eq))); };
    return RowsShowing{bits(_mm_cmpeq_epi32(a, f)), bits(_mm_cmpeq_epi32(a, _mm_set1_epi32(R_0W)))};
#else
    RowsShowing rows{0, 0};
    for (int k = 0; k < MAX_ROWS; ++k) {
        rows.same |= static_cast<unsigned>(cell[k] == face[k]) << k;
        rows.wild |= static_cast<unsigned>(cell[k] == R_0W) << k;
    }
    return rows;
#endif
}

template <bool Marked, bool Filled>
void LineScorer::window_columns(const Window& window, const int (&stops)[REEL_COUNT], const Fill* fill,
                                Columns& out) const {
    // Every reel first takes its stop's column; the reels whose own rows a
    // rewrite changed (most tries change none) are worked out after.
    // (A reel that a hook has just written cell by cell makes the compare's
    // wide load wait for those stores; measured, the compare still costs
    // less than one cell at a time, on the builds whose tries rewrite too.)
    const Face* faces = stop_faces_.data();
    const Column* columns = stop_columns_.data();
    const uint8_t* bonus_of = stop_bonus_.data();
    unsigned changed = 0;
    int bonus = 0;
    for (int i = 0; i < REEL_COUNT; ++i) {
        if constexpr (Filled) {
            // A reel filled with one symbol that still shows it takes that
            // symbol's column (it counts no bonus symbol).
            if (fill->reels >> i & 1u) {
                const int kind = fill->kind[i];
                if (shows_only(i, window[i], kind)) {
                    out.reel[i] = &mono_column_[i][kind];
                    continue;
                }
            }
        }
        const unsigned stop = static_cast<unsigned>(stops[i]);
        const bool on_strip = stop < static_cast<unsigned>(STRIP_LENGTH);
        // (A stop off the strip reads stop 0's entries and counts as changed.)
        const size_t at = static_cast<size_t>(i) * STRIP_LENGTH + (on_strip ? stop : 0u);
        bool differs;
        if constexpr (Marked) {
            // Own rows that show the wild where the stop does not; with
            // every other own row showing the stop's, the reel is its
            // stop's with those rows made wild.
            const unsigned own = static_cast<unsigned>(own_rows_bits_[i]);
            const RowsShowing rows = rows_showing(window[i], faces[at].cell);
            differs = !on_strip || ((rows.same | rows.wild) & own) != own;
            const unsigned wilds = rows.wild & ~rows.same & own;
            if (wilds && !differs) {
                bonus += overlaid_column(i, at, (rows.wild & own) == own ? own : wilds, out);
                continue;
            }
        } else {
            differs = !on_strip || differs_on_own_rows(i, window[i], faces[at].cell);
        }
        changed |= static_cast<unsigned>(differs) << i;
        out.reel[i] = &columns[at];
        bonus += bonus_of[at];
    }
    out.bonus = bonus;
    // (A changed reel's column is built from its cells; the count is taken
    // again over every reel's column.)
    if (changed) rewritten_columns(window, changed, out);
}

void LineScorer::columns_of_window(const Window& window, const int (&stops)[REEL_COUNT], Columns& out) const {
    window_columns<false, false>(window, stops, nullptr, out);
}

void LineScorer::columns_of_marked_window(const Window& window, const int (&stops)[REEL_COUNT], Columns& out) const {
    window_columns<true, false>(window, stops, nullptr, out);
}

void LineScorer::columns_of_filled_window(const Window& window, const int (&stops)[REEL_COUNT], bool marked,
                                          const Fill& fill, Columns& out) const {
    if (marked) window_columns<true, true>(window, stops, &fill, out);
    else window_columns<false, true>(window, stops, &fill, out);
}

void LineScorer::rewritten_columns(const Window& window, unsigned changed, Columns& out) const {
    int bonus = 0;
    for (int i = 0; i < REEL_COUNT; ++i) {
        if (changed >> i & 1u) out.reel[i] = &rewritten_column(i, window[i], out);
        bonus += out.reel[i]->bonus;
    }
    out.bonus = bonus;
}

int LineScorer::overlaid_column(int reel, size_t at, unsigned wilds, Columns& out) const {
    if (wilds == static_cast<unsigned>(own_rows_bits_[reel])) {
        out.reel[reel] = &mono_column_[reel][R_0W];
        return 0;
    }
    Column& c = out.own[reel];
    c = stop_columns_[at];
    c.wild |= rows_lines_[reel][wilds];
    c.bonus = ROWS_SET[stop_bonus_rows_[at] & ~wilds];
    out.reel[reel] = &c;
    return c.bonus;
}

LineScorer::Result LineScorer::score_window(const Window& window) const {
    Columns c;
    c.bonus = 0;
    for (int i = 0; i < REEL_COUNT; ++i) {
        column_of(i, window[i], c.own[i], c.own_slots[i]);
        c.reel[i] = &c.own[i];
        c.bonus += c.own[i].bonus;
    }
    return Result{raw_pay(c), c.bonus};
}

LineScorer::Result LineScorer::score_stops(const int (&stops)[REEL_COUNT]) const {
    Columns c;
    columns_of_stops(stops, c);
    return Result{raw_pay(c), c.bonus};
}

void LineScorer::write_lines(const Window& window, LINE_STR* out) const {
    for (int l = 0; l < lines_; ++l) out[l] = LINE_STR{};
    Columns c;
    for (int i = 0; i < REEL_COUNT; ++i) {
        column_of(i, window[i], c.own[i], c.own_slots[i]);
        c.reel[i] = &c.own[i];
    }
    for_each_paying(c.reel, [&](int kind, const Paying& p) {
        for (int n = 0; n < 3; ++n) {
            uint64_t bits = p.run[n];
            const int converted = pub_static::ConvertJumsu(pay_[kind][n + 2]);
            while (bits) {
                const int l = std::countr_zero(bits);
                bits &= bits - 1;
                out[l] = LINE_STR{n + 3, kind, converted};
            }
        }
    });
}

}  // namespace games
