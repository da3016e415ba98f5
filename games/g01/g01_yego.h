#pragma once
// Game g01's preview: the dragon statue over the reels wakes while they
// spin. On a teaser it goes back to sleep; on an event spin it breathes
// fire, the 3D dragon takes off, comes down to the reels, starts the event
// show, waits for it and flies away. The reels keep spinning at full speed
// until the preview ends (the builder's yegonum back to 0). Its steps are
// timed in seconds.
#include <array>

#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/module_frame.h"
#include "games/common/show_helpers.h"

class DragonController;
class g01_bgact;
class g01_event1;

class g01_yego : public games::GamePreview {
public:
    ENGINE_CLASS(g01_yego);
    struct YEGOSTR : games::shows::StepSeq<YEGO_SEQ::READY, float> {
        float symbol_color = 1;
        int eye_kind = 0;
        engine::Vec3 mainreel_org_pos{};
        engine::Vec3 mainreel_target_pos{};
        engine::Vec3 dragon_org_pos{};
        engine::Vec3 dragon_target_pos{};
        engine::Quat dragon_org_rot{};
    };
    YEGOSTR YegoStr;

    static constexpr std::array<engine::Rgba, 4> eye_ptc_color{
        engine::Rgba{0, 1, 1, 1}, engine::Rgba{0, 1, 0, 1}, engine::Rgba{1, 0, 1, 1}, engine::Rgba{1, 1, 0, 1}};

    engine::Ref<engine::GameObject> REELFRAME;
    engine::Ref<engine::Animation> YEGO_EYE_ANI;
    engine::Ref<engine::SpriteRenderer> yego_dragon_eye_spt;
    engine::Ref<engine::SpriteRenderer> yego_eye_white_spt;
    engine::Ref<engine::ParticleSystem> yego_center_ptc;
    engine::Ref<engine::Animation> yego_dragon_statue_ani;
    std::array<engine::Ref<engine::ParticleSystem>, 2> yego_fire_spray_ptc;
    std::array<engine::Ref<engine::ParticleSystem>, 2> yego_start_ptc;
    engine::Ref<DragonController> yego_dragon3d_obj;
    engine::Ref<engine::Animation> yego_dragon_target_ani;
    engine::Ref<engine::ParticleSystem> yego_fire_wall_ptc;

    void BeginScript() override;
    void Reset();
    void StartSet() override;
    void FrameUpdate() override;

    void EyeKindSet();
    void EyeOpenClose(bool sw);
    void EyeParticleSet(bool sw, engine::Rgba col);
    void EyeParticleAct();

private:
    void Action();
    bool after(float seconds, int sub);
    void reels_towards(engine::Vec3 target);
    void tint(float c);
    void statue(const char* clip);
    bool dragon_move(engine::Vec3 target, float speed);
    void camera_target(int type);
    int roll_slot() const;
    int kind() const;
    engine::GameObject* dragon() const;
    g01_bgact* bg() const;
    g01_event1* event() const;
};
