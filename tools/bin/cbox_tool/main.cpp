// Runs the outcome builder for given targets and writes one JSON line per
// spin, so that the game math can be checked from outside.
//
//   cbox_tool --targets 0,10,2000 [--seed N] [--repeat N] [--strips A|B|C|D]
//             [--window 5x3|5x4] [--lines N] [--level L] [--bet B] [--addwin on|off]
//             [--sized] [--feature] [--award-spins 10,10,25]
//             [--free --su N --big-point N --bank N]
//             [--series first|first-later|second] [--game MODULE]
//
// --series picks the builder's series and policy (the first series as its
// first modules run it, by default; the first series as its later modules run
// it; the second series). --game plays on a module's own tables (its strips,
// window and lines; the bet defaults to its line count) instead of --strips,
// --window and --lines. Module hooks (events, overlays, previews) are not run:
// the tool shows the series' search on the module's tables.
//
// Every target is one base-game spin; with --feature a spin that awards free
// spins is followed by its whole feature. With --free the targets are ignored
// and one free spin runs in the given free-spin state.
//
// Units: target, bank and the lines' pays are points per bet level; line_win
// and extra_win are the play state's amounts, multiplied by the bet level.
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/random.h"
#include "games/common/first_series_cbox.h"
#include "games/common/second_series_cbox.h"
#include "session/pub_static.h"

namespace {

using games::OutcomeSearch;
using nlohmann::json;

struct Options {
    uint64_t seed = 1;
    std::vector<int> targets;
    int repeat = 1;
    char strips = 'A';
    std::string window = "5x3";
    int lines = 0;
    int level = 1;
    int bet = 0;
    bool addwin = true;
    bool sized = false;
    bool feature = false;
    int award_spins[3] = {10, 10, 25};
    bool free_state = false;
    int su = 1;
    int big_point = 0;
    int bank = 0;
    std::string series = "first";
    std::string game;
};

[[noreturn]] void usage(const std::string& why) {
    std::cerr << "cbox_tool: " << why << "\n"
              << "usage: cbox_tool --targets T1,T2,... [--seed N] [--repeat N] [--strips A|B|C|D]\n"
              << "       [--window 5x3|5x4] [--lines N] [--level L] [--bet B] [--addwin on|off]\n"
              << "       [--sized] [--feature] [--award-spins S3,S4,S5]\n"
              << "       [--free --su N --big-point N --bank N]\n"
              << "       [--series first|first-later|second] [--game MODULE]\n";
    std::exit(2);
}

long long to_number(const std::string& flag, const std::string& text, long long lo, long long hi) {
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno != 0 || v < lo || v > hi)
        usage(flag + ": not a number from " + std::to_string(lo) + " to " + std::to_string(hi) + ": " + text);
    return v;
}

std::vector<int> to_list(const std::string& flag, const std::string& text) {
    std::vector<int> out;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ','))
        out.push_back(static_cast<int>(to_number(flag, item, -1000000000, 1000000000)));
    return out;
}

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) usage(a + " needs a value");
            return argv[++i];
        };
        if (a == "--seed") o.seed = static_cast<uint64_t>(to_number(a, value(), 0, 1LL << 62));
        else if (a == "--targets") o.targets = to_list(a, value());
        else if (a == "--repeat") o.repeat = static_cast<int>(to_number(a, value(), 1, 1000000));
        else if (a == "--strips") {
            const std::string v = value();
            if (v.size() != 1 || v[0] < 'A' || v[0] > 'D') usage("--strips: A, B, C or D");
            o.strips = v[0];
        } else if (a == "--window") {
            o.window = value();
            if (o.window != "5x3" && o.window != "5x4") usage("--window: 5x3 or 5x4");
        } else if (a == "--lines") o.lines = static_cast<int>(to_number(a, value(), 1, games::MAX_LINES));
        else if (a == "--level") o.level = static_cast<int>(to_number(a, value(), 1, 100));
        else if (a == "--bet") o.bet = static_cast<int>(to_number(a, value(), 1, 1000));
        else if (a == "--addwin") {
            const std::string v = value();
            if (v != "on" && v != "off") usage("--addwin: on or off");
            o.addwin = v == "on";
        } else if (a == "--sized") o.sized = true;
        else if (a == "--feature") o.feature = true;
        else if (a == "--award-spins") {
            const auto v = to_list(a, value());
            if (v.size() != 3) usage("--award-spins: three numbers");
            for (int k = 0; k < 3; ++k) o.award_spins[k] = v[static_cast<size_t>(k)];
        } else if (a == "--free") o.free_state = true;
        else if (a == "--su") o.su = static_cast<int>(to_number(a, value(), 0, 100000));
        else if (a == "--big-point") o.big_point = static_cast<int>(to_number(a, value(), 0, 100000));
        else if (a == "--bank") o.bank = static_cast<int>(to_number(a, value(), 0, 1000000000));
        else if (a == "--series") {
            o.series = value();
            if (o.series != "first" && o.series != "first-later" && o.series != "second")
                usage("--series: first, first-later or second");
        } else if (a == "--game") {
            o.game = value();
            if (!games::module_tables(o.game)) usage("--game: no shared tables for module " + o.game);
        } else if (a == "--help" || a == "-h") usage("");
        else usage("unknown option " + a);
    }
    if (!o.free_state && o.targets.empty()) usage("--targets is needed");
    if (!o.game.empty()) {
        const games::ReelTables& t = *games::module_tables(o.game);
        o.window = t.rows() == 4 ? "5x4" : "5x3";
        o.lines = t.lines;
    }
    const int max_lines = o.window == "5x3" ? 30 : 50;
    if (o.lines == 0) o.lines = max_lines;
    if (o.lines > max_lines) usage("--lines: at most " + std::to_string(max_lines) + " on this window");
    if (o.bet == 0) o.bet = o.lines;
    // The play state holds the amounts times the bet level in 32 bits.
    auto fits = [&](long long amount) { return amount * o.level <= INT32_MAX && amount * o.level >= INT32_MIN; };
    for (int t : o.targets)
        if (!fits(t)) usage("--targets: " + std::to_string(t) + " times the level does not fit in 32 bits");
    if (!fits(o.bank)) usage("--bank: the bank times the level does not fit in 32 bits");
    return o;
}

