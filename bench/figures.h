#pragma once
// What every benchmark here shares: counts taken from the environment (so
// that the smoke run in CI stays short), the time a step takes (wall clock,
// or the thread's own CPU time, which a busy machine's other work does not
// lengthen), the median, p90 and max of a case's timings as its counters,
// and a table of those figures by game, printed at the end of a run.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace bench {

// A count from the environment variable `name`, else `fallback`.
inline int count_from_env(const char* name, int fallback) {
    const char* v = std::getenv(name);
    const int n = v ? std::atoi(v) : 0;
    return n > 0 ? n : fallback;
}

// The q-quantile of v (sorted in place); v must not be empty.
inline double quantile(std::vector<double>& v, double q) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(q * double(v.size())))];
}

// The median, p90 and max of a case's timings, in microseconds.
struct Spread {
    double median = 0, p90 = 0, max = 0;
};
inline Spread spread_of(std::vector<double>& us) {
    if (us.empty()) return {};
    return Spread{quantile(us, 0.5), quantile(us, 0.9), us.back()};
}

// Median, p90 and max of `us` (microseconds) as the case's counters.
inline Spread report_times(benchmark::State& state, std::vector<double>& us) {
    if (us.empty()) return {};
    const Spread s = spread_of(us);
    state.counters["median_us"] = s.median;
    state.counters["p90_us"] = s.p90;
    state.counters["max_us"] = s.max;
    return s;
}

// The time `fn()` takes, in microseconds.
template <typename Fn>
double time_us(Fn&& fn) {
    const auto t0 = std::chrono::steady_clock::now();
    fn();
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(t1 - t0).count();
}

// The CPU time the calling thread has used, in microseconds.
inline double thread_cpu_us() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

// The thread CPU time `fn()` takes, in microseconds: what the step itself
// costs, without the time the scheduler gave other work meanwhile.
template <typename Fn>
double cpu_us(Fn&& fn) {
    const double t0 = thread_cpu_us();
    fn();
    return thread_cpu_us() - t0;
}

// Figures by row (a game) and column (an amount or a case), printed as one
// table at the end of a run: each cell "median/p90/max" in microseconds, or
// the one figure asked for. Cells over a goal are marked with '*'.
class Table {
public:
    explicit Table(std::string title) : title_(std::move(title)) {}
    void put(const std::string& row, const std::string& column, const Spread& s) {
        if (std::find(rows_.begin(), rows_.end(), row) == rows_.end()) rows_.push_back(row);
        if (std::find(columns_.begin(), columns_.end(), column) == columns_.end()) columns_.push_back(column);
        cells_[{row, column}] = s;
    }
    // Prints every cell as median/p90/max; a cell whose p90 is over
    // `p90_goal` or whose max is over `max_goal` (microseconds, 0: none) is
    // marked, and the marked cells are counted at the end.
    void print(double p90_goal, double max_goal) const {
        if (rows_.empty()) return;
        std::printf("\n%s\n%-8s", title_.c_str(), "");
        for (const std::string& c : columns_) std::printf(" %22s", c.c_str());
        std::printf("\n");
        int over = 0, cells = 0;
        for (const std::string& r : rows_) {
            std::printf("%-8s", r.c_str());
            for (const std::string& c : columns_) {
                const auto it = cells_.find({r, c});
                if (it == cells_.end()) {
                    std::printf(" %22s", "-");
                    continue;
                }
                const Spread& s = it->second;
                const bool marked = (p90_goal > 0 && s.p90 > p90_goal) || (max_goal > 0 && s.max > max_goal);
                over += marked;
                ++cells;
                char cell[64];
                std::snprintf(cell, sizeof cell, "%.0f/%.0f/%.0f%s", s.median, s.p90, s.max, marked ? "*" : "");
                std::printf(" %22s", cell);
            }
            std::printf("\n");
        }
        std::printf("%d of %d cells over the goal (p90 %.0f us, max %.0f us)\n", over, cells, p90_goal, max_goal);
    }

private:
    std::string title_;
    std::vector<std::string> rows_, columns_;
    std::map<std::pair<std::string, std::string>, Spread> cells_;
};

}  // namespace bench
