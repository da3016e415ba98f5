// The spin record over every game the client is built with, each in its own
// scene in test mode: every event or feature kind of the game (its free
// spins' included) comes up in the records of a seeded run, each with the
// facts it notes, and the search's notes and the facts agree with the rest
// of the record and with the builder's policy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "games/common/module_frame.h"
#include "games/register_all.h"
#include "session/game_catalogue.h"
#include "session/pub_static.h"
#include "tests/game_scenes/game_scene.h"

namespace session {
// Plays every built game through a cycle of win amounts until the event kinds listed for it have
// appeared, and checks each spin record as it is made. A callback hands a new record to
// check_record, which compares the search's notes with the builder's live state and policy, then
// passes it to check_facts for the game's own pay splits and respins. The comparison works because
// the callback runs while the builder still holds that spin. A second fixture plays t16 alone,
// checking its upgrade against the last respin.
void PrintTo(const GameEntry* g, std::ostream* os);
}  // namespace session

namespace gametest {
namespace {

// A fact a kind of event notes in the record's facts.
struct KindFact {
    // Compared with the record's event_kind. A 0 matches spins without an event, as in t24, where
    // the teaser fact is due then too.
    int kind;
    const char* fact;
};

// A game's event and feature kinds as its record names them (free-spin
// features included), its second events, and the facts some kinds note.
struct GameKinds {
    std::string_view module;
    // Each of these must appear at least once as event_kind. A kind that is not listed is not
    // rejected when it appears.
    std::vector<int> kinds;
    // Looked for in event2_kind, apart from the first event; a row that leaves it empty asks for
    // none.
    std::vector<int> second = {};
    // Required in each record of the kind, not just once in the run. A kind with several facts has
    // one entry per fact.
    std::vector<KindFact> facts = {};
};

// One row per module. A built game without a row fails at the start of its test, so a new game
// needs its row here.
const GameKinds kKinds[] = {
    {"g01", {1, 2, 3}},
    {"g02", {1, 2, 3}},
    {"g03", {1, 2}},
    {"g04", {1, 2, 3}},
    {"g05", {3}},
    {"g06", {1, 2, 3}},
    {"g07", {1, 2}},
    // (The wild box is kind 0, which the record cannot tell from none.)
    {"g08", {1, 2, 3, 4}},
    {"g09", {1, 2, 3}, {}, {{1, "gem_colours"}, {1, "wild_colour"}, {2, "gem_colours"}, {3, "gem_colours"}}},
    {"g10", {1, 2}, {}, {{1, "symbol"}, {2, "symbol"}}},
    {"g11", {1, 2, 3, 4}},
    {"g12", {1, 2, 3, 4}},
    {"g13", {1, 2, 3}, {}, {{2, "copied_reel"}}},
    {"g14", {1, 2, 3}},
    {"g15", {1, 2, 3, 4}},
    {"g16", {1, 2}, {}, {{1, "cover_symbol"}, {2, "cow_symbol"}}},
    {"g17", {1, 2, 3, 4}, {}, {{1, "event_symbol"}, {2, "event_symbol"}, {3, "event_symbol"}}},
    {"g18", {1, 2, 3}, {}, {{2, "cylinders"}, {3, "item"}}},
    {"t01", {1, 2, 3}},
    {"t02", {1, 2, 3}},
    {"t03", {1, 2}},
    {"t04", {1, 2, 3}},
    {"t05", {1}},
    {"t06", {1}},
    {"t07", {1, 2, 3}},
    {"t08", {1, 2, 3}, {}, {{1, "zone_rows"}, {1, "wild_symbol"}, {2, "zone_rows"}, {3, "wild_symbol"}}},
    {"t09", {1, 2, 3}, {}, {{2, "mammoth_pay"}}},
    {"t10", {1, 2, 3}},
    {"t11", {1, 2, 3}},
    {"t12", {1, 2, 3}},
    {"t13", {1, 2, 3}, {1}},
    {"t14", {1, 2}, {}, {{1, "respin_count"}, {2, "changedsymbol"}}},
    {"t15", {1, 2, 3}},
    {"t16", {1}, {}, {{1, "respins"}, {1, "held_symbol"}}},
    {"t17", {1, 2}, {}, {{1, "coin_values"}}},
    {"t18", {1, 2, 3}},
    {"t19", {1, 2}, {}, {{1, "hits"}, {2, "prizes"}}},
    {"t20", {1, 2, 3}, {}, {{1, "payments"}, {2, "payments"}, {3, "payments"}}},
    {"t21", {1}, {}, {{1, "respins"}, {1, "changedsymbol"}}},
    {"t22", {1, 2}, {}, {{2, "wheel_value"}, {2, "wheel_mul"}, {2, "wheel_extra"}}},
    {"t23", {1}, {}, {{1, "respins"}, {1, "teaser_stops"}, {1, "held_reels"}}},
    {"t24", {1}, {}, {{0, "teaser"}, {1, "teaser"}}},
};

// Points per bet level, cycled: events come from their bands, features
// from the awards of the large amounts.
const int kAmounts[] = {0, 150, 700, 2400, 40, 1600, 320, 5000, 1200, 25};
// An upper bound of twelve passes over the ten amounts. The run ends sooner once no wanted kind is
// left.
constexpr int kMostRoads = 120;

// Adds nested arrays by recursion, so [[1, 2], [3]] gives 6 and an empty array gives 0. A null
// among the values makes get throw.
int sum(const nlohmann::json& values) {
    int s = 0;
    for (const auto& v : values) s += v.is_array() ? sum(v) : v.get<int>();
    return s;
}

class SpinRecordKinds : public GameScene<games::GameMain, games::GameBuilder>,
                        public ::testing::WithParamInterface<const session::GameEntry*> {
protected:
    // The parameter can be read here because gtest sets it before it constructs the fixture.
    SpinRecordKinds() : GameScene(GetParam()->scene) {}
    void SetUp() override {
        // The wrapper is needed because a fatal assertion inside a helper returns from the helper
        // alone; without it the set-up would carry on with a scene that is not ready.
        ASSERT_NO_FATAL_FAILURE(prepare(3));
        pub_static::GAME_BUNDLE_MODE = false;
        ASSERT_NO_FATAL_FAILURE(open_scene(100000000));
    }
    // Returns a pointer into the static table, or null when the module has no row. The test
    // asserts on null, while check_facts just skips the per-kind facts.
    const GameKinds* kinds() const {
        for (const GameKinds& k : kKinds)
            if (k.module == GetParam()->module) return &k;
        return nullptr;
    }

    // What one record's new fields must agree with.
    void check_record(const nlohmann::json& rec) {
        const games::SearchPolicy& p = cbox->params();
        // Fatal, because reading a missing key of a const json with operator[] is undefined
        // behaviour.
        ASSERT_TRUE(rec.contains("search") && rec.contains("facts") && rec.contains("event2_kind"));
        const nlohmann::json& s = rec["search"];
        const int at = s["try"], cycle = s["cycle"];
        const std::string rule = s["rule"];
        SCOPED_TRACE(testing::Message() << "rule " << rule << " try " << at << " cycle " << cycle);
        EXPECT_GE(cycle, 0);
        EXPECT_EQ(cycle, cbox->cycles());
        // Compares two truth values, so it holds both ways: the last resort has no try of its own
        // and notes -1, and no other rule may note -1.
        EXPECT_EQ(rule == "last_resort", at == -1);
        EXPECT_LT(at, p.loop_limit);
        // These two rules may take a spin only after at least one whole cycle has failed.
        if (rule == "bounded" || rule == "last_resort") {
            EXPECT_GE(cycle, 1);
        }
        if (rule == "addwin") {
            EXPECT_TRUE(s["addwin_sw"].get<bool>());
        }
        // The close-win rule needs a policy that sets its first try, and it works with the add-win
        // switch off, so it cannot overlap the addwin rule above.
        if (rule == "close_win") {
            ASSERT_TRUE(p.close_win_try.has_value());
            EXPECT_GE(at, *p.close_win_try);
            EXPECT_FALSE(s["addwin_sw"].get<bool>());
        }
        const bool respun = rec["facts"].contains("respins");
        if (rule == "exact" && !respun && rec["free_awarded"] == 0) {
            EXPECT_EQ(rec["extra_win"], 0);
            // The target is in points per level while the wins are already multiplied. A target of
            // 150 at level 2 needs line_win plus show_win to be 300; a record without show_win
            // counts as 0.
            EXPECT_EQ(rec["line_win"].get<int>() + rec.value("show_win", 0), rec["target"].get<int>() * rec["level"].get<int>());
        }
        // Both directions are checked: an award without a source fails, and so does a source
        // without an award.
        EXPECT_EQ(s["award"] != "none", rec["free_awarded"].get<int>() > 0) << "an award has its source";
        const int ev_mul = s["ev_mul"];
        EXPECT_EQ(ev_mul, pub_static::playstr.ev_mul);
        if (GetParam()->module != std::string_view("t10") && GetParam()->module != std::string_view("t12")) {
            EXPECT_EQ(ev_mul, 1);
        }
        const nlohmann::json& drop = s["event_drop"];
        if (!drop.is_null()) {
            const int dc = drop["cycle"], dt = drop["try"];
            // The drop must not come later than the take, comparing cycle first and try second. A
            // drop at cycle 1 try 40 precedes a take at cycle 2 try 5. The last resort is exempt
            // because its try is -1, below any drop in the same cycle.
            EXPECT_TRUE(dc < cycle || (dc == cycle && dt <= at) || rule == "last_resort") << "a drop before the take";
            if (drop["by"] == "drop_try") {
                // The earliest try at which a drop may happen is the smaller of the two policy
                // tries. With addwin_try 300 and event_drop_try 200 it is 200; without
                // event_drop_try it stays 300.
                int first = p.addwin_try;
                if (p.event_drop_try) first = std::min(first, *p.event_drop_try);
                EXPECT_GE(dt, first);
            } else {
                // Accepted tries end at loop_limit - 1, so loop_limit itself marks a drop made
                // between cycles.
                EXPECT_EQ(dt, p.loop_limit) << "after a cycle's last try";
            }
        }
        const bool free = rec["spin"] == "free";
        // The builder still holds the spin as its record is written.
        const games::SearchNotes& n = cbox->search_notes();
        EXPECT_EQ(at, n.accepted_try);
        EXPECT_EQ(cycle, n.cycle);
        EXPECT_EQ(rule, games::row_name(n.row));
        EXPECT_EQ(s["addwin_sw"].get<bool>(), cbox->cbox.AddwinSw);
        // Free spins alone carry big_point, and the fields read in the branch below belong to them
        // as well.
        EXPECT_EQ(s.contains("big_point"), free);
        if (free) {
            EXPECT_EQ(s["win_sw"].get<bool>(), pub_static::freestr.win_sw);
            if (s["award"] == "none") {
                EXPECT_EQ(s["big_point"], pub_static::freestr.big_point);
            }
            const int left = rec["free_left"];
            EXPECT_EQ(s["last"].get<bool>(), left == 0) << "the last free spin leaves none";
            // free_left is counted after this spin and big_point before it, hence the 1: with two
            // spins left, big_point 3 means this spin.
            const bool at_big_point = s["big_point"].get<int>() == left + 1;
            // A payout spin must be the last one or the big point. The reverse is required for the
            // big point alone, so a last spin may go without a payout.
            EXPECT_TRUE(!s["payout"].get<bool>() || s["last"].get<bool>() || at_big_point);
            if (at_big_point) {
                EXPECT_TRUE(s["payout"].get<bool>());
            }
        }
        if (rec.contains("overlay")) {
            for (const auto& c : rec["overlay"]) {
                const int i = c[0], j = c[1];
                // Fatal because the reel indexes the final window on the next line. The row is
                // checked against that reel's own height, which need not be the same for all
                // games.
                ASSERT_TRUE(i >= 0 && i < games::REEL_COUNT);
                EXPECT_LT(j, int(rec["final"][size_t(i)].size())) << "a marked cell in the window";
            }
        }
        check_facts(rec);
    }

    // A show's split of its pay adds up to what it paid; a kind notes its
    // facts.
    void check_facts(const nlohmann::json& rec) {
        const nlohmann::json& f = rec["facts"];
        const int kind = rec["event_kind"];
        const int level = rec["level"];
        const int show = rec.value("show_win", 0);
        if (const GameKinds* k = kinds()) {
            for (const KindFact& kf : k->facts) {
                if (kf.kind == kind) {
                    EXPECT_TRUE(f.contains(kf.fact)) << "kind " << kind << " notes " << kf.fact;
                }
            }
        }
        const std::string_view m = GetParam()->module;
        // The noted values are per level and show_win is not: coins adding up to 12 at level 2
        // must match a show_win of 24.
        if (m == "t17" && f.contains("coin_values")) {
            EXPECT_EQ(sum(f["coin_values"]) * level, show);
        }
        // Hits and prizes are checked apart, so whichever of them a spin notes has to account for
        // the whole show_win by itself.
        if (m == "t19" && f.contains("hits")) {
            EXPECT_EQ(sum(f["hits"]) * level, show);
        }
        if (m == "t19" && f.contains("prizes")) {
            EXPECT_EQ(sum(f["prizes"]) * level, show);
        }
        if (m == "t20" && f.contains("payments")) {
            EXPECT_EQ(sum(f["payments"]) * level, show);
        }
        if (m == "t22" && f.contains("wheel_value")) {
            // The multiplier applies to the wheel value and not to the extra: value 50, multiplier
            // 3 and extra 10 make 160, or 320 at level 2.
            EXPECT_EQ((f["wheel_value"].get<int>() * f["wheel_mul"].get<int>() + f["wheel_extra"].get<int>()) * level,
                      show);
        }
        if (m == "t09" && f.contains("mammoth_pay")) {
            EXPECT_GE(f["mammoth_pay"].get<int>(), 0);
            EXPECT_LE(f["mammoth_pay"].get<int>(), rec["extra_win"].get<int>()) << "a part of the extra win";
        }
        if (f.contains("respins")) {
            for (const auto& r : f["respins"]) {
                EXPECT_EQ(r["stops"].size(), size_t(games::REEL_COUNT));
                EXPECT_EQ(r["layout"].size(), size_t(games::REEL_COUNT));
                EXPECT_EQ(r["held"].size(), size_t(games::REEL_COUNT));
            }
        }
        if (m == "t16" && kind == 1) {
            EXPECT_EQ(f["respins"].size(), 1u);
        }
        if (m == "t21" && kind == 1) {
            EXPECT_EQ(f["respins"].size(), 2u);
        }
        if (m == "t23" && kind == 1) {
            // The record gives the outcome's stops; the reels landed on the
            // teaser's, the held reels on both.
            const nlohmann::json& out = f["respins"][0];
            EXPECT_EQ(out["stops"], rec["stops"]);
            EXPECT_EQ(out["layout"], rec["final"]);
            // Reels that were not held may differ between the teaser and the outcome, so they are
            // not compared.
            for (int i = 0; i < games::REEL_COUNT; ++i)
                if (f["held_reels"][size_t(i)].get<bool>()) {
                    EXPECT_EQ(f["teaser_stops"][size_t(i)], rec["stops"][size_t(i)]);
                }
        }
    }
};

TEST_P(SpinRecordKinds, EveryKindComesUpWithItsFactsAndTheSearchsNotesAgree) {
    const GameKinds* k = kinds();
    ASSERT_NE(k, nullptr) << "a game of the table";
    // Both sets shrink as kinds appear. Erasing a kind that is absent does nothing, so repeats and
    // spins with kind 0 need no special case.
    std::set<int> wanted(k->kinds.begin(), k->kinds.end()), wanted2(k->second.begin(), k->second.end());
    std::map<std::string, int> rules;
    // Set before the first road so that no record is missed. The lambda holds references to the
    // locals above, which must outlive the roads.
    each_new_record([&](const nlohmann::json& rec) {
        check_record(rec);
        wanted.erase(rec["event_kind"].get<int>());
        wanted2.erase(rec["event2_kind"].get<int>());
        ++rules[rec["search"]["rule"].get<std::string>()];
    });
    for (int n = 0; n < kMostRoads && (!wanted.empty() || !wanted2.empty()); ++n) {
        // The remainder starts the amounts again: road 13 uses index 3, which is 2400.
        const int amount = kAmounts[size_t(n) % std::size(kAmounts)];
        SCOPED_TRACE(testing::Message() << "road " << n << " amount " << amount);
        spin_road(amount, 400000, [this] { road_frame(); }, false);
        // A fatal assertion in the record callback leaves only the callback, so the loop has to
        // look for it and stop here.
        if (HasFatalFailure()) return;
    }
    for (int kind : wanted) ADD_FAILURE() << "no spin carried kind " << kind;
    for (int kind : wanted2) ADD_FAILURE() << "no spin carried second event " << kind;
    // Indexing a rule that never occurred inserts a 0, so the sum is valid even if one of them is
    // absent.
    EXPECT_GT(rules["exact"] + rules["own"], 0);
}

// t16's record gives the upgrade its respun held cells show: reel 0 holds
// three of the held symbol, which the respin shows upgraded.
class T16Record : public GameScene<games::GameMain, games::GameBuilder> {
protected:
    T16Record() : GameScene(session::game_of_module("t16")->scene) {}
};

TEST_F(T16Record, TheUpgradeIsTheOneTheHeldCellsShowAfterTheRespin) {
    ASSERT_NO_FATAL_FAILURE(prepare(16));
    pub_static::GAME_BUNDLE_MODE = false;
    ASSERT_NO_FATAL_FAILURE(open_scene(100000000));
    int upgrades = 0;
    each_new_record([&](const nlohmann::json& rec) {
        const nlohmann::json& f = rec["facts"];
        if (!f.contains("upgrade")) return;
        ++upgrades;
        // Fatal, since back() below needs the array to exist.
        ASSERT_TRUE(f.contains("respins"));
        // The last respin gives the final look of reel 0, and each of its cells must be the
        // upgraded symbol.
        for (const auto& cell : f["respins"].back()["layout"][0]) EXPECT_EQ(cell, f["upgrade"]);
    });
    // (From 200 an event in 7 of 10 spins, an award in 2.)
    for (int n = 0; n < 60 && upgrades < 5; ++n) {
        spin_road(250, 400000, [this] { road_frame(); }, false);
        if (HasFatalFailure()) return;
    }
    // Without this floor the test would pass when no upgrade came up at all.
    EXPECT_GE(upgrades, 5);
}

INSTANTIATE_TEST_SUITE_P(BuiltGames, SpinRecordKinds, ::testing::ValuesIn(games::built_games()),
                         [](const ::testing::TestParamInfo<const session::GameEntry*>& info) {
                             // gtest needs unique names made of letters, digits or underscores,
                             // which the module names give.
                             return std::string(info.param->module);
                         });

}  // namespace
}  // namespace gametest
