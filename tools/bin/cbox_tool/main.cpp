// Runs an outcome builder for given targets and writes one JSON line per
// spin, its spin record, so that the game math can be checked from outside
// (cbox_tool --help lists the options).
//
//   cbox_tool --game MODULE --targets 0,10,2000 [--seed N] [--repeat N] [--level L]
//             [--addwin on|off] [--feature] [--free --su N --big-point N --bank N]
//   cbox_tool --targets 0,10,2000 [--series first|first-later|second] [--strips A|B|C|D]
//             [--window 5x3|5x4] [--lines N] [--bet B] [--sized] [--award-spins 10,10,25] ...
//
// --game runs the module's own builder as its scene runs it: the scene is
// opened headless in test mode, and every spin is built by the scene's own
// spin-start build (games::PlayableScene::build_spin) with the module's
// policy, events, overlays and previews, on its tables and bet; a feature
// changes into the free-spin look as the scene does (the module's free-spin
// tables and look hook), and its awards count the module's boards. What the
// shows draw and pay once the reels stand is made by their own steps where
// they are draws of the builder: t16's respin, t21's two respins and t23's
// respin from the teaser onto its outcome, each with the stops and window
// play's record gives. The other shows are not played, and a record whose
// spin had one names it in "left_out": "wheel" (g08's wheel, which makes
// that game's awards, cash and wilds, so no g08 feature starts here),
// "select" (the select after the last free spin of g13, g17 and g18),
// "ladder" (t06's hit ladder in free spins), "show_win" (a show that pays the
// spin by itself: t10, t13, t15, t17, t19, t20, t22) and "respins" (t14's
// respin sequence, spins of their own in play). Such records are not play's.
//
// Without --game the search of a series runs on shared strips (--series: the
// first series as its first modules run it, by default; as its later modules
// run it; the second series), its awards counting --award-spins.
//
// Every target is one base-game spin; with --feature a spin that awards free
// spins is followed by its whole feature. With --free one free spin runs in
// the given free-spin state instead.
//
// Each line is the spin record the game frame writes (games/common/spin_record.h;
// "game" is empty without --game), its landed window the strips' faces at the
// stops and its final window the composed one, and three fields of the
// search's own: tries (the tries of the build), cycles (its cycles of misses)
// and bounded (it settled beside the lines what it could not place).
//
// Units: target, bank and the lines' pays are points per bet level; line_win
// and extra_win are the play state's amounts, multiplied by the bet level.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "games/common/first_series_cbox.h"
#include "games/common/game_frame.h"
#include "games/common/playable_scene.h"
#include "games/common/second_series_cbox.h"
#include "games/register_all.h"
#include "session/game_catalogue.h"
#include "session/pub_static.h"
#include "tools/command_line.h"