const games::StripTable& strips_of(char c) {
    switch (c) {
        case 'B': return games::STRIP_SET_B;
        case 'C': return games::STRIP_SET_C;
        case 'D': return games::STRIP_SET_D;
        default: return games::STRIP_SET_A;
    }
}

std::unique_ptr<OutcomeSearch> make_builder(const Options& o, const games::ReelTables& tables) {
    games::SearchPolicy policy = o.series == "second"        ? games::second_series_policy()
                                 : o.series == "first-later" ? games::first_series_later_policy()
                                                             : games::first_series_policy();
    if (o.sized) policy.sizes_award = true;
    if (o.series == "second") return std::make_unique<games::SecondSeriesCbox>(tables, policy);
    return std::make_unique<games::FirstSeriesCbox>(tables, policy);
}

// Clears what the main class clears before every build, and builds.
void build(OutcomeSearch& b) {
    games::clear_spin_decisions(b.cbox);
    b.Cbox();
}

json spin_record(const OutcomeSearch& b, int spin, bool free_spin) {
    const auto& t = b.tables();
    json stops = json::array(), window = json::array(), lines = json::array();
    int bonus = 0;
    for (int i = 0; i < games::REEL_COUNT; ++i) {
        stops.push_back(b.reelstr()[i].num);
        json reel = json::array();
        for (int k = 0; k < t.rows(); ++k) {
            reel.push_back(b.reeldim[i][k]);
            bonus += b.reeldim[i][k] == games::R_0B;
        }
        window.push_back(reel);
    }
    for (int l = 0; l < t.lines; ++l) {
        const LINE_STR& s = b.LineStr[static_cast<size_t>(l)];
        if (s.su > 0) lines.push_back({{"line", l}, {"su", s.su}, {"kind", s.kind}, {"jumsu", s.jumsu}});
    }
    const auto& ps = pub_static::playstr;
    const auto& fs = pub_static::freestr;
    return json{{"spin", spin},
                {"free_spin", free_spin},
                {"target", b.spin_amount()},
                {"stops", stops},
                {"window", window},
                {"lines", lines},
                {"line_win", ps.jumsu},
                {"extra_win", ps.addjumsu},
                {"free_spin_award", b.cbox.freespin},
                {"bonus_count", bonus},
                {"award_bonus", b.cbox.freespin ? b.cbox.freesu : 0},
                {"bank", fs.jumsu},
                {"big_point", fs.big_point},
                {"free_spins_left", fs.su},
                {"tries", b.cycles() * b.params().loop_limit + b.CbStr.cnt + 1},
                {"cycles", b.cycles()},
                {"bounded", b.fell_back()}};
}

int award_spins(const Options& o, int freesu) { return o.award_spins[freesu >= 5 ? 2 : freesu == 4 ? 1 : 0]; }

}  // namespace

int main(int argc, char** argv) {
    const Options o = parse(argc, argv);
    engine::Random::seed(o.seed);
    pub_static::ADDWIN_USE = o.addwin;
    pub_static::playstr.gamelevel = o.level;
    pub_static::playstr.gamebet = o.bet;
    pub_static::playstr.line_par_bet = 1;

    const games::ReelTables tables = !o.game.empty()  ? *games::module_tables(o.game)
                                     : o.window == "5x3" ? games::tables_5x3(strips_of(o.strips), o.lines)
                                                         : games::tables_5x4(strips_of(o.strips), o.lines);
    const std::unique_ptr<OutcomeSearch> builder = make_builder(o, tables);
    OutcomeSearch& b = *builder;
    auto& ps = pub_static::playstr;
    auto& fs = pub_static::freestr;
    int spin = 0;

    auto free_spin = [&]() {
        build(b);
        fs.su = fs.su > 0 ? fs.su - 1 : 0;
        if (b.cbox.freespin) fs.su += award_spins(o, b.cbox.freesu);
        std::cout << spin_record(b, spin++, true).dump() << "\n";
    };

    if (o.free_state) {
        ps.freespinsw = true;
        fs.su = o.su;
        fs.big_point = o.big_point;
        fs.jumsu = o.bank;
        free_spin();
        return 0;
    }
    for (int r = 0; r < o.repeat; ++r) {
        for (int target : o.targets) {
            ps.freespinsw = false;
            pub_static::stgs.iPlayWin = target;
            build(b);
            std::cout << spin_record(b, spin++, false).dump() << "\n";
            if (!o.feature || !b.cbox.freespin) continue;
            ps.freespinsw = true;
            fs.su = award_spins(o, b.cbox.freesu);
            while (fs.su > 0) free_spin();
            ps.freespinsw = false;
        }
    }
    return 0;
}
