#pragma once
// t21's main class: the later second-series frame with t21's anticipation
// (reels 3 and 4 each 18 frames after the one before), landing marks on
// reels 0-2 and the glow out as reel 3 lands; under the show reel 0's
// landing starts it and holds the other reels, each landing reel lights the
// cells that joined the held ones, and the extra-win coins are prepared as
// the show ends. A spin without the show reveals its mystery symbols in
// state 17.
#include "games/t21/t21_def.h"

class t21_cbox;
class t21_event1;

class t21_main : public games::GameMain {
public:
    ENGINE_CLASS(t21_main);
    t21_main();

    // The reveal's frames: the change, and its end.
    static constexpr int kChange = 10;
    static constexpr int kEnd = 60;

protected:
    void OnReelLanding(int i) override;
    bool WildEventStep() override;
    bool ReelSymbolChangeEvent() override;
    // The show's respins and its pay, as the show makes them.
    void BuildShowSteps(std::vector<std::string>& left_out) override;

private:
    t21_event1& event() const;
    bool show_on() const;
};
