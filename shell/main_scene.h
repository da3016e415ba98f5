#pragma once
// The start scene's controller: screen and application set-up, one
// reachability check shown for 180 frames, then the loader scene of the login
// or, without a network, the end of the application. Scene parts:
// "copyright_txt", "networkmag_txt", "error_txt".
#include <cstdint>

#include "engine/components.h"
#include "engine/object.h"

class MainScene : public engine::Behaviour {
public:
    ENGINE_CLASS(MainScene);
    static constexpr int kShowFrames = 180;

    int32_t exittimer = 0;
    bool internetPossiblyAvailable = false;
    engine::Ref<engine::Text> networkmag_txt;
    engine::Ref<engine::Text> error_txt;

    void start() override;
    void step() override;
};
