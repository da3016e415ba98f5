#pragma once
// The free-spin feature's boards: the award board with the number of free
// spins won (its clip "free_more" when the feature is won again during free
// spins) and the result board with the feature's total win. Showing the
// award board credits the awarded spins to pub_static::freestr.
#include <cstdint>

#include "engine/components.h"
#include "engine/object.h"

class PUB_FreeBoard : public engine::Component {
public:
    ENGINE_CLASS(PUB_FreeBoard);
    // -1 before set-up, then the last type set: 0 none, 1 award, 2 more
    // spins, 3 result.
    int32_t board_type = -1;

    engine::Ref<engine::Animation> FREE_AWARD;
    engine::Ref<engine::Animation> FREE_RESULT;
    engine::Ref<engine::GameObject> FREE_AWARD_GROUP;
    engine::Ref<engine::GameObject> FREE_RESULT_GROUP;
    engine::Ref<engine::Text> free_board_su_txt;
    engine::Ref<engine::Text> free_result_jum_txt;

    engine::Ref<engine::AudioSource> FREESPIN_BGM;
    engine::Ref<engine::AudioSource> FREESPIN_END_SND;
    engine::Ref<engine::AudioSource> FREE_WIN_SND;
    engine::Ref<engine::AudioSource> BONUS_END_SND;

    // Finds the boards and their sounds, hides both boards.
    void BeginScript();
    // Shows board `type`. For an award (1, 2) the spins are f3, f4 or f5 for
    // free_su 3, 4 or 5 scatters; for the result (3) the text shows totjum.
    // view_su is unused.
    void FreeBoardSet(int type, int view_su, int totjum, int free_su, int f3, int f4, int f5);
    // True while the shown board's clip plays; false when no board is shown.
    bool FreeBoardActStatus() const;
    void FrameUpdate() {}
};
