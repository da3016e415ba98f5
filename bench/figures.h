#pragma once
// What every benchmark here shares: counts taken from the environment (so
// that the smoke run in CI stays short) and the median, p90 and max of a
// case's timings as its counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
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

// Median, p90 and max of `us` (microseconds) as the case's counters.
inline void report_times(benchmark::State& state, std::vector<double>& us) {
    if (us.empty()) return;
    state.counters["median_us"] = quantile(us, 0.5);
    state.counters["p90_us"] = quantile(us, 0.9);
    state.counters["max_us"] = us.back();
}

// The time `fn()` takes, in microseconds.
template <typename Fn>
double time_us(Fn&& fn) {
    const auto t0 = std::chrono::steady_clock::now();
    fn();
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(t1 - t0).count();
}

}  // namespace bench
