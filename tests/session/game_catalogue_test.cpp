/*
 * Checks the lobby's game table in two ways: selected rows against values written out by hand, and
 * the whole table against rules that tie its columns together. The pinned rows catch a game that
 * has moved or changed, while the full walk catches duplicates, gaps and names that disagree with
 * each other. Both rely on a game's service code being its row plus 5. The last test probes just
 * past both ends of the table and its codes, where the lookups must return null.
 */
#include "session/game_catalogue.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

namespace {

using session::GameEntry;
using session::Series;
using session::WindowShape;

// Holds the expected values for one row. The service code is not stored, because the test derives
// it from the row number.
struct Row {
    int row;
    const char* module;
    const char* scene;
    const char* bundle;
    const char* caption;
    Series series;
    WindowShape window;
    int lines;
    int bet;
};

// Rows written out by hand: the first and last of each series, the rows whose
// module is out of the module order, the renamed captions, the uneven windows
// and the single-line game.
const Row kPinned[] = {
    {0, "t01", "T01_QuilderBrane", "t01_quilderbrane", "QUILDER BRANE\n25 LINES, 25 BET", Series::Second,
     {3, 3, 3, 3, 3}, 25, 25},
    {3, "t04", "T04_FentikArdosk", "t04_fentikardosk", "FENTIK ARDOSK\n30 LINES, 30 BET", Series::Second,
     {3, 3, 3, 3, 3}, 30, 30},
    {7, "t19", "T19_KellvorAmste", "t19_kellvoramste", "KELLVOR AMSTE\n25 LINES, 25 BET", Series::Second,
     {3, 3, 3, 3, 3}, 25, 25},
    {11, "t23", "T23_CadrimUlvo", "t23_cadrimulvo", "CADRIM ULVO\n40 LINES, 40 BET", Series::Second,
     {4, 4, 4, 4, 4}, 40, 40},
    {18, "t08", "T08_WendroPalisk", "t08_wendropalisk", "WENDRO PALISK\n50 LINES, 50 BET", Series::Second,
     {3, 4, 4, 4, 3}, 50, 50},
    {21, "t12", "T12_BavlowTrimbe", "t12_bavlowtrimbe", "BAVLOW TRIMBE\n50 LINES, 50 BET", Series::Second,
     {3, 3, 4, 4, 4}, 50, 50},
    {22, "t18", "T18_OlmridgePavek2", "t18_olmridgepavek2", "OLMRIDGE PAVEK2\n50 LINES, 50 BET", Series::Second,
     {3, 4, 4, 4, 3}, 50, 50},
    {23, "t24", "T24_SorbenTakki", "t24_sorbentakki", "SORBEN TAKKI\n1 LINE, 30 BET", Series::Second,
     {3, 3, 3, 3, 3}, 1, 30},
    {24, "g01", "G01_BravikSolune", "g01_braviksolune", "BRAVIK SOLUNE\n30 LINES, 30 BET", Series::First,
     {3, 3, 3, 3, 3}, 30, 30},
    {26, "g03", "G03_OrlavPexim", "g03_orlavpexim", "GUSTRA NOLE\n30 LINES, 30 BET", Series::First,
     {3, 3, 3, 3, 3}, 30, 30},
    {33, "g10", "G10_SkorvaLindab", "g10_skorvalindab", "SKORVA LINDAB\n40 LINES, 40 BET", Series::First,
     {4, 4, 4, 4, 4}, 40, 40},
    {37, "g14", "G14_ProbekUlvan", "g14_probekulvan", "GRUSSEL WIML\n40 LINES, 40 BET", Series::First,
     {4, 4, 4, 4, 4}, 40, 40},
    {41, "g18", "G18_MelkinRasp", "g18_melkinrasp", "MELKIN RASP\n40 LINES, 40 BET", Series::First,
     {4, 4, 4, 4, 4}, 40, 40},
};

TEST(GameCatalogue, PinnedRowsHoldTheirGames) {
    for (const Row& want : kPinned) {
        const GameEntry* g = session::game_at(want.row);
        // Stops before the pointer is used; the streamed row number tells which pinned row failed.
        ASSERT_NE(g, nullptr) << want.row;
        EXPECT_STREQ(g->module, want.module) << want.row;
        EXPECT_STREQ(g->scene, want.scene) << want.row;
        EXPECT_STREQ(g->bundle, want.bundle) << want.row;
        EXPECT_STREQ(g->caption, want.caption) << want.row;
        EXPECT_EQ(g->series, want.series) << want.row;
        EXPECT_EQ(g->window, want.window) << want.row;
        EXPECT_EQ(g->lines, want.lines) << want.row;
        EXPECT_EQ(g->bet, want.bet) << want.row;
        // Row 0 has code 5 and row 41 has code 46.
        EXPECT_EQ(g->service_code(), want.row + 5) << want.row;
        // Compares addresses, not contents: the lookups by module and by service code must lead to
        // the very entry that game_at returns.
        EXPECT_EQ(session::game_of_module(want.module), g) << want.module;
        EXPECT_EQ(session::game_of_service(want.row + 5), g) << want.row;
    }
}

TEST(GameCatalogue, EveryRowIsOneGameOfItsOwn) {
    std::set<std::string> modules, scenes, bundles, captions;
    std::set<int> codes;
    int first = 0, second = 0;
    for (int i = 0; i < session::kGameCount; ++i) {
        const GameEntry& g = *session::game_at(i);
        EXPECT_EQ(g.row, i);
        // insert().second is false when the value is already in the set, so a repeated name fails
        // here with the name in the message.
        EXPECT_TRUE(modules.insert(g.module).second) << g.module;
        EXPECT_TRUE(scenes.insert(g.scene).second) << g.scene;
        EXPECT_TRUE(bundles.insert(g.bundle).second) << g.bundle;
        EXPECT_TRUE(captions.insert(g.caption).second) << g.caption;
        EXPECT_TRUE(codes.insert(g.service_code()).second) << i;

        // The module names its series, its scene and its bundle.
        const std::string module = g.module;
        EXPECT_EQ(g.series == Series::First ? 'g' : 't', module[0]) << module;
        (g.series == Series::First ? first : second) += 1;
        std::string upper = module;
        // Only the series letter changes case, so t01 becomes T01 and must be followed by an
        // underscore in the scene name.
        upper[0] = static_cast<char>(upper[0] - 'a' + 'A');
        EXPECT_EQ(std::string(g.scene).rfind(upper + "_", 0), 0u) << g.scene;
        EXPECT_EQ(std::string(g.bundle).rfind(module + "_", 0), 0u) << g.bundle;
        // The root object is the scene's name in capitals, word by word.
        std::string root;
        for (const char* c = g.scene; *c; ++c) {
            // Offsets 0 to 3 hold the prefix such as T01_, and offset 4 is the first capital,
            // which already has an underscore before it. Only later capitals get one, so
            // T01_QuilderBrane gives T01_QUILDER_BRANE.
            if (c - g.scene > 4 && std::isupper(static_cast<unsigned char>(*c))) root += '_';
            root += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
        }
        EXPECT_EQ(g.root, root) << i;

        // The caption's line count and bet are the row's.
        const std::string tail = g.lines == 1 ? "\n1 LINE, " + std::to_string(g.bet) + " BET"
                                              : "\n" + std::to_string(g.lines) + " LINES, " + std::to_string(g.bet) +
                                                    " BET";
        const std::string caption = g.caption;
        // Without this check a caption shorter than the tail would make the unsigned subtraction
        // below wrap, and substr would throw.
        ASSERT_GE(caption.size(), tail.size());
        EXPECT_EQ(caption.substr(caption.size() - tail.size()), tail) << i;

        for (int rows : g.window) EXPECT_TRUE(rows == 3 || rows == 4) << i;
    }
    // The two series add up to 42 rows, so adding a game means changing these counts and the
    // module loop below.
    EXPECT_EQ(first, 18);
    EXPECT_EQ(second, 24);
    // Builds g01 to g18 and t01 to t24. Comparing whole sets finds a missing module as well as an
    // unexpected one, whatever the row order.
    std::set<std::string> every_module;
    for (int n = 1; n <= 24; ++n) {
        const std::string num = (n < 10 ? "0" : "") + std::to_string(n);
        if (n <= 18) every_module.insert("g" + num);
        every_module.insert("t" + num);
    }
    EXPECT_EQ(modules, every_module);
    // The codes were checked to be distinct, so 42 of them between 5 and 46 leave no gap.
    EXPECT_EQ(*codes.begin(), 5);
    EXPECT_EQ(*codes.rbegin(), 46);
}

TEST(GameCatalogue, RowsOutsideTheLobbyAndUnknownModulesHaveNoGame) {
    EXPECT_EQ(session::game_at(-1), nullptr);
    // The last row is 41, so 42 is the first one past the end; codes 4 and 47 likewise sit just
    // outside 5 to 46.
    EXPECT_EQ(session::game_at(42), nullptr);
    EXPECT_EQ(session::game_of_service(4), nullptr);
    EXPECT_EQ(session::game_of_service(47), nullptr);
    EXPECT_EQ(session::game_of_module("g19"), nullptr);
    EXPECT_EQ(session::game_of_module(""), nullptr);
}

}  // namespace
