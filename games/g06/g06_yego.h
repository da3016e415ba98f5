#pragma once
// Game g06's preview, played only on event spins while the reels spin at
// full speed: it dims the window, lowers the reel frame, turns the
// background's hammer wheel to the event's hammer, brings that hammer in,
// moves the reel frame aside, runs the hammer show on the event board,
// moves the frame back, sends the hammer away, brightens the window and
// releases the reels. Its steps are counted in frames.
#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/show_helpers.h"
#include "games/common/module_frame.h"

class g06_bgact;
class g06_event1;

class g06_yego : public games::GamePreview {
public:
    ENGINE_CLASS(g06_yego);
    // The tint's floor and the step of each dimming or brightening frame.
    static constexpr float kDark = 0.3f;
    static constexpr float kTintStep = 0.05f;

    struct YEGO_SEQ {
        enum Value : int {
            READY = 0,
            START = 1,
            ACT = 2,
            EXTRA_WIN = 3,
            MISS = 4,
            SUCCESS = 5,
            EVENT_START = 6,
            FINISH = 7,
            END = 8,
        };
    };
    struct YEGOSTR : games::shows::StepSeq<YEGO_SEQ::END> {
        engine::Rgba dark_color{1, 1, 1, 1};
        engine::Vec3 mainreel_org_pos{};
        engine::Vec3 mainreel_target_pos{};
    };
    YEGOSTR YegoStr;

    engine::Ref<engine::GameObject> REELFRAME;
    engine::Ref<engine::GameObject> EV3D_SYMBOL;
    engine::Ref<engine::ParticleSystem> ev_select_ptc;

    void BeginScript() override;
    void StartSet() override;
    void FrameUpdate() override;
    // One preview step (FrameUpdate runs it while the preview is on).
    void Action();
    // Type 0 dims the window by `dark` down to 0.3, type 1 brightens it by
    // `dark` up to full colour; the tint goes to every slot either way.
    void YegoMainSymbolBright(int type, float dark);
    // Moves the reel frame toward its target; true when it stood there.
    bool MainReelUpDownAct();

private:
    void Ready();
    int kind() const;
    int roll_slot() const;
    g06_bgact* bg() const;
    g06_event1* event() const;
};
