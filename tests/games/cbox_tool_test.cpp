// The JSON spin tool from the build: its lines add up (line pays, line win and
// extra win, award and bank, a whole feature) and bad options are refused.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

struct ToolRun {
    int status = -1;
    std::vector<json> lines;
};

// Runs the tool with `args` (stderr dropped) and parses every output line.
ToolRun run_tool(const std::string& args) {
    ToolRun r;
    const std::string cmd = std::string(SLOT_BINARY_DIR) + "/tools/cbox_tool " + args + " 2>/dev/null";
    FILE* out = popen(cmd.c_str(), "r");
    if (!out) return r;
    std::string line;
    char buf[4096];
    while (fgets(buf, sizeof buf, out)) {
        line += buf;
        if (line.back() != '\n') continue;
        r.lines.push_back(json::parse(line));
        line.clear();
    }
    const int st = pclose(out);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

// Runs the tool on `targets` with `args` and checks every line and every
// whole feature: the lines' pays, the award's bonus symbols, and line win +
// extra win over a spin and its feature equal the target times the level.
void expect_features_add_up(const std::string& args, const std::vector<int>& targets, int level, int repeat) {
    std::string list;
    for (int t : targets) list += (list.empty() ? "" : ",") + std::to_string(t);
    const ToolRun r = run_tool("--targets " + list + " --repeat " + std::to_string(repeat) + " --level " +
                               std::to_string(level) + " --feature " + args);
    ASSERT_EQ(r.status, 0) << "the tool did not run; is it built?";
    ASSERT_FALSE(r.lines.empty());

    size_t next = 0;  // index into targets of the next base-game spin
    int owed = 0;     // what the current base spin and its feature still have to pay, times the level
    int awards = 0;
    for (const json& s : r.lines) {
        int pays = 0;
        for (const json& l : s["lines"]) pays += l["jumsu"].get<int>();
        EXPECT_EQ(pays * level, s["line_win"].get<int>());
        EXPECT_EQ(s["window"].size(), 5u);
        EXPECT_EQ(s["stops"].size(), 5u);
        if (s["free_spin_award"].get<bool>()) {
            EXPECT_EQ(s["award_bonus"].get<int>(), s["bonus_count"].get<int>());
        } else {
            EXPECT_LT(s["bonus_count"].get<int>(), 3);
        }
        if (!s["free_spin"].get<bool>()) {
            EXPECT_EQ(owed, 0) << "a feature ended without paying its bank";
            EXPECT_EQ(s["target"].get<int>(), targets[next % targets.size()]);
            ++next;
            owed = s["target"].get<int>() * level;
            awards += s["free_spin_award"].get<bool>();
        }
        owed -= s["line_win"].get<int>() + s["extra_win"].get<int>();
        if (s["free_spin"].get<bool>() && s["free_spins_left"].get<int>() == 0) {
            EXPECT_EQ(s["bank"].get<int>(), 0);
        }
    }
    EXPECT_EQ(owed, 0);
    EXPECT_EQ(next, targets.size() * static_cast<size_t>(repeat));
    EXPECT_GT(awards, 0);
}

TEST(CboxTool, SpinLinesAddUpOverWholeFeatures) {
    expect_features_add_up("--seed 9", {0, 10, 7, 250, 2000, 2003, 5000}, 2, 3);
}

TEST(CboxTool, EverySeriesPlaysAModulesTablesFromOutside) {
    const std::vector<int> targets = {0, 5, 25, 100, 300, 1500, 5000, 3};
    for (const char* args : {"--series second --game t02 --seed 4", "--series second --game t06 --seed 5",
                             "--series first-later --game g12 --seed 6", "--series first --game g07 --seed 7"}) {
        SCOPED_TRACE(args);
        expect_features_add_up(args, targets, 3, 2);
    }
}

TEST(CboxTool, RefusesBadOptions) {
    for (const char* args : {"", "--targets x", "--targets 1,,2", "--targets 5 --strips E", "--targets 5 --level 0",
                             "--targets 1000000000 --level 10", "--targets 5 --window 6x3", "--bogus",
                             "--targets 5 --series third", "--targets 5 --game t99"}) {
        SCOPED_TRACE(args);
        const ToolRun r = run_tool(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.lines.empty());
    }
}

}  // namespace
