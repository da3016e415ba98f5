#include "games/common/line_scorer.h"

#include <bit>
#include <numeric>

#include "session/pub_static.h"

namespace games {
namespace {

constexpr uint32_t ORDINARY_KINDS = (1u << 10) - 1;

// Kinds 0-9 that could start a paying run on this reel: its own kinds, or all of
// them when it shows a wild.
inline uint32_t reach(uint32_t kinds, uint64_t wild) { return wild ? ORDINARY_KINDS : kinds; }

}  // namespace

LineScorer::LineScorer(const ReelTables& tables) { rebuild(tables); }

void LineScorer::rebuild(const ReelTables& tables) {
    pay_ = *tables.WIN_JUMSU_DIM;
    rows_ = tables.rows();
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

template <typename Fn>
void LineScorer::for_each_paying(const Column* const (&c)[REEL_COUNT], Fn&& fn) const {
    const uint64_t w0 = c[0]->wild, w1 = c[1]->wild, w2 = c[2]->wild, w3 = c[3]->wild, w4 = c[4]->wild;
    const uint64_t all_wild3 = w0 & w1 & w2;
    const uint64_t all_wild4 = all_wild3 & w3;
    const uint64_t all_wild5 = all_wild4 & w4;
    // Five wilds pay as the wild; shorter runs of wilds alone pay nothing.
    if (all_wild5) fn(R_0W, Paying{{0, 0, all_wild5}});

    uint32_t candidates = reach(c[0]->kinds, w0) & reach(c[1]->kinds, w1) & reach(c[2]->kinds, w2);
    while (candidates) {
        const int k = std::countr_zero(candidates);
        candidates &= candidates - 1;
        const uint64_t run3 = (c[0]->kind[k] | w0) & (c[1]->kind[k] | w1) & (c[2]->kind[k] | w2);
        if (!run3) continue;
        const uint64_t run4 = run3 & (c[3]->kind[k] | w3);
        const uint64_t run5 = run4 & (c[4]->kind[k] | w4);
        const Paying p{{run3 & ~run4 & ~all_wild3, run4 & ~run5 & ~all_wild4, run5 & ~all_wild5}};
        if (p.run[0] | p.run[1] | p.run[2]) fn(k, p);
    }
}

LineScorer::Result LineScorer::combine(const Column* const (&c)[REEL_COUNT]) const {
    Result r;
    for_each_paying(c, [&](int kind, const Paying& p) {
        const auto& pay = pay_[kind];
        r.raw += std::popcount(p.run[0]) * pay[2] + std::popcount(p.run[1]) * pay[3] +
                 std::popcount(p.run[2]) * pay[4];
    });
    r.bonus = c[0]->bonus + c[1]->bonus + c[2]->bonus + c[3]->bonus + c[4]->bonus;
    return r;
}

LineScorer::Result LineScorer::score_window(const Window& window) const {
    const Column cols[REEL_COUNT] = {column_of(0, window[0]), column_of(1, window[1]), column_of(2, window[2]),
                                     column_of(3, window[3]), column_of(4, window[4])};
    const Column* const c[REEL_COUNT] = {&cols[0], &cols[1], &cols[2], &cols[3], &cols[4]};
    return combine(c);
}

LineScorer::Result LineScorer::score_stops(const int (&stops)[REEL_COUNT]) const {
    const Column* const c[REEL_COUNT] = {
        &stop_columns_[0 * STRIP_LENGTH + static_cast<size_t>(stops[0])],
        &stop_columns_[1 * STRIP_LENGTH + static_cast<size_t>(stops[1])],
        &stop_columns_[2 * STRIP_LENGTH + static_cast<size_t>(stops[2])],
        &stop_columns_[3 * STRIP_LENGTH + static_cast<size_t>(stops[3])],
        &stop_columns_[4 * STRIP_LENGTH + static_cast<size_t>(stops[4])],
    };
    return combine(c);
}

void LineScorer::write_lines(const Window& window, LINE_STR* out) const {
    for (int l = 0; l < lines_; ++l) out[l] = LINE_STR{};
    const Column cols[REEL_COUNT] = {column_of(0, window[0]), column_of(1, window[1]), column_of(2, window[2]),
                                     column_of(3, window[3]), column_of(4, window[4])};
    const Column* const c[REEL_COUNT] = {&cols[0], &cols[1], &cols[2], &cols[3], &cols[4]};
    for_each_paying(c, [&](int kind, const Paying& p) {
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
