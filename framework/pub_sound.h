#pragma once
// The game scene's sound table: sound players addressed by slot number.
// Slots 0-31 are the sounds every game scene shares (P_SND), filled by
// SoundLoad from the children of "SOUND_/PUB_SOUND"; slots 32-81 are the game
// module's own, which its sound class stores into snd_list after SoundLoad.
// Sound off is the listener volume 0: Play does not look at the sound switch.
#include <array>
#include <cstddef>

#include "engine/components.h"
#include "engine/object.h"

struct P_SND {
    enum Value : int {
        COUNT_SND = 0,
        REEL_SPIN_SND = 1,
        LINE_WIN_SND = 2,
        WINUP00_BGM = 3,
        WINUP01_BGM = 4,
        WINUP02_BGM = 5,
        WINUP03_BGM = 6,
        BONUS_WIN_SND = 7,
        BIGWIN_ENTER_SND = 8,
        BIGWIN_SILEN_SND = 9,
        BIGWIN_REACT_SND = 10,
        BIGWIN_EFX_SND = 11,
        BIGWIN01_BGM = 12,
        BIGWIN02_BGM = 13,
        BIGWIN03_BGM = 14,
        FREESPIN_END_SND = 15,
        FREESPIN_COUNT_SND = 16,
        CREDIT_MOVE_END_SND = 17,
        CLICK_SND = 18,
        FREE01_SND = 19,
        FREE02_SND = 20,
        FREE03_SND = 21,
        FREE04_SND = 22,
        FREE05_SND = 23,
        BONUS_END_SND = 24,
        BONUS_SPIN1_SND = 25,
        BONUS_SPIN2_SND = 26,
        FREE_WAIT_BGM = 27,
        FREE_COME_SND = 28,
        FREE_WIN_SND = 29,
        FREE_CHANGE_SND = 30,
        WHITE_SND = 31,
        END = 32,  // count of the shared slots
    };
};

class PUB_Sound : public engine::Component {
public:
    ENGINE_CLASS(PUB_Sound);
    static constexpr int kSlots = 82;
    // Object names of the shared slots 0-31 under "SOUND_/PUB_SOUND", by slot.
    static const std::array<const char*, P_SND::END> kSharedNames;

    // Empty handles until filled; an empty slot makes every operation a no-op.
    std::array<engine::Ref<engine::AudioSource>, kSlots> snd_list{};

    // Fills slots 0-31 from the shared sound objects.
    void SoundLoad();
    // Stores into slot `num` the audio source of the scene object at `path`
    // (a game module's own slots); an index outside 32-81 is refused.
    void SetGameSound(int num, const char* path);

    // Starts slot `num` from its beginning (restarting it when it plays).
    void Play(int num);
    void Stop(int num);
    bool IsPlay(int num) const;
    // Playback position of slot `num`, in seconds.
    void Seek(int num, float time_sec);

private:
    engine::AudioSource* slot(int num) const;
};
