#pragma once
// Game g05's preview: three magic lamps, played in the event state once the
// reels stand. The reels dim and the reel frame moves forward; each lamp in
// turn draws the background centre to itself, jumps and sends its symbol,
// and the event show carries it into the reels. At the end the faces take
// the scored window and everything goes back. In free spins lamp 3 alone
// plays, with five wilds.
#include <array>

#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/module_frame.h"
#include "games/common/show_helpers.h"

class g05_bgact;
class g05_event1;

class g05_yego : public games::GamePreview {
public:
    ENGINE_CLASS(g05_yego);
    struct YEGOSTR : games::shows::StepSeq<YEGO_SEQ::READY> {
        int yego_type_idx = 1;
        int event_type = 0;   // 0 base game, 1 free spins
        float symbol_color = 1;
        engine::Vec3 frame_target_pos{};
        engine::Vec3 frame_org_pos{};
    };
    YEGOSTR YegoStr;

    static constexpr int kLamps = 3;
    // The darkest grey of the reel symbols while the preview runs.
    static constexpr float kDim = 0.3f;
    static constexpr float kColorStep = 0.05f;
    static constexpr engine::Vec3 kFrameForward{0, -0.9f, 13.5f};

    std::array<engine::Ref<engine::GameObject>, kLamps> lamp_obj;
    std::array<engine::Ref<engine::Animation>, kLamps> lamp_ani;
    std::array<engine::Ref<engine::ParticleSystem>, kLamps> send_ptc;
    engine::Ref<engine::GameObject> REELFRAME;
    engine::Ref<engine::GameObject> EVENT1_SYMBOL;

    void BeginScript() override;
    void StartSet() override;
    // One step of the preview, once per frame while YegoStr.act_sw.
    void Action();

private:
    void Ready();
    void Start();
    void Act();
    void EventStart();
    void AddWin();
    void Finish();
    void move_frame();
    void put_frame(engine::Vec3 p);
    void tint();
    void flash(engine::Rgba c);
    int lamp_symbol() const;
    bool free_spins() const;
    g05_event1& event() const;
    g05_bgact& bg() const;
};
