// The JSON spin tool from the build: its lines are spin records that add up
// (line pays, line win and extra win, award and bank, a whole feature), with
// --game they are the game scene's own builds, and bad options are refused
// naming the option.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "games/common/cbox_records.h"
#include "games/common/outcome_search.h"
#include "games/common/module_frame.h"
#include "games/common/playable_scene.h"
#include "games/register_all.h"
#include "session/game_catalogue.h"
#include "session/pub_static.h"

namespace {

using nlohmann::json;

struct ToolRun {
    int status = -1;
    std::vector<json> lines;  // the output's JSON lines
    std::string text;         // its other lines
    std::string err;
};

// Runs the tool with `args` and parses every output line; its error stream
// in `err`.
ToolRun run_tool(const std::string& args) {
    ToolRun r;
    const std::string err_file = testing::TempDir() + "cbox_tool_" + std::to_string(::getpid()) + ".err";
    const std::string cmd = std::string(SLOT_BINARY_DIR) + "/tools/cbox_tool " + args + " 2>" + err_file;
    FILE* out = popen(cmd.c_str(), "r");
    if (!out) return r;
    std::string line;
    char buf[4096];
    while (fgets(buf, sizeof buf, out)) {
        line += buf;
        if (line.back() != '\n') continue;
        if (json j = json::parse(line, nullptr, false); !j.is_discarded())
            r.lines.push_back(std::move(j));
        else
            r.text += line;
        line.clear();
    }
    const int st = pclose(out);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    if (FILE* e = fopen(err_file.c_str(), "r")) {
        while (fgets(buf, sizeof buf, e)) r.err += buf;
        fclose(e);
    }
    std::remove(err_file.c_str());
    return r;
}

std::string list_of(const std::vector<int>& targets) {
    std::string list;
    for (int t : targets) list += (list.empty() ? "" : ",") + std::to_string(t);
    return list;
}

int bonus_in(const json& window) {
    int n = 0;
    for (const json& reel : window)
        for (const json& k : reel) n += k.get<int>() == games::R_0B;
    return n;
}

// Runs the tool on `targets` with `args` and checks every line and every
// whole feature: the lines' pays, the award's bonus symbols, and line win +
// extra win over a spin and its feature equal the target times the level.
void expect_features_add_up(const std::string& args, const std::vector<int>& targets, int level, int repeat) {
    const ToolRun r = run_tool("--targets " + list_of(targets) + " --repeat " + std::to_string(repeat) + " --level " +
                               std::to_string(level) + " --feature " + args);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_FALSE(r.lines.empty());

    size_t next = 0;  // index into targets of the next base-game spin
    int owed = 0;     // what the current base spin and its feature still have to pay, times the level
    int awards = 0;
    for (const json& s : r.lines) {
        int pays = 0;
        for (const json& l : s["lines"]) pays += l["pay"].get<int>();
        EXPECT_EQ(pays, s["line_win"].get<int>());
        EXPECT_EQ(s["final"].size(), 5u);
        EXPECT_EQ(s["landed"].size(), 5u);
        EXPECT_EQ(s["stops"].size(), 5u);
        EXPECT_EQ(s["level"].get<int>(), level);
        EXPECT_EQ(s["bonus"].get<int>(), bonus_in(s["final"]));
        const bool free = s["spin"] == "free";
        if (s["free_awarded"].get<int>() > 0)
            EXPECT_GE(s["bonus"].get<int>(), 3);
        else
            EXPECT_LT(s["bonus"].get<int>(), 3);
        if (!free) {
            EXPECT_EQ(owed, 0) << "a feature ended without paying its bank";
            EXPECT_EQ(s["target"].get<int>(), targets[next % targets.size()]);
            ++next;
            owed = s["target"].get<int>() * level;
            awards += s["free_awarded"].get<int>() > 0;
        }
        owed -= s["line_win"].get<int>() + s["extra_win"].get<int>();
        // (The last free spin pays the bank, unless it wins more free spins.)
        if (free && s["free_left"].get<int>() == 0 && s["free_awarded"].get<int>() == 0) {
            EXPECT_EQ(s["bank"].get<int>(), 0);
        }
    }
    EXPECT_EQ(owed, 0);
    EXPECT_EQ(next, targets.size() * static_cast<size_t>(repeat));
    EXPECT_GT(awards, 0);
}

TEST(CboxTool, SpinLinesAddUpOverWholeFeatures) {
    expect_features_add_up("--seed 9", {0, 10, 7, 250, 2000, 2003, 5000}, 2, 3);
    expect_features_add_up("--seed 3 --series second --strips B --window 5x4 --lines 40", {0, 25, 300, 1500, 5000}, 1,
                           3);
}

TEST(CboxTool, ModulesPlayWholeFeaturesWithTheirOwnBuilders) {
    const std::vector<int> targets = {0, 5, 25, 100, 300, 1500, 5000, 3};
    for (const char* args :
         {"--game t02 --seed 4", "--game t05 --seed 5", "--game g12 --seed 6", "--game g07 --seed 7"}) {
        SCOPED_TRACE(args);
        expect_features_add_up(args, targets, 3, 2);
    }
    // The last free spin pays what is left in the bank.
    for (const char* module : {"t02", "g07"}) {
        SCOPED_TRACE(module);
        const ToolRun r = run_tool(std::string("--game ") + module + " --free --su 1 --bank 500 --level 2");
        ASSERT_EQ(r.status, 0) << r.err;
        ASSERT_EQ(r.lines.size(), 1u);
        const json& s = r.lines[0];
        EXPECT_EQ(s["spin"], "free");
        EXPECT_EQ(s["free_left"].get<int>(), 0);
        EXPECT_EQ(s["bank"].get<int>(), 0);
        EXPECT_EQ(s["line_win"].get<int>() + s["extra_win"].get<int>(), 1000);
    }
}

// The builds of a module's builder taken from its scene in test mode, seeded
// after the scene opened, each cleared first as a spin start clears it.
std::vector<json> scene_builds(const session::GameEntry& g, uint64_t seed, const std::vector<int>& targets) {
    engine::Runtime rt;
    pub_static::reset_run();
    pub_static::GAME_TEST_MODE = true;
    slot::register_all_classes();
    std::string err;
    EXPECT_TRUE(engine::register_scene_file(std::string(SLOT_SOURCE_DIR) + "/assets/scenes/" + g.scene + ".json", &err))
        << err;
    std::vector<json> out;
    if (!engine::scenes().open_now(g.scene)) return out;
    rt.run_frame();
    games::PlayableScene* scene = games::PlayableScene::on_script();
    games::OutcomeSearch* b = scene ? scene->builder() : nullptr;
    EXPECT_NE(b, nullptr);
    if (!b) return out;
    engine::Random::seed(seed);
    for (int amount : targets) {
        games::clear_spin_decisions(b->cbox);
        pub_static::playstr.jumsu = pub_static::playstr.addjumsu = 0;
        b->use_test_jumsu = true;
        b->test_jumsu = amount;
        b->Cbox();
        json stops = json::array(), window = json::array();
        for (int i = 0; i < games::REEL_COUNT; ++i) {
            stops.push_back(b->reelstr()[i].num);
            json reel = json::array();
            for (int row = 0; row < b->tables().shape->symbol_su[size_t(i)]; ++row) reel.push_back(b->reeldim[i][row]);
            window.push_back(reel);
        }
        out.push_back({{"stops", stops},
                       {"final", window},
                       {"line_win", pub_static::playstr.jumsu},
                       {"extra_win", pub_static::playstr.addjumsu}});
    }
    pub_static::GAME_TEST_MODE = false;
    pub_static::reset_run();
    return out;
}

// Two games of each series: the tool's base-game lines are the layouts and
// amounts of the game scene's own builder for the same seed and targets.
TEST(CboxTool, AGamesLinesAreItsScenesBuilds) {
    const std::vector<int> targets = {0, 5, 40, 150, 300, 700, 1500, 5000, 30000, 50000, 0, 10};
    for (const char* module : {"g01", "g08", "t02", "t13"}) {
        SCOPED_TRACE(module);
        const session::GameEntry* g = session::game_of_module(module);
        ASSERT_NE(g, nullptr);
        const std::vector<json> want = scene_builds(*g, 11, targets);
        const ToolRun r = run_tool(std::string("--game ") + module + " --seed 11 --targets " + list_of(targets));
        ASSERT_EQ(r.status, 0) << r.err;
        ASSERT_EQ(r.lines.size(), want.size());
        for (size_t k = 0; k < want.size(); ++k) {
            SCOPED_TRACE(k);
            const json& line = r.lines[k];
            EXPECT_EQ(line["game"], module);
            EXPECT_EQ(line["target"].get<int>(), targets[k]);
            for (const char* field : {"stops", "final", "line_win", "extra_win"})
                EXPECT_EQ(line[field], want[k][field]) << field;
        }
    }
}

// The spin records of a module's scene played in test mode as a player
// plays it: each of `targets`, `repeat` times, pressed once play is ready,
// with its whole feature.
std::vector<json> scene_records(const std::string& module, uint64_t seed, const std::vector<int>& targets,
                                int repeat) {
    const session::GameEntry* g = session::game_of_module(module);
    EXPECT_NE(g, nullptr);
    std::vector<json> out;
    if (!g) return out;
    engine::Runtime rt;
    pub_static::reset_run();
    pub_static::GAME_TEST_MODE = true;
    slot::register_all_classes();
    std::string err;
    EXPECT_TRUE(engine::register_scene_file(std::string(SLOT_SOURCE_DIR) + "/assets/scenes/" + g->scene + ".json", &err))
        << err;
    if (!engine::scenes().open_now(g->scene)) return out;
    rt.run_frame();
    auto* main = dynamic_cast<games::GameMain*>(games::PlayableScene::on_script());
    EXPECT_NE(main, nullptr);
    if (!main) return out;
    engine::Random::seed(seed);
    pub_static::playstr.credit = 1000000000;
    // Every record as it is written (the scene keeps only its last ones).
    games::on_spin_record = [&out](const nlohmann::json& r) { out.push_back(r); };
    struct Unhook {
        ~Unhook() { games::on_spin_record = nullptr; }
    } unhook;
    auto run_until_ready = [&] {
        for (int f = 0; f < 200000; ++f) {
            if (main->ready_for_spin()) return true;
            rt.run_frame();
        }
        return false;
    };
    for (int r = 0; r < repeat; ++r)
        for (int amount : targets) {
            if (!run_until_ready()) {
                ADD_FAILURE() << module << ": play is not ready for a spin";
                return out;
            }
            main->set_test_amount(amount);
            main->press_spin();
            rt.run_frame();
            rt.run_frame();
        }
    EXPECT_TRUE(run_until_ready()) << module << ": the last spin did not end";
    pub_static::GAME_TEST_MODE = false;
    pub_static::reset_run();
    return out;
}

// What a game's records show in shares: of the paid spins those with an
// event and those that award free spins, and of all spins those with a
// respin.
struct Shares {
    double events = 0, awards = 0, respins = 0;
};
Shares shares_of(const std::vector<json>& recs) {
    int paid = 0, events = 0, awards = 0, respins = 0;
    for (const json& s : recs) {
        respins += s["facts"].contains("respins");
        if (s["spin"] != "paid") continue;
        ++paid;
        events += s["event_kind"].get<int>() != 0;
        awards += s["free_awarded"].get<int>() > 0;
    }
    const double n = std::max(paid, 1);
    return {events / n, awards / n, double(respins) / double(std::max<size_t>(recs.size(), 1))};
}

// The respins that t16's, t21's and t23's shows make are made as play
// makes them: the tool's records and the scene's own, on the same amounts,
// both carry every event's respins, end on the last respin's layout and
// stops, show the bonus symbols an award asks, and their shares of events,
// awards and respins agree.
TEST(CboxTool, RespinGamesRecordTheirRespinsAsPlayDoes) {
    struct Case {
        const char* module;
        size_t respins;  // per event
        bool sized;      // its awards of 7, 10 and 15 free spins show 3, 4 and 5 bonus symbols
    };
    const Case cases[] = {{"t16", 1, false}, {"t21", 2, false}, {"t23", 1, true}};
    const std::vector<int> targets = {2000, 0, 300, 2000, 60, 1000};
    constexpr int kRepeat = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.module);
        const std::vector<json> play = scene_records(c.module, 5, targets, kRepeat);
        const ToolRun tool = run_tool(std::string("--game ") + c.module + " --seed 5 --feature --repeat " +
                                      std::to_string(kRepeat) + " --targets " + list_of(targets));
        ASSERT_EQ(tool.status, 0) << tool.err;
        for (const auto& [source, recs] : {std::pair{"play", &play}, std::pair{"tool", &tool.lines}}) {
            SCOPED_TRACE(source);
            ASSERT_FALSE(recs->empty());
            int events = 0;
            for (const json& s : *recs) {
                EXPECT_FALSE(s.contains("left_out"));
                const json& f = s["facts"];
                if (s["event_kind"].get<int>() == 1) {
                    ++events;
                    ASSERT_TRUE(f.contains("respins")) << s.dump();
                    ASSERT_EQ(f["respins"].size(), c.respins);
                    const json& respin = f["respins"].back();
                    EXPECT_EQ(s["final"], respin["layout"]) << s.dump();
                    EXPECT_EQ(s["stops"], respin["stops"]) << s.dump();
                } else {
                    EXPECT_FALSE(f.contains("respins")) << s.dump();
                }
                const int awarded = s["free_awarded"].get<int>();
                if (awarded == 0) continue;
                const int bonus = s["bonus"].get<int>();
                if (c.sized)
                    EXPECT_EQ(bonus, awarded == 7 ? 3 : awarded == 10 ? 4 : 5) << s.dump();
                else
                    EXPECT_GE(bonus, 3) << s.dump();
            }
            EXPECT_GT(events, 10);
        }
        const Shares p = shares_of(play), t = shares_of(tool.lines);
        // (Some 240 paid spins each: a tenth is over two standard errors.)
        EXPECT_NEAR(t.events, p.events, 0.1);
        EXPECT_NEAR(t.awards, p.awards, 0.1);
        EXPECT_NEAR(t.respins, p.respins, 0.1);
    }
}

