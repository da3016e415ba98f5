#pragma once
// t06's main class: the second-series frame with t06's reel speeds, start
// and stop delays and tints, no anticipation, bonus landings that climb the
// hit ladder in free spins, big-wild reels that land as one tall wild each,
// and free spins that show no line count-up: between spins a flash, after
// the last the total board.
#include "games/t06/t06_def.h"

class t06_event1;

class t06_main : public games::GameMain {
public:
    ENGINE_CLASS(t06_main);
    t06_main();

    // The top speed of normal play and of free spins, and the frames between
    // neighbouring reels' stops (ten times as many in free spins).
    static constexpr int kNormalSpeed = 300;
    static constexpr int kFreeSpeed = 200;
    static constexpr int kStopStep = 8;
    static constexpr int kStartStep = 10;

    void SpinStartCheck2FreeSymbol() override;

protected:
    // The shows of this spin that a build without play leaves out.
    void BuildShowSteps(std::vector<std::string>& left_out) override;
    void OnSpinStart() override;
    void TintReel(int i, float al) override;
    void OnBonusLanding(int i, int row) override;
    void LandingAnticipation(int i) override;
    int AllStopNext() override;
    int EventWildFrame(int kind, int row) const override;
    bool OwnStateStep(int state) override;
    void OnFreeSpinLook(bool start) override;

private:
    t06_event1* ladder() const;
    bool FreeSpinResultStep();
};
