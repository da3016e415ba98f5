#pragma once
// t17's main class: the later second-series frame; in free spins reel 0's
// mystery symbols spin past as wilds, a landing reel highlights its mystery
// symbols (in free spins each gets its box), an event spin plays its show in
// state 14 and a free spin with mystery symbols reveals them in state 17,
// after the free box has flown onto the reel-0 symbol they turn into.
#include "games/t17/t17_def.h"

class t17_cbox;
class t17_event1;

class t17_main : public games::GameMain {
public:
    ENGINE_CLASS(t17_main);
    t17_main();

    // The mystery face frame the reveal shows (1 to 8).
    int change_flame_cnt = 1;

    // The reveal's frames: the box flies out until kBoxOut, the faces run
    // their frames from kFacesFrom every fifth frame, change on kChange and
    // show the revealed symbol on kReveal; the box flies home from kBoxHome.
    static constexpr int kBoxOut = 60;
    static constexpr int kFacesFrom = 90;
    static constexpr int kChange = 120;
    static constexpr int kReveal = 130;
    static constexpr int kBoxHome = 180;

protected:
    // The shows of this spin that a build without play leaves out.
    void BuildShowSteps(std::vector<std::string>& left_out) override;
    void SpinFace(int i, int& kind, int& frame) override;
    void OnReelLanding(int i) override;
    int AllStopNext() override;
    void OnEventStopped() override;
    bool WildEventStep() override;
    void OnFreeSpinLook(bool start) override;
    bool ReelSymbolChangeEvent() override;

private:
    t17_event1& event() const;
    t17_cbox& builder() const;
};
