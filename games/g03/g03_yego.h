#pragma once
// Game g03's preview, played while the reels spin (the reels' stop countdown
// is held until it ends): 1 a roar teaser; 2 a group of small dinosaurs runs
// past while the reel window slides down, and on a kind-1 event a
// compsognathus attacks reel 0, which stops alone, before the kind-1 show;
// 3 the kind-2 show. At its end the reels stop from left to right.
#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/show_helpers.h"
#include "games/common/module_frame.h"

class g03_bgact;
class g03_event1;

class g03_yego : public games::GamePreview {
public:
    ENGINE_CLASS(g03_yego);
    // Frames after which a run that has not reached its mark ends anyway.
    static constexpr int kCrossingBound = 1200;

    struct YEGOSTR : games::shows::StepSeq<YEGO_SEQ::END> {
        engine::Vec3 yego_dino_org_pos{};
        bool first_reel_start_sw = false;
        engine::Vec3 mainreel_target_pos{};
        engine::Vec3 mainreel_org_pos{};
        engine::Vec3 yego_group_org_pos{};
        // Frames spent running towards the current mark.
        int run = 0;
    };
    YEGOSTR YegoStr;

    engine::Ref<engine::GameObject> REELFRAME;
    engine::Ref<engine::GameObject> YEGO_GROUP;
    engine::Ref<engine::Animation> yego_dino_compsognathus;
    engine::Ref<engine::ParticleSystem> yego_dino_attack_ptc;

    void BeginScript() override;
    void StartSet() override;
    // The main class's per-frame step: Action while the preview runs.
    void FrameUpdate() override;
    void Action();
    void MainReelUpDownSet(bool down, float x, float y, float z);
    bool MainReelUpDownAct();

private:
    void next(int seq);
    bool ran_out(const char* what);
    void tint(int reel, float g);
    void tint_all(float g);
    engine::GameObject* dino() const;
    g03_bgact* bg() const;
    g03_event1* event() const;
};
