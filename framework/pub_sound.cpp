/*
 * Keeps audio sources in a table and plays, stops, queries or seeks them by slot number. SoundLoad
 * fills the shared slots and SetGameSound the ones above them; neither touches the other's range.
 * The playback methods go through slot(), which turns a bad index or an empty entry into a null
 * pointer that they ignore.
 */
#include "framework/pub_sound.h"

#include <string>

#include "engine/log.h"
#include "engine/scene.h"

// The position in this list is the slot, not the number in the name: "18free_end_snd" is slot 15
// (FREESPIN_END_SND). Keep the order in step with P_SND.
const std::array<const char*, P_SND::END> PUB_Sound::kSharedNames = {
    "00count_snd",        "01reelspin_snd",     "04line_win_snd",     "05winup00_bgm",
    "06winup01_bgm",      "07winup02_bgm",      "08winup03_bgm",      "09bonus_win_snd",
    "10bigwin_enter_snd", "11bigwin_silen_snd", "12bigwin_react_snd", "13bigwin_efx_snd",
    "14bigwin1_bgm",      "15bigwin2_bgm",      "16bigwin3_bgm",      "18free_end_snd",
    "19free_count_snd",   "20credit_move_end_snd", "21click_snd",     "22free01_snd",
    "23free02_snd",       "24free03_snd",       "25free04_snd",       "26free05_snd",
    "27bonus_end_snd",    "28bonus_spin1_snd",  "29bonus_spin2_snd",  "30free_wait_bgm",
    "31free_come_snd",    "32free_win_snd",     "33free_change_snd",  "38white_snd",
};

void PUB_Sound::SoundLoad() {
    engine::Ref<engine::GameObject> group = engine::find("SOUND_/PUB_SOUND");
    for (size_t k = 0; k < kSharedNames.size(); ++k) {
        // Emptied first, so a repeated load does not keep a handle to an object that is no longer
        // found.
        snd_list[k].reset();
        if (group) {
            engine::Ref<engine::GameObject> obj = group->find(kSharedNames[k]);
            if (obj) snd_list[k] = obj->get<engine::AudioSource>();
        }
    }
}

void PUB_Sound::SetGameSound(int num, const char* path) {
    if (num < P_SND::END || num >= kSlots) {
        engine::log_debug("PUB_Sound: game sound slot " + std::to_string(num) + " is outside " +
                          std::to_string(int(P_SND::END)) + "-" + std::to_string(kSlots - 1));
        return;
    }
    // A path that finds nothing empties the slot, replacing any earlier sound.
    engine::Ref<engine::GameObject> obj = engine::find(path);
    snd_list[static_cast<size_t>(num)] = obj ? obj->get<engine::AudioSource>() : engine::Ref<engine::AudioSource>{};
}

engine::AudioSource* PUB_Sound::slot(int num) const {
    if (num < 0 || num >= kSlots) return nullptr;
    return snd_list[static_cast<size_t>(num)].get();
}

void PUB_Sound::Play(int num) {
    if (auto* s = slot(num)) s->play();
}

void PUB_Sound::Stop(int num) {
    if (auto* s = slot(num)) s->stop();
}

bool PUB_Sound::IsPlay(int num) const {
    auto* s = slot(num);
    return s && s->is_playing();
}

void PUB_Sound::Seek(int num, float time_sec) {
    if (auto* s = slot(num)) s->set_time(time_sec);
}
