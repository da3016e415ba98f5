#pragma once
// t08's main class: the later group's second-series frame with the spinning
// reels dimmed to 0.5; the anticipation reads the window as drawn and holds
// reels up to 3, reel 4 always landing 18 frames after reel 3; marks up to
// reel 3; no background light. The zones' hit flash plays as a reel lands,
// the markers glide every frame and change with the free spins' look.
#include "games/t08/t08_def.h"

class t08_event1;

class t08_main : public games::GameMain {
public:
    ENGINE_CLASS(t08_main);
    t08_main();

protected:
    void ShowsFrameUpdate() override;
    void OnReelLanding(int i) override;
    void LandingAnticipation(int i) override;
    void OnFreeSpinLook(bool start) override;

private:
    t08_event1& zones() const;
};
