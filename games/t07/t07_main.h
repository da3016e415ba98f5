#pragma once
// t07's main class: the later group's second-series frame; the anticipation
// and landing marks read the window as drawn (bonus symbols the event
// overwrites still count), the preview figures come in as reels land and
// leave at the next spin start.
#include "games/t07/t07_def.h"

class t07_yego;

class t07_main : public games::GameMain {
public:
    ENGINE_CLASS(t07_main);
    t07_main();

protected:
    void OnSpinStart() override;
    void OnReelLanding(int i) override;

private:
    t07_yego& preview() const;
};
