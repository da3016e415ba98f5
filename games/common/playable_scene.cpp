/*
 * Finds the running scene, tells whether it can take a spin, and queues button presses by UI path;
 * state is read afresh on each call, and nothing here waits for a press to take effect.
 */
#include "games/common/playable_scene.h"

#include <string>

#include "engine/engine.h"
#include "framework/p_def.h"
#include "framework/p_gameloop.h"
#include "games/common/outcome_search.h"
#include "session/enums.h"
#include "session/pub_static.h"

namespace games {
namespace {

void press_next_frame(const std::string& path) {
    engine::InputAction a;
    a.frame = engine::clock().frame() + 1;
    a.kind = engine::InputAction::Kind::Press;
    a.target = path;
    engine::input().add(a);
}

}  // namespace

PlayableScene* PlayableScene::on_script() {
    engine::GameObject* o = engine::try_find("SCRIPT_");
    return o ? o->try_get<PlayableScene>() : nullptr;
}

bool PlayableScene::ready_for_spin() const {
    const P_def* reg = play_registry();
    if (!reg || !play_builder()) return false;
    const auto& ps = pub_static::playstr;
    // Test mode skips the link check altogether; otherwise a missing GLOOP counts as not ready.
    return ps.reelact == GSEQ::REEL_READY && !ps.freespinsw && ps.seq == PLAYSEQ::GAME_PLAY &&
           (pub_static::GAME_TEST_MODE || (reg->GLOOP && reg->GLOOP->netstr.seq == NETSEQ::NET_GAME_PLAY));
}

void PlayableScene::set_test_amount(int32_t amount) {
    OutcomeSearch* b = play_builder();
    // Before scene start the amount is dropped, not kept for later, so set it again once the
    // builder exists.
    if (!b) return;
    b->use_test_jumsu = true;
    b->test_jumsu = amount;
}

// Does not check ready_for_spin() itself; that is left to the caller.
void PlayableScene::press_spin() const { press_next_frame("Canvas/UI_DOWN/BUTTON/Button_spin"); }

void PlayableScene::press_home() const { press_next_frame("Canvas/UI_DOWN/BUTTON/Button_home"); }

}  // namespace games
