#pragma once
// Stand-ins for the play-framework components that the first-series frame
// calls and that are not part of the framework library yet: the network loop
// (P_gameloop), the control panel (PG_buttoncheck), the buy pad (PG_buyfunc),
// the screen texts (PG_string), the result phase (PG_result), the big-win
// show (P_bigwin), the extra-win coins (PUB_extra_win) and the community
// events (PUB_Com_game). Each carries exactly the names the frame calls, with
// the least behaviour that lets a spin run from the spin button to ready:
// the result moves the spin's win into the prize meter (in free spins into
// the free-spin total) once the skip is raised, shows do not run, the panel
// sends the spin request and the network loop takes the spin answer.
//
// The frame reaches them through FrameLinks, one object per game scene, so
// that swapping in the real components changes only where the frame finds
// them.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/components.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "framework/line_str.h"

namespace games::links {

struct NetStr {
    int32_t seq = 0;
    int32_t waittimer = 0;
    int32_t timeoutcnt = 0;
};

// The in-game network loop: in test mode it stays in NET_GAME_PLAY; online
// it reads one message per frame from the session, takes the spin answer
// into pub_static::stgs and the meters, and loads the lobby when the leave
// is answered or has waited too long.
class Loop {
public:
    NetStr netstr;
    bool user_info_update_sw = false;
    bool notice_update_sw = false;
    bool bigwin_inform_update_sw = false;
    bool warning_sw = false;

    void SetNetworkData();
    void GameLoop();
    // The spin request went out: wait for its answer.
    void WaitSpin();

private:
    void answer(int code, const std::vector<uint8_t>& payload);
    std::vector<uint8_t> buf_;
};

// The control panel: spin, stop and home buttons.
class Panel {
public:
    int32_t GAME_EXIT_SWITCH = 0;
    engine::Ref<engine::Button> Button_spin;
    engine::Ref<engine::Button> Button_stop;
    engine::Ref<engine::Button> Button_home;
    engine::Ref<engine::Button> Button_help;
    engine::Ref<engine::Button> Button_buy;
    Loop* GLOOP = nullptr;

    void BeginScript();
    // Starts a paid spin when the credit covers the total bet: online sends
    // the spin request; in both modes the state waits for the network (16).
    void OnClick_Spin();
    void OnClick_Stop();
    void SpinSet();
    void ButtonResultReset();
    void TestCommunityButton() {}
    void FPS_Func() {}
    void SpinButtonSetFrame(int) {}
};

class Buy {
public:
    void BeginScript() {}
    bool BuyFunc() { return true; }
    void FrameUpdate() {}
};

class Texts {
public:
    void BeginScript(int) {}
    void FreeRemainingUpdate(bool) {}
    void ResultStringUpdate(bool, int, int) {}
    void GameMassageUpdate(bool) {}
    void UiTextInfoUpdate() {}
    void FeatureTimeBarAct() {}
    void GameWinAct() {}
};

class Result {
public:
    using LineRow = std::array<int, 5>;
    std::array<int, 5> view_symbolsu{};
    std::array<int, 5> symbol_su{};
    std::array<int, 5> symbol_loc{};
    const std::vector<LINE_STR>* LineStr = nullptr;
    std::span<const LineRow> WIN_LINE;
    bool freespin = false;
    void BeginScript(int, int) {}
    void ResultValueReset() {}
    // Once the skip is raised: the spin's win into the prize meter (into
    // freestr.totjum in free spins); true then.
    bool GameReseutFunc();
    // True once the award board's clip has ended.
    bool ResultFreeSpinWin();
};

class BigWin {
public:
    void BeginScript() {}
    void SetBigWinSkipStat(bool sw) { skip_ = sw; }
    void BigWinReset(int) {}
    void FrameUpdate() {}
    bool GetBigWinStatus() const { return false; }
    bool GetBigWinSkipStat() const { return skip_; }
    bool GetBigWinEndSw() const { return false; }
    void BigWinActionStop() {}

private:
    bool skip_ = true;
};

class ExtraWin {
public:
    void BeginScript() {}
    void ExtraWinReset() {}
    void ExtraWinStartSet() {}
    bool ExtraWinPlay() { return true; }
    void FrameUpdate() {}
};

class Community {
public:
    void BeginScript(const std::string&) {}
    bool CommunityGame() { return true; }
};

// The stand-ins of one game scene.
struct FrameLinks {
    Loop GLOOP;
    Panel P_BUTTONF;
    Buy P_BUYF;
    Texts P_STRINGF;
    Result P_RESULTF;
    BigWin BIGWINF;
    ExtraWin PB_EXTRAF;
    Community PB_CMNT_GAMEF;
};

}  // namespace games::links
