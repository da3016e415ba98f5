// Every built game's own outcome builder, one build timed at a time in the
// thread's own CPU time (a busy machine's other work does not lengthen it).
// Each row reports the median, p90 and max in microseconds, the tries a build
// made (mean and most; tries the search left out as unreachable do not
// count) and how many builds ended in the bounded path; at the end every
// game's figures are printed as tables, the cells over the goals marked.
//
// From the game's scene in test mode (SLOT_BENCH_BUILDS builds a row, 300 by
// default):
//   game_build/<module>/<amount>: base-game builds for amounts from 0 to
//     50000 points per level.
//   free_share/<module>/<bank>: a switched free spin (win_sw) paying a share
//     of the bank; free_unswitched/<module>: one that pays nothing.
//   free_big_point/<module>/<bank>, free_last/<module>/<bank>: the big-point
//     spin and the last spin with the bank still to pay (rule A pays the
//     bank on the big-point spin alone, rule B and the second series on the
//     last spin too).
//   no_try/<module>/<share|last>: the builds no try can end, a bank one point
//     below the smallest line pay on a switched spin and on the last spin.
// From the game's builder class outside its scene (SLOT_BENCH_BUILDS builds
// a row, 30 and 9 by default):
//   award_free/<module>/<4|5>: the rare long builds, more free spins won in
//     free spins with 4 or 5 bonus symbols to show under the game's
//     free-spin overlay and events (the games whose free spins size them).
//   bounded/<module>/<base|free>: every try on the window path and an
//     acceptance that refuses every layout, so that every cycle misses until
//     the cycle bound and the bounded path then settles: the longest build
//     the game can take. The base game builds for 1500 points per level (an
//     event's amount for most games; its rewrite plays until the game's own
//     drop), a free spin is one of five left with 1000 points in the bank.
//     The row also gives the builds whose event stood; the longest of each
//     series is printed at the end.
// With GB_DIAG set, every scene build of more than 3000 tries is printed
// with its decisions.
#include <cstdio>
#include <string>
#include <vector>

#include "bench/builders.h"
#include "bench/game_bench.h"
#include "engine/log.h"
#include "games/common/cbox_records.h"
#include "games/common/outcome_search.h"

