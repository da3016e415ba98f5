#include "games/common/game_frame.h"

#include "engine/engine.h"
#include "framework/p_bigwin.h"
#include "framework/p_gameloop.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pg_buyfunc.h"
#include "framework/pg_string.h"
#include "framework/pub_bonus_efx.h"
#include "framework/pub_extra_win.h"
#include "framework/pub_freeboard.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "shell/p_autoback.h"

namespace games {

engine::GameObject* script_object_or_log() {
    engine::GameObject* o = engine::try_find("SCRIPT_");
    if (!o) engine::find("SCRIPT_");  // logs the missing name
    return o;
}

void step_game_loop(P_def& pb) {
    P_gameloop& loop = *pb.GLOOP;
    loop.GameLoop();
    if (loop.user_info_update_sw) {
        pb.P_STRINGF->UiTextInfoUpdate();
        loop.user_info_update_sw = false;
    }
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
        exit_switch = pb.P_BUTTONF->GAME_EXIT_SWITCH;
        play();
        break;
    case PLAYSEQ::GAME_PAYTABLE:
        pb.P_STRINGF->FeatureTimeBarAct();
        break;
    case PLAYSEQ::GAME_BUY:
        if (pb.P_BUYF->BuyFunc()) ps.seq = PLAYSEQ::GAME_PLAY;
        pb.P_BUYF->FrameUpdate();
        break;
    default:
        break;
    }
    if (ps.reelact == GSEQ::REEL_READY || ps.reelact == GSEQ::REEL_TWO_TOUCH ||
        ps.reelact == GSEQ::REEL_PREVIEW_TOUCH) {
        if (pb.AUTOOUTF->AutoLogOutCheck(ps.freespinsw || ps.autosw)) exit_switch = 1;
    }
}

void leave_game(P_def& pb, const char* lobby_scene) {
    P_gameloop& loop = *pb.GLOOP;
    if (pub_static::GAME_TEST_MODE) {
        engine::scenes().load(lobby_scene);
        loop.netstr.seq = NETSEQ::NET_APPLOAD_WAIT;
    } else {
        pub_static::NetWork.SendServiceLeave();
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
    texts.UiTextInfoUpdate();
    background();
    pb.PB_EXTRAF->FrameUpdate();
    pb.PB_SYM_SPINF->CheckFreeStopAni();
}

void SeriesSound::BeginScript() {
    engine::GameObject* o = script_object_or_log();
    PB_SNDF = o ? o->get<PUB_Sound>() : engine::Ref<PUB_Sound>{};
    PB_SNDF->SoundLoad();
    GameSoundLoad();
}

void SeriesSound::GameSoundLoad() {
    PB_SNDF->SetGameSound(32, "02reelroll_snd");
    PB_SNDF->SetGameSound(33, "03reelstop_snd");
    PB_SNDF->SetGameSound(34, "17free_bgm");
    for (size_t k = 0; k < names_.size(); ++k) PB_SNDF->SetGameSound(35 + int(k), names_[k].c_str());
}

}  // namespace games
