#pragma once
// A bare game module: the play framework with the least a module must do. It
// owns plain tables (strips and pays made by formula), wires the framework
// components in the order of a game scene's start, lays out the first window
// and steps the components each frame. Test scenes and a run of the client
// on a game scene without a game use it. It spins no reels: a paid spin ends
// as soon as its answer is in (in test mode at once), the spin's won money
// going straight into the prize meter; the buy pad, the pay table and leaving
// the game run as in a game.
//
// Content fields: "rows" (rows per reel, 3 or 4 each, default 3 on every
// reel), "game_group" (1 first series, 0 second; default 1), "game_bet"
// (default 30), "wild_sw" (the pay table shows the wild; default true).
#include <array>
#include <cstdint>

#include "engine/object.h"
#include "framework/p_def.h"
#include "framework/play_steps.h"

class bare_main : public PlayController {
public:
    ENGINE_CLASS(bare_main);
    static constexpr int kReels = 5;
    static constexpr int kStrip = 100;
    static constexpr int kPayKinds = 11;  // ten ordinary symbols and the wild
    static constexpr int kLines = 30;
    // The scene's root object, which a community event hides.
    static constexpr const char* kRootName = "G00_BARE_GAME";

    std::array<int32_t, kReels> rows{3, 3, 3, 3, 3};
    int32_t game_group = 1;
    int32_t game_bet = 30;
    bool wild_sw = true;

    // The module's tables: the strip face at each stop and the pay of 3, 4
    // and 5 in a line by kind.
    std::array<std::array<int32_t, kStrip>, kReels> D_REEL{};
    std::array<std::array<int32_t, 3>, kPayKinds> PAYS{};

    bare_main();
    // Slots in use on reel i: its rows plus one above and one below.
    int view_symbolsu(int i) const { return rows[size_t(i)] + 2; }

    void start() override;
    // One step of play: a spin whose answer is in ends at once.
    void PlayGame() override;
    // The framework's per-frame steps while playing.
    void PlayFrameUpdate() override;
    bool load(const nlohmann::json& fields, std::string* error) override;
};
