#include "games/common/line_scorer.h"

#include <bit>
#include <cstddef>
#include <numeric>

#include "session/pub_static.h"

namespace games {
namespace {

constexpr uint32_t ORDINARY_KINDS = (1u << 10) - 1;

// Kinds 0-9 that could start a paying run on this reel: its own kinds, or all of
// them when it shows a wild.
inline uint32_t reach(uint32_t kinds, uint64_t wild) { return wild ? ORDINARY_KINDS : kinds; }

// Paying lines are few: clearing the lowest set bit until none is left beats a
// library call where the processor's population count is not assumed.
inline int bit_count(uint64_t v) {
    int n = 0;
    for (; v; v &= v - 1) ++n;
    return n;
}

}  // namespace

LineScorer::LineScorer(const ReelTables& tables) { rebuild(tables); }

void LineScorer::rebuild(const ReelTables& tables) {
    pay_ = *tables.WIN_JUMSU_DIM;
    rows_ = tables.rows() < 1 ? 1 : (tables.rows() > MAX_ROWS ? MAX_ROWS : tables.rows());
    lines_ = tables.lines < 0 ? 0 : (tables.lines > MAX_LINES ? MAX_LINES : tables.lines);

    for (auto& reel : row_lines_)
        for (auto& m : reel) m = 0;
    for (int l = 0; l < lines_; ++l) {
        for (int i = 0; i < REEL_COUNT; ++i) {
            const int row = tables.WIN_LINE[l][i];
            if (row >= 0 && row < rows_) row_lines_[i][row] |= uint64_t{1} << l;
        }
    }

    min_pay_ = 0;
    pay_unit_ = 0;
    for (int k = 0; k <= R_0W; ++k) {
        for (int n = 2; n < 5; ++n) {
            const int v = pub_static::ConvertJumsu(pay_[k][n]);
            if (v <= 0) continue;
            if (min_pay_ == 0 || v < min_pay_) min_pay_ = v;
            pay_unit_ = std::gcd(pay_unit_, v);
        }
    }

    stop_columns_.assign(static_cast<size_t>(REEL_COUNT) * STRIP_LENGTH, Column{});
    const StripTable& strips = *tables.D_REEL;
    for (int i = 0; i < REEL_COUNT; ++i) {
        for (int p = 0; p < STRIP_LENGTH; ++p) {
            int cells[MAX_ROWS] = {};
            for (int k = 0; k < rows_; ++k) cells[k] = strips[i][(p + rows_ - 1 - k) % STRIP_LENGTH];
            stop_columns_[static_cast<size_t>(i) * STRIP_LENGTH + p] = column_of(i, cells);
        }
    }
}

LineScorer::Column LineScorer::column_of(int reel, const int* cells) const {
    Column c{};
    for (int r = 0; r < rows_; ++r) {
        const int s = cells[r];
        const uint64_t m = row_lines_[reel][r];
        if (s == R_0W) {
            c.wild |= m;
        } else if (s >= 0 && s < R_0W) {
            c.kind[s] |= m;
            c.kinds |= 1u << s;
        } else if (s == R_0B) {
            ++c.bonus;
        }
    }
    return c;
}

template <int ROWS>
LineScorer::Reels LineScorer::reels_of(const Window& window) const {
    Reels r{};
    for (int i = 0; i < REEL_COUNT; ++i) {
        for (int k = 0; k < ROWS; ++k) {
            const int s = window[i][k];
            r.wild[i] |= row_lines_[i][k] & (uint64_t{0} - static_cast<uint64_t>(s == R_0W));
            r.kinds[i] |= static_cast<uint32_t>(s >= 0 && s < R_0W) << (s & 15);
            r.bonus += s == R_0B;
        }
    }
    return r;
}

template <int ROWS>
uint64_t LineScorer::kind_lines(const Window& window, int reel, int kind) const {
    uint64_t m = 0;
    for (int k = 0; k < ROWS; ++k)
        m |= row_lines_[reel][k] & (uint64_t{0} - static_cast<uint64_t>(window[reel][k] == kind));
    return m;
}

// The lines that pay each kind. A kind can pay on a line only when the line's
// first three cells all show it or a wild, so only kinds seen on the first three
// reels (all of them where a reel shows a wild) are looked at.
template <typename KindLines, typename Fn>
void LineScorer::for_each_paying(const Reels& r, KindLines&& lines_of, Fn&& fn) const {
    const uint64_t w0 = r.wild[0], w1 = r.wild[1], w2 = r.wild[2], w3 = r.wild[3], w4 = r.wild[4];
    const uint64_t all_wild3 = w0 & w1 & w2;
    const uint64_t all_wild4 = all_wild3 & w3;
    const uint64_t all_wild5 = all_wild4 & w4;
    // Five wilds pay as the wild; shorter runs of wilds alone pay nothing.
    if (all_wild5) fn(R_0W, Paying{{0, 0, all_wild5}});

    uint32_t candidates = reach(r.kinds[0], w0) & reach(r.kinds[1], w1) & reach(r.kinds[2], w2);
    while (candidates) {
        const int k = std::countr_zero(candidates);
        candidates &= candidates - 1;
        const uint64_t run3 = (lines_of(0, k) | w0) & (lines_of(1, k) | w1) & (lines_of(2, k) | w2);
        if (!run3) continue;
        const uint64_t run4 = run3 & (lines_of(3, k) | w3);
        const uint64_t run5 = run4 & (lines_of(4, k) | w4);
        const Paying p{{run3 & ~run4 & ~all_wild3, run4 & ~run5 & ~all_wild4, run5 & ~all_wild5}};
        if (p.run[0] | p.run[1] | p.run[2]) fn(k, p);
    }
}

template <typename KindLines>
int LineScorer::raw_pay(const Reels& r, KindLines&& lines_of) const {
    int raw = 0;
    for_each_paying(r, lines_of, [&](int kind, const Paying& p) {
        const auto& pay = pay_[kind];
        raw += bit_count(p.run[0]) * pay[2] + bit_count(p.run[1]) * pay[3] + bit_count(p.run[2]) * pay[4];
    });
    return raw;
}

template <int ROWS>
LineScorer::Result LineScorer::score_window_rows(const Window& window) const {
    const Reels r = reels_of<ROWS>(window);
    const int raw = raw_pay(r, [&](int reel, int kind) { return kind_lines<ROWS>(window, reel, kind); });
    return Result{raw, r.bonus};
}

LineScorer::Result LineScorer::score_window(const Window& window) const {
    // The row count as a constant lets the compiler unroll the cell loops.
    switch (rows_) {
        case 4: return score_window_rows<4>(window);
        case 3: return score_window_rows<3>(window);
        case 2: return score_window_rows<2>(window);
        case 1: return score_window_rows<1>(window);
        default: return Result{};
    }
}

LineScorer::Result LineScorer::score_stops(const int (&stops)[REEL_COUNT]) const {
    const Column* const c[REEL_COUNT] = {
        &stop_columns_[0 * STRIP_LENGTH + static_cast<size_t>(stops[0])],
        &stop_columns_[1 * STRIP_LENGTH + static_cast<size_t>(stops[1])],
        &stop_columns_[2 * STRIP_LENGTH + static_cast<size_t>(stops[2])],
        &stop_columns_[3 * STRIP_LENGTH + static_cast<size_t>(stops[3])],
        &stop_columns_[4 * STRIP_LENGTH + static_cast<size_t>(stops[4])],
    };
    Reels r;
    r.bonus = 0;
    for (int i = 0; i < REEL_COUNT; ++i) {
        r.wild[i] = c[i]->wild;
        r.kinds[i] = c[i]->kinds;
        r.bonus += c[i]->bonus;
    }
    const int raw = raw_pay(r, [&](int reel, int kind) { return c[reel]->kind[kind]; });
    return Result{raw, r.bonus};
}

void LineScorer::write_lines(const Window& window, LINE_STR* out) const {
    for (int l = 0; l < lines_; ++l) out[l] = LINE_STR{};
    // Written once per accepted layout: the generic row count will do.
    const Reels r = reels_of<MAX_ROWS>(window);
    auto lines_of = [&](int reel, int kind) { return kind_lines<MAX_ROWS>(window, reel, kind); };
    for_each_paying(r, lines_of, [&](int kind, const Paying& p) {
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