namespace {

using games::OutcomeSearch;
using nlohmann::json;

// A feature longer than this many free spins stops the tool (a builder that
// retriggers for ever).
constexpr int kMostFreeSpins = 100000;

struct Options {
    uint64_t seed = 1;
    std::vector<int> targets;
    int repeat = 1;
    std::string strips = "A";
    std::string window = "5x3";
    int lines = 0;
    int level = 1;
    int bet = 0;
    std::string addwin = "on";
    bool sized = false;
    bool feature = false;
    std::array<int, 3> award_spins = {10, 10, 25};
    bool free_state = false;
    int su = 1;
    int big_point = 0;
    int bank = 0;
    std::string series = "first";
    std::string game;
};

// The numbers of a comma-separated list, each from lo to hi; false when an
// item is not one.
bool to_list(const std::string& text, int lo, int hi, std::vector<int>& out) {
    out.clear();
    const CLI::Validator number = command_line::whole_number(lo, hi, "");
    size_t at = 0;
    while (true) {
        const size_t end = std::min(text.find(',', at), text.size());
        const std::string item = text.substr(at, end - at);
        if (!number(item).empty()) return false;
        out.push_back(std::stoi(item));
        if (end == text.size()) return true;
        at = end + 1;
    }
}

// A validator of such a list, with `count` items when it is not 0.
CLI::Validator number_list(int lo, int hi, size_t count, const std::string& needs) {
    return CLI::Validator(
        [=](const std::string& s) {
            std::vector<int> v;
            const bool ok = to_list(s, lo, hi, v) && (count == 0 || v.size() == count);
            return ok ? std::string() : "needs " + needs + ", not \"" + engine::outside(s) + "\"";
        },
        "");
}

// A module that is built into the tool and has its tables.
const CLI::Validator built_module(
    [](const std::string& s) {
        for (const games::BuiltModule& m : games::built_modules())
            if (m.module == s && games::module_tables(s)) return std::string();
        return "no built game module \"" + engine::outside(s) + "\"";
    },
    "");

void describe(CLI::App& cli, Options& o) {
    cli.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    auto in = [](std::initializer_list<const char*> names) {
        std::vector<std::string> v(names.begin(), names.end());
        return CLI::IsMember(v);
    };
    CLI::Option* targets =
        cli.add_option_function<std::string>(
               "--targets", [&o](const std::string& s) { to_list(s, -1000000000, 1000000000, o.targets); },
               "the base-game spins' amounts, points per bet level")
            ->type_name("T1,T2,...")
            ->check(number_list(-1000000000, 1000000000, 0, "whole numbers separated by commas"));
    cli.add_option("--seed", o.seed, "seed of the builds' random numbers (default 1)")
        ->type_name("N")
        ->check(command_line::whole_number<uint64_t>(0, uint64_t{1} << 62, "an unsigned integer up to 2^62"));
    CLI::Option* repeat = cli.add_option("--repeat", o.repeat, "play the targets N times (default 1)")
                              ->type_name("N")
                              ->check(command_line::whole_number(1, 1000000, "a count from 1 to 1000000"));
    cli.add_option("--level", o.level, "the bet level (default 1)")
        ->type_name("L")
        ->check(command_line::whole_number(1, 100, "a level from 1 to 100"));
    cli.add_option("--addwin", o.addwin, "whether the extra win is allowed (default on)")
        ->type_name("SWITCH")
        ->check(in({"on", "off"}));
    CLI::Option* feature =
        cli.add_flag("--feature", o.feature, "follow a spin that awards free spins with its whole feature");
    CLI::Option* free =
        cli.add_flag("--free", o.free_state, "build one free spin in the state of --su, --big-point and --bank");
    for (auto [name, field, most, what] :
         {std::tuple{"--su", &o.su, 100000, "free spins left, this one counted (default 1)"},
          std::tuple{"--big-point", &o.big_point, 100000, "the big-point spin (default 0)"},
          std::tuple{"--bank", &o.bank, 1000000000, "the free-spin bank, points per level (default 0)"}})
        cli.add_option(name, *field, std::string("with --free: ") + what)
            ->type_name("N")
            ->check(command_line::whole_number(0, most, "a number from 0 to " + std::to_string(most)))
            ->needs(free);
    free->excludes(targets)->excludes(repeat)->excludes(feature);

    CLI::Option* game = cli.add_option("--game", o.game, "play the module's own builder as its scene runs it")
                            ->type_name("MODULE")
                            ->check(built_module);
    // The shared strips and the series' search, without --game.
    cli.add_option("--series", o.series, "the series' search (default first)")
        ->type_name("SERIES")
        ->check(in({"first", "first-later", "second"}))
        ->excludes(game);
    cli.add_option("--strips", o.strips, "the shared strip set (default A)")
        ->type_name("SET")
        ->check(in({"A", "B", "C", "D"}))
        ->excludes(game);
    cli.add_option("--window", o.window, "the window (default 5x3)")
        ->type_name("SHAPE")
        ->check(in({"5x3", "5x4"}))
        ->excludes(game);
    cli.add_option("--lines", o.lines, "the pay lines (default all of the window's: 30 or 50)")
        ->type_name("N")
        ->check(command_line::whole_number(1, games::MAX_LINES,
                                           "a count of lines from 1 to " + std::to_string(games::MAX_LINES)))
        ->excludes(game);
    cli.add_option("--bet", o.bet, "the bet (default the line count)")
        ->type_name("B")
        ->check(command_line::whole_number(1, 1000, "a bet from 1 to 1000"))
        ->excludes(game);
    cli.add_flag("--sized", o.sized, "an award sizes its bonus count (3, 4 or 5)")->excludes(game);
    cli.add_option_function<std::string>(
           "--award-spins",
           [&o](const std::string& s) {
               std::vector<int> v;
               if (to_list(s, 0, 1000, v) && v.size() == 3) std::copy(v.begin(), v.end(), o.award_spins.begin());
           },
           "the free spins an award of 3, 4 and 5 bonus symbols gives (default 10,10,25)")
        ->type_name("S3,S4,S5")
        ->check(number_list(0, 1000, 3, "three counts from 0 to 1000 separated by commas"))
        ->excludes(game);
}

// The checks between options that one option's own check cannot make; the
// refusal's text, or empty.
std::string check(Options& o) {
    if (!o.free_state && o.targets.empty()) return "--targets is needed (or --free)";
    if (o.game.empty()) {
        const int max_lines = o.window == "5x3" ? 30 : 50;
        if (o.lines == 0) o.lines = max_lines;
        if (o.lines > max_lines) return "--lines: at most " + std::to_string(max_lines) + " on this window";
        if (o.bet == 0) o.bet = o.lines;
    }
    // The play state holds the amounts times the bet level in 32 bits.
    auto fits = [&](long long amount) {
        return amount * o.level <= std::numeric_limits<int32_t>::max() &&
               amount * o.level >= std::numeric_limits<int32_t>::min();
    };
    for (int t : o.targets)
        if (!fits(t)) return "--targets: " + std::to_string(t) + " times the level does not fit in 32 bits";
    if (!fits(o.bank)) return "--bank: the bank times the level does not fit in 32 bits";
    return {};
}

// The series' search on the shared strips, spin by spin as a spin start
// builds it.
class SeriesBuilds {
public:
    explicit SeriesBuilds(const Options& o)
        : o_(o),
          tables_(o.window == "5x3" ? games::tables_5x3(strips(o.strips), o.lines)
                                    : games::tables_5x4(strips(o.strips), o.lines)) {
        games::SearchPolicy policy = o.series == "second"        ? games::second_series_policy()
                                     : o.series == "first-later" ? games::first_series_later_policy()
                                                                 : games::first_series_policy();
        if (o.sized) policy.sizes_award = true;
        if (o.series == "second")
            b_ = std::make_unique<games::SecondSeriesCbox>(tables_, policy);
        else
            b_ = std::make_unique<games::FirstSeriesCbox>(tables_, policy);
        pub_static::playstr.gamebet = o.bet;
        pub_static::playstr.line_par_bet = 1;
        // No multiplier, as a scene's start leaves it (the record gives it).
        pub_static::playstr.ev_mul = 1;
    }