// The shows a build cannot play are named in the records of the spins that
// have them, and only there.
TEST(CboxTool, RecordsNameTheShowsTheToolLeavesOut) {
    // g08's wheel turns on every event but the wild box (kind 0).
    const ToolRun g08 = run_tool("--game g08 --seed 3 --repeat 20 --targets 0,300,2000,5000");
    ASSERT_EQ(g08.status, 0) << g08.err;
    int wheels = 0;
    for (const json& s : g08.lines) {
        const bool wheel = s["event_kind"].get<int>() > 0;
        wheels += wheel;
        EXPECT_EQ(s.contains("left_out"), wheel) << s.dump();
        if (wheel) {
            EXPECT_EQ(s["left_out"], json::array({"wheel"}));
        }
    }
    EXPECT_GT(wheels, 0);
    // g13's select follows the last free spin of a feature.
    const ToolRun g13 = run_tool("--game g13 --seed 4 --feature --repeat 10 --targets 3000,5000");
    ASSERT_EQ(g13.status, 0) << g13.err;
    int selects = 0;
    for (const json& s : g13.lines) {
        const bool last = s["spin"] == "free" && s["free_left"].get<int>() == 0 && s["free_awarded"].get<int>() == 0;
        selects += last;
        EXPECT_EQ(s.contains("left_out"), last) << s.dump();
        if (last) {
            EXPECT_EQ(s["left_out"], json::array({"select"}));
        }
    }
    EXPECT_GT(selects, 0);
    const ToolRun help = run_tool("--help");
    EXPECT_NE(help.text.find("left_out"), std::string::npos);
}