namespace {

using games::OutcomeSearch;

// The goals: a build no try can end, and the longest bounded build.
constexpr double kNoTryGoalUs = 100;
constexpr double kBoundedGoalUs = 16000;

bench::Table& base_table() {
    static bench::Table t("base-game builds, thread CPU time in us (median/p90/max), by amount");
    return t;
}
bench::Table& free_table() {
    static bench::Table t("free-spin builds, thread CPU time in us (median/p90/max), by case and bank");
    return t;
}
bench::Table& no_try_table() {
    static bench::Table t("builds no try can end (a bank below the smallest pay), thread CPU time in us");
    return t;
}
bench::Table& long_table() {
    static bench::Table t("the long builds: awards of 4-5 in free spins, and the bounded build, thread CPU time in us");
    return t;
}

// The free-spin state a case builds in: spins left, the big-point spin, the
// bank, and whether the spin is switched (win_sw; the game's own draw when
// not forced).
struct FreeCase {
    int su = 3;
    int big_point = 2;
    int bank = 0;
    bool switched = false;
};

void free_state(const FreeCase& c) {
    pub_static::playstr.freespinsw = true;
    pub_static::freestr = FREE_STR{};
    pub_static::freestr.su = c.su;
    pub_static::freestr.big_point = c.big_point;
    pub_static::freestr.jumsu = c.bank;
}

// What a case reports besides its times.
struct Tally {
    double tries = 0;
    int most = 0;
    int bounded = 0;
    void add(const OutcomeSearch& b) {
        const int t = b.cycles() * b.params().loop_limit + b.CbStr.cnt + 1 - b.skipped_tries();
        tries += t;
        most = std::max(most, t);
        bounded += b.fell_back();
    }
    void report(benchmark::State& state, int builds) const {
        state.counters["tries_mean"] = tries / builds;
        state.counters["tries_max"] = most;
        state.counters["bounded"] = bounded;
    }
};

// Builds of the scene's builder: base-game builds for `amount` (free ==
// nullptr) or free-spin builds in the state `free`. Returns false when the
// scene has no builder.
bool scene_builds(benchmark::State& state, const session::GameEntry* g, int amount, const FreeCase* free,
                  bench::Spread* out) {
    bench::GameScene scene(*g);
    OutcomeSearch* b = scene.play ? scene.play->builder() : nullptr;
    if (!b) {
        state.SkipWithError("the game's scene has no builder");
        return false;
    }
    const int builds = bench::count_from_env("SLOT_BENCH_BUILDS", 300);
    // A switched spin is forced through the game's own odds (a game whose
    // free spins are never switched keeps them).
    using WinSwitch = games::SearchPolicy::WinSwitch;
    const WinSwitch win_sw = b->params().win_sw;
    if (free && free->switched && win_sw != WinSwitch::never) b->params().win_sw = WinSwitch::always;
    std::vector<double> us;
    Tally tally;
    const bool diag = std::getenv("GB_DIAG") != nullptr;
    for (auto _ : state) {
        for (int n = 0; n < builds; ++n) {
            if (free) {
                free_state(*free);
            } else {
                pub_static::playstr.freespinsw = false;
                pub_static::freestr = FREE_STR{};
            }
            games::clear_spin_decisions(b->cbox);
            b->use_test_jumsu = true;
            b->test_jumsu = amount;
            const engine::LogCapture quiet;
            us.push_back(bench::cpu_us([&] { b->Cbox(); }));
            tally.add(*b);
            const int t = b->cycles() * b->params().loop_limit + b->CbStr.cnt + 1 - b->skipped_tries();
            if (diag && t > 3000)
                std::printf("  %s/%d tries=%d cycles=%d ev=%d kind=%d free=%d freesu=%d bank=%d get=%d add=%d bonusjum=%d fb=%d us=%.0f\n",
                            g->module, amount, t, b->cycles(), b->cbox.event1sw, b->cbox.event1kind, b->cbox.freespin,
                            b->cbox.freesu, pub_static::freestr.jumsu, b->cbox.GetJumsu, b->cbox.AddJumsu,
                            b->cbox.bonusjum, b->fell_back(), us.back());
        }
    }
    b->params().win_sw = win_sw;
    pub_static::playstr.freespinsw = false;
    *out = bench::report_times(state, us);
    tally.report(state, builds);
    return true;
}

void game_build(benchmark::State& state, const session::GameEntry* g, int amount) {
    bench::Spread s;
    if (scene_builds(state, g, amount, nullptr, &s)) base_table().put(g->module, std::to_string(amount), s);
}

// The free-spin cases of the scene's builder, named as their rows.
void free_build(benchmark::State& state, const session::GameEntry* g, std::string column, FreeCase c) {
    bench::Spread s;
    if (scene_builds(state, g, 0, &c, &s)) free_table().put(g->module, column, s);
}

// A bank one point below the smallest line pay: no try of the spin can pay
// any of it.
void no_try_build(benchmark::State& state, const session::GameEntry* g, bool last) {
    bench::GameScene scene(*g);
    OutcomeSearch* b = scene.play ? scene.play->builder() : nullptr;
    if (!b) {
        state.SkipWithError("the game's scene has no builder");
        return;
    }
    const int bank = b->scorer().min_line_pay() - 1;
    if (bank < 1) {
        state.SkipWithError("the smallest line pay is 1 point: every bank can be paid");
        return;
    }
    FreeCase c{.su = last ? 1 : 3, .big_point = last ? 3 : 2, .bank = bank, .switched = !last};
    bench::Spread s;
    if (scene_builds(state, g, 0, &c, &s)) no_try_table().put(g->module, last ? "last" : "share", s);
}

void register_scene_rows() {
    bench::register_per_game("game_build", game_build);
    static constexpr int kBanks[] = {100, 1500, 5000, 30000};
    for (const session::GameEntry* g : games::built_games()) {
        const std::string m = g->module;
        const auto add = [&](const std::string& name, const std::string& column, FreeCase c) {
            benchmark::RegisterBenchmark(name.c_str(), free_build, g, column, c)
                ->Iterations(1)
                ->Unit(benchmark::kMicrosecond);
        };
        for (int bank : kBanks)
            add("free_share/" + m + "/" + std::to_string(bank), "share " + std::to_string(bank),
                FreeCase{.su = 3, .big_point = 2, .bank = bank, .switched = true});
        add("free_unswitched/" + m, "unswitched", FreeCase{.su = 3, .big_point = 2, .bank = 1500});
        for (int bank : kBanks) {
            add("free_big_point/" + m + "/" + std::to_string(bank), "big point " + std::to_string(bank),
                FreeCase{.su = 2, .big_point = 2, .bank = bank});
            add("free_last/" + m + "/" + std::to_string(bank), "last " + std::to_string(bank),
                FreeCase{.su = 1, .big_point = 3, .bank = bank});
        }
        for (bool last : {false, true})
            benchmark::RegisterBenchmark(("no_try/" + m + (last ? "/last" : "/share")).c_str(), no_try_build, g, last)
                ->Iterations(1)
                ->Unit(benchmark::kMicrosecond);
    }
}

// ---------------------------------------------------------------- builders outside their scene

// A game's own builder B whose every try takes the window path and whose
// acceptance refuses every layout: the rule (or the game's own check) is
// still judged, as its cost is part of a try, and the amounts it would have
// taken are put back. The bounded path keeps its own settling.
template <class B>
class RefusingBuilder final : public B {
public:
    // (No preview: the builder has no scene to start one in.)
    RefusingBuilder() { this->params().preview_in_build = false; }

