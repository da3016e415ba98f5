/*
 * Shows and hides the free-spin award and result boards and starts their clips and sounds.
 * BeginScript must run first to find the parts; it ends by setting type 0, which leaves both
 * boards hidden. FreeBoardSet does the switching and, for an award, also changes the spin counts
 * in pub_static::freestr, so it should be called once per award. FreeBoardActStatus lets a caller
 * wait for the clip of the type set last.
 */
#include "framework/pub_freeboard.h"

#include <string>

#include "engine/scene.h"
#include "session/pub_static.h"

namespace {
// A missing scene object gives an empty handle instead of a call through a null one.
template <class T>
engine::Ref<T> component_of(const char* path) {
    engine::Ref<engine::GameObject> obj = engine::find(path);
    return obj ? obj->get<T>() : engine::Ref<T>{};
}

void show(const engine::Ref<engine::GameObject>& group, bool on) {
    if (group) group->set_active(on);
}

void play_clip(const engine::Ref<engine::Animation>& ani, const char* clip) {
    if (!ani) return;
    ani->set_enabled(true);
    ani->play(clip);
}
}  // namespace

void PUB_FreeBoard::BeginScript() {
    FREE_AWARD = component_of<engine::Animation>("FREE_AWARD");
    FREE_RESULT = component_of<engine::Animation>("FREE_RESULT");
    FREE_AWARD_GROUP = engine::find("FREE_AWARD_GROUP");
    FREE_RESULT_GROUP = engine::find("FREE_RESULT_GROUP");
    free_board_su_txt = component_of<engine::Text>("free_board_su_txt");
    free_result_jum_txt = component_of<engine::Text>("free_result_jum_txt");
    FREESPIN_BGM = component_of<engine::AudioSource>("SOUND_/PUB_SND/17free_bgm");
    FREESPIN_END_SND = component_of<engine::AudioSource>("SOUND_/PUB_SOUND/18free_end_snd");
    FREE_WIN_SND = component_of<engine::AudioSource>("SOUND_/PUB_SOUND/32free_win_snd");
    BONUS_END_SND = component_of<engine::AudioSource>("SOUND_/PUB_SOUND/27bonus_end_snd");
    show(FREE_AWARD_GROUP, false);
    show(FREE_RESULT_GROUP, false);
    FreeBoardSet(0, 0, 0, 0, 0, 0, 0);
}

void PUB_FreeBoard::FreeBoardSet(int type, int view_su, int totjum, int free_su, int f3, int f4, int f5) {
    (void)view_su;
    board_type = type;
    FREE_STR& fs = pub_static::freestr;
    switch (type) {
    case 1:
    case 2: {
        FREE_WIN_SND->play();
        show(FREE_AWARD_GROUP, true);
        play_clip(FREE_AWARD, type == 1 ? "free_award" : "free_more");
        // Any other free_su credits nothing, and the text then shows the view_su left from before.
        if (free_su >= 3 && free_su <= 5) {
            const int n = free_su == 3 ? f3 : (free_su == 4 ? f4 : f5);
            fs.view_su = n;
            // The session flag, not the board type, decides between adding and replacing: with su
            // at 3 and n = 10, su becomes 13 during free spins and 10 outside them.
            if (pub_static::playstr.freespinsw)
                fs.su += n;
            else
                fs.su = n;
        }
        free_board_su_txt->set_text(std::to_string(fs.view_su));
        break;
    }
    case 3:
        show(FREE_RESULT_GROUP, true);
        play_clip(FREE_RESULT, "free_result");
        free_result_jum_txt->set_text(std::to_string(totjum));
        FREESPIN_BGM->stop();
        FREESPIN_END_SND->play();
        BONUS_END_SND->play();
        break;
    case 0:
        show(FREE_AWARD_GROUP, false);
        show(FREE_RESULT_GROUP, false);
        break;
    default:
        break;
    }
}

// A missing animation also counts as finished, so a caller waiting on it is not held up.
bool PUB_FreeBoard::FreeBoardActStatus() const {
    switch (board_type) {
    case 1:
    case 2: return FREE_AWARD && FREE_AWARD->is_playing();
    case 3: return FREE_RESULT && FREE_RESULT->is_playing();
    default: return false;  // no board shown: nothing to wait for
    }
}
