/*
 * Runs the frames of a game scene, from its start to the player's exit, by calling the framework
 * components held by P_def in a fixed order. PlayController::step takes the network loop first,
 * then the play sequence or a community event in its place, and the camera after them. The exit
 * switch travels by reference: play_sequence_step fills it from the button panel or the auto
 * log-out, game_start_step turns it into a result, and leave_game acts on that result.
 */
#include "framework/play_steps.h"

#include "engine/engine.h"
#include "framework/p_bigwin.h"
#include "framework/p_gameloop.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pg_buyfunc.h"
#include "framework/pg_result.h"
#include "framework/pg_string.h"
#include "framework/p_help.h"
#include "framework/pub_cam.h"
#include "framework/pub_bonus_efx.h"
#include "framework/pub_com_game.h"
#include "framework/pub_extra_win.h"
#include "framework/pub_freeboard.h"
#include "framework/pub_symbol_spin.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "shell/p_autoback.h"

namespace play_steps {

void begin_components(P_def& fw, const std::string& community_id, bool help_wild, int lines, int reels) {
    fw.PB_CAM->BeginScript();
    // Takes the rest positions of the cameras that the line above has just looked up, so the two
    // calls cannot change places.
    fw.PB_CAM->ShakeCameraResetSet();
    fw.BIGWINF->BeginScript();
    fw.PB_CMNT_GAMEF->BeginScript(community_id);
    fw.AUTOOUTF->BeginScript();
    fw.P_HELPF->BeginScript(help_wild);
    fw.PB_SYM_SPINF->BeginScript();
    fw.PB_BNS_EFXF->BeginScript();
    fw.PB_FREE_BOARDF->BeginScript();
    fw.P_STRINGF->BeginScript(lines);
    fw.P_STRINGF->FreeRemainingUpdate(false);
    fw.P_BUTTONF->BeginScript();
    fw.P_RESULTF->BeginScript(lines, reels);
}

void finish_scene_start(P_def& fw) {
    if (pub_static::GAME_TEST_MODE) {
        fw.GLOOP->netstr.seq = NETSEQ::NET_GAME_PLAY;
        if (engine::Image* img = pub_static::connect_img.get()) img->object().set_active(false);
    } else {
        fw.GLOOP->SetNetworkData();
    }
    fw.P_STRINGF->ResultStringUpdate(false, 0, 0);
    fw.P_STRINGF->GameMassageUpdate(true);
    fw.PB_BNS_EFXF->Free2SymbolEffectSet(false, 0, 0);
    fw.P_STRINGF->UiTextInfoUpdate();
}

void step_game_loop(P_def& pb) {
    P_gameloop& loop = *pb.GLOOP;
    loop.GameLoop();
    if (loop.user_info_update_sw) {
        pb.P_STRINGF->UiTextInfoUpdate();
        loop.user_info_update_sw = false;
    }
    // These three are cleared whether or not anything read them, so a value set inside GameLoop
    // does not outlast this call.
    loop.notice_update_sw = false;
    loop.bigwin_inform_update_sw = false;
    loop.warning_sw = false;
}

void play_sequence_step(P_def& pb, int32_t& exit_switch, const std::function<void()>& play) {
    auto& ps = pub_static::playstr;
    P_gameloop& loop = *pb.GLOOP;
    if (loop.netstr.seq != NETSEQ::NET_GAME_PLAY) return;
    switch (ps.seq) {
    case PLAYSEQ::GAME_PLAY:
        // Copied before play() runs, so a change that play() makes to the panel's switch is picked
        // up on the next GAME_PLAY frame.
        exit_switch = pb.P_BUTTONF->GAME_EXIT_SWITCH;
        play();
        break;
    case PLAYSEQ::GAME_PAYTABLE:
        // The play callback does not run in this state, so the gauge gets its frame here.
        pb.P_STRINGF->FeatureTimeBarAct();
        break;
    case PLAYSEQ::GAME_BUY:
        if (pb.P_BUYF->BuyFunc()) ps.seq = PLAYSEQ::GAME_PLAY;
        pb.P_BUYF->FrameUpdate();
        break;
    default:
        break;
    }
    // Tested after the switch, so it sees the reel state that play() has just left.
    if (ps.reelact == GSEQ::REEL_READY || ps.reelact == GSEQ::REEL_TWO_TOUCH ||
        ps.reelact == GSEQ::REEL_PREVIEW_TOUCH) {
        if (pb.AUTOOUTF->AutoLogOutCheck(ps.freespinsw || ps.autosw)) exit_switch = 1;
    }
}

bool game_start_step(P_def& pb, int32_t& exit_switch, const std::function<void(bool)>& light,
                     const std::function<void()>& play) {
    auto& ps = pub_static::playstr;
    // Once the switch is set this returns false on all later frames, so leave_game runs for one
    // frame and the leave request is not sent again.
    if (exit_switch) return false;
    pb.P_BUTTONF->TestCommunityButton();
    if (ps.community_game_sw) {
        light(false);
        if (pb.PB_CMNT_GAMEF->CommunityGame()) {
            light(true);
            ps.community_game_sw = false;
        }
        // Also taken on the event's last frame: play resumes on the next one.
        return false;
    }
    play_sequence_step(pb, exit_switch, play);
    return exit_switch == 1;
}

void leave_game(P_def& pb, const char* lobby_scene) {
    P_gameloop& loop = *pb.GLOOP;
    if (pub_static::GAME_TEST_MODE) {
        engine::scenes().load(lobby_scene);
        loop.netstr.seq = NETSEQ::NET_APPLOAD_WAIT;
    } else {
        pub_static::NetWork.SendServiceLeave();
        // The lobby is not opened here. The loop goes into its waiting state, with both wait
        // counters started from zero.
        loop.netstr.seq = NETSEQ::NET_WAIT_LEAVE;
        loop.netstr.waittimer = 0;
        loop.netstr.timeoutcnt = 0;
    }
}

void play_frame_update(P_def& pb, const std::function<void()>& shows, const std::function<void()>& background) {
    PG_string& texts = *pb.P_STRINGF;
    texts.GameMassageUpdate(false);
    texts.FeatureTimeBarAct();
    pb.BIGWINF->FrameUpdate();
    pb.PB_BNS_EFXF->FrameUpdate();
    shows();
    pb.PB_FREE_BOARDF->FrameUpdate();
    texts.GameWinAct();
    // Comes after shows(), so the meters show amounts changed during this same frame.
    texts.UiTextInfoUpdate();
    background();
    pb.PB_EXTRAF->FrameUpdate();
    pb.PB_SYM_SPINF->CheckFreeStopAni();
}

}  // namespace play_steps

void PlayController::step() {
    GameLoop();
    // Runs after the play step, so a shake or fade started there takes its first step in the same
    // frame.
    PB_DEF->PB_CAM->FrameUpdate();
    PB_DEF->P_BUTTONF->FPS_Func();
}

void PlayController::GameLoop() {
    play_steps::step_game_loop(*PB_DEF);
    GameStart();
}

bool PlayController::GameStart() {
    const bool leave = play_steps::game_start_step(
        *PB_DEF, GAME_EXIT_SWITCH, [this](bool on) { CommunityLight(on); },
        [this] {
            PlayGame();
            PlayFrameUpdate();
        });
    if (!leave) return false;
    play_steps::leave_game(*PB_DEF, LobbyScene());
    return true;
}

const char* PlayController::LobbyScene() const { return pub_static::GAME_BUNDLE_MODE ? "To_lobby" : "lobby"; }