TEST(CboxTool, RefusesBadOptionsNamingThem) {
    struct Case {
        const char* args;
        const char* says;  // the refusal's first line
    };
    const Case cases[] = {
        {"", "cbox_tool: --targets is needed (or --free)"},
        {"--targets x", "cbox_tool: --targets: needs whole numbers separated by commas, not \"x\""},
        {"--targets 1,,2", "cbox_tool: --targets: needs whole numbers separated by commas, not \"1,,2\""},
        {"--targets 5 --strips E", "cbox_tool: --strips: E not in {A,B,C,D}"},
        {"--targets 5 --level 0", "cbox_tool: --level: needs a level from 1 to 100, not \"0\""},
        {"--targets 1000000000 --level 10", "cbox_tool: --targets: 1000000000 times the level does not fit in 32 bits"},
        {"--targets 5 --window 6x3", "cbox_tool: --window: 6x3 not in {5x3,5x4}"},
        {"--targets 5 --lines 40", "cbox_tool: --lines: at most 30 on this window"},
        {"--targets 5 --award-spins 1,2",
         "cbox_tool: --award-spins: needs three counts from 0 to 1000 separated by commas, not \"1,2\""},
        {"--bogus", "cbox_tool: The following argument was not expected: --bogus"},
        {"--targets 5 --series third", "cbox_tool: --series: third not in {first,first-later,second}"},
        {"--targets 5 --game t99", "cbox_tool: --game: no built game module \"t99\""},
        {"--targets 5 --game t02 --series second", "cbox_tool: --game excludes --series"},
        {"--targets 5 --su 3", "cbox_tool: --su requires --free"},
        {"--free --targets 5", "cbox_tool: --targets excludes --free"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const ToolRun r = run_tool(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.lines.empty());
        EXPECT_EQ(r.err, std::string(c.says) + "\nRun cbox_tool --help for the options.\n");
    }
    const ToolRun help = run_tool("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* name :
         {"--targets", "--seed", "--repeat", "--strips", "--window", "--lines", "--level", "--bet", "--addwin",
          "--sized", "--feature", "--award-spins", "--free", "--su", "--big-point", "--bank", "--series", "--game"})
        EXPECT_NE(help.text.find(name), std::string::npos) << name;
}

}  // namespace