    // The builds so far whose event stood after the event choice.
    int with_event = 0;

protected:
    void CboxEventSet() override {
        B::CboxEventSet();
        with_event += this->cbox.event1sw;
    }
    bool try_uses_window() override { return true; }
    bool Cbox_Accept(int target, int linewin) override {
        const Amounts kept(*this);
        B::Cbox_Accept(target, linewin);
        kept.put_back(*this);
        return false;
    }
    bool Cbox_OwnCheck(int target, bool& accepted) override {
        if (this->fell_back()) return B::Cbox_OwnCheck(target, accepted);
        const Amounts kept(*this);
        const bool decided = B::Cbox_OwnCheck(target, accepted);
        kept.put_back(*this);
        accepted = false;
        return decided;
    }

private:
    // What an acceptance writes: the line win, the extra win and the bank.
    struct Amounts {
        int get, add, bank;
        explicit Amounts(const OutcomeSearch& s)
            : get(s.cbox.GetJumsu), add(s.cbox.AddJumsu), bank(pub_static::freestr.jumsu) {}
        void put_back(OutcomeSearch& s) const {
            s.cbox.GetJumsu = get;
            s.cbox.AddJumsu = add;
            pub_static::freestr.jumsu = bank;
        }
    };
};

// A game's own builder B whose free spin, the big-point spin of a bank of
// 5000, wins more free spins with `bonus` bonus symbols to show (as a
// retrigger drawn on the bank's size sets it; the bank is kept).
template <class B>
class RetriggerBuilder final : public B {
public:
    explicit RetriggerBuilder(int bonus) : bonus_(bonus) { this->params().preview_in_build = false; }

protected:
    void Cbox_Getjumsu() override {
        B::Cbox_Getjumsu();
        if (!this->cbox.freespin) {
            // (The pay-out the draw chose instead goes back to the bank.)
            pub_static::freestr.jumsu += this->cbox.GetJumsu;
            this->cbox.GetJumsu = 0;
            this->cbox.freespin = true;
        }
        this->cbox.freesu = bonus_;
        this->Cbox_SetFreeSpinBigPoint();
    }

private:
    int bonus_;
};

constexpr int kBoundedAmount = 1500;
constexpr int kBoundedBank = 1000;
constexpr int kRetriggerBank = 5000;

// The longest bounded build of each case, for the summary.
struct Longest {
    std::string name;
    session::Series series;
    double max_us;
};
std::vector<Longest>& longest_builds() {
    static std::vector<Longest> all;
    return all;
}

// `builds` builds of a builder outside its scene (SLOT_BENCH_BUILDS of them),
// each from the play state `start()` sets: their times and tally reported.
template <class Builder, class Start>
bench::Spread builds_alone(benchmark::State& state, Builder& b, int builds, Start&& start) {
    std::vector<double> us;
    Tally tally;
    builds = bench::count_from_env("SLOT_BENCH_BUILDS", builds);
    for (auto _ : state) {
        for (int n = 0; n < builds; ++n) {
            start();
            games::clear_spin_decisions(b.cbox);
            b.cbox.bonusjum = 0;
            // (The build's own lines on its bounded path, kept off the output.)
            const engine::LogCapture quiet;
            us.push_back(bench::cpu_us([&] { b.Cbox(); }));
            tally.add(b);
        }
    }
    const bench::Spread s = bench::report_times(state, us);
    tally.report(state, builds);
    return s;
}

template <class B>
void bounded_builds(benchmark::State& state, const session::GameEntry* g, bool free_spins) {
    engine::Random::seed(1);
    RefusingBuilder<B> b;
    const bench::Spread s = builds_alone(state, b, 9, [&] {
        bench::play_state(g->bet, free_spins, free_spins ? kBoundedBank : 0);
        pub_static::stgs.iPlayWin = free_spins ? 0 : kBoundedAmount;
    });
    state.counters["with_event"] = b.with_event;
    long_table().put(g->module, free_spins ? "bounded free" : "bounded base", s);
    longest_builds().push_back({std::string(g->module) + (free_spins ? " free" : " base"), g->series, s.max});
    bench::play_state(g->bet, false, 0);
}

template <class B>
void retrigger_builds(benchmark::State& state, const session::GameEntry* g, int bonus) {
    engine::Random::seed(1);
    RetriggerBuilder<B> b(bonus);
    const bench::Spread s = builds_alone(state, b, 30, [&] {
        bench::play_state(g->bet, true, kRetriggerBank);
        pub_static::freestr.su = 2;
    });
    long_table().put(g->module, "award " + std::to_string(bonus), s);
    bench::play_state(g->bet, false, 0);
}

// Registers builder B's rows for the built game of module `m`.
template <class B>
void register_builder(const char* m) {
    for (const session::GameEntry* g : games::built_games()) {
        if (std::string(g->module) != m) continue;
        // (Only games whose free spins size the more free spins they win.)
        const bool sized = B().params().retrigger_sizes_award;
        for (int bonus : {4, 5})
            if (sized)
            benchmark::RegisterBenchmark((std::string("award_free/") + m + "/" + std::to_string(bonus)).c_str(),
                                         retrigger_builds<B>, g, bonus)
                ->Iterations(1)
                ->Unit(benchmark::kMicrosecond);
        for (bool free_spins : {false, true})
            benchmark::RegisterBenchmark((std::string("bounded/") + m + (free_spins ? "/free" : "/base")).c_str(),
                                         bounded_builds<B>, g, free_spins)
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
    }
}

void print_longest() {
    for (session::Series series : {session::Series::Second, session::Series::First}) {
        const Longest* top = nullptr;
        for (const Longest& l : longest_builds())
            if (l.series == series && (!top || l.max_us > top->max_us)) top = &l;
        if (top)
            std::printf("longest bounded build, %s series: %s, %.2f ms\n",
                        series == session::Series::First ? "first" : "second", top->name.c_str(), top->max_us / 1000);
    }
}

}  // namespace

int main(int argc, char** argv) {
    register_scene_rows();
#define SLOT_REGISTER_BUILDER(m) register_builder<m##_cbox>(#m);
    SLOT_BUILDERS(SLOT_REGISTER_BUILDER)
#undef SLOT_REGISTER_BUILDER
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    base_table().print(1000, 2000);
    free_table().print(1000, 2000);
    no_try_table().print(0, kNoTryGoalUs);
    long_table().print(0, kBoundedGoalUs);
    print_longest();
    benchmark::Shutdown();
    return 0;
}
