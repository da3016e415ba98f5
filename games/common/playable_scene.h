#pragma once
// What a driver needs to play a game scene spin by spin, whichever series'
// frame the scene runs on: the main job and scripted runs press the shared
// control panel's buttons like a player and, in test mode, choose what the
// next spins pay. Both frames' main classes offer it on "SCRIPT_".
#include <cstdint>

#include <nlohmann/json.hpp>

class P_def;

namespace games {

class OutcomeSearch;

class PlayableScene {
public:
    virtual ~PlayableScene() = default;

    // The scene on "SCRIPT_" that can be played, or nullptr (no game scene,
    // or a game not built on a frame).
    static PlayableScene* on_script();

    // A player's spin would start now: the reels stand ready outside free
    // spins, the game is in play and, online, the game server's link too.
    bool ready_for_spin() const;
    // In test mode the base-game spins from now on ask for `amount` (points
    // per bet level) in place of the control panel's test draw.
    void set_test_amount(int32_t amount);
    // Presses the panel's spin or home button on the next frame, through the
    // input queue as a player's touch.
    void press_spin() const;
    void press_home() const;
    // The scene's outcome builder (nullptr before scene start), for tools
    // that build spins without playing them.
    OutcomeSearch* builder() const { return play_builder(); }
    // For those tools: the next spin built as its spin start builds it (the
    // same steps, a free spin counted off freestr.su), and its spin record,
    // written as the frame writes one. Nothing is shown or played: the
    // record's landed window is the strips' at the stops, its final window
    // the composed one. What the shows draw and pay once the reels stand is
    // made by the module's own steps where a build can make it (a respin);
    // a show it cannot play is named in the record's left_out, and what it
    // does (its own pay, a select or wheel that changes the feature) is not
    // in the record.
    nlohmann::json build_spin() { return play_build_spin(); }
    // The change into (start) or out of free spins as a build sees it: the
    // free-spin tables and the module's hook of the new look.
    void free_spin_look(bool start) { play_free_spin_look(start); }

protected:
    // The scene's registry and outcome builder (nullptr before scene start).
    virtual P_def* play_registry() const = 0;
    virtual OutcomeSearch* play_builder() const = 0;
    virtual nlohmann::json play_build_spin() = 0;
    virtual void play_free_spin_look(bool start) = 0;
};

}  // namespace games