    OutcomeSearch& builder() { return *b_; }
    void set_target(int amount) { pub_static::stgs.iPlayWin = amount; }
    json build() {
        games::reset_spin_start(b_->cbox);
        b_->Cbox();
        games::SpinNotes n;
        games::note_build(n, *b_, false);
        n.free_left = games::count_free_spin();
        n.landed = games::stop_window(*b_);
        return games::record_spin("", n, games::composed_window(*b_), *b_, o_.award_spins);
    }
    void free_spin_look(bool) {}

private:
    static const games::StripTable& strips(const std::string& s) {
        return s == "B"   ? games::STRIP_SET_B
               : s == "C" ? games::STRIP_SET_C
               : s == "D" ? games::STRIP_SET_D
                          : games::STRIP_SET_A;
    }
    const Options& o_;
    games::ReelTables tables_;
    std::unique_ptr<OutcomeSearch> b_;
};

// The module's scene, opened headless in test mode, whose own spin-start
// build makes every spin.
class SceneBuilds {
public:
    // False with a message when the scene does not open.
    bool open(const std::string& module, std::string* error) {
        const session::GameEntry* g = session::game_of_module(module);
        pub_static::reset_run();
        pub_static::GAME_TEST_MODE = true;
        slot::register_all_classes();
        if (!engine::register_scene_file(std::string(SLOT_SOURCE_DIR) + "/assets/scenes/" + g->scene + ".json", error))
            return false;
        if (!engine::scenes().open_now(g->scene)) {
            *error = std::string("the scene ") + g->scene + " does not open";
            return false;
        }
        engine::runtime().run_frame();
        scene_ = games::PlayableScene::on_script();
        if (!scene_ || !scene_->builder()) {
            *error = std::string("the scene ") + g->scene + " has no game frame";
            return false;
        }
        return true;
    }

