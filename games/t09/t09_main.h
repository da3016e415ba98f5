#pragma once
// t09's main class: the later group's second-series frame with the spinning
// reels dimmed to 0.5 and the anticipation on the window as drawn (none on a
// paired-reel spin, whose reels 2-4 land without their stop sound). State
// 14 runs the expanding-wild show, or in free spins the free-spin show, or
// waits for the preview's show to end; the mammoth's extra win flies no
// coins. The reel frame and the free-spin spark follow the free spins' look.
#include "games/t09/t09_def.h"

class t09_event1;
class t09_yego;

class t09_main : public games::GameMain {
public:
    ENGINE_CLASS(t09_main);
    t09_main();
    void SpinStartCheck2FreeSymbol() override;

protected:
    bool QuietLanding(int i) const override;
    int AllStopNext() override;
    void OnEventStopped() override;
    bool WildEventStep() override;
    void OnFreeSpinLook(bool start) override;

private:
    bool paired_reels() const;
    t09_event1& event() const;
    t09_yego& preview() const;
};
