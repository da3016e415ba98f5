#pragma once
// t15's outcome builder: the second-series search with awards of 3 bonus
// symbols and its two base-game events (the ball values, paid by the show,
// and the bat hit's wild block), the forced stops of reel 0 that show three
// balls, the refusal of three balls on reel 0 without the ball event, and in
// free spins the big wilds: a reel whose wild stack shows only at its top or
// bottom scores as a whole wild reel.
#include "games/t15/t15_def.h"

class t15_cbox : public games::GameBuilder {
public:
    ENGINE_CLASS(t15_cbox);
    t15_cbox();

    // Reel 0's stops that show three balls.
    static constexpr int kBallStops[3] = {40, 61, 77};
    // The balls a ball event spreads for its amount (bonusjum).
    static int ball_count(int amount);

    // The bat hit's block around cell (a, b), clipped to the window: every
    // cell marked and made wild, the centre the ball's cell (act).
    void lay_bat_hit(int a, int b);
    // The ball event's window: reel 0 all balls, then n - 3 more placed reel
    // by reel, one drawn row per visit.
    void lay_balls(int n);
    // The big wilds of a free spin on the window in reeldim.
    void lay_big_wilds();
    // A free spin with a big wild carries BIG_WILDS.
    void NoteRecord() override;

protected:
    void CboxEventSet() override;
    void Cbox_TryStops() override;
    void Cbox_TryFilled() override;
    void Cbox_FreeSpinOverlay() override;
    void Cbox_TryEvent() override;
    void Cbox_EventRewrite() override;
    void Cbox_EventGuard() override {}
    void Cbox_TryPlain() override;
    void Cbox_MysteryChange() override;

private:
    // Reel 0's drawn cells all show the ball: refused without the ball event.
    void refuse_three_balls();
};
