#pragma once
// Game g08's preview. For the wild boxes it runs while the reels spin (the
// reels are held at full speed): a white flash dims the window, the reels and
// the feature group move up, the beam sets the boxes, everything moves back
// and the reels are released. For a wheel feature it runs once the reels
// stand: the flash, the wheel comes in and turns (the wheel show), the beam
// carries its result onto the reels, and the window is lit again.
#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/module_frame.h"
#include "games/common/show_helpers.h"

class g08_bgact;
class g08_event1;

class g08_yego : public games::GamePreview {
public:
    ENGINE_CLASS(g08_yego);

    struct YEGO_SEQ {
        enum Value : int {
            READY = 0,
            START = 1,
            MISS = 2,
            SUCCESS = 3,
            EVENT_START = 4,
            EXTRA_WIN = 5,
            END = 6,
        };
    };
    struct YEGOSTR : games::shows::StepSeq<YEGO_SEQ::END> {
        engine::Rgba bg_color{};
        float efx_al = 0;
        bool efx_al_sw = false;
        bool type_sw[2] = {};
        engine::Vec3 mainreel_target_pos{};
        engine::Vec3 mainreel_org_pos{};
    };
    YEGOSTR YegoStr;

    engine::Ref<engine::GameObject> REELFRAME;
    engine::Ref<engine::GameObject> EVENT3D;

    // The frame of the first step on which the white flash comes.
    static constexpr int kFlashFrame = 60;

    void BeginScript() override;
    void StartSet() override;
    void FrameUpdate() override;
    bool GetStatus() const { return YegoStr.act_sw; }
    void Reset() { YegoStr.act_sw = false; }
    // One preview step.
    void Action();
    // The reels' target: t_pos, or their starting position when !move.
    void MainReelMoveSet(bool move, engine::Vec3 t_pos);
    // One step toward the target; true when the reels stand on it.
    bool MainReelMoveAct();
    // Symbol clip `anikind` on the first slot of reel 4 whose visible row
    // shows the bonus symbol.
    void EventSymbolAniSet(int anikind);

private:
    void Ready();
    void End();
    void flash();
    void tint(bool dark);
    void place_event3d(engine::Vec3 p);
    bool wheel() const;
    bool free() const;
    int kind() const;
    g08_bgact* bg() const;
    g08_event1* event() const;
};
