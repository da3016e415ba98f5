#pragma once
// Game g15's preview and the driver of its wild event, played while the
// reels are held: the layer goes down and the sea creatures of the grade
// pass in turn (the fish shoal, the dolphins, the sharks, the whale), 61
// frames apart; then the shoal brings the base game's wild cells one by
// one, or in free spins a dolphin, a shark or the whale strikes 1, 2 or 3
// whole reels wild. A creature that never crosses its mark ends its pass
// after a frame bound.
#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/module_frame.h"
#include "games/common/show_helpers.h"

class g15_event1;

class g15_yego : public games::GamePreview {
public:
    ENGINE_CLASS(g15_yego);
    struct YEVO_SEQ {
        enum Value : int { READY = 0, START = 1, ACT = 2, EVENT_START = 3, FINISH = 4, END = 5 };
    };
    struct YEGOSTR : games::shows::StepSeq<YEVO_SEQ::END> {
        int yego_num = 0;
        int ani_cnt = 0;
        int obj_cnt = 0;
        // The strike's own counter and the frames of its current phase.
        int hit = 0;
        int phase_frames = 0;
        engine::Vec3 dolphon_org_pos{};
        engine::Vec3 shark_org_pos{};
        engine::Vec3 whale_org_pos{};
        engine::Vec3 ev_dolphon_org_pos{};
        engine::Vec3 ev_shark_org_pos{};
        engine::Vec3 ev_whale_org_pos{};
    };
    YEGOSTR YegoStr;

    engine::Ref<engine::Animation> EV_MAIN_LAY_ANI;
    engine::Ref<engine::ParticleSystem> YEGO_fish_group_ptc;
    engine::Ref<engine::ParticleSystem> ev_fish_ptc;
    engine::Ref<engine::GameObject> BG_DOLPHIN_GROUP;
    engine::Ref<engine::GameObject> ev_dolphin_obj;
    engine::Ref<engine::GameObject> BG_SHARK_GROUP;
    engine::Ref<engine::GameObject> ev_shark_obj;
    engine::Ref<engine::GameObject> YEGO_whale_obj;
    engine::Ref<engine::GameObject> ev_whale_pos;

    void BeginScript() override;
    void StartSet() override;
    void FrameUpdate() override;
    void Reset() {}
    // One frame of the preview.
    void Action();
    bool YEGO_FishCome();
    bool YEGO_DolphinCome();
    bool YEGO_SharkCome();
    bool YEGO_WhaleCome();

private:
    bool Strike(int kind);
    // A pass whose creature moves `speed` along its own `axis` from frame 60
    // until `crossed`; true on the frame it ends.
    template <class Crossed>
    bool Pass(engine::GameObject* o, engine::Vec3 axis, int sound, Crossed crossed, const char* what);
    void lay(const char* clip) const;
    void flash(engine::Rgba c) const;
    bool bound(const char* what);
    g15_event1* event() const;
};
