#pragma once
// The pay-table screen "Canvas/HELP" of a game: page 1 with the bonus symbol
// and the game's own explanations, page 2 with the pays of the wild and of
// the ten ordinary symbols for five, four and three in a line. While it is
// open the game's play step is suspended (playstr.seq 2); Resume returns to
// play.
#include <array>
#include <cstdint>

#include "engine/components.h"
#include "engine/object.h"

class P_help : public engine::Component {
public:
    ENGINE_CLASS(P_help);
    static constexpr int kSymbols = 15;
    static constexpr int kCounts = 6;
    static constexpr int HELP_MAX_PAGE = 2;

    // [symbol][n]: symbol 0-9 the ordinary symbols, 10 the wild; n 0, 1, 2
    // the pay for 3, 4, 5 in a line (raw pay-table points).
    std::array<std::array<int32_t, kCounts>, kSymbols> HELP_JUMSU_DIM{};
    int32_t h_page = 0;

    engine::Ref<engine::GameObject> HELP_OBJ;
    std::array<engine::Ref<engine::GameObject>, HELP_MAX_PAGE> HELP_PAGE_OBJ;
    engine::Ref<engine::Text> help_wild_txt;
    std::array<engine::Ref<engine::Text>, 10> help_r_txt;  // help_r01_txt ... help_r10_txt

    // Finds the parts, sets the symbol pictures (the wild's only with
    // wild_sw), hides the screen and binds its buttons.
    void BeginScript(bool wild_sw);
    // Stores one pay; an index outside the table is refused with a log line.
    void JumsuSet(int i, int j, int jumsu);
    // Shows the screen on its first page with the pay texts rewritten, or
    // hides it.
    void SetHelp(bool sw);
    // 0 the previous page, 1 the next (kept within the two pages).
    void OnClick_Page(int type);
    // Hides the screen; play resumes.
    void OnClick_Resume();

private:
    void show_page();
};
