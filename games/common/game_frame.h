#pragma once
// What the two module frames share: the tables class with the links between
// a module's seven classes, the sound slots, and the steps of the per-frame
// routine and of leaving the game that do not depend on the series.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/components.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "framework/p_def.h"
#include "games/common/reel_tables.h"

class PUB_Sound;

namespace games {

// A module's parameters (its <M>PARA): the bet, the rows of its window and
// its lines; the reels, the strip length, the play and pay-table modes and
// the search's cycle limit are the same in every module.
template <int Bet, int Rows, int Lines>
struct ModulePara {
    enum Value : int {
        GAME_BET = Bet,
        REEL_SU = 5,
        MAX_SYMBOL_SU = 100,
        GAME_PLAY = 1,
        GAME_PAYTABLE = 2,
        H_SU = 5,
        V_SU = Rows,
        MAX_LINE = Lines,
        CBOX_MAX_LOOP = 10000,
    };
};

// "SCRIPT_", or null after logging that it is missing.
engine::GameObject* script_object_or_log();

// The game loop's frame: steps it, refreshes the user info when it asks,
// and clears its one-frame switches.
void step_game_loop(P_def& pb);

// While the network is in play: the play sequence's step (play in
// GAME_PLAY, the pay table's time bar, the buy screen) and the auto log-out
// check while the reels wait. exit_switch takes the panel's exit switch in
// GAME_PLAY and 1 on an auto log-out.
void play_sequence_step(P_def& pb, int32_t& exit_switch, const std::function<void()>& play);

// Leaves the game: to lobby_scene in test mode, else asks the server.
void leave_game(P_def& pb, const char* lobby_scene);

// The play sequence's frame updates around the series' own shows and
// background steps.
void play_frame_update(P_def& pb, const std::function<void()>& shows, const std::function<void()>& background);

// The module's tables (strips, frames, window shape, lines, pay table) and
// the links between its classes, over one series' class types.
template <class Main, class Builder, class Sound, class Preview, class Event, class Bgact>
class SeriesDef : public engine::Component {
public:
    explicit SeriesDef(const ReelTables& t) : tables(t) {
        symbol_su = t.shape->symbol_su;
        symbol_loc = t.shape->symbol_loc;
        view_symbolsu = t.shape->view_symbolsu;
        symbol_stop_cnt = t.shape->symbol_stop_cnt;
    }

    ReelTables tables;
    // Per reel, from the window shape.
    std::array<int, REEL_COUNT> symbol_su{};
    std::array<int, REEL_COUNT> symbol_loc{};
    std::array<int, REEL_COUNT> view_symbolsu{};
    std::array<int, REEL_COUNT> symbol_stop_cnt{};

    int D_REEL(int i, int p) const { return (*tables.D_REEL)[size_t(i)][size_t(p)]; }
    int D_REEL_ANI(int i, int p) const { return (*tables.D_REEL_ANI)[size_t(i)][size_t(p)]; }
    int WIN_JUMSU_DIM(int kind, int n) const { return (*tables.WIN_JUMSU_DIM)[size_t(kind)][size_t(n)]; }
    int MAX_LINE() const { return tables.lines; }

    engine::Ref<Main> MAINFUNC;
    engine::Ref<Builder> CBOXF;
    engine::Ref<Sound> SNDF;
    engine::Ref<Preview> YEGOF;
    engine::Ref<Event> EV1F;
    engine::Ref<Bgact> BGACTF;

    // Finds the other six classes on "SCRIPT_". Defined in
    // game_frame_links.h, which each frame includes once to instantiate it.
    void ScrptLoading();
};

// The module's sounds: slots 0-31 from the shared table, then 32
// "02reelroll_snd", 33 "03reelstop_snd", 34 "17free_bgm" and the module's
// own list from 35.
class SeriesSound : public engine::Component {
public:
    explicit SeriesSound(std::vector<std::string> names_from_35 = {}) : names_(std::move(names_from_35)) {}
    engine::Ref<PUB_Sound> PB_SNDF;
    void BeginScript();
    void GameSoundLoad();

private:
    std::vector<std::string> names_;
};

}  // namespace games