    OutcomeSearch& builder() { return *scene_->builder(); }
    void set_target(int amount) { scene_->set_test_amount(amount); }
    json build() { return scene_->build_spin(); }
    void free_spin_look(bool start) { scene_->free_spin_look(start); }

private:
    games::PlayableScene* scene_ = nullptr;
};

// Plays the options' spins on `builds` (SeriesBuilds or SceneBuilds), one
// line each; the exit code.
template <class Builds>
int play(const Options& o, Builds& builds) {
    engine::Random::seed(o.seed);
    auto& ps = pub_static::playstr;
    auto& fs = pub_static::freestr;
    pub_static::ADDWIN_USE = o.addwin == "on";
    ps.gamelevel = o.level;

    auto spin = [&]() {
        json rec = builds.build();
        if (!rec.is_object()) {
            std::fputs("cbox_tool: the scene built no spin\n", stderr);
            std::exit(1);
        }
        const OutcomeSearch& b = builds.builder();
        rec["tries"] = b.cycles() * b.params().loop_limit + b.CbStr.cnt + 1;
        rec["cycles"] = b.cycles();
        rec["bounded"] = b.fell_back();
        std::fputs(rec.dump().append("\n").c_str(), stdout);
        return rec["free_awarded"].get<int>();
    };
    // The change into free spins finds the award's spins and bank in place,
    // and free spins start once it is over; the change out comes before
    // they end.
    if (o.free_state) {
        fs.su = o.su;
        fs.big_point = o.big_point;
        fs.jumsu = o.bank;
        builds.free_spin_look(true);
        ps.freespinsw = true;
        spin();
        return 0;
    }
    for (int r = 0; r < o.repeat; ++r) {
        for (int target : o.targets) {
            ps.freespinsw = false;
            builds.set_target(target);
            const int awarded = spin();
            if (!o.feature || awarded == 0) continue;
            // The award's board gives the free spins; each free spin counts
            // one off as it starts, and a retrigger's board adds its own.
            fs.su = awarded;
            builds.free_spin_look(true);
            ps.freespinsw = true;
            for (int n = 0; fs.su > 0; ++n) {
                if (n == kMostFreeSpins) {
                    std::fprintf(stderr, "cbox_tool: a feature ran past %d free spins\n", kMostFreeSpins);
                    return 1;
                }
                fs.su += spin();
            }
            builds.free_spin_look(false);
            ps.freespinsw = false;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    CLI::App cli(
        "cbox_tool: runs an outcome builder for given targets and writes one JSON line per spin, its "
        "spin record.",
        "cbox_tool");
    describe(cli, o);
    cli.footer(
        "With --game the shows' own builder steps make t16's, t21's and t23's respins. The shows it cannot\n"
        "play are left out, and each record whose spin had one names them in \"left_out\":\n"
        "  wheel     g08's wheel (it makes that game's awards, cash and wilds: no g08 feature starts)\n"
        "  select    the select after the last free spin of g13, g17 and g18\n"
        "  ladder    t06's hit ladder in free spins\n"
        "  show_win  a show that pays the spin by itself (t10, t13, t15, t17, t19, t20, t22)\n"
        "  respins   t14's respin sequence, spins of their own in play");
    if (const int rc = command_line::parse(cli, argc, argv); rc >= 0) return rc;
    if (const std::string why = check(o); !why.empty()) return command_line::refuse(cli, why);

    if (o.game.empty()) {
        SeriesBuilds builds(o);
        return play(o, builds);
    }
    SceneBuilds builds;
    std::string err;
    if (!builds.open(o.game, &err)) {
        std::fprintf(stderr, "cbox_tool: %s\n", engine::outside(err).c_str());
        return 1;
    }
    return play(o, builds);
}
