#pragma once
// The per-frame steps of a game scene that every game module and the bare
// game take alike: the network loop's frame, the play sequence around the
// module's own play step, leaving the game and the framework components'
// frame updates around the module's shows and background.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/object.h"
#include "engine/ref.h"
#include "framework/p_def.h"

namespace play_steps {

// Scene start: the framework's components in their order, up to the result
// phase for `lines` lines on `reels` reels (the caller then gives it the
// window's shape).
void begin_components(P_def& fw, const std::string& community_id, bool help_wild, int lines, int reels);
// Scene start, at its end: play at once in test mode, else the network's
// data; the first texts and no glow.
void finish_scene_start(P_def& fw);

// The game loop's frame: steps it, refreshes the user info when it asks,
// and clears its one-frame switches.
void step_game_loop(P_def& pb);

// While the network is in play: the play sequence's step (play in
// GAME_PLAY, the pay table's time bar, the buy screen) and the auto log-out
// check while the reels wait. exit_switch takes the panel's exit switch in
// GAME_PLAY and 1 on an auto log-out.
void play_sequence_step(P_def& pb, int32_t& exit_switch, const std::function<void()>& play);

// The game start's frame, until the game is left: the community game while
// it runs (with light(false) as it starts each frame and light(true) once it
// ends), else the play sequence's step with play. True when the player
// leaves (exit_switch 1), false otherwise or once the exit is under way.
bool game_start_step(P_def& pb, int32_t& exit_switch, const std::function<void(bool)>& light,
                     const std::function<void()>& play);

// Leaves the game: to lobby_scene in test mode, else asks the server.
void leave_game(P_def& pb, const char* lobby_scene);

// The play sequence's frame updates around the module's own shows and
// background steps.
void play_frame_update(P_def& pb, const std::function<void()>& shows, const std::function<void()>& background);

}  // namespace play_steps

// A game scene's controller on "SCRIPT_": each frame the network loop's
// step, the play sequence (its own PlayGame and PlayFrameUpdate while the
// game is in play, a community event while one runs), then the camera and
// the frame-rate counter; leaving the game when the player asks.
class PlayController : public engine::Behaviour {
public:
    engine::Ref<P_def> PB_DEF;
    // The player is leaving (the home button or the idle auto logout).
    int32_t GAME_EXIT_SWITCH = 0;

    void step() override;
    // The game's network step: the loop, then its news flags and the play.
    void GameLoop();
    // The play step while the loop is in play; true on the frame the player
    // leaves.
    bool GameStart();
    // One step of play, and the framework's per-frame steps around it.
    virtual void PlayGame() = 0;
    virtual void PlayFrameUpdate() = 0;

protected:
    // The background light, off while a community event runs.
    virtual void CommunityLight(bool on) { (void)on; }
    // The scene that leaving in test mode opens.
    virtual const char* LobbyScene() const;
};
